#pragma once
// The reader terminal's folders and files. Each farm has its reader folder under the folder
// Lector (one subfolder per farm, named by its two-character code), holding the subfolders
// FicBajas, FicAltas, FicTratam and FicLotes. A reader file (*.m90) is a run of fixed 18-byte
// records in Windows-1252, the first 16 characters of each being the code read.

#include <QDate>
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
// The file's last-write day, in universal time (null when the file is missing).
QDate fFechaFicheroLector(const QString& ruta);
