/*
 * Checks how clsLibroCalculo reads .xlsx and .xls workbooks: cell types, dates, choice of sheet,
 * limits, refusals and cell references. For most .xlsx cases fPartes gathers the XML parts,
 * fEscribeZip packs them into a file in the temporary folder and fAbre opens it by path. The
 * expected values depend on positions inside the XML constants (shared text index, style index,
 * cell reference), so a change in one constant has to be followed in the others and in the tests.
 * The folder is shared by the tests, which is why each case uses its own file name.
 */
#include <QtTest>

#include "RutasPrueba.h"
#include "platform/LibroCalculo.h"

#include <minizip/zip.h>

// Workbooks made here part by part (a zip of XML texts), so each case shows exactly what the
// file holds; and workbooks made by a spreadsheet program from libros/libro.csv.
namespace {

using Partes = QList<QPair<QString, QByteArray>>;

// Writes the parts as deflated entries, in the order given, replacing what the path held. The
// tests wrap the call in QVERIFY so that a workbook that could not be made is not mistaken for one
// that could not be read.
bool fEscribeZip(const QString& ruta, const Partes& partes) {
    zipFile z = zipOpen64(QFile::encodeName(ruta).constData(), APPEND_STATUS_CREATE);
    if (!z)
        return false;
    for (const auto& p : partes) {
        zip_fileinfo info{};
        if (zipOpenNewFileInZip64(z, p.first.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                  Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0) != ZIP_OK)
            return false;
        zipWriteInFileInZip(z, p.second.constData(), unsigned(p.second.size()));
        zipCloseFileInZip(z);
    }
    // Closing writes the zip's central directory, without which a reader cannot find the entries,
    // so the result depends on it too.
    return zipClose(z, nullptr) == ZIP_OK;
}

// First link of the chain a reader follows: the package relations lead to xl/workbook.xml, whose
// sheets carry relation ids that kRelLibro turns into parts.
const char* kRaiz =
    R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";

// The order of the sheets sets their index: Compra is 0 and Otra is 1. Their r:id values must
// match the ids in kRelLibro. The flag switches the day from which date numbers count.
QByteArray fLibro(bool fecha1904) {
    return QByteArray(R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
                      R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)") +
           (fecha1904 ? R"(<workbookPr date1904="1"/>)" : "<workbookPr/>") +
           R"(<sheets><sheet name="Compra" sheetId="1" r:id="rId1"/><sheet name="Otra" sheetId="2" r:id="rId2"/></sheets></workbook>)";
}

// The two sheet targets are written differently on purpose of coverage: the first is relative to
// xl/, the second starts at the package root. The second part is called hoja2.xml, so it can only
// be reached through its relation, not by supposing sheet2.xml.
const char* kRelLibro =
    R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/hoja2.xml"/>)"
    R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)"
    R"(<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>)";

// Cells refer to these texts by position: 0 is MACHO, 1 is the text in two runs. The second run
// ends in a preserved space, which the test expects to keep.
const char* kTextos =
    R"(<?xml version="1.0"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<si><t>MACHO</t></si><si><r><t>Peña</t></r><r><rPr><b/></rPr><t xml:space="preserve">rroya </t></r><rPh><t>FONETICA</t></rPh></si></sst>)";

// Styles: 0 general, 1 built-in date 14, 2 own "dd/mm/yyyy", 3 own date and time, 4 own time,
// 5 two decimals (a number), 6 a quoted text with letters d and y (a number).
const char* kEstilos =
    R"(<?xml version="1.0"?><styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<numFmts count="4"><numFmt numFmtId="164" formatCode="dd/mm/yyyy"/><numFmt numFmtId="165" formatCode="dd/mm/yyyy\ hh:mm"/>)"
    R"(<numFmt numFmtId="166" formatCode="[h]:mm"/><numFmt numFmtId="167" formatCode="0&quot; dy&quot;"/></numFmts>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>)"
    R"(<cellXfs count="7"><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="166"/>)"
    R"(<xf numFmtId="2"/><xf numFmtId="167"/></cellXfs></styleSheet>)";

QByteArray fHoja(const QByteArray& filas) {
    return R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
           filas + "</sheetData></worksheet>";
}

