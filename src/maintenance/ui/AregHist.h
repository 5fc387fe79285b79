#pragma once
// The history regeneration (command 1202): asked at opening whether it is meant; then the passes
// chosen by three boxes (exit documents, census, history) add what the working farm's register
// book lacks. The animal looked at shows under the progress bar; Esc during the documents pass
// asks whether to stop. The end message gives the number of additions.

#include "framework/ui/ClasesQt.h"
#include "maintenance/ui/BotonesMantenimiento.h"

class AregHist : public clsVentanaTarea {
    Q_OBJECT
public:
    explicit AregHist(QWidget* parent = nullptr);

    void pCarga() override;
    void LPTecla(int tecla) override;
    // Runs the passes of the boxes ticked on the working farm.
    void LPRegenera();

    QCheckBox* CheckBox1[3] = {nullptr, nullptr, nullptr};
    QProgressBar* Progreso = nullptr;
    QLabel* lblDescrip = nullptr;
    QPushButton* SSCommand1 = nullptr;  // "Regenerar"
    bool mConfirmado = false;

protected:
    void pPrimeraActivacion() override;

private:
    bool m_cancelar = false;
};
