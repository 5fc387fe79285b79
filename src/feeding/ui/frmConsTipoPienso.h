#pragma once
// "Consulta de Imputación de Piensos" (command 1262): the working farm's feed-type rows picked by
// the filters, grouped by date and by the totals line of each feed type; the grid reloads as a
// filter is left forward. The window only reads.

#include <QString>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaConsultaBase.h"

struct tFiltroTipoPienso;

class frmConsTipoPienso : public clsVentanaConsultaBase {
    Q_OBJECT
public:
    explicit frmConsTipoPienso(QWidget* parent = nullptr);

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPTecla(int tecla) override;
    bool fAyudaCampo(int Index) override;

    // The grid loaded again with the filters as they stand.
    void pPonTotalesTipoPienso();
    // "Imprimir Report": the grid with the listing title as its header.
    void pImprimeGrid();

    // The grid print goes to this PDF file instead of the printer when it is set.
    QString mRutaGrid;

    QLabel* CampoLabel8 = nullptr;
    QLabel* CampoLabel9 = nullptr;

protected:
    // A filter left forward and accepted reloads the grid (but the "from" dates).
    void pTrasCampo(int i) override;
    void pPrimeraActivacion() override;

private:
    tFiltroTipoPienso fFiltro() const;
    QWidget* m_panelDetalle = nullptr;
};
