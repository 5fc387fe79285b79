// Cost of the cost imputers and the calculator over a farm of 10,000 animals: the entry costs
// of 10,000 animals × 3 concepts in one unit, the exit figures of 10,000 animals and the
// per-day freeze of 10,000 leaving animals with 5 items, each beside the raw prepared queries
// that do the same writes (one grouped query for the figures; the figures also animal by animal
// through the calculator). The ratios are printed, and the figures' totals to the cent. With
// PRADOMAR_BENCH_PG, both imputers' writes again on the same farm made on the server's farm 99,
// each beside the same raw statements by libpq, prepared once, in one transaction.

#include <benchmark/benchmark.h>

#include "CrudoPg.h"
#include "SesionBench.h"
#include "common/Avisos.h"
#include "InformeRazon.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <array>
#include <cmath>
#include <string>
#include <vector>
#include <cstdio>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "economics/RegistrosGastos.h"
#include "economics/clsConsulGastos.h"
#include "platform/UnidadTrabajo.h"
#include "platform/TextoFuente.h"

namespace {

// Works on one session connection shared by the whole program. main opens the session and fills
// the farm once. Each write benchmark then empties its own table with the clock stopped and writes
// it again, while the figure benchmarks only read. They read what the fill and the common cost
// benchmarks left behind, so the order of registration is part of the setup. The three figure
// benchmarks leave their totals in globals, which main compares after the runs to decide the exit
// code. The server variants reuse the same fill and the same benchmark bodies once the session is
// the server's.
constexpr int kAnimales = 10000;
// Pads to eight digits, so 42 gives ES00000042. The same text is the animal's key in HistGana,
// ImpGastExtra, ImpGastComun and ImpGastVari, so every benchmark must take it from here for the
// rows to match.
QString fAnimal(int i) { return QStringLiteral("ES%1").arg(i, 8, 10, QLatin1Char('0')); }

// The result of prepare is not looked at here; a statement that is refused shows at its first
// exec. Values are bound by position, and each exec sets the position back to the first
// placeholder, which lets the callers reuse one query in a loop.
QSqlQuery fPrepara(const QString& sql) {
    QSqlQuery q(gConFiches().fBaseQt());
    q.prepare(gConFiches().fCalifica(sql));
    return q;
}

// The delete has no farm condition, so it is meant for tables whose rows the benchmarks write
// themselves. HistGana, GastoVariable and ImpGastExtra are filled once and must not be passed.
void pVacia(const char* tabla) { gConFiches().fEjecuta(S("DELETE FROM ") + S(tabla)); }

// The session's farm 99 filled: each animal's entry and exit lines and an extra cost, the
// farm's five variable cost items.
bool fLlenaGranja() {
    // One transaction holds all 30,005 inserts (20,000 register lines, 10,000 extra costs, 5
    // items); without it each insert would be committed on its own.
    gConFiches().fIniciaTransaccion();
    QSqlQuery h = fPrepara(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, FechaBaja, "
                             "PrecioCompra, Transporte, GuiaBaja) VALUES (?, ?, ?, '99', ?, ?, ?, 100, 10, ?)"));
    QSqlQuery c = fPrepara(S("INSERT INTO ImpGastExtra (NumIden, codigo, Importe, Fecha, IdExp) VALUES (?, '0001', 5, ?, '99')"));
    for (int i = 0; i < kAnimales; ++i) {
        // Both lines of an animal carry the price of 100 and the transport of 10. A query over
        // them has to keep to the 'A' line, or the animal would count 220 instead of 110.
        for (int linea = 1; linea <= 2; ++linea) {
            h.addBindValue(i);
            h.addBindValue(linea);
            h.addBindValue(fAnimal(i));
            h.addBindValue(linea == 1 ? S("A") : S("B"));
            h.addBindValue(S("2024-01-01 00:00:00"));
            // An empty QVariant is stored as NULL, so the entry line has neither exit date nor
            // exit guide.
            h.addBindValue(linea == 1 ? QVariant() : QVariant(S("2024-03-01 00:00:00")));
            h.addBindValue(linea == 1 ? QVariant() : QVariant(S("GB")));
            if (!h.exec()) return false;
        }
        c.addBindValue(fAnimal(i));
        c.addBindValue(S("2024-02-01 00:00:00"));
        if (!c.exec()) return false;
    }
    // The items are worth 0.5, 1.0, 1.5, 2.0 and 2.5 a day, 7.5 together. All are marked 'S', the
    // mark the rate queries below ask for, so a stay of 60 days costs 450 an animal.
    for (int k = 1; k <= 5; ++k)
        gConFiches().fEjecuta(S("INSERT INTO GastoVariable (Codigo, Nombre, Importe, IdExp, Liquidacion) "
                                "VALUES (?, 'C', ?, '99', 'S')"),
                              {QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0')), 0.5 * k});
    return gConFiches().fConfirmaTransaccion();
}

// Gives 30,000 items. The key joins animal and concept, as in ES000000070002, because neither is
// unique alone. The amounts 30, 60 and 90 are totals to be shared out: over 10,000 animals they
// become 0.003, 0.006 and 0.009, or 0.018 an animal.
clsColeccion<clsGastosComunes> fColeccion() {
    clsColeccion<clsGastosComunes> col;
    for (int i = 0; i < kAnimales; ++i)
        for (int k = 1; k <= 3; ++k) {
            clsGastosComunes g;
            g.mNumIden = fAnimal(i);
            g.mCodigo = QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0'));
            g.dImpor = 30.0 * k;
            g.mIdExp = S("99");
            col.fAnade(g, g.mNumIden + g.mCodigo);
        }
    return col;
}

void BM_ImputaGastos(benchmark::State& estado) {
    // Built before the loop, so that making the 30,000 items is not timed.
    const auto col = fColeccion();
    for (auto _ : estado) {
        // The emptying is left out of the time, and it gives each run the same empty table to
        // start from.
        estado.PauseTiming();
        pVacia("ImpGastComun");
        estado.ResumeTiming();
        clsGastosComunes imp;
        // The head count goes on the object that imputes, not on the items of the collection. The
        // raw insert divides each amount by the same number.
        imp.iTotAni = kAnimales;
        if (!imp.fImputaGastos(col)) estado.SkipWithError("fImputaGastos failed");
    }
}

void BM_ImputaGastosDirecto(benchmark::State& estado) {
    const auto col = fColeccion();
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia("ImpGastComun");
        estado.ResumeTiming();
        gConFiches().fIniciaTransaccion();
        // Prepared inside the timed part, once a run, so its cost is spread over 30,000 inserts.
        QSqlQuery q = fPrepara(
            S("INSERT INTO ImpGastComun (NumIden, codigo, Importe, Observaciones, IdExp) VALUES (?, ?, ?, ?, ?)"));
        for (const clsGastosComunes& g : col) {
            q.addBindValue(g.mNumIden);
            q.addBindValue(g.mCodigo);
            q.addBindValue(g.dImpor / kAnimales);
            q.addBindValue(g.mObser);
            q.addBindValue(g.mIdExp);
            // SkipWithError marks the benchmark as failed but does not leave this loop; the
            // remaining inserts and the commit still run.
            if (!q.exec()) estado.SkipWithError("insert failed");
        }
        gConFiches().fConfirmaTransaccion();
    }
}

// Each run overwrites its total, so main sees the last one. A benchmark that was filtered out
// leaves 0 here, so the comparison in main needs all three to have run.
double g_cifras = 0, g_cifrasAnimal = 0, g_cifrasCrudo = 0;

// The exit figures of the farm's animals as the exit reads them: every kind read once for the
// animals of the selection, each animal's stay worked out from them.
void BM_CifrasSalida(benchmark::State& estado) {
    for (auto _ : estado) {
        // A new object for each run, so the reading is paid for and timed every time.
        clsCifrasAnimales cifras;
        QString error;
        if (!cifras.fLee(clsSeleccionGastos::fDeConsulta("SELECT Codigo FROM HistGana WHERE IdExp = ? AND Alta_Baja = 'A'",
                                                         {S("99")}, "", {}),
                         clsCifrasAnimales::Compra | clsCifrasAnimales::Comun | clsCifrasAnimales::Diarios |
                             clsCifrasAnimales::Extra,
                         error))
            estado.SkipWithError("the figures could not be read");
        double total = 0;
        for (int i = 0; i < kAnimales; ++i) {
            // The dates are day/month/year: 1 January to 1 March 2024, which is 31 + 29 = 60 days.
            // The raw query has that 60 written into its text, so a change to either date must be
            // made there too.
            const clsCifrasAnimal c = cifras.fCifras(fAnimal(i), S("01/01/2024"), S("01/03/2024"), false);
            total += c.compra + c.transporte + c.comun + c.variable + c.extra;
        }
        g_cifras = total;
        benchmark::DoNotOptimize(total);
    }
}

// The same figures by the calculator, animal by animal (five queries each).
void BM_CifrasPorAnimal(benchmark::State& estado) {
    for (auto _ : estado) {
        double total = 0;
        for (int i = 0; i < kAnimales; ++i) {
            // Code and dates are set before the five calls, which work from them. One run makes
            // 50,000 queries for the 10,000 animals, hence the single iteration it is registered
            // with.
            clsConsulGastos c;
            c.mCodigo = fAnimal(i);
            c.mFecIni = S("01/01/2024");
            c.mFecFin = S("01/03/2024");
            total += c.fValorCompra() + c.fValorTransp() + c.fValorGastComun() + c.fValorGastVari() + c.fValorGastExtra();
        }
        g_cifrasAnimal = total;
        benchmark::DoNotOptimize(total);
    }
}

void BM_CifrasDirecto(benchmark::State& estado) {
    for (auto _ : estado) {
        QSqlQuery q(gConFiches().fBaseQt());
        q.exec(S("SELECT H.Codigo, SUM(H.PrecioCompra), SUM(H.Transporte), "
                 "(SELECT SUM(Importe) FROM ImpGastComun C WHERE C.NumIden = H.Codigo AND C.IdExp = H.IdExp), "
                 "(SELECT SUM(Importe) FROM GastoVariable WHERE IdExp = H.IdExp AND Liquidacion = 'S') * 60, "
                 "(SELECT SUM(Importe) FROM ImpGastExtra E WHERE E.NumIden = H.Codigo AND E.IdExp = H.IdExp) "
                 "FROM HistGana H WHERE H.IdExp = '99' AND H.Alta_Baja = 'A' GROUP BY H.Codigo, H.IdExp"));
        double total = 0;
        while (q.next()) total += q.value(1).toDouble() + q.value(2).toDouble() + q.value(3).toDouble() +
                                  q.value(4).toDouble() + q.value(5).toDouble();
        g_cifrasCrudo = total;
        benchmark::DoNotOptimize(total);
    }
}

void BM_ImputaGVari(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia("ImpGastVari");
        estado.ResumeTiming();
        // One unit around all the animals, to match the single transaction of the raw side.
        UnidadTrabajo u(gConFiches());
        for (int i = 0; i < kAnimales; ++i) {
            clsGastoVariable v;
            v.mNumIden = fAnimal(i);
            v.mFecIni = S("01/01/2024");
            v.mFecFin = S("01/03/2024");
            if (!v.fImputa()) estado.SkipWithError("fImputa failed");
        }
        u.fConfirma();
    }
}

