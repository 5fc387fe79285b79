// The dam-calf update over a census of 5,000 females of the minimum age and 4,000 calves that
// name them: every female's card with her sanitation and premium dates, every calf's calving
// and calf line; beside raw prepared sqlite3 inserts of the same rows in one transaction (the
// first baseline, its values known beforehand), and beside the same work done the plain way on
// the sqlite3 C API: the census, the parameters and the rows already there read as the update
// reads them, each female's age worked out, her card copied from her census row and her lines
// written, each calf's calving and calf line copied from its census row and its dam's last
// calving moved, the females and the calves each in a transaction (ratios printed). With
// PRADOMAR_BENCH_PG the same on the server, beside raw prepared libpq statements of the same
// rows in one transaction and beside the same reads and writes by raw libpq statements.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QSqlQuery>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "InformeRazon.h"
#include "RazonServidor.h"
#include "LecturaCruda.h"
#include "TrazaSentencias.h"
#include "breeding/ActualizaMadres.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// Calf i names female i as its dam, so kCrias must not exceed kHembras. With these figures the
// first 4,000 females have one calf each and the last 1,000 have none. The final row counts and
// the texts printed by main() go by the same two numbers.
constexpr int kHembras = 5000;
constexpr int kCrias = 4000;
// Counted back from today, so the females are 40 months old whenever the benchmark runs, above the
// 24 months that fLlena() sets as the minimum age.
const QDate kNacida = QDate::currentDate().addMonths(-40);

// Six digits with leading zeros: female 7 is "ES000007". Her short number is the last four
// characters, "0007", which stays distinct up to 10,000 females.
QString fHembra(int i) { return S("ES%1").arg(i, 6, 10, QLatin1Char('0')); }
QString fCria(int i) { return S("CR%1").arg(i, 6, 10, QLatin1Char('0')); }
// The births repeat after 300 calves and run from 2024-01-01 to 2024-10-26. Calves 0 and 300 share
// a date but have different dams, so their calvings remain separate.
QDate fNacimientoCria(int i) { return QDate(2024, 1, 1).addDays(i % 300); }

// The census of the session's farm.
bool fLlena() {
    clsConexionBD& con = gConFiches();
    UnidadTrabajo u(con);
    // The age of 24 months and the two dates steer the update and the baselines that read the
    // parameters. BM_Directo and BM_PrimeroPg read nothing and carry 2024-01-01 and 2024-02-01 as
    // literals, so a date changed here has to be changed there too.
    if (!con.fEjecuta(S("INSERT INTO ParamMadres (codigo, EdadMadre, FecSanea, FecPrima, EdadParto, IdExp) VALUES "
                        "('99', 24, ?, ?, 10, '99')"),
                      {QDate(2024, 1, 1), QDate(2024, 2, 1)}))
        return false;
    // Each female needs her census row and also a book line: the same-work baselines take her age
    // from the birth date of her latest HistGana line, and would pass her over without one.
    for (int i = 0; i < kHembras; ++i) {
        if (!con.fEjecuta(S("INSERT INTO Ganado (Codigo, FechaNac, Macho, Raza, FechaAlt, GuiaAlta, NumAbre, IdExp) "
                            "VALUES (?, ?, 'H', '01', ?, 'G1', ?, '99')"),
                          {fHembra(i), kNacida, kNacida.addDays(10), fHembra(i).right(4)}) ||
            !con.fEjecuta(S("INSERT INTO HistGana (Codigo, Alta_Baja, FechaAlta, FecNac, Sexo, NumHoja, NumLinea, "
                            "NumRegis, IdExp, Fecha) VALUES (?, 'A', ?, ?, 'H', 1, 1, ?, '99', ?)"),
                          {fHembra(i), kNacida.addDays(10), kNacida, i + 1, kNacida.addDays(10)}))
            return false;
    }
    // The calves are entered as 'M', which keeps them out of the read of females (Macho = 'H').
    // CodMadre is what brings them into the read of calves.
    for (int i = 0; i < kCrias; ++i)
        if (!con.fEjecuta(S("INSERT INTO Ganado (Codigo, FechaNac, Macho, Raza, FechaAlt, GuiaAlta, CodMadre, TotalPeso, "
                            "NumAbre, IdExp) VALUES (?, ?, 'M', '01', ?, 'GC', ?, 40, '', '99')"),
                          {fCria(i), fNacimientoCria(i), fNacimientoCria(i), fHembra(i)}))
            return false;
    // The rows are confirmed together here; a refused insert returns false earlier, with the unit
    // unconfirmed.
    return u.fConfirma();
}

// The session comes first, because fLlena() works on the connection that fSesionBench() opens;
// when that fails nothing is filled.
bool fPrepara() { return fSesionBench() && fLlena(); }

// Empties the five tables the measured work writes and leaves the census, the book and the
// parameters alone, so each iteration starts from the same state. It goes through the
// application's connection: a raw SQLite connection must have ended its own transaction by then,
// or its lock on the file would stop the deletes.
bool fVacia() {
    for (const char* t : {"CabMadres", "LinSanea", "LinPrima", "LinMadres", "HistPartos"})
        if (!gConFiches().fEjecuta(S("DELETE FROM ") + S(t))) return false;
    return true;
}

