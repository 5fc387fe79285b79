// The lot statement of the cost structure over a lot of 100,000 animals, each with 3 entry
// costs, 4 per-day rates, 2 by-date costs and 2 by-date incomes imputed, written into a report
// grid's model, beside the raw grouped sums of the imputation tables over the lot's animals
// (sqlite3 C API). The ratio is printed, and the statement's totals against the raw sums.

#include <benchmark/benchmark.h>

#include "EsquemaBench.h"
#include "common/Avisos.h"
#include "InformeRazon.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <sqlite3.h>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "economics/clsConsulGastos.h"
#include "platform/clsModeloReport.h"
#include "schema/CreaInstalacion.h"
#include "platform/TextoFuente.h"

namespace {

constexpr int kAnimales = 100000;
// 31 days of January and 29 of February, as 2024 is a leap year; the exit day itself is not
// counted. It must match the dates in the history lines and in fEstado.
constexpr int kDias = 60;  // 01/01/2024 to 01/03/2024
QString fAnimal(int i) { return QStringLiteral("ES%1").arg(i, 8, 10, QLatin1Char('0')); }
// Four digits with leading zeros: 3 gives 0003. The same codes serve all four concept tables.
QString fCodigo(int k) { return QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0')); }
// Path of the farm's database, kept so that BM_SumasDirectas can open it by itself.
QString g_fichero;

// Prepares on the farm's connection, so it may only be called once the databases are open.
QSqlQuery fPrepara(const QString& sql) {
    QSqlQuery q(gConFiches().fBaseQt());
    q.prepare(sql);
    return q;
}

bool fPreparaGranja(QTemporaryDir& dir) {
    qputenv("PRADOMAR_HOME", dir.filePath(S("programa")).toUtf8());
    if (!fCreaInstalacionBench(dir.path())) return false;
    tConfiguracion& cfg = gConfiguracion();
    // The blank configuration goes first: assigned later, it would wipe the data path and the farm
    // number set below it.
    cfg = fConfiguracionEnBlanco();
    pPonCaminoDatos(cfg, dir.path());
    cfg.Explotacion = S("99");
    bool ok = false;
    clsAvisos avisos;
    fAbreBasesDatos(S("99"), ok, avisos);
    if (!ok) return false;
    g_fichero = gConFiches().mBaseDatos();
    clsConexionBD& c = gConFiches();
    // ok runs through the whole preparation: after the first failure the loops stop and the commit
    // at the end is not attempted.
    ok = c.fIniciaTransaccion() &&
         c.fEjecuta(S("INSERT INTO GrupoGastos (Codigo, Descripcion, Orden, IdExp, GastoIngreso) VALUES "
                      "('0001', 'COSTES', '01', '99', 'G'), ('0002', 'INGRESOS', '02', '99', 'I')")) &&
         c.fEjecuta(S("INSERT INTO SubGrupoGastos (Codigo, SubCodigo, Descripcion, Orden, IdExp, SeObtiene) VALUES "
                      "('0001', '0001', 'ENTRADA', '01', '99', 'N'), ('0001', '0002', 'DIARIOS', '02', '99', 'N'), "
                      "('0001', '0003', 'FECHA', '03', '99', 'N'), ('0002', '0004', 'AYUDAS', '01', '99', 'N')"));
    // Gives 3 entry costs, 4 daily rates, 2 costs by date and 2 incomes by date: at k = 3 only the
    // first two kinds are added, at k = 4 only the daily rate. The group each one names is one of
    // the subgroup codes 0001 to 0004 inserted above.
    for (int k = 1; ok && k <= 4; ++k) {
        if (k <= 3)
            ok = c.fEjecuta(S("INSERT INTO GastoComun (Codigo, Nombre, IdExp, Grupo, Liquidacion) VALUES (?, 'E', '99', '0001', 'S')"),
                            {fCodigo(k)});
        ok = ok && c.fEjecuta(S("INSERT INTO GastoVariable (Codigo, Nombre, Importe, IdExp, Grupo, Liquidacion, Excluye) "
                                "VALUES (?, 'D', 1, '99', '0002', 'S', 'N')"),
                              {fCodigo(k)});
        if (k <= 2)
            ok = ok &&
                 c.fEjecuta(S("INSERT INTO GastoExtraordinario (Codigo, Nombre, IdExp, Grupo, Liquidacion, Temporal) "
                              "VALUES (?, 'F', '99', '0003', 'S', 'N')"),
                            {fCodigo(k)}) &&
                 c.fEjecuta(S("INSERT INTO IngresosFecha (Codigo, Nombre, IdExp, Grupo, Liquidacion, Temporal) "
                              "VALUES (?, 'I', '99', '0004', 'S', 'N')"),
                            {fCodigo(k)});
    }
    // A single exit line for each animal, all in lot L1 with the same two dates. The raw sums join
    // on this table, so a second exit line would double that animal's amounts.
    QSqlQuery h = fPrepara(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, FechaBaja, "
                             "SerieLote, GuiaBaja) VALUES (?, 1, ?, '99', 'B', '2024-01-01 00:00:00', "
                             "'2024-03-01 00:00:00', 'L1', 'GB')"));
    QSqlQuery e = fPrepara(S("INSERT INTO ImpGastComun (NumIden, Codigo, Importe, IdExp) VALUES (?, ?, ?, '99')"));
    QSqlQuery v = fPrepara(S("INSERT INTO ImpGastVari (NumIden, Codigo, Importe, IdExp) VALUES (?, ?, ?, '99')"));
    QSqlQuery f = fPrepara(S("INSERT INTO ImpGastExtra (NumIden, Codigo, Importe, Fecha, IdExp) "
                             "VALUES (?, ?, ?, '2024-02-01 00:00:00', '99')"));
    QSqlQuery i = fPrepara(S("INSERT INTO ImporteIngresosFecha (NumIden, Codigo, Importe, Fecha, IdExp) "
                             "VALUES (?, ?, ?, '2024-02-01 00:00:00', '99')"));
    const auto fInserta = [](QSqlQuery& q, const QVariantList& valores) {
        for (const QVariant& x : valores) q.addBindValue(x);
        return q.exec();
    };
    // Twelve rows an animal, 1,200,000 in all. Each animal costs 10.25 * 6 = 61.50 on entry, 0.25
    // * 10 * 60 = 150.00 in daily rates and 3.50 * 3 = 10.50 by date, 222.00 in total, and brings
    // in 40 * 3 = 120.00. The lot should therefore total 22,200,000.00 in costs and 12,000,000.00
    // in incomes.
    for (int a = 0; ok && a < kAnimales; ++a) {
        const QString animal = fAnimal(a);
        ok = fInserta(h, {a, animal});
        for (int k = 1; ok && k <= 3; ++k) ok = fInserta(e, {animal, fCodigo(k), 10.25 * k});
        for (int k = 1; ok && k <= 4; ++k) ok = fInserta(v, {animal, fCodigo(k), 0.25 * k});
        for (int k = 1; ok && k <= 2; ++k) ok = fInserta(f, {animal, fCodigo(k), 3.5 * k});
        for (int k = 1; ok && k <= 2; ++k) ok = fInserta(i, {animal, fCodigo(k), 40.0 * k});
    }
    return ok && c.fConfirmaTransaccion();
}

// The statement keeps a pointer to the caller's model, so the model must outlive the returned
// object. The dates span the same 60 days as the history lines.
clsConsulGastos fEstado(clsModeloReport& m) {
    clsConsulGastos c;
    c.melGrid = &m;
    c.iTotAnimales = kAnimales;
    c.mFecIni = S("01/01/2024");
    c.mFecFin = S("01/03/2024");
    return c;
}

// Totals of the last iteration on each side, left here for the comparison in main.
double g_gastos = 0, g_ingresos = 0, g_rawGastos = 0, g_rawIngresos = 0;

void BM_EstadoLote(benchmark::State& estado) {
    for (auto _ : estado) {
        // A new model in each iteration, so the rows of one statement do not pile up on those of
        // the last. Its creation is part of the measured time.
        clsModeloReport m;
        for (const char* t : {"Lote", "Grupo", "Subgrupo", "Concepto", "Importe"}) m.fAnadeColumna(S(t), 1500);
        clsConsulGastos c = fEstado(m);
        qint16 iIni = 0;
        c.pEstadoActualEstructuraGastosMasiva(clsSeleccionGastos::fDeLote(S("L1"), S("B")), S("L1"), iIni);
        g_gastos = c.dTotGastos;
        g_ingresos = c.dTotIngre;
        benchmark::DoNotOptimize(m.fNumFilas());
    }
}

// The raw grouped sums: per imputation table, the sum (and count) per concept over the lot's
// exit lines.
void BM_SumasDirectas(benchmark::State& estado) {
    sqlite3* db = nullptr;
    // A second, read-only connection, opened once outside the timed loop. It sees the farm because
    // fPreparaGranja has already committed it.
    if (sqlite3_open_v2(g_fichero.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        estado.SkipWithError("open failed");
        return;
    }
    // The positions carry meaning below: 1 is the table of daily rates and 3 the incomes.
    const char* const tablas[] = {"ImpGastComun", "ImpGastVari", "ImpGastExtra", "ImporteIngresosFecha"};
    for (auto _ : estado) {
        double gastos = 0, ingresos = 0;
        for (int t = 0; t < 4; ++t) {
            const QByteArray sql = QByteArray("SELECT I.Codigo, SUM(I.Importe), COUNT(I.Importe) FROM ") + tablas[t] +
                                   " I JOIN HistGana H ON H.Codigo = I.NumIden AND H.IdExp = I.IdExp "
                                   "WHERE I.IdExp = '99' AND H.IdExp = '99' AND H.Alta_Baja = 'B' AND H.SerieLote = 'L1' "
                                   "GROUP BY I.Codigo";
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                const double suma = sqlite3_column_double(st, 1);
                const double n = sqlite3_column_double(st, 2);
                // Daily rates are stored per day, so their average is multiplied by the days and
                // the animals: concept 0001 gives 0.25 * 60 * 100,000 = 1,500,000. The other
                // tables hold final amounts and are summed as they are. The average is right only
                // because the query groups by concept.
                const double valor = t == 1 ? suma / n * kDias * kAnimales : suma;
                (t == 3 ? ingresos : gastos) += valor;
            }
            sqlite3_finalize(st);
        }
        g_rawGastos = gastos;
        g_rawIngresos = ingresos;
        benchmark::DoNotOptimize(gastos);
    }
    sqlite3_close(db);
}

}  // namespace

