#pragma once
// Small value helpers of the herd records: texts of fixed-width record fields, dates on their
// way to and from the database, dates as the windows write them (dd/mm/yyyy).

#include <QDate>
#include <QString>
#include <QVariant>

// A record text as stored: empty ('', not null) when never set (empty, or a control character first),
// otherwise without surrounding blanks and cut to the field's width.
QString fTextoLinea(const QString& texto, int ancho);
// A date to bind: a null date binds as NULL.
QVariant fFechaBD(const QDate& fecha);
// The date of a value read from either back-end (a date, a timestamp or ISO text); null when none.
QDate fFechaDeValor(const QVariant& valor);
// dd/mm/yyyy (also d/m/yyyy) as a date; null when the text is no such date.
QDate fFechaDeTexto(const QString& texto);
// dd/mm/yyyy of a date; empty for a null date.
QString fTextoFecha(const QDate& fecha);
