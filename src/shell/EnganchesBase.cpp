#include "shell/EnganchesBase.h"

#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "schema/ActualizaEstructura.h"
#include "shell/CambioExplotacion.h"
#include "shell/Comandos.h"
#include "shell/Login.h"

void pInstalaEnganchesBase() {
    auto& e = gEnganches();
    e.pActualizaEstructura = ::pActualizaEstructura;
    e.pEjecutaOpcion = [](long comando) { ::pEjecutaOpcion(comando); };
    e.pSesionCambiada = [] { ::pAvisaSesionCambiada(); };
    e.fReabreExplotacion = [] {
        const tConfiguracion cfg = gConfiguracion();
        // the installation in force: no menu rights are loaded again, nothing is given back
        clsAvisos avisos;
        return fCambiaExplotacion(fCarpetaDatos(), cfg.Explotacion, cfg, cfg.NombreExplotacion, avisos);
    };
}
