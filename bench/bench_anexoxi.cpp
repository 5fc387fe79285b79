// Opening the Annex XI declaration of an exit of 2,000 animals whose farm holds 40,000
// treatments (twenty an animal, one of them in the last 30 days, so the treatments grid gets
// 2,000 rows), beside the raw queries of its gathering run through the sqlite3 library on the
// same files: the exit's lines with their entry, exit and birth days, and the recent treatments
// of its animals with their medicine and nature.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <cstdio>

#include "InformeRazon.h"
#include "SesionBench.h"
#include "common/Globales.h"
#include "platform/UnidadTrabajo.h"
#include "registers/anexoxi/ui/frmAnexoXI.h"
#include "registers/ui/clsRejillaLineas.h"
#include "platform/TextoFuente.h"

namespace {

// The fixture's loops and the row counts checked in both benchmarks follow kAnimales, but the
// title printed by main spells out 2,000 and 40,000, so it must be edited by hand when these
// change.
constexpr int kAnimales = 2000, kTratamientos = 20;
const QString kNumero = QStringLiteral("000000000000000007");
// A fixed clock, because the fixture's dates are fixed too. Thirty days back is 20 April 2024
// 10:00: each animal's last treatment (1 to 5 May) falls after it, and the one before, 35 days
// earlier (27 to 31 March), falls out.
const QDateTime kAhora(QDate(2024, 5, 20), QTime(10, 0));

bool fPrepara() {
    if (!fSesionBench()) return false;
    clsConexionBD& f = gConFiches();
    // The masters go first, into their own database: the raw query joins both tables with INNER
    // JOIN, so without either row it would return no treatments at all.
    if (!gConTablas().fEjecuta(S("INSERT INTO Naturaleza (Codigo, Descripcion) VALUES ('NB', 'ANTIBIÓTICO')")) ||
        !gConTablas().fEjecuta(S("INSERT INTO Medicamentos (Codigo, Descripcion, Naturaleza) VALUES ('MB', 'PENICILINA', 'NB')")))
        return false;
    // One unit holds all 42,000 inserts, and a failed one returns before fConfirma is reached.
    UnidadTrabajo u(f);
    for (int i = 0; i < kAnimales; ++i) {
        // Zero-padded to twelve digits, so i = 7 gives ES000000000007 and ORDER BY Codigo follows
        // the order of insertion.
        const QString c = QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0'));
        if (!f.fEjecuta(S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, FechaNac, FechaAlt, FechaBaj, Sexo, "
                          "GuiaBaja) VALUES (?, '2024', ?, '99', ?, ?, ?, 'M', ?)"),
                        {kNumero, c, QDate(2022, 6, 1).addDays(i % 300), QDate(2023, 6, 1).addDays(i % 90),
                         QDate(2024, 5, 10), kNumero}))
            return false;
        // the last of each animal's treatments falls within the 30 days before the clock
        for (int k = 0; k < kTratamientos; ++k)
            if (!f.fEjecuta(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, FecSupresion, IdExp) "
                              "VALUES (?, 'MB', ?, ?, '99')"),
                            {c, QDate(2024, 5, 1).addDays(-(kTratamientos - 1 - k) * 35 + i % 5),
                             QDate(2024, 5, 11).addDays(-(kTratamientos - 1 - k) * 35)}))
                return false;
    }
    return u.fConfirma();
}

void BM_AbreDeclaracion(benchmark::State& estado) {
    // Set before the window is built. With today's date as its clock, the treatments of May 2024
    // would drop out of the last 30 days and the check below would fail.
    frmAnexoXI::sAhora() = [] { return kAhora; };
    for (auto _ : estado) {
        // A new window on each pass, so the time covers its construction, load, first showing and
        // destruction.
        auto* v = new frmAnexoXI;
        // The number and the exit day pick the document to load, so both must be in place before
        // pCarga. The day is typed text in dd/MM/yyyy and has to match the fixture's 10 May 2024.
        v->mNumProvi = kNumero;
        v->mFechaBaja = S("10/05/2024");
        v->pCarga();
        v->show();
        // Handles the events that show has left pending, so their cost falls inside the measured
        // pass.
        QCoreApplication::processEvents();
        // Both grids must hold 2,000 rows: one line per animal, and one recent treatment per
        // animal. A failure is only recorded here and control goes on to the delete, so the window
        // is freed either way.
        if (!v->isVisible() || v->elGrid->fNumLineas() != kAnimales || v->elGridEnviados->fNumLineas() != kAnimales ||
            v->Campo[frmAnexoXI::cPermanUlt30Expl]->text() != S("S"))
            estado.SkipWithError("the declaration did not open");
        delete v;
    }
}

