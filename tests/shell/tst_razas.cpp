// Breed import from RAZAS.PRN: fixed lines of 48 bytes in the Windows code page.

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "clsDatosPrueba.h"
#include "common/Avisos.h"
#include "clsMensajesGuion.h"
#include "framework/ui/DialogosNucleo.h"
#include "platform/clsConexionBD.h"
#include "shell/Comandos.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/tConfiguracion.h"
#include "schema/CreaInstalacion.h"

namespace {
// One record: code 4, name 26, abbreviation 16 (padded with blanks), then CR LF.
QByteArray R(const QByteArray& codigo, const QByteArray& nombre, const QByteArray& abreviatura,
             bool finDeLinea = true) {
    // leftJustified pads but does not cut, so an argument longer than its field would push the
    // following fields to the right. The longest values used here just fit: "AVILEÑA NEGRA IB"
    // fills the 16 bytes of the abbreviation.
    QByteArray r = codigo.leftJustified(4, ' ') + nombre.leftJustified(26, ' ') +
                   abreviatura.leftJustified(16, ' ');
    // Without the line end the record is 46 bytes instead of 48, the shape of a last line that was
    // never terminated.
    if (finDeLinea) r += "\r\n";
    return r;
}
// Names are expected in the table padded with blanks to 35 characters, wider than the 26 of the
// file record.
QString P35(const QString& s) { return s.leftJustified(35, QLatin1Char(' ')); }
}  // namespace

// Each import test writes its own RAZAS.PRN, queues the answer to the confirmation and calls
// pActualizaRazas. The question is then checked in clsMensajesGuion, the notices in clsAvisos and
// the result in the Razas table. The installation is created once and shared, so rows left by one
// test are still there in the next unless it deletes them.
class tst_Razas : public QObject {
    Q_OBJECT
    QTemporaryDir m_programa;
    QTemporaryDir m_datos;

