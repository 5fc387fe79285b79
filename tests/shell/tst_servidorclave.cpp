// The data server's password: a server of its own that asks for one (scram-sha-256), opened
// with the password from a .pgpass file made here and with the password typed in the prompt;
// afterwards no password is found in the program folder, the settings or the captured log.

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QInputDialog>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <unistd.h>

#include "clsDatosPrueba.h"
#include "platform/ClaveServidor.h"
#include "platform/clsConexionBD.h"
#include "common/Globales.h"
#include "common/tConfiguracion.h"
#include "shell/ui/DialogosAcceso.h"

namespace {

QStringList gLog;
void pCapturaLog(QtMsgType, const QMessageLogContext&, const QString& m) { gLog << m; }

const QString kClave = QStringLiteral("Pr4d0-clave-71x");

QString fBinarios() {
    QStringList bins = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(bins.begin(), bins.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return bins.isEmpty() ? QString() : QStringLiteral("/usr/lib/postgresql/") + bins.last() + QStringLiteral("/bin");
}

// Runs a server tool, as the postgres user when the tests run as root.
bool fEjecuta(const QString& programa, const QStringList& args, QString* salida = nullptr) {
    QProcess p;
    if (geteuid() == 0) p.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), programa} + args);
    else p.start(programa, args);
    const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (salida) *salida = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
    return ok;
}

// Answers the next password prompt with `texto` (or cancels it when empty).
void pRespondeClave(const QString& texto, int* vistos, bool* esClave) {
    QTimer::singleShot(50, [=] {
        auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!d) {
            pRespondeClave(texto, vistos, esClave);
            return;
        }
        ++*vistos;
        *esClave = d->textEchoMode() == QLineEdit::Password;
        if (texto.isEmpty()) d->reject();
        else {
            d->setTextValue(texto);
            d->accept();
        }
    });
}

}  // namespace

class tst_ServidorClave : public QObject {
    Q_OBJECT
    // the server's folder, where scripts/pg.sh makes its own: as root the server runs as the
    // postgres user, who cannot enter the suite's private temporary folder
    QTemporaryDir m_servidor{QStringLiteral("/tmp/pradomar-servidorclave-XXXXXX")};
    QTemporaryDir m_programa;  // the program folder
    QTemporaryDir m_pgpass;
    QString m_bin;
    int m_puerto = 0;
    bool m_arrancado = false;

