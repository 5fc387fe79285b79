// The exit weight query and the exit estimate listing driven offscreen from their commands:
// the state on opening, the filter checks and their messages, the display and the animal card
// it opens, the print choice and both prints.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QtTest>
#include <memory>

#include "FixtureSalidas.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/clsRegistroVentanas.h"
#include "framework/ui/frmHelp.h"
#include "herd/ui/VentanasRebano.h"
#include "herd/ui/fGanado.h"
#include "movements/salidas/ui/frmConsPesosSalida.h"
#include "movements/salidas/ui/frmListSalida.h"
#include "platform/clsConexionBD.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "shell/Comandos.h"

using namespace salidas;

// Drives two windows through their command numbers, 1247 for the weight query and 1234 for the
// estimate listing, on one database engine per instance. The slots put animals in the farms with
// fAnimal, act on the window through its own methods or simulated keys and clicks, then read the
// grid, the labels, the scripted dialogs or the printed PDF. QtTest runs init and cleanup around
// each test, so animals and windows do not pass from one to the next. The farm fixture, the
// session globals, the window registry and the shared tables do last, so a test that changes those
// has to put them back or clear its own rows first.
class tst_ventanassalida : public QObject {
    Q_OBJECT
public:
    // Only keeps the engine; the databases are opened in initTestCase, where QSKIP and QVERIFY can
    // work.
    explicit tst_ventanassalida(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void apertura();
    void camposPesos();
    void muestraYFicha();
    void sinExplotaciones();
    void ayudasYTeclas();
    void nivelesYExplotacionSinFichero();
    void fichaDesdeLaRejilla();
    void imprimePesos();
    void listadoEstima();

private:
    // Opens the query by its command, so the way from option to window is exercised too. The
    // host's list is emptied first, which makes the size check count this window alone; a window
    // opened earlier in the same test would drop out of the list that cleanup walks. Returns null
    // when the command opens none, several or another type, so callers check the result before
    // using it.
    frmConsPesosSalida* fAbrePesos() {
        m_anfitrion.ventanas.clear();
        pEjecutaOpcion(1247);
        if (m_anfitrion.ventanas.size() != 1) return nullptr;
        return qobject_cast<frmConsPesosSalida*>(m_anfitrion.ventanas.first().data());
    }
    // Null until initTestCase has passed its server check; the tests dereference it without
    // asking.
    std::unique_ptr<clsGranjaGastos> m_granja;
    // Windows opened by a command are found in its list, which is how the tests reach them and how
    // cleanup deletes them.
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;
};

void tst_ventanassalida::initTestCase() {
    // A skip here skips every test of the instance. It stands before the farm is created, because
    // only the PostgreSQL run needs a server.
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
    // Fixes comma decimals and dotted thousands for default QLocale objects, whatever the machine
    // uses. QLocale::system() is not changed by this, which matters for the month names checked in
    // apertura.
    QLocale::setDefault(QLocale(S("es_ES")));
    m_granja = std::make_unique<clsGranjaGastos>(m_motor);
    QVERIFY2(m_granja->fValida(), qPrintable(m_granja->fError()));
    QVERIFY(fPreparaMaestros());
    gSesion().formatoCantidad = S("###,###,##0.00");
    pInstalaAnfitrion(&m_anfitrion);
    pRegistraVentanasEstimaSalida();
    // The hook answers yes at once, so nothing that asks through it stops the run to wait for a
    // key.
    gEnganches().fPideClaveAcceso = [] { return true; };
}

// When this check fails QtTest does not run the test that follows. Rows that tests add through
// gConTablas or gConEmpresas are deleted by those tests themselves.
void tst_ventanassalida::init() { QVERIFY(fVaciaGranjas(*m_granja)); }

// Also runs after a failed check, which leaves the test early with its windows still open.
void tst_ventanassalida::cleanup() {
    // An entry can already be null when a test has deleted its window; qobject_cast then gives
    // null and the entry is passed over.
    for (auto& v : m_anfitrion.ventanas)
        if (auto* w = qobject_cast<QWidget*>(v.data())) {
            w->close();
            delete w;
        }
    m_anfitrion.ventanas.clear();
}

void tst_ventanassalida::apertura() {
    clsMensajesGuion guion;
    QPointer<frmConsPesosSalida> f = fAbrePesos();
    QVERIFY(f);
    // Opening loads nothing; rows come only with the display action.
    QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 0);
    QVERIFY(f->chkTodos->isChecked());
    QVERIFY(f->optExp[0]->isChecked());
    QCOMPARE(f->optExp[0]->text(), S("Explotación Actual"));
    QCOMPARE(f->CmbAnio->currentText(), S("Todos los Años"));
    QCOMPARE(f->CmbMes->currentText(), S("Todos los Meses"));
    // the month names in the system's own language
    QCOMPARE(f->CmbMes->itemText(0), S("01| ") + QLocale::system().toString(QDate(2000, 1, 1), S("MMMM")));
    QCOMPARE(f->cmbAgrupa->currentText(), S("Lote"));
    QCOMPARE(f->cmbOrden->currentText(), S("Lote"));
    // No blank at the end here, unlike the "Total 3 " that a display writes.
    QCOMPARE(f->lblTotal->text(), S("Total 0"));
    // "Imprimir " with an empty grid does nothing (no dialog)
    f->pAccion(3);
    QVERIFY(guion.dialogos().isEmpty());
}