    // The order by Codigo lets the tests address rows by position; a refused breed leaves no gap.
    QVector<QVector<QVariant>> fFilas() {
        QVector<QVector<QVariant>> m;
        long filas = 0;
        gConTablas().fDameMatriz(QStringLiteral("Select Codigo, Nombre, Abreviatura from Razas order by Codigo"),
                                 m, filas);
        return m;
    }
    // WriteOnly truncates, so nothing of the previous test's file remains. The file is closed when
    // f goes out of scope, which puts the data on disk before the import reads it.
    void pEscribe(const QByteArray& datos) {
        QFile f(m_programa.path() + QStringLiteral("/RAZAS.PRN"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(datos);
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("PRADOMAR_HOME", m_programa.path().toUtf8());
        // A new installation, opened on its farm "99".
        const QString datos = m_datos.path() + QStringLiteral("/BDatos");
        QVERIFY(fCreaInstalacionSinAvisos(datos));
        gConfiguracion() = fConfiguracionEnBlanco();
        // The path has to be in the configuration before the databases are opened, because
        // fAbreBasesDatos receives only the farm code.
        pPonCaminoDatos(gConfiguracion(), datos);
        bool ok = false;
        clsAvisos avisos;
        fAbreBasesDatos(QStringLiteral("99"), ok, avisos);
        QVERIFY(ok);
        QVERIFY(avisos.fVacio());
        // A breed the database refuses, to see the import go on after it.
        QSqlQuery q(gConTablas().fBaseQt());
        // A TEMP trigger belongs to this connection and is not stored in the installation's files.
        // ABORT undoes only the statement that fired it, so breeds already imported stay.
        QVERIFY2(q.exec(QStringLiteral("CREATE TEMP TRIGGER RazaRechazada BEFORE INSERT ON %1.Razas "
                                       "WHEN NEW.Codigo = '0099' BEGIN SELECT RAISE(ABORT, 'rechazada'); END")
                            .arg(gConTablas().mEsquema())),
                 qPrintable(q.lastError().text()));
    }

    // The session's connections are replaced by empty ones while the temporary folders still
    // exist; those are removed later, with the test object.
    void cleanupTestCase() { gSesion().con = clsConexionesExplotacion(); }

    void importa() {
        QVERIFY(gConTablas().fEjecuta(QStringLiteral("Delete from Razas")));
        // GananciaM is not part of the file record. Its 1.25 survives only if breed 0001 is
        // updated in place; deleting and inserting it again would lose the value.
        QVERIFY(gConTablas().fEjecuta(
            QStringLiteral("Insert into Razas (Codigo, Nombre, Abreviatura, GananciaM) values (?, ?, ?, ?)"),
            {QStringLiteral("0001"), QStringLiteral("VIEJO NOMBRE"), QStringLiteral("VIEJA"), 1.25}));
        // The literal is split after \xd1 because a hex escape takes every hex digit that follows,
        // and the A would become part of it. The short line has 13 bytes, so stepping through the
        // file in blocks of 48 would misplace all the records after it.
        pEscribe(R("0001", "RUBIA GALLEGA", "RUBIA GALLEGA") +
                 R("0002", "AVILE\xd1" "A-NEGRA IB\xc9RICA", "AVILE\xd1" "A NEGRA IB") +
                 "0003LIMUSIN\r\n" +                      // a short line
                 R("0099", "RECHAZADA", "RECH") +
                 R("0004", "CHAROLESA", "CHAROLES", false));  // the last without its line end
        clsMensajesGuion mensajes;
        mensajes.pEncola(Boton::Si);  // sure?
        clsAvisos avisos;
        pActualizaRazas(fPreguntasDialogo(), avisos);
        // the question put; the refused breed and the end given back, in that order
        QCOMPARE(mensajes.dialogos().size(), 1);
        QCOMPARE(mensajes.dialogos()[0].mensaje,
                 QStringLiteral("Se procede a la actualización del fichero de Razas\r"
                                "¿Está seguro de la actualización (S/N)?"));
        QCOMPARE(mensajes.dialogos()[0].botones, Boton::SiNo);
        QCOMPARE(avisos.fAvisos().size(), 2);
        QCOMPARE(avisos.fAvisos()[0].mensaje,
                 QStringLiteral("Error al incluir la raza...: 0099\rNombre............: ") + P35(QStringLiteral("RECHAZADA")));
        QCOMPARE(avisos.fAvisos()[0].titulo, QStringLiteral("ERROR"));
        QCOMPARE(avisos.fAvisos()[1].mensaje, QStringLiteral("Proceso concluido"));

        const auto filas = fFilas();
        QCOMPARE(filas.size(), 4);
        QCOMPARE(filas[0][0].toString(), QStringLiteral("0001"));
        QCOMPARE(filas[0][1].toString(), P35(QStringLiteral("RUBIA GALLEGA")));
        // The abbreviation is cut to 12 characters: "RUBIA GALLEGA" has 13 and loses its last A.
        QCOMPARE(filas[0][2].toString(), QStringLiteral("RUBIA GALLEG"));
        QCOMPARE(filas[1][1].toString(), P35(QStringLiteral("AVILEÑA-NEGRA IBÉRICA")));
        QCOMPARE(filas[1][2].toString(), QStringLiteral("AVILEÑA NEGR"));
        QCOMPARE(filas[2][0].toString(), QStringLiteral("0003"));
        QCOMPARE(filas[2][1].toString(), P35(QStringLiteral("LIMUSIN")));
        QCOMPARE(filas[2][2].toString(), QString(12, QLatin1Char(' ')));
        QCOMPARE(filas[3][0].toString(), QStringLiteral("0004"));
        QCOMPARE(filas[3][1].toString(), P35(QStringLiteral("CHAROLESA")));
        QCOMPARE(filas[3][2].toString(), QStringLiteral("CHAROLES    "));
        // The existing breed keeps its other columns.
        QString ganancia;
        QVERIFY(gConTablas().fDameValor(QStringLiteral("Select GananciaM from Razas where Codigo = '0001'"), ganancia));
        QCOMPARE(ganancia.toDouble(), 1.25);
    }

    // Quotes and SQL text inside a field must be stored as plain data. The single closing notice
    // shows that no breed was refused.
    void valoresConComillas() {
        QVERIFY(gConTablas().fEjecuta(QStringLiteral("Delete from Razas")));
        pEscribe(R("0'1", "O'NEIL'); DROP TABLE Raza", "X'Y"));
        clsMensajesGuion mensajes;
        mensajes.pEncola(Boton::Si);
        clsAvisos avisos;
        pActualizaRazas(fPreguntasDialogo(), avisos);
        QCOMPARE(fTextosAvisos(avisos), QStringList{QStringLiteral("Proceso concluido")});
        const auto filas = fFilas();
        QCOMPARE(filas.size(), 1);
        // The code field arrives as "0'1" plus a blank and is expected without it, while the name
        // keeps its padding.
        QCOMPARE(filas[0][0].toString(), QStringLiteral("0'1"));
        QCOMPARE(filas[0][1].toString(), P35(QStringLiteral("O'NEIL'); DROP TABLE Raza")));
    }

    void noSeguro() {
        pEscribe(R("0777", "NO", "NO"));
        clsMensajesGuion mensajes;
        mensajes.pEncola(Boton::No);
        clsAvisos avisos;
        pActualizaRazas(fPreguntasDialogo(), avisos);
        QCOMPARE(mensajes.dialogos().size(), 1);
        QVERIFY(avisos.fVacio());
        // Only code 0777 is looked up, since breeds from the earlier tests may still be in the
        // table.
        QVERIFY(!gConTablas().fExiste(QStringLiteral("Select 1 from Razas where Codigo = '0777'")));
    }

    // The answer is yes, so the missing file is reported after the question and not instead of it.
    // The only notice is the error; "Proceso concluido" must not follow.
    void sinFichero() {
        QFile::remove(m_programa.path() + QStringLiteral("/RAZAS.PRN"));
        clsMensajesGuion mensajes;
        mensajes.pEncola(Boton::Si);
        clsAvisos avisos;
        pActualizaRazas(fPreguntasDialogo(), avisos);
        QCOMPARE(mensajes.dialogos().size(), 1);
        QCOMPARE(avisos.fAvisos().size(), 1);
        QCOMPARE(avisos.fAvisos()[0].mensaje,
                 QStringLiteral("No Existe el fichero de Razas 'RAZAS.PRN' en el directorio de Trabajo\r"
                                "Copie éste en dicho directorio y vuelva a intentarlo"));
        QCOMPARE(avisos.fAvisos()[0].titulo, QStringLiteral("ERROR"));
        QCOMPARE(avisos.fAvisos()[0].icono, Icono::Error);
    }
};

QTEST_GUILESS_MAIN(tst_Razas)
#include "tst_razas.moc"