    QString fRuta(const QString& fichero) const {
        return QStringLiteral("pgsql:host=127.0.0.1 port=%1 user=pradomar dbname=postgres/").arg(m_puerto) + fichero;
    }

private slots:
    void initTestCase() {
        if (!clsDatosPrueba::fHayServidor()) QSKIP("no PostgreSQL test server configured (PRADOMAR_TEST_PG)");
        qInstallMessageHandler(pCapturaLog);
        QStandardPaths::setTestModeEnabled(true);
        qputenv("PRADOMAR_HOME", m_programa.path().toUtf8());
        m_bin = fBinarios();
        QVERIFY2(!m_bin.isEmpty(), "PostgreSQL's programs are not installed");
        // a port of its own beside the suite's server
        const QRegularExpression puerto(QStringLiteral("port=(\\d+)"));
        m_puerto = puerto.match(qEnvironmentVariable("PRADOMAR_TEST_PG")).captured(1).toInt() + 100;
        if (m_puerto == 100) m_puerto = 55539;
        const QString dir = m_servidor.path();
        {
            QFile pw(dir + QStringLiteral("/pw"));
            QVERIFY(pw.open(QIODevice::WriteOnly));
            pw.write(kClave.toUtf8() + '\n');
        }
        if (geteuid() == 0) QVERIFY(QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("postgres:postgres"), dir}) == 0);
        QString salida;
        QVERIFY2(fEjecuta(m_bin + QStringLiteral("/initdb"),
                          {QStringLiteral("-D"), dir + QStringLiteral("/data"), QStringLiteral("-U"), QStringLiteral("pradomar"),
                           QStringLiteral("--auth=scram-sha-256"), QStringLiteral("--pwfile=") + dir + QStringLiteral("/pw"),
                           QStringLiteral("-E"), QStringLiteral("UTF8")},
                          &salida),
                 qPrintable(salida));
        QFile::remove(dir + QStringLiteral("/pw"));
        // the port may be taken meanwhile (another server, or a client's own end of a connection):
        // a few others are tried before giving up
        for (int intento = 0; intento < 5 && !m_arrancado; ++intento) {
            if (intento > 0) m_puerto += 7;
            m_arrancado = fEjecuta(m_bin + QStringLiteral("/pg_ctl"),
                                   {QStringLiteral("-D"), dir + QStringLiteral("/data"), QStringLiteral("-l"),
                                    dir + QStringLiteral("/server.log"), QStringLiteral("-w"), QStringLiteral("-o"),
                                    QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off")
                                        .arg(m_puerto)
                                        .arg(dir),
                                    QStringLiteral("start")},
                                   &salida);
        }
        QVERIFY2(m_arrancado, qPrintable(salida));
    }
    void cleanupTestCase() {
        if (m_arrancado)
            fEjecuta(m_bin + QStringLiteral("/pg_ctl"),
                     {QStringLiteral("-D"), m_servidor.path() + QStringLiteral("/data"), QStringLiteral("-m"), QStringLiteral("fast"),
                      QStringLiteral("stop")});
        qInstallMessageHandler(nullptr);
    }
    void init() {
        clsConexionBD::sClaveServidor.clear();
        qputenv("PGPASSFILE", (m_pgpass.path() + QStringLiteral("/ninguno")).toUtf8());
        qunsetenv("PGPASSWORD");
        pInstalaDialogosAcceso();
    }

    // The password from a .pgpass file: the prompt is never shown, nothing is kept.
    void conPgpass() {
        const QString fichero = m_pgpass.path() + QStringLiteral("/pgpass");
        {
            QFile f(fichero);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral("127.0.0.1:%1:*:pradomar:%2\n").arg(m_puerto).arg(kClave).toUtf8());
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        qputenv("PGPASSFILE", fichero.toUtf8());
        int preguntas = 0;
        pInstalaPideClaveServidor([&](const QString&, QString&) {
            ++preguntas;
            return false;
        });
        clsConexionBD c;
        QVERIFY2(c.fCreaBD(fRuta(QStringLiteral("Pgpass.db"))), qPrintable(c.fUltimaDescripcion()));
        QVERIFY(c.fEjecuta(QStringLiteral("CREATE TABLE IF NOT EXISTS T (a INTEGER)")));
        QCOMPARE(preguntas, 0);
        QVERIFY(clsConexionBD::sClaveServidor.isEmpty());
    }

    // Without a password from the library's sources: asked once in a password field, then kept
    // in memory for the other files; a wrong one is refused and not kept.
    void conPregunta() {
        int vistos = 0;
        bool esClave = false;
        clsConexionBD c;
        pRespondeClave(QStringLiteral("equivocada"), &vistos, &esClave);
        QVERIFY(!c.fCreaBD(fRuta(QStringLiteral("Prompt.db"))));
        QCOMPARE(vistos, 1);
        QVERIFY(esClave);
        QVERIFY(clsConexionBD::sClaveServidor.isEmpty());
        QVERIFY(!c.fUltimaDescripcion().contains(QStringLiteral("equivocada")));

        pRespondeClave(kClave, &vistos, &esClave);
        QVERIFY2(c.fCreaBD(fRuta(QStringLiteral("Prompt.db"))), qPrintable(c.fUltimaDescripcion()));
        QCOMPARE(vistos, 2);
        QCOMPARE(clsConexionBD::sClaveServidor, kClave);
        clsConexionBD otra;
        QVERIFY(otra.fAbreBD(fRuta(QStringLiteral("Prompt.db"))));
        QCOMPARE(vistos, 2);  // not asked again
        // a password typed into the data folder is not used, kept or written
        clsConexionBD conClave;
        QVERIFY(conClave.fAbreBD(QStringLiteral("pgsql:host=127.0.0.1 port=%1 password=%2 user=pradomar dbname=postgres/Prompt.db")
                                     .arg(m_puerto)
                                     .arg(kClave)));
        QVERIFY(!conClave.mBaseDatos().contains(kClave));
        tConfiguracion cfg = fConfiguracionEnBlanco();
        pPonCaminoDatos(cfg, QStringLiteral("pgsql:host=127.0.0.1 port=%1 password=%2 user=pradomar dbname=postgres")
                                 .arg(m_puerto)
                                 .arg(kClave));
        QVERIFY(fGrabaConfiguracion(fRutaConfiguracion(m_programa.path()), cfg));
        QSettings ajustes(fTituloPrograma(), fTituloPrograma());
        ajustes.setValue(QStringLiteral("prueba"), fCaminoDatosCompleto(cfg));
        ajustes.sync();
    }

    // No password anywhere: program folder, settings, log.
    void ningunaClaveGuardada() {
        QStringList sitios{m_programa.path()};
        sitios << QSettings(fTituloPrograma(), fTituloPrograma()).fileName();
        for (const QString& sitio : sitios) {
            QDirIterator it(sitio, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            QStringList ficheros;
            if (QFileInfo(sitio).isFile()) ficheros << sitio;
            while (it.hasNext()) ficheros << it.next();
            for (const QString& f : ficheros) {
                QFile fichero(f);
                QVERIFY(fichero.open(QIODevice::ReadOnly));
                QVERIFY2(!fichero.readAll().contains(kClave.toUtf8()), qPrintable(f));
            }
        }
        for (const QString& linea : std::as_const(gLog)) QVERIFY2(!linea.contains(kClave), qPrintable(linea));
    }
};

QTEST_MAIN(tst_ServidorClave)
#include "tst_servidorclave.moc"
