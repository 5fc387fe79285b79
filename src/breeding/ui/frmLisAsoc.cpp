/*
 * Builds the criteria window of the associated-codes listing from the rows of fFilasAsociados(),
 * turns the criteria into a formula and hands it to fSacaListado, which gets the printing step as
 * a callback.
 */
#include "breeding/ui/frmLisAsoc.h"
#include "platform/TextoFuente.h"

#include <QVBoxLayout>
#include "reports/ui/SacaListado.h"

frmLisAsoc::frmLisAsoc(QWidget* parent)
    : clsVentanaListadoMadres(S("frmLisAsoc"), fGruposLisAsoc(), kCamposLisAsoc, 6420, parent) {
    setWindowTitle(S("Listado de Códigos Asociados"));
    QVBoxLayout* raiz = fCabecera(S("Listados Varios de ganado"));
    fRejillaCriterios(raiz, fFilasAsociados());
    pOrdenCriterios();
    pPie(raiz);
}

QString frmLisAsoc::fFormula() const { return fFormulaLisAsoc(mCriterios); }

void frmLisAsoc::pImprimeFormula(const QString& formula) {
    fSacaListado([&](QString& error) { return fImprimeLisAsoc(formula, error, mRutaExporta); });
}
