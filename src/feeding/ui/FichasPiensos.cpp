/*
 * Describes two catalogue windows as field lists that clsFichaCatalogo receives on construction,
 * and registers a maker for each under its window name. In frmTipoPienso a pair of option buttons
 * stands for a hidden one-letter field: loading a record passes the letter to pMarcaOpcion, which
 * selects the matching button.
 */
#include "feeding/ui/FichasPiensos.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "framework/ui/Formularios.h"
#include "masters/ui/OpcionesFicha.h"
#include "platform/TextoFuente.h"

namespace {
// The kind of feed, kept in the hidden field 2.
const clsOpcionesLetra kTipos = {{"Pienso Normal", "Pienso Medicamentoso"}, {"N", "M"}};
}  // namespace

frmTipoPienso::frmTipoPienso(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {
    // The 2 is the position of Tipo in fDefinicion, counting from 0 after Codigo and Descripcion;
    // a field put before it would tie the buttons to the wrong one.
    pAnadeDebajo(fFilaOpcionesLetra(this, "fraTipo", kTipos, 2, optOpcion));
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

void frmTipoPienso::pMarcaOpcion(const QString& tipo) { pMarcaOpcionLetra(optOpcion, kTipos, tipo); }

void frmTipoPienso::pIniciaExtra() {
    // The button pointers start as null, hence the test. An empty letter matches neither option,
    // so a fresh record shows none selected.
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

// Must run before either window is asked for by name; each call of a maker creates a new window
// without a parent.
void pRegistraFichasPiensos() {
    pRegistraVentana(S("frmTipoPienso"), [] { return static_cast<clsVentanaDatos*>(new frmTipoPienso); });
    pRegistraVentana(S("frmTolvas"), [] { return static_cast<clsVentanaDatos*>(new frmTolvas); });
}
