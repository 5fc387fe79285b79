// The report engine over a fresh SQLite file: pagination, page numbers, groups with their
// totals, subreports, sort fields, the PDF (read back with pdftotext) and the xlsx export
// (unzipped and read back).

#include <QTemporaryDir>
#include <QtTest>

#include "clsFicherosInforme.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"
#include "platform/report/clsMotorInforme.h"

namespace {

// 45 animals of three breeds; weights 100..144.
const char* kPlantillaLista = R"(<informe nombre="LPrueba">
  <pagina papel="A4" superior="10" inferior="10" izquierda="10" derecha="10"/>
  <parametro nombre="Titulo" tipo="texto" defecto="SIN TITULO"/>
  <tabla nombre="Animales" fichero="FICHES"/>
  <orden campo="{Animales.Codigo}"/>
  <banda tipo="cabeceraPagina" alto="20">
    <texto x="0" y="0" ancho="120" alto="6" negrita="si">LISTADO DE PRUEBA {?Titulo}</texto>
  </banda>
  <banda tipo="detalle" alto="10">
    <campo x="0" y="0" ancho="40" alto="5" ref="{Animales.Codigo}"/>
    <campo x="50" y="0" ancho="30" alto="5" ref="{Animales.Peso}" formato="#,##0.00" alineacion="derecha"/>
    <campo x="90" y="0" ancho="30" alto="5" ref="{Animales.FechaAlt}" formato="dd/MM/yyyy"/>
  </banda>
  <banda tipo="piePagina" alto="10">
    <pagina x="100" y="2" ancho="80" alto="5" alineacion="derecha">Página {pagina} de {paginas}</pagina>
  </banda>
</informe>)";

}  // namespace

// Qt Test runs initTestCase once, then the other private slots in declaration order, with cleanup
// after each test function and each data row. All tests share one database, so a test that adds a
// table drops it again. Every call to fGenera that gets past loading the template runs the engine
// twice, once keeping all pages and once page by page. A mismatch is parked in m_diferencia and
// becomes a failure in cleanup.
class tst_motor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void paginacionDeterminista();
    void gruposConTotalesYSaltoDePagina();
    void subinformeEnlazadoConFormulaExtra();
    void ordenSustituido();
    void bandaMasAltaQueLaPagina();
    void exportaXlsx();
    void formulaErroneaEsError();
    void aliasDeTabla();
    void valoresComoSeLeyeron();
    void ordenDelListadoSobreElDeLaConsulta_data();
    void ordenDelListadoSobreElDeLaConsulta();
    void formatos_data();
    void formatos();
    void cleanup();

private:
    // Lays the same listing out page by page (clsMotorInforme::fPrepara) and notes in
    // m_diferencia where it differs from the kept pages: count, every drawing, the PDF's text
    // and the spreadsheet.
    void pComparaPorPaginas(clsMotorInforme& m, bool generado, const clsDocumentoInforme& doc, const QString& error);
    // Empty means both layouts agreed. It is written deep inside fGenera and read only in cleanup,
    // so a mismatch fails the test even when the test's own checks pass.
    QString m_diferencia;
    // Returns the result of the run that keeps its pages. ajusta is optional and receives the
    // engine fully set up, just before it runs.
    bool fGenera(const QString& xml, clsDocumentoInforme& doc, QString& error,
                 const std::function<void(clsMotorInforme&)>& ajusta = {});
    // Declared before m_con so that it is destroyed after it: the connection object goes first,
    // then the directory holding its file.
    QTemporaryDir m_dir;
    clsConexionBD m_con;
};

// If a check fails here, Qt Test skips the test functions, so they can count on both tables being
// filled.
void tst_motor::initTestCase() {
    QVERIFY(m_dir.isValid());
    QVERIFY(m_con.fCreaBD(m_dir.filePath(QStringLiteral("Fiches01.db"))));
    QVERIFY(m_con.fEjecuta(QStringLiteral("CREATE TABLE Animales (Codigo TEXT, Raza TEXT, Peso REAL, FechaAlt TEXT)")));
    QVERIFY(m_con.fEjecuta(QStringLiteral("CREATE TABLE Razas (Codigo TEXT, Nombre TEXT)")));
    const QStringList razas = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")};
    // i fixes every column: i = 0 gives ES0001, breed 01, 100 kg and 2024-03-01; i = 44 gives
    // ES0045, breed 03, 144 kg and 2024-03-17. Expected values across the tests are worked out
    // from this rule, so changing it changes page limits, totals and sort results.
    for (int i = 0; i < 45; ++i) {
        // Codes are padded to four digits so that their text order equals their numeric order. The
        // day is i % 28 + 1, which stays within 1 to 28 and is valid in any month.
        QVERIFY(m_con.fEjecuta(QStringLiteral("INSERT INTO Animales VALUES (?, ?, ?, ?)"),
                               {QStringLiteral("ES%1").arg(i + 1, 4, 10, QLatin1Char('0')), razas[i % 3], 100.0 + i,
                                QStringLiteral("2024-03-%1 00:00:00").arg(i % 28 + 1, 2, 10, QLatin1Char('0'))}));
    }
    QVERIFY(m_con.fEjecuta(QStringLiteral("INSERT INTO Razas VALUES ('01', 'Retinta'), ('02', 'Avileña'), ('03', 'Limusin')")));
}

