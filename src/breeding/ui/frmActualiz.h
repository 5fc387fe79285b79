#pragma once
// The dam-calf update of the working farm (command 1165): the dam file built from the census,
// with the options to enter the calves, recompute the last-calving dates and the exit dates.
// The bar and the label follow the animals; the window closes after the outcome message.

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class frmActualiz : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmActualiz(QWidget* parent = nullptr);

    void pCarga() override;
    bool LPDataMov(int) override { return false; }
    clsTablaBD* fTablaDatos() override { return nullptr; }
    // The buttons: 0 closes, 1 runs the update.
    void ssBoton_Click(int Index);

    QCheckBox* chkCria = nullptr;
    QCheckBox* chkRegenera = nullptr;
    QCheckBox* chkFecBajas = nullptr;
    QPushButton* ssBoton[2] = {nullptr, nullptr};
    QProgressBar* Progreso = nullptr;
    QLabel* lblProceso = nullptr;

protected:
    void closeEvent(QCloseEvent* ev) override;
    void pPrimeraActivacion() override;

private:
    void pActualiza();
    bool m_enMarcha = false;
};
