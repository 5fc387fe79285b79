/*
 * Ties the name of each subsidy window to the code that creates it, so that a window can be opened
 * by name without its caller knowing the class. It has to run before the first of them is
 * requested.
 */
#include "subsidies/ui/VentanasPrimas.h"

#include "common/clsRegistroVentanas.h"
#include "framework/ui/Formularios.h"
#include "subsidies/ui/APrimSac.h"
#include "subsidies/ui/CPrimSac.h"
#include "subsidies/ui/fGrupoRe.h"
#include "subsidies/ui/fGrupoSa.h"
#include "subsidies/ui/frmConsAyuPAC.h"
#include "subsidies/ui/frmConsPrimSacCalidad.h"
#include "subsidies/ui/frmGenAyuPliego.h"
#include "subsidies/ui/frmLisPrimSacCalidad.h"
#include "subsidies/ui/frmParamPliego.h"

void pRegistraVentanasPrimas() {
    pRegistraConCarga<APrimSac>("APrimSac");
    pRegistraConCarga<frmLisPrimSacCalidad>("frmLisPrimSacCalidad");
    pRegistraConCarga<CPrimSac>("CPrimSac");
    pRegistraConCarga<frmConsPrimSacCalidad>("frmConsPrimSacCalidad");
    // These lambdas build a new window without a parent at each call, so its lifetime is up to
    // whoever asked for it.
    pRegistraVentana(QStringLiteral("fGrupoSa"), [] { return static_cast<clsVentanaDatos*>(new fGrupoSa); });
    pRegistraVentana(QStringLiteral("fGrupoRe"), [] { return static_cast<clsVentanaDatos*>(new fGrupoRe); });
    pRegistraVentana(QStringLiteral("frmParamPliego"), [] { return static_cast<clsVentanaDatos*>(new frmParamPliego); });
    pRegistraConCarga<frmGenAyuPliego>("frmGenAyuPliego");
    pRegistraConCarga<frmConsAyuPAC>("frmConsAyuPAC");
}
