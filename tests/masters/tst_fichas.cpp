// The record windows of the catalogue, party and geography tables, driven offscreen: the free
// code, the required code, the duplicate code on leaving the field and on saving, a shown row
// saved keeps the columns the window does not show, the supplier still named by a medicine,
// tax periods, postcode sub-codes, the breeds' update of the animals, the certificate
// parameters, INTERFAC.CAB and the holder data; the supplier's Tab order walked with keys and a
// refused save that leaves the focus colours on the failing field alone.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include "clsMaestrosPrueba.h"
#include "platform/TiposBD.h"
#include "UsuarioPrueba.h"
#include "clsMensajesGuion.h"
#include "masters/Fichas.h"
#include "masters/ui/ADatClie.h"
#include "masters/ui/ADatInte.h"
#include "masters/ui/FCausas.h"
#include "masters/ui/FClaves.h"
#include "masters/ui/Frazas.h"
#include "masters/ui/fAbrePos.h"
#include "masters/ui/fCodPos.h"
#include "masters/ui/fPaises.h"
#include "masters/ui/fProcede.h"
#include "masters/ui/fProvin.h"
#include "masters/ui/frmClientes.h"
#include "masters/ui/frmDestinatario.h"
#include "masters/ui/frmFabricante.h"
#include "masters/ui/frmGranjas.h"
#include "masters/ui/frmMataderos.h"
#include "masters/ui/frmMonedas.h"
#include "masters/ui/frmOperadores.h"
#include "masters/ui/frmParam.h"
#include "masters/ui/frmProveedores.h"
#include "masters/ui/frmRazasTra.h"
#include "masters/ui/frmSacrif.h"
#include "masters/ui/frmTipAnimal.h"
#include "masters/ui/frmTipImp.h"
#include "masters/ui/frmTipoCanal.h"
#include "masters/ui/frmTipoProd.h"
#include "masters/ui/frmTipoProv.h"
#include "registers/ui/frmMaestrosResiduos.h"
#include "schema/Esquema.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "common/tConfiguracion.h"

namespace {

// A where clause that finds no row, since a stored row has a code. Handed to a window as its
// ElCodigo, it opens the window for adding, with Tag 128. Tables keyed on two columns, the taxes
// and the postcodes, need both columns in the clause and write their own.
const QString kNuevo = QStringLiteral(" Where Codigo Is NULL ");

// Turns a class name into a new window, so that the data rows can name windows as plain text. The
// table of factories is static and built on the first call. The caller owns the result, except
// that a window which is shown and then saved or closed deletes itself.
clsFichaCatalogo* fCrea(const QString& nombre) {
    static const QHash<QString, std::function<clsFichaCatalogo*()>> fabricas = {
        {"FCausas", [] { return new FCausas; }},           {"FClaves", [] { return new FClaves; }},
        {"Frazas", [] { return new Frazas; }},             {"frmRazasTra", [] { return new frmRazasTra; }},
        {"fProcede", [] { return new fProcede; }},         {"frmTipAnimal", [] { return new frmTipAnimal; }},
        {"frmTipoCanal", [] { return new frmTipoCanal; }}, {"frmGranjas", [] { return new frmGranjas; }},
        {"frmSacrif", [] { return new frmSacrif; }},       {"frmMataderos", [] { return new frmMataderos; }},
        {"frmTipoProv", [] { return new frmTipoProv; }},   {"frmFabricante", [] { return new frmFabricante; }},
        {"frmDestinatario", [] { return new frmDestinatario; }}, {"frmTipoProd", [] { return new frmTipoProd; }},
        {"frmMonedas", [] { return new frmMonedas; }},     {"fPaises", [] { return new fPaises; }},
        {"fProvin", [] { return new fProvin; }},           {"fAbrePos", [] { return new fAbrePos; }},
        {"frmProveedores", [] { return new frmProveedores; }}, {"frmOperadores", [] { return new frmOperadores; }},
        {"frmTipImp", [] { return new frmTipImp; }},       {"fCodPos", [] { return new fCodPos; }},
        {"frmParam", [] { return new frmParam; }},         {"frmClientes", [] { return new frmClientes; }},         {"frmGestorPunto", [] { return new frmGestorPunto; }},
    };
    // A name that is not in the table gives an empty std::function, and calling that throws, so a
    // new window used by name has to be added above first.
    return fabricas.value(nombre)();
}

// Builds the window, gives it its where clause, loads it and shows it. ElCodigo has to be set
// before pCarga, since the clause decides whether a row is shown or a new one begun. The cast
// gives null when T does not match the name. Tests keep the result in a QPointer, which turns null
// when the window deletes itself, and that is how they see that a save or a delete went through.
template <class T = clsFichaCatalogo>
T* fAbre(const QString& nombre, const QString& elCodigo) {
    clsFichaCatalogo* v = fCrea(nombre);
    v->ElCodigo = elCodigo;
    v->pCarga();
    v->show();
    return qobject_cast<T*>(v);
}

// Reads one value as text. When the query gives nothing the answer is the marker <ninguno>, so a
// row that is gone can be told from a row whose column is empty.
QString fValor(const QString& sql, const QVariantList& valores = {}) {
    QString v;
    if (!gConTablas().fDameValor(sql, valores, v)) return QStringLiteral("<ninguno>");
    return v;
}

// Counts the rows of a table. The marker text of fValor converts to 0, so a count that could not
// be read comes out as 0 and not as an error.
int fCuenta(const QString& tabla) { return fValor(QStringLiteral("Select Count(*) from ") + tabla).toInt(); }

// Each message is a real modal window that takes the keyboard, as on the desktop, closed as
// soon as it is active, the window below active again after it; the script behind it records
// it and gives the answer.
class clsMensajesConVentana : public IMensajes {
public:
    // Keeps the message handler installed at this moment and puts itself in front of it. The
    // scripted handler must therefore exist before this object is built and outlive it; declaring
    // it first in the same block gives both, as locals are destroyed in reverse order.
    clsMensajesConVentana() : m_guion(fMensajesInstalados()) { pInstalaMensajes(this); }
    ~clsMensajesConVentana() override { pInstalaMensajes(m_guion); }
    // Opens a modal box, waits in its event loop until it has held the keyboard, hands the
    // keyboard back and only then asks the script for the answer. The field below thus goes
    // through a real loss and return of focus, which a script answering at once would not cause.
    int fMuestra(const clsDialogo& d) override {
        // Held in a QPointer because the box runs an event loop, and the window below could be
        // destroyed during it. With no active window this is null and the box simply has no
        // parent.
        QPointer<QWidget> dueno = QApplication::activeWindow();
        QDialog caja(dueno);
        caja.setWindowTitle(d.titulo);
        QTimer espera;
        // The box is accepted only once it is the active window. Accepting it sooner could end the
        // loop before the focus had left the field below, and the test would then prove nothing
        // about the colours.
        QObject::connect(&espera, &QTimer::timeout, &caja, [&caja] {
            if (QApplication::activeWindow() == &caja) caja.accept();
        });
        espera.start(10);
        // A zero timer fires once exec has its loop running, which is after the box has been
        // shown; activating it before exec would act on a window not yet visible.
        QTimer::singleShot(0, &caja, [&caja] { caja.activateWindow(); });
        caja.exec();
        // the window manager gives the keyboard back to the window below
        if (dueno) dueno->activateWindow();
        // The script answers last, so the caller gets its button when the window below has already
        // been asked to take the keyboard again.
        return m_guion->fMuestra(d);
    }

private:
    IMensajes* m_guion;
};

// Base is the palette role a line edit paints its background with, so this reads the colour the
// user sees behind the text.
QColor fFondo(const QWidget* w) { return w->palette().color(QPalette::Base); }
// The configuration keeps its colours as numbers of type double; converting them here lets them be
// compared directly with what fFondo returns.
QColor fColorConfigurado(double color) { return QColor::fromRgb(fColorRGB(color)); }

}  // namespace

