/*
 * Ties both windows to fHojaCompras(); the ficha action hands its caller a new, parentless
 * frmCompras.
 */
#include "registers/anexos/ui/frmCompras.h"

#include "registers/anexos/Compras.h"

frmConsCompras::frmConsCompras(QWidget* parent) : clsConsultaAnexo(fHojaCompras(), parent) {
    mAcciones.ficha = [] { return new frmCompras; };
}

frmCompras::frmCompras(QWidget* parent) : clsFichaAnexo(fHojaCompras(), parent) {}
