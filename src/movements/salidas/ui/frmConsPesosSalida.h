#pragma once
// The exit weight query: the census of the working farm or of every farm, filtered, with the
// estimated current weight and exit date of each animal, grouped by purchase batch, and its
// print (detailed or summary).

#include <QString>

#include "framework/ui/clsVentanaDatos.h"
#include "movements/salidas/clsPesosSalida.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QRadioButton;
class clsReportControl;
class clsTaskPanel;

class frmConsPesosSalida : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmConsPesosSalida(QWidget* parent = nullptr);

    void pCarga() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPBoton(int Index) override;
    void LPTecla(int tecla) override;
    bool fAyudaCampo(int Index) override;

    // Task panel items of "General": 1 "Mostrar Datos", 2 "Salir", 3 "Imprimir ".
    void pAccion(int posicion);
    // "Mostrar Datos": the kilos fields checked, then the estimate step (the grid and the
    // total of its rows shown) and the weighing step (the batch counts, the groups below the
    // farm units folded, the total of animals).
    void pMuestraDatos();
    void pPasoEstimaciones();
    void pPasoPesadas();
    // The print choice: 11 detailed, 12 summary, any other id nothing.
    void pImprime();
    void pImprimeEleccion(int boton);
    void pAbreAnimal(int fila);

    // The print goes to this file (".pdf" added) instead of the viewer when it is set.
    QString mRutaExporta;

    QComboBox* CmbAnio = nullptr;
    QComboBox* CmbMes = nullptr;
    QRadioButton* chkMacho = nullptr;
    QRadioButton* chkHembras = nullptr;
    QRadioButton* chkTodos = nullptr;
    QRadioButton* optExp[2] = {nullptr, nullptr};
    QProgressBar* Progreso = nullptr;
    QLabel* lblTotal = nullptr;
    QComboBox* cmbAgrupa = nullptr;
    QComboBox* cmbOrden = nullptr;
    QLineEdit* txtTitulo = nullptr;
    clsTaskPanel* TaskPanel = nullptr;
    clsReportControl* elGrid = nullptr;
    // The rows of the last display.
    clsPesosSalida mPesos;

private:
    void pConstruye();
    void pCreaPanelTareas();
    void pPreparaGridPesos();
    // The grid filled again from the rows of mPesos.
    void pPintaFilas();
    void pLeeFiltro();
    void pFalla(const QString& mensaje, bool& Ack);
};

void pRegistraVentanasSalidasPesos();
