#pragma once
// A second process adding treatments while a long save runs: the benchmark program started
// again as `--anade <folder> <farm> <stop file>` saves one treatment at a time, as the capture
// windows save them, until the stop file is there. The parent measures the adder's treatments a
// second alone (for two seconds before the first run) and while its runs go on.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <functional>

#include "ProcesoHijo.h"
#include "clsEscriturasPrueba.h"
#include "common/Globales.h"
#include "health/treatments/clsTratamientos.h"
#include "platform/clsConexionBD.h"

// The medicine the second process treats with (on the tables connection of the session).
inline bool fMedicamentoAnadidor() {
    clsConexionBD& t = gConTablas();
    return t.fEjecuta(QStringLiteral("DELETE FROM Medicamentos WHERE Codigo = 'M001'")) &&
           t.fEjecuta(QStringLiteral("INSERT INTO Medicamentos (Codigo, Descripcion, DiasEspera, Proveedor, Naturaleza) "
                                     "VALUES ('M001', 'Uno', 10, 'P001', 'N001')"));
}

// True when this run of the program is the adder (its first argument `--anade`).
inline bool fEsAnadidor(const QStringList& argumentos) { return argumentos.value(1) == QLatin1String("--anade"); }

// The adder's animals: codes no entry line has.
inline QString fAnimalAnadido(int i) { return QStringLiteral("AD%1").arg(i, 8, 10, QLatin1Char('0')); }

// The second process: treatments of new animals, one save each, until the stop file is there.
inline int fAnadidor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    // it waits for each run whole, however long (set before its connections open)
    clsConexionBD::sEsperaBloqueoMs = 600000;
    if (!fAbreSesionHijo(a.value(2), a.value(3))) return 2;
    std::printf("listo\n");
    std::fflush(stdout);
    int r = 0;
    for (int n = 1; r == 0 && !QFile::exists(a.value(4)); ++n) {
        clsTratamientos t;
        t.mNumIden = fAnimalAnadido(n);
        t.mcodProd = QStringLiteral("M001");
        t.mFecha = QStringLiteral("05/03/2021");
        t.mReceta = QStringLiteral("RAD");
        t.dCanti = 2;
        t.mFecAdq = t.mFecFinTrat = t.mFecha;
        if (!t.fAnadeTratam(true)) r = 7;
    }
    pCierraSesionPrueba();
    return r;
}

// The adder's treatments a second: alone and while the runs went on.
struct clsRitmoAnadidor {
    double solo = 0, durante = 0;
};

// Runs `vuelta` once per iteration of `estado` while the adder adds to the farm of the session
// (its data folder `carpeta`), and takes the adder's treatments away at the end. `vuelta` gives
// false on a failure, which stops the runs.
inline void pConAnadidor(benchmark::State& estado, const QString& carpeta, const std::function<bool()>& vuelta,
                         clsRitmoAnadidor& ritmo) {
    const QString farm = gConfiguracion().Explotacion.trimmed();
    clsConexionBD& f = gConFiches();
    if (!fMedicamentoAnadidor()) return estado.SkipWithError("no medicine for the adder");
    const auto cuenta = [&] {
        QVariant n;
        f.fDameValorV(QStringLiteral("SELECT COUNT(*) FROM Tratamientos WHERE IdExp = ? AND NumIden LIKE 'AD%'"), {farm},
                      n);
        return n.toDouble();
    };
    QTemporaryDir dir;
    const QString parada = dir.filePath(QStringLiteral("parada"));
    QProcess hijo;
    hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    hijo.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--anade"), carpeta, farm, parada});
    if (!fEsperaLinea(&hijo, "listo")) return estado.SkipWithError("the adder did not start");
    QElapsedTimer reloj;
    reloj.start();
    const double a0 = cuenta();
    QThread::msleep(2000);
    const double a1 = cuenta();
    ritmo.solo = (a1 - a0) / (double(reloj.nsecsElapsed()) / 1e9);
    const double d0 = cuenta();
    reloj.restart();
    bool bien = true;
    for (auto _ : estado) {
        if (!vuelta()) {
            bien = false;
            break;
        }
    }
    const double d1 = cuenta();
    ritmo.durante = (d1 - d0) / (double(reloj.nsecsElapsed()) / 1e9);
    QFile(parada).open(QIODevice::WriteOnly);
    hijo.waitForFinished(-1);
    if (!bien) estado.SkipWithError("the run failed");
    if (hijo.exitCode() != 0) estado.SkipWithError(qPrintable(QStringLiteral("the adder failed: %1").arg(hijo.exitCode())));
    estado.counters["alone/s"] = ritmo.solo;
    estado.counters["during/s"] = ritmo.durante;
    // the farm's rows as they were for the next benchmarks
    f.fEjecuta(QStringLiteral("DELETE FROM Tratamientos WHERE IdExp = ? AND NumIden LIKE 'AD%'"), {farm});
    f.fEjecuta(QStringLiteral("DELETE FROM ComprasMedica WHERE IdExp = ? AND Receta = 'RAD'"), {farm});
}

// The line printed for a run under the adder: its length beside the raw baseline (with its target
// unless `objetivo` is 0), the adder's pace.
inline void pImprimeConAnadidor(const char* que, const char* base, double razon, double objetivo,
                                const clsRitmoAnadidor& ritmo) {
    if (razon <= 0) return;
    char meta[32] = "";
    if (objetivo > 0) std::snprintf(meta, sizeof meta, " (target <= %.1fx)", objetivo);
    std::printf("%s while another process adds / %s: %.2fx%s; the adder: %.0f treatments a second "
                "alone, %.0f while the runs go on\n",
                que, base, razon, meta, ritmo.solo, ritmo.durante);
}
