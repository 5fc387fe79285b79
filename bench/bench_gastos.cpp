// Cost of the cost imputers and the calculator over a farm of 10,000 animals: the entry costs
// of 10,000 animals × 3 concepts in one unit, the exit figures of 10,000 animals and the
// per-day freeze of 10,000 leaving animals with 5 items, each beside the raw prepared queries
// that do the same writes (one grouped query for the figures; the figures also animal by animal
// through the calculator). The ratios are printed, and the figures' totals to the cent.

#include <benchmark/benchmark.h>

#include "EsquemaBench.h"
#include "common/Avisos.h"
#include "InformeRazon.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "economics/RegistrosGastos.h"
#include "economics/clsConsulGastos.h"
#include "platform/UnidadTrabajo.h"
#include "schema/CreaInstalacion.h"
#include "platform/TextoFuente.h"

namespace {

constexpr int kAnimales = 10000;
QString fAnimal(int i) { return QStringLiteral("ES%1").arg(i, 8, 10, QLatin1Char('0')); }

QSqlQuery fPrepara(const QString& sql) {
    QSqlQuery q(gConFiches().fBaseQt());
    q.prepare(sql);
    return q;
}

void pVacia(const char* tabla) { gConFiches().fEjecuta(S("DELETE FROM ") + S(tabla)); }

bool fPreparaGranja(QTemporaryDir& dir) {
    qputenv("PRADOMAR_HOME", dir.filePath(S("programa")).toUtf8());
    if (!fCreaInstalacionBench(dir.path())) return false;
    tConfiguracion& cfg = gConfiguracion();
    cfg = fConfiguracionEnBlanco();
    pPonCaminoDatos(cfg, dir.path());
    cfg.Explotacion = S("99");
    bool ok = false;
    clsAvisos avisos;
    fAbreBasesDatos(S("99"), ok, avisos);
    if (!ok) return false;
    gConFiches().fIniciaTransaccion();
    QSqlQuery h = fPrepara(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, FechaBaja, "
                             "PrecioCompra, Transporte, GuiaBaja) VALUES (?, ?, ?, '99', ?, ?, ?, 100, 10, ?)"));
    QSqlQuery c = fPrepara(S("INSERT INTO ImpGastExtra (NumIden, codigo, Importe, Fecha, IdExp) VALUES (?, '0001', 5, ?, '99')"));
    for (int i = 0; i < kAnimales; ++i) {
        for (int linea = 1; linea <= 2; ++linea) {
            h.addBindValue(i);
            h.addBindValue(linea);
            h.addBindValue(fAnimal(i));
            h.addBindValue(linea == 1 ? S("A") : S("B"));
            h.addBindValue(S("2024-01-01 00:00:00"));
            h.addBindValue(linea == 1 ? QVariant() : QVariant(S("2024-03-01 00:00:00")));
            h.addBindValue(linea == 1 ? QVariant() : QVariant(S("GB")));
            if (!h.exec()) return false;
        }
        c.addBindValue(fAnimal(i));
        c.addBindValue(S("2024-02-01 00:00:00"));
        if (!c.exec()) return false;
    }
    for (int k = 1; k <= 5; ++k)
        gConFiches().fEjecuta(S("INSERT INTO GastoVariable (Codigo, Nombre, Importe, IdExp, Liquidacion) "
                                "VALUES (?, 'C', ?, '99', 'S')"),
                              {QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0')), 0.5 * k});
    return gConFiches().fConfirmaTransaccion();
}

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
    const auto col = fColeccion();
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia("ImpGastComun");
        estado.ResumeTiming();
        clsGastosComunes imp;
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
        QSqlQuery q = fPrepara(
            S("INSERT INTO ImpGastComun (NumIden, codigo, Importe, Observaciones, IdExp) VALUES (?, ?, ?, ?, ?)"));
        for (const clsGastosComunes& g : col) {
            q.addBindValue(g.mNumIden);
            q.addBindValue(g.mCodigo);
            q.addBindValue(g.dImpor / kAnimales);
            q.addBindValue(g.mObser);
            q.addBindValue(g.mIdExp);
            if (!q.exec()) estado.SkipWithError("insert failed");
        }
        gConFiches().fConfirmaTransaccion();
    }
}

double g_cifras = 0, g_cifrasAnimal = 0, g_cifrasCrudo = 0;

// The exit figures of the farm's animals as the exit reads them: every kind read once for the
// animals of the selection, each animal's stay worked out from them.
void BM_CifrasSalida(benchmark::State& estado) {
    for (auto _ : estado) {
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
            borra.addBindValue(fAnimal(i));
            borra.addBindValue(S("99"));
            borra.exec();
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

}  // namespace

BENCHMARK(BM_ImputaGastos)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImputaGastosDirecto)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CifrasSalida)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CifrasDirecto)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CifrasPorAnimal)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ImputaGVari)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ImputaGVariDirecto)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!fPreparaGranja(dir)) {
        std::fprintf(stderr, "the farm could not be prepared\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    auto razon = [&](const char* a, const char* b) { return informe.fRazon(a, b); };
    std::printf("fImputaGastos 10,000 x 3 / raw prepared inserts: %.2fx (target <= 3x)\n",
                razon("BM_ImputaGastos", "BM_ImputaGastosDirecto"));
    std::printf("exit figures of 10,000 animals: %.0f ms, %.2fx one grouped raw query (target <= 3x); "
                "animal by animal %.2fx\n",
                informe.t["BM_CifrasSalida"], razon("BM_CifrasSalida", "BM_CifrasDirecto"),
                razon("BM_CifrasPorAnimal", "BM_CifrasDirecto"));
    const auto centimos = [](double a, double b) { return std::llround(a * 100) == std::llround(b * 100); };
    const bool iguales = centimos(g_cifras, g_cifrasCrudo) && centimos(g_cifras, g_cifrasAnimal);
    std::printf("exit figures total: %.2f (raw %.2f, animal by animal %.2f): %s\n", g_cifras, g_cifrasCrudo,
                g_cifrasAnimal, iguales ? "equal to the cent" : "DIFFERENT");
    std::printf("clsGastoVariable::fImputa 10,000 x 5 items / raw prepared statements: %.2fx (target <= 3x)\n",
                razon("BM_ImputaGVari", "BM_ImputaGVariDirecto"));
    return iguales ? 0 : 1;
}
