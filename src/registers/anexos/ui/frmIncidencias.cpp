#include "registers/anexos/ui/frmIncidencias.h"

#include "registers/anexos/Incidencias.h"

frmConsIncidencias::frmConsIncidencias(QWidget* parent) : clsConsultaAnexo(fHojaIncidencias(), parent) {}

clsFichaRegistro* frmConsIncidencias::fNuevaFicha() { return new frmIncidencias; }

frmIncidencias::frmIncidencias(QWidget* parent) : clsFichaAnexo(fHojaIncidencias(), parent) {}
