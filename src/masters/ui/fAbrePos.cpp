/*
 * A catalogue record window set up entirely by the definition named fAbrePos.
 */
#include "masters/ui/fAbrePos.h"

#include "masters/ui/CatalogosSimples.h"

fAbrePos::fAbrePos(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha fAbrePos::fDefinicion() { return fDefinicionSimple("fAbrePos"); }
