// Cost of the unit of work: the counter loop of one process, 10,000 units (draw a number, insert
// a row with it, add 1 to a total, commit) through UnidadTrabajo and fSiguienteNumero over the
// farm file and the attached shared file, beside the same statements through raw prepared
// QSqlQuery objects with BEGIN IMMEDIATE. The files do not wait for the disk
// (PRADOMAR_SQLITE_SYNC=OFF, as in the test suite): with it, every commit over two files costs
// several syncs and both sides measure the disk, not the data layer.
// With PRADOMAR_BENCH_PG naming a server, the same loop on the server (the farm and shared files
// as two schemas of one connection, as the program opens them), beside the plain libpq way of
// the same work: per unit BEGIN, the counter drawn by one UPDATE … RETURNING, the insert, the
// total, COMMIT, each statement prepared once.

#include <benchmark/benchmark.h>

#include "InformeRazon.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

#include "CrudoPg.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

namespace {

constexpr int kUnidades = 10000;

bool gServidor = false;  // the files as schemas of the server named by PRADOMAR_BENCH_PG

struct Ficheros {
    QTemporaryDir dir;
    clsConexionBD f, t;
    QString ruta(const char* nombre) const {
        if (!gServidor) return dir.filePath(QString::fromLatin1(nombre));
        // a farm schema of its own (f93), so that the unit takes the farm's lock as the program does
        return QStringLiteral("pgsql:") + qEnvironmentVariable("PRADOMAR_BENCH_PG") + QLatin1Char('/') +
               QString::fromLatin1(nombre).replace(QStringLiteral("99"), QStringLiteral("93")).replace(
                   QStringLiteral("Tablas"), QStringLiteral("Tablas93"));
    }
    // the schemas of an earlier pass gone (the server keeps them)
    void pQuitaEsquemas() {
        if (!gServidor) return;
        clsConexionBD c;
        if (!c.fCreaBD(ruta("Fiches99.db"))) return;
        for (const char* n : {"Fiches99.db", "Tablas.db"})
            c.fEjecuta(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(clsConexionBD::fEsquemaDeFichero(ruta(n))));
    }
    bool fPrepara() {
        pQuitaEsquemas();
        clsConexionBD ct;
        if (!f.fCreaBD(ruta("Fiches99.db")) || !ct.fCreaBD(ruta("Tablas.db"))) return false;
        ct.fEjecuta(QStringLiteral("CREATE TABLE Contador (Id INTEGER PRIMARY KEY, Ultimo INTEGER)"));
        ct.fEjecuta(QStringLiteral("CREATE TABLE Totales (Id INTEGER PRIMARY KEY, Total INTEGER)"));
        ct.fEjecuta(QStringLiteral("INSERT INTO Contador VALUES (1, 0)"));
        ct.fEjecuta(QStringLiteral("INSERT INTO Totales VALUES (1, 0)"));
        ct.pCierraBD();
        f.fEjecuta(QStringLiteral("CREATE TABLE Numeros (Numero INTEGER PRIMARY KEY, Proceso INTEGER)"));
        return t.fAbreBDSobre(f, ruta("Tablas.db"));
    }
};

void BM_Unidad(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        Ficheros x;
        if (!x.fPrepara()) estado.SkipWithError("setup failed");
        estado.ResumeTiming();
        for (int i = 0; i < kUnidades; ++i) {
            UnidadTrabajo u(x.f);
            qint64 n = 0;
            if (!fSiguienteNumero(x.t, QStringLiteral("Contador"), QStringLiteral("Ultimo"), QStringLiteral("Id = ?"), {1}, n) ||
                !x.f.fEjecuta(QStringLiteral("INSERT INTO Numeros (Numero, Proceso) VALUES (?, ?)"), {n, 1}) ||
                !x.t.fEjecuta(QStringLiteral("UPDATE Totales SET Total = Total + ? WHERE Id = ?"), {1, 1}) || !u.fConfirma()) {
                estado.SkipWithError("unit failed");
                break;
            }
        }
    }
}

