// Speed of the mass treatment capture on the embedded back-end, each beside a raw baseline in
// the same run:
// - a run of 5,000 marked animals and 3 medicines (the batch dialogs answered by a double), one
//   unit of work per batch, beside the same treatment, purchase and prescription rows stored by
//   raw prepared sqlite3 inserts in one transaction per medicine (target at most 4x);
// - "Mostrar Datos" over a census of 20,000 animals (the animal query read into the grid's
//   model), beside the same query read by raw sqlite3 steps reading every column (ratio printed).
// With PRADOMAR_BENCH_PG, the same run on the server's farm 99 (its census written by the server
// from a series) beside the fewest plain libpq statements that store the same rows: a medicine's
// treatments by one insert from a series, its purchase and its prescription, one transaction a
// medicine (target at most 4x). And how the capture grows with the farm (CrecimientoBench.h).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

#include "EsquemaBench.h"
#include "common/Avisos.h"
#include "DocumentosPrueba.h"
#include "CrecimientoBench.h"
#include "CrudoPg.h"
#include "InformeRazon.h"
#include "LecturaCruda.h"
#include "common/DBAccess.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/tConfiguracion.h"
#include "health/treatments/CapturaMasiva.h"
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "schema/CreaInstalacion.h"
#include "platform/TextoFuente.h"