void tst_ventanassalida::camposPesos() {
    clsMensajesGuion guion;
    QPointer<frmConsPesosSalida> f = fAbrePesos();
    QVERIFY(f);
    // LPVerifCampo answers through this flag. The test does not reset it between calls, so an
    // accepted value has to set it back to true after a rejection.
    bool ack = true;
    // The display fills kilo bounds left empty: 0 below and 9999 above.
    f->pAccion(1);
    QCOMPARE(f->Campo[10]->text(), S("0"));
    QCOMPARE(f->Campo[11]->text(), S("9999"));
    f->Campo[10]->clear();
    f->Campo[11]->setText(S("500"));
    // Checking the upper bound also fills the empty lower one with 0, and 0 to 500 is a valid
    // range. With 600 below, the same check is refused.
    f->LPVerifCampo(S("Actua"), 11, ack);
    QVERIFY(ack);
    QCOMPARE(f->Campo[10]->text(), S("0"));
    f->Campo[10]->setText(S("600"));
    guion.pEncola(Boton::Aceptar);
    f->LPVerifCampo(S("Actua"), 11, ack);
    QVERIFY(!ack);
    QCOMPARE(guion.dialogos().last().mensaje, S("Cantidad DESDE debe ser menor o igual que Cantidad HASTA"));
    // typed bounds with decimals and thousands stay the same numbers however often they are checked
    f->Campo[10]->setText(S("250,5"));
    f->Campo[11]->setText(S("1.250,25"));
    // The second pass reads what the first one wrote: "1.250,25" becomes "1250,25" and must still
    // mean 1250.25. The bounds have to be compared as numbers, since as text "1250,25" sorts
    // before "250,5" and the range would be refused.
    for (int vez = 0; vez < 2; ++vez) {
        f->LPVerifCampo(S("Actua"), 10, ack);
        QVERIFY(ack);
        f->LPVerifCampo(S("Actua"), 11, ack);
        QVERIFY(ack);
        QCOMPARE(f->Campo[10]->text(), S("250,5"));
        QCOMPARE(f->Campo[11]->text(), S("1250,25"));
    }
    f->Campo[8]->setText(S("10/03/2024"));
    f->Campo[9]->setText(S("01/03/2024"));
    guion.pEncola(Boton::Aceptar);
    f->LPVerifCampo(S("Actua"), 9, ack);
    QVERIFY(!ack);
    QCOMPARE(guion.dialogos().last().mensaje, S("Fecha desde debe ser menor o igual que fecha hasta"));
    // An empty end date is not an error: it takes the start date, giving a range of one day.
    f->Campo[9]->clear();
    f->LPVerifCampo(S("Actua"), 9, ack);
    QVERIFY(ack);
    QCOMPARE(f->Campo[9]->text(), S("10/03/2024"));
    f->Campo[0]->setText(S("fr1234"));
    guion.pEncola(Boton::Aceptar);
    f->LPVerifCampo(S("Actua"), 0, ack);
    QVERIFY(!ack);
    QCOMPARE(guion.dialogos().last().mensaje, S("Crotal Incorrecto"));
    QCOMPARE(guion.dialogos().last().titulo, S("Error en D.I.B"));
    QCOMPARE(guion.dialogos().last().texto, S("Compruebe el D.I.B. antes de continuar"));
    f->Campo[2]->setText(S("zz"));
    guion.pEncola(Boton::Aceptar);
    f->LPVerifCampo(S("Actua"), 2, ack);
    QVERIFY(!ack);
    QCOMPARE(guion.dialogos().last().mensaje, S("Código de Raza no Existe"));
    // Four answers were queued, one for each rejected value, and all four have been used by a
    // dialog.
    QCOMPARE(guion.pendientes(), 0);
}

