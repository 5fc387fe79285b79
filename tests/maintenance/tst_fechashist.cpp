// The history dates on both back-ends: the check window's list of exit lines entered after they
// left (and "Fichero OK " without any), and the repair window: the counts asked about, entry
// lines set to their entry date without exit date, exit lines to their exit date, lines with a
// date missing and other farms' lines left alone, and both repairs undone together when one is
// refused; a history that cannot be read is said by both windows, not passed as a sound one.

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "common/Idioma.h"
#include "maintenance/ui/VentanasMantenimiento.h"
#include "maintenance/ui/frmCompFecha.h"
#include "maintenance/ui/frmRegFechasHist.h"
#include "platform/UnidadTrabajo.h"
#include "platform/TextoFuente.h"

namespace {
// Takes day before month and gives the text bound to the date columns, so D(9, 5) is "2010-05-09
// 00:00:00". The zeros are no format letters for QDate and come out as they are. The dumps show
// the same date as "09/05/2010", which is why the expected rows below look different.
QVariant D(int d, int m, int a = 2010) { return QDate(a, m, d).toString(QStringLiteral("yyyy-MM-dd 00:00:00")); }
}  // namespace

// The session and its data are opened once for the whole class, and HistGana is emptied before
// each test, so a test must write every line it counts on.
class tst_fechashist : public QObject {
    Q_OBJECT
public:
    // The back-end comes in from outside so that main can run the same tests on more than one; the
    // tests themselves never ask which one it is.
    explicit tst_fechashist(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // Owns the test installation. It stays null when that could not be opened, and is let go after
    // the session is closed.
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    // Never set back, not even when init empties the table, so each line written in a run gets a
    // NumRegis of its own.
    int m_regis = 0;

    // A null QVariant leaves that date without a value. The farm is "99" unless told otherwise. A
    // failed insert ends this helper and marks the test as failed, but the calling test still goes
    // on to its next line.
    void pLinea(const QString& codigo, const QString& ab, const QVariant& fecha, const QVariant& alta,
                const QVariant& baja, const QString& idExp = S("99")) {
        QVERIFY(gConFiches().fSentencia(S("INSERT INTO HistGana (Codigo, Alta_Baja, NumHoja, NumRegis, Fecha, FechaAlta, "
                                          "FechaBaja, IdExp) VALUES (?, ?, 1, ?, ?, ?, ?, ?)"),
                                        {codigo, ab, ++m_regis, fecha, alta, baja, idExp}));
    }
    // IdExp sorts first, so the line of farm "98" comes before those of "99", and within a farm
    // the A codes precede the B codes. The expected rows in reparacion depend on this order.
    QVector<QStringList> fFechas() {
        return fFilasTexto(gConFiches(), S("SELECT Codigo, Alta_Baja, Fecha, FechaAlta, FechaBaja FROM HistGana "
                                           "ORDER BY IdExp, Codigo, Alta_Baja"));
    }
    // Three entry lines and two exit lines with a wrong date, and lines that must stay as they are.
    void pLibroErroneo() {
        // Its date, 9 September, differs from its entry date, 1 January, so it is counted; it is
        // also the wrong entry line that carries an exit date, which the repair has to clear.
        pLinea(S("A1"), S("A"), D(9, 9), D(1, 1), D(5, 5));
        pLinea(S("A2"), S("A"), D(9, 9), D(2, 1), QVariant());
        pLinea(S("A3"), S("A"), D(9, 9), D(3, 1), QVariant());
        pLinea(S("A4"), S("A"), D(4, 1), D(4, 1), D(6, 6));    // in order: keeps its exit date
        pLinea(S("A5"), S("A"), QVariant(), D(5, 1), QVariant());  // no date: left alone
        // For exit lines the date to match is the exit one: 9 September against 1 February here,
        // and against 2 February in B2.
        pLinea(S("B1"), S("B"), D(9, 9), D(1, 1), D(1, 2));
        pLinea(S("B2"), S("B"), D(9, 9), D(2, 1), D(2, 2));
        pLinea(S("B3"), S("B"), D(3, 2), D(3, 1), QVariant());  // no exit date: left alone
        // As wrong as A2, but of farm "98": a count or an update that forgot the farm would give 4
        // entries instead of 3.
        pLinea(S("OTRA"), S("A"), D(9, 9), D(1, 1), QVariant(), S("98"));
    }
    frmRegFechasHist* fAbreRepara() { return fAbreComando<frmRegFechasHist>(m_anfitrion, 1203); }

private slots:
    void initTestCase() {
        // A skip here, in initTestCase, passes over all the tests of this back-end instead of
        // failing them one by one.
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        pIdiomaEspanol();
        // The host has to be in place before any test opens a window by its command number,
        // because the windows are looked up and deleted through it.
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMantenimiento();
    }
    void cleanupTestCase() {
        // Taken in the reverse order of the opening: first the host, then the session, and the
        // data it worked on last.
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }
    void init() { QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistGana"))); }
    void cleanup() {
        // Runs after a failed test too, so a refusal set by a test that stopped halfway does not
        // reach the next one.
        pQuitaRechazo(gConFiches(), S("HistGana"));
        // The cast gives null for an entry that holds no widget any more, and that entry is
        // skipped. The list is emptied after the deletions so that the next test starts without
        // old windows.
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) delete w;
        m_anfitrion.ventanas.clear();
    }

    // The window is opened on an empty table and already shows its result, so opening it runs the
    // check; later the check is called again by hand on the same window.
    void comprobacion() {
        clsMensajesGuion guion;
        frmCompFecha* w = fAbreComando<frmCompFecha>(m_anfitrion, 1201);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Comprobación de HistGana"));
        const QString regla(75, QLatin1Char('-'));
        QCOMPARE(w->Texto->toPlainText(), S("Fichero OK \n") + regla);
        // Entered on 10 May but left on 1 May, so it is listed. ES0003 has the same dates under
        // farm "98" and must not appear.
        pLinea(S("ES0001"), S("B"), D(1, 5), D(10, 5), D(1, 5));
        pLinea(S("ES0002"), S("B"), D(1, 5), D(1, 4), D(1, 5));  // in order
        pLinea(S("ES0003"), S("B"), D(1, 5), D(10, 5), D(1, 5), S("98"));
        w->pCompruebaFechas();
        // The whole text is compared, so one line too many fails as well. The code is padded to 30
        // characters and the entry date to 25, which puts the exit date at character 56.
        QCOMPARE(w->Texto->toPlainText(),
                 QStringList({S("Listado de Crotales con F. Alta mayor a F. Baja "), QString(), S("Relacción de Crotales "),
                              regla, S(" Codigo                            F. Alta                     F. Baja"), regla,
                              S("ES0001").leftJustified(30) + S("10/05/2010").leftJustified(25) + S("01/05/2010")})
                     .join(QLatin1Char('\n')));
        // The check reports in its text box, without a dialogue.
        QVERIFY(guion.dialogos().isEmpty());
        QTest::mouseClick(w->cmbBoton[0], Qt::LeftButton);
        QTRY_VERIFY(!w->isVisible());
    }

    // One window goes through three clicks on the same button: nothing to repair, repair declined,
    // repair accepted. The answers are queued before each click because the dialogues are answered
    // while the click is being handled.
    void reparacion() {
        clsMensajesGuion guion;
        frmRegFechasHist* w = fAbreRepara();
        QVERIFY(w);
        QCOMPARE(w->lblDescrip->text(), S(" Esta utilidad recompondrá las fechas del histórico, (Fechas de alra y Baja "
                                          "del mismo). \rPulse Aceptar para iniciar "));
        // nothing to repair
        guion.pEncola(Boton::Aceptar);
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        QCOMPARE(guion.textos(), QStringList{S("No existen Fechas erróneas para regenerar")});

        pLibroErroneo();
        const QVector<QStringList> antes = fFechas();
        guion.pLimpia();
        guion.pEncola(Boton::No);
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        // The 3 entries are A1, A2 and A3, the 2 exits B1 and B2. A4 already agrees with its entry
        // date, A5 and B3 lack a date, and OTRA is of another farm.
        QCOMPARE(guion.textos(), QStringList{S("Se van a regenerar...:\rTotal Altas....: 3\rTotal Bajas....: 2\r"
                                               "¿Desea Continuar (S/N)?")});
        QCOMPARE(guion.dialogos()[0].botones, Boton::SiNo);
        QCOMPARE(fFechas(), antes);

        // Two answers are needed this time, one for the question and one for the closing message,
        // which is therefore text number 1.
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        QCOMPARE(guion.textos().value(1), S("Proceso finalizado Correctamente.\rSe recomienda regenerar el libro "
                                            "nuevamente desde la hoja Nº 1."));
        QCOMPARE(w->lblDescrip->text(), S("Se ha corregido...:\rTotal Altas....: 3\rTotal Bajas....: 2"));
        const QVector<QStringList> despues = fFechas();
        // A1 loses its exit date of 5 May, while A4, which was right, keeps 6 June. B1 and B2 take
        // their exit date and keep both other dates. OTRA stands first since "98" sorts before
        // "99".
        const QVector<QStringList> esperado = {
            {S("OTRA"), S("A"), S("09/09/2010"), S("01/01/2010"), QString()},
            {S("A1"), S("A"), S("01/01/2010"), S("01/01/2010"), QString()},
            {S("A2"), S("A"), S("02/01/2010"), S("02/01/2010"), QString()},
            {S("A3"), S("A"), S("03/01/2010"), S("03/01/2010"), QString()},
            {S("A4"), S("A"), S("04/01/2010"), S("04/01/2010"), S("06/06/2010")},
            {S("A5"), S("A"), QString(), S("05/01/2010"), QString()},
            {S("B1"), S("B"), S("01/02/2010"), S("01/01/2010"), S("01/02/2010")},
            {S("B2"), S("B"), S("02/02/2010"), S("02/01/2010"), S("02/02/2010")},
            {S("B3"), S("B"), S("03/02/2010"), S("03/01/2010"), QString()},
};
        QCOMPARE(despues, esperado);
        // Esc closes the window
        QTest::keyClick(w->Boton[2], Qt::Key_Escape);
        QTRY_VERIFY(!w->isVisible());
    }

    // The history cannot be read: the check lists no "Fichero OK " and the repair asks nothing
    // and says no "No existen Fechas erróneas para regenerar": each says the read failed.
    void lecturaFallida() {
        clsMensajesGuion guion;
        pLibroErroneo();
        pLinea(S("ES0001"), S("B"), D(1, 5), D(10, 5), D(1, 5));
        // Renaming the table makes each read of it fail while its lines are kept for the second
        // half of the test.
        QVERIFY(gConFiches().fEjecuta(S("ALTER TABLE HistGana RENAME TO HistGanaAparte")));
        frmCompFecha* c = fAbreComando<frmCompFecha>(m_anfitrion, 1201);
        // The text is copied now and checked later: a check that failed at this point would leave
        // the test with the table still renamed, and the following tests without it.
        const QString lista = c ? c->Texto->toPlainText() : QString();
        frmRegFechasHist* w = fAbreRepara();
        guion.pEncola(Boton::Aceptar);
        if (w) QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        QVERIFY(gConFiches().fEjecuta(S("ALTER TABLE HistGanaAparte RENAME TO HistGana")));
        QVERIFY(c && w);
        QVERIFY2(lista.startsWith(S("No se ha podido leer el histórico.")), qPrintable(lista));
        QVERIFY(!lista.contains(S("Fichero OK")));
        // The single dialogue is the repair's; the check window puts its failure in the text box.
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos()[0].titulo, S("ERROR"));
        QVERIFY2(guion.textos()[0].startsWith(S("No se han podido contar las fechas del histórico.\r")),
                 qPrintable(guion.textos()[0]));
        // the table back, the same windows read it
        c->pCompruebaFechas();
        QVERIFY(c->Texto->toPlainText().startsWith(S("Listado de Crotales con F. Alta mayor a F. Baja ")));
        guion.pLimpia();
        guion.pEncola(Boton::No);
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        // Still 2 exits: ES0001 has its entry after its exit, but its date equals its exit date,
        // so it is a case for the check and not for the repair.
        QCOMPARE(guion.textos(), QStringList{S("Se van a regenerar...:\rTotal Altas....: 3\rTotal Bajas....: 2\r"
                                               "¿Desea Continuar (S/N)?")});
    }

