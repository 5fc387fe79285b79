// The history query window driven offscreen from its command on both back-ends: the opening
// grid, the filter fields as they are typed and left (refusals, completed dates, the "Not" of
// the exit dates, deaths, the carcass grading, kept rows, every condition at once), the
// history card opened on a line, the bulk change (its values, its stays, all or nothing) and
// the print of the ticked lines with both listings.

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QtTest>
#include <cstdio>

#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "herd/ConsultaHistorico.h"
#include "herd/ui/VentanasConsultas.h"
#include "platform/UnidadTrabajo.h"
#include "herd/ui/VentanasRebano.h"
#include "herd/ui/frmConsHist.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {
// Day first, so "10/03/2024" is 10 March. A text that does not fit the format gives an invalid
// QDate and no error, so a mistyped test date shows up only later, as wrong data.
QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

// Last NumRegis handed out. fSalida increments it before use, so after init() sets it to 0 the
// first line written is number 1. The queries that order by NumRegis rely on this to return the
// lines in the order they were inserted.
int gRegistro = 0;

// The entry and exit lines of one stay of an animal of the working farm; `columnas` replaces
// the defaults of the exit line (and adds columns).
bool fSalida(const QString& codigo, const QVariantMap& columnas = {}) {
    // Each key is used as a column name in the INSERT, so a key must be a real column of HistGana.
    // The dates give an animal born 15/05/2022 that entered on 10/03/2024 and left on 10/05/2024;
    // several tests count on these exact values.
    QVariantMap c{{S("Codigo"), codigo},
                  {S("NumAbre"), codigo.right(4)},
                  {S("IdExp"), gConfiguracion().Explotacion.trimmed()},
                  {S("Sexo"), S("M")},
                  {S("Raza"), S("AA")},
                  {S("FecNac"), D("15/05/2022")},
                  {S("FechaAlta"), D("10/03/2024")},
                  {S("FechaBaja"), D("10/05/2024")},
                  {S("NumLote"), S("LA")},
                  {S("CausaAlta"), S("C1")},
                  {S("CausaBaja"), S("C2")},
                  {S("Procedencia"), S("P1")},
                  {S("Destino"), S("P2")},
                  {S("GuiaAlta"), S("GA1")},
                  {S("GuiaBaja"), S("GB1")}};
    // Applied before the loop, so an override reaches both lines: {GuiaBaja, "GB2"} puts GB2 on
    // the entry line as well as on the exit line. An override of Alta_Baja, NumHoja, NumLinea,
    // NumRegis or Fecha has no effect, because the loop sets those itself.
    for (auto it = columnas.begin(); it != columnas.end(); ++it) c[it.key()] = it.value();
    bool ok = true;
    for (const char* ab : {"A", "B"}) {
        QVariantMap l = c;
        l[S("Alta_Baja")] = S(ab);
        l[S("NumHoja")] = 1;
        l[S("NumLinea")] = 1;
        l[S("NumRegis")] = ++gRegistro;
        // The line's own date is the entry date on the "A" line and the exit date on the "B" line.
        // It is read after the overrides, so moving FechaBaja to 10/01/2024 also moves Fecha of
        // the exit line.
        l[S("Fecha")] = QByteArray(ab) == "A" ? c[S("FechaAlta")] : c[S("FechaBaja")];
        QStringList nombres, marcas;
        QVariantList valores;
        // Names, markers and values are filled in one pass over the same map, which keeps the n-th
        // "?" bound to the n-th column whatever columns the caller added.
        for (auto it = l.begin(); it != l.end(); ++it) {
            nombres << it.key();
            marcas << S("?");
            valores << it.value();
        }
        // Once an insert has failed, the && skips the next one and the function returns false.
        // There is no transaction here, so an entry line already written stays if its exit line
        // fails.
        ok = ok && gConFiches().fEjecuta(S("INSERT INTO HistGana (") + nombres.join(S(", ")) + S(") VALUES (") +
                                             marcas.join(S(", ")) + S(")"),
                                         valores);
    }
    return ok;
}

// The codes of the grid, with their repetitions, sorted.
QStringList fCodigosGrid(frmConsHist* w) {
    // Rows with an empty code are skipped, because the grid opens with one blank row. Sorting
    // makes the comparisons independent of the order chosen in the window, and keeping repetitions
    // lets filasYFicha see the same animal listed twice.
    const clsModeloReport* m = w->elGrid->fModelo();
    QStringList r;
    for (int f = 0; f < m->fNumFilas(); ++f)
        if (!m->fTexto(f, CeldaHist::Codigo).isEmpty()) r << m->fTexto(f, CeldaHist::Codigo);
    std::sort(r.begin(), r.end());
    return r;
}

// Gives the first row with the code, or -1 when no row has it. When a code is listed twice, as
// with kept rows, the later row is never returned.
int fFilaDe(frmConsHist* w, const QString& codigo) {
    const clsModeloReport* m = w->elGrid->fModelo();
    for (int f = 0; f < m->fNumFilas(); ++f)
        if (m->fTexto(f, CeldaHist::Codigo) == codigo) return f;
    return -1;
}

// Types into a field as a user does and leaves it with Tab.
void pTeclea(frmConsHist* w, int campo, const QString& texto) {
    QLineEdit* c = w->Campo[campo];
    QTest::mouseClick(c, Qt::LeftButton);
    c->selectAll();
    // In an empty field selectAll() selects nothing, so no Delete is sent and the window receives
    // just the typed keys and the Tab. An empty `texto` therefore means "clear the field and leave
    // it". Messages the field raises on being left appear during the Tab, so their answers must be
    // queued before this function is called.
    if (c->hasSelectedText()) QTest::keyClick(c, Qt::Key_Delete);
    QTest::keyClicks(c, texto);
    QTest::keyClick(c, Qt::Key_Tab);
}

// The exit-document line of an exit (code and exit guide) of the working farm.
bool fLineaSalida(const QString& codigo, const QString& guia, const QString& numProvi) {
    // The dates, entry guide and exit cause repeat the defaults of fSalida, so the line agrees
    // with a stay written without overrides. "ANTES" is a recognisable value that shows whether a
    // change touched the remarks.
    return gConFiches().fEjecuta(
        S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, GuiaBaja, GuiaAlta, FechaAlt, FechaBaj, FechaNac, "
          "Sexo, Raza, Observa, CausaBaj) VALUES (?, '2024', ?, ?, ?, 'GA1', ?, ?, ?, 'M', 'AA', 'ANTES', 'C2')"),
        {numProvi, codigo, gConfiguracion().Explotacion.trimmed(), guia, D("10/03/2024"), D("10/05/2024"),
         D("15/05/2022")});
}

// The rows of a query, a line each, their values joined by "|" (dates dd/mm/yyyy).
QString fVuelca(const QString& sql, clsConexionBD& con = gConFiches()) {
    // Rows are kept in the order the query returns them, so a query expected to give several rows
    // needs an ORDER BY to be comparable. The default connection is evaluated at each call, not
    // once. No rows give an empty string.
    QStringList r;
    for (const QStringList& fila : fFilasTexto(con, sql)) r << fila.join(S("|"));
    return r.join(S("\n"));
}

// What the bulk change may write.
QString fEstado() {
    // Three blocks separated by a line "--": history lines, exit-document lines, farm totals.
    // Comparing two of these strings shows whether anything in them changed. cambioRechazosYSexo
    // cuts the string at the separator to compare only the first two blocks, so the separator and
    // the block order must stay as they are.
    return fVuelca(S("SELECT Codigo, Alta_Baja, FechaAlta, Fecha, FechaBaja, GuiaBaja, Sexo, Observa, FecNac "
                     "FROM HistGana ORDER BY Codigo, NumRegis")) +
           S("\n--\n") +
           fVuelca(S("SELECT Codigo, GuiaBaja, FechaAlt, FechaBaj, Sexo, Observa, FechaNac FROM CLineGan "
                     "ORDER BY Codigo, NumProvi")) +
           S("\n--\n") + fVuelca(S("SELECT Id, TotalMachos, TotalHembras FROM Explotaciones ORDER BY Id"), gConEmpresas());
}

