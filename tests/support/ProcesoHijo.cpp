#include "ProcesoHijo.h"

#include <QElapsedTimer>
#include <cstdio>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/tConfiguracion.h"

int clsMensajesSilencio::fMuestra(const clsDialogo& d) {
    std::fprintf(stderr, "%s %s\n", qPrintable(d.mensaje), qPrintable(d.texto));
    return Boton::Aceptar;
}

bool fAbreSesionHijo(const QString& carpeta, const QString& explotacion) {
    tConfiguracion& cfg = gConfiguracion();
    cfg = fConfiguracionEnBlanco();
    pPonCaminoDatos(cfg, carpeta);
    cfg.Explotacion = explotacion;
    bool abierta = false;
    fAbreBasesDatos(explotacion, abierta);
    return abierta;
}

bool fEsperaLinea(QProcess* p, const char* linea, int ms) {
    QElapsedTimer t;
    t.start();
    QByteArray leido;
    while (t.elapsed() < ms) {
        if (!p->waitForReadyRead(1000) && p->state() == QProcess::NotRunning) return false;
        leido += p->readAll();
        if (leido.contains(linea)) return true;
    }
    return false;
}
