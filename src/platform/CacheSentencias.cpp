/*
 * Keeps prepared statements in one map, QtSql's under keys starting with "Q|" and SQLite's own
 * under "C|", both counting toward the same limit. fEjecuta and fSqlite get their entry through
 * fSentencia, which makes room and stamps its use. Dropping an entry frees its statement and moves
 * m_generacion, which tells fPuntoGuardado that a raw pointer it holds may be dead.
 */
#include "platform/CacheSentencias.h"

#include <QRegularExpression>
#include <QSqlError>
#include <atomic>

#include <sqlite3.h>

bool fColumnasVariables(const QString& texto) {
    if (!texto.contains(QLatin1Char('*'))) return false;
    static const QRegularExpression cuenta(QStringLiteral("count\\s*\\(\\s*\\*\\s*\\)"),
                                           QRegularExpression::CaseInsensitiveOption);
    // The removal works on a copy of the text. "SELECT count( * ) FROM t" has no '*' left and
    // gives false; "SELECT count(*), t.* FROM t" still has one and gives true.
    return QString(texto).remove(cuenta).contains(QLatin1Char('*'));
}

SentenciaPropia::~SentenciaPropia() { sqlite3_finalize(stmt); }

ReinicioSqlite::~ReinicioSqlite() {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
}

clsCacheSentencias::Sentencia::~Sentencia() {
    if (stmt) sqlite3_finalize(stmt);
}

clsCacheSentencias::~clsCacheSentencias() = default;

// Starts at 1, so the 0 that fSqlite hands out on failure never equals a live generation.
quint64 clsCacheSentencias::fNuevaGeneracion() {
    static std::atomic<quint64> siguiente{1};
    return siguiente++;
}

clsCacheSentencias::Sentencia& clsCacheSentencias::fSentencia(const QString& clave) {
    auto it = m_sentencias.find(clave);
    if (it == m_sentencias.end()) {
        // Room is made before inserting, so the map never holds more than kMaxSentencias entries
        // and the new one, whose uso is still 0, cannot be picked as the oldest.
        if (int(m_sentencias.size()) >= kMaxSentencias) {
            auto viejo = m_sentencias.begin();
            for (auto s = m_sentencias.begin(); s != m_sentencias.end(); ++s)
                if (s->second->uso < viejo->second->uso) viejo = s;
            m_sentencias.erase(viejo);
            // The evicted statement may be one a caller still holds by pointer.
            m_generacion = fNuevaGeneracion();
        }
        it = m_sentencias.emplace(clave, std::make_unique<Sentencia>()).first;
    }
    it->second->uso = ++m_uso;
    return *it->second;
}

void clsCacheSentencias::pOlvida(const QString& clave) {
    if (m_sentencias.erase(clave)) m_generacion = fNuevaGeneracion();
}

void clsCacheSentencias::pOlvidaTodas() {
    if (m_sentencias.empty()) return;
    m_sentencias.clear();
    m_generacion = fNuevaGeneracion();
}

clsCacheSentencias::Ejecucion clsCacheSentencias::fEjecuta(const QSqlDatabase& db, MotorBD motor, const QString& texto,
                                                           const QVariantList& valores,
                                                           const std::function<void()>& refresca) {
    Ejecucion r;
    const QString clave = QStringLiteral("Q|") + texto;
    const bool guardable = motor != MotorBD::SQLite || !fColumnasVariables(texto);
    QSqlError primero;
    for (int intento = 0; intento < 2; ++intento) {
        Sentencia& s = fSentencia(clave);
        if (!guardable) {
            // A text with variable columns stays in the map after its run because the caller reads
            // rows through r.q; it is dropped here, at its next run, before the layout is
            // refreshed.
            s.q.reset();
            if (refresca) refresca();
        }
        const bool nueva = !s.q;
        if (nueva) {
            s.q = std::make_unique<QSqlQuery>(db);
            // (the server driver's forward-only results do not survive another statement meanwhile)
            s.q->setForwardOnly(motor == MotorBD::SQLite);
            if (!s.q->prepare(texto)) {
                // on a second attempt the first failure is the one to tell (on the server the
                // failed statement has aborted the transaction, which refuses the new prepare)
                r.error = clsErrorBD::fFallo(motor, intento > 0 && primero.isValid() ? primero : s.q->lastError());
                pOlvida(clave);
                return r;
            }
        } else {
            // Ends the previous result so that the kept statement can take new values; a caller
            // still reading that result loses it.
            s.q->finish();
        }
        for (int i = 0; i < valores.size(); ++i) s.q->bindValue(i, fValorParaBD(motor, valores[i]));
        if (s.q->exec()) {
            r.filas = s.q->numRowsAffected();
            r.q = s.q.get();
            return r;
        }
        // The error is copied first: pOlvida destroys the entry, and s dangles from then on.
        const QSqlError e = s.q->lastError();
        pOlvida(clave);
        if (intento == 0) primero = e;
        // a new statement that fails reports its own error
        if (nueva) break;
    }
    r.error = clsErrorBD::fFallo(motor, primero);
    return r;
}

sqlite3_stmt* clsCacheSentencias::fSqlite(sqlite3* db, const QString& texto, quint64& generacion, clsErrorBD& error) {
    generacion = 0;
    const QString clave = QStringLiteral("C|") + texto;
    Sentencia& s = fSentencia(clave);
    if (!s.stmt) {
        const QByteArray utf8 = texto.toUtf8();
        const int rc = sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &s.stmt,
                                          nullptr);
        if (rc != SQLITE_OK) {
            error = clsErrorBD::fDe(MotorBD::SQLite,
                                    QSqlError(QStringLiteral("No se puede preparar la sentencia"),
                                              QString::fromUtf8(sqlite3_errmsg(db)), QSqlError::StatementError,
                                              QString::number(rc)));
            pOlvida(clave);
            return nullptr;
        }
    }
    sqlite3_reset(s.stmt);
    sqlite3_clear_bindings(s.stmt);
    // Read last, since fSentencia may have moved the generation by evicting another entry.
    generacion = m_generacion;
    return s.stmt;
}

// m_puntos[0] holds the opening statements and m_puntos[1] the releasing ones, indexed by depth:
// nivel 2 grows the list to 3 and uses "sp2". While the generation matches, the pointer is
// returned without the reset fSqlite makes, so the caller must have reset it after its last run.
// After a failed prepare the slot holds nullptr, and the next call tries again.
sqlite3_stmt* clsCacheSentencias::fPuntoGuardado(sqlite3* db, bool liberar, int nivel, clsErrorBD& error) {
    QVector<PuntoGuardado>& puntos = m_puntos[liberar ? 1 : 0];
    if (puntos.size() <= nivel) puntos.resize(nivel + 1);
    PuntoGuardado& p = puntos[nivel];
    if (!p.stmt || p.generacion != m_generacion)
        p.stmt = fSqlite(db, liberar ? QStringLiteral("RELEASE SAVEPOINT sp%1").arg(nivel) : QStringLiteral("SAVEPOINT sp%1").arg(nivel),
                         p.generacion, error);
    return p.stmt;
}
