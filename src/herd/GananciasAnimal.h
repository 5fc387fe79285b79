#pragma once
// The gains both animal cards show: the real daily gain from the weighings, the breed's expected
// gain and exit weight, and the day the animal should reach its exit weight; and the entry line's
// certification both cards show when the certification body has no batch line of the animal.

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

class clsConexionBD;

// The real daily gain from the animal's earliest and latest weighings (any farm); false when
// there are not two weighing dates.
bool fGananciaReal(const QString& codigo, double& ganancia);

// The estimated exit date: entry date + the whole part, rounded down, of (exit weight − purchase
// weight) / gain days; null when the entry date is missing or the gain is 0.
QDate fFechaEstimadaBaja(const QDate& fechaAlta, double pesoCompra, double ganancia, double pesoSalida);

// The expected daily gain and exit weight of a sex ("M" or "H") in the row of `codigo` of the
// breeds table `tabla` (Razas, or RazaTra of the working breeds); false when there is no such
// row, the sex is neither or the read failed.
bool fGananciaPesoRaza(const QString& tabla, const QString& codigo, const QString& sexo, double& ganancia,
                       double& pesoSalida);

// The certification date and number (FecCerti, NumReg, as stored) of the animal's entry line in
// the farm's history, that of the stay entered on `fechaAlta` when the animal came back; false
// when it has none or the read failed.
bool fCertificadoEntrada(const QString& codigo, const QString& idExp, const QDate& fechaAlta, QDate& fecha,
                         QVariant& numero);

// The condition (" WHERE ...", its values in `valores`) of the entry line of the animal's stay
// that entered on `fechaAlta` (as stored) in the farm `idExp`. An animal that came back has an
// entry line for each stay, told by its entry date: only that stay's is meant. An animal with one
// entry line, or no date given, has every entry line of the farm meant.
QString fDondeAltaEstancia(clsConexionBD& con, const QVariant& codigo, const QString& idExp, const QVariant& fechaAlta,
                           QVariantList& valores);
