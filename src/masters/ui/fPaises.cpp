#include "masters/ui/fPaises.h"

fPaises::fPaises(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha fPaises::fDefinicion() {
    clsDefFicha d;
    d.ventana = QStringLiteral("fPaises");
    d.caption = QStringLiteral("Nombres de Paises ");
    d.titulo = QStringLiteral("Mantenimiento de Paises");
    d.comentario = QStringLiteral("Introduzca los Datos de los Paises");
    d.tabla = QStringLiteral("Paises");
    d.listado = QStringLiteral("LPaises");
    d.contexto = QStringLiteral("Mantenimiento Paises");
    d.alto = 3000;
    d.ancho = 5250;
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código...............:"), 2);
    d.campos << fDefCampo(QStringLiteral("Nombre"), QStringLiteral("Nombre.............:"), 35, true, true);
    d.codigoVacio = clsDefFicha::CodigoVacio::Obligatorio;
    d.focoAlFallar = true;
    d.mensajeDuplicado = QStringLiteral("Este codigo ya existe");
    d.conDataMov = true;
    return d;
}
