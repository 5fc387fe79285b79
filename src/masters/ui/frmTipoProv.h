#pragma once
// The record window of the table TipoProv.

#include "masters/ui/clsFichaCatalogo.h"

class frmTipoProv : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmTipoProv(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
};
