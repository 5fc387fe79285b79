#pragma once
// The dam listings, members of the criteria-listing family: the dams and their calves
// (frmLisCod, LMadres), the associated codes (frmLisAsoc, LcodAso) and the dams that have gone
// long without calving (frmLisParto, LPartos). Each one's groups, its checks of its own (a dam
// short number that may be typed as the end of an associated code, the yes/no answers), the
// opening and closing of the date groups by the dam's premium and sanitation answers, and each
// listing's formula and print. None of them writes anything.

#include <QString>
#include <QVector>

#include "framework/CriteriosListado.h"

constexpr int kCamposLisCod = 58;
constexpr int kCamposLisAsoc = 34;
constexpr int kCamposLisParto = 39;
// The first value of the dam short number, Campo(11), is longer than the others.
constexpr int kLongitudNumAbreDesde = 10;

// The life status of the listed dams: the radio buttons chkVida(0) to chkVida(2).
enum VidaMadres { EnVida = 0, Baja = 1, Todas = 2 };

QVector<clsGrupoCriterio> fGruposLisCod();
QVector<clsGrupoCriterio> fGruposLisAsoc();
QVector<clsGrupoCriterio> fGruposLisParto();

// The dam short number `valor` of the working farm: first as the last four characters of an
// associated code (then replaced by the short number of that code's dam, trimmed; a dam without
// card or short number refuses it), else as the short number of a dam card. `madre` gets the
// dam's code. False when neither finds it (or a lookup fails).
bool fBuscaNumAbreMadre(QString& valor, QString& madre);

// frmLisCod: after the check of Campo(i), the dam premium (52, 53) and sanitation (54, 55)
// open or close the premium-date (26-28) and sanitation-date (29-31) groups. `alSalir`: the
// user left the field forward, so an answer "S" empties the date group's mode, enables its
// dates as they were and moves the focus there (mFoco); the checks before printing leave the
// group as typed.
void pPuertaFechasMadre(clsCriteriosListado& c, int i, bool alSalir);

// The condition of the associated-code group at Campo(k) over the four code columns of CodAsoc:
// a dam passes when any of her codes matches.
QString fFormulaCodigosAsociados(const clsCriteriosListado& c, int k);

// The selection formulas, groups then the working farm then the life status, finished as the
// family finishes them.
QString fFormulaLisCod(const clsCriteriosListado& c, VidaMadres vida);
QString fFormulaLisAsoc(const clsCriteriosListado& c);
QString fFormulaLisParto(const clsCriteriosListado& c, VidaMadres vida);

// The prints (to the viewer, or to `rutaExporta` + ".pdf" when it is set).
bool fImprimeLisCod(const QString& formula, bool graficos, QString& error, const QString& rutaExporta = QString());
bool fImprimeLisAsoc(const QString& formula, QString& error, const QString& rutaExporta = QString());
bool fImprimeLisParto(const QString& formula, QString& error, const QString& rutaExporta = QString());
