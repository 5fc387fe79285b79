#include "maintenance/copias/CopiaEnLinea.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <sqlite3.h>
#include <unistd.h>

#include "maintenance/copias/ManifiestoCopia.h"
#include "platform/clsConexionBD.h"

namespace {

QString fNombre(const QString& ruta) { return QDir::toNativeSeparators(ruta); }

int fNumeroSqlite(int rc) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return ErrorBD::Bloqueado;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return ErrorBD::FormatoNoReconocido;
    case SQLITE_CANTOPEN: return ErrorBD::NoSePuedeAbrir;
    case SQLITE_READONLY:
    case SQLITE_PERM: return ErrorBD::SoloLectura;
    default: return ErrorBD::Desconocido;
    }
}

bool fFalla(clsErrorCopia& error, int rc, const QString& ruta, sqlite3* bd) {
    error.numero = fNumeroSqlite(rc);
    const QString texto = bd ? QString::fromUtf8(sqlite3_errmsg(bd)) : QString::fromUtf8(sqlite3_errstr(rc));
    error.descripcion = QStringLiteral("El fichero ") + fNombre(ruta) + QStringLiteral(": ") + texto;
    return false;
}

void pCierra(sqlite3*& bd) {
    if (bd) sqlite3_close_v2(bd);
    bd = nullptr;
}

// A connection of its own on an existing file. A file that cannot be opened for writing is read
// only. It waits for a lock held elsewhere twice as long as the data layer's connections: a
// unit of work that needs a file this connection holds while holding one it needs gives up
// first, with nothing written, and the copy goes on.
// The wait for a lock: polling in short steps, as the data layer's connections do, so that a
// copy gets in between two units of a process that saves without pause; a longer sleep would
// miss every gap. One wait at a time per thread: its clock is the thread's.
int fOcupado(void* dato, int veces) {
    thread_local QElapsedTimer reloj;
    if (veces == 0) reloj.start();
    if (reloj.elapsed() >= qint64(reinterpret_cast<quintptr>(dato))) return 0;
    QThread::usleep(200 + QRandomGenerator::global()->bounded(800));
    return 1;
}

void pEspera(sqlite3* bd, int ms) {
    sqlite3_busy_handler(bd, &fOcupado, reinterpret_cast<void*>(quintptr(qMax(0, ms))));
}

int fAbre(const QString& ruta, int modo, sqlite3*& bd) {
    bd = nullptr;
    const QByteArray nombre = QFile::encodeName(ruta);
    int rc = sqlite3_open_v2(nombre.constData(), &bd, modo, nullptr);
    if (rc != SQLITE_OK && (modo & SQLITE_OPEN_READWRITE) && !(modo & SQLITE_OPEN_CREATE)) {
        pCierra(bd);
        rc = sqlite3_open_v2(nombre.constData(), &bd, SQLITE_OPEN_READONLY, nullptr);
    }
    if (bd) pEspera(bd, 2 * qMax(0, clsConexionBD::sEsperaBloqueoMs));
    return rc;
}

int fEjecuta(sqlite3* bd, const char* sql) { return sqlite3_exec(bd, sql, nullptr, nullptr, nullptr); }

// Reading the catalogue plays back a journal left by a crash and tells a database from any
// other file.
int fLeeCatalogo(sqlite3* bd, const QString& esquema = QStringLiteral("main")) {
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = QStringLiteral("SELECT count(*) FROM \"%1\".sqlite_master").arg(esquema).toUtf8();
    int rc = sqlite3_prepare_v2(bd, sql.constData(), -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc;
}

// The test suite's files do not wait for the disk (as the data layer's own connections).
void pSincronia(sqlite3* bd) {
    static const bool sinEspera = qEnvironmentVariable("PRADOMAR_SQLITE_SYNC").toUpper() == QLatin1String("OFF");
    if (sinEspera) fEjecuta(bd, "PRAGMA synchronous=OFF");
}

// One step of the online backup of `esquema` of `origen` onto `destino`; a lock that outlasts
// the wait of both connections is tried once more.
int fPasoCopia(sqlite3* destino, sqlite3* origen, const char* esquema) {
    sqlite3_backup* copia = sqlite3_backup_init(destino, "main", origen, esquema);
    if (!copia) return sqlite3_errcode(destino);
    int rc = SQLITE_OK;
    for (int intento = 0; intento < 2; ++intento) {
        rc = sqlite3_backup_step(copia, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) break;
        QThread::msleep(1);
    }
    const int fin = sqlite3_backup_finish(copia);
    if (rc == SQLITE_DONE) rc = fin;
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool fEnlaza(sqlite3_stmt* st, const QVariantList& valores) {
    for (int i = 0; i < valores.size(); ++i) {
        const QVariant& v = valores[i];
        int rc = SQLITE_OK;
        if (v.isNull()) rc = sqlite3_bind_null(st, i + 1);
        else if (v.typeId() == QMetaType::Double) rc = sqlite3_bind_double(st, i + 1, v.toDouble());
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
        else {
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(st, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) return false;
    }
    return true;
}

QVariant fValorColumna(sqlite3_stmt* st, int c) {
    switch (sqlite3_column_type(st, c)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(st, c)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st, c));
    case SQLITE_NULL: return QVariant();
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(st, c)), sqlite3_column_bytes(st, c));
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
    }
}