// A template that fails to load returns before any comparison, with the reason in error and
// m_diferencia untouched. The engine lives only inside this call, while doc belongs to the caller,
// who goes on to read and save its pages after the engine has been destroyed.
bool tst_motor::fGenera(const QString& xml, clsDocumentoInforme& doc, QString& error,
                        const std::function<void(clsMotorInforme&)>& ajusta) {
    auto p = std::make_shared<clsPlantillaInforme>();
    if (!p->fCarga(xml, error)) return false;
    clsMotorInforme m;
    m.plantilla = p;
    // Every table gets the same connection, whatever file its template names, so templates with
    // and without the fichero attribute read the same database.
    m.fConexion = [this](const clsTablaInforme&, QString&) { return &m_con; };
    // Runs last so that a test can override anything set above, and before both layouts so that
    // the two see the same settings.
    if (ajusta) ajusta(m);
    const bool ok = m.fGenera(doc, error);
    // Called for failed runs too, since the page by page run must then fail with the same message.
    pComparaPorPaginas(m, ok, doc, error);
    return ok;
}

// Returns nothing and asserts nothing: a QVERIFY here would leave only this function and the test
// would carry on. The same engine object is used again after its full run, so this also shows that
// a first run does not disturb a second.
void tst_motor::pComparaPorPaginas(clsMotorInforme& m, bool generado, const clsDocumentoInforme& doc,
                                   const QString& error) {
    clsDocumentoInforme pp;
    QString e;
    const bool ok = m.fPrepara(pp, e);
    // Both the result and the message have to match, so a fault reported by only one of the two
    // ways counts as a difference.
    if (ok != generado || e != error) {
        m_diferencia = QStringLiteral("page by page: %1 '%2', kept: %3 '%4'").arg(ok).arg(e).arg(generado).arg(error);
        return;
    }
    // Both ways failed alike, which is agreement, and there are no pages to compare.
    if (!ok) return;
    // The page by page document must know its page count while its own list of pages is still
    // empty: the count is there before any page is asked for.
    if (!pp.fEsPorPaginas() || pp.fNumPaginas() != doc.fNumPaginas() || !pp.paginas.isEmpty()) {
        m_diferencia = QStringLiteral("pages: %1 page by page, %2 kept").arg(pp.fNumPaginas()).arg(doc.fNumPaginas());
        return;
    }
    // Backwards too: a page asked for again after others is laid out again the same.
    for (int i = doc.fNumPaginas() - 1; i >= 0; --i) {
        const auto& a = doc.paginas[i].ops;
        const auto& b = pp.fPagina(i).ops;
        // The sizes are compared first, and the loop stops at the first unequal drawing, so b[k]
        // is never read past its end.
        bool igual = a.size() == b.size();
        for (int k = 0; igual && k < a.size(); ++k)
            igual = a[k].tipo == b[k].tipo && a[k].r == b[k].r && a[k].texto == b[k].texto && a[k].fuente == b[k].fuente &&
                    a[k].tamano == b[k].tamano && a[k].negrita == b[k].negrita && a[k].alineacion == b[k].alineacion;
        // Pages are visited from last to first, so the page named is the highest one that differs.
        if (!igual) {
            m_diferencia = QStringLiteral("page %1 differs").arg(i + 1);
            return;
        }
    }
    // From here on a difference does not end the function. The later checks still run, and the
    // last one that fails decides the message.
    if (pp.fTextoPaginas() != doc.fTextoPaginas()) m_diferencia = QStringLiteral("page texts differ");
    // The four names are the same in every call, so each comparison writes over the files of the
    // one before.
    const QString pdfA = m_dir.filePath(QStringLiteral("guardadas.pdf")), pdfB = m_dir.filePath(QStringLiteral("porpaginas.pdf"));
    const QString xA = m_dir.filePath(QStringLiteral("guardadas.xlsx")), xB = m_dir.filePath(QStringLiteral("porpaginas.xlsx"));
    // The saves run in order and stop at the first that fails, whose message is then left in e.
    if (!doc.fGuardaPdf(pdfA, e) || !pp.fGuardaPdf(pdfB, e) || !doc.fGuardaXlsx(xA, e) || !pp.fGuardaXlsx(xB, e)) {
        m_diferencia = e;
        return;
    }
    // The extracted text is compared rather than the bytes of the two files.
    if (clsFicherosInforme::fTextoPdf(pdfA) != clsFicherosInforme::fTextoPdf(pdfB)) m_diferencia = QStringLiteral("PDF text differs");
    // Both entries are needed: a worksheet cell refers to a shared text by its index, so equal
    // sheets could still show different words.
    for (const char* entrada : {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml"})
        if (clsFicherosInforme::fEntradaZip(xA, QString::fromLatin1(entrada)) != clsFicherosInforme::fEntradaZip(xB, QString::fromLatin1(entrada)))
            m_diferencia = QStringLiteral("%1 differs").arg(QString::fromLatin1(entrada));
}

// The text is copied and the member cleared before the check, because QVERIFY2 returns when it
// fails. Clearing afterwards would leave the message in place and fail the following tests as
// well.
void tst_motor::cleanup() {
    const QString d = m_diferencia;
    m_diferencia.clear();
    QVERIFY2(d.isEmpty(), qPrintable(d));
}

void tst_motor::paginacionDeterminista() {
    // Body: 297 - 10 - 10 - 20 (page header) - 10 (page footer) = 247 mm = 24 details of 10 mm.
    QStringList primera;
    // The listing is generated twice from scratch, each time with a new engine and document, and
    // the second round must give exactly the texts of the first.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        clsDocumentoInforme doc;
        QString error;
        QVERIFY2(fGenera(QString::fromUtf8(kPlantillaLista), doc, error), qPrintable(error));
        // 45 animals at 24 per page leave 21 for the second page, so ES0024 closes page one and
        // ES0025 opens page two.
        QCOMPARE(doc.fNumPaginas(), 2);
        const QStringList textos = doc.fTextoPaginas();
        QVERIFY(textos[0].contains(QStringLiteral("ES0024")));
        QVERIFY(!textos[0].contains(QStringLiteral("ES0025")));
        // The page header is repeated on the second page, and its title is the parameter's default
        // because no value was passed.
        QVERIFY(textos[1].startsWith(QStringLiteral("LISTADO DE PRUEBA SIN TITULO\nES0025")));
        if (vuelta == 0) primera = textos;
        else QCOMPARE(textos, primera);

        const QString pdf = m_dir.filePath(QStringLiteral("lista%1.pdf").arg(vuelta));
        QVERIFY2(doc.fGuardaPdf(pdf, error), qPrintable(error));
        QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), 2);
        const QString texto = clsFicherosInforme::fTextoPdf(pdf);
        QVERIFY2(!texto.isEmpty(), "pdftotext failed");
        // pdftotext ends each page with a form feed, so piece 0 is page one and piece 1 is page
        // two.
        const QStringList paginas = texto.split(QLatin1Char('\f'));
        // Page one already prints the total, so the number of pages has to be known before its
        // footer is written.
        QVERIFY(paginas[0].contains(QStringLiteral("Página 1 de 2")));
        QVERIFY(paginas[1].contains(QStringLiteral("Página 2 de 2")));
        QVERIFY(paginas[0].contains(QStringLiteral("LISTADO DE PRUEBA SIN TITULO")));
        QVERIFY(paginas[1].contains(QStringLiteral("ES0045")));
        // The pattern #,##0.00 uses the comma for thousands and the point for decimals, but the
        // output is Spanish: 100.0 prints as 100,00.
        QVERIFY(paginas[0].contains(QStringLiteral("100,00")));
        QVERIFY(paginas[0].contains(QStringLiteral("01/03/2024")));
    }
}

