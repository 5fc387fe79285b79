// Received reader files on both back-ends: the operations on a farm's reader files (the
// pending files of a kind, a code appended, the filing away and its failure), a file read and
// converted, the census check and its report, the work table LinDoc, the order of the census
// listing, and the three listings as printed (pdftotext -layout against the references beside
// this test, page counts). PRADOMAR_ESCRIBE_REFERENCIAS=1 writes the references instead.

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QtTest>

#include "RutasPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "exchange/FicherosLector.h"
#include "exchange/FicherosRecibidos.h"
#include "platform/clsConexionBD.h"
#include "platform/report/clsFormulaInforme.h"
#include "platform/TextoFuente.h"

namespace {

// A reader file of these codes (16-character records, CR LF).
bool fFichero(const QString& ruta, const QStringList& codigos) {
    QFile f(ruta);
    // Truncating lets a test rewrite a file that already exists. An empty code list leaves a file
    // of zero bytes, enough where just the name matters.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // The last argument of leftJustified cuts a longer code to 16 characters as well as padding a
    // shorter one, so a record takes 18 bytes with its CR LF.
    for (const QString& c : codigos) f.write(c.toLatin1().leftJustified(16, ' ', true) + "\r\n");
    return true;
}

// Adds one census animal to farm 99, the farm whose reader folder the tests use. The short number
// is the last four characters of the code (BE123456789 gives 6789), and the entry date is fixed,
// so callers vary just the code, birth date and lot.
bool fAnimal(const QString& codigo, const QDate& nac, const QString& lote) {
    return gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, "
                                   "NumLote, Provisional) VALUES (?, ?, '99', 'M', '01', ?, ?, ?, 'A')"),
                                 {codigo, codigo.right(4), nac, QDate(2023, 6, 1), lote});
}

}  // namespace

// The tests of one run share an open installation and one reader folder. init() empties the census
// table and the files directly in that folder; the kind folders below it and the LinDoc table keep
// their contents from one test to the next.
class tst_ficherosrecibidos : public QObject {
    Q_OBJECT
public:
    explicit tst_ficherosrecibidos(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // Null until initTestCase opens the installation; released in cleanupTestCase after the
    // session is closed.
    std::unique_ptr<clsDatosPrueba> m_datos;
    QTemporaryDir m_salida;
    QString m_carpeta;

    // Compares the text of a printed PDF with its stored reference, then its page count. A failed
    // check returns from this helper alone: the calling test is marked as failed but continues
    // with its next line.
    void pComparaConReferencia(const QString& pdf, const QString& nombre, int paginas) {
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
        const QString texto = clsFicherosInforme::fTextoPdf(pdf);
        // Tested before the reference is written, so a failed text extraction cannot be stored as
        // the expected result.
        QVERIFY(!texto.isEmpty());
        const QString ruta = fRutaPrueba(S("exchange/referencias/") + nombre + S(".txt"));
        // One back-end writes the reference, so the PostgreSQL output is still compared with the
        // text obtained from SQLite. After writing, the comparison below runs all the same.
        if (qEnvironmentVariableIsSet("PRADOMAR_ESCRIBE_REFERENCIAS") && m_motor == MotorBD::SQLite) {
            QDir().mkpath(QFileInfo(ruta).path());
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(texto.toUtf8());
        }
        // The QFile that wrote the reference has gone out of scope by here, so its buffer is
        // already flushed to disk.
        QFile f(ruta);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(ruta));
        QCOMPARE(texto, QString::fromUtf8(f.readAll()));
        QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), paginas);
    }

