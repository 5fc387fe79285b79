// The in-use test of a medicine before its delete: the treatments of every farm of the
// installation looked at, five farm files of 100,000 treatments each that do not name it (so
// every farm is read whole); beside raw sqlite3 look-ups that open each file, run one EXISTS
// and close it. Prints the ratio.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>

#include "InformeRazon.h"
#include "SesionBench.h"
#include "common/Globales.h"
#include "health/masters/MaestrosSanidad.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

constexpr int kGranjas = 5;
constexpr int kTratamientos = 100000;
QStringList gFicheros;

bool fPrepara() {
    if (!fSesionBench()) return false;
    gFicheros << QDir(fCarpetaDatos()).filePath(S("Fiches99") + fExtensionBD());
    for (int g = 1; g <= kGranjas; ++g) {
        const QByteArray e = QStringLiteral("%1").arg(g, 2, 10, QLatin1Char('0')).toUtf8();
        QString ruta;
        const bool bien = fGranjaBench(
            g,
            "INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, IdExp) "
            "VALUES (?, ?, '2024-03-01 00:00:00', 5, ?)",
            kTratamientos,
            [&](sqlite3_stmt* q, int i) {
                const QByteArray animal = "ES" + e + QByteArray::number(i / 4).rightJustified(8, '0');
                const QByteArray medicamento = "M" + QByteArray::number(i % 4).rightJustified(3, '0');
                sqlite3_bind_text(q, 1, animal.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(q, 2, medicamento.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(q, 3, e.constData(), -1, SQLITE_TRANSIENT);
            },
            ruta);
        if (!bien) return false;
        gFicheros << ruta;
    }
    return true;
}

const QString kBuscado = S("ZZ01");

void BM_ExisteMov(benchmark::State& estado) {
    for (auto _ : estado) {
        QString error;
        if (fMedicamentoEnTratamientos(kBuscado, error) != UsoMaestro::Libre) estado.SkipWithError(qPrintable(error));
    }
}

// Each file opened, asked by one EXISTS and closed.
void BM_Directo(benchmark::State& estado) {
    const QByteArray buscado = kBuscado.toUtf8();
    for (auto _ : estado) {
        bool hallado = false;
        for (const QString& f : gFicheros) {
            sqlite3* db = nullptr;
            if (sqlite3_open_v2(f.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
                sqlite3_close(db);
                continue;
            }
            sqlite3_stmt* q = nullptr;
            sqlite3_prepare_v2(db, "SELECT EXISTS (SELECT 1 FROM Tratamientos WHERE Medicamento = ?)", -1, &q, nullptr);
            sqlite3_bind_text(q, 1, buscado.constData(), -1, SQLITE_STATIC);
            if (sqlite3_step(q) == SQLITE_ROW && sqlite3_column_int(q, 0)) hallado = true;
            sqlite3_finalize(q);
            sqlite3_close(db);
        }
        if (hallado) estado.SkipWithError("the raw look-ups found the medicine");
    }
}

}  // namespace

BENCHMARK(BM_ExisteMov)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    if (!fPrepara()) {
        std::fprintf(stderr, "the farms could not be prepared\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe("BM_ExisteMov", "BM_Directo");
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.pImprime("medicine in-use test over 5 farms of 100,000 treatments / raw EXISTS per farm", 1.5);
    return 0;
}
