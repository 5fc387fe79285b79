#pragma once
// The holder-data dialog: the farm holder's tax id, address, postcode, town and province,
// kept for the running program.

#include <QStringList>

#include "framework/ui/clsVentanaDatos.h"

class ADatClie : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit ADatClie(QWidget* parent = nullptr);
    QString Titu;  // the holder's name, set by the caller before pCarga
    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;

    // The five values (tax id, address, postcode, town, province); empty when the program starts.
    static QStringList& fDatosTitular();
};
