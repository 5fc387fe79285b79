#include "health/masters/ui/frmViaAdmin.h"

#include "health/masters/MaestrosSanidad.h"

frmViaAdmin::frmViaAdmin(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmViaAdmin::fDefinicion() {
    clsDefFicha d;
    d.ventana = QStringLiteral("frmViaAdmin");
    d.caption = QStringLiteral("Vías de Administración");
    d.titulo = QStringLiteral("Mantenimiento Vías Administración");
    d.comentario = QStringLiteral("Introduzca los Datos de las Vías");
    d.tabla = QStringLiteral("ViasAdmin");
    d.listado = QStringLiteral("LViasAdmin");
    d.contexto = QStringLiteral("Mantenimiento ViasAdmin");
    d.alto = 3000;
    d.ancho = 5250;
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
