#pragma once
// Farm switch window: changes the working farm of the whole program, with its data folder,
// the display options of the configuration record and the grid and command-bar font.

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"
#include "common/tConfiguracion.h"

#include <functional>
#include <memory>

class clsConexionBD;

class Aturno : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit Aturno(QWidget* parent = nullptr);
    ~Aturno() override;

    void pCarga() override;
    void LPBoton(int Index) override;
    bool fAyudaCampo(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    int fUltimoCampo() const override { return 13; }
    void VerifCamp(int indice, bool& correcto, bool haciaBoton = false);
    // Buscar after its file dialog: `carpeta` is the folder of the chosen shared-tables file.
    void pEligeCarpeta(const QString& carpeta);
    void pAplicar();
    void pRefrescar();
    // Shows the prompt for the user and password of the installation the switch goes into when it
    // is not the one in force (frmEntradaInstalacion), modally; true when accepted. Tests replace it.
    std::function<bool(QDialog&)> fMuestraEntrada;

    QCheckBox* chkActuBaja = nullptr;
    QCheckBox* chkDiseno = nullptr;
    QCheckBox* chlAnterior = nullptr;
    QCheckBox* chkItalic = nullptr;
    QCheckBox* chkBold = nullptr;
    QComboBox* cmbFuentes = nullptr;
    QComboBox* cmbTamano = nullptr;
    QPushButton* Aplicar = nullptr;

protected:
    void closeEvent(QCloseEvent* ev) override;
    void showEvent(QShowEvent* ev) override;

private:
    // "Grabar": the switch to the farm chosen, the window closed once done (kept after "Aplicar").
    void pGraba();
    void pLlenaExplotacion(const QString& id, bool conCarpeta);
    void pLlenaPagina();
    void pMiraAplicar();
    tConfiguracion fRegistroNuevo() const;
    clsConexionBD& fEmpresas();

    tConfiguracion m_cfg;  // the record read on loading
    std::shared_ptr<clsConexionBD> m_empresas;  // the farms file of the folder shown
    bool m_aplicar = false;
    bool m_preguntado = false;
};
