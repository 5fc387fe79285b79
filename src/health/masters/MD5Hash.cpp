#include "health/masters/MD5Hash.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

void MD5Hash::pError(quint32 numero, const QString& origen, const QString& descripcion) {
    m_numero = numero;
    m_origen = origen;
    m_descripcion = descripcion;
}

QString MD5Hash::HashFile(const QString& ruta) {
    pError(0, QString(), QString());
    const QFileInfo info(ruta);
    if (!info.exists() || !info.isFile()) {
        // raised and caught here: the caller only sees the empty digest
        return QString();
    }
    QFile f(ruta);
    QCryptographicHash hash(QCryptographicHash::Md5);
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) {
        pError(kErrorBloque, QStringLiteral("MD5Hash"),
               QStringLiteral("Failed to hash data block, system error ") + QString::number(errno));
        return QString();
    }
    const qint64 largo = f.size();
    for (qint64 leidos = 0; leidos < largo;) {
        const qint64 cuantos = qMin<qint64>(kBloque, largo - leidos);
        const QByteArray bloque = f.read(cuantos);
        if (bloque.size() != cuantos) {
            pError(kErrorBloque, QStringLiteral("MD5Hash"),
                   QStringLiteral("Failed to hash data block, system error ") + QString::number(errno));
            return QString();
        }
        hash.addData(bloque);
        leidos += cuantos;
    }
    return QString::fromLatin1(hash.result().toHex()).toUpper();
}

QString MD5Hash::HashBytes(const QByteArray& bytes) {
    pError(0, QString(), QString());
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()).toUpper();
}
