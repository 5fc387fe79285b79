// The treatment queries driven offscreen from their commands on both back-ends: the treatment
// query (1144) with its filters, checks, ages, withdrawal states and marks, the prints of its
// context menus (register sheets, book sheets against the golden page, medication totals) and
// its listing; the treated animals query (1281) with its register kinds, "Not", ages in whole
// months, its detailed child lines and its listings; and the capture of one treatment for the
// ticked animals through the batch dialog.

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QThread>
#include <QtTest>
#include <cstdio>

#include "ProcesoHijo.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsDatosTratamientos.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsGranjaCertificacion.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "clsTratamientosPrueba.h"
#include "RutasPrueba.h"
#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "health/treatments/ConsultaTratados.h"
#include "health/treatments/ConsultasTratamientos.h"
#include "health/treatments/clsTratamientos.h"
#include "health/treatments/ui/VentanasTratamientos.h"
#include "health/treatments/ui/frmCapCantiRecNew.h"
#include "health/treatments/ui/frmConsTratamientos.h"
#include "health/treatments/ui/frmConstTratam.h"
#include "health/treatments/ui/frmManTratamiento.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "reports/clsInformePreparado.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {

using D = clsDatosTratamientos;
// Read once when the program starts, so the dates the tests write and those they expect are
// counted from the same day. The withdrawal, age and default exit date tests build on it instead
// of asking for the date again.
const QDate kHoy = QDate::currentDate();

// An animal's entry line, its exit line when it left, and its census row while it is there.
void pAnimal(const QString& codigo, const QDate& nacido, const QDate& alta, const QDate& baja = QDate(),
             double hojaAlta = 1, double hojaBaja = 0, const QString& guiaAlta = S("GA-1"),
             const QString& guiaBaja = S("GB-1"), const QString& asoc = QString()) {
    // A failed check here ends this helper and marks the test as failed, but the test itself goes
    // on, as QVERIFY2 returns only from the function it stands in. The same holds for pTrat and
    // pMenuGrid.
    clsConexionBD& f = gConFiches();
    // An unknown birth date is bound as a null of date type rather than as an invalid date.
    // tratadosMedicacionYDetalle relies on it for its animal without birth date.
    const QVariant nac = nacido.isValid() ? QVariant(nacido) : QVariant(QMetaType(QMetaType::QDate));
    // The entry line is written for an animal that left as well, so one that came and went has two
    // lines. The short number is the last four characters of the code: ES0123456789 gets 6789, and
    // a code such as ES01 is its own short number.
    QVERIFY2(f.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, Alta_Baja, FechaAlta, GuiaAlta, FecNac, "
                          "Sexo, CodAsoc1, NumAbre, IdExp) VALUES (?, 1, ?, 'A', ?, ?, ?, 'H', ?, ?, '01')"),
                        {hojaAlta, codigo, alta, guiaAlta, nac, asoc, codigo.right(4)}),
             qPrintable(f.fUltimaDescripcion()));
    // The exit line repeats the entry's sheet, date and guide and adds its own sheet in NumUltHoj.
    // With hojaAlta 4 and hojaBaja 7, the entry line has NumHoja 4, and the exit line has NumHoja
    // 4 and NumUltHoj 7.
    if (baja.isValid()) {
        QVERIFY2(f.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, NumUltHoj, Codigo, Alta_Baja, FechaAlta, FechaBaja, "
                              "GuiaAlta, GuiaBaja, FecNac, Sexo, CausaBaja, CodAsoc1, IdExp) "
                              "VALUES (?, 2, ?, ?, 'B', ?, ?, ?, ?, ?, 'H', 'C1', ?, '01')"),
                            {hojaAlta, hojaBaja, codigo, alta, baja, guiaAlta, guiaBaja, nac, asoc}),
                 qPrintable(f.fUltimaDescripcion()));
        // An animal that left gets no census row. A test can therefore call this twice for one
        // code, first with an exit date and then without, and the animal ends with two stays in
        // the history and a single row in Ganado.
        return;
    }
    QVERIFY2(f.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, FechaAlt, FechaNac, Macho, GuiaAlta) "
                          "VALUES (?, ?, '01', ?, ?, 'H', ?)"),
                        {codigo, codigo.right(4), alta, nac, guiaAlta}),
             qPrintable(f.fUltimaDescripcion()));
}

// A treatment with its withdrawal days and date kept as every writer keeps them.
void pTrat(const QString& codigo, const QDate& fecha, const QString& medicamento = S("M001"), double dias = 10,
           const QString& receta = S("R1"), double hoja = 9999999) {
    // The days and the end of the withdrawal are stored with the treatment: 10 days from
    // 01/03/2023 give 11/03/2023. A later change of the medicine's days does not touch these rows,
    // which consultaSupresion depends on.
    QVERIFY2(gConFiches().fEjecuta(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, "
                                     "Naturaleza, Proveedor, Cantidad, NumReceta, FecSupresion, NumOrden, NumHoja, "
                                     "FechaFintrata, IdExp) VALUES (?, ?, ?, ?, 'N001', 'P001', 2, ?, ?, 9999999, ?, ?, '01')"),
                                   {codigo, medicamento, fecha, dias, receta, fecha.addDays(qint64(dias)), hoja, fecha}),
             qPrintable(gConFiches().fUltimaDescripcion()));
}

// The texts come in the order of the grid, so comparing the list checks the order of the rows and
// their number along with their contents.
QStringList fCeldas(const clsReportControl* g, int celda) {
    QStringList r;
    for (int i = 0; i < g->fModelo()->fNumFilas(); ++i) r << g->fModelo()->fTexto(i, celda);
    return r;
}

// A field's text replaced as the user does: a click in it, the text selected, the new typed.
void pEscribe(QLineEdit* c, const QString& texto) {
    // The focus stays in the field afterwards. A test that wants the check made on leaving it
    // sends Tab itself; otherwise the next click elsewhere takes the focus away.
    usuario::pClic(c);
    c->selectAll();
    // Typing an empty text would send no key and leave the old text selected but in place, so
    // Backspace removes it.
    if (texto.isEmpty()) usuario::pTecla(Qt::Key_Backspace);
    else usuario::pTeclea(texto);
}

// The context menu of a grid on its row `fila`, and its entry `entrada` (1 first) chosen with
// the arrow keys and Enter.
void pMenuGrid(clsReportControl* g, int fila, int entrada) {
    // The row is clicked first because the menu's entries act on the focused row, for instance the
    // single treatment whose sheet is printed.
    const QModelIndex i = g->fModelo()->fIndiceDe(fila, 1);
    QVERIFY(usuario::fClicEn(g, i));
    const QPoint p = g->visualRect(i).center();
    // The keys are scheduled before the event is sent, because sendEvent does not return until the
    // grid has handled it, and a menu that runs inside that handling still lets timers fire.
    // Without a popup after 50 ms nothing is pressed.
    QTimer::singleShot(50, [entrada] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        // No entry is current when the menu opens, so the first Down lands on the first entry:
        // entrada 2 takes two presses and then Enter.
        for (int k = 0; k < entrada; ++k) QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent e(QContextMenuEvent::Mouse, p, g->viewport()->mapToGlobal(p));
    QApplication::sendEvent(g->viewport(), &e);
}

// The text of a prepared listing, through its PDF.
QString fTextoInforme(const clsInformePreparado& informe) {
    QTemporaryDir dir;
    QString error;
    const QString pdf = dir.filePath(QStringLiteral("informe.pdf"));
    // When the PDF cannot be written the error takes the place of the text, so a caller that looks
    // for an expected word fails and prints the reason. A caller that checks just for absent words
    // would pass on such an error, so look for at least one present word too.
    if (!informe.documento.fGuardaPdf(pdf, error)) return error;
    return clsFicherosInforme::fTextoPdf(pdf);
}

// Another session on the farm file, as a second process has it.
bool fOtraSesion(clsConexionBD& otra) {
    return otra.fAbreBD(gSesion().con.rutaFiches);
}

// Runs `accion` on the batch dialog each time one opens.
class clsDialogosLote : public QObject {
public:
    // The dialogs open inside the click that starts the capture, and that click returns after the
    // last one is answered. A test cannot act on them in sequence, so this object must exist
    // before the click and its timer finds them from within.
    explicit clsDialogosLote(std::function<void(frmCapCantiRecNew*, int)> accion) : m_accion(std::move(accion)) {
        m_t.setInterval(10);
        QObject::connect(&m_t, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<frmCapCantiRecNew*>(w); d && d->isVisible()) {
                    // A dialog already handed over is skipped while it stays visible, so each gets
                    // one answer even if it refuses it. The mark is set before the action runs,
                    // since the action's clicks can process events and bring this timer in again.
                    if (m_actual == d) return;
                    m_actual = d;
                    // The action also receives the dialog's number, counted from 1, which lets
                    // capturaDosAnimales answer the first and cancel the second. The same counter
                    // tells the tests how many dialogs were opened.
                    m_accion(d, ++abiertos);
                    return;
                }
        });
        m_t.start();
    }
    int abiertos = 0;

private:
    std::function<void(frmCapCantiRecNew*, int)> m_accion;
    QTimer m_t;
    // A guarded pointer goes back to null when its dialog is destroyed, so a later dialog created
    // at the same address is still taken as a new one.
    QPointer<frmCapCantiRecNew> m_actual;  // the dialog answered last, while it lives
};

// The batch dialog answered: the prescription number and, when given, its veterinarian.
void pLote(frmCapCantiRecNew* d, const QString& receta, const QString& veterinario = QString()) {
    // Without a veterinarian just the prescription number is given. With one, the box is ticked,
    // the veterinarian and the supplier are chosen with the mouse, and a dose text made from the
    // number is set, which the test later reads back from Recetas.
    if (!veterinario.isEmpty()) {
        usuario::pClic(d->CheckBox1);
        // The veterinarian is looked up by the whole text of the entry, such as "V001 | Ana Vet",
        // whereas the supplier is found by the code its entry begins with.
        const int v = d->cmbColegiados->findText(veterinario);
        usuario::fEligeConRaton(d->cmbColegiados, v);
        usuario::fEligeConRaton(d->cmbProveedor, d->cmbProveedor->findText(S("P001"), Qt::MatchStartsWith));
        d->Campo[3]->setText(S("dosis ") + receta);
    }
    d->Campo[1]->setText(receta);
    usuario::pClic(d->Boton[2]);
    // This runs from a timer, outside the test function, so a refusal is reported as a warning. It
    // explains in the log why the counts checked later do not match.
    if (d->isVisible()) qWarning("the batch dialog refused its answers");
}

