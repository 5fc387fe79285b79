#pragma once
// "Consulta de Enfermedades" (command 1227): the disease records of the working farm found by
// the filters on the records and on their animals' history lines, one ticked row each; the
// record form for a new record or the row under the cursor, the delete of the ticked rows, the
// mass change of one column, the listing LLisEnferAni, the sheet of infectious and parasitic
// diseases, the animal's card and the grid's own print.

#include "framework/ui/ClasesQt.h"
#include "health/diseases/ConsultaEnfermedades.h"
#include "health/ui/ConsultaSanidad.h"

class frmConstEnfermedades : public clsConsultaSanidad {
    Q_OBJECT
public:
    explicit frmConstEnfermedades(QWidget* parent = nullptr);

    void pCarga() override;
    // LPBoton and LPTecla are the query body's: 0 closes, 7 the lookup, the standard keys.
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;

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
    // The record form on a grid row (-1: a new record).
    void pAbreFicha(int fila);
    // "Ir ficha Animal": the census card of the focused row's animal, or its history card.
    void pFichaAnimal();
    // The filter as the fields and options stand.
    tFiltroEnfermedades fFiltro() const;

    // The book goes to this PDF file (without ".pdf") instead of the viewer when it is set.
    QString mRutaLibro;

    clsReportControl*& elgrid = elGrid;  // this window's grid is "elgrid"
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
};
