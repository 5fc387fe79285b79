#include "masters/ui/frmSacrif.h"

frmSacrif::frmSacrif(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmSacrif::fDefinicion() {
    clsDefFicha d;
    d.ventana = QStringLiteral("frmSacrif");
    d.caption = QStringLiteral("Líneas de Sacrificio");
    d.titulo = QStringLiteral("Mantenimiento de Líneas de Sacrificio");
    d.comentario = QStringLiteral("Introduzca los Datos de Líneas de Sacrificio");
    d.tabla = QStringLiteral("Sacrificio");
    d.listado = QStringLiteral("LLinSacr");
    d.contexto = QStringLiteral("Mantenimiento Lineas de Sacrificio");
    d.alto = 3000;
    d.ancho = 5250;
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código..............:"), 4);
    d.campos << fDefCampo(QStringLiteral("Nombre"), QStringLiteral("Nombre.............:"), 40, true, true);
    d.focoAlFallar = true;
    d.mensajeDuplicado = QStringLiteral("Este codigo ya existe");
    d.tituloError = QStringLiteral("Error");
    d.conDataMov = true;
    return d;
}
