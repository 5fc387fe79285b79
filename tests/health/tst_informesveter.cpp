// The generation of the veterinary reports driven through its window (command 1191) on both
// back-ends: the first number of an empty counter, the range by the certificate's date with
// both ends, reported certificates never taken again, exits alone, a farm with nothing to
// report (no number used), every farm of the programme with one report and one print each, the
// farms skipped, the missing farm list and counter, the report's pages against the reference
// beside this test, all or nothing when a mark is refused or the process is killed before its
// commit, a farm file that does not open, and two processes generating one farm's report at once.
//
// The program re-invokes itself: tst_informesveter --genera <folder> <certificate> (stops at
// that certificate until killed), --carrera <folder>.
// PRADOMAR_ESCRIBE_REFERENCIAS=1 writes the reference from the current output.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSet>
#include <QtTest>

#include "ProcesoHijo.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaCertificacion.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "common/Avisos.h"
#include "health/vetreports/InformesVeter.h"
#include "health/vetreports/ui/VentanasInformesVeter.h"
#include "health/vetreports/ui/frmGenCerVeter.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {

// The day comes first and the month second, always in 2010, so D(1, 3) is 1 March and D(28, 2) is
// 28 February. Dates typed into the window have to stay in the same year to meet these
// certificates.
QDate D(int d, int m) { return QDate(2010, m, d); }
// Written in the same dd/MM/yyyy form in which dates come back from the queries and the window's
// fields, so that results can be compared as text.
QString fHoy() { return QDate::currentDate().toString(S("dd/MM/yyyy")); }

// The generating process of farm 01 over 2010: stopped at certificate `parada` until it is
// killed; without one, each certificate takes a moment, so that two processes meet.
int fGenerador(const QStringList& a) {
    // Installed before the session opens, so that it is already in place for a message raised by
    // the opening itself; nobody sits at the child process to answer a dialog.
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    // The parent reads the outcome from the exit code: 2 when the session does not open, 3 when
    // the generation ends in another result than the two accepted below, 0 otherwise.
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    tGeneracionVeter g;
    g.desde = D(1, 1);
    g.hasta = D(31, 12);
    // With --carrera there is no fourth argument, so the default -1 is passed and no certificate
    // number matches it. The word "certificado" has to agree with the "certificado 3" that
    // generacionMuertaNoDejaNada waits for.
    const auto paso = fPasoHijo(a.value(3, S("-1")).toInt(), "certificado");
    // The generator calls this while it is still working, with the certificates done so far, which
    // is what lets the child halt in the middle of a report. The second argument is not needed
    // here.
    g.progreso = [&](int hechas, int) { paso(hechas); };
    QString numero;
    clsAvisos avisos;
    // The generator is called directly, without the window, so no dates are typed and no question
    // has to be answered.
    const ResultadoVeter r = fGeneraInformeExplotacion(S("01"), g, numero, avisos);
    pCierraSesionPrueba();
    // Finding nothing to report counts as success: in dosProcesosGenerando the process that comes
    // second finds the certificates already taken, and that test requires exit code 0 from both.
    return r == ResultadoVeter::Hecho || r == ResultadoVeter::SinDatos ? 0 : 3;
}

}  // namespace

