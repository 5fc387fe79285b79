#pragma once
// The shape the imports of another installation share: the heading, the folder tree and file
// list, the frame with the label and the two progress bars, Importar and Salir. A window left
// alone while it works; each import says what its Importar does.

#include "framework/ui/clsVentanaDatos.h"

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class clsSelectorFicheros;

class clsVentanaImportacion : public clsVentanaDatos {
    Q_OBJECT
public:
    clsVentanaImportacion(const QString& nombre, const QString& titulo, const QString& cabecera, QWidget* parent);

    void pCarga() override;
    void LPTecla(int tecla) override;

    clsSelectorFicheros* Selector = nullptr;
    QFrame* Frame1 = nullptr;
    QProgressBar* Progreso = nullptr;
    QProgressBar* ProgreTablas = nullptr;
    QLabel* lblProgre = nullptr;
    QPushButton* CmdImportar = nullptr;
    QPushButton* CmdSalir = nullptr;

protected:
    // The click on Importar.
    virtual void pImportar() = 0;
    void closeEvent(QCloseEvent* ev) override;
    void pCierra();
    // The bars and the frame repainted while the work goes on.
    void pRepinta();
    bool m_trabajando = false;
};
