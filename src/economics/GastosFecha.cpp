#include "economics/GastosFecha.h"

#include <QSqlQuery>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "economics/clsConsulGastos.h"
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

bool fGrabaItemsFecha(ClaseFecha clase, const QVector<clsItemFecha>& items, int divisor, const QDate& hoy,
                      QString& error) {
    error.clear();
    if (items.isEmpty() || divisor <= 0) return true;
    clsConexionBD& con = gConFiches();
    const QString farm = fExplotacionGastos(), tabla = fItems(clase);
    const QString actualiza =
        S("UPDATE ") + tabla + S(" SET Importe = ? WHERE NumIden = ? AND Codigo = ? AND Fecha >= ? AND Fecha < ? AND IdExp = ?");
    const QString inserta = S("INSERT INTO ") + tabla + S(" (NumIden, Codigo, Importe, Fecha, IdExp) VALUES (?, ?, ?, ?, ?)");
    UnidadTrabajo u(con);
    if (!u.fValida()) {
        error = fError(con);
        return false;
    }
    const bool exterior = u.fEsExterior();
    if (exterior) pMarcaTransaccion(true);
    bool ok = true;
    for (const clsItemFecha& it : items) {
        QDate dia;
        if (!fDiaItemFecha(it.importe, it.fecha, hoy, dia)) continue;  // nothing to store
        const double importe = it.importe / divisor;
        const QString animal = it.animal.trimmed(), concepto = it.concepto.trimmed();
        ok = con.fEjecutaEnCache(actualiza, {importe, animal, concepto, dia, dia.addDays(1), farm}) &&
             (con.fFilasAfectadas() > 0 || con.fEjecutaEnCache(inserta, {animal, concepto, importe, dia, farm}));
        if (!ok) break;
    }
    if (ok) ok = u.fConfirma();
    if (!ok) {
        error = fError(con);
        u.pAnula();
    }
    if (exterior) pMarcaTransaccion(false);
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
