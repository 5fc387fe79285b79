#pragma once
// "Estructura de Gastos" (frmConsEstructuraGastos, command 1260): the working farm's cost
// structure as a tree (costs and incomes, their groups, subgroups and concepts), built by
// "Mostrar Datos" and emptied by "Eliminar Datos". "Traspaso de Estructuras de Costes."
// (frmTrasEstruc, command 1268): the working farm's structure copied to the farms chosen.

#include <QPointer>
#include <QString>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class xpMenuSupKlimo;

class frmConsEstructuraGastos : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmConsEstructuraGastos(QWidget* parent = nullptr);
    void pCarga() override;
    // Rebuilds the tree from the database.
    void pPonGrupos();
    // The bar's buttons: 0 closes, 1 empties the tree, 2 rebuilds it.
    void pBoton(int indice);

    xpMenuSupKlimo* xpMenuSupKlimo1 = nullptr;
    QTreeWidget* tArbol = nullptr;
    // The picture number (1 to 5) a node shows.
    static int fImagen(const QTreeWidgetItem* nodo);

protected:
    void showEvent(QShowEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;

private:
    void pPonConceptos(QTreeWidgetItem* subGrupo, const QString& codigo);
    void pColoca();
    // Each time its frame becomes the active child: the main window's children tiled.
    void pActivada();
    QPointer<QMdiSubWindow> m_marco;
    bool m_ordenando = false;
};

class frmTrasEstruc : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmTrasEstruc(QWidget* parent = nullptr);
    void pCarga() override;
    void pTraspasaEstructura();

    QListWidget* LisTablas = nullptr;
    QPushButton* PushButton1[2] = {nullptr, nullptr};
    QPushButton* BotonCancelar = nullptr;
    QPushButton* BotonAceptar = nullptr;

protected:
    void resizeEvent(QResizeEvent* ev) override;

private:
    // The other farms of the installation into the list; false when they cannot be read.
    bool pCargaListaExplotaciones();
};

void pRegistraVentanasEstructura();
