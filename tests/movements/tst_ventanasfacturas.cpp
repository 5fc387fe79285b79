// The movement document window (from command 1174 through the generic window), the invoice
// query (command 1135) and the customer document window it opens, driven offscreen on both
// back-ends: numbering, field checks, lines and their costs, margins, line removal, save,
// delete and print; the invoice lines, totals, numbering, save and delete questions; the
// query's filters, tree, list and side menu.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QScopeGuard>
#include <QtTest>
#include <memory>

#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsMensajesGuion.h"
#include "UsuarioPrueba.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/clsRegistroVentanas.h"
#include "framework/RutinasForm.h"
#include "masters/ui/VentanasMaestros.h"
#include "masters/ui/frmClientes.h"
#include "masters/ui/frmGenerico.h"
#include "movements/traslados/ui/VentanasFacturas.h"
#include "movements/traslados/ui/fFacClie.h"
#include "movements/traslados/ui/frmConsFactura.h"
#include "movements/traslados/ui/frmSalida.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {

// Today in the form the windows write into a date field, so a date filled in by the window can be
// compared as text.
QString fHoy() { return QDate::currentDate().toString(S("dd/MM/yyyy")); }

// Puts one animal in the census (Ganado) and its entry record ('A') in HistGana. precio goes to
// PrecioCompra, the cost that the movement window adds up for the lines. nac is a variant so that
// a test can store an animal with a null birth date. The second insert is not tried if the first
// fails, and the result is true when both rows are in.
bool fAnimal(const QString& codigo, const QVariant& nac, double precio) {
    // Raised before use, so the first animal gets sheet 501. It is static and outlives the
    // emptying of the tables between tests, so no two animals of a run share a sheet number.
    static int hoja = 500;
    ++hoja;
    return gConFiches().fEjecuta(
               S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, GuiaAlta, NumHojCens) "
                 "VALUES (?, ?, '99', 'M', '01', ?, ?, 'ES-GA-2024-7', 1)"),
               {codigo, codigo.right(4), nac, QDate(2024, 1, 10)}) &&
           gConFiches().fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, "
                                   "PrecioCompra, Transporte) VALUES (?, ?, ?, '99', 'A', ?, ?, 0)"),
                                 {hoja, hoja, codigo, QDate(2024, 1, 10), precio});
}

// The first value of the query as an integer. Text that is not a number comes out as 0, so this
// suits COUNT queries and little else.
int fCuenta(const QString& sql) {
    QString v;
    gConFiches().fDameValor(sql, v);
    return v.toInt();
}

// A snapshot of the census as one string, cells joined by "|". The fixed order by Codigo makes two
// snapshots comparable. Tests take one before and one after to show that saving or deleting a
// movement document leaves the animals untouched.
QString fCenso() {
    QVector<QVector<QVariant>> m;
    long n = 0;
    gConFiches().fDameMatriz(S("SELECT * FROM Ganado ORDER BY Codigo"), m, n);
    QStringList t;
    for (const auto& f : m)
        for (const QVariant& v : f) t << v.toString();
    return t.join(S("|"));
}

// The save as a user asks for it, by F4 ("¿Conforme con los datos (S/N)?" answered Yes) or by
// the save button, with No to the print question.
void pGuardaSinImprimir(clsMensajesGuion& guion, clsVentanaDatos* v, bool teclas) {
    // The answers are queued before the key or click, because the questions come up while that
    // event is being handled. Their order is the order of the questions: F4 asks for conformity
    // first and printing second, while the button goes straight to the print question.
    if (teclas) {
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::No);
        usuario::pTecla(Qt::Key_F4);
    } else {
        guion.pEncola(Boton::No);
        usuario::pClic(v->Boton[2]);
    }
}

// Runs the check made when field i loses the focus, without moving the focus. ack is set to true
// first, so a false afterwards comes from this check and not from an earlier one. Tests that fill
// a field with setText need this call to get the field's formatting, its messages and the new
// totals.
void pSale(clsVentanaDatos* v, int i, bool& ack) {
    ack = true;
    v->LPVerifCampo(S("LostFocus"), i, ack);
}

}  // namespace

