/*
 * Builds a plain catalogue window from the shared simple definition named "frmSacrif".
 */
#include "masters/ui/frmSacrif.h"

#include "masters/ui/CatalogosSimples.h"

frmSacrif::frmSacrif(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmSacrif::fDefinicion() { return fDefinicionSimple("frmSacrif"); }
