/*
 * Registers both report windows under the same names their constructors pass to their base
 * classes, through pRegistraConCarga.
 */
#include "health/vetreports/ui/VentanasInformesVeter.h"

#include "common/clsRegistroVentanas.h"
#include "health/vetreports/ui/frmConsVeter.h"
#include "health/vetreports/ui/frmGenCerVeter.h"

void pRegistraVentanasInformesVeter() {
    pRegistraConCarga<frmGenCerVeter>("frmGenCerVeter");
    pRegistraConCarga<frmConsVeter>("frmConsVeter");
}
