// The capture of certification data by batch (command 1190) driven through its window on both
// back-ends: the numbering of a new batch and a typed number that exists, the lines typed with
// their totals by sex and the animal's days, an animal that left the farm, a saved batch loaded
// again with its stored Tramel numbers, a save the database refuses (nothing lost from the
// window, nothing printed), the delete and its question, the batch's print against the
// reference beside this test, all or nothing when a line is refused or the process is killed
// before its commit, and two processes saving a new batch at once.
//
// The program re-invokes itself: tst_certivald --graba <folder> <line> (stops at that line
// until killed), --carrera <folder> (proposes a number, waits for a line on its input, saves).
// PRADOMAR_ESCRIBE_REFERENCIAS=1 writes the reference from the current output.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QThread>
#include <QtTest>

#include "ImportesPrueba.h"
#include "ProcesoHijo.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaCertificacion.h"
#include "certification/CertificacionLotes.h"
#include "certification/ui/VentanasCertificacion.h"
#include "certification/ui/frmCertiVald.h"
#include "common/Globales.h"
#include "platform/TextoFuente.h"

namespace {

// The day comes first and the year is fixed, so D(14, 3) is 14 March 2010, one day before the
// batch date 15/03/2010 that pCabecera types.
QDate D(int d, int m) { return QDate(2010, m, d); }
using F = frmCertiVald;

// The batch the child processes save: four census animals.
tLoteCerti fLoteHijo(const QString& numero) {
    tLoteCerti l;
    l.numLote = numero;
    l.mesEntrada = S("MARZO");
    l.numHoja = S("H-9");
    l.edadMedia = S("14");
    l.fecha = S("15/03/2010");
    // The tags run from ES01 to ES04, the same four that init() enters in the census, with T1 to
    // T4 as their Tramel numbers.
    for (int i = 1; i <= 4; ++i)
        l.lineas.append({S("ES0%1").arg(i), S("T%1").arg(i), S("MACHO"), S("250"), S("P1"), S("300"), S("S"), S("10")});
    return l;
}

// Saves batch 00005 again, stopped before line `parada` until it is killed.
int fGrabador(const QStringList& a) {
    // No one can answer a dialog in a child process, so the silent messages are installed before
    // anything else. The object is a local handed over by address, so it has to outlive the save.
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    // Argument 0 is the program and 1 the mode, so the folder is 2. A missing one reads as an
    // empty string; a session that does not open ends the child with 2.
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    QTextStream salida(stdout);
    const int parada = a.value(3).toInt();
    tLoteCerti l = fLoteHijo(S("00005"));
    QString error;
    // The callback runs inside the save with the number of lines done. At `parada` it blocks
    // there, so the parent kills the process with the save still open.
    pGrabaCertiLote(l, false, false, error, [&](int hechas, int) {
        if (hechas != parada) return;
        salida << "linea " << parada << "\n";
        // Without the flush the word would stay in the stream's buffer during the sleep, and the
        // parent would wait for it in vain.
        salida.flush();
        // One minute is the limit: a child that is not killed wakes up and ends by itself.
        QThread::msleep(60000);
    });
    // Reached only if the save returned without a kill. The code is the same whatever the save
    // gave, and differs from the 2 of a failed session.
    return 4;
}

// Proposes the next number as the window does, waits for the word, saves and prints the number.
int fCarrera(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    QTextStream salida(stdout);
    // The number is read before the wait below, so two children started together can both hold the
    // same proposal when they are released.
    tLoteCerti l = fLoteHijo(fPropuestaLote());
    salida << "propuesto " << l.numLote << "\n";
    salida.flush();
    QTextStream entrada(stdin);
    // Blocks until the parent writes a whole line. If the input is closed instead, readLine gives
    // a null string, which differs from the word, and the child leaves with 5 without saving.
    if (entrada.readLine() != QLatin1String("ya")) return 5;
    QString error;
    // The pause of 30 ms at each call stretches the save, so that those of the two processes
    // overlap.
    const GrabaLote r = pGrabaCertiLote(l, true, true, error, [](int, int) { QThread::msleep(30); });
    // The number is read again from the batch, since the save may have changed it: of two children
    // proposing 00008, one ends as 00009. It is printed whatever the result; the exit code tells
    // whether it was saved.
    salida << "grabado " << l.numLote << "\n";
    salida.flush();
    pCierraSesionPrueba();
    return r == GrabaLote::Grabado ? 0 : 3;
}

}  // namespace

