#include "maintenance/EnganchesMantenimiento.h"

#include "common/Enganches.h"
#include "maintenance/Regenera.h"

void pInstalaEnganchesMantenimiento() {
    gEnganches().pRegeneraLibro = [](const std::function<void(int, int)>& progreso,
                                     QList<QPair<QString, QString>>& mensajes) {
        QList<clsMensajeRegenera> propios;
        const ResultadoRegenera r = ::pRegeneraLibro(progreso, propios);
        for (const clsMensajeRegenera& m : propios) mensajes.append({m.mensaje, m.texto});
        switch (r) {
        case ResultadoRegenera::Hecho: return 0;
        case ResultadoRegenera::SinCambios: return 1;
        case ResultadoRegenera::Fallo: break;
        }
        return 2;
    };
}
