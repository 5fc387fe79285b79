#include "economics/SentenciaPreparada.h"

#include <QSqlError>

clsSentenciaPreparada::clsSentenciaPreparada(clsConexionBD& con, const QString& sql) : m_con(con), m_q(con.fBaseQt()) {
    m_q.setForwardOnly(true);
    m_preparada = con.fEstaAbierta() && m_q.prepare(con.fCalifica(sql));
    if (!m_preparada) {
        m_error = con.fEstaAbierta() ? fNumeroErrorJet(con.fMotor(), m_q.lastError()) : ErrorBD::NoSePuedeAbrir;
        m_descripcion = m_q.lastError().text();
    }
}

bool clsSentenciaPreparada::fEjecuta(const QVariantList& valores) {
    m_filas = 0;
    if (!m_preparada) return false;
    for (int i = 0; i < valores.size(); ++i) m_q.bindValue(i, fValorParaBD(m_con.fMotor(), valores[i]));
    if (!m_q.exec()) {
        m_error = fNumeroErrorJet(m_con.fMotor(), m_q.lastError());
        if (m_error == 0) m_error = ErrorBD::Desconocido;
        m_descripcion = m_q.lastError().text();
        return false;
    }
    m_error = 0;
    m_descripcion.clear();
    m_filas = m_q.numRowsAffected();
    return true;
}
