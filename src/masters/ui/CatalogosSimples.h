#pragma once
// The plain catalogue windows (a code and one or two names: keys, animal and carcass types,
// farms, provinces, countries, currencies ...), each told by one row of a table: its names,
// captions and size, its fields and its rules. A window's fDefinicion reads its row here.

#include "masters/ui/clsFichaCatalogo.h"

// The description of the plain catalogue window `ventana` (its class name); empty when no row
// holds it.
clsDefFicha fDefinicionSimple(const char* ventana);