// Each group takes 8 + 15 * 5 + 8 = 91 mm, well short of a page, so the breaks between breeds come
// from nuevaPagina. Three pages also means that no blank page comes before the first group.
void tst_motor::gruposConTotalesYSaltoDePagina() {
    const QString xml = QStringLiteral(R"(<informe nombre="LGrupos">
      <tabla nombre="Animales"/>
      <tabla nombre="Razas" union="izquierda" enlace="{Animales.Raza} = {Razas.Codigo}"/>
      <grupo campo="{Animales.Raza}" nuevaPagina="si"/>
      <orden campo="{Animales.Peso}" sentido="descendente"/>
      <banda tipo="cabeceraGrupo" grupo="1" alto="8">
        <texto x="0" y="0" ancho="20" alto="5">RAZA</texto>
        <campo x="20" y="0" ancho="60" alto="5" ref="{Razas.Nombre}"/>
      </banda>
      <banda tipo="detalle" alto="5">
        <campo x="0" y="0" ancho="40" alto="5" ref="{Animales.Codigo}"/>
      </banda>
      <banda tipo="pieGrupo" grupo="1" alto="8">
        <texto x="0" y="0" ancho="30" alto="5">SUMA</texto>
        <total x="30" y="0" ancho="30" alto="5" ref="{Animales.Peso}" funcion="suma" formato="0"/>
        <texto x="70" y="0" ancho="30" alto="5">CUENTA</texto>
        <total x="100" y="0" ancho="20" alto="5" funcion="cuenta"/>
      </banda>
      <banda tipo="pieInforme" alto="8">
        <texto x="0" y="0" ancho="30" alto="5">TOTAL</texto>
        <total x="30" y="0" ancho="30" alto="5" ref="{Animales.Peso}" formato="0"/>
        <total x="70" y="0" ancho="30" alto="5" ref="{Animales.Peso}" funcion="maximo" formato="0"/>
      </banda>
    </informe>)");
    clsDocumentoInforme doc;
    QString error;
    QVERIFY2(fGenera(xml, doc, error), qPrintable(error));
    // One page per breed. The report footer adds no page, as it follows the last group's footer on
    // the third.
    QCOMPARE(doc.fNumPaginas(), 3);
    const QStringList t = doc.fTextoPaginas();
    // Breed 01: animals 1, 4, ... 43 (i = 0, 3, ... 42): weights 100 + i, sum 1500 + 315 = 1815.
    QVERIFY2(t[0].startsWith(QStringLiteral("RAZA\nRetinta\nES0043")), qPrintable(t[0]));
    QVERIFY(t[0].endsWith(QStringLiteral("SUMA\n1815\nCUENTA\n15")));
    QVERIFY(t[1].startsWith(QStringLiteral("RAZA\nAvileña\nES0044")));
    // Each animal of breed 02 weighs one more than its counterpart in breed 01, so 15 animals add
    // 15: 1815 + 15 = 1830. The count is again 15 because group totals start afresh with each
    // group.
    QVERIFY(t[1].endsWith(QStringLiteral("SUMA\n1830\nCUENTA\n15")));
    // Report footer: 45 * 100 + 990 = 5490; the largest weight 144.
    QVERIFY2(t[2].endsWith(QStringLiteral("SUMA\n1845\nCUENTA\n15\nTOTAL\n5490\n144")), qPrintable(t[2]));
}

