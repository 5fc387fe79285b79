#pragma once
// The notices a core routine gives back for its window to show once the routine (and its unit of
// work) has ended: each one the dialog the user is to see, in the order they arose. The window shows
// them with pMuestraAvisos (framework/ui/DialogosNucleo, or common/Mensajes for the list itself).

#include <QList>
#include <QString>
#include <memory>

#include "common/Mensajes.h"
#include "platform/ErroresBD.h"
#include "platform/SinCopia.h"

class clsAvisos {
public:
    // A notice with an Aceptar button: text, title, icon and the smaller text under it.
    void pAnade(const QString& texto, const QString& titulo, int icono, const QString& segundo = QString());
    // The plain message box with the program's title and the icon given (0: none).
    void pAnadeCaja(const QString& texto, int icono = Icono::Error);
    // A database error, told as pMensajeErrorBD tells it.
    void pAnadeErrorBD(const clsErrorBD& error);
    // Those of another routine, after these.
    void pAnade(const clsAvisos& otros) { m_avisos += otros.m_avisos; }
    bool fVacio() const { return m_avisos.isEmpty(); }
    const QList<clsDialogo>& fAvisos() const { return m_avisos; }
    // The kept notices, forgotten here.
    QList<clsDialogo> fSuelta();

private:
    friend class clsAvisosRetenidos;
    QList<clsDialogo> m_avisos;
};

// While it lives, the notices (one lone button) that the routines below show are held (as
// clsMensajesRetenidos holds them), in turn with those the routine adds through pAnade; when it
// ends they go, in the order they arose, after those already in the notices given. Nothing is
// shown; questions still go to the dialogs installed before.
class clsAvisosRetenidos : private IMensajes, private clsSinCopia {
public:
    explicit clsAvisosRetenidos(clsAvisos& avisos);
    ~clsAvisosRetenidos() override;

    // A notice of the routine itself with an Aceptar button, as clsAvisos::pAnade makes it.
    void pAnade(const QString& texto, const QString& titulo, int icono, const QString& segundo = QString());
    // Those a routine below gave back, in turn with the rest.
    void pAnade(const clsAvisos& otros);

private:
    int fMuestra(const clsDialogo& d) override;
    clsAvisos& m_avisos;
    IMensajes* m_anterior;
    bool m_soltando = false;
    std::unique_ptr<clsMensajesRetenidos> m_retenidos;  // installed over this one
};