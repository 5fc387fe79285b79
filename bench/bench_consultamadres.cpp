// Speed of the dam windows' loads on a farm of 5,000 dams, each with three calvings of three
// calves (SQLite), each beside a raw baseline in the same run:
// - the maintenance window's load (the list query into the grid's model and the calves counted
//   for the fertility index) beside the same two queries read by raw sqlite3 steps;
// - the dam query's tree with the months without calving (6 to 12) beside the same query read
//   by raw sqlite3 steps.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlDriver>
#include <QSqlQuery>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

#include "InformeRazon.h"
#include "LecturaCruda.h"
#include "breeding/ConsultaMadres.h"
#include "clsEscriturasPrueba.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsModeloReport.h"
#include "platform/TextoFuente.h"

namespace {

// 5,000 x 3 x 3 gives 45,000 calves, the total BM_Mantenimiento checks.
constexpr int kMadres = 5000, kPartos = 3, kCrias = 3;
// A fixed "today". Calving dates are counted back from it and both filters receive it, so the same
// dams are chosen on whatever day the benchmark runs.
const QDate kHoy(2024, 6, 15);
QString fCodigo(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }

// Accepts each dialog without showing it, so the run does not wait for a person.
class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

std::unique_ptr<clsDatosPrueba> gDatos;

// Builds the farm once. `hecha` is set before the work, so after a failure the later calls return
// false without trying again.
bool fPrepara() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    hecha = true;
    QString error;
    gDatos = fInstalacionAbierta(MotorBD::SQLite, error);
    if (!gDatos) return false;
    clsConexionBD& t = gConTablas();
    // Codes 00 to 19 are put in both lookup tables. Dams use i % 20 as breed and as origin, so
    // each dam finds its name in both. Any row with the same code is removed first.
    for (int i = 0; i < 20; ++i) {
        const QString c = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        for (const char* tabla : {"Razas", "Procedencias"}) {
            t.fEjecuta(S("DELETE FROM ") + S(tabla) + S(" WHERE Codigo = ?"), {c});
            t.fEjecuta(S("INSERT INTO ") + S(tabla) + S(" (Codigo, Nombre) VALUES (?, ?)"), {c, S(tabla) + S(" ") + c});
        }
    }
    clsConexionBD& f = gConFiches();
    // The four inserts share one unit of work, confirmed after the last dam, so that SQLite does
    // not commit 70,000 or so rows one by one.
    UnidadTrabajo unidad(f);
    QSqlQuery m(f.fBaseQt()), p(f.fBaseQt()), l(f.fBaseQt()), g(f.fBaseQt());
    m.prepare(f.fCalifica(S("INSERT INTO CabMadres (Codigo, IdExp, FechaNac, Sexo, Raza, FecAlta, Procedencia, DSOA, "
                            "NumAbre, FecUltParto, CodAsoc1, CodAsoc2, SaneamientoSN, PrimaSN) VALUES "
                            "(?, '99', ?, 'H', ?, ?, ?, ?, ?, ?, '', '', 'N', 'N')")));
    p.prepare(f.fCalifica(S("INSERT INTO HistPartos (NumMadre, FecCubricion, TipoCubricion, FecParto, Macho, Estado, "
                            "Vivos, Muertos, Adoptados, Retirados, IdExp) VALUES (?, ?, '01', ?, 'TORO', 'S', 3, 0, 0, 0, "
                            "'99')")));
    l.prepare(f.fCalifica(S("INSERT INTO LinMadres (Codigo, CodHijo, FecNac, Sexo, IdExp) VALUES (?, ?, ?, 'M', '99')")));
    g.prepare(f.fCalifica(S("INSERT INTO Ganado (Codigo, IdExp, Macho, FechaAlt, NumAbre) VALUES (?, '99', 'H', ?, '1')")));
    // Binds by list position and runs the statement, so each list below must follow the order of
    // its placeholders. A false result ends the preparation without confirming.
    const auto ejecuta = [](QSqlQuery& q, const QVariantList& v) {
        for (int k = 0; k < v.size(); ++k) q.bindValue(k, fValorParaBD(MotorBD::SQLite, v[k]));
        return q.exec();
    };
    for (int i = 0; i < kMadres; ++i) {
        const QString c = fCodigo(i);
        const QDate nacida = QDate(2012, 1, 1).addDays(i % 1000), alta = nacida.addDays(400);
        // the last calving from 2 to 26 months ago
        const QDate ultimo = kHoy.addMonths(-(2 + i % 25));
        // One code serves as breed and origin: dam 27 gets "07" for both.
        const QString raza = QStringLiteral("%1").arg(i % 20, 2, 10, QLatin1Char('0'));
        if (!ejecuta(m, {c, nacida, raza, alta, raza, S("G%1").arg(i / 100), c.right(4), ultimo})) return false;
        // Only odd dams get a census row, so half of them, 2,500, are in Ganado and the rest are
        // not.
        if (i % 2 && !ejecuta(g, {c, alta})) return false;
        for (int k = 0; k < kPartos; ++k) {
            // Calvings go back 14 months at a time, and k = 0 equals the FecUltParto stored for
            // the dam. Dam 0 calves on 2024-04-15, 2023-02-15 and 2021-12-15.
            const QDate parto = ultimo.addMonths(-14 * k);
            if (!ejecuta(p, {c, parto.addDays(-280), parto})) return false;
            // The calf's code is the dam's followed by calving and calf number, "00" to "22", nine
            // different codes. Three calves agree with the Vivos value of 3 in HistPartos.
            for (int n = 0; n < kCrias; ++n)
                if (!ejecuta(l, {c, c + QStringLiteral("%1%2").arg(k).arg(n), parto})) return false;
        }
    }
    bien = unidad.fConfirma();
    return bien;
}