int fConsulta(sqlite3* bd, const QString& sql, const QVariantList& valores, QVector<QVector<QVariant>>& filas) {
    filas.clear();
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(bd, sql.toUtf8().constData(), -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    if (!fEnlaza(st, valores)) {
        sqlite3_finalize(st);
        return SQLITE_MISUSE;
    }
    const int columnas = sqlite3_column_count(st);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QVector<QVariant> fila(columnas);
        for (int c = 0; c < columnas; ++c) fila[c] = fValorColumna(st, c);
        filas.append(fila);
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The first finding of the integrity check ("ok" when there is none).
int fComprueba(sqlite3* bd, QString& resultado) {
    QVector<QVector<QVariant>> filas;
    const int rc = fConsulta(bd, QStringLiteral("PRAGMA integrity_check"), {}, filas);
    if (rc == SQLITE_OK) resultado = filas.isEmpty() ? QStringLiteral("ok") : filas.first().value(0).toString();
    return rc;
}

}  // namespace

namespace {
// The version of a database file read under its read lock: the header's write version (1 for
// a rollback journal, 2 for a write-ahead log) and change counter. Read through the library's
// own handle of the file: another handle of this process, once closed, would drop the
// process's locks on it.
QByteArray fVersion(sqlite3* o) {
    sqlite3_file* fichero = nullptr;
    if (sqlite3_file_control(o, "main", SQLITE_FCNTL_FILE_POINTER, &fichero) != SQLITE_OK || !fichero ||
        !fichero->pMethods)
        return {};
    char cabecera[28];
    if (fichero->pMethods->xRead(fichero, cabecera, int(sizeof cabecera), 0) != SQLITE_OK || cabecera[18] != 1) return {};
    return QByteArray(cabecera + 24, 4);
}

// The bytes of `esquema` of `o`, whose read lock the caller holds, written whole onto a file of
// the caller's own and digested as they are written: one read of the file, through the
// library's own handle of it (under its lock, the file is one commit's). Only for a file with a
// rollback journal, whose file alone is the database: SQLITE_NOTFOUND for any other, copied by
// the library.
int fCopiaBytes(sqlite3* o, const char* esquema, const QString& destino, QByteArray* sha256) {
    sqlite3_file* fichero = nullptr;
    if (sqlite3_file_control(o, esquema, SQLITE_FCNTL_FILE_POINTER, &fichero) != SQLITE_OK || !fichero ||
        !fichero->pMethods)
        return SQLITE_NOTFOUND;
    char cabecera[100];
    sqlite3_int64 tamano = 0;
    if (fichero->pMethods->xFileSize(fichero, &tamano) != SQLITE_OK || tamano < qint64(sizeof cabecera) ||
        fichero->pMethods->xRead(fichero, cabecera, int(sizeof cabecera), 0) != SQLITE_OK || cabecera[18] != 1 ||
        cabecera[19] != 1)
        return SQLITE_NOTFOUND;
    QFile d(destino);
    if (!d.open(QIODevice::WriteOnly | QIODevice::Truncate)) return SQLITE_CANTOPEN;
    clsResumenSha256 h;
    constexpr int kTrozo = 1 << 20;
    QByteArray trozo(kTrozo, Qt::Uninitialized);
    for (sqlite3_int64 leido = 0; leido < tamano;) {
        const int n = int(qMin<sqlite3_int64>(kTrozo, tamano - leido));
        const int rc = fichero->pMethods->xRead(fichero, trozo.data(), n, leido);
        if (rc != SQLITE_OK) return rc;
        if (sha256) h.pAnade(trozo.constData(), n);
        if (d.write(trozo.constData(), n) != n) return SQLITE_IOERR_WRITE;
        leido += n;
    }
    if (!d.flush()) return SQLITE_IOERR_WRITE;
    // on the disk before the backup is called whole, as the library's own copy is
    static const bool sinEspera = qEnvironmentVariable("PRADOMAR_SQLITE_SYNC").toUpper() == QLatin1String("OFF");
    if (!sinEspera && ::fdatasync(d.handle()) != 0) return SQLITE_IOERR_FSYNC;
    if (sha256) *sha256 = h.fHex();
    return SQLITE_OK;
}

// Copies `esquema` of `o`, whose read lock the caller holds, onto `destino`; `propio`, onto a
// file of the caller's own, and with `sha256` its digest given. `sinDiario`: onto a live file
// whose former content the caller keeps elsewhere, written under its write lock without a
// journal (a copy cut short leaves the file to be written again from what the caller kept).
int fCopiaEsquema(sqlite3* o, const char* esquema, const QString& destino, bool propio, QByteArray* sha256, sqlite3*& d,
                  bool sinDiario = false) {
    d = nullptr;
    if (sha256) sha256->clear();
    if (propio) {
        const int rc = fCopiaBytes(o, esquema, destino, sha256);
        if (rc != SQLITE_NOTFOUND) return rc;
    }
    int rc = fAbre(destino, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, d);
    if (rc == SQLITE_OK && sinDiario) rc = fEjecuta(d, "PRAGMA journal_mode=OFF");
    if (rc == SQLITE_OK) {
        pSincronia(d);
        rc = fPasoCopia(d, o, esquema);
    }
    if (rc == SQLITE_OK && sha256) {
        pCierra(d);
        *sha256 = fSha256Fichero(destino);
        if (sha256->isEmpty()) rc = SQLITE_IOERR_READ;
    }
    return rc;
}

// Copies from `o`, whose read lock the caller holds, onto `destino`.
bool fCopiaDesde(sqlite3* o, const QString& destino, clsErrorCopia& error, bool propio = false,
                 QByteArray* sha256 = nullptr, bool sinDiario = false) {
    sqlite3* d = nullptr;
    const int rc = fCopiaEsquema(o, "main", destino, propio, sha256, d, sinDiario);
    if (rc != SQLITE_OK) fFalla(error, rc, destino, d);
    pCierra(d);
    return rc == SQLITE_OK;
}

// A connection of its own on `origen` holding its read lock (a journal left by a crash played
// back first).
bool fAbreLeyendo(const QString& origen, sqlite3*& o, clsErrorCopia& error) {
    int rc = fAbre(origen, SQLITE_OPEN_READWRITE, o);
    if (rc == SQLITE_OK) rc = fEjecuta(o, "BEGIN");
    if (rc == SQLITE_OK) rc = fLeeCatalogo(o);
    if (rc == SQLITE_OK) return true;
    fFalla(error, rc, origen, o);
    pCierra(o);
    return false;
}

void pSuelta(sqlite3*& o) {
    if (o) fEjecuta(o, "COMMIT");
    pCierra(o);
}
// The origin opened for reading, copied whole to `destino` (fCopiaDesde's options) and let go;
// its version first when asked for.
bool fCopiaLeyendo(const QString& origen, const QString& destino, clsErrorCopia& error, bool propio,
                   QByteArray* sha256, bool sinDiario, QByteArray* version = nullptr) {
    error = clsErrorCopia();
    sqlite3* o = nullptr;
    if (!fAbreLeyendo(origen, o, error)) return false;
    if (version) *version = fVersion(o);
    const bool bien = fCopiaDesde(o, destino, error, propio, sha256, sinDiario);
    pSuelta(o);
    return bien;
}
}  // namespace

bool fCopiaEnLinea(const QString& origen, const QString& destino, clsErrorCopia& error, QByteArray* version,
                   QByteArray* sha256) {
    return fCopiaLeyendo(origen, destino, error, sha256 != nullptr, sha256, false, version);
}

bool fEscribeSinDiario(const QString& origen, const QString& destino, clsErrorCopia& error) {
    return fCopiaLeyendo(origen, destino, error, false, nullptr, true);
}

bool fCopiaAparte(const QString& origen, const QString& destino, clsErrorCopia& error) {
    return fCopiaLeyendo(origen, destino, error, true, nullptr, false);
}

bool fActualizaCopia(const QString& origen, const QString& destino, const QByteArray& version, bool& recopiado,
                     clsErrorCopia& error, QByteArray* sha256) {
    error = clsErrorCopia();
    recopiado = false;
    sqlite3* o = nullptr;
    if (!fAbreLeyendo(origen, o, error)) return false;
    bool bien = true;
    if (version.isEmpty() || fVersion(o) != version) {
        bien = fCopiaDesde(o, destino, error, sha256 != nullptr, sha256);
        recopiado = bien;
    }
    pSuelta(o);
    return bien;
}

// ---------------------------------------------------------------- the snapshot

clsInstantaneaBD::~clsInstantaneaBD() { pCierra(); }

QString clsInstantaneaBD::fEsquema(int indice) const {
    return indice == 0 ? QStringLiteral("main") : QStringLiteral("b%1").arg(indice);
}

bool clsInstantaneaBD::fAbre(const QStringList& rutas, clsErrorCopia& error) {
    pCierra();
    error = clsErrorCopia();
    if (rutas.isEmpty()) return true;
    int rc = ::fAbre(rutas.first(), SQLITE_OPEN_READWRITE, m_bd);
    if (rc == SQLITE_OK) rc = fLeeCatalogo(m_bd);
    if (rc != SQLITE_OK) {
        fFalla(error, rc, rutas.first(), m_bd);
        pCierra();
        return false;
    }
    fEjecuta(m_bd, "PRAGMA query_only=1");
    for (int i = 1; i < rutas.size(); ++i) {
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(fEsquema(i)).toUtf8();
        const QByteArray ruta = QFile::encodeName(rutas[i]);
        rc = sqlite3_prepare_v2(m_bd, sql.constData(), -1, &st, nullptr);
        if (rc == SQLITE_OK) sqlite3_bind_text(st, 1, ruta.constData(), int(ruta.size()), SQLITE_TRANSIENT);
        if (rc == SQLITE_OK) rc = sqlite3_step(st) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(m_bd);
        sqlite3_finalize(st);
        if (rc == SQLITE_OK) rc = fLeeCatalogo(m_bd, fEsquema(i));
        if (rc != SQLITE_OK) {
            fFalla(error, rc, rutas[i], m_bd);
            pCierra();
            return false;
        }
    }
    m_ficheros = int(rutas.size());
    // The read lock of every file, taken now and held to the end.
    rc = fEjecuta(m_bd, "BEGIN");
    for (int i = 0; rc == SQLITE_OK && i < m_ficheros; ++i) rc = fLeeCatalogo(m_bd, fEsquema(i));
    if (rc != SQLITE_OK) {
        fFalla(error, rc, rutas.first(), m_bd);
        pCierra();
        return false;
    }
    m_inicio = QDateTime::currentMSecsSinceEpoch();
    return true;
}

bool clsInstantaneaBD::fCopia(int indice, const QString& destino, clsErrorCopia& error, QByteArray* sha256) {
    error = clsErrorCopia();
    if (!m_bd || indice < 0 || indice >= m_ficheros) {
        error.numero = ErrorBD::NoSePuedeAbrir;
        error.descripcion = QStringLiteral("No se puede copiar en ") + fNombre(destino);
        return false;
    }
    sqlite3* d = nullptr;
    const int rc = fCopiaEsquema(m_bd, fEsquema(indice).toUtf8().constData(), destino, sha256 != nullptr, sha256, d);
    const bool bien = rc == SQLITE_OK;
    if (!bien) fFalla(error, rc, destino, d);
    ::pCierra(d);
    return bien;
}

bool clsInstantaneaBD::fFilas(const QString& sql, const QVariantList& valores, QVector<QVector<QVariant>>& filas,
                              clsErrorCopia& error) {
    error = clsErrorCopia();
    if (!m_bd) return false;
    const int rc = fConsulta(m_bd, sql, valores, filas);
    if (rc == SQLITE_OK) return true;
    error.numero = fNumeroSqlite(rc);
    error.descripcion = QString::fromUtf8(sqlite3_errmsg(m_bd));
    return false;
}

QStringList clsInstantaneaBD::fColumnas(int indice, const QString& tabla) {
    QStringList r;
    QVector<QVector<QVariant>> filas;
    if (!m_bd ||
        fConsulta(m_bd, QStringLiteral("SELECT name FROM pragma_table_info(?1, ?2)"), {tabla, fEsquema(indice)}, filas) !=
            SQLITE_OK)
        return r;
    for (const auto& f : filas) r << f.value(0).toString();
    return r;
}

void clsInstantaneaBD::pCierra() {
    if (!m_bd) return;
    fEjecuta(m_bd, "COMMIT");
    m_retenida = QDateTime::currentMSecsSinceEpoch() - m_inicio;
    ::pCierra(m_bd);
    m_ficheros = 0;
}

// ---------------------------------------------------------------- checks and repair

bool fIntegridadBD(const QString& ruta, QString& resultado, QStringList* tablas) {
    resultado.clear();
    if (tablas) tablas->clear();
    sqlite3* bd = nullptr;
    int rc = fAbre(ruta, SQLITE_OPEN_READONLY, bd);
    if (rc == SQLITE_OK) rc = fLeeCatalogo(bd);
    if (rc == SQLITE_OK) rc = fComprueba(bd, resultado);
    if (rc == SQLITE_OK && tablas) {
        QVector<QVector<QVariant>> filas;
        rc = fConsulta(bd, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), {}, filas);
        for (const auto& f : filas) *tablas << f.value(0).toString();
    }
    if (rc != SQLITE_OK) resultado = bd ? QString::fromUtf8(sqlite3_errmsg(bd)) : QString::fromUtf8(sqlite3_errstr(rc));
    pCierra(bd);
    return rc == SQLITE_OK && resultado == QLatin1String("ok");
}

