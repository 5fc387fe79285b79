#pragma once
// "Maestro de Tratamientos (individual)" (command 1110): the treatments of the working farm
// found by the filters, one row each with a check box; the record form for a new treatment or
// the row under the cursor, the delete of the ticked rows, the mass change of one column, the
// listing LLisTratamAni and the grid's own print.

#include <QString>

#include "framework/ui/clsVentanaDatos.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;
class clsReportControl;
class clsTaskPanel;
struct tFiltroTratamientos;

class frmConsTratamIndiv : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmConsTratamIndiv(QWidget* parent = nullptr);

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPTecla(int tecla) override;
    bool fAyudaCampo(int Index) override;

    // The task panel's items by position (1 first).
    void pAccion(int posicion);
    // "Mostrar Datos": the filters checked, then the grid filled.
    void pMuestraTratamientos();
    // "Borrar": the ticked rows.
    void pBorraMarcados();
    // "Iniciar": the mass change.
    void pCambioMasivoTratamientos();
    // "Imprimir": the listing.
    void pImprimeListadoTratamientos();
    // "Imprimir Report": the grid itself.
    void pImprimeGrid();
    // The record form on a grid row (-1: a new treatment).
    void pAbreFicha(int fila);
    void pMarcaTodos(bool marca);

    // The listing and the grid print go to these PDF files (the listing without ".pdf") instead
    // of the viewer and the printer when they are set.
    QString mRutaExporta;
    QString mRutaGrid;

    clsTaskPanel* TaskPanel = nullptr;
    QLabel* captionTitle = nullptr;
    clsReportControl* elGrid = nullptr;
    QLineEdit* txtTitulo = nullptr;
    QComboBox* cmdCambio = nullptr;
    QPushButton* Command1 = nullptr;
    QProgressBar* Progreso = nullptr;
    QLabel* lblTotal = nullptr;

protected:
    void pPrimeraActivacion() override;

private:
    bool fVerificaTodos();
    tFiltroTratamientos fFiltro() const;
    QWidget* m_panelDetalle = nullptr;
    QWidget* m_panelCambio = nullptr;
};
