#pragma once
// The counter regeneration (command 1119): the instructions first; the first "Aceptar" shows
// the panel of the sheet to regularise from and the male and female totals of the sheet before
// it, each later one runs the regeneration of the working farm's book counters. The window
// stays open after a run.

#include "framework/ui/ClasesQt.h"
#include "maintenance/ui/BotonesMantenimiento.h"

class ARegConta : public clsVentanaTarea {
    Q_OBJECT
public:
    explicit ARegConta(QWidget* parent = nullptr);

    void pCarga() override;
    // 0 closes; 1 shows the panel, then runs.
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;

    QLabel* lblDescrip = nullptr;
    QFrame* SSPanel = nullptr;
    QLineEdit* txtDatos[6] = {};

protected:
    void pSalidaDeCampo(int i, QWidget* ahora) override;
    void pPrimeraActivacion() override;

private:
    bool m_panel = false;
};
