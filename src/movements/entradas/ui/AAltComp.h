#pragma once
// The older entry window: one guide of the working farm typed in the header, one line per
// animal checked field by field and kept in a grid (newest line first), the save of the lines
// into the census through the entry save (the guide's earlier batches' totals added), and the
// prints after it.

#include "framework/ui/ClasesQt.h"
#include "movements/entradas/ui/VentanaAltas.h"

class AAltComp : public clsVentanaAltas {
    Q_OBJECT
public:
    explicit AAltComp(QWidget* parent = nullptr);

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;
    bool fCaretAlFinal(int Index) const override { return Index == 13; }

    void pAnadeLineaAlta();
    void pBorraLinea();
    // The entry-cost item of the task panel: the guide first, then the cost step of the
    // working farm with classification 0.
    void pGastosEntrada();

    QLabel* CampoLabel2 = nullptr;
    QLabel* lblImporte = nullptr;

protected:
    void pSalidaDeCampo(int i, QWidget* ahora) override;

private:
    void pGraba();
    void pVerificaCrotal(bool& Ack);
    void pAjustaPeso();
    void pVacia();
    void pImprime(const tCabeceraAlta& c, const QVector<tLineaAlta>& lineas);

    double m_importe = 0;
};
