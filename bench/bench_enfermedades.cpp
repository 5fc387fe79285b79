// Speed of the disease query (SQLite) over 50,000 disease records of 20,000 animals (each with
// an entry and an exit line), three filters filled (a disease date range, the kind, a breed),
// beside the query's own statement read by raw sqlite3 steps in the same run. And the single
// capture on that farm: 10,000 animals written by fAnadeEnfermedad one call an animal in one unit
// of work, beside the same work by sqlite3 itself (each animal's row of that day looked for by
// one prepared read, its row written by one prepared insert), with the statements an animal of
// each way. With PRADOMAR_BENCH_PG, the same capture on the server's farm 99 beside the same work
// by raw libpq statements (each animal's read and insert prepared once, in one transaction).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CrudoPg.h"
#include "InformeRazon.h"
#include "LecturaCruda.h"
#include "TrazaSentencias.h"
#include "clsEscriturasPrueba.h"
#include "clsTratamientosPrueba.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "health/diseases/ConsultaEnfermedades.h"
#include "health/diseases/clsEnfermedades.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/TextoFuente.h"

namespace {

// 50,000 records over 20,000 animals is two full passes and half of a third: the first 10,000
// animals get three records and the others two.
constexpr int kAnimales = 20000, kRegistros = 50000, kCapturas = 10000;
// The same day as the QDate in pVaciaCapturas and the 04/05/2023 given to the capture. If one of
// them changes alone, the rows of the previous iteration are no longer cleared.
const char* const kDiaCaptura = "2023-05-04 00:00:00";
// Statement counts of the last iteration on SQLite. They stay at 0 when a benchmark does not run,
// and main then leaves out the line that uses them.
long long gSentenciasCaptura = 0, gSentenciasCrudas = 0;

// Answers each dialog with accept, so a message raised by the measured code cannot stop the run
// waiting for a user.
class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

std::unique_ptr<clsDatosPrueba> gDatos;
// Rows the filter of fFiltro must find, counted by fPrepara while it inserts them.
int gEsperadas = 0;

// Fills the farm once and remembers the outcome. hecha is set before the work starts, so a failed
// attempt is not repeated: later callers get false at once. bien becomes true only if the final
// commit succeeds.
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
    // Both master tables are emptied first, so they hold just the codes inserted below.
    gConTablas().fEjecuta(S("DELETE FROM TipEnfermedades"));
    gConTablas().fEjecuta(S("DELETE FROM Veterinarios"));
    if (!gConTablas().fEjecuta(S("INSERT INTO TipEnfermedades (Codigo, Nombre) VALUES ('E001', 'Neumonía'), "
                                 "('E002', 'Diarrea'), ('E003', 'Sarna')")) ||
        !gConTablas().fEjecuta(S("INSERT INTO Veterinarios (Codigo, Nombre, NumColeg) VALUES ('V001', 'Ana Vet', '1234')"))) {
        std::fprintf(stderr, "masters: %s\n", qPrintable(gConTablas().fUltimaDescripcion()));
        return false;
    }
    clsConexionBD& f = gConFiches();
    const QString farm = gConfiguracion().Explotacion.trimmed();
    // Covers both loops, so 40,000 history lines and 50,000 disease records are written as one
    // unit and confirmed once at the end.
    UnidadTrabajo unidad(f);
    QSqlQuery h(f.fBaseQt()), m(f.fBaseQt());
    h.prepare(f.fCalifica(S("INSERT INTO HistGana (NumHoja, NumRegis, NumUltHoj, Codigo, Alta_Baja, FechaAlta, FechaBaja, "
                            "GuiaAlta, FecNac, Sexo, Raza, IdExp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'H', ?, ?)")));
    m.prepare(f.fCalifica(S("INSERT INTO MantEnferme (Codigo, Fecha, Sintomas, TipEnfermedad, Medidas, Veterinario, "
                            "Infeciosa, IdExp) VALUES (?, ?, 'Tos', ?, 'Aislar', 'V001', ?, ?)")));
    const QDate desde(2021, 1, 1), hasta(2021, 12, 31);
    for (int a = 0; a < kAnimales; ++a) {
        const QString codigo = S("ES%1").arg(a, 10, 10, QLatin1Char('0'));
        // Twenty animals enter each day and leave 900 days later: animal 45 enters on 2020-01-03.
        const QDate alta = QDate(2020, 1, 1).addDays(a / 20), baja = alta.addDays(900);
        // Every fourth animal is of breed 02, the one the filter asks for: 5,000 of the 20,000.
        const QString raza = a % 4 ? S("01") : S("02");
        for (const char* tipo : {"A", "B"}) {
            const QVariantList v = {a / 17 + 1, 2 * a + (*tipo == 'B'), a / 17 + 2, codigo, S(tipo), alta,
                                    *tipo == 'B' ? QVariant(baja) : QVariant(QMetaType(QMetaType::QDate)),
                                    S("G%1").arg(a / 20), alta.addDays(-300), raza, farm};
            for (int k = 0; k < v.size(); ++k) h.bindValue(k, fValorParaBD(MotorBD::SQLite, v[k]));
            if (!h.exec()) {
                std::fprintf(stderr, "history: %s\n", qPrintable(h.lastError().text()));
                return false;
            }
        }
    }
    for (int r = 0; r < kRegistros; ++r) {
        const int a = r % kAnimales;
        // Each pass over the animals lies 200 days after the one before, so an animal never has
        // two records on one day. Record 20,040 is animal 40 in the second pass: 200 + 1 days
        // after 2020-06-01, which is 2020-12-19.
        const QDate dia = QDate(2020, 6, 1).addDays(r / kAnimales * 200 + a / 40);
        const QString clase = r % 3 == 0 ? S("I") : r % 3 == 1 ? S("P") : S("N");
        const QVariantList v = {S("ES%1").arg(a, 10, 10, QLatin1Char('0')), dia, S("E00%1").arg(r % 3 + 1), clase, farm};
        for (int k = 0; k < v.size(); ++k) m.bindValue(k, fValorParaBD(MotorBD::SQLite, v[k]));
        if (!m.exec()) {
            std::fprintf(stderr, "disease: %s\n", qPrintable(m.lastError().text()));
            return false;
        }
        // Repeats the conditions of fFiltro on the generated data, with both end dates included; a
        // % 4 == 0 stands for breed 02. A change to the filter or to the breeds must be made here
        // too, or BM_Consulta reports a wrong row count.
        if (dia >= desde && dia <= hasta && clase == S("I") && a % 4 == 0) ++gEsperadas;
    }
    bien = unidad.fConfirma();
    return bien;
}

