#include "shell/ui/Subsistemas.h"

#include "shell/clsRegistroVentanas.h"
#include "shell/ui/RegistroAcceso.h"
#include "shell/ui/frmAcercaDe.h"
#include "masters/ui/VentanasMaestros.h"

void pRegistraVentanasShell() {
    clsRegistroVentanas::pRegistra(QStringLiteral("frmAcercaDe"), [](const clsPeticionVentana&) {
        return static_cast<QObject*>(new frmAcercaDe);
    });
}

void pRegistraSubsistemas() {
    pRegistraVentanasShell();
    pRegistraAccesoUsuarios();
    pRegistraVentanasMaestros();
}
