#include "framework/ui/DialogosNucleo.h"

#include "common/Avisos.h"
#include "common/Mensajes.h"
#include "common/Preguntas.h"
#include "common/Rutinas.h"

namespace {

class clsPreguntasDialogo : public IPreguntas {
public:
    int fPregunta(const clsPregunta& p) override {
        return fMuestraMensaje(p.mensaje, p.titulo, p.icono, p.texto, QString(), Boton::SiNo, p.botonDefecto);
    }
};

}  // namespace

IPreguntas& fPreguntasDialogo() {
    static clsPreguntasDialogo preguntas;
    return preguntas;
}

void pMuestraAvisos(clsAvisos& avisos) {
    for (const tAviso& a : avisos.fSuelta()) {
        if (a.deBD) pMensajeErrorBD(a.errorBD);
        else if (a.caja) fCajaMensaje(a.texto, a.icono);
        else fMuestraMensaje(a.texto, a.titulo, a.icono, a.segundo, QString(), Boton::Aceptar);
    }
}

void pMuestraErrores(const QStringList& errores, const QString& titulo) {
    for (const QString& e : errores) fMuestraMensaje(e, titulo, Icono::Error, QString(), QString(), Boton::Aceptar);
}
