#include "platform/SentenciasPg.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QSqlDriver>
#include <cmath>
#include <libpq-fe.h>
#include <limits>
#include <vector>

#include "platform/ValoresBD.h"

namespace {
constexpr Oid kEnteroPg = 23, kLargoPg = 20, kNumericoPg = 1700, kMomentoPg = 1184;  // int4, int8, numeric, timestamptz

// The type the server gives a number written as `texto` in a statement: a whole number that
// fits in four bytes int4, in eight int8, any other numeric.
Oid fTipoNumeroPg(const QByteArray& texto) {
    bool ok = false;
    const qlonglong n = texto.toLongLong(&ok);
    if (!ok) return kNumericoPg;
    return n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max() ? kEnteroPg : kLargoPg;
}

PGconn* fConexionPg(const QSqlDatabase& db) {
    if (!db.driver()) return nullptr;
    const QVariant h = db.driver()->handle();
    // (the driver's type, named as QMetaType names it: by the struct under libpq's typedef)
    if (!h.isValid() || (qstrcmp(h.typeName(), "pg_conn*") != 0 && qstrcmp(h.typeName(), "PGconn*") != 0)) return nullptr;
    return *static_cast<PGconn* const*>(h.constData());
}

// The error as the driver words it.
QSqlError fErrorPg(PGconn* pg, PGresult* r, const char* que) {
    QString texto = QString::fromUtf8(PQerrorMessage(pg));
    const QString codigo = r ? QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE)) : QString();
    if (r) texto += QStringLiteral("(%1)").arg(codigo);
    return QSqlError(QStringLiteral("QPSQL: ") + QString::fromLatin1(que), texto, QSqlError::StatementError, codigo);
}

bool fBien(PGresult* r) {
    const ExecStatusType e = PQresultStatus(r);
    return e == PGRES_COMMAND_OK || e == PGRES_TUPLES_OK;
}
}  // namespace

bool fParametroPg(const QVariant& dado, QByteArray& texto, bool& nulo, unsigned& tipo) {
    const QVariant v = fValorParaBD(MotorBD::PostgreSQL, dado);
    texto.clear();
    tipo = 0;
    nulo = true;
    if (v.isNull()) return true;
    switch (v.typeId()) {
    case QMetaType::QString: {
        const QString s = v.toString();
        if (s.isNull()) return true;
        if (s.contains(QChar(0))) return false;
        texto = s.toUtf8();
        break;
    }
    case QMetaType::QDateTime: {
        // the driver's literal: the moment in UTC, of the type with a time zone, which the
        // server turns into its own time of the column
        const QDateTime f = v.toDateTime();
        if (!f.isValid()) return true;
        texto = QLocale::c().toString(f.toUTC(), u"yyyy-MM-ddThh:mm:ss.zzz").toLatin1() + 'Z';
        tipo = kMomentoPg;
        break;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        texto = v.toString().toLatin1();
        tipo = fTipoNumeroPg(texto);
        break;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (std::isnan(d)) {
            texto = "NaN";
        } else if (std::isinf(d)) {
            texto = d < 0 ? "-Infinity" : "Infinity";
        } else {
            // the driver's text of the number, a numeric constant to the server
            texto = v.toString().toLatin1();
            tipo = texto.contains('.') || texto.contains('e') || texto.contains('E') ? kNumericoPg : fTipoNumeroPg(texto);
        }
        break;
    }
    default:
        return false;
    }
    nulo = false;
    return true;
}

QByteArray fMarcasNumeradasPg(const QString& sql, int& marcas) {
    marcas = 0;
    QString r;
    r.reserve(sql.size() + sql.size() / 2);
    QChar comilla;
    for (const QChar c : sql) {
        if (!comilla.isNull()) {
            if (c == comilla) comilla = QChar();
            r += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            comilla = c;
            r += c;
        } else if (c == QLatin1Char('?')) {
            r += QLatin1Char('$') + QString::number(++marcas);
        } else {
            r += c;
        }
    }
    return r.toUtf8();
}

void clsSentenciasPg::pOlvidaTodas() {
    for (auto& [texto, s] : m_sentencias) m_porSoltar << s.nombre;
    m_sentencias.clear();
}