void tst_ventanassalida::muestraYFicha() {
    clsGranjaGastos& g = *m_granja;
    // The same batch code goes into farms 01 and 02, to show that the query keeps them apart.
    const QMap<QString, QVariant> lote{{S("SerieLote"), S("P1")}, {S("FechaNac"), D("01/01/2024")}};
    QVERIFY(fAnimal(g, S("01"), S("ES0000000201"), 300, 1.2, 550, D("01/03/2024"), lote));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000202"), 300, 1.2, 550, D("01/03/2024"),
                    {{S("SerieLote"), S("P1")}, {S("FechaNac"), D("01/02/2024")}}));
    QVERIFY(fAnimal(g, S("02"), S("ES0000000203"), 300, 1.2, 550, D("01/03/2024"), lote));
    QString pedido;
    // Stands in for the census card: it notes the condition it was asked for and returns null, so
    // no card opens. It holds a reference to the local variable pedido, so it is taken out of the
    // registry below, before the variable ends.
    clsRegistroVentanas::pRegistra(S("fGanado"), [&pedido](const clsPeticionVentana& p) -> QObject* {
        pedido = p.ElCodigo;
        return nullptr;
    });
    clsMensajesGuion guion;
    QPointer<frmConsPesosSalida> f = fAbrePesos();
    QVERIFY(f);
    // one birth date alone adds no condition
    f->Campo[6]->setText(S("01/02/2024"));
    // Option 0 is the current farm; with this one the animal of farm 02 is read too.
    f->optExp[1]->setChecked(true);
    // Noted before the display, which visits the other farm's database, to compare once it has
    // finished.
    const QString antes = gConFiches().mBaseDatos();
    f->pAccion(1);
    // Two of the three animals were born on 01/01/2024, before the date typed. Taken as a lower
    // bound, that date would leave one row.
    QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 3);
    QCOMPARE(f->lblTotal->text(), S("Total 3 "));
    const clsModeloReport* m = f->elGrid->fModelo();
    int deOtra = -1;
    // Looks the row up by its tag in column 2, so the test does not depend on the order of the
    // farms.
    for (int i = 0; i < m->fNumFilas(); ++i)
        if (m->fTexto(i, 2) == S("ES0000000203")) deOtra = i;
    QVERIFY(deOtra >= 0);
    // Column 18 carries the batch heading with its count. It says 1 although P1 has three animals
    // in all, because the two in farm 01 belong to another group.
    QVERIFY(m->fTexto(deOtra, 18).startsWith(S("1   Lote P1")));
    // The request must name farm 02, where the animal lives, and not the working farm.
    f->pAbreAnimal(deOtra);
    QCOMPARE(pedido, S(" Where Codigo = 'ES0000000203' and IdExp='02'"));
    pedido.clear();
    f->pAbreAnimal(-1);  // a group row
    QVERIFY(pedido.isEmpty());
    clsRegistroVentanas::pQuita(S("fGanado"));
    QVERIFY(guion.dialogos().isEmpty());
    // the session still works on the working farm
    QCOMPARE(gConFiches().mBaseDatos(), antes);
    // The name alone does not show where statements go, so a row is written and then counted on
    // both sides: none in farm 02, one in the working farm.
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp) VALUES ('ES0000000299', '299', '01')")));
    QCOMPARE(g.fCuentaEn(S("02"), S("SELECT COUNT(*) FROM Ganado WHERE Codigo = 'ES0000000299'")), 0);
    QCOMPARE(g.fCuenta(S("SELECT COUNT(*) FROM Ganado WHERE Codigo = 'ES0000000299'")), 1);
}