void BM_ImputaGVariDirecto(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia("ImpGastVari");
        estado.ResumeTiming();
        gConFiches().fIniciaTransaccion();
        // The four statements are prepared once a run but executed for each animal: one rate, one
        // list of items, one delete and five inserts, 80,000 executions in all.
        QSqlQuery tasa = fPrepara(S("SELECT SUM(Importe) FROM GastoVariable WHERE IdExp = ? AND Liquidacion = 'S'"));
        QSqlQuery items = fPrepara(S("SELECT Codigo, Importe FROM GastoVariable WHERE IdExp = ? AND Importe <> 0"));
        QSqlQuery borra = fPrepara(S("DELETE FROM ImpGastVari WHERE NumIden = ? AND IdExp = ?"));
        QSqlQuery inserta = fPrepara(S("INSERT INTO ImpGastVari (NumIden, Codigo, Importe, IdExp) VALUES (?, ?, ?, ?)"));
        for (int i = 0; i < kAnimales; ++i) {
            tasa.addBindValue(S("99"));
            tasa.exec();
            tasa.next();
            items.addBindValue(S("99"));
            items.exec();
            // The table was emptied before the run, so this finds nothing to delete, but its cost
            // belongs to the work compared.
            borra.addBindValue(fAnimal(i));
            borra.addBindValue(S("99"));
            borra.exec();
            // The items are still being read while rows are inserted. That works because the
            // cursor is on GastoVariable and the inserts go to ImpGastVari. The amount is stored
            // as it is, per day, not multiplied by the stay.
            while (items.next()) {
                inserta.addBindValue(fAnimal(i));
                inserta.addBindValue(items.value(0));
                inserta.addBindValue(items.value(1));
                inserta.addBindValue(S("99"));
                if (!inserta.exec()) estado.SkipWithError("insert failed");
            }
        }
        gConFiches().fConfirmaTransaccion();
    }
}

