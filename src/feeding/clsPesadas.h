#pragma once
// Weighings: one row of Pesadas per animal and date (and pen), and the service that writes
// them. A weighing of many animals at once is one row per animal under one weighing code.
// Every writing operation is one unit of work on its connection (a savepoint inside the
// caller's unit, else its own): when it fails its rows are as they were and it answers false.
// The weighing code is drawn inside that unit, under its write lock.

#include <QDate>
#include <QPair>
#include <functional>

#include "platform/FilasPorBloques.h"
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class IPreguntas;
class clsAvisos;
class clsConexionBD;
class UnidadTrabajo;

// The weighing codes of a save that writes one weighing per animal inside its own unit: the
// first of each connection drawn as clsPesadas::fDameCodPesada draws it, the next ones numbered
// in memory (the largest plus one, as a new read would give) while the codes stay four-digit
// and under the last one; past it, or after a largest code of another shape, each one is drawn
// again.
class clsCodigosPesada {
public:
    bool fSiguiente(clsConexionBD& con, QString& codigo);
    // Whether the next code of the connection is numbered in memory, without a read of the
    // table (a caller that holds new weighings back writes them before a code that is read).
    bool fEnMemoria(const clsConexionBD& con) const;

private:
    struct tUltimo {
        clsConexionBD* con;
        int codigo;  // the last code given; 0 when the next one is drawn again
    };
    QVector<tUltimo> m_ultimos;
};

// Statements by blocks, for the saves that write a whole document at once: `paso` over the
// codes a block at a time with the block's marks ("?, ?, ..."); and `sql` (the codes' marks as
// %1; bound: the value, `fijos`, the codes) run for each value over the codes that take it, the
// values in the order they first come. (Rows by blocks: platform/FilasPorBloques.h.)
// Whether no code comes twice (in any case): the document-wide writers key the animals so.
bool fCodigosUnaVez(const QStringList& codigos);
bool fPorBloquesPesadas(const QStringList& codigos, const std::function<bool(const QStringList&, const QString&)>& paso);
bool fActualizaPorValor(clsConexionBD& con, const QString& sql, const QVariantList& fijos,
                        const QVector<QPair<double, QString>>& valores);

class clsPesadas {
public:
    QString mFecAlta;      // entry date of the stay (dd/mm/yyyy), empty when not known
    QString mGuiaAlta;     // entry guide of the stay
    QString mIdExp;
    QString mCodAnimal;
    QString mFecha;        // date of the weighing, dd/mm/yyyy
    double dKilos = 0;
    QString mDescripcion;
    QString mLote;

    // Inserts one weighing under a new code; an empty pen becomes "NO" (given back in lote). A
    // first weighing ("PRIMERA" in the description) also sets the purchase weight. False, with
    // nothing written, when a statement fails; when the code cannot be read the insert is not
    // tried and the read's error is added to `avisos` (left to the caller, who holds the
    // connection's description, when it runs inside the caller's unit).
    bool pInsertaPesada(const QString& explotacion, const QString& animal, const QString& fecha, double kilos,
                        const QString& descripcion, QString& lote, clsAvisos& avisos);
    // The same inside the caller's unit (which undoes it on a refusal), without a unit of its
    // own, the code taken from `codigos`: for a save that writes a weighing per animal. False
    // when no unit is open, the code cannot be drawn or a statement fails (the connection keeps
    // the description, the caller tells it). `pesoCompra` false: the caller has stored the
    // first weighing's purchase weight itself (an animal whose rows it has just written).
    bool pInsertaPesadaEnLote(clsCodigosPesada& codigos, const QString& explotacion, const QString& animal,
                              const QString& fecha, double kilos, const QString& descripcion, QString& lote,
                              bool pesoCompra = true);
    // The kilos of the weighing of that farm, animal, date and pen; a stored first or last
    // weighing keeps its description, a first one moves the purchase weight. False, showing
    // nothing, when a statement fails.
    bool pModificaPesada(const QString& explotacion, const QString& animal, const QString& fecha, double kilos,
                         const QString& descripcion, const QString& lote);
    // The elements with a date, under one code; asks first (through `preguntas`, before its
    // unit) when the animals already have a weighing that day. All or nothing; a failure adds
    // its error to `avisos`.
    bool pInsertaPesadaMasiva(const QVector<clsPesadas>& coleccion, IPreguntas& preguntas, clsAvisos& avisos);
    // Its three steps, for a caller that writes them inside a unit of its own: the code of a
    // weighing of the elements' animals and dates already stored (empty none; false when the
    // read fails), the question whether to replace it (before any unit), and the rows, all or
    // none (the new code drawn unless replacing; errorCodigo when it could not be read).
    static bool fPesadaExistente(const QVector<clsPesadas>& coleccion, QString& codigoHallado);
    static bool fPreguntaPesadaMasiva(const QString& codigoHallado, IPreguntas& preguntas);
    static bool fGrabaPesadaMasiva(const QVector<clsPesadas>& coleccion, const QString& codigoHallado, bool borrar,
                                   QString& errorCodigo);
    // Reads the elements' values into this object: it ends with the last one's (an empty
    // collection leaves it as it was).
    bool fPesadas(const QVector<clsPesadas>& coleccion);
    // The kilos of the elements' weighings (those not dated before their entry). All or nothing;
    // the database's error, or the notice that it ended, added to `avisos`.
    bool pModificaPesadasMasiva(const QVector<clsPesadas>& coleccion, clsAvisos& avisos);
    // Copies the weighings of mCodAnimal of farm mIdExp from mConexOr to mConexDestino under the farm
    // mIdExpDestino, leaving those the destination already holds. False (its message added to
    // `avisos`) when a statement fails, so that the caller's unit rolls back. `destinoSinFilas`:
    // the caller knows the destination holds no row of the animal.
    bool pTraspasaPesadasExp(clsConexionBD& mConexOr, clsConexionBD& mConexDestino, const QString& mIdExpDestino,
                             clsAvisos& avisos, bool destinoSinFilas = false);
    // The same for the animals of a document the destination holds no weighing of, at once
    // (fTraspasaFilasDocumento): `copiados` receives those copied, in upper case; the others are
    // left to pTraspasaPesadasExp. False when a refused copy could not be undone.
    static bool fTraspasaPesadasDocumento(clsConexionBD& origen, clsConexionBD& destino, const QString& idExp,
                                          const QStringList& animales, const QString& idExpDestino,
                                          QSet<QString>& copiados);

