#include "masters/ui/frmTipoProd.h"

frmTipoProd::frmTipoProd(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmTipoProd::fDefinicion() {
    clsDefFicha d;
    d.ventana = QStringLiteral("frmTipoProd");
    d.caption = QStringLiteral("Tipos de Producción");
    d.titulo = QStringLiteral("Mantenimiento de producción");
    d.comentario = QStringLiteral("Introduzca los Datos de la Producción");
    d.tabla = QStringLiteral("TipoProd");
    d.listado = QStringLiteral("LTipoProd");
    d.contexto = QStringLiteral("Mantenimiento Tipos de Produccion");
    d.alto = 3000;
    d.ancho = 5250;
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código...............:"), 4);
    d.campos << fDefCampo(QStringLiteral("Descripcion"), QStringLiteral("Nombre.............:"), 35, true, false);
    d.codigoSiempre = true;
    d.saltaDeshabilitados = true;
    d.focoAlFallar = true;
    d.tituloError = QStringLiteral("Error");
    d.conDataMov = true;
    d.conBorrar = false;
    return d;
}
