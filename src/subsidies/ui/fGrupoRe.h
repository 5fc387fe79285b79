#pragma once
// The retention bands of the slaughter premiums, common to every farm (GrupoRetencion): the
// months of age from and to, the months of stay on the farm required, and the band's text (that
// of the first band is point 4 of the application form's declaration).

#include "masters/ui/clsFichaCatalogo.h"

class fGrupoRe : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit fGrupoRe(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
};
