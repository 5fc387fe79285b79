// Speed of the period cost list ("Mostrar Datos") over 50,000 period rows in 40 subgroups of 8
// groups (SQLite): the query into the grid's model (heading rows, totals, texts) beside the raw
// read of the same rows by sqlite3 steps reading every column; and the subtotals and the total
// checked against plain SQL sums to the cent.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlDriver>
#include <QSqlQuery>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

#include "InformeRazon.h"
#include "LecturaCruda.h"
#include "clsEscriturasPrueba.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "economics/GastosTemporales.h"
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsModeloReport.h"
#include "platform/TextoFuente.h"

namespace {

// Builds one installation with its cost rows on the first call that needs it and keeps it for the
// whole program, so both benchmarks and the final check read the same data. The list side loads a
// report model through fCargaTemporales. The raw side steps through the SQL that
// pConsultaTemporales builds for the same class and filter. After the runs main checks the model's
// totals against sums made by the database, then closes the session and lets the data go.
constexpr int kFilas = 50000, kSubgrupos = 40, kGrupos = 8;
// Four digits, so 7 gives 0007. The check of the totals relies on this width when it cuts the code
// off the front of a cell's text.
QString fCodigo(int i) { return QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')); }

// Answers every dialog with Aceptar at once, so that no message can hold up a run waiting for a
// user.
class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

std::unique_ptr<clsDatosPrueba> gDatos;

bool fPrepara() {
    // The first call does the work and later ones return its result. A failed preparation is not
    // tried again, because hecha is set before the work starts and bien only after the commit.
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    hecha = true;
    QString error;
    gDatos = fInstalacionAbierta(MotorBD::SQLite, error);
    if (!gDatos) return false;
    clsConexionBD& f = gConFiches();
    const QString farm = gConfiguracion().Explotacion.trimmed();
    // All the inserts belong to this unit, and a failure returns before fConfirma is reached.
    UnidadTrabajo unidad(f);
    for (int gr = 1; gr <= kGrupos; ++gr)
        if (!f.fEjecuta(S("INSERT INTO GrupoGastos (Codigo, Descripcion, Orden, IdExp, GastoIngreso) VALUES (?, ?, ?, ?, 'G')"),
                        {fCodigo(gr), S("GRUPO ") + QString::number(gr), fCodigo(gr).right(2), farm}))
            return false;
    for (int s = 1; s <= kSubgrupos; ++s) {
        // Deals the subgroups out in turn: 1 to 8 go to groups 1 to 8, 9 goes back to group 1 and
        // 40 ends in group 8, five to each group. The period rows below repeat this formula and
        // must agree with it.
        const int gr = (s - 1) % kGrupos + 1;
        if (!f.fEjecuta(S("INSERT INTO SubGrupoGastos (Codigo, SubCodigo, Descripcion, Orden, IdExp, SeObtiene) VALUES "
                          "(?, ?, ?, '01', ?, 'N')"),
                        {fCodigo(gr), fCodigo(s), S("SUBGRUPO ") + QString::number(s), farm}) ||
            !f.fEjecuta(S("INSERT INTO GastoExtraordinario (Codigo, Nombre, IdExp, Grupo, TipoGasto, Temporal) VALUES "
                          "(?, ?, ?, ?, 'F', 'S')"),
                        {fCodigo(s), S("CONCEPTO ") + QString::number(s), farm, fCodigo(s)}))
            return false;
    }
    QSqlQuery q(f.fBaseQt());
    q.prepare(f.fCalifica(S("INSERT INTO GastosFecha (NumReg, Codigo, Fecha, Importe, IdExp, Grupo, SubGrupo) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?)")));
    for (int i = 1; i <= kFilas; ++i) {
        // Row 1 falls in subgroup 2, row 39 in 40 and row 40 in 1, which gives each subgroup 1,250
        // rows and each group 6,250. The amounts run from 0.01 to 1337.13, never zero, and the
        // dates cover 700 days from 1 January 2023.
        const int s = i % kSubgrupos + 1;
        const QVariantList v = {i, fCodigo(s), QDate(2023, 1, 1).addDays(i % 700), (i % 977) * 1.37 + 0.01, farm,
                                fCodigo((s - 1) % kGrupos + 1), fCodigo(s)};
        // Bound by position from 0, so the list above must keep the column order of the insert.
        for (int k = 0; k < v.size(); ++k) q.bindValue(k, fValorParaBD(MotorBD::SQLite, v[k]));
        if (!q.exec()) return false;
    }
    bien = unidad.fConfirma();
    return bien;
}

// The columns have to be in place before the model is loaded, so a model is always taken from
// here.
std::unique_ptr<clsModeloReport> fModelo() {
    auto m = std::make_unique<clsModeloReport>();
    pColumnasTemporales(*m);
    return m;
}

void BM_Lista(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    // Made outside the timed loop: the runs reload this one model, and setting up its columns is
    // not measured.
    auto m = fModelo();
    int n = 0;
    double total = 0;
    QString error;
    for (auto _ : estado) {
        if (!fCargaTemporales(*m, fClaseTemporal(false), clsFiltroTemporal(), n, total, error))
            estado.SkipWithError("load failed");
        benchmark::DoNotOptimize(m->fNumFilas());
    }
}

void BM_Cruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    QString sql;
    QVariantList valores;
    // Must get the same class and filter as the list, or the two sides would read different rows.
    // The text is built once, before the timed reading.
    pConsultaTemporales(fClaseTemporal(false), clsFiltroTemporal(), sql, valores);
    pLecturaCruda(estado, gConFiches(), sql, valores);
}

// The grid's totals against the plain sums, to the cent.
bool fTotalesExactos() {
    auto m = fModelo();
    int n = 0;
    double total = 0;
    QString error;
    // The row count is checked too, so a list with rows missing fails even if its totals agree
    // among themselves.
    if (!fCargaTemporales(*m, fClaseTemporal(false), clsFiltroTemporal(), n, total, error) || n != kFilas) return false;
    QVector<QVector<QVariant>> sumas;
    long filas = 0;
    // These sums have no farm condition, so they hold only while the table has no rows but those
    // of fPrepara.
    if (!gConFiches().fDameMatriz(S("SELECT SubGrupo, SUM(Importe) FROM GastosFecha GROUP BY SubGrupo"), sumas, filas))
        return false;
    QHash<QString, double> porSub;
    for (const auto& s : sumas) porSub.insert(s.value(0).toString(), s.value(1).toDouble());
    QVector<QVector<QVariant>> grupos;
    if (!gConFiches().fDameMatriz(S("SELECT Grupo, SUM(Importe) FROM GastosFecha GROUP BY Grupo"), grupos, filas))
        return false;
    QHash<QString, double> porGrupo;
    for (const auto& s : grupos) porGrupo.insert(s.value(0).toString(), s.value(1).toDouble());
    QVariant todo;
    gConFiches().fDameValorV(S("SELECT SUM(Importe) FROM GastosFecha"), {}, todo);
    const auto centimos = [](double a, double b) { return std::llround(a * 100) == std::llround(b * 100); };
    if (!centimos(total, todo.toDouble())) return false;
    // Every row of the model is checked, not just one for each subgroup. A code that is not in the
    // sums yields 0, so such a row passes only if its amount also reads as 0.
    for (int f = 0; f < m->fNumFilas(); ++f) {
        const QString sub = m->fValor(f, CeldaTemporal::SubGrupo).toString().left(4);
        const QString gr = m->fValor(f, CeldaTemporal::Grupo).toString().left(4);
        if (!centimos(m->fValor(f, CeldaTemporal::ImpSubG).toDouble(), porSub.value(sub)) ||
            !centimos(m->fValor(f, CeldaTemporal::ImpGrupo).toDouble(), porGrupo.value(gr)))
            return false;
    }
    return true;
}

}  // namespace

// Whichever benchmark runs first prepares the data, before its timed loop, so the inserts are in
// neither time.
BENCHMARK(BM_Cruda)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Lista)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Only its address is installed, so it lives in main until the end of the program.
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("period cost list, 50,000 rows in 40 subgroups / raw read: %.2fx (target <= 2.0x)\n",
                informe.fRazon("BM_Lista", "BM_Cruda"));
    // Relies on a benchmark having prepared the session and the rows. The outcome is only printed;
    // the exit code stays 0.
    std::printf("subtotals and totals equal to the SQL sums to the cent: %s\n", fTotalesExactos() ? "yes" : "NO");
    // The session is closed before the data it works on is released.
    pCierraSesionPrueba();
    gDatos.reset();
    return 0;
}
