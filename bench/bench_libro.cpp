// Cost of generating the register book: 100,000 lines on the open sheets renumbered by
// clsGeneraLibro (walk on SQLite, window functions on PostgreSQL when PRADOMAR_TEST_PG names a
// test server), beside a raw copy of the same rows to TempOrden and back in one transaction.
// Under two processes: the generation again while a second process (this program started again
// as `--anade <folder> <farm> <stop file>`) adds treatments one save each, on both back-ends;
// printed: the generation's length then beside the raw copy, and the adder's treatments a second
// alone and while the generations run.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>
#include <cstdio>
#include <memory>

#include "AnadidorTratamientos.h"
#include "InformeRazon.h"
#include "clsEscriturasPrueba.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "herd/LibroExplotacion.h"
#include "book/LineaHistorico.h"
#include "platform/UnidadTrabajo.h"

namespace {

constexpr int kLineas = 100000;

// Accepts each dialog at once, so that a generation which asks something carries on unattended.
class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

std::unique_ptr<clsDatosPrueba> gDatos;
// Tells which back-end gDatos belongs to, and means something only while gDatos is set.
MotorBD gMotor = MotorBD::SQLite;

// Makes the farm of the wanted back-end the open one, with kLineas rows in the book. A second call
// for the same back-end returns at once, while a change of back-end closes the first farm and
// fills the other from nothing. After a failed opening gDatos is empty, so the next call tries
// again.
bool fPrepara(MotorBD motor) {
    if (gDatos && gMotor == motor) return true;
    // The session is closed before the data it works on is released.
    pCierraSesionPrueba();
    gDatos.reset();
    gMotor = motor;
    QString error;
    gDatos = fInstalacionAbierta(motor, error);
    if (!gDatos) return false;
    clsConexionBD& f = gConFiches();
    UnidadTrabajo unidad(f);
    QSqlQuery q(f.fBaseQt());
    q.prepare(f.fCalifica(QStringLiteral("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Fecha, FechaAlta, "
                                         "Alta_Baja, Sexo, GuiaAlta, GuiaBaja, IdExp, Explotacion, Machos, Hembras, "
                                         "NumUltHoj) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '', '99', '99', 0, 0, 0)")));
    for (int i = 0; i < kLineas; ++i) {
        // Dates fall as i rises, 40 rows a day: row 0 is 2,500 days after the first of January
        // 2020 and the last row is on that day itself. The rows are therefore stored in the
        // reverse of their date order.
        const QDate d = QDate(2020, 1, 1).addDays((kLineas - i) / 40);
        const QVariantList v = {1.0 + i / 20, 1.0 + i % 20, 1.0 + i, QStringLiteral("ES%1").arg(i, 10, 10, QLatin1Char('0')),
                                d, d, QStringLiteral("A"), i % 3 ? QStringLiteral("M") : QStringLiteral("H"),
                                QStringLiteral("G%1").arg(i / 30)};
        // One prepared statement serves both back-ends, with each value converted to the form that
        // the back-end expects.
        for (int c = 0; c < v.size(); ++c) q.bindValue(c, fValorParaBD(motor, v[c]));
        if (!q.exec()) return false;
    }
    gConEmpresas().fEjecuta(QStringLiteral("UPDATE Explotaciones SET UltimoNumeroPagina = 1, TipoLibro = 'A' WHERE Id = '99'"));
    return unidad.fConfirma();
}

void pGenera(benchmark::State& estado, MotorBD motor) {
    if (!fPrepara(motor)) {
        estado.SkipWithError("no data folder");
        return;
    }
    for (auto _ : estado) {
        // Each iteration uses a new generator on the book as the last one left it, so from the
        // second on the lines have already been renumbered.
        clsGeneraLibro g(1);
        if (g.fGenera() != clsGeneraLibro::Resultado::Generado) estado.SkipWithError("generation failed");
    }
}

void pCopia(benchmark::State& estado, MotorBD motor) {
    if (!fPrepara(motor)) {
        estado.SkipWithError("no data folder");
        return;
    }
    clsConexionBD& f = gConFiches();
    // The same column list is used to read and to write in both directions, so each value returns
    // to its own column.
    const QString c = fColumnasLibro();
    for (auto _ : estado) {
        UnidadTrabajo unidad(f);
        // The order matters: the work table is cleared of an earlier copy and filled before the
        // book's rows are deleted, then they are put back. A step that fails stops the chain
        // before the confirmation. The book ends with the rows it began with, so the next
        // benchmark works on the same amount.
        const bool ok =
            f.fEjecuta(QStringLiteral("DELETE FROM TempOrden WHERE IdExp = '99'")) &&
            f.fEjecuta(QStringLiteral("INSERT INTO TempOrden (%1) SELECT %1 FROM HistGana WHERE IdExp = '99' AND NumHoja >= 1").arg(c)) &&
            f.fEjecuta(QStringLiteral("DELETE FROM HistGana WHERE IdExp = '99' AND NumHoja >= 1")) &&
            f.fEjecuta(QStringLiteral("INSERT INTO HistGana (%1) SELECT %1 FROM TempOrden WHERE IdExp = '99'").arg(c)) &&
            unidad.fConfirma();
        if (!ok) estado.SkipWithError("copy failed");
    }
}

// Index 0 is SQLite and 1 is PostgreSQL, chosen by a comparison used as a number.
clsRitmoAnadidor gRitmo[2];

void pGeneraConAnadidor(benchmark::State& estado, MotorBD motor) {
    if (!fPrepara(motor)) return estado.SkipWithError("no data folder");
    // Passes the folder that the second process is to open, the work to time and the place for the
    // adder's pace. The work returns false when no book was generated.
    pConAnadidor(
        estado, gDatos->fCarpeta(),
        [] {
            clsGeneraLibro g(1);
            return g.fGenera() == clsGeneraLibro::Resultado::Generado;
        },
        gRitmo[motor == MotorBD::PostgreSQL]);
}

// The names of these wrappers are the keys by which main looks up the ratios, so a renamed one
// must be changed there too.
void BM_LibroSQLite(benchmark::State& e) { pGenera(e, MotorBD::SQLite); }
void BM_LibroConAnadidorSQLite(benchmark::State& e) { pGeneraConAnadidor(e, MotorBD::SQLite); }
void BM_LibroConAnadidorPostgreSQL(benchmark::State& e) { pGeneraConAnadidor(e, MotorBD::PostgreSQL); }
void BM_CopiaSQLite(benchmark::State& e) { pCopia(e, MotorBD::SQLite); }
void BM_LibroPostgreSQL(benchmark::State& e) { pGenera(e, MotorBD::PostgreSQL); }
void BM_CopiaPostgreSQL(benchmark::State& e) { pCopia(e, MotorBD::PostgreSQL); }

}  // namespace

