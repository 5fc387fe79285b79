/*
 * A catalogue record window that takes its definition under the name fPaises.
 */
#include "masters/ui/fPaises.h"

#include "masters/ui/CatalogosSimples.h"

fPaises::fPaises(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha fPaises::fDefinicion() { return fDefinicionSimple("fPaises"); }
