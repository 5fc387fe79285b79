#include "herd/ui/VentanasRebano.h"

#include "common/clsRegistroVentanas.h"
#include "framework/ui/Formularios.h"
#include "herd/ui/FLotes.h"
#include "herd/ui/fGanado.h"
#include "herd/ui/frmFechas.h"
#include "herd/ui/frmHistor.h"
#include "herd/ui/AConLiCe.h"
#include "herd/ui/ActCenso.h"
#include "herd/ui/frmConsCensoRetro.h"
#include "herd/ui/frmLibroCyL.h"
#include "book/ServiciosLibro.h"
#include "herd/LotesPDA.h"

#include <functional>

void pRegistraVentanasRebano() {
    // The pen changes of the hand-helds, posted for the data exchange's receive window.
    pInstalaEnganchesLotesPDA();
    // The pens: the generic window of the table Lotes (command 1057) and its lookups open it.
    pRegistraVentana(QStringLiteral("FLotes"), [] { return static_cast<clsVentanaDatos*>(new FLotes); });
    // The census animal card (command 1075 opens it on no animal).
    clsRegistroVentanas::pRegistra(QStringLiteral("fGanado"), [](const clsPeticionVentana& p) -> QObject* {
        auto* v = new fGanado;
        v->ElCodigo = p.ElCodigo.isEmpty() ? fSeleccionGanadoNuevo() : p.ElCodigo;
        // the opener that waits for the card, set before the card loads
        v->fForm = qobject_cast<QWidget*>(p.fForm.data());
        v->leLlaman = p.leLlaman;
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
        w->GuiaAltaCons = p.GuiaAltaCons;
        // the opener that waits for the card, set before the card loads
        w->fForm = qobject_cast<QWidget*>(p.fForm.data());
        w->leLlaman = p.leLlaman;
        w->pCarga();
        return w;
    });
    // The cross-check of the reader's entry files (command 1221).
    clsRegistroVentanas::pRegistra(QStringLiteral("frmFechas"), [](const clsPeticionVentana&) -> QObject* {
        auto* w = new frmFechas;
        w->pCarga();
        return w;
    });
    // The farm register book: its generation (command 1138, regions "0" and "1").
    clsRegistroVentanas::pRegistra(QStringLiteral("ActCenso"), [](const clsPeticionVentana&) {
        return static_cast<QObject*>(new ActCenso);
    });
    // Region "2": the regional book (command 1138).
    clsRegistroVentanas::pRegistra(QStringLiteral("frmLibroCyL"), [](const clsPeticionVentana&) {
        return static_cast<QObject*>(new frmLibroCyL);
    });
    // Reprint of sheets (command 1154) and the census at a past date (command 1147).
    auto registra = [](const char* nombre, std::function<clsVentanaDatos*()> crea) {
        clsRegistroVentanas::pRegistra(QString::fromLatin1(nombre), [crea](const clsPeticionVentana&) -> QObject* {
            clsVentanaDatos* v = crea();
            v->pCarga();
            return v;
        });
    };
    registra("AConLiCe", [] { return new AConLiCe; });
    registra("frmConLibCyL", [] { return new frmConLibCyL; });
    registra("frmConsCensoRetro", [] { return new frmConsCensoRetro; });
}
