// Speed of the census query on a farm of 100,000 animals (SQLite), each beside a raw baseline in
// the same run:
// - the grid's load (fLeeGridCenso into the grid's model) with no filter and with three
//   filters, beside the same query read by raw sqlite3 steps reading every column: the window's
//   reload ("Todos" again: the grid emptied and loaded) and the first load of a new grid (its
//   memory fetched fresh from the system);
// - the bulk modification of one field ("Corral") of 10,000 ticked animals, each with two
//   history lines, 1,000 of them dams, beside the same UPDATEs as raw prepared statements in one
//   transaction.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlDriver>
#include <QSqlQuery>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

#include "InformeRazon.h"
#include "LecturaCruda.h"
#include "clsEscriturasPrueba.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "herd/ConsultaCenso.h"
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsModeloReport.h"
#include "platform/TextoFuente.h"

namespace {

// The groups are nested from index 0: animals 0 to 999 are dams, 0 to 9,999 are ticked and have
// history lines, and the rest have just their census row.
constexpr int kAnimales = 100000, kMarcados = 10000, kMadres = 1000;
QString fCodigo(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }

// Answers each dialogue with Aceptar without showing it, so the run does not stop to wait for a
// user.
class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

// Holds the test installation for the whole run; main frees it after the session is closed.
std::unique_ptr<clsDatosPrueba> gDatos;

// Each benchmark calls this first, and only the first call does the work. The outcome is kept, so
// after a failure the later benchmarks are skipped too.
bool fPrepara() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    hecha = true;
    QString error;
    gDatos = fInstalacionAbierta(MotorBD::SQLite, error);
    if (!gDatos) return false;
    clsConexionBD& t = gConTablas();
    for (int i = 0; i < 50; ++i) {
        const QString c = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        for (const char* tabla : {"Razas", "Procedencias", "Causas", "Lotes"}) {
            // Codes 00 to 49 may already be in the new installation, so each is deleted before it
            // is inserted with a known name. The table names come from the fixed list above; the
            // codes and names are bound.
            t.fEjecuta(S("DELETE FROM ") + S(tabla) + S(" WHERE Codigo = ?"), {c});
            t.fEjecuta(S("INSERT INTO ") + S(tabla) + S(" (Codigo, Nombre) VALUES (?, ?)"), {c, S(tabla) + S(" ") + c});
        }
    }
    clsConexionBD& f = gConFiches();
    // All the animals, history lines and dams go into one unit of work. The early returns below
    // leave without confirming it, and bien then stays false.
    UnidadTrabajo unidad(f);
    QSqlQuery g(f.fBaseQt()), h(f.fBaseQt()), m(f.fBaseQt());
    g.prepare(f.fCalifica(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, Procedencia, "
                            "CausaAlt, GuiaAlta, NumLote, CodAsoc1, CodAsoc2, NumHojCens, ExplotaOrigen, GuiaBaja, "
                            "SerieLote, Provisional) VALUES (?, ?, '99', ?, ?, ?, ?, ?, ?, ?, ?, '', '', 1, 'ES0001', '', "
                            "'S1', 'A')")));
    h.prepare(f.fCalifica(S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, "
                            "Fecha, GuiaAlta, NumLote, Sexo) VALUES (1, ?, ?, ?, '99', ?, ?, ?, 'G', ?, 'M')")));
    m.prepare(f.fCalifica(S("INSERT INTO CabMadres (Codigo, IdExp, Lote, Raza, FecAlta) VALUES (?, '99', ?, '01', ?)")));
    int registro = 0;
    for (int i = 0; i < kAnimales; ++i) {
        const QString c = fCodigo(i);
        // Entry dates go round a cycle of 1,500 days, from 01/01/2020 to 08/02/2024, so a filter
        // by dates takes a slice out of each cycle.
        const QDate alta = QDate(2020, 1, 1).addDays(i % 1500);
        const QString lote = QStringLiteral("%1").arg(i % 50, 2, 10, QLatin1Char('0'));
        const QVariantList v = {c, c.right(4), i % 3 ? S("M") : S("H"),
                                QStringLiteral("%1").arg(i % 20, 2, 10, QLatin1Char('0')), alta.addDays(-400), alta,
                                QStringLiteral("%1").arg(i % 10, 2, 10, QLatin1Char('0')),
                                QStringLiteral("%1").arg(i % 5, 2, 10, QLatin1Char('0')), QStringLiteral("G%1").arg(i / 100),
                                lote};
        // The list holds dates as well as texts, so each value goes through fValorParaBD for
        // SQLite before it is bound. The list must keep the order of the question marks.
        for (int k = 0; k < v.size(); ++k) g.bindValue(k, fValorParaBD(MotorBD::SQLite, v[k]));
        if (!g.exec()) return false;
        // Animals beyond the ticked ones need no history, because only the bulk change works on
        // it.
        if (i >= kMarcados) continue;
        // the current stay's entry line and an exit line of an earlier stay
        const QVariantList lineas[] = {{1, ++registro, c, S("A"), alta, alta, lote},
                                       {2, ++registro, c, S("B"), alta.addDays(-500), alta.addDays(-450), S("00")}};
        for (const QVariantList& l : lineas) {
            for (int k = 0; k < l.size(); ++k) h.bindValue(k, fValorParaBD(MotorBD::SQLite, l[k]));
            if (!h.exec()) return false;
        }
        if (i < kMadres) {
            const QVariantList d = {c, lote, alta};
            for (int k = 0; k < d.size(); ++k) m.bindValue(k, fValorParaBD(MotorBD::SQLite, d[k]));
            if (!m.exec()) return false;
        }
    }
    bien = unidad.fConfirma();
    return bien;
}

