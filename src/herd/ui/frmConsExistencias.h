#pragma once
// The stock window ("Existencias por granjas"): the filter panel over the census, the grid of
// the purchase batches grouped by zone with a header row per farm and the farm and zone totals,
// the order list, and the print of the grid's batches with a listing title.

#include <QString>
#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaConsultaBase.h"
#include "herd/Existencias.h"

class frmConsExistencias : public clsVentanaConsultaBase {
    Q_OBJECT
public:
    explicit frmConsExistencias(QWidget* parent = nullptr);

    void pCarga() override;
    // Every index goes to the standard handler (13 the last field).
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;
    void LPTecla(int tecla) override;
    int fUltimoCampo() const override { return 13; }

    // The farm and zone totals of the grid's records.
    void pPonTotales();
    // The picture of a program resource.
    static QIcon pDameIcono(const QString& nombre);
    // The filter panel as it stands.
    clsFiltroExistencias fFiltro() const;
    // Loads the grid; false after an error (shown).
    bool pCalculaExistencias();
    // "Imprimir ": the grid's batches into TempExistencias and the listing.
    void pImprime();
    // The grid's records into the grid: their colours and preview lines, grouped by zone.
    void pPonFilas(const QVector<clsFilaExistencias>& filas);
    // A task-panel item by its position (2 "Mostrar Datos", 3 "Salir", 4 "Imprimir ").
    void pAccion(int posicion);

    // The day the estimated weight counts to (today).
    QDate mHoy = QDate::currentDate();

    // Besides the base's parts: the period, the farm options, the red rows' note and the panel
    // of the order list.
    QComboBox* CmbAnio = nullptr;
    QComboBox* CmbMes = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* optExp[2] = {};
    QLabel* Label3 = nullptr;
    QWidget* panelOrden = nullptr;

protected:
    void pPrimeraActivacion() override;

private:
    void pConstruye();
    void pCabeceraGridExistencias();
    void pPreparaPanelExistencias();
    QVector<clsFilaExistencias> m_filas;
    bool m_listo = false;
};
