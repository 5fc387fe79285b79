/*
 * Coordinates test processes through their standard streams: a child prints a word on stdout when
 * it reaches a point, and the parent waits for that word and answers with one byte on stdin. The
 * child side opens the session, announces and holds; the parent side starts copies of the same
 * executable with "--escritor", then kills, releases or compares them. Notices go to stderr, so
 * that stdout carries the agreed lines. Words such as "listo", "retenido" and "espera" must match
 * on both sides.
 */
#include "ProcesoHijo.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTextStream>
#include <QThread>
#include <cstdio>

#include "common/Avisos.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/tConfiguracion.h"
#include "platform/clsConexionBD.h"

// Every dialog is answered with Aceptar at once, so a child never stops for a user.
int clsMensajesSilencio::fMuestra(const clsDialogo& d) {
    std::fprintf(stderr, "%s %s\n", qPrintable(d.mensaje), qPrintable(d.texto));
    return Boton::Aceptar;
}

// The configuration is reset to blank before the data path and farm are set, so nothing from an
// earlier one remains. The result is what fAbreBasesDatos leaves in abierta.
bool fAbreSesionHijo(const QString& carpeta, const QString& explotacion) {
    tConfiguracion& cfg = gConfiguracion();
    cfg = fConfiguracionEnBlanco();
    pPonCaminoDatos(cfg, carpeta);
    cfg.Explotacion = explotacion;
    bool abierta = false;
    clsAvisos avisos;
    fAbreBasesDatos(explotacion, abierta, avisos);
    pMuestraAvisos(avisos.fSuelta());  // the child's dialogs go to its stderr
    return abierta;
}

// Gives a progress callback. A negative parada slows each step by 20 ms and prints nothing;
// otherwise only the step equal to parada prints and then holds for a minute. With parada 3 and
// label "paso" it prints "paso 3".
std::function<void(int hechas)> fPasoHijo(int parada, const char* rotulo) {
    const QByteArray texto = QByteArray(rotulo) + ' ' + QByteArray::number(parada) + '\n';
    return [parada, texto](int hechas) {
        if (parada < 0) {
            QThread::msleep(20);
            return;
        }
        if (hechas != parada) return;
        std::fwrite(texto.constData(), 1, size_t(texto.size()), stdout);
        // Output to a pipe is buffered, so without the flush the parent would not see the line
        // during the pause.
        std::fflush(stdout);
        QThread::msleep(60000);
    };
}

// Looks for the word anywhere in the output gathered so far, so one that arrives split between two
// reads is still found. The output read here is consumed and cannot be read again from the
// process.
bool fEsperaLinea(QProcess* p, const char* linea) {
    // no clock: the child answers or ends (a hung child is the test runner's timeout to catch)
    QByteArray leido;
    for (;;) {
        leido += p->readAll();
        if (leido.contains(linea)) return true;
        // False here means that no more output will come, usually because the child ended; one
        // last read catches what was left in the buffer.
        if (!p->waitForReadyRead(-1)) return p->readAll().prepend(leido).contains(linea);
    }
}

// The child is killed only after it says it is holding, so its work is cut at a known point.
// Waiting for its end means it is gone when the caller opens the data.
bool fMataEscritorRetenido(const QString& carpeta, const QStringList& mas) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--escritor"), carpeta} + mas);
    if (!fEsperaLinea(&p, "retenido")) return false;
    p.kill();
    return p.waitForFinished(30000);
}

// Works in separate passes: start all, wait until all are ready, release all, then collect.
// Releasing each child as soon as it was ready would let the first finish before the last began.
// salidas gets one text per mode, in order, normally without the "listo" already consumed.
bool fEscritoresALaVez(const QString& carpeta, const QStringList& modos, QString& error, QStringList* salidas) {
    error.clear();
    if (salidas) salidas->clear();
    // Owns the processes, so each return destroys them, and destroying a QProcess kills a child
    // that still runs.
    QObject padre;
    QList<QProcess*> hijos;
    for (const QString& modo : modos) {
        auto* p = new QProcess(&padre);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--escritor"), carpeta, modo});
        hijos << p;
    }
    for (int i = 0; i < hijos.size(); ++i)
        if (!fEsperaLinea(hijos[i], "listo")) {
            error = modos[i] + QStringLiteral(": never ready");
            return false;
        }
    // each byte sent now: a write left in the buffer would reach a child only once the ones
    // before it had ended
    for (QProcess* p : hijos) {
        p->write("x");
        p->waitForBytesWritten(-1);
    }
    for (int i = 0; i < hijos.size(); ++i) {
        QProcess* p = hijos[i];
        p->closeWriteChannel();
        if (!p->waitForFinished(300000) || p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0) {
            error = modos[i] + QStringLiteral(": ended with ") + QString::number(p->exitCode());
            return false;
        }
        if (salidas) *salidas << QString::fromUtf8(p->readAllStandardOutput());
    }
    return true;
}

// True once the parent's byte arrives; false when stdin closes without one, as when the parent has
// gone.
bool fEsperaSalidaHijo() {
    QTextStream salida(stdout);
    salida << "listo\n";
    salida.flush();
    char c;
    return std::fread(&c, 1, 1, stdin) == 1;
}

