#pragma once
// The shape the imports of another installation share: the heading, the folder tree and file
// list, the frame with the label and the two progress bars, Importar and Salir. A window left
// alone while it works (as every import window); each import says what its Importar does.

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class clsSelectorFicheros;

// A window that stays open while it works: neither closed nor left by Esc until it is done.
class clsVentanaOcupada : public clsVentanaDatos {
    Q_OBJECT
public:
    using clsVentanaDatos::clsVentanaDatos;
    void LPTecla(int tecla) override;

    clsSelectorFicheros* Selector = nullptr;
    QPushButton* CmdImportar = nullptr;
    QPushButton* CmdSalir = nullptr;

protected:
    // Into `raiz`: the heading `cabecera` in bold, the hint to choose the file and the folder
    // tree and file list (`Selector`).
    void pPonCabecera(QVBoxLayout* raiz, const QString& cabecera);
    // Into `raiz`: Importar and Salir at the right; Salir closes the window unless it works.
    void pPonBotones(QVBoxLayout* raiz);
    void closeEvent(QCloseEvent* ev) override;
    // Closes the window with its frame.
    void pCierra();
    bool m_trabajando = false;
};

class clsVentanaImportacion : public clsVentanaOcupada {
    Q_OBJECT
public:
    clsVentanaImportacion(const QString& nombre, const QString& titulo, const QString& cabecera, QWidget* parent);

    void pCarga() override;

    QFrame* Frame1 = nullptr;
    QProgressBar* Progreso = nullptr;
    QProgressBar* ProgreTablas = nullptr;
    QLabel* lblProgre = nullptr;

protected:
    // The click on Importar.
    virtual void pImportar() = 0;
    // The bars and the frame repainted while the work goes on.
    void pRepinta();
};
