#pragma once
// The history query window ("Consultas de Historico."): the filter panel over the exit lines
// of the working farm, the grid of the lines found with their selection marks, the task panel
// (the history card of a line, the print of the ticked lines, the listing details and the bulk
// change), and the mean number of animals per day.

#include <QString>
#include <QVector>

#include "herd/ui/clsVentanaConsulta.h"
#include "herd/ConsultaHistorico.h"

class frmConsHist : public clsVentanaConsulta {
    Q_OBJECT
public:
    explicit frmConsHist(QWidget* parent = nullptr);

    void pCarga() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;
    int fUltimoCampo() const override { return 9; }

    // Builds the task panel (the text is not used).
    void pCreaPanel(QWidget* elform, const QString& mTituAux);
    // The grid query of the filter panel (empty while the window is loading).
    void pDameSQLHistorico(QString& sql, QVariantList& valores) const;
    // Reloads the grid (the rows kept while "Mantener datos en la consulta" is ticked).
    void pCargaGridHistorico();
    // The grid's columns and its one blank row.
    void pCabeceraGridHistorico();
    // Fills the list of changeable fields and the list of listing orders.
    void pCargaCombosHistorico();
    // A task-panel item by its position (1 "Modificar" ... 8 "Salir").
    void pAccion(int posicion);
    // The history card of the exit line of a grid record.
    void pAbreFicha(int fila);
    // The ticked exit lines of the grid, in grid order.
    QVector<clsLineaCambioHist> fLineasMarcadas() const;
    // The bulk change of the chosen field of the ticked lines ("Iniciar").
    void pModificacionMasivaHistorico();
    // The print of the ticked lines ("Imprimir"): the work table, then the listing.
    void pRellenaTempCensoHist(bool& ok);
    void pImprimeHistorico();
    // The filter panel as it stands.
    clsFiltroHistorico fFiltro() const;

    QComboBox* CmbAnio = nullptr;
    QComboBox* CmbMes = nullptr;
    QComboBox* cmbAnioBaj = nullptr;
    QComboBox* cmbMesBaj = nullptr;
    QCheckBox* chNotFecBaja = nullptr;
    // "Todos", "Muertes", "No Muertes"
    QVector<QRadioButton*> rdoMuertes;

protected:
    bool fRecargaTrasCampo(int i) const override { return i != 9 && i != 14 && i != 16; }
    void pRecargaGrid() override { pCargaGridHistorico(); }
    void pModificacionMasiva() override { pModificacionMasivaHistorico(); }

private:
    void pConstruye();
};
