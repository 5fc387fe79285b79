#include "herd/ui/VentanasRebano.h"

#include "common/clsRegistroVentanas.h"
#include "framework/ui/Formularios.h"
#include "herd/ui/FLotes.h"
#include "herd/ui/fGanado.h"
#include "herd/ui/frmFechas.h"
#include "herd/ui/frmHistor.h"

void pRegistraVentanasRebano() {
    // The pens: the generic window of the table Lotes (command 1057) and its lookups open it.
    pRegistraVentana(QStringLiteral("FLotes"), [] { return static_cast<clsVentanaDatos*>(new FLotes); });
    // The census animal card (command 1075 opens it on no animal).
    clsRegistroVentanas::pRegistra(QStringLiteral("fGanado"), [](const clsPeticionVentana& p) -> QObject* {
        auto* v = new fGanado;
        v->ElCodigo = p.ElCodigo.isEmpty() ? QStringLiteral(" WHERE CODIGO IS NULL") : p.ElCodigo;
        v->pCarga();
        return v;
    });
    pRegistraVentana(QStringLiteral("fGanado"), [] { return static_cast<clsVentanaDatos*>(new fGanado); });
    // The history card: from the menu (command 1076, empty: a new line) and, on a line, from the
    // windows that name an animal (F5/F6 of HistGana).
    pRegistraVentana(QStringLiteral("frmHistor"), [] { return static_cast<clsVentanaDatos*>(new frmHistor); });
    clsRegistroVentanas::pRegistra(QStringLiteral("frmHistor"), [](const clsPeticionVentana& p) -> QObject* {
        auto* w = new frmHistor;
        w->ElCodigo = p.ElCodigo;
        w->pCarga();
        return w;
    });
    // The cross-check of the reader's entry files (command 1221).
    clsRegistroVentanas::pRegistra(QStringLiteral("frmFechas"), [](const clsPeticionVentana&) -> QObject* {
        auto* w = new frmFechas;
        w->pCarga();
        return w;
    });
}
