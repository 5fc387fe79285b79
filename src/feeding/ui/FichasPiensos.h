#pragma once
// The record windows of the feed master tables of the shared-tables file: feed types
// (frmTipoPienso, with the normal or medicated option kept in the hidden `Tipo`) and feed
// hoppers (frmTolvas, with record navigation). Both are opened by the generic master-table
// window (commands 1261, 1245) and by F6 in a lookup of their table.

#include "framework/ui/ClasesQt.h"
#include "masters/ui/clsFichaCatalogo.h"

class frmTipoPienso : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmTipoPienso(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
    // The options "Pienso Normal" ('N') and "Pienso Medicamentoso" ('M').
    QRadioButton* optOpcion[2] = {nullptr, nullptr};

protected:
    void pIniciaExtra() override;
    void pCargaExtra() override;

private:
    // Selects the option of a Tipo value ('N' the first, 'M' the second, any other none).
    void pMarcaOpcion(const QString& tipo);
};

class frmTolvas : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmTolvas(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
};

void pRegistraFichasPiensos();
