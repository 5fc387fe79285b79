#include "masters/ui/frmMonedas.h"

frmMonedas::frmMonedas(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmMonedas::fDefinicion() {
    clsDefFicha d;
    d.ventana = QStringLiteral("frmMonedas");
    d.caption = QStringLiteral("Nombres de Monedas");
    d.titulo = QStringLiteral("Mantenimiento de Monedas");
    d.comentario = QStringLiteral("Introduzca los Datos de las Monedas");
    d.tabla = QStringLiteral("Monedas");
    d.listado = QStringLiteral("LMonedas");
    d.contexto = QStringLiteral("Mantenimiento Monedas");
    d.alto = 3150;
    d.ancho = 5250;
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código (I.S.O.)..:"), 3);
    d.campos << fDefCampo(QStringLiteral("Nombre"), QStringLiteral("Nombre.............:"), 35, true, true);
    d.campos << fDefCampo(QStringLiteral("Simbolo"), QStringLiteral("Símbolo...:"), 10, true, true);
    d.codigoVacio = clsDefFicha::CodigoVacio::Obligatorio;
    d.focoAlFallar = true;
    d.mensajeDuplicado = QStringLiteral("Este codigo ya existe");
    d.conDataMov = true;
    d.ordenTab = {0, 2, 1};
    return d;
}
