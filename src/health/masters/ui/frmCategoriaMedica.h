#pragma once
// The record window of the medicine categories (CategoriaMed), opened only from the category
// field of the medicine window: the code is required, a category is deleted unguarded.

#include "masters/ui/clsFichaCatalogo.h"

class frmCategoriaMedica : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmCategoriaMedica(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
};
