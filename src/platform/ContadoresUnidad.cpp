/*
 * Holds counter rows in memory during a unit of work and writes the changed ones back when a
 * statement is about to touch their table. Each change first passes through pAnota, which saves
 * the row's earlier state in the innermost level of m_deshacer. pLiberaPunto hands that state to
 * the enclosing level, while pAnulaPunto puts it back. The table locks noted follow the same
 * nesting in m_bloqueosPunto, with m_bloqueos as the unit's own level.
 */
#include "platform/ContadoresUnidad.h"

#include <QSqlError>
#include <QSqlQuery>

// The pointer leads into m_filas itself, so it must not be kept across a call that changes the
// rows.
const clsContadoresUnidad::tFila* clsContadoresUnidad::fFila(const QString& clave) const {
    const auto it = m_filas.constFind(clave);
    return it == m_filas.constEnd() ? nullptr : &it.value();
}

void clsContadoresUnidad::pAnota(const QString& clave) {
    if (m_deshacer.isEmpty()) return;  // the outermost: its rollback forgets everything
    auto& antes = m_deshacer.last();
    if (antes.contains(clave)) return;  // the state the savepoint opened with is already kept
    const auto it = m_filas.constFind(clave);
    // An empty optional records that the row was not held, so undoing removes it.
    antes.insert(clave, it == m_filas.constEnd() ? std::nullopt : std::optional<tFila>(it.value()));
}

void clsContadoresUnidad::pGuarda(const QString& clave, tFila fila) {
    pAnota(clave);
    m_filas.insert(clave, std::move(fila));
}

// With `escrita` the values are already in the database, so nothing is left pending; without it
// the row waits for fEscribeYOlvida. The mark f.escrita, once set, stays. A key not held, or a
// different number of values, gives false and changes nothing.
bool clsContadoresUnidad::fCambia(const QString& clave, const QVector<QVariant>& valores, bool escrita) {
    const auto it = m_filas.find(clave);
    if (it == m_filas.end() || valores.size() != it->campos.size()) return false;
    pAnota(clave);
    tFila& f = m_filas[clave];
    f.valores = valores;
    f.cambiada = !escrita;
    f.escrita = f.escrita || escrita;
    return true;
}

bool clsContadoresUnidad::fEscribeYOlvida(const QString& clave, QSqlDatabase db, MotorBD motor, clsErrorBD& error) {
    const auto it = m_filas.constFind(clave);
    if (it == m_filas.constEnd()) return true;
    const tFila fila = it.value();
    // The row leaves memory before the write is tried, so it is gone even if the write fails; the
    // state noted here lets pAnulaPunto bring it back, still pending if it was.
    pAnota(clave);
    m_filas.remove(clave);
    if (!fila.cambiada) return true;
    QSqlQuery q(db);
    if (!q.prepare(fila.escritura)) {
        error = clsErrorBD::fDe(motor, q.lastError());
        return false;
    }
    // The order is fixed by the text in fila.escritura: first the new values, then those of its
    // condition.
    for (const QVariant& v : fila.valores) q.addBindValue(fValorParaBD(motor, v));
    for (const QVariant& v : fila.valoresCondicion) q.addBindValue(fValorParaBD(motor, v));
    if (!q.exec()) {
        error = clsErrorBD::fDe(motor, q.lastError());
        return false;
    }
    // the row was read locked in this unit: it can only have gone by a statement that named
    // its table, which wrote it first
    if (q.numRowsAffected() >= 1) return true;
    error = clsErrorBD::fFallo(motor, QSqlError(QStringLiteral("No se ha encontrado el contador"), fila.escritura,
                                                QSqlError::StatementError));
    return false;
}

// An empty `sql` writes every row. The name is sought as a plain substring, so a table "caja" also
// matches a statement on "cajas", which costs just an early write.
bool clsContadoresUnidad::fEscribeNombradas(const QString& sql, QSqlDatabase db, MotorBD motor, clsErrorBD& error) {
    if (m_filas.isEmpty()) return true;
    // Keys are gathered first because fEscribeYOlvida removes rows from the map being walked.
    QStringList claves;
    for (auto it = m_filas.constBegin(); it != m_filas.constEnd(); ++it)
        if (sql.isEmpty() || sql.contains(it->tabla, Qt::CaseInsensitive)) claves << it.key();
    if (claves.isEmpty()) return true;
    claves.sort();  // the same order on every run
    for (const QString& c : claves)
        if (!fEscribeYOlvida(c, db, motor, error)) return false;
    return true;
}

bool clsContadoresUnidad::fTieneBloqueo(const QString& tabla) const {
    if (m_bloqueos.contains(tabla)) return true;
    for (const QSet<QString>& b : m_bloqueosPunto)
        if (b.contains(tabla)) return true;
    return false;
}

void clsContadoresUnidad::pAnotaBloqueo(const QString& tabla) {
    (m_bloqueosPunto.isEmpty() ? m_bloqueos : m_bloqueosPunto.last()).insert(tabla);
}

void clsContadoresUnidad::pLiberaPunto() {
    if (!m_bloqueosPunto.isEmpty()) {
        const QSet<QString> tomados = m_bloqueosPunto.takeLast();
        (m_bloqueosPunto.isEmpty() ? m_bloqueos : m_bloqueosPunto.last()).unite(tomados);
    }
    if (m_deshacer.isEmpty()) return;
    const auto antes = m_deshacer.takeLast();
    // With no savepoint left the saved states are dropped, as only the end of the whole unit can
    // follow.
    if (m_deshacer.isEmpty()) return;
    // the enclosing savepoint keeps the older state where it has none of its own
    auto& fuera = m_deshacer.last();
    // If the outer level saved 5 and the inner one 7, 5 stays, being what the outer savepoint
    // opened with.
    for (auto it = antes.constBegin(); it != antes.constEnd(); ++it)
        if (!fuera.contains(it.key())) fuera.insert(it.key(), it.value());
}

// Locks noted since the savepoint opened are forgotten, and each row touched since then returns to
// its saved state: one at 7 that was 5 goes back to 5, and one first held inside it is removed.
void clsContadoresUnidad::pAnulaPunto() {
    if (!m_bloqueosPunto.isEmpty()) m_bloqueosPunto.removeLast();
    if (m_deshacer.isEmpty()) return;
    const auto antes = m_deshacer.takeLast();
    for (auto it = antes.constBegin(); it != antes.constEnd(); ++it) {
        if (it.value()) m_filas.insert(it.key(), *it.value());
        else m_filas.remove(it.key());
    }
}

void clsContadoresUnidad::pTermina() {
    m_filas.clear();
    m_deshacer.clear();
    m_bloqueos.clear();
    m_bloqueosPunto.clear();
}