// A click on the selection box of a grid row, where the grid draws it.
void pPulsaMarca(frmConsHist* w, int fila) {
    clsReportControl* g = w->elGrid;
    const QModelIndex i = g->fModelo()->fIndiceDe(fila, CeldaHist::Marca);
    // A failed QVERIFY here leaves only this helper. The failure is recorded, but the calling test
    // goes on to its next statement.
    QVERIFY(i.isValid());
    // Scrolls first because the rectangle of a row outside the visible part lies outside the
    // viewport, where a click would not reach it.
    g->scrollTo(i);
    QStyleOptionViewItem opt;
    opt.initFrom(g->viewport());
    opt.rect = g->visualRect(i);
    // The style is asked where the box goes for this cell's rectangle. Without this flag it would
    // lay the cell out as one with no check box, and the centre clicked below would not be that of
    // the box.
    opt.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect caja = g->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, g);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, caja.center());
}

// Only the rows of these exit guides ticked: "Deseleccionar Todas", then a click on each box.
void pMarcaSolo(frmConsHist* w, const QStringList& guias) {
    // A click on a box toggles it, and the lines are listed already ticked. Starting from none
    // ticked is what makes one click per wanted row leave just those rows ticked.
    QTest::mouseClick(w->cmdDesSelec, Qt::LeftButton);
    const clsModeloReport* m = w->elGrid->fModelo();
    for (int f = 0; f < m->fNumFilas(); ++f)
        if (guias.contains(m->fTexto(f, CeldaHist::GuiaBaja))) pPulsaMarca(w, f);
    // Holds only if each guide is on exactly one grid row. A guide that is not listed, or that
    // appears on two rows, fails here and not later as a puzzling result of the bulk change.
    QCOMPARE(w->fLineasMarcadas().size(), guias.size());
}

// Chooses an entry of the bulk change with a click on it in the open list.
void pEligeCambio(frmConsHist* w, const QString& entrada) {
    QComboBox* c = w->cmdCambio;
    // Looked up by its text, so the tests do not depend on the position of the entry. findText
    // gives -1 for an unknown text, and the check below stops the helper there.
    const int i = c->findText(entrada);
    QVERIFY(i >= 0);
    c->showPopup();
    QAbstractItemView* lista = c->view();
    // The popup opens and closes through the event loop, so both states are waited for. Clicking
    // before the list is visible could use a rectangle that is not laid out yet.
    QTRY_VERIFY(lista->isVisible());
    const QModelIndex indice = lista->model()->index(i, 0);
    lista->scrollTo(indice);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(indice).center());
    QTRY_VERIFY(!lista->isVisible());
    QCOMPARE(c->currentText(), entrada);
    // Choosing an entry is expected to move the focus to Campo[7], the field pCambia types into.
    // Waiting for it here keeps a late focus change from interrupting the typing.
    QTRY_COMPARE(w->focusWidget(), static_cast<QWidget*>(w->Campo[7]));
}

// Types the value of the bulk change and Enter.
void pCambia(frmConsHist* w, const QString& valor) {
    QLineEdit* c = w->Campo[7];
    QTest::mouseClick(c, Qt::LeftButton);
    c->selectAll();
    if (c->hasSelectedText()) QTest::keyClick(c, Qt::Key_Delete);
    QTest::keyClicks(c, valor);
    // Enter starts the change within this call, question and messages included. The caller must
    // have queued the answers beforehand: Yes plus two OKs for a change that succeeds, Yes plus
    // one OK for a refused value.
    QTest::keyClick(c, Qt::Key_Return);
}

// The two sentences are separated by a bare carriage return, without a line feed. The tests
// compare the whole text, so this character counts.
const QString kRecuerde = S("Recuerde que para que estos cambios surjan efectos,\rdeberá abrir y volver a regenerar el libro.");

// The child of the killed bulk change: the sex of the given exit lines, held open after the
// last line until the process is killed.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    // Argument 2 is the data folder and argument 3 the lines as "code:guide" pairs joined by
    // commas. "ES01:GB1,ES02:GB2" gives two entries. The entry date is fixed at the default of
    // fSalida, so the parent must create these stays without overriding FechaAlta.
    QVector<clsLineaCambioHist> lineas;
    for (const QString& g : a.value(3).split(QLatin1Char(',')))
        lineas.append({g.section(QLatin1Char(':'), 0, 0), D("10/03/2024"), g.section(QLatin1Char(':'), 1, 1)});
    bool cuentaFallida = false;
    QString error;
    fModificaHistorico(8, S("H"), lineas, cuentaFallida, error, [&lineas](int hechas) {
        // The callback receives the number of lines done so far. With three lines it returns at
        // once for 1 and 2 and stops at 3, when the lines have been worked through but the change
        // has not yet returned.
        if (hechas < lineas.size()) return;
        QTextStream salida(stdout);
        salida << "retenido\n";
        // The output goes to a pipe and is buffered. Without the flush the parent could wait for
        // "retenido" while the word was still sitting in this process.
        salida.flush();
        // Sleeping inside the callback keeps fModificaHistorico from finishing. The minute only
        // has to be longer than the parent needs to read the word and kill the process.
        QThread::msleep(60000);
    });
    // Getting this far means the process was not killed in time. Code 2 above stands for a session
    // that could not be opened.
    return 3;
}

// The change of sex of the given exit lines held at its first line, until told to go on.
int fCambioRetenido(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    QVector<clsLineaCambioHist> lineas;
    for (const QString& g : a.value(3).split(QLatin1Char(',')))
        lineas.append({g.section(QLatin1Char(':'), 0, 0), D("10/03/2024"), g.section(QLatin1Char(':'), 1, 1)});
    bool cuentaFallida = false, retenido = false;
    QString error;
    const bool ok = fModificaHistorico(8, S("H"), lineas, cuentaFallida, error, [&retenido](int hechas) {
        // Stops after the first line, so the change is held with work done and work still to do.
        // fEscritor stops after the last line instead, which tests a different moment.
        if (hechas == 1) retenido = fRetieneHastaSenal();
    });
    pCierraSesionPrueba();
    // Exit code 0 needs both the change to succeed and the hold to have taken place. A run that
    // never reached its first line, for instance with an empty list, ends with 3 even if the
    // change itself reported success.
    return ok && retenido ? 0 : 3;
}

// Another user's entry of male `codigo`: its census card and the farm's male total, one save.
int fEntradaHijo(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    // Two minutes, so that this entry waits for the change held by the other process and does not
    // give up while the parent is still arranging the two.
    clsConexionBD::sEsperaBloqueoMs = 120000;
    // Comes before the unit of work is opened, because from there on this process may block and
    // could no longer report anything.
    pDiceEspera();
    UnidadTrabajo unidad(gConFiches());
    // The && chain reaches fConfirma only when both the census card and the farm total were
    // written, so the two are saved together or not at all. The total is raised inside the UPDATE,
    // from the value stored at that moment and not from one read earlier.
    const bool ok = unidad.fValida() &&
                    gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Provisional, FechaAlt) "
                                            "VALUES (?, ?, '99', 'M', 'A', ?)"),
                                          {a.value(3), a.value(3).right(2), D("01/01/2024")}) &&
                    gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TotalMachos = TotalMachos + 1 WHERE Id = '99'")) &&
                    unidad.fConfirma();
    pCierraSesionPrueba();
    return ok ? 0 : 3;
}
}  // namespace

