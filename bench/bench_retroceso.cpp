// Cost of rolling a farm of 100,000 register-book lines back over its last 10,000 (half entries,
// half exits of older animals, with their exit documents): the whole roll-back (safety copy of
// the farm file and its counters, the lines undone, the registers cleaned, the recount, in one
// unit of work) beside raw deletes of the same rows through the sqlite3 library in one
// transaction, in the same run; the animals entered in guides of 100, and again in guides of
// 10,000 (an exit undone finds its animal's entry line whatever the size of its guide).
// With PRADOMAR_BENCH_PG, the same roll-back of the same rows on the server's farm 99 (its safety
// copy made by the server's dump tool), beside the fewest plain libpq statements that store the
// same rows: the exits' document lines deleted, their animals put back into the census from
// their entry lines, the entries' animals deleted from it, the documents left empty deleted, the
// totals and counters written, the lines deleted; all in one transaction on the same connection.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QSqlQuery>
#include <cstdio>

#include "CrudoPg.h"
#include "InformeRazon.h"
#include "LecturaCruda.h"
#include "SesionBench.h"
#include "TrazaSentencias.h"
#include "common/Globales.h"
#include "maintenance/copias/CopiaEnLinea.h"
#include "maintenance/copias/HerramientasServidor.h"
#include "maintenance/copias/RetrocesoLibro.h"
#include "platform/clsConexionBD.h"

