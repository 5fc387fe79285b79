/*
 * Copies the dated rows of animals from one farm's file into another's under a new farm code.
 * fTraspasaFilasAnimal takes one animal: it reads its rows, brings each value to its column's
 * kind, drops rows with an incomplete key and inserts those whose key is not there yet.
 * fTraspasaFilasDocumento does the same for many animals inside the database with INSERT ...
 * SELECT, and leaves out of `copiados` the animals it did not copy, which then need the first
 * function. Table and column names enter the SQL as text; codes and copied values of the
 * one-animal path are bound.
 */
#include "feeding/TraspasoFilas.h"

#include <QDate>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>
#include <QVector>
#include <optional>

#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsFilaLeida.h"

bool fLeeFilasPreparadas(clsConexionBD& con, const QString& sql, const QVariantList& valores, int columnas,
                         QVector<QVector<QVariant>>& filas) {
    QSqlQuery* lectura = con.fSentencia(sql, valores);
    if (!lectura) return false;
    while (lectura->next()) {
        QVector<QVariant> f;
        for (int i = 0; i < columnas; ++i) f << lectura->value(i);
        filas << f;
    }
    // Closes the cursor but keeps the statement prepared, so the read holds nothing open while the
    // caller writes; the values are already in `filas`.
    lectura->finish();
    return true;
}

bool fTraspasaFilasAnimal(clsConexionBD& origen, clsConexionBD& destino, const QString& tabla,
                          const QStringList& columnas, const QString& tipos, const QList<int>& clave,
                          const QString& idExp, const QString& animal, const QString& idExpDestino,
                          bool destinoSinFilas) {
    // a unit of its own unless the caller's is open (which undoes the whole on a refusal)
    std::optional<UnidadTrabajo> unidad;
    if (!destino.fEnTransaccion()) {
        unidad.emplace(destino);
        if (!unidad->fValida()) return false;
    }
    // the statements stay prepared on the connection, animal after animal
    QVector<QVector<QVariant>> filas;
    // All rows are in memory before the first insert. When two of them share a key in the
    // destination, the one that comes first in this order is kept.
    if (!fLeeFilasPreparadas(origen,
                             QStringLiteral("SELECT %1 FROM %2 WHERE CodAnimal = ? AND IdExp = ? ORDER BY Fecha")
                                 .arg(columnas.join(QStringLiteral(", ")), tabla),
                             {animal, idExp}, int(columnas.size()), filas))
        return false;
    QStringList condicion, marcas;
    // Turns key positions into the look-up condition. For the weighings, positions 0, 1, 2 and 6
    // give "IdExp = ? AND CodAnimal = ? AND Fecha = ? AND Lote = ?"; the values are bound in the
    // same order further down.
    for (int c : clave) condicion << columnas.at(c) + QStringLiteral(" = ?");
    for (int i = 0; i < columnas.size(); ++i) marcas << QStringLiteral("?");
    const QString existe = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                               .arg(columnas.first(), tabla, condicion.join(QStringLiteral(" AND ")));
    const QString inserta = QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(tabla, marcas.join(QStringLiteral(", ")));
    QVector<QVariantList> copias;
    QSet<QString> claves;  // the keys of the copy in upper case
    bool repetidas = false;
    for (const auto& f : filas) {
        QVariantList valores;
        bool completa = true;
        for (int i = 0; i < columnas.size(); ++i) {
            const QChar tipo = tipos.at(i);
            QVariant v;
            if (tipo == QLatin1Char('F')) {
                const QDate d = fFechaDeValor(f.value(i));
                // An unreadable date stays null: the row is dropped if the date is part of the
                // key, otherwise it is stored without one.
                if (d.isValid()) v = d;
            } else if (tipo == QLatin1Char('D')) {
                v = f.value(i).toDouble();
            } else {
                v = f.value(i).isNull() ? QString() : f.value(i).toString();
            }
            if (clave.contains(i) && (v.isNull() || v.toString().isEmpty())) completa = false;
            valores << v;
        }
        if (!completa) continue;
        // The animal goes in as the caller spells it, whatever the case of the stored code.
        valores[0] = idExpDestino;
        valores[1] = animal;
        QString k;
        // The zero character keeps the parts apart: without it "AB" + "C" and "A" + "BC" would
        // give the same key.
        for (int c : clave) k += valores.at(c).toString().toUpper() + QChar(0);
        if (claves.contains(k)) repetidas = true;
        claves.insert(k);
        copias << valores;
    }
    // One repeated key turns the look-up on for the whole animal, because a row inserted earlier
    // in this loop then has to be found.
    const bool busca = !destinoSinFilas || repetidas;
    for (const QVariantList& valores : copias) {
        bool existeFila = false;
        if (busca) {
            QVariantList claveDestino;
            for (int c : clave) claveDestino << valores.at(c);
            if (!destino.fLeeFilas(existe, claveDestino, [&](const clsFilaLeida&) { return !(existeFila = true); }))
                return false;
        }
        if (!existeFila && !destino.fEjecutaEnCache(inserta, valores)) return false;
    }
    // Inside a caller's transaction there is no unit to confirm here, and true just means that the
    // statements ran.
    return !unidad || unidad->fConfirma();
}

