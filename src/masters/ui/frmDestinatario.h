#pragma once
// The record window of the table Destinatario.

#include "masters/ui/clsFichaCatalogo.h"

class frmDestinatario : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmDestinatario(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
};
