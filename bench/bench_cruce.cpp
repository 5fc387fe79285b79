// The cross-check of the reader's entry files with the history: 20 files of 500 codes against
// a history of 100,000 lines (target under 1 s), beside the same lookups run raw through the
// sqlite3 C API on the same file (ratio printed).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "EsquemaBench.h"
#include "common/Avisos.h"
#include "InformeRazon.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/tConfiguracion.h"
#include "exchange/FicherosLector.h"
#include "herd/CrucePartidas.h"
#include "platform/clsConexionBD.h"
#include "schema/CreaInstalacion.h"

namespace {

// Times the application's cross-check against hand-prepared statements over one temporary
// installation, built on first use and shared by both benchmarks. The session fills the history
// and writes the reader files; the cross-check takes those files, while the raw side regenerates
// the same codes with fCodigo and opens its own connection to the farm's database. The setup is
// done before the timed loops, and if it fails both benchmarks are skipped.
constexpr int kFicheros = 20, kCodigos = 500, kLineas = 100000;

// The history holds numbers 0 to 49999, while these run up to 54999, so some codes are missing
// from it. For i = 7143 the number is 50001, which is not there; i = 7858 wraps round to 6, which
// is. Over the 10,000 codes 715 are missing, and none repeats because 7 and 55000 share no factor.
QString fCodigo(int i) { return QStringLiteral("ES%1").arg(i * 7 % (kLineas / 2 + 5000), 10, 10, QLatin1Char('0')); }

// Holds the temporary folders for as long as the benchmarks need them. ok starts false and the
// early returns leave it so; the steps are ordered, since the history can only be filled once the
// databases are open.
struct clsSesionBanco {
    QTemporaryDir dir, programa;
    QStringList ficheros;
    bool ok = false;
    clsSesionBanco() {
        qputenv("PRADOMAR_HOME", programa.path().toUtf8());
        if (!fCreaInstalacionBench(dir.path())) return;
        tConfiguracion& cfg = gConfiguracion();
        cfg = fConfiguracionEnBlanco();
        pPonCaminoDatos(cfg, dir.path());
        cfg.Explotacion = QStringLiteral("99");
        clsAvisos avisos;
        fAbreBasesDatos(QStringLiteral("99"), ok, avisos);
        if (!ok) return;
        // 50,000 animals, each with its entry and exit line
        ok = gConFiches().fEjecuta(QStringLiteral(
            "INSERT INTO HistGana (NumHoja, NumRegis, IdExp, Codigo, Alta_Baja, FechaAlta) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99999) "
            "SELECT 1, i, '99', 'ES' || substr('0000000000' || (i / 2), -10), CASE i % 2 WHEN 0 THEN 'A' ELSE 'B' END, "
            "'2020-01-01 00:00:00' FROM n"));
        QString base;
        const QString carpeta = QDir(fCreaCarpetasLector(QStringLiteral("99"), base)).filePath(QStringLiteral("FicAltas"));
        for (int f = 0; f < kFicheros && ok; ++f) {
            QFile fichero(QDir(carpeta).filePath(QStringLiteral("e%1.m90").arg(f)));
            ok = fichero.open(QIODevice::WriteOnly);
            for (int c = 0; c < kCodigos; ++c)
                fichero.write(fCodigo(f * kCodigos + c).toLatin1().leftJustified(16, ' ') + "\r\n");
            ficheros << fichero.fileName();
        }
    }
};

clsSesionBanco& fSesion() {
    static clsSesionBanco s;
    return s;
}

void BM_Cruce(benchmark::State& estado) {
    if (!fSesion().ok) return estado.SkipWithError("no session");
    const QDate hoy = QDate::currentDate();
    for (auto _ : estado) {
        QString error;
        // The temporary table is prepared anew in each iteration, and the crossing runs only if
        // that succeeded.
        if (!pCreaTempCruce(error) ||
            !fCruzaFicheros(fSesion().ficheros, hoy.addDays(-1), hoy.addDays(1), {}, error))
            estado.SkipWithError(qPrintable(error));
    }
}

// The same codes looked up and written raw: two prepared lookups and a prepared insert.
void BM_BusquedaDirecta(benchmark::State& estado) {
    if (!fSesion().ok) return estado.SkipWithError("no session");
    sqlite3* db = nullptr;
    const QByteArray ruta = QDir(fSesion().dir.path()).filePath(QStringLiteral("Fiches99.db")).toUtf8();
    if (sqlite3_open(ruta.constData(), &db) != SQLITE_OK) return estado.SkipWithError("open failed");
    // Created before the insert is prepared, because preparing needs the table to exist. Being
    // temporary, it belongs to this connection alone and adds nothing to the farm's file.
    sqlite3_exec(db, "CREATE TEMP TABLE Cruce (Codigo TEXT, Fecha TEXT, NomFichero TEXT, Alta TEXT, Baja TEXT)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *a = nullptr, *b = nullptr, *ins = nullptr;
    sqlite3_prepare_v2(db, "SELECT Codigo FROM HistGana WHERE Codigo = ? AND Alta_Baja = 'A'", -1, &a, nullptr);
    sqlite3_prepare_v2(db, "SELECT Codigo FROM HistGana WHERE Codigo = ? AND Alta_Baja = 'B'", -1, &b, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO Cruce VALUES (?, '01/01/2020', 'e.m90', ?, ?)", -1, &ins, nullptr);
    for (auto _ : estado) {
        // Empties the previous iteration's rows, so each one ends with 10,000.
        sqlite3_exec(db, "DELETE FROM Cruce", nullptr, nullptr, nullptr);
        for (int f = 0; f < kFicheros; ++f) {
            // One transaction for each file, so its 500 inserts do not each commit on their own.
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            for (int c = 0; c < kCodigos; ++c) {
                const QByteArray codigo = fCodigo(f * kCodigos + c).toLatin1();
                sqlite3_bind_text(a, 1, codigo.constData(), -1, SQLITE_TRANSIENT);
                // One step is enough, as only the existence of a row matters. The reset that
                // follows is required before the next code can be bound.
                const bool alta = sqlite3_step(a) == SQLITE_ROW;
                sqlite3_reset(a);
                bool baja = false;
                // The exit line is sought only for codes with an entry, so a found code costs two
                // lookups and a missing one costs one: 19,285 in an iteration.
                if (alta) {
                    sqlite3_bind_text(b, 1, codigo.constData(), -1, SQLITE_TRANSIENT);
                    baja = sqlite3_step(b) == SQLITE_ROW;
                    sqlite3_reset(b);
                }
                sqlite3_bind_text(ins, 1, codigo.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(ins, 2, alta ? "S" : "N", -1, SQLITE_STATIC);
                sqlite3_bind_text(ins, 3, baja ? "S" : "N", -1, SQLITE_STATIC);
                sqlite3_step(ins);
                sqlite3_reset(ins);
            }
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
    }
    // The statements go first, since sqlite3_close refuses to close a connection that still has
    // some.
    sqlite3_finalize(a);
    sqlite3_finalize(b);
    sqlite3_finalize(ins);
    sqlite3_close(db);
}

}  // namespace

BENCHMARK(BM_Cruce)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BusquedaDirecta)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe("BM_Cruce", "BM_BusquedaDirecta");
    benchmark::RunSpecifiedBenchmarks(&informe);
    // Without a baseline time there is nothing to divide by, so the ratio is left out.
    if (informe.base > 0)
        std::printf("cross-check of 20 files of 500 codes / raw lookups: %.2fx\n", informe.medido / informe.base);
    std::printf("cross-check, 10,000 codes against 100,000 history lines: %.0f ms (target < 1000 ms)\n",
                informe.medido);
    return 0;
}
