#pragma once
// The record window of the table TipoProd.

#include "masters/ui/clsFichaCatalogo.h"

class frmTipoProd : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmTipoProd(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
};
