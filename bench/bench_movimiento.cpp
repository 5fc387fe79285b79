// A movement document of 1,000 census animals loaded as its window shows it: the header and the
// lines, each line's breed name, and each animal's costs up to the movement date (purchase,
// transport, entry costs, per-day costs, by-date costs), beside a raw pass of the sqlite3
// library that reads the same lines and the same cost rows. Target: under 1 s. And how the load
// grows with the farm (CrecimientoBench.h).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "CrecimientoBench.h"
#include "InformeRazon.h"
#include "clsGranjaGastos.h"
#include "common/Globales.h"
#include "movements/traslados/MovimientosAnimales.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
constexpr int kLineas = 1000;

// Keeps the farm for the whole run and is returned by reference so that fPrepara can fill it.
// fDirecto dereferences it, so fPrepara has to succeed first.
std::unique_ptr<clsGranjaGastos>& fGranja() {
    static std::unique_ptr<clsGranjaGastos> g;
    return g;
}

// The breed goes in through the tables connection before the unit starts; the header and four rows
// per animal, 4,001 inserts, share one unit. Any failure returns false before fConfirma.
bool fPrepara() {
    fGranja() = std::make_unique<clsGranjaGastos>(MotorBD::SQLite);
    if (!fGranja()->fValida()) return false;
    clsConexionBD& con = gConFiches();
    if (!gConTablas().fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('01', 'ASTURIANA')"))) return false;
    UnidadTrabajo u(con);
    // The movement is dated after the latest entry date, 2024-04-09 for i % 100 = 99, so that
    // every animal has already entered when its costs are added up to this day.
    if (!con.fEjecuta(S("INSERT INTO CabeSali (Codigo, Fecha, Motivo, Peso, Precio, IdExp) VALUES "
                        "('000001', ?, 'VENTA', 500000, 2.1, '01')"),
                      {QDate(2024, 9, 1)}))
        return false;
    for (int i = 0; i < kLineas; ++i) {
        // i = 7 gives ES0100000007, with 0007 as its NumAbre. The padding to eight digits keeps
        // the codes equally long, and the last four digits stay distinct for 1,000 animals.
        const QString codigo = S("ES01") + QString::number(i).rightJustified(8, QLatin1Char('0'));
        const QDate alta = QDate(2024, 1, 1).addDays(i % 100);
        // The same date goes into Ganado.FechaAlt and HistGana.FechaAlta, because the raw pass
        // finds the entry line by code and that date. The amounts, 400 + 20 on entry and 15 in
        // ImpGastComun, are the ones fCargaMovimiento multiplies by the number of lines.
        if (!con.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, FechaAlt, FechaNac, Raza, Macho) "
                            "VALUES (?, ?, '01', ?, ?, '01', 'M')"),
                          {codigo, codigo.right(4), alta, alta.addDays(-300)}) ||
            !con.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, PrecioCompra, "
                            "Transporte) VALUES (?, ?, ?, '01', 'A', ?, 400, 20)"),
                          {i + 1, i + 1, codigo, alta}) ||
            !con.fEjecuta(S("INSERT INTO ImpGastComun (NumIden, codigo, Importe, IdExp) VALUES (?, 'G1', 15, '01')"),
                          {codigo}) ||
            !con.fEjecuta(S("INSERT INTO LinSali (Codigo, NumCodigo, FechaNac, Sexo, Edad, DSOA, Raza, NumAbre, Lote, IdExp) "
                            "VALUES ('000001', ?, ?, 'M', 10, 'ES-G-1', '01', ?, '', '01')"),
                          {codigo, alta.addDays(-300), codigo.right(4)}))
            return false;
    }
    return u.fConfirma();
}

// The document and its lines' costs, as the window loads them; false when they are not the
// document's.
bool fCargaMovimiento() {
    clsDocumentoMovimiento d;
    if (!fLeeMovimiento(S("000001"), d) || d.lineas.size() != kLineas) return false;
    QStringList crotales;
    for (const clsLineaMovimiento& l : d.lineas) crotales << l.crotal;
    const clsCostesMovimiento c = fCostesLineasMovimiento(crotales, d.fecha);
    // The totals expected are 420,000 and 15,000. Whole amounts of this size are exact in a
    // double, so == needs no tolerance. Changing an amount in fPrepara means changing it here.
    return c.compra == kLineas * 420.0 && c.comunes == kLineas * 15.0;
}

void BM_CargaMovimiento(benchmark::State& estado) {
    for (auto _ : estado)
        if (!fCargaMovimiento()) return estado.SkipWithError("the document did not load with its costs");
}

