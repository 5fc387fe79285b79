#pragma once
// Small value helpers of the herd records: texts of fixed-width record fields, dates on their
// way to and from the database, dates as the windows write them (dd/mm/yyyy).

#include <QDate>
#include <QString>
#include <QVariant>

#include "platform/clsConexionBD.h"  // fFechaDeValor, fFechaDeTexto

// A record text as stored: empty ('', not null) when never set (empty, or a control character first),
// otherwise without surrounding blanks and cut to the field's width.
QString fTextoLinea(const QString& texto, int ancho);
// A date to bind: a null date binds as NULL.
QVariant fFechaBD(const QDate& fecha);
// dd/mm/yyyy of a date; empty for a null date.
QString fTextoFecha(const QDate& fecha);
