#pragma once
// The list windows of period costs (frmConsGastosTemporales, command 1272) and period incomes
// (frmConsIngresosTemporales, command 1273): filters by concept, dates, group, subgroup (and, for
// costs, fixed or variable), the list grouped by group with a heading row per subgroup, the entry
// window for a new or the chosen row, the listing and the grid's own print, and the period
// calculation that imputes the per-day amount to the animals that left, or removes it.

#include <QString>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaConsultaBase.h"

struct clsClaseTemporal;
struct clsFiltroTemporal;

class frmConsGastosTemporales : public clsVentanaConsultaBase {
    Q_OBJECT
public:
    explicit frmConsGastosTemporales(QWidget* parent = nullptr) : frmConsGastosTemporales(false, parent) {}

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPTecla(int tecla) override;
    bool fAyudaCampo(int Index) override;

    // The task panel's items by position (1 first).
    void pAccion(int posicion);
    // "Mostrar Datos".
    void pRellenaGastosTemporales();
    // The period calculation; imputa: write (alta) or remove the imputation.
    void pCalculaImputacionPeriodo(bool imputa, bool alta);
    // "Imprimir": the listing over TempGastosTemp.
    void pImprimeGastosTemporales();
    // "Imprimir Report": the grid itself with the listing title as its header.
    void pImprimeGrid();
    // Opens the entry window on a record of the grid (-1: on a new row).
    void pAbreEntrada(int fila);

    // The grid print goes to this PDF file instead of the printer when it is set (the listing
    // goes to the base's mRutaExporta).
    QString mRutaGrid;

    QRadioButton* rdoTipGasto[3] = {nullptr, nullptr, nullptr};
    QLabel* lblAni = nullptr;
    QLabel* lblImpor = nullptr;
    QWidget* pImputaGasto = nullptr;
    QComboBox* cmbGasto = nullptr;

protected:
    frmConsGastosTemporales(bool ingresos, QWidget* parent);
    void pPrimeraActivacion() override;

private:
    void pConstruye();
    void pIniciaGrid();
    void pIniciaTaskPanel();
    clsFiltroTemporal fFiltro() const;
    const clsClaseTemporal& m_clase;
};

class frmConsIngresosTemporales : public frmConsGastosTemporales {
    Q_OBJECT
public:
    explicit frmConsIngresosTemporales(QWidget* parent = nullptr) : frmConsGastosTemporales(true, parent) {}
};
