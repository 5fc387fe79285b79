// Speed of the slaughter-premium load (SQLite) beside a raw baseline in the same run: the
// selection's load (fCargaPrima: the farm's exit lines of a period not yet applied for, each
// checked against its retention band and the farm's age groups) over 50,000 exit lines of which
// 20,000 qualify, beside the same query read by raw sqlite3 steps reading every column. With
// PRADOMAR_BENCH_PG, the same load on the server's farm 99 (the lines written by the server from a
// series) beside the same query read by libpq, every value of every row taken.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>

#include "CrudoPg.h"
#include "InformeRazon.h"
#include "SesionBench.h"
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "subsidies/SeleccionPrimas.h"
#include "platform/TextoFuente.h"

namespace {

// Two in five of the 50,000 lines qualify, which gives the 20,000 that BM_Carga checks its result
// against. kAptas follows from the i % 5 < 2 rule in fPrepara and fLlenaServidor, so changing
// either that rule or kLineas means changing it too, along with the figures written out in main's
// report.
constexpr int kLineas = 50000, kAptas = 20000;

// Exit lines of farm 99: ten months old at exit, two in five after a stay of three months (they
// qualify), the others after one month (below the band's retention of two).
// The farm's retention bands and age groups.
bool fGrupos() {
    // The tables are emptied first, so a repeated call leaves exactly these rows. An animal ten
    // months old falls in band '02' (3 to 999 months, retention 2) and age group '03': a stay of
    // three months passes, one month does not.
    clsConexionBD& t = gConTablas();
    if (!t.fEjecuta(S("DELETE FROM GrupoRetencion")) ||
        !t.fEjecuta(S("INSERT INTO GrupoRetencion (Codigo, MesDesde, MesHasta, Retencion, Descripcion) VALUES "
                      "('01', 0, 2, 1, 'UNO'), ('02', 3, 999, 2, 'DOS')")) ||
        !t.fEjecuta(S("DELETE FROM GrupoPrimaSacri")) ||
        !t.fEjecuta(S("INSERT INTO GrupoPrimaSacri (Empresa, Codigo, MesDesde, MesHasta, Descripcion, Abreviatura) "
                      "VALUES ('99', '01', 1, 4, 'A', 'A'), ('99', '02', 5, 6, 'B', 'B'), ('99', '03', 8, 999, 'C', 'C')")))
        return false;
    return true;
}

// Both embedded benchmarks call this, but the lines are inserted only once. In a full run it has
// also been called before the server benchmarks start, so BM_CargaPg, going through BM_Carga, gets
// the stored result and inserts nothing on the server.
bool fPrepara() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    // Set before the work, so a failed preparation is remembered as failed and not tried again
    // over half-written data.
    hecha = true;
    if (!fSesionBench() || !fGrupos()) return false;
    clsConexionBD& f = gConFiches();
    // One unit of work spans the 50,000 inserts. A failed insert returns before fConfirma, and
    // bien stays false.
    UnidadTrabajo unidad(f);
    QSqlQuery h(f.fBaseQt());
    h.prepare(f.fCalifica(S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, NumAbre, IdExp, Alta_Baja, "
                            "FechaAlta, Fecha, FechaBaja, FecNac, Sexo, Raza, Procedencia, CausaAlta, GuiaAlta, Destino, "
                            "CausaBaja, GuiaBaja, seCertifica) VALUES (1, ?, ?, ?, ?, '99', 'B', ?, ?, ?, ?, ?, '01', "
                            "'02', '03', 'GA', '04', '05', 'GB', 'S')")));
    for (int i = 0; i < kLineas; ++i) {
        // Zero-filled to twelve digits, so codes are unique and sort in the order of i: 7 gives
        // ES000000000007, with 0007 as its short number.
        const QString c = QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0'));
        // Exits run from 1 January 2021 to 1 December 2022 (699 days later), inside the period of
        // fCriterios, so the date filter drops none of them.
        const QDate baja = QDate(2021, 1, 1).addDays(i % 700);
        const QVariantList v = {i, i + 1, c, c.right(4), baja.addMonths(i % 5 < 2 ? -3 : -1), baja, baja,
                                baja.addMonths(-10), i % 3 ? S("M") : S("H")};
        for (int k = 0; k < v.size(); ++k) h.bindValue(k, fValorParaBD(MotorBD::SQLite, v[k]));
        if (!h.exec()) {
            std::fprintf(stderr, "exit line: %s\n", qPrintable(h.lastError().text()));
            return false;
        }
    }
    bien = unidad.fConfirma();
    return bien;
}

