#pragma once
// The guide query (command 1148): the entry and exit guides of the working farm by a range of
// dates or by one guide number, in a tree; the animals of the selected guide in a grid, whose
// double click opens the animal's history card (or its census card); and the actions: the list
// print, the reprint of the guide's document, the profit report of its animals, Salir.

#include <QIcon>
#include <QString>
#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaConsultaBase.h"
#include "movements/traslados/ConsultaGuias.h"

class frmConsGuias : public clsVentanaConsultaBase {
    Q_OBJECT
public:
    explicit frmConsGuias(QWidget* parent = nullptr);

    void pCarga() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPBoton(int Index) override;

    // Runs a search from the fields.
    void pRellenaTempGuias();
    // Task panel items: 1 "Imprimir", 2 "Imprimir Guía", 3 "Imforme Beneficios", 4 "Salir".
    void pAccion(int posicion);
    void pReimprimeGuia();
    void pInformeBeneficios();
    // A tree node was selected.
    void pSeleccionaNodo(QTreeWidgetItem* nodo);
    // The double click on a grid row (the record index).
    void pAbreAnimal(int fila);
    // The tree node of a key, nullptr when none.
    QTreeWidgetItem* fNodo(const QString& clave) const;
    int fNumNodos() const;

    // The prints go to this file (without extension) as PDF instead of the viewer when set.
    // Besides the base's task panel, grid, progress bar and total: the guides' tree with its
    // count and progress bar, the entry or exit choice and the last stop of the dates.
    QLineEdit* elUltimo1 = nullptr;
    QRadioButton* chkalta[2] = {nullptr, nullptr};
    QLabel* lblGuias = nullptr;
    QProgressBar* Progreso1 = nullptr;
    QTreeWidget* treLista = nullptr;
    // The last search and the animals shown in the grid.
    tBusquedaGuias mBusqueda;
    QVector<tAnimalGuia> mAnimales;

protected:
    void pSalidaDeCampo(int i, QWidget* ahora) override;
    void pPrimeraActivacion() override;

private:
    void pConstruye();
    void pCreaPanel();
    // The guide the two actions work on; false when there is none.
    bool fGuiaElegida(QString& guia, QChar& tipo) const;
    QChar m_tipo;  // kind of the last guide node selected
    QVector<QIcon> m_imagenes;  // the panel's and the tree's pictures
};
