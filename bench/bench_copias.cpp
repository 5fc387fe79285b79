// Cost of the backup and of the restore of every farm: an installation with 20 farm files of
// about 50 MB each, backed up while the session is open (one moment of every file, checksums,
// manifest) and restored from that backup (every file checked first, the live files kept aside
// until the end), beside plain QFile::copy of the same database files each way and beside the
// database library's own online backup of each file (what its shell's .backup and .restore do:
// the backup onto new files, the restore into the live ones under their journal); the restore
// also beside the same work done the plain way (the manifest read, each file's digest and
// integrity check, the live files copied aside and synced, a marker, each file written in place by
// the library's online backup without a journal, the companion files, four files at a time). Also printed: how
// long the backup held the shared-tables file read-locked, the time other processes wait at most
// to write it while a backup runs.

#include <benchmark/benchmark.h>

#include "common/Avisos.h"
#include "HilosBench.h"
#include "InformeRazon.h"
#include "SesionBench.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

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

// The SHA-256 of a file in lower-case hex, read in pieces of 1 MB; empty when it cannot be read.
QByteArray fSha256Plano(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    EVP_MD_CTX* c = EVP_MD_CTX_new();
    EVP_DigestInit_ex(c, EVP_sha256(), nullptr);
    QByteArray trozo(1 << 20, Qt::Uninitialized);
    for (qint64 n; (n = f.read(trozo.data(), trozo.size())) > 0;) EVP_DigestUpdate(c, trozo.constData(), size_t(n));
    unsigned char h[EVP_MAX_MD_SIZE];
    unsigned int largo = 0;
    EVP_DigestFinal_ex(c, h, &largo);
    EVP_MD_CTX_free(c);
    return QByteArray(reinterpret_cast<const char*>(h), int(largo)).toHex();
}

// One statement stepped to its end; its first column's text in `primero` when asked.
bool fPasos(sqlite3* bd, const char* sql, std::string* primero = nullptr) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(bd, sql, -1, &s, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        if (primero && primero->empty()) *primero = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    return rc == SQLITE_DONE;
}

