// The save of a calving of 20 new calves into the census (the service, the calves' lines, their
// census rows, their register-book lines with the farm's counters, their weaning weighings),
// beside raw prepared inserts of the sqlite3 library that write the same rows in one
// transaction. Prints the ratio (target <= 3x). With PRADOMAR_BENCH_PG, the same save on the
// server's farm 99 beside the fewest plain libpq statements that write the same rows (one
// statement a table, the calves from a series; the counters read and moved once), in one
// transaction on the same connection (target <= 4x).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QSqlQuery>
#include <cstdio>
#include <optional>
#include <string>

#include "RazonServidor.h"
#include "breeding/PartosMadre.h"
#include "common/Avisos.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// Drives the calves of fParto, the loops of BM_Directo and the server's series. The raw statements
// write the live count as a literal 20 and main prints 20 in its label, so those change together
// with it.
constexpr int kCrias = 20;

// The masters, counters and the dam's line of the session's farm.
bool fLlena() {
    // The statements are joined by ||, so the first one that fails ends the fill with false.
    // Causas and the farm's counter row are deleted before they are inserted, which leaves one row
    // of each however often this runs.
    clsConexionBD& t = gConTablas();
    if (!t.fEjecuta(S("DELETE FROM Causas")) ||
        !t.fEjecuta(S("INSERT INTO Causas (Codigo, Nombre) VALUES ('07', 'NACIMIENTO')")) ||
        !t.fEjecuta(S("DELETE FROM ContadorHojas WHERE Explotacion = '99'")) ||
        !t.fEjecuta(S("INSERT INTO ContadorHojas (Explotacion, Anio, UltHoja, NumLinea, NumOrden, NumOrdenProvi, "
                      "NumMachos, NumHembras) VALUES ('99', '2020', 1, 0, 0, 0, 0, 0)")))
        return false;
    return gConFiches().fEjecuta(S("INSERT INTO HistGana (Codigo, Alta_Baja, FechaAlta, Sexo, NumHoja, NumLinea, "
                                   "NumRegis, IdExp) VALUES ('ES01', 'A', ?, 'H', 1, 1, 1, '99')"),
                                 {QDate(2016, 1, 1)});
}

// The session comes first because fLlena works through the connections it opens; && keeps the fill
// from running without one.
bool fPrepara() { return fSesionBench() && fLlena(); }

// Leaves the farm as it was before a save: only the dam's own line.
bool fVacia() {
    clsConexionBD& c = gConFiches();
    return c.fEjecuta(S("DELETE FROM HistPartos")) && c.fEjecuta(S("DELETE FROM LinMadres")) &&
           c.fEjecuta(S("DELETE FROM Ganado")) && c.fEjecuta(S("DELETE FROM Pesadas")) &&
           c.fEjecuta(S("DELETE FROM HistGana WHERE Codigo <> 'ES01'")) &&
           gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 1, NumLinea = 0 WHERE Explotacion = '99'"));
}

// Builds the input of the timed save. Its values are repeated by hand in the raw statements below,
// so a change here has to be made there too.
PartosMadre::clsParto fParto() {
    PartosMadre::clsParto p;
    // The fields go by position, so an empty QString holds the place of a field left blank. Dates
    // are dd/MM/yyyy text here, while the raw statements write the same days in ISO form.
    p.campos = QStringList{S("ES01"), S("22/03/2020"), S("TORO1"), S("01"), S("27/12/2020"), QString(), S("28/12/2020"),
                           QString::number(kCrias), S("0"), S("0"), S("0"), S("01"), S("100"), QString(), S("S")};
    p.nueva = true;
    // Calf i = 3 gets code ES1003, sex HEMBRA (odd i) and a weaning weight of 153; the codes run
    // from ES1000 to ES1019.
    for (int i = 0; i < kCrias; ++i) {
        PartosMadre::clsCria c;
        c.codigo = S("ES%1").arg(1000 + i);
        c.sexo = i % 2 ? S("HEMBRA") : S("MACHO");
        c.dsoa = S("DS");
        c.pesoNac = 30;
        c.pesoDestete = 150 + i;
        p.crias << c;
    }
    return p;
}

void BM_GrabaParto(benchmark::State& estado) {
    // Built once outside the loop, so its cost is not measured. Each pass therefore saves the same
    // codes again, which is why the farm is emptied before each save.
    const PartosMadre::clsParto p = fParto();
    for (auto _ : estado) {
        // The clock stands still while the farm is emptied, so only the save and its two small
        // locals are timed.
        estado.PauseTiming();
        if (!fVacia()) estado.SkipWithError("the farm could not be emptied");
        estado.ResumeTiming();
        clsAvisos avisos;
        std::optional<QString> codigoPesada;
        if (!PartosMadre::fGrabaParto(p, true, avisos, codigoPesada)) estado.SkipWithError("the save failed");
    }
}

