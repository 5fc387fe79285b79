// The FTP layer against the test's server on 127.0.0.1 (tests/support/servidor_ftp.py): the
// items of URLFtp.Cab and the file rewritten without its password; upload in binary and text,
// a download over a local file, a missing remote file, delete, make and change directory; the
// password asked once, kept for the session, forgotten when refused, taken from a 0600 netrc and
// not from one others may read; names with control characters refused; a second login closing
// the first; and the password in no message, no standard error and no file.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include "BytesPrueba.h"
#include "clsServidorFtpPrueba.h"
#include "platform/modConexionFTP.h"
#include "platform/TextoFuente.h"

namespace {
const QString kUsuario = S("granja");
const QString kClave = S("Cl4ve-FTP,secreta");

QByteArray fLee(const QString& ruta) { return fLeeBytes(ruta); }
bool fEscribe(const QString& ruta, const QByteArray& datos) { return fEscribeBytes(ruta, datos); }
}  // namespace

class tst_conexionftp : public QObject {
    Q_OBJECT

    clsServidorFtpPrueba m_ftp;
    QTemporaryDir m_local;
    QStringList m_avisos;           // every message of the layer: title | text
    QStringList m_pedidas;          // the accounts the prompt was shown for
    QStringList m_respuestas;       // what the prompt answers, in order ("" declines)
    QString m_stderr;
    int m_stderrCopia = -1;

