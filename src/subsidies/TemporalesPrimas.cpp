/*
 * Fills the session tables TempSacri and TempSacriCalidad from the history rows of one
 * application. Both generators create their table through clsGeneraTemporal, have fTramos fill
 * three bands using a counting function they pass in, read the animals through gConFiches and
 * write through gConFiches2 within one UnidadTrabajo. TempSacri rows are put together in memory
 * and inserted finished, while TempSacriCalidad rows are inserted blank and then updated by
 * NumReg. pConfirma is the last step, reached only when the reads and writes before it have
 * succeeded.
 */
#include "subsidies/TemporalesPrimas.h"

#include <QVariantList>
#include <functional>
#include <QVector>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "subsidies/GeneraTemporal.h"

using namespace TemporalPrima;

namespace {

// An invalid date becomes a null QVariant, so the column receives NULL instead of an invalid date.
QVariant fFecha(const QVariant& v) {
    const QDate d = fFechaDeValor(v);
    return d.isValid() ? QVariant(d) : QVariant();
}

// The leading space matters because the clause is glued straight onto the WHERE text. The order
// chosen also decides which row number each animal gets.
QString fOrden(const QString& orden) {
    return orden == QLatin1String("1") ? S(" Order By FechaBaja") : S(" Order by Codigo");
}

// The distinct animals of an application (of an age band when `tramo` is given), in the order asked.
bool fAnimales(const QString& tabla, const QString& expediente, const clsTramoPrima* tramo, bool conPeso,
               const QString& orden, QVector<QVector<QVariant>>& filas) {
    // Callers read these columns by position: 0 code, 1 birth date, 2 exit date and, only with
    // `conPeso`, 3 weight. FechaBaja is selected though no caller reads it, since fOrden may sort
    // a DISTINCT query by it. DISTINCT compares all the selected columns together, not the code
    // alone.
    QString sql = S("SELECT DISTINCT Codigo, FecNac, FechaBaja") + (conPeso ? S(", Peso") : QString()) + S(" FROM ") +
                  tabla + S(" WHERE Expediente = ? AND IdExp = ?");
    QVariantList v{expediente, gConfiguracion().Explotacion.trimmed()};
    // Both age limits are inclusive, as in the count that pGeneraTempSacri gives to fTramos; the
    // two must change together.
    if (tramo) {
        sql += S(" AND Edad >= ? AND Edad <= ?");
        v << tramo->desde << tramo->hasta;
    }
    long n = 0;
    // A false answer without an error number still counts as success, so a band with no animals is
    // not taken for a failure.
    return gConFiches().fDameMatriz(sql + fOrden(orden), v, filas, n) || gConFiches().fUltimoError() == 0;
}

// `n` changes only on success; a text that is not an integer gives 0.
bool fCuenta(const QString& sql, const QVariantList& valores, qint64& n) {
    QString v;
    if (!gConFiches().fDameValor(sql, valores, v)) return false;
    n = v.toLongLong();
    return true;
}
}  // namespace

void pGeneraTempSacri(const QString& expediente, const QString& orden, bool& ok, clsAvisos& avisos) {
    pGeneraTempSacri(expediente, orden, ok, avisos, S("HistSacriGana"));
}

