#pragma once
// The history animal card: one animal's stay in the farm as the register book holds it (its
// exit line, or its entry line while it has none), with its weighings, gains, grading and the
// windows related to it.

#include <QStringList>

#include "common/Enganches.h"
#include "framework/ui/ClasesQt.h"
#include "herd/FichaHistorico.h"
#include "herd/ui/VentanaFichaAnimal.h"

#include <memory>

class clsTablaBD;

class frmHistor : public clsVentanaFichaAnimal {
    Q_OBJECT
public:
    explicit frmHistor(QWidget* parent = nullptr);
    ~frmHistor() override;

    QString GuiaAltaCons;

    void pCarga() override;
    void LPIniciaTodo() override;
    void LPCargaDatos() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool LPDataMov(int Index) override;
    bool fAyudaCampo(int Index) override;
    clsTablaBD* fTablaDatos() override { return m_tabla.get(); }
    int fUltimoCampo() const override { return FichaHistor::UltimoGrabado; }

    // The weighing grid.
    void LPPreparaGrid();
    void BDatosGrid();
    void pBotLinea();

    clsTaskPanel* TaskPanel = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    bool fPrimeraPesada() const { return m_primeraPesada; }

protected:
    void pPrimeraActivacion() override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    bool fDescripcion(const char* tabla, const QString& codigo, QLabel* destino);
    void pGananciaLookup();
    void pFechaEstimadaBaja();
    void pPropuestaPrimeraPesada();
    void pSexoCombo(const QString& segundo);
    void pGraba() override;
    void pBorra() override;
    void pImprime() override;
    void pPreparaPanelTareas();
    FichaHistor::clsLineaLeida fLineaLeida();

    std::unique_ptr<clsTablaBD> m_tabla;
    std::unique_ptr<clsTablaBD> m_ayuda;
    clsDatosRomaneo m_romaneo;
    bool m_refrescoGanancia = false;
    bool m_primeraPesada = false;
    // the line's own communication number, and the certification body's number shown in its place
    QString m_numRegLinea, m_numeroCertificacion;
    bool m_cargando = false;
};
