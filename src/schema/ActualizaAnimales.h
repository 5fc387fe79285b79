#pragma once
// Steps of the upgrade that add columns to the animal line (census, history, exit lines and
// their work tables) and make a set of later tables.

void pAnadeCamposGanancia();
void pAnadeCamposAsociacion();
void pAnadeCamposVarios();
