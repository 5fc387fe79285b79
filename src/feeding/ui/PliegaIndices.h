#pragma once
// The folding of the weighing and feed consultation's grid after a fill: in the detailed and
// by-date index views every group row folded; in the other views the outermost groups open and
// the groups inside them folded.

#include "framework/ui/ClasesQt.h"

void pPliegaGrupos(int vista, clsReportControl& grid);
