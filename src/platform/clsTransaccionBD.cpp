#include "platform/clsTransaccionBD.h"

namespace {
bool gMarcaLibreria = false;
int gAbiertas = 0;
}  // namespace

void clsTransaccionBD::mEnTransaccion(bool valor) { gMarcaLibreria = valor; }
bool clsTransaccionBD::fMarcada() { return gMarcaLibreria || gAbiertas > 0; }
void clsTransaccionBD::pAbierta() { ++gAbiertas; }
void clsTransaccionBD::pCerrada() {
    if (gAbiertas > 0) --gAbiertas;
}