// Qt Test runs initTestCase once and then init, one slot and cleanup for each test or data row.
// The tests count on init leaving no certificates and the veterinary counters at 00000: several of
// them compare with 00000 or 00001 without having set the counter first.
class tst_informesveter : public QObject {
    Q_OBJECT
public:
    explicit tst_informesveter(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // One environment serves the whole run. Its guion holds the answers queued for the dialogs and
    // records the texts shown, its presentacion records what was previewed or printed, and its
    // anfitrion is where the command opens the windows.
    clsEntornoCerti m_e;

    clsGranjaCertificacion& g() { return *m_e.granja; }
    // Each farm is read through its own connection, so the same SQL with "02" looks at different
    // tables from those of "01". Counters are not there: fContador reads them through the shared
    // gConTablas().
    QVector<QStringList> fFilas(const QString& sql, const QVariantList& v = {}, const QString& farm = S("01")) {
        return fFilasTexto(g().fGranja(farm), sql, v);
    }
    // A missing row and an empty or null counter both come back as an empty text, because value(0)
    // on an empty list gives a default value.
    QString fContador(const QString& farm = S("01")) {
        return fFilasTexto(gConTablas(), S("SELECT UltCerVeter FROM ContaCerti WHERE Explotacion = ?"), {farm})
            .value(0)
            .value(0);
    }
    // The value is a QVariant so that a null can be stored as well as a text. A failed QVERIFY
    // here leaves only this helper: the test is marked as failed, but its next line still runs.
    void pContador(const QVariant& valor, const QString& farm = S("01")) {
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContaCerti SET UltCerVeter = ? WHERE Explotacion = ?"), {valor, farm}));
    }
    // The marks of a farm's certificates of a kind, by date and number.
    QVector<QStringList> fMarcas(const char* cabecera, const QString& farm = S("01")) {
        // Tests pick these columns by position: 2 is the mark, 3 the report's number, 4 its date,
        // and mid(2, 2) gives mark and number together. A certificate not yet reported reads as
        // empty, empty and 01/01/1900. The table goes in through arg because a table name cannot
        // be a bound value.
        return fFilas(S("SELECT Fecha, NumReg, Veterinario, NumRegVeter, FecRegVeter FROM %1 ORDER BY Fecha, NumReg")
                          .arg(S(cabecera)),
                      {}, farm);
    }
    QVector<QStringList> fLineas(const QString& farm = S("01")) {
        // Sorted by report, then entries ("A") before exits ("B"), then animal; the expected lists
        // in the tests are written in that order.
        return fFilas(S("SELECT Fecha, NumReg, AltaBaja, Codigo, Guia, FecAltaBaj, DestiProce, Meses, RegCerti, "
                        "FecCerti, seCertifica, IdExp FROM LineAltCertiVeter ORDER BY NumReg, AltaBaja, Codigo"),
                      {}, farm);
    }
    frmGenCerVeter* fAbre() { return fAbreComando<frmGenCerVeter>(m_e.anfitrion, 1191); }
    // Types the bounding dates and confirms at the end of the fields.
    void pTecleaFechas(frmGenCerVeter* w, const QString& desde, const QString& hasta) {
        // The focus can arrive some time after the window is shown, so it is waited for. After the
        // Tab below it is compared at once, since the key is handled before keyClick returns.
        QTRY_COMPARE(QApplication::focusWidget(), w->Campo[0]);
        QTest::keyClicks(w->Campo[0], desde);
        QTest::keyClick(w->Campo[0], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->Campo[1]);
        QTest::keyClicks(w->Campo[1], hasta);
        // Return on the last field leads to the "¿Conforme con los Datos (S/N)?" question when the
        // dates are valid. A click on Boton[2] does not ask it, so tests that use the button queue
        // one answer less.
        QTest::keyClick(w->Campo[1], Qt::Key_Return);
    }
    // A run of the working farm typed through the window that makes a report.
    void pGeneraTecleando(const QString& desde, const QString& hasta) {
        frmGenCerVeter* w = fAbre();
        QVERIFY(w);
        // The answers are queued before typing because the whole run, dialogs included, happens
        // inside the final key press of pTecleaFechas; afterwards it would be too late to give
        // them.
        m_e.guion->pEncola(Boton::Si);       // ¿Conforme con los Datos (S/N)?
        m_e.guion->pEncola(Boton::Aceptar);  // Proceso finalizado
        pTecleaFechas(w, desde, hasta);
        // The comparison covers all the texts recorded, so a test that has already had dialogs
        // must call pLimpia() before using this helper.
        QCOMPARE(m_e.guion->textos(), (QStringList{S("¿Conforme con los Datos (S/N)?"), S("Proceso finalizado ")}));
        QTRY_VERIFY(!w->isVisible());
    }
    // The click goes four pixels from the left edge, on the box itself. The middle of a wide check
    // box may lie beyond its label, where Qt ignores the click.
    static void pMarca(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(4, c->height() / 2)); }
    // A certificate of the kind with animals, one line each ("G-<numero>" guides, origin or
    // destination P1 or P2, dated as the certificate).
    void pCertificado(QChar tipo, const QDate& fecha, const QString& numero, const QStringList& codigos,
                      const QString& farm = S("01")) {
        // Kind "A" is an entry and ends up in CabeAltCerti and LineAltCerti, with origin P1; kind
        // "B" is an exit, in CabeBajCerti and LineBajCerti, with destination P2.
        QVERIFY(g().fRegistro(tipo, fecha, numero, codigos, farm));
    }

private slots:
    void initTestCase() {
        // Skipping in initTestCase skips the tests of this back-end as a whole, not just one of
        // them.
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        const QString error = m_e.fInicia(m_motor);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Done once, ahead of the tests, because fAbre reaches the window through command 1191
        // instead of building it.
        pRegistraVentanasInformesVeter();
    }
    void init() {
        QVERIFY(m_e.fPrepara());
        // both farms in the programme, no other farm in Parametros
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET CertificaSN = 'S' WHERE Id IN ('1', '2')")));
        // The two tables write the farm differently: '01' in Parametros, '1' in Explotaciones.
        // Statements on each have to keep its own form, or they match no row.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Parametros WHERE Codigo NOT IN ('01', '02')")));
    }
    void cleanup() {
        // Repeated here because a failed check leaves the test before it can remove its own
        // refusal. Farm 02's refusal is removed nowhere else, and for most tests there is none to
        // remove.
        pQuitaRechazo(gConFiches(), S("CabeBajCerti"));
        pQuitaRechazo(g().fGranja(S("02")), S("LineAltCertiVeter"));
        const int pendientes = m_e.fCierraVentanas();
        QCOMPARE(pendientes, 0);
    }
    void cleanupTestCase() { m_e.pTermina(); }

    // ---- the working farm ----

