// Cost of the terminal reception's split: a transfer file of 200,000 codes in 500 documents
// split by pDivideFicheroLector into 500 new reader files, beside a raw read of the transfer
// file and a raw write of the same 500 files' bytes (ratio printed).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "InformeRazon.h"
#include "SesionBench.h"
#include "exchange/FicherosLector.h"
#include "exchange/RecepcionTerminal.h"

namespace {

constexpr int kDocumentos = 500;
constexpr int kCodigos = 200000;

QByteArray R(const QByteArray& c) { return c.leftJustified(21, ' ', true); }

QString fTransferencia() {
    static QString ruta;
    if (!ruta.isEmpty()) return ruta;
    QByteArray datos = R("0CABECERA");
    for (int d = 0; d < kDocumentos; ++d) {
        datos += R("1B" + QByteArray::number(d).rightJustified(6, '0'));
        for (int c = 0; c < kCodigos / kDocumentos; ++c)
            datos += R("2ES" + QByteArray::number(d * 1000 + c).rightJustified(12, '0'));
    }
    ruta = QDir(fCarpetaPrograma()).filePath(QStringLiteral("Pedidos.dat"));
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(datos) != datos.size()) ruta.clear();
    return ruta;
}

void pVaciaLector() { QDir(QDir(fCarpetaPrograma()).filePath(QStringLiteral("Lector/99"))).removeRecursively(); }

void BM_Divide(benchmark::State& state) {
    if (!fSesionBench() || fTransferencia().isEmpty()) return state.SkipWithError("no session");
    for (auto _ : state) {
        state.PauseTiming();
        pVaciaLector();
        state.ResumeTiming();
        clsAvisoRecepcion aviso;
        int escritos = 0;
        if (!pDivideFicheroLector(fTransferencia(), QStringLiteral("99"), aviso, &escritos) || escritos != kCodigos)
            return state.SkipWithError("split failed");
    }
}

// The same bytes read and the same 500 files written with plain QFile.
void BM_Crudo(benchmark::State& state) {
    if (!fSesionBench() || fTransferencia().isEmpty()) return state.SkipWithError("no session");
    for (auto _ : state) {
        state.PauseTiming();
        pVaciaLector();
        QDir().mkpath(QDir(fCarpetaPrograma()).filePath(QStringLiteral("Lector/99")));
        state.ResumeTiming();
        QFile f(fTransferencia());
        f.open(QIODevice::ReadOnly);
        const QByteArray datos = f.readAll();
        const qsizetype porDocumento = (kCodigos / kDocumentos + 1) * 21;
        for (int d = 0; d < kDocumentos; ++d) {
            QByteArray salida;
            salida.reserve((kCodigos / kDocumentos) * 18);
            for (qsizetype i = 21 + d * porDocumento + 21; i < 21 + (d + 1) * porDocumento; i += 21)
                salida += datos.mid(i + 1, 16) + "\r\n";
            QFile o(QDir(fCarpetaPrograma()).filePath(QStringLiteral("Lector/99/B%1.M90").arg(d, 6, 10, QLatin1Char('0'))));
            o.open(QIODevice::WriteOnly);
            o.write(salida);
        }
    }
}

BENCHMARK(BM_Divide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Crudo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe(std::string("BM_Divide"), std::string("BM_Crudo"));
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.pImprime("Split of a 200,000-code transfer file against raw read and write", 3.0);
    return 0;
}
