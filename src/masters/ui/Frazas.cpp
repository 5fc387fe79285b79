#include "masters/ui/Frazas.h"

Frazas::Frazas(QWidget* parent) : clsFichaRaza(fDefinicion(), QStringLiteral("Raza"), true, parent) {}

clsDefFicha Frazas::fDefinicion() {
    clsDefFicha d;
    d.ventana = QStringLiteral("Frazas");
    d.caption = QStringLiteral("Tabla de Razas");
    d.titulo = QStringLiteral("Mantenimiento de Razas");
    d.comentario = QStringLiteral("Introduzca los datos de las Razas");
    d.tabla = QStringLiteral("Razas");
    d.listado = QStringLiteral("LRazas");
    d.contexto = QStringLiteral("Mantenimiento Razas");
    d.alto = 4035;
    d.ancho = 6525;
    pCamposRaza(d, 4, 35, 16);
    d.codigoVacio = clsDefFicha::CodigoVacio::Obligatorio;
    return d;
}
