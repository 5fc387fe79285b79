#pragma once
// A statement prepared once on a handle and run many times with new values: for the loops that
// write or read row after row (a capture run over thousands of animals), where preparing the
// same text again for every row would cost more than running it. Every value is bound.

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <memory>

class QSqlQuery;
class clsConexionBD;

class clsSentenciaBD {
public:
    clsSentenciaBD();
    ~clsSentenciaBD();
    clsSentenciaBD(const clsSentenciaBD&) = delete;
    clsSentenciaBD& operator=(const clsSentenciaBD&) = delete;

    // Runs `sql` ('?' for each value) on `con`, prepared again only when the text or the
    // connection changed since the last run. False on failure (fUltimoError).
    bool fEjecuta(clsConexionBD& con, const QString& sql, const QVariantList& valores);
    // The same for a query: true when it ran; `hay` tells whether it gave a row, whose columns
    // come in `fila` (the statement is finished at once, so it holds no lock).
    bool fDameFila(clsConexionBD& con, const QString& sql, const QVariantList& valores, QVector<QVariant>& fila,
                   bool& hay);

    int fFilasAfectadas() const { return m_filas; }
    int fUltimoError() const { return m_error; }
    QString fUltimaDescripcion() const { return m_descripcion; }

private:
    bool fPrepara(clsConexionBD& con, const QString& sql);
    std::unique_ptr<QSqlQuery> m_q;
    QString m_sql, m_conexion;
    int m_filas = 0;
    int m_error = 0;
    QString m_descripcion;
};
