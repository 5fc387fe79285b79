// Opening a new food-chain document for an exit of 2,000 animals whose farm holds 40,000
// treatments (twenty an animal, none in the last 30 days, so no row stops the search early),
// beside the two raw queries of its pre-fill run through the sqlite3 library on the same files:
// the exit's lines with their entry and exit days, and the recent treatments of its animals.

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
#include "registers/cadena/ui/frmDocCadAlimenta.h"
#include "platform/TextoFuente.h"

namespace {

// Times building, loading, showing and destroying the food-chain form for one large exit, beside
// the two raw sqlite3 reads its pre-fill needs. fPrepara fills the farm once, before the
// benchmarks run. Its dates fix the answers: every stay is longer than 30 days and every treatment
// dates from 2023, so neither search can stop at a first match. Both sides check those answers,
// the form through its S and N fields and the raw reads through their counts.
constexpr int kAnimales = 2000, kTratamientos = 20;
// Held as text so that the leading zeros survive; the exit lines, the form and the raw queries
// must all use this same value.
const QString kNumero = QStringLiteral("000000000000000007");

bool fPrepara() {
    if (!fSesionBench()) return false;
    clsConexionBD& f = gConFiches();
    // The recent-treatment query joins treatment to medicine to nature with inner joins, so both
    // masters must exist or it would come back empty whatever the dates.
    if (!gConTablas().fEjecuta(S("INSERT INTO Naturaleza (Codigo, Descripcion) VALUES ('NB', 'ANTIBIÓTICO')")) ||
        !gConTablas().fEjecuta(S("INSERT INTO Medicamentos (Codigo, Descripcion, Naturaleza) VALUES ('MB', 'PENICILINA', 'NB')")))
        return false;
    // One unit of work covers the 2,000 exit lines and 40,000 treatments, and is confirmed only if
    // every insert succeeded.
    UnidadTrabajo u(f);
    for (int i = 0; i < kAnimales; ++i) {
        const QString c = QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0'));
        // Entries run from 2023-06-01 to 2023-08-29 and all leave on 2024-05-10, so the shortest
        // stay is 255 days.
        if (!f.fEjecuta(S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, FechaAlt, FechaBaj, GuiaBaja) "
                          "VALUES (?, '2024', ?, '99', ?, ?, ?)"),
                        {kNumero, c, QDate(2023, 6, 1).addDays(i % 90), QDate(2024, 5, 10), kNumero}))
            return false;
        // One treatment a week from 2023-07-01, shifted by up to four days: the latest possible is
        // 133 + 4 days on, 2023-11-15.
        for (int k = 0; k < kTratamientos; ++k)
            if (!f.fEjecuta(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, IdExp) "
                              "VALUES (?, 'MB', ?, '99')"),
                            {c, QDate(2023, 7, 1).addDays(k * 7 + i % 5)}))
                return false;
    }
    return u.fConfirma();
}

void BM_AbreDocumento(benchmark::State& estado) {
    for (auto _ : estado) {
        auto* v = new frmDocCadAlimenta;
        v->mNumProvi = kNumero;
        v->mFechaBaja = S("10/05/2024");
        v->numAnimales = QString::number(kAnimales);
        v->ElCodigo = S(" Where NumRegistro = '") + kNumero + S("' And Fecha = ") +
                      gConFiches().fFechaSQL(QDate(2024, 5, 10));
        v->pCarga();
        v->show();
        // Runs the events that show() left pending, so their cost falls inside the timed
        // iteration.
        QCoreApplication::processEvents();
        // the 30-day stay holds for every animal and no treatment is recent
        if (!v->isVisible() || !v->fNuevo() || v->Campo[frmDocCadAlimenta::cPerExplotacion]->text() != S("S") ||
            v->Campo[frmDocCadAlimenta::cTratamientos]->text() != S("N"))
            estado.SkipWithError("the document did not open");
        // Destroyed inside the loop, so the time includes tearing the form down and no forms pile
        // up between iterations.
        delete v;
    }
}

// The raw baseline: the same two reads through one open sqlite3 connection with the masters
// attached, as the program's connection is.
void BM_Directo(benchmark::State& estado) {
    sqlite3* db = nullptr;
    sqlite3_open(gRutaFiches().toUtf8().constData(), &db);
    // sqlite looks up an unqualified table name in the attached files too, so the queries can name
    // Medicamentos and Naturaleza without the t prefix.
    sqlite3_exec(db, ("ATTACH '" + gRutaTablas().toStdString() + "' AS t").c_str(), nullptr, nullptr, nullptr);
    const char* kEstancia = "SELECT FechaAlt, FechaBaj FROM CLineGan WHERE NumProvi = ? AND FechaBaj = ? AND IdExp = '99'";
    const char* kRecientes =
        "SELECT t.NumIden FROM Tratamientos t INNER JOIN Medicamentos m ON m.Codigo = t.Medicamento "
        "INNER JOIN Naturaleza n ON n.Codigo = m.Naturaleza WHERE t.IdExp = '99' AND t.FechaTratamiento >= ? AND "
        "t.NumIden IN (SELECT Codigo FROM CLineGan WHERE CLineGan.IdExp = t.IdExp AND NumProvi = ? AND FechaBaj = ?) "
        "LIMIT 1";
    // Dates are compared as text, hence the midnight part in both values. Today less 29 days makes
    // a window of 30 days counting today, and ISO text sorts in date order.
    const std::string numero = kNumero.toStdString(), baja = "2024-05-10 00:00:00",
                      desde = QDate::currentDate().addDays(-29).toString(S("yyyy-MM-dd 00:00:00")).toStdString();
    for (auto _ : estado) {
        int lineas = 0, cortas = 0, recientes = 0;
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db, kEstancia, -1, &q, nullptr);
        // SQLITE_STATIC makes sqlite keep the pointer without copying, so the strings are declared
        // outside the loop and outlive each statement.
        sqlite3_bind_text(q, 1, numero.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(q, 2, baja.c_str(), -1, SQLITE_STATIC);
        while (sqlite3_step(q) == SQLITE_ROW) {
            ++lineas;
            // The first ten characters drop the time: 2023-06-01 00:00:00 is parsed as 2023-06-01.
            const QDate alta = QDate::fromString(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, 0))).left(10), S("yyyy-MM-dd"));
            const QDate sale = QDate::fromString(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, 1))).left(10), S("yyyy-MM-dd"));
            // The first animal, in on 2023-06-01 and out on 2024-05-10, stays 344 days and is not
            // counted as short.
            if (alta.daysTo(sale) < 30) ++cortas;
        }
        sqlite3_finalize(q);
        sqlite3_prepare_v2(db, kRecientes, -1, &q, nullptr);
        sqlite3_bind_text(q, 1, desde.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(q, 2, numero.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(q, 3, baja.c_str(), -1, SQLITE_STATIC);
        while (sqlite3_step(q) == SQLITE_ROW) ++recientes;
        sqlite3_finalize(q);
        // Proves that the raw side read the whole exit and reached the same answers as the form:
        // no short stay and no recent treatment.
        if (lineas != kAnimales || cortas || recientes) estado.SkipWithError("the raw reads differ");
    }
    sqlite3_close(db);
}

}  // namespace

BENCHMARK(BM_AbreDocumento)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    // The data must be in place before any benchmark starts, because neither of them fills the
    // farm itself.
    if (!fPrepara()) {
        std::fprintf(stderr, "the farm could not be prepared\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe("BM_AbreDocumento", "BM_Directo");
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.pImprime("new food-chain document, 2,000 animals / 40,000 treatments, against its two raw reads", 10);
    return 0;
}
