/*
 * Deletes or rebalances the rows of one pen and day, and reads them back as collections. The
 * deletions build their WHERE with fCondicion and run inside fEnUnidad, which commits all the
 * statements or undoes them. Within a unit the order matters: sums and document data are read
 * before the rows that hold them are deleted. The collection readers use the same condition but
 * open no unit of work.
 */
#include "feeding/CorreccionesPesadas.h"

#include "common/Globales.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// The rows of the entry in `tabla`: its farm, its pen (`corral` the pen's column) and its day.
struct clsCondicionEntrada {
    // `valores` holds one value per placeholder of `texto`, in the same order. Callers that add
    // text before or after it must add their values on the same side.
    QString texto;
    QVariantList valores;
};

// The day is a half-open range, so 5 May matches from 5 May 00:00 up to, but not including, 6 May,
// whatever the time stored. Column names are parameters because the tables name the pen
// differently.
clsCondicionEntrada fCondicion(const clsEntradaPesadas& e, const QString& farmCol, const QString& corralCol) {
    clsCondicionEntrada c;
    c.texto = farmCol + S(" = ? AND Fecha >= ? AND Fecha < ? AND ");
    c.valores = {e.farm, e.fecha, e.fecha.addDays(1)};
    const QString corral = e.corral.trimmed();
    // Trimming only decides whether there is a pen. The value bound below is the pen exactly as
    // the entry holds it.
    if (corral.isEmpty()) {
        // a row without a pen shows an empty pen
        c.texto += S("(") + corralCol + S(" IS NULL OR ") + corralCol + S(" = '')");
    } else {
        c.texto += corralCol + S(" = ?");
        c.valores << e.corral;
    }
    return c;
}

// One correction: the unit, the work, the hook before the commit, the error of what failed.
bool fEnUnidad(clsFalloCorreccion& fallo, const std::function<bool(clsConexionBD&)>& trabajo,
               const std::function<void()>& antesDeConfirmar) {
    // `trabajo` must use the connection it is given, since the unit of work is opened on that one,
    // and must return false at the first refused statement so that nothing is committed.
    clsConexionBD& con = gConFiches();
    fallo = {};
    UnidadTrabajo unidad(con);
    bool ok = unidad.fValida() && trabajo(con);
    // The hook runs only when the work succeeded. It returns nothing, so it cannot stop the
    // commit, and the commit may still fail after it has run.
    if (ok && antesDeConfirmar) antesDeConfirmar();
    if (ok) ok = unidad.fConfirma();
    if (!ok) {
        // The error is copied before pAnula, so nothing the undo does on the connection can
        // replace it.
        fallo.numero = con.fUltimoError();
        fallo.texto = con.fUltimaDescripcion();
        unidad.pAnula();
    }
    return ok;
}

// Keeps a null sum null, which SQL gives when no row has a value, so that fCuota can tell it from
// a number.
QVariant fSuma(const QVariant& v) { return v.isNull() ? QVariant() : QVariant(v.toDouble()); }

// What each remaining row takes when one of `filas` rows goes: the mean row divided among the
// others. With 4 rows summing 120, the mean is 30 and each of the 3 left takes 10. If all held 30
// they now hold 40, and the total is still 120. The first test avoids dividing by zero when the
// only row goes.
double fCuota(const QVariant& suma, double filas) {
    if (filas <= 1 || suma.isNull()) return 0;
    return (suma.toDouble() / filas) / (filas - 1);
}
}  // namespace

namespace {
// The weighings of the entry deleted: all of them, or only the entry's animal's.
bool fBorraPesadas(const clsEntradaPesadas& e, bool soloAnimal, clsFalloCorreccion& fallo,
                   const std::function<void()>& antesDeConfirmar) {
    return fEnUnidad(
        fallo,
        [&](clsConexionBD& con) {
            clsCondicionEntrada c = fCondicion(e, S("IdExp"), S("Lote"));
            // Without this extra condition the same statement deletes the weighings of the whole
            // pen and day.
            if (soloAnimal) {
                c.texto += S(" AND CodAnimal = ?");
                c.valores << e.animal.trimmed();
            }
            return con.fEjecuta(S("DELETE FROM Pesadas WHERE ") + c.texto, c.valores);
        },
        antesDeConfirmar);
}
}  // namespace

bool fEliminaPesadaCompleta(const clsEntradaPesadas& e, clsFalloCorreccion& fallo,
                            const std::function<void()>& antesDeConfirmar) {
    return fBorraPesadas(e, false, fallo, antesDeConfirmar);
}

bool fEliminaAnimalPesada(const clsEntradaPesadas& e, clsFalloCorreccion& fallo,
                          const std::function<void()>& antesDeConfirmar) {
    return fBorraPesadas(e, true, fallo, antesDeConfirmar);
}

