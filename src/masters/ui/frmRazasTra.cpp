/*
 * Defines the window that maintains working breeds on top of the shared breed window: fDefinicion
 * describes the table, takes its breed fields from pCamposRaza and then adds the carcass type.
 * When that field is checked, the name found in TipoCanal is shown in capitals in lblCanal.
 */
#include "masters/ui/frmRazasTra.h"

#include <QLineEdit>

#include "framework/ConsultasCatalogo.h"
#include "common/Globales.h"

frmRazasTra::frmRazasTra(QWidget* parent) : clsFichaRaza(fDefinicion(), QStringLiteral("RazaTrabajo"), false, parent) {
    lblCanal = fCajaJunto(7, "lblCanal");
}

clsDefFicha frmRazasTra::fDefinicion() {
    clsDefFicha d(QStringLiteral("frmRazasTra"), QStringLiteral("Razas de Trabajo"),
                  QStringLiteral("Mantenimiento de Razas de Trabajo"),
                  QStringLiteral("Introduzca los datos de los Claves"), QStringLiteral("RazaTra"),
                  QStringLiteral("LRazasTra"), QStringLiteral("Mantenimiento Razas de trabajo"), 4545, 6510);
    pCamposRaza(d, 4, 35, 12);
    // The check and lblCanal address this field as 7, so it must stay the eighth entry of campos.
    clsDefCampo canal = fDefCampo(QStringLiteral("TipoCanal"), QStringLiteral("Tipo de Canal......:"), 4);
    canal.sqlAyuda = QStringLiteral("TipoCanal ");  // the caption keeps its closing blank
    canal.tablaAyuda = QStringLiteral("TipoCanal");
    canal.tipoHelp = 2;
    d.campos << canal;
    return d;
}

void frmRazasTra::pIniciaExtra() {
    if (lblCanal) lblCanal->clear();
}

void frmRazasTra::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    // An empty carcass type is accepted without a look-up.
    if (Index != 7 || fTexto(7).trimmed().isEmpty()) return;
    QString nombre;
    if (!fTextoCatalogo(QStringLiteral("TipoCanal"), QStringLiteral("Nombre"), fTexto(7), nombre)) {
        pFalla(Tipo, Index, QStringLiteral("Tipo de canal incorrecto"), Ack);
        return;
    }
    if (lblCanal) lblCanal->setText(nombre.toUpper());
}
