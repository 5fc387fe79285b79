#pragma once
// The record window of the table Paises.

#include "masters/ui/clsFichaCatalogo.h"

class fPaises : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit fPaises(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
};
