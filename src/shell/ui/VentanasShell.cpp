#include "shell/ui/VentanasShell.h"

#include "shell/clsRegistroVentanas.h"
#include "shell/ui/frmAcercaDe.h"

void pRegistraVentanasShell() {
    clsRegistroVentanas::pRegistra(QStringLiteral("frmAcercaDe"), [](const clsPeticionVentana&) {
        return static_cast<QObject*>(new frmAcercaDe);
    });
}
