// The veterinary report query (command 1192) driven through its window on both back-ends: the
// tree of the farm's reports, the animals of a report in the grid (entries first in blue, exits
// in red, "--" for an empty flag, the origin's name or its code), the root and an empty farm,
// the reprint and its missing headings, the delete of a report (its certificates unreported
// again, the counter untouched, the next report numbered on) and of the root (nothing), all or
// nothing when a statement of the delete is refused, the animal's card by a double click and
// the grid's own print.

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTreeWidget>
#include <QtTest>

#include "MenuGridPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaCertificacion.h"
#include "common/Globales.h"
#include "common/clsRegistroVentanas.h"
#include "common/Avisos.h"
#include "health/vetreports/InformesVeter.h"
#include "health/vetreports/ui/VentanasInformesVeter.h"
#include "health/vetreports/ui/frmConsVeter.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {

// Day first, then month, with the year fixed: D(9, 3) is 9 March 2010, which the grid shows as
// "09/03/2010".
QDate D(int d, int m) { return QDate(2010, m, d); }
// Today's date in the form the window shows. Reports are dated with the day of the run, not with
// the 2010 dates of their certificates, so the tree labels and FecRegVeter are compared with this.
QString fHoy() { return QDate::currentDate().toString(S("dd/MM/yyyy")); }

// The task panel's items.
enum { kImprimir = 1, kBorrar, kSalir };

}  // namespace

// The slots share one environment, m_e, started once per back-end and prepared again before each
// test. Every test therefore builds its own certificates and reports and can count on the
// numbering starting at "00001".
class tst_informesveterconsulta : public QObject {
    Q_OBJECT
public:
    explicit tst_informesveterconsulta(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    clsEntornoCerti m_e;

    clsGranjaCertificacion& g() { return *m_e.granja; }
    // Rows of the farm's database as text, so that a test can compare a whole result with literal
    // lists.
    QVector<QStringList> fFilas(const QString& sql, const QVariantList& v = {}) { return fFilasTexto(gConFiches(), sql, v); }
    // The last report number given out. Both value(0) calls fall back to an empty value when farm
    // '01' has no row, so a missing counter shows up as a failed comparison and not as an index
    // out of range.
    QString fContador() {
        return fFilasTexto(gConTablas(), S("SELECT UltCerVeter FROM ContaCerti WHERE Explotacion = '01'")).value(0).value(0);
    }
    frmConsVeter* fAbre() { return fAbreComando<frmConsVeter>(m_e.anfitrion, 1192); }
    // The working farm's report of the certificates pending in March, made as the generation
    // makes it; its number.
    QString fInforme() {
        // The range covers all of March, yet a second call takes just the certificates that no
        // report has taken: the first call marks its own as reported. Any result other than Hecho
        // gives an empty string, which fails the caller's comparison with the expected number.
        tGeneracionVeter gen;
        gen.desde = D(1, 3);
        gen.hasta = D(31, 3);
        QString numero;
        clsAvisos avisos;
        if (fGeneraInformeExplotacion(S("01"), gen, numero, avisos) != ResultadoVeter::Hecho) return QString();
        return numero;
    }
    // Two reports: "00001" with entries ES01, ES02 (origin P9 without a name) and exit ES03
    // (flag "S"), ES04 (no flag); "00002" with the entry ES05.
    void pDosInformes() {
        // 'A' registers an entry certificate and 'B' an exit one. ES02 is given before ES01 on
        // purpose: arbolYLineas expects them in the grid by code, not in the order they were
        // registered.
        QVERIFY(g().fRegistro(QLatin1Char('A'), D(2, 3), S("00010"), {S("ES02"), S("ES01")}));
        QVERIFY(g().fRegistro(QLatin1Char('B'), D(9, 3), S("00011"), {S("ES03"), S("ES04")}));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE LineAltCerti SET DestiProce = 'P9' WHERE Codigo = 'ES02'")));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE LineBajCerti SET seCertifica = 'S' WHERE Codigo = 'ES03'")));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE LineBajCerti SET seCertifica = NULL WHERE Codigo = 'ES04'")));
        // The first report has to be made before certificate 00012 exists. Made later, it would
        // take that one too and nothing would be left for "00002".
        QCOMPARE(fInforme(), S("00001"));
        QVERIFY(g().fRegistro(QLatin1Char('A'), D(12, 3), S("00012"), {S("ES05")}));
        QCOMPARE(fInforme(), S("00002"));
    }
    // Clicks the tree node of a key.
    static bool fElige(frmConsVeter* w, const QString& clave) {
        // The item is scrolled into view first because visualItemRect gives viewport coordinates,
        // and a click outside the visible area would not reach it. The result is true when the
        // click really made the node current, so a tree that ignores the mouse fails the test.
        QTreeWidgetItem* n = w->fNodo(clave);
        if (!n) return false;
        w->treLista->scrollToItem(n);
        QTest::mouseClick(w->treLista->viewport(), Qt::LeftButton, {}, w->treLista->visualItemRect(n).center());
        return w->treLista->currentItem() == n;
    }
    // The grid as the user reads it: the display text of every cell, row by row, taken from the
    // model and so independent of what is scrolled into view.
    static QVector<QStringList> fGrid(frmConsVeter* w) {
        QVector<QStringList> r;
        const QAbstractItemModel* m = w->elGrid->model();
        for (int f = 0; f < m->rowCount(); ++f) {
            QStringList fila;
            for (int c = 0; c < m->columnCount(); ++c) fila << m->index(f, c).data().toString();
            r << fila;
        }
        return r;
    }
    static QRect fCelda(frmConsVeter* w, int fila, int columna) {
        const QModelIndex i = w->elGrid->model()->index(fila, columna);
        w->elGrid->scrollTo(i);
        return w->elGrid->visualRect(i);
    }
    // The reported flag, report number and report date of all certificates, entries and exits
    // together. ORDER BY 1 sorts the whole union by certificate number, so 00010, 00011 and 00012
    // come in that order whichever table they are in.
    QVector<QStringList> fMarcas() {
        return fFilas(S("SELECT NumReg, Veterinario, NumRegVeter, FecRegVeter FROM CabeAltCerti UNION ALL "
                        "SELECT NumReg, Veterinario, NumRegVeter, FecRegVeter FROM CabeBajCerti ORDER BY 1"));
    }

