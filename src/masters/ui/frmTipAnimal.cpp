/*
 * Sets up a catalogue window whose whole description is the simple definition "frmTipAnimal".
 */
#include "masters/ui/frmTipAnimal.h"

#include "masters/ui/CatalogosSimples.h"

frmTipAnimal::frmTipAnimal(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmTipAnimal::fDefinicion() { return fDefinicionSimple("frmTipAnimal"); }