// The subreport runs once for each breed, tied to it by its enlace. The formula added from outside
// narrows the template's own selection instead of replacing it: below 110 and from 103 up leaves
// 103 to 109.
void tst_motor::subinformeEnlazadoConFormulaExtra() {
    const QString xml = QStringLiteral(R"(<informe nombre="LRazasAnimales">
      <tabla nombre="Razas"/>
      <orden campo="{Razas.Codigo}"/>
      <banda tipo="detalle" alto="6">
        <campo x="0" y="0" ancho="40" alto="5" ref="{Razas.Nombre}"/>
        <subinforme nombre="Animales" x="10"/>
      </banda>
      <informe nombre="Animales">
        <tabla nombre="Animales"/>
        <enlace campo="{Animales.Raza}" con="{Razas.Codigo}"/>
        <seleccion>{Animales.Peso} &lt; 110</seleccion>
        <orden campo="{Animales.Codigo}"/>
        <banda tipo="detalle" alto="5">
          <campo x="0" y="0" ancho="40" alto="5" ref="{Animales.Codigo}"/>
        </banda>
        <banda tipo="pieInforme" alto="5">
          <total x="0" y="0" ancho="40" alto="5" funcion="cuenta"/>
        </banda>
      </informe>
    </informe>)");
    clsDocumentoInforme doc;
    QString error;
    QVERIFY2(fGenera(xml, doc, error, [](clsMotorInforme& m) {
                 // The key is in lower case while the template says Animales; the name is matched
                 // all the same.
                 m.mSeleccionSubinforme.insert(QStringLiteral("animales"), QStringLiteral("{Animales.Peso} >= 103"));
             }),
             qPrintable(error));
    QCOMPARE(doc.fNumPaginas(), 1);
    // Weights 103..109: breed 01 has i = 3, 6, 9; 02 has 4, 7; 03 has 5, 8.
    QCOMPARE(doc.fTextoPaginas().first(),
             QStringLiteral("Retinta\nES0004\nES0007\nES0010\n3\nAvileña\nES0005\nES0008\n2\nLimusin\nES0006\nES0009\n2"));
    // The subreport is drawn at its object's left.
    const auto& ops = doc.paginas.first().ops;
    // The template sets no margins, so the 10 is the default left margin. The subreport's field
    // also has x = 0, and the 10 of its object moves it to 20.
    QCOMPARE(ops[0].r.left(), 10.0);
    QCOMPARE(ops[1].r.left(), 20.0);

    // A formula for a subreport that the template lacks must stop the report with an error naming
    // it, not be ignored.
    QVERIFY(!fGenera(xml, doc, error, [](clsMotorInforme& m) {
        m.mSeleccionSubinforme.insert(QStringLiteral("otro"), QStringLiteral("{Animales.Peso} > 1"));
    }));
    QVERIFY(error.contains(QStringLiteral("otro")));
}

