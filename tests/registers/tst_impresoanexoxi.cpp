// The Annex XI declaration as printed (LAnexoXI with its parts for the animals of the exit, the
// treated animals and the substances), rendered to PDF on both back-ends for a declaration with
// every answer: the text of every page (pdftotext -layout) and the page count equal the
// reference beside this test. Another date's declaration of the same number prints its own lines.
// PRADOMAR_ESCRIBE_REFERENCIAS=1 writes the reference from the current output instead.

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
#include "registers/anexoxi/DeclaracionAnexoXI.h"
#include "platform/TextoFuente.h"

namespace {

// The animal rows, the saved declaration and the print call all use this one number, so the print
// finds what initTestCase stored.
const QString kNumero = QStringLiteral("000000000000000042");

}  // namespace

// Everything is stored once in initTestCase; declaracion then prints it by number alone and checks
// the PDF. Qt Test skips declaracion when initTestCase fails, so it can count on the data being
// there.
class tst_impresoanexoxi : public QObject {
    Q_OBJECT
public:
    explicit tst_impresoanexoxi(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // Held by pointer so that cleanupTestCase can destroy it at a chosen moment, after the session
    // is closed.
    std::unique_ptr<clsDatosPrueba> m_datos;
    // QTemporaryDir deletes its folder with the test object, so no run finds a PDF left by an
    // earlier one.
    QTemporaryDir m_salida;

private slots:
    void initTestCase() {
        // A default-constructed QLocale takes this setting, so its number and date formats do not
        // follow the machine that runs the test.
        QLocale::setDefault(QLocale(S("es_ES")));
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        const QList<QPair<const char*, const char*>> animales = {
            {"ES010000000001", "M"}, {"ES010000000002", "H"}, {"ES010000000003", "M"}};
        // Six values fill the six placeholders in column order; year 2024 and farm 99 are fixed in
        // the SQL. The exit date, 10 May 2024, is the same day as d.fechaBaja below, which ties
        // these three rows to the declaration.
        for (const auto& [codigo, sexo] : animales)
            QVERIFY(gConFiches().fEjecuta(
                S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, FechaNac, FechaAlt, FechaBaj, Sexo) "
                  "VALUES (?, '2024', ?, '99', ?, ?, ?, ?)"),
                {kNumero, S(codigo), QDate(2022, 11, 20), QDate(2023, 2, 1), QDate(2024, 5, 10), S(sexo)}));
        // a line of the same number on another date is not of this declaration
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, FechaNac, FechaAlt, "
                                        "FechaBaj, Sexo) VALUES (?, '2023', 'ES019999999999', '99', ?, ?, ?, 'M')"),
                                      {kNumero, QDate(2021, 1, 1), QDate(2021, 6, 1), QDate(2023, 3, 1)}));
        clsDeclaracionAnexoXI d;
        d.numProvi = kNumero;
        d.fechaBaja = S("10/05/2024");
        d.valores = {{S("NomEmp"), S("LOS ROBLES")},
                     {S("CifEmp"), S("B24111111")},
                     {S("DomEmp"), S("CAMINO REAL 1; NAVE 2 24001; LEÓN; LEÓN")},
                     {S("TlfEmp"), S("987000001 /  / 987000009")},
                     {S("NomExpl"), S("LOS ROBLES")},
                     {S("CEAExpl"), S("ES240890000123")},
                     {S("DomExpl"), S("CAMINO REAL 1; NAVE 2 24001; LEÓN; LEÓN")},
                     {S("TlfExpl"), S("987000001 /  / 987000009")},
                     {S("RespExp"), S("ANA PÉREZ GIL")},
                     {S("DNIRespExp"), S("12345678Z")},
                     {S("CargoRespExp"), S("GERENTE")},
                     {S("TlfRespExp"), S("600111222")},
                     {S("DocuTrasl"), S("GUIA")},
                     {S("NumDocu"), S("ES-24-118")},
                     {S("FechExp"), S("10/05/2024")},
                     {S("PermanUlt30Expl"), S("N")},
                     {S("InfoPropeAnt"), S("S")},
                     {S("ObservDatosEnv"), S("Lote de primavera")},
                     {S("Revi48Ant"), S("S")},
                     {S("Anomalias"), S("Una cojera leve")},
                     {S("LimpiezaPrevia"), S("S")},
                     {S("ObservAniEnv"), S("Sin otras incidencias")},
                     {S("CalifExpl"), S("T3 B4")},
                     {S("Alteraciones"), S("N")},
                     {S("TipoAlteraciones"), QString()},
                     {S("EnfermInocuCarne"), S("S")},
                     {S("Enfermedades"), S("Neumonía en marzo")},
                     {S("InvestResid"), S("S")}};
        // Each treatment names its animal by a code inserted above, and all its dates fall before
        // the exit of 10/05/2024. The third animal has none, so the print also covers an untreated
        // one.
        d.tratamientos = {{S("ES010000000001"), S("PENICILINA"), S("ANTIBIÓTICO"), S("21/04/2024"), S("01/05/2024")},
                          {S("ES010000000002"), S("OXITETRACICLINA"), S("ANTIBIÓTICO"), S("25/04/2024"), S("09/05/2024")}};
        d.sustancias = {{S("PLOMO"), S("NEGATIVO")}, {S("ZINC"), S("0,2 PPM")}};
        clsErrorAnexo e;
        QVERIFY(fGrabaAnexoXI(d, e));
    }
    void cleanupTestCase() {
        // The session closes before the installation it was opened on is destroyed. The reset does
        // nothing on the null pointer left by a failed opening.
        pCierraSesionPrueba();
        m_datos.reset();
    }

    void declaracion() {
        // Created before the print so that a dialog raised during it is recorded for the count at
        // the end.
        clsMensajesGuion mensajes;
        // The path carries no extension: the print is expected to leave its file at this path plus
        // ".pdf".
        const QString ruta = QDir(m_salida.path()).filePath(S("LAnexoXI"));
        QString error;
        QVERIFY2(fImprimeAnexoXI(kNumero, error, ruta), qPrintable(error));
        const QString pdf = ruta + S(".pdf");
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
        const QString texto = clsFicherosInforme::fTextoPdf(pdf);
        QVERIFY(!texto.isEmpty());
        QVERIFY2(fComparaPaginas(fRutaPrueba(S("registers/impresos/LAnexoXI.txt")), texto, 2, error), qPrintable(error));
        QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), 2);
        // This code was stored with the same number and farm but an exit of 1 March 2023; finding
        // it would mean that lines were picked by number without regard to the date.
        QVERIFY(!texto.contains(S("ES019999999999")));
        QCOMPARE(mensajes.dialogos().size(), 0);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_impresoanexoxi>(argc, argv);
}

#include "tst_impresoanexoxi.moc"