// The slots share one set of tables and run in the order declared, and some lean on rows left by
// earlier ones: codigoExistente uses the farm 0001 saved by codigoNuevo, and
// guardarFilaMostradaConservaColumnas uses the cause X1 added by claveDuplicadaAlGuardar and
// expects no other supplier. Moving a slot, or leaving more rows behind, can break a later one.
class tst_fichas : public QObject {
    Q_OBJECT
public:
    explicit tst_fichas(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void codigoNuevo_data();
    void codigoNuevo();
    void codigoExistente();
    void claveDuplicadaAlGuardar();
    void guardarFilaMostradaConservaColumnas();
    void escEnVentanaNueva();
    void proveedorConMedicamento();
    void tiposDeImpuesto();
    void subCodigosPostales_data();
    void subCodigosPostales();
    void codigoPostalDeProveedorYOperador();
    void razasActualizanAnimales();
    void parametrosDeCertificado();
    void monedaDelCliente();
    void ficheroInterfac();
    void datosDelTitular();
    void ordenTabProveedor();
    void anchosDeLasColumnas();
    void descripcionTipoProveedor();
    void rechazoPintaSoloSuCampo_data();
    void rechazoPintaSoloSuCampo();

private:
    std::unique_ptr<clsDatosPrueba> m_datos;
    MotorBD m_motor;
};

// Prepares the data once for the whole run on one back-end. A skip or a failed check here makes
// QtTest pass over the test slots, so without a server the second run reports a skip and not a
// string of failures.
void tst_fichas::initTestCase() {
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
        QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
    QString error;
    // A null result means the data could not be made, and error then holds the reason that the
    // next check prints.
    m_datos = fCreaDatosMaestros(error, m_motor);
    QVERIFY2(m_datos, qPrintable(error));
    // each test writes the rows it needs into tables that start empty
    for (const char* t : {"Paises", "Provin", "AbrePost", "TipoCanal", "Monedas", "CodPos", "Causas", "Claves", "Razas",
                          "RazaTra", "Procedencias", "TipoAnimal", "Granjas", "Sacrificio", "Mataderos", "TipoProv",
                          "Fabricante", "Destinatario", "TipoProd", "Proveedor", "Operador", "Clientes", "TipoImp",
                          "Parametros", "Medicamentos", "GestorResi"})
        QVERIFY2(gConTablas().fEjecuta(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t)),
                 qPrintable(QString::fromLatin1(t) + gConTablas().fUltimaDescripcion()));
    // ES and FR are needed by the postcode tests, which look codes up by country.
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("INSERT INTO Paises (Codigo, Nombre) VALUES ('ES', 'ESPAÑA'), ('FR', 'FRANCIA')")));
    // The province codes are the first two digits of the postcodes used later: 28001 leads to
    // MADRID and 10001 to CACERES. They also leave 01 free for the new province in codigoNuevo.
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("INSERT INTO Provin (Codigo, Provincia) VALUES ('28', 'MADRID'), ('10', 'CACERES')")));
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("INSERT INTO AbrePost (Codigo, Descripcion) VALUES ('CL', 'CALLE')")));
    // The working breeds name a carcass type that must exist. C1 is the one they use, and NO,
    // which is not here, is the one they are refused for.
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("INSERT INTO TipoCanal (Codigo, Nombre, Abreviatura) VALUES ('C1', 'Canal uno', 'C1')")));
}

// The test data is released before the session is closed. After a skip m_datos is still null, and
// resetting it does nothing.
void tst_fichas::cleanupTestCase() {
    m_datos.reset();
    pCierraSesionPrueba();
}

// Runs after each test and each data row, closing the windows left open by refused saves and early
// returns. Windows that delete themselves on closing only post that deletion, so the
// DeferredDelete events are sent by hand; otherwise old windows could linger into the next test.
void tst_fichas::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One row for each window. The code expected also shows its width, from 01 for a province to
// 0000000001 for a key. An empty code marks the tables where the user has to type it: breeds,
// currencies, countries and street types.
void tst_fichas::codigoNuevo_data() {
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QStringList>("campos");  // fields 1.. of the new row
    QTest::addColumn<QString>("codigo");      // the code stored, or empty when refused
    QTest::newRow("FCausas") << "FCausas" << "Causas" << QStringList{"Muerte", "MUE"} << "0001";
    QTest::newRow("FClaves") << "FClaves" << "Claves" << QStringList{"Clave", "CLA"} << "0000000001";
    QTest::newRow("Frazas") << "Frazas" << "Razas" << QStringList{"Raza", "RAZ"} << "";
    // The last value lands in field 7, the carcass type, and has to be a code present in TipoCanal
    // or the save is refused.
    QTest::newRow("frmRazasTra") << "frmRazasTra" << "RazaTra" << QStringList{"Raza", "RAZ", "", "", "", "", "C1"} << "0001";
    QTest::newRow("fProcede") << "fProcede" << "Procedencias" << QStringList{"Origen", "ORI", "s"} << "0001";
    QTest::newRow("frmTipAnimal") << "frmTipAnimal" << "TipoAnimal" << QStringList{"Ternero", "TER"} << "0001";
    QTest::newRow("frmTipoCanal") << "frmTipoCanal" << "TipoCanal" << QStringList{"Canal", "CAN"} << "0001";
    QTest::newRow("frmGranjas") << "frmGranjas" << "Granjas" << QStringList{"granja norte"} << "0001";
    QTest::newRow("frmSacrif") << "frmSacrif" << "Sacrificio" << QStringList{"linea"} << "0001";
    // No field is filled here: a slaughterhouse can be saved with nothing but the code it is
    // given.
    QTest::newRow("frmMataderos") << "frmMataderos" << "Mataderos" << QStringList{} << "001";
    QTest::newRow("frmTipoProv") << "frmTipoProv" << "TipoProv" << QStringList{"Piensos"} << "0001";
    QTest::newRow("frmFabricante") << "frmFabricante" << "Fabricante" << QStringList{"fab"} << "0001";
    QTest::newRow("frmDestinatario") << "frmDestinatario" << "Destinatario" << QStringList{"Dest", "B1234567"} << "0001";
    QTest::newRow("frmTipoProd") << "frmTipoProd" << "TipoProd" << QStringList{"Carne"} << "0001";
    QTest::newRow("frmMonedas") << "frmMonedas" << "Monedas" << QStringList{"euro", "eur"} << "";
    QTest::newRow("fPaises") << "fPaises" << "Paises" << QStringList{"Portugal"} << "";
    // Provin already holds 10 and 28, yet 01 is expected: the code given is the lowest one free,
    // not the one after the highest.
    QTest::newRow("fProvin") << "fProvin" << "Provin" << QStringList{"badajoz"} << "01";
    QTest::newRow("fAbrePos") << "fAbrePos" << "AbrePost" << QStringList{"Avenida"} << "";
}

// Leaves the code blank, fills the other fields and saves. Either the window finds a free code,
// stores one more row and goes away, or it refuses with one message and leaves the table as it
// was.
void tst_fichas::codigoNuevo() {
    QFETCH(QString, ventana);
    QFETCH(QString, tabla);
    QFETCH(QStringList, campos);
    QFETCH(QString, codigo);
    clsMensajesGuion mensajes;
    // Saving either kind of breed asks whether the animals should be updated. The answer is queued
    // ahead because the question comes up inside the save, and the final check that no answer is
    // pending shows it was really asked.
    if (ventana.startsWith(QLatin1String("Frazas")) || ventana == QLatin1String("frmRazasTra"))
        mensajes.pEncola(Boton::No);  // the animals' update
    // Counted beforehand because some tables, such as Paises and TipoCanal, do not start empty.
    const int antes = fCuenta(tabla);
    QPointer<clsFichaCatalogo> v = fAbre(ventana, kNuevo);
    QVERIFY(v);
    // Tag 128 means that the window is adding a row; a window showing a stored row has 0.
    QCOMPARE(v->Tag, 128);
    QVERIFY(v->Campo[0]->isEnabled());
    // Shifted by one because Campo[0] is the code, left blank on purpose: campos[0] goes into
    // Campo[1], and so on.
    for (int i = 0; i < campos.size(); ++i) v->Campo[i + 1]->setText(campos[i]);
    if (codigo.isEmpty()) {
        // Drops the No queued above for Frazas, whose save is refused before that question. Left
        // in the queue, it would be taken as the answer to the message expected here.
        mensajes.pLimpia();
        mensajes.pEncola(Boton::Aceptar);
        v->LPBoton(2);
        QCOMPARE(mensajes.textos(), QStringList{QStringLiteral("Este campo no puede ser vacio")});
        QVERIFY(v);
        QCOMPARE(fCuenta(tabla), antes);
        return;
    }
    v->LPBoton(2);
    // The window is destroyed through the event loop and not inside LPBoton, so the check has to
    // retry while events are processed.
    QTRY_VERIFY(!v);
    QCOMPARE(fCuenta(tabla), antes + 1);
    // If the row went in under another code, fValor gives its marker text and the comparison
    // fails.
    QVERIFY(fValor(QStringLiteral("Select Codigo from ") + tabla + QStringLiteral(" where Codigo = ?"), {codigo}) == codigo);
    QCOMPARE(mensajes.pendientes(), 0);
}

