#pragma once
// Period costs and incomes: dated totals of the farm (GastosFecha, IngresoFechaTemp) entered one
// by one, listed by concept, dates, group and subgroup with subgroup and group totals, printed
// through the session's TempGastosTemp, and spread over the animals that left in a period as a
// per-day amount (the mass imputations of clsGastoVariable and clsIngresoConst).

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

class clsModeloReport;

// The two kinds: the tables and texts that tell them apart.
struct clsClaseTemporal {
    bool ingresos = false;
    QString tabla;     // GastosFecha, IngresoFechaTemp
    QString conceptos; // GastoExtraordinario, IngresosFecha
    QString palabra;   // "GASTOS", "INGRESOS" in the subgroup headings
    QString pieConcepto;
};
const clsClaseTemporal& fClaseTemporal(bool ingresos);
// The lookups of the entry window (the groups and subgroups also those of the cost cards): the
// farm's period concepts of the kind, its groups, its subgroups (subcode first).
QString fAyudaConceptosTemporales(const clsClaseTemporal& k, const QString& explotacion);
QString fAyudaGruposTemporales(const QString& explotacion);
QString fAyudaSubgruposTemporales(const QString& explotacion);
// The lookups of the list window: the farm's concepts of the kind's table (income: the period
// ones only), its groups (income: the income groups only), its subgroups.
QString fAyudaConceptosConsultaTemporales(const clsClaseTemporal& k, const QString& explotacion);
QString fAyudaGruposConsultaTemporales(const clsClaseTemporal& k, const QString& explotacion);
QString fAyudaSubgruposConsultaTemporales(const QString& explotacion);
// The record selection of the entry window: the farm's row `numReg`, or no row (a new entry).
QString fSeleccionTemporal(double numReg, const QString& explotacion);
QString fSeleccionTemporalNueva();

// The list's filters as typed (dates dd/mm/yyyy); tipo 'F' fixed, 'V' variable, "" every one.
struct clsFiltroTemporal {
    QString codigo, desde, hasta, grupo, subgrupo;
    QString tipo;
};

// The columns of the list grid.
namespace CeldaTemporal {
enum { NumReg, Detalle, Fecha, Importe, Grupo, SubGrupo, ImpSubG, ImpGrupo, Relleno, Total };
}
// The grid's columns: captions and widths (twips), as the list shows them.
void pColumnasTemporales(clsModeloReport& m);

// The list's query over the working farm's rows, in one statement with its values bound: one
// row per period row whose group exists, with the subgroup and group totals of the rows listed
// whose concept exists, ordered by group, subgroup, date and concept.
void pConsultaTemporales(const clsClaseTemporal& k, const clsFiltroTemporal& f, QString& sql, QVariantList& valores);

// Fills the grid's model from the query: before the first row of each subgroup its heading row
// (grey, its preview line with the subgroup total), then the rows; the group cell carries the
// group total. n: data rows; total: their sum. False with the error (the model emptied).
bool fCargaTemporales(clsModeloReport& m, const clsClaseTemporal& k, const clsFiltroTemporal& f, int& n,
                      double& total, QString& error, const std::function<void(int, int)>& progreso = {});
// The grid is grouped by the group cell (after a load with rows).
void pPiesTemporales(clsModeloReport& m, const clsClaseTemporal& k, double total);

// A heading row of a subgroup (its date cell is empty).
bool fEsCabeceraTemporal(const clsModeloReport& m, int fila);

// The period calculation: the sum of the farm's period rows dated from desde to hasta, the exit
// lines of the farm in the same days, and the per-day amount: total / animals / days between the
// two dates (total / animals on one day; 0 without exits). False with the database error.
struct clsCalculoPeriodo {
    double total = 0;
    int animales = 0;
    double importe = 0;
};
bool fCalculaPeriodo(const clsClaseTemporal& k, const QDate& desde, const QDate& hasta, clsCalculoPeriodo& r,
                     int& error, QString& descripcion);

// One period row as the entry window saves it.
struct clsFilaTemporal {
    QString codigo;
    QDate fecha;
    double importe = 0;
    QString grupo, subgrupo;
};
// Saves it in one unit: in edit mode the rows that `elCodigo` names (with the farm) are deleted;
// the row takes the farm's highest NumReg + 1. sinNumero: the number could not be drawn.
bool fGuardaTemporal(const clsClaseTemporal& k, const clsFilaTemporal& fila, bool edicion, const QString& elCodigo,
                     qint64& numero, bool& sinNumero, int& error, QString& descripcion);

// Printing: the data rows of the grid in the order shown (no group or heading rows) into the
// session's TempGastosTemp, all or nothing.
bool fVuelcaTempGastosTemp(const clsModeloReport& m, QString& error);
// The listing LInfGastosTemporales over it; to a PDF file when rutaExporta is given.
bool fImprimeGastosTemporales(const clsClaseTemporal& k, const QString& titulo, QString& error,
                              const QString& rutaExporta);