    void pPrompt(const QStringList& respuestas) {
        m_pedidas.clear();
        m_respuestas = respuestas;
    }
    bool fConecta(const QString& clave = QString()) {
        return fAbreInternet() && fConectaFTP(m_ftp.fServidor(), kUsuario, clave);
    }
    void pNetrc(const QByteArray& texto, QFileDevice::Permissions permisos) {
        const QString ruta = m_local.filePath(S("netrc"));
        QFile::remove(ruta);
        QVERIFY(fEscribe(ruta, texto));
        QVERIFY(QFile::setPermissions(ruta, permisos));
        qputenv("NETRC", QFile::encodeName(ruta));
    }

private slots:
    void initTestCase() {
        QVERIFY2(m_ftp.fArranca(kUsuario, kClave), qPrintable(m_ftp.fError()));
        // standard error kept in a file, to look for the password in it at the end
        m_stderr = m_local.filePath(S("stderr.txt"));
        m_stderrCopia = ::dup(2);
        const int f = ::open(QFile::encodeName(m_stderr).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(f >= 0);
        ::dup2(f, 2);
        ::close(f);
        qputenv("NETRC", QFile::encodeName(m_local.filePath(S("sin_netrc"))));
        pInstalaAvisoFTP([this](const QString& m, const QString& t, bool caja) {
            m_avisos << (caja ? S("[caja]") : t) + S("|") + m;
        });
        pInstalaPideClaveFTP([this](const QString& cuenta, QString& clave) {
            m_pedidas << cuenta;
            const QString r = m_respuestas.isEmpty() ? QString() : m_respuestas.takeFirst();
            if (r.isEmpty()) return false;
            clave = r;
            return true;
        });
    }
    void init() {
        pCierraFTP();
        pOlvidaClavesFTP();
        m_avisos.clear();
        pPrompt({});
        qputenv("NETRC", QFile::encodeName(m_local.filePath(S("sin_netrc"))));
        m_ftp.pVaciaTPV();
    }
    void cleanupTestCase() {
        pCierraFTP();
        m_ftp.pPara();
        ::fflush(stderr);
        ::dup2(m_stderrCopia, 2);
        ::close(m_stderrCopia);
        // the password in no message, on no standard error, in no file the tests' side holds
        for (const QString& a : std::as_const(m_avisos)) QVERIFY2(!a.contains(kClave), qPrintable(a));
        QVERIFY(!fLee(m_stderr).contains(kClave.toUtf8()));
        QDirIterator it(m_local.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString r = it.next();
            if (QFileInfo(r).fileName() == S("netrc")) continue;  // the user's own, written by the test
            QVERIFY2(!fLee(r).contains(kClave.toUtf8()), qPrintable(r));
        }
    }

    void items_data() {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("finSegundo");
        QTest::newRow("entre comillas, coma dentro")
            << QByteArray("\"ftp.example.org\",\"granja\",\"pa,ss\"") << QStringList{"ftp.example.org", "granja", "pa,ss"} << 26;
        QTest::newRow("en líneas") << QByteArray("ftp.example.org\r\ngranja\r\npass\r\n")
                                   << QStringList{"ftp.example.org", "granja", "pass"} << 23;
        QTest::newRow("blancos fuera") << QByteArray("  ftp.a.es ,  granja  \n") << QStringList{"ftp.a.es", "granja"} << 20;
        QTest::newRow("dos") << QByteArray("\"ftp.a.es\",\"granja\"\r\n") << QStringList{"ftp.a.es", "granja"} << 19;
        QTest::newRow("primero vacío") << QByteArray("\"\",\"granja\",\"x\"") << QStringList{"", "granja", "x"} << 11;
        QTest::newRow("coma final") << QByteArray("a,b,") << QStringList{"a", "b", ""} << 3;
        QTest::newRow("vacío") << QByteArray() << QStringList{} << -1;
        QTest::newRow("Windows-1252") << QByteArray("ftp.a.es,\"Mu\xf1oz\"") << QStringList{"ftp.a.es", S("Muñoz")} << 16;
    }
    void items() {
        QFETCH(QByteArray, texto);
        QFETCH(QStringList, items);
        QFETCH(int, finSegundo);
        int fin = -2;
        QCOMPARE(fItemsURLFtp(texto, &fin), items);
        QCOMPARE(fin, finSegundo);
    }

    void servidores_data() {
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("puerto");
        QTest::newRow("sin puerto") << "ftp.example.org" << true << "ftp.example.org" << 21;
        QTest::newRow("con puerto") << "127.0.0.1:2121" << true << "127.0.0.1" << 2121;
        QTest::newRow("IPv6") << "[::1]:2121" << true << "::1" << 2121;
        QTest::newRow("con usuario") << "yo@ftp.example.org" << false << "" << 0;
        QTest::newRow("con ruta") << "ftp.example.org/x" << false << "" << 0;
        QTest::newRow("puerto de más") << "ftp.example.org:70000" << false << "" << 0;
        QTest::newRow("URL") << "ftp://ftp.example.org" << false << "" << 0;
    }
    void servidores() {
        QFETCH(QString, servidor);
        QFETCH(bool, valido);
        QFETCH(QString, host);
        QFETCH(int, puerto);
        QString h;
        int p = 0;
        QCOMPARE(fServidorFTP(servidor, &h, &p), valido);
        if (valido) {
            QCOMPARE(h, host);
            QCOMPARE(p, puerto);
        }
    }

    // A file still holding the password: two items after reading, in the same form, CR LF; the
    // password kept in memory: the connection asks nothing.
    void ficheroConClave_data() {
        QTest::addColumn<QByteArray>("antes");
        QTest::addColumn<QByteArray>("despues");
        QTest::newRow("una línea") << QByteArray("\"%1\",\"granja\",\"%2\"\r\n") << QByteArray("\"%1\",\"granja\"\r\n");
        QTest::newRow("tres líneas") << QByteArray("%1\ngranja\n%2\n") << QByteArray("%1\r\ngranja\r\n");
    }
    void ficheroConClave() {
        QFETCH(QByteArray, antes);
        QFETCH(QByteArray, despues);
        const QByteArray servidor = m_ftp.fServidor().toLatin1();
        // the password in quotes: it holds a comma
        const QByteArray clave = antes.contains('"') ? kClave.toUtf8() : QByteArray("\"") + kClave.toUtf8() + "\"";
        const QString ruta = m_local.filePath(S("URLFtp.Cab"));
        QVERIFY(fEscribe(ruta, QByteArray(antes).replace("%1", servidor).replace("%2", clave)));
        tAjustesFTP a;
        QString error;
        QCOMPARE(fLeeURLFtp(ruta, a, error), tLecturaURLFtp::ClaveRetirada);
        QCOMPARE(a.direccion, m_ftp.fServidor());
        QCOMPARE(a.usuario, kUsuario);
        QCOMPARE(fLee(ruta), QByteArray(despues).replace("%1", servidor));
        QCOMPARE(fItemsURLFtp(fLee(ruta)).size(), 2);
        QCOMPARE(fLeeURLFtp(ruta, a, error), tLecturaURLFtp::Leido);
        QVERIFY(fConecta());
        QVERIFY(m_pedidas.isEmpty());
        QVERIFY(m_avisos.isEmpty());
        QVERIFY(QDir(m_local.path()).entryList({S("URLFtp.Cab*")}, QDir::Files | QDir::Hidden).size() == 1);
    }
    void ficheroAusente() {
        tAjustesFTP a;
        QString error;
        QCOMPARE(fLeeURLFtp(m_local.filePath(S("no_esta.Cab")), a, error), tLecturaURLFtp::Leido);
        QVERIFY(a.direccion.isEmpty() && a.usuario.isEmpty());
    }
    void reescrituraFallida() {
        QTemporaryDir d;
        const QString ruta = d.filePath(S("URLFtp.Cab"));
        QVERIFY(fEscribe(ruta, "\"ftp.a.es\",\"granja\",\"" + kClave.toUtf8() + "\"\r\n"));
        QVERIFY(QFile::setPermissions(d.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        tAjustesFTP a;
        QString error;
        const tLecturaURLFtp r = fLeeURLFtp(ruta, a, error);
        QVERIFY(QFile::setPermissions(d.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        if (::geteuid() == 0) QSKIP("root writes in a read-only folder");
        QCOMPARE(r, tLecturaURLFtp::FalloReescritura);
        QCOMPARE(error, ruta);
        QVERIFY(!error.contains(kClave));
        QVERIFY(QFile::remove(ruta));
    }

    // Upload in binary (bytes as they are) and in text (line ends as the server's own);
    // TPV/LOTES.DAT replaced by a second upload.
    void sube() {
        pPrompt({kClave});
        QVERIFY(fConecta());
        QCOMPARE(m_pedidas, QStringList{kUsuario + S("@127.0.0.1")});
        const QStringList login = m_ftp.fOrdenes();
        QVERIFY(login.contains(S("USER ") + kUsuario));
        QVERIFY(login.contains(S("PASS")));
        QVERIFY(login.contains(S("AUTH SSL")) || login.contains(S("AUTH TLS")));  // TLS asked for first
        const QByteArray datos("0001CEBADERO NORTE\xf1                   CEB-N       \r\n");
        const QString local = m_local.filePath(S("LOTES.DAT"));
        QVERIFY(fEscribe(local, datos));
        QVERIFY(fSubeFicheroFTP(local, S("TPV/LOTES.DAT"), S("True")));
        QCOMPARE(m_ftp.fLee(S("TPV/LOTES.DAT")), datos);
        QVERIFY(fEscribe(local, "otra\r\n"));
        QVERIFY(fSubeFicheroFTP(local, S("TPV/LOTES.DAT"), S("-1")));
        QCOMPARE(m_ftp.fLee(S("TPV/LOTES.DAT")), QByteArray("otra\r\n"));
        const QStringList binario = m_ftp.fOrdenes();
        QVERIFY(binario.contains(S("TYPE I")));
        QVERIFY(binario.contains(S("EPSV")) || binario.contains(S("PASV")));
        QVERIFY(fEscribe(local, "A\r\nB\r\n"));
        QVERIFY(fSubeFicheroFTP(local, S("TPV/TEXTO.DAT"), S("False")));
        const QStringList ordenes = m_ftp.fOrdenes();
        QVERIFY2(ordenes.indexOf(S("TYPE A")) >= 0 && ordenes.indexOf(S("TYPE A")) < ordenes.indexOf(S("STOR TEXTO.DAT")),
                 qPrintable(ordenes.join(S(" / "))));
        // a local file that is not there: nothing sent, no message
        QVERIFY(!fSubeFicheroFTP(m_local.filePath(S("no_esta")), S("TPV/X.DAT"), S("True")));
        QVERIFY(!m_ftp.fExiste(S("TPV/X.DAT")));
        // a folder the server does not have
        QVERIFY(!fSubeFicheroFTP(local, S("NOESTA/X.DAT"), S("True")));
        QVERIFY(m_avisos.isEmpty());
        QCOMPARE(m_pedidas.size(), 1);
        pCierraFTP();
        QVERIFY(!fConectadoFTP());
    }

    // A download over a local file replaces it; a remote file not there leaves it, and no
    // half-written file is left beside it.
    void baja() {
        QVERIFY(fConecta(kClave));
        QVERIFY(m_ftp.fPon(S("TPV/CAMBIOCORRAL01.PDA"), "ES0123456789        0007\r\n"));
        const QString local = m_local.filePath(S("CAMBIOCORRAL01.PDA"));
        QVERIFY(fEscribe(local, "antiguo"));
        QVERIFY(fCambiaDirectorioFTP(S("TPV")));
        QVERIFY(fBajaFicheroFTP(local, S("CAMBIOCORRAL01.PDA")));
        QCOMPARE(fLee(local), QByteArray("ES0123456789        0007\r\n"));
        QVERIFY(!fBajaFicheroFTP(local, S("PESO01.PDA")));
        QCOMPARE(fLee(local), QByteArray("ES0123456789        0007\r\n"));
        QVERIFY(!QFileInfo::exists(m_local.filePath(S("PESO01.PDA"))));
        QCOMPARE(QDir(m_local.path()).entryList({S("CAMBIOCORRAL01*"), S("PESO01*")}, QDir::Files | QDir::Hidden),
                 QStringList{S("CAMBIOCORRAL01.PDA")});
        // an empty remote file comes as an empty file
        QVERIFY(m_ftp.fPon(S("TPV/VACIO01.PDA"), QByteArray()));
        QVERIFY(fBajaFicheroFTP(m_local.filePath(S("VACIO01.PDA")), S("VACIO01.PDA")));
        QCOMPARE(QFileInfo(m_local.filePath(S("VACIO01.PDA"))).size(), 0);
        QVERIFY(m_avisos.isEmpty());
        pCierraFTP();
    }

    // Delete in the current directory (after a download on the same connection); a file not
    // there: false. Make a directory and change into it; a directory not there: false.
    void borraYDirectorios() {
        QVERIFY(fConecta(kClave));
        QVERIFY(m_ftp.fPon(S("TPV/PESO01.PDA"), "x"));
        QVERIFY(fCambiaDirectorioFTP(S("TPV")));
        QVERIFY(fBajaFicheroFTP(m_local.filePath(S("PESO01.PDA")), S("PESO01.PDA")));
        QVERIFY(fBorraFicheroFTP(S("PESO01.PDA")));
        QVERIFY(!m_ftp.fExiste(S("TPV/PESO01.PDA")));
        QVERIFY(!fBorraFicheroFTP(S("PESO01.PDA")));
        QVERIFY(fCreaDirectorioFTP(S("NUEVA")));
        QVERIFY(QFileInfo(m_ftp.fRuta(S("TPV/NUEVA"))).isDir());
        QVERIFY(!fCambiaDirectorioFTP(S("NOESTA")));
        QVERIFY(fCambiaDirectorioFTP(S("NUEVA")));
        const QString local = m_local.filePath(S("N.DAT"));
        QVERIFY(fEscribe(local, "n"));
        QVERIFY(fSubeFicheroFTP(local, S("N.DAT"), S("True")));
        QCOMPARE(m_ftp.fLee(S("TPV/NUEVA/N.DAT")), QByteArray("n"));
        QVERIFY(fCambiaDirectorioFTP(S("/TPV")));
        QVERIFY(fBorraFicheroFTP(S("NUEVA/N.DAT")));
        QVERIFY(!m_ftp.fExiste(S("TPV/NUEVA/N.DAT")));
        QVERIFY(m_avisos.isEmpty());
        pCierraFTP();
        QVERIFY(QDir(m_ftp.fRuta(S("TPV/NUEVA"))).removeRecursively());
    }

    // A name with a control character reaches no command: refused with a message.
    void nombresConControl_data() {
        QTest::addColumn<QString>("nombre");
        QTest::newRow("CR LF y orden") << S("X.DAT\r\nDELE TPV/LOTES.DAT");
        QTest::newRow("LF") << S("X\nY");
        QTest::newRow("NUL") << QString(QStringLiteral("X") + QChar(0) + QStringLiteral("Y"));
        QTest::newRow("vacío") << S("  ");
    }
    void nombresConControl() {
        QFETCH(QString, nombre);
        QVERIFY(m_ftp.fPon(S("TPV/LOTES.DAT"), "l"));
        QVERIFY(fConecta(kClave));
        m_ftp.fOrdenes();
        const QString local = m_local.filePath(S("X.DAT"));
        QVERIFY(fEscribe(local, "x"));
        QVERIFY(!fSubeFicheroFTP(local, nombre, S("True")));
        QVERIFY(!fBorraFicheroFTP(nombre));
        QVERIFY(!fCreaDirectorioFTP(nombre));
        QVERIFY(!fCambiaDirectorioFTP(nombre));
        QVERIFY(!fBajaFicheroFTP(local, nombre));
        QCOMPARE(m_avisos.size(), 5);
        QVERIFY(m_avisos.at(1).startsWith(S("ERROR|Ocurrió un error en el borrado del archivo ")));
        QVERIFY(m_avisos.at(4).startsWith(S("ERROR|Ocurrió un error en la descarga del archivo ")));
        QVERIFY(m_ftp.fExiste(S("TPV/LOTES.DAT")));
        QCOMPARE(m_ftp.fFicheros(), QStringList{S("LOTES.DAT")});
        QCOMPARE(m_ftp.fOrdenes(), QStringList());
        pCierraFTP();
    }

    // A wrong password typed: asked once, the connection refused with libcurl's code; the next
    // connection asks again; the right one: kept, the next connection asks nothing; declined:
    // nothing tried, no message.
    void claves() {
        pPrompt({S("mala")});
        QVERIFY(!fConecta());
        QCOMPARE(m_pedidas.size(), 1);
        QCOMPARE(m_avisos, QStringList{S("ERROR|Ocurió un error en el intento de conexión con el servidor. Error: 67")});
        QVERIFY(!fConectadoFTP());
        m_avisos.clear();
        pPrompt({kClave});
        QVERIFY(fConecta());
        QCOMPARE(m_pedidas.size(), 1);
        pCierraFTP();
        pPrompt({});
        QVERIFY(fConecta());
        QVERIFY(m_pedidas.isEmpty());
        // a second login on an open connection closes it first and works
        QVERIFY(fConectaFTP(m_ftp.fServidor(), kUsuario, QString()));
        QVERIFY(fConectadoFTP());
        QVERIFY(m_pedidas.isEmpty());
        pCierraFTP();
        pOlvidaClavesFTP();
        pPrompt({QString()});
        QVERIFY(!fConecta());
        QCOMPARE(m_pedidas.size(), 1);
        QVERIFY(m_avisos.isEmpty());
        // a password kept that the server refuses (changed since) is forgotten
        pGuardaClaveFTP(m_ftp.fServidor(), kUsuario, S("vieja"));
        pPrompt({});
        QVERIFY(!fConecta());
        QVERIFY(m_pedidas.isEmpty());
        m_avisos.clear();
        pPrompt({kClave});
        QVERIFY(fConecta());
        QCOMPARE(m_pedidas.size(), 1);
        pCierraFTP();
    }

    // The user's netrc with mode 0600 and the host: no prompt; the same file readable by others
    // is not read: the prompt.
    void netrc() {
        const QByteArray texto = "machine 127.0.0.1 login " + kUsuario.toUtf8() + " password " + kClave.toUtf8() + "\n";
        pNetrc(texto, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(fConecta());
        QVERIFY(m_pedidas.isEmpty());
        pCierraFTP();
        pOlvidaClavesFTP();
        pNetrc(texto, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        pPrompt({QString()});
        QVERIFY(!fConecta());
        QCOMPARE(m_pedidas.size(), 1);
        pCierraFTP();
    }

    // No server there: the connection refused with libcurl's code; closing twice shows nothing;
    // a call without a connection: its message.
    void sinServidor() {
        QVERIFY(fAbreInternet());
        QVERIFY(!fConectaFTP(S("127.0.0.1:1"), kUsuario, kClave));
        QCOMPARE(m_avisos, QStringList{S("ERROR|Ocurió un error en el intento de conexión con el servidor. Error: 7")});
        pCierraFTP();
        pCierraFTP();
        m_avisos.clear();
        QVERIFY(!fSubeFicheroFTP(m_local.filePath(S("LOTES.DAT")), S("TPV/LOTES.DAT"), S("True")));
        QCOMPARE(m_avisos, QStringList{S("ERROR|No hay conexión con el servidor FTP")});
    }
};

QTEST_GUILESS_MAIN(tst_conexionftp)
#include "tst_conexionftp.moc"