clsSentenciasPg::Ejecucion clsSentenciasPg::fEjecuta(const QSqlDatabase& db, const QString& sql, const QVariantList& valores) {
    Ejecucion r;
    PGconn* pg = fConexionPg(db);
    if (!pg || PQstatus(pg) != CONNECTION_OK) return r;
    if (pg != m_pg) {
        // statements of another physical connection are gone with it
        m_sentencias.clear();
        m_porSoltar.clear();
        m_pg = pg;
    }
    const int n = int(valores.size());
    if (n > 65535) return r;
    const auto cuantos = static_cast<size_t>(n);
    std::vector<QByteArray> textos(cuantos);
    std::vector<const char*> punteros(cuantos);
    std::vector<Oid> tipos(cuantos);
    QString clave = sql;
    clave.reserve(sql.size() + n + 1);
    clave += QChar(0);
    // the days' texts made once a statement: each one is a conversion of the local time of its
    // midnight (a look at the zone's file), and a block holds few days
    QHash<qint64, QByteArray> dias;
    for (int i = 0; i < n; ++i) {
        bool nulo = true;
        unsigned tipo = 0;
        const QVariant& v = valores[i];
        if (v.typeId() == QMetaType::QDate && !v.isNull() && v.toDate().isValid()) {
            QByteArray& dia = dias[v.toDate().toJulianDay()];
            if (dia.isEmpty() && (!fParametroPg(v, dia, nulo, tipo) || nulo)) return r;
            textos[size_t(i)] = dia;
            nulo = false;
            tipo = kMomentoPg;
        } else if (!fParametroPg(v, textos[size_t(i)], nulo, tipo)) {
            return r;
        }
        punteros[size_t(i)] = nulo ? nullptr : textos[size_t(i)].constData();
        tipos[size_t(i)] = tipo;
        clave += QChar(char16_t(tipo == kMomentoPg ? 'm' : tipo == kNumericoPg ? 'n' : tipo == kLargoPg ? 'l' : tipo ? 'e' : 't'));
    }
    // names dropped before are freed while the transaction still takes statements
    if (!m_porSoltar.isEmpty() && PQtransactionStatus(pg) != PQTRANS_INERROR) {
        for (const QByteArray& nombre : m_porSoltar) PQclear(PQexec(pg, "DEALLOCATE " + nombre));
        m_porSoltar.clear();
    }
    auto it = m_sentencias.find(clave);
    if (it == m_sentencias.end()) {
        int marcas = 0;
        const QByteArray texto = fMarcasNumeradasPg(sql, marcas);
        if (marcas != n) return r;  // the driver tells the mismatch as it always has
        if (int(m_sentencias.size()) >= kMaxSentencias) {
            auto viejo = m_sentencias.begin();
            for (auto s = m_sentencias.begin(); s != m_sentencias.end(); ++s)
                if (s->second.uso < viejo->second.uso) viejo = s;
            m_porSoltar << viejo->second.nombre;
            m_sentencias.erase(viejo);
        }
        Sentencia s;
        s.nombre = "pradomar_bloque_" + QByteArray::number(++m_nombres);
        r.hecha = true;
        PGresult* p = PQprepare(pg, s.nombre.constData(), texto.constData(), n, tipos.data());
        const bool bien = fBien(p);
        if (!bien) r.error = fErrorPg(pg, p, "Unable to prepare statement");
        PQclear(p);
        if (!bien) return r;
        it = m_sentencias.emplace(clave, s).first;
    }
    it->second.uso = ++m_uso;
    r.hecha = true;
    PGresult* e = PQexecPrepared(pg, it->second.nombre.constData(), n, punteros.data(), nullptr, nullptr, 0);
    if (fBien(e)) {
        r.filas = QByteArray(PQcmdTuples(e)).toInt();
    } else {
        r.error = fErrorPg(pg, e, "Unable to create query");
        // prepared anew next time, as the driver's statements are
        m_porSoltar << it->second.nombre;
        m_sentencias.erase(it);
    }
    PQclear(e);
    return r;
}
