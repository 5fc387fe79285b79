// Received reader files over a farm of 100,000 census animals: the census check of a file of
// 5,000 codes (the file read, converted and looked up) beside one raw join of the sqlite3
// library over the same codes; and a provisional exit document of 2,000 animals made from a
// file (each animal's checks, then the unit: lines, census marks, dam remarks, header, counter)
// beside raw prepared inserts of the same lines and census updates, and beside the same checks,
// rows and filing done by the raw library. With PRADOMAR_BENCH_PG, the exit document again on
// the same farm made on the server, beside the same checks, rows and filing by raw libpq
// statements (each prepared once, the writes in one transaction).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSet>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchLector.h"
#include "CrudoPg.h"
#include "common/Avisos.h"
#include "exchange/FicherosLector.h"
#include "exchange/FicherosRecibidos.h"
#include "framework/ui/DialogosNucleo.h"
#include "movements/salidas/BajaLector.h"
#include "platform/TextoFuente.h"

namespace {
// The census holds the codes numbered 0 to 99,999; any number from 100,000 on is therefore a code
// the census does not have, which the check file relies on.
constexpr int kCenso = 100000;
constexpr int kLeidos = 5000;
constexpr int kSalida = 2000;

QString fCarpeta() {
    QString base;
    return fCreaCarpetasLector(S("01"), base);
}
// Writes n codes, numbered desde, desde + paso, desde + 2 * paso and so on, one per line: each
// padded with spaces to 16 characters and ended by CR LF. An existing file is overwritten, so the
// same name can be written again before each iteration. The file is closed when f goes out of
// scope, before any reader opens it.
bool fFichero(const QString& nombre, int desde, int n, int paso) {
    QFile f(QDir(fCarpeta()).filePath(nombre));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    for (int i = 0; i < n; ++i) f.write(fCodigoLector(desde + i * paso).toLatin1().leftJustified(16, ' ') + "\r\n");
    return true;
}

// Declared ahead because fPrepara calls it before its definition further down.
const std::string& fLineaCruda();

// Fills whichever farm the global connections point to, which is why the server benchmarks pass it
// on as well. It also sets the counter to zero, so that the first exit document is number 1, and
// writes the check file: codes 96,000 to 100,999, of which the last 1,000 are outside the census.
bool fLlena() {
    // The lambda supplies the four bound values of animal i; the rest is the same for all.
    // Provisional is 'A' because the checks of the raw runs turn away an animal marked 'P', and
    // Observa is 'obs', the text pDeshaceSalida puts back.
    if (!fLlenaTablaLector(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, GuiaAlta, "
                             "Provisional, Observa) VALUES (?, ?, '01', 'M', '01', ?, ?, 'GA', 'A', 'obs')"),
                           kCenso, [](int i) {
                               return QVariantList{fCodigoLector(i), QString::number(i), QDate(2022, 1, 1),
                                                   QDate(2023, 1, 1)};
                           }))
        return false;
    // 5,000 codes, one in five not in the census
    return gConTablas().fEjecuta(S("DELETE FROM ContadorBaja")) &&
           gConTablas().fEjecuta(S("INSERT INTO ContadorBaja (Explotacion, Anio, UltGuiaBaj) VALUES ('01', '2024', "
                                   "'000000000000000000')")) &&
           fFichero(S("B5000.M90"), kCenso - 4000, kLeidos, 1);
}

// (the raw line's text made from the embedded file's columns, before the server's run needs it)
bool fPrepara() { return fLlena() && !fLineaCruda().empty(); }

// Times the whole path from file to answer: reading and converting fill filas, then the census
// lookup fills faltan. The vectors are made anew in each iteration, so nothing carries over. The
// 1,000 expected are the codes 100,000 to 100,999 of the file.
void BM_Comprobacion(benchmark::State& estado) {
    for (auto _ : estado) {
        QVector<tCodigoLeido> filas;
        QVector<int> faltan;
        QString error;
        if (!fLeeFicheroRecibido(QDir(fCarpeta()).filePath(S("B5000.M90")), filas) ||
            !fCodigosSinCenso(filas, faltan, error) || faltan.size() != 1000)
            estado.SkipWithError("check failed");
    }
}

