#pragma once
// The associated-codes listing (command 1162): the associated codes of the working farm's dams
// that meet the criteria, printed through LcodAso.

#include "breeding/ui/clsVentanaListadoMadres.h"

class frmLisAsoc : public clsVentanaListadoMadres {
    Q_OBJECT
public:
    explicit frmLisAsoc(QWidget* parent = nullptr);

    QString fFormula() const override;

protected:
    void pImprimeFormula(const QString& formula) override;
};