// The day is fixed, so the results do not depend on when the benchmark runs. With filtros, breed
// 05, sex M and entry in 2021 or 2022 are met by 1,605 of the animals seeded here: 24 in each full
// cycle of 1,500, which gives 1,584 in 66 cycles, and 21 in the last 1,000.
clsFiltroCenso fFiltro(bool filtros) {
    clsFiltroCenso f;
    f.hoy = QDate(2024, 6, 15);
    if (filtros) {
        f.raza = S("05");
        f.altaDesde = QDate(2021, 1, 1);
        f.altaHasta = QDate(2022, 12, 31);
        f.sexo = S("M");
    }
    return f;
}

// One column for each census cell, named by its number, with the tick column set as a check box.
// The grid must have all of them before fLeeGridCenso fills it.
std::unique_ptr<clsModeloReport> fModeloCenso() {
    auto modelo = std::make_unique<clsModeloReport>();
    for (int c = 0; c < CeldaCenso::fTotal(); ++c) modelo->fAnadeColumna(QString::number(c), 1000);
    modelo->pColumnaCasilla(CeldaCenso::Marca);
    return modelo;
}

// nueva: a new grid each time, else the one grid emptied and loaded again.
void pRejilla(benchmark::State& estado, bool filtros, bool nueva) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    QString sql;
    QVariantList valores;
    // The statement and its values are built once, outside the timing. pCruda takes them from the
    // same function and filter, so both sides read the same rows.
    pDameSQLCenso(fFiltro(filtros), sql, valores);
    std::unique_ptr<clsModeloReport> modelo = fModeloCenso();
    int leidas = 0;
    QString error;
    // The kept grid is loaded once before the clock starts, so that the first timed pass also
    // empties and refills a full grid.
    if (!nueva && !fLeeGridCenso(sql, valores, QDate(2024, 6, 15), *modelo, leidas, error))
        return estado.SkipWithError("load failed");
    for (auto _ : estado) {
        if (nueva) {
            // the window's first load: a grid just made (the earlier one's freeing not timed)
            estado.PauseTiming();
            // The old grid is freed before the new one is made. Assigning directly would build the
            // new model while the old rows were still in memory.
            modelo.reset();
            modelo = fModeloCenso();
            estado.ResumeTiming();
        } else {
            // Emptying the grid is part of a reload, so here it counts in the time.
            modelo->pBorraFilas();
        }
        if (!fLeeGridCenso(sql, valores, QDate(2024, 6, 15), *modelo, leidas, error)) estado.SkipWithError("load failed");
        benchmark::DoNotOptimize(modelo->fNumFilas());
    }
}

// The same query by raw sqlite3 steps, every column read as text.
void pCruda(benchmark::State& estado, bool filtros) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    QString sql;
    QVariantList valores;
    pDameSQLCenso(fFiltro(filtros), sql, valores);
    // The loop over the benchmark state is inside pLecturaCruda. It reads through the session's
    // own connection, with the same open database as the grid.
    pLecturaCruda(estado, gConFiches(), sql, valores);
}

// The first 10,000 codes, the very animals to which fPrepara gave history lines.
QStringList fMarcados() {
    QStringList r;
    for (int i = 0; i < kMarcados; ++i) r << fCodigo(i);
    return r;
}

void BM_Rejilla(benchmark::State& e) { pRejilla(e, false, false); }
void BM_RejillaNueva(benchmark::State& e) { pRejilla(e, false, true); }
void BM_Cruda(benchmark::State& e) { pCruda(e, false); }
void BM_RejillaFiltros(benchmark::State& e) { pRejilla(e, true, false); }
void BM_CrudaFiltros(benchmark::State& e) { pCruda(e, true); }

