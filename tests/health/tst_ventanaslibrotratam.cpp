// The treatment book's windows driven offscreen on both back-ends, opened by their commands:
// the generation (1112) with its print question and the lock of the completed sheets, and the
// listing of sheets (1113) with its proposed sheets, its checks and the sheets it prints.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsDatosTratamientos.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "clsTratamientosPrueba.h"
#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "health/treatments/clsTratamientos.h"
#include "health/treatments/ui/VentanasTratamientos.h"
#include "health/treatments/ui/frmLibroTratam.h"
#include "platform/clsConexionBD.h"
#include "reports/IPresentacionInformes.h"
#include "reports/clsInformePreparado.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {

using D = clsDatosTratamientos;

// Shows nothing: fMuestra counts the call and answers true, so the windows go on as if the report
// had been shown. The tests read the count to tell whether a print was started, and fHojasImpresas
// to tell what it held.
class clsPresentacionPrueba : public IPresentacionInformes {
public:
    int mostrados = 0;
    QStringList fImpresoras() override { return {}; }
    QString fImpresoraActual() override { return QString(); }
    void pPonImpresoraActual(const QString&) override {}
    QString fPapelActual() override { return S("A4"); }
    bool fImprime(const clsDocumentoInforme&, const QString&, int, QString&) override { return true; }
    bool fMuestra(std::shared_ptr<clsInformePreparado>, const QString&, bool) override {
        ++mostrados;
        return true;
    }
    QString fPideFicheroListado() override { return QString(); }
};

// The sheets of the lines the last print loaded.
QStringList fHojasImpresas() {
    // Read from the work table, because fMuestra keeps nothing of the report. DISTINCT folds the
    // lines of a sheet into one entry: 34 lines on sheets 1 and 2 give 1 and 2.
    QStringList r;
    for (const QStringList& f : fFilasTexto(gConFiches2(), S("SELECT DISTINCT NumHoja FROM TempLibroTratam ORDER BY NumHoja")))
        r << f.value(0);
    return r;
}

}  // namespace

