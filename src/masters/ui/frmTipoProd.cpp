/*
 * Hands the simple definition "frmTipoProd" to the common catalogue window.
 */
#include "masters/ui/frmTipoProd.h"

#include "masters/ui/CatalogosSimples.h"

frmTipoProd::frmTipoProd(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmTipoProd::fDefinicion() { return fDefinicionSimple("frmTipoProd"); }
