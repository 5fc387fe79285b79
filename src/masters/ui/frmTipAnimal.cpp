#include "masters/ui/frmTipAnimal.h"

frmTipAnimal::frmTipAnimal(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmTipAnimal::fDefinicion() {
    clsDefFicha d;
    d.ventana = QStringLiteral("frmTipAnimal");
    d.caption = QStringLiteral("Tipos de Animales");
    d.titulo = QStringLiteral("Mantenimiento de Tipos de Animales");
    d.comentario = QStringLiteral("Introduzca los datos de los Claves");
    d.tabla = QStringLiteral("TipoAnimal");
    d.listado = QStringLiteral("LTipoAnimal");
    d.contexto = QStringLiteral("Mantenimiento Tipos de Animales");
    d.alto = 3285;
    d.ancho = 5250;
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código..............:"), 4);
    d.campos << fDefCampo(QStringLiteral("Nombre"), QStringLiteral("Nombre.............:"), 35, true, false);
    d.campos << fDefCampo(QStringLiteral("Abreviatura"), QStringLiteral("Abreviatura.......:"), 12, true, false);
    return d;
}
