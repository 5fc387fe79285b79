/*
 * Works out an animal's real daily gain and its expected exit date, and looks up the breed's
 * figures and the certificate of an entry. The functions keep no state and report missing data
 * through a false or an invalid date. fDondeAltaEstancia gives the condition that picks the entry
 * line of one stay, which the card's save and delete also use.
 */
#include "herd/GananciasAnimal.h"

#include <QVariant>
#include <QVector>
#include <cmath>

#include "common/Globales.h"
#include "platform/ValoresBD.h"
#include "platform/clsConexionBD.h"

// Divides the weight change between the first and last weighing by the days between them, over all
// farms: 200 kg on 01/03 and 245 kg on 31/03 give 45 / 30 = 1.5 a day. A loss gives a negative
// gain.
bool fGananciaReal(const QString& codigo, double& ganancia) {
    QVector<QVector<QVariant>> m;
    long n = 0;
    // two weighings of one day (a change of pen, another farm): the one recorded first opens the
    // span and the one recorded last closes it, by the weighing's code
    if (!gConFiches().fDameMatriz(QStringLiteral("SELECT Fecha, Kilos FROM Pesadas WHERE CodAnimal = ? ORDER BY Fecha, Cod"),
                                  {codigo.trimmed()}, m, n) ||
        m.size() < 2)
        return false;
    const QDate primera = fFechaDeValor(m.first().value(0));
    const QDate ultima = fFechaDeValor(m.last().value(0));
    // Equal dates would make the divisor zero.
    if (!primera.isValid() || !ultima.isValid() || primera == ultima) return false;
    ganancia = (m.last().value(1).toDouble() - m.first().value(1).toDouble()) / double(primera.daysTo(ultima));
    return true;
}

QDate fFechaEstimadaBaja(const QDate& fechaAlta, double pesoCompra, double ganancia, double pesoSalida) {
    if (!fechaAlta.isValid() || ganancia == 0) return QDate();
    // Part days are dropped: from 250 to 550 kg at 1.3 a day is 230.77, so 230 days after entry.
    const double dias = std::floor((pesoSalida - pesoCompra) / ganancia);
    // An infinite or NaN result cannot be converted to a whole number of days.
    if (!std::isfinite(dias)) return QDate();
    return fechaAlta.addDays(static_cast<qint64>(dias));
}

bool fGananciaPesoRaza(const QString& tabla, const QString& codigo, const QString& sexo, double& ganancia,
                       double& pesoSalida) {
    // Both texts become part of column and table names, which cannot be bound as values, so only
    // these exact words pass. "M" reads GananciaM and PesoSalidaM.
    if ((sexo != QLatin1String("M") && sexo != QLatin1String("H")) ||
        (tabla != QLatin1String("Razas") && tabla != QLatin1String("RazaTra")))
        return false;
    QVector<QVector<QVariant>> m;
    long n = 1;
    if (!gConTablas().fDameMatriz(QStringLiteral("SELECT Ganancia%1, PesoSalida%1 FROM %2 WHERE Codigo = ?").arg(sexo, tabla),
                                  {codigo}, m, n) ||
        m.isEmpty())
        return false;
    ganancia = m[0].value(0).toDouble();
    pesoSalida = m[0].value(1).toDouble();
    return true;
}

// True means an entry line was found; its certificate date may still be invalid and its number
// Null.
bool fCertificadoEntrada(const QString& codigo, const QString& idExp, const QDate& fechaAlta, QDate& fecha,
                         QVariant& numero) {
    QVector<QVector<QVariant>> m;
    long n = 1;
    QVariantList valores;
    const QString donde = fDondeAltaEstancia(gConFiches(), codigo, idExp, fechaAlta, valores);
    if (!gConFiches().fDameMatriz(QStringLiteral("SELECT FecCerti, NumReg FROM HistGana") + donde, valores, m, n) ||
        m.isEmpty())
        return false;
    fecha = fFechaDeValor(m[0].value(0));
    numero = m[0].value(1);
    return true;
}

// Returns the condition and replaces `valores` with what it binds, in placeholder order. The date
// is added only when the animal has more than one entry line in the farm, so a single entry is
// found even if its stored date differs. If the count fails, the condition stays on code and farm.
QString fDondeAltaEstancia(clsConexionBD& con, const QVariant& codigo, const QString& idExp, const QVariant& fechaAlta,
                           QVariantList& valores) {
    QString donde = QStringLiteral(" WHERE Codigo = ? AND Alta_Baja = 'A' AND IdExp = ?");
    valores = {codigo, idExp};
    const QDate dia = fFechaDeValor(fechaAlta);
    QString entradas;
    if (dia.isValid() && con.fDameValor(QStringLiteral("SELECT COUNT(*) FROM HistGana") + donde, valores, entradas) &&
        entradas.toInt() > 1) {
        donde += QStringLiteral(" AND FechaAlta = ?");
        valores << QVariant(dia);
    }
    return donde;
}