// The raw baseline: the codes into a temporary table and one join with the census.
void BM_JoinDirecto(benchmark::State& estado) {
    for (auto _ : estado) {
        // A new connection per iteration: the temporary table belongs to it and vanishes on
        // closing, so the CREATE below works each time.
        sqlite3* db = nullptr;
        sqlite3_open(fGranjaLector()->fDatos().fRuta(S("Fiches01.db")).toUtf8().constData(), &db);
        sqlite3_exec(db, "CREATE TEMP TABLE l (Codigo TEXT)", nullptr, nullptr, nullptr);
        // One transaction around the 5,000 inserts; otherwise each would be a transaction of its
        // own and the baseline would measure commits.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* ins = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO l VALUES (?)", -1, &ins, nullptr);
        for (int i = 0; i < kLeidos; ++i) {
            // The codes are generated here with the same numbers as the check file, so this
            // baseline has no file reading or conversion in its time.
            const QByteArray c = fCodigoLector(kCenso - 4000 + i).toLatin1();
            sqlite3_bind_text(ins, 1, c.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(ins);
            sqlite3_reset(ins);
        }
        sqlite3_finalize(ins);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_stmt* q = nullptr;
        // The IdExp condition sits in the ON clause on purpose. In the WHERE clause it would drop
        // the rows without a match, whose g columns are all NULL, and the count would be 0 instead
        // of 1,000.
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM l LEFT JOIN Ganado g ON g.Codigo = l.Codigo AND g.IdExp = '01' "
                           "WHERE g.Codigo IS NULL", -1, &q, nullptr);
        if (sqlite3_step(q) != SQLITE_ROW || sqlite3_column_int(q, 0) != 1000) estado.SkipWithError("join failed");
        sqlite3_finalize(q);
        sqlite3_close(db);
    }
}

// The raw line of a census animal: every column the document shares with the census copied,
// the document's own values given (the list made once from both tables' columns, as it would be
// written out by hand).
const std::string& fLineaCruda() {
    static const std::string sql = [] {
        // Columns that must not be copied from the census, in capitals because the comparison
        // below is made in capitals. Fourteen of them get a value of the document's own;
        // CAUSACERTI, FECCERTI and NUMREG are left out of the insert altogether.
        const QSet<QString> propias{S("NUMPROVI"), S("ANIO"), S("GUIABAJA"), S("FECHABAJ"), S("CAUSABAJ"), S("DESTINO"),
                                    S("SEXO"), S("PESO"), S("SECERTIFICA"), S("OBSERVA"), S("SITUACION"),
                                    S("MATADERO"), S("NUMSACRIF"), S("PTSKILO"), S("CAUSACERTI"), S("FECCERTI"),
                                    S("NUMREG")};
        QStringList censo;
        QVector<QVector<QVariant>> m;
        long n = 0;
        gConFiches().fDameMatriz(S("SELECT name FROM pragma_table_info('Ganado')"), m, n);
        for (const auto& r : m) censo << r.at(0).toString().toUpper();
        n = 0;
        gConFiches().fDameMatriz(S("SELECT name FROM pragma_table_info('CLineGan')"), m, n);
        // columnas and valores are matched by position, so an entry added to one needs its partner
        // at the same place in the other, and its name in propias to keep it from appearing twice.
        // The numbered parameters are ?1 the document number, used for both NumProvi and GuiaBaja,
        // ?2 the date, ?3 the remarks and ?4 the animal's code.
        QStringList columnas{S("NumProvi"), S("Anio"), S("GuiaBaja"), S("FechaBaj"), S("CausaBaj"), S("Destino"),
                             S("Sexo"), S("Peso"), S("seCertifica"), S("Observa"), S("Situacion"), S("Matadero"),
                             S("NumSacrif"), S("PtsKilo")};
        QStringList valores{S("?1"), S("'2024'"), S("?1"), S("?2"), S("'01'"), S("'01'"),
                            S("CASE WHEN TRIM(Macho) = 'M' THEN 'M' ELSE 'H' END"), S("0"), S("''"), S("?3"),
                            S("'P'"), S("''"), S("''"), S("0")};
        for (const auto& r : m) {
            const QString c = r.at(0).toString();
            // A column is copied only when both tables have it and the document does not set it
            // itself. Raza, for instance, goes into both lists under its own name, so the SELECT
            // takes it from the census row.
            if (propias.contains(c.toUpper()) || !censo.contains(c.toUpper())) continue;
            columnas << c;
            valores << c;
        }
        return (S("INSERT INTO CLineGan (") + columnas.join(S(", ")) + S(") SELECT ") + valores.join(S(", ")) +
                S(" FROM Ganado WHERE Codigo = ?4 AND IdExp = '01'"))
            .toStdString();
    }();
    return sql;
}

