#include "maintenance/ui/VentanasMantenimiento.h"

#include <QApplication>

#include "common/Enganches.h"
#include "common/clsRegistroVentanas.h"
#include "maintenance/copias/ui/frmCopia.h"
#include "maintenance/copias/ui/frmRestau.h"
#include "maintenance/copias/ui/frmRetro.h"
#include "maintenance/copias/ui/frmUtilBd.h"
#include "maintenance/ui/AregHist.h"
#include "maintenance/ui/LibroCOK.h"
#include "maintenance/ui/frmCompFecha.h"
#include "maintenance/ui/frmRegFechasHist.h"
#include "maintenance/ui/frmRegenFinal.h"

void pRegistraVentanasMantenimiento() {
    // The backup (command 1116 and the background window's link), the restore (1198) and the
    // repair and compaction (1117).
    pRegistraConCarga<frmCopia>("frmCopia");
    pRegistraConCarga<frmRestau>("frmRestau");
    pRegistraConCarga<frmUtilBd>("frmUtilBd");
    // The roll-back of the farm to a date and the restore of its safety copies (1199).
    pRegistraConCarga<frmRetro>("frmRetro");
    pRegistraConCarga<AregHist>("AregHist");
    pRegistraConCarga<LibroCOK>("LibroCOK");
    pRegistraConCarga<frmCompFecha>("frmCompFecha");
    pRegistraConCarga<frmRegFechasHist>("frmRegFechasHist");
    gEnganches().pRestructuraHistoricos = [] {
        frmRegenFinal regen(QApplication::activeWindow());
        regen.exec();
    };
}
