/*
 * A catalogue record window whose definition is the simple one named frmDestinatario.
 */
#include "masters/ui/frmDestinatario.h"

#include "masters/ui/CatalogosSimples.h"

frmDestinatario::frmDestinatario(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmDestinatario::fDefinicion() { return fDefinicionSimple("frmDestinatario"); }
