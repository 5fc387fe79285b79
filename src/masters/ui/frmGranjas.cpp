#include "masters/ui/frmGranjas.h"

frmGranjas::frmGranjas(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmGranjas::fDefinicion() {
    clsDefFicha d;
    d.ventana = QStringLiteral("frmGranjas");
    d.caption = QStringLiteral("Granjas");
    d.titulo = QStringLiteral("Mantenimiento de Granjas");
    d.comentario = QStringLiteral("Introduzca los Datos de las Granjas");
    d.tabla = QStringLiteral("Granjas");
    d.listado = QStringLiteral("LGranjas");
    d.contexto = QStringLiteral("Mantenimiento Granjas");
    d.alto = 3000;
    d.ancho = 5250;
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código..............:"), 4);
    d.campos << fDefCampo(QStringLiteral("Descripcion"), QStringLiteral("Descripción.......:"), 40, true, true);
    d.focoAlFallar = true;
    d.mensajeDuplicado = QStringLiteral("Este codigo ya existe");
    d.conDataMov = true;
    return d;
}
