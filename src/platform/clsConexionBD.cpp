#include "platform/clsConexionBD.h"

#include <QAtomicInt>
#include <QSet>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/DialectoSQL.h"
#include "platform/EnlaceSqlite.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <unordered_map>

#include "platform/ClaveServidor.h"
#include "platform/DialectoSQL.h"
#include "platform/TiposBD.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsTransaccionBD.h"

int clsConexionBD::sEsperaBloqueoMs = 5000;
QString clsConexionBD::sUsuarioServidor;
QString clsConexionBD::sClaveServidor;

namespace {
FnPideClaveServidor gPideClave;
}
void pInstalaPideClaveServidor(FnPideClaveServidor fn) { gPideClave = std::move(fn); }
const FnPideClaveServidor& fPideClaveServidor() { return gPideClave; }

static const QString kPrefijoServidor = QStringLiteral("pgsql:");

namespace {
// The embedded back-end's own handle under QtSql's connection, or nullptr.
sqlite3* fManejadorSqlite(const QSqlDatabase& base) {
    if (QSqlDriver* d = base.driver()) {
        const QVariant h = d->handle();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) return *static_cast<sqlite3* const*>(h.constData());
    }
    return nullptr;
}

}  // namespace

// One physical connection, shared by the handles that address its files.
struct NucleoBD {
    QString nombreQt;
    MotorBD motor = MotorBD::SQLite;
    QString rutaPrincipal;
    QString esquemaPrincipal;              // "main" on SQLite, the farm schema on the server
    QList<QPair<QString, QString>> adjuntos;  // (path, alias) in attach order
    int profundidad = 0;
    mutable QHash<QString, QVector<clsInfoCampo>> campos;  // "alias.table" lower -> columns
    struct TablasEsquema {
        qint64 version = -1;
        QStringList nombres;
    };
    mutable QHash<QString, TablasEsquema> tablas;  // schema -> its tables
    // The tables of each attached file, for qualifying names: filled when the file is attached
    // and again after a change of layout made through this connection, never read from the
    // catalogue by a statement inside a transaction.
    struct Calificacion {
        qint64 version = -1;
        QSet<QString> nombres;  // upper case
        QHash<QString, QString> textos;  // statement -> the statement qualified, as computed
    };
    mutable QHash<QString, Calificacion> califica;  // schema -> its tables

    // The session's own tables, those of the connection's temporary schema (upper-case name ->
    // name as made). Read from the temporary catalogue, which no other connection sees, when a
    // change of layout or a rollback may have moved it; never read on a connection that has
    // made none.
    QHash<QString, QString> sesion;
    bool sesionUsada = false;
    bool sesionSucia = false;
    QString esquemaSesion;  // "temp" on SQLite; pg_temp_N on the server once known

    const QHash<QString, QString>& tablasSesion() {
        if (sesionSucia) leeSesion();
        return sesion;
    }
    // A read that fails (a server transaction already refused) keeps what was known and is
    // made again at the next question.
    void leeSesion() {
        QSqlQuery q(db());
        const bool sqlite = motor == MotorBD::SQLite;
        if (!q.exec(sqlite ? QStringLiteral("SELECT name, 'temp' FROM temp.sqlite_master WHERE type = 'table'")
                           : QStringLiteral("SELECT c.relname, n.nspname FROM pg_class c JOIN pg_namespace n ON n.oid = "
                                            "c.relnamespace WHERE c.relnamespace = pg_my_temp_schema() AND "
                                            "c.relkind IN ('r', 'p')"))) {
            sesionSucia = true;
            return;
        }
        sesionSucia = false;
        sesion.clear();
        if (sqlite) esquemaSesion = QStringLiteral("temp");
        while (q.next()) {
            sesion.insert(q.value(0).toString().toUpper(), q.value(0).toString());
            esquemaSesion = q.value(1).toString();
        }
    }

    // Statements kept prepared (fSentencia, fSentenciaSqlite), by their qualified text. Dropped
    // when the layout changes through this connection or a file is detached; the least recently
    // used goes past kMaxSentencias. Every drop moves the generation.
    struct Sentencia {
        std::unique_ptr<QSqlQuery> q;
        sqlite3_stmt* stmt = nullptr;
        quint64 uso = 0;
        ~Sentencia() {
            if (stmt) sqlite3_finalize(stmt);
        }
    };
    static constexpr int kMaxSentencias = 256;
    std::unordered_map<QString, std::unique_ptr<Sentencia>> sentencias;
    quint64 usoSentencias = 0;
    // Unique across connections: a statement of a closed connection never passes for one of a
    // connection opened later.
    static quint64 nuevaGeneracion() {
        static std::atomic<quint64> siguiente{1};
        return siguiente++;
    }
    quint64 generacionSentencias = nuevaGeneracion();
    // The savepoint statements of each depth (opening, releasing), taken from the cache and
    // good while its generation stays.
    struct PuntoGuardado {
        sqlite3_stmt* stmt = nullptr;
        quint64 generacion = 0;
    };
    QVector<PuntoGuardado> puntosGuardado[2];

    Sentencia& sentencia(const QString& clave) {
        auto it = sentencias.find(clave);
        if (it == sentencias.end()) {
            if (int(sentencias.size()) >= kMaxSentencias) {
                auto viejo = sentencias.begin();
                for (auto s = sentencias.begin(); s != sentencias.end(); ++s)
                    if (s->second->uso < viejo->second->uso) viejo = s;
                sentencias.erase(viejo);
                generacionSentencias = nuevaGeneracion();
            }
            it = sentencias.emplace(clave, std::make_unique<Sentencia>()).first;
        }
        it->second->uso = ++usoSentencias;
        return *it->second;
    }
    void olvida(const QString& clave) {
        if (sentencias.erase(clave)) generacionSentencias = nuevaGeneracion();
    }
    void olvidaSentencias() {
        olvidaVersiones();
        if (sentencias.empty()) return;
        sentencias.clear();
        generacionSentencias = nuevaGeneracion();
    }

    // The lock policy of SQLite: a statement that finds the file locked by another connection
    // waits, polling in short steps so that it gets in as soon as the lock is free, up to
    // sEsperaBloqueoMs; then it answers busy (error 3260) with nothing written.
    struct Espera {
        QElapsedTimer reloj;
        int limiteMs = 5000;
    } espera;

    static int ocupado(void* dato, int veces) {
        auto* e = static_cast<Espera*>(dato);
        if (veces == 0) e->reloj.start();
        if (e->reloj.elapsed() >= e->limiteMs) return 0;
        // 0.2 to 1 ms: short enough to catch the gap between two units of the holder
        QThread::usleep(200 + QRandomGenerator::global()->bounded(800));
        return 1;
    }

