#include "movements/traslados/ui/VentanasTraslados.h"

#include "common/clsRegistroVentanas.h"
#include "movements/traslados/ui/ATrasExp.h"
#include "movements/traslados/ui/frmBorGuia.h"

void pRegistraVentanasTraslados() {
    // The transfer between farms (command 1137).
    clsRegistroVentanas::pRegistra(QStringLiteral("ATrasExp"), [](const clsPeticionVentana&) -> QObject* {
        auto* v = new ATrasExp;
        v->pCarga();
        return v;
    });
    // Undoing an entry or exit guide (command 1200).
    clsRegistroVentanas::pRegistra(QStringLiteral("frmBorGuia"), [](const clsPeticionVentana&) -> QObject* {
        auto* v = new frmBorGuia;
        v->pCarga();
        return v;
    });
}
