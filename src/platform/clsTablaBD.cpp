#include "platform/clsTablaBD.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"

#include <sqlite3.h>

#include "platform/EnlaceSqlite.h"

namespace {

// Appended rows the set keeps beyond the ones it read (the latest ones).
constexpr long kVentanaAnadidas = 512;

QVariant fValorLeido(int tipo, const QVariant& v) {
    if (v.isNull()) return v;
    switch (tipo) {
    case TipoJet::Fecha:
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString();
            QDateTime f = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (!f.isValid()) f = QDateTime::fromString(s, Qt::ISODate);
            if (!f.isValid()) f = QDateTime(QDate::fromString(s, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
            return f.isValid() ? QVariant(f) : v;
        }
        return v.toDateTime();
    case TipoJet::SiNo:
    case TipoJet::Byte:
    case TipoJet::Entero:
    case TipoJet::Largo:
        return v.toLongLong();
    case TipoJet::Moneda:
    case TipoJet::Simple:
    case TipoJet::Doble:
        return v.toDouble();
    default:
        return v;
    }
}

int fTipoDeMeta(int tipoMeta) {
    switch (tipoMeta) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return TipoJet::Largo;
    case QMetaType::Double:
        return TipoJet::Doble;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return TipoJet::Fecha;
    case QMetaType::Bool:
        return TipoJet::SiNo;
    case QMetaType::QByteArray:
        return TipoJet::Binario;
    default:
        return TipoJet::Texto;
    }
}

}  // namespace

// The INSERT of a set of columns. On the embedded back-end it is run through the sqlite3
// library on the connection QtSql holds (binding through QtSql costs more than the insert
// itself); the statement itself is the connection's, kept in its statement cache.
struct clsTablaBD::Insercion {
    QVector<int> cols;
    QString sql;
    sqlite3_stmt* stmt = nullptr;  // the connection's; valid while its generation is `generacion`
    quint64 generacion = 0;
};

