#pragma once
// The sale values of one animal that has left the farm: a live value and a carcass value,
// written into the animal's exit line (weight and price per kilo) and its exit weights row of
// the exit guide. Each animal's writes are one unit of work: both stand or neither does.

#include <QString>

template <class T>
class clsColeccion;

class clsImpVenta {
public:
    QString mCodigo;         // animal code
    double dImporVenta = 0;  // live sale value
    double dImporVentaC = 0; // carcass sale value
    double dPesoVenta = 0;   // sale weight (kept)
    QString mGuiaB;          // exit guide of the animal

    // Writes the values: CLineGan.Peso = the divisor (the carcass weight of PesosSalida; when
    // 0 the live weight; when that is 0 too, 1), CLineGan.PtsKilo = live value / divisor,
    // PesosSalida.PrecioKilo = live value, PesosSalida.PrecioKiloC = carcass value. True when
    // written; false after its message with nothing of this animal changed.
    bool fAnadeImpVenta();

private:
    // The farm holds an exit document line of the animal (a read error is told and counts as none).
    bool fExisteLineaSalida() const;
    double m_canal = 0, m_vivo = 0;
};

// Applies the two values to every item in collection order, each animal one unit. False at the
// first animal that fails ("Ocurrió un error cargando los gasots Venta" shown; the later ones
// are not written, the earlier ones keep their values).
bool fAplicaImpVenta(clsColeccion<clsImpVenta>& coleccion);
