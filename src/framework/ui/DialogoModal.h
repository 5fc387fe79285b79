#pragma once
// The set-up a modal dialog of the program begins with: its object name, its title, and modal.

#include <QString>

class QDialog;

void pPreparaDialogo(QDialog& dialogo, const QString& nombre, const QString& titulo);
