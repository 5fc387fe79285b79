#pragma once
// The record window of the table Sacrificio.

#include "masters/ui/clsFichaCatalogo.h"

class frmSacrif : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmSacrif(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
};
