#pragma once
// "Maestro de Recetas" (command 1125): the prescriptions of the working farm found by the
// filters, with the totals of packs and milligrams and, on request, the treatments under each;
// the record form for a new or the focused prescription, the delete of the ticked ones that no
// treatment uses, the listing LLisRecetasNew, the prescriptions LRecetasNew, the grid's own
// print, and the average number of animals on the farm between the two dates.

#include <QString>

#include "framework/ui/clsVentanaDatos.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QProgressBar;
class QPushButton;
class QWidget;
class clsReportControl;
class clsTaskPanel;
struct tFiltroRecetas;

class frmConsRecetasIndv : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmConsRecetasIndv(QWidget* parent = nullptr);

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPTecla(int tecla) override;
    bool fAyudaCampo(int Index) override;

    // The task panel's items by position (1 first).
    void pAccion(int posicion);
    void pMuestraRecetas();
    void pBorraMarcadas();
    void pImprimeListado();
    void pImprimeRecetas();
    void pImprimeGrid();
    void pCalculaMedia();
    // The record form on a grid row (-1: a new prescription).
    void pAbreFicha(int fila);
    // A double click on a grid cell: its prescription, or the animal of a treatment row.
    void pAbreFila(const QModelIndex& indice);

    // The prints go to these PDF files (the listings without ".pdf") instead of the viewer and
    // the printer when they are set.
    QString mRutaExporta;
    QString mRutaRecetas;
    QString mRutaGrid;

    clsTaskPanel* TaskPanel = nullptr;
    QLabel* captionTitle = nullptr;
    clsReportControl* elGrid = nullptr;
    QLineEdit* txtTitulo = nullptr;
    QCheckBox* chkDetalle = nullptr;
    QPushButton* btCalculo = nullptr;
    QLabel* lblTotalExis = nullptr;
    QProgressBar* Progreso = nullptr;
    QLabel* lblTotal = nullptr;

protected:
    void pPrimeraActivacion() override;

private:
    bool fVerificaTodos();
    tFiltroRecetas fFiltro() const;
    QWidget* m_panelDetalle = nullptr;
};
