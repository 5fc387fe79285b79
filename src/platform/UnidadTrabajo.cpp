#include "platform/UnidadTrabajo.h"

#include "platform/clsConexionBD.h"

UnidadTrabajo::UnidadTrabajo(clsConexionBD& conexion) : m_con(conexion) {
    m_exterior = !m_con.fEnTransaccion();
    m_iniciada = m_con.fIniciaTransaccion();
}

UnidadTrabajo::~UnidadTrabajo() {
    if (fValida()) pAnula();
}

bool UnidadTrabajo::fConfirma() {
    if (!fValida()) return false;
    m_cerrada = true;
    return m_con.fConfirmaTransaccion();
}

void UnidadTrabajo::pAnula() {
    if (!fValida()) return;
    m_cerrada = true;
    m_con.fAnulaTransaccion();
}

bool fLeeBloqueando(clsConexionBD& con, const QString& sql, const QVariantList& valores,
                    QVector<QVector<QVariant>>& filas) {
    filas.clear();
    if (!con.fEnTransaccion()) return false;
    QString texto = sql;
    if (con.fMotor() == MotorBD::PostgreSQL) texto += QStringLiteral(" FOR UPDATE");
    long n = 0;
    return con.fDameMatriz(texto, valores, filas, n);
}

bool fSiguienteNumero(clsConexionBD& con, const QString& tabla, const QString& campo,
                      const QString& condicion, const QVariantList& valores, qint64& numero,
                      qint64 incremento) {
    numero = 0;
    if (!con.fEnTransaccion()) return false;
    const QString donde = condicion.trimmed().isEmpty() ? QString()
                                                        : QStringLiteral(" WHERE ") + condicion;
    UnidadTrabajo unidad(con);  // a savepoint: a refused update leaves the counter as it was
    if (!unidad.fValida()) return false;
    QVector<QVector<QVariant>> filas;
    if (!fLeeBloqueando(con, QStringLiteral("SELECT %1 FROM %2%3").arg(campo, tabla, donde),
                        valores, filas) ||
        filas.isEmpty())
        return false;
    const qint64 siguiente = filas.first().value(0).toLongLong() + incremento;
    QVariantList v{siguiente};
    v += valores;
    if (!con.fEjecuta(QStringLiteral("UPDATE %1 SET %2 = ?%3").arg(tabla, campo, donde), v) ||
        con.fFilasAfectadas() < 1)
        return false;
    if (!unidad.fConfirma()) return false;
    numero = siguiente;
    return true;
}
