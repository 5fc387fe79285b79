#pragma once
// The cross-check of the reader's entry files with the history: every code read in the files
// written within a range of days is looked up in HistGana (an entry line, then an exit line) and
// written into the work table TempCruce of the farm file, one row per code read.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

// Rebuilds TempCruce (Codigo, Fecha, NomFichero, Alta, Baja) on the second farm connection.
bool pCreaTempCruce(QString& error);

// The entry files of the farm's reader folder (made when missing), as full paths.
QStringList fFicherosAltas(const QString& explotacion);

// Reads each file whose last-write day lies from `desde` to `hasta` and writes its rows;
// `avance` is called once per file (in the range or not). False with `error` when a file cannot
// be read or a statement fails; the rows of the files done before stay.
bool fCruzaFicheros(const QStringList& ficheros, const QDate& desde, const QDate& hasta,
                    const std::function<void(int)>& avance, QString& error);
