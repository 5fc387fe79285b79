#include "herd/ui/VentanasConsultas.h"

#include "common/clsRegistroVentanas.h"
#include "herd/ui/AListGan.h"
#include "herd/ui/ListadosControl.h"
#include "herd/ui/frmConsCenso.h"

void pRegistraVentanasConsultas() {
    // The census query (command 1146).
    clsRegistroVentanas::pRegistra(QStringLiteral("frmConsCenso"), [](const clsPeticionVentana&) -> QObject* {
        auto* v = new frmConsCenso;
        v->pCarga();
        return v;
    });
    // The census listing (command 1150).
    clsRegistroVentanas::pRegistra(QStringLiteral("AListGan"), [](const clsPeticionVentana&) -> QObject* {
        auto* v = new AListGan;
        v->pCarga();
        return v;
    });
    // The entry/exit and pen control listings (commands 1139 and 1140).
    pRegistraVentanasControl();
}
