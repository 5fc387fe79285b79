#include "herd/ui/VentanasConsultas.h"

#include "common/clsRegistroVentanas.h"
#include "herd/ui/frmConsCenso.h"

void pRegistraVentanasConsultas() {
    // The census query (command 1146).
    clsRegistroVentanas::pRegistra(QStringLiteral("frmConsCenso"), [](const clsPeticionVentana&) -> QObject* {
        auto* v = new frmConsCenso;
        v->pCarga();
        return v;
    });
}