// Puts the farm back as it was before an exit document, so that each iteration starts alike.
// Without it the second run would find its animals already on document 1 and accept none.
void pDeshaceSalida() {
    gConFiches().fEjecuta(S("DELETE FROM CLineGan"));
    gConFiches().fEjecuta(S("DELETE FROM CCabeGan"));
    // The condition limits the update to animals marked by a document. The others keep the NULL
    // that the fill left in GuiaBaja, and NULL <> '' is not true.
    gConFiches().fEjecuta(S("UPDATE Ganado SET FechaBaj = NULL, GuiaBaja = '', Observa = 'obs' WHERE GuiaBaja <> ''"));
    gConTablas().fEjecuta(S("UPDATE ContadorBaja SET UltGuiaBaj = '000000000000000000'"));
}

// Shared by the embedded and the server benchmark: it works through the global connections and so
// on whichever farm is active. Undoing the last document, writing the file and reading it are done
// with the clock stopped; the checks and the creation of the document are timed.
void pGeneracion(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        pDeshaceSalida();
        // Steps of 7 spread the animals over the census: codes 0, 7, 14 up to 13,993, all of them
        // present, so all 2,000 should be accepted.
        fFichero(S("B2000.M90"), 0, kSalida, 7);
        QVector<tCodigoLeido> filas;
        fLeeFicheroRecibido(QDir(fCarpeta()).filePath(S("B2000.M90")), filas);
        estado.ResumeTiming();
        // These values have to stay in step with the literals of the raw runs, which write the
        // same document: number 1, 10 May 2024 (here day first), cause and destination '01',
        // remarks 'carga'.
        tDatosBajaLector d;
        d.numero = S("000000000000000001");
        d.fecha = S("10/05/2024");
        d.causa = S("01");
        d.destino = S("01");
        d.observa = S("carga");
        QStringList leidos;
        for (const tCodigoLeido& f : filas) leidos << f.conversion;
        bool fuera = false;
        clsAvisos avisos;
        const QStringList aceptados = fCompruebaCrotalesBaja(leidos, d, fuera, fPreguntasDialogo(), avisos);
        tResultadoBajaLector r;
        // The document is only made when every code passed; a shorter list ends in the error
        // rather than in a time for less work.
        if (aceptados.size() != kSalida || !pGeneraBajaProvisionalLector(d, aceptados, S("B2000.M90"), r, avisos))
            estado.SkipWithError("generation failed");
    }
}

void BM_Generacion(benchmark::State& estado) { pGeneracion(estado); }

