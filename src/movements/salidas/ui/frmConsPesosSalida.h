#pragma once
// The exit weight query: the census of the working farm or of every farm, filtered, with the
// estimated current weight and exit date of each animal, grouped by purchase batch, and its
// print (detailed or summary).

#include <QString>

#include "framework/ui/clsVentanaConsultaBase.h"
#include "movements/salidas/clsPesosSalida.h"

class frmConsPesosSalida : public clsVentanaConsultaBase {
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
    // Each step false, after saying why, when the farms to visit cannot be read.
    bool pPasoEstimaciones();
    bool pPasoPesadas();
    void pFallaExplotaciones();
    // The print choice: 11 detailed, 12 summary, any other id nothing.
    void pImprime();
    void pImprimeEleccion(int boton);
    void pAbreAnimal(int fila);

    // The base's parts (the task panel, the grid, the progress bar and total, the sex options,
    // the listing's order and title, the PDF path of a print) and the period, farm and grouping.
    QComboBox* CmbAnio = nullptr;
    QComboBox* CmbMes = nullptr;
    QRadioButton* optExp[2] = {nullptr, nullptr};
    QComboBox* cmbAgrupa = nullptr;
    // The rows of the last display.
    clsPesosSalida mPesos;

private:
    void pConstruye();
    void pCreaPanelTareas();
    void pPreparaGridPesos();
    // The grid filled again from the rows of mPesos.
    void pPintaFilas();
    void pLeeFiltro();
};

void pRegistraVentanasSalidasPesos();
