#pragma once
// "Consulta de Tratamientos Administrados" (command 1281): the history lines of the working farm
// whose animals had (or, with "Not", did not have) treatments of a kind, medicine and period,
// one ticked row each, in the detailed mode with their treatments as red child lines; the
// summary or detailed listing of the ticked animals, the animal's card, the grid's print, and
// one treatment recorded for the ticked animals.

#include "framework/ui/ClasesQt.h"
#include "health/treatments/ConsultaTratados.h"
#include "health/ui/ConsultaSanidad.h"

class frmConsTratamientos : public clsConsultaSanidad {
    Q_OBJECT
public:
    explicit frmConsTratamientos(QWidget* parent = nullptr);

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPTecla(int tecla) override;
    bool fAyudaCampo(int Index) override;

    // The task panel (form and title as the shell passes them).
    void pCreaPanel(QWidget* form, const QString& titulo);
    // "Mostrar Datos".
    void pMuestraTratados();
    // "Imprimir".
    void pImprimeTratados();
    // "Iniciar" of "Capturar tratamientos".
    void pIniciaCaptura();
    tFiltroTratados fFiltro() const;
    // The register kind of the next query ("A", "B", "T").
    QChar fTipo() const { return m_tipo; }

    QLabel* Desc = nullptr;
    QRadioButton* chkRagistros[3] = {};
    QRadioButton *chkMacho = nullptr, *chkHembras = nullptr, *chkTodos = nullptr;
    QRadioButton* rdoMedicacion[3] = {};
    QCheckBox* chkNot = nullptr;
    QComboBox *CmbAnio = nullptr, *CmbMes = nullptr, *cmbAnioBaj = nullptr, *cmbMesBaj = nullptr;
    QCheckBox* chkMantener = nullptr;
    QRadioButton* rdTipo[2] = {};
    QPushButton* PushButton1 = nullptr;

private:
    void pAbreFicha(int fila);
    QWidget* m_panelListado = nullptr;
    QWidget* panelTratam = nullptr;
    QChar m_tipo = QLatin1Char('T');
    bool m_listo = false;  // the lists are filled: their changes may run the query
};
