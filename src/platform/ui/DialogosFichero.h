#pragma once
// The file dialogs of the program: Qt's own dialog, in the program's language, starting in the
// last folder used for that kind of file (kept in the user's settings under "Carpetas/<clase>").

#include <QString>

class QWidget;

// The folder a dialog for files of `clase` opens in: the last one used, or `porDefecto` (the
// user's documents folder when that is empty or missing).
QString fUltimaCarpeta(const QString& clase, const QString& porDefecto = QString());
void pRecuerdaCarpeta(const QString& clase, const QString& carpeta);

// Empty when the user cancels. `nombre` is the file name proposed when saving.
QString fPideFicheroAbrir(QWidget* padre, const QString& clase, const QString& titulo, const QString& filtro,
                          const QString& porDefecto = QString());
QString fPideFicheroGuardar(QWidget* padre, const QString& clase, const QString& titulo, const QString& nombre,
                            const QString& filtro, const QString& porDefecto = QString());
QString fPideCarpeta(QWidget* padre, const QString& clase, const QString& titulo,
                     const QString& porDefecto = QString());
