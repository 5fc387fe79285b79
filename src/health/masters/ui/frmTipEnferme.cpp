#include "health/masters/ui/frmTipEnferme.h"

frmTipEnferme::frmTipEnferme(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmTipEnferme::fDefinicion() {
    clsDefFicha d;
    d.ventana = QStringLiteral("frmTipEnferme");
    d.caption = QStringLiteral("Tipo de Enfermedades");
    d.titulo = QStringLiteral("Mantenimiento de Tipo de Enfermedades");
    d.comentario = QStringLiteral("Introduzca las diferentes Enfermedades");
    d.tabla = QStringLiteral("TipEnfermedades");
    d.listado = QStringLiteral("LTipEnferme");
    d.contexto = QStringLiteral("Mantenimiento Tipo de Enfermedades");
    d.alto = 3285;
    d.ancho = 5250;
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código..............:"), 4)
             << fDefCampo(QStringLiteral("Nombre"), QStringLiteral("Nombre.............:"), 40, true)
             << fDefCampo(QStringLiteral("Abreviatura"), QStringLiteral("Abreviatura.......:"), 15, true);
    // the code is tested for a duplicate only when it is left forward; a save reached without
    // leaving it meets the table's key
    return d;
}
