// The program's entry: Main prepares the files and objects every window needs, loads the main
// window, runs the login, shows the background window and leaves the program to the event loop.

#include <QApplication>
#include <QPrinterInfo>
#include <QScreen>
#include <QStyleFactory>

#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Idioma.h"
#include "shell/Inicio.h"
#include "common/Mensajes.h"
#include "shell/ui/MPrincipal.h"
#include "shell/ui/Splash.h"
#include "shell/ui/Subsistemas.h"
#include "shell/ui/clsMensajesQt.h"

namespace {

void Main() {
    // 1. Splash.
    Splash splash;
    splash.Display();

    // 2. Focus moves (Tab, Shift+Tab) are sent by the windows themselves; no shell object.

    // 3, 4. The command-bar layout file.
    fPreparaFicheroMenu(fCarpetaPrograma());

    // 5. Screen size.
    if (QScreen* s = QGuiApplication::primaryScreen())
        fAvisaPantalla(s->size().width(), s->size().height());

    // 6. The main window; it lives until the end of the program.
    auto* principal = new MPrincipal;
    principal->setAttribute(Qt::WA_DeleteOnClose);
    principal->pCarga();

    // 7.
    if (!principal->BootOK) {
        principal->pDescargaSinPreguntar();
        splash.close();
        return;
    }

    // 8. Show the main window, then the login.
    principal->Display();
    if (gEnganches().fLogin && !gEnganches().fLogin()) principal->BootOK = false;

    // 9.
    if (!principal->BootOK) {
        principal->pDescargaSinPreguntar();
        splash.close();
        return;
    }

    // 10. Background window, printers.
    principal->pMuestraFondo();
    splash.finish(principal);
    fAvisaSinImpresora(!QPrinterInfo::availablePrinterNames().isEmpty());
    principal->Display();

    // 11.
    splash.close();
    QApplication::restoreOverrideCursor();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Pradomar"));
    QApplication::setApplicationName(QStringLiteral("Pradomar"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    pIdiomaEspanol();
    clsMensajesQt mensajes;
    pInstalaMensajes(&mensajes);
    pRegistraSubsistemas();
    Main();
    const bool hayVentanas = !QApplication::topLevelWidgets().isEmpty() &&
                             std::any_of(QApplication::topLevelWidgets().cbegin(),
                                         QApplication::topLevelWidgets().cend(),
                                         [](QWidget* w) { return w->isVisible(); });
    const int r = hayVentanas ? app.exec() : 0;
    pInstalaMensajes(nullptr);
    return r;
}
