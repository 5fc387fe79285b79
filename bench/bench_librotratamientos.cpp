// Speed of the treatment book's generation over 100,000 treatment rows (SQLite): 10,000 batch
// lines of ten animals each, numbered per batch (10,000 lines) and per animal (100,000 lines),
// beside the raw copy-and-update of the same rows by sqlite3 calls (the rows copied into a work
// table, every row given an order and a sheet in one update, the rows put back), in one
// transaction each. With PRADOMAR_BENCH_PG, the same generation on the server's farm 99 (the
// length that every treatment added from another process waits behind), beside the same raw
// copy-and-update by libpq statements on the same connection.
//
// Under two processes: the generation again while a second process (this program started
// again as `--anade <folder> <farm> <stop file>`) adds treatments one save each, as the capture
// windows save them, on both back-ends. Printed: the generation's length then beside the raw
// copy-and-update, and the adder's treatments a second alone and while the generations run.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QSqlDriver>
#include <QSqlQuery>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

#include "CrudoPg.h"
#include "InformeRazon.h"
#include "ProcesoHijo.h"
#include "clsEscriturasPrueba.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "health/treatments/clsTratamientos.h"
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "platform/TextoFuente.h"

namespace {

constexpr int kLineas = 10000, kPorLinea = 10;

class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

std::unique_ptr<clsDatosPrueba> gDatos;

// The medicine the second process treats with.
bool fMedicamento() {
    clsConexionBD& t = gConTablas();
    return t.fEjecuta(S("DELETE FROM Medicamentos WHERE Codigo = 'M001'")) &&
           t.fEjecuta(S("INSERT INTO Medicamentos (Codigo, Descripcion, DiasEspera, Proveedor, Naturaleza) VALUES "
                        "('M001', 'Uno', 10, 'P001', 'N001')"));
}

bool fPrepara() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    hecha = true;
    QString error;
    gDatos = fInstalacionAbierta(MotorBD::SQLite, error);
    if (!gDatos || !fMedicamento()) return false;
    clsConexionBD& f = gConFiches();
    const QString farm = gConfiguracion().Explotacion.trimmed();
    UnidadTrabajo unidad(f);
    QSqlQuery h(f.fBaseQt()), t(f.fBaseQt());
    h.prepare(f.fCalifica(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, Alta_Baja, FechaAlta, GuiaAlta, IdExp) "
                            "VALUES (1, ?, ?, 'A', ?, ?, ?)")));
    t.prepare(f.fCalifica(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, Naturaleza, "
                            "Proveedor, Cantidad, NumReceta, FecSupresion, NumOrden, NumHoja, FechaFintrata, IdExp) "
                            "VALUES (?, 'M001', ?, 10, 'N001', 'P001', 2, ?, ?, 9999999, 9999999, ?, ?)")));
    int n = 0;
    for (int l = 0; l < kLineas; ++l) {
        const QDate alta = QDate(2020, 1, 1).addDays(l / 20);
        const QDate dia = alta.addDays(3);
        const QString guia = S("G%1").arg(l, 6, 10, QLatin1Char('0'));
        for (int a = 0; a < kPorLinea; ++a) {
            const QString codigo = S("ES%1").arg(++n, 10, 10, QLatin1Char('0'));
            const QVariantList vh = {n, codigo, alta, guia, farm};
            for (int k = 0; k < vh.size(); ++k) h.bindValue(k, fValorParaBD(MotorBD::SQLite, vh[k]));
            const QVariantList vt = {codigo, dia, S("R") + guia, dia.addDays(10), dia, farm};
            for (int k = 0; k < vt.size(); ++k) t.bindValue(k, fValorParaBD(MotorBD::SQLite, vt[k]));
            if (!h.exec() || !t.exec()) return false;
        }
    }
    bien = unidad.fConfirma();
    return bien;
}

