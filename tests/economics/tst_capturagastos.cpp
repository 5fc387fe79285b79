// The selection of animals for the cost captures driven offscreen from command 1172 on both
// back-ends: the criteria checks and their messages, every criterion at once, the entry month
// of every year, one record per animal, the census and the history; the capture actions and
// the collections they hand on; the by-date cost and income windows in their three modes; the
// initial costs; a save refused in the middle and a process killed before its commit.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QScopeGuard>
#include <QtTest>
#include <functional>
#include <memory>
#include <tuple>

#include "ProcesoHijo.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "economics/GastosFecha.h"
#include "economics/SeleccionGastos.h"
#include "economics/ui/VentanasEconomia.h"
#include "economics/ui/clsRejillaGastos.h"
#include "economics/ui/frmCapGasIni.h"
#include "economics/ui/frmCapGastExtra.h"
#include "economics/ui/frmConsGastComunes.h"
#include "economics/ui/frmGastosDia.h"
#include "economics/ui/frmGastosFecha.h"
#include "feeding/ui/frmPesosDialogos.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {

// A text that doesn't match dd/MM/yyyy gives an invalid QDate and no error. In clsLinea an invalid
// baja means "no exit", so a mistyped exit date would quietly turn a history animal into a census
// one.
QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

// One line of an animal in the history, with every column a criterion reads.
struct clsLinea {
    // Must be filled by the caller; the other members have working defaults. Its last four
    // characters also stand in for numAbre when that is left empty, so ES0000000001 gets 0001.
    QString codigo;
    QString ab = S("A");
    // baja starts invalid, which marks an animal still on the farm; setting it is what moves the
    // animal to the history in fAnimal. A test that reuses one clsLinea for several animals has to
    // reset baja to QDate() to get back to the census.
    QDate alta = QDate(2024, 1, 10), baja, nacido = QDate(2023, 6, 1);
    // The cause, breed, pen, origin, key and destination codes used here are rows of fMaestros, so
    // a default animal shows full names such as "P1 FERIA". The guides and the series have no
    // master: they exist only because an animal's lines carry them.
    QString numAbre, causaAlta = S("CA"), raza = S("R1"), lote = S("C1"), procedencia = S("P1"), guiaAlta = S("GA1"),
            clave = S("K1"), destino = S("P2"), causaBaja = S("CB"), guiaBaja = S("GB1"), serie = S("S1"), sexo = S("M");
};

// Numbers the history lines. NumHoja is 1 in all of them, so this counter is what tells them
// apart. It isn't set back between tests, so no test may count on a given value.
int gRegistro = 0;

// Writes one HistGana line for farm '01'. Fecha is the exit date on a "B" line and the entry date
// otherwise, while FechaAlta and FechaBaja go on both kinds. GuiaBaja is written on "B" lines
// only, although the struct has GB1 by default: a census animal must not make that guide exist.
// The exit cause and the destination are stored on both kinds.
bool fLinea(const clsLinea& l) {
    ++gRegistro;
    // The values are bound by position: NumHoja, IdExp and PesoCompra are literals in the SQL, and
    // the rest follow the column list. A column added in the middle needs its value at the same
    // place in the list below.
    return gConFiches().fEjecuta(
        S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, Fecha, FechaAlta, FechaBaja, GuiaAlta, "
          "GuiaBaja, NumLote, Sexo, Raza, NumAbre, FecNac, CausaAlta, CausaBaja, Procedencia, Destino, ClavControl, "
          "SerieLote, PesoCompra) VALUES (1, ?, ?, '01', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
        {gRegistro, l.codigo, l.ab, l.ab == QLatin1String("B") ? l.baja : l.alta, l.alta,
         l.baja.isValid() ? QVariant(l.baja) : QVariant(), l.guiaAlta, l.ab == QLatin1String("B") ? l.guiaBaja : QString(),
         l.lote, l.sexo, l.raza, l.numAbre.isEmpty() ? l.codigo.right(4) : l.numAbre,
         l.nacido.isValid() ? QVariant(l.nacido) : QVariant(), l.causaAlta, l.causaBaja, l.procedencia, l.destino,
         l.clave, l.serie});
}

// An animal of the census (its entry line and its Ganado row) or, with an exit date, of the
// history (its entry and exit lines).
bool fAnimal(clsLinea l) {
    // The parameter is a copy, since ab is overwritten here: whatever the caller put in it is
    // lost. The entry line is written in both cases, and for an animal with an exit it already
    // carries the exit date.
    l.ab = S("A");
    if (!fLinea(l)) return false;
    // No Ganado row is written on this branch, which is what keeps the animal out of the census.
    // NumProvi ends in gRegistro, read after fLinea has advanced it, so two stays of one animal
    // get different numbers: ES1 with the counter at 2 gives PES12, and at 4 gives PES14.
    if (l.baja.isValid()) {
        l.ab = S("B");
        return fLinea(l) && gConFiches().fEjecuta(S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, GuiaBaja) "
                                                    "VALUES (?, '2024', ?, '01', ?)"),
                                                  {S("P") + l.codigo + QString::number(gRegistro), l.codigo, l.guiaBaja});
    }
    // NumAbre comes from the code here and not from l.numAbre, so a short number set by hand shows
    // in the history line but not in the census row. The sex goes to the column Macho as the same
    // letter the history holds.
    return gConFiches().fEjecuta(
        S("INSERT INTO Ganado (Codigo, IdExp, FechaAlt, NumLote, Macho, NumAbre, GuiaAlta, Raza, PesoCompra, SerieLote) "
          "VALUES (?, '01', ?, ?, ?, ?, ?, ?, 0, ?)"),
        {l.codigo, l.alta, l.lote, l.sexo, l.codigo.right(4), l.guiaAlta, l.raza, l.serie});
}

// Short form for tests that need only a code. Without the second argument the animal is in the
// census, entered on 10/01/2024 with all the defaults; with a valid date it is in the history.
bool fAnimal(const QString& codigo, const QDate& baja = QDate()) {
    clsLinea l;
    l.codigo = codigo;
    l.baja = baja;
    return fAnimal(l);
}

// Fills the master tables, which sit on the gConTablas connection and not on the farm's.
// initTestCase calls it once per run. The codes ZZ and RX must stay out of these lists, because
// criterios and unaFilaPorAnimal use them as unknown ones.
bool fMaestros() {
    clsConexionBD& t = gConTablas();
    // The statements run in order and stop at the first failure. The DELETE before its INSERT lets
    // the list run again over tables that already hold these codes.
    for (const char* sql :
         {"DELETE FROM Razas WHERE Codigo IN ('R1', 'R2')", "INSERT INTO Razas (Codigo, Nombre) VALUES ('R1', 'RETINTA'), ('R2', 'AVILEÑA')",
          "DELETE FROM Causas WHERE Codigo IN ('CA', 'CB', 'CX')",
          "INSERT INTO Causas (Codigo, Nombre) VALUES ('CA', 'COMPRA'), ('CB', 'VENTA'), ('CX', 'OTRA')",
          "DELETE FROM Procedencias WHERE Codigo IN ('P1', 'P2', 'P3')",
          "INSERT INTO Procedencias (Codigo, Nombre) VALUES ('P1', 'FERIA'), ('P2', 'MATADERO'), ('P3', 'OTRO')",
          "DELETE FROM Lotes WHERE Codigo IN ('C1', 'C2')",
          "INSERT INTO Lotes (Codigo, Nombre) VALUES ('C1', 'CORRAL UNO'), ('C2', 'CORRAL DOS')",
          "DELETE FROM Claves WHERE Codigo IN ('K1', 'K2')", "INSERT INTO Claves (Codigo, Nombre) VALUES ('K1', 'UNO'), ('K2', 'DOS')"})
        if (!t.fEjecuta(S(sql))) return false;
    return true;
}

// Resets the by-date concepts before each test. Two rows of the costs are there to be left out of
// a capture: 0003 is temporary and 0004 belongs to farm '02'. That is why the cost capture shows
// two lines (0001 and 0002) and the income one a single line. A concept added here changes those
// row counts.
bool fConceptos() {
    clsConexionBD& c = gConFiches();
    return c.fEjecuta(S("DELETE FROM GastoExtraordinario")) && c.fEjecuta(S("DELETE FROM IngresosFecha")) &&
           c.fEjecuta(S("INSERT INTO GastoExtraordinario (Codigo, Nombre, IdExp, Temporal) VALUES ('0001', 'VETERINARIO', "
                        "'01', 'N'), ('0002', 'TRANSPORTE', '01', 'N'), ('0003', 'LUZ', '01', 'S'), ('0004', 'OTRA', "
                        "'02', 'N')")) &&
           c.fEjecuta(S("INSERT INTO IngresosFecha (Codigo, Nombre, IdExp, Temporal) VALUES ('0001', 'SUBVENCION', '01', "
                        "'N'), ('0002', 'ESTIERCOL', '01', 'S')"));
}

