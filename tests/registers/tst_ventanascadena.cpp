// The food-chain windows driven offscreen on both back-ends: the document opened by the exit
// window (command 1079, its food-chain box ticked) with what it takes from the farm, the latest
// document and the exit, typed and saved through its widgets; the answers and the fields they
// open; the keys across the pages; a refused save and the delete; and the history (command
// 1218): an empty farm, delete, a new "C" document, view and print.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "masters/ui/VentanasMaestros.h"
#include "movements/salidas/clsBajas.h"
#include "movements/salidas/ui/ABajas.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/xpMenuSupKlimo.h"
#include "registers/cadena/DocCadAlimentaria.h"
#include "registers/cadena/ui/VentanasCadena.h"
#include "registers/cadena/ui/frmConsDocCadAlimen.h"
#include "registers/cadena/ui/frmDocCadAlimenta.h"
#include "registers/ui/clsParSiNo.h"
#include "registers/ui/clsRejillaLineas.h"
#include "reports/IPresentacionInformes.h"
#include "reports/ui/clsPresentacionInformesQt.h"
#include "reports/ui/frmCRViwer.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {

// Dates tied to today are built at run time, in the same dd/MM/yyyy text the date fields show. The
// window measures a treatment's age against the current day, so a fixed date would stop giving the
// expected answer as time passes.
QString fDia(int dias) { return QDate::currentDate().addDays(dias).toString(S("dd/MM/yyyy")); }
using D = frmDocCadAlimenta;

// The dates behind the age and stay checks are fixed here. Born on 15/01/2022 and leaving on
// 10/05/2024, the animal has completed 27 months, the "27" expected in cEdadAprox. Entered on
// 01/06/2023, it has stayed for most of a year, so question 1 comes up as SI.
bool fAnimal(const QString& codigo) {
    return gConFiches().fEjecuta(
        S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, Procedencia, CausaAlt, "
          "GuiaAlta, Provisional, NumHojCens) VALUES (?, ?, '99', 'M', '01', ?, ?, '01', '01', 'GA1', 'A', 1)"),
        {codigo, codigo.right(4), QDate(2022, 1, 15), QDate(2023, 6, 1)});
}

// An exit's line as the exit window writes it.
bool fLinea(const QString& numero, const QString& codigo, const QDate& alta) {
    // The number is bound twice, as NumProvi and as GuiaBaja. The exit date is fixed at
    // 10/05/2024, so the caller sets the length of the stay through alta alone: 11/04/2024 gives
    // 29 days.
    return gConFiches().fEjecuta(S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, FechaAlt, FechaBaj, GuiaBaja) "
                                   "VALUES (?, '2024', ?, '99', ?, ?, ?)"),
                                 {numero, codigo, alta, QDate(2024, 5, 10), numero});
}

// Dated 02/01/2024, before the exit the tests save, so it is the farm's latest document when the
// new one opens. Control holds nine letters, one per box by position: the leading S is the tick
// later expected on chkControl[0].
bool fDocumentoPrevio() {
    return gConFiches().fEjecuta(
        S("INSERT INTO CadAlimentaria (Fecha, NumRegistro, Documento, Titular, Declaracion, Calificacion, NombreVeter, "
          "DirecVeter, Control, DNIRespon, CargoRespon, TlfRespon, EspecMedidas, IdExp) VALUES (?, 'C000003', "
          "'REMO-1', 'PREVIO', 'Cebo', 'T3', 'VETERINARIO', '987333444', 'SNNNNNNNN', '12345678Z', 'GERENTE', "
          "'600111222', 'MEDIDAS', '99')"),
        {QDate(2024, 1, 2)});
}

// The window's answer, its SI or NO clicked.
void pElige(clsParSiNo* par, bool si) { QTest::mouseClick(si ? par->optSi : par->optNo, Qt::LeftButton); }

// A box clicked on its square, as a user does.
void pMarca(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->height() / 2, c->height() / 2)); }

// Pages count from 0 here, while the comments in the tests count them from 1. The click goes to
// the tab itself, so the page change also runs whatever the window does to place the focus, which
// a direct change of focus in the test would hide.
void pPagina(QTabWidget* tab, int pagina) {
    QTabBar* barra = tab->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(pagina).center());
}

// Qt returns null when no widget of the application has the focus, for instance before the window
// is active. That is why the tests activate the document first and compare pointers instead of
// reading through the result.
QWidget* fFoco() { return QApplication::focusWidget(); }

}  // namespace

