/*
 * Ties each record window class of the health masters to the text name it is opened by.
 */
#include "health/masters/ui/VentanasMaestrosSanidad.h"

#include "framework/ui/Formularios.h"
#include "health/masters/ui/frmCategoriaMedica.h"
#include "health/masters/ui/frmGrupoMedicamentos.h"
#include "health/masters/ui/frmLaboratorios.h"
#include "health/masters/ui/frmMedicamentos.h"
#include "health/masters/ui/frmNaturaleza.h"
#include "health/masters/ui/frmTipEnferme.h"
#include "health/masters/ui/frmVeterinarios.h"
#include "health/masters/ui/frmViaAdmin.h"

// The name is plain text that the compiler does not compare with the class, so the two must be
// kept equal by hand; a new window needs its include and its line here.
void pRegistraVentanasMaestrosSanidad() {
    pRegistraFicha<frmMedicamentos>("frmMedicamentos");
    pRegistraFicha<frmGrupoMedicamentos>("frmGrupoMedicamentos");
    pRegistraFicha<frmNaturaleza>("frmNaturaleza");
    pRegistraFicha<frmViaAdmin>("frmViaAdmin");
    pRegistraFicha<frmLaboratorios>("frmLaboratorios");
    pRegistraFicha<frmCategoriaMedica>("frmCategoriaMedica");
    pRegistraFicha<frmTipEnferme>("frmTipEnferme");
    pRegistraFicha<frmVeterinarios>("frmVeterinarios");
}