// The raw baseline: the same lines inserted and census rows updated by prepared statements.
void BM_InsercionDirecta(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        pDeshaceSalida();
        estado.ResumeTiming();
        sqlite3* db = nullptr;
        sqlite3_open(fGranjaLector()->fDatos().fRuta(S("Fiches01.db")).toUtf8().constData(), &db);
        // IMMEDIATE takes the write lock at once instead of at the first insert.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt *ins = nullptr, *upd = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, GuiaBaja, Situacion, Observa, "
                           "FechaNac, FechaAlt, GuiaAlta, Raza) SELECT '1', '2024', Codigo, IdExp, '1', 'P', 'carga', "
                           "FechaNac, FechaAlt, GuiaAlta, Raza FROM Ganado WHERE Codigo = ? AND IdExp = '01'", -1, &ins,
                           nullptr);
        // A GuiaBaja that is not empty is also what lets pDeshaceSalida recognise these animals
        // and restore them before the next iteration.
        sqlite3_prepare_v2(db, "UPDATE Ganado SET GuiaBaja = '1', Observa = 'obs@-carga' WHERE Codigo = ? AND IdExp = "
                           "'01'", -1, &upd, nullptr);
        // Multiples of 7, as in the file the document benchmark reads, so both touch the same
        // animals. Both statements take the code as their only parameter, which lets one inner
        // loop bind, run and reset them in turn.
        for (int i = 0; i < kSalida; ++i) {
            const QByteArray c = fCodigoLector(i * 7).toLatin1();
            for (sqlite3_stmt* s : {ins, upd}) {
                sqlite3_bind_text(s, 1, c.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_step(s);
                sqlite3_reset(s);
            }
        }
        sqlite3_finalize(ins);
        sqlite3_finalize(upd);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
}

