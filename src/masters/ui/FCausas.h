#pragma once
// The record window of the causes of entry and exit (table Causas), with the mark that a cause
// is a death for the farm's costs.

#include "framework/ui/ClasesQt.h"
#include "masters/ui/clsFichaCatalogo.h"

class FCausas : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit FCausas(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
    QCheckBox* chkMuerte = nullptr;

protected:
    void pColumnasExtra(QStringList& columnas, QVariantList& valores) override;
    void pIniciaExtra() override;
    void pCargaExtra() override;
};
