/*
 * Answers a registry-style question from the desktop's own settings. fLeeValorRegistro takes the
 * scheme out of the key, fManejadorEsquema asks xdg-mime for that scheme's default desktop entry,
 * and fOrdenEntrada reads the command from the entry's file. Any other key, or a scheme with no
 * handler, gives an empty QVariant.
 */
#include "common/mdlRegistro.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>

namespace {
// Exec line of a desktop entry, empty when it has none.
QString fOrdenEntrada(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
    QTextStream in(&f);
    bool enEntrada = false;
    while (!in.atEnd()) {
        const QString linea = in.readLine().trimmed();
        if (linea.startsWith(QLatin1Char('['))) {
            // Other groups, such as desktop actions, can have Exec lines too, so lines count
            // inside the main group only.
            enEntrada = linea == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (enEntrada && linea.startsWith(QLatin1String("Exec="))) return linea.mid(5).trimmed();
    }
    return QString();
}

// Blocks the caller while xdg-mime runs: up to 3 s to start and 5 s to finish, plus 1 s after a
// kill.
QString fManejadorEsquema(const QString& esquema) {
    QProcess p;
    p.start(QStringLiteral("xdg-mime"),
            {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + esquema});
    if (!p.waitForStarted(3000)) return QString();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(1000);
        return QString();
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString();
    const QString id = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    // An empty answer fails here too, and no slash can pass, so the id is a bare file name for the
    // lookup.
    static const QRegularExpression nombre(QStringLiteral("^[A-Za-z0-9._+-]+\\.desktop$"));
    if (!nombre.match(id).hasMatch()) return QString();
    const QString ruta = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
    const QString orden = ruta.isEmpty() ? QString() : fOrdenEntrada(ruta);
    return orden.isEmpty() ? id : orden;
}
}  // namespace

QVariant fLeeValorRegistro(qint64 raiz, const QString& clave, const QString& valor) {
    if (raiz != RaizRegistro::ClasesRaiz || !valor.isEmpty()) return QVariant();
    // mailto\shell\open\command, with or without a final backslash, captures mailto.
    static const QRegularExpression orden(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*)\\\\shell\\\\open\\\\command\\\\?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const auto m = orden.match(clave.trimmed());
    if (!m.hasMatch()) return QVariant();
    const QString r = fManejadorEsquema(m.captured(1).toLower());
    return r.isEmpty() ? QVariant() : QVariant(r);
}
