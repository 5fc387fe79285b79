#include "economics/ui/VentanasEconomia.h"

#include <QApplication>

#include "common/Enganches.h"
#include "economics/ui/frmConsGastComunes.h"
#include "economics/ui/frmGastosDia.h"

void pRegistraVentanasEconomia() {
    clsEnganches& e = gEnganches();
    e.frmConsGastComunes = [](const QString& codigo, const QString& idExp) {
        frmConsGastComunes v(QApplication::activeWindow());
        v.mCodigo = codigo;
        v.mIdExp = idExp;
        v.fMuestra();
    };
    e.frmConsGastVariables = [] {
        frmConsGastVariables v(QApplication::activeWindow());
        v.fMuestra();
    };
    // The cost-structure statement and the by-date cost grid are installed by their own windows.
}
