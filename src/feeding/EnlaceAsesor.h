#pragma once
// The file for the farm's outside breeding advisor: one line per exit line of the working farm's
// history in a period (identity, breed, sex, birth, entry and exit or death dates, purchase, live
// and carcass exit kilos, the feed eaten), fields separated by ";", three of them in double
// quotes, numbers in the amount format with the program's marks, Windows-1252, CR LF.

#include <QDate>
#include <QString>
#include <QVector>
#include <QVariant>

// One exit line as the selection reads it, in the order of the file's first fields: code, birth,
// breed, sex, entry, purchase kilos, exit date, exit date again (the death's), exit guide, exit
// cause.
using tFilaEnlace = QVector<QVariant>;

// The exit lines of the working farm whose Fecha lies from `desde` to `hasta` (both whole days).
// False with the database's text in `error`.
bool fSeleccionaEnlace(const QDate& desde, const QDate& hasta, QVector<tFilaEnlace>& filas, QString& error);

// Writes rows 0 to `ultimo` of `filas` into the file `ruta` (created or replaced whole: a failure
// leaves no half file, and an older file of that name as it was); `anio` is the year written
// after the feed. The cells are changed in place as they are written. False with the error's
// text in `error`.
bool Variant_a_Csv(const QString& ruta, QVector<tFilaEnlace>& filas, int ultimo, int anio, QString& error);