void tst_fichas::codigoExistente() {
    // typed into the code field and tabbed out of it, on the real window
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("INSERT INTO Paises (Codigo, Nombre) VALUES ('IT', 'ITALIA')")));
    clsMensajesGuion mensajes;
    QPointer<clsFichaCatalogo> v = fAbre(QStringLiteral("fPaises"), kNuevo);
    // A widget has the keyboard focus only while its window is active, so without this the
    // hasFocus checks and the check made on leaving the field would not work.
    QApplication::setActiveWindow(v);
    QVERIFY(QTest::qWaitForWindowActive(v));
    v->Campo[0]->setFocus();
    QTRY_VERIFY(v->Campo[0]->hasFocus());
    // Typed in small letters on purpose. The stored code is IT, so the field has to be put in
    // capitals for the duplicate to be found, and the text is checked for that below.
    QTest::keyClicks(v->Campo[0], QStringLiteral("it"));
    // Queued before the key is sent, because the message is raised while the Tab is being handled.
    mensajes.pEncola(Boton::Aceptar);
    QTest::keyClick(v->Campo[0], Qt::Key_Tab);
    QTRY_COMPARE(mensajes.textos(), QStringList{QStringLiteral("Este codigo ya existe")});
    QCOMPARE(mensajes.dialogos().first().titulo, QStringLiteral("ERROR"));
    QCOMPARE(v->Campo[0]->text(), QStringLiteral("IT"));
    // The refusal brings the focus back to the code once Tab has moved it, hence the retry.
    QTRY_VERIFY(v->Campo[0]->hasFocus());

    // the same check answered directly, in a window with its own message
    QPointer<clsFichaCatalogo> g = fAbre(QStringLiteral("frmGranjas"), kNuevo);
    // Farm 0001 is the row that codigoNuevo saved earlier in the same run.
    g->Campo[0]->setText(QStringLiteral("0001"));
    // ack goes in as true and the check turns it false to refuse. It must start as true, or a
    // check that did nothing would look like a refusal.
    bool ack = true;
    mensajes.pEncola(Boton::Aceptar);
    g->LPVerifCampo(QStringLiteral("LostFocus"), 0, ack);
    QVERIFY(!ack);
    QCOMPARE(mensajes.textos().last(), QStringLiteral("Este codigo ya existe"));
}

// A duplicate code is caught twice, with a different message each time: on leaving the field, and
// again in the save, which does not count on the first check having been obeyed. The row X1 stays
// in the table for the next test.
void tst_fichas::claveDuplicadaAlGuardar() {
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("INSERT INTO Causas (Codigo, Nombre, Abreviatura, EsMuerte) VALUES ('X1', 'Venta', 'VEN', 'N')")));
    clsMensajesGuion mensajes;
    QPointer<FCausas> v = fAbre<FCausas>(QStringLiteral("FCausas"), kNuevo);
    v->Campo[0]->setText(QStringLiteral("x1"));
    bool ack = true;
    mensajes.pEncola(Boton::Aceptar);
    v->LPVerifCampo(QStringLiteral("LostFocus"), 0, ack);  // the family's message, on leaving the code
    QVERIFY(!ack);
    QCOMPARE(mensajes.textos(), QStringList{QStringLiteral("Este código ya existe")});
    QCOMPARE(v->Campo[0]->text(), QStringLiteral("X1"));
    // Clears what has been recorded, so the list compared below holds only the message of the
    // save.
    mensajes.pLimpia();
    v->Campo[1]->setText(QStringLiteral("Otra"));
    v->Campo[2]->setText(QStringLiteral("OTR"));
    // Answering No keeps the window open with what was typed, so the user can change the code and
    // save again.
    mensajes.pEncola(Boton::No);
    v->LPBoton(2);
    QCOMPARE(mensajes.textos(), QStringList{QStringLiteral("Clave ya existe")});
    QVERIFY(v);
    QCOMPARE(v->Campo[1]->text(), QStringLiteral("Otra"));
    QCOMPARE(fValor(QStringLiteral("Select Nombre from Causas where Codigo = 'X1'")), QStringLiteral("Venta"));
    // The refused save must also end its transaction; one left open would take in whatever is
    // written next on this connection.
    QVERIFY(!fEnTransaccion());
}

// Saves a row that was already stored and checks that nothing else changes in it, then starts a
// new row from a window that was showing another one.
void tst_fichas::guardarFilaMostradaConservaColumnas() {
    // a column the window does not show
    if (!gConTablas().fExisteCampo(QStringLiteral("Proveedor"), QStringLiteral("Notas")))
        QVERIFY(gConTablas().fEjecuta(QStringLiteral("ALTER TABLE Proveedor ADD COLUMN ") +
                                      fDefinicionColumna(gConTablas().fMotor(), QStringLiteral("Notas"), TipoJet::Texto, 50)));
    // Notas is given a value the window never reads, so the only way for it to survive is for the
    // save to leave the column alone.
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("INSERT INTO Proveedor (Codigo, Nombre, CIF, Notas) VALUES ('0100', 'Piensos Sur', 'B1', 'guardar')")));
    clsMensajesGuion mensajes;
    QPointer<frmProveedores> v = fAbre<frmProveedores>(QStringLiteral("frmProveedores"), QStringLiteral(" Where Codigo = '0100'"));
    // A shown row has Tag 0 and its code field is disabled, so an edit cannot turn it into a row
    // with another key.
    QCOMPARE(v->Tag, 0);
    QVERIFY(!v->Campo[0]->isEnabled());
    QCOMPARE(v->Campo[1]->text(), QStringLiteral("Piensos Sur"));
    v->Campo[1]->setText(QStringLiteral("Piensos del Sur"));
    v->LPBoton(2);
    QTRY_VERIFY(!v);
    QCOMPARE(fValor(QStringLiteral("Select Nombre from Proveedor where Codigo = '0100'")), QStringLiteral("Piensos del Sur"));
    // Writing the row again from the fields on the window would lose this value; the save has to
    // update only the columns it knows.
    QCOMPARE(fValor(QStringLiteral("Select Notas from Proveedor where Codigo = '0100'")), QStringLiteral("guardar"));
    // Still one supplier: the save changed the row and did not add a second. This holds only while
    // no earlier test leaves a supplier behind.
    QCOMPARE(fCuenta(QStringLiteral("Proveedor")), 1);

    // F3 on a shown row adds a new row and leaves the shown one
    QPointer<FCausas> c = fAbre<FCausas>(QStringLiteral("FCausas"), QStringLiteral(" Where Codigo = 'X1'"));
    // The same window changes from showing to adding: Tag goes from 0 to 128 and the code is
    // emptied, so the save that follows inserts X2 and does not overwrite X1.
    c->LPBoton(1);
    QCOMPARE(c->Tag, 128);
    QVERIFY(c->Campo[0]->text().isEmpty());
    c->Campo[0]->setText(QStringLiteral("X2"));
    c->Campo[1]->setText(QStringLiteral("Muerte"));
    c->Campo[2]->setText(QStringLiteral("MUE"));
    c->chkMuerte->setChecked(true);
    c->LPBoton(2);
    QTRY_VERIFY(!c);
    // The ticked box is stored as the letter S, where the rows added by hand carry N.
    QCOMPARE(fValor(QStringLiteral("Select EsMuerte from Causas where Codigo = 'X2'")), QStringLiteral("S"));
    QCOMPARE(fValor(QStringLiteral("Select Nombre from Causas where Codigo = 'X1'")), QStringLiteral("Venta"));
}

