#include "platform/UnidadTrabajo.h"

#include <QDir>
#include <atomic>
#include <cmath>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include "platform/ContadoresUnidad.h"
#include "platform/clsConexionBD.h"

namespace {
std::atomic<int> sUnidadesAbiertas{0};
}

bool UnidadTrabajo::fHayUnidadAbierta() { return sUnidadesAbiertas.load() > 0; }

UnidadTrabajo::UnidadTrabajo(clsConexionBD& conexion) : m_con(conexion) {
    m_exterior = !m_con.fEnTransaccion();
    m_iniciada = m_con.fIniciaTransaccion();
    m_cuenta = m_iniciada;
    if (m_cuenta) ++sUnidadesAbiertas;
}

void UnidadTrabajo::pCierra() {
    m_cerrada = true;
    if (m_cuenta) --sUnidadesAbiertas;
    m_cuenta = false;
}

UnidadTrabajo::UnidadTrabajo(clsConexionBD& conexion, SoloSesion) : m_con(conexion) {
    m_exterior = !m_con.fEnTransaccion();
    m_iniciada = m_con.fIniciaTransaccion(false);
}

UnidadTrabajo::~UnidadTrabajo() {
    if (fValida()) pAnula();
}

bool UnidadTrabajo::fConfirma() {
    if (!fValida()) return false;
    pCierra();
    return m_con.fConfirmaTransaccion();
}

void UnidadTrabajo::pAnula() {
    if (!fValida()) return;
    pCierra();
    m_con.fAnulaTransaccion();
}

bool fLeeBloqueando(clsConexionBD& con, const QString& sql, const QVariantList& valores,
                    QVector<QVector<QVariant>>& filas) {
    filas.clear();
    if (!con.fEnTransaccion()) return false;
    QString texto = sql;
    if (con.fMotor() == MotorBD::PostgreSQL) texto += QStringLiteral(" FOR UPDATE");
    // kept prepared: the savers read their counters once per document, the line writer once per line
    return con.fDameMatrizPreparada(texto, valores, filas);
}

bool fBloqueaFichero(clsConexionBD& con, const QString& tablaOEsquema) {
    if (!con.fEnTransaccion()) return false;
    if (con.fMotor() != MotorBD::PostgreSQL) return true;
    const QString nombre = tablaOEsquema.trimmed();
    const int punto = nombre.indexOf(QLatin1Char('.'));
    const QString esquema = punto < 0 ? nombre : nombre.left(punto);
    const bool comun = esquema.compare(QLatin1String("tablas"), Qt::CaseInsensitive) == 0 ||
                       esquema.compare(QLatin1String("empresas"), Qt::CaseInsensitive) == 0;
    // a plain table name: the connection's own file, locked when the unit began
    if (punto < 0 && !comun && !fEsFicheroExplotacion(esquema)) return true;
    if (!fEsNombreSQL(esquema)) return false;
    // taken again when held: the server counts it, and gives it up with the transaction
    return con.fEjecuta(fSqlBloqueoFichero(), {esquema});
}

namespace {
// The whole number a counter or a highest value holds (0 when null or empty); false when it
// holds none. A real column is read as a number: its text reads "1e+05" from 100,000 on.
bool fEnteroDe(const QVariant& v, qint64& n) {
    n = 0;
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d != std::floor(d) || std::fabs(d) >= 9e15) return false;
        n = qint64(d);
        return true;
    }
    const QString texto = v.toString().trimmed();
    if (v.isNull() || texto.isEmpty()) return true;
    bool esNumero = false;
    n = texto.toLongLong(&esNumero);
    return esNumero;
}

// A table name, or one qualified by the file or schema that holds it ("f02.ComprasMedica").
bool fEsTablaSQL(const QString& tabla) {
    const QStringList partes = tabla.split(QLatin1Char('.'));
    if (partes.size() > 2) return false;
    for (const QString& p : partes)
        if (!fEsNombreSQL(p)) return false;
    return true;
}
}  // namespace

