/*
 * Gives each test a data folder or server database of its own and fills it by copying an
 * installation created once per back-end. The constructor makes the empty place, fInstala copies
 * the template into it, and fAbreSesion then points the global session there and opens it. The
 * template is itself a clsDatosPrueba, filled by the real creation code instead of by fInstala.
 * The program folder in PRADOMAR_HOME and the session are shared by the whole process, so the
 * latest object or call decides them.
 */
#include "clsDatosPrueba.h"

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Avisos.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"

namespace {

QString fInfoServidor() { return qEnvironmentVariable("PRADOMAR_TEST_PG"); }

// Runs a statement on the server's maintenance database.
bool fEjecutaAdmin(const QString& sql, QString* error) {
    // A connection for this one statement, local to the call. The databases created and dropped
    // here cannot be the one the connection is on, which is why it does not use the test's own.
    clsConexionBD admin;
    QString info = fInfoServidor();
    if (!admin.fAbreBD(QStringLiteral("pgsql:") + info + QStringLiteral("/public.db"))) {
        if (error) *error = admin.fUltimaDescripcion();
        return false;
    }
    const bool ok = admin.fEjecuta(sql);
    if (!ok && error) *error = admin.fUltimaDescripcion();
    return ok;
}

// The installation made once per program and back-end, copied for each test.
struct Plantilla {
    std::unique_ptr<clsDatosPrueba> datos;
    bool hecha = false, valida = false;
};
// Index 0 is the embedded back-end, 1 the server.
Plantilla gPlantillas[2];

void pBorraPlantillas() {
    for (Plantilla& p : gPlantillas) p.datos.reset();
}

const clsDatosPrueba* fPlantilla(MotorBD motor) {
    Plantilla& p = gPlantillas[motor == MotorBD::SQLite ? 0 : 1];
    if (!p.hecha) {
        // Marked before the attempt, so a creation that fails is not tried again: later calls get
        // nullptr at once.
        p.hecha = true;
        // Its own folders: the program folder of the test that asked stays the current one.
        const QByteArray programa = qgetenv("PRADOMAR_HOME");
        // This constructor overwrites PRADOMAR_HOME with the template's program folder, and the
        // creation code runs under that value; hence the saving above and the restoring below.
        p.datos = std::make_unique<clsDatosPrueba>(motor);
        p.valida = p.datos->fValida() && fCreaInstalacionSinAvisos(p.datos->fCarpeta());
        qputenv("PRADOMAR_HOME", programa);
        // Gone with the application, while the data layer still works.
        static bool registrada = false;
        if (!registrada) {
            registrada = true;
            // Post routines run when the QCoreApplication is destroyed. Left to static
            // destruction, the templates would outlive it, and dropping the server one needs a
            // working database connection. One registration serves both templates.
            qAddPostRoutine(pBorraPlantillas);
        }
    }
    return p.valida ? p.datos.get() : nullptr;
}

// The whole installation: its files and its folders (the farms' premium folders), below `origen`.
bool fCopiaCarpeta(const QString& origen, const QString& destino) {
    const QDir o(origen);
    if (!QDir().mkpath(destino)) return false;
    for (const QString& f : o.entryList(QDir::Files | QDir::Hidden)) {
        // QFile::copy does not overwrite, so a file of the same name goes first. Files that exist
        // only in the destination stay.
        QFile::remove(QDir(destino).filePath(f));
        if (!QFile::copy(o.filePath(f), QDir(destino).filePath(f))) return false;
    }
    for (const QString& d : o.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (!fCopiaCarpeta(o.filePath(d), QDir(destino).filePath(d))) return false;
    return true;
}

}  // namespace

bool clsDatosPrueba::fInstala() {
    if (!m_valida) return false;
    const clsDatosPrueba* p = fPlantilla(m_motor);
    if (!p) {
        m_error = QStringLiteral("no se crea la instalación de prueba");
        return false;
    }
    return fInstalaDesde(*p);
}

bool clsDatosPrueba::fInstalaDesde(const clsDatosPrueba& origen) {
    // Both objects must be valid and on the same back-end, as files cannot be copied into a server
    // database or the reverse.
    const clsDatosPrueba* p = &origen;
    if (!m_valida || !p->m_valida || p->m_motor != m_motor) {
        m_error = QStringLiteral("no se copia la instalación de prueba");
        return false;
    }
    if (m_motor == MotorBD::SQLite) {
        if (!fCopiaCarpeta(p->m_carpeta, m_carpeta) || !fCopiaCarpeta(p->m_programa.path(), m_programa.path())) {
            m_error = QStringLiteral("no se copia la instalación de prueba");
            return false;
        }
        return true;
    }
    // The constructor already created this database empty, and CREATE DATABASE needs a free name,
    // so it is dropped and made again from the template. The name stays the same, so m_carpeta
    // remains right. PostgreSQL refuses the copy while another session is connected to the
    // template.
    return fEjecutaAdmin(QStringLiteral("DROP DATABASE IF EXISTS ") + m_baseServidor + QStringLiteral(" WITH (FORCE)"), &m_error) &&
           fEjecutaAdmin(QStringLiteral("CREATE DATABASE ") + m_baseServidor + QStringLiteral(" TEMPLATE ") + p->m_baseServidor,
                         &m_error);
}

bool clsDatosPrueba::fServidorExigido() {
    // CI counts as set unless it is empty, "0" or "false" in any case: " False " becomes "false"
    // and does not require a server, while "true" or "1" does.
    const QString ci = qEnvironmentVariable("CI").trimmed().toLower();
    return (!ci.isEmpty() && ci != QLatin1String("false") && ci != QLatin1String("0")) ||
           qEnvironmentVariable("PRADOMAR_EXIGE_SERVIDOR") == QLatin1String("1");
}

bool clsDatosPrueba::fHayServidor() {
    if (!fInfoServidor().isEmpty()) return true;
    if (fServidorExigido()) {
        // under CI or scripts/test.sh the server half of a test program is never skipped
        std::fputs("PRADOMAR_TEST_PG is not set, and a test server is required here (CI or scripts/test.sh): "
                   "the server back-end run fails\n",
                   stderr);
        std::fflush(stderr);
        // at once: a normal exit would tear the running test down under its feet
        std::_Exit(1);
    }
    return false;
}

clsDatosPrueba::clsDatosPrueba(MotorBD motor) : m_motor(motor) {
    qputenv("PRADOMAR_HOME", m_programa.path().toUtf8());
    if (motor == MotorBD::SQLite) {
        m_carpeta = m_dir.path();
        m_valida = m_dir.isValid();
        return;
    }
    if (!fHayServidor()) {
        m_error = QStringLiteral("PRADOMAR_TEST_PG is not set");
        return;
    }
    // The process id keeps test programs running at the same time apart, and the random number
    // separates the objects within one: process 4321 drawing 77 gives pradomar_t4321_77.
    m_baseServidor = QStringLiteral("pradomar_t%1_%2")
                         .arg(QCoreApplication::applicationPid())
                         .arg(QRandomGenerator::global()->bounded(1000000));
    if (!fEjecutaAdmin(QStringLiteral("CREATE DATABASE ") + m_baseServidor, &m_error)) return;
    QString info = fInfoServidor();
    // The configured dbname is replaced by the new one: "host=h dbname=a user=u" ends as the host
    // and user followed by dbname=pradomar_t4321_77.
    info.replace(QRegularExpression(QStringLiteral("dbname=\\S+")), QString());
    m_carpeta = QStringLiteral("pgsql:") + info.trimmed() + QStringLiteral(" dbname=") + m_baseServidor;
    m_valida = true;
}

clsDatosPrueba::~clsDatosPrueba() {
    // The session closes first, before the database is dropped or the temporary folders are
    // removed by their own destructors. It is the global session, so destroying any object of this
    // class closes it, even if it was opened on another's folder.
    pCierraSesionPrueba();
    if (!m_baseServidor.isEmpty())
        fEjecutaAdmin(QStringLiteral("DROP DATABASE IF EXISTS ") + m_baseServidor + QStringLiteral(" WITH (FORCE)"),
                      nullptr);
}

QString clsDatosPrueba::fRuta(const QString& fichero) const { return fRutaEnCarpeta(m_carpeta, fichero); }

bool clsDatosPrueba::fCreaFicheros(const QStringList& codigos) {
    // The codes "01" and "02" give Empresas.db, Tablas.db, Fiches01.db and Fiches02.db. The first
    // failure ends the loop, and the files already made stay.
    QStringList ficheros{QStringLiteral("Empresas.db"), QStringLiteral("Tablas.db")};
    for (const QString& c : codigos) ficheros << QStringLiteral("Fiches") + c + QStringLiteral(".db");
    for (const QString& f : ficheros) {
        clsConexionBD con;
        if (!con.fCreaBD(fRuta(f))) {
            m_error = con.fUltimaDescripcion();
            return false;
        }
    }
    return true;
}

void clsDatosPrueba::pApuntaSesion(const QString& codigo) {
    tConfiguracion& cfg = gConfiguracion();
    // Starts from a blank record so that no setting of an earlier test carries over.
    cfg = fConfiguracionEnBlanco();
    pPonCaminoDatos(cfg, m_carpeta);
    cfg.Explotacion = codigo;
    cfg.Usuario = QStringLiteral("PRUEBA");
}

bool clsDatosPrueba::fAbreSesion(const QString& codigo) {
    pApuntaSesion(codigo);
    bool correcto = false;
    clsAvisos avisos;
    fAbreBasesDatos(codigo, correcto, avisos);
    pMuestraAvisos(avisos.fSuelta());  // through the test's dialogs, as a window shows them
    return correcto;
}

void pCierraSesionPrueba() {
    clsSesion& s = gSesion();
    s.con = clsConexionesExplotacion();
    s.otraExplotacion.reset();
}


namespace {
bool fSinAvisos(const clsAvisos& avisos) {
    for (const clsDialogo& d : avisos.fAvisos()) qWarning("aviso: %s (%s)", qPrintable(d.mensaje), qPrintable(d.texto));
    return avisos.fVacio();
}
}  // namespace

bool fActualizaSinAvisos() {
    clsAvisos avisos;
    pActualizaEstructura(avisos);
    return fSinAvisos(avisos);
}

bool fCreaInstalacionSinAvisos(const QString& carpeta) {
    clsAvisos avisos;
    const bool ok = fCreaInstalacion(carpeta, avisos);
    // fSinAvisos goes first so that the notices are logged even when the call failed; with ok in
    // front, && would skip it.
    return fSinAvisos(avisos) && ok;
}

bool fCreaBaseSinAvisos(const QString& codigo) {
    clsAvisos avisos;
    bool ok = false;
    pCreaBaseExplotacion(codigo, ok, avisos);
    return fSinAvisos(avisos) && ok;
}
