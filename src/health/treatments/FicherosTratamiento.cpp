/*
 * Looks up farm, prescription, medicine and history data for the treatment code, and converts
 * dates between window text and database values. Reads that may concern another farm first get a
 * qualified table name from fTablaDeExplotacion, which hides the difference between a server
 * schema and an attached file; an empty name means the farm cannot be reached. Names are placed in
 * the SQL text while values are bound. No state is kept here between calls: the functions use the
 * global connections or the one passed in.
 */
#include "health/treatments/FicherosTratamiento.h"

#include "common/Globales.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"

// Read from the configuration on each call, so a change of working farm takes effect at once.
QString fExplotacionActual() { return QString(gConfiguracion().Explotacion).trimmed(); }

QString fTablaDeExplotacion(const QString& codigo, const QString& tabla) {
    const QString c = codigo.trimmed();
    if (c.isEmpty() || c == fExplotacionActual()) return tabla;
    // The code becomes part of a schema or file name, which cannot be bound as a value, so it has
    // to pass this check before it is used.
    if (!fCodigoExplotacionValido(c)) return QString();
    // Code 07 gives "Fiches07" plus the back-end's extension. The server derives its schema from
    // that same name, while the embedded engine attaches the file and qualifies the table with the
    // alias it gets.
    const QString fichero = QStringLiteral("Fiches") + c + fExtensionBD();
    clsConexionBD& con = gConFiches();
    if (con.fMotor() == MotorBD::PostgreSQL) return clsConexionBD::fEsquemaDeFichero(fichero) + QLatin1Char('.') + tabla;
    QString alias;
    if (!con.fAdjunta(fRutaEnCarpeta(fCarpetaDatos(), fichero), &alias)) return QString();
    return alias + QLatin1Char('.') + tabla;
}

void pOficialResponsable(QString& oficial, QString& responsable) {
    // Cleared first so that a failed read or a missing row leaves both empty and not holding
    // earlier values.
    oficial.clear();
    responsable.clear();
    QVector<QVector<QVariant>> filas;
    long n = 1;
    // The farm's code goes through a number, which drops leading zeros: farm 07 is looked up as
    // "7".
    if (gConEmpresas().fDameMatriz(QStringLiteral("SELECT Codigo_oficial, NombreResp FROM Explotaciones WHERE Id = ?"),
                                   {QString::number(fExplotacionActual().toInt())}, filas, n) &&
        !filas.isEmpty()) {
        oficial = filas[0].value(0).toString().trimmed();
        responsable = filas[0].value(1).toString().trimmed();
    }
}

