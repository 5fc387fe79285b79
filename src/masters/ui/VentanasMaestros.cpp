#include "masters/ui/VentanasMaestros.h"

#include "framework/ui/Formularios.h"
#include "masters/ui/FCausas.h"
#include "masters/ui/FClaves.h"
#include "masters/ui/Frazas.h"
#include "masters/ui/fAbrePos.h"
#include "masters/ui/fPaises.h"
#include "masters/ui/fProcede.h"
#include "masters/ui/fProvin.h"
#include "masters/ui/frmDestinatario.h"
#include "masters/ui/frmFabricante.h"
#include "masters/ui/frmGranjas.h"
#include "masters/ui/frmMataderos.h"
#include "masters/ui/frmMonedas.h"
#include "masters/ui/frmRazasTra.h"
#include "masters/ui/frmSacrif.h"
#include "masters/ui/frmTipAnimal.h"
#include "masters/ui/frmTipoCanal.h"
#include "masters/ui/frmTipoProd.h"
#include "masters/ui/frmTipoProv.h"
#include "masters/ui/frmProveedores.h"
#include "masters/ui/frmOperadores.h"
#include "masters/ui/frmClientes.h"
#include "masters/ui/frmTipImp.h"
#include "masters/ui/fCodPos.h"
#include "masters/ui/frmParam.h"
#include "masters/ui/RegistroGenerico.h"

namespace {
template <class T>
void pRegistra(const char* nombre) {
    pRegistraVentana(QString::fromLatin1(nombre), [] { return static_cast<clsVentanaDatos*>(new T); });
}
}  // namespace

void pRegistraVentanasMaestros() {
    pRegistraGenerico();
    pRegistra<FCausas>("FCausas");
    pRegistra<FClaves>("FClaves");
    pRegistra<Frazas>("Frazas");
    pRegistra<frmRazasTra>("frmRazasTra");
    pRegistra<fProcede>("fProcede");
    pRegistra<frmTipAnimal>("frmTipAnimal");
    pRegistra<frmTipoCanal>("frmTipoCanal");
    pRegistra<frmGranjas>("frmGranjas");
    pRegistra<frmSacrif>("frmSacrif");
    pRegistra<frmMataderos>("frmMataderos");
    pRegistra<frmTipoProv>("frmTipoProv");
    pRegistra<frmFabricante>("frmFabricante");
    pRegistra<frmDestinatario>("frmDestinatario");
    pRegistra<frmTipoProd>("frmTipoProd");
    pRegistra<frmMonedas>("frmMonedas");
    pRegistra<fPaises>("fPaises");
    pRegistra<fProvin>("fProvin");
    pRegistra<fAbrePos>("fAbrePos");
    pRegistra<frmParam>("frmParam");
    pRegistra<fCodPos>("fCodPos");
    pRegistra<frmTipImp>("frmTipImp");
    pRegistra<frmClientes>("frmClientes");
    pRegistra<frmOperadores>("frmOperadores");
    pRegistra<frmProveedores>("frmProveedores");
}
