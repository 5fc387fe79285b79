#pragma once
// The record window of the postcodes (table CodPos): a country, a postcode and the towns that
// share it, each with its own sub-code.

#include "framework/ui/ClasesQt.h"
#include "masters/ui/clsFichaCatalogo.h"

class fCodPos : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit fCodPos(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
    QLineEdit* txtPais = nullptr;       // the country's name
    QLineEdit* txtProvincia = nullptr;  // the province found from the postcode

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
    void pIniciaExtra() override;

private:
    // Proposes the sub-code of a new town of the country and postcode; false when no more fit.
    bool fProponeSubCodigo(const QString& Tipo, bool& Ack);
};