// Types into a cell of a capture grid: the first key opens the editor, Enter commits.
void pTecleaCelda(clsRejillaGastos* r, int fila, int col, const QString& texto) {
    // The text needs at least one character, as at(0) is read unchecked. The cell has to be
    // current before the first key, and fEditor() is asked for only after it, because that key is
    // what brings the editor up. In the cost windows column 0 is the code, 2 the amount and 3 the
    // date.
    r->setCurrentCell(fila, col);
    QTest::keyClick(r, texto.at(0).toLatin1());
    if (texto.size() > 1) QTest::keyClicks(r->fEditor(), texto.mid(1));
    QTest::keyClick(r->fEditor(), Qt::Key_Return);
}

// Runs `accion` on the modal window of class T once it shows; closes it when still open.
template <class T>
void pCuandoSeMuestre(std::function<void(T*)> accion, bool* visto = nullptr) {
    // Call it before the action that opens the window: a modal window blocks its caller, and the
    // zero timer then fires inside the window's own event loop. The action captures by reference,
    // so its locals must still be alive when the timer fires. Pass `visto` and check it afterwards
    // when nothing else in the test proves that the window opened.
    QTimer::singleShot(0, [accion, visto] {
        QWidget* m = QApplication::activeModalWidget();
        T* w = qobject_cast<T*>(m);
        // The active modal window may be none or of another class; a visible top-level window of
        // class T is then taken instead. qobject_cast needs T to be a Q_OBJECT class.
        if (!w)
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* v = qobject_cast<T*>(t); v && v->isVisible()) w = v;
        QVERIFY(w);
        if (visto) *visto = true;
        accion(w);
        // A QCOMPARE that fails inside `accion` returns from `accion` alone, so control still gets
        // here. Without the close, the modal loop would go on and the test would hang where it
        // opened the window.
        if (w->isVisible()) w->close();
    });
}

// Text copy of both by-date tables, sorted so that two copies compare equal whatever order the
// rows come back in. The table's name heads each entry, so a row written to the wrong table shows
// as a difference. It isn't limited to one farm.
QStringList fVolcadoFecha() {
    QStringList r;
    for (const char* t : {"ImpGastExtra", "ImporteIngresosFecha"})
        for (const QStringList& f : fFilasTexto(gConFiches(), S("SELECT NumIden, Codigo, Importe, Fecha, IdExp FROM %1").arg(S(t))))
            r << S(t) + S(": ") + f.join(S("|"));
    r.sort();
    return r;
}

// Makes the database refuse the inserts that meet `condicion`, written with NEW. for the row.
// SQLite aborts inside the trigger itself; PostgreSQL needs a function, which must exist before
// the trigger that names it. The trigger's name is the same for both tables, so remove one with
// fQuitaDisparador before making the next.
bool fDisparador(bool servidor, const char* tabla, const QString& condicion) {
    clsConexionBD& c = gConFiches();
    if (!servidor)
        return c.fEjecuta(S("CREATE TRIGGER falla_fecha BEFORE INSERT ON ") + S(tabla) + S(" WHEN ") + condicion +
                          S(" BEGIN SELECT RAISE(ABORT, 'prueba'); END"));
    return c.fEjecuta(S("CREATE OR REPLACE FUNCTION falla_fecha() RETURNS trigger AS $$ BEGIN IF ") + condicion +
                      S(" THEN RAISE EXCEPTION 'prueba'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")) &&
           c.fEjecuta(S("CREATE TRIGGER falla_fecha BEFORE INSERT ON ") + S(tabla) +
                      S(" FOR EACH ROW EXECUTE FUNCTION falla_fecha()"));
}

// PostgreSQL names a trigger together with its table, SQLite by itself, so `tabla` is unused
// there. The PostgreSQL function stays behind, and the next fDisparador replaces it.
bool fQuitaDisparador(bool servidor, const char* tabla) {
    return gConFiches().fEjecuta(servidor ? S("DROP TRIGGER falla_fecha ON ") + S(tabla) : S("DROP TRIGGER falla_fecha"));
}

// The child: a selection save held inside an outer unit, never committed.
int fHijo(const QStringList& a) {
    // The arguments are those of procesoMatado: --retiene at 1 and the farm's folder at 2. The
    // codes 2 to 5 tell which step failed: session, unit, costs or incomes. In all four cases
    // "retenido" isn't printed, so the parent's wait can't succeed. Messages are silenced because
    // nobody is there to answer a dialog.
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    // This unit stays open to the end of the function and is never committed, so what both saves
    // write below remains pending while the process sleeps.
    UnidadTrabajo unidad(gConFiches());
    if (!unidad.fValida()) return 3;
    QVector<clsItemFecha> items;
    // 90 shared among three animals is 30 each. ES01 to ES03 differ from the ES1 that the parent
    // stored, so any row of the child that survived the kill would show as an extra one in the
    // dump.
    for (const char* c : {"ES01", "ES02", "ES03"}) items.append({S(c), S("0001"), 90, S("15/03/2024")});
    QString error;
    if (!fGrabaItemsFecha(ClaseFecha::Gastos, items, 3, QDate::currentDate(), error)) return 4;
    if (!fGrabaItemsFecha(ClaseFecha::Ingresos, items, 3, QDate::currentDate(), error)) return 5;
    QTextStream salida(stdout);
    // Printed only after both saves, so the parent knows there is something to undo. The flush
    // matters: output to a pipe is buffered, and without it the line would stay in this process
    // through the whole sleep.
    salida << "retenido\n";
    salida.flush();
    QThread::msleep(60000);
    return 0;
}

}  // namespace

class tst_capturagastos : public QObject {
    Q_OBJECT
public:
    explicit tst_capturagastos(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void apertura();
    void criterios();
    void todosLosCriterios();
    void mesDeTodosLosAnios();
    void anioYMesElegidos();
    void unaFilaPorAnimal();
    void busquedaFallida();
    void accionesHistoricos();
    void accionesHistorial();
    void gastoEntradaSeleccion();
    void codigosDeLargoDistinto();
    void pesos();
    void gastosFechaSeleccion();
    void gastosFechaTecleados();
    void gastosFechaUnAnimal();
    void itemsPorBloques();
    void consulta();
    void gastosIniciales();
    void gastosInicialesTecleados();
    void todoONada();
    void procesoMatado();

private:
    frmCapGastExtra* fAbre() { return fAbreComando<frmCapGastExtra>(m_anfitrion, 1172); }
    // Shows the selection through the task panel. The tests address group 0 of the panel by
    // position: 1 shows, 2 empties the list, 3 costs by date, 4 entry costs, 5 initial costs, 6
    // per-day costs, 7 incomes, 8 sale amounts, 9 weights. An item inserted in the panel shifts
    // these numbers in every test that presses one.
    static void pMuestra(frmCapGastExtra* f) { f->TaskPanel->pPulsa(0, 1); }
    // Codes of the listed rows, sorted so that the tests don't depend on the grid's order.
    // Repeated codes are kept: an animal listed twice makes the comparison fail, which
    // unaFilaPorAnimal relies on.
    static QStringList fCodigos(frmCapGastExtra* f) {
        QStringList r;
        const clsModeloReport* m = f->elGrid->fModelo();
        for (int i = 0; i < m->fNumFilas(); ++i) r << m->fTexto(i, CeldaGastos::Codigo);
        r.sort();
        return r;
    }
    // Created in initTestCase, so it is null until then and when the run is skipped. Declared
    // before m_anfitrion, it is destroyed after it.
    std::unique_ptr<clsGranjaGastos> m_granja;
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;
};

void tst_capturagastos::initTestCase() {
    // A skip in initTestCase skips the whole class for this back-end, and it comes before anything
    // tries to open a farm.
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
    // The expected texts use the Spanish decimal comma, as in "90,00", so the locale is fixed here
    // and not taken from the machine.
    QLocale::setDefault(QLocale(S("es_ES")));
    m_granja = std::make_unique<clsGranjaGastos>(m_motor);
    QVERIFY2(m_granja->fValida(), qPrintable(m_granja->fError()));
    QVERIFY(fMaestros());
    gSesion().formatoImporte = S("###,###,##0.00");
    gSesion().formatoCantidad = S("###,###,##0.00");
    // The host and the windows have to be in place before the first fAbre, which opens command
    // 1172 through m_anfitrion. gastosFechaUnAnimal and consulta go through gEnganches() instead
    // and begin with no selection window at all.
    pInstalaAnfitrion(&m_anfitrion);
    pRegistraVentanasEconomia();
}

void tst_capturagastos::init() {
    // QtTest calls this before each test. The helpers write '01' literally as the farm, so the
    // session's farm must match it again whatever an earlier test did. The concepts are inserted
    // after fVacia, so a test starts with them and without animals.
    gConfiguracion().Explotacion = S("01");
    QVERIFY(m_granja->fVacia());
    QVERIFY(fConceptos());
}

void tst_capturagastos::cleanup() {
    // Runs after each test, also after a failed one. Deferred deletions normally wait for an event
    // loop; sending them here destroys the closed windows now, before the next init works on the
    // same farm data.
    pCierraVentanas<frmCapGastExtra>(m_anfitrion);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_capturagastos::apertura() {
    clsMensajesGuion guion;
    QPointer<frmCapGastExtra> f = fAbre();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), S("Capturas de gastos, ingresos y pesos de entrada/salida"));
    QCOMPARE(f->lblTotal->text(), S("Total 0"));
    QVERIFY(!f->chkHistor->isChecked());
    // These five fields are the exit criteria: exit cause (7), destination (13), the two exit
    // dates (14 and 15) and exit guide (16). They have no meaning for an animal still on the farm,
    // so they are off until the history switch is set.
    for (int i : {7, 13, 14, 15, 16}) QVERIFY(!f->Campo[i]->isEnabled());
    QVERIFY(!f->cmbAnioB->isEnabled());
    QCOMPARE(f->CmbAnio->itemText(0), S("2000"));
    // The list runs from 2000 to next year and ends with the entry for all years, so the last year
    // is the one before the end. Comparing with the current date keeps the test valid in later
    // years.
    QCOMPARE(f->CmbAnio->itemText(f->CmbAnio->count() - 2), QString::number(QDate::currentDate().year() + 1));
    QCOMPARE(f->CmbAnio->currentText(), S("Todos los Años"));
    // The month's name isn't compared, only that something follows the number. Index 2 is March,
    // and twelve months plus the "all" entry make the 13 below.
    QVERIFY(f->cmbMesB->itemText(2).startsWith(S("03| ")) && f->cmbMesB->itemText(2).size() > 4);
    QCOMPARE(f->cmbMesB->count(), 13);
    QCOMPARE(f->CmbMes->currentText(), S("Todos los Meses"));
    QVERIFY(f->chkTodos->isChecked());
    QCOMPARE(f->TaskPanel->fTexto(0, 9), S("Pesos"));
    QCOMPARE(f->TaskPanel->fTexto(1, 9), S("Ir Ficha Crotal"));
    // the history switch enables the exit criteria and goes to the destination
    usuario::pClic(f->chkHistor);
    QVERIFY(f->Campo[16]->isEnabled() && f->cmbMesB->isEnabled());
    QCOMPARE(usuario::fFoco(), f->Campo[13]);
    // a capture action on an empty grid does nothing
    f->TaskPanel->pPulsa(0, 4);
    QVERIFY(guion.dialogos().isEmpty());
}

