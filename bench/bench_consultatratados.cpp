// Speed of the treatment queries (SQLite) over a farm of 100,000 treatments of 20,000 animals
// (each with an entry and an exit line), each beside a raw baseline in the same run:
// - the treatment query's search in history mode, no filter (fCargaAnimalesTratados), beside
//   its statement read by raw sqlite3 steps;
// - the treated animals query's " Detallada" fill, kind "T", no filter (fCargaTratados with
//   the treatments of every animal), beside its two statements read by raw sqlite3 steps.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

#include "InformeRazon.h"
#include "clsEscriturasPrueba.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "health/treatments/ConsultaTratados.h"
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// 20,000 x 5 makes the 100,000 treatments named in the printed texts; both numbers are also
// checked after the timed loops.
constexpr int kAnimales = 20000, kPorAnimal = 5;

// Replies Aceptar straight away, so no message can hold up the run.
class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

std::unique_ptr<clsDatosPrueba> gDatos;

// Prepares the data on the first call; later calls get the stored result, a failure included, so a
// broken preparation is not repeated.
bool fPrepara() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    hecha = true;
    QString error;
    gDatos = fInstalacionAbierta(MotorBD::SQLite, error);
    if (!gDatos) {
        std::fprintf(stderr, "data folder: %s\n", qPrintable(error));
        return false;
    }
    // Emptied so that the table holds just the two medicines below. The treatments use both codes,
    // which matters because the raw statement joins with INNER JOIN and would drop a treatment
    // whose medicine is missing.
    gConTablas().fEjecuta(S("DELETE FROM Medicamentos"));
    if (!gConTablas().fEjecuta(S("INSERT INTO Medicamentos (Codigo, Descripcion, DiasEspera, Preventivo) VALUES "
                                 "('M001', 'Antibiotico', 10, 'S'), ('M002', 'Vitamina', 0, 'N')"))) {
        std::fprintf(stderr, "medicines: %s\n", qPrintable(gConTablas().fUltimaDescripcion()));
        return false;
    }
    clsConexionBD& f = gConFiches();
    // The farm code comes from the configuration, not from a constant, and is stored in the IdExp
    // of each row.
    const QString farm = gConfiguracion().Explotacion.trimmed();
    UnidadTrabajo unidad(f);
    QSqlQuery h(f.fBaseQt()), t(f.fBaseQt());
    // Sex and breed are constants; the ten placeholders follow the order of `v` in the loop below.
    h.prepare(f.fCalifica(S("INSERT INTO HistGana (NumHoja, NumRegis, NumUltHoj, Codigo, Alta_Baja, FechaAlta, FechaBaja, "
                            "GuiaAlta, FecNac, Sexo, Raza, IdExp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'H', '01', ?)")));
    t.prepare(f.fCalifica(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, Naturaleza, "
                            "Proveedor, Cantidad, NumReceta, FecSupresion, NumOrden, NumHoja, FechaFintrata, IdExp) "
                            "VALUES (?, ?, ?, 10, 'N001', 'P001', 2, ?, ?, 9999999, ?, ?, ?)")));
    for (int a = 0; a < kAnimales; ++a) {
        const QString codigo = S("ES%1").arg(a, 10, 10, QLatin1Char('0'));
        // Twenty animals enter each day: 0 to 19 on 2020-01-01, 20 to 39 the next day. Each leaves
        // 400 days after entering.
        const QDate alta = QDate(2020, 1, 1).addDays(a / 20), baja = alta.addDays(400);
        for (const char* tipo : {"A", "B"}) {
            // Seventeen animals to a sheet: 0 to 16 go on sheet 1, 17 starts sheet 2. The register
            // number stays unique across both kinds of line: animal 3 has 6 for its entry and 7
            // for its exit. The entry line carries a null of type date as FechaBaja.
            const QVariantList v = {a / 17 + 1, 2 * a + (*tipo == 'B'), a / 17 + 2, codigo, S(tipo), alta,
                                    *tipo == 'B' ? QVariant(baja) : QVariant(QMetaType(QMetaType::QDate)),
                                    S("G%1").arg(a / 20), alta.addDays(-300), farm};
            for (int k = 0; k < v.size(); ++k) h.bindValue(k, fValorParaBD(MotorBD::SQLite, v[k]));
            if (!h.exec()) {
                std::fprintf(stderr, "history: %s\n", qPrintable(h.lastError().text()));
                return false;
            }
        }
        for (int n = 0; n < kPorAnimal; ++n) {
            // Treatments fall 10, 40, 70, 100 and 130 days after entry, well inside the 400 days
            // of the stay.
            const QDate dia = alta.addDays(10 + 30 * n);
            // n = 0, 2 and 4 use M001, n = 1 and 3 use M002. Fifty animals share a prescription
            // number, and sheets take 17 treatments, numbered across animals: animal 3, n = 2 is
            // treatment 17 and opens sheet 2.
            const QVariantList v = {codigo, n % 2 ? S("M002") : S("M001"), dia, S("R%1").arg(a / 50), dia.addDays(10),
                                    (a * kPorAnimal + n) / 17 + 1, dia, farm};
            for (int k = 0; k < v.size(); ++k) t.bindValue(k, fValorParaBD(MotorBD::SQLite, v[k]));
            if (!t.exec()) {
                std::fprintf(stderr, "treatment: %s\n", qPrintable(t.lastError().text()));
                return false;
            }
        }
    }
    // Nothing is confirmed until each row has gone in; an error above returns before this.
    bien = unidad.fConfirma();
    return bien;
}

