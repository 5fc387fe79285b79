#include "movements/entradas/ui/VentanasEntradas.h"

#include "common/clsRegistroVentanas.h"
#include "framework/ui/Formularios.h"
#include "movements/entradas/ui/AActComp.h"
#include "movements/entradas/ui/AAltComp.h"
#include "movements/entradas/ui/frmAltaGranja.h"
#include "movements/entradas/ui/frmTramos.h"

void pRegistraVentanasEntradas() {
    // The entry by purchase (command 1250): a new window each time.
    pRegistraConCarga<frmAltaGranja>("frmAltaGranja");
    // The farm's age and retention limits, from the generic window of command 1067.
    pRegistraVentana(QStringLiteral("frmTramos"), [] { return static_cast<clsVentanaDatos*>(new frmTramos); });
    // The incorporation of provisional entries (command 1078): a new window each time.
    pRegistraConCarga<AActComp>("AActComp");
    // The older entry window (command 1077): a new window each time.
    pRegistraConCarga<AAltComp>("AAltComp");
}
