/*
 * Makes the two food-chain windows reachable: the history is registered by its name, and a hook
 * lets the exit window open the document of an exit.
 */
#include "registers/cadena/ui/VentanasCadena.h"

#include "common/Enganches.h"
#include "common/clsRegistroVentanas.h"
#include "registers/cadena/ui/frmConsDocCadAlimen.h"
#include "registers/cadena/ui/frmDocCadAlimenta.h"

void pRegistraVentanasCadena() {
    pRegistraConCarga<frmConsDocCadAlimen>("frmConsDocCadAlimen");
    // the exit window's food-chain document: not modal, the exit window stays enabled
    gEnganches().frmDocCadAlimenta = [](const QString& numProvi, const QString& fechaBaja, const QString& numAnimales,
                                        int edadMedia, const QString& elCodigo) {
        auto* v = new frmDocCadAlimenta;
        // The key must be in place before pCarga, which reads the document by it.
        v->mNumProvi = numProvi;
        v->mFechaBaja = fechaBaja;
        v->numAnimales = numAnimales;
        v->edadMedia = edadMedia;
        v->ElCodigo = elCodigo;
        v->pColocaEnArea();
        v->pCarga();
        v->pMuestra();
    };
}
