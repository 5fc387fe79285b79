// Cost of the treatment rules on the embedded back-end: a batch of 10,000 animals written
// through fAnadeTratam in one unit of work, beside the same rows stored by a raw prepared
// QSqlQuery (ratio printed, target at most 4x) and beside the same work done with sqlite3 itself
// (the check of each row, its insert, the one purchase row), with the statements an animal each
// way sent to the file; and 1,000 withdrawal checks on a farm of 100,000 treatments (target under 0.3 s).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSqlDriver>
#include <cstdio>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "EsquemaBench.h"
#include "LecturaCruda.h"
#include "TrazaSentencias.h"
#include "common/Avisos.h"
#include "CrudoPg.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/tConfiguracion.h"
#include "health/treatments/clsTratamientos.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "schema/CreaInstalacion.h"

namespace {

// Both ways of storing the batch take this many distinct codes, so a batch holds no repeated
// animal.
constexpr int kAnimales = 10000;
constexpr int kTratamientos = 100000;
constexpr int kConsultas = 1000;

// statements a run of each way sent to the embedded files (the last iteration's)
long long gSentenciasPrograma = 0, gSentenciasCrudas = 0;

// Null when the session is on the server. Callers use that to tell whether there is an sqlite3
// file whose statements can be counted.
sqlite3* fSqliteFiches() {
    return gConFiches().fMotor() == MotorBD::SQLite ? fSqliteDe(gConFiches()) : nullptr;
}

// Stands in for the user: a message goes to stderr and is answered No at once, so a dialog raised
// by a rule never stops a timed run but still shows in the output.
class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo& d) override {
        std::fprintf(stderr, "dialog: %s\n", qPrintable(d.mensaje));
        return Boton::No;
    }
};

// Twelve digits padded with zeros after ES, so 7 gives ES000000000007.
QString fAnimal(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }

// Builds and opens farm 99 under the given folder. The order matters: the installation must exist
// before its path goes into the configuration, and the configuration must be complete before
// fAbreBasesDatos opens the farm. False at the first step that fails.
bool fPrepara(const QString& carpeta) {
    qputenv("PRADOMAR_HOME", carpeta.toUtf8());
    const QString datos = carpeta + QStringLiteral("/BDatos");
    if (!fCreaInstalacionBench(datos)) return false;
    tConfiguracion& cfg = gConfiguracion();
    // The assignment replaces the whole configuration, so the farm code and the data path can only
    // be set after it.
    cfg = fConfiguracionEnBlanco();
    cfg.Explotacion = QStringLiteral("99");
    pPonCaminoDatos(cfg, datos);
    bool ok = false;
    clsAvisos avisos;
    fAbreBasesDatos(QStringLiteral("99"), ok, avisos);
    if (!ok) return false;
    // The raw baselines repeat this medicine's values as literals: ten waiting days turn a
    // treatment of 2009-03-05 into a withdrawal date of 2009-03-15. Changing the days, supplier or
    // nature here means changing them there too.
    return gConTablas().fEjecuta(QStringLiteral("INSERT INTO Medicamentos (Codigo, Descripcion, DiasEspera, Proveedor, "
                                                "Naturaleza) VALUES ('M001', 'Antibiotico', 10, 'P001', 'N001')"));
}

// Every iteration that writes the batch starts from here. With the previous rows left in place,
// the raw check would find each animal already treated and skip its insert, and the purchase row
// would already exist. The medicine is in another table and stays.
void pVacia() {
    gConFiches().fEjecuta(QStringLiteral("DELETE FROM Tratamientos"));
    gConFiches().fEjecuta(QStringLiteral("DELETE FROM ComprasMedica"));
}