// ---- the server ----

void BM_ImputaGastosPg(benchmark::State& estado) {
    // The body called next works on whatever session is current, so the server's farm must be
    // ready and filled before it.
    if (!fServidorLleno(fLlenaGranja)) return estado.SkipWithError("no server session");
    BM_ImputaGastos(estado);
}

// As BM_ImputaGastosDirecto, by libpq statements on the session's server connection.
void BM_CrudoPgImputa(benchmark::State& estado) {
    if (!fServidorLleno(fLlenaGranja)) return estado.SkipWithError("no server session");
    // The values are turned into text before the timed part. Seventeen significant digits bring a
    // double back unchanged, so the server gets the same amounts the imputer works out.
    std::vector<std::array<std::string, 4>> filas;
    for (const clsGastosComunes& g : fColeccion())
        filas.push_back({g.mNumIden.toStdString(), g.mCodigo.toStdString(), QString::number(g.dImpor / kAnimales, 'g', 17).toStdString(),
                         g.mIdExp.toStdString()});
    pCrudoPg(estado, [] { pVacia("ImpGastComun"); }, [&](clsCrudoPg& pg) {
        const int inserta = pg.fPrepara(
            fSqlPg("INSERT INTO ImpGastComun (NumIden, codigo, Importe, Observaciones, IdExp) VALUES ($1, $2, $3, '', $4)"));
        for (const auto& f : filas) pg.fPaso(inserta, {f[0].c_str(), f[1].c_str(), f[2].c_str(), f[3].c_str()});
    });
}

