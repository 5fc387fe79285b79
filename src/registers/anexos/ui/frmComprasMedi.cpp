/*
 * Builds the medicine purchase windows on fHojaComprasMedica(), a description the record window
 * keeps by reference and must not outlive.
 */
#include "registers/anexos/ui/frmComprasMedi.h"

#include "registers/anexos/ComprasMedica.h"

frmConsCompraMedica::frmConsCompraMedica(QWidget* parent) : clsConsultaAnexo(fHojaComprasMedica(), parent) {
    mAcciones.ficha = [] { return new frmComprasMedi; };
}

frmComprasMedi::frmComprasMedi(QWidget* parent) : clsFichaAnexo(fHojaComprasMedica(), parent) {}