// The checks as the user leaves the fields forward.
void tst_capturagastos::criterios() {
    QVERIFY(fAnimal(S("FR1234567890")));
    clsMensajesGuion guion;
    QPointer<frmCapGastExtra> f = fAbre();
    QVERIFY(f);
    // Selecting everything first makes the typed text replace what an earlier case left in the
    // field. The Tab at the end is what triggers the check, since the fields are verified on
    // leaving them forward.
    const auto teclea = [&](QLineEdit* campo, const QString& texto) {
        campo->setFocus();
        campo->selectAll();
        usuario::pTeclea(texto);
        usuario::pTecla(Qt::Key_Tab);
    };
    // The answer is queued before the typing because the message comes up while the Tab is being
    // handled. The two refusals differ: fr12345 hasn't the form of an ear tag, while FR0000000000
    // has it but belongs to no animal. After the first, the focus must stay on the field.
    guion.pEncola(Boton::Aceptar);
    teclea(f->Campo[0], S("fr12345"));
    QCOMPARE(guion.textos(), QStringList{S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar")});
    QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
    QCOMPARE(usuario::fFoco(), f->Campo[0]);
    guion.pLimpia();
    guion.pEncola(Boton::Aceptar);
    teclea(f->Campo[0], S("FR0000000000"));
    QCOMPARE(guion.textos(), QStringList{S("Código no exite")});
    guion.pLimpia();
    teclea(f->Campo[0], S("FR1234567890"));
    QVERIFY(guion.dialogos().isEmpty());
    QCOMPARE(usuario::fFoco(), f->Campo[1]);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->Campo[1]->text(), S("7890"));
    // a "to" date left empty takes the "from" date; a "to" before the "from" is refused
    teclea(f->Campo[11], S("01032024"));
    QCOMPARE(f->Campo[11]->text(), S("01/03/2024"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->Campo[12]->text(), S("01/03/2024"));
    guion.pEncola(Boton::Aceptar);
    teclea(f->Campo[12], S("01/02/2024"));
    QCOMPARE(guion.textos(), QStringList{S("Fecha desde debe ser menor o igual que fecha hasta")});
    QCOMPARE(usuario::fFoco(), f->Campo[12]);
    guion.pLimpia();
    // the masters and the farm's lines
    const QList<QPair<int, QString>> casos = {{2, S("Código de Causa no Existe")},    {3, S("Código de Raza no Existe")},
                                              {4, S("Código de Lote no Existe")},     {5, S("Código de Procedencia no Existe")},
                                              {6, S("Guia de Alta no existe")},       {8, S("Clave no Existe")},
                                              {17, S("Lote NO Existe")}};
    // `ack` is set to the opposite of the expected result before each call, so a check that
    // forgets to set it fails the test. ZZ must be refused in all seven fields. Then an empty text
    // passes for the masters, and for fields 6 and 17 the lower-case ga1 and s1 pass although the
    // lines hold GA1 and S1.
    for (const auto& c : casos) {
        bool ack = true;
        guion.pEncola(Boton::Aceptar);
        f->Campo[c.first]->setText(S("ZZ"));
        f->LPVerifCampo(S("Actua"), c.first, ack);
        QVERIFY(!ack);
        QCOMPARE(guion.textos().last(), c.second);
        f->Campo[c.first]->setText(c.first == 17 ? S("s1") : c.first == 6 ? S("ga1") : QString());
        ack = false;
        f->LPVerifCampo(S("Actua"), c.first, ack);
        QVERIFY(ack);
    }
    bool ack = true;
    guion.pEncola(Boton::Aceptar);
    f->Campo[16]->setText(S("GB1"));  // no exit line carries it: the animal is in the census
    f->LPVerifCampo(S("Actua"), 16, ack);
    QVERIFY(!ack);
    QCOMPARE(guion.textos().last(), S("Guia de Baja no existe"));
}

// Twenty criteria at once: only the line that meets every one is listed.
void tst_capturagastos::todosLosCriterios() {
    // The animal that meets everything: in on 10/03/2022, out on 20/05/2023, born on 01/01/2022.
    // The fields not set here keep the struct's defaults, and the criteria typed further down
    // repeat those values, so a changed default has to be changed there too.
    clsLinea buena;
    buena.codigo = S("ES0000000001");
    buena.numAbre = S("0001");
    buena.alta = D("10/03/2022");
    buena.baja = D("20/05/2023");
    buena.nacido = D("01/01/2022");
    QVERIFY(fAnimal(buena));
    // each of these misses one criterion
    const QList<std::function<void(clsLinea&)>> cambios = {
        [](clsLinea& l) { l.numAbre = S("9999"); },         [](clsLinea& l) { l.causaAlta = S("CX"); },
        [](clsLinea& l) { l.raza = S("R2"); },              [](clsLinea& l) { l.lote = S("C2"); },
        [](clsLinea& l) { l.procedencia = S("P3"); },       [](clsLinea& l) { l.guiaAlta = S("GA2"); },
        [](clsLinea& l) { l.clave = S("K2"); },             [](clsLinea& l) { l.nacido = D("01/01/2020"); },
        [](clsLinea& l) { l.alta = D("10/04/2022"); },      [](clsLinea& l) { l.destino = S("P3"); },
        [](clsLinea& l) { l.causaBaja = S("CX"); },         [](clsLinea& l) { l.baja = D("21/05/2023"); },
        [](clsLinea& l) { l.guiaBaja = S("GB2"); },         [](clsLinea& l) { l.serie = S("S2"); },
        [](clsLinea& l) { l.sexo = S("H"); },               [](clsLinea& l) { l.alta = D("10/03/2021"); },
        [](clsLinea& l) { l.baja = D("20/05/2022"); },      [](clsLinea& l) { l.baja = D("20/06/2023"); }};
    // The codes run from ES0000000100 to ES0000000117, one for each change. The change is applied
    // last, so it wins over the common short number 0001. The last three changes repeat a date
    // with another fault: the entry in 2021, the exit in 2022 and the exit in June.
    for (int i = 0; i < cambios.size(); ++i) {
        clsLinea l = buena;
        l.codigo = QStringLiteral("ES00000001%1").arg(i, 2, 10, QLatin1Char('0'));
        l.numAbre = S("0001");
        cambios[i](l);
        QVERIFY(fAnimal(l));
    }
    QPointer<frmCapGastExtra> f = fAbre();
    QVERIFY(f);
    f->chkHistor->setChecked(true);
    const QStringList textos = {S("ES0000000001"), S("0001"), S("CA"), S("R1"), S("C1"), S("P1"),
                                S("GA1"), S("CB"), S("K1"), S("01/01/2022"), S("01/01/2022"), S("01/03/2022"),
                                S("31/03/2022"), S("P2"), S("20/05/2023"), S("20/05/2023"), S("GB1"), S("S1")};
    // The position in `textos` is the index in Campo: 7 exit cause, 8 key, 9 and 10 birth from and
    // to, 11 and 12 entry, 13 destination, 14 and 15 exit, 16 exit guide, 17 series. setText skips
    // the checks made on leaving a field, so the texts must already be in their final form.
    for (int i = 0; i < textos.size(); ++i) f->Campo[i]->setText(textos[i]);
    f->chkMacho->setChecked(true);
    f->CmbAnio->setCurrentText(S("2022"));
    // Month lists count from 0: index 2 is March for the entry, and index 4 below is May for the
    // exit.
    f->CmbMes->setCurrentIndex(2);
    f->cmbAnioB->setCurrentText(S("2023"));
    f->cmbMesB->setCurrentIndex(4);
    pMuestra(f);
    QCOMPARE(fCodigos(f), QStringList{S("ES0000000001")});
    // without the code every other animal misses one of the nineteen criteria left
    f->Campo[0]->clear();
    pMuestra(f);
    QCOMPARE(fCodigos(f), QStringList{S("ES0000000001")});
    // the sex, years and months alone leave out the five animals that miss one of them
    for (int i = 0; i < textos.size(); ++i) f->Campo[i]->clear();
    pMuestra(f);
    // 18 changed animals plus the good one are 19, and 14 remain. The five left out are the entry
    // in April, the sex H, the entry in 2021, the exit in 2022 and the exit in June. The exit on
    // 21/05/2023 stays in, as it misses only the exact date range.
    QCOMPARE(fCodigos(f).size(), cambios.size() + 1 - 5);
}

void tst_capturagastos::mesDeTodosLosAnios() {
    // March of any year must list ES00, ES01 and ES04. 31/03/2023 and 01/03/2024 are the first and
    // last day of the month and count; 01/04/2023 falls one day after it and 15/02/2024 in the
    // month before.
    const char* const fechas[] = {"05/03/2021", "31/03/2023", "01/04/2023", "15/02/2024", "01/03/2024"};
    for (int i = 0; i < 5; ++i) {
        clsLinea l;
        l.codigo = S("ES0") + QString::number(i);
        l.alta = D(fechas[i]);
        QVERIFY(fAnimal(l));
    }
    QPointer<frmCapGastExtra> f = fAbre();
    QVERIFY(f);
    f->CmbMes->setCurrentIndex(2);
    QCOMPARE(f->CmbAnio->currentText(), S("Todos los Años"));
    pMuestra(f);
    QCOMPARE(fCodigos(f), (QStringList{S("ES00"), S("ES01"), S("ES04")}));
    QCOMPARE(f->lblTotal->text(), S("Total 3"));
}

// The year chosen with the mouse and the month with the keys, then "Mostrar" clicked: the
// animals that came in that month of that year.
void tst_capturagastos::anioYMesElegidos() {
    // Only 31/03/2023 meets both choices. 01/04/2023 shares the year alone, and 05/03/2021 and
    // 15/03/2024 the month alone, so a filter that ignored either list would show more than ES01.
    const char* const fechas[] = {"05/03/2021", "31/03/2023", "01/04/2023", "15/03/2024"};
    for (int i = 0; i < 4; ++i) {
        clsLinea l;
        l.codigo = S("ES0") + QString::number(i);
        l.alta = D(fechas[i]);
        QVERIFY(fAnimal(l));
    }
    QPointer<frmCapGastExtra> f = fAbre();
    QVERIFY(f);
    const int anio = f->CmbAnio->findText(S("2023"));
    QVERIFY(anio >= 0);
    f->CmbAnio->setFocus();
    QVERIFY(usuario::fEligeConRaton(f->CmbAnio, anio));
    QCOMPARE(f->CmbAnio->currentText(), S("2023"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(f->CmbMes));
    QVERIFY(usuario::fEligeConTeclas(f->CmbMes, 2));
    QVERIFY(f->CmbMes->currentText().startsWith(S("03")));
    // A real click on the item's widget, where pMuestra presses the item by its position; this
    // also covers the path from the mouse to the action.
    QTest::mouseClick(f->TaskPanel->fWidgetItem(0, 1), Qt::LeftButton);
    QCOMPARE(fCodigos(f), QStringList{S("ES01")});
    QCOMPARE(f->lblTotal->text(), S("Total 1"));
}

// An animal with three stays is listed once, with the line of the rule; again the same.
void tst_capturagastos::unaFilaPorAnimal() {
    clsLinea l;
    l.codigo = S("ES1");
    // Two closed stays, told apart by their guides: G1 with exit guide BG1, G2 with BG2. The third
    // stay, added afterwards, has no exit date and so gives the animal its only census row.
    for (const auto& [alta, baja, guia] : {std::tuple{"01/01/2022", "01/03/2022", "G1"},
                                           std::tuple{"01/06/2022", "01/09/2022", "G2"}}) {
        l.alta = D(alta);
        l.baja = D(baja);
        l.guiaAlta = S(guia);
        l.guiaBaja = S("B") + S(guia);
        QVERIFY(fAnimal(l));
    }
    l.alta = D("01/01/2024");
    l.baja = QDate();
    l.guiaAlta = S("G3");
    l.raza = S("RX");  // no such breed
    QVERIFY(fAnimal(l));
    // an entry line without its census row
    clsLinea fuera;
    // Written with fLinea alone, so it has no Ganado row. The census search has to leave it out
    // even though its entry line is complete.
    fuera.codigo = S("ES2");
    fuera.ab = S("A");
    QVERIFY(fLinea(fuera));
    QPointer<frmCapGastExtra> f = fAbre();
    QVERIFY(f);
    // The second round shows that a search replaces the list and doesn't add to it. The row must
    // come from the open stay G3, not from the older entry lines, and the unknown breed RX leaves
    // its cell empty without dropping the animal.
    for (int vez = 0; vez < 2; ++vez) {
        pMuestra(f);
        QCOMPARE(fCodigos(f), QStringList{S("ES1")});
        const clsModeloReport* m = f->elGrid->fModelo();
        QCOMPARE(m->fTexto(0, CeldaGastos::GuiaAlta), S("G3"));
        QCOMPARE(m->fTexto(0, CeldaGastos::Raza), QString());
        QCOMPARE(m->fTexto(0, CeldaGastos::Procedencia), S("P1 FERIA"));
        QCOMPARE(m->fTexto(0, CeldaGastos::Causa), S("CA COMPRA"));
        QCOMPARE(m->fTexto(0, CeldaGastos::Sexo), S("MACHO"));
        QCOMPARE(m->fTexto(0, CeldaGastos::FechaAlta), S("01/01/2024"));
        QVERIFY(m->fValor(0, CeldaGastos::Marca).toBool());
    }
    f->chkHistor->setChecked(true);
    pMuestra(f);
    QCOMPARE(fCodigos(f), QStringList{S("ES1")});
    // In the history the open stay doesn't count, and of the two closed ones the later wins: G2,
    // which ended on 01/09/2022, over G1, which ended on 01/03/2022.
    QCOMPARE(f->elGrid->fModelo()->fTexto(0, CeldaGastos::GuiaAlta), S("G2"));
    QCOMPARE(f->lblTotal->text(), S("Total 1"));
    // "Eliminar Todo"
    f->TaskPanel->pPulsa(0, 2);
    QCOMPARE(f->lblTotal->text(), S("Total 0"));
}

// A search whose read fails says so, the grid empty; the same search finds the animal once the
// read works again.
void tst_capturagastos::busquedaFallida() {
    QVERIFY(fAnimal(S("ES1")));
    clsMensajesGuion guion;
    QPointer<frmCapGastExtra> f = fAbre();
    QVERIFY(f);
    // Renaming a column makes the read fail on both back-ends while the data stays whole, so the
    // same search can succeed once the name is back.
    const auto fRenombra = [](const char* de, const char* a) {
        return gConFiches().fEjecuta(S("ALTER TABLE HistGana RENAME COLUMN ") + S(de) + S(" TO ") + S(a));
    };
    QVERIFY(fRenombra("NumAbre", "NumAbreX"));
    {
        // Gives the column its name back at the end of this block, also when a check inside
        // returns early. Without it the next fLinea would fail on the missing column, and with it
        // the tests that follow.
        auto vuelve = qScopeGuard([&] { QVERIFY(fRenombra("NumAbreX", "NumAbre")); });
        guion.pEncola(Boton::Aceptar);
        pMuestra(f);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QVERIFY(!guion.textos().first().trimmed().isEmpty());
        QCOMPARE(f->lblTotal->text(), S("Total 0"));
    }
    guion.pLimpia();
    pMuestra(f);
    QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
    QCOMPARE(fCodigos(f), QStringList{S("ES1")});
}

// Census mode: the two history-only actions say so; nothing opens.
void tst_capturagastos::accionesHistoricos() {
    QVERIFY(fAnimal(S("ES1")));
    clsMensajesGuion guion;
    QPointer<frmCapGastExtra> f = fAbre();
    QVERIFY(f);
    pMuestra(f);
    // Items 6 and 8 are the per-day costs and the sale amounts. The script is emptied in each
    // round so that its texts hold just the message of the item pressed.
    for (int item : {6, 8}) {
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        f->TaskPanel->pPulsa(0, item);
        QCOMPARE(guion.textos(), QStringList{S("Esta opción es válida solo para Históricos")});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QVERIFY(!QApplication::activeModalWidget());
    }
}

// History mode: the sale amounts get each animal's exit guide, the per-day costs open.
void tst_capturagastos::accionesHistorial() {
    clsLinea l;
    l.codigo = S("ES2");
    l.baja = D("05/05/2024");
    l.guiaBaja = S("GB7");
    QVERIFY(fAnimal(l));
    QVERIFY(fAnimal(S("ES3")));
    QVector<QPair<QString, QString>> recibidos;
    const auto antes = gEnganches().frmCapImpVenta;
    // Stands in for the sale amounts window and keeps what it is handed. ES3 is still in the
    // census, so the history selection passes on only ES2 with its own exit guide GB7. The former
    // hook goes back at the end because this one refers to a local of the test.
    gEnganches().frmCapImpVenta = [&](const QVector<QPair<QString, QString>>& a) { recibidos = a; };
    QPointer<frmCapGastExtra> f = fAbre();
    QVERIFY(f);
    f->chkHistor->setChecked(true);
    pMuestra(f);
    f->TaskPanel->pPulsa(0, 8);
    QCOMPARE(recibidos, (QVector<QPair<QString, QString>>{{S("ES2"), S("GB7")}}));
    QVERIFY(f->mColVenta.isEmpty());
    bool visto = false;
    pCuandoSeMuestre<frmCapGastVariables>([&](frmCapGastVariables*) { QCOMPARE(f->mColVari.size(), 1); }, &visto);
    f->TaskPanel->pPulsa(0, 6);
    QVERIFY(visto);
    gEnganches().frmCapImpVenta = antes;
}

// "Gast. Entrada": the entry-cost grid of the farm's concepts, imputing its shares.
void tst_capturagastos::gastoEntradaSeleccion() {
    QVERIFY(m_granja->fGastoComun(S("0001"), S("TRANSPORTE")));
    for (const char* c : {"ES1", "ES2", "ES3"}) QVERIFY(fAnimal(S(c)));
    clsMensajesGuion guion;
    QPointer<frmCapGastExtra> f = fAbre();
    QVERIFY(f);
    pMuestra(f);
    // nothing ticked: the grid opens with an empty collection
    usuario::pClic(f->cmdDesSelec);
    bool visto = false;
    pCuandoSeMuestre<frmConsGastComunes>([&](frmConsGastComunes* v) {
        QVERIFY(f->mColComun.isEmpty());
        QCOMPARE(v->fRejilla()->rowCount(), 1);
    }, &visto);
    f->TaskPanel->pPulsa(0, 4);
    QVERIFY(visto);
    usuario::pClic(f->cmdTodos);
    // The amount typed is the total for the selection: 90,00 over three ticked animals stores 30
    // for each. fBoton(2) saves. The rows read afterwards prove that the window opened, so `visto`
    // isn't needed here.
    pCuandoSeMuestre<frmConsGastComunes>([&](frmConsGastComunes* v) {
        QCOMPARE(f->mColComun.size(), 3);
        pTecleaCelda(v->fRejilla(), 0, 2, S("90,00"));
        v->fBoton(2)->click();
    });
    f->TaskPanel->pPulsa(0, 4);
    QVERIFY(f->mColComun.isEmpty());  // released when the window returned
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumIden, codigo, Importe, IdExp FROM ImpGastComun ORDER BY NumIden")),
             (QVector<QStringList>{{"ES1", "0001", "30", "01"}, {"ES2", "0001", "30", "01"}, {"ES3", "0001", "30", "01"}}));
    QVERIFY(guion.dialogos().isEmpty());
}

// Animal and concept codes of different lengths ("ES1" with "23", "ES12" with "3"): every
// animal still gets every concept, and the by-date window hands back one item per animal and
// concept.
void tst_capturagastos::codigosDeLargoDistinto() {
    // Put together without a separator, ES1 with 23 and ES12 with 3 both read ES123. A collection
    // keyed that way would lose one of the two pairs, so these lengths have to stay as they are
    // for the test to mean anything.
    QVERIFY(m_granja->fGastoComun(S("3"), S("TRANSPORTE")));
    QVERIFY(m_granja->fGastoComun(S("23"), S("SEGURO")));
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO GastoExtraordinario (Codigo, Nombre, IdExp, Temporal) "
                                    "VALUES ('3', 'HERRAJE', '01', 'N'), ('23', 'PAJA', '01', 'N')")));
    for (const char* c : {"ES1", "ES12"}) QVERIFY(fAnimal(S(c)));
    clsMensajesGuion guion;
    QPointer<frmCapGastExtra> f = fAbre();
    QVERIFY(f);
    pMuestra(f);
    usuario::pClic(f->cmdTodos);
    pCuandoSeMuestre<frmConsGastComunes>([&](frmConsGastComunes* v) {
        clsRejillaGastos* r = v->fRejilla();
        QCOMPARE(r->rowCount(), 2);
        // The amount is chosen by the concept's code, not by the row, so the grid's order doesn't
        // matter. Shared between two animals, 10 for concept 3 gives 5 each and 20 for concept 23
        // gives 10 each.
        for (int i = 0; i < r->rowCount(); ++i) pTecleaCelda(r, i, 2, r->fTexto(i, 0) == S("3") ? S("10") : S("20"));
        v->fBoton(2)->click();
    });
    f->TaskPanel->pPulsa(0, 4);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumIden, codigo, Importe FROM ImpGastComun ORDER BY NumIden, codigo")),
             (QVector<QStringList>{{"ES1", "23", "10"}, {"ES1", "3", "5"}, {"ES12", "23", "10"}, {"ES12", "3", "5"}}));
    // Goes in with one entry per animal and comes back with one per animal and concept: two
    // animals by the four concepts 0001, 0002, 3 and 23 make eight. 0003 is temporary and 0004
    // belongs to another farm, so neither appears.
    clsColeccion<clsGastosExtras> coleccion;
    for (const char* c : {"ES1", "ES12"}) {
        clsGastosExtras g;
        g.mNumIden = S(c);
        QVERIFY(coleccion.fAnade(g, g.mNumIden));
    }
    pCuandoSeMuestre<frmConsGastExtra>([&](frmConsGastExtra* v) { v->fBoton(2)->click(); });
    {
        frmConsGastExtra v(f);
        v.fPrepara(coleccion, QString());
    }
    QStringList items;
    for (const clsGastosExtras& g : coleccion) items << g.mNumIden + QLatin1Char('/') + g.mCodigo;
    items.sort();
    QCOMPARE(items, (QStringList{S("ES1/0001"), S("ES1/0002"), S("ES1/23"), S("ES1/3"), S("ES12/0001"), S("ES12/0002"),
                                 S("ES12/23"), S("ES12/3")}));
    QVERIFY(guion.dialogos().isEmpty());
}

