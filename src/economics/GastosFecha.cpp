#include "economics/GastosFecha.h"

#include <QSet>
#include <QSqlQuery>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "economics/clsConsulGastos.h"
#include "platform/DialectoSQL.h"
#include "platform/FilasPorBloques.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

QString fItems(ClaseFecha c) { return c == ClaseFecha::Gastos ? S("ImpGastExtra") : S("ImporteIngresosFecha"); }
QString fConceptos(ClaseFecha c) { return c == ClaseFecha::Gastos ? S("GastoExtraordinario") : S("IngresosFecha"); }

QString fError(clsConexionBD& con) {
    const QString d = con.fUltimaDescripcion();
    return d.isEmpty() ? S("Error desconocido") : d;
}
}  // namespace

bool fDiaItemFecha(double importe, const QString& fecha, const QDate& hoy, QDate& dia) {
    const QString t = fecha.trimmed();
    if (!t.isEmpty()) {
        dia = fFechaGastos(t);
        return dia.isValid();
    }
    if (importe == 0) return false;
    dia = hoy;
    return true;
}

bool fLeeLineasFecha(ClaseFecha clase, bool consulta, const QString& animal, QVector<clsLineaFecha>& lineas,
                     QString& error) {
    lineas.clear();
    clsConexionBD& con = gConFiches();
    const QString farm = fExplotacionGastos();
    QString sql;
    QVariantList valores;
    if (consulta) {
        sql = S("SELECT I.Codigo, C.Nombre, I.Importe, I.Fecha FROM ") + fItems(clase) + S(" I INNER JOIN ") +
              fConceptos(clase) +
              S(" C ON C.Codigo = I.Codigo AND C.IdExp = I.IdExp WHERE I.NumIden = ? AND I.IdExp = ?") +
              (clase == ClaseFecha::Ingresos ? S(" AND C.Temporal = 'N'") : QString()) + S(" ORDER BY I.Codigo, I.Fecha");
        valores = {animal.trimmed(), farm};
    } else {
        sql = S("SELECT Codigo, Nombre FROM ") + fConceptos(clase) + S(" WHERE IdExp = ? AND Temporal = 'N' ORDER BY Codigo");
        valores = {farm};
    }
    bool ok = false;
    QSqlQuery q = con.fConsulta(sql, valores, ok);
    while (ok && q.next()) {
        clsLineaFecha l;
        l.codigo = q.value(0).toString();
        l.nombre = q.value(1).toString();
        if (consulta) {
            l.importeNulo = q.value(2).isNull();
            l.importe = q.value(2).toDouble();
            const QDate d = fFechaDeValor(q.value(3));
            l.fecha = d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString();
        }
        lineas.append(l);
    }
    if (!ok) error = fError(con);
    return ok;
}