private slots:
    void initTestCase() {
        // A skip here skips all the tests of this back-end; the SQLite run does not need the
        // server.
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        const QString error = m_e.fInicia(m_motor);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        pRegistraVentanasInformesVeter();
        // the animal cards, as the card windows' factories are asked for them
        m_e.pCapturaFichas();
    }
    void init() {
        QVERIFY(m_e.fPrepara());
        // Cards are forgotten here as well as in cleanup, since fichaDelAnimal counts exactly the
        // two it opens.
        m_e.pOlvidaFichas();
    }
    void cleanup() {
        // Qt runs cleanup after a failed test too, so a refusal left by borradoRechazadoNoDejaNada
        // is lifted even when that test stopped half-way.
        pQuitaRechazo(gConFiches(), S("CabeAltCerti"));
        // The count is kept and compared last: QCOMPARE returns on failure, and the cards must be
        // forgotten before that.
        const int pendientes = m_e.fCierraVentanas();
        m_e.pOlvidaFichas();
        QCOMPARE(pendientes, 0);
    }
    void cleanupTestCase() {
        m_e.pQuitaFichas();
        m_e.pTermina();
    }

    void arbolYLineas() {
        pDosInformes();
        frmConsVeter* w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Consulta de Informes a Veterinario"));
        QCOMPARE(w->treLista->topLevelItemCount(), 1);
        QTreeWidgetItem* root = w->treLista->topLevelItem(0);
        QCOMPARE(root->text(0), S("Informe Veterinario"));
        QVERIFY(root->isExpanded());
        QCOMPARE(root->childCount(), 2);
        // The label is the date and the number, while the node's key is "P" and the number: report
        // 00001 is found as "P00001". The root's key is "ri".
        QCOMPARE(root->child(0)->text(0), fHoy() + S("-00001"));
        QCOMPARE(root->child(1)->text(0), fHoy() + S("-00002"));
        QCOMPARE(w->lblTotal->text(), S("Total Animales"));
        QVERIFY(!w->ssInfor->isVisible());

        QVERIFY(fElige(w, S("P00001")));
        // One row per animal: kind, certificate date and number, animal, the document "G-" with
        // its date, origin or destination, flag. ES02 shows the code P9 because that origin has no
        // name, and a null flag shows as "--".
        QCOMPARE(fGrid(w), (QVector<QStringList>{
                               {S("Alta"), S("02/03/2010"), S("00010"), S("ES01"), S("G-00010"), S("02/03/2010"),
                                S("FERIA DE SALAMANCA"), S("--")},
                               {S("Alta"), S("02/03/2010"), S("00010"), S("ES02"), S("G-00010"), S("02/03/2010"),
                                S("P9"), S("--")},
                               {S("Baja"), S("09/03/2010"), S("00011"), S("ES03"), S("G-00011"), S("09/03/2010"),
                                S("MATADERO CENTRAL"), S("S")},
                               {S("Baja"), S("09/03/2010"), S("00011"), S("ES04"), S("G-00011"), S("09/03/2010"),
                                S("MATADERO CENTRAL"), S("--")}}));
        // The model pointer is kept across the following selections, so the row count read after
        // choosing the root is that of the same model, emptied.
        const QAbstractItemModel* m = w->elGrid->model();
        // Row 0 is the first entry and row 3 the last exit, one sample of each colour.
        QCOMPARE(m->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
        QCOMPARE(m->index(3, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
        QCOMPARE(w->lblTotal->text(), S("Total Animales 4"));
        QVERIFY(fElige(w, S("P00002")));
        QCOMPARE(fGrid(w).size(), 1);
        QCOMPARE(w->lblTotal->text(), S("Total Animales 1"));
        // the root empties the grid
        QVERIFY(fElige(w, S("ri")));
        QCOMPARE(m->rowCount(), 0);
        QCOMPARE(w->lblTotal->text(), S("Total Animales"));
        // a double click on the root folds it
        QTest::mouseDClick(w->treLista->viewport(), Qt::LeftButton, {}, w->treLista->visualItemRect(root).center());
        QVERIFY(!root->isExpanded());
        QCOMPARE(w->lblTotal->text(), S("Total Animales"));
    }

    void explotacionSinInformes() {
        // another farm's report in the farm file is not this farm's
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CabeAltCertiVeter (Fecha, NumReg, FecCrea, IdExp) VALUES "
                                        "(?, '00001', ?, '02')"),
                                      {D(2, 3), D(2, 3)}));
        frmConsVeter* w = fAbre();
        QVERIFY(w);
        // With no reports there is not even a root, so print and delete are pressed with nothing
        // selected: they must neither ask nor produce a report.
        QCOMPARE(w->treLista->topLevelItemCount(), 0);
        w->TaskPanel->pPulsa(0, kImprimir);
        w->TaskPanel->pPulsa(0, kBorrar);
        QVERIFY(m_e.guion->dialogos().isEmpty());
        QVERIFY(m_e.presentacion->informes.isEmpty());
        w->TaskPanel->pPulsa(0, kSalir);
        // Waits for the window to go, as closing may need a turn of the event loop.
        QTRY_VERIFY(!w->isVisible());
    }

    void reimpresion() {
        pDosInformes();
        frmConsVeter* w = fAbre();
        QVERIFY(w);
        QVERIFY(fElige(w, S("P00002")));
        w->TaskPanel->pPulsa(0, kImprimir);
        // The report reaches the presentation once while the count of direct prints stays at 0.
        QCOMPARE(m_e.presentacion->informes.size(), 1);
        QCOMPARE(m_e.presentacion->impresos, 0);
        const QString texto = m_e.presentacion->fTexto(0, m_e.salida.path());
        QVERIFY(texto.contains(S("ES05")) && !texto.contains(S("ES01")));
        QVERIFY(texto.contains(S("CIA-1")) && texto.contains(S("UNO")) && texto.contains(S("VILLA")));
        // the headings missing: said, nothing printed
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Id = '77' WHERE Id = '1'")));
        // The answer is queued before the button is pressed because the notice comes up during
        // pPulsa.
        m_e.guion->pEncola(Boton::Aceptar);
        w->TaskPanel->pPulsa(0, kImprimir);
        // The farm's row is put back before the parameters' row is hidden, so that each notice has
        // a single possible cause. Changing the key to '77' hides a row without losing its data.
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Id = '1' WHERE Id = '77'")));
        QVERIFY(gConTablas().fEjecuta(S("UPDATE Parametros SET Codigo = '77' WHERE Codigo = '01'")));
        m_e.guion->pEncola(Boton::Aceptar);
        w->TaskPanel->pPulsa(0, kImprimir);
        QVERIFY(gConTablas().fEjecuta(S("UPDATE Parametros SET Codigo = '01' WHERE Codigo = '77'")));
        QCOMPARE(m_e.guion->textos(),
                 (QStringList{S("Error en el fichero de Explotaciones"), S("Error en el fichero de Parámetros")}));
        QCOMPARE(m_e.presentacion->informes.size(), 1);
    }

    void borraInforme() {
        pDosInformes();
        // The marks before any delete, to show that answering No changes none of them.
        const QVector<QStringList> antes = fMarcas();
        frmConsVeter* w = fAbre();
        QVERIFY(w);
        // the root: nothing
        QVERIFY(fElige(w, S("ri")));
        w->TaskPanel->pPulsa(0, kBorrar);
        QVERIFY(m_e.guion->dialogos().isEmpty());
        // No: nothing
        QVERIFY(fElige(w, S("P00001")));
        m_e.guion->pEncola(Boton::No);
        w->TaskPanel->pPulsa(0, kBorrar);
        QCOMPARE(m_e.guion->textos(), QStringList{S("ESTÁ SEGURO DE BORRAR EL CERTIFICADO -00001-")});
        QCOMPARE(m_e.guion->dialogos().first().titulo, S("ATENCIÓN"));
        QCOMPARE(fMarcas(), antes);
        // Yes: the report goes, its certificates are unreported, the other report stays
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Si);
        w->TaskPanel->pPulsa(0, kBorrar);
        QCOMPARE(m_e.guion->textos(), QStringList{S("ESTÁ SEGURO DE BORRAR EL CERTIFICADO -00001-")});
        QCOMPARE(fFilas(S("SELECT NumReg FROM CabeAltCertiVeter")), QVector<QStringList>{{S("00002")}});
        QCOMPARE(fFilas(S("SELECT DISTINCT NumReg FROM LineAltCertiVeter")), QVector<QStringList>{{S("00002")}});
        // Certificates 00010 and 00011 lose their marks; 00012 belongs to the other report and
        // keeps them.
        QCOMPARE(fMarcas(), (QVector<QStringList>{{S("00010"), S(""), S(""), QString()},
                                                  {S("00011"), S(""), S(""), QString()},
                                                  {S("00012"), S("S"), S("00002"), fHoy()}}));
        // The comparison above cannot tell a null date from an empty one, as Qt holds a null
        // QString equal to "". This asks the database: of the entry certificates 00010 and 00012
        // just the first has a null date, and 00011 is not counted because it is in the exits'
        // table.
        QCOMPARE(fFilas(S("SELECT COUNT(*) FROM CabeAltCerti WHERE FecRegVeter IS NULL")), QVector<QStringList>{{S("1")}});
        // The counter stays at the highest number given out, so the freed "00001" is not used
        // again and the next report is "00003".
        QCOMPARE(fContador(), S("00002"));
        QVERIFY(!w->fNodo(S("P00001")) && w->fNodo(S("P00002")));
        QCOMPARE(w->elGrid->model()->rowCount(), 0);
        // a new generation takes them into the next number
        QCOMPARE(fInforme(), S("00003"));
        // The exits ES03 and ES04 are looked for here too: the report's lines hold entries and
        // exits in this one table.
        QCOMPARE(fFilas(S("SELECT RegCerti, Codigo FROM LineAltCertiVeter WHERE NumReg = '00003' ORDER BY Codigo")),
                 (QVector<QStringList>{{S("00010"), S("ES01")}, {S("00010"), S("ES02")},
                                       {S("00011"), S("ES03")}, {S("00011"), S("ES04")}}));
    }

    void borradoRechazadoNoDejaNada() {
        pDosInformes();
        // Taken after both reports exist and before the refusal is set, so that an equal dump at
        // the end means the statements that ran before the refused one were undone.
        const QStringList antes = g().fVolcado();
        // the last statement, the entry certificates' marks, is refused
        QVERIFY(fRechazaEscrituras(gConFiches(), S("CabeAltCerti"), S("UPDATE")));
        frmConsVeter* w = fAbre();
        QVERIFY(w);
        QVERIFY(fElige(w, S("P00001")));
        // Two answers in the order they are used: Yes to the question, then accepting the error
        // notice.
        m_e.guion->pEncola(Boton::Si);
        m_e.guion->pEncola(Boton::Aceptar);
        w->TaskPanel->pPulsa(0, kBorrar);
        QCOMPARE(m_e.guion->textos().last(), S("Error en el borrado de certificados"));
        QCOMPARE(m_e.guion->dialogos().last().titulo, S("ERROR"));
        pQuitaRechazo(gConFiches(), S("CabeAltCerti"));
        QCOMPARE(g().fVolcado(), antes);
        // The node must stay, since the report is still in the database.
        QVERIFY(w->fNodo(S("P00001")));
    }

    void fichaDelAnimal() {
        pDosInformes();
        // ES03 has an exit line in the history: its history card; ES01 its census card
        QVERIFY(g().fSalida(S("ES03"), D(1, 1), D(9, 3), S("G-00011")));
        frmConsVeter* w = fAbre();
        QVERIFY(w);
        QVERIFY(fElige(w, S("P00001")));
        // Row 2 is ES03 and row 0 is ES01. This order fixes that of the captured cards: the
        // history card is fichas[0], the census card fichas[1]. Column 3 holds the animal's code.
        for (int fila : {2, 0}) {
            const QPoint celda = fCelda(w, fila, 3).center();
            QTest::mouseClick(w->elGrid->viewport(), Qt::LeftButton, {}, celda);
            QTest::mouseDClick(w->elGrid->viewport(), Qt::LeftButton, {}, celda);
        }
        QCOMPARE(m_e.fichas.size(), 2);
        QCOMPARE(m_e.fichas[0].ventana, S("frmHistor"));
        // The card receives a piece of SQL with its leading space, " And" for the history card and
        // " Where" for the census one, so the exact text matters.
        QCOMPARE(m_e.fichas[0].ElCodigo, S(" And codigo = 'ES03'"));
        QCOMPARE(m_e.fichas[1].ventana, S("fGanado"));
        QCOMPARE(m_e.fichas[1].ElCodigo, S(" Where codigo = 'ES01'"));
        QVERIFY(m_e.fichas[1].leLlaman);
        // The census card must be given this very window as its caller.
        QCOMPARE(m_e.fichas[1].fForm.data(), static_cast<QObject*>(w));
    }

    void imprimeGrid() {
        pDosInformes();
        frmConsVeter* w = fAbre();
        QVERIFY(w);
        QVERIFY(fElige(w, S("P00001")));
        QString menu, entradas, vista;
        int paginas = 0;
        // Fills in the grid menu's title, its entries, the preview and the number of pages; the
        // four animals of the report fit on one page.
        pMenuGridConsulta(w->elGrid, menu, entradas, vista, &paginas);
        QCOMPARE(menu, S("Imprimir"));
        QCOMPARE(entradas, S("Imprimir Report"));
        QVERIFY(!vista.isEmpty());
        QCOMPARE(paginas, 1);
    }
};

int main(int argc, char** argv) {
    // The application object has to exist before any test creates a widget.
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_informesveterconsulta>(argc, argv);
}

#include "tst_informesveterconsulta.moc"
