/*
 * Registers the movement document window, the customer document window and the invoice query
 * through one call, each under its own name.
 */
#include "movements/traslados/ui/VentanasFacturas.h"

#include "common/clsRegistroVentanas.h"
#include "movements/traslados/ui/fFacClie.h"
#include "movements/traslados/ui/frmConsFactura.h"
#include "movements/traslados/ui/frmSalida.h"

void pRegistraVentanasFacturas() {
    pRegistraVentanaSalida();
    pRegistraVentanaFacClie();
    pRegistraConCarga<frmConsFactura>("frmConsFactura");
}
