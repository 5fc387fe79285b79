#pragma once
// "Apertura de Ficheros Excel" (command 1193): the workbooks of the program's workbook folder as
// certification models, the one chosen opened by the desktop's program for its kind.

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class frmOpenExcel : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmOpenExcel(QWidget* parent = nullptr);
    void pCarga() override;
    // 0 closes, 1 opens the workbook of the current node.
    void LPBoton(int Index) override;
    // Fills the tree from the folder.
    void pLlenaLista();
    // Opens the workbook of a node whose key begins with "P"; any other node, or a file gone
    // since it was listed, opens nothing. True when it was handed to the desktop.
    bool fAbre(QTreeWidgetItem* nodo);

    QTreeWidget* Lista = nullptr;
    QPushButton* cmbBoton[2] = {};
};

void pRegistraVentanaOpenExcel();
