// Cost of the terminal reception's split: a transfer file of 200,000 codes in 500 documents
// split by pDivideFicheroLector into 500 new reader files, beside a raw read of the transfer
// file and a raw write of the same 500 files' bytes (the first baseline), and beside the same
// work done the plain way: every record checked for control bytes and its code trimmed, the
// folder listed, each file's former contents looked for, the new contents written beside it,
// synced to the disk side by side and renamed into place (ratios printed).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <vector>

#include "HilosBench.h"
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

// The same work the plain way: the transfer read whole and its length checked; each document
// record's name checked for control bytes (below 32, 127) and for a name of a file in the folder,
// each code record's 16 bytes checked for control bytes, the
// code trimmed of blanks and space-filled to 16 with CR LF; the folder listed once; for each
// document its file's former contents looked for, its new contents written to a file beside it,
// every such file synced (fdatasync, on up to 16 threads side by side) and renamed into place.
void BM_CrudoMismo(benchmark::State& state) {
    if (!fSesionBench() || fTransferencia().isEmpty()) return state.SkipWithError("no session");
    const QString carpeta = QDir(fCarpetaPrograma()).filePath(QStringLiteral("Lector/99"));
    const auto control = [](const char* p, int n) {
        for (int k = 0; k < n; ++k)
            if (static_cast<unsigned char>(p[k]) < 32 || p[k] == 127) return true;
        return false;
    };
    const auto blanco = [](char c) { return c == ' ' || static_cast<unsigned char>(c) == 0xA0; };
    for (auto _ : state) {
        state.PauseTiming();
        pVaciaLector();
        QDir().mkpath(carpeta);
        state.ResumeTiming();
        QFile f(fTransferencia());
        if (!f.open(QIODevice::ReadOnly)) return state.SkipWithError("no transfer file");
        const QByteArray datos = f.readAll();
        if (datos.size() % 21 != 0) return state.SkipWithError("a short record");
        std::vector<std::pair<QByteArray, QByteArray>> documentos;  // name, codes
        int codigos = 0;
        for (qsizetype i = 21; i < datos.size(); i += 21) {
            const char* r = datos.constData() + i;
            if (r[0] == '1') {
                if (control(r + 1, 18)) return state.SkipWithError("control bytes");
                const QByteArray nombre = QByteArray(r + 1, 18).trimmed();
                if (nombre.isEmpty() || nombre == "." || nombre == ".." || nombre.contains('/') || nombre.contains('\\') ||
                    nombre.contains(':'))
                    return state.SkipWithError("a document's name");
                documentos.push_back({nombre, {}});
            } else if (r[0] == '2') {
                if (documentos.empty() || control(r + 1, 16)) return state.SkipWithError("a code out of place");
                int desde = 1, hasta = 17;
                while (desde < hasta && blanco(r[desde])) ++desde;
                while (hasta > desde && blanco(r[hasta - 1])) --hasta;
                QByteArray& salida = documentos.back().second;
                salida.append(r + desde, hasta - desde);
                salida.append(16 - (hasta - desde), ' ');
                salida.append("\r\n", 2);
                ++codigos;
            }
        }
        const QStringList existentes = QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System);
        std::vector<QByteArray> temporales, finales;
        for (const auto& [nombre, codigosDoc] : documentos) {
            const QString ruta = QDir(carpeta).filePath(QString::fromLatin1(nombre) + QStringLiteral(".M90"));
            QByteArray contenido;
            if (existentes.contains(QFileInfo(ruta).fileName(), Qt::CaseInsensitive)) {
                QFile antes(ruta);
                if (antes.open(QIODevice::ReadOnly)) contenido = antes.readAll();
            }
            contenido += codigosDoc;
            QFile t(ruta + QStringLiteral(".tmp"));
            if (!t.open(QIODevice::WriteOnly | QIODevice::Truncate) || t.write(contenido) != contenido.size() ||
                !t.flush())
                return state.SkipWithError("write failed");
            temporales.push_back(QFile::encodeName(t.fileName()));
            finales.push_back(QFile::encodeName(ruta));
        }
        bool fallo = !fEnHilos(int(temporales.size()), 16, [&](int i) {
            const int fd = ::open(temporales[size_t(i)].constData(), O_RDONLY | O_CLOEXEC);
            const bool hecho = fd >= 0 && ::fdatasync(fd) == 0;
            if (fd >= 0) ::close(fd);
            return hecho;
        });
        for (size_t i = 0; !fallo && i < temporales.size(); ++i)
            if (::rename(temporales[i].constData(), finales[i].constData()) != 0) fallo = true;
        if (fallo || codigos != kCodigos) return state.SkipWithError("the plain split failed");
    }
}

BENCHMARK(BM_Divide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Crudo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrudoMismo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe(std::string("BM_Divide"), std::string("BM_Crudo"));
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("Split of a 200,000-code transfer file against the first raw baseline, a read and write of the same "
                "bytes (no checks, no temporary files synced and renamed): %.2fx\n",
                informe.fRazon("BM_Divide", "BM_Crudo"));
    std::printf("Split of a 200,000-code transfer file against the same checks, files, syncs and renames the plain "
                "way: %.2fx (target <= 3.0x)\n",
                informe.fRazon("BM_Divide", "BM_CrudoMismo"));
    return 0;
}
