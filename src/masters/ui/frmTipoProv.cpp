/*
 * Gives the common catalogue window the simple definition kept as "frmTipoProv".
 */
#include "masters/ui/frmTipoProv.h"

#include "masters/ui/CatalogosSimples.h"

frmTipoProv::frmTipoProv(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmTipoProv::fDefinicion() { return fDefinicionSimple("frmTipoProv"); }
