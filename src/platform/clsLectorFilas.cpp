#include "platform/clsLectorFilas.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>
#include <cstring>
#include <libpq-fe.h>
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
        m_comunes.resize(sqlite3_column_count(m_stmt));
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
    const QSqlRecord columnas = m_q.record();
    m_comunes.resize(columnas.count());
    // the whole result stays with the driver (the query is not read forward-only): its texts
    // are read as the driver would read them, and the days of its dates and date-times from
    // their text, the day the server stored (the driver would make a date-time in the local
    // zone of each one first, and the day of that)
    if (m_q.isForwardOnly() || !m_q.result()) return;
    const QVariant h = m_q.result()->handle();
    // (the driver's type, named as QMetaType names it: by the struct under libpq's typedef)
    if (!h.isValid() || (qstrcmp(h.typeName(), "pg_result*") != 0 && qstrcmp(h.typeName(), "PGresult*") != 0)) return;
    m_pg = *static_cast<pg_result* const*>(h.constData());
    if (!m_pg || PQnfields(m_pg) != columnas.count()) {
        m_pg = nullptr;
        return;
    }
    constexpr Oid kDiaPg = 1082, kFechaHoraPg = 1114;  // date, timestamp without time zone
    m_lecturaPg.resize(columnas.count());
    for (int c = 0; c < columnas.count(); ++c) {
        const Oid tipo = PQftype(m_pg, c);
        m_lecturaPg[c] = tipo == kDiaPg || tipo == kFechaHoraPg ? LecturaPg::Dia
                         : columnas.field(c).metaType().id() == QMetaType::QString ? LecturaPg::Texto
                                                                                   : LecturaPg::Valor;
    }
}

bool clsLectorFilas::fBytesPg(int c, const char*& texto, int& bytes) const {
    if (!m_pg || c < 0 || c >= m_lecturaPg.size() || m_lecturaPg[c] != LecturaPg::Texto) return false;
    const int fila = m_q.at();
    if (PQgetisnull(m_pg, fila, c)) {
        texto = nullptr;
        bytes = 0;
    } else {
        texto = PQgetvalue(m_pg, fila, c);
        bytes = PQgetlength(m_pg, fila, c);
    }
    return true;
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
    m_pg = nullptr;
    m_valida = false;
    return false;
}

// A column of the current row is read through its value: one call into the library for the
// column, then its type, bytes and text straight from the value (each column call would check
// the statement and the row again).
bool clsLectorFilas::fNulo(int c) const {
    if (m_stmt) return sqlite3_value_type(sqlite3_column_value(m_stmt, c)) == SQLITE_NULL;
    if (m_pg && c >= 0 && c < m_lecturaPg.size()) return PQgetisnull(m_pg, m_q.at(), c);
    return m_q.isNull(c);
}

namespace {
QString fTextoValor(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return QString::number(sqlite3_value_double(v), 'g', QLocale::FloatingPointShortest);
    default: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return QString::fromUtf8(t, sqlite3_value_bytes(v));
    }
    }
}
}  // namespace

QString clsLectorFilas::fTexto(int c) const {
    if (!m_stmt) {
        const char* t = nullptr;
        int n = 0;
        if (fBytesPg(c, t, n)) return t ? QString::fromUtf8(t, n) : QString();
        const QVariant v = m_q.value(c);
        return v.isNull() ? QString() : v.toString();
    }
    return fTextoValor(sqlite3_column_value(m_stmt, c));
}

QByteArrayView clsLectorFilas::fUtf8(int c) const {
    if (!m_stmt) {
        const char* t = nullptr;
        int n = 0;
        if (fBytesPg(c, t, n)) return t ? QByteArrayView(t, n) : QByteArrayView();
        const QVariant v = m_q.value(c);
        m_utf8 = v.isNull() ? QByteArray() : v.toString().toUtf8();
        return m_utf8;
    }
    sqlite3_value* v = sqlite3_column_value(m_stmt, c);
    if (sqlite3_value_type(v) != SQLITE_TEXT) {
        m_utf8 = fTextoValor(v).toUtf8();
        return m_utf8;
    }
    const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QByteArrayView(t, sqlite3_value_bytes(v));
}

const QString& clsLectorFilas::fTextoComun(int c) const {
    if (c < 0) {
        static const QString nada;
        return nada;
    }
    if (m_comunes.size() <= c) m_comunes.resize(c + 1);
    Comunes& k = m_comunes[c];
    const char* t = nullptr;
    int n = 0;
    if (m_stmt) {
        sqlite3_value* v = sqlite3_column_value(m_stmt, c);
        if (sqlite3_value_type(v) != SQLITE_TEXT) {
            k.hayUltimo = false;
            k.texto = fTextoValor(v);
            return k.texto;
        }
        t = reinterpret_cast<const char*>(sqlite3_value_text(v));
        n = sqlite3_value_bytes(v);
    } else if (!fBytesPg(c, t, n) || !t) {
        k.hayUltimo = false;
        k.texto = fTexto(c);
        return k.texto;
    }
    // the same text as the row before
    if (k.hayUltimo && k.ultimo.size() == n && (n == 0 || std::memcmp(k.ultimo.constData(), t, n) == 0))
        return k.texto;
    const auto i = k.hechos.constFind(QByteArray::fromRawData(t, n));
    if (i != k.hechos.constEnd()) {
        k.texto = i.value();
    } else {
        k.texto = QString::fromUtf8(t, n);
        if (k.hechos.size() < kMaxComunes) k.hechos.insert(QByteArray(t, n), k.texto);
    }
    // kept in the column's own buffer (no allocation while the texts fit in it)
    k.ultimo.resize(n);
    if (n) std::memcpy(k.ultimo.data(), t, n);
    k.hayUltimo = true;
    return k.texto;
}

QDate clsLectorFilas::fFecha(int c) const {
    if (!m_stmt) {
        if (m_pg && c >= 0 && c < m_lecturaPg.size() && m_lecturaPg[c] == LecturaPg::Dia) {
            const int fila = m_q.at();
            if (PQgetisnull(m_pg, fila, c)) return {};
            // "yyyy-MM-dd" and, for a date-time, " hh:mm:ss" and any fraction; a year before
            // Christ (" BC") or out of the four digits goes through the driver
            const int n = PQgetlength(m_pg, fila, c);
            const auto* t = reinterpret_cast<const unsigned char*>(PQgetvalue(m_pg, fila, c));
            bool forma = false;
            const QDate d = fDiaDeTextoBD(t, n, forma);
            if (forma && (n == 10 || t[10] == ' ') && t[n - 1] != 'C') return d;
        }
        return fFechaDeValor(m_q.value(c));
    }
    sqlite3_value* v = sqlite3_column_value(m_stmt, c);
    const int tipo = sqlite3_value_type(v);
    if (tipo == SQLITE_NULL) return {};
    if (tipo == SQLITE_TEXT && sqlite3_value_bytes(v) >= 10) {
        // the stored form, "yyyy-MM-dd hh:mm:ss": the day read without a parse of the whole text
        const auto* t = sqlite3_value_text(v);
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
    if (m_stmt) return sqlite3_value_double(sqlite3_column_value(m_stmt, c));
    return m_q.value(c).toDouble();
}

QVariant clsLectorFilas::fValor(int c) const {
    if (!m_stmt) return m_q.value(c);
    sqlite3_value* v = sqlite3_column_value(m_stmt, c);
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v));
    default:
        return QVariant(fTextoValor(v));
    }
}
