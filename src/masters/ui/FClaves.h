#pragma once
// The record window of the table Claves.

#include "masters/ui/clsFichaCatalogo.h"

class FClaves : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit FClaves(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
};
