#pragma once
// The consultation window of the annex sheets: the frame of the register consultations (filters
// across the top, the task panel, the grid) read from the sheet's description, reloaded only
// when a filter other than the date from is left forward with a valid value, or a kind option
// is clicked. "Nuevo", "Modificar", "Borrar" and a double click open the sheet's record window;
// "Imprimir" prints the filtered list in the order of "Orden del Listado"; the annex item
// prints the official sheet of a period.

#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "registers/anexos/HojasAnexo.h"
#include "registers/ui/clsConsultaRegistro.h"

class QDate;

class clsConsultaAnexo : public clsConsultaRegistro {
    Q_OBJECT
public:
    explicit clsConsultaAnexo(const clsDefHojaAnexo& hoja, QWidget* parent = nullptr);

    void pCarga() override;
    // Reloads the grid from the filters (the record windows of some sheets call it on closing).
    void LPRellenaGrid();
    void pRefresca() override { LPRellenaGrid(); }
    bool fAyudaCampo(int Index) override;
    clsFiltroHoja fFiltro() const;
    const clsDefHojaAnexo& fHoja() const { return m_hoja; }

    QLabel* Desc = nullptr;
    QVector<QRadioButton*> RadioButton1;

protected:
    void pVerificaFiltro(const QString& Tipo, int Index, bool& Ack) override;

private:
    void pCargaOrden();
    void pImprimeListado();
    void pImprimeAnexo(const QDate& desde, const QDate& hasta);
    const clsDefHojaAnexo& m_hoja;
};
