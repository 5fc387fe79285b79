#include "herd/ui/VentanasConsultas.h"

#include "common/clsRegistroVentanas.h"
#include "herd/ui/frmConsCenso.h"
#include "herd/ui/frmConsHist.h"

void pRegistraVentanasConsultas() {
    // The census query (command 1146).
    clsRegistroVentanas::pRegistra(QStringLiteral("frmConsCenso"), [](const clsPeticionVentana&) -> QObject* {
        auto* v = new frmConsCenso;
        v->pCarga();
        return v;
    });
    // The history query (command 1153).
    clsRegistroVentanas::pRegistra(QStringLiteral("frmConsHist"), [](const clsPeticionVentana&) -> QObject* {
        auto* v = new frmConsHist;
        v->pCarga();
        return v;
    });
}