// Row 1 has one cell for each t attribute, row 2 one number for each style, and row 3 mixes cells
// with and without a reference. Rows 4 to 9 are absent, so that the row count can be told apart
// from the number of row elements.
const char* kFilas =
    R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="inlineStr"><is><t>en línea</t></is></c>)"
    R"(<c r="D1" t="str"><f>A1</f><v>calculado</v></c><c r="E1" t="b"><v>1</v></c><c r="F1" t="e"><v>#DIV/0!</v></c></row>)"
    R"(<row r="2"><c r="A2"><v>250.5</v></c><c r="B2" s="1"><v>43895</v></c><c r="C2" s="2"><v>43895</v></c>)"
    R"(<c r="D2" s="3"><v>43895.75</v></c><c r="E2" s="4"><v>0.5</v></c><c r="F2" s="5"><v>3</v></c><c r="G2" s="6"><v>7</v></c></row>)"
    R"(<row r="3"><c><v>1</v></c><c><v>2</v></c><c r="E3"><v>5</v></c><c><v>6</v></c></row>)"
    R"(<row r="10"><c r="B10"><v>900</v></c></row>)";

// Only the first sheet's rows and the date base vary; the second sheet always has the single cell
// C4. The content types part is left empty, so these workbooks open only while the reader finds
// its parts through the relations.
Partes fPartes(bool fecha1904, const QByteArray& filas = kFilas) {
    return {{QStringLiteral("[Content_Types].xml"), "<Types/>"},
            {QStringLiteral("_rels/.rels"), kRaiz},
            {QStringLiteral("xl/workbook.xml"), fLibro(fecha1904)},
            {QStringLiteral("xl/_rels/workbook.xml.rels"), kRelLibro},
            {QStringLiteral("xl/sharedStrings.xml"), kTextos},
            {QStringLiteral("xl/styles.xml"), kEstilos},
            {QStringLiteral("xl/worksheets/sheet1.xml"), fHoja(filas)},
            {QStringLiteral("xl/worksheets/hoja2.xml"), fHoja(R"(<row r="4"><c r="C4" t="inlineStr"><is><t>segunda</t></is></c></row>)")}};
}

}  // namespace

class tst_librocalculo : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row; a failure here keeps the test body from running
    // without a folder.
    void init() { QVERIFY(m_dir.isValid()); }
    void valoresDeUnXlsx();
    void fechasDesde1904();
    void segundaHoja();
    void limitesDeFilasYTamano();
    void ficherosQueNoSeLeen_data();
    void ficherosQueNoSeLeen();
    void libroDeUnaHojaDeCalculo_data();
    void libroDeUnaHojaDeCalculo();
    void referencias_data();
    void referencias();

private:
    QString fRuta(const QString& nombre) { return m_dir.filePath(nombre); }
    QTemporaryDir m_dir;
};

