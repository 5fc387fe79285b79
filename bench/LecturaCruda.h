#pragma once
// The raw baseline of the grid benchmarks (SQLite): a query run by sqlite3 steps on the
// connection's own handle, its values bound in order, every column of every row read as text.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QSqlDriver>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include "platform/EnlaceSqlite.h"
#include "platform/clsConexionBD.h"

// The sqlite3 handle under a connection.
inline sqlite3* fSqliteDe(clsConexionBD& con) {
    return *static_cast<sqlite3**>(con.fBaseQt().driver()->handle().data());
}

// Steps `sql` (the program's text, qualified here) on `con`: the bytes of text read, -1 when it
// does not prepare; `filas` (when given) the rows stepped; `primera`: only the first row.
inline long long fLecturaCruda(clsConexionBD& con, const QString& sql, const QVariantList& valores,
                               long long* filas = nullptr, bool primera = false) {
    const QByteArray texto = con.fCalifica(sql).toUtf8();
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(fSqliteDe(con), texto.constData(), -1, &s, nullptr) != SQLITE_OK) return -1;
    for (int i = 0; i < valores.size(); ++i) fEnlazaSqlite(s, i + 1, valores[i]);
    const int columnas = sqlite3_column_count(s);
    long long bytes = 0, n = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        ++n;
        for (int c = 0; c < columnas; ++c) {
            sqlite3_column_text(s, c);
            bytes += sqlite3_column_bytes(s, c);
        }
        if (primera) break;
    }
    sqlite3_finalize(s);
    if (filas) *filas = n;
    return bytes;
}

// The benchmark loop of that raw read.
inline void pLecturaCruda(benchmark::State& estado, clsConexionBD& con, const QString& sql, const QVariantList& valores) {
    for (auto _ : estado) {
        const long long bytes = fLecturaCruda(con, sql, valores);
        if (bytes < 0) return estado.SkipWithError(sqlite3_errmsg(fSqliteDe(con)));
        benchmark::DoNotOptimize(bytes);
    }
}
