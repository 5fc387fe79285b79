/*
 * Asks clsGridIndices which levels the view leaves open and folds the grid accordingly.
 */
#include "feeding/ui/PliegaIndices.h"

#include "feeding/GridIndices.h"
#include "platform/ui/clsReportControl.h"

void pPliegaGrupos(int vista, clsReportControl& grid) { grid.pPliegaNiveles(clsGridIndices::fNivelesAbiertos(vista)); }
