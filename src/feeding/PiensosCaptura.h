#pragma once
// The feed entries of the capture dialogs: the animals of a pen or of a hopper counted at the
// feed date, the shares of the kilos, and the saves that write feed rows with weighings, or
// feed rows into several farms' files, each in one unit of work.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "feeding/CapturaPesadas.h"
#include "feeding/clsPesadas.h"
#include "feeding/clsPiensos.h"

// The working farm's animals present in the pen at the date by mode, narrowed by the criteria.
// False with the error's text.
bool fCuentaAnimalesCorral(const QString& modo, const QDate& fecha, const QString& corral,
                           const clsCriterioCaptura& criterio, int& numero, QString& error);

// Every element gets the date and accumulated / n, feed / n (all the decimals).
void pRepartePiensos(QVector<clsPiensos>& elementos, const QString& fecha, double acumulado, double pienso, int n);
// The elements with a date get accumulated / n and feed / n; false when none has one.
bool fRepartePiensoTolva(QVector<clsPiensos>& elementos, const QString& fecha, double acumulado, double pienso, int n);

// The farms of the elements, in the order they first come (a farm's elements form one group).
QStringList fGranjasElementos(const QVector<clsPiensos>& elementos);

// The feed rows of the working farm and the weighings of a feed-and-weighing entry, in one
// unit: `piensos` (unless escribePiensos is false) through the bulk insert, the weighings with a
// date under the code `codigoPesada` when replacing it (borrarPesadas), else a new one. False
// with the error's text, nothing written (errorCodigo: the weighing code could not be drawn).
bool fGrabaPiensoPesadas(const QVector<clsPiensos>& piensos, bool escribePiensos, bool bBorrar,
                         bool bBorraImportePienso, const QVector<clsPesadas>& pesadas, const QString& codigoPesada,
                         bool borrarPesadas, QString& error, QString& errorCodigo);

// Whether any farm of the elements already holds a feed row of their animals and date, each
// farm read in its own file (a farm without one holds none). False when a read fails.
bool fExistenPiensosGranjas(const QVector<clsPiensos>& elementos, bool& existe);

// The weights of a collective entry (each element in its own farm's file, see
// fGrabaPesadasIndividuales) and the feed rows of each farm's elements into that farm's
// file, in one unit over those farms. False with the error's text (empty when a farm's file
// could not be joined: its notice then in `avisos`); nothing written then.
bool fGrabaPesoPiensoIndiv(const QVector<clsPesadas>& pesadas, const QVector<double>& kilos, const QString& fecha,
                           const QVector<clsPiensos>& piensos, bool escribePiensos, bool bBorrar,
                           bool bBorraImportePienso, QString& error, clsAvisos& avisos);

// One hopper delivery.
struct clsEntregaTolva {
    QString fecha;          // dd/mm/yyyy
    double acumulado = 0;
    double pienso = 0;
    QString tolva;
    QString modo;           // "A", "B", "T"; empty: the caller's selection without tests
    clsCriterioCaptura criterio;
};

// The count of one farm's animals of the delivery: with a mode, the farm's elements found among
// the hopper's animals get the date; without, every element of the farm. filas: the hopper
// query's rows (-1 without a mode); false when the read fails.
bool fCuentaTolvaGranja(clsConexionBD& con, const QString& farm, const clsEntregaTolva& entrega,
                        QVector<clsPiensos>& elementos, int& filas, int& contados);
// The same of the working farm.
bool fCuentaTolvaPropia(const clsEntregaTolva& entrega, QVector<clsPiensos>& elementos, int& filas, int& contados);

// Whether the farms file's Parametro holds the row "TickPieso" (the feed-type box then starts unticked).
bool fParametroTickPieso();
// The heading of a pen in the feed dialogs: "Corral: " code " | " name (no name for an unknown pen).
QString fRotuloCorral(const QString& corral);

// The hopper feed of every farm: the first pass dates and counts each farm's animals (the
// elements of a farm without a file get none); `sinAnimales` lists the farms whose hopper query
// found nothing. The total counted; -1 when a read fails (its error).
int fCuentaTolvaTodas(QVector<clsPiensos>& elementos, const clsEntregaTolva& entrega, QStringList& sinAnimales,
                      clsErrorBD& error);
// The write of every farm group's dated elements in one unit over their files, each farm's
// stored rows of those animals and dates replaced; the working farm's written only when
// `escribePropia` (replacing only with `borrarPropia`). False with the error (its text empty when
// a farm's file could not be joined: its notice then in `avisos`); nothing written then.
// `antesDeConfirmar` runs with everything written, right before the commit.
bool fEscribePiensosTolva(const QVector<clsPiensos>& elementos, bool escribePropia, bool borrarPropia,
                          bool bBorraImportePienso, bool esRetro, clsErrorBD& error, clsAvisos& avisos,
                          const std::function<void()>& antesDeConfirmar = {});
