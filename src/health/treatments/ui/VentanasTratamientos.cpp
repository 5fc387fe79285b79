#include "health/treatments/ui/VentanasTratamientos.h"

#include "common/Enganches.h"
#include "health/treatments/clsTratamientos.h"
#include "health/treatments/ui/frmCapCantiRecNew.h"
#include "health/treatments/ui/frmMuesTratam.h"
#include "health/treatments/ui/frmMuesTratamiento.h"

void pRegistraVentanasTratamientos() {
    clsEnganches& e = gEnganches();
    e.fCapCantiRecNew = &frmCapCantiRecNew::pPrepara;
    e.pMuesTratam = &frmMuesTratam::pPrepara;
    e.pMuesTratamiento = &frmMuesTratamiento::pMuestra;
    e.fTieneFechaSupresion = [](const QString& numIden, const QString& fechaSalida, bool mostrar) {
        clsTratamientos t;
        t.mNumIden = numIden;
        return t.fTieneFechaSupresion(fechaSalida, mostrar);
    };
}