void BM_Actualiza(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        if (!fVacia()) estado.SkipWithError("the tables could not be emptied");
        estado.ResumeTiming();
        // BM_ActualizaPg runs this function too, and fSqliteDe() reads the driver's handle as a
        // sqlite3 pointer, so it is called only when the engine is SQLite. With nullptr the trace
        // does nothing. The object is created and destroyed inside the timed part, so profiling
        // adds to the figure.
        clsTrazaSentencias traza(gConFiches().fMotor() == MotorBD::SQLite ? fSqliteDe(gConFiches()) : nullptr);
        clsActualizaMadres trabajo;
        // The calves have to be included for the work to equal the baselines', which write
        // calvings and calf lines, and for the LinMadres count below to come out.
        trabajo.mIncluirCrias = true;
        if (!trabajo.fEjecuta()) estado.SkipWithError("the update failed");
    }
    // Checked once, after the loop: the tables were emptied before each iteration, so the counts
    // are those of the last one. A run that wrote too little is reported as an error instead of as
    // a fast time.
    QString tarjetas, crias;
    gConFiches().fDameValor(S("SELECT COUNT(*) FROM CabMadres"), {}, tarjetas);
    gConFiches().fDameValor(S("SELECT COUNT(*) FROM LinMadres"), {}, crias);
    if (tarjetas.toInt() != kHembras || crias.toInt() != kCrias) estado.SkipWithError("not every row was written");
}

// The same rows written by prepared sqlite3 inserts inside one transaction.
void BM_Directo(benchmark::State& estado) {
    // A connection of its own on the same files, with the attached ones under the same names, so
    // that the unqualified table names below resolve here too.
    sqlite3* db = fAbreDirecto();
    // the same journal and disk waits as the application's connection
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    if (qEnvironmentVariable("PRADOMAR_SQLITE_SYNC").toUpper() == QLatin1String("OFF"))
        sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    // The position in this array is the index in `q`: 0 to 2 are run for each female, 3 to 5 for
    // each calf. Numbered parameters let one bound value fill several columns; in the card, ?2 is
    // the birth, the entry and the last calving.
    const char* const sql[] = {
        "INSERT INTO CabMadres (Codigo, FechaNac, SaneamientoSN, FecSane, Raza, PrimaSN, FecPrima, FecAlta, DSOA, "
        "NumAbre, Sexo, MadeSN, FecUltParto, IdExp) VALUES (?1, ?2, 'S', '2024-01-01 00:00:00', '01', 'S', "
        "'2024-02-01 00:00:00', ?2, 'G1', ?3, 'H', 'S', ?2, '99')",
        "INSERT INTO LinSanea (Codigo, NumAbre, FecSanea, IdExp) VALUES (?1, ?2, '2024-01-01 00:00:00', '99')",
        "INSERT INTO LinPrima (Codigo, NumAbre, FecPrima, IdExp) VALUES (?1, ?2, '2024-02-01 00:00:00', '99')",
        "INSERT INTO HistPartos (NumMadre, FecCubricion, TipoCubricion, FecParto, FecControl, Estado, Vivos, Muertos, "
        "Adoptados, Retirados, FecPrevParto, Raza, Pureza, IdExp) VALUES (?1, ?2, '01', ?3, ?2, 'S', 1, 0, 0, 0, ?3, "
        "'01', 100, '99')",
        "INSERT INTO LinMadres (Codigo, CodHijo, FecNac, Sexo, PrimaSN, DSOA, Raza, PesoNac, Pureza, FecDestete, "
        "PesoDestete, IdExp) VALUES (?1, ?2, ?3, 'M', 'N', 'GC', '01', 40, 100, ?3, 40, '99')",
        "UPDATE CabMadres SET FecUltParto = ?2 WHERE Codigo = ?1 AND IdExp = '99'"};
    sqlite3_stmt* q[6] = {};
    for (int k = 0; k < 6; ++k) sqlite3_prepare_v2(db, sql[k], -1, &q[k], nullptr);
    // All the females share one birth date, so its text is made once, outside the timed loop. The
    // zeros in the format are copied as they stand, which gives midnight.
    const std::string nacida = kNacida.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toStdString();
    // SQLITE_TRANSIENT makes SQLite keep its own copy. The bindings outlast sqlite3_reset, while
    // the strings bound here die at the end of each turn of the loops.
    auto texto = [](sqlite3_stmt* s, int i, const std::string& v) {
        sqlite3_bind_text(s, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    };
    // The result is kept before the reset, and the reset can't be left out: SQLite refuses new
    // values on a statement that has been stepped and not reset.
    auto paso = [](sqlite3_stmt* s) {
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        return rc == SQLITE_DONE;
    };
    for (auto _ : estado) {
        estado.PauseTiming();
        if (!fVacia()) estado.SkipWithError("the tables could not be emptied");
        estado.ResumeTiming();
        // IMMEDIATE takes the write lock at once, so a lock held by another connection shows here
        // and not halfway through the inserts. The transaction's start and its commit both fall in
        // the timed part.
        bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (int i = 0; i < kHembras && ok; ++i) {
            const std::string codigo = fHembra(i).toStdString(), abre = fHembra(i).right(4).toStdString();
            texto(q[0], 1, codigo);
            texto(q[0], 2, nacida);
            texto(q[0], 3, abre);
            texto(q[1], 1, codigo);
            texto(q[1], 2, abre);
            texto(q[2], 1, codigo);
            texto(q[2], 2, abre);
            ok = paso(q[0]) && paso(q[1]) && paso(q[2]);
        }
        // The females go first because the last statement updates the dam's card, which has to
        // exist by then; an update that finds no row still ends in SQLITE_DONE and would not be
        // noticed. For calf 0, born 2024-01-01, the service date is 280 days earlier, 2023-03-27.
        for (int i = 0; i < kCrias && ok; ++i) {
            const std::string madre = fHembra(i).toStdString(), hijo = fCria(i).toStdString();
            const QDate n = fNacimientoCria(i);
            const std::string nac = n.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toStdString();
            const std::string cub = n.addDays(-280).toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toStdString();
            texto(q[3], 1, madre);
            texto(q[3], 2, cub);
            texto(q[3], 3, nac);
            texto(q[4], 1, madre);
            texto(q[4], 2, hijo);
            texto(q[4], 3, nac);
            texto(q[5], 1, madre);
            texto(q[5], 2, nac);
            ok = paso(q[3]) && paso(q[4]) && paso(q[5]);
        }
        ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!ok) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            estado.SkipWithError(sqlite3_errmsg(db));
        }
    }
    // The statements are finalized before the close, since sqlite3_close refuses to close a
    // connection that still has some.
    for (sqlite3_stmt* s : q) sqlite3_finalize(s);
    sqlite3_close(db);
}

