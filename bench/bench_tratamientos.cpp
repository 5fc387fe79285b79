// Cost of the treatment rules on the embedded back-end: a batch of 10,000 animals written
// through fAnadeTratam in one unit of work, beside the same rows stored by a raw prepared
// QSqlQuery (ratio printed, target at most 4x); and 1,000 withdrawal checks on a farm of
// 100,000 treatments (target under 0.3 s).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/tConfiguracion.h"
#include "health/treatments/clsTratamientos.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "schema/CreaInstalacion.h"

namespace {

constexpr int kAnimales = 10000;
constexpr int kTratamientos = 100000;
constexpr int kConsultas = 1000;

class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo& d) override {
        std::fprintf(stderr, "dialog: %s\n", qPrintable(d.mensaje));
        return Boton::No;
    }
};

QString fAnimal(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }

bool fPrepara(const QString& carpeta) {
    qputenv("PRADOMAR_HOME", carpeta.toUtf8());
    const QString datos = carpeta + QStringLiteral("/BDatos");
    if (!fCreaInstalacion(datos)) return false;
    tConfiguracion& cfg = gConfiguracion();
    cfg = fConfiguracionEnBlanco();
    cfg.Explotacion = QStringLiteral("99");
    pPonCaminoDatos(cfg, datos);
    bool ok = false;
    fAbreBasesDatos(QStringLiteral("99"), ok);
    if (!ok) return false;
    return gConTablas().fEjecuta(QStringLiteral("INSERT INTO Medicamentos (Codigo, Descripcion, DiasEspera, Proveedor, "
                                                "Naturaleza) VALUES ('M001', 'Antibiotico', 10, 'P001', 'N001')"));
}

void pVacia() {
    gConFiches().fEjecuta(QStringLiteral("DELETE FROM Tratamientos"));
    gConFiches().fEjecuta(QStringLiteral("DELETE FROM ComprasMedica"));
}

void BM_AnadeTratam(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia();
        clsTratamientos t;
        t.mcodProd = QStringLiteral("M001");
        t.mFecha = QStringLiteral("05/03/2009");
        t.mFecAdq = t.mFecha;
        t.mFecFinTrat = t.mFecha;
        t.mReceta = QStringLiteral("R1");
        t.dCanti = 2;
        estado.ResumeTiming();
        UnidadTrabajo run(gConFiches());
        for (int i = 0; i < kAnimales; ++i) {
            t.mNumIden = fAnimal(i);
            if (!t.fAnadeTratam(true)) estado.SkipWithError("fAnadeTratam failed");
        }
        run.fConfirma();
    }
}

void BM_InsercionDirecta(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia();
        estado.ResumeTiming();
        UnidadTrabajo run(gConFiches());
        QSqlQuery q(gConFiches().fBaseQt());
        q.prepare(QStringLiteral("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, "
                                 "Naturaleza, Proveedor, Cantidad, NumReceta, FecSupresion, NumOrden, NumHoja, "
                                 "FechaFintrata, IdExp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 0; i < kAnimales; ++i) {
            const QVariantList v{fAnimal(i), QStringLiteral("M001"), QStringLiteral("2009-03-05 00:00:00"), 10.0,
                                 QStringLiteral("N001"), QStringLiteral("P001"), 2.0, QStringLiteral("R1"),
                                 QStringLiteral("2009-03-15 00:00:00"), 9999999.0, 9999999.0,
                                 QStringLiteral("2009-03-05 00:00:00"), QStringLiteral("99")};
            for (int c = 0; c < v.size(); ++c) q.bindValue(c, v[c]);
            if (!q.exec()) estado.SkipWithError("insert failed");
        }
        QSqlQuery compra(gConFiches().fBaseQt());
        compra.exec(QStringLiteral("INSERT INTO ComprasMedica (Id, Fecha, Receta, Medicamento, IdExp) "
                                   "VALUES (1, '2009-03-05 00:00:00', 'R1', 'M001', '99')"));
        run.fConfirma();
    }
}

void BM_TieneFechaSupresion(benchmark::State& estado) {
    pVacia();
    {
        UnidadTrabajo carga(gConFiches());
        QSqlQuery q(gConFiches().fBaseQt());
        q.prepare(QStringLiteral("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, "
                                 "NumReceta, IdExp) VALUES (?, ?, ?, ?, 'R', '99')"));
        for (int i = 0; i < kTratamientos; ++i) {
            q.bindValue(0, fAnimal(i % 20000));
            q.bindValue(1, QStringLiteral("M%1").arg(i / 20000, 3, 10, QLatin1Char('0')));
            q.bindValue(2, QDate(2009, 1, 1).addDays(i % 300).toString(QStringLiteral("yyyy-MM-dd 00:00:00")));
            q.bindValue(3, double(i % 15));
            q.exec();
        }
        carga.fConfirma();
    }
    for (auto _ : estado) {
        clsTratamientos t;
        int enSupresion = 0;
        for (int i = 0; i < kConsultas; ++i) {
            t.mNumIden = fAnimal(i * 17 % 20000);
            if (t.fTieneFechaSupresion(QStringLiteral("15/06/2009"), false)) ++enSupresion;
        }
        benchmark::DoNotOptimize(enSupresion);
    }
}

}  // namespace

BENCHMARK(BM_AnadeTratam)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsercionDirecta)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TieneFechaSupresion)->Unit(benchmark::kMillisecond)->Iterations(3);

class clsInformeRazon : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const std::string n = r.run_name.function_name;
            // real time per iteration, in milliseconds
            if (n == "BM_AnadeTratam") anade = r.GetAdjustedRealTime();
            if (n == "BM_InsercionDirecta") directo = r.GetAdjustedRealTime();
            if (n == "BM_TieneFechaSupresion") consultas = r.GetAdjustedRealTime();
        }
    }
    double anade = 0, directo = 0, consultas = 0;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    clsSinDialogos mensajes;
    pInstalaMensajes(&mensajes);
    QTemporaryDir carpeta;
    if (!fPrepara(carpeta.path())) {
        std::fprintf(stderr, "the data folder could not be prepared\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    if (informe.directo > 0)
        std::printf("fAnadeTratam / raw prepared insert: %.2fx (target <= 4x)\n", informe.anade / informe.directo);
    std::printf("%d withdrawal checks on %d treatments: %.3f s (target < 0.3 s)\n", kConsultas, kTratamientos,
                informe.consultas / 1000.0);
    gSesion().con = clsConexionesExplotacion();
    return 0;
}
