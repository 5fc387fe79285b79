// Speed of the selection for the cost captures (SQLite), each beside a raw baseline in the
// same run:
// - a history of 100,000 animals (150,000 lines, 50,000 animals with two stays): "Mostrar Datos"
//   in history mode to a filled model with its lines by code, and the "Gast. Entrada"
//   collection of the 100,000 ticked animals, beside the same query read by raw sqlite3 steps
//   reading every column (target at most 2x);
// - the selection save of the by-date costs: 10,000 animals x 3 lines in one unit, beside the
//   same upserts by raw prepared statements in one transaction (target at most 3x). With
//   PRADOMAR_BENCH_PG, the same save on the server's farm 99 beside the fewest plain libpq
//   statements that store the same rows (one update of the rows there, one insert of the rest)
//   in one transaction (target at most 4x);
// - how the selection save grows with the farm (CrecimientoBench.h).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlDriver>
#include <QSqlQuery>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "CrecimientoBench.h"
#include "CrudoPg.h"
#include "EsquemaBench.h"
#include "InformeRazon.h"
#include "LecturaCruda.h"
#include "clsDatosPrueba.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "economics/GastosFecha.h"
#include "economics/RegistrosGastos.h"
#include "economics/SeleccionGastos.h"
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsModeloReport.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"
#include "schema/Esquema.h"
#include "platform/TextoFuente.h"

namespace {

// Animals 0 to 49,999 get a second stay, so the history holds 100,000 + 50,000 = 150,000 lines.
// kGuardados is both the number of animals saved and the divisor that shares each amount among
// them.
constexpr int kAnimales = 100000, kDosEstancias = 50000, kGuardados = 10000;
// Pads the number with zeros to ten digits: 42 gives ES0000000042. The server statements below
// build the same codes with lpad, so the two forms have to change together.
QString fCodigo(int i) { return QStringLiteral("ES%1").arg(i, 10, 10, QLatin1Char('0')); }

// Answers each dialog with Aceptar at once, so a message raised by the program's code cannot stop
// a benchmark to wait for a user.
class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

// Made by fPrepara and held for the whole run; main resets it by hand so that it goes while the
// QCoreApplication still exists, which a global's own destruction would not ensure.
std::unique_ptr<clsDatosPrueba> gDatos;

// Writes the history lines in one unit of work through a single prepared insert, rebound for each
// line. A failed insert returns before fConfirma is reached.
bool fLlena(clsConexionBD& f) {
    UnidadTrabajo unidad(f);
    QSqlQuery h(f.fBaseQt());
    // The 13 placeholders are bound by position, so the list of values built in the loop must keep
    // exactly the order of the columns that are not given as constants here.
    h.prepare(f.fCalifica(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, Fecha, FechaAlta, "
                            "FechaBaja, GuiaAlta, GuiaBaja, NumLote, Sexo, Raza, Procedencia, CausaAlta, NumAbre, FecNac, "
                            "PesoCompra) VALUES (1, ?, ?, '01', 'B', ?, ?, ?, ?, ?, ?, 'M', ?, ?, ?, ?, ?, 0)")));
    int registro = 0;
    for (int i = 0; i < kAnimales; ++i) {
        const QString c = fCodigo(i);
        for (int estancia = 0; estancia < (i < kDosEstancias ? 2 : 1); ++estancia) {
            // The stays of one animal never overlap: the first starts between 2018-01-01 and 699
            // days later and lasts 200 days, so it ends by June 2020 at the latest, and the second
            // starts in 2021 or after. The last exit falls in June 2023, before the filter's day.
            const QDate alta = QDate(2018 + estancia * 3, 1, 1).addDays(i % 700);
            // The line number grows once per stay, not per animal, so it runs from 1 to 150,000
            // without repeats. The line's own date is the exit date, as these are all exit lines
            // ('B').
            const QVariantList v = {++registro, c, alta.addDays(200), alta, alta.addDays(200),
                                    QStringLiteral("G%1").arg(i / 100), QStringLiteral("B%1").arg(i / 100),
                                    QStringLiteral("%1").arg(i % 50, 2, 10, QLatin1Char('0')),
                                    QStringLiteral("%1").arg(i % 20, 2, 10, QLatin1Char('0')),
                                    QStringLiteral("%1").arg(i % 10, 2, 10, QLatin1Char('0')),
                                    QStringLiteral("%1").arg(i % 5, 2, 10, QLatin1Char('0')), c.right(4), alta.addDays(-300)};
            for (int k = 0; k < v.size(); ++k) h.bindValue(k, fValorParaBD(MotorBD::SQLite, v[k]));
            if (!h.exec()) return false;
        }
    }
    return unidad.fConfirma();
}

