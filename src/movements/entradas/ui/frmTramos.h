#pragma once
// The record window of a farm's age and retention limits (TramosAltBaja, shared tables),
// opened by the generic master-table window: the farm (its name beside it) and the six month
// counts; the save replaces the row in one unit.

#include "framework/ui/ClasesQt.h"
#include "masters/ui/clsFichaCatalogo.h"

class frmTramos : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmTramos(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
    void LPBoton(int Index) override;

    QLabel* lblExplota = nullptr;

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
    void pIniciaExtra() override;
};
