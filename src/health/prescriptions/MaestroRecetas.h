#pragma once
// The prescription master grid ("Maestro de Recetas"): the filter as bound SQL and as the
// listing's formula, the grid's rows with their totals and the treatments under each, the
// delete of the ticked prescriptions that no treatment uses, the work table of the
// prescriptions to print, and the average number of animals present on the farm over an
// interval. Everything keeps to the working farm.

#include <QDate>
#include <QString>
#include <QStringList>

#include "platform/ErroresBD.h"
#include <QVariantList>
#include <functional>

class clsConexionBD;
class clsModeloReport;

// The filter fields: texts as typed; the date range counts only when both ends are dates.
struct tFiltroRecetas {
    QDate desde, hasta;
    QString numero, medicamento, dps, naturaleza, proveedor, laboratorio, colegiado, observaciones,
        categoria;
};

// The grid's columns.
namespace CeldaReceta {
enum { Marca, Numero, Fecha, Medicamento, Dps, Colegiado, Proveedor, Envases, Miligramos, TotalMg, Total };
}

// The grid's query: every prescription of the working farm that the filter keeps (a medicine
// unknown to the medicines table included), by date and number.
void pConsultaRecetas(const tFiltroRecetas& filtro, clsConexionBD& con, QString& sql, QVariantList& valores);
// The grid's columns set up in the model.
void pColumnasRecetas(clsModeloReport& m);
// Fills the model, ticked rows, with the treatments of the farm that name each prescription
// under it when `detalle`; `n` prescriptions, and the sums of the packs and of the milligrams.
// False with the error.
bool fCargaRecetas(clsModeloReport& m, const tFiltroRecetas& filtro, bool detalle, int& n, double& envases,
                   double& miligramos, QString& error, const std::function<void(int hechas, int previstas)>& progreso = {});
// The numbers of the ticked prescription rows.
QStringList fRecetasMarcadas(const clsModeloReport& m);

// Deletes, in one unit, each of the prescriptions that no treatment of the farm uses, with
// its purchase rows; the used ones stay. `borradas` of them went. False with the back-end's
// error; nothing is deleted then.
bool fBorraRecetasSinUso(const QStringList& numeros, int& borradas, int& error, QString& descripcion);

// The session's work table TempRecetas (one column Receta) made anew with one row per number.
// False with the error (its number as the second farm handle holds it).
bool fLlenaTempRecetas(const QStringList& numeros, clsErrorBD& error);

// The working farm's row of the farms table (Id = the farm code as a number): the `n`
// columns asked, each empty when Null or when the row is missing.
QStringList fDatosExplotacion(const QString& columnas, int n);

// The listing's selection formula for the filter.
QString fFormulaListadoRecetas(const tFiltroRecetas& filtro);

// The average number of animals present per day over the days from `desde` to `hasta`
// (dd/mm/yyyy) that lie between the farm's first and last movement of its history: each
// day's balance is the running sum of entries less exits up to it, the average their sum over
// the days, the fraction dropped. False with the error, or with an empty error when no day of
// the interval lies within the movements.
bool fMediaAnimales(const QString& desde, const QString& hasta, qint64& dias, qint64& media, QString& error);
