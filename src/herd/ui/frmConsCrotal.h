#pragma once
// The ear-tag search ("Consulta de Crotales"): the code typed looked up in the census and the
// exit lines of every farm of the installation, one block of text per farm where it is found.

#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class QScrollArea;

class frmConsCrotal : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmConsCrotal(QWidget* parent = nullptr);

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPTecla(int tecla) override;

    // "Altas", "Bajas", "Ambas"
    QVector<QRadioButton*> rdBusca;
    QLabel* lblDescrip = nullptr;

private:
    void pBuscaCrotalExplotaciones();
};
