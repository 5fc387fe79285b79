// The food-chain information document as printed (LCadAlimen), rendered to PDF on both
// back-ends for a document with every answer: the text of every page (pdftotext -layout) and
// the page count equal the reference beside this test; and a farm without its row, or a document
// whose responsible person cannot be read, prints nothing. PRADOMAR_ESCRIBE_REFERENCIAS=1 writes
// the reference from the current output instead.

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QtTest>

#include "RutasPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "registers/cadena/DocCadAlimentaria.h"
#include "platform/TextoFuente.h"

namespace {

// Key of the saved document, used again by both print tests together with the date 10/05/2024. The
// same text also serves as the DocTraslado answer.
const QString kNumero = QStringLiteral("000000000000000042");

}  // namespace

// initTestCase stores one farm and one document that the later tests share. documento prints them
// as they are; sinImprimir breaks one piece of that data for each row, tries to print, and puts it
// back, so the shared data must be whole again after every row.
class tst_impresocadena : public QObject {
    Q_OBJECT
public:
    explicit tst_impresocadena(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // Reset by hand in cleanupTestCase, because the session has to be closed before its
    // installation goes.
    std::unique_ptr<clsDatosPrueba> m_datos;
    QTemporaryDir m_salida;

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(S("es_ES")));
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        // The farm name is set in the configuration in memory, while the other farm details go to
        // the Explotaciones row below; the two are separate sources.
        gConfiguracion().NombreExplotacion = S("GANADERÍA LOS ROBLES");
        // Fills the row with Id 99, the same one that the "sin explotación" case hides later by
        // changing its Id.
        QVERIFY(gConEmpresas().fEjecuta(
            S("UPDATE Explotaciones SET NombreTitular = 'AGROPECUARIA DEL VALLE, S.L.', CIF_Explotacion = 'B24111111', "
              "Codigo_oficial = 'ES240890000123', DireccionTitu = 'C/ MAYOR 3, LEÓN', Direccion_1 = 'CAMINO REAL 1', "
              "TelfEmpre = '987000000', Telefono_1 = '987000001' WHERE Id = '99'")));
        clsDocCadAlimentaria d;
        d.numRegistro = kNumero;
        d.fecha = S("10/05/2024");
        // Answers are name and text pairs, numbers included: NumAnimales is a word and EdadAprox
        // is "18". Control packs nine S/N letters into one string, so their order matters and a
        // letter added or lost would shift the ones after it.
        d.valores = {{S("Documento"), S("REMO-2024-118")},
                     {S("Titular"), S("ANA PÉREZ GIL")},
                     {S("Declaracion"), S("Animales de cebo, lote de primavera")},
                     {S("PerExplotacion"), S("N")},
                     {S("Informacion"), S("S")},
                     {S("Especie"), S("BOVINO")},
                     {S("NumAnimales"), S("VEINTIDOS")},
                     {S("EdadAprox"), S("18")},
                     {S("IndenIndividual"), S("S")},
                     {S("IndenLotes"), S("N")},
                     {S("RelaCrotales"), S("S")},
                     {S("DNIRespon"), S("12345678Z")},
                     {S("CargoRespon"), S("GERENTE")},
                     {S("TlfRespon"), S("600111222")},
                     {S("DocTraslado"), kNumero},
                     {S("Revision"), S("S")},
                     {S("EspecAnomalias"), S("Una cojera leve")},
                     {S("Tratamientos"), S("S")},
                     {S("Supresion"), S("S")},
                     {S("ObsTratam"), S("PENICILINA, 20/04/2024, 10 días")},
                     {S("Tratamientos90"), S("N")},
                     {S("SaludCorrecta"), S("N")},
                     {S("EspecSalud"), S("Dos animales con tos")},
                     {S("CondTransp"), S("S")},
                     {S("EspecTransp"), S("Separar los machos")},
                     {S("Calificacion"), S("T3 B4")},
                     {S("Alteracion"), S("N")},
                     {S("Enfermedades"), S("S")},
                     {S("EspecDiagnostico"), S("Neumonía en marzo")},
                     {S("Zoonosis"), S("N")},
                     {S("Residuos"), S("S")},
                     {S("Otros"), S("S")},
                     {S("EspecOtros"), S("Micotoxinas en el pienso")},
                     {S("Matadero"), S("S")},
                     {S("EspecMatadero"), S("Decomiso parcial en 2023")},
                     {S("Control"), S("SNNSSNNNN")},
                     {S("NombreVeter"), S("LUIS GÓMEZ ALONSO")},
                     {S("DirecVeter"), S("987333444")},
                     {S("Arti33"), S("N")},
                     {S("Extensivo"), S("S")},
                     {S("FechaSali"), S("10/05/2024")},
                     {S("FechaRecep"), S("11/05/2024")}};
        d.sustancias = {{S("PLOMO"), S("NEGATIVO")}, {S("ZINC"), S("0,2 PPM")}, {S("COBRE"), S("NEGATIVO")}};
        clsErrorCadena e;
        // Saved with the program's own function, so the print reads what a real save leaves in the
        // database.
        QVERIFY(fGrabaDocCadAlimentaria(d, true, e));
    }
    void cleanupTestCase() {
        pCierraSesionPrueba();
        m_datos.reset();
    }

    void documento() {
        clsMensajesGuion mensajes;
        const QString ruta = QDir(m_salida.path()).filePath(S("LCadAlimen"));
        // The print reports a failure through these two, text and title, instead of showing it;
        // here the text only serves to explain a failed check.
        QString fallo, tituloFallo;
        QVERIFY2(fImprimeDocCadAlimentaria(kNumero, S("10/05/2024"), ruta, fallo, tituloFallo), qPrintable(fallo));
        const QString pdf = ruta + S(".pdf");
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
        const QString texto = clsFicherosInforme::fTextoPdf(pdf);
        QVERIFY(!texto.isEmpty());
        QString error;
        // The page count is tested twice: 4 is passed to the comparison of the extracted text, and
        // the next check asks the PDF itself.
        QVERIFY2(fComparaPaginas(fRutaPrueba(S("registers/impresos/LCadAlimen.txt")), texto, 4, error), qPrintable(error));
        QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), 4);
        QCOMPARE(mensajes.dialogos().size(), 0);
    }

    // A print that cannot have its data prints nothing and says why: the farm without its row,
    // the document's responsible person that cannot be read.
    void sinImprimir_data() {
        // Chooses the connection that runs both statements: true for gConEmpresas, false for
        // gConFiches.
        QTest::addColumn<bool>("empresas");   // the change is made on the farms file
        QTest::addColumn<QString>("rompe");
        QTest::addColumn<QString>("repara");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");   // the message holds it
        // With the Id changed from 99 to 98 the row still exists but farm 99 has none; the repair
        // is the exact reverse.
        QTest::newRow("sin explotación") << true << S("UPDATE Explotaciones SET Id = '98' WHERE Id = '99'")
                                         << S("UPDATE Explotaciones SET Id = '99' WHERE Id = '98'") << S("Atención")
                                         << S("Ocurrió un error a la hora de obtener los datos de la Explotación");
        // Renaming the column makes a query that names CargoRespon fail. The expected text is that
        // column's name, so the database's own reason must reach the message; the temporary name
        // CargoAparte does not contain it and cannot satisfy the check by itself.
        QTest::newRow("sin responsable") << false << S("ALTER TABLE CadAlimentaria RENAME COLUMN CargoRespon TO CargoAparte")
                                         << S("ALTER TABLE CadAlimentaria RENAME COLUMN CargoAparte TO CargoRespon")
                                         << S("ERROR") << S("CargoRespon");
    }
    // Runs once for each row of sinImprimir_data, always in the order break, print, repair, check.
    void sinImprimir() {
        QFETCH(bool, empresas);
        QFETCH(QString, rompe);
        QFETCH(QString, repara);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        clsConexionBD& con = empresas ? gConEmpresas() : gConFiches();
        clsMensajesGuion mensajes;
        QVERIFY(con.fEjecuta(rompe));
        // A file name of its own, because documento leaves LCadAlimen.pdf in the same folder and
        // the last check needs a path where no PDF was ever written.
        const QString ruta = QDir(m_salida.path()).filePath(S("SinImprimir"));
        QString error, tituloDado;
        // The result is only kept here and checked after the repair: a failed QVERIFY returns from
        // the function at once, which would leave the table broken for the next row.
        const bool impreso = fImprimeDocCadAlimentaria(kNumero, S("10/05/2024"), ruta, error, tituloDado);
        QVERIFY(con.fEjecuta(repara));
        QVERIFY(!impreso);
        // the core shows nothing: the window tells the error it gives back, under its title
        QCOMPARE(mensajes.dialogos().size(), 0);
        QCOMPARE(tituloDado, titulo);
        // Case is ignored because the text may come from the database, which may write the column
        // name in another case.
        QVERIFY2(error.contains(texto, Qt::CaseInsensitive), qPrintable(error));
        // A false result is not enough: a print that stopped halfway could still have left a file.
        QVERIFY(!QFile::exists(ruta + S(".pdf")));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_impresocadena>(argc, argv);
}

#include "tst_impresocadena.moc"
