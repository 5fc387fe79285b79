#pragma once
// The generation of the meat-certification registrations (command 1181): the bounding dates of
// the exits, the initial registration, the run over every farm of the programme, the rebuild of
// the history marks with its date, the output of the new certificates (printer or screen), and
// the progress of the rows and of the farms.

#include "certification/ui/VentanaGeneracion.h"
#include "framework/ui/ClasesQt.h"

class frmGenCerti : public clsVentanaGeneracion {
    Q_OBJECT
public:
    explicit frmGenCerti(QWidget* parent = nullptr);

    void pCarga() override;

    // The generation command: the regeneration, the collective run, or the working farm's run.
    void pGeneraCertificados();
    void pGeneracionColectiva();
    void pRegeneraCertificaciones();

    QCheckBox* chkInicial = nullptr;
    QCheckBox* chkMasiva = nullptr;
    QCheckBox* chkRegenera = nullptr;
    QRadioButton* Option1[2] = {nullptr, nullptr};  // 0 "Impresora", 1 "Pantalla"
    QProgressBar* Progreso = nullptr;
    QProgressBar* Explota = nullptr;

private:
    void pConstruye();
    void pCambiaInicial(bool marcada);
    void pCambiaMasiva(bool marcada);
    void pCambiaRegenera(bool marcada);
};
