#pragma once
// The record window of the routes of administration (ViasAdmin): a route that a medicine names
// is not deleted.

#include "masters/ui/clsFichaCatalogo.h"

class frmViaAdmin : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmViaAdmin(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();

protected:
    bool fAntesDeBorrar() override;
};