namespace {
QString fDonde(const QString& condicion) {
    return condicion.trimmed().isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicion;
}

bool fSonNombres(const QString& tabla, const QStringList& campos) {
    if (!fEsTablaSQL(tabla) || campos.isEmpty()) return false;
    for (const QString& c : campos)
        if (!fEsNombreSQL(c)) return false;
    return true;
}

// The counter rows kept by the unit: on the server only (SQLite updates a row in place).
clsContadoresUnidad* fContadoresDe(clsConexionBD& con) {
    return con.fMotor() == MotorBD::PostgreSQL ? con.fContadoresUnidad() : nullptr;
}

// The kept row's key: the table as the server names it.
QString fClaveContador(const clsConexionBD& con, const QString& tabla) {
    return (tabla.contains(QLatin1Char('.')) ? tabla : con.mEsquema() + QLatin1Char('.') + tabla).toLower();
}

QString fEscrituraContador(const QString& tabla, const QStringList& campos, const QString& condicion) {
    return QStringLiteral("UPDATE %1 SET %2 = ?%3").arg(tabla, campos.join(QStringLiteral(" = ?, ")), fDonde(condicion));
}

// A value written kept as the row would give it back: of the type the row gave.
QVariant fComoLeido(const QVariant& nuevo, const QVariant& leido) {
    if (!leido.metaType().isValid() || nuevo.metaType() == leido.metaType()) return nuevo;
    if (nuevo.isNull()) return QVariant(leido.metaType());
    QVariant v = nuevo;
    return v.convert(leido.metaType()) ? v : nuevo;
}

// The row the unit keeps for these figures of this row of the table; nullptr when it keeps none.
// A kept row of the same table that is another row or holds other figures is written first and
// forgotten (false when that write is refused).
bool fFilaGuardada(clsConexionBD& con, clsContadoresUnidad* kept, const QString& clave, const QStringList& campos,
                   const QString& condicion, const QVariantList& valores, const clsContadoresUnidad::tFila*& fila) {
    fila = kept ? kept->fFila(clave) : nullptr;
    if (!fila || (fila->condicion == condicion && fila->valoresCondicion == valores && fila->campos == campos)) return true;
    fila = nullptr;
    clsErrorBD error;
    return kept->fEscribeYOlvida(clave, con.fBaseQt(), con.fMotor(), error);
}
}  // namespace

bool fLeeContador(clsConexionBD& con, const QString& tabla, const QStringList& campos, const QString& condicion,
                  const QVariantList& valores, QVector<QVariant>& fila) {
    fila.clear();
    if (!con.fEnTransaccion() || !fSonNombres(tabla, campos)) return false;
    clsContadoresUnidad* kept = fContadoresDe(con);
    const QString clave = kept ? fClaveContador(con, tabla) : QString();
    const clsContadoresUnidad::tFila* guardada = nullptr;
    if (!fFilaGuardada(con, kept, clave, campos, condicion, valores, guardada)) return false;
    if (guardada) {
        fila = guardada->valores;
        return true;
    }
    QVector<QVector<QVariant>> filas;
    if (!fLeeBloqueando(con, QStringLiteral("SELECT %1 FROM %2%3").arg(campos.join(QStringLiteral(", ")), tabla, fDonde(condicion)),
                        valores, filas))
        return false;
    if (filas.isEmpty()) return true;
    fila = filas.first();
    if (kept) {
        clsContadoresUnidad::tFila f;
        f.tabla = tabla.section(QLatin1Char('.'), -1).toLower();
        f.condicion = condicion;
        f.valoresCondicion = valores;
        f.campos = campos;
        f.valores = fila;
        f.escritura = con.fCalifica(fEscrituraContador(tabla, campos, condicion));
        kept->pGuarda(clave, std::move(f));
    }
    return true;
}

bool fPonContador(clsConexionBD& con, const QString& tabla, const QStringList& campos, const QString& condicion,
                  const QVariantList& valores, const QVector<QVariant>& nuevos) {
    if (!con.fEnTransaccion() || !fSonNombres(tabla, campos) || nuevos.size() != campos.size()) return false;
    clsContadoresUnidad* kept = fContadoresDe(con);
    const QString clave = kept ? fClaveContador(con, tabla) : QString();
    const clsContadoresUnidad::tFila* f = nullptr;
    if (!fFilaGuardada(con, kept, clave, campos, condicion, valores, f)) return false;
    QVector<QVariant> v(nuevos.size());
    for (int i = 0; f && i < nuevos.size(); ++i) v[i] = fComoLeido(nuevos[i], f->valores.value(i));
    if (f && f->escrita) return kept->fCambia(clave, v);
    // The first write of the unit (or of a row not read through here): at once, one statement;
    // a refused update leaves the counter as it was.
    QVariantList todos(nuevos.begin(), nuevos.end());
    todos += valores;
    const clsContadoresUnidad::tPropia propia(f ? kept : nullptr);
    if (!con.fSentencia(fEscrituraContador(tabla, campos, condicion), todos) || con.fFilasAfectadas() < 1) return false;
    return !f || kept->fCambia(clave, v, true);
}

bool fSiguienteNumero(clsConexionBD& con, const QString& tabla, const QString& campo,
                      const QString& condicion, const QVariantList& valores, qint64& numero,
                      qint64 incremento) {
    numero = 0;
    if (!con.fEnTransaccion() || !fEsNombreSQL(tabla) || !fEsNombreSQL(campo)) return false;
    QVector<QVariant> fila;
    if (!fLeeContador(con, tabla, {campo}, condicion, valores, fila) || fila.isEmpty()) return false;
    const QVariant actual = fila.value(0);
    const QString texto = actual.toString().trimmed();
    qint64 anterior = 0;
    if (!fEnteroDe(actual, anterior)) return false;  // a counter that holds no number is not drawn from
    const qint64 siguiente = anterior + incremento;
    // A counter kept as text keeps its width ("00041" -> "00042").
    QVariant nuevo = siguiente;
    if (actual.typeId() == QMetaType::QString && siguiente >= 0)
        nuevo = QStringLiteral("%1").arg(siguiente, int(texto.size()), 10, QLatin1Char('0'));
    if (!fPonContador(con, tabla, {campo}, condicion, valores, {nuevo})) return false;
    numero = siguiente;
    return true;
}

