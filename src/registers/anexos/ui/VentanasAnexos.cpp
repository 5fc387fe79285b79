#include "registers/anexos/ui/VentanasAnexos.h"

#include "common/clsRegistroVentanas.h"
#include "registers/anexos/ui/frmCompras.h"
#include "registers/anexos/ui/frmComprasMedi.h"
#include "registers/anexos/ui/frmIncidencias.h"

void pRegistraVentanasAnexos() {
    pRegistraConCarga<frmConsIncidencias>("frmConsIncidencias");
    pRegistraConCarga<frmConsCompras>("frmConsCompras");
    pRegistraConCarga<frmConsCompraMedica>("frmConsCompraMedica");
}
