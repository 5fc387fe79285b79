// Period costs and incomes on both back-ends: the entry window opened from the list windows of
// commands 1272 and 1273 (numbers per farm, an edited row renumbered, the concept's subgroup and
// group, today's date, the refusals), a save refused or killed before its commit, two processes
// numbering at once, the list (filters, subtotals, heading rows, the entry window from a heading),
// its listing and its grid print against the stored pages, and the period calculation with its
// imputation.
//
// The program re-invokes itself: tst_gastostemporales --escritor <folder> (a save held open) and
// tst_gastostemporales --numera <folder> <n> (n new rows saved one after another).

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "economics/GastosTemporales.h"
#include "economics/ui/VentanasEconomia.h"
#include "economics/ui/frmConsGastosTemporales.h"
#include "economics/ui/frmMantGastoTemporal.h"
#include "framework/RutinasForm.h"
#include "framework/ui/FFechas.h"
#include "masters/ui/VentanasMaestros.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {
// Day comes first and the year defaults to 2024, so D(15, 3) is 15 March 2024; rows that must
// match a date typed as text, such as "15/03/2024", rely on that default.
QDate D(int d, int m, int y = 2024) { return QDate(y, m, d); }
namespace C = CeldaTemporal;

// init() empties these tables before each test and then inserts the structure again. A test that
// writes to another table has to add it here, or its rows are still there for the next test.
const char* const kTablas[] = {"GrupoGastos", "SubGrupoGastos", "GastoExtraordinario", "IngresosFecha", "GastosFecha",
                               "IngresoFechaTemp", "GastoVariable", "IngresoConstante", "ImpGastVari",
                               "ImpIngresoConstante", "HistGana", "Ganado", "CLineGan"};

// Logs the statement and the engine's last description on failure, so a QVERIFY around it leaves
// the cause in the output and not just a false.
bool fEjecuta(const QString& sql, const QVariantList& v = {}) {
    if (gConFiches().fEjecuta(sql, v)) return true;
    qWarning() << sql << gConFiches().fUltimaDescripcion();
    return false;
}

// The structure: two groups, three subgroups, three concepts of each kind (the third fixed).
bool fEstructura() {
    // The concepts' Grupo column holds a subgroup code, not a group code: concept 0002 (PAJA)
    // points to subgroup 0002 (FORRAJES), which belongs to group 0001 (ALIMENTACION). Codes 0009
    // and 0077 are left undefined on purpose-neutral ground: tests use them as a missing concept
    // and a missing group.
    return fEjecuta(S("INSERT INTO GrupoGastos (Codigo, Descripcion, Orden, IdExp, GastoIngreso) VALUES "
                      "('0001', 'ALIMENTACION', '01', '01', 'G'), ('0002', 'SANIDAD', '02', '01', 'G')")) &&
           fEjecuta(S("INSERT INTO SubGrupoGastos (Codigo, SubCodigo, Descripcion, Orden, IdExp, SeObtiene) VALUES "
                      "('0001', '0001', 'PIENSOS', '01', '01', 'N'), ('0001', '0002', 'FORRAJES', '02', '01', 'N'), "
                      "('0002', '0003', 'VACUNAS', '01', '01', 'N')")) &&
           fEjecuta(S("INSERT INTO GastoExtraordinario (Codigo, Nombre, IdExp, Grupo, TipoGasto, Temporal) VALUES "
                      "('0001', 'PIENSO CEBO', '01', '0001', 'F', 'S'), ('0002', 'PAJA', '01', '0002', 'V', 'S'), "
                      "('0003', 'VACUNA', '01', '0003', 'F', 'S')")) &&
           fEjecuta(S("INSERT INTO IngresosFecha (Codigo, Nombre, IdExp, Grupo, Temporal) VALUES "
                      "('0001', 'VENTA ESTIERCOL', '01', '0001', 'S'), ('0002', 'SUBVENCION', '01', '0002', 'S'), "
                      "('0003', 'SEGURO', '01', '0003', 'S')")) &&
           fEjecuta(S("INSERT INTO GastoVariable (Codigo, Nombre, Importe, IdExp) VALUES ('0007', 'REPARTO', 1, '01')")) &&
           fEjecuta(S("INSERT INTO IngresoConstante (Codigo, Nombre, Importe, IdExp) VALUES ('0008', 'PRIMA', 1, '01')"));
}

