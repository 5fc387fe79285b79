#include "health/masters/clsHuellaDigital.h"

#include "common/Mensajes.h"
#include "health/masters/MD5Hash.h"
#include "health/masters/clsConverBases.h"
#include "health/masters/clsMD5.h"

namespace {
QString fFallo() {
    fMuestraMensaje(QStringLiteral("Ocurrió un error ne la Generación de Huella digital"), QStringLiteral("Atención"),
                    Icono::Error, QString(), QString(), Boton::Aceptar);
    return QString();
}

QString fCodigo(const QString& digest) {
    if (digest.size() != 32) return fFallo();
    return clsConverBases::fDameHuellaLegalia(digest);
}
}  // namespace

QString clsHuellaDigital::fDameHuellaDigitalFichero(const QString& ruta) {
    MD5Hash hash;
    return fCodigo(hash.HashFile(ruta));
}

QString clsHuellaDigital::fDameHuellaDigitalCadena(const QString& texto) {
    clsMD5 md5;
    return fCodigo(md5.DigestStrToHexStr(texto));
}
