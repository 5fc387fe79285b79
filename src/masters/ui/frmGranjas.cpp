#include "masters/ui/frmGranjas.h"

#include "masters/ui/CatalogosSimples.h"

frmGranjas::frmGranjas(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmGranjas::fDefinicion() { return fDefinicionSimple("frmGranjas"); }
