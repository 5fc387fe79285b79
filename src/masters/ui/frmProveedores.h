#pragma once
// The record window of the suppliers (table Proveedor): address with the Spanish postcode,
// supplier type, and the refusal to delete a supplier that a medicine names.

#include "framework/ui/ClasesQt.h"
#include "masters/ui/clsFichaCatalogo.h"

class frmProveedores : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmProveedores(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
    // True when the supplier may not be deleted (a medicine names it, or the check failed).
    bool fProveedorEnMedicamentos();
    QLineEdit* txtTipo = nullptr;  // the supplier type's description

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
    bool fAntesDeBorrar() override { return !fProveedorEnMedicamentos(); }
    void pIniciaExtra() override;
    void pPrimeraActivacion() override;
};
