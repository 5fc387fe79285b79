#include "herd/ui/VentanasRebano.h"

#include "common/clsRegistroVentanas.h"
#include "framework/ui/Formularios.h"
#include "herd/ui/FLotes.h"
#include "herd/ui/fGanado.h"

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
}
