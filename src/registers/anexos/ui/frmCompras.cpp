#include "registers/anexos/ui/frmCompras.h"

#include "registers/anexos/Compras.h"

frmConsCompras::frmConsCompras(QWidget* parent) : clsConsultaAnexo(fHojaCompras(), parent) {}

clsFichaRegistro* frmConsCompras::fNuevaFicha() { return new frmCompras; }

frmCompras::frmCompras(QWidget* parent) : clsFichaAnexo(fHojaCompras(), parent) {}
