#pragma once
// The criteria listings of the herd: the census listing (AListGan) and the members that follow
// it. Each gives its table of criterion groups, the selection formula its groups make and the
// print of its template.

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QDate;

#include "framework/CriteriosListado.h"

// ---- the census listing ----
// Campo(0) ... Campo(58): breed, origin, cause, pen, control key, entry date, birth date,
// abbreviated number, sex, age, entry guide, remarks, batch number and farm unit.
constexpr int kCamposListadoCenso = 59;
QVector<clsGrupoCriterio> fGruposListadoCenso();
// The selection formula of the typed criteria (empty when every group is "T"); the origin with
// the destination and the entry cause with the exit cause each in one pair of brackets.
QString fFormulaListadoCenso(const clsCriteriosListado& c);
// The captions of the eight orders and the sort fields of one (all on Ganado).
QStringList fOrdenesListadoCenso();
QStringList fCamposOrdenListadoCenso(int orden);
// Prints LCenActuLis: the working farm's census under the criteria's formula, in the order
// given, descending; with rutaExporta a PDF there. False with the report's error in `error`.
bool fImprimeListadoCenso(const QString& formula, int orden, bool graficos, QString& error,
                          const QString& rutaExporta = QString());

// ---- the history listing ----
// Campo(0) ... Campo(66): breed, origin, entry cause, pen, control key, entry date, birth date,
// abbreviated number, sex, age, entry guide, remarks, exit guide, exit date, destination and
// exit cause.
constexpr int kCamposListadoHistorico = 67;
QVector<clsGrupoCriterio> fGruposListadoHistorico();
// Which exit lines: those whose exit cause is a death, those whose cause is not, or all.
enum class MuertesHistorico { Muertes, NoMuertes, Todos };
// The SELECT of the working farm's exit lines that meet the criteria (every criterion but the
// age, values bound into `valores`), its columns those of TempGana.
QString fSeleccionListadoHistorico(const clsCriteriosListado& c, MuertesHistorico muertes, QVariantList& valores);
// TempGana, the session's own work table of the history listing: made anew (false with the
// error text and `creada` false) and filled from the selection (false with `creada` true).
bool fLlenaTempGana(const clsCriteriosListado& c, MuertesHistorico muertes, bool& creada, QString& error);
// The selection formula on TempGana: the age criterion and the working farm.
QString fFormulaListadoHistorico(const clsCriteriosListado& c);
QStringList fOrdenesListadoHistorico();
// The sort fields of an order (all on TempGana, ascending).
QStringList fCamposOrdenListadoHistorico(int orden);
// Prints LLisHist from TempGana; with rutaExporta a PDF there. False with the report's error in `error`.
bool fImprimeListadoHistorico(const clsCriteriosListado& c, int orden, const QString& titulo, bool graficos,
                              QString& error, const QString& rutaExporta = QString());

// ---- the bulk remarks ----
// Campo(0) ... Campo(45): breed, origin or destination, cause, pen, control key, entry date,
// birth date, short number, sex, age and entry guide; the text to add is the window's own.
constexpr int kCamposAnotaciones = 46;
QVector<clsGrupoCriterio> fGruposAnotaciones();
// The SELECT of the code, birth date and remark of the working farm's census animals that
// meet every criterion but the age, values bound into `valores`.
QString fSeleccionAnotaciones(const clsCriteriosListado& c, QVariantList& valores);
// Whether an age in whole months passes the age criterion.
bool fEdadAnotacion(const clsCriteriosListado& c, int meses);
enum class ResultadoAnotacion { Hecha, SinCoincidencias, Error };
// Appends the trimmed text to the remark (Ganado.Observa) and the dam card's remark
// (CabMadres.Observaciones) of every census animal with a birth date that meets the criteria,
// its age counted up to `hoy`, in one unit of work: a remark that would outgrow its 255
// characters, or any error, writes nothing. `progreso` is told each animal handled (it may let
// the window's events run). `anotados` the animals written.
ResultadoAnotacion fInsertaAnotaciones(const clsCriteriosListado& c, const QString& texto, const QDate& hoy,
                                       const std::function<void(int hechos, int total)>& progreso, int& anotados,
                                       QString& error);
// The selection formula of LCenActu1: the criteria and the working farm.
QString fFormulaAnotaciones(const clsCriteriosListado& c);
// Prints LCenActu1 with the text; with rutaExporta a PDF there.
bool fImprimeAnotaciones(const clsCriteriosListado& c, const QString& texto, QString& error,
                         const QString& rutaExporta = QString());

// ---- the entry/exit and pen control listings ----
// The fields of the entry/exit control (ALisAlBa) as they stand after their checks: the mode
// "A", "B" or "T", the two dates dd/mm/yyyy, the codes ("****" all) and the free title.
struct clsCriteriosAltaBaja {
    QString modo, desde, hasta, causa, procedencia, raza, titulo;
};
// The selection formula on HistGana: the mode's lines in the range, the codes given, the farm.
QString fFormulaAltaBaja(const clsCriteriosAltaBaja& c);
// The sort fields of a mode (on HistGana, ascending).
QStringList fCamposOrdenAltaBaja(const QString& modo);
// The selection formula of the pen control on Ganado: the pens from `desde` to `hasta` ("****"
// the first and the last of all), the animals without exit guide (empty or none), the farm.
QString fFormulaCorrales(const QString& desde, const QString& hasta);
// The holder and "official code  farm name" of the working farm's Explotaciones row (both
// empty without one).
void pTitularExplotacion(QString& titular, QString& explotacion);
// Prints LAltBaj and LLisLote; with rutaExporta a PDF there. False with the report's error in `error`.
bool fImprimeAltaBaja(const clsCriteriosAltaBaja& c, QString& error, const QString& rutaExporta = QString());
bool fImprimeCorrales(const QString& desde, const QString& hasta, bool graficos, QString& error,
                      const QString& rutaExporta = QString());
