// The counters put right, on both back-ends: the register-book counters recounted from a sheet
// (command 1119) driven as a user does, with the sums of its summary, the question for a sheet
// already updated, the fields refused, a refused write leaving both counter tables as they were
// and the book generation of the farm's region opened after a run; the treatment book's
// counters (command 1118) for both sheet sizes, refused sheets and a refused write; and the
// yearly premium counters (command 1204) made once per farm and table, and their unit that cannot
// begin told with its reason.

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "herd/ui/ActCenso.h"
#include "herd/ui/VentanasRebano.h"
#include "herd/ui/frmLibroCyL.h"
#include "maintenance/ContadoresLibro.h"
#include "maintenance/ContadoresPrimas.h"
#include "maintenance/ui/ARegConta.h"
#include "maintenance/ui/UtilCoPr.h"
#include "maintenance/ui/VentanasMantenimiento.h"
#include "maintenance/ui/frmRegContaLibroTra.h"
#include "shell/Comandos.h"
#include "platform/ErroresBD.h"
#include "platform/TextoFuente.h"

namespace {
const QChar CR(QLatin1Char('\r'));
// Gives the database's text form of a day of 2024 at midnight; January unless a month is passed.
// D(1) is "2024-01-01 00:00:00".
QString D(int d, int m = 1) { return QDate(2024, m, d).toString(QStringLiteral("yyyy-MM-dd 00:00:00")); }
}  // namespace

// Fixture run against one back-end at a time. Its slots share one open installation and work on
// the global connections gConFiches, gConTablas and gConEmpresas, so they depend on init() putting
// farm '99' back to known counters before each test or data row, and on cleanup() removing the
// windows and the write refusal a test may leave.
class tst_contadores : public QObject {
    Q_OBJECT
public:
    explicit tst_contadores(MotorBD motor) : m_motor(motor) {}

private:
    // Besides the skip in initTestCase, the back-end changes what is expected: the boxes ticked in
    // tratamientos and the way farms are found in primasExplotaciones.
    MotorBD m_motor;
    // Owns the test installation from initTestCase to cleanupTestCase; null when it could not be
    // opened, with the reason in the error text.
    std::unique_ptr<clsDatosPrueba> m_datos;
    // Stands in for the main window. Its `ventanas` list is what the tests read to learn which
    // windows a command opened.
    clsAnfitrionPrueba m_anfitrion;

