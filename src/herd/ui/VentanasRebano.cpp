#include "herd/ui/VentanasRebano.h"

#include "framework/ui/Formularios.h"
#include "herd/ui/FLotes.h"
#include "herd/ui/ActCenso.h"
#include "common/clsRegistroVentanas.h"

void pRegistraVentanasRebano() {
    // The pens: the generic window of the table Lotes (command 1057) and its lookups open it.
    pRegistraVentana(QStringLiteral("FLotes"), [] { return static_cast<clsVentanaDatos*>(new FLotes); });
    // The farm register book: its generation (command 1138, regions "0" and "1").
    clsRegistroVentanas::pRegistra(QStringLiteral("ActCenso"), [](const clsPeticionVentana&) {
        return static_cast<QObject*>(new ActCenso);
    });
}
