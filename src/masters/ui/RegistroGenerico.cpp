/*
 * Gives the dispatcher a factory that copies criterion, table, listing, connection and title from
 * the request into a new window before pCarga runs, so loading finds them set.
 */
#include "masters/ui/RegistroGenerico.h"

#include "masters/ui/ADatInte.h"
#include "masters/ui/frmGenerico.h"
#include "common/clsRegistroVentanas.h"

void pRegistraGenerico() {
    clsRegistroVentanas::pRegistra(fVentanaGenerica(), [](const clsPeticionVentana& p) -> QObject* {
        auto* g = new frmGenerico;
        g->elCrite = p.elCrite;
        g->LaTabla = p.LaTabla;
        g->NomListado = p.NomListado;
        g->DBAux = p.DBAux;
        g->mTitulo = p.mTitulo;
        g->pCarga();
        return g;
    });
    pRegistraConCarga<ADatInte>("ADatInte");
}
