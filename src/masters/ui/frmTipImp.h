#pragma once
// The record window of the tax types (table TipoImp): a code with its periods of validity,
// the tax class, the rates in percent and whether the tax is deductible.

#include "masters/ui/clsFichaCatalogo.h"

class frmTipImp : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmTipImp(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
    bool fAyudaCampo(int Index) override;

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
    void pCargaExtra() override;
};