// Replaces the template's order, selection and parameter from code. Breed 02 by falling weight
// starts with i = 43, which is ES0044 with 143. Its 15 rows take 150 of the 247 mm, hence a single
// page.
void tst_motor::ordenSustituido() {
    clsDocumentoInforme doc;
    QString error;
    QVERIFY2(fGenera(QString::fromUtf8(kPlantillaLista), doc, error, [](clsMotorInforme& m) {
                 m.bSustituyeOrden = true;
                 clsOrdenInforme o;
                 QString e;
                 o.expr = clsFormulaInforme::fAnaliza(QStringLiteral("{Animales.Peso}"), e);
                 o.ascendente = false;
                 m.mOrden = {o};
                 m.bSustituyeSeleccion = true;
                 m.mSeleccion = QStringLiteral("{Animales.Raza} = '02'");
                 // Stored in lower case although the template declares Titulo; the heading checked
                 // below shows that the value is found.
                 m.parametros.insert(QStringLiteral("titulo"), QStringLiteral("RAZA 02"));
             }),
             qPrintable(error));
    QCOMPARE(doc.fNumPaginas(), 1);
    QVERIFY(doc.fTextoPaginas().first().startsWith(QStringLiteral("LISTADO DE PRUEBA RAZA 02\nES0044\n143,00")));
}

void tst_motor::bandaMasAltaQueLaPagina() {
    // There is no table here, and the detail band is still printed once.
    const QString xml = QStringLiteral(R"(<informe nombre="LAlta">
      <pagina superior="10" inferior="10"/>
      <banda tipo="cabeceraInforme" alto="20"><texto x="0" y="0" ancho="50" alto="5">CABECERA</texto></banda>
      <banda tipo="detalle" alto="400">
        <texto x="0" y="0" ancho="50" alto="5">ARRIBA</texto>
        <texto x="0" y="300" ancho="50" alto="5">ABAJO</texto>
      </banda>
      <banda tipo="pieInforme" alto="10"><texto x="0" y="0" ancho="50" alto="5">FIN</texto></banda>
    </informe>)");
    clsDocumentoInforme doc;
    QString error;
    QVERIFY2(fGenera(xml, doc, error), qPrintable(error));
    // The tall band starts on a page of its own and is cut at 277 mm.
    QCOMPARE(doc.fTextoPaginas(), (QStringList{QStringLiteral("CABECERA"), QStringLiteral("ARRIBA"),
                                               QStringLiteral("ABAJO\nFIN")}));
    // The first page piece holds 277 of the 400 mm, so a text at 300 lands 23 mm into the next
    // piece, at 33 mm from the top edge. The remaining 123 mm leave room for FIN on the same page.
    QCOMPARE(doc.paginas[2].ops[0].r.top(), 10.0 + 300 - 277);
}

void tst_motor::exportaXlsx() {
    clsDocumentoInforme doc;
    QString error;
    QVERIFY2(fGenera(QString::fromUtf8(kPlantillaLista), doc, error), qPrintable(error));
    const QString ruta = m_dir.filePath(QStringLiteral("lista.xlsx"));
    QVERIFY2(doc.fGuardaXlsx(ruta, error), qPrintable(error));
    bool ok = false;
    // The raw XML is read to see how values are stored; the cells are read back further down to
    // see how they are typed and formatted.
    const QString hoja = clsFicherosInforme::fEntradaZip(ruta, QStringLiteral("xl/worksheets/sheet1.xml"), &ok);
    QVERIFY(ok);
    const QString textos = clsFicherosInforme::fEntradaZip(ruta, QStringLiteral("xl/sharedStrings.xml"), &ok);
    QVERIFY(ok);
    QVERIFY(textos.contains(QStringLiteral("LISTADO DE PRUEBA SIN TITULO")));
    QVERIFY(textos.contains(QStringLiteral("ES0001")));
    QVERIFY(textos.contains(QStringLiteral("ES0045")));
    // Weights are numbers, dates are serial days (1 March 2024 = 45352).
    QVERIFY(hoja.contains(QStringLiteral("<v>144</v>")));
    QVERIFY(hoja.contains(QStringLiteral("<v>45352</v>")));
    // The header once, then one row per animal: 46 rows.
    QVERIFY(hoja.contains(QStringLiteral("<row r=\"46\"")));
    // With no row 47, neither the second page's header nor the page footers reached the sheet.
    QVERIFY(!hoja.contains(QStringLiteral("<row r=\"47\"")));
    // read back: the weight a number in its format, the date a date
    const auto celdas = clsFicherosInforme::fHojaXlsx(ruta, &ok);
    QVERIFY(ok);
    QCOMPARE(celdas.value(0).value(0).texto, QStringLiteral("LISTADO DE PRUEBA SIN TITULO"));
    // Row 0 is the heading, so row 1 is the first animal, with code, weight and date in columns 0,
    // 1 and 2.
    const auto& primera = celdas.value(1);
    QCOMPARE(primera.value(0).texto, QStringLiteral("ES0001"));
    QVERIFY(primera.value(1).numero);
    QCOMPARE(primera.value(1).formato, QStringLiteral("#,##0.00"));
    QVERIFY(primera.value(2).numero);
    // The template's dd/MM/yyyy is turned into spreadsheet notation, where the month is written
    // with a small m.
    QCOMPARE(primera.value(2).formato, QStringLiteral("dd/mm/yyyy"));
}

