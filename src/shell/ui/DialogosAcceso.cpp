#include "shell/ui/DialogosAcceso.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

#include "shell/PermisosMenu.h"

void pInstalaDialogosAcceso() {
    pInstalaPideClave([](const QString& mensaje, const QString& titulo, const QString& inicial, QString& texto) {
        bool ok = false;
        texto = QInputDialog::getText(QApplication::activeWindow(), titulo, mensaje, QLineEdit::Password, inicial, &ok);
        if (!ok) texto.clear();
        return ok;
    });
}
