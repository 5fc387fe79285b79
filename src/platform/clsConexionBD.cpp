#include "platform/clsConexionBD.h"

#include <QAtomicInt>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>
#include <QUrl>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/CacheSentencias.h"
#include "platform/ClaveServidor.h"
#include "platform/EnlaceSqlite.h"
#include "platform/SentenciasPg.h"
#include "platform/clsTransaccionBD.h"
#include "platform/ContadoresUnidad.h"

int clsConexionBD::sEsperaBloqueoMs = 5000;
QString clsConexionBD::sClaveServidor;

namespace {
FnPideClaveServidor gPideClave;
// The page cache of each embedded file, in KiB (negative: a size, not a page count). A save of a
// thousand animals into a farm of a hundred thousand changes some 3 MB of pages: the library's
// 2 MB would write them out to the file before the commit and read them back, so that the same
// save grows slower as the farm grows. The cache fills only as pages are read.
constexpr int kCachePaginas = -16384;
}
void pInstalaPideClaveServidor(FnPideClaveServidor fn) { gPideClave = std::move(fn); }
const FnPideClaveServidor& fPideClaveServidor() { return gPideClave; }

static const QString kPrefijoServidor = QStringLiteral("pgsql:");

// One physical connection, shared by the handles that address its files.
struct NucleoBD {
    QString nombreQt;
    MotorBD motor = MotorBD::SQLite;
    QString rutaPrincipal;
    QString esquemaPrincipal;              // "main" on SQLite, the farm schema on the server
    QList<QPair<QString, QString>> adjuntos;  // (path, alias) in attach order
    int profundidad = 0;
    clsEsquemaBD esquema;       // what is known of the files' layout
    clsCacheSentencias sentencias;
    clsSentenciasPg sentenciasPg;  // the block statements with bound values (server only)
    clsContadoresUnidad contadores;  // the counter rows the open unit keeps (server only)

