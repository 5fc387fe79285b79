/*
 * Registers the waste and by-product consultations straight from their sheet descriptions, then
 * the master windows that go with them.
 */
#include "registers/anexos/ui/frmResiduos.h"

#include "registers/anexos/GestionResiduos.h"
#include "registers/anexos/ui/VentanasAnexos.h"
#include "registers/ui/frmMaestrosResiduos.h"

void pRegistraVentanasResiduos() {
    pRegistraConsultaHoja(fHojaResiduos());
    pRegistraConsultaHoja(fHojaSubproductos());
    pRegistraMaestrosResiduos();
}
