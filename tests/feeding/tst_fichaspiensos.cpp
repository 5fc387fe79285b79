// The feed-type and hopper record windows opened from the generic master-table window of
// commands 1261 and 1245, on both back-ends: the lowest free code, the duplicate and required
// checks, the feed type's options and a stored letter kept, the hopper code upper-cased, the
// navigation, and the hopper listing.

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsMaestrosPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "feeding/ui/FichasPiensos.h"
#include "feeding/ui/frmPesoMax.h"
#include "masters/ui/VentanasMaestros.h"
#include "masters/ui/frmGenerico.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

// Each instance works on one back-end, and its tests share a database made once in initTestCase
// and emptied of feed types and hoppers before every test. A test opens the generic window by its
// command, calls pAccion on it to bring up the record window, types or clicks there, and then
// reads the table back with SQL. Dialogs are answered by a clsMensajesGuion, whose answers must be
// queued before the step that raises the message.
class tst_fichaspiensos : public QObject {
    Q_OBJECT
public:
    explicit tst_fichaspiensos(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void tipoNuevo_data();
    void tipoNuevo();
    void tipoDuplicadoYVacio();
    void tipoConservaLetra();
    void tolvaMayusculas();
    void listadoTolvas();

private:
    // The list of windows is cleared first, so that entry 0 is the one this command opened. The
    // result is null if no window was recorded or if it is of another class, hence the QVERIFY
    // after each call.
    frmGenerico* fGenerico(long comando) {
        m_anfitrion.ventanas.clear();
        pEjecutaOpcion(comando);
        return qobject_cast<frmGenerico*>(m_anfitrion.ventanas.value(0).data());
    }
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;
};

void tst_fichaspiensos::initTestCase() {
    // A skip here skips every test of this back-end.
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
    QString error;
    m_datos = fCreaDatosMaestros(error, m_motor);
    QVERIFY2(m_datos, qPrintable(error));
    // The hopper listing prints this name, and listadoTolvas looks for it in the PDF.
    gConfiguracion().NombreExplotacion = S("GRANJA SIETE");
    pInstalaAnfitrion(&m_anfitrion);
    pRegistraVentanasMaestros();
    pRegistraVentanasAlimentacion();
    gEnganches().fPideClaveAcceso = [] { return true; };
}

void tst_fichaspiensos::cleanupTestCase() {
    // The installed pointer is to a member of this object, so it has to be withdrawn before the
    // object goes.
    pInstalaAnfitrion(nullptr);
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    m_datos.reset();
    pCierraSesionPrueba();
}

void tst_fichaspiensos::init() {
    // This runs before each data row too. The row counts and the lowest free code that the tests
    // expect hold only from empty tables.
    QVERIFY(gConTablas().fEjecuta(S("DELETE FROM TipoPienso")));
    QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Tolvas")));
}

void tst_fichaspiensos::cleanup() {
    // A failed check returns from its test at once and leaves its windows open; they are closed
    // here.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<clsVentanaDatos*>(w)) w->close();
    // Deferred deletions normally wait for the event loop; sending them now keeps a closed window
    // from living on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_fichaspiensos::tipoNuevo_data() {
    QTest::addColumn<int>("opcion");  // -1 none
    QTest::addColumn<QString>("tipo");
    QTest::newRow("sin opción") << -1 << "";
    QTest::newRow("normal") << 0 << "N";
    QTest::newRow("medicamentoso") << 1 << "M";
}

// A new feed type with an empty code takes the lowest free one; the option chosen is its Tipo.
void tst_fichaspiensos::tipoNuevo() {
    QFETCH(int, opcion);
    QFETCH(QString, tipo);
    // The gap is at 0003: taking the highest code plus one would give 0005 instead.
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO TipoPienso (Codigo, Descripcion, Tipo) VALUES ('0001', 'UNO', 'N'), "
                                    "('0002', 'DOS', 'N'), ('0004', 'CUATRO', 'M')")));
    clsMensajesGuion guion;
    QPointer<frmGenerico> g = fGenerico(1261);
    QVERIFY(g);
    QCOMPARE(g->elGrid->rowCount(), 3);
    g->pAccion(1);
    QPointer<frmTipoPienso> f = fVentanaAbierta<frmTipoPienso>();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), S("Tipo de Piensos"));
    // Neither option is chosen beforehand, which is why the row with -1 expects an empty Tipo.
    QVERIFY(!f->optOpcion[0]->isChecked() && !f->optOpcion[1]->isChecked());
    f->Campo[0]->setFocus();
    // Leaving the empty code field is what fills it in. The Tab also moves the focus to the
    // description, where the next text is typed.
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->Campo[0]->text(), S("0003"));
    usuario::pTeclea(S("Pienso de arranque"));
    if (opcion >= 0) usuario::pClic(f->optOpcion[opcion]);
    usuario::pClic(f->Boton[2]);
    // The QPointer turns null once the window is destroyed, which may need a few turns of the
    // event loop.
    QTRY_VERIFY(!f);
    QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Codigo, Descripcion, Tipo FROM TipoPienso WHERE Codigo = '0003'")),
             (QVector<QStringList>{{"0003", "Pienso de arranque", tipo}}));
    // the generic window lists it again
    QTRY_COMPARE(g->elGrid->rowCount(), 4);
    QVERIFY(guion.dialogos().isEmpty());
    g->close();
}

