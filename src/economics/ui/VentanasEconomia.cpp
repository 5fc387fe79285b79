#include "economics/ui/VentanasEconomia.h"

#include <QApplication>

#include "common/Enganches.h"
#include "economics/ui/frmCapGastExtra.h"
#include "economics/ui/frmConsGastComunes.h"
#include "economics/ui/FichasGastos.h"
#include "economics/ui/VentanasEstadoGastos.h"
#include "economics/ui/frmConsEstructuraGastos.h"
#include "economics/ui/frmConsGastosTemporales.h"
#include "economics/ui/frmConsLiquidaciones.h"
#include "economics/ui/frmConsGastos.h"
#include "economics/ui/frmConsModiGastos.h"
#include "economics/ui/frmGastosDia.h"
#include "common/clsRegistroVentanas.h"

void pRegistraVentanasEconomia() {
    clsEnganches& e = gEnganches();
    e.frmConsGastComunes = [](const QString& codigo, const QString& idExp) {
        frmConsGastComunes v(QApplication::activeWindow());
        v.mCodigo = codigo;
        v.mIdExp = idExp;
        v.fMuestra();
    };
    // The entry windows' batch: the grid only collects; the entry imputes when it is saved.
    e.fPreparaGastosEntrada = [](clsColeccion<clsGastosComunes>& coleccion, const QString& idExp, const QString& guia,
                                 int clase) {
        frmConsGastComunes v(QApplication::activeWindow());
        v.mIdExp = idExp;
        v.bSinImputar = true;
        v.fPrepara(coleccion, guia, clase);
        return v.fGuardado();
    };
    e.frmConsGastVariables = [] {
        frmConsGastVariables v(QApplication::activeWindow());
        v.fMuestra();
    };
    // The cost structure's record windows, and the period costs and incomes (1272, 1273).
    pRegistraFichasGastos();
    pRegistraConCarga<frmConsGastosTemporales>("frmConsGastosTemporales");
    pRegistraConCarga<frmConsIngresosTemporales>("frmConsIngresosTemporales");
    // The selection for the cost captures, and the by-date cost window of the animal cards.
    pRegistraVentanasCapturaGastos();
    // The economic statements (the animal cards' "Situación Actual"), the structure's tree
    // and its copy to other farms (1260, 1268).
    pRegistraVentanasEstadoGastos();
    pRegistraVentanasEstructura();
    // The lot settlement (1269).
    pRegistraVentanaLiquidaciones();
    // The imputed costs with their removal, and the cost structure lot by lot (1271, 1173).
    pRegistraVentanasConsultaGastos();
    // The cost and profit per animal: no command opens it, it is registered under its name.
    pRegistraVentanaBeneficios();
}