namespace {
struct Avance {
    const std::function<void(PasoReparacion)>* fn = nullptr;
    PasoReparacion paso = PasoReparacion::Comprobacion;
};
int fAvance(void* dato) {
    const auto* a = static_cast<const Avance*>(dato);
    if (a->fn && *a->fn) (*a->fn)(a->paso);
    return 0;
}
}  // namespace

bool fReparaBD(const QString& ruta, const std::function<void(PasoReparacion)>& avance, clsErrorCopia& error) {
    error = clsErrorCopia();
    sqlite3* bd = nullptr;
    // written in place only: a missing file is not made
    int rc = sqlite3_open_v2(QFile::encodeName(ruta).constData(), &bd, SQLITE_OPEN_READWRITE, nullptr);
    if (bd) pEspera(bd, qMax(0, clsConexionBD::sEsperaBloqueoMs));
    if (rc == SQLITE_OK) rc = fLeeCatalogo(bd);
    if (rc != SQLITE_OK) {
        fFalla(error, rc, ruta, bd);
        pCierra(bd);
        return false;
    }
    pSincronia(bd);
    Avance estado{&avance, PasoReparacion::Comprobacion};
    sqlite3_progress_handler(bd, 20000, &fAvance, &estado);
    const auto falla = [&](int codigo, const QString& texto = QString()) {
        fFalla(error, codigo, ruta, bd);
        if (!texto.isEmpty()) error.descripcion = QStringLiteral("El fichero ") + fNombre(ruta) + QStringLiteral(": ") + texto;
        fEjecuta(bd, "ROLLBACK");
        pCierra(bd);
        return false;
    };
    QString resultado;
    if ((rc = fComprueba(bd, resultado)) != SQLITE_OK) return falla(rc);
    if (resultado != QLatin1String("ok")) {
        // the indexes rebuilt from the rows, kept only when the file is then sound
        estado.paso = PasoReparacion::Indices;
        if ((rc = fEjecuta(bd, "BEGIN IMMEDIATE")) != SQLITE_OK || (rc = fEjecuta(bd, "REINDEX")) != SQLITE_OK ||
            (rc = fComprueba(bd, resultado)) != SQLITE_OK)
            return falla(rc);
        if (resultado != QLatin1String("ok")) return falla(SQLITE_CORRUPT, resultado);
        if ((rc = fEjecuta(bd, "COMMIT")) != SQLITE_OK) return falla(rc);
    }
    estado.paso = PasoReparacion::Reconstruccion;
    if ((rc = fEjecuta(bd, "VACUUM")) != SQLITE_OK || (rc = fComprueba(bd, resultado)) != SQLITE_OK) return falla(rc);
    if (resultado != QLatin1String("ok")) return falla(SQLITE_CORRUPT, resultado);
    sqlite3_progress_handler(bd, 0, nullptr, nullptr);
    pCierra(bd);
    return true;
}
