// Speed of the save of a slaughter-premium application (SQLite) beside a raw baseline in the same
// run: 2,000 grid animals saved into HistSacriGana (fGuardaSolicitudPrima: the entry sheet, the
// exit line, the band and the operator of each, all rows in one unit) with the annex work table
// TempSacri built after it, beside the same 2,000 rows of 35 columns written by one prepared
// sqlite3 insert in one transaction, and beside the same work done the plain raw way (the exit
// lines read, the rows inserted, the annex table written). Then the reprint of that application from its history
// (cover, form, annex listing and register-book sheets written to PDF), beside the same rows
// drawn straight onto a plain QPdfWriter as their queries return them.

#include <benchmark/benchmark.h>

#include "PdfPlano.h"
#include "common/Avisos.h"

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <sqlite3.h>

#include "CrudoPg.h"
#include "InformeRazon.h"
#include "common/Avisos.h"
#include "SesionBench.h"
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "reports/IPresentacionInformes.h"
#include "reports/clsInformePreparado.h"
#include "subsidies/HistoricoPrimas.h"
#include "subsidies/SolicitudPrimas.h"
#include "subsidies/TemporalesPrimas.h"
#include "platform/TextoFuente.h"

namespace {

// Measures the save and the reprint against hand-written equivalents on one synthetic farm that is
// loaded once and reused. fCargaDatos makes the history lines, and every save or raw insert then
// fills HistSacriGana under the one number in kExpediente, so fVacia has to run before each
// repetition. The reprint pair instead shares one application stored by fSolicitudGuardada and
// needs it still in the table. The raw variants recompute or reread the values that the loader
// derives from the animal's index, so a change to those formulas must be made on both sides.
constexpr int kAnimales = 2000;
const QString kExpediente = S("000000000000000001");

// The number is padded with zeros to twelve digits, so animal 7 is ES000000000007. The fixed width
// makes text order equal to index order, and the last four characters (0007) serve as the short
// number in NumAbre.
QString fCodigo(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }

// Each animal with an entry line and an exit line in 2021, 2 to 20 months old, half with an operator
// row, in the session's farm.
bool fCargaDatos() {
    clsConexionBD& t = gConTablas();
    // The ranges leave 7 months uncovered on purpose of the data: ages run from 2 to 20 as 2 + i %
    // 19, so animal 5 is 7 months old and matches no band. That holds for 105 of the 2,000
    // animals, and the raw variants give them an empty group.
    if (!t.fEjecuta(S("DELETE FROM GrupoPrimaSacri")) ||
        !t.fEjecuta(S("INSERT INTO GrupoPrimaSacri (Empresa, Codigo, MesDesde, MesHasta, Descripcion, Abreviatura) "
                      "VALUES ('99', '01', 1, 4, 'A', 'A'), ('99', '02', 5, 6, 'B', 'B'), ('99', '03', 8, 999, 'C', 'C')")))
        return false;
    clsConexionBD& f = gConFiches();
    // Both prepared inserts run on the connection of this unit, and only the last line of the
    // function confirms it. A failing row returns before that confirmation.
    UnidadTrabajo unidad(f);
    QSqlQuery h(f.fBaseQt());
    // The eleven markers are bound by position from the list v below, while farm, sex, breed and
    // remark are fixed text. A column added here needs its value at the same place in v.
    h.prepare(f.fCalifica(S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, NumAbre, IdExp, Alta_Baja, "
                            "FechaAlta, Fecha, FechaBaja, FecNac, Sexo, Raza, GuiaBaja, Observa) "
                            "VALUES (?, ?, ?, ?, ?, '99', ?, ?, ?, ?, ?, 'M', '01', ?, 'x')")));
    QSqlQuery o(f.fBaseQt());
    o.prepare(f.fCalifica(S("INSERT INTO DetOperador (Codigo, GuiaBaja, NumDocum, IdExp) VALUES ('OP', ?, 'D', '99')")));
    for (int i = 0; i < kAnimales; ++i) {
        const QString c = fCodigo(i);
        // Exit dates repeat every 300 animals and run from 2021-01-01 to 2021-10-27, well inside
        // the 2020 to 2022 window that the saves ask for, so no animal is left out by date.
        const QDate baja = QDate(2021, 1, 1).addDays(i % 300);
        const QDate alta = baja.addMonths(-1);
        const QString guia = S("G") + QString::number(i);
        for (int ab = 0; ab < 2; ++ab) {
            const QVariantList v = {i / 20 + ab, 2 * i + ab, 2 * i + ab, c, c.right(4), ab ? S("B") : S("A"), alta,
                                    ab ? baja : alta, ab ? QVariant(baja) : QVariant(), baja.addMonths(-(2 + i % 19)),
                                    ab ? guia : QString()};
            // Values are converted for the engine of the connection because this loader fills both
            // the SQLite farm and the one on the server.
            for (int k = 0; k < v.size(); ++k) h.bindValue(k, fValorParaBD(f.fMotor(), v[k]));
            if (!h.exec()) {
                std::fprintf(stderr, "history line: %s\n", qPrintable(h.lastError().text()));
                return false;
            }
        }
        // Only odd animals get an operator, tied to the animal by the guide of its exit line, G1
        // for animal 1. The even ones exercise the case of a guide that is not found.
        if (i % 2) {
            o.bindValue(0, guia);
            if (!o.exec()) return false;
        }
    }
    return unidad.fConfirma();
}

