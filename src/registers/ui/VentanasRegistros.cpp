#include "registers/ui/VentanasRegistros.h"

#include "common/clsRegistroVentanas.h"
#include "registers/ui/frmConsRegFerti.h"
#include "registers/ui/frmConsRegistrosCampo.h"
#include "registers/ui/frmMaestrosRegistros.h"

void pRegistraVentanasRegistros() {
    pRegistraConCarga<frmConsRegFerti>("frmConsRegFerti");
    for (const RegistroMovimiento r : {RegistroMovimiento::OriMed, RegistroMovimiento::DesPro})
        pRegistraConCarga(fDefConsultaMovimiento(r).nombre, [r] { return new clsConsultaMovimiento(r); });
    pRegistraConCarga<frmConsRegProBio>("frmConsRegProBio");
    pRegistraMaestrosRegistros();
}
