// The movement document (with and without bar codes) and the customer document as printed,
// rendered to PDF on both back-ends: the text of every page (pdftotext -layout) and the page
// count equal the references beside this test.
// PRADOMAR_ESCRIBE_REFERENCIAS=1 writes the references from the current output instead.

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QtTest>

#include "RutasPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsMensajesGuion.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "movements/traslados/FacturasClientes.h"
#include "movements/traslados/MovimientosAnimales.h"
#include "platform/TextoFuente.h"

namespace {

// Stores one animal of farm '99', bound in the order of the question marks; ES021234567891 gets
// NumAbre 7891. Columns not named here, such as Provisional, keep the table's defaults.
bool fAnimal(const QString& codigo, const QString& sexo, const QDate& nac) {
    return gConFiches().fEjecuta(
        S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, GuiaAlta, NumHojCens) "
          "VALUES (?, ?, '99', ?, '01', ?, ?, 'ES-GA-2023-118', 1)"),
        {codigo, codigo.right(4), sexo, nac, QDate(2023, 6, 1)});
}

}  // namespace

// initTestCase stores a movement document of three animals and a customer document of two lines.
// The printing tests change neither: they render the stored documents and pass the PDF to
// pComparaConReferencia. They depend on initTestCase for their data, but not on each other.
class tst_impresosfacturas : public QObject {
    Q_OBJECT
public:
    explicit tst_impresosfacturas(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    QTemporaryDir m_salida;
    QString m_numero;

    // Checks that the PDF exists and has text, then compares the text and last the page count. A
    // failure ends this helper but not the calling test, so nothing that relies on its success
    // should follow the call.
    void pComparaConReferencia(const QString& pdf, const QString& nombre, int paginas) {
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
        const QString texto = clsFicherosInforme::fTextoPdf(pdf);
        QVERIFY(!texto.isEmpty());
        const QString ruta = fRutaPrueba(S("movements/impresosfacturas")) + S("/") + nombre + S(".txt");
        // References are written in the SQLite run and then read back by the same checks as in a
        // normal run. Under the other back-end the variable has no effect here.
        if (qEnvironmentVariableIsSet("PRADOMAR_ESCRIBE_REFERENCIAS") && m_motor == MotorBD::SQLite) {
            // Creates the missing folders first, since QFile::open would fail without them;
            // folders that exist already are no error.
            QDir().mkpath(QFileInfo(ruta).absolutePath());
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(texto.toUtf8());
        }
        QFile f(ruta);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(ruta));
        QCOMPARE(texto, QString::fromUtf8(f.readAll()));
        QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), paginas);
    }

