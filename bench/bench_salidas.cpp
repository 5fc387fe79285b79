// Exit estimates over two farms of 20,000 census animals each (the work table of the listing)
// and the exit weights of 20,000 animals with two weighings each, beside a raw pass of the
// sqlite3 library over the same rows (read the census, write the same number of work rows) and,
// for each, the same rows made by the library alone. Targets: under 2 s each.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDate>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "InformeRazon.h"
#include "clsGranjaGastos.h"
#include "common/Globales.h"
#include "movements/salidas/clsEstimaSalida.h"
#include "movements/salidas/clsPesosSalida.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
// Counts the animals of one farm, so the estimate over both farms must give 40,000 rows and the
// exit weights of farm 01 must give 20,000; the benchmarks check their results against these
// figures.
constexpr int kAnimales = 20000;

// Holds the test farm in a function static, empty until fPrepara assigns it through the returned
// reference. fLlena and the raw benchmarks dereference it without a check, so fPrepara has to run
// first.
std::unique_ptr<clsGranjaGastos>& fGranja() {
    static std::unique_ptr<clsGranjaGastos> g;
    return g;
}

// The farm's rows put in by the library's own prepared statements (kept by the connection's
// cache, the table names qualified for the farm's file), in one transaction.
bool fLlena(const QString& farm) {
    clsGranjaGastos& g = *fGranja();
    clsConexionBD propia;
    clsConexionBD* con = &gConFiches();
    // Farm 01 is filled through the shared gConFiches() connection, while another farm gets a
    // connection of its own to its file. That one is local, so its statements are of use only
    // until this function returns.
    if (farm != S("01")) {
        if (!propia.fAbreBDSobre(gConFiches(), g.fDatos().fRuta(S("Fiches") + farm + S(".db")))) return false;
        con = &propia;
    }
    UnidadTrabajo u(*con);
    quint64 generacion = 0;
    sqlite3_stmt* ficha = con->fSentenciaSqlite(
        S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, FechaAlt, PesoCompra, Ganancia, PesoSalida, SerieLote, "
          "RazaTrabajo) VALUES (?, ?, ?, ?, ?, 1.2, 550, ?, 'RT1')"),
        generacion);
    sqlite3_stmt* linea = con->fSentenciaSqlite(
        S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, PesoCompra, Ganancia, "
          "PesoSalida, SerieLote) VALUES (?, 1, ?, ?, 'A', ?, ?, 1.2, 550, ?)"),
        generacion);
    sqlite3_stmt* pesada = con->fSentenciaSqlite(
        S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Lote) VALUES (?, ?, ?, ?, 'NO')"), generacion);
    if (!u.fValida() || !ficha || !linea || !pesada) return false;
    const QByteArray idExp = farm.toUtf8();
    // Takes the step's result before the reset, which makes the statement ready for the next row.
    // A reset keeps the bound values, so the loop has to bind each parameter that changes.
    const auto fPaso = [](sqlite3_stmt* st) {
        const bool bien = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
        return bien;
    };
    for (int i = 0; i < kAnimales; ++i) {
        // Zero padding makes text order equal to number order: animal 7 of farm 01 is
        // ES0100000007. The raw queries sort by this code.
        const QByteArray codigo = (S("ES") + farm + QString::number(i).rightJustified(8, QLatin1Char('0'))).toUtf8();
        // Batch, entry day and weight repeat after 50, 200 and 300 animals, so together they
        // repeat every 600. A group of like animals therefore holds 33 or 34 of them: animals 0,
        // 600, ... 19800 make 34.
        const QByteArray numero = QByteArray::number(i), lote = "L" + QByteArray::number(i % 50);
        const QDate alta = QDate(2024, 1, 1).addDays(i % 200);
        const QByteArray fecha = alta.toString(S("yyyy-MM-dd 00:00:00")).toUtf8();
        // Purchase weights run from 150 to 449, all under the 500 kg that the exit weights ask
        // for, so no animal of this data falls in the band itself.
        const double compra = 150 + (i % 300);
        sqlite3_bind_text(ficha, 1, codigo.constData(), codigo.size(), SQLITE_TRANSIENT);
        sqlite3_bind_text(ficha, 2, numero.constData(), numero.size(), SQLITE_TRANSIENT);
        sqlite3_bind_text(ficha, 3, idExp.constData(), idExp.size(), SQLITE_TRANSIENT);
        sqlite3_bind_text(ficha, 4, fecha.constData(), fecha.size(), SQLITE_TRANSIENT);
        sqlite3_bind_double(ficha, 5, compra);
        sqlite3_bind_text(ficha, 6, lote.constData(), lote.size(), SQLITE_TRANSIENT);
        sqlite3_bind_int(linea, 1, i + 1);
        sqlite3_bind_text(linea, 2, codigo.constData(), codigo.size(), SQLITE_TRANSIENT);
        sqlite3_bind_text(linea, 3, idExp.constData(), idExp.size(), SQLITE_TRANSIENT);
        sqlite3_bind_text(linea, 4, fecha.constData(), fecha.size(), SQLITE_TRANSIENT);
        sqlite3_bind_double(linea, 5, compra);
        sqlite3_bind_text(linea, 6, lote.constData(), lote.size(), SQLITE_TRANSIENT);
        if (!fPaso(ficha) || !fPaso(linea)) return false;
        // Only farm 01 is weighed: once on the entry day at the purchase weight and again 30 days
        // later with 30 kg more. The weighed gain is thus 1.0 a day against the 1.2 on the
        // animal's record.
        if (farm == S("01"))
            for (int k = 0; k < 2; ++k) {
                const QByteArray dia = alta.addDays(30 * k).toString(S("yyyy-MM-dd 00:00:00")).toUtf8();
                sqlite3_bind_text(pesada, 1, idExp.constData(), idExp.size(), SQLITE_TRANSIENT);
                sqlite3_bind_text(pesada, 2, codigo.constData(), codigo.size(), SQLITE_TRANSIENT);
                sqlite3_bind_text(pesada, 3, dia.constData(), dia.size(), SQLITE_TRANSIENT);
                sqlite3_bind_double(pesada, 4, compra + 30 * k);
                if (!fPaso(pesada)) return false;
            }
    }
    return u.fConfirma();
}

