#pragma once
// The record window of the table Fabricante.

#include "masters/ui/clsFichaCatalogo.h"

class frmFabricante : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmFabricante(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
};
