/*
 * Reads the FTP settings and turns the outcome of the read into notices for the window. The
 * outcome itself never decides the result: only an empty address makes the function return false.
 */
#include "exchange/AjustesFTP.h"

#include <QDir>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "platform/TextoFuente.h"

QString fRutaURLFtp() { return fRutaEnCarpeta(fCarpetaPrograma().trimmed(), S("URLFtp.Cab")); }

bool fLeeAjustesFTP(tAjustesFTP& ajustes, clsAvisos& avisos) {
    QString error;
    const QString ruta = fRutaURLFtp();
    // No case returns, so the address is checked after every outcome. A file that cannot be read
    // can therefore give two notices: the read error first, then the missing address.
    switch (fLeeURLFtp(ruta, ajustes, error)) {
    case tLecturaURLFtp::ClaveRetirada:
        avisos.pAnade(S("La contraseña FTP se ha retirado de URLFtp.Cab; se pedirá al conectar"), S("ATENCIÓN"),
                      Icono::Aviso);
        break;
    case tLecturaURLFtp::FalloReescritura:
        avisos.pAnade(S("No se ha podido retirar la contraseña FTP del fichero ") + QDir::toNativeSeparators(ruta),
                      S("ERROR"), Icono::Error);
        break;
    case tLecturaURLFtp::FalloLectura:
        avisos.pAnade(S("No se puede leer el fichero ") + QDir::toNativeSeparators(ruta) + S(": ") + error, S("ERROR"),
                      Icono::Error);
        break;
    case tLecturaURLFtp::Leido:
        break;
    }
    if (ajustes.direccion.isEmpty()) {
        avisos.pAnade(S("Debe Definir la dirección Ftp//"), S("ERROR"), Icono::Error);
        return false;
    }
    return true;
}
