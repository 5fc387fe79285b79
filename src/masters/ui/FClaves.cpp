#include "masters/ui/FClaves.h"

FClaves::FClaves(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha FClaves::fDefinicion() {
    clsDefFicha d;
    d.ventana = QStringLiteral("FClaves");
    d.caption = QStringLiteral("Tabla de Claves");
    d.titulo = QStringLiteral("Mantenimiento de Claves");
    d.comentario = QStringLiteral("Introduzca los datos de los Claves");
    d.tabla = QStringLiteral("Claves");
    d.listado = QStringLiteral("LClaves");
    d.contexto = QStringLiteral("Mantenimiento Claves");
    d.alto = 3285;
    d.ancho = 5250;
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código..............:"), 10);
    d.campos << fDefCampo(QStringLiteral("Nombre"), QStringLiteral("Nombre.............:"), 40, true, false);
    d.campos << fDefCampo(QStringLiteral("Abreviatura"), QStringLiteral("Abreviatura.......:"), 15, true, false);
    return d;
}
