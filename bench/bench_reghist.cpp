// Cost of the history regeneration: its passes over a farm of 50,000 census cards and 100,000
// history lines, of which 5,000 cards lack their entry line, beside the raw cost of storing those
// 5,000 lines with one prepared statement of the sqlite3 library in one transaction, and beside
// the same additions found and written by the library alone (one INSERT ... SELECT a pass). With
// PRADOMAR_BENCH_PG the same farm on a server, beside the 5,000 lines stored by one prepared
// libpq statement in one transaction.
// Under two processes: the regeneration again while a second process (this program started again
// as `--anade <folder> <farm> <stop file>`) adds treatments one save each, on both back-ends;
// printed: the regeneration's length then beside the raw insert of the 5,000, and the adder's
// treatments a second alone and while the regenerations run.
// And how the regeneration grows with 10,000 and 100,000 older animals beside the bench's farm
// (CrecimientoBench.h), beside the same growth of the raw INSERT ... SELECT passes: the
// regeneration has no bounded form, each run reads every card, document line and book line of the
// farm, so its growth is that read's, measured and said so in its lines.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QSqlDriver>
#include <cstdio>

#include "AnadidorTratamientos.h"
#include "CrecimientoBench.h"
#include "CrudoPg.h"
#include "InformeRazon.h"
#include "GranjaHistorico.h"
#include "LecturaCruda.h"
#include "SesionBench.h"
#include "maintenance/RegeneraHistorico.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

namespace {
using namespace granjahistorico;

// The regeneration timed on the farm of the session, its additions taken away before each run.
void pMideRegeneracion(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        pQuitaAnadidas();
        estado.ResumeTiming();
        const clsResultadoHistorico r = fRegeneraHistorico(clsPasesHistorico(), {});
        if (r.error || r.anadidos != kFaltan) estado.SkipWithError("regeneration failed");
    }
}

clsRitmoAnadidor gRitmo[2];

// The regeneration timed while the adder adds to the farm of the session (data folder `carpeta`).
void pRegeneraConAnadidor(benchmark::State& estado, const QString& carpeta, clsRitmoAnadidor& ritmo) {
    pConAnadidor(
        estado, carpeta,
        [&estado] {
            estado.PauseTiming();
            pQuitaAnadidas();
            estado.ResumeTiming();
            const clsResultadoHistorico r = fRegeneraHistorico(clsPasesHistorico(), {});
            return !r.error && r.anadidos == kFaltan;
        },
        ritmo);
}

void BM_RegeneracionConAnadidor(benchmark::State& estado) {
    if (!fPreparaGranja()) return estado.SkipWithError("no data folder");
    pRegeneraConAnadidor(estado, fCarpetaDatos(), gRitmo[0]);
}

void BM_Regeneracion(benchmark::State& estado) {
    if (!fPreparaGranja()) {
        estado.SkipWithError("no data folder");
        return;
    }
    pMideRegeneracion(estado);
}

