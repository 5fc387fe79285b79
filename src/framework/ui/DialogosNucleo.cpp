
#include "common/Avisos.h"
#include "common/Mensajes.h"
#include "common/Preguntas.h"
#include "common/Rutinas.h"
#include "framework/ui/DialogosNucleo.h"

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

void pMuestraAvisos(clsAvisos& avisos) { pMuestraAvisos(avisos.fSuelta()); }

int clsPreguntasTrasAvisos::fPregunta(const clsPregunta& p) {
    pMuestraAvisos(m_avisos);
    return fPreguntasDialogo().fPregunta(p);
}

void pMuestraErrores(const QStringList& errores, const QString& titulo) {
    for (const QString& e : errores) fMuestraMensaje(e, titulo, Icono::Error, QString(), QString(), Boton::Aceptar);
}
