#include "clsDatosPrueba.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "common/DBAccess.h"
#include "common/Globales.h"

namespace {

QString fInfoServidor() { return qEnvironmentVariable("PRADOMAR_TEST_PG"); }

// Runs a statement on the server's maintenance database.
bool fEjecutaAdmin(const QString& sql, QString* error) {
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

}  // namespace

bool clsDatosPrueba::fHayServidor() { return !fInfoServidor().isEmpty(); }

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
    m_baseServidor = QStringLiteral("pradomar_t%1_%2")
                         .arg(QCoreApplication::applicationPid())
                         .arg(QRandomGenerator::global()->bounded(1000000));
    if (!fEjecutaAdmin(QStringLiteral("CREATE DATABASE ") + m_baseServidor, &m_error)) return;
    QString info = fInfoServidor();
    info.replace(QRegularExpression(QStringLiteral("dbname=\\S+")), QString());
    m_carpeta = QStringLiteral("pgsql:") + info.trimmed() + QStringLiteral(" dbname=") + m_baseServidor;
    m_valida = true;
}

clsDatosPrueba::~clsDatosPrueba() {
    pCierraSesionPrueba();
    if (!m_baseServidor.isEmpty())
        fEjecutaAdmin(QStringLiteral("DROP DATABASE IF EXISTS ") + m_baseServidor + QStringLiteral(" WITH (FORCE)"),
                      nullptr);
}

QString clsDatosPrueba::fRuta(const QString& fichero) const { return fRutaEnCarpeta(m_carpeta, fichero); }

bool clsDatosPrueba::fCreaFicheros(const QStringList& codigos) {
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
    cfg = fConfiguracionEnBlanco();
    pPonCaminoDatos(cfg, m_carpeta);
    cfg.Explotacion = codigo;
    cfg.Usuario = QStringLiteral("PRUEBA");
}

bool clsDatosPrueba::fAbreSesion(const QString& codigo) {
    pApuntaSesion(codigo);
    bool correcto = false;
    fAbreBasesDatos(codigo, correcto);
    return correcto;
}

void pCierraSesionPrueba() {
    clsSesion& s = gSesion();
    s.con = clsConexionesExplotacion();
    s.otraExplotacion.reset();
}
