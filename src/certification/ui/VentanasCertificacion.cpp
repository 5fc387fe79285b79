#include "certification/ui/VentanasCertificacion.h"

#include "certification/ui/frmCertiVald.h"
#include "certification/ui/frmConsCertAlt.h"
#include "certification/ui/frmGenCerti.h"
#include "common/clsRegistroVentanas.h"

namespace {
template <class T>
void pRegistra(const char* nombre) {
    clsRegistroVentanas::pRegistra(QString::fromLatin1(nombre), [](const clsPeticionVentana&) -> QObject* {
        auto* v = new T;
        v->pCarga();
        return v;
    });
}
}  // namespace

void pRegistraVentanasCertificacion() {
    pRegistra<frmGenCerti>("frmGenCerti");
    pRegistra<frmConsCertAlt>("frmConsCertAlt");
    pRegistra<frmConsCertBaj>("frmConsCertBaj");
    pRegistra<frmCertiVald>("frmCertiVald");
}