// The farms to visit cannot be read: the reason is said instead of an empty census.
void tst_ventanassalida::sinExplotaciones() {
    clsGranjaGastos& g = *m_granja;
    // With an animal in the farm, the empty grid at the end comes from the failed read and not
    // from a lack of data.
    QVERIFY(fAnimal(g, S("01"), S("ES0000000211"), 300, 1.2, 550, D("01/03/2024"), {{S("SerieLote"), S("P1")}}));
    clsMensajesGuion guion;
    QPointer<frmConsPesosSalida> f = fAbrePesos();
    QVERIFY(f);
    clsConexionBD& e = gConEmpresas();
    // Renaming the table makes the read fail while the connection stays usable. The window is
    // still on the current farm option, so the list of farms is needed even then.
    QVERIFY(e.fEjecuta(S("ALTER TABLE Explotaciones RENAME TO ExplotacionesFuera")));
    // Puts the table back on every way out, including a failed check, since other tests need it.
    const auto vuelve = qScopeGuard([&e] { e.fEjecuta(S("ALTER TABLE ExplotacionesFuera RENAME TO Explotaciones")); });
    guion.pEncola(Boton::Aceptar);
    f->pAccion(1);
    QCOMPARE(guion.dialogos().size(), 1);
    QCOMPARE(guion.dialogos().first().titulo, S("Error"));
    QVERIFY(guion.dialogos().first().mensaje.startsWith(S("No se han podido leer las explotaciones")));
    QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 0);
}

// F1 on each field with a lookup opens its list; the kilos fields take digits only.
void tst_ventanassalida::ayudasYTeclas() {
    clsGranjaGastos& g = *m_granja;
    QVERIFY(fAnimal(g, S("01"), S("ES0000000231"), 300, 1.2, 550, D("01/03/2024"), {{S("SerieLote"), S("P3")}}));
    // Deleting first lets the insert succeed whether or not a ZZ row is already there.
    for (const char* t : {"Procedencias", "Claves", "Lotes"}) {
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ") + S(t) + S(" WHERE Codigo = 'ZZ'")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ") + S(t) + S(" (Codigo, Nombre) VALUES ('ZZ', 'PRUEBA')")));
    }
    // Kept out of the loop because this table names its text column Descripcion, not Nombre.
    QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Granjas WHERE Codigo = 'G9'")));
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Granjas (Codigo, Descripcion) VALUES ('G9', 'NAVE')")));
    clsMensajesGuion guion;
    QPointer<frmConsPesosSalida> f = fAbreComando<frmConsPesosSalida>(m_anfitrion, 1247);
    QVERIFY(f);
    // Each pair is a field index and the table that the query of its list must mention.
    const QPair<int, const char*> ayudas[] = {{0, "HistGana"}, {2, "Razas"},   {3, "Procedencias"},
                                              {4, "Claves"},   {5, "Lotes"},   {13, "Ganado"},
                                              {15, "Granjas"}, {16, "RazaTra"}, {17, "TipoCanal"}};
    for (const auto& [campo, tabla] : ayudas) {
        f->Campo[campo]->setFocus();
        // Focus can arrive only after events are processed, so the test polls for it before
        // sending the key.
        QTRY_COMPARE(QApplication::focusWidget(), f->Campo[campo]);
        QTest::keyClick(f->Campo[campo], Qt::Key_F1);
        frmHelp* h = fVentanaAbierta<frmHelp>();
        QVERIFY2(h, tabla);
        QVERIFY2(h->stQuery.contains(S(tabla)), qPrintable(h->stQuery));
        // The list has to go before the next turn, or the search for an open one could find it
        // again; the check for no list further down relies on this as well.
        h->close();
        delete h;
    }
    // a field without a list opens none
    f->Campo[1]->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), f->Campo[1]);
    QTest::keyClick(f->Campo[1], Qt::Key_F1);
    QVERIFY(!fVentanaAbierta<frmHelp>());
    // the kilos: letters are not taken
    for (int campo : {10, 11}) {
        f->Campo[campo]->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), f->Campo[campo]);
        QTest::keyClicks(f->Campo[campo], S("abc"));
        QCOMPARE(f->Campo[campo]->text(), QString());
        QTest::keyClicks(f->Campo[campo], S("450"));
        QCOMPARE(f->Campo[campo]->text(), S("450"));
    }
    QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
}