// The raw way to the same document, as one would write it with the library alone: the farm's
// bands and the destination read once; each code checked by one query (its census row, whether
// it is on this document already); then in one transaction the counter and the number read, per
// animal its line copied from the census, its dam card's remarks and its census marks (the
// remarks merged by the statement), the header, the counter; the file filed by a rename.
void BM_BajaCruda(benchmark::State& estado) {
    const QString carpeta = fCarpeta();
    // The name under FicBajas carries the document number. It is the same in every iteration, so
    // the filed copy of the last run is removed before the clock starts and the rename finds its
    // target free.
    const std::string archivo = QDir(carpeta).filePath(S("B2000.M90")).toStdString(),
                      archivado = QDir(carpeta).filePath(S("FicBajas/000000000000000001.M90")).toStdString();
    clsGranjaGastos& g = *fGranjaLector();
    for (auto _ : estado) {
        estado.PauseTiming();
        pDeshaceSalida();
        QFile::remove(QString::fromStdString(archivado));
        fFichero(S("B2000.M90"), 0, kSalida, 7);
        QVector<tCodigoLeido> filas;
        fLeeFicheroRecibido(QString::fromStdString(archivo), filas);
        std::vector<std::string> codigos;
        // The spaces are trimmed because the statements compare Codigo for equality; a padded code
        // would find no animal.
        for (const tCodigoLeido& f : filas) codigos.push_back(f.conversion.trimmed().toStdString());
        estado.ResumeTiming();
        sqlite3* db = nullptr;
        sqlite3_open(g.fDatos().fRuta(S("Fiches01.db")).toUtf8().constData(), &db);
        // The attached files give the prefixes t and e used in the statements below, so this must
        // come before any of them is prepared.
        for (const auto& [fichero, alias] : {std::pair{"Tablas.db", "t"}, std::pair{"Empresas.db", "e"}})
            sqlite3_exec(db, ("ATTACH '" + g.fDatos().fRuta(S(fichero)).toStdString() + "' AS " + alias).c_str(),
                         nullptr, nullptr, nullptr);
        // Reports sqlite3's own message when a statement does not compile. The caller owns the
        // statement returned and finalizes it.
        const auto fPrepara = [&](const char* sql) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) estado.SkipWithError(sqlite3_errmsg(db));
            return st;
        };
        const auto fTexto = [](sqlite3_stmt* st, int i, const std::string& v) {
            sqlite3_bind_text(st, i, v.c_str(), int(v.size()), SQLITE_TRANSIENT);
        };
        const std::string numero = "000000000000000001", fecha = "2024-05-10 00:00:00", observa = "carga";
        sqlite3_stmt* q = fPrepara("SELECT ContaAlta, ContaBaja, ContaReten, ContaCerti, MesesMinAlta, MesesMinBaja "
                                   "FROM t.TramosAltBaja WHERE Explotacion = '01'");
        // The bands and the destination are read for the cost of reading them; neither result
        // changes which animals are accepted, hence the casts to void below.
        const bool tramos = sqlite3_step(q) == SQLITE_ROW;
        sqlite3_finalize(q);
        q = fPrepara("SELECT seCertifica FROM t.Procedencias WHERE Codigo = '01'");
        const bool certifica = sqlite3_step(q) == SQLITE_ROW && sqlite3_column_text(q, 0) &&
                               sqlite3_column_text(q, 0)[0] == 'S';
        sqlite3_finalize(q);
        (void)tramos;
        (void)certifica;
        q = fPrepara("SELECT G.Provisional, G.FechaNac, G.FechaAlt, EXISTS (SELECT 1 FROM CLineGan L WHERE L.Codigo = "
                     "G.Codigo AND TRIM(L.NumProvi) = ?1 AND L.IdExp = G.IdExp) FROM Ganado G WHERE G.Codigo = ?2 AND "
                     "G.IdExp = '01'");
        // Holds pointers into codigos, which must not be changed while they are in use.
        std::vector<const std::string*> aceptados;
        for (const std::string& c : codigos) {
            fTexto(q, 1, numero);
            fTexto(q, 2, c);
            // An animal is accepted when it has a census row, is not yet on this document (column
            // 3, the EXISTS) and its Provisional does not begin with 'P'. A NULL in Provisional
            // counts as not 'P'. In the prepared farm it is 'A', so each of the 2,000 codes
            // passes.
            if (sqlite3_step(q) == SQLITE_ROW && sqlite3_column_int(q, 3) == 0 &&
                !(sqlite3_column_text(q, 0) && sqlite3_column_text(q, 0)[0] == 'P'))
                aceptados.push_back(&c);
            sqlite3_reset(q);
        }
        sqlite3_finalize(q);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // The counter and the header are read inside the transaction, as part of the work to be
        // matched; the number itself is fixed above, so the results are not used.
        q = fPrepara("SELECT UltGuiaBaj FROM t.ContadorBaja WHERE Explotacion = '01'");
        sqlite3_step(q);
        sqlite3_finalize(q);
        q = fPrepara("SELECT Situacion FROM CCabeGan WHERE IdExp = '01' AND TRIM(NumProvi) = '000000000000000001'");
        sqlite3_step(q);
        sqlite3_finalize(q);
        sqlite3_stmt* linea = fPrepara(fLineaCruda().c_str());
        sqlite3_stmt* madre = fPrepara("UPDATE CabMadres SET Observaciones = ?1 WHERE Codigo = ?2 AND IdExp = '01'");
        // Remarks after '@-' are replaced, not piled up. 'obs' has no mark and becomes 'obs', CR
        // LF, '@-carga'; run again on that, the statement keeps what precedes the mark and writes
        // '@-carga' once more. A NULL Observa fails the WHEN test and coalesce turns it into an
        // empty text, so the remark is not lost.
        sqlite3_stmt* censo = fPrepara(
            "UPDATE Ganado SET FechaBaj = ?1, CausaBaj = '01', Destino = '01', GuiaBaja = ?2, seCertifica = '', "
            "Observa = CASE WHEN instr(TRIM(Observa), '@-') > 0 THEN substr(TRIM(Observa), 1, instr(TRIM(Observa), "
            "'@-') - 1) || '@-' || ?3 ELSE coalesce(TRIM(Observa), '') || char(13, 10) || '@-' || ?3 END "
            "WHERE Codigo = ?4 AND IdExp = '01'");
        int lineas = 0;
        for (const std::string* c : aceptados) {
            fTexto(linea, 1, numero);
            fTexto(linea, 2, fecha);
            fTexto(linea, 3, observa);
            fTexto(linea, 4, *c);
            // Counts a line only if the statement finished and inserted one row. An INSERT from a
            // SELECT that finds no animal also finishes without error, with 0 changes.
            // sqlite3_changes has to be read here, before the next update overwrites it.
            lineas += sqlite3_step(linea) == SQLITE_DONE && sqlite3_changes(db) == 1;
            sqlite3_reset(linea);
            fTexto(madre, 1, observa);
            fTexto(madre, 2, *c);
            // A code without a row in CabMadres changes nothing and is no error, so the outcome is
            // not counted.
            sqlite3_step(madre);
            sqlite3_reset(madre);
            fTexto(censo, 1, fecha);
            fTexto(censo, 2, numero);
            fTexto(censo, 3, observa);
            fTexto(censo, 4, *c);
            sqlite3_step(censo);
            sqlite3_reset(censo);
        }
        for (sqlite3_stmt* st : {linea, madre, censo}) sqlite3_finalize(st);
        q = fPrepara("SELECT Codigo_oficial, NombreResp, CIF_Titular FROM e.Explotaciones WHERE Id = '1'");
        sqlite3_step(q);
        sqlite3_finalize(q);
        sqlite3_exec(db,
                     "INSERT INTO CCabeGan (Matadero, Cliente, NumProvi, Anio, Explotacion, Fecha, LineaSacrif, "
                     "NomTitular, CIF_Titular, Situacion, TotalBase, TotalIva, TotalFac, Causa, Destino, Observa, IdExp) "
                     "VALUES ('', '', '000000000000000001', '2024', '', '2024-05-10 00:00:00', '', '', '', 'P', 0, 0, "
                     "0, '01', '01', 'carga', '01')",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(db, "UPDATE t.ContadorBaja SET UltGuiaBaj = '000000000000000001' WHERE Explotacion = '01'",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        // The file is moved only after the commit, so it does not leave its folder while the rows
        // are still pending.
        std::rename(archivo.c_str(), archivado.c_str());
        if (aceptados.size() != size_t(kSalida) || lineas != kSalida) estado.SkipWithError("the raw document differs");
    }
}
// ---- the server ----

