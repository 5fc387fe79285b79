/*
 * Finds and repairs date mismatches in the HistGana lines of the working farm, whose code fFarm
 * reads from the configuration at each query. One function lists exit lines entered after they
 * left, one counts the lines whose Fecha disagrees, and one rewrites them. The count and the
 * repair use the same conditions, so a change to one must be made in the other.
 */
#include "maintenance/FechasHistorico.h"

#include <QDateTime>
#include <QVariant>

#include "common/Globales.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
QString fFarm() { return gConfiguracion().Explotacion; }
// Null gives an empty text. A value that does not convert to a date is tried again on its first
// ten characters, so "2024-03-05 00:00:00" becomes "05/03/2024"; what still fails is shown as
// stored.
QString fTextoFecha(const QVariant& v) {
    if (v.isNull()) return QString();
    QDate d = v.toDate();
    if (!d.isValid()) d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.isValid() ? d.toString(S("dd/MM/yyyy")) : v.toString();
}
}  // namespace

bool fFechasAltaMayorBaja(QVector<clsFechaErronea>& filas, QString& error) {
    filas.clear();
    error.clear();
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!gConFiches().fDameMatriz(S("SELECT Codigo, FechaAlta, FechaBaja FROM HistGana WHERE FechaAlta > FechaBaja AND "
                                    "Alta_Baja = 'B' AND IdExp = ? ORDER BY Codigo, FechaBaja"),
                                  {fFarm()}, m, n)) {
        error = gConFiches().fUltimaDescripcion();
        return false;
    }
    for (const auto& f : m) filas.append({f[0].toString().trimmed(), fTextoFecha(f[1]), fTextoFecha(f[2])});
    return true;
}

bool fCuentaFechasHistorico(long& altas, long& bajas, QString& error) {
    altas = bajas = 0;
    error.clear();
    // The counts go to locals first, so a failure of the second query leaves both outputs at 0 and
    // not one of them filled.
    QVariant a, b;
    if (!gConFiches().fDameValorV(S("SELECT COUNT(*) FROM HistGana WHERE Fecha <> FechaAlta AND Alta_Baja = 'A' AND "
                                    "IdExp = ?"),
                                  {fFarm()}, a) ||
        !gConFiches().fDameValorV(S("SELECT COUNT(*) FROM HistGana WHERE Fecha <> FechaBaja AND Alta_Baja = 'B' AND "
                                    "IdExp = ?"),
                                  {fFarm()}, b)) {
        error = gConFiches().fUltimaDescripcion();
        return false;
    }
    altas = a.toLongLong();
    bajas = b.toLongLong();
    return true;
}

bool fRegeneraFechasHistorico(QString& error) {
    clsConexionBD& f = gConFiches();
    UnidadTrabajo unidad(f);
    // The && chain stops at the first refusal, so fConfirma is reached only when both updates went
    // through. In SQL a comparison with NULL is not true, which is why lines with a missing date
    // stay untouched.
    const bool ok = unidad.fValida() &&
                    f.fEjecuta(S("UPDATE HistGana SET Fecha = FechaAlta, FechaBaja = NULL WHERE Fecha <> FechaAlta AND "
                                 "Alta_Baja = 'A' AND IdExp = ?"),
                               {fFarm()}) &&
                    f.fEjecuta(S("UPDATE HistGana SET Fecha = FechaBaja WHERE Fecha <> FechaBaja AND Alta_Baja = 'B' "
                                 "AND IdExp = ?"),
                               {fFarm()}) &&
                    unidad.fConfirma();
    if (!ok) error = f.fUltimaDescripcion();
    return ok;
}
