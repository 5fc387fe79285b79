#pragma once
// The consumption of the feed hoppers (command 1246): a period and an optional hopper, and per
// hopper the feed consumed between its first and its last feed entry of the period, the days
// and the mean per day, its pens as the hopper's child rows.

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class frmConsulTolvas : public clsVentanaDatos {
    Q_OBJECT
public:
    frmConsulTolvas();
    void pCarga() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPBoton(int Index) override;
    bool fAyudaCampo(int Index) override;

    // The grid's columns, grouped by the hopper.
    void pFormateaGridTolvas();
    // "Mostrar Datos": the fields checked (their defaults taken), the grid filled.
    void pCalculaConsumoTolva();

    QLabel* CampoLabel2 = nullptr;
    clsReportControl* elGrid = nullptr;
};
