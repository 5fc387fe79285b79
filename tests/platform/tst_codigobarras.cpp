// Code 39 bar codes of the report engine: the bars of a text (start and stop characters, wide
// and narrow elements, the gap between characters), what is left out of the code, and the
// object of a template drawn as filled boxes across its width.

#include <QTemporaryDir>
#include <QtTest>

#include "platform/clsConexionBD.h"
#include "platform/report/CodigoBarras.h"
#include "platform/report/clsDocumentoInforme.h"
#include "platform/report/clsMotorInforme.h"
#include "platform/report/clsPlantillaInforme.h"

class tst_codigobarras : public QObject {
    Q_OBJECT
private slots:
    void barras() {
        double modulos = 0;
        const auto b = fBarrasCodigo39(QStringLiteral("1"), modulos);
        // "*1*": three characters of five bars each; each 9 elements of 6 narrow and 3 wide (15
        // modules) and two gaps between them
        QCOMPARE(b.size(), 15);
        QCOMPARE(modulos, 3 * 15.0 + 2);
        // '*' is narrow bar, wide space, narrow bar, narrow space, wide bar, wide space...
        QCOMPARE(b[0], qMakePair(0.0, 1.0));
        QCOMPARE(b[1], qMakePair(4.0, 1.0));
        QCOMPARE(b[2], qMakePair(6.0, 3.0));
        // '1' starts after the gap: a wide bar first
        QCOMPARE(b[5], qMakePair(16.0, 3.0));
        double suma = 0;
        for (const auto& x : b) suma += x.second;
        // every character has two wide bars and one wide space, or one wide bar and two wide spaces
        QVERIFY(suma >= 3 * 5 && suma <= 3 * 11);
    }
    void texto_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("capitales") << QStringLiteral("es0123") << QStringLiteral("ES0123");
        QTest::newRow("fuera del código") << QStringLiteral("ES_01*ñ2") << QStringLiteral("ES012");
        QTest::newRow("espacios y signos") << QStringLiteral("A-B. $/+%") << QStringLiteral("A-B. $/+%");
    }
    void texto() {
        QFETCH(QString, entrada);
        QFETCH(QString, codigo);
        QCOMPARE(fTextoCodigo39(entrada), codigo);
        double a = 0, b = 0;
        fBarrasCodigo39(entrada, a);
        fBarrasCodigo39(codigo, b);
        QCOMPARE(a, b);
    }
    void enUnaCaja() {
        const QRectF caja(10, 20, 47, 5);
        const auto r = fRectangulosCodigo39(QStringLiteral("1"), caja);
        QCOMPARE(r.size(), 15);
        QCOMPARE(r.first().left(), 10.0);
        QCOMPARE(r.last().right(), 57.0);
        for (const QRectF& x : r) QCOMPARE(x.height(), 5.0);
    }
    void objetoDePlantilla() {
        QTemporaryDir dir;
        clsConexionBD con;
        QVERIFY(con.fCreaBD(dir.filePath(QStringLiteral("Fiches01.db"))));
        QVERIFY(con.fEjecuta(QStringLiteral("CREATE TABLE Animales (Codigo TEXT)")));
        QVERIFY(con.fEjecuta(QStringLiteral("INSERT INTO Animales VALUES ('ES01'), ('ES02')")));
        const QString xml = QStringLiteral(
            "<informe nombre=\"LBarras\"><pagina papel=\"A4\"/><tabla nombre=\"Animales\" fichero=\"FICHES\"/>"
            "<orden campo=\"{Animales.Codigo}\"/><banda tipo=\"detalle\" alto=\"10\">"
            "<codigoBarras x=\"0\" y=\"0\" ancho=\"60\" alto=\"8\" ref=\"{Animales.Codigo}\"/></banda></informe>");
        auto p = std::make_shared<clsPlantillaInforme>();
        QString error;
        QVERIFY2(p->fCarga(xml, error), qPrintable(error));
        clsMotorInforme m;
        m.plantilla = p;
        m.fConexion = [&con](const clsTablaInforme&, QString&) { return &con; };
        clsDocumentoInforme doc;
        QVERIFY2(m.fGenera(doc, error), qPrintable(error));
        QCOMPARE(doc.fNumPaginas(), 1);
        // "*ES01*": six characters of five bars, twice
        int cajas = 0;
        for (const clsOpDibujo& op : doc.paginas[0].ops)
            if (op.tipo == clsOpDibujo::Caja && op.relleno == QColor(Qt::black) && op.grosor == 0) ++cajas;
        QCOMPARE(cajas, 2 * 6 * 5);
        // a bar code needs its value
        QVERIFY(!p->fCarga(QStringLiteral("<informe nombre=\"L\"><banda tipo=\"detalle\" alto=\"5\"><codigoBarras x=\"0\" "
                                          "y=\"0\" ancho=\"10\" alto=\"5\"/></banda></informe>"),
                           error));
    }
};

QTEST_GUILESS_MAIN(tst_codigobarras)
#include "tst_codigobarras.moc"
