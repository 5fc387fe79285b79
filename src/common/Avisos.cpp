#include "common/Avisos.h"

#include <utility>

#include "common/Rutinas.h"

void clsAvisos::pAnade(const QString& texto, const QString& titulo, int icono, const QString& segundo) {
    m_avisos.append(fDialogoMensaje(texto, titulo, icono, segundo, Boton::Aceptar));
}

void clsAvisos::pAnadeCaja(const QString& texto, int icono) { m_avisos.append(fDialogoCaja(texto, icono)); }

void clsAvisos::pAnadeErrorBD(const clsErrorBD& error) { m_avisos.append(fDialogoErrorBD(error)); }

QList<clsDialogo> clsAvisos::fSuelta() { return std::exchange(m_avisos, {}); }
