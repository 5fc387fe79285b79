#include "common/Avisos.h"

#include <utility>

#include "common/Rutinas.h"

void clsAvisos::pAnade(const QString& texto, const QString& titulo, int icono, const QString& segundo) {
    m_avisos.append(fDialogoMensaje(texto, titulo, icono, segundo, Boton::Aceptar));
}

void clsAvisos::pAnadeCaja(const QString& texto, int icono) { m_avisos.append(fDialogoCaja(texto, icono)); }

void clsAvisos::pAnadeErrorBD(const clsErrorBD& error) { m_avisos.append(fDialogoErrorBD(error)); }

QList<clsDialogo> clsAvisos::fSuelta() { return std::exchange(m_avisos, {}); }

clsAvisosRetenidos::clsAvisosRetenidos(clsAvisos& avisos) : m_avisos(avisos), m_anterior(fMensajesInstalados()) {
    pInstalaMensajes(this);
    m_retenidos = std::make_unique<clsMensajesRetenidos>();
}

clsAvisosRetenidos::~clsAvisosRetenidos() {
    m_soltando = true;
    m_retenidos.reset();  // what it held comes here, in order
    pInstalaMensajes(m_anterior);
}

void clsAvisosRetenidos::pAnade(const QString& texto, const QString& titulo, int icono, const QString& segundo) {
    m_retenidos->fMuestra(fDialogoMensaje(texto, titulo, icono, segundo, Boton::Aceptar));
}

void clsAvisosRetenidos::pAnade(const clsAvisos& otros) {
    for (const clsDialogo& d : otros.fAvisos()) m_retenidos->fMuestra(d);
}

int clsAvisosRetenidos::fMuestra(const clsDialogo& d) {
    if (!m_soltando) return m_anterior ? m_anterior->fMuestra(d) : 0;  // a question passing through
    m_avisos.m_avisos.append(d);
    return d.botones;
}