// Drives the real window with key presses and clicks, then reads the tables to see what was left.
// One object serves one back-end: the environment is started once in initTestCase(), while init()
// prepares the data again before each test and cleanup() closes its windows after it. Dialogs are
// answered from a script, so a test queues its answers before the action that raises them, and
// afterwards reads the texts that were shown.
class tst_certivald : public QObject {
    Q_OBJECT
public:
    explicit tst_certivald(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    clsEntornoCerti m_e;

    // Dereferences the environment's farm, so it can be used only once the environment has one.
    clsGranjaCertificacion& g() { return *m_e.granja; }
    // Values come back as text, which is why counts are compared with strings such as "0".
    QString fValor(const QString& sql, const QVariantList& v = {}) { return g().fValor(sql, v); }
    QVector<QStringList> fFilas(const QString& sql, const QVariantList& v = {}) { return fFilasTexto(gConFiches(), sql, v); }
    // The callers check the pointer before they touch the window.
    frmCertiVald* fAbre() { return fAbreComando<frmCertiVald>(m_e.anfitrion, 1190); }

    // Ctrl+A selects the old text so that the typing replaces it. With an empty text no key is
    // typed and the field keeps what it had. The Tab leaves the field, which sets off its check
    // and moves the focus on if the value is taken.
    static void pTeclea(QWidget* c, const QString& texto) {
        QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(c, texto);
        QTest::keyClick(c, Qt::Key_Tab);
    }
    // Types the header: the batch number (empty: numbered by the window) to the remarks.
    void pCabecera(frmCertiVald* w, const QString& numero, const QString& observa = QString()) {
        // The focus is checked at each end of the header because the keys go to named widgets and
        // would arrive even if the window had stopped elsewhere. A failed check here leaves this
        // helper, not the test that called it.
        QCOMPARE(QApplication::focusWidget(), w->Campo[F::kLote]);
        pTeclea(w->Campo[F::kLote], numero);
        QCOMPARE(QApplication::focusWidget(), w->Campo[F::kMes]);
        pTeclea(w->Campo[F::kMes], S("MARZO"));
        pTeclea(w->Campo[F::kHoja], S("H-1"));
        pTeclea(w->Campo[F::kEdad], S("14"));
        pTeclea(w->Campo[F::kFecha], S("15/03/2010"));
        QCOMPARE(QApplication::focusWidget(), w->mObserva);
        // The remarks are typed without selecting first, so they add to whatever the box holds.
        // The Tab after them has to move on to the tag rather than go into the text.
        QTest::keyClicks(w->mObserva, observa);
        QTest::keyClick(w->mObserva, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->Campo[F::kCrotal]);
    }
    // Types a line, confirmed at its sample field.
    void pLinea(frmCertiVald* w, const QString& codigo, const QString& tramel, const QString& peso = S("250"),
                const QString& procedencia = S("p1"), const QString& canal = S("300")) {
        // The question comes up while the last Tab below is being handled, so its answer has to be
        // waiting before the typing starts.
        m_e.guion->pEncola(Boton::Si);
        pTeclea(w->Campo[F::kCrotal], codigo);
        // A refused tag keeps the focus, so this shows that the animal was accepted before the
        // rest of the line is typed.
        QCOMPARE(QApplication::focusWidget(), w->Campo[F::kTramel]);
        pTeclea(w->Campo[F::kTramel], tramel);
        pTeclea(w->Campo[F::kPesoMedio], peso);
        pTeclea(w->Campo[F::kProcedencia], procedencia);
        pTeclea(w->Campo[F::kPesoCanal], canal);
        pTeclea(w->Campo[F::kMuestra], S("S"));
        // Back at the tag: the line was confirmed and the window is ready for the next one.
        QCOMPARE(QApplication::focusWidget(), w->Campo[F::kCrotal]);
    }
    // Reads a column from top to bottom. The tests use 0 for the tag, 1 Tramel, 2 sex, 3 mean
    // weight, 4 origin and 7 days. Each cell needs an item, since its pointer is used unchecked.
    static QStringList fColumna(frmCertiVald* w, int columna) {
        QStringList r;
        for (int f = 0; f < w->grdLineas->rowCount(); ++f) r << w->grdLineas->item(f, columna)->text();
        return r;
    }
    // A batch as an earlier save left it.
    void pLoteGrabado(const QString& numero, const QStringList& codigos, const QString& tramel = S("T")) {
        // Writes straight to the tables, without the window. The line count is taken from the
        // list, so header and lines agree.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CabeCertiVald (NumLote, MesEntrada, NumHoja, EdadMedia, NumRegis, "
                                        "Fecha, IdExp) VALUES (?, 'ENERO', 'H-0', 12, ?, ?, '01')"),
                                      {numero, codigos.size(), D(20, 1)}));
        // Each Tramel number is the prefix plus the last two characters of the tag: T1 with ES02
        // gives T102. The origin P2 differs from the P1 given to the census animals, so a stored
        // origin can be told from one looked up again.
        for (const QString& c : codigos)
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LineCertiVald (NumLote, NumIden, NumTramel, Procedencia, "
                                            "PesoMedio, PesoCanal, Muestra, CausaAlta, Dias, IdExp) VALUES "
                                            "(?, ?, ?, 'P2', 210, 280, 'N', 'C1', 5, '01')"),
                                          {numero, c, tramel + c.right(2)}));
    }
    // Both back-ends are compared with the same named reference; the last argument is true only in
    // the SQLite run. An empty print fails before any comparison.
    void pComparaReferencia(const QString& texto, const QString& nombre) {
        QVERIFY(!texto.isEmpty());
        QCOMPARE(texto, fReferenciaCerti(nombre, texto, m_motor == MotorBD::SQLite));
    }
    // The first day is not counted: from 1 February to 14 March 2010 is 28 + 13 = 41 days.
    static QString fDiasHasta(const QDate& alta, const QDate& fin) { return QString::number(alta.daysTo(fin)); }

