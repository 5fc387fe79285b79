#pragma once
// The sale values of one animal that has left the farm: a live value and a carcass value,
// written into the animal's exit line (weight and price per kilo) and its exit weights row of
// the exit guide. Each animal's writes are one unit of work: both stand or neither does.

#include <QString>
#include <QStringList>
#include <utility>

class clsAvisos;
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
    // written; false with nothing of this animal changed. What the read of its exit weights
    // told is added to `avisos`; its errors (a failed read of the exit line too, which does not
    // stop it) are kept for pSueltaErrores.
    bool fAnadeImpVenta(clsAvisos& avisos);
    // The error texts so far, in order, forgotten here (each shown titled "ERROR").
    QStringList pSueltaErrores() { return std::exchange(m_errores, {}); }

private:
    // The farm holds an exit document line of the animal (a read error is told and counts as none).
    bool fExisteLineaSalida() const;
    double m_canal = 0, m_vivo = 0;
    mutable QStringList m_errores;
};

// Applies the two values to every item in collection order, each animal one unit. False at the
// first animal that fails (the later ones are not written, the earlier ones keep their values).
// `avisos`: each animal's notices in order (its weights' read, then its errors titled "ERROR"),
// ending with "Ocurrió un error cargando los gasots Venta" on a failure, for the window to show.
bool fAplicaImpVenta(clsColeccion<clsImpVenta>& coleccion, clsAvisos& avisos);
