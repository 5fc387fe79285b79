#pragma once
// The suckler-cow maintenance window ("Mantenimiento de Vacas Nodrizas", command 1158): the
// filter panel over the farm's dam cards, the grid of the dams found with their selection marks,
// the fertility index and the mean number of dams per day, the dam card (new, change, delete),
// the bulk sanitation date of the ticked dams and the print of the filtered dams.

#include <QDate>
#include <QString>
#include <QVector>

#include "breeding/ConsultaMadres.h"
#include "breeding/ui/clsVentanaMadres.h"
#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsEnlaceRegistro.h"

// The mean number of dams per day shown in `lblDias`: over the period given, or (both empty)
// over the period asked with the period prompt; its days advance `progreso`.
void pMediaMadres(QWidget* ventana, QLabel* lblDias, QProgressBar* progreso, QString desde, QString hasta);

class frmMantMadres : public clsVentanaMadres {
    Q_OBJECT
public:
    explicit frmMantMadres(QWidget* parent = nullptr);

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool LPDataMov(int) override { return false; }
    bool fAyudaCampo(int Index) override;
    static constexpr int kCampos = 31;  // the filter panel's fields
    int fUltimoCampo() const override { return kCampos - 1; }
    void pActualizaGrid() override { pCargaGridNodrizas(); }

    // The task panel (the arguments are not used).
    void pCreaPanel(QWidget* elform, const QString& mTituAux);
    // The filter panel as it stands.
    clsFiltroNodrizas fFiltro() const;
    // The list and calves queries (empty until the window has loaded).
    void pDameCriteNodrizas(QString& sqlMadres, QVariantList& valoresMadres, QString& sqlCrias,
                            QVariantList& valoresCrias) const;
    // The print formula's conditions (a blank until the window has loaded).
    void pDameCriteCrystalNodrizas(QString& condiciones) const;
    // Reloads the grid and the labels.
    void pCargaGridNodrizas();
    // The fertility labels of the grid's dams and the calves the calves query finds.
    void pCalculaFertilidad(const QString& sqlCrias, const QVariantList& valoresCrias);
    // The mean number of dams per day over a period asked with the period prompt, or given.
    void pCalculaMediaMadres();
    void pCalculaMediaMadres(const QString& desde, const QString& hasta);
    // "Generar": the question, the date's checks, then pGeneraSaneamientos.
    void pSaneamientos();
    void pGeneraSaneamientos();
    // A task-panel link by its position (1 "Nuevo" ... 4 "Imprimir").
    void pAccion(int posicion);
    // The dam card of a grid row (-1 a new one).
    void pAbreFicha(int fila);
    void pImprimeNodrizas();

    QDate mHoy = QDate::currentDate();
    bool bListo = false;

    QComboBox* CmbAnio = nullptr;
    QComboBox* CmbMes = nullptr;
    QVector<QRadioButton*> chkCrias, chkCubri, chkPartos, chkVida, rdoTipo;
    QCheckBox* chkCalc = nullptr;
    QLabel* lblMadres = nullptr;
    QLabel* lblNacidos = nullptr;
    QLabel* lblIndice = nullptr;
    QLabel* lblDiasExplo = nullptr;
    QLineEdit* teSaneamientos = nullptr;
    QPushButton* btSaneamientos = nullptr;
    QGroupBox* grupoTipo = nullptr;

protected:
    void pPrimeraActivacion() override;
    void pTrasCampo(int i) override;

private:
    void pConstruye();
    // The filter panel's fields and options tied to the filter's named fields.
    void pEnlazaFiltro();
    clsEnlaceRegistro<clsFiltroNodrizas> m_enlaceFiltro;
    void pCabeceraGridNodrizas();
    // "Orden del Listado": the orders of the print, "Codigo" chosen.
    void pCargaComboOrden();
};
