#pragma once
// The fattening-index work table IndiceTransf: the session's own table (the connection's
// temporary schema), rebuilt at each index consultation from the weighings and feed entries of
// the animals that pass the consultation's filter. Detail rows ('N') hold per pen, date, animal
// and weighing description the kilos weighed, the feed put in and left, and the feed conversion
// index (Evolucion) and daily gain (PesoMedio) of the interval that ends at them; summary rows
// ('S') hold per pen and animal, or per entry lot, the gain, the feed consumed, the days and the
// index of the period.
//
// The feed consumed between two dates is what was left at the first, plus all feed put in from
// the first date up to but not including the second, minus what was left at the second.

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "feeding/ConsultaPesadas.h"
#include "platform/ErroresBD.h"

class clsConexionBD;

// The table's columns in order, and their types and sizes for the work-table maker.
const QStringList& fColumnasIndiceTransf();

// Makes the session's table `tabla` with the columns of IndiceTransf when it is missing, or
// empties it. ok is set to false only when that fails (the caller passes it in true).
void pCreaTablaIndice(const QString& tabla, bool& ok);

// Rebuilds IndiceTransf for the filter (its pen, entry lot, code, entry guide, breed, origin,
// both weighing dates and the history lines' kind) and its view: the detail rows with their
// interval indices, then the entry-lot summaries (view Lote) or the pen-and-animal summaries
// (the other views; dated 12/12/9999 and counting one animal in the grouped view, else dated
// the last weighing and counting none). The rows are written as one unit: a refused statement
// writes none, and false comes back with the table empty and the database's error in `error`
// (for the window to show, pMensajeErrorBD). `progreso` (rows handled, rows in all) is called
// now and then.
bool pGeneraIndiceTransf(const clsFiltroPesadas& f, clsErrorBD& error,
                         const std::function<void(int hecho, int total)>& progreso = {});

// A detail row or a summary row of the table, in memory (the columns the generation writes).
struct clsFilaIndice {
    QString lote;
    QDate fecha;
    double peso = 0;
    double numAnimales = 0;
    double pienso = 0;
    double acumulado = 0;
    double evolucion = 0;
    double pesoMedio = 0;
    QString codAnimal;
    QString resumen = QStringLiteral("N");
    QString numLote = QStringLiteral("");  // a null text for the entry-lot summaries
    QString descripcion;                   // null in feed-only and summary rows
};

// The summaries of the pen-and-animal series of the detail rows `detalle` (every row of one
// farm): appended to `resumenes`. agrupado: the grouped view's dating and count. desde/hasta:
// the period when both are valid (the consultation's dates), else each series' own.
void pCalculaIndicesLote(const QVector<clsFilaIndice>& detalle, bool agrupado, const QDate& desde,
                         const QDate& hasta, QVector<clsFilaIndice>& resumenes);
// The entry-lot summaries: walks the rows of the entry-lot view's query over the table as it
// stands (con, farm, filter), appending one summary per entry lot whose rows span more than one
// date, numbered "0001", "0002" ... The rows of one lot and date (one per weighing description)
// are one date: its first weight that is not 0, its largest feed and accumulated per animal.
// False with the read's error when a read fails.
bool pCalculaIndicesSerieLote(clsConexionBD& con, const QString& farm, const clsFiltroPesadas& f,
                              QVector<clsFilaIndice>& resumenes, QString& error);
