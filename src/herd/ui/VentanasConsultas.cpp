#include "herd/ui/VentanasConsultas.h"

#include "common/clsRegistroVentanas.h"

void pRegistraVentanasConsultas() {}