void tst_fichas::escEnVentanaNueva() {
    clsMensajesGuion mensajes;
    QPointer<clsFichaCatalogo> v = fAbre(QStringLiteral("FClaves"), kNuevo);
    // The answers are used up in the order of the messages: Si to giving up the new row, then
    // Aceptar to the notice that there are no records.
    mensajes.pEncola(Boton::Si);
    mensajes.pEncola(Boton::Aceptar);
    // 27 is the key code of Esc.
    v->LPTecla(27);
    QCOMPARE(mensajes.textos(), (QStringList{QStringLiteral("¿Desea Interrumpir el Alta (S/N)?"),
                                             QStringLiteral(" No existen registros en la Tabla consultada.\r Debe dar alguno de Alta.")}));
    // Giving up the new row does not close the window; button 0 does, and it asks nothing more.
    QVERIFY(v && v->isVisible());
    v->LPBoton(0);
    QTRY_VERIFY(!v);
}

// Tries to delete the same supplier twice from the same window. While a medicine names it the
// delete is refused with that medicine's description; once the medicine is gone the delete asks
// and goes ahead.
void tst_fichas::proveedorConMedicamento() {
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("INSERT INTO Proveedor (Codigo, Nombre, CIF) VALUES ('0200', 'Lab', 'B2')")));
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("INSERT INTO Medicamentos (Codigo, Descripcion, Proveedor) VALUES ('M1', 'Ivermectina', '0200')")));
    clsMensajesGuion mensajes;
    QPointer<frmProveedores> v = fAbre<frmProveedores>(QStringLiteral("frmProveedores"), QStringLiteral(" Where Codigo = '0200'"));
    mensajes.pEncola(Boton::Aceptar);
    v->LPBoton(3);
    QCOMPARE(mensajes.textos(), QStringList{QStringLiteral("Código de Proveedor se encuentra dado de alta en ficha del "
                                                           "medicamento Ivermectina, Cambie este dato en la ficha del mismo y "
                                                           "vuelva a intentarlo")});
    QCOMPARE(mensajes.dialogos().first().titulo, QStringLiteral("Atención"));
    // The row is still there after the refusal, and the window has to remain usable, because the
    // second delete is made from it.
    QCOMPARE(fValor(QStringLiteral("Select Nombre from Proveedor where Codigo = '0200'")), QStringLiteral("Lab"));

    // without medicine the family's delete asks and removes it
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("DELETE FROM Medicamentos")));
    mensajes.pEncola(Boton::Si);
    v->LPBoton(3);
    QTRY_VERIFY(!v);
    // The marker text means that the query found no row, which is how the delete is confirmed.
    QCOMPARE(fValor(QStringLiteral("Select Nombre from Proveedor where Codigo = '0200'")), QStringLiteral("<ninguno>"));
}

// A tax is keyed on its code and the date it starts, so one code may have several rows with
// different periods. The test adds a second period to code 01, passing through each refusal on the
// way.
void tst_fichas::tiposDeImpuesto() {
    clsMensajesGuion mensajes;
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("INSERT INTO TipoImp (Codigo, FecIniVig, Descripcion, ClaseImp, Tipo, Recargo, "
                                                 "Refraccion, Deducible) VALUES ('01', ?, 'IVA', 'I', 21, 0, 100, 'S')"),
                                  {QDateTime(QDate(2024, 1, 1), QTime(0, 0))}));
    // Both key columns have to be NULL in the clause for the window to open on a new row.
    QPointer<clsFichaCatalogo> v = fAbre(QStringLiteral("frmTipImp"), QStringLiteral(" Where Codigo Is NULL  And FecIniVig Is NULL "));
    // The code is padded on leaving, 1 becoming 01. It already exists, which is allowed here, and
    // the description is brought over from the earlier period.
    v->Campo[0]->setText(QStringLiteral("1"));
    bool ack = true;
    v->LPVerifCampo(QStringLiteral("LostFocus"), 0, ack);
    QVERIFY(ack);
    QCOMPARE(v->Campo[0]->text(), QStringLiteral("01"));
    QCOMPARE(v->Campo[2]->text(), QStringLiteral("IVA"));
    // The same code with the same start date is the real duplicate, so the refusal comes on
    // leaving the date and not the code.
    v->Campo[1]->setText(QStringLiteral("01/01/2024"));
    mensajes.pEncola(Boton::Aceptar);
    v->LPVerifCampo(QStringLiteral("LostFocus"), 1, ack);
    QVERIFY(!ack);
    QCOMPARE(mensajes.textos().last(), QStringLiteral("Este Código de Impuesto ya existe para esta Fecha"));
    QCOMPARE(mensajes.dialogos().last().titulo, QStringLiteral("Error"));

    // Values for fields 1 to 7, two of them wrong: x is not a tax class, and 100,5 in field 6 is
    // over 100. The class is complained of first, so each save shows one message and the test
    // mends one field at a time.
    const QStringList resto = {"01/07/2025", "IVA", "x", "21", "5,2", "100,5", "S"};
    for (int i = 0; i < resto.size(); ++i) v->Campo[i + 1]->setText(resto[i]);
    mensajes.pEncola(Boton::Aceptar);
    v->LPBoton(2);
    QCOMPARE(mensajes.textos().last(), QStringLiteral("Debe ser : I=IVA ó G=IGIC ó R=Retención a profesionales"));
    v->Campo[3]->setText(QStringLiteral("g"));
    mensajes.pEncola(Boton::Aceptar);
    v->LPBoton(2);
    QCOMPARE(mensajes.textos().last(), QStringLiteral("Valor no puede ser mayor a 100%"));
    // Exactly 100 is accepted, so the limit itself is allowed.
    v->Campo[6]->setText(QStringLiteral("100"));
    v->LPBoton(2);
    QTRY_VERIFY(!v);
    QCOMPARE(fValor(QStringLiteral("Select Count(*) from TipoImp where Codigo = '01'")), QStringLiteral("2"));
    // The surcharge picks out the new row: it has 5,2 and the first period has 0. That also shows
    // the decimal comma was understood, and the class typed as g is stored as G.
    QCOMPARE(fValor(QStringLiteral("Select ClaseImp from TipoImp where Codigo = '01' and Descripcion = 'IVA' and Recargo > 5")),
             QStringLiteral("G"));
}

// The sub-code is one character that tells apart the towns sharing a postcode. It follows on from
// the highest in use: with 0 and 9 taken the next is A, although 1 to 8 are free. After 9 come the
// capitals, and z is the end, after which no more towns can be added.
void tst_fichas::subCodigosPostales_data() {
    QTest::addColumn<QStringList>("existentes");
    QTest::addColumn<QString>("subcodigo");  // empty: refused
    QTest::newRow("primera") << QStringList{} << "0";
    QTest::newRow("tercera") << QStringList{"0", "1"} << "2";
    QTest::newRow("tras el 9") << QStringList{"0", "9"} << "A";
    QTest::newRow("tras la A") << QStringList{"A"} << "B";
    QTest::newRow("agotado") << QStringList{"z"} << "";
}

