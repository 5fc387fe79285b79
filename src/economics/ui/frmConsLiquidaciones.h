#pragma once
// "Consulta de Liquidaciones" (frmConsLiquidaciones, command 1269): a lot of the working farm
// with an exit alive is chosen, settled into the grid ("Mostrar Datos") and the grid sent cell
// by cell, with its looks, to a new workbook ("Mostrar en Excell"). It writes nothing to the
// database.

#include <QPointer>
#include <memory>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class clsExcell;
class clsLiquida;
class xpMenuSupKlimo;

class frmConsLiquidaciones : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmConsLiquidaciones(QWidget* parent = nullptr);
    ~frmConsLiquidaciones() override;
    void pCarga() override;
    // The bar's buttons: 0 closes, 1 empties the grid, 2 settles the lot, 3 exports.
    void pBoton(int indice);
    void pMuestraLiquidacion();
    void pMuestraEnExcel();
    // The settlement and the workbook of the last run and export (null before).
    const clsLiquida* fLiquidacion() const { return m_liquida.get(); }
    const clsExcell* fLibro() const { return m_libro.get(); }

    xpMenuSupKlimo* xpMenuSupKlimo1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QComboBox* cmbLote = nullptr;
    QCheckBox* chkExcluye = nullptr;
    clsReportControl* elGrid = nullptr;

protected:
    void showEvent(QShowEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;
    bool eventFilter(QObject* o, QEvent* ev) override;

private:
    void pCargaLotesLiquidables();
    void pColocaControles();
    void pTipCanal(const QPoint& pos);
    std::unique_ptr<clsLiquida> m_liquida;
    std::unique_ptr<clsExcell> m_libro;
    QPointer<QMdiSubWindow> m_marco;
};

void pRegistraVentanaLiquidaciones();
