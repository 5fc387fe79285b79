// The cost queries over a farm of 100,000 animals that left, in 200 lots of 500 (each lot entered
// on a day of its own and left on two dates), each with five entry costs (500,000 entry-cost
// rows), a per-day rate, a by-date cost and a by-date income imputed, beside raw queries of the
// sqlite3 C API in the same run: the cost structure of every lot against the raw grouped sums
// per lot; the summary of the imputed entry costs against the raw GROUP BY; the profit of
// 10,000 animals against one grouped raw query. The ratios are printed, and the totals against
// the raw sums to the cent.

#include <benchmark/benchmark.h>

#include "InformeRazon.h"
#include "common/Avisos.h"
#include "SesionBench.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <sqlite3.h>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "economics/ConsultasGastos.h"
#include "economics/clsConsulGastos.h"
#include "platform/clsModeloReport.h"
#include "schema/CreaInstalacion.h"
#include "platform/TextoFuente.h"

namespace {

constexpr int kAnimales = 100000;
constexpr int kLotes = 200;
// Integer division gives 500, so a / kPorLote is the lot of animal a: animals 0 to 499 are lot 0,
// and animal 99,999 is lot 199.
constexpr int kPorLote = kAnimales / kLotes;
constexpr int kBeneficio = 10000;  // the first 20 lots, entered from 01/01/2024 to 20/01/2024
QString fAnimal(int i) { return QStringLiteral("ES%1").arg(i, 8, 10, QLatin1Char('0')); }
QString fLote(int i) { return QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0')); }
// The four digits match the codes written out in the SQL below, as fCodigo(1) is 0001, so the
// imputed rows find their concept when joined.
QString fCodigo(int k) { return QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0')); }

QSqlQuery fPrepara(const QString& sql) {
    QSqlQuery q(gConFiches().fBaseQt());
    q.prepare(sql);
    return q;
}

// Seeds the farm in one transaction. Each step depends on ok, so the first failure skips the rest
// and the commit, and main then ends without measuring.
bool fPreparaGranja() {
    if (!fSesionBench()) return false;
    gConfiguracion().DecimalesImporte = 2;
    clsConexionBD& c = gConFiches();
    // Grupo in the concepts inserted further down holds a SubCodigo from this table, not a group
    // code: entry costs go to 0001, the per-day rate to 0002, the by-date cost to 0003 and the
    // income to 0004. The first three hang from the cost group and the last from the income group.
    bool ok = c.fIniciaTransaccion() &&
         c.fEjecuta(S("INSERT INTO GrupoGastos (Codigo, Descripcion, Orden, IdExp, GastoIngreso) VALUES "
                      "('0001', 'COSTES', '01', '99', 'G'), ('0002', 'INGRESOS', '02', '99', 'I')")) &&
         c.fEjecuta(S("INSERT INTO SubGrupoGastos (Codigo, SubCodigo, Descripcion, Orden, IdExp, SeObtiene) VALUES "
                      "('0001', '0001', 'ENTRADA', '01', '99', 'N'), ('0001', '0002', 'DIARIOS', '02', '99', 'N'), "
                      "('0001', '0003', 'FECHA', '03', '99', 'N'), ('0002', '0004', 'AYUDAS', '01', '99', 'N')"));
    // Five entry concepts, 0001 to 0005, one for each entry-cost row that the loop over the
    // animals writes.
    for (int k = 1; ok && k <= 5; ++k)
        ok = c.fEjecuta(S("INSERT INTO GastoComun (Codigo, Nombre, IdExp, Grupo, Liquidacion) VALUES (?, 'E', '99', '0001', 'S')"),
                        {fCodigo(k)});
    ok = ok &&
         c.fEjecuta(S("INSERT INTO GastoVariable (Codigo, Nombre, Importe, IdExp, Grupo, Liquidacion, Excluye) "
                      "VALUES ('0001', 'D', 1, '99', '0002', 'S', 'N')")) &&
         c.fEjecuta(S("INSERT INTO GastoExtraordinario (Codigo, Nombre, IdExp, Grupo, Liquidacion, Temporal) "
                      "VALUES ('0001', 'F', '99', '0003', 'S', 'N')")) &&
         c.fEjecuta(S("INSERT INTO IngresosFecha (Codigo, Nombre, IdExp, Grupo, Liquidacion, Temporal) "
                      "VALUES ('0001', 'I', '99', '0004', 'S', 'N')"));
    QSqlQuery h = fPrepara(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, FechaBaja, "
                             "SerieLote, Sexo, GuiaBaja, PrecioCompra, Transporte) VALUES (?, ?, ?, '99', ?, ?, ?, ?, ?, ?, ?, ?)"));
    QSqlQuery e = fPrepara(S("INSERT INTO ImpGastComun (NumIden, Codigo, Importe, IdExp) VALUES (?, ?, ?, '99')"));
    QSqlQuery v = fPrepara(S("INSERT INTO ImpGastVari (NumIden, Codigo, Importe, IdExp) VALUES (?, '0001', ?, '99')"));
    QSqlQuery f = fPrepara(S("INSERT INTO ImpGastExtra (NumIden, Codigo, Importe, Fecha, IdExp) "
                             "VALUES (?, '0001', ?, '2024-02-01 00:00:00', '99')"));
    QSqlQuery i = fPrepara(S("INSERT INTO ImporteIngresosFecha (NumIden, Codigo, Importe, Fecha, IdExp) "
                             "VALUES (?, '0001', ?, '2024-02-01 00:00:00', '99')"));
    QSqlQuery p = fPrepara(S("INSERT INTO PesosSalida (Codigo, IdExp, GuiaBaja, PesoVivo, PesoCanal, PrecioKilo, PrecioKiloC) "
                             "VALUES (?, '99', ?, ?, 0, 2, 0)"));
    // Binds the list by position and runs the statement. The same prepared query serves all the
    // animals, so each list must have as many values as question marks, in their order.
    const auto fInserta = [](QSqlQuery& q, const QVariantList& valores) {
        for (const QVariant& x : valores) q.addBindValue(x);
        return q.exec();
    };
    for (int a = 0; ok && a < kAnimales; ++a) {
        const QString animal = fAnimal(a), guia = S("GB") + animal;
        // each lot enters on a day of its own, the lot's index in days after 01/01/2024
        const QString alta = QDate(2024, 1, 1).addDays(a / kPorLote).toString(S("yyyy-MM-dd")) + S(" 00:00:00");
        // Odd animals leave on 1 September and even ones on 1 October, which splits each lot into
        // two halves of 250. The last lot enters on 18/07/2024, before both dates, so no stay has
        // zero or negative days.
        const QString baja = a % 2 ? S("2024-09-01 00:00:00") : S("2024-10-01 00:00:00");
        const QString sexo = a % 3 ? S("M") : S("H");
        const double precio = 400 + a % 7, transporte = 20 + a % 3;
        // Two lines for each animal: the entry with a null exit date and guide, and the exit with
        // both filled in. The exit line repeats the entry date, price and transport, which lets
        // BM_BeneficiosCrudo work from that line alone.
        ok = fInserta(h, {a, 1, animal, S("A"), alta, QVariant(), fLote(a / kPorLote), sexo, QString(), precio, transporte}) &&
             fInserta(h, {a, 2, animal, S("B"), alta, baja, fLote(a / kPorLote), sexo, guia, precio, transporte});
        // Gives 10.25 for concept 1 up to 51.25 for concept 5, plus 1 for odd animals: 153.75 for
        // an even animal and 158.75 for an odd one. All the amounts seeded here are multiples of
        // 0.25, which a double holds exactly, so the sums do not drift before they are compared to
        // the cent.
        for (int k = 1; ok && k <= 5; ++k) ok = fInserta(e, {animal, fCodigo(k), 10.25 * k + (a % 2)});
        ok = ok && fInserta(v, {animal, 0.25 + 0.25 * (a % 4)}) && fInserta(f, {animal, 3.5 + a % 5}) &&
             fInserta(i, {animal, 40.0 + a % 3}) && fInserta(p, {animal, guia, 500.0 + a % 11});
    }
    return ok && c.fConfirmaTransaccion();
}

// Runs `sql` and hands each row to `fila`.
template <class F>
void pCrudo(sqlite3* db, const char* sql, F fila) {
    // fila is called once for each row, with the statement placed on it, and has to take its
    // values there, since the next step replaces them. A query that gives no rows leaves the
    // caller's sums at 0.
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) fila(st);
    sqlite3_finalize(st);
}

// ---- the cost structure of every lot ----

double g_gastos = 0, g_ingresos = 0, g_rawGastos = 0, g_rawIngresos = 0;

void BM_EstructuraLotes(benchmark::State& estado) {
    for (auto _ : estado) {
        // The grid is made anew in each pass, so no rows of an earlier pass are added to the
        // totals.
        clsModeloReport m;
        pColumnasEstructuraLote(m);
        int subgrupos = 0;
        QString error;
        clsAvisos avisos;
        m.pInicia();
        // The default filter sets no limits, so all the lots are asked for. The date passed is
        // fixed, which keeps the result the same whatever day it runs.
        fMuestraEstructuraLote(clsFiltroConsultaGastos(), m, subgrupos, error, avisos, QDate(2024, 6, 1));
        m.pPuebla();
        // the lots' totals rows
        double gastos = 0, ingresos = 0;
        for (int r = 0; r < m.fNumFilas(); ++r) {
            // The totals rows are recognised by their exact text in column 3, with the spaces at
            // both ends, and the amount is read from column 4. If the label changes, the sum stays
            // at 0 and main prints DIFFERENT.
            const QString t = m.fTexto(r, 3);
            if (t == QLatin1String(" Total Gastos ")) gastos += m.fValor(r, 4).toDouble();
            if (t == QLatin1String(" Total Ingresos ")) ingresos += m.fValor(r, 4).toDouble();
        }
        g_gastos = gastos;
        g_ingresos = ingresos;
        benchmark::DoNotOptimize(m.fNumFilas());
    }
}

// The raw grouped sums per lot, sex and exit date: the dated and entry costs summed, the
// per-day rate averaged times the days and the animals, the incomes summed.
void BM_SumasLotes(benchmark::State& estado) {
    // A connection of its own, apart from the session's. It sees the farm because fPreparaGranja
    // committed it before the benchmarks started.
    sqlite3* db = fAbreDirecto();
    if (!db) {
        estado.SkipWithError("open failed");
        return;
    }
    for (auto _ : estado) {
        double gastos = 0, ingresos = 0;
        for (const char* t : {"ImpGastComun", "ImpGastExtra", "ImporteIngresosFecha"}) {
            // An animal has two history lines, so the condition on Alta_Baja is what keeps its
            // amounts from being added twice. A lot has a single entry date, so each table gives
            // 200 groups.
            const QByteArray sql = QByteArray("SELECT SUM(I.Importe) FROM ") + t +
                                   " I JOIN HistGana H ON H.Codigo = I.NumIden AND H.IdExp = I.IdExp AND H.Alta_Baja = 'A'"
                                   " WHERE I.IdExp = '99' GROUP BY H.SerieLote, H.FechaAlta";
            // Of the three tables only the last holds income; this picks which of the two sums
            // receives the rows.
            const bool ingreso = QByteArray(t) == "ImporteIngresosFecha";
            pCrudo(db, sql.constData(), [&](sqlite3_stmt* st) { (ingreso ? ingresos : gastos) += sqlite3_column_double(st, 0); });
        }
        // The rate is charged per day, so the exit date is in the grouping and the animals of a
        // group share the same number of days. Two sexes and two exit dates give four groups in
        // each lot, 800 in all.
        pCrudo(db,
               "SELECT SUM(I.Importe) / COUNT(I.Importe), COUNT(I.Importe),"
               " julianday(B.FechaBaja) - julianday(H.FechaAlta) FROM ImpGastVari I"
               " JOIN HistGana H ON H.Codigo = I.NumIden AND H.IdExp = I.IdExp AND H.Alta_Baja = 'A'"
               " JOIN HistGana B ON B.Codigo = H.Codigo AND B.IdExp = H.IdExp AND B.Alta_Baja = 'B'"
               " WHERE I.IdExp = '99' GROUP BY H.SerieLote, H.FechaAlta, H.Sexo, B.FechaBaja",
               [&](sqlite3_stmt* st) {
                   // Average rate times animals times days. Two animals of lot 0 with rates 0.50
                   // and 1.00 that left on 1 September give 0.75 x 2 x 244 = 366. The days are
                   // rounded because julianday returns a double.
                   gastos += sqlite3_column_double(st, 0) * sqlite3_column_double(st, 1) *
                             std::llround(sqlite3_column_double(st, 2));
               });
        // Kept in globals for main to compare once the benchmarks have ended. Each pass overwrites
        // them with the same sums, so the last one stands for all.
        g_rawGastos = gastos;
        g_rawIngresos = ingresos;
        benchmark::DoNotOptimize(gastos);
    }
    sqlite3_close(db);
}

// ---- the summary of the imputed entry costs ----

double g_resumen = 0, g_rawResumen = 0;
// Rows of the summary on each side. main asks for the same count as well as the same sum, since a
// different grouping could still add up to the same amount.
int g_filasResumen = 0, g_rawFilas = 0;

void BM_ResumenImputaciones(benchmark::State& estado) {
    for (auto _ : estado) {
        clsModeloReport m;
        clsPeticionImputaciones p;
        int datos = 0;
        QString error;
        fLlenaImputaciones(p, m, datos, error);
        double suma = 0;
        // Adds the amount of all the rows in the grid, so a totals row with a figure in that
        // column would be counted again and break the comparison with the raw sum.
        for (int r = 0; r < m.fNumFilas(); ++r) suma += m.fValor(r, CeldaResumen::Importe).toDouble();
        g_resumen = suma;
        g_filasResumen = datos;
        benchmark::DoNotOptimize(datos);
    }
}

void BM_GroupByImputaciones(benchmark::State& estado) {
    sqlite3* db = fAbreDirecto();
    if (!db) {
        estado.SkipWithError("open failed");
        return;
    }
    for (auto _ : estado) {
        double suma = 0;
        int filas = 0;
        // The amount itself is in the GROUP BY, so a concept gives one row for each different
        // amount in a lot. In lot 0, concept 0001 gives 250 animals at 10.25 and 250 at 11.25;
        // with 200 lots and 5 concepts that makes 2,000 rows.
        pCrudo(db,
               "SELECT H.IdExp, COUNT(*), H.SerieLote, H.FechaAlta, I.Codigo, C.Nombre, SUM(I.Importe)"
               " FROM ImpGastComun I JOIN GastoComun C ON C.Codigo = I.Codigo AND C.IdExp = I.IdExp"
               " JOIN HistGana H ON H.Codigo = I.NumIden AND H.IdExp = I.IdExp"
               " WHERE H.IdExp = '99' AND H.Alta_Baja = 'A'"
               " GROUP BY H.IdExp, H.SerieLote, H.FechaAlta, I.Codigo, C.Nombre, I.Importe"
               " ORDER BY H.SerieLote, H.FechaAlta, I.Codigo",
               [&](sqlite3_stmt* st) {
                   suma += sqlite3_column_double(st, 6);
                   ++filas;
               });
        g_rawResumen = suma;
        g_rawFilas = filas;
        benchmark::DoNotOptimize(suma);
    }
    sqlite3_close(db);
}

// ---- the profit of 10,000 animals ----

double g_beneficio = 0, g_rawBeneficio = 0;
int g_lineas = 0;

void BM_Beneficios(benchmark::State& estado) {
    for (auto _ : estado) {
        clsFiltroBeneficios f;
        f.historico = true;
        // The first twenty days of January take lots 0 to 19, one lot a day, which at 500 animals
        // each is the kBeneficio that main expects.
        f.animal.altaDesde = QDate(2024, 1, 1);
        f.animal.altaHasta = QDate(2024, 1, 20);
        // Passed by reference and made anew in each pass, so the codes gathered in one pass do not
        // reach the next.
        QSet<QString> vistos;
        QVector<clsBeneficioAnimal> lineas;
        QString error;
        fLeeBeneficios(f, vistos, lineas, error);
        double beneficio = 0;
        for (const clsBeneficioAnimal& b : lineas) beneficio += b.beneficio;
        g_beneficio = beneficio;
        g_lineas = int(lineas.size());
        benchmark::DoNotOptimize(beneficio);
    }
}

// One grouped query: sale minus purchase, transport, entry, imputed per-day and by-date costs.
void BM_BeneficiosCrudo(benchmark::State& estado) {
    sqlite3* db = fAbreDirecto();
    if (!db) {
        estado.SkipWithError("open failed");
        return;
    }
    for (auto _ : estado) {
        double total = 0;
        // Animal 0 sells for 500 x 2 = 1,000. Less 400 purchase, 20 transport, 153.75 entry costs,
        // 0.25 x 274 days = 68.50 and 3.50 by date, it leaves 354.25. COALESCE turns a missing
        // cost or sale into 0; a null would void the whole animal. The date limit compares text:
        // '2024-01-20 00:00:00' sorts before '2024-01-21', and the same day with its hour sorts
        // after it, so lot 20 stays out.
        pCrudo(db,
               "SELECT SUM(COALESCE((SELECT P.PesoVivo * P.PrecioKilo FROM PesosSalida P WHERE P.Codigo = H.Codigo"
               " AND P.GuiaBaja = H.GuiaBaja AND P.IdExp = H.IdExp), 0) - H.PrecioCompra - H.Transporte"
               " - COALESCE((SELECT SUM(E.Importe) FROM ImpGastComun E WHERE E.NumIden = H.Codigo AND E.IdExp = H.IdExp), 0)"
               " - COALESCE((SELECT SUM(V.Importe) FROM ImpGastVari V WHERE V.NumIden = H.Codigo AND V.IdExp = H.IdExp), 0)"
               " * CAST(ROUND(julianday(H.FechaBaja) - julianday(H.FechaAlta)) AS INTEGER)"
               " - COALESCE((SELECT SUM(X.Importe) FROM ImpGastExtra X WHERE X.NumIden = H.Codigo AND X.IdExp = H.IdExp), 0))"
               " FROM HistGana H WHERE H.Alta_Baja = 'B' AND H.IdExp = '99' AND H.FechaAlta < '2024-01-21'",
               [&](sqlite3_stmt* st) { total += sqlite3_column_double(st, 0); });
        g_rawBeneficio = total;
        benchmark::DoNotOptimize(total);
    }
    sqlite3_close(db);
}

// Both amounts are rounded to whole cents and then compared, so 10.004 equals 9.996. Two values on
// either side of a half cent, such as 0.004 and 0.006, count as different.
bool fCentimos(double a, double b) { return std::llround(a * 100) == std::llround(b * 100); }

}  // namespace

