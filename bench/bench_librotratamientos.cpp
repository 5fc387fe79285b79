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
#include <QSqlDriver>
#include <QSqlQuery>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

#include "AnadidorTratamientos.h"
#include "CrudoPg.h"
#include "InformeRazon.h"
#include "clsEscriturasPrueba.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "health/treatments/clsTratamientos.h"
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "platform/TextoFuente.h"

namespace {

// Lines times animals per line make the 100,000 rows. Both preparations use the two constants, but
// the texts printed in main have the figures written out.
constexpr int kLineas = 10000, kPorLinea = 10;

class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

std::unique_ptr<clsDatosPrueba> gDatos;

// Fills the embedded farm once per process. A failed attempt is remembered too: bien stays false,
// and later benchmarks are skipped without trying again over half-written data.
bool fPrepara() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    hecha = true;
    QString error;
    gDatos = fInstalacionAbierta(MotorBD::SQLite, error);
    if (!gDatos || !fMedicamentoAnadidor()) return false;
    clsConexionBD& f = gConFiches();
    const QString farm = gConfiguracion().Explotacion.trimmed();
    // Both tables are filled in one unit of work, so animals and treatments are confirmed together
    // or not at all. A failed insert returns before the confirmation.
    UnidadTrabajo unidad(f);
    QSqlQuery h(f.fBaseQt()), t(f.fBaseQt());
    h.prepare(f.fCalifica(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, Alta_Baja, FechaAlta, GuiaAlta, IdExp) "
                            "VALUES (1, ?, ?, 'A', ?, ?, ?)")));
    t.prepare(f.fCalifica(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, Naturaleza, "
                            "Proveedor, Cantidad, NumReceta, FecSupresion, NumOrden, NumHoja, FechaFintrata, IdExp) "
                            "VALUES (?, 'M001', ?, 10, 'N001', 'P001', 2, ?, ?, 9999999, 9999999, ?, ?)")));
    int n = 0;
    for (int l = 0; l < kLineas; ++l) {
        // Twenty lines, or 200 animals, share an entry date, so 10,000 lines spread over 500 days.
        const QDate alta = QDate(2020, 1, 1).addDays(l / 20);
        const QDate dia = alta.addDays(3);
        // The ten animals of a line share this guide, and with it the dates and the prescription
        // number, which is what lets their treatments form one batch line.
        const QString guia = S("G%1").arg(l, 6, 10, QLatin1Char('0'));
        for (int a = 0; a < kPorLinea; ++a) {
            // Advances n, so it must come before vh, which uses the same n as the register number.
            // It runs from 1 to 100,000 across lines and is not reset.
            const QString codigo = S("ES%1").arg(++n, 10, 10, QLatin1Char('0'));
            const QVariantList vh = {n, codigo, alta, guia, farm};
            for (int k = 0; k < vh.size(); ++k) h.bindValue(k, fValorParaBD(MotorBD::SQLite, vh[k]));
            // The end of the suppression period is the treatment date plus the 10 days written in
            // DiasSupresion, that is 13 days after entry.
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
    if (!fSesionServidorBench() || !fMedicamentoAnadidor()) return false;
    clsCrudoPg pg(fPgDe(gConFiches()));
    const std::string farm = gConfiguracion().Explotacion.trimmed().toStdString();
    const std::string filas = " FROM (SELECT n, DATE '2020-01-01' + ((n - 1) / " + std::to_string(kPorLinea * 20) +
                              ") AS alta, 'G' || lpad(((n - 1) / " + std::to_string(kPorLinea) +
                              ")::text, 6, '0') AS guia, 'ES' || lpad(n::text, 10, '0') AS codigo FROM generate_series(1, " +
                              std::to_string(kLineas * kPorLinea) + ") AS n) AS f";
    pg.fEjecuta("BEGIN");
    pg.fEjecuta((fSqlPg("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, Alta_Baja, FechaAlta, GuiaAlta, IdExp) ") +
                 "SELECT 1, n, codigo, 'A', alta, guia, '" + farm + "'" + filas).c_str());
    // Three days after entry for the treatment and thirteen for the end of suppression match the
    // dates bound in fPrepara.
    pg.fEjecuta((fSqlPg("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, Naturaleza, "
                        "Proveedor, Cantidad, NumReceta, FecSupresion, NumOrden, NumHoja, FechaFintrata, IdExp) ") +
                 "SELECT codigo, 'M001', alta + 3, 10, 'N001', 'P001', 2, 'R' || guia, alta + 13, 9999999, 9999999, "
                 "alta + 3, '" + farm + "'" + filas).c_str());
    pg.fEjecuta("COMMIT");
    // Refreshes the planner's statistics after the bulk load, so that the first generation is not
    // planned on figures from before the rows existed.
    for (const char* t : {"HistGana", "Tratamientos"}) pg.fEjecuta(fSqlPg((std::string("ANALYZE ") + t).c_str()).c_str());
    bien = pg.fBien();
    if (!bien) std::fprintf(stderr, "server rows: %s\n", pg.fError().c_str());
    return bien;
}

// Times the generation on either back-end. porAnimal chooses between a line per batch and a line
// per animal, and servidor chooses the data prepared. Preparation is outside the loop, and only
// the first benchmark of each back-end pays for it.
void pGenera(benchmark::State& estado, bool porAnimal, bool servidor = false) {
    if (!(servidor ? fPreparaServidor() : fPrepara())) return estado.SkipWithError("no data folder");
    for (auto _ : estado) {
        // A new object each time, so no state of the previous generation is carried over; the
        // stored rows do keep their numbering.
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
    // The driver's handle is a QVariant holding a sqlite3 pointer, so data() gives the address of
    // that pointer and needs one more dereference. The raw statements thus run on the very
    // connection that the generation uses.
    sqlite3* db = *static_cast<sqlite3**>(f.fBaseQt().driver()->handle().data());
    const QByteArray farm = gConfiguracion().Explotacion.trimmed().toUtf8();
    const QString columnas = S("NumIden, Medicamento, FechaTratamiento, DiasSupresion, Naturaleza, Proveedor, Cantidad, "
                               "NumReceta, FecSupresion, NumOrden, NumHoja, FechaFintrata, IdExp");
    // The work table is created empty and then filled, so rowid counts from 1 and serves as the
    // order. With 17 rows a sheet, row 17 is on sheet 1, row 18 on sheet 2 and row 100,000 on
    // sheet 5,883. The new sheets still pass the NumHoja > -1 filter, so the next iteration copies
    // the same number of rows. BEGIN IMMEDIATE takes the write lock at the start, not at the first
    // write.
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
        // sqlite3_exec stops at the first statement that fails, which can leave the transaction
        // open. The rollback closes it, so that the benchmarks after this one can start their own.
        if (sqlite3_exec(db, pasos.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            estado.SkipWithError(error ? error : "raw copy failed");
            // The message belongs to SQLite and is freed only after it has been reported; freeing
            // a null pointer does nothing.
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
        // PostgreSQL has no rowid, so row_number() supplies the count from 1. It is kept as an
        // extra column n, which the list of columns leaves out when the rows go back.
        pg.fEjecuta(("CREATE TEMP TABLE CrudaTrat AS SELECT row_number() OVER () AS n, " + columnas + " FROM " + tabla +
                     " WHERE IdExp = '" + farm + "' AND NumHoja > -1").c_str());
        // The same 17 rows a sheet as in BM_CopiaCruda, so that both raw copies write the same
        // numbering.
        pg.fEjecuta("UPDATE CrudaTrat SET NumOrden = n, NumHoja = 1 + (n - 1) / 17");
        pg.fEjecuta(("DELETE FROM " + tabla + " WHERE IdExp = '" + farm + "' AND NumHoja > -1").c_str());
        pg.fEjecuta(("INSERT INTO " + tabla + " (" + columnas + ") SELECT " + columnas + " FROM CrudaTrat").c_str());
    });
}

// ---- two processes ----

clsRitmoAnadidor gRitmo[2];

// The generation here competes with a second process that saves treatments on the same farm, found
// through the folder passed to it.
void pGeneraConAnadidor(benchmark::State& estado, bool servidor) {
    if (!(servidor ? fPreparaServidor() : fPrepara())) return estado.SkipWithError("no data folder");
    // Each back-end has its own data folder. Reading it after the preparation matters, because
    // gDatos is empty until fPrepara has run.
    const QString carpeta = servidor ? fDatosServidorBench()->fCarpeta() : gDatos->fCarpeta();
    pConAnadidor(
        estado, carpeta,
        [] {
            clsTratamientos t;
            clsAvisos avisos;
            return t.fGenera(avisos);
        },
        gRitmo[servidor]);
}

void BM_LibroConAnadidor(benchmark::State& estado) { pGeneraConAnadidor(estado, false); }

}  // namespace

// The raw copy is registered first, so it also pays for filling the farm, outside its timed loop.
BENCHMARK(BM_CopiaCruda)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LibroLotes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LibroAnimales)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LibroConAnadidor)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The process started as the adder leaves here, before it installs dialogs or registers any
    // benchmark.
    if (fEsAnadidor(app.arguments())) return fAnadidor(app.arguments());
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    // after the embedded back-end: the session moves to the server's farm
    pRegistraServidor("BM_LibroLotesServidor", [](benchmark::State& e) { pGenera(e, false, true); }, BM_CopiaCrudaPg);
    // Registered one by one at run time, because these need a server. They share pGenera and
    // pGeneraConAnadidor with the embedded ones and differ only in the flags passed.
    if (fHayServidorBench()) {
        benchmark::RegisterBenchmark("BM_LibroAnimalesServidor", [](benchmark::State& e) { pGenera(e, true, true); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark("BM_LibroConAnadidorServidor", [](benchmark::State& e) { pGeneraConAnadidor(e, true); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    // The names must match the registered ones exactly. The base is the raw copy on the same
    // back-end, so each ratio leaves out the difference between the two databases.
    std::printf("treatment book, 100,000 rows in 10,000 batch lines / raw copy-and-update: %.2fx\n",
                informe.fRazon("BM_LibroLotes", "BM_CopiaCruda"));
    std::printf("treatment book, 100,000 rows per animal / raw copy-and-update: %.2fx\n",
                informe.fRazon("BM_LibroAnimales", "BM_CopiaCruda"));
    pImprimeConAnadidor("treatment book, 100,000 rows in 10,000 batch lines", "raw copy-and-update",
                        informe.fRazon("BM_LibroConAnadidor", "BM_CopiaCruda"), 3.0, gRitmo[0]);
    pImprimeConAnadidor("treatment book on the server, 100,000 rows in 10,000 batch lines", "raw libpq copy-and-update",
                        informe.fRazon("BM_LibroConAnadidorServidor", "BM_CrudoPg"), 4.0, gRitmo[1]);
    for (const char* n : {"BM_LibroLotesServidor", "BM_LibroAnimalesServidor"}) {
        const double r = informe.fRazon(n, "BM_CrudoPg");
        // Only a positive ratio is printed, so these lines do not appear when the server
        // benchmarks were not registered.
        if (r > 0)
            std::printf("treatment book on the server, 100,000 rows %s / raw libpq copy-and-update: %.2fx (target <= 3.0x)\n",
                        n[8] == 'L' ? "in 10,000 batch lines" : "per animal", r);
    }
    // The server's farm is closed first, as the session was moved to it last; then the session,
    // and then the embedded data.
    pCierraServidorBench();
    pCierraSesionPrueba();
    gDatos.reset();
    return 0;
}
