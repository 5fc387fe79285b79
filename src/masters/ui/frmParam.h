#pragma once
// The certificate parameters of a farm (table Parametros): the responsible person and the
// headings printed on the registration certificates.

#include "masters/ui/clsFichaCatalogo.h"

class frmParam : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmParam(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
};
