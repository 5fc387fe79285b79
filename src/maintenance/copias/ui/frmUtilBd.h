#pragma once
// The repair and compaction window (command 1117): a database file of the data folder (on the
// server, a schema of the list) checked, reindexed and rebuilt in place while the program runs.

#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class frmUtilBd : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmUtilBd(QWidget* parent = nullptr);
    void pCarga() override;
    void LPBoton(int Index) override;
    // The repair (the button "Iniciar").
    void pRepara();

    QLineEdit* txtDatos = nullptr;       // the file (Campo(0))
    QToolButton* Command1 = nullptr;     // the file dialog
    QComboBox* cmbEsquema = nullptr;     // the server's schemas, in place of the file
    QVector<QPushButton*> cmbBoton;      // 0 "Cancelar", 1 "Iniciar"

protected:
    void closeEvent(QCloseEvent* ev) override;
    void pSalidaDeCampo(int i, QWidget* ahora) override;

private:
    bool m_trabajando = false;
    bool m_servidor = false;
};