void tst_motor::formulaErroneaEsError() {
    clsDocumentoInforme doc;
    QString error;
    QVERIFY(!fGenera(QString::fromUtf8(kPlantillaLista), doc, error, [](clsMotorInforme& m) {
        m.bSustituyeSeleccion = true;
        // The formula ends in an operator with no right side, so it cannot be parsed.
        m.mSeleccion = QStringLiteral("{Animales.Raza} = '02' Or");
    }));
    QVERIFY(error.startsWith(QStringLiteral("Fórmula no válida")));
    // A failed run leaves no pages in the document.
    QCOMPARE(doc.fNumPaginas(), 0);
    // A template fault names its line.
    auto p = std::make_shared<clsPlantillaInforme>();
    // Loaded directly, as no engine is needed to find the fault. The reference {A.B lacks its
    // closing brace and sits on the third line of the text.
    QVERIFY(!p->fCarga(QStringLiteral("<informe>\n<banda tipo=\"detalle\" alto=\"5\">\n<campo ref=\"{A.B\"/></banda></informe>"), error));
    QVERIFY2(error.contains(QStringLiteral("línea 3")), qPrintable(error));
}

void tst_motor::aliasDeTabla() {
    // "ZZZ" + one character + a table: a second instance of that table.
    const QString xml = QStringLiteral(R"(<informe nombre="LAlias">
      <tabla nombre="Razas"/>
      <tabla nombre="ZZZ1Razas" union="izquierda" enlace="{ZZZ1Razas.Codigo} = '02'"/>
      <orden campo="{Razas.Codigo}"/>
      <banda tipo="detalle" alto="5">
        <campo x="0" y="0" ancho="60" alto="5" ref="{Razas.Nombre} &amp; '/' &amp; {ZZZ1Razas.Nombre}"/>
      </banda>
    </informe>)");
    clsDocumentoInforme doc;
    QString error;
    QVERIFY2(fGenera(xml, doc, error), qPrintable(error));
    // The link compares the alias with a constant and not with the outer row, so all three breeds
    // are paired with breed 02. Had the alias shared the row of Razas, each name would be paired
    // with itself.
    QCOMPARE(doc.fTextoPaginas().first(), QStringLiteral("Retinta/Avileña\nAvileña/Avileña\nLimusin/Avileña"));
}

