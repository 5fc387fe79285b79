#pragma once
// The weights and prices of a batch leaving the farm at once: total live weight, price per live
// kilo, carcass weight, price per carcass kilo and whether the weights go in as last weighings.
// Modal; shown by pPrepara before the definitive exit begins.

#include "feeding/ui/frmPesosDialogos.h"
#include "framework/ui/ClasesQt.h"

class frmCapPesoPrecDSOA : public clsCapturaPesos {
    Q_OBJECT
public:
    frmCapPesoPrecDSOA();
    static void pPrepara(double& peso, double& precio, double& canal, double& precioCanal, bool& ultimaPesada);
    void pInicia(double peso);
    QString fFormatoDe(int Index) const override;
    void LPBoton(int Index) override;
    void LPIniciaTodo() override {}

    QCheckBox* chkPesada = nullptr;
    double mPeso = 0, mPrecio = 0, mCanal = 0, mPrecioCanal = 0;
    bool mUltima = false;
};
