// The biocide, origin-of-means and destination-of-production registers on both back-ends, driven
// from their commands as a user does: the record forms (the checks and their messages, the
// names looked up beside the codes, the locked fields, the save that replaces the line in one
// unit of work, the delete of the shown line, all or nothing against a refused insert and a
// process killed before its commit) and the consultations (their filters and checks, the
// contained-text filters taken literally, the grid with the masters' names, the loads at
// activation or not, the delete by the line's identification, and the six listings compared
// page by page with their references).

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsLibroPrueba.h"
#include "RegistrosPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/FFechas.h"
#include "framework/ui/frmHelp.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "registers/RegistroFertilizacion.h"
#include "registers/RegistrosCampo.h"
#include "registers/ui/VentanasRegistros.h"
#include "registers/ui/frmConsRegistrosCampo.h"
#include "registers/ui/frmMaestrosRegistros.h"
#include "registers/ui/frmRegistrosCampo.h"
#include "platform/TextoFuente.h"

using namespace registros;

namespace {

// Writes straight through the connection and past the form's checks, so a test can plant a line
// the form would refuse as new, such as number 999-XX, which no biocide has. The farm defaults to
// 99, the one the session opens; passing 05 plants a line of another farm that must stay unlisted
// and untouched. A refused insert returns false, so the calls are wrapped in QVERIFY.
bool fBio(const QString& codigo, const QString& finalidad, const QString& composicion, const QString& idExp = S("99")) {
    return gConFiches().fEjecuta(S("INSERT INTO RegProBio (Codigo, Finalidad, Composicion, IdExp) VALUES (?, ?, ?, ?)"),
                                 {codigo, finalidad, composicion, idExp});
}
// Manufacturer and supplier are stored as given, without looking them up. F9 and P9 exist in no
// master and are planted on purpose: the grid then has to show the bare code with an empty name.
// The quantity is bound as a double, not as text, so the filters can compare it as a number.
bool fOri(const QDate& fecha, const QString& orden, const QString& producto, double cantidad, const QString& fabricante,
          const QString& proveedor, const QString& idExp = S("99")) {
    return gConFiches().fEjecuta(S("INSERT INTO OriMed (Fecha, Orden, Producto, Cantidad, Fabricante, Proveedor, IdExp) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                 {fecha, orden, producto, cantidad, fabricante, proveedor, idExp});
}
// The database refuses a second line with the same date, order and type, as desDuplicada shows, so
// lines planted together for one farm have to differ in at least one of the three.
bool fDes(const QDate& fecha, const QString& orden, const QString& tipo, double cantidad, const QString& destinatario,
          const QString& idExp = S("99")) {
    return gConFiches().fEjecuta(S("INSERT INTO DestinoPro (Fecha, Orden, TipoProd, Cantidad, Destinatario, IdExp) "
                                   "VALUES (?, ?, ?, ?, ?, ?)"),
                                 {fecha, orden, tipo, cantidad, destinatario, idExp});
}

// Dumps the register of all farms as text in a fixed order, so two dumps compare equal whatever
// the physical order of the rows. That matters because a save deletes the old row and inserts a
// new one. A table that is not in the hash gets an empty order and the query would end in a bare
// ORDER BY, so a new register needs its entry here.
QVector<QStringList> fVolcado(const QString& tabla) {
    static const QHash<QString, QString> orden = {{S("RegProBio"), S("Codigo, Finalidad, Composicion, IdExp")},
                                                  {S("OriMed"), S("Fecha, Orden, Producto, IdExp")},
                                                  {S("DestinoPro"), S("Fecha, Orden, TipoProd, IdExp")}};
    // The columns come in the table's own order, which the expected rows in the tests follow, with
    // the farm last. Having the farm in the dump makes a change to another farm's line show up in
    // the comparison.
    return fFilasTexto(gConFiches(), S("SELECT * FROM ") + tabla + S(" ORDER BY ") + orden.value(tabla));
}

// The child: the save of a changed line of one register held open inside its unit until the
// process is killed.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    const QString tabla = a.value(3);
    // This unit surrounds the save below and is not confirmed anywhere in the function, so the
    // replaced line is still pending when the process dies. It has to be opened before the save;
    // otherwise there would be nothing left uncommitted for the kill to undo.
    UnidadTrabajo unidad(gConFiches());
    if (!unidad.fValida()) return 5;
    QString elCodigo;
    QStringList columnas;
    QVariantList valores;
    if (tabla == QLatin1String("RegProBio")) {
        // The identification carries the old values, exactly those procesoMatado plants, and the
        // values below carry the new ones. Here the purpose changes from DESINFECCION to OTRA, and
        // the purpose is part of the identification, so the save has to find the line by its old
        // text.
        elCodigo = fElCodigoRegProBio({S("001-BIO"), S("DESINFECCION"), S("CRESOLES")});
        columnas = {S("Codigo"), S("Finalidad"), S("Composicion")};
        valores = {S("001-BIO"), S("OTRA"), S("CRESOLES")};
    } else if (tabla == QLatin1String("OriMed")) {
        // The origin line keeps its identification (date, order, product) and changes its quantity
        // from 12.5 to 99. The destination branch also changes the type from T1 to T2, which is
        // part of its identification, so both kinds of replacement are left open across the rows
        // of the test.
        elCodigo = fElCodigoMovimiento(RegistroMovimiento::OriMed, {QDate(2010, 3, 1), S("A1"), S("12")});
        columnas = {S("Fecha"), S("Orden"), S("Producto"), S("Cantidad"), S("Fabricante"), S("Proveedor")};
        valores = {QDate(2010, 3, 1), S("A1"), S("12"), 99.0, S("F1"), S("P1")};
    } else {
        elCodigo = fElCodigoMovimiento(RegistroMovimiento::DesPro, {QDate(2010, 3, 1), S("D1"), S("T1")});
        columnas = {S("Fecha"), S("Orden"), S("TipoProd"), S("Cantidad"), S("Destinatario")};
        valores = {QDate(2010, 3, 1), S("D1"), S("T2"), 99.0, S("R1")};
    }
    int error = 0;
    QString descripcion;
    if (!fGuardaLineaRegistro(tabla, elCodigo, false, columnas, valores, error, descripcion)) return 6;
    QTextStream salida(stdout);
    salida << "retenido\n";
    // Without the flush the word could sit in the stream's buffer during the sleep, and a reader
    // at the other end would not learn that the save is already held open.
    salida.flush();
    // The minute is an upper bound on how long the line is held. A child that nobody kills ends by
    // itself with 0 instead of staying behind with an open unit.
    QThread::msleep(60000);
    return 0;
}
}  // namespace

// One object serves one back-end, given in the constructor. The installation and the masters are
// prepared once and shared by all the tests, while the three registers are emptied before each
// one. A test may therefore leave lines behind, but must put back any master it touches. The
// windows are opened by command number: 1100 for biocides, 1098 for origin and 1099 for
// destination.
class tst_registroscampo : public QObject {
    Q_OBJECT
public:
    explicit tst_registroscampo(MotorBD motor) : m_motor(motor) {}

private:
    // Owns the installation from initTestCase to cleanupTestCase. Its folder is also handed to the
    // child process in procesoMatado, so that both processes work on the same data.
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;
    QTemporaryDir m_salida;