// Sets up the towns already in use, then goes through the window as a user would: country,
// postcode, town, save.
void tst_fichas::subCodigosPostales() {
    QFETCH(QStringList, existentes);
    QFETCH(QString, subcodigo);
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("DELETE FROM CodPos")));
    for (const QString& s : existentes)
        QVERIFY(gConTablas().fEjecuta(QStringLiteral("INSERT INTO CodPos (Pais, Codigo, SubCodPos, Poblacion, Provincia) "
                                                     "VALUES ('ES', '28001', ?, ?, 'MADRID')"),
                                      {s, QStringLiteral("Pueblo ") + s}));
    clsMensajesGuion mensajes;
    QPointer<fCodPos> v = fAbre<fCodPos>(QStringLiteral("fCodPos"), QStringLiteral(" Where Pais Is NULL  And Codigo Is NULL "));
    bool ack = true;
    // Leaving the country blank fills in ES and shows its name beside it.
    v->LPVerifCampo(QStringLiteral("LostFocus"), 0, ack);
    QCOMPARE(v->Campo[0]->text(), QStringLiteral("ES"));
    QCOMPARE(v->txtPais->text(), QStringLiteral("ESPAÑA"));
    v->Campo[1]->setText(QStringLiteral("28001"));
    // An answer is queued only where a message is expected, that is, when the sub-codes have run
    // out.
    if (subcodigo.isEmpty()) mensajes.pEncola(Boton::Aceptar);
    v->LPVerifCampo(QStringLiteral("LostFocus"), 1, ack);
    if (subcodigo.isEmpty()) {
        QVERIFY(!ack);
        QCOMPARE(mensajes.textos(), QStringList{QStringLiteral("No se pueden introducir más poblaciones con el mismo código postal")});
        return;
    }
    QVERIFY(ack);
    QCOMPARE(v->Campo[4]->text(), subcodigo);
    // In the first row CodPos is empty, so the province cannot come from another town; it is found
    // in Provin by the first two digits, 28.
    QCOMPARE(v->txtProvincia->text(), QStringLiteral("MADRID"));
    QCOMPARE(v->Campo[3]->text(), QStringLiteral("MADRID"));
    v->Campo[2]->setText(QStringLiteral("Nuevo pueblo"));
    v->LPBoton(2);
    QTRY_VERIFY(!v);
    // Looking the town up by its sub-code shows that the one offered on the window is the one
    // stored.
    QCOMPARE(fValor(QStringLiteral("Select Poblacion from CodPos where Codigo = '28001' and SubCodPos = ?"), {subcodigo}),
             QStringLiteral("Nuevo pueblo"));
}

void tst_fichas::codigoPostalDeProveedorYOperador() {
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("DELETE FROM CodPos")));
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("INSERT INTO CodPos (Pais, Codigo, SubCodPos, Poblacion, Provincia) VALUES "
                                                 "('ES', '10001', '0', 'Caceres', 'CACERES'), "
                                                 "('ES', '10001', '1', 'Malpartida', 'CACERES'), "
                                                 "('FR', '75001', '0', 'Paris', 'PARIS')")));
    clsMensajesGuion mensajes;
    // two towns: the user picks the second
    QStringList ofrecidas;
    // Stands in for the list in which the user picks a town. It is a static member, shared by the
    // windows, and captures a local by reference, so it has to be taken down before this function
    // ends. It keeps the rows offered and answers with index 1, the second of them.
    clsFichaCatalogo::fEligeRegistro = [&](const QString&, const QStringList& filas) {
        ofrecidas = filas;
        return 1;
    };
    QPointer<frmProveedores> p = fAbre<frmProveedores>(QStringLiteral("frmProveedores"), kNuevo);
    p->Campo[5]->setText(QStringLiteral("10001"));
    // setText does not emit textEdited, which Qt sends only for the user's own typing, so the
    // signal is sent by hand to make the change look typed.
    emit p->Campo[5]->textEdited(p->Campo[5]->text());
    bool ack = true;
    p->LPVerifCampo(QStringLiteral("LostFocus"), 5, ack);
    QVERIFY(ack);
    // Only the two towns under 10001 are offered, not the one in Paris. Picking the second brings
    // its sub-code, town and province together.
    QCOMPARE(ofrecidas.size(), 2);
    QCOMPARE(p->Campo[7]->text(), QStringLiteral("1"));
    QCOMPARE(p->Campo[6]->text(), QStringLiteral("Malpartida"));
    QCOMPARE(p->Campo[8]->text(), QStringLiteral("CACERES"));
    // No supplier type has the code ZZ, so leaving the field gives a message; the text is put in
    // capitals even though it is refused.
    p->Campo[13]->setText(QStringLiteral("zz"));
    mensajes.pEncola(Boton::Aceptar);
    p->LPVerifCampo(QStringLiteral("LostFocus"), 13, ack);
    QCOMPARE(mensajes.textos().last(), QStringLiteral("Tipo de Proveedor Incorrecto"));
    QCOMPARE(p->Campo[13]->text(), QStringLiteral("ZZ"));

    // an operator in France checks the code against the French rows; blank country becomes ES
    QPointer<clsFichaCatalogo> o = fAbre(QStringLiteral("frmOperadores"), kNuevo);
    o->LPVerifCampo(QStringLiteral("LostFocus"), 11, ack);
    QCOMPARE(o->Campo[11]->text(), QStringLiteral("ES"));
    o->Campo[11]->setText(QStringLiteral("FR"));
    // 10001 exists, but only under ES. With the country set to FR it has to be refused, which
    // shows that the lookup uses both columns.
    o->Campo[5]->setText(QStringLiteral("10001"));
    emit o->Campo[5]->textEdited(o->Campo[5]->text());
    mensajes.pEncola(Boton::Aceptar);
    ack = true;
    o->LPVerifCampo(QStringLiteral("LostFocus"), 5, ack);
    QVERIFY(!ack);
    QCOMPARE(mensajes.textos().last(), QStringLiteral("Código postal incorrecto"));
    o->Campo[5]->setText(QStringLiteral("75001"));
    // Set back to true, since the refusal above left it false and the next check must be judged on
    // its own.
    ack = true;
    o->LPVerifCampo(QStringLiteral("LostFocus"), 5, ack);
    QVERIFY(ack);
    QCOMPARE(o->Campo[6]->text(), QStringLiteral("Paris"));
    clsFichaCatalogo::fEligeRegistro = nullptr;
}

// Saving a breed can pass its gain and exit weight on to the animals, which live on another
// connection than the breeds. The four animals cover the cases: A1 a male without gain, A2 a male
// that has one, A3 a female, and A4 of another breed; H1 is in the history table.
void tst_fichas::razasActualizanAnimales() {
    clsConexionBD& f = gConFiches();
    QVERIFY(f.fEjecuta(QStringLiteral("INSERT INTO Ganado (Codigo, NumAbre, Raza, RazaTrabajo, Macho, Ganancia, PesoSalida, IdExp) VALUES "
                                      "('A1', '1', 'R9', 'T9', 'M', 0, 0, '07'), ('A2', '1', 'R9', 'T9', 'M', 0.8, 0, '07'), "
                                      "('A3', '1', 'R9', 'T9', 'H', 0, 0, '07'), ('A4', '1', 'R8', 'T8', 'M', 0, 0, '07')")));
    QVERIFY(f.fEjecuta(QStringLiteral("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, Raza, RazaTrabajo, Sexo, Ganancia, PesoSalida, IdExp) "
                                      "VALUES (1, 1, 'H1', 'R9', 'T9', 'M', 0, 0, '07')")));
    clsMensajesGuion mensajes;
    QPointer<clsFichaCatalogo> r = fAbre(QStringLiteral("Frazas"), kNuevo);
    // After code, name and abbreviation come gain and weight for males, 1,2 and 550, then the same
    // for females, 1 and 480.
    const QStringList textos = {"R9", "Raza nueve", "R9", "1,2", "550", "1", "480"};
    for (int i = 0; i < textos.size(); ++i) r->Campo[i]->setText(textos[i]);
    mensajes.pEncola(Boton::Si);
    r->LPBoton(2);
    QTRY_VERIFY(!r);
    // Reads a number from the animals' connection, which fValor does not use. A value that is not
    // there reads as 0.
    auto valor = [&](const QString& sql) {
        QVariant v;
        f.fDameValorV(sql, {}, v);
        return v.toDouble();
    };
    QCOMPARE(valor(QStringLiteral("Select Ganancia from Ganado where Codigo = 'A1'")), 1.2);
    QCOMPARE(valor(QStringLiteral("Select PesoSalida from Ganado where Codigo = 'A1'")), 550.0);
    QCOMPARE(valor(QStringLiteral("Select Ganancia from Ganado where Codigo = 'A2'")), 0.8);  // had a gain
    // A3 is a female, so she takes 480 and not the 550 of the males.
    QCOMPARE(valor(QStringLiteral("Select PesoSalida from Ganado where Codigo = 'A3'")), 480.0);
    QCOMPARE(valor(QStringLiteral("Select Ganancia from Ganado where Codigo = 'A4'")), 0.0);  // another breed
    QCOMPARE(valor(QStringLiteral("Select Ganancia from HistGana where Codigo = 'H1'")), 1.2);

    // a working breed gives its values to every animal of it, whatever they had
    QPointer<clsFichaCatalogo> t = fAbre(QStringLiteral("frmRazasTra"), kNuevo);
    // The same layout with the carcass type at the end: 2 and 600 for males, 1,5 and 500 for
    // females. A2 goes from 0,8 to 2, where the plain breed had left its gain alone, and A4 keeps
    // 0 because its working breed is T8.
    const QStringList tt = {"T9", "Trabajo", "T9", "2", "600", "1,5", "500", "C1"};
    for (int i = 0; i < tt.size(); ++i) t->Campo[i]->setText(tt[i]);
    mensajes.pEncola(Boton::Si);
    t->LPBoton(2);
    QTRY_VERIFY(!t);
    QCOMPARE(valor(QStringLiteral("Select Ganancia from Ganado where Codigo = 'A2'")), 2.0);
    QCOMPARE(valor(QStringLiteral("Select Ganancia from Ganado where Codigo = 'A3'")), 1.5);
    QCOMPARE(valor(QStringLiteral("Select Ganancia from Ganado where Codigo = 'A4'")), 0.0);

    // an unknown carcass type stops the save
    QPointer<clsFichaCatalogo> m = fAbre(QStringLiteral("frmRazasTra"), kNuevo);
    // The code is left blank and the carcass type is NO, which is not in TipoCanal. Only one
    // answer is queued, as the save stops before it would ask about the animals.
    const QStringList mm = {"", "Otra", "OT", "", "", "", "", "NO"};
    for (int i = 0; i < mm.size(); ++i) m->Campo[i]->setText(mm[i]);
    mensajes.pEncola(Boton::Aceptar);
    m->LPBoton(2);
    QCOMPARE(mensajes.textos().last(), QStringLiteral("Tipo de canal incorrecto"));
    QCOMPARE(fValor(QStringLiteral("Select Count(*) from RazaTra where Nombre = 'Otra'")), QStringLiteral("0"));
}

