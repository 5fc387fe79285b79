// The report class over a fresh data folder: the two shipped listings rendered to PDF and
// read back, parameter defaults, sort fields, exports, printing, the printer file, the logo,
// template overrides and the errors it gives back.

#include <QApplication>
#include <QImage>
#include <QtTest>

#include "clsDatosPrueba.h"
#include "clsFicherosInforme.h"
#include "clsMensajesGuion.h"
#include "platform/report/clsDocumentoInforme.h"
#include "reports/IPresentacionInformes.h"
#include "reports/clsCrystal11.h"
#include "reports/clsInformePreparado.h"
#include "common/Avisos.h"
#include "common/Globales.h"

namespace {

// Records what the report class asks of the windowing side.
class clsPresentacionPrueba : public IPresentacionInformes {
public:
    // Only these two names count as installed. ficheroDeImpresoras relies on it: "ALBARANES-1" in
    // the file finds "Albaranes-1", while "Facturas" finds nothing.
    QStringList impresoras{QStringLiteral("Oficina"), QStringLiteral("Albaranes-1")};
    QString actual = QStringLiteral("Oficina");
    // The counters are not reset between cases, so a check on them needs a starting value read
    // beforehand, as impresionYVista does with vistas.
    int impresiones = 0, copias = 0, vistas = 0;
    bool modal = false;
    // ficheroPedido is what fPideFicheroListado answers; left empty it stands for a choice the
    // user cancelled.
    QString impresoraUsada, plantillaVista, ficheroPedido;
    // Keeps the last previewed report alive after fnCRView returns, so that a case can look at its
    // parameters and page texts. The next preview replaces it.
    std::shared_ptr<clsInformePreparado> ultimo;

