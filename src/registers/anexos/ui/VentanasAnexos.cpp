/*
 * Ties each sheet's description to a factory that makes its consultation window on request.
 */
#include "registers/anexos/ui/VentanasAnexos.h"

#include "common/clsRegistroVentanas.h"
#include "registers/anexos/Compras.h"
#include "registers/anexos/ComprasMedica.h"
#include "registers/anexos/Incidencias.h"
#include "registers/anexos/ui/clsConsultaAnexo.h"

void pRegistraConsultaHoja(const clsDefHojaAnexo& hoja) {
    // The description is captured by reference, so it must outlive the registration; a temporary
    // would dangle.
    pRegistraConCarga(hoja.ventanaConsulta, [&hoja] { return new clsConsultaAnexo(hoja); });
}

void pRegistraVentanasAnexos() {
    pRegistraConsultaHoja(fHojaIncidencias());
    pRegistraConsultaHoja(fHojaCompras());
    pRegistraConsultaHoja(fHojaComprasMedica());
}
