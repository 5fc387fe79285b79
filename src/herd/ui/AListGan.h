#pragma once
// The census listing: the animals of the current census that meet the criteria typed, printed
// through LCenActuLis in one of eight orders.

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaCriterios.h"

class AListGan : public clsVentanaCriterios {
    Q_OBJECT
public:
    explicit AListGan(QWidget* parent = nullptr);

    void pCarga() override;
    // The selection formula of the criteria as they stand (after their checks).
    QString fFormula() const;
    // The order chosen (the first ticked option).
    int fOrden() const;

    QCheckBox* chkGraficos = nullptr;
    QRadioButton* Option1[8] = {};

protected:
    void pImprime() override;
};
