#include "movements/entradas/ui/VentanasEntradas.h"

#include "common/clsRegistroVentanas.h"
#include "movements/entradas/ui/frmAltaGranja.h"

void pRegistraVentanasEntradas() {
    // The entry by purchase (command 1250): a new window each time.
    clsRegistroVentanas::pRegistra(QStringLiteral("frmAltaGranja"), [](const clsPeticionVentana&) -> QObject* {
        auto* v = new frmAltaGranja;
        v->pCarga();
        return v;
    });
}
