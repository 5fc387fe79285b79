#include "exchange/AjustesFTP.h"

#include <QDir>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

QString fRutaURLFtp() { return fRutaEnCarpeta(fCarpetaPrograma().trimmed(), S("URLFtp.Cab")); }

bool fLeeAjustesFTP(tAjustesFTP& ajustes) {
    pInstalaAvisosFTP();
    QString error;
    const QString ruta = fRutaURLFtp();
    switch (fLeeURLFtp(ruta, ajustes, error)) {
    case tLecturaURLFtp::ClaveRetirada:
        fMuestraMensaje(S("La contraseña FTP se ha retirado de URLFtp.Cab; se pedirá al conectar"), S("ATENCIÓN"),
                        Icono::Aviso, QString(), QString(), Boton::Aceptar);
        break;
    case tLecturaURLFtp::FalloReescritura:
        fMuestraMensaje(S("No se ha podido retirar la contraseña FTP del fichero ") + QDir::toNativeSeparators(ruta),
                        S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        break;
    case tLecturaURLFtp::FalloLectura:
        fMuestraMensaje(S("No se puede leer el fichero ") + QDir::toNativeSeparators(ruta) + S(": ") + error, S("ERROR"),
                        Icono::Error, QString(), QString(), Boton::Aceptar);
        break;
    case tLecturaURLFtp::Leido:
        break;
    }
    if (ajustes.direccion.isEmpty()) {
        fMuestraMensaje(S("Debe Definir la dirección Ftp//"), S("ERROR"), Icono::Error, QString(), QString(),
                        Boton::Aceptar);
        return false;
    }
    return true;
}

void pInstalaAvisosFTP() {
    pInstalaAvisoFTP([](const QString& mensaje, const QString& titulo, bool caja) {
        if (caja) fCajaMensaje(mensaje, Icono::Error, Boton::Aceptar, titulo);
        else fMuestraMensaje(mensaje, titulo, Icono::Error, QString(), QString(), Boton::Aceptar);
    });
}
