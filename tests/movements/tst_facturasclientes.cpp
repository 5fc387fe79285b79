// Customer documents on both back-ends: the totals on the shown values, the numbering over
// every year (a non-numeric number takes no part), the duplicate check per year, the lines as
// stored, 300 lines saved and read back whole, an article with commas, a header store that
// fails leaving the other document's lines alone, the delete in one unit, and the invoice
// query's filters (year of the date, dates only as a pair, the whole concept).

#include <QCoreApplication>
#include <QDate>
#include <QtTest>

#include "clsEscriturasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "movements/traslados/FacturasClientes.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// Gives the first cell of the first row as a number, or -1 when no row comes back. COUNT never
// gives -1, so a query that brings nothing cannot pass for a count of zero.
int fCuenta(const QString& sql, const QVariantList& v = {}) {
    QVector<QVector<QVariant>> m;
    long n = 0;
    gConFiches().fDameMatriz(sql, v, m, n);
    return m.isEmpty() ? -1 : m[0].value(0).toInt();
}

// Builds a document in memory without storing it. Line n is "ARTICULO n" with price 1, quantity n
// and amount n, so a line read back can be recognised by its position. With lineas at 0 there is
// just the header, and the caller adds its own lines.
clsFactura fFactura(const QString& anio, const QString& numero, int lineas = 1) {
    clsFactura f;
    f.anio = anio;
    f.numero = numero;
    f.cliente = S("C01");
    f.fecha = S("15/03/") + anio;
    f.iva = 16;
    for (int i = 0; i < lineas; ++i) {
        clsLineaFactura l;
        l.articulo = S("ARTICULO ") + QString::number(i + 1);
        l.pvp = 1;
        l.cantidad = i + 1;
        l.importe = i + 1;
        l.fecha = i;
        f.lineas << l;
    }
    return f;
}

// A document stored directly, with one line.
bool fGuarda(const QString& anio, const QString& numero, const QDate& fecha, const QString& articulo,
             const QString& cliente = S("C01")) {
    // Goes round fGrabaFactura on purpose, so a test can store what that function might change or
    // refuse, such as the number ABC or a date outside the document's year. The line insert runs
    // only if the header went in.
    return gConFiches().fEjecuta(S("INSERT INTO CFactura (Anio, NroFactura, Cliente, Fecha, IdExp) VALUES (?, ?, ?, ?, '99')"),
                                 {anio, numero, cliente, fecha}) &&
           gConFiches().fEjecuta(S("INSERT INTO LFactura (Anio, NroFactura, Articulo, NroLinea, PVP, Cantidad, Importe, "
                                   "IdExp) VALUES (?, ?, ?, '001', 2, 3, 6, '99')"),
                                 {anio, numero, articulo});
}

}  // namespace

