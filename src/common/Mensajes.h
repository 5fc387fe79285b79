#pragma once
// Every message, warning, error and question of the program goes through one interface.
// The program installs a dialog implementation (shell/ui/clsMensajesQt); tests install a
// scripted one that records each dialog and answers from a queue.

#include <QList>
#include <QPair>
#include <QString>

#include "platform/SinCopia.h"

struct clsErrorBD;

// Icon codes.
namespace Icono {
constexpr int Aviso = 1;
constexpr int Error = 2;
constexpr int Informacion = 3;
constexpr int Propio = 5;
}  // namespace Icono

// Button codes, added together.
namespace Boton {
constexpr int Aceptar = 1;
constexpr int Si = 2;
constexpr int No = 4;
constexpr int Cancelar = 8;
constexpr int Reintentar = 16;
constexpr int Cerrar = 32;
constexpr int SiNo = Si | No;
}  // namespace Boton

struct clsDialogo {
    QString mensaje;
    QString titulo;
    QString texto;                      // smaller content text under the message
    QString pie = QStringLiteral("Estelar Klimo, S.L.");
    int icono = 0;
    int botones = Boton::Aceptar;
    int botonDefecto = 0;
    QList<QPair<int, QString>> botonesPropios;  // custom buttons (id, caption)
    bool cajaSimple = false;            // a plain message box rather than the task dialog
};

class IMensajes {
public:
    virtual ~IMensajes() = default;
    // Shows the dialog modally and returns the code of the button pressed, 0 when it could not be shown.
    virtual int fMuestra(const clsDialogo& d) = 0;
};

// Installs the implementation (not owned). Without one, every dialog answers 0.
void pInstalaMensajes(IMensajes* impl);
IMensajes* fMensajesInstalados();

// Value of the last button pressed.
extern int gBotonDialogo;

int fMuestraMensaje(const QString& mensaje, const QString& titulo, int icono, const QString& texto,
                    const QString& textoExtra, int botones, int botonDefecto = 0);
// The dialogs fMuestraMensaje and fCajaMensaje show, for a routine that hands them back instead.
clsDialogo fDialogoMensaje(const QString& mensaje, const QString& titulo, int icono, const QString& texto,
                           int botones, int botonDefecto = 0);
clsDialogo fDialogoCaja(const QString& mensaje, int icono = 0, int botones = Boton::Aceptar,
                        const QString& titulo = QString());
// 100 "Listado Original", 101 "Listado Informativo", or a common button.
int fEligeTipoListado(const QString& mensaje, const QString& titulo, int icono, const QString& texto,
                      int botones = 0);
// Shows, in order, the messages a core routine handed back for the window to show.
void pMuestraAvisos(const QList<clsDialogo>& avisos);
// A plain message box with the program's title (MsgBox).
int fCajaMensaje(const QString& mensaje, int icono = 0, int botones = Boton::Aceptar,
                 const QString& titulo = QString());

// While it lives, the notices (one lone button: OK, or an error's) are held back (answered so) and shown
// when it is released (pSuelta, or its end): no dialog waits for the user while a unit of work
// holds the files. Questions pass straight through.
class clsMensajesRetenidos : public IMensajes, private clsSinCopia {
public:
    clsMensajesRetenidos();
    ~clsMensajesRetenidos() override;

    int fMuestra(const clsDialogo& d) override;
    // Shows what was held, in order, through the dialogs installed before.
    void pSuelta();

private:
    IMensajes* m_anterior;
    QList<clsDialogo> m_retenidos;
    bool m_instalado = true;
};

// Spanish sentence for a database error number.
QString fTextoErrorBD(long numero, const QString& descripcion = QString());
// Shows the error in the message dialog, title "ERROR". The context is accepted and not shown.
void pMensajeErrorBD(long numero, const QString& contexto = QString(),
                     const QString& descripcion = QString());
// The same for the error a core routine gave back.
void pMensajeErrorBD(const clsErrorBD& error, const QString& contexto = QString());
// The dialog pMensajeErrorBD shows.
clsDialogo fDialogoErrorBD(const clsErrorBD& error);
