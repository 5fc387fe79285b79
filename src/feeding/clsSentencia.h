#pragma once
// One statement prepared once and run for many rows (the bulk writes of weighings and feed),
// on a handle's connection with the handle's table names qualified.

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include "platform/clsConexionBD.h"

class clsSentencia {
public:
    clsSentencia(clsConexionBD& con, const QString& sql) : m_con(con), m_q(con.fBaseQt()) {
        m_preparada = m_q.prepare(con.fCalifica(sql));
        if (!m_preparada) pAnota();
    }
    // Runs the statement with the values bound in order; false (error noted) when it fails.
    bool fEjecuta(const QVariantList& valores) {
        if (!m_preparada) return false;
        for (int i = 0; i < valores.size(); ++i) m_q.bindValue(i, fValorParaBD(m_con.fMotor(), valores.at(i)));
        if (m_q.exec()) return true;
        pAnota();
        return false;
    }
    QSqlQuery& fConsulta() { return m_q; }
    int fError() const { return m_error; }
    QString fDescripcion() const { return m_descripcion; }

private:
    void pAnota() {
        m_error = fNumeroErrorJet(m_con.fMotor(), m_q.lastError());
        m_descripcion = m_q.lastError().text();
    }
    clsConexionBD& m_con;
    QSqlQuery m_q;
    bool m_preparada = false;
    int m_error = 0;
    QString m_descripcion;
};