// Makes the farm before anything uses its connections, then stops at the first insert that fails.
// RT1 must point to TC1, because the raw exit weights give a weighed-gain row only to an animal
// whose work breed and carcass type are both found.
bool fPrepara() {
    fGranja() = std::make_unique<clsGranjaGastos>(MotorBD::SQLite);
    if (!fGranja()->fValida()) return false;
    clsConexionBD& e = gConEmpresas();
    return e.fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES ('1', 'UNO'), ('2', 'DOS')")) &&
           gConTablas().fEjecuta(S("INSERT INTO TipoCanal (Codigo, Nombre) VALUES ('TC1', 'CANAL')")) &&
           gConTablas().fEjecuta(S("INSERT INTO RazaTra (Codigo, Nombre, TipoCanal) VALUES ('RT1', 'CRUCE', 'TC1')")) &&
           fLlena(S("01")) && fLlena(S("02"));
}

// Makes a new object on each pass, so no pass starts from the state of the one before. The listing
// is prepared only if the work table was made, and a row count other than 40,000 marks the run as
// failed instead of giving a time for partial work.
void BM_EstimaSalida(benchmark::State& estado) {
    for (auto _ : estado) {
        clsEstimaSalida e;
        e.mTodas = true;
        e.mGrupo = S("Lote");
        QString error;
        if (!(e.pCreaTempEstimaSalida(error) && e.pPreparaListadoEstima(error)) || e.mFilas != 2 * kAnimales)
            estado.SkipWithError("estimate failed");
    }
}

// Both passes add to the result that is checked at the end: with this data each animal should
// appear once. The 500 typed in the filter has to stay equal to D in BM_DirectoPesos, or the two
// would no longer do the same work.
void BM_PesosSalida(benchmark::State& estado) {
    for (auto _ : estado) {
        clsPesosSalida p;
        p.mFiltro.kilosDesde = S("500");
        if (!(p.pMuestraEstimaciones() && p.pMuestraPesadas()) || p.mFilas.size() != kAnimales)
            estado.SkipWithError("exit weights failed");
    }
}

