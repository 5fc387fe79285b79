/*
 * Builds both incident windows on one sheet description; the consultation's ficha action returns a
 * new, parentless frmIncidencias.
 */
#include "registers/anexos/ui/frmIncidencias.h"

#include "registers/anexos/Incidencias.h"

frmConsIncidencias::frmConsIncidencias(QWidget* parent) : clsConsultaAnexo(fHojaIncidencias(), parent) {
    mAcciones.ficha = [] { return new frmIncidencias; };
}

frmIncidencias::frmIncidencias(QWidget* parent) : clsFichaAnexo(fHojaIncidencias(), parent) {}