// A capturing user of the race: `n` animals from number `desde` ticked and captured with M005,
// every batch dialog answered with a number made on screen ("AUT") a moment before the save,
// so that the others make theirs from the same rows; in a run of some seconds, round after
// round on animals of its own. Prints "animales <saved>".
int fCapturadorHijo(const QString& carpeta, const QString& modo) {
    // The silent messages go in before the session is opened, since this process has no test
    // script to answer a dialog. The exit codes tell the failures apart: 2 for the session, 3 for
    // the wait to start, 4 for a capture that failed or left answers unused.
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(carpeta, S("01"))) return 2;
    // The mode is "first:count". "2000:8" captures for ES2000 to ES2007 in the first round and for
    // ES12000 to ES12007 in the second. The parent gives starts 1000 apart and rounds are 10000
    // apart, so the processes do not share animals.
    const int desde = modo.section(QLatin1Char(':'), 0, 0).toInt(), n = modo.section(QLatin1Char(':'), 1, 1).toInt();
    clsDialogoLotes lotes;
    // The pause falls between the number shown on screen and the save. It widens the moment in
    // which another process can read the same rows and come to the same number, which is the clash
    // the race is meant to cause.
    lotes.alProponer = [](const QString&) { QThread::msleep(20); };
    // The wait comes after the session is open, so the time each process needs to start and
    // connect is not part of the race.
    if (!fEsperaSalidaHijo()) return 3;
    int animales = 0, r = 0;
    for (int ronda = 0; r == 0 && fOtraRondaCarrera(ronda); ++ronda) {
        QVector<tAnimalCaptura> marcados;
        for (int i = 0; i < n; ++i) {
            marcados.append({S("ES%1").arg(desde + 10000 * ronda + i), QDate(), QDate(), true});
            // One answer is queued per animal, since each ticked animal brings its own dialog. An
            // answer still in the queue after the capture means that fewer dialogs were opened
            // than animals ticked, and the round counts as failed.
            lotes.cola << Lote{S("AUT"), S("V001")};
        }
        if (!fCapturaTratamientos(S("01/03/2024"), S("M005"), marcados) || !lotes.cola.isEmpty()) r = 4;
        animales += n;
    }
    pCierraSesionPrueba();
    // The parent adds up these counts and compares them with the rows it finds in the database, so
    // the word before the number must stay the one that capturaVariosProcesos looks for.
    std::printf("animales %d\n", animales);
    std::fflush(stdout);
    return r;
}

}  // namespace

