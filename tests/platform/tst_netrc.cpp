// The password of a network account from ~/.netrc ($NETRC here): the entry of the machine and
// login, the default entry, a machine or login not there; a file others may read is not read.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/Netrc.h"

class tst_netrc : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // A null `clave` stands for a failed lookup, so the test derives both the expected return
    // value and the expected output from that one column.
    void claves_data() {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<int>("permisos");
        QTest::addColumn<QString>("maquina");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("clave");  // null: none found
        // The entry for another machine comes first and fits on one line, while the wanted one
        // spans three, so neither the first password nor a line-by-line reading gives the right
        // answer.
        const QByteArray dos = "machine ftp.test login otro password no\n"
                               "machine smtp.test\n  login granja\n  password S3creta\n";
        const int propio = int(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QTest::newRow("su entrada") << dos << propio << "smtp.test" << "granja" << "S3creta";
        QTest::newRow("máquina en mayúsculas") << dos << propio << "SMTP.test" << "granja" << "S3creta";
        QTest::newRow("otro usuario") << dos << propio << "smtp.test" << "pepe" << QString();
        QTest::newRow("otra máquina") << dos << propio << "mail.test" << "granja" << QString();
        // No machine entry names mail.test, so the lookup falls through to the default entry,
        // whose login still matches.
        QTest::newRow("por defecto") << dos + "default login granja password Todas\n" << propio << "mail.test"
                                     << "granja" << "Todas";
        // The entry itself matches here; the one added read bit is what makes the lookup fail.
        QTest::newRow("legible por otros") << dos << (propio | int(QFileDevice::ReadOther)) << "smtp.test" << "granja"
                                           << QString();
        QTest::newRow("legible por el grupo") << dos << (propio | int(QFileDevice::ReadGroup)) << "smtp.test" << "granja"
                                              << QString();
    }
    void claves() {
        QFETCH(QByteArray, texto);
        QFETCH(int, permisos);
        QFETCH(QString, maquina);
        QFETCH(QString, usuario);
        QFETCH(QString, clave);
        const QString ruta = m_dir.filePath(QStringLiteral("netrc"));
        // Each row starts from a new file, without the permissions the previous row left on it.
        QFile::remove(ruta);
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(texto);
        f.close();
        QVERIFY(QFile::setPermissions(ruta, QFileDevice::Permissions(permisos)));
        qputenv("NETRC", QFile::encodeName(ruta));
        // The non-empty starting value proves that a failed lookup clears the output instead of
        // leaving it untouched.
        QString leida = QStringLiteral("antes");
        QCOMPARE(fClaveNetrc(maquina, usuario, leida), !clave.isNull());
        QCOMPARE(leida, clave.isNull() ? QString() : clave);
    }
    void sinFichero() {
        // Nothing creates this name in the temporary directory, so the lookup must report failure
        // for a missing file.
        qputenv("NETRC", QFile::encodeName(m_dir.filePath(QStringLiteral("no_esta"))));
        QString leida;
        QVERIFY(!fClaveNetrc(QStringLiteral("smtp.test"), QStringLiteral("granja"), leida));
    }
};

QTEST_GUILESS_MAIN(tst_netrc)
#include "tst_netrc.moc"
