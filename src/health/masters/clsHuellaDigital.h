#pragma once
// The fingerprint code of a text or a file: the base-32 code (26 characters of
// "0123456789ABCDEFGHJKMNPQRSTUVXYZ") of its MD5 digest. On an error the code is empty and
// `error` holds its message (shown under "Atención"); empty otherwise.

#include <QString>

class clsHuellaDigital {
public:
    QString fDameHuellaDigitalFichero(const QString& ruta, QString& error);
    QString fDameHuellaDigitalCadena(const QString& texto, QString& error);
};