void tst_fichaspiensos::tipoDuplicadoYVacio() {
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO TipoPienso (Codigo, Descripcion, Tipo) VALUES ('0001', 'UNO', 'N')")));
    clsMensajesGuion guion;
    QPointer<frmGenerico> g = fGenerico(1261);
    QVERIFY(g);
    g->pAccion(1);
    QPointer<frmTipoPienso> f = fVentanaAbierta<frmTipoPienso>();
    QVERIFY(f);
    // The description is filled in, so the repeated code is the only thing to refuse.
    f->Campo[0]->setText(S("0001"));
    f->Campo[1]->setText(S("OTRO"));
    guion.pEncola(Boton::Aceptar);
    f->LPBoton(2);
    QCOMPARE(guion.textos(), QStringList{S("Este código ya existe")});
    QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
    // Now the code is free and the description empty, so that saving gets past the duplicate check
    // and stops at the required one.
    f->Campo[0]->setText(S("0009"));
    f->Campo[1]->clear();
    guion.pEncola(Boton::Aceptar);
    f->LPBoton(2);
    QCOMPARE(guion.textos().last(), S("Este campo no puede ser vacio"));
    // After both refusals the window is still open, and the table still holds just the first row.
    QVERIFY(f);
    QCOMPARE(fFilasTexto(gConTablas(), S("SELECT COUNT(*) FROM TipoPienso")), (QVector<QStringList>{{"1"}}));
    f->close();
    g->close();
}

// A stored letter that is neither option shows no option and is saved back as it was.
void tst_fichaspiensos::tipoConservaLetra() {
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO TipoPienso (Codigo, Descripcion, Tipo) VALUES ('0005', 'SIN COMPRA', 'S'), "
                                    "('0006', 'MEDICADO', 'M')")));
    QPointer<frmGenerico> g = fGenerico(1261);
    QVERIFY(g);
    for (const char* codigo : {"0005", "0006"}) {
        int fila = -1;
        // A cell may have no item, so that is tested before its text is read; fila stays -1 when
        // the code is not listed.
        for (int r = 0; r < g->elGrid->rowCount(); ++r)
            if (g->elGrid->item(r, 0) && g->elGrid->item(r, 0)->text().trimmed() == QLatin1String(codigo)) fila = r;
        QVERIFY(fila >= 0);
        g->elGrid->setCurrentCell(fila, 0);
        g->pAccion(2);
        QPointer<frmTipoPienso> f = fVentanaAbierta<frmTipoPienso>();
        QVERIFY(f);
        // The code of an existing record cannot be edited.
        QVERIFY(!f->Campo[0]->isEnabled());
        const bool medicado = f->Campo[0]->text() == QLatin1String("0006");
        QCOMPARE(f->optOpcion[1]->isChecked(), medicado);
        QVERIFY(!f->optOpcion[0]->isChecked());
        // Changing the description proves that the record was written: without it, an unchanged
        // 'S' would also be found if nothing had been saved.
        f->Campo[1]->setText(f->Campo[1]->text() + S(" 2"));
        f->LPBoton(2);
        QTRY_VERIFY(!f);
    }
    QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Codigo, Descripcion, Tipo FROM TipoPienso ORDER BY Codigo")),
             (QVector<QStringList>{{"0005", "SIN COMPRA 2", "S"}, {"0006", "MEDICADO 2", "M"}}));
    g->close();
}

