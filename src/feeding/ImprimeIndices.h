#pragma once
// The fattening-index prints of the weighing and feed consultation: the grid of the grouped or
// of the entry-lot view copied back into the session's IndiceTransf (the figures as the grid
// computed and shows them), then printed with LIndice (by entry lot and pen, each pen's
// summary below its rows) or LIndiceLote (by entry lot, with the days, weight gained, feed,
// mean consumption and daily gain of the lot up to each row).

#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

#include "platform/ErroresBD.h"

class clsModeloReport;

// The rows of IndiceTransf (its 18 columns in order) that the grid's records of view `vista`
// give, in record order; none for a view that is neither the grouped nor the entry-lot one.
// Grouped: every record but the label records ("Difer. Fechas"), a summary (its hidden date
// 12/12/9999) as a row 'S' with its days as CodAnimal. Entry lot: a label record and the
// summary after it as one row 'S'; every other record a row 'N'. Every figure read from its
// cell with fValorNumero (the locale's thousands and decimal marks).
QVector<QVector<QVariant>> fFilasVolcadoIndice(const clsModeloReport& modelo, int vista, const QString& farm);

// Empties IndiceTransf and writes those rows, as one unit: a refused delete or insert leaves the
// table as it was and answers false with the database's error (Jet number and text).
// `antesDeConfirmar` runs with everything written, right before the commit.
bool pVuelcaGridIndice(const clsModeloReport& modelo, int vista, int& numero, QString& error,
                       const std::function<void()>& antesDeConfirmar = {});

// The catalogue row of IndiceTransf in Tablas of the farms file, inserted when missing.
bool fAseguraCatalogoIndice(int& numero, QString& error);

// The prints, with "Empresa" the farm's name: LIndice sorted by entry lot, pen and date, only
// `corral` when it is not empty; LIndiceLote sorted by entry lot, date and description
// (descending), only the entry lot `lote` when it is not empty. `rutaExporta` (without
// extension) exports to PDF instead of previewing. False when the table's catalogue row
// cannot be written (its error in `error`, for the window to show, pMensajeErrorBD) or the
// print fails (the report's error in `errorListado`; `error` then empty).
bool pImprimeIndice(const QString& corral, clsErrorBD& error, QString& errorListado,
                    const QString& rutaExporta = QString());
bool pImprimeIndiceLote(const QString& lote, clsErrorBD& error, QString& errorListado,
                        const QString& rutaExporta = QString());
