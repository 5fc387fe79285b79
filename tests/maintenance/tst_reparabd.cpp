// The repair and compaction window on both back-ends: no file chosen, a file with half its rows
// deleted (smaller, the same rows, sound), the working farm's own file while the session uses
// it, a file that is no database (refused, byte for byte as it was), a process killed in the
// middle of the rebuild (the same rows), and the server's schemas.

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QtTest>
#include <cstdio>
#include <memory>

#include "ProcesoHijo.h"
#include "VolcadoBD.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "maintenance/copias/CopiaEnLinea.h"
#include "maintenance/copias/ui/frmUtilBd.h"
#include "maintenance/ui/VentanasMantenimiento.h"
#include "platform/TextoFuente.h"

namespace {

// A file that can't be opened reads as an empty array, the same as an empty file, so a comparison
// tells something only when the first read returned bytes.
QByteArray fLee(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file of `filas` rows of 200 bytes, then every second row deleted (the file keeps its size).
bool fCreaConHuecos(const QString& ruta, int filas) {
    clsConexionBD c;
    // The index on the long text gives the rebuild a second structure to copy and shrink besides
    // the table itself.
    if (!c.fCreaBD(ruta) || !c.fEjecuta(S("CREATE TABLE Filas (Id INTEGER PRIMARY KEY, Texto TEXT)")) ||
        !c.fEjecuta(S("CREATE INDEX Filas_Texto ON Filas (Texto)")))
        return false;
    // One transaction spans the inserts; otherwise each of the thousands of rows would be
    // committed on its own.
    if (!c.fIniciaTransaccion()) return false;
    // Ids start at 0 and the letter cycles through 26, so rows 1 and 27 both hold 200 times "b"
    // and the index has repeated keys.
    for (int i = 0; i < filas; ++i)
        if (!c.fEjecuta(S("INSERT INTO Filas (Id, Texto) VALUES (?, ?)"), {i, QString(200, QChar('a' + i % 26))})) return false;
    // The deletion runs after the commit, once the rows are already in the file. With 4000 rows
    // the ids are 0 to 3999, and the 2000 odd ones stay.
    return c.fConfirmaTransaccion() && c.fEjecuta(S("DELETE FROM Filas WHERE Id % 2 = 0"));
}

// The process killed in the middle of the rebuild.
int fReparador(const QString& ruta) {
    bool retenido = false;
    clsErrorCopia error;
    fReparaBD(ruta,
              [&](PasoReparacion paso) {
                  // Steps other than the rebuild pass straight through, and the flag keeps a
                  // repeated rebuild notice from holding the process twice.
                  if (retenido || paso != PasoReparacion::Reconstruccion) return;
                  retenido = true;
                  std::printf("retenido\n");
                  // Standard output into a pipe is buffered, so without the flush the parent would
                  // go on waiting for the line while this process sleeps.
                  std::fflush(stdout);
                  QThread::msleep(60000);
              },
              error);
    // Reached only if nobody killed the process during its sleep, so even a finished repair ends
    // with a failure code.
    return 1;
}

}  // namespace

class tst_reparabd : public QObject {
    Q_OBJECT
public:
    explicit tst_reparabd(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;

    bool fServidor() const { return m_motor == MotorBD::PostgreSQL; }

    frmUtilBd* fAbre() { return fAbreComando<frmUtilBd>(m_anfitrion, 1117); }
    void pCierra() {
        // Null entries and those that aren't widgets are skipped by the cast. Clearing the list
        // afterwards lets cleanup() call this again after fRepara without deleting a window twice.
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) {
                w->close();
                delete w;
            }
        m_anfitrion.ventanas.clear();
    }
    // The file typed into the window and the repair started; gives the dialogs.
    QList<clsDialogo> fRepara(const QString& ruta) {
        clsMensajesGuion guion;
        // The answer is queued before the click, because the dialog is raised while the click is
        // still being handled.
        guion.pEncola(Boton::Aceptar);
        frmUtilBd* f = fAbre();
        // An empty list makes the caller's check of one dialog fail before it reads d.at(0).
        if (!f) return {};
        f->txtDatos->setFocus();
        QTest::keyClicks(f->txtDatos, QDir::toNativeSeparators(ruta));
        QTest::mouseClick(f->cmbBoton[1], Qt::LeftButton);
        pCierra();
        // The list is returned by value, so it outlives the script object that recorded it.
        return guion.dialogos();
    }

private slots:
    void initTestCase() {
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMantenimiento();
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
    }
    void cleanupTestCase() {
        pCierra();
        // The host is a member of this object, so it is uninstalled before the object goes; the
        // session is closed before its data is released.
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }
    // Runs after a failed check too, so a test that returns early leaves no window for the next
    // one.
    void cleanup() { pCierra(); }

    void sinFichero() {
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        frmUtilBd* f = fAbre();
        QVERIFY(f);
        // Exactly one of the two choosers shows: the file box for file databases, the schema list
        // for the server.
        QVERIFY(f->txtDatos->isVisible() != fServidor());
        QVERIFY(f->cmbEsquema->isVisible() == fServidor());
        QTest::mouseClick(f->cmbBoton[1], Qt::LeftButton);
        QCOMPARE(guion.textos(), QStringList{S("debe elegir uno Base de Datos")});
        QCOMPARE(guion.dialogos().at(0).titulo, S("ERROR"));
        QVERIFY(f->cmbBoton[1]->isEnabled());
    }

