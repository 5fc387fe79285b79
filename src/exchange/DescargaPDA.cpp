// The download of the hand-helds' movement files (RecepcionPDA.h) over the FTP layer.

#include <QDir>

#include "common/Globales.h"
#include "exchange/RecepcionPDA.h"
#include "platform/modConexionFTP.h"

// Each stage runs only if the one before it succeeded, but the closing call and the last status
// text come after any outcome. The status callback may be empty.
void pDescargaFicherosPDA(const QString& carpeta, const tAjustesFTP& ajustes,
                          const std::function<void(const QString& texto)>& estado) {
    const auto pon = [&](const QString& texto) {
        if (estado) estado(texto);
    };
    pon(QStringLiteral("Inicializando FTP"));
    const QStringList entradas = fEntradasRecepcionPDA(carpeta);
    if (!ajustes.direccion.trimmed().isEmpty() && fAbreInternet()) {
        pon(QStringLiteral("Conectando con servidor"));
        if (fConectaFTP(ajustes.direccion.trimmed(), ajustes.usuario.trimmed(), QString())) {
            pon(QStringLiteral("Estado conectado"));
            if (fCambiaDirectorioFTP(QStringLiteral("TPV"))) {
                for (const QString& codigo : entradas) {
                    const QString sub = fRutaEnCarpeta(carpeta, codigo);
                    for (const clsClasePDA& c : fClasesPDA()) {
                        // The name joins class, entry and extension: class "ABC" with entry "05"
                        // gives ABC05.PDA, stored in the entry's own subfolder.
                        const QString nombre = c.clase + codigo + QStringLiteral(".PDA");
                        // a local file of that name, whatever its case, is the one replaced
                        if (!fBajaFicheroFTP(fRutaEnCarpeta(sub, nombre), nombre)) continue;
                        // The server's copy is deleted only after its download succeeded. A file
                        // that failed is skipped above and stays there for a later run.
                        fBorraFicheroFTP(nombre);
                        pon(nombre + QStringLiteral(" Recibido"));
                    }
                    pon(QStringLiteral("Desconectando servidor"));
                }
            }
        }
    }
    pCierraFTP();
    pon(QStringLiteral("Estado... DESCONECTADO"));
}