// "Pesos": the census gives bAlta true and the entry guide; the history bAlta false, the exit
// guide and the exit date.
void tst_capturagastos::pesos() {
    clsLinea l;
    l.codigo = S("ES1");
    l.guiaAlta = S("GA7");
    l.lote = S("C2");
    QVERIFY(fAnimal(l));
    // The same struct goes on, so ES2 keeps the entry guide GA7. The empty mGuiaA checked for the
    // history therefore shows that the window leaves the guide out, not that the animal lacks one.
    l.codigo = S("ES2");
    l.baja = D("05/05/2024");
    l.guiaBaja = S("GB7");
    QVERIFY(fAnimal(l));
    QPointer<frmCapGastExtra> f = fAbre();
    QVERIFY(f);
    pMuestra(f);
    bool visto = false;
    pCuandoSeMuestre<frmCapPesos>([&](frmCapPesos* v) {
        QVERIFY(!v->Campo[1]->isEnabled() && !v->Campo[2]->isEnabled());
        QCOMPARE(f->mColPesos.size(), 1);
        const clsPesos& p = f->mColPesos.first();
        QCOMPARE(p.mCodigo, S("ES1"));
        QCOMPARE(p.mGuiaA, S("GA7"));
        QVERIFY(p.mGuiaB.isEmpty());
        QCOMPARE(p.mFecha, S("10/01/2024"));
        QCOMPARE(p.mCorral, S("C2"));
    }, &visto);
    f->TaskPanel->pPulsa(0, 9);
    QVERIFY(visto);
    f->chkHistor->setChecked(true);
    pMuestra(f);
    // Already true from the census round; without the reset the last check would pass even if the
    // second window didn't open.
    visto = false;
    pCuandoSeMuestre<frmCapPesos>([&](frmCapPesos* v) {
        QVERIFY(v->Campo[1]->isEnabled() && v->Campo[2]->isEnabled());
        QCOMPARE(f->mColPesos.size(), 1);
        const clsPesos& p = f->mColPesos.first();
        QCOMPARE(p.mCodigo, S("ES2"));
        QCOMPARE(p.mGuiaB, S("GB7"));
        QCOMPARE(p.mFechaBaja, S("05/05/2024"));
        QVERIFY(p.mGuiaA.isEmpty());
    }, &visto);
    f->TaskPanel->pPulsa(0, 9);
    QVERIFY(visto);
    QVERIFY(f->mColPesos.isEmpty());
}

