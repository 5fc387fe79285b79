// The exit documents as printed: the provisional document with and without bar codes and the
// definitive exit document, rendered to PDF on both back-ends; the text of every page
// (pdftotext -layout) and the page count equal the references beside this test.
// PRADOMAR_ESCRIBE_REFERENCIAS=1 writes the references from the current output instead.

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QtTest>

#include "common/Avisos.h"
#include "RutasPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsMensajesGuion.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "framework/ui/DialogosNucleo.h"
#include "movements/salidas/SalidasProvisionales.h"
#include "movements/salidas/clsBajas.h"
#include "platform/TextoFuente.h"

namespace {

QString fCarpetaReferencias() { return fRutaPrueba(S("movements/impresos")); }

// Stores one animal of farm '99' directly in Ganado. The values bind to the question marks in
// order, and NumAbre takes the last four characters of the code: ES011234567890 gives 7890. The
// entry date is fixed, so it doesn't change from run to run.
bool fAnimal(const QString& codigo, const QString& sexo, const QDate& nac) {
    return gConFiches().fEjecuta(
        S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, Procedencia, CausaAlt, "
          "GuiaAlta, Provisional, NumHojCens) VALUES (?, ?, '99', ?, '01', ?, ?, '07', '01', 'ES-GA-2023-118', 'A', 1)"),
        {codigo, codigo.right(4), sexo, nac, QDate(2023, 6, 1)});
}

}  // namespace

// initTestCase stores one exit document of three animals and keeps its number in m_numero; the
// printing tests start from that number and end in pComparaConReferencia. Qt Test calls the slots
// in the order they are declared, so definitiva comes after both rows of provisional.
class tst_impresos : public QObject {
    Q_OBJECT
public:
    explicit tst_impresos(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    // Receives the PDFs and is deleted with them when the test object is destroyed.
    QTemporaryDir m_salida;
    QString m_numero;

    // A failed check returns from this helper, not from the test that called it, so the callers
    // make it their last step.
    void pComparaConReferencia(const QString& pdf, const QString& nombre, int paginas) {
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
        const QString texto = clsFicherosInforme::fTextoPdf(pdf);
        QVERIFY(!texto.isEmpty());
        const QString ruta = fCarpetaReferencias() + S("/") + nombre + S(".txt");
        // Writing is left to the SQLite run; the other back-end is still compared with the
        // reference. The checks below run in this mode too, on the file just written. The folder
        // must exist already, as opening a file doesn't create it.
        if (qEnvironmentVariableIsSet("PRADOMAR_ESCRIBE_REFERENCIAS") && m_motor == MotorBD::SQLite) {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(texto.toUtf8());
        }
        // The writing QFile was closed at the end of its block, so its text is on disk before it
        // is read here.
        QFile f(ruta);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(ruta));
        QCOMPARE(texto, QString::fromUtf8(f.readAll()));
        QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), paginas);
    }

private slots:
    void initTestCase() {
        clsAvisos avisos;
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        clsMensajesGuion mensajes;
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Codigo_oficial = 'ES150300000099', NombreTitular = "
                                          "'GANADERÍA DE PRUEBA, S.L.', CIF_Titular = 'B15000000' WHERE Id = '99'")));
        QVERIFY(fAnimal(S("ES011234567890"), S("M"), QDate(2022, 1, 15)));
        QVERIFY(fAnimal(S("ES021234567891"), S("M"), QDate(2022, 2, 10)));
        QVERIFY(fAnimal(S("ES031234567892"), S("H"), QDate(2022, 3, 5)));
        QString numero;
        bool propuesto = false;
        // The number goes in empty, and the document below takes whatever number and propuesto
        // hold after this call.
        QCOMPARE(fCompruebaNumeroProvisional(numero, propuesto, fPreguntasDialogo(), avisos), ResultadoNumero::Nueva);
        clsSalidaProvisional d;
        d.numero = numero;
        d.fecha = S("10/05/2024");
        d.causa = S("01");
        d.destino = S("01");
        d.observa = S("Carga en muelle 2");
        d.propuesto = propuesto;
        for (const char* c : {"ES011234567890", "ES021234567891", "ES031234567892"}) {
            clsLineaSalida l;
            l.codigo = S(c);
            // The prefix decides the text: ES03 gives HEMBRA, the other two MACHO, in step with
            // the H and M stored in Ganado.
            l.sexo = QString::fromLatin1(c).startsWith(QLatin1String("ES03")) ? S("HEMBRA") : S("MACHO");
            l.raza = S("01");
            l.edad = S("27");
            l.certi = S("N");
            d.lineas << l;
        }
        int edad = 0;
        QVERIFY(fGrabaSalidaProvisional(d, edad, avisos));
        // Taken from the document after saving, so the later tests use the number it holds then.
        m_numero = d.numero;
    }
    void cleanupTestCase() {
        // The session is closed while the installation it works on still exists; m_datos goes
        // after it.
        pCierraSesionPrueba();
        m_datos.reset();
    }

    void provisional_data() {
        QTest::addColumn<bool>("barras");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("LSaliPro") << false << S("LSaliPro");
        QTest::newRow("LSaliProCBarra") << true << S("LSaliProCBarra");
    }
    void provisional() {
        QFETCH(bool, barras);
        QFETCH(QString, nombre);
        clsMensajesGuion mensajes;
        // A path without extension: the print adds .pdf, as the comparison below expects.
        const QString ruta = QDir(m_salida.path()).filePath(nombre);
        clsAvisos avisos;
        const clsTotalesSalida datos = fPreparaSalidaProvisional(m_numero, avisos);
        QVERIFY(avisos.fVacio());
        QString error;
        QVERIFY2(fImprimeSalidaProvisional(m_numero, datos, fTextoBajaDefecto(), S("Carga en muelle 2"), barras, error,
                                           ruta),
                 qPrintable(error));
        pComparaConReferencia(ruta + S(".pdf"), nombre, 1);
    }

    void definitiva() {
        clsMensajesGuion mensajes;
        // Answers the request for data with fixed figures, written through the reference
        // parameters, so no one has to type them.
        clsBajas::sPideDatos() = [](double& p, double& pr, double& c, double& pc, bool& u) {
            p = 1350;
            pr = 2.5;
            c = 0;
            pc = 0;
            u = false;
        };
        clsBajas::sRutaExporta() = QDir(m_salida.path()).filePath(S("LSaliAct"));
        clsBajas b;
        b.mNumBajas = m_numero;
        b.mFecBaja = S("10/05/2024");
        // Matches the three lines saved in initTestCase.
        b.iNumAni = 3;
        clsAvisos avisos;
        QVERIFY(b.fBajaDefi(avisos));
        QVERIFY(avisos.fVacio());
        // The hook is static and would outlast this test, so it is cleared here.
        clsBajas::sPideDatos() = nullptr;
        pComparaConReferencia(clsBajas::sRutaExporta() + S(".pdf"), S("LSaliAct"), 1);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_impresos>(argc, argv);
}

#include "tst_impresos.moc"
