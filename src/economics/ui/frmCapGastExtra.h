#pragma once
// The selection of animals for the captures of costs, incomes, weights and sale amounts
// (command 1172, a new window each time): the criteria panel over the working farm's census
// (entry lines of the animals present) or history (exit lines), the grid of the animals found
// with a check box each, and the task panel whose actions hand the ticked animals, as a
// collection of items, to a capture window. The window writes nothing itself.

#include <QHash>
#include <QString>

#include "common/clsColeccion.h"
#include "economics/RegistrosGastos.h"
#include "economics/SeleccionGastos.h"
#include "feeding/clsPesos.h"
#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class frmCapGastExtra : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmCapGastExtra(QWidget* parent = nullptr);

    void pCarga() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPBoton(int Index) override;
    void LPTecla(int tecla) override;
    bool fAyudaCampo(int Index) override;

    // Task panel: group 0 "Acciones" (1 "Mostrar Datos" ... 11 "Salir"), group 1 "Tablas
    // Asociadas" (1 "Corrales/Lotes" ... 9 "Ir Ficha Crotal").
    void pAccion(int grupo, int posicion);
    // "Mostrar Datos": the grid filled from an empty one. False after a failed query (the grid
    // empty, "Total 0").
    bool pMuestraDatos();
    void pBorraLin();
    void pMarcaTodas(bool marca);
    // A double click on a record: the census card when the farm's census holds the animal,
    // else its history card.
    void pAbreAnimal(int fila);
    void pIrFicha();
    int fNumAnimales() const;

    // The collections of the capture actions, one item per ticked animal; false when the grid
    // is empty.
    bool pCargaColeccionExtra();
    bool pCargaColeccionComun();
    bool pCargaColeccionIni();
    bool pCargaColeccionVari();
    bool pCargaColeccionIngresos();
    bool pCargaColeccionVenta();
    bool pCargaColeccionPesos();
    // True in history mode ("Datos del Histórico.:" when the grid was filled).
    bool fHistorico() const;

    QCheckBox* chkHistor = nullptr;
    QRadioButton* chkTodos = nullptr;
    QRadioButton* chkHembras = nullptr;
    QRadioButton* chkMacho = nullptr;
    QComboBox* CmbAnio = nullptr;
    QComboBox* CmbMes = nullptr;
    QComboBox* cmbAnioB = nullptr;
    QComboBox* cmbMesB = nullptr;
    QLabel* lblTotal = nullptr;
    QProgressBar* Progreso = nullptr;
    QPushButton* cmdTodos = nullptr;
    QPushButton* cmdDesSelec = nullptr;
    clsTaskPanel* TaskPanel = nullptr;
    clsReportControl* elGrid = nullptr;

    // The collection of the capture action under way (released when its window returns).
    clsColeccion<clsGastosExtras> mColExtra;
    clsColeccion<clsGastosComunes> mColComun;
    clsColeccion<clsGastosIni> mColIni;
    clsColeccion<clsGastoVariable> mColVari;
    clsColeccion<clsIngresosFecha> mColIngresos;
    QVector<QPair<QString, QString>> mColVenta;  // code and exit guide
    QVector<clsPesos> mColPesos;

private:
    void pConstruye();
    void pCreaPanelTareas();
    void pPreparaGrid();
    void pHistorico(bool historico);
    clsFiltroGastos fFiltro() const;
    // The animal's code of a grid row; empty for none.
    QString fCodigoFila(int fila) const;
    void pFalla(const QString& mensaje, bool& Ack);
    void pEscribeTotal();
    // The census message of the history-only actions; true when it was shown.
    bool fSoloHistoricos();

    QHash<QString, clsLineaGastos> m_lineas;
    bool m_mostrado = false;
    bool m_historicoMostrado = false;
};

// Registers the selection window and installs the by-date cost window of the animal cards.
void pRegistraVentanasCapturaGastos();
