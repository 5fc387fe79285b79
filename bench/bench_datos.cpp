// Cost of the data layer: rows of a 40-column table stored through clsTablaBD::fAnade in one
// transaction, beside the same rows through a raw prepared QSqlQuery.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "platform/clsTablaBD.h"

namespace {

constexpr int kColumnas = 40;

QString fCrea(clsConexionBD& con, const QString& tabla) {
    QStringList cols;
    for (int c = 0; c < kColumnas; ++c) {
        const int tipo = c % 4 == 0 ? TipoJet::Texto : c % 4 == 1 ? TipoJet::Doble : c % 4 == 2 ? TipoJet::Largo : TipoJet::Fecha;
        cols << fDefinicionColumna(con.fMotor(), QStringLiteral("C%1").arg(c), tipo, 20);
    }
    con.fEjecuta(QStringLiteral("CREATE TABLE %1 (%2)").arg(tabla, cols.join(QStringLiteral(", "))));
    return tabla;
}

QVariant fValor(int c, int fila) {
    switch (c % 4) {
    case 0: return QStringLiteral("ES%1").arg(fila);
    case 1: return fila * 1.5;
    case 2: return fila;
    default: return QDateTime(QDate(2009, 1, 1).addDays(fila % 3000), QTime(0, 0));
    }
}

void BM_Capa(benchmark::State& estado) {
    const int filas = int(estado.range(0));
    for (auto _ : estado) {
        estado.PauseTiming();
        QTemporaryDir dir;
        clsConexionBD con;
        con.fCreaBD(dir.filePath(QStringLiteral("b.db")));
        fCrea(con, QStringLiteral("T"));
        clsTablaBD rs;
        rs.mBaseDatos = &con;
        rs.mTabla = QStringLiteral("T");
        rs.mSQL = QStringLiteral("SELECT * FROM T");
        rs.fAbre();
        estado.ResumeTiming();
        con.fIniciaTransaccion();
        for (int f = 0; f < filas; ++f) {
            for (int c = 0; c < kColumnas; ++c) rs.fDameCampo(c + 1).mValorCampo(fValor(c, f));
            if (!rs.fAnade()) estado.SkipWithError("fAnade failed");
        }
        con.fConfirmaTransaccion();
    }
}

void BM_Directo(benchmark::State& estado) {
    const int filas = int(estado.range(0));
    for (auto _ : estado) {
        estado.PauseTiming();
        QTemporaryDir dir;
        clsConexionBD con;
        con.fCreaBD(dir.filePath(QStringLiteral("b.db")));
        fCrea(con, QStringLiteral("T"));
        QStringList nombres, marcas;
        for (int c = 0; c < kColumnas; ++c) {
            nombres << QStringLiteral("C%1").arg(c);
            marcas << QStringLiteral("?");
        }
        estado.ResumeTiming();
        con.fIniciaTransaccion();
        QSqlQuery q(con.fBaseQt());
        q.prepare(QStringLiteral("INSERT INTO T (%1) VALUES (%2)").arg(nombres.join(','), marcas.join(',')));
        for (int f = 0; f < filas; ++f) {
            for (int c = 0; c < kColumnas; ++c) q.bindValue(c, fValorParaBD(MotorBD::SQLite, fValor(c, f)));
            if (!q.exec()) estado.SkipWithError("insert failed");
        }
        con.fConfirmaTransaccion();
    }
}

}  // namespace

BENCHMARK(BM_Capa)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Directo)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Prints the ratio of the two after the runs.
class clsInformeRazon : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_name.function_name == "BM_Capa") capa = r.GetAdjustedRealTime();
            if (r.run_name.function_name == "BM_Directo") directo = r.GetAdjustedRealTime();
        }
    }
    double capa = 0, directo = 0;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    if (informe.directo > 0)
        std::printf("data layer / raw prepared query: %.2fx (target <= 1.5x)\n", informe.capa / informe.directo);
    return 0;
}
