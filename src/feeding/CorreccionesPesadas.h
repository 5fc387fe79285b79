#pragma once
// The corrections that the weighing and feed consultation makes on an entry: every row of the
// working farm's file with one pen and one day (Pesadas.Lote, Piensos.Cod and
// DatosTipoPienso.Corral; the day of Fecha). A whole weighing or one animal of it deleted; a
// whole feed entry deleted with its feed-type rows and the purchase rows of its document; one
// animal of a feed entry deleted, its share of the feed and of the hopper stock spread over the
// rows left, and its share of each feed type over the rows of that type left.
//
// Each correction is one unit of work on the farm connection: a refused statement writes
// nothing of it and it answers false with the database's error (Jet number and text).
// `antesDeConfirmar` runs with everything written, right before the commit.

#include <QDate>
#include <QString>
#include <QVector>
#include <functional>

#include "common/clsColeccion.h"
#include "feeding/clsPesadas.h"
#include "feeding/clsPiensos.h"

struct clsEntradaPesadas {
    QString farm;
    QString corral;  // the pen as the grid shows it; empty for rows without a pen
    QDate fecha;
    QString animal;  // the one-animal corrections
};

struct clsFalloCorreccion {
    int numero = 0;
    QString texto;
};

bool fEliminaPesadaCompleta(const clsEntradaPesadas& e, clsFalloCorreccion& fallo,
                            const std::function<void()>& antesDeConfirmar = {});
bool fEliminaAnimalPesada(const clsEntradaPesadas& e, clsFalloCorreccion& fallo,
                          const std::function<void()>& antesDeConfirmar = {});
// The feed rows of the entry, then the purchase rows (Compras) of the document of its first
// feed-type row, dated as the feed-type save writes them (the document's date, else the feed
// date; none for a row without a document), then its feed-type rows.
bool fEliminaEntradaPiensos(const clsEntradaPesadas& e, clsFalloCorreccion& fallo,
                            const std::function<void()>& antesDeConfirmar = {});
// The animal's feed rows of the entry deleted; with n rows summing P and A before, every row
// left takes (P / n) / (n - 1) more feed and (A / n) / (n - 1) more stock. Its feed-type rows
// deleted; for each feed type it had, with m rows summing K, C and T, every row of that type left
// takes (K / m) / (m - 1), (C / m) / (m - 1) and (T / m) / (m - 1) more. Nothing is spread when
// no row is left.
bool fEliminaAnimalPiensos(const clsEntradaPesadas& e, clsFalloCorreccion& fallo,
                           const std::function<void()>& antesDeConfirmar = {});

// The entry's rows as the objects the capture dialogs change (farm, animal, pen and date), in
// animal order, one per animal and farm under the key animal code followed by farm code (the
// collection emptied first). False when the read fails.
bool fLeeColeccionPesadas(const clsEntradaPesadas& e, clsColeccion<clsPesadas>& coleccion, clsFalloCorreccion& fallo);
bool fLeeColeccionPiensos(const clsEntradaPesadas& e, clsColeccion<clsPiensos>& coleccion, clsFalloCorreccion& fallo);