namespace {

struct clsItemDia {
    QString animal, concepto;
    QDate dia;
    double importe = 0;
};

// One block of items whose keys (animal, concept, day) are all different: the stored rows of each
// key take its amount, and a key with none gets its row. An item is the same key as another when
// the columns compare equal (both back-ends compare the texts without regard to case): the caller
// never puts two such items in one block, so each statement sees every key once. The texts are
// bound as the server's case-blind text, so they compare as the columns do.
bool fGrabaBloqueFecha(clsConexionBD& con, const QString& tabla, const QString& farm, const QVector<clsItemDia>& bloque) {
    const QVector<TipoMarca> tipos{TipoMarca::Clave, TipoMarca::Clave, TipoMarca::Fecha, TipoMarca::Fecha, TipoMarca::Numero};
    const QString lista = fListaValoresSQL(con, tipos, bloque.size());
    QVariantList valores;
    valores.reserve(bloque.size() * 5 + 1);
    for (const clsItemDia& it : bloque) valores << it.animal << it.concepto << it.dia << it.dia.addDays(1) << it.importe;
    valores << farm;
    const QString delDia = S("%1.NumIden = V.column1 AND %1.Codigo = V.column2 AND %1.Fecha >= V.column3 AND "
                             "%1.Fecha < V.column4 AND %1.IdExp = ?");
    const QString actualiza = fActualizaListaSQL(con, {tabla, S("Importe = V.column5"), delDia, tipos}, bloque.size());
    const QString filaDe = S("SELECT %1 FROM ") + tabla + S(" I WHERE ") + delDia.arg(QLatin1Char('I'));
    // on the server each item's row looked for by a lateral read that the planner keeps apart, as
    // the update finds it
    const QString inserta = con.fMotor() == MotorBD::PostgreSQL
                                ? S(" LEFT JOIN LATERAL (") + filaDe.arg(S("1 AS hay")) + S(" LIMIT 1) AS K ON TRUE WHERE K.hay IS NULL")
                                : S(" WHERE NOT EXISTS (") + filaDe.arg(S("1")) + S(")");
    // kept prepared, the values bound (fEjecutaBloque): every full block has the same text
    return con.fEjecutaBloque(actualiza, valores) &&
           con.fEjecutaBloque(S("INSERT INTO ") + tabla + S(" (NumIden, Codigo, Importe, Fecha, IdExp) SELECT V.column1, "
                                                            "V.column2, V.column5, V.column3, ? FROM ") +
                                   lista + inserta,
                               QVariantList{farm} + valores);
}

}  // namespace

bool fGrabaItemsFecha(ClaseFecha clase, const QVector<clsItemFecha>& items, int divisor, const QDate& hoy,
                      QString& error) {
    error.clear();
    if (items.isEmpty() || divisor <= 0) return true;
    clsConexionBD& con = gConFiches();
    const QString farm = fExplotacionGastos(), tabla = fItems(clase);
    UnidadTrabajo u(con);
    if (!u.fValida()) {
        error = fError(con);
        return false;
    }
    const clsMarcaTransaccion marca(u.fEsExterior());
    // the items written in their order by blocks: a key met again starts the next block, so a
    // later item of a key still finds the row an earlier one stored and takes it over
    constexpr int kBloque = 2000;
    QVector<clsItemDia> bloque;
    QSet<QString> claves;
    bool ok = true;
    const auto escribe = [&] {
        ok = bloque.isEmpty() || fGrabaBloqueFecha(con, tabla, farm, bloque);
        bloque.clear();
        claves.clear();
        return ok;
    };
    for (const clsItemFecha& it : items) {
        QDate dia;
        if (!fDiaItemFecha(it.importe, it.fecha, hoy, dia)) continue;  // nothing to store
        clsItemDia d{it.animal.trimmed(), it.concepto.trimmed(), dia, it.importe / divisor};
        const QString clave = fClaveCodigo(d.animal, con.fMotor()) + QChar(0) + fClaveCodigo(d.concepto, con.fMotor()) +
                              QChar(0) + QString::number(dia.toJulianDay());
        if ((claves.contains(clave) || bloque.size() >= kBloque) && !escribe()) break;
        claves.insert(clave);
        bloque.append(d);
    }
    if (ok) escribe();
    if (ok) ok = u.fConfirma();
    if (!ok) {
        error = fError(con);
        u.pAnula();
    }
    return ok;
}

bool fBorraLineaFecha(ClaseFecha clase, const QString& animal, const QString& concepto, double importe,
                      const QString& fecha, QString& error) {
    clsConexionBD& con = gConFiches();
    QString sql = S("DELETE FROM ") + fItems(clase) + S(" WHERE NumIden = ? AND Codigo = ? AND IdExp = ?");
    QVariantList valores = {animal.trimmed(), concepto.trimmed(), fExplotacionGastos()};
    const QDate dia = fFechaGastos(fecha.trimmed());
    if (!fecha.trimmed().isEmpty() && importe == 0 && dia.isValid()) {
        sql += S(" AND Fecha >= ? AND Fecha < ?");
        valores << dia << dia.addDays(1);
    }
    if (con.fEjecuta(sql, valores)) return true;
    error = fError(con);
    return false;
}
