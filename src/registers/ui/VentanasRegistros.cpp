#include "registers/ui/VentanasRegistros.h"

#include "common/clsRegistroVentanas.h"
#include "registers/ui/frmConsRegFerti.h"
#include "registers/ui/frmConsRegistrosCampo.h"
#include "registers/ui/frmMaestrosRegistros.h"

void pRegistraVentanasRegistros() {
    pRegistraConCarga<frmConsRegFerti>("frmConsRegFerti");
    pRegistraConCarga<frmConsOriMedPro>("frmConsOriMedPro");
    pRegistraConCarga<frmConsDesPro>("frmConsDesPro");
    pRegistraConCarga<frmConsRegProBio>("frmConsRegProBio");
    pRegistraMaestrosRegistros();
}
