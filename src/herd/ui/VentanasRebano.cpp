#include "herd/ui/VentanasRebano.h"

#include "framework/ui/Formularios.h"
#include "herd/ui/FLotes.h"

void pRegistraVentanasRebano() {
    // The pens: the generic window of the table Lotes (command 1057) and its lookups open it.
    pRegistraVentana(QStringLiteral("FLotes"), [] { return static_cast<clsVentanaDatos*>(new FLotes); });
}