    void primerInforme_data() {
        // Three ways for a counter to say that no report has been made yet; all of them must lead
        // to number 00001.
        QTest::addColumn<QVariant>("contador");
        QTest::newRow("vacío") << QVariant(S(""));
        // An invalid QVariant is stored as NULL, which is a different case from the empty text
        // above.
        QTest::newRow("nulo") << QVariant();
        QTest::newRow("ceros") << QVariant(S("00000"));
    }
    void primerInforme() {
        QFETCH(QVariant, contador);
        pContador(contador);
        // in the range: entries of 01/03 (its first day) with two animals, an exit of 10/03 (its
        // last day); out of it the entry of 28/02 and the exit of 11/03
        pCertificado(QLatin1Char('A'), D(1, 3), S("00042"), {S("ES01"), S("ES02")});
        pCertificado(QLatin1Char('B'), D(10, 3), S("00043"), {S("ES03")});
        // Each of these two lies one day outside the range, so a bound wrong by a single day would
        // bring ES04 or ES05 into the report.
        pCertificado(QLatin1Char('A'), D(28, 2), S("00040"), {S("ES04")});
        pCertificado(QLatin1Char('B'), D(11, 3), S("00044"), {S("ES05")});
        // reported already by an earlier report: never taken again
        pCertificado(QLatin1Char('A'), D(5, 3), S("00041"), {S("ES06")});
        // Its date, 05/03, falls inside the range, so only the mark keeps it out. The number 00009
        // and the date 06/03 must still be there after the run.
        QVERIFY(gConFiches().fEjecuta(S("UPDATE CabeAltCerti SET Veterinario = 'S', NumRegVeter = '00009', "
                                        "FecRegVeter = ? WHERE NumReg = '00041'"),
                                      {D(6, 3)}));
        // a header marked "N" by hand counts as unreported; the exit's animal carries its flag
        QVERIFY(gConFiches().fEjecuta(S("UPDATE CabeBajCerti SET Veterinario = 'N' WHERE NumReg = '00043'")));
        // Values different from those of the other animals, so that the copy to the report's line
        // can be seen: the entries come out with 0 months and an empty flag, this exit with 14 and
        // "S".
        QVERIFY(gConFiches().fEjecuta(S("UPDATE LineBajCerti SET seCertifica = 'S', Meses = 14 WHERE Codigo = 'ES03'")));

        pGeneraTecleando(S("01/03/2010"), S("10/03/2010"));
        QCOMPARE(fFilas(S("SELECT Fecha, NumReg, FecCrea, IdExp FROM CabeAltCertiVeter")),
                 (QVector<QStringList>{{fHoy(), S("00001"), fHoy(), S("01")}}));
        // Whichever of the three starting values was stored, the counter now holds the number just
        // used, padded to five digits.
        QCOMPARE(fContador(), S("00001"));
        // Two entry animals and one exit animal give three lines. NumReg is the report's number,
        // while RegCerti and FecCerti keep the certificate each animal came from: ES03 is in
        // report 00001 but points to 00043 of 10/03/2010.
        QCOMPARE(fLineas(), (QVector<QStringList>{
                                {fHoy(), S("00001"), S("A"), S("ES01"), S("G-00042"), S("01/03/2010"), S("P1"), S("0"),
                                 S("00042"), S("01/03/2010"), QString(), S("01")},
                                {fHoy(), S("00001"), S("A"), S("ES02"), S("G-00042"), S("01/03/2010"), S("P1"), S("0"),
                                 S("00042"), S("01/03/2010"), QString(), S("01")},
                                {fHoy(), S("00001"), S("B"), S("ES03"), S("G-00043"), S("10/03/2010"), S("P2"), S("14"),
                                 S("00043"), S("10/03/2010"), S("S"), S("01")}}));
        // The certificate before the range keeps its empty mark and the 01/01/1900 date, the one
        // inside takes the report's number and today's date, and the one reported earlier is left
        // as it was.
        QCOMPARE(fMarcas("CabeAltCerti"),
                 (QVector<QStringList>{{S("28/02/2010"), S("00040"), QString(), QString(), S("01/01/1900")},
                                       {S("01/03/2010"), S("00042"), S("S"), S("00001"), fHoy()},
                                       {S("05/03/2010"), S("00041"), S("S"), S("00009"), S("06/03/2010")}}));
        QCOMPARE(fMarcas("CabeBajCerti"),
                 (QVector<QStringList>{{S("10/03/2010"), S("00043"), S("S"), S("00001"), fHoy()},
                                       {S("11/03/2010"), S("00044"), QString(), QString(), S("01/01/1900")}}));
        // printed once the report was committed, previewed ("Pantalla")
        QCOMPARE(m_e.presentacion->informes.size(), 1);
        // Previews are collected in informes and prints are counted in impresos. A window left at
        // its initial option previews; generacionColectiva picks the printer and expects the
        // reverse.
        QCOMPARE(m_e.presentacion->impresos, 0);
        const QString texto = m_e.presentacion->fTexto(0, m_e.salida.path());
        QVERIFY2(texto.contains(S("ES01")) && texto.contains(S("ES03")) && !texto.contains(S("ES04")), qPrintable(texto));
    }

