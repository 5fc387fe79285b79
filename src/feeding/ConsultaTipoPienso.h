#pragma once
// The feed-type cost consultation: the working farm's feed-type rows (DatosTipoPienso) picked by
// the window's filters, in a grid grouped by date and, inside a date, by the totals line of its
// feed type (the count of rows, kilos, feed and transport amounts of that date and type over the
// whole farm, whatever the other filters).

#include <QDate>
#include <QString>
#include <QVariantList>
#include <functional>

#include "platform/ErroresBD.h"

class clsConexionBD;
class clsModeloReport;

// The filters as the window's fields hold them (a date range counts when both ends are dates).
struct tFiltroTipoPienso {
    QString codigo, lote, corral, documento, proveedor, tipo;
    QDate fechaDesde, fechaHasta;  // the feed's date
    QDate docDesde, docHasta;      // the document's date
};

// The grid's cells.
namespace CeldaTipoPienso {
enum { Explotacion = 0, Animal, Fecha, Corral, Pienso, Proveedor, Kilos, ImporteKilos, ImportePortes, Documento,
       FechaDocumento, Totales, Total };
}

// The lookups of the batch and pen filters: the census batches of animals with feed-type rows,
// the pens present in the rows.
QString fAyudaLotesTipoPienso();
QString fAyudaCorralesTipoPienso();

// Joins `condiciones` with " And ", stopping at the first empty one.
QString pUneCondiciones(const QStringList& condiciones);

// The grid's SELECT of the filters (every typed value bound, in `valores`).
void pDameSQLTipoPienso(const clsConexionBD& con, const tFiltroTipoPienso& filtro, QString& sql,
                        QVariantList& valores);

// The grid's columns and its grouping (by "Fecha", then by "Animales: ").
void pCreaColumnasTipoPienso(clsModeloReport& m);

// Loads the grid: the rows of the filters, each with the totals of its date and feed type (one
// grouped query). `progreso` follows the rows (done, total). False with the database's error in
// `error` (the grid left empty).
bool pPonTotalesTipoPienso(clsModeloReport& m, const tFiltroTipoPienso& filtro, int& filas, clsErrorBD& error,
                           const std::function<void(int, int)>& progreso = {});
