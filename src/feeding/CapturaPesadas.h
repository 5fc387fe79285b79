#pragma once
// The weighing and feed capture of many animals: the capture window's filter as one bound
// SELECT over a farm file's history lines (H) with their breeds (R), origins (P) and pens (L),
// or, with the pen-stay dates, over the pen periods (C); the grid rows of the working farm or of
// every farm; the criteria the window hands to its capture dialogs; the animals present on a
// weighing date; the share of a total among them; the pen checks of a pen feed entry; and the
// individual weighings saved in one unit of work over the farms they touch.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>

#include "feeding/ConsultaPesadas.h"
#include "feeding/clsPesadas.h"

class clsAvisos;
class clsCondicionesConsulta;
#include "platform/ErroresBD.h"

class clsConexionBD;
class clsModeloReport;
class clsGranjasUnidad;

// The filter panel of the capture window as the user left it.
struct clsFiltroCaptura : clsFiltroLineasPesadas {
    QString numAbre, causaAlta, serieLote, tolva;
    QDate estanciaDesde, estanciaHasta;  // the pen-stay form: the animals in their pen on the first day
    QString sexo;                 // "M" Machos, "H" Hembras, "" Todos
    int anio = 0;                 // entry year, 0 every year
    int mes = 0;                  // entry month, 0 every month
    QString modo = QStringLiteral("T");  // "A" Solo Altas, "B" Solo Bajas, "T" Todos
    bool todaLaGranja = false;
    QDate hoy = QDate::currentDate();  // the day ages are counted to
    // Both pen-stay dates are given: the pen-stay form of the query.
    bool fEstancia() const;
};

// The criteria the capture window hands to its dialogs, as bound SQL: the conditions over the
// history lines `H` and the pens `L` (beginning with " and "), or, with `corral`, the whole
// animal query of the pen-stay form (one column: the animal codes); the values in the order of
// their marks.
struct clsCriterioCaptura {
    QString sql;
    QVariantList valores;
    bool corral = false;
};

// The filled filters' conditions, in the window's order: code, short number, cause, breed, pen
// (the pen period's pen in the pen-stay form), origin, entry guide, control key, birth dates,
// entry dates, batch, hopper, sex, entry year, entry month.
void pCondicionesCaptura(const clsFiltroCaptura& f, clsCondicionesConsulta& c);
// The grid query of the farm `farm` on the connection `con` (its dialect), and the criteria of
// the dialogs. Columns: code, birth date, sex, breed code and name, entry date, origin code and
// name, pen code and name, entry guide, short number, farm code.
void pCargaAnimalesCaptura(const clsFiltroCaptura& f, const clsConexionBD& con, const QString& farm, QString& sql,
                           QVariantList& valores, clsCriterioCaptura& criterio);

// The items of a grid record.
namespace CeldaCaptura {
constexpr int Codigo = 0, FechaNac = 1, Sexo = 2, Raza = 3, FechaAlta = 4, Procedencia = 5, Corral = 6, GuiaAlta = 7,
              NumAbre = 8, Edad = 9, Marca = 10, Explotacion = 11, Total = 12;
}

// Fills the model (emptied first) with the animals of the filter: the working farm, or with
// todaLaGranja every farm of Explotaciones in code order, each read through a handle of its own;
// an animal listed under an earlier farm is not listed again. Every record ticked. criterio:
// the working farm's criteria. False with the error's text, the model then empty.
bool fLlenaCaptura(const clsFiltroCaptura& f, clsModeloReport& modelo, clsCriterioCaptura& criterio, QString& error,
                   const std::function<void(int hecho, int total)>& progreso = {});

// The conditions of a selection mode on the history lines `H` at a date: "A" entry lines on or
// before it of animals in the census; "B" exit lines whose stay covers it; "T" (and any other)
// entry lines on or before it whose animal is in the census or left on or after it. Its values
// go after `valores`.
QString fCondicionModoFecha(const QString& modo, const QDate& fecha, QVariantList& valores);
// The capture window's criteria as a condition on `H` (the pen-stay query as the codes it
// lists); its values go after `valores`.
QString fCondicionCriterio(const clsCriterioCaptura& criterio, QVariantList& valores);
// The distinct codes of the working farm's animals present on `fecha` (mode "A": entry lines
// on or before it of animals in the census; "B": exit lines whose stay covers it; "T": entry
// lines on or before it whose animal is in the census or left on or after it), narrowed by the
// criteria; with pen-stay criteria, the codes of its query. False with the error's text.
bool fAnimalesPresentes(const QString& modo, const QDate& fecha, const clsCriterioCaptura& criterio,
                        QStringList& codigos, QString& error);
// The bulk share: the element of the working farm of each present animal (the first with its
// code) gets the date, total / the number present (all its decimals) and an empty description;
// the other elements keep an empty date. The number of elements given a date.
int fRepartePesada(QVector<clsPesadas>& elementos, const QStringList& presentes, const QString& fecha, double total);

// The pen (NumLote) of the animal's first history line in the working farm (in the book's
// order); hallado false when it has none. False when the read fails, with its error.
bool fCorralAnimal(const QString& codigo, QString& corral, bool& hallado, clsErrorBD& error);
// The history lines of the pen in the working farm by mode ("A" the latest entry line of each
// census animal, "B" exit lines, "T" entry lines). False when the read fails.
bool fCuentaCorral(const QString& modo, const QString& corral, int& numero, clsErrorBD& error);

// The individual weighings: for each element with kilos other than 0, in its own farm's file,
// on `fecha`: "Primera Pesada" (and the purchase weight) for an animal the file holds no
// weighing of; else the kilos of its weighing of that date and pen ("NO" without pen), or a
// new weighing. One unit over every farm written. False with the error's text (empty when a
// farm's file could not be joined, its notice then in `avisos`), nothing written.
bool fGrabaPesadasIndividuales(const QVector<clsPesadas>& elementos, const QVector<double>& kilos, const QString& fecha,
                               QString& error, clsAvisos& avisos);
// The same writes inside the caller's unit, over the farms `granjas` joined.
bool fEscribePesadasIndividuales(clsGranjasUnidad& granjas, const QVector<clsPesadas>& elementos,
                                 const QVector<double>& kilos, const QString& fecha, QString& error);
// Runs `escribe` inside one unit of work over the files of `farms` (joined before it begins;
// gConFiches back on the working farm after it): false with the error's text (empty when a
// farm's file could not be joined, its notice then added to `avisos`), nothing written then.
// `antesDeConfirmar` runs with everything written, right before the commit.
bool fEscribeEnGranjas(const QStringList& farms, const std::function<bool(clsGranjasUnidad&, QString&)>& escribe,
                       QString& error, clsAvisos& avisos, const std::function<void()>& antesDeConfirmar = {});
