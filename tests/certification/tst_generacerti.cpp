// The generation of the certification registrations driven through its window (command 1181)
// on both back-ends: the initial registration and its refusals, an ordinary run with its
// numbers, lines and marks, the rerun with nothing open, the rebuild of the marks, the run over
// every farm of the programme and its check pass, the print of a farm's registrations only,
// the certificates' text against the references beside this test, all or nothing when a line
// is refused or the process is killed before its commit, and two processes generating at once.
//
// The program re-invokes itself: tst_generacerti --genera <folder> <row> (stops at that row
// until killed), --regenera <folder> (stops before its third step), --carrera <folder>.
// PRADOMAR_ESCRIBE_REFERENCIAS=1 writes the references from the current output.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QThread>
#include <QtTest>

#include "ProcesoHijo.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaCertificacion.h"
#include "certification/GeneraCertificados.h"
#include "certification/ui/VentanasCertificacion.h"
#include "certification/ui/frmGenCerti.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {

// The day comes first and the year is fixed: D(2, 3) is 2 March 2010. A date in another year has
// to be built with QDate, as certificados does for its 2009 entry.
QDate D(int d, int m) { return QDate(2010, m, d); }
// Today's date in the same dd/MM/yyyy text that fFilas returns for date columns, so it can stand
// directly in the lists of expected rows.
QString fHoy() { return QDate::currentDate().toString(S("dd/MM/yyyy")); }

// The generating process of farm 01: an ordinary run over 2010, stopped at row `parada` until it
// is killed; without a row, each row takes a moment, so that two processes meet.
int fGenerador(const QStringList& a) {
    // The child process has nobody to answer a dialog, so its messages go to a silent handler. The
    // handler is installed by address and therefore has to live as long as the function does.
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    // "--genera <folder> 3" gives 3. "--carrera <folder>" carries no third argument and falls back
    // to -1, the value for a run without a stopping row.
    const int parada = a.value(3, S("-1")).toInt();
    tGeneracionCerti g;
    g.farm = S("01");
    g.desde = D(1, 1);
    g.hasta = D(31, 12);
    // The word and the row together form the mark the parent waits for: with row 3 it is "fila 3",
    // the text generacionMuertaNoDejaNada hands over. Changing one means changing the other.
    const auto paso = fPasoHijo(parada, "fila");
    g.progreso = [&](int hechas, int) { paso(hechas); };
    clsAvisos avisos;
    const ResultadoGeneracion r = fGeneraExplotacion(g, avisos);
    pCierraSesionPrueba();
    // SinDatos counts as success because in a race one process may close every open row before the
    // other looks. The exit code is 0 for either outcome, 3 for any other result and 2 when the
    // session did not open.
    return r == ResultadoGeneracion::Generado || r == ResultadoGeneracion::SinDatos ? 0 : 3;
}

// The rebuilding process for farm 01. It exists to be killed halfway, so it has no successful end:
// 2 means the session did not open, and 4 that the rebuild ran to its end without being killed.
int fRegenerador(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    QTextStream salida(stdout);
    clsAvisos avisos;
    fRegeneraCertificaciones(QDate(), avisos, [&](int hechas, int) {
        // Two steps done means the third is about to start, hence the text "paso 3". Calls with
        // any other count return at once and let the rebuild go on.
        if (hechas != 2) return;
        salida << "paso 3\n";
        // Without the flush the text would stay in the stream's buffer during the sleep and the
        // parent would wait for a mark that does not arrive.
        salida.flush();
        // Holds the rebuild between its steps, which gives the parent up to a minute to kill the
        // process while the work is still uncommitted.
        QThread::msleep(60000);
    });
    return 4;
}

}  // namespace