// Tests of one back-end, given to the constructor. initTestCase opens the installation and fills
// the shared tables once; init empties the farm's tables before each test, so a test writes its
// own lines and must do so before the window queries them. Dialogs are answered by a
// clsMensajesGuion: a test queues the answers first, then acts, then compares the recorded texts.
// cleanup closes the windows even after a failed check.
class tst_consultahistorico : public QObject {
    Q_OBJECT
public:
    explicit tst_consultahistorico(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // Owns the test installation. It is released in cleanupTestCase, after the session on it has
    // been closed.
    std::unique_ptr<clsDatosPrueba> m_datos;
    // Installed as the host of the program's windows through a plain pointer. Its `ventanas` list
    // is how cleanup finds the windows a test opened, and the pointer has to be withdrawn before
    // this object is destroyed.
    clsAnfitrionPrueba m_anfitrion;
    // Receives the printed PDF files and is deleted together with the test object, so nothing
    // printed here survives the run.
    QTemporaryDir m_salida;

    QString fRuta(const char* nombre) const { return QDir(m_salida.path()).filePath(S(nombre)); }
    void pImprime(frmConsHist* w, const char* nombre) {
        // The path goes in without an extension, and the tests read the result at the same path
        // plus ".pdf". The old file is removed before the click, so a file found afterwards was
        // produced by this print and not by an earlier one.
        w->mRutaExporta = fRuta(nombre);
        QFile::remove(w->mRutaExporta + S(".pdf"));
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 3), Qt::LeftButton);
    }
    // The pages of a listing against its reference (written only from the embedded back-end).
    void pComparaConReferencia(const QString& pdf, const char* referencia, int paginas) {
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
        const QString texto = clsFicherosInforme::fTextoPdf(pdf);
        QVERIFY(!texto.isEmpty());
        const QString ruta = fRutaPrueba(S("herd/referencias/") + S(referencia));
        QString error;
        // The comparison is left out in one case: a back-end other than SQLite while
        // PRADOMAR_ESCRIBE_REFERENCIAS is a non-zero number. With the variable unset the value is
        // 0 and both back-ends are compared with the same reference pages, so their listings must
        // have the same text.
        if (m_motor == MotorBD::SQLite || !qEnvironmentVariableIntValue("PRADOMAR_ESCRIBE_REFERENCIAS"))
            QVERIFY2(fComparaPaginas(ruta, texto, paginas, error), qPrintable(error));
    }

    // May give null, so callers check the result before using it. fAbreConTodo makes the same
    // check before it clicks, and passes the null on.
    frmConsHist* fAbre() { return fAbreComando<frmConsHist>(m_anfitrion, 1153); }
    frmConsHist* fAbreConTodo() {
        frmConsHist* w = fAbre();
        if (w) QTest::mouseClick(w->chkTodos, Qt::LeftButton);
        return w;
    }