// Every farm's animals, grouped by farm unit, farm and batch; a farm listed without its file
// is passed over without a message. The total after the estimate step counts the grid's rows
// (groups too), the total at the end the animals.
void tst_ventanassalida::nivelesYExplotacionSinFichero() {
    // Two farms with two batches of two animals each make 8, all in farm unit G1, with tags such
    // as ES01PA0.
    clsGranjaGastos& g = *m_granja;
    for (const char* farm : {"01", "02"})
        for (const char* lote : {"PA", "PB"})
            for (int i = 0; i < 2; ++i)
                QVERIFY(fAnimal(g, S(farm), S("ES") + S(farm) + S(lote) + QString::number(i), 300, 1.2, 550,
                                D("01/03/2024"), {{S("SerieLote"), S(lote)}, {S("Granja"), S("G1")}}));
    QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = '3'")));
    QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES ('3', 'GRANJA SIN FICHERO')")));
    clsMensajesGuion guion;
    QPointer<frmConsPesosSalida> f = fAbreComando<frmConsPesosSalida>(m_anfitrion, 1247);
    QVERIFY(f);
    // (on its mark: the button is wider than its mark and text)
    QTest::mouseClick(f->optExp[1], Qt::LeftButton, {}, QPoint(8, f->optExp[1]->height() / 2));
    QVERIFY(f->optExp[1]->isChecked());
    // Runs the estimate step alone to read its total, which the full display below replaces.
    f->pPasoEstimaciones();
    // 1 farm unit + 2 farms + 4 batches + 8 animals
    QCOMPARE(f->lblTotal->text(), S("Total 15 "));
    QTest::mouseClick(f->TaskPanel->fWidgetItem(0, 1), Qt::LeftButton);  // "Mostrar Datos"
    // Removed before the checks, any of which can leave the test early and let the extra farm
    // reach the next one.
    QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = '3'")));
    QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
    QCOMPARE(f->lblTotal->text(), S("Total 8 "));
    const clsModeloReport* m = f->elGrid->fModelo();
    // All the animals share one farm unit, so the tree has a single root; farms hang from it and
    // batches from them.
    QCOMPARE(m->rowCount(), 1);
    const QModelIndex granja = m->index(0, 0);
    QCOMPARE(m->fNivelGrupo(granja), 0);
    QVERIFY(granja.data().toString().startsWith(S("Granja: G1")));
    QCOMPARE(m->rowCount(granja), 2);
    const QModelIndex dos = m->index(1, 0, granja);
    QCOMPARE(m->fNivelGrupo(dos), 1);
    QCOMPARE(dos.data().toString(), S("idExp: 02 EMPRESA DOS"));
    QCOMPARE(m->rowCount(dos), 2);
    const QModelIndex partida = m->index(0, 0, dos);
    QCOMPARE(m->fNivelGrupo(partida), 2);
    QVERIFY2(partida.data().toString().startsWith(S("Num Animales: 2   Lote PA")), qPrintable(partida.data().toString()));
    QCOMPARE(m->rowCount(partida), 2);
    // Goes from a place in the tree to the data row that fTexto expects; column 1 there holds the
    // farm.
    QCOMPARE(m->fTexto(m->fFilaDe(m->index(0, 0, partida)), 1), S("02 EMPRESA DOS"));
    // the farm units open, everything below them folded
    QVERIFY(f->elGrid->isExpanded(granja));
    QVERIFY(!f->elGrid->isExpanded(dos));
}