private slots:
    void initTestCase() {
        // Skipping here skips every test of this back-end, so a machine without the server still
        // runs the SQLite ones.
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        const QString error = m_e.fInicia(m_motor);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        pRegistraVentanasCertificacion();
    }
    void init() {
        // The data are prepared again for each test, so that none depends on the batches another
        // one saved.
        QVERIFY(m_e.fPrepara());
        // census animals ES01 to ES04 (ES03 a female); ES09 left the farm on 14/03/2010
        for (int i = 1; i <= 4; ++i)
            QVERIFY(g().fEntrada(S("ES0%1").arg(i), D(i, 3), S("GA-1"), S("P1"), true, S("01"), i == 3 ? S("H") : S("M")));
        // This animal has both dates fixed, from 1 February to 14 March. A line for it shows the
        // exit, its cause V01 and 41 days on whatever day the test runs.
        QVERIFY(g().fSalida(S("ES09"), D(1, 2), D(14, 3), S("GB-9"), QVariant(), S("P2"), S("V01"), S("01"), S("H")));
    }
    void cleanup() {
        // Runs after a failed test too, so a refusal that a test did not get to lift cannot reach
        // the next one. It is also called when none was set.
        pQuitaRechazo(gConFiches(), S("LineCertiVald"));
        const int pendientes = m_e.fCierraVentanas();
        QCOMPARE(pendientes, 0);
    }
    void cleanupTestCase() { m_e.pTermina(); }

    // ---- a batch typed and saved ----

    void loteTecleado() {
        frmCertiVald* w = fAbre();
        QVERIFY(w);
        // Disabled while no saved batch is loaded; loteGrabadoSeCarga finds it enabled once one
        // is.
        QVERIFY(!w->Boton[2]->isEnabled());
        // The number is left empty and the farm has no batches yet, so the window gives 00001.
        pCabecera(w, QString(), S("PRIMER LOTE"));
        QCOMPARE(w->Campo[F::kLote]->text(), S("00001"));
        pLinea(w, S("es01"), S("T00001"));
        pLinea(w, S("ES02"), S("T00002"), S("260"), S("P1"), S("310"));
        pLinea(w, S("ES03"), S("T00003"));
        pLinea(w, S("ES09"), S("T00009"));
        // The whole list is compared, so this also shows that no other message came up while the
        // four lines were typed.
        QCOMPARE(m_e.guion->textos(), QStringList(4, S("¿Conforme con los Datos (S/N)?")));
        QCOMPARE(fColumna(w, 0), (QStringList{S("ES01"), S("ES02"), S("ES03"), S("ES09")}));
        // The sex is not typed anywhere: the window finds it for the three animals in the census
        // and also for ES09, which has left.
        QCOMPARE(fColumna(w, 2), (QStringList{S("MACHO"), S("MACHO"), S("HEMBRA"), S("HEMBRA")}));
        // Three of the origins were typed as p1 and one as P1; the grid holds them all in
        // capitals.
        QCOMPARE(fColumna(w, 4), (QStringList{S("P1"), S("P1"), S("P1"), S("P1")}));
        const QDate hoy = QDate::currentDate();
        // Animals still on the farm count up to today, so the expected values are worked out at
        // run time. ES09 stops at its exit.
        QCOMPARE(fColumna(w, 7), (QStringList{fDiasHasta(D(1, 3), hoy), fDiasHasta(D(2, 3), hoy),
                                              fDiasHasta(D(3, 3), hoy), fDiasHasta(D(1, 2), D(14, 3))}));
        QCOMPARE(w->lblMachos->text(), S("2"));
        QCOMPARE(w->lblHembras->text(), S("2"));
        QCOMPARE(w->lblTotal->text(), S("4"));
        // a line removed is counted again
        QTest::mouseClick(w->grdLineas->viewport(), Qt::LeftButton, {},
                          w->grdLineas->visualItemRect(w->grdLineas->item(3, 0)).center());
        // Removes the row just clicked, ES09, a female: the females go from 2 to 1, the males stay
        // at 2 and the total drops to 3.
        w->Boton[3]->click();
        QCOMPARE(w->lblMachos->text(), S("2"));
        QCOMPARE(w->lblHembras->text(), S("1"));
        QCOMPARE(w->lblTotal->text(), S("3"));
        pLinea(w, S("ES09"), S("T00009"));

        // saved, printed, the window cleared
        w->Boton[4]->click();
        // Five lines were typed and one removed, so the header must say 4, the lines on screen at
        // the save.
        QCOMPARE(fFilas(S("SELECT NumLote, MesEntrada, NumHoja, EdadMedia, NumRegis, Fecha, Observaciones FROM CabeCertiVald")),
                 (QVector<QStringList>{{S("00001"), S("MARZO"), S("H-1"), S("14"), S("4"), S("15/03/2010"),
                                        S("PRIMER LOTE")}}));
        // Ordered by tag, since the file promises no order of its own. Only ES09 carries an exit
        // cause and date; the others have both empty.
        QCOMPARE(fFilas(S("SELECT NumIden, NumTramel, Procedencia, PesoMedio, PesoCanal, Muestra, CausaAlta, CausaBaja, "
                          "FechaBaja, Dias FROM LineCertiVald ORDER BY NumIden")),
                 (QVector<QStringList>{
                     {S("ES01"), S("T00001"), S("P1"), S("250"), S("300"), S("S"), S("C1"), QString(), QString(),
                      fDiasHasta(D(1, 3), hoy)},
                     {S("ES02"), S("T00002"), S("P1"), S("260"), S("310"), S("S"), S("C1"), QString(), QString(),
                      fDiasHasta(D(2, 3), hoy)},
                     {S("ES03"), S("T00003"), S("P1"), S("250"), S("300"), S("S"), S("C1"), QString(), QString(),
                      fDiasHasta(D(3, 3), hoy)},
                     {S("ES09"), S("T00009"), S("P1"), S("250"), S("300"), S("S"), S("C1"), S("V01"), S("14/03/2010"),
                      S("41")}}));
        // A single print, sent by the same button that saves.
        QCOMPARE(m_e.presentacion->informes.size(), 1);
        QCOMPARE(w->grdLineas->rowCount(), 0);
        QVERIFY(w->Campo[F::kLote]->text().isEmpty() && w->Campo[F::kLote]->isEnabled());
        QCOMPARE(QApplication::focusWidget(), w->Campo[F::kLote]);
    }

    // A mean weight typed into a line goes to the file as typed and comes back as the plain
    // number when the batch is loaded again.
    void pesoTecleado_data() { importes::pTablaImportes(-1); }
    void pesoTecleado() {
        // The window is closed and destroyed halfway through the test, and this pointer turns null
        // then instead of dangling.
        QPointer<frmCertiVald> w;
        importes::tVueltaImporte vuelta;
        // Types everything up to the mean weight and stops with the focus in it. The amount itself
        // is typed between this step and the next, by the shared check.
        vuelta.pAbre = [&] {
            w = fAbre();
            QVERIFY(w);
            pCabecera(w, QString());
            pTeclea(w->Campo[F::kCrotal], S("es01"));
            pTeclea(w->Campo[F::kTramel], S("T00001"));
            QCOMPARE(QApplication::focusWidget(), w->Campo[F::kPesoMedio]);
        };
        // Carries on from the field after the weight, so the weight must already have been left.
        vuelta.pGuarda = [&] {
            m_e.guion->pEncola(Boton::Si);
            pTeclea(w->Campo[F::kProcedencia], S("p1"));
            pTeclea(w->Campo[F::kPesoCanal], S("300"));
            pTeclea(w->Campo[F::kMuestra], S("S"));
            QCOMPARE(w->grdLineas->rowCount(), 1);
            w->Boton[4]->click();
            QCOMPARE(m_e.guion->textos(), QStringList{S("¿Conforme con los Datos (S/N)?")});
        };
        vuelta.fGuardado = [] {
            return importes::fNumeroGuardado(gConFiches(), S("SELECT PesoMedio FROM LineCertiVald WHERE NumIden = 'ES01'"));
        };
        vuelta.fMostrado = [&] {
            // Closing alone may leave the deletion waiting for the event loop. Sending the
            // deferred deletes destroys the window now, so the weight is read from a freshly
            // opened one and not from what was typed.
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            w = fAbre();
            // QVERIFY cannot be used in a function that returns a value. A text that is no number
            // is returned instead, so the comparison fails and shows the reason.
            if (!w) return S("<no window>");
            const int i = w->cmbLotes->findText(S("00001"), Qt::MatchStartsWith);
            if (i < 0) return S("<no batch>");
            w->cmbLotes->setFocus(Qt::MouseFocusReason);
            // The list starts with nothing chosen, so reaching entry i takes i + 1 presses: one
            // for entry 0.
            for (int k = 0; k <= i; ++k) QTest::keyClick(w->cmbLotes, Qt::Key_Down);
            return fColumna(w, 3).value(0);
        };
        importes::pCompruebaVuelta(vuelta);
    }

    void numeracion() {
        // The next number comes from the numeric batches: 00007 gives 00008, and LOTEX, which is
        // no number, neither counts nor gets in the way.
        pLoteGrabado(S("00007"), {S("ES04")});
        pLoteGrabado(S("LOTEX"), {S("ES04")});
        frmCertiVald* w = fAbre();
        QVERIFY(w);
        pTeclea(w->Campo[F::kLote], QString());
        QCOMPARE(w->Campo[F::kLote]->text(), S("00008"));
        // a typed number the farm has is refused
        m_e.guion->pEncola(Boton::Aceptar);
        // The number was taken and the focus went on to the month, so Shift+Tab goes back to type
        // another.
        QTest::keyClick(w->Campo[F::kMes], Qt::Key_Tab, Qt::ShiftModifier);
        pTeclea(w->Campo[F::kLote], S("00007"));
        QCOMPARE(m_e.guion->textos(), QStringList{S("Nº lote ya introducido")});
        QCOMPARE(QApplication::focusWidget(), w->Campo[F::kLote]);
    }

    // ---- a saved batch ----

    void loteGrabadoSeCarga() {
        // ES01 stands in two batches: 00004 (first in the file) with T9, 00003 with T1
        pLoteGrabado(S("00004"), {S("ES01")}, S("T9"));
        // ES01 has T901 in batch 00004 and T101 here. A lookup by animal alone could bring the
        // number of the other batch.
        pLoteGrabado(S("00003"), {S("ES01"), S("ES02")}, S("T1"));
        frmCertiVald* w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->cmbLotes->count(), 2);
        // An entry is made of the batch number, the sheet (H-0) and the date.
        const int i = w->cmbLotes->findText(S("00003-H-0- Fecha 20/01/2010"));
        QVERIFY(i >= 0);
        w->cmbLotes->setFocus(Qt::MouseFocusReason);
        for (int k = 0; k <= i; ++k) QTest::keyClick(w->cmbLotes, Qt::Key_Down);
        QCOMPARE(w->Campo[F::kLote]->text(), S("00003"));
        // The number of a loaded batch is locked, so the save goes back to the same batch.
        QVERIFY(!w->Campo[F::kLote]->isEnabled());
        QVERIFY(w->Boton[2]->isEnabled());
        QCOMPARE(fColumna(w, 1), (QStringList{S("T101"), S("T102")}));
        QCOMPARE(fColumna(w, 3), (QStringList{S("210"), S("210")}));
        QCOMPARE(fColumna(w, 4), (QStringList{S("P2"), S("P2")}));
        QCOMPARE(w->lblTotal->text(), S("2"));
        // saved again as it stands: the stored numbers stay
        w->Boton[4]->click();
        // Still two rows: saving a loaded batch replaces its lines instead of adding them again.
        QCOMPARE(fFilas(S("SELECT NumIden, NumTramel, Procedencia FROM LineCertiVald WHERE NumLote = '00003' ORDER BY NumIden")),
                 (QVector<QStringList>{{S("ES01"), S("T101"), S("P2")}, {S("ES02"), S("T102"), S("P2")}}));
        // The other batch of the same animal keeps its own number.
        QCOMPARE(fValor(S("SELECT NumTramel FROM LineCertiVald WHERE NumLote = '00004'")), S("T901"));

        // the delete asks first
        QTest::keyClick(w->cmbLotes, Qt::Key_Down);
        QCOMPARE(w->Campo[F::kLote]->text(), S("00004"));
        // The answer No comes first, to show that nothing is deleted without a Yes; the same
        // button is then pressed again.
        m_e.guion->pEncola(Boton::No);
        w->Boton[1]->click();
        QCOMPARE(m_e.guion->textos().last(), S("¿Desea Borrar esta Ficha (S/N)?"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM LineCertiVald WHERE NumLote = '00004'")), S("1"));
        m_e.guion->pEncola(Boton::Si);
        w->Boton[1]->click();
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM CabeCertiVald WHERE NumLote = '00004'")), S("0"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM LineCertiVald WHERE NumLote = '00004'")), S("0"));
        QCOMPARE(w->grdLineas->rowCount(), 0);
        QVERIFY(w->Campo[F::kLote]->isEnabled());
    }

    // A table a field's check reads that cannot be read refuses the field with the database's
    // reason (never taken as no batch, no exit line or an animal the farm lacks), and the batch
    // list that cannot be read is said at the opening.
    void tablaQueNoSeLeeRehusaElCampo_data() {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("columna");  // renamed, so that the check's read fails
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        // No batch 00003 exists, so a working read would accept it: only the failed read can
        // refuse the field.
        QTest::newRow("numero de lote") << S("CabeCertiVald") << S("NumLote") << int(F::kLote) << S("00003");
        QTest::newRow("crotal, lineas") << S("LineCertiVald") << S("NumIden") << int(F::kCrotal) << S("ES01");
        QTest::newRow("crotal, censo") << S("Ganado") << S("Codigo") << int(F::kCrotal) << S("ES01");
        // ES09 is not in the census, so its check has to go on to the history, the table that
        // cannot be read here.
        QTest::newRow("crotal, historico") << S("HistGana") << S("Codigo") << int(F::kCrotal) << S("ES09");
        QTest::newRow("tramel") << S("LineCertiVald") << S("NumTramel") << int(F::kTramel) << S("T1");
    }
    void tablaQueNoSeLeeRehusaElCampo() {
        QFETCH(QString, tabla);
        QFETCH(QString, columna);
        QFETCH(int, campo);
        QFETCH(QString, texto);
        const QString cambia = S("ALTER TABLE %1 RENAME COLUMN %2 TO %3");
        QVERIFY(gConFiches().fEjecuta(cambia.arg(tabla, columna, columna + S("Fuera"))));
        // Set up only once the rename has worked, and run on every way out of the test, so the
        // following tests find the column under its own name.
        const auto vuelve = qScopeGuard([&] { gConFiches().fEjecuta(cambia.arg(tabla, columna + S("Fuera"), columna)); });
        // The batch list is read at the opening, so only the header table adds a message there.
        // That row expects 1 + 1 messages in all, the others 0 + 1.
        const int alAbrir = tabla == QLatin1String("CabeCertiVald") ? 1 : 0;
        // Both answers are queued ahead, because the first message can come up inside the opening
        // itself.
        m_e.guion->pEncolaVarias(alAbrir + 1, Boton::Aceptar);
        frmCertiVald* w = fAbre();
        QVERIFY(w);
        QCOMPARE(m_e.guion->textos().size(), alAbrir);
        QLineEdit* c = w->Campo[campo];
        // The focus is put straight on the field under test, so that no other field has to be
        // filled in first.
        c->setFocus(Qt::OtherFocusReason);
        pTeclea(c, texto);
        QCOMPARE(m_e.guion->textos().size(), alAbrir + 1);
        for (const QString& mensaje : m_e.guion->textos())
            QVERIFY2(!mensaje.trimmed().isEmpty() && mensaje != S("Código no existe en esta explotación"),
                     qPrintable(mensaje));
        // The focus has not moved on: the value was refused, not just commented on.
        QCOMPARE(QApplication::focusWidget(), c);
    }

    // An animal with a batch line whose weight cannot be read: the read's error is said, with its
    // context, once the tag is taken.
    void pesoQueNoSeLeeSeDice() {
        // Gives ES01 a stored line, so that the window has a weight to look for when the tag is
        // typed.
        pLoteGrabado(S("00005"), {S("ES01")});
        const QString cambia = S("ALTER TABLE LineCertiVald RENAME COLUMN %1 TO %2");
        QVERIFY(gConFiches().fEjecuta(cambia.arg(S("PesoCanal"), S("PesoCanalFuera"))));
        const auto vuelve = qScopeGuard([&] { gConFiches().fEjecuta(cambia.arg(S("PesoCanalFuera"), S("PesoCanal"))); });
        frmCertiVald* w = fAbre();
        QVERIFY(w);
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        QLineEdit* c = w->Campo[F::kCrotal];
        c->setFocus(Qt::OtherFocusReason);
        pTeclea(c, S("ES01"));
        QCOMPARE(m_e.guion->dialogos().size(), 1);
        const clsDialogo& d = m_e.guion->dialogos().first();
        QCOMPARE(d.titulo, S("ERROR"));
        QCOMPARE(d.icono, Icono::Error);
        // The context "Buscando Peso" with its return is 14 characters long; anything beyond them
        // is the reason given by the database.
        QVERIFY2(d.mensaje.startsWith(S("Buscando Peso\r")) && d.mensaje.size() > 14, qPrintable(d.mensaje));
    }

    void grabacionRechazada() {
        frmCertiVald* w = fAbre();
        QVERIFY(w);
        pCabecera(w, QString());
        pLinea(w, S("ES01"), S("T00001"));
        // The field takes these seven characters and the refusal comes at the save; the six of
        // T00001 pass.
        pLinea(w, S("ES02"), S("1234567"));
        // Drops the questions of the two lines, so that the count below is that of the save alone.
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        w->Boton[4]->click();
        QCOMPARE(m_e.guion->dialogos().size(), 1);
        QCOMPARE(m_e.guion->dialogos().first().titulo, S("ERROR"));
        // The first line was good and the header came before it, yet neither may stay.
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM CabeCertiVald")), S("0"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM LineCertiVald")), S("0"));
        QCOMPARE(m_e.presentacion->informes.size(), 0);
        // the batch stays on screen, to be mended and saved
        QCOMPARE(w->Campo[F::kLote]->text(), S("00001"));
        QCOMPARE(fColumna(w, 1), (QStringList{S("T00001"), S("1234567")}));
        // Picks the refused line, the second row, so that it can be removed and typed again with a
        // number that fits.
        QTest::mouseClick(w->grdLineas->viewport(), Qt::LeftButton, {},
                          w->grdLineas->visualItemRect(w->grdLineas->item(1, 0)).center());
        w->Boton[3]->click();
        pLinea(w, S("ES02"), S("T00002"));
        w->Boton[4]->click();
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM LineCertiVald WHERE NumLote = '00001'")), S("2"));
        QCOMPARE(m_e.presentacion->informes.size(), 1);
    }

    void certificado() {
        // animals that left the farm: their days are fixed
        QVERIFY(g().fSalida(S("ES07"), D(10, 1), D(20, 3), S("GB-7"), QVariant(), S("P2"), S("V02")));
        // Both stays are closed: 69 days for ES07 (10 January to 20 March) and 67 for ES08. With
        // days counted to today the print would differ from the reference on each date.
        QVERIFY(g().fSalida(S("ES08"), D(12, 1), D(20, 3), S("GB-7"), QVariant(), S("P2"), S("V02"), S("01"), S("H")));
        frmCertiVald* w = fAbre();
        QVERIFY(w);
        pCabecera(w, QString(), S("LOTE DE PRUEBA"));
        // Each line has its own pair of weights, so a value printed in the wrong row or column
        // shows up in the comparison.
        pLinea(w, S("ES07"), S("T00007"), S("251"), S("P1"), S("301"));
        pLinea(w, S("ES08"), S("T00008"), S("242"), S("P2"), S("289"));
        pLinea(w, S("ES09"), S("T00009"), S("233"), S("P1"), S("277"));
        w->Boton[4]->click();
        QCOMPARE(m_e.presentacion->informes.size(), 1);
        int paginas = 0;
        // This call also fills in the page count that is checked next, so it has to come first.
        pComparaReferencia(m_e.presentacion->fTexto(0, m_e.salida.path(), &paginas), S("LCertiVald"));
        QCOMPARE(paginas, 1);
    }

    // ---- all or nothing ----

    void lineaRechazadaNoDejaNada() {
        pLoteGrabado(S("00005"), {S("ES01"), S("ES02")});
        const QStringList antes = g().fVolcado();
        // Only ES03 is refused, and it comes after the two stored lines, so the save fails when
        // part of the batch has already been written again.
        QVERIFY(fRechazaEscrituras(gConFiches(), S("LineCertiVald"), S("INSERT"), S("NEW.NumIden = 'ES03'")));
        frmCertiVald* w = fAbre();
        QVERIFY(w);
        w->cmbLotes->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(w->cmbLotes, Qt::Key_Down);
        QCOMPARE(w->Campo[F::kLote]->text(), S("00005"));
        pLinea(w, S("ES03"), S("T00003"));
        pLinea(w, S("ES04"), S("T00004"));
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        w->Boton[4]->click();
        QCOMPARE(m_e.guion->dialogos().size(), 1);
        // The refusal is lifted before the tables are compared with the dump, which was taken
        // before it was set.
        pQuitaRechazo(gConFiches(), S("LineCertiVald"));
        QCOMPARE(g().fVolcado(), antes);
        // The two lines loaded and the two typed are still on screen after the failed save.
        QCOMPARE(w->grdLineas->rowCount(), 4);
    }

    // A delete whose second statement is refused: the batch's header is back, its error said
    // after the question, the batch left on screen.
    void borradoRechazadoNoDejaNada() {
        pLoteGrabado(S("00005"), {S("ES01"), S("ES02")});
        const QStringList antes = g().fVolcado();
        // No condition is given here, unlike in the test above, so any delete of a line is
        // refused.
        QVERIFY(fRechazaEscrituras(gConFiches(), S("LineCertiVald"), S("DELETE")));
        auto quita = qScopeGuard([] { pQuitaRechazo(gConFiches(), S("LineCertiVald")); });
        frmCertiVald* w = fAbre();
        QVERIFY(w);
        w->cmbLotes->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(w->cmbLotes, Qt::Key_Down);
        QCOMPARE(w->Campo[F::kLote]->text(), S("00005"));
        m_e.guion->pLimpia();
        // The answers are used in order: Yes to the question, then the acknowledgement of the
        // error.
        m_e.guion->pEncola(Boton::Si);
        m_e.guion->pEncola(Boton::Aceptar);
        w->Boton[1]->click();
        QCOMPARE(m_e.guion->dialogos().size(), 2);
        QCOMPARE(m_e.guion->textos().first(), S("¿Desea Borrar esta Ficha (S/N)?"));
        const clsDialogo& d = m_e.guion->dialogos()[1];
        QCOMPARE(d.titulo, S("ERROR"));
        QCOMPARE(d.icono, Icono::Error);
        QVERIFY(!d.mensaje.trimmed().isEmpty());
        QCOMPARE(g().fVolcado(), antes);
        QCOMPARE(w->Campo[F::kLote]->text(), S("00005"));
        QCOMPARE(w->grdLineas->rowCount(), 2);
    }

    void grabacionMuertaNoDejaNada() {
        pLoteGrabado(S("00005"), {S("ES01")});
        // The arguments reach fGrabador as mode, folder and line. The 2 and the awaited text
        // "linea 2" have to agree, since the child prints the line it was told to stop at.
        m_e.pMataAntesDelCommit({S("--graba"), g().fDatos().fCarpeta(), S("2")}, "linea 2");
    }

    void dosProcesosGrabando() {
        // With 00007 as the last batch, both children propose 00008.
        pLoteGrabado(S("00007"), {S("ES04")});
        QObject padre;
        QProcess* a = clsEntornoCerti::fHijo(&padre, {S("--carrera"), g().fDatos().fCarpeta()});
        QProcess* b = clsEntornoCerti::fHijo(&padre, {S("--carrera"), g().fDatos().fCarpeta()});
        // Both proposals are awaited before either child is released. Otherwise one could save
        // first and the other would read 00009, with no clash left to test.
        QVERIFY(fEsperaLinea(a, "propuesto 00008") && fEsperaLinea(b, "propuesto 00008"));
        // The line end is needed: the child reads a whole line before it goes on.
        a->write("ya\n");
        b->write("ya\n");
        QVERIFY(a->waitForFinished(60000) && b->waitForFinished(60000));
        QCOMPARE(a->exitCode(), 0);
        QCOMPARE(b->exitCode(), 0);
        // Both saves succeed and neither overwrites the other: one keeps 00008, the other moves on
        // to 00009, each with its four lines.
        QCOMPARE(fFilas(S("SELECT NumLote, NumRegis FROM CabeCertiVald ORDER BY NumLote")),
                 (QVector<QStringList>{{S("00007"), S("1")}, {S("00008"), S("4")}, {S("00009"), S("4")}}));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM LineCertiVald WHERE NumLote IN ('00008', '00009')")), S("8"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    // The two child modes are handled before the test runner, so a re-invoked program does its one
    // job and does not run the tests again. Without arguments value(1) is empty and matches
    // neither.
    if (a.value(1) == QLatin1String("--graba")) return fGrabador(a);
    if (a.value(1) == QLatin1String("--carrera")) return fCarrera(a);
    return fEjecutaEnMotores<tst_certivald>(argc, argv);
}

#include "tst_certivald.moc"
