// The upgrade runs at every start: its cost on a current database of a large farm
// (50,000 animals in the census, 200,000 history lines).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "EsquemaBench.h"
#include "platform/clsConexionBD.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"
#include "schema/OperacionesEsquema.h"

namespace {

// Fills the census and the history with generated animals.
bool fLlena(clsConexionBD& f, int animales, int lineas) {
    // The history insert runs only if the census one succeeds. With 50,000 animals and 200,000
    // lines, `i % 50000` goes round the codes four times, so a code gets four lines. The
    // remainders are written `i % 2`, with a space, because arg() would take `%2` for its own
    // marker.
    const QString ganado = fTablaCalificada(f, QStringLiteral("Ganado"));
    const QString historia = fTablaCalificada(f, QStringLiteral("HistGana"));
    return f.fEjecuta(QStringLiteral(
               "INSERT INTO %1 (Codigo, NumAbre, IdExp, Macho, Raza, FechaAlt, NumHojCens, Observa) "
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
               "SELECT 'ES' || substr('000000000000' || i, -12), CAST(i AS TEXT), '99', CASE i % 2 WHEN 0 THEN 'M' ELSE 'H' END, "
               "'0001', '2020-01-01 00:00:00', 1 + i / 20, 'animal ' || i FROM n")
                          .arg(ganado)
                          .arg(animales)) &&
           f.fEjecuta(QStringLiteral(
               "INSERT INTO %1 (NumHoja, NumRegis, IdExp, Codigo, Alta_Baja, Fecha, FechaAlta, NumLinea, Observa) "
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
               "SELECT 1 + i / 20, i, '99', 'ES' || substr('000000000000' || (i % %3), -12), CASE i % 2 WHEN 0 THEN 'A' ELSE 'B' END, "
               "'2020-01-01 00:00:00', '2020-01-01 00:00:00', 1 + i % 20, 'linea ' || i FROM n")
                          .arg(historia)
                          .arg(lineas)
                          .arg(animales));
}

void BM_ActualizaEstructura(benchmark::State& estado) {
    // Declared before `ficheros`, so it is destroyed after it: the folder is removed once the
    // connections on its files are gone.
    QTemporaryDir dir;
    if (!fCreaInstalacionBench(dir.path())) {
        estado.SkipWithError("no se pudo crear la carpeta de datos");
        return;
    }
    clsFicherosExplotacion ficheros;
    if (!ficheros.fAbre(dir.path(), QStringLiteral("99")) ||
        !fLlena(*ficheros.fiches, int(estado.range(0)), int(estado.range(1)))) {
        estado.SkipWithError("no se pudieron cargar los animales");
        return;
    }
    pFijaConexionesEsquema(ficheros.fConexiones());
    // This untimed run does whatever the new database still needs, so that the loop measures the
    // upgrade at an ordinary start and not the first one.
    pActualizaEstructuraBench();  // the database is current from here on
    for (auto _ : estado) pActualizaEstructuraBench();
    // The schema code is given an empty set of connections before the real ones close, so it isn't
    // left holding closed ones.
    pFijaConexionesEsquema(clsConexionesEsquema());
    ficheros.pCierra();
}

}  // namespace

// The two arguments reach the benchmark as range(0), the animals, and range(1), the history lines.
BENCHMARK(BM_ActualizaEstructura)->Args({50000, 200000})->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
