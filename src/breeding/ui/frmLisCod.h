#pragma once
// The dam and calf listing (command 1161): the dams of the working farm and their calves that
// meet the criteria, printed through LMadres. The dam premium and sanitation answers open and
// close the premium-date and sanitation-date groups.

#include "breeding/ui/clsVentanaListadoMadres.h"
#include "framework/ui/ClasesQt.h"

class frmLisCod : public clsVentanaListadoMadres {
    Q_OBJECT
public:
    explicit frmLisCod(QWidget* parent = nullptr);

    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    QString fFormula() const override;

    QCheckBox* chkGraficos = nullptr;

protected:
    void pImprimeFormula(const QString& formula) override;
};
