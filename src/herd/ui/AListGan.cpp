/*
 * Prints the census listing straight from the criteria on screen: fFormula turns them into a
 * selection formula, and pImprime passes it on with the order and the graphics option. The class
 * fills no work table of its own, so each print works from the criteria as they stand at that
 * moment.
 */
#include "herd/ui/AListGan.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "herd/ListadosCriterios.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
// The screen rows from top to bottom.
const QVector<clsFilaCriterio> kFilas = {{0, "Raza.....................:"},  {5, "Procedencia.........:"},
                       {10, "Causa...................:"}, {15, "Corrar...................:"},
                       {20, "Clave de Control....:"},     {36, "Edad.....................:"},
                       {41, "Guía de Alta..........:"},   {49, "Nº de Lote.............:"},
                       {54, "Granja....................:"}, {25, "Fecha Alta.............:"},
                       {28, "Fecha Nacimiento.:"},        {31, "Num. Abreviado....:"},
                       {34, "Sexo.....................:"}, {46, "Observaciones.....:"}};
}  // namespace

AListGan::AListGan(QWidget* parent) : clsVentanaCriterios(S("AListGan"), fGruposListadoCenso(), kCamposListadoCenso, parent) {
    setWindowTitle(S("Listados Varios de Ganado."));
    QVBoxLayout* raiz =
        fCabeceraCriterios(S("Listados Varios de ganado"), S("Seleccione los criterios a Imprimir"), kFilas);

    auto* opciones = new QHBoxLayout;
    raiz->addLayout(opciones);
    opciones->addWidget(fCajaOrdenes(fOrdenesListadoCenso(), Option1, 2));
    chkGraficos = new QCheckBox(S("Imprimir Gráficos"), this);
    opciones->addWidget(chkGraficos, 0, Qt::AlignTop);
    pPieBotones(raiz, S("Imprimir"));
}

void AListGan::pCarga() {
    PrimeraVez = true;
    pIniciaCriterios();
    // The size comes before the centring, because the centred position depends on it.
    fMarco()->resize(fPixeles(7920), fPixeles(8070));
    pCentraForm(this);
}

// Nothing is stored: the formula is worked out from mCriterios at each call.
QString AListGan::fFormula() const { return fFormulaListadoCenso(mCriterios); }

// The 8 must stay equal to the size of Option1, which the constructor has fCajaOrdenes fill.
int AListGan::fOrden() const { return fOpcionElegida(Option1, 8, 2); }

void AListGan::pImprime() {
    // The formula, the order and the tick are read when fSacaListado runs this function, not when
    // it is built.
    fSacaListado([&](QString& error) {
        return fImprimeListadoCenso(fFormula(), fOrden(), chkGraficos->isChecked(), error, mRutaExporta);
    });
}
