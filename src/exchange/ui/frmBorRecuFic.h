#pragma once
// "Recuperación/Borrado de ficheros" (command 1179): deletes a pending reader file of the
// working farm, or brings a filed one back from the folder of its kind into the pending folder.

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class frmBorRecuFic : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmBorRecuFic(QWidget* parent = nullptr);
    void pCarga() override;
    void LPBoton(int Index) override;
    void LPTecla(int tecla) override;

    // The mode and kind buttons.
    void pModoBorrar();
    void pModoRecuperar();
    void pClase(const QString& clase);
    // Fills the list from the folder of the current mode and kind.
    void pLlenaLista();
    // A click on a column heading.
    void pOrdena(int columna);
    // The folder listed now.
    QString fCarpetaListada() const;

    QTreeWidget* Ficheros = nullptr;
    QPushButton* xpRecuperar = nullptr;
    QPushButton* xpBorrar = nullptr;
    QPushButton* xpAltas = nullptr;
    QPushButton* xpBajas = nullptr;
    QPushButton* xpLotes = nullptr;
    QLabel* lblQueEs = nullptr;
    QLabel* lblAltaBaja = nullptr;

protected:
    void showEvent(QShowEvent* ev) override;
    void changeEvent(QEvent* ev) override;

private:
    void pConstruye();
    void pAcepta();
    void pActivacion();
    QString m_carpeta;        // the farm's reader folder
    int m_ordenDescendente = -1;  // the heading last sorted descending, -1 none
    bool m_enlazada = false;
};

void pRegistraVentanaBorRecuFic();
