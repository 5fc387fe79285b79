#pragma once
// The generation of the veterinary reports (command 1191): the bounding dates of the
// certificates, the run over every farm of the programme, the output of the reports (printer or
// screen), and the progress of the farms and of the certificates.

#include "certification/ui/VentanaGeneracion.h"
#include "framework/ui/ClasesQt.h"

class frmGenCerVeter : public clsVentanaGeneracion {
    Q_OBJECT
public:
    explicit frmGenCerVeter(QWidget* parent = nullptr);

    void pCarga() override;

    // The run: the dates checked (outside the collective mode), then every farm's report.
    void pGeneraInformeVeter();

    QCheckBox* chkMasiva = nullptr;
    QRadioButton* Option1[2] = {nullptr, nullptr};  // 0 "Impresora", 1 "Pantalla"
    QProgressBar* ProgreEmpre = nullptr;
    QProgressBar* Progreso = nullptr;

private:
    void pConstruye();
    void pCambiaMasiva(bool marcada);
    void pTrabajando(bool si) override;
};
