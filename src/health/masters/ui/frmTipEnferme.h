#pragma once
// The record window of the disease types (TipEnfermedades): name and abbreviation required.

#include "masters/ui/clsFichaCatalogo.h"

class frmTipEnferme : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmTipEnferme(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
};
