// Start-up time: from the start of the process to the main window shown, on a farm with
// 50,000 animals, and the main window's load alone, repeated.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <unistd.h>

#include "EsquemaBench.h"
#include "platform/clsConexionBD.h"
#include "schema/CreaInstalacion.h"
#include "common/Globales.h"
#include "shell/Inicio.h"
#include "common/Mensajes.h"
#include "common/tConfiguracion.h"
#include "shell/ui/MPrincipal.h"
#include "shell/ui/Subsistemas.h"

namespace {

constexpr int kAnimales = 50000;

// Milliseconds since the process started (from the kernel's start time of this process).
double fMsDesdeArranque() {
    QFile f(QStringLiteral("/proc/self/stat"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray linea = f.readAll();
    // The command name stands in parentheses and may itself hold spaces, so splitting starts after
    // the last closing one. The first field is then the process state, the third of the whole
    // line, and index 19 is the twenty-second, the start time.
    const QList<QByteArray> campos = linea.mid(linea.lastIndexOf(')') + 2).split(' ');
    // The start time is counted in clock ticks since boot: 2,500 ticks at 100 a second are 25 s.
    const double inicio = campos.value(19).toDouble() / double(sysconf(_SC_CLK_TCK));
    QFile u(QStringLiteral("/proc/uptime"));
    if (!u.open(QIODevice::ReadOnly)) return -1;
    // The first number is the seconds since boot, the same origin as the start time, so the
    // difference is the age of the process.
    const double ahora = u.readAll().split(' ').value(0).toDouble();
    return (ahora - inicio) * 1000.0;
}

// Answers No to each dialog so that nothing waits for a user, and counts them. main turns a count
// above zero into exit code 2, since a dialog means the start was not the plain one being
// measured.
class clsSinDialogos : public IMensajes {
public:
    int dialogos = 0;
    int fMuestra(const clsDialogo& d) override {
        ++dialogos;
        std::fprintf(stderr, "dialog: %s\n", qPrintable(d.mensaje));
        return Boton::No;
    }
};

// A new installation with the farm's census filled.
bool fPreparaInstalacion(const QString& carpetaPrograma) {
    qputenv("PRADOMAR_HOME", carpetaPrograma.toUtf8());
    fPreparaFicheroMenu(carpetaPrograma);
    const QString datos = carpetaPrograma + QStringLiteral("/BDatos");
    if (!fCreaInstalacionBench(datos)) return false;
    clsConexionBD fiches;
    if (!fiches.fAbreBD(datos + QStringLiteral("/Fiches99.db"))) return false;
    fiches.fIniciaTransaccion();
    // Half the animals are male and half female, and the entry dates repeat every 1,500 days. The
    // first insert that fails stops the preparation.
    for (int i = 0; i < kAnimales; ++i)
        if (!fiches.fEjecuta(QStringLiteral("Insert into Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaAlt) "
                                            "values (?, ?, '99', ?, '0001', ?)"),
                             {QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')),
                              QString::number(i % 100000), i % 2 ? QStringLiteral("M") : QStringLiteral("H"),
                              QDateTime(QDate(2020, 1, 1).addDays(i % 1500), QTime(0, 0))})) {
            std::fprintf(stderr, "%s\n", qPrintable(fiches.fUltimaDescripcion()));
            return false;
        }
    fiches.fConfirmaTransaccion();
    QString n;
    fiches.fDameValor(QStringLiteral("Select count(*) from Ganado"), n);
    // Closed before the main window opens the same farm through the session's own connections.
    fiches.pCierraBD();
    tConfiguracion cfg = fConfiguracionEnBlanco();
    // The farm written here must match the number in Fiches99.db and the IdExp of the rows
    // inserted above.
    cfg.Explotacion = QStringLiteral("99");
    pPonCaminoDatos(cfg, datos);
    fGrabaConfiguracion(fRutaConfiguracion(carpetaPrograma), cfg);
    std::fprintf(stderr, "farm 99 with %s animals\n", qPrintable(n));
    // Compares what is really stored with the target. If the count could not be read, n is not a
    // number, converts to 0 and fails the check.
    return n.toInt() == kAnimales;
}

void BM_CargaPrincipal(benchmark::State& estado) {
    for (auto _ : estado) {
        // Puts blank connections in the session, so that a load does not reuse those left by the
        // one before.
        gSesion().con = clsConexionesExplotacion();
        MPrincipal w;
        w.pCarga();
        w.Display();
        if (!w.BootOK) estado.SkipWithError("the main window did not load");
        // Unloads without asking, so no question holds up the loop. The unload and the window's
        // destruction are both inside the timed body.
        w.pDescargaSinPreguntar();
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Sends Qt's standard locations to test folders, away from the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    clsSinDialogos mensajes;
    // Installed before the preparation and the first window, so their dialogs are counted as well.
    // The pointer is to a local object and is taken out again before main returns.
    pInstalaMensajes(&mensajes);
    pRegistraSubsistemas();
    QTemporaryDir programa;
    QElapsedTimer preparacion;
    preparacion.start();
    if (!fPreparaInstalacion(programa.path())) return 1;
    const double msPreparacion = preparacion.elapsed();

    // The first start of this process: process start to main window shown, without the time
    // spent building the test installation.
    {
        MPrincipal w;
        w.pCarga();
        w.Display();
        // Process age less the preparation: 1,500 ms since the start with 1,100 ms of building
        // leaves 400 ms.
        const double total = fMsDesdeArranque() - msPreparacion;
        std::printf("process start to main window shown: %.0f ms (target under 1000 ms)%s\n", total,
                    w.BootOK ? "" : " -- the farm did not open");
        w.pDescargaSinPreguntar();
    }
    benchmark::RegisterBenchmark("BM_CargaPrincipal", BM_CargaPrincipal)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Lets go of the session's connections while the temporary folder still exists; programa
    // removes it when main returns.
    gSesion().con = clsConexionesExplotacion();
    pInstalaMensajes(nullptr);
    return mensajes.dialogos ? 2 : 0;
}