// Runs in three steps: feed rows, purchase rows, feed-type rows. The feed-type rows go last
// because the document that identifies the purchase is read from them.
bool fEliminaEntradaPiensos(const clsEntradaPesadas& e, clsFalloCorreccion& fallo,
                            const std::function<void()>& antesDeConfirmar) {
    return fEnUnidad(
        fallo,
        [&](clsConexionBD& con) {
            const clsCondicionEntrada p = fCondicion(e, S("IdExp"), S("Cod"));
            if (!con.fEjecuta(S("DELETE FROM Piensos WHERE ") + p.texto, p.valores)) return false;
            const clsCondicionEntrada t = fCondicion(e, S("idExp"), S("Corral"));
            QVector<QVariant> fila;
            bool hay = false;
            if (!con.fPrimeraFila(S("SELECT Documento, FechaDocu FROM DatosTipoPienso WHERE ") + t.texto +
                                      S(" ORDER BY CodAnimal, TipoPienso"),
                                  t.valores, fila, hay))
                return false;
            // With no feed-type row, or a blank document in the first one, the text is empty and
            // Compras is left alone.
            const QString documento = hay ? fila.value(0).toString().trimmed() : QString();
            // the purchase row the feed-type save wrote for that document: on the document's date,
            // or on the feed date when the document has none (a row without a document wrote none)
            if (!documento.isEmpty()) {
                const QDate docu = fFechaDeValor(fila.value(1));
                // For a feed entry of 5 May whose document is dated 3 May, the purchase is looked
                // for on 3 May. Without a valid document date it is looked for on 5 May.
                const QDate dia = docu.isValid() ? docu : e.fecha;
                if (!con.fEjecuta(S("DELETE FROM Compras WHERE IdExp = ? AND Documento = ? AND Fecha >= ? AND Fecha < ?"),
                                  {e.farm, documento, dia, dia.addDays(1)}))
                    return false;
            }
            return con.fEjecuta(S("DELETE FROM DatosTipoPienso WHERE ") + t.texto, t.valores);
        },
        antesDeConfirmar);
}

// Handles the feed rows first and the feed types second, each as read sums, delete, spread. Either
// part may find nothing of the animal and is then skipped. If both do, the correction succeeds
// without changing a row.
bool fEliminaAnimalPiensos(const clsEntradaPesadas& e, clsFalloCorreccion& fallo,
                           const std::function<void()>& antesDeConfirmar) {
    const QString animal = e.animal.trimmed();
    return fEnUnidad(
        fallo,
        [&](clsConexionBD& con) {
            // the feed: n rows summing P and A before the deletion
            const clsCondicionEntrada p = fCondicion(e, S("IdExp"), S("Cod"));
            QVector<QVariant> fila;
            bool hay = false;
            // One query gives the row count, both sums and how many rows are the animal's. The
            // animal is bound first because its placeholder stands in the SELECT list, ahead of
            // those of the WHERE.
            if (!con.fPrimeraFila(S("SELECT COUNT(*), SUM(Pienso), SUM(Acumulado), SUM(CASE WHEN CodAnimal = ? THEN 1 "
                                    "ELSE 0 END) FROM Piensos WHERE ") +
                                      p.texto,
                                  QVariantList{animal} + p.valores, fila, hay))
                return false;
            const double n = hay ? fila.value(0).toDouble() : 0;
            const bool suyas = hay && fila.value(3).toDouble() > 0;
            // Spreading without this test would add feed to the pen for an animal that had no rows
            // in it.
            if (suyas) {
                const double pienso = fCuota(fSuma(fila.value(1)), n);
                const double acumulado = fCuota(fSuma(fila.value(2)), n);
                if (!con.fEjecuta(S("DELETE FROM Piensos WHERE ") + p.texto + S(" AND CodAnimal = ?"),
                                  p.valores + QVariantList{animal}))
                    return false;
                // Reuses the condition of the whole entry. As the animal's rows are already gone,
                // it reaches only those left.
                if (n > 1 && !con.fEjecuta(S("UPDATE Piensos SET Pienso = Pienso + ?, Acumulado = Acumulado + ? WHERE ") +
                                               p.texto,
                                           QVariantList{pienso, acumulado} + p.valores))
                    return false;
            }
            // the feed types: per type, m rows summing K, C and T before the deletion
            const clsCondicionEntrada t = fCondicion(e, S("idExp"), S("Corral"));
            QVector<QVector<QVariant>> tipos;
            long leidas = 0;
            // Must run before the deletion below, because afterwards neither the full sums nor the
            // animal's types could be known.
            if (!con.fDameMatriz(S("SELECT TipoPienso, COUNT(*), SUM(Kilos), SUM(CosteKilos), SUM(CostePortes), "
                                   "SUM(CASE WHEN CodAnimal = ? THEN 1 ELSE 0 END) FROM DatosTipoPienso WHERE ") +
                                     t.texto + S(" GROUP BY TipoPienso ORDER BY TipoPienso"),
                                 QVariantList{animal} + t.valores, tipos, leidas))
                return false;
            bool tieneTipos = false;
            for (const auto& r : tipos) tieneTipos = tieneTipos || r.value(5).toDouble() > 0;
            // True, not false: the changes already made to Piensos must still be committed.
            if (!tieneTipos) return true;
            if (!con.fEjecuta(S("DELETE FROM DatosTipoPienso WHERE ") + t.texto + S(" AND CodAnimal = ?"),
                              t.valores + QVariantList{animal}))
                return false;
            for (const auto& r : tipos) {
                const double m = r.value(1).toDouble();
                // Types the animal did not have keep their amounts, and a type whose only row was
                // deleted has no row to take a share.
                if (r.value(5).toDouble() <= 0 || m <= 1) continue;
                // GROUP BY gathers the rows with a null type into one group, but "= NULL" matches
                // no row in SQL, so that group needs IS NULL and binds no type.
                const bool sinTipo = r.value(0).isNull();
                const QString tipo = sinTipo ? S(" AND TipoPienso IS NULL") : S(" AND TipoPienso = ?");
                // The three shares come first, in the order of the SET list. For a type with 5
                // rows summing 100 kilos, each row left takes 100 / 5 / 4 = 5 kilos more.
                QVariantList valores{fCuota(fSuma(r.value(2)), m), fCuota(fSuma(r.value(3)), m),
                                     fCuota(fSuma(r.value(4)), m)};
                valores += t.valores;
                if (!sinTipo) valores << r.value(0);
                if (!con.fEjecuta(S("UPDATE DatosTipoPienso SET Kilos = Kilos + ?, CosteKilos = CosteKilos + ?, "
                                    "CostePortes = CostePortes + ? WHERE ") +
                                      t.texto + tipo,
                                  valores))
                    return false;
            }
            return true;
        },
        antesDeConfirmar);
}

