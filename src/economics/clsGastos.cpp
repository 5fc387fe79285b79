#include "economics/clsGastos.h"

#include <QDate>
#include <QSqlQuery>
#include <cstdlib>

#include "common/Globales.h"
#include "economics/clsConsulGastos.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

double fNumero(const QString& sql, const QVariantList& valores, clsConexionBD& con = gConFiches()) {
    QVector<QVariant> fila;
    bool hay = false;
    if (!con.fPrimeraFila(sql, valores, fila, hay) || !hay || fila.isEmpty() || fila.at(0).isNull()) return 0;
    return fila.at(0).toDouble();
}

qint32 fDiasDesdeAlta(const QString& animal) {
    QVector<QVariant> fila;
    bool hay = false;
    if (!gConFiches().fPrimeraFila(S("SELECT FechaAlta FROM HistGana WHERE Codigo = ? AND IdExp = ? "
                                     "ORDER BY Alta_Baja, NumHoja, NumRegis"),
                                   {animal, fExplotacionGastos()}, fila, hay) ||
        !hay)
        return 0;
    const QDate alta = fFechaDeValor(fila.value(0));
    return alta.isValid() ? qint32(std::llabs(alta.daysTo(QDate::currentDate()))) : 0;
}

double fGastoDia() {
    return fNumero(S("SELECT Importe FROM GastoDia WHERE Explotacion = ?"), {fExplotacionGastos()}, gConTablas());
}
}  // namespace

double clsGastos::fValorCompra() {
    return fNumero(S("SELECT PrecioCompra FROM Ganado WHERE Codigo = ? AND IdExp = ?"),
                   {mCodigo.trimmed(), fExplotacionGastos()});
}

double clsGastos::fConsumos() { return fGastoDia() * fDiasDesdeAlta(mCodigo.trimmed()); }

bool clsGastos::fCalGastosCrotal(MatrizGastos& vMatriz, qint32& lReg) {
    lReg = 0;
    QVector<QVector<QVariant>> periodos;
    QSqlQuery* q = gConFiches().fSentencia(
        S("SELECT lote, FecAlta, FecBaja FROM Corrales WHERE codigo = ? AND IdExp = ? ORDER BY FecAlta"),
        {mCodigo.trimmed(), fExplotacionGastos()});
    if (!q) return false;
    while (q->next()) periodos.append({q->value(0), q->value(1), q->value(2)});
    q->finish();
    if (periodos.isEmpty()) return false;
    lReg = qint32(periodos.size()) - 1;
    vMatriz = MatrizGastos(periodos.size(), QVector<QVariant>(4));
    bool alguno = false;
    for (int i = 0; i < periodos.size(); ++i) {
        const QDate alta = fFechaDeValor(periodos[i].at(1)), baja = fFechaDeValor(periodos[i].at(2));
        if (!alta.isValid() && !baja.isValid()) continue;
        pDameGastos(vMatriz, periodos[i].at(0).toString(), alta.isValid() ? alta.toString(S("dd/MM/yyyy")) : QString(),
                    baja.isValid() ? baja.toString(S("dd/MM/yyyy")) : QString(), qint16(i));
        alguno = true;
    }
    return alguno;
}

void clsGastos::pDameGastos(MatrizGastos& vMatriz, const QString& elLote, const QString& mFecAlta,
                            const QString& mFecBaja, qint16 iConta) {
    const QString farm = fExplotacionGastos();
    QString sql = S("SELECT Partida, ImporConsu, ImporGasto FROM CabeGasto WHERE Codigo = ? AND IdExp = ?");
    QVariantList valores = {elLote, farm};
    const QDate desde = fFechaGastos(mFecAlta), hasta = fFechaGastos(mFecBaja);
    if (desde.isValid()) {
        sql += S(" AND Partida >= ?");
        valores << desde;
    }
    if (hasta.isValid()) {
        sql += S(" AND Partida < ?");
        valores << hasta.addDays(1);
    }
    QVector<QVector<QVariant>> dias;
    QSqlQuery* q = gConFiches().fSentencia(sql + S(" ORDER BY Partida"), valores);
    if (!q) return;
    while (q->next()) dias.append({q->value(0), q->value(1), q->value(2)});
    q->finish();
    double consumo = 0, gasto = 0, total = 0;
    for (const auto& d : dias) {
        const QDate p = fFechaDeValor(d.at(0));
        if (!p.isValid()) continue;
        // the animals in the pen that day
        const double n = fNumero(S("SELECT COUNT(*) FROM Corrales WHERE lote = ? AND IdExp = ? AND FecAlta < ? "
                                   "AND (FecBaja IS NULL OR FecBaja >= ?)"),
                                 {elLote, farm, p.addDays(1), p});
        if (n == 0) continue;
        const double c = d.at(1).isNull() ? 0.0 : d.at(1).toDouble(), g = d.at(2).isNull() ? 0.0 : d.at(2).toDouble();
        consumo += c / n;
        gasto += g / n;
        total += (c + g) / n;
    }
    if (iConta < 0 || iConta >= vMatriz.size()) return;
    vMatriz[iConta] = {elLote, consumo, gasto, total};
}

clsResumenGastos fResumenGastos(const QString& mIden) {
    clsResumenGastos r;
    const QString animal = mIden.trimmed(), farm = fExplotacionGastos();
    r.gastoDia = fGastoDia();
    r.dias = fDiasDesdeAlta(animal);
    r.compra = fNumero(S("SELECT PrecioCompra FROM HistGana WHERE Codigo = ? AND IdExp = ? ORDER BY Alta_Baja, NumHoja, NumRegis"),
                       {animal, farm});
    QVector<QVariant> fila;
    bool hay = false;
    if (gConFiches().fPrimeraFila(S("SELECT Peso, PtsKilo FROM CLineGan WHERE codigo = ? AND IdExp = ?"), {animal, farm},
                                  fila, hay) &&
        hay) {
        r.hayVenta = true;
        r.venta = (fila.value(0).isNull() ? 0.0 : fila.value(0).toDouble()) *
                  (fila.value(1).isNull() ? 0.0 : fila.value(1).toDouble());
    }
    return r;
}

QString fNombreCorral(const QString& codigo) {
    QVector<QVariant> fila;
    bool hay = false;
    if (!gConTablas().fPrimeraFila(S("SELECT Nombre FROM Lotes WHERE codigo = ?"), {codigo}, fila, hay) || !hay) return {};
    return fila.value(0).toString();
}
