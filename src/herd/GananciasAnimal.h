#pragma once
// The gains both animal cards show: the real daily gain from the weighings and the day the
// animal should reach its exit weight.

#include <QDate>
#include <QString>

// The real daily gain from the animal's earliest and latest weighings (any farm); false when
// there are not two weighing dates.
bool fGananciaReal(const QString& codigo, double& ganancia);

// The estimated exit date: entry date + the whole part, rounded down, of (exit weight − purchase
// weight) / gain days; null when the entry date is missing or the gain is 0.
QDate fFechaEstimadaBaja(const QDate& fechaAlta, double pesoCompra, double ganancia, double pesoSalida);