// Meant to be killed while it sleeps; left alone, it ends after a minute with 0.
int fRetieneHijo() {
    QTextStream salida(stdout);
    salida << "retenido\n";
    salida.flush();
    QThread::msleep(60000);
    return 0;
}

// Announces the same word as fRetieneHijo but is let go by a byte, so the child can finish its
// work.
bool fRetieneHastaSenal() {
    QTextStream salida(stdout);
    salida << "retenido\n";
    salida.flush();
    char c;
    return std::fread(&c, 1, 1, stdin) == 1;
}

// Printed without waiting for an answer, so the child runs straight on.
void pDiceEspera() {
    std::fputs("espera\n", stdout);
    std::fflush(stdout);
}

// Counts requests not yet granted in the current database; an empty tipo counts all lock types.
// The join leaves out locks that carry no database, such as waits on a transaction id.
bool fEsperaBloqueos(clsConexionBD& servidor, const QString& tipo, int cuantos, QProcess& hijo, QString& error) {
    // no clock: the requests are seen in the server's lock table, or the child ends
    const QString espera = QStringLiteral("SELECT COUNT(*) FROM pg_locks l JOIN pg_database d ON d.oid = l.database "
                                          "WHERE NOT l.granted AND d.datname = current_database()") +
                           (tipo.isEmpty() ? QString() : QStringLiteral(" AND l.locktype = ?"));
    const QVariantList valores = tipo.isEmpty() ? QVariantList() : QVariantList{tipo};
    for (;;) {
        QString n;
        if (!servidor.fDameValor(espera, valores, n)) {
            error = servidor.fUltimaDescripcion();
            return false;
        }
        if (n.toInt() >= cuantos) return true;
        // The 20 ms wait also paces the polling. The state is checked first because
        // waitForFinished returns false for a process that has already ended.
        if (hijo.state() == QProcess::NotRunning || hijo.waitForFinished(20)) {
            error = QStringLiteral("the process did not wait (it ended with %1)").arg(hijo.exitCode());
            return false;
        }
    }
}

// The caller must have started reescritura already, as a child that prints "retenido" and then
// waits for a byte. The save is started during that hold, and the rewrite is released only once
// the save is known to be waiting or about to begin its unit.
bool fAltaDuranteReescritura(QProcess& reescritura, const QStringList& argumentos, clsConexionBD& servidor,
                             QString& error) {
    error.clear();
    if (!fEsperaLinea(&reescritura, "retenido")) {
        error = QStringLiteral("the rewrite never got half-way");
        return false;
    }
    QProcess alta;
    alta.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    alta.start(QCoreApplication::applicationFilePath(), argumentos);
    alta.write("x");  // for a writer that waits to be let go (fEsperaSalidaHijo)
    alta.waitForBytesWritten(-1);
    // the save waits for the lock: seen in the server's lock table; on the embedded back-end
    // the save has said it begins its unit, and the rewrite's write lock keeps it out
    const bool espera = servidor.fMotor() == MotorBD::PostgreSQL
                            ? fEsperaBloqueos(servidor, QStringLiteral("advisory"), 1, alta, error)
                            : fEsperaLinea(&alta, "espera");
    if (!espera) {
        if (error.isEmpty()) error = QStringLiteral("the save never began its unit");
        error = QStringLiteral("the save did not wait for the rewrite: ") + error;
        // The rewrite belongs to the caller, so it is ended here rather than left holding its
        // lock; alta is local and ends with this function.
        reescritura.kill();
        reescritura.waitForFinished(30000);
        return false;
    }
    reescritura.write("x");
    reescritura.waitForBytesWritten(-1);
    // Either process may have ended already, and waitForFinished would return false for it, hence
    // the state check before waiting.
    for (QProcess* p : {&reescritura, &alta})
        if ((p->state() != QProcess::NotRunning && !p->waitForFinished(120000)) || p->exitStatus() != QProcess::NormalExit ||
            p->exitCode() != 0) {
            error = (p == &alta ? QStringLiteral("the save") : QStringLiteral("the rewrite")) + QStringLiteral(" ended with ") +
                    QString::number(p->exitCode());
            return false;
        }
    return true;
}

// Both statics are set on the first call and shared by all later ones, so the time runs from that
// call across every loop in the process. Round 0 always goes ahead; with the variable unset or 0
// it is the only one. With 5, rounds continue until five seconds have passed.
bool fOtraRondaCarrera(int ronda) {
    static const int segundos = qEnvironmentVariableIntValue("PRADOMAR_CARRERA_SEGUNDOS");
    static const QDeadlineTimer plazo(qint64(qMax(segundos, 0)) * 1000);
    return ronda == 0 || (segundos > 0 && !plazo.hasExpired());
}

// Finds a whole line made of the label, a space and digits: label "paso" in "listo\npaso 12\n"
// gives 12. The label is escaped so that its characters are taken literally. No match gives 0, the
// same as a printed 0.
int fNumeroImpreso(const QString& salida, const QString& rotulo) {
    const QRegularExpression linea(QStringLiteral("^%1 (\\d+)$").arg(QRegularExpression::escape(rotulo)),
                                   QRegularExpression::MultilineOption);
    return linea.match(salida).captured(1).toInt();
}
