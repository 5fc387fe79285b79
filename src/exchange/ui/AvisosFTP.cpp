/*
 * Sends each message of the FTP layer to a message box or to the program's message window, as
 * `caja` says, and reads a window's settings with that route already in place.
 */
#include "exchange/ui/AvisosFTP.h"

#include "common/Avisos.h"
#include "common/Mensajes.h"
#include "exchange/AjustesFTP.h"
#include "framework/ui/DialogosNucleo.h"

void pInstalaAvisosFTP() {
    pInstalaAvisoFTP([](const QString& mensaje, const QString& titulo, bool caja) {
        if (caja) fCajaMensaje(mensaje, Icono::Error, Boton::Aceptar, titulo);
        else fMuestraMensaje(mensaje, titulo, Icono::Error, QString(), QString(), Boton::Aceptar);
    });
}

bool fLeeAjustesFTPVentana(tAjustesFTP& ajustes) {
    pInstalaAvisosFTP();
    clsAvisos avisos;
    const bool ok = fLeeAjustesFTP(ajustes, avisos);
    pMuestraAvisos(avisos);
    return ok;
}