// "Corral" of the ticked animals, to one pen and back in turns.
void BM_Cambio(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    const QStringList codigos = fMarcados();
    int vuelta = 0;
    for (auto _ : estado) {
        bool cuentaFallida = false;
        QString error;
        // The pen alternates 48, 49, 48 as vuelta goes 1, 2, 3, so each pass changes the value
        // that the one before left. BM_CambioCrudo uses 46 and 47, so neither benchmark starts on
        // a pen the other wrote.
        if (!fModificaCenso(6, ++vuelta % 2 ? S("48") : S("49"), codigos, cuentaFallida, error))
            estado.SkipWithError("bulk change failed");
    }
}

// The same statements, raw and prepared once, in one transaction.
void BM_CambioCrudo(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsConexionBD& f = gConFiches();
    // Qt returns the handle as a QVariant that contains a sqlite3*, so data() points to that
    // pointer and has to be dereferenced once. The connection still belongs to the Qt driver and
    // must not be closed here.
    sqlite3* db = *static_cast<sqlite3**>(f.fBaseQt().driver()->handle().data());
    const QByteArray historico =
        f.fCalifica(S("UPDATE HistGana SET NumLote = ? WHERE Codigo = ? AND IdExp = '99' AND FechaAlta = "
                      "(SELECT FechaAlt FROM Ganado WHERE Codigo = ? AND IdExp = '99')"))
            .toUtf8();
    const QByteArray censo = f.fCalifica(S("UPDATE Ganado SET NumLote = ? WHERE Codigo = ? AND IdExp = '99'")).toUtf8();
    const QByteArray madres = f.fCalifica(S("UPDATE CabMadres SET Lote = ? WHERE Codigo = ? AND IdExp = '99'")).toUtf8();
    QVector<QByteArray> codigos;
    // The codes are converted before the timing, and the vector keeps their bytes alive for the
    // static bindings below.
    for (const QString& c : fMarcados()) codigos << c.toUtf8();
    int vuelta = 0;
    for (auto _ : estado) {
        const char* lote = ++vuelta % 2 ? "46" : "47";
        // IMMEDIATE takes the write lock at the start, not at the first UPDATE. The single
        // transaction also avoids a commit for each of the 30,000 statements.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* s[3] = {};
        sqlite3_prepare_v2(db, historico.constData(), -1, &s[0], nullptr);
        sqlite3_prepare_v2(db, censo.constData(), -1, &s[1], nullptr);
        sqlite3_prepare_v2(db, madres.constData(), -1, &s[2], nullptr);
        for (const QByteArray& c : codigos)
            for (int k = 0; k < 3; ++k) {
                // SQLITE_STATIC tells SQLite not to copy the text, so lote and the code must stay
                // unchanged until the statement has run. Both outlive the inner loop.
                sqlite3_bind_text(s[k], 1, lote, -1, SQLITE_STATIC);
                sqlite3_bind_text(s[k], 2, c.constData(), int(c.size()), SQLITE_STATIC);
                // Only the history UPDATE has a third parameter, the code in its subquery for the
                // current entry date.
                if (k == 0) sqlite3_bind_text(s[k], 3, c.constData(), int(c.size()), SQLITE_STATIC);
                // An UPDATE that matches no row also ends in SQLITE_DONE. That is the normal case
                // for the dams' statement with 9,000 of the 10,000 codes.
                if (sqlite3_step(s[k]) != SQLITE_DONE) estado.SkipWithError("statement failed");
                // A statement that has been stepped must be reset before it can be bound again;
                // otherwise the binds for the next animal would be refused.
                sqlite3_reset(s[k]);
            }
        for (sqlite3_stmt* x : s) sqlite3_finalize(x);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
}

}  // namespace

BENCHMARK(BM_Cruda)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Rejilla)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RejillaNueva)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CrudaFiltros)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RejillaFiltros)->Unit(benchmark::kMillisecond)->Iterations(5);
// The bulk changes are registered after the reads, so the grid and the raw query are measured on
// the farm as it was seeded.
BENCHMARK(BM_CambioCrudo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Cambio)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("census grid, 100,000 animals, no filter / raw read: %.2fx (target <= 2.0x)\n",
                informe.fRazon("BM_Rejilla", "BM_Cruda"));
    std::printf("census grid, 100,000 animals, no filter, first load of a new grid / raw read: %.2fx\n",
                informe.fRazon("BM_RejillaNueva", "BM_Cruda"));
    std::printf("census grid, 100,000 animals, three filters / raw read: %.2fx (target <= 2.0x)\n",
                informe.fRazon("BM_RejillaFiltros", "BM_CrudaFiltros"));
    std::printf("bulk change of 10,000 animals / raw UPDATEs: %.2fx\n", informe.fRazon("BM_Cambio", "BM_CambioCrudo"));
    // The session is closed before the installation it works on is freed, and both happen while
    // the application object exists.
    pCierraSesionPrueba();
    gDatos.reset();
    return 0;
}