void BM_GeneracionPg(benchmark::State& estado) {
    // Makes the server farm the one in use, filled by fLlena, before the shared body runs; without
    // a server farm the benchmark is marked as skipped.
    if (!fGranjaLectorServidor(fLlena)) return estado.SkipWithError("no server farm");
    pGeneracion(estado);
}

// As BM_BajaCruda, by libpq statements on the session's server connection: the checks one
// prepared read a code, then in one transaction the counter, the lines, the dams' remarks, the
// census marks, the header and the counter moved; the file filed by a rename.
void BM_CrudoPg(benchmark::State& estado) {
    if (!fGranjaLectorServidor(fLlena)) return estado.SkipWithError("no server farm");
    const QString carpeta = fCarpeta();
    const std::string archivo = QDir(carpeta).filePath(S("B2000.M90")).toStdString(),
                      archivado = QDir(carpeta).filePath(S("FicBajas/000000000000000001.M90")).toStdString();
    // Two conversions are at work here: t qualifies the names of tables on the gConTablas
    // connection, while fSqlPg prepares the statements on the farm's own tables.
    const auto t = [](const char* sql) { return gConTablas().fCalifica(S(sql)).toStdString(); };
    // the line's values typed as the server's columns want them
    QString textoLinea = QString::fromStdString(fLineaCruda());
    // Turns the sqlite3 parameters into the server's numbered ones; ?1 occurs twice and both
    // become $1. The casts are needed because a bare parameter in a SELECT list is taken as text,
    // which a timestamp column does not accept. $4 is compared with Codigo and takes its type from
    // there.
    textoLinea.replace(S("?1"), S("CAST($1 AS TEXT)")).replace(S("?2"), S("CAST($2 AS TIMESTAMP)"))
        .replace(S("?3"), S("CAST($3 AS TEXT)")).replace(S("?4"), S("$4"));
    const std::string linea = fSqlPg(textoLinea.toUtf8().constData());
    std::vector<std::string> codigos;
    PGconn* c = fPgDe(gConFiches());
    // For reads that only have to be paid for: the result is freed at once and its content
    // ignored.
    const auto lee = [c](const std::string& sql) { PQclear(PQexec(c, sql.c_str())); };
    // The two functions share codigos by reference: the first restores the farm, writes the file
    // again and fills the list, the second does the document's work from it.
    pCrudoPg(
        estado,
        [&] {
            pDeshaceSalida();
            QFile::remove(QString::fromStdString(archivado));
            fFichero(S("B2000.M90"), 0, kSalida, 7);
            QVector<tCodigoLeido> filas;
            fLeeFicheroRecibido(QString::fromStdString(archivo), filas);
            // The list outlives the iteration, so without this the codes of earlier runs would
            // pile up and the count at the end would no longer be 2,000.
            codigos.clear();
            for (const tCodigoLeido& f : filas) codigos.push_back(f.conversion.trimmed().toStdString());
        },
        [&](clsCrudoPg& pg) {
            const char* numero = "000000000000000001";
            const char* fecha = "2024-05-10";
            const char* observa = "carga";
            lee(t("SELECT ContaAlta, ContaBaja, ContaReten, ContaCerti, MesesMinAlta, MesesMinBaja FROM TramosAltBaja "
                  "WHERE Explotacion = '01'"));
            lee(t("SELECT seCertifica FROM Procedencias WHERE Codigo = '01'"));
            const int comprueba = pg.fPrepara(fSqlPg(
                "SELECT G.Provisional, EXISTS (SELECT 1 FROM CLineGan L WHERE L.Codigo = G.Codigo AND TRIM(L.NumProvi) = "
                "$1 AND L.IdExp = G.IdExp) FROM Ganado G WHERE G.Codigo = $2 AND G.IdExp = '01'"));
            std::vector<const std::string*> aceptados;
            for (const std::string& k : codigos) {
                PGresult* r = pg.fLee(comprueba, {numero, k.c_str()});
                // The same rule as in the sqlite3 run, read from text results: a false EXISTS
                // arrives as 'f', and a NULL Provisional as an empty string, whose first character
                // is not 'P'.
                if (r && PQntuples(r) == 1 && PQgetvalue(r, 0, 1)[0] == 'f' && PQgetvalue(r, 0, 0)[0] != 'P')
                    aceptados.push_back(&k);
                // Each result belongs to this loop and is freed whether or not the animal was
                // accepted.
                PQclear(r);
            }
            lee(t("SELECT UltGuiaBaj FROM ContadorBaja WHERE Explotacion = '01'"));
            lee(fSqlPg("SELECT Situacion FROM CCabeGan WHERE IdExp = '01' AND TRIM(NumProvi) = '000000000000000001'"));
            const int lin = pg.fPrepara(linea);
            const int madre = pg.fPrepara(fSqlPg("UPDATE CabMadres SET Observaciones = $1 WHERE Codigo = $2 AND IdExp = '01'"));
            // The same merge of remarks as in BM_BajaCruda, with strpos and chr in place of
            // sqlite3's instr and char; a change to one has to be made in both for the runs to
            // stay comparable.
            const int censo = pg.fPrepara(fSqlPg(
                "UPDATE Ganado SET FechaBaj = $1, CausaBaj = '01', Destino = '01', GuiaBaja = $2, seCertifica = '', "
                "Observa = CASE WHEN strpos(TRIM(Observa), '@-') > 0 THEN substr(TRIM(Observa), 1, strpos(TRIM(Observa), "
                "'@-') - 1) || '@-' || $3 ELSE coalesce(TRIM(Observa), '') || chr(13) || chr(10) || '@-' || $3 END "
                "WHERE Codigo = $4 AND IdExp = '01'"));
            for (const std::string* k : aceptados) {
                // The values go by position as $1, $2 and so on. The date is given without a time
                // of day, which the server reads as midnight, the moment the sqlite3 run writes
                // out.
                pg.fPaso(lin, {numero, fecha, observa, k->c_str()});
                pg.fPaso(madre, {observa, k->c_str()});
                pg.fPaso(censo, {fecha, numero, observa, k->c_str()});
            }
            lee(gConEmpresas().fCalifica(S("SELECT Codigo_oficial, NombreResp, CIF_Titular FROM Explotaciones WHERE Id = '1'"))
                    .toStdString());
            pg.fEjecuta(fSqlPg("INSERT INTO CCabeGan (Matadero, Cliente, NumProvi, Anio, Explotacion, Fecha, LineaSacrif, "
                               "NomTitular, CIF_Titular, Situacion, TotalBase, TotalIva, TotalFac, Causa, Destino, Observa, "
                               "IdExp) VALUES ('', '', '000000000000000001', '2024', '', '2024-05-10', '', '', '', 'P', 0, "
                               "0, 0, '01', '01', 'carga', '01')")
                            .c_str());
            pg.fEjecuta(t("UPDATE ContadorBaja SET UltGuiaBaj = '000000000000000001' WHERE Explotacion = '01'").c_str());
            std::rename(archivo.c_str(), archivado.c_str());
            if (aceptados.size() != size_t(kSalida)) estado.SkipWithError("the raw document differs");
        });
}

}  // namespace

