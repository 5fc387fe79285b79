#include "platform/clsSentenciaBD.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/clsConexionBD.h"

clsSentenciaBD::clsSentenciaBD() = default;
clsSentenciaBD::~clsSentenciaBD() = default;

bool clsSentenciaBD::fPrepara(clsConexionBD& con, const QString& sql) {
    m_error = ErrorBD::Ninguno;
    m_descripcion.clear();
    m_filas = 0;
    if (!con.fEstaAbierta()) {
        m_error = ErrorBD::NoSePuedeAbrir;
        m_descripcion = QStringLiteral("La conexión no está abierta");
        return false;
    }
    const QString nombre = con.fBaseQt().connectionName() + QLatin1Char('|') + con.mEsquema();
    if (m_q && m_sql == sql && m_conexion == nombre) return true;
    m_q = std::make_unique<QSqlQuery>(con.fBaseQt());
    m_q->setForwardOnly(true);
    if (!m_q->prepare(con.fCalifica(sql))) {
        const QSqlError e = m_q->lastError();
        m_error = fNumeroErrorJet(con.fMotor(), e);
        m_descripcion = e.databaseText().isEmpty() ? e.text() : e.databaseText();
        m_q.reset();
        return false;
    }
    m_sql = sql;
    m_conexion = nombre;
    return true;
}

bool clsSentenciaBD::fEjecuta(clsConexionBD& con, const QString& sql, const QVariantList& valores) {
    if (!fPrepara(con, sql)) return false;
    for (int i = 0; i < valores.size(); ++i) m_q->bindValue(i, fValorParaBD(con.fMotor(), valores[i]));
    if (!m_q->exec()) {
        const QSqlError e = m_q->lastError();
        m_error = fNumeroErrorJet(con.fMotor(), e);
        m_descripcion = e.databaseText().isEmpty() ? e.text() : e.databaseText();
        return false;
    }
    m_filas = m_q->numRowsAffected();
    return true;
}

bool clsSentenciaBD::fDameFila(clsConexionBD& con, const QString& sql, const QVariantList& valores,
                               QVector<QVariant>& fila, bool& hay) {
    hay = false;
    fila.clear();
    if (!fEjecuta(con, sql, valores)) return false;
    if (m_q->next()) {
        hay = true;
        const int n = m_q->record().count();
        fila.reserve(n);
        for (int c = 0; c < n; ++c) fila.append(m_q->value(c));
    }
    m_q->finish();
    return true;
}
