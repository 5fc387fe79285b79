#pragma once
// The repair of the history dates (command 1203): the entry and exit lines of the working farm
// whose date differs from their entry or exit date are counted, and on confirmation set back to
// it, both in one unit.

#include "framework/ui/ClasesQt.h"
#include "maintenance/ui/BotonesMantenimiento.h"

class frmRegFechasHist : public clsVentanaTarea {
    Q_OBJECT
public:
    explicit frmRegFechasHist(QWidget* parent = nullptr);

    void pCarga() override;
    // 0 closes, 2 repairs.
    void LPBoton(int Index) override;
    void pRegeneraFechas();

    QLabel* lblDescrip = nullptr;
};