namespace {
// The farm and animal of every row of the entry in `tabla`, in animal order.
bool fLeeAnimales(const clsEntradaPesadas& e, const QString& tabla, const QString& corralCol,
                  QVector<QVector<QVariant>>& filas, clsFalloCorreccion& fallo) {
    clsConexionBD& con = gConFiches();
    const clsCondicionEntrada c = fCondicion(e, S("IdExp"), corralCol);
    long n = 0;
    if (con.fDameMatriz(S("SELECT IdExp, CodAnimal FROM ") + tabla + S(" WHERE ") + c.texto + S(" ORDER BY CodAnimal"),
                        c.valores, filas, n))
        return true;
    // `fallo` is filled only here; after a successful read it stays as the caller passed it.
    fallo.numero = con.fUltimoError();
    fallo.texto = con.fUltimaDescripcion();
    return false;
}

// The objects of the entry's rows: farm, animal, the entry's pen (`corral` its member) and date;
// a second row of the same animal and farm adds nothing (the key is taken).
template <class T>
bool fLeeColeccion(const clsEntradaPesadas& e, const QString& tabla, const QString& corralCol, QString T::*corral,
                   clsColeccion<T>& coleccion, clsFalloCorreccion& fallo) {
    // Emptied before the read, so a failure leaves an empty collection and not the previous
    // entry's objects.
    coleccion.pVacia();
    QVector<QVector<QVariant>> filas;
    if (!fLeeAnimales(e, tabla, corralCol, filas, fallo)) return false;
    for (const auto& f : filas) {
        T p;
        p.mIdExp = f.value(0).toString().trimmed();
        p.mCodAnimal = f.value(1).toString().trimmed();
        // Pen and date come from the entry, not from the row, so every object carries the pen as
        // the entry holds it and a date without time.
        p.*corral = e.corral;
        p.mFecha = e.fecha.toString(S("dd/MM/yyyy"));
        coleccion.fAnade(p, p.mCodAnimal + p.mIdExp);
    }
    return true;
}
}  // namespace

// The column named in the text and the member pointer must stand for the same pen, as the compiler
// cannot check one against the other.
bool fLeeColeccionPesadas(const clsEntradaPesadas& e, clsColeccion<clsPesadas>& coleccion, clsFalloCorreccion& fallo) {
    return fLeeColeccion(e, S("Pesadas"), S("Lote"), &clsPesadas::mLote, coleccion, fallo);
}

bool fLeeColeccionPiensos(const clsEntradaPesadas& e, clsColeccion<clsPiensos>& coleccion, clsFalloCorreccion& fallo) {
    return fLeeColeccion(e, S("Piensos"), S("Cod"), &clsPiensos::mCod, coleccion, fallo);
}