tFiltroEnfermedades fFiltro() {
    tFiltroEnfermedades f;
    f.fechaDesde = QDate(2021, 1, 1);
    f.fechaHasta = QDate(2021, 12, 31);
    f.raza = S("02");
    f.infeciosa = S("I");
    return f;
}

void BM_Consulta(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsModeloReport modelo;
    pColumnasEnfermedades(modelo);
    int n = 0;
    QString error;
    for (auto _ : estado) {
        if (!fCargaEnfermedades(modelo, fFiltro(), n, error)) return estado.SkipWithError("query failed");
        benchmark::DoNotOptimize(n);
    }
    // Checks the result as well as the speed. Each animal has two history lines, so a query that
    // returned a record once for each line would give too many rows and fail here. An empty result
    // also fails, even if none were expected.
    if (n != gEsperadas || n == 0) estado.SkipWithError("wrong row count");
}

void BM_ConsultaCruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    QString sql;
    QVariantList valores;
    // The statement and its values come from the program's own builder, with the same filter as
    // BM_Consulta, so both sides read the same query.
    pMontaCriterioEnfermedades(fFiltro(), sql, valores);
    pLecturaCruda(estado, gConFiches(), sql, valores);
}

// The EC prefix keeps these codes apart from the ES animals of the prepared farm.
QString fCapturado(int i) { return S("EC%1").arg(i, 10, 10, QLatin1Char('0')); }

// Clears a whole day, which is harmless to the prepared records: the latest of them falls on
// 2022-05-01, 699 days after 2020-06-01.
void pVaciaCapturas() {
    gConFiches().fEjecuta(S("DELETE FROM MantEnferme WHERE Fecha = ?"), {QDate(2023, 5, 4)});
}

