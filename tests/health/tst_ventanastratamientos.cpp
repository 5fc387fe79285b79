// The treatment windows driven offscreen on both back-ends: the batch dialog opened by the
// treatment rules (quantity, the proposed prescription, "AUT" and its number, the date and
// supplier checks, Esc), the list of treatments in withdrawal, and the animal's treatment sheet
// with its withdrawal marks and the medication sheet read back from PDF.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "clsDatosTratamientos.h"
#include "clsFicherosInforme.h"
#include "ImportesPrueba.h"
#include "UsuarioPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "framework/ui/TeclasAcceso.h"
#include "health/treatments/clsTratamientos.h"
#include "health/treatments/ui/VentanasTratamientos.h"
#include "health/treatments/ui/frmCapCantiRecNew.h"
#include "health/treatments/ui/frmManTratamiento.h"
#include "health/treatments/ui/frmMuesTratam.h"
#include "health/treatments/ui/frmMuesTratamiento.h"
#include "platform/clsConexionBD.h"
#include "reports/IPresentacionInformes.h"
#include "reports/clsInformePreparado.h"
#include "platform/TextoFuente.h"

namespace {

using D = clsDatosTratamientos;

// Keeps the report that the sheet hands over, and whether it was to be shown modal, instead of
// showing it. The shared pointer holds the report after the window has let go of it, so
// fichaMedica can save it to PDF and read the text.
class clsPresentacionPrueba : public IPresentacionInformes {
public:
    std::shared_ptr<clsInformePreparado> ultimo;
    bool modal = false;
    QStringList fImpresoras() override { return {}; }
    QString fImpresoraActual() override { return QString(); }
    void pPonImpresoraActual(const QString&) override {}
    QString fPapelActual() override { return S("A4"); }
    bool fImprime(const clsDocumentoInforme&, const QString&, int, QString&) override { return true; }
    bool fMuestra(std::shared_ptr<clsInformePreparado> informe, const QString&, bool m) override {
        ultimo = informe;
        modal = m;
        return true;
    }
    QString fPideFicheroListado() override { return QString(); }
};

// Runs `accion` on the batch dialog as soon as it is open.
void pEnDialogo(std::function<void(frmCapCantiRecNew*)> accion) {
    // The caller goes on to a call that blocks in the dialog's event loop, so the action waits in
    // a timer which that loop runs. The timer is on the heap because pEnDialogo returns before the
    // dialog exists.
    auto* temporizador = new QTimer;
    temporizador->setInterval(10);
    QObject::connect(temporizador, &QTimer::timeout, [temporizador, accion] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<frmCapCantiRecNew*>(w); d && d->isVisible()) {
                // Stopped before the action runs: an action may turn the event loop itself, as
                // qWaitForWindowActive does in guardarConTeclado, and another tick would start it
                // a second time. The deletion is put off because the timer is still emitting its
                // signal.
                temporizador->stop();
                temporizador->deleteLater();
                accion(d);
                return;
            }
    });
    temporizador->start();
}

// Runs a field's check as leaving the field would, without needing the focus. The flag goes in as
// true and the check turns it false to refuse the value, so the result reads as "accepted".
bool fVerifica(frmCapCantiRecNew* d, int campo) {
    bool ack = true;
    d->LPVerifCampo(S("LostFocus"), campo, ack);
    return ack;
}

// Writes a prescription of M001 for farm 01, with one date as both its date and its purchase date.
// The dosage and the remarks carry the number, so a test can tell from the text which prescription
// filled the dialog.
void pReceta(const QString& numero, const QDate& fecha, const QString& colegiado, const QString& proveedor) {
    QVERIFY2(gConFiches().fEjecuta(S("INSERT INTO Recetas (NumReceta, Dps, Observaciones, Colegiado, Excepcional, "
                                     "NumAnimales, IdExp, FecCompra, Medicamento, Fecha, Proveedor, Envases) "
                                     "VALUES (?, ?, ?, ?, 'S', 1, '01', ?, 'M001', ?, ?, 4)"),
                                   {numero, S("dosis ") + numero, S("obs ") + numero, colegiado, fecha, fecha, proveedor}),
             qPrintable(gConFiches().fUltimaDescripcion()));
}

}  // namespace