// A NULL column comes back as an empty string instead of a null pointer. The pointer belongs to
// the statement and lasts only until its next step or finalize, so callers copy it into a QString
// at once.
const char* fTexto(sqlite3_stmt* q, int c) {
    const unsigned char* t = sqlite3_column_text(q, c);
    return t ? reinterpret_cast<const char*>(t) : "";
}

// The raw baseline: the same reads through one open sqlite3 connection with the masters
// attached, as the program's connection is.
void BM_Directo(benchmark::State& estado) {
    sqlite3* db = nullptr;
    sqlite3_open(gRutaFiches().toUtf8().constData(), &db);
    // SQLite looks up an unqualified table name in the attached databases too, so the queries name
    // Medicamentos and Naturaleza without a prefix.
    sqlite3_exec(db, ("ATTACH '" + gRutaTablas().toStdString() + "' AS t").c_str(), nullptr, nullptr, nullptr);
    const char* kLineas =
        "SELECT Codigo, FechaNac, FechaAlt, FechaBaj FROM CLineGan WHERE NumProvi = ? AND FechaBaj = ? AND "
        "IdExp = '99' ORDER BY Codigo";
    const char* kRecientes =
        "SELECT t.NumIden, m.Descripcion, n.Descripcion, t.FechaTratamiento, t.FecSupresion FROM Tratamientos t "
        "INNER JOIN Medicamentos m ON m.Codigo = t.Medicamento INNER JOIN Naturaleza n ON n.Codigo = m.Naturaleza "
        "WHERE t.IdExp = '99' AND t.FechaTratamiento > ? AND t.NumIden IN (SELECT c.Codigo FROM CLineGan c WHERE "
        "c.NumProvi = ? AND c.FechaBaj = ? AND c.IdExp = '99') ORDER BY t.NumIden, t.FechaTratamiento, m.Descripcion";
    // Dates are compared as text, so these must have the stored form exactly: baja with its
    // midnight time for the equality, desde as 2024-04-20 10:00:00 for the strict greater-than.
    const std::string numero = kNumero.toStdString(), baja = "2024-05-10 00:00:00",
                      desde = kAhora.addDays(-30).toString(S("yyyy-MM-dd HH:mm:ss")).toStdString();
    for (auto _ : estado) {
        int lineas = 0, cortas = 0, recientes = 0;
        QStringList filas;
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db, kLineas, -1, &q, nullptr);
        // SQLITE_STATIC makes no copy: the strings must outlive the statement, which they do by
        // being declared outside the loop.
        sqlite3_bind_text(q, 1, numero.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(q, 2, baja.c_str(), -1, SQLITE_STATIC);
        while (sqlite3_step(q) == SQLITE_ROW) {
            ++lineas;
            const QDate alta = QDate::fromString(QString::fromUtf8(fTexto(q, 2)).left(10), S("yyyy-MM-dd"));
            const QDate sale = QDate::fromString(QString::fromUtf8(fTexto(q, 3)).left(10), S("yyyy-MM-dd"));
            // The shortest stay in the fixture runs from 29 August 2023 to 10 May 2024, 255 days,
            // so cortas must end at 0.
            if (alta.daysTo(sale) < 30) ++cortas;
            filas << QString::fromUtf8(fTexto(q, 0)) + QString::fromUtf8(fTexto(q, 1));
        }
        // Finalized before q is reused for the second query. Otherwise the first statement would
        // leak and sqlite3_close would refuse to close the connection.
        sqlite3_finalize(q);
        sqlite3_prepare_v2(db, kRecientes, -1, &q, nullptr);
        sqlite3_bind_text(q, 1, desde.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(q, 2, numero.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(q, 3, baja.c_str(), -1, SQLITE_STATIC);
        while (sqlite3_step(q) == SQLITE_ROW) {
            ++recientes;
            filas << QString::fromUtf8(fTexto(q, 0)) + QString::fromUtf8(fTexto(q, 1));
        }
        sqlite3_finalize(q);
        // The same row counts as the window's check, so the ratio compares equal amounts of data.
        if (lineas != kAnimales || cortas || recientes != kAnimales) estado.SkipWithError("the raw reads differ");
    }
    sqlite3_close(db);
}

}  // namespace

BENCHMARK(BM_AbreDeclaracion)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Installed by address, so it has to live until the benchmarks have run.
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    // Run once, outside the benchmarks, because a second call would insert the same animals again.
    if (!fPrepara()) {
        std::fprintf(stderr, "the farm could not be prepared\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    // These names must match the functions registered above, since the ratio is looked up by them.
    clsInformeRazon informe("BM_AbreDeclaracion", "BM_Directo");
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.pImprime("Annex XI declaration, 2,000 animals / 40,000 treatments, against its raw reads", 10);
    return 0;
}