    // The expected total counts the lines the window should list, not those planted: bioVentana
    // plants 3 and passes 2, because one belongs to farm 05. Most movement tests leave it out, as
    // those windows open with nothing loaded. The call needs its namespace in front, since this
    // member hides the function of the same name.
    template <typename V>
    V* fConsulta(long comando, int total = -1) {
        return registros::fConsulta<V>(m_anfitrion, comando, total);
    }
    // The namespace in front is essential: without it the name would resolve to this same member
    // and the call would recurse without end.
    static void pFiltra(clsConsultaRegistro* v, int campo, const QString& texto) { registros::pFiltra(v, campo, texto); }
    // The name a movement form shows beside a code (the label of that name).
    static QString fNombre(QWidget* f, const char* etiqueta) {
        // The label is found by its object name, so renaming it in a form breaks these tests. A
        // missing label returns a text of its own rather than an empty one; otherwise the checks
        // that expect an empty name would pass on a form that has no label at all.
        const QLabel* l = f->findChild<QLabel*>(S(etiqueta));
        return l ? l->text() : S("(no label)");
    }
    // A record form's field typed over and left with Tab.
    static void pEscribe(clsFichaRegistro* f, int campo, const QString& texto) {
        // With the whole text selected, typing replaces it. An empty text types nothing and would
        // leave the old value in place, which is why Delete is pressed in that case. The Tab runs
        // the field's checks before this returns, so a test that expects a refusal has to queue
        // its answer before calling.
        f->Campo[campo]->setFocus();
        f->Campo[campo]->selectAll();
        if (texto.isEmpty()) usuario::pTecla(Qt::Key_Delete);
        else usuario::pTeclea(texto);
        usuario::pTecla(Qt::Key_Tab);
    }
    // The route comes without extension, the same text the windows receive in mRutaExporta, and
    // the pdf suffix is added here. The error is filled in for the caller, who joins it to the
    // messages shown on screen so that a failure explains itself.
    bool fCompara(const QString& referencia, const QString& ruta, int paginas, QString& error) {
        return fComparaPaginas(fRutaPrueba(S("registers/impresos/") + referencia + S(".txt")),
                               clsFicherosInforme::fTextoPdf(ruta + S(".pdf")), paginas, error);
    }
    QString fRuta(const char* nombre) const { return QDir(m_salida.path()).filePath(S(nombre)); }

private slots:
    void initTestCase() {
        // The expected texts use the Spanish decimal comma, as in 12,5, so the default locale is
        // fixed here and not taken from the machine that runs the tests.
        QLocale::setDefault(QLocale(S("es_ES")));
        QString error;
        // A null result means the installation could not be opened, with the reason in error.
        // Everything below uses its connections, so the check has to stop the run here.
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        // The farm's name, year and address get fixed values, so that listings compared with
        // stored references do not vary with the data the installation comes with.
        gConfiguracion().NombreExplotacion = S("GANADERÍA LOS ROBLES");
        gConfiguracion().Ejercicio = S("2010");
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Direccion_1 = 'CAMINO REAL 1', CodigoPostal = '24001', "
                                          "Localidad = 'LEÓN', Provincia = 'LEÓN', NombreResp = 'ANA PÉREZ GIL', "
                                          "CIF_Titular = 'B24111111' WHERE Id = '99'")));
        // The masters are emptied first because the tests count their rows exactly: the help
        // window must list 3 biocides in bioMaestro and 2 products in oriAyuda.
        clsConexionBD& t = gConTablas();
        for (const char* tabla : {"Biocida", "Producto", "Fabricante", "Proveedor", "TipoProd", "Destinatario"})
            QVERIFY(t.fEjecuta(S("DELETE FROM ") + S(tabla)));
        // ZOTAL is a whole name and is also contained in ZOTAL FORTE. bioFiltros needs that pair
        // to tell the check, which asks for a whole name, from the filter, which takes the names
        // containing it.
        QVERIFY(t.fEjecuta(S("INSERT INTO Biocida (Codigo, Descripcion) VALUES ('001-BIO', 'ZOTAL'), "
                             "('002-BIO', 'ZOTAL FORTE'), ('003-BIO', 'LEJIA')")));
        // The codes have two and four characters on purpose. The grid pads the product code to
        // four and adds a space, so 12 is followed by three spaces before its description and 1234
        // by one.
        QVERIFY(t.fEjecuta(S("INSERT INTO Producto (Codigo, Descripcion) VALUES ('12', 'PIENSO TERNEROS'), "
                             "('1234', 'CORRECTOR')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Fabricante (Codigo, Descripcion) VALUES ('F1', 'PIENSOS DEL NORTE'), "
                             "('F2', 'NUTRICION SUR')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Proveedor (Codigo, Nombre, CIF) VALUES ('P1', 'COOPERATIVA LEONESA', "
                             "'F24000001'), ('P2', 'ALMACENES GIL', 'B24000002')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO TipoProd (Codigo, Descripcion) VALUES ('T1', 'LECHE'), ('T2', 'CARNE')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Destinatario (Codigo, Descripcion, CIF) VALUES ('R1', 'LACTEAS DEL ESLA', "
                             "'A24000010'), ('R2', 'MATADERO COMARCAL', 'A24000020')")));
        // The host and the windows' registration have to be in place before the first test, since
        // fConsulta opens its window through the host by command number.
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasRegistros();
    }
    void cleanupTestCase() {
        // The installed pointer refers to a member of this object, so it is cleared before that
        // member can go. The windows are then closed while the installation still exists, and the
        // installation is released before the session is closed.
        pInstalaAnfitrion(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        m_datos.reset();
        pCierraSesionPrueba();
    }
    void init() {
        // This removes the lines of all farms, not just those of 99, because fVolcado and
        // fCuentaFilas look at the whole table.
        for (const char* tabla : {"RegProBio", "OriMed", "DestinoPro"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(tabla)));
    }
    void cleanup() {
        // A failed QVERIFY leaves its test at once, so refusals set up there are lifted here and
        // not at the end of the test. If a refused DELETE stayed in force after borradoRechazado,
        // the emptying in init would fail for the tests that follow.
        for (const char* tabla : {"RegProBio", "OriMed", "DestinoPro"}) pQuitaRechazo(gConFiches(), S(tabla));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<clsVentanaDatos*>(w)) w->close();
        // Windows closed with deleteLater are destroyed now. Otherwise a form left by one test
        // could still be among the open windows when the next one looks for its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // ---- biocides ----------------------------------------------------------------------------

    // The consultation as it opens and its grid: the columns, the name looked up per row, a
    // line whose biocide is missing listed with an empty name.
    void bioVentana() {
        // Three lines with three roles: one with a known biocide, one whose number no biocide has,
        // and one of farm 05. The window must therefore open with 2 lines while the table holds 3.
        QVERIFY(fBio(S("001-BIO"), S("DESINFECCION"), S("CRESOLES")));
        QVERIFY(fBio(S("999-XX"), S("LIMPIEZA"), S("CLORO")));
        QVERIFY(fBio(S("003-BIO"), S("OTRA GRANJA"), S("CLORO"), S("05")));
        QPointer<frmConsRegProBio> v = fConsulta<frmConsRegProBio>(1100, 2);
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), S("Consultas de Registro de Productos Biocidas."));
        QCOMPARE(v->TaskPanel->fTexto(0, 7), S("Imprimir Libro productos biocidas"));
        QVERIFY(!v->CmbAnio && !v->CmbMes);
        const auto& columnas = v->elGrid->fModelo()->fColumnas();
        QCOMPARE(columnas.size(), 4);
        const QStringList captions = {S("Nº de Registro"), S("Nombre Comercial"), S("Finalidad"), S("Composicion")};
        const int anchos[] = {300, 400, 400, 400};
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(columnas[c].caption, captions[c]);
            // Widths are written here in pixels and kept by the grid in twips, at 15 to the pixel:
            // 300 pixels are 4500 twips.
            QCOMPARE(columnas[c].anchoTwips, anchos[c] * 15);
            QVERIFY(columnas[c].redimensionable);
        }
        QCOMPARE(fColumna(v, RegProBio::CCodigo), (QStringList{S("001-BIO"), S("999-XX")}));
        QCOMPARE(fColumna(v, RegProBio::CNombre), (QStringList{S("ZOTAL"), QString()}));
        // the line of the missing biocide opens, and its code is refused while loading
        clsMensajesGuion guion;
        // The answer is queued before the double click because the message appears while the form
        // is loading, before the click returns.
        guion.pEncola(Boton::Aceptar);
        QVERIFY(usuario::fDobleClicEn(v->elGrid, v->elGrid->fModelo()->fIndiceDe(1, 2)));
        QPointer<frmRegProBio> f = fFicha<frmRegProBio>();
        QVERIFY(f);
        QCOMPARE(guion.textos(), QStringList{S("Este producto no existe")});
        QCOMPARE(f->lblProducto->text(), QString());
        QVERIFY(!f->Campo[0]->isEnabled());
        // its save accepts it unchanged
        usuario::pClic(f->Boton[2]);
        // The pointer empties when the form is destroyed, which is how the tests recognise a save
        // that went through. The dialog count then stays at 1, the one from loading, so the save
        // itself asked nothing. The 3 rows counted include the one of farm 05.
        QTRY_VERIFY(!f);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(fCuentaFilas(gConFiches(), S("RegProBio")), 3);
        v->close();
    }

    // A new line: an unknown number refused on leaving and on saving, an empty purpose refused,
    // purpose and composition of blanks accepted; the name shown beside a known number.
    void bioNueva() {
        // The script keeps the dialogs shown during the whole test, so the counts below are
        // cumulative: 1 after leaving the unknown number, 2 after trying to save it, 3 after the
        // empty purpose, and still 3 once the line is saved.
        clsMensajesGuion guion;
        QPointer<frmConsRegProBio> v = fConsulta<frmConsRegProBio>(1100, 0);
        QVERIFY(v);
        QPointer<frmRegProBio> f = fFichaNueva<frmRegProBio>(v);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Ficha de Registro de Productos Biocidas."));
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        usuario::pTeclea(S("777"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Este producto no existe")});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        // again on saving
        f->Campo[1]->setText(S("DESINFECCION"));
        // These values are set without typing, so no leaving check runs. With purpose and
        // composition filled in, the unknown number is the one thing left for the save to refuse.
        f->Campo[2]->setText(S("CRESOLES"));
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(guion.textos().size(), 2);
        QCOMPARE(guion.textos().last(), S("Este producto no existe"));
        QVERIFY(f && f->isVisible());
        QCOMPARE(fCuentaFilas(gConFiches(), S("RegProBio")), 0);
        pEscribe(f, 0, S("001-BIO"));
        QCOMPARE(f->lblProducto->text(), S("ZOTAL"));
        // an empty purpose is refused; blanks are accepted
        guion.pEncola(Boton::Aceptar);
        pEscribe(f, 1, QString());
        QCOMPARE(guion.textos().last(), S("Este dato es obligatorio"));
        QCOMPARE(usuario::fFoco(), f->Campo[1]);
        pEscribe(f, 1, S("   "));
        pEscribe(f, 2, S("  "));
        QCOMPARE(guion.textos().size(), 3);
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(guion.textos().size(), 3);
        // The blanks are stored as typed, three and two, without trimming. Farm 99 was never typed
        // in the form: the save adds it.
        QCOMPARE(fVolcado(S("RegProBio")), (QVector<QStringList>{{S("001-BIO"), S("   "), S("  "), S("99")}}));
        v->close();
    }

    // F1 on the number lists the biocides; F6 on a typed number opens its biocide, F5 a new one.
    void bioMaestro() {
        clsMensajesGuion guion;
        QPointer<frmConsRegProBio> v = fConsulta<frmConsRegProBio>(1100, 0);
        QVERIFY(v);
        QPointer<frmRegProBio> f = fFichaNueva<frmRegProBio>(v);
        QVERIFY(f);
        QVERIFY(f->Boton[7]->isEnabled());
        usuario::pTecla(Qt::Key_F1);
        QPointer<frmHelp> h = fVentanaAbierta<frmHelp>();
        QVERIFY(h);
        // The count matches the 3 biocides planted in initTestCase, so the help lists the master
        // and not the register, which is empty here.
        QCOMPARE(h->fFilas(), 3);
        h->close();
        // The help window may be destroyed or just hidden when it closes, and either counts as
        // closed. The form is then activated explicitly so that the keys that follow reach it.
        QTRY_VERIFY(!h || !h->isVisible());
        f->activateWindow();
        usuario::pClic(f->Campo[0]);
        usuario::pTeclea(S("002-BIO"));
        usuario::pTecla(Qt::Key_F6);
        QPointer<frmBiocida> b = fVentanaAbierta<frmBiocida>();
        QVERIFY(b);
        QCOMPARE(b->Campo[1]->text(), S("ZOTAL FORTE"));
        b->close();
        // A click on a disabled form would be lost, so the test waits until the form is enabled
        // again after the biocide's window closes.
        QTRY_VERIFY(f->isEnabled());
        f->activateWindow();
        usuario::pClic(f->Campo[0]);
        usuario::pTecla(Qt::Key_F5);
        b = fVentanaAbierta<frmBiocida>();
        QVERIFY(b);
        // Both keys open the same class of window. The state bit in Tag is what shows that F5
        // opened it for a new biocide, while F6 above is recognised by the description it loaded.
        QVERIFY(fTieneBit(b->Tag, EstadoTag::Alta));
        b->close();
        QVERIFY(guion.dialogos().isEmpty());
        f->close();
        v->close();
    }

    // A changed purpose replaces the row.
    void bioModifica() {
        // Both lines share number and composition and differ in the purpose. The save has to find
        // its line by the old purpose: searching by number alone would touch both, and searching
        // by the new purpose would find none.
        QVERIFY(fBio(S("001-BIO"), S("DESINFECCION"), S("CRESOLES")));
        QVERIFY(fBio(S("001-BIO"), S("LIMPIEZA"), S("CRESOLES")));
        clsMensajesGuion guion;
        QPointer<frmConsRegProBio> v = fConsulta<frmConsRegProBio>(1100, 2);
        QVERIFY(v);
        QPointer<frmRegProBio> f = fFichaDeFila<frmRegProBio>(v, 0);
        QVERIFY(f);
        QCOMPARE(f->lblProducto->text(), S("ZOTAL"));
        QCOMPARE(f->Campo[1]->text(), S("DESINFECCION"));
        pEscribe(f, 1, S("DESPARASITACION"));
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fVolcado(S("RegProBio")), (QVector<QStringList>{{S("001-BIO"), S("DESPARASITACION"), S("CRESOLES"), S("99")},
                                                               {S("001-BIO"), S("LIMPIEZA"), S("CRESOLES"), S("99")}}));
        // back in the consultation, the change is listed
        v->activateWindow();
        // The reload follows the window's activation, which arrives as an event, so the comparison
        // is retried instead of being made once.
        QTRY_COMPARE(fColumna(v, RegProBio::CFinalidad), (QStringList{S("DESPARASITACION"), S("LIMPIEZA")}));
        v->close();
    }

    // The filters: a name must be a biocide's whole name, and then takes the names containing
    // it; a number of blanks filters on those blanks; '%', '_' and a quote in purpose and
    // composition match literally.
    void bioFiltros() {
        QVERIFY(fBio(S("001-BIO"), S("DESINFECCION 10%"), S("A_B")));
        QVERIFY(fBio(S("002-BIO"), S("DESINFECCION 100"), S("AXB")));
        QVERIFY(fBio(S("003-BIO"), S("D'ESTABLO"), S("CLORO")));
        QVERIFY(fBio(S("   "), S("SIN NUMERO"), S("CLORO")));
        clsMensajesGuion guion;
        QPointer<frmConsRegProBio> v = fConsulta<frmConsRegProBio>(1100, 4);
        QVERIFY(v);
        // ZOT is part of two names but is nobody's whole name, so it is refused and the 4 lines
        // stay listed. In the next step zotal in lower case is accepted, rewritten as the master
        // has it, and brings in ZOTAL FORTE as well.
        guion.pEncola(Boton::Aceptar);
        pFiltra(v, RegProBio::Nombre, S("zot"));
        QCOMPARE(guion.textos(), QStringList{S("Código de Biocida no Existe")});
        QCOMPARE(usuario::fFoco(), v->Campo[RegProBio::Nombre]);
        QCOMPARE(fFilas(v), 4);
        pFiltra(v, RegProBio::Nombre, S("zotal"));
        QCOMPARE(v->Campo[RegProBio::Nombre]->text(), S("ZOTAL"));
        QCOMPARE(fColumna(v, RegProBio::CNombre), (QStringList{S("ZOTAL"), S("ZOTAL FORTE")}));
        pFiltra(v, RegProBio::Nombre, QString());
        guion.pEncola(Boton::Aceptar);
        pFiltra(v, RegProBio::Codigo, S("999"));
        QCOMPARE(guion.textos().last(), S("Código de Biocida no Existe"));
        // A number of blanks skips the check that has just refused 999 and is compared as it
        // stands, so it finds the line stored with three blanks and not all the lines, as an empty
        // filter would.
        pFiltra(v, RegProBio::Codigo, S("   "));
        QCOMPARE(fColumna(v, RegProBio::CFinalidad), QStringList{S("SIN NUMERO")});
        pFiltra(v, RegProBio::Codigo, QString());
        // Each text would find too much, or break the query, if it were not taken literally. As
        // wildcards, 10% would also match DESINFECCION 100, and A_B would also match AXB; the
        // quote in D'E would end the SQL text early. The last case is the plain one: a fragment
        // that two lines contain.
        const struct {
            int campo;
            const char* texto;
            QStringList finalidades;
        } casos[] = {{RegProBio::Finalidad, "10%", {S("DESINFECCION 10%")}},
                     {RegProBio::Composicion, "A_B", {S("DESINFECCION 10%")}},
                     {RegProBio::Finalidad, "D'E", {S("D'ESTABLO")}},
                     {RegProBio::Finalidad, "ECCION", {S("DESINFECCION 10%"), S("DESINFECCION 100")}}};
        for (const auto& c : casos) {
            pFiltra(v, c.campo, S(c.texto));
            QCOMPARE(fColumna(v, RegProBio::CFinalidad), c.finalidades);
            // The filter is emptied before the next case, since the filters add up and the next
            // text would otherwise be searched within this one's result.
            pFiltra(v, c.campo, QString());
        }
        QCOMPARE(guion.dialogos().size(), 2);
        v->close();
    }

    // "Borrar" names the line by number and name and deletes it by number, purpose and
    // composition: the lines that differ in one of them, and another farm's, stay.
    void bioBorra() {
        // The first line is the one to delete. The other three each differ from it in a single
        // thing: the composition, the purpose or the farm. A delete that ignored any of them would
        // take one line too many.
        QVERIFY(fBio(S("001-BIO"), S("DESINFECCION"), S("CRESOLES")));
        QVERIFY(fBio(S("001-BIO"), S("DESINFECCION"), S("CLORO")));
        QVERIFY(fBio(S("001-BIO"), S("LIMPIEZA"), S("CRESOLES")));
        QVERIFY(fBio(S("001-BIO"), S("DESINFECCION"), S("CRESOLES"), S("05")));
        clsMensajesGuion guion;
        QPointer<frmConsRegProBio> v = fConsulta<frmConsRegProBio>(1100, 3);
        QVERIFY(v);
        // The row is found by its texts, so the test does not depend on the grid's order. The twin
        // line of farm 05 is not listed, so just one row can match.
        int fila = -1;
        for (int r = 0; r < fFilas(v); ++r)
            if (v->elGrid->fModelo()->fTexto(r, RegProBio::CComposicion) == S("CRESOLES") &&
                v->elGrid->fModelo()->fTexto(r, RegProBio::CFinalidad) == S("DESINFECCION"))
                fila = r;
        QVERIFY(fila >= 0 && fClicFila(v, fila));
        // Action 3 of the task panel is the delete, and it asks before acting, so the answer goes
        // in the queue first. The same numbering gives 4 for the listing of the filters and 7 for
        // the book in the tests further down.
        guion.pEncola(Boton::Si);
        pAccion(v, 3);
        QCOMPARE(guion.dialogos().last().mensaje, S("¿  DESEA ELIMINAR EL ANIMAL: \r001-BIO, ZOTAL  ?"));
        QCOMPARE(fVolcado(S("RegProBio")), (QVector<QStringList>{{S("001-BIO"), S("DESINFECCION"), S("CLORO"), S("99")},
                                                               {S("001-BIO"), S("DESINFECCION"), S("CRESOLES"), S("05")},
                                                               {S("001-BIO"), S("LIMPIEZA"), S("CRESOLES"), S("99")}}));
        QCOMPARE(v->lblTotal->text(), S("Total 2"));
        v->close();
    }

    // ---- origin of the means of production ---------------------------------------------------

    // The window opens with "Total 0" while lines exist; tabbing forward out of a filter (not
    // the from-date) or choosing a month fills it; the cells with their codes and names.
    void oriVentana() {
        QVERIFY(fOri(QDate(2010, 3, 1), S("A1"), S("12"), 12.5, S("F1"), S("P1")));
        QVERIFY(fOri(QDate(2010, 4, 2), S("A2"), S("1234"), 3, S("F9"), S("P2")));
        QVERIFY(fOri(QDate(2010, 4, 3), S("A3"), S("12"), 1, S("F1"), S("P9")));
        // An empty order is planted inside the period, yet the total below is 3 and not 4: such a
        // line is not listed. An order of blanks is a different case and does appear, as
        // oriFiltros shows.
        QVERIFY(fOri(QDate(2010, 4, 4), S(""), S("12"), 1, S("F1"), S("P1")));
        QPointer<clsConsultaMovimiento> v = fConsulta<clsConsultaMovimiento>(1098);
        QVERIFY(v);
        // The pause gives a delayed load the chance to run, so the zero that follows means the
        // window does not load on opening and not that it was looked at too early.
        QTest::qWait(50);
        QCOMPARE(v->windowTitle(), S("Consultas de Origen de Medios para la Producción."));
        QCOMPARE(v->lblTotal->text(), S("Total 0"));
        QCOMPARE(fFilas(v), 0);
        // the from-date reloads nothing; the to-date does
        pFiltra(v, OriMed::FechaDesde, S("010310"));
        QCOMPARE(v->lblTotal->text(), S("Total 0"));
        // The focus has moved on to the to-date, so the next keys are typed there without a click.
        // Dates are typed as six digits without separators: 311210 is 31/12/2010.
        QCOMPARE(usuario::fFoco(), v->Campo[OriMed::FechaHasta]);
        usuario::pTeclea(S("311210"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(v->lblTotal->text(), S("Total 3"));
        const auto& columnas = v->elGrid->fModelo()->fColumnas();
        const QStringList captions = {S("Fecha"), S("Orden"), S("Producto"), S("Cantidad"), S("Fabricante"),
                                      S("Nombre Proveedor"), S("CIF Proveedor")};
        const int anchos[] = {200, 190, 400, 190, 400, 450, 300};
        QCOMPARE(columnas.size(), captions.size());
        for (int c = 0; c < captions.size(); ++c) {
            QCOMPARE(columnas[c].caption, captions[c]);
            QCOMPARE(columnas[c].anchoTwips, anchos[c] * 15);
            QVERIFY(columnas[c].redimensionable);
            QVERIFY(columnas[c].alineacion & Qt::AlignLeft);
        }
        const clsModeloReport* m = v->elGrid->fModelo();
        // A missing master still leaves its code and the separating space, as in the manufacturer
        // F9 and the supplier P9, and the supplier's CIF stays empty. The dates and quantities are
        // the texts shown; the stored number is checked separately below.
        const QVector<QStringList> filas = {
            {S("01/03/2010"), S("A1"), S("12   PIENSO TERNEROS"), S("12,5"), S("F1 PIENSOS DEL NORTE"),
             S("P1 COOPERATIVA LEONESA"), S("F24000001")},
            {S("02/04/2010"), S("A2"), S("1234 CORRECTOR"), S("3"), S("F9 "), S("P2 ALMACENES GIL"), S("B24000002")},
            {S("03/04/2010"), S("A3"), S("12   PIENSO TERNEROS"), S("1"), S("F1 PIENSOS DEL NORTE"), S("P9 "), QString()}};
        for (int r = 0; r < filas.size(); ++r)
            for (int c = 0; c < captions.size(); ++c) QCOMPARE(m->fTexto(r, c), filas[r][c]);
        QCOMPARE(m->fValor(0, 3).toDouble(), 12.5);
        // at 1024 pixels the quantity is seen beside the product without scrolling sideways, each
        // column as wide as its header and its values
        v->window()->resize(1024, v->window()->height());
        QTest::qWait(20);
        // Filtering again reloads the grid, so the columns are measured at the new width and not
        // at the one the window had before.
        pFiltra(v, OriMed::FechaHasta, S("311210"));
        const QHeaderView* cabecera = v->elGrid->header();
        // With no sections the positions and sizes below would be 0 and the checks would pass
        // without proving anything, so the header must have some length first.
        QVERIFY(cabecera->length() > 0);
        // The right edge of the quantity column is its position in the visible area plus its
        // width. It must not pass the width of the viewport, or the user would have to scroll to
        // read it.
        QVERIFY2(cabecera->sectionViewportPosition(3) + cabecera->sectionSize(3) <= v->elGrid->viewport()->width(),
                 qPrintable(S("Cantidad ends at %1 of %2 px").arg(cabecera->sectionViewportPosition(3) + cabecera->sectionSize(3))
                                .arg(v->elGrid->viewport()->width())));
        // The size hint for a column is public in the base view class and protected in the tree
        // view, hence the cast. The call is virtual, so the grid's own calculation still answers.
        for (int c = 0; c < captions.size(); ++c)
            QVERIFY(cabecera->sectionSize(c) >= qMax(cabecera->sectionSizeHint(c), static_cast<const QAbstractItemView*>(v->elGrid)->sizeHintForColumn(c)));
        // the quantity typed as the grid shows it finds its line
        pFiltra(v, OriMed::Cantidad, m->fTexto(0, 3));
        QCOMPARE(fColumna(v, OriMed::COrden), QStringList{S("A1")});
        pFiltra(v, OriMed::Cantidad, QString());
        // a month chosen reloads: April
        v->Campo[OriMed::FechaDesde]->clear();
        v->Campo[OriMed::FechaHasta]->clear();
        // The list counts from 0, so position 3 is April. The lines of 2 and 3 April remain, and
        // the one of 4 April with its empty order is left out here too.
        QVERIFY(usuario::fEligeConRaton(v->CmbMes, 3));
        QCOMPARE(fColumna(v, OriMed::COrden), (QStringList{S("A2"), S("A3")}));
        v->close();
    }

    // The checks of the code filters, and the supplier's code and CIF combined.
    void oriFiltros() {
        QVERIFY(fOri(QDate(2010, 3, 1), S("A1"), S("12"), 12.5, S("F1"), S("P1")));
        QVERIFY(fOri(QDate(2010, 3, 2), S("A2"), S("12"), 3, S("F2"), S("P2")));
        QVERIFY(fOri(QDate(2010, 3, 3), S("   "), S("1234"), 3, S("F2"), S("P1")));
        clsMensajesGuion guion;
        QPointer<clsConsultaMovimiento> v = fConsulta<clsConsultaMovimiento>(1098);
        QVERIFY(v);
        // The code ZZ9 exists in none of the masters, so one text serves all the filters. Each
        // case must show its own message and keep the focus in its own field.
        const struct {
            int campo;
            const char* mensaje;
        } casos[] = {{OriMed::Producto, "Código de Producto no Existe"},
                     {OriMed::Fabricante, "Código de Fabricante no Existe"},
                     {OriMed::Proveedor, "Código de Proveedor no Existe"},
                     {OriMed::CIF, "CIF de Proveedor no Existe"}};
        for (const auto& c : casos) {
            guion.pEncola(Boton::Aceptar);
            pFiltra(v, c.campo, S("ZZ9"));
            QCOMPARE(guion.textos().last(), S(c.mensaje));
            QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
            QCOMPARE(usuario::fFoco(), v->Campo[c.campo]);
            v->Campo[c.campo]->clear();
        }
        // The lower-case code is accepted and finds the two lines of P1. Code and CIF then have to
        // hold together: P1 with its own CIF keeps both lines, P1 with the CIF of P2 gives none,
        // and that CIF alone gives the one line of P2.
        pFiltra(v, OriMed::Proveedor, S("p1"));
        QCOMPARE(fColumna(v, OriMed::COrden), (QStringList{S("A1"), S("   ")}));
        pFiltra(v, OriMed::CIF, S("F24000001"));
        QCOMPARE(fColumna(v, OriMed::COrden), (QStringList{S("A1"), S("   ")}));
        pFiltra(v, OriMed::CIF, S("B24000002"));
        QCOMPARE(v->lblTotal->text(), S("Total 0"));
        pFiltra(v, OriMed::Proveedor, QString());
        QCOMPARE(fColumna(v, OriMed::COrden), QStringList{S("A2")});
        pFiltra(v, OriMed::CIF, QString());
        // an order of blanks; the quantity compared as a number
        pFiltra(v, OriMed::Orden, S("   "));
        QCOMPARE(fColumna(v, OriMed::COrden), QStringList{S("   ")});
        pFiltra(v, OriMed::Orden, QString());
        pFiltra(v, OriMed::Cantidad, S("12,5"));
        QCOMPARE(v->Campo[OriMed::Cantidad]->text(), S("12,5"));
        QCOMPARE(fColumna(v, OriMed::COrden), QStringList{S("A1")});
        // A text that is no number finds no line and raises no message, which is why the dialogs
        // at the end are still the 4 of the refused codes.
        pFiltra(v, OriMed::Cantidad, S("doce"));
        QCOMPARE(v->lblTotal->text(), S("Total 0"));
        // a typed point stays a point here
        v->Campo[OriMed::Cantidad]->setFocus();
        v->Campo[OriMed::Cantidad]->selectAll();
        usuario::pTeclea(S("12.5"));
        QCOMPARE(v->Campo[OriMed::Cantidad]->text(), S("12.5"));
        QCOMPARE(guion.dialogos().size(), 4);
        v->close();
    }

    // The record form: the quantity's format, refusal and 0; an unknown manufacturer; the empty
    // date becoming today on leaving and on saving; the new line listed as the form closes.
    void oriNueva() {
        QVERIFY(fOri(QDate(2010, 3, 1), S("A1"), S("12"), 12.5, S("F1"), S("P1")));
        clsMensajesGuion guion;
        QPointer<clsConsultaMovimiento> v = fConsulta<clsConsultaMovimiento>(1098);
        QVERIFY(v);
        // Leaving an empty filter with Tab is enough to load the list. The tests use it on the
        // movement windows whenever they need the lines without restricting them.
        pFiltra(v, OriMed::Orden, QString());
        QCOMPARE(v->lblTotal->text(), S("Total 1"));
        QPointer<clsFichaMovimiento> f = fFichaNueva<clsFichaMovimiento>(v);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Ficha de Origen de Medios para la Producción."));
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        usuario::pTecla(Qt::Key_Tab);
        const QString hoy = QDate::currentDate().toString(S("dd/MM/yyyy"));
        QCOMPARE(f->Campo[0]->text(), hoy);
        usuario::pTecleaCampos({S("B7"), S("12")});
        QCOMPARE(fNombre(f, "lblProducto"), S("PIENSO TERNEROS"));
        // letters do not reach the quantity
        usuario::pTeclea(S("1a2,5"));
        QCOMPARE(f->Campo[3]->text(), S("12,5"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[3]->text(), S("12,50"));
        // Typing cannot put letters in this field, so the text is set directly. It is the way to
        // reach the check made on leaving.
        f->Campo[3]->setText(S("abc"));
        guion.pEncola(Boton::Aceptar);
        f->Campo[3]->setFocus();
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Este dato debe ser numérico")});
        QCOMPARE(usuario::fFoco(), f->Campo[3]);
        // An emptied quantity turns into a plain 0, without the two decimals that a typed number
        // receives.
        pEscribe(f, 3, QString());
        QCOMPARE(f->Campo[3]->text(), S("0"));
        // an unknown manufacturer empties its name
        pEscribe(f, 4, S("F1"));
        QCOMPARE(fNombre(f, "lblFabricante"), S("PIENSOS DEL NORTE"));
        guion.pEncola(Boton::Aceptar);
        pEscribe(f, 4, S("F9"));
        QCOMPARE(guion.textos().last(), S("Este codigo no existe"));
        QCOMPARE(fNombre(f, "lblFabricante"), QString());
        QCOMPARE(usuario::fFoco(), f->Campo[4]);
        pEscribe(f, 4, S("F2"));
        QCOMPARE(usuario::fFoco(), f->Campo[5]);
        usuario::pTeclea(S("P2"));
        // the date emptied again is today's when saving
        f->Campo[0]->clear();
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        // The two dialogs are the quantity that was not a number and the manufacturer F9. The
        // empty date is replaced by today's without a message, both here and on leaving the field.
        QCOMPARE(guion.dialogos().size(), 2);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Fecha, Orden, Producto, Cantidad, Fabricante, Proveedor, IdExp FROM "
                                             "OriMed WHERE Orden = 'B7'")),
                 (QVector<QStringList>{{hoy, S("B7"), S("12"), S("0"), S("F2"), S("P2"), S("99")}}));
        // listed at once, the consultation's filters kept
        QTRY_COMPARE(v->lblTotal->text(), S("Total 2"));
        v->close();
    }

    // A line of a product of two characters: read back trimmed for "Modificar" (its product's
    // description empty, the manufacturer's and supplier's shown, the key locked) and for the
    // form's delete and "Borrar".
    void oriLinea() {
        // The first two lines share date and order, so the product has to tell them apart. The
        // third has the same date, order and product but belongs to farm 05: with its quantity of
        // 7 it must survive the change and both deletes.
        QVERIFY(fOri(QDate(2010, 3, 1), S("A1"), S("12"), 12.5, S("F1"), S("P1")));
        QVERIFY(fOri(QDate(2010, 3, 1), S("A1"), S("1234"), 2, S("F1"), S("P1")));
        QVERIFY(fOri(QDate(2010, 3, 1), S("A1"), S("12"), 7, S("F1"), S("P1"), S("05")));
        clsMensajesGuion guion;
        QPointer<clsConsultaMovimiento> v = fConsulta<clsConsultaMovimiento>(1098);
        QVERIFY(v);
        pFiltra(v, OriMed::Orden, S("A1"));
        QCOMPARE(fColumna(v, OriMed::CProducto), (QStringList{S("12   PIENSO TERNEROS"), S("1234 CORRECTOR")}));
        QPointer<clsFichaMovimiento> f = fFichaDeFila<clsFichaMovimiento>(v, 0);
        QVERIFY(f);
        QCOMPARE(f->Campo[2]->text(), S("12"));
        // The form shows the quantity with two decimals, 12,50, where the grid shows the same
        // number as 12,5.
        QCOMPARE(f->Campo[3]->text(), S("12,50"));
        QCOMPARE(fNombre(f, "lblProducto"), QString());
        QCOMPARE(fNombre(f, "lblFabricante"), S("PIENSOS DEL NORTE"));
        QCOMPARE(fNombre(f, "lblProveedor"), S("COOPERATIVA LEONESA"));
        for (int i : {0, 1, 2}) QVERIFY(!f->Campo[i]->isEnabled());
        QCOMPARE(usuario::fFoco(), f->Campo[3]);
        pEscribe(f, 3, S("20"));
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Producto, Cantidad, IdExp FROM OriMed ORDER BY IdExp, Producto")),
                 (QVector<QStringList>{{S("12"), S("7"), S("05")}, {S("12"), S("20"), S("99")}, {S("1234"), S("2"), S("99")}}));
        // the form's delete on the same line closes it
        f = fFichaDeFila<clsFichaMovimiento>(v, 0);
        QVERIFY(f);
        guion.pEncola(Boton::Si);
        usuario::pClic(f->Boton[3]);
        QTRY_VERIFY(!f);
        // The whole list of texts is compared, so this also shows that the save before it asked
        // nothing. The form's question is a fixed one, whereas the consultation's delete below
        // names the line by its date and order.
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Borrar esta Ficha (S/N)?")});
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Producto, IdExp FROM OriMed ORDER BY IdExp, Producto")),
                 (QVector<QStringList>{{S("12"), S("05")}, {S("1234"), S("99")}}));
        // "Borrar" on the row that is left
        v->activateWindow();
        pFiltra(v, OriMed::Orden, S("A1"));
        QCOMPARE(fFilas(v), 1);
        QVERIFY(fClicFila(v, 0));
        guion.pEncola(Boton::Si);
        pAccion(v, 3);
        QCOMPARE(guion.dialogos().last().mensaje, S("¿  DESEA ELIMINAR EL ANIMAL: \r01/03/2010, A1  ?"));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Producto, IdExp FROM OriMed")), (QVector<QStringList>{{S("12"), S("05")}}));
        QCOMPARE(v->lblTotal->text(), S("Total 0"));
        v->close();
    }

    // F1 in the product lists the products, and the choice fills the field.
    void oriAyuda() {
        QPointer<clsConsultaMovimiento> v = fConsulta<clsConsultaMovimiento>(1098);
        QVERIFY(v);
        QPointer<clsFichaMovimiento> f = fFichaNueva<clsFichaMovimiento>(v);
        QVERIFY(f);
        usuario::pClic(f->Campo[2]);
        QVERIFY(f->Boton[7]->isEnabled());
        usuario::pTecla(Qt::Key_F1);
        QPointer<frmHelp> h = fVentanaAbierta<frmHelp>();
        QVERIFY(h);
        // The query names the product's table, which shows that the help belongs to the field with
        // the focus and not to another field of the form.
        QVERIFY2(h->stQuery.contains(S("Producto"), Qt::CaseInsensitive), qPrintable(h->stQuery));
        QCOMPARE(h->fFilas(), 2);
        // Typing CORR narrows the list to CORRECTOR and Return chooses it. The field receives the
        // code 1234 and not the description that was searched for.
        QTest::keyClicks(h->Campo, S("CORR"));
        QTest::keyClick(h->Campo, Qt::Key_Return);
        QTRY_VERIFY(!h || !h->isVisible());
        QCOMPARE(f->Campo[2]->text(), S("1234"));
        f->close();
        v->close();
    }

    // ---- destination of the production -------------------------------------------------------

    // The grid's last column holds the recipient's CIF; the checks of the code filters.
    void desVentana() {
        // The second line is for R9, who is not in the master: its recipient cell keeps the code
        // alone and its CIF cell is empty.
        QVERIFY(fDes(QDate(2010, 3, 1), S("D1"), S("T1"), 3.5, S("R1")));
        QVERIFY(fDes(QDate(2010, 3, 2), S("D2"), S("T2"), 1, S("R9")));
        clsMensajesGuion guion;
        QPointer<clsConsultaMovimiento> v = fConsulta<clsConsultaMovimiento>(1099);
        QVERIFY(v);
        QTest::qWait(50);
        QCOMPARE(v->windowTitle(), S("Consultas de Destino de la Produccion."));
        QCOMPARE(v->lblTotal->text(), S("Total 0"));
        const struct {
            int campo;
            const char* mensaje;
        } casos[] = {{DesPro::TipoProd, "Código de Tipo de Producto no Existe"},
                     {DesPro::Destinatario, "Código de Destinatario no Existe"},
                     {DesPro::CIF, "CIF de Destinatario no Existe"}};
        for (const auto& c : casos) {
            guion.pEncola(Boton::Aceptar);
            pFiltra(v, c.campo, S("ZZ9"));
            QCOMPARE(guion.textos().last(), S(c.mensaje));
            QCOMPARE(usuario::fFoco(), v->Campo[c.campo]);
            v->Campo[c.campo]->clear();
        }
        // The loop has emptied its three fields, so leaving the empty order with Tab now loads
        // both lines for the checks on the grid.
        pFiltra(v, DesPro::Orden, QString());
        const auto& columnas = v->elGrid->fModelo()->fColumnas();
        QCOMPARE(columnas.size(), 6);
        QCOMPARE(columnas[DesPro::CTipoProd].caption, S("T. Producción"));
        QCOMPARE(columnas[DesPro::CDestinatario].caption, S("Nombre Destinatario"));
        QCOMPARE(columnas[DesPro::CCIF].caption, S("Destinatario"));
        // The type's code is padded to four characters like the product's, so T1 is followed by
        // three spaces. The recipient's code is not padded and is followed by one.
        QCOMPARE(fColumna(v, DesPro::CTipoProd), (QStringList{S("T1   LECHE"), S("T2   CARNE")}));
        QCOMPARE(fColumna(v, DesPro::CDestinatario), (QStringList{S("R1 LACTEAS DEL ESLA"), S("R9 ")}));
        QCOMPARE(fColumna(v, DesPro::CCIF), (QStringList{S("A24000010"), QString()}));
        QCOMPARE(fColumna(v, DesPro::CCantidad), (QStringList{S("3,5"), S("1")}));
        pFiltra(v, DesPro::CIF, S("A24000010"));
        QCOMPARE(fColumna(v, DesPro::COrden), QStringList{S("D1")});
        // a point typed after a number becomes the decimal mark here
        pFiltra(v, DesPro::Cantidad, S("3.5"));
        QCOMPARE(v->Campo[DesPro::Cantidad]->text(), S("3,5"));
        QCOMPARE(fColumna(v, DesPro::COrden), QStringList{S("D1")});
        v->close();
    }

    // A changed production type deletes the old row and inserts the new one; an empty total is 0.
    void desModifica() {
        QVERIFY(fDes(QDate(2010, 3, 1), S("D1"), S("T1"), 3.5, S("R1")));
        clsMensajesGuion guion;
        QPointer<clsConsultaMovimiento> v = fConsulta<clsConsultaMovimiento>(1099);
        QVERIFY(v);
        pFiltra(v, DesPro::Orden, QString());
        QPointer<clsFichaMovimiento> f = fFichaDeFila<clsFichaMovimiento>(v, 0);
        QVERIFY(f);
        QCOMPARE(fNombre(f, "lblProducto"), S("LECHE"));
        QCOMPARE(fNombre(f, "lblDestinatario"), S("LACTEAS DEL ESLA"));
        // Only date and order are locked here, whereas the origin form locks the product too. The
        // production type stays open to changes although it is part of the line's identification.
        QVERIFY(!f->Campo[0]->isEnabled() && !f->Campo[1]->isEnabled());
        QCOMPARE(usuario::fFoco(), f->Campo[2]);
        pEscribe(f, 2, S("T2"));
        QCOMPARE(fNombre(f, "lblProducto"), S("CARNE"));
        pEscribe(f, 3, QString());
        QCOMPARE(f->Campo[3]->text(), S("0"));
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QVERIFY(guion.dialogos().isEmpty());
        // A single row is left, so the one with T1 really went and the new one did not simply join
        // it.
        QCOMPARE(fVolcado(S("DestinoPro")),
                 (QVector<QStringList>{{S("01/03/2010"), S("D1"), S("T2"), S("0"), S("R1"), S("99")}}));
        v->close();
    }

    // A new line with the date, order and type of an existing one: the key error, nothing
    // changed, the form still open with the typing.
    void desDuplicada() {
        QVERIFY(fDes(QDate(2010, 3, 1), S("D1"), S("T1"), 3.5, S("R1")));
        const QVector<QStringList> antes = fVolcado(S("DestinoPro"));
        clsMensajesGuion guion;
        QPointer<clsConsultaMovimiento> v = fConsulta<clsConsultaMovimiento>(1099);
        QVERIFY(v);
        QPointer<clsFichaMovimiento> f = fFichaNueva<clsFichaMovimiento>(v);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Ficha de Destino de la Producción."));
        // Date, order and type repeat the planted line while quantity and recipient differ, so the
        // refusal can come from the key alone. None of the codes is unknown, so no check of the
        // form stops the save earlier.
        usuario::pTecleaCampos({S("010310"), S("D1"), S("T1"), S("9"), S("R2")});
        QCOMPARE(fNombre(f, "lblDestinatario"), S("MATADERO COMARCAL"));
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(guion.dialogos().size(), 1);
        // Only the title is compared, which keeps the test independent of how each back-end words
        // a repeated key.
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Campo[4]->text(), S("R2"));
        QCOMPARE(fVolcado(S("DestinoPro")), antes);
        f->close();
        v->close();
    }

    // ---- the record forms as they are typed ---------------------------------------------------

    // A new line typed field after field: each field shows its value whole (a date, an order
    // of ten characters, a code, a quantity with its thousands and decimals), whatever room the
    // names beside the codes take in the form's fixed width.
    void maestroIlegible_data() {
        // Each row gives the master to hide, the position in the form of the field that looks it
        // up, a code that does exist in it, and the message the form shows for an unknown code,
        // which is the one that must not appear.
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("falta");
        QTest::newRow("biocide") << S("Biocida") << 0 << S("001-BIO") << S("Este producto no existe");
        QTest::newRow("product") << S("Producto") << 2 << S("12") << S("Este producto no existe");
        QTest::newRow("manufacturer") << S("Fabricante") << 4 << S("F1") << S("Este codigo no existe");
        QTest::newRow("production type") << S("TipoProd") << 2 << S("T1") << S("Este producto no existe");
        QTest::newRow("recipient") << S("Destinatario") << 4 << S("R1") << S("Este codigo no existe");
    }
    // A master that cannot be read is the database's error, not a missing code; nothing is saved.
    void maestroIlegible() {
        QFETCH(QString, tabla);
        QFETCH(int, campo);
        QFETCH(QString, codigo);
        QFETCH(QString, falta);
        clsMensajesGuion guion;
        // The three registers use different windows and forms, so the test handles them through
        // their base classes and lets the table decide which pair is opened.
        clsConsultaRegistro* v = nullptr;
        clsFichaRegistro* f = nullptr;
        QString registro;
        if (tabla == QLatin1String("Biocida")) {
            v = fConsulta<frmConsRegProBio>(1100, 0);
            f = v ? fFichaNueva<frmRegProBio>(v) : nullptr;
            registro = S("RegProBio");
        } else if (tabla == QLatin1String("Producto") || tabla == QLatin1String("Fabricante")) {
            v = fConsulta<clsConsultaMovimiento>(1098);
            f = v ? fFichaNueva<clsFichaMovimiento>(v) : nullptr;
            registro = S("OriMed");
        } else {
            v = fConsulta<clsConsultaMovimiento>(1099);
            f = v ? fFichaNueva<clsFichaMovimiento>(v) : nullptr;
            registro = S("DestinoPro");
        }
        QVERIFY(f);
        // A second, guarded pointer to the same form: if the save closed it, this one would become
        // null, while the plain pointer would be left dangling.
        QPointer<clsFichaRegistro> ficha(f);
        // a line that saves once the master is read again
        const QStringList linea = registro == QLatin1String("RegProBio") ? QStringList{S("001-BIO"), S("DESINFECCION"), S("CRESOLES")}
                                  : registro == QLatin1String("OriMed")
                                      ? QStringList{S("01/03/2010"), S("A9"), S("12"), S("1"), S("F1"), S("P1")}
                                      : QStringList{S("01/03/2010"), S("D9"), S("T1"), S("1"), S("R1")};
        // The fields are filled without leaving them, so no master is read yet. The whole line is
        // valid, which leaves the hidden master as the one reason for the save to stop.
        for (int i = 0; i < linea.size(); ++i) f->Campo[i]->setText(linea[i]);
        clsConexionBD& t = gConTablas();
        // Renaming the table makes its queries fail, while the code itself is still a known one.
        // That separates a master that cannot be read from one that lacks the code.
        QVERIFY(t.fEjecuta(S("ALTER TABLE ") + tabla + S(" RENAME TO MaestroAparte")));
        struct Vuelve {
            clsConexionBD& t;
            QString tabla;
            // The destructor gives the master its name back on any way out, including a failed
            // check that leaves the test halfway. The masters are filled once for the whole run,
            // so the tests that follow would otherwise find it gone.
            ~Vuelve() { t.fEjecuta(S("ALTER TABLE MaestroAparte RENAME TO ") + tabla); }
        } vuelve{t, tabla};
        guion.pEncola(Boton::Aceptar);
        pEscribe(f, campo, codigo);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        const QString texto = guion.textos().first();
        QVERIFY2(texto != falta && !texto.trimmed().isEmpty(), qPrintable(texto));
        // The message must be the text of the last error on the masters' connection, so no other
        // query may run on it between the form's lookup and this line.
        QCOMPARE(texto, fTextoErrorBD(t.fUltimoError(), t.fUltimaDescripcion()));
        // the save stops on it as well, and stores nothing
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(guion.dialogos().size(), 2);
        QCOMPARE(guion.textos().last(), texto);
        QVERIFY(ficha && ficha->isVisible());
        // The save has to take the user to the field whose master failed, even though the other
        // fields are filled in correctly.
        QCOMPARE(usuario::fFoco(), f->Campo[campo]);
        QCOMPARE(fCuentaFilas(gConFiches(), registro), 0);
        f->close();
        v->close();
    }

    void camposEnteros_data() {
        // The column is declared as long, so the rows write their commands with the L suffix: the
        // data table checks types, and a plain integer would not be accepted.
        QTest::addColumn<long>("comando");
        QTest::addColumn<QStringList>("tecleado");
        QTest::newRow("biocides") << 1100L << QStringList{S("001-BIO"), S("DESINFECCION"), S("CRESOLES")};
        // The values are chosen for their length: an order of ten characters, PED-000001, and a
        // quantity in the millions with decimals, 1234567,25.
        QTest::newRow("origin") << 1098L
                                << QStringList{S("28/02/2010"), S("PED-000001"), S("1234"), S("1234567,25"), S("F2"),
                                               S("P2")};
        QTest::newRow("destination") << 1099L
                                     << QStringList{S("28/02/2010"), S("VEN-000001"), S("T2"), S("1234567,25"),
                                                    S("R2")};
    }
    void camposEnteros() {
        QFETCH(long, comando);
        QFETCH(QStringList, tecleado);
        QPointer<clsConsultaRegistro> v = fConsulta<clsConsultaRegistro>(comando, 0);
        QVERIFY(v);
        QPointer<clsFichaRegistro> f = fFichaNueva<clsFichaRegistro>(v);
        QVERIFY(f);
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        // All the fields but the last are typed and left. The last one is typed without leaving
        // it, so it is examined as it looks while the user is still in it.
        usuario::pTecleaCampos(tecleado.mid(0, tecleado.size() - 1));
        usuario::pTeclea(tecleado.last());
        for (int i = 0; i < tecleado.size(); ++i) {
            // The texts are measured once the whole form is filled, when the names beside the
            // codes are already shown and take up their room. An empty result means the value is
            // seen whole; otherwise it describes the one that is cut.
            const QString cortado = usuario::fTextoCortado(f->Campo[i], i);
            QVERIFY2(cortado.isEmpty(), qPrintable(cortado));
        }
        usuario::pClic(f->Boton[0]);
        QTRY_VERIFY(!f || !f->isVisible());
        v->close();
    }

    // ---- all or nothing ----------------------------------------------------------------------

    void rechazada_data() {
        // These rows also serve borradoRechazado and procesoMatado, so adding a register here adds
        // it to all three tests.
        QTest::addColumn<QString>("tabla");
        QTest::newRow("biocides") << S("RegProBio");
        QTest::newRow("origin") << S("OriMed");
        QTest::newRow("destination") << S("DestinoPro");
    }
    // A refused insert of a changed line: the register as it was, the form open.
    void rechazada() {
        QFETCH(QString, tabla);
        QVERIFY(fBio(S("001-BIO"), S("DESINFECCION"), S("CRESOLES")));
        QVERIFY(fOri(QDate(2010, 3, 1), S("A1"), S("12"), 12.5, S("F1"), S("P1")));
        QVERIFY(fDes(QDate(2010, 3, 1), S("D1"), S("T1"), 3.5, S("R1")));
        const QVector<QStringList> antes = fVolcado(tabla);
        clsMensajesGuion guion;
        clsConsultaRegistro* v = nullptr;
        clsFichaRegistro* f = nullptr;
        // The field to change depends on the form: the composition, at 2, for biocides and the
        // quantity, at 3, for the movements. The 8 typed below is valid in both, so no check of
        // the form gets in the way.
        int campo = 0;
        if (tabla == QLatin1String("RegProBio")) {
            v = fConsulta<frmConsRegProBio>(1100, 1);
            f = v ? fFichaDeFila<frmRegProBio>(v, 0) : nullptr;
            campo = 2;
        } else {
            v = fConsulta<clsConsultaMovimiento>(tabla == QLatin1String("OriMed") ? 1098 : 1099);
            // The movement windows open empty, so a filter is left with Tab to have a row to open.
            // The biocide window has loaded its line already.
            if (v) pFiltra(v, 2, QString());
            f = !v ? nullptr
                   : tabla == QLatin1String("OriMed") ? static_cast<clsFichaRegistro*>(fFichaDeFila<clsFichaMovimiento>(v, 0))
                                                      : fFichaDeFila<clsFichaMovimiento>(v, 0);
            campo = 3;
        }
        QVERIFY(f);
        QPointer<clsFichaRegistro> ficha(f);
        // Just the INSERT is refused, and only after the form is open. The save can then delete
        // the old row and fails when writing the new one, so the register can match its dump again
        // only if the delete is undone with it.
        QVERIFY(fRechazaEscrituras(gConFiches(), tabla, S("INSERT")));
        pEscribe(f, campo, S("8"));
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QVERIFY(ficha && ficha->isVisible());
        QCOMPARE(fVolcado(tabla), antes);
        f->close();
        v->close();
    }

    // The delete is tried on the same three registers.
    void borradoRechazado_data() { rechazada_data(); }
    // A delete the database refuses is shown and the line stays.
    void borradoRechazado() {
        QFETCH(QString, tabla);
        QVERIFY(fBio(S("001-BIO"), S("DESINFECCION"), S("CRESOLES")));
        QVERIFY(fOri(QDate(2010, 3, 1), S("A1"), S("12"), 12.5, S("F1"), S("P1")));
        QVERIFY(fDes(QDate(2010, 3, 1), S("D1"), S("T1"), 3.5, S("R1")));
        clsMensajesGuion guion;
        clsConsultaRegistro* v = nullptr;
        if (tabla == QLatin1String("RegProBio")) v = fConsulta<frmConsRegProBio>(1100, 1);
        else if (tabla == QLatin1String("OriMed")) v = fConsulta<clsConsultaMovimiento>(1098);
        else v = fConsulta<clsConsultaMovimiento>(1099);
        QVERIFY(v);
        pFiltra(v, 2, QString());
        QCOMPARE(v->lblTotal->text(), S("Total 1"));
        QVERIFY(fRechazaEscrituras(gConFiches(), tabla, S("DELETE")));
        QVERIFY(fClicFila(v, 0));
        // The answers are queued in the order the dialogs appear: Yes to the question, then Accept
        // to the database's error.
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        pAccion(v, 3);
        QCOMPARE(guion.dialogos().size(), 2);
        QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
        QCOMPARE(fCuentaFilas(gConFiches(), tabla), 1);
        // The total stays at 1, so the window does not take the line off its list when the delete
        // fails.
        QCOMPARE(v->lblTotal->text(), S("Total 1"));
        v->close();
    }

    void procesoMatado_data() { rechazada_data(); }
    // A process killed while its save is open leaves the register as it was.
    void procesoMatado() {
        QFETCH(QString, tabla);
        QVERIFY(fBio(S("001-BIO"), S("DESINFECCION"), S("CRESOLES")));
        QVERIFY(fOri(QDate(2010, 3, 1), S("A1"), S("12"), 12.5, S("F1"), S("P1")));
        QVERIFY(fDes(QDate(2010, 3, 1), S("D1"), S("T1"), 3.5, S("R1")));
        const QVector<QStringList> antes = fVolcado(tabla);
        // The child receives the folder of this installation and the table, and replaces the line
        // planted above. All three registers are planted for each row, so the child finds its line
        // whichever table it is given.
        QVERIFY(fMataEscritorRetenido(m_datos->fCarpeta(), {tabla}));
        // Starting a unit of its own shows that the killed process left nothing behind that
        // prevents this one from working on the database. The dump is then read inside it.
        UnidadTrabajo unidad(gConFiches());
        QVERIFY(unidad.fValida());
        QCOMPARE(fVolcado(tabla), antes);
    }

    // ---- listings ----------------------------------------------------------------------------

    // The biocide listing of the filters; the book of the whole register whatever the filters
    // and the title.
    void bioListados() {
        QVERIFY(fBio(S("001-BIO"), S("DESINFECCION"), S("CRESOLES")));
        QVERIFY(fBio(S("002-BIO"), S("LIMPIEZA"), S("CLORO")));
        QVERIFY(fBio(S("999-XX"), S("SIN BIOCIDA"), S("AGUA")));
        QVERIFY(fBio(S("003-BIO"), S("OTRA GRANJA"), S("CLORO"), S("05")));
        clsMensajesGuion guion;
        QPointer<frmConsRegProBio> v = fConsulta<frmConsRegProBio>(1100, 3);
        QVERIFY(v);
        // The letter is found in CRESOLES and CLORO but not in AGUA, so 2 of the farm's 3 lines
        // are left. The case of the letter does not matter.
        pFiltra(v, RegProBio::Composicion, S("o"));
        QCOMPARE(v->lblTotal->text(), S("Total 2"));
        v->txtTitulo->setText(S("Biocidas con cloro y cresoles"));
        QString error;
        v->mRutaExporta = fRuta("LSelProBio");
        pAccion(v, 4);
        QVERIFY2(fCompara(S("LSelProBio"), v->mRutaExporta, 1, error), qPrintable(error + guion.textos().join(S(" | "))));
        v->mRutaExporta = fRuta("LProBio");
        // The filter and the title are still in place when the book is printed, and its reference
        // is that of the whole register. On failure the messages shown on screen are added to the
        // differences.
        pAccion(v, 7);
        QVERIFY2(fCompara(S("LProBio"), v->mRutaExporta, 1, error), qPrintable(error + guion.textos().join(S(" | "))));
        v->close();
    }

    // The origin and destination listings of their filters, and their books over a period of two years.
    void movListados() {
        // The product filter 12 leaves A1, A2 and A3: A0 is another product and X1 another farm.
        // The period from 01/10/2009 to 30/06/2010 instead covers A0, A1 and A2 and leaves out A3,
        // of 2011. P9 is in no master, so a line without its supplier's name gets printed as well.
        QVERIFY(fOri(QDate(2009, 11, 5), S("A0"), S("1234"), 1250, S("F2"), S("P2")));
        QVERIFY(fOri(QDate(2010, 3, 1), S("A1"), S("12"), 12.5, S("F1"), S("P1")));
        QVERIFY(fOri(QDate(2010, 4, 2), S("A2"), S("12"), 3, S("F1"), S("P9")));
        QVERIFY(fOri(QDate(2011, 1, 2), S("A3"), S("12"), 3, S("F1"), S("P1")));
        QVERIFY(fOri(QDate(2010, 3, 1), S("X1"), S("12"), 7, S("F1"), S("P1"), S("05")));
        // The same design for the destination: the type T1 leaves D1, D2 and D3, while the period
        // from 01/12/2009 to 30/06/2010 covers D0, D1 and D2. The recipient R9 of D2 is in no
        // master.
        QVERIFY(fDes(QDate(2009, 12, 20), S("D0"), S("T2"), 2.25, S("R2")));
        QVERIFY(fDes(QDate(2010, 3, 1), S("D1"), S("T1"), 3.5, S("R1")));
        QVERIFY(fDes(QDate(2010, 6, 1), S("D2"), S("T1"), 4, S("R9")));
        QVERIFY(fDes(QDate(2011, 2, 1), S("D3"), S("T1"), 4, S("R1")));
        clsMensajesGuion guion;
        QString error;
        QPointer<clsConsultaMovimiento> o = fConsulta<clsConsultaMovimiento>(1098);
        QVERIFY(o);
        pFiltra(o, OriMed::Producto, S("12"));
        QCOMPARE(o->lblTotal->text(), S("Total 3"));
        o->txtTitulo->setText(S("Piensos de terneros"));
        o->mRutaExporta = fRuta("LSelOriMed");
        pAccion(o, 4);
        QVERIFY2(fCompara(S("LSelOriMed"), o->mRutaExporta, 1, error), qPrintable(error + guion.textos().join(S(" | "))));
        o->mRutaExporta = fRuta("LOriMed");
        // The period is prepared before the action because the dates are asked for while the
        // action is running, and the call does not return until they are answered.
        pPeriodo(S("01/10/2009"), S("30/06/2010"));
        pAccion(o, 7);
        QVERIFY2(fCompara(S("LOriMed"), o->mRutaExporta, 1, error), qPrintable(error + guion.textos().join(S(" | "))));
        o->close();
        QPointer<clsConsultaMovimiento> d = fConsulta<clsConsultaMovimiento>(1099);
        QVERIFY(d);
        pFiltra(d, DesPro::TipoProd, S("T1"));
        QCOMPARE(d->lblTotal->text(), S("Total 3"));
        d->txtTitulo->setText(S("Leche entregada"));
        d->mRutaExporta = fRuta("LSelDestiPro");
        pAccion(d, 4);
        QVERIFY2(fCompara(S("LSelDestiPro"), d->mRutaExporta, 1, error), qPrintable(error + guion.textos().join(S(" | "))));
        d->mRutaExporta = fRuta("LDestiPro");
        pPeriodo(S("01/12/2009"), S("30/06/2010"));
        pAccion(d, 7);
        QVERIFY2(fCompara(S("LDestiPro"), d->mRutaExporta, 1, error), qPrintable(error + guion.textos().join(S(" | "))));
        d->close();
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The child is this same program started with a switch, so the switch is looked at before the
    // test runner starts; otherwise the child would run the whole suite. Without arguments the
    // value is empty and the tests run on the back-ends.
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    return fEjecutaEnMotores<tst_registroscampo>(argc, argv);
}

#include "tst_registroscampo.moc"