// One object serves one back-end, given in the constructor. The installation, the host and the
// customer C01 are set up once and shared by the tests, while the document and animal tables are
// emptied before each, so a test builds the rows it needs and does not depend on the order of the
// others.
class tst_ventanasfacturas : public QObject {
    Q_OBJECT
public:
    explicit tst_ventanasfacturas(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // The test installation, opened in initTestCase. It has to outlive the session's connections,
    // so it is released after the session is closed.
    std::unique_ptr<clsDatosPrueba> m_datos;
    // Collects in ventanas the windows that the commands open. It is installed by address, so it
    // must be uninstalled before this object goes away.
    clsAnfitrionPrueba m_anfitrion;
    // Receives the PDF files of the print checks and is removed from disk with the object.
    QTemporaryDir m_salida;

    // Opens the generic list with command 1174 and runs its action 1, which opens an empty
    // document. Returns null if the command did not open exactly one window or if that window is
    // not the list, so callers check the result before using it. The host's list is emptied first,
    // so that first() is the window just opened.
    frmSalida* fNuevoMovimiento() {
        m_anfitrion.ventanas.clear();
        pEjecutaOpcion(1174);
        if (m_anfitrion.ventanas.size() != 1) return nullptr;
        auto* g = qobject_cast<frmGenerico*>(m_anfitrion.ventanas.first().data());
        if (!g) return nullptr;
        g->pAccion(1);
        return fVentanaAbierta<frmSalida>();
    }
    // Opens the invoice query with command 1135, again requiring exactly one window. Null means
    // that it did not open or is of another class.
    frmConsFactura* fConsulta() {
        m_anfitrion.ventanas.clear();
        pEjecutaOpcion(1135);
        if (m_anfitrion.ventanas.size() != 1) return nullptr;
        return qobject_cast<frmConsFactura*>(m_anfitrion.ventanas.first().data());
    }
    // Closes the data windows left open and destroys them at once. deleteLater only posts an
    // event, so without the explicit sendPostedEvents the old windows could still be alive in the
    // next test and be found by fVentanaAbierta in place of the new one. The host's list is
    // emptied last, since its windows are gone.
    void pCierraTodo() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<clsVentanaDatos*>(w)) {
                w->close();
                w->deleteLater();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_anfitrion.ventanas.clear();
    }

private slots:
    void initTestCase() {
        // The texts expected below use the Spanish decimal comma, such as "900,00". The session
        // formats that follow are patterns written with a dot, and fix two decimals for quantities
        // and amounts and three for prices.
        QLocale::setDefault(QLocale(S("es_ES")));
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        gSesion().formatoCantidad = S("###,###,##0.00");
        gSesion().formatoImporte = S("###,###,##0.00");
        gSesion().formatoPrecio = S("###,###,##0.000");
        // The host and the window registrations have to be in place before a test runs a command,
        // as the commands reach their windows through them.
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMaestros();
        pRegistraVentanasFacturas();
        // The access key question is answered as correct, so that no prompt stops the run.
        gEnganches().fPideClaveAcceso = [] { return true; };
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Razas WHERE Codigo = '01'")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('01', 'Asturiana')")));
        // C01 becomes the only customer: the tests count on codes such as ZZZ and C99 being
        // unknown, and on the tree showing a single customer.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Clientes")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Clientes (Codigo, Nombre, Direccion1, Poblacion, Provincia, "
                                        "Cif_Matadero, C_Postal) VALUES ('C01', 'CARNES DEL VALLE', 'C/ MAYOR 3', "
                                        "'ASTORGA', 'LEON', 'B24000000', '24700')")));
    }
    // Runs before each test and before each data row. The customers and breeds are left alone
    // because initTestCase stores them once. If a delete fails, Qt Test skips the test function,
    // so no test runs on leftover rows.
    void init() {
        for (const char* t : {"DELETE FROM LinSali", "DELETE FROM CabeSali", "DELETE FROM Ganado", "DELETE FROM HistGana",
                              "DELETE FROM LFactura", "DELETE FROM CFactura"})
            QVERIFY(gConFiches().fEjecuta(S(t)));
    }
    // Qt Test calls this after a failed test too, so windows left open by a check that returned
    // early do not reach the next one.
    void cleanup() { pCierraTodo(); }
    // Undoes the setup in reverse: first the host pointer, then the session, and last the
    // installation that the session was using.
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }

    // An empty number is filled on leaving the field with the one after the highest stored: 000001
    // on an empty table, 000042 once 000041 exists. A typed number is padded to six digits and
    // refused if it is already stored.
    void movimientoNumeracion() {
        clsMensajesGuion guion;
        QPointer<frmSalida> f = fNuevoMovimiento();
        QVERIFY(f);
        // Tag is 128 while the window holds a new document and 0 when it shows a stored one. The
        // other tests rely on the same two values.
        QCOMPARE(f->Tag, 128);
        QCOMPARE(f->windowTitle(), S("Movimiento de Animales"));
        bool ack = true;
        pSale(f, 0, ack);
        QVERIFY(ack);
        QCOMPARE(f->Campo[0]->text(), S("000001"));
        QVERIFY(gConDatos().fEjecuta(S("INSERT INTO CabeSali (Codigo, Fecha, IdExp) VALUES ('000041', ?, '99')"),
                                     {QDate(2024, 1, 1)}));
        // The number given before has to be cleared, since a number is proposed just for an empty
        // field. With a single row stored the answer is 000042, so it comes from the highest
        // number and not from the count of rows.
        f->Campo[0]->clear();
        pSale(f, 0, ack);
        QCOMPARE(f->Campo[0]->text(), S("000042"));
        QVERIFY(gConDatos().fEjecuta(S("INSERT INTO CabeSali (Codigo, Fecha, IdExp) VALUES ('000042', ?, '99')"),
                                     {QDate(2024, 1, 2)}));
        f->Campo[0]->setText(S("42"));
        guion.pEncola(Boton::Aceptar);
        // "42" matches the stored '000042' only after padding. The padded text stays in the field
        // even though the check refuses it.
        pSale(f, 0, ack);
        QVERIFY(!ack);
        QCOMPARE(f->Campo[0]->text(), S("000042"));
        QCOMPARE(guion.textos(), QStringList{S("Nº de Movimiento ya existe")});
        // an empty date is today; a document not stored does not print
        pSale(f, 1, ack);
        QCOMPARE(f->Campo[1]->text(), fHoy());
        // With an export path set, printing writes a file of that name plus ".pdf", so the file's
        // existence tells whether the document was printed.
        frmSalida::sRutaExporta() = QDir(m_salida.path()).filePath(S("sinGuardar"));
        f->LPBoton(6);
        QVERIFY(!QFile::exists(frmSalida::sRutaExporta() + S(".pdf")));
        // Still the one message of the repeated number: printing a document that is not stored is
        // passed over in silence.
        QCOMPARE(guion.dialogos().size(), 1);
    }

    // The lines of a new document from entry to save. Three animals at 300 give costs of 900; with
    // a weight of 600 the price decides the margin: 600 x 1 - 900 = -300 and 600 x 2 - 900 = 300.
    void movimientoLineas() {
        QVERIFY(fAnimal(S("ES0100000001"), QDate(2023, 1, 1), 300));
        QVERIFY(fAnimal(S("ES0100000002"), QDate(2023, 2, 1), 300));
        QVERIFY(fAnimal(S("ES0100000003"), QDate(2023, 3, 1), 300));
        // A null of date type, so the birth date is stored as NULL and the age cannot be worked
        // out.
        QVERIFY(fAnimal(S("ES0100000004"), QVariant(QMetaType(QMetaType::QDate)), 300));
        // Costs nothing, so adding and removing this line leaves the sum of 900 as it was.
        QVERIFY(fAnimal(S("ES1234567890"), QDate(2023, 3, 1), 0));
        const QString censo = fCenso();
        clsMensajesGuion guion;
        QPointer<frmSalida> f = fNuevoMovimiento();
        QVERIFY(f);
        bool ack = true;
        // a line before the movement date: its age cannot be known
        f->Campo[5]->setText(S("ES0100000001"));
        guion.pEncola(Boton::Aceptar);
        pSale(f, 5, ack);
        QCOMPARE(guion.textos().last(), S("Error en el Histórico de Ganado"));
        QCOMPARE(f->elGrid->rowCount(), 0);
        f->Campo[0]->setText(S("000007"));
        f->Campo[1]->setText(S("01/06/2024"));
        // One of the tags is in lower case on purpose: the window has to turn it into capitals
        // before it looks for the animal and lists it.
        for (const char* c : {"ES0100000001", "es0100000002", "ES0100000003"}) {
            f->Campo[5]->setText(S(c));
            pSale(f, 5, ack);
        }
        QCOMPARE(f->elGrid->rowCount(), 3);
        QCOMPARE(f->elGrid->item(1, 0)->text(), S("ES0100000002"));
        QCOMPARE(f->elGrid->item(1, 2)->text(), S("MACHO"));
        QCOMPARE(f->elGrid->item(1, 4)->text(), S("ASTURIANA"));
        // The age in months on the document's date: born on 01/02/2023 and moved on 01/06/2024
        // gives 16.
        QCOMPARE(f->elGrid->item(1, 6)->text(), S("16"));
        // 3 lines x 300 of purchase price.
        QCOMPARE(f->lblIniciales->text(), S("900,00"));
        QCOMPARE(f->lblTotal->text(), S("900,00"));
        // no weight: no minimum price
        QCOMPARE(f->lblPrecMin->text(), S("0"));
        // a tag listed already, a census animal without birth date
        f->Campo[5]->setText(S("ES0100000002"));
        guion.pEncola(Boton::Aceptar);
        pSale(f, 5, ack);
        QCOMPARE(guion.textos().last(), S("Nº de Crotal ya introducido en la línea nº  2"));
        f->Campo[5]->setText(S("ES0100000004"));
        guion.pEncola(Boton::Aceptar);
        pSale(f, 5, ack);
        QCOMPARE(guion.textos().last(), S("Error en el Histórico de Ganado"));
        // a scanned Spanish reading with its data: the tag alone
        f->Campo[5]->setText(S("ES1234567890") + S("01032023M 0101"));
        // The reading has 26 characters, and the first 12 are kept as the tag.
        pSale(f, 5, ack);
        QCOMPARE(f->elGrid->rowCount(), 4);
        QCOMPARE(f->elGrid->item(3, 0)->text(), S("ES1234567890"));
        // pBorraLinea works on the current row, so the row has to be set before the call.
        f->elGrid->setCurrentCell(3, 0);
        guion.pEncola(Boton::Si);
        f->pBorraLinea();
        QCOMPARE(f->elGrid->rowCount(), 3);
        // below the costs: red, negative margin; three lines with a margin of 300: 100 each
        f->Campo[3]->setText(S("600"));
        pSale(f, 3, ack);
        f->Campo[4]->setText(S("1"));
        pSale(f, 4, ack);
        // 600 x 1 = 600, below the 900 of costs, hence the red and a margin of 600 - 900 = -300.
        QCOMPARE(f->lblTotMargen->text(), S("600,00"));
        QVERIFY(f->lblTotMargen->styleSheet().contains(S("red")));
        QCOMPARE(f->lblMarTotal->text(), S("-300,00"));
        f->Campo[4]->setText(S("2"));
        pSale(f, 4, ack);
        QVERIFY(!f->lblTotMargen->styleSheet().contains(S("red")));
        // 600 x 2 = 1200, less 900 of costs. The margin shared among three lines is 100, and the
        // lowest price that covers the costs is 900 / 600 = 1,50.
        QCOMPARE(f->lblMarTotal->text(), S("300,00"));
        QCOMPARE(f->lblUni->text(), S("100,00"));
        QCOMPARE(f->lblPrecMin->text(), S("1,50"));
        QCOMPARE(f->Campo[11]->text(), S("600,00"));
        // save: stored, the window ready for the next document
        guion.pEncola(Boton::No);
        f->LPBoton(2);
        QCOMPARE(guion.textos().last(), S("Desea imprimir el documento (S/N)"));
        QCOMPARE(f->Tag, 128);
        QCOMPARE(f->elGrid->rowCount(), 0);
        // Three and not four: the line removed before saving did not reach the table.
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LinSali WHERE Codigo = '000007'")), 3);
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM CabeSali WHERE Codigo = '000007' AND Precio = 2")), 1);
        QCOMPARE(fCenso(), censo);
        // An answer left in the queue would mean that an expected question was not asked. Most
        // tests end with this check.
        QCOMPARE(guion.pendientes(), 0);
    }

    // A stored document opened from the list: its fields, the call to the animal's card, the
    // removal of a line, printing and deletion, with the tables checked after each change.
    void movimientoGuardado() {
        QVERIFY(fAnimal(S("ES0100000011"), QDate(2023, 1, 1), 100));
        QVERIFY(fAnimal(S("ES0100000012"), QDate(2023, 1, 1), 100));
        QVERIFY(gConDatos().fEjecuta(S("INSERT INTO CabeSali (Codigo, Fecha, Motivo, Peso, Precio, IdExp) VALUES "
                                       "('000003', ?, 'VENTA', 500, 1.255, '99')"),
                                     {QDate(2024, 6, 1)}));
        QVERIFY(gConDatos().fEjecuta(S("INSERT INTO LinSali (Codigo, NumCodigo, Sexo, Edad, IdExp) VALUES "
                                       "('000003', 'ES0100000011', 'M', 17, '99'), ('000003', 'ES0100000012', 'M', 17, '99')")));
        const QString censo = fCenso();
        clsMensajesGuion guion;
        m_anfitrion.ventanas.clear();
        pEjecutaOpcion(1174);
        // value(0) gives an empty entry when no window was opened, so the check below fails
        // cleanly where an access by index would read past the end of the list.
        QPointer<frmGenerico> g = qobject_cast<frmGenerico*>(m_anfitrion.ventanas.value(0).data());
        QVERIFY(g);
        g->pAccion(2);
        QPointer<frmSalida> f = fVentanaAbierta<frmSalida>();
        QVERIFY(f);
        QCOMPARE(f->Tag, 0);
        // The number is the key of the stored rows, so it cannot be edited once the document
        // exists.
        QVERIFY(!f->Campo[0]->isEnabled());
        QCOMPARE(f->Campo[0]->text(), S("000003"));
        // A price with three decimals shows that none is lost between table and field: rounded to
        // two it would no longer equal 1.255 when the header is checked after the line is removed.
        QCOMPARE(f->Campo[4]->text(), S("1,255"));
        QCOMPARE(f->elGrid->rowCount(), 2);
        QCOMPARE(f->lblTotal->text(), S("200,00"));
        // the card of the focused animal
        QString pedido;
        clsRegistroVentanas::pRegistra(S("fGanado"), [&pedido](const clsPeticionVentana& p) -> QObject* {
            pedido = p.ElCodigo;
            return nullptr;
        });
        f->elGrid->setCurrentCell(1, 0);
        f->pVerAnimal();
        clsRegistroVentanas::pQuita(S("fGanado"));
        // The condition carries the farm as well as the tag, and its leading space lets it be
        // appended to a query.
        QCOMPARE(pedido, S(" Where Codigo = 'ES0100000012' And IdExp = '99'"));
        // removing a line of a stored document saves it at once
        f->elGrid->setCurrentCell(0, 0);
        guion.pEncola(Boton::Si);
        f->pBorraLinea();
        QCOMPARE(guion.textos().last(), S("¿Está seguro de la eliminación de este línea (S/N)?"));
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LinSali WHERE Codigo = '000003'")), 1);
        // Removing a line also has to leave the header in place with its price as it was.
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM CabeSali WHERE Codigo = '000003' AND Precio = 1.255")), 1);
        QCOMPARE(f->lblTotal->text(), S("100,00"));
        // a stored document prints
        frmSalida::sRutaExporta() = QDir(m_salida.path()).filePath(S("guardado"));
        f->chkCodBarras->setChecked(true);
        f->LPBoton(6);
        QVERIFY(QFile::exists(frmSalida::sRutaExporta() + S(".pdf")));
        // The path is shared by the windows of the class, so it is cleared to keep later prints
        // from going to this file.
        frmSalida::sRutaExporta().clear();
        // the other farm's connection of the session is not this window's to close
        auto otra = std::make_shared<clsConexionBD>();
        // Whether this second connection opens is noted and not required. The check after the
        // deletion compares against this value, so it holds in both cases.
        const bool abierta = otra->fAbreBDSobre(gConFiches(), gRutaFiches());
        gConOtraExplotacionPtr() = otra;
        // delete: lines and header, and the window closes
        guion.pEncola(Boton::Si);
        f->LPBoton(3);
        // The window may be hidden or already destroyed when this is evaluated. The QPointer turns
        // null in the second case, and it must be tested before isVisible is called.
        QTRY_VERIFY(!f || !f->isVisible());
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LinSali")), 0);
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM CabeSali")), 0);
        QCOMPARE(gConOtraExplotacion().fEstaAbierta(), abierta);
        // The connection is global to the session, so it is dropped here to keep it from reaching
        // the tests that follow.
        gConOtraExplotacionPtr().reset();
        QCOMPARE(fCenso(), censo);
        QCOMPARE(guion.pendientes(), 0);
    }

    // A new document from the list's "Nuevo", typed field by field with Tab and Enter and saved
    // by F4 or the save button; then found again through the list's filter (field and operator
    // chosen in their lists by keys or by clicks) and opened by a double click.
    void movimientoComoUsuario_data() {
        // The same test runs twice, with the keyboard and with the mouse. Tables are emptied and
        // windows closed between the two rows.
        QTest::addColumn<bool>("teclas");
        QTest::newRow("teclas") << true;
        QTest::newRow("raton") << false;
    }
    void movimientoComoUsuario() {
        QFETCH(bool, teclas);
        QVERIFY(fAnimal(S("ES0100000021"), QDate(2023, 1, 1), 300));
        QVERIFY(fAnimal(S("ES0100000022"), QDate(2023, 1, 1), 300));
        // This document serves twice: it makes the next number 000004, and its reason VENTA must
        // be left out by the filter on "TRAS".
        QVERIFY(gConDatos().fEjecuta(S("INSERT INTO CabeSali (Codigo, Fecha, Motivo, IdExp) VALUES ('000003', ?, 'VENTA', "
                                       "'99')"),
                                     {QDate(2024, 5, 1)}));
        clsMensajesGuion guion;
        QPointer<frmGenerico> g = fAbreComando<frmGenerico>(m_anfitrion, 1174);
        QVERIFY(g);
        usuario::pClic(g->mAcciones.value(1));
        QPointer<frmSalida> f = fVentanaAbierta<frmSalida>();
        QVERIFY(f);
        // The focus arrives with the window's activation, which goes through the event loop, so it
        // is waited for and not checked just once.
        QTRY_VERIFY(usuario::fFoco() == f->Campo[0]);
        // Checks that the focus is where the tab order should have taken it before typing, and
        // names the field if not. A failed check returns from the lambda and not from the test.
        auto teclea = [&](int campo, const char* texto, Qt::Key tecla = Qt::Key_Tab) {
            QVERIFY2(usuario::fFoco() == f->Campo[campo], qPrintable(QString::number(campo)));
            usuario::pTeclea(S(texto));
            usuario::pTecla(tecla);
        };
        teclea(0, "");
        QCOMPARE(f->Campo[0]->text(), S("000004"));
        teclea(1, "01/06/2024");
        teclea(2, "traslado");
        teclea(3, "600");
        teclea(4, "2");
        teclea(5, "ES0100000021");
        teclea(5, "es0100000022", Qt::Key_Return);
        // Enter adds the line just as Tab does, and the focus stays on the tag field, ready for
        // the next animal.
        QCOMPARE(usuario::fFoco(), f->Campo[5]);
        QCOMPARE(f->elGrid->rowCount(), 2);
        QCOMPARE(f->lblTotal->text(), S("600,00"));
        // 600 x 2 = 1200, less two animals at 300.
        QCOMPARE(f->lblMarTotal->text(), S("600,00"));
        // Typing a correct document must raise no message. If one appears, the failure shows its
        // text.
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
        pGuardaSinImprimir(guion, f, teclas);
        QCOMPARE(guion.textos().last(), S("Desea imprimir el documento (S/N)"));
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM CabeSali WHERE Codigo = '000004' AND Motivo = 'TRASLADO' AND Peso = 600 "
                           "AND Precio = 2")),
                 1);
        // From 01/01/2023 to 01/06/2024 there are 17 months.
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LinSali WHERE Codigo = '000004' AND Edad = 17")), 2);
        usuario::pClic(f->Boton[0]);
        QTRY_VERIFY(!f || !f->isVisible());
        // the list filtered on the reason (the list's window brought to the front, as a click on it does)
        g->activateWindow();
        // Keys go to the active window, so the steps below would be lost if the list were not in
        // front yet.
        QVERIFY(QTest::qWaitForWindowActive(g));
        // MatchFixedString ignores case, so the column is found however the back-end spells its
        // name.
        const int motivo = g->cmbCampos->findText(S("Motivo"), Qt::MatchFixedString);  // as the back-end names it
        QVERIFY(motivo >= 0);
        if (teclas) {
            // from the value back to the field's list, then forward
            usuario::pClic(g->CampoValor);
            // Two steps back: from the value to the operator and from there to the field.
            usuario::pTecla(Qt::Key_Backtab);
            usuario::pTecla(Qt::Key_Backtab);
            QCOMPARE(usuario::fFoco(), g->cmbCampos);
            QVERIFY(usuario::fEligeConTeclas(g->cmbCampos, motivo));
            usuario::pTecla(Qt::Key_Tab);
            // With the operator at index 1 the value "TRAS" is enough to find "TRASLADO".
            QVERIFY(usuario::fEligeConTeclas(g->cmbPremisa, 1));
            usuario::pTecla(Qt::Key_Tab);
        } else {
            usuario::pClic(g->cmbCampos);
            QVERIFY(usuario::fEligeConRaton(g->cmbCampos, motivo));
            usuario::pClic(g->cmbPremisa);
            QVERIFY(usuario::fEligeConRaton(g->cmbPremisa, 1));
            usuario::pClic(g->CampoValor);
        }
        QCOMPARE(usuario::fFoco(), g->CampoValor);
        usuario::pTeclea(S("TRAS"));
        usuario::pTecla(Qt::Key_Return);
        // Enter moves the condition to the grid of conditions. The list itself is not filtered
        // until "Aplicar" is clicked.
        QCOMPARE(g->GridSelect->item(0, 3)->text(), S("TRAS"));
        usuario::pClic(g->Boton[0]);  // "Aplicar"
        // The document with VENTA is left out and 000004 remains.
        QTRY_COMPARE(g->elGrid->rowCount(), 1);
        QVERIFY(usuario::fDobleClicEn(g->elGrid, g->elGrid->model()->index(0, 0)));
        // The assignment is repeated on each try, so f ends up pointing to the new window as soon
        // as it exists. The earlier document window is closed by now.
        QTRY_VERIFY(f = fVentanaAbierta<frmSalida>());
        QCOMPARE(f->Campo[0]->text(), S("000004"));
        QVERIFY(!f->Campo[0]->isEnabled());
        QCOMPARE(f->elGrid->rowCount(), 2);
        QCOMPARE(guion.pendientes(), 0);
    }

    // Moves through three stored documents. Code 0 shows 000001, 4 goes on to 000002, 5 jumps to
    // the last, 000003, and 1 goes back to 000002.
    void movimientoNavegacion() {
        for (const char* c : {"000001", "000002", "000003"})
            QVERIFY(gConDatos().fEjecuta(S("INSERT INTO CabeSali (Codigo, Fecha, Motivo, IdExp) VALUES (?, ?, ?, '99')"),
                                         {S(c), QDate(2024, 6, 1), S("MOTIVO ") + S(c)}));
        clsMensajesGuion guion;
        m_anfitrion.ventanas.clear();
        pEjecutaOpcion(1174);
        QPointer<frmGenerico> g = qobject_cast<frmGenerico*>(m_anfitrion.ventanas.value(0).data());
        QVERIFY(g);
        g->pAccion(2);
        QPointer<frmSalida> f = fVentanaAbierta<frmSalida>();
        QVERIFY(f);
        QVERIFY(f->LPDataMov(0));
        QCOMPARE(f->Campo[0]->text(), S("000001"));
        f->LPDataMov(4);
        QCOMPARE(f->Campo[0]->text(), S("000002"));
        QCOMPARE(f->Campo[2]->text(), S("MOTIVO 000002"));
        f->LPDataMov(5);
        QCOMPARE(f->Campo[0]->text(), S("000003"));
        // A step forward from the last document stays on it, without a message.
        f->LPDataMov(4);
        QCOMPARE(f->Campo[0]->text(), S("000003"));
        f->LPDataMov(1);
        QCOMPARE(f->Campo[0]->text(), S("000002"));
        QCOMPARE(f->Tag, 0);
        QVERIFY(guion.dialogos().isEmpty());
    }

    // Costs that cannot be read are never taken as none: a line is neither added nor removed
    // without its costs, and a stored document says why its figures are missing.
    void movimientoSinGastos() {
        QVERIFY(fAnimal(S("ES0100000031"), QDate(2023, 1, 1), 100));
        QVERIFY(fAnimal(S("ES0100000032"), QDate(2023, 1, 1), 100));
        QVERIFY(gConDatos().fEjecuta(S("INSERT INTO CabeSali (Codigo, Fecha, Motivo, Peso, Precio, IdExp) VALUES "
                                       "('000004', ?, 'VENTA', 500, 1, '99')"),
                                     {QDate(2024, 6, 1)}));
        QVERIFY(gConDatos().fEjecuta(S("INSERT INTO LinSali (Codigo, NumCodigo, Sexo, Edad, IdExp) VALUES "
                                       "('000004', 'ES0100000031', 'M', 17, '99')")));
        clsMensajesGuion guion;
        m_anfitrion.ventanas.clear();
        pEjecutaOpcion(1174);
        QPointer<frmGenerico> g = qobject_cast<frmGenerico*>(m_anfitrion.ventanas.value(0).data());
        QVERIFY(g);
        g->pAccion(2);
        QPointer<frmSalida> f = fVentanaAbierta<frmSalida>();
        QVERIFY(f);
        // The sum while the costs can be read, the reference for the refusals below.
        QCOMPARE(f->lblTotal->text(), S("100,00"));
        clsConexionBD& c = gConFiches();
        // With the table under another name the query for the costs fails, which is different from
        // finding no costs.
        QVERIFY(c.fEjecuta(S("ALTER TABLE ImpGastExtra RENAME TO ImpGastExtraFuera")));
        // Gives the table its name back on leaving the test, even through a failed check that
        // returns early. Without it the tests that follow would run with no cost table.
        const auto vuelve = qScopeGuard([&c] { c.fEjecuta(S("ALTER TABLE ImpGastExtraFuera RENAME TO ImpGastExtra")); });
        // removing the line: refused, the line and the sums stay
        f->elGrid->setCurrentCell(0, 0);
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        // Takes both queued answers: Yes to the removal, then the acceptance of the error that
        // stops it.
        f->pBorraLinea();
        QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
        QVERIFY(guion.textos().last().startsWith(S("No se han podido leer los gastos")));
        QCOMPARE(f->elGrid->rowCount(), 1);
        QCOMPARE(f->lblTotal->text(), S("100,00"));
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LinSali WHERE Codigo = '000004'")), 1);
        // adding a line: refused
        bool ack = true;
        f->Campo[5]->setText(S("ES0100000032"));
        guion.pEncola(Boton::Aceptar);
        pSale(f, 5, ack);
        QVERIFY(guion.textos().last().startsWith(S("No se han podido leer los gastos")));
        QCOMPARE(f->elGrid->rowCount(), 1);
        QCOMPARE(f->lblTotal->text(), S("100,00"));
        // showing the document again: the error, and no margin worked out on no costs
        guion.pEncola(Boton::Aceptar);
        // The load still returns true: the document is shown, but its figures are not worked out.
        QVERIFY(f->LPDataMov(0));
        QVERIFY(guion.textos().last().startsWith(S("Se ha producido un error en la carga de datos")));
        QCOMPARE(f->lblTotal->text(), S("0"));
        // Taking the costs as zero would show 500 x 1 = 500 as a margin, so 0 proves that the
        // calculation was skipped.
        QCOMPARE(f->lblMarTotal->text(), S("0"));
        QCOMPARE(guion.pendientes(), 0);
    }

    // A save that fails halfway must leave nothing stored. The second line is the one rejected, so
    // the header and the first line are put to the test too.
    void movimientoLineaRechazada() {
        QVERIFY(fAnimal(S("ES0100000021"), QDate(2023, 1, 1), 100));
        QVERIFY(fAnimal(S("ES0100000022"), QDate(2023, 1, 1), 100));
        clsMensajesGuion guion;
        QPointer<frmSalida> f = fNuevoMovimiento();
        QVERIFY(f);
        bool ack = true;
        f->Campo[1]->setText(S("01/06/2024"));
        for (const char* c : {"ES0100000021", "ES0100000022"}) {
            f->Campo[5]->setText(S(c));
            pSale(f, 5, ack);
        }
        // The table refuses the insert of this one tag, so the failure falls on a known line and
        // the message can be checked with its code.
        QVERIFY(fRechazaEscrituras(gConDatos(), S("LinSali"), S("INSERT"), S("NEW.NumCodigo = 'ES0100000022'")));
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        // Lifted before the checks, because a failed one returns from the test and would leave the
        // table refusing rows.
        pQuitaRechazo(gConDatos(), S("LinSali"));
        QCOMPARE(guion.textos().last(),
                 S("Error al introducir el Código ES0100000022. La Actualización no se llevará a cabo."));
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM CabeSali")), 0);
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LinSali")), 0);
        // The lines stay on screen after the failure, so the user does not have to type them
        // again.
        QCOMPARE(f->elGrid->rowCount(), 2);
    }

    // A new invoice from the query: numbering, one line, the totals, a save refused for an unknown
    // customer and a good one. The stored invoice of the previous year shows that the number
    // carries on across years, from 0000041 to 0000042.
    void facturaNueva() {
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CFactura (Anio, NroFactura, Cliente, Fecha, IdExp) VALUES "
                                        "(?, '0000041', 'C01', ?, '99')"),
                                      {QString::number(QDate::currentDate().year() - 1), QDate(2020, 5, 1)}));
        clsMensajesGuion guion;
        QPointer<frmConsFactura> q = fConsulta();
        QVERIFY(q);
        QCOMPARE(q->windowTitle(), S("Consulta de Facturación"));
        QCOMPARE(q->Selec->currentText(), S("Todos los Años"));
        // "Nuevo " works at opening
        q->pAccion(3);
        QPointer<fFacClie> f = fVentanaAbierta<fFacClie>();
        QVERIFY(f);
        QCOMPARE(f->Tag, 128);
        // The query is disabled while the document window is open, so its list cannot be worked on
        // meanwhile.
        QVERIFY(!q->isEnabled());
        bool ack = true;
        pSale(f, 0, ack);
        QCOMPARE(f->Campo[0]->text(), QString::number(QDate::currentDate().year()));
        pSale(f, 10, ack);
        QCOMPARE(f->Campo[10]->text(), S("0000042"));
        f->Campo[10]->setText(S("12"));
        pSale(f, 10, ack);
        QVERIFY(ack);
        // A typed number is padded to seven digits and accepted, since it is not stored, even
        // though it is lower than the one proposed.
        QCOMPARE(f->Campo[10]->text(), S("0000012"));
        // a line: 12,5 x 3
        f->Campo[11]->setText(S("1"));
        f->Campo[12]->setText(S("pienso, 25 kg"));
        pSale(f, 12, ack);
        f->Campo[3]->setText(S("12,5"));
        pSale(f, 3, ack);
        f->Campo[4]->setText(S("3"));
        pSale(f, 4, ack);
        // Leaving the quantity works out the amount, 12,5 x 3 = 37,50. The line goes into the grid
        // on leaving the amount field, which is why that field is left as well.
        QCOMPARE(f->Campo[5]->text(), S("37,50"));
        pSale(f, 5, ack);
        QCOMPARE(f->Grid->rowCount(), 1);
        QCOMPARE(f->Grid->item(0, 1)->text(), S("PIENSO, 25 KG"));
        QCOMPARE(f->Grid->item(0, 2)->text(), S("12,500"));
        QCOMPARE(f->Campo[9]->text(), S("37,50"));
        QVERIFY(f->BotonDesel->isEnabled());
        // the totals on the shown values
        f->Campo[9]->setText(fFormatoNumero(1000, S("###,###,###,##0.00")));
        f->Campo[6]->setText(S("10"));
        f->Campo[7]->setText(S("16"));
        f->Campo[15]->setText(S("2"));
        // setChecked does not emit clicked, so the totals are worked out by the explicit call
        // below.
        f->chkReten->setChecked(true);
        f->pCalculaTotales();
        // 1000 less 10 % is 900; 16 % of 900 is 144; with the box checked the 2 % is taken on 900,
        // which is 18; the total is 900 + 144 - 18 = 1026.
        QCOMPARE(f->Campo[14]->text(), S("900,00"));
        QCOMPARE(f->Campo[13]->text(), S("144,00"));
        QCOMPARE(f->Campo[16]->text(), S("18,00"));
        QCOMPARE(f->Campo[8]->text(), fFormatoNumero(1026, S("###,###,###,##0.00")));
        // The shown text has to read back as the same number, with its separators taken for what
        // they are: a thousand must not come back as a fraction.
        QCOMPARE(fNumeroDeTexto(f->Campo[8]->text()), 1026.0);
        // click emits clicked, so the window works the totals out again by itself. With the box
        // cleared the 2 % is taken on 900 + 144 = 1044, which gives 20,88 and a total of 1023,12.
        f->chkReten->click();
        QCOMPARE(f->Campo[16]->text(), S("20,88"));
        QCOMPARE(fNumeroDeTexto(f->Campo[8]->text()), 1023.12);
        // a customer that does not exist: nothing is written
        f->Campo[1]->setText(S("ZZZ"));
        guion.pEncola(Boton::Aceptar);
        // The code was set without leaving the field, so it is the save itself that has to find
        // the customer missing.
        f->LPBoton(2);
        QCOMPARE(guion.textos().last(), S("Cliente incorrecto"));
        // The one row is the invoice of the previous year stored at the start of the test.
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM CFactura")), 1);
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LFactura")), 0);
        f->Campo[1]->setText(S("C01"));
        f->Campo[2]->setText(S("15/05/2024"));
        guion.pEncola(Boton::No);
        f->LPBoton(2);
        QCOMPARE(guion.textos().last(), S("Desea Imprimir el Documento (S/N)?"));
        QCOMPARE(f->Tag, 128);
        QVector<QVector<QVariant>> m;
        long n = 0;
        QVERIFY(gConFiches().fDameMatriz(S("SELECT PVP, Cantidad, Importe, NroLinea, Articulo FROM LFactura"), m, n));
        QCOMPARE(m.size(), 1);
        // The grid holds "12,500", and the table must get 12.5 and not 12500.
        QCOMPARE(m[0][0].toDouble(), 12.5);
        QCOMPARE(m[0][1].toDouble(), 3.0);
        QCOMPARE(m[0][2].toDouble(), 37.5);
        // The line number typed as "1" is stored padded to three digits.
        QCOMPARE(m[0][3].toString(), S("001"));
        QCOMPARE(m[0][4].toString(), S("PIENSO, 25 KG"));
        // The cleared box is stored as 'N', and the total is the one last shown.
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM CFactura WHERE NroFactura = '0000012' AND RetenBase = 'N' AND TotalFactura = 1023.12")),
                 1);
        QCOMPARE(guion.pendientes(), 0);
    }

    // A new document from the side menu, typed with Tab (header, one line, the VAT) and saved
    // by F4 or the save button; then the year chosen in its list by keys or by a click, the
    // customers shown, the customer's node clicked and the document opened again on its line.
    void facturaComoUsuario_data() {
        QTest::addColumn<bool>("teclas");
        QTest::newRow("teclas") << true;
        QTest::newRow("raton") << false;
    }
    // The tables start empty, so the invoice gets the number 0000001. Nothing is set behind the
    // window's back: fields, menu, tree and list are reached by key or click.
    void facturaComoUsuario() {
        QFETCH(bool, teclas);
        clsMensajesGuion guion;
        QPointer<frmConsFactura> q = fAbreComando<frmConsFactura>(m_anfitrion, 1135);
        QVERIFY(q);
        usuario::pClic(q->XP_SideMenu1->fWidgetItem(0, 3));  // "Nuevo "
        QPointer<fFacClie> f = fVentanaAbierta<fFacClie>();
        QVERIFY(f);
        f->activateWindow();
        QTRY_VERIFY(usuario::fFoco() == f->Campo[0]);
        auto teclea = [&](int campo, const char* texto) {
            QVERIFY2(usuario::fFoco() == f->Campo[campo], qPrintable(QString::number(campo)));
            usuario::pTeclea(S(texto));
            usuario::pTecla(Qt::Key_Tab);
        };
        const QString anio = QString::number(QDate::currentDate().year());
        // The fields are listed in tab order, which does not follow their indexes. teclea checks
        // the focus before typing, so this list also fixes that order. The empty texts accept what
        // the window proposes: the year, the number and the amount.
        for (const auto& [campo, texto] : {std::pair{0, ""}, {10, ""}, {2, "15/05/2024"}, {1, "c01"}, {11, "1"},
                                           {12, "pienso"}, {3, "12,5"}, {4, "3"}, {5, ""}})
            teclea(campo, texto);
        QCOMPARE(f->Campo[0]->text(), anio);
        QCOMPARE(f->DescClie->text(), S("CARNES DEL VALLE"));
        QCOMPARE(f->Grid->item(0, 4)->text(), S("37,50"));
        // Leaving the line number empty ends the entry of lines and takes the focus to the base,
        // field 9.
        teclea(11, "");  // no more lines: on to the totals
        for (const auto& [campo, texto] : {std::pair{9, ""}, {6, ""}, {7, "10"}})
            teclea(campo, texto);
        // 37,50 plus 10 % of VAT, 3,75.
        QCOMPARE(f->Campo[8]->text(), S("41,25"));
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
        pGuardaSinImprimir(guion, f, teclas);
        QCOMPARE(guion.textos().last(), S("Desea Imprimir el Documento (S/N)?"));
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM CFactura WHERE NroFactura = '0000001' AND Cliente = 'C01' AND IVA = 10 "
                           "AND TotalFactura = 41.25")),
                 1);
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LFactura WHERE NroFactura = '0000001' AND Articulo = 'PIENSO' AND "
                           "Importe = 37.5")),
                 1);
        usuario::pClic(f->Boton[0]);
        QTRY_VERIFY(!f || !f->isVisible());
        // the query: the year, the customers, the customer's lines, the document again
        q->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(q));
        const int enLista = q->Selec->findText(S("2024"));  // the year of the document's date
        QVERIFY(enLista >= 0);
        if (teclas) {
            usuario::pClic(q->Campo[0]);
            // The year's list comes just before the first date field in the tab order.
            usuario::pTecla(Qt::Key_Backtab);
            QCOMPARE(usuario::fFoco(), q->Selec);
            QVERIFY(usuario::fEligeConTeclas(q->Selec, enLista));
        } else {
            QVERIFY(usuario::fEligeConRaton(q->Selec, enLista));
        }
        QCOMPARE(q->Selec->currentText(), S("2024"));
        usuario::pClic(q->XP_SideMenu1->fWidgetItem(0, 1));  // "Mostrar Datos"
        QTRY_COMPARE(q->treLista->topLevelItemCount(), 1);
        QTreeWidgetItem* raiz = q->treLista->topLevelItem(0);
        QCOMPARE(raiz->childCount(), 1);
        // The inner index is the root node and the outer one its first child, the customer.
        QVERIFY(usuario::fClicEn(q->treLista, q->treLista->model()->index(0, 0, q->treLista->model()->index(0, 0))));
        QTRY_VERIFY(q->wndReportControl->fModelo()->fNumFilas() >= 1);
        // the document's heading in the list, then "Modificar"
        QVERIFY(usuario::fClicEn(q->wndReportControl, q->wndReportControl->model()->index(0, 0)));
        usuario::pClic(q->XP_SideMenu1->fWidgetItem(0, 4));  // "Modificar"
        // f is assigned on each try until the window appears, and then points to the invoice
        // opened again.
        QTRY_VERIFY(f = fVentanaAbierta<fFacClie>());
        QCOMPARE(f->Campo[10]->text(), S("0000001"));
        QCOMPARE(f->Grid->item(0, 1)->text(), S("PIENSO"));
        QCOMPARE(guion.pendientes(), 0);
    }

    // A stored invoice from the query's tree to its deletion: the customer's card, the document, a
    // deletion given up halfway, a line removed and saved, and the final deletion.
    void facturaGuardada() {
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CFactura (Anio, NroFactura, Cliente, Fecha, TotalBase, RetenBase, IdExp) "
                                        "VALUES ('2024', '0000005', 'C01', ?, 60, 'S', '99')"),
                                      {QDate(2024, 4, 2)}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LFactura (Anio, NroFactura, Articulo, NroLinea, PVP, Cantidad, Importe, "
                                        "Fecha, IdExp) VALUES ('2024', '0000005', 'PAJA', '001', 2, 30, 60, 0, '99')")));
        clsMensajesGuion guion;
        QPointer<frmConsFactura> q = fConsulta();
        QVERIFY(q);
        q->pAccion(1);
        QCOMPARE(q->treLista->topLevelItemCount(), 1);
        QTreeWidgetItem* raiz = q->treLista->topLevelItem(0);
        QCOMPARE(raiz->text(0), S("Clientes con Facturas"));
        QCOMPARE(raiz->childCount(), 1);
        QCOMPARE(raiz->child(0)->text(0), S("C01 CARNES DEL VALLE"));
        // a click on the root lists nothing; on the customer, its lines
        q->pClickNodo(raiz);
        QCOMPARE(q->wndReportControl->fModelo()->fNumFilas(), 0);
        q->pClickNodo(raiz->child(0));
        clsModeloReport* modelo = q->wndReportControl->fModelo();
        QCOMPARE(modelo->fNumFilas(), 1);
        // The heading is built from the year, the number, the customer's name and the date. The
        // row carries it together with the article.
        QCOMPARE(modelo->fTexto(0, 1), S("Factura..: 2024/0000005 Cliente....: CARNES DEL VALLE  Fecha..: 02/04/2024"));
        QCOMPARE(modelo->fTexto(0, 4), S("PAJA"));
        // a double click on the customer opens its card
        q->pDobleClickNodo(raiz->child(0));
        QPointer<clsVentanaDatos> ficha = qobject_cast<clsVentanaDatos*>(fVentanaAbierta<frmClientes>());
        QVERIFY(ficha);
        QCOMPARE(ficha->ElCodigo, S(" Where Codigo = 'C01'"));
        ficha->close();
        // Closing the customer's card gives the query back to the user. Without that the next
        // steps could not be taken.
        QVERIFY(q->isEnabled());
        // "Modificar" opens the invoice of the selected row, so a row has to be selected first.
        q->wndReportControl->pSeleccionaFila(0);
        q->pAccion(4);
        QPointer<fFacClie> f = fVentanaAbierta<fFacClie>();
        QVERIFY(f);
        QCOMPARE(f->Tag, 0);
        QCOMPARE(f->Campo[10]->text(), S("0000005"));
        QVERIFY(!f->Campo[10]->isEnabled());
        QCOMPARE(f->DescClie->text(), S("CARNES DEL VALLE"));
        QCOMPARE(f->DescPobla->text(), S("ASTORGA(LEON)"));
        // RetenBase is stored as 'S', which checks the box.
        QVERIFY(f->chkReten->isChecked());
        QCOMPARE(f->Campo[9]->text(), S("60,00"));
        // No at the second delete question changes nothing
        guion.pEncola(Boton::Si);
        // Deleting asks twice, and a No to the second question is enough to keep both tables as
        // they are.
        guion.pEncola(Boton::No);
        f->LPBoton(3);
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LFactura")), 1);
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM CFactura")), 1);
        // removing the only line and saving deletes every stored line
        f->Grid->setCurrentCell(0, 0);
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        f->pBorraLinea();
        QCOMPARE(guion.textos().last(), S("Recuerde que para ser efectiva esta operación \r\nDebe de actualizar la ficha"));
        // The grid is left with one row although the only line is gone, and the base falls to
        // 0,00. Unlike in the movement window, nothing is deleted from the table until the invoice
        // is saved.
        QCOMPARE(f->Grid->rowCount(), 1);
        QCOMPARE(f->Campo[9]->text(), S("0,00"));
        f->LPBoton(2);
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LFactura")), 0);
        // The header stays, now without lines.
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM CFactura")), 1);
        // both questions answered Yes: gone, and the window closes
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Si);
        f->LPBoton(3);
        QTRY_VERIFY(!f || !f->isVisible());
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM CFactura")), 0);
        QCOMPARE(guion.pendientes(), 0);
    }

    // The checks on the query's filters: an impossible date, a range the wrong way round and an
    // unknown customer, then what the actions do with a bad filter and with no invoices.
    void consultaFiltros() {
        clsMensajesGuion guion;
        QPointer<frmConsFactura> q = fConsulta();
        QVERIFY(q);
        bool ack = true;
        // It has the form of a date, but February has no day 31.
        q->Campo[0]->setText(S("31/02/2024"));
        guion.pEncola(Boton::Aceptar);
        pSale(q, 0, ack);
        QVERIFY(!ack);
        q->Campo[0]->setText(S("10/03/2024"));
        pSale(q, 0, ack);
        QVERIFY(ack);
        q->Campo[1]->setText(S("01032024"));
        guion.pEncola(Boton::Aceptar);
        pSale(q, 1, ack);
        QVERIFY(!ack);
        // The eight digits are given their separators before the range is checked, so the field is
        // tidied up although the date is refused for being earlier than 10/03/2024.
        QCOMPARE(q->Campo[1]->text(), S("01/03/2024"));
        q->Campo[0]->clear();
        // With no start date there is no range to compare, so the same end date is now accepted.
        pSale(q, 1, ack);
        QVERIFY(ack);
        q->Campo[2]->setText(S("c99"));
        guion.pEncola(Boton::Aceptar);
        pSale(q, 2, ack);
        QVERIFY(!ack);
        // The full list of messages, in order: the two accepted checks in between added none.
        QCOMPARE(guion.textos(), (QStringList{S("Formato de Fecha no Válido"),
                                              S("La fecha Desde debe ser menor o igual a la fecha hasta"),
                                              S("Cliente no exite")}));
        // a failed filter reads nothing: the tree stays empty
        guion.pEncola(Boton::Aceptar);
        // The customer field still holds the unknown code. The action checks the filters again and
        // stops with its own message before reading.
        q->pAccion(1);
        QCOMPARE(q->treLista->topLevelItemCount(), 0);
        // after a query with no rows "Nuevo " does nothing
        q->Campo[2]->clear();
        q->pAccion(1);
        // With no invoices the tree still gets its root node, but no customers under it.
        QVERIFY(q->treLista->topLevelItemCount() == 1);
        q->pClickNodo(q->treLista->topLevelItem(0));
        q->pAccion(3);
        QVERIFY(!fVentanaAbierta<fFacClie>());
        QCOMPARE(guion.pendientes(), 0);
    }
};

// The application object has to exist before a window is created. The tests are then run for the
// back-ends, and the result becomes the exit code.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_ventanasfacturas>(argc, argv);
}

#include "tst_ventanasfacturas.moc"
