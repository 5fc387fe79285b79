// The one step of the server day that no window offers on a new installation: the program
// folder's configuration record made new with its data location on a server, as the person who
// installs the program leaves it. Everything after it, the new installation on the server
// included, the program does itself at its first start. With --conserva the folder's record is
// kept and only its data location changes: a program folder saved after a run, copied to
// another place, then finds its files there.
//
//   e2e_ubicacion [--conserva] PROGRAM_FOLDER LOCATION
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "common/tConfiguracion.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool conserva = args.size() > 1 && args[1] == QLatin1String("--conserva");
    if (conserva) args.removeAt(1);
    if (args.size() != 3) {
        std::fprintf(stderr, "use: e2e_ubicacion [--conserva] PROGRAM_FOLDER LOCATION\n");
        return 2;
    }
    QDir().mkpath(args[1]);
    tConfiguracion cfg = fConfiguracionEnBlanco();
    if (conserva && !fLeeConfiguracion(fRutaConfiguracion(args[1]), cfg)) {
        std::fprintf(stderr, "no configuration record in %s\n", qPrintable(args[1]));
        return 1;
    }
    pPonCaminoDatos(cfg, args[2]);
    if (!fGrabaConfiguracion(fRutaConfiguracion(args[1]), cfg)) {
        std::fprintf(stderr, "the configuration record could not be written in %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