    // The next weighing code on the connection, drawn inside the caller's unit: the largest
    // code plus one ("0001" on an empty table); after "9999" the lowest code not in use. False
    // when no unit is open, the read fails or no code is left.
    static bool fDameCodPesada(clsConexionBD& con, QString& codigo);
    // The same; `sigue` tells whether the largest code read was four digits under the last one,
    // so that the next code is this one plus one.
    static bool fDameCodPesada(clsConexionBD& con, QString& codigo, bool& sigue);
    // The code has four digits: a file holds weighings under 9,999 codes at most.
    static constexpr int kCodigosPesada = 9999;
    // Whether the connection's file has `necesarios` codes left; `libres` is what is left (exact
    // when it falls short; -1 when the read fails).
    static bool fQuedanCodigos(clsConexionBD& con, int necesarios, int& libres);
    // The refusal of a save that needs more weighing codes than the file has left, added to `avisos`.
    static void pAvisoSinCodigos(int libres, int necesarios, clsAvisos& avisos);
    // Whether the animal has a weighing of that date and batch in the farm (read through the
    // connection's statement cache: the exits ask it once per animal); false also on an error.
    static bool fExistePesada(clsConexionBD& con, const QString& animal, const QVariant& fecha, const QString& explotacion,
                              const QString& lote);
    // What fExistePesada and then pModificaPesada or pInsertaPesada write for each element (its
    // farm, animal, date, kilos and pen; its entry date and guide for a first weighing), under
    // `descripcion`, for a whole document at once: the weighings of each farm, date and pen read
    // once by blocks of animals, the kilos written a statement per block and value, the new ones
    // numbered through `codigos` in the elements' order (as one new code drawn after another
    // numbers them). Inside the caller's unit only; false with nothing written (the caller then
    // writes them one by one, which tells each refusal) when no unit is open, two elements share
    // an animal (in any case), or a statement or a code was refused.
    // `ultimaNueva` (when given) receives the last element given a new code (-1 none).
    static bool fPesadasDocumento(const QVector<clsPesadas>& elementos, const QString& descripcion,
                                  clsCodigosPesada& codigos, int* ultimaNueva = nullptr);
    // The purchase weight of the animal (history lines of the stay when the entry date is
    // known, else all its lines of the farm; and its census row).
    static bool fActualizaPesoCompra(clsConexionBD& con, const QString& explotacion, const QString& animal,
                                     double kilos, const QDate& fecAlta, const QString& guiaAlta);
    static bool fEsPrimera(const QString& descripcion);
    static bool fEsUltima(const QString& descripcion);
    // The error of a code that could not be drawn (title "Error"), added to `avisos`: the
    // database's description, or, when there is none, the refusal of a file whose codes are all
    // in use.
    static void pAvisoCodPesada(const QString& descripcion, clsAvisos& avisos);
    // The same as one text, for a caller that shows it in its own message.
    static QString fErrorCodPesada(const clsConexionBD& con);
    // When `error` is that refusal (as fErrorCodPesada words it), adds it to `avisos` as the saves
    // tell it and answers true; any other error is left to the caller.
    static bool fAvisoSiSinCodigos(const QString& error, clsAvisos& avisos);

private:
    bool fEscribePesada(clsConexionBD& con, const QString& explotacion, const QString& animal, const QString& fecha,
                        double kilos, const QString& descripcion, const QString& codigo, QString& lote, bool pesoCompra = true);
    bool fGrabaPesada(clsConexionBD& con, UnidadTrabajo& unidad, const QString& explotacion, const QString& animal,
                      const QString& fecha, double kilos, const QString& descripcion, const QString& codigo,
                      QString& lote);
};
