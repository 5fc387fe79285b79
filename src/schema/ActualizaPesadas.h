#pragma once
// Steps of the upgrade for weighings, feed, hoppers and farm units.

void pCreaPesadasPiensos();
void pAnadeObservacionesProducto();
void pAnadeCamposCabMadres();
void pCreaTolvas();
void pCreaGranjas();