void BM_ImputaGVariPg(benchmark::State& estado) {
    if (!fServidorLleno(fLlenaGranja)) return estado.SkipWithError("no server session");
    BM_ImputaGVari(estado);
}

// As BM_ImputaGVariDirecto, by libpq statements on the session's server connection.
void BM_CrudoPgGVari(benchmark::State& estado) {
    if (!fServidorLleno(fLlenaGranja)) return estado.SkipWithError("no server session");
    pCrudoPg(estado, [] { pVacia("ImpGastVari"); }, [&](clsCrudoPg& pg) {
        const int tasa = pg.fPrepara(fSqlPg("SELECT SUM(Importe) FROM GastoVariable WHERE IdExp = $1 AND Liquidacion = 'S'"));
        const int items = pg.fPrepara(fSqlPg("SELECT Codigo, Importe FROM GastoVariable WHERE IdExp = $1 AND Importe <> 0"));
        const int borra = pg.fPrepara(fSqlPg("DELETE FROM ImpGastVari WHERE NumIden = $1 AND IdExp = $2"));
        const int inserta = pg.fPrepara(fSqlPg("INSERT INTO ImpGastVari (NumIden, Codigo, Importe, IdExp) VALUES ($1, $2, $3, $4)"));
        for (int i = 0; i < kAnimales; ++i) {
            // Kept in a named string because the statements below are given pointers into it.
            const std::string animal = fAnimal(i).toStdString();
            PQclear(pg.fLee(tasa, {"99"}));
            // The caller owns this result. The texts handed to the inserts point into it, so it is
            // cleared only after the last of them.
            PGresult* r = pg.fLee(items, {"99"});
            pg.fPaso(borra, {animal.c_str(), "99"});
            for (int k = 0; r && k < PQntuples(r); ++k)
                pg.fPaso(inserta, {animal.c_str(), PQgetvalue(r, k, 0), PQgetvalue(r, k, 1), "99"});
            PQclear(r);
        }
    });
}

}  // namespace

