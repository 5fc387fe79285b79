// The entry and exit certificate queries (commands 1182 and 1183) driven through their windows
// on both back-ends: deleting a registration and its marks, two registrations sharing a typed
// number, adding animals through the add panel and its refusals, removing an animal, changing
// the certify flag by code and by ticked records, the exit window's add and change, and the
// double click that asks for the animal's card.

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QtTest>

#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaCertificacion.h"
#include "certification/ui/VentanasCertificacion.h"
#include "certification/ui/frmConsCertAlt.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {

// Day first, then month, always in 2010: D(2, 3) is 2 March, which the tables and the tree keys
// give back as 02/03/2010.
QDate D(int d, int m) { return QDate(2010, m, d); }
QString fHoy() { return QDate::currentDate().toString(S("dd/MM/yyyy")); }

// The task panel's items.
enum { kImprimir = 1, kBorrar, kAnadir, kQuitar, kCambio };

}  // namespace

// One environment, m_e, serves all the tests of an engine. init() prepares it before each test and
// cleanup() closes its windows after, so each test enters its own animals and registrations and
// counts on nothing from the one before.
class tst_conscerti : public QObject {
    Q_OBJECT
public:
    explicit tst_conscerti(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    clsEntornoCerti m_e;

    clsGranjaCertificacion& g() { return *m_e.granja; }
    QString fValor(const QString& sql, const QVariantList& v = {}) { return g().fValor(sql, v); }
    QVector<QStringList> fFilas(const QString& sql, const QVariantList& v = {}) { return fFilasTexto(gConFiches(), sql, v); }
    // 'B' opens the exit window and every other letter the entry one. Both come back as
    // frmConsCertAlt, so the helpers below work on either; ventanaDeBajas checks the real class
    // with a cast.
    frmConsCertAlt* fAbre(QChar tipo = QLatin1Char('A')) {
        return fAbreComando<frmConsCertAlt>(m_e.anfitrion, tipo == QLatin1Char('B') ? 1183 : 1182);
    }
    // Clicks the tree node of a registration.
    static bool fElige(frmConsCertAlt* w, const QString& clave) {
        // The key is the letter P, the number, a hyphen and the date, as in P00042-02/03/2010. A
        // registration missing from the tree gives false, so the caller's QVERIFY fails at its own
        // line instead of crashing on a null node.
        QTreeWidgetItem* n = w->fNodo(clave);
        if (!n) return false;
        // visualItemRect is in viewport coordinates, so the node must be scrolled into view before
        // its rectangle is taken; otherwise the click could land outside the visible list.
        w->treLista->scrollToItem(n);
        QTest::mouseClick(w->treLista->viewport(), Qt::LeftButton, {}, w->treLista->visualItemRect(n).center());
        return w->treLista->currentItem() == n;
    }
    // The cell's rectangle in viewport coordinates, for clicks sent to elGrid->viewport().
    // Scrolling comes first because it moves the rectangle.
    static QRect fCelda(frmConsCertAlt* w, int fila, int columna) {
        const QModelIndex i = w->elGrid->model()->index(fila, columna);
        w->elGrid->scrollTo(i);
        return w->elGrid->visualRect(i);
    }
    // Column 2 of the grid holds the animal's code. The codes come in the order of the model's
    // rows, which the tests also use to choose the row they click.
    static QStringList fCodigosGrid(frmConsCertAlt* w) {
        QStringList r;
        for (int f = 0; f < w->elGrid->model()->rowCount(); ++f)
            r << w->elGrid->model()->index(f, 2).data().toString();
        return r;
    }
    // Types into the focused field (its text replaced) and leaves it with a key.
    static void pTeclea(QLineEdit* c, const QString& texto, Qt::Key salida = Qt::Key_Tab) {
        // Ctrl+A selects what the window has already put in the field, such as a proposed date, so
        // the typed text replaces it and is not added to it. The leaving key then sets off the
        // field's check: Tab goes on to the next field, and Return on a panel's last field accepts
        // the panel.
        QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(c, texto);
        QTest::keyClick(c, salida);
    }
    // The marks of the farm's history rows of an animal.
    QVector<QStringList> fMarcas(const QString& codigo) {
        // Ordered by Alta_Baja so that an animal with both an entry row (A) and an exit row (B)
        // gives them in a fixed order. Each row reads as kind, cause, date and number: A, A,
        // 02/03/2010, 00043 for an entry certified on 2 March.
        return fFilas(S("SELECT Alta_Baja, CausaCerti, FecCerti, NumReg FROM HistGana WHERE Codigo = ? ORDER BY Alta_Baja"),
                      {codigo});
    }
    // Counts the animal's history rows with all three marks cleared: empty cause, null date and
    // empty number. A row with just one of them left over is not counted, so "1" for an animal
    // with a single row proves a full release.
    QString fAbiertas(const QString& codigo) {
        return fValor(S("SELECT COUNT(*) FROM HistGana WHERE Codigo = ? AND CausaCerti = '' AND FecCerti IS NULL AND "
                        "NumReg = ''"),
                      {codigo});
    }

private slots:
    void initTestCase() {
        // A skip in initTestCase skips all the tests of this run, so the PostgreSQL pass is left
        // out as a whole when its server is not there.
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        const QString error = m_e.fInicia(m_motor);
        // fInicia returns the reason as text, empty on success. QVERIFY2 leaves the function on
        // failure, so no window is registered over an environment that did not start.
        QVERIFY2(error.isEmpty(), qPrintable(error));
        pRegistraVentanasCertificacion();
        // the animal cards, as the card windows' factories are asked for them
        m_e.pCapturaFichas();
    }
    void init() {
        QVERIFY(m_e.fPrepara());
        // dobleClicPideSuFicha counts the captured cards and reads them by position, so the list
        // must start empty.
        m_e.pOlvidaFichas();
    }
    void cleanup() {
        // The count is kept and compared last: a failing QCOMPARE returns at once and would skip
        // forgetting the cards.
        const int pendientes = m_e.fCierraVentanas();
        m_e.pOlvidaFichas();
        QCOMPARE(pendientes, 0);
    }
    void cleanupTestCase() {
        m_e.pQuitaFichas();
        m_e.pTermina();
    }

    void borraRegistro() {
        for (const char* c : {"ES01", "ES02", "ES03"}) QVERIFY(g().fEntrada(S(c), D(2, 3), S("GA-1")));
        QVERIFY(g().fRegistro(QLatin1Char('A'), D(2, 3), S("00042"), {S("ES01"), S("ES02")}));
        // The control: a second registration of the same day under another number, which must keep
        // its header, its node and its marks when 00042 is deleted.
        QVERIFY(g().fRegistro(QLatin1Char('A'), D(2, 3), S("00043"), {S("ES03")}));
        frmConsCertAlt* w = fAbre();
        QVERIFY(w);
        QVERIFY(fElige(w, S("P00042-02/03/2010")));
        // The outer parentheses are needed because the macro would take the comma between the
        // braces as the start of another argument.
        QCOMPARE(fCodigosGrid(w), (QStringList{S("ES01"), S("ES02")}));
        QCOMPARE(w->lblTotal->text(), S("Total Animales 2"));
        // Answers are queued before the press because the question is asked while pPulsa runs. The
        // script keeps the texts shown, which are compared afterwards.
        m_e.guion->pEncola(Boton::Si);
        w->TaskPanel->pPulsa(0, kBorrar);
        QCOMPARE(m_e.guion->textos(), QStringList{S("ESTÁ SEGURO DE BORRAR EL CERTIFICADO -00042-")});
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM CabeAltCerti WHERE NumReg = '00042'")), S("0"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM LineAltCerti WHERE NumReg = '00042'")), S("0"));
        // Both animals of the deleted registration must be free again in the history, while ES03
        // keeps its marks.
        QCOMPARE(fAbiertas(S("ES01")), S("1"));
        QCOMPARE(fAbiertas(S("ES02")), S("1"));
        QCOMPARE(fMarcas(S("ES03")), (QVector<QStringList>{{S("A"), S("A"), S("02/03/2010"), S("00043")}}));
        QVERIFY(!w->fNodo(S("P00042-02/03/2010")) && w->fNodo(S("P00043-02/03/2010")));
        // The deleted registration's animals must not stay in the grid, where the panel's items
        // could still act on them.
        QCOMPARE(w->elGrid->model()->rowCount(), 0);
    }

    void dosRegistrosDeUnNumero() {
        QVERIFY(g().fEntrada(S("ES01"), D(1, 3), S("GA-1")));
        QVERIFY(g().fEntrada(S("ES02"), D(1, 3), S("GA-2")));
        // The same number on 10 and 11 March: only the date tells the two registrations apart,
        // which is why it is part of the tree key.
        QVERIFY(g().fRegistro(QLatin1Char('A'), D(10, 3), S("00100"), {S("ES01")}));
        QVERIFY(g().fRegistro(QLatin1Char('A'), D(11, 3), S("00100"), {S("ES02")}));
        frmConsCertAlt* w = fAbre();
        QVERIFY(w);
        QVERIFY(fElige(w, S("P00100-11/03/2010")));
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES02")});
        // the certificate printed is that registration's
        w->TaskPanel->pPulsa(0, kImprimir);
        QCOMPARE(m_e.presentacion->informes.size(), 1);
        // Both the presence of ES02 and the absence of ES01 are checked, because a report that
        // chose its lines by the number alone would print the two animals together.
        const QString texto = m_e.presentacion->fTexto(0, m_e.salida.path());
        QVERIFY(texto.contains(S("ES02")));
        QVERIFY(!texto.contains(S("ES01")));
        // deleting it leaves the other registration of the number whole
        m_e.guion->pEncola(Boton::Si);
        w->TaskPanel->pPulsa(0, kBorrar);
        // A deletion by number alone would leave no header here. The one of 10 March must remain,
        // with its line and its animal's marks, while ES02 is released.
        QCOMPARE(fFilas(S("SELECT Fecha, NumReg FROM CabeAltCerti")), (QVector<QStringList>{{S("10/03/2010"), S("00100")}}));
        QCOMPARE(fFilas(S("SELECT Codigo FROM LineAltCerti")), QVector<QStringList>{{S("ES01")}});
        QCOMPARE(fMarcas(S("ES01")), (QVector<QStringList>{{S("A"), S("A"), S("10/03/2010"), S("00100")}}));
        QCOMPARE(fAbiertas(S("ES02")), S("1"));
    }

    void anadeCrotales() {
        QVERIFY(g().fEntrada(S("ES01"), D(2, 3), S("GA-1")));
        QVERIFY(g().fEntrada(S("ES02"), D(2, 3), S("GA-2")));
        QVERIFY(g().fEntrada(S("ES03"), D(2, 3), S("GA-3")));
        // Takes the guide away from ES03's entry row for the last part of this test. It is done
        // before the window opens.
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET GuiaAlta = NULL WHERE Codigo = 'ES03'")));
        frmConsCertAlt* w = fAbre();
        QVERIFY(w);
        w->TaskPanel->pPulsa(0, kAnadir);
        QVERIFY(w->ssAddCerti->isVisible());
        // In the add panel Campo[0] is the code, Campo[1] the number and Campo[2] the date; the
        // exit window adds the flag as Campo[3].
        QCOMPARE(QApplication::focusWidget(), w->Campo[0]);
        m_e.guion->pEncola(Boton::Si);        // ¿Conforme con los datos (S/N)?
        m_e.guion->pEncola(Boton::Aceptar);   // Proceso Finalizado Sin Errores
        pTeclea(w->Campo[0], S("ES01"));
        pTeclea(w->Campo[1], S("00100"));
        pTeclea(w->Campo[2], S("10/03/2010"), Qt::Key_Return);
        QCOMPARE(m_e.guion->textos(), (QStringList{S("¿Conforme con los datos (S/N)?"), S("Proceso Finalizado Sin Errores")}));
        // Fecha is the date typed, 10 March, while FecCrea is the day the test runs.
        QCOMPARE(fFilas(S("SELECT Fecha, NumReg, FecCrea, Veterinario, IdExp FROM CabeAltCerti")),
                 (QVector<QStringList>{{S("10/03/2010"), S("00100"), fHoy(), S("N"), S("01")}}));
        // The guide, the date and the origin come from the animal's entry: FecAltaBaj is
        // 02/03/2010, the day it came in, not the 10/03/2010 typed for the registration.
        QCOMPARE(fFilas(S("SELECT Fecha, NumReg, Codigo, Guia, FecAltaBaj, DestiProce, seCertifica FROM LineAltCerti")),
                 (QVector<QStringList>{{S("10/03/2010"), S("00100"), S("ES01"), S("GA-1"), S("02/03/2010"), S("P1"), S("N")}}));
        QCOMPARE(fMarcas(S("ES01")), (QVector<QStringList>{{S("A"), S("A"), S("10/03/2010"), S("00100")}}));
        // A number typed by hand must not move the farm's own certificate counter.
        QCOMPARE(fContadorSinTocar(), S("00000"));
        QVERIFY(w->fNodo(S("P00100-10/03/2010")));
        // After a successful add the panel stays open, emptied and with the focus on the code,
        // ready for the next animal.
        QVERIFY(w->ssAddCerti->isVisible());
        QCOMPARE(QApplication::focusWidget(), w->Campo[0]);
        QVERIFY(w->Campo[0]->text().isEmpty());

        // the same animal again is refused at its code
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        pTeclea(w->Campo[0], S("ES01"));
        QCOMPARE(m_e.guion->textos(), QStringList{S("Este código ya ha sido Introducido en el Registro 00100")});
        QCOMPARE(QApplication::focusWidget(), w->Campo[0]);

        // another animal under that number on another day is refused at the date
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        pTeclea(w->Campo[0], S("ES02"));
        pTeclea(w->Campo[1], S("00100"));
        // Leaving the number field brings the date of the registration that already holds 00100.
        // Typing 11 March over it causes the refusal that follows.
        QCOMPARE(w->Campo[2]->text(), S("10/03/2010"));
        pTeclea(w->Campo[2], S("11/03/2010"), Qt::Key_Return);
        // A single text means the refusal came before the confirmation question, so nothing was
        // about to be written.
        QCOMPARE(m_e.guion->textos(), QStringList{S("Fecha no corresponde con la del Numero de Registro 10/03/2010")});
        QCOMPARE(QApplication::focusWidget(), w->Campo[2]);
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM LineAltCerti WHERE Codigo = 'ES02'")), S("0"));

        // an animal whose first row has no guide: neither header nor line
        w->TaskPanel->pPulsa(0, kAnadir);
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Si);
        pTeclea(w->Campo[0], S("ES03"));
        pTeclea(w->Campo[1], S("00101"));
        pTeclea(w->Campo[2], S("12/03/2010"), Qt::Key_Return);
        // The question is asked and accepted, but no message of success follows. The header must
        // be absent too: one without lines would show as an empty registration 00101.
        QCOMPARE(m_e.guion->textos(), QStringList{S("¿Conforme con los datos (S/N)?")});
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM CabeAltCerti WHERE NumReg = '00101'")), S("0"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM LineAltCerti WHERE Codigo = 'ES03'")), S("0"));
    }

    // A table the panel's check reads that cannot be read refuses the field with the database's
    // reason: never taken as an animal or number it does not hold (accepted, or "Codigo Incorrecto").
    void tablaQueNoSeLeeRehusaElCampo_data() {
        // Each row names the window, the panel item, the table and column to hide, and the field
        // whose check reads them with the text typed there.
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<int>("accion");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("columna");  // renamed, so that the check's read fails
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("alta, codigo, lineas") << S("A") << int(kAnadir) << S("LineAltCerti") << S("Codigo") << 0 << S("ES01");
        QTest::newRow("alta, codigo, historico") << S("A") << int(kAnadir) << S("HistGana") << S("Codigo") << 0 << S("ES01");
        QTest::newRow("alta, numero, lineas") << S("A") << int(kAnadir) << S("LineAltCerti") << S("NumReg") << 1 << S("00100");
        // In the entry window the change panel starts at Campo[3] with the code, followed by the
        // number in Campo[4].
        QTest::newRow("alta, cambio, codigo") << S("A") << int(kCambio) << S("LineAltCerti") << S("Codigo") << 3 << S("ES01");
        // No registration 00042 exists in this test, so a failed read taken for an empty result
        // would say "Numero de Registro no existe", which the test does not accept.
        QTest::newRow("alta, cambio, numero") << S("A") << int(kCambio) << S("CabeAltCerti") << S("NumReg") << 4 << S("00042");
        QTest::newRow("baja, numero, cabecera") << S("B") << int(kAnadir) << S("CabeBajCerti") << S("NumReg") << 1 << S("00044");
        QTest::newRow("baja, codigo, lineas") << S("B") << int(kAnadir) << S("LineBajCerti") << S("Codigo") << 0 << S("ES04");
    }
    void tablaQueNoSeLeeRehusaElCampo() {
        QFETCH(QString, ventana);
        QFETCH(int, accion);
        QFETCH(QString, tabla);
        QFETCH(QString, columna);
        QFETCH(int, campo);
        QFETCH(QString, texto);
        // Every row gets both animals, ES01 with an entry and ES04 with an exit, so the code typed
        // does exist and a refusal can come only from the failed read.
        QVERIFY(g().fEntrada(S("ES01"), D(2, 3), S("GA-1")));
        QVERIFY(g().fSalida(S("ES04"), D(15, 1), D(9, 3), S("GB-4")));
        frmConsCertAlt* w = fAbre(ventana.at(0));
        QVERIFY(w);
        w->TaskPanel->pPulsa(0, accion);
        // the add panel's number is reached from a code that passes
        if (accion == kAnadir && campo > 0) {
            // Typed while the table is still whole: after the renaming the code itself could be
            // refused and the number would never be reached.
            pTeclea(w->Campo[0], ventana == QLatin1String("B") ? S("ES04") : S("ES01"));
            QVERIFY2(m_e.guion->textos().isEmpty(), qPrintable(m_e.guion->textos().join(S(" | "))));
            QCOMPARE(QApplication::focusWidget(), w->Campo[campo]);
        }
        const QString cambia = S("ALTER TABLE %1 RENAME COLUMN %2 TO %3");
        QVERIFY(gConFiches().fEjecuta(cambia.arg(tabla, columna, columna + S("Fuera"))));
        // Gives the column its name back however the test ends, since a failing check returns
        // early and later tests need the table. It is set up after the renaming has succeeded, so
        // there is always something to undo, and after the strings it captures by reference, which
        // therefore outlive it.
        const auto vuelve = qScopeGuard([&] { gConFiches().fEjecuta(cambia.arg(tabla, columna + S("Fuera"), columna)); });
        QLineEdit* c = w->Campo[campo];
        // The change panel opens on its code, so the row that tests the number has to put the
        // focus there itself before the leaving key can mean anything.
        c->setFocus(Qt::OtherFocusReason);
        m_e.guion->pEncola(Boton::Aceptar);
        pTeclea(c, texto);
        QCOMPARE(m_e.guion->textos().size(), 1);
        const QString mensaje = m_e.guion->textos().first();
        // The database's text differs between engines, so it is not compared word for word: it
        // must not be blank, nor one of the two answers that mean "not found".
        QVERIFY2(!mensaje.trimmed().isEmpty() && mensaje != QLatin1String("Codigo Incorrecto") &&
                     mensaje != QLatin1String("Numero de Registro no existe"),
                 qPrintable(mensaje));
        QCOMPARE(QApplication::focusWidget(), c);
    }

    // Registrations or lines that cannot be read are said with the database's reason: the tree or
    // the grid is not shown empty as for a farm without any.
    void consultaQueNoSeLee_data() {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("columna");  // renamed, so that the read fails
        QTest::newRow("registros") << S("CabeAltCerti") << S("NumReg");
        QTest::newRow("animales") << S("LineAltCerti") << S("Codigo");
    }
    void consultaQueNoSeLee() {
        QFETCH(QString, tabla);
        QFETCH(QString, columna);
        QVERIFY(g().fEntrada(S("ES01"), D(2, 3), S("GA-1")));
        QVERIFY(g().fRegistro(QLatin1Char('A'), D(2, 3), S("00042"), {S("ES01")}));
        // The tree is read on opening and the lines on choosing a node. For the headers the window
        // must therefore open after the renaming; for the lines it must open before, with the tree
        // already filled.
        const bool arbol = tabla == QLatin1String("CabeAltCerti");
        QPointer<frmConsCertAlt> w = arbol ? nullptr : fAbre();
        const QString cambia = S("ALTER TABLE %1 RENAME COLUMN %2 TO %3");
        QVERIFY(gConFiches().fEjecuta(cambia.arg(tabla, columna, columna + S("Fuera"))));
        const auto vuelve = qScopeGuard([&] { gConFiches().fEjecuta(cambia.arg(tabla, columna + S("Fuera"), columna)); });
        m_e.guion->pEncola(Boton::Aceptar);
        if (arbol) {
            w = fAbre();
            QVERIFY(w);
            QCOMPARE(w->treLista->topLevelItemCount(), 0);
        } else {
            // The registration can still be chosen, since its header reads well; only its lines
            // fail.
            QVERIFY(w && fElige(w, S("P00042-02/03/2010")));
            QCOMPARE(w->elGrid->model()->rowCount(), 0);
        }
        QCOMPARE(m_e.guion->dialogos().size(), 1);
        QCOMPARE(m_e.guion->dialogos().first().titulo, S("ERROR"));
        QVERIFY(!m_e.guion->textos().first().trimmed().isEmpty());
    }

    void quitaCrotal() {
        for (const char* c : {"ES01", "ES02"}) QVERIFY(g().fEntrada(S(c), D(2, 3), S("GA-1")));
        QVERIFY(g().fRegistro(QLatin1Char('A'), D(2, 3), S("00042"), {S("ES01"), S("ES02")}));
        frmConsCertAlt* w = fAbre();
        QVERIFY(w);
        QVERIFY(fElige(w, S("P00042-02/03/2010")));
        // Row 1 is ES02. The click makes it the current row, the one the panel's item removes.
        QTest::mouseClick(w->elGrid->viewport(), Qt::LeftButton, {}, fCelda(w, 1, 2).center());
        m_e.guion->pEncola(Boton::Si);
        w->TaskPanel->pPulsa(0, kQuitar);
        QCOMPARE(m_e.guion->textos(), QStringList{S("ESTÁ SEGURO DE QUITAR EL CRITAL ES02 DEL CERTIFICADO 00042")});
        QCOMPARE(fFilas(S("SELECT Codigo FROM LineAltCerti")), QVector<QStringList>{{S("ES01")}});
        QCOMPARE(fAbiertas(S("ES02")), S("1"));
        QCOMPARE(fMarcas(S("ES01")), (QVector<QStringList>{{S("A"), S("A"), S("02/03/2010"), S("00042")}}));
        // the header stays
        QVERIFY(w->fNodo(S("P00042-02/03/2010")));
    }

    void cambiaCertificacion() {
        for (const char* c : {"ES01", "ES02"}) QVERIFY(g().fEntrada(S(c), D(2, 3), S("GA-1")));
        QVERIFY(g().fRegistro(QLatin1Char('A'), D(2, 3), S("00042"), {S("ES01"), S("ES02")}));
        // Without a WHERE on purpose: both animals start with the number and N in Ganado. The
        // history flag is left as it was entered, empty, which is why an unchanged animal reads N,
        // empty, N below.
        QVERIFY(gConFiches().fEjecuta(S("UPDATE Ganado SET NumReg = '00042', seCertifica = 'N'")));
        // The flag is held in the certificate line, the history row and the animal itself. The
        // change must reach all three, so they are read together, one row per animal here.
        const QString flags = S("SELECT L.seCertifica, H.seCertifica, G.seCertifica FROM LineAltCerti L, HistGana H, "
                                "Ganado G WHERE L.Codigo = ? AND H.Codigo = L.Codigo AND G.Codigo = L.Codigo");
        frmConsCertAlt* w = fAbre();
        QVERIFY(w);
        QVERIFY(fElige(w, S("P00042-02/03/2010")));
        w->TaskPanel->pPulsa(0, kCambio);
        QVERIFY(w->ssCerti->isVisible());
        QCOMPARE(QApplication::focusWidget(), w->Campo[3]);
        m_e.guion->pEncola(Boton::Aceptar);
        pTeclea(w->Campo[3], S("ES01"));
        // The code brings the number of its registration, so it need not be known beforehand.
        QCOMPARE(w->Campo[4]->text(), S("00042"));
        pTeclea(w->Campo[4], S("00042"));
        pTeclea(w->Campo[5], S("x"), Qt::Key_Return);
        QCOMPARE(m_e.guion->textos(), QStringList{S("Debe ser Sí o Nó")});
        QCOMPARE(QApplication::focusWidget(), w->Campo[5]);
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Si);
        m_e.guion->pEncola(Boton::Aceptar);
        // A small s is accepted and stored as a capital S.
        pTeclea(w->Campo[5], S("s"), Qt::Key_Return);
        QCOMPARE(m_e.guion->textos(), (QStringList{S("Está Seguro del cambio de Certificación (S/N)?"),
                                                 S("Proceso Finalizado correctamente")}));
        QCOMPARE(fFilas(flags, {S("ES01")}), (QVector<QStringList>{{S("S"), S("S"), S("S")}}));
        // ES02 is in the same registration, but a change by code must not touch it.
        QCOMPARE(fFilas(flags, {S("ES02")}), (QVector<QStringList>{{S("N"), QString(), S("N")}}));
        QVERIFY(!w->ssCerti->isVisible());
        // Column 6 shows the flag; the grid has been read again without choosing the node a second
        // time.
        QCOMPARE(w->elGrid->model()->index(0, 6).data().toString(), S("S"));

        // the ticked records only, whatever their number
        w->TaskPanel->pPulsa(0, kCambio);
        // Column 7 holds the tick. The click makes the cell current and the space bar then ticks
        // it.
        QTest::mouseClick(w->elGrid->viewport(), Qt::LeftButton, {}, fCelda(w, 1, 7).center());
        QTest::keyClick(w->elGrid, Qt::Key_Space);
        QVERIFY(w->elGrid->fModelo()->fValor(1, 7).toBool());
        // The click goes near the left edge, where the box is drawn, since the centre of a wide
        // check box can fall beyond its text.
        QTest::mouseClick(w->Check1, Qt::LeftButton, {}, QPoint(4, w->Check1->height() / 2));
        QVERIFY(!w->Campo[3]->isEnabled() && !w->Campo[4]->isEnabled());
        QCOMPARE(QApplication::focusWidget(), w->Campo[5]);
        // only the flag is checked on accepting: a wrong one is refused and keeps the focus
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        // Typed without a leaving key, unlike pTeclea, so that the check comes from the accept
        // button and not from leaving the field.
        QTest::keyClick(w->Campo[5], Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->Campo[5], S("x"));
        w->BotonCer[2]->click();
        QCOMPARE(m_e.guion->textos(), QStringList{S("Debe ser Sí o Nó")});
        QCOMPARE(QApplication::focusWidget(), w->Campo[5]);
        QCOMPARE(fFilas(flags, {S("ES02")}), (QVector<QStringList>{{S("N"), QString(), S("N")}}));
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Si);
        m_e.guion->pEncola(Boton::Aceptar);
        QTest::keyClick(w->Campo[5], Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->Campo[5], S("S"));
        w->BotonCer[2]->click();
        QCOMPARE(m_e.guion->textos().last(), S("Proceso Finalizado correctamente"));
        QCOMPARE(fFilas(flags, {S("ES02")}), (QVector<QStringList>{{S("S"), S("S"), S("S")}}));
    }

    void ventanaDeBajas() {
        QVERIFY(g().fSalida(S("ES04"), D(15, 1), D(9, 3), S("GB-4")));
        // ES05's exit row already says S, while the exit document lines inserted below say N for
        // both animals. The difference shows which one the add panel takes its flag from.
        QVERIFY(g().fSalida(S("ES05"), D(15, 1), D(9, 3), S("GB-5"), S("S")));
        QVERIFY(g().fRegistro(QLatin1Char('B'), D(9, 3), S("00044"), {S("ES04")}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, seCertifica) VALUES "
                                        "('P1', '2010', 'ES04', '01', 'N'), ('P1', '2010', 'ES05', '01', 'N')")));
        frmConsCertAlt* w = fAbre(QLatin1Char('B'));
        QVERIFY(qobject_cast<frmConsCertBaj*>(w));
        QVERIFY(fElige(w, S("P00044-09/03/2010")));
        // The grid shows the destination by name, while the line added below stores a code, P2.
        QCOMPARE(w->elGrid->model()->index(0, 5).data().toString(), S("MATADERO CENTRAL"));
        // an exit line takes the exit row's flag, guide, destination and months
        w->TaskPanel->pPulsa(0, kAnadir);
        m_e.guion->pEncola(Boton::Si);
        m_e.guion->pEncola(Boton::Aceptar);
        pTeclea(w->Campo[0], S("ES05"));
        QCOMPARE(w->Campo[3]->text(), S("S"));
        pTeclea(w->Campo[1], S("00044"));
        QCOMPARE(w->Campo[2]->text(), S("09/03/2010"));
        // Tab here and not Return: in the exit window the flag still follows the date, and Return
        // on that last field accepts.
        pTeclea(w->Campo[2], S("09/03/2010"));
        pTeclea(w->Campo[3], S("S"), Qt::Key_Return);
        QCOMPARE(m_e.guion->textos().last(), S("Proceso Finalizado Sin Errores"));
        QCOMPARE(fFilas(S("SELECT Guia, FecAltaBaj, DestiProce, Meses, seCertifica FROM LineBajCerti WHERE Codigo = 'ES05'")),
                 (QVector<QStringList>{{S("GB-5"), S("09/03/2010"), S("P2"),
                                        QString::number(fMesesEntre(D(9, 3), D(15, 1))), S("S")}}));
        QCOMPARE(fMarcas(S("ES05")), (QVector<QStringList>{{S("B"), S("B"), S("09/03/2010"), S("00044")}}));
        // the change by code sets the animal's exit document lines too
        w->TaskPanel->pPulsa(0, kCambio);
        // The flag of the add panel takes Campo[3] in this window, so the change panel's code,
        // number and flag are one place further on: 4, 5 and 6.
        QCOMPARE(QApplication::focusWidget(), w->Campo[4]);
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Si);
        m_e.guion->pEncola(Boton::Aceptar);
        pTeclea(w->Campo[4], S("ES04"));
        QCOMPARE(w->Campo[5]->text(), S("00044"));
        pTeclea(w->Campo[5], S("00044"));
        pTeclea(w->Campo[6], S("S"), Qt::Key_Return);
        QCOMPARE(m_e.guion->textos().last(), S("Proceso Finalizado correctamente"));
        QCOMPARE(fFilas(S("SELECT L.seCertifica, H.seCertifica, C.seCertifica FROM LineBajCerti L, HistGana H, CLineGan C "
                          "WHERE L.Codigo = 'ES04' AND H.Codigo = L.Codigo AND C.Codigo = L.Codigo")),
                 (QVector<QStringList>{{S("S"), S("S"), S("S")}}));
        // ES05's document line keeps its N: adding the animal with S did not alter it, nor did the
        // change made for ES04.
        QCOMPARE(fValor(S("SELECT seCertifica FROM CLineGan WHERE Codigo = 'ES05'")), S("N"));
    }

    void dobleClicPideSuFicha() {
        QVERIFY(g().fEntrada(S("ES01"), D(2, 3), S("GA-1")));
        QVERIFY(g().fEntrada(S("ES05"), D(2, 3), S("GA-1"), S("P1"), false));
        // ES05 enters on 2 March and leaves on 9 March, so the registration of entries holds one
        // animal still on the farm and one that has gone.
        QVERIFY(g().fSalida(S("ES05"), D(2, 3), D(9, 3), S("GB-5")));
        QVERIFY(g().fRegistro(QLatin1Char('A'), D(2, 3), S("00042"), {S("ES01"), S("ES05")}));
        frmConsCertAlt* w = fAbre();
        QVERIFY(w);
        QVERIFY(fElige(w, S("P00042-02/03/2010")));
        for (int fila : {0, 1}) {
            const QPoint celda = fCelda(w, fila, 2).center();
            // A single click goes first, as with a real mouse, so the row is current when the
            // double click arrives.
            QTest::mouseClick(w->elGrid->viewport(), Qt::LeftButton, {}, celda);
            QTest::mouseDClick(w->elGrid->viewport(), Qt::LeftButton, {}, celda);
        }
        QCOMPARE(m_e.fichas.size(), 2);
        // The animal still present opens fGanado and the one that left opens frmHistor. Each gets
        // its condition in its own form, one beginning with Where and the other with And.
        QCOMPARE(m_e.fichas[0].ventana, S("fGanado"));
        QCOMPARE(m_e.fichas[0].ElCodigo, S(" Where codigo = 'ES01'"));
        QCOMPARE(m_e.fichas[1].ventana, S("frmHistor"));
        QCOMPARE(m_e.fichas[1].ElCodigo, S(" And codigo = 'ES05'"));
        for (const clsPeticionVentana& p : m_e.fichas) QVERIFY(p.leLlaman && p.fForm == w);
    }

private:
    // Reads the counter through gConTablas, not the gConFiches connection used for the
    // certificates. With no row, value(0) gives an empty text, so the comparison fails instead of
    // reading out of range.
    QString fContadorSinTocar() {
        return fFilasTexto(gConTablas(), S("SELECT UltCerti FROM ContaCerti WHERE Explotacion = '01'")).value(0).value(0);
    }
};

int main(int argc, char** argv) {
    // The application object must exist before a window is built, so it is created ahead of the
    // runs on the engines, whose result is the exit code.
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_conscerti>(argc, argv);
}

#include "tst_conscerti.moc"
