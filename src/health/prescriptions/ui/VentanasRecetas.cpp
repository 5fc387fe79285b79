/*
 * Registers the two prescription windows with the window registry, each under the name of its
 * class.
 */
#include "health/prescriptions/ui/VentanasRecetas.h"

#include "common/clsRegistroVentanas.h"
#include "health/prescriptions/ui/frmConsRecetas.h"
#include "health/prescriptions/ui/frmConsRecetasIndv.h"

void pRegistraVentanasRecetas() {
    pRegistraConCarga<frmConsRecetasIndv>("frmConsRecetasIndv");
    pRegistraConCarga<frmConsRecetas>("frmConsRecetas");
}
