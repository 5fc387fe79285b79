#include "certification/ui/VentanasCertificacion.h"

#include "certification/ui/frmCertiVald.h"
#include "certification/ui/frmCetiComunica.h"
#include "certification/ui/frmConsCertAlt.h"
#include "certification/ui/frmConsComunica.h"
#include "certification/ui/frmGenCerti.h"
#include "certification/ui/frmGenComuMontaraz.h"
#include "certification/ui/frmLisCerti.h"
#include "common/clsRegistroVentanas.h"

void pRegistraVentanasCertificacion() {
    pRegistraConCarga<frmGenCerti>("frmGenCerti");
    pRegistraConCarga<frmConsCertAlt>("frmConsCertAlt");
    pRegistraConCarga<frmConsCertBaj>("frmConsCertBaj");
    pRegistraConCarga<frmCertiVald>("frmCertiVald");
    pRegistraConCarga<frmLisCerti>("frmLisCerti");
    pRegistraConCarga<frmCetiComunica>("frmCetiComunica");
    pRegistraConCarga<frmGenComuMontaraz>("frmGenComuMontaraz");
    pRegistraConCarga<frmConsComunica>("frmConsComunica");
}
