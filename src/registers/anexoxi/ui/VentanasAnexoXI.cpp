/*
 * Registers the CHistAnexoXI window under the name of its class.
 */
#include "registers/anexoxi/ui/VentanasAnexoXI.h"

#include "common/clsRegistroVentanas.h"
#include "registers/anexoxi/ui/CHistAnexoXI.h"

void pRegistraVentanasAnexoXI() {
    pRegistraConCarga<CHistAnexoXI>("CHistAnexoXI");
}