// Iteration counts are fixed, so the library does not repeat these slow runs to reach a minimum
// time. The server pair is not listed here; main registers it through the last function it passes
// on.
BENCHMARK(BM_Comprobacion)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_JoinDirecto)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Generacion)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsercionDirecta)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BajaCruda)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // fPrepara is handed over along with two functions, one printing the ratios and one
    // registering the server pair. The names looked up here are plain strings, so a renamed
    // benchmark has to be renamed here too.
    return fEjecutaBenchLector(argc, argv, fPrepara, [](clsInformeRazon& informe) {
        std::printf("census check, 5,000 codes over 100,000 animals: %.0f ms, %.2fx one raw join\n",
                    informe.t["BM_Comprobacion"], informe.fRazon("BM_Comprobacion", "BM_JoinDirecto"));
        std::printf("exit document of 2,000 animals from a file: %.0f ms, %.2fx the first raw baseline, prepared "
                    "inserts (no file read, no checks, no filing)\n",
                    informe.t["BM_Generacion"], informe.fRazon("BM_Generacion", "BM_InsercionDirecta"));
        std::printf("exit document of 2,000 animals from a file / the same checks, rows and filing by the raw "
                    "library: %.2fx (target <= 3.0x)\n",
                    informe.fRazon("BM_Generacion", "BM_BajaCruda"));
        const double servidor = informe.fRazon("BM_GeneracionPg", "BM_CrudoPg");
        // The server line appears only for a ratio above zero.
        if (servidor > 0)
            std::printf("exit document of 2,000 animals from a file on the server / the same checks, rows and filing by "
                        "raw libpq statements: %.2fx (target <= 4.0x)\n",
                        servidor);
    }, [] {
        pRegistraServidor("BM_GeneracionPg", BM_GeneracionPg, BM_CrudoPg);
    });
}
