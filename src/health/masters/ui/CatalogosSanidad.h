#pragma once
// The plain catalogue windows of the health masters (disease types, routes of administration,
// laboratories, medicine categories, product natures), each told by one row of a table.

#include "masters/ui/CatalogosSimples.h"

// The description of the plain health catalogue window `ventana` (its class name).
clsDefFicha fDefinicionSanidad(const char* ventana);