// Works on whichever farm the session has open, which lets BM_AnadeTratamPg run this same body on
// the server.
void BM_AnadeTratam(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia();
        clsTratamientos t;
        // Everything but the animal is common to the batch, so it is set once outside the timed
        // part; the loop changes only mNumIden.
        t.mcodProd = QStringLiteral("M001");
        t.mFecha = QStringLiteral("05/03/2009");
        t.mFecAdq = t.mFecha;
        t.mFecFinTrat = t.mFecha;
        t.mReceta = QStringLiteral("R1");
        t.dCanti = 2;
        estado.ResumeTiming();
        // Created after the tables are emptied, so those deletes stay out of the count.
        clsTrazaSentencias traza(fSqliteFiches());
        UnidadTrabajo run(gConFiches());
        for (int i = 0; i < kAnimales; ++i) {
            t.mNumIden = fAnimal(i);
            if (!t.fAnadeTratam(true)) estado.SkipWithError("fAnadeTratam failed");
        }
        // Confirmed inside the timed part, as in the raw versions, so each way pays for its own
        // commit. The count is read afterwards and so covers the whole unit of work.
        run.fConfirma();
        // Without this condition the later run on the server would overwrite the figure taken on
        // the embedded files.
        if (fSqliteFiches()) gSentenciasPrograma = traza.fSentencias();
    }
}

void BM_InsercionDirecta(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia();
        estado.ResumeTiming();
        UnidadTrabajo run(gConFiches());
        QSqlQuery q(gConFiches().fBaseQt());
        // Prepared once and executed for each animal, so the loop pays for binding and inserting,
        // not for parsing the SQL again.
        q.prepare(QStringLiteral("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, "
                                 "Naturaleza, Proveedor, Cantidad, NumReceta, FecSupresion, NumOrden, NumHoja, "
                                 "FechaFintrata, IdExp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 0; i < kAnimales; ++i) {
            // Values are bound by position, so this list must keep the order of the thirteen
            // columns named in the INSERT.
            const QVariantList v{fAnimal(i), QStringLiteral("M001"), QStringLiteral("2009-03-05 00:00:00"), 10.0,
                                 QStringLiteral("N001"), QStringLiteral("P001"), 2.0, QStringLiteral("R1"),
                                 QStringLiteral("2009-03-15 00:00:00"), 9999999.0, 9999999.0,
                                 QStringLiteral("2009-03-05 00:00:00"), QStringLiteral("99")};
            for (int c = 0; c < v.size(); ++c) q.bindValue(c, v[c]);
            if (!q.exec()) estado.SkipWithError("insert failed");
        }
        // The fixed Id 1 needs no lookup because pVacia has just emptied the purchases.
        QSqlQuery compra(gConFiches().fBaseQt());
        compra.exec(QStringLiteral("INSERT INTO ComprasMedica (Id, Fecha, Receta, Medicamento, IdExp) "
                                   "VALUES (1, '2009-03-05 00:00:00', 'R1', 'M001', '99')"));
        run.fConfirma();
    }
}