// Also the body of the server benchmark, so it asks the connection for its engine and counts
// statements only on SQLite. One object serves all the animals, with only its identifier changed
// between calls.
void BM_AnadeEnfermedad(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    for (auto _ : estado) {
        estado.PauseTiming();
        pVaciaCapturas();
        clsEnfermedades e = fEnfermedadPrueba(S("E001"), S("04/05/2023"), S("I"));
        estado.ResumeTiming();
        sqlite3* db = gConFiches().fMotor() == MotorBD::SQLite ? fSqliteDe(gConFiches()) : nullptr;
        clsTrazaSentencias traza(db);
        // Opened outside the loop, so the 10,000 captures share one commit instead of paying for
        // one each.
        UnidadTrabajo unidad(gConFiches());
        for (int i = 0; i < kCapturas; ++i) {
            e.mNumIden = fCapturado(i);
            if (!e.fAnadeEnfermedad()) return estado.SkipWithError("fAnadeEnfermedad failed");
        }
        if (!unidad.fConfirma()) return estado.SkipWithError("commit");
        // Read after the commit, as in the raw version, so both counts cover the same span of
        // work.
        if (db) gSentenciasCaptura = traza.fSentencias();
    }
}

// The same rows the plain raw way: in one transaction, for each animal one prepared read of its
// row of that day and, when there is none, one prepared insert.
void BM_EnfermedadCruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    sqlite3* db = fSqliteDe(gConFiches());
    const std::string farm = gConfiguracion().Explotacion.trimmed().toStdString();
    std::vector<QByteArray> animales;
    // Converted before the clock starts. The vector also keeps the bytes alive for the
    // SQLITE_STATIC bindings below.
    for (int i = 0; i < kCapturas; ++i) animales.push_back(fCapturado(i).toUtf8());
    for (auto _ : estado) {
        estado.PauseTiming();
        pVaciaCapturas();
        estado.ResumeTiming();
        clsTrazaSentencias traza(db);
        // Takes the write lock at once rather than at the first insert.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt *dia = nullptr, *inserta = nullptr;
        // Prepared inside the timed part, but once for 10,000 animals, so the preparing hardly
        // weighs on each row.
        sqlite3_prepare_v2(db, "SELECT TipEnfermedad FROM MantEnferme WHERE Codigo = ? AND Fecha = ? AND IdExp = ?", -1, &dia,
                           nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO MantEnferme (Codigo, TipEnfermedad, Fecha, Sintomas, Medidas, Veterinario, "
                               "Infeciosa, IdExp) VALUES (?, 'E001', ?, 'Tos', 'Aislar', 'V001', 'I', ?)",
                           -1, &inserta, nullptr);
        if (!dia || !inserta) return estado.SkipWithError("sql");
        for (const QByteArray& a : animales) {
            sqlite3_bind_text(dia, 1, a.constData(), int(a.size()), SQLITE_STATIC);
            sqlite3_bind_text(dia, 2, kDiaCaptura, -1, SQLITE_STATIC);
            sqlite3_bind_text(dia, 3, farm.c_str(), -1, SQLITE_STATIC);
            // The answer is kept before the reset, which ends the read. Without the reset the next
            // animal's bindings would be refused, since the statement would still be in progress.
            const bool hay = sqlite3_step(dia) == SQLITE_ROW;
            sqlite3_reset(dia);
            // The day was emptied before the clock started and the codes are all different, so
            // each animal normally goes on to the insert.
            if (hay) continue;
            sqlite3_bind_text(inserta, 1, a.constData(), int(a.size()), SQLITE_STATIC);
            sqlite3_bind_text(inserta, 2, kDiaCaptura, -1, SQLITE_STATIC);
            sqlite3_bind_text(inserta, 3, farm.c_str(), -1, SQLITE_STATIC);
            if (sqlite3_step(inserta) != SQLITE_DONE) return estado.SkipWithError("insert");
            sqlite3_reset(inserta);
        }
        sqlite3_finalize(dia);
        sqlite3_finalize(inserta);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        gSentenciasCrudas = traza.fSentencias();
    }
}

// ---- the server ----

// The masters the capture names, on the server's tables.
bool fMaestrosServidor() {
    return gConTablas().fEjecuta(S("INSERT INTO TipEnfermedades (Codigo, Nombre) VALUES ('E001', 'Neumonía')")) &&
           gConTablas().fEjecuta(S("INSERT INTO Veterinarios (Codigo, Nombre, NumColeg) VALUES ('V001', 'Ana Vet', '1234')"));
}

