/*
 * Registers a factory that creates a fresh farm list, loads it and returns it, ignoring the
 * request's contents.
 */
#include "masters/ui/VentanasExplotaciones.h"

#include "masters/ui/frmConsExplota.h"
#include "common/clsRegistroVentanas.h"

void pRegistraVentanasExplotaciones() {
    clsRegistroVentanas::pRegistra(QStringLiteral("frmConsExplota"), [](const clsPeticionVentana&) -> QObject* {
        auto* lista = new frmConsExplota;
        lista->pCarga();
        return lista;
    });
}
