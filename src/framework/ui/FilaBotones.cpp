#include "framework/ui/FilaBotones.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "framework/ui/clsVentanaDatos.h"

void pFilaBotonesVentana(clsVentanaDatos& ventana, QBoxLayout* raiz,
                         std::initializer_list<std::pair<int, const char*>> creados, std::initializer_list<int> orden) {
    auto* fila = new QHBoxLayout;
    raiz->addLayout(fila);
    ventana.Boton = QVector<QAbstractButton*>(8, nullptr);
    for (const auto& [i, texto] : creados) ventana.Boton[i] = new QPushButton(QString::fromUtf8(texto), &ventana);
    fila->addStretch(1);
    for (int i : orden) {
        QAbstractButton* b = ventana.Boton[i];
        b->setObjectName(QStringLiteral("Boton%1").arg(i));
        fila->addWidget(b);
        QObject::connect(b, &QAbstractButton::clicked, &ventana, [&ventana, i] { ventana.LPBoton(i); });
    }
}

void pBotonTarea(clsVentanaDatos& ventana, int Index, bool trabajando, int accion, const std::function<void()>& ejecuta) {
    if (trabajando) return;
    if (Index == 0) {
        if (QWidget* m = ventana.fMarco()) m->close();
        return;
    }
    if (Index == accion) ejecuta();
}

void pBotonesSinFoco(clsVentanaDatos& ventana, QWidget* padre, QBoxLayout* fila,
                     std::initializer_list<std::pair<int, const char*>> botones) {
    for (const auto& [i, texto] : botones) {
        auto* b = new QPushButton(QString::fromUtf8(texto), padre);
        b->setObjectName(QStringLiteral("Boton"));
        b->setFocusPolicy(Qt::NoFocus);
        QObject::connect(b, &QPushButton::clicked, &ventana, [&ventana, i = i] { ventana.LPBoton(i); });
        ventana.Boton[i] = b;
        fila->addWidget(b);
    }
}

QHBoxLayout* fFilaBotones(QWidget* padre, std::initializer_list<clsBotonFila> botones, bool sinDefecto) {
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    for (const clsBotonFila& b : botones) {
        *b.boton = new QPushButton(b.texto, padre);
        (*b.boton)->setObjectName(b.nombre);
        if (sinDefecto) (*b.boton)->setAutoDefault(false);
        fila->addWidget(*b.boton);
    }
    return fila;
}
