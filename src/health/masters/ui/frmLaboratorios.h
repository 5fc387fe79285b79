#pragma once
// The record window of the laboratories (Laboratorios): a laboratory that a medicine names is
// not deleted.

#include "masters/ui/clsFichaCatalogo.h"

class frmLaboratorios : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmLaboratorios(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();

protected:
    bool fAntesDeBorrar() override;
};
