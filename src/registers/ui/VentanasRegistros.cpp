#include "registers/ui/VentanasRegistros.h"

#include "common/clsRegistroVentanas.h"
#include "registers/ui/frmConsRegFerti.h"
#include "registers/ui/frmMaestrosRegistros.h"

void pRegistraVentanasRegistros() {
    pRegistraConCarga<frmConsRegFerti>("frmConsRegFerti");
    pRegistraMaestrosRegistros();
}
