#pragma once
// The breed windows: a catalogue window whose males' and females' daily gain and final weight
// can be passed on, after saving, to the working farm's animals of that breed.

#include "masters/ui/clsFichaCatalogo.h"

class clsFichaRaza : public clsFichaCatalogo {
    Q_OBJECT
public:
    // columnaAnimal: the animals' column that holds the breed (Raza or RazaTrabajo);
    // soloSinPeso: only animals whose gain and final weight are both 0 take the values.
    clsFichaRaza(const clsDefFicha& def, const QString& columnaAnimal, bool soloSinPeso, QWidget* parent = nullptr);

    // Gives the breed's gains and weights to the farm's animals (census and history) in one
    // transaction on the farm connection. False after an error, which has been reported.
    bool fActualizaAnimales();

protected:
    void pDespuesDeGuardar() override;

private:
    QString m_columnaAnimal;
    bool m_soloSinPeso;
};

// The fields 0 to 6 of both breed windows.
void pCamposRaza(clsDefFicha& d, int maxCodigo, int maxNombre, int maxAbreviatura);
