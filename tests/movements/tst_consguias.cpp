// The guide query driven offscreen from its command on both back-ends: the search by dates
// and by guide number (tree, counts, the work table of the list print), the animals of a guide
// and the card a double click opens, the profit report, and the reprint of a definitive exit
// guide, whose text (pdftotext -layout) equals the reference beside this test as the original
// print does. PRADOMAR_ESCRIBE_REFERENCIAS=1 writes the reference from the current output.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QScopeGuard>
#include <QtTest>

#include "common/Avisos.h"
#include "RutasPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsMensajesGuion.h"
#include "UsuarioPrueba.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/clsRegistroVentanas.h"
#include "economics/clsConsulGastos.h"
#include "framework/ui/DialogosNucleo.h"
#include "movements/salidas/SalidasProvisionales.h"
#include "movements/salidas/clsBajas.h"
#include "movements/traslados/ConsultaGuias.h"
#include "movements/traslados/ui/VentanasGuias.h"
#include "movements/traslados/ui/frmConsGuias.h"
#include "platform/clsConexionBD.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {
// Text that does not match dd/MM/yyyy gives a null date, not an error, so a mistyped date here
// reaches the database as an invalid value.
QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

// A register-book line: an entry line, or an exit line when `baja` is given.
bool fLinea(int regis, const QString& codigo, const QString& sexo, const QString& guiaAlta, const QDate& alta,
            const QString& guiaBaja = QString(), const QDate& baja = QDate(), double precio = 0) {
    // The exit guide alone decides the kind of line: without it the row is marked 'A', its exit
    // date and guide are bound as NULL, and a date passed in `baja` is ignored.
    const bool esBaja = !guiaBaja.isEmpty();
    // Some columns are fixed for every line: sheet 3, causes C1 and C2, places P1 and P2, breed
    // 01, and a transport cost of 20. That 20 counts in the profit checks, where a price of 500
    // gives an initial cost of 520.
    return gConFiches().fEjecuta(
        S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, GuiaAlta, CausaAlta, Procedencia, "
          "FechaBaja, GuiaBaja, CausaBaja, Destino, Sexo, Raza, FecNac, PrecioCompra, Transporte) VALUES "
          "(3, ?, ?, '99', ?, ?, ?, 'C1', 'P1', ?, ?, 'C2', 'P2', ?, '01', ?, ?, 20)"),
        {regis, codigo, esBaja ? S("B") : S("A"), alta, guiaAlta, esBaja ? QVariant(baja) : QVariant(),
         esBaja ? QVariant(guiaBaja) : QVariant(), sexo, D("01/01/2020"), precio});
}

// Flattens a result to one comparable text, with columns joined by "|" and rows by a newline. NULL
// and an empty string both come out as nothing between two bars, and a query without rows gives an
// empty string.
QString fVuelca(const QString& sql) {
    QVector<QVector<QVariant>> m;
    long n = 0;
    gConFiches2().fDameMatriz(sql, m, n);
    QStringList r;
    for (const auto& fila : m) {
        QStringList c;
        for (const QVariant& v : fila) c << v.toString();
        r << c.join(S("|"));
    }
    return r.join(S("\n"));
}

// The iterator visits a parent before its children and goes from top to bottom, so the expected
// lists check nesting and order together. A guide's key is "G", the kind, the guide, a bar and the
// date: entry guide TA1 of 03/02/2021 is "GATA1|03/02/2021", below "A", below "ri".
QStringList fClaves(QTreeWidget* t) {
    QStringList r;
    for (QTreeWidgetItemIterator it(t); *it; ++it) r << (*it)->data(0, Qt::UserRole).toString();
    return r;
}
}  // namespace

// One instance serves a whole engine run, so database changes outlive the test that makes them.
// The tests that use invented guides give them entry numbers starting with T and delete those
// lines before they begin. A new test should do the same, or its leftover lines will change the
// counts of the date searches.
class tst_consguias : public QObject {
    Q_OBJECT
public:
    explicit tst_consguias(MotorBD motor) : m_motor(motor) {}

private:
    // Selects the installation to open, whether a missing server skips the run, and whether the
    // reference may be rewritten.
    MotorBD m_motor;
    // Owns the test installation from initTestCase until cleanupTestCase, and is released only
    // after the session is closed.
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    // Holds all the exported PDFs and removes them when the object is destroyed. Export paths are
    // given without an extension, and the result is then looked for with ".pdf" added.
    QTemporaryDir m_salida;
    QString m_guiaSalida;
    QList<clsPeticionVentana> m_peticiones;

