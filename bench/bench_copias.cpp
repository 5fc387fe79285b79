// Cost of the backup and of the restore of every farm: an installation with 20 farm files of
// about 50 MB each, backed up while the session is open (one moment of every file, checksums,
// manifest) and restored from that backup (every file checked first, the live files kept aside
// until the end), beside plain QFile::copy of the same database files each way and beside the
// database library's own online backup of each file (what its shell's .backup and .restore do:
// the backup onto new files, the restore into the live ones under their journal). Also printed: how
// long the backup held the shared-tables file read-locked, the time other processes wait at most
// to write it while a backup runs.

#include <benchmark/benchmark.h>

#include "common/Avisos.h"
#include "InformeRazon.h"
#include "SesionBench.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

#include "common/Globales.h"
#include "maintenance/copias/CopiaSeguridad.h"
#include "maintenance/copias/ManifiestoCopia.h"
#include "maintenance/copias/RestauraCopia.h"
#include "masters/Explotaciones.h"
#include "platform/clsConexionBD.h"

namespace {

constexpr int kExplotaciones = 20;
constexpr int kFilasPorFichero = 12800;   // of 4 KB: about 50 MB a file

QString fDatos() { return fCarpetaDatos(); }

// The farms 01..20, each file filled to about 50 MB.
bool fPreparaExplotaciones() {
    for (int i = 1; i <= kExplotaciones; ++i) {
        const QString codigo = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        const FilaExplotacion fila = {{QStringLiteral("Id"), QString::number(i)},
                                      {QStringLiteral("Codigo_oficial"), QStringLiteral("ES07000%1").arg(codigo)},
                                      {QStringLiteral("Nombre"), QStringLiteral("Granja %1").arg(codigo)},
                                      {QStringLiteral("Comunidad"), QStringLiteral("1")},
                                      {QStringLiteral("FormatoLibro"), QStringLiteral("C")},
                                      {QStringLiteral("TipoLibro"), QStringLiteral("A")}};
        clsAvisos avisos;
        if (!fCreaExplotacion(fila, codigo, 1, 0, 0, avisos)) return false;
        clsConexionBD f;
        if (!f.fAbreBD(fDatos() + QStringLiteral("/Fiches%1.db").arg(codigo)) ||
            !f.fEjecuta(QStringLiteral("CREATE TABLE Relleno (n INTEGER PRIMARY KEY, b BLOB)")) ||
            !f.fEjecuta(QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < %1) "
                                       "INSERT INTO Relleno SELECT n, randomblob(4000) FROM s")
                            .arg(kFilasPorFichero))) {
            std::fprintf(stderr, "%s\n", qPrintable(f.fUltimaDescripcion()));
            return false;
        }
        f.pCierraBD();
    }
    return true;
}

// The database files of the data folder.
QStringList fFicherosBD() {
    return QDir(fDatos()).entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name);
}

qint64 gMsBloqueo = 0;
QString gCopia;   // the last backup made, restored by BM_Restauracion

void BM_Copia(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        QTemporaryDir ubicacion;
        estado.ResumeTiming();
        clsPlanCopia plan;
        clsErrorCopia error;
        clsResultadoCopia resultado;
        if (!fPlanCopia(ubicacion.path(), QString(), plan, error) ||
            !fGeneraCopia(plan, QStringLiteral("bench"), {}, resultado, error)) {
            estado.SkipWithError(qPrintable(error.descripcion));
            break;
        }
        estado.PauseTiming();
        gMsBloqueo = std::max(gMsBloqueo, resultado.msBloqueoTablas);
        estado.ResumeTiming();
    }
}

void BM_CopiaFicheros(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        QTemporaryDir ubicacion;
        estado.ResumeTiming();
        for (const QString& n : fFicherosBD())
            if (!QFile::copy(fDatos() + QLatin1Char('/') + n, ubicacion.filePath(n))) {
                estado.SkipWithError("copy failed");
                break;
            }
    }
}

