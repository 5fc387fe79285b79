#include "health/masters/ui/frmViaAdmin.h"

#include "health/masters/MaestrosSanidad.h"

frmViaAdmin::frmViaAdmin(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmViaAdmin::fDefinicion() {
    clsDefFicha d(QStringLiteral("frmViaAdmin"), QStringLiteral("Vías de Administración"),
                  QStringLiteral("Mantenimiento Vías Administración"),
                  QStringLiteral("Introduzca los Datos de las Vías"), QStringLiteral("ViasAdmin"),
                  QStringLiteral("LViasAdmin"), QStringLiteral("Mantenimiento ViasAdmin"), 3000, 5250);
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código...............:"), 3)
             << fDefCampo(QStringLiteral("Nombre"), QStringLiteral("Nombre..............:"), 150, true);
    d.codigoSiempre = true;
    d.saltaDeshabilitados = true;
    d.focoAlFallar = true;
    return d;
}

bool frmViaAdmin::fAntesDeBorrar() {
    return !fExisteMovMedicamento(QStringLiteral("Via"), fTexto(0),
                                  QStringLiteral("Vía de Administración se encuentra dado de alta en ficha del medicamento "));
}
