/*
 * Registers the two windows under their own names and points the pCapEnfer hook at the dialog's
 * static pPrepara, so its callers need no window.
 */
#include "health/diseases/ui/VentanasEnfermedades.h"

#include "common/Enganches.h"
#include "common/clsRegistroVentanas.h"
#include "health/diseases/ui/frmCapEnfMasivas.h"
#include "health/diseases/ui/frmCapEnfer.h"
#include "health/diseases/ui/frmConstEnfermedades.h"

void pRegistraVentanasEnfermedades() {
    pRegistraConCarga<frmCapEnfMasivas>("frmCapEnfMasivas");
    pRegistraConCarga<frmConstEnfermedades>("frmConstEnfermedades");
    gEnganches().pCapEnfer = &frmCapEnfer::pPrepara;
}