// The parameters belong to a farm that must already exist: its code is looked up on leaving the
// field, and its name and registration code are brought to the window.
void tst_fichas::parametrosDeCertificado() {
    clsMensajesGuion mensajes;
    QPointer<clsFichaCatalogo> v = fAbre(QStringLiteral("frmParam"), kNuevo);
    QVERIFY(!v->Boton[3]);  // no delete button
    // 7 is padded to 07 before the lookup. The farm itself comes from the prepared data, since
    // this test does not add it.
    v->Campo[0]->setText(QStringLiteral("7"));
    bool ack = true;
    v->LPVerifCampo(QStringLiteral("LostFocus"), 0, ack);
    QVERIFY(ack);
    QCOMPARE(v->Campo[0]->text(), QStringLiteral("07"));
    QCOMPARE(v->Campo[7]->text(), QStringLiteral("GRANJA SIETE"));
    QCOMPARE(v->Campo[6]->text(), QStringLiteral("ES070001"));
    // Fills fields 1 to 5 so that field 6, emptied next, is the only one the save can complain
    // about.
    for (int i = 1; i <= 5; ++i) v->Campo[i]->setText(QStringLiteral("Dato %1").arg(i));
    v->Campo[6]->clear();
    mensajes.pEncola(Boton::Aceptar);
    v->LPBoton(2);
    QCOMPARE(mensajes.textos().last(), QStringLiteral("Este campo no puede ser vacio"));
    v->Campo[6]->setText(QStringLiteral("CEA"));
    v->LPBoton(2);
    QTRY_VERIFY(!v);
    QCOMPARE(fValor(QStringLiteral("Select Nombre from Parametros where Codigo = '07'")), QStringLiteral("GRANJA SIETE"));
    v = fAbre(QStringLiteral("frmParam"), kNuevo);
    // There is no farm 09, so the code is refused on leaving the field, before anything else is
    // typed.
    v->Campo[0]->setText(QStringLiteral("9"));
    mensajes.pEncola(Boton::Aceptar);
    v->LPVerifCampo(QStringLiteral("LostFocus"), 0, ack);
    QVERIFY(!ack);
    QCOMPARE(mensajes.textos().last(), QStringLiteral("Este código no existe"));
}

// Driven with the mouse and the keyboard, because the currency is chosen from a list whose lines
// begin with the code followed by a space and the name.
void tst_fichas::monedaDelCliente() {
    // a currency code shorter than the column: the customer stores the code, not the head of its list text
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("INSERT INTO Monedas (Codigo, Nombre, Simbolo) VALUES "
                                                 "('E', 'ESCUDO', 'ESC'), ('EUR', 'EURO', 'E'), ('US', 'DOLAR', '$')")));
    clsMensajesGuion mensajes;
    struct Caso {
        QString cliente, moneda;
    };
    // E is also the first letter of EUR, and US is shorter than three characters. Cutting a fixed
    // number of characters from the line of the list would store something other than the code in
    // both cases.
    for (const Caso& c : {Caso{"C01", "E"}, Caso{"C02", "US"}, Caso{"C03", "EUR"}}) {
        QPointer<frmClientes> v = fAbre<frmClientes>(QStringLiteral("frmClientes"), kNuevo);
        QVERIFY(QTest::qWaitForWindowActive(v->window()));
        auto* monedas = v->findChild<QComboBox*>(QStringLiteral("cmbMoneda"));
        QVERIFY(monedas);
        // The list holds just the three currencies added above; no earlier test may leave one in
        // the table.
        QCOMPARE(monedas->count(), 3);
        QTRY_COMPARE(usuario::fFoco(), v->Campo[0]);
        usuario::pTeclea(c.cliente);
        usuario::pClic(v->Campo[1]);
        usuario::pTeclea(QStringLiteral("Cliente ") + c.moneda);
        // The space after the code matters: E with a space finds ESCUDO's line, while E alone
        // would also match the line of EUR.
        const int i = monedas->findText(c.moneda + QLatin1Char(' '), Qt::MatchStartsWith);
        QVERIFY(i >= 0);
        QVERIFY(usuario::fEligeConRaton(monedas, i));
        usuario::pClic(v->Boton[2]);
        QTRY_VERIFY(!v);
        // Trimmed because a column of fixed width may give the code back padded with spaces.
        QCOMPARE(fValor(QStringLiteral("Select Moneda from Clientes where Codigo = ?"), {c.cliente}).trimmed(), c.moneda);
        // shown again with its currency
        v = fAbre<frmClientes>(QStringLiteral("frmClientes"), QStringLiteral(" Where Codigo = '") + c.cliente + QLatin1Char('\''));
        monedas = v->findChild<QComboBox*>(QStringLiteral("cmbMoneda"));
        QVERIFY(monedas->currentText().startsWith(c.moneda + QLatin1Char(' ')));
        v->window()->close();
    }
    // a customer whose currency and language the lists no longer hold keeps both when another field is changed
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre, Idioma, Moneda) "
                                                 "VALUES ('C09', 'Antiguo', 'fr', 'PTS')")));
    // Neither PTS nor fr can be selected in the lists, so the window has to keep the stored values
    // itself; saving what the lists show would wipe them out.
    QPointer<frmClientes> v = fAbre<frmClientes>(QStringLiteral("frmClientes"), QStringLiteral(" Where Codigo = 'C09'"));
    QVERIFY(QTest::qWaitForWindowActive(v->window()));
    usuario::pClic(v->Campo[1]);
    usuario::pTecla(Qt::Key_End);
    usuario::pTeclea(QStringLiteral(" cliente"));
    usuario::pClic(v->Boton[2]);
    QTRY_VERIFY(!v);
    QCOMPARE(fValor(QStringLiteral("Select Nombre from Clientes where Codigo = 'C09'")), QStringLiteral("Antiguo cliente"));
    QCOMPARE(fValor(QStringLiteral("Select Moneda from Clientes where Codigo = 'C09'")).trimmed(), QStringLiteral("PTS"));
    QCOMPARE(fValor(QStringLiteral("Select Idioma from Clientes where Codigo = 'C09'")).trimmed(), QStringLiteral("fr"));
    // Covers the whole test: none of the saves, including the one with the unknown currency,
    // raised a message.
    QCOMPARE(mensajes.textos(), QStringList{});
}

