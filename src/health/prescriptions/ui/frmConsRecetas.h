#pragma once
// "Consulta de Recetas": the prescriptions of the working farm with the farm's treatments that
// name them, one row per medicine, treatment date and prescription; the record form for a new
// prescription or the row's, the listing LLisRecetas in the chosen order and the prescriptions
// LRecetas. No command opens it; it is registered by its name.

#include <QString>

#include "framework/ui/clsVentanaDatos.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class clsReportControl;
class clsTaskPanel;
struct tFiltroConsRecetas;

class frmConsRecetas : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmConsRecetas(QWidget* parent = nullptr);

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPTecla(int tecla) override;
    bool fAyudaCampo(int Index) override;

    // The task panel's items by position (1 first).
    void pAccion(int posicion);
    void pMuestraDatos();
    void pImprimeListado();
    void pImprimeRecetas();

    // The prints go to these PDF files (without ".pdf") when they are set.
    QString mRutaExporta;
    QString mRutaRecetas;

    clsTaskPanel* TaskPanel = nullptr;
    QLabel* captionTitle = nullptr;
    clsReportControl* elGrid = nullptr;
    QComboBox* cmbOrden = nullptr;
    QLineEdit* txtTitulo = nullptr;

protected:
    void pPrimeraActivacion() override;

private:
    bool fVerificaTodos();
    tFiltroConsRecetas fFiltro() const;
    QWidget* m_panelDetalle = nullptr;
};