// One object serves one engine, and its database lives through all the tests of that run. The
// tests don't depend on each other because init() empties the tables they fill and cleanup()
// closes their windows; a test that writes to another table must restore it itself.
class tst_ventanascadena : public QObject {
    Q_OBJECT
public:
    explicit tst_ventanascadena(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // Owns the test installation. It is released last in cleanupTestCase, after the windows are
    // closed and the session is ended, since both work on its data.
    std::unique_ptr<clsDatosPrueba> m_datos;
    // The application is given a pointer to this member, so it has to be uninstalled before the
    // object goes away; cleanupTestCase does that by installing null.
    clsAnfitrionPrueba m_anfitrion;
    // Receives the exported files. QTemporaryDir deletes the folder with the object, so the files
    // of one engine's run can't satisfy an existence check in the next.
    QTemporaryDir m_salida;

    // The document of an exit as the exit window opens it.
    D* fAbreDocumento(const QString& numero, const QString& fecha, const QString& animales = QString(), int edad = 0) {
        // Opens through the same hook the exit window uses, so pRegistraVentanasCadena must have
        // run. The filter carries its own " Where" with a leading space, and the date literal
        // comes from the connection because the same test runs on both engines.
        gEnganches().frmDocCadAlimenta(numero, fecha, animales, edad,
                                       S(" Where NumRegistro = ") + fEntreComillas(numero) + S(" And Fecha = ") +
                                           gConFiches().fFechaSQL(fFechaDeTexto(fecha)));
        // The result is null when no document window opened, so callers check it before use.
        D* d = fVentanaAbierta<D>();
        if (d) {
            d->activateWindow();
            // A failed activation is only warned about here: QVERIFY returns without a value and
            // can't be used in a function that returns a pointer. The focus checks of the calling
            // test would then fail after this warning.
            if (!QTest::qWaitForWindowActive(d)) qWarning("window not active");
        }
        return d;
    }
    frmConsDocCadAlimen* fHistorial() {
        // Events are processed once before returning, so that work the window posted to itself
        // while opening has run when the caller looks at it.
        auto* h = fAbreComando<frmConsDocCadAlimen>(m_anfitrion, 1218);
        QCoreApplication::processEvents();
        return h;
    }

private slots:
    void initTestCase() {
        // Set before any window exists, so locale-dependent text doesn't vary with the machine's
        // own settings.
        QLocale::setDefault(QLocale(S("es_ES")));
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        // The remaining steps use the open connections, so a failed installation stops here and
        // shows the text left in error.
        QVERIFY2(m_datos, qPrintable(error));
        pInstalaAnfitrion(&m_anfitrion);
        gConfiguracion().Teclas(1) = 115;  // F4, the accept key of the configuration record, as at start
        pRegistraVentanasMaestros();
        pRegistraVentanasSalidas();
        pRegistraVentanasCadena();
        // A path given here sends the exit's papers to files instead of the screen. Most tests
        // need that, since a viewer left open would hold back the document; documentoTrasLaVista
        // clears the first path to get the opposite.
        ABajas::sRutaExporta() = QDir(m_salida.path()).filePath(S("salida"));
        clsBajas::sRutaExporta() = QDir(m_salida.path()).filePath(S("definitiva"));
        // Deleting first leaves a single row '01' with known values, whether or not the
        // installation already brought one; a plain insert could meet a duplicate key.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Causas WHERE Codigo = '01'")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre) VALUES ('01', 'Venta')")));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Procedencias WHERE Codigo = '01'")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Procedencias (Codigo, Nombre, seCertifica) VALUES ('01', 'Matadero', 'N')")));
        // Medicines go before their natures and are inserted after them, because 'M1' refers to
        // 'N1'. The treatments of the tests then point to a medicine that exists.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Medicamentos")));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Naturaleza")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Naturaleza (Codigo, Descripcion) VALUES ('N1', 'ANTIBIÓTICO')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Medicamentos (Codigo, Descripcion, Naturaleza) VALUES ('M1', 'PENICILINA', 'N1')")));
        // This name is the fallback for the responsible person: respuestasYCampos has no earlier
        // document to copy from and expects LUIS GÓMEZ in cTitular.
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET NombreResp = 'LUIS GÓMEZ' WHERE Id = '99'")));
    }
    // Undoes the setup from the outside in: windows first, as they use the host and the
    // connections, then the host, the session and finally the data under it.
    void cleanupTestCase() {
        pCierraVentanas<clsVentanaDatos>(m_anfitrion);
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }
    // Runs before each test and each data row, so a count such as "0 documents" or "1 line" refers
    // to what that test wrote.
    void init() {
        for (const char* t : {"Ganado", "CCabeGan", "CLineGan", "DetOperador", "CadAlimentaria", "HistSustAnexo",
                              "HistSustAnexoXI", "Tratamientos"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ContadorBaja")));
        // The guide counter starts again at zero for 2024, so the first exit saved gets
        // 000000000000000001, the number documentoDeUnaSalida looks for. Without the reset the
        // number would depend on how many exits ran before.
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ContadorBaja (Explotacion, Anio, UltGuiaBaj) VALUES ('99', '2024', '000000000')")));
        // The path is static and outlives the window, so a test that printed to a file would
        // otherwise pass its path on to the next one.
        frmDocCadAlimenta::sRutaExporta().clear();
    }
    // Qt Test calls this after a failed test too. A test that stops between setting the write
    // refusal and lifting it would otherwise leave HistSustAnexo rejecting inserts, and an open
    // document could be found by the next test as its own.
    void cleanup() {
        pQuitaRechazo(gConFiches(), S("HistSustAnexo"));
        pCierraVentanas<clsVentanaDatos>(m_anfitrion);
    }

    // The exit's listing shown on screen (not exported): the document waits for it and opens in
    // front, the active window, once the listing is closed.
    void documentoTrasLaVista() {
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES01")));
        const QString exporta = ABajas::sRutaExporta();
        // Restores the export path and the report presenter from a destructor, because a failing
        // QVERIFY returns at once and would skip any restoring lines at the end of the test.
        struct Repone {
            QString ruta;
            ~Repone() {
                ABajas::sRutaExporta() = ruta;
                pInstalaPresentacionInformes(nullptr);
            }
        } repone{exporta};
        ABajas::sRutaExporta().clear();
        pInstalaInformesQt();  // the real viewer
        pEjecutaOpcion(1079);
        ABajas* salida = fVentanaAbierta<ABajas>();
        QVERIFY(salida);
        QVERIFY(salida->chkAnexoXI->isChecked());
        // setText moves no focus, so the check that leaving a field triggers is called by hand
        // after each value. ack starts as true and must still be true afterwards, meaning the
        // field accepted its value. The order matters: the animal in field 4 is entered after the
        // header.
        for (const auto& [campo, texto] : QList<QPair<int, QString>>{
                 {0, QString()}, {1, S("10/05/2024")}, {2, S("01")}, {3, S("01")}, {4, S("ES01")}}) {
            salida->Campo[campo]->setText(texto);
            bool ack = true;
            salida->LPVerifCampo(S("LostFocus"), campo, ack);
            QVERIFY(ack);
        }
        QTest::mouseClick(salida->Boton[2], Qt::LeftButton);
        frmCRViwer* vista = nullptr;
        // The viewer may appear some event loops after the click, so the search is repeated until
        // it finds one or times out; the pointer is kept from the successful attempt.
        QTRY_VERIFY((vista = fVentanaAbierta<frmCRViwer>()) != nullptr);
        // The next check is that something has not happened, which would pass trivially right
        // after the viewer opens. The short wait gives a document opened too early time to show
        // itself.
        QTest::qWait(50);
        QVERIFY(!fVentanaAbierta<D>());
        vista->close();
        QTRY_VERIFY(fVentanaAbierta<D>());
        D* d = fVentanaAbierta<D>();
        // Opening is not enough: the document has to end up in front after the viewer closes. The
        // active window is compared with the top-level window that holds the document, as
        // activation belongs to that level.
        QTRY_COMPARE(QApplication::activeWindow(), d->window());
        QCOMPARE(d->Campo[D::cNumAnimales]->text(), S("UNO"));
        QVERIFY(mensajes.dialogos().isEmpty());
    }

    // The main path: an exit saved with the food-chain box ticked opens its document, filled
    // from the farm's latest document and the exit; typed, checked and saved through the widgets.
    void documentoDeUnaSalida() {
        clsMensajesGuion mensajes;
        QVERIFY(fDocumentoPrevio());
        QVERIFY(fAnimal(S("ES01")));
        QVERIFY(fAnimal(S("ES02")));
        // 29 days is the near side of the limit: this treatment makes question 3 start as SI.
        // respuestasYCampos uses 30 days and gets NO, so the two tests together pin the boundary.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, IdExp) "
                                        "VALUES ('ES01', 'M1', ?, '99')"),
                                      {QDate::currentDate().addDays(-29)}));
        pEjecutaOpcion(1079);
        ABajas* salida = fVentanaAbierta<ABajas>();
        QVERIFY(salida);
        QVERIFY(salida->chkAnexoXI->isEnabled());
        QVERIFY(salida->chkAnexoXI->isChecked());
        // Field 4 appears twice because each accepted code adds an animal to the exit. Two codes
        // give two animals, which the document must show in words as "DOS".
        const QList<QPair<int, QString>> cabecera = {{0, QString()}, {1, S("10/05/2024")}, {2, S("01")}, {3, S("01")},
                                                     {4, S("ES01")}, {4, S("ES02")}};
        for (const auto& [campo, texto] : cabecera) {
            salida->Campo[campo]->setText(texto);
            bool ack = true;
            salida->LPVerifCampo(S("LostFocus"), campo, ack);
            QVERIFY(ack);
        }
        QTest::mouseClick(salida->Boton[2], Qt::LeftButton);
        QTRY_VERIFY(fVentanaAbierta<D>());
        D* d = fVentanaAbierta<D>();
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        const QString numero = S("000000000000000001");
        // New means no stored document has this number and date yet, although its fields already
        // come filled from the exit and the earlier document.
        QVERIFY(d->fNuevo());
        QCOMPARE(d->windowTitle(), S("Documento para Transmisión de Información de la Cadena Alimentaria"));
        QCOMPARE(d->Campo[D::cNumRegistro]->text(), numero);
        QCOMPARE(d->Campo[D::cFecha]->text(), S("10/05/2024"));
        QCOMPARE(d->Campo[D::cDocTraslado]->text(), numero);
        QCOMPARE(d->Campo[D::cNumAnimales]->text(), S("DOS"));
        // Both animals share the birth date set by fAnimal, so the age doesn't depend on which is
        // taken: 15/01/2022 to 10/05/2024 is 27 whole months, the 28th ending on 15/05.
        QCOMPARE(d->Campo[D::cEdadAprox]->text(), S("27"));
        // from the latest document
        for (const auto& [campo, texto] :
             QList<QPair<int, const char*>>{{D::cTitular, "PREVIO"},       {D::cDocumento, "REMO-1"},
                                            {D::cDeclaracion, "Cebo"},     {D::cCalificacion, "T3"},
                                            {D::cNombreVeter, "VETERINARIO"}, {D::cDirecVeter, "987333444"},
                                            {D::cDNIRespon, "12345678Z"},  {D::cCargoRespon, "GERENTE"},
                                            {D::cTlfRespon, "600111222"},  {D::cEspecOtros, "MEDIDAS"}})
            QCOMPARE(d->Campo[campo]->text(), S(texto));
        QVERIFY(d->chkControl[0]->isChecked());
        // the animals stayed; one was treated 29 days ago
        QVERIFY(d->optPerExplotacion->fEsSi());
        QVERIFY(!d->optInformacion->isVisible());
        QVERIFY(d->optTratamientos->fEsSi());
        QVERIFY(d->optSupresion->isEnabled());
        QCOMPARE(d->cmbEspecie->currentText(), S("BOVINO"));
        // The retry allows for the first focus being placed after the window has become active.
        // Typing starts only after this, or the first keys could go to another field.
        QTRY_COMPARE(fFoco(), static_cast<QWidget*>(d->Campo[D::cDocumento]));

        // page 1: typed, the species by keys and by the list
        QTest::keyClicks(fFoco(), S("REMO-7"));
        QTest::keyClick(fFoco(), Qt::Key_Tab);
        QCOMPARE(fFoco(), static_cast<QWidget*>(d->Campo[D::cTitular]));
        d->cmbEspecie->setFocus();
        QTest::keyClick(d->cmbEspecie, Qt::Key_Down);
        QCOMPARE(d->cmbEspecie->currentText(), S("OVINO"));
        d->cmbEspecie->showPopup();
        QAbstractItemView* lista = d->cmbEspecie->view();
        // The row is looked up by name in the species list, so the test keeps working if the order
        // of that list changes. The item is then clicked in the popup's viewport, because
        // visualRect gives viewport coordinates.
        const QModelIndex porcino = lista->model()->index(fEspeciesCadena().indexOf(S("PORCINO")), 0);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(porcino).center());
        QTRY_COMPARE(d->cmbEspecie->currentText(), S("PORCINO"));