private slots:
    void initTestCase() {
        // Sets the locale that a default-constructed QLocale takes, for the whole process, so
        // numbers formatted through it don't follow the machine's settings. It comes before any
        // data is loaded or printed.
        QLocale::setDefault(QLocale(S("es_ES")));
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        clsMensajesGuion mensajes;
        gConfiguracion().NombreExplotacion = S("GANADERÍA DE PRUEBA, S.L.");
        // Any breed '01' that came with the installation is removed first, so the insert below
        // can't leave two and the name is the known one.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Razas WHERE Codigo = '01'")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('01', 'ASTURIANA DE LOS VALLES')")));
        QVERIFY(fAnimal(S("ES011234567890"), S("M"), QDate(2022, 1, 15)));
        QVERIFY(fAnimal(S("ES021234567891"), S("H"), QDate(2022, 2, 10)));
        QVERIFY(fAnimal(S("ES031234567892"), S("M"), QDate(2022, 3, 5)));
        clsDocumentoMovimiento d;
        d.codigo = fSiguienteMovimiento();
        d.fecha = S("10/05/2024");
        d.motivo = S("Venta a cebadero");
        d.peso = 1500;
        d.precio = 2.4;
        for (const char* c : {"ES011234567890", "ES021234567891", "ES031234567892"}) {
            clsLineaMovimiento l;
            // Fills the line from the animal stored above, so the inserts must come first, and
            // d.fecha must be set before this loop because it is passed in.
            QCOMPARE(pCargaDatosAnimal(S(c), d.fecha, l), DatosAnimalMovimiento::Bien);
            d.lineas << l;
        }
        clsAvisos avisos;
        QCOMPARE(fGrabaMovimiento(d, true, true, avisos), GrabaMovimiento::Grabado);
        // The key by which movimiento finds the saved document.
        m_numero = d.codigo;
        // the customer document
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Clientes WHERE Codigo = 'C01'")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Clientes (Codigo, Nombre, Direccion1, Poblacion, Provincia, "
                                        "Cif_Matadero, C_Postal) VALUES ('C01', 'CARNES DEL VALLE, S.A.', 'C/ MAYOR 3', "
                                        "'ASTORGA', 'LEON', 'A24000000', '24700')")));
        // Fixes the farm's own address, telephone and tax data, so the customer document doesn't
        // depend on what the installation holds.
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Direccion_1 = 'CAMINO REAL 1', CodigoPostal = '24001', "
                                          "Localidad = 'LEON', Provincia = 'LEON', Telefono_1 = '987000000', "
                                          "Fax = '987000001', Cif_Explotacion = 'B24111111' WHERE Id = '99'")));
        clsFactura f;
        f.anio = S("2024");
        f.numero = S("0000042");
        f.cliente = S("C01");
        f.fecha = S("20/05/2024");
        f.dto = 10;
        f.iva = 16;
        f.reten = 2;
        f.retenBase = true;
        f.totalBase = 1000;
        // Agrees with the rates above: 1000 less 10 % is 900; 16 % of that adds 144; with
        // retenBase set, 2 % of the same 900 takes off 18, which leaves 1026. A change to a rate
        // or to the base means working this total out again.
        f.totalFactura = 1026;
        const char* articulos[] = {"PIENSO, 25 KG", "TRANSPORTE"};
        const double importes[] = {750, 250};
        // The two arrays run in parallel. Each price is a tenth of its amount and the quantity is
        // 10, so 75 x 10 = 750 and 25 x 10 = 250, which add up to the totalBase of 1000.
        for (int i = 0; i < 2; ++i) {
            clsLineaFactura l;
            l.articulo = S(articulos[i]);
            l.pvp = importes[i] / 10;
            l.cantidad = 10;
            l.importe = importes[i];
            f.lineas << l;
        }
        QCOMPARE(fGrabaFactura(f, true, false, avisos), GrabaFactura::Grabada);
    }
    void cleanupTestCase() {
        // Closes the session before the installation under it is released.
        pCierraSesionPrueba();
        m_datos.reset();
    }

    void movimiento_data() {
        QTest::addColumn<bool>("barras");
        QTest::addColumn<QString>("nombre");
        // The name serves twice, for the PDF and for its reference text, so a renamed row needs
        // its .txt renamed too.
        QTest::newRow("LSalida") << false << S("LSalida");
        QTest::newRow("LSalidaCodBar") << true << S("LSalidaCodBar");
    }
    void movimiento() {
        QFETCH(bool, barras);
        QFETCH(QString, nombre);
        clsMensajesGuion mensajes;
        // The figures are given to the print, not worked out here, and must agree with each other:
        // the four costs add up to 1612.75; 1500 x 2.4 is 3600; the margin is 3600 - 1612.75 =
        // 1987.25, and over three animals 662.42, rounded. Weight and price repeat those of the
        // saved document.
        clsCifrasMovimiento c;
        c.gastoCompras = 1200;
        c.gastoConsumo = 90;
        c.gastoVari = 310.5;
        c.gastoExtra = 12.25;
        c.totalGastos = 1612.75;
        c.pesoTotal = 1500;
        c.precioKilo = 2.4;
        c.totalCalculo = 3600;
        c.totalMargen = 1987.25;
        c.margenUni = 662.42;
        const QString ruta = QDir(m_salida.path()).filePath(nombre);
        QString error;
        QVERIFY2(fImprimeMovimiento(m_numero, barras, c, error, ruta), qPrintable(error));
        pComparaConReferencia(ruta + S(".pdf"), nombre, 1);
    }

    void factura() {
        clsMensajesGuion mensajes;
        const QString ruta = QDir(m_salida.path()).filePath(S("LFactura"));
        QString error;
        // Year and number are the texts the document was saved with; the leading zeros are part of
        // the key.
        QVERIFY2(fImprimeFactura(S("2024"), S("0000042"), false, error, ruta), qPrintable(error));
        pComparaConReferencia(ruta + S(".pdf"), S("LFactura"), 1);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_impresosfacturas>(argc, argv);
}

#include "tst_impresosfacturas.moc"
