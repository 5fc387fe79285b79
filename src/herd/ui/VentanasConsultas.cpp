#include "herd/ui/VentanasConsultas.h"

#include <QApplication>

#include "common/Enganches.h"
#include "common/clsRegistroVentanas.h"
#include "herd/ui/AListGan.h"
#include "herd/ui/ALisEsta.h"
#include "herd/ui/ALisHist.h"
#include "herd/ui/ListadosControl.h"
#include "herd/ui/frmAnota.h"
#include "herd/ui/frmConsCenso.h"
#include "herd/ui/frmConsCrotal.h"
#include "herd/ui/frmConsExistencias.h"
#include "herd/ui/frmConsHist.h"
#include "herd/ui/frmEleccCrotal.h"
#include "herd/ui/frmLisMuertes.h"

void pRegistraVentanasConsultas() {
    // The ear-tag picker of the terminal-data window.
    gEnganches().frmEleccCrotal = [](const QString& terminacion, QString& crotal, bool& aceptado) {
        frmEleccCrotal d(QApplication::activeWindow());
        d.pPrepara(terminacion, crotal, aceptado);
    };
    // The census query (command 1146).
    pRegistraConCarga<frmConsCenso>("frmConsCenso");
    // The census listing (command 1150).
    pRegistraConCarga<AListGan>("AListGan");
    // The history listing (command 1151).
    pRegistraConCarga<ALisHist>("ALisHist");
    // The bulk remarks (command 1176).
    pRegistraConCarga<frmAnota>("frmAnota");
    // The entry/exit and pen control listings (commands 1139 and 1140).
    pRegistraConCarga<ALisAlBa>("ALisAlBa");
    pRegistraConCarga<ALisLote>("ALisLote");
    // The ear-tag search across farms (command 1149).
    pRegistraConCarga<frmConsCrotal>("frmConsCrotal");
    // The history query (command 1153).
    pRegistraConCarga<frmConsHist>("frmConsHist");
    // The comparative statistics (command 1152).
    pRegistraConCarga<ALisEsta>("ALisEsta");
    // The stock per farm unit and purchase batch (command 1270).
    pRegistraConCarga<frmConsExistencias>("frmConsExistencias");
    // The exits listing over every farm (command 1220).
    pRegistraConCarga<frmLisMuertes>("frmLisMuertes");
}
