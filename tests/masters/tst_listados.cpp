// Every listing template of the master tables reads, names only columns its table has, and lays
// out the table's rows with the parameters the generic window passes.

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

#include "RutasPrueba.h"
#include "clsMaestrosPrueba.h"
#include "platform/report/clsDocumentoInforme.h"
#include "platform/report/clsMotorInforme.h"
#include "reports/clsCrystal11.h"
#include "common/Globales.h"

static void pIniciaRecursos() {
    Q_INIT_RESOURCE(masters);
    clsCrystal11::fRutaPlantilla(QStringLiteral("LRazas"));  // the report class's own templates
}

class tst_listados : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void plantilla_data();
    void plantilla();

private:
    std::unique_ptr<clsDatosPrueba> m_datos;
};

void tst_listados::initTestCase() {
    pIniciaRecursos();
    QString error;
    m_datos = fCreaDatosMaestros(error);
    QVERIFY2(m_datos, qPrintable(error));
}

void tst_listados::cleanupTestCase() {
    m_datos.reset();
    pCierraSesionPrueba();
}

void tst_listados::plantilla_data() {
    QTest::addColumn<QString>("ruta");
    pIniciaRecursos();
    // the templates the master tables' resources and the report class's own ship (other
    // subsystems put theirs under the same prefix and print them in their own tests)
    QStringList ficheros;
    for (const char* qrc : {"masters.qrc", "report.qrc"}) {
        QFile f(fRutaPrueba(QStringLiteral("../resources/") + QLatin1String(qrc)));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        static const QRegularExpression alias(QStringLiteral("alias=\"([^\"]+\\.xml)\""));
        for (auto it = alias.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();) ficheros << it.next().captured(1);
    }
    ficheros.removeAll(QStringLiteral("LExplota.xml"));  // the farm list, not a master table
    QVERIFY(ficheros.size() >= 38);
    for (const QString& f : ficheros) {
        QVERIFY2(QFile::exists(QStringLiteral(":/informes/") + f), qPrintable(f));
        QTest::newRow(qPrintable(f)) << QStringLiteral(":/informes/") + f;
    }
}

void tst_listados::plantilla() {
    QFETCH(QString, ruta);
    auto p = std::make_shared<clsPlantillaInforme>();
    QString error;
    QVERIFY2(p->fCargaFichero(ruta, error), qPrintable(error));
    QCOMPARE(p->nombre + QStringLiteral(".xml"), QFileInfo(ruta).fileName());
    QCOMPARE(p->tablas.size(), 1);
    // a listing of a work table its window fills is printed by that window's own tests
    if (p->tablas.first().fichero.compare(QLatin1String("TEMPORAL.MDB"), Qt::CaseInsensitive) == 0)
        QSKIP("listing of a work table");
    const QString tabla = p->tablas.first().nombre;
    clsConexionBD& con = p->tablas.first().fichero == QLatin1String("FICHES") ? gConFiches() : gConTablas();
    QVERIFY(con.fExisteTabla(tabla));
    // one row with a text in every text column
    QStringList columnas, marcas;
    QVariantList valores;
    for (const clsInfoCampo& c : con.fCampos(tabla)) {
        columnas << c.nombre;
        marcas << QStringLiteral("?");
        const bool texto = c.tipoDeclarado.contains(QLatin1String("CHAR"), Qt::CaseInsensitive) ||
                           c.tipoDeclarado.contains(QLatin1String("TEXT"), Qt::CaseInsensitive);
        valores << (texto ? QVariant(QStringLiteral("X")) : QVariant(1));
    }
    QVERIFY(con.fEjecuta(QStringLiteral("DELETE FROM ") + tabla));
    QVERIFY2(con.fEjecuta(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + columnas.join(QLatin1Char(',')) +
                                       QStringLiteral(") VALUES (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
                                   valores),
             qPrintable(con.fUltimaDescripcion()));
    clsMotorInforme m;
    m.plantilla = p;
    m.parametros.insert(QStringLiteral("Empresa"), QStringLiteral("GRANJA SIETE"));
    m.parametros.insert(QStringLiteral("Titulo"), QStringLiteral("TITULO DEL LISTADO"));
    m.fConexion = [&con](const clsTablaInforme&, QString&) { return &con; };
    clsDocumentoInforme doc;
    QVERIFY2(m.fGenera(doc, error), qPrintable(error));
    QCOMPARE(doc.fNumPaginas(), 1);
    const QString texto = doc.fTextoPaginas().join(QLatin1Char('\n'));
    QVERIFY(texto.contains(QStringLiteral("GRANJA SIETE")));
    QVERIFY(texto.contains(QStringLiteral("TITULO DEL LISTADO")));
    QVERIFY(texto.contains(QStringLiteral("LISTADO DE "), Qt::CaseInsensitive));
    QVERIFY2(texto.contains(QStringLiteral("\nX")), qPrintable(texto));
    QVERIFY(con.fEjecuta(QStringLiteral("DELETE FROM ") + tabla));
}

QTEST_MAIN(tst_listados)
#include "tst_listados.moc"