// Builds the data once for all the SQLite benchmarks. The result is remembered, so whichever
// benchmark runs first pays for the setup, outside its timed loop, and the others reuse it.
bool fPrepara() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    // Set before the work starts: an early return then leaves bien false, and later calls report
    // that failure at once instead of building again over half-made data.
    hecha = true;
    gDatos = std::make_unique<clsDatosPrueba>(MotorBD::SQLite);
    if (!gDatos->fValida() || !gDatos->fCreaFicheros({S("01")}) || !fCreaInstalacionBench(gDatos->fCarpeta())) return false;
    clsFicherosExplotacion f;
    if (!f.fAbre(gDatos->fCarpeta(), S("01"))) return false;
    // The schema functions take no connection and work on the ones fixed here, so this must come
    // before them. The empty set put back afterwards keeps them from holding connections that
    // f.pCierra is about to close.
    pFijaConexionesEsquema(f.fConexiones());
    pCreaTablasBase();
    pActualizaEstructuraBench();
    pFijaConexionesEsquema(clsConexionesEsquema());
    f.pCierra();
    if (!gDatos->fAbreSesion(S("01"))) return false;
    clsConexionBD& t = gConTablas();
    for (int i = 0; i < 50; ++i) {
        // Codes 00 to 49 cover each breed (00 to 19), origin (00 to 09) and cause (00 to 04) that
        // fLlena writes, so those codes all have a name to be found. The delete first makes room
        // where the new installation already has a row with the code.
        const QString c = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        for (const char* tabla : {"Razas", "Procedencias", "Causas"}) {
            t.fEjecuta(S("DELETE FROM ") + S(tabla) + S(" WHERE Codigo = ?"), {c});
            t.fEjecuta(S("INSERT INTO ") + S(tabla) + S(" (Codigo, Nombre) VALUES (?, ?)"), {c, S(tabla) + S(" ") + c});
        }
    }
    bien = fLlena(gConFiches());
    return bien;
}

// The day is fixed rather than today's, so the program's fill and the raw query ask the same thing
// whenever the bench is run.
clsFiltroGastos fFiltro() {
    clsFiltroGastos f;
    f.historico = true;
    f.hoy = QDate(2024, 6, 15);
    return f;
}

// Adds the columns in the order of CeldaGastos, so that a cell's constant is also its column's
// position; the tick column can only be marked once it exists.
std::unique_ptr<clsModeloReport> fModelo() {
    auto m = std::make_unique<clsModeloReport>();
    for (int c = 0; c < CeldaGastos::Total; ++c) m->fAnadeColumna(QString::number(c), 1000);
    m->pColumnaCasilla(CeldaGastos::Marca);
    return m;
}

// The model and the lines are made once and refilled in each pass, so the row count also proves
// that a fill replaces the earlier rows instead of adding to them. It expects one row per animal,
// 100,000, and not one per history line.
void BM_MostrarDatos(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    std::unique_ptr<clsModeloReport> modelo = fModelo();
    QHash<QString, clsLineaGastos> lineas;
    QString error;
    for (auto _ : estado) {
        if (!fLlenaSeleccionGastos(fFiltro(), *modelo, lineas, error)) return estado.SkipWithError(qPrintable(error));
        if (modelo->fNumFilas() != kAnimales) return estado.SkipWithError("rows missing");
        // the "Gast. Entrada" collection of every ticked animal
        clsColeccion<clsGastosComunes> coleccion;
        // Nothing here ticks a row, so the size check below holds only if the fill leaves every
        // row ticked.
        for (const QString& c : fCodigosMarcados(*modelo)) {
            clsGastosComunes g;
            g.mNumIden = c;
            g.mIdExp = S("01");
            coleccion.fAnade(g, c);
        }
        if (coleccion.size() != kAnimales) return estado.SkipWithError("collection");
    }
}