void BM_Directo(benchmark::State& estado) {
    if (!fPreparaGranja()) {
        estado.SkipWithError("no data folder");
        return;
    }
    sqlite3* db = fSqliteDe(gConFiches());
    const char* sql =
        "INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, NumUltHoj, Machos, Hembras, Explotacion, Alta_Baja, Codigo, "
        "FechaAlta, CausaAlta, Sexo, GuiaAlta, NumAbre, Fecha, IdExp) VALUES (9001, 15, ?, 1, 1, 1, '99', 'A', ?, "
        "'2024-01-01 00:00:00', 'C', 'M', 'G1', ?, '2024-01-01 00:00:00', '99')";
    for (auto _ : estado) {
        estado.PauseTiming();
        pQuitaAnadidas();
        estado.ResumeTiming();
        sqlite3_stmt* st = nullptr;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        for (int i = 0; i < kFaltan; ++i) {
            const QByteArray c = fCodigo("ES", i).toUtf8();
            sqlite3_bind_int(st, 1, 10000 + i);
            sqlite3_bind_text(st, 2, c.constData(), c.size(), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, c.constData() + c.size() - 10, 10, SQLITE_TRANSIENT);
            if (sqlite3_step(st) != SQLITE_DONE) estado.SkipWithError("insert failed");
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
}


// The raw passes of the same additions: each pass's animals found and their lines or cards
// written by one INSERT ... SELECT (the lines numbered in code order).
const char* const kPases[] = {
    // exit documents: none confirmed here, the query still runs
    "INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, NumUltHoj, Machos, Hembras, Explotacion, Alta_Baja, "
    "Codigo, FechaAlta, CausaAlta, Sexo, GuiaAlta, NumAbre, Fecha, IdExp) SELECT 9000, 15, 20000 + "
    "row_number() OVER (ORDER BY L.NumProvi, L.Anio, L.Codigo), 1, 1, 1, '99', 'A', L.Codigo, L.FechaAlt, "
    "L.CausaAlt, L.Sexo, L.GuiaAlta, L.NumAbre, L.FechaAlt, L.IdExp FROM CLineGan L WHERE L.IdExp = '99' AND "
    "EXISTS (SELECT 1 FROM CCabeGan C WHERE C.NumProvi = L.NumProvi AND C.Anio = L.Anio AND C.IdExp = L.IdExp "
    "AND C.Situacion = 'A') AND NOT EXISTS (SELECT 1 FROM HistGana A WHERE A.IdExp = L.IdExp AND "
    "A.Codigo = L.Codigo)",
    // census cards without their entry line
    "INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, NumUltHoj, Machos, Hembras, Explotacion, Alta_Baja, "
    "Codigo, FechaAlta, CausaAlta, Sexo, GuiaAlta, NumAbre, Fecha, IdExp) SELECT 9001, 15, 9999 + "
    "row_number() OVER (ORDER BY G.Codigo), 1, 1, 1, '99', 'A', G.Codigo, G.FechaAlt, G.CausaAlt, G.Macho, "
    "G.GuiaAlta, G.NumAbre, G.FechaAlt, G.IdExp FROM Ganado G WHERE G.IdExp = '99' AND (G.Provisional IS NULL "
    "OR G.Provisional <> 'P') AND NOT EXISTS (SELECT 1 FROM HistGana A WHERE A.IdExp = G.IdExp AND "
    "A.Codigo = G.Codigo AND A.Alta_Baja = 'A')",
    // animals in the history without exit nor card
    "INSERT INTO Ganado (Codigo, NumAbre, IdExp, FechaAlt, GuiaAlta, Provisional, NumHojCens) SELECT H.Codigo, "
    "H.NumAbre, H.IdExp, H.FechaAlta, H.GuiaAlta, 'A', H.NumHoja FROM HistGana H WHERE H.IdExp = '99' AND "
    "H.Alta_Baja = 'A' AND NOT EXISTS (SELECT 1 FROM HistGana B WHERE B.IdExp = H.IdExp AND B.Codigo = H.Codigo "
    "AND B.Alta_Baja = 'B') AND NOT EXISTS (SELECT 1 FROM Ganado G WHERE G.IdExp = H.IdExp AND G.Codigo = H.Codigo)",
    // exit lines without entry
    "INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, NumUltHoj, Machos, Hembras, Explotacion, Alta_Baja, "
    "Codigo, FechaAlta, Sexo, GuiaAlta, NumAbre, Fecha, IdExp) SELECT 9000, 15, 30000 + row_number() OVER "
    "(ORDER BY H.NumHoja, H.NumRegis), 1, 1, 1, '99', 'A', H.Codigo, H.FechaAlta, H.Sexo, H.GuiaAlta, "
    "H.NumAbre, H.FechaAlta, H.IdExp FROM HistGana H WHERE H.IdExp = '99' AND H.Alta_Baja = 'B' AND NOT EXISTS "
    "(SELECT 1 FROM HistGana A WHERE A.IdExp = H.IdExp AND A.Codigo = H.Codigo AND A.Alta_Baja = 'A')"};

// The raw way to the same additions, as one would write it with the library alone: the raw passes
// on the farm connection's handle, in one transaction: the rows they added, -1 (the
// library's message in `error`) when one failed.
int fPasesCrudos(std::string& error) {
    sqlite3* db = fSqliteDe(gConFiches());
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    int anadidas = 0;
    for (const char* sql : kPases) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return -1;
        }
        anadidas += sqlite3_changes(db);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return anadidas;
}

void BM_DirectoPases(benchmark::State& estado) {
    if (!fPreparaGranja()) {
        estado.SkipWithError("no data folder");
        return;
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        pQuitaAnadidas();
        estado.ResumeTiming();
        std::string error;
        const int anadidas = fPasesCrudos(error);
        if (anadidas < 0) return estado.SkipWithError(error.c_str());
        if (anadidas != kFaltan) estado.SkipWithError("the raw passes added other rows");
    }
}

// The regeneration's growth with older animals beside the bench's farm, beside the raw passes'.
void pRegistraCrecimientoRegeneracion() {
    clsMedidaCrecida m;
    m.texto = "history regeneration (50,000 cards, 100,000 lines, 5,000 added)";
    m.prepara = [] {
        pQuitaAnadidas();
        return true;
    };
    m.programa = [] {
        const clsResultadoHistorico r = fRegeneraHistorico(clsPasesHistorico(), {});
        return !r.error && r.anadidos == kFaltan;
    };
    m.crudo = [] {
        std::string error;
        const int anadidas = fPasesCrudos(error);
        if (anadidas < 0) std::fprintf(stderr, "raw passes: %s\n", error.c_str());
        return anadidas == kFaltan;
    };
    m.creceSiempre = "the read of every card, document line and book line of the farm, each run";
    pRegistraCrecimiento([] { return fPreparaGranja(); }, QStringLiteral("99"), m);
}

// The same farm on the server, written by set statements (one a table and kind of line).
bool fPreparaServidor() {
    clsConexionBD& f = gConFiches();
    UnidadTrabajo unidad(f);
    const QString codigo = QStringLiteral("'%1' || lpad(i::text, 12, '0')");
    const QString linea = QStringLiteral(
        "INSERT INTO HistGana (Codigo, Alta_Baja, NumHoja, NumLinea, NumRegis, Sexo, Fecha, FechaAlta, FechaBaja, "
        "GuiaAlta, IdExp, Explotacion, NumUltHoj) SELECT %1, '%2', 1 + (%3 - 1) / 20, 1, %3, 'M', "
        "'2024-01-01 00:00:00', '2024-01-01 00:00:00', %4, 'G1', '99', '99', 0 FROM generate_series(%5, %6) AS i");
    const int fichas = kFichas - kFaltan;  // entry lines of the cards, register numbers 1..fichas
    return unidad.fValida() &&
           f.fEjecuta(QStringLiteral("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, FechaAlt, CausaAlt, GuiaAlta, "
                                     "Provisional, NumHojCens) SELECT %1, lpad(i::text, 10, '0'), '99', 'M', "
                                     "'2024-01-01 00:00:00', 'C', 'G1', 'N', 1 FROM generate_series(0, %2) AS i")
                          .arg(codigo.arg(QStringLiteral("ES")))
                          .arg(kFichas - 1)) &&
           f.fEjecuta(linea.arg(codigo.arg(QStringLiteral("ES")), QStringLiteral("A"),
                                QStringLiteral("(i - %1 + 1)").arg(kFaltan), QStringLiteral("NULL"))
                          .arg(kFaltan)
                          .arg(kFichas - 1)) &&
           f.fEjecuta(linea.arg(codigo.arg(QStringLiteral("SA")), QStringLiteral("A"),
                                QStringLiteral("(%1 + 2 * i + 1)").arg(fichas), QStringLiteral("NULL"))
                          .arg(0)
                          .arg(kSalidos - 1)) &&
           f.fEjecuta(linea.arg(codigo.arg(QStringLiteral("SA")), QStringLiteral("B"),
                                QStringLiteral("(%1 + 2 * i + 2)").arg(fichas), QStringLiteral("'2024-06-01 00:00:00'"))
                          .arg(0)
                          .arg(kSalidos - 1)) &&
           unidad.fConfirma();
}

// The server's farm, made once (the session moves to the server's data folder).
bool fPreparaGranjaServidor() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    hecha = true;
    bien = fSesionServidorBench() && fPreparaServidor();
    return bien;
}