    frmConsGuias* fAbre() { return fAbreComando<frmConsGuias>(m_anfitrion, 1148, false); }
    // Does by direct calls what leaving each field would do. The "from" date is verified before
    // the "to" date because the second check compares the two. An empty "from" is not verified,
    // while "to" always is: with 03/02/2021 and an empty "to", both fields end up as 03/02/2021.
    // The acknowledgement is not returned, so a test interested in a rejected date calls
    // LPVerifCampo itself.
    static void pBusca(frmConsGuias* w, const QString& desde, const QString& hasta, const QString& guia) {
        bool ack = true;
        w->Campo[0]->setText(desde);
        if (!desde.isEmpty()) w->LPVerifCampo(S("LostFocus"), 0, ack);
        w->Campo[1]->setText(hasta);
        w->LPVerifCampo(S("LostFocus"), 1, ack);
        w->Campo[2]->setText(guia);
        w->pRellenaTempGuias();
    }
    // A failed check returns from this helper only, and the calling test continues with its next
    // line although it is already marked as failed.
    void pComparaConReferencia(const QString& pdf) {
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
        const QString texto = clsFicherosInforme::fTextoPdf(pdf);
        // Checked before the reference can be written, so a PDF that yields no text never replaces
        // the stored file with an empty one.
        QVERIFY(!texto.isEmpty());
        const QString ruta = fRutaPrueba(S("movements/guias/LSaliAct.txt"));
        // Only the SQLite run writes, and PostgreSQL is then measured against the same file. While
        // the variable is set, each SQLite call compares its output with what it has just written;
        // a run without it makes the real comparison.
        if (qEnvironmentVariableIsSet("PRADOMAR_ESCRIBE_REFERENCIAS") && m_motor == MotorBD::SQLite) {
            // The inner scope closes the file, and so flushes it, before it is opened again below
            // for reading.
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(texto.toUtf8());
        }
        QFile f(ruta);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(ruta));
        QCOMPARE(texto, QString::fromUtf8(f.readAll()));
        QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), 1);
    }