// The cases for one back-end, chosen by the constructor. Qt Test runs every private slot as a
// test, with init() before it and cleanup() after it, so helpers belong in the plain private
// section. The tests share the environment m_e: the farm's data, the window host, the queue of
// scripted dialog answers and the captured reports.
class tst_generacerti : public QObject {
    Q_OBJECT
public:
    explicit tst_generacerti(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    clsEntornoCerti m_e;

    // Dereferences the environment's pointer without a check, so it is for use once the
    // environment has been set up, not in a constructor.
    clsGranjaCertificacion& g() { return *m_e.granja; }
    // Reads one value from the given farm's data. fFilas below takes no farm and reads through the
    // open connection gConFiches(), so a check on farm 02 has to come through here.
    QString fValor(const QString& sql, const QVariantList& v = {}, const QString& farm = S("01")) {
        return g().fValor(sql, v, farm);
    }
    QVector<QStringList> fFilas(const QString& sql, const QVariantList& v = {}) { return fFilasTexto(gConFiches(), sql, v); }
    // The counter is in the common tables, not in the farm's own file. A farm without a row gives
    // an empty text, because value(0) on an empty list returns a default value.
    QString fContador(const QString& farm = S("01")) {
        return fFilasTexto(gConTablas(), S("SELECT UltCerti FROM ContaCerti WHERE Explotacion = ?"), {farm}).value(0).value(0);
    }
    // Opens the window through its menu command, as a user would, so the command's registration is
    // exercised too. Callers check the pointer before using it.
    frmGenCerti* fAbre() { return fAbreComando<frmGenCerti>(m_e.anfitrion, 1181); }

    // The farm's initial registration as an older run left it: entry "00001", every row closed.
    void pIniciales(const QString& farm = S("01")) {
        // A failed QVERIFY in a helper returns from the helper only. The calling test is marked as
        // failed but carries on with its next line.
        QVERIFY(g().fRegistro(QLatin1Char('A'), D(1, 1), S("00001"), {}, farm));
        // There is no WHERE, so every history row existing at this moment is closed. Tests must
        // add the movements they want generated after this call; rows added before it would no
        // longer be open. The counter is left alone, so a test that does not set it gets "00001"
        // as its next number.
        QVERIFY(g().fGranja(farm).fEjecuta(S("UPDATE HistGana SET CausaCerti = 'I', FecCerti = ?, NumReg = 'INI'"),
                                          {D(1, 1)}));
    }
    // The movements of the ordinary run: entries on 02/03 (ES01 with two guides, ES02) and 05/03
    // (ES03), exits on 09/03 (ES04, no certify flag) and 20/03 (ES05); the counter at "00041".
    void pMovimientos() {
        // The same animal on the same day with two guides: two history rows that must end up as a
        // single certificate line.
        QVERIFY(g().fEntrada(S("ES01"), D(2, 3), S("GA-1")));
        QVERIFY(g().fEntrada(S("ES01"), D(2, 3), S("GA-2")));
        QVERIFY(g().fEntrada(S("ES02"), D(2, 3), S("GA-1")));
        QVERIFY(g().fEntrada(S("ES03"), D(5, 3), S("GA-3")));
        QVERIFY(g().fSalida(S("ES04"), D(15, 1), D(9, 3), S("GB-4")));
        // 20/03 is outside the range 01/03 to 10/03 that the ordinary run types, so this exit must
        // stay unmarked.
        QVERIFY(g().fSalida(S("ES05"), D(15, 1), D(20, 3), S("GB-5"), S("S")));
        // The counter holds the last number used, so the first registration of the run takes
        // "00042".
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContaCerti SET UltCerti = '00041' WHERE Explotacion = '01'")));
    }
    // Types the bounding dates and confirms at the end of the fields.
    void pTecleaFechas(frmGenCerti* w, const QString& desde, const QString& hasta) {
        // Focus reaches the field through the event loop, so the check retries instead of
        // comparing once. Keys sent earlier could go to another widget.
        QTRY_COMPARE(QApplication::focusWidget(), w->Campo[0]);
        QTest::keyClicks(w->Campo[0], desde);
        QTest::keyClick(w->Campo[0], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->Campo[1]);
        QTest::keyClicks(w->Campo[1], hasta);
        QTest::keyClick(w->Campo[1], Qt::Key_Return);
    }
    // A run typed through the window, confirmed, its certificates previewed.
    void pGeneraConImpresion(frmGenCerti* w, const QString& desde, const QString& hasta) {
        // The answers have to be queued before the keys are sent, because the dialogs come up
        // while the final Return is being handled. They are taken in the order in which they were
        // queued.
        m_e.guion->pEncola(Boton::Si);        // ¿Conforme con los Datos (S/N)?
        m_e.guion->pEncola(Boton::Aceptar);   // Proceso finalizado Correctamente
        m_e.guion->pEncola(Boton::Si);        // ¿Desea Imprimir el Imforme (S/N)?
        pTecleaFechas(w, desde, hasta);
    }
    void pComparaReferencia(const QString& texto, const QString& nombre) {
        // An empty text is refused first, so that a report which printed nothing cannot pass by
        // matching an equally empty reference. Both back-ends compare against the reference of the
        // same name, which means the printed text may not depend on the database.
        QVERIFY(!texto.isEmpty());
        QCOMPARE(texto, fReferenciaCerti(nombre, texto, m_motor == MotorBD::SQLite));
    }
private slots:
    void initTestCase() {
        // A skip in initTestCase skips all the tests of this back-end, so a machine without a
        // PostgreSQL server still runs the SQLite pass.
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        const QString error = m_e.fInicia(m_motor);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Done once, before any test opens command 1181.
        pRegistraVentanasCertificacion();
    }
    void init() {
        // Each test starts from newly prepared data. Tests rely on that: registrosIniciales
        // expects zero registrations before its first successful run, and others compare whole
        // tables.
        QVERIFY(m_e.fPrepara());
    }
    void cleanup() {
        // A failed check leaves a test at once, before the test's own removal of the rejection.
        // Removing both here keeps a refused write from spilling into the next test, and it also
        // means the call must be harmless when nothing is installed.
        pQuitaRechazo(gConFiches(), S("LineAltCerti"));
        pQuitaRechazo(gConFiches(), S("HistGana"));
        // The windows are closed before the count is compared, so they are gone even when the
        // comparison fails.
        const int pendientes = m_e.fCierraVentanas();
        QCOMPARE(pendientes, 0);
    }
    void cleanupTestCase() { m_e.pTermina(); }

    // ---- the initial registration ----

    void registrosIniciales() {
        QVERIFY(g().fEntrada(S("ES01"), D(2, 3), S("GA-1")));
        // The false leaves ES02 out of the census. With its exit on the next line it has two
        // history rows and no animal present, so the initial registration must close both with
        // cause "I" and number "INI" and write no line for it.
        QVERIFY(g().fEntrada(S("ES02"), D(3, 3), S("GA-2"), S("P1"), false));
        QVERIFY(g().fSalida(S("ES02"), D(3, 3), D(9, 3), S("GB-2")));
        frmGenCerti* w = fAbre();
        QVERIFY(w);
        // an ordinary run on a farm without its initial registration is refused
        m_e.guion->pEncola(Boton::Aceptar);
        // The first click runs with no box checked, which makes it an ordinary run.
        w->Boton[2]->click();
        QCOMPARE(m_e.guion->textos(), QStringList{S("No tiene generado registros Iniciales.\rMarque esta Opción y vuelva a Generarlo")});
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM CabeAltCerti")), S("0"));
        // the initial registration: the census animal registered today, every other row closed
        QTest::mouseClick(w->chkInicial, Qt::LeftButton, {}, QPoint(4, w->chkInicial->height() / 2));
        QVERIFY(w->chkInicial->isChecked());
        // The initial registration has no date range. That is also why the question about the
        // dates is missing from the dialogs expected below.
        QVERIFY(!w->Campo[0]->isEnabled());
        // The list of texts accumulates. Clearing it lets the next comparison see just this run's
        // dialogs.
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        m_e.guion->pEncola(Boton::No);
        w->Boton[2]->click();
        QCOMPARE(m_e.guion->textos(), (QStringList{S("Proceso finalizado Correctamente"), S("¿Desea Imprimir el Imforme (S/N)?")}));
        QCOMPARE(fFilas(S("SELECT Fecha, NumReg FROM CabeAltCerti")), (QVector<QStringList>{{fHoy(), S("00001")}}));
        // The header carries today's date, but the line keeps the day the animal came in,
        // 02/03/2010.
        QCOMPARE(fFilas(S("SELECT Codigo, Guia, FecAltaBaj, DestiProce, Meses, seCertifica FROM LineAltCerti")),
                 (QVector<QStringList>{{S("ES01"), S("GA-1"), S("02/03/2010"), S("P1"), S("0"), S("N")}}));
        QCOMPARE(fFilas(S("SELECT Codigo, Alta_Baja, CausaCerti, FecCerti, NumReg FROM HistGana ORDER BY Codigo, Alta_Baja")),
                 (QVector<QStringList>{{S("ES01"), S("A"), S("A"), fHoy(), S("00001")},
                                       {S("ES02"), S("A"), S("I"), fHoy(), S("INI")},
                                       {S("ES02"), S("B"), S("I"), fHoy(), S("INI")}}));
        // One number was used, for the registration itself. The "INI" rows take none.
        QCOMPARE(fContador(), S("00001"));
        QTRY_VERIFY(!w->isVisible());
        // once it has one, a farm's initial registration is refused
        w = fAbre();
        QVERIFY(w);
        w->chkInicial->setChecked(true);
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        w->Boton[2]->click();
        QCOMPARE(m_e.guion->textos(), QStringList{S("Ya tiene generado registros Iniciales.\rDesmarque esta Opción y acote por Fechas")});
        // A refusal must use no number, and the window stays open so that the user can correct the
        // option.
        QCOMPARE(fContador(), S("00001"));
        QVERIFY(w->isVisible());
    }

    // ---- an ordinary run ----

    void generacionOrdinaria() {
        // The order matters: pIniciales closes whatever rows exist, so the movements have to come
        // afterwards to be open for the run.
        pIniciales();
        pMovimientos();
        frmGenCerti* w = fAbre();
        QVERIFY(w);
        pGeneraConImpresion(w, S("01/03/2010"), S("10/03/2010"));
        QCOMPARE(m_e.guion->textos(), (QStringList{S("¿Conforme con los Datos (S/N)?"), S("Proceso finalizado Correctamente"),
                                                 S("¿Desea Imprimir el Imforme (S/N)?")}));
        // One registration per day and kind, with the entries numbered before the exits: 02/03
        // takes 00042, 05/03 takes 00043 and the exit of 09/03 takes 00044. The filter drops the
        // initial "00001".
        QCOMPARE(fFilas(S("SELECT Fecha, NumReg, FecCrea FROM CabeAltCerti WHERE NumReg <> '00001' ORDER BY NumReg")),
                 (QVector<QStringList>{{S("02/03/2010"), S("00042"), fHoy()}, {S("05/03/2010"), S("00043"), fHoy()}}));
        QCOMPARE(fFilas(S("SELECT Fecha, NumReg FROM CabeBajCerti")), (QVector<QStringList>{{S("09/03/2010"), S("00044")}}));
        QCOMPARE(fContador(), S("00044"));
        // the animal of two guides has one line; every one of its entry rows takes the marks
        QCOMPARE(fFilas(S("SELECT NumReg, Codigo, Guia, FecAltaBaj, DestiProce, Meses, seCertifica FROM LineAltCerti "
                          "ORDER BY NumReg, Codigo")),
                 (QVector<QStringList>{{S("00042"), S("ES01"), S("GA-1"), S("02/03/2010"), S("P1"), S("0"), S("N")},
                                       {S("00042"), S("ES02"), S("GA-1"), S("02/03/2010"), S("P1"), S("0"), S("N")},
                                       {S("00043"), S("ES03"), S("GA-3"), S("05/03/2010"), S("P1"), S("0"), S("N")}}));
        // The expected months come from the program's own fMesesEntre, so this check fixes which
        // two dates are used, the exit 09/03 and the entry 15/01, and not how months are counted.
        QCOMPARE(fFilas(S("SELECT Codigo, Guia, FecAltaBaj, DestiProce, Meses, seCertifica FROM LineBajCerti")),
                 (QVector<QStringList>{{S("ES04"), S("GB-4"), S("09/03/2010"), S("P2"),
                                        QString::number(fMesesEntre(D(9, 3), D(15, 1))), S("N")}}));
        QCOMPARE(fFilas(S("SELECT Codigo, GuiaAlta, CausaCerti, FecCerti, NumReg FROM HistGana WHERE Alta_Baja = 'A' "
                          "ORDER BY Codigo, GuiaAlta")),
                 (QVector<QStringList>{{S("ES01"), S("GA-1"), S("A"), S("02/03/2010"), S("00042")},
                                       {S("ES01"), S("GA-2"), S("A"), S("02/03/2010"), S("00042")},
                                       {S("ES02"), S("GA-1"), S("A"), S("02/03/2010"), S("00042")},
                                       {S("ES03"), S("GA-3"), S("A"), S("05/03/2010"), S("00043")}}));
        QCOMPARE(fFilas(S("SELECT Codigo, CausaCerti, NumReg FROM HistGana WHERE Alta_Baja = 'B' ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES04"), S("B"), S("00044")}, {S("ES05"), QString(), QString()}}));
        // The mark carries the date of the movement, not the day on which the run was made.
        QCOMPARE(fValor(S("SELECT FecCerti FROM HistGana WHERE Codigo = 'ES04'")), S("09/03/2010"));
        // the entry certificates, then the exit certificate, each of this farm's new numbers
        QCOMPARE(m_e.presentacion->informes.size(), 2);
        const QString altas = m_e.presentacion->fTexto(0, m_e.salida.path());
        QVERIFY(altas.contains(S("00042")) && altas.contains(S("00043")) && !altas.contains(S("00001")));
        QVERIFY(m_e.presentacion->fTexto(1, m_e.salida.path()).contains(S("ES04")));
        QTRY_VERIFY(!w->isVisible());