// The same work the plain raw way (sqlite3): in one transaction the medicine read once, then for
// each animal one prepared check of the same animal, medicine and day and one prepared insert,
// and the prescription's purchase row looked for and written once.
void BM_Cruda(benchmark::State& estado) {
    // The driver's handle is a QVariant holding an sqlite3 pointer; data() gives the address of
    // that pointer, hence the double indirection. The statements thus run on the program's own
    // connection, not on a second one. This only holds for the embedded back-end.
    sqlite3* db = *static_cast<sqlite3**>(gConFiches().fBaseQt().driver()->handle().data());
    const auto prepara = [db](const char* sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        return s;
    };
    // Converted once, before the timing. The vector outlives every statement below, which is what
    // allows its buffers to be bound without a copy.
    std::vector<QByteArray> animales;
    for (int i = 0; i < kAnimales; ++i) animales.push_back(fAnimal(i).toUtf8());
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia();
        estado.ResumeTiming();
        clsTrazaSentencias traza(db);
        // IMMEDIATE takes the write lock at the start instead of at the first insert.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* m = prepara("SELECT Naturaleza, Proveedor, DiasEspera FROM Medicamentos WHERE Codigo = 'M001'");
        if (!m || sqlite3_step(m) != SQLITE_ROW) return estado.SkipWithError("medicine");
        // Copied into strings because the text returned by sqlite3_column_text is no longer valid
        // once the statement is finalized.
        const std::string naturaleza = reinterpret_cast<const char*>(sqlite3_column_text(m, 0));
        const std::string proveedor = reinterpret_cast<const char*>(sqlite3_column_text(m, 1));
        const double dias = sqlite3_column_double(m, 2);
        sqlite3_finalize(m);
        // The date is compared as text, so this literal must match the inserted one character by
        // character, including the midnight time.
        sqlite3_stmt* mismo = prepara("SELECT 1 FROM Tratamientos WHERE NumIden = ? AND Medicamento = 'M001' AND "
                                      "FechaTratamiento = '2009-03-05 00:00:00' AND IdExp = '99'");
        sqlite3_stmt* inserta = prepara(
            "INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, Naturaleza, Proveedor, "
            "Cantidad, NumReceta, FecSupresion, NumOrden, NumHoja, FechaFintrata, IdExp) VALUES (?, 'M001', "
            "'2009-03-05 00:00:00', ?, ?, ?, 2, 'R1', '2009-03-15 00:00:00', 9999999, 9999999, '2009-03-05 00:00:00', '99')");
        if (!mismo || !inserta) return estado.SkipWithError("sql");
        for (const QByteArray& a : animales) {
            sqlite3_bind_text(mismo, 1, a.constData(), int(a.size()), SQLITE_STATIC);
            const bool repetido = sqlite3_step(mismo) == SQLITE_ROW;
            // A statement that has been stepped must be reset before it can be bound again for the
            // next animal.
            sqlite3_reset(mismo);
            // Not taken with this data, since the table starts empty and the codes differ: each
            // animal costs one check and one insert, about 20,000 statements a run.
            if (repetido) continue;
            sqlite3_bind_text(inserta, 1, a.constData(), int(a.size()), SQLITE_STATIC);
            sqlite3_bind_double(inserta, 2, dias);
            sqlite3_bind_text(inserta, 3, naturaleza.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(inserta, 4, proveedor.c_str(), -1, SQLITE_STATIC);
            if (sqlite3_step(inserta) != SQLITE_DONE) return estado.SkipWithError("insert");
            sqlite3_reset(inserta);
        }
        sqlite3_finalize(mismo);
        sqlite3_finalize(inserta);
        sqlite3_stmt* compra = prepara("SELECT 1 FROM ComprasMedica WHERE Receta = 'R1' AND IdExp = '99'");
        const bool hay = sqlite3_step(compra) == SQLITE_ROW;
        sqlite3_finalize(compra);
        // COALESCE covers the farm without purchases, where MAX(Id) is null: the first row gets Id
        // 1.
        if (!hay)
            sqlite3_exec(db, "INSERT INTO ComprasMedica (Id, Fecha, Receta, Medicamento, IdExp) SELECT COALESCE(MAX(Id), 0) "
                             "+ 1, '2009-03-05 00:00:00', 'R1', 'M001', '99' FROM ComprasMedica WHERE IdExp = '99'",
                         nullptr, nullptr, nullptr);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        gSentenciasCrudas = traza.fSentencias();
    }
}

// On the server: the same batch through fAnadeTratam beside the same work by raw libpq statements
// (the medicine read once, each row's check and insert prepared once, the one purchase row).
bool fServidorTratamientos() {
    // 0 is not tried yet, 1 ready and -1 failed. It is set to -1 before the attempt, so a failure
    // is remembered and later calls neither retry the session nor insert the medicine a second
    // time.
    static int hecho = 0;
    if (hecho) return hecho > 0;
    hecho = -1;
    if (!fSesionServidorBench() ||
        !gConTablas().fEjecuta(QStringLiteral("INSERT INTO Medicamentos (Codigo, Descripcion, DiasEspera, Proveedor, "
                                              "Naturaleza) VALUES ('M001', 'Antibiotico', 10, 'P001', 'N001')")))
        return false;
    hecho = 1;
    return true;
}

void BM_AnadeTratamPg(benchmark::State& estado) {
    if (!fServidorTratamientos()) return estado.SkipWithError("no server session");
    BM_AnadeTratam(estado);
}