    // Sets the region that decides which book window follows a regeneration. As in the other void
    // helpers, a failed QVERIFY marks the test as failed but returns from the helper only; the
    // caller goes on.
    void pRegion(const QString& region) {
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Comunidad = ? WHERE Id = '99'"), {region}));
    }
    // Sets the last updated sheet. A sheet typed below this value makes the regeneration ask
    // first, so tests that don't want the question set it equal to the sheet they type.
    void pUltimaHoja(const QVariant& hoja) {
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET UltimoNumeroPagina = ? WHERE Id = '99'"), {hoja}));
    }
    // `n` lines from sheet `hoja` on, 20 a sheet, order numbers from `regis`.
    void pLineas(int n, double hoja, int regis) {
        for (int i = 0; i < n; ++i)
            QVERIFY(gConFiches().fSentencia(S("INSERT INTO HistGana (Codigo, Alta_Baja, NumHoja, NumLinea, NumRegis, "
                                              "Sexo, Fecha, IdExp) VALUES (?, 'A', ?, ?, ?, 'M', ?, '99')"),
                                            {S("L%1").arg(regis + i, 5, 10, QLatin1Char('0')), hoja + i / 20,
                                             i % 20 + 1, regis + i, D(1)}));
    }
    // Adds one animal of farm '99'. `provisional` matters to the census: the animals with "P" are
    // left out of the totals that regeneracion expects.
    void pFicha(const QString& codigo, const QString& sexo, const QString& provisional) {
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Provisional) "
                                        "VALUES (?, ?, '99', ?, ?)"),
                                      {codigo, codigo.right(4), sexo, provisional}));
    }
    // Snapshot of both counter tables, which sit on different connections: a "C " line from
    // ContadorHojas and an "E " line from Explotaciones. Comparing it before and after a run shows
    // whether anything was written. The column order is relied on: the treatment tests cut the
    // first five fields off and keep NumOrdenTrat and NumHojaTrat. After init() the first line
    // reads "C 9|9|9|9|9|0|0".
    QStringList fContadores() {
        QStringList r;
        for (const QStringList& f : fFilasTexto(gConTablas(), S("SELECT UltHoja, NumLinea, NumOrden, NumMachos, "
                                                                "NumHembras, NumOrdenTrat, NumHojaTrat FROM ContadorHojas "
                                                                "WHERE Explotacion = '99'")))
            r << S("C ") + f.join(QLatin1Char('|'));
        for (const QStringList& f : fFilasTexto(gConEmpresas(), S("SELECT UltimoNumeroPagina, TotalMachos, TotalHembras "
                                                                  "FROM Explotaciones WHERE Id = '99'")))
            r << S("E ") + f.join(QLatin1Char('|'));
        return r;
    }
    // The window of command 1119 with its panel shown by the first "Aceptar".
    ARegConta* fAbreRegeneracion() {
        // Null when the command did not open this window, so callers check the result before using
        // it.
        ARegConta* w = fAbreComando<ARegConta>(m_anfitrion, 1119);
        if (!w) return nullptr;
        // The same button has two roles: this first click swaps the instructions for the panel,
        // and the next one, in pTecleaYAcepta, starts the run.
        usuario::pClic(w->Boton[1]);
        return w;
    }
    // The three fields typed as a user does, then "Aceptar".
    void pTecleaYAcepta(ARegConta* w, const QString& hoja, const QString& machos, const QString& hembras) {
        // The keys go to whichever widget has the focus, so the sheet field must already hold it
        // when the panel appears.
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(w->txtDatos[0]));
        usuario::pTeclea(hoja);
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTeclea(machos);
        // Return has to move on just as Tab does. If it didn't, the females would be typed into
        // the males field and the 12 and 7 expected by regeneracion would not come out.
        usuario::pTecla(Qt::Key_Return);
        usuario::pTeclea(hembras);
        // The messages of the run come up during this click, so the caller must have queued its
        // answers in the script beforehand.
        usuario::pClic(w->Boton[1]);
    }
    frmRegContaLibroTra* fAbreTratamientos() { return fAbreComando<frmRegContaLibroTra>(m_anfitrion, 1118); }
    // The number of treatments sets the highest sheet the window accepts: 100 of them fill 5
    // sheets of 20.
    void pTratamientos(int n) {
        for (int i = 0; i < n; ++i)
            QVERIFY(gConFiches().fSentencia(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, IdExp) "
                                              "VALUES (?, 'M1', ?, '99')"),
                                            {S("T%1").arg(i), D(1)}));
    }
    // The table name is joined into the SQL because a name can't be bound as a parameter. The
    // ORDER BY gives the rows a fixed order, so they can be compared as a list.
    QStringList fContadoresPrimas(const QString& tabla) {
        QStringList r;
        for (const QStringList& f : fFilasTexto(gConTablas(), S("SELECT Explotacion, Anio, UltExpediente FROM ") + tabla +
                                                                  S(" ORDER BY Explotacion, Anio")))
            r << f.join(QLatin1Char('|'));
        return r;
    }