// Takes its SQL from pSQLSeleccionGastos with the same filter as the benchmark above, so a change
// to that query reaches the baseline too. The text is built inside the loop and counts in the
// time.
void BM_ConsultaCruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsConexionBD& con = gConFiches();
    for (auto _ : estado) {
        QString sql;
        QVariantList valores;
        pSQLSeleccionGastos(fFiltro(), con, S("01"), sql, valores);
        const long long bytes = fLecturaCruda(con, sql, valores);
        if (bytes < 0) return estado.SkipWithError(sqlite3_errmsg(fSqliteDe(con)));
        benchmark::DoNotOptimize(bytes);
    }
}

// Makes 30,000 items, three concepts for each animal, dated by the pass: 0, 1 and 2 give 1, 2 and
// 3 January 2024, and pass 3 comes back to 1 January. A pass that returns to a day finds its rows
// there and updates them.
QVector<clsItemFecha> fItems(int vez) {
    QVector<clsItemFecha> r;
    const QString fecha = QDate(2024, 1, 1).addDays(vez % 3).toString(S("dd/MM/yyyy"));
    for (int i = 0; i < kGuardados; ++i)
        for (const char* concepto : {"0001", "0002", "0003"}) r.append({fCodigo(i), S(concepto), 90, fecha});
    return r;
}

// Shared by the SQLite and the server benchmarks: the save works on whichever session is open. The
// count starts at 0 in each call, so each benchmark goes through the days in the same order.
void pGuardaSeleccion(benchmark::State& estado) {
    int vez = 0;
    for (auto _ : estado) {
        QString error;
        if (!fGrabaItemsFecha(ClaseFecha::Gastos, fItems(vez++), kGuardados, QDate::currentDate(), error))
            return estado.SkipWithError(qPrintable(error));
    }
}

void BM_GuardaSeleccion(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    pGuardaSeleccion(estado);
}

// The same rows by raw prepared upserts (an update, an insert where it found none) in one
// transaction.
bool fUpsertCrudo(const QVector<clsItemFecha>& items) {
    clsConexionBD& con = gConFiches();
    con.fIniciaTransaccion();
    QSqlQuery u(con.fBaseQt()), i(con.fBaseQt());
    // The date is matched as a half-open range, from the day up to but not including the next, so
    // a row is found whatever time of day its stored date carries.
    u.prepare(con.fCalifica(S("UPDATE ImpGastExtra SET Importe = ? WHERE NumIden = ? AND Codigo = ? AND Fecha >= ? "
                              "AND Fecha < ? AND IdExp = '01'")));
    i.prepare(con.fCalifica(S("INSERT INTO ImpGastExtra (NumIden, Codigo, Importe, Fecha, IdExp) VALUES (?, ?, ?, ?, '01')")));
    bool bien = true;
    for (const clsItemFecha& it : items) {
        const QDate d = QDate::fromString(it.fecha, S("dd/MM/yyyy"));
        const QVariant dia = fValorParaBD(MotorBD::SQLite, d), siguiente = fValorParaBD(MotorBD::SQLite, d.addDays(1));
        // The item carries the amount for the whole selection; each animal's row stores its share.
        u.bindValue(0, it.importe / kGuardados);
        u.bindValue(1, it.animal);
        u.bindValue(2, it.concepto);
        u.bindValue(3, dia);
        u.bindValue(4, siguiente);
        if (!u.exec()) {
            bien = false;
            break;
        }
        // An update that matches nothing is no error, it just affects no rows; only then is the
        // insert needed. Without this test each existing line would get a second row.
        if (u.numRowsAffected() > 0) continue;
        i.bindValue(0, it.animal);
        i.bindValue(1, it.concepto);
        i.bindValue(2, it.importe / kGuardados);
        i.bindValue(3, dia);
        if (!i.exec()) {
            bien = false;
            break;
        }
    }
    con.fConfirmaTransaccion();
    return bien;
}

