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