void tst_librocalculo::valoresDeUnXlsx() {
    const QString ruta = fRuta(QStringLiteral("valores.xlsx"));
    QVERIFY(fEscribeZip(ruta, fPartes(false)));
    QString error;
    auto libro = clsLibroCalculo::fAbre(ruta, &error);
    QVERIFY2(libro, qPrintable(error));
    QCOMPARE(libro->fHojas(), QStringList({QStringLiteral("Compra"), QStringLiteral("Otra")}));
    QCOMPARE(libro->fHojaActiva(), 0);
    // The size is that of the last used row and column, not a count of elements: four row elements
    // give 10 because of B10, and G2 gives 7 columns.
    QCOMPARE(libro->fFilas(), 10);
    QCOMPARE(libro->fColumnas(), 7);

    QCOMPARE(libro->fCelda(1, 1), QVariant(QStringLiteral("MACHO")));
    QCOMPARE(libro->fCelda(1, 2), QVariant(QStringLiteral("Peñarroya ")));  // runs joined, no phonetic guide
    QCOMPARE(libro->fCelda(1, 3), QVariant(QStringLiteral("en línea")));
    QCOMPARE(libro->fCelda(1, 4), QVariant(QStringLiteral("calculado")));
    QCOMPARE(libro->fCelda(1, 5), QVariant(true));
    QVERIFY(!libro->fCelda(1, 6).isValid());  // error value

    QCOMPARE(libro->fCelda(2, 1), QVariant(250.5));
    // Style indexes count from the first xf of cellXfs. If the one in cellStyleXfs were counted
    // too, s="1" would land on the general format and this cell would read as the number 43895.
    QCOMPARE(libro->fCelda(2, 2), QVariant(QDate(2020, 3, 5)));
    QCOMPARE(libro->fCelda(2, 3), QVariant(QDate(2020, 3, 5)));
    // The fraction is the part of the day: 0.75 × 24 = 18 hours.
    QCOMPARE(libro->fCelda(2, 4), QVariant(QDateTime(QDate(2020, 3, 5), QTime(18, 0))));
    // A time format on a value below 1 gives a time alone, with no date.
    QCOMPARE(libro->fCelda(2, 5), QVariant(QTime(12, 0)));
    QCOMPARE(libro->fCelda(2, 6), QVariant(3.0));
    QCOMPARE(libro->fCelda(2, 7), QVariant(7.0));

    // cells without a reference follow the one before them
    QCOMPARE(libro->fCelda(3, 1), QVariant(1.0));
    QCOMPARE(libro->fCelda(3, 2), QVariant(2.0));
    QCOMPARE(libro->fCelda(3, 6), QVariant(6.0));
    QVERIFY(!libro->fCelda(3, 3).isValid());
    QCOMPARE(libro->fCelda(10, 2), QVariant(900.0));

    // Texts use a point for decimals, no decimals for whole numbers and day/month/year for dates.
    // A cell outside the sheet gives an empty text, and rows count from 1, so row 0 has no value.
    QCOMPARE(libro->fTexto(2, 1), QStringLiteral("250.5"));
    QCOMPARE(libro->fTexto(2, 2), QStringLiteral("05/03/2020"));
    QCOMPARE(libro->fTexto(10, 2), QStringLiteral("900"));
    QCOMPARE(libro->fTexto(99, 99), QString());
    QVERIFY(!libro->fCelda(0, 1).isValid());
}

void tst_librocalculo::fechasDesde1904() {
    const QString ruta = fRuta(QStringLiteral("1904.xlsx"));
    QVERIFY(fEscribeZip(ruta, fPartes(true)));
    QString error;
    auto libro = clsLibroCalculo::fAbre(ruta, &error);
    QVERIFY2(libro, qPrintable(error));
    // the same day number is 1462 days later when the workbook counts from 1904
    QCOMPARE(libro->fCelda(2, 2), QVariant(QDate(2020, 3, 5).addDays(1462)));
    // The second argument chooses the 1904 base, where day 0 is the first date; in the 1900 base
    // day 1 is.
    QCOMPARE(fFechaDeSerie(0, true, false, false), QVariant(QDate(1904, 1, 1)));
    QCOMPARE(fFechaDeSerie(1, false, false, false), QVariant(QDate(1900, 1, 1)));
    // The 1900 base counts a 29 February that did not exist, as day 60. Adding 60 days to 1
    // January 1900 would give 2 March, so from 61 on one day has to be taken off.
    QCOMPARE(fFechaDeSerie(61, false, false, false), QVariant(QDate(1900, 3, 1)));
}

void tst_librocalculo::segundaHoja() {
    const QString ruta = fRuta(QStringLiteral("hojas.xlsx"));
    QVERIFY(fEscribeZip(ruta, fPartes(false)));
    QString error;
    auto libro = clsLibroCalculo::fAbre(ruta, &error);
    QVERIFY(libro);
    // Sheet indexes count from 0, unlike rows and columns.
    QVERIFY(libro->fSeleccionaHoja(1, &error));
    QCOMPARE(libro->fCelda(4, 3), QVariant(QStringLiteral("segunda")));
    // A1 held MACHO in the first sheet: selecting another must leave nothing of the former one
    // behind.
    QVERIFY(!libro->fCelda(1, 1).isValid());
    QVERIFY(!libro->fSeleccionaHoja(2, &error));
    QVERIFY(error.contains(QStringLiteral("hojas.xlsx")));
}

