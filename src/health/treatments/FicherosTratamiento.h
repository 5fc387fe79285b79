#pragma once
// Helpers of the treatment and prescription rules: the farm tables of a given farm seen from the
// farm connection, the farm's official code and holder for the listings, dates between the dd/mm/yyyy texts of the windows and the database, and the
// withdrawal-date expression of both back-ends.

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

#include "platform/clsConexionBD.h"  // fFechaDeTexto

class clsConexionBD;
class clsModeloReport;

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

// The rows of a query window's statement on the farm connection, at most 500,000. False with
// the back-end's text in `error` when the read failed.
bool fFilasConsulta(const QString& sql, const QVariantList& valores, QVector<QVector<QVariant>>& filas, QString& error);
// The same for a query grid's load: the grid's rows emptied and `n` at 0 first, then the rows of
// the statement that `monta` makes (its text and its values).
bool fFilasConsultaGrid(clsModeloReport& m, int& n, const std::function<void(QString&, QVariantList&)>& monta,
                        QVector<QVector<QVariant>>& filas, QString& error);

// A stored date as dd/mm/yyyy; empty for Null.
QString fTextoDeFechaBD(const QVariant& valor);
// A date for binding: Null when the text is not a date.
QVariant fFechaParaBD(const QString& texto);

// The farm's last 30 prescriptions of a medicine bought before the day after the treatment
// (its file's Recetas): NumReceta and FecCompra of each, the newest first. False when the read failed.
bool fRecetasRecientes(const QString& idExp, const QString& medicamento, const QDate& tratamiento,
                       QVector<QVector<QVariant>>& filas);
// What a capture takes from a prescription of the farm (its file's Recetas), null where the
// row holds none.
struct tCabeceraReceta {
    QVariant dps, observaciones, colegiado, excepcional, fecha, proveedor;
};
// False with the back-end's text in `error` when the read failed; `hay` whether the row is there.
bool fLeeCabeceraReceta(const QString& idExp, const QString& numero, tCabeceraReceta& r, bool& hay, QString& error);
// The dose a medicine gives to administer (0 when it has none, or the read failed).
double fDosisMedicamento(const QString& medicamento);

// Whether the farm already holds the treatment of that animal, date (dd/mm/yyyy) and medicine.
bool fExisteTratamiento(const QString& animal, const QString& fecha, const QString& medicamento, const QString& idExp);
// The birth date of the animal's entry line in the farm's history (null when it holds none);
// false when there is no such line or the read failed.
bool fNacimientoEntrada(const QString& animal, const QString& idExp, QVariant& nacimiento);

// The withdrawal rule: the last day of a treatment's withdrawal, the treatment date plus the
// medicine's whole waiting days (the fraction dropped); null for a null date. Every writer of
// Tratamientos.FecSupresion keeps it by this routine, and every reader reads the stored column.
QDate fFechaSupresion(const QDate& tratamiento, double diasEspera);
// SQL expression of the day of the bound value `?` (a date).
QString fDiaSQL(const clsConexionBD& con);
// The day of a stored date column, comparable with fDiaSQL.
QString fDiaColumna(const clsConexionBD& con, const QString& columna);

// Inside the caller's unit: the prescription's purchase row of a farm (`compras`: its
// ComprasMedica as fTablaDeExplotacion names it), numbered after that farm's greatest Id, with
// that date and medicine; none when the farm holds one for it by the time the lock is had (at
// most one purchase row per prescription and farm).
bool fNuevaCompraReceta(clsConexionBD& f, const QString& receta, const QVariant& fecha, const QString& medicamento,
                        const QString& farm, const QString& compras = QStringLiteral("ComprasMedica"));