void BM_UpsertCrudo(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    int vez = 0;
    for (auto _ : estado)
        if (!fUpsertCrudo(fItems(vez++))) return estado.SkipWithError("upsert failed");
}

// ---- the server ----

void BM_GuardaSeleccionPg(benchmark::State& estado) {
    if (!fSesionServidorBench()) return estado.SkipWithError("no server session");
    // from none: three passes that insert, three that update, as the program's
    gConFiches().fEjecuta(S("DELETE FROM ImpGastExtra"));
    // The same timed loop as for SQLite, now on the server's farm.
    pGuardaSeleccion(estado);
}

void BM_CrudoPg(benchmark::State& estado) {
    if (!fSesionServidorBench()) return estado.SkipWithError("no server session");
    // from none: three passes that insert, three that update, as the program's
    gConFiches().fEjecuta(S("DELETE FROM ImpGastExtra"));
    int vez = 0;
    pCrudoPg(estado, [] {}, [&](clsCrudoPg& pg) {
        // The counter lives outside the lambda, so the day moves on from pass to pass with the
        // same three-day cycle as fItems.
        const QDate d = QDate(2024, 1, 1).addDays(vez++ % 3);
        const std::string dia = d.toString(S("yyyy-MM-dd")).toStdString(), siguiente = d.addDays(1).toString(S("yyyy-MM-dd")).toStdString();
        // 90 shared among 10,000 animals is 0.009 each. The division has to be in floating point,
        // as whole numbers would give 0.
        const std::string importe = std::to_string(90.0 / kGuardados);
        // every animal's three lines of the day
        const std::string lineas = "(SELECT 'ES' || lpad(i::text, 10, '0') AS a, c FROM generate_series(0, " +
                                   std::to_string(kGuardados - 1) + ") AS i CROSS JOIN (VALUES ('0001'), ('0002'), "
                                   "('0003')) AS k (c)) AS L";
        // Used by both statements, so that they agree on which rows are already there: the update
        // changes those and the insert adds the rest. On an empty table the first pass updates
        // none and inserts 30,000; the fourth updates 30,000 and inserts none.
        const std::string delDia = "E.Fecha >= '" + dia + "' AND E.Fecha < '" + siguiente + "' AND E.IdExp = '99'";
        pg.fEjecuta(fSqlPg(("UPDATE ImpGastExtra E SET Importe = " + importe + " FROM " + lineas +
                            " WHERE E.NumIden = L.a AND E.Codigo = L.c AND " + delDia).c_str()).c_str());
        pg.fEjecuta(fSqlPg(("INSERT INTO ImpGastExtra (NumIden, Codigo, Importe, Fecha, IdExp) SELECT L.a, L.c, " + importe +
                            ", '" + dia + "', '99' FROM " + lineas + " WHERE NOT EXISTS (SELECT 1 FROM ImpGastExtra E WHERE "
                            "E.NumIden = L.a AND E.Codigo = L.c AND " + delDia + ")").c_str()).c_str());
    });
}