clsCriteriosListado fCriterios() {
    clsCriteriosListado c(fGruposPrima(), kCamposPrimaSacrificio);
    for (int k : {CampoPrima::Raza, CampoPrima::Destino, CampoPrima::Causa}) c.mCampo[k] = S("T");
    // The two slots after Fecha hold the first and last day of the period as dd/MM/yyyy texts. The
    // raw queries must cover the same days: from 2020-01-01 and before 2031-01-01.
    c.mCampo[CampoPrima::Fecha] = S("D");
    c.mCampo[CampoPrima::Fecha + 1] = S("01/01/2020");
    c.mCampo[CampoPrima::Fecha + 2] = S("31/12/2030");
    return c;
}

void BM_Carga(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    const clsCriteriosListado criterios = fCriterios();
    QVector<clsAnimalPrima> animales;
    for (auto _ : estado) {
        clsErrorBD error;
        if (fCargaPrima(fPrimaSacrificio(), criterios, {}, animales, error) != CargaPrima::Listados)
            estado.SkipWithError("load failed");
        benchmark::DoNotOptimize(animales.size());
    }
    // The vector is shared by the five iterations, so this also fails if a load were to add to the
    // earlier rows instead of replacing them.
    if (animales.size() != kAptas) estado.SkipWithError("wrong count");
}

// The query of BM_Cruda.
const char* const kConsulta =
    "SELECT Codigo, NumAbre, Raza, FechaBaja, Sexo, FecNac, FechaAlta, seCertifica FROM HistGana "
    "WHERE IdExp = ? AND (FechaBaja >= ? AND FechaBaja < ?) AND Codigo NOT IN (SELECT Codigo FROM "
    "HistSacriGana WHERE IdExp = ?) AND Alta_Baja = 'B' ORDER BY Codigo";

void BM_Cruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsConexionBD& f = gConFiches();
    const QByteArray texto = f.fCalifica(S(kConsulta)).toUtf8();
    const QVariantList valores{S("99"), QDate(2020, 1, 1), QDate(2031, 1, 1), S("99")};
    // Qt's driver hands out a pointer to its own sqlite3 handle. The connection still belongs to
    // Qt and must not be closed here.
    sqlite3* db = *static_cast<sqlite3**>(f.fBaseQt().driver()->handle().data());
    for (auto _ : estado) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, texto.constData(), -1, &s, nullptr) != SQLITE_OK) return estado.SkipWithError("sql");
        // SQLite numbers its parameters from 1, the list from 0.
        for (int i = 0; i < valores.size(); ++i) fEnlazaSqlite(s, i + 1, valores[i]);
        long long bytes = 0;
        while (sqlite3_step(s) == SQLITE_ROW)
            for (int c = 0; c < 8; ++c) {
                // The text is asked for first because that call converts the value; the byte count
                // that follows is then the length of that text. A NULL adds 0.
                sqlite3_column_text(s, c);
                bytes += sqlite3_column_bytes(s, c);
            }
        sqlite3_finalize(s);
        benchmark::DoNotOptimize(bytes);
    }
}

// ---- the server ----