// One object runs the whole suite on one back-end. The tests follow one path: rows are written
// straight into the database, the window is opened by its command number, fields and buttons are
// worked with mouse and keys, and the grids, messages, captured reports or tables are compared.
// Messages are met by a clsMensajesGuion, which holds the answers and records what was said, so it
// must be in place before the step that speaks.
class tst_consultatratamientos : public QObject {
    Q_OBJECT
public:
    explicit tst_consultatratamientos(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // Created in initTestCase once the back-end is known to be available, and released in
    // cleanupTestCase before the session is closed.
    std::unique_ptr<D> m_datos;
    // Installed globally by its address, so it must be uninstalled before this object goes. main
    // creates a new one for the second back-end.
    clsAnfitrionPrueba m_anfitrion;

    frmConstTratam* fConsulta() { return fAbreComando<frmConstTratam>(m_anfitrion, 1144); }
    frmConsTratamientos* fTratados() { return fAbreComando<frmConsTratamientos>(m_anfitrion, 1281); }
    // The entries go by position and differ between the two windows. In group 0, 1 searches in
    // both; in the treatment query 3 is "Borrar Línea" and 4 the listing, while in the treated
    // animals query 3 is the listing.
    void pPulsa(clsTaskPanel* p, int grupo, int posicion) { usuario::pClic(p->fWidgetItem(grupo, posicion)); }
    void pBusca(frmConstTratam* w) { pPulsa(w->TaskPanel, 0, 1); }
    void pBusca(frmConsTratamientos* w) { pPulsa(w->TaskPanel, 0, 1); }
    // "Borrar Línea" on the row `fila`.
    void pBorraLinea(frmConstTratam* w, int fila) {
        // The panel entry works on the focused row, so the row is clicked before it.
        QVERIFY(usuario::fClicEn(w->elGrid, w->elGrid->fModelo()->fIndiceDe(fila, 0)));
        pPulsa(w->TaskPanel, 0, 3);
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
            QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
        // This comes after the skip, so nothing is prepared for a server that is not configured.
        m_datos = std::make_unique<D>(m_motor);
        QVERIFY2(m_datos->fValida(), qPrintable(m_datos->fError()));
        // The host is installed before the windows are registered, and both before any test,
        // because fAbreComando opens the windows through them.
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasTratamientos();
    }
    void init() {
        QVERIFY2(m_datos->fLimpia(), qPrintable(m_datos->fError()));
        // The census is emptied along with the other data, since pAnimal adds a row to it for each
        // animal that is still there and the tests reuse the same codes.
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Ganado")));
        // M001 is left as the one preventive medicine, so M002 and M005 stand for the other kind.
        // The tests on "Preventiva " count on exactly this split.
        QVERIFY(gConTablas().fEjecuta(S("UPDATE Medicamentos SET Preventivo = 'N'")));
        QVERIFY(gConTablas().fEjecuta(S("UPDATE Medicamentos SET Preventivo = 'S' WHERE Codigo = 'M001'")));
        // The cause is deleted and written again instead of being added once, because
        // tratadosFiltros replaces C1 with a row named "C1". The tests that expect "Causa...:
        // VENTA" would fail after it otherwise.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Causas WHERE Codigo = 'C1'")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre) VALUES ('C1', 'Venta')")));
    }
    void cleanup() {
        // This also runs after a failed test, which leaves its slot early. The windows it left
        // open would otherwise still be there, with their filters, when the next test opens its
        // own; the loop below closes dialogs and record forms.
        pCierraVentanas<frmConstTratam>(m_anfitrion);
        pCierraVentanas<frmConsTratamientos>(m_anfitrion);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->close();
    }
    void cleanupTestCase() {
        // The host is taken out first, then the data goes, and the session is closed last, so the
        // second back-end starts from nothing.
        pInstalaAnfitrion(nullptr);
        m_datos.reset();
        pCierraSesionPrueba();
    }

    // ---- the treatment query ----

    // History mode: the age at the exit in whole months; an animal treated three times comes
    // once, its treatments by date; census mode leaves out those that left.
    void consultaEdadesYTratamientos() {
        clsMensajesGuion guion;
        // ES05 and ES06 share their birth date, 15/03/2023, and left one day apart. On 14/09/2023
        // the sixth month is one day short, so the age is 5; on 15/09/2023 it is complete and the
        // age is 6.
        pAnimal(S("ES05"), QDate(2023, 3, 15), QDate(2023, 4, 1), QDate(2023, 9, 14));
        pAnimal(S("ES06"), QDate(2023, 3, 15), QDate(2023, 4, 1), QDate(2023, 9, 15));
        pAnimal(S("ES07"), QDate(2023, 3, 15), QDate(2023, 4, 1));
        // Written out of date order on purpose: June, May, July. The order checked further down
        // can then come from the query alone and not from the order of insertion.
        for (const QDate& d : {QDate(2023, 6, 3), QDate(2023, 5, 1), QDate(2023, 7, 9)}) pTrat(S("ES05"), d);
        pTrat(S("ES06"), QDate(2023, 5, 1));
        pTrat(S("ES07"), QDate(2023, 5, 1));
        frmConstTratam* w = fConsulta();
        QVERIFY(w);
        usuario::pClic(w->chkHistor);
        pBusca(w);
        // ES07 is treated as well but has not left, so history mode does not list it.
        QCOMPARE(fCeldas(w->elGrid, 0), (QStringList{S("ES05"), S("ES06")}));
        QCOMPARE(fCeldas(w->elGrid, 4), (QStringList{S("5"), S("6")}));
        QCOMPARE(w->lblTotal->text(), S("Total 2"));
        // Clicking an animal fills the lower grid with its treatments, which is what the next
        // checks read.
        QVERIFY(usuario::fClicEn(w->elGrid, w->elGrid->fModelo()->fIndiceDe(0, 0)));
        QCOMPARE(fCeldas(w->lGrid, 1), (QStringList{S("01/05/2023"), S("03/06/2023"), S("09/07/2023")}));
        QCOMPARE(fCeldas(w->lGrid, 2).first(), S("Antibiotico largo"));
        // a double click opens the record form on that treatment
        QVERIFY(usuario::fDobleClicEn(w->lGrid, w->lGrid->fModelo()->fIndiceDe(1, 1)));
        frmManTratamiento* ficha = fVentanaAbierta<frmManTratamiento>();
        QVERIFY(ficha);
        // The form is opened with the treatment's key, made of animal, medicine and date. Row 1 of
        // the sorted list is 03/06/2023, and as the three treatments share animal and medicine,
        // the date is what proves the right one was opened.
        QCOMPARE(ficha->mClave.numIden, S("ES05"));
        QCOMPARE(ficha->mClave.medicamento, S("M001"));
        QCOMPARE(ficha->mClave.fecha, QDate(2023, 6, 3));
        pCierraVentanas<frmManTratamiento>(m_anfitrion);
        // the census: only the animal still there
        usuario::pClic(w->chkHistor);
        pBusca(w);
        QCOMPARE(fCeldas(w->elGrid, 0), QStringList{S("ES07")});
        QVERIFY(guion.dialogos().isEmpty());
    }

    // Animals that came back, one history line per stay: in the census the stay in course once,
    // aged to today (not to an earlier stay's exit); in the history each stay that holds a
    // matching treatment, aged at its own exit.
    void consultaEstancias() {
        clsMensajesGuion guion;
        // ES08: treated in its first stay (left 01/06/2022) and in the one in course
        pAnimal(S("ES08"), QDate(2021, 6, 15), QDate(2022, 1, 1), QDate(2022, 6, 1));
        pAnimal(S("ES08"), QDate(2021, 6, 15), QDate(2023, 1, 1), QDate(), 2, 0, S("GA-2"));
        pTrat(S("ES08"), QDate(2022, 3, 1));
        pTrat(S("ES08"), QDate(2023, 2, 1));
        // ES09: left twice, treated in its second stay only
        pAnimal(S("ES09"), QDate(2020, 6, 15), QDate(2021, 1, 1), QDate(2021, 6, 1));
        pAnimal(S("ES09"), QDate(2020, 6, 15), QDate(2022, 1, 1), QDate(2022, 8, 1), 2, 0, S("GA-3"), S("GB-3"));
        pTrat(S("ES09"), QDate(2022, 3, 1));
        frmConstTratam* w = fConsulta();
        QVERIFY(w);
        pBusca(w);
        // ES09 is gone from the census, and ES08 comes once although it has two history lines and
        // two treatments.
        QCOMPARE(fCeldas(w->elGrid, 0), QStringList{S("ES08")});
        // whole months from 15/06/2021 to today
        const int hastaHoy = (kHoy.year() - 2021) * 12 + kHoy.month() - 6 - (kHoy.day() < 15 ? 1 : 0);
        QCOMPARE(fCeldas(w->elGrid, 4), QStringList{QString::number(hastaHoy)});
        usuario::pClic(w->chkHistor);
        pBusca(w);
        QCOMPARE(fCeldas(w->elGrid, 0), (QStringList{S("ES08"), S("ES09")}));
        // ES08 goes from 15/06/2021 to 01/06/2022, which is 11 whole months, and ES09 from
        // 15/06/2020 to 01/08/2022, which is 25. An age of 11 for ES09 would mean that its first
        // exit, 01/06/2021, had been used.
        QCOMPARE(fCeldas(w->elGrid, 4), (QStringList{S("11"), S("25")}));
        QCOMPARE(w->lblTotal->text(), S("Total 2"));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // The checks of the code, the short number and the exit guide, as the user leaves them.
    void consultaComprobaciones() {
        // One animal is in the census and the other has left with different entry and exit guides,
        // so the code check can be tried on both and the guide check can tell the two guides
        // apart.
        pAnimal(S("ES0123456789"), QDate(2023, 1, 1), QDate(2023, 2, 1));
        pAnimal(S("FR1234567890"), QDate(2023, 1, 1), QDate(2023, 2, 1), QDate(2023, 6, 1), 1, 2, S("GUIA-A"), S("GUIA-B"));
        frmConstTratam* w = fConsulta();
        clsMensajesGuion guion;
        // The answer is queued before the field is left, since the message appears while Tab is
        // being handled. Each queued answer serves one message.
        guion.pEncola(Boton::Aceptar);
        pEscribe(w->Campo[0], S("FR123"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar")});
        QCOMPARE(guion.dialogos()[0].titulo, S("ATENCIÓN"));
        // After the refusal the focus is back in the code field, so the user cannot go on with a
        // wrong code.
        QCOMPARE(usuario::fFoco(), w->Campo[0]);
        guion.pLimpia();
        // The whole code of an animal that has left is accepted, even with the query in census
        // mode.
        pEscribe(w->Campo[0], S("FR1234567890"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), w->Campo[1]);
        pEscribe(w->Campo[0], S("ES0123456789"));
        usuario::pTecla(Qt::Key_Tab);
        // The first Tab goes to the short number and the second leaves it. By then it holds 6789,
        // the short number pAnimal stored for this code, without having been typed.
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(w->Campo[1]->text(), S("6789"));
        QVERIFY(guion.dialogos().isEmpty());
        // an exit guide that is only an entry guide
        usuario::pClic(w->chkHistor);
        guion.pEncola(Boton::Aceptar);
        pEscribe(w->Campo[16], S("GUIA-A"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Guia de Baja no exite")});
        QCOMPARE(guion.dialogos()[0].titulo, S("ERROR"));
        guion.pLimpia();
        pEscribe(w->Campo[16], S("GUIA-B"));
        usuario::pTecla(Qt::Key_Tab);
        QVERIFY(guion.dialogos().isEmpty());
    }

    // Each filter as typed reaches its own column: of two animals in the census the one it names.
    void consultaFiltros_data() {
        // The number before the sign is the index in Campo, and a date range needs two entries.
        // ES09 was treated on 01/07/2023 and entered on 01/06/2023, both the first day of their
        // ranges, so those rows also prove that the lower bound is included.
        QTest::addColumn<QStringList>("tecleado");  // "field=text"
        QTest::newRow("medicamento") << QStringList{S("17=M002")};
        QTest::newRow("receta") << QStringList{S("20=R2")};
        QTest::newRow("fechas de tratamiento") << QStringList{S("21=01/07/2023"), S("22=31/07/2023")};
        QTest::newRow("guía de alta") << QStringList{S("6=GA-9")};
        QTest::newRow("fechas de nacimiento") << QStringList{S("9=01/01/2022"), S("10=31/12/2022")};
        QTest::newRow("fechas de alta") << QStringList{S("11=01/06/2023"), S("12=30/06/2023")};
        QTest::newRow("serie") << QStringList{S("23=S9")};
    }
    void consultaFiltros() {
        QFETCH(QStringList, tecleado);
        clsMensajesGuion guion;
        pAnimal(S("ES08"), QDate(2023, 1, 1), QDate(2023, 2, 1));
        pAnimal(S("ES09"), QDate(2022, 5, 1), QDate(2023, 6, 1), QDate(), 1, 0, S("GA-9"));
        // pAnimal does not write the series, so it is set afterwards, on ES09 alone.
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET SerieLote = 'S9' WHERE Codigo = 'ES09'")));
        pTrat(S("ES08"), QDate(2023, 5, 1), S("M001"), 10, S("R1"));
        pTrat(S("ES09"), QDate(2023, 7, 1), S("M002"), 0, S("R2"));
        frmConstTratam* w = fConsulta();
        pBusca(w);
        // The search without filters lists both animals first. This shows that the single row
        // found later is the work of the filter and not of some other condition that hides ES08.
        QCOMPARE(fCeldas(w->elGrid, 0), (QStringList{S("ES08"), S("ES09")}));
        // "21=01/07/2023" becomes field 21 and the text 01/07/2023.
        for (const QString& t : tecleado) pEscribe(w->Campo[t.section(QLatin1Char('='), 0, 0).toInt()], t.section(QLatin1Char('='), 1));
        pBusca(w);
        QCOMPARE(fCeldas(w->elGrid, 0), QStringList{S("ES09")});
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" | "))));
    }

    // The exit range typed in history mode still filters once chkHistor is unticked.
    void consultaRangoBajaDesactivado() {
        clsMensajesGuion guion;
        // The animal has not left, so no exit range can match it. One row before the range is
        // typed and none afterwards shows that the range is still applied.
        pAnimal(S("ES01"), QDate(2023, 1, 1), QDate(2023, 2, 1));
        pTrat(S("ES01"), QDate(2023, 3, 1));
        frmConstTratam* w = fConsulta();
        pBusca(w);
        QCOMPARE(fCeldas(w->elGrid, 0), QStringList{S("ES01")});
        usuario::pClic(w->chkHistor);
        // The exit dates are typed in history mode, as these fields are disabled in census mode.
        // Unticking the box disables them but keeps their text, and the search reads the text.
        pEscribe(w->Campo[14], S("01/01/2023"));
        usuario::pTecla(Qt::Key_Tab);
        pEscribe(w->Campo[15], S("31/12/2023"));
        usuario::pTecla(Qt::Key_Tab);
        usuario::pClic(w->chkHistor);
        QVERIFY(!w->Campo[14]->isEnabled());
        pBusca(w);
        QCOMPARE(w->elGrid->fModelo()->fNumFilas(), 0);
        QVERIFY(guion.dialogos().isEmpty());
    }

    // A withdrawal ending today is "En fecha Supresión" with icon 2, not "Fin Supresión"; after
    // the medicine's days change, the icon, the filter, the animal sheet and the exit check agree.
    void consultaSupresion() {
        clsMensajesGuion guion;
        pAnimal(S("ES01"), QDate(2023, 1, 1), QDate(2023, 2, 1));
        pAnimal(S("ES02"), QDate(2023, 1, 1), QDate(2023, 2, 1));
        // Ten days of withdrawal counted from ten days ago end today, and from eleven days ago
        // they ended yesterday. The two animals stand on either side of the limit, whose last day
        // still belongs to the withdrawal.
        pTrat(S("ES01"), kHoy.addDays(-10));       // ends today
        pTrat(S("ES02"), kHoy.addDays(-11));       // ended yesterday
        // The second pass repeats the same checks with the medicine's waiting days at 3. Taken
        // from the medicine, the withdrawal of ES01 would have ended a week ago; the results stay
        // the same because the date stored with the treatment rules.
        for (int paso = 0; paso < 2; ++paso) {
            frmConstTratam* w = fConsulta();
            usuario::pClic(w->chkSupresion);
            pBusca(w);
            QCOMPARE(fCeldas(w->elGrid, 0), QStringList{S("ES01")});
            // Column 0 of the treatments grid holds the icon: 2 during the withdrawal and 1 once
            // it has ended. No row is clicked here, as the search already shows the treatments of
            // the first animal.
            QCOMPARE(w->lGrid->fModelo()->fValor(0, 0).toInt(), 2);
            usuario::pClic(w->chkFin);
            pBusca(w);
            QCOMPARE(fCeldas(w->elGrid, 0), QStringList{S("ES02")});
            QCOMPARE(w->lGrid->fModelo()->fValor(0, 0).toInt(), 1);
            QVector<clsLineaTratamiento> lineas;
            // The same day is asked of the list used by the animal sheet and of the check made on
            // an exit. All have to agree with the query, or an animal shown as free could be
            // refused on leaving.
            QVERIFY(pCargaListaTratamientos(S("ES01"), kHoy.toString(S("dd/MM/yyyy")), lineas));
            QCOMPARE(lineas.value(0).imagen, 2);
            QVERIFY(gEnganches().fTieneFechaSupresion(S("ES01"), kHoy.toString(S("dd/MM/yyyy")), false));
            QVERIFY(!gEnganches().fTieneFechaSupresion(S("ES02"), kHoy.toString(S("dd/MM/yyyy")), false));
            // The window is closed so that the second pass starts from a new one, without the
            // filters ticked in this pass.
            pCierraVentanas<frmConstTratam>(m_anfitrion);
            // the medicine's waiting days change after the treatments were written
            QVERIFY(gConTablas().fEjecuta(S("UPDATE Medicamentos SET DiasEspera = 3 WHERE Codigo = 'M001'")));
        }
        QVERIFY(guion.dialogos().isEmpty());
    }

    // The context menus: book sheets from either grid, register sheets by mode, the golden page.
    void consultaHojas() {
        clsMensajesGuion guion;
        // The reports are collected here instead of being shown or printed, and each remains at
        // hand with its parameters, selection and document.
        clsPresentacionPrueba presentacion;
        // The register sheets are 4 for the entry and 7 for the exit, while the three treatments
        // are on book sheets 1, 2 and 3. With the numbers all different, a sheet taken from the
        // wrong book would be noticed.
        pAnimal(S("ES01"), QDate(2023, 1, 1), QDate(2023, 2, 1), QDate(2023, 9, 1), 4, 7);
        pTrat(S("ES01"), QDate(2023, 3, 1), S("M001"), 10, S("R1"), 1);
        pTrat(S("ES01"), QDate(2023, 4, 1), S("M002"), 0, S("R2"), 2);
        pTrat(S("ES01"), QDate(2023, 5, 1), S("M001"), 10, S("R3"), 3);
        frmConstTratam* w = fConsulta();
        // The starting state of the boxes is checked because the next prints depend on it: iRegis
        // is 20 while chk20 is ticked and 17 once it is not.
        QVERIFY(w->chk20->isChecked() && w->chkAnimal->isChecked());
        usuario::pClic(w->chkHistor);
        pBusca(w);
        QCOMPARE(w->lGrid->fModelo()->fNumFilas(), 3);
        // the focused treatment's sheet alone, then every shown treatment's
        pMenuGrid(w->lGrid, 1, 2);
        QCOMPARE(presentacion.informes.size(), 1);
        QCOMPARE(presentacion.informes[0]->motor.parametros.value(S("iRegis")).toInt(), 20);
        QString texto = fTextoInforme(*presentacion.informes[0]);
        QVERIFY2(texto.contains(S("R2")) && !texto.contains(S("R1")) && !texto.contains(S("R3")), qPrintable(texto));
        usuario::pClic(w->chk20);
        pMenuGrid(w->elGrid, 0, 2);
        QCOMPARE(presentacion.informes.size(), 2);
        QCOMPARE(presentacion.informes[1]->motor.parametros.value(S("iRegis")).toInt(), 17);
        texto = fTextoInforme(*presentacion.informes[1]);
        QVERIFY2(texto.contains(S("R1")) && texto.contains(S("R2")) && texto.contains(S("R3")), qPrintable(texto));
        // "Preventiva ": the grid and the totals keep the preventive medicine only
        usuario::pClic(w->rdoMedicacion[0]);
        pBusca(w);
        // R1 and R3 are of M001, the preventive medicine, and R2 is of M002, so two of the three
        // treatments stay.
        QCOMPARE(w->lGrid->fModelo()->fNumFilas(), 2);
        pMenuGrid(w->elGrid, 0, 3);
        texto = fTextoInforme(*presentacion.informes.last());
        QVERIFY2(texto.contains(S("R1")) && !texto.contains(S("R2")) && texto.contains(S("R3")), qPrintable(texto));
        // the register sheets: entry and exit in history mode
        pMenuGrid(w->elGrid, 0, 1);
        QCOMPARE(presentacion.informes.last()->motor.mSeleccion,
                 S("({HistGana.NumHoja}= 4 or {HistGana.NumHoja}= 7) And {HistGana.IdExp} = '01'"));
        QCOMPARE(presentacion.informes.last()->nombre, S("LCensoSin"));
        // nothing for a farm of region 2
        const int antes = presentacion.informes.size();
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Comunidad = '2' WHERE Id = '1'")));
        // The region is read when the entry is chosen: the window stays open over both changes of
        // the farm, and the same entry gives nothing for region 2 and a report for region 7.
        pMenuGrid(w->elGrid, 0, 4);
        QCOMPARE(presentacion.informes.size(), antes);
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Comunidad = '7', AltaBajaSN = 'S' WHERE Id = '1'")));
        pMenuGrid(w->elGrid, 0, 4);
        QCOMPARE(presentacion.informes.last()->nombre, S("LCenso"));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // A search that fails says so (titled "ERROR") and leaves the grid empty.
    void consultaBusquedaFallida() {
        pAnimal(S("ES01"), QDate(2023, 1, 1), QDate(2023, 2, 1));
        pTrat(S("ES01"), QDate(2023, 3, 1));
        // The window is opened while the table is still there, so what fails is the search and not
        // the opening.
        frmConstTratam* w = fConsulta();
        QVERIFY(gConTablas().fEjecuta(S("ALTER TABLE Razas RENAME TO RazasFuera")));
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        pBusca(w);
        // The table gets its name back before anything is checked. A failed comparison ends the
        // test at once, and the later tests would then run without the table.
        QVERIFY(gConTablas().fEjecuta(S("ALTER TABLE RazasFuera RENAME TO Razas")));
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos()[0].titulo, S("ERROR"));
        QCOMPARE(w->elGrid->fModelo()->fNumFilas(), 0);
        QCOMPARE(w->lblTotal->text(), S("Total 0"));
        guion.pLimpia();
        // The same window searches again, which shows that a failed search leaves it usable.
        pBusca(w);
        QCOMPARE(fCeldas(w->elGrid, 0), QStringList{S("ES01")});
        QVERIFY(guion.dialogos().isEmpty());
    }

    // Treatments without a book sheet give an empty list of sheets: nothing is printed, never
    // the whole book.
    void consultaHojasVacias() {
        clsMensajesGuion guion;
        clsPresentacionPrueba presentacion;
        pAnimal(S("ES01"), QDate(2023, 1, 1), QDate(2023, 2, 1));
        pTrat(S("ES01"), QDate(2023, 3, 1), S("M001"), 10, S("R1"), 1);
        // pTrat writes a sheet number in each row, so the state of having no sheet is made
        // afterwards.
        QVERIFY(gConFiches().fEjecuta(S("UPDATE Tratamientos SET NumHoja = NULL")));
        frmConstTratam* w = fConsulta();
        pBusca(w);
        // The treatment is in the grid, so the prints below stay empty for want of a sheet and not
        // for want of rows.
        QCOMPARE(w->lGrid->fModelo()->fNumFilas(), 1);
        // Both print entries are tried from both grids, as each grid gathers its list of sheets in
        // its own way: the focused treatment or those shown.
        for (int entrada : {2, 3}) {
            pMenuGrid(w->lGrid, 0, entrada);
            pMenuGrid(w->elGrid, 0, entrada);
        }
        QCOMPARE(presentacion.informes.size(), 0);
        QVERIFY(guion.dialogos().isEmpty());
    }

    // A book sheet printed from the query equals that page of the printed book.
    void consultaHojaDorada() {
        clsMensajesGuion guion;
        // The counters start from zero so that the numbering of the book does not depend on the
        // tests run before.
        QVERIFY(fContadoresTratamientosPrueba(0, 0));
        // The name and official code of the farm are set to fixed values, as the page is compared
        // word by word with the stored one.
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Comunidad = '7', Codigo_oficial = 'ES470010000001', "
                                          "Nombre = 'GRANJA DEL SOTO' WHERE Id = '1'")));
        // the golden book: 40 batch lines, line 7 five animals of one guide
        for (int i = 0; i < 40; ++i) {
            if (i == 7) {
                // The five animals share guide, day, medicine and prescription, which makes them
                // one line of the batch book. They are written from ES10005 down to ES10001, so an
                // ascending order in the result is not that of insertion.
                for (int a = 0; a < 5; ++a) {
                    const QString codigo = S("ES1000%1").arg(5 - a);
                    QVERIFY(fEntradaPrueba(codigo, S("GUIA-CINCO"), fDiaPrueba(-5)));
                    QVERIFY(fTratamientoPrueba(codigo, fDiaPrueba(i), S("M005"), S("R-5")));
                }
                continue;
            }
            // The other codes are padded to six digits, from ES000000 to ES000039, with no
            // ES000007. Each third line, beginning with the first, is of M002, and four
            // consecutive values of i share a prescription: 0 to 3 have R-0.
            const QString codigo = S("ES%1").arg(i, 6, 10, QLatin1Char('0'));
            QVERIFY(fEntradaPrueba(codigo, S("G-") + codigo, fDiaPrueba(-10)));
            QVERIFY(fTratamientoPrueba(codigo, fDiaPrueba(i), i % 3 ? S("M001") : S("M002"), S("R-%1").arg(i / 4)));
        }
        // Of all these animals just this one is put in the census, so the query in census mode
        // lists it alone and its single treatment, the first of the book, leads to page 1.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, FechaAlt, Macho, GuiaAlta) "
                                        "VALUES ('ES000000', '0000', '01', ?, 'M', 'G-ES000000')"),
                                      {fDiaPrueba(-10)}));
        clsTratamientos t;
        clsAvisos avisos;
        QVERIFY(t.fDameDatos(avisos));
        QVERIFY(t.fGenera(avisos));
        clsPresentacionPrueba presentacion;
        frmConstTratam* w = fConsulta();
        // The two boxes are unticked to obtain the variant that was stored: the reference is the
        // batch form with 17, the value iRegis takes without chk20.
        usuario::pClic(w->chk20);
        usuario::pClic(w->chkAnimal);
        pBusca(w);
        QCOMPARE(fCeldas(w->elGrid, 0), QStringList{S("ES000000")});
        pMenuGrid(w->lGrid, 0, 2);
        QCOMPARE(presentacion.informes.size(), 1);
        QTemporaryDir dir;
        QString error;
        const QString pdf = dir.filePath(S("hoja.pdf"));
        QVERIFY2(presentacion.informes[0]->documento.fGuardaPdf(pdf, error), qPrintable(error));
        QFile f(fRutaPrueba(S("health/referencias/LLibroTratam_17_lote.txt")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The stored book is one text with its pages separated by form feeds, and the first piece
        // is the page to compare.
        const QString primera = QString::fromUtf8(f.readAll()).split(QLatin1Char('\f')).value(0);
        // Empty pieces are dropped, because a form feed after the last page would otherwise count
        // as a second one.
        const QStringList hechas = clsFicherosInforme::fTextoPdf(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(hechas.size(), 1);
        // the same page but for its count of pages: the sheet alone is one page
        static const QRegularExpression pie(S("Página 1 de \\d+"));
        QVERIFY(hechas[0].contains(S("Página 1 de 1")));
        // The page count is removed from both texts, as the stored page belongs to a longer book
        // and this sheet was printed alone. The rest must be identical.
        QCOMPARE(QString(hechas[0]).replace(pie, S("Página 1")), QString(primera).replace(pie, S("Página 1")));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // The listing: every kind of treatment of the listed animals, its pages; two processes at once.
    void consultaListado() {
        clsMensajesGuion guion;
        clsPresentacionPrueba presentacion;
        pAnimal(S("ES01"), QDate(2023, 1, 1), QDate(2023, 2, 1));
        pAnimal(S("ES02"), QDate(2022, 1, 1), QDate(2023, 2, 1));
        pTrat(S("ES01"), QDate(2023, 3, 1), S("M001"), 10, S("REC-PREV"));
        pTrat(S("ES01"), QDate(2023, 4, 1), S("M002"), 0, S("REC-CUR"));
        pTrat(S("ES02"), QDate(2023, 4, 1), S("M001"), 10, S("REC-DOS"));
        frmConstTratam* w = fConsulta();
        // Both animals have a preventive treatment and so pass the filter. REC-CUR is of the other
        // kind, and finding it in the listing shows that the filter chooses the animals and does
        // not restrict the treatments printed for them.
        usuario::pClic(w->rdoMedicacion[0]);
        pBusca(w);
        QCOMPARE(fCeldas(w->elGrid, 0), (QStringList{S("ES01"), S("ES02")}));
        QVERIFY(usuario::fEligeConRaton(w->cmbOrden, 3));  // "Edad"
        pPulsa(w->TaskPanel, 0, 4);
        QCOMPARE(presentacion.informes.size(), 1);
        QCOMPARE(presentacion.informes[0]->nombre, S("LLisTratam"));
        QTemporaryDir dir;
        QString error;
        const QString pdf = dir.filePath(S("lista.pdf"));
        QVERIFY2(presentacion.informes[0]->documento.fGuardaPdf(pdf, error), qPrintable(error));
        QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), 1);
        const QString texto = clsFicherosInforme::fTextoPdf(pdf);
        QVERIFY2(texto.contains(S("REC-PREV")) && texto.contains(S("REC-CUR")) && texto.contains(S("REC-DOS")),
                 qPrintable(texto));
        // by age: the younger ES01 first
        QVERIFY(texto.indexOf(S("REC-PREV")) < texto.indexOf(S("REC-DOS")));
        // The animals to be listed are put in a work table, one row for each, which the listing
        // then reads.
        QCOMPARE(fFilasTexto(gConFiches2(), S("SELECT NumIden, NumAbre FROM TempTratam ORDER BY NumIden")).size(), 2);
        // another session's work table of the same name keeps its own animals
        clsConexionBD otra;
        QVERIFY(fOtraSesion(otra));
        // A temporary table belongs to the connection that created it, so two sessions can each
        // have a TempTratam on the same farm file.
        QVERIFY(otra.fEjecuta(S("CREATE TEMP TABLE TempTratam (NumIden VARCHAR(20))")));
        QVERIFY(otra.fEjecuta(S("INSERT INTO TempTratam (NumIden) VALUES ('OTRO')")));
        // With ES01 removed from the grid the second listing must find ES02 alone in the work
        // table. This proves both that the listing follows the grid and that the rows of the
        // previous listing do not stay behind.
        pBorraLinea(w, 0);
        pPulsa(w->TaskPanel, 0, 4);
        QCOMPARE(fFilasTexto(gConFiches2(), S("SELECT NumIden FROM TempTratam")), QVector<QStringList>{{S("ES02")}});
        QCOMPARE(fFilasTexto(otra, S("SELECT NumIden FROM TempTratam")), QVector<QStringList>{{S("OTRO")}});
        otra.pCierraBD();
        QVERIFY(guion.dialogos().isEmpty());
    }

    // ---- the treated animals query ----

    // No filter, kind "T": every entry line with a treatment of a known medicine, with its exit
    // date; "Not" the others; "A" the census only.
    void tratadosTipos() {
        clsMensajesGuion guion;
        pAnimal(S("ES01"), QDate(2023, 1, 1), QDate(2023, 2, 1), QDate(2023, 8, 1));
        pAnimal(S("ES02"), QDate(2023, 1, 1), QDate(2023, 2, 1));
        pAnimal(S("ES03"), QDate(2023, 1, 1), QDate(2023, 2, 1));
        pAnimal(S("ES04"), QDate(2023, 1, 1), QDate(2023, 2, 1));
        pTrat(S("ES01"), QDate(2023, 3, 1));
        pTrat(S("ES02"), QDate(2023, 3, 1));
        // ES03 has a treatment row, but its medicine is not in the table of medicines. The query
        // takes it as not treated, so it appears with "Not" next to ES04, which has no treatment
        // at all.
        pTrat(S("ES03"), QDate(2023, 3, 1), S("BAJA"));  // a medicine no longer there
        frmConsTratamientos* w = fTratados();
        QCOMPARE(w->fTipo(), QLatin1Char('T'));
        pBusca(w);
        QCOMPARE(fCeldas(w->elGrid, 1), (QStringList{S("ES01"), S("ES02")}));
        QCOMPARE(fCeldas(w->elGrid, 8), (QStringList{S("01/08/2023"), QString()}));
        usuario::pClic(w->chkNot);
        QCOMPARE(w->windowTitle(), S("Consulta de Tratamientos no Administrados"));
        pBusca(w);
        QCOMPARE(fCeldas(w->elGrid, 1), (QStringList{S("ES03"), S("ES04")}));
        usuario::pClic(w->chkNot);
        // kind "T": the exit year is the exit line's; choosing it runs the query
        QVERIFY(usuario::fEligeConRaton(w->cmbAnioBaj, w->cmbAnioBaj->findText(S("2023"))));
        // No search is pressed here: choosing the year was enough. ES02 drops out because it has
        // no exit.
        QCOMPARE(fCeldas(w->elGrid, 1), QStringList{S("ES01")});
        QVERIFY(usuario::fEligeConRaton(w->cmbAnioBaj, w->cmbAnioBaj->count() - 1));
        // The options of chkRagistros are 0 for the census, 1 for exits and 2 for kind "T", the
        // one the window starts with.
        usuario::pClic(w->chkRagistros[0]);
        pBusca(w);
        QCOMPARE(fCeldas(w->elGrid, 1), QStringList{S("ES02")});
        QCOMPARE(w->lblTotal->text(), S("Total 1"));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // An animal back in the census: kind "T" one row per stay, each with its own exit; kind "A"
    // the stay in course only, counted once.
    void tratadosVuelta() {
        clsMensajesGuion guion;
        pAnimal(S("ES01"), QDate(2022, 1, 1), QDate(2023, 2, 1), QDate(2023, 8, 1));
        pAnimal(S("ES01"), QDate(2022, 1, 1), QDate(2024, 1, 1), QDate(), 2, 0, S("GA-2"));
        // The treatment was given during the first stay, yet kind "T" lists both stays, and the
        // census lists the one in course. This query looks for treated animals by their code,
        // unlike the history of the treatment query, where the treatment must fall within the
        // stay.
        pTrat(S("ES01"), QDate(2023, 3, 1));
        frmConsTratamientos* w = fTratados();
        QVERIFY(w);
        pBusca(w);
        QCOMPARE(fCeldas(w->elGrid, 5), (QStringList{S("01/02/2023"), S("01/01/2024")}));
        QCOMPARE(fCeldas(w->elGrid, 8), (QStringList{S("01/08/2023"), QString()}));
        usuario::pClic(w->chkRagistros[0]);
        pBusca(w);
        QCOMPARE(fCeldas(w->elGrid, 1), QStringList{S("ES01")});
        QCOMPARE(fCeldas(w->elGrid, 5), QStringList{S("01/01/2024")});
        QCOMPARE(w->lblTotal->text(), S("Total 1"));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // An exit cause makes the kind "Solo Bajas", kept after clearing it; leaving the second exit
    // date with both empty gives both today; a code that never left is refused.
    void tratadosBajas() {
        clsMensajesGuion guion;
        pAnimal(S("ES01"), QDate(2023, 1, 1), QDate(2023, 2, 1), QDate(2023, 8, 1));
        pAnimal(S("ES02"), QDate(2023, 1, 1), QDate(2023, 2, 1));
        pTrat(S("ES01"), QDate(2023, 3, 1));
        pTrat(S("ES02"), QDate(2023, 3, 1));
        frmConsTratamientos* w = fTratados();
        pEscribe(w->Campo[12], S("C1"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(w->Desc->text(), S("Causa...: VENTA"));
        pBusca(w);
        // The kind was not clicked: the exit cause brought it. Clearing the cause does not bring
        // the earlier kind back, so the second search still lists ES01 alone.
        QVERIFY(w->chkRagistros[1]->isChecked());
        QCOMPARE(fCeldas(w->elGrid, 1), QStringList{S("ES01")});
        pEscribe(w->Campo[12], QString());
        pBusca(w);
        QVERIFY(w->chkRagistros[1]->isChecked());
        QCOMPARE(fCeldas(w->elGrid, 1), QStringList{S("ES01")});
        // The first Tab leaves the first exit date and the second leaves the other one, which is
        // where both empty fields are filled with today.
        pEscribe(w->Campo[9], QString());
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(w->Campo[9]->text(), kHoy.toString(S("dd/MM/yyyy")));
        QCOMPARE(w->Campo[10]->text(), kHoy.toString(S("dd/MM/yyyy")));
        guion.pEncola(Boton::Aceptar);
        // ES02 exists and is treated but has never left. With the kind still on exits, its code is
        // looked for among the animals that left, and so it is refused.
        pEscribe(w->Campo[0], S("ES02"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Código no exite")});
        QCOMPARE(guion.dialogos()[0].titulo, S("ATENCIÓN"));
    }

    // Ages in whole months (a year and 25 days is 12 months, not the 13 of 30-day months).
    void tratadosEdad_data() {
        QTest::addColumn<int>("tipo");  // the option of chkRagistros
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QStringList>("codigos");
        // Both bounds are included: ES06 is exactly 6 months old and ES12 is in its twelfth
        // completed month. With one bound empty the range is not applied at all, which is why ES13
        // appears in the last row in spite of the 12.
        QTest::newRow("A 6-12") << 0 << S("6") << QStringList{S("ES06"), S("ES12")};
        QTest::newRow("T ignores the age") << 2 << S("6") << QStringList{S("ES05"), S("ES06"), S("ES12"), S("ES13")};
        QTest::newRow("A one bound") << 0 << QString() << QStringList{S("ES05"), S("ES06"), S("ES12"), S("ES13")};
    }
    void tratadosEdad() {
        QFETCH(int, tipo);
        QFETCH(QString, desde);
        QFETCH(QStringList, codigos);
        clsMensajesGuion guion;
        // If today were 15/09/2024, the birth dates would be 16/03/2024 for 5 months, 15/03/2024
        // for 6, 21/08/2023 for 12 months and 25 days, and 15/08/2023 for 13.
        pAnimal(S("ES05"), kHoy.addMonths(-6).addDays(1), QDate(2023, 2, 1));
        pAnimal(S("ES06"), kHoy.addMonths(-6), QDate(2023, 2, 1));
        pAnimal(S("ES12"), kHoy.addMonths(-12).addDays(-25), QDate(2023, 2, 1));
        pAnimal(S("ES13"), kHoy.addMonths(-13), QDate(2023, 2, 1));
        for (const char* c : {"ES05", "ES06", "ES12", "ES13"}) pTrat(S(c), QDate(2023, 3, 1));
        frmConsTratamientos* w = fTratados();
        usuario::pClic(w->chkRagistros[tipo]);
        // When the row gives no lower bound this only empties the field.
        pEscribe(w->Campo[23], desde);
        pEscribe(w->Campo[24], S("12"));
        pBusca(w);
        QCOMPARE(fCeldas(w->elGrid, 1), codigos);
        QVERIFY(guion.dialogos().isEmpty());
    }

    // "Preventiva " with the medicine only when it is preventive; " Detallada" child lines; a
    // history line without birth date.
    void tratadosMedicacionYDetalle() {
        clsMensajesGuion guion;
        pAnimal(S("ES01"), QDate(), QDate(2023, 2, 1));
        // Written with the latest date first, so the order of the child lines checked at the end
        // is not the order of insertion.
        pTrat(S("ES01"), QDate(2023, 5, 1), S("M001"), 10, S("R-C"));
        pTrat(S("ES01"), QDate(2023, 3, 1), S("M005"), 5, S("R-B"));
        pTrat(S("ES01"), QDate(2023, 3, 1), S("M002"), 0, S("R-A"));
        frmConsTratamientos* w = fTratados();
        pEscribe(w->Campo[7], S("M001"));
        usuario::pTecla(Qt::Key_Tab);
        usuario::pClic(w->rdoMedicacion[0]);
        pBusca(w);
        QCOMPARE(fCeldas(w->elGrid, 1), QStringList{S("ES01")});
        // Without a birth date the cell for it stays empty and the age is shown as 0.
        QCOMPARE(fCeldas(w->elGrid, 2), QStringList{QString()});
        QCOMPARE(fCeldas(w->elGrid, 7), QStringList{S("0")});
        // M001 is preventive, so asking for it together with the other kind leaves nothing.
        usuario::pClic(w->rdoMedicacion[1]);
        pBusca(w);
        QCOMPARE(w->elGrid->fModelo()->fNumFilas(), 0);
        // The medicine is cleared and the third option chosen so that treatments of both kinds are
        // shown as child lines.
        pEscribe(w->Campo[7], QString());
        usuario::pClic(w->rdoMedicacion[2]);
        usuario::pClic(w->rdTipo[1]);
        pBusca(w);
        const clsModeloReport* m = w->elGrid->fModelo();
        QCOMPARE(m->fNumHijas(0), 3);
        QStringList hijas;
        for (int h = 0; h < 3; ++h) {
            hijas << m->fTextoHija(0, h, 10) + QLatin1Char('|') + m->fTextoHija(0, h, 9);
            QCOMPARE(m->fColorHija(0, h), QColor(255, 0, 0));
        }
        // The lines go by date. On 01/03/2023 "Cinco dias" (M005) comes before "Vitamina" (M002),
        // so the code of the medicine is not what orders two treatments of the same day.
        QCOMPARE(hijas, (QStringList{S("01/03/2023|Cinco dias"), S("01/03/2023|Vitamina"),
                                     S("01/05/2023|Antibiotico largo")}));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // "Resumida" with two of three rows ticked: exactly their codes in TempCensoGana.
    void tratadosListados() {
        clsMensajesGuion guion;
        clsPresentacionPrueba presentacion;
        for (const char* c : {"ES01", "ES02", "ES03"}) {
            pAnimal(S(c), QDate(2023, 1, 1), QDate(2023, 2, 1));
            pTrat(S(c), QDate(2023, 3, 1), S("M001"), 10, S("REC-") + S(c));
        }
        frmConsTratamientos* w = fTratados();
        pBusca(w);
        // The rows come ticked from the search, so this click takes the tick off ES02 and leaves
        // the other two.
        QVERIFY(usuario::fClicCasilla(w->elGrid, w->elGrid->fModelo()->fIndiceDe(1, 0)));
        pPulsa(w->TaskPanel, 0, 3);
        QCOMPARE(fFilasTexto(gConFiches2(), S("SELECT Codigo FROM TempCensoGana ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES01")}, {S("ES03")}}));
        QCOMPARE(presentacion.informes.last()->nombre, S("LCenActu_C"));
        QCOMPARE(presentacion.informes.last()->motor.parametros.value(S("Titulo")).toString(),
                 S("Consulta de Tratamientos Administrados (Resumido)"));
        // The kind of listing is changed without a new search, so the ticks remain and the
        // detailed listing must leave out ES02 as well.
        usuario::pClic(w->rdTipo[1]);
        pPulsa(w->TaskPanel, 0, 3);
        QCOMPARE(presentacion.informes.last()->nombre, S("LLisAnimalesTratados"));
        const QString texto = fTextoInforme(*presentacion.informes.last());
        QVERIFY2(texto.contains(S("REC-ES01")) && !texto.contains(S("REC-ES02")) && texto.contains(S("REC-ES03")),
                 qPrintable(texto));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // Each filter typed into its field: of two treated animals that left, unlike in every filter,
    // the one it names.
    void tratadosFiltros_data() {
        QTest::addColumn<QStringList>("tecleado");  // "field=text"
        QTest::newRow("código") << QStringList{S("0=ES09")};
        // For codes of four characters the short number equals the code, so ES09 serves for both
        // fields.
        QTest::newRow("número abreviado") << QStringList{S("1=ES09")};
        QTest::newRow("causa de alta") << QStringList{S("2=C2")};
        QTest::newRow("raza") << QStringList{S("3=R2")};
        QTest::newRow("corral") << QStringList{S("4=L2")};
        QTest::newRow("procedencia") << QStringList{S("5=P2")};
        QTest::newRow("guía de alta") << QStringList{S("6=GA-9")};
        QTest::newRow("medicamento") << QStringList{S("7=M002")};
        QTest::newRow("clave de control") << QStringList{S("8=K2")};
        // The exit of 01/10/2023, the entry of 01/06/2023 and the treatment of 01/07/2023 each
        // fall on the first day of their range, so these rows also check that the lower bound is
        // included.
        QTest::newRow("fechas de baja") << QStringList{S("9=01/10/2023"), S("10=31/10/2023")};
        QTest::newRow("guía de baja") << QStringList{S("11=GB-9")};
        QTest::newRow("causa de baja") << QStringList{S("12=C2")};
        QTest::newRow("destino") << QStringList{S("13=P2")};
        QTest::newRow("fechas de alta") << QStringList{S("14=01/06/2023"), S("15=30/06/2023")};
        QTest::newRow("fechas de nacimiento") << QStringList{S("16=01/01/2022"), S("17=31/12/2022")};
        QTest::newRow("número de lidia") << QStringList{S("18=N2")};
        QTest::newRow("código asociado 1") << QStringList{S("19=A9")};
        QTest::newRow("código asociado 2") << QStringList{S("20=X2")};
        QTest::newRow("explotación de origen") << QStringList{S("21=E2")};
        QTest::newRow("lote") << QStringList{S("22=S2")};
        QTest::newRow("granja") << QStringList{S("25=G2")};
        QTest::newRow("raza de trabajo") << QStringList{S("26=T2")};
        QTest::newRow("tipo de animal") << QStringList{S("27=A2")};
        QTest::newRow("fechas de tratamiento") << QStringList{S("28=01/07/2023"), S("29=31/07/2023")};
    }
    void tratadosFiltros() {
        QFETCH(QStringList, tecleado);
        clsMensajesGuion guion;
        clsConexionBD& t = gConTablas();
        // the masters the fields look up: codes 1 and 2 of each
        const char* const maestros[][2] = {{"Causas", "C"}, {"Razas", "R"},   {"Lotes", "L"},     {"Procedencias", "P"},
                                           {"Claves", "K"}, {"RazaTra", "T"}, {"TipoAnimal", "A"}};
        for (const auto& [tabla, c] : maestros) {
            for (const char* n : {"1", "2"}) {
                const QString codigo = S(c) + S(n);
                // A code may already be there, as C1 is from init, so it is deleted before it is
                // added.
                QVERIFY(t.fEjecuta(S("DELETE FROM ") + S(tabla) + S(" WHERE Codigo = ?"), {codigo}));
                QVERIFY2(t.fEjecuta(S("INSERT INTO ") + S(tabla) + S(" (Codigo, Nombre) VALUES (?, ?)"), {codigo, codigo}),
                         qPrintable(t.fUltimaDescripcion()));
            }
        }
        // Both animals have left, so the filters on exit date, guide, cause and destination have
        // values to compare.
        pAnimal(S("ES08"), QDate(2023, 1, 1), QDate(2023, 2, 1), QDate(2023, 8, 1), 1, 0, S("GA-1"), S("GB-1"), S("A1"));
        pAnimal(S("ES09"), QDate(2022, 5, 1), QDate(2023, 6, 1), QDate(2023, 10, 1), 1, 0, S("GA-9"), S("GB-9"), S("A9"));
        for (const char* n : {"1", "2"}) {
            const QString v = S(n);
            // The change goes by code alone, so it reaches the entry line and the exit line of the
            // animal, and a filter finds the value on whichever of them it reads. Origin and
            // destination take their codes from the same table.
            QVERIFY2(gConFiches().fEjecuta(
                         S("UPDATE HistGana SET CausaAlta = ?, Raza = ?, NumLote = ?, Procedencia = ?, ClavControl = ?, "
                           "Destino = ?, NumLidia = ?, CodAsoc2 = ?, ExplotaOrigen = ?, SerieLote = ?, Granja = ?, "
                           "RazaTrabajo = ?, TipoAnimal = ?, CausaBaja = ? WHERE Codigo = ?"),
                         {S("C") + v, S("R") + v, S("L") + v, S("P") + v, S("K") + v, S("P") + v, S("N") + v, S("X") + v,
                          S("E") + v, S("S") + v, S("G") + v, S("T") + v, S("A") + v, S("C") + v,
                          v == S("1") ? S("ES08") : S("ES09")}),
                     qPrintable(gConFiches().fUltimaDescripcion()));
        }
        pTrat(S("ES08"), QDate(2023, 3, 1), S("M001"));
        pTrat(S("ES09"), QDate(2023, 7, 1), S("M002"));
        frmConsTratamientos* w = fTratados();
        pBusca(w);
        QCOMPARE(fCeldas(w->elGrid, 1), (QStringList{S("ES08"), S("ES09")}));
        for (const QString& c : tecleado) {
            pEscribe(w->Campo[c.section(QLatin1Char('='), 0, 0).toInt()], c.section(QLatin1Char('='), 1));
            // Each field is left with Tab, so the value passes its check before the search, as it
            // would for a user.
            usuario::pTecla(Qt::Key_Tab);
        }
        pBusca(w);
        QCOMPARE(fCeldas(w->elGrid, 1), QStringList{S("ES09")});
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" | "))));
    }

    // A code missing from the table a filter field is checked against is refused with that
    // table's message, the description cleared.
    void tratadosCatalogoRechazado_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("rechazo");
        // Two fields can share a table and then its message: 2 and 12 the causes, 5 and 13 the
        // origins.
        QTest::newRow("causa de alta") << 2 << S("Código de Causa no Existe");
        QTest::newRow("causa de baja") << 12 << S("Código de Causa no Existe");
        QTest::newRow("raza") << 3 << S("Código de Raza no Existe");
        QTest::newRow("lote") << 4 << S("Código de Lote no Existe");
        QTest::newRow("procedencia") << 5 << S("Código de Procedencia no Existe");
        QTest::newRow("destino") << 13 << S("Código de Procedencia no Existe");
        QTest::newRow("clave") << 8 << S("Clave no Existe");
        QTest::newRow("raza de trabajo") << 26 << S("Raza de Trabajo no Existe");
        QTest::newRow("tipo de animal") << 27 << S("Tipo de Animal no Existe");
    }
    void tratadosCatalogoRechazado() {
        QFETCH(int, campo);
        QFETCH(QString, rechazo);
        clsMensajesGuion guion;
        frmConsTratamientos* w = fTratados();
        QVERIFY(w);
        // A valid cause is entered first so that the description has a text. Without it, the empty
        // description at the end would prove nothing.
        pEscribe(w->Campo[12], S("C1"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(w->Desc->text(), S("Causa...: VENTA"));
        guion.pEncola(Boton::Aceptar);
        pEscribe(w->Campo[campo], S("ZZ9"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{rechazo});
        QCOMPARE(guion.dialogos()[0].titulo, S("ATENCIÓN"));
        QCOMPARE(w->Desc->text(), QString());
    }

    // Quotes and wildcards in the code and associated-code filters match literally.
    void tratadosLiterales_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("codigos");
        // The code is looked for as a part: "S%1" finds ES%1. Taken as a wildcard, the sign would
        // match the four animals, as would the underscore in "S_1", and a quote not passed as data
        // would break the statement.
        QTest::newRow("code %") << 0 << S("S%1") << QStringList{S("ES%1")};
        QTest::newRow("code _") << 0 << S("S_1") << QStringList{S("ES_1")};
        QTest::newRow("code '") << 0 << S("S'1") << QStringList{S("ES'1")};
        QTest::newRow("asoc %") << 19 << S("A%") << QStringList{S("ES%1")};
        QTest::newRow("asoc _") << 19 << S("A_") << QStringList{S("ES_1")};
        QTest::newRow("asoc '") << 19 << S("A'") << QStringList{S("ES'1")};
    }
    void tratadosLiterales() {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QStringList, codigos);
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        // The last animal is the control: it differs from the others in the one character that a
        // wildcard would accept.
        const char* animales[][2] = {{"ES%1", "A%B"}, {"ES_1", "A_B"}, {"ES'1", "A'B"}, {"ESX1", "AXB"}};
        for (const auto& a : animales) {
            pAnimal(S(a[0]), QDate(2023, 1, 1), QDate(2023, 2, 1), QDate(), 1, 0, S("GA-1"), S("GB-1"), S(a[1]));
            pTrat(S(a[0]), QDate(2023, 3, 1));
        }
        frmConsTratamientos* w = fTratados();
        // The text is set without entering the field, so no check made on leaving it is applied to
        // what is only a part of a code.
        w->Campo[campo]->setText(texto);
        pBusca(w);
        QCOMPARE(fCeldas(w->elGrid, 1), codigos);
    }

    // ---- the capture for the ticked animals ----

    void capturaSinMarcados() {
        pAnimal(S("ES01"), QDate(2023, 1, 1), QDate(2023, 2, 1));
        pTrat(S("ES01"), QDate(2023, 3, 1));
        frmConsTratamientos* w = fTratados();
        pBusca(w);
        // The click takes off the only tick, so the capture has no animal to work on.
        QVERIFY(usuario::fClicCasilla(w->elGrid, w->elGrid->fModelo()->fIndiceDe(0, 0)));
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        // The watcher is there in case a dialog opens, so that the click would still return and
        // the count would show it.
        clsDialogosLote lotes([](frmCapCantiRecNew* d, int) { pLote(d, S("X")); });
        pEscribe(w->Campo[30], S("01/03/2024"));
        pEscribe(w->Campo[31], S("M005"));
        usuario::pClic(w->PushButton1);
        QCOMPARE(lotes.abiertos, 0);
        // A run with nothing to do ends with the same message as a successful one, and the single
        // treatment counted is the one written at the start.
        QCOMPARE(guion.textos(), QStringList{S("Proceso finalizado correctamente")});
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos")), 1);
    }

    // Two ticked: two dialogs, two prescriptions; the second cancelled keeps the first's.
    void capturaDosAnimales_data() {
        QTest::addColumn<bool>("cancela");
        QTest::newRow("both saved") << false;
        QTest::newRow("second cancelled") << true;
    }
    void capturaDosAnimales() {
        QFETCH(bool, cancela);
        pAnimal(S("ES01"), QDate(2023, 1, 1), QDate(2023, 2, 1));
        pAnimal(S("ES02"), QDate(2023, 1, 1), QDate(2023, 2, 1));
        pTrat(S("ES01"), QDate(2023, 3, 1));
        pTrat(S("ES02"), QDate(2023, 3, 1));
        frmConsTratamientos* w = fTratados();
        pBusca(w);
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        clsDialogosLote lotes([cancela](frmCapCantiRecNew* d, int n) {
            // Escape cancels the second dialog. What the first animal saved must remain, so each
            // animal is saved on its own and not in one operation for the whole run.
            if (n == 2 && cancela) QTest::keyClick(d, Qt::Key_Escape);
            else pLote(d, S("REC-%1").arg(n), S("V001 | Ana Vet"));
        });
        pEscribe(w->Campo[30], S("01/03/2024"));
        pEscribe(w->Campo[31], S("M005"));
        usuario::pClic(w->PushButton1);
        QCOMPARE(lotes.abiertos, 2);
        if (cancela) {
            QVERIFY2(guion.textos().contains(S("Proceso realizado con errores")), qPrintable(guion.textos().join(S("|"))));
            QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumIden, NumReceta FROM Tratamientos WHERE Medicamento = 'M005'")),
                     (QVector<QStringList>{{S("ES01"), S("REC-1")}}));
            // The cancelled dialog leaves no prescription behind either: there is a single row,
            // that of the first animal.
            QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumReceta, Colegiado FROM Recetas")),
                     (QVector<QStringList>{{S("REC-1"), S("V001")}}));
            return;
        }
        QVERIFY(guion.textos().contains(S("Proceso finalizado correctamente")));
        // M005 separates the treatments just captured from those of M001 that made the animals
        // appear in the query.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumIden, NumReceta FROM Tratamientos WHERE Medicamento = 'M005' "
                                             "ORDER BY NumIden")),
                 (QVector<QStringList>{{S("ES01"), S("REC-1")}, {S("ES02"), S("REC-2")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumReceta, Dps FROM Recetas ORDER BY NumReceta")),
                 (QVector<QStringList>{{S("REC-1"), S("dosis REC-1")}, {S("REC-2"), S("dosis REC-2")}}));
        // captured on 01/03 with 5 days: the exit of 06/03 is refused, that of 07/03 is not
        QVERIFY(gEnganches().fTieneFechaSupresion(S("ES01"), S("06/03/2024"), false));
        QVERIFY(!gEnganches().fTieneFechaSupresion(S("ES01"), S("07/03/2024"), false));
    }

    // The date against the ticked animals' birth and exit dates.
    void capturaFechas_data() {
        QTest::addColumn<QDate>("nacido");
        QTest::addColumn<QDate>("baja");
        QTest::addColumn<bool>("marcado");
        QTest::addColumn<QString>("mensaje");  // empty: the run goes on to the dialog
        // The limits are strict on both sides: one day outside is refused, while the day of birth
        // and the day of exit themselves are accepted. An animal without a tick is not checked.
        const QDate dia(2024, 3, 1);
        QTest::newRow("born the day after") << dia.addDays(1) << QDate() << true
                                            << S("Existen fechas de nacimiento superiores a las fechas de medicación");
        QTest::newRow("born the day after, unticked") << dia.addDays(1) << QDate() << false << QString();
        QTest::newRow("left the day before") << QDate(2023, 1, 1) << dia.addDays(-1) << true
                                             << S("Existen fechas de Baja inferiores a las fechas de medicación");
        QTest::newRow("born that day") << dia << QDate() << true << QString();
        QTest::newRow("left that day") << QDate(2023, 1, 1) << dia << true << QString();
    }
    void capturaFechas() {
        QFETCH(QDate, nacido);
        QFETCH(QDate, baja);
        QFETCH(bool, marcado);
        QFETCH(QString, mensaje);
        pAnimal(S("ES01"), nacido, QDate(2023, 2, 1), baja);
        // ES02 has valid dates in each row of data, so there is an animal to capture when ES01 is
        // not ticked.
        pAnimal(S("ES02"), QDate(2023, 1, 1), QDate(2023, 2, 1));
        pTrat(S("ES01"), QDate(2023, 3, 1));
        pTrat(S("ES02"), QDate(2023, 3, 1));
        frmConsTratamientos* w = fTratados();
        pBusca(w);
        QCOMPARE(fCeldas(w->elGrid, 1), (QStringList{S("ES01"), S("ES02")}));
        if (!marcado) QVERIFY(usuario::fClicCasilla(w->elGrid, w->elGrid->fModelo()->fIndiceDe(0, 0)));
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        clsDialogosLote lotes([](frmCapCantiRecNew* d, int n) { pLote(d, S("REC-%1").arg(n)); });
        pEscribe(w->Campo[30], S("01/03/2024"));
        pEscribe(w->Campo[31], S("M005"));
        usuario::pClic(w->PushButton1);
        if (!mensaje.isEmpty()) {
            // One wrong date stops the whole run before the first dialog, although ES02 could have
            // been treated.
            QCOMPARE(lotes.abiertos, 0);
            QCOMPARE(guion.textos(), QStringList{mensaje});
            // The opening phrase is 22 characters long.
            QCOMPARE(guion.dialogos()[0].texto.left(22), S("El proceso se abortará"));
            return;
        }
        QCOMPARE(lotes.abiertos, marcado ? 2 : 1);
        QCOMPARE(guion.textos().last(), S("Proceso finalizado correctamente"));
    }

    // A number made on screen that another user saves before the animal's save: the save takes
    // the next number, says which after its commit, and the other prescription is left alone;
    // a second animal the user puts under the run's prescription is counted in it.
    void capturaNumeroTomado() {
        pAnimal(S("ES01"), QDate(2023, 1, 1), QDate(2023, 2, 1));
        pAnimal(S("ES02"), QDate(2023, 1, 1), QDate(2023, 2, 1));
        pTrat(S("ES01"), QDate(2023, 3, 1));
        pTrat(S("ES02"), QDate(2023, 3, 1));
        frmConsTratamientos* w = fTratados();
        pBusca(w);
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        clsDialogoLotes lotes;
        // The first answer asks for a number made on screen. The second is typed, and names the
        // number that the first save is expected to end with, so the second animal joins the
        // prescription this run has just created.
        lotes.cola = {Lote{S("AUT"), S("V001")}, Lote{S("Va.1234.24.0002"), S("V001")}};
        // Called with the number just shown and before it is saved. Writing a prescription under
        // that number plays the part of the other user, with values that make it easy to see
        // whether it was altered.
        lotes.alProponer = [](const QString& numero) {
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Recetas (NumReceta, IdExp, Medicamento, Colegiado, NumAnimales) "
                                            "VALUES (?, '01', '0009', 'V002', 5)"),
                                          {numero}));
        };
        pEscribe(w->Campo[30], S("01/03/2024"));
        pEscribe(w->Campo[31], S("M005"));
        usuario::pClic(w->PushButton1);
        QCOMPARE(lotes.propuestas, QStringList{S("Va.1234.24.0001")});
        // The dialogs were answered with no lock held, so a user who takes time over one does not
        // keep the others waiting.
        QVERIFY(!lotes.bajoBloqueo);
        QCOMPARE(guion.textos(), (QStringList{S("El Nº de receta Va.1234.24.0001 lo ha grabado otro usuario; la receta "
                                                "se ha grabado con el Nº Va.1234.24.0002"),
                                              S("Proceso finalizado correctamente")}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumIden, NumReceta FROM Tratamientos WHERE Medicamento = 'M005' "
                                             "ORDER BY NumIden")),
                 (QVector<QStringList>{{S("ES01"), S("Va.1234.24.0002")}, {S("ES02"), S("Va.1234.24.0002")}}));
        // The other user's prescription keeps its medicine, veterinarian and 5 animals. The one of
        // this run counts 2, its own animal and the one added by hand. The cast gives the count as
        // a plain integer on either back-end.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumReceta, Medicamento, Colegiado, CAST(NumAnimales AS INTEGER) "
                                             "FROM Recetas ORDER BY NumReceta")),
                 (QVector<QStringList>{{S("Va.1234.24.0001"), S("0009"), S("V002"), S("5")},
                                       {S("Va.1234.24.0002"), S("M005"), S("V001"), S("2")}}));
        // The two animals share one purchase row, as it belongs to the prescription and not to the
        // animal, and none is written for the number that was lost.
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica WHERE Receta = 'Va.1234.24.0002'")), 1);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica WHERE Receta = 'Va.1234.24.0001'")), 0);
    }

    // Two and four users capturing at once, every animal's number made on screen from the same
    // rows: each animal has a prescription of its own with one purchase row, no number twice
    // (for some seconds when PRADOMAR_CARRERA_SEGUNDOS asks).
    void capturaVariosProcesos_data() {
        QTest::addColumn<int>("procesos");
        QTest::newRow("2") << 2;
        QTest::newRow("4") << 4;
    }
    void capturaVariosProcesos() {
        QFETCH(int, procesos);
        const int porProceso = 8;
        QStringList modos, salidas;
        // For two processes the modes are "1000:8" and "2000:8", read by fCapturadorHijo as the
        // first animal and how many.
        for (int i = 0; i < procesos; ++i) modos << S("%1:%2").arg(1000 * (i + 1)).arg(porProceso);
        QString error;
        QVERIFY2(fEscritoresALaVez(m_datos->fDatos().fCarpeta(), modos, error, &salidas), qPrintable(error));
        int total = 0;
        for (const QString& salida : salidas) total += fNumeroImpreso(salida, S("animales"));
        // One round each gives 16 animals for two processes and 32 for four. A timed run makes
        // more rounds, so the checks below use the total the processes printed.
        QVERIFY(total >= procesos * porProceso);
        qInfo() << "animals captured" << total;
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE Medicamento = 'M005'")), total);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas")), total);
        // As many different numbers as rows means that no number was given twice.
        QCOMPARE(D::fCuenta(S("SELECT COUNT(DISTINCT NumReceta) FROM Recetas")), total);
        // Counting the prescriptions whose purchases are not exactly one finds both a missing
        // purchase and a doubled one.
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas r WHERE (SELECT COUNT(*) FROM ComprasMedica c "
                              "WHERE c.Receta = r.NumReceta) <> 1")),
                 0);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(DISTINCT Id) FROM ComprasMedica")), total);
        // Each prescription must count one animal and have one treatment. Two processes that had
        // taken the same number would show up here as a prescription with two.
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas r WHERE CAST(r.NumAnimales AS INTEGER) <> 1 OR "
                              "(SELECT COUNT(*) FROM Tratamientos t WHERE t.NumReceta = r.NumReceta) <> 1")),
                 0);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The race starts this same program again as its writers, with the folder and the mode as
    // arguments. It is decided before the tests so that a child captures and ends without running
    // them.
    if (app.arguments().value(1) == QLatin1String("--escritor"))
        return fCapturadorHijo(app.arguments().value(2), app.arguments().value(3));
    // The locale is fixed so that the results do not depend on the settings of the machine.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    int r = 0;
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_consultatratamientos t(motor);
        // qExec returns the number of failures, and joining the results keeps those of the first
        // back-end when the second one passes. Each object ends with its turn, so the two never
        // have a session open together.
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_consultatratamientos.moc"
