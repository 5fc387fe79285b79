// Cost of the register-book line writer: 10,000 lines through GPRellenaHist in one unit of work
// on a farm file made by the real installation code, and through the batch writer the saves use
// (clsLoteHistorico), beside the same rows stored by a raw prepared QSqlQuery in one transaction
// (the first baseline), and beside the same work done the plain way on the library's C API: the
// highest register number and the farm's counters read once, the lines numbered in memory and
// inserted by one prepared statement, the counters written back once (the batch writer's work)
// or, for the line writer, each line in a savepoint of its own that advances the counters as
// GPRellenaHist makes it; and whether the last 1,000
// lines cost what the first did. And how both writers grow with the farm (CrecimientoBench.h).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <memory>
#include <sqlite3.h>

#include "CrecimientoBench.h"
#include "CrudoPg.h"
#include "InformeRazon.h"
#include "SesionBench.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "book/LineaHistorico.h"
#include "platform/UnidadTrabajo.h"
#include "schema/CreaInstalacion.h"

namespace {

constexpr int kLineas = 10000;
constexpr int kTramo = 1000;

bool gServidor = false;  // the session on the server data folder

bool fPreparaSesion() { return gServidor ? fSesionServidorBench() : fSesionBench(); }

// The book emptied of all but the farm's grown animals' lines, its counters back to the start.
void pVacia() {
    gConFiches().fEjecuta(QStringLiteral("DELETE FROM HistGana") + fSinCrecidas());
    gConTablas().fEjecuta(
        QStringLiteral("UPDATE ContadorHojas SET UltHoja = 1, NumLinea = 0, NumOrden = 0 WHERE Explotacion = '99'"));
}

tLineaHistorico fLinea(int i) {
    tLineaHistorico l;
    l.Codigo = QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0'));
    l.FechaAlta = QDate(2024, 1, 1).addDays(i % 300);
    l.AltaBaja = QStringLiteral("A");
    l.Sexo = i % 2 ? QStringLiteral("M") : QStringLiteral("H");
    l.Raza = QStringLiteral("01");
    l.GuiaAlta = QStringLiteral("G%1").arg(i / 50);
    l.PesoCompra = 250 + i % 50;
    return l;
}

double gPrimeros = 0, gUltimos = 0;

// The lines written one by one through `escribe` in one unit of work, `cierra` before the commit;
// `antes`, when given, is told the number of each line before it is written, and kLineas before
// the close.
bool fEscribe(const std::function<bool(tLineaHistorico&)>& escribe, const std::function<bool()>& cierra,
              const std::function<void(int)>& antes = {}) {
    UnidadTrabajo unidad(gConFiches());
    bool bien = true;
    for (int i = 0; i < kLineas; ++i) {
        if (antes) antes(i);
        tLineaHistorico l = fLinea(i);
        if (!escribe(l)) bien = false;
    }
    if (antes) antes(kLineas);
    return cierra() && bien && unidad.fConfirma();
}

// The line writer's run: the first and last 1,000 lines timed.
void pEscribe(benchmark::State& estado, const std::function<bool(tLineaHistorico&)>& escribe,
              const std::function<bool()>& cierra, bool tramos) {
    if (!fPreparaSesion()) {
        estado.SkipWithError("no data folder");
        return;
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia();
        estado.ResumeTiming();
        QElapsedTimer tramo;
        tramo.start();
        const bool bien = fEscribe(escribe, cierra, [&](int i) {
            if (tramos && i == kTramo) gPrimeros += tramo.nsecsElapsed();
            if (i == kLineas - kTramo) tramo.restart();
            if (tramos && i == kLineas) gUltimos += tramo.nsecsElapsed();
        });
        if (!bien) estado.SkipWithError("the lines were refused or not committed");
    }
}

bool fEscritor(tLineaHistorico& l) {
    bool ok = false;
    QString error;
    GPRellenaHist(l, ok, error);
    return ok;
}

void BM_Escritor(benchmark::State& estado) {
    pEscribe(estado, fEscritor, [] { return true; }, !gServidor);
}

void BM_Directo(benchmark::State& estado) {
    if (!fPreparaSesion()) {
        estado.SkipWithError("no data folder");
        return;
    }
    clsConexionBD& f = gConFiches();
    const QString sql = QStringLiteral(
        "INSERT INTO HistGana (NumHoja, FechaAlta, CausaAlta, Destino, Codigo, FecNac, Sexo, Raza, Alta_Baja, "
        "FechaBaja, CausaBaja, Procedencia, NumLinea, NumRegis, Explotacion, NumLote, FechaLote, Observa, NumUltHoj, "
        "Fecha, Machos, Hembras, ClavControl, GuiaAlta, GuiaBaja, NumAbre, CausaCerti, FecCerti, NumReg, seCertifica, "
        "PesoCompra, PrecioCompra, TotalPeso, TotalImpor, CodMadre, Transporte, NumLidia, CodPadre, CodAsoc1, "
        "CodAsoc2, Ganancia, PesoSalida, ExplotaOrigen, ExplotaNacimiento, IdExp, SerieLote, Granja, RazaTrabajo, "
        "TipoAnimal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QString vacio = QStringLiteral("");
    const QVariant sinFecha(QMetaType::fromType<QString>());
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia();
        estado.ResumeTiming();
        f.fIniciaTransaccion();
        QSqlQuery q(f.fBaseQt());
        q.prepare(sql);
        for (int i = 0; i < kLineas; ++i) {
            const tLineaHistorico l = fLinea(i);
            const QString fecha = l.FechaAlta.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
            const QVariantList v = {1.0 + i / 20, fecha, vacio, vacio, l.Codigo, sinFecha, l.Sexo, l.Raza, l.AltaBaja,
                                    sinFecha, vacio, vacio, 1.0 + i % 20, 1.0 + i, QStringLiteral("99"), vacio,
                                    sinFecha, vacio, 0.0, fecha, 0.0, 0.0, vacio, l.GuiaAlta, vacio, vacio, vacio,
                                    sinFecha, vacio, vacio, l.PesoCompra, 0.0, 0.0, 0.0, vacio, 0.0, vacio, vacio,
                                    vacio, vacio, 0.0, 0.0, vacio, vacio, QStringLiteral("99"), vacio, vacio, vacio,
                                    vacio};
            for (int c = 0; c < v.size(); ++c) q.bindValue(c, v[c]);
            if (!q.exec()) estado.SkipWithError("insert failed");
        }
        f.fConfirmaTransaccion();
    }
}

// The lines through the batch writer, as the saves of a guide or a document write them.
bool fLote() {
    clsLoteHistorico libro;
    return fEscribe(
        [&libro](tLineaHistorico& l) {
            bool ok = false;
            QString error;
            libro.pRellena(l, ok, error);
            return ok;
        },
        [&libro] {
            QString error;
            return libro.fCierra(error);
        });
}

void BM_Lote(benchmark::State& estado) {
    if (!fPreparaSesion()) {
        estado.SkipWithError("no data folder");
        return;
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia();
        estado.ResumeTiming();
        if (!fLote()) estado.SkipWithError("the lines were refused or not committed");
    }
}

// The place of the next line, numbered by hand as a plain writer numbers it: a full sheet (20
// lines) sends it to the next sheet.
void pSiguiente(double& registro, double& hoja, double& linea) {
    registro += 1;
    if (linea == kLineasPorHoja) {
        hoja += 1;
        linea = 1;
    } else {
        linea += 1;
    }
}

// The same rows and counters the plain way on the library's C API, on `db`, a connection of its
// own over the same files. `porLinea`: each line as the single-line writer makes it, a unit of its
// own (a savepoint) that reads the highest register number and the counters, advances the
// counters and writes the line.
bool fCrudoC(sqlite3* db, const std::string& sql, bool porLinea = false) {
    // the savepoints' journals in memory, as the program's connection keeps them
    if (porLinea) sqlite3_exec(db, "PRAGMA temp_store=MEMORY", nullptr, nullptr, nullptr);
    bool bien = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt *mayor = nullptr, *contadores = nullptr, *insercion = nullptr, *escritura = nullptr, *punto = nullptr,
                 *suelta = nullptr;
    if (porLinea) {
        sqlite3_prepare_v2(db, "SAVEPOINT linea", -1, &punto, nullptr);
        sqlite3_prepare_v2(db, "RELEASE linea", -1, &suelta, nullptr);
    }
    sqlite3_prepare_v2(db, "SELECT MAX(NumRegis) FROM HistGana", -1, &mayor, nullptr);
    sqlite3_prepare_v2(db, "SELECT UltHoja, NumLinea FROM ContadorHojas WHERE Explotacion = '99'", -1, &contadores,
                       nullptr);
    sqlite3_prepare_v2(db, sql.c_str(), -1, &insercion, nullptr);
    sqlite3_prepare_v2(db, "UPDATE ContadorHojas SET NumOrden = ?, UltHoja = ?, NumLinea = ? WHERE Explotacion = '99'",
                       -1, &escritura, nullptr);
    bien = bien && mayor && contadores && insercion && escritura && sqlite3_step(mayor) == SQLITE_ROW &&
           sqlite3_step(contadores) == SQLITE_ROW;
    double registro = bien ? sqlite3_column_double(mayor, 0) : 0;
    double hoja = bien ? sqlite3_column_double(contadores, 0) : 0, linea = bien ? sqlite3_column_double(contadores, 1) : 0;
    // the counters written back: after each line in its own unit, else once at the end
    const auto escribe = [&] {
        sqlite3_bind_double(escritura, 1, registro);
        sqlite3_bind_double(escritura, 2, hoja);
        sqlite3_bind_double(escritura, 3, linea);
        const bool hecha = sqlite3_step(escritura) == SQLITE_DONE;
        sqlite3_reset(escritura);
        return hecha;
    };
    for (int i = 0; bien && i < kLineas; ++i) {
        const tLineaHistorico l = fLinea(i);
        pSiguiente(registro, hoja, linea);
        const QByteArray codigo = l.Codigo.toUtf8(), sexo = l.Sexo.toUtf8(), raza = l.Raza.toUtf8(),
                         guia = l.GuiaAlta.toUtf8();
        const QByteArray fecha = l.FechaAlta.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toLatin1();
        int c = 0;
        auto t = [&](const char* v, int n) { sqlite3_bind_text(insercion, ++c, v, n, SQLITE_STATIC); };
        auto b = [&](const QByteArray& v) { t(v.constData(), int(v.size())); };
        auto v = [&] { t("", 0); };
        auto d = [&](double x) { sqlite3_bind_double(insercion, ++c, x); };
        auto z = [&] { sqlite3_bind_null(insercion, ++c); };
        d(hoja), b(fecha), v(), v(), b(codigo), z(), b(sexo), b(raza), t("A", 1), z(), v(), v(), d(linea), d(registro),
            t("99", 2), v(), z(), v(), d(0), b(fecha), d(0), d(0), v(), b(guia), v(), v(), v(), z(), v(), v(),
            d(l.PesoCompra), d(0), d(0), d(0), v(), d(0), v(), v(), v(), v(), d(0), d(0), v(), v(), t("99", 2), v(),
            v(), v(), v();
        if (porLinea) {
            bien = sqlite3_step(punto) == SQLITE_DONE;
            sqlite3_reset(punto);
            for (sqlite3_stmt* s : {mayor, contadores}) {
                sqlite3_reset(s);
                bien = bien && sqlite3_step(s) == SQLITE_ROW;
            }
            bien = bien && escribe();
        }
        bien = bien && sqlite3_step(insercion) == SQLITE_DONE;
        sqlite3_reset(insercion);
        if (porLinea) {
            bien = bien && sqlite3_step(suelta) == SQLITE_DONE;
            sqlite3_reset(suelta);
        }
    }
    if (!porLinea) bien = bien && escribe();
    for (sqlite3_stmt* s : {mayor, contadores, insercion, escritura, punto, suelta}) sqlite3_finalize(s);
    if (!bien) std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    sqlite3_exec(db, bien ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    return bien;
}

// The insert of a whole line, all 49 columns bound.
std::string fInsercionCrudaC() {
    std::string sql = "INSERT INTO HistGana (" + fColumnasLibro().toStdString() + ") VALUES (?";
    for (int c = 1; c < 49; ++c) sql += ", ?";
    return sql + ")";
}

void pCrudoC(benchmark::State& estado, bool porLinea) {
    if (!fPreparaSesion()) {
        estado.SkipWithError("no data folder");
        return;
    }
    sqlite3* db = fAbreDirecto();
    if (!db) return estado.SkipWithError("no raw connection");
    sqlite3_busy_timeout(db, 5000);
    const std::string sql = fInsercionCrudaC();
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia();
        estado.ResumeTiming();
        if (!fCrudoC(db, sql, porLinea)) estado.SkipWithError("raw lines failed");
    }
    sqlite3_close(db);
}

void BM_CrudoC(benchmark::State& estado) { pCrudoC(estado, false); }
void BM_CrudoCPorLinea(benchmark::State& estado) { pCrudoC(estado, true); }

// The same lines and counters the plain way by raw libpq statements on the server: the highest
// register number and the farm's counters read once (the counters locked), one prepared insert a
// line, the counters written back once. `porLinea`: each line a unit of its own (a savepoint) that
// reads the highest register number and writes the line, as the single-line writer makes it on
// the server (which keeps the farm's counters of the unit until its commit).
void pCrudoPgLineas(benchmark::State& estado, bool porLinea) {
    gServidor = true;
    if (!fPreparaSesion()) return estado.SkipWithError("no server data folder");
    pCrudoPg(estado, pVacia, [porLinea](clsCrudoPg& pg) {
        const std::string historia = gConFiches().fCalifica(QStringLiteral("HistGana")).toStdString();
        const std::string contadores = gConTablas().fCalifica(QStringLiteral("ContadorHojas")).toStdString();
        PGconn* c = fPgDe(gConFiches());
        auto valor = [&](const std::string& sql, int columna) {
            PGresult* r = PQexec(c, sql.c_str());
            const double v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) ? std::atof(PQgetvalue(r, 0, columna)) : 0;
            PQclear(r);
            return v;
        };
        pg.fEjecuta(("LOCK TABLE " + historia + " IN EXCLUSIVE MODE").c_str());
        double registro = valor("SELECT MAX(NumRegis) FROM " + historia, 0);
        const std::string leeHoja = "SELECT UltHoja, NumLinea FROM " + contadores + " WHERE Explotacion = '99' FOR UPDATE";
        double hoja = valor(leeHoja, 0), linea = valor(leeHoja, 1);
        std::string sql = "INSERT INTO " + historia + " (" + fColumnasLibro().toStdString() + ") VALUES ($1";
        for (int k = 2; k <= 49; ++k) sql += ", $" + std::to_string(k);
        const int insercion = pg.fPrepara(sql + ")");
        const int mayor = porLinea ? pg.fPrepara("SELECT MAX(NumRegis) FROM " + historia) : -1;
        for (int i = 0; pg.fBien() && i < kLineas; ++i) {
            const tLineaHistorico l = fLinea(i);
            pSiguiente(registro, hoja, linea);
            if (porLinea) {
                pg.fEjecuta("SAVEPOINT linea");
                pg.fPaso(mayor, {});
            }
            const std::string h = std::to_string(hoja), n = std::to_string(linea), r = std::to_string(registro),
                              peso = std::to_string(l.PesoCompra), codigo = l.Codigo.toStdString(),
                              sexo = l.Sexo.toStdString(), raza = l.Raza.toStdString(), guia = l.GuiaAlta.toStdString(),
                              fecha = l.FechaAlta.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toStdString();
            const char* v = "";
            const char* z = nullptr;
            pg.fPaso(insercion, {h.c_str(), fecha.c_str(), v, v, codigo.c_str(), z, sexo.c_str(), raza.c_str(), "A", z, v, v,
                                 n.c_str(), r.c_str(), "99", v, z, v, "0", fecha.c_str(), "0", "0", v, guia.c_str(), v, v,
                                 v, z, v, v, peso.c_str(), "0", "0", "0", v, "0", v, v, v, v, "0", "0", v, v, "99", v, v,
                                 v, v});
            if (porLinea) pg.fEjecuta("RELEASE linea");
        }
        pg.fEjecuta(("UPDATE " + contadores + " SET NumOrden = " + std::to_string(registro) + ", UltHoja = " +
                     std::to_string(hoja) + ", NumLinea = " + std::to_string(linea) + " WHERE Explotacion = '99'")
                        .c_str());
    });
}