bool fLlenaServidor() {
    if (!fGrupos()) return false;
    clsCrudoPg pg(fPgDe(gConFiches()));
    // The same lines as fPrepara, built by the server: the 5, 3 and 700 rules must stay equal in
    // both, or BM_Carga's count fails or the two engines load different data. Subtracting an
    // interval from a date gives a timestamp, hence the casts back to date.
    pg.fEjecuta((fSqlPg("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, NumAbre, IdExp, Alta_Baja, FechaAlta, "
                        "Fecha, FechaBaja, FecNac, Sexo, Raza, Procedencia, CausaAlta, GuiaAlta, Destino, CausaBaja, "
                        "GuiaBaja, seCertifica) ") +
                 "SELECT 1, i, i + 1, c, right(c, 4), '99', 'B', (b - CASE WHEN i % 5 < 2 THEN INTERVAL '3 months' ELSE "
                 "INTERVAL '1 month' END)::date, b, b, (b - INTERVAL '10 months')::date, CASE WHEN i % 3 = 0 THEN 'H' "
                 "ELSE 'M' END, '01', '02', '03', 'GA', '04', '05', 'GB', 'S' FROM (SELECT i, 'ES' || lpad(i::text, 12, "
                 "'0') AS c, DATE '2021-01-01' + i % 700 AS b FROM generate_series(0, " + std::to_string(kLineas - 1) +
                 ") AS i) AS l")
                    .c_str());
    // Gives the planner statistics of the rows just inserted, so neither timed query is planned on
    // figures from before the load.
    pg.fEjecuta(fSqlPg("ANALYZE HistGana").c_str());
    if (!pg.fBien()) std::fprintf(stderr, "server lines: %s\n", pg.fError().c_str());
    return pg.fBien();
}

void BM_CargaPg(benchmark::State& estado) {
    if (!fServidorLleno(fLlenaServidor)) return estado.SkipWithError("no server session");
    // BM_Carga reaches the data through the session's global connections, so once the session is
    // on the server the same code times the server.
    BM_Carga(estado);
}

void BM_CrudaPg(benchmark::State& estado) {
    if (!fServidorLleno(fLlenaServidor)) return estado.SkipWithError("no server session");
    std::string texto = fSqlPg(kConsulta);
    // Numbers the placeholders from left to right, $1 to $4, as libpq wants them. This holds
    // because kConsulta has no question mark inside a literal, and the loop ends because the
    // replacement contains none.
    for (int n = 1; texto.find('?') != std::string::npos; ++n) texto.replace(texto.find('?'), 1, "$" + std::to_string(n));
    PGconn* c = fPgDe(gConFiches());
    const char* valores[] = {"99", "2020-01-01", "2031-01-01", "99"};
    for (auto _ : estado) {
        // No parameter types are given, so the server infers them from the columns compared;
        // values and results travel as text.
        PGresult* r = PQexecParams(c, texto.c_str(), 4, nullptr, valores, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            PQclear(r);
            // The message belongs to the connection, not to the result, so it can still be read
            // after PQclear.
            return estado.SkipWithError(PQerrorMessage(c));
        }
        long long bytes = 0;
        for (int f = 0, n = PQntuples(r); f < n; ++f)
            for (int k = 0; k < 8; ++k) bytes += std::strlen(PQgetvalue(r, f, k));
        PQclear(r);
        benchmark::DoNotOptimize(bytes);
    }
}

}  // namespace

BENCHMARK(BM_Cruda)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Carga)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    // after the embedded back-end: the session moves to the server's farm
    if (fHayServidorBench()) {
        // Registered here and not by the macro, so the pair exists only with a server and runs
        // after the embedded pair. The names must match those passed to fRazon below.
        benchmark::RegisterBenchmark("BM_CrudaPg", BM_CrudaPg)->Unit(benchmark::kMillisecond)->Iterations(5);
        benchmark::RegisterBenchmark("BM_CargaPg", BM_CargaPg)->Unit(benchmark::kMillisecond)->Iterations(5);
    }
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("premium load, 50,000 exit lines of which 20,000 qualify / raw read: %.2fx (target <= 2.0x)\n",
                informe.fRazon("BM_Carga", "BM_Cruda"));
    const double servidor = informe.fRazon("BM_CargaPg", "BM_CrudaPg");
    if (servidor > 0)
        std::printf("premium load on the server, 50,000 exit lines of which 20,000 qualify / raw libpq read: %.2fx "
                    "(target <= 4.0x)\n", servidor);
    pCierraServidorBench();
    return 0;
}
