#include "herd/GananciasAnimal.h"

#include <QVariant>
#include <QVector>
#include <cmath>

#include "common/Globales.h"
#include "platform/clsConexionBD.h"

bool fGananciaReal(const QString& codigo, double& ganancia) {
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!gConFiches().fDameMatriz(QStringLiteral("SELECT Fecha, Kilos FROM Pesadas WHERE CodAnimal = ? ORDER BY Fecha"),
                                  {codigo.trimmed()}, m, n) ||
        m.size() < 2)
        return false;
    const QDate primera = fFechaDeValor(m.first().value(0));
    const QDate ultima = fFechaDeValor(m.last().value(0));
    if (!primera.isValid() || !ultima.isValid() || primera == ultima) return false;
    ganancia = (m.last().value(1).toDouble() - m.first().value(1).toDouble()) / double(primera.daysTo(ultima));
    return true;
}

QDate fFechaEstimadaBaja(const QDate& fechaAlta, double pesoCompra, double ganancia, double pesoSalida) {
    if (!fechaAlta.isValid() || ganancia == 0) return QDate();
    const double dias = std::floor((pesoSalida - pesoCompra) / ganancia);
    if (!std::isfinite(dias)) return QDate();
    return fechaAlta.addDays(static_cast<qint64>(dias));
}
