// Cost of the unit of work: the counter loop of one process, 10,000 units (draw a number, insert
// a row with it, add 1 to a total, commit) through UnidadTrabajo and fSiguienteNumero over the
// farm file and the attached shared file, beside the same statements through raw prepared
// QSqlQuery objects with BEGIN IMMEDIATE. The files do not wait for the disk
// (PRADOMAR_SQLITE_SYNC=OFF, as in the test suite): with it, every commit over two files costs
// several syncs and both sides measure the disk, not the data layer.

#include <benchmark/benchmark.h>

#include "InformeRazon.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

namespace {

constexpr int kUnidades = 10000;

struct Ficheros {
    QTemporaryDir dir;
    clsConexionBD f, t;
    bool fPrepara() {
        clsConexionBD ct;
        if (!f.fCreaBD(dir.filePath(QStringLiteral("Fiches99.db"))) || !ct.fCreaBD(dir.filePath(QStringLiteral("Tablas.db"))))
            return false;
        ct.fEjecuta(QStringLiteral("CREATE TABLE Contador (Id INTEGER PRIMARY KEY, Ultimo INTEGER)"));
        ct.fEjecuta(QStringLiteral("CREATE TABLE Totales (Id INTEGER PRIMARY KEY, Total INTEGER)"));
        ct.fEjecuta(QStringLiteral("INSERT INTO Contador VALUES (1, 0)"));
        ct.fEjecuta(QStringLiteral("INSERT INTO Totales VALUES (1, 0)"));
        ct.pCierraBD();
        f.fEjecuta(QStringLiteral("CREATE TABLE Numeros (Numero INTEGER PRIMARY KEY, Proceso INTEGER)"));
        return t.fAbreBDSobre(f, dir.filePath(QStringLiteral("Tablas.db")));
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

}  // namespace

BENCHMARK(BM_Unidad)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    qputenv("PRADOMAR_SQLITE_SYNC", "OFF");
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe("BM_Unidad", "BM_Directo");
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.pImprime("unit of work + counter / raw prepared queries with BEGIN IMMEDIATE", 1.3);
    return 0;
}
