/*
 * Ties the record window classes of the master data to the text names they are registered under.
 * One call of pRegistraVentanasMaestros makes all these registrations and, through
 * pRegistraGenerico, those of the generic and exchange-folders windows, so the caller needs no
 * second call. The function keeps no state of its own.
 */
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

void pRegistraVentanasMaestros() {
    pRegistraGenerico();
    // Each class is given twice, as template argument and as text. The compiler checks only the
    // first, so a misspelt text still builds, and the window is then registered under the wrong
    // name. A new window needs its header included above as well as a line here.
    pRegistraFicha<FCausas>("FCausas");
    pRegistraFicha<FClaves>("FClaves");
    pRegistraFicha<Frazas>("Frazas");
    pRegistraFicha<frmRazasTra>("frmRazasTra");
    pRegistraFicha<fProcede>("fProcede");
    pRegistraFicha<frmTipAnimal>("frmTipAnimal");
    pRegistraFicha<frmTipoCanal>("frmTipoCanal");
    pRegistraFicha<frmGranjas>("frmGranjas");
    pRegistraFicha<frmSacrif>("frmSacrif");
    pRegistraFicha<frmMataderos>("frmMataderos");
    pRegistraFicha<frmTipoProv>("frmTipoProv");
    pRegistraFicha<frmFabricante>("frmFabricante");
    pRegistraFicha<frmDestinatario>("frmDestinatario");
    pRegistraFicha<frmTipoProd>("frmTipoProd");
    pRegistraFicha<frmMonedas>("frmMonedas");
    pRegistraFicha<fPaises>("fPaises");
    pRegistraFicha<fProvin>("fProvin");
    pRegistraFicha<fAbrePos>("fAbrePos");
    pRegistraFicha<frmParam>("frmParam");
    pRegistraFicha<fCodPos>("fCodPos");
    pRegistraFicha<frmTipImp>("frmTipImp");
    pRegistraFicha<frmClientes>("frmClientes");
    pRegistraFicha<frmOperadores>("frmOperadores");
    pRegistraFicha<frmProveedores>("frmProveedores");
}
