#pragma once
// The server part of the benchmarks that write. With PRADOMAR_BENCH_PG naming a PostgreSQL
// server (a libpq connection string, e.g. "host=127.0.0.1 port=5432 user=pradomar
// dbname=postgres"), a data folder of its own is made there by the real creation code and the
// session opened on its farm 99; without it the server part is skipped. The raw baselines run
// libpq statements on the same server connection the session writes through: each statement
// prepared once, its values sent as text, all of them in one transaction.

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QSqlDriver>
#include <QVariant>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "clsDatosPrueba.h"
#include "common/Globales.h"
#include "platform/clsConexionBD.h"

inline bool fHayServidorBench() { return !qEnvironmentVariableIsEmpty("PRADOMAR_BENCH_PG"); }

// The server data folder (dropped with the application).
inline std::unique_ptr<clsDatosPrueba>& fDatosServidorBench() {
    static std::unique_ptr<clsDatosPrueba> datos;
    return datos;
}

// The session on farm 99 of a fresh server data folder (once per process); false without a
// server or when it could not be made.
inline bool fSesionServidorBench() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    hecha = true;
    if (!fHayServidorBench()) return false;
    qputenv("PRADOMAR_TEST_PG", qgetenv("PRADOMAR_BENCH_PG"));
    auto& datos = fDatosServidorBench();
    datos = std::make_unique<clsDatosPrueba>(MotorBD::PostgreSQL);
    bien = datos->fValida() && datos->fInstala() && datos->fAbreSesion(QStringLiteral("99"));
    if (!bien) std::fprintf(stderr, "server data folder: %s\n", qPrintable(datos->fError()));
    return bien;
}

// The session on the server's farm 99 with `llena` run on it, once per process; false without a
// server or when either failed.
inline bool fServidorLleno(const std::function<bool()>& llena) {
    static int hecho = 0;
    if (!hecho) hecho = fSesionServidorBench() && llena() ? 1 : -1;
    return hecho > 0;
}

// The session closed and the server data folder dropped, while the application still runs
// (the last step of a benchmark's main).
inline void pCierraServidorBench() {
    if (!fDatosServidorBench()) return;
    pCierraSesionPrueba();
    fDatosServidorBench().reset();
}

// The libpq connection under a server connection of the program.
inline PGconn* fPgDe(clsConexionBD& con) {
    return *static_cast<PGconn**>(con.fBaseQt().driver()->handle().data());
}

// Prepared statements on a libpq connection, run with text values; the first error kept.
class clsCrudoPg {
public:
    explicit clsCrudoPg(PGconn* pg) : m_pg(pg) {}
    ~clsCrudoPg() {
        for (const std::string& n : m_nombres) PQclear(PQexec(m_pg, ("DEALLOCATE " + n).c_str()));
    }
    clsCrudoPg(const clsCrudoPg&) = delete;
    clsCrudoPg& operator=(const clsCrudoPg&) = delete;

    bool fEjecuta(const char* sql) { return fResultado(PQexec(m_pg, sql)); }
    // The statement's number for fPaso.
    int fPrepara(const std::string& sql) {
        const std::string nombre = "crudo_bench_" + std::to_string(m_nombres.size());
        fResultado(PQprepare(m_pg, nombre.c_str(), sql.c_str(), 0, nullptr));
        m_nombres.push_back(nombre);
        return int(m_nombres.size()) - 1;
    }
    // Runs statement `s` with its values (nullptr: a null).
    bool fPaso(int s, std::initializer_list<const char*> valores) {
        const std::vector<const char*> v(valores);
        return fResultado(PQexecPrepared(m_pg, m_nombres[size_t(s)].c_str(), int(v.size()), v.data(), nullptr, nullptr, 0));
    }
    bool fPaso(int s, const std::vector<const char*>& v) {
        return fResultado(PQexecPrepared(m_pg, m_nombres[size_t(s)].c_str(), int(v.size()), v.data(), nullptr, nullptr, 0));
    }
    // Runs read `s` with its values: its rows, for the caller to clear (nullptr when it failed).
    PGresult* fLee(int s, const std::vector<const char*>& v) {
        PGresult* r = PQexecPrepared(m_pg, m_nombres[size_t(s)].c_str(), int(v.size()), v.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) == PGRES_TUPLES_OK) return r;
        fResultado(r);
        return nullptr;
    }
    bool fBien() const { return m_error.empty(); }
    const std::string& fError() const { return m_error; }

private:
    bool fResultado(PGresult* r) {
        const ExecStatusType e = PQresultStatus(r);
        const bool bien = e == PGRES_COMMAND_OK || e == PGRES_TUPLES_OK;
        if (!bien && m_error.empty()) m_error = PQerrorMessage(m_pg);
        PQclear(r);
        return bien;
    }
    PGconn* m_pg;
    std::vector<std::string> m_nombres;
    std::string m_error;
};

// The loop of a raw server baseline, once the session is on the server: `prepara` before each
// pass (not timed), then `escribe` with the statements it prepares, between BEGIN and COMMIT on
// the farm connection's libpq connection.
inline void pCrudoPg(benchmark::State& estado, const std::function<void()>& prepara,
                     const std::function<void(clsCrudoPg&)>& escribe) {
    if (gConFiches().fMotor() != MotorBD::PostgreSQL) return estado.SkipWithError("no server session");
    for (auto _ : estado) {
        estado.PauseTiming();
        prepara();
        estado.ResumeTiming();
        clsCrudoPg pg(fPgDe(gConFiches()));
        pg.fEjecuta("BEGIN");
        escribe(pg);
        if (!pg.fBien()) {
            pg.fEjecuta("ROLLBACK");
            return estado.SkipWithError(pg.fError().c_str());
        }
        pg.fEjecuta("COMMIT");
    }
}

// A text of the program's statement with its table names qualified for the farm connection.
inline std::string fSqlPg(const char* sql) { return gConFiches().fCalifica(QString::fromUtf8(sql)).toStdString(); }

// With a server named, the server run of a path registered after the embedded back-end's
// benchmarks (`medida`: the session moved to the server before it measures) and its raw
// baseline `BM_CrudoPg` (or `nombreCrudo`), three passes each.
inline void pRegistraServidor(const char* nombre, const std::function<void(benchmark::State&)>& medida,
                              void (*crudo)(benchmark::State&), const char* nombreCrudo = "BM_CrudoPg") {
    if (!fHayServidorBench()) return;
    benchmark::RegisterBenchmark(nombre, medida)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark(nombreCrudo, crudo)->Unit(benchmark::kMillisecond)->Iterations(3);
}
