/*
 * Moves whole files in one call, reporting failure through the return value.
 */
#include "BytesPrueba.h"

#include <QFile>

QByteArray fLeeBytes(const QString& ruta) {
    QFile f(ruta);
    // An empty file gives empty bytes, not the marker.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
}

bool fEscribeBytes(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(datos) == datos.size();
}
