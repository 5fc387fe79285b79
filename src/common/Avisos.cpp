#include "common/Avisos.h"

#include <utility>

#include "common/Mensajes.h"

void clsAvisos::pAnade(const QString& texto, const QString& titulo, int icono, const QString& segundo) {
    m_avisos.append({texto, titulo, icono, segundo, false, false, {}});
}

void clsAvisos::pAnadeCaja(const QString& texto) { pAnadeCaja(texto, Icono::Error); }

void clsAvisos::pAnadeCaja(const QString& texto, int icono) {
    m_avisos.append({texto, QString(), icono, QString(), true, false, {}});
}

void clsAvisos::pAnadeErrorBD(const clsErrorBD& error) {
    tAviso a;
    a.deBD = true;
    a.errorBD = error;
    m_avisos.append(a);
}

QVector<tAviso> clsAvisos::fSuelta() { return std::exchange(m_avisos, {}); }
