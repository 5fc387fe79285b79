#include "masters/ui/FCausas.h"

#include <QCheckBox>

FCausas::FCausas(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {
    chkMuerte = new QCheckBox(
        QStringLiteral("Esta causa se tomará como indicador de muerte para la obtención de gastos en la explotación"));
    chkMuerte->setObjectName(QStringLiteral("chkMuerte"));
    pAnadeDebajo(chkMuerte);
}

clsDefFicha FCausas::fDefinicion() {
    clsDefFicha d(QStringLiteral("FCausas"), QStringLiteral("Tabla de Causas"),
                  QStringLiteral("Mantenimiento de Causas"), QStringLiteral("Introduzca las Causas Posibles"),
                  QStringLiteral("Causas"), QStringLiteral("LCausas"), QStringLiteral("Mantenimiento Causas"), 3540,
                  5250);
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código..............:"), 4)
             << fDefCampo(QStringLiteral("Nombre"), QStringLiteral("Nombre.............:"), 40, true)
             << fDefCampo(QStringLiteral("Abreviatura"), QStringLiteral("Abreviatura.......:"), 15, true);
    return d;
}

void FCausas::pColumnasExtra(QStringList& columnas, QVariantList& valores) {
    columnas << QStringLiteral("EsMuerte");
    valores << (chkMuerte->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
}

void FCausas::pIniciaExtra() {
    if (chkMuerte) chkMuerte->setChecked(false);
}

void FCausas::pCargaExtra() {
    if (!chkMuerte || !m_registros || !m_registros->fHayRegistros()) return;
    chkMuerte->setChecked(m_registros->fValor(QStringLiteral("EsMuerte")).toString().trimmed() == QLatin1String("S"));
}