void pGeneraTempSacri(const QString& expediente, const QString& orden, bool& ok, clsAvisos& avisos,
                      const QString& historia) {
    clsGeneraTemporal g(S("TempSacri"), ". Se produjo un error en la generación del temporal de Primas", avisos);
    // The three lists run in parallel with nine entries each, so a new column needs an entry at
    // the same place in all three, and in the INSERT below.
    if (!g.fCrea({S("NumReg"), S("Codigo01"), S("FecNac01"), S("Codigo02"), S("FecNac02"), S("Peso"), S("Codigo03"),
                  S("FecNac03"), S("IdExp")},
                 {7, 10, 8, 10, 8, 7, 10, 8, 10}, {0, 20, 0, 20, 0, 0, 20, 0, 3}, ok))
        return;
    const QString granja = gConfiguracion().Explotacion.trimmed();
    clsTramoPrima tramos[3];
    if (!g.fTramos(
            tramos,
            [&](const clsTramoPrima& t, qint64& n) {
                return fCuenta(S("SELECT COUNT(*) FROM ") + historia +
                                   S(" WHERE Expediente = ? AND IdExp = ? AND Edad >= ? AND Edad <= ?"),
                               {expediente, granja, t.desde, t.hasta}, n);
            },
            ok))
        return;
    const bool region0 = fDameComunidad() == QLatin1String("0");
    qint64 filas = 0;
    // With counts of 3, 5 and 2, region 0 needs 5 rows because the bands share them; elsewhere 3 +
    // 5 + 2 = 10.
    for (const clsTramoPrima& t : tramos) filas = region0 ? qMax(filas, t.animales) : filas + t.animales;
    if (filas < 1) return;

    // the rows made whole in memory from the bands' animals, then written once each
    struct tFila {
        QString codigo[3] = {S(""), S(""), S("")};  // empty, not null, as a blank row has them
        QVariant nacido[3];
        double peso = 0;
    };
    QVector<tFila> tabla(filas);
    qint64 usadas = 0;  // rows filled so far, in the regions where the bands follow each other
    for (int b = 0; b < 3; ++b) {
        if (!tramos[b].cuenta || tramos[b].animales == 0) continue;
        QVector<QVector<QVariant>> animales;
        if (!fAnimales(historia, expediente, &tramos[b], b == 1, orden, animales)) {
            g.fFalla(ok);
            return;
        }
        // band 1 in the first columns; band 2 in the second with its weights; band 3 in the
        // third in region 0, elsewhere in the second after band 2, without weight
        const bool segunda = b == 1 || (b == 2 && !region0);
        const int n = b == 0 ? 0 : (segunda ? 1 : 2);
        for (int j = 0; j < animales.size(); ++j) {
            // With 3, 5 and 2 animals outside region 0, band 2 starts at index 3 and band 3 at
            // index 8; in region 0 each band starts again at index 0.
            const qint64 r = region0 ? j : usadas + j;
            if (r >= tabla.size()) continue;  // no such row: nothing to fill
            const auto& a = animales[j];
            tFila& t = tabla[r];
            t.codigo[n] = a.value(0).toString().trimmed();
            t.nacido[n] = fFecha(a.value(1));
            // In region 0 band 3 skips this line, since it shares rows with band 2 and would wipe
            // the weights already set there.
            if (segunda) t.peso = b == 1 ? a.value(3).toDouble() : 0.0;
        }
        // Advances by the animals read, not by those counted, so the next band follows without a
        // gap.
        usadas += animales.size();
    }

    // Opened after the reading is done, so the unit spans the inserts only.
    UnidadTrabajo unidad(gConFiches2(), UnidadTrabajo::SoloSesion{});
    if (!unidad.fValida()) {
        g.fFalla(ok);
        return;
    }
    tSentenciaGuardada insercion;
    for (qint64 i = 0; i < tabla.size(); ++i) {
        const tFila& t = tabla[i];
        if (!gConFiches2().fEjecutaEnCache(
                S("INSERT INTO TempSacri (NumReg, Codigo01, FecNac01, Codigo02, FecNac02, Peso, Codigo03, FecNac03, "
                  "IdExp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {static_cast<double>(i + 1), t.codigo[0], t.nacido[0], t.codigo[1], t.nacido[1], t.peso, t.codigo[2],
                 t.nacido[2], granja},
                insercion)) {
            g.fFallaFila(ok);
            return;
        }
    }
    g.pConfirma(unidad, ok);
}

void pGeneraTempSacriCalidad(const QString& expediente, const QString& orden, bool& ok, clsAvisos& avisos) {
    clsGeneraTemporal g(S("TempSacriCalidad"),
                        ". Se produjo un error en la generación del temporal de Primas de Carne de Calidad", avisos);
    if (!g.fCrea({S("NumReg"), S("Codigo"), S("FecNac"), S("Peso")}, {7, 10, 8, 7}, {0, 20, 0, 0}, ok)) return;
    const QString granja = gConfiguracion().Explotacion.trimmed();
    clsTramoPrima tramos[3];
    // every counted band holds the whole application, whatever the ages
    if (!g.fTramos(
            tramos,
            [&](const clsTramoPrima&, qint64& n) {
                return fCuenta(S("SELECT COUNT(*) FROM HistSacriGanaCalidad WHERE Expediente = ? AND IdExp = ?"),
                               {expediente, granja}, n);
            },
            ok))
        return;
    // each animal once, in every region
    qint64 filas = 0;
    // Counted bands all report the same animals, so the maximum is taken: three counts of 12 need
    // 12 rows, not 36.
    for (const clsTramoPrima& t : tramos) filas = qMax(filas, t.animales);
    if (filas < 1) return;

    UnidadTrabajo unidad(gConFiches2(), UnidadTrabajo::SoloSesion{});
    if (!unidad.fValida()) {
        g.fFalla(ok);
        return;
    }
    // The blank rows must exist before the loop below, which only updates by NumReg.
    if (!g.fFilasVacias(filas, S("INSERT INTO TempSacriCalidad (NumReg, Codigo, FecNac, Peso) VALUES (?, '', NULL, 0)"),
                        {}, ok))
        return;
    // Each counted band goes over the same rows from the first one, rewriting code and birth date.
    // Only the pass with b == 1 reads weights, so they stay at 0 when that band is not counted.
    for (int b = 0; b < 3; ++b) {
        if (!tramos[b].cuenta) continue;
        QVector<QVector<QVariant>> animales;
        if (!fAnimales(S("HistSacriGanaCalidad"), expediente, nullptr, b == 1, orden, animales)) {
            g.fFalla(ok);
            return;
        }
        for (int j = 0; j < animales.size(); ++j) {
            const auto& a = animales[j];
            QString sql = S("UPDATE TempSacriCalidad SET Codigo = ?, FecNac = ?");
            QVariantList v{a.value(0).toString().trimmed(), fFecha(a.value(1))};
            if (b == 1) {
                sql += S(", Peso = ?");
                v << a.value(3).toDouble();
            }
            sql += S(" WHERE NumReg = ?");
            v << static_cast<double>(j + 1);
            if (!g.fActualiza(sql, v, ok)) return;
        }
    }
    g.pConfirma(unidad, ok);
}
