#pragma once
// The upgrade of the working farm's files: pActualizaEstructura runs its numbered steps in a
// fixed order over the connections of fConexionesEsquema. Each step tests the present layout
// and changes only what is missing or older, so a run on a current database changes nothing
// but what the always-run steps do; a statement that fails is logged and skipped, and is tried
// again at the next run. What the user is to be told (a table that could not be made) is added
// to `avisos`, in the order it arose, for the caller to show once the run has ended.

#include <QString>
#include <QVector>

#include "schema/PasoEstructura.h"


// The steps of a run (run in the order of their numbers). A new group of tables adds its step
// to this list.
const QVector<clsPasoEstructura>& fPasosEstructura();

class clsAvisos;

void pActualizaEstructura(clsAvisos& avisos);

// Step 0: the base tables of the three files (made when missing, with their first rows and
// their catalogue rows).
void pCreaTablasBase();
// Step 2: sheet numbers 0 become 99999, page and sheet counters 0 become 1.
void pArreglaContadores();
