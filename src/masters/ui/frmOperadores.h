#pragma once
// The record window of the exporting operators (table Operador): address with the postcode of
// the operator's country.

#include "masters/ui/clsFichaCatalogo.h"

class frmOperadores : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmOperadores(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
};
