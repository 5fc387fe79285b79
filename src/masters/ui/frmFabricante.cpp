#include "masters/ui/frmFabricante.h"

#include "masters/ui/CatalogosSimples.h"

frmFabricante::frmFabricante(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmFabricante::fDefinicion() { return fDefinicionSimple("frmFabricante"); }