// The text of a column (empty for a null).
std::string fColumna(sqlite3_stmt* s, int c) {
    // SQLite's pointer holds only until the next step, reset or conversion of that column, so the
    // text is copied into the returned string.
    const unsigned char* t = sqlite3_column_text(s, c);
    return t ? reinterpret_cast<const char*>(t) : std::string();
}

// The date of a stored text "yyyy-MM-dd..." (invalid when there is none).
QDate fFechaTexto(const std::string& t) {
    // Only the first ten characters count, so "2024-01-01 00:00:00" gives 2024-01-01 whatever time
    // follows. The length is tested first because exactly ten bytes are read. The server's
    // timestamps go through here too, which relies on their arriving year first.
    return t.size() >= 10 ? QDate::fromString(QString::fromLatin1(t.data(), 10), QStringLiteral("yyyy-MM-dd")) : QDate();
}

// Whole months from `desde` to `hasta`.
int fMesesCumplidos(const QDate& desde, const QDate& hasta) {
    // A month counts once its day has been reached: 2022-03-15 to 2025-07-15 is 3 * 12 + 4 = 40,
    // while one day less, to 2025-07-14, gives 39. From 2021-01-31 to 2021-02-28 the result is 0,
    // as the 28th is before the 31st.
    return (hasta.year() - desde.year()) * 12 + hasta.month() - desde.month() - (hasta.day() < desde.day() ? 1 : 0);
}

// The form in which these baselines bind a date: the day at midnight. An invalid date gives an
// empty string.
std::string fTextoFecha(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toStdString(); }