    void compactaConLasMismasFilas() {
        if (fServidor()) QSKIP("a file of the data folder");
        const QString ruta = m_datos->fRuta(S("Huecos.db"));
        QVERIFY(fCreaConHuecos(ruta, 4000));
        const qint64 antes = QFileInfo(ruta).size();
        const QString filas = fVolcadoBD(ruta);
        const QList<clsDialogo> d = fRepara(ruta);
        QCOMPARE(d.size(), 1);
        QCOMPARE(d.at(0).mensaje, S("Base de Datos Reparada y compactada"));
        QCOMPARE(d.at(0).titulo, S("ATENCIÓN"));
        // Half the rows are gone, so about half the size is expected; the limit of two thirds
        // leaves room for pages that aren't full. A file of 900 KB must end below 600 KB.
        QVERIFY(QFileInfo(ruta).size() < antes * 2 / 3);
        QCOMPARE(fVolcadoBD(ruta), filas);
        QString resultado;
        QVERIFY(fIntegridadBD(ruta, resultado));
        QCOMPARE(resultado, S("ok"));
        // nothing left beside it or in the current folder
        QCOMPARE(QDir(m_datos->fCarpeta()).entryList({S("Huecos*")}, QDir::Files), QStringList{S("Huecos.db")});
        QVERIFY(QDir::current().entryList({S("*.TMP")}).isEmpty());
    }

    // The working farm's file while the session keeps it open: repaired, and the session goes on.
    void ficheroDeLaSesion() {
        if (fServidor()) QSKIP("a file of the data folder");
        const QString ruta = gRutaFiches();
        const QString filas = fVolcadoBD(ruta);
        const QList<clsDialogo> d = fRepara(ruta);
        QCOMPARE(d.size(), 1);
        QCOMPARE(d.at(0).mensaje, S("Base de Datos Reparada y compactada"));
        QCOMPARE(fVolcadoBD(ruta), filas);
        // A write through the connection that was open during the repair shows that it still works
        // on the repaired file; the row is then deleted so that later tests find the farm
        // unchanged.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho) VALUES ('TRAS', 'TRAS', '99', 'M')")));
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Ganado WHERE Codigo = 'TRAS'")));
    }

    void noEsBaseDeDatos() {
        if (fServidor()) QSKIP("a file of the data folder");
        const QString ruta = m_datos->fRuta(S("Texto.db"));
        {
            // The inner block closes the file, which flushes it to disk before it is read back and
            // repaired.
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("Esto no es una base de datos.\n").repeated(200));
        }
        const QByteArray antes = fLee(ruta);
        const QList<clsDialogo> d = fRepara(ruta);
        QCOMPARE(d.size(), 1);
        QCOMPARE(d.at(0).mensaje, S("Error al reparar la base de datos"));
        QCOMPARE(d.at(0).titulo, S("ERROR"));
        QCOMPARE(fLee(ruta), antes);
        QCOMPARE(QDir(m_datos->fCarpeta()).entryList({S("Texto*")}, QDir::Files), QStringList{S("Texto.db")});
    }

    void matadoDuranteLaCompactacion() {
        if (fServidor()) QSKIP("a file of the data folder");
        const QString ruta = m_datos->fRuta(S("Grande.db"));
        QVERIFY(fCreaConHuecos(ruta, 20000));
        const QString filas = fVolcadoBD(ruta);
        QProcess hijo;
        hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        hijo.start(QCoreApplication::applicationFilePath(), {S("--repara"), ruta});
        // The kill must wait for this line; sent earlier, it could end the child before the
        // rebuild had begun.
        QVERIFY(fEsperaLinea(&hijo, "retenido"));
        hijo.kill();
        // Once the child has ended, its hold on the file is released and the dump can open it.
        hijo.waitForFinished();
        QCOMPARE(fVolcadoBD(ruta), filas);
        QString resultado;
        QVERIFY(fIntegridadBD(ruta, resultado));
    }

    void esquemaDelServidor() {
        if (!fServidor()) QSKIP("the server's schemas");
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        frmUtilBd* f = fAbre();
        QVERIFY(f);
        // findText gives -1 for a missing name, and index 0 is refused as well, so each schema
        // must stand after the first entry.
        for (const char* e : {"empresas", "tablas", "f99"}) QVERIFY2(f->cmbEsquema->findText(S(e)) > 0, e);
        f->cmbEsquema->setFocus();
        QTest::keyClicks(f->cmbEsquema, S("f99"));
        QCOMPARE(f->cmbEsquema->currentText(), S("f99"));
        const QString antes = fVolcadoBD(gRutaFiches());
        QTest::mouseClick(f->cmbBoton[1], Qt::LeftButton);
        QCOMPARE(guion.textos(), QStringList{S("Base de Datos Reparada y compactada")});
        QCOMPARE(fVolcadoBD(gRutaFiches()), antes);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The test starts its own executable as the child, so this switch is looked at before the test
    // runner, which would otherwise run the whole suite again.
    if (app.arguments().value(1) == QLatin1String("--repara")) return fReparador(app.arguments().value(2));
    return fEjecutaEnMotores<tst_reparabd>(argc, argv);
}

#include "tst_reparabd.moc"