// "Gast. por Fecha" and "Ingreso Varios" over a selection.
void tst_capturagastos::gastosFechaSeleccion() {
    for (const char* c : {"ES1", "ES2", "ES3"}) QVERIFY(fAnimal(S(c)));
    clsMensajesGuion guion;
    QPointer<frmCapGastExtra> f = fAbre();
    QVERIFY(f);
    pMuestra(f);
    // Both rounds use the same concept and date, so the second must update the three rows instead
    // of adding three more: 90 over three is 30, then 60 over three is 20. A selection has no
    // single animal whose line could be removed, and button 1 is off.
    for (int vez = 0; vez < 2; ++vez) {
        pCuandoSeMuestre<frmConsGastExtra>([&](frmConsGastExtra* v) {
            QCOMPARE(v->windowTitle(), S("Gastos por Fecha Guia...: "));
            QVERIFY(!v->fBoton(1)->isEnabled());
            // the non-temporary concepts of the farm
            QCOMPARE(v->fRejilla()->rowCount(), 2);
            QCOMPARE(v->fRejilla()->fTexto(0, 2), S("0,00"));
            pTecleaCelda(v->fRejilla(), 0, 2, vez == 0 ? S("90") : S("60"));
            pTecleaCelda(v->fRejilla(), 0, 3, S("150324"));
            QCOMPARE(v->fRejilla()->fTexto(0, 3), S("15/03/2024"));
            v->fBoton(2)->click();
        });
        f->TaskPanel->pPulsa(0, 3);
        // three items of a third each; the second save updates them; the untouched line writes nothing
        const QString parte = vez == 0 ? S("30") : S("20");
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumIden, Codigo, Importe, IdExp FROM ImpGastExtra ORDER BY NumIden")),
                 (QVector<QStringList>{{"ES1", "0001", parte, "01"}, {"ES2", "0001", parte, "01"}, {"ES3", "0001", parte, "01"}}));
    }
    QVector<QVector<QVariant>> m;
    long n = 0;
    QVERIFY(gConFiches().fDameMatriz(S("SELECT Fecha FROM ImpGastExtra"), {}, m, n));
    for (const auto& fila : m) QCOMPARE(fFechaDeValor(fila.value(0)), D("15/03/2024"));
    // the incomes: an amount without date is dated today
    pCuandoSeMuestre<frmConsIngresosFecha>([&](frmConsIngresosFecha* v) {
        QCOMPARE(v->fRejilla()->rowCount(), 1);
        // Letters don't stay as an amount: the cell shows 0,00 again and no message comes up. Then
        // 7,5 with the decimal comma, shared among three, is stored as 2.5.
        pTecleaCelda(v->fRejilla(), 0, 2, S("abc"));
        QCOMPARE(v->fRejilla()->fTexto(0, 2), S("0,00"));
        pTecleaCelda(v->fRejilla(), 0, 2, S("7,5"));
        v->fBoton(2)->click();
    });
    f->TaskPanel->pPulsa(0, 7);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumIden, Codigo, Importe FROM ImporteIngresosFecha ORDER BY NumIden")),
             (QVector<QStringList>{{"ES1", "0001", "2.5"}, {"ES2", "0001", "2.5"}, {"ES3", "0001", "2.5"}}));
    QVERIFY(gConFiches().fDameMatriz(S("SELECT Fecha FROM ImporteIngresosFecha"), {}, m, n));
    QCOMPARE(fFechaDeValor(m.value(0).value(0)), QDate::currentDate());
    QVERIFY(guion.dialogos().isEmpty());
}

