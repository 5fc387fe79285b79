#include "registers/anexos/ui/VentanasAnexos.h"

#include "common/clsRegistroVentanas.h"
#include "registers/anexos/ui/frmIncidencias.h"

void pRegistraVentanasAnexos() { pRegistraConCarga<frmConsIncidencias>("frmConsIncidencias"); }