namespace {

// Builds a farm whose every row can be computed from its line number, rolls it back to the day of
// the last kept line, and times that beside plain statements that reach the rows by the same
// arithmetic. On SQLite, fPreparaGranja fills the farm once for a guide size and keeps a template
// file, which fReponeGranja copies back before each iteration. On the server, fReponeServidor
// writes the rows again each time. The date helpers, fEsSalida and the guide numbering are shared
// rules: the SQL of the server half repeats them, so a change in one half must be made in the
// other.
constexpr int kLineas = 100000, kDeshechas = 10000;
// The number is padded to 12 digits, so animal 2 is ES000000000002; the last 10 characters serve
// as NumAbre.
QString fCodigo(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }
QDate fDia(int n) { return QDate(2000, 1, 1).addDays((n - 1) / 10); }
// Same text form as the dates stored in the book, year first, so comparing the texts orders them
// as dates.
QString fTextoDia(int n) { return fDia(n).toString(QStringLiteral("yyyy-MM-dd 00:00:00")); }
// the date rolled back to: the day of the last line kept
QDate fCorte() { return fDia(kLineas - kDeshechas); }
QString fRutaGranja() { return fRutaEnCarpeta(fCarpetaDatos(), QStringLiteral("Fiches99.db")); }
QString fRutaPlantilla() { return fProgramaBench().path() + QStringLiteral("/plantilla.db"); }

// The line n's exit (the lines after the cut alternate: an entry, then an exit of animal n - 90000).
bool fEsSalida(int n) { return n > kLineas - kDeshechas && n % 2 == 0; }

// The animals' entry guide.
QString fGuiaAlta(int animal, int porGuia) { return QStringLiteral("G%1").arg(animal / porGuia); }

// Called at the start of each SQLite benchmark, but the work is done only when the guide size
// differs from the last one prepared. The outcome is remembered too: after a failure, another call
// with the same size returns false without a new try.
bool fPreparaGranja(int porGuia) {
    static int hecha = 0;
    static bool bien = false;
    if (hecha == porGuia) return bien;
    hecha = porGuia;
    bien = false;
    if (!fSesionBench()) return false;
    clsConexionBD& f = gConFiches();
    // The second guide size refills the same farm, so the rows of the first must go before the
    // inserts.
    for (const char* t : {"HistGana", "Ganado", "CLineGan"}) f.fEjecuta(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    // One transaction for all the inserts; a commit for each row would make the filling far
    // slower.
    f.fIniciaTransaccion();
    QSqlQuery h(f.fBaseQt()), g(f.fBaseQt()), d(f.fBaseQt());
    h.prepare(QStringLiteral("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, Sexo, Fecha, FechaAlta, "
                             "GuiaAlta, GuiaBaja, IdExp, Explotacion, Machos, Hembras, NumAbre) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                             "'99', '99', 0, 0, ?)"));
    d.prepare(QStringLiteral("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, GuiaBaja) VALUES (?, '2020', ?, '99', ?)"));
    // Animals that leave. The set is complete only after the last line, which is why the census is
    // written in a second loop.
    QSet<int> fuera;
    for (int n = 1; n <= kLineas; ++n) {
        const bool salida = fEsSalida(n);
        const int animal = salida ? n - (kLineas - kDeshechas) : n;
        const QString guia = salida ? QStringLiteral("GB%1").arg(n / 100) : QString();
        const QVariantList v{1.0 + (n - 1) / 20, 1.0 + (n - 1) % 20, double(n), fCodigo(animal),
                             salida ? QStringLiteral("B") : QStringLiteral("A"), animal % 2 ? QStringLiteral("M") : QStringLiteral("H"),
                             fTextoDia(n), fTextoDia(animal), fGuiaAlta(animal, porGuia), guia, fCodigo(animal).right(10)};
        for (int c = 0; c < v.size(); ++c) h.bindValue(c, v[c]);
        h.exec();
        if (salida) {
            fuera.insert(animal);
            // The document number and the exit guide are the same text, so the guide of a book
            // line leads to its document.
            d.bindValue(0, guia);
            d.bindValue(1, fCodigo(animal));
            d.bindValue(2, guia);
            d.exec();
        }
    }
    g.prepare(QStringLiteral("INSERT INTO Ganado (Codigo, NumAbre, Macho, Provisional, GuiaAlta, IdExp) VALUES (?, ?, ?, 'A', ?, '99')"));
    for (int n = 1; n <= kLineas; ++n) {
        // The number of an exit line is not an animal of its own, and animals in the set have
        // left. That leaves 100,000 - 5,000 - 5,000 = 90,000 census rows.
        if (fEsSalida(n) || fuera.contains(n)) continue;
        g.bindValue(0, fCodigo(n));
        g.bindValue(1, fCodigo(n).right(10));
        g.bindValue(2, n % 2 ? QStringLiteral("M") : QStringLiteral("H"));
        g.bindValue(3, fGuiaAlta(n, porGuia));
        g.exec();
    }
    // The commit comes before the copy, so that the template holds the finished farm.
    f.fConfirmaTransaccion();
    clsErrorCopia e;
    bien = fCopiaEnLinea(fRutaGranja(), fRutaPlantilla(), e);
    return bien;
}

// The farm as prepared, its counters as the book leaves them, no safety copy.
bool fReponeGranja() {
    clsErrorCopia e;
    // The roll-back makes a safety copy, so without this the copies of earlier iterations would
    // still be there.
    QDir(fCarpetaCopiasLibro()).removeRecursively();
    // Copying the farm file back does not touch the counters and totals, which are reached through
    // two other connections, so they are written apart. UltHoja is 100000 / 20 = 5000 with its 20
    // lines full, the place of the last line. The chain stops at the first step that fails.
    return fCopiaEnLinea(fRutaPlantilla(), fRutaGranja(), e) &&
           gConTablas().fEjecuta(QStringLiteral("UPDATE ContadorHojas SET UltHoja = ?, NumLinea = 20, NumOrden = ? WHERE "
                                                "Explotacion = '99'"),
                                 {double(kLineas / 20), double(kLineas)}) &&
           gConEmpresas().fEjecuta(QStringLiteral("UPDATE Explotaciones SET UltimoNumeroPagina = 1, TotalMachos = 45000, "
                                                  "TotalHembras = 45000 WHERE Id = '99'"));
}

// Each iteration on the farm as prepared (untimed); false after the error.
bool fIteracion(benchmark::State& estado) {
    // The timer is still stopped on return: the caller must call ResumeTiming when its own
    // preparation is done, or leave the loop on false.
    estado.PauseTiming();
    const bool bien = fReponeGranja();
    if (!bien) estado.SkipWithError("farm not reset");
    return bien;
}

void BM_Retroceso(benchmark::State& estado) {
    if (!fPreparaGranja(int(estado.range(0)))) {
        estado.SkipWithError("no data folder");
        return;
    }
    for (auto _ : estado) {
        if (!fIteracion(estado)) break;
        // A fresh request for each iteration, since the roll-back writes its line count and error
        // into it.
        clsRetroceso r;
        r.fecha = fCorte();
        estado.ResumeTiming();
        // Built after the timer resumes, so setting up the trace counts in the measured time. It
        // takes the connection's handle anew in each iteration, after the farm has been put back.
        clsTrazaSentencias traza(fSqliteDe(gConFiches()));
        // The line count is checked besides the result, so a roll-back that undid more or fewer
        // than 10,000 lines gives no figure.
        if (fRetrocedeExplotacion(r) != ResultadoRetroceso::Hecho || r.lineas != kDeshechas) {
            std::fprintf(stderr, "%s\n", qPrintable(r.error));
            estado.SkipWithError("roll-back failed");
            break;
        }
    }
}

// Lower bound for the roll-back on SQLite: it deletes census rows, document lines and book lines,
// but puts no animal back, counts nothing and makes no copy.
void BM_BorradoDirecto(benchmark::State& estado) {
    if (!fPreparaGranja(int(estado.range(0)))) {
        estado.SkipWithError("no data folder");
        return;
    }
    for (auto _ : estado) {
        if (!fIteracion(estado)) break;
        estado.ResumeTiming();
        // Opens its own connection inside the timed part, so opening, commit and close all count.
        sqlite3* bd = nullptr;
        sqlite3_open_v2(fRutaGranja().toUtf8().constData(), &bd, SQLITE_OPEN_READWRITE, nullptr);
        // IMMEDIATE takes the write lock at the start instead of at the first delete.
        sqlite3_exec(bd, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt *ganado = nullptr, *linea = nullptr, *libro = nullptr;
        sqlite3_prepare_v2(bd, "DELETE FROM Ganado WHERE Codigo = ? AND IdExp = '99'", -1, &ganado, nullptr);
        sqlite3_prepare_v2(bd, "DELETE FROM CLineGan WHERE Codigo = ? AND GuiaBaja = ? AND IdExp = '99'", -1, &linea, nullptr);
        // Keys are computed from the line number rather than read from the book, so these deletes
        // do not depend on the book lines still being there.
        for (int n = kLineas - kDeshechas + 1; n <= kLineas; ++n) {
            if (fEsSalida(n)) {
                const QByteArray c = fCodigo(n - (kLineas - kDeshechas)).toUtf8(), g = QStringLiteral("GB%1").arg(n / 100).toUtf8();
                // SQLITE_TRANSIENT makes the library copy the text, because the byte arrays end
                // with this block while the binding stays in the statement.
                sqlite3_bind_text(linea, 1, c.constData(), int(c.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(linea, 2, g.constData(), int(g.size()), SQLITE_TRANSIENT);
                sqlite3_step(linea);
                // A statement that has been stepped must be reset before it accepts new bindings.
                sqlite3_reset(linea);
            } else {
                const QByteArray c = fCodigo(n).toUtf8();
                sqlite3_bind_text(ganado, 1, c.constData(), int(c.size()), SQLITE_TRANSIENT);
                sqlite3_step(ganado);
                sqlite3_reset(ganado);
            }
        }
        const QByteArray corte = fCorte().toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
        sqlite3_prepare_v2(bd, "DELETE FROM HistGana WHERE Fecha > ? AND IdExp = '99'", -1, &libro, nullptr);
        sqlite3_bind_text(libro, 1, corte.constData(), int(corte.size()), SQLITE_TRANSIENT);
        sqlite3_step(libro);
        // All three statements are finalized before the close, since sqlite3_close refuses a
        // connection that still has open ones.
        sqlite3_finalize(ganado);
        sqlite3_finalize(linea);
        sqlite3_finalize(libro);
        if (sqlite3_exec(bd, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) estado.SkipWithError("raw delete failed");
        sqlite3_close(bd);
    }
}

// ---- the server ----

// The farm's lines, census and exit document lines of fPreparaGranja, written by the server
// itself from a series; the counters and totals as fReponeGranja leaves them.
bool fReponeServidor(int porGuia) {
    clsConexionBD& f = gConFiches();
    QDir(fCarpetaCopiasLibro()).removeRecursively();
    // Works on the session's own server connection, not on a second one.
    clsCrudoPg pg(fPgDe(f));
    // As text, because both numbers are pasted into the SQL below: corte is 90000, the last kept
    // line, and not a date as in pCrudoRetroceso.
    const std::string corte = std::to_string(kLineas - kDeshechas), guia = std::to_string(porGuia);
    // n: the line; a: its animal; s: an exit
    const std::string filas =
        " FROM (SELECT n, a, s, 'ES' || lpad(a::text, 12, '0') AS codigo FROM (SELECT n, n > " + corte +
        " AND n % 2 = 0 AS s, CASE WHEN n > " + corte + " AND n % 2 = 0 THEN n - " + corte +
        " ELSE n END AS a FROM generate_series(1, " + std::to_string(kLineas) + ") AS n) AS x) AS l";
    pg.fEjecuta("BEGIN");
    // CCabeGan is emptied as well and not filled again below, so the farm starts with document
    // lines but no document headers.
    for (const char* t : {"HistGana", "Ganado", "CLineGan", "CCabeGan"})
        pg.fEjecuta(fSqlPg((std::string("DELETE FROM ") + t).c_str()).c_str());
    pg.fEjecuta((fSqlPg("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, Sexo, Fecha, FechaAlta, "
                        "GuiaAlta, GuiaBaja, IdExp, Explotacion, Machos, Hembras, NumAbre) ") +
                 "SELECT 1 + (n - 1) / 20, 1 + (n - 1) % 20, n, codigo, CASE WHEN s THEN 'B' ELSE 'A' END, "
                 "CASE WHEN a % 2 = 1 THEN 'M' ELSE 'H' END, DATE '2000-01-01' + (n - 1) / 10, "
                 "DATE '2000-01-01' + (a - 1) / 10, 'G' || (a / " + guia + "), "
                 "CASE WHEN s THEN 'GB' || (n / 100) END, '99', '99', 0, 0, right(codigo, 10)" + filas)
                    .c_str());
    pg.fEjecuta((fSqlPg("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, GuiaBaja) ") +
                 "SELECT 'GB' || (n / 100), '2020', codigo, '99', 'GB' || (n / 100)" + filas + " WHERE s")
                    .c_str());
    // The second condition stands in for the set of departed animals: they are the even ones up to
    // 10000, so 90,000 rows remain here too.
    pg.fEjecuta((fSqlPg("INSERT INTO Ganado (Codigo, NumAbre, Macho, Provisional, GuiaAlta, IdExp) ") +
                 "SELECT codigo, right(codigo, 10), CASE WHEN a % 2 = 1 THEN 'M' ELSE 'H' END, 'A', 'G' || (a / " + guia +
                 "), '99'" + filas + " WHERE NOT s AND NOT (a <= " + std::to_string(kDeshechas) + " AND a % 2 = 0)")
                    .c_str());
    pg.fEjecuta("COMMIT");
    // Refreshes the planner's statistics after the tables were emptied and refilled, so that the
    // measured statements are planned for their present size.
    for (const char* t : {"HistGana", "Ganado", "CLineGan"}) pg.fEjecuta(fSqlPg((std::string("ANALYZE ") + t).c_str()).c_str());
    if (!pg.fBien()) std::fprintf(stderr, "server farm: %s\n", pg.fError().c_str());
    // Counters and totals go through the program's other connections, after the commit above and
    // only if the farm was written without error.
    return pg.fBien() &&
           gConTablas().fEjecuta(QStringLiteral("UPDATE ContadorHojas SET UltHoja = ?, NumLinea = 20, NumOrden = ? WHERE "
                                                "Explotacion = '99'"),
                                 {double(kLineas / 20), double(kLineas)}) &&
           gConEmpresas().fEjecuta(QStringLiteral("UPDATE Explotaciones SET UltimoNumeroPagina = 1, TotalMachos = 45000, "
                                                  "TotalHembras = 45000 WHERE Id = '99'"));
}

void BM_RetrocesoServidor(benchmark::State& estado) {
    if (!fSesionServidorBench()) return estado.SkipWithError("no server session");
    const int porGuia = int(estado.range(0));
    for (auto _ : estado) {
        estado.PauseTiming();
        // There is no template here: the whole farm is generated again for each iteration while
        // the timer is paused.
        if (!fReponeServidor(porGuia)) return estado.SkipWithError("server farm not reset");
        clsRetroceso r;
        r.fecha = fCorte();
        estado.ResumeTiming();
        if (fRetrocedeExplotacion(r) != ResultadoRetroceso::Hecho || r.lineas != kDeshechas) {
            std::fprintf(stderr, "%s\n", qPrintable(r.error));
            return estado.SkipWithError("roll-back failed");
        }
    }
}

// The same rows by the fewest plain libpq statements; with `copia`, after the same safety copy of
// the farm's schema by the server's dump tool.
void pCrudoRetroceso(benchmark::State& estado, bool copia) {
    // Body of both server baselines. Every statement finds its rows through the book lines after
    // the cut, so the book itself has to be deleted last.
    if (!fSesionServidorBench()) return estado.SkipWithError("no server session");
    const int porGuia = int(estado.range(0));
    const QString volcado = fProgramaBench().path() + QStringLiteral("/crudo.dump");
    const std::string corte = "'" + fCorte().toString(QStringLiteral("yyyy-MM-dd")).toStdString() + "'";
    // the lines after the date, of the table aliased `a` ("H." say)
    const auto despuesDe = [&](const std::string& a) { return " " + a + "Fecha > " + corte + " AND " + a + "IdExp = '99'"; };
    const std::string despues = despuesDe("");
    // These two tables are not the farm's, so their full names come from the connections they
    // belong to.
    const std::string tablas = gConTablas().fCalifica(QStringLiteral("ContadorHojas")).toStdString();
    const std::string empresas = gConEmpresas().fCalifica(QStringLiteral("Explotaciones")).toStdString();
    pCrudoPg(estado, [&] { fReponeServidor(porGuia); }, [&](clsCrudoPg& pg) {
        QString error;
        // The dump comes before the first delete, as a safety copy must. It is limited to the
        // farm's schema, and each pass writes to the same file name.
        if (copia && !fEjecutaHerramienta(QStringLiteral("pg_dump"),
                                          {QStringLiteral("--format=custom"), QStringLiteral("--file=") + volcado,
                                           QStringLiteral("--schema=f99"),
                                           QStringLiteral("--dbname=") + fConexionHerramientas(fCarpetaDatos())},
                                          error)) {
            std::fprintf(stderr, "dump: %s\n", qPrintable(error));
            // Division by zero is an error on the server, and inside a transaction it makes
            // PostgreSQL refuse the statements that follow, so a pass without its dump cannot be
            // taken for a good one.
            pg.fEjecuta("SELECT 1 / 0");  // the pass fails
        }
        // Code and guide must both match, so another exit of the same animal under a different
        // guide keeps its document line.
        pg.fEjecuta(fSqlPg(("DELETE FROM CLineGan C USING HistGana H WHERE C.IdExp = '99' AND C.Codigo = H.Codigo AND "
                            "C.GuiaBaja = H.GuiaBaja AND H.Alta_Baja = 'B' AND" + despuesDe("H.")).c_str()).c_str());
        pg.fEjecuta(fSqlPg(("INSERT INTO Ganado (Codigo, FechaNac, Macho, Raza, FechaAlt, Procedencia, CausaAlt, FechaBaj, "
                            "Destino, CausaBaj, ClavControl, Observa, NumHojCens, NumLote, FechaLote, NumAbre, Provisional, "
                            "GuiaAlta, GuiaBaja, CausaCerti, FecCerti, NumReg, seCertifica, IdExp) "
                            "SELECT DISTINCT ON (E.Codigo) E.Codigo, E.FecNac, E.Sexo, E.Raza, E.FechaAlta, E.Procedencia, "
                            "E.CausaAlta, E.FechaBaja, E.Destino, E.CausaBaja, E.ClavControl, E.Observa, E.NumHoja, "
                            "E.NumLote, E.FechaLote, E.NumAbre, 'A', E.GuiaAlta, E.GuiaBaja, '', NULL, '', 'N', '99' "
                            "FROM HistGana B JOIN HistGana E ON E.Codigo = B.Codigo AND E.Alta_Baja = 'A' AND "
                            "E.GuiaAlta = B.GuiaAlta AND E.IdExp = '99' WHERE B.Alta_Baja = 'B' AND" + despuesDe("B.") +
                            " ORDER BY E.Codigo, E.NumRegis DESC").c_str()).c_str());
        // Runs after the insert above: an animal that both entered and left after the cut would be
        // put back there and has to be removed here. In the reverse order it would stay in the
        // census.
        for (const char* t : {"ImpGastComun", "ImpGastExtra", "Ganado"}) {
            const std::string clave = std::string(t) == "Ganado" ? "Codigo" : "NumIden";
            pg.fEjecuta(fSqlPg((std::string("DELETE FROM ") + t + " WHERE IdExp = '99' AND " + clave +
                                " IN (SELECT Codigo FROM HistGana WHERE Alta_Baja = 'A' AND" + despues + ")").c_str())
                            .c_str());
        }
        // Depends on the document lines being gone already, because a header is removed only when
        // no line with its guide is left.
        pg.fEjecuta(fSqlPg(("DELETE FROM CCabeGan C WHERE C.IdExp = '99' AND C.NumProvi IN (SELECT GuiaBaja FROM HistGana "
                            "WHERE Alta_Baja = 'B' AND" + despues + ") AND NOT EXISTS (SELECT 1 FROM CLineGan L WHERE "
                            "L.GuiaBaja = C.NumProvi AND L.IdExp = '99')").c_str()).c_str());
        // an exit undone counts one animal back, an entry undone one less
        const std::string paso = "CASE WHEN Alta_Baja = 'B' THEN 1 ELSE -1 END";
        // With this data the undone entries are 5,000 odd animals (M) and the undone exits 5,000
        // even ones (H), so the sums are -5000 and +5000. COALESCE matters when a sex has no
        // undone line: its sum would be NULL and would wipe the total.
        pg.fEjecuta(("UPDATE " + empresas + " SET TotalMachos = TotalMachos + S.M, TotalHembras = TotalHembras + S.H FROM "
                     "(SELECT COALESCE(SUM(CASE WHEN Sexo = 'M' THEN " + paso + " END), 0) AS M, COALESCE(SUM(CASE WHEN "
                     "Sexo = 'H' THEN " + paso + " END), 0) AS H FROM " + fSqlPg("HistGana") + " WHERE" + despues +
                     ") AS S WHERE Id = '99'").c_str());
        pg.fEjecuta(("UPDATE " + tablas + " SET UltHoja = 4500, NumLinea = 20, NumOrden = NumOrden - " +
                     std::to_string(kDeshechas) + " WHERE Explotacion = '99'").c_str());
        // Last on purpose, since the statements above select their animals, guides and sums from
        // these lines.
        pg.fEjecuta(fSqlPg(("DELETE FROM HistGana WHERE" + despues).c_str()).c_str());
    });
}
void BM_CrudoPg(benchmark::State& estado) { pCrudoRetroceso(estado, false); }
void BM_CrudoPgCopia(benchmark::State& estado) { pCrudoRetroceso(estado, true); }

}  // namespace

// guides of 100 entries, then of 10,000: each size's roll-back beside its raw deletes
BENCHMARK(BM_Retroceso)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(100);
BENCHMARK(BM_BorradoDirecto)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(100);
// Each size keeps its two benchmarks together, so in this order the farm is filled twice and not
// four times.
BENCHMARK(BM_Retroceso)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(10000);
BENCHMARK(BM_BorradoDirecto)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(10000);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Declared in main because pInstalaMensajes receives its address, and the benchmarks run while
    // it is still alive.
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    // after the embedded back-end: the session moves to the server's farm
    if (fHayServidorBench())
        for (int porGuia : {100, 10000}) {
            // Registered before Initialize and the run, and only with a server at hand; without
            // one these names do not exist in the results.
            benchmark::RegisterBenchmark("BM_RetrocesoServidor", BM_RetrocesoServidor)
                ->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(porGuia);
            benchmark::RegisterBenchmark("BM_CrudoPg", BM_CrudoPg)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(porGuia);
            benchmark::RegisterBenchmark("BM_CrudoPgCopia", BM_CrudoPgCopia)
                ->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(porGuia);
        }
    benchmark::Initialize(&argc, argv);
    // The names carry the argument after a slash, as the library writes it, so changing an Arg
    // above means changing the texts here and below.
    clsInformeRazon informe("BM_Retroceso/100", "BM_BorradoDirecto/100");
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.pImprime("roll-back of 10,000 lines over 100,000 / raw deletes of the same rows", 3);
    const double guia = informe.fRazon("BM_Retroceso/10000", "BM_BorradoDirecto/10000");
    // The line is left out when there is no positive ratio to print.
    if (guia > 0)
        std::printf("roll-back of 10,000 lines over 100,000, guides of 10,000 entries / raw deletes of the same rows: "
                    "%.2fx (target <= 3.0x)\n", guia);
    for (const char* g : {"100", "10000"}) {
        // The same roll-back time is divided by both baselines, without and with the dump; the
        // printed limit of 4.0 belongs to the second.
        const std::string medido = std::string("BM_RetrocesoServidor/") + g;
        const double r = informe.fRazon(medido, std::string("BM_CrudoPg/") + g);
        const double c = informe.fRazon(medido, std::string("BM_CrudoPgCopia/") + g);
        if (r > 0)
            std::printf("roll-back on the server, 10,000 lines over 100,000, guides of %s entries / raw libpq statements "
                        "of the same rows: %.2fx, / the same after the same dump of the farm: %.2fx (target <= 4.0x)\n",
                        g, r, c);
    }
    // Comes after the last figure is printed, when no benchmark needs the server session any more.
    pCierraServidorBench();
    return 0;
}