private slots:
    void initTestCase() {
        // Checked before opening anything, so a machine with no server skips the PostgreSQL round
        // instead of failing it.
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMantenimiento();
        pRegistraVentanasRebano();
        // Connects the hook to the shell's dispatcher, so an option requested through it runs the
        // real command and its window can be looked for in the host.
        gEnganches().pEjecutaOpcion = [](long c) { pEjecutaOpcion(c); };
    }
    void cleanupTestCase() {
        // The hook and the host go first, while the session still exists; the installation's data
        // is released last, after the session that uses it is closed.
        gEnganches().pEjecutaOpcion = nullptr;
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }
    void init() {
        // Children of the previous test or data row: each test adds just the lines, animals and
        // treatments its sums need.
        for (const char* t : {"HistGana", "Ganado", "Tratamientos"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        for (const char* t : {"ConExptesSacri", "ConExptesMa", "ConExptesCarCal"})
            QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ") + S(t)));
        // None of the register results expected by regeneracion contains a 9, so a counter that a
        // run failed to write stands out. The treatment pair starts at 0, which is what the
        // refused rows of tratamientos expect to find again.
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 9, NumLinea = 9, NumOrden = 9, NumMachos = 9, "
                                        "NumHembras = 9, NumOrdenTrat = 0, NumHojaTrat = 0 WHERE Explotacion = '99'")));
        // Region "0" and last sheet 1 are the defaults; tests that need others set them after
        // this.
        pRegion(S("0"));
        pUltimaHoja(1);
    }
    void cleanup() {
        // Lifted here so that a test that stops half-way can't leave ContadorHojas refusing
        // updates for the next init(). It runs after tests that set no refusal too. Only this
        // table is covered; primasExplotaciones lifts its own.
        pQuitaRechazo(gConTablas(), S("ContadorHojas"));
        // A null entry gives a null cast and is skipped.
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) delete w;
        // escrituraRechazada counts the entries of this list, so none may be carried over from an
        // earlier test.
        m_anfitrion.ventanas.clear();
        // Second sweep, for windows of these types that the host's list didn't hold. The list is
        // asked for after the first loop, so a window deleted there is not met again.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<ARegConta*>(w) || qobject_cast<ActCenso*>(w) || qobject_cast<frmLibroCyL*>(w) ||
                qobject_cast<frmRegContaLibroTra*>(w) || qobject_cast<UtilCoPr*>(w))
                delete w;
    }

    void calculo_data() {
        QTest::addColumn<double>("hoja");
        QTest::addColumn<int>("lineas");
        QTest::addColumn<int>("hojas");
        QTest::addColumn<int>("ultimaLinea");
        QTest::addColumn<double>("ultHoja");
        QTest::addColumn<double>("orden");
        QTest::newRow("S3, 45 lines") << 3.0 << 45 << 3 << 5 << 5.0 << 85.0;
        QTest::newRow("S1, 40 lines") << 1.0 << 40 << 2 << 20 << 2.0 << 40.0;
        QTest::newRow("S4, none") << 4.0 << 0 << 0 << 20 << 3.0 << 60.0;
        QTest::newRow("S2, 1 line") << 2.0 << 1 << 1 << 1 << 2.0 << 21.0;
    }
    void calculo() {
        QFETCH(double, hoja);
        QFETCH(int, lineas);
        const tContadoresLibro c = fCalculaContadoresLibro(hoja, lineas);
        // QTEST needs the value to have exactly the type of its data column, hence the conversion
        // to int here and on the next check.
        QTEST(int(c.hojas), "hojas");
        QTEST(int(c.ultimaLinea), "ultimaLinea");
        QTEST(c.ultHoja, "ultHoja");
        QTEST(c.orden, "orden");
    }

    // The regeneration driven through its window: the instructions, the panel, the three fields
    // typed, the summary, the counters written and the book generation of region "0" opened.
    void regeneracion_data() {
        QTest::addColumn<QString>("hoja");
        QTest::addColumn<int>("antes");    // lines on the sheets before
        QTest::addColumn<int>("lineas");   // lines from the sheet on
        QTest::addColumn<QString>("region");
        QTest::addColumn<QStringList>("resumen");
        QTest::addColumn<QString>("contadores");  // UltHoja|NumLinea|NumOrden|NumMachos|NumHembras
        QTest::addColumn<bool>("ordenUno");
        // The totals are those of the animals created by the test, 3 males and 2 females without
        // the provisional ones. They are not the 12 and 7 typed in the window, which appear only
        // in the written counters.
        const QString censo = S("Censo actual.\rTotal Machos.....  3\rTotal Hembras....  2\r");
        // 45 lines leave the last sheet part filled, so the summary carries two more lines about
        // it, both with 5. The rows that end on a full sheet stop at the order number.
        QTest::newRow("S3, 45 lines") << S("3") << 30 << 45 << S("0")
                                      << QStringList{censo + S("Registros a Procesar..... 45\rNº de hojas que se crearán........  3\r"
                                                               "Nº de Orden Calculado......  85\rNº de lineas de la ultima hoja... 5\r"
                                                               "Nº de Línea calculada........... 5")}
                                      << S("5|5|85|12|7") << false;
        // The one row that starts at sheet 1 and the one with a region other than "0": the order
        // numbers, stored from 7 on, must come out starting at 1, and frmLibroCyL is the window
        // expected.
        QTest::newRow("S1, 40 lines") << S("1") << 0 << 40 << S("2")
                                      << QStringList{censo + S("Registros a Procesar..... 40\rNº de hojas que se crearán........  2\r"
                                                               "Nº de Orden Calculado......  40")}
                                      << S("2|20|40|12|7") << true;
        // 45 lines exist on sheets 1 to 3 and none from sheet 4 on. The order is still 60, not 45,
        // because the three earlier sheets count as full.
        QTest::newRow("S4, no line") << S("4") << 45 << 0 << S("0")
                                     << QStringList{censo + S("Registros a Procesar..... 0\rNº de hojas que se crearán........  0\r"
                                                              "Nº de Orden Calculado......  60")}
                                     << S("3|20|60|12|7") << false;
    }
    void regeneracion() {
        QFETCH(QString, hoja);
        QFETCH(int, antes);
        QFETCH(int, lineas);
        QFETCH(QString, region);
        QFETCH(QStringList, resumen);
        QFETCH(QString, contadores);
        QFETCH(bool, ordenUno);
        const double s = hoja.toDouble();
        pRegion(region);
        // Equal to the sheet that will be typed, so the question about a sheet already updated
        // doesn't come up and the queued answers match the messages.
        pUltimaHoja(s);
        // lines before the sheet (order numbers from 7) and from it on
        pLineas(antes, 1, 7);
        // Starts where the first batch stopped, so codes and order numbers run on without repeats:
        // with 30 lines before, this batch goes from 37.
        pLineas(lineas, s, 7 + antes);
        for (const char* c : {"M1", "M2", "M3"}) pFicha(S(c), S("M"), S("A"));
        // The provisional male, like the female below, must not show in the census: 4 and 3
        // animals are stored, 3 and 2 are expected.
        pFicha(S("MP"), S("M"), S("P"));
        for (const char* c : {"H1", "H2"}) pFicha(S(c), S("H"), S("A"));
        pFicha(S("HP"), S("H"), S("P"));

        clsMensajesGuion guion;
        ARegConta* w = fAbreRegeneracion();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Regeneración de contadores...."));
        QVERIFY(!w->lblDescrip->isVisible());
        QVERIFY(w->SSPanel->isVisible());
        guion.pEncola(Boton::Aceptar);  // summary
        guion.pEncola(Boton::Aceptar);  // end
        pTecleaYAcepta(w, hoja, S("12"), S("7"));
        // value() gives an empty entry when a message is missing, so the comparison fails cleanly
        // instead of reading past the end of the list.
        QCOMPARE(guion.textos().value(0), resumen.value(0));
        QCOMPARE(guion.dialogos().value(0).titulo, S("ATENCIÓN"));
        QCOMPARE(guion.textos().value(1),
                 S("El Proceso se ha realizado sin errores\rAhora debe generar el Listado de Actualización de Censo\r"
                   "Tenga en cuenta que se empieza a realizar desde la Hoja que Vd. ha digitado"));
        QCOMPARE(guion.dialogos().value(1).texto,
                 S("No intente hacer ningún movimiento sin antes haber realizado este listado."));
        // The two tables receive different figures. ContadorHojas takes the computed sheet, line
        // and order with the typed 12 and 7, while Explotaciones takes the counted 3 and 2 and
        // keeps the typed sheet. In the first row that is "C 5|5|85|12|7|0|0" beside "E 3|3|2".
        QCOMPARE(fContadores(), (QStringList{S("C ") + contadores + S("|0|0"), S("E ") + hoja + S("|3|2")}));
        // The lowest order number tells whether the lines were renumbered: the test stores them
        // from 7 on, so 7 means their start was left alone and 1 that they were numbered afresh.
        const int minimo = fFilasTexto(gConFiches(), S("SELECT MIN(NumRegis) FROM HistGana WHERE IdExp = '99'"))
                               .value(0).value(0).toInt();
        if (lineas + antes > 0) QCOMPARE(minimo, ordenUno ? 1 : 7);
        // the book generation of the region, the window still open
        bool libro = false;
        // The host's list holds the regeneration window as well, so the whole list is searched for
        // the type that belongs to the region.
        for (const auto& v : m_anfitrion.ventanas)
            libro = libro || (region == S("0") ? qobject_cast<ActCenso*>(v.data()) != nullptr
                                               : qobject_cast<frmLibroCyL*>(v.data()) != nullptr);
        QVERIFY(libro);
        QVERIFY(w->isVisible());
    }

    // A sheet below the last updated one asks first; No leaves every counter as it was.
    void hojaActualizada() {
        // Sheet 3 is typed below against a last updated sheet of 5, which is what brings up the
        // question.
        pUltimaHoja(5);
        pLineas(30, 1, 1);
        // Taken once the data is in place, so any difference later comes from the run itself.
        const QStringList antes = fContadores();
        clsMensajesGuion guion;
        ARegConta* w = fAbreRegeneracion();
        QVERIFY(w);
        // A single answer is queued: after No, neither the summary nor the closing message may
        // appear, and the list of texts is compared whole.
        guion.pEncola(Boton::No);
        pTecleaYAcepta(w, S("3"), S("0"), S("0"));
        QCOMPARE(guion.textos(), QStringList{S("Está intentado regenerar desde una hoja ya actualizadaEl último Nº de hoja "
                                               "actualizada es 5")});
        QCOMPARE(guion.dialogos()[0].titulo, S("¡¡ATENCIÓN!!"));
        QCOMPARE(guion.dialogos()[0].texto, S("¿DESEA CONTINUAR (S/N)?"));
        QCOMPARE(guion.dialogos()[0].botones, Boton::SiNo);
        QCOMPARE(fContadores(), antes);
    }

    // A sheet empty, 0 or negative and a negative total are refused with the field's message,
    // before a run and as the field is left; nothing is written.
    void camposRechazados_data() {
        // An empty sheet has a message of its own, while text that is no number is treated like 0.
        // In the last row the sheet is a valid 2, so that the check passes it and reaches the
        // males field.
        QTest::addColumn<QString>("hoja");
        QTest::addColumn<QString>("machos");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("empty") << QString() << S("0") << S("Debe de Digitar un número de hoja por la cual regularizar");
        QTest::newRow("0") << S("0") << S("0") << S("El número de hoja debe de ser mayor o igual a '1'");
        QTest::newRow("text") << S("abc") << S("0") << S("El número de hoja debe de ser mayor o igual a '1'");
        QTest::newRow("-2") << S("-2") << S("0") << S("El número de hoja debe de ser mayor o igual a '1'");
        QTest::newRow("males -1") << S("2") << S("-1") << S("Debe de Digitar un número de Machos para el recálculo");
    }
    void camposRechazados() {
        QFETCH(QString, hoja);
        QFETCH(QString, machos);
        QFETCH(QString, mensaje);
        pLineas(30, 1, 1);
        const QStringList antes = fContadores();
        clsMensajesGuion guion;
        ARegConta* w = fAbreRegeneracion();
        QVERIFY(w);
        // The fields are filled directly, without keys or Tab, to bring all three values before
        // the check made by the button.
        w->txtDatos[0]->setText(hoja);
        w->txtDatos[1]->setText(machos);
        w->txtDatos[2]->setText(S("0"));
        // One answer for one message: the check stops at the first field it refuses.
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(w->Boton[1]);
        QCOMPARE(guion.textos(), QStringList{mensaje});
        QCOMPARE(fContadores(), antes);
        // leaving the field forwards checks it too, and keeps the focus there
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        // Picks the field that holds the bad value: the males for "-1", the sheet for the other
        // rows.
        const int campo = machos.startsWith(QLatin1Char('-')) ? 1 : 0;
        w->txtDatos[campo]->setFocus();
        // The window system may deliver the focus a little later, so the test waits for it before
        // pressing Tab.
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(w->txtDatos[campo]));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{mensaje});
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(w->txtDatos[campo]));
    }

    // A refused ContadorHojas update leaves Explotaciones as it was too.
    void escrituraRechazada() {
        // The same sheet as the one typed, so no question comes before the summary and the three
        // queued answers fall on the summary, the refusal and the closing error.
        pUltimaHoja(2);
        pLineas(50, 1, 1);
        pFicha(S("M1"), S("M"), S("A"));
        const QStringList antes = fContadores();
        // Refuses updates on one table only. Explotaciones could still be written, and that makes
        // the comparison at the end tell whether both tables are kept in step.
        QVERIFY(fRechazaEscrituras(gConTablas(), S("ContadorHojas"), S("UPDATE")));
        clsMensajesGuion guion;
        ARegConta* w = fAbreRegeneracion();
        QVERIFY(w);
        guion.pEncolaVarias(3, Boton::Aceptar);
        pTecleaYAcepta(w, S("2"), S("1"), S("1"));
        // The first message is the summary, whose figures are checked in regeneracion, so it is
        // skipped here.
        QCOMPARE(guion.textos().mid(1), (QStringList{S("No se ha podido actualizar los contadores de Hojas"),
                                                    S("El Proceso se ha realizado con errores")}));
        QCOMPARE(guion.dialogos().value(2).titulo, S("ERROR"));
        QCOMPARE(guion.dialogos().value(2).texto, S("Consulte con su Proveedor"));
        QCOMPARE(fContadores(), antes);
        // The only window is the regeneration's own.
        QVERIFY(m_anfitrion.ventanas.size() == 1);  // no book generation after a failed run
    }

    // The treatment book: the sheets each size accepts and refuses, the counters written, the
    // field's check closing the window unwritten.
    void tratamientos_data() {
        // With 100 treatments a sheet is accepted while sheet * lines per sheet is not above 100.
        // At 20 a sheet, 5 gives exactly 100 and passes, and 6 gives 120 and is refused; at 17, 5
        // gives 85 and 6 gives 102. The product is stored as NumOrdenTrat beside the sheet.
        QTest::addColumn<bool>("veinte");
        QTest::addColumn<QString>("hoja");
        QTest::addColumn<QString>("mensaje");  // empty: accepted
        QTest::addColumn<QString>("contadores");  // NumOrdenTrat|NumHojaTrat afterwards
        QTest::addColumn<bool>("cerrada");
        QTest::addColumn<QString>("mostrado");  // the field's text when the window stays open
        const QString superior = S("No se puede asignar un nº de hoja superior a los registros existentes");
        const QString fin = S("Proceso finalizado correctamente\rVuelva a generar el libro de Tratamientos");
        QTest::newRow("20, 5") << true << S("5") << fin << S("100|5") << true << S("5");
        QTest::newRow("20, 6") << true << S("6") << superior << S("0|0") << false << S("6");
        QTest::newRow("17, 5") << false << S("5") << fin << S("85|5") << true << S("5");
        QTest::newRow("17, 6") << false << S("6") << superior << S("0|0") << false << S("6");
        // 0 and an empty field are accepted and store 0|0, while -1 is refused with the same
        // message as a sheet that is too high.
        QTest::newRow("0") << true << S("0") << fin << S("0|0") << true << S("0");
        QTest::newRow("empty") << true << QString() << fin << S("0|0") << true << QString();
        QTest::newRow("-1") << true << S("-1") << superior << S("0|0") << false << S("-1");
        // the decimal mark typed is shown and judged as typed
        QTest::newRow("20, 2,5") << true << S("2,5") << fin << S("50|2.5") << true << S("2,5");
        // Fractions are not rounded: 2,5 sheets of 17 give 42.5, and 5,5 sheets of 20 below give
        // 110, over the 100 treatments. In "1.000" the point is read as a thousands mark, so the
        // field ends up showing 1000.
        QTest::newRow("17, 2,5") << false << S("2,5") << fin << S("42.5|2.5") << true << S("2,5");
        QTest::newRow("20, 5,5") << true << S("5,5") << superior << S("0|0") << false << S("5,5");
        QTest::newRow("20, 1.000") << true << S("1.000") << superior << S("0|0") << false << S("1000");
        // The one row where the window closes although nothing was accepted, so the counters must
        // still be 0|0.
        QTest::newRow("abc") << true << S("abc") << S("este dato debe ser numérico") << S("0|0") << true << S("abc");
    }
    void tratamientos() {
        QFETCH(bool, veinte);
        QFETCH(QString, hoja);
        QFETCH(QString, mensaje);
        QFETCH(QString, contadores);
        QFETCH(bool, cerrada);
        QFETCH(QString, mostrado);
        pTratamientos(100);
        // A stored sheet of 3 lets the test see that the window loads its field from
        // ContadorHojas. It is set back to 0 once loaded, so that the refused rows can expect 0|0.
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET NumOrdenTrat = 0, NumHojaTrat = 3 WHERE Explotacion = '99'")));
        clsMensajesGuion guion;
        frmRegContaLibroTra* w = fAbreTratamientos();
        QVERIFY(w);
        QCOMPARE(w->Campo[0]->text(), S("3"));
        QCOMPARE(w->mNumRecord, 100L);
        // both boxes ticked at load on the server
        QCOMPARE(w->chk20->isChecked(), m_motor == MotorBD::PostgreSQL);
        QCOMPARE(w->chkAnimal->isChecked(), m_motor == MotorBD::PostgreSQL);
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET NumHojaTrat = 0 WHERE Explotacion = '99'")));
        // The starting state differs between back-ends, so the box is clicked only when it isn't
        // yet as the row wants it.
        if (w->chk20->isChecked() != veinte) usuario::pClic(w->chk20);
        QCOMPARE(w->chk20->isChecked(), veinte);
        // Becomes null by itself if closing the window also deletes it, so the checks after the
        // click never touch a dead pointer.
        QPointer<frmRegContaLibroTra> vigia(w);
        w->Campo[0]->setFocus();
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[0]));
        // The field still shows 3. What is typed has to replace it, since a refused 6 is expected
        // to read "6" and not "36"; for the empty row one Backspace removes the single digit.
        if (hoja.isEmpty()) usuario::pTecla(Qt::Key_Backspace);
        else usuario::pTeclea(hoja);
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(w->Boton[2]);
        QCOMPARE(guion.textos(), QStringList{mensaje});
        // The "C " prefix stays attached to the first field, so positions are not shifted: from "C
        // 9|9|9|9|9|100|5" the cut at 5 leaves "100|5".
        QCOMPARE(fContadores().value(0).split(QLatin1Char('|')).mid(5).join(QLatin1Char('|')), contadores);
        if (cerrada) {
            // Closing may hide the window or delete it; either one counts as closed.
            QTRY_VERIFY(!vigia || !vigia->isVisible());
        } else {
            QVERIFY(vigia && vigia->isVisible());
            QCOMPARE(w->Campo[0]->text(), mostrado);
        }
    }

    // A refused update: the database error, no success message, nothing written.
    void tratamientosRechazados() {
        // 40 treatments with sheet 2 of 20 lines is exactly at the limit, so the field's check
        // passes and the run gets as far as the refused update.
        pTratamientos(40);
        QVERIFY(fRechazaEscrituras(gConTablas(), S("ContadorHojas"), S("UPDATE")));
        clsMensajesGuion guion;
        frmRegContaLibroTra* w = fAbreTratamientos();
        QVERIFY(w);
        // Set explicitly because the box starts ticked on one back-end only.
        w->chk20->setChecked(true);
        w->Campo[0]->setText(S("2"));
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(w->Boton[2]);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos()[0].titulo, S("ERROR"));
        QVERIFY(!guion.textos()[0].startsWith(S("Proceso finalizado")));
        // The zeros are those left by init().
        QCOMPARE(fContadores().value(0).split(QLatin1Char('|')).mid(5), (QStringList{S("0"), S("0")}));
    }

    // The premium counters: the question, the rows of the year for every farm and table, a
    // second run writing nothing, only the missing table's row, earlier years untouched.
    void primas() {
        // The window takes the current year by itself, so the expected rows are built from the
        // clock too.
        const QString anio = QString::number(QDate::currentDate().year());
        const QString ceros = S("000000000000000000");
        QStringList farms = fExplotacionesContadoresPrimas();
        QCOMPARE(farms, QStringList{S("99")});
        // Two tables already have this year's row, with 4 and 2 as their last file numbers, and
        // ConExptesCarCal has none. A correct run adds only that one row and leaves the 4, the 2
        // and the row of 2001 as they are.
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ConExptesSacri (Explotacion, Anio, UltExpediente) VALUES "
                                        "('99', '2001', '000000000000000007'), ('99', ?, '000000000000000004')"),
                                      {anio}));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ConExptesMa (Explotacion, Anio, UltExpediente) VALUES ('99', ?, "
                                        "'000000000000000002')"),
                                      {anio}));
        clsMensajesGuion guion;
        // Both rounds expect the same result. The first creates the missing row; the second finds
        // all of them present and still ends with the normal closing message.
        for (int vez = 0; vez < 2; ++vez) {
            guion.pLimpia();
            UtilCoPr* w = fAbreComando<UtilCoPr>(m_anfitrion, 1204);
            QVERIFY(w);
            QCOMPARE(w->windowTitle(), S("Generación de Contadores para Primas"));
            QPointer<UtilCoPr> vigia(w);
            guion.pEncola(Boton::Si);
            guion.pEncola(Boton::Aceptar);
            usuario::pClic(w->Boton[2]);
            QCOMPARE(guion.textos(), (QStringList{S("¿Quiere generar los contadores de Expedientes de Primas del Año actual?"),
                                                  S("Proceso Finalizado......")}));
            QCOMPARE(guion.dialogos()[0].texto, S("Utilidad B.D. Primas"));
            QTRY_VERIFY(!vigia || !vigia->isVisible());
            QCOMPARE(fContadoresPrimas(S("ConExptesSacri")),
                     (QStringList{S("99|2001|000000000000000007"), S("99|") + anio + S("|000000000000000004")}));
            QCOMPARE(fContadoresPrimas(S("ConExptesMa")), QStringList{S("99|") + anio + S("|000000000000000002")});
            QCOMPARE(fContadoresPrimas(S("ConExptesCarCal")), QStringList{S("99|") + anio + S("|") + ceros});
        }
        // No: nothing, the window closed
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ConExptesCarCal")));
        guion.pLimpia();
        UtilCoPr* w = fAbreComando<UtilCoPr>(m_anfitrion, 1204);
        QVERIFY(w);
        QPointer<UtilCoPr> vigia(w);
        guion.pEncola(Boton::No);
        usuario::pClic(w->Boton[2]);
        QTRY_VERIFY(!vigia || !vigia->isVisible());
        // The table was emptied just before this window was opened, so a row found here could only
        // come from the run answered with No.
        QVERIFY(fContadoresPrimas(S("ConExptesCarCal")).isEmpty());
    }

    // The generation's unit cannot begin (the farm file is not open): the error names the reason,
    // no success message follows and nothing is written.
    void primasSinUnidad() {
        clsMensajesGuion guion;
        UtilCoPr* w = fAbreComando<UtilCoPr>(m_anfitrion, 1204);
        QVERIFY(w);
        QPointer<UtilCoPr> vigia(w);
        // This copy keeps the open connection alive while the global pointer is switched to
        // another one.
        const std::shared_ptr<clsConexionBD> abierta = gConFichesPtr();
        // A connection that was never opened. It is put in place after the window has loaded, so
        // only the generation meets it.
        gConFichesPtr() = std::make_shared<clsConexionBD>();
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(w->Boton[2]);
        // Put back before any check: a failing QCOMPARE leaves the function at once, and later
        // tests would find the farm file closed.
        gConFichesPtr() = abierta;
        QCOMPARE(guion.textos(), (QStringList{S("¿Quiere generar los contadores de Expedientes de Primas del Año actual?"),
                                              S("Error en Tabla de Contadores de Expedientes de Primas")}));
        QCOMPARE(guion.dialogos()[1].titulo, S("ERROR"));
        QCOMPARE(guion.dialogos()[1].texto, clsErrorBD::fCerrada().descripcion);
        QTRY_VERIFY(!vigia || !vigia->isVisible());
        // init() emptied these tables, so empty means that nothing was written.
        for (const QString& t : fTablasContadoresPrimas()) QVERIFY(fContadoresPrimas(t).isEmpty());
    }

    // The farms the counters are made for: the farm files of the folder, or on the server the
    // farms of Explotaciones (01, 04 and 12 there, and no other); a refused insert writes none.
    void primasExplotaciones() {
        const QString anio = QString::number(QDate::currentDate().year());
        // With SQLite the farms come from file names. Two digits are needed, in upper or lower
        // case and with the .db ending: 04 and 12 are found, while one digit, letters and .txt are
        // passed over. 99 is the installation's own farm.
        if (m_motor == MotorBD::SQLite) {
            for (const char* f : {"FICHES04.db", "fiches12.DB", "Fiches1.db", "FichesAB.db", "Fiches05.txt"}) {
                QFile x(m_datos->fRuta(S(f)));
                // Opening for writing creates an empty file, and the destructor closes it. Empty
                // files are enough, because the list goes by the names.
                QVERIFY(x.open(QIODevice::WriteOnly));
            }
            QCOMPARE(fExplotacionesContadoresPrimas(), (QStringList{S("04"), S("12"), S("99")}));
            for (const char* f : {"FICHES04.db", "fiches12.DB", "Fiches1.db", "FichesAB.db", "Fiches05.txt"})
                QVERIFY(QFile::remove(m_datos->fRuta(S(f))));
            return;
        }
        // The ids are stored without a leading zero; the list must return them with two digits, so
        // '1' becomes "01".
        QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES ('1', 'UNO'), ('4', 'CUATRO'), "
                                          "('12', 'DOCE')")));
        const QStringList farms = fExplotacionesContadoresPrimas();
        QCOMPARE(farms, (QStringList{S("01"), S("04"), S("12"), S("99")}));
        int creadas = 0;
        QString error;
        QVERIFY(fGeneraContadoresPrimas(fTablasContadoresPrimas(), farms, anio, {}, creadas, error));
        // The added farms are removed before the result is checked, so a failed comparison below
        // doesn't leave them for other tests.
        QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id IN ('1', '4', '12')")));
        // One row per farm and table: 4 farms by 3 tables.
        QCOMPARE(creadas, 12);
        // the farms there and no other code (none of 02, 03, 05 to 10)
        for (const QString& t : fTablasContadoresPrimas())
            QCOMPARE(fContadoresPrimas(t), (QStringList{S("01|") + anio + S("|000000000000000000"),
                                                        S("04|") + anio + S("|000000000000000000"),
                                                        S("12|") + anio + S("|000000000000000000"),
                                                        S("99|") + anio + S("|000000000000000000")}));
        const QStringList tres = farms.mid(0, 3);
        // one insert refused: every table as it was
        for (const QString& t : fTablasContadoresPrimas()) QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ") + t));
        // Only the insert of farm 12 in one table is refused. The other inserts are valid, so
        // finding every table empty afterwards shows that the whole generation is undone together.
        QVERIFY(fRechazaEscrituras(gConTablas(), S("ConExptesCarCal"), S("INSERT"), S("NEW.Explotacion = '12'")));
        QVERIFY(!fGeneraContadoresPrimas(fTablasContadoresPrimas(), tres, anio, {}, creadas, error));
        // cleanup() lifts only the refusal on ContadorHojas, so this one has to be removed here.
        pQuitaRechazo(gConTablas(), S("ConExptesCarCal"));
        for (const QString& t : fTablasContadoresPrimas()) QVERIFY(fContadoresPrimas(t).isEmpty());
    }
};

int main(int argc, char** argv) {
    // Widgets need the application object, so it is created before any fixture and lives until the
    // runs on all back-ends are over.
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_contadores>(argc, argv);
}

#include "tst_contadores.moc"
