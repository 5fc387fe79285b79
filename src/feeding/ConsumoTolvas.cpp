/*
 * Works out the feed eaten from each hopper in two queries. The first lists the pens and groups
 * them by hopper, and the second sums the feed rows per hopper and date. The map `lugar` ties both
 * together: it gives each hopper code its position in `tolvas`, and `dias` uses the same
 * positions. The consumption then comes from the day sums alone, and hoppers without any are
 * dropped.
 */
#include "feeding/ConsumoTolvas.h"

#include <QHash>

#include "common/Globales.h"
#include "platform/clsConexionBD.h"
#include "platform/clsLectorFilas.h"
#include "platform/TextoFuente.h"

namespace {

struct clsDia {
    QDate fecha;
    double pienso = 0, acumulado = 0;
};

// The pens of the hopper asked for (its value added to `valores`), or of every hopper.
QString fCondicionTolva(const QString& tolva, QVariantList& valores) {
    if (tolva.isEmpty()) return S("L.Tolva IS NOT NULL AND L.Tolva <> ''");
    valores << tolva;
    return S("L.Tolva = ?");
}
}  // namespace

bool fConsumoTolvas(const QDate& desde, const QDate& hasta, const QString& tolva, QVector<clsConsumoTolva>& tolvas,
                    clsErrorBD& error) {
    clsConexionBD& con = gConFiches();
    tolvas.clear();
    error = {};
    const QString t = tolva.trimmed();
    // the hoppers with their pens
    QVariantList valores;
    QString sql = S("SELECT L.Tolva, T.Descripcion, L.Codigo, L.Nombre FROM Lotes L LEFT JOIN Tolvas T ON T.Codigo = "
                    "L.Tolva WHERE ");
    sql += fCondicionTolva(t, valores);
    // Keyed by the upper-case code, so "t1" and "T1" fall into one hopper, shown as first read.
    QHash<QString, int> lugar;
    {
        clsLectorFilas q(con, sql + S(" ORDER BY L.Tolva, L.Codigo"), valores);
        if (!q.fValida()) {
            error = clsErrorBD::fCon(con.fUltimoError(), q.fError());
            return false;
        }
        while (q.fSiguiente()) {
            const QString codigo = q.fTexto(0).trimmed();
            const QString clave = codigo.toUpper();
            auto it = lugar.constFind(clave);
            if (it == lugar.constEnd()) {
                clsConsumoTolva c;
                c.tolva = codigo;
                c.descripcion = q.fTexto(1).trimmed();
                tolvas << c;
                it = lugar.insert(clave, static_cast<int>(tolvas.size()) - 1);
            }
            tolvas[*it].corrales << q.fTexto(2).trimmed() + S("|") + q.fTexto(3).trimmed();
        }
        // A failed read ends the loop just as the last row does, so the error text tells them
        // apart.
        if (!q.fError().isEmpty()) {
            error = clsErrorBD::fCon(con.fUltimoError(), q.fError());
            tolvas.clear();
            return false;
        }
    }
    if (tolvas.isEmpty()) return true;
    // the sums of each hopper's feed rows per date
    valores.clear();
    sql = S("SELECT L.Tolva, P.Fecha, SUM(P.Pienso), SUM(P.Acumulado) FROM Piensos P INNER JOIN Lotes L ON "
            "L.Codigo = P.Cod WHERE ");
    // The values must follow the order of the placeholders: the hopper first, when there is one,
    // then the dates.
    sql += fCondicionTolva(t, valores);
    if (desde.isValid() && hasta.isValid()) {
        sql += S(" AND P.Fecha >= ? AND P.Fecha < ?");
        // The day after `hasta` is excluded, so an entry at 18:00 on the last day still counts.
        valores << desde << hasta.addDays(1);
    }
    QVector<QVector<clsDia>> dias(tolvas.size());
    {
        clsLectorFilas q(con, sql + S(" GROUP BY L.Tolva, P.Fecha ORDER BY L.Tolva, P.Fecha"), valores);
        if (!q.fValida()) {
            error = clsErrorBD::fCon(con.fUltimoError(), q.fError());
            tolvas.clear();
            return false;
        }
        while (q.fSiguiente()) {
            const int i = lugar.value(q.fTexto(0).trimmed().toUpper(), -1);
            const QDate fecha = q.fFecha(1);
            if (i < 0 || !fecha.isValid()) continue;
            QVector<clsDia>& d = dias[i];
            // one entry per day (rows of one day written at different times fall together)
            if (d.isEmpty() || d.last().fecha != fecha) d.append(clsDia{fecha, 0, 0});
            d.last().pienso += q.fNumero(2);
            d.last().acumulado += q.fNumero(3);
        }
        if (!q.fError().isEmpty()) {
            error = clsErrorBD::fCon(con.fUltimoError(), q.fError());
            tolvas.clear();
            return false;
        }
    }
    QVector<clsConsumoTolva> conFilas;
    for (int i = 0; i < tolvas.size(); ++i) {
        const QVector<clsDia>& d = dias[i];
        if (d.isEmpty()) continue;  // no feed in the period: not shown
        clsConsumoTolva c = tolvas[i];
        c.ultima = d.last().fecha;
        if (d.size() == 1) {
            c.unaEntrada = true;
        } else {
            // left at the first entry and put in from it up to the last; minus left at the last
            c.consumo = d.first().pienso + d.first().acumulado;
            // The last day's feed stays out, as it was put in after the stock was measured. With
            // days (feed 100, left 20), (50, 0) and (80, 30) the result is 100 + 20 + 50 - 30 =
            // 140.
            for (int k = 1; k + 1 < d.size(); ++k) c.consumo += d[k].pienso;
            c.consumo -= d.last().acumulado;
            const qint64 n = desde.isValid() ? desde.daysTo(c.ultima) : 0;
            // From 1 March to a last entry on 11 March gives 10 days. An entry on `desde` itself,
            // or no `desde`, gives 1, which also keeps the division below from dividing by zero.
            c.dias = n == 0 ? 1 : static_cast<int>(n);
            c.medio = c.consumo / c.dias;
        }
        conFilas << c;
    }
    tolvas = conFilas;
    return true;
}