// "Gast. por Fecha" as a user works it: the second line's amount cell clicked and typed, the
// arrow keys to its date and to the first line, "Grabar" clicked; the rows saved.
void tst_capturagastos::gastosFechaTecleados() {
    for (const char* c : {"ES1", "ES2"}) QVERIFY(fAnimal(S(c)));
    clsMensajesGuion guion;
    QPointer<frmCapGastExtra> f = fAbre();
    QVERIFY(f);
    QTest::mouseClick(f->TaskPanel->fWidgetItem(0, 1), Qt::LeftButton);
    QCOMPARE(f->lblTotal->text(), S("Total 2"));
    QStringList conceptos;
    bool visto = false;
    pCuandoSeMuestre<frmConsGastExtra>([&](frmConsGastExtra* v) {
        clsRejillaGastos* r = v->fRejilla();
        QCOMPARE(r->rowCount(), 2);
        conceptos = {r->fTexto(0, 0), r->fTexto(1, 0)};
        QVERIFY(usuario::fClicEn(r, r->model()->index(1, 2)));
        usuario::pTeclea(S("60"));
        usuario::pTecla(Qt::Key_Return);
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(r));
        QCOMPARE(r->currentRow(), 1);
        QCOMPARE(r->currentColumn(), 2);
        usuario::pTecla(Qt::Key_Right);
        usuario::pTeclea(S("150324"));
        usuario::pTecla(Qt::Key_Return);
        usuario::pTecla(Qt::Key_Up);
        usuario::pTeclea(S("160324"));
        usuario::pTecla(Qt::Key_Return);
        usuario::pTecla(Qt::Key_Left);
        usuario::pTeclea(S("90"));
        usuario::pTecla(Qt::Key_Return);
        QCOMPARE(r->fTexto(0, 2), S("90,00"));
        QCOMPARE(r->fTexto(0, 3), S("16/03/2024"));
        QCOMPARE(r->fTexto(1, 2), S("60,00"));
        QCOMPARE(r->fTexto(1, 3), S("15/03/2024"));
        usuario::pClic(v->fBoton(2));
        QVERIFY(!v->isVisible());
    }, &visto);
    QTest::mouseClick(f->TaskPanel->fWidgetItem(0, 3), Qt::LeftButton);
    QVERIFY(visto);
    QCOMPARE(conceptos, (QStringList{S("0001"), S("0002")}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumIden, Codigo, Importe FROM ImpGastExtra ORDER BY NumIden, Codigo")),
             (QVector<QStringList>{{"ES1", "0001", "45"}, {"ES1", "0002", "30"}, {"ES2", "0001", "45"}, {"ES2", "0002", "30"}}));
    QVector<QVector<QVariant>> m;
    long n = 0;
    QVERIFY(gConFiches().fDameMatriz(S("SELECT Codigo, Fecha FROM ImpGastExtra ORDER BY NumIden, Codigo"), {}, m, n));
    QCOMPARE(m.size(), 4);
    for (const auto& fila : m)
        QCOMPARE(fFechaDeValor(fila.value(1)), fila.value(0).toString() == S("0001") ? D("16/03/2024") : D("15/03/2024"));
    QVERIFY(guion.dialogos().isEmpty());
}