private slots:
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET NombreResp = 'ANA PRADO MAR' WHERE Id = '99'")));
        gConfiguracion().NombreExplotacion = S("GRANJA DE PRUEBA");
        // Ages depend on the current day. Fixing it keeps the printed text equal to the references
        // and the order by age stable.
        clsFormulaInforme::pFijaHoy(QDate(2024, 5, 10));
        QString base;
        m_carpeta = fCreaCarpetasLector(S("99"), base);
        QVERIFY(!m_carpeta.isEmpty());
    }
    void cleanupTestCase() {
        clsFormulaInforme::pFijaHoy(QDate());
        // The session goes first, while the installation it works on still exists.
        pCierraSesionPrueba();
        m_datos.reset();
    }
    void init() {
        // Several tests insert the same code, BE123456789, so rows left from an earlier one would
        // affect the insert or the census check.
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Ganado")));
        QDir d(m_carpeta);
        // QDir::Files lists this folder without descending, so files already filed in FicBajas
        // remain.
        for (const QString& f : d.entryList(QDir::Files)) QVERIFY(d.remove(f));
    }

    // The names fix how files are classed: M2404150001 and G2404150002 are treatments, B0001 and
    // alta are not. The extension matches in upper or lower case, and nota.txt appears in neither
    // list.
    void pendientesDeUnaClase() {
        QVERIFY(fFichero(m_carpeta + S("/B0001.M90"), {}));
        QVERIFY(fFichero(m_carpeta + S("/alta.m90"), {}));
        QVERIFY(fFichero(m_carpeta + S("/M2404150001.M90"), {}));
        QVERIFY(fFichero(m_carpeta + S("/G2404150002.m90"), {}));
        QVERIFY(fFichero(m_carpeta + S("/nota.txt"), {}));
        bool hay = false;
        QStringList otros = fFicherosPendientes(m_carpeta, false, &hay);
        // The order of a folder listing is not part of what is tested. Sorting is case sensitive,
        // which puts B0001.M90 before alta.m90.
        otros.sort();
        QVERIFY(hay);
        QCOMPARE(otros, (QStringList{S("B0001.M90"), S("alta.m90")}));
        QStringList tratamientos = fFicherosPendientes(m_carpeta, true);
        tratamientos.sort();
        QCOMPARE(tratamientos, (QStringList{S("G2404150002.m90"), S("M2404150001.M90")}));
        // only treatment files: none of the other kind, but the folder is not empty
        QVERIFY(QFile::remove(m_carpeta + S("/B0001.M90")) && QFile::remove(m_carpeta + S("/alta.m90")));
        QVERIFY(fFicherosPendientes(m_carpeta, false, &hay).isEmpty());
        QVERIFY(hay);
    }

    void anadeCodigo() {
        const QString ruta = m_carpeta + S("/B0002.M90");
        // init() has emptied the folder, so this first call also has to create the file.
        QVERIFY(fAnadeCodigoLector(ruta, S("ES0123")));
        QVERIFY(fAnadeCodigoLector(ruta, S("12345678901234567890")));
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("ES0123          \r\n1234567890123456\r\n"));
        // A QFile that is open cannot be opened again in another mode.
        f.close();
        // a short last record counts as a record: the next goes after its whole length
        QVERIFY(f.open(QIODevice::Append));
        // The file now has 39 bytes: two records of 18 and three bytes of a third. Reading back
        // ABC and X as separate codes shows that the new one was not joined to the short record.
        f.write("ABC");
        f.close();
        QVERIFY(fAnadeCodigoLector(ruta, S("X")));
        QStringList codigos;
        QVERIFY(fCodigosLector(ruta, codigos));
        QCOMPARE(codigos, (QStringList{S("ES0123"), S("1234567890123456"), S("ABC"), S("X")}));
    }

    void archiva() {
        QVERIFY(fFichero(m_carpeta + S("/B0003.M90"), {S("1")}));
        // The destination already exists with two records. Finding the single code 1 there
        // afterwards proves that filing replaces the old file and does not append to it.
        QVERIFY(fFichero(m_carpeta + S("/FicBajas/000000000000000007.M90"), {S("viejo"), S("viejo")}));
        QVERIFY(fArchivaFicheroLector(m_carpeta, S("B0003.M90"), S("FicBajas"), S("000000000000000007.M90")));
        QVERIFY(!QFile::exists(m_carpeta + S("/B0003.M90")));
        QStringList codigos;
        QVERIFY(fCodigosLector(m_carpeta + S("/FicBajas/000000000000000007.M90"), codigos));
        QCOMPARE(codigos, QStringList{S("1")});
        // no kind folder to copy into, or a name that is not a plain file name: the file stays
        QVERIFY(fFichero(m_carpeta + S("/B0004.M90"), {S("2")}));
        QVERIFY(!fArchivaFicheroLector(m_carpeta, S("B0004.M90"), S("NoExiste"), S("x.M90")));
        QVERIFY(!fArchivaFicheroLector(m_carpeta, S("B0004.M90"), S("FicBajas"), S("../x.M90")));
        QVERIFY(QFile::exists(m_carpeta + S("/B0004.M90")));
        QVERIFY(!QFile::exists(m_carpeta + S("/NoExiste/x.M90")));
    }

    void comprobacion() {
        QVERIFY(fAnimal(S("BE123456789"), QDate(2022, 1, 15), S("L1")));
        QVERIFY(fAnimal(S("PT000000001"), QDate(2022, 1, 15), S("L1")));
        // The rows below convert by their first three digits: 056123456789 becomes BE123456789 and
        // 620000000001 becomes PT000000001.
        const QString ruta = m_carpeta + S("/B0005.M90");
        // found, found again, not in the census, no conversion rule (13 characters)
        QVERIFY(fFichero(ruta, {S("056123456789"), S("620000000001"), S("056123456789"), S("056999999999"),
                                S("1234567890123")}));
        QVector<tCodigoLeido> filas;
        QVERIFY(fLeeFicheroRecibido(ruta, filas));
        QCOMPARE(filas.size(), 5);
        QCOMPARE(filas[0].conversion, S("BE123456789"));
        QCOMPARE(filas[1].conversion, S("PT000000001"));
        QCOMPARE(filas[4].conversion, QString());
        QVector<int> faltan;
        QString error;
        QVERIFY(fCodigosSinCenso(filas, faltan, error));
        // The results are positions in filas, counted from zero. Row 2 repeats a code that was
        // found and is not reported; row 3 converts but has no animal; row 4 has no conversion to
        // look up.
        QCOMPARE(faltan, (QVector<int>{3, 4}));
        const QVector<tTrozoInforme> informe = fInformeComprobacion(S("B0005.M90"), filas, faltan);
        QString texto;
        for (const auto& t : informe) texto += t.texto;
        // The report lists conversions, not the codes read, so the row without one leaves a bare
        // dash.
        QCOMPARE(texto, S("                COMPROBACIÓN CON ERRORES \r\n"
                          "                ----------------------------------------------\r\n"
                          "                           FICHERO B0005.M90\r\n\r\n"
                          "  CÓDIGOS NO ENCONTRADOS...... \r\n\r\n"
                          "     - BE999999999\r\n"
                          "     - \r\n"));
        QCOMPARE(informe.first().color, qRgb(192, 0, 0));
        QCOMPARE(informe.last().color, qRgb(0, 0, 128));
        // every code found
        filas.resize(3);
        // faltan still holds 3 and 4 from the previous call, positions past the end of the
        // shortened list, so the function must clear it before filling it.
        QVERIFY(fCodigosSinCenso(filas, faltan, error));
        QVERIFY(faltan.isEmpty());
        texto.clear();
        for (const auto& t : fInformeComprobacion(S("B0005.M90"), filas, faltan)) texto += t.texto;
        QVERIFY(texto.contains(S("        ¡ ¡ ¡ ¡ COMPROBACIÓN SATISFACTORIA ! ! ! !\r\n")));
        QVERIFY(texto.endsWith(S("                       FICHERO B0005.M90 ¡ ¡ OK ! ! ")));
    }

    void linDoc() {
        QVERIFY(fAnimal(S("BE123456789"), QDate(2022, 1, 15), S("L1")));
        const QVector<tCodigoLeido> filas = {{S("056123456789"), S("BE123456789")},
                                             {S("056123456789"), S("BE123456789")},
                                             {S("056999999999"), S("BE999999999")},
                                             {QString(), QString()},
                                             {S("1234567890123"), QString()}};
        QString error;
        // Five rows read become three in the table: the repeated code is stored once and the blank
        // one is skipped, while the code without a conversion is kept as not existing.
        QVERIFY2(fLlenaLinDoc(filas, false, error), qPrintable(error));
        QCOMPARE(fFilasTexto(gConFiches2(), S("SELECT Codigo, Conver, Existe, IdExp FROM LinDoc ORDER BY Codigo")),
                 (QVector<QStringList>{{S("056123456789"), S("BE123456789"), S("S"), S("99")},
                                       {S("056999999999"), S("BE999999999"), S("N"), S("99")},
                                       {S("1234567890123"), QString(), S("N"), S("99")}}));
        // With true, just the codes found in the census are stored. Getting a single row also
        // shows that the table is emptied before it is filled.
        QVERIFY(fLlenaLinDoc(filas, true, error));
        QCOMPARE(fFilasTexto(gConFiches2(), S("SELECT Codigo FROM LinDoc")), (QVector<QStringList>{{S("056123456789")}}));
    }

    void ordenCenso_data() {
        QTest::addColumn<int>("opcion");
        QTest::addColumn<QStringList>("campos");
        // No option chosen gives an empty list, that is, no sort fields.
        QTest::newRow("ninguna") << -1 << QStringList();
        QTest::newRow("Por Lote") << 0
                                  << QStringList{S("{Ganado.NumLote}"), S("{Ganado.FechaAlt}"), S("{Ganado.Codigo}")};
        QTest::newRow("Por Fecha de Alta") << 1 << QStringList{S("{Ganado.FechaAlt}"), S("{Ganado.Codigo}")};
        QTest::newRow("Por Codigo") << 2 << QStringList{S("{Ganado.Codigo}"), S("{Ganado.FechaAlt}")};
        QTest::newRow("Por Fecha Nacimiento")
            << 3 << QStringList{S("{Ganado.FechaNac}"), S("{Ganado.FechaAlt}"), S("{Ganado.Codigo}")};
        // The age is a report formula, marked by the @, whereas the other names are table columns.
        // The fields after the first one break ties.
        QTest::newRow("Por Edad") << 4 << QStringList{S("{@Edad}"), S("{Ganado.Codigo}")};
        QTest::newRow("Por Nº Abreviado") << 5 << QStringList{S("{Ganado.NumAbre}"), S("{Ganado.Codigo}")};
    }
    void ordenCenso() {
        QFETCH(int, opcion);
        QFETCH(QStringList, campos);
        QCOMPARE(fOrdenCensoLector(opcion), campos);
    }

    // 130 codes not in the census: 51 on the first page, 52 on the second, 27 on the third.
    void listadoComprobacion() {
        QVector<tCodigoLeido> filas;
        QVector<int> faltan;
        for (int i = 1; i <= 130; ++i) {
            // The number is padded with zeros to nine digits, so i = 130 gives 056000000130 and
            // BE000000130.
            filas << tCodigoLeido{S("056%1").arg(i, 9, 10, QLatin1Char('0')), S("BE%1").arg(i, 9, 10, QLatin1Char('0'))};
            faltan << i - 1;
        }
        const QString pdf = QDir(m_salida.path()).filePath(S("comprobacion.pdf"));
        {
            // The inner block destroys the writer, so that the PDF is finished before its text is
            // extracted.
            QPdfWriter w(pdf);
            w.setPageSize(QPageSize(QPageSize::A4));
            w.setPageMargins(QMarginsF(0, 0, 0, 0));
            w.setResolution(1440);
            QVERIFY(fImprimeComprobacionLector(S("B0130.M90"), filas, faltan, &w));
        }
        pComparaConReferencia(pdf, S("ComprobacionLector"), 3);
        // pdftotext ends each page with a form feed, and the empty piece after the last is
        // dropped. Index 2 is therefore the third page, which starts at code 104 (51 + 52 + 1) and
        // ends at 130.
        const QStringList paginas = clsFicherosInforme::fTextoPdf(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY(paginas.value(2).contains(S("Pág.- 3")));
        QVERIFY(paginas.value(2).contains(S("056000000130")));
        QVERIFY(paginas.value(1).contains(S("NOMBRE FICHERO.... B0130.M90")));
    }

    void listados() {
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("BE123456789"), QDate(2022, 1, 15), S("L2")));
        QVERIFY(fAnimal(S("BE000000002"), QDate(2021, 3, 10), S("L1")));
        QVERIFY(fAnimal(S("BE000000003"), QDate(2023, 2, 1), S("L1")));
        // One code is repeated and the last has no animal in the census, so both listings are
        // tried with a duplicate and a missing animal.
        const QVector<tCodigoLeido> filas = {{S("056123456789"), S("BE123456789")},
                                             {S("056000000002"), S("BE000000002")},
                                             {S("056000000003"), S("BE000000003")},
                                             {S("056000000002"), S("BE000000002")},
                                             {S("056999999999"), S("BE999999999")}};
        const QString documento = QDir(m_salida.path()).filePath(S("LDocumento"));
        clsAvisos avisos;
        QVERIFY(fImprimeDocumentoLector(S("B0009.M90"), filas, avisos, documento));
        pComparaConReferencia(documento + S(".pdf"), S("LDocumento"), 1);
        // by age: the youngest (least months) first
        const QString censo = QDir(m_salida.path()).filePath(S("LCenActuM90"));
        // Option 4 sorts by age and then code. On the fixed day, 10 May 2024, the animals are 15,
        // 27 and 38 months old, which gives the order BE000000003, BE123456789, BE000000002.
        QVERIFY(fImprimeCensoLector(filas, 4, avisos, censo));
        // The same avisos went through both listings, so neither the duplicate nor the missing
        // animal may leave a notice.
        QVERIFY(avisos.fVacio());
        pComparaConReferencia(censo + S(".pdf"), S("LCenActuM90"), 1);
        const QString texto = clsFicherosInforme::fTextoPdf(censo + S(".pdf"));
        QVERIFY(texto.indexOf(S("BE000000003")) < texto.indexOf(S("BE123456789")));
        QVERIFY(texto.indexOf(S("BE123456789")) < texto.indexOf(S("BE000000002")));
        QVERIFY(!texto.contains(S("BE999999999")));
        QVERIFY(mensajes.textos().isEmpty());
    }
};

int main(int argc, char** argv) {
    // Qt needs the application object before text can be painted, even into a PDF.
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_ficherosrecibidos>(argc, argv);
}

#include "tst_ficherosrecibidos.moc"