    // SQLite's schema version of one file: any change of its layout, by any connection, moves it.
    // Read at almost every statement outside a transaction: its PRAGMA is kept prepared per file.
    qint64 versionEsquema(const QString& esquema) const {
        if (motor != MotorBD::SQLite) return 0;
        sqlite3* h = fManejadorSqlite(db());
        if (!h) return -2;
        for (int intento = 0; intento < 2; ++intento) {
            sqlite3_stmt*& st = versiones[esquema];
            if (!st) {
                const QByteArray t = QStringLiteral("PRAGMA %1.schema_version").arg(esquema).toUtf8();
                if (sqlite3_prepare_v3(h, t.constData(), int(t.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr) !=
                    SQLITE_OK) {
                    olvidaVersion(esquema);
                    return -2;
                }
            }
            const int rc = sqlite3_step(st);
            const qint64 v = rc == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -2;
            sqlite3_reset(st);
            if (rc == SQLITE_ROW) return v;
            // a file detached and attached again under the same name: prepared anew once
            olvidaVersion(esquema);
        }
        return -2;
    }
    mutable QHash<QString, sqlite3_stmt*> versiones;  // schema -> its PRAGMA schema_version
    void olvidaVersion(const QString& esquema) const {
        if (sqlite3_stmt* st = versiones.take(esquema)) sqlite3_finalize(st);
    }
    void olvidaVersiones() const {
        for (sqlite3_stmt* st : std::as_const(versiones)) sqlite3_finalize(st);
        versiones.clear();
    }

    QSqlDatabase db() const { return QSqlDatabase::database(nombreQt, false); }

    ~NucleoBD() {
        sentencias.clear();  // before the connection closes
        olvidaVersiones();
        {
            QSqlDatabase d = db();
            if (d.isOpen()) {
                if (profundidad > 0) {
                    d.rollback();
                    clsTransaccionBD::pCerrada();
                }
                d.close();
            }
        }
        QSqlDatabase::removeDatabase(nombreQt);
    }

    QString aliasDe(const QString& ruta) const {
        for (const auto& a : adjuntos)
            if (a.first.compare(ruta, Qt::CaseInsensitive) == 0) return a.second;
        return {};
    }

    void ponSearchPath() {
        if (motor != MotorBD::PostgreSQL) return;
        QStringList esquemas{esquemaPrincipal};
        for (const auto& a : adjuntos) esquemas << a.second;
        esquemas << QStringLiteral("public");
        QSqlQuery q(db());
        q.exec(QStringLiteral("SET search_path TO ") + esquemas.join(QLatin1Char(',')));
    }
};

namespace {

QAtomicInt gSecuencia(0);

QString fRutaNormalizada(const QString& ruta) {
    if (clsConexionBD::fEsRutaServidor(ruta)) return fSinClaveServidor(ruta);
    return QFileInfo(ruta).absoluteFilePath();
}

// Splits "pgsql:<conninfo>/<File>" into the connection information and the file name.
void pPartesServidor(const QString& ruta, QString& conninfo, QString& fichero) {
    QString resto = ruta.mid(kPrefijoServidor.size());
    const int barra = resto.lastIndexOf(QLatin1Char('/'));
    if (barra < 0) {
        conninfo = resto;
        fichero.clear();
    } else {
        conninfo = resto.left(barra);
        fichero = resto.mid(barra + 1);
    }
}

const QSet<QString>& fTablasCalifica(NucleoBD* nucleo, const QString& esquema);

// The lock policy on one SQLite connection (see NucleoBD::Espera).
void pPonEspera(NucleoBD& nucleo) {
    nucleo.espera.limiteMs = qMax(0, clsConexionBD::sEsperaBloqueoMs);
    const QVariant h = nucleo.db().driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return;
    if (sqlite3* bd = *static_cast<sqlite3* const*>(h.constData()))
        sqlite3_busy_handler(bd, &NucleoBD::ocupado, &nucleo.espera);
}

// The day of a date the embedded back-end stores ("yyyy-mm-dd", with or without its time); a
// null date for anything else.
QDate fDiaSqlite(sqlite3_value* v) {
    if (sqlite3_value_type(v) == SQLITE_NULL) return {};
    const unsigned char* t = sqlite3_value_text(v);
    if (!t || sqlite3_value_bytes(v) < 10 || t[4] != '-' || t[7] != '-') return {};
    int partes[3] = {0, 0, 0};
    const int desde[3] = {0, 5, 8}, largo[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (int i = desde[p]; i < desde[p] + largo[p]; ++i) {
            if (t[i] < '0' || t[i] > '9') return {};
            partes[p] = partes[p] * 10 + (t[i] - '0');
        }
    return QDate(partes[0], partes[1], partes[2]);
}

// Meses(desde, hasta): the whole months between two dates (fMeses), Null when either is not a
// date. The server back-end has the same function from the upgrade.
void pFuncionMeses(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const QDate desde = fDiaSqlite(argv[0]), hasta = fDiaSqlite(argv[1]);
    if (!desde.isValid() || !hasta.isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_int(ctx, fMeses(desde, hasta));
}

// The functions the program's statements call beyond SQLite's own.
void pRegistraFuncionesSqlite(NucleoBD& nucleo) {
    const QVariant h = nucleo.db().driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return;
    if (sqlite3* bd = *static_cast<sqlite3* const*>(h.constData()))
        sqlite3_create_function_v2(bd, "Meses", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &pFuncionMeses, nullptr,
                                   nullptr, nullptr);
}

// A file of an existing installation is a database only when SQLite's header says so and the
// file holds every page the header counts: an empty file or one cut short is refused before
// anything is written to it. Read after the file was opened, so that a hot journal has been
// played back first.
bool fFicheroSQLiteSano(const QString& ruta, QString& descripcion) {
    QFile f(ruta);
    const QString nombre = QDir::toNativeSeparators(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        descripcion = QStringLiteral("No se puede leer el fichero ") + nombre;
        return false;
    }
    const qint64 tamano = f.size();
    if (tamano == 0) {
        descripcion = QStringLiteral("El fichero ") + nombre + QStringLiteral(" está vacío");
        return false;
    }
    const QByteArray cabecera = f.read(100);
    if (cabecera.size() < 100 || !cabecera.startsWith(QByteArrayLiteral("SQLite format 3\0"))) {
        descripcion = QStringLiteral("El fichero ") + nombre + QStringLiteral(" no es una base de datos válida");
        return false;
    }
    auto be = [&](int pos, int n) {
        quint64 v = 0;
        for (int i = 0; i < n; ++i) v = (v << 8) | quint8(cabecera.at(pos + i));
        return v;
    };
    quint64 pagina = be(16, 2);
    if (pagina == 1) pagina = 65536;
    const quint64 paginas = be(28, 4);
    const bool cuentaValida = be(24, 4) == be(92, 4);
    if (pagina < 512 || (pagina & (pagina - 1)) != 0 ||
        (cuentaValida && paginas > 0 && quint64(tamano) < paginas * pagina)) {
        descripcion = QStringLiteral("El fichero ") + nombre +
                      QStringLiteral(" no es una base de datos válida: está dañado o incompleto");
        return false;
    }
    return true;
}

// Reads the catalogue of one file of the connection (which plays back a hot journal and tells a
// database from any other file), then checks the file's header when asked. False with the Jet
// error and a text that names the file.
bool fLeeCatalogo(QSqlQuery& q, const QString& esquema, const QString& ruta, bool cabecera, int& error,
                  QString& descripcion) {
    QString dano;
    if (q.exec(QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(esquema)) &&
        (!cabecera || fFicheroSQLiteSano(ruta, dano)))
        return true;
    if (!dano.isEmpty()) {
        error = ErrorBD::FormatoNoReconocido;
        descripcion = dano;
        return false;
    }
    const QSqlError e = q.lastError();
    error = fNumeroErrorJet(MotorBD::SQLite, e);
    descripcion = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    if (error == ErrorBD::FormatoNoReconocido || error == ErrorBD::Desconocido)
        descripcion = QStringLiteral("El fichero ") + QDir::toNativeSeparators(ruta) +
                      QStringLiteral(" no es una base de datos válida");
    return false;
}

bool fEsIdentInicio(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool fEsIdent(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

}  // namespace

bool clsConexionBD::fEsRutaServidor(const QString& ruta) {
    return ruta.startsWith(kPrefijoServidor, Qt::CaseInsensitive);
}

bool clsConexionBD::fSePuedeEscribir(const QString& ruta, int* error, QString* descripcion) {
    if (fEsRutaServidor(ruta)) return true;
    const auto soloLectura = [](const QString& camino) {
        const QByteArray nativo = QFile::encodeName(camino);
        struct stat st;
        if (::stat(nativo.constData(), &st) != 0) return false;  // not there: the open tells
        return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(nativo.constData(), W_OK) != 0;
    };
    const QString absoluta = QFileInfo(ruta).absoluteFilePath();
    QString texto;
    if (soloLectura(absoluta))
        texto = QStringLiteral("El fichero ") + QDir::toNativeSeparators(absoluta) + QStringLiteral(" es de solo lectura");
    else if (soloLectura(QFileInfo(absoluta).absolutePath()))
        texto = QStringLiteral("La carpeta ") + QDir::toNativeSeparators(QFileInfo(absoluta).absolutePath()) +
                QStringLiteral(" es de solo lectura");
    if (texto.isEmpty()) return true;
    if (error) *error = ErrorBD::SoloLectura;
    if (descripcion) *descripcion = texto;
    return false;
}

QString fSinClaveServidor(const QString& ruta) {
    if (!clsConexionBD::fEsRutaServidor(ruta)) return ruta;
    static const QRegularExpression clave(QStringLiteral("(^|\\s)password\\s*=\\s*('([^'\\\\]|\\\\.)*'|[^\\s/]*)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString r = ruta;
    r.replace(clave, QString());
    // the prefix keeps no blank of its own: "pgsql: host=…" and "pgsql:host=…" are the same
    return r;
}

bool fEsErrorDeClave(const QString& texto) {
    const QString t = texto.toLower();
    return t.contains(QLatin1String("password")) || t.contains(QLatin1String("fe_sendauth"));
}

QString fTextoServidor(const QString& ruta) {
    QString conninfo, fichero;
    pPartesServidor(fSinClaveServidor(ruta), conninfo, fichero);
    return conninfo.trimmed();
}

QString clsConexionBD::fEsquemaDeFichero(const QString& ruta) {
    QString base = QFileInfo(ruta).completeBaseName();
    if (fEsRutaServidor(ruta)) {
        QString c, f;
        pPartesServidor(ruta, c, f);
        base = QFileInfo(f).completeBaseName();
    }
    base = base.toLower();
    if (base.startsWith(QLatin1String("fiches")) && base.size() > 6) return QLatin1Char('f') + base.mid(6);
    QString limpio;
    for (QChar c : base) limpio += fEsIdent(c) ? c : QLatin1Char('_');
    if (limpio.isEmpty() || limpio == QLatin1String("main") || limpio == QLatin1String("temp"))
        limpio = QStringLiteral("bd_") + limpio;
    if (limpio.at(0).isDigit()) limpio.prepend(QLatin1Char('b'));
    return limpio;
}

clsConexionBD::clsConexionBD() = default;
clsConexionBD::~clsConexionBD() = default;

MotorBD clsConexionBD::fMotor() const { return m_nucleo ? m_nucleo->motor : MotorBD::SQLite; }

QSqlDatabase clsConexionBD::fBaseQt() const { return m_nucleo ? m_nucleo->db() : QSqlDatabase(); }

bool clsConexionBD::fEsPrincipal() const {
    return m_nucleo && m_esquema == m_nucleo->esquemaPrincipal;
}

bool clsConexionBD::fEstaAbierta() const { return m_nucleo && m_nucleo->db().isOpen(); }

void clsConexionBD::pCierraBD() {
    m_nucleo.reset();
    m_ruta.clear();
    m_esquema.clear();
}

void clsConexionBD::pLimpiaError() {
    m_error = 0;
    m_descripcion.clear();
}

bool clsConexionBD::fAbreBD(const QString& ruta) { return fAbreFisica(ruta, false); }
bool clsConexionBD::fCreaBD(const QString& ruta) { return fAbreFisica(ruta, true); }

bool clsConexionBD::fAbreFisica(const QString& rutaDada, bool crear) {
    pCierraBD();
    pLimpiaError();
    const QString ruta = fRutaNormalizada(rutaDada);
    auto nucleo = std::make_shared<NucleoBD>();
    nucleo->nombreQt = QStringLiteral("pradomar_%1").arg(gSecuencia.fetchAndAddRelaxed(1));
    nucleo->rutaPrincipal = ruta;

    if (fEsRutaServidor(ruta)) {
        nucleo->motor = MotorBD::PostgreSQL;
        QString conninfo, fichero;
        pPartesServidor(ruta, conninfo, fichero);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nucleo->nombreQt);
        QStringList opciones;
        const auto pares = conninfo.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& par : pares) {
            const int igual = par.indexOf(QLatin1Char('='));
            if (igual < 0) continue;
            const QString clave = par.left(igual).trimmed().toLower();
            const QString valor = par.mid(igual + 1).trimmed();
            if (clave == QLatin1String("host")) db.setHostName(valor);
            else if (clave == QLatin1String("port")) db.setPort(valor.toInt());
            else if (clave == QLatin1String("dbname")) db.setDatabaseName(valor);
            else if (clave == QLatin1String("user")) db.setUserName(valor);
            else if (clave != QLatin1String("password")) opciones << clave + QLatin1Char('=') + valor;
        }
        if (!mServidor.isEmpty()) db.setHostName(mServidor);
        const QString usuario = !mUsuario.isEmpty() ? mUsuario : sUsuarioServidor;
        if (!usuario.isEmpty()) db.setUserName(usuario);
        const QString clave = !mClave.isEmpty() ? mClave : sClaveServidor;
        if (!clave.isEmpty()) db.setPassword(clave);
        if (!opciones.isEmpty()) db.setConnectOptions(opciones.join(QLatin1Char(';')));
        // Without a password of its own the server library takes it from its own sources
        // (~/.pgpass or PGPASSFILE, the service file, PGPASSWORD). When the server still asks
        // for one, it is asked once in a password field and kept in memory only.
        bool abierta = db.open();
        if (!abierta && mClave.isEmpty() && fEsErrorDeClave(db.lastError().text())) {
            QString tecleada;
            if (sClaveServidor.isEmpty() && gPideClave && gPideClave(fTextoServidor(ruta), tecleada) && !tecleada.isEmpty()) {
                sClaveServidor = tecleada;
                db.setPassword(tecleada);
                abierta = db.open();
            }
            // a password refused is not kept: the next open asks again
            if (!abierta && fEsErrorDeClave(db.lastError().text())) sClaveServidor.clear();
        }
        if (!abierta) {
            pAnotaError(db.lastError());
            if (m_error == ErrorBD::Desconocido) m_error = ErrorBD::NoSePuedeAbrir;
            return false;
        }
        nucleo->esquemaPrincipal = fEsquemaDeFichero(ruta);
        QSqlQuery q(db);
        if (crear) {
            q.exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext WITH SCHEMA public"));
            if (!q.exec(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + nucleo->esquemaPrincipal)) {
                pAnotaError(q.lastError());
                return false;
            }
        } else {
            q.prepare(QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = ?"));
            q.addBindValue(nucleo->esquemaPrincipal);
            if (!q.exec() || !q.next()) {
                m_error = ErrorBD::NoSePuedeAbrir;
                m_descripcion = QStringLiteral("No existe la base de datos ") + nucleo->esquemaPrincipal;
                return false;
            }
        }
        q.exec(QStringLiteral("SET lock_timeout = %1").arg(qMax(1, sEsperaBloqueoMs)));
        q.exec(QStringLiteral("SET client_min_messages = warning"));
        nucleo->ponSearchPath();
    } else {
        nucleo->motor = MotorBD::SQLite;
        const QFileInfo info(ruta);
        if (!crear && !info.isFile()) {
            m_error = ErrorBD::NoSePuedeAbrir;
            m_descripcion = QStringLiteral("No se encuentra el fichero ") + ruta;
            return false;
        }
        if (crear && info.exists() && !info.isFile()) {
            m_error = ErrorBD::NoSePuedeAbrir;
            m_descripcion = QStringLiteral("No es un fichero: ") + ruta;
            return false;
        }
        if (!crear && info.size() == 0) {
            m_error = ErrorBD::FormatoNoReconocido;
            m_descripcion = QStringLiteral("El fichero ") + QDir::toNativeSeparators(ruta) + QStringLiteral(" está vacío");
            return false;
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nucleo->nombreQt);
        db.setDatabaseName(ruta);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(qMax(0, sEsperaBloqueoMs)));
        if (!db.open()) {
            pAnotaError(db.lastError());
            if (m_error == ErrorBD::Desconocido) m_error = ErrorBD::NoSePuedeAbrir;
            return false;
        }
        QSqlQuery q(db);
        // Reading the catalogue tells a database from any other file before anything is written.
        if (!fLeeCatalogo(q, QStringLiteral("main"), ruta, !crear, m_error, m_descripcion)) {
            q = QSqlQuery();
            db.close();
            return false;
        }
        q.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        // Savepoint journals and the session's work tables in memory: a unit that writes many
        // lines, each in a savepoint of its own, does not copy pages to a temporary file per line.
        q.exec(QStringLiteral("PRAGMA temp_store=MEMORY"));
        // A new file gets its header at once: an empty file is never taken for a database.
        if (crear && QFileInfo(ruta).size() == 0) q.exec(QStringLiteral("PRAGMA user_version = 0"));
        // The test suite runs without waiting for the disk (PRADOMAR_SQLITE_SYNC=OFF);
        // the program always does.
        static const QString sincronia = qEnvironmentVariable("PRADOMAR_SQLITE_SYNC").toUpper();
        if (sincronia == QLatin1String("OFF")) q.exec(QStringLiteral("PRAGMA synchronous=OFF"));
        nucleo->esquemaPrincipal = QStringLiteral("main");
        pPonEspera(*nucleo);
        pRegistraFuncionesSqlite(*nucleo);
    }
    m_nucleo = nucleo;
    m_ruta = ruta;
    m_esquema = nucleo->esquemaPrincipal;
    return true;
}

bool clsConexionBD::fAdjunta(const QString& rutaDada, QString* aliasSalida) {
    return fAdjuntaFichero(rutaDada, aliasSalida, false);
}

bool clsConexionBD::fAdjuntaSoloLectura(const QString& rutaDada, QString* aliasSalida) {
    if (m_nucleo && m_nucleo->motor != MotorBD::SQLite) {
        pLimpiaError();
        m_error = ErrorBD::NoSePuedeAbrir;
        return false;
    }
    return fAdjuntaFichero(rutaDada, aliasSalida, true);
}

bool clsConexionBD::fAdjuntaFichero(const QString& rutaDada, QString* aliasSalida, bool soloLectura) {
    pLimpiaError();
    if (!m_nucleo) {
        m_error = ErrorBD::NoSePuedeAbrir;
        return false;
    }
    const QString ruta = fRutaNormalizada(rutaDada);
    if (ruta.compare(m_nucleo->rutaPrincipal, Qt::CaseInsensitive) == 0) {
        if (aliasSalida) *aliasSalida = m_nucleo->esquemaPrincipal;
        return true;
    }
    QString alias = m_nucleo->aliasDe(ruta);
    if (!alias.isEmpty()) {
        if (aliasSalida) *aliasSalida = alias;
        return true;
    }
    alias = fEsquemaDeFichero(ruta);
    // two files of the same name in different folders get different aliases
    QString candidato = alias;
    for (int n = 2;; ++n) {
        bool usado = candidato == m_nucleo->esquemaPrincipal;
        for (const auto& a : m_nucleo->adjuntos) usado = usado || a.second == candidato;
        if (!usado) break;
        candidato = alias + QStringLiteral("_%1").arg(n);
    }
    alias = candidato;
    QSqlDatabase db = m_nucleo->db();
    QSqlQuery q(db);
    if (m_nucleo->motor == MotorBD::SQLite) {
        if (!QFileInfo(ruta).isFile()) {
            m_error = ErrorBD::NoSePuedeAbrir;
            m_descripcion = QStringLiteral("No se encuentra el fichero ") + ruta;
            return false;
        }
        if (QFileInfo(ruta).size() == 0) {
            m_error = ErrorBD::FormatoNoReconocido;
            m_descripcion = QStringLiteral("El fichero ") + QDir::toNativeSeparators(ruta) + QStringLiteral(" está vacío");
            return false;
        }
        // read only: the file named as a URI in mode "ro" (the library takes URIs in ATTACH)
        if (soloLectura && !sqlite3_compileoption_used("USE_URI")) {
            m_error = ErrorBD::NoSePuedeAbrir;
            m_descripcion = QStringLiteral("No se puede abrir el fichero ") + QDir::toNativeSeparators(ruta) +
                            QStringLiteral(" solo para lectura");
            return false;
        }
        q.prepare(QStringLiteral("ATTACH DATABASE ? AS ") + alias);
        q.addBindValue(soloLectura ? QUrl::fromLocalFile(ruta).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro")
                                   : ruta);
        if (!q.exec()) {
            pAnotaError(q.lastError());
            if (m_error == ErrorBD::FormatoNoReconocido)
                m_descripcion = QStringLiteral("El fichero ") + QDir::toNativeSeparators(ruta) +
                                QStringLiteral(" no es una base de datos válida");
            else
                m_descripcion = QStringLiteral("No se puede abrir el fichero ") + QDir::toNativeSeparators(ruta) +
                                QStringLiteral(": ") + m_descripcion;
            return false;
        }
        if (!fLeeCatalogo(q, alias, ruta, true, m_error, m_descripcion)) {
            m_nucleo->olvidaVersion(alias);
            q.exec(QStringLiteral("DETACH DATABASE ") + alias);
            return false;
        }
        if (soloLectura) {
            const QVariant h = db.driver()->handle();
            sqlite3* bd = h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(h.constData())
                                                                              : nullptr;
            if (!bd || sqlite3_db_readonly(bd, alias.toUtf8().constData()) != 1) {
                q.exec(QStringLiteral("DETACH DATABASE ") + alias);
                m_error = ErrorBD::NoSePuedeAbrir;
                m_descripcion = QStringLiteral("No se puede abrir el fichero ") + QDir::toNativeSeparators(ruta) +
                                QStringLiteral(" solo para lectura");
                return false;
            }
        }
        if (!soloLectura) q.exec(QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(alias));
        if (qEnvironmentVariable("PRADOMAR_SQLITE_SYNC").toUpper() == QLatin1String("OFF"))
            q.exec(QStringLiteral("PRAGMA %1.synchronous=OFF").arg(alias));
    } else {
        QString c, f;
        pPartesServidor(ruta, c, f);
        alias = fEsquemaDeFichero(ruta);
        q.prepare(QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = ?"));
        q.addBindValue(alias);
        if (!q.exec() || !q.next()) {
            m_error = ErrorBD::NoSePuedeAbrir;
            m_descripcion = QStringLiteral("No existe la base de datos ") + alias;
            return false;
        }
    }
    m_nucleo->adjuntos.append({ruta, alias});
    m_nucleo->ponSearchPath();
    m_nucleo->califica.remove(alias);
    fTablasCalifica(m_nucleo.get(), alias);  // read now, outside any unit of work
    if (aliasSalida) *aliasSalida = alias;
    return true;
}

bool clsConexionBD::fSepara(const QString& rutaDada) {
    if (!m_nucleo) return false;
    const QString ruta = fRutaNormalizada(rutaDada);
    const QString alias = m_nucleo->aliasDe(ruta);
    if (alias.isEmpty()) return false;
    m_nucleo->olvidaSentencias();  // none may hold the file
    if (m_nucleo->motor == MotorBD::SQLite) {
        QSqlQuery q(m_nucleo->db());
        if (!q.exec(QStringLiteral("DETACH DATABASE ") + alias)) {
            pAnotaError(q.lastError());
            return false;
        }
    }
    for (int i = 0; i < m_nucleo->adjuntos.size(); ++i)
        if (m_nucleo->adjuntos[i].second == alias) m_nucleo->adjuntos.removeAt(i--);
    m_nucleo->ponSearchPath();
    pOlvidaEstructura();
    return true;
}

bool clsConexionBD::fAbreBDSobre(const clsConexionBD& base, const QString& rutaDada) {
    pLimpiaError();
    if (!base.m_nucleo) {
        m_error = ErrorBD::NoSePuedeAbrir;
        return false;
    }
    const QString ruta = fRutaNormalizada(rutaDada);
    QString alias;
    // attach through a temporary handle on the same connection
    clsConexionBD temporal;
    temporal.m_nucleo = base.m_nucleo;
    if (!temporal.fAdjunta(ruta, &alias)) {
        m_error = temporal.m_error;
        m_descripcion = temporal.m_descripcion;
        return false;
    }
    m_nucleo = base.m_nucleo;
    m_ruta = ruta;
    m_esquema = alias;
    return true;
}

// ---------------------------------------------------------------- transactions

bool clsConexionBD::fIniciaTransaccion(bool bloqueoEscritura) {
    if (!fEstaAbierta()) return false;
    QSqlDatabase db = m_nucleo->db();
    if (m_nucleo->profundidad == 0) {
        // SQLite: take the write lock at once (it covers every attached file), so a read made
        // inside the transaction is never refused the upgrade to writing. A transaction that
        // writes only the session's own tables takes no lock on the files.
        if (m_nucleo->motor == MotorBD::SQLite) {
            QSqlQuery q(db);
            if (!q.exec(bloqueoEscritura ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"))) {
                pAnotaError(q.lastError());
                return false;
            }
        } else {
            if (!db.transaction()) {
                pAnotaError(db.lastError());
                return false;
            }
            // The server's form of BEGIN IMMEDIATE: the write lock of every farm file the
            // connection addresses, in name order, before anything is read (UnidadTrabajo.h).
            if (bloqueoEscritura) {
                QStringList esquemas{m_nucleo->esquemaPrincipal};
                for (const auto& a : m_nucleo->adjuntos) esquemas << a.second;
                QStringList explotaciones;
                for (const QString& e : esquemas)
                    if (fEsFicheroExplotacion(e) && !explotaciones.contains(e.toLower())) explotaciones << e.toLower();
                explotaciones.sort();
                QSqlQuery q(db);
                for (const QString& e : explotaciones) {
                    q.prepare(fSqlBloqueoFichero());
                    q.addBindValue(e);
                    if (!q.exec()) {
                        pAnotaError(q.lastError());
                        q = QSqlQuery();
                        db.rollback();
                        return false;
                    }
                }
            }
        }
        clsTransaccionBD::pAbierta();
    } else if (!fEjecutaPuntoGuardado(false, m_nucleo->profundidad)) {
        return false;
    }
    ++m_nucleo->profundidad;
    return true;
}

bool clsConexionBD::fEjecutaPuntoGuardado(bool liberar, int nivel) {
    if (m_nucleo->motor == MotorBD::SQLite) {
        QVector<NucleoBD::PuntoGuardado>& puntos = m_nucleo->puntosGuardado[liberar ? 1 : 0];
        if (puntos.size() <= nivel) puntos.resize(nivel + 1);
        NucleoBD::PuntoGuardado& p = puntos[nivel];
        if (!p.stmt || p.generacion != m_nucleo->generacionSentencias) {
            p.stmt = fSentenciaSqlite(liberar ? QStringLiteral("RELEASE SAVEPOINT sp%1").arg(nivel)
                                              : QStringLiteral("SAVEPOINT sp%1").arg(nivel),
                                      p.generacion);
        }
        if (sqlite3_stmt* st = p.stmt) {
            const int rc = sqlite3_step(st);
            sqlite3_reset(st);
            if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
            sqlite3* db = fManejadorSqlite(m_nucleo->db());
            pAnotaError(QSqlError(QStringLiteral("No se puede ejecutar la sentencia"),
                                  db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString(), QSqlError::StatementError,
                                  QString::number(rc)));
            return false;
        }
    }
    QSqlQuery q(m_nucleo->db());
    if (q.exec(liberar ? QStringLiteral("RELEASE SAVEPOINT sp%1").arg(nivel) : QStringLiteral("SAVEPOINT sp%1").arg(nivel)))
        return true;
    pAnotaError(q.lastError());
    return false;
}

bool clsConexionBD::fConfirmaTransaccion() {
    if (!fEstaAbierta() || m_nucleo->profundidad == 0) return false;
    QSqlDatabase db = m_nucleo->db();
    if (m_nucleo->profundidad > 1) {
        const bool ok = fEjecutaPuntoGuardado(true, m_nucleo->profundidad - 1);
        --m_nucleo->profundidad;
        return ok;
    }
    m_nucleo->profundidad = 0;
    clsTransaccionBD::pCerrada();
    if (!db.commit()) {
        // A commit that cannot take its lock must not pass for done: undo the whole work.
        pAnotaError(db.lastError());
        db.rollback();
        pOlvidaEstructura();
        return false;
    }
    return true;
}

bool clsConexionBD::fAnulaTransaccion() {
    if (!fEstaAbierta() || m_nucleo->profundidad == 0) return false;
    QSqlDatabase db = m_nucleo->db();
    bool ok;
    if (m_nucleo->profundidad > 1) {
        QSqlQuery q(db);
        const int n = m_nucleo->profundidad - 1;
        ok = q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT sp%1").arg(n)) &&
             q.exec(QStringLiteral("RELEASE SAVEPOINT sp%1").arg(n));
        --m_nucleo->profundidad;
    } else {
        ok = db.rollback();
        m_nucleo->profundidad = 0;
        clsTransaccionBD::pCerrada();
    }
    pOlvidaEstructura();
    return ok;
}

bool clsConexionBD::fEnTransaccion() const { return m_nucleo && m_nucleo->profundidad > 0; }

// ---------------------------------------------------------------- statements

QString clsConexionBD::fEsquemaConsultas() const {
    if (!m_nucleo || fEsPrincipal()) return {};
    return m_esquema;
}

bool clsConexionBD::fPrepara(QSqlQuery& q, const QString& sql, const QVariantList& valores) {
    const QString texto = fCalifica(sql);
    if (valores.isEmpty()) return true;
    if (!q.prepare(texto)) {
        pAnotaError(q.lastError());
        return false;
    }
    for (const QVariant& v : valores) q.addBindValue(fValorParaBD(m_nucleo->motor, v));
    return true;
}

namespace {
// A statement whose result columns can change with the layout ("SELECT *", "t.*"). The embedded
// back-end's driver sizes a statement's row by the columns it had when it was prepared, and
// SQLite prepares it again at its first step when another connection has changed the layout
// meanwhile: more columns would then be written past the row. Such a statement is never kept,
// and it is prepared on a fresh view of the layout (pRefrescaEsquemas). Any '*' but count(*)
// counts (a product too: that costs a little time, never a wrong row).
bool fColumnasVariables(const QString& texto) {
    if (!texto.contains(QLatin1Char('*'))) return false;
    static const QRegularExpression cuenta(QStringLiteral("count\\s*\\(\\s*\\*\\s*\\)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return QString(texto).remove(cuenta).contains(QLatin1Char('*'));
}
}  // namespace

// Makes the connection read the layout of every file again if another connection changed it:
// a statement that reads each file's catalogue sees the change and renews the connection's view.
void pRefrescaEsquemas(NucleoBD& nucleo) {
    if (nucleo.motor != MotorBD::SQLite) return;
    QSqlQuery q(nucleo.db());
    q.exec(QStringLiteral("SELECT 1 FROM main.sqlite_master LIMIT 1"));
    for (const auto& a : nucleo.adjuntos) q.exec(QStringLiteral("SELECT 1 FROM %1.sqlite_master LIMIT 1").arg(a.second));
}

bool clsConexionBD::fEjecutaInterno(QSqlQuery& q, const QString& sql, const QVariantList& valores) {
    pLimpiaError();
    m_filasAfectadas = 0;
    if (!fEstaAbierta()) {
        m_error = ErrorBD::NoSePuedeAbrir;
        m_descripcion = QStringLiteral("La conexión no está abierta");
        return false;
    }
    q = QSqlQuery(m_nucleo->db());
    // The server driver streams a forward-only result and drops it when another statement
    // runs on the connection meanwhile; callers nest statements, so results are fetched whole.
    q.setForwardOnly(m_nucleo->motor == MotorBD::SQLite);
    if (m_nucleo->motor == MotorBD::SQLite && fColumnasVariables(sql)) pRefrescaEsquemas(*m_nucleo);
    bool ok;
    if (valores.isEmpty()) {
        ok = q.exec(fCalifica(sql));
    } else {
        if (!fPrepara(q, sql, valores)) return false;
        ok = q.exec();
    }
    if (!ok) {
        pAnotaError(q.lastError());
        return false;
    }
    m_filasAfectadas = q.numRowsAffected();
    static const QRegularExpression ddl(QStringLiteral("^\\s*(CREATE|ALTER|DROP)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (ddl.match(sql).hasMatch()) {
        // a temporary table made by a plain statement is the session's too
        static const QRegularExpression temporal(QStringLiteral("^\\s*CREATE\\s+(TEMP|TEMPORARY)\\s+TABLE\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
        if (temporal.match(sql).hasMatch()) m_nucleo->sesionUsada = true;
        pOlvidaEstructura();
        m_nucleo->olvidaSentencias();
    }
    return true;
}


QSqlQuery* clsConexionBD::fSentencia(const QString& sql, const QVariantList& valores) {
    pLimpiaError();
    m_filasAfectadas = 0;
    if (!fEstaAbierta()) {
        m_error = ErrorBD::NoSePuedeAbrir;
        m_descripcion = QStringLiteral("La conexión no está abierta");
        return nullptr;
    }
    const QString texto = fCalifica(sql);
    const QString clave = QStringLiteral("Q|") + texto;
    const bool guardable = m_nucleo->motor != MotorBD::SQLite || !fColumnasVariables(texto);
    QSqlError primero;
    for (int intento = 0; intento < 2; ++intento) {
        NucleoBD::Sentencia& s = m_nucleo->sentencia(clave);
        if (!guardable) {
            s.q.reset();
            pRefrescaEsquemas(*m_nucleo);
        }
        const bool nueva = !s.q;
        if (nueva) {
            s.q = std::make_unique<QSqlQuery>(m_nucleo->db());
            // (the server driver's forward-only results do not survive another statement meanwhile)
            s.q->setForwardOnly(m_nucleo->motor == MotorBD::SQLite);
            if (!s.q->prepare(texto)) {
                // on a second attempt the first failure is the one to tell (on the server the
                // failed statement has aborted the transaction, which refuses the new prepare)
                pAnotaError(intento > 0 && primero.isValid() ? primero : s.q->lastError());
                m_nucleo->olvida(clave);
                if (m_error == ErrorBD::Ninguno) m_error = ErrorBD::Desconocido;
                return nullptr;
            }
        } else {
            s.q->finish();
        }
        for (int i = 0; i < valores.size(); ++i) s.q->bindValue(i, fValorParaBD(m_nucleo->motor, valores[i]));
        if (s.q->exec()) {
            m_filasAfectadas = s.q->numRowsAffected();
            return s.q.get();
        }
        const QSqlError e = s.q->lastError();
        m_nucleo->olvida(clave);
        if (intento == 0) primero = e;
        // A statement kept from before a change of layout made elsewhere is prepared anew once;
        // a new one that fails reports its own error.
        if (nueva) break;
    }
    pAnotaError(primero);
    if (m_error == ErrorBD::Ninguno) m_error = ErrorBD::Desconocido;
    return nullptr;
}

bool clsConexionBD::fPrimeraFila(const QString& sql, const QVariantList& valores, QVector<QVariant>& fila, bool& hay) {
    hay = false;
    fila.clear();
    QSqlQuery* q = fSentencia(sql, valores);
    if (!q) return false;
    if (q->next()) {
        hay = true;
        const int n = q->record().count();
        fila.reserve(n);
        for (int c = 0; c < n; ++c) fila.append(q->value(c));
    }
    q->finish();
    return true;
}

namespace {

// A statement of the embedded back-end's own, finalised on every way out.
struct SentenciaPropia {
    sqlite3_stmt* stmt = nullptr;
    ~SentenciaPropia() { sqlite3_finalize(stmt); }
};

// A cached statement reset, its values cleared, on every way out.
struct ReinicioSqlite {
    sqlite3_stmt* s;
    ~ReinicioSqlite() {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};

}  // namespace

bool clsFilaLeida::fNula(int columna) const {
    if (m_lectura) return sqlite3_column_type(m_lectura, columna) == SQLITE_NULL;
    return !m_consulta || m_consulta->value(columna).isNull();
}

QString clsFilaLeida::fTexto(int columna) const {
    if (m_lectura) {
        // the files keep their texts as UTF-8: read so, without the library's own conversion
        const unsigned char* t = sqlite3_column_text(m_lectura, columna);
        if (!t) return QString();
        return QString::fromUtf8(reinterpret_cast<const char*>(t), sqlite3_column_bytes(m_lectura, columna));
    }
    return m_consulta ? m_consulta->value(columna).toString() : QString();
}

qint64 clsFilaLeida::fEntero(int columna) const {
    if (m_lectura) return sqlite3_column_int64(m_lectura, columna);
    return m_consulta ? m_consulta->value(columna).toLongLong() : 0;
}

QDate clsFilaLeida::fFecha(int columna) const {
    if (!m_lectura) return m_consulta ? fFechaDeValor(m_consulta->value(columna)) : QDate();
    if (sqlite3_column_type(m_lectura, columna) != SQLITE_TEXT) return fFechaDeValor(QVariant(fTexto(columna)));
    // the stored form, yyyy-mm-dd and the time, read by hand; any other text as fFechaDeValor reads it
    const unsigned char* t = sqlite3_column_text(m_lectura, columna);
    const int n = sqlite3_column_bytes(m_lectura, columna);
    auto digito = [t](int i) { return t[i] >= '0' && t[i] <= '9'; };
    if (n >= 10 && t[4] == '-' && t[7] == '-' && (n == 10 || t[10] == ' ' || t[10] == 'T') && digito(0) && digito(1) &&
        digito(2) && digito(3) && digito(5) && digito(6) && digito(8) && digito(9)) {
        const QDate d((t[0] - '0') * 1000 + (t[1] - '0') * 100 + (t[2] - '0') * 10 + (t[3] - '0'),
                      (t[5] - '0') * 10 + (t[6] - '0'), (t[8] - '0') * 10 + (t[9] - '0'));
        if (d.isValid()) return d;
    }
    return fFechaDeValor(QVariant(fTexto(columna)));
}

void clsFilaCopia::pFijaNumero(int columna, double valor) {
    if (columna < 0 || columna >= m_fijada.size()) return;
    m_fijada[columna] = 1;
    m_numero[columna] = valor;
}

bool clsConexionBD::fCopiaFilas(const QString& consulta, const QVariantList& valores, const QString& insercion,
                                const std::function<bool(clsFilaCopia&)>& porFila) {
    pLimpiaError();
    if (!fEstaAbierta()) {
        m_error = ErrorBD::NoSePuedeAbrir;
        m_descripcion = QStringLiteral("La conexión no está abierta");
        return false;
    }
    clsFilaCopia fila;
    if (m_nucleo->motor == MotorBD::SQLite) {
        sqlite3* db = fManejadorSqlite(m_nucleo->db());
        if (!db) {
            m_error = ErrorBD::NoSePuedeAbrir;
            m_descripcion = QStringLiteral("La conexión no está abierta");
            return false;
        }
        auto fallo = [&](int rc) {
            pAnotaError(QSqlError(QStringLiteral("No se puede ejecutar la sentencia"), QString::fromUtf8(sqlite3_errmsg(db)),
                                  QSqlError::StatementError, QString::number(rc)));
            return false;
        };
        SentenciaPropia lee, escribe;
        const QByteArray l = fCalifica(consulta).toUtf8(), e = fCalifica(insercion).toUtf8();
        int rc = sqlite3_prepare_v2(db, l.constData(), int(l.size()), &lee.stmt, nullptr);
        if (rc != SQLITE_OK) return fallo(rc);
        rc = sqlite3_prepare_v2(db, e.constData(), int(e.size()), &escribe.stmt, nullptr);
        if (rc != SQLITE_OK) return fallo(rc);
        for (int i = 0; i < valores.size(); ++i)
            if (!fEnlazaSqlite(lee.stmt, i + 1, valores[i])) return fallo(sqlite3_errcode(db));
        const int n = sqlite3_column_count(lee.stmt);
        if (sqlite3_bind_parameter_count(escribe.stmt) != n) {
            pAnotaError(QSqlError(QStringLiteral("No se puede ejecutar la sentencia"),
                                  QStringLiteral("La inserción no toma las columnas de la consulta"),
                                  QSqlError::StatementError));
            return false;
        }
        fila.m_lectura = lee.stmt;
        fila.m_fijada.resize(n);
        fila.m_numero.resize(n);
        while ((rc = sqlite3_step(lee.stmt)) == SQLITE_ROW) {
            std::fill(fila.m_fijada.begin(), fila.m_fijada.end(), 0);
            if (porFila && !porFila(fila)) return false;
            for (int c = 0; c < n; ++c) {
                const int r = fila.m_fijada[c] ? sqlite3_bind_double(escribe.stmt, c + 1, fila.m_numero[c])
                                               : sqlite3_bind_value(escribe.stmt, c + 1, sqlite3_column_value(lee.stmt, c));
                if (r != SQLITE_OK) return fallo(r);
            }
            const int w = sqlite3_step(escribe.stmt);
            sqlite3_reset(escribe.stmt);
            if (w != SQLITE_DONE) return fallo(w);
        }
        return rc == SQLITE_DONE ? true : fallo(rc);
    }
    bool ok = false;
    QSqlQuery q = fConsulta(consulta, valores, ok);
    if (!ok) return false;
    const int n = q.record().count();
    fila.m_consulta = &q;
    fila.m_fijada.resize(n);
    fila.m_numero.resize(n);
    QVariantList fuera;
    while (q.next()) {
        std::fill(fila.m_fijada.begin(), fila.m_fijada.end(), 0);
        if (porFila && !porFila(fila)) return false;
        fuera.clear();
        for (int c = 0; c < n; ++c) fuera << (fila.m_fijada[c] ? QVariant(fila.m_numero[c]) : q.value(c));
        if (!fSentencia(insercion, fuera)) return false;
    }
    if (q.lastError().isValid()) {
        pAnotaError(q.lastError());
        return false;
    }
    return true;
}

bool clsConexionBD::fLeeFilas(const QString& sql, const QVariantList& valores,
                              const std::function<bool(const clsFilaLeida&)>& porFila) {
    clsFilaLeida fila;
    if (fEstaAbierta() && m_nucleo->motor == MotorBD::SQLite) {
        quint64 generacion = 0;
        sqlite3_stmt* stmt = fSentenciaSqlite(sql, generacion);
        if (!stmt) return false;
        // reset on every way out: a statement left on a row would hold its read open
        const ReinicioSqlite reinicio{stmt};
        for (int i = 0; i < valores.size(); ++i)
            if (!fEnlazaSqlite(stmt, i + 1, valores[i])) {
                pAnotaError(fErrorDeSqlite(stmt, sqlite3_errcode(sqlite3_db_handle(stmt))));
                return false;
            }
        fila.m_lectura = stmt;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            if (porFila && !porFila(fila)) return true;
        if (rc != SQLITE_DONE) {
            pAnotaError(fErrorDeSqlite(stmt, rc));
            return false;
        }
        return true;
    }
    QSqlQuery* q = fSentencia(sql, valores);
    if (!q) return false;
    fila.m_consulta = q;
    bool sigue = true;
    while (sigue && q->next()) sigue = !porFila || porFila(fila);
    const QSqlError e = q->lastError();
    q->finish();
    if (sigue && e.isValid()) {
        pAnotaError(e);
        return false;
    }
    return true;
}

sqlite3_stmt* clsConexionBD::fSentenciaSqlite(const QString& sql, quint64& generacion) {
    pLimpiaError();
    generacion = 0;
    if (!fEstaAbierta() || m_nucleo->motor != MotorBD::SQLite) {
        m_error = ErrorBD::NoSePuedeAbrir;
        m_descripcion = QStringLiteral("La conexión no está abierta");
        return nullptr;
    }
    sqlite3* db = fManejadorSqlite(m_nucleo->db());
    if (!db) {
        m_error = ErrorBD::NoSePuedeAbrir;
        m_descripcion = QStringLiteral("La conexión no está abierta");
        return nullptr;
    }
    const QString texto = fCalifica(sql);
    const QString clave = QStringLiteral("C|") + texto;
    NucleoBD::Sentencia& s = m_nucleo->sentencia(clave);
    if (!s.stmt) {
        const QByteArray utf8 = texto.toUtf8();
        const int rc = sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &s.stmt,
                                          nullptr);
        if (rc != SQLITE_OK) {
            pAnotaError(QSqlError(QStringLiteral("No se puede preparar la sentencia"), QString::fromUtf8(sqlite3_errmsg(db)),
                                  QSqlError::StatementError, QString::number(rc)));
            m_nucleo->olvida(clave);
            return nullptr;
        }
    }
    sqlite3_reset(s.stmt);
    sqlite3_clear_bindings(s.stmt);
    generacion = m_nucleo->generacionSentencias;
    return s.stmt;
}

bool clsConexionBD::fEjecutaEnCache(const QString& sql, const QVariantList& valores) {
    m_filasAfectadas = 0;
    if (!fEstaAbierta() || m_nucleo->motor != MotorBD::SQLite || fColumnasVariables(sql)) {
        QSqlQuery* q = fSentencia(sql, valores);
        if (!q) return false;
        q->finish();
        return true;
    }
    quint64 generacion = 0;
    sqlite3_stmt* stmt = fSentenciaSqlite(sql, generacion);
    if (!stmt) return false;
    const ReinicioSqlite reinicio{stmt};
    // the values as fSentencia hands them over (a date that is none goes as NULL); they live
    // until the statement has run
    QVariantList enlazados;
    enlazados.reserve(valores.size());
    for (const QVariant& v : valores) enlazados.append(fValorParaBD(MotorBD::SQLite, v));
    for (int i = 0; i < enlazados.size(); ++i) {
        const QVariant& v = enlazados[i];
        const bool nulo = v.typeId() == QMetaType::QString && static_cast<const QString*>(v.constData())->isNull();
        if (nulo ? sqlite3_bind_null(stmt, i + 1) != SQLITE_OK : !fEnlazaSqlite(stmt, i + 1, v)) {
            pAnotaError(fErrorDeSqlite(stmt, sqlite3_errcode(sqlite3_db_handle(stmt))));
            return false;
        }
    }
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        pAnotaError(fErrorDeSqlite(stmt, rc));
        return false;
    }
    m_filasAfectadas = sqlite3_changes(sqlite3_db_handle(stmt));
    return true;
}

quint64 clsConexionBD::fGeneracionSentencias() const { return m_nucleo ? m_nucleo->generacionSentencias : 0; }

bool clsConexionBD::fEjecuta(const QString& sql) { return fEjecuta(sql, {}); }

bool clsConexionBD::fEjecuta(const QString& sql, const QVariantList& valores) {
    QSqlQuery q;
    return fEjecutaInterno(q, sql, valores);
}

void clsConexionBD::pEjecutaConEstado(const QString& sql, int& estado) { pEjecutaConEstado(sql, {}, estado); }

void clsConexionBD::pEjecutaConEstado(const QString& sql, const QVariantList& valores, int& estado) {
    if (fEjecuta(sql, valores)) estado = 0;
    else estado = (m_error == ErrorBD::Bloqueado) ? 2 : 1;
}

bool clsConexionBD::fDameValor(const QString& sql, QString& valor) { return fDameValor(sql, {}, valor); }

bool clsConexionBD::fDameValor(const QString& sql, const QVariantList& valores, QString& valor) {
    QVariant v;
    if (!fDameValorV(sql, valores, v)) return false;
    valor = v.isNull() ? QString() : v.toString();
    return true;
}

bool clsConexionBD::fDameValorV(const QString& sql, const QVariantList& valores, QVariant& valor) {
    QSqlQuery q;
    if (!fEjecutaInterno(q, sql, valores)) return false;
    if (!q.next()) return false;
    valor = q.value(0);
    return true;
}

bool clsConexionBD::fExiste(const QString& sql, const QVariantList& valores) {
    QSqlQuery q;
    return fEjecutaInterno(q, sql, valores) && q.next();
}

bool clsConexionBD::fDameMatriz(const QString& sql, QVector<QVector<QVariant>>& matriz, long& filas) {
    return fDameMatriz(sql, {}, matriz, filas);
}

bool clsConexionBD::fDameMatriz(const QString& sql, const QVariantList& valores,
                                QVector<QVector<QVariant>>& matriz, long& filas) {
    const long maximo = filas;
    matriz.clear();
    filas = 0;
    QSqlQuery q;
    if (!fEjecutaInterno(q, sql, valores)) return false;
    const int columnas = q.record().count();
    while ((maximo <= 0 || filas < maximo) && q.next()) {
        QVector<QVariant> fila(columnas);
        for (int c = 0; c < columnas; ++c) fila[c] = q.value(c);
        matriz.append(std::move(fila));
        ++filas;
    }
    return true;
}

QSqlQuery clsConexionBD::fConsulta(const QString& sql, const QVariantList& valores, bool& ok) {
    QSqlQuery q;
    ok = fEjecutaInterno(q, sql, valores);
    return q;
}

QString clsConexionBD::fFechaSQL(const QDateTime& fecha) const {
    const QString texto = fecha.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (fMotor() == MotorBD::PostgreSQL) return QStringLiteral("TIMESTAMP '") + texto + QLatin1Char('\'');
    return QLatin1Char('\'') + texto + QLatin1Char('\'');
}

QString clsConexionBD::fSumaDias(const QString& expresion, int dias) const {
    const int n = dias < 0 ? -dias : dias;
    if (fMotor() == MotorBD::PostgreSQL)
        return QStringLiteral("(%1 %2 interval '%3 days')").arg(expresion, dias < 0 ? QStringLiteral("-") : QStringLiteral("+")).arg(n);
    return QStringLiteral("datetime(%1, '%2%3 days')").arg(expresion, dias < 0 ? QStringLiteral("-") : QStringLiteral("+")).arg(n);
}

QString clsConexionBD::fNumeroSQL(double numero) {
    QString s = QString::number(numero, 'f', 10);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

void clsConexionBD::pAnotaError(const QSqlError& e) {
    m_error = fNumeroErrorJet(fMotor(), e);
    m_descripcion = e.databaseText().isEmpty() ? e.text() : e.databaseText();
}

// ---------------------------------------------------------------- introspection

void clsConexionBD::pOlvidaEstructura() const {
    if (!m_nucleo) return;
    m_nucleo->campos.clear();
    m_nucleo->tablas.clear();
    m_nucleo->califica.clear();
    if (m_nucleo->sesionUsada) m_nucleo->sesionSucia = true;
}

// ---------------------------------------------------------------- the session's own tables

bool clsConexionBD::fEsTablaSesion(const QString& tabla) const {
    if (!m_nucleo || !m_nucleo->sesionUsada) return false;
    return m_nucleo->tablasSesion().contains(tabla.toUpper());
}

QStringList clsConexionBD::fTablasSesion() const {
    if (!m_nucleo || !m_nucleo->sesionUsada) return {};
    QStringList r = m_nucleo->tablasSesion().values();
    r.sort(Qt::CaseInsensitive);
    return r;
}

bool clsConexionBD::fCreaTablaSesion(const QString& tabla, const QStringList& columnas) {
    pLimpiaError();
    if (!fEstaAbierta()) {
        m_error = ErrorBD::NoSePuedeAbrir;
        m_descripcion = QStringLiteral("La conexión no está abierta");
        return false;
    }
    if (!fEsNombreSQL(tabla) || columnas.isEmpty()) {
        m_error = ErrorBD::TablaErronea;
        m_descripcion = QStringLiteral("Nombre de tabla no válido: ") + tabla;
        return false;
    }
    // Named with the temporary schema: the name is never the file's, whatever this handle
    // addresses, and a table of that name in a file is left alone.
    const QString esquema = fMotor() == MotorBD::SQLite ? QStringLiteral("temp.") : QStringLiteral("pg_temp.");
    m_nucleo->sesionUsada = true;
    if (!fEjecuta(QStringLiteral("DROP TABLE IF EXISTS ") + esquema + tabla) ||
        !fEjecuta(QStringLiteral("CREATE TABLE ") + esquema + tabla + QStringLiteral(" (") +
                  columnas.join(QStringLiteral(", ")) + QLatin1Char(')')))
        return false;
    m_nucleo->sesionSucia = true;
    return true;
}

bool clsConexionBD::fBorraTablaSesion(const QString& tabla) {
    pLimpiaError();
    if (!fEsTablaSesion(tabla)) return true;
    const QString esquema = fMotor() == MotorBD::SQLite ? QStringLiteral("temp.") : QStringLiteral("pg_temp.");
    return fEjecuta(QStringLiteral("DROP TABLE IF EXISTS ") + esquema + m_nucleo->tablasSesion().value(tabla.toUpper()));
}

QString clsConexionBD::fEsquemaDe(const QString& tabla) const {
    if (fEsTablaSesion(tabla)) {
        if (m_nucleo->esquemaSesion.isEmpty()) m_nucleo->leeSesion();
        return m_nucleo->esquemaSesion;
    }
    return m_esquema;
}

namespace {
const QSet<QString>& fTablasCalifica(NucleoBD* nucleo, const QString& esquema) {
    static const QSet<QString> ninguna;
    if (!nucleo) return ninguna;
    auto it = nucleo->califica.find(esquema);
    // Inside a transaction the list in hand is used as it is: no statement of a unit of work
    // reads the catalogue. Outside one, a layout moved by another connection is seen.
    if (it != nucleo->califica.end()) {
        if (nucleo->profundidad > 0 || nucleo->motor != MotorBD::SQLite) return it->nombres;
        const qint64 v = nucleo->versionEsquema(esquema);
        if (v >= 0 && v == it->version) return it->nombres;
    }
    NucleoBD::Calificacion c;
    c.version = nucleo->versionEsquema(esquema);
    QSqlQuery q(nucleo->db());
    if (nucleo->motor == MotorBD::SQLite) {
        q.exec(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type IN ('table','view')").arg(esquema));
    } else {
        q.prepare(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = ?"));
        q.addBindValue(esquema);
        q.exec();
    }
    while (q.next()) c.nombres.insert(q.value(0).toString().toUpper());
    return nucleo->califica.insert(esquema, c)->nombres;
}
}  // namespace

QStringList clsConexionBD::fTablas() const {
    QStringList r;
    if (!fEstaAbierta()) return r;
    const qint64 version = m_nucleo->versionEsquema(m_esquema);
    auto it = m_nucleo->tablas.find(m_esquema);
    if (it != m_nucleo->tablas.end()) {
        if (version >= 0 && it->version == version) return it->nombres;
        // the layout moved under us (another connection): forget what was read of it
        m_nucleo->campos.clear();
    }
    QSqlQuery q(m_nucleo->db());
    if (m_nucleo->motor == MotorBD::SQLite) {
        q.exec(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type IN ('table','view') "
                              "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name")
                   .arg(m_esquema));
    } else {
        q.prepare(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = ? "
                                 "ORDER BY table_name"));
        q.addBindValue(m_esquema);
        q.exec();
    }
    while (q.next()) r << q.value(0).toString();
    // on the server there is no cheap version to check: the list is read each time
    if (version >= 0 && m_nucleo->motor == MotorBD::SQLite) m_nucleo->tablas.insert(m_esquema, {version, r});
    return r;
}

QString clsConexionBD::fNombreTabla(const QString& tabla) const {
    if (fEsTablaSesion(tabla)) return m_nucleo->tablasSesion().value(tabla.toUpper());
    const QStringList tablas = fTablas();
    for (const QString& t : tablas)
        if (t.compare(tabla, Qt::CaseInsensitive) == 0) return t;
    return {};
}

bool clsConexionBD::fExisteTabla(const QString& tabla) const { return !fNombreTabla(tabla).isEmpty(); }

QVector<clsInfoCampo> clsConexionBD::fCampos(const QString& tabla) const {
    QVector<clsInfoCampo> r;
    if (!fEstaAbierta()) return r;
    const QString nombre = fNombreTabla(tabla);  // also drops cached columns of a moved layout
    const QString esquema = fEsquemaDe(tabla);
    const QString clave = esquema + QLatin1Char('.') + tabla.toLower();
    auto it = m_nucleo->campos.constFind(clave);
    if (it != m_nucleo->campos.constEnd()) return it.value();
    if (nombre.isEmpty()) return r;
    QSqlQuery q(m_nucleo->db());
    if (m_nucleo->motor == MotorBD::SQLite) {
        QString literal = nombre;
        literal.replace(QLatin1Char('\''), QStringLiteral("''"));
        q.exec(QStringLiteral("PRAGMA %1.table_info('%2')").arg(esquema, literal));
        while (q.next()) {
            clsInfoCampo c;
            c.nombre = q.value(1).toString();
            c.tipoDeclarado = q.value(2).toString();
            c.esClave = q.value(5).toInt() > 0;
            r << c;
        }
    } else {
        q.prepare(QStringLiteral(
            "SELECT a.attname, format_type(a.atttypid, a.atttypmod), "
            "COALESCE((SELECT true FROM pg_index i WHERE i.indrelid = c.oid AND i.indisprimary "
            "AND a.attnum = ANY(i.indkey)), false) "
            "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
            "JOIN pg_namespace n ON n.oid = c.relnamespace "
            "WHERE n.nspname = ? AND c.relname = ? AND a.attnum > 0 AND NOT a.attisdropped "
            "ORDER BY a.attnum"));
        q.addBindValue(esquema);
        q.addBindValue(nombre);
        q.exec();
        while (q.next()) {
            clsInfoCampo c;
            c.nombre = q.value(0).toString();
            c.tipoDeclarado = q.value(1).toString();
            c.esClave = q.value(2).toBool();
            r << c;
        }
    }
    m_nucleo->campos.insert(clave, r);
    return r;
}

bool clsConexionBD::fExisteCampo(const QString& tabla, const QString& campo) const {
    const auto campos = fCampos(tabla);
    for (const auto& c : campos)
        if (c.nombre.compare(campo, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QVector<clsInfoIndice> clsConexionBD::fIndices(const QString& tabla) const {
    QVector<clsInfoIndice> r;
    if (!fEstaAbierta()) return r;
    const QString nombre = fNombreTabla(tabla);
    if (nombre.isEmpty()) return r;
    const QString esquema = fEsquemaDe(tabla);
    QSqlQuery q(m_nucleo->db());
    if (m_nucleo->motor == MotorBD::SQLite) {
        QString literal = nombre;
        literal.replace(QLatin1Char('\''), QStringLiteral("''"));
        q.exec(QStringLiteral("PRAGMA %1.index_list('%2')").arg(esquema, literal));
        QVector<QPair<QString, bool>> lista;
        while (q.next()) lista.append({q.value(1).toString(), q.value(2).toInt() != 0});
        for (const auto& [indice, unico] : lista) {
            clsInfoIndice i;
            i.nombre = indice;
            i.unico = unico;
            QSqlQuery qi(m_nucleo->db());
            QString lit = indice;
            lit.replace(QLatin1Char('\''), QStringLiteral("''"));
            qi.exec(QStringLiteral("PRAGMA %1.index_info('%2')").arg(esquema, lit));
            QMap<int, QString> orden;
            while (qi.next()) orden.insert(qi.value(0).toInt(), qi.value(2).toString());
            i.campos = orden.values();
            r << i;
        }
    } else {
        q.prepare(QStringLiteral(
            "SELECT ic.relname, i.indisunique, a.attname, k.ord "
            "FROM pg_index i JOIN pg_class c ON c.oid = i.indrelid "
            "JOIN pg_namespace n ON n.oid = c.relnamespace JOIN pg_class ic ON ic.oid = i.indexrelid "
            "CROSS JOIN LATERAL unnest(i.indkey) WITH ORDINALITY AS k(attnum, ord) "
            "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum = k.attnum "
            "WHERE n.nspname = ? AND c.relname = ? ORDER BY ic.relname, k.ord"));
        q.addBindValue(esquema);
        q.addBindValue(nombre);
        q.exec();
        while (q.next()) {
            const QString indice = q.value(0).toString();
            if (r.isEmpty() || r.last().nombre != indice) {
                clsInfoIndice i;
                i.nombre = indice;
                i.unico = q.value(1).toBool();
                r << i;
            }
            r.last().campos << q.value(2).toString();
        }
    }
    return r;
}

bool clsConexionBD::fExisteIndice(const QString& tabla, const QString& indice) const {
    const auto indices = fIndices(tabla);
    for (const auto& i : indices)
        if (i.nombre.compare(indice, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// ---------------------------------------------------------------- qualification

QString clsConexionBD::fCalifica(const QString& sql) const {
    const QString esquema = fEsquemaConsultas();
    if (esquema.isEmpty()) return sql;
    const QSet<QString>& propias = fTablasCalifica(m_nucleo.get(), m_esquema);
    // The same statement against the same list of tables is qualified once.
    const auto entrada = m_nucleo->califica.find(m_esquema);
    if (entrada != m_nucleo->califica.end()) {
        const auto hecho = entrada->textos.constFind(sql);
        if (hecho != entrada->textos.constEnd()) return *hecho;
    }
    const auto fGuarda = [&](const QString& r) {
        if (entrada == m_nucleo->califica.end()) return r;
        if (entrada->textos.size() >= 4096) entrada->textos.clear();
        entrada->textos.insert(sql, r);
        return r;
    };

    // Tokens: identifiers, quoted strings, punctuation. Only names in table position
    // (after FROM, JOIN, INTO, UPDATE, TABLE, and the lists of FROM) are qualified.
    struct Token {
        int inicio, fin;
        QString texto;  // upper-case for identifiers
        bool ident;
    };
    QVector<Token> tokens;
    const int n = sql.size();
    for (int i = 0; i < n;) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('"')) {
            // a quoted name is a name like any other
            int j = i + 1;
            while (j < n && sql.at(j) != QLatin1Char('"')) ++j;
            tokens.append({i, qMin(j + 1, n), sql.mid(i + 1, j - i - 1).toUpper(), true});
            i = j + 1;
        } else if (c == QLatin1Char('\'')) {
            const QChar cierre = c;
            int j = i + 1;
            while (j < n) {
                if (sql.at(j) == cierre) {
                    if (j + 1 < n && sql.at(j + 1) == cierre) j += 2;
                    else break;
                } else ++j;
            }
            tokens.append({i, qMin(j + 1, n), QString(cierre), false});
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < n && sql.at(i) != QLatin1Char('\n')) ++i;
        } else if (fEsIdentInicio(c)) {
            int j = i + 1;
            while (j < n && fEsIdent(sql.at(j))) ++j;
            tokens.append({i, j, sql.mid(i, j - i).toUpper(), true});
            i = j;
        } else if (c.isDigit()) {
            int j = i + 1;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('.'))) ++j;
            tokens.append({i, j, QStringLiteral("0"), false});
            i = j;
        } else {
            tokens.append({i, i + 1, QString(c), false});
            ++i;
        }
    }

    static const QSet<QString> finLista = {
        QStringLiteral("WHERE"), QStringLiteral("GROUP"), QStringLiteral("ORDER"), QStringLiteral("HAVING"),
        QStringLiteral("UNION"), QStringLiteral("LIMIT"), QStringLiteral("ON"), QStringLiteral("SET"),
        QStringLiteral("VALUES"), QStringLiteral("SELECT"), QStringLiteral("LEFT"), QStringLiteral("RIGHT"),
        QStringLiteral("INNER"), QStringLiteral("OUTER"), QStringLiteral("JOIN"), QStringLiteral("CROSS"),
        QStringLiteral("USING"), QStringLiteral("EXCEPT"), QStringLiteral("INTERSECT")};
    static const QSet<QString> reservadas = {
        QStringLiteral("SELECT"), QStringLiteral("IF"), QStringLiteral("NOT"), QStringLiteral("EXISTS"),
        QStringLiteral("ONLY"), QStringLiteral("LATERAL")};

    const bool sqlite = fMotor() == MotorBD::SQLite;
    const bool esIndice = tokens.size() > 2 && tokens[0].texto == QLatin1String("CREATE") &&
                          (tokens[1].texto == QLatin1String("INDEX") ||
                           (tokens[1].texto == QLatin1String("UNIQUE") && tokens.size() > 3 &&
                            tokens[2].texto == QLatin1String("INDEX")));
    const bool esBorraIndice = tokens.size() > 2 && tokens[0].texto == QLatin1String("DROP") &&
                               tokens[1].texto == QLatin1String("INDEX");

    QVector<int> calificar;  // token indexes to qualify
    auto esPropia = [&](const QString& nombreMayus) { return propias.contains(nombreMayus); };
    // The session's own tables are reached by their plain name from every handle.
    const bool haySesion = m_nucleo->sesionUsada && !m_nucleo->tablasSesion().isEmpty();
    auto esSesion = [&](const QString& nombreMayus) { return haySesion && m_nucleo->sesion.contains(nombreMayus); };

    if (esIndice || esBorraIndice) {
        // CREATE [UNIQUE] INDEX [IF NOT EXISTS] name ON table / DROP INDEX [IF EXISTS] name
        int k = esIndice ? (tokens[1].texto == QLatin1String("UNIQUE") ? 3 : 2) : 2;
        while (k < tokens.size() && reservadas.contains(tokens[k].texto)) ++k;
        const bool nombreCalificado = k + 1 < tokens.size() && tokens[k + 1].texto == QLatin1String(".");
        // an index of a session table lives with its table in the temporary schema
        bool deSesion = false;
        for (int m = k + 1; esIndice && m + 1 < tokens.size(); ++m)
            if (tokens[m].texto == QLatin1String("ON")) {
                deSesion = tokens[m + 1].ident && esSesion(tokens[m + 1].texto);
                break;
            }
        if (k < tokens.size() && tokens[k].ident && !nombreCalificado && !deSesion) {
            if (sqlite || esBorraIndice) calificar << k;
            if (!sqlite && esIndice) {
                for (int m = k + 1; m + 1 < tokens.size(); ++m)
                    if (tokens[m].texto == QLatin1String("ON") && tokens[m + 1].ident) {
                        const bool yaCalificada =
                            m + 2 < tokens.size() && tokens[m + 2].texto == QLatin1String(".");
                        if (!yaCalificada) calificar << m + 1;
                        break;
                    }
            }
        }
    } else {
        bool esperaTabla = false;
        bool siempre = false;   // CREATE/DROP/ALTER TABLE: the name is this handle's
        int listaNivel = -1;    // paren depth of an open FROM list
        int nivel = 0;
        for (int k = 0; k < tokens.size(); ++k) {
            const Token& t = tokens[k];
            if (t.texto == QLatin1String("(")) {
                ++nivel;
                esperaTabla = false;
                continue;
            }
            if (t.texto == QLatin1String(")")) {
                --nivel;
                if (listaNivel > nivel) listaNivel = -1;
                continue;
            }
            if (t.ident && esperaTabla && !reservadas.contains(t.texto)) {
                const bool calificado = k + 1 < tokens.size() && tokens[k + 1].texto == QLatin1String(".");
                if (!calificado && !esSesion(t.texto) && (siempre || esPropia(t.texto))) calificar << k;
                esperaTabla = false;
                siempre = false;
                continue;
            }
            if (t.ident && reservadas.contains(t.texto) && esperaTabla) continue;
            if (!t.ident && t.texto == QLatin1String(",") && listaNivel == nivel) {
                esperaTabla = true;
                continue;
            }
            if (t.ident) {
                if (t.texto == QLatin1String("FROM")) {
                    esperaTabla = true;
                    listaNivel = nivel;
                } else if (t.texto == QLatin1String("JOIN") || t.texto == QLatin1String("INTO") ||
                           t.texto == QLatin1String("UPDATE")) {
                    esperaTabla = true;
                    if (t.texto == QLatin1String("JOIN")) listaNivel = -1;
                } else if (t.texto == QLatin1String("TABLE")) {
                    esperaTabla = true;
                    siempre = true;
                } else if (finLista.contains(t.texto) && listaNivel == nivel) {
                    listaNivel = -1;
                }
            }
        }
    }
    if (calificar.isEmpty()) return fGuarda(sql);
    QString r = sql;
    for (int i = calificar.size() - 1; i >= 0; --i) r.insert(tokens[calificar[i]].inicio, esquema + QLatin1Char('.'));
    return fGuarda(r);
}

// ---------------------------------------------------------------- values and errors

namespace {
// The day written with its digits at fixed places: "yyyy-MM-dd" (iso) or "dd/MM/yyyy"; a null
// date when the text is not exactly that. Dates of a batch are read many thousand times, and a
// format parser costs far more than the date's use.
QDate fFechaFija(QStringView t, bool iso) {
    if (t.size() != 10) return {};
    const int sep1 = iso ? 4 : 2, sep2 = iso ? 7 : 5;
    const char16_t marca = iso ? u'-' : u'/';
    if (t[sep1] != marca || t[sep2] != marca) return {};
    int cifras[8];
    int n = 0;
    for (int i = 0; i < 10; ++i) {
        if (i == sep1 || i == sep2) continue;
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9') return {};
        cifras[n++] = c - u'0';
    }
    const auto numero = [&](int desde, int cuantas) {
        int v = 0;
        for (int k = desde; k < desde + cuantas; ++k) v = v * 10 + cifras[k];
        return v;
    };
    const int anio = iso ? numero(0, 4) : numero(4, 4);
    const int mes = iso ? numero(4, 2) : numero(2, 2);
    const int dia = iso ? numero(6, 2) : numero(0, 2);
    return QDate::isValid(anio, mes, dia) ? QDate(anio, mes, dia) : QDate();
}
}  // namespace

QDate fFechaDeValor(const QVariant& v) {
    if (v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate();
    case QMetaType::QDateTime:
        return v.toDateTime().date();
    default:
        break;
    }
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) return {};
    // the day alone (a date-time parse would consult the time zone at every value); the stored
    // form first through the ISO reader, many times faster than a format's parser
    QDate d = fFechaFija(QStringView(t).left(10), true);
    if (!d.isValid()) d = QDate::fromString(t.left(10), Qt::ISODate);
    if (!d.isValid()) d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) d = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
    return d;
}

QDate fFechaDeTexto(const QString& texto) {
    const QString t = texto.trimmed();
    QDate d = fFechaFija(t, false);
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    return d;
}

QVariant fValorParaBD(MotorBD motor, const QVariant& v) {
    if (v.isNull()) return v;
    switch (v.typeId()) {
    case QMetaType::QDateTime: {
        // Stored as written: the calendar fields, with no time-zone conversion.
        const QDateTime f = v.toDateTime();
        if (motor != MotorBD::SQLite) return f;
        char texto[20];
        const int n = fTextoFechaBD(f.date(), f.time(), texto);
        return n ? QString::fromLatin1(texto, n) : QString();
    }
    case QMetaType::QDate: {
        // A calendar date: midnight of that day, no time zone.
        if (motor != MotorBD::SQLite) return QDateTime(v.toDate(), QTime(0, 0));
        char texto[20];
        const int n = fTextoFechaBD(v.toDate(), QTime(0, 0), texto);
        return n ? QString::fromLatin1(texto, n) : QString();
    }
    case QMetaType::Bool:
        return v.toBool() ? -1 : 0;
    default:
        return v;
    }
}

int fNumeroErrorJet(MotorBD motor, const QSqlError& e) {
    if (e.type() == QSqlError::NoError) return ErrorBD::Ninguno;
    const QString texto = (e.databaseText() + QLatin1Char(' ') + e.driverText()).toLower();
    const QString codigo = e.nativeErrorCode();
    if (motor == MotorBD::PostgreSQL) {
        if (codigo == QLatin1String("23505")) return ErrorBD::ClaveDuplicada;
        if (codigo == QLatin1String("23502")) return ErrorBD::ClaveNula;
        if (codigo == QLatin1String("23514") || codigo == QLatin1String("22001")) return ErrorBD::CampoPequeno;
        if (codigo == QLatin1String("55P03") || codigo == QLatin1String("40P01") ||
            codigo == QLatin1String("57014"))
            return ErrorBD::Bloqueado;
        if (codigo == QLatin1String("42P01") || codigo == QLatin1String("3F000")) return ErrorBD::TablaErronea;
        if (codigo == QLatin1String("42703")) return ErrorBD::CampoNoDefinido;
        if (codigo == QLatin1String("42P07")) return ErrorBD::TablaYaExiste;
        if (codigo == QLatin1String("42601")) return ErrorBD::Sintaxis;
        if (codigo.startsWith(QLatin1String("08")) || e.type() == QSqlError::ConnectionError)
            return ErrorBD::NoSePuedeAbrir;
        return ErrorBD::Desconocido;
    }
    if (texto.contains(QLatin1String("unique constraint")) || texto.contains(QLatin1String("primary key must be unique")) ||
        texto.contains(QLatin1String("is not unique")))
        return ErrorBD::ClaveDuplicada;
    if (texto.contains(QLatin1String("not null constraint"))) return ErrorBD::ClaveNula;
    if (texto.contains(QLatin1String("check constraint"))) return ErrorBD::CampoPequeno;
    if (texto.contains(QLatin1String("database is locked")) || texto.contains(QLatin1String("database table is locked")) ||
        codigo == QLatin1String("5") || codigo == QLatin1String("6"))
        return ErrorBD::Bloqueado;
    if (texto.contains(QLatin1String("no such table"))) return ErrorBD::TablaErronea;
    if (texto.contains(QLatin1String("no such column")) || texto.contains(QLatin1String("has no column named")))
        return ErrorBD::CampoNoDefinido;
    if (texto.contains(QLatin1String("already exists"))) return ErrorBD::TablaYaExiste;
    if (texto.contains(QLatin1String("file is not a database")) || codigo == QLatin1String("26") ||
        texto.contains(QLatin1String("malformed")) || codigo == QLatin1String("11"))
        return ErrorBD::FormatoNoReconocido;
    if (texto.contains(QLatin1String("readonly"))) return ErrorBD::SoloLectura;
    if (texto.contains(QLatin1String("unable to open"))) return ErrorBD::NoSePuedeAbrir;
    if (texto.contains(QLatin1String("syntax error"))) return ErrorBD::Sintaxis;
    return ErrorBD::Desconocido;
}