// Covers the file from both sides, writing it through the window and reading its bytes, then
// writing it directly and opening the window on it.
void tst_fichas::ficheroInterfac() {
    // with the data on the server: the program folder's
    const QString ruta = fRutaInterfacDatos();
    if (m_motor == MotorBD::PostgreSQL) QCOMPARE(ruta, fRutaInterfac(fCarpetaPrograma()));
    // Removed first, so that the window is seen to open with five empty fields when there is no
    // file.
    QFile::remove(ruta);
    clsMensajesGuion mensajes;
    QPointer<ADatInte> v = new ADatInte;
    v->pCarga();
    v->show();
    for (int i = 0; i < 5; ++i) QVERIFY(v->Campo[i]->text().isEmpty());
    v->Campo[0]->setText(QStringLiteral("C:\\A"));
    v->Campo[1]->setText(QStringLiteral("D:\\B"));
    v->LPBoton(2);
    QTRY_VERIFY(!v);
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The exact form of the file: one line, five values in double quotes separated by commas,
    // empty ones included, ending in CR LF.
    QCOMPARE(f.readAll(), QByteArray("\"C:\\A\",\"D:\\B\",\"\",\"\",\"\"\r\n"));
    f.close();

    // a folder with a comma and an accent is read back whole; a double quote is refused
    v = new ADatInte;
    v->pCarga();
    QCOMPARE(v->Campo[0]->text(), QStringLiteral("C:\\A"));
    v->Campo[0]->setText(QStringLiteral("C:\\Recepción, PDA"));
    // Values are enclosed in double quotes, so one inside a value would end it too soon when read.
    // The window refuses it and stays open to have it corrected.
    v->Campo[2]->setText(QStringLiteral("E:\""));
    mensajes.pEncola(Boton::Aceptar);
    v->LPBoton(2);
    QCOMPARE(mensajes.pendientes(), 0);
    QVERIFY(v);
    v->Campo[2]->setText(QStringLiteral("E:"));
    v->LPBoton(2);
    QTRY_VERIFY(!v);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The accented letter is a single byte, F3, so the file is in a one-byte encoding and not in
    // UTF-8, where it would take two.
    QVERIFY(bytes.contains("Recepci\xf3n, PDA"));
    // The comma in the first value lies inside the quotes and must not split it into two.
    QCOMPARE(fLeeLineaInterfac(bytes),
             (QStringList{"C:\\Recepción, PDA", "D:\\B", "E:", "", ""}));

    // the drive fields take three characters when typed; longer paths in the file stay whole
    QString error;
    const QString pda = QStringLiteral("/srv/pda"), envio = QStringLiteral("/srv/envio");
    const QString salida = QStringLiteral("/tmp/salida"), entrada = QStringLiteral("/tmp/entrada");
    // Written without the window, as these paths are longer than the drive fields let anyone type.
    QVERIFY(fGuardaInterfac(ruta, {pda, envio, QString(), salida, entrada}, error));
    v = new ADatInte;
    v->pCarga();
    v->show();
    // QLineEdit cuts text set by code to its maximum length as well, so seeing the whole path here
    // shows that loading does not apply the limit for typing.
    QCOMPARE(v->Campo[3]->text(), salida);
    v->Campo[2]->setFocus();
    QTest::keyClicks(v->Campo[2], QStringLiteral("/media/otra"));
    QCOMPARE(v->Campo[2]->text(), QStringLiteral("/me"));
    v->LPBoton(2);
    QTRY_VERIFY(!v);
    QStringList leidos;
    QVERIFY(fLeeInterfac(ruta, leidos, error));
    // Only the field typed into was shortened, to /me. The paths that were not touched go back to
    // the file in full.
    QCOMPARE(leidos, (QStringList{pda, envio, QStringLiteral("/me"), salida, entrada}));
}

// The holder's name is given from outside and is fixed on the window; the other data is stored on
// saving and read back by a second window.
void tst_fichas::datosDelTitular() {
    QPointer<ADatClie> v = new ADatClie;
    v->Titu = QStringLiteral("JUAN");
    v->pCarga();
    QVERIFY(!v->Campo[0]->isEnabled());
    // Field 1 is filled but never left, so b123 stays in small letters, while field 4 goes through
    // the check on leaving and is put in capitals.
    v->Campo[1]->setText(QStringLiteral("b123"));
    v->Campo[4]->setText(QStringLiteral("caceres"));
    bool ack = true;
    v->LPVerifCampo(QStringLiteral("LostFocus"), 4, ack);
    QCOMPARE(v->Campo[4]->text(), QStringLiteral("CACERES"));
    v->LPBoton(2);
    v = new ADatClie;
    v->Titu = QStringLiteral("JUAN");
    v->pCarga();
    QCOMPARE(v->Campo[0]->text(), QStringLiteral("JUAN"));
    QCOMPARE(v->Campo[1]->text(), QStringLiteral("b123"));
    QCOMPARE(v->Campo[4]->text(), QStringLiteral("CACERES"));
    v->Campo[1]->setText(QStringLiteral("otro"));
    v->LPBoton(0);  // closing leaves the values
    // fDatosTitular does not count the name, so its value 0 is field 1 of the window. The text
    // otro was typed and never saved.
    QCOMPARE(ADatClie::fDatosTitular().value(0), QStringLiteral("b123"));
}

