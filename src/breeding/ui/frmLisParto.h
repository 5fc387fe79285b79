#pragma once
// The listing of the dams that have gone ten months or more without calving (command 1163):
// the dams of the working farm that meet the criteria, printed through LPartos, which counts
// the months from each dam's last calving to today. Opening it brings the dams' exit dates up
// to date first, so that "En Vida" works on current dates.

#include "breeding/ui/clsVentanaListadoMadres.h"

class frmLisParto : public clsVentanaListadoMadres {
    Q_OBJECT
public:
    explicit frmLisParto(QWidget* parent = nullptr);

    void pCarga() override;
    QString fFormula() const override;

protected:
    void pImprimeFormula(const QString& formula) override;
};
