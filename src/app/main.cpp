// The program's entry: Main prepares the files and objects every window needs, loads the main
// window, runs the login, shows the background window and leaves the program to the event loop.

#include <QApplication>
#include <QPointer>
#include <QPrinterInfo>
#include <QScreen>
#include <QStyleFactory>

#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Idioma.h"
#include "shell/Inicio.h"
#include "common/Avisos.h"
#include "common/Mensajes.h"
#include "framework/ui/DialogosNucleo.h"
#include "common/ModosPrivados.h"
#include "platform/ValoresBD.h"
#include "framework/ui/TeclasAcceso.h"
#include "shell/ui/MPrincipal.h"
#include "shell/ui/Splash.h"
#include "shell/ui/Subsistemas.h"
#include "shell/ui/clsMensajesQt.h"

namespace {

// Returns the main window when the start ended with it on screen and the user logged in;
// nullptr when the program ends here (no farm opened, login cancelled).
MPrincipal* Main() {
    // 1. Splash.
    Splash splash;
    splash.Display();

    // 2. Focus moves (Tab, Shift+Tab) are sent by the windows themselves; no shell object.

    // 3, 4. The command-bar layout file.
    fPreparaFicheroMenu(fCarpetaPrograma());

    // 5. Screen size.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        clsAvisos avisos;
        fAvisaPantalla(s->size().width(), s->size().height(), avisos);
        pMuestraAvisos(avisos);
    }

    // 6. The main window; it lives until the end of the program.
    auto* principal = new MPrincipal;
    principal->setAttribute(Qt::WA_DeleteOnClose);
    principal->pCarga();

    // 7, 9. A start that failed unloads the main window and ends the program here.
    const auto fAbandona = [&] {
        principal->pDescargaSinPreguntar();
        delete principal;
        splash.close();
        return nullptr;
    };
    if (!principal->BootOK) return fAbandona();

    // 8. Show the main window, then the login.
    principal->Display();
    if (gEnganches().fLogin && !gEnganches().fLogin()) principal->BootOK = false;
    if (!principal->BootOK) return fAbandona();

    // 10. Background window, printers.
    principal->pMuestraFondo();
    splash.finish(principal);
    {
        clsAvisos avisos;
        fAvisaSinImpresora(!QPrinterInfo::availablePrinterNames().isEmpty(), avisos);
        pMuestraAvisos(avisos);
    }
    principal->Display();

    // 11.
    splash.close();
    QApplication::restoreOverrideCursor();
    return principal;
}

}  // namespace

int main(int argc, char** argv) {
    int r = 0;
    // every file and folder the program makes is its user's alone
    pModosPrivados();
    pZonaLocalUnaVez();
    {
        QApplication app(argc, argv);
        // The program ends with the main window's unload, never because the last visible window
        // closed: during the start the splash, the login and the notices close while the main
        // window may not be on screen yet.
        QApplication::setQuitOnLastWindowClosed(false);
        QApplication::setOrganizationName(QStringLiteral("Pradomar"));
        QApplication::setApplicationName(QStringLiteral("Pradomar"));
        QApplication::setWindowIcon(fIconoAplicacion());
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        pIdiomaEspanol();
        clsMensajesQt mensajes;
        pInstalaMensajes(&mensajes);
        // every window's buttons reached with Alt and their underlined letter
        pInstalaTeclasAcceso();
        pRegistraSubsistemas();
        QPointer<MPrincipal> principal = Main();
        if (principal) {
            QObject::connect(principal, &MPrincipal::descargada, &app, &QCoreApplication::quit,
                             Qt::QueuedConnection);
            r = app.exec();
        }
        // Every window goes before the session and its connections, and those before the
        // application object: nothing reaches the database drivers after QApplication is gone.
        delete principal.data();
        QList<QPointer<QWidget>> restantes;
        for (QWidget* w : QApplication::topLevelWidgets()) restantes << w;
        for (const QPointer<QWidget>& w : restantes) delete w.data();
        pLiberaSesion();
        pInstalaMensajes(nullptr);
    }
    return r;
}
