#pragma once
// The notices a core routine gives back for its window to show once the routine (and its unit of
// work) has ended: each one as the user is to see it, in the order they arose. The window shows
// them with pMuestraAvisos (framework/ui/DialogosNucleo).

#include <QString>
#include <QVector>

#include "platform/ErroresBD.h"

struct tAviso {
    QString texto;
    QString titulo;
    int icono = 0;
    QString segundo;      // smaller text under it
    bool caja = false;    // the plain message box (the program's title)
    bool deBD = false;    // a database error, told as pMensajeErrorBD tells it (texto unused)
    clsErrorBD errorBD;
};

class clsAvisos {
public:
    void pAnade(const QString& texto, const QString& titulo, int icono, const QString& segundo = QString());
    void pAnadeCaja(const QString& texto);
    // The same with the icon given (0: none).
    void pAnadeCaja(const QString& texto, int icono);
    void pAnadeErrorBD(const clsErrorBD& error);
    // Those of another routine, after these.
    void pAnade(const clsAvisos& otros) { m_avisos += otros.m_avisos; }
    bool fVacio() const { return m_avisos.isEmpty(); }
    const QVector<tAviso>& fAvisos() const { return m_avisos; }
    // The kept notices, forgotten here.
    QVector<tAviso> fSuelta();

private:
    QVector<tAviso> m_avisos;
};
