#pragma once
// The census at a past date: the males, females and sheet of the book on a day (the totals
// after the last movement of that year on or before it), or the listing of that sheet.

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class frmConsCensoRetro : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmConsCensoRetro(QWidget* parent = nullptr);
    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void pCensoAFecha();

    QVector<QRadioButton*> chkMuestra;
    QLabel* lblDescrip = nullptr;
    QString mRutaExporta;  // when set, listings are exported there (.pdf added)
};