void tst_librocalculo::limitesDeFilasYTamano() {
    QByteArray filas;
    // Each row has a cell in column A and another in Z, the 26th, so both the row limit and the
    // column limit below are exceeded.
    for (int f = 1; f <= 1200; ++f)
        filas += "<row r=\"" + QByteArray::number(f) + "\"><c r=\"A" + QByteArray::number(f) + "\"><v>" +
                 QByteArray::number(f) + "</v></c><c r=\"Z" + QByteArray::number(f) + "\"><v>1</v></c></row>";
    const QString ruta = fRuta(QStringLiteral("largo.xlsx"));
    QVERIFY(fEscribeZip(ruta, fPartes(false, filas)));
    QString error;
    clsLibroCalculo::Limites limites;
    limites.filas = 1000;
    limites.columnas = 20;
    auto libro = clsLibroCalculo::fAbre(ruta, &error, limites);
    QVERIFY2(libro, qPrintable(error));
    // Going over these limits does not refuse the workbook: rows 1001 to 1200 and column Z are
    // left out, and the sizes count only what was kept.
    QCOMPARE(libro->fFilas(), 1000);
    QCOMPARE(libro->fColumnas(), 1);
    QVERIFY(!libro->fCelda(1001, 1).isValid());
    QCOMPARE(libro->fCelda(1000, 1), QVariant(1000.0));

    // a part that unpacks beyond the limit is refused, naming the file
    limites = {};
    // The other limits are back at their defaults, so only the size can cause the refusal. Each
    // row takes about 60 bytes, so the sheet unpacks to over 70,000, while the other parts stay
    // below 4096.
    limites.bytesParte = 4096;
    QVERIFY(!clsLibroCalculo::fAbre(ruta, &error, limites));
    QVERIFY2(error.contains(QStringLiteral("largo.xlsx")) && error.contains(QStringLiteral("demasiado grande")),
             qPrintable(error));
}

// Each row gives a file name, its bytes and a piece of the message expected. The damaged files are
// derived from the good ones, so those must be readable before any row is added.
void tst_librocalculo::ficherosQueNoSeLeen_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<QString>("causa");

    QFile xls(fRutaPrueba(QStringLiteral("platform/libros/libro.xls")));
    QVERIFY(xls.open(QIODevice::ReadOnly));
    QByteArray buenXls = xls.readAll();
    QFile xlsx(fRutaPrueba(QStringLiteral("platform/libros/libro.xlsx")));
    QVERIFY(xlsx.open(QIODevice::ReadOnly));
    const QByteArray buenXlsx = xlsx.readAll();

    QTest::newRow("texto con nombre de xlsx") << "texto.xlsx" << QByteArray("Crotal;Fecha\r\nES01;05/03/2020\r\n")
                                              << "no es un libro";
    QTest::newRow("vacío") << "vacio.xlsx" << QByteArray() << "vacío";
    // The first half keeps the zip signature but loses the central directory, which is at the end;
    // the cause must therefore be damage and not a file of another kind.
    QTest::newRow("xlsx cortado") << "cortado.xlsx" << buenXlsx.left(buenXlsx.size() / 2) << "dañado";
    QByteArray sinLibro;
    {
        // A well-formed zip with no workbook inside. It is written to disk and read back because
        // the table carries contents, not paths.
        const QString r = fRuta(QStringLiteral("zip.tmp"));
        fEscribeZip(r, {{QStringLiteral("otro.txt"), "nada"}});
        QFile f(r);
        f.open(QIODevice::ReadOnly);
        sinLibro = f.readAll();
    }
    QTest::newRow("zip sin libro") << "zip.xlsx" << sinLibro << "no es un libro";
    QByteArray xlsDanado = buenXls;
    // The first 512 bytes, the header of the compound file an .xls is, stay intact; everything
    // after them is overwritten, so the file still looks like an .xls but its contents cannot be
    // followed.
    for (int i = 512; i < xlsDanado.size(); ++i)
        xlsDanado[i] = char(0xFF);
    QTest::newRow("xls dañado") << "danado.xls" << xlsDanado << "dañado";
    QTest::newRow("xls cortado") << "cortado.xls" << buenXls.left(600) << "dañado";
}