namespace {

// Times the mass treatment capture and the loading of its animal grid, each beside a raw
// equivalent over the same data, and repeats the capture on the server. fPrepara builds a
// throwaway installation, opens it and loads masters and census; fLlenaServidor writes the same
// census on the server from a series. The captures take their input from fCaptura, and pVacia
// removes the rows they wrote before the next pass. All of it works through the global
// connections, so the embedded benchmarks have to run before the server ones move the session.
constexpr int kMarcados = 5000, kCenso = 20000;
const char* const kMedicamentos[] = {"0001", "0002", "0003"};
QString fAnimal(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }

class clsSinDialogos : public IMensajes {
public:
    // Accepts every dialog. Any message other than the normal closing one is printed, so a refusal
    // during the capture shows up on stderr instead of passing unnoticed.
    int fMuestra(const clsDialogo& d) override {
        if (d.mensaje != QLatin1String("Proceso finalizado correctamente"))
            std::fprintf(stderr, "dialog: %s\n", qPrintable(d.mensaje));
        return Boton::Aceptar;
    }
};

// Qt's driver handle is a QVariant that holds a sqlite3 pointer, so data() gives the address of
// that pointer and one dereference yields the handle. Qt still owns it: do not close it, and use
// it only while gConFiches is an open sqlite connection.
sqlite3* fSqlite() { return *static_cast<sqlite3**>(gConFiches().fBaseQt().driver()->handle().data()); }

bool fMaestros();
bool fCenso();

// The steps depend on each other: the installation is created, the configuration pointed at it,
// the databases opened, and only then can the masters and the census be written through the global
// connections.
bool fPrepara(const QString& carpeta) {
    qputenv("PRADOMAR_HOME", carpeta.toUtf8());
    const QString datos = carpeta + QStringLiteral("/BDatos");
    if (!fCreaInstalacionBench(datos)) return false;
    tConfiguracion& cfg = gConfiguracion();
    cfg = fConfiguracionEnBlanco();
    cfg.Explotacion = QStringLiteral("99");
    pPonCaminoDatos(cfg, datos);
    bool ok = false;
    clsAvisos avisos;
    fAbreBasesDatos(QStringLiteral("99"), ok, avisos);
    // The short circuit keeps the inserts from running on databases that did not open.
    return ok && fMaestros() && fCenso();
}

// The medicines, the veterinarian and the masters the grid names.
bool fMaestros() {
    clsConexionBD& t = gConTablas();
    // The waiting days differ on purpose of the data, 10, 3 and 0, and the server's raw insert
    // derives its end dates from them.
    if (!t.fEjecuta(S("INSERT INTO Medicamentos (Codigo, Descripcion, DiasEspera, Proveedor, Naturaleza) VALUES "
                      "('0001', 'Uno', 10, 'P001', 'N001'), ('0002', 'Dos', 3, 'P001', 'N001'), "
                      "('0003', 'Tres', 0, 'P001', 'N001')")) ||
        !t.fEjecuta(S("INSERT INTO Veterinarios (Codigo, Nombre) VALUES ('V001', 'Vet')"))) {
        std::fprintf(stderr, "%s\n", qPrintable(t.fUltimaDescripcion()));
        return false;
    }
    // Codes 00 to 19 in each of the three tables, the same range that fCenso gives its animals
    // with i % 20, so every census line finds its names.
    for (int i = 0; i < 20; ++i) {
        const QString c = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        for (const char* tabla : {"Razas", "Procedencias", "Causas"}) {
            // Removes the code first, so a row the new installation may already hold does not
            // collide with the insert.
            t.fEjecuta(S("DELETE FROM ") + S(tabla) + S(" WHERE Codigo = ?"), {c});
            t.fEjecuta(S("INSERT INTO ") + S(tabla) + S(" (Codigo, Nombre) VALUES (?, ?)"), {c, S(tabla) + S(" ") + c});
        }
    }
    return true;
}

// The census: an entry line and a census row per animal.
bool fCenso() {
    clsConexionBD& f = gConFiches();
    // A single unit of work covers the 40,000 inserts, two for each animal; a commit per row would
    // dominate the preparation.
    UnidadTrabajo unidad(f);
    // Two statements prepared once and run for every animal, so the SQL is not parsed again for
    // each row.
    QSqlQuery g(f.fBaseQt()), h(f.fBaseQt());
    g.prepare(f.fCalifica(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, GuiaAlta, FechaAlt, FechaNac, "
                            "Provisional, NumHojCens) VALUES (?, ?, '99', 'M', '01', ?, ?, ?, 'A', 1)")));
    h.prepare(f.fCalifica(S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, Fecha, "
                            "FecNac, Sexo, Raza, Procedencia, CausaAlta, GuiaAlta, NumAbre) "
                            "VALUES (1, ?, ?, ?, '99', 'A', ?, ?, ?, ?, ?, ?, ?, ?, ?)")));
    for (int i = 0; i < kCenso; ++i) {
        // A hundred animals share an entry guide: animal 250 is ES000000000250 on guide G2.
        const QString c = fAnimal(i), guia = QStringLiteral("G%1").arg(i / 100);
        const QString alta = QDate(2020, 1, 1).addDays(i % 1500).toString(S("yyyy-MM-dd 00:00:00"));
        const QString nacido = QDate(2019, 1, 1).addDays(i % 300).toString(S("yyyy-MM-dd 00:00:00"));
        const QString cod = QStringLiteral("%1").arg(i % 20, 2, 10, QLatin1Char('0'));
        // addBindValue fills the markers by position, so the list must follow the order of the
        // column list. Qt starts again at the first marker after each exec, which is why nothing
        // is cleared between animals.
        for (const QVariant& v : QVariantList{c, c.right(4), guia, alta, nacido}) g.addBindValue(v);
        // The line and register numbers are both i + 1, and the entry date serves FechaAlta and
        // Fecha alike. One animal in three, from the first, is H. The same two-digit code goes to
        // breed, origin and entry cause.
        for (const QVariant& v :
             QVariantList{i + 1, i + 1, c, alta, alta, nacido, i % 3 ? S("M") : S("H"), cod, cod, cod, guia, c.right(4)})
            h.addBindValue(v);
        if (!g.exec() || !h.exec()) {
            std::fprintf(stderr, "%s %s\n", qPrintable(g.lastError().text()), qPrintable(h.lastError().text()));
            return false;
        }
    }
    return unidad.fConfirma();
}

