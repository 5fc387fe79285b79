#pragma once
// The animals of a feed hopper at a date: the history lines `H` of one farm's file whose pen
// (`L`, through the line's NumLote) draws from the hopper, by selection mode ("A" animals on
// the farm, "B" animals that had left, "T" both) and narrowed by the capture window's
// criteria.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include "feeding/CapturaPesadas.h"
#include "feeding/clsPiensos.h"

class clsConexionBD;

// One animal of a hopper: its code, pen, entry date and guide of the stay, and farm.
struct clsAnimalTolva {
    QString codigo, corral, guiaAlta, idExp;
    QDate fecAlta;
};

// The hopper's animals of farm `farm` at `fecha` read on `con`, by farm and pen. False with the
// error's text when the read fails.
bool fAnimalesTolva(clsConexionBD& con, const QString& modo, const QDate& fecha, const QString& tolva,
                    const clsCriterioCaptura& criterio, const QString& farm, QVector<clsAnimalTolva>& animales,
                    QString& error);

// The elements of farm `farm` whose animal is among the hopper's animals at the date get that
// date (dd/mm/yyyy); the number of them, -1 when the read fails (elements untouched then).
int pDameAnimalesTolva(clsConexionBD& con, const QString& modo, const QString& fecha, const QString& tolva,
                       const clsCriterioCaptura& criterio, const QString& farm, QVector<clsPiensos>& coleccion);
// The same over animals already read by fAnimalesTolva.
int fMarcaAnimalesTolva(const QVector<clsAnimalTolva>& animales, const QString& fecha, const QString& farm,
                        QVector<clsPiensos>& coleccion);

// The collection made anew with one feed element per animal of the hopper at the date (farm,
// animal, pen, stay, the date), with the kilos texts given divided by `divisor` (none when a
// text is empty). False when the read fails, an animal comes twice or a kilos text is given
// with divisor 0; the elements made before stay.
bool pDameAnimalesTolvaFecha(clsConexionBD& con, const QString& modo, const clsCriterioCaptura& criterio,
                             const QString& farm, int divisor, const QString& tolva, const QString& fecha,
                             QVector<clsPiensos>& coleccion, const QString& acumulado, const QString& pienso);