// A double click on an animal opens its census card; the query waits, disabled, until the
// card closes.
void tst_ventanassalida::fichaDesdeLaRejilla() {
    clsGranjaGastos& g = *m_granja;
    // a complete census row: the card checks its fields as it shows them
    QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Causas WHERE Codigo = 'C1'")));
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre) VALUES ('C1', 'COMPRA')")));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000241"), 300, 1.2, 550, D("01/03/2024"),
                    {{S("SerieLote"), S("P4")}, {S("FechaNac"), D("01/01/2024")}, {S("Macho"), S("M")},
                     {S("CausaAlt"), S("C1")}}));
    // Registers the real census card, where muestraYFicha used a stub under the same name.
    pRegistraVentanasRebano();
    clsMensajesGuion guion;
    QPointer<frmConsPesosSalida> f = fAbreComando<frmConsPesosSalida>(m_anfitrion, 1247);
    QVERIFY(f);
    QTest::mouseClick(f->TaskPanel->fWidgetItem(0, 1), Qt::LeftButton);
    // Batches start folded, and the view gives an empty rectangle for a row that is not showing,
    // so there would be no point to click on.
    f->elGrid->expandAll();
    // Data row 0, the only animal, at the tag column.
    const QModelIndex animal = f->elGrid->fModelo()->fIndiceDe(0, 2);
    QVERIFY(animal.isValid());
    const QRect celda = f->elGrid->visualRect(animal);
    QVERIFY(!celda.isEmpty());
    QTest::mouseClick(f->elGrid->viewport(), Qt::LeftButton, {}, celda.center());
    QTest::mouseDClick(f->elGrid->viewport(), Qt::LeftButton, {}, celda.center());
    // Control returns here with the card still open, so the query is held back by being disabled
    // and not by a blocking dialog.
    QPointer<fGanado> ficha = fVentanaAbierta<fGanado>();
    QVERIFY2(ficha, qPrintable(guion.textos().join(S("|"))));
    QCOMPARE(ficha->Campo[0]->text().trimmed(), S("ES0000000241"));
    QVERIFY(!f->isEnabled());
    ficha->close();
    QVERIFY(f->isEnabled());
    // The pointer turns null by itself if closing already destroyed the card, and deleting null
    // does nothing.
    delete ficha.data();
    clsRegistroVentanas::pQuita(S("fGanado"));
}

void tst_ventanassalida::imprimePesos() {
    clsGranjaGastos& g = *m_granja;
    QVERIFY(fAnimal(g, S("01"), S("ES0000000211"), 300, 2, 500, D("01/03/2024"), {{S("SerieLote"), S("P9")}}));
    clsMensajesGuion guion;
    QPointer<frmConsPesosSalida> f = fAbrePesos();
    QVERIFY(f);
    f->pAccion(1);
    QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 1);
    QTemporaryDir salida;
    // The path has no extension; the print adds ".pdf". The folder and its files go when the test
    // ends.
    f->mRutaExporta = QDir(salida.path()).filePath(S("pesos"));
    guion.pEncola(0);  // the way out prints nothing
    f->pAccion(3);
    QVERIFY(!QFile::exists(f->mRutaExporta + S(".pdf")));
    // The choice offers two buttons of its own: 11 prints the animals and 12 the summary by batch.
    QCOMPARE(guion.dialogos().last().botonesPropios.size(), 2);
    QCOMPARE(guion.dialogos().last().botonesPropios.first().first, 11);
    guion.pEncola(12);
    f->pAccion(3);
    const QString texto = clsFicherosInforme::fTextoPdf(f->mRutaExporta + S(".pdf"));
    // The heading shows the bounds that the display filled in for the empty kilo fields, and says
    // that no date was given.
    QVERIFY2(texto.contains(S("Kilos entre 0 y 9999, Sin Fecha Determinada")), qPrintable(texto));
    QVERIFY(texto.contains(S("Lote P9")));
    QVERIFY(!texto.contains(S("ES0000000211")));  // the summary shows the batches only
    // Prints over the same file. The summary did not hold the tag, so finding it now proves that
    // the file was written again.
    guion.pEncola(11);
    f->pAccion(3);
    QVERIFY(clsFicherosInforme::fTextoPdf(f->mRutaExporta + S(".pdf")).contains(S("ES0000000211")));
}

