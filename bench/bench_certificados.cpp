// Cost of the generation of registration certificates on the embedded back-end: 20,000 open
// entry rows over 200 days registered by fGeneraExplotacion in its one unit of work, beside the
// same headers, lines, counter and history marks written by raw prepared statements in one
// transaction (the first baseline), and beside the same rows written the plain way on
// the library's C API: a few statements a day, with and without the reads the generation makes
// (the headers there, the open exits, each day's counter, header and lines looked for; the
// same-work baseline is the one with them). With PRADOMAR_BENCH_PG naming a server, the
// generation on the server beside the same few statements a day by raw libpq.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "CrudoPg.h"
#include "InformeRazon.h"
#include "SesionBench.h"
#include "certification/GeneraCertificados.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

namespace {

// Times one job, turning open entry rows into a certificate per day, by several routes over the
// same data, and prints the ratios. fPreparada seeds each session once; before each timed pass
// pReabre undoes the previous one, so each route starts from the same open rows and the same
// counter. The embedded benchmarks must come first, because the server ones switch gServidor on
// and nothing switches it off. main registers the server pair, runs everything through one
// reporter and reads the ratios from it by benchmark name, so those names must match the
// registered ones.
constexpr int kFilas = 20000;
constexpr int kDias = 200;
const QDate kInicio(2010, 1, 1);

// Pads the index to twelve digits, so 7 gives ES000000000007. Each row therefore has its own
// Codigo, which lets BM_Directo mark a single entry by Codigo alone within the farm.
QString fAnimal(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }
// Rows are dealt round the days: 0, 200 and 400 all fall on 2010-01-01 and 199 on 2010-07-19. With
// 20,000 rows that makes exactly 100 entries a day, and kFilas must stay at least kDias or some
// days would have no certificate.
QDate fDia(int i) { return kInicio.addDays(i % kDias); }

// Also picks the slot of the static arrays in fPreparada, so the embedded and the server data are
// each prepared once and remembered apart.
bool gServidor = false;  // the session on the server data folder

bool fPreparada() {
    static bool hechas[2] = {false, false}, bienes[2] = {false, false};
    bool& hecha = hechas[gServidor];
    bool& bien = bienes[gServidor];
    if (hecha) return bien;
    // Set before the work starts, so a failed preparation is not tried again: bien stays false and
    // each later call for that session returns false at once.
    hecha = true;
    if (!(gServidor ? fSesionServidorBench() : fSesionBench())) return false;
    clsConexionBD& f = gConFiches();
    clsConexionBD& t = gConTablas();
    // The farm's counter row is deleted before it is inserted, so a data folder that already holds
    // one doesn't end up with two. It starts at 00001, the number taken by the initial
    // registration below, which leaves 00002 for the first generated certificate.
    if (!t.fEjecuta(QStringLiteral("DELETE FROM ContaCerti WHERE Explotacion = '99'")) ||
        !t.fEjecuta(QStringLiteral("INSERT INTO ContaCerti (Explotacion, UltCerti, UltCerVeter) VALUES ('99', '00001', "
                                   "'00000')")))
        return false;
    // One unit spans the initial header and all 20,000 entries, instead of one per insert. It is
    // confirmed only when every insert has passed, since bien stops the loop at the first failure
    // and guards fConfirma.
    UnidadTrabajo u(f);
    // the initial registration, then the open entries
    bien = f.fEjecuta(QStringLiteral("INSERT INTO CabeAltCerti (Fecha, NumReg, FecCrea, IdExp) VALUES (?, '00001', ?, "
                                     "'99')"),
                      {kInicio.addDays(-1), kInicio.addDays(-1)});
    QSqlQuery q(f.fBaseQt());
    q.prepare(QStringLiteral("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, Fecha, FechaAlta, "
                             "GuiaAlta, Procedencia, CausaAlta) VALUES (1, ?, ?, '99', 'A', ?, ?, 'GA-1', 'P1', 'C1')"));
    for (int i = 0; bien && i < kFilas; ++i) {
        // The day is written as text with a midnight time. The raw statements compare days with
        // this same form, both for equality and for ranges, so a change of format here has to be
        // made there too.
        const QString dia = fDia(i).toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
        q.addBindValue(double(i + 1));
        q.addBindValue(fAnimal(i));
        q.addBindValue(dia);
        q.addBindValue(dia);
        bien = q.exec();
    }
    bien = bien && u.fConfirma();
    return bien;
}

// Every entry open again, the counter back after the initial registration.
void pReabre() {
    clsConexionBD& f = gConFiches();
    // The initial registration's header is the one kept; generated headers start at 00002, so the
    // test on NumReg removes them all.
    f.fEjecuta(QStringLiteral("DELETE FROM CabeAltCerti WHERE NumReg <> '00001'"));
    f.fEjecuta(QStringLiteral("DELETE FROM LineAltCerti"));
    // An entry counts as open while FecCerti or CausaCerti is null, or CausaCerti is empty.
    // Clearing the marks brings all the entries back; without it a second pass would find nothing
    // to certify.
    f.fEjecuta(QStringLiteral("UPDATE HistGana SET CausaCerti = NULL, FecCerti = NULL, NumReg = NULL"));
    gConTablas().fEjecuta(QStringLiteral("UPDATE ContaCerti SET UltCerti = '00001' WHERE Explotacion = '99'"));
}

void BM_Generacion(benchmark::State& estado) {
    if (!fPreparada()) {
        estado.SkipWithError("no data folder");
        return;
    }
    for (auto _ : estado) {
        // Reopening the rows and filling in the request stay outside the clock, so the time is
        // that of fGeneraExplotacion and the check after it.
        estado.PauseTiming();
        pReabre();
        tGeneracionCerti g;
        g.farm = QStringLiteral("99");
        g.desde = kInicio;
        g.hasta = kInicio.addDays(kDias);
        estado.ResumeTiming();
        clsAvisos avisos;
        // One certificate is expected for each day with entries, so altas must hold 200. A run
        // that succeeds but covers fewer days is reported as an error and not as a fast time.
        if (fGeneraExplotacion(g, avisos) != ResultadoGeneracion::Generado || g.altas.size() != kDias)
            estado.SkipWithError("fGeneraExplotacion failed");
    }
}

void BM_Directo(benchmark::State& estado) {
    if (!fPreparada()) {
        estado.SkipWithError("no data folder");
        return;
    }
    clsConexionBD& f = gConFiches();
    for (auto _ : estado) {
        estado.PauseTiming();
        pReabre();
        estado.ResumeTiming();
        // Opened after the clock resumes, so starting and confirming the unit are part of the
        // measured cost, as they are for the generation.
        UnidadTrabajo u(f);
        QSqlQuery abiertas(f.fBaseQt());
        abiertas.exec(QStringLiteral("SELECT FechaAlta, Codigo, GuiaAlta, Procedencia FROM HistGana WHERE IdExp = '99' "
                                     "AND Alta_Baja = 'A' AND (FecCerti IS NULL OR CausaCerti IS NULL OR CausaCerti = "
                                     "'') ORDER BY FechaAlta, Codigo"));
        QSqlQuery contador(f.fBaseQt()), cabecera(f.fBaseQt()), linea(f.fBaseQt()), marcas(f.fBaseQt());
        // Runs on the same connection as the rows, so the counter moves within the same unit as
        // the headers and lines it numbers.
        contador.prepare(QStringLiteral("UPDATE ContaCerti SET UltCerti = ? WHERE Explotacion = '99'"));
        cabecera.prepare(QStringLiteral("INSERT INTO CabeAltCerti (Fecha, NumReg, FecCrea, IdExp) VALUES (?, ?, ?, '99')"));
        linea.prepare(QStringLiteral("INSERT INTO LineAltCerti (Fecha, NumReg, Codigo, Guia, FecAltaBaj, DestiProce, "
                                     "Meses, FecCrea, seCertifica, IdExp) VALUES (?, ?, ?, ?, ?, ?, 0, ?, 'N', '99')"));
        marcas.prepare(QStringLiteral("UPDATE HistGana SET CausaCerti = 'A', FecCerti = ?, NumReg = ? WHERE Codigo = ? "
                                      "AND Alta_Baja = 'A' AND IdExp = '99'"));
        const QString hoy = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
        QVariant dia;
        QString numero;
        int n = 1;
        while (abiertas.next()) {
            // A new day in the ordered rows starts a new certificate. dia begins as an empty
            // QVariant, so the first row opens one too. This relies on the ORDER BY: unsorted rows
            // would open several headers for one day.
            if (abiertas.value(0) != dia) {
                dia = abiertas.value(0);
                // n starts at 1 for the initial registration and is raised before use, so the
                // first day gets 00002 and the 200th 00201.
                numero = QStringLiteral("%1").arg(++n, 5, 10, QLatin1Char('0'));
                contador.addBindValue(numero);
                cabecera.addBindValue(dia);
                cabecera.addBindValue(numero);
                cabecera.addBindValue(hoy);
                if (!contador.exec() || !cabecera.exec()) estado.SkipWithError("header failed");
            }
            // Values are bound by position, in the column order of the INSERT. dia goes in twice,
            // as the certificate's date and as the entry's own date, which are equal because
            // certificates are grouped by entry day.
            linea.addBindValue(dia);
            linea.addBindValue(numero);
            linea.addBindValue(abiertas.value(1));
            linea.addBindValue(abiertas.value(2));
            linea.addBindValue(dia);
            linea.addBindValue(abiertas.value(3));
            linea.addBindValue(hoy);
            marcas.addBindValue(dia);
            marcas.addBindValue(numero);
            marcas.addBindValue(abiertas.value(1));
            if (!linea.exec() || !marcas.exec()) estado.SkipWithError("line failed");
        }
        u.fConfirma();
    }
}

// The same headers, lines, counter and marks the plain way on the library's C API, on a connection
// of its own over the same files: the open days read once, then for each day its number drawn, its
// header written, its lines copied from the history by one statement and its entries marked by
// another.
// `lecturas`: also the reads the generation makes, the plain way: the numbers of the headers
// there and the farm's open exits of the range read once; for each day the counter read, and the
// day's header and lines looked for before they are written.
void pCrudoC(benchmark::State& estado, bool lecturas) {
    if (!fPreparada()) {
        estado.SkipWithError("no data folder");
        return;
    }
    sqlite3* db = fAbreDirecto();
    if (!db) return estado.SkipWithError("no raw connection");
    // This connection shares its files with the session's own, so a lock held there is waited for
    // up to five seconds before a statement fails as busy.
    sqlite3_busy_timeout(db, 5000);
    const QString abierta =
        QStringLiteral("IdExp = '99' AND Alta_Baja = 'A' AND (FecCerti IS NULL OR CausaCerti IS NULL OR CausaCerti = '')");
    const QByteArray dias =
        QStringLiteral("SELECT DISTINCT FechaAlta FROM HistGana WHERE %1 ORDER BY FechaAlta").arg(abierta).toUtf8();
    // Parameters are numbered so that this statement and the marking one share a layout: ?1 the
    // number, ?3 the day. ?2, the creation date, exists only here.
    const QByteArray lineas = QStringLiteral("INSERT INTO LineAltCerti (Fecha, NumReg, Codigo, Guia, FecAltaBaj, DestiProce, "
                                             "Meses, FecCrea, seCertifica, IdExp) SELECT FechaAlta, ?1, Codigo, GuiaAlta, "
                                             "FechaAlta, Procedencia, 0, ?2, 'N', '99' FROM HistGana WHERE FechaAlta = ?3 "
                                             "AND %1 ORDER BY Codigo")
                                  .arg(abierta)
                                  .toUtf8();
    const QByteArray marcas =
        QStringLiteral("UPDATE HistGana SET CausaCerti = 'A', FecCerti = ?3, NumReg = ?1 WHERE FechaAlta = ?3 AND %1")
            .arg(abierta)
            .toUtf8();
    const QByteArray hoy = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toLatin1();
    for (auto _ : estado) {
        estado.PauseTiming();
        pReabre();
        estado.ResumeTiming();
        // Takes the write lock at the start and not at the first write. pReabre has to run before
        // this, since it writes through the session's connection and would be held up by the lock.
        // If BEGIN fails, bien keeps every later step from running.
        bool bien = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_stmt *lee = nullptr, *contador = nullptr, *cabecera = nullptr, *copia = nullptr, *marca = nullptr;
        sqlite3_prepare_v2(db, dias.constData(), -1, &lee, nullptr);
        sqlite3_prepare_v2(db, "UPDATE ContaCerti SET UltCerti = ? WHERE Explotacion = '99'", -1, &contador, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO CabeAltCerti (Fecha, NumReg, FecCrea, IdExp) VALUES (?, ?, ?, '99')", -1,
                           &cabecera, nullptr);
        sqlite3_prepare_v2(db, lineas.constData(), -1, &copia, nullptr);
        sqlite3_prepare_v2(db, marcas.constData(), -1, &marca, nullptr);
        bien = bien && lee && contador && cabecera && copia && marca;
        sqlite3_stmt *cuenta = nullptr, *hayCabecera = nullptr, *hayLineas = nullptr;
        if (lecturas) {
            // The upper bound is exclusive and one day past the generation's last date: kInicio
            // plus 201 days, 2010-07-21, so the whole of 2010-07-20 is covered. The seed writes no
            // exits, so this measures the search more than the rows.
            const QByteArray salidas =
                QStringLiteral("SELECT DISTINCT FechaBaja, Codigo, GuiaBaja, Destino, FechaAlta, seCertifica FROM HistGana "
                               "WHERE IdExp = '99' AND Alta_Baja = 'B' AND (FecCerti IS NULL OR CausaCerti IS NULL OR "
                               "CausaCerti = '') AND FechaBaja >= '%1' AND FechaBaja < '%2' ORDER BY FechaBaja, Codigo")
                    .arg(kInicio.toString(QStringLiteral("yyyy-MM-dd 00:00:00")),
                         kInicio.addDays(kDias + 1).toString(QStringLiteral("yyyy-MM-dd 00:00:00")))
                    .toUtf8();
            for (const char* sql : {"SELECT NumReg FROM CabeAltCerti WHERE IdExp = '99'", salidas.constData()}) {
                sqlite3_stmt* q = nullptr;
                // The rows are stepped through and dropped, as only the cost of reading them
                // matters. After a failed prepare q is null, bien skips the stepping, and
                // finalizing a null statement does nothing.
                bien = bien && sqlite3_prepare_v2(db, sql, -1, &q, nullptr) == SQLITE_OK;
                while (bien && sqlite3_step(q) == SQLITE_ROW) {
                }
                sqlite3_finalize(q);
            }
            sqlite3_prepare_v2(db, "SELECT UltCerti FROM ContaCerti WHERE Explotacion = '99'", -1, &cuenta, nullptr);
            sqlite3_prepare_v2(db, "SELECT NumReg FROM CabeAltCerti WHERE Fecha = ?1 AND NumReg = ?2 AND IdExp = '99'", -1,
                               &hayCabecera, nullptr);
            sqlite3_prepare_v2(db, "SELECT Codigo FROM LineAltCerti WHERE Fecha = ?1 AND NumReg = ?2 AND IdExp = '99'", -1,
                               &hayLineas, nullptr);
            bien = bien && cuenta && hayCabecera && hayLineas;
        }
        // the open days first: the marks close them as they go
        std::vector<std::string> abiertos;
        // The text returned by SQLite is valid only until the next step, so each day is copied
        // into a string.
        while (bien && sqlite3_step(lee) == SQLITE_ROW)
            abiertos.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(lee, 0)));
        int n = 1;
        for (const std::string& dia : abiertos) {
            char numero[16];
            std::snprintf(numero, sizeof numero, "%05d", ++n);
            // SQLITE_STATIC means SQLite keeps the pointer and makes no copy. numero and dia must
            // therefore outlive the steps of this pass; the next pass binds again before it steps.
            sqlite3_bind_text(contador, 1, numero, -1, SQLITE_STATIC);
            sqlite3_bind_text(cabecera, 1, dia.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(cabecera, 2, numero, -1, SQLITE_STATIC);
            sqlite3_bind_text(cabecera, 3, hoy.constData(), -1, SQLITE_STATIC);
            for (sqlite3_stmt* q : {copia, marca}) {
                sqlite3_bind_text(q, 1, numero, -1, SQLITE_STATIC);
                // The marking statement has no ?2, so only the copy is given the creation date.
                if (q == copia) sqlite3_bind_text(q, 2, hoy.constData(), -1, SQLITE_STATIC);
                sqlite3_bind_text(q, 3, dia.c_str(), -1, SQLITE_STATIC);
            }
            if (lecturas) {
                for (sqlite3_stmt* q : {hayCabecera, hayLineas}) {
                    sqlite3_bind_text(q, 1, dia.c_str(), -1, SQLITE_STATIC);
                    sqlite3_bind_text(q, 2, numero, -1, SQLITE_STATIC);
                }
                // These run before the day's writes, so the header and line lookups find nothing
                // yet. The counter is listed twice because it is read twice a day; it takes no
                // parameters, which is why the binding loop leaves it out.
                for (sqlite3_stmt* q : {cuenta, cuenta, hayCabecera, hayLineas}) {
                    int rc;
                    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
                    }
                    // Telling SQLITE_DONE from other codes separates the end of the rows from an
                    // error, as both end the loop.
                    bien = bien && rc == SQLITE_DONE;
                    sqlite3_reset(q);
                }
            }
            // The copy must come before the marks: it selects entries that are still open, so
            // marking first would leave it nothing to copy, and it would still end with
            // SQLITE_DONE.
            for (sqlite3_stmt* q : {contador, cabecera, copia, marca}) {
                bien = bien && sqlite3_step(q) == SQLITE_DONE;
                // A statement has to be reset before it can be bound again for the next day; this
                // is done even when its step was skipped or failed.
                sqlite3_reset(q);
            }
        }
        // Without the reads these three are still null, and finalizing null has no effect.
        for (sqlite3_stmt* q : {cuenta, hayCabecera, hayLineas}) sqlite3_finalize(q);
        if (!bien) std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        for (sqlite3_stmt* q : {lee, contador, cabecera, copia, marca}) sqlite3_finalize(q);
        // Ending the transaction releases the write lock, which pReabre needs at the start of the
        // next pass. With all statements finalized in each pass, the connection can also be closed
        // after the loop.
        sqlite3_exec(db, bien ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
        if (!bien || abiertos.size() != size_t(kDias)) estado.SkipWithError("raw generation failed");
    }
    sqlite3_close(db);
}