// Runs a statement by raw steps reading every column as text.
long long fPasos(sqlite3* db, const QByteArray& texto, const QVariantList& valores) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, texto.constData(), -1, &s, nullptr) != SQLITE_OK) return -1;
    // Parameters count from 1 in sqlite3.
    for (int i = 0; i < valores.size(); ++i) fEnlazaSqlite(s, i + 1, valores[i]);
    const int columnas = sqlite3_column_count(s);
    long long bytes = 0;
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < columnas; ++c) {
            // Asked for before the length, so that numbers and dates are turned into text and the
            // bytes counted are those of the text.
            sqlite3_column_text(s, c);
            bytes += sqlite3_column_bytes(s, c);
        }
    sqlite3_finalize(s);
    return bytes;
}

// The driver's handle is a QVariant containing the sqlite3 pointer, hence the double pointer. It
// is Qt's own open connection, so callers use it without closing it.
sqlite3* fBase() { return *static_cast<sqlite3**>(gConFiches().fBaseQt().driver()->handle().data()); }

// Both search benchmarks take their filter from here, so that the raw read runs the statement of
// the same search.
tFiltroConsTratam fFiltroHistorico() {
    tFiltroConsTratam f;
    f.historico = true;
    return f;
}

void BM_Busqueda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    // Reused by all the passes. The final check wants exactly 20,000, so the load must replace
    // what the list holds and not add to it.
    QVector<tAnimalTratado> animales;
    QString error;
    for (auto _ : estado) {
        if (!fCargaAnimalesTratados(fFiltroHistorico(), animales, error)) return estado.SkipWithError("search failed");
        benchmark::DoNotOptimize(animales.size());
    }
    // The result has one entry for each animal, not for each treatment: 20,000 from 100,000 rows.
    if (animales.size() != kAnimales) estado.SkipWithError("wrong row count");
}

void BM_BusquedaCruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    QString sql;
    QVariantList valores;
    // Takes the SQL from the function that builds the search criteria, not from a copy, so the
    // baseline follows changes to it.
    pMontaCriterioTratamientos(fFiltroHistorico(), sql, valores);
    const QByteArray texto = gConFiches().fCalifica(sql).toUtf8();
    sqlite3* db = fBase();
    for (auto _ : estado) benchmark::DoNotOptimize(fPasos(db, texto, valores));
}

void BM_Detallada(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    QVector<tAnimalConsulta> animales;
    QString error;
    for (auto _ : estado) {
        // A filter left at its defaults; `true` asks for the treatments of each animal as well.
        tFiltroTratados f;
        if (!fCargaTratados(f, true, animales, error)) return estado.SkipWithError("fill failed");
        benchmark::DoNotOptimize(animales.size());
    }
    // Counted after the timed loop, so it costs nothing in the result. It shows that the
    // treatments were really loaded: 20,000 animals with 5 each.
    long long hijas = 0;
    for (const tAnimalConsulta& a : animales) hijas += a.tratamientos.size();
    if (animales.size() != kAnimales || hijas != kAnimales * kPorAnimal) estado.SkipWithError("wrong row count");
}

// The fill's two statements: the animals, and the treatments of the animals found.
void BM_DetalladaCruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    tFiltroTratados f;
    QString sql;
    QVariantList valores;
    pMontaCriterioTratados(f, sql, valores);
    // Keeps the animals' statement from its FROM on, conditions included, to use it as a subquery.
    // This depends on the text " FROM HistGana" being present in `sql` exactly so.
    const QString cuerpo = sql.mid(sql.indexOf(QLatin1String(" FROM HistGana")));
    const QByteArray animales = gConFiches().fCalifica(sql + S(" ORDER BY HistGana.Codigo, HistGana.FechaAlta")).toUtf8();
    // The subquery carries the same conditions as the animals' statement, so the same `valores`
    // are bound to both.
    const QByteArray tratamientos =
        gConFiches()
            .fCalifica(S("SELECT T.NumIden, M.Descripcion, T.FechaTratamiento, T.NumReceta FROM Tratamientos T "
                         "INNER JOIN Medicamentos M ON M.Codigo = T.Medicamento WHERE T.NumIden IN "
                         "(SELECT HistGana.Codigo") +
                       cuerpo + S(") ORDER BY T.NumIden, T.FechaTratamiento, M.Descripcion"))
            .toUtf8();
    sqlite3* db = fBase();
    // Both reads are one measurement, as the fill they are compared with delivers animals and
    // treatments together.
    for (auto _ : estado) benchmark::DoNotOptimize(fPasos(db, animales, valores) + fPasos(db, tratamientos, valores));
}

}  // namespace

// Five fixed passes each, with the raw read ahead of the code it is set against. The first
// benchmark run also builds the data, before its timed loop.
BENCHMARK(BM_BusquedaCruda)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Busqueda)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DetalladaCruda)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Detallada)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    // Installed before anything opens the data, so a dialog raised during preparation is answered
    // too.
    pInstalaMensajes(&sinDialogos);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    // Printed once the run is over, because the ratio divides times that the report collects while
    // the benchmarks run.
    std::printf("treatment query search, 100,000 treatments of 20,000 animals / raw read: %.2fx (target <= 2.0x)\n",
                informe.fRazon("BM_Busqueda", "BM_BusquedaCruda"));
    std::printf("treated animals \" Detallada\" fill, 100,000 treatments of 20,000 animals / raw reads: %.2fx "
                "(target <= 2.0x)\n",
                informe.fRazon("BM_Detallada", "BM_DetalladaCruda"));
    // Must come before the reset, which lets go of the data the session has open.
    pCierraSesionPrueba();
    gDatos.reset();
    return 0;
}
