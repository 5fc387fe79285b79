#pragma once
// The import of another installation (command 1196 on the embedded back-end outside region
// "2"): the folder of the other installation chosen in the folder tree, its Empresas file
// chosen in the file list, then its farms, shared tables and farm files brought in by stages.

#include "framework/ui/clsVentanaDatos.h"

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class clsSelectorFicheros;

class Importar : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit Importar(QWidget* parent = nullptr);

    void pCarga() override;
    void LPTecla(int tecla) override;
    // Runs the import from that folder with that file chosen.
    void pImporta(const QString& carpeta, const QString& fichero);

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
