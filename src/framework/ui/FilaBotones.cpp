/*
 * Builds rows of push buttons and routes their clicks: a data window's buttons call its LPBoton
 * with their index, while fFilaBotones makes and lays out buttons and leaves connecting them to
 * its caller. The click handlers hold the window by reference and also have it as their context
 * object, so Qt drops the connection when the window goes.
 */
#include "framework/ui/FilaBotones.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "framework/ui/clsVentanaDatos.h"

void pFilaBotonesVentana(clsVentanaDatos& ventana, QBoxLayout* raiz,
                         std::initializer_list<std::pair<int, const char*>> creados, std::initializer_list<int> orden) {
    auto* fila = new QHBoxLayout;
    raiz->addLayout(fila);
    // The vector is replaced by eight empty places, so each index in `creados` must lie in 0 to 7,
    // and each index in `orden` must be in `creados` too, because the second loop uses the button
    // without a null test.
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

QPushButton* fBotonVentana(clsVentanaDatos& ventana, QWidget* padre, QBoxLayout* fila, int i, const QString& texto,
                           const QString& nombre, Qt::FocusPolicy foco) {
    auto* b = new QPushButton(texto, padre);
    if (!nombre.isEmpty()) b->setObjectName(nombre);
    b->setFocusPolicy(foco);
    fila->addWidget(b);
    QObject::connect(b, &QPushButton::clicked, &ventana, [&ventana, i] { ventana.LPBoton(i); });
    return b;
}

void pBotonTarea(clsVentanaDatos& ventana, int Index, bool trabajando, int accion, const std::function<void()>& ejecuta) {
    if (trabajando) return;
    if (Index == 0) {
        if (QWidget* m = ventana.fMarco()) m->close();
        return;
    }
    if (Index == accion) ejecuta();
}

// Boton must already be long enough for each index given, since the places are written directly
// and nothing here sizes it.
void pBotonesSinFoco(clsVentanaDatos& ventana, QWidget* padre, QBoxLayout* fila,
                     std::initializer_list<std::pair<int, const char*>> botones) {
    for (const auto& [i, texto] : botones)
        ventana.Boton[i] = fBotonVentana(ventana, padre, fila, i, QString::fromUtf8(texto), QStringLiteral("Boton"));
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