// A backup file checked: its size and digest against the manifest's, its integrity, its tables read.
bool fCompruebaPlano(const QString& ruta, qint64 tamano, const QByteArray& sha256) {
    if (QFileInfo(ruta).size() != tamano || fSha256Plano(ruta) != sha256) return false;
    sqlite3* bd = nullptr;
    bool bien = sqlite3_open_v2(QFile::encodeName(ruta).constData(), &bd, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    std::string resultado;
    bien = bien && fPasos(bd, "PRAGMA integrity_check", &resultado) && resultado == "ok" &&
           fPasos(bd, "SELECT name FROM sqlite_master WHERE type = 'table'");
    sqlite3_close(bd);
    return bien;
}

// A live file copied aside under its read lock: its bytes onto a new file, synced.
bool fApartePlano(const QString& vivo, const QString& aparte) {
    sqlite3* bd = nullptr;
    bool bien = sqlite3_open(QFile::encodeName(vivo).constData(), &bd) == SQLITE_OK &&
                sqlite3_exec(bd, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
                fPasos(bd, "SELECT name FROM sqlite_master");
    if (bien) {
        QFile o(vivo), d(aparte);
        bien = o.open(QIODevice::ReadOnly) && d.open(QIODevice::WriteOnly | QIODevice::Truncate);
        QByteArray trozo(1 << 20, Qt::Uninitialized);
        for (qint64 n; bien && (n = o.read(trozo.data(), trozo.size())) > 0;) bien = d.write(trozo.constData(), n) == n;
        bien = bien && d.flush() && ::fdatasync(d.handle()) == 0;
    }
    sqlite3_exec(bd, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(bd);
    return bien;
}

// A live file written in place from the backup by the library's online backup, without a journal.
bool fEnSuSitioPlano(const QString& copia, const QString& vivo) {
    sqlite3 *o = nullptr, *d = nullptr;
    bool bien = sqlite3_open_v2(QFile::encodeName(copia).constData(), &o, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                sqlite3_exec(o, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
                fPasos(o, "SELECT name FROM sqlite_master") &&
                sqlite3_open(QFile::encodeName(vivo).constData(), &d) == SQLITE_OK &&
                sqlite3_exec(d, "PRAGMA journal_mode=OFF", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (bien) {
        sqlite3_backup* b = sqlite3_backup_init(d, "main", o, "main");
        bien = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
        bien = sqlite3_backup_finish(b) == SQLITE_OK && bien;
    }
    sqlite3_exec(o, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(o);
    sqlite3_close(d);
    return bien;
}

// The same restore the plain way: the manifest read; each file of it checked (size, digest, and
// for a database its integrity and tables), four at a time; every live database copied aside,
// four at a time, and a marker naming them written; each written in place from the backup, four
// at a time; the marker and the copies aside removed; each companion file written whole over the
// one in place.
void BM_RestauracionPlana(benchmark::State& estado) {
    for (auto _ : estado) {
        QSettings manifiesto(gCopia + QStringLiteral("/Copia.ini"), QSettings::IniFormat);
        struct tFichero {
            QString nombre, origen;
            qint64 tamano;
            QByteArray sha256;
        };
        std::vector<tFichero> ficheros;
        const int n = manifiesto.beginReadArray(QStringLiteral("Ficheros"));
        for (int i = 0; i < n; ++i) {
            manifiesto.setArrayIndex(i);
            ficheros.push_back({manifiesto.value(QStringLiteral("Nombre")).toString(),
                                manifiesto.value(QStringLiteral("Origen")).toString(),
                                manifiesto.value(QStringLiteral("Tamano")).toLongLong(),
                                manifiesto.value(QStringLiteral("Sha256")).toString().toLower().toLatin1()});
        }
        manifiesto.endArray();
        std::vector<int> bases, otros;
        for (int i = 0; i < n; ++i) (ficheros[size_t(i)].nombre.endsWith(QLatin1String(".db")) ? bases : otros).push_back(i);
        if (bases.empty()) return estado.SkipWithError("no manifest");
        const bool comprobadas = fEnHilos(n, 4, [&](int i) {
            const tFichero& f = ficheros[size_t(i)];
            const QString ruta = gCopia + QLatin1Char('/') + f.nombre;
            if (!f.nombre.endsWith(QLatin1String(".db")))
                return QFileInfo(ruta).size() == f.tamano && fSha256Plano(ruta) == f.sha256;
            return fCompruebaPlano(ruta, f.tamano, f.sha256);
        });
        if (!comprobadas) return estado.SkipWithError("a backup file did not check");
        const QString aparte = fDatos() + QStringLiteral("/RestauracionPlana");
        QDir().mkpath(aparte);
        const auto vivo = [&](int i) { return fDatos() + QLatin1Char('/') + ficheros[size_t(bases[size_t(i)])].nombre; };
        const auto suCopia = [&](int i) { return aparte + QLatin1Char('/') + ficheros[size_t(bases[size_t(i)])].nombre; };
        QByteArray marca;
        for (int b : bases) marca += "copia;" + ficheros[size_t(b)].nombre.toUtf8() + '\n';
        QSaveFile marcador(aparte + QStringLiteral("/Restauracion.txt"));
        const int k = int(bases.size());
        if (!fEnHilos(k, 4, [&](int i) { return fApartePlano(vivo(i), suCopia(i)); }) ||
            !marcador.open(QIODevice::WriteOnly) || marcador.write(marca) != marca.size() || !marcador.commit())
            return estado.SkipWithError("the copies aside failed");
        if (!fEnHilos(k, 4, [&](int i) {
                return fEnSuSitioPlano(gCopia + QLatin1Char('/') + ficheros[size_t(bases[size_t(i)])].nombre, vivo(i));
            }))
            return estado.SkipWithError("a file was not written in place");
        QFile::remove(aparte + QStringLiteral("/Restauracion.txt"));
        for (int i = 0; i < k; ++i) QFile::remove(suCopia(i));
        for (int o : otros) {
            const tFichero& f = ficheros[size_t(o)];
            const QString destino =
                (f.origen == QLatin1String("datos") ? fDatos() : fCarpetaPrograma()) + QLatin1Char('/') + f.nombre;
            QFile origen(gCopia + QLatin1Char('/') + f.nombre);
            QSaveFile escrito(destino);
            if (!QDir().mkpath(QFileInfo(destino).absolutePath()) || !origen.open(QIODevice::ReadOnly) ||
                !escrito.open(QIODevice::WriteOnly) || escrito.write(origen.readAll()) < 0 || !escrito.commit())
                return estado.SkipWithError("a companion file was not written");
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
    benchmark::RegisterBenchmark("BM_RestauracionPlana", BM_RestauracionPlana)->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("backup / QFile::copy of the database files: %.2fx\n", informe.fRazon("BM_Copia", "BM_CopiaFicheros"));
    std::printf("restore / the first raw baseline, QFile::copy of the database files (no checks, no copies aside, "
                "no companion files): %.2fx\n",
                informe.fRazon("BM_Restauracion", "BM_RestauracionFicheros"));
    std::printf("backup / the library's online backup of each file: %.2fx\n",
                informe.fRazon("BM_Copia", "BM_CopiaLibreria"));
    std::printf("restore / the library's online backup into each live file: %.2fx\n",
                informe.fRazon("BM_Restauracion", "BM_RestauracionLibreria"));
    std::printf("restore / the same checks, copies aside and writes in place the plain way: %.2fx (target <= 3.0x)\n",
                informe.fRazon("BM_Restauracion", "BM_RestauracionPlana"));
    std::printf("shared-tables file read-locked during a backup: %lld ms at most\n", gMsBloqueo);
    gSesion().con = clsConexionesExplotacion();
    return 0;
}
