#pragma once
// Exit dates of the dam cards: CabMadres.FechaBaja recomputed from the animal history and the
// census, so that the dam listings and queries can leave out the dams that have left.

#include <QString>

class clsConexionBD;
struct clsErrorBD;

// Recomputes the exit dates of the dam cards of farm `idExp` in the file `fiches` addresses,
// in one unit of work; a statement that fails is skipped (it rolls back alone) and the others
// go on. False when the unit could not be begun or committed.
bool pActualizaBajasMadres(clsConexionBD& fiches, const QString& idExp);
// The same on the working farm.
bool pActualizaBajasMadres();
// The same, false with the farm connection's error.
bool pActualizaBajasMadres(clsErrorBD& error);

// Installs the breeding herd's hooks (the upgrade's exit-date recompute).
void pInstalaEnganchesCria();
