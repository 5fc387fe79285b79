/*
 * Turns a text or a file into its fingerprint code: files are digested by MD5Hash and texts by
 * clsMD5, and both digests end in fCodigo, which encodes them.
 */
#include "health/masters/clsHuellaDigital.h"

#include "health/masters/MD5Hash.h"
#include "health/masters/clsConverBases.h"
#include "health/masters/clsMD5.h"

namespace {
// The length is the sole sign of a failed digest: anything but 32 digits sets the message.
QString fCodigo(const QString& digest, QString& error) {
    if (digest.size() != 32) {
        error = QStringLiteral("Ocurrió un error ne la Generación de Huella digital");
        return QString();
    }
    error.clear();
    return clsConverBases::fDameHuellaLegalia(digest);
}
}  // namespace

QString clsHuellaDigital::fDameHuellaDigitalFichero(const QString& ruta, QString& error) {
    MD5Hash hash;
    return fCodigo(hash.HashFile(ruta), error);
}

QString clsHuellaDigital::fDameHuellaDigitalCadena(const QString& texto, QString& error) {
    clsMD5 md5;
    return fCodigo(md5.DigestStrToHexStr(texto), error);
}