// 30 period rows of farm 01 in each table over the three subgroups, in March 2024.
bool fTreintaFilas() {
    // Both tables get the same numbers, concepts and dates; incomes are 0.5 higher per row, so row
    // 1 is 10.25 as a cost and 10.75 as an income and the two listings cannot be mistaken for each
    // other.
    for (const char* tabla : {"GastosFecha", "IngresoFechaTemp"})
        for (int i = 1; i <= 30; ++i) {
            // Deals the rows out evenly, ten per concept: i = 1 gives 2, i = 2 gives 3, i = 3
            // gives 1. The dates repeat every four rows and fall only on days 8, 15, 22 and 1.
            const int c = (i % 3) + 1;
            const QString codigo = QString::number(c).rightJustified(4, QLatin1Char('0'));
            const QString grupo = c == 3 ? S("0002") : S("0001");
            if (!fEjecuta(S("INSERT INTO ") + S(tabla) +
                              S(" (NumReg, Codigo, Fecha, Importe, IdExp, Grupo, SubGrupo) VALUES (?, ?, ?, ?, '01', ?, ?)"),
                          {i, codigo, D(1 + (i * 7) % 28, 3), 10.25 * i + (tabla[0] == 'I' ? 0.5 : 0), grupo, codigo}))
                return false;
        }
    return true;
}

// The group and subgroup are 0001 whatever the concept, and the date is 5 March 2024; callers vary
// just the concept and the amount.
clsFilaTemporal fFila(const QString& codigo, double importe) {
    clsFilaTemporal f;
    f.codigo = codigo;
    f.fecha = D(5, 3);
    f.importe = importe;
    f.grupo = S("0001");
    f.subgrupo = S("0001");
    return f;
}

// The child that holds an edited row's save open before its commit.
int fEscritor(const QStringList& a) {
    // A child has nobody to answer a message box, so the silent handler goes in before the session
    // is opened.
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    // Argument 1 is the mode switch, so the folder is argument 2. The exit codes tell the failures
    // apart: 2 for the session, 4 for the unit of work, 5 for the save.
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    // Opened before the save and still in scope at the last return, so the row written below
    // remains uncommitted while the child is held.
    UnidadTrabajo unidad(gConFiches());
    if (!unidad.fValida()) return 4;
    qint64 n = 0;
    bool sinNumero = false;
    int error = 0;
    QString descripcion;
    // The flag true with a Where clause makes this an edit of row 2 of farm 01; fNumera passes
    // false and an empty clause for a new row. fClaseTemporal(false) selects the costs, stored in
    // GastosFecha.
    if (!fGuardaTemporal(fClaseTemporal(false), fFila(S("0002"), 77), true, S(" Where NumReg = 2 And IdExp = '01'"), n,
                         sinNumero, error, descripcion))
        return 5;
    // Has to be the last step with the unit alive: leaving the function would end the unit and
    // there would be no pending save to kill.
    return fRetieneHijo();
}

// The child that saves n new rows, one unit each.
int fNumera(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    QTextStream salida(stdout);
    salida << "listo\n";
    salida.flush();
    // The loop index is also the amount, so 15 rows carry amounts 0 to 14. A missing or
    // non-numeric count converts to 0, which saves nothing and still exits with 0.
    for (int i = 0; i < a.value(3).toInt(); ++i) {
        qint64 n = 0;
        bool sinNumero = false;
        int error = 0;
        QString descripcion;
        // No outer unit surrounds this call, unlike in fEscritor, so the two processes can take
        // turns between rows instead of one holding the table for its whole run.
        if (!fGuardaTemporal(fClaseTemporal(false), fFila(S("0001"), i), false, QString(), n, sinNumero, error, descripcion)) {
            // The parent forwards this channel, so the engine's error shows up in the test log
            // beside the non-zero exit code.
            std::fprintf(stderr, "%d %s\n", error, qPrintable(descripcion));
            pCierraSesionPrueba();
            return 3;
        }
    }
    pCierraSesionPrueba();
    return 0;
}

// Answers the period prompt once it is shown: both dates typed, then "Aceptar".
void pPeriodo(const QString& desde, const QString& hasta) {
    // Call this before the click that opens the prompt. The click blocks in the dialog's own event
    // loop, and the zero timer fires inside that loop; queued afterwards it would never get the
    // chance. The texts are captured by value because this function has returned by then.
    QTimer::singleShot(0, [desde, hasta] {
        // The timer may fire before the dialog is the active modal window, so this polls for it;
        // if it never appears, the macro records the failure and leaves the lambda.
        QTRY_VERIFY(qobject_cast<FFechas*>(QApplication::activeModalWidget()));
        auto* f = qobject_cast<FFechas*>(QApplication::activeModalWidget());
        f->Campo[0]->setText(desde);
        f->Campo[1]->setText(hasta);
        f->Command1->click();
    });
}
}  // namespace

