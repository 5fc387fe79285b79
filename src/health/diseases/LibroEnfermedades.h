#pragma once
// The sheet of infectious and parasitic diseases of the working farm ("ANEXO XV HOJA DE
// ENFERMEDADES INFECCIOSAS Y PARASITARIAS"): its disease records of kind 'I' and 'P' grouped
// by day, disease, measures and veterinarian into the session's work table LibroEnfermedad,
// then printed over a period through LLibroEnfermedades.

#include <QDate>
#include <QString>

// Fills LibroEnfermedad (made anew in the session, all or nothing) with one line per group;
// `lineas` the groups read. Without any group nothing is touched (`lineas` 0). False with the
// back-end's error in `error` and `descripcion`.
bool fLlenaLibroEnfermedades(int& lineas, int& error, QString& descripcion);
// Prints (exports to `rutaExporta`.pdf when it is given) the lines of the working farm from
// `desde` to `hasta`, both included, with the farm's official code and region. False after an
// error, shown by the report class; nothing is printed without both dates.
bool fImprimeLibroEnfermedades(const QDate& desde, const QDate& hasta, QString& error,
                               const QString& rutaExporta = QString());
