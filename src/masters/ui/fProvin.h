#pragma once
// The record window of the table Provin.

#include "masters/ui/clsFichaCatalogo.h"

class fProvin : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit fProvin(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
};