// The capture's rows taken away (the farm's grown animals keep their treatments).
void pVacia() {
    // The animal's column is called NumIden in this table, so the name is passed to the filter
    // that spares the grown animals.
    gConFiches().fEjecuta(S("DELETE FROM Tratamientos") + fSinCrecidas("NumIden"));
    for (const char* t : {"ComprasMedica", "Recetas"}) gConFiches().fEjecuta(S("DELETE FROM ") + S(t));
}

// The run of kMarcados animals and the three medicines on 05/03/2024, its dialogs answered.
const clsCapturaMasiva& fCaptura() {
    // Built on the first call and shared afterwards, so the 5,000 entries are not put together
    // again for each run.
    static const clsCapturaMasiva c = [] {
        clsCapturaMasiva c;
        c.fecha = S("05/03/2024");
        for (int i = 0; i < kMarcados; ++i) c.animales.append({fAnimal(i), S("01/01/2019"), S("99"), true});
        for (const char* m : kMedicamentos) c.medicamentos << S(m);
        return c;
    }();
    // Kept outside the static so that the answers are installed on every call: BM_Captura clears a
    // hook when it ends, and the server and growth runs come through here too.
    pRespondeLotesTratamientoPrueba();
    return c;
}

void BM_Captura(benchmark::State& estado) {
    // Fetched before the loop, which keeps the building of the list out of the measured time.
    const clsCapturaMasiva& c = fCaptura();
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia();
        estado.ResumeTiming();
        pIniciaCaptura(c);
    }
    // HAVING without GROUP BY treats the table as one group, so a row comes back only when the
    // count is not 15,000: fExiste being true means the capture is wrong. The check sees the last
    // iteration's rows.
    if (gConFiches().fExiste(S("SELECT 1 FROM Tratamientos HAVING COUNT(*) <> ?"), {kMarcados * 3}))
        estado.SkipWithError("rows missing");
    gEnganches().fCapCantiRecNew = nullptr;
}

