/*
 * Resolves names against the test source folder fixed at build time by PRADOMAR_FUENTES_PRUEBAS,
 * and uses that path to write or compare a stored copy of saved rows.
 */
#include "RutasPrueba.h"

#include <QDir>
#include <QFile>
#include <QStringList>

QString fRutaPrueba(const QString& relativa) {
    return QDir(QStringLiteral(PRADOMAR_FUENTES_PRUEBAS)).filePath(relativa);
}

QString fDiferenciaFilasGuardadas(const QString& filas, const QString& relativa) {
    QFile guardadas(fRutaPrueba(relativa));
    // The variable only has to exist, whatever its value; the run then compares nothing.
    if (qEnvironmentVariableIsSet("PRADOMAR_ESCRIBE_FILAS")) {
        if (!guardadas.open(QIODevice::WriteOnly | QIODevice::Truncate) || guardadas.write(filas.toUtf8()) < 0)
            return QStringLiteral("cannot write ") + guardadas.fileName();
        return QString();
    }
    if (!guardadas.open(QIODevice::ReadOnly)) return QStringLiteral("cannot read ") + guardadas.fileName();
    const QStringList esperadas = QString::fromUtf8(guardadas.readAll()).split(QLatin1Char('\n'));
    const QStringList escritas = filas.split(QLatin1Char('\n'));
    for (int i = 0; i < qMax(esperadas.size(), escritas.size()); ++i)
        if (escritas.value(i) != esperadas.value(i))
            return QStringLiteral("line %1: written \"%2\", stored \"%3\"").arg(i + 1).arg(escritas.value(i), esperadas.value(i));
    return QString();
}
