#include "shell/EnganchesBase.h"

#include "common/Enganches.h"
#include "common/Globales.h"
#include "schema/ActualizaEstructura.h"
#include "shell/CambioExplotacion.h"
#include "shell/Comandos.h"
#include "shell/PermisosMenu.h"

void pInstalaEnganchesBase() {
    auto& e = gEnganches();
    e.pActualizaEstructura = ::pActualizaEstructura;
    e.fPideClaveAcceso = ::fPideClaveAcceso;
    e.fPideClaveAccesoFija = ::fPideClaveAccesoFija;
    e.pEjecutaOpcion = [](long comando) { ::pEjecutaOpcion(comando); };
    e.fReabreExplotacion = [] {
        const tConfiguracion cfg = gConfiguracion();
        return fCambiaExplotacion(fCarpetaDatos(), cfg.Explotacion, cfg, cfg.NombreExplotacion);
    };
}
