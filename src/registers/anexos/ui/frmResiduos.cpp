#include "registers/anexos/ui/frmResiduos.h"

#include "common/clsRegistroVentanas.h"
#include "registers/anexos/GestionResiduos.h"
#include "registers/ui/frmMaestrosResiduos.h"

frmConsGestionResi::frmConsGestionResi(QWidget* parent) : clsConsultaAnexo(fHojaResiduos(), parent) {
    mAcciones.ficha = [] { return new frmMantGestionResiduos; };
}

frmMantGestionResiduos::frmMantGestionResiduos(QWidget* parent) : clsFichaAnexo(fHojaResiduos(), parent) {}

frmConsSalidaSubpro::frmConsSalidaSubpro(QWidget* parent) : clsConsultaAnexo(fHojaSubproductos(), parent) {
    mAcciones.ficha = [] { return new frmSaliSubProd; };
}

frmSaliSubProd::frmSaliSubProd(QWidget* parent) : clsFichaAnexo(fHojaSubproductos(), parent) {}

void pRegistraVentanasResiduos() {
    pRegistraConCarga<frmConsGestionResi>("frmConsGestionResi");
    pRegistraConCarga<frmConsSalidaSubpro>("frmConsSalidaSubpro");
    pRegistraMaestrosResiduos();
}