// The same work the plain way on the sqlite3 C API, each statement prepared once. The females:
// in one transaction, each female's code and birth dates read with her latest book line's, the
// parameters read, the codes of the cards and of the lines of the parameters' dates read; then
// for each female of the age and without a card, her card copied from her census row with the
// dates, and the lines of the dates she has none of. The calves: in one transaction, each calf's
// code, entry, dam and birth read, the calvings and calf lines there read; then for each calf
// its dam's last calving moved (her card made when she has none), its calving and its calf line
// copied from its census row unless there.
void BM_CrudoMismo(benchmark::State& estado) {
    sqlite3* db = fAbreDirecto();
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    if (qEnvironmentVariable("PRADOMAR_SQLITE_SYNC").toUpper() == QLatin1String("OFF"))
        sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    // The order has to match the enum below. The first read takes the birth date of the female's
    // book line with the highest NumRegis, null when she has no line. The writes of the form
    // Insert ... Select copy from the census row named by its code, so they insert nothing,
    // without an error, when no such row exists.
    const char* const sql[] = {
        "Select g.Codigo, g.FechaNac, (Select h.FecNac From HistGana h Where h.Codigo = TRIM(g.Codigo) And h.IdExp = ?1 "
        "Order By h.NumRegis Desc LIMIT 1) From Ganado g Where g.Macho = 'H' And g.IdExp = ?1",
        "Select EdadMadre, EdadParto, FecSanea, Fecprima From ParamMadres Where codigo = ?1 And IdExp = ?1",
        "Select Codigo From CabMadres Where IdExp = ?1",
        "Select Codigo From LinSanea Where FecSanea = ?1 And IdExp = ?2",
        "Select Codigo From LinPrima Where FecPrima = ?1 And IdExp = ?2",
        "Insert into CabMadres (Codigo, FechaNac, SaneamientoSN, FecSane, Raza, PrimaSN, FecPrima, FecAlta, DSOA, "
        "Procedencia, Lote, NumAbre, Sexo, MadeSN, FecUltParto, Observaciones, IdExp, SerieLote, RazaTrabajo, TipoAnimal, "
        "FechaBaja) Select Codigo, FechaNac, ?1, ?2, Raza, ?3, ?4, FechaAlt, GuiaAlta, Procedencia, NumLote, NumAbre, "
        "Macho, 'S', ?5, Observa, IdExp, SerieLote, RazaTrabajo, TipoAnimal, FechaBaj From Ganado Where Codigo = ?6 And "
        "IdExp = ?7",
        "Insert Into LinSanea (Codigo, NumAbre, FecSanea, IdExp) Values (?, ?, ?, ?)",
        "Insert Into LinPrima (Codigo, NumAbre, FecPrima, IdExp) Values (?, ?, ?, ?)",
        "Select Codigo, FechaAlt, CodMadre, FechaNac From Ganado Where CodMadre <> '' And IdExp = ?1",
        "Select NumMadre, FecCubricion From HistPartos Where IdExp = ?1",
        "Select Codigo, CodHijo From LinMadres Where IdExp = ?1",
        "Update CabMadres set FecUltParto = ?1 Where codigo = ?2 And IdExp = ?3",
        "Insert into HistPartos (NumMadre, FecCubricion, TipoCubricion, FecParto, Macho, FecControl, Estado, FecAborto, "
        "Vivos, Muertos, Adoptados, Retirados, FecPrevParto, Raza, Pureza, IdExp) Select ?1, datetime(FechaNac, "
        "'-280 days'), '01', FechaNac, CodPadre, datetime(FechaNac, '-200 days'), 'S', Null, 1, 0, 0, 0, FechaNac, Raza, "
        "100, IdExp From Ganado Where codigo = ?2 And IdExp = ?3",
        "Insert into LinMadres (Codigo, CodHijo, FecNac, Sexo, PrimaSN, DSOA, Raza, PesoNac, Pureza, FecDestete, "
        "PesoDestete, IdExp) Select ?1, Codigo, FechaNac, Macho, 'N', GuiaAlta, Raza, TotalPeso, 100, datetime(FechaNac, "
        "'+150 days'), TotalPeso, IdExp From Ganado Where codigo = ?2 And IdExp = ?3"};
    constexpr int kSentencias = int(sizeof sql / sizeof sql[0]);
    // These names index `q`, one for each statement of `sql` in the same order; a statement added
    // or moved there needs the same change here.
    enum { Hembras, Parametros, Tarjetas, Saneas, Primas, Tarjeta, Sanea, Prima, Crias, Partos, LineasCria, UltimoParto,
           Parto, Cria };
    sqlite3_stmt* q[kSentencias] = {};
    bool preparadas = true;
    // The prepare stands on the left of &&, so it is run for each statement even after one has
    // failed, and `preparadas` stays false from the first failure on.
    for (int k = 0; k < kSentencias; ++k) preparadas = sqlite3_prepare_v2(db, sql[k], -1, &q[k], nullptr) == SQLITE_OK && preparadas;
    if (!preparadas) return estado.SkipWithError(sqlite3_errmsg(db));
    const auto liga = [](sqlite3_stmt* s, std::initializer_list<const char*> valores) {
        // Values are bound from parameter 1 in the order given, and a null pointer becomes an SQL
        // NULL. Nothing clears old bindings, so a list must give all the statement's values: one
        // left out would keep that of the previous run.
        int i = 0;
        for (const char* v : valores) {
            if (v) sqlite3_bind_text(s, ++i, v, -1, SQLITE_TRANSIENT);
            else sqlite3_bind_null(s, ++i);
        }
    };
    // runs a write; its rows changed, -1 on an error
    const auto escribe = [db, &liga](sqlite3_stmt* s, std::initializer_list<const char*> valores) {
        liga(s, valores);
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        // Callers tell three results apart: above 0 rows were written, 0 means that the census row
        // or card looked for isn't there, and -1 is an error that ends the work.
        return rc == SQLITE_DONE ? sqlite3_changes(db) : -1;
    };
    // the first column of every row of a read, trimmed (with the second joined by '|' when `par`)
    const auto codigos = [&liga](sqlite3_stmt* s, std::initializer_list<const char*> valores, bool par) {
        std::set<std::string> r;
        liga(s, valores);
        while (sqlite3_step(s) == SQLITE_ROW) {
            // Codes are trimmed because the keys looked up in these sets are built from trimmed
            // ones.
            std::string c = QString::fromStdString(fColumna(s, 0)).trimmed().toStdString();
            // The second part is cut to ten characters, which turns "2023-03-27 00:00:00" into its
            // date alone. The cut falls on calf codes as well, so whoever looks a pair up must cut
            // in the same way.
            if (par) c += '|' + QString::fromStdString(fColumna(s, 1)).trimmed().toStdString().substr(0, 10);
            r.insert(std::move(c));
        }
        sqlite3_reset(s);
        return r;
    };
    const char* farm = "99";
    for (auto _ : estado) {
        estado.PauseTiming();
        if (!fVacia()) estado.SkipWithError("the tables could not be emptied");
        estado.ResumeTiming();
        bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        // `nacida` is the census birth date, written to the card as her last calving; `libro` is
        // the book's, used only to work out her age.
        struct tHembra {
            std::string codigo, nacida;
            QDate libro;
        };
        std::vector<tHembra> hembras;
        liga(q[Hembras], {farm});
        while (sqlite3_step(q[Hembras]) == SQLITE_ROW)
            hembras.push_back({QString::fromStdString(fColumna(q[Hembras], 0)).trimmed().toStdString(),
                               fColumna(q[Hembras], 1), fFechaTexto(fColumna(q[Hembras], 2))});
        sqlite3_reset(q[Hembras]);
        int edadMadre = 0;
        QDate sanea, prima;
        liga(q[Parametros], {farm});
        // The reads happen inside the transaction and the timing, as part of the work compared.
        // Without a parameters row there is neither an age nor dates to work with, so `ok` drops
        // and the iteration ends in an error.
        if (sqlite3_step(q[Parametros]) == SQLITE_ROW) {
            edadMadre = sqlite3_column_int(q[Parametros], 0);
            sanea = fFechaTexto(fColumna(q[Parametros], 2));
            prima = fFechaTexto(fColumna(q[Parametros], 3));
        } else {
            ok = false;
        }
        sqlite3_reset(q[Parametros]);
        // One text for each date serves both to look for the lines already there and to write the
        // new ones.
        const std::string textoSanea = fTextoFecha(sanea), textoPrima = fTextoFecha(prima);
        // Read whole before the first write, so a female costs a lookup in memory instead of a
        // query. The tables have just been emptied, so these sets come back empty here, but the
        // cost of asking is measured.
        const std::set<std::string> tarjetas = codigos(q[Tarjetas], {farm}, false);
        std::set<std::string> saneas = codigos(q[Saneas], {textoSanea.c_str(), farm}, false);
        std::set<std::string> primas = codigos(q[Primas], {textoPrima.c_str(), farm}, false);
        const QDate hoy = QDate::currentDate();
        for (const tHembra& h : hembras) {
            if (!ok) break;
            // Passed over: a female with a card, one without a valid book date, and one below the
            // age. The females of fLlena() have no card and 40 months against 24, so all of them
            // go on.
            if (tarjetas.count(h.codigo) || !h.libro.isValid() || fMesesCumplidos(h.libro, hoy) < edadMadre) continue;
            // A sanitation line already there only saves writing the line, as the card gets 'S'
            // and the date regardless. A premium line already there also puts 'N' and a null date
            // on the card.
            const bool conSanea = !saneas.count(h.codigo), conPrima = !primas.count(h.codigo);
            // Her own birth date stands as the last calving until a calf moves it. The code must
            // have at least four characters: with fewer the subtraction wraps round and substr
            // throws.
            const std::string parto = fTextoFecha(fFechaTexto(h.nacida)), abre = h.codigo.substr(h.codigo.size() - 4);
            const int n = escribe(q[Tarjeta], {"S", textoSanea.c_str(), conPrima ? "S" : "N",
                                               conPrima ? textoPrima.c_str() : nullptr, parto.c_str(), h.codigo.c_str(), farm});
            ok = n >= 0;
            // With no card written, because of an error or a missing census row, her lines are not
            // written either. After an error, `ok` ends the loop on the next turn.
            if (n <= 0) continue;
            if (conSanea) ok = ok && escribe(q[Sanea], {h.codigo.c_str(), abre.c_str(), textoSanea.c_str(), farm}) >= 0;
            if (conPrima) ok = ok && escribe(q[Prima], {h.codigo.c_str(), abre.c_str(), textoPrima.c_str(), farm}) >= 0;
        }
        // The females are made permanent before the calves begin, so a failure among the calves
        // rolls back only their own transaction. The second BEGIN is tried only if the commit went
        // through.
        ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        ok = ok && sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        struct tCria {
            std::string codigo, alta, madre, nacida;
        };
        std::vector<tCria> crias;
        // The condition CodMadre <> '' also leaves out rows whose dam is null, since a comparison
        // with null is not true.
        liga(q[Crias], {farm});
        while (sqlite3_step(q[Crias]) == SQLITE_ROW)
            crias.push_back({QString::fromStdString(fColumna(q[Crias], 0)).trimmed().toStdString(), fColumna(q[Crias], 1),
                             QString::fromStdString(fColumna(q[Crias], 2)).trimmed().toStdString(),
                             fColumna(q[Crias], 3)});
        sqlite3_reset(q[Crias]);
        // Calvings are known by dam and service date, calf lines by dam and calf. Two calves of
        // one dam born on the same day therefore share one calving and get a line each.
        std::set<std::string> partos = codigos(q[Partos], {farm}, true);
        std::set<std::string> lineas = codigos(q[LineasCria], {farm}, true);
        for (const tCria& c : crias) {
            if (!ok) break;
            const QDate nacida = fFechaTexto(c.nacida);
            // A calf needs its code, an entry date, a dam and a valid birth date; lacking one it
            // is skipped without an error.
            if (c.codigo.empty() || c.alta.empty() || c.madre.empty() || !nacida.isValid()) continue;
            const std::string nac = fTextoFecha(nacida);
            // The update doubles as the test for a card: 0 rows changed means that the dam has
            // none, and one is made with 'N' and null for both campaigns and this birth as her
            // last calving. A dam who isn't in the census gets no card, and the work goes on.
            int n = escribe(q[UltimoParto], {nac.c_str(), c.madre.c_str(), farm});
            if (n == 0)
                n = escribe(q[Tarjeta], {"N", nullptr, "N", nullptr, nac.c_str(), c.madre.c_str(), farm});
            ok = n >= 0;
            // The key has to equal what codigos() makes of a stored row. For dam ES000000 and a
            // birth on 2024-01-01 it is "ES000000|2023-03-27", the same 280 days that the
            // statement takes off in SQL.
            const std::string parto = c.madre + '|' + nacida.addDays(-280).toString(Qt::ISODate).toStdString();
            if (ok && !partos.count(parto)) {
                n = escribe(q[Parto], {c.madre.c_str(), c.codigo.c_str(), farm});
                ok = n >= 0;
                // Added only when a row was really written, so that a later calf of the same
                // calving finds it and does not insert it again.
                if (n > 0) partos.insert(parto);
            }
            // The calf's code is cut to ten characters because codigos() cuts the second part of
            // its pairs; a longer code would otherwise never match its own line.
            const std::string linea = c.madre + '|' + c.codigo.substr(0, 10);
            if (ok && !lineas.count(linea)) {
                n = escribe(q[Cria], {c.madre.c_str(), c.codigo.c_str(), farm});
                ok = n >= 0;
                if (n > 0) lineas.insert(linea);
            }
        }
        ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!ok) {
            // The message is taken before the ROLLBACK, which would replace it with its own
            // result. The loop may be left early because SkipWithError has already been called.
            estado.SkipWithError(sqlite3_errmsg(db));
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            break;
        }
    }
    for (sqlite3_stmt* s : q) sqlite3_finalize(s);
    sqlite3_close(db);
    // Counted through the application's connection, which sees only what the raw one committed.
    QString tarjetas, crias;
    gConFiches().fDameValor(S("SELECT COUNT(*) FROM CabMadres"), {}, tarjetas);
    gConFiches().fDameValor(S("SELECT COUNT(*) FROM LinMadres"), {}, crias);
    if (tarjetas.toInt() != kHembras || crias.toInt() != kCrias) estado.SkipWithError("not every row was written");
}

