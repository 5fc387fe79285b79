#pragma once
// The count by sex and breed of the census query's animals ("Consulta de Censo por Sexo y
// Raza"): a grid grouped under a total per sex, from the query its opener built.

#include <QVariantList>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class frmConsultaCenso : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmConsultaCenso(QWidget* parent = nullptr);

    // Set by the opener before pCarga: the grouped SELECT with its WHERE part (without its
    // grouping) and its bound values, and whether the census filter chose one sex.
    QString mCrite;
    QVariantList mValoresCrite;
    bool booSexo = false;

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPTecla(int tecla) override;

    // The counts again from mCrite.
    void pCargaSexoRaza();

    clsReportControl* elGrid = nullptr;

protected:
    void resizeEvent(QResizeEvent* ev) override;

private:
    void pCabeceraGridSexoRaza();
    // One count query (mCrite, the animals of `sexo` or "" all, grouped) into the grid.
    void pLlenaGridSexoRaza(const QString& sexo);
};