        // page 2: the withdrawal respected, its detail typed
        pPagina(d->TabControl, 1);
        QCOMPARE(d->TabControl->currentIndex(), 1);
        pElige(d->optSupresion, true);
        QTRY_COMPARE(fFoco(), static_cast<QWidget*>(d->Campo[D::cObsTratam]));
        QTest::keyClicks(fFoco(), S("PENICILINA 10/04, 10 DIAS"));

        // page 3: analysis lines; the programmes
        pPagina(d->TabControl, 2);
        QCOMPARE(fFoco(), static_cast<QWidget*>(d->Campo[D::cCalificacion]));
        pElige(d->optResiduos, true);
        QCOMPARE(fFoco(), static_cast<QWidget*>(d->Campo[D::cSustancia]));
        // The second pair differs from the first only in case and outer spaces and must be refused
        // as a duplicate. The third repeats the substance with another result and must be
        // accepted, so a line is identified by both values together.
        const QList<QPair<const char*, const char*>> lineas = {{"Plomo", "negativo"}, {"PLOMO ", " NEGATIVO "},
                                                               {"plomo", "0,2 ppm"}};
        for (const auto& [sustancia, resultado] : lineas) {
            QTest::keyClicks(d->Campo[D::cSustancia], S(sustancia));
            QTest::keyClick(d->Campo[D::cSustancia], Qt::Key_Tab);
            QCOMPARE(fFoco(), static_cast<QWidget*>(d->Campo[D::cResultado]));
            QTest::keyClicks(d->Campo[D::cResultado], S(resultado));
            // The answer is queued before the key because the message opens and is answered while
            // the key is being handled; afterwards it would be too late. The Tab on the result is
            // what tries to add the line.
            if (QString::fromUtf8(sustancia) == S("PLOMO ")) mensajes.pEncola(Boton::Aceptar);
            QTest::keyClick(d->Campo[D::cResultado], Qt::Key_Tab);
            if (QString::fromUtf8(sustancia) == S("PLOMO ")) {
                // refused: the focus stays, the line is typed again
                QCOMPARE(mensajes.textos().last(), S("¡¡Linea ya Introducido en la salida!!.\rInserte otro de nuevo."));
                QCOMPARE(fFoco(), static_cast<QWidget*>(d->Campo[D::cResultado]));
                d->Campo[D::cSustancia]->clear();
                d->Campo[D::cResultado]->clear();
                d->Campo[D::cSustancia]->setFocus();
            } else {
                QCOMPARE(fFoco(), static_cast<QWidget*>(d->Campo[D::cSustancia]));
            }
        }
        // Three lines were typed and one refused, which leaves Plomo with "negativo" and plomo
        // with "0,2 ppm".
        QCOMPARE(d->elGrid->fNumLineas(), 2);
        // typed, not added: the save adds it
        QTest::keyClicks(d->Campo[D::cSustancia], S("Zinc"));
        QTest::keyClick(d->Campo[D::cSustancia], Qt::Key_Tab);
        QTest::keyClicks(d->Campo[D::cResultado], S("negativo"));
        // A click toggles. Box 0 came ticked from the earlier document and is cleared here, while
        // 3 and 4 become ticked, so SNNNNNNNN turns into the NNNSSNNNN expected in the table.
        for (int i : {0, 3, 4}) pMarca(d->chkControl[i]);

