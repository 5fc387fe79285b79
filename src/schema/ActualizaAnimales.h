#pragma once
// Steps of the upgrade that add columns to the animal line (census, history, exit lines and
// their work tables) and make a set of later tables.

class clsAvisos;

void pAnadeCamposGanancia();
void pAnadeCamposAsociacion();
// A step that could not be done is told in `avisos`.
void pAnadeCamposVarios(clsAvisos& avisos);
