#include "masters/ui/fAbrePos.h"

fAbrePos::fAbrePos(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha fAbrePos::fDefinicion() {
    clsDefFicha d;
    d.ventana = QStringLiteral("fAbrePos");
    d.caption = QStringLiteral("Abreviaturas Postales");
    d.titulo = QStringLiteral("Mantenimiento de Abreviaturas");
    d.comentario = QStringLiteral("Introduzca Abreviaturas Postales");
    d.tabla = QStringLiteral("AbrePost");
    d.listado = QStringLiteral("LAbrePost");
    d.contexto = QStringLiteral("Mantenimiento Abreviaturas Postales");
    d.alto = 3000;
    d.ancho = 5250;
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código...............:"), 2);
    d.campos << fDefCampo(QStringLiteral("Descripcion"), QStringLiteral("Nombre.............:"), 35, true, true);
    d.codigoVacio = clsDefFicha::CodigoVacio::Obligatorio;
    d.focoAlFallar = true;
    d.mensajeDuplicado = QStringLiteral("Este codigo ya existe");
    d.conDataMov = true;
    return d;
}