private slots:
    void initTestCase() {
        // A skip raised here skips every test of this engine.
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        // The codes used by fLinea are deleted first so that their names are the ones the tests
        // expect: "COMPRA" for C1 and "FERIA" for P1 appear in the work table and in the purchase
        // document.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Causas WHERE Codigo IN ('C1', 'C2')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre) VALUES ('C1', 'COMPRA'), ('C2', 'VENTA')")));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Procedencias WHERE Codigo IN ('P1')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Procedencias (Codigo, Nombre) VALUES ('P1', 'FERIA')")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasGuias();
        for (const char* v : {"frmHistor", "fGanado"})
            clsRegistroVentanas::pRegistra(S(v), [this](const clsPeticionVentana& p) -> QObject* {
                // The card windows are replaced by factories that note the request and return no
                // window, so a test can inspect the filter that would have been passed on without
                // opening the card.
                m_peticiones << p;
                return nullptr;
            });
    }
    // Runs after each test, also a failed one, so no query window survives into the next. An entry
    // whose window is already gone gives a null cast and is passed over.
    void cleanup() {
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) {
                w->close();
                // Deleted at once instead of through the event loop, so the window is gone before
                // the next test touches the data.
                delete w;
            }
        m_anfitrion.ventanas.clear();
        m_peticiones.clear();
    }
    // The order matters: the host is withdrawn, then the session is closed, and last the
    // installation under that session is released.
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }

    // A definitive exit, printed when it is made and reprinted from the query: both texts
    // equal the reference.
    void reimprimeSalida() {
        clsAvisos avisos;
        clsMensajesGuion mensajes;
        // The holder's data are fixed before printing because the result is compared with a stored
        // text.
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Codigo_oficial = 'ES150300000099', NombreTitular = "
                                          "'GANADERÍA DE PRUEBA, S.L.', CIF_Titular = 'B15000000' WHERE Id = '99'")));
        // Three census animals, of which only the one starting with ES03 is female. The short
        // number is the last four characters, so ES011234567890 gives 7890.
        for (const char* c : {"ES011234567890", "ES021234567891", "ES031234567892"})
            QVERIFY(gConFiches().fEjecuta(
                S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, Procedencia, CausaAlt, "
                  "GuiaAlta, Provisional, NumHojCens) VALUES (?, ?, '99', ?, '01', ?, ?, 'P1', 'C1', 'ES-GA-2023-118', "
                  "'A', 1)"),
                {S(c), S(c).right(4), S(c).startsWith(S("ES03")) ? S("H") : S("M"), D("15/01/2022"), D("01/06/2023")}));
        // Goes in empty and comes back with the number to use. The `propuesto` flag set by the
        // same call travels with it into the exit record.
        QString numero;
        bool propuesto = false;
        QCOMPARE(fCompruebaNumeroProvisional(numero, propuesto, fPreguntasDialogo(), avisos), ResultadoNumero::Nueva);
        clsSalidaProvisional d;
        d.numero = numero;
        d.fecha = S("10/05/2024");
        d.causa = S("C2");
        d.destino = S("P1");
        d.observa = S("Carga en muelle 2");
        d.propuesto = propuesto;
        // The lines repeat the census animals, with the sex as a word instead of a letter. The age
        // of 27 is the number of whole months from the birth date 15/01/2022 to the exit on
        // 10/05/2024.
        for (const char* c : {"ES011234567890", "ES021234567891", "ES031234567892"}) {
            clsLineaSalida l;
            l.codigo = S(c);
            l.sexo = S(c).startsWith(S("ES03")) ? S("HEMBRA") : S("MACHO");
            l.raza = S("01");
            l.edad = S("27");
            l.certi = S("N");
            d.lineas << l;
        }
        int edad = 0;
        QVERIFY(fGrabaSalidaProvisional(d, edad, avisos));
        // Supplies the five values fBajaDefi needs, so the exit runs unattended. The hook is
        // static and would serve every later clsBajas, which is why it is set to null again after
        // use.
        clsBajas::sPideDatos() = [](double& p, double& pr, double& c, double& pc, bool& u) {
            p = 1350;
            pr = 2.5;
            c = 0;
            pc = 0;
            u = false;
        };
        // Also static, and cleared after the exit for the same reason. The print is expected as
        // original.pdf.
        clsBajas::sRutaExporta() = QDir(m_salida.path()).filePath(S("original"));
        clsBajas b;
        b.mNumBajas = d.numero;
        b.mFecBaja = S("10/05/2024");
        // Must agree with the three lines recorded above.
        b.iNumAni = 3;
        clsAvisos avisosBaja;
        QVERIFY(b.fBajaDefi(avisosBaja));
        QVERIFY(avisosBaja.fVacio());
        clsBajas::sPideDatos() = nullptr;
        clsBajas::sRutaExporta().clear();
        m_guiaSalida = d.numero.trimmed();
        pComparaConReferencia(QDir(m_salida.path()).filePath(S("original.pdf")));

        QPointer<frmConsGuias> w = fAbre();
        QVERIFY(w);
        w->mRutaExporta = QDir(m_salida.path()).filePath(S("reimpresa"));
        // Searches by number alone. The search itself finds out that this is an exit guide and
        // ticks the matching option: index 0 is entries, index 1 exits.
        pBusca(w, QString(), QString(), m_guiaSalida);
        QVERIFY(w->chkalta[1]->isChecked());
        QCOMPARE(w->lblGuias->text(), S("Guias Totales 1 Altas 0 Bajas 1"));
        // The actions are chosen by number: 1 prints the list of guides, 2 the document of the
        // guide, 3 the profit report, and 4 closes the window.
        w->pAccion(2);
        // Compared with the same file as the first print, which also proves that both prints are
        // equal to each other.
        pComparaConReferencia(w->mRutaExporta + S(".pdf"));
        // a typed guide is a value of the selection, never part of it
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        w->mRutaExporta = QDir(m_salida.path()).filePath(S("ajena"));
        // The field is changed without searching again, so the action meets a text with quotes
        // that no search has handled.
        w->Campo[2]->setText(S("X') Or ('1' = '1"));
        w->pAccion(2);
        // Printing nothing is a valid outcome. If a document does appear, it must not contain an
        // animal of the earlier guide.
        if (QFile::exists(w->mRutaExporta + S(".pdf")))
            QVERIFY(!clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf")).contains(S("ES011234567890")));
    }

    // An entry guide some of whose animals have left: the purchase document lists the census
    // animals of the guide, the totals count every line of it.
    void reimprimeEntrada() {
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistGana WHERE GuiaAlta LIKE 'T%'")));
        QVERIFY(fLinea(1, S("ES4001"), S("M"), S("TE"), D("01/03/2021")));
        QVERIFY(fLinea(2, S("ES4002"), S("H"), S("TE"), D("01/03/2021")));
        QVERIFY(fLinea(3, S("ES4003"), S("M"), S("TE"), D("01/03/2021")));
        // Only two of the three animals are in the census. ES4002 is male here but female in its
        // register line, which lets the totals show where they are counted.
        for (const char* c : {"ES4001", "ES4002"})
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, GuiaAlta, Provisional) "
                                            "VALUES (?, ?, '99', 'M', 'TE', 'A')"),
                                          {S(c), S(c).right(4)}));
        clsMensajesGuion guion;
        QPointer<frmConsGuias> w = fAbre();
        QVERIFY(w);
        w->mRutaExporta = QDir(m_salida.path()).filePath(S("LDocuComp"));
        pBusca(w, QString(), QString(), S("TE"));
        QVERIFY(w->chkalta[0]->isChecked());
        w->pAccion(2);
        const QString texto = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
        QVERIFY2(texto.contains(S("ES4001")) && texto.contains(S("ES4002")), qPrintable(texto));
        QVERIFY(!texto.contains(S("ES4003")));
        // The register lines are M, H and M, hence 2 and 1. Counting the census rows would give
        // two males and no female.
        QVERIFY(texto.contains(S("Machos: 2")) && texto.contains(S("Hembras: 1")));
        QVERIFY(texto.contains(S("Causa: COMPRA")) && texto.contains(S("Procedencia: FERIA")));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // Both dates empty and no guide: only the root; a from date alone searches one day.
    void busquedaFechas() {
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistGana WHERE GuiaAlta LIKE 'T%'")));
        QVERIFY(fLinea(1, S("ES1001"), S("M"), S("TA1"), D("03/02/2021")));
        QVERIFY(fLinea(2, S("ES1002"), S("H"), S("TA1"), D("03/02/2021")));
        QVERIFY(fLinea(3, S("ES1003"), S("M"), S("TA2"), D("04/02/2021")));
        clsMensajesGuion guion;
        QPointer<frmConsGuias> w = fAbre();
        QVERIFY(w);
        // Before any search the tree holds just its root, and the grid starts with one row, not
        // empty.
        QCOMPARE(w->fNumNodos(), 1);
        QCOMPARE(w->elGrid->fModelo()->fNumFilas(), 1);
        pBusca(w, QString(), QString(), QString());
        QCOMPARE(fClaves(w->treLista), QStringList{S("ri")});
        QCOMPARE(w->lblGuias->text(), S("Guias Totales 0 Altas 0 Bajas 0"));
        // neither action does anything without a guide
        w->pAccion(2);
        w->pAccion(3);
        QVERIFY(guion.dialogos().isEmpty());
        // With no "to" date the range is a single day, so TA2, dated 04/02/2021, stays out of the
        // tree.
        pBusca(w, S("03/02/2021"), QString(), QString());
        QCOMPARE(w->Campo[1]->text(), S("03/02/2021"));
        QCOMPARE(fClaves(w->treLista), (QStringList{S("ri"), S("A"), S("GATA1|03/02/2021")}));
        QCOMPARE(w->lblGuias->text(), S("Guias Totales 1 Altas 1 Bajas 0"));
        // The two TA1 lines make one work-table row, with one male and one female, and the codes
        // C1 and P1 already turned into names.
        QCOMPARE(fVuelca(S("SELECT AltaBaja, Guia, Fecha, Causa, Desti, TotMachos, TotHembras FROM TempGuias")),
                 S("A|TA1|03/02/2021|COMPRA|FERIA|1|1"));
        // the animals of the node, and the history card of the stay on a double click
        w->treLista->setCurrentItem(w->fNodo(S("GATA1|03/02/2021")));
        QCOMPARE(w->lblTotal->text(), S("Total Animales 2"));
        QCOMPARE(w->elGrid->fModelo()->fTexto(1, 2), S("HEMBRA"));
        // Rows count from 0, so row 1 is ES1002. The request identifies the stay by two
        // conditions, the animal and its entry guide, each starting with " And".
        w->pAbreAnimal(1);
        QCOMPARE(m_peticiones.size(), 1);
        QCOMPARE(m_peticiones[0].ventana, S("frmHistor"));
        QCOMPARE(m_peticiones[0].ElCodigo, S(" And codigo = 'ES1002'"));
        QCOMPARE(m_peticiones[0].GuiaAltaCons, S(" And GuiaAlta = 'TA1'"));
        // The "A" node groups guides and is not one itself, so the total loses its number and the
        // grid is emptied.
        w->treLista->setCurrentItem(w->fNodo(S("A")));
        QCOMPARE(w->lblTotal->text(), S("Total Animales"));
        QCOMPARE(w->elGrid->fModelo()->fNumFilas(), 0);
        QVERIFY(guion.dialogos().isEmpty());
        bool ack = true;
        w->Campo[0]->setText(S("05/02/2021"));
        w->Campo[1]->setText(S("04/02/2021"));
        // The answer is queued first because the warning appears inside LPVerifCampo. As 05/02 is
        // later than 04/02, the check must also return a false acknowledgement.
        guion.pEncola(Boton::Aceptar);
        w->LPVerifCampo(S("LostFocus"), 1, ack);
        QVERIFY(!ack);
        QCOMPARE(guion.textos().last(), S("Fecha desde debe ser menor o igual que fecha hasta"));
    }

    // The animals of a guide whose lines cannot be read: the reason is said and nothing is
    // counted ("Total Animales 0" would read as an empty guide).
    void animalesSinLectura() {
        clsConexionBD& c = gConFiches();
        QVERIFY(c.fEjecuta(S("DELETE FROM HistGana WHERE GuiaAlta LIKE 'T%'")));
        QVERIFY(fLinea(1, S("ES1101"), S("M"), S("TL1"), D("03/02/2021")));
        clsMensajesGuion guion;
        QPointer<frmConsGuias> w = fAbre();
        QVERIFY(w);
        // The search must finish while the table can still be read; only the later loading of the
        // animals is meant to fail.
        pBusca(w, QString(), QString(), S("TL1"));
        QTreeWidgetItem* nodo = w->fNodo(S("GATL1|03/02/2021"));
        QVERIFY(nodo);
        QVERIFY(c.fEjecuta(S("ALTER TABLE HistGana RENAME TO HistGanaFuera")));
        // Restores the name however the test ends, including the early return of a failed check.
        // Without it every later test would find no HistGana.
        const auto vuelve = qScopeGuard([&c] { c.fEjecuta(S("ALTER TABLE HistGanaFuera RENAME TO HistGana")); });
        guion.pEncola(Boton::Aceptar);
        w->treLista->setCurrentItem(nodo);
        // The label without a number is what tells "not counted" apart from a count of zero.
        QCOMPARE(w->lblTotal->text(), S("Total Animales"));
        QCOMPARE(w->elGrid->fModelo()->fNumFilas(), 0);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QVERIFY(guion.dialogos().first().mensaje.contains(S("TL1")));
    }

    // Leaving the date to forward to the hidden last field runs the search and gives the field
    // the focus back; "Salir" closes the window.
    void teclado() {
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistGana WHERE GuiaAlta LIKE 'T%'")));
        QVERIFY(fLinea(1, S("ES1001"), S("M"), S("TA1"), D("03/02/2021")));
        clsMensajesGuion guion;
        QPointer<frmConsGuias> w = fAbre();
        QVERIFY(w);
        // Focus changes are delivered only to an active window, and this test depends on them to
        // trigger the field checks.
        QVERIFY(QTest::qWaitForWindowActive(w->fMarco()));
        w->Campo[0]->setFocus();
        QTest::keyClicks(w->Campo[0], S("030221"));
        // Moving the focus completes the typed date: 030221 becomes 03/02/2021.
        w->Campo[1]->setFocus();
        QCOMPARE(w->Campo[0]->text(), S("03/02/2021"));
        w->ElUltimo->setFocus();
        QCOMPARE(w->Campo[1]->text(), S("03/02/2021"));
        QCOMPARE(w->lblGuias->text(), S("Guias Totales 1 Altas 1 Bajas 0"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[1]));
        QVERIFY(guion.dialogos().isEmpty());
        w->pAccion(4);
        // The window may be hidden or already deleted. The QPointer turns null in the second case,
        // so it has to be tested before isVisible().
        QTRY_VERIFY(!w || !w->isVisible());
    }

    // The query as a user makes it: the dates typed (Tab past the second runs the search), a
    // guide node clicked in the tree, an animal double-clicked in the grid, the list printed
    // from the task panel; then a guide number typed and searched the same way.
    void consultaConTecladoYRaton() {
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistGana WHERE GuiaAlta LIKE 'T%'")));
        QVERIFY(fLinea(1, S("ES1001"), S("M"), S("TA1"), D("03/02/2021")));
        QVERIFY(fLinea(2, S("ES1002"), S("H"), S("TA1"), D("03/02/2021")));
        QVERIFY(fLinea(3, S("ES1003"), S("M"), S("TA2"), D("04/02/2021")));
        clsMensajesGuion guion;
        // Unlike fAbre, this leaves the last argument of fAbreComando at its default.
        QPointer<frmConsGuias> w = fAbreComando<frmConsGuias>(m_anfitrion, 1148);
        QVERIFY(w);
        w->mRutaExporta = QDir(m_salida.path()).filePath(S("lista"));
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[0]));
        usuario::pTeclea(S("030221"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(w->Campo[0]->text(), S("03/02/2021"));
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[1]));
        usuario::pTeclea(S("040221"));
        // Tab moves on to the hidden last field, which runs the search and returns the focus, so
        // the second date has it again afterwards.
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(w->lblGuias->text(), S("Guias Totales 2 Altas 2 Bajas 0"));
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[1]));
        QTreeWidgetItem* nodo = w->fNodo(S("GATA1|03/02/2021"));
        QVERIFY(nodo);
        QVERIFY(usuario::fClicEn(w->treLista, w->treLista->indexFromItem(nodo)));
        QCOMPARE(w->lblTotal->text(), S("Total Animales 2"));
        QVERIFY(usuario::fDobleClicEn(w->elGrid, w->elGrid->model()->index(1, 0)));
        QCOMPARE(m_peticiones.size(), 1);
        QCOMPARE(m_peticiones[0].ElCodigo, S(" And codigo = 'ES1002'"));
        // Position (0, 1) of the task panel is the printing of the list. It covers all the guides
        // found, so TA2 appears although TA1 is the selected node.
        usuario::pClic(w->TaskPanel->fWidgetItem(0, 1));
        QVERIFY(QFile::exists(w->mRutaExporta + S(".pdf")));
        QVERIFY(clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf")).contains(S("TA2")));
        // a guide number: a click in its field, the number, Tab
        usuario::pClic(w->Campo[2]);
        usuario::pTeclea(S("TA2"));
        // The test leaves the two dates filled in. TA2, of 04/02/2021, lies within them, and the
        // count falls from 2 to 1 because the number now narrows the search.
        usuario::pTecla(Qt::Key_Tab);
        QVERIFY(w->chkalta[0]->isChecked());
        QCOMPARE(w->lblGuias->text(), S("Guias Totales 1 Altas 1 Bajas 0"));
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[2]));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // A guide number: both kinds is taken as an exit; an entry guide on two dates gives two
    // nodes with the whole guide's totals; an unknown number says so; an exit guide with dates
    // also lists the entry guides of its animals in the range.
    void busquedaGuia() {
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistGana WHERE GuiaAlta LIKE 'T%'")));
        // TX is the entry guide of two animals and the exit guide of a third, which makes it
        // ambiguous. ES2004 has both an entry line and an exit line, joining entry TC with exit
        // TS.
        QVERIFY(fLinea(1, S("ES2001"), S("M"), S("TX"), D("01/03/2021")));
        QVERIFY(fLinea(2, S("ES2002"), S("H"), S("TX"), D("02/03/2021")));
        QVERIFY(fLinea(3, S("ES2003"), S("M"), S("TB"), D("01/03/2021"), S("TX"), D("20/04/2021")));
        QVERIFY(fLinea(4, S("ES2004"), S("M"), S("TC"), D("05/03/2021")));
        QVERIFY(fLinea(5, S("ES2004"), S("M"), S("TC"), D("05/03/2021"), S("TS"), D("21/04/2021")));
        clsMensajesGuion guion;
        QPointer<frmConsGuias> w = fAbre();
        QVERIFY(w);
        pBusca(w, QString(), QString(), S("TX"));
        QVERIFY(w->chkalta[1]->isChecked());
        QCOMPARE(fClaves(w->treLista), (QStringList{S("ri"), S("B"), S("GBTX|20/04/2021")}));
        pBusca(w, QString(), QString(), S("TC"));
        QVERIFY(w->chkalta[0]->isChecked());
        QCOMPARE(fClaves(w->treLista), (QStringList{S("ri"), S("A"), S("GATC|05/03/2021")}));
        // Renames the entry side only, so TY is purely an entry guide with lines on two dates.
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET GuiaAlta = 'TY' WHERE GuiaAlta = 'TX'")));
        pBusca(w, QString(), QString(), S("TY"));
        QCOMPARE(fClaves(w->treLista), (QStringList{S("ri"), S("A"), S("GATY|01/03/2021"), S("GATY|02/03/2021")}));
        // Each date has a single animal, a male on the 1st and a female on the 2nd, yet both rows
        // say 1|1: the totals belong to the guide, not to the date.
        QCOMPARE(fVuelca(S("SELECT Guia, Fecha, TotMachos, TotHembras FROM TempGuias ORDER BY Fecha")),
                 S("TY|01/03/2021|1|1\nTY|02/03/2021|1|1"));
        guion.pEncola(Boton::Aceptar);
        pBusca(w, QString(), QString(), S("NADA"));
        QCOMPARE(guion.textos().last(), S("No Existe ninguna Guía con este Dato"));
        QCOMPARE(fClaves(w->treLista), QStringList{S("ri")});
        QVERIFY(!w->chkalta[0]->isEnabled() && !w->chkalta[1]->isEnabled());
        // ES2004 left with TS and had come in with TC on 05/03/2021, inside the range, so TC is
        // listed too. TY also falls in the range but has none of the animals of TS, and is left
        // out.
        pBusca(w, S("01/03/2021"), S("30/04/2021"), S("TS"));
        QCOMPARE(fClaves(w->treLista), (QStringList{S("ri"), S("A"), S("GATC|05/03/2021"), S("B"), S("GBTS|21/04/2021")}));
        // an animal of a guide without a line of that kind opens the census card
        w->treLista->setCurrentItem(w->fNodo(S("GATC|05/03/2021")));
        // TC stands on two lines of the register, the entry and the exit of ES2004, but the animal
        // counts once.
        QCOMPARE(w->lblTotal->text(), S("Total Animales 1"));
        // Changes the register behind the loaded grid, so the row is still shown while no line
        // carries guide TC any more. The census filter starts with " Where", unlike the history
        // card's.
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET GuiaAlta = 'TZ' WHERE GuiaAlta = 'TC'")));
        w->pAbreAnimal(0);
        QCOMPARE(m_peticiones.size(), 1);
        QCOMPARE(m_peticiones[0].ventana, S("fGanado"));
        QCOMPARE(m_peticiones[0].ElCodigo, S(" Where codigo = 'ES2004'"));
    }

    // The profit report: an entry line without sale amount loses its whole cost (-100 %);
    // its days run to today.
    void beneficios() {
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistGana WHERE GuiaAlta LIKE 'T%'")));
        QVERIFY(fLinea(1, S("ES3001"), S("M"), S("TP"), D("01/03/2021"), QString(), QDate(), 500));
        QString error;
        const QVector<tBeneficio> r = pInformeBeneficios(S("TempBenef"), S("TP"), QLatin1Char('A'), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(r.size(), 1);
        // The purchase price of 500 plus the fixed transport of 20 from fLinea.
        QCOMPARE(r[0].costeInicial, 520.0);
        QCOMPARE(r[0].impVenta, 0.0);
        QCOMPARE(r[0].porcenBene, -100.0);
        QCOMPARE(r[0].totalBene, -(r[0].costeInicial + r[0].costeComun + r[0].costeVari + r[0].costeExtra));
        QCOMPARE(r[0].diasExplota, double(D("01/03/2021").daysTo(QDate::currentDate())));
        QCOMPARE(r[0].fechaBaja, QString());
        // The empty column is the missing exit date. The breed name depends on the installation's
        // tables, so it is taken from the result and put in the place of "LIMUSIN".
        QCOMPARE(fVuelca(S("SELECT Codigo, Raza, FechaAlta, FechaBaja, CosteInicial, PorcenBene, Sexo FROM TempBenef")),
                 S("ES3001|LIMUSIN|01/03/2021||520|-100|M").replace(S("LIMUSIN"), r[0].raza));
        clsMensajesGuion guion;
        QPointer<frmConsGuias> w = fAbre();
        QVERIFY(w);
        w->mRutaExporta = QDir(m_salida.path()).filePath(S("LLlisBenef"));
        pBusca(w, QString(), QString(), S("TP"));
        w->pAccion(3);
        const QString texto = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
        QVERIFY2(texto.contains(S("Nº Guia..: TP")), qPrintable(texto));
        QVERIFY(texto.contains(S("ES3001")));
        // The printed percentage uses a decimal comma and two decimals, whereas the table holds
        // plain -100.
        QVERIFY(texto.contains(S("-100,00")));
        w->mRutaExporta = QDir(m_salida.path()).filePath(S("LLisGuias"));
        w->pAccion(1);
        QVERIFY(clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf")).contains(S("TP")));
    }

    // The profit report when the animals' costs cannot be read: the reason is said and nothing
    // is listed or printed (zero costs would read as a profit).
    void beneficiosSinCostes() {
        clsConexionBD& c = gConFiches();
        QVERIFY(c.fEjecuta(S("DELETE FROM HistGana WHERE GuiaAlta LIKE 'T%'")));
        QVERIFY(fLinea(40, S("ES3201"), S("M"), S("TC"), D("01/03/2023"), S("TD"), D("15/09/2023"), 300));
        // Hiding a single cost table is enough to make the report fail as a whole.
        QVERIFY(c.fEjecuta(S("ALTER TABLE ImpGastExtra RENAME TO ImpGastExtraFuera")));
        const auto vuelve = qScopeGuard([&c] { c.fEjecuta(S("ALTER TABLE ImpGastExtraFuera RENAME TO ImpGastExtra")); });
        QString error;
        // The direct call reports the failure through `error` and raises no dialog; the window,
        // tested next, turns it into one.
        const QVector<tBeneficio> r = pInformeBeneficios(S("TempBenef"), S("TD"), QLatin1Char('B'), error);
        QVERIFY(!error.isEmpty());
        QCOMPARE(r.size(), 0);
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        QPointer<frmConsGuias> w = fAbre();
        QVERIFY(w);
        // A name no other test uses, so the final check cannot be misled by an earlier PDF.
        w->mRutaExporta = QDir(m_salida.path()).filePath(S("LLlisBenefSinCostes"));
        pBusca(w, QString(), QString(), S("TD"));
        w->pAccion(3);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QVERIFY(!guion.dialogos().first().mensaje.isEmpty());
        QVERIFY(!QFile::exists(w->mRutaExporta + S(".pdf")));
    }

    // The profit report of an exit guide: each animal's figures as the calculator gives them
    // (the imputed per-day rates of an animal that left), an animal of another guide left out.
    void beneficiosComoCalculadora() {
        clsConexionBD& c = gConFiches();
        QVERIFY(c.fEjecuta(S("DELETE FROM HistGana WHERE GuiaAlta LIKE 'T%'")));
        // Costs from other sources would be added to the amounts below, so the four tables start
        // empty, and they are emptied again at the end.
        for (const char* t : {"ImpGastComun", "ImpGastVari", "ImpGastExtra", "PesosSalida"})
            QVERIFY(c.fEjecuta(S("DELETE FROM ") + S(t)));
        int n = 0;
        for (const char* a : {"ES3101", "ES3102", "ES3103"}) {
            ++n;
            // The first two animals leave with TB and the third with TX, which the report on TB
            // must ignore.
            const QString guia = n < 3 ? S("TB") : S("TX");
            QVERIFY(fLinea(10 + 2 * n, S(a), S("M"), S("TA"), D("01/03/2023")));
            // The register numbers run in pairs, 12 and 13 for the first animal up to 16 and 17
            // for the third. Prices and costs grow with n, so figures swapped between animals
            // would not match.
            QVERIFY(fLinea(11 + 2 * n, S(a), S("M"), S("TA"), D("01/03/2023"), guia, D("15/09/2023"), 300.0 + n / 3.0));
            QVERIFY(c.fEjecuta(S("INSERT INTO ImpGastComun (NumIden, Codigo, Importe, IdExp) VALUES (?, '0001', ?, '99')"),
                               {S(a), 10.0 / 3 * n}));
            QVERIFY(c.fEjecuta(S("INSERT INTO ImpGastVari (NumIden, Codigo, Importe, IdExp) VALUES (?, '0002', ?, '99')"),
                               {S(a), 0.45 * n}));
            QVERIFY(c.fEjecuta(S("INSERT INTO ImpGastExtra (NumIden, Codigo, Importe, Fecha, IdExp) "
                                 "VALUES (?, '0003', ?, ?, '99')"),
                               {S(a), 4.2 * n, D("01/05/2023")}));
            QVERIFY(c.fEjecuta(S("INSERT INTO PesosSalida (Codigo, IdExp, GuiaBaja, PesoVivo, PesoCanal, PrecioKilo, "
                                 "PrecioKiloC) VALUES (?, '99', ?, ?, 0, 2.1, 0)"),
                               {S(a), guia, 400.0 + n}));
        }
        QString error;
        const QVector<tBeneficio> r = pInformeBeneficios(S("TempBenef"), S("TB"), QLatin1Char('B'), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(r.size(), 2);
        for (const tBeneficio& b : r) {
            // The calculator gets the same animal and the same stay as the report row, because its
            // figures depend on the entry and exit dates.
            clsConsulGastos g;
            g.mCodigo = b.codigo;
            g.mFecIni = b.fechaAlta;
            g.mFecFin = b.fechaBaja;
            const double esperadas[] = {g.fValorTransp() + g.fValorCompra(), g.fValorGastComun(), g.fValorGastVariHistor(),
                                        g.fValorGastExtra(), g.fValorVenta()};
            // Both arrays must keep the same order, since they are compared by position.
            const double leidas[] = {b.costeInicial, b.costeComun, b.costeVari, b.costeExtra, b.impVenta};
            for (int k = 0; k < 5; ++k) {
                // Rules out a match between two zeros, which would pass if neither side had read
                // the costs.
                QVERIFY(leidas[k] != 0);
                QCOMPARE(leidas[k], esperadas[k]);
            }
        }
        for (const char* t : {"ImpGastComun", "ImpGastVari", "ImpGastExtra", "PesosSalida"})
            QVERIFY(c.fEjecuta(S("DELETE FROM ") + S(t)));
    }
};

int main(int argc, char** argv) {
    // Must exist before the tests create any widget, and it is shared by the runs on both engines.
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_consguias>(argc, argv);
}

#include "tst_consguias.moc"