// A new supplier walked with Tab from its first field: the window's own order, the supplier
// type right after the code.
void tst_fichas::ordenTabProveedor() {
    clsMensajesGuion mensajes;
    QPointer<frmProveedores> p = fAbre<frmProveedores>(QStringLiteral("frmProveedores"), kNuevo);
    QVERIFY(QTest::qWaitForWindowActive(p->window()));
    QTRY_COMPARE(usuario::fFoco(), p->Campo[0]);
    QList<int> recorrido;
    // Only the name and the tax id are typed, as they may not be left empty; for any other field
    // the lookup gives an empty text and the Tab goes straight on.
    const QHash<int, QString> textos = {{1, QStringLiteral("Suministros Norte")}, {10, QStringLiteral("B10000001")}};
    for (int paso = 0; paso < 11; ++paso) {
        usuario::pTeclea(textos.value(p->fIndiceCampo(usuario::fFoco())));
        usuario::pTecla(Qt::Key_Tab);
        recorrido << p->fIndiceCampo(usuario::fFoco());
    }
    // The index of the field reached after each Tab. Fields 6 and 7, the town and the postcode's
    // sub-code, are not stops on the way.
    QCOMPARE(recorrido, (QList<int>{13, 1, 10, 2, 3, 4, 5, 8, 9, 11, 12}));
    // The free code is filled in on leaving the empty field, well before any save. It is 0001
    // although supplier 0100 exists, since the lowest free code is taken.
    QCOMPARE(p->Campo[0]->text(), QStringLiteral("0001"));
    QVERIFY(mensajes.dialogos().isEmpty());
    p->close();

    // The type comes second in that order and is checked as it is left: a name typed after
    // the code lands in it, and leaving it says so and keeps the keys there. The same for the
    // currencies' symbol, second in theirs and needed.
    QPointer<frmProveedores> q = fAbre<frmProveedores>(QStringLiteral("frmProveedores"), kNuevo);
    QVERIFY(QTest::qWaitForWindowActive(q->window()));
    QTRY_COMPARE(usuario::fFoco(), q->Campo[0]);
    usuario::pTecla(Qt::Key_Tab);
    usuario::pTeclea(QStringLiteral("Suministros Norte"));
    // The type field takes 12 characters, the word and its space, and the rest of the typing is
    // dropped.
    QCOMPARE(q->Campo[13]->text(), QStringLiteral("Suministros "));
    mensajes.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(mensajes.textos(), QStringList{QStringLiteral("Tipo de Proveedor Incorrecto")});
    QCOMPARE(mensajes.dialogos().first().titulo, QStringLiteral("Error"));
    QCOMPARE(usuario::fFoco(), q->Campo[13]);
    q->close();

    mensajes.pLimpia();
    QPointer<clsFichaCatalogo> m = fAbre(QStringLiteral("frmMonedas"), kNuevo);
    QVERIFY(QTest::qWaitForWindowActive(m->window()));
    QTRY_COMPARE(usuario::fFoco(), m->Campo[0]);
    usuario::pTeclea(QStringLiteral("usd"));
    usuario::pTecla(Qt::Key_Tab);
    // Here too the order on the window is not that of the indexes: from the code, Tab goes to
    // field 2, the symbol, and then to field 1, the name.
    QCOMPARE(usuario::fFoco(), m->Campo[2]);
    mensajes.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(mensajes.textos(), QStringList{QStringLiteral("Este campo no puede ser vacio")});
    QCOMPARE(usuario::fFoco(), m->Campo[2]);
    usuario::pTeclea(QStringLiteral("$"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(usuario::fFoco(), m->Campo[1]);
    // Still just the one message: leaving the symbol once it was filled raised nothing more.
    QCOMPARE(mensajes.dialogos().size(), 1);
}

// No record window lets more be typed into a field than its column holds: the longer text would
// only be refused at the save (a supplier type's description, a supplier's street).
void tst_fichas::anchosDeLasColumnas() {
    const QStringList ventanas = {"FCausas", "FClaves", "Frazas", "frmRazasTra", "fProcede", "frmTipAnimal",
                                  "frmTipoCanal", "frmGranjas", "frmSacrif", "frmMataderos", "frmTipoProv",
                                  "frmFabricante", "frmDestinatario", "frmTipoProd", "frmMonedas", "fPaises",
                                  "fProvin", "fAbrePos", "frmProveedores", "frmOperadores", "frmTipImp", "fCodPos",
                                  "frmParam", "frmGestorPunto"};
    QStringList anchos;
    int vistos = 0;
    for (const QString& nombre : ventanas) {
        // Built with fCrea and not fAbre: the limits are set on construction, so nothing needs
        // loading or showing, and the pointer destroys each window at the end of its turn.
        std::unique_ptr<clsFichaCatalogo> v(fCrea(nombre));
        const clsTablaDecl* tabla = fTablaDeclarada(v->fDef().tabla);
        // A table without a declaration gives no widths to compare with, so its window is passed
        // over.
        if (!tabla) continue;
        for (int i = 0; i < v->Campo.size() && i < v->fDef().campos.size(); ++i) {
            // the fields the user types; a code looked up in its table is refused on leaving
            const clsDefCampo& campo = v->fDef().campos[i];
            if (campo.oculto || campo.soloLectura || !campo.tablaAyuda.isEmpty()) continue;
            const clsColumnaDecl* columna = tabla->fColumna(campo.columna);
            // Only text columns with a declared size put a limit on the length of what is typed.
            if (!columna || columna->tipo != TipoCampo::Texto || columna->tamano <= 0) continue;
            ++vistos;
            // A line edit with no limit set has 32767 as its maximum, so a field that was
            // forgotten is caught as well. The faults are gathered and reported together at the
            // end, each with its window, column and both lengths.
            if (v->Campo[i]->maxLength() > columna->tamano)
                anchos << QStringLiteral("%1 %2.%3: %4 > %5")
                              .arg(nombre, tabla->nombre, columna->nombre)
                              .arg(v->Campo[i]->maxLength())
                              .arg(columna->tamano);
        }
    }
    // Guards against the loop skipping everything, which would leave the list empty and let the
    // test pass without having compared a field.
    QVERIFY(vistos > 20);
    QVERIFY2(anchos.isEmpty(), qPrintable(anchos.join(QStringLiteral("; "))));
}

// A supplier type's description as long as the window takes it is stored.
void tst_fichas::descripcionTipoProveedor() {
    // Emptied because codigoNuevo saved a type as 0001, and this test looks its own row up under
    // that code.
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("DELETE FROM TipoProv")));
    clsMensajesGuion mensajes;
    QPointer<clsFichaCatalogo> v = fAbre(QStringLiteral("frmTipoProv"), kNuevo);
    QVERIFY(QTest::qWaitForWindowActive(v->window()));
    QTRY_COMPARE(usuario::fFoco(), v->Campo[0]);
    usuario::pTecla(Qt::Key_Tab);
    // Longer than the field takes: the typing stops partway, and what is stored is Piensos
    // compuestos y, without a message from the save.
    usuario::pTeclea(QStringLiteral("Piensos compuestos y correctores"));
    usuario::pClic(v->Boton[2]);
    QVERIFY2(mensajes.dialogos().isEmpty(), qPrintable(mensajes.textos().join(QStringLiteral("|"))));
    QTRY_VERIFY(!v);
    QCOMPARE(fValor(QStringLiteral("Select Descripcion from TipoProv where Codigo = ?"), {QStringLiteral("0001")}).trimmed(),
             QStringLiteral("Piensos compuestos y"));
}

// A save refused for an empty tax id (field 10), its message a real window: the keyboard goes to
// that field, and only that field wears the focus colours; the name (field 1), which held the
// keyboard before the message, goes back to the field colours.
void tst_fichas::rechazoPintaSoloSuCampo_data() {
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<int>("tabsAlNombre");
    QTest::newRow("proveedor") << QStringLiteral("frmProveedores") << QStringLiteral("Proveedor") << 2;
    QTest::newRow("gestor de residuos") << QStringLiteral("frmGestorPunto") << QStringLiteral("GestorResi") << 1;
}

void tst_fichas::rechazoPintaSoloSuCampo() {
    QFETCH(QString, ventana);
    QFETCH(QString, tabla);
    QFETCH(int, tabsAlNombre);
    const tConfiguracion& c = gConfiguracion();
    // If both colours were set the same, the checks below would pass whatever the window painted.
    QVERIFY(fColorConfigurado(c.ColorFondoFoco) != fColorConfigurado(c.ColorFondoCampo));
    // The script comes first, because the handler with real windows takes over the one it finds
    // installed and passes each message on to it.
    clsMensajesGuion guion;
    clsMensajesConVentana ventanas;
    QPointer<clsFichaCatalogo> p = fAbre(ventana, kNuevo);
    QVERIFY(QTest::qWaitForWindowActive(p->window()));
    QTRY_COMPARE(usuario::fFoco(), p->Campo[0]);
    for (int i = 0; i < tabsAlNombre; ++i) usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(usuario::fFoco(), p->Campo[1]);
    usuario::pTeclea(QStringLiteral("Forrajes del Oeste"));
    // Checked before the save, so that the name is known to wear the focus colour that it must
    // lose afterwards.
    QCOMPARE(fFondo(p->Campo[1]), fColorConfigurado(c.ColorFondoFoco));
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(p->Boton[2]);
    QCOMPARE(guion.textos(), QStringList{QStringLiteral("Este campo no puede ser vacio")});
    QVERIFY(p && p->isVisible());
    // The focus is moved while windows are still being activated, so both the focus and its colour
    // are waited for.
    QTRY_COMPARE(usuario::fFoco(), p->Campo[10]);
    QTRY_COMPARE(fFondo(p->Campo[10]), fColorConfigurado(c.ColorFondoFoco));
    for (int i = 0; i < p->Campo.size(); ++i)
        if (i != 10) QVERIFY2(fFondo(p->Campo[i]) == fColorConfigurado(c.ColorFondoCampo), qPrintable(QString::number(i)));
    // the field filled, the save goes through
    usuario::pTeclea(QStringLiteral("B20000002"));
    usuario::pClic(p->Boton[2]);
    QTRY_VERIFY(!p);
    QCOMPARE(fValor(QStringLiteral("Select CIF from ") + tabla + QStringLiteral(" Where Nombre = 'Forrajes del Oeste'")),
             QStringLiteral("B20000002"));
    // Only the refusal gave a message; the second save went through without one.
    QCOMPARE(guion.dialogos().size(), 1);
}

// The same tests on the embedded back-end and, when a test server is named, on the server.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int r = 0;
    // Each back-end gets its own test object, and so its own data, prepared and released within
    // its qExec.
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_fichas t(motor);
        // Results are joined with OR, so a failure on the first back-end is not hidden by a good
        // run on the second.
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_fichas.moc"
