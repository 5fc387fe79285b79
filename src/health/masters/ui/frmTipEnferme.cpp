#include "health/masters/ui/frmTipEnferme.h"

frmTipEnferme::frmTipEnferme(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmTipEnferme::fDefinicion() {
    clsDefFicha d(QStringLiteral("frmTipEnferme"), QStringLiteral("Tipo de Enfermedades"),
                  QStringLiteral("Mantenimiento de Tipo de Enfermedades"),
                  QStringLiteral("Introduzca las diferentes Enfermedades"), QStringLiteral("TipEnfermedades"),
                  QStringLiteral("LTipEnferme"), QStringLiteral("Mantenimiento Tipo de Enfermedades"), 3285, 5250);
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código..............:"), 4)
             << fDefCampo(QStringLiteral("Nombre"), QStringLiteral("Nombre.............:"), 40, true)
             << fDefCampo(QStringLiteral("Abreviatura"), QStringLiteral("Abreviatura.......:"), 15, true);
    // the code is tested for a duplicate only when it is left forward; a save reached without
    // leaving it meets the table's key
    return d;
}