// The same rows on the server's farm, written by the server itself (once per process).
bool fPreparaServidor() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    hecha = true;
    if (!fSesionServidorBench() || !fMedicamento()) return false;
    clsCrudoPg pg(fPgDe(gConFiches()));
    const std::string farm = gConfiguracion().Explotacion.trimmed().toStdString();
    const std::string filas = " FROM (SELECT n, DATE '2020-01-01' + ((n - 1) / " + std::to_string(kPorLinea * 20) +
                              ") AS alta, 'G' || lpad(((n - 1) / " + std::to_string(kPorLinea) +
                              ")::text, 6, '0') AS guia, 'ES' || lpad(n::text, 10, '0') AS codigo FROM generate_series(1, " +
                              std::to_string(kLineas * kPorLinea) + ") AS n) AS f";
    pg.fEjecuta("BEGIN");
    pg.fEjecuta((fSqlPg("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, Alta_Baja, FechaAlta, GuiaAlta, IdExp) ") +
                 "SELECT 1, n, codigo, 'A', alta, guia, '" + farm + "'" + filas).c_str());
    pg.fEjecuta((fSqlPg("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, Naturaleza, "
                        "Proveedor, Cantidad, NumReceta, FecSupresion, NumOrden, NumHoja, FechaFintrata, IdExp) ") +
                 "SELECT codigo, 'M001', alta + 3, 10, 'N001', 'P001', 2, 'R' || guia, alta + 13, 9999999, 9999999, "
                 "alta + 3, '" + farm + "'" + filas).c_str());
    pg.fEjecuta("COMMIT");
    for (const char* t : {"HistGana", "Tratamientos"}) pg.fEjecuta(fSqlPg((std::string("ANALYZE ") + t).c_str()).c_str());
    bien = pg.fBien();
    if (!bien) std::fprintf(stderr, "server rows: %s\n", pg.fError().c_str());
    return bien;
}

void pGenera(benchmark::State& estado, bool porAnimal, bool servidor = false) {
    if (!(servidor ? fPreparaServidor() : fPrepara())) return estado.SkipWithError("no data folder");
    for (auto _ : estado) {
        clsTratamientos t;
        t.bRegAni = porAnimal;
        clsAvisos avisos;
        if (!t.fGenera(avisos)) return estado.SkipWithError("generation failed");
        benchmark::DoNotOptimize(t.dNumRegis());
    }
}
void BM_LibroLotes(benchmark::State& estado) { pGenera(estado, false); }
void BM_LibroAnimales(benchmark::State& estado) { pGenera(estado, true); }

// The same rows copied out, numbered in one update and put back, by sqlite3 calls.
void BM_CopiaCruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsConexionBD& f = gConFiches();
    sqlite3* db = *static_cast<sqlite3**>(f.fBaseQt().driver()->handle().data());
    const QByteArray farm = gConfiguracion().Explotacion.trimmed().toUtf8();
    const QString columnas = S("NumIden, Medicamento, FechaTratamiento, DiasSupresion, Naturaleza, Proveedor, Cantidad, "
                               "NumReceta, FecSupresion, NumOrden, NumHoja, FechaFintrata, IdExp");
    const QByteArray pasos =
        (S("BEGIN IMMEDIATE; DROP TABLE IF EXISTS temp.CrudaTrat; CREATE TEMP TABLE CrudaTrat AS SELECT %1 FROM %2 WHERE 0; "
           "INSERT INTO CrudaTrat SELECT %1 FROM %2 WHERE IdExp = '%3' AND NumHoja > -1; "
           "UPDATE CrudaTrat SET NumOrden = rowid, NumHoja = 1 + (rowid - 1) / 17; "
           "DELETE FROM %2 WHERE IdExp = '%3' AND NumHoja > -1; "
           "INSERT INTO %2 (%1) SELECT %1 FROM CrudaTrat; COMMIT;")
             .arg(columnas, S("Tratamientos"),
                  QString::fromUtf8(farm)))
            .toUtf8();
    for (auto _ : estado) {
        char* error = nullptr;
        if (sqlite3_exec(db, pasos.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            estado.SkipWithError(error ? error : "raw copy failed");
            sqlite3_free(error);
            return;
        }
    }
}

