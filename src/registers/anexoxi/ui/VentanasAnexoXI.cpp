#include "registers/anexoxi/ui/VentanasAnexoXI.h"

#include "common/clsRegistroVentanas.h"
#include "registers/anexoxi/ui/CHistAnexoXI.h"

void pRegistraVentanasAnexoXI() {
    clsRegistroVentanas::pRegistra(QStringLiteral("CHistAnexoXI"), [](const clsPeticionVentana&) -> QObject* {
        auto* v = new CHistAnexoXI;
        v->pCarga();
        return v;
    });
}
