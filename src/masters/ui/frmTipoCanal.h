#pragma once
// The record window of the table TipoCanal.

#include "masters/ui/clsFichaCatalogo.h"

class frmTipoCanal : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmTipoCanal(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
};
