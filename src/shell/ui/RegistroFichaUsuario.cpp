#include "framework/ui/Formularios.h"
#include "shell/ui/RegistroAcceso.h"
#include "shell/ui/fUsuario.h"

void pRegistraFichaUsuario() {
    pRegistraVentana(QStringLiteral("fUsuario"), [] { return static_cast<clsVentanaDatos*>(new fUsuario); });
}
