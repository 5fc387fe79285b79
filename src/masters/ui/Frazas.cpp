/*
 * Describes its window directly instead of through a row of the plain catalogues. pCamposRaza
 * works on the description before it is returned, and an empty code is refused.
 */
#include "masters/ui/Frazas.h"

Frazas::Frazas(QWidget* parent) : clsFichaRaza(fDefinicion(), QStringLiteral("Raza"), true, parent) {}

clsDefFicha Frazas::fDefinicion() {
    clsDefFicha d(QStringLiteral("Frazas"), QStringLiteral("Tabla de Razas"), QStringLiteral("Mantenimiento de Razas"),
                  QStringLiteral("Introduzca los datos de las Razas"), QStringLiteral("Razas"),
                  QStringLiteral("LRazas"), QStringLiteral("Mantenimiento Razas"), 4035, 6525);
    pCamposRaza(d, 4, 35, 16);
    d.codigoVacio = clsDefFicha::CodigoVacio::Obligatorio;
    return d;
}
