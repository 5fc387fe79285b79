#pragma once
// The record window of the table Monedas.

#include "masters/ui/clsFichaCatalogo.h"

class frmMonedas : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmMonedas(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
};
