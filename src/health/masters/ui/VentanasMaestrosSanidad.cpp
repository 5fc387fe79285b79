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

namespace {
template <class T>
void pRegistra(const char* nombre) {
    pRegistraVentana(QString::fromLatin1(nombre), [] { return static_cast<clsVentanaDatos*>(new T); });
}
}  // namespace

void pRegistraVentanasMaestrosSanidad() {
    pRegistra<frmMedicamentos>("frmMedicamentos");
    pRegistra<frmGrupoMedicamentos>("frmGrupoMedicamentos");
    pRegistra<frmNaturaleza>("frmNaturaleza");
    pRegistra<frmViaAdmin>("frmViaAdmin");
    pRegistra<frmLaboratorios>("frmLaboratorios");
    pRegistra<frmCategoriaMedica>("frmCategoriaMedica");
    pRegistra<frmTipEnferme>("frmTipEnferme");
    pRegistra<frmVeterinarios>("frmVeterinarios");
}
