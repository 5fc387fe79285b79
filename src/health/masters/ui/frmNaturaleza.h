#pragma once
// The record window of the natures of medicines (Naturaleza): the description in capitals, a
// nature that a medicine names is not deleted, and the window closes after the delete's
// question whatever the answer. A new nature is never marked as one (Esc asks to leave, not to
// interrupt the new entry).

#include "masters/ui/clsFichaCatalogo.h"

class frmNaturaleza : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmNaturaleza(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
    void pCarga() override;

protected:
    bool fAntesDeBorrar() override;
};