void BM_CrudoPg(benchmark::State& estado) {
    const std::string farm = gConfiguracion().Explotacion.toStdString();
    std::vector<std::string> animales;
    for (int i = 0; i < kAnimales; ++i) animales.push_back(fAnimal(i).toStdString());
    // pVacia is handed over as the preparation and the lambda as the work to measure.
    pCrudoPg(estado, &pVacia, [&](clsCrudoPg& pg) {
        PGconn* c = fPgDe(gConFiches());
        PGresult* m = PQexec(c, fSqlPg("SELECT Naturaleza, Proveedor, DiasEspera FROM Medicamentos WHERE Codigo = 'M001'").c_str());
        // Copied before PQclear frees the result. The days stay as text because the parameters are
        // sent to the server in text form.
        const std::string naturaleza = PQgetvalue(m, 0, 0), proveedor = PQgetvalue(m, 0, 1), dias = PQgetvalue(m, 0, 2);
        PQclear(m);
        const std::string mismo = fSqlPg("SELECT 1 FROM Tratamientos WHERE NumIden = $1 AND Medicamento = 'M001' AND "
                                         "FechaTratamiento = '2009-03-05' AND IdExp = $2");
        // With no parameter types given, the server infers them from the columns. The name belongs
        // to the connection and must be unique in it.
        PQprepare(c, "crudo_mismo", mismo.c_str(), 0, nullptr);
        const int inserta = pg.fPrepara(fSqlPg(
            "INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, Naturaleza, Proveedor, "
            "Cantidad, NumReceta, FecSupresion, NumOrden, NumHoja, FechaFintrata, IdExp) VALUES ($1, 'M001', "
            "'2009-03-05', $2, $3, $4, 2, 'R1', '2009-03-15', 9999999, 9999999, '2009-03-05', $5)"));
        for (const std::string& a : animales) {
            const char* v[2] = {a.c_str(), farm.c_str()};
            // Executed directly with libpq because the number of rows returned is needed; the null
            // lengths and formats mean that the parameters are plain text.
            PGresult* r = PQexecPrepared(c, "crudo_mismo", 2, v, nullptr, nullptr, 0);
            const bool repetido = PQntuples(r) > 0;
            PQclear(r);
            if (!repetido) pg.fPaso(inserta, {a.c_str(), dias.c_str(), naturaleza.c_str(), proveedor.c_str(), farm.c_str()});
        }
        // Frees the name; otherwise the next iteration's PQprepare would fail on a statement that
        // already exists.
        PQclear(PQexec(c, "DEALLOCATE crudo_mismo"));
        PGresult* r = PQexec(c, fSqlPg(("SELECT 1 FROM ComprasMedica WHERE Receta = 'R1' AND IdExp = '" + farm + "'").c_str()).c_str());
        const bool hay = PQntuples(r) > 0;
        PQclear(r);
        if (!hay)
            pg.fEjecuta(fSqlPg(("INSERT INTO ComprasMedica (Id, Fecha, Receta, Medicamento, IdExp) SELECT "
                                "COALESCE(MAX(Id), 0) + 1, '2009-03-05', 'R1', 'M001', '" + farm +
                                "' FROM ComprasMedica WHERE IdExp = '" + farm + "'")
                                   .c_str())
                            .c_str());
    });
}

// The treatments are loaded once, before the timed loop, and the iterations only query them.
void BM_TieneFechaSupresion(benchmark::State& estado) {
    pVacia();
    {
        UnidadTrabajo carga(gConFiches());
        QSqlQuery q(gConFiches().fBaseQt());
        q.prepare(QStringLiteral("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, "
                                 "NumReceta, IdExp) VALUES (?, ?, ?, ?, 'R', '99')"));
        // Gives 20,000 animals five medicines each, M000 to M004. Row 45007, for example, is
        // animal 5007 with M002, dated 2009-01-08 with 7 withdrawal days.
        for (int i = 0; i < kTratamientos; ++i) {
            q.bindValue(0, fAnimal(i % 20000));
            q.bindValue(1, QStringLiteral("M%1").arg(i / 20000, 3, 10, QLatin1Char('0')));
            // The dates run over 300 days, from 2009-01-01 to 2009-10-27, so treatments lie both
            // before and after the day asked about below.
            q.bindValue(2, QDate(2009, 1, 1).addDays(i % 300).toString(QStringLiteral("yyyy-MM-dd 00:00:00")));
            q.bindValue(3, double(i % 15));
            q.exec();
        }
        carga.fConfirma();
    }
    for (auto _ : estado) {
        clsTratamientos t;
        int enSupresion = 0;
        for (int i = 0; i < kConsultas; ++i) {
            // Steps of 17 spread the checks over the farm: 1,000 different animals, from 0 to
            // 16983, all of them among the loaded ones.
            t.mNumIden = fAnimal(i * 17 % 20000);
            if (t.fTieneFechaSupresion(QStringLiteral("15/06/2009"), false)) ++enSupresion;
        }
        // Keeps the count in use, so the compiler cannot discard the work that leads to it.
        benchmark::DoNotOptimize(enSupresion);
    }
}

}  // namespace