// One animal, from the card's hook: the full amount; "Borrar Linea"; the date checks.
void tst_capturagastos::gastosFechaUnAnimal() {
    // The hook must already be set, or calling it would throw. Its second argument picks the mode:
    // false opens the capture, as here, and true the read-only query that consulta tests. With a
    // single animal the amount isn't divided, so 12.5 is stored whole.
    QVERIFY(gEnganches().frmConsGastExtra);
    clsMensajesGuion guion;
    pCuandoSeMuestre<frmConsGastExtra>([&](frmConsGastExtra* v) {
        QCOMPARE(v->windowTitle(), S("Gastos por Fecha Num...: ES1"));
        pTecleaCelda(v->fRejilla(), 0, 2, S("12.5"));
        QCOMPARE(v->fRejilla()->fTexto(0, 2), S("12,50"));
        guion.pEncola(Boton::Aceptar);
        pTecleaCelda(v->fRejilla(), 1, 3, S("31132024"));
        QCOMPARE(guion.textos(), QStringList{S("Formato de Fecha inválido")});
        QVERIFY(v->fRejilla()->fTexto(1, 3).isEmpty());
        v->fBoton(2)->click();
    });
    gEnganches().frmConsGastExtra(S("ES1"), false);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumIden, Codigo, Importe FROM ImpGastExtra")),
             (QVector<QStringList>{{"ES1", "0001", "12.5"}}));
    QVector<QVector<QVariant>> m;
    long n = 0;
    QVERIFY(gConFiches().fDameMatriz(S("SELECT Fecha FROM ImpGastExtra"), {}, m, n));
    QCOMPARE(fFechaDeValor(m.value(0).value(0)), QDate::currentDate());
    // "Borrar Linea": a 0 with a date removes that item only, an amount every item of the concept
    QVector<clsItemFecha> items = {{S("ES1"), S("0002"), 5, S("01/02/2024")}, {S("ES1"), S("0002"), 6, S("02/02/2024")},
                                   {S("ES1"), S("0001"), 7, S("01/02/2024")}};
    QString error;
    QVERIFY(fGrabaItemsFecha(ClaseFecha::Gastos, items, 1, QDate::currentDate(), error));
    pCuandoSeMuestre<frmConsGastExtra>([&](frmConsGastExtra* v) {
        QVERIFY(v->fBoton(1)->isEnabled());
        pTecleaCelda(v->fRejilla(), 1, 3, S("01/02/2024"));
        v->fRejilla()->setCurrentCell(1, 2);
        v->fBoton(1)->click();
        QCOMPARE(v->fRejilla()->rowCount(), 1);
        pTecleaCelda(v->fRejilla(), 0, 2, S("20"));
        v->fBoton(1)->click();
        QCOMPARE(v->fRejilla()->rowCount(), 0);
    });
    gEnganches().frmConsGastExtra(S("ES1"), false);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumIden, Codigo, Importe FROM ImpGastExtra")),
             (QVector<QStringList>{{"ES1", "0002", "6"}}));
}

// The items are written by blocks: what each one leaves is what writing them one after another
// leaves (a key met again takes over the row an earlier item stored, a code typed in other case
// is the same key, the stored rows of a day keep their date, an undated item without amount is
// skipped and one with amount is dated today), across a block's end too.
void tst_capturagastos::itemsPorBloques() {
    // A fixed day stands for today, so the undated item has a known date to compare with, whenever
    // the test is run.
    const QDate hoy(2024, 6, 15);
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ImpGastExtra (NumIden, Codigo, Importe, Fecha, IdExp) VALUES "
                                    "('ES1', '0001', 1, ?, '01'), ('ES1', '0001', 2, ?, '01'), ('ES9', '0001', 3, ?, '01')"),
                                  {QDate(2024, 2, 1), QDate(2024, 2, 2), QDate(2024, 2, 1)}));
    // Amounts are halved, as the number of animals passed is 2. ES1 goes from 1 to 5 and keeps its
    // date. ES2 gets 10, then es2 replaces it with 15 and the stored code stays ES2. " ES3 " loses
    // its blanks and gets 20. The second row of ES1 and the one of ES9 aren't touched.
    QVector<clsItemFecha> items = {{S("ES1"), S("0001"), 10, S("01/02/2024")},  // the stored row of the day
                                   {S("ES2"), S("0001"), 20, S("01/02/2024")},  // a new row
                                   {S("es2"), S("0001"), 30, S("01/02/2024")},  // the same key: takes it over
                                   {S("ES2"), S("0002"), 0, S("")},             // nothing to store
                                   {S(" ES3 "), S("0002"), 40, S("")}};         // dated today
    // Each EL code comes twice, 600 items apart, and the later amount must win. EL5 comes first
    // with 5 and again with 605, so it ends at 302.5. The two are far apart on purpose, to make a
    // repeated key meet a row written well before it.
    for (int i = 0; i < 1200; ++i) items.append({S("EL%1").arg(i % 600), S("0001"), double(i), S("03/02/2024")});
    QString error;
    QVERIFY2(fGrabaItemsFecha(ClaseFecha::Gastos, items, 2, hoy, error), qPrintable(error));
    QVector<QStringList> esperadas = {{"ES1", "0001", "5", "01/02/2024"},  {"ES1", "0001", "2", "02/02/2024"},
                                      {"ES2", "0001", "15", "01/02/2024"}, {"ES3", "0002", "20", "15/06/2024"},
                                      {"ES9", "0001", "3", "01/02/2024"}};
    QVector<QStringList> lotes;
    for (int i = 0; i < 600; ++i)
        lotes.append({S("EL%1").arg(i), S("0001"), QString::number((i + 600) / 2.0), S("03/02/2024")});
    // The query orders the codes as text, where EL10 comes before EL2, so the expected rows are
    // sorted the same way. EL comes before ES, which is why they go in front.
    std::sort(lotes.begin(), lotes.end());
    esperadas = lotes + esperadas;
    QVector<QStringList> filas;
    QVector<QVector<QVariant>> m;
    long n = 0;
    QVERIFY(gConFiches().fDameMatriz(S("SELECT NumIden, Codigo, Importe, Fecha FROM ImpGastExtra WHERE IdExp = '01' "
                                       "ORDER BY NumIden, Fecha"),
                                     {}, m, n));
    for (const auto& f : m)
        filas.append({f.value(0).toString(), f.value(1).toString(), QString::number(f.value(2).toDouble()),
                      fFechaDeValor(f.value(3)).toString(S("dd/MM/yyyy"))});
    QCOMPARE(filas, esperadas);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM ImpGastExtra WHERE NumIden = 'ES2'")),
             (QVector<QStringList>{{"1"}}));
}

void tst_capturagastos::consulta() {
    QString error;
    // Of these four items the query for ES1 shows two: 0001 and the temporary 0003. 0009 has no
    // concept row and isn't listed, and the fourth belongs to ES2. Both must still be stored at
    // the end, since only the selected line is removed.
    QVERIFY(fGrabaItemsFecha(ClaseFecha::Gastos,
                             {{S("ES1"), S("0001"), 5, S("01/02/2024")}, {S("ES1"), S("0003"), 6, S("02/02/2024")},
                              {S("ES1"), S("0009"), 7, S("01/02/2024")}, {S("ES2"), S("0001"), 8, S("01/02/2024")}},
                             1, QDate::currentDate(), error));
    pCuandoSeMuestre<frmConsGastExtra>([&](frmConsGastExtra* v) {
        QCOMPARE(v->windowTitle(), S("Consulta Gastos Extraordinarios Num...: ES1"));
        QVERIFY(!v->fBoton(2)->isEnabled());
        // the temporary concept's item too; the one whose concept is gone not
        QCOMPARE(v->fRejilla()->rowCount(), 2);
        QCOMPARE(v->fRejilla()->fTexto(0, 2), S("5,00"));
        QCOMPARE(v->fRejilla()->fTexto(0, 3), S("01/02/2024"));
        v->fRejilla()->setCurrentCell(0, 2);
        // A digit would open the editor in a capture; in this mode it must not. Removing a line
        // still works, with the line made current first.
        QTest::keyClick(v->fRejilla(), '9');
        QVERIFY(!v->fRejilla()->fEditando());
        v->fRejilla()->setCurrentCell(1, 2);
        v->fBoton(1)->click();
    });
    gEnganches().frmConsGastExtra(S("ES1"), true);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumIden, Codigo FROM ImpGastExtra ORDER BY NumIden, Codigo")),
             (QVector<QStringList>{{"ES1", "0001"}, {"ES1", "0009"}, {"ES2", "0001"}}));
}

