/*
 * Prepares the window that lists dams long without calving, with the rows of fFilasAsociados()
 * plus two of its own and the life option. On loading, it updates the exit dates before the base
 * class loads; the formula made from the criteria is later printed through fSacaListado.
 */
#include "breeding/ui/frmLisParto.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "breeding/BajasMadres.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

frmLisParto::frmLisParto(QWidget* parent)
    : clsVentanaListadoMadres(S("frmLisParto"), fGruposLisParto(), kCamposLisParto, 6840, parent) {
    setWindowTitle(S("Listado de Madres con mas de 10 Meses sin Parir."));
    QVBoxLayout* raiz = fCabecera(S("Listados Madres con más de 10 meses sin parir"));
    QVector<clsFilaCriterio> filas = fFilasAsociados();
    filas << clsFilaCriterio{34, "Fec. Ult. Parto.......:"} << clsFilaCriterio{37, "Madres   (T/A).......:"};
    fRejillaCriterios(raiz, filas);
    pOrdenCriterios();
    auto* opciones = new QHBoxLayout;
    raiz->addLayout(opciones);
    pOpcionesVida(opciones, false);
    opciones->addStretch(1);
    pPie(raiz);
}

void frmLisParto::pCarga() {
    // the exit dates first, so that "En Vida" leaves out the dams that have gone
    if (clsErrorBD error; !pActualizaBajasMadres(error))
        pMensajeErrorBD(error, S("Listado de Madres sin Parto (Form Load)"));
    // Also reached when the update fails: the error is shown and the window loads all the same.
    clsVentanaListadoMadres::pCarga();
}

QString frmLisParto::fFormula() const { return fFormulaLisParto(mCriterios, fVida()); }

void frmLisParto::pImprimeFormula(const QString& formula) {
    fSacaListado([&](QString& error) { return fImprimeLisParto(formula, error, mRutaExporta); });
}