bool fBloqueaParaMayor(clsConexionBD& con, const QString& tabla, const QString& sqlBloqueo,
                       const QVariantList& valoresBloqueo) {
    if (con.fMotor() != MotorBD::PostgreSQL) return true;
    // Two units must not both read the same highest value: the farm's counter row (or,
    // without one, the table) stays locked until the unit ends.
    if (sqlBloqueo.trimmed().isEmpty()) {
        // held until the unit ends: asked of the server once
        clsContadoresUnidad* unidad = con.fContadoresUnidad();
        const QString clave = fClaveContador(con, tabla);
        if (unidad && unidad->fTieneBloqueo(clave)) return true;
        if (!con.fEjecuta(QStringLiteral("LOCK TABLE %1 IN EXCLUSIVE MODE").arg(tabla))) return false;
        if (unidad) unidad->pAnotaBloqueo(clave);
        return true;
    }
    QVector<QVector<QVariant>> filas;
    return fLeeBloqueando(con, sqlBloqueo, valoresBloqueo, filas) && !filas.isEmpty();
}

bool fMayorBloqueado(clsConexionBD& con, const QString& tabla, const QString& campo, const QString& condicion,
                     const QVariantList& valores, QVariant& mayor, const QString& sqlBloqueo,
                     const QVariantList& valoresBloqueo) {
    mayor = QVariant();
    if (!con.fEnTransaccion() || !fEsTablaSQL(tabla) || !fEsNombreSQL(campo)) return false;
    if (!fBloqueaParaMayor(con, tabla, sqlBloqueo, valoresBloqueo)) return false;
    const QString donde = condicion.trimmed().isEmpty() ? QString()
                                                        : QStringLiteral(" WHERE ") + condicion;
    QVector<QVariant> fila;
    bool hay = false;
    if (!con.fPrimeraFila(QStringLiteral("SELECT MAX(%1) FROM %2%3").arg(campo, tabla, donde), valores, fila, hay) || !hay)
        return false;
    mayor = fila.value(0);
    return true;
}

bool fSiguienteMayor(clsConexionBD& con, const QString& tabla, const QString& campo,
                     const QString& condicion, const QVariantList& valores, qint64& numero,
                     const QString& sqlBloqueo, const QVariantList& valoresBloqueo) {
    numero = 0;
    QVariant mayor;
    if (!fMayorBloqueado(con, tabla, campo, condicion, valores, mayor, sqlBloqueo, valoresBloqueo)) return false;
    qint64 actual = 0;
    if (!fEnteroDe(mayor, actual)) return false;
    numero = actual + 1;
    return true;
}

int fQuitaSuperDiariosHuerfanos(clsConexionBD& con) {
    if (!con.fEstaAbierta() || con.fMotor() != MotorBD::SQLite || con.fEnTransaccion()) return 0;
    // the journals of the files were played back when they were opened
    QVector<QVector<QVariant>> ficheros;
    long n = 0;
    if (!con.fDameMatriz(QStringLiteral("PRAGMA database_list"), ficheros, n)) return 0;
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) return 0;
    QSet<QString> carpetas;
    for (const auto& f : ficheros) {
        const QString ruta = f.value(2).toString();
        if (!ruta.isEmpty()) carpetas.insert(QFileInfo(ruta).absolutePath());
    }
    int quitados = 0;
    for (const QString& carpeta : carpetas) {
        const QDir dir(carpeta);
        const QStringList supers = dir.entryList({QStringLiteral("*-mj*")}, QDir::Files | QDir::Hidden);
        if (supers.isEmpty()) continue;
        // Only a live journal counts: one whose header SQLite finished (its magic number is
        // written when the journal is synced, before the file is touched). A journal left with a
        // blank header by a crash before that point is dead, yet it may name the super-journal.
        static const QByteArray kMagia = QByteArray::fromHex("d9d505f920a163d7");
        QList<QByteArray> diarios;
        for (const QString& j : dir.entryList({QStringLiteral("*-journal")}, QDir::Files | QDir::Hidden)) {
            QFile f(dir.filePath(j));
            if (!f.open(QIODevice::ReadOnly)) {
                diarios << QByteArray();  // unreadable: keep every super-journal of the folder
                continue;
            }
            const QByteArray todo = f.readAll();
            if (todo.startsWith(kMagia)) diarios << todo;
        }
        const bool dudoso = diarios.contains(QByteArray());
        for (const QString& m : supers) {
            const QByteArray nombre = QFile::encodeName(m);
            bool nombrado = false;
            for (const QByteArray& d : diarios) nombrado = nombrado || d.contains(nombre);
            if (!nombrado && !dudoso && QFile::remove(dir.filePath(m))) ++quitados;
        }
    }
    unidad.pAnula();  // nothing was written
    return quitados;
}
