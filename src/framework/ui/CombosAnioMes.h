#pragma once
// The entry-year and entry-month lists of the query windows' filter panels: the years 2000 to
// next year, then "Todos los Años"; the twelve months ("03| marzo", named in the working year
// of the configuration), then "Todos los Meses"; both left on "every".

#include "framework/ui/ClasesQt.h"

void pLlenaAniosMeses(QComboBox* anio, QComboBox* mes);
// The year or month chosen; 0 for every year or month (the last entry) and for a text that is
// no year or month.
int fAnioElegido(const QComboBox* anio);
int fMesElegido(const QComboBox* mes);