// There are two ways into the batch dialog. Tests of the answers call fPideCantiRece, which
// blocks, and act on the dialog through pEnDialogo; tests of the fields use fAbreDialogo, which
// shows the dialog without blocking and leaves the test in control.
class tst_ventanastratamientos : public QObject {
    Q_OBJECT
public:
    explicit tst_ventanastratamientos(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void partidaGuardada();
    void partidaCancelada();
    void botonesActivos();
    void recetaPropuesta();
    void recetaAutomatica_data();
    void recetaAutomatica();
    void autSinVeterinario();
    void fechas_data();
    void fechas();
    void veterinarioSinProveedor();
    void generarReceta();
    void salidaConTabulador();
    void guardarConTeclado();
    void listaSupresion();
    void fichaTratamientos_data();
    void fichaTratamientos();
    void fichaMedica();
    void cantidadTecleada_data();
    void cantidadTecleada();

private:
    // The defaults are the treatment date and a limit one month earlier, the limit that
    // recetaPropuesta depends on.
    frmCapCantiRecNew* fAbreDialogo(const QString& fecha = S("05/03/2009"), const QString& limite = S("05/02/2009"));
    MotorBD m_motor;
    std::unique_ptr<D> m_datos;
    QPointer<frmCapCantiRecNew> m_dialogo;
};

void tst_ventanastratamientos::initTestCase() {
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
        QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
    m_datos = std::make_unique<D>(m_motor);
    QVERIFY2(m_datos->fValida(), qPrintable(m_datos->fError()));
    pRegistraVentanasTratamientos();
}

void tst_ventanastratamientos::init() { QVERIFY2(m_datos->fLimpia(), qPrintable(m_datos->fError())); }

void tst_ventanastratamientos::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    // A window that deletes itself on close has the deletion posted, not done. Sending those
    // events here finishes it before the next init empties the tables.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_ventanastratamientos::cleanupTestCase() {
    m_datos.reset();
    pCierraSesionPrueba();
}

frmCapCantiRecNew* tst_ventanastratamientos::fAbreDialogo(const QString& fecha, const QString& limite) {
    m_dialogo = new frmCapCantiRecNew;
    // Product M001 and farm 01 are the ones pReceta writes, so its prescriptions are candidates
    // for this dialog.
    m_dialogo->pInicia(S("M001"), S("Antibiotico largo"), fecha, QString(), limite, S("01"));
    m_dialogo->show();
    return m_dialogo;
}

// The whole road: the rules open the dialog, the user saves, the answers come back.
void tst_ventanastratamientos::partidaGuardada() {
    clsMensajesGuion guion;
    QString cantidad;
    // Set up before fPideCantiRece, which does not return until the dialog closes. Capturing by
    // reference works because the action runs inside that call, while the locals are alive.
    pEnDialogo([&](frmCapCantiRecNew* d) {
        QCOMPARE(d->lblAviso->text(), S("--- PRODUCTO ANTIBIOTICO LARGO --- IdExp: 01"));
        QVERIFY(!d->GroupBox1->isEnabled());
        QVERIFY(!d->CheckBox1->isChecked());
        // The quantity is still empty and its check puts in a proposal, 2,500, which comes back
        // from the rules as the number 2.5.
        fVerifica(d, 0);
        cantidad = d->Campo[0]->text();
        d->Campo[1]->setText(S("R-77"));
        d->Campo[11]->setText(S("ALB-1"));
        d->LPBoton(2);
    });
    clsTratamientos t;
    t.mcodProd = S("M001");
    t.mFecha = S("05/03/2009");
    t.mPrimeraFechaAlta = S("05/02/2009");
    QVERIFY(t.fPideCantiRece(S("01")));
    QCOMPARE(cantidad, S("2,500"));
    QCOMPARE(t.dCanti, 2.5);
    QCOMPARE(t.mReceta, S("R-77"));
    // None of the three dates was typed: they come back as the treatment date. With "Generar
    // Receta" unticked, the answer is also not exceptional and has 0 in dEnvase.
    QCOMPARE(t.mFecAdq, S("05/03/2009"));
    QCOMPARE(t.mFecFinTrat, S("05/03/2009"));
    QCOMPARE(t.mFecRece, S("05/03/2009"));
    QCOMPARE(t.mDocum, S("ALB-1"));
    QCOMPARE(t.mExcep, S("N"));
    QCOMPARE(t.dEnvase, 0.0);
    QVERIFY(guion.dialogos().isEmpty());
}

