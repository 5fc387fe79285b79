#pragma once
// The upgrade steps of the table groups (certification, treatments, costs, dams, documents,
// field registers, subsidies, farm options, food chain, weighings, invoices), numbered as in the
// order of the upgrade; ActualizaEstructura merges them into its own list by number.

#include <QStringList>
#include <QVector>

#include "schema/PasoEstructura.h"

const QVector<clsPasoEstructura>& fPasosGrupos();


// Single steps, for the tests of one step.
void pCreaTablasPrimas();          // step 18: the four group tables below, in this order
void pCreaGrupoPrimaSacri();       // with the slaughter premium's age bands of every farm
void pCreaGrupoPrimaMacho();
void pCreaGrupoPrimaMaTra();
void pCreaGrupoRetencion();
void pAnadeEmpresaPrimaSacri();    // step 18
void pVaciaTempTratamientos();     // step 10
void pCreaTextosBaja();            // step 80
