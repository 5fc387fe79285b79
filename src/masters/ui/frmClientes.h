#pragma once
// The record window of the customers (table Clientes), with their language and currency.

#include "framework/ui/ClasesQt.h"
#include "masters/ui/clsFichaCatalogo.h"

class frmClientes : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmClientes(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
    // Fills the currency list from Monedas and shows its first entry.
    void pCargaMonedas();
    QComboBox* cmbIdioma = nullptr;
    QComboBox* cmbMoneda = nullptr;

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
    bool fAntesDeGuardar() override;
    void pIniciaExtra() override;
    void pCargaExtra() override;
};