    // A refused exit-line repair undoes the entry-line one; counts are grouped by thousands.
    void reparacionRechazadaYMiles() {
        clsMensajesGuion guion;
        pLibroErroneo();
        const QVector<QStringList> antes = fFechas();
        // Just the updates of exit lines are refused, so those of A1, A2 and A3 can go through
        // first. The comparison with the earlier dates then shows that they were undone as well.
        QVERIFY(fRechazaEscrituras(gConFiches(), S("HistGana"), S("UPDATE"), S("NEW.Alta_Baja = 'B'")));
        frmRegFechasHist* w = fAbreRepara();
        QVERIFY(w);
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        QCOMPARE(guion.dialogos().size(), 2);
        QCOMPARE(guion.dialogos()[1].titulo, S("ERROR"));
        QCOMPARE(fFechas(), antes);
        pQuitaRechazo(gConFiches(), S("HistGana"));

        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistGana")));
        {
            // One transaction for all 1234 inserts, confirmed before the window counts them.
            UnidadTrabajo unidad(gConFiches());
            QVERIFY(unidad.fValida());
            // Each line has 9 September against an entry date of 1 January, so all 1234 count as
            // wrong entries, enough to need a thousands separator: "1.234".
            for (int i = 0; i < 1234; ++i) pLinea(S("M%1").arg(i), S("A"), D(9, 9), D(1, 1), QVariant());
            QVERIFY(unidad.fConfirma());
        }
        guion.pLimpia();
        guion.pEncola(Boton::No);
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        QVERIFY(guion.textos().value(0).contains(S("Total Altas....: 1.234\r")));
    }
};

// The application object must exist before any widget, so it is made here, ahead of the runs on
// the back-ends.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_fechashist>(argc, argv);
}

#include "tst_fechashist.moc"