bool fPrepara() {
    // The outcome is remembered, failure included, so each benchmark can call this first. Loading
    // twice would add a second set of lines to HistGana, since fCargaDatos does not empty that
    // table.
    static bool hecha = false, bien = false;
    if (!hecha) bien = fSesionBench() && fCargaDatos();
    hecha = true;
    return bien;
}

// Removes the rows of every application, not just those of kExpediente. The history lines in
// HistGana stay, so the next save finds the same animals.
bool fVacia() { return gConFiches().fEjecuta(S("DELETE FROM HistSacriGana")); }

void pGuarda(benchmark::State& estado) {
    QVector<clsAnimalSolicitud> base;
    // Every third animal, starting with animal 0, has no weight, which makes 667 of them. The
    // complete raw variants write 0 for the same ones.
    for (int i = 0; i < kAnimales; ++i) base.append({fCodigo(i), i % 3 ? std::optional<double>(250.0) : std::nullopt});
    int escritas = 0;
    for (auto _ : estado) {
        // Emptying the table and taking the list happen with the clock stopped, so the timed part
        // holds just the save and the annex table.
        estado.PauseTiming();
        if (!fVacia()) return estado.SkipWithError("delete");
        // Each repetition starts from the list as first built. QVector shares its data until one
        // side changes it, so whatever happens to animales cannot reach base.
        QVector<clsAnimalSolicitud> animales = base;
        estado.ResumeTiming();
        int error = 0;
        QString descripcion;
        if (!fGuardaSolicitudPrima(kExpediente, {QDate(2020, 1, 1), QDate(2022, 12, 31)}, animales, escritas, error,
                                   descripcion))
            return estado.SkipWithError("save failed");
        bool ok = false;
        clsAvisos avisos;
        pGeneraTempSacri(kExpediente, QString(), ok, avisos);
        if (!ok) return estado.SkipWithError("annex table");
    }
    // This looks at the count after the last repetition. It must be the count of a single save:
    // 2,000 after five repetitions, not 10,000.
    if (escritas != kAnimales) estado.SkipWithError("wrong count");
}

void BM_Guarda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    pGuarda(estado);
}

