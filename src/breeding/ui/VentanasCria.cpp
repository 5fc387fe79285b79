#include "breeding/ui/VentanasCria.h"

#include "breeding/ui/frmActualiz.h"
#include "breeding/ui/frmCodAsoc.h"
#include "breeding/ui/frmConsMadres.h"
#include "breeding/ui/frmLisAsoc.h"
#include "breeding/ui/frmLisCod.h"
#include "breeding/ui/frmLisParto.h"
#include "breeding/ui/frmMadres.h"
#include "breeding/ui/frmMantMadres.h"
#include "breeding/ui/frmPartos.h"
#include "breeding/ui/frmPropieMadres.h"
#include "common/clsRegistroVentanas.h"

void pRegistraVentanasCria() {
    // The dam card: the dam windows open it on a dam (the request's ElCodigo holds her ear tag,
    // empty for new dams) and wait for it.
    clsRegistroVentanas::pRegistra(QStringLiteral("frmMadres"), [](const clsPeticionVentana& p) -> QObject* {
        auto* v = new frmMadres;
        v->mCodMad = p.ElCodigo.trimmed();
        v->leLlaman = p.leLlaman;
        v->fForm = qobject_cast<QWidget*>(p.fForm.data());
        v->pCarga();
        return v;
    });
    // The calving window: only the dam card opens it, on a dam and a service date (laMadre,
    // LaFecha) or for a new service (ElCodigo holds "NULL"); the card waits for it.
    clsRegistroVentanas::pRegistra(QStringLiteral("frmPartos"), [](const clsPeticionVentana& p) -> QObject* {
        auto* v = new frmPartos;
        v->laMadre = p.laMadre;
        v->LaFecha = p.LaFecha;
        v->ElCodigo = p.ElCodigo;
        v->leLlaman = p.leLlaman;
        v->fForm = qobject_cast<QWidget*>(p.fForm.data());
        v->pCarga();
        return v;
    });
    // The dam parameters (command 1157), a new window each time.
    pRegistraConCarga<frmPropieMadres>("frmPropieMadres");
    // The dam-calf update (command 1165), a new window each time.
    pRegistraConCarga<frmActualiz>("frmActualiz");
    // The suckler-cow maintenance (command 1158) and the dam query (command 1164), a new window
    // each time.
    pRegistraConCarga<frmMantMadres>("frmMantMadres");
    pRegistraConCarga<frmConsMadres>("frmConsMadres");
    // The dam listings (commands 1161, 1162 and 1163), a new window each time.
    pRegistraConCarga<frmLisCod>("frmLisCod");
    pRegistraConCarga<frmLisAsoc>("frmLisAsoc");
    pRegistraConCarga<frmLisParto>("frmLisParto");
    // The associated codes of a dam, opened by the generic window of CodAsoc (command 1159).
    pRegistraCodAsoc();
}
