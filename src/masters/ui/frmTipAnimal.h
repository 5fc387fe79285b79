#pragma once
// The record window of the table TipoAnimal.

#include "masters/ui/clsFichaCatalogo.h"

class frmTipAnimal : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmTipAnimal(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
};