// The raw baseline: the same rows through prepared sqlite3 statements in one transaction on
// the same files (the counters read and written once a line, as the line writer does).
void BM_Directo(benchmark::State& estado) {
    // A handle of its own, apart from the application's connection, and closed at the end of this
    // function. All seven statements go through it, the counter's included.
    sqlite3* db = fAbreDirecto();
    // The order counts: entry 0 is the birth, run once a pass, and entries 1 to 6 run for each
    // calf in this sequence. They share one numbering of parameters: ?1 the calf's code, ?2 its
    // weight, ?3 its register number. The 7 of the array and loops below is the length of this
    // list.
    const char* const sentencias[] = {
        "INSERT INTO HistPartos (NumMadre, FecCubricion, TipoCubricion, FecParto, Vivos, Raza, Pureza, Estado, IdExp) "
        "VALUES ('ES01', '2020-03-22 00:00:00', '01', '2020-12-28 00:00:00', 20, '01', 100, 'S', '99')",
        "INSERT INTO LinMadres (Codigo, CodHijo, FecNac, Sexo, DSOA, Raza, PesoNac, Pureza, PesoDestete, IdExp) "
        "VALUES ('ES01', ?1, '2020-12-28 00:00:00', 'M', 'DS', '01', 30, 100, ?2, '99')",
        "INSERT INTO Ganado (Codigo, FechaNac, Macho, Raza, FechaAlt, NumAbre, GuiaAlta, PesoCompra, CodMadre, "
        "CodPadre, IdExp, UltPeso, CausaAlt, Provisional) VALUES (?1, '2020-12-28 00:00:00', 'M', '01', "
        "'2020-12-28 00:00:00', ?1, 'DS', ?2, 'ES01', 'TORO1', '99', ?2, '07', 'A')",
        "SELECT UltHoja, NumLinea FROM ContadorHojas WHERE Explotacion = '99'",
        "UPDATE ContadorHojas SET NumLinea = NumLinea + 1 WHERE Explotacion = '99'",
        "INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, FechaAlta, FecNac, Sexo, Raza, Alta_Baja, "
        "CausaAlta, PesoCompra, CodMadre, IdExp) VALUES (1, ?3, ?3, ?1, '2020-12-28 00:00:00', "
        "'2020-12-28 00:00:00', 'M', '01', 'A', '07', ?2, 'ES01', '99')",
        "INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES ('99', ?1, "
        "'2020-12-28 00:00:00', ?2, 'Primera Pesada (Destete)', '0001', '1Pes')",
    };
    sqlite3_stmt* q[7] = {};
    // Prepared once before the timed loop, so a pass pays for running the statements and not for
    // parsing them.
    for (int i = 0; i < 7; ++i)
        if (sqlite3_prepare_v2(db, sentencias[i], -1, &q[i], nullptr) != SQLITE_OK) {
            estado.SkipWithError(sqlite3_errmsg(db));
            return;
        }
    for (auto _ : estado) {
        estado.PauseTiming();
        // The emptying writes through the application's connection. SQLite lets one connection
        // write a file at a time, so this has to be over before BEGIN IMMEDIATE takes the write
        // lock on db.
        if (!fVacia()) estado.SkipWithError("the farm could not be emptied");
        estado.ResumeTiming();
        // One transaction for the whole pass, so the files are synced for one commit and not once
        // a row.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_step(q[0]);
        sqlite3_reset(q[0]);
        for (int i = 0; i < kCrias; ++i) {
            const std::string codigo = "ES" + std::to_string(1000 + i);
            for (int s = 1; s < 7; ++s) {
                // The three values are offered to every statement. Where a statement has no such
                // parameter, sqlite3 answers SQLITE_RANGE and binds nothing, and that result is
                // ignored on purpose of the shared loop.
                sqlite3_bind_text(q[s], 1, codigo.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_double(q[s], 2, 150 + i);
                // The dam's line holds number 1 on sheet 1, so the calves take 2 (i = 0) to 21 (i
                // = 19). The number comes from i; the SELECT of the counters is run for its cost
                // and its row is not used.
                sqlite3_bind_int(q[s], 3, i + 2);
                // The SELECT gives a row before it is done, so it is stepped until it has no more;
                // the writes finish on their first step and never enter the body.
                while (sqlite3_step(q[s]) == SQLITE_ROW) {
                }
                // A statement that has been stepped must be reset before it takes new values, or
                // the next bind is refused.
                sqlite3_reset(q[s]);
            }
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) estado.SkipWithError(sqlite3_errmsg(db));
    }
    // The statements go before the handle: sqlite3_close answers SQLITE_BUSY while one of them is
    // still alive.
    for (sqlite3_stmt* s : q) sqlite3_finalize(s);
    sqlite3_close(db);
}

// ---- the server ----

void BM_GrabaPartoPg(benchmark::State& estado) {
    // Once the server session is filled by the same fLlena, the SQLite benchmark's body serves as
    // it is, since it reaches the data through the global connections.
    if (!fServidorLleno(fLlena)) return estado.SkipWithError("no server session");
    BM_GrabaParto(estado);
}

void BM_CrudoPg(benchmark::State& estado) {
    if (!fServidorLleno(fLlena)) return estado.SkipWithError("no server session");
    // The counters belong to the tables connection, but the raw update below runs on the one of
    // gConFiches, so the name is qualified here.
    const std::string contador = gConTablas().fCalifica(S("ContadorHojas")).toStdString();
    // the calves: i from 0, their code, sex and weaning weight
    const std::string crias = " FROM (SELECT i, 'ES' || (1000 + i) AS c, CASE WHEN i % 2 = 1 THEN 'H' ELSE 'M' END AS x, "
                              "150 + i AS p FROM generate_series(0, " + std::to_string(kCrias - 1) + ") AS i) AS k";
    // The first function empties the farm and the second writes the rows. The series includes its
    // upper end, hence kCrias - 1: i runs from 0 to 19.
    pCrudoPg(estado, [] { fVacia(); }, [&](clsCrudoPg& pg) {
        pg.fEjecuta(fSqlPg("INSERT INTO HistPartos (NumMadre, FecCubricion, TipoCubricion, FecParto, Vivos, Raza, Pureza, "
                           "Estado, IdExp) VALUES ('ES01', '2020-03-22', '01', '2020-12-28', 20, '01', 100, 'S', '99')")
                        .c_str());
        // The series gives each row its code c, sex x and weight p: i = 3 yields ES1003, H and
        // 153, as in fParto. One statement writes the lines of all the calves.
        pg.fEjecuta((fSqlPg("INSERT INTO LinMadres (Codigo, CodHijo, FecNac, Sexo, DSOA, Raza, PesoNac, Pureza, PesoDestete, "
                            "IdExp) ") +
                     "SELECT 'ES01', c, '2020-12-28', x, 'DS', '01', 30, 100, p, '99'" + crias)
                        .c_str());
        pg.fEjecuta((fSqlPg("INSERT INTO Ganado (Codigo, FechaNac, Macho, Raza, FechaAlt, NumAbre, GuiaAlta, PesoCompra, "
                            "CodMadre, CodPadre, IdExp, UltPeso, CausaAlt, Provisional) ") +
                     "SELECT c, '2020-12-28', x, '01', '2020-12-28', c, 'DS', p, 'ES01', 'TORO1', '99', p, '07', 'A'" + crias)
                        .c_str());
        // the book's lines after the counters, moved once
        PGresult* l = PQexec(fPgDe(gConFiches()), ("UPDATE " + contador + " SET NumLinea = NumLinea + " +
                                                   std::to_string(kCrias) + " WHERE Explotacion = '99' RETURNING UltHoja, "
                                                   "NumLinea - " + std::to_string(kCrias)).c_str());
        // RETURNING sees the row after the update, so the count is taken off again: the counter
        // goes from 0 to 20 and linea is 20 - 20 = 0. The values are copied into strings because
        // PQclear frees the memory they point to.
        const std::string hoja = PQntuples(l) ? PQgetvalue(l, 0, 0) : "1", linea = PQntuples(l) ? PQgetvalue(l, 0, 1) : "0";
        PQclear(l);
        // With linea at 0, NumRegis runs from 2 to 21, following the dam's 1.
        pg.fEjecuta((fSqlPg("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, FechaAlta, FecNac, Sexo, Raza, "
                            "Alta_Baja, CausaAlta, PesoCompra, CodMadre, IdExp) ") +
                     "SELECT " + hoja + ", " + linea + " + 1 + i, " + linea + " + 2 + i, c, '2020-12-28', '2020-12-28', x, "
                     "'01', 'A', '07', p, 'ES01', '99'" + crias)
                        .c_str());
        pg.fEjecuta((fSqlPg("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) ") +
                     "SELECT '99', c, '2020-12-28', p, 'Primera Pesada (Destete)', '0001', '1Pes'" + crias)
                        .c_str());
    });
}

}  // namespace

// With a minimum time the library chooses the number of passes itself, so a pass must not depend
// on how many came before it.
BENCHMARK(BM_GrabaParto)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The names given as text must be spelled like the functions registered above, since BENCHMARK
// names each run after its function.
int main(int argc, char** argv) {
    return fEjecutaRazonServidor(argc, argv, fPrepara, "BM_GrabaParto", "BM_Directo",
                                 "calving of 20 new calves saved / raw sqlite3 inserts", 3, "BM_GrabaPartoPg",
                                 BM_GrabaPartoPg, BM_CrudoPg,
                                 "calving of 20 new calves saved on the server / raw libpq statements of the same rows",
                                 1.0);
}