// The same rows by the same few statements as the program's, raw: blocks of 2,000 items, each one
// update of the rows there from a list of the items and one insert of the rest from the same list,
// every item's values bound as libpq text parameters of the two prepared statements.
void BM_CrudoPgParametros(benchmark::State& estado) {
    if (!fSesionServidorBench()) return estado.SkipWithError("no server session");
    gConFiches().fEjecuta(S("DELETE FROM ImpGastExtra"));
    // Must divide the 30,000 items exactly (15 blocks here), because only full blocks are sent.
    // Five parameters per item make 10,000 per statement, and the PostgreSQL protocol allows no
    // more than 65,535.
    constexpr int kBloque = 2000;
    std::string lista;
    for (int i = 0; i < kBloque; ++i) {
        // Numbers the parameters row by row: the first item has $1 to $5, the second $6 to $10,
        // the last $9996 to $10000. The filling of valores below follows the same layout, counted
        // from 0.
        auto marca = [&](int c) { return "$" + std::to_string(5 * i + c); };
        // The casts are needed because a bare parameter in a VALUES list is taken as text, which
        // would not fit the date and amount columns.
        lista += (i ? ", (" : "(") + marca(1) + "::citext, " + marca(2) + "::citext, " + marca(3) + "::timestamp, " + marca(4) +
                 "::timestamp, " + marca(5) + "::float8)";
    }
    lista = "(VALUES " + lista + ") AS V (a, c, d, s, i)";
    const std::string delDia = "%.NumIden = V.a AND %.Codigo = V.c AND %.Fecha >= V.d AND %.Fecha < V.s AND %.IdExp = '99'";
    // Writes the condition for a given table alias by replacing each % with its letter, until none
    // is left: 'I' gives "I.NumIden = V.a AND I.Codigo = V.c" and so on.
    const auto en = [&](char t) {
        std::string r = delDia;
        for (size_t p; (p = r.find('%')) != std::string::npos;) r[p] = t;
        return r;
    };
    int vez = 0;
    pCrudoPg(estado, [] {}, [&](clsCrudoPg& pg) {
        // OFFSET 0 keeps PostgreSQL from merging the subquery into the outer query, so the rows
        // are looked up item by item and then updated directly by their physical position (ctid).
        const int actualiza = pg.fPrepara(fSqlPg(("UPDATE ImpGastExtra AS E SET Importe = V.i FROM " + lista +
                                                  " CROSS JOIN LATERAL (SELECT I.ctid AS fila FROM ImpGastExtra I WHERE " +
                                                  en('I') + " OFFSET 0) AS K WHERE E.ctid = K.fila").c_str()));
        // The left join keeps the items that found no row, with hay null, and the WHERE lets only
        // those through. It takes the same parameters as the update, so one array serves both.
        const int inserta = pg.fPrepara(fSqlPg(("INSERT INTO ImpGastExtra (NumIden, Codigo, Importe, Fecha, IdExp) SELECT V.a, "
                                                "V.c, V.i, V.d, '99' FROM " + lista + " LEFT JOIN LATERAL (SELECT 1 AS hay FROM "
                                                "ImpGastExtra I WHERE " + en('I') + " LIMIT 1) AS K ON TRUE WHERE K.hay IS NULL").c_str()));
        const QDate d = QDate(2024, 1, 1).addDays(vez++ % 3);
        const std::string dia = d.toString(S("yyyy-MM-dd 00:00:00")).toStdString(),
                          siguiente = d.addDays(1).toString(S("yyyy-MM-dd 00:00:00")).toStdString();
        const std::string importe = QString::number(90.0 / kGuardados).toStdString();
        std::vector<std::string> codigos;
        // valores holds pointers into these strings. If the vector grew in the middle of a block
        // the strings would move and the pointers already stored would dangle.
        codigos.reserve(kBloque);
        std::vector<const char*> valores(size_t(5 * kBloque));
        int item = 0;
        for (int i = 0; i < kGuardados; ++i)
            for (const char* concepto : {"0001", "0002", "0003"}) {
                // The item's place in its block: item 2001 has k = 1 and fills valores[5] to
                // valores[9]. At k = 0 the previous block has been sent, so its codes can be
                // dropped.
                const size_t k = size_t(item % kBloque);
                if (k == 0) codigos.clear();
                codigos.push_back(fCodigo(i).toStdString());  // (room for the whole block: it stays put)
                valores[5 * k] = codigos.back().c_str();
                valores[5 * k + 1] = concepto;
                valores[5 * k + 2] = dia.c_str();
                valores[5 * k + 3] = siguiente.c_str();
                valores[5 * k + 4] = importe.c_str();
                // True at items 2,000, 4,000 and so on up to 30,000. The update goes first; after
                // the insert it would find the new rows as well and write them a second time.
                if (++item % kBloque == 0) {
                    pg.fPaso(actualiza, valores);
                    pg.fPaso(inserta, valores);
                }
            }
    });
}

}  // namespace