// The raw copy-and-update of BM_CopiaCruda by libpq statements on the server.
void BM_CopiaCrudaPg(benchmark::State& estado) {
    if (!fPreparaServidor()) return estado.SkipWithError("no server data folder");
    const std::string farm = gConfiguracion().Explotacion.trimmed().toStdString();
    const std::string columnas = "NumIden, Medicamento, FechaTratamiento, DiasSupresion, Naturaleza, Proveedor, Cantidad, "
                                 "NumReceta, FecSupresion, NumOrden, NumHoja, FechaFintrata, IdExp";
    const std::string tabla = fSqlPg("Tratamientos");
    pCrudoPg(estado, [] {}, [&](clsCrudoPg& pg) {
        pg.fEjecuta("DROP TABLE IF EXISTS pg_temp.CrudaTrat");
        pg.fEjecuta(("CREATE TEMP TABLE CrudaTrat AS SELECT row_number() OVER () AS n, " + columnas + " FROM " + tabla +
                     " WHERE IdExp = '" + farm + "' AND NumHoja > -1").c_str());
        pg.fEjecuta("UPDATE CrudaTrat SET NumOrden = n, NumHoja = 1 + (n - 1) / 17");
        pg.fEjecuta(("DELETE FROM " + tabla + " WHERE IdExp = '" + farm + "' AND NumHoja > -1").c_str());
        pg.fEjecuta(("INSERT INTO " + tabla + " (" + columnas + ") SELECT " + columnas + " FROM CrudaTrat").c_str());
    });
}

// ---- two processes ----

// The adder's animals: codes no entry line has.
QString fAnimalAnadido(int i) { return S("AD%1").arg(i, 8, 10, QLatin1Char('0')); }

// The second process: treatments of new animals, one save each, until the stop file is there.
int fAnadidor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    // it waits for each generation whole, however long (set before its connections open)
    clsConexionBD::sEsperaBloqueoMs = 600000;
    if (!fAbreSesionHijo(a.value(2), a.value(3))) return 2;
    std::printf("listo\n");
    std::fflush(stdout);
    int r = 0;
    for (int n = 1; r == 0 && !QFile::exists(a.value(4)); ++n) {
        clsTratamientos t;
        t.mNumIden = fAnimalAnadido(n);
        t.mcodProd = S("M001");
        t.mFecha = S("05/03/2021");
        t.mReceta = S("RAD");
        t.dCanti = 2;
        t.mFecAdq = t.mFecFinTrat = t.mFecha;
        if (!t.fAnadeTratam(true)) r = 7;
    }
    pCierraSesionPrueba();
    return r;
}

// The adder's treatments a second: alone (two seconds before the first generation) and while
// the generations ran; by back-end.
struct clsRitmoAnadidor {
    double solo = 0, durante = 0;
};
clsRitmoAnadidor gRitmo[2];

