/*
 * Builds the window wholly from its catalogue row, which fDefinicion fetches by class name.
 */
#include "health/masters/ui/frmCategoriaMedica.h"

#include "health/masters/ui/CatalogosSanidad.h"

frmCategoriaMedica::frmCategoriaMedica(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmCategoriaMedica::fDefinicion() { return fDefinicionSanidad("frmCategoriaMedica"); }
