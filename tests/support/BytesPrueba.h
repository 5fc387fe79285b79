#pragma once
// A file's bytes read and written whole by the tests ("<no existe>" for a file not there).

#include <QByteArray>
#include <QString>

QByteArray fLeeBytes(const QString& ruta);
bool fEscribeBytes(const QString& ruta, const QByteArray& datos);
