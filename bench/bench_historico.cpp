// Cost of the register-book line writer: 10,000 lines through GPRellenaHist in one unit of work
// on a farm file made by the real installation code, beside the same rows stored by a raw
// prepared QSqlQuery in one transaction; and whether the last 1,000 lines cost what the first did.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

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

bool fPreparaSesion() {
    if (!fSesionBench()) return false;
    return true;
}

void pVacia() {
    gConFiches().fEjecuta(QStringLiteral("DELETE FROM HistGana"));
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

void BM_Escritor(benchmark::State& estado) {
    if (!fPreparaSesion()) {
        estado.SkipWithError("no data folder");
        return;
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia();
        estado.ResumeTiming();
        UnidadTrabajo unidad(gConFiches());
        QElapsedTimer tramo;
        tramo.start();
        for (int i = 0; i < kLineas; ++i) {
            if (i == kTramo) gPrimeros += tramo.nsecsElapsed();
            if (i == kLineas - kTramo) tramo.restart();
            tLineaHistorico l = fLinea(i);
            bool ok = false;
            QString error;
            GPRellenaHist(l, ok, error);
            if (!ok) estado.SkipWithError("GPRellenaHist failed");
        }
        gUltimos += tramo.nsecsElapsed();
        unidad.fConfirma();
    }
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

}  // namespace

BENCHMARK(BM_Escritor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe("BM_Escritor", "BM_Directo");
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.pImprime("line writer / raw prepared insert", 3);
    if (gPrimeros > 0)
        std::printf("last 1,000 lines / first 1,000 lines: %.2fx (target <= 1.5x)\n", gUltimos / gPrimeros);
    return 0;
}
