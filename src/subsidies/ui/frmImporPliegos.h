#pragma once
// "Importar datos externos": adds to one labelling-aid inscription of this installation the
// lines of an inscription kept in another installation's shared-tables file (Tablas.mdb of an
// older installation, Tablas.db of a rebuilt one), read only.

#include <QDialog>
#include <QString>

#include "framework/ui/ClasesQt.h"

class frmImporPliegos : public QDialog {
    Q_OBJECT
public:
    explicit frmImporPliegos(QWidget* parent = nullptr);

    // The browse button: the file chosen into CampoTExto, then pCargaNumReg.
    void pEligeFichero();
    // The source's inscription numbers into cmbNumReg (a file of another name is refused).
    void pCargaNumReg();
    // The import; the dialog closes after it unless the file is of another name.
    void CmdImportar_Click();

    // The target inscription, set by the caller before showing the dialog.
    QString mNumInsc;
    QLineEdit* CampoTExto = nullptr;
    QPushButton* cmdFichero = nullptr;
    QLabel* lblCarpeta = nullptr;
    QComboBox* cmbNumReg = nullptr;
    QProgressBar* Progreso = nullptr;
    QPushButton* CmdImportar = nullptr;
    QPushButton* cmdSalir = nullptr;

private:
    QString m_cargado;  // the file whose numbers cmbNumReg shows
};
