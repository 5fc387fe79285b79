#pragma once
// The record window of the table Mataderos.

#include "masters/ui/clsFichaCatalogo.h"

class frmMataderos : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmMataderos(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
};