// The raw baseline: the census rows of both files read and as many rows written to a temporary table.
void BM_Directo(benchmark::State& estado) {
    clsGranjaGastos& g = *fGranja();
    for (auto _ : estado) {
        sqlite3* db = nullptr;
        // The file is opened and closed inside the timed loop, so that cost is part of the
        // baseline. The temporary table belongs to the connection and goes with it, which lets
        // each pass create it again under the same name.
        sqlite3_open(g.fDatos().fRuta(S("Fiches01.db")).toUtf8().constData(), &db);
        sqlite3_exec(db, ("ATTACH '" + g.fDatos().fRuta(S("Fiches02.db")).toStdString() + "' AS f2").c_str(), nullptr,
                     nullptr, nullptr);
        sqlite3_exec(db, "CREATE TEMP TABLE t (Codigo TEXT, Fecha TEXT, Dias REAL, PAtual REAL)", nullptr, nullptr,
                     nullptr);
        // One transaction covers all the inserts; without it each insert would be a transaction of
        // its own and the baseline would be slower.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* ins = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO t VALUES (?, ?, ?, ?)", -1, &ins, nullptr);
        for (const char* sql : {"SELECT Codigo, FechaAlt, PesoCompra, Ganancia, PesoSalida FROM main.Ganado",
                                "SELECT Codigo, FechaAlt, PesoCompra, Ganancia, PesoSalida FROM f2.Ganado"}) {
            sqlite3_stmt* q = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &q, nullptr);
            while (sqlite3_step(q) == SQLITE_ROW) {
                // SQLITE_TRANSIENT makes the library copy the text. The pointer got from q is good
                // only until q moves on, while ins keeps its bindings after the reset.
                sqlite3_bind_text(ins, 1, reinterpret_cast<const char*>(sqlite3_column_text(q, 0)), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(ins, 2, reinterpret_cast<const char*>(sqlite3_column_text(q, 1)), -1, SQLITE_TRANSIENT);
                // Days from purchase to exit weight, kept with their fraction: (550 - 150) / 1.2
                // gives 333.33.
                sqlite3_bind_double(ins, 3, (sqlite3_column_double(q, 4) - sqlite3_column_double(q, 2)) /
                                                sqlite3_column_double(q, 3));
                sqlite3_bind_double(ins, 4, sqlite3_column_double(q, 2));
                sqlite3_step(ins);
                sqlite3_reset(ins);
            }
            sqlite3_finalize(q);
        }
        // Statements must be finalized before the close, since sqlite3_close refuses to close a
        // connection that still has open ones.
        sqlite3_finalize(ins);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
}

// The raw way to the estimate's own rows, as one would write it with the library alone: per farm
// the entry lines counted by one grouped query, the census read with its names joined, each
// animal's date and weights worked out and its 22 values written to a work table of the same
// columns (the grouping by batch, every farm, today's range).
qint64 fDiaJuliano(const unsigned char* t) {  // "yyyy-mm-dd..."
    // Reads the digits by position with no checks, so the text must not be null and needs at least
    // ten characters; a time after the date is ignored. For 2024-01-01 the result is 2460311, and
    // dates then subtract as plain day counts.
    const int a = (t[0] - '0') * 1000 + (t[1] - '0') * 100 + (t[2] - '0') * 10 + (t[3] - '0');
    const int m = (t[5] - '0') * 10 + (t[6] - '0'), d = (t[8] - '0') * 10 + (t[9] - '0');
    return QDate(a, m, d).toJulianDay();
}
void pTextoDia(qint64 jd, char* t) {  // "yyyy-mm-dd 00:00:00"
    int a, m, d;
    QDate::fromJulianDay(jd).getDate(&a, &m, &d);
    // The text takes 19 characters and its end mark, so the caller's buffer must hold 20.
    std::snprintf(t, 20, "%04d-%02d-%02d 00:00:00", a, m, d);
}

void BM_DirectoEstima(benchmark::State& estado) {
    clsGranjaGastos& g = *fGranja();
    // These are worked out once, before the timed loop. An estimated exit outside 1 January 1990
    // to 31 December of the current year is left out of the table.
    const qint64 hoy = QDate::currentDate().toJulianDay(), desde = QDate(1990, 1, 1).toJulianDay(),
                 hasta = QDate(QDate::currentDate().year(), 12, 31).toJulianDay();
    int filas = 0;
    for (auto _ : estado) {
        sqlite3* db = nullptr;
        sqlite3_open(g.fDatos().fRuta(S("Fiches01.db")).toUtf8().constData(), &db);
        for (const auto& [fichero, alias] : {std::pair{"Fiches02.db", "f2"}, std::pair{"Tablas.db", "t"}})
            sqlite3_exec(db, ("ATTACH '" + g.fDatos().fRuta(S(fichero)).toStdString() + "' AS " + alias).c_str(),
                         nullptr, nullptr, nullptr);
        // The insert below names no columns, so the order here fixes what parameters 1 to 22 mean.
        // Moving a column means changing the bind numbers as well.
        sqlite3_exec(db,
                     "CREATE TEMP TABLE e (Explotacion TEXT, Codigo TEXT, NumAbre TEXT, Raza TEXT, FechaNac TEXT, "
                     "FechaAlta TEXT, Procedencia TEXT, Causa TEXT, Lote TEXT, Sexo TEXT, Fecha TEXT, Dias REAL, "
                     "NumLote TEXT, RazaTra TEXT, GuiaAlta TEXT, NomExplotacion TEXT, NumAlta REAL, Edad INTEGER, "
                     "PEntrada REAL, PAtual REAL, PSalida REAL, Ganancia REAL)",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* ins = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO e VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           -1, &ins, nullptr);
        // Set back to zero on each pass, so the check after the loop looks at the last pass alone.
        filas = 0;
        for (const auto& [esquema, farm, nombre] : {std::tuple{"main", "01", "UNO"}, std::tuple{"f2", "02", "DOS"}}) {
            const std::string e = esquema;
            std::unordered_map<std::string, int> altas;
            sqlite3_stmt* q = nullptr;
            // The first five columns form the group and the sixth is its number of entry lines.
            // The batch is trimmed and put in capitals here and in the census query alike; if only
            // one did so, the keys would not meet.
            sqlite3_prepare_v2(db,
                               ("SELECT substr(FechaAlta, 1, 10), PesoCompra, PesoSalida, Ganancia, upper(trim(SerieLote)), "
                                "COUNT(*) FROM " + e + ".HistGana WHERE Alta_Baja = 'A' AND IdExp = ? GROUP BY 1, 2, 3, 4, 5")
                                   .c_str(),
                               -1, &q, nullptr);
            sqlite3_bind_text(q, 1, farm, -1, SQLITE_STATIC);
            char clave[128];
            // Builds the text key shared by the grouped lines and the census, such as
            // 2024-01-01|150|550|1.2|L0, which counts 34 lines in this data. The date is cut to
            // ten characters so that a census date with its time matches the bare day of the
            // grouped query. A null date or batch becomes empty text.
            const auto fClave = [&](const unsigned char* f, double p, double t, double ga, const unsigned char* l) {
                return std::string(clave, std::snprintf(clave, sizeof clave, "%.10s|%.15g|%.15g|%.15g|%s",
                                                        f ? reinterpret_cast<const char*>(f) : "", p, t, ga,
                                                        l ? reinterpret_cast<const char*>(l) : ""));
            };
            while (sqlite3_step(q) == SQLITE_ROW)
                altas[fClave(sqlite3_column_text(q, 0), sqlite3_column_double(q, 1), sqlite3_column_double(q, 2),
                             sqlite3_column_double(q, 3), sqlite3_column_text(q, 4))] = sqlite3_column_int(q, 5);
            sqlite3_finalize(q);
            sqlite3_prepare_v2(
                db,
                ("SELECT G.Codigo, G.NumAbre, R.Nombre, G.FechaNac, G.FechaAlt, P.Nombre, C.Nombre, L.Nombre, G.Macho, "
                 "G.SerieLote, RT.Nombre, G.GuiaAlta, G.PesoCompra, G.PesoSalida, G.Ganancia, upper(trim(G.SerieLote)) "
                 "FROM " + e + ".Ganado G LEFT JOIN t.Razas R ON R.Codigo = G.Raza "
                 "LEFT JOIN t.Procedencias P ON P.Codigo = G.Procedencia LEFT JOIN t.Lotes L ON L.Codigo = G.NumLote "
                 "LEFT JOIN t.Causas C ON C.Codigo = G.CausaAlt LEFT JOIN t.RazaTra RT ON RT.Codigo = G.RazaTrabajo "
                 "WHERE G.Codigo IS NOT NULL AND G.IdExp = ? ORDER BY G.Codigo")
                    .c_str(),
                -1, &q, nullptr);
            sqlite3_bind_text(q, 1, farm, -1, SQLITE_STATIC);
            while (sqlite3_step(q) == SQLITE_ROW) {
                const double p = sqlite3_column_double(q, 12), t = sqlite3_column_double(q, 13),
                             ga = sqlite3_column_double(q, 14);
                const unsigned char* alta = sqlite3_column_text(q, 4);
                // A zero gain would divide by zero below. The library reads a null number as 0, so
                // animals with no gain or no exit weight are dropped here too, and a null entry
                // date never reaches fDiaJuliano.
                if (ga == 0 || t == 0 || !alta) continue;
                // Whole days are counted down: 150 kg on 2024-01-01 with a gain of 1.2 gives
                // floor(333.33) = 333 days, so 2024-11-29. For an animal already over its exit
                // weight the floor goes to the earlier day, as -0.4 becomes -1.
                const qint64 dAlta = fDiaJuliano(alta), fecha = dAlta + qint64(std::floor((t - p) / ga));
                if (fecha < desde || fecha > hasta) continue;
                const unsigned char* nac = sqlite3_column_text(q, 3);
                const qint64 dNac = nac ? fDiaJuliano(nac) : 0;
                char tFecha[20];
                pTextoDia(fecha, tFecha);
                sqlite3_bind_text(ins, 1, farm, -1, SQLITE_STATIC);
                // Result columns count from 0 and parameters from 1, and the farm code takes the
                // first parameter, so column c goes to c + 2. A name that the join did not find
                // comes as a null pointer and is bound as NULL.
                for (int c : {0, 1, 2})
                    sqlite3_bind_text(ins, c + 2, reinterpret_cast<const char*>(sqlite3_column_text(q, c)), -1,
                                      SQLITE_TRANSIENT);
                sqlite3_bind_value(ins, 5, sqlite3_column_value(q, 3));
                sqlite3_bind_value(ins, 6, sqlite3_column_value(q, 4));
                for (int c : {5, 6, 7, 8}) sqlite3_bind_value(ins, c + 2, sqlite3_column_value(q, c));
                sqlite3_bind_text(ins, 11, tFecha, 19, SQLITE_TRANSIENT);
                // Positive when the estimated exit day has passed, negative when it is still to
                // come.
                sqlite3_bind_double(ins, 12, double(hoy - fecha));
                // The shift is now c + 4, because parameters 11 and 12 were taken by the
                // worked-out date and days.
                for (int c : {9, 10, 11}) sqlite3_bind_value(ins, c + 4, sqlite3_column_value(q, c));
                sqlite3_bind_text(ins, 16, nombre, -1, SQLITE_STATIC);
                // The key uses the raw weights and the normalized batch of column 15, not the
                // batch as stored in column 9. An animal with no matching entry lines gets a count
                // of 0.
                const auto a = altas.find(fClave(alta, p, t, ga, sqlite3_column_text(q, 15)));
                sqlite3_bind_double(ins, 17, a == altas.end() ? 0 : a->second);
                // Age in months of 30 days, rounded to the nearest: 100 days give 3.33 and so 3.
                // Without a birth date the age is 0.
                sqlite3_bind_int(ins, 18, nac ? int(std::nearbyint(std::fabs(double(hoy - dNac)) / 30.0)) : 0);
                sqlite3_bind_double(ins, 19, p);
                // Days on the farm are held at 0 or more, so an animal with an entry date in the
                // future keeps its purchase weight. After 10 days at 1.2, 150 kg becomes 162.
                sqlite3_bind_double(ins, 20, p + double(std::max<qint64>(0, hoy - dAlta)) * ga);
                sqlite3_bind_double(ins, 21, t);
                sqlite3_bind_double(ins, 22, ga);
                sqlite3_step(ins);
                sqlite3_reset(ins);
                ++filas;
            }
            sqlite3_finalize(q);
        }
        sqlite3_finalize(ins);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    if (filas != 2 * kAnimales) estado.SkipWithError("the raw estimate made other rows");
}

// The raw way to the exit weights' own rows, as one would write it with the library alone: the
// names of the farm units and farms read once, the census read with its names joined, the
// first and last weighing of each animal from one ordered read, then for each animal the three
// passes (band, below the band, weighed gain) with their figures and the 20 texts of its row
// written, and the rows of each batch counted.
struct clsFilaCruda {
    // Both arrays use the same column number, but only the figures fill valor. Slot 19 of valor
    // carries the pass number while rows are being made, and later the count of the row's group.
    double valor[20] = {};
    std::string texto[20];
};
// Formats the absolute value and puts the sign back by hand, so the grouping sees digits alone.
// 1234567.891 is printed as 1234567.89; its last three characters are set aside and 1234567
// becomes 1,234,567, giving 1,234,567.89.
std::string fCantidadCruda(double v) {  // "#,##0.00"
    char t[64];
    const int n = std::snprintf(t, sizeof t, "%.2f", std::fabs(v));
    std::string entero(t, size_t(n - 3)), r = v < 0 ? "-" : "";
    for (size_t i = 0; i < entero.size(); ++i) {
        // A comma goes where the digits still to come are a multiple of three; the test on i keeps
        // one from leading a number such as 123.
        if (i > 0 && (entero.size() - i) % 3 == 0) r += ',';
        r += entero[i];
    }
    return r + (t + n - 3);
}
std::string fDiaCrudo(qint64 jd) {  // "dd/mm/yyyy"
    int a, m, d;
    QDate::fromJulianDay(jd).getDate(&a, &m, &d);
    char t[16];
    // The call to snprintf is an argument of the string, so it has filled t and given its length
    // before the string copies from it.
    return std::string(t, size_t(std::snprintf(t, sizeof t, "%02d/%02d/%04d", d, m, a)));
}
// A null column becomes empty text, as a string cannot be built from a null pointer. The copy also
// stays good after the statement moves to its next row.
std::string fTextoCrudo(sqlite3_stmt* q, int c) {
    const unsigned char* t = sqlite3_column_text(q, c);
    return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
}

void BM_DirectoPesos(benchmark::State& estado) {
    clsGranjaGastos& g = *fGranja();
    const qint64 hoy = QDate::currentDate().toJulianDay();
    // Lower and upper ends of the weight band, both included.
    const double D = 500, H = 9999;
    size_t filas = 0;
    for (auto _ : estado) {
        sqlite3* db = nullptr;
        sqlite3_open(g.fDatos().fRuta(S("Fiches01.db")).toUtf8().constData(), &db);
        for (const auto& [fichero, alias] : {std::pair{"Tablas.db", "t"}, std::pair{"Empresas.db", "e"}})
            sqlite3_exec(db, ("ATTACH '" + g.fDatos().fRuta(S(fichero)).toStdString() + "' AS " + alias).c_str(),
                         nullptr, nullptr, nullptr);
        std::unordered_map<std::string, std::string> granjas, empresas;
        for (const auto& [sql, mapa] : {std::pair{"SELECT Codigo, Descripcion FROM t.Granjas", &granjas},
                                        std::pair{"SELECT Codigo, Nombre FROM e.Empresa", &empresas}}) {
            sqlite3_stmt* q = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &q, nullptr);
            while (sqlite3_step(q) == SQLITE_ROW) (*mapa)[fTextoCrudo(q, 0)] = fTextoCrudo(q, 1);
            sqlite3_finalize(q);
        }
        struct Pesadas {
            qint64 primera, ultima;
            double kPrimera, kUltima;
        };
        std::unordered_map<std::string, Pesadas> pesadas;
        sqlite3_stmt* q = nullptr;
        // The order by animal and then date is what lets one read find both ends: the first row
        // met for an animal is its first weighing.
        sqlite3_prepare_v2(db, "SELECT CodAnimal, Fecha, Kilos FROM Pesadas WHERE IdExp = '01' ORDER BY CodAnimal, Fecha",
                           -1, &q, nullptr);
        while (sqlite3_step(q) == SQLITE_ROW) {
            const qint64 d = fDiaJuliano(sqlite3_column_text(q, 1));
            const double k = sqlite3_column_double(q, 2);
            // The first row sets both ends to the same day and weight. Later rows move only the
            // last end, and only for a later day, so a second weighing on the same day changes
            // nothing. Weighings of 150 and, 30 days on, 180 leave 150 as first and 180 as last.
            auto [it, nueva] = pesadas.try_emplace(fTextoCrudo(q, 0), Pesadas{d, d, k, k});
            if (!nueva && d > it->second.ultima) it->second.ultima = d, it->second.kUltima = k;
        }
        sqlite3_finalize(q);
        // The code below reads these columns by number, so a new one belongs at the end. The left
        // joins keep animals whose breed, origin or lot has no name; columns 18 and 20 are null
        // when the carcass type or work breed was not found.
        sqlite3_prepare_v2(
            db,
            "SELECT G.Granja, G.IdExp, G.Codigo, G.SerieLote, G.FechaAlt, G.PesoCompra, G.Macho, G.RazaTrabajo, "
            "RT.Nombre, G.GuiaAlta, G.Ganancia, G.PesoSalida, G.NumLote, L.Nombre, G.Raza, R.Nombre, G.Procedencia, "
            "P.Nombre, TC.Codigo, TC.Nombre, RT.Codigo FROM Ganado G LEFT JOIN t.Razas R ON R.Codigo = G.Raza "
            "LEFT JOIN t.Procedencias P ON P.Codigo = G.Procedencia LEFT JOIN t.Lotes L ON L.Codigo = G.NumLote "
            "LEFT JOIN t.RazaTra RT ON RT.Codigo = G.RazaTrabajo LEFT JOIN t.TipoCanal TC ON RT.TipoCanal = TC.Codigo "
            "WHERE G.Codigo <> '' AND G.IdExp = '01' ORDER BY G.Codigo",
            -1, &q, nullptr);
        std::vector<clsFilaCruda> resultado;
        // Joins code and name as in "RT1 CRUCE", but gives empty text if either is null, so a code
        // without its name is not shown alone.
        const auto fUne = [&](int a, int b) {
            return sqlite3_column_type(q, a) == SQLITE_NULL || sqlite3_column_type(q, b) == SQLITE_NULL
                       ? std::string()
                       : fTextoCrudo(q, a) + " " + fTextoCrudo(q, b);
        };
        // Adds one row from the animal on which q now stands, so it must be called before the next
        // step. The caller gives only what differs between passes: pass number, gain, exit day and
        // deviation.
        const auto fFila = [&](int tipo, double ganancia, qint64 fecha, double desviacion) {
            clsFilaCruda f;
            const std::string granja = fTextoCrudo(q, 0), exp = fTextoCrudo(q, 1);
            // Looking up a code that has no name adds an empty entry to the map, so the text is
            // then the code and a space.
            f.texto[0] = granja + " " + granjas[granja];
            f.texto[1] = exp + " " + empresas[exp];
            for (const auto& [col, c] : {std::pair{2, 2}, std::pair{3, 3}, std::pair{6, 6}, std::pair{8, 9}})
                f.texto[col] = fTextoCrudo(q, c);
            const qint64 alta = fDiaJuliano(sqlite3_column_text(q, 4));
            const double compra = sqlite3_column_double(q, 5), salida = sqlite3_column_double(q, 11);
            const double actual = std::round((compra + ganancia * double(std::max<qint64>(0, hoy - alta))) * 100) / 100;
            f.texto[4] = fDiaCrudo(alta);
            for (const auto& [col, v] : {std::pair{5, compra}, std::pair{9, ganancia}, std::pair{10, actual},
                                         std::pair{12, salida}, std::pair{13, desviacion}}) {
                f.valor[col] = v;
                f.texto[col] = fCantidadCruda(v);
            }
            f.texto[11] = fDiaCrudo(fecha);
            f.texto[7] = fUne(7, 8);
            f.texto[14] = fUne(12, 13);
            f.texto[15] = fUne(14, 15);
            f.texto[16] = fUne(16, 17);
            f.texto[17] = fUne(18, 19);
            // This heading is made of texts already formatted, so it must come after they are set.
            // It later serves as part of the group key: rows belong together when their printed
            // figures agree, even if the numbers differ beyond two decimals.
            f.texto[18] = "Lote " + f.texto[3] + "   Fecha Alta: " + f.texto[4] + "   Peso Compra: " + f.texto[5] +
                          "   Ganancia: " + f.texto[9] + "   Peso Actual: " + f.texto[10] + "   Fecha Salida: " +
                          f.texto[11] + "   Peso Salida: " + f.texto[12];
            f.valor[19] = tipo;
            resultado.push_back(std::move(f));
        };
        while (sqlite3_step(q) == SQLITE_ROW) {
            // A null weight would read as 0 and pass for an animal below the band.
            if (sqlite3_column_type(q, 5) == SQLITE_NULL) continue;
            const double compra = sqlite3_column_double(q, 5), salida = sqlite3_column_double(q, 11),
                         ganancia = sqlite3_column_double(q, 10);
            const qint64 alta = fDiaJuliano(sqlite3_column_text(q, 4));
            const auto p = pesadas.find(fTextoCrudo(q, 2));
            // True only with weighings on two different days, which also keeps the gain per day
            // below from dividing by zero days.
            const bool dosFechas = p != pesadas.end() && p->second.primera != p->second.ultima;
            // In the band, 515 kg at 1.2 a day needs 29.17 days; adding 0.5 and rounding gives 30.
            // Below it, the date is the first day past 500: 200 kg needs 250 days, so day 251. The
            // tiny 1e-9 stops a quotient that falls just short of a whole number from losing a
            // day.
            if (compra >= D && compra <= H)
                fFila(0, ganancia, alta + qint64(std::nearbyint((salida - compra) / ganancia + 0.5)), 0);
            else if (compra < D && salida != 0 && !dosFechas && ganancia > 0)
                fFila(1, ganancia, alta + qint64(std::floor((D - compra) / ganancia + 1e-9)) + 1, 0);
            // A separate test, not a further else, yet an animal gives one row at most: the band
            // pass needs a weight of 500 or more and the one below it needs dosFechas to be false.
            // All the animals of this data come through here.
            if (compra < D && dosFechas && sqlite3_column_type(q, 18) != SQLITE_NULL &&
                sqlite3_column_type(q, 20) != SQLITE_NULL) {
                const Pesadas& w = p->second;
                // With this data the gain is (180 - 150) / 30 = 1.0, and the deviation from the
                // recorded 1.2 is -0.2.
                const double G = (w.kUltima - w.kPrimera) / double(w.ultima - w.primera);
                // The printed gain is rounded to two decimals, but the date and deviation use the
                // full one. By default nearbyint sends halves to the even number: from 200 kg at
                // 1.0 a day, 300.5 gives 300 days, and from 201 kg, 299.5 gives 300 as well.
                fFila(2, std::round(G * 100) / 100, w.primera + qint64(std::nearbyint((D - w.kPrimera) / G + 0.5)),
                      G - ganancia);
            }
        }
        sqlite3_finalize(q);
        sqlite3_close(db);
        // The counts need all the rows, so they are made in a pass of their own. The '\1' between
        // the parts keeps different texts from joining into the same key.
        std::unordered_map<std::string, int> cuenta;
        for (const clsFilaCruda& f : resultado) ++cuenta[f.texto[0] + '\1' + f.texto[1] + '\1' + f.texto[18]];
        for (clsFilaCruda& f : resultado) {
            // The count must be read before the heading is changed below; with the number already
            // in front, the key would not be found and would count 0.
            const int n = cuenta[f.texto[0] + '\1' + f.texto[1] + '\1' + f.texto[18]];
            f.texto[18] = std::to_string(n) + "   " + f.texto[18];
            f.valor[19] = n;
            f.texto[19] = std::to_string(n);
        }
        filas = resultado.size();
    }
    // Compares the rows of the last pass with one per animal, so the time is not taken as that of
    // the same work if the passes made more or fewer.
    if (filas != size_t(kAnimales)) estado.SkipWithError("the raw exit weights made other rows");
}
}  // namespace

