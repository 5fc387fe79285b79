#include "maintenance/EnganchesMantenimiento.h"

#include "common/Enganches.h"
#include "maintenance/Regenera.h"
#include "maintenance/copias/CopiaSeguridad.h"
#include "maintenance/copias/RestauraCopia.h"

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
    // A restore of every farm that a crash cut short, undone at the next start, and the folders
    // of the backups a crash left unfinished removed.
    gEnganches().pRecuperaRestauracion = [](const QString& carpetaDatos, clsAvisos& avisos) {
        ::pRecuperaRestauracion(carpetaDatos, avisos);
        fQuitaCopiasSinTerminar();
    };
}
