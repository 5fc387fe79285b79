#include "maintenance/ui/BotonesMantenimiento.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "framework/ui/clsVentanaDatos.h"

QHBoxLayout* fBotonesAceptarCancelar(clsVentanaDatos* w, const QString& aceptar, const QString& cancelar) {
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    auto* a = new QPushButton(aceptar, w);
    auto* c = new QPushButton(cancelar, w);
    a->setObjectName(QStringLiteral("Boton2"));
    c->setObjectName(QStringLiteral("Boton0"));
    botones->addWidget(a);
    botones->addWidget(c);
    w->Boton[0] = c;
    w->Boton[2] = a;
    QObject::connect(c, &QPushButton::clicked, w, [w] { w->LPBoton(0); });
    QObject::connect(a, &QPushButton::clicked, w, [w] { w->LPBoton(2); });
    return botones;
}
