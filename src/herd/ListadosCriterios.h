#pragma once
// The criteria listings of the herd: the census listing (AListGan) and the members that follow
// it. Each gives its table of criterion groups, the selection formula its groups make and the
// print of its template.

#include <QString>
#include <QStringList>
#include <QVector>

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
// given, descending; with rutaExporta a PDF there. False after the report's own message.
bool fImprimeListadoCenso(const QString& formula, int orden, bool graficos, const QString& rutaExporta = QString());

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
// Prints LAltBaj and LLisLote; with rutaExporta a PDF there. False after the report's message.
bool fImprimeAltaBaja(const clsCriteriosAltaBaja& c, const QString& rutaExporta = QString());
bool fImprimeCorrales(const QString& desde, const QString& hasta, bool graficos,
                      const QString& rutaExporta = QString());
