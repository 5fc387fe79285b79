#include "feeding/ui/FichasPiensos.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "framework/ui/Formularios.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

frmTipoPienso::frmTipoPienso(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {
    auto* opciones = new QWidget;
    opciones->setObjectName(S("fraTipo"));
    auto* fila = new QHBoxLayout(opciones);
    fila->setContentsMargins(0, 0, 0, 0);
    optOpcion[0] = new QRadioButton(S("Pienso Normal"), opciones);
    optOpcion[1] = new QRadioButton(S("Pienso Medicamentoso"), opciones);
    for (int i = 0; i < 2; ++i) {
        optOpcion[i]->setObjectName(S("optOpcion%1").arg(i));
        fila->addWidget(optOpcion[i]);
        // a click writes the option's letter into the hidden field
        connect(optOpcion[i], &QRadioButton::clicked, this, [this, i] { pPonTexto(2, i == 0 ? S("N") : S("M")); });
    }
    fila->addStretch(1);
    pAnadeDebajo(opciones);
}

clsDefFicha frmTipoPienso::fDefinicion() {
    clsDefFicha d(S("frmTipoPienso"), S("Tipo de Piensos"), S("Mantenimiento Tipo de Piensos"), QString(),
                  S("TipoPienso"), S("LTipPienso"), S("Mantenimiento Tipo de Piensos"), 3390, 5955);
    d.campos << fDefCampo(S("Codigo"), S("Código...............:"), 4)
             << fDefCampo(S("Descripcion"), S("Descripción........:"), 100, true);
    clsDefCampo tipo = fDefCampo(S("Tipo"), QString(), 1);
    tipo.oculto = true;
    d.campos << tipo;
    // the code is checked whenever it is, while it can be typed (a new row)
    d.codigoSiempre = true;
    d.saltaDeshabilitados = true;
    return d;
}

void frmTipoPienso::pMarcaOpcion(const QString& tipo) {
    for (QRadioButton* o : optOpcion) {
        o->setAutoExclusive(false);
        o->setChecked(false);
    }
    if (tipo == QLatin1String("N")) optOpcion[0]->setChecked(true);
    if (tipo == QLatin1String("M")) optOpcion[1]->setChecked(true);
    for (QRadioButton* o : optOpcion) o->setAutoExclusive(true);
}

void frmTipoPienso::pIniciaExtra() {
    if (optOpcion[0]) pMarcaOpcion(QString());
}

void frmTipoPienso::pCargaExtra() {
    // the stored letter stays in the hidden field as it is (a 'S' included)
    if (optOpcion[0]) pMarcaOpcion(fTexto(2).trimmed().toUpper());
}

frmTolvas::frmTolvas(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmTolvas::fDefinicion() {
    clsDefFicha d(S("frmTolvas"), S("Tabla de Tolvas"), S("Mantenimiento de Tolvas"),
                  S("Introduzca los datos de las Tolvas"), S("Tolvas"), S("LTolvas"), S("Mantenimiento Tolvas"), 3060,
                  5370);
    d.campos << fDefCampo(S("Codigo"), S("Código...............:"), 4, false, true)
             << fDefCampo(S("Descripcion"), S("Descripción.........:"), 50, true);
    d.conDataMov = true;
    return d;
}

void pRegistraFichasPiensos() {
    pRegistraVentana(S("frmTipoPienso"), [] { return static_cast<clsVentanaDatos*>(new frmTipoPienso); });
    pRegistraVentana(S("frmTolvas"), [] { return static_cast<clsVentanaDatos*>(new frmTolvas); });
}
