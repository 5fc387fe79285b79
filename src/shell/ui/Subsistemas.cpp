#include "shell/ui/Subsistemas.h"

#include "shell/clsRegistroVentanas.h"
#include "shell/ui/frmAcercaDe.h"
#include "masters/ui/VentanasMaestros.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"
#include "schema/ui/frmNuevasTablas.h"
#include "shell/Enganches.h"

void pRegistraVentanasShell() {
    clsRegistroVentanas::pRegistra(QStringLiteral("frmAcercaDe"), [](const clsPeticionVentana&) {
        return static_cast<QObject*>(new frmAcercaDe);
    });
}

// The database structure: the first start's installation and the upgrade at every start,
// with its progress window.
static void pRegistraEstructura() {
    gEnganches().fCreaInstalacion = [](const QString& carpetaDatos, const QString& /*explotacion*/) {
        frmNuevasTablas::pInstala();
        return fCreaInstalacion(carpetaDatos);
    };
    gEnganches().pActualizaEstructura = [] {
        frmNuevasTablas::pInstala();
        pActualizaEstructura();
    };
}

void pRegistraSubsistemas() {
    pRegistraVentanasShell();
    pRegistraEstructura();
    pRegistraVentanasMaestros();
}