clsTablaBD::Insercion* clsTablaBD::fInsercion(const QVector<int>& cols) {
    for (auto& ins : m_inserciones)
        if (ins->cols == cols) return ins.get();
    QString sql;
    if (cols.isEmpty()) {
        sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(mTabla);
    } else {
        QStringList nombres, marcas;
        for (int c : cols) {
            nombres << m_campos[c].mNombreCampo();
            marcas << QStringLiteral("?");
        }
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(mTabla, nombres.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
    }
    auto ins = std::make_unique<Insercion>();
    ins->cols = cols;
    ins->sql = sql;
    if (m_inserciones.size() >= 4) m_inserciones.erase(m_inserciones.begin());
    m_inserciones.push_back(std::move(ins));
    return m_inserciones.back().get();
}

clsTablaBD::clsTablaBD() = default;
clsTablaBD::~clsTablaBD() { pCierra(); }

void clsTablaBD::pError(int numero, const QString& texto) {
    m_error = numero;
    m_descripcion = texto;
}

bool clsTablaBD::fAbre() {
    pCierra();
    m_error = 0;
    m_descripcion.clear();
    if (!mBaseDatos || !mBaseDatos->fEstaAbierta()) {
        pError(ErrorBD::NoSePuedeAbrir, QStringLiteral("La conexión no está abierta"));
        return false;
    }
    if (mSQL.trimmed().isEmpty()) mSQL = QStringLiteral("SELECT * FROM ") + mTabla;
    mSQLInicial = mSQL;
    if (!fCarga(mSQL, mParametros)) return false;
    m_abierta = true;
    return true;
}

void clsTablaBD::pCierra() {
    m_inserciones.clear();
    m_cargadas = 0;
    m_abierta = false;
    m_campos.clear();
    m_posicion.clear();
    m_filas.clear();
    m_actual = -1;
    m_colsTabla.clear();
    m_colsClave.clear();
    m_tiposTabla.clear();
}

bool clsTablaBD::fCarga(const QString& sql, const QVariantList& valores) {
    bool ok = false;
    QSqlQuery q = mBaseDatos->fConsulta(sql, valores, ok);
    if (!ok) {
        pError(mBaseDatos->fUltimoError(), mBaseDatos->fUltimaDescripcion());
        return false;
    }
    // Columns of the table being edited, with their types.
    QHash<QString, int> tiposTabla;
    QHash<QString, bool> claveTabla;
    if (!mTabla.isEmpty()) {
        const auto campos = mBaseDatos->fCampos(mTabla);
        for (const auto& c : campos) {
            tiposTabla.insert(c.nombre.toLower(), fTipoJetDeDeclarado(mBaseDatos->fMotor(), c.tipoDeclarado));
            claveTabla.insert(c.nombre.toLower(), c.esClave);
        }
    }
    const QSqlRecord registro = q.record();
    const int n = registro.count();
    const bool camposNuevos = m_campos.size() != n;
    if (camposNuevos) {
        m_inserciones.clear();  // they name columns by position
        m_campos.clear();
        m_posicion.clear();
        m_colsTabla.clear();
        m_colsClave.clear();
        m_tiposTabla.clear();
        for (int i = 0; i < n; ++i) {
            const QString nombre = registro.fieldName(i);
            const QString menor = nombre.toLower();
            int tipo = tiposTabla.value(menor, 0);
            if (tipo == 0) tipo = fTipoDeMeta(registro.field(i).metaType().id());
            m_campos.append(clsCampoBD(nombre, tipo));
            if (!m_posicion.contains(menor)) m_posicion.insert(menor, i);
            if (tiposTabla.contains(menor)) {
                m_colsTabla << i;
                if (claveTabla.value(menor)) m_colsClave << i;
            }
            m_tiposTabla << tipo;
        }
        // Without a declared primary key, a unique index whose fields are all in the set finds the row.
        if (m_colsClave.isEmpty() && !mTabla.isEmpty()) {
            const auto indices = mBaseDatos->fIndices(mTabla);
            for (const auto& ind : indices) {
                if (!ind.unico) continue;
                QVector<int> cols;
                for (const QString& c : ind.campos) {
                    const int p = m_posicion.value(c.toLower(), -1);
                    if (p < 0 || !m_colsTabla.contains(p)) {
                        cols.clear();
                        break;
                    }
                    cols << p;
                }
                if (!cols.isEmpty()) {
                    m_colsClave = cols;
                    break;
                }
            }
        }
    }
    m_filas.clear();
    while (q.next()) {
        QVector<QVariant> fila(n);
        for (int i = 0; i < n; ++i) fila[i] = fValorLeido(m_tiposTabla[i], q.value(i));
        m_filas.append(std::move(fila));
    }
    m_cargadas = m_filas.size();
    m_actual = m_filas.isEmpty() ? -1 : 0;
    pCargaBuffer();
    return true;
}

void clsTablaBD::pCargaBuffer() {
    if (m_actual >= 0 && m_actual < m_filas.size()) {
        const auto& fila = m_filas[m_actual];
        for (int i = 0; i < m_campos.size(); ++i) m_campos[i].pCarga(fila[i]);
    } else {
        for (auto& c : m_campos) c.pVacia();
    }
}

void clsTablaBD::pPrimero() {
    m_actual = m_filas.isEmpty() ? -1 : 0;
    pCargaBuffer();
}

void clsTablaBD::pAnterior() {
    if (m_actual >= 0) --m_actual;
    pCargaBuffer();
}

void clsTablaBD::pSiguiente() {
    if (m_actual < m_filas.size()) ++m_actual;
    pCargaBuffer();
}

void clsTablaBD::pUltimo() {
    m_actual = m_filas.size() - 1;
    pCargaBuffer();
}

void clsTablaBD::pVeA(long fila) {
    m_actual = qBound(-1L, fila, long(m_filas.size()));
    pCargaBuffer();
}

clsCampoBD& clsTablaBD::fDameCampo(const QString& nombre) {
    const int p = m_posicion.value(nombre.toLower(), -1);
    if (p < 0) {
        pError(ErrorBD::CampoNoDefinido, QStringLiteral("Campo no definido: ") + nombre);
        m_campoNulo = clsCampoBD();
        return m_campoNulo;
    }
    return m_campos[p];
}

clsCampoBD& clsTablaBD::fDameCampo(int posicion) {
    if (posicion < 1 || posicion > m_campos.size()) {
        pError(ErrorBD::CampoNoDefinido, QStringLiteral("Campo no definido: %1").arg(posicion));
        m_campoNulo = clsCampoBD();
        return m_campoNulo;
    }
    return m_campos[posicion - 1];
}

void clsTablaBD::pNuevo() {
    for (auto& c : m_campos) c.pVacia();
}

QString clsTablaBD::fCondicionFila(const QVector<QVariant>& fila, QVariantList& valores) const {
    const QVector<int>& cols = m_colsClave.isEmpty() ? m_colsTabla : m_colsClave;
    const bool pg = mBaseDatos->fMotor() == MotorBD::PostgreSQL;
    QStringList partes;
    for (int c : cols) {
        const QVariant& v = fila[c];
        if (v.isNull()) {
            partes << m_campos[c].mNombreCampo() + QStringLiteral(" IS NULL");
        } else {
            partes << m_campos[c].mNombreCampo() + (pg ? QStringLiteral(" IS NOT DISTINCT FROM ?") : QStringLiteral(" IS ?"));
            valores << v;
        }
    }
    return partes.join(QStringLiteral(" AND "));
}

bool clsTablaBD::fAnade() {
    m_error = 0;
    if (!m_abierta || mTabla.isEmpty()) {
        pError(ErrorBD::NoSePuedeAbrir, QStringLiteral("El conjunto de registros no está abierto"));
        return false;
    }
    m_colsFila.clear();
    for (int c : m_colsTabla) {
        const clsCampoBD& campo = m_campos[c];
        if (!campo.fPresente()) continue;
        if (campo.mTipoCampo() == TipoJet::Largo && campo.fValorBuffer().isNull()) continue;
        m_colsFila << c;
    }
    Insercion* ins = fInsercion(m_colsFila);
    const MotorBD motor = mBaseDatos->fMotor();
    if (motor == MotorBD::SQLite) {
        // The connection's statement, asked for again only when its cache has changed.
        if (!ins->stmt || ins->generacion != mBaseDatos->fGeneracionSentencias()) {
            ins->stmt = mBaseDatos->fSentenciaSqlite(ins->sql, ins->generacion);
            if (!ins->stmt) {
                pError(mBaseDatos->fUltimoError(), mBaseDatos->fUltimaDescripcion());
                return false;
            }
        }
        sqlite3_stmt* stmt = ins->stmt;
        bool enlazado = true;
        for (int i = 0; i < m_colsFila.size() && enlazado; ++i)
            enlazado = fEnlazaSqlite(stmt, i + 1, m_campos[m_colsFila[i]].fValorBuffer());
        const int rc = enlazado ? sqlite3_step(stmt) : sqlite3_errcode(sqlite3_db_handle(stmt));
        const QSqlError e = rc == SQLITE_DONE ? QSqlError() : fErrorDeSqlite(stmt, rc);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc != SQLITE_DONE) {
            pError(fNumeroErrorJet(motor, e), e.databaseText());
            return false;
        }
    } else {
        QVariantList valores;
        valores.reserve(m_colsFila.size());
        for (int c : m_colsFila) valores << m_campos[c].fValorBuffer();
        if (!mBaseDatos->fSentencia(ins->sql, valores)) {
            pError(mBaseDatos->fUltimoError(), mBaseDatos->fUltimaDescripcion());
            return false;
        }
    }
    QVector<QVariant> fila(m_campos.size());
    for (int i = 0; i < m_campos.size(); ++i) {
        if (m_campos[i].fPresente()) fila[i] = m_campos[i].fValorBuffer();
        m_campos[i].pMarcaGuardado();
    }
    m_filas.append(std::move(fila));
    // Past the window, the oldest appended rows go (they are stored; a new read brings them back).
    if (m_filas.size() - m_cargadas > 2 * kVentanaAnadidas) {
        m_filas.remove(m_cargadas, kVentanaAnadidas);
        if (m_actual >= m_cargadas + kVentanaAnadidas) m_actual -= kVentanaAnadidas;
        else if (m_actual >= m_cargadas) m_actual = m_cargadas;
    }
    if (m_actual < 0) m_actual = 0;
    return true;
}

