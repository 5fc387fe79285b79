#pragma once
// The record window of the table Granjas.

#include "masters/ui/clsFichaCatalogo.h"

class frmGranjas : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmGranjas(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
};
