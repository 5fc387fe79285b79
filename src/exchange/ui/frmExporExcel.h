#pragma once
// The census export to a workbook (command 1208): entries of the animals in the census or exits
// of the working farm, chosen by the ten history criteria and the sex, written into the first
// sheet of a workbook the user chooses.

#include "exchange/ExportaCenso.h"
#include "framework/ui/clsVentanaCriterios.h"

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

class frmExporExcel : public clsVentanaCriterios {
    Q_OBJECT
public:
    explicit frmExporExcel(QWidget* parent = nullptr);

    void pCarga() override;
    // 2: a blank path is refused before the criteria are checked.
    void LPBoton(int Index) override;
    // The option click of entries or exits: the criteria of the other kind's movements closed.
    void pCambiaTipo();
    // The browse button: the workbook's path into txtDatos.
    void pDirectorio();
    // Writes the rows; false on any error (its message shown by the caller).
    void pExportaExcel(bool& correcto);

    QRadioButton* optAltasBajas[2] = {};
    QRadioButton* optSexo[3] = {};
    QCheckBox* chkAnadir = nullptr;
    QLineEdit* txtDatos = nullptr;
    QPushButton* Directorio = nullptr;
    QProgressBar* Proceso = nullptr;
    // The last export (its rows and error).
    tExportaCenso mUltima;

protected:
    void pImprime() override;

private:
    bool fRutaElegida();
    void pAbreGrupo(int k, int n, bool abierto);
};

void pRegistraVentanaExporExcel();
