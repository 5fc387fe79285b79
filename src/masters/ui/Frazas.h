#pragma once
// The record window of the official breeds (table Razas).

#include "masters/ui/clsFichaRaza.h"

class Frazas : public clsFichaRaza {
    Q_OBJECT
public:
    explicit Frazas(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
};