private slots:
    // Runs once per back-end. A QSKIP or a failed check in here keeps the tests of this class from
    // running for that back-end.
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        const QVector<QPair<const char*, QStringList>> maestros = {
            {"Causas", {S("C1"), S("C2"), S("CM")}}, {"Razas", {S("AA"), S("AB")}},   {"Lotes", {S("LA"), S("LB")}},
            {"Procedencias", {S("P1"), S("P2")}},    {"Claves", {S("K1"), S("K2")}},  {"TipoAnimal", {S("T1"), S("T2")}},
            {"RazaTra", {S("RT1"), S("RT2")}}};
        for (const auto& [tabla, codigos] : maestros)
            for (const QString& c : codigos) {
                // Deleted before being inserted, so a code the installation already brings does
                // not collide with the test's own row. The name is the table in capitals plus the
                // code, for example "CAUSAS C1" or "RAZATRA RT2"; apertura and catalogos expect
                // these texts.
                QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ") + S(tabla) + S(" WHERE Codigo = ?"), {c}));
                QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ") + S(tabla) + S(" (Codigo, Nombre) VALUES (?, ?)"),
                                              {c, S(tabla).toUpper() + S(" ") + c}));
            }
        // Rewrites every row of Causas, not just the three codes above, so that CM is the one
        // cause that counts as a death whatever the installation contained.
        QVERIFY(gConTablas().fEjecuta(S("UPDATE Causas SET EsMuerte = CASE WHEN Codigo = 'CM' THEN 'S' ELSE 'N' END")));
        // The tests expect Spanish number texts such as "58,50". The default locale belongs to the
        // whole process, which is why cleanupTestCase sets it back to C.
        QLocale::setDefault(QLocale(S("es_ES")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasConsultas();
        pRegistraVentanasRebano();
    }
    // Empties the farm's tables and zeroes the totals of the farms, also before each data row of
    // catalogos. The shared tables filled by initTestCase stay. Starting the totals at 0 lets a
    // test attribute any other value to its own actions.
    void init() {
        for (const char* t : {"Ganado", "HistGana", "Romaneo", "CLineGan"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TotalMachos = 0, TotalHembras = 0")));
        gRegistro = 0;
    }
    void cleanup() {
        pQuitaRechazo(gConFiches(), S("CLineGan"));
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) {
                w->close();
                delete w;
            }
        m_anfitrion.ventanas.clear();
        // the cards left open, gathered first: deleting one takes its frame with it
        QList<QPointer<QWidget>> fichas;
        // Matched by class name, so the card's own header is not needed. The cards are looked for
        // apart from the host's list because one can be a top-level window.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("frmHistor")) fichas << w;
        for (const QPointer<QWidget>& w : fichas)
            if (w) {
                w->close();
                delete w.data();
            }
    }
    void cleanupTestCase() {
        QLocale::setDefault(QLocale::c());
        // The host is withdrawn while m_anfitrion still exists; otherwise the program would keep a
        // pointer to a destroyed object. The session is closed before the installation it uses is
        // released.
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }

    // Opening: no query, one blank row; "Todos" lists the working farm's exit lines, ticked,
    // with their 23 cells; a graded exit shows yield and category, one without "0,00".
    void apertura() {
        QVERIFY(fSalida(S("ES0000000001")));
        QVERIFY(fSalida(S("ES0000000002"), {{S("Sexo"), S("H")}}));
        // Belongs to farm 98 while the session works on 99, so it must not be listed: the total
        // expected below is 2, not 3.
        QVERIFY(fSalida(S("ES0000000003"), {{S("IdExp"), S("98")}}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Romaneo (Codigo, IdExp, Rendimiento, Categoria) "
                                        "VALUES ('ES0000000001', ?, 58.5, 'U3')"),
                                      {gConfiguracion().Explotacion.trimmed()}));
        clsMensajesGuion guion;
        QPointer<frmConsHist> w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Consultas de Historico."));
        QCOMPARE(w->captionTitle->text(), S("Historico de Ganado"));
        // The blank row is a row of the model but not a line found, hence one row together with
        // "Total 0".
        QCOMPARE(w->elGrid->fModelo()->fNumFilas(), 1);
        QCOMPARE(w->lblTotal->text(), S("Total 0"));
        QCOMPARE(w->cmbOrden->currentText(), S("Codigo"));
        QCOMPARE(w->CmbAnio->currentText(), S("Todos los Años"));
        QCOMPARE(w->cmbMesBaj->currentText(), S("Todos los Meses"));
        QTest::mouseClick(w->chkTodos, Qt::LeftButton);
        QCOMPARE(fCodigosGrid(w), (QStringList{S("ES0000000001"), S("ES0000000002")}));
        QCOMPARE(w->lblTotal->text(), S("Total 2"));
        const clsModeloReport* m = w->elGrid->fModelo();
        const int a = fFilaDe(w, S("ES0000000001")), b = fFilaDe(w, S("ES0000000002"));
        QVERIFY(m->fValor(a, CeldaHist::Marca).toBool());
        // Entry n of this list is compared with grid column n + 1. "0001" is the last four
        // characters of the code, as fSalida stores them. "23" is the age in whole months at the
        // exit: from 15/05/2022 to 10/05/2024 the 24th month is still five days short.
        const QStringList celdas = {S("ES0000000001"), S("15/05/2022"), S("MACHO"), S("AA RAZAS AA"), S("10/03/2024"),
                                    S("P1 PROCEDENCIAS P1"), S("C1 CAUSAS C1"), S("GA1"), S("0001"), S("23"),
                                    S("10/05/2024"), S("P2 PROCEDENCIAS P2"), S("C2 CAUSAS C2"), S("GB1")};
        for (int c = 0; c < celdas.size(); ++c) QCOMPARE(m->fTexto(a, c + 1), celdas[c]);
        QCOMPARE(m->fTexto(a, CeldaHist::HojaBaja), S("1"));
        QCOMPARE(m->fTexto(a, CeldaHist::Rendimiento), S("58,50"));
        QCOMPARE(m->fTexto(a, CeldaHist::Categoria), S("U3"));
        QCOMPARE(m->fTexto(b, CeldaHist::Sexo), S("HEMBRA"));
        QCOMPARE(m->fTexto(b, CeldaHist::Rendimiento), S("0,00"));
        QCOMPARE(m->fTexto(b, CeldaHist::Categoria), QString());
        QVERIFY(guion.dialogos().isEmpty());
    }

    // The code: "FR" short refused before any lookup, part of an exit code accepted, a code of
    // no exit refused; an empty "to" exit date with an empty "from" makes both today; a
    // non-number in an age or months field refused.
    void campos() {
        const QDate hoy = QDate::currentDate();
        QVERIFY(fSalida(S("ES0123456789")));
        QVERIFY(fSalida(S("ES0000000009"), {{S("FechaBaja"), hoy}}));
        clsMensajesGuion guion;
        QPointer<frmConsHist> w = fAbreConTodo();
        QVERIFY(w);
        // The answer is queued before typing because the message opens during the Tab sent by
        // pTeclea.
        guion.pEncola(Boton::Aceptar);
        pTeclea(w, 0, S("fr12345"));
        QCOMPARE(guion.textos(), QStringList{S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar")});
        QCOMPARE(guion.dialogos().value(0).titulo, S("ATENCIÓN"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[0]));
        guion.pLimpia();
        pTeclea(w, 0, S("2345"));
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES0123456789")});
        guion.pEncola(Boton::Aceptar);
        pTeclea(w, 0, S("ES99"));
        QCOMPARE(guion.textos(), QStringList{S("Código no exite")});
        // Empties the refused code first and clears the recorded messages afterwards, so the date
        // checks below start with no filter on the code and no dialogs.
        pTeclea(w, 0, QString());
        guion.pLimpia();

        // Enters and leaves the "to" date without typing. Both dates become today, which leaves
        // ES0000000009, the animal whose exit was given today's date, and drops the one that left
        // on 10/05/2024.
        QTest::mouseClick(w->Campo[10], Qt::LeftButton);
        QTest::keyClick(w->Campo[10], Qt::Key_Tab);
        const QString dia = hoy.toString(S("dd/MM/yyyy"));
        QCOMPARE(w->Campo[9]->text(), dia);
        QCOMPARE(w->Campo[10]->text(), dia);
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES0000000009")});
        QVERIFY(guion.dialogos().isEmpty());

        for (int campo : {23, 24, 28, 29}) {
            guion.pLimpia();
            guion.pEncola(Boton::Aceptar);
            pTeclea(w, campo, S("diez"));
            QCOMPARE(guion.textos(), QStringList{S("¡Este campo debe ser numérico!")});
            // Cleared directly, without key events. Otherwise the click on the next field would
            // leave "diez" behind to be checked again, with no answer queued for that message.
            w->Campo[campo]->clear();
        }
    }

    // The fields checked against a shared table: a known code shows its caption and the master's
    // name in capitals (a breed's cut to 29 letters), an unknown one clears it and is refused.
    void catalogos_data() {
        // One row per field: its index in Campo, a code initTestCase inserted, the full text
        // expected in Desc, and the message for an unknown code. The second half of each
        // description is the name built in initTestCase, so the two must be changed together.
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("rechazo");
        QTest::newRow("causa de alta") << 2 << S("C1") << S("Causa...: CAUSAS C1") << S("Código de Causa no Existe");
        QTest::newRow("causa de baja") << 12 << S("C2") << S("Causa...: CAUSAS C2") << S("Código de Causa no Existe");
        QTest::newRow("raza") << 3 << S("AB") << S("Raza..: RAZAS AB") << S("Código de Raza no Existe");
        QTest::newRow("lote") << 4 << S("LA") << S("Lote....: LOTES LA") << S("Código de Lote no Existe");
        QTest::newRow("procedencia") << 5 << S("P1") << S("Procedencia...: PROCEDENCIAS P1")
                                     << S("Código de Procedencia no Existe");
        // The destination is looked up in the same table as the origin, so its caption and its
        // refusal both speak of "Procedencia".
        QTest::newRow("destino") << 13 << S("P2") << S("Procedencia...: PROCEDENCIAS P2")
                                 << S("Código de Procedencia no Existe");
        QTest::newRow("clave") << 8 << S("K1") << S("Clave Control....: CLAVES K1") << S("Clave no Existe");
        QTest::newRow("raza de trabajo") << 26 << S("RT2") << S("Raza de Trabajo...: RAZATRA RT2")
                                         << S("Raza de Trabajo no Existe");
        QTest::newRow("tipo de animal") << 27 << S("T1") << S("Tipo de Animal...: TIPOANIMAL T1")
                                        << S("Tipo de Animal no Existe");
    }
    void catalogos() {
        QFETCH(int, campo);
        QFETCH(QString, codigo);
        QFETCH(QString, descripcion);
        QFETCH(QString, rechazo);
        clsMensajesGuion guion;
        QPointer<frmConsHist> w = fAbre();
        QVERIFY(w);
        pTeclea(w, campo, codigo);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(w->Desc->text(), descripcion);
        guion.pEncola(Boton::Aceptar);
        // "ZZ9" is in none of the tables filled by initTestCase, so one code serves as the unknown
        // one for each row. The description of the valid code must go, and the focus must return
        // to the field.
        pTeclea(w, campo, S("ZZ9"));
        QCOMPARE(guion.textos(), QStringList{rechazo});
        QCOMPARE(w->Desc->text(), QString());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[campo]));
    }

    // "Not" with both exit dates lists the lines outside; "Muertes" the exits whose cause is a
    // death, a cause missing from Causas only under "Todos"; the exit year and month.
    void fechasYMuertes() {
        // One exit in each of January, February and March 2024, with three kinds of cause: CM is
        // marked as a death, the default C2 is not, and ZZ has no row in Causas.
        QVERIFY(fSalida(S("ES01"), {{S("FechaBaja"), D("10/01/2024")}, {S("CausaBaja"), S("CM")}}));
        QVERIFY(fSalida(S("ES02"), {{S("FechaBaja"), D("10/02/2024")}}));
        QVERIFY(fSalida(S("ES03"), {{S("FechaBaja"), D("10/03/2024")}, {S("CausaBaja"), S("ZZ")}}));
        clsMensajesGuion guion;
        QPointer<frmConsHist> w = fAbreConTodo();
        QVERIFY(w);
        QCOMPARE(fCodigosGrid(w).size(), 3);
        // Six digits are completed to a full date: "010224" becomes 01/02/2024 and "290224"
        // becomes 29/02/2024, a valid day because 2024 is a leap year. The range holds only the
        // exit of 10/02/2024.
        pTeclea(w, 9, S("010224"));
        pTeclea(w, 10, S("290224"));
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES02")});
        QTest::mouseClick(w->chNotFecBaja, Qt::LeftButton);
        pTeclea(w, 10, S("29/02/2024"));
        QCOMPARE(fCodigosGrid(w), (QStringList{S("ES01"), S("ES03")}));
        QTest::mouseClick(w->chNotFecBaja, Qt::LeftButton);
        pTeclea(w, 9, QString());
        pTeclea(w, 10, QString());
        // Leaving the "to" date empty while "from" is empty fills both with today, as campos
        // checks. Clearing them from code afterwards removes those dates without setting that off
        // again.
        w->Campo[9]->clear();
        w->Campo[10]->clear();
        QTest::mouseClick(w->rdoMuertes[1], Qt::LeftButton);
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES01")});
        QTest::mouseClick(w->rdoMuertes[2], Qt::LeftButton);
        // ES03 is in neither of the two narrower lists: its cause has no row in Causas, so it
        // counts neither as a death nor as another kind of exit.
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES02")});
        QTest::mouseClick(w->rdoMuertes[0], Qt::LeftButton);
        QCOMPARE(fCodigosGrid(w).size(), 3);
        QTest::mouseClick(w->cmbMesBaj->lineEdit(), Qt::LeftButton);
        w->cmbMesBaj->lineEdit()->selectAll();
        QTest::keyClicks(w->cmbMesBaj->lineEdit(), S("03"));
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES03")});
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("; "))));
    }

    // Every filter at once (21 and more conditions): only the line meeting all of them; each
    // other line misses one.
    void todasLasCondiciones() {
        // Values for the columns that the defaults of fSalida leave out, plus an own NumAbre.
        // Together with those defaults they satisfy each filter typed further down.
        const QVariantMap base{{S("NumAbre"), S("7700")},    {S("ClavControl"), S("K1")},  {S("NumLidia"), S("L9")},
                               {S("CodAsoc1"), S("X1Y")},    {S("CodAsoc2"), S("Z2W")},    {S("ExplotaOrigen"), S("ES123")},
                               {S("SerieLote"), S("S1")},    {S("RazaTrabajo"), S("RT1")}, {S("TipoAnimal"), S("T1")},
                               {S("Granja"), S("G1")}};
        // Each entry spoils one column of the base line and becomes one animal. The entry date
        // 25/03/2024, for example, falls outside the range 01/03/2024 to 15/03/2024 typed below.
        // If a filter stopped working, the line spoiled for it would show up in the final list.
        const QVector<QPair<const char*, QVariant>> fallos = {
            {"NumAbre", S("7701")},    {"CausaAlta", S("C2")},        {"Raza", S("AB")},
            {"NumLote", S("LB")},      {"Procedencia", S("P2")},      {"GuiaAlta", S("GA2")},
            {"ClavControl", S("K2")},  {"FecNac", D("15/01/2022")},   {"FechaAlta", D("25/03/2024")},
            {"CausaBaja", S("C1")},    {"Destino", S("P1")},          {"FechaBaja", D("20/05/2024")},
            {"GuiaBaja", S("GB2")},    {"NumLidia", S("L8")},         {"CodAsoc1", S("XXY")},
            {"CodAsoc2", S("ZZW")},    {"ExplotaOrigen", S("ES999")}, {"SerieLote", S("S2")},
            {"Granja", S("G2")},       {"RazaTrabajo", S("RT2")},     {"TipoAnimal", S("T2")},
            {"Sexo", S("H")}};
        QVERIFY(fSalida(S("ES7700000000"), base));
        for (int i = 0; i < fallos.size(); ++i) {
            QVariantMap c = base;
            c[S(fallos[i].first)] = fallos[i].second;
            QVERIFY2(fSalida(QStringLiteral("ES77000000%1").arg(i + 1, 2, 10, QLatin1Char('0')), c), fallos[i].first);
        }
        clsMensajesGuion guion;
        QPointer<frmConsHist> w = fAbreConTodo();
        QVERIFY(w);
        QCOMPARE(fCodigosGrid(w).size(), fallos.size() + 1);
        // Pairs of field index and text to type. Some texts are only part of the stored value: "1"
        // is found in X1Y but not in XXY, "2" in Z2W but not in ZZW, and "123" in ES123 but not in
        // ES999.
        const QVector<QPair<int, const char*>> filtro = {
            {0, "ES77"},  {1, "7700"},   {2, "C1"},     {3, "AA"},     {4, "LA"},     {5, "P1"},   {6, "GA1"},
            {8, "K1"},    {16, "010522"}, {17, "310522"}, {14, "010324"}, {15, "150324"}, {12, "C2"}, {13, "P2"},
            {9, "010524"}, {10, "150524"}, {11, "GB1"},  {18, "L9"},    {19, "1"},     {20, "2"},   {21, "123"},
            {22, "S1"},   {23, "23"},    {24, "24"},    {25, "G1"},    {26, "RT1"},   {27, "T1"},  {28, "1"},
            {29, "2"}};
        for (const auto& [campo, texto] : filtro) pTeclea(w, campo, S(texto));
        QTest::mouseClick(w->chkMacho, Qt::LeftButton);
        QTest::mouseClick(w->rdoMuertes[2], Qt::LeftButton);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("; "))));
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES7700000000")});
        QCOMPARE(w->lblTotal->text(), S("Total 1"));
    }

    // Kept rows pile up; a double click opens the history card on that exit line with this
    // window disabled meanwhile; Esc asks first.
    void filasYFicha() {
        QVERIFY(fSalida(S("ES01")));
        // The apostrophe in the guide is deliberate. The window passes the exit line to the card
        // as a condition text, where the quote has to be doubled; the check on ElCodigo below
        // expects GB''2.
        QVERIFY(fSalida(S("ES02"), {{S("Raza"), S("AB")}, {S("GuiaBaja"), S("GB'2")}}));
        clsMensajesGuion guion;
        QPointer<frmConsHist> w = fAbre();
        QVERIFY(w);
        QTest::mouseClick(w->chkTodos, Qt::LeftButton);
        QTest::mouseClick(w->chkMantaner, Qt::LeftButton);
        pTeclea(w, 3, S("AB"));
        // The first query gave ES01 and ES02. The second, for breed AB, finds ES02 again and is
        // added to the kept rows, so ES02 appears twice and the total is 3.
        QCOMPARE(fCodigosGrid(w), (QStringList{S("ES01"), S("ES02"), S("ES02")}));
        QCOMPARE(w->lblTotal->text(), S("Total 3"));

        const QPoint p =
            w->elGrid->visualRect(w->elGrid->fModelo()->fIndiceDe(fFilaDe(w, S("ES02")), CeldaHist::Codigo)).center();
        QTest::mouseClick(w->elGrid->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(w->elGrid->viewport(), Qt::LeftButton, {}, p);
        QWidget* ficha = nullptr;
        // The card may be a top-level window or one held by the host, so both places are searched.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->inherits("frmHistor") && t->isVisible()) ficha = t;
        for (auto& v : m_anfitrion.ventanas)
            if (auto* t = qobject_cast<QWidget*>(v.data()); t && t->inherits("frmHistor")) ficha = t;
        QVERIFY(ficha);
        auto* historia = qobject_cast<clsVentanaDatos*>(ficha);
        QVERIFY(historia);
        QCOMPARE(historia->ElCodigo, S(" And Codigo = 'ES02' and GuiaBaja = 'GB''2'"));
        QVERIFY(historia->leLlaman);
        QCOMPARE(historia->fForm.data(), static_cast<QWidget*>(w.data()));
        QVERIFY(!w->isEnabled());
        QCOMPARE(historia->Campo[0]->text(), S("ES02"));
        ficha->close();
        // Closing the card may give the window back through the event loop, so the enabled state
        // is waited for and not read at once.
        QTRY_VERIFY(w->isEnabled());

        guion.pLimpia();
        guion.pEncola(Boton::No);
        QTest::keyClick(w->Campo[0], Qt::Key_Escape);
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Salir (S/N)?")});
        QVERIFY(w && w->isVisible());
    }

    // ---- bulk change ----

    // Two stays of ES01, the later one ticked: "FechaAlta" moves the entry date of its two lines
    // and the entry line's date; "FechaBaja" the exit date and date of its exit line only;
    // "Observa" (by "Iniciar", no question) is stored upper-case; "GuiaBaja" reaches the exit
    // document through the old guide; the earlier stay and the other animal stay as they were.
    void cambioEstancia() {
        // The earlier stay, January to February 2023 under guide GBV, is written first and gets
        // NumRegis 1 and 2; the later one under GB1 gets 3 and 4. In the expected texts below the
        // first two history rows must therefore never change.
        QVERIFY(fSalida(S("ES01"), {{S("FechaAlta"), D("01/01/2023")}, {S("FechaBaja"), D("01/02/2023")},
                                    {S("GuiaBaja"), S("GBV")}}));
        QVERIFY(fSalida(S("ES01")));
        QVERIFY(fSalida(S("ES02"), {{S("GuiaBaja"), S("GB2")}}));
        QVERIFY(fLineaSalida(S("ES01"), S("GBV"), S("P0")));
        QVERIFY(fLineaSalida(S("ES01"), S("GB1"), S("P1")));
        QVERIFY(fLineaSalida(S("ES02"), S("GB2"), S("P2")));
        const auto historia = [] {
            return fVuelca(S("SELECT Alta_Baja, FechaAlta, Fecha, FechaBaja, GuiaBaja, Observa FROM HistGana "
                             "WHERE Codigo = 'ES01' ORDER BY NumRegis"));
        };
        const auto documento = [] {
            return fVuelca(S("SELECT GuiaBaja, FechaAlt, FechaBaj, Observa FROM CLineGan WHERE Codigo = 'ES01' "
                             "ORDER BY NumProvi"));
        };
        // A copy of all columns of the other animal, compared once at the end, after the four
        // changes have run.
        const QString otro = fVuelca(S("SELECT * FROM HistGana WHERE Codigo = 'ES02'")) +
                             fVuelca(S("SELECT * FROM CLineGan WHERE Codigo = 'ES02'"));
        clsMensajesGuion guion;
        QPointer<frmConsHist> w = fAbreConTodo();
        QVERIFY(w);
        pMarcaSolo(w, {S("GB1")});
        pEligeCambio(w, S("FechaAlta"));
        guion.pEncola(Boton::Si);
        guion.pEncolaVarias(2, Boton::Aceptar);
        pCambia(w, S("050324"));
        QCOMPARE(guion.textos(),
                 (QStringList{S("CONFORME CON LOS DATOS (S/N)?"), S("Proceso Finalizado Correctamente"), kRecuerde}));
        for (const auto& d : guion.dialogos()) QCOMPARE(d.titulo, S("ATENCIÓN"));
        QCOMPARE(historia(), S("A|01/01/2023|01/01/2023|01/02/2023|GBV|\nB|01/01/2023|01/02/2023|01/02/2023|GBV|\n"
                               "A|05/03/2024|05/03/2024|10/05/2024|GB1|\nB|05/03/2024|10/05/2024|10/05/2024|GB1|"));
        // Only the document line with guide GB1 moves to 05/03/2024. The GBV line keeps its date
        // although it belongs to the same animal, so matching by code alone would fail here.
        QCOMPARE(documento(), S("GBV|10/03/2024|10/05/2024|ANTES\nGB1|05/03/2024|10/05/2024|ANTES"));

        // reloaded, the moved stay found again
        QTest::mouseClick(w->chkMacho, Qt::LeftButton);
        pMarcaSolo(w, {S("GB1")});
        guion.pLimpia();
        w->cmdCambio->setFocus();
        pEligeCambio(w, S("FechaBaja"));
        guion.pEncola(Boton::Si);
        guion.pEncolaVarias(2, Boton::Aceptar);
        pCambia(w, S("20/05/2024"));
        QCOMPARE(guion.textos().value(1), S("Proceso Finalizado Correctamente"));
        // The entry line keeps 10/05/2024 in FechaBaja. The new exit date goes only to the exit
        // line, in both FechaBaja and Fecha.
        QCOMPARE(historia(), S("A|01/01/2023|01/01/2023|01/02/2023|GBV|\nB|01/01/2023|01/02/2023|01/02/2023|GBV|\n"
                               "A|05/03/2024|05/03/2024|10/05/2024|GB1|\nB|05/03/2024|20/05/2024|20/05/2024|GB1|"));
        QCOMPARE(documento(), S("GBV|10/03/2024|10/05/2024|ANTES\nGB1|05/03/2024|20/05/2024|ANTES"));

        guion.pLimpia();
        w->cmdCambio->setFocus();
        pEligeCambio(w, S("Observa"));
        // No Yes is queued, because this path asks no question. The field is filled by hand and
        // not with pCambia, whose Enter would start the change in the way that asks.
        guion.pEncolaVarias(2, Boton::Aceptar);
        w->Campo[7]->selectAll();
        QTest::keyClick(w->Campo[7], Qt::Key_Delete);
        QTest::keyClicks(w->Campo[7], S("vendido en feria"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(guion.textos(), (QStringList{S("Proceso Finalizado Correctamente"), kRecuerde}));
        QCOMPARE(fVuelca(S("SELECT Observa FROM HistGana WHERE Codigo = 'ES01' ORDER BY NumRegis")),
                 S("\n\nVENDIDO EN FERIA\nVENDIDO EN FERIA"));
        QCOMPARE(fVuelca(S("SELECT Observa FROM CLineGan WHERE Codigo = 'ES01' ORDER BY NumProvi")),
                 S("ANTES\nVENDIDO EN FERIA"));

        guion.pLimpia();
        w->cmdCambio->setFocus();
        pEligeCambio(w, S("GuiaBaja"));
        guion.pEncola(Boton::Si);
        guion.pEncolaVarias(2, Boton::Aceptar);
        pCambia(w, S("gb9"));
        QCOMPARE(guion.textos().value(1), S("Proceso Finalizado Correctamente"));
        // The value was typed as "gb9" and is stored in capitals. Both lines of the later stay
        // take it, and so does the document line that carried GB1.
        QCOMPARE(fVuelca(S("SELECT GuiaBaja FROM HistGana WHERE Codigo = 'ES01' ORDER BY NumRegis")),
                 S("GBV\nGBV\nGB9\nGB9"));
        QCOMPARE(fVuelca(S("SELECT NumProvi, GuiaBaja FROM CLineGan WHERE Codigo = 'ES01' ORDER BY NumProvi")),
                 S("P0|GBV\nP1|GB9"));
        QCOMPARE(fVuelca(S("SELECT * FROM HistGana WHERE Codigo = 'ES02'")) +
                     fVuelca(S("SELECT * FROM CLineGan WHERE Codigo = 'ES02'")),
                 otro);
    }

    // Refusals write nothing: a birth date with month 13 (the focus back in the value), a sex
    // other than "M" or "H"; nothing ticked succeeds and writes nothing; "Sexo" recounts the
    // farm's totals from the current census.
    void cambioRechazosYSexo() {
        QVERIFY(fSalida(S("ES01")));
        QVERIFY(fSalida(S("ES02"), {{S("GuiaBaja"), S("GB2")}}));
        QVERIFY(fLineaSalida(S("ES01"), S("GB1"), S("P1")));
        QVERIFY(fLineaSalida(S("ES02"), S("GB2"), S("P2")));
        // ESC4 is a male with Provisional "P"; the other three have "A". The recount expected at
        // the end is 1 male and 2 females, so ESC4 must not be counted.
        const char* censo[][2] = {{"ESC1", "M"}, {"ESC2", "H"}, {"ESC3", "H"}, {"ESC4", "M"}};
        for (const auto& a : censo)
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Provisional, FechaAlt) "
                                            "VALUES (?, ?, ?, ?, ?, ?)"),
                                          {S(a[0]), S(a[0]).right(2), gConfiguracion().Explotacion.trimmed(), S(a[1]),
                                           S(a[0]) == S("ESC4") ? S("P") : S("A"), D("01/01/2024")}));
        const QString antes = fEstado();
        clsMensajesGuion guion;
        QPointer<frmConsHist> w = fAbreConTodo();
        QVERIFY(w);
        pEligeCambio(w, S("FecNac"));
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        // Read day first, this is month 13. The question comes before the value is checked, so
        // both texts are expected, in that order.
        pCambia(w, S("01/13/2023"));
        QCOMPARE(guion.textos(), (QStringList{S("CONFORME CON LOS DATOS (S/N)?"), S("Formato de Fecha Incorrecto")}));
        QCOMPARE(guion.dialogos().last().titulo, S("ATENCIÓN"));
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->Campo[7]));
        QCOMPARE(fEstado(), antes);

        guion.pLimpia();
        // The focus was left in Campo[7] by the refusal. Moving it away makes the wait at the end
        // of pEligeCambio a real check of the new choice.
        w->cmdCambio->setFocus();
        pEligeCambio(w, S("Sexo"));
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        pCambia(w, S("x"));
        QCOMPARE(guion.textos(), (QStringList{S("CONFORME CON LOS DATOS (S/N)?"), S("Codigo Incorrecto")}));
        QCOMPARE(fEstado(), antes);
        // answered No: nothing
        guion.pLimpia();
        // "Sexo" is still the chosen entry, so only a value has to be typed. With No as the answer
        // no further message may follow.
        guion.pEncola(Boton::No);
        pCambia(w, S("H"));
        QCOMPARE(guion.textos(), QStringList{S("CONFORME CON LOS DATOS (S/N)?")});
        QCOMPARE(fEstado(), antes);

        guion.pLimpia();
        QTest::mouseClick(w->cmdDesSelec, Qt::LeftButton);
        guion.pEncola(Boton::Si);
        guion.pEncolaVarias(2, Boton::Aceptar);
        pCambia(w, S("H"));
        QCOMPARE(guion.textos(),
                 (QStringList{S("CONFORME CON LOS DATOS (S/N)?"), S("Proceso Finalizado Correctamente"), kRecuerde}));
        // Compares sections 0 and 1, the history and the exit documents. The farm totals are left
        // out of this comparison.
        QCOMPARE(fEstado().section(S("\n--\n"), 0, 1), antes.section(S("\n--\n"), 0, 1));

        guion.pLimpia();
        pMarcaSolo(w, {S("GB1")});
        guion.pEncola(Boton::Si);
        guion.pEncolaVarias(2, Boton::Aceptar);
        pCambia(w, S("h"));
        QCOMPARE(guion.textos().value(1), S("Proceso Finalizado Correctamente"));
        QCOMPARE(fVuelca(S("SELECT Codigo, Sexo FROM HistGana ORDER BY NumRegis")), S("ES01|H\nES01|H\nES02|M\nES02|M"));
        QCOMPARE(fVuelca(S("SELECT Codigo, Sexo FROM CLineGan ORDER BY Codigo")), S("ES01|H\nES02|M"));
        // init() set both totals to 0, so 1 and 2 can only come from counting the census. Changing
        // ES01 to female adds nothing, because it is in the history and not in the census.
        QCOMPARE(fVuelca(S("SELECT TotalMachos, TotalHembras FROM Explotaciones WHERE Id = '99'"), gConEmpresas()),
                 S("1|2"));
    }

    // All or nothing: an exit-document update refused on the second of three lines, and a
    // process killed before the commit, leave the history, the exit documents and the farm's
    // totals as they were.
    void todoONada() {
        QStringList pares;
        for (int i = 1; i <= 3; ++i) {
            const QString codigo = QStringLiteral("ES0%1").arg(i), guia = QStringLiteral("GB%1").arg(i);
            QVERIFY(fSalida(codigo, {{S("GuiaBaja"), guia}}));
            QVERIFY(fLineaSalida(codigo, guia, QStringLiteral("P%1").arg(i)));
            // Gives "ES01:GB1", "ES02:GB2" and "ES03:GB3", the form in which the child process
            // reads its lines.
            pares << codigo + S(":") + guia;
        }
        // A female in the census while the farm totals are 0 and 0. If a recount outlived a
        // cancelled change, the totals would read 0 and 1, and the comparison of fEstado() would
        // show it.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Provisional) VALUES ('ESC1', 'C1', ?, 'H', 'A')"),
                                      {gConfiguracion().Explotacion.trimmed()}));
        const QString antes = fEstado();
        clsMensajesGuion guion;
        QPointer<frmConsHist> w = fAbreConTodo();
        QVERIFY(w);
        QCOMPARE(w->fLineasMarcadas().size(), 3);
        pEligeCambio(w, S("Sexo"));
        // Blocks the document update of ES02 alone. The second of three lines is chosen so that
        // earlier work exists to be undone when the change fails.
        QVERIFY(fRechazaEscrituras(gConFiches(), S("CLineGan"), S("UPDATE"), S("NEW.Codigo = 'ES02'")));
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        pCambia(w, S("H"));
        QCOMPARE(guion.textos(), (QStringList{S("CONFORME CON LOS DATOS (S/N)?"), S("La Actualización no ha sido posible")}));
        QCOMPARE(guion.dialogos().last().titulo, S("ATENCIÓN"));
        QCOMPARE(fEstado(), antes);
        // Lifted before the child starts, since the child has to get through all three lines to
        // reach the point where it is killed.
        pQuitaRechazo(gConFiches(), S("CLineGan"));

        // The process belongs to this local object, so a check that returns early also destroys
        // the QProcess, which ends the child.
        QObject padre;
        auto* p = new QProcess(&padre);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), {S("--escritor"), m_datos->fCarpeta(), pares.join(S(","))});
        // Once the word arrives the child has gone through its last line and is asleep before the
        // end of the change. Killing it earlier would not test a change that is complete but not
        // committed.
        QVERIFY(fEsperaLinea(p, "retenido"));
        p->kill();
        QVERIFY(p->waitForFinished(30000));
        QCOMPARE(fEstado(), antes);
    }

    // An entry saved by another user while a change of sex is half-way: the entry waits;
    // afterwards its card is there once and the farm's totals are those of the census, the
    // entry's male among them.
    void entradaDuranteCambio() {
        QStringList pares;
        for (int i = 1; i <= 3; ++i) {
            const QString codigo = QStringLiteral("ES0%1").arg(i), guia = QStringLiteral("GB%1").arg(i);
            QVERIFY(fSalida(codigo, {{S("GuiaBaja"), guia}}));
            QVERIFY(fLineaSalida(codigo, guia, QStringLiteral("P%1").arg(i)));
            pares << codigo + S(":") + guia;
        }
        // One male and one female in the census, matched by the totals 1 and 1 set just below, so
        // the figures agree before the two processes start.
        for (const auto& [codigo, sexo] : {std::pair{"ESC1", "M"}, std::pair{"ESC2", "H"}})
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Provisional, FechaAlt) "
                                            "VALUES (?, ?, '99', ?, 'A', ?)"),
                                          {S(codigo), S(codigo).right(2), S(sexo), D("01/01/2024")}));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TotalMachos = 1, TotalHembras = 1 WHERE Id = '99'")));
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {S("--retiene"), m_datos->fCarpeta(), pares.join(S(","))});
        QString error;
        QVERIFY2(fAltaDuranteReescritura(p, {S("--entrada"), m_datos->fCarpeta(), S("ESN9")}, gConFiches(), error),
                 qPrintable(error));
        QCOMPARE(fVuelca(S("SELECT Codigo, Macho FROM Ganado ORDER BY Codigo")), S("ESC1|M\nESC2|H\nESN9|M"));
        QCOMPARE(fVuelca(S("SELECT DISTINCT Codigo, Sexo FROM HistGana ORDER BY Codigo")), S("ES01|H\nES02|H\nES03|H"));
        // The males are ESC1 and the new ESN9, the female is ESC2. A recount that overwrote the
        // other user's entry would give 1 male, and an entry counted twice would give 3.
        QCOMPARE(fVuelca(S("SELECT TotalMachos, TotalHembras FROM Explotaciones WHERE Id = '99'"), gConEmpresas()),
                 S("2|1"));
    }

    // ---- printing ----

    // Two ticked lines: the work table holds their (code, guide) pairs and the listing only
    // their exit lines of the working farm; the bar-code box picks the bar-code listing;
    // nothing ticked, an empty listing.
    void impresion() {
        QVERIFY(fSalida(S("ES01")));
        QVERIFY(fSalida(S("ES02"), {{S("GuiaBaja"), S("GB2")}}));
        QVERIFY(fSalida(S("ES03"), {{S("GuiaBaja"), S("GB3")}}));
        // the same code and guide on another farm
        QVERIFY(fSalida(S("ES01"), {{S("IdExp"), S("98")}}));
        QCOMPARE(fFormulaHistorico(), S("{HistGana.IdExp} = '99' And {HistGana.Alta_Baja} = 'B'"));
        clsMensajesGuion guion;
        QPointer<frmConsHist> w = fAbreConTodo();
        QVERIFY(w);
        pMarcaSolo(w, {S("GB1"), S("GB3")});
        pImprime(w, "dos");
        QString texto = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
        // Once means that neither the entry line of the same stay nor the line of farm 98 with the
        // same code and guide was printed.
        QCOMPARE(texto.count(S("ES01")), 1);
        QCOMPARE(texto.count(S("ES03")), 1);
        QVERIFY(!texto.contains(S("ES02")));
        QCOMPARE(fVuelca(S("SELECT Codigo, Guia FROM TempCensoHist ORDER BY Codigo"), gConFiches2()),
                 S("ES01|GB1\nES03|GB3"));

        pMarcaSolo(w, {S("GB2")});
        QTest::mouseClick(w->chkCodBarras, Qt::LeftButton);
        pImprime(w, "barras");
        texto = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
        QVERIFY(texto.contains(S("ES02")) && !texto.contains(S("ES01")) && !texto.contains(S("ES03")));
        // The work table is refilled for each print: the pairs ES01 and ES03 of the previous one
        // are gone.
        QCOMPARE(fVuelca(S("SELECT Codigo, Guia FROM TempCensoHist"), gConFiches2()), S("ES02|GB2"));

        QTest::mouseClick(w->cmdDesSelec, Qt::LeftButton);
        pImprime(w, "ninguno");
        texto = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
        QVERIFY(texto.contains(S("HISTÓRICO DE GANADO")));
        // The codes in this test all begin with "ES0", so this one check covers them all. The
        // heading must still be printed when there is nothing to list.
        QVERIFY(!texto.contains(S("ES0")));
        QCOMPARE(fVuelca(S("SELECT COUNT(*) FROM TempCensoHist"), gConFiches2()), S("0"));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // Both listings of 40 exit lines as their reference pages; "Fecha de Baja" chosen by keys
    // sorts by exit date, then code, both descending.
    void listados() {
        // The configuration outlives the test, so the farm's name is kept here and put back at the
        // end. The fixed name is needed because the listings are compared with stored pages.
        const QString nombre = gConfiguracion().NombreExplotacion;
        gConfiguracion().NombreExplotacion = S("GRANJA DE PRUEBA   ");
        // The remainders vary the columns independently. Animal 12, for example, is female, of
        // breed AB, born 200 days before 15/05/2022, and left on 12/05/2024 with guide GB2 and
        // series S0.
        for (int i = 1; i <= 40; ++i)
            QVERIFY(fSalida(QStringLiteral("ES20000000%1").arg(i, 2, 10, QLatin1Char('0')),
                            {{S("FecNac"), D("15/05/2022").addDays(-40 * (i % 7))},
                             {S("Sexo"), i % 3 ? S("M") : S("H")},
                             {S("Raza"), i % 4 ? S("AA") : S("AB")},
                             {S("FechaBaja"), D("10/05/2024").addDays(i % 5)},
                             {S("GuiaBaja"), QStringLiteral("GB%1").arg(i % 5)},
                             {S("SerieLote"), QStringLiteral("S%1").arg(i % 2)}}));
        clsMensajesGuion guion;
        QPointer<frmConsHist> w = fAbreConTodo();
        QVERIFY(w);
        QTest::mouseClick(w->txtTitulo, Qt::LeftButton);
        QTest::keyClicks(w->txtTitulo, S("Bajas de la prueba"));
        pImprime(w, "LCenHist_C");
        pComparaConReferencia(w->mRutaExporta + S(".pdf"), "LCenHist_C.txt", 2);
        QTest::mouseClick(w->chkCodBarras, Qt::LeftButton);
        pImprime(w, "LCenHistCodBar_C");
        pComparaConReferencia(w->mRutaExporta + S(".pdf"), "LCenHistCodBar_C.txt", 4);

        // A second click takes the bar-code choice off again, so the order is tested on the plain
        // listing.
        QTest::mouseClick(w->chkCodBarras, Qt::LeftButton);
        w->cmbOrden->setFocus();
        QTest::keyClicks(w->cmbOrden, S("Fecha de B"));
        QCOMPARE(w->cmbOrden->currentIndex(), 6);
        pImprime(w, "baja");
        const QString texto = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
        QStringList esperado;
        // The remainder of i by 5 is the number of days after 10/05/2024, so 4 is the latest exit.
        // The expected list starts with 39, 34, 29 down to 4, then 38, 33 and so on.
        for (int resto = 4; resto >= 0; --resto)
            for (int i = 40; i >= 1; --i)
                if (i % 5 == resto) esperado << QStringLiteral("ES20000000%1").arg(i, 2, 10, QLatin1Char('0'));
        QStringList leido;
        // Takes the first word of each printed line that begins with a code, which ignores
        // headings and totals. It relies on the code being the first thing on its line.
        for (const QString& l : texto.split(QLatin1Char('\n')))
            if (l.trimmed().startsWith(S("ES20"))) leido << l.trimmed().section(QLatin1Char(' '), 0, 0);
        QCOMPARE(leido, esperado);
        gConfiguracion().NombreExplotacion = nombre;
        QVERIFY(guion.dialogos().isEmpty());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The tests start this same program again as a child, with the mode as first argument. The
    // modes are handled before the test run, so a child never runs the tests. In a plain start
    // value(1) is empty and matches none of them.
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    if (args.value(1) == QLatin1String("--retiene")) return fCambioRetenido(args);
    if (args.value(1) == QLatin1String("--entrada")) return fEntradaHijo(args);
    return fEjecutaEnMotores<tst_consultahistorico>(argc, argv);
}

#include "tst_consultahistorico.moc"
