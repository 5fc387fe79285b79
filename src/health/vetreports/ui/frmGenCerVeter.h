#pragma once
// The generation of the veterinary reports (command 1191): the bounding dates of the
// certificates, the run over every farm of the programme, the output of the reports (printer or
// screen), and the progress of the farms and of the certificates.

#include "framework/ui/clsVentanaDatos.h"

class QCheckBox;
class QCloseEvent;
class QProgressBar;
class QRadioButton;

class frmGenCerVeter : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmGenCerVeter(QWidget* parent = nullptr);

    void pCarga() override;
    // 0 closes, 2 generates.
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;

    // The run: the dates checked (outside the collective mode), then every farm's report.
    void pGeneraInformeVeter();

    QCheckBox* chkMasiva = nullptr;
    QRadioButton* Option1[2] = {nullptr, nullptr};  // 0 "Impresora", 1 "Pantalla"
    QProgressBar* ProgreEmpre = nullptr;
    QProgressBar* Progreso = nullptr;

protected:
    void pSalidaDeCampo(int i, QWidget* ahora) override;
    void closeEvent(QCloseEvent* ev) override;

private:
    void pConstruye();
    void pCambiaMasiva(bool marcada);
    void pTrabajando(bool si);
    bool m_trabajando = false;
};
