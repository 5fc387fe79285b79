/*
 * A catalogue record window described by the simple definition called fProvin.
 */
#include "masters/ui/fProvin.h"

#include "masters/ui/CatalogosSimples.h"

fProvin::fProvin(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha fProvin::fDefinicion() { return fDefinicionSimple("fProvin"); }