void BM_CrudoC(benchmark::State& estado) { pCrudoC(estado, false); }
void BM_CrudoCLecturas(benchmark::State& estado) { pCrudoC(estado, true); }

// The same few statements a day by raw libpq on the server connection the session writes through.
void BM_CrudoPg(benchmark::State& estado) {
    // Must be set before fPreparada, which uses it to choose the session to open and the flags to
    // consult.
    gServidor = true;
    if (!fPreparada()) return estado.SkipWithError("no server data folder");
    // Table names are built at run time here. Mind the names: contador is the counter table and
    // cuenta below its UPDATE, while in pCrudoC contador is the UPDATE and cuenta the read.
    const std::string historia = fSqlPg("HistGana"), contador = gConTablas().fCalifica(QStringLiteral("ContaCerti")).toStdString();
    const std::string abierta =
        "IdExp = '99' AND Alta_Baja = 'A' AND (FecCerti IS NULL OR CausaCerti IS NULL OR CausaCerti = '')";
    const std::string hoy = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toStdString();
    pCrudoPg(estado, pReabre, [&](clsCrudoPg& pg) {
        PGconn* c = fPgDe(gConFiches());
        std::vector<std::string> abiertos;
        // Days come back as fixed-width text, so sorting by d is also sorting by date, and the
        // same text is cast back to a timestamp in the statements below. A failed query leaves the
        // list empty and is caught by the size check at the end.
        PGresult* r = PQexec(c, ("SELECT DISTINCT to_char(FechaAlta, 'YYYY-MM-DD HH24:MI:SS') AS d FROM " + historia +
                                 " WHERE " + abierta + " ORDER BY d")
                                    .c_str());
        for (int i = 0; PQresultStatus(r) == PGRES_TUPLES_OK && i < PQntuples(r); ++i) abiertos.emplace_back(PQgetvalue(r, i, 0));
        PQclear(r);
        const int cuenta = pg.fPrepara("UPDATE " + contador + " SET UltCerti = $1 WHERE Explotacion = '99'");
        const int cabecera = pg.fPrepara("INSERT INTO " + fSqlPg("CabeAltCerti") +
                                         " (Fecha, NumReg, FecCrea, IdExp) VALUES ($1, $2, $3, '99')");
        const int copia = pg.fPrepara("INSERT INTO " + fSqlPg("LineAltCerti") +
                                      " (Fecha, NumReg, Codigo, Guia, FecAltaBaj, DestiProce, Meses, FecCrea, seCertifica, "
                                      "IdExp) SELECT FechaAlta, CAST($1 AS TEXT), Codigo, GuiaAlta, FechaAlta, Procedencia, 0, "
                                      "CAST($2 AS TIMESTAMP), 'N', '99' FROM " +
                                      historia + " WHERE FechaAlta = CAST($3 AS TIMESTAMP) AND " + abierta + " ORDER BY Codigo");
        // Numbered differently from the SQLite version: here the day is $2, used both as the mark
        // and in the filter, so fPaso gets two values.
        const int marca = pg.fPrepara("UPDATE " + historia +
                                      " SET CausaCerti = 'A', FecCerti = CAST($2 AS TIMESTAMP), NumReg = CAST($1 AS TEXT) "
                                      "WHERE FechaAlta = CAST($2 AS TIMESTAMP) AND " + abierta);
        int n = 1;
        for (const std::string& dia : abiertos) {
            char numero[16];
            std::snprintf(numero, sizeof numero, "%05d", ++n);
            pg.fPaso(cuenta, {numero});
            pg.fPaso(cabecera, {dia.c_str(), numero, hoy.c_str()});
            // As in the SQLite version, the lines are copied before the entries are marked,
            // because both statements look for open entries only.
            pg.fPaso(copia, {numero, hoy.c_str(), dia.c_str()});
            pg.fPaso(marca, {numero, dia.c_str()});
        }
        // the same rows as the program's: a line for each open entry
        r = PQexec(c, ("SELECT count(*) FROM " + fSqlPg("LineAltCerti")).c_str());
        // Counts the whole table, so it holds only if pReabre has emptied LineAltCerti beforehand.
        // It also catches a copy that ran without error but inserted too few lines.
        const bool todas = PQresultStatus(r) == PGRES_TUPLES_OK && std::atoi(PQgetvalue(r, 0, 0)) == kFilas;
        PQclear(r);
        if (abiertos.size() != size_t(kDias) || !todas) estado.SkipWithError("raw generation wrote other rows");
    });
}

}  // namespace

