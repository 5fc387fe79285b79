#pragma once
// "Comunicación con Terminal M90/PT 630" (command 1177): the reads of a reader terminal
// received by the transfer program into Pedidos.dat and split into the pending reader files
// of the chosen farm, or an Opticom reader's DATA.TXT taken in; the received-files window
// (command 1178) opens after a good reception.

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class frmM90 : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmM90(QWidget* parent = nullptr);
    void pCarga() override;
    void LPBoton(int Index) override;

    // "Recepción".
    void pRecepcion();
    // The go-on flag: false when the window closes as soon as it is shown.
    bool fSigue() const { return m_sigue; }

    QComboBox* cbExplotacion = nullptr;
    QComboBox* cbPuerto = nullptr;
    QCheckBox* chkNew = nullptr;
    QCheckBox* chLectorUniDisco = nullptr;
    QPushButton* ssRecep = nullptr;

    // How long the transfer program may go on after the user's answer before it is ended (ms).
    static int& sEsperaMaxima();

protected:
    void showEvent(QShowEvent* ev) override;

private:
    void pConstruye();
    bool fEjecutaKermit();
    void pTerminaRecepcion();
    bool m_sigue = true;
};

void pRegistraVentanaM90();
