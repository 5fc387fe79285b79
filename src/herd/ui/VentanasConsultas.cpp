#include "herd/ui/VentanasConsultas.h"

#include <QApplication>

#include "common/Enganches.h"
#include "common/clsRegistroVentanas.h"
#include "herd/ui/frmConsCenso.h"
#include "herd/ui/frmConsCrotal.h"
#include "herd/ui/frmConsHist.h"
#include "herd/ui/frmEleccCrotal.h"

void pRegistraVentanasConsultas() {
    // The ear-tag picker of the terminal-data window.
    gEnganches().frmEleccCrotal = [](const QString& terminacion, QString& crotal, bool& aceptado) {
        frmEleccCrotal d(QApplication::activeWindow());
        d.pPrepara(terminacion, crotal, aceptado);
    };
    // The census query (command 1146).
    clsRegistroVentanas::pRegistra(QStringLiteral("frmConsCenso"), [](const clsPeticionVentana&) -> QObject* {
        auto* v = new frmConsCenso;
        v->pCarga();
        return v;
    });
    // The ear-tag search across farms (command 1149).
    clsRegistroVentanas::pRegistra(QStringLiteral("frmConsCrotal"), [](const clsPeticionVentana&) -> QObject* {
        auto* v = new frmConsCrotal;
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