void tst_ventanastratamientos::partidaCancelada() {
    clsMensajesGuion guion;
    pEnDialogo([](frmCapCantiRecNew* d) {
        d->Campo[1]->setText(S("R-77"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    clsTratamientos t;
    t.mcodProd = S("M001");
    t.mFecha = S("05/03/2009");
    // An old number is put in first, so that finding it empty afterwards proves that cancelling
    // clears it. Neither VIEJA nor the R-77 typed in the dialog survives Esc.
    t.mReceta = S("VIEJA");
    QVERIFY(!t.fPideCantiRece(S("01")));
    QCOMPARE(t.mReceta, QString());
    QVERIFY(guion.dialogos().isEmpty());
}

// "Salir" and "Grabar" are drawn as buttons that work, not in the grey of a disabled one.
void tst_ventanastratamientos::botonesActivos() {
    frmCapCantiRecNew* d = fAbreDialogo();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    // The reference is the palette the application gives this kind of button, not the button's
    // own, which is the one under test.
    const QPalette normal = QApplication::palette(d->Boton[0]);
    for (int i : {0, 2}) {
        QAbstractButton* b = d->Boton[i];
        QCOMPARE(fSinTeclaAcceso(b->text()), i == 0 ? S("Salir") : S("Grabar"));
        QVERIFY(b->isEnabled());
        const QColor texto = b->palette().color(QPalette::Active, QPalette::ButtonText);
        QCOMPARE(texto, normal.color(QPalette::Active, QPalette::ButtonText));
        // Gives the comparison above its worth: if the normal and the disabled text had the same
        // colour, matching the normal one would prove nothing.
        QVERIFY(texto != normal.color(QPalette::Disabled, QPalette::ButtonText));
    }
}

void tst_ventanastratamientos::recetaPropuesta() {
    pReceta(S("R-0102"), QDate(2009, 2, 1), S("V001"), S("P002"));
    pReceta(S("R-1002"), QDate(2009, 2, 10), S("V002"), S("P001"));
    clsMensajesGuion guion;
    frmCapCantiRecNew* d = fAbreDialogo();
    // the recent list: both, newest first
    QCOMPARE(d->cbRecetas->count(), 3);
    // Two prescriptions make a count of 3 because entry 0 is not one of them; the newest is at
    // index 1.
    QCOMPARE(d->cbRecetas->itemText(1), S("R-1002 | 10/02/2009"));
    // Checking an empty number proposes a prescription, and not the newest: with the limit
    // 05/02/2009 it takes R-0102 of 01/02/2009 and passes over R-1002 of 10/02/2009. The lines
    // below follow its data into the fields and the matching combos.
    QVERIFY(fVerifica(d, 1));
    QCOMPARE(d->Campo[1]->text(), S("R-0102"));
    QCOMPARE(d->Campo[3]->text(), S("dosis R-0102"));
    QCOMPARE(d->Campo[4]->text(), S("obs R-0102"));
    QCOMPARE(d->Campo[2]->text(), S("V001"));
    QCOMPARE(d->cmbColegiados->currentText(), S("V001 | Ana Vet"));
    QCOMPARE(d->Campo[5]->text(), S("S"));
    QVERIFY(d->chkExcep->isChecked());
    QCOMPARE(d->Campo[9]->text(), S("01/02/2009"));
    QCOMPARE(d->Campo[8]->text(), S("P002"));
    QCOMPARE(d->cmbProveedor->currentText(), S("P002 | Cooperativa"));
    // This is not the Envases of the prescription, which pReceta writes as 4.
    QCOMPARE(d->Campo[10]->text(), S("1,000"));
    // picking from the recent list sets only the number
    d->cbRecetas->setCurrentIndex(1);
    // Setting the index from code does not emit activated, the signal of a user's choice, so the
    // test emits it.
    emit d->cbRecetas->activated(1);
    QCOMPARE(d->Campo[1]->text(), S("R-1002"));
    QCOMPARE(d->Campo[3]->text(), S("dosis R-0102"));
    QVERIFY(guion.dialogos().isEmpty());
}

void tst_ventanastratamientos::recetaAutomatica_data() {
    QTest::addColumn<bool>("si");
    QTest::newRow("no") << false;
    QTest::newRow("si") << true;
}

void tst_ventanastratamientos::recetaAutomatica() {
    QFETCH(bool, si);
    // The one number on file ends in 0041, so the next one, made when V001 is chosen, must end in
    // 0042.
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Recetas (NumReceta, IdExp) VALUES ('Va.1234.09.0041', '01')")));
    clsMensajesGuion guion;
    frmCapCantiRecNew* d = fAbreDialogo(S("15/03/2009"));
    guion.pEncola(si ? Boton::Si : Boton::No);
    // Answering No leaves the number empty, which raises a second message, so that row needs one
    // more answer in the queue.
    if (!si) guion.pEncola(Boton::Aceptar);
    QCOMPARE(fVerifica(d, 1), si);
    if (!si) {
        QCOMPARE(guion.textos().value(1), S("Debe rellenar el Nº de Receta"));
        QCOMPARE(guion.dialogos().value(1).titulo, S("ERROR"));
        QCOMPARE(d->Campo[1]->text(), QString());
        return;
    }
    QCOMPARE(guion.dialogos().size(), 1);
    // Yes does not make the number yet: AUT stays in the field until a veterinarian is chosen, and
    // the number then replaces it.
    QCOMPARE(d->Campo[1]->text(), S("AUT"));
    d->CheckBox1->setChecked(true);
    QVERIFY(d->GroupBox1->isEnabled());
    const int v = d->cmbColegiados->findText(S("V001 | Ana Vet"));
    // findText gives -1 for a text that is not in the list; asking for more than 0 also rules out
    // the first entry.
    QVERIFY(v > 0);
    d->cmbColegiados->setCurrentIndex(v);
    emit d->cmbColegiados->activated(v);
    QCOMPARE(d->Campo[2]->text(), S("V001"));
    QCOMPARE(d->Campo[1]->text(), S("Va.1234.09.0042"));
    // saved as made, the number goes back as the dialog's proposal (drawn again by the save);
    // changed by the user, it is his own
    for (const bool cambiada : {false, true}) {
        // The unchanged case goes first because both rounds share the dialog: after this edit the
        // proposed number is no longer in the field.
        if (cambiada) d->Campo[1]->setText(S("Va.1234.09.0042-B"));
        d->Campo[0]->setText(S("2"));
        // A veterinarian has been chosen, and without a supplier the save would be refused, as
        // veterinarioSinProveedor shows.
        d->Campo[8]->setText(S("P001"));
        // Cleared so that the second round has to prove its own save and cannot pass on the flag
        // of the first.
        d->mGuardado = false;
        d->LPBoton(2);
        QVERIFY(d->mGuardado);
        QCOMPARE(d->mRespuesta.recetaPropuesta, !cambiada);
    }
}

void tst_ventanastratamientos::autSinVeterinario() {
    clsMensajesGuion guion;
    pEnDialogo([](frmCapCantiRecNew* d) {
        // With no veterinarian chosen, AUT is not turned into a number: it goes back as it is, and
        // the save asks nothing.
        d->Campo[1]->setText(S("AUT"));
        d->LPBoton(2);
    });
    clsTratamientos t;
    t.mcodProd = S("M001");
    t.mFecha = S("05/03/2009");
    QVERIFY(t.fPideCantiRece(S("01")));
    QCOMPARE(t.mReceta, S("AUT"));
    QCOMPARE(t.mColegiado, QString());
    QVERIFY(guion.dialogos().isEmpty());
}

void tst_ventanastratamientos::fechas_data() {
    QTest::addColumn<int>("campo");
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<QString>("mensaje");  // empty: accepted
    // Campo[7] is the acquisition date, which may not be later than the treatment of 05/03/2009;
    // Campo[6] is the end date, which may not be earlier. The equal dates pass and the rows one
    // day off are refused, which pins the limit from both sides.
    QTest::newRow("adquisicion un dia despues") << 7 << S("06/03/2009")
                                                << S("Fecha adquisición superior a la fecha de tratamiento");
    QTest::newRow("adquisicion igual") << 7 << S("05/03/2009") << QString();
    // Six digits without separators are accepted as a date; read as 04/03/2009, it falls before
    // the treatment.
    QTest::newRow("adquisicion corta") << 7 << S("040309") << QString();
    QTest::newRow("fin un dia antes") << 6 << S("04/03/2009") << S("Fecha finalización inferior a la fecha de tratamiento");
    QTest::newRow("fin igual") << 6 << S("05/03/2009") << QString();
    QTest::newRow("fin no es fecha") << 6 << S("35/13/2009") << S("Formato de Fecha no válido");
}

void tst_ventanastratamientos::fechas() {
    QFETCH(int, campo);
    QFETCH(QString, fecha);
    QFETCH(QString, mensaje);
    clsMensajesGuion guion;
    // Queued just for the rows that expect a message, before the check that raises it.
    if (!mensaje.isEmpty()) guion.pEncola(Boton::Aceptar);
    frmCapCantiRecNew* d = fAbreDialogo();
    d->Campo[campo]->setText(fecha);
    QCOMPARE(fVerifica(d, campo), mensaje.isEmpty());
    QCOMPARE(guion.textos(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
    // an empty date takes the treatment date
    d->Campo[campo]->clear();
    guion.pLimpia();
    QVERIFY(fVerifica(d, campo));
    QCOMPARE(d->Campo[campo]->text(), S("05/03/2009"));
}

void tst_ventanastratamientos::veterinarioSinProveedor() {
    clsMensajesGuion guion;
    frmCapCantiRecNew* d = fAbreDialogo();
    d->Campo[1]->setText(S("R-5"));
    d->CheckBox1->setChecked(true);
    const int v = d->cmbColegiados->findText(S("V001 | Ana Vet"));
    d->cmbColegiados->setCurrentIndex(v);
    emit d->cmbColegiados->activated(v);
    guion.pEncola(Boton::Aceptar);
    // Choosing a veterinarian makes the supplier necessary, and Campo[8] is still empty. The
    // refusal leaves the dialog open and mGuardado false, so the user can go on from there.
    d->LPBoton(2);
    QCOMPARE(guion.textos(), QStringList{S("Proveedor no exite en la tabla")});
    QVERIFY(d->isVisible());
    QVERIFY(!d->mGuardado);
    // an unknown veterinarian typed is refused too
    guion.pLimpia();
    guion.pEncola(Boton::Aceptar);
    d->Campo[2]->setText(S("V999"));
    QVERIFY(!fVerifica(d, 2));
    QCOMPARE(guion.textos(), QStringList{S("Colegiado no exite en la tabla")});
}

void tst_ventanastratamientos::generarReceta() {
    clsMensajesGuion guion;
    frmCapCantiRecNew* d = fAbreDialogo();
    d->CheckBox1->setChecked(true);
    const int v = d->cmbColegiados->findText(S("V001 | Ana Vet"));
    d->cmbColegiados->setCurrentIndex(v);
    emit d->cmbColegiados->activated(v);
    d->Campo[3]->setText(S("dosis"));
    d->Campo[4]->setText(S("obs"));
    d->chkExcep->setChecked(true);
    QCOMPARE(d->Campo[5]->text(), S("S"));
    d->Campo[9]->setText(S("01/03/2009"));
    d->Campo[10]->setText(S("3"));
    // Unticking empties the prescription's fields and puts the exceptional mark back to N, but
    // Campo[10] keeps its 3. The fields were filled above so that the emptying can be seen.
    d->CheckBox1->setChecked(false);
    QVERIFY(!d->GroupBox1->isEnabled());
    for (int i : {2, 3, 4, 8, 9}) QCOMPARE(d->Campo[i]->text(), QString());
    QCOMPARE(d->Campo[5]->text(), S("N"));
    QCOMPARE(d->Campo[10]->text(), S("3"));
    // the dosage holds what the prescription's column holds
    QCOMPARE(d->Campo[3]->maxLength(), 75);
    QVERIFY(guion.dialogos().isEmpty());
}

// Leaving the number for the recent list runs its check, as the user does with Tab.
void tst_ventanastratamientos::salidaConTabulador() {
    pReceta(S("R-0102"), QDate(2009, 2, 1), S("V001"), S("P002"));
    clsMensajesGuion guion;
    frmCapCantiRecNew* d = fAbreDialogo();
    // Here the check must come from a real loss of focus, which needs an active window; fVerifica
    // calls the check directly and does not.
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d));
    d->Campo[1]->setFocus();
    QTRY_VERIFY(d->Campo[1]->hasFocus());
    // Return moves on to the next field, as Tab does. The number is empty, so its check puts in
    // R-0102; the comparison retries because the focus may move after the key event.
    QTest::keyClick(d->Campo[1], Qt::Key_Return);
    QTRY_COMPARE(d->Campo[1]->text(), S("R-0102"));
    QVERIFY(guion.dialogos().isEmpty());
}

// Tab past the last field is the accept key: its question, then the answers go back.
void tst_ventanastratamientos::guardarConTeclado() {
    clsMensajesGuion guion;
    const qint16 tecla = gConfiguracion().Teclas(1);
    gConfiguracion().Teclas(1) = 115;  // F4, the accept key of the configuration record
    pEnDialogo([&guion](frmCapCantiRecNew* d) {
        d->activateWindow();
        // A warning and not a QVERIFY, which would leave the lambda alone, with the dialog still
        // open and fPideCantiRece still waiting for it.
        if (!QTest::qWaitForWindowActive(d)) qWarning("the dialog is not active");
        d->Campo[1]->setText(S("R-9"));
        d->Campo[11]->setFocus();
        // The question comes up during the key presses below, so the Yes has to be in the queue by
        // then.
        guion.pEncola(Boton::Si);
        QTest::keyClick(d->Campo[11], Qt::Key_Return);  // to "Generar Receta"
        QTest::keyClick(d->CheckBox1, Qt::Key_Return);  // the group is off: to the end
        if (d->isVisible()) d->LPBoton(0);  // not saved: the test fails below, it does not hang
    });
    clsTratamientos t;
    t.mcodProd = S("M001");
    t.mFecha = S("05/03/2009");
    QVERIFY(t.fPideCantiRece(S("01")));
    gConfiguracion().Teclas(1) = tecla;
    QCOMPARE(t.mReceta, S("R-9"));
    QCOMPARE(guion.textos(), QStringList{S("¿Conforme con los datos (S/N)?")});
}

void tst_ventanastratamientos::listaSupresion() {
    clsMensajesGuion guion;
    for (const char* m : {"M001", "M005"}) {
        clsTratamientos t;
        t.mNumIden = S("ES01");
        t.mcodProd = S(m);
        t.mFecha = S("01/03/2009");
        t.mReceta = S("REC-") + S(m);
        t.mFecAdq = t.mFecha;
        QVERIFY(t.fAnadeTratam(true));
    }
    // Starting at -1 tells a list that was not found from one that was found empty.
    int filas = -1;
    QStringList celdas, cabeceras;
    QString titulo;
    // Set before the call that opens the list and waits in it. The action copies the texts and
    // closes the window with Esc so that the call can return; the comparisons come afterwards,
    // where a failure ends the test itself.
    QTimer::singleShot(50, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<frmMuesTratam*>(w); v && v->isVisible()) {
                titulo = v->windowTitle();
                filas = v->Grid->rowCount();
                for (int c = 0; c < 5; ++c) {
                    celdas << v->Grid->item(1, c)->text();
                    cabeceras << v->Grid->horizontalHeaderItem(c)->text();
                }
                QTest::keyClick(v, Qt::Key_Escape);
            }
    });
    // M005 has 5 days from 01/03/2009 and ends on 06/03/2009, the very day asked about, so the
    // last day still counts as withdrawal. It is row 1, the one whose cells are compared.
    QVERIFY(gEnganches().fTieneFechaSupresion(S("ES01"), S("06/03/2009"), true));
    QCOMPARE(titulo, S("Tratamientos en fechas de supresión"));
    QCOMPARE(filas, 2);
    QCOMPARE(cabeceras, (QStringList{S("F. Tratam"), S("F. Fin"), S("Producto"), S("Naturaleza"), S("Nº Receta")}));
    QCOMPARE(celdas, (QStringList{S("01/03/2009"), S("06/03/2009"), S("CINCO DIAS"), S("ANTIBIÓTICO"), S("REC-M005")}));
    QVERIFY(guion.dialogos().isEmpty());
}

void tst_ventanastratamientos::fichaTratamientos_data() {
    QTest::addColumn<double>("dias");
    QTest::addColumn<int>("imagen");
    // The mark changes with the last day: 01/03/2009 plus 10 days is 11/03/2009, the date given to
    // the sheet, and gives image 2; plus 9 it is 10/03/2009, already past, and gives image 1.
    QTest::newRow("10 dias") << 10.0 << 2;
    QTest::newRow("9 dias") << 9.0 << 1;
}

void tst_ventanastratamientos::fichaTratamientos() {
    QFETCH(double, dias);
    QFETCH(int, imagen);
    clsMensajesGuion guion;
    QVERIFY(gConTablas().fEjecuta(S("UPDATE Medicamentos SET DiasEspera = ? WHERE Codigo = 'M001'"), {dias}));
    clsTratamientos t;
    t.mNumIden = S("ES01");
    t.mcodProd = S("M001");
    t.mFecha = S("01/03/2009");
    t.dCanti = 2.5;
    t.mReceta = S("R1");
    t.mFecAdq = t.mFecha;
    QVERIFY(t.fAnadeTratam(true));
    frmMuesTratamiento w;
    // The animal and the final date are given before show(), because the list is expected to be
    // filled right after it.
    w.mNumIden = S("ES01");
    w.mFecFinal = S("11/03/2009");
    w.show();
    QCOMPARE(w.Label1->text(), S("Consulta de Tratamiento Nº Crotal...: ES01"));
    QCOMPARE(w.lLista->columnCount(), 9);
    QCOMPARE(w.lLista->headerItem()->text(6), S("Cantidad"));
    QCOMPARE(w.lLista->topLevelItemCount(), 1);
    QTreeWidgetItem* item = w.lLista->topLevelItem(0);
    // An icon cannot be compared by its picture, so the image number is read from the data the
    // item carries under UserRole.
    QCOMPARE(item->data(0, Qt::UserRole).toInt(), imagen);
    QVERIFY(!item->icon(0).isNull());
    // The farm code comes padded with blanks to six characters, which is why fichaMedica trims it.
    QCOMPARE(item->text(0), S("01    "));
    QCOMPARE(item->text(3), S("Antibiotico largo"));
    QCOMPARE(item->text(6), S("2,500"));
    QCOMPARE(item->text(7), S("ES01"));
    // "Añadir" opens the record form on a new treatment of the animal
    QVERIFY(w.Boton[2]->isEnabled());
    w.Boton[2]->click();
    frmManTratamiento* ficha = nullptr;
    // click() returns with the form still open, so the test looks for it among the top-level
    // windows.
    for (QWidget* v : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmManTratamiento*>(v); f && f->isVisible()) ficha = f;
    QVERIFY(ficha);
    QCOMPARE(ficha->Campo[0]->text(), S("ES01"));
    QVERIFY(ficha->Campo[0]->isEnabled());
    ficha->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guion.dialogos().isEmpty());
}

void tst_ventanastratamientos::fichaMedica() {
    clsMensajesGuion guion;
    clsPresentacionPrueba presentacion;
    pInstalaPresentacionInformes(&presentacion);
    QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Codigo_oficial = 'ES0101', NombreResp = ' PEPE ' "
                                      "WHERE Id = '1'")));
    clsConexionBD& f = gConFiches();
    QVERIFY(f.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, Alta_Baja, FechaAlta, Sexo, IdExp) "
                         "VALUES (1, 1, 'ES01', 'A', ?, 'M', '01')"),
                       {QDate(2009, 1, 10)}));
    // Three lines to tell two filters apart: the list on screen takes REC-UNO and REC-OTRA, the
    // animal's on both farms, while the printed sheet takes REC-UNO alone. REC-ES02 is another
    // animal's and belongs in neither.
    QVERIFY(f.fEjecuta(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, Cantidad, "
                         "NumReceta, IdExp) VALUES ('ES01', 'M001', ?, 10, 2, 'REC-UNO', '01'), "
                         "('ES01', 'M005', ?, 5, 1, 'REC-OTRA', '02'), ('ES02', 'M005', ?, 5, 1, 'REC-ES02', '01')"),
                       {QDate(2009, 3, 1), QDate(2009, 3, 2), QDate(2009, 3, 3)}));
    frmMuesTratamiento w;
    w.mNumIden = S("ES01");
    w.mFecFinal = S("11/03/2009");
    w.show();
    QCOMPARE(w.lLista->topLevelItemCount(), 2);  // every farm in the list
    // an earlier stay of the animal on the farm: its entry line heads no second copy of the sheet
    QVERIFY(f.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, Alta_Baja, FechaAlta, Sexo, IdExp) "
                         "VALUES (1, 7, 'ES01', 'A', ?, 'M', '01')"),
                       {QDate(2008, 5, 1)}));
    w.Boton[1]->click();
    pInstalaPresentacionInformes(nullptr);
    QVERIFY2(presentacion.ultimo, qPrintable(guion.textos().join(S("|"))));
    QVERIFY(presentacion.modal);
    QTemporaryDir dir;
    QString error;
    const QString pdf = dir.filePath(S("ficha.pdf"));
    QVERIFY2(presentacion.ultimo->documento.fGuardaPdf(pdf, error), qPrintable(error));
    const QString texto = clsFicherosInforme::fTextoPdf(pdf);
    // Counted, not just looked for: ES01 now has two entry lines, 10/01/2009 and 01/05/2008, and a
    // sheet joined to both would repeat the treatment.
    QVERIFY2(texto.count(S("REC-UNO")) == 1, qPrintable(texto));
    QVERIFY2(texto.contains(S("10/01/2009")), qPrintable(texto));  // the latest entry heads it
    QVERIFY(texto.contains(S("Antibiotico largo")));
    QVERIFY(texto.contains(S("ES0101")));
    QVERIFY(texto.contains(S("PEPE")));
    QVERIFY(!texto.contains(S("REC-OTRA")));
    QVERIFY(!texto.contains(S("REC-ES02")));
    QVERIFY(guion.dialogos().isEmpty());
    // the lines by farm, date and then medicine: two of one day written in the other order
    QVERIFY(f.fEjecuta(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, Cantidad, "
                         "NumReceta, IdExp) VALUES ('ES01', 'M005', ?, 5, 1, 'REC-CINCO', '01'), "
                         "('ES01', 'M001', ?, 10, 3, 'REC-TRES', '02')"),
                       {QDate(2009, 2, 1), QDate(2009, 3, 2)}));
    // A new window, because the open one filled its list before these lines were written.
    frmMuesTratamiento orden;
    orden.mNumIden = S("ES01");
    orden.mFecFinal = S("11/03/2009");
    orden.show();
    QStringList lineas;
    for (int i = 0; i < orden.lLista->topLevelItemCount(); ++i)
        lineas << orden.lLista->topLevelItem(i)->text(0).trimmed() + S(" ") + orden.lLista->topLevelItem(i)->text(1) +
                      S(" ") + orden.lLista->topLevelItem(i)->text(8);
    QCOMPARE(lineas, (QStringList{S("01 01/02/2009 REC-CINCO"), S("01 01/03/2009 REC-UNO"), S("02 02/03/2009 REC-TRES"),
                                  S("02 02/03/2009 REC-OTRA")}));
    orden.close();
}