void BM_RegeneracionConAnadidorServidor(benchmark::State& estado) {
    if (!fPreparaGranjaServidor()) return estado.SkipWithError("no server data folder");
    pRegeneraConAnadidor(estado, fDatosServidorBench()->fCarpeta(), gRitmo[1]);
}

void BM_RegeneracionServidor(benchmark::State& estado) {
    if (!fPreparaGranjaServidor()) return estado.SkipWithError("no server data folder");
    pMideRegeneracion(estado);
}

// The 5,000 lines by one prepared libpq statement on the server.
void BM_CrudoPg(benchmark::State& estado) {
    if (!fPreparaGranjaServidor()) return estado.SkipWithError("no server data folder");
    pCrudoPg(estado, pQuitaAnadidas, [](clsCrudoPg& pg) {
        const int st = pg.fPrepara(fSqlPg(
            "INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, NumUltHoj, Machos, Hembras, Explotacion, Alta_Baja, "
            "Codigo, FechaAlta, CausaAlta, Sexo, GuiaAlta, NumAbre, Fecha, IdExp) VALUES (9001, 15, $1, 1, 1, 1, '99', "
            "'A', $2, '2024-01-01 00:00:00', 'C', 'M', 'G1', $3, '2024-01-01 00:00:00', '99')"));
        for (int i = 0; pg.fBien() && i < kFaltan; ++i) {
            const std::string c = fCodigo("ES", i).toStdString(), r = std::to_string(10000 + i);
            pg.fPaso(st, {r.c_str(), c.c_str(), c.c_str() + c.size() - 10});
        }
    });
}

