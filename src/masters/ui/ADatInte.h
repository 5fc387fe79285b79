#pragma once
// The exchange-folders window: the five folders and drives of the data exchange, kept in
// INTERFAC.CAB in the data folder.

#include <QPushButton>

#include "framework/ui/clsVentanaDatos.h"

class ADatInte : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit ADatInte(QWidget* parent = nullptr);
    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    // Every value is accepted except one that INTERFAC.CAB cannot hold.
    void VerifCampo(int Index, bool& ok);

private:
    void pPonRuta(int Index, const QString& ruta);
};
