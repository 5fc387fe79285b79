#pragma once
// The record window of the working breeds (table RazaTra), with their carcass type.

#include "framework/ui/ClasesQt.h"
#include "masters/ui/clsFichaRaza.h"

class frmRazasTra : public clsFichaRaza {
    Q_OBJECT
public:
    explicit frmRazasTra(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
    QLineEdit* lblCanal = nullptr;

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
    void pIniciaExtra() override;
};