// The same additions on the server by the same raw passes, libpq statements in one transaction;
// the tables' planner statistics taken first, untimed, as a server in use keeps them (without
// them the planner takes the exit lines' pass for a few rows and walks it row by row).
void BM_CrudoPasesPg(benchmark::State& estado) {
    if (!fPreparaGranjaServidor()) return estado.SkipWithError("no server data folder");
    if (gConFiches().fMotor() != MotorBD::PostgreSQL) return estado.SkipWithError("no server session");
    PGconn* pg = fPgDe(gConFiches());
    for (auto _ : estado) {
        estado.PauseTiming();
        pQuitaAnadidas();
        for (const char* t : {"HistGana", "Ganado", "CLineGan", "CCabeGan"})
            PQclear(PQexec(pg, fSqlPg((std::string("ANALYZE ") + t).c_str()).c_str()));
        estado.ResumeTiming();
        PQclear(PQexec(pg, "BEGIN"));
        int anadidas = 0;
        std::string error;
        for (const char* sql : kPases) {
            PGresult* r = PQexec(pg, fSqlPg(sql).c_str());
            if (PQresultStatus(r) == PGRES_COMMAND_OK) anadidas += std::atoi(PQcmdTuples(r));
            else if (error.empty()) error = PQerrorMessage(pg);
            PQclear(r);
        }
        PQclear(PQexec(pg, error.empty() ? "COMMIT" : "ROLLBACK"));
        if (!error.empty()) return estado.SkipWithError(error.c_str());
        if (anadidas != kFaltan) return estado.SkipWithError("the raw passes added other rows");
    }
}

}  // namespace

// each the median of five runs of three
BENCHMARK(BM_Regeneracion)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DirectoPases)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RegeneracionConAnadidor)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (fEsAnadidor(app.arguments())) return fAnadidor(app.arguments());
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    pRegistraCrecimientoRegeneracion();
    // after the embedded back-end: the session moves to the server's farm
    pRegistraServidor("BM_RegeneracionServidor", BM_RegeneracionServidor, BM_CrudoPg);
    if (fHayServidorBench())
        benchmark::RegisterBenchmark("BM_RegeneracionConAnadidorServidor", BM_RegeneracionConAnadidorServidor)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    if (fHayServidorBench())
        benchmark::RegisterBenchmark("BM_CrudoPasesPg", BM_CrudoPasesPg)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe("BM_Regeneracion", "BM_Directo");
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("history regeneration (50,000 cards, 100,000 lines, 5,000 added) / the first raw baseline, a prepared "
                "insert of the 5,000 (no cards or lines read, nothing found missing): %.2fx\n",
                informe.fRazon("BM_Regeneracion", "BM_Directo"));
    std::printf("history regeneration / the same additions by raw INSERT ... SELECT passes: %.2fx (target <= 3.0x)\n",
                informe.fRazon("BM_Regeneracion", "BM_DirectoPases"));
    const double servidor = informe.fRazon("BM_RegeneracionServidor", "BM_CrudoPg");
    if (servidor > 0)
        std::printf("history regeneration on the server / the first raw baseline, a libpq insert of the 5,000 (no "
                    "cards or lines read, nothing found missing): %.2fx\n",
                    servidor);
    const double pasesServidor = informe.fRazon("BM_RegeneracionServidor", "BM_CrudoPasesPg");
    if (pasesServidor > 0)
        std::printf("history regeneration on the server / the same additions by raw libpq INSERT ... SELECT passes: "
                    "%.2fx (target <= 4.0x)\n",
                    pasesServidor);
    pImprimeConAnadidor("history regeneration", "the first raw baseline, a prepared insert of the 5,000",
                        informe.fRazon("BM_RegeneracionConAnadidor", "BM_Directo"), 0, gRitmo[0]);
    pImprimeConAnadidor("history regeneration", "the same additions by raw INSERT ... SELECT passes",
                        informe.fRazon("BM_RegeneracionConAnadidor", "BM_DirectoPases"), 3.0, gRitmo[0]);
    pImprimeConAnadidor("history regeneration on the server", "the first raw baseline, a libpq insert of the 5,000",
                        informe.fRazon("BM_RegeneracionConAnadidorServidor", "BM_CrudoPg"), 0, gRitmo[1]);
    pImprimeConAnadidor("history regeneration on the server", "the same additions by raw libpq INSERT ... SELECT passes",
                        informe.fRazon("BM_RegeneracionConAnadidorServidor", "BM_CrudoPasesPg"), 4.0, gRitmo[1]);
    std::printf("history regeneration on a larger farm: it has no bounded form (sheet range, guide), each run's "
                "passes read every card, document line and book line of the farm, so what grows below is that read\n");
    pImprimeCrecimiento();
    pCierraServidorBench();
    return 0;
}