// These register before main starts and so come ahead of the server benchmarks added there; they
// need the embedded session, BM_Cruda above all. The iteration count is fixed because each one
// rewrites or queries a large batch.
BENCHMARK(BM_AnadeTratam)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsercionDirecta)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Cruda)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TieneFechaSupresion)->Unit(benchmark::kMillisecond)->Iterations(3);

// Prints the usual console table and also keeps each benchmark's time, so that main can work out
// the ratios once all the runs are over.
class clsInformeRazon : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // The function name alone, without the iterations suffix that the full run name
            // carries, so plain equality is enough.
            const std::string n = r.run_name.function_name;
            // real time per iteration, in milliseconds
            if (n == "BM_AnadeTratam") anade = r.GetAdjustedRealTime();
            if (n == "BM_InsercionDirecta") directo = r.GetAdjustedRealTime();
            if (n == "BM_Cruda") crudo = r.GetAdjustedRealTime();
            if (n == "BM_TieneFechaSupresion") consultas = r.GetAdjustedRealTime();
            if (n == "BM_AnadeTratamPg") servidor = r.GetAdjustedRealTime();
            if (n == "BM_CrudoPg") crudoPg = r.GetAdjustedRealTime();
        }
    }
    // Zero means not measured, for instance when a filter left the benchmark out; main tests the
    // divisor before printing a ratio.
    double anade = 0, directo = 0, crudo = 0, consultas = 0, servidor = 0, crudoPg = 0;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Set before the data folder is prepared, so standard locations resolve to Qt's test
    // directories and not to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    clsSinDialogos mensajes;
    pInstalaMensajes(&mensajes);
    // The folder and its databases are deleted when main ends.
    QTemporaryDir carpeta;
    if (!fPrepara(carpeta.path())) {
        std::fprintf(stderr, "the data folder could not be prepared\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    // Registered before RunSpecifiedBenchmarks, which runs only what is known by then.
    pRegistraServidor("BM_AnadeTratamPg", BM_AnadeTratamPg, BM_CrudoPg);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    if (informe.directo > 0)
        std::printf("fAnadeTratam / the first raw baseline, a prepared insert of each row (no check of the "
                    "animal, medicine and day, no purchase looked for): %.2fx\n",
                    informe.anade / informe.directo);
    if (informe.crudo > 0)
        std::printf("fAnadeTratam / the same work raw (sqlite3: the check and the insert of each row, one purchase): "
                    "%.2fx (target <= 3.0x)\n",
                    informe.anade / informe.crudo);
    // Both counts are needed, so a filtered run that measured one way alone prints nothing here.
    if (gSentenciasPrograma > 0 && gSentenciasCrudas > 0)
        std::printf("statements an animal on the embedded files: fAnadeTratam %.2f, the same work raw %.2f\n",
                    double(gSentenciasPrograma) / kAnimales, double(gSentenciasCrudas) / kAnimales);
    // One iteration makes all the checks and its time is in milliseconds, so 250 prints as 0.250
    // s.
    std::printf("%d withdrawal checks on %d treatments: %.3f s (target < 0.3 s)\n", kConsultas, kTratamientos,
                informe.consultas / 1000.0);
    if (informe.crudoPg > 0)
        std::printf("fAnadeTratam on the server / the same work by raw libpq statements: %.2fx (target <= 4.0x)\n",
                    informe.servidor / informe.crudoPg);
    pCierraServidorBench();
    // Drops the session's connections while the application object and the temporary folder still
    // exist; both are destroyed on return, whereas the session would otherwise keep its
    // connections beyond main.
    gSesion().con = clsConexionesExplotacion();
    return 0;
}