bool clsTablaBD::fHayActual() {
    m_error = 0;
    if (!m_abierta || mTabla.isEmpty() || m_actual < 0 || m_actual >= m_filas.size()) {
        pError(ErrorBD::RegistroBorrado, QStringLiteral("No hay registro actual"));
        return false;
    }
    return true;
}

bool clsTablaBD::fModifica() {
    if (!fHayActual()) return false;
    QStringList asignaciones;
    QVariantList valores;
    QVector<int> cambiadas;
    for (int c : m_colsTabla) {
        if (!m_campos[c].fEscrito()) continue;
        asignaciones << m_campos[c].mNombreCampo() + QStringLiteral(" = ?");
        valores << m_campos[c].mValorCampo();
        cambiadas << c;
    }
    if (asignaciones.isEmpty()) return true;
    const QString condicion = fCondicionFila(m_filas[m_actual], valores);
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(mTabla, asignaciones.join(QStringLiteral(", ")), condicion);
    if (!mBaseDatos->fEjecuta(sql, valores)) {
        pError(mBaseDatos->fUltimoError(), mBaseDatos->fUltimaDescripcion());
        return false;
    }
    if (mBaseDatos->fFilasAfectadas() == 0) {
        pError(ErrorBD::RegistroBorrado, QStringLiteral("El registro ya no existe"));
        return false;
    }
    for (int c : cambiadas) m_filas[m_actual][c] = m_campos[c].mValorCampo();
    for (auto& c : m_campos) c.pMarcaGuardado();
    return true;
}

