#include "movements/entradas/ui/VentanasEntradas.h"

#include "framework/ui/Formularios.h"
#include "movements/entradas/ui/frmAltaGranja.h"

void pRegistraVentanasEntradas() {
    // The entry by purchase (command 1250): a new window each time.
    pRegistraVentana(QStringLiteral("frmAltaGranja"), [] { return static_cast<clsVentanaDatos*>(new frmAltaGranja); });
}