    void ponMotor(MotorBD m) {
        motor = m;
        esquema.pPonConexion(nombreQt, m);
    }
    // Before a file is detached or the layout changes: no statement may hold the old one.
    void olvidaSentencias() {
        esquema.pOlvidaVersiones();
        sentencias.pOlvidaTodas();
        sentenciasPg.pOlvidaTodas();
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

    QSqlDatabase db() const { return QSqlDatabase::database(nombreQt, false); }

    ~NucleoBD() {
        olvidaSentencias();  // before the connection closes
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

// The lock policy on one SQLite connection (see NucleoBD::Espera).
void pPonEspera(NucleoBD& nucleo) {
    nucleo.espera.limiteMs = qMax(0, clsConexionBD::sEsperaBloqueoMs);
    if (sqlite3* bd = fManejadorSqlite(nucleo.db()))
        sqlite3_busy_handler(bd, &NucleoBD::ocupado, &nucleo.espera);
}

// The day of a date the embedded back-end stores ("yyyy-mm-dd", with or without its time); a
// null date for anything else.
QDate fDiaSqlite(sqlite3_value* v) {
    if (sqlite3_value_type(v) == SQLITE_NULL) return {};
    bool forma = false;
    const QDate d = fDiaDeTextoBD(sqlite3_value_text(v), sqlite3_value_bytes(v), forma);
    return forma ? d : QDate();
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
    if (sqlite3* bd = fManejadorSqlite(nucleo.db()))
        sqlite3_create_function_v2(bd, "Meses", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &pFuncionMeses, nullptr,
                                   nullptr, nullptr);
}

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

namespace {
// A connection the back-end refused: unknown causes count as "cannot open".
clsErrorBD fNoAbre(MotorBD motor, const QSqlError& e) {
    clsErrorBD r = clsErrorBD::fDe(motor, e);
    if (r.numero == ErrorBD::Desconocido) r.numero = ErrorBD::NoSePuedeAbrir;
    return r;
}

// A schema of the server that the connection's role may use: it is there and the role holds
// USAGE on it. Without USAGE the server would resolve every unqualified name past it and answer
// "relation does not exist"; a name looked up in it makes the server say why instead.
clsErrorBD fEsquemaUsable(const QSqlDatabase& db, const QString& esquema) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT has_schema_privilege(oid, 'USAGE') FROM pg_namespace WHERE nspname = ?"));
    q.addBindValue(esquema);
    if (!q.exec() || !q.next())
        return clsErrorBD::fCon(ErrorBD::NoSePuedeAbrir, QStringLiteral("No existe la base de datos ") + esquema);
    if (q.value(0).toBool()) return {};
    QSqlQuery sonda(db);
    sonda.prepare(QStringLiteral("SELECT to_regclass(?)"));
    sonda.addBindValue(esquema + QStringLiteral(".usuarios"));
    if (!sonda.exec()) return fNoAbre(MotorBD::PostgreSQL, sonda.lastError());
    return clsErrorBD::fCon(ErrorBD::NoSePuedeAbrir, QStringLiteral("permission denied for schema ") + esquema);
}

clsErrorBD fVacio(const QString& ruta) {
    return {ErrorBD::FormatoNoReconocido,
            QStringLiteral("El fichero ") + QDir::toNativeSeparators(ruta) + QStringLiteral(" está vacío")};
}
}  // namespace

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
    return fEsquemaDeNombre(base);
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

void clsConexionBD::pLimpiaError() { m_ultimo = {}; }

bool clsConexionBD::fAnota(const clsErrorBD& error) {
    m_ultimo = error;
    return !error.fHay();
}

bool clsConexionBD::fAbreBD(const QString& ruta) { return fAnota(fAbreFisica(ruta, false)); }
bool clsConexionBD::fCreaBD(const QString& ruta) { return fAnota(fAbreFisica(ruta, true)); }

clsErrorBD clsConexionBD::fAbreFisica(const QString& rutaDada, bool crear) {
    pCierraBD();
    const QString ruta = fRutaNormalizada(rutaDada);
    auto nucleo = std::make_shared<NucleoBD>();
    nucleo->nombreQt = QStringLiteral("pradomar_%1").arg(gSecuencia.fetchAndAddRelaxed(1));
    nucleo->rutaPrincipal = ruta;

    if (fEsRutaServidor(ruta)) {
        nucleo->ponMotor(MotorBD::PostgreSQL);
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
        if (!sClaveServidor.isEmpty()) db.setPassword(sClaveServidor);
        if (!opciones.isEmpty()) db.setConnectOptions(opciones.join(QLatin1Char(';')));
        // Without a password of its own the server library takes it from its own sources
        // (~/.pgpass or PGPASSFILE, the service file, PGPASSWORD). When the server still asks
        // for one, it is asked once in a password field and kept in memory only.
        bool abierta = db.open();
        if (!abierta && fEsErrorDeClave(db.lastError().text())) {
            QString tecleada;
            if (sClaveServidor.isEmpty() && gPideClave && gPideClave(fTextoServidor(ruta), tecleada) && !tecleada.isEmpty()) {
                sClaveServidor = tecleada;
                db.setPassword(tecleada);
                abierta = db.open();
            }
            // a password refused is not kept: the next open asks again
            if (!abierta && fEsErrorDeClave(db.lastError().text())) sClaveServidor.clear();
        }
        if (!abierta) return fNoAbre(MotorBD::PostgreSQL, db.lastError());
        nucleo->esquemaPrincipal = fEsquemaDeFichero(ruta);
        QSqlQuery q(db);
        if (crear) {
            q.exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext WITH SCHEMA public"));
            if (!q.exec(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + nucleo->esquemaPrincipal))
                return clsErrorBD::fDe(MotorBD::PostgreSQL, q.lastError());
        } else {
            const clsErrorBD usable = fEsquemaUsable(db, nucleo->esquemaPrincipal);
            if (usable.fHay()) return usable;
        }
        q.exec(QStringLiteral("SET lock_timeout = %1").arg(qMax(1, sEsperaBloqueoMs)));
        q.exec(QStringLiteral("SET client_min_messages = warning"));
        nucleo->ponSearchPath();
    } else {
        nucleo->ponMotor(MotorBD::SQLite);
        const QFileInfo info(ruta);
        if (!crear && !info.isFile())
            return clsErrorBD::fCon(ErrorBD::NoSePuedeAbrir, QStringLiteral("No se encuentra el fichero ") + ruta);
        if (crear && info.exists() && !info.isFile())
            return clsErrorBD::fCon(ErrorBD::NoSePuedeAbrir, QStringLiteral("No es un fichero: ") + ruta);
        if (!crear && info.size() == 0) return fVacio(ruta);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nucleo->nombreQt);
        db.setDatabaseName(ruta);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(qMax(0, sEsperaBloqueoMs)));
        if (!db.open()) return fNoAbre(MotorBD::SQLite, db.lastError());
        // Reading the catalogue tells a database from any other file before anything is written.
        const clsErrorBD catalogo = nucleo->esquema.fLeeCatalogo(QStringLiteral("main"), ruta, !crear);
        if (catalogo.fHay()) {
            db.close();
            return catalogo;
        }
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        // Savepoint journals and the session's work tables in memory: a unit that writes many
        // lines, each in a savepoint of its own, does not copy pages to a temporary file per line.
        q.exec(QStringLiteral("PRAGMA temp_store=MEMORY"));
        q.exec(QStringLiteral("PRAGMA cache_size=%1").arg(kCachePaginas));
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
    return {};
}

bool clsConexionBD::fAdjunta(const QString& rutaDada, QString* aliasSalida) {
    return fAnota(fAdjuntaFichero(rutaDada, aliasSalida, false));
}

bool clsConexionBD::fAdjuntaSoloLectura(const QString& rutaDada, QString* aliasSalida) {
    if (m_nucleo && m_nucleo->motor != MotorBD::SQLite) return fAnota(clsErrorBD::fCon(ErrorBD::NoSePuedeAbrir, {}));
    return fAnota(fAdjuntaFichero(rutaDada, aliasSalida, true));
}

clsErrorBD clsConexionBD::fAdjuntaFichero(const QString& rutaDada, QString* aliasSalida, bool soloLectura) {
    if (!m_nucleo) return clsErrorBD::fCon(ErrorBD::NoSePuedeAbrir, {});
    const QString ruta = fRutaNormalizada(rutaDada);
    if (ruta.compare(m_nucleo->rutaPrincipal, Qt::CaseInsensitive) == 0) {
        if (aliasSalida) *aliasSalida = m_nucleo->esquemaPrincipal;
        return {};
    }
    QString alias = m_nucleo->aliasDe(ruta);
    if (!alias.isEmpty()) {
        if (aliasSalida) *aliasSalida = alias;
        return {};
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
        if (!QFileInfo(ruta).isFile())
            return clsErrorBD::fCon(ErrorBD::NoSePuedeAbrir, QStringLiteral("No se encuentra el fichero ") + ruta);
        if (QFileInfo(ruta).size() == 0) return fVacio(ruta);
        const clsErrorBD noLectura{ErrorBD::NoSePuedeAbrir, QStringLiteral("No se puede abrir el fichero ") +
                                                                QDir::toNativeSeparators(ruta) +
                                                                QStringLiteral(" solo para lectura")};
        // read only: the file named as a URI in mode "ro" (the library takes URIs in ATTACH)
        if (soloLectura && !sqlite3_compileoption_used("USE_URI")) return noLectura;
        q.prepare(QStringLiteral("ATTACH DATABASE ? AS ") + alias);
        q.addBindValue(soloLectura ? QUrl::fromLocalFile(ruta).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro")
                                   : ruta);
        if (!q.exec()) {
            clsErrorBD e = clsErrorBD::fDe(MotorBD::SQLite, q.lastError());
            if (e.numero == ErrorBD::FormatoNoReconocido)
                e.descripcion = QStringLiteral("El fichero ") + QDir::toNativeSeparators(ruta) +
                                QStringLiteral(" no es una base de datos válida");
            else
                e.descripcion = QStringLiteral("No se puede abrir el fichero ") + QDir::toNativeSeparators(ruta) +
                                QStringLiteral(": ") + e.descripcion;
            return e;
        }
        const clsErrorBD catalogo = m_nucleo->esquema.fLeeCatalogo(alias, ruta, true);
        if (catalogo.fHay()) {
            m_nucleo->esquema.pOlvidaVersion(alias);
            q.exec(QStringLiteral("DETACH DATABASE ") + alias);
            return catalogo;
        }
        if (soloLectura) {
            sqlite3* bd = fManejadorSqlite(db);
            if (!bd || sqlite3_db_readonly(bd, alias.toUtf8().constData()) != 1) {
                q.exec(QStringLiteral("DETACH DATABASE ") + alias);
                return noLectura;
            }
        }
        if (!soloLectura) q.exec(QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(alias));
        q.exec(QStringLiteral("PRAGMA %1.cache_size=%2").arg(alias).arg(kCachePaginas));
        if (qEnvironmentVariable("PRADOMAR_SQLITE_SYNC").toUpper() == QLatin1String("OFF"))
            q.exec(QStringLiteral("PRAGMA %1.synchronous=OFF").arg(alias));
    } else {
        QString c, f;
        pPartesServidor(ruta, c, f);
        alias = fEsquemaDeFichero(ruta);
        const clsErrorBD usable = fEsquemaUsable(db, alias);
        if (usable.fHay()) return usable;
    }
    m_nucleo->adjuntos.append({ruta, alias});
    m_nucleo->ponSearchPath();
    m_nucleo->esquema.pLeeTablasAdjunto(alias);  // read now, outside any unit of work
    if (aliasSalida) *aliasSalida = alias;
    return {};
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
    if (!base.m_nucleo) return fAnota(clsErrorBD::fCon(ErrorBD::NoSePuedeAbrir, {}));
    const QString ruta = fRutaNormalizada(rutaDada);
    QString alias;
    // attach through a temporary handle on the same connection
    clsConexionBD temporal;
    temporal.m_nucleo = base.m_nucleo;
    if (!fAnota(temporal.fAdjuntaFichero(ruta, &alias, false))) return false;
    m_nucleo = base.m_nucleo;
    m_ruta = ruta;
    m_esquema = alias;
    return true;
}

// ---------------------------------------------------------------- transactions

bool clsConexionBD::fIniciaTransaccion(bool bloqueoEscritura) {
    // a unit refused on a closed connection says why, not the text of an earlier statement
    if (!fEstaAbierta()) return fAnota(clsErrorBD::fCerrada());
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
    } else {
        m_nucleo->contadores.pAbrePunto();
    }
    ++m_nucleo->profundidad;
    return true;
}

