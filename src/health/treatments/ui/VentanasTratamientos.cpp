/*
 * Makes the treatment windows reachable from the rest of the program: some forms are registered
 * under their names with pRegistraConCarga, and the hooks in gEnganches() receive functions of the
 * dialogs, so a caller needs no header of theirs. pRegistraVentanasTratamientos is the entry point
 * and ends by calling the local function for the book and the queries. Each hook is a plain
 * assignment, so a later one would replace it.
 */
#include "health/treatments/ui/VentanasTratamientos.h"

#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/clsRegistroVentanas.h"
#include "framework/ui/DialogosNucleo.h"
#include "health/treatments/clsTratamientos.h"
#include "health/treatments/ui/frmCapCantiRecNew.h"
#include "health/treatments/ui/frmCapTratMasivos.h"
#include "health/treatments/ui/frmConsTratamIndiv.h"
#include "health/treatments/ui/frmConsTratamientos.h"
#include "health/treatments/ui/frmConstTratam.h"
#include "health/treatments/ui/frmLibroTratam.h"
#include "health/treatments/ui/frmManTratamiento.h"
#include "health/treatments/ui/frmMuesTratam.h"
#include "health/treatments/ui/frmMuesTratamiento.h"

namespace {
void pRegistraVentanasLibroTratamientos() {
    pRegistraConCarga<frmLibroTratam>("frmLibroTratam");
    pRegistraConCarga<frmListaLibroTra>("frmListaLibroTra");
    pRegistraConCarga<frmConsTratamIndiv>("frmConsTratamIndiv");
    // the treatment queries (1144, 1281)
    pRegistraConCarga<frmConstTratam>("frmConstTratam");
    pRegistraConCarga<frmConsTratamientos>("frmConsTratamientos");
    // The hook's second text is dropped, as pNuevoTratamiento takes only the code.
    gEnganches().pManTratamiento = [](const QString& codigo, const QString&) { frmManTratamiento::pNuevoTratamiento(codigo); };
}
}  // namespace

void pRegistraVentanasTratamientos() {
    clsEnganches& e = gEnganches();
    pRegistraConCarga<frmCapTratMasivos>("frmCapTratMasivos");
    e.fCapCantiRecNew = &frmCapCantiRecNew::pPrepara;
    e.pMuesTratam = &frmMuesTratam::pPrepara;
    e.pMuesTratamiento = &frmMuesTratamiento::pMuestra;
    e.fTieneFechaSupresion = [](const QString& numIden, const QString& fechaSalida, bool mostrar) {
        clsTratamientos t;
        t.mNumIden = numIden;
        const bool enSupresion = t.fTieneFechaSupresion(fechaSalida, mostrar);
        // The rule object keeps its notices instead of showing them, so they are taken out and
        // shown before the answer goes back.
        clsAvisos avisos = t.pSueltaAvisos();
        pMuestraAvisos(avisos);
        return enSupresion;
    };
    // The treatment book (1112, 1113), the treatment master grid (1110) and the record form.
    pRegistraVentanasLibroTratamientos();
}
