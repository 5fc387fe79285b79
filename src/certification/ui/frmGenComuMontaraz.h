#pragma once
// The generation of a communication for the certifying firm (command 1215): the kind (entries,
// exits, deaths), the sex and ten criteria over the farm's history; the communication written
// in one unit of work.

#include <functional>

#include "certification/ComunicacionesMontaraz.h"
#include "framework/ui/clsVentanaCriterios.h"

class QProgressBar;
class QRadioButton;

class frmGenComuMontaraz : public clsVentanaCriterios {
    Q_OBJECT
public:
    explicit frmGenComuMontaraz(QWidget* parent = nullptr);

    void pCarga() override;
    // The kind chosen: 'A', 'B' or 'M'.
    QChar fTipo() const;
    // The option click of the kind: the criteria of the other kind's movements closed.
    void pCambiaTipo();
    // Writes the communication; false on any error (its message shown by the caller).
    void pGeneraComunicacion(bool& correcto);

    QRadioButton* optAltasBajas[3] = {};
    QRadioButton* optSexo[3] = {};
    QProgressBar* Proceso = nullptr;
    // The last generation (its number, lines and error).
    tGeneracionComunicacion mUltima;

protected:
    void pImprime() override;

private:
    void pAbreGrupo(int k, int n, bool abierto);
};