namespace {

// The rows fTraspasaFilasAnimal writes as they are read: on the embedded back-end a text or
// null in a text column, a number or null in a number column, a date in the stored form (or
// null; the year 0 is no date to the program); on the server a date at midnight (the column
// types hold the rest).
QString fSinCambio(bool sqlite, const QString& columna, QChar tipo) {
    // A stored date passes when formatting it gives the same text: '2024-03-05 00:00:00' does,
    // '2024-03-05' does not. COALESCE turns the null of an unreadable date into 0; a null would
    // slip through the NOT (...) of the caller's query, and the animal would not be set apart.
    if (tipo == QLatin1Char('F'))
        return sqlite ? QStringLiteral("(%1 IS NULL OR (typeof(%1) = 'text' AND substr(%1, 1, 4) <> '0000' AND "
                                       "COALESCE(strftime('%Y-%m-%d 00:00:00', %1) = %1, 0)))")
                            .arg(columna)
                      : QStringLiteral("(%1 IS NULL OR %1 = date_trunc('day', %1))").arg(columna);
    if (!sqlite) return QStringLiteral("TRUE");
    return tipo == QLatin1Char('D') ? QStringLiteral("typeof(%1) IN ('integer', 'real', 'null')").arg(columna)
                                    : QStringLiteral("typeof(%1) IN ('text', 'null')").arg(columna);
}

}  // namespace