// The embedded data folder first (its making opens a session of its own), then the server's.
bool fServidorEnfermedades() { return fPrepara() && fServidorLleno(fMaestrosServidor); }

void BM_AnadeEnfermedadPg(benchmark::State& estado) {
    if (!fServidorEnfermedades()) return estado.SkipWithError("no server session");
    // The call to fPrepara inside returns its stored result, so the embedded farm is not built a
    // second time.
    BM_AnadeEnfermedad(estado);
}

// As BM_EnfermedadCruda, by libpq statements on the session's server connection.
void BM_CrudoPg(benchmark::State& estado) {
    if (!fServidorEnfermedades()) return estado.SkipWithError("no server session");
    const std::string farm = gConfiguracion().Explotacion.trimmed().toStdString();
    std::vector<std::string> animales;
    for (int i = 0; i < kCapturas; ++i) animales.push_back(fCapturado(i).toStdString());
    // Hands over the clearing function and the work to be timed. The lambda captures by reference,
    // so animales and farm must outlive this call, as they do.
    pCrudoPg(estado, &pVaciaCapturas, [&](clsCrudoPg& pg) {
        const int dia = pg.fPrepara(fSqlPg("SELECT TipEnfermedad FROM MantEnferme WHERE Codigo = $1 AND Fecha = $2 AND IdExp = $3"));
        const int inserta = pg.fPrepara(fSqlPg("INSERT INTO MantEnferme (Codigo, TipEnfermedad, Fecha, Sintomas, Medidas, "
                                               "Veterinario, Infeciosa, IdExp) VALUES ($1, 'E001', $2, 'Tos', 'Aislar', "
                                               "'V001', 'I', $3)"));
        for (const std::string& a : animales) {
            PGresult* r = pg.fLee(dia, {a.c_str(), kDiaCaptura, farm.c_str()});
            // The row count is taken before PQclear frees the result; the test for null covers a
            // read that gave no result.
            const bool hay = r && PQntuples(r) > 0;
            PQclear(r);
            if (!hay) pg.fPaso(inserta, {a.c_str(), kDiaCaptura, farm.c_str()});
        }
    });
}

}  // namespace

// The captures run before the queries and the last ones stay in the table. They are dated 2023,
// outside the filter's 2021, so they do not change the row count BM_Consulta expects.
BENCHMARK(BM_AnadeEnfermedad)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EnfermedadCruda)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ConsultaCruda)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Consulta)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    // Only the address is handed over, so the object is a local of main and lives until the
    // sessions are closed.
    pInstalaMensajes(&sinDialogos);
    benchmark::Initialize(&argc, argv);
    pRegistraServidor("BM_AnadeEnfermedadPg", BM_AnadeEnfermedadPg, BM_CrudoPg);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("disease query, 50,000 records of 20,000 animals, three filters / raw read: %.2fx (target <= 2.0x)\n",
                informe.fRazon("BM_Consulta", "BM_ConsultaCruda"));
    std::printf("fAnadeEnfermedad, %d animals one call each / the same work raw (sqlite3: the read and the insert of "
                "each row): %.2fx (target <= 3x)\n",
                kCapturas, informe.fRazon("BM_AnadeEnfermedad", "BM_EnfermedadCruda"));
    // Both counts are needed to compare. 20,000 statements for 10,000 animals would print as 2.00.
    if (gSentenciasCaptura > 0 && gSentenciasCrudas > 0)
        std::printf("statements an animal: fAnadeEnfermedad %.2f, the same work raw %.2f\n",
                    double(gSentenciasCaptura) / kCapturas, double(gSentenciasCrudas) / kCapturas);
    const double servidor = informe.fRazon("BM_AnadeEnfermedadPg", "BM_CrudoPg");
    if (servidor > 0)
        std::printf("fAnadeEnfermedad on the server, %d animals one call each / the same work by raw libpq statements: "
                    "%.2fx (target <= 4.0x)\n",
                    kCapturas, servidor);
    // The sessions are closed before the data they were opened on is released. Doing it here
    // matters because gDatos is global: left alone, it would be destroyed after the
    // QCoreApplication.
    pCierraServidorBench();
    pCierraSesionPrueba();
    gDatos.reset();
    return 0;
}