void tst_capturagastos::gastosIniciales() {
    for (const char* c : {"ES1", "ES2", "ES3"}) QVERIFY(fAnimal(S(c)));
    QVERIFY(fAnimal(S("ES4"), D("01/05/2024")));
    clsMensajesGuion guion;
    QPointer<frmCapGastExtra> f = fAbre();
    QVERIFY(f);
    f->chkHistor->setChecked(false);
    pMuestra(f);
    QCOMPARE(f->lblTotal->text(), S("Total 3"));
    // an empty selection: nothing, the window stays
    usuario::pClic(f->cmdDesSelec);
    // With nothing ticked, accepting has nobody to share among: no message and the window stays
    // open, so it is pCuandoSeMuestre that closes it.
    pCuandoSeMuestre<frmCapGasIni>([&](frmCapGasIni* v) {
        v->LPBoton(2);
        QVERIFY(v->isVisible());
    });
    f->TaskPanel->pPulsa(0, 5);
    QVERIFY(guion.dialogos().isEmpty());
    // both empty: 0 for every animal
    QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET PrecioCompra = 9, Transporte = 9")));
    usuario::pClic(f->cmdTodos);
    guion.pEncola(Boton::Aceptar);
    pCuandoSeMuestre<frmCapGasIni>([&](frmCapGasIni* v) {
        QCOMPARE(v->windowTitle(), S("Captura Gastos Iniciales."));
        // its own heading in place of the weights capture's
        QStringList rotulos;
        for (const QLabel* l : v->findChildren<QLabel*>()) rotulos << l->text();
        QVERIFY(rotulos.contains(S("Imputación de Gastos iniciales")));
        QVERIFY(!rotulos.contains(S("Imputación de Pesos")));
        v->LPBoton(2);
    });
    f->TaskPanel->pPulsa(0, 5);
    QCOMPARE(guion.textos(), QStringList{S("Proceso finalizado correctamente")});
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM HistGana WHERE PrecioCompra = 0 AND Transporte = 0")),
             (QVector<QStringList>{{"3"}}));
    // the history: four animals, 1.000,00 typed; letters are not typed
    f->chkHistor->setChecked(true);
    // The three new animals join ES4 in the history, so the amounts are shared among four:
    // 1.000,00 gives 250 and 40 gives 10. The shares must reach the entry and exit lines alike,
    // eight in HistGana, and the CLineGan rows too. A single DISTINCT row proves that none was
    // missed.
    for (const char* c : {"ES5", "ES6", "ES7"}) QVERIFY(fAnimal(S(c), D("01/05/2024")));
    pMuestra(f);
    QCOMPARE(f->lblTotal->text(), S("Total 4"));
    guion.pLimpia();
    guion.pEncola(Boton::Aceptar);
    pCuandoSeMuestre<frmCapGasIni>([&](frmCapGasIni* v) {
        v->Campo[0]->setFocus();
        usuario::pTeclea(S("abc"));
        QCOMPARE(v->Campo[0]->text(), QString());
        v->Campo[0]->setText(S("1.000,00"));
        v->Campo[1]->setText(S("40"));
        v->LPBoton(2);
    });
    f->TaskPanel->pPulsa(0, 5);
    QCOMPARE(guion.textos(), QStringList{S("Proceso finalizado correctamente")});
    for (const char* t : {"HistGana", "CLineGan"})
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT DISTINCT PrecioCompra, Transporte FROM %1 WHERE Codigo IN "
                                             "('ES4', 'ES5', 'ES6', 'ES7')").arg(S(t))),
                 (QVector<QStringList>{{"250", "10"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM HistGana WHERE Codigo IN ('ES4', 'ES5', 'ES6', 'ES7')")),
             (QVector<QStringList>{{"8"}}));
}

// "Gast. Iniciales" typed: the purchase price and the transport, Tab between them, "Aceptar"
// clicked; each shown animal gets its share.
void tst_capturagastos::gastosInicialesTecleados() {
    for (const char* c : {"ES1", "ES2"}) QVERIFY(fAnimal(S(c)));
    clsMensajesGuion guion;
    QPointer<frmCapGastExtra> f = fAbre();
    QVERIFY(f);
    QTest::mouseClick(f->TaskPanel->fWidgetItem(0, 1), Qt::LeftButton);
    QCOMPARE(f->lblTotal->text(), S("Total 2"));
    guion.pEncola(Boton::Aceptar);
    bool visto = false;
    // The price field must have the focus as the window opens, since the typing starts without a
    // click. 1000 and 40 between two animals leave 500 and 20.
    pCuandoSeMuestre<frmCapGasIni>([&](frmCapGasIni* v) {
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(v->Campo[0]));
        usuario::pTeclea(S("1000"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(v->Campo[1]));
        usuario::pTeclea(S("40"));
        usuario::pClic(v->Boton[2]);
    }, &visto);
    QTest::mouseClick(f->TaskPanel->fWidgetItem(0, 5), Qt::LeftButton);
    QVERIFY(visto);
    QCOMPARE(guion.textos(), QStringList{S("Proceso finalizado correctamente")});
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT DISTINCT PrecioCompra, Transporte FROM HistGana WHERE Codigo IN ('ES1', 'ES2')")),
             (QVector<QStringList>{{"500", "20"}}));
}

// A selection save whose fourth insert is refused writes nothing and says so.
void tst_capturagastos::todoONada() {
    const bool servidor = m_granja->fEsServidor();
    QString error;
    // One row is stored in each table beforehand, with the concept and date the windows will type.
    // The refused save would change it from 1 to 10 (50 over five animals), so the comparison also
    // covers an update that has to be undone, not just inserts.
    QVERIFY(fGrabaItemsFecha(ClaseFecha::Gastos, {{S("ES1"), S("0001"), 1, S("01/01/2024")}}, 1, QDate::currentDate(), error));
    QVERIFY(fGrabaItemsFecha(ClaseFecha::Ingresos, {{S("ES1"), S("0001"), 1, S("01/01/2024")}}, 1, QDate::currentDate(), error));
    for (const char* c : {"ES1", "ES2", "ES3", "ES4", "ES5"}) QVERIFY(fAnimal(S(c)));
    QPointer<frmCapGastExtra> f = fAbre();
    QVERIFY(f);
    pMuestra(f);
    for (const auto& [tabla, item] : {std::pair{"ImpGastExtra", 3}, std::pair{"ImporteIngresosFecha", 7}}) {
        const QStringList antes = fVolcadoFecha();
        QVERIFY(fDisparador(servidor, tabla, S("NEW.NumIden = 'ES4'")));
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        // Takes the base class, so the same steps serve the cost window and the income window.
        const auto escribe = [](clsVentanaGastosFecha* v) {
            pTecleaCelda(v->fRejilla(), 0, 2, S("50"));
            pTecleaCelda(v->fRejilla(), 0, 3, S("01/01/2024"));
            v->fBoton(2)->click();
        };
        if (item == 3) pCuandoSeMuestre<frmConsGastExtra>(escribe);
        else pCuandoSeMuestre<frmConsIngresosFecha>(escribe);
        f->TaskPanel->pPulsa(0, item);
        // The trigger goes away before the results are compared: a failed comparison leaves the
        // test at once, and a trigger left in place would refuse later inserts for ES4.
        QVERIFY(fQuitaDisparador(servidor, tabla));
        QCOMPARE(guion.textos().size(), 1);
        // Only the beginning of the message is compared, since the text after the line break can
        // differ between the two back-ends.
        QVERIFY(guion.textos().first().startsWith(S("Grabando el Fichero\n")));
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(fVolcadoFecha(), antes);
    }
}

void tst_capturagastos::procesoMatado() {
    QString error;
    // Gives the dump a row to compare, so `antes` isn't empty and a kill that damaged stored data
    // would be noticed as well.
    QVERIFY(fGrabaItemsFecha(ClaseFecha::Gastos, {{S("ES1"), S("0001"), 1, S("15/03/2024")}}, 1, QDate::currentDate(), error));
    const QStringList antes = fVolcadoFecha();
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The child is this same program, which main sends to fHijo on seeing --retiene. It opens the
    // farm by its folder, so it works on the parent's data. Its error output is passed through to
    // the parent's, where a failed start can be read.
    p.start(QCoreApplication::applicationFilePath(), {S("--retiene"), m_granja->fDatos().fCarpeta()});
    // The kill has to wait for this line. Earlier the child might have written nothing yet, and
    // unchanged tables would then prove nothing.
    QVERIFY(fEsperaLinea(&p, "retenido"));
    p.kill();
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(fVolcadoFecha(), antes);
    // the files are free again
    QVERIFY(fGrabaItemsFecha(ClaseFecha::Gastos, {{S("ES2"), S("0001"), 3, S("15/03/2024")}}, 1, QDate::currentDate(), error));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Looked at before QtTest reads the arguments, as --retiene isn't an option it knows. value(1)
    // gives an empty text when there is no argument, so a plain start goes on to the tests.
    if (args.value(1) == QLatin1String("--retiene")) return fHijo(args);
    return fEjecutaEnMotores<tst_capturagastos>(argc, argv);
}

#include "tst_capturagastos.moc"