// Each pass rewrites all 20,000 rows, and the count is fixed at three so that every route is
// averaged over the same number of passes.
BENCHMARK(BM_Generacion)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CrudoC)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CrudoCLecturas)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Installed by address, so it has to live as long as the benchmarks may raise messages; as a
    // local of main it does.
    clsSinDialogos mensajes;
    pInstalaMensajes(&mensajes);
    // after the embedded back-end: the session moves to the server's farm
    pRegistraServidor(
        "BM_GeneracionServidor",
        [](benchmark::State& e) {
            gServidor = true;
            BM_Generacion(e);
        },
        BM_CrudoPg);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe(std::string("BM_Generacion"), std::string("BM_Directo"));
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("generation of 20,000 open rows / the first raw baseline, the same rows by QtSql "
                "prepared statements a row (not the plain C API): %.2fx\n",
                informe.fRazon("BM_Generacion", "BM_Directo"));
    std::printf("generation of 20,000 open rows / the same rows by a few statements a day on the C API (no counter, "
                "header or lines read before the writes): %.2fx\n",
                informe.fRazon("BM_Generacion", "BM_CrudoC"));
    std::printf("generation of 20,000 open rows / the same reads and rows by a few statements a day on the C API: %.2fx "
                "(target <= 3.0x)\n",
                informe.fRazon("BM_Generacion", "BM_CrudoCLecturas"));
    const double servidor = informe.fRazon("BM_GeneracionServidor", "BM_CrudoPg");
    // The ratio is printed only when it is positive, so a run with no server figures leaves this
    // line out.
    if (servidor > 0)
        std::printf("generation of 20,000 open rows on the server / the same rows by raw libpq statements: %.2fx "
                    "(target <= 4.0x)\n",
                    servidor);
    pCierraServidorBench();
    // Replaces the session's connections with an empty set while app still exists, so that no
    // database connection is left to be torn down after the Qt application object has gone.
    gSesion().con = clsConexionesExplotacion();
    return 0;
}
