#pragma once
// "Consulta de Tratamientos" (command 1144): the animals of the working farm with treatments
// that match the filters (the census or the history), and the treatments of the animal under
// the cursor with their withdrawal mark; the record form on a treatment, the history card, the
// register sheets, the treatment-book sheets and the listing of the animals.

#include <QString>
#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"
#include "health/treatments/ConsultaTratados.h"

class frmConstTratam : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmConstTratam(QWidget* parent = nullptr);

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPTecla(int tecla) override;
    bool fAyudaCampo(int Index) override;

    // The task panel's items by group (1 "Opciones", 2 "Tablas Asociadas") and position.
    void pAccion(int grupo, int posicion);
    // "Mostar Datos".
    void pCargaAnimalesTratados();
    // The treatments of the focused animal.
    void pCargaTratamientosAnimal();
    // "Borrar Línea".
    void pBorraLin();
    // A command of the context menu of the treatment grid (desdeTratamientos) or the animal grid.
    void pComando(bool desdeTratamientos, int comando);
    // The filter as the panel holds it.
    tFiltroConsTratam fFiltro() const;

    // The listing goes to this PDF file (without ".pdf") instead of the viewer when set.
    QString mRutaExporta;

    clsTaskPanel* TaskPanel = nullptr;
    QLabel* captionTitle = nullptr;
    clsReportControl* elGrid = nullptr;
    clsReportControl* lGrid = nullptr;
    QLabel* lblTotal = nullptr;
    QProgressBar* Progreso = nullptr;
    QRadioButton *chkMacho = nullptr, *chkHembras = nullptr, *chkTodos = nullptr;
    QRadioButton *chkSupresion = nullptr, *chkFin = nullptr, *chkTodosSupre = nullptr;
    QRadioButton* rdoMedicacion[3] = {};
    QComboBox *CmbAnio = nullptr, *CmbMes = nullptr, *cmbAnioB = nullptr, *cmbMesB = nullptr;
    QCheckBox* chkHistor = nullptr;
    QCheckBox *chk20 = nullptr, *chkAnimal = nullptr;
    QLineEdit* txtTitulo = nullptr;
    QComboBox* cmbOrden = nullptr;

protected:
    void pPrimeraActivacion() override;

private:
    void pHistorico(bool marcado);
    void pMenu(clsReportControl* grid, bool desdeTratamientos, const QPoint& p);
    QVector<tAnimalTratado> m_animales;  // the animal grid's rows, in its order
    QVector<tTratamientoAnimal> m_tratamientos;
    QWidget* m_panelDetalle = nullptr;
};