// Times the bare inserts: the values come straight from the index, no history line is read, the
// band is fixed at 03 and no annex table is made. That makes it a lower bound, while
// BM_CrudaCompleta is the like-for-like comparison.
void BM_Cruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsConexionBD& f = gConFiches();
    // One marker plus 34 more gives 35, which must equal both the number of columns named below
    // and the length of the list v.
    QString marcas = S("?");
    for (int i = 1; i < 35; ++i) marcas += S(", ?");
    const QByteArray texto =
        f.fCalifica(S("INSERT INTO HistSacriGana (FechaAlta, CausaAlta, Destino, Codigo, FecNac, Sexo, Raza, Alta_Baja, "
                      "FechaBaja, CausaBaja, Procedencia, NumLinea, NumRegis, Explotacion, NumLote, FechaLote, Observa, "
                      "NumUltHoj, Machos, Hembras, ClavControl, GuiaAlta, GuiaBaja, NumAbre, NumHoja, NumHojaBaja, "
                      "Expediente, Fecha, Edad, Grupo, FechaD, FechaH, Peso, IdExp, Operador) VALUES (") +
                    marcas + S(")"))
            .toUtf8();
    // For SQLite, Qt's driver handle holds a sqlite3 pointer, so the raw statements use the very
    // connection that the measured save uses, with the same settings. Qt still owns it, so it must
    // not be closed here.
    sqlite3* db = *static_cast<sqlite3**>(f.fBaseQt().driver()->handle().data());
    for (auto _ : estado) {
        estado.PauseTiming();
        if (!fVacia()) return estado.SkipWithError("delete");
        estado.ResumeTiming();
        // IMMEDIATE takes the write lock at once instead of at the first insert, and the single
        // transaction spares a commit for each of the 2,000 rows.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, texto.constData(), -1, &s, nullptr) != SQLITE_OK) return estado.SkipWithError("sql");
        const QDate hoy = QDate::currentDate();
        for (int i = 0; i < kAnimales; ++i) {
            const QDate baja = QDate(2021, 1, 1).addDays(i % 300);
            const QVariantList v = {baja.addMonths(-1), QString(), QString(), fCodigo(i), baja.addMonths(-(2 + i % 19)),
                                    S("M"), S("01"), S("B"), baja, QString(), QString(), 2 * i + 1, 2 * i + 1,
                                    QString(), QString(), QVariant(), S("x"), QVariant(), QVariant(), QVariant(),
                                    QString(), QString(), S("G") + QString::number(i), fCodigo(i).right(4), i / 20,
                                    i / 20 + 1, kExpediente, hoy, 2 + i % 19, S("03"), QDate(2020, 1, 1),
                                    QDate(2022, 12, 31), 250.0, S("99"), i % 2 ? S("OP") : QString()};
            // SQLite numbers its parameters from 1 and the list starts at 0, hence k + 1. All 35
            // are bound again for each row, because sqlite3_reset keeps the old values.
            for (int k = 0; k < v.size(); ++k) fEnlazaSqlite(s, k + 1, v[k]);
            if (sqlite3_step(s) != SQLITE_DONE) return estado.SkipWithError("insert");
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        // The commit falls inside the timed part, so its cost counts here too.
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
}

// The same work the plain raw way: in one transaction the farm's bands, its guides' operators and
// the animals already in the application read once; then for each animal one prepared read of its
// exit line with the sheet of its first entry line beside it, and one prepared insert of the row
// (the line's values bound as read, the age, band and operator added); then the annex table of
// the session made from one read of the application's rows, its rows written complete.
int fMesesCrudo(const unsigned char* fin, const unsigned char* inicio) {
    // A missing date gives 0 months, which lies below the first band's lower limit of 1, so such
    // an animal ends with no group.
    if (!fin || !inicio) return 0;
    // Reads l digits starting at position d without checking them, so the text must begin as
    // yyyy-MM: the year at positions 0 to 3 and the month at 5 and 6.
    const auto n = [](const unsigned char* t, int d, int l) {
        int v = 0;
        for (int i = d; i < d + l; ++i) v = v * 10 + (t[i] - '0');
        return v;
    };
    // Calendar months are subtracted and the day is ignored: from 2020-11-30 to 2021-03-15 gives
    // 12 + 3 - 11 = 4, though the fourth month is not complete.
    return (n(fin, 0, 4) - n(inicio, 0, 4)) * 12 + n(fin, 5, 2) - n(inicio, 5, 2);
}

void BM_CrudaCompleta(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsConexionBD& f = gConFiches();
    sqlite3* db = *static_cast<sqlite3**>(f.fBaseQt().driver()->handle().data());
    // Bound below as SQLITE_STATIC, which means SQLite keeps the pointer and makes no copy. The
    // bytes must therefore outlive every statement that uses them.
    const QByteArray exp = kExpediente.toUtf8();
    // When the SQL cannot be prepared, sqlite3_prepare_v2 leaves the statement null, and that is
    // what the test of lee and escribe below looks for.
    const auto prepara = [&](const char* sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        return s;
    };
    QString marcas = S("?");
    for (int i = 1; i < 35; ++i) marcas += S(", ?");
    // NumHojaBaja comes before NumHoja here, unlike in BM_Cruda. The 25th column read from the
    // exit line is its own sheet, which is the exit sheet, and the 26th is the entry sheet found
    // by the subquery. Swapping them back would exchange the two sheets without any error.
    const QByteArray insercion =
        (S("INSERT INTO HistSacriGana (FechaAlta, CausaAlta, Destino, Codigo, FecNac, Sexo, Raza, Alta_Baja, FechaBaja, "
           "CausaBaja, Procedencia, NumLinea, NumRegis, Explotacion, NumLote, FechaLote, Observa, NumUltHoj, Machos, "
           "Hembras, ClavControl, GuiaAlta, GuiaBaja, NumAbre, NumHojaBaja, NumHoja, Expediente, Fecha, Edad, Grupo, "
           "FechaD, FechaH, Peso, IdExp, Operador) VALUES (") + marcas + S(")")).toUtf8();
    QVector<QByteArray> codigos;
    for (int i = 0; i < kAnimales; ++i) codigos << fCodigo(i).toUtf8();
    for (auto _ : estado) {
        estado.PauseTiming();
        if (!fVacia()) return estado.SkipWithError("delete");
        estado.ResumeTiming();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        struct tBanda { std::string codigo; int desde, hasta; };
        std::vector<tBanda> bandas;
        // The order by code matters twice: the first band that fits an age wins, and in the annex
        // a band's position in this list decides its columns.
        sqlite3_stmt* s = prepara("SELECT Codigo, MesDesde, MesHasta FROM GrupoPrimaSacri WHERE Empresa = '99' ORDER BY Codigo");
        while (sqlite3_step(s) == SQLITE_ROW)
            bandas.push_back({reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), sqlite3_column_int(s, 1),
                              sqlite3_column_int(s, 2)});
        sqlite3_finalize(s);
        // emplace keeps the first operator read for a guide and ignores later ones with the same
        // guide.
        std::map<std::string, std::string> operadores;
        s = prepara("SELECT GuiaBaja, Codigo FROM DetOperador WHERE IdExp = '99'");
        while (sqlite3_step(s) == SQLITE_ROW)
            operadores.emplace(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                               reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
        sqlite3_finalize(s);
        // Empty in this run because the table has just been cleared, but the read and the look-up
        // per animal are part of the work being compared.
        std::set<std::string> ya;
        s = prepara("SELECT Codigo FROM HistSacriGana WHERE Expediente = ? AND IdExp = '99'");
        sqlite3_bind_text(s, 1, exp.constData(), -1, SQLITE_STATIC);
        while (sqlite3_step(s) == SQLITE_ROW) ya.insert(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        // ?1 appears twice, so one bind serves both the exit line and the subquery for the entry
        // sheet. The dates are compared as text, which works because year, month and day are in
        // that order with fixed widths. The first 25 columns stand in the order of the insert's
        // first 25 parameters.
        sqlite3_stmt* lee = prepara(
            "SELECT FechaAlta, CausaAlta, Destino, Codigo, FecNac, Sexo, Raza, Alta_Baja, FechaBaja, CausaBaja, "
            "Procedencia, NumLinea, NumRegis, Explotacion, NumLote, FechaLote, Observa, NumUltHoj, Machos, Hembras, "
            "ClavControl, GuiaAlta, GuiaBaja, NumAbre, NumHoja, (SELECT a.NumHoja FROM HistGana a WHERE a.Codigo = ?1 "
            "AND a.Alta_Baja = 'A' AND a.IdExp = '99' ORDER BY a.NumHoja, a.NumLinea LIMIT 1) FROM HistGana WHERE "
            "Codigo = ?1 AND Alta_Baja = 'B' AND IdExp = '99' AND FechaBaja IS NOT NULL AND FechaBaja >= "
            "'2020-01-01 00:00:00' AND FechaBaja <= '2022-12-31 00:00:00' ORDER BY NumHoja, NumLinea LIMIT 1");
        sqlite3_stmt* escribe = prepara(insercion.constData());
        if (!lee || !escribe) return estado.SkipWithError("sql");
        // The zeros and colons are not format letters to QDate, so they pass through and give text
        // such as 2021-01-01 00:00:00, the same shape as the window limits.
        const QByteArray hoy = QDate::currentDate().toString(S("yyyy-MM-dd 00:00:00")).toUtf8();
        for (int i = 0; i < kAnimales; ++i) {
            if (ya.count(codigos[i].toStdString())) continue;
            sqlite3_bind_text(lee, 1, codigos[i].constData(), -1, SQLITE_STATIC);
            if (sqlite3_step(lee) == SQLITE_ROW) {
                // Copies each value with its own type, nulls included, without passing through
                // text. Column c goes to parameter c + 1, so both lists must keep the same order.
                for (int c = 0; c < 25; ++c) sqlite3_bind_value(escribe, c + 1, sqlite3_column_value(lee, c));
                // sqlite3_column_double returns 0 for null, so an animal without an entry line
                // would be stored with sheet 0.
                sqlite3_bind_double(escribe, 26, sqlite3_column_double(lee, 25));
                sqlite3_bind_text(escribe, 27, exp.constData(), -1, SQLITE_STATIC);
                sqlite3_bind_text(escribe, 28, hoy.constData(), -1, SQLITE_STATIC);
                const int edad = fMesesCrudo(sqlite3_column_text(lee, 8), sqlite3_column_text(lee, 4));
                sqlite3_bind_int(escribe, 29, edad);
                const char* grupo = "";
                // The limits are inclusive and the search stops at the first fit: 4 months gives
                // 01, 5 gives 02, and 7 leaves the group empty. The pointer refers to text inside
                // bandas, which must not change before the insert runs.
                for (const tBanda& b : bandas)
                    if (b.desde <= edad && b.hasta >= edad) {
                        grupo = b.codigo.c_str();
                        break;
                    }
                sqlite3_bind_text(escribe, 30, grupo, -1, SQLITE_STATIC);
                sqlite3_bind_text(escribe, 31, "2020-01-01 00:00:00", -1, SQLITE_STATIC);
                sqlite3_bind_text(escribe, 32, "2022-12-31 00:00:00", -1, SQLITE_STATIC);
                sqlite3_bind_double(escribe, 33, i % 3 ? 250.0 : 0.0);
                sqlite3_bind_text(escribe, 34, "99", -1, SQLITE_STATIC);
                // Column 22 is GuiaBaja. A null guide, or one with no operator such as G0, stores
                // an empty text and not a null.
                const unsigned char* g = sqlite3_column_text(lee, 22);
                const auto o = g ? operadores.find(reinterpret_cast<const char*>(g)) : operadores.end();
                sqlite3_bind_text(escribe, 35, o == operadores.end() ? "" : o->second.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(escribe) != SQLITE_DONE) return estado.SkipWithError("insert");
                sqlite3_reset(escribe);
            }
            // The read is reset only after the insert, because text pointers taken from its row
            // stop being valid at the reset. It also runs when no exit line was found, so that the
            // next animal can be bound.
            sqlite3_reset(lee);
        }
        sqlite3_finalize(lee);
        sqlite3_finalize(escribe);
        // The application is committed before the annex starts, and the annex then reads the
        // stored rows back in a transaction of its own.
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        // the annex: the three bands side by side (region 0), one read of the application's rows
        sqlite3_exec(db, "CREATE TEMP TABLE IF NOT EXISTS TempSacriCruda (NumReg REAL PRIMARY KEY, Codigo01 TEXT, "
                         "FecNac01 TEXT, Codigo02 TEXT, FecNac02 TEXT, Peso REAL, Codigo03 TEXT, FecNac03 TEXT, IdExp TEXT)",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        // The temporary table survives from one repetition to the next on this connection. Without
        // this delete, row number 1 would collide with the primary key on the second pass.
        sqlite3_exec(db, "DELETE FROM TempSacriCruda", nullptr, nullptr, nullptr);
        struct tCelda { std::string codigo, nacido; double peso = 0; };
        std::vector<tCelda> tramo[3];
        s = prepara("SELECT DISTINCT Codigo, FecNac, FechaBaja, Peso, Edad FROM HistSacriGana WHERE Expediente = ? AND "
                    "IdExp = '99' ORDER BY Codigo");
        sqlite3_bind_text(s, 1, exp.constData(), -1, SQLITE_STATIC);
        while (sqlite3_step(s) == SQLITE_ROW) {
            const int edad = sqlite3_column_int(s, 4);
            // The size test covers a farm with fewer than three bands. There is no break, so an
            // animal would appear under each band whose limits include its age. With the loaded
            // data the bands receive 318, 212 and 1,365 animals, and the 105 aged 7 months are not
            // listed.
            for (int b = 0; b < 3 && b < int(bandas.size()); ++b)
                if (bandas[b].desde <= edad && bandas[b].hasta >= edad) {
                    const unsigned char* n = sqlite3_column_text(s, 1);
                    tramo[b].push_back({reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                                        n ? reinterpret_cast<const char*>(n) : "", sqlite3_column_double(s, 3)});
                }
        }
        sqlite3_finalize(s);
        // The longest band sets the number of rows, here 1,365. The bands are filled side by side,
        // so the animals in one row have nothing in common but their position.
        const size_t filas = std::max({tramo[0].size(), tramo[1].size(), tramo[2].size()});
        sqlite3_stmt* t = prepara("INSERT INTO TempSacriCruda VALUES (?, ?, ?, ?, ?, ?, ?, ?, '99')");
        for (size_t r = 0; r < filas; ++r) {
            sqlite3_bind_double(t, 1, double(r + 1));
            for (int b = 0; b < 3; ++b) {
                // The weight sits in column 6, between the second and third bands, so the tags go
                // to columns 2, 4 and 7, each with its birth date in the next column.
                const int col = b == 2 ? 7 : 2 + 2 * b;
                if (r < tramo[b].size()) {
                    sqlite3_bind_text(t, col, tramo[b][r].codigo.c_str(), -1, SQLITE_STATIC);
                    sqlite3_bind_text(t, col + 1, tramo[b][r].nacido.c_str(), -1, SQLITE_STATIC);
                } else {
                    // Once a band has run out, its tag is written as empty text and its date as
                    // null. Binding both each time also clears what the previous row left in the
                    // statement.
                    sqlite3_bind_text(t, col, "", 0, SQLITE_STATIC);
                    sqlite3_bind_null(t, col + 1);
                }
            }
            // Only the second band has a weight column, so the weights of the other two are read
            // but not written.
            sqlite3_bind_double(t, 6, r < tramo[1].size() ? tramo[1][r].peso : 0.0);
            sqlite3_step(t);
            sqlite3_reset(t);
        }
        sqlite3_finalize(t);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
}

// On the server: the same save beside the same work by raw libpq statements (each animal's line
// read with its entry sheet beside it and its row inserted, each prepared once; the annex table of
// the session from one read of the application's rows).
void BM_GuardaPg(benchmark::State& estado) {
    // 0 means not tried yet, 1 ready and -1 failed, so neither the server session nor the load is
    // attempted twice. The load comes after the session is opened because fCargaDatos writes to
    // whatever connection gConFiches gives at that moment.
    static int hecho = 0;
    if (!hecho) hecho = fPrepara() && fSesionServidorBench() && fCargaDatos() ? 1 : -1;
    if (hecho < 0) return estado.SkipWithError("no server session");
    pGuarda(estado);
}

// Nothing here loads the animals. It reads the lines that BM_GuardaPg put on the server, so that
// benchmark has to run first.
void BM_CrudoPg(benchmark::State& estado) {
    const std::string exp = kExpediente.toStdString(), hoy = QDate::currentDate().toString(S("yyyy-MM-dd")).toStdString();
    pCrudoPg(estado, [] { fVacia(); }, [&](clsCrudoPg& pg) {
        PGconn* c = fPgDe(gConFiches());
        // The text returned by PQgetvalue belongs to the result and dies with PQclear, so each
        // callback must copy what it keeps. A failed query has no rows, and the callback is then
        // not called.
        const auto lee = [&](const std::string& sql, const std::function<void(PGresult*, int)>& fila) {
            PGresult* r = PQexec(c, fSqlPg(sql.c_str()).c_str());
            for (int i = 0; i < PQntuples(r); ++i) fila(r, i);
            PQclear(r);
        };
        struct tBanda { std::string codigo; int desde, hasta; };
        std::vector<tBanda> bandas;
        lee("SELECT Codigo, MesDesde, MesHasta FROM GrupoPrimaSacri WHERE Empresa = '99' ORDER BY Codigo",
            [&](PGresult* r, int i) { bandas.push_back({PQgetvalue(r, i, 0), atoi(PQgetvalue(r, i, 1)), atoi(PQgetvalue(r, i, 2))}); });
        std::map<std::string, std::string> operadores;
        lee("SELECT GuiaBaja, Codigo FROM DetOperador WHERE IdExp = '99'",
            [&](PGresult* r, int i) { operadores.emplace(PQgetvalue(r, i, 0), PQgetvalue(r, i, 1)); });
        std::set<std::string> ya;
        lee("SELECT Codigo FROM HistSacriGana WHERE Expediente = '" + exp + "' AND IdExp = '99'",
            [&](PGresult* r, int i) { ya.insert(PQgetvalue(r, i, 0)); });
        const std::string linea = fSqlPg(
            "SELECT FechaAlta, CausaAlta, Destino, Codigo, FecNac, Sexo, Raza, Alta_Baja, FechaBaja, CausaBaja, "
            "Procedencia, NumLinea, NumRegis, Explotacion, NumLote, FechaLote, Observa, NumUltHoj, Machos, Hembras, "
            "ClavControl, GuiaAlta, GuiaBaja, NumAbre, NumHoja, (SELECT a.NumHoja FROM HistGana a WHERE a.Codigo = $1 "
            "AND a.Alta_Baja = 'A' AND COALESCE(a.IdExp, '') = '99' ORDER BY a.NumHoja, a.NumLinea LIMIT 1) AS HojaAlta "
            "FROM HistGana "
            "WHERE Codigo = $1 AND Alta_Baja = 'B' AND IdExp = '99' AND FechaBaja IS NOT NULL AND FechaBaja >= "
            "'2020-01-01' AND FechaBaja <= '2022-12-31' ORDER BY NumHoja, NumLinea LIMIT 1");
        // The name lives as long as the connection. It is released by the DEALLOCATE further down,
        // since preparing it again while it exists would fail.
        PQclear(PQprepare(c, "crudo_linea", linea.c_str(), 0, nullptr));
        std::string marcas = "$1";
        for (int i = 2; i <= 35; ++i) marcas += ", $" + std::to_string(i);
        const int inserta = pg.fPrepara(fSqlPg(
            ("INSERT INTO HistSacriGana (FechaAlta, CausaAlta, Destino, Codigo, FecNac, Sexo, Raza, Alta_Baja, FechaBaja, "
             "CausaBaja, Procedencia, NumLinea, NumRegis, Explotacion, NumLote, FechaLote, Observa, NumUltHoj, Machos, "
             "Hembras, ClavControl, GuiaAlta, GuiaBaja, NumAbre, NumHojaBaja, NumHoja, Expediente, Fecha, Edad, Grupo, "
             "FechaD, FechaH, Peso, IdExp, Operador) VALUES (" + marcas + ")").c_str()));
        for (int i = 0; i < kAnimales; ++i) {
            const std::string codigo = fCodigo(i).toStdString();
            if (ya.count(codigo)) continue;
            const char* v[1] = {codigo.c_str()};
            PGresult* r = PQexecPrepared(c, "crudo_linea", 1, v, nullptr, nullptr, 0);
            if (PQntuples(r) == 1) {
                std::vector<const char*> valores;
                // PQgetvalue gives an empty string for a null, so nulls are detected separately
                // and passed on as a null pointer, which libpq sends as NULL. The pointers lie
                // inside r, which is why r is cleared only after the insert.
                for (int k = 0; k < 25; ++k) valores.push_back(PQgetisnull(r, 0, k) ? nullptr : PQgetvalue(r, 0, k));
                valores.push_back(PQgetisnull(r, 0, 25) ? "0" : PQgetvalue(r, 0, 25));
                // The first ten characters drop the time of day: 2021-01-01 00:00:00 becomes
                // 2021-01-01, which the format can read.
                const QDate baja = QDate::fromString(QString::fromLatin1(PQgetvalue(r, 0, 8)).left(10), S("yyyy-MM-dd"));
                const QDate nacido = QDate::fromString(QString::fromLatin1(PQgetvalue(r, 0, 4)).left(10), S("yyyy-MM-dd"));
                // The same sum as fMesesCrudo, with the day ignored, so both engines put an animal
                // in the same band.
                const int meses = (baja.year() - nacido.year()) * 12 + baja.month() - nacido.month();
                const std::string edad = std::to_string(meses), peso = i % 3 ? "250" : "0";
                std::string grupo;
                for (const tBanda& b : bandas)
                    if (b.desde <= meses && b.hasta >= meses) {
                        grupo = b.codigo;
                        break;
                    }
                const auto o = operadores.find(PQgetvalue(r, 0, 22));
                const std::string operador = o == operadores.end() ? "" : o->second;
                // Nine values follow the 26 taken from the line, which makes the 35 parameters.
                // Only pointers are stored, so the strings declared above must live until the
                // statement has run.
                for (const char* x : {exp.c_str(), hoy.c_str(), edad.c_str(), grupo.c_str(), "2020-01-01", "2022-12-31",
                                      peso.c_str(), "99", operador.c_str()})
                    valores.push_back(x);
                // The statement is called by name, built from the number that fPrepara returned,
                // because the values sit in a vector that may hold null pointers.
                PQclear(PQexecPrepared(c, ("crudo_bench_" + std::to_string(inserta)).c_str(), int(valores.size()),
                                       valores.data(), nullptr, nullptr, 0));
            }
            PQclear(r);
        }
        PQclear(PQexec(c, "DEALLOCATE crudo_linea"));
        // the annex: the three bands side by side, from one read of the application's rows
        pg.fEjecuta("CREATE TEMP TABLE IF NOT EXISTS TempSacriCruda (NumReg double precision PRIMARY KEY, Codigo01 text, "
                    "FecNac01 timestamp, Codigo02 text, FecNac02 timestamp, Peso double precision, Codigo03 text, "
                    "FecNac03 timestamp, IdExp text)");
        pg.fEjecuta("DELETE FROM TempSacriCruda");
        std::vector<std::pair<std::string, std::string>> tramo[3];
        // Filled only together with the second band, so weight f belongs to the animal at position
        // f of tramo[1].
        std::vector<std::string> pesos;
        lee("SELECT DISTINCT Codigo, FecNac, FechaBaja, Peso, Edad FROM HistSacriGana WHERE Expediente = '" + exp +
                "' AND IdExp = '99' ORDER BY Codigo",
            [&](PGresult* r, int i) {
                const int edad = atoi(PQgetvalue(r, i, 4));
                for (int b = 0; b < 3 && b < int(bandas.size()); ++b)
                    if (bandas[b].desde <= edad && bandas[b].hasta >= edad) {
                        tramo[b].push_back({PQgetvalue(r, i, 0), PQgetvalue(r, i, 1)});
                        if (b == 1) pesos.push_back(PQgetvalue(r, i, 3));
                    }
            });
        const size_t filas = std::max({tramo[0].size(), tramo[1].size(), tramo[2].size()});
        const int t = pg.fPrepara("INSERT INTO TempSacriCruda VALUES ($1, $2, $3, $4, $5, $6, $7, $8, '99')");
        for (size_t f = 0; f < filas; ++f) {
            const std::string n = std::to_string(f + 1);
            // Past the end of a band the tag is empty text but the date is a null pointer, because
            // PostgreSQL does not accept an empty string as a timestamp.
            const auto celda = [&](int b, bool fecha) -> const char* {
                if (f >= tramo[b].size()) return fecha ? nullptr : "";
                return fecha ? tramo[b][f].second.c_str() : tramo[b][f].first.c_str();
            };
            pg.fPaso(t, {n.c_str(), celda(0, false), celda(0, true), celda(1, false), celda(1, true),
                         f < pesos.size() ? pesos[f].c_str() : "0", celda(2, false), celda(2, true)});
        }
    });
}

// Every listing the reprint previews written to a PDF of the temporary folder; pages counted.
class clsPdfBench : public IPresentacionInformes {
public:
    // Must be set before the first listing is shown. Each listing goes to the same file name, so
    // only the last PDF remains.
    QString carpeta;
    // Adds up over all listings and all repetitions, so BM_Reimprime divides it by the number of
    // repetitions.
    int paginas = 0;
    bool fallo = false;
    QStringList fImpresoras() override { return {}; }
    QString fImpresoraActual() override { return QString(); }
    void pPonImpresoraActual(const QString&) override {}
    QString fPapelActual() override { return QStringLiteral("A4"); }
    // Reports success without doing anything. Work sent here instead of to fMuestra would add no
    // pages to the count.
    bool fImprime(const clsDocumentoInforme&, const QString&, int, QString&) override { return true; }
    bool fMuestra(std::shared_ptr<clsInformePreparado> informe, const QString&, bool) override {
        QString error;
        if (!informe->documento.fGuardaPdf(carpeta + QStringLiteral("/reimpresion.pdf"), error)) fallo = true;
        paginas += informe->documento.fNumPaginas();
        // Returns true even when the PDF could not be written, so the reprint goes on to its end.
        // The failure stays in fallo, which BM_Reimprime tests after the loop.
        return true;
    }
    QString fPideFicheroListado() override { return QString(); }
};

// The saved application of the 2,000 animals (once).
bool fSolicitudGuardada() {
    static int hecha = 0;
    if (hecha) return hecha > 0;
    // Marked as failed before the attempt, so each early return below leaves that result and later
    // calls do not try again. Only the full count of 2,000 rows turns it into 1.
    hecha = -1;
    if (!fPrepara() || !fVacia()) return false;
    QVector<clsAnimalSolicitud> animales;
    for (int i = 0; i < kAnimales; ++i) animales.append({fCodigo(i), 250.0});
    int escritas = 0, error = 0;
    QString descripcion;
    if (!fGuardaSolicitudPrima(kExpediente, {QDate(2020, 1, 1), QDate(2022, 12, 31)}, animales, escritas, error,
                               descripcion) ||
        escritas != kAnimales)
        return false;
    hecha = 1;
    return true;
}

void BM_Reimprime(benchmark::State& estado) {
    if (!fSolicitudGuardada()) return estado.SkipWithError("no application");
    QTemporaryDir dir;
    clsPdfBench pdf;
    pdf.carpeta = dir.path();
    // The presenter is a local object installed by pointer, so it is removed again after the loop,
    // before it goes out of scope.
    pInstalaPresentacionInformes(&pdf);
    clsReimpresion r;
    r.expediente = kExpediente;
    r.fechaFila = QDate::currentDate().toString(S("dd/MM/yyyy"));
    // Accepts whatever document text is proposed, so the reprint never waits for an answer from a
    // person.
    r.pideDocumentos = [](const QString& propuesto, QString& respuesta) {
        respuesta = propuesto;
        return true;
    };
    for (auto _ : estado) pReimprimeSacrificio(r);
    pInstalaPresentacionInformes(nullptr);
    if (pdf.fallo || pdf.paginas == 0) estado.SkipWithError("no pdf");
    estado.counters["paginas"] = double(pdf.paginas) / double(estado.iterations());
}

// The same papers drawn by hand: the cover and the two form copies as a few lines each, then
// the annex rows of TempSacri and the register-book lines of the sheets, 50 a page.
void BM_PdfPlano(benchmark::State& estado) {
    if (!fSolicitudGuardada()) return estado.SkipWithError("no application");
    bool ok = false;
    clsAvisos avisos;
    // The annex table is made once, before the loop and outside the timing. The loop pays only for
    // reading and drawing it.
    pGeneraTempSacri(kExpediente, QString(), ok, avisos);
    if (!ok) return estado.SkipWithError("annex table");
    QTemporaryDir dir;
    for (auto _ : estado) {
        bool bien = false;
        QSqlQuery anexo = gConFiches2().fConsulta(
            S("SELECT NumReg, Codigo01, FecNac01, Codigo02, FecNac02, Peso, Codigo03, FecNac03 FROM TempSacri ORDER BY NumReg"),
            {}, bien);
        if (!bien) return estado.SkipWithError("annex read");
        // UNION removes repeated sheets, and whole sheets are read, not just the applicants'
        // lines. With entry sheets 0 to 99 and exit sheets 1 to 100 that is all 4,000 lines, or 80
        // pages.
        QSqlQuery libro = gConFiches().fConsulta(
            S("SELECT h.NumHoja, h.NumLinea, h.Fecha, h.Codigo, h.Sexo, h.Raza, h.FecNac, h.GuiaBaja FROM HistGana h "
              "WHERE h.IdExp = '99' AND h.NumHoja IN (SELECT NumHoja FROM HistSacriGana WHERE Expediente = ? UNION "
              "SELECT NumHojaBaja FROM HistSacriGana WHERE Expediente = ?) ORDER BY h.NumHoja, h.NumLinea"),
            {kExpediente, kExpediente}, bien);
        if (!bien) return estado.SkipWithError("sheets read");
        QPdfWriter w(dir.filePath(S("plano.pdf")));
        pPaginaPlana(w);
        QPainter p(&w);
        const double k = kPuntosMm;
        QFont normal(S("DejaVu Sans"));
        normal.setPointSizeF(8);
        p.setFont(normal);
        // Measured for the PDF writer and not for the screen. drawText places the baseline, so
        // adding the ascent makes each given height the top of its line.
        const QFontMetricsF mn(normal, &w);
        bool primera = true;
        // The painter already starts on a first page. Calling newPage for it as well would leave a
        // blank sheet at the front.
        const auto pagina = [&] {
            if (!primera) w.newPage();
            primera = false;
        };
        for (int hoja = 0; hoja < 3; ++hoja) {
            pagina();
            for (int l = 0; l < 20; ++l) p.drawText(QPointF(15 * k, (15 + l * 6) * k + mn.ascent()), S("Campo: valor"));
        }
        const auto filas = [&](QSqlQuery& q, int columnas) {
            // Starting at 50 makes the first row open a page, while a query without rows opens
            // none. Rows are 5 mm apart from 20 mm, so the last of a page stands at 265 mm.
            int r = 50;
            while (q.next()) {
                if (r == 50) {
                    pagina();
                    r = 0;
                }
                for (int c = 0; c < columnas; ++c)
                    p.drawText(QPointF((10 + c * 23) * k, (20 + r * 5) * k + mn.ascent()), q.value(c).toString());
                ++r;
            }
        };
        filas(anexo, 8);
        filas(libro, 8);
        // Ends the painting inside the loop, so completing the PDF is part of the measured time.
        p.end();
    }
}

}  // namespace

// Benchmarks run in the order of registration. The reprint pair comes first because the saves
// below empty HistSacriGana, while fSolicitudGuardada would go on reporting its application as
// stored.
BENCHMARK(BM_PdfPlano)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Reimprime)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Cruda)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CrudaCompleta)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Guarda)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    // Fonts, font metrics and QPdfWriter need a live application object, so it is created before
    // any benchmark runs.
    QGuiApplication app(argc, argv);
    // Installed by pointer on the next line, so it has to live until the end of main.
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    benchmark::Initialize(&argc, argv);
    // The BENCHMARK lines above were registered before main began, so the server pair is added
    // after them.
    pRegistraServidor("BM_GuardaPg", BM_GuardaPg, BM_CrudoPg);
    clsInformeRazon informe;
    // The reporter collects the times during this call, so the ratios below can be asked for only
    // afterwards, by the exact names of the benchmark functions.
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("premium application save, 2,000 animals with the annex table / the first raw baseline, prepared "
                "inserts (no line reads): %.2fx\n",
                informe.fRazon("BM_Guarda", "BM_Cruda"));
    std::printf("premium application save / the same work raw (line reads, inserts, annex table): %.2fx (target <= 3.0x)\n",
                informe.fRazon("BM_Guarda", "BM_CrudaCompleta"));
    // Without a server there are no times for this pair, so its line is left out.
    if (fHayServidorBench())
        std::printf("premium application save on the server / the same work by raw libpq statements: %.2fx (target <= "
                    "4.0x)\n",
                    informe.fRazon("BM_GuardaPg", "BM_CrudoPg"));
    pCierraServidorBench();
    std::printf("reprint of a 2,000-animal application to PDF (form, listing, sheets) / plain QPdfWriter: %.2fx\n",
                informe.fRazon("BM_Reimprime", "BM_PdfPlano"));
    return 0;
}
