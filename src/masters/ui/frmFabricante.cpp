#include "masters/ui/frmFabricante.h"

frmFabricante::frmFabricante(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmFabricante::fDefinicion() {
    clsDefFicha d;
    d.ventana = QStringLiteral("frmFabricante");
    d.caption = QStringLiteral("Fabricantes");
    d.titulo = QStringLiteral("Mantenimiento de Fabricantes");
    d.comentario = QStringLiteral("Introduzca los Datos de los Fabricantes");
    d.tabla = QStringLiteral("Fabricante");
    d.listado = QStringLiteral("LFabricante");
    d.contexto = QStringLiteral("Mantenimiento Fabricantes");
    d.alto = 3000;
    d.ancho = 5250;
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código...............:"), 4);
    d.campos << fDefCampo(QStringLiteral("Descripcion"), QStringLiteral("Nombre.............:"), 35, true, true);
    d.saltaDeshabilitados = true;
    d.focoAlFallar = true;
    d.mensajeDuplicado = QStringLiteral("Este codigo ya existe");
    d.conDataMov = true;
    return d;
}
