#pragma once
// The census export to a workbook (command 1208): entries of the animals in the census or exits
// of the working farm, chosen by the ten history criteria and the sex, written into the first
// sheet of a workbook the user chooses.

#include "exchange/ExportaCenso.h"
#include "framework/ui/ClasesQt.h"
#include "masters/ui/clsVentanaHistorico.h"

class frmExporExcel : public clsVentanaHistorico {
    Q_OBJECT
public:
    explicit frmExporExcel(QWidget* parent = nullptr);

    // 2: a blank path is refused before the criteria are checked.
    void LPBoton(int Index) override;
    // The browse button: the workbook's path into txtDatos.
    void pDirectorio();
    // Writes the rows; false on any error (its message shown by the caller).
    void pExportaExcel(bool& correcto);

    QCheckBox* chkAnadir = nullptr;
    QLineEdit* txtDatos = nullptr;
    QPushButton* Directorio = nullptr;
    // The last export (its rows and error).
    tExportaCenso mUltima;

protected:
    void pImprime() override;
};

void pRegistraVentanaExporExcel();
