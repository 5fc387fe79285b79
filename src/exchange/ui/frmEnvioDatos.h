#pragma once
// "ENVIO DE DATOS" (command 1212): the exchange files of the hand-held computers written into
// the hand-held folder (INTERFAC.CAB of the data folder, its second item) for all farms, some
// farms ticked in the list or one farm, and uploaded into the server's folder TPV when "Enviar
// vía FTP" is ticked. The FTP settings are read at every activation.

#include <QStringList>

#include "exchange/AjustesFTP.h"
#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class frmEnvioDatos : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmEnvioDatos(QWidget* parent = nullptr);
    void pCarga() override;
    // 0 closes; 2 sends.
    void LPBoton(int Index) override;
    // The send of the farms chosen; false when it was refused or stopped before writing.
    bool fEnvia();
    // What an activation does: the window closes without a hand-held folder, else the FTP
    // settings are read.
    void pActivacion();

    QComboBox* cmbEmpre = nullptr;
    QListWidget* LisTablas = nullptr;
    QCheckBox* chkFTP = nullptr;
    QLabel* lblProceso = nullptr;
    QProgressBar* Progreso = nullptr;
    QPushButton* cmbBoton[3] = {};

    QStringList mInterfac;  // the five items of INTERFAC.CAB
    tAjustesFTP mFtp;

private:
    void pEligeEmpresa(int indice);
    QStringList fExplotacionesElegidas() const;
};

void pRegistraVentanaEnvioDatos();
