#pragma once
// The lookup lists and record selections over the animal tables (the census `Ganado` and the
// history `HistGana`) that the windows of several subsystems offer: each returns the text the
// window puts in its lookup (`SQLAyuda`) or in the record selection of the card it opens
// (`ElCodigo`). A farm code or an animal code goes into the text quoted (fEntreComillas).

#include <QChar>
#include <QDate>
#include <QString>

// ---- lookups over the census ----
// The females ('H') or males ('M') of the farm's census.
QString fAyudaHembrasCenso(const QString& explotacion);
QString fAyudaMachosCenso(const QString& explotacion);
// The census animals of the farm with no dam recorded.
QString fAyudaSinMadreCenso(const QString& explotacion);
// The purchase batches of the census, grouped (any farm).
QString fAyudaSeriesCenso();
// The same batches, each once, in batch order.
QString fAyudaSeriesCensoOrdenadas();
// The farm's census animals: code, entry date, birth date, origin; with the short number first;
// the farm's entry guides (guide, entry date, origin), newest first.
QString fAyudaAnimalesCenso(const QString& explotacion);
QString fAyudaAbreviadosCenso(const QString& explotacion);
QString fAyudaGuiasAltaCenso(const QString& explotacion);
// The census animals of the farm still present and not in pen `lote`, in pen order.
QString fAyudaFueraDeLoteCenso(const QString& lote, const QString& explotacion);
// Every census animal of the farm (the stock window's code lookup).
QString fAyudaCensoExplotacion(const QString& explotacion);

// ---- lookups over the history ----
// The farm's history lines of kind `altaBaja` ('A' entries, 'B' exits).
QString fAyudaLineasHistorico(QChar altaBaja, const QString& explotacion);
// Every entry line of the history (any farm); the same in code order.
QString fAyudaAltasHistorico();
QString fAyudaAltasHistoricoPorCodigo();
// The farm's entry lines: code, entry date, birth date, origin.
QString fAyudaAltasCodigosExplotacion(const QString& explotacion);
// The purchase batches of the history, grouped, in batch order (any farm).
QString fAyudaSeriesHistorico();
// The batches of the farm's exit lines, each once, in batch order.
QString fAyudaSeriesBajasHistorico(const QString& explotacion);
// The purchase batches of the farm's history lines, grouped, in batch order.
QString fAyudaSeriesHistoricoExplotacion(const QString& explotacion);
// The farm's entry lines (every column, as the dams' window has it), and its male entries: code,
// entry date, birth date, origin.
QString fAyudaAltasHistoricoExplotacion(const QString& explotacion);
QString fAyudaAltasMachosHistorico(const QString& explotacion);
// The farm's exit lines, and its entry lines: code, entry, exit and birth dates, code again, origin.
QString fAyudaBajasCodigosHistorico(const QString& explotacion);
QString fAyudaAltasCodigosPesadas(const QString& explotacion);
// The farm's animals of the history, each once: code, entry date, birth date.
QString fAyudaCodigosHistorico(const QString& explotacion);

// ---- record selections of the animal cards ----
// The census card on `codigo` with the working farm, and as the exit weights window has it (the
// card on the code alone: fSeleccionDelCodigo of framework/ConsultasCatalogo).
QString fSeleccionFichaCensoExplotacion(const QString& codigo, const QString& explotacion);
QString fSeleccionFichaCensoPesoSalida(const QString& codigo, const QString& explotacion);
// The census card on `codigo` entered on `alta` (an animal may come back to the census).
QString fSeleccionFichaCensoAlta(const QString& codigo, const QDate& alta);
// The history card on `codigo` (added to the farm's own selection): any line, and the farm's
// exit line.
QString fSeleccionFichaHistorico(const QString& codigo);
QString fSeleccionFichaBajaHistorico(const QString& codigo, const QString& explotacion);
// The history card on `codigo` as the dam and history queries write it, and on `codigo`'s exit
// line of guide `guia`.
QString fSeleccionFichaHistoricoAnimal(const QString& codigo);
QString fSeleccionFichaGuiaBajaHistorico(const QString& codigo, const QString& guia);
// The census and history cards on `codigo` as the certification windows write the selection
// (lower-case column).
QString fSeleccionFichaCensoCodigo(const QString& codigo);
QString fSeleccionFichaHistoricoCodigo(const QString& codigo);