// One file copied by the library's online backup, as its shell's .backup / .restore.
bool fCopiaLibreria(const QString& origen, const QString& destino) {
    sqlite3 *o = nullptr, *d = nullptr;
    bool bien = sqlite3_open_v2(QFile::encodeName(origen).constData(), &o, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                sqlite3_open(QFile::encodeName(destino).constData(), &d) == SQLITE_OK;
    if (bien) {
        sqlite3_backup* b = sqlite3_backup_init(d, "main", o, "main");
        bien = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
        bien = sqlite3_backup_finish(b) == SQLITE_OK && bien;
    }
    sqlite3_close(o);
    sqlite3_close(d);
    return bien;
}

void BM_CopiaLibreria(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        QTemporaryDir ubicacion;
        estado.ResumeTiming();
        for (const QString& n : fFicherosBD())
            if (!fCopiaLibreria(fDatos() + QLatin1Char('/') + n, ubicacion.filePath(n))) {
                estado.SkipWithError("backup failed");
                break;
            }
    }
}

void BM_RestauracionLibreria(benchmark::State& estado) {
    for (auto _ : estado)
        for (const QString& n : fFicherosBD())
            if (!fCopiaLibreria(gCopia + QLatin1Char('/') + n, fDatos() + QLatin1Char('/') + n)) {
                estado.SkipWithError("restore failed");
                break;
            }
}

void BM_Restauracion(benchmark::State& estado) {
    for (auto _ : estado) {
        clsManifiestoCopia m;
        QString malo;
        clsErrorCopia error;
        clsAvisos avisos;
        if (!fVerificaCopia(gCopia, QString(), m, malo) || !fRestauraCopia(gCopia, m, QString(), {}, error, avisos)) {
            estado.SkipWithError(qPrintable(malo + error.descripcion));
            break;
        }
    }
}

void BM_RestauracionFicheros(benchmark::State& estado) {
    for (auto _ : estado) {
        for (const QString& n : fFicherosBD()) {
            const QString destino = fDatos() + QLatin1Char('/') + n;
            if (!QFile::remove(destino) || !QFile::copy(gCopia + QLatin1Char('/') + n, destino)) {
                estado.SkipWithError("copy failed");
                break;
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos mensajes;
    pInstalaMensajes(&mensajes);
    if (!fSesionBench() || !fPreparaExplotaciones()) {
        std::fprintf(stderr, "the installation could not be made\n");
        return 1;
    }
    QTemporaryDir ubicacion;
    {
        clsPlanCopia plan;
        clsErrorCopia error;
        clsResultadoCopia resultado;
        if (!fPlanCopia(ubicacion.path(), QString(), plan, error) ||
            !fGeneraCopia(plan, QStringLiteral("bench"), {}, resultado, error)) {
            std::fprintf(stderr, "backup: %s\n", qPrintable(error.descripcion));
            return 1;
        }
        gCopia = resultado.carpeta;
        std::fprintf(stderr, "%d files, %lld MB\n", int(plan.piezas.size()), plan.tamano >> 20);
    }
    benchmark::RegisterBenchmark("BM_Copia", BM_Copia)->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::RegisterBenchmark("BM_CopiaFicheros", BM_CopiaFicheros)->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::RegisterBenchmark("BM_CopiaLibreria", BM_CopiaLibreria)->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::RegisterBenchmark("BM_Restauracion", BM_Restauracion)->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::RegisterBenchmark("BM_RestauracionFicheros", BM_RestauracionFicheros)
        ->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::RegisterBenchmark("BM_RestauracionLibreria", BM_RestauracionLibreria)
        ->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("backup / QFile::copy of the database files: %.2fx\n", informe.fRazon("BM_Copia", "BM_CopiaFicheros"));
    std::printf("restore / QFile::copy of the database files: %.2fx\n",
                informe.fRazon("BM_Restauracion", "BM_RestauracionFicheros"));
    std::printf("backup / the library's online backup of each file: %.2fx\n",
                informe.fRazon("BM_Copia", "BM_CopiaLibreria"));
    std::printf("restore / the library's online backup into each live file: %.2fx\n",
                informe.fRazon("BM_Restauracion", "BM_RestauracionLibreria"));
    std::printf("shared-tables file read-locked during a backup: %lld ms at most\n", gMsBloqueo);
    gSesion().con = clsConexionesExplotacion();
    return 0;
}