// These run in the order written. The common cost pair has to come before the figures, which read
// the rows its last run leaves in ImpGastComun; with that table empty the common cost would be 0
// in all three totals.
BENCHMARK(BM_ImputaGastos)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImputaGastosDirecto)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CifrasSalida)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CifrasDirecto)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CifrasPorAnimal)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ImputaGVari)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ImputaGVariDirecto)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The session comes first, since the fill writes through its connection. Without a filled farm
    // nothing is measured and the program ends with 1.
    if (!fSesionBench() || !fLlenaGranja()) {
        std::fprintf(stderr, "the farm could not be prepared\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    // Registered here, behind the benchmarks above that were registered before main began, so that
    // the embedded runs come before the session turns to the server.
    pRegistraServidor("BM_ImputaGastosPg", BM_ImputaGastosPg, BM_CrudoPgImputa, "BM_CrudoPgImputa");
    pRegistraServidor("BM_ImputaGVariPg", BM_ImputaGVariPg, BM_CrudoPgGVari, "BM_CrudoPgGVari");
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    // The names must match the registered ones letter for letter, as the times are looked up by
    // them.
    auto razon = [&](const char* a, const char* b) { return informe.fRazon(a, b); };
    std::printf("fImputaGastos 10,000 x 3 / raw prepared inserts: %.2fx (target <= 3x)\n",
                razon("BM_ImputaGastos", "BM_ImputaGastosDirecto"));
    std::printf("exit figures of 10,000 animals: %.0f ms, %.2fx one grouped raw query (target <= 3x); "
                "animal by animal %.2fx\n",
                informe.t["BM_CifrasSalida"], razon("BM_CifrasSalida", "BM_CifrasDirecto"),
                razon("BM_CifrasPorAnimal", "BM_CifrasDirecto"));
    // The three totals add the same amounts in different orders, so their last binary digits may
    // differ. Rounded to whole cents, 5650180.0000001 and 5650180 both give 565018000.
    const auto centimos = [](double a, double b) { return std::llround(a * 100) == std::llround(b * 100); };
    const bool iguales = centimos(g_cifras, g_cifrasCrudo) && centimos(g_cifras, g_cifrasAnimal);
    std::printf("exit figures total: %.2f (raw %.2f, animal by animal %.2f): %s\n", g_cifras, g_cifrasCrudo,
                g_cifrasAnimal, iguales ? "equal to the cent" : "DIFFERENT");
    std::printf("clsGastoVariable::fImputa 10,000 x 5 items / raw prepared statements: %.2fx (target <= 3x)\n",
                razon("BM_ImputaGVari", "BM_ImputaGVariDirecto"));
    // The server lines are printed only when there is a ratio above zero to show.
    if (razon("BM_ImputaGastosPg", "BM_CrudoPgImputa") > 0)
        std::printf("fImputaGastos 10,000 x 3 on the server / raw libpq statements of the same rows: %.2fx (target <= 4.0x)\n",
                    razon("BM_ImputaGastosPg", "BM_CrudoPgImputa"));
    if (razon("BM_ImputaGVariPg", "BM_CrudoPgGVari") > 0)
        std::printf("clsGastoVariable::fImputa 10,000 x 5 items on the server / raw libpq statements: %.2fx "
                    "(target <= 4.0x)\n",
                    razon("BM_ImputaGVariPg", "BM_CrudoPgGVari"));
    pCierraServidorBench();
    // Only the totals decide the exit code; a ratio over its target is printed and changes nothing
    // else.
    return iguales ? 0 : 1;
}
