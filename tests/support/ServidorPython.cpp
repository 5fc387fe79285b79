/*
 * Runs a Python script as a child whose first output line must be its port, and later ends it
 * through its standard input.
 */
#include "ServidorPython.h"

#include "RutasPrueba.h"

bool fArrancaServidorPython(QProcess& proceso, const QString& script, const QStringList& argumentos, int& puerto,
                            QString& error) {
    proceso.setProcessChannelMode(QProcess::SeparateChannels);
    // the system's own interpreter, whose modules scripts/setup.sh installs
    proceso.start(QStringLiteral("/usr/bin/python3"), QStringList{fRutaPrueba(QStringLiteral("support/") + script)} + argumentos);
    if (!proceso.waitForStarted(10000)) {
        error = proceso.errorString();
        return false;
    }
    while (!proceso.canReadLine() && proceso.state() == QProcess::Running) proceso.waitForReadyRead(200);
    // An empty or non-numeric line converts to 0, so a script that ended early fails here too.
    puerto = proceso.readLine().trimmed().toInt();
    if (puerto <= 0) {
        error = QString::fromUtf8(proceso.readAllStandardError());
        return false;
    }
    return true;
}

void pParaServidorPython(QProcess& proceso) {
    if (proceso.state() == QProcess::NotRunning) return;
    // The closed input is the request to stop; kill comes only after five seconds without an exit.
    proceso.closeWriteChannel();
    if (!proceso.waitForFinished(5000)) {
        proceso.kill();
        proceso.waitForFinished(2000);
    }
}
