#pragma once
// Values between the program and the two back-ends: how a value is bound, how a date the
// back-end gives back is read, the literals of SQL text, and the rule of the function Meses.
// Nothing here opens or asks a connection.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

enum class MotorBD { SQLite, PostgreSQL };

// Binds one value: dates become the back-end's date form, booleans Jet's 0/-1.
QVariant fValorParaBD(MotorBD motor, const QVariant& v);
// The day of a date value the back-end gave back (a date, a timestamp or its ISO text); a null
// date for an empty or unreadable value.
QDate fFechaDeValor(const QVariant& v);
// dd/mm/yyyy (also d/m/yyyy) as a date, the form the windows write; null when no such date.
QDate fFechaDeTexto(const QString& texto);

// The stored text of a date and time on the embedded back-end ("yyyy-MM-dd HH:mm:ss"), written
// from the calendar fields as they are: no time zone is applied. Writes 19 characters and a
// terminating zero into `texto` and answers the length (0 for an invalid date).
int fTextoFechaBD(const QDate& fecha, const QTime& hora, char (&texto)[20]);
// The day of that stored text read from its first ten bytes ("yyyy-mm-dd", digits at their
// places); `forma` tells whether they had that form at all. The date may still be invalid
// (a 31st of a short month) when they had.
QDate fDiaDeTextoBD(const unsigned char* texto, int bytes, bool& forma);

// Literals for SQL text: a date and time in the back-end's form, a number with "." for decimals
// and no needless zeros.
QString fLiteralFechaSQL(MotorBD motor, const QDateTime& fecha);

// The local zone read once for the whole run. With TZ unset the C library looks at
// /etc/localtime again at every local-time conversion, and the server's driver makes one for
// every date it reads (a file look-up a value); TZ=":/etc/localtime" names the same zone, which
// the library then reads once. A TZ already set (even empty) is left as it is.
void pZonaLocalUnaVez();
QString fLiteralNumeroSQL(double numero);
// SQL text of the date expression `expresion` moved by `dias` days (negative: earlier); the
// result is a date of the back-end's own form.
QString fSumaDiasSQL(MotorBD motor, const QString& expresion, int dias);

// The whole months from `desde` to `hasta`: the difference of the years times 12 plus the
// difference of the months, one less when the day of `hasta` is smaller than the day of
// `desde`; 0 when `hasta` is earlier. The SQL function Meses(desde, hasta) of both back-ends
// (the embedded one registers it on each connection, the server gets it from the upgrade) and
// the report formula Meses compute the same.
int fMeses(const QDate& desde, const QDate& hasta);
