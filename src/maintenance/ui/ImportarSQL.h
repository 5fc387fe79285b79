#pragma once
// The copy of another installation into the server database (command 1196 on the server
// back-end): the folder of the other installation chosen in the folder tree, then its
// companies, shared tables and farm files copied as the user answers.

#include "framework/ui/clsVentanaDatos.h"

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class clsSelectorFicheros;

class ImportarSQL : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit ImportarSQL(QWidget* parent = nullptr);

    void pCarga() override;
    void LPTecla(int tecla) override;
    // Runs the copy from that folder.
    void pImporta(const QString& carpeta);

    clsSelectorFicheros* Selector = nullptr;
    QFrame* Frame1 = nullptr;
    QProgressBar* Progreso = nullptr;
    QProgressBar* ProgreTablas = nullptr;
    QLabel* lblProgre = nullptr;
    QPushButton* CmdImportar = nullptr;
    QPushButton* CmdSalir = nullptr;

protected:
    void closeEvent(QCloseEvent* ev) override;

private:
    void pCierra();
    bool m_trabajando = false;
};
