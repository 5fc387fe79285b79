#include "movements/traslados/ui/VentanasGuias.h"

#include "common/clsRegistroVentanas.h"
#include "movements/traslados/ui/ATrasLot.h"
#include "movements/traslados/ui/frmConsGuias.h"

void pRegistraVentanasGuias() {
    // The guide query (command 1148) and the transfer between pens (command 1136).
    clsRegistroVentanas::pRegistra(QStringLiteral("frmConsGuias"), [](const clsPeticionVentana&) -> QObject* {
        auto* v = new frmConsGuias;
        v->pCarga();
        return v;
    });
    clsRegistroVentanas::pRegistra(QStringLiteral("ATrasLot"), [](const clsPeticionVentana&) -> QObject* {
        auto* v = new ATrasLot;
        v->pCarga();
        return v;
    });
}
