#include "framework/ui/DialogoModal.h"

#include <QDialog>

void pPreparaDialogo(QDialog& dialogo, const QString& nombre, const QString& titulo) {
    dialogo.setObjectName(nombre);
    dialogo.setWindowTitle(titulo);
    dialogo.setModal(true);
}
