#pragma once
// "Enlace con Partonova" (command 1282): the exit period and the file for the farm's outside
// breeding advisor; the file is written by EnlaceAsesor, the window closes once it has run.

#include <QString>
#include <functional>

#include "framework/ui/clsVentanaDatos.h"

class frmEnlaceExpert : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmEnlaceExpert(QWidget* parent = nullptr);

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPTecla(int tecla) override;

    // The save dialog, the period checked, the exits selected and the file written.
    void pGeneraEnlace();

    // The save dialog (the proposed name and the start folder; the file chosen, empty when
    // cancelled).
    static std::function<QString(QWidget*, const QString& nombre, const QString& carpeta)>& sEligeFichero();

protected:
    void pSalidaDeCampo(int i, QWidget* ahora) override;
    void pPrimeraActivacion() override;
};
