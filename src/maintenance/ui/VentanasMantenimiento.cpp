#include "maintenance/ui/VentanasMantenimiento.h"

#include <QApplication>

#include "common/Enganches.h"
#include "common/clsRegistroVentanas.h"
#include "maintenance/copias/ui/frmCopia.h"
#include "maintenance/copias/ui/frmRestau.h"
#include "maintenance/copias/ui/frmRetro.h"
#include "maintenance/copias/ui/frmUtilBd.h"
#include "maintenance/ui/ARegConta.h"
#include "maintenance/ui/AregHist.h"
#include "maintenance/ui/Importar.h"
#include "maintenance/ui/ImportarCyL.h"
#include "maintenance/ui/ImportarSQL.h"
#include "maintenance/ui/LibroCOK.h"
#include "maintenance/ui/UtilCoPr.h"
#include "maintenance/ui/frmCompFecha.h"
#include "maintenance/ui/frmRegContaLibroTra.h"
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
    // The book counters (1119), the treatment book's counters (1118), the premium counters (1204).
    pRegistraConCarga<ARegConta>("ARegConta");
    pRegistraConCarga<frmRegContaLibroTra>("frmRegContaLibroTra");
    pRegistraConCarga<UtilCoPr>("UtilCoPr");
    // The regional census workbook's import (1196 on the embedded back-end, region "2").
    pRegistraConCarga<ImportarCyL>("ImportarCyL");
    // The import of another installation (1196 on the embedded back-end) and its copy into the
    // server database (1196 on the server back-end).
    pRegistraConCarga<Importar>("Importar");
    pRegistraConCarga<ImportarSQL>("ImportarSQL");
    gEnganches().pRestructuraHistoricos = [] {
        frmRegenFinal regen(QApplication::activeWindow());
        regen.exec();
    };
}