        // page 4: the dates; the reception one day before the dispatch is refused
        pPagina(d->TabControl, 3);
        QCOMPARE(fFoco(), static_cast<QWidget*>(d->Campo[D::cFechaSali]));
        // Enter on the empty dispatch date fills in today and moves on. Today is thus the lower
        // limit for the reception date tried next: yesterday is refused, tomorrow accepted.
        QTest::keyClick(fFoco(), Qt::Key_Return);
        QCOMPARE(d->Campo[D::cFechaSali]->text(), fDia(0));
        QCOMPARE(fFoco(), static_cast<QWidget*>(d->Campo[D::cFechaRecep]));
        QTest::keyClicks(fFoco(), fDia(-1));
        mensajes.pEncola(Boton::Aceptar);
        QTest::keyClick(fFoco(), Qt::Key_Return);
        QCOMPARE(mensajes.textos().last(), S("La fecha de recepción no debe ser menos que la de salida"));
        QCOMPARE(fFoco(), static_cast<QWidget*>(d->Campo[D::cFechaRecep]));
        // The refused date is still in the field, so it is selected for the new keys to replace it
        // instead of being added to it.
        d->Campo[D::cFechaRecep]->selectAll();
        QTest::keyClicks(fFoco(), fDia(1));
        // past the last field: the accept key asks, the save asks to print
        frmDocCadAlimenta::sRutaExporta() = QDir(m_salida.path()).filePath(S("documento"));
        // Two answers in the order they will be asked: first the agreement with the data, then the
        // printing. Both dialogs open inside the single Enter below, so both must be waiting
        // beforehand.
        mensajes.pEncola(Boton::Si);
        mensajes.pEncola(Boton::Si);
        // The window may be deleted when it closes. QPointer turns null in that case, so the wait
        // below can test for both a deleted and a hidden window without touching a dead object.
        QPointer<D> vigilada(d);
        QTest::keyClick(fFoco(), Qt::Key_Return);
        QTRY_VERIFY(!vigilada || !vigilada->isVisible());
        QCOMPARE(mensajes.textos().mid(mensajes.textos().size() - 2),
                 (QStringList{S("¿Conforme con los datos (S/N)?"), S("¿Desea Imprimir esta ficha?")}));
        QVERIFY(QFile::exists(frmDocCadAlimenta::sRutaExporta() + S(".pdf")));
        QCOMPARE(fFilasTexto(gConFiches(),
                             S("SELECT NumRegistro, Fecha, Documento, Titular, Especie, Control, PerExplotacion, "
                               "Tratamientos, Supresion, ObsTratam, DocTraslado, NumAnimales, EdadAprox, FechaSali, "
                               "FechaRecep, IdExp FROM CadAlimentaria WHERE NumRegistro = ?"),
                             {numero}),
                 (QVector<QStringList>{{numero, S("10/05/2024"), S("REMO-7"), S("PREVIO"), S("PORCINO"), S("NNNSSNNNN"),
                                        S("S"), S("S"), S("S"), S("PENICILINA 10/04, 10 DIAS"), numero, S("DOS"), S("27"),
                                        fDia(0), fDia(1), S("99")}}));
        // Lines are numbered from '0000' in the order they were entered and keep the case as
        // typed: the duplicate check ignores case, but the stored text stays "Plomo" and "plomo".
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT ContHist, Anio, Sustancia, Resultado FROM HistSustAnexo ORDER BY ContHist")),
                 (QVector<QStringList>{{S("0000"), S("2024"), S("Plomo"), S("negativo")},
                                       {S("0001"), S("2024"), S("plomo"), S("0,2 ppm")},
                                       {S("0002"), S("2024"), S("Zinc"), S("negativo")}}));
        // An answer left in the queue would mean that an expected question was never asked,
        // something the comparison of texts alone might miss.
        QCOMPARE(mensajes.pendientes(), 0);
    }

    // A farm without an earlier document, an animal of a short stay, an old treatment; the
    // answers and the fields they open; question 3 answered NO stores its withdrawal empty.
    void respuestasYCampos() {
        clsMensajesGuion mensajes;
        const QString numero = S("000000000000000004");
        // The first animal stayed more than a year and the second 29 days, from 11/04 to
        // 10/05/2024. One short stay among the animals is enough to make question 1 NO. Neither
        // has a row in Ganado, so the stay comes from the exit's lines.
        QVERIFY(fLinea(numero, S("ES01"), QDate(2023, 1, 1)));
        QVERIFY(fLinea(numero, S("ES02"), QDate(2024, 4, 11)));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, IdExp) "
                                        "VALUES ('ES01', 'M1', ?, '99')"),
                                      {QDate::currentDate().addDays(-30)}));
        D* d = fAbreDocumento(numero, S("10/05/2024"));
        QVERIFY(d);
        QCOMPARE(d->Campo[D::cTitular]->text(), S("LUIS GÓMEZ"));
        QVERIFY(d->Campo[D::cDocumento]->text().isEmpty());
        // a stay of 29 days: question 1 NO and its follow-up asked; no recent treatment
        QVERIFY(d->optPerExplotacion->fEsNo());
        QVERIFY(d->optInformacion->isVisible());
        // An empty value is a third state next to S and N: the question is visible but not
        // answered yet.
        QCOMPARE(d->optInformacion->fValor(), QString());
        QVERIFY(d->optTratamientos->fEsNo());
        QVERIFY(!d->optSupresion->isEnabled());
        pElige(d->optInformacion, true);
        // Answering SI to question 1 hides its follow-up, and the S just given there has to go
        // with it, or an answer to a question no longer asked would be saved.
        pElige(d->optPerExplotacion, true);
        QVERIFY(!d->optInformacion->isVisible());
        QCOMPARE(d->Campo[D::cInformacion]->text(), QString());
        // the pages' answers: the field each one opens
        struct Caso {
            clsParSiNo* par;
            bool abre;
            int campo;
            int pagina;
        };
        for (const Caso& c : {Caso{d->optRevision, true, D::cEspecAnomalias, 1},
                              Caso{d->optSaludCorrecta, false, D::cEspecSalud, 1},
                              Caso{d->optCondTransp, true, D::cEspecTransp, 1},
                              Caso{d->optAlteracion, true, D::cEspecAlteracion, 2},
                              Caso{d->optEnfermedades, true, D::cEspecDiagnostico, 2},
                              Caso{d->optMatadero, true, D::cEspecMatadero, 2}}) {
            pPagina(d->TabControl, c.pagina);
            QVERIFY(!d->Campo[c.campo]->isEnabled());
            pElige(c.par, c.abre);
            QVERIFY(d->Campo[c.campo]->isEnabled());
            QCOMPARE(fFoco(), static_cast<QWidget*>(d->Campo[c.campo]));
            QTest::keyClicks(fFoco(), S("texto"));
            // The opposite answer must both close the field and drop the text typed in it; a field
            // that was only disabled would still carry "texto" into the save.
            pElige(c.par, !c.abre);
            QVERIFY(!d->Campo[c.campo]->isEnabled());
            QCOMPARE(d->Campo[c.campo]->text(), QString());
        }
        pMarca(d->chkOtros);
        QCOMPARE(fFoco(), static_cast<QWidget*>(d->Campo[D::cEspecOtros]));
        QCOMPARE(d->Campo[D::cOtros]->text(), S("S"));
        // question 12 of page 3 and question 11 of page 4 are one answer
        pElige(d->optExtensivoPag3, true);
        QVERIFY(d->optExtensivo->fEsSi());
        // question 3: SI, the withdrawal respected and its detail; then NO empties both
        pPagina(d->TabControl, 1);
        pElige(d->optTratamientos, true);
        // Order matters: optSupresion is enabled by the SI of question 3, and its own SI opens the
        // detail. The NO that follows has to empty the whole chain, not just the next link.
        pElige(d->optSupresion, true);
        QTest::keyClicks(d->Campo[D::cObsTratam], S("PENICILINA"));
        pElige(d->optTratamientos, false);
        QCOMPARE(d->optSupresion->fValor(), QString());
        QVERIFY(!d->Campo[D::cObsTratam]->isEnabled());
        QCOMPARE(d->Campo[D::cObsTratam]->text(), QString());
        // nothing ticked, the responsible person left blank: refused, then saved
        d->Campo[D::cTitular]->clear();
        mensajes.pEncola(Boton::Aceptar);
        QTest::mouseClick(d->Boton[2], Qt::LeftButton);
        QCOMPARE(mensajes.textos().last(), S("Este dato es obligatorio"));
        QCOMPARE(fCuentaFilas(gConFiches(), S("CadAlimentaria")), 0);
        d->Campo[D::cTitular]->setText(S("LUIS GÓMEZ"));
        // With the required name back, the save goes through and the one question left is whether
        // to print. No keeps this test from producing a file.
        mensajes.pEncola(Boton::No);
        QPointer<D> vigilada(d);
        QTest::mouseClick(d->Boton[2], Qt::LeftButton);
        QTRY_VERIFY(!vigilada || !vigilada->isVisible());
        // FechaSali holds today although nobody typed it here, so the save supplies it. The NO of
        // question 3 is stored as N, with its withdrawal and detail empty.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT PerExplotacion, Informacion, Tratamientos, Supresion, ObsTratam, "
                                             "Extensivo, Otros, Control, FechaSali FROM CadAlimentaria")),
                 (QVector<QStringList>{{S("S"), QString(), S("N"), QString(), QString(), S("S"), S("S"),
                                        S("NNNNNNNNN"), fDia(0)}}));
        QCOMPARE(mensajes.pendientes(), 0);
    }

    // Enter, Down and Up across the pages, and the field each page gives the focus to.
    void teclasYPaginas_data() {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<bool>("revision");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<int>("foco");
        // Values are cast to int because Qt Test requires the streamed type to match the column's
        // declared type, and neither the field enum nor Qt::Key is int.
        QTest::newRow("Enter, animals in words") << int(D::cNumAnimales) << int(Qt::Key_Return) << true << 1 << int(D::cEspecAnomalias);
        QTest::newRow("Down, animals in words") << int(D::cNumAnimales) << int(Qt::Key_Down) << false << 1 << int(D::cObsTratam);
        QTest::newRow("Enter, treatments") << int(D::cObsTratam) << int(Qt::Key_Return) << false << 2 << int(D::cCalificacion);
        QTest::newRow("Enter, veterinarian") << int(D::cDirecVeter) << int(Qt::Key_Return) << false << 3 << int(D::cFechaSali);
        QTest::newRow("Up, dispatch date") << int(D::cFechaSali) << int(Qt::Key_Up) << false << 2 << int(D::cDirecVeter);
        QTest::newRow("Up, health status") << int(D::cCalificacion) << int(Qt::Key_Up) << false << 1 << int(D::cObsTratam);
        QTest::newRow("Up, anomalies") << int(D::cEspecAnomalias) << int(Qt::Key_Up) << true << 0 << int(D::cNumAnimales);
        QTest::newRow("Up, treatments") << int(D::cObsTratam) << int(Qt::Key_Up) << false << 0 << int(D::cDeclaracion);
        // With the anomalies field open, Up from the treatments neither changes the page nor moves
        // the focus, unlike the row before, where it goes back to the first page.
        QTest::newRow("Up, treatments, anomalies open") << int(D::cObsTratam) << int(Qt::Key_Up) << true << 1 << int(D::cObsTratam);
        // Nothing precedes the first field, so Up has to leave the page and the focus as they are.
        QTest::newRow("Up, first field") << int(D::cDocumento) << int(Qt::Key_Up) << false << 0 << int(D::cDocumento);
    }
    void teclasYPaginas() {
        QFETCH(int, desde);
        QFETCH(int, tecla);
        QFETCH(bool, revision);
        QFETCH(int, pagina);
        QFETCH(int, foco);
        clsMensajesGuion mensajes;
        D* d = fAbreDocumento(S("000000000000000004"), S("10/05/2024"));
        QVERIFY(d);
        QTRY_VERIFY(!d->PrimeraVez);
        pPagina(d->TabControl, 1);
        if (revision) pElige(d->optRevision, true);
        // Both answers are needed for cObsTratam to be enabled. Several rows start or end there,
        // and a disabled field can't take the focus.
        pElige(d->optTratamientos, true);
        pElige(d->optSupresion, true);
        // Looks for the page that holds the starting field by visiting the four in turn, because a
        // field on a hidden page can't receive the focus. The loop stops with that page in front.
        for (int p = 0; p < 4; ++p) {
            pPagina(d->TabControl, p);
            if (d->TabControl->currentWidget()->isAncestorOf(d->Campo[desde])) break;
        }
        d->Campo[desde]->setFocus();
        QCOMPARE(fFoco(), static_cast<QWidget*>(d->Campo[desde]));
        QTest::keyClick(d->Campo[desde], Qt::Key(tecla));
        QCOMPARE(d->TabControl->currentIndex(), pagina);
        QCOMPARE(fFoco(), static_cast<QWidget*>(d->Campo[foco]));
        QCOMPARE(mensajes.dialogos().size(), 0);
    }

    // A save refused by the data keeps the window as typed; the delete asks, No by default.
    void fallidoYBorrado() {
        clsMensajesGuion mensajes;
        const QString numero = S("000000000000000005");
        clsDocCadAlimentaria doc;
        doc.numRegistro = numero;
        doc.fecha = S("10/05/2024");
        doc.valores = {{S("Titular"), S("ANA")}};
        doc.sustancias = {{S("COBRE"), S("NEGATIVO")}};
        clsErrorCadena error;
        QVERIFY(fGrabaDocCadAlimentaria(doc, true, error));
        // A row with the same number and date in the neighbouring table. It isn't part of this
        // document, so the delete at the end must leave it in place.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistSustAnexoXI (NumProvi, FechBaj, ContHist, Anio, Sustancia, IdExp) "
                                        "VALUES (?, '10/05/2024', '0000', '2024', 'PLOMO', '99')"),
                                      {numero}));
        D* d = fAbreDocumento(numero, S("10/05/2024"));
        QVERIFY(d);
        QVERIFY(!d->fNuevo());
        QCOMPARE(d->Campo[D::cTitular]->text(), S("ANA"));
        QCOMPARE(d->elGrid->fLineas(), (QVector<QStringList>{{S("COBRE"), S("NEGATIVO")}}));
        pPagina(d->TabControl, 2);
        pElige(d->optResiduos, true);
        QTest::keyClicks(d->Campo[D::cSustancia], S("ZINC"));
        QTest::keyClick(d->Campo[D::cSustancia], Qt::Key_Tab);
        QTest::keyClicks(d->Campo[D::cResultado], S("POSITIVO"));
        QTest::keyClick(d->Campo[D::cResultado], Qt::Key_Tab);
        d->Campo[D::cTitular]->setText(S("ANA GIL"));
        // Refuses just the second substance. COBRE goes in as '0000' and the document row is
        // already changed when ZINC fails as '0001', so the checks below show that the part
        // already written was undone as well.
        QVERIFY(fRechazaEscrituras(gConFiches(), S("HistSustAnexo"), S("INSERT"), S("NEW.ContHist = '0001'")));
        mensajes.pEncola(Boton::Aceptar);
        QTest::mouseClick(d->Boton[2], Qt::LeftButton);
        // Lifted as soon as the save has failed, since the later steps write to the same table.
        pQuitaRechazo(gConFiches(), S("HistSustAnexo"));
        QCOMPARE(mensajes.dialogos().last().titulo, S("ERROR"));
        // The failed save must lose nothing on either side: the window keeps ANA GIL and two lines
        // for another try, while the tables still hold ANA and COBRE.
        QVERIFY(d->isVisible());
        QCOMPARE(d->Campo[D::cTitular]->text(), S("ANA GIL"));
        QCOMPARE(d->elGrid->fNumLineas(), 2);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Titular FROM CadAlimentaria")), (QVector<QStringList>{{S("ANA")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Sustancia FROM HistSustAnexo")), (QVector<QStringList>{{S("COBRE")}}));
        // the focused line removed after its question
        d->elGrid->pSeleccionaFila(0);
        mensajes.pEncola(Boton::Si);
        QTest::mouseClick(d->cmdBorrarResiduos, Qt::LeftButton);
        QCOMPARE(mensajes.textos().last(), S("Está seguro de borrar esta línea (S/N)?"));
        QCOMPARE(d->elGrid->fLineas(), (QVector<QStringList>{{S("ZINC"), S("POSITIVO")}}));
        // delete: No is the default and changes nothing; Yes takes the document and its lines
        mensajes.pEncola(Boton::No);
        QTest::mouseClick(d->Boton[3], Qt::LeftButton);
        QCOMPARE(mensajes.dialogos().last().mensaje, S("¿Quiere eliminar esta ficha del Anexo?"));
        QCOMPARE(mensajes.dialogos().last().botonDefecto, Boton::No);
        QCOMPARE(fCuentaFilas(gConFiches(), S("CadAlimentaria")), 1);
        mensajes.pEncola(Boton::Si);
        QPointer<D> vigilada(d);
        QTest::mouseClick(d->Boton[3], Qt::LeftButton);
        QTRY_VERIFY(!vigilada || !vigilada->isVisible());
        // The document and its substances go together, while the row put into HistSustAnexoXI at
        // the start is still there.
        QCOMPARE(fCuentaFilas(gConFiches(), S("CadAlimentaria")), 0);
        QCOMPARE(fCuentaFilas(gConFiches(), S("HistSustAnexo")), 0);
        QCOMPARE(fCuentaFilas(gConFiches(), S("HistSustAnexoXI")), 1);
        QCOMPARE(mensajes.pendientes(), 0);
    }

    // "Imprimir" on a document not saved yet saves it first, as "Aceptar" does, and prints it;
    // without the farm's row in the farms file the print is refused with its message and no page.
    void imprimeSinGuardar_data() {
        QTest::addColumn<bool>("conExplotacion");
        QTest::newRow("printed") << true;
        QTest::newRow("farm row missing") << false;
    }

    void imprimeSinGuardar() {
        QFETCH(bool, conExplotacion);
        clsMensajesGuion mensajes;
        const QString numero = S("000000000000000006");
        D* d = fAbreDocumento(numero, S("10/05/2024"));
        QVERIFY(d);
        QVERIFY(d->fNuevo());
        d->Campo[D::cTitular]->setText(S("ANA"));
        frmDocCadAlimenta::sRutaExporta() = QDir(m_salida.path()).filePath(S("sin_guardar"));
        // Both data rows share this file name and folder. A PDF left by the "printed" row would
        // make the check for no file fail in the row without a farm.
        QFile::remove(frmDocCadAlimenta::sRutaExporta() + S(".pdf"));
        mensajes.pEncola(Boton::Si);
        if (!conExplotacion) {
            // Changing the Id hides the farm from the print without losing its data. It happens
            // after the document has opened, so only the print meets the missing row, and a second
            // answer is queued for the message it brings.
            QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Id = '98' WHERE Id = '99'")));
            mensajes.pEncola(Boton::Aceptar);
        }
        QPointer<D> vigilada(d);
        QTest::mouseClick(d->Boton[6], Qt::LeftButton);
        // The window may close or stay open after a refused print, so the wait also ends once the
        // queued answers are used up. The farm's Id is put back right after it, before the
        // comparisons that could end the test early.
        QTRY_VERIFY(!vigilada || !vigilada->isVisible() || mensajes.pendientes() == 0);
        if (!conExplotacion) QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Id = '99' WHERE Id = '98'")));
        QStringList esperados{S("¿Desea Imprimir esta ficha?")};
        if (!conExplotacion) esperados << S("Ocurrió un error a la hora de obtener los datos de la Explotación");
        QCOMPARE(mensajes.textos(), esperados);
        if (!conExplotacion) QCOMPARE(mensajes.dialogos().last().titulo, S("Atención"));
        // The document is stored in both rows of the data: the save comes before the print and is
        // not undone when the print is refused.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumRegistro, Titular FROM CadAlimentaria")),
                 (QVector<QStringList>{{numero, S("ANA")}}));
        QCOMPARE(QFile::exists(frmDocCadAlimenta::sRutaExporta() + S(".pdf")), conExplotacion);
    }

    void historialVacio() {
        clsMensajesGuion mensajes;
        // Queued before the window is opened, because the message about the empty list appears
        // during the opening itself.
        mensajes.pEncola(Boton::Aceptar);
        QPointer<frmConsDocCadAlimen> h = fHistorial();
        QVERIFY(h);
        QTRY_VERIFY(!h || !h->isVisible());
        QCOMPARE(mensajes.textos(), QStringList{S("No existen registros para consultar")});
        QCOMPARE(mensajes.dialogos().first().titulo, S("ERROR"));
    }

    void historial() {
        clsMensajesGuion mensajes;
        const QString salida = S("000000000000000005");
        clsErrorCadena error;
        // The last digit of the number makes the Documento text, so the two can be told apart
        // later: D-5 for the exit's document and D-9 for C000009.
        for (const auto& [numero, fecha] : QList<QPair<QString, QString>>{{salida, S("10/05/2024")},
                                                                          {S("C000009"), S("01/03/2024")}}) {
            clsDocCadAlimentaria doc;
            doc.numRegistro = numero;
            doc.fecha = fecha;
            doc.valores = {{S("Titular"), S("ANA")}, {S("Documento"), S("D-") + numero.right(1)},
                           {S("FechaSali"), fecha}};
            doc.sustancias = {{S("COBRE"), S("NEGATIVO")}};
            // saved as stored documents (inserted when missing): a new "C" document would take the next number
            QVERIFY(fGrabaDocCadAlimentaria(doc, false, error));
        }
        QPointer<frmConsDocCadAlimen> h = fHistorial();
        QVERIFY(h);
        QCOMPARE(h->windowTitle(), S("Historico Documentos Cadena Alimentaria"));
        QCOMPARE(h->xpMenuSupKlimo1->fNumBotones(), 5);
        QCOMPARE(h->xpMenuSupKlimo1->fBoton(4)->accessibleName(), S("Documento Nuevo"));
        // The model is kept for the rest of the test and is expected to show the new contents
        // after each reading of the list, not to be replaced by another.
        clsModeloReport* m = h->Lineas->fModelo();
        QTRY_COMPARE(m->fNumFilas(), 2);
        QCOMPARE(m->fColumnas().size(), 7);
        QCOMPARE(m->fTexto(1, 0), S("10/05/2024"));
        // The cell carries a real date beneath its dd/MM/yyyy text, so code that needs the date
        // doesn't have to parse what is shown.
        QCOMPARE(m->fValor(1, 0).toDate(), QDate(2024, 5, 10));
        QCOMPARE(m->fTexto(1, 1), salida);
        // no focused row: only "Documento Nuevo" acts
        h->Lineas->setCurrentIndex(QModelIndex());
        for (int i : {1, 2, 3}) QTest::mouseClick(h->xpMenuSupKlimo1->fBoton(i), Qt::LeftButton);
        QVERIFY(!fVentanaAbierta<D>());
        // delete answered No changes nothing and reads the list again; Yes deletes
        h->Lineas->pSeleccionaFila(1);
        mensajes.pEncola(Boton::No);
        QTest::mouseClick(h->xpMenuSupKlimo1->fBoton(3), Qt::LeftButton);
        QCOMPARE(mensajes.dialogos().last().mensaje, S("¿Quiere eliminar este Documento?"));
        QCOMPARE(mensajes.dialogos().last().texto, S("Eliminación de una Ficha"));
        QCOMPARE(m->fNumFilas(), 2);
        QCOMPARE(fCuentaFilas(gConFiches(), S("HistSustAnexo")), 2);
        // The row is chosen again because the list was read anew after the No, and the selection
        // made before can't be relied on.
        h->Lineas->pSeleccionaFila(1);
        mensajes.pEncola(Boton::Si);
        QTest::mouseClick(h->xpMenuSupKlimo1->fBoton(3), Qt::LeftButton);
        QCOMPARE(m->fNumFilas(), 1);
        // The lines that remain belong to C000009, so the delete took the substances of the chosen
        // document and no others.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumProvi FROM HistSustAnexo")), (QVector<QStringList>{{S("C000009")}}));
        // print: the document's PDF, its window not opened
        frmDocCadAlimenta::sRutaExporta() = QDir(m_salida.path()).filePath(S("historial"));
        h->Lineas->pSeleccionaFila(0);
        QTest::mouseClick(h->xpMenuSupKlimo1->fBoton(1), Qt::LeftButton);
        QVERIFY(QFile::exists(frmDocCadAlimenta::sRutaExporta() + S(".pdf")));
        QVERIFY(!fVentanaAbierta<D>());
        // a new document: "C" after the highest, dated today, new
        QTest::mouseClick(h->xpMenuSupKlimo1->fBoton(4), Qt::LeftButton);
        QPointer<D> d = fVentanaAbierta<D>();
        QVERIFY(d);
        QVERIFY(d->fNuevo());
        // The highest stored number is C000009, so the next is C000010, keeping six digits after
        // the letter. The name ANA comes from the farm's latest document, as it does for one
        // opened by an exit.
        QCOMPARE(d->Campo[D::cNumRegistro]->text(), S("C000010"));
        QCOMPARE(d->Campo[D::cFecha]->text(), fDia(0));
        QCOMPARE(d->Campo[D::cTitular]->text(), S("ANA"));
        mensajes.pEncola(Boton::No);
        // Saving closes the document, and that closing is what makes the history read its list
        // again, going from one row to two.
        QTest::mouseClick(d->Boton[2], Qt::LeftButton);
        QTRY_VERIFY(!d || !d->isVisible());
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Fecha FROM CadAlimentaria WHERE NumRegistro = 'C000010'")),
                 (QVector<QStringList>{{fDia(0)}}));
        // the history reads its list again when the document closes
        QTRY_COMPARE(m->fNumFilas(), 2);
        // a row activated shows its stored document
        int fila = -1;
        // The row is searched by number because the list now also holds the new document and its
        // position isn't taken for granted. fila stays at -1 if the number is missing, which the
        // check below catches.
        for (int i = 0; i < m->fNumFilas(); ++i)
            if (m->fTexto(i, 1) == S("C000009")) fila = i;
        QVERIFY(fila >= 0);
        // The list's signal is raised directly, so this covers the window's response to an
        // activated row and not the mouse or key press that leads to it.
        emit h->Lineas->filaActivada(fila);
        d = fVentanaAbierta<D>();
        QVERIFY(d);
        QVERIFY(!d->fNuevo());
        QCOMPARE(d->Campo[D::cDocumento]->text(), S("D-9"));
        QCOMPARE(d->elGrid->fNumLineas(), 1);
        QCOMPARE(mensajes.pendientes(), 0);
    }
};

int main(int argc, char** argv) {
    // QTEST_MAIN isn't used because it builds the test object without arguments, and this class
    // needs its engine. The application is created first, as no widget can exist without it, and
    // serves the runs on both engines.
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_ventanascadena>(argc, argv);
}

#include "tst_ventanascadena.moc"
