#include "shell/ui/RegistroAcceso.h"

#include <QApplication>
#include <QMainWindow>

#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "shell/CambioExplotacion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "shell/Login.h"
#include "shell/PermisosMenu.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "shell/ui/Aturno.h"
#include "shell/ui/DialogosAcceso.h"
#include "shell/ui/MPrincipal.h"
#include "shell/ui/PassUser.h"
#include "shell/ui/frmIniEmpre.h"

namespace {
MPrincipal* fPrincipal() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<MPrincipal*>(w)) return p;
    return nullptr;
}

// An access prompt of the core with what it gave back shown once it has ended.
std::function<bool()> fPromptConAvisos(bool (*prompt)(clsAvisos&)) {
    return [prompt] {
        clsAvisos avisos;
        const bool ok = prompt(avisos);
        pMuestraAvisos(avisos);
        return ok;
    };
}

// The working farm opened again as a change of farm opens it; why it did not, shown.
bool fReabreExplotacion() {
    const tConfiguracion cfg = gConfiguracion();
    clsAvisos avisos;
    const bool abierta = fCambiaExplotacion(fCarpetaDatos(), cfg.Explotacion, cfg, cfg.NombreExplotacion, avisos);
    pMuestraAvisos(avisos);
    return abierta;
}
}  // namespace

void pInstalaReaperturaExplotacion() { gEnganches().fReabreExplotacion = fReabreExplotacion; }

void pRegistraAccesoUsuarios() {
    pInstalaDialogosAcceso();
    clsEnganches& e = gEnganches();
    e.fPideClaveAcceso = fPromptConAvisos(fPideClaveAcceso);
    e.fPideClaveAccesoFija = fPromptConAvisos(fPideClaveAccesoFija);
    pInstalaReaperturaExplotacion();
    e.fLogin = [] {
        PassUser w(fPrincipal());
        return w.exec() == QDialog::Accepted;
    };
    e.fEligeEmpresaInicial = [](QString& camino, QString& explotacion, QString& usuario) {
        QString pas;
        frmIniEmpre::pPrepara(camino, explotacion, usuario, pas, fPrincipal());
    };
    pInstalaActualizaEstructura([](clsAvisos& avisos) {
        if (gEnganches().pActualizaEstructura) gEnganches().pActualizaEstructura(avisos);
    });
    // after a login or a farm switch the main window shows the farm in force
    pInstalaSesionCambiada([] {
        if (MPrincipal* p = fPrincipal()) p->pMuestraSesion();
    });
    e.pExplotacionGrabada = [] {
        if (MPrincipal* p = fPrincipal()) p->pPonTitulo();
    };
    clsRegistroVentanas::pRegistra(QStringLiteral("Aturno"), [](const clsPeticionVentana&) -> QObject* {
        auto* w = new Aturno;
        w->pCarga();
        return w;
    });
    pRegistraFichaUsuario();
}