// The same treatment, purchase and prescription rows by raw prepared inserts on the farm's own
// handle, one transaction a medicine; false when a treatment is refused.
bool fCapturaDirecta() {
    // Writing through the farm's own handle gives the raw side the same connection and settings as
    // the capture it is compared with.
    sqlite3* db = fSqlite();
    clsConexionBD& f = gConFiches();
    const QByteArray tratamiento = f.fCalifica(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, "
                                                  "DiasSupresion, Naturaleza, Proveedor, Cantidad, NumReceta, FecSupresion, "
                                                  "NumOrden, NumHoja, FechaFintrata, IdExp) "
                                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
                                       .toUtf8();
    const QByteArray compra =
        f.fCalifica(S("INSERT INTO ComprasMedica (Id, Fecha, Receta, Medicamento, IdExp) VALUES (?, ?, ?, ?, '99')")).toUtf8();
    const QByteArray receta =
        f.fCalifica(S("INSERT INTO Recetas (NumReceta, Dps, Observaciones, Colegiado, NumAnimales, FecCompra, IdExp, Fecha, "
                      "Proveedor, Medicamento, Excepcional, Documento, Envases) VALUES (?, '', '', 'V001', ?, ?, '99', ?, "
                      "'P001', ?, 'N', '', 1)"))
            .toUtf8();
    bool bien = true;
    int id = 0;
    for (const char* m : kMedicamentos) {
        // The number serves twice: the first medicine gets prescription R1 and purchase Id 1, the
        // third R3 and 3.
        const QString rec = QStringLiteral("R%1").arg(++id);
        // Takes the write lock at once instead of at the first insert.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, tratamiento.constData(), -1, &s, nullptr);
        for (int i = 0; i < kMarcados; ++i) {
            // Thirteen values in the order of the column list above; a change to one must be made
            // in the other, as they are matched by position alone.
            const QVariantList v{fAnimal(i), S(m), S("2024-03-05 00:00:00"), 10.0, S("N001"), S("P001"), 2.0, rec,
                                 S("2024-03-15 00:00:00"), 9999999.0, 9999999.0, S("2024-03-05 00:00:00"), S("99")};
            // sqlite numbers its parameters from 1 while the list starts at 0, hence k + 1.
            for (int k = 0; k < v.size(); ++k) fEnlazaSqlite(s, k + 1, v[k]);
            // A refused row is remembered but does not stop the loop, so the remaining rows are
            // still tried and the transaction still commits.
            if (sqlite3_step(s) != SQLITE_DONE) bien = false;
            // A stepped statement must be reset before it can be bound and run again; each pass
            // then overwrites all thirteen bindings.
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        // The same variable takes the next statement, which is possible only because the previous
        // one was finalized just before.
        sqlite3_prepare_v2(db, compra.constData(), -1, &s, nullptr);
        const QVariantList vc{double(id), S("2024-03-05 00:00:00"), rec, S(m)};
        for (int k = 0; k < vc.size(); ++k) fEnlazaSqlite(s, k + 1, vc[k]);
        sqlite3_step(s);
        sqlite3_finalize(s);
        sqlite3_prepare_v2(db, receta.constData(), -1, &s, nullptr);
        // Five values for five markers; the remaining columns are constants in the SQL text.
        const QVariantList vr{rec, kMarcados, S("2024-03-05 00:00:00"), S("2024-03-05 00:00:00"), S(m)};
        for (int k = 0; k < vr.size(); ++k) fEnlazaSqlite(s, k + 1, vr[k]);
        sqlite3_step(s);
        sqlite3_finalize(s);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    return bien;
}

void BM_CapturaDirecta(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia();
        estado.ResumeTiming();
        if (!fCapturaDirecta()) estado.SkipWithError("insert failed");
    }
}

void BM_MostrarDatos(benchmark::State& estado) {
    QString sql;
    QVariantList valores;
    // The SQL is made once outside the loop, so only the reading is timed. With a blank filter it
    // must return the whole census, which the row check below confirms.
    pDameSQLTratMasivos(clsFiltroTratMasivos(), FormaTratMasivos::Censo, QString(), sql, valores);
    for (auto _ : estado) {
        // Model, code set and counters are new in each pass; reused ones would carry over the
        // previous 20,000 rows.
        clsModeloReport modelo;
        // The columns are added before the read, one for each grid cell, with its number as the
        // name.
        for (int c = 0; c < CeldaTrat::Total; ++c) modelo.fAnadeColumna(QString::number(c), 1000);
        QSet<QString> codigos;
        int anadidas = 0;
        long numero = 0;
        QString error;
        // The date is fixed, so nothing worked out from it changes with the day of the run. A
        // count other than 20,000 stops the benchmark, as a partial read would look faster than it
        // is.
        if (!fLeeAnimalesTratamiento(sql, valores, QDate(2025, 1, 1), modelo, codigos, anadidas, numero, error) ||
            anadidas != kCenso)
            return estado.SkipWithError("query failed");
        // Uses the row count so that the compiler cannot drop the work as unused.
        benchmark::DoNotOptimize(modelo.fNumFilas());
    }
}

void BM_ConsultaDirecta(benchmark::State& estado) {
    QString sql;
    QVariantList valores;
    // Built with the same arguments as in BM_MostrarDatos, so both benchmarks read the same query.
    pDameSQLTratMasivos(clsFiltroTratMasivos(), FormaTratMasivos::Censo, QString(), sql, valores);
    pLecturaCruda(estado, gConFiches(), sql, valores);
}

// ---- the server ----

bool fLlenaServidor() {
    if (!fMaestros()) return false;
    clsCrudoPg pg(fPgDe(gConFiches()));
    // Repeats fCenso's arithmetic in SQL, and the two must be changed together. For i = 250: code
    // ES000000000250, guide G2 by integer division, entry 2020-09-07, birth 2019-09-08, master
    // code 10.
    const std::string animales = " FROM (SELECT i, 'ES' || lpad(i::text, 12, '0') AS c, 'G' || (i / 100) AS g, "
                                 "DATE '2020-01-01' + i % 1500 AS a, DATE '2019-01-01' + i % 300 AS n, lpad((i % 20)::text, "
                                 "2, '0') AS k FROM generate_series(0, " + std::to_string(kCenso - 1) + ") AS i) AS x";
    pg.fEjecuta("BEGIN");
    pg.fEjecuta((fSqlPg("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, GuiaAlta, FechaAlt, FechaNac, "
                        "Provisional, NumHojCens) ") +
                 "SELECT c, right(c, 4), '99', 'M', '01', g, a, n, 'A', 1" + animales)
                    .c_str());
    // Reads the same series as the census insert, so each animal has matching rows in both tables.
    // The CASE gives H to every third animal, as the embedded census does.
    pg.fEjecuta((fSqlPg("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, Fecha, "
                        "FecNac, Sexo, Raza, Procedencia, CausaAlta, GuiaAlta, NumAbre) ") +
                 "SELECT 1, i + 1, i + 1, c, '99', 'A', a, a, n, CASE WHEN i % 3 = 0 THEN 'H' ELSE 'M' END, k, k, k, g, "
                 "right(c, 4)" + animales)
                    .c_str());
    pg.fEjecuta("COMMIT");
    // Gathers statistics after the bulk load, so the server plans its queries knowing the tables'
    // real size.
    for (const char* t : {"Ganado", "HistGana"}) pg.fEjecuta(fSqlPg((std::string("ANALYZE ") + t).c_str()).c_str());
    if (!pg.fBien()) std::fprintf(stderr, "server census: %s\n", pg.fError().c_str());
    return pg.fBien();
}

void BM_CapturaPg(benchmark::State& estado) {
    // Both server benchmarks name the same filler, so either can run alone under a filter and
    // still find the census.
    if (!fServidorLleno(fLlenaServidor)) return estado.SkipWithError("no server session");
    BM_Captura(estado);
}

void BM_CrudoPg(benchmark::State& estado) {
    if (!fServidorLleno(fLlenaServidor)) return estado.SkipWithError("no server session");
    // The insert runs on the farm's connection but reads a table of the masters, so the qualified
    // name has to come from the masters' connection.
    const std::string medicamentos = gConTablas().fCalifica(S("Medicamentos")).toStdString();
    pCrudoPg(estado, &pVacia, [&](clsCrudoPg& pg) {
        // a transaction a medicine, as the run's units
        pg.fEjecuta("COMMIT");
        // Starts from zero in each pass, since pVacia has removed the earlier purchases and
        // prescriptions and the same numbers can be used again.
        int id = 0;
        for (const char* m : kMedicamentos) {
            // The SQL quotes are part of these strings: the first pass gives 'R1' and '0001',
            // ready to be joined into the statements.
            const std::string rec = "'R" + std::to_string(++id) + "'", med = std::string("'") + m + "'";
            pg.fEjecuta("BEGIN");
            // The series crossed with one medicine row gives 5,000 treatments in a single
            // statement. The end of the waiting period comes from the medicine: 2024-03-05 plus
            // 10, 3 or 0 days is 2024-03-15, 2024-03-08 or the same day.
            pg.fEjecuta((fSqlPg("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, Naturaleza, "
                                "Proveedor, Cantidad, NumReceta, FecSupresion, NumOrden, NumHoja, FechaFintrata, IdExp) ") +
                         "SELECT 'ES' || lpad(i::text, 12, '0'), M.Codigo, DATE '2024-03-05', M.DiasEspera, M.Naturaleza, "
                         "M.Proveedor, 2, " + rec + ", DATE '2024-03-05' + M.DiasEspera::integer, 9999999, 9999999, "
                         "DATE '2024-03-05', '99' FROM generate_series(0, " + std::to_string(kMarcados - 1) + ") AS i, " +
                         medicamentos + " M WHERE M.Codigo = " + med)
                            .c_str());
            pg.fEjecuta(fSqlPg(("INSERT INTO ComprasMedica (Id, Fecha, Receta, Medicamento, IdExp) VALUES (" +
                                std::to_string(id) + ", '2024-03-05', " + rec + ", " + med + ", '99')").c_str())
                            .c_str());
            pg.fEjecuta(fSqlPg(("INSERT INTO Recetas (NumReceta, Dps, Observaciones, Colegiado, NumAnimales, FecCompra, IdExp, "
                                "Fecha, Proveedor, Medicamento, Excepcional, Documento, Envases) VALUES (" + rec +
                                ", '', '', 'V001', " + std::to_string(kMarcados) + ", '2024-03-05', '99', '2024-03-05', "
                                "'P001', " + med + ", 'N', '', 1)").c_str())
                            .c_str());
            pg.fEjecuta("COMMIT");
        }
        // Opens a transaction again in place of the one committed at the start of this body, so
        // the caller gets back the state it handed over.
        pg.fEjecuta("BEGIN");
    });
}

}  // namespace

// Three fixed iterations, because each one needs the tables emptied and 15,000 treatments written.
BENCHMARK(BM_Captura)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CapturaDirecta)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MostrarDatos)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ConsultaDirecta)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Qt's test mode sends the standard paths to separate locations, away from the user's real
    // settings and data.
    QStandardPaths::setTestModeEnabled(true);
    clsSinDialogos mensajes;
    // Installed before fPrepara, so that a dialog raised while the databases open is answered as
    // well. The object lives until main returns, as the program keeps a pointer to it.
    pInstalaMensajes(&mensajes);
    QTemporaryDir carpeta;
    if (!fPrepara(carpeta.path())) {
        std::fprintf(stderr, "the data folder could not be prepared\n");
        return 1;
    }
    // The session step has nothing to do here, since fPrepara has already opened farm 99. The
    // other steps empty the rows, run the capture, run the raw inserts and check the result.
    pRegistraCrecimiento([] { return true; }, S("99"),
                         {"mass treatment capture, 5000 animals x 3 medicines",
                          [] {
                              // Wrapped because pVacia returns nothing and this step has to report
                              // success.
                              pVacia();
                              return true;
                          },
                          [] {
                              pIniciaCaptura(fCaptura());
                              return true;
                          },
                          fCapturaDirecta,
                          [] {
                              // Counts only codes that begin with ES, the marked animals, so
                              // treatments kept for the grown herd do not upset the expected
                              // 15,000.
                              return !gConFiches().fExiste(
                                  S("SELECT 1 FROM Tratamientos WHERE NumIden LIKE 'ES%' HAVING COUNT(*) <> ?"),
                                  {kMarcados * 3});
                          }});
    // after the embedded back-end: the session moves to the server's farm
    pRegistraServidor("BM_CapturaPg", BM_CapturaPg, BM_CrudoPg);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("mass capture, %d animals x 3 medicines / raw prepared inserts: %.2fx (target <= 4x)\n", kMarcados,
                informe.fRazon("BM_Captura", "BM_CapturaDirecta"));
    std::printf("\"Mostrar Datos\" over %d animals / raw query: %.2fx\n", kCenso,
                informe.fRazon("BM_MostrarDatos", "BM_ConsultaDirecta"));
    // The server line is printed only for a positive ratio, so a run without server figures ends
    // with the embedded results alone.
    const double servidor = informe.fRazon("BM_CapturaPg", "BM_CrudoPg");
    if (servidor > 0)
        std::printf("mass capture on the server, %d animals x 3 medicines / raw libpq statements of the same rows: %.2fx "
                    "(target <= 4x)\n", kMarcados, servidor);
    pImprimeCrecimiento();
    pCierraServidorBench();
    // Drops the connections while the application object and the temporary folder still exist. The
    // folder is deleted when main returns, and on Windows a database file that is still open could
    // not be removed.
    gSesion().con = clsConexionesExplotacion();
    return 0;
}
