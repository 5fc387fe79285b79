#include "herd/ui/VentanasRebano.h"

#include "framework/ui/Formularios.h"
#include "herd/ui/FLotes.h"
#include "herd/ui/AConLiCe.h"
#include "herd/ui/ActCenso.h"
#include "herd/ui/frmConsCensoRetro.h"
#include "herd/ui/frmLibroCyL.h"
#include "common/clsRegistroVentanas.h"

void pRegistraVentanasRebano() {
    // The pens: the generic window of the table Lotes (command 1057) and its lookups open it.
    pRegistraVentana(QStringLiteral("FLotes"), [] { return static_cast<clsVentanaDatos*>(new FLotes); });
    // The farm register book: its generation (command 1138, regions "0" and "1").
    clsRegistroVentanas::pRegistra(QStringLiteral("ActCenso"), [](const clsPeticionVentana&) {
        return static_cast<QObject*>(new ActCenso);
    });
    // Region "2": the regional book (command 1138).
    clsRegistroVentanas::pRegistra(QStringLiteral("frmLibroCyL"), [](const clsPeticionVentana&) {
        return static_cast<QObject*>(new frmLibroCyL);
    });
    // Reprint of sheets (command 1154) and the census at a past date (command 1147).
    pRegistraVentana(QStringLiteral("AConLiCe"), [] { return static_cast<clsVentanaDatos*>(new AConLiCe); });
    pRegistraVentana(QStringLiteral("frmConLibCyL"), [] { return static_cast<clsVentanaDatos*>(new frmConLibCyL); });
    pRegistraVentana(QStringLiteral("frmConsCensoRetro"),
                     [] { return static_cast<clsVentanaDatos*>(new frmConsCensoRetro); });
}