void BM_CrudoPg(benchmark::State& estado) { pCrudoPgLineas(estado, false); }
void BM_CrudoPgPorLinea(benchmark::State& estado) { pCrudoPgLineas(estado, true); }

}  // namespace

BENCHMARK(BM_Escritor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Lote)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CrudoC)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CrudoCPorLinea)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    // the raw side's connection opened with each run, on the files of the session then; for the
    // line writer each line in a unit of its own, as it writes them
    const auto crudoDe = [](bool porLinea) {
        return [porLinea] {
            sqlite3* db = fAbreDirecto();
            if (!db) return false;
            sqlite3_busy_timeout(db, 5000);
            const bool bien = fCrudoC(db, fInsercionCrudaC(), porLinea);
            sqlite3_close(db);
            return bien;
        };
    };
    const auto vacia = [] {
        pVacia();
        return true;
    };
    pRegistraCrecimiento(fPreparaSesion, QStringLiteral("99"),
                         {"line writer, 10,000 lines", vacia,
                          [] { return fEscribe(fEscritor, [] { return true; }); }, crudoDe(true)});
    pRegistraCrecimiento(fPreparaSesion, QStringLiteral("99"),
                         {"batch writer, 10,000 lines", vacia, fLote, crudoDe(false)});
    // after the embedded back-end: the session moves to the server's farm
    if (fHayServidorBench()) {
        benchmark::RegisterBenchmark("BM_EscritorServidor", [](benchmark::State& e) {
            gServidor = true;
            BM_Escritor(e);
        })->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark("BM_LoteServidor", [](benchmark::State& e) {
            gServidor = true;
            BM_Lote(e);
        })->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark("BM_CrudoPg", BM_CrudoPg)->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark("BM_CrudoPgPorLinea", BM_CrudoPgPorLinea)->Unit(benchmark::kMillisecond)->Iterations(3);
    }
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe("BM_Escritor", "BM_Directo");
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("line writer / the first raw baseline, a prepared insert of each line (no counters read or kept): "
                "%.2fx\n",
                informe.fRazon("BM_Escritor", "BM_Directo"));
    std::printf("line writer / the same lines and counters on the C API (the counters written once, no line in a "
                "unit of its own): %.2fx\n",
                informe.fRazon("BM_Escritor", "BM_CrudoC"));
    std::printf("line writer / the same lines on the C API, each in a unit of its own that reads and advances the "
                "counters: %.2fx (target <= 3.0x)\n",
                informe.fRazon("BM_Escritor", "BM_CrudoCPorLinea"));
    std::printf("batch writer / the same lines and counters on the C API: %.2fx (target <= 3.0x)\n",
                informe.fRazon("BM_Lote", "BM_CrudoC"));
    const double servidor = informe.fRazon("BM_EscritorServidor", "BM_CrudoPg");
    if (servidor > 0) {
        std::printf("line writer on the server / raw libpq statements (the counters written once, no line in a unit "
                    "of its own): %.2fx\n",
                    servidor);
        std::printf("line writer on the server / raw libpq statements, each line in a unit of its own that reads the "
                    "register number: %.2fx (target <= 4.0x)\n",
                    informe.fRazon("BM_EscritorServidor", "BM_CrudoPgPorLinea"));
        std::printf("batch writer on the server / raw libpq statements: %.2fx (target <= 4.0x)\n",
                    informe.fRazon("BM_LoteServidor", "BM_CrudoPg"));
    }
    pImprimeCrecimiento();
    pCierraServidorBench();
    if (gPrimeros > 0)
        std::printf("last 1,000 lines / first 1,000 lines: %.2fx (target <= 1.5x)\n", gUltimos / gPrimeros);
    return 0;
}
