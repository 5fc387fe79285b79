#include "platform/clsLectorFilas.h"

#include <QLocale>
#include <QSqlError>
#include <sqlite3.h>

#include "platform/EnlaceSqlite.h"
#include "platform/clsConexionBD.h"

clsLectorFilas::clsLectorFilas(clsConexionBD& con, const QString& sql, const QVariantList& valores)
    : m_valores(valores) {
    if (con.fMotor() == MotorBD::SQLite) {
        quint64 generacion = 0;
        m_stmt = con.fSentenciaSqlite(sql, generacion);
        if (!m_stmt) {
            m_error = con.fUltimaDescripcion();
            return;
        }
        for (int i = 0; i < m_valores.size(); ++i)
            if (!fEnlazaSqlite(m_stmt, i + 1, m_valores[i])) {
                m_error = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_stmt)));
                sqlite3_reset(m_stmt);
                m_stmt = nullptr;
                return;
            }
        m_valida = true;
        return;
    }
    bool ok = false;
    m_q = con.fConsulta(sql, valores, ok);
    if (!ok) {
        m_error = con.fUltimaDescripcion();
        return;
    }
    m_total = m_q.size();
    m_valida = true;
}

clsLectorFilas::~clsLectorFilas() {
    if (m_stmt) {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    if (m_q.isActive()) m_q.finish();
}

bool clsLectorFilas::fSiguiente() {
    if (!m_valida) return false;
    if (m_stmt) {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) m_error = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_stmt)));
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        m_stmt = nullptr;
        m_valida = false;
        return false;
    }
    if (m_q.next()) return true;
    if (m_q.lastError().isValid()) m_error = m_q.lastError().text();
    m_q.finish();
    m_valida = false;
    return false;
}

bool clsLectorFilas::fNulo(int c) const {
    if (m_stmt) return sqlite3_column_type(m_stmt, c) == SQLITE_NULL;
    return m_q.isNull(c);
}

QString clsLectorFilas::fTexto(int c) const {
    if (!m_stmt) {
        const QVariant v = m_q.value(c);
        return v.isNull() ? QString() : v.toString();
    }
    switch (sqlite3_column_type(m_stmt, c)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(m_stmt, c));
    case SQLITE_FLOAT:
        return QString::number(sqlite3_column_double(m_stmt, c), 'g', QLocale::FloatingPointShortest);
    default: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, c));
        return QString::fromUtf8(t, sqlite3_column_bytes(m_stmt, c));
    }
    }
}

QString clsLectorFilas::fTextoComun(int c) const {
    if (!m_stmt || c < 0 || sqlite3_column_type(m_stmt, c) != SQLITE_TEXT) return fTexto(c);
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, c));
    const int n = sqlite3_column_bytes(m_stmt, c);
    if (m_comunes.size() <= c) m_comunes.resize(c + 1);
    QHash<QByteArray, QString>& hechos = m_comunes[c];
    const auto i = hechos.constFind(QByteArray::fromRawData(t, n));
    if (i != hechos.constEnd()) return i.value();
    const QString s = QString::fromUtf8(t, n);
    if (hechos.size() < kMaxComunes) hechos.insert(QByteArray(t, n), s);
    return s;
}

QDate clsLectorFilas::fFecha(int c) const {
    if (!m_stmt) return fFechaDeValor(m_q.value(c));
    if (sqlite3_column_type(m_stmt, c) == SQLITE_NULL) return {};
    if (sqlite3_column_type(m_stmt, c) == SQLITE_TEXT && sqlite3_column_bytes(m_stmt, c) >= 10) {
        // the stored form, "yyyy-MM-dd hh:mm:ss": the day read without a parse of the whole text
        const auto* t = reinterpret_cast<const unsigned char*>(sqlite3_column_text(m_stmt, c));
        const auto digito = [t](int i) { return t[i] >= '0' && t[i] <= '9'; };
        if (digito(0) && digito(1) && digito(2) && digito(3) && t[4] == '-' && digito(5) && digito(6) && t[7] == '-' &&
            digito(8) && digito(9)) {
            const int y = (t[0] - '0') * 1000 + (t[1] - '0') * 100 + (t[2] - '0') * 10 + (t[3] - '0');
            const int m = (t[5] - '0') * 10 + (t[6] - '0');
            const int d = (t[8] - '0') * 10 + (t[9] - '0');
            return QDate(y, m, d);
        }
    }
    return fFechaDeValor(fValor(c));
}

double clsLectorFilas::fNumero(int c) const {
    if (m_stmt) return sqlite3_column_double(m_stmt, c);
    return m_q.value(c).toDouble();
}

QVariant clsLectorFilas::fValor(int c) const {
    if (!m_stmt) return m_q.value(c);
    switch (sqlite3_column_type(m_stmt, c)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_stmt, c)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, c));
    default:
        return QVariant(fTexto(c));
    }
}
