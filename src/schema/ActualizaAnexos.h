#pragma once
// Steps of the upgrade for the farm code of every farm table, the keys of the census and the
// history, the farm classification columns and the tables of the farm-book annex sheets.

void pAnadeIdExpTablas();
void pActualizaEstructuraAnexos();
