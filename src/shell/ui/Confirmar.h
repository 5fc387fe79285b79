#pragma once
// The program's own message box (frmConfirm): a question with up to four buttons, or a text
// asked with a prefilled input box.

#include <QString>

// The button pressed: 1 Aceptar, 6 Sí, 7 No, 2 Cancelar or the window closed, 8 the second button.
int fConfirma(const QString& mensaje, int botones = 1, const QString& titulo = QString(),
              const QString& ficheroIcono = QString(), int numeroIcono = 0);
// The text typed (also left in `texto`); the prefilled text when the user accepts it as it is.
QString fPideTexto(const QString& mensaje, QString& texto, int botones = 1, const QString& titulo = QString(),
                   const QString& ficheroIcono = QString(), int numeroIcono = 0);
