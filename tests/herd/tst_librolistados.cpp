// The register book's sheets as printed: a 45-line book from sheet 5 in each of the four
// listings, the text of every page (pdftotext -layout) equal to the reference beside this test
// (referencias/<listing>.txt, pages separated by form feeds). PRADOMAR_ESCRIBE_REFERENCIAS=1
// writes the references from the pages printed.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "RutasPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "herd/LibroExplotacion.h"
#include "platform/TextoFuente.h"

namespace {

// Plants a register book of 45 open lines for farm 99, generates its sheets, then prints them to
// PDF through the four listings and compares the text with the references. initTestCase does the
// planting and the generation, and the data rows of hojas share that one book, changing just the
// farm's AltaBajaSN and the listing type. The helpers work on the open session's connections, so
// the session has to be opened before the planting and closed before m_datos goes.
QString fCarpetaReferencias() { return fRutaPrueba(S("herd/referencias")); }

}  // namespace

class tst_librolistados : public QObject {
    Q_OBJECT
public:
    explicit tst_librolistados(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;

private slots:
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Nombre = 'Granja de Pruebas', "
                                          "Codigo_oficial = 'ES990000099', FormatoLibro = 'C', Comunidad = '1' "
                                          "WHERE Id = '99'")));
        for (const char* t : {"HistGana", "TempOrden", "Ganado"}) QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(fLibroExplotacion(5));
        QVERIFY(fContadoresLibro(5, 0, 30, 12));
        // a closed line: the entry of an animal that leaves on the open sheets
        QVERIFY(fInsertaLinea({S("ES0000CERR"), QDate(2023, 12, 1), S("A"), S("H"), S("GC-1"), QString(), 4, 20, 80}));
        // 45 open lines, two a day, recorded out of order; every fifth an exit of an earlier entry
        for (int i = 0; i < 45; ++i) {
            tLineaPrueba l;
            const int k = 44 - i;
            l.fecha = QDate(2024, 3, 1).addDays(k / 2);
            l.hoja = 5 + i / 20;
            l.linea = i % 20 + 1;
            l.registro = 81 + i;
            l.sexo = k % 3 ? S("M") : S("H");
            // Tested before the k % 5 branch, since 44 % 5 is also 4 and would otherwise make this
            // line the exit of entry 41.
            if (k == 44) {
                l.codigo = S("ES0000CERR");
                l.ab = S("B");
                l.sexo = S("H");
                l.guiaAlta = S("GC-1");
                l.guiaBaja = S("GS-9");
            } else if (k % 5 == 4) {
                // k - 3 is an entry (its remainder by 5 is 1). Its code, sex and entry guide are
                // worked out again here so that both lines agree: k = 9 gives ES00000006, H and
                // GA-1, as the entry at k = 6 does.
                l.codigo = S("ES%1").arg(k - 3, 8, 10, QLatin1Char('0'));
                l.sexo = (k - 3) % 3 ? S("M") : S("H");
                l.ab = S("B");
                l.guiaAlta = S("GA-%1").arg((k - 3) / 4);
                l.guiaBaja = S("GS-%1").arg(k / 10);
            } else {
                l.codigo = S("ES%1").arg(k, 8, 10, QLatin1Char('0'));
                l.guiaAlta = S("GA-%1").arg(k / 4);
            }
            QVERIFY(fInsertaLinea(l));
        }
        clsMensajesGuion mensajes;
        clsGeneraLibro g(5);
        // A failure in initTestCase keeps Qt Test from running hojas, so no listing is compared
        // against a half-made book.
        QCOMPARE(g.fGenera(), clsGeneraLibro::Resultado::Generado);
    }
    void cleanupTestCase() {
        pCierraSesionPrueba();
        m_datos.reset();
    }

    void hojas_data() {
        QTest::addColumn<QString>("altaBaja");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("listado");
        QTest::newRow("original") << S("S") << 100 << S("LCenso");
        QTest::newRow("informativo") << S("S") << 101 << S("LCensoInf");
        QTest::newRow("original sin") << S("N") << 100 << S("LCensoSin");
        QTest::newRow("informativo sin") << S("N") << 101 << S("LCensoInfSin");
    }
    void hojas() {
        QFETCH(QString, altaBaja);
        QFETCH(int, tipo);
        QFETCH(QString, listado);
        clsMensajesGuion mensajes;
        // AltaBajaSN has to be written before the template is asked for: the same tipo 100 gives
        // LCenso with S and LCensoSin with N.
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET AltaBajaSN = ? WHERE Id = '99'"), {altaBaja}));
        QCOMPARE(fPlantillaLibro(tipo), listado);
        QTemporaryDir salida;
        const QString ruta = QDir(salida.path()).filePath(S("libro"));
        QString error;
        QVERIFY2(fImprimeLibro(5, tipo, error, ruta), qPrintable(error));
        QVERIFY2(mensajes.dialogos().isEmpty(), qPrintable(mensajes.textos().join(S("|"))));
        QVERIFY2(fComparaPaginas(fCarpetaReferencias() + QLatin1Char('/') + listado + S(".txt"),
                                 clsFicherosInforme::fTextoPdf(ruta + S(".pdf")), 3, error),
                 qPrintable(error));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_librolistados>(argc, argv);
}

#include "tst_librolistados.moc"