// The raw baseline: the lines with their breed, and each animal's entry date, entry line and
// entry costs, through prepared sqlite3 statements; false when a statement does not prepare.
bool fDirecto() {
    clsGranjaGastos& g = *fGranja();
    // Opening, attaching and preparing happen on every call, so the raw time includes them.
    sqlite3* db = nullptr;
    sqlite3_open(g.fDatos().fRuta(S("Fiches01.db")).toUtf8().constData(), &db);
    // Attached before anything is prepared: the first statement names t.Razas and would not
    // compile without the alias.
    sqlite3_exec(db, ("ATTACH '" + g.fDatos().fRuta(S("Tablas.db")).toStdString() + "' AS t").c_str(), nullptr,
                 nullptr, nullptr);
    sqlite3_stmt *lineas = nullptr, *alta = nullptr, *hist = nullptr, *comun = nullptr;
    sqlite3_prepare_v2(db, "SELECT L.NumCodigo, L.FechaNac, L.Sexo, L.Raza, R.Nombre, L.DSOA, L.Edad FROM LinSali L "
                           "LEFT JOIN t.Razas R ON R.Codigo = L.Raza WHERE L.Codigo = '000001' AND L.IdExp = '01'",
                       -1, &lineas, nullptr);
    sqlite3_prepare_v2(db, "SELECT FechaAlt FROM Ganado WHERE Codigo = ? AND IdExp = '01'", -1, &alta, nullptr);
    sqlite3_prepare_v2(db, "SELECT PrecioCompra, Transporte FROM HistGana WHERE Codigo = ? AND IdExp = '01' AND FechaAlta = ?",
                       -1, &hist, nullptr);
    sqlite3_prepare_v2(db, "SELECT SUM(Importe) FROM ImpGastComun WHERE NumIden = ? AND IdExp = '01'", -1, &comun, nullptr);
    // A statement that fails to prepare leaves its pointer null. The loop is then skipped, but
    // control still reaches the finalizing and closing below.
    const bool preparadas = lineas && alta && hist && comun;
    double total = 0;
    while (preparadas && sqlite3_step(lineas) == SQLITE_ROW) {
        const char* codigo = reinterpret_cast<const char*>(sqlite3_column_text(lineas, 0));
        sqlite3_bind_text(alta, 1, codigo, -1, SQLITE_TRANSIENT);
        if (sqlite3_step(alta) == SQLITE_ROW) {
            sqlite3_bind_text(hist, 1, codigo, -1, SQLITE_TRANSIENT);
            // The date is passed on as the text Ganado holds. It has to be bound before alta is
            // reset, which ends the life of that column's pointer; SQLITE_TRANSIENT makes sqlite3
            // keep its own copy.
            sqlite3_bind_text(hist, 2, reinterpret_cast<const char*>(sqlite3_column_text(alta, 0)), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(hist) == SQLITE_ROW) total += sqlite3_column_double(hist, 0) + sqlite3_column_double(hist, 1);
            sqlite3_reset(hist);
        }
        // Placed outside the if so that it also runs when no row came back: sqlite3 refuses new
        // bindings on a statement that was stepped and not reset.
        sqlite3_reset(alta);
        sqlite3_bind_text(comun, 1, codigo, -1, SQLITE_TRANSIENT);
        // SUM without GROUP BY gives one row even for an animal with no costs; its NULL then reads
        // as 0. With the prepared farm each animal adds 420 + 15, so the total ends at 435,000.
        if (sqlite3_step(comun) == SQLITE_ROW) total += sqlite3_column_double(comun, 0);
        sqlite3_reset(comun);
    }
    // Finalizing a null statement does nothing, so a partial failure needs no special case. All
    // must be finalized before sqlite3_close, which otherwise refuses to close.
    for (sqlite3_stmt* s : {lineas, alta, hist, comun}) sqlite3_finalize(s);
    sqlite3_close(db);
    benchmark::DoNotOptimize(total);
    return preparadas;
}

void BM_Directo(benchmark::State& estado) {
    for (auto _ : estado)
        if (!fDirecto()) return estado.SkipWithError("a raw statement did not prepare");
}
}  // namespace

BENCHMARK(BM_CargaMovimiento)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!fPrepara()) {
        std::fprintf(stderr, "the farm could not be prepared\n");
        return 1;
    }
    // Registered before the run starts, with the same two functions the benchmarks above time, so
    // the growth figures describe the same work.
    pRegistraCrecimiento([] { return true; }, S("01"),
                         {"movement document of 1,000 lines with their costs", [] { return true; }, fCargaMovimiento,
                          fDirecto});
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("movement document of 1,000 lines with their costs: %.0f ms (target < 1000 ms), %.2fx the raw pass\n",
                informe.t["BM_CargaMovimiento"], informe.fRazon("BM_CargaMovimiento", "BM_Directo"));
    pImprimeCrecimiento();
    return 0;
}
