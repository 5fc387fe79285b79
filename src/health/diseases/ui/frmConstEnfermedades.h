#pragma once
// "Consulta de Enfermedades" (command 1227): the disease records of the working farm found by
// the filters on the records and on their animals' history lines, one ticked row each; the
// record form for a new record or the row under the cursor, the delete of the ticked rows, the
// mass change of one column, the listing LLisEnferAni, the sheet of infectious and parasitic
// diseases, the animal's card and the grid's own print.

#include <QString>
#include <QVector>

#include "framework/ui/clsVentanaDatos.h"
#include "health/diseases/ConsultaEnfermedades.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;
class clsReportControl;
class clsTaskPanel;

class frmConstEnfermedades : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmConstEnfermedades(QWidget* parent = nullptr);

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPTecla(int tecla) override;
    bool fAyudaCampo(int Index) override;

    // The task panel's items by position (1 first).
    void pAccion(int posicion);
    // "Mostrar Datos" (pCargaGridEnfermedades): the fields checked, then the grid filled.
    void pCargaGridEnfermedades();
    // "Borrar": the ticked rows.
    void pBorraMarcados();
    // "Iniciar": the mass change of the ticked rows.
    void pCambioMasivoEnfermedades();
    // "Imprimir": the listing of the query.
    void pImprimeListadoEnfermedades();
    // The sheet of infectious and parasitic diseases.
    void pImprimeLibroEnfermedades();
    // "Imprimir Report": the grid itself.
    void pImprimeGrid();
    // The record form on a grid row (-1: a new record).
    void pAbreFicha(int fila);
    // "Ir ficha Animal": the census card of the focused row's animal, or its history card.
    void pFichaAnimal();
    // The filter as the fields and options stand.
    tFiltroEnfermedades fFiltro() const;

    // The listing, the book and the grid print go to these PDF files (the first two without
    // ".pdf") instead of the viewer and the printer when they are set.
    QString mRutaExporta;
    QString mRutaLibro;
    QString mRutaGrid;

    clsTaskPanel* TaskPanel = nullptr;
    QLabel* captionTitle = nullptr;
    clsReportControl* elgrid = nullptr;
    QLineEdit* txtTitulo = nullptr;
    QComboBox* cmdCambio = nullptr;
    QPushButton* Command1 = nullptr;
    QProgressBar* Progreso = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* Desc = nullptr;
    QCheckBox* chNotFecBaja = nullptr;
    QRadioButton* lblEnferme[4] = {};
    QRadioButton* chkMacho = nullptr;
    QRadioButton* chkHembras = nullptr;
    QRadioButton* chkTodos = nullptr;
    QRadioButton* rdoMuertes[3] = {};
    QComboBox* CmbAnio = nullptr;
    QComboBox* CmbMes = nullptr;
    QComboBox* cmbAnioBaj = nullptr;
    QComboBox* cmbMesBaj = nullptr;
    QWidget* panelModif = nullptr;
    QWidget* panelDetalle = nullptr;

protected:
    void pPrimeraActivacion() override;

private:
    // Every field checked with "Actua"; false at the first refusal.
    bool fVerificaTodos();
};