bool clsConexionBD::fEjecutaPuntoGuardado(bool liberar, int nivel) {
    if (sqlite3* db = m_nucleo->motor == MotorBD::SQLite ? fManejadorSqlite(m_nucleo->db()) : nullptr) {
        clsErrorBD error;
        if (sqlite3_stmt* st = m_nucleo->sentencias.fPuntoGuardado(db, liberar, nivel, error)) {
            const int rc = sqlite3_step(st);
            sqlite3_reset(st);
            if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
            pAnotaError(fErrorDeSqlite(st, rc));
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
    if (!fEstaAbierta()) return fAnota(clsErrorBD::fCerrada());
    if (m_nucleo->profundidad == 0) return false;
    QSqlDatabase db = m_nucleo->db();
    if (m_nucleo->profundidad > 1) {
        const bool ok = fEjecutaPuntoGuardado(true, m_nucleo->profundidad - 1);
        --m_nucleo->profundidad;
        m_nucleo->contadores.pLiberaPunto();
        return ok;
    }
    // the counter rows the unit kept are written before it commits
    clsErrorBD error;
    const bool contadores = m_nucleo->contadores.fEscribeNombradas(QString(), db, m_nucleo->motor, error);
    m_nucleo->contadores.pTermina();
    m_nucleo->profundidad = 0;
    clsTransaccionBD::pCerrada();
    if (!contadores) {
        fAnota(error);
        db.rollback();
        pOlvidaEstructura();
        return false;
    }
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
        m_nucleo->contadores.pAnulaPunto();
    } else {
        ok = db.rollback();
        m_nucleo->contadores.pTermina();
        m_nucleo->profundidad = 0;
        clsTransaccionBD::pCerrada();
    }
    pOlvidaEstructura();
    return ok;
}

bool clsConexionBD::fEnTransaccion() const { return m_nucleo && m_nucleo->profundidad > 0; }

clsContadoresUnidad* clsConexionBD::fContadoresUnidad() const { return m_nucleo ? &m_nucleo->contadores : nullptr; }

// ---------------------------------------------------------------- statements

QString clsConexionBD::fEsquemaConsultas() const {
    if (!m_nucleo || fEsPrincipal()) return {};
    return m_esquema;
}

// Makes the connection read the layout of every file again if another connection changed it:
// a statement that reads each file's catalogue sees the change and renews the connection's view.
void pRefrescaEsquemas(NucleoBD& nucleo) {
    if (nucleo.motor != MotorBD::SQLite) return;
    QSqlQuery q(nucleo.db());
    q.exec(QStringLiteral("SELECT 1 FROM main.sqlite_master LIMIT 1"));
    for (const auto& a : nucleo.adjuntos) q.exec(QStringLiteral("SELECT 1 FROM %1.sqlite_master LIMIT 1").arg(a.second));
}

clsErrorBD clsConexionBD::fEjecutaInterno(QSqlQuery& q, const QString& sql, const QVariantList& valores) {
    m_filasAfectadas = 0;
    if (!fEstaAbierta()) return clsErrorBD::fCerrada();
    q = QSqlQuery(m_nucleo->db());
    // The server driver streams a forward-only result and drops it when another statement
    // runs on the connection meanwhile; callers nest statements, so results are fetched whole.
    q.setForwardOnly(m_nucleo->motor == MotorBD::SQLite);
    if (m_nucleo->motor == MotorBD::SQLite && fColumnasVariables(sql)) pRefrescaEsquemas(*m_nucleo);
    bool ok;
    if (valores.isEmpty()) {
        ok = q.exec(fCalifica(sql));
    } else {
        if (!q.prepare(fCalifica(sql))) return clsErrorBD::fDe(m_nucleo->motor, q.lastError());
        for (const QVariant& v : valores) q.addBindValue(fValorParaBD(m_nucleo->motor, v));
        ok = q.exec();
    }
    if (!ok) return clsErrorBD::fDe(m_nucleo->motor, q.lastError());
    m_filasAfectadas = q.numRowsAffected();
    static const QRegularExpression ddl(QStringLiteral("^\\s*(CREATE|ALTER|DROP)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (ddl.match(sql).hasMatch()) {
        // a temporary table made by a plain statement is the session's too
        static const QRegularExpression temporal(QStringLiteral("^\\s*CREATE\\s+(TEMP|TEMPORARY)\\s+TABLE\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
        if (temporal.match(sql).hasMatch()) m_nucleo->esquema.pSesionUsada();
        pOlvidaEstructura();
        m_nucleo->olvidaSentencias();
    }
    return {};
}


QSqlQuery* clsConexionBD::fSentencia(const QString& sql, const QVariantList& valores) {
    m_filasAfectadas = 0;
    if (!fEstaAbierta()) {
        fAnota(clsErrorBD::fCerrada());
        return nullptr;
    }
    NucleoBD& nucleo = *m_nucleo;
    const auto r = nucleo.sentencias.fEjecuta(nucleo.db(), nucleo.motor, fCalifica(sql), valores,
                                              [&nucleo] { pRefrescaEsquemas(nucleo); });
    fAnota(r.error);
    m_filasAfectadas = r.filas;
    return r.q;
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


bool clsConexionBD::fCopiaFilas(const QString& consulta, const QVariantList& valores, const QString& insercion,
                                const std::function<bool(clsFilaCopia&)>& porFila) {
    pLimpiaError();
    if (!fEstaAbierta()) return fAnota(clsErrorBD::fCerrada());
    clsFilaCopia fila;
    if (m_nucleo->motor == MotorBD::SQLite) {
        sqlite3* db = fManejadorSqlite(m_nucleo->db());
        if (!db) return fAnota(clsErrorBD::fCerrada());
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
    tSentenciaGuardada guardada;
    return fLeeFilas(sql, valores, guardada, porFila);
}

bool clsConexionBD::fLeeFilas(const QString& sql, const QVariantList& valores, tSentenciaGuardada& guardada,
                              const std::function<bool(const clsFilaLeida&)>& porFila) {
    clsFilaLeida fila;
    if (fEstaAbierta() && m_nucleo->motor == MotorBD::SQLite) {
        sqlite3_stmt* stmt = fSentenciaGuardada(sql, guardada);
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
    sqlite3* db = fEstaAbierta() && m_nucleo->motor == MotorBD::SQLite ? fManejadorSqlite(m_nucleo->db()) : nullptr;
    if (!db) {
        fAnota(clsErrorBD::fCerrada());
        return nullptr;
    }
    clsErrorBD error;
    sqlite3_stmt* stmt = m_nucleo->sentencias.fSqlite(db, fCalifica(sql), generacion, error);
    fAnota(error);
    return stmt;
}

bool clsConexionBD::fEjecutaEnCache(const QString& sql, const QVariantList& valores) {
    tSentenciaGuardada guardada;
    return fEjecutaEnCache(sql, valores, guardada);
}

bool clsConexionBD::fEjecutaEnCache(const QString& sql, const QVariantList& valores, tSentenciaGuardada& guardada) {
    m_filasAfectadas = 0;
    if (!fEstaAbierta() || m_nucleo->motor != MotorBD::SQLite || fColumnasVariables(sql)) {
        QSqlQuery* q = fSentencia(sql, valores);
        if (!q) return false;
        q->finish();
        return true;
    }
    sqlite3_stmt* stmt = fSentenciaGuardada(sql, guardada);
    return stmt && fEjecutaSqlite(stmt, valores);
}

bool clsConexionBD::fEjecutaBloque(const QString& sql, const QVariantList& valores) {
    m_filasAfectadas = 0;
    if (!fEstaAbierta() || m_nucleo->motor != MotorBD::PostgreSQL) return fEjecutaEnCache(sql, valores);
    const auto r = m_nucleo->sentenciasPg.fEjecuta(m_nucleo->db(), fCalifica(sql), valores);
    if (!r.hecha) return fEjecutaEnCache(sql, valores);
    if (r.error.isValid()) return fAnota(clsErrorBD::fFallo(MotorBD::PostgreSQL, r.error));
    m_filasAfectadas = r.filas;
    return fAnota(clsErrorBD());
}

sqlite3_stmt* clsConexionBD::fSentenciaGuardada(const QString& sql, tSentenciaGuardada& guardada) {
    if (guardada.stmt && guardada.de == this && guardada.generacion == m_nucleo->sentencias.fGeneracion()) {
        pLimpiaError();
    } else {
        guardada.stmt = fSentenciaSqlite(sql, guardada.generacion);
        guardada.de = this;
    }
    return guardada.stmt;
}

bool clsConexionBD::fEjecutaSqlite(sqlite3_stmt* stmt, const QVariantList& valores) {
    const ReinicioSqlite reinicio{stmt};
    // the values as fSentencia hands them over (a date that is none goes as NULL)
    for (int i = 0; i < valores.size(); ++i) {
        if (!fEnlazaComoSentencia(stmt, i + 1, valores[i])) {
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

quint64 clsConexionBD::fGeneracionSentencias() const { return m_nucleo ? m_nucleo->sentencias.fGeneracion() : 0; }

bool clsConexionBD::fEjecuta(const QString& sql) { return fEjecuta(sql, {}); }

bool clsConexionBD::fEjecuta(const QString& sql, const QVariantList& valores) {
    QSqlQuery q;
    return fAnota(fEjecutaInterno(q, sql, valores));
}

void clsConexionBD::pEjecutaConEstado(const QString& sql, int& estado) { pEjecutaConEstado(sql, {}, estado); }

void clsConexionBD::pEjecutaConEstado(const QString& sql, const QVariantList& valores, int& estado) {
    if (fEjecuta(sql, valores)) estado = 0;
    else estado = (m_ultimo.numero == ErrorBD::Bloqueado) ? 2 : 1;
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
    if (!fAnota(fEjecutaInterno(q, sql, valores))) return false;
    if (!q.next()) return false;
    valor = q.value(0);
    return true;
}

bool clsConexionBD::fExiste(const QString& sql, const QVariantList& valores) {
    QSqlQuery q;
    return fAnota(fEjecutaInterno(q, sql, valores)) && q.next();
}

bool clsConexionBD::fDameMatriz(const QString& sql, QVector<QVector<QVariant>>& matriz, long& filas) {
    return fDameMatriz(sql, {}, matriz, filas);
}

namespace {
// The rows of a run statement appended to `matriz`, `maximo` at the most (0: all); how many.
long fCopiaMatriz(QSqlQuery& q, QVector<QVector<QVariant>>& matriz, long maximo) {
    long filas = 0;
    const int columnas = q.record().count();
    while ((maximo <= 0 || filas < maximo) && q.next()) {
        QVector<QVariant> fila(columnas);
        for (int c = 0; c < columnas; ++c) fila[c] = q.value(c);
        matriz.append(std::move(fila));
        ++filas;
    }
    return filas;
}
}  // namespace

bool clsConexionBD::fDameMatriz(const QString& sql, const QVariantList& valores,
                                QVector<QVector<QVariant>>& matriz, long& filas) {
    const long maximo = filas;
    matriz.clear();
    filas = 0;
    QSqlQuery q;
    if (!fAnota(fEjecutaInterno(q, sql, valores))) return false;
    filas = fCopiaMatriz(q, matriz, maximo);
    return true;
}

bool clsConexionBD::fDameMatrizPreparada(const QString& sql, const QVariantList& valores,
                                         QVector<QVector<QVariant>>& matriz) {
    matriz.clear();
    QSqlQuery* q = fSentencia(sql, valores);
    if (!q) return false;
    fCopiaMatriz(*q, matriz, 0);
    q->finish();
    return true;
}

QSqlQuery clsConexionBD::fConsulta(const QString& sql, const QVariantList& valores, bool& ok) {
    QSqlQuery q;
    ok = fAnota(fEjecutaInterno(q, sql, valores));
    return q;
}

QString clsConexionBD::fFechaSQL(const QDateTime& fecha) const { return fLiteralFechaSQL(fMotor(), fecha); }

QString clsConexionBD::fSumaDias(const QString& expresion, int dias) const {
    return fSumaDiasSQL(fMotor(), expresion, dias);
}

QString clsConexionBD::fNumeroSQL(double numero) { return fLiteralNumeroSQL(numero); }

void clsConexionBD::pAnotaError(const QSqlError& e) { m_ultimo = clsErrorBD::fDe(fMotor(), e); }

// ---------------------------------------------------------------- introspection

QStringList clsConexionBD::fTablas() const { return fEstaAbierta() ? m_nucleo->esquema.fTablas(m_esquema) : QStringList(); }

QString clsConexionBD::fNombreTabla(const QString& tabla) const {
    return fEstaAbierta() ? m_nucleo->esquema.fNombreTabla(m_esquema, tabla) : QString();
}

bool clsConexionBD::fExisteTabla(const QString& tabla) const { return !fNombreTabla(tabla).isEmpty(); }

QVector<clsInfoCampo> clsConexionBD::fCampos(const QString& tabla) const {
    return fEstaAbierta() ? m_nucleo->esquema.fCampos(m_esquema, tabla) : QVector<clsInfoCampo>();
}

// A column or an index of the list has that name, in any case.
template <class T>
static bool fHayNombre(const QVector<T>& lista, const QString& nombre) {
    return std::any_of(lista.begin(), lista.end(),
                       [&](const T& e) { return e.nombre.compare(nombre, Qt::CaseInsensitive) == 0; });
}

bool clsConexionBD::fExisteCampo(const QString& tabla, const QString& campo) const {
    return fHayNombre(fCampos(tabla), campo);
}

QVector<clsInfoIndice> clsConexionBD::fIndices(const QString& tabla) const {
    return fEstaAbierta() ? m_nucleo->esquema.fIndices(m_esquema, tabla) : QVector<clsInfoIndice>();
}

bool clsConexionBD::fExisteIndice(const QString& tabla, const QString& indice) const {
    return fHayNombre(fIndices(tabla), indice);
}

void clsConexionBD::pOlvidaEstructura() const {
    if (m_nucleo) m_nucleo->esquema.pOlvidaEstructura();
}

QString clsConexionBD::fCalifica(const QString& sql) const {
    // a statement that names a counter's table the unit keeps finds the row written: a failed
    // write leaves the transaction refused, and so the statement and the commit
    if (m_nucleo && !m_nucleo->contadores.fVacio()) {
        clsErrorBD error;
        m_nucleo->contadores.fEscribeNombradas(sql, m_nucleo->db(), m_nucleo->motor, error);
    }
    const QString esquema = fEsquemaConsultas();
    return esquema.isEmpty() ? sql : m_nucleo->esquema.fCalifica(sql, m_esquema, m_nucleo->profundidad > 0);
}

// ---------------------------------------------------------------- the session's own tables

bool clsConexionBD::fEsTablaSesion(const QString& tabla) const {
    return m_nucleo && m_nucleo->esquema.fEsTablaSesion(tabla);
}

QStringList clsConexionBD::fTablasSesion() const { return m_nucleo ? m_nucleo->esquema.fTablasSesion() : QStringList(); }

bool clsConexionBD::fCreaTablaSesion(const QString& tabla, const QStringList& columnas) {
    pLimpiaError();
    if (!fEstaAbierta()) return fAnota(clsErrorBD::fCerrada());
    if (!fEsNombreSQL(tabla) || columnas.isEmpty())
        return fAnota(clsErrorBD::fCon(ErrorBD::TablaErronea, QStringLiteral("Nombre de tabla no válido: ") + tabla));
    // Named with the temporary schema: the name is never the file's, whatever this handle
    // addresses, and a table of that name in a file is left alone.
    const QString esquema = fMotor() == MotorBD::SQLite ? QStringLiteral("temp.") : QStringLiteral("pg_temp.");
    m_nucleo->esquema.pSesionUsada();
    if (!fEjecuta(QStringLiteral("DROP TABLE IF EXISTS ") + esquema + tabla) ||
        !fEjecuta(QStringLiteral("CREATE TABLE ") + esquema + tabla + QStringLiteral(" (") +
                  columnas.join(QStringLiteral(", ")) + QLatin1Char(')')))
        return false;
    m_nucleo->esquema.pSesionCambiada();
    return true;
}

bool clsConexionBD::fBorraTablaSesion(const QString& tabla) {
    pLimpiaError();
    if (!fEsTablaSesion(tabla)) return true;
    const QString esquema = fMotor() == MotorBD::SQLite ? QStringLiteral("temp.") : QStringLiteral("pg_temp.");
    return fEjecuta(QStringLiteral("DROP TABLE IF EXISTS ") + esquema + m_nucleo->esquema.fNombreSesion(tabla));
}
