#pragma once
// The record window of the origins and destinations (table Procedencias): whether the origin
// is certified and where it lies.

#include "framework/ui/ClasesQt.h"
#include "masters/ui/clsFichaCatalogo.h"

class fProcede : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit fProcede(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
    QCheckBox* chkCertifica = nullptr;
    QRadioButton* optDestino[3] = {nullptr, nullptr, nullptr};

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
    void pColumnasExtra(QStringList& columnas, QVariantList& valores) override;
    void pIniciaExtra() override;
    void pCargaExtra() override;
};
