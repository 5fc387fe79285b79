#pragma once
// A statement of a handle prepared once and run many times with new bound values, for the
// imputations that write thousands of rows in one unit. The text is qualified by the handle
// (another farm's file joined to the connection), the values bound as the handle binds them;
// a failure leaves its error number and text for the caller's report.

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include "platform/clsConexionBD.h"

class clsSentenciaPreparada {
public:
    clsSentenciaPreparada(clsConexionBD& con, const QString& sql);
    bool fEjecuta(const QVariantList& valores);
    int fFilasAfectadas() const { return m_filas; }
    int fError() const { return m_error; }
    const QString& fDescripcion() const { return m_descripcion; }

private:
    clsConexionBD& m_con;
    QSqlQuery m_q;
    bool m_preparada = false;
    int m_filas = 0;
    int m_error = 0;
    QString m_descripcion;
};

// The same statement texts run once per animal by thousands of calculator and imputer objects
// are prepared once per connection and kept: the statement of that text on that connection, its
// values bound, run. nullptr (with the error) when it could not run. The caller reads its rows
// and ends with finish(), so no read stays open. A statement of a connection that has been
// closed is never reused.
QSqlQuery* fSentenciaGuardada(clsConexionBD& con, const QString& sql, const QVariantList& valores, int* error = nullptr,
                              QString* descripcion = nullptr);

class UnidadTrabajo;
// Rolls the unit back and shows the connection's last error (pMensajeErrorBD).
void pAnulaEInforma(UnidadTrabajo& unidad, clsConexionBD& con);
