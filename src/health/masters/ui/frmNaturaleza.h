#pragma once
// The record window of the natures of medicines (Naturaleza): the description in capitals, a
// nature that a medicine names is not deleted, and the window closes after the delete's
// question whatever the answer.

#include "masters/ui/clsFichaCatalogo.h"

class frmNaturaleza : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmNaturaleza(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();

protected:
    bool fAntesDeBorrar() override;
};