// A hopper code typed in lower case is stored in upper case when the field is left; a code in
// use is refused on leaving it.
void tst_fichaspiensos::tolvaMayusculas() {
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Tolvas (Codigo, Descripcion) VALUES ('T2', 'DOS')")));
    clsMensajesGuion guion;
    QPointer<frmGenerico> g = fGenerico(1245);
    QVERIFY(g);
    g->pAccion(1);
    QPointer<frmTolvas> f = fVentanaAbierta<frmTolvas>();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), S("Tabla de Tolvas"));
    f->Campo[0]->setFocus();
    // The answer is queued before typing because the message comes up while the Tab is being
    // handled.
    guion.pEncola(Boton::Aceptar);
    // Only 'T2' is stored, so this also shows that a code in use is recognised whatever case it is
    // typed in.
    usuario::pTeclea(S("t2"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.textos(), QStringList{S("Este código ya existe")});
    QCOMPARE(usuario::fFoco(), f->Campo[0]);
    // The refused text is still in the field; selecting it makes the new code replace it rather
    // than follow it.
    f->Campo[0]->selectAll();
    usuario::pTeclea(S("t1"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->Campo[0]->text(), S("T1"));
    usuario::pTeclea(S("Tolva del patio"));
    usuario::pClic(f->Boton[2]);
    QTRY_VERIFY(!f);
    QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Codigo, Descripcion FROM Tolvas ORDER BY Codigo")),
             (QVector<QStringList>{{"T1", "Tolva del patio"}, {"T2", "DOS"}}));
    g->close();
}

void tst_fichaspiensos::listadoTolvas() {
    QString valores;
    // One arg call fills both %1 marks with the number padded to three digits: 7 gives ('T007',
    // 'TOLVA NUMERO 007').
    for (int i = 1; i <= 80; ++i) valores += (i > 1 ? S(", ") : QString()) + S("('T%1', 'TOLVA NUMERO %1')").arg(i, 3, 10, QLatin1Char('0'));
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Tolvas (Codigo, Descripcion) VALUES ") + valores));
    clsMensajesGuion guion;
    // Any question asked during the listing gets No, with nothing to queue.
    guion.pRespondeSiempre(Boton::No);
    QPointer<frmGenerico> g = fGenerico(1245);
    QVERIFY(g);
    QTemporaryDir dir;
    // The path has no extension; the PDF is found under the same path with .pdf added. The folder
    // is removed when dir goes out of scope.
    g->mRutaExporta = dir.filePath(S("LTolvas"));
    g->pAccion(4);
    const QString pdf = g->mRutaExporta + S(".pdf");
    const QString texto = clsFicherosInforme::fTextoPdf(pdf);
    QVERIFY2(texto.contains(S("LISTADO DE TOLVAS")), qPrintable(texto));
    QVERIFY(texto.contains(S("GRANJA SIETE")));
    // The first, a middle and the last hopper show that the listing runs on across the page break.
    for (const char* t : {"T001", "TOLVA NUMERO 040", "T080"}) QVERIFY2(texto.contains(S(t)), t);
    QVERIFY(texto.contains(S("Página 1 de 2")));
    QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), 2);
    g->close();
}

int main(int argc, char** argv) {
    // Widgets need the application object, so it is made before any test runs.
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_fichaspiensos>(argc, argv);
}

#include "tst_fichaspiensos.moc"