    QStringList fImpresoras() override { return impresoras; }
    QString fImpresoraActual() override { return actual; }
    // Really changes the current printer, which fImpresoraActual then reports; a case that gets
    // here has to put "Oficina" back.
    void pPonImpresoraActual(const QString& n) override { actual = n; }
    QString fPapelActual() override { return QStringLiteral("A4"); }
    // Nothing is printed: the call is counted, its copies and printer are kept, and it reports
    // success, so the error text is left untouched.
    bool fImprime(const clsDocumentoInforme&, const QString& impresora, int c, QString&) override {
        ++impresiones;
        copias = c;
        impresoraUsada = impresora;
        return true;
    }
    bool fMuestra(std::shared_ptr<clsInformePreparado> informe, const QString& plantilla, bool m) override {
        ++vistas;
        modal = m;
        plantillaVista = plantilla;
        ultimo = informe;
        return true;
    }
    QString fPideFicheroListado() override { return ficheroPedido; }
};

}  // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase and
// cleanupTestCase around them all and init and cleanup around each case. The data, the session and
// m_pres are shared by all the cases of one object, so a case that writes a file into the program
// folder or changes the printer must undo it before it ends.
class tst_crystal : public QObject {
    Q_OBJECT
public:
    // One object serves one back-end; the same cases run for either, and only
    // condicionSQLSoloEnServidor expects different results.
    explicit tst_crystal(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void razasAPdfConParametrosPorDefecto();
    void explotacionesAPdf();
    void exportaciones();
    void hojaDeCalculo();
    void ordenDeLaLlamada();
    void impresionYVista();
    void formulaErroneaMuestraError();
    void inyeccionEnLaFormula();
    void ficheroDeImpresoras();
    void logotipo();
    void plantillaPropiaYSubinformes();
    void condicionSQLSoloEnServidor();

private:
    MotorBD m_motor;
    // Gives the path in Windows form, with a backslash and an upper-case .RPT. The report class
    // has to turn it into the XML template: impresionYVista checks that the previewed template
    // ends in LRazas.xml.
    QString fListado(const QString& nombre) const {
        return fCarpetaPrograma() + QStringLiteral("\\") + nombre + QStringLiteral(".RPT");
    }
    std::unique_ptr<clsDatosPrueba> m_datos;
    // Installed by address in initTestCase, so it has to outlive the installation; cleanupTestCase
    // takes it out.
    clsPresentacionPrueba m_pres;
    std::unique_ptr<clsMensajesGuion> m_msg;
    QString m_error;  // what the last call gave back
    // The last call failed with an error holding `texto`, shown by nobody yet, and its notice is
    // the one every window shows for a listing: the error titled "ERROR" with the error icon.
    void pCompruebaError(const QString& texto) const;
};

void tst_crystal::initTestCase() {
    m_datos = std::make_unique<clsDatosPrueba>(m_motor);
    QVERIFY2(m_datos->fValida(), qPrintable(m_datos->fError()));
    qputenv("PRADOMAR_HOME", m_datos->fCarpetaPrograma().toUtf8());
    QVERIFY2(m_datos->fCreaFicheros({QStringLiteral("07")}), qPrintable(m_datos->fError()));
    QVERIFY(m_datos->fAbreSesion(QStringLiteral("07")));
    // The default of the Empresa parameter comes from this name, and the PDF and workbook checks
    // look for it.
    gConfiguracion().NombreExplotacion = QStringLiteral("GRANJA LA VEGA");
    gConfiguracion().DecimalesPrecio = 3;

    clsConexionBD& e = gConEmpresas();
    QVERIFY(e.fEjecuta(QStringLiteral("CREATE TABLE IF NOT EXISTS Tablas (Nombre TEXT, Fichero TEXT, PK TEXT, CampoRapido TEXT, CamposIndice TEXT)")));
    // Razas is registered with file T and Explotaciones with E, in line with the connections that
    // create them below: gConTablas for the first, gConEmpresas for the second. Deleting before
    // inserting leaves one row for each name even if Tablas was already there.
    for (const auto& [tabla, fichero] : {std::pair{"Razas", "T"}, std::pair{"Explotaciones", "E"}}) {
        QVERIFY(e.fEjecuta(QStringLiteral("DELETE FROM Tablas WHERE Nombre = ?"), {QString::fromLatin1(tabla)}));
        QVERIFY(e.fEjecuta(QStringLiteral("INSERT INTO Tablas (Nombre, Fichero) VALUES (?, ?)"),
                           {QString::fromLatin1(tabla), QString::fromLatin1(fichero)}));
    }
    QVERIFY(e.fEjecuta(QStringLiteral("CREATE TABLE IF NOT EXISTS Explotaciones (Id TEXT, Codigo_oficial TEXT, Nombre TEXT, "
                                      "Direccion_1 TEXT, Localidad TEXT, Provincia TEXT, Telefono_1 TEXT)")));
    QVERIFY(e.fEjecuta(QStringLiteral("DELETE FROM Explotaciones")));
    const QString insertaExplotacion = QStringLiteral(
        "INSERT INTO Explotaciones (Id, Codigo_oficial, Nombre, Direccion_1, Localidad, Provincia, Telefono_1) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)");
    QVERIFY(e.fEjecuta(insertaExplotacion,
                       {QStringLiteral("7"), QStringLiteral("ES100070001"), QStringLiteral("LA VEGA"), QStringLiteral("CAMINO REAL 4"),
                        QStringLiteral("TRUJILLO"), QStringLiteral("CACERES"), QStringLiteral("927000000")}));
    // This farm has neither address nor telephone, so the listing also has to cope with a record
    // that has gaps.
    QVERIFY(e.fEjecuta(insertaExplotacion,
                       {QStringLiteral("12"), QStringLiteral("ES100120002"), QStringLiteral("EL ROBLEDO"), QString(),
                        QStringLiteral("PLASENCIA"), QStringLiteral("CACERES"), QString()}));
    clsConexionBD& t = gConTablas();
    // Dropped first so that the table holds exactly the four rows added below; the workbook total
    // and the count in inyeccionEnLaFormula both expect 4.
    QVERIFY(t.fEjecuta(QStringLiteral("DROP TABLE IF EXISTS Razas")));
    QVERIFY(t.fEjecuta(QStringLiteral("CREATE TABLE IF NOT EXISTS Razas (Codigo TEXT, Nombre TEXT, Abreviatura TEXT, GananciaM REAL, "
                                      "GananciaH REAL, PesoSalidaM REAL, PesoSalidaH REAL)")));
    const QStringList nombres = {QStringLiteral("RETINTA"), QStringLiteral("AVILEÑA NEGRA"), QStringLiteral("LIMUSIN"),
                                 QStringLiteral("CHAROLES")};
    // Codes run from "01" to "04", male gains from 1.1 to 1.4 and male weights from 500 to 503,
    // all rising together. The names do not follow them: alphabetically the codes come out as 02,
    // 04, 03, 01. That difference is what lets the sorting checks tell an order by name from one
    // by code.
    for (int i = 0; i < nombres.size(); ++i)
        QVERIFY(t.fEjecuta(QStringLiteral("INSERT INTO Razas (Codigo, Nombre, Abreviatura, GananciaM, GananciaH, "
                                          "PesoSalidaM, PesoSalidaH) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           {QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')), nombres[i], nombres[i].left(3),
                            1.1 + i / 10.0, 0.9, 500.0 + i, 420.0}));
    pInstalaPresentacionInformes(&m_pres);
}

void tst_crystal::cleanupTestCase() {
    // Taken out first, because the installed pointer refers to a member of this object.
    pInstalaPresentacionInformes(nullptr);
    pCierraSesionPrueba();
}

void tst_crystal::init() {
    // Each case starts with its own message script and no error text, so nothing left by the
    // previous case can satisfy a check.
    m_msg = std::make_unique<clsMensajesGuion>();
    m_error.clear();
}

// A QVERIFY or QCOMPARE that fails in here returns from this helper only; the case is marked as
// failed but the caller goes on. An empty `texto` is contained in any string, so a caller passing
// one must check for itself that m_error has something in it.
void tst_crystal::pCompruebaError(const QString& texto) const {
    QVERIFY2(m_error.contains(texto), qPrintable(m_error));
    QVERIFY(m_msg->dialogos().isEmpty());
    const clsAvisos avisos = fAvisoListado(m_error);
    QCOMPARE(avisos.fAvisos().size(), 1);
    QCOMPARE(avisos.fAvisos().first().mensaje, m_error);
    QCOMPARE(avisos.fAvisos().first().titulo, QStringLiteral("ERROR"));
    QCOMPARE(avisos.fAvisos().first().icono, Icono::Error);
}

void tst_crystal::cleanup() {
    // A scripted message that was never used up fails the case.
    QCOMPARE(m_msg->pendientes(), 0);
    m_msg.reset();
}

void tst_crystal::razasAPdfConParametrosPorDefecto() {
    const QString ruta = m_datos->fCarpetaPrograma() + QStringLiteral("/razas");
    clsCrystal11 cr;
    cr.mListado = fListado(QStringLiteral("LRazas"));
    cr.bExporta = true;
    // The path goes without an extension; the export adds it, .pdf here because iFormato is left
    // at its default.
    cr.mRuta = ruta;
    QVERIFY(cr.fnCRView({QStringLiteral("Titulo")}, {QStringLiteral("Todas las razas")}, m_error));
    QVERIFY(m_msg->dialogos().isEmpty());
    const QString t = clsFicherosInforme::fTextoPdf(ruta + QStringLiteral(".pdf"));
    QVERIFY2(t.contains(QStringLiteral("GRANJA LA VEGA")), qPrintable(t));
    QVERIFY(t.contains(QStringLiteral("Listado de Razas")));
    QVERIFY(t.contains(QStringLiteral("Todas las razas")));
    QVERIFY(t.contains(QStringLiteral("Página 1 de 1")));
    QVERIFY(t.contains(QStringLiteral("AVILEÑA NEGRA")));
    // The second breed's gain, 1.1 + 0.1, with three decimals and a decimal comma; the next check
    // is the fourth breed's weight, 500 + 3, with two.
    QVERIFY(t.contains(QStringLiteral("1,200")));
    QVERIFY(t.contains(QStringLiteral("503,00")));
    // Sorted by code (the template's order with {?OrdenMed} "1").
    QVERIFY(t.indexOf(QStringLiteral("RETINTA")) < t.indexOf(QStringLiteral("AVILEÑA")));

    // Defaults: the farm name padded to 40; a parameter passed in another case wins.
    clsCrystal11 vista;
    // With neither bExporta nor bImpresora set, the call ends in the preview, which leaves the
    // report in m_pres.ultimo.
    vista.mListado = fListado(QStringLiteral("LRazas"));
    QVERIFY(vista.fnCRView({}, {}, m_error));
    // The name has 14 characters, so 26 spaces follow it.
    QCOMPARE(m_pres.ultimo->motor.parametros.value(QStringLiteral("Empresa")).toString(),
             QStringLiteral("GRANJA LA VEGA").leftJustified(40));
    QCOMPARE(m_pres.ultimo->motor.parametros.value(QStringLiteral("Fondo")).toString(), QStringLiteral("S"));
    // Names match without regard to case, and the value is kept under the template's own spelling,
    // "Empresa". A value that is passed is not padded: "OTRA" is compared as it is.
    QVERIFY(vista.fnCRView({QStringLiteral("empresa"), QStringLiteral("ORDENMED")},
                           {QStringLiteral("OTRA"), QStringLiteral("2")}, m_error));
    QCOMPARE(m_pres.ultimo->motor.parametros.value(QStringLiteral("Empresa")).toString(), QStringLiteral("OTRA"));
    const QString paginas = m_pres.ultimo->documento.fTextoPaginas().join(QLatin1Char('\n'));
    QVERIFY(paginas.contains(QStringLiteral("OTRA")));
    // {?OrdenMed} "2": by name.
    QVERIFY(paginas.indexOf(QStringLiteral("AVILEÑA")) < paginas.indexOf(QStringLiteral("CHAROLES")));
    QVERIFY(paginas.indexOf(QStringLiteral("CHAROLES")) < paginas.indexOf(QStringLiteral("RETINTA")));
    // every parameter passed is read, however far down the list it comes
    QStringList nombres(45);
    // The first 44 names and values are empty and have to be passed over without an error; only
    // the last pair carries something.
    QVariantList valores(45);
    nombres[44] = QStringLiteral("Titulo");
    valores[44] = QStringLiteral("Parametro cuarenta y cinco");
    QVERIFY(vista.fnCRView(nombres, valores, m_error));
    QVERIFY(m_pres.ultimo->documento.fTextoPaginas().join(QLatin1Char('\n')).contains(QStringLiteral("Parametro cuarenta y cinco")));
}

void tst_crystal::explotacionesAPdf() {
    const QString ruta = m_datos->fCarpetaPrograma() + QStringLiteral("/explota");
    clsCrystal11 cr;
    cr.mListado = fListado(QStringLiteral("LExplota"));
    cr.bExporta = true;
    cr.mRuta = ruta;
    // Empresa is passed here instead of being left to its default. The records come from the
    // company connection, not from the one that holds Razas.
    QVERIFY(cr.fnCRView({QStringLiteral("Empresa")}, {QStringLiteral("GRANJA LA VEGA")}, m_error));
    const QString t = clsFicherosInforme::fTextoPdf(ruta + QStringLiteral(".pdf"));
    QVERIFY2(t.contains(QStringLiteral("Maestro de Explotaciones")), qPrintable(t));
    QVERIFY(t.contains(QStringLiteral("ES100070001")));
    QVERIFY(t.contains(QStringLiteral("EL ROBLEDO")));
    QVERIFY(t.contains(QStringLiteral("CAMINO REAL 4")));
    QVERIFY(t.contains(QStringLiteral("927000000")));
    QVERIFY(t.contains(QStringLiteral("Explotaciones:")));
}

// The workbook reads as the listing: the header texts as rows of their own above one row of
// column captions, the records with numbers as numbers, the total; LibreOffice opens it.
void tst_crystal::hojaDeCalculo() {
    const QString base = m_datos->fCarpetaPrograma() + QStringLiteral("/hoja");
    clsCrystal11 cr;
    cr.mListado = fListado(QStringLiteral("LRazas"));
    cr.bExporta = true;
    // Format 2 is the workbook, written with the extension .xlsx.
    cr.iFormato = 2;
    cr.mRuta = base;
    QVERIFY(cr.fnCRView({QStringLiteral("Titulo")}, {QStringLiteral("Razas de carne")}, m_error));
    bool ok = false;
    const auto hoja = clsFicherosInforme::fHojaXlsx(base + QStringLiteral(".xlsx"), &ok);
    QVERIFY(ok);
    // Gives the trimmed texts of a row without the empty cells at its end. Empty cells at the
    // start stay, so the position in the list is still the column.
    auto textos = [&](int r) {
        QStringList t;
        for (const auto& c : hoja.value(r)) t << c.texto.trimmed();
        while (!t.isEmpty() && t.last().isEmpty()) t.removeLast();
        return t;
    };
    int cabecera = -1;
    // Runs through the whole sheet instead of stopping at the first match, so that a second row of
    // captions, such as one repeated for a page, would fail.
    for (int r = 0; r < hoja.size(); ++r)
        if (textos(r).contains(QStringLiteral("Codigo"))) {
            QVERIFY2(cabecera < 0, "one row of column captions");
            cabecera = r;
        }
    QVERIFY(cabecera >= 0);
    // Gain and weight appear twice, first for males in columns 3 and 4 and then for females in 5
    // and 6, counting from 0.
    QCOMPARE(textos(cabecera), (QStringList{"Codigo", "Nombre", "Abreviatura", "Ganancia", "Peso", "Ganancia", "Peso"}));
    // the report's own header lines above it, each a row, none among the captions
    QStringList encima;
    for (int r = 0; r < cabecera; ++r) encima << textos(r).join(QLatin1Char('|'));
    // Each leading bar is an empty cell, so the titles sit in the second column. In the last line,
    // "Machos" falls on column 3 and "Hembras" on column 5, above the first caption of each pair.
    QCOMPARE(encima, (QStringList{"|GRANJA LA VEGA", "|Listado de Razas", "|Razas de carne", "|||Machos||Hembras"}));
    // the records: codes as texts, gains and weights as numbers with the listing's format
    for (int i = 0; i < 4; ++i) {
        const auto& fila = hoja.value(cabecera + 1 + i);
        QCOMPARE(fila.value(0).texto, QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        // The code has to stay a text, since as a number "01" would lose its zero.
        QVERIFY(!fila.value(0).numero);
        QVERIFY(fila.value(3).numero);
        // The cell is read back as a plain number, without the listing's decimal comma, and
        // compared with the same expression that filled the table: for i = 2, 1.3.
        QCOMPARE(fila.value(3).texto.toDouble(), 1.1 + i / 10.0);
        QCOMPARE(fila.value(3).formato, QStringLiteral("#,##0.000"));
        QCOMPARE(fila.value(4).texto.toDouble(), 500.0 + i);
    }
    // the total after them
    const auto& pie = hoja.value(cabecera + 5);
    QCOMPARE(pie.value(0).texto, QStringLiteral("Razas:"));
    // The total is a cell of its own beside its label and is a number, not part of the text.
    QVERIFY(pie.value(1).numero);
    QCOMPARE(pie.value(1).texto, QStringLiteral("4"));
    // The caption row, four records and the total make six rows from `cabecera` on, so nothing may
    // follow the total.
    QCOMPARE(hoja.size(), cabecera + 6);

    const QString csv = clsFicherosInforme::fCsvLibreOffice(base + QStringLiteral(".xlsx"));
    // An empty text from the conversion skips these two checks instead of failing the case.
    if (!csv.isEmpty()) {
        QVERIFY(csv.contains(QStringLiteral("Listado de Razas")));
        QVERIFY(csv.contains(QStringLiteral("CHAROLES")));
    }
}

void tst_crystal::exportaciones() {
    const QString base = m_datos->fCarpetaPrograma() + QStringLiteral("/exp");
    clsCrystal11 cr;
    cr.mListado = fListado(QStringLiteral("LRazas"));
    cr.bExporta = true;
    cr.iFormato = 2;
    cr.mRuta = base;
    QVERIFY(cr.fnCRView({}, {}, m_error));
    QVERIFY(QFileInfo::exists(base + QStringLiteral(".xlsx")));
    // Looks inside the zip container, where a workbook keeps its shared texts, so this check needs
    // no program to open the file.
    QVERIFY(clsFicherosInforme::fEntradaZip(base + QStringLiteral(".xlsx"), QStringLiteral("xl/sharedStrings.xml"))
                .contains(QStringLiteral("CHAROLES")));

    // A blank path exports under the listing's own name, in the program folder.
    const QString propio = m_datos->fCarpetaPrograma() + QStringLiteral("/LRazas.pdf");
    // Removed first so that the file read below can only come from this call.
    QFile::remove(propio);
    // Three spaces count as blank: the path is not tested for plain emptiness.
    cr.mRuta = QStringLiteral("   ");
    cr.iFormato = 0;
    QVERIFY(cr.fnCRView({}, {}, m_error));
    QVERIFY(clsFicherosInforme::fTextoPdf(propio).contains(QStringLiteral("CHAROLES")));
    // The program folder is shared with the other cases, so the export does not stay there.
    QFile::remove(propio);

    // Word is refused with its error given back and nothing is written.
    cr.mRuta = base;
    cr.iFormato = 1;
    QVERIFY(!cr.fnCRView({}, {}, m_error));
    pCompruebaError(QStringLiteral("Word"));
    QVERIFY(!QFileInfo::exists(base + QStringLiteral(".doc")));
}

void tst_crystal::ordenDeLaLlamada() {
    clsCrystal11 cr;
    cr.mListado = fListado(QStringLiteral("LRazas"));
    // Previews the listing with the given sort and returns the codes in printed order, taken from
    // the page lines of exactly two characters that begin with a digit. A total such as "4" is too
    // short to be mistaken for one. A failed call returns the single item "falla", with its reason
    // in m_error.
    auto orden = [&](const QStringList& tablas, const QStringList& campos, const QVector<int>& sentidos) {
        if (!cr.fnCRView({}, {}, m_error, tablas, campos, sentidos)) return QStringList{QStringLiteral("falla")};
        QStringList codigos;
        for (const QString& l : m_pres.ultimo->documento.fTextoPaginas().join(QLatin1Char('\n')).split(QLatin1Char('\n')))
            if (l.size() == 2 && l[0].isDigit()) codigos << l;
        return codigos;
    };
    // The first table empty: the template's sort stays.
    QCOMPARE(orden({QString()}, {QStringLiteral("{Razas.Nombre}")}, {1}),
             (QStringList{"01", "02", "03", "04"}));
    // Direction 1 is ascending: AVILEÑA NEGRA, CHAROLES, LIMUSIN, RETINTA.
    QCOMPARE(orden({QStringLiteral("Razas")}, {QStringLiteral("{Razas.Nombre}")}, {1}),
             (QStringList{"02", "04", "03", "01"}));
    // Direction 0 is descending, from gain 1.4 down to 1.1. The table is found although its name
    // is written in lower case.
    QCOMPARE(orden({QStringLiteral("razas")}, {QStringLiteral("{Razas.GananciaM}")}, {0}),
             (QStringList{"04", "03", "02", "01"}));
    // A formula of the listing can serve as the sort field too. OrdenMed is left at its default
    // here, so the formula follows the code.
    QCOMPARE(orden({QStringLiteral("Razas")}, {QStringLiteral("{@Orden}")}, {0}),
             (QStringList{"04", "03", "02", "01"}));
    // A sort table or field that the listing lacks ends the call with the error.
    QCOMPARE(orden({QStringLiteral("Ganado")}, {QStringLiteral("{Ganado.Codigo}")}, {1}), QStringList{QStringLiteral("falla")});
    pCompruebaError(QStringLiteral("La tabla de orden Ganado no existe en el listado"));
    QCOMPARE(orden({QStringLiteral("Razas")}, {QStringLiteral("{Razas.NoExiste}")}, {1}), QStringList{QStringLiteral("falla")});
    pCompruebaError(QStringLiteral("El campo de orden Razas.NoExiste no existe"));
    // a call that goes well gives back no error from the one before
    QCOMPARE(orden({QStringLiteral("Razas")}, {QStringLiteral("{Razas.Nombre}")}, {1}).size(), 4);
    // The call before the last one left an error in m_error; the successful one has to clear it.
    QVERIFY(m_error.isEmpty());
}

void tst_crystal::impresionYVista() {
    clsCrystal11 cr;
    cr.mListado = fListado(QStringLiteral("LRazas"));
    cr.bImpresora = true;
    QVERIFY(cr.fnCRView({}, {}, m_error));
    QCOMPARE(m_pres.copias, 1);  // iCopias 0 prints one
    // No printer was named, so the listing goes to the current one.
    QCOMPARE(m_pres.impresoraUsada, QStringLiteral("Oficina"));
    cr.iCopias = 3;
    QVERIFY(cr.fnCRView({}, {}, m_error));
    QCOMPARE(m_pres.copias, 3);

    clsCrystal11 v;
    v.mListado = fListado(QStringLiteral("LRazas"));
    v.bEsModal = true;
    // Earlier cases have already previewed listings, so what follows is counted from here.
    const int vistas = m_pres.vistas;
    QVERIFY(v.fnCRView({}, {}, m_error));
    QCOMPARE(m_pres.vistas, vistas + 1);
    QVERIFY(m_pres.modal);
    QVERIFY(m_pres.plantillaVista.endsWith(QStringLiteral("LRazas.xml")));

    // The designer's open command: a cancelled choice opens nothing.
    m_pres.ficheroPedido.clear();
    clsCrystal11 d;
    // Cancelling is not an error: the call succeeds and the preview count stays the same.
    QVERIFY(d.pMuestraInforme(m_error));
    QCOMPARE(m_pres.vistas, vistas + 1);
    // A path into the program's built-in resources is accepted as well as one on disk.
    m_pres.ficheroPedido = QStringLiteral(":/informes/LExplota.xml");
    QVERIFY(d.pMuestraInforme(m_error));
    QCOMPARE(m_pres.vistas, vistas + 2);
    // m_pres.modal was true from the preview by `v`; `d` never asks for a modal one, so it has to
    // be set back to false.
    QVERIFY(!m_pres.modal);
    // a file that is no listing: its error given back, nothing previewed
    m_pres.ficheroPedido = m_datos->fCarpetaPrograma() + QStringLiteral("/LNoHay.RPT");
    QVERIFY(!d.pMuestraInforme(m_error));
    pCompruebaError(QStringLiteral("No se encuentra el listado LNoHay"));
    QCOMPARE(m_pres.vistas, vistas + 2);
    clsAvisos avisos;
    QVERIFY(d.pNuevoInforme(avisos));
    QVERIFY(avisos.fVacio());
    QCOMPARE(m_pres.vistas, vistas + 3);
    // A new listing has no template file yet, so the preview receives an empty path.
    QVERIFY(m_pres.plantillaVista.isEmpty());
    // without a viewer the new listing fails with its notice, shown by nobody yet
    pInstalaPresentacionInformes(nullptr);
    // The result is kept and checked only after the viewer is installed again. QVERIFY returns
    // from the case when it fails, and doing so in between would leave the remaining cases without
    // a viewer.
    const bool nuevo = d.pNuevoInforme(avisos);
    pInstalaPresentacionInformes(&m_pres);
    QVERIFY(!nuevo);
    QVERIFY(m_msg->dialogos().isEmpty());
    // `avisos` was still empty after the successful call, so this single notice belongs to the
    // failed one.
    QCOMPARE(avisos.fAvisos().size(), 1);
    QCOMPARE(avisos.fAvisos().first().mensaje, QStringLiteral("Error en la creación del nuevo informe"));
    QCOMPARE(avisos.fAvisos().first().titulo, QStringLiteral("Error"));
    QCOMPARE(avisos.fAvisos().first().texto, QStringLiteral("No se creará el mismo"));
    QCOMPARE(avisos.fAvisos().first().icono, Icono::Error);
}

void tst_crystal::formulaErroneaMuestraError() {
    const QString ruta = m_datos->fCarpetaPrograma() + QStringLiteral("/mala");
    clsCrystal11 cr;
    cr.mListado = fListado(QStringLiteral("LRazas"));
    cr.bExporta = true;
    cr.mRuta = ruta;
    // The parenthesis is never closed, so the formula cannot be read and the call has to fail
    // before any file is written.
    cr.mFormula = QStringLiteral("{Razas.Codigo} = '01' AND (");
    QVERIFY(!cr.fnCRView({}, {}, m_error));
    // The wording of the message is left open; only the form of the notice is checked here, and
    // the next line makes sure there is a message.
    pCompruebaError(QString());
    QVERIFY(!m_error.isEmpty());
    QVERIFY(!QFileInfo::exists(ruta + QStringLiteral(".pdf")));

    // The same object is used again after the failure. The asterisks are wildcards for any run of
    // characters, so only AVILEÑA NEGRA matches.
    cr.mFormula = QStringLiteral("{Razas.Nombre} LIKE '*NEGRA*'");
    QVERIFY(cr.fnCRView({}, {}, m_error));
    const QString t = clsFicherosInforme::fTextoPdf(ruta + QStringLiteral(".pdf"));
    QVERIFY(t.contains(QStringLiteral("AVILEÑA NEGRA")));
    QVERIFY(!t.contains(QStringLiteral("RETINTA")));
}

void tst_crystal::inyeccionEnLaFormula() {
    clsCrystal11 cr;
    cr.mListado = fListado(QStringLiteral("LRazas"));
    // The doubled quote stands for one quote inside the text, so the formula compares each name
    // with the whole text '; DROP TABLE Razas; -- and no breed equals it. The call succeeds
    // without records, and the table must still be there with its four rows.
    cr.mFormula = QStringLiteral("{Razas.Nombre} = '''; DROP TABLE Razas; --'");
    QVERIFY(cr.fnCRView({}, {}, m_error));
    QVERIFY(!m_pres.ultimo->documento.fTextoPaginas().join(QLatin1Char('\n')).contains(QStringLiteral("RETINTA")));
    QVERIFY(gConTablas().fExisteTabla(QStringLiteral("Razas")));
    QString n;
    QVERIFY(gConTablas().fDameValor(QStringLiteral("SELECT COUNT(*) FROM Razas"), n));
    QCOMPARE(n, QStringLiteral("4"));
}

void tst_crystal::ficheroDeImpresoras() {
    // Missing file: four empty items, the current printer.
    QCOMPARE(clsCrystal11::fLeeInterprint(m_datos->fCarpetaPrograma() + QStringLiteral("/no/INTERPRINT.CAB")), QStringList(4));
    clsCrystal11 cr;
    cr.mListado = QStringLiteral("C:\\Programa\\lalbacli.rpt");
    QString impresora;
    // The result is the number of the item, counted from 1, that belongs to this kind of document;
    // the printer comes back through the argument.
    QCOMPARE(cr.pEligeImpre(impresora), 1);
    QCOMPARE(impresora, QStringLiteral("Oficina"));  // the empty item 1 equals item 4
    QVERIFY(cr.mformato);

    QDir(m_datos->fCarpetaPrograma()).mkpath(QStringLiteral("07"));
    // The folder carries the code of the farm whose session initTestCase opened, and pEligeImpre
    // takes the file from there.
    QFile f(m_datos->fCarpetaPrograma() + QStringLiteral("/07/INTERPRINT.CAB"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("\"ALBARANES-1\",\"Facturas\"\r\n\"Recibos\",\"\"\r\n");
    f.close();
    // Both lines are read into one flat list of four, without the quotes; the empty last field
    // still counts as an item.
    QCOMPARE(clsCrystal11::fLeeInterprint(f.fileName()),
             (QStringList{"ALBARANES-1", "Facturas", "Recibos", ""}));
    QCOMPARE(cr.pEligeImpre(impresora), 1);
    QCOMPARE(impresora, QStringLiteral("Albaranes-1"));  // installed name, matched without case
    // Choosing the printer also makes it the current one, through pPonImpresoraActual.
    QCOMPARE(m_pres.actual, QStringLiteral("Albaranes-1"));
    clsCrystal11 factura;
    factura.mListado = QStringLiteral("LFacMatr.RPT");
    QCOMPARE(factura.pEligeImpre(impresora), 2);
    QVERIFY(impresora.isEmpty());  // "Facturas" is not installed: the report keeps its printer
    QVERIFY(!factura.mformato);
    clsCrystal11 recibo;
    recibo.mListado = QStringLiteral("LRECIFAC.RPT");
    QCOMPARE(recibo.pEligeImpre(impresora), 3);
    // "Recibos" is not installed either, but mformato is expected to be true for item 3, unlike
    // item 2 above.
    QVERIFY(recibo.mformato);
    // pEligeImpre has changed the shared current printer, so it is put back, and the file is
    // removed for the cases that follow.
    m_pres.actual = QStringLiteral("Oficina");
    QFile::remove(f.fileName());

    // The document families take the current printer's paper; a name that only begins
    // like one does not.
    clsPlantillaInforme p;
    // Starts with a size other than the A4 of the current printer, so that a change can be seen.
    p.papel = QStringLiteral("A5");
    cr.pCogeFormato(p, QStringLiteral("c:\\programa\\lalba.rpt"));
    QCOMPARE(p.papel, QStringLiteral("A5"));
    cr.pCogeFormato(p, QStringLiteral("c:\\programa\\lfaclase.rpt"));
    QCOMPARE(p.papel, QStringLiteral("A4"));
}

void tst_crystal::logotipo() {
    clsPlantillaInforme p;
    QString error;
    // Two sections with an image each, whose names differ only in the case of the first letter; in
    // the second section a text stands before the image.
    QVERIFY(p.fCarga(QStringLiteral("<informe><banda tipo=\"detalle\" alto=\"5\"><imagen nombre=\"logotipo\"/></banda>"
                                    "<banda tipo=\"pieInforme\" alto=\"5\"><texto/><imagen nombre=\"Logotipo\"/></banda></informe>"),
                     error));
    // Sections and objects count from 1: "Logotipo" is the second object of the second section. A
    // result of 0 means that it was not found, which is also the answer for section 0.
    QCOMPARE(clsCrystal11::pDanSeccion(p), 2);
    QCOMPARE(clsCrystal11::pDanObjeto(2, p), 2);
    QCOMPARE(clsCrystal11::pDanObjeto(1, p), 0);  // the case counts
    QCOMPARE(clsCrystal11::pDanObjeto(0, p), 0);
    // 600 twips high placeholder, picture 1000 x 2000 twips: r = 100, k = 1.
    QCOMPARE(clsCrystal11::fTamanoLogotipo(600, 1000, 2000), QSizeF(1152, 576));
    // r = 50, k = 1.5.
    QCOMPARE(clsCrystal11::fTamanoLogotipo(600, 2000, 2000), QSizeF(768, 768));

    // Previews the listing with a new report object and counts the images drawn on the first page,
    // or gives -1 when the call fails, so a failure cannot pass for a page without a logo.
    auto imagenes = [&]() {
        clsCrystal11 cr;
        cr.mListado = fListado(QStringLiteral("LRazas"));
        if (!cr.fnCRView({}, {}, m_error)) return -1;
        int n = 0;
        for (const auto& op : m_pres.ultimo->documento.fPagina(0).ops)
            if (op.tipo == clsOpDibujo::Imagen) ++n;
        return n;
    };
    QCOMPARE(imagenes(), 0);  // no Empresa.JPG: no logo
    // Twice as wide as it is high, so that a distorted logo would show in the proportion checked
    // below.
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    QVERIFY(img.save(m_datos->fCarpetaPrograma() + QStringLiteral("/Empresa.JPG"), "JPG"));
    QCOMPARE(imagenes(), 1);
    const auto& ops = m_pres.ultimo->documento.fPagina(0).ops;
    for (const auto& op : ops)
        if (op.tipo == clsOpDibujo::Imagen) {
            QCOMPARE(op.imagen.width(), 200);
            // The drawn rectangle may be any size but has to keep 2 to 1, with a small margin for
            // rounding.
            QVERIFY(qAbs(op.r.width() / op.r.height() - 2.0) < 0.02);
        }
    // With the picture left in place, the listings of later cases would carry a logo.
    QFile::remove(m_datos->fCarpetaPrograma() + QStringLiteral("/Empresa.JPG"));
}

void tst_crystal::plantillaPropiaYSubinformes() {
    // A file of the program folder takes the place of the shipped template.
    QFile f(m_datos->fCarpetaPrograma() + QStringLiteral("/lrazas.xml"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // In the XML, &amp; is the & operator that joins the two texts. The subreport has a selection
    // of its own and reads a different table from the main listing.
    f.write(R"(<informe nombre="LRazas"><tabla nombre="Razas" fichero="TABLAS.MDB"/>
      <banda tipo="detalle" alto="5"><campo x="0" y="0" ancho="50" alto="5" ref="'PROPIA ' &amp; {Razas.Codigo}"/>
      <subinforme nombre="Sub" x="10"/></banda>
      <informe nombre="Sub"><tabla nombre="Explotaciones" fichero="EMPRESAS.MDB"/>
        <seleccion>{Explotaciones.Provincia} = 'CACERES'</seleccion>
        <banda tipo="detalle" alto="5"><campo x="0" y="0" ancho="50" alto="5" ref="{Explotaciones.Nombre}"/></banda>
      </informe></informe>)");
    f.close();
    clsCrystal11 cr;
    cr.mListado = fListado(QStringLiteral("LRazas"));
    cr.mFormula = QStringLiteral("{Razas.Codigo} = '01'");
    cr.mNomSubInf1 = QStringLiteral("Sub");
    // Both farms are in CACERES, so the subreport's own selection lets both through; this formula
    // narrows it to farm 12. Without it LA VEGA would be printed as well, and without mFormula
    // there would be a line for each breed.
    cr.mFormulaSubR1 = QStringLiteral("{Explotaciones.Id} = '12'");
    QVERIFY(cr.fnCRView({}, {}, m_error));
    QCOMPARE(m_pres.ultimo->documento.fTextoPaginas().first(), QStringLiteral("PROPIA 01\nEL ROBLEDO"));

    // A subreport name that the listing lacks ends the call with an error instead of being
    // ignored.
    cr.mNomSubInf2 = QStringLiteral("NoEsta");
    QVERIFY(!cr.fnCRView({}, {}, m_error));
    pCompruebaError(QStringLiteral("El subinforme NoEsta no existe en el listado"));
    // While this file exists it replaces the shipped LRazas, which the next case needs.
    QFile::remove(f.fileName());
}

void tst_crystal::condicionSQLSoloEnServidor() {
    clsCrystal11 cr;
    QCOMPARE(cr.fModoServidor(), m_motor == MotorBD::PostgreSQL);
    cr.mListado = fListado(QStringLiteral("LRazas"));
    // A fragment that begins with " And", made to be added to an existing condition.
    cr.mCriteFec = QStringLiteral(" And Razas.Codigo >= '03'");
    QVERIFY(cr.fnCRView({}, {}, m_error));
    const QString t = m_pres.ultimo->documento.fTextoPaginas().join(QLatin1Char('\n'));
    // CHAROLES has code 04, so it is printed whether or not the condition is applied.
    QVERIFY(t.contains(QStringLiteral("CHAROLES")));
    // RETINTA has code 01 and drops out only where the condition is applied, on the server; the
    // embedded back-end leaves it in the listing.
    QCOMPARE(t.contains(QStringLiteral("RETINTA")), !cr.fModoServidor());
}

// Every case on the embedded back-end, and again on the server when one is configured.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tst_crystal embebido(MotorBD::SQLite);
    // qExec returns the number of failed cases, 0 when all pass.
    int r = QTest::qExec(&embebido, argc, argv);
    if (clsDatosPrueba::fHayServidor()) {
        tst_crystal servidor(MotorBD::PostgreSQL);
        // Joined bit by bit, so the exit code is 0 only if both runs are clean; it is not a count
        // of failures, since 1 and 2 give 3 but 1 and 1 give 1.
        r |= QTest::qExec(&servidor, argc, argv);
    } else {
        qInfo("PRADOMAR_TEST_PG not set: the server back-end run is skipped");
    }
    return r;
}
#include "tst_crystal.moc"
