/*
 * Forwards progress calls to the single receiver last installed, which must stay alive until
 * another or nullptr replaces it.
 */
#include "schema/AvisoEstructura.h"

namespace {
IAvisoEstructura* gAviso = nullptr;
}

void pInstalaAvisoEstructura(IAvisoEstructura* aviso) { gAviso = aviso; }

void pMuestraAvisoEstructura() {
    if (gAviso) gAviso->pMuestra();
}

void pAvanzaAvisoEstructura(int paso, int total) {
    if (gAviso) gAviso->pAvanza(paso, total);
}

void pCierraAvisoEstructura() {
    if (gAviso) gAviso->pCierra();
}