QString fTextoDeFechaBD(const QVariant& valor) {
    if (valor.isNull() || !valor.isValid()) return QString();
    QDate d;
    if (valor.typeId() == QMetaType::QDateTime) d = valor.toDateTime().date();
    else if (valor.typeId() == QMetaType::QDate) d = valor.toDate();
    else {
        // Only the first ten characters are parsed, so "2024-03-05 00:00:00" becomes 05/03/2024.
        // Text that does not start with such a date is returned trimmed but otherwise unchanged.
        const QString t = valor.toString().trimmed();
        d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
        if (!d.isValid()) return t;
    }
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QVariant fFechaParaBD(const QString& texto) {
    const QDate d = fFechaDeTexto(texto);
    // The Null still carries the date type, so the column receives a real Null and not an empty
    // text.
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

QDate fFechaSupresion(const QDate& tratamiento, double diasEspera) {
    // The cast cuts towards zero: 2.9 days count as 2, and 0 days give the treatment date itself.
    return tratamiento.isValid() ? tratamiento.addDays(static_cast<qint64>(diasEspera)) : QDate();
}

// Use it together with fDiaColumna: both sides are cut to the day, so a time stored with the date
// does not affect the comparison.
QString fDiaSQL(const clsConexionBD& con) {
    return con.fMotor() == MotorBD::PostgreSQL ? QStringLiteral("CAST(? AS date)") : QStringLiteral("date(?)");
}

QString fDiaColumna(const clsConexionBD& con, const QString& columna) {
    return con.fMotor() == MotorBD::PostgreSQL ? QStringLiteral("CAST(%1 AS date)").arg(columna)
                                               : QStringLiteral("date(%1)").arg(columna);
}

bool fNuevaCompraReceta(clsConexionBD& f, const QString& receta, const QVariant& fecha, const QString& medicamento,
                        const QString& farm, const QString& compras) {
    qint64 id = 0;
    // The number is drawn first because the check below relies on the lock being held by then.
    // With a greatest Id of 41 in the farm, the new row gets 42.
    if (!fSiguienteMayor(f, compras, QStringLiteral("Id"), QStringLiteral("IdExp = ?"), {farm}, id)) return false;
    // looked at under the lock: a purchase another user made meanwhile for it is the one
    if (f.fExiste(QStringLiteral("SELECT 1 FROM %1 WHERE Receta = ? AND IdExp = ?").arg(compras), {receta, farm}))
        return true;
    // Reached when fExiste gave false, which may also mean that the lookup failed; the insert goes
    // ahead only if no error is pending.
    return f.fUltimoError() == ErrorBD::Ninguno &&
           f.fEjecuta(QStringLiteral("INSERT INTO %1 (Id, Fecha, Receta, Medicamento, IdExp) VALUES (?, ?, ?, ?, ?)")
                          .arg(compras),
                      {double(id), fecha, receta, medicamento, farm});
}

// A text that is no date is bound as Null, which equals nothing in SQL, so the answer is then
// false.
bool fExisteTratamiento(const QString& animal, const QString& fecha, const QString& medicamento, const QString& idExp) {
    return gConFiches().fExiste(QStringLiteral("SELECT NumIden FROM Tratamientos WHERE NumIden = ? AND FechaTratamiento = ? "
                                               "AND Medicamento = ? AND IdExp = ?"),
                                {animal, fFechaParaBD(fecha), medicamento, idExp});
}

// `nacimiento` is assigned only when the line was found; a true result can still carry a Null
// date.
bool fNacimientoEntrada(const QString& animal, const QString& idExp, QVariant& nacimiento) {
    QVector<QVariant> fila;
    bool hay = false;
    if (!gConFiches().fPrimeraFila(QStringLiteral("SELECT FecNac FROM HistGana WHERE Codigo = ? AND Alta_Baja = 'A' AND IdExp = ?"),
                                   {animal, idExp}, fila, hay) ||
        !hay)
        return false;
    nacimiento = fila.value(0);
    return true;
}

bool fRecetasRecientes(const QString& idExp, const QString& medicamento, const QDate& tratamiento,
                       QVector<QVector<QVariant>>& filas) {
    filas.clear();
    const QString recetas = fTablaDeExplotacion(idExp, QStringLiteral("Recetas"));
    if (recetas.isEmpty() || !tratamiento.isValid()) return false;
    // The limit of 30 stands both here and in the LIMIT clause, so change them together.
    long n = 30;
    // Comparing with the following day keeps purchases made at any hour of the treatment day: for
    // a treatment on 10/03, everything before 11/03 at 00:00 qualifies. The order goes by Fecha,
    // not by the purchase date used in the filter.
    return gConFiches().fDameMatriz(QStringLiteral("SELECT NumReceta, FecCompra FROM %1 WHERE Medicamento = ? AND FecCompra < ? "
                                                   "AND IdExp = ? ORDER BY Fecha DESC, NumReceta LIMIT 30")
                                        .arg(recetas),
                                    {medicamento, tratamiento.addDays(1), idExp.trimmed()}, filas, n);
}

bool fLeeCabeceraReceta(const QString& idExp, const QString& numero, tCabeceraReceta& r, bool& hay, QString& error) {
    hay = false;
    error.clear();
    const QString recetas = fTablaDeExplotacion(idExp, QStringLiteral("Recetas"));
    QVector<QVector<QVariant>> filas;
    long n = 1;
    clsConexionBD& f = gConFiches();
    if (recetas.isEmpty() ||
        !f.fDameMatriz(QStringLiteral("SELECT Dps, Observaciones, Colegiado, Excepcional, Fecha, Proveedor FROM %1 "
                                      "WHERE NumReceta = ?")
                           .arg(recetas),
                       {numero}, filas, n)) {
        error = f.fUltimaDescripcion();
        return false;
    }
    // A missing prescription is a successful read: the result is true, `hay` stays false and `r`
    // is not touched, so test `hay` before using `r`.
    if (filas.isEmpty()) return true;
    const auto& v = filas[0];
    hay = true;
    // The values are matched to the structure's members by position, so the SELECT and
    // tCabeceraReceta must keep the same order.
    r = {v.value(0), v.value(1), v.value(2), v.value(3), v.value(4), v.value(5)};
    return true;
}

double fDosisMedicamento(const QString& medicamento) {
    QVariant administrar;
    // A Null dose converts to 0 as well, so callers cannot tell it from a stored 0 or from a
    // failed read.
    if (gConTablas().fDameValorV(QStringLiteral("SELECT Administrar FROM Medicamentos WHERE Codigo = ?"), {medicamento},
                                 administrar))
        return administrar.toDouble();
    return 0;
}

bool fFilasConsulta(const QString& sql, const QVariantList& valores, QVector<QVector<QVariant>>& filas, QString& error) {
    clsConexionBD& con = gConFiches();
    long cuantas = 500000;
    // A false from fDameMatriz with no error pending is not treated as a failure; `error` is
    // filled only when the connection really reports one.
    if (con.fDameMatriz(sql, valores, filas, cuantas) || con.fUltimoError() == ErrorBD::Ninguno) return true;
    error = con.fUltimaDescripcion();
    return false;
}

bool fFilasConsultaGrid(clsModeloReport& m, int& n, const std::function<void(QString&, QVariantList&)>& monta,
                        QVector<QVector<QVariant>>& filas, QString& error) {
    // The grid is emptied before the query runs, so after a failed read it shows nothing rather
    // than the rows of the previous search.
    n = 0;
    m.pBorraFilas();
    QString sql;
    QVariantList valores;
    // One callback fills both the text and the values, which keeps the placeholders and their
    // values in the same order.
    monta(sql, valores);
    return fFilasConsulta(sql, valores, filas, error);
}