// ---- the server ----

void BM_ActualizaPg(benchmark::State& estado) {
    // The measure is the same function as for SQLite: it reaches the database through gConFiches()
    // and takes no trace when the engine is another.
    if (!fServidorLleno(fLlena)) return estado.SkipWithError("no server session");
    BM_Actualiza(estado);
}

// The same rows by prepared libpq statements, one row each, in one transaction (the first
// baseline on the server: its values known beforehand).
void BM_PrimeroPg(benchmark::State& estado) {
    if (!fServidorLleno(fLlena)) return estado.SkipWithError("no server session");
    const std::string nacida = kNacida.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toStdString();
    pCrudoPg(estado, [] { fVacia(); }, [&](clsCrudoPg& pg) {
        // The numbers returned are kept in the order of BM_Directo's statements: 0 to 2 for a
        // female, 3 to 5 for a calf. A braced list is evaluated from left to right, so that order
        // holds.
        const int s[] = {
            pg.fPrepara(fSqlPg("INSERT INTO CabMadres (Codigo, FechaNac, SaneamientoSN, FecSane, Raza, PrimaSN, FecPrima, "
                               "FecAlta, DSOA, NumAbre, Sexo, MadeSN, FecUltParto, IdExp) VALUES ($1, $2, 'S', "
                               "'2024-01-01 00:00:00', '01', 'S', '2024-02-01 00:00:00', $2, 'G1', $3, 'H', 'S', $2, '99')")),
            pg.fPrepara(fSqlPg("INSERT INTO LinSanea (Codigo, NumAbre, FecSanea, IdExp) VALUES ($1, $2, "
                               "'2024-01-01 00:00:00', '99')")),
            pg.fPrepara(fSqlPg("INSERT INTO LinPrima (Codigo, NumAbre, FecPrima, IdExp) VALUES ($1, $2, "
                               "'2024-02-01 00:00:00', '99')")),
            pg.fPrepara(fSqlPg("INSERT INTO HistPartos (NumMadre, FecCubricion, TipoCubricion, FecParto, FecControl, Estado, "
                               "Vivos, Muertos, Adoptados, Retirados, FecPrevParto, Raza, Pureza, IdExp) VALUES ($1, $2, "
                               "'01', $3, $2, 'S', 1, 0, 0, 0, $3, '01', 100, '99')")),
            pg.fPrepara(fSqlPg("INSERT INTO LinMadres (Codigo, CodHijo, FecNac, Sexo, PrimaSN, DSOA, Raza, PesoNac, Pureza, "
                               "FecDestete, PesoDestete, IdExp) VALUES ($1, $2, $3, 'M', 'N', 'GC', '01', 40, 100, $3, 40, "
                               "'99')")),
            pg.fPrepara(fSqlPg("UPDATE CabMadres SET FecUltParto = $2 WHERE Codigo = $1 AND IdExp = '99'"))};
        // The results of the single steps are not looked at; fBien() is asked at the start of each
        // turn, so after a failure the loop stops with the next animal.
        for (int i = 0; i < kHembras && pg.fBien(); ++i) {
            const std::string codigo = fHembra(i).toStdString(), abre = fHembra(i).right(4).toStdString();
            pg.fPaso(s[0], {codigo.c_str(), nacida.c_str(), abre.c_str()});
            pg.fPaso(s[1], {codigo.c_str(), abre.c_str()});
            pg.fPaso(s[2], {codigo.c_str(), abre.c_str()});
        }
        // After the females here too, because the last statement updates a card that their loop
        // inserted.
        for (int i = 0; i < kCrias && pg.fBien(); ++i) {
            const std::string madre = fHembra(i).toStdString(), hijo = fCria(i).toStdString();
            const QDate n = fNacimientoCria(i);
            const std::string nac = n.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toStdString();
            const std::string cub = n.addDays(-280).toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toStdString();
            pg.fPaso(s[3], {madre.c_str(), cub.c_str(), nac.c_str()});
            pg.fPaso(s[4], {madre.c_str(), hijo.c_str(), nac.c_str()});
            pg.fPaso(s[5], {madre.c_str(), nac.c_str()});
        }
    });
}

