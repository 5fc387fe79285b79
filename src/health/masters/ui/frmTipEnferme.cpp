/*
 * Supplies only a definition looked up by name; all behaviour comes from the base class.
 */
#include "health/masters/ui/frmTipEnferme.h"

#include "health/masters/ui/CatalogosSanidad.h"

frmTipEnferme::frmTipEnferme(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmTipEnferme::fDefinicion() { return fDefinicionSanidad("frmTipEnferme"); }