// Three iterations are fixed for each, as one pass over 100,000 lines is long enough to time.
BENCHMARK(BM_CopiaSQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LibroSQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LibroConAnadidorSQLite)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The second process is this same program, so it has to branch off here, before it prepares
    // data or runs benchmarks of its own.
    if (fEsAnadidor(app.arguments())) return fAnadidor(app.arguments());
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    // Registered after the SQLite ones, which exist before main starts. Benchmarks run in order of
    // registration, so fPrepara changes back-end only once and does not fill the same farm twice.
    if (clsDatosPrueba::fHayServidor()) {
        benchmark::RegisterBenchmark("BM_CopiaPostgreSQL", BM_CopiaPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark("BM_LibroPostgreSQL", BM_LibroPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark("BM_LibroConAnadidorPostgreSQL", BM_LibroConAnadidorPostgreSQL)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("book generation / raw copy, SQLite: %.2fx (target: under 3 s for %d lines)\n",
                informe.fRazon("BM_LibroSQLite", "BM_CopiaSQLite"), kLineas);
    if (clsDatosPrueba::fHayServidor())
        std::printf("book generation / raw copy, PostgreSQL: %.2fx\n",
                    informe.fRazon("BM_LibroPostgreSQL", "BM_CopiaPostgreSQL"));
    // Compares the generation under load with the copy measured alone, since the copy is never run
    // beside the adder.
    pImprimeConAnadidor("book generation, SQLite", "raw copy",
                        informe.fRazon("BM_LibroConAnadidorSQLite", "BM_CopiaSQLite"), 3.0, gRitmo[0]);
    pImprimeConAnadidor("book generation, PostgreSQL", "raw copy",
                        informe.fRazon("BM_LibroConAnadidorPostgreSQL", "BM_CopiaPostgreSQL"), 4.0, gRitmo[1]);
    pCierraSesionPrueba();
    // Released here and not left to the end of the program, when the Qt application object would
    // already be gone.
    gDatos.reset();
    return 0;
}
