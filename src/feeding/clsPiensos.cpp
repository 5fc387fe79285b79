/*
 * Writes, changes, looks up and copies the feed rows of animals in Piensos. The insert and the
 * modification each walk a collection inside one UnidadTrabajo: the first refused statement ends
 * the walk, and fConfirma is reached only when every step has succeeded, so no partial batch
 * stays. The insert keeps caches by date that live for one call, so a large collection costs few
 * reads. The two transfers hand the same column list, kinds and key to the shared routines of
 * TraspasoFilas and open no unit here.
 */
#include "feeding/clsPiensos.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include "common/Globales.h"
#include "feeding/TraspasoFilas.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsLectorFilas.h"
#include "platform/TextoFuente.h"

namespace {

// A text that is not a dd/MM/yyyy date gives an invalid QDate, which fValorFecha then turns into a
// null parameter.
QDate fFecha(const QString& texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }

// In SQL an equality with null matches no row, so a statement filtered by an unreadable date finds
// nothing.
QVariant fValorFecha(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

const char* const kErrorProceso = "Ocurrió un error en el Proceso de Piensos";

}  // namespace

// The stays of a farm that had ended before a feed date: the animals (upper case) and entry
// dates of its exit lines dated earlier. Read once per farm and date of a bulk insert.
bool clsPiensos::fSalidosAntes(const QString& idExp, const QDate& fecha, QSet<QString>& salidos) {
    // Each stay becomes one key such as "ES01|2024-03-05", the code in upper case and the entry
    // date in ISO form; pInsertaPiensosMasiva builds the same key to look an animal up, so both
    // must change together.
    salidos.clear();
    // The comparison is strict: an animal that left on the feed date itself still counts as
    // present and gets its row for that day.
    clsLectorFilas q(gConFiches(), S("SELECT Codigo, FechaAlta FROM HistGana WHERE Alta_Baja = 'B' AND FechaBaja < ? "
                                     "AND IdExp = ?"),
                     {fValorFecha(fecha), idExp.trimmed()});
    if (!q.fValida()) return false;
    while (q.fSiguiente()) salidos.insert(q.fTexto(0).trimmed().toUpper() + QLatin1Char('|') + q.fFecha(1).toString(Qt::ISODate));
    // The loop also stops when a read breaks off, so the error text is what tells a complete list
    // from a cut one.
    return q.fError().isEmpty();
}

// Takes each dated element in turn: clears its old row if asked, decides whether the animal was
// there, then inserts. The order matters, because an animal found absent still has its old row of
// that date cleared.
bool clsPiensos::pInsertaPiensosMasiva(const QVector<clsPiensos>& coleccion, bool bBorrar, bool bBorraImportePienso,
                                       QString& idExp, bool esRetro, QString& error) {
    error.clear();
    clsConexionBD& con = gConFiches();
    // inside a caller's unit the caller tells the error, once its unit is undone
    const bool propia = !con.fEnTransaccion();
    bool ok = false;
    {
        // propia has to be taken before this line: once the unit is open, the connection could no
        // longer tell whether the caller had one.
        UnidadTrabajo unidad(con);
        ok = unidad.fValida();
        // the stays of the farm ended before each feed date, read once per date (only elements
        // of the farm written are asked); a failed read counts the animals as present
        QHash<QDate, QSet<QString>> salidos;
        // The entry date is part of the key so that an animal that left and came back is judged by
        // its own stay: one ended in March does not block feed for a stay begun in June.
        const auto presente = [&](const clsPiensos& e, const QDate& fecha, const QDate& alta) {
            auto it = salidos.find(fecha);
            if (it == salidos.end()) {
                it = salidos.insert(fecha, {});
                if (!fSalidosAntes(e.mIdExp, fecha, *it)) it->clear();
            }
            return it->isEmpty() ||
                   !it->contains(e.mCodAnimal.trimmed().toUpper() + QLatin1Char('|') + alta.toString(Qt::ISODate));
        };
        // the animals with rows of the farm on each date to clear (feed, type shares; codes trimmed
        // and upper case, a wider match than the statement's), read once per date; a failed read
        // clears every animal's
        struct clsConFilas {
            QSet<QString> piensos, tipos;
            bool todos = false;
        };
        QHash<QDate, clsConFilas> conFilas;
        // Keyed by date alone, which is enough because idExp no longer changes once the loop has
        // handled its first element.
        const auto filasDe = [&](const QDate& dia) -> clsConFilas& {
            auto it = conFilas.find(dia);
            if (it != conFilas.end()) return *it;
            it = conFilas.insert(dia, {});
            const auto lee = [&](const char* tabla, QSet<QString>& codigos) {
                clsLectorFilas q(con, S("SELECT CodAnimal FROM %1 WHERE IdExp = ? AND Fecha = ?").arg(S(tabla)),
                                 {idExp, fValorFecha(dia)});
                if (!q.fValida()) return false;
                while (q.fSiguiente()) codigos.insert(q.fTexto(0).trimmed().toUpper());
                return q.fError().isEmpty();
            };
            it->todos = !lee("Piensos", it->piensos) || (bBorraImportePienso && !lee("DatosTipoPienso", it->tipos));
            return *it;
        };
        const QString borra = S("DELETE FROM Piensos WHERE IdExp = ? AND CodAnimal = ? AND Fecha = ?");
        const QString borraTipos = S("DELETE FROM DatosTipoPienso WHERE IdExp = ? AND CodAnimal = ? AND Fecha = ?");
        const QString inserta = S("INSERT INTO Piensos (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) "
                                  "VALUES (?, ?, ?, ?, ?, ?)");
        // the dates' texts read once each (a bulk insert has one feed date and few entry dates)
        QHash<QString, QDate> fechas;
        const auto fechaDe = [&](const QString& texto) {
            auto it = fechas.find(texto);
            if (it == fechas.end()) it = fechas.insert(texto, fFecha(texto));
            return *it;
        };
        for (const clsPiensos& e : coleccion) {
            if (!ok) break;
            // Done before the undated elements are skipped, so even an undated first element can
            // set the farm, and before filasDe first reads idExp.
            if (idExp.isEmpty()) idExp = e.mIdExp;
            if (e.mFecha.trimmed().isEmpty()) continue;
            const QString animal = e.mCodAnimal.trimmed();
            const QDate dia = fechaDe(e.mFecha);
            const QVariant fecha = fValorFecha(dia);
            // The pointer into conFilas stays good for the whole element, since only filasDe
            // inserts there and it is not called again until the next one.
            clsConFilas* filas = bBorrar ? &filasDe(dia) : nullptr;
            const QString clave = animal.toUpper();
            if (filas) {
                ok = (!(filas->todos || filas->piensos.contains(clave)) ||
                      con.fEjecutaEnCache(borra, {idExp, animal, fecha})) &&
                     (!bBorraImportePienso || !(filas->todos || filas->tipos.contains(clave)) ||
                      con.fEjecutaEnCache(borraTipos, {idExp, animal, fecha}));
                if (!ok) break;
            }
            const QDate alta = fechaDe(e.mFecAlta);
            // The farm is compared first because the stays in salidos are cached by date only:
            // presente must be asked solely for elements of idExp. An animal that entered on the
            // feed date counts as present.
            const bool escribe =
                esRetro || (e.mIdExp == idExp && alta.isValid() && alta <= dia && presente(e, dia, alta));
            if (escribe) {
                // A null pen code is stored as an empty text, not as a database null.
                ok = con.fEjecutaEnCache(inserta, {e.mIdExp, animal, fecha, e.dAcumulado, e.dPienso,
                                              e.mCod.isNull() ? QStringLiteral("") : e.mCod});
                if (filas) filas->piensos.insert(clave);  // a repeated element clears it again
            }
        }
        ok = ok && unidad.fConfirma();
    }
    if (!ok && propia) error = S(kErrorProceso);
    return ok;
}

bool clsPiensos::fPiensos(const QVector<clsPiensos>& coleccion) {
    // Assigning each element in turn would leave the same result, as every copy replaces the whole
    // object.
    if (!coleccion.isEmpty()) *this = coleccion.last();
    return true;
}

// For each dated element, updates its two amounts, then removes the purchase linked to the pen's
// feed entry of that date, and last the animal's feed-type cost rows.
bool clsPiensos::pModificaPiensosMasiva(const QVector<clsPiensos>& coleccion, QString& error) {
    error.clear();
    clsConexionBD& con = gConFiches();
    const QString farm = gConfiguracion().Explotacion.trimmed();
    bool ok = false;
    {
        UnidadTrabajo unidad(con);
        ok = unidad.fValida();
        for (const clsPiensos& e : coleccion) {
            if (!ok) break;
            if (e.mFecha.trimmed().isEmpty()) continue;
            const QVariant fecha = fValorFecha(fFecha(e.mFecha));
            ok = con.fEjecuta(S("UPDATE Piensos SET Acumulado = ?, Pienso = ? WHERE CodAnimal = ? AND Fecha = ? AND Cod = ? "
                                "AND IdExp = ?"),
                              {e.dAcumulado, e.dPienso, e.mCodAnimal, fecha, e.mCod, e.mIdExp});
            QVector<QVector<QVariant>> docs;
            long n = 1;
            // The purchase is known only through DatosTipoPienso, so its document must be read
            // before the delete below removes those rows.
            ok = ok && con.fDameMatriz(S("SELECT Documento, FechaDocu FROM DatosTipoPienso WHERE Corral = ? AND Fecha = ? "
                                         "AND idExp = ?"),
                                       {e.mCod, fecha, farm}, docs, n);
            // Without a linked document there is no purchase to remove, and the cost rows are
            // still deleted.
            if (ok && !docs.isEmpty())
                ok = con.fEjecuta(S("DELETE FROM Compras WHERE Documento = ? AND Fecha = ? AND idExp = ?"),
                                  {docs.first().value(0).toString(), fValorFecha(fFechaDeValor(docs.first().value(1))),
                                   farm});
            ok = ok && con.fEjecuta(S("DELETE FROM DatosTipoPienso WHERE IdExp = ? AND CodAnimal = ? AND Fecha = ?"),
                                    {e.mIdExp, e.mCodAnimal.trimmed(), fecha});
        }
        ok = ok && unidad.fConfirma();
    }
    if (!ok) error = S(kErrorProceso);
    return ok;
}

// Stops at the first hit. A plain "none found" and a failed read both answer false, so the caller
// must look at `error` to tell them apart.
bool clsPiensos::pExistePiensos(const QVector<clsPiensos>& coleccion, QString& error) {
    error.clear();
    for (const clsPiensos& e : coleccion) {
        if (e.mFecha.trimmed().isEmpty()) continue;
        QVector<QVector<QVariant>> filas;
        long n = 1;
        if (!gConFiches().fDameMatriz(S("SELECT Cod FROM Piensos WHERE IdExp = ? AND CodAnimal = ? AND Fecha = ?"),
                                      {e.mIdExp, e.mCodAnimal.trimmed(), fValorFecha(fFecha(e.mFecha))}, filas, n)) {
            error = S(kErrorProceso);
            return false;
        }
        // A row whose pen code is empty does not count as existing, and the search goes on with
        // the next element.
        if (!filas.isEmpty() && !filas.first().value(0).toString().isEmpty()) return true;
    }
    return false;
}

namespace {

// The columns of a feed row a transfer copies, their kinds and the key.
const QStringList& fColumnasTraspaso() {
    // kTiposTraspaso and kClaveTraspaso refer to these columns by position: a column added or
    // moved here must be matched in both.
    static const QStringList c{S("IdExp"), S("CodAnimal"), S("Fecha"), S("Acumulado"), S("Pienso"), S("Cod")};
    return c;
}
const char* const kTiposTraspaso = "TTFDDT";
// Positions in the list above: farm, animal and date identify a row.
const QList<int> kClaveTraspaso{0, 1, 2};

}  // namespace

// The source rows are chosen by this object's own mIdExp and mCodAnimal, which must be set before
// the call.
bool clsPiensos::pTraspasaPiensosExp(clsConexionBD& mConexOr, clsConexionBD& mConexDestino, const QString& mIdExpDestino,
                                     QString& error, bool destinoSinFilas) {
    error.clear();
    const bool ok = fTraspasaFilasAnimal(mConexOr, mConexDestino, S("Piensos"), fColumnasTraspaso(), S(kTiposTraspaso),
                                         kClaveTraspaso, mIdExp, mCodAnimal, mIdExpDestino, destinoSinFilas);
    if (!ok) error = S("Ocurrió un error en el traspaso de Pesadas de una explotación a Otra");
    return ok;
}

bool clsPiensos::fTraspasaPiensosDocumento(clsConexionBD& origen, clsConexionBD& destino, const QString& idExp,
                                           const QStringList& animales, const QString& idExpDestino,
                                           QSet<QString>& copiados) {
    // Sets no message: the caller learns the outcome from the result and from the codes in
    // `copiados`.
    return fTraspasaFilasDocumento(origen, destino, S("Piensos"), fColumnasTraspaso(), S(kTiposTraspaso), kClaveTraspaso,
                                   idExp, animales, idExpDestino, copiados);
}
