#include "platform/clsTransaccionBD.h"

namespace {
bool gMarcaLibreria = false;
}

void clsTransaccionBD::mEnTransaccion(bool valor) { gMarcaLibreria = valor; }
bool clsTransaccionBD::fMarcada() { return gMarcaLibreria; }