BENCHMARK(BM_MostrarDatos)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ConsultaCruda)->Unit(benchmark::kMillisecond)->Iterations(5);
// Six passes go twice through the three days of fItems, so the later three meet the days of the
// first three again.
BENCHMARK(BM_GuardaSeleccion)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_UpsertCrudo)->Unit(benchmark::kMillisecond)->Iterations(6);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos sin;
    // Only the address is handed over, so the object has to live as long as dialogs may be raised;
    // as a local of main it does.
    pInstalaMensajes(&sin);
    // the save from none each run: the bench's animals' by-date costs taken away before it
    pRegistraCrecimiento(fPrepara, S("01"),
                         {"selection save, 10,000 animals x 3 lines",
                          [] { return gConFiches().fEjecuta(S("DELETE FROM ImpGastExtra") + fSinCrecidas("NumIden")); },
                          [] {
                              // Always pass 0, so each run saves the same day, the one the raw
                              // counterpart uses too.
                              QString error;
                              const bool bien =
                                  fGrabaItemsFecha(ClaseFecha::Gastos, fItems(0), kGuardados, QDate::currentDate(), error);
                              if (!bien) std::fprintf(stderr, "%s\n", qPrintable(error));
                              return bien;
                          },
                          [] { return fUpsertCrudo(fItems(0)); }});
    // after the embedded back-end: the session moves to the server's farm
    if (fHayServidorBench()) {
        // Registered at run time so that these exist only when there is a server. Benchmarks run
        // in the order of registration, which puts them after the SQLite ones declared above.
        benchmark::RegisterBenchmark("BM_GuardaSeleccionPg", BM_GuardaSeleccionPg)->Unit(benchmark::kMillisecond)->Iterations(6);
        benchmark::RegisterBenchmark("BM_CrudoPg", BM_CrudoPg)->Unit(benchmark::kMillisecond)->Iterations(6);
        benchmark::RegisterBenchmark("BM_CrudoPgParametros", BM_CrudoPgParametros)->Unit(benchmark::kMillisecond)->Iterations(6);
    }
    benchmark::Initialize(&argc, argv);
    // Receives the results as the reporter of the run, and then gives the ratio of two benchmarks
    // by name; a name changed above must be changed in these calls too.
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("\"Mostrar Datos\" and the entry-cost collection, 100,000 animals / raw query: %.2fx (target <= 2x)\n",
                informe.fRazon("BM_MostrarDatos", "BM_ConsultaCruda"));
    std::printf("selection save, 10,000 animals x 3 lines / raw prepared upserts: %.2fx (target <= 3x)\n",
                informe.fRazon("BM_GuardaSeleccion", "BM_UpsertCrudo"));
    const double servidor = informe.fRazon("BM_GuardaSeleccionPg", "BM_CrudoPg");
    if (servidor > 0)
        std::printf("selection save on the server, 10,000 animals x 3 lines / raw libpq statements of the same rows: "
                    "%.2fx (target <= 4x)\n", servidor);
    // The second server ratio compares with the baseline that sends each item's values, as opposed
    // to the one where the server makes the rows itself from a series. It is printed only when
    // positive.
    const double enlazado = informe.fRazon("BM_GuardaSeleccionPg", "BM_CrudoPgParametros");
    if (enlazado > 0)
        std::printf("selection save on the server / the same rows by the same few raw libpq statements (each item's "
                    "values bound): %.2fx\n", enlazado);
    pImprimeCrecimiento();
    // The server's session is closed before the data folder is dropped, and both while the
    // application object is alive.
    pCierraServidorBench();
    gDatos.reset();
    return 0;
}