// One object runs the suite on one back-end, the one given to the constructor. The host and the
// presentation are members installed by address in initTestCase, so cleanupTestCase takes them out
// again before the object dies.
class tst_ventanaslibrotratam : public QObject {
    Q_OBJECT
public:
    explicit tst_ventanaslibrotratam(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<D> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    clsPresentacionPrueba m_presentacion;

    frmLibroTratam* fAbreGeneracion() { return fAbreComando<frmLibroTratam>(m_anfitrion, 1112); }
    frmListaLibroTra* fAbreListado() { return fAbreComando<frmListaLibroTra>(m_anfitrion, 1113); }

private slots:
    void initTestCase() {
        // A skip in initTestCase leaves out the test functions of this run, so without a server
        // the suite can still pass on SQLite alone.
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
            QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
        m_datos = std::make_unique<D>(m_motor);
        QVERIFY2(m_datos->fValida(), qPrintable(m_datos->fError()));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasTratamientos();
        pInstalaPresentacionInformes(&m_presentacion);
    }
    void init() {
        QVERIFY2(m_datos->fLimpia(), qPrintable(m_datos->fError()));
        // The counters are the last locked line and the last locked sheet. From 0|0, the 40 loose
        // lines make two full sheets of 17 and 6 lines on a third.
        QVERIFY(fContadoresTratamientosPrueba(0, 0));
        QVERIFY(fLineasSueltasPrueba(40));
        m_presentacion.mostrados = 0;
    }
    void cleanup() {
        // A failed check leaves the test by return with its window open; closing both kinds here
        // keeps it from the next test.
        pCierraVentanas<frmLibroTratam>(m_anfitrion);
        pCierraVentanas<frmListaLibroTra>(m_anfitrion);
    }
    void cleanupTestCase() {
        pInstalaPresentacionInformes(nullptr);
        pInstalaAnfitrion(nullptr);
        m_datos.reset();
        pCierraSesionPrueba();
    }

    // "Generar", No to the print: the lines numbered, unprinted, unlocked; "Aceptar" locks the
    // completed sheets and the window shows the new last sheet.
    void generaYBloquea() {
        clsMensajesGuion guion;
        frmLibroTratam* w = fAbreGeneracion();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Generación Libro de Tratamientos"));
        QCOMPARE(w->Label4->text(), S("0"));
        QCOMPARE(w->Label6->text(), S("40"));
        // The two boxes open ticked on PostgreSQL and unticked on SQLite. Unticking them below
        // makes both back-ends number 17 lines a sheet, so the same figures hold for both.
        QCOMPARE(w->chk20->isChecked(), m_motor == MotorBD::PostgreSQL);
        QCOMPARE(w->chkAnimal->isChecked(), m_motor == MotorBD::PostgreSQL);
        if (w->chk20->isChecked()) usuario::pClic(w->chk20);
        if (w->chkAnimal->isChecked()) usuario::pClic(w->chkAnimal);
        // "Aceptar" before a generation does nothing
        usuario::pClic(w->Boton[1]);
        QVERIFY(guion.dialogos().isEmpty());
        // The question is asked inside the click, so its answer has to be queued before it.
        guion.pEncola(Boton::No);
        usuario::pClic(w->Boton[2]);
        QCOMPARE(guion.textos(), QStringList{S("Proceso Finalizado Correctamente\r¿Desea Imprimir el Libro (S/N)?")});
        QCOMPARE(m_presentacion.mostrados, 0);
        // Generating numbers the lines but leaves the counters at 0|0. Of the 40 lines, 17 + 17
        // fill sheets 1 and 2, and the other 6 land on sheet 3.
        QCOMPARE(fContadoresTratamientos(), S("0|0"));
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE NumHoja = 3")), 6);
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(w->Boton[1]);
        QCOMPARE(guion.textos(), (QStringList{S("¿Está seguro de actualizar el libro de Tratamientos (S/N)?"),
                                              S("Proceso finalizado correctamente")}));
        QCOMPARE(fContadoresTratamientos(), S("34|2"));
        QCOMPARE(w->Label4->text(), S("2"));
    }

    // A generation that completes no sheet (17 lines, or 20 with the 20-line box): "Aceptar"
    // after it asks nothing and locks nothing.
    void menosDeUnaHoja_data() {
        QTest::addColumn<bool>("b20");
        QTest::addColumn<int>("lineas");
        // Both rows fill sheet 1 exactly, the edge case: with no line after it the sheet does not
        // count as completed, while in generaYBloquea sheets 1 and 2 are followed by more lines
        // and are locked.
        QTest::newRow("17 a sheet") << false << 17;
        QTest::newRow("20 a sheet") << true << 20;
    }
    void menosDeUnaHoja() {
        QFETCH(bool, b20);
        QFETCH(int, lineas);
        // The test lines are numbered from ES000000, so for 17 the limit is ES000017 and ES000000
        // to ES000016 stay. The zero padding makes text order agree with number order.
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Tratamientos WHERE NumIden >= ?"),
                                      {S("ES%1").arg(lineas, 6, 10, QLatin1Char('0'))}));
        clsMensajesGuion guion;
        frmLibroTratam* w = fAbreGeneracion();
        QVERIFY(w);
        if (w->chk20->isChecked() != b20) usuario::pClic(w->chk20);
        if (w->chkAnimal->isChecked()) usuario::pClic(w->chkAnimal);
        guion.pEncola(Boton::No);
        usuario::pClic(w->Boton[2]);
        QCOMPARE(guion.textos().size(), 1);
        // As many distinct order numbers as lines: sheet 1 took them without giving a number
        // twice.
        QCOMPARE(D::fCuenta(S("SELECT COUNT(DISTINCT NumOrden) FROM Tratamientos WHERE NumHoja = 1")), lineas);
        guion.pLimpia();
        usuario::pClic(w->Boton[1]);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fContadoresTratamientos(), S("0|0"));
        QCOMPARE(w->Label4->text(), S("0"));
    }

    // Esc closes either window.
    void escCierra() {
        for (int comando : {1112, 1113}) {
            QWidget* w = comando == 1112 ? static_cast<QWidget*>(fAbreGeneracion()) : fAbreListado();
            QVERIFY(w);
            // The close may delete the frame, so a QPointer holds it, and the last check takes
            // either a null pointer or a hidden window as closed.
            QPointer<QWidget> marco(w->window());
            marco->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(marco));
            QVERIFY(marco->isVisible());
            usuario::pTecla(Qt::Key_Escape);
            QTRY_VERIFY(!marco || !marco->isVisible());
        }
    }

    // Yes to the print: every unlocked sheet is printed.
    void generaEImprime() {
        QVERIFY(fContadoresTratamientosPrueba(17, 1));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE Tratamientos SET NumHoja = 1, NumOrden = 1 WHERE NumIden = 'ES000000'")));
        clsMensajesGuion guion;
        frmLibroTratam* w = fAbreGeneracion();
        QVERIFY(w);
        QCOMPARE(w->Label4->text(), S("1"));
        if (w->chk20->isChecked()) usuario::pClic(w->chk20);
        guion.pEncola(Boton::Si);
        usuario::pClic(w->Boton[2]);
        QCOMPARE(m_presentacion.mostrados, 1);
        QCOMPARE(guion.textos().size(), 1);
        // 39 unlocked lines from order 18 on sheet 2: sheets 2 and 3 (17 + 17) and 4 (5)
        QCOMPARE(fHojasImpresas(), (QStringList{S("2"), S("3"), S("4")}));
    }

    // The listing opens on the last locked sheet, twice; its checks; the sheets it prints.
    void listado() {
        clsTratamientos t;
        clsAvisos avisos;
        // Made by the rules, without the generation window: fGenera numbers the 40 lines and
        // fActuConta then locks sheets 1 and 2, so the listing must propose 2.
        QVERIFY(t.fGenera(avisos));
        QVERIFY(t.fActuConta(avisos));
        for (int vez = 0; vez < 2; ++vez) {
            frmListaLibroTra* w = fAbreListado();
            QVERIFY(w);
            QCOMPARE(w->Campo[0]->text(), S("2"));
            QCOMPARE(w->Campo[1]->text(), S("2"));
            pCierraVentanas<frmListaLibroTra>(m_anfitrion);
        }
        frmListaLibroTra* w = fAbreListado();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Listar Libro Tratamientos"));
        if (w->chk20->isChecked()) usuario::pClic(w->chk20);
        clsMensajesGuion guion;
        // 5 to 3 is refused as the last sheet is left
        w->Campo[0]->setFocus();
        QCOMPARE(usuario::fFoco(), w->Campo[0]);
        w->Campo[0]->selectAll();
        usuario::pTeclea(S("5"));
        usuario::pTecla(Qt::Key_Tab);
        w->Campo[1]->selectAll();
        usuario::pTeclea(S("3"));
        // The check runs on leaving the last-sheet field, so the answer is queued before Tab.
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("La Hoja desde no puede ser mayor que la hoja Hasta")});
        // a letter
        guion.pLimpia();
        usuario::pClic(w->Campo[1]);
        w->Campo[1]->selectAll();
        usuario::pTeclea(S("x"));
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(w->Boton[2]);
        // A single message: leaving the field and pressing the button do not both complain.
        QCOMPARE(guion.textos(), QStringList{S("este dato debe ser numérico")});
        QCOMPARE(m_presentacion.mostrados, 0);
        // an empty last sheet prints the first only
        guion.pLimpia();
        usuario::pClic(w->Campo[0]);
        w->Campo[0]->selectAll();
        usuario::pTeclea(S("3"));
        usuario::pClic(w->Campo[1]);
        w->Campo[1]->selectAll();
        usuario::pTecla(Qt::Key_Backspace);
        usuario::pClic(w->Boton[2]);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(m_presentacion.mostrados, 1);
        // Sheet 3 is beyond the last locked one, 2, and is listed all the same. The blank last
        // sheet is then filled with the first one's number.
        QCOMPARE(fHojasImpresas(), QStringList{S("3")});
        QCOMPARE(w->Campo[1]->text(), S("3"));
        // 1 to 2
        w->Campo[0]->setText(S("1"));
        w->Campo[1]->setText(S("2"));
        usuario::pClic(w->Boton[2]);
        QCOMPARE(fHojasImpresas(), (QStringList{S("1"), S("2")}));
        // 17 + 17: the 6 lines of sheet 3 from the print before are gone, so a print replaces the
        // content of the work table.
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM TempLibroTratam")), 34);
    }

    // A sheet typed with a decimal comma is written back as the user typed it and read the same
    // at "Aceptar": 1,5 to 2 prints sheet 2.
    void hojaConDecimales() {
        clsTratamientos t;
        clsAvisos avisos;
        // Numbered but not locked: the listing can print sheet 2 without fActuConta.
        QVERIFY(t.fGenera(avisos));
        frmListaLibroTra* w = fAbreListado();
        QVERIFY(w);
        clsMensajesGuion guion;
        usuario::pClic(w->Campo[0]);
        w->Campo[0]->selectAll();
        usuario::pTeclea(S("1,5"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), w->Campo[1]);
        QCOMPARE(w->Campo[0]->text(), S("1,5"));
        w->Campo[1]->selectAll();
        usuario::pTeclea(S("2"));
        usuario::pClic(w->Boton[2]);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(w->Campo[0]->text(), S("1,5"));
        QCOMPARE(m_presentacion.mostrados, 1);
        // The limit is compared with its decimals: sheet 1 is below 1,5 and stays out. Cutting 1,5
        // to 1 would bring it in.
        QCOMPARE(fHojasImpresas(), QStringList{S("2")});
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    int r = 0;
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_ventanaslibrotratam t(motor);
        // OR-ing keeps a failure of the SQLite run in the exit code when the PostgreSQL run passes
        // or is skipped.
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_ventanaslibrotratam.moc"