// Gives the model a column for each index below CeldaNodriza::Total before marking the tick
// column, as the load needs its cells to exist.
std::unique_ptr<clsModeloReport> fModelo() {
    auto modelo = std::make_unique<clsModeloReport>();
    for (int c = 0; c < CeldaNodriza::Total; ++c) modelo->fAnadeColumna(QString::number(c), 1000);
    modelo->pColumnaCasilla(CeldaNodriza::Marca);
    return modelo;
}

// Raw sqlite3 steps over a query, every column read as text.
bool fCruda(const QString& sql, const QVariantList& valores, long long& bytes) {
    // A negative result means failure. It is kept out of the running total and reported through
    // the return value instead.
    const long long leidos = fLecturaCruda(gConFiches(), sql, valores);
    bytes += qMax(0LL, leidos);
    return leidos >= 0;
}

void BM_Mantenimiento(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsFiltroNodrizas filtro;
    // Must be the date used to build the data; the grid load below gets the same one.
    filtro.hoy = kHoy;
    std::unique_ptr<clsModeloReport> modelo = fModelo();
    for (auto _ : estado) {
        // Here the SQL is built inside the loop, so its cost counts against the load; the raw
        // version builds it beforehand.
        QString sm, sc, error;
        QVariantList vm, vc;
        pDameSQLNodrizas(filtro, sm, vm, sc, vc);
        // Without emptying the model, the check for exactly 5,000 rows could not hold on the
        // second pass.
        modelo->pBorraFilas();
        int nacidos = 0;
        if (!fLeeGridNodrizas(sm, vm, kHoy, *modelo, error) || !fCuentaCrias(sc, vc, nacidos, error))
            return estado.SkipWithError("load failed");
        // Both results are checked in each pass, so a load that drops dams or calves is rejected
        // instead of passing as a fast one.
        if (modelo->fNumFilas() != kMadres || nacidos != kMadres * kPartos * kCrias)
            return estado.SkipWithError("wrong rows");
    }
}

void BM_MantenimientoCrudo(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsFiltroNodrizas filtro;
    filtro.hoy = kHoy;
    QString sm, sc;
    QVariantList vm, vc;
    pDameSQLNodrizas(filtro, sm, vm, sc, vc);
    for (auto _ : estado) {
        long long bytes = 0;
        // The same two statements as the load, the list and then the calves, with their own
        // values.
        if (!fCruda(sm, vm, bytes) || !fCruda(sc, vc, bytes)) return estado.SkipWithError("raw query failed");
        benchmark::DoNotOptimize(bytes);
    }
}

// Shared by both tree benchmarks, so they are sure to ask for the same dams.
clsFiltroMadres fFiltroArbol() {
    clsFiltroMadres f;
    f.hoy = kHoy;
    // Dam i last calved 2 + i % 25 months ago, so 6 to 12 takes the remainders 4 to 10, seven of
    // them: 1,400 of the 5,000 dams. Changing the range means changing the count checked in
    // BM_Arbol, which also needs kMadres to be a multiple of 25.
    f.sinPartoDesde = 6;
    f.sinPartoHasta = 12;
    return f;
}

void BM_Arbol(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    const clsFiltroMadres f = fFiltroArbol();
    for (auto _ : estado) {
        // Declared inside the loop, so each pass fills an empty list and its creation and release
        // are timed too.
        QVector<clsMadreArbol> madres;
        QString error;
        if (!fLeeArbolMadres(f, madres, error)) return estado.SkipWithError("tree failed");
        // 6 to 12 months: 7 of every 25 dams
        if (madres.size() != kMadres / 25 * 7) return estado.SkipWithError("wrong dams");
    }
}

void BM_ArbolCrudo(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    QString sql;
    QVariantList valores;
    // Built before the timed loop; only the reading is measured here.
    pDameSQLArbolMadres(fFiltroArbol(), sql, valores);
    for (auto _ : estado) {
        long long bytes = 0;
        if (!fCruda(sql, valores, bytes)) return estado.SkipWithError("raw query failed");
        benchmark::DoNotOptimize(bytes);
    }
}

}  // namespace

// Each baseline is registered, and so run, just before its counterpart. The first one also sets
// off the building of the data, outside its timing.
BENCHMARK(BM_MantenimientoCrudo)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Mantenimiento)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ArbolCrudo)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Arbol)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    // The installed object is a local of main, so it lasts through the benchmarks and the closing
    // of the session.
    pInstalaMensajes(&sinDialogos);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("suckler-cow load, 5,000 dams x 9 calves / raw queries: %.2fx (target <= 2.0x)\n",
                informe.fRazon("BM_Mantenimiento", "BM_MantenimientoCrudo"));
    std::printf("dam tree, months without calving 6-12 / raw dam query: %.2fx (target <= 2.0x)\n",
                informe.fRazon("BM_Arbol", "BM_ArbolCrudo"));
    // Close the session first, then release the data it was using.
    pCierraSesionPrueba();
    gDatos.reset();
    return 0;
}
