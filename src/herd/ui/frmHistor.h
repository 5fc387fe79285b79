#pragma once
// The history animal card: one animal's stay in the farm as the register book holds it (its
// exit line, or its entry line while it has none), with its weighings, gains, grading and the
// windows related to it.

#include <QStringList>

#include "common/Enganches.h"
#include "framework/ui/clsVentanaDatos.h"
#include "herd/FichaHistorico.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QPushButton;
class QTabWidget;
class clsReportControl;
class clsTaskPanel;
class clsTablaBD;
class clsCuerpoFicha;

class frmHistor : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmHistor(QWidget* parent = nullptr);
    ~frmHistor() override;

    QString GuiaAltaCons;
    // Set: the listing is written to this path (without extension) as PDF instead of shown.
    QString mRutaExporta;

    void pCarga() override;
    void LPIniciaTodo() override;
    void LPCargaDatos() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool LPDataMov(int Index) override;
    bool fAyudaCampo(int Index) override;
    clsTablaBD* fTablaDatos() override { return m_tabla.get(); }
    int fUltimoCampo() const override { return FichaHistor::UltimoGrabado; }

    // The weighing grid.
    void LPPreparaGrid();
    void BDatosGrid();
    void pBotLinea();
    // A link of the task panel (group and item counted from 1).
    void pAccionPanel(int grupo, int item);

    QTabWidget* elTab = nullptr;
    QComboBox* CmbSexo = nullptr;
    clsReportControl* elGrid = nullptr;
    clsTaskPanel* TaskPanel = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPushButton* BotLinea = nullptr;
    QPushButton* SelPesada = nullptr;
    QLabel* lblEdad = nullptr;
    QLabel* lblDiasEstancia = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblRaza = nullptr;
    QLabel* lblClave = nullptr;
    QLabel* lblRazaTra = nullptr;
    QLabel* lblTipoAinimal = nullptr;
    QVector<QLabel*> Label1;  // descriptions 2..6
    bool fPrimeraPesada() const { return m_primeraPesada; }

protected:
    void pPrimeraActivacion() override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    QString fT(int i) const;
    void pPon(int i, const QString& t);
    bool fDescripcion(const char* tabla, const QString& codigo, QLabel* destino);
    void pGananciaLookup();
    void pGananciaReal();
    void pFechaEstimadaBaja();
    void pPropuestaPrimeraPesada();
    void pSexoCombo(const QString& segundo);
    void pGraba();
    void pBorra();
    void pImprime();
    void pPreparaPanelTareas();
    FichaHistor::clsLineaLeida fLineaLeida();

    std::unique_ptr<clsCuerpoFicha> m_cuerpo;  // what both animal cards do alike
    std::unique_ptr<clsTablaBD> m_tabla;
    std::unique_ptr<clsTablaBD> m_ayuda;
    clsDatosRomaneo m_romaneo;
    bool m_refrescoGanancia = false;
    bool m_primeraPesada = false;
    bool m_cargando = false;
};
