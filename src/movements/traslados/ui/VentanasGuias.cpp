#include "movements/traslados/ui/VentanasGuias.h"

#include "common/clsRegistroVentanas.h"
#include "movements/traslados/ui/ATrasLot.h"
#include "movements/traslados/ui/frmConsGuias.h"

void pRegistraVentanasGuias() {
    // The guide query (command 1148) and the transfer between pens (command 1136).
    pRegistraConCarga<frmConsGuias>("frmConsGuias");
    pRegistraConCarga<ATrasLot>("ATrasLot");
}
