#include "framework/ui/EnlacesPanel.h"

#include "framework/ui/IconosPrograma.h"
#include "platform/ui/clsTaskPanel.h"

void pPonEnlaces(clsTaskPanel* panel, int grupo, std::initializer_list<clsEnlacePanel> enlaces) {
    for (const clsEnlacePanel& e : enlaces)
        panel->fAnadeEnlace(grupo, QString::fromUtf8(e.texto), fIconoRecurso(QString::fromUtf8(e.icono)));
}

int fPonGrupoEnlaces(clsTaskPanel* panel, const char* clave, const char* caption,
                     std::initializer_list<clsEnlacePanel> enlaces) {
    const int grupo = panel->fAnadeGrupo(QString::fromUtf8(clave), QString::fromUtf8(caption));
    pPonEnlaces(panel, grupo, enlaces);
    return grupo;
}
