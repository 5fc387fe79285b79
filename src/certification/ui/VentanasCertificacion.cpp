#include "certification/ui/VentanasCertificacion.h"

#include "certification/ui/frmCertiVald.h"
#include "certification/ui/frmConsCertAlt.h"
#include "certification/ui/frmGenCerti.h"
#include "common/clsRegistroVentanas.h"

void pRegistraVentanasCertificacion() {
    pRegistraConCarga<frmGenCerti>("frmGenCerti");
    pRegistraConCarga<frmConsCertAlt>("frmConsCertAlt");
    pRegistraConCarga<frmConsCertBaj>("frmConsCertBaj");
    pRegistraConCarga<frmCertiVald>("frmCertiVald");
}
