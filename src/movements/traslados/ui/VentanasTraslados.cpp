#include "movements/traslados/ui/VentanasTraslados.h"

#include "common/clsRegistroVentanas.h"
#include "movements/traslados/ui/ATrasExp.h"
#include "movements/traslados/ui/frmBorGuia.h"

void pRegistraVentanasTraslados() {
    // The transfer between farms (command 1137).
    pRegistraConCarga<ATrasExp>("ATrasExp");
    // Undoing an entry or exit guide (command 1200).
    pRegistraConCarga<frmBorGuia>("frmBorGuia");
}
