#pragma once
// The applicant of the labelling-aid inscriptions (ParamPliego): tax number, name, fax,
// telephone and e-mail, opened from the generic window of command 1187. The tax number is
// stored formatted (letters and digits right-aligned in 10 characters), on leaving the field and
// at the save; one applicant per tax number, its own row excluded.

#include "masters/ui/clsFichaCatalogo.h"

class frmParamPliego : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmParamPliego(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
    void pIniciaExtra() override;

private:
    // the stored tax number of the row shown ("" for a new applicant)
    QString m_propio;
};