bool clsTablaBD::fBorra() {
    if (!fHayActual()) return false;
    QVariantList valores;
    const QString condicion = fCondicionFila(m_filas[m_actual], valores);
    QString sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(mTabla, condicion);
    if (!mBaseDatos->fEjecuta(sql, valores)) {
        pError(mBaseDatos->fUltimoError(), mBaseDatos->fUltimaDescripcion());
        return false;
    }
    m_filas.removeAt(m_actual);
    if (m_actual < m_cargadas) --m_cargadas;
    if (m_actual >= m_filas.size()) m_actual = m_filas.size() - 1;
    pCargaBuffer();
    return true;
}

bool clsTablaBD::fAplicaFiltro(const QString& condicion, const QVariantList& valores) {
    if (!mBaseDatos) return false;
    const QString sql = QStringLiteral("SELECT * FROM (") + mSQLInicial + QStringLiteral(") filtro WHERE ") + condicion;
    QVariantList todos = mParametros;
    todos += valores;
    if (!fCarga(sql, todos)) return false;
    mSQL = sql;
    return true;
}

bool clsTablaBD::fQuitaFiltro() {
    if (!mBaseDatos) return false;
    if (!fCarga(mSQLInicial, mParametros)) return false;
    mSQL = mSQLInicial;
    return true;
}

void clsTablaBD::pReabre(const QString& sql, bool& ok) {
    mSQL = sql;
    mSQLInicial = sql;
    m_campos.clear();  // the new statement may bring other columns
    ok = mBaseDatos && fCarga(sql, mParametros);
    m_abierta = ok;
}
