#pragma once
// Helpers of the treatment and prescription rules: the farm tables of a given farm seen from the
// farm connection, the farm's official code and holder for the listings, dates between the dd/mm/yyyy texts of the windows and the database, and the
// withdrawal-date expression of both back-ends.

#include <QDate>
#include <QString>
#include <QVariant>

#include "platform/clsConexionBD.h"  // fFechaDeTexto

class clsConexionBD;

// The working farm's code (two digits).
QString fExplotacionActual();
// Name of the table `tabla` of farm `codigo` for a statement on gConFiches: the table itself
// for the working farm (or an empty code); otherwise that farm's schema (server) or its
// attached file (embedded) qualifies it. Empty when the code is not a farm or its file cannot
// be reached (an embedded file is attached outside a unit of work only).
QString fTablaDeExplotacion(const QString& codigo, const QString& tabla);

// The working farm's official code and holder's name (Explotaciones, looked up by the farm's
// number), trimmed; both empty when the farm has no row.
void pOficialResponsable(QString& oficial, QString& responsable);

// A stored date as dd/mm/yyyy; empty for Null.
QString fTextoDeFechaBD(const QVariant& valor);
// A date for binding: Null when the text is not a date.
QVariant fFechaParaBD(const QString& texto);

// SQL expression, on the connection's back-end, of the day `columnaFecha` plus the whole days
// of `columnaDias` (the fraction dropped), comparable with fDiaSQL.
QString fFechaMasDiasSQL(const clsConexionBD& con, const QString& columnaFecha, const QString& columnaDias);
// SQL expression of the day of the bound value `?` (a date).
QString fDiaSQL(const clsConexionBD& con);

// Inside the caller's unit: the prescription's purchase row of a farm (`compras`: its
// ComprasMedica as fTablaDeExplotacion names it), numbered after that farm's greatest Id, with
// that date and medicine; none when the farm holds one for it by the time the lock is had (at
// most one purchase row per prescription and farm).
bool fNuevaCompraReceta(clsConexionBD& f, const QString& receta, const QVariant& fecha, const QString& medicamento,
                        const QString& farm, const QString& compras = QStringLiteral("ComprasMedica"));