BENCHMARK(BM_EstadoLote)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SumasDirectas)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Declared before the preparation and kept to the end of main, since the database files live
    // in it.
    QTemporaryDir dir;
    // The farm is filled before the benchmarks are started, so its cost is in neither time, and a
    // failure ends the program with 1 before anything is measured.
    if (!fPreparaGranja(dir)) {
        std::fprintf(stderr, "the farm could not be prepared\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("lot statement of 100,000 animals / raw grouped sums: %.2fx (target <= 3x)\n",
                informe.fRazon("BM_EstadoLote", "BM_SumasDirectas"));
    // Compared as whole cents, because sums of doubles taken in a different order can differ in
    // their last digits: 22,200,000.001 and 22,200,000.000 both round to 2,220,000,000 cents.
    const bool iguales = std::llround(g_gastos * 100) == std::llround(g_rawGastos * 100) &&
                         std::llround(g_ingresos * 100) == std::llround(g_rawIngresos * 100);
    std::printf("totals: costs %.2f (raw %.2f), incomes %.2f (raw %.2f): %s\n", g_gastos, g_rawGastos, g_ingresos,
                g_rawIngresos, iguales ? "equal to the cent" : "DIFFERENT");
    // The exit code depends on the totals alone; a ratio above the target is printed but does not
    // make the run fail.
    return iguales ? 0 : 1;
}