// each the median of five runs of three
BENCHMARK(BM_EstimaSalida)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PesosSalida)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DirectoEstima)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DirectoPesos)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    // The application object is made before the farms and lives until main ends, so the Qt code
    // under them runs with it in place.
    QCoreApplication app(argc, argv);
    // The farms are filled once, before any benchmark starts, so this work is in none of the
    // times.
    if (!fPrepara()) {
        std::fprintf(stderr, "the farms could not be prepared\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    // The reporter gathers the times as the benchmarks run, so the lines below can be printed only
    // after this call. They look up results by function name: renaming a benchmark means changing
    // its text there too.
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("exit estimate, 2 x 20,000 animals: %.0f ms (target < 2000 ms), %.2fx the first raw baseline (the "
                "census read and as many rows written: no lines counted, no dates, weights or names)\n",
                informe.t["BM_EstimaSalida"], informe.fRazon("BM_EstimaSalida", "BM_Directo"));
    std::printf("exit estimate: %.2fx the raw estimate (the same rows by the library alone) (target <= 3.0x)\n",
                informe.fRazon("BM_EstimaSalida", "BM_DirectoEstima"));
    std::printf("exit weights, 20,000 animals weighed twice: %.0f ms (target < 2000 ms), %.2fx the first raw baseline "
                "(the census read and as many rows written: no weighings, figures or texts)\n",
                informe.t["BM_PesosSalida"], informe.fRazon("BM_PesosSalida", "BM_Directo"));
    std::printf("exit weights: %.2fx the raw exit weights (the same rows and texts by the library alone) "
                "(target <= 3.0x)\n",
                informe.fRazon("BM_PesosSalida", "BM_DirectoPesos"));
    // The targets are only printed beside the figures; missing one does not change the exit code.
    return 0;
}
