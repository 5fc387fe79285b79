#pragma once
// The start of a query window's field check: the field checked, in capitals.

#include <QString>

#include "framework/ui/ClasesQt.h"

class clsVentanaDatos;

// `Ack` true; the window's Campo(Index) (nullptr when it has none) with its text upper-cased,
// after the pending events but the user's when it was left ("LostFocus").
QLineEdit* fCampoFiltro(clsVentanaDatos& ventana, const QString& Tipo, int Index, bool& Ack);