void BM_Directo(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        Ficheros x;
        if (!x.fPrepara()) estado.SkipWithError("setup failed");
        QSqlDatabase db = x.f.fBaseQt();
        QSqlQuery comienza(db), lee(db), escribe(db), inserta(db), suma(db), confirma(db);
        lee.prepare(QStringLiteral("SELECT Ultimo FROM tablas.Contador WHERE Id = ?"));
        escribe.prepare(QStringLiteral("UPDATE tablas.Contador SET Ultimo = ? WHERE Id = ?"));
        inserta.prepare(QStringLiteral("INSERT INTO Numeros (Numero, Proceso) VALUES (?, ?)"));
        suma.prepare(QStringLiteral("UPDATE tablas.Totales SET Total = Total + ? WHERE Id = ?"));
        estado.ResumeTiming();
        for (int i = 0; i < kUnidades; ++i) {
            bool ok = comienza.exec(QStringLiteral("BEGIN IMMEDIATE"));
            lee.bindValue(0, 1);
            ok = ok && lee.exec() && lee.next();
            const qint64 n = ok ? lee.value(0).toLongLong() + 1 : 0;
            lee.finish();
            escribe.bindValue(0, n);
            escribe.bindValue(1, 1);
            inserta.bindValue(0, n);
            inserta.bindValue(1, 1);
            suma.bindValue(0, 1);
            suma.bindValue(1, 1);
            ok = ok && escribe.exec() && inserta.exec() && suma.exec() && confirma.exec(QStringLiteral("COMMIT"));
            if (!ok) {
                estado.SkipWithError("raw unit failed");
                break;
            }
        }
    }
}

// The same units by plain libpq statements on the server connection the program's side uses.
void BM_CrudoPg(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        Ficheros x;
        if (!x.fPrepara()) estado.SkipWithError("setup failed");
        clsCrudoPg pg(fPgDe(x.f));
        const auto q = [&](const char* tabla) { return x.t.fCalifica(QString::fromLatin1(tabla)).toStdString(); };
        const int dibuja = pg.fPrepara("UPDATE " + q("Contador") + " SET Ultimo = Ultimo + 1 WHERE Id = $1 RETURNING Ultimo");
        const int inserta = pg.fPrepara("INSERT INTO " + x.f.fCalifica(QStringLiteral("Numeros")).toStdString() +
                                        " (Numero, Proceso) VALUES ($1, $2)");
        const int suma = pg.fPrepara("UPDATE " + q("Totales") + " SET Total = Total + $1 WHERE Id = $2");
        PGconn* c = fPgDe(x.f);
        const std::string nombreDibuja = "crudo_bench_" + std::to_string(dibuja);
        estado.ResumeTiming();
        for (int i = 0; i < kUnidades && pg.fBien(); ++i) {
            pg.fEjecuta("BEGIN");
            const char* uno = "1";
            PGresult* r = PQexecPrepared(c, nombreDibuja.c_str(), 1, &uno, nullptr, nullptr, 0);
            const std::string n = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
            PQclear(r);
            if (n.empty()) {
                estado.SkipWithError("raw draw failed");
                break;
            }
            pg.fPaso(inserta, {n.c_str(), "1"});
            pg.fPaso(suma, {"1", "1"});
            pg.fEjecuta("COMMIT");
        }
        if (!pg.fBien()) estado.SkipWithError(pg.fError().c_str());
        estado.PauseTiming();
        x.pQuitaEsquemas();
        estado.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_Unidad)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    qputenv("PRADOMAR_SQLITE_SYNC", "OFF");
    // after the embedded back-end: the same units on the server
    pRegistraServidor(
        "BM_UnidadServidor",
        [](benchmark::State& e) {
            gServidor = true;
            BM_Unidad(e);
        },
        BM_CrudoPg);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe("BM_Unidad", "BM_Directo");
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.pImprime("unit of work + counter / raw prepared queries with BEGIN IMMEDIATE", 1.3);
    const double servidor = informe.fRazon("BM_UnidadServidor", "BM_CrudoPg");
    if (servidor > 0)
        std::printf("unit of work + counter on the server / raw libpq statements: %.2fx (target <= 4.0x)\n", servidor);
    return 0;
}
