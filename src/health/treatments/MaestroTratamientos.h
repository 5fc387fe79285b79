#pragma once
// The master list of single treatments ("Maestro de Tratamientos (individual)"): the filter
// as bound SQL and as the listing's formula, the grid's rows, the delete of the ticked rows and
// the mass change of one column, each change one unit of work. Everything keeps to the working
// farm.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>

class clsModeloReport;

// The filter fields: texts as typed; a date range counts only when both ends are dates.
struct tFiltroTratamientos {
    QString numIden, receta, medicamento, naturaleza, proveedor, abreviado;
    QDate desde, hasta;          // the treatment's date
    QDate altaDesde, altaHasta;  // the animal's entry
    QDate finDesde, finHasta;    // the treatment's end
};

// The grid's columns.
namespace CeldaTratamiento {
enum { Marca, NumIden, Medicamento, Fecha, Dias, Naturaleza, Proveedor, Cantidad, Receta, Supresion, Total };
}

// One ticked row: the treatment's key and its prescription.
struct tFilaTratamiento {
    QString numIden, medicamento;
    QDate fecha;
    QString receta;
};

// The columns the mass change writes, in the order of its list.
enum class CambioTratamiento { Medicamento, FechaTratamiento, Cantidad, NumReceta, FechaFinTrata, FechaAdquisicion,
                               Naturaleza, Proveedor };
// The list's texts, in that order.
QStringList fTextosCambioTratamiento();

// The grid's query for the filter: every treatment of the working farm with an entry line of
// its animal, ordered by treatment date and animal.
void pConsultaTratamientos(const tFiltroTratamientos& filtro, QString& sql, QVariantList& valores);
// The grid's columns set up in the model.
void pColumnasTratamientos(clsModeloReport& m);
// Fills the model from the query (at most 500,000 rows); `n` rows. False with the error.
bool fCargaTratamientos(clsModeloReport& m, const tFiltroTratamientos& filtro, int& n, QString& error,
                        const std::function<void(int hechas, int previstas)>& progreso = {});
// The ticked rows of the grid.
QVector<tFilaTratamiento> fFilasMarcadas(const clsModeloReport& m);
// The listing's selection formula for the filter.
QString fFormulaTratamientos(const tFiltroTratamientos& filtro);

// Deletes the rows in one unit; each prescription left is recounted (its row deleted when no
// treatment names it any more). False with the back-end's error; nothing is deleted then.
bool fBorraTratamientos(const QVector<tFilaTratamiento>& filas, int& error, QString& descripcion);
// Writes `valor` (already checked: a code, a date dd/mm/yyyy, a number) into the column of
// every row, in one unit. A new treatment date or medicine keeps the withdrawal date equal to
// the treatment date plus the withdrawal days (a new medicine brings its waiting days); the
// purchase date rewrites the prescription's date and its one purchase row with a new number.
// False with the back-end's error; nothing is changed then.
bool fCambioMasivoTratamientos(CambioTratamiento columna, const QString& valor, const QVector<tFilaTratamiento>& filas,
                               int& error, QString& descripcion);