bool fTraspasaFilasDocumento(clsConexionBD& origen, clsConexionBD& destino, const QString& tabla,
                             const QStringList& columnas, const QString& tipos, const QList<int>& clave,
                             const QString& idExp, const QStringList& animales, const QString& idExpDestino,
                             QSet<QString>& copiados) {
    if (!destino.fEnTransaccion() || animales.isEmpty()) return true;
    const bool sqlite = origen.fMotor() == MotorBD::SQLite;
    const QString codigo = columnas.at(1);
    // the code exactly as the document gives it (the columns compare without case)
    const QString exacto = sqlite ? codigo + QStringLiteral(" COLLATE BINARY") : QStringLiteral("CAST(%1 AS text)").arg(codigo);
    // For the weighings the select list becomes "?, CodAnimal, Fecha, COALESCE(Kilos, 0),
    // COALESCE(Descripcion, '')" and so on, and `completa` becomes " AND Fecha IS NOT NULL AND
    // Lote IS NOT NULL AND Lote <> ''". The loop starts at 2 since farm and animal are set here.
    QStringList sinCambio, valores{QStringLiteral("?"), codigo}, completa;
    for (int i = 2; i < columnas.size(); ++i) {
        const QChar tipo = tipos.at(i);
        const QString& c = columnas.at(i);
        sinCambio << fSinCambio(sqlite, c, tipo);
        valores << (tipo == QLatin1Char('F')   ? c
                    : tipo == QLatin1Char('D') ? QStringLiteral("COALESCE(%1, 0)").arg(c)
                                               : QStringLiteral("COALESCE(%1, '')").arg(c));
        // a row with a part of its key empty is not copied
        if (clave.contains(i))
            completa << (tipo == QLatin1Char('T') ? QStringLiteral(" AND %1 IS NOT NULL AND %1 <> ''").arg(c)
                                                  : QStringLiteral(" AND %1 IS NOT NULL").arg(c));
    }
    // each table named with its file: the statement reads one and writes the other
    const QString desde = origen.mEsquema() + QLatin1Char('.') + tabla, hacia = destino.mEsquema() + QLatin1Char('.') + tabla;
    // one unit: a refusal of any block undoes them all, and every animal goes one by one
    UnidadTrabajo unidad(destino);
    // True with `copiados` untouched means that nothing was copied, not that something broke;
    // false is kept for a confirmation that fails.
    if (!unidad.fValida()) return true;
    // Merged into `copiados` after the confirmation only, so blocks that were undone are not
    // reported as copied.
    QSet<QString> hechos;
    constexpr int kBloque = 400;
    for (int i = 0; i < animales.size(); i += kBloque) {
        const QStringList bloque = animales.mid(i, kBloque);
        const QString marcas = QStringList(bloque.size(), QStringLiteral("?")).join(QLatin1Char(','));
        QVariantList v{idExp};
        for (const QString& a : bloque) v << a;
        // the animals with a row the copy would change
        QSet<QString> aparte;
        // The codes are bound twice. The first list finds rows as the column compares, the second
        // asks for the exact spelling, so a row stored as "es01" for "ES01" puts its animal in
        // `aparte`.
        const QString leeAparte = QStringLiteral("SELECT DISTINCT ") + codigo + QStringLiteral(" FROM ") + desde +
                                  QStringLiteral(" WHERE IdExp = ? AND ") + codigo + QStringLiteral(" IN (") + marcas +
                                  QStringLiteral(") AND NOT (") + exacto + QStringLiteral(" IN (") + marcas +
                                  QStringLiteral(") AND ") + sinCambio.join(QStringLiteral(" AND ")) + QLatin1Char(')');
        if (!origen.fLeeFilas(leeAparte, v + QVariantList(bloque.begin(), bloque.end()), [&](const clsFilaLeida& f) {
                aparte.insert(f.fTexto(0).toUpper());
                return true;
            })) {
            unidad.pAnula();
            return true;
        }
        // Bound by position: the new farm for the select list, the old farm for the WHERE, then
        // the codes.
        QVariantList copia{idExpDestino, idExp};
        QStringList lista;
        for (const QString& a : bloque)
            if (!aparte.contains(a.toUpper())) {
                copia << a;
                lista << a;
            }
        // A block whose animals were all set apart would give an empty IN list.
        if (lista.isEmpty()) continue;
        const QString inserta =
            QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE IdExp = ? AND %5 IN (%6)%7 ORDER BY %5, %8")
                .arg(hacia, columnas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")), desde, codigo,
                     QStringList(lista.size(), QStringLiteral("?")).join(QLatin1Char(',')), completa.join(QString()),
                     columnas.at(2));
        // Runs on origen but writes destino's table, while the unit belongs to destino: the undo
        // covers these rows only if both work in the same database session.
        if (!origen.fEjecuta(inserta, copia)) {
            unidad.pAnula();
            return true;
        }
        for (const QString& a : lista) hechos.insert(a.toUpper());
    }
    if (!unidad.fConfirma()) return false;
    copiados.unite(hechos);
    return true;
}
