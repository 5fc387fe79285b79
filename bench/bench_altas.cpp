// Cost of saving an entry guide: pGrabaAltas of a definitive guide of 1,000 purchased animals
// (census rows, pen periods, register-book lines, first weighings, guide and farm totals, the
// entry costs; target under 0.5 s), beside the same rows written by raw prepared statements in
// one transaction.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

#include "InformeRazon.h"
#include "SesionBench.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "economics/RegistrosGastos.h"
#include "movements/entradas/GrabaAltas.h"
#include "schema/CreaInstalacion.h"

namespace {

constexpr int kAnimales = 1000;

bool fPreparaSesion() {
    if (!fSesionBench()) return false;
    static bool concepto = gConFiches().fEjecuta(QStringLiteral("DELETE FROM GastoComun")) &&
                           gConFiches().fEjecuta(QStringLiteral(
                               "INSERT INTO GastoComun (Codigo, Nombre, IdExp) VALUES ('GC1', 'TRANSPORTE', '99')"));
    return concepto;
}

QString fCodigo(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }

void pVacia() {
    clsConexionBD& f = gConFiches();
    for (const char* t : {"Ganado", "HistGana", "Corrales", "Pesadas", "ImpGastComun"})
        f.fEjecuta(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    gConTablas().fEjecuta(
        QStringLiteral("UPDATE ContadorHojas SET UltHoja = 1, NumLinea = 0, NumOrden = 0 WHERE Explotacion = '99'"));
}

tCabeceraAlta fCabecera() {
    tCabeceraAlta c;
    c.Granja = QStringLiteral("G001");
    c.FechaAlt = QStringLiteral("05/03/2024");
    c.SerieLote = QStringLiteral("G001/05-03-24/0001");
    c.Procedencia = QStringLiteral("01");
    c.CausaAlt = QStringLiteral("01");
    c.PesoTotal = 300.0 * kAnimales;
    c.Importe = 600.0 * kAnimales;
    c.Definitiva = true;
    c.PrimeraPesada = true;
    return c;
}

void BM_GrabaAltas(benchmark::State& estado) {
    if (!fPreparaSesion()) {
        estado.SkipWithError("no data folder");
        return;
    }
    QVector<tLineaAlta> lineas;
    clsColeccion<clsGastosComunes> gastos;
    for (int i = kAnimales - 1; i >= 0; --i) {
        tLineaAlta l;
        l.Codigo = fCodigo(i);
        l.FechaNac = QStringLiteral("01/01/2024");
        l.Sexo = i % 2 ? QStringLiteral("HEMBRA") : QStringLiteral("MACHO");
        l.Raza = QStringLiteral("01");
        l.NumLote = QStringLiteral("L1");
        l.NumAbre = l.Codigo.right(4);
        l.GuiaAlta = QStringLiteral("GUIA1");
        l.IdExp = QStringLiteral("99");
        lineas << l;
        clsGastosComunes g;
        g.mNumIden = l.Codigo;
        g.mIdExp = l.IdExp;
        g.mCodigo = QStringLiteral("GC1");
        g.dImpor = 5000;
        gastos.fAnade(g, l.Codigo);
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia();
        estado.ResumeTiming();
        if (!pGrabaAltas(fCabecera(), lineas, kAnimales, gastos)) estado.SkipWithError("pGrabaAltas failed");
    }
}

// The same rows: census, pen period, register-book line with its sheet in the census row,
// first weighing and cost per animal; the guide totals, the counters and the farm totals once.
void BM_Directo(benchmark::State& estado) {
    if (!fPreparaSesion()) {
        estado.SkipWithError("no data folder");
        return;
    }
    clsConexionBD& f = gConFiches();
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia();
        estado.ResumeTiming();
        f.fIniciaTransaccion();
        QSqlQuery ganado(f.fBaseQt()), corral(f.fBaseQt()), hist(f.fBaseQt()), hoja(f.fBaseQt()),
            pesada(f.fBaseQt()), gasto(f.fBaseQt());
        ganado.prepare(QStringLiteral(
            "INSERT INTO Ganado (Codigo, FechaNac, Macho, Raza, NumLote, FechaLote, NumAbre, GuiaAlta, FechaAlt, "
            "CausaAlt, Procedencia, Provisional, PesoCompra, PrecioCompra, TotalPeso, TotalImpor, IdExp, SerieLote, "
            "Granja) VALUES (?, '2024-01-01 00:00:00', ?, '01', 'L1', '2024-03-06 00:00:00', ?, 'GUIA1', "
            "'2024-03-05 00:00:00', '01', '01', 'A', 300, 600, ?, ?, '99', 'G001/05-03-24/0001', 'G001')"));
        corral.prepare(QStringLiteral("INSERT INTO Corrales (Codigo, Lote, FecAlta, IdExp) VALUES (?, 'L1', "
                                      "'2024-03-06 00:00:00', '99')"));
        hist.prepare(QStringLiteral(
            "INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, FechaAlta, Fecha, GuiaAlta, Sexo, "
            "FecNac, Raza, NumLote, NumAbre, PesoCompra, PrecioCompra, TotalPeso, TotalImpor, SerieLote, IdExp, Granja) "
            "VALUES (?, ?, ?, ?, 'A', '2024-03-05 00:00:00', '2024-03-05 00:00:00', 'GUIA1', ?, "
            "'2024-01-01 00:00:00', '01', 'L1', ?, 300, 600, ?, ?, 'G001/05-03-24/0001', '99', 'G001')"));
        hoja.prepare(QStringLiteral("UPDATE Ganado SET NumHojCens = ? WHERE Codigo = ? AND IdExp = '99'"));
        pesada.prepare(QStringLiteral("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                                      "VALUES ('99', ?, '2024-03-05 00:00:00', 300, 'Primera Pesada', ?, 'L1')"));
        gasto.prepare(QStringLiteral("INSERT INTO ImpGastComun (NumIden, codigo, Importe, Observaciones, IdExp) "
                                     "VALUES (?, 'GC1', 5, '', '99')"));
        const double total = 300.0 * kAnimales, importe = 600.0 * kAnimales;
        for (int i = kAnimales - 1, n = 0; i >= 0; --i, ++n) {
            const QString c = fCodigo(i), sexo = i % 2 ? QStringLiteral("H") : QStringLiteral("M");
            ganado.addBindValue(c);
            ganado.addBindValue(sexo);
            ganado.addBindValue(c.right(4));
            ganado.addBindValue(total);
            ganado.addBindValue(importe);
            corral.addBindValue(c);
            hist.addBindValue(1.0 + n / 20);
            hist.addBindValue(1.0 + n % 20);
            hist.addBindValue(1.0 + n);
            hist.addBindValue(c);
            hist.addBindValue(sexo);
            hist.addBindValue(c.right(4));
            hist.addBindValue(total);
            hist.addBindValue(importe);
            hoja.addBindValue(1.0 + n / 20);
            hoja.addBindValue(c);
            pesada.addBindValue(c);
            pesada.addBindValue(QStringLiteral("%1").arg(n + 1, 4, 10, QLatin1Char('0')));
            gasto.addBindValue(c);
            if (!ganado.exec() || !corral.exec() || !hist.exec() || !hoja.exec() || !pesada.exec() || !gasto.exec())
                estado.SkipWithError("statement failed");
        }
        QSqlQuery(f.fBaseQt()).exec(QStringLiteral("UPDATE HistGana SET TotalPeso = 300000, TotalImpor = 600000 "
                                                   "WHERE Alta_Baja = 'A' AND GuiaAlta = 'GUIA1' AND IdExp = '99'"));
        QSqlQuery(f.fBaseQt()).exec(QStringLiteral("UPDATE ContadorHojas SET UltHoja = 50, NumLinea = 20, NumOrden = 1000 "
                                                   "WHERE Explotacion = '99'"));
        QSqlQuery(f.fBaseQt()).exec(QStringLiteral("UPDATE Explotaciones SET TotalMachos = 500, TotalHembras = 500 "
                                                   "WHERE Id = '99'"));
        f.fConfirmaTransaccion();
    }
}

}  // namespace

BENCHMARK(BM_GrabaAltas)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe("BM_GrabaAltas", "BM_Directo");
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.pImprime("entry guide of 1,000 animals / raw prepared statements", 10);
    if (informe.medido > 0) std::printf("entry guide of 1,000 animals: %.0f ms (target < 500 ms)\n", informe.medido);
    return 0;
}
