#pragma once
// The plain catalogue windows of the health masters (disease types, routes of administration,
// laboratories, medicine categories, product natures), each told by one row of a table; and the
// delete guard the health masters' windows show when a code is still in use.

#include "health/masters/MaestrosSanidad.h"
#include "masters/ui/CatalogosSimples.h"

// The description of the plain health catalogue window `ventana` (its class name).
clsDefFicha fDefinicionSanidad(const char* ventana);

// The delete guard of a nature, route or laboratory window: true (the delete refused, the user
// told) when a medicine names the code, `inicio` + that medicine's description + ", Cambie
// este dato en la ficha del mismo y vuelva a intentarlo", or when the test cannot be made.
bool fExisteMovMedicamento(const QString& columna, const QString& codigo, const QString& inicio);
// The same guard shown for a test over the farms: the message when in use, the error's
// description (second text "ExisteMov") when the test failed; true for both.
bool fMuestraUso(UsoMaestro uso, const QString& mensaje, const QString& error);
