/*
 * Runs prepared statements repeatedly, in two ways: an object that holds one statement for its own
 * lifetime, and a function that keeps statements in a map for the whole program. Both qualify the
 * text through the connection, convert the values for its engine and bind them by position, so
 * values must follow the order of the placeholders. Failures come back as an error number and a
 * text, with 0 meaning success.
 */
#include "economics/SentenciaPreparada.h"

#include <QHash>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>

#include "common/Rutinas.h"
#include "platform/UnidadTrabajo.h"
#include <map>
#include <memory>

// A closed connection is never asked to prepare. A failure here is kept in the object, and each
// later fEjecuta returns false with that same error still readable.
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
        // An error with no known number would otherwise read as success.
        if (m_error == 0) m_error = ErrorBD::Desconocido;
        m_descripcion = m_q.lastError().text();
        return false;
    }
    m_error = 0;
    m_descripcion.clear();
    m_filas = m_q.numRowsAffected();
    return true;
}

namespace {

// The QPointer turns null when the driver is destroyed, which shows that the kept query belongs to
// a dead connection.
struct clsGuardada {
    QPointer<QSqlDriver> driver;
    std::unique_ptr<QSqlQuery> q;
};

}  // namespace

// The map owns the returned query, so the caller must not delete it. Another call with the same
// text on the same connection runs that same query again, so its rows must be read before then.
QSqlQuery* fSentenciaGuardada(clsConexionBD& con, const QString& sql, const QVariantList& valores, int* error,
                              QString* descripcion) {
    // never destroyed: the statements may outlive the connections at the program's end
    static auto* guardadas = new std::map<QString, clsGuardada>;
    auto falla = [&](const QSqlError& e) -> QSqlQuery* {
        if (error) *error = con.fEstaAbierta() ? fNumeroErrorJet(con.fMotor(), e) : ErrorBD::NoSePuedeAbrir;
        if (error && *error == 0) *error = ErrorBD::Desconocido;
        if (descripcion) *descripcion = e.text();
        return nullptr;
    };
    if (!con.fEstaAbierta()) return falla(QSqlError());
    QSqlDatabase db = con.fBaseQt();
    const QString texto = con.fCalifica(sql);
    clsGuardada& g = (*guardadas)[db.connectionName() + QChar(0x1f) + texto];
    QSqlError primero;
    for (int intento = 0; intento < 2; ++intento) {
        // A reopened connection can keep its name but have another driver, so the map key alone
        // does not prove that the statement is still usable.
        const bool nueva = !g.q || g.driver.isNull() || g.driver != db.driver();
        if (nueva) {
            g.q = std::make_unique<QSqlQuery>(db);
            // (the server driver's forward-only results do not survive another statement meanwhile)
            g.q->setForwardOnly(con.fMotor() == MotorBD::SQLite);
            g.driver = db.driver();
            if (!g.q->prepare(texto)) {
                const QSqlError e = g.q->lastError();
                g.q.reset();
                return falla(e);
            }
        }
        g.q->finish();
        for (int i = 0; i < valores.size(); ++i) g.q->bindValue(i, fValorParaBD(con.fMotor(), valores[i]));
        if (g.q->exec()) {
            if (error) *error = 0;
            return g.q.get();
        }
        const QSqlError e = g.q->lastError();
        g.q.reset();
        // If a kept statement fails, it is dropped and the second pass prepares a new one. If that
        // one fails to run too, the first error is the one reported. A statement that was new on
        // the first pass is not retried.
        if (intento == 0) primero = e;
        // a statement kept from before the connection was closed and opened again is prepared anew
        if (nueva) return falla(primero);
    }
    return falla(primero);
}

void pAnulaEInforma(UnidadTrabajo& unidad, clsConexionBD& con) {
    // The error is copied before the rollback, which could replace the connection's last error
    // with its own.
    const int numero = con.fUltimoError();
    const QString texto = con.fUltimaDescripcion();
    unidad.pAnula();
    pMensajeErrorBD(numero ? numero : ErrorBD::Desconocido, QString(), texto);
}
