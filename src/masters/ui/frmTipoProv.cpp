#include "masters/ui/frmTipoProv.h"

frmTipoProv::frmTipoProv(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmTipoProv::fDefinicion() {
    clsDefFicha d;
    d.ventana = QStringLiteral("frmTipoProv");
    d.caption = QStringLiteral("Tipo de Proveedores");
    d.titulo = QStringLiteral("Mantenimiento de Tipos de Proveedores");
    d.comentario = QStringLiteral("Introduzca los diferentes datos");
    d.tabla = QStringLiteral("TipoProv");
    d.listado = QStringLiteral("LTipoProv");
    d.contexto = QStringLiteral("Mantenimiento Tipos de Proveedores");
    d.alto = 3285;
    d.ancho = 5250;
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código................:"), 4);
    d.campos << fDefCampo(QStringLiteral("Descripcion"), QStringLiteral("Descripcion.........:"), 40, true, false);
    d.conDataMov = true;
    return d;
}
