#include "masters/ui/fProvin.h"

fProvin::fProvin(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha fProvin::fDefinicion() {
    clsDefFicha d;
    d.ventana = QStringLiteral("fProvin");
    d.caption = QStringLiteral("Nombres de Provincias");
    d.titulo = QStringLiteral("Mantenimiento de Provincias");
    d.comentario = QStringLiteral("Introduzca los Datos de las Provincias");
    d.tabla = QStringLiteral("Provin");
    d.listado = QStringLiteral("LProvincias");
    d.contexto = QStringLiteral("Mantenimiento Provincias");
    d.alto = 3000;
    d.ancho = 5250;
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código...............:"), 2);
    d.campos << fDefCampo(QStringLiteral("Provincia"), QStringLiteral("Nombre.............:"), 35, true, true);
    d.focoAlFallar = true;
    d.mensajeDuplicado = QStringLiteral("Este codigo ya existe");
    d.conDataMov = true;
    return d;
}