void tst_ventanassalida::listadoEstima() {
    clsGranjaGastos& g = *m_granja;
    // The two animals differ only in tag and breed, so the breed filter alone decides which one is
    // printed.
    QVERIFY(fAnimal(g, S("01"), S("ES0000000221"), 300, 1.3, 500, D("01/03/2024"), {{S("Raza"), S("01")}}));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000222"), 300, 1.3, 500, D("01/03/2024"), {{S("Raza"), S("02")}}));
    clsMensajesGuion guion;
    m_anfitrion.ventanas.clear();
    pEjecutaOpcion(1234);
    QCOMPARE(m_anfitrion.ventanas.size(), 1);
    QPointer<frmListSalida> f = qobject_cast<frmListSalida*>(m_anfitrion.ventanas.first().data());
    QVERIFY(f);
    QCOMPARE(f->Campo[0]->toolTip(), S("T=TODOS  / A=ALGUNOS  / D=DESDE "));
    bool ack = true;
    // Lower case is accepted: "a" stands for ALGUNOS and opens the fields for single codes.
    f->Campo[0]->setText(S("a"));
    f->LPVerifCampo(S("LostFocus"), 0, ack);
    QVERIFY(ack && f->Campo[1]->isEnabled() && f->Campo[4]->isEnabled());
    f->Campo[1]->setText(S("01"));
    f->LPVerifCampo(S("LostFocus"), 1, ack);
    QCOMPARE(f->NomGen->text(), S("RAZA : LIMUSIN"));
    // Repeats the code of the field before it, which is refused.
    f->Campo[2]->setText(S("01"));
    guion.pEncola(Boton::Aceptar);
    f->LPVerifCampo(S("LostFocus"), 2, ack);
    QVERIFY(!ack);
    QCOMPARE(guion.dialogos().last().mensaje, S("No puede digitar dos veces el mismo campo"));
    QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
    // Leaving a code empty is accepted and ends the list: the field after it stays disabled.
    f->Campo[2]->clear();
    f->LPVerifCampo(S("LostFocus"), 2, ack);
    QVERIFY(ack && !f->Campo[3]->isEnabled());
    QTemporaryDir salida;
    f->mRutaExporta = QDir(salida.path()).filePath(S("estima"));
    // While this box is checked the order group is disabled. It is cleared again so that the print
    // below runs as a plain listing.
    f->chkIntegracion->setChecked(true);
    QVERIFY(!f->frmOrden->isEnabled());
    f->chkIntegracion->setChecked(false);
    f->LPBoton(2);
    QCOMPARE(guion.pendientes(), 0);
    const QString texto = clsFicherosInforme::fTextoPdf(f->mRutaExporta + S(".pdf"));
    QVERIFY2(texto.contains(S("ES0000000221")), qPrintable(texto));
    QVERIFY(!texto.contains(S("ES0000000222")));
    // The field holds the last day of the current year, so the expected text is built from today's
    // date.
    QCOMPARE(f->Campo[50]->text(), S("31/12/") + QString::number(QDate::currentDate().year()));
}

// The application object must exist before any widget does. The engine is a constructor argument
// of the test class, so the same tests serve for each engine, and the result of the runs is the
// exit code.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_ventanassalida>(argc, argv);
}
#include "tst_ventanassalida.moc"