void tst_motor::valoresComoSeLeyeron() {
    // What the listing keeps of its rows comes back as read: text beyond Latin-1, nulls (still
    // null to IsNull, empty on the page), an empty text, large integers, reals; sorted in
    // reverse so the rows are reordered before they are laid out.
    QVERIFY(m_con.fEjecuta(QStringLiteral("CREATE TABLE Celdas (Orden INTEGER, Texto TEXT, Numero REAL, Entero INTEGER)")));
    // -9000000000 does not fit in 32 bits, so an integer narrowed on the way would show. Row 3 has
    // an empty text and a zero, row 2 has nulls, and the two must stay distinct.
    QVERIFY(m_con.fEjecuta(QStringLiteral("INSERT INTO Celdas VALUES (1, ?, 1.5, 7), (2, NULL, NULL, NULL), (3, '', 0, -9000000000), "
                                          "(4, 'Avileña', 2.25, 3)"),
                           {QStringLiteral("Łódź €")}));
    // The literal needs the x delimiter because the formulas contain a closing parenthesis
    // followed by a quote, which would end a plain raw string.
    const QString xml = QStringLiteral(R"x(<informe nombre="LCeldas">
      <tabla nombre="Celdas"/>
      <orden campo="{Celdas.Orden}" sentido="descendente"/>
      <banda tipo="detalle" alto="5">
        <campo x="0" y="0" ancho="10" alto="5" ref="{Celdas.Orden}"/>
        <campo x="10" y="0" ancho="40" alto="5" ref="IIf(IsNull({Celdas.Texto}), 'nulo', '[' &amp; {Celdas.Texto} &amp; ']')"/>
        <campo x="50" y="0" ancho="30" alto="5" ref="{Celdas.Numero}" formato="#,##0.00"/>
        <campo x="80" y="0" ancho="40" alto="5" ref="{Celdas.Entero}"/>
        <campo x="120" y="0" ancho="40" alto="5" ref="IIf(IsNull({Celdas.Entero}), 'nulo', 'dato')"/>
      </banda>
    </informe>)x");
    clsDocumentoInforme doc;
    QString error;
    QVERIFY2(fGenera(xml, doc, error), qPrintable(error));
    // row 2: the null number and integer draw nothing; IsNull sees both texts and integers null
    QCOMPARE(doc.fTextoPaginas().first(),
             QStringLiteral("4\n[Avileña]\n2,25\n3\ndato\n"
                            "3\n[]\n0,00\n-9000000000\ndato\n"
                            "2\nnulo\nnulo\n"
                            "1\n[Łódź €]\n1,50\n7\ndato"));
    QVERIFY(m_con.fEjecuta(QStringLiteral("DROP TABLE Celdas")));
}

// Four rows, b1, A2, a3 and C4, where A and a tie once case is ignored. The digit after each
// letter tells which of the two came first.
void tst_motor::ordenDelListadoSobreElDeLaConsulta_data() {
    // The query returns the rows in its own order (texts by their bytes, capitals first); the
    // listing sorts texts without regard to case, equal ones as the query gave them.
    QTest::addColumn<QString>("orden");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("texto sin mayúsculas") << S("<orden campo=\"{Letras.Codigo}\"/>") << S("A2 a3 b1 C4");
    // Descending order reverses the keys but not the ties: A2 still precedes a3, as in the query.
    // Sorting upwards and then reversing the list would give a3 A2.
    QTest::newRow("texto descendente") << S("<orden campo=\"{Letras.Codigo}\" sentido=\"descendente\"/>")
                                       << S("C4 b1 A2 a3");
    QTest::newRow("número") << S("<orden campo=\"{Letras.Orden}\"/>") << S("b1 A2 a3 C4");
    QTest::newRow("número descendente") << S("<orden campo=\"{Letras.Orden}\" sentido=\"descendente\"/>")
                                       << S("C4 a3 A2 b1");
    // Without an order element the query's own order shows through: capitals A and C, then small a
    // and b.
    QTest::newRow("sin orden") << QString() << S("A2 C4 a3 b1");
}

void tst_motor::ordenDelListadoSobreElDeLaConsulta() {
    QFETCH(QString, orden);
    QFETCH(QString, esperado);
    QVERIFY(m_con.fEjecuta(S("CREATE TABLE Letras (Codigo TEXT, Orden INTEGER)")));
    QVERIFY(m_con.fEjecuta(S("INSERT INTO Letras VALUES ('b', 1), ('A', 2), ('a', 3), ('C', 4)")));
    // the same field named twice, in another case: both read its column
    const QString xml = S(R"(<informe nombre="LLetras">
      <tabla nombre="Letras"/>
      %1
      <banda tipo="detalle" alto="5">
        <campo x="0" y="0" ancho="40" alto="5" ref="{Letras.Codigo} &amp; {letras.orden}"/>
        <campo x="50" y="0" ancho="40" alto="5" ref="{LETRAS.CODIGO} &amp; {Letras.Orden}"/>
      </banda>
    </informe>)")
                            .arg(orden);
    clsDocumentoInforme doc;
    QString error;
    const bool ok = fGenera(xml, doc, error);
    // Dropped before the result is checked, since a failing QVERIFY2 returns at once and the table
    // left behind would make CREATE TABLE fail in the next data row.
    QVERIFY(m_con.fEjecuta(S("DROP TABLE Letras")));
    QVERIFY2(ok, qPrintable(error));
    QStringList filas;
    const QStringList textos = doc.fTextoPaginas().first().split(QLatin1Char('\n'));
    // Each row draws two fields, so the texts come in pairs. Both must be equal whatever case the
    // references use, and one of each pair is kept for the order check.
    for (int i = 0; i + 1 < textos.size(); i += 2) {
        QCOMPARE(textos[i + 1], textos[i]);
        filas << textos[i];
    }
    QCOMPARE(filas.join(QLatin1Char(' ')), esperado);
}

