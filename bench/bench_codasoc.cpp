// The check of a new dam's main code in the associated codes window: the code is looked for in
// the census of every farm, 30 farm files of 2,000 animals each with the code in the last one;
// beside raw sqlite3 look-ups that open each file, ask it and close it. Prints the ratio.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>

#include "InformeRazon.h"
#include "SesionBench.h"
#include "breeding/CodigosAsociados.h"
#include "common/Globales.h"
#include "book/ServiciosLibro.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

constexpr int kGranjas = 30;
constexpr int kAnimales = 2000;
QStringList gFicheros;  // the farm files in the order the farms are searched

bool fPrepara() {
    if (!fSesionBench()) return false;
    gFicheros << QDir(fCarpetaDatos()).filePath(S("Fiches99") + fExtensionBD());
    for (int g = 1; g <= kGranjas; ++g) {
        const QString codigo = QStringLiteral("%1").arg(g, 2, 10, QLatin1Char('0'));
        const QByteArray e = codigo.toUtf8();
        QString ruta;
        const bool bien = fGranjaBench(
            g, "INSERT INTO Ganado (Codigo, NumAbre, Macho, IdExp) VALUES (?, ?, 'H', ?)", kAnimales,
            [&](sqlite3_stmt* q, int i) {
                const QByteArray c = (S("ES") + codigo + QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'))).toUtf8();
                sqlite3_bind_text(q, 1, c.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(q, 2, i);
                sqlite3_bind_text(q, 3, e.constData(), -1, SQLITE_TRANSIENT);
            },
            ruta);
        if (!bien) return false;
        gFicheros << ruta;
    }
    return true;
}

const QString kBuscado = S("ES30001999");

void BM_CodigoPrincipal(benchmark::State& estado) {
    for (auto _ : estado) {
        QStringList campos;
        for (int i = 0; i < CodigosAsociados::NumCampos; ++i) campos << QString();
        campos[0] = kBuscado;
        QString mensaje, errorLectura;
        if (CodigosAsociados::fVerificaCampo(campos, 0, true, S("LostFocus"), mensaje, errorLectura) !=
            CodigosAsociados::Verificacion::Aceptado)
            estado.SkipWithError("the code was not found");
    }
}

// Each file opened, asked for the code by a prepared statement and closed, until one holds it.
void BM_Directo(benchmark::State& estado) {
    const QByteArray buscado = kBuscado.toUtf8();
    for (auto _ : estado) {
        bool hallado = false;
        for (int k = 0; k < gFicheros.size() && !hallado; ++k) {
            sqlite3* db = nullptr;
            if (sqlite3_open_v2(gFicheros[k].toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
                sqlite3_close(db);
                continue;
            }
            sqlite3_stmt* q = nullptr;
            sqlite3_prepare_v2(db, "SELECT Codigo FROM Ganado WHERE Codigo = ? AND IdExp = ?", -1, &q, nullptr);
            const QByteArray granja = k == 0 ? QByteArray("99") : QByteArray::number(k).rightJustified(2, '0');
            sqlite3_bind_text(q, 1, buscado.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_text(q, 2, granja.constData(), -1, SQLITE_STATIC);
            hallado = sqlite3_step(q) == SQLITE_ROW;
            sqlite3_finalize(q);
            sqlite3_close(db);
        }
        if (!hallado) estado.SkipWithError("the raw look-ups found nothing");
    }
}

}  // namespace

BENCHMARK(BM_CodigoPrincipal)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv) {
    return fEjecutaRazon(argc, argv, fPrepara, "BM_CodigoPrincipal", "BM_Directo", "new main code found in the last of 30 farm files / raw look-ups", 3);
}
