#include "shell/ui/DialogosAcceso.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

#include "platform/ClaveServidor.h"
#include "platform/modConexionFTP.h"
#include "shell/PermisosMenu.h"

void pInstalaDialogosAcceso() {
    pInstalaPideClave([](const QString& mensaje, const QString& titulo, const QString& inicial, QString& texto) {
        bool ok = false;
        texto = QInputDialog::getText(QApplication::activeWindow(), titulo, mensaje, QLineEdit::Password, inicial, &ok);
        if (!ok) texto.clear();
        return ok;
    });
    // The server's password, when none of the server library's own sources gives one: asked
    // in a password field and kept in memory only.
    pInstalaPideClaveServidor([](const QString& servidor, QString& clave) {
        bool ok = false;
        clave = QInputDialog::getText(QApplication::activeWindow(), QStringLiteral("Servidor de datos"),
                                      QStringLiteral("Contraseña del servidor ") + servidor + QLatin1Char(':'),
                                      QLineEdit::Password, QString(), &ok);
        if (!ok) clave.clear();
        return ok;
    });
    // The FTP account's password, when ~/.netrc does not give it: asked in a password field
    // once a session and kept in memory only.
    pInstalaPideClaveFTP([](const QString& cuenta, QString& clave) {
        QInputDialog d(QApplication::activeWindow());
        d.setObjectName(QStringLiteral("dlgClaveFtp"));
        d.setWindowTitle(QStringLiteral("Servidor FTP"));
        d.setLabelText(QStringLiteral("Contraseña de ") + cuenta + QLatin1Char(':'));
        d.setTextEchoMode(QLineEdit::Password);
        if (d.exec() != QDialog::Accepted) return false;
        clave = d.textValue();
        return true;
    });
}