        // a rerun finds nothing open in the range and uses no number
        w = fAbre();
        QVERIFY(w);
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Si);
        m_e.guion->pEncola(Boton::Aceptar);
        pTecleaFechas(w, S("01/03/2010"), S("10/03/2010"));
        QCOMPARE(m_e.guion->textos(), (QStringList{S("¿Conforme con los Datos (S/N)?"), S("No existen Datos para procesar")}));
        QCOMPARE(fContador(), S("00044"));
        QVERIFY(w->isVisible());
    }

    void fechasDeLaVentana() {
        frmGenCerti* w = fAbre();
        QVERIFY(w);
        m_e.guion->pEncola(Boton::Aceptar);
        pTecleaFechas(w, S("10/03/2010"), S("01/03/2010"));
        QCOMPARE(m_e.guion->textos(), QStringList{S("Fecha desde no debe ser mayor que fecha hasta")});
        // The range is refused at its end date, and the focus stays there for a new value.
        QCOMPARE(QApplication::focusWidget(), w->Campo[1]);
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        w->Campo[1]->setText(S("31/02/2010"));
        // Starts as true so that the false expected below can come only from the check itself. The
        // field is verified by a direct call, without moving the focus.
        bool ack = true;
        w->LPVerifCampo(S("LostFocus"), 1, ack);
        QVERIFY(!ack);
        QCOMPARE(m_e.guion->textos(), QStringList{S("Formato de Fecha Inocorrecto")});
        // an empty date is today's
        w->Campo[0]->clear();
        w->LPVerifCampo(S("Actua"), 0, ack);
        QCOMPARE(w->Campo[0]->text(), fHoy());
    }

    // ---- the rebuild of the marks ----

    void regeneracion() {
        // ES01 has two entries and a registration for each, ES02 has no registration at all and
        // ES03 has one exit. Together they cover "latest wins", "no line" and the exit side.
        QVERIFY(g().fEntrada(S("ES01"), D(2, 3), S("GA-1")));
        QVERIFY(g().fEntrada(S("ES01"), D(8, 4), S("GA-9")));
        QVERIFY(g().fEntrada(S("ES02"), D(3, 3), S("GA-2")));
        QVERIFY(g().fSalida(S("ES03"), D(1, 2), D(9, 3), S("GB-3")));
        QVERIFY(g().fRegistro(QLatin1Char('A'), D(2, 3), S("00005"), {S("ES01")}));
        QVERIFY(g().fRegistro(QLatin1Char('A'), D(8, 4), S("00007"), {S("ES01")}));
        QVERIFY(g().fRegistro(QLatin1Char('B'), D(9, 3), S("00006"), {S("ES03")}));
        // Spoils every mark with values the rebuild does not write, so a row it skipped would show
        // up as "X" and "99999".
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET CausaCerti = 'X', NumReg = '99999'")));
        frmGenCerti* w = fAbre();
        QVERIFY(w);
        // Ticking the box opens the warning at once, inside the click, so its answer must already
        // be queued.
        m_e.guion->pEncola(Boton::Aceptar);
        QTest::mouseClick(w->chkRegenera, Qt::LeftButton, {}, QPoint(4, w->chkRegenera->height() / 2));
        QCOMPARE(m_e.guion->textos().value(0),
                 S("¡¡¡ATENCIÓN!!!\rEsta Opción Regenerá desde el Inicio Todas las Certificaciónes\rCompruebe que realmente "
                   "desea dicha opción"));
        QVERIFY(w->Campo[2]->isEnabled());
        m_e.guion->pEncola(Boton::Aceptar);
        w->Boton[2]->click();
        // The warning is still in the list, since it was not cleared, so only the last text
        // belongs to the rebuild.
        QCOMPARE(m_e.guion->textos().last(), S("Proceso de regeneración efectuado satisfactoriamente"));
        // rows with a line take their latest registration, the others are closed today
        QCOMPARE(fFilas(S("SELECT Codigo, GuiaAlta, Alta_Baja, CausaCerti, FecCerti, NumReg FROM HistGana "
                          "ORDER BY Codigo, Alta_Baja, GuiaAlta")),
                 (QVector<QStringList>{{S("ES01"), S("GA-1"), S("A"), S("A"), S("08/04/2010"), S("00007")},
                                       {S("ES01"), S("GA-9"), S("A"), S("A"), S("08/04/2010"), S("00007")},
                                       {S("ES02"), S("GA-2"), S("A"), S("I"), fHoy(), S("INI")},
                                       {S("ES03"), S("GA"), S("B"), S("A"), S("09/03/2010"), S("00006")}}));
    }

    // ---- every farm of the programme ----

    void generacionColectiva() {
        // Only farm 01 gets its initial registration. Farm 02 has an open entry and none, so
        // including it by mistake would be refused or would leave a mark.
        pIniciales(S("01"));
        QVERIFY(g().fEntrada(S("ES11"), D(2, 3), S("GA-1")));
        QVERIFY(g().fEntrada(S("ES21"), D(4, 3), S("GA-2"), S("P1"), true, S("02")));
        // farm 02 left the programme: untouched
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET CertificaSN = 'N' WHERE Id = '2'")));
        frmGenCerti* w = fAbre();
        QVERIFY(w);
        QTest::mouseClick(w->chkMasiva, Qt::LeftButton, {}, QPoint(4, w->chkMasiva->height() / 2));
        QVERIFY(w->chkMasiva->isChecked() && !w->Campo[0]->isEnabled());
        m_e.guion->pEncola(Boton::Aceptar);
        w->Boton[2]->click();
        QCOMPARE(m_e.guion->textos(), QStringList{S("Proceso finalizado ")});
        // pIniciales does not move the counter, so this run's first number is "00001" again.
        QCOMPARE(fFilas(S("SELECT Codigo, NumReg, IdExp FROM LineAltCerti")),
                 (QVector<QStringList>{{S("ES11"), S("00001"), S("01")}}));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM LineAltCerti"), {}, S("02")), S("0"));
        QCOMPARE(fValor(S("SELECT CausaCerti FROM HistGana"), {}, S("02")), QString());
        // printed at once, with farm 01's headings
        QCOMPARE(m_e.presentacion->informes.size(), 1);
        QVERIFY(m_e.presentacion->fTexto(0, m_e.salida.path()).contains(S("CERTIFICACION DE CARNE")));
        QTRY_VERIFY(!w->isVisible());
        // The run works on several farms; when it ends, gConFiches() must be the principal
        // connection again, as the queries and the next window read through it.
        QVERIFY(gConFiches().fEsPrincipal());

        // farm 02 back in the programme without its initial registration: nothing is written
        QVERIFY(g().fEntrada(S("ES12"), D(6, 3), S("GA-3")));
        // Explotaciones identifies the farm as "2", while everywhere else in these tests its code
        // is "02".
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET CertificaSN = 'S' WHERE Id = '2'")));
        // Taken after the fixture's last change, so any difference later comes from the run.
        const QStringList antes = g().fVolcado();
        w = fAbre();
        QVERIFY(w);
        w->chkMasiva->setChecked(true);
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        w->Boton[2]->click();
        QCOMPARE(m_e.guion->textos(),
                 QStringList{S("No tiene generado registros Iniciales EXPLOTACION .02\rMarque esta Opción y vuelva a Generarlo")});
        QCOMPARE(g().fVolcado(), antes);
        QVERIFY(w->isVisible());
    }

    // ---- prints ----

    void impresionDeSuExplotacion() {
        pIniciales();
        QVERIFY(g().fEntrada(S("ES01"), D(2, 3), S("GA-1")));
        // farm 01's file also holds a registration "00042" of farm 02
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CabeAltCerti (Fecha, NumReg, IdExp) VALUES (?, '00042', '02')"),
                                      {D(2, 3)}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LineAltCerti (Fecha, NumReg, Codigo, Guia, IdExp) VALUES "
                                        "(?, '00042', 'ESOTRA', 'G', '02')"),
                                      {D(2, 3)}));
        // Makes the run take "00042" for farm 01, the number already held by farm 02's row in the
        // same file. A report selecting by number alone would print ESOTRA too.
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContaCerti SET UltCerti = '00041' WHERE Explotacion = '01'")));
        frmGenCerti* w = fAbre();
        QVERIFY(w);
        pGeneraConImpresion(w, S("01/03/2010"), S("10/03/2010"));
        // One report, because the range holds no exits and an empty exit certificate is not
        // presented.
        QCOMPARE(m_e.presentacion->informes.size(), 1);
        const QString texto = m_e.presentacion->fTexto(0, m_e.salida.path());
        QVERIFY(texto.contains(S("ES01")));
        QVERIFY(!texto.contains(S("ESOTRA")));
    }

    void certificados() {
        pIniciales();
        // Two entries on one day, from P1 and P9, make one registration and one page. The exits
        // fall on 09/03, 12/03 and 18/03, which makes three registrations and the three pages
        // expected below.
        QVERIFY(g().fEntrada(S("ES010000000001"), D(2, 3), S("GA-2010-001"), S("P1")));
        QVERIFY(g().fEntrada(S("ES010000000002"), D(2, 3), S("GA-2010-001"), S("P9")));
        QVERIFY(g().fSalida(S("ES020000000001"), D(15, 1), D(9, 3), S("GB-2010-001"), S("S")));
        QVERIFY(g().fSalida(S("ES020000000002"), D(15, 1), D(9, 3), S("GB-2010-001")));
        QVERIFY(g().fSalida(S("ES020000000003"), D(5, 2), D(12, 3), S("GB-2010-002")));
        QVERIFY(g().fSalida(S("ES020000000004"), QDate(2009, 10, 1), D(18, 3), S("GB-2010-003"), S("S")));
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContaCerti SET UltCerti = '00041' WHERE Explotacion = '01'")));
        frmGenCerti* w = fAbre();
        QVERIFY(w);
        pGeneraConImpresion(w, S("01/03/2010"), S("31/03/2010"));
        QCOMPARE(m_e.presentacion->informes.size(), 2);
        int paginas = 0;
        pComparaReferencia(m_e.presentacion->fTexto(0, m_e.salida.path(), &paginas), S("LCeritificaAlta"));
        QCOMPARE(paginas, 1);
        pComparaReferencia(m_e.presentacion->fTexto(1, m_e.salida.path(), &paginas), S("LCeritificaBaja"));
        QCOMPARE(paginas, 3);
    }

    // ---- all or nothing ----

    // A run of many lines written by blocks leaves the same rows as the same run written line by
    // line: days of 700 and 501 entries and one of 600 exits (blocks of 500), an animal of two
    // guides on one day, one that entered again three days later (its rows take the later
    // registration), and one whose line the registration already holds (left as it was).
    void bloquesComoLineaALinea() {
        // Pads the number to six digits, so ("ES", 10) gives "ES000010" and text order is also
        // numeric order.
        const auto codigo = [](const char* prefijo, int i) { return S(prefijo) + S("%1").arg(i, 6, 10, QLatin1Char('0')); };
        const auto prepara = [&] {
            // The preparation runs twice in this test. Emptying the farm first makes the second
            // run start from the same rows as the first.
            QVERIFY(g().fVacia());
            pIniciales();
            // Numbers 0 to 699 enter on 02/03 and 700 to 1199 on 05/03. The second day reaches 501
            // lines through ES000020, which enters again. Every day thus exceeds one block of 500:
            // 700 is 500 + 200, 501 is 500 + 1 and 600 is 500 + 100.
            for (int i = 0; i < 1200; ++i) QVERIFY(g().fEntrada(codigo("ES", i), i < 700 ? D(2, 3) : D(5, 3), S("GA-1")));
            QVERIFY(g().fEntrada(codigo("ES", 10), D(2, 3), S("GA-2"), S("P1"), false));
            QVERIFY(g().fEntrada(codigo("ES", 20), D(5, 3), S("GA-3"), S("P1"), false));
            for (int i = 0; i < 600; ++i) QVERIFY(g().fSalida(codigo("EB", i), D(15, 1), D(9, 3), S("GB-1")));
            QVERIFY(gConTablas().fEjecuta(S("UPDATE ContaCerti SET UltCerti = '00041' WHERE Explotacion = '01'")));
            // "00043" is the number the run will give to 05/03, so ES000750 already has its line
            // there. The line must keep guide GA-9 and the animal's history row must stay
            // unmarked.
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LineAltCerti (Fecha, NumReg, Codigo, Guia, IdExp) "
                                            "VALUES (?, '00043', ?, 'GA-9', '01')"),
                                          {D(5, 3), codigo("ES", 750)}));
        };
        const auto genera = [&](int bloque) {
            tGeneracionCerti gen;
            gen.farm = S("01");
            gen.desde = D(1, 3);
            gen.hasta = D(10, 3);
            gen.lineasPorBloque = bloque;
            clsAvisos avisos;
            const ResultadoGeneracion r = fGeneraExplotacion(gen, avisos);
            // Result, numbers, notices, counter and every written row go into one flat list, so a
            // single comparison covers the whole outcome. The queries need their ORDER BY, since
            // the order of rows is otherwise not fixed.
            QStringList r2{QString::number(int(r)), gen.altas.join(S(",")), gen.bajas.join(S(",")),
                           fTextosAvisos(avisos).join(S("\n")), fContador()};
            // what the generation writes (the history's own numbers come from the fixture)
            for (const char* sql : {"SELECT * FROM CabeAltCerti ORDER BY NumReg", "SELECT * FROM CabeBajCerti ORDER BY NumReg",
                                    "SELECT * FROM LineAltCerti ORDER BY NumReg, Codigo, Guia",
                                    "SELECT * FROM LineBajCerti ORDER BY NumReg, Codigo, Guia",
                                    "SELECT Codigo, Alta_Baja, GuiaAlta, GuiaBaja, CausaCerti, FecCerti, NumReg FROM HistGana "
                                    "ORDER BY Codigo, Alta_Baja, GuiaAlta"})
                for (const QStringList& fila : fFilas(S(sql))) r2 << fila.join(S("|"));
            return r2;
        };
        prepara();
        const QStringList bloques = genera(500);
        prepara();
        const QStringList lineas = genera(1);
        // Called without a window, the generation hands its messages to the avisos object and must
        // open no dialog.
        QVERIFY(m_e.guion->dialogos().isEmpty());
        QCOMPARE(bloques, lineas);
        // what the run itself is to leave
        QCOMPARE(bloques.mid(0, 5), (QStringList{QString::number(int(ResultadoGeneracion::Generado)), S("00042,00043"),
                                                 S("00044"), QString(), S("00044")}));
        const auto cuenta = [&](const QString& sql, const QVariantList& v = {}) { return fValor(sql, v).toInt(); };
        QCOMPARE(cuenta(S("SELECT COUNT(*) FROM LineAltCerti WHERE NumReg = '00042'")), 700);
        QCOMPARE(cuenta(S("SELECT COUNT(*) FROM LineAltCerti WHERE NumReg = '00043'")), 501);
        QCOMPARE(cuenta(S("SELECT COUNT(*) FROM LineBajCerti WHERE NumReg = '00044'")), 600);
        QCOMPARE(fFilas(S("SELECT GuiaAlta, NumReg FROM HistGana WHERE Codigo = ? ORDER BY GuiaAlta"), {codigo("ES", 10)}),
                 (QVector<QStringList>{{S("GA-1"), S("00042")}, {S("GA-2"), S("00042")}}));
        QCOMPARE(fFilas(S("SELECT GuiaAlta, NumReg FROM HistGana WHERE Codigo = ? ORDER BY GuiaAlta"), {codigo("ES", 20)}),
                 (QVector<QStringList>{{S("GA-1"), S("00043")}, {S("GA-3"), S("00043")}}));
        QCOMPARE(fFilas(S("SELECT Guia FROM LineAltCerti WHERE Codigo = ?"), {codigo("ES", 750)}),
                 (QVector<QStringList>{{S("GA-9")}}));
        QCOMPARE(fFilas(S("SELECT CausaCerti, NumReg FROM HistGana WHERE Codigo = ?"), {codigo("ES", 750)}),
                 (QVector<QStringList>{{QString(), QString()}}));
        QCOMPARE(fFilas(S("SELECT CausaCerti, NumReg FROM HistGana WHERE Codigo = ?"), {codigo("EB", 599)}),
                 (QVector<QStringList>{{S("B"), S("00044")}}));
        QCOMPARE(fContador(), S("00044"));
    }

    void lineaRechazadaNoDejaNada() {
        pIniciales();
        for (const char* c : {"ES01", "ES02", "ES03", "ES04"}) QVERIFY(g().fEntrada(S(c), D(2, 3), S("GA-1")));
        const QStringList antes = g().fVolcado();
        // ES01 and ES02 come before the refused animal and ES04 after it, so the failure falls in
        // the middle of the registration and there is earlier work to undo.
        QVERIFY(fRechazaEscrituras(gConFiches(), S("LineAltCerti"), S("INSERT"), S("NEW.Codigo = 'ES03'")));
        frmGenCerti* w = fAbre();
        QVERIFY(w);
        m_e.guion->pEncola(Boton::Si);
        m_e.guion->pEncola(Boton::Aceptar);
        pTecleaFechas(w, S("01/03/2010"), S("10/03/2010"));
        // The message has to name the very animal that was refused, not just its registration.
        QCOMPARE(m_e.guion->textos().last(),
                 S("Error en la Inserción del Registro..: LineAltCerti\rFecha.........: 02/03/2010\rNº Registro...: "
                   "00001\rcodigo........: ES03\rEste Proceso se Abortará."));
        pQuitaRechazo(gConFiches(), S("LineAltCerti"));
        QCOMPARE(g().fVolcado(), antes);
        QVERIFY(w->isVisible());
    }

    void regeneracionRechazadaNoDejaNada() {
        for (const char* c : {"ES01", "ES02", "ES03"}) QVERIFY(g().fEntrada(S(c), D(2, 3), S("GA-1")));
        QVERIFY(g().fRegistro(QLatin1Char('A'), D(2, 3), S("00003"), {S("ES01"), S("ES02"), S("ES03")}));
        const QStringList antes = g().fVolcado();
        // The condition on the cause lets other updates of ES03 through and refuses just the one
        // that marks it as registered, so the failure happens inside the rebuild's marking.
        QVERIFY(fRechazaEscrituras(gConFiches(), S("HistGana"), S("UPDATE"),
                                   S("NEW.Codigo = 'ES03' AND NEW.CausaCerti = 'A'")));
        clsAvisos avisos;
        QVERIFY(!fRegeneraCertificaciones(QDate(), avisos));
        QVERIFY(m_e.guion->dialogos().isEmpty());
        QCOMPARE(avisos.fAvisos().size(), 1);
        QCOMPARE(avisos.fAvisos().first().titulo, S("ERROR"));
        QCOMPARE(avisos.fAvisos().first().icono, Icono::Error);
        pQuitaRechazo(gConFiches(), S("HistGana"));
        QCOMPARE(g().fVolcado(), antes);
    }

    void generacionMuertaNoDejaNada() {
        pIniciales();
        for (const char* c : {"ES01", "ES02", "ES03", "ES04"}) QVERIFY(g().fEntrada(S(c), D(2, 3), S("GA-1")));
        // The child gets the folder and stops at row 3 of 4, with rows still to do. The last
        // argument must match the text fGenerador prints for that row.
        m_e.pMataAntesDelCommit({S("--genera"), g().fDatos().fCarpeta(), S("3")}, "fila 3");
    }

    void regeneracionMuertaNoDejaNada() {
        for (const char* c : {"ES01", "ES02"}) QVERIFY(g().fEntrada(S(c), D(2, 3), S("GA-1")));
        QVERIFY(g().fRegistro(QLatin1Char('A'), D(2, 3), S("00003"), {S("ES01")}));
        m_e.pMataAntesDelCommit({S("--regenera"), g().fDatos().fCarpeta()}, "paso 3");
    }

    void dosProcesosGenerando() {
        pIniciales();
        // Sets the counter level with the initial registration, which pIniciales does not do. The
        // first new number is then "00002" and all the numbers can be checked as distinct.
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContaCerti SET UltCerti = '00001' WHERE Explotacion = '01'")));
        for (int i = 1; i <= 12; ++i)
            QVERIFY(g().fEntrada(S("ES%1").arg(i, 2, 10, QLatin1Char('0')), D(i, 3), S("GA-1")));
        // Exits on 11 to 14 March. With one entry on each of the first twelve days this gives 12 +
        // 4 = 16 registrations, each with one animal.
        for (int i = 1; i <= 4; ++i)
            QVERIFY(g().fSalida(S("EB%1").arg(i), D(1, 1), D(i + 10, 3), S("GB-1")));
        // The parent of both processes: they are destroyed with it when the test ends, also when a
        // check fails early.
        QObject padre;
        QProcess* a = clsEntornoCerti::fHijo(&padre, {S("--carrera"), g().fDatos().fCarpeta()});
        QProcess* b = clsEntornoCerti::fHijo(&padre, {S("--carrera"), g().fDatos().fCarpeta()});
        // Both are already running at this point, so waiting for one after the other does not keep
        // them from overlapping.
        QVERIFY(a->waitForFinished(60000) && b->waitForFinished(60000));
        QCOMPARE(a->exitCode(), 0);
        QCOMPARE(b->exitCode(), 0);
        // every open row once, sixteen numbers after the initial one, none twice
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM LineAltCerti")), S("12"));
        QCOMPARE(fValor(S("SELECT COUNT(DISTINCT Codigo) FROM LineAltCerti")), S("12"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM LineBajCerti")), S("4"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM HistGana WHERE CausaCerti IN ('A', 'B') AND NumReg <> 'INI'")), S("16"));
        QStringList numeros;
        // UNION ALL keeps repeated numbers, which a plain UNION would drop, hiding the very
        // duplicates looked for.
        for (const QStringList& f : fFilas(S("SELECT NumReg FROM CabeAltCerti UNION ALL SELECT NumReg FROM CabeBajCerti")))
            numeros << f.value(0);
        // The initial registration plus sixteen new ones. The set on the next line has the same
        // size only if no number was given twice, and the counter must end on the last one,
        // "00017".
        QCOMPARE(numeros.size(), 17);
        QCOMPARE(QSet<QString>(numeros.begin(), numeros.end()).size(), 17);
        QCOMPARE(fContador(), S("00017"));
    }
};

// The helper modes are checked before the tests start, so a child process does its one job and
// does not run the suite again. "--carrera" shares fGenerador with "--genera" and differs in
// having no stopping row. Without a mode the suite runs on the back-ends.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.value(1) == QLatin1String("--genera")) return fGenerador(a);
    if (a.value(1) == QLatin1String("--carrera")) return fGenerador(a);
    if (a.value(1) == QLatin1String("--regenera")) return fRegenerador(a);
    return fEjecutaEnMotores<tst_generacerti>(argc, argv);
}

#include "tst_generacerti.moc"