// The same reads and writes as BM_CrudoMismo on the server, each statement prepared once by
// libpq with its values as text, the females and the calves each in a transaction.
void BM_CrudoMismoPg(benchmark::State& estado) {
    if (!fServidorLleno(fLlena)) return estado.SkipWithError("no server session");
    // fPgDe() is used only once the engine is known to be PostgreSQL. The raw statements share the
    // application's own session, so fVacia() and they take turns on one connection.
    if (gConFiches().fMotor() != MotorBD::PostgreSQL) return estado.SkipWithError("no server session");
    PGconn* pg = fPgDe(gConFiches());
    // TRIM gives plain text, and the cast to citext keeps the comparison of codes blind to case.
    // In the select lists the casts state the type of a parameter, which no compared column fixes
    // there. The order has to match the enum below, as in BM_CrudoMismo.
    const char* const sql[] = {
        "Select g.Codigo, g.FechaNac, (Select h.FecNac From HistGana h Where h.Codigo = CAST(TRIM(g.Codigo) AS citext) "
        "And h.IdExp = $1 Order By h.NumRegis Desc LIMIT 1) From Ganado g Where g.Macho = 'H' And g.IdExp = $1",
        "Select EdadMadre, EdadParto, FecSanea, Fecprima From ParamMadres Where codigo = $1 And IdExp = $1",
        "Select Codigo From CabMadres Where IdExp = $1",
        "Select Codigo From LinSanea Where FecSanea = $1 And IdExp = $2",
        "Select Codigo From LinPrima Where FecPrima = $1 And IdExp = $2",
        "Insert into CabMadres (Codigo, FechaNac, SaneamientoSN, FecSane, Raza, PrimaSN, FecPrima, FecAlta, DSOA, "
        "Procedencia, Lote, NumAbre, Sexo, MadeSN, FecUltParto, Observaciones, IdExp, SerieLote, RazaTrabajo, TipoAnimal, "
        "FechaBaja) Select Codigo, FechaNac, CAST($1 AS VARCHAR(1)), CAST($2 AS TIMESTAMP), Raza, CAST($3 AS VARCHAR(1)), "
        "CAST($4 AS TIMESTAMP), FechaAlt, GuiaAlta, Procedencia, NumLote, NumAbre, Macho, 'S', CAST($5 AS TIMESTAMP), "
        "Observa, IdExp, SerieLote, RazaTrabajo, TipoAnimal, FechaBaj From Ganado Where Codigo = $6 And IdExp = $7",
        "Insert Into LinSanea (Codigo, NumAbre, FecSanea, IdExp) Values ($1, $2, $3, $4)",
        "Insert Into LinPrima (Codigo, NumAbre, FecPrima, IdExp) Values ($1, $2, $3, $4)",
        "Select Codigo, FechaAlt, CodMadre, FechaNac From Ganado Where CodMadre <> '' And IdExp = $1",
        "Select NumMadre, FecCubricion From HistPartos Where IdExp = $1",
        "Select Codigo, CodHijo From LinMadres Where IdExp = $1",
        "Update CabMadres set FecUltParto = $1 Where codigo = $2 And IdExp = $3",
        "Insert into HistPartos (NumMadre, FecCubricion, TipoCubricion, FecParto, Macho, FecControl, Estado, FecAborto, "
        "Vivos, Muertos, Adoptados, Retirados, FecPrevParto, Raza, Pureza, IdExp) Select CAST($1 AS VARCHAR(20)), "
        "(FechaNac - interval '280 days'), '01', FechaNac, CodPadre, (FechaNac - interval '200 days'), 'S', Null, 1, 0, 0, "
        "0, FechaNac, Raza, 100, IdExp From Ganado Where codigo = $2 And IdExp = $3",
        "Insert into LinMadres (Codigo, CodHijo, FecNac, Sexo, PrimaSN, DSOA, Raza, PesoNac, Pureza, FecDestete, "
        "PesoDestete, IdExp) Select CAST($1 AS VARCHAR(20)), Codigo, FechaNac, Macho, 'N', GuiaAlta, Raza, TotalPeso, 100, "
        "(FechaNac + interval '150 days'), TotalPeso, IdExp From Ganado Where codigo = $2 And IdExp = $3"};
    enum { Hembras, Parametros, Tarjetas, Saneas, Primas, Tarjeta, Sanea, Prima, Crias, Partos, LineasCria, UltimoParto,
           Parto, Cria };
    const int kSentencias = int(sizeof sql / sizeof sql[0]);
    std::string error;
    const auto anota = [&](PGresult* r) {
        const ExecStatusType e = PQresultStatus(r);
        // Only the first error is kept. PostgreSQL refuses whatever follows a failed statement
        // until the transaction ends, so later messages would hide the cause. The result is handed
        // back so that the call can sit inside PQclear.
        if (e != PGRES_COMMAND_OK && e != PGRES_TUPLES_OK && error.empty()) error = PQerrorMessage(pg);
        return r;
    };
    for (int k = 0; k < kSentencias; ++k)
        PQclear(anota(PQprepare(pg, ("crudo_mismo_" + std::to_string(k)).c_str(), fSqlPg(sql[k]).c_str(), 0, nullptr)));
    // runs statement k: its result, for the caller to clear
    const auto corre = [&](int k, std::initializer_list<const char*> valores) {
        const std::vector<const char*> v(valores);
        // Null lengths and formats mean that the values go as text, and a null pointer among them
        // is an SQL NULL. The final 0 asks for the results as text too.
        return anota(PQexecPrepared(pg, ("crudo_mismo_" + std::to_string(k)).c_str(), int(v.size()), v.data(), nullptr,
                                    nullptr, 0));
    };
    // a write's rows changed, -1 on an error
    const auto escribe = [&](int k, std::initializer_list<const char*> valores) {
        PGresult* r = corre(k, valores);
        // PQcmdTuples gives the count as text. A failure needs no handling by the caller: corre()
        // has already noted it in `error`, which the loops test.
        const int n = PQresultStatus(r) == PGRES_COMMAND_OK ? std::atoi(PQcmdTuples(r)) : -1;
        PQclear(r);
        return n;
    };
    const auto texto = [](PGresult* r, int fila, int c) {
        return PQgetisnull(r, fila, c) ? std::string() : std::string(PQgetvalue(r, fila, c));
    };
    const auto recortado = [](const std::string& t) { return QString::fromStdString(t).trimmed().toStdString(); };
    const auto codigos = [&](int k, std::initializer_list<const char*> valores, bool par) {
        std::set<std::string> s;
        PGresult* r = corre(k, valores);
        // A failed read has no tuples, so the set comes back empty; `error` then stops the work
        // before anything is written on the strength of it.
        for (int i = 0; i < PQntuples(r); ++i) {
            std::string c = recortado(texto(r, i, 0));
            if (par) c += '|' + recortado(texto(r, i, 1)).substr(0, 10);
            s.insert(std::move(c));
        }
        PQclear(r);
        return s;
    };
    const char* farm = "99";
    for (auto _ : estado) {
        estado.PauseTiming();
        if (!fVacia()) estado.SkipWithError("the tables could not be emptied");
        estado.ResumeTiming();
        PQclear(anota(PQexec(pg, "BEGIN")));
        struct tHembra {
            std::string codigo, nacida;
            QDate libro;
        };
        std::vector<tHembra> hembras;
        // libpq delivers the whole result at once, and texto() copies each value out because the
        // pointers belong to the result and end with PQclear.
        PGresult* r = corre(Hembras, {farm});
        for (int i = 0; i < PQntuples(r); ++i)
            hembras.push_back({recortado(texto(r, i, 0)), texto(r, i, 1), fFechaTexto(texto(r, i, 2))});
        PQclear(r);
        int edadMadre = 0;
        QDate sanea, prima;
        r = corre(Parametros, {farm});
        if (PQntuples(r) > 0) {
            edadMadre = std::atoi(PQgetvalue(r, 0, 0));
            sanea = fFechaTexto(texto(r, 0, 2));
            prima = fFechaTexto(texto(r, 0, 3));
        } else if (error.empty()) {
            error = "no parameters";
        }
        PQclear(r);
        const std::string textoSanea = fTextoFecha(sanea), textoPrima = fTextoFecha(prima);
        const std::set<std::string> tarjetas = codigos(Tarjetas, {farm}, false);
        const std::set<std::string> saneas = codigos(Saneas, {textoSanea.c_str(), farm}, false);
        const std::set<std::string> primas = codigos(Primas, {textoPrima.c_str(), farm}, false);
        const QDate hoy = QDate::currentDate();
        for (const tHembra& h : hembras) {
            if (!error.empty()) break;
            if (tarjetas.count(h.codigo) || !h.libro.isValid() || fMesesCumplidos(h.libro, hoy) < edadMadre) continue;
            const bool conSanea = !saneas.count(h.codigo), conPrima = !primas.count(h.codigo);
            const std::string parto = fTextoFecha(fFechaTexto(h.nacida)), abre = h.codigo.substr(h.codigo.size() - 4);
            // Both 0 rows and -1 leave the female without lines; an error is caught at the top of
            // the next turn.
            if (escribe(Tarjeta, {"S", textoSanea.c_str(), conPrima ? "S" : "N", conPrima ? textoPrima.c_str() : nullptr,
                                  parto.c_str(), h.codigo.c_str(), farm}) <= 0)
                continue;
            if (conSanea) escribe(Sanea, {h.codigo.c_str(), abre.c_str(), textoSanea.c_str(), farm});
            if (conPrima) escribe(Prima, {h.codigo.c_str(), abre.c_str(), textoPrima.c_str(), farm});
        }
        // Ends the females' transaction in one way or the other before the next BEGIN. After an
        // error the calves' part still opens and reads, but its loop stops at the first calf and
        // its own transaction is rolled back.
        PQclear(anota(PQexec(pg, error.empty() ? "COMMIT" : "ROLLBACK")));
        PQclear(anota(PQexec(pg, "BEGIN")));
        struct tCria {
            std::string codigo, alta, madre, nacida;
        };
        std::vector<tCria> crias;
        r = corre(Crias, {farm});
        for (int i = 0; i < PQntuples(r); ++i)
            crias.push_back({recortado(texto(r, i, 0)), texto(r, i, 1), recortado(texto(r, i, 2)), texto(r, i, 3)});
        PQclear(r);
        std::set<std::string> partos = codigos(Partos, {farm}, true);
        std::set<std::string> lineas = codigos(LineasCria, {farm}, true);
        for (const tCria& c : crias) {
            if (!error.empty()) break;
            const QDate nacida = fFechaTexto(c.nacida);
            if (c.codigo.empty() || c.alta.empty() || c.madre.empty() || !nacida.isValid()) continue;
            const std::string nac = fTextoFecha(nacida);
            // Only an exact 0 makes the card; -1 is an error, and the insert would be refused in
            // the aborted transaction.
            if (escribe(UltimoParto, {nac.c_str(), c.madre.c_str(), farm}) == 0)
                escribe(Tarjeta, {"N", nullptr, "N", nullptr, nac.c_str(), c.madre.c_str(), farm});
            const std::string parto = c.madre + '|' + nacida.addDays(-280).toString(Qt::ISODate).toStdString();
            // The set is added to only if the insert wrote a row, and a calving already known
            // costs no statement.
            if (!partos.count(parto) && escribe(Parto, {c.madre.c_str(), c.codigo.c_str(), farm}) > 0) partos.insert(parto);
            const std::string linea = c.madre + '|' + c.codigo.substr(0, 10);
            if (!lineas.count(linea) && escribe(Cria, {c.madre.c_str(), c.codigo.c_str(), farm}) > 0) lineas.insert(linea);
        }
        PQclear(anota(PQexec(pg, error.empty() ? "COMMIT" : "ROLLBACK")));
        if (!error.empty()) break;
    }
    // The names must be freed on the error path too, hence before the return below: the session
    // outlives this function, and preparing them again under the same names would fail.
    for (int k = 0; k < kSentencias; ++k) PQclear(PQexec(pg, ("DEALLOCATE crudo_mismo_" + std::to_string(k)).c_str()));
    // The loop can be left by its break without having reported anything, so the error has to be
    // given here before returning; the library does not accept a benchmark that stops early
    // without one.
    if (!error.empty()) return estado.SkipWithError(error.c_str());
    QString tarjetas, crias;
    gConFiches().fDameValor(S("SELECT COUNT(*) FROM CabMadres"), {}, tarjetas);
    gConFiches().fDameValor(S("SELECT COUNT(*) FROM LinMadres"), {}, crias);
    if (tarjetas.toInt() != kHembras || crias.toInt() != kCrias) estado.SkipWithError("not every row was written");
}

}  // namespace

