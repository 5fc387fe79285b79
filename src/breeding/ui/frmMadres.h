#pragma once
// The dam card: one breeding female of the working farm with her census data, breeding codes,
// sanitation and premium dates, her services and calvings in a grid, her picture, and the way
// into the calving window of a service. Opened by the dam windows on a dam (mCodMad) or empty
// for new dams; the opener waits for it (leLlaman, fForm).

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

#include <QHash>
#include <QPair>
#include <memory>

class clsTablaBD;
class clsAyudasMadres;

class frmMadres : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmMadres(QWidget* parent = nullptr);
    ~frmMadres() override;

    // The dam's ear tag (empty: a new card).
    QString mCodMad;
    // Set: the card's print is written to this path (without extension) as PDF instead of shown.
    QString mRutaExporta;

    void pCarga() override;
    void LPIniciaTodo() override;
    void LPCargaDatos() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool LPDataMov(int) override { return false; }
    bool fAyudaCampo(int Index) override;
    void pActualizaGrid() override;
    clsTablaBD* fTablaDatos() override { return m_tabla.get(); }
    int fUltimoCampo() const override;

    // A link of the task panel (group and item counted from 1).
    void pAccionPanel(int grupo, int item);
    // The calving window on a row of the grid; fila -1: a new service.
    void pAbrePartos(int fila);

    clsReportControl* elGrid = nullptr;
    clsTaskPanel* TaskPanel = nullptr;
    QComboBox* cmbSanea = nullptr;
    QComboBox* cmbPrimas = nullptr;
    QPushButton* Command1 = nullptr;  // removes the selected premium date
    QPushButton* Command2 = nullptr;  // removes the selected sanitation date
    QPushButton* XpButton1 = nullptr; // unlocks the last-calving date
    QPushButton* XpButton2 = nullptr; // unlocks the fields 1 to 13
    QWidget* PicImagen = nullptr;
    QLabel* Imagen = nullptr;
    QLabel* lblRaza = nullptr;
    QLabel* lblProce = nullptr;
    QLabel* lblLote = nullptr;
    QLabel* lblRazaTra = nullptr;
    QLabel* lblTipoAinimal = nullptr;
    QLabel* lblDiasEstancia = nullptr;
    QLabel* Label5 = nullptr;  // "MACHO"
    bool fDesbloqueado() const { return m_desbloqueado; }

protected:
    void pPrimeraActivacion() override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void pCreaPanelFicha();
    void pCreaColumnasPartos();
    void pCargaImagenMadre(const QString& ruta);
    void pImprimeFichaMadre();
    bool pCargaDatosCenso();
    void pQuitaFecha(QComboBox* lista);
    void pAnadeFecha(QComboBox* lista, const QString& fecha);
    void pGraba();
    void pBorra();
    void pRefrescaLlamador();
    void pHabilitaPartos();
    QStringList fLista(QComboBox* lista) const;
    bool fNombre(const char* tabla, const QString& codigo, QLabel* destino, int largo = -1);

    std::unique_ptr<clsTablaBD> m_tabla;
    std::unique_ptr<clsAyudasMadres> m_ayudas;  // the look-up record sets
    bool m_desbloqueado = false;
    int m_grupoAcciones = -1;
    // While a card loads: the names its checks show, read at once ("table|code" -> found, name).
    QHash<QString, QPair<bool, QString>> m_nombresCarga;
};