void tst_librocalculo::ficherosQueNoSeLeen() {
    QFETCH(QString, nombre);
    QFETCH(QByteArray, contenido);
    QFETCH(QString, causa);
    const QString ruta = fRuta(nombre);
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenido);
    // Closed before opening the workbook, so that the bytes are on disk and not in the buffer of
    // QFile.
    f.close();
    QString error;
    QVERIFY(!clsLibroCalculo::fAbre(ruta, &error));
    QVERIFY2(error.contains(nombre) && error.contains(causa), qPrintable(error));

    // A missing file has its own message, different from those for contents that cannot be read.
    QVERIFY(!clsLibroCalculo::fAbre(fRuta(QStringLiteral("no-esta.xlsx")), &error));
    QVERIFY(error.contains(QStringLiteral("No se encuentra el fichero")));
}

void tst_librocalculo::libroDeUnaHojaDeCalculo_data() {
    QTest::addColumn<QString>("fichero");
    QTest::newRow("xlsx") << fRutaPrueba(QStringLiteral("platform/libros/libro.xlsx"));
    QTest::newRow("xls") << fRutaPrueba(QStringLiteral("platform/libros/libro.xls"));
}

// libro.xlsx and libro.xls were made from libro.csv by a spreadsheet program (convert to xlsx
// and to xls); both read the same.
void tst_librocalculo::libroDeUnaHojaDeCalculo() {
    QFETCH(QString, fichero);
    QString error;
    auto libro = clsLibroCalculo::fAbre(fichero, &error);
    QVERIFY2(libro, qPrintable(error));
    QCOMPARE(libro->fHojas().size(), 1);
    QCOMPARE(libro->fFilas(), 4);
    QCOMPARE(libro->fColumnas(), 5);
    QCOMPARE(libro->fCelda(1, 1), QVariant(QStringLiteral("Crotal")));
    QCOMPARE(libro->fCelda(2, 1), QVariant(QStringLiteral("ES012345678901")));
    QCOMPARE(libro->fCelda(2, 2), QVariant(QDate(2020, 3, 5)));
    QCOMPARE(libro->fCelda(3, 2), QVariant(QDate(2021, 12, 31)));
    QCOMPARE(libro->fCelda(2, 4), QVariant(250.5));
    QCOMPARE(libro->fTexto(3, 4), QStringLiteral("300"));
    QCOMPARE(libro->fCelda(4, 1), QVariant(QStringLiteral("Peñarroya ñ")));
    QCOMPARE(libro->fCelda(4, 3), QVariant(QStringLiteral("VACA")));
    QCOMPARE(libro->fCelda(4, 4), QVariant(0.25));
    // E4 is empty although the sheet has five columns: a cell inside the size may still have no
    // value.
    QVERIFY(!libro->fCelda(4, 5).isValid());
    QCOMPARE(libro->fTexto(4, 2), QStringLiteral("01/01/1999"));
}

void tst_librocalculo::referencias_data() {
    QTest::addColumn<QString>("ref");
    QTest::addColumn<int>("fila");
    QTest::addColumn<int>("columna");
    QTest::newRow("B10") << "B10" << 10 << 2;
    // The reference is in lower case, which must be accepted as well.
    QTest::newRow("L15") << "l15" << 15 << 12;
    QTest::newRow("AA1") << "AA1" << 1 << 27;
    // Last cell of an .xlsx sheet. Letters work as digits in base 26 with A as 1: X, F, D give 24
    // × 676 + 6 × 26 + 4 = 16384.
    QTest::newRow("XFD1048576") << "XFD1048576" << 1048576 << 16384;
    QTest::newRow("sin fila") << "B" << 0 << 0;
    QTest::newRow("sin columna") << "10" << 0 << 0;
    QTest::newRow("fila 0") << "A0" << 0 << 0;
    // The whole text must be a reference; a valid beginning such as A1 is not enough.
    QTest::newRow("basura") << "A1x" << 0 << 0;
}

void tst_librocalculo::referencias() {
    QFETCH(QString, ref);
    QFETCH(int, fila);
    QFETCH(int, columna);
    int f = 0, c = 0;
    // A row of 0 in the table marks a reference to be refused, and then both outputs must be 0 as
    // well.
    QCOMPARE(clsLibroCalculo::fReferencia(ref, &f, &c), fila > 0);
    QCOMPARE(f, fila);
    QCOMPARE(c, columna);
}

QTEST_GUILESS_MAIN(tst_librocalculo)
#include "tst_librocalculo.moc"