void pConAnadidor(benchmark::State& estado, bool servidor) {
    if (!(servidor ? fPreparaServidor() : fPrepara())) return estado.SkipWithError("no data folder");
    const QString carpeta = servidor ? fDatosServidorBench()->fCarpeta() : gDatos->fCarpeta();
    const QString farm = gConfiguracion().Explotacion.trimmed();
    clsConexionBD& f = gConFiches();
    const auto cuenta = [&] {
        QVariant n;
        f.fDameValorV(S("SELECT COUNT(*) FROM Tratamientos WHERE IdExp = ? AND NumIden LIKE 'AD%'"), {farm}, n);
        return n.toDouble();
    };
    QTemporaryDir dir;
    const QString parada = dir.filePath(S("parada"));
    QProcess hijo;
    hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    hijo.start(QCoreApplication::applicationFilePath(), {S("--anade"), carpeta, farm, parada});
    if (!fEsperaLinea(&hijo, "listo")) return estado.SkipWithError("the adder did not start");
    QElapsedTimer reloj;
    reloj.start();
    const double a0 = cuenta();
    QThread::msleep(2000);
    const double a1 = cuenta();
    gRitmo[servidor].solo = (a1 - a0) / (double(reloj.nsecsElapsed()) / 1e9);
    const double d0 = cuenta();
    reloj.restart();
    bool bien = true;
    for (auto _ : estado) {
        clsTratamientos t;
        clsAvisos avisos;
        if (!t.fGenera(avisos)) {
            bien = false;
            break;
        }
    }
    const double d1 = cuenta();
    gRitmo[servidor].durante = (d1 - d0) / (double(reloj.nsecsElapsed()) / 1e9);
    QFile(parada).open(QIODevice::WriteOnly);
    hijo.waitForFinished(-1);
    if (!bien) estado.SkipWithError("generation failed");
    if (hijo.exitCode() != 0) estado.SkipWithError(qPrintable(S("the adder failed: %1").arg(hijo.exitCode())));
    estado.counters["alone/s"] = gRitmo[servidor].solo;
    estado.counters["during/s"] = gRitmo[servidor].durante;
    // the book's rows as they were for the next benchmarks
    f.fEjecuta(S("DELETE FROM Tratamientos WHERE IdExp = ? AND NumIden LIKE 'AD%'"), {farm});
    f.fEjecuta(S("DELETE FROM ComprasMedica WHERE IdExp = ? AND Receta = 'RAD'"), {farm});
}

void BM_LibroConAnadidor(benchmark::State& estado) { pConAnadidor(estado, false); }

}  // namespace

BENCHMARK(BM_CopiaCruda)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LibroLotes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LibroAnimales)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LibroConAnadidor)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (app.arguments().value(1) == QLatin1String("--anade")) return fAnadidor(app.arguments());
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    // after the embedded back-end: the session moves to the server's farm
    pRegistraServidor("BM_LibroLotesServidor", [](benchmark::State& e) { pGenera(e, false, true); }, BM_CopiaCrudaPg);
    if (fHayServidorBench()) {
        benchmark::RegisterBenchmark("BM_LibroAnimalesServidor", [](benchmark::State& e) { pGenera(e, true, true); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark("BM_LibroConAnadidorServidor", [](benchmark::State& e) { pConAnadidor(e, true); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("treatment book, 100,000 rows in 10,000 batch lines / raw copy-and-update: %.2fx\n",
                informe.fRazon("BM_LibroLotes", "BM_CopiaCruda"));
    std::printf("treatment book, 100,000 rows per animal / raw copy-and-update: %.2fx\n",
                informe.fRazon("BM_LibroAnimales", "BM_CopiaCruda"));
    const auto anadidor = [&](const char* medido, const char* base, const char* donde, const clsRitmoAnadidor& ritmo) {
        const double r = informe.fRazon(medido, base);
        if (r > 0)
            std::printf("treatment book%s, 100,000 rows in 10,000 batch lines while another process adds / raw "
                        "copy-and-update: %.2fx (target <= 3.0x); the adder: %.0f treatments a second alone, %.0f while "
                        "the generations run\n",
                        donde, r, ritmo.solo, ritmo.durante);
    };
    anadidor("BM_LibroConAnadidor", "BM_CopiaCruda", "", gRitmo[0]);
    anadidor("BM_LibroConAnadidorServidor", "BM_CrudoPg", " on the server", gRitmo[1]);
    for (const char* n : {"BM_LibroLotesServidor", "BM_LibroAnimalesServidor"}) {
        const double r = informe.fRazon(n, "BM_CrudoPg");
        if (r > 0)
            std::printf("treatment book on the server, 100,000 rows %s / raw libpq copy-and-update: %.2fx (target <= 3.0x)\n",
                        n[8] == 'L' ? "in 10,000 batch lines" : "per animal", r);
    }
    pCierraServidorBench();
    pCierraSesionPrueba();
    gDatos.reset();
    return 0;
}
