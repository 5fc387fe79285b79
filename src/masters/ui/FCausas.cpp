/*
 * Adds one check box to the plain catalogue window and ties it to the column EsMuerte. The three
 * overrides write, clear and load the box, which stores "S" when ticked and "N" otherwise.
 */
#include "masters/ui/FCausas.h"

#include <QCheckBox>

#include "framework/ui/CabezaVentana.h"
#include "masters/ui/CatalogosSimples.h"

FCausas::FCausas(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {
    chkMuerte = fNombrado<QCheckBox>("chkMuerte", 
        QStringLiteral("Esta causa se tomará como indicador de muerte para la obtención de gastos en la explotación"));
    pAnadeDebajo(chkMuerte);
}

clsDefFicha FCausas::fDefinicion() { return fDefinicionSimple("FCausas"); }

void FCausas::pColumnasExtra(QStringList& columnas, QVariantList& valores) {
    columnas << QStringLiteral("EsMuerte");
    valores << (chkMuerte->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
}

void FCausas::pIniciaExtra() {
    if (chkMuerte) chkMuerte->setChecked(false);
}

void FCausas::pCargaExtra() {
    // Without a record the box keeps its present state.
    if (!chkMuerte || !m_registros || !m_registros->fHayRegistros()) return;
    // Anything but "S" after trimming, an empty or null value included, leaves the box unticked.
    chkMuerte->setChecked(m_registros->fValor(QStringLiteral("EsMuerte")).toString().trimmed() == QLatin1String("S"));
}
