/*
 * Opens a catalogue window described entirely by the shared simple definition "frmTipoCanal".
 */
#include "masters/ui/frmTipoCanal.h"

#include "masters/ui/CatalogosSimples.h"

frmTipoCanal::frmTipoCanal(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmTipoCanal::fDefinicion() { return fDefinicionSimple("frmTipoCanal"); }
