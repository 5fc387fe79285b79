#include "masters/ui/frmTipoCanal.h"

frmTipoCanal::frmTipoCanal(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmTipoCanal::fDefinicion() {
    clsDefFicha d;
    d.ventana = QStringLiteral("frmTipoCanal");
    d.caption = QStringLiteral("Tipos de Canales");
    d.titulo = QStringLiteral("Mantenimiento de Tipos de Canal");
    d.comentario = QStringLiteral("Introduzca los datos de los Tipos de Canal");
    d.tabla = QStringLiteral("TipoCanal");
    d.listado = QStringLiteral("LTipoCanal");
    d.contexto = QStringLiteral("Mantenimiento Tipos de Canal");
    d.alto = 3285;
    d.ancho = 5250;
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código..............:"), 4);
    d.campos << fDefCampo(QStringLiteral("Nombre"), QStringLiteral("Nombre.............:"), 40, true, false);
    d.campos << fDefCampo(QStringLiteral("Abreviatura"), QStringLiteral("Abreviatura.......:"), 15, true, false);
    return d;
}
