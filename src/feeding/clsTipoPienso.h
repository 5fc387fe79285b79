#pragma once
// Feed-type cost rows: the kilos of a feed entry assigned to a feed type, with the amount paid
// for that feed and its transport, spread in equal shares over the entry's animals as one
// DatosTipoPienso row per animal, and the purchase row of its document in Compras (one per
// farm). The writes run inside the caller's unit of work on the farm connection; the save of
// the feed-type dialog is one unit over every farm it writes.

#include <QString>
#include <QVector>
#include <functional>

#include "feeding/CapturaPesadas.h"
#include "feeding/clsPiensos.h"

class clsTipoPienso {
public:
    QString mIdExp;
    QString mCodAnimal;
    QString mFecha;       // feed date, dd/mm/yyyy
    double dKilos = 0;    // the animal's kilos; on the object that builds a collection, the whole kilos
    double dImpPienso = 0;
    double dImpPortes = 0;
    QString mCorral;
    QString mDocu;
    QString mFecDocu;     // dd/mm/yyyy, empty when none
    QString mTipo;
    QString mProveedor;

    // One row per dated feed row of the entry, with kilos, amount and transport divided by
    // `partes` (0: the number of dated rows, given back). False when a farm and animal come
    // twice or there is nothing to divide by.
    bool fCargaColeccionTipoPienso(const QVector<clsPiensos>& coleccion, double kilos, double importe, double portes,
                                   const QString& docu, const QString& fecDocu, const QString& tipo,
                                   const QString& proveedor, QVector<clsTipoPienso>& resultado, int& partes);
    // Deletes the earlier rows of the animals' date and pen, whatever their feed type. Inside
    // the caller's unit; false when a statement fails.
    bool pEliminaTipoPiensos(const QVector<clsTipoPienso>& coleccion);
    // Writes the dated rows of farm `idExp` (every farm when empty): a row already there for the
    // farm, animal, date and type takes these shares on top of its own. With a document, and a
    // feed type whose Tipo is not 'S', one purchase row per farm written, numbered after the
    // farm's highest Compras.Id, for the whole kilos of this object. Inside the caller's unit;
    // false when a statement fails, `sinContador` true when it was the purchase's number that
    // could not be drawn (the caller tells it, once its unit has ended).
    bool pInsertaTipoPienso(const QVector<clsTipoPienso>& coleccion, const QString& idExp, bool& sinContador);
    // Copies the feed rows (Piensos, not the feed-type rows) of mCodAnimal of farm mIdExp from
    // mConexOr to mConexDestino under the farm mIdExpDestino, as clsPiensos::pTraspasaPiensosExp
    // does: the dates the destination holds are skipped; false with its message in `error`.
    bool pTraspasaPiensosExp(clsConexionBD& mConexOr, clsConexionBD& mConexDestino, const QString& mIdExpDestino,
                             QString& error);
};

// One save of the feed-type dialog.
struct clsGrabacionTipoPienso {
    QVector<clsPiensos> coleccion;  // the feed entry's rows
    double kilos = 0, importe = 0, portes = 0;
    QString docu, fecDocu, tipo, proveedor;
    int animales = 0;       // the entry's animals over every farm (0: its dated rows)
    bool primera = true;    // the first save of the dialog replaces the animals' earlier rows
    bool todas = false;     // the entry spans every farm: the others' animals of the hopper too
    QString tolva, modo, fecha;  // the hopper, the selection mode and the date of that lookup
    clsCriterioCaptura criterio;
};

// FallaContador: the save failed because a purchase's number could not be drawn.
enum class ResultadoTipoPienso { Correcto, FallaColeccion, FallaGrabacion, FallaContador };
// The save: the working farm's rows from the entry, with `todas` every other farm's animals of
// the hopper at the date (each farm with a file, in code order; one whose animals cannot be read
// is passed over and counted in `sinCargar`, for the window to tell each with "Ocurrió un error
// cargando los Piensos iniciales" before the save's own result); all in one unit of work over
// the farms' files. Nothing written unless Correcto; `error` the database's text (a farm's file
// that could not be joined told in `avisos`, for the window to show before the save's result).
// `antesDeConfirmar` runs with everything written, right before the commit.
ResultadoTipoPienso fGrabaTipoPiensoExplotaciones(const clsGrabacionTipoPienso& g, QString& error, int& sinCargar,
                                                  clsAvisos& avisos, const std::function<void()>& antesDeConfirmar = {});