    // The counter is followed through four runs: an empty one leaves 00000, the first report takes
    // 00001, another empty one leaves 00001, and the second report takes 00002. An empty run that
    // used a number would leave a gap in the series.
    void nadaQueInformarNoGastaNumero() {
        frmGenCerVeter* w = fAbre();
        QVERIFY(w);
        m_e.guion->pEncola(Boton::Si);
        m_e.guion->pEncola(Boton::Aceptar);
        pTecleaFechas(w, S("01/03/2010"), S("31/03/2010"));
        QCOMPARE(m_e.guion->textos(), (QStringList{S("¿Conforme con los Datos (S/N)?"),
                                                 S("No existen registros a Procesar en la Explotación..: 01")}));
        QCOMPARE(m_e.guion->dialogos().last().titulo, S("ATENCIÓN"));
        QCOMPARE(m_e.guion->dialogos().last().icono, Icono::Aviso);
        QCOMPARE(fContador(), S("00000"));
        QCOMPARE(fFilas(S("SELECT COUNT(*) FROM CabeAltCertiVeter")), QVector<QStringList>{{S("0")}});
        QVERIFY(m_e.presentacion->informes.isEmpty());
        // Having nothing to report still closes the window, unlike the error cases, where tests
        // expect it to stay open.
        QTRY_VERIFY(!w->isVisible());

        // a report, a run with nothing, and the next report takes the next number
        pCertificado(QLatin1Char('A'), D(2, 3), S("00001"), {S("ES01")});
        // The texts of the empty run have to go first, since pGeneraTecleando compares the
        // complete list.
        m_e.guion->pLimpia();
        pGeneraTecleando(S("01/03/2010"), S("31/03/2010"));
        w = fAbre();
        QVERIFY(w);
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Si);
        m_e.guion->pEncola(Boton::Aceptar);
        pTecleaFechas(w, S("01/03/2010"), S("31/03/2010"));
        QCOMPARE(m_e.guion->textos().last(), S("No existen registros a Procesar en la Explotación..: 01"));
        QCOMPARE(fContador(), S("00001"));
        QTRY_VERIFY(!w->isVisible());
        // The same animal as before, now leaving. What is taken only once is the certificate, not
        // the animal, so ES01 appears as "A" in report 00001 and as "B" in report 00002.
        pCertificado(QLatin1Char('B'), D(3, 3), S("00002"), {S("ES01")});
        m_e.guion->pLimpia();
        pGeneraTecleando(S("01/03/2010"), S("31/03/2010"));
        QCOMPARE(fFilas(S("SELECT NumReg FROM CabeAltCertiVeter ORDER BY NumReg")),
                 (QVector<QStringList>{{S("00001")}, {S("00002")}}));
        QCOMPARE(fFilas(S("SELECT NumReg, AltaBaja, RegCerti FROM LineAltCertiVeter ORDER BY NumReg")),
                 (QVector<QStringList>{{S("00001"), S("A"), S("00001")}, {S("00002"), S("B"), S("00002")}}));
        QCOMPARE(fContador(), S("00002"));
    }

    // With no entries in the range a report is still made, and two exit certificates share it:
    // three animals under the single number 00013, the one after 00012.
    void soloSalidas() {
        pContador(S("00012"));
        pCertificado(QLatin1Char('B'), D(9, 3), S("00005"), {S("ES07"), S("ES08")});
        pCertificado(QLatin1Char('B'), D(12, 3), S("00006"), {S("ES09")});
        // A null flag has to reach the report's line as null, read here as an empty text, and not
        // turn into the "N" that the other two animals carry.
        QVERIFY(gConFiches().fEjecuta(S("UPDATE LineBajCerti SET seCertifica = NULL WHERE Codigo = 'ES08'")));
        pGeneraTecleando(S("01/03/2010"), S("31/03/2010"));
        QCOMPARE(fFilas(S("SELECT AltaBaja, Codigo, RegCerti, seCertifica FROM LineAltCertiVeter ORDER BY Codigo")),
                 (QVector<QStringList>{{S("B"), S("ES07"), S("00005"), S("N")},
                                       {S("B"), S("ES08"), S("00005"), QString()},
                                       {S("B"), S("ES09"), S("00006"), S("N")}}));
        QCOMPARE(fContador(), S("00013"));
    }

    void fechasDeLaVentana() {
        frmGenCerVeter* w = fAbre();
        QVERIFY(w);
        // The dates are rejected before the confirmation question is reached, so the only dialog
        // to answer is the message itself.
        m_e.guion->pEncola(Boton::Aceptar);
        pTecleaFechas(w, S("10/03/2010"), S("01/03/2010"));
        QCOMPARE(m_e.guion->textos(), QStringList{S("Fecha desde no debe ser mayor que fecha hasta")});
        QCOMPARE(QApplication::focusWidget(), w->Campo[1]);
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        // The field still holds 01/03/2010; selecting it all makes the typed digits replace the
        // old date instead of adding to it.
        QTest::keyClick(w->Campo[1], Qt::Key_A, Qt::ControlModifier);
        // Taken as day, month and year these digits give 31 February, a day that does not exist.
        QTest::keyClicks(w->Campo[1], S("310210"));
        QTest::keyClick(w->Campo[1], Qt::Key_Return);
        QCOMPARE(m_e.guion->textos(), QStringList{S("Formato de Fecha Inocorrecto")});
        QCOMPARE(QApplication::focusWidget(), w->Campo[1]);
        // "Aceptar" with the fields emptied: both are today, nothing to report
        w->Campo[0]->clear();
        w->Campo[1]->clear();
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        // The button starts the run with no question, so one answer is enough. The fields are read
        // after the click because it is the run that fills in the empty dates.
        w->Boton[2]->click();
        QCOMPARE(w->Campo[0]->text(), fHoy());
        QCOMPARE(w->Campo[1]->text(), fHoy());
        QCOMPARE(m_e.guion->textos(), QStringList{S("No existen registros a Procesar en la Explotación..: 01")});
    }

    void sinParametrosNiContador() {
        // the working farm not in Parametros: nothing is done, the window stays
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Parametros WHERE Codigo = '01'")));
        // There is a certificate to report, so the refusal below can only come from the missing
        // farm and not from an empty range.
        pCertificado(QLatin1Char('A'), D(2, 3), S("00001"), {S("ES01")});
        frmGenCerVeter* w = fAbre();
        QVERIFY(w);
        m_e.guion->pEncola(Boton::Si);
        m_e.guion->pEncola(Boton::Aceptar);
        pTecleaFechas(w, S("01/03/2010"), S("31/03/2010"));
        QCOMPARE(m_e.guion->textos().last(), S("No tiene ninguna explotación dada de alta en los parámetros"));
        QCOMPARE(m_e.guion->dialogos().last().titulo, S("ERROR"));
        QVERIFY(w->isVisible());
        // Puts the farm back so that the next runs get past the farm list and reach the counter.
        // It comes before the dump, which therefore already includes this row.
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Parametros (Codigo, Responsable, Titulo1, Titulo2, CIA, Revision, "
                                        "CEA) VALUES ('01', 'ANA RESPONSABLE  ', 'CERTIFICACION DE CARNE  ', "
                                        "'PROGRAMA UNO', 'CIA-1', 'REV 2', 'CEA-9')")));
        // without its counter row, or with a counter that holds no number: nothing is written
        const QStringList antes = g().fVolcado();
        // The order matters: the first pass deletes the counter's row, and the second inserts one
        // with "AB" in the place left free.
        for (const char* paso : {"sin fila", "texto"}) {
            if (QByteArray(paso) == "sin fila")
                QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ContaCerti WHERE Explotacion = '01'")));
            else
                QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ContaCerti (Explotacion, UltCerti, UltCerVeter) VALUES "
                                                "('01', '00000', 'AB')")));
            m_e.guion->pLimpia();
            m_e.guion->pEncola(Boton::Aceptar);
            w->Boton[2]->click();
            QCOMPARE(m_e.guion->textos(), QStringList{S("Contadores. Error al Asignar el Nº de Contador.")});
            QCOMPARE(m_e.guion->dialogos().last().titulo, S("ERROR"));
            QCOMPARE(fFilas(S("SELECT COUNT(*) FROM CabeAltCertiVeter")), QVector<QStringList>{{S("0")}});
            QCOMPARE(fMarcas("CabeAltCerti").value(0).value(2), QString());
            // If the window stayed open, its dates are still in it and it is used again. Otherwise
            // a new one is opened and the same range is set directly, which is enough because the
            // run starts from the button.
            if (w->isVisible()) continue;
            w = fAbre();
            QVERIFY(w);
            w->Campo[0]->setText(S("01/03/2010"));
            w->Campo[1]->setText(S("31/03/2010"));
        }
        // Once the counter reads 00000 again the dump must equal the one taken before the loop,
        // which shows that neither failed run wrote anything else.
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContaCerti SET UltCerVeter = '00000' WHERE Explotacion = '01'")));
        QCOMPARE(g().fVolcado(), antes);
    }

    // ---- every farm of the programme ----

    void generacionColectiva() {
        // farm 01: an entry of 2009 (no range applies) and a reported exit; farm 02: an exit,
        // its counter at 7; farm 03 of Parametros has no farm row: skipped without a word
        pCertificado(QLatin1Char('A'), QDate(2009, 5, 4), S("00003"), {S("ES11")});
        pCertificado(QLatin1Char('B'), D(9, 3), S("00004"), {S("ES12")});
        // No WHERE is needed: gConFiches() is farm 01's connection, and 00004 is the only exit
        // certificate there.
        QVERIFY(gConFiches().fEjecuta(S("UPDATE CabeBajCerti SET Veterinario = 'S', NumRegVeter = '00002'")));
        pCertificado(QLatin1Char('B'), D(4, 3), S("00010"), {S("ES21"), S("ES22")}, S("02"));
        pContador(S("00007"), S("02"));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Parametros (Codigo, Responsable, CIA, CEA) VALUES "
                                        "('03', 'X', 'CIA-3', 'CEA-3')")));
        frmGenCerVeter* w = fAbre();
        QVERIFY(w);
        pMarca(w->chkMasiva);
        QVERIFY(w->chkMasiva->isChecked());
        QVERIFY(!w->Campo[0]->isEnabled() && !w->Campo[1]->isEnabled());
        // Ticking the box empties the dates as well as disabling them, which is why the entry of
        // 2009 is reported along with those of 2010.
        QVERIFY(w->Campo[0]->text().isEmpty());
        // straight to the printer
        QTest::mouseClick(w->Option1[0], Qt::LeftButton, {}, QPoint(4, w->Option1[0]->height() / 2));
        QVERIFY(w->Option1[0]->isChecked());
        // A single answer covers both farms: the collective run asks no confirmation and shows one
        // message at the end, not one for each farm.
        m_e.guion->pEncola(Boton::Aceptar);
        w->Boton[2]->click();
        QCOMPARE(m_e.guion->textos(), QStringList{S("Proceso finalizado ")});
        QCOMPARE(fFilas(S("SELECT NumReg, IdExp FROM CabeAltCertiVeter")), (QVector<QStringList>{{S("00001"), S("01")}}));
        QCOMPARE(fFilas(S("SELECT Codigo, AltaBaja, RegCerti FROM LineAltCertiVeter")),
                 (QVector<QStringList>{{S("ES11"), S("A"), S("00003")}}));
        // Each farm numbers its reports from its own counter, so in the same run farm 01 goes from
        // 00000 to 00001 and farm 02 from 00007 to 00008.
        QCOMPARE(fFilas(S("SELECT NumReg, IdExp FROM CabeAltCertiVeter"), {}, S("02")),
                 (QVector<QStringList>{{S("00008"), S("02")}}));
        QCOMPARE(fFilas(S("SELECT Codigo, AltaBaja, RegCerti, IdExp FROM LineAltCertiVeter ORDER BY Codigo"), {}, S("02")),
                 (QVector<QStringList>{{S("ES21"), S("B"), S("00010"), S("02")}, {S("ES22"), S("B"), S("00010"), S("02")}}));
        QCOMPARE(fMarcas("CabeBajCerti", S("02")).value(0).mid(2, 2), (QStringList{S("S"), S("00008")}));
        // The exit reported earlier keeps number 00002; the farm's new report is 00001, so a
        // second marking would show here.
        QCOMPARE(fMarcas("CabeBajCerti").value(0).value(3), S("00002"));
        QCOMPARE(fContador(), S("00001"));
        QCOMPARE(fContador(S("02")), S("00008"));
        // one print each, to the printer, after each farm's commit
        QCOMPARE(m_e.presentacion->impresos, 2);
        QVERIFY(m_e.presentacion->informes.isEmpty());
        QTRY_VERIFY(!w->isVisible());
        // After visiting farm 02 the run must leave gConFiches() on the main connection.
        QVERIFY(gConFiches().fEsPrincipal());

        // farm 02 out of the programme: untouched; farm 01 has nothing left
        pCertificado(QLatin1Char('A'), D(6, 3), S("00011"), {S("ES23")}, S("02"));
        // Farm 02 has just been given an unreported entry, so it is only this flag that keeps it
        // out of the next run.
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET CertificaSN = 'N' WHERE Id = '2'")));
        w = fAbre();
        QVERIFY(w);
        w->chkMasiva->setChecked(true);
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        w->Boton[2]->click();
        // The message names the working farm although the run was collective, and the farm left
        // out is not mentioned.
        QCOMPARE(m_e.guion->textos(), QStringList{S("No existen registros a Procesar en la Explotación..: 01")});
        QCOMPARE(fFilas(S("SELECT COUNT(*) FROM LineAltCertiVeter"), {}, S("02")), QVector<QStringList>{{S("2")}});
        QCOMPARE(fContador(S("02")), S("00008"));
        // clearing the box gives the dates back, empty, the focus on the first
        w = fAbre();
        QVERIFY(w);
        pMarca(w->chkMasiva);
        pMarca(w->chkMasiva);
        QVERIFY(w->Campo[0]->isEnabled() && w->Campo[1]->isEnabled());
        QCOMPARE(QApplication::focusWidget(), w->Campo[0]);
    }

    // ---- the report's pages ----

    void informeVeterinario() {
        // twenty animals: twelve entries of two certificates, eight exits of two
        QStringList a1, a2, b1, b2;
        // The number is padded to two digits, so i = 7 gives ES010000000007. With equal lengths
        // the codes sort as text in the same order as by number.
        for (int i = 1; i <= 7; ++i) a1 << S("ES0100000000%1").arg(i, 2, 10, QLatin1Char('0'));
        for (int i = 8; i <= 12; ++i) a2 << S("ES0100000000%1").arg(i, 2, 10, QLatin1Char('0'));
        for (int i = 1; i <= 5; ++i) b1 << S("ES0200000000%1").arg(i, 2, 10, QLatin1Char('0'));
        for (int i = 6; i <= 8; ++i) b2 << S("ES0200000000%1").arg(i, 2, 10, QLatin1Char('0'));
        pCertificado(QLatin1Char('A'), D(2, 3), S("00021"), a1);
        pCertificado(QLatin1Char('A'), D(5, 3), S("00022"), a2);
        pCertificado(QLatin1Char('B'), D(9, 3), S("00023"), b1);
        pCertificado(QLatin1Char('B'), D(18, 3), S("00024"), b2);
        QVERIFY(gConFiches().fEjecuta(S("UPDATE LineAltCerti SET DestiProce = 'P9' WHERE NumReg = '00022'")));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE LineBajCerti SET Meses = 13, seCertifica = 'S' WHERE NumReg = '00023'")));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE LineBajCerti SET Meses = 25 WHERE NumReg = '00024'")));
        // The counter moves from 41 to 42, so the reference page carries number 00042.
        pContador(S("00041"));
        pGeneraTecleando(S("01/03/2010"), S("31/03/2010"));
        QCOMPARE(fFilas(S("SELECT COUNT(*) FROM LineAltCertiVeter WHERE NumReg = '00042'")),
                 QVector<QStringList>{{S("20")}});
        QCOMPARE(m_e.presentacion->informes.size(), 1);
        int paginas = 0;
        // the report's date is the day it is made
        QString texto = m_e.presentacion->fTexto(0, m_e.salida.path(), &paginas);
        QVERIFY(!texto.isEmpty());
        // Without this the reference would match only on the day it was written. The certificates
        // are dated in 2010, so their dates are not touched, and both back-ends compare with the
        // same file.
        texto.replace(fHoy(), S("dd/mm/aaaa"));
        QCOMPARE(texto, fReferenciaPrueba(S("health/referencias/LInfVeter.txt"), texto, m_motor == MotorBD::SQLite));
        QCOMPARE(paginas, 1);
    }

    // ---- all or nothing ----

    void marcaRechazadaNoDejaNada() {
        pCertificado(QLatin1Char('A'), D(2, 3), S("00001"), {S("ES01"), S("ES02")});
        pCertificado(QLatin1Char('B'), D(3, 3), S("00002"), {S("ES03")});
        pCertificado(QLatin1Char('B'), D(4, 3), S("00003"), {S("ES04")});
        pContador(S("00004"));
        // Taken after the counter is set to 00004, so that the comparison at the end also shows
        // that the number was given back.
        const QStringList antes = g().fVolcado();
        // the second exit certificate's mark is refused
        QVERIFY(fRechazaEscrituras(gConFiches(), S("CabeBajCerti"), S("UPDATE"), S("NEW.NumReg = '00003'")));
        frmGenCerVeter* w = fAbre();
        QVERIFY(w);
        m_e.guion->pEncola(Boton::Si);
        m_e.guion->pEncola(Boton::Aceptar);
        pTecleaFechas(w, S("01/03/2010"), S("31/03/2010"));
        // The two texts are the confirmation question and the error. Only the error's title is
        // compared, not its wording.
        QCOMPARE(m_e.guion->textos().size(), 2);
        QCOMPARE(m_e.guion->dialogos().last().titulo, S("ERROR"));
        pQuitaRechazo(gConFiches(), S("CabeBajCerti"));
        QCOMPARE(g().fVolcado(), antes);
        QVERIFY(m_e.presentacion->informes.isEmpty());
        // A failed run leaves the window open, whereas a finished one closes it.
        QVERIFY(w->isVisible());
    }

    void colectivaFallidaGuardaLasHechas() {
        pCertificado(QLatin1Char('A'), D(2, 3), S("00001"), {S("ES01")});
        pCertificado(QLatin1Char('A'), D(2, 3), S("00001"), {S("ES21"), S("ES22")}, S("02"));
        // No condition is given, so the first animal's line written to farm 02's report is already
        // refused. Farm 01 has a connection of its own and is not affected.
        QVERIFY(fRechazaEscrituras(g().fGranja(S("02")), S("LineAltCertiVeter"), S("INSERT")));
        frmGenCerVeter* w = fAbre();
        QVERIFY(w);
        w->chkMasiva->setChecked(true);
        m_e.guion->pEncola(Boton::Aceptar);
        w->Boton[2]->click();
        // farm 01 is kept and printed; farm 02's failure ends the run, shown
        QVERIFY2(m_e.guion->textos().size() == 1, qPrintable(m_e.guion->textos().join(S(" | "))));
        QVERIFY2(m_e.guion->dialogos().first().titulo == S("ERROR"), qPrintable(m_e.guion->textos().join(S(" | "))));
        QCOMPARE(fFilas(S("SELECT NumReg FROM CabeAltCertiVeter")), QVector<QStringList>{{S("00001")}});
        QCOMPARE(fContador(), S("00001"));
        // One preview, farm 01's: it belongs to a report already committed, so the later failure
        // does not take it back.
        QCOMPARE(m_e.presentacion->informes.size(), 1);
        QCOMPARE(fFilas(S("SELECT COUNT(*) FROM CabeAltCertiVeter"), {}, S("02")), QVector<QStringList>{{S("0")}});
        QCOMPARE(fMarcas("CabeAltCerti", S("02")).value(0).value(2), QString());
        // Farm 02's counter is in the shared tables while its report and marks are in its own, so
        // both sides are looked at: no header, no mark and no number used.
        QCOMPARE(fContador(S("02")), S("00000"));
        QVERIFY(w->isVisible());
        QVERIFY(gConFiches().fEsPrincipal());
    }

    void ficheroQueNoAbreTerminaLaTanda() {
        pCertificado(QLatin1Char('A'), D(2, 3), S("00001"), {S("ES01")});
        pCertificado(QLatin1Char('A'), D(2, 3), S("00001"), {S("ES21")}, S("02"));
        // farm 02's file (its schema on the server) out of its place
        const QString ruta = g().fDatos().fRuta(S("Fiches02.db"));
        // Called with true it moves farm 02's data away, with false it puts them back: a file
        // rename for SQLite, a schema rename on the server. It returns whether the rename worked.
        const auto aparta = [&](bool fuera) {
            if (g().fEsServidor())
                return gConDatos().fEjecuta(fuera ? S("ALTER SCHEMA f02 RENAME TO f02x") : S("ALTER SCHEMA f02x RENAME TO f02"));
            return fuera ? QFile::rename(ruta, ruta + S(".x")) : QFile::rename(ruta + S(".x"), ruta);
        };
        QVERIFY(aparta(true));
        frmGenCerVeter* w = fAbre();
        QVERIFY(w);
        w->chkMasiva->setChecked(true);
        m_e.guion->pEncola(Boton::Aceptar);
        w->Boton[2]->click();
        // The texts are copied and the data put back before anything is compared. A failed
        // QCOMPARE returns at once, and would leave farm 02 out of place for the following tests
        // and for the queries below.
        const QStringList textos = m_e.guion->textos();
        QVERIFY(aparta(false));
        QCOMPARE(textos, QStringList{S("Se ha producido un error no interceptable:  3044 No se puede abrir el fichero de la "
                                       "explotación 02")});
        QCOMPARE(m_e.guion->dialogos().first().titulo, S("ERROR"));
        QCOMPARE(fFilas(S("SELECT NumReg FROM CabeAltCertiVeter")), QVector<QStringList>{{S("00001")}});
        QCOMPARE(m_e.presentacion->informes.size(), 1);
        QCOMPARE(fFilas(S("SELECT COUNT(*) FROM CabeAltCertiVeter"), {}, S("02")), QVector<QStringList>{{S("0")}});
        QCOMPARE(fContador(S("02")), S("00000"));
        QVERIFY(w->isVisible());
    }

    void generacionMuertaNoDejaNada() {
        pCertificado(QLatin1Char('A'), D(2, 3), S("00001"), {S("ES01"), S("ES02")});
        pCertificado(QLatin1Char('A'), D(3, 3), S("00002"), {S("ES03")});
        pCertificado(QLatin1Char('B'), D(4, 3), S("00003"), {S("ES04")});
        pContador(S("00005"));
        // There are three certificates, so stopping at the third puts the kill after the last one
        // has been worked on and before the commit. Starting from 00005, a number wrongly kept
        // would read 00006.
        m_e.pMataAntesDelCommit({S("--genera"), g().fDatos().fCarpeta(), S("3")}, "certificado 3");
    }

    void dosProcesosGenerando() {
        // Twelve certificates with one animal each, entries 00001 to 00008 and exits 00021 to
        // 00024, so the count of lines below is also the count of certificates taken.
        for (int i = 1; i <= 8; ++i)
            pCertificado(QLatin1Char('A'), D(i, 3), S("%1").arg(i, 5, 10, QLatin1Char('0')),
                         {S("ES%1").arg(i, 2, 10, QLatin1Char('0'))});
        for (int i = 1; i <= 4; ++i)
            pCertificado(QLatin1Char('B'), D(i + 10, 3), S("%1").arg(i + 20, 5, 10, QLatin1Char('0')),
                         {S("EB%1").arg(i)});
        QObject padre;
        QProcess* a = clsEntornoCerti::fHijo(&padre, {S("--carrera"), g().fDatos().fCarpeta()});
        // Both processes are started before either is waited for; waiting for the first here would
        // run them one after the other and they would not meet.
        QProcess* b = clsEntornoCerti::fHijo(&padre, {S("--carrera"), g().fDatos().fCarpeta()});
        QVERIFY(a->waitForFinished(60000) && b->waitForFinished(60000));
        QCOMPARE(a->exitCode(), 0);
        QCOMPARE(b->exitCode(), 0);
        // every certificate in one report only, every number once
        QCOMPARE(fFilas(S("SELECT COUNT(*), COUNT(DISTINCT Codigo) FROM LineAltCertiVeter")),
                 (QVector<QStringList>{{S("12"), S("12")}}));
        QStringList numeros;
        for (const QStringList& f : fFilas(S("SELECT NumReg FROM CabeAltCertiVeter"))) numeros << f.value(0);
        QCOMPARE(QSet<QString>(numeros.begin(), numeros.end()).size(), numeros.size());
        // The process that arrives first takes all twelve certificates under 00001. The other
        // finds nothing left, makes no report and uses no number, so one header remains and the
        // counter stays at 00001.
        QCOMPARE(numeros, QStringList{S("00001")});
        QCOMPARE(fContador(), S("00001"));
        // Entries and exits alike must name that single report; a certificate missed by both
        // processes would show an empty mark.
        for (const char* c : {"CabeAltCerti", "CabeBajCerti"})
            for (const QStringList& m : fMarcas(c)) QCOMPARE(m.mid(2, 2), (QStringList{S("S"), S("00001")}));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    // The child modes are handled before the test runner sees the arguments, since Qt Test does
    // not know these options. With no argument a.value(1) is an empty text and the tests run on
    // the back-ends.
    if (a.value(1) == QLatin1String("--genera") || a.value(1) == QLatin1String("--carrera")) return fGenerador(a);
    return fEjecutaEnMotores<tst_informesveter>(argc, argv);
}

#include "tst_informesveter.moc"
