// The one step of the server day that no window offers on a new installation: the program
// folder's configuration record made new with its data location on a server, as the person who
// installs the program leaves it. Everything after it, the new installation on the server
// included, the program does itself at its first start. A record already in the folder (a
// program folder saved after a run and copied elsewhere) keeps everything but its location.
//
//   e2e_ubicacion PROGRAM_FOLDER LOCATION
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "common/tConfiguracion.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "use: e2e_ubicacion PROGRAM_FOLDER LOCATION\n");
        return 2;
    }
    QDir().mkpath(args[1]);
    const QString ruta = fRutaConfiguracion(args[1]);
    tConfiguracion cfg = fConfiguracionEnBlanco();
    if (QFile::exists(ruta) && !fLeeConfiguracion(ruta, cfg)) {
        std::fprintf(stderr, "the configuration record in %s could not be read\n", qPrintable(args[1]));
        return 1;
    }
    pPonCaminoDatos(cfg, args[2]);
    if (!fGrabaConfiguracion(ruta, cfg)) {
        std::fprintf(stderr, "the configuration record could not be written in %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
