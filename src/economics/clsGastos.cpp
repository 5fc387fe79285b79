/*
 * Works out what one animal has cost and what its sale brought, reading the animal, its pens and
 * its history through gConFiches, and the daily cost and pen names through gConTablas.
 * fCalGastosCrotal lists the animal's pen periods and hands the dated ones to pDameGastos, which
 * shares out that pen's daily costs into one matrix row. fResumenGastos and fConsumos both start
 * from the latest history line and count days up to today. A failed query ends as a zero, a false
 * or an empty text, with no message.
 */
#include "economics/clsGastos.h"

#include <QDate>
#include <QSqlQuery>
#include <cstdlib>

#include "common/Globales.h"
#include "economics/clsConsulGastos.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// A failed query, no row and a null all give 0, so a caller that divides by the result has to test
// it first, as pDameGastos does.
double fNumero(const QString& sql, const QVariantList& valores, clsConexionBD& con = gConFiches()) {
    QVector<QVariant> fila;
    bool hay = false;
    if (!con.fPrimeraFila(sql, valores, fila, hay) || !hay || fila.isEmpty() || fila.at(0).isNull()) return 0;
    return fila.at(0).toDouble();
}

// The history line of the animal's latest stay (its exit line when the stay has one): an animal
// that came back has one entry line per stay, and its days, purchase and sale are the present
// stay's, not the first one's.
struct clsUltimaEstancia {
    bool hay = false;
    QDate alta;
    double compra = 0;
    bool salida = false;
    QString guiaBaja;
};
// The sort puts undated lines last and the newest entry first; within one entry date 'B' sorts
// before 'A', so the exit line wins over the entry line.
clsUltimaEstancia fUltimaEstancia(const QString& animal) {
    clsUltimaEstancia e;
    QVector<QVariant> fila;
    if (!gConFiches().fPrimeraFila(S("SELECT FechaAlta, PrecioCompra, Alta_Baja, GuiaBaja FROM HistGana "
                                     "WHERE Codigo = ? AND IdExp = ? ORDER BY (FechaAlta IS NULL), FechaAlta DESC, "
                                     "Alta_Baja DESC, NumHoja DESC, NumRegis DESC"),
                                   {animal, fExplotacionGastos()}, fila, e.hay) ||
        !e.hay) {
        e.hay = false;
        return e;
    }
    e.alta = fFechaDeValor(fila.value(0));
    e.compra = fila.value(1).isNull() ? 0.0 : fila.value(1).toDouble();
    e.salida = fila.value(2).toString().trimmed() == QLatin1String("B");
    e.guiaBaja = fila.value(3).toString().trimmed();
    return e;
}

// The absolute value makes an entry dated 3 days ahead count 3, not -3; without a valid date the
// days are 0.
qint32 fDiasDesdeAlta(const clsUltimaEstancia& e) {
    return e.alta.isValid() ? qint32(std::llabs(e.alta.daysTo(QDate::currentDate()))) : 0;
}

double fGastoDia() {
    return fNumero(S("SELECT Importe FROM GastoDia WHERE Explotacion = ?"), {fExplotacionGastos()}, gConTablas());
}
}  // namespace

double clsGastos::fValorCompra() {
    return fNumero(S("SELECT PrecioCompra FROM Ganado WHERE Codigo = ? AND IdExp = ?"),
                   {mCodigo.trimmed(), fExplotacionGastos()});
}

double clsGastos::fConsumos() { return fGastoDia() * fDiasDesdeAlta(fUltimaEstancia(mCodigo.trimmed())); }

// lReg is the last row index, not a count: three periods give 2, while a failed query or no
// periods leave 0. A true result means that some period had a date, even if no cost was found for
// it.
bool clsGastos::fCalGastosCrotal(MatrizGastos& vMatriz, qint32& lReg) {
    lReg = 0;
    QVector<QVector<QVariant>> periodos;
    QSqlQuery* q = gConFiches().fSentencia(
        S("SELECT lote, FecAlta, FecBaja FROM Corrales WHERE codigo = ? AND IdExp = ? ORDER BY FecAlta"),
        {mCodigo.trimmed(), fExplotacionGastos()});
    if (!q) return false;
    while (q->next()) periodos.append({q->value(0), q->value(1), q->value(2)});
    // The rows are already in memory, so pDameGastos can run its own queries on this connection
    // while the loop goes on.
    q->finish();
    if (periodos.isEmpty()) return false;
    lReg = qint32(periodos.size()) - 1;
    vMatriz = MatrizGastos(periodos.size(), QVector<QVariant>(4));
    bool alguno = false;
    for (int i = 0; i < periodos.size(); ++i) {
        const QDate alta = fFechaDeValor(periodos[i].at(1)), baja = fFechaDeValor(periodos[i].at(2));
        // A period with no date at all keeps its row of four null values, so row i still belongs
        // to period i.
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
    // The upper bound is the following day, exclusive, so records with a time on the last day
    // still count: an end of 10/03 reads Partida < 11/03.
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
        // Nobody counted, or a failed count, skips the day and avoids a division by zero.
        if (n == 0) continue;
        const double c = d.at(1).isNull() ? 0.0 : d.at(1).toDouble(), g = d.at(2).isNull() ? 0.0 : d.at(2).toDouble();
        // The day is split by its own head count: consumption 30 and cost 10 among 4 animals add
        // 7.5, 2.5 and 10.
        consumo += c / n;
        gasto += g / n;
        total += (c + g) / n;
    }
    // An index outside the matrix drops the result, so the caller must size vMatriz first.
    if (iConta < 0 || iConta >= vMatriz.size()) return;
    vMatriz[iConta] = {elLote, consumo, gasto, total};
}

clsResumenGastos fResumenGastos(const QString& mIden) {
    clsResumenGastos r;
    const QString animal = mIden.trimmed(), farm = fExplotacionGastos();
    const clsUltimaEstancia e = fUltimaEstancia(animal);
    r.gastoDia = fGastoDia();
    r.dias = fDiasDesdeAlta(e);
    r.compra = e.compra;
    // the sale of that stay: the exit document of its exit guide; an animal present shows no
    // document of an earlier stay (one whose guide is on another exit line)
    QString sql = S("SELECT C.Peso, C.PtsKilo FROM CLineGan C WHERE C.codigo = ? AND C.IdExp = ?");
    QVariantList valores = {animal, farm};
    if (e.salida && !e.guiaBaja.isEmpty()) {
        sql += S(" AND C.GuiaBaja = ?");
        valores << e.guiaBaja;
    } else if (!e.salida) {
        sql += S(" AND NOT EXISTS (SELECT 1 FROM HistGana H WHERE H.Codigo = C.Codigo AND H.IdExp = C.IdExp"
                 " AND H.Alta_Baja = 'B' AND H.GuiaBaja = C.GuiaBaja)");
    }
    QVector<QVariant> fila;
    bool hay = false;
    if (gConFiches().fPrimeraFila(sql, valores, fila, hay) && hay) {
        // A line with a null weight or price still counts as a sale, with amount 0; 500 at 2.10
        // gives 1050.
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
