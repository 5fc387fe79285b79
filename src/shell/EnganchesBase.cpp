#include "shell/EnganchesBase.h"

#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "platform/clsExcell.h"
#include "schema/ActualizaEstructura.h"
#include "shell/CambioExplotacion.h"
#include "shell/Comandos.h"
#include "shell/Login.h"
#include "shell/PermisosMenu.h"

void pInstalaEnganchesBase() {
    auto& e = gEnganches();
    e.pActualizaEstructura = ::pActualizaEstructura;
    e.fPideClaveAcceso = ::fPideClaveAcceso;
    e.fPideClaveAccesoFija = ::fPideClaveAccesoFija;
    e.pEjecutaOpcion = [](long comando) { ::pEjecutaOpcion(comando); };
    e.pSesionCambiada = [] { ::pAvisaSesionCambiada(); };
    clsExcell::pInstalaAviso([](const QString& texto) {
        fMuestraMensaje(texto, QStringLiteral("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    });
    e.fReabreExplotacion = [] {
        const tConfiguracion cfg = gConfiguracion();
        return fCambiaExplotacion(fCarpetaDatos(), cfg.Explotacion, cfg, cfg.NombreExplotacion);
    };
}