// A quantity typed into the record form goes to the file as typed and comes back in the field's
// three decimals.
void tst_ventanastratamientos::cantidadTecleada_data() { importes::pTablaImportes(3); }

void tst_ventanastratamientos::cantidadTecleada() {
    clsMensajesGuion guion;
    // Puts ES01 on farm 01 from 10/01/2009, before the treatment typed below for 01/03/2009.
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, Alta_Baja, FechaAlta, FecNac, "
                                    "Sexo, IdExp) VALUES (1, 1, 'ES01', 'A', ?, ?, 'M', '01')"),
                                  {QDate(2009, 1, 10), QDate(2008, 6, 1)}));
    // The form deletes itself on close, so the pointer has to turn null with it; pGuarda checks it
    // before use.
    QPointer<frmManTratamiento> w;
    // Four callbacks make the round trip: open the form, save it, read the stored number and read
    // the text shown. They run inside pCompruebaVuelta, the last call, so what they capture by
    // reference is still alive.
    importes::tVueltaImporte vuelta;
    vuelta.pAbre = [&] {
        w = new frmManTratamiento;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->mCodigo = S("ES01");
        w->pCarga();
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->Campo[1]->setFocus();
        usuario::pTecleaCampos({S("01/03/2009"), S("M001")});
        w->Campo[6]->setText(S("R-1"));
        // The focus is left on the quantity, with the other fields already filled, so that typing
        // goes there.
        w->Campo[5]->setFocus();
    };
    vuelta.pGuarda = [&] {
        QVERIFY(w);
        w->LPBoton(2);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" | "))));
    };
    vuelta.fGuardado = [] {
        return importes::fNumeroGuardado(gConFiches(), S("SELECT Cantidad FROM Tratamientos WHERE NumIden = 'ES01' AND IdExp = '01'"));
    };
    vuelta.fMostrado = [] {
        // A second form loaded by its key, so the text comes from the file and not from what was
        // typed into the first.
        frmManTratamiento r;
        r.mClave = {S("ES01"), S("M001"), QDate(2009, 3, 1)};
        r.mCodRece = S("R-1");
        r.pCarga();
        return r.Campo[5]->text();
    };
    importes::pCompruebaVuelta(vuelta);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The expected texts, such as 2,500 for 2.5, use the Spanish decimal comma. It is set before a
    // window is built, since a QLocale takes the default in force when it is constructed.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    int r = 0;
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_ventanastratamientos t(motor);
        // The results are combined by OR, so a pass on the second back-end cannot hide a failure
        // on the first.
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_ventanastratamientos.moc"