// Tests the customer documents against a real installation that stays open for the whole class.
// Headers live in CFactura and lines in LFactura, joined by year and number, and the customers'
// names come from Clientes on another connection. Most tests store documents, directly with
// fGuarda or through fGrabaFactura, and then count rows to see what was touched. Problems are
// expected in clsAvisos, while clsMensajesGuion is there to show that no dialog was opened.
class tst_facturasclientes : public QObject {
    Q_OBJECT
public:
    explicit tst_facturasclientes(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // Holds the test installation that the global connections work on, so it must last until
    // cleanupTestCase.
    std::unique_ptr<clsDatosPrueba> m_datos;

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(S("es_ES")));
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        // The customers are replaced by two known ones, C01 and C02, whose names consulta expects.
        // C02 has nulls in its address fields.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Clientes")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Clientes (Codigo, Nombre, Direccion1, Poblacion, Provincia, "
                                        "Cif_Matadero, C_Postal) VALUES ('C01', 'CARNES DEL VALLE', 'C/ MAYOR 3', "
                                        "'ASTORGA', 'LEON', 'B24000000', '24700'), ('C02', 'OTRO CLIENTE', NULL, NULL, "
                                        "NULL, NULL, NULL)")));
    }
    // Both tables are emptied before each test. numeracion needs this to start at 0000001, and
    // several counts run over a whole table with no filter.
    void init() {
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM LFactura")));
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM CFactura")));
    }
    void cleanupTestCase() {
        // The session is closed first, while the installation it works on still exists.
        pCierraSesionPrueba();
        m_datos.reset();
    }

    void totales_data() {
        QTest::addColumn<bool>("sobreBase");
        QTest::addColumn<double>("reten");
        QTest::addColumn<double>("total");
        // 1000 less 10 % is a base of 900, and 16 % of it is 144. A 2 % retention on the base is
        // 18, so the total is 900 + 144 - 18 = 1026.
        QTest::newRow("sobre la base") << true << 18.0 << 1026.0;
        // Here the 2 % is taken on base plus tax: 1044 * 0.02 = 20.88, and 1044 - 20.88 = 1023.12.
        QTest::newRow("sobre el total") << false << 20.88 << 1023.12;
    }
    void totales() {
        QFETCH(bool, sobreBase);
        QFETCH(double, reten);
        QFETCH(double, total);
        const clsTotalesFactura t = fCalculaTotalesFactura(1000, 10, 16, 2, sobreBase, S("###,###,##0.00"));
        QCOMPARE(t.base, 900.0);
        QCOMPARE(t.importeIva, 144.0);
        QCOMPARE(t.importeReten, reten);
        QCOMPARE(t.total, total);
    }

    // The steps build on each other: the numbers stored at the start decide the proposals that are
    // checked further down.
    void numeracion() {
        clsMensajesGuion guion;
        clsAvisos avisos;
        QCOMPARE(fSiguienteFactura(), S("0000001"));
        QVERIFY(fGuarda(S("2023"), S("0000041"), QDate(2023, 12, 1), S("A")));
        QVERIFY(fGuarda(S("2023"), S("ABC"), QDate(2023, 12, 2), S("A")));
        QVERIFY(fGuarda(S("2022"), S("0000009"), QDate(2022, 12, 2), S("A")));
        // The highest number of any year plus one: 41 from 2023 gives 42, and the 9 of 2022 does
        // not matter.
        QCOMPARE(fSiguienteFactura(), S("0000042"));
        // A numeric entry is padded with zeros to seven digits. Anything else is kept and turned
        // to upper case.
        QCOMPARE(fFormatoNumeroFactura(S("12")), S("0000012"));
        QCOMPARE(fFormatoNumeroFactura(S("a-7")), S("A-7"));
        // typed 12: refused in the year that has it, accepted in another
        QVERIFY(fGuarda(S("2023"), S("0000012"), QDate(2023, 1, 5), S("VIEJO")));
        clsFactura f = fFactura(S("2023"), S("0000012"));
        // The second argument marks a new document and the third a number that was proposed and
        // not typed. A typed number that is taken comes back as Existe, and the user has to choose
        // another.
        QCOMPARE(fGrabaFactura(f, true, false, avisos), GrabaFactura::Existe);
        QVERIFY(guion.dialogos().isEmpty());  // the window shows it
        QCOMPARE(fTextosAvisos(avisos), QStringList{S("Este Albarán ya existe")});
        // Empties the notices, so that the check near the end of the test shows that the later
        // saves gave none.
        avisos.fSuelta();
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LFactura WHERE NroFactura = '0000012'")), 1);
        f.anio = S("2024");
        QCOMPARE(fGrabaFactura(f, true, false, avisos), GrabaFactura::Grabada);
        QVERIFY(fExisteFactura(S("2024"), S("0000012")));
        // a proposal that another user took meanwhile is drawn again: the stored one keeps its lines
        QVERIFY(fGuarda(S("2024"), S("0000042"), QDate(2024, 2, 1), S("DEL OTRO")));
        clsFactura p = fFactura(S("2024"), S("0000042"), 2);
        QCOMPARE(fGrabaFactura(p, true, true, avisos), GrabaFactura::Grabada);
        // fGrabaFactura changes the caller's document: 42 was taken, so p now carries 43. Code
        // that shows or prints the number after saving must read it from the document again.
        QCOMPARE(p.numero, S("0000043"));
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LFactura WHERE NroFactura = '0000042' AND Articulo = 'DEL OTRO'")), 1);
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LFactura WHERE NroFactura = '0000043'")), 2);
        QVERIFY(avisos.fVacio());
        QVERIFY(guion.dialogos().isEmpty());
    }

    void lineas() {
        clsMensajesGuion guion;
        clsAvisos avisos;
        clsFactura f = fFactura(S("2024"), S("0000001"), 0);
        clsLineaFactura l;
        // The comma in the article must arrive in one piece, and so must the decimals of price and
        // amount under the Spanish locale, which writes them with a comma.
        l.articulo = S("PIENSO, 25 KG");
        l.pvp = 12.5;
        l.cantidad = 3;
        l.importe = 37.5;
        l.fecha = 7.8;
        f.lineas << l;
        QCOMPARE(fGrabaFactura(f, true, false, avisos), GrabaFactura::Grabada);
        QVector<QVector<QVariant>> m;
        long n = 0;
        QVERIFY(gConFiches().fDameMatriz(S("SELECT PVP, Cantidad, Importe, NroLinea, Articulo, Fecha, IdExp FROM LFactura"),
                                         m, n));
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0][0].toDouble(), 12.5);
        QCOMPARE(m[0][1].toDouble(), 3.0);
        QCOMPARE(m[0][2].toDouble(), 37.5);
        QCOMPARE(m[0][3].toString(), S("001"));
        QCOMPARE(m[0][4].toString(), S("PIENSO, 25 KG"));
        // The 7.8 given to the line is stored as 7: the fraction is cut off, not rounded.
        QCOMPARE(m[0][5].toDouble(), 7.0);
        // The document sets no IdExp, so the save itself adds the 99.
        QCOMPARE(m[0][6].toString(), S("99"));
        clsFactura leida;
        QVERIFY(fLeeFactura(S("2024"), S("0000001"), leida));
        QCOMPARE(leida.lineas.first().articulo, S("PIENSO, 25 KG"));
        QCOMPARE(leida.cliente, S("C01"));
        QVERIFY(!leida.retenBase);
        // saved again without lines: every stored line goes
        leida.lineas.clear();
        // Saving an existing document replaces its whole set of lines with the one in memory. A
        // caller that saves a document before reading its lines would therefore delete them.
        QCOMPARE(fGrabaFactura(leida, false, false, avisos), GrabaFactura::Grabada);
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LFactura")), 0);
        QVERIFY(guion.dialogos().isEmpty());
        QVERIFY(avisos.fVacio());
    }

    void muchasLineas() {
        clsMensajesGuion guion;
        clsAvisos avisos;
        clsFactura f = fFactura(S("2024"), S("0000002"), 300);
        QCOMPARE(fGrabaFactura(f, true, false, avisos), GrabaFactura::Grabada);
        clsFactura leida;
        QVERIFY(fLeeFactura(S("2024"), S("0000002"), leida));
        QCOMPARE(leida.lineas.size(), 300);
        QCOMPARE(leida.lineas.last().articulo, S("ARTICULO 300"));
        QCOMPARE(fGrabaFactura(leida, false, false, avisos), GrabaFactura::Grabada);
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LFactura WHERE NroFactura = '0000002'")), 300);
        // After the second save there is still one line numbered 300, so the old lines were
        // removed and not added to.
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LFactura WHERE NroLinea = '300'")), 1);
        // a thousandth line is refused, nothing changes
        clsFactura grande = fFactura(S("2024"), S("0000002"), 1000);
        QCOMPARE(fGrabaFactura(grande, false, false, avisos), GrabaFactura::Fallo);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fTextosAvisos(avisos), QStringList{S("Un documento no puede tener más de 999 líneas.")});
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LFactura WHERE NroFactura = '0000002'")), 300);
    }

    void cabeceraQueFalla() {
        clsMensajesGuion guion;
        clsAvisos avisos;
        // A dialog would be answered and not block the run, but the test still expects none at the
        // end.
        guion.pRespondeSiempre(Boton::Aceptar);
        QVERIFY(fGuarda(S("2024"), S("0000005"), QDate(2024, 3, 1), S("SUYO")));
        // the header refused by the file: the lines of the document under that key stay
        QVERIFY(fRechazaEscrituras(gConFiches(), S("CFactura"), S("UPDATE")));
        clsFactura f = fFactura(S("2024"), S("0000005"), 3);
        QCOMPARE(fGrabaFactura(f, false, false, avisos), GrabaFactura::Fallo);
        pQuitaRechazo(gConFiches(), S("CFactura"));
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LFactura WHERE NroFactura = '0000005'")), 1);
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LFactura WHERE Articulo = 'SUYO'")), 1);
        // a stored document that another user deleted meanwhile is not written back in part
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM CFactura")));
        QCOMPARE(fGrabaFactura(f, false, false, avisos), GrabaFactura::Fallo);
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LFactura WHERE Articulo = 'SUYO'")), 1);
        QVERIFY(guion.dialogos().isEmpty());
        // The notices pile up across calls: one from each of the two failed saves.
        QCOMPARE(avisos.fAvisos().size(), 2);
        for (const clsDialogo& d : avisos.fAvisos()) QCOMPARE(d.titulo, S("ERROR"));
    }

    void borra() {
        clsMensajesGuion guion;
        clsAvisos avisos;
        QVERIFY(fGuarda(S("2024"), S("0000007"), QDate(2024, 3, 1), S("X")));
        // The same number in another year is a different document. After the delete one line is
        // left, the one of 2023, which shows that the year is part of the key in both tables.
        QVERIFY(fGuarda(S("2023"), S("0000007"), QDate(2023, 3, 1), S("Y")));
        QVERIFY(fBorraFactura(S("2024"), S("0000007"), avisos));
        QVERIFY(!fExisteFactura(S("2024"), S("0000007")));
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LFactura")), 1);
        QVERIFY(fExisteFactura(S("2023"), S("0000007")));
        QVERIFY(avisos.fVacio());
    }

    // The first two documents have a year that differs from that of their date, so a filter that
    // used the wrong one would return the other document.
    void consulta() {
        QVERIFY(fGuarda(S("2007"), S("0000001"), QDate(2008, 1, 10), S("PIENSO")));
        QVERIFY(fGuarda(S("2008"), S("0000002"), QDate(2007, 12, 20), S("PIENSO")));
        QVERIFY(fGuarda(S("2008"), S("0000003"), QDate(2008, 5, 20), S("PAJA LARGA"), S("C02")));
        QVector<QPair<QString, QString>> clientes;
        clsFiltroFacturas f;
        QVERIFY(fClientesConFacturas(f, clientes));
        QCOMPARE(clientes.size(), 2);
        QCOMPARE(clientes[0].second, S("CARNES DEL VALLE"));
        // the year of the date, not the document's year
        f.anio = 2008;
        QVector<QVector<QVariant>> filas;
        QVERIFY(fLineasFacturasCliente(f, S("C01"), filas));
        QCOMPARE(filas.size(), 1);
        // The first column is the document's year and number run together: 2007 and 0000001,
        // although the filter was for 2008 and matched the date 10/01/2008.
        QCOMPARE(filas[0][0].toString(), S("20070000001"));
        QCOMPARE(filas[0][2].toString(), S("0000001"));
        // one date alone gives no date condition
        f.anio = 0;
        f.desde = S("01/01/2008");
        QVERIFY(fLineasFacturasCliente(f, S("C01"), filas));
        // With the start date alone both documents of C01 come back, even the one of 20/12/2007.
        // Adding the end date makes the pair count, and just 10/01/2008 is left.
        QCOMPARE(filas.size(), 2);
        f.hasta = S("31/01/2008");
        QVERIFY(fLineasFacturasCliente(f, S("C01"), filas));
        QCOMPARE(filas.size(), 1);
        // the concept is the whole article; a customer without matching lines is not listed
        f = clsFiltroFacturas();
        f.concepto = S("PAJA");
        QVERIFY(fClientesConFacturas(f, clientes));
        QVERIFY(clientes.isEmpty());
        // Lower case finds "PAJA LARGA", so the match ignores case, but it needs the full text:
        // "PAJA" alone found nothing.
        f.concepto = S("paja larga");
        QVERIFY(fClientesConFacturas(f, clientes));
        QCOMPARE(clientes.size(), 1);
        QCOMPARE(clientes[0].first, S("C02"));
        // a quote in a filter is a value, not SQL
        f.concepto = S("X' OR '1'='1");
        QVERIFY(fClientesConFacturas(f, clientes));
        QVERIFY(clientes.isEmpty());
        // a calendar day
        f = clsFiltroFacturas();
        f.dia = QDate(2007, 12, 20);
        QVERIFY(fLineasFacturasCliente(f, S("C01"), filas));
        QCOMPARE(filas.size(), 1);
        // The heading shows the document's own year next to the real date, so 2008 and 20/12/2007
        // stand together.
        QCOMPARE(fCabeceraDocumento(S("2008"), S("0000002"), S("CARNES DEL VALLE"), QDate(2007, 12, 20)),
                 S("Factura..: 2008/0000002 Cliente....: CARNES DEL VALLE  Fecha..: 20/12/2007"));
    }
};

int main(int argc, char** argv) {
    // These tests draw nothing, so a QCoreApplication is enough and no display is needed.
    QCoreApplication app(argc, argv);
    return fEjecutaEnMotores<tst_facturasclientes>(argc, argv);
}

#include "tst_facturasclientes.moc"