// The count is fixed, which bounds the untimed emptying that comes with each iteration. The
// functions' names are also the keys by which main() asks the report for its ratios, so renaming
// one means changing the strings there.
BENCHMARK(BM_Actualiza)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CrudoMismo)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    // before the server's measure and its same-work baseline, which fEjecutaRazonServidor registers
    if (fHayServidorBench())
        benchmark::RegisterBenchmark("BM_PrimeroPg", BM_PrimeroPg)->Unit(benchmark::kMillisecond)->Iterations(3);
    // Sets BM_Actualiza against BM_CrudoMismo with a target of 3, then the server pair against its
    // own. The 0 after the server's text means no minimum time, so the server benchmarks run three
    // iterations, like BM_PrimeroPg above.
    return fEjecutaRazonServidor(
        argc, argv, fPrepara, "BM_Actualiza", "BM_CrudoMismo",
        "dam-calf update of 5,000 females and 4,000 calves / the same reads and writes the plain way", 3, "BM_ActualizaPg",
        BM_ActualizaPg, BM_CrudoMismoPg,
        "dam-calf update on the server / the same reads and writes by raw libpq statements", 0,
        [](const clsInformeRazon& informe) {
            // Printed in any case: if a filter left one of the two out, fRazon() gives 0 and the
            // line says 0.00x.
            std::printf("dam-calf update of 5,000 females and 4,000 calves / the first raw baseline, prepared inserts of "
                        "values known beforehand (no census, parameters or rows there read): %.2fx\n",
                        informe.fRazon("BM_Actualiza", "BM_Directo"));
            // Without a server neither name is in the report, the ratio is 0 and the line is left
            // out.
            const double primero = informe.fRazon("BM_ActualizaPg", "BM_PrimeroPg");
            if (primero > 0)
                std::printf("dam-calf update on the server / the first raw baseline, prepared libpq inserts of values "
                            "known beforehand: %.2fx\n",
                            primero);
        });
}
