#pragma once
// The reader terminal's folders and files. Each farm has its reader folder under the folder
// Lector (one subfolder per farm, named by its two-character code), holding the subfolders
// FicBajas, FicAltas, FicTratam and FicLotes. A reader file (*.m90) is a run of fixed 18-byte
// records in Windows-1252, the first 16 characters of each being the code read.

#include <QDate>
#include <QPair>
#include <QVector>
#include <QString>
#include <QStringList>

// Makes sure the reader folders of the farm exist under `carpetaBase` (the program folder when
// empty, and then set to it) and returns the farm's reader folder; empty, with nothing made,
// when the farm code is not a farm's.
QString fCreaCarpetasLector(const QString& explotacion, QString& carpetaBase);
// The names of the files of a folder whose names match the pattern ("*.m90"), matched without
// regard to case, in the order the file system gives them.
QStringList fFicherosLector(const QString& carpeta, const QString& patron = QStringLiteral("*.m90"));
// The codes of a reader file, record after record: the first 16 characters of each 18-byte
// record without surrounding blanks. A short last record is read as far as it goes; an empty
// file gives none. False when the file cannot be read.
bool fCodigosLector(const QString& ruta, QStringList& codigos);
// The pending reader files of a farm's reader folder ("*.m90", in the order the file system
// gives them) of one kind: with `tratamientos` the treatment files (names beginning "M" or
// "G"), else every other file. `hayFicheros` tells whether the folder holds any reader file
// at all, of whatever kind.
QStringList fFicherosPendientes(const QString& carpeta, bool tratamientos, bool* hayFicheros = nullptr);
// Appends a code to a reader file as record count + 1 (the file is made when missing); a
// longer code is cut to 16 characters. False when the file cannot be written.
bool fAnadeCodigoLector(const QString& ruta, const QString& codigo);
// Appends codes to a reader file from record count + 1 on, the whole file written anew in one
// piece (the file is made, empty when no code is given, when missing): either every code is
// there afterwards or the file is as it was. False, with the reason, when it cannot be written.
bool fAnadeCodigosLector(const QString& ruta, const QStringList& codigos, QString* error = nullptr);
// The same for several reader files at once (path and codes each): every file's new contents are
// written beside it first, put on the disk together, and only then put in place, so a file that
// cannot be read or written leaves every file as it was. False, with the path of the file that
// failed and the reason.
bool fAnadeCodigosLectores(const QVector<QPair<QString, QStringList>>& ficheros, QString* fallido = nullptr,
                           QString* error = nullptr);
// The same with each file's new records already made (pAnadeRegistroLector), in the order given.
bool fAnadeRegistrosLectores(const QVector<QPair<QString, QByteArray>>& ficheros, QString* fallido = nullptr,
                             QString* error = nullptr);
// Appends to `registros` the reader record of a code given in the code page's bytes: trimmed of
// blanks as its text would be, cut or padded to 16 characters, then CR LF.
void pAnadeRegistroLector(QByteArray& registros, const char* codigo, qsizetype bytes);
// Copies a reader file over `destino` by way of a temporary file beside it, renamed into its
// place in one step: afterwards `destino` is either the whole copy or as it was. False, with
// the reason, when the copy fails.
bool fCopiaFicheroLector(const QString& origen, const QString& destino, QString* error = nullptr);
// Files a pending reader file away: a good copy in the folder of its kind `subcarpeta`
// (FicBajas, FicAltas, ...) of the farm folder under `nombre` (a copy of that name there is
// replaced), then the pending file goes. False, the pending file kept, when either fails or a
// name is not a plain file name.
bool fArchivaFicheroLector(const QString& carpeta, const QString& fichero, const QString& subcarpeta,
                           const QString& nombre);
// The file's last-write day, in universal time (null when the file is missing).
QDate fFechaFicheroLector(const QString& ruta);