// Each row gives a value, a pattern and the expected text. The patterns are written with a decimal
// point, the results with a decimal comma and points between thousands.
void tst_motor::formatos_data() {
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QString>("texto");
    QTest::newRow("miles") << QVariant(1234567.891) << "#,##0.00" << "1.234.567,89";
    QTest::newRow("sin miles") << QVariant(1234.5) << "0.000" << "1234,500";
    QTest::newRow("ceros") << QVariant(7.0) << "00" << "07";
    // -3.25 is exact in binary, so this is a true tie, and it rounds away from zero to -3,3.
    QTest::newRow("negativo") << QVariant(-3.25) << "0.0" << "-3,3";
    QTest::newRow("fecha iso") << QVariant(QStringLiteral("2024-02-01 00:00:00")) << "" << "01/02/2024";
    QTest::newRow("fecha con formato") << QVariant(QDate(2024, 2, 1)) << "dd-MM-yy" << "01-02-24";
    // A text that is not a number ignores the numeric pattern and comes back unchanged.
    QTest::newRow("texto") << QVariant(QStringLiteral("ABC")) << "#,##0" << "ABC";
    QTest::newRow("entero") << QVariant(12.0) << "" << "12";
    // the forms the listings print most, and their edges
    QTest::newRow("miles justos") << QVariant(1000.0) << "#,##0" << "1.000";
    QTest::newRow("sin marca") << QVariant(999.0) << "#,##0" << "999";
    QTest::newRow("millones negativos") << QVariant(-1234567.5) << "#,##0.000" << "-1.234.567,500";
    // A value that rounds to zero loses its sign, so -0,00 never appears here.
    QTest::newRow("negativo que redondea a cero") << QVariant(-0.001) << "#,##0.00" << "0,00";
    QTest::newRow("cero") << QVariant(0.0) << "#,##0.00" << "0,00";
    // 1e20 is beyond the range of a 64-bit integer, so grouping cannot rely on converting the
    // value to one.
    QTest::newRow("muy grande") << QVariant(1e20) << "#,##0.00" << "100.000.000.000.000.000.000,00";
    QTest::newRow("entero de la base") << QVariant(qlonglong(1234567)) << "#,##0" << "1.234.567";
    // Numeric text is read with a decimal point and with the blanks around it ignored, then
    // formatted like a number.
    QTest::newRow("texto numérico") << QVariant(QStringLiteral(" 1234.5 ")) << "#,##0.00" << "1.234,50";
    QTest::newRow("fecha iso a día") << QVariant(QStringLiteral("2024-05-10 00:00:00")) << "dd/MM/yyyy" << "10/05/2024";
    QTest::newRow("fecha iso sin hora") << QVariant(QStringLiteral("1900-01-01")) << "dd/MM/yyyy" << "01/01/1900";
    QTest::newRow("fecha iso con hora") << QVariant(QStringLiteral("2023-12-31 23:59:59")) << "dd/MM/yyyy" << "31/12/2023";
    // 30 February is no date, so the text is returned whole, time included.
    QTest::newRow("fecha iso que no existe") << QVariant(QStringLiteral("2024-02-30 00:00:00")) << "dd/MM/yyyy"
                                             << "2024-02-30 00:00:00";
    // Only the day has to be valid: hour 25 does not prevent the date from being printed.
    QTest::newRow("fecha iso de hora imposible") << QVariant(QStringLiteral("2024-02-03 25:00:00")) << "dd/MM/yyyy"
                                                 << "03/02/2024";
    QTest::newRow("día a día") << QVariant(QDate(2024, 2, 1)) << "dd/MM/yyyy" << "01/02/2024";
    // The year is padded to four digits, so 987 prints as 0987.
    QTest::newRow("día de hace mil años") << QVariant(QDate(987, 3, 4)) << "dd/MM/yyyy" << "04/03/0987";
    QTest::newRow("día y hora a día") << QVariant(QDateTime(QDate(2024, 2, 1), QTime(13, 5))) << "dd/MM/yyyy"
                                      << "01/02/2024";
    // The variant has the date type but holds no value, and must give an empty text.
    QTest::newRow("día nulo") << QVariant(QMetaType(QMetaType::QDate)) << "dd/MM/yyyy" << "";
}

// fFormatea is called on the class itself, so these rows need no template, engine or table.
void tst_motor::formatos() {
    QFETCH(QVariant, valor);
    QFETCH(QString, formato);
    QFETCH(QString, texto);
    QCOMPARE(clsMotorInforme::fFormatea(valor, formato), texto);
}

// Supplies main for the test program. The moc output is included after it because a Q_OBJECT class
// defined in a .cpp needs its generated code in the same translation unit, below the class.
QTEST_MAIN(tst_motor)
#include "tst_motor.moc"
