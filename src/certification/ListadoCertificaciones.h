#pragma once
// The selective listing of certifications: the registered exit lines of the farm (or of every
// farm of the certification programme) that meet sixteen criteria, copied into the session's
// own work table TempLisCert and printed by LLisCerti with the age criterion as its formula.

#include <QString>
#include <QVector>
#include <functional>

#include "framework/CriteriosListado.h"

// Campo(0) ... Campo(63): breed, origin, entry cause, destination, exit cause, registration
// number, age, entry guide, exit guide (four values each), entry date, birth date, abbreviated
// number, exit date, registration date (two each), sex, certified (one each).
constexpr int kCamposLisCerti = 64;
QVector<clsGrupoCriterio> fGruposLisCerti();

// The certified value of Campo(63): "S" or "N". False with the refusal.
bool fCompruebaCertificado(const QString& valor, QString& mensaje, QString& nomGen);

// The conditions of every group but the age, as bound SQL, in the listing's order.
QString fCondicionesLisCerti(const clsCriteriosListado& c, QVariantList& valores);
// The report's selection formula: the age condition (empty when the age is "T").
QString fFormulaLisCerti(const clsCriteriosListado& c);

// pCreaTempLisCert: the work table made anew and empty. False with the error.
bool fCreaTempLisCert(QString& error);
// FueraDePrograma: no farm of the list is in the certification programme (its lines are
// left out); `error` then names the farms.
enum class ResultadoLisCerti { Hecho, SinParametros, FueraDePrograma, Error };
// pRellenaTempLisCert: the lines of each farm taking part (all of Parametros with `todas`,
// else the working farm's row; a farm takes part when its Explotaciones row is in the
// programme), read through a handle of its own, inserted all or nothing.
ResultadoLisCerti fRellenaTempLisCert(const clsCriteriosListado& c, bool todas, QString& error,
                                      const std::function<void(const QString&)>& alLeerGranja = {});
// Prints LLisCerti (a PDF at `rutaExporta` when given).
bool fImprimeLisCerti(const clsCriteriosListado& c, QString& error, const QString& rutaExporta = QString());
