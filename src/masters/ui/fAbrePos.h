#pragma once
// The record window of the table AbrePost.

#include "masters/ui/clsFichaCatalogo.h"

class fAbrePos : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit fAbrePos(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
};