// One instance tests one back-end. The database in g lasts for the whole run, while init()
// restores the tables and cleanup() closes the windows around each test, so the tests can run
// alone or in a different order.
class tst_gastostemporales : public QObject {
    Q_OBJECT
public:
    explicit tst_gastostemporales(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // Created in initTestCase() and not in the constructor, because the back-end may first turn
    // out to be unavailable and the run be skipped.
    std::unique_ptr<clsGranjaGastos> g;
    clsAnfitrionPrueba m_anfitrion;
    // Receives the PDF files of imprime() and is removed together with the test object.
    QTemporaryDir m_salida;

    // Opens the list through its menu command: 1272 for costs, 1273 for incomes. Callers keep the
    // result in a QPointer, which turns null if the window is deleted.
    frmConsGastosTemporales* fLista(long comando) {
        auto* w = fAbreComando<frmConsGastosTemporales>(m_anfitrion, comando);
        return w;
    }
    // Lists the rows again with the current filters. The tests reach the panel's tasks by
    // position: 1 new, 2 edit, 4 listing, 8 show, 12 impute, 13 remove the imputation; inserting a
    // task shifts these numbers throughout.
    void pMostrar(frmConsGastosTemporales* w) { QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 8), Qt::LeftButton); }
    QVector<QStringList> fFilas(const char* sql) { return fFilasTexto(gConFiches(), S(sql)); }
    // A file that was not produced gives an empty text, so the caller's content check fails on it.
    QString fPdf(const QString& ruta) { return QFile::exists(ruta) ? clsFicherosInforme::fTextoPdf(ruta) : QString(); }