// The totals that main compares are left behind by these runs. A command-line filter that drops
// one benchmark of a pair leaves its totals at 0, and the check of that pair then fails.
BENCHMARK(BM_EstructuraLotes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SumasLotes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ResumenImputaciones)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GroupByImputaciones)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Beneficios)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BeneficiosCrudo)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(S("es_ES")));
    gSesion().formatoImporte = S("###,###,##0.00");
    // The farm is seeded once here, before any benchmark, so the functions above need no
    // preparation of their own.
    if (!fPreparaGranja()) {
        std::fprintf(stderr, "the farm could not be prepared\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("cost structure of 200 lots / raw grouped sums: %.2fx (target <= 3x)\n",
                informe.fRazon("BM_EstructuraLotes", "BM_SumasLotes"));
    std::printf("imputed entry costs summary over 500,000 rows / raw GROUP BY: %.2fx (target <= 2x)\n",
                informe.fRazon("BM_ResumenImputaciones", "BM_GroupByImputaciones"));
    std::printf("profit of 10,000 animals / one grouped raw query: %.2fx\n",
                informe.fRazon("BM_Beneficios", "BM_BeneficiosCrudo"));
    const bool estructura = fCentimos(g_gastos, g_rawGastos) && fCentimos(g_ingresos, g_rawIngresos);
    const bool resumen = fCentimos(g_resumen, g_rawResumen) && g_filasResumen == g_rawFilas;
    // The line count is checked too, so that a wrong number of animals is noticed even if the
    // total happened to agree.
    const bool beneficio = fCentimos(g_beneficio, g_rawBeneficio) && g_lineas == kBeneficio;
    std::printf("structure totals: costs %.2f (raw %.2f), incomes %.2f (raw %.2f): %s\n", g_gastos, g_rawGastos,
                g_ingresos, g_rawIngresos, estructura ? "equal to the cent" : "DIFFERENT");
    std::printf("summary: %d rows, %.2f (raw %d rows, %.2f): %s\n", g_filasResumen, g_resumen, g_rawFilas, g_rawResumen,
                resumen ? "equal to the cent" : "DIFFERENT");
    std::printf("profit total of %d lines: %.2f (raw %.2f): %s\n", g_lineas, g_beneficio, g_rawBeneficio,
                beneficio ? "equal to the cent" : "DIFFERENT");
    // Sends the results out before the connections are closed, so they are already written if
    // closing goes wrong.
    std::fflush(stdout);
    // the session's connections closed while the database layer is still there
    for (clsConexionBD* c : {&gConFiches(), &gConFiches2(), &gConTablas(), &gConDatos(), &gConEmpresas(),
                             &gConOtraExplotacion()})
        c->pCierraBD();
    // The exit code depends on the three comparisons alone. The ratios are printed beside their
    // targets, but a slow run still ends with 0.
    return estructura && resumen && beneficio ? 0 : 1;
}
