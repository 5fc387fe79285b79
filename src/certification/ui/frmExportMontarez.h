#pragma once
// The export of one communication to the certifying firm's workbook ("Exportación de Datos"):
// the workbook chosen, its sheet "HOJA 1" optionally emptied first, a row per animal appended,
// and the communication marked sent.

#include <QDialog>
#include <QString>

#include "framework/ui/ClasesQt.h"

class frmExportMontarez : public QDialog {
    Q_OBJECT
public:
    explicit frmExportMontarez(QWidget* parent = nullptr);

    // Keeps the number and shows the dialog modally; returns when it closes.
    void pPrepara(const QString& numero);
    // 0 closes, 2 exports.
    void LPBoton(int indice);
    // The browse button: the workbook's path into txtDatos.
    void pDirectorio();
    // The export; `correcto` false on any error (its text in mError).
    void pExportaComunicacion(bool& correcto);

    QLineEdit* txtDatos = nullptr;
    QPushButton* Directorio = nullptr;
    QCheckBox* chkBorra = nullptr;
    QProgressBar* Proceso = nullptr;
    QPushButton* Boton[3] = {};
    QString mNumero;
    QString mError;
};