private slots:
    // A skip here skips the test functions too, so a machine without the server still passes. The
    // host and the window registrations are installed once, before any test opens a command.
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
            QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
        g = std::make_unique<clsGranjaGastos>(m_motor);
        QVERIFY2(g->fValida(), qPrintable(g->fError()));
        gConfiguracion().NombreExplotacion = S("GRANJA LOS PRADOS");
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMaestros();
        pRegistraVentanasEconomia();
    }
    void init() {
        // Typed and expected texts are Spanish, such as "150,5" and "3.000,00"; the locale is set
        // explicitly so that the machine's own settings do not decide how they are read.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        for (const char* t : kTablas) QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(fEstructura());
    }
    void cleanup() {
        // Closes windows that a failed test left open, since a QVERIFY returns at once and skips
        // the rest of its function. Qt defers the deletion of a closed window, so the pointers in
        // this list stay valid during the loop.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<clsVentanaDatos*>(w)) w->close();
        // Deferred deletions otherwise wait for the event loop; sending them now destroys the
        // windows before the next test looks for an open one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void cleanupTestCase() {
        // The order matters: the windows are closed by the cleanup() call while the database still
        // exists, and only then are the database and the session released.
        pInstalaAnfitrion(nullptr);
        cleanup();
        g.reset();
        pCierraSesionPrueba();
    }

    // A new row from "Nuevo": the concept fills its subgroup and group, an empty date is today;
    // the farm's first row is 1 while another farm has 1 to 5; the window stays for the next.
    void entradaNueva() {
        // These rows belong to farm 02. Numbering over the whole table would give the new row 6;
        // numbering per farm gives 1.
        for (int i = 1; i <= 5; ++i)
            QVERIFY(fEjecuta(S("INSERT INTO GastosFecha (NumReg, Codigo, Fecha, Importe, IdExp, Grupo, SubGrupo) "
                               "VALUES (?, '0001', ?, 1, '02', '0001', '0001')"),
                             {i, D(1, 3)}));
        // Stands in for the message boxes: pEncola queues the button for the next one and must
        // come before the action that asks, and textos() keeps what was shown. Where nothing is
        // queued the test expects no message.
        clsMensajesGuion guion;
        QPointer<frmConsGastosTemporales> w = fLista(1272);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Mantenimiento Gastos Temporales"));
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 1), Qt::LeftButton);
        QPointer<frmMantGastoTemporal> e = fVentanaAbierta<frmMantGastoTemporal>();
        QVERIFY(e);
        // The list is disabled while its entry window is open; the last check of this test waits
        // for it to be enabled again.
        QVERIFY(!w->isEnabled());
        // The simulated keys go to the focused widget, so the window must be active before
        // anything is typed.
        e->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e));
        QCOMPARE(e->windowTitle(), S("Imputación de Gastos Temporales"));
        QTRY_VERIFY(e->Campo[0]->hasFocus());
        usuario::pTeclea(S("0002"));
        // Leaving the field triggers the lookup: concept 0002 brings subgroup 0002, and that
        // subgroup brings group 0001.
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(e->lblGasto->text(), S("PAJA"));
        QCOMPARE(e->Campo[4]->text(), S("0002"));
        QCOMPARE(e->Campo[3]->text(), S("0001"));
        QCOMPARE(e->lblGrupo->text(), S("ALIMENTACION"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(e->Campo[1]->text(), QDate::currentDate().toString(S("dd/MM/yyyy")));
        usuario::pTeclea(S("150,5"));
        usuario::pClic(e->Boton[2]);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
        QVERIFY(e && e->isVisible());
        // An empty concept field shows that the window was reset for another entry after the save,
        // not merely left open.
        QCOMPARE(e->Campo[0]->text(), QString());
        QCOMPARE(fFilas("SELECT NumReg, Codigo, Importe, Grupo, SubGrupo FROM GastosFecha WHERE IdExp = '01'"),
                 (QVector<QStringList>{{"1", "0002", "150.5", "0001", "0002"}}));
        // The half-open range from today to tomorrow matches the row whatever time of day is
        // stored with the date.
        QCOMPARE(g->fCuenta(S("SELECT COUNT(*) FROM GastosFecha WHERE IdExp = '01' AND Fecha >= ? AND Fecha < ?"),
                            {QDate::currentDate(), QDate::currentDate().addDays(1)}),
                 1);
        // an amount left empty, and a concept whose subgroup has no row
        QVERIFY(fEjecuta(S("INSERT INTO GastoExtraordinario (Codigo, Nombre, IdExp, Grupo, TipoGasto, Temporal) VALUES "
                           "('0005', 'HUERFANO', '01', '0099', 'F', 'S')")));
        // The amount is still empty after the reset, which is what gets refused here. Each refusal
        // queues its own answer, and pLimpia() clears the record so that the next comparison sees
        // a single message.
        e->Campo[0]->setText(S("0001"));
        guion.pEncola(Boton::Aceptar);
        e->LPBoton(2);
        QCOMPARE(guion.textos(), QStringList{S("Dato no numérico")});
        guion.pLimpia();
        // Concept 0005 exists but its subgroup 0099 does not; with the amount now valid, the check
        // reaches the subgroup.
        e->Campo[0]->setText(S("0005"));
        e->Campo[2]->setText(S("3"));
        guion.pEncola(Boton::Aceptar);
        e->LPBoton(2);
        QCOMPARE(guion.textos(), QStringList{S("Subgrupo de gastos no existe")});
        guion.pLimpia();
        e->Campo[0]->setText(S("9999"));
        guion.pEncola(Boton::Aceptar);
        e->LPBoton(2);
        QCOMPARE(guion.textos(), QStringList{S("Codigo no existe")});
        // Still the one row saved at the start, so none of the three refusals stored anything.
        QCOMPARE(g->fCuenta(S("SELECT COUNT(*) FROM GastosFecha WHERE IdExp = '01'")), 1);
        e->LPBoton(0);
        QTRY_VERIFY(w->isEnabled());
    }

    // An edited row is stored under the farm's highest number + 1 with the concept's group, and
    // the window closes; "Borrar" deletes and closes.
    void entradaEdicion() {
        // Row i has date i March and amount 10 * i, so number, date and amount identify the same
        // row in the checks below.
        for (int i = 1; i <= 3; ++i)
            QVERIFY(fEjecuta(S("INSERT INTO GastosFecha (NumReg, Codigo, Fecha, Importe, IdExp, Grupo, SubGrupo) "
                               "VALUES (?, '0001', ?, ?, '01', '0001', '0001')"),
                             {i, D(i, 3), 10.0 * i}));
        // Farm 02 already has a 9. An edit in farm 01 must therefore become 4, its own highest 3
        // plus 1, and not 10.
        QVERIFY(fEjecuta(S("INSERT INTO GastosFecha (NumReg, Codigo, Fecha, Importe, IdExp, Grupo, SubGrupo) "
                           "VALUES (9, '0001', ?, 1, '02', '0001', '0001')"),
                         {D(1, 3)}));
        clsMensajesGuion guion;
        QPointer<frmConsGastosTemporales> w = fLista(1272);
        QVERIFY(w);
        pMostrar(w);
        clsModeloReport* m = w->elGrid->fModelo();
        QCOMPARE(m->fNumFilas(), 4);  // one heading and three rows
        // Row 0 is the heading, so with a single subgroup grid row 2 is also entry number 2.
        w->elGrid->pSeleccionaFila(2);
        QCOMPARE(m->fValor(2, C::NumReg).toInt(), 2);
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 2), Qt::LeftButton);
        QPointer<frmMantGastoTemporal> e = fVentanaAbierta<frmMantGastoTemporal>();
        QVERIFY(e);
        QCOMPARE(fValorNumero(e->Campo[5]->text()), 2.0);
        // In an edit the concept and the number are locked; only the other fields can change.
        QVERIFY(!e->Campo[0]->isEnabled() && !e->Campo[5]->isEnabled());
        QCOMPARE(e->Campo[1]->text(), S("02/03/2024"));
        // The save takes the group from the concept again, so the 0002 put here is stored as 0001.
        e->Campo[3]->setText(S("0002"));  // another group than the concept's
        e->Campo[2]->setText(S("25"));
        e->LPBoton(2);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
        QTRY_VERIFY(!e);
        // Entry 2 is gone and its amount, now 25, sits under number 4; the gap at 2 is not filled.
        QCOMPARE(fFilas("SELECT NumReg, Importe, Grupo FROM GastosFecha WHERE IdExp = '01' ORDER BY NumReg"),
                 (QVector<QStringList>{{"1", "10", "0001"}, {"3", "30", "0001"}, {"4", "25", "0001"}}));
        // the list shows the old number until it is listed again; a heading opens its first row
        QCOMPARE(m->fValor(2, C::NumReg).toInt(), 2);
        pMostrar(w);
        QVERIFY(fEsCabeceraTemporal(*m, 0));
        // A heading has no entry of its own, so the double click opens the first one below it,
        // number 1.
        QVERIFY(usuario::fDobleClicEn(w->elGrid, m->fIndiceDe(0, C::Detalle)));
        QPointer<frmMantGastoTemporal> h = fVentanaAbierta<frmMantGastoTemporal>();
        QVERIFY(h);
        QCOMPARE(fValorNumero(h->Campo[5]->text()), 1.0);
        guion.pEncola(Boton::Si);
        h->LPBoton(3);
        // Accepts either outcome of closing, a deleted window or a hidden one.
        QTRY_VERIFY(!h || !h->isVisible());
        QCOMPARE(g->fCuenta(S("SELECT COUNT(*) FROM GastosFecha WHERE IdExp = '01' AND NumReg = 1")), 0);
    }

    // An entry changed as a user does it: its row reached by a click and the arrow key, "Modificar"
    // clicked, the amount typed after Tab, "Aceptar" clicked.
    void edicionConTeclas() {
        for (int i = 1; i <= 3; ++i)
            QVERIFY(fEjecuta(S("INSERT INTO GastosFecha (NumReg, Codigo, Fecha, Importe, IdExp, Grupo, SubGrupo) "
                               "VALUES (?, '0001', ?, ?, '01', '0001', '0001')"),
                             {i, D(i, 3), 10.0 * i}));
        clsMensajesGuion guion;
        QPointer<frmConsGastosTemporales> w = fLista(1272);
        QVERIFY(w);
        pMostrar(w);
        clsModeloReport* m = w->elGrid->fModelo();
        QCOMPARE(m->fNumFilas(), 4);
        // The click puts both the current row and the focus on the grid; without the focus the
        // Down key would go elsewhere and "Modificar" would open the wrong entry.
        QVERIFY(usuario::fClicEn(w->elGrid, m->fIndiceDe(1, C::Detalle)));
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(w->elGrid));
        usuario::pTecla(Qt::Key_Down);
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 2), Qt::LeftButton);
        QPointer<frmMantGastoTemporal> e = fVentanaAbierta<frmMantGastoTemporal>();
        QVERIFY(e);
        QCOMPARE(fValorNumero(e->Campo[5]->text()), 2.0);
        e->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e));
        // Focus starts on the date because the concept field is disabled in an edit, so a single
        // Tab reaches the amount.
        QTRY_VERIFY(e->Campo[1]->hasFocus());
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(e->Campo[2]));
        // The old amount is 20 and the stored result is 25, so the typed text has to replace the
        // field's contents rather than add to them.
        usuario::pTeclea(S("25"));
        usuario::pClic(e->Boton[2]);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
        QTRY_VERIFY(!e);
        QCOMPARE(fFilas("SELECT NumReg, Importe FROM GastosFecha WHERE IdExp = '01' ORDER BY NumReg"),
                 (QVector<QStringList>{{"1", "10"}, {"3", "30"}, {"4", "25"}}));
    }

    // A refused insert and a save killed before its commit leave the old row and its number;
    // two processes numbering at once never share a number.
    void todoONada() {
        for (int i = 1; i <= 2; ++i)
            QVERIFY(fEjecuta(S("INSERT INTO GastosFecha (NumReg, Codigo, Fecha, Importe, IdExp, Grupo, SubGrupo) "
                               "VALUES (?, '0001', ?, ?, '01', '0001', '0001')"),
                             {i, D(i, 3), 10.0 * i}));
        const auto antes = fFilas("SELECT NumReg, Codigo, Importe FROM GastosFecha ORDER BY NumReg");
        // The condition holds for every row, so the engine refuses the write in the middle of the
        // save.
        QVERIFY(g->fDisparadorFallo(S("1 = 1"), S("GastosFecha")));
        qint64 n = 0;
        bool sinNumero = false;
        int error = 0;
        QString descripcion;
        QVERIFY(!fGuardaTemporal(fClaseTemporal(false), fFila(S("0002"), 5), true, S(" Where NumReg = 2 And IdExp = '01'"),
                                 n, sinNumero, error, descripcion));
        // Separates the two ways to fail: the save was refused by the engine, not for want of a
        // number.
        QVERIFY(!sinNumero);
        // Must go before the next steps, which write to the same table from other processes.
        QVERIFY(g->fQuitaDisparador(S("GastosFecha")));
        QCOMPARE(fFilas("SELECT NumReg, Codigo, Importe FROM GastosFecha ORDER BY NumReg"), antes);
        // Uses this program's --escritor mode on the same folder: the child edits row 2 and is
        // killed while its unit is still open.
        QVERIFY(fMataEscritorRetenido(g->fDatos().fCarpeta()));
        QCOMPARE(fFilas("SELECT NumReg, Codigo, Importe FROM GastosFecha ORDER BY NumReg"), antes);

        // Starts from an empty table, so the numbers can be checked as exactly 1 to 30.
        QVERIFY(fEjecuta(S("DELETE FROM GastosFecha")));
        constexpr int kPorProceso = 15;
        QObject padre;
        QVector<QProcess*> hijos;
        // Both children are started before either is waited for, so that their saves can overlap.
        for (int i = 0; i < 2; ++i) {
            // Owned by padre, so an early return from a failed check destroys the process objects,
            // and QProcess kills a child that is still running.
            auto* p = new QProcess(&padre);
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationFilePath(),
                     {S("--numera"), g->fDatos().fCarpeta(), QString::number(kPorProceso)});
            hijos << p;
        }
        for (QProcess* p : hijos) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
        }
        // Two times 15 rows: 30 rows with 30 distinct numbers between 1 and 30 leave no room for a
        // duplicate or a gap.
        QCOMPARE(fFilas("SELECT COUNT(*), COUNT(DISTINCT NumReg), MIN(NumReg), MAX(NumReg) FROM GastosFecha"),
                 (QVector<QStringList>{{"30", "30", "1", "30"}}));
    }

    // The list's filters and totals over the 30 rows, a row of a missing group, a deleted concept.
    void lista() {
        QVERIFY(fTreintaFilas());
        // Row 40 has a group that does not exist and row 41 a concept that does not exist; the
        // list treats them differently, leaving out the first and showing the second.
        QVERIFY(fEjecuta(S("INSERT INTO GastosFecha (NumReg, Codigo, Fecha, Importe, IdExp, Grupo, SubGrupo) VALUES "
                           "(40, '0001', ?, 500, '01', '0077', '0001'), (41, '0009', ?, 7, '01', '0002', '0003')"),
                         {D(2, 3), D(3, 3)}));
        clsMensajesGuion guion;
        QPointer<frmConsGastosTemporales> w = fLista(1272);
        QVERIFY(w);
        clsModeloReport* m = w->elGrid->fModelo();
        pMostrar(w);
        QCOMPARE(w->lblTotal->text(), S("Total..: 31"));  // the row of a missing group never shows
        // 31 entries plus one heading for each of the three subgroups.
        QCOMPARE(m->fNumFilas(), 34);
        QCOMPARE(m->fNumGrupos(), 2);
        // the totals equal the sums of the rows whose concept exists
        const double sub3 = g->fSuma(S("SELECT SUM(Importe) FROM GastosFecha WHERE SubGrupo = '0003' AND Codigo <> '0009'"));
        // Rows of concepts 0001 and 0002 sum to 310 * 10.25 = 3177.5; row 40 is outside because
        // its group is 0077. The subtotal of subgroup 0003 is 155 * 10.25 = 1588.75, without the 7
        // of the deleted concept.
        const double grupo1 = g->fSuma(S("SELECT SUM(Importe) FROM GastosFecha WHERE Grupo = '0001'"));
        for (int f = 0; f < m->fNumFilas(); ++f) {
            if (m->fValor(f, C::SubGrupo).toString().startsWith(S("0003"))) QCOMPARE(m->fValor(f, C::ImpSubG).toDouble(), sub3);
            if (m->fValor(f, C::Grupo).toString().startsWith(S("0001"))) QCOMPARE(m->fValor(f, C::ImpGrupo).toDouble(), grupo1);
        }
        QCOMPARE(m->fPrevia(0), S("      SUB GRUPO DE GASTOS 0001 PIENSOS       IMPORTE TOTAL DE GASTOS.....") +
                                    m->fTexto(0, C::ImpSubG).chopped(1));
        QCOMPARE(m->fFila(0).fondo, QColor(224, 224, 224));
        QCOMPARE(m->fPie(C::Detalle), S("  Importe total de gastos..........."));
        // The footer, unlike the subtotal, does include the 7 of row 41: 465 * 10.25 + 7 =
        // 4773.25. Only the 500 of row 40 is left out.
        QCOMPARE(m->fPie(C::Importe),
                 fFormatoNumero(g->fSuma(S("SELECT SUM(Importe) FROM GastosFecha WHERE Grupo <> '0077'")), S("###,##0.00")));
        QVERIFY(m->fCaptionGrupo(0).contains(S("Importe Total..........: ")));
        // "Gasto Fijo" hides the deleted concept and the variable ones; "Todos" lists them
        usuario::pClic(w->rdoTipGasto[0]);
        pMostrar(w);
        // Ten rows of concept 0001 and ten of 0003, the two of type F; 0002 is of type V, and row
        // 41 has no concept to take a type from.
        QCOMPARE(w->lblTotal->text(), S("Total..: 20"));
        usuario::pClic(w->rdoTipGasto[2]);
        // one date alone filters nothing; both do
        w->Campo[1]->setText(S("10/03/2024"));
        pMostrar(w);
        QCOMPARE(w->lblTotal->text(), S("Total..: 31"));
        w->Campo[2]->setText(S("10/03/2024"));
        pMostrar(w);
        // The fixture's rows fall on days 1, 8, 15 and 22 and the two added ones on 2 and 3, so
        // the expected count for 10 March is 0. The upper bound is the next day, excluded.
        QCOMPARE(w->lblTotal->text(),
                 S("Total..: ") + QString::number(g->fCuenta(S("SELECT COUNT(*) FROM GastosFecha WHERE Fecha >= ? AND "
                                                               "Fecha < ? AND Grupo <> '0077'"),
                                                            {D(10, 3), D(11, 3)})));
        // a field check stops the listing and keeps the grid
        const int antes = m->fNumFilas();
        w->Campo[3]->setText(S("0099"));
        guion.pEncola(Boton::Aceptar);
        pMostrar(w);
        QCOMPARE(guion.textos(), QStringList{S("Grupo de Gastos no existe")});
        // The refusal comes before the grid is cleared, so the previous result stays on screen.
        QCOMPARE(m->fNumFilas(), antes);
    }

    // The listing of the 30 rows (costs and incomes) and the grid's print against the stored pages;
    // an empty list prints nothing.
    void imprime_data() {
        // The reference name serves twice, for the PDF written to the temporary folder and for the
        // stored text it is compared with.
        QTest::addColumn<int>("comando");
        QTest::addColumn<QString>("referencia");
        QTest::addColumn<int>("paginas");
        QTest::newRow("costs") << 1272 << "LInfGastosTemporales" << 1;
        QTest::newRow("incomes") << 1273 << "LInfIngresosTemporales" << 1;
    }
    void imprime() {
        QFETCH(int, comando);
        QFETCH(QString, referencia);
        QFETCH(int, paginas);
        clsMensajesGuion guion;
        QPointer<frmConsGastosTemporales> w = fLista(comando);
        QVERIFY(w);
        const QString ruta = QDir(m_salida.path()).filePath(referencia);
        // The export path is given without its extension, which the window adds; mRutaGrid below
        // takes the full file name. The table is still empty here, so the listing has nothing to
        // write.
        w->mRutaExporta = ruta + S("_vacio");
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 4), Qt::LeftButton);
        QVERIFY(!QFile::exists(w->mRutaExporta + S(".pdf")));
        QVERIFY(fTreintaFilas());
        pMostrar(w);
        w->txtTitulo->setText(S("MARZO 2024"));
        w->mRutaExporta = ruta;
        // With any earlier file gone, the text read below can only come from this print.
        QFile::remove(ruta + S(".pdf"));
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 4), Qt::LeftButton);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
        // The listing goes through the work table TempGastosTemp, which must hold just the 30 rows
        // of this run.
        QCOMPARE(g->fCuenta(S("SELECT COUNT(*) FROM TempGastosTemp")), 30);
        const QString texto = fPdf(ruta + S(".pdf"));
        QVERIFY(texto.contains(comando == 1273 ? S("INFORME DE INGRESOS") : S("INFORME DE GASTOS")));
        QString error;
        QVERIFY2(fComparaPaginas(fRutaPrueba(S("economics/referencias/") + referencia + S(".txt")), texto, paginas, error),
                 qPrintable(error));
        w->mRutaGrid = ruta + S("_grid.pdf");
        w->pImprimeGrid();
        const QString grid = fPdf(w->mRutaGrid);
        QVERIFY(grid.contains(S("MARZO 2024")));
        // The page count comes from the PDF itself here, while the listing above is compared over
        // the number of pages given in the data row.
        QVERIFY2(fComparaPaginas(fRutaPrueba(S("economics/referencias/") + referencia + S("_grid.txt")), grid,
                                 clsFicherosInforme::fPaginasPdf(w->mRutaGrid), error),
                 qPrintable(error));
        QVERIFY(clsFicherosInforme::fPaginasPdf(w->mRutaGrid) >= 1);
    }

    // The period calculation: a month with 3000 and 10 exit lines, one day, no exits; the
    // imputation asks first and writes through the mass imputation.
    void periodo_data() {
        // The daily figure is total / exits / days: 3000 / 10 / 30 = 10,00 for 1 to 31 March,
        // which counts as 30 days, and 3000 / 10 / 1 = 300,00 for a single day, which counts as 1.
        // Without exits the result is 0,00 instead of a division by zero.
        QTest::addColumn<int>("comando");
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<int>("salidas");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("dia");
        QTest::newRow("a month") << 1272 << "01/03/2024" << "31/03/2024" << 10 << "3.000,00" << "10,00";
        QTest::newRow("one day") << 1272 << "15/03/2024" << "15/03/2024" << 10 << "3.000,00" << "300,00";
        QTest::newRow("no exits") << 1272 << "01/03/2024" << "31/03/2024" << 0 << "3.000,00" << "0,00";
        QTest::newRow("incomes") << 1273 << "01/03/2024" << "31/03/2024" << 10 << "3.000,00" << "10,00";
    }
    void periodo() {
        QFETCH(int, comando);
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(int, salidas);
        QFETCH(QString, total);
        QFETCH(QString, dia);
        const bool ingresos = comando == 1273;
        const QString tabla = ingresos ? S("IngresoFechaTemp") : S("GastosFecha");
        // Rows 1 and 2 make up the 3000. Row 2 counts although its concept and group do not exist,
        // unlike in the list; row 3 is in April and row 4 belongs to farm 02, so neither is added.
        QVERIFY(fEjecuta(S("INSERT INTO ") + tabla + S(" (NumReg, Codigo, Fecha, Importe, IdExp, Grupo, SubGrupo) VALUES "
                                                      "(1, '0001', ?, 1000, '01', '0001', '0001'), "
                                                      "(2, '0009', ?, 2000, '01', '0077', '0001'), "
                                                      "(3, '0001', ?, 999, '01', '0001', '0001'), "
                                                      "(4, '0001', ?, 999, '02', '0001', '0001')"),
                         {D(15, 3), D(15, 3), D(15, 4), D(15, 3)}));
        // The animals ES0000, ES0001 and so on leave on 15 March, inside both the month and the
        // one-day period.
        for (int i = 0; i < salidas; ++i)
            QVERIFY(g->fAnimal(S("ES%1").arg(i, 4, 10, QLatin1Char('0')), D(1, 1), D(15, 3)));
        // Leaves one day after the month ends, so it must be neither counted nor imputed.
        QVERIFY(g->fAnimal(S("ESFUERA"), D(1, 1), D(1, 4)));
        clsMensajesGuion guion;
        QPointer<frmConsGastosTemporales> w = fLista(comando);
        QVERIFY(w);
        // no destination chosen
        guion.pEncola(Boton::Aceptar);
        // The missing destination is refused before the period is asked for, which is why no
        // pPeriodo() call precedes this click.
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 12), Qt::LeftButton);
        QCOMPARE(guion.textos(), QStringList{S("Debe elegir el tipo gasto donde se va a descargar la imputación animal día")});
        guion.pLimpia();
        pPeriodo(desde, hasta);
        // This button only calculates and fills the three labels; the imputation further down asks
        // for the period again.
        w->XpGraphicalPButton1->click();
        QCOMPARE(w->lblImpor->text(), total);
        QCOMPARE(w->lblAni->text(), QString::number(salidas));
        QCOMPARE(w->lblDias->text(), dia);
        QVERIFY(guion.dialogos().isEmpty());
        // imputed to the animals that left, after the question
        QCOMPARE(w->cmbGasto->count(), 1);
        w->cmbGasto->setCurrentIndex(0);
        pPeriodo(desde, hasta);
        // Two answers in order: yes to the question, then accept for the message that follows.
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 12), Qt::LeftButton);
        QVERIFY(!guion.textos().isEmpty());
        QCOMPARE(guion.textos().first(), S("Se va a proceder a imputar el importe de ") + dia +
                                             (ingresos ? S("€ por animal, en concepto de ") : S("€/día, en concepto de ")) +
                                             (ingresos ? S("PRIMA") : S("REPARTO")));
        const QString imputaciones = ingresos ? S("ImpIngresoConstante") : S("ImpGastVari");
        const QString destino = ingresos ? S("IngresoConstante") : S("GastoVariable");
        QCOMPARE(g->fCuenta(S("SELECT COUNT(*) FROM ") + imputaciones), salidas);
        const double esperado = salidas == 0 ? 0 : desde == hasta ? 300.0 : 10.0;
        // The destination's amount, 1 in the fixture, is replaced by the calculated one, and by 0
        // when no animal left.
        QCOMPARE(g->fSuma(S("SELECT Importe FROM ") + destino), esperado);
        // With no imputations MAX returns null, so the amount is compared only when there are
        // rows.
        if (salidas > 0) QCOMPARE(g->fSuma(S("SELECT MAX(Importe) FROM ") + imputaciones), esperado);
        // removed again, after its question
        guion.pLimpia();
        // Removing also asks for the period, because its question quotes the daily amount.
        pPeriodo(desde, hasta);
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 13), Qt::LeftButton);
        QVERIFY(guion.textos().value(0).startsWith(S("Se va a proceder a Eliminar el gasto de ") + dia));
        QCOMPARE(g->fCuenta(S("SELECT COUNT(*) FROM ") + imputaciones), 0);
    }
};

// The child modes are tried before the test runner, so a process started with one of them does its
// single job and returns its own exit code. Without arguments value(1) is an empty string and the
// tests run.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    if (args.value(1) == QLatin1String("--numera")) return fNumera(args);
    return fEjecutaEnMotores<tst_gastostemporales>(argc, argv);
}

#include "tst_gastostemporales.moc"
