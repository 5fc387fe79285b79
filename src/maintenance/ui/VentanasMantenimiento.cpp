#include "maintenance/ui/VentanasMantenimiento.h"

#include <QApplication>

#include "common/Enganches.h"
#include "common/clsRegistroVentanas.h"
#include "maintenance/copias/ui/frmCopia.h"
#include "maintenance/copias/ui/frmRestau.h"
#include "maintenance/copias/ui/frmUtilBd.h"
#include "maintenance/ui/AregHist.h"
#include "maintenance/ui/frmCompFecha.h"
#include "maintenance/ui/frmRegFechasHist.h"
#include "maintenance/ui/frmRegenFinal.h"

namespace {
template <class T>
void pRegistra(const char* nombre) {
    clsRegistroVentanas::pRegistra(QString::fromLatin1(nombre), [](const clsPeticionVentana&) -> QObject* {
        auto* v = new T;
        v->pCarga();
        return v;
    });
}
}  // namespace

void pRegistraVentanasMantenimiento() {
    // The backup (command 1116 and the background window's link), the restore (1198) and the
    // repair and compaction (1117).
    pRegistra<frmCopia>("frmCopia");
    pRegistra<frmRestau>("frmRestau");
    pRegistra<frmUtilBd>("frmUtilBd");
    pRegistra<AregHist>("AregHist");
    pRegistra<frmCompFecha>("frmCompFecha");
    pRegistra<frmRegFechasHist>("frmRegFechasHist");
    gEnganches().pRestructuraHistoricos = [] {
        frmRegenFinal regen(QApplication::activeWindow());
        regen.exec();
    };
}
