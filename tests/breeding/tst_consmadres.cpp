// The dam query window driven offscreen from its command on both back-ends: "Mostrar Datos"
// with nothing set, the months without calving, the month and date checks, the calves of a dam
// newest first under the same filters, the criteria in SQL and in the report formula, the cards
// it opens, and the prints LMadres and LPartos.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "breeding/ConsultaMadres.h"
#include "breeding/ui/VentanasCria.h"
#include "breeding/ui/frmConsMadres.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/CondicionesConsulta.h"
#include "platform/clsConexionBD.h"
#include "platform/report/clsFormulaInforme.h"
#include "platform/ui/clsTaskPanel.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {
// The text must be dd/MM/yyyy. Anything else gives an invalid QDate without a warning, and that
// would then be bound into the inserts below.
QDate D(const char* t) { return QDate::fromString(S(t), S("dd/MM/yyyy")); }
const QVariant kNulo = QVariant(QMetaType::fromType<QDate>());

// A dam card of farm 99 born on `nacida`, her history's entry line, and in the census when asked.
bool fMadre(const QString& codigo, const QDate& nacida = D("01/05/2015"), bool censo = true) {
    // The last calving starts out as the dam's own birth date. A dam without calves is therefore
    // measured by her age in the month tests, and fCria can move the date forward with a plain
    // comparison.
    if (!gConFiches().fEjecuta(
            S("INSERT INTO CabMadres (Codigo, FechaNac, Sexo, Raza, FecAlta, DSOA, NumAbre, FecUltParto, IdExp, "
              "SaneamientoSN, PrimaSN, MadeSN) VALUES (?, ?, 'H', 'R1', ?, 'G1', '0001', ?, '99', 'S', 'N', 'S')"),
            {codigo, nacida, D("10/03/2018"), nacida}))
        return false;
    // The entry line is number 1 of the history. mesesSinParto adds a line number 2 for one dam to
    // show which of the two counts.
    if (!gConFiches().fEjecuta(S("INSERT INTO HistGana (Codigo, Alta_Baja, FechaAlta, FecNac, Sexo, NumHoja, NumLinea, "
                                 "NumRegis, IdExp, Fecha, Observa, SerieLote) VALUES (?, 'A', ?, ?, 'H', 1, 1, 1, '99', ?, '', 'S1')"),
                               {codigo, D("10/03/2018"), nacida, D("10/03/2018")}))
        return false;
    // With censo false nothing is inserted and the result is still true: the dam then has a card
    // and an entry line but no census row, which is how a dam that has left the farm is built.
    return !censo ||
           gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, FechaNac, Macho, FechaAlt, IdExp, Observa, NumAbre) VALUES "
                                   "(?, ?, 'H', ?, '99', '', '1')"),
                                 {codigo, nacida, D("10/03/2018")});
}
// A calving of a dam with one calf born that day, her last calving brought up to date.
bool fCria(const QString& madre, const QString& cria, const QDate& nacida, const QString& sexo = S("M"),
           const QString& macho = S("TORO1")) {
    // Dates derive from the calf's birth: covering 280 days before, weaning 150 days after. A calf
    // of 01/06/2020 is weaned on 29/10/2020, which the weaning case of criterios relies on. The
    // three statements run in order and stop at the first that fails. The last one only raises
    // FecUltParto, so calves may be added in any order: one of 3 months and then one of 14 leaves
    // the date at 3 months.
    return gConFiches().fEjecuta(S("INSERT INTO HistPartos (NumMadre, FecCubricion, TipoCubricion, FecParto, Macho, "
                                   "Estado, Vivos, Muertos, Adoptados, Retirados, IdExp) VALUES (?, ?, '01', ?, ?, 'S', "
                                   "1, 0, 0, 0, '99')"),
                                 {madre, nacida.addDays(-280), nacida, macho}) &&
           gConFiches().fEjecuta(S("INSERT INTO LinMadres (Codigo, CodHijo, FecNac, Sexo, Raza, PesoNac, FecDestete, "
                                   "PesoDestete, DSOA, IdExp) VALUES (?, ?, ?, ?, 'R1', 40.5, ?, 210, 'GC', '99')"),
                                 {madre, cria, nacida, sexo, nacida.addDays(150)}) &&
           gConFiches().fEjecuta(S("UPDATE CabMadres SET FecUltParto = ? WHERE Codigo = ? AND FecUltParto < ?"),
                                 {nacida, madre, nacida});
}

// Reads the first level under the single root, in the order shown, so comparisons also check the
// sorting. A tree without a root gives an empty list.
QStringList fMadresArbol(frmConsMadres* w) {
    QStringList r;
    if (w->treLista->topLevelItemCount() == 0) return r;
    QTreeWidgetItem* raiz = w->treLista->topLevelItem(0);
    for (int i = 0; i < raiz->childCount(); ++i) r << raiz->child(i)->text(0);
    return r;
}
// Column 0 of each row in its present order; the sort checks depend on no reordering here.
QStringList fCriasLista(frmConsMadres* w) {
    QStringList r;
    for (int i = 0; i < w->lLista->topLevelItemCount(); ++i) r << w->lLista->topLevelItem(i)->text(0);
    return r;
}
}  // namespace

// One object serves one back-end. Tests share the installation and the host window list, but not
// rows: init empties the tables, each test inserts its own dams before opening the window, and
// cleanup destroys the windows.
class tst_consmadres : public QObject {
    Q_OBJECT
public:
    explicit tst_consmadres(MotorBD motor) : m_motor(motor) {}

private:
    // Set once by the constructor; it decides which installation initTestCase opens and whether a
    // server is needed.
    MotorBD m_motor;
    // Owns the test installation. It must outlive the session opened on it, so cleanupTestCase
    // resets it last.
    std::unique_ptr<clsDatosPrueba> m_datos;
    // Keeps the list of windows opened by command, which cleanup walks to close and delete them.
    clsAnfitrionPrueba m_anfitrion;
    // Removed from disk with the test object. The prints of impresion go here under one name, each
    // replacing the one before.
    QTemporaryDir m_salida;
    // Taken once, so the dates inserted and the date the window counts from stay the same even if
    // midnight passes during the run.
    QDate m_hoy;

    // Returns null when the window does not open, so callers check it before use. The date is set
    // after the opening, hence whatever the window does while opening does not see m_hoy.
    frmConsMadres* fAbre() {
        auto* w = fAbreComando<frmConsMadres>(m_anfitrion, 1164);
        if (w) w->mHoy = m_hoy;
        return w;
    }
    // Types as a user would, because the field checks run on leaving the field. If a message is
    // expected, its answer must be queued before the call: the dialog comes up inside the final
    // Tab.
    static void pTeclea(frmConsMadres* w, int campo, const QString& texto) {
        QLineEdit* c = w->Campo[campo];
        c->setFocus(Qt::MouseFocusReason);
        // Focus may arrive late, so this waits for it; keys sent earlier would go to another
        // widget. On a timeout only this helper returns, with the failure recorded, and the
        // calling test goes on.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c));
        c->selectAll();
        // Delete is sent only when there is something to remove. An empty texto therefore leaves
        // the field blank, which is how the "to" month is cleared.
        if (c->hasSelectedText()) QTest::keyClick(c, Qt::Key_Delete);
        if (!texto.isEmpty()) QTest::keyClicks(QApplication::focusWidget(), texto);
        // Leaving the field triggers its check: it may copy a value, show a message or bring the
        // focus back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    static void pMuestra(frmConsMadres* w) { QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 1), Qt::LeftButton); }

private slots:
    void initTestCase() {
        // A skip here skips every test of this back-end, so a machine without a server still runs
        // the other one.
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        // The breed is deleted first so that the insert cannot meet an existing R1 and the name is
        // the one expected in the tree and the calf list. init does not touch this table, so once
        // is enough.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Razas WHERE Codigo = 'R1'")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('R1', 'RETINTA')")));
        // The expected weight "40,50" needs the decimal comma of this locale; cleanupTestCase puts
        // the C locale back.
        QLocale::setDefault(QLocale(S("es_ES")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasCria();
        m_hoy = QDate::currentDate();
    }
    void init() {
        // Emptied before each test, since totals and lists are compared whole: one dam left over
        // would change them.
        for (const char* t : {"Ganado", "HistGana", "CabMadres", "LinMadres", "HistPartos", "LinSanea", "LinPrima"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
    }
    void cleanup() {
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) {
                // Closed first so that the window handles its close event, then deleted at once.
                // The QPointer each test holds becomes null.
                w->close();
                delete w;
            }
        // The entries now refer to deleted windows, so they are dropped before the next test opens
        // its own.
        m_anfitrion.ventanas.clear();
        // fichas replaces these two entries with recorders. Removing them and registering the
        // breeding windows again restores the real ones, also when that test stops halfway,
        // because cleanup runs after a failure too.
        clsRegistroVentanas::pQuita(S("frmMadres"));
        clsRegistroVentanas::pQuita(S("frmHistor"));
        pRegistraVentanasCria();
    }
    void cleanupTestCase() {
        QLocale::setDefault(QLocale::c());
        // The host is taken out first, then the session is closed, and only then is the
        // installation it used destroyed.
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }

    // "Mostrar Datos" with nothing set: every dam once, in code order, with her detail nodes;
    // a dam that left the census gets her exit date at the opening; a detail node or the root
    // leaves the calf list as it was.
    void mostrarDatos() {
        // Inserted as 03, 01, 02 so that the ordered result can only come from the query.
        QVERIFY(fMadre(S("ES03")));
        QVERIFY(fMadre(S("ES01")));
        QVERIFY(fMadre(S("ES02"), D("01/05/2015"), false));
        QVERIFY(fCria(S("ES01"), S("C1"), m_hoy.addMonths(-14)));
        QVERIFY(fCria(S("ES01"), S("C2"), m_hoy.addMonths(-2)));
        clsMensajesGuion guion;
        QPointer<frmConsMadres> w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Consulta de Madres"));
        QCOMPARE(w->lblTotal->text(), S("Total Madres = 0"));
        // Checked before "Mostrar Datos" is clicked, which proves that opening the window alone
        // writes the exit date.
        QCOMPARE(gConFiches().fExiste(S("SELECT Codigo FROM CabMadres WHERE Codigo = 'ES02' AND FechaBaja IS NOT NULL")),
                 true);
        pMuestra(w);
        QCOMPARE(fMadresArbol(w), (QStringList{S("ES01"), S("ES02"), S("ES03")}));
        QCOMPARE(w->lblTotal->text(), S("Total Madres = 3"));
        QTreeWidgetItem* raiz = w->treLista->topLevelItem(0);
        QCOMPARE(raiz->text(0), S("Relacción de Madres"));
        QTreeWidgetItem* es01 = raiz->child(0);
        // The key of a dam node is the letter M followed by her code, so ES01 gives MES01; mClave
        // holds this same key after a click.
        QCOMPARE(es01->data(0, Qt::UserRole).toString(), S("MES01"));
        QStringList detalles;
        for (int i = 0; i < es01->childCount(); ++i) detalles << es01->child(i)->text(0);
        // Of the two calvings, 14 and 2 months ago, the node shows the later one, as left by
        // fCria.
        QCOMPARE(detalles, (QStringList{S("Fecha Nacimiento 01/05/2015"), S("Raza RETINTA"), S("Fecha Alta 10/03/2018"),
                                        S("Guía Alta G1"),
                                        S("Fecha Ult. Parto ") + m_hoy.addMonths(-2).toString(S("dd/MM/yyyy"))}));
        // the calves of the dam clicked, newest first
        w->treLista->expandAll();
        // The click needs the item's rectangle on screen, which is empty under a collapsed parent;
        // that is why the tree is expanded first.
        QTest::mouseClick(w->treLista->viewport(), Qt::LeftButton, {}, w->treLista->visualItemRect(es01).center());
        QCOMPARE(w->mClave, S("MES01"));
        QCOMPARE(fCriasLista(w), (QStringList{S("C2"), S("C1")}));
        QCOMPARE(w->lLista->topLevelItem(0)->text(4), S("RETINTA"));
        // Stored as 40.5 and shown with two decimals and the comma of the es_ES locale.
        QCOMPARE(w->lLista->topLevelItem(0)->text(5), S("40,50"));
        // a detail node leaves the list as it was
        QTest::mouseClick(w->treLista->viewport(), Qt::LeftButton, {},
                          w->treLista->visualItemRect(es01->child(0)).center());
        QCOMPARE(fCriasLista(w), (QStringList{S("C2"), S("C1")}));
        // the sort of the list by a header: descending first, then ascending
        w->lLista->header()->sectionClicked(1);
        // The list was already C2, C1, so this only shows that the first click keeps it; the
        // second click is the one that must reverse it.
        QCOMPARE(fCriasLista(w), (QStringList{S("C2"), S("C1")}));
        w->lLista->header()->sectionClicked(1);
        QCOMPARE(fCriasLista(w), (QStringList{S("C1"), S("C2")}));
        // "Eliminar Todo"
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 2), Qt::LeftButton);
        // Even the root goes, not only the dams below it.
        QCOMPARE(w->treLista->topLevelItemCount(), 0);
        QCOMPARE(w->lLista->topLevelItemCount(), 0);
        QVERIFY(guion.dialogos().isEmpty());
    }

    // A dam chosen with the arrow keys shows her calves as a click does.
    void madrePorTeclado() {
        QVERIFY(fMadre(S("ES01")));
        QVERIFY(fMadre(S("ES02")));
        QVERIFY(fCria(S("ES01"), S("C1"), m_hoy.addMonths(-2)));
        QVERIFY(fCria(S("ES02"), S("C7"), m_hoy.addMonths(-3)));
        QVERIFY(fCria(S("ES02"), S("C8"), m_hoy.addMonths(-14)));
        clsMensajesGuion guion;
        QPointer<frmConsMadres> w = fAbre();
        QVERIFY(w);
        pMuestra(w);
        QCOMPARE(fMadresArbol(w), (QStringList{S("ES01"), S("ES02")}));
        QTreeWidgetItem* es01 = w->treLista->topLevelItem(0)->child(0);
        QTest::mouseClick(w->treLista->viewport(), Qt::LeftButton, {}, w->treLista->visualItemRect(es01).center());
        // The arrow keys below act on the tree, so the click must have left the focus there and
        // not in the calf list.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->treLista));
        QCOMPARE(fCriasLista(w), QStringList{S("C1")});
        // Down reaches ES02 directly because the detail nodes of ES01 are collapsed. With the tree
        // expanded, the next node would be a detail.
        QTest::keyClick(w->treLista, Qt::Key_Down);
        QCOMPARE(w->mClave, S("MES02"));
        QCOMPARE(fCriasLista(w), (QStringList{S("C7"), S("C8")}));
        QTest::keyClick(w->treLista, Qt::Key_Up);
        QCOMPARE(fCriasLista(w), QStringList{S("C1")});
        QVERIFY(guion.dialogos().isEmpty());
    }

    // Months without calving 6 to 12: a dam whose last calf is 9 months old is shown, 3 months
    // not; a dam without calves by her age, counted from her latest history line. The "to" month
    // takes the "from"; from above to refused.
    void mesesSinParto() {
        // The range is 6 to 12. NUEVE (9) is in and TRES (3) out by their last calving; JOVEN (8)
        // is in and VIEJA (40) out by age, as neither has a calf.
        QVERIFY(fMadre(S("NUEVE")));
        QVERIFY(fCria(S("NUEVE"), S("C9"), m_hoy.addMonths(-9)));
        QVERIFY(fMadre(S("TRES")));
        QVERIFY(fCria(S("TRES"), S("C3"), m_hoy.addMonths(-3)));
        QVERIFY(fMadre(S("JOVEN"), m_hoy.addMonths(-8)));
        QVERIFY(fMadre(S("VIEJA"), m_hoy.addMonths(-40)));
        // an earlier line says 8 months, her latest line 40
        QVERIFY(fMadre(S("CORREGIDA"), m_hoy.addMonths(-8)));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (Codigo, Alta_Baja, FechaAlta, FecNac, Sexo, NumHoja, "
                                        "NumLinea, NumRegis, IdExp, Fecha, Observa, SerieLote) VALUES ('CORREGIDA', 'A', "
                                        "?, ?, 'H', 1, 2, 2, '99', ?, '', 'S1')"),
                                      {D("10/03/2019"), m_hoy.addMonths(-40), D("10/03/2019")}));
        clsMensajesGuion guion;
        QPointer<frmConsMadres> w = fAbre();
        QVERIFY(w);
        // Field 13 is the "from" month and 14 the "to" month; "from" goes first because the check
        // of "to" compares against it.
        pTeclea(w, 13, S("6"));
        pTeclea(w, 14, S("12"));
        pMuestra(w);
        QCOMPARE(fMadresArbol(w), (QStringList{S("JOVEN"), S("NUEVE")}));
        QCOMPARE(w->lblTotal->text(), S("Total Madres = 2"));
        // the "to" left empty takes the "from"
        pTeclea(w, 13, S("9"));
        pTeclea(w, 14, QString());
        // The field held 12 before it was cleared, so the 9 can only have been copied from the
        // "from" month. The range 9 to 9 then drops JOVEN, at 8 months, and keeps NUEVE.
        QCOMPARE(w->Campo[14]->text(), S("9"));
        pMuestra(w);
        QCOMPARE(fMadresArbol(w), QStringList{S("NUEVE")});
        // Queued before typing, because the dialog opens while the Tab key is being handled. Here
        // 9 to 3 is refused.
        guion.pEncola(Boton::Aceptar);
        pTeclea(w, 14, S("3"));
        QCOMPARE(guion.textos(), QStringList{S("El mes Desde debe ser menor o igual que el mes hasta")});
        // The refused field gets the focus back, so the Tab does not move on.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[14]));
        // "Mostrar Datos" stops at the refused field: the tree as it was
        guion.pEncola(Boton::Aceptar);
        pMuestra(w);
        // The script keeps adding up: one text from leaving the field and one from the click,
        // which repeats the check.
        QCOMPARE(guion.textos().size(), 2);
        QCOMPARE(fMadresArbol(w), QStringList{S("NUEVE")});
        // Clears what was recorded, so the next comparison sees only the message about the number.
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        pTeclea(w, 13, S("seis"));
        QCOMPARE(guion.textos(), QStringList{S("Este dato debe ser numérico")});
    }

    // The criteria: each one alone lists exactly the dams it names, on screen and in print.
    void criterios() {
        // The three codes differ in one character that SQL treats specially or not: a quote would
        // end a literal, and a percent sign used as a wildcard would match all three dams.
        QVERIFY(fMadre(S("ES'01")));
        QVERIFY(fMadre(S("ES%02")));
        QVERIFY(fMadre(S("ESX03")));
        QVERIFY(fCria(S("ES'01"), S("CRIA0001"), D("01/06/2020"), S("M"), S("TORO77")));
        QVERIFY(fCria(S("ES%02"), S("CRIA0002"), D("01/06/2021"), S("H"), S("TORO88")));
        // fMadre gives every dam an 'S' here, so this leaves ESX03 as the only 'N'. She also has
        // no calf, which makes her the answer to several cases.
        QVERIFY(gConFiches().fEjecuta(S("UPDATE CabMadres SET SaneamientoSN = 'N' WHERE Codigo = 'ESX03'")));
        // The name is printed on failure; pon sets the criteria on an empty filter; madres are the
        // codes expected, in any order.
        struct Caso {
            const char* nombre;
            std::function<void(clsFiltroMadres&)> pon;
            QStringList madres;
        };
        // Numbers are option positions: sexo 1 finds the female calf, saneada 1 the dam marked
        // 'N', tipo 0 the dam without calves and tipo 2 those with one. Text matches inside the
        // value, so "RO7" finds TORO77. The weaning range October to December 2020 takes in
        // 29/10/2020, derived from the birth on 01/06/2020. A range with only one of its dates set
        // filters nothing, so all three dams come back.
        const QVector<Caso> casos = {
            {"nada", [](clsFiltroMadres&) {}, {S("ES%02"), S("ES'01"), S("ESX03")}},
            {"comilla", [](clsFiltroMadres& f) { f.codigo = S("'"); }, {S("ES'01")}},
            {"por ciento", [](clsFiltroMadres& f) { f.codigo = S("%"); }, {S("ES%02")}},
            {"cuatro últimos", [](clsFiltroMadres& f) { f.finCodHijo = S("0002"); }, {S("ES%02")}},
            {"sexo cría", [](clsFiltroMadres& f) { f.sexo = 1; }, {S("ES%02")}},
            {"macho", [](clsFiltroMadres& f) { f.macho = S("RO7"); }, {S("ES'01")}},
            {"saneada", [](clsFiltroMadres& f) { f.saneada = 1; }, {S("ESX03")}},
            {"sin crías", [](clsFiltroMadres& f) { f.crias = 0; }, {S("ESX03")}},
            {"novilla", [](clsFiltroMadres& f) { f.tipo = 0; }, {S("ESX03")}},
            {"vaca", [](clsFiltroMadres& f) { f.tipo = 2; }, {S("ES%02"), S("ES'01")}},
            {"destete", [](clsFiltroMadres& f) { f.desteteDesde = QDate(2020, 10, 1); f.desteteHasta = QDate(2020, 12, 31); },
             {S("ES'01")}},
            {"parto", [](clsFiltroMadres& f) { f.partoDesde = QDate(2021, 1, 1); f.partoHasta = QDate(2021, 12, 31); },
             {S("ES%02")}},
            {"una fecha sola", [](clsFiltroMadres& f) { f.partoDesde = QDate(2021, 1, 1); },
             {S("ES%02"), S("ES'01"), S("ESX03")}},
        };
        for (const Caso& c : casos) {
            // A new filter for each case, so no criterion carries over to the next.
            clsFiltroMadres f;
            c.pon(f);
            QVector<clsMadreArbol> madres;
            QString error;
            QVERIFY2(fLeeArbolMadres(f, madres, error), qPrintable(error));
            QStringList codigos, esperadas = c.madres;
            for (const auto& m : madres) codigos << m.codigo;
            // the order of punctuation in codes is the back-end's collation
            codigos.sort();
            esperadas.sort();
            QVERIFY2(codigos == esperadas, c.nombre);
        }
        // the formula: the quote doubled, the calf dates on the calves' birth dates
        clsFiltroMadres f;
        // An empty filter leaves the farm condition alone, with no "And" before it.
        QCOMPARE(fFormulaConGranja(fFormulaMadres(f)), S("{CabMadres.IdExp} = '99'"));
        f.codigo = S("ES'01");
        // The same day at both ends still gives two comparisons, both inclusive.
        f.desteteDesde = QDate(2020, 6, 1);
        f.desteteHasta = QDate(2020, 6, 1);
        QCOMPARE(fFormulaConGranja(fFormulaMadres(f)),
                 S("{CabMadres.Codigo} Like '*ES''01*' And ({LinMadres.FecNac} >= Datetime(Date(2020,06,01)) And "
                   "{LinMadres.FecNac} <= Datetime(Date(2020,06,01))) And {CabMadres.IdExp} = '99'"));
    }

    // The prints: LMadres with each dam and her calves, LPartos with 10 and 9999 the dams at ten
    // months or more since their last calving, and without months every dam.
    void impresion() {
        QVERIFY(fMadre(S("ES01")));
        // The latest calvings are 11 months ago for ES01 and 4 for ES02; ES03 has none and counts
        // from her birth in 2015. These decide the 10 to 9999 print.
        QVERIFY(fCria(S("ES01"), S("CRIA01"), m_hoy.addMonths(-14)));
        QVERIFY(fCria(S("ES01"), S("CRIA02"), m_hoy.addMonths(-11)));
        QVERIFY(fMadre(S("ES02")));
        QVERIFY(fCria(S("ES02"), S("CRIA03"), m_hoy.addMonths(-4)));
        QVERIFY(fMadre(S("ES03")));
        const QString ruta = QDir(m_salida.path()).filePath(S("madres"));
        clsMensajesGuion guion;
        QPointer<frmConsMadres> w = fAbre();
        QVERIFY(w);
        // Given without extension; the print adds .pdf and writes there.
        w->mRutaExporta = ruta;
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 3), Qt::LeftButton);
        QVERIFY(guion.dialogos().isEmpty());
        QString texto = clsFicherosInforme::fTextoPdf(ruta + S(".pdf"));
        QCOMPARE(clsFicherosInforme::fPaginasPdf(ruta + S(".pdf")), 1);
        QVERIFY(texto.contains(S("LISTADO DE MADRES")));
        for (const char* c : {"ES01", "ES02", "ES03", "CRIA01", "CRIA02", "CRIA03"}) QVERIFY2(texto.contains(S(c)), c);
        // The dam has two calves, yet her code appears once: she heads her calves and is not
        // repeated on each row.
        QCOMPARE(texto.count(S("ES01")), 1);
        // Position in the extracted text stands for the print order: the calf of 11 months ago
        // comes before the one of 14.
        QVERIFY(texto.indexOf(S("CRIA02")) < texto.indexOf(S("CRIA01")));

        // without months: every dam
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 4), Qt::LeftButton);
        // The path has not changed, so the text must be read again after each print.
        texto = clsFicherosInforme::fTextoPdf(ruta + S(".pdf"));
        QVERIFY(texto.contains(S("LISTADO DE MADRES SIN PARTO")));
        for (const char* c : {"ES01", "ES02", "ES03"}) QVERIFY2(texto.contains(S(c)), c);
        // 10 to 9999: the dams at ten months or more (ES03 by her own birth date)
        pTeclea(w, 13, S("10"));
        pTeclea(w, 14, S("9999"));
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 4), Qt::LeftButton);
        texto = clsFicherosInforme::fTextoPdf(ruta + S(".pdf"));
        QCOMPARE(clsFicherosInforme::fPaginasPdf(ruta + S(".pdf")), 1);
        QVERIFY(texto.contains(S("ES01")));
        QVERIFY(!texto.contains(S("ES02")));
        QVERIFY(texto.contains(S("ES03")));
        // Both of her calvings are over ten months old, but she is listed once, not once per
        // calving.
        QCOMPARE(texto.count(S("ES01")), 1);
        QVERIFY(guion.dialogos().isEmpty());
    }

    // The cards: the dam card and the dam's history of the dam chosen, a calf's history.
    void fichas() {
        QVERIFY(fMadre(S("ES01")));
        QVERIFY(fCria(S("ES01"), S("CRIA01"), D("01/06/2020")));
        // Static, so the recorder can reach them without capturing. They keep their contents
        // between calls, hence the clearing that follows.
        static QVector<clsPeticionVentana> pedidas;
        static QVector<long> comandos;
        pedidas.clear();
        comandos.clear();
        // The hook is global to the program, so the one in place is saved here and put back before
        // the last comparison.
        const auto antes = gEnganches().pEjecutaOpcion;
        gEnganches().pEjecutaOpcion = [](long comando) { comandos << comando; };
        // Both windows are replaced by a recorder that stores the request and returns null: what
        // was asked for is checked without building a card.
        for (const char* v : {"frmMadres", "frmHistor"})
            clsRegistroVentanas::pRegistra(S(v), [](const clsPeticionVentana& p) -> QObject* {
                pedidas << p;
                return nullptr;
            });
        clsMensajesGuion guion;
        QPointer<frmConsMadres> w = fAbre();
        QVERIFY(w);
        // nothing while the tree holds nothing
        QTest::mouseClick(w->TaskPanel->fWidgetItem(2, 1), Qt::LeftButton);
        // With no dam chosen the click must not ask for a card, not even one with an empty code.
        QCOMPARE(pedidas.size(), 0);
        pMuestra(w);
        // Chosen by calling the window directly instead of clicking; it also fills the calf list
        // that the third request needs.
        w->pEligeNodo(w->treLista->topLevelItem(0)->child(0));
        QTest::mouseClick(w->TaskPanel->fWidgetItem(2, 1), Qt::LeftButton);
        QTest::mouseClick(w->TaskPanel->fWidgetItem(2, 2), Qt::LeftButton);
        w->lLista->topLevelItem(0)->setSelected(true);
        QTest::mouseClick(w->TaskPanel->fWidgetItem(2, 3), Qt::LeftButton);
        QCOMPARE(pedidas.size(), 3);
        QCOMPARE(pedidas[0].ventana, S("frmMadres"));
        QCOMPARE(pedidas[0].ElCodigo, S("ES01"));
        QCOMPARE(pedidas[1].ventana, S("frmHistor"));
        // The dam card gets the bare code, while the history gets a piece of SQL condition that
        // starts with " And ", to be added to a longer one.
        QCOMPARE(pedidas[1].ElCodigo, S(" And Codigo = 'ES01'"));
        QCOMPARE(pedidas[2].ElCodigo, S(" And Codigo = 'CRIA01'"));
        for (const auto& p : pedidas) QVERIFY(p.leLlaman);
        // the master tables through the menu's commands
        for (int i = 1; i <= 5; ++i) QTest::mouseClick(w->TaskPanel->fWidgetItem(1, i), Qt::LeftButton);
        // Restored before comparing, because a failed QCOMPARE leaves the function at once and
        // would leave the recorder in place.
        gEnganches().pEjecutaOpcion = antes;
        // The order counts: item 1 of the group gives 1057, item 4 gives 1056.
        QCOMPARE(comandos, (QVector<long>{1057, 1059, 1060, 1056, 1058}));
    }
};

// The QApplication must exist before any widget is created. The test class is passed as a type
// because it is built with the back-end as its argument.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_consmadres>(argc, argv);
}

#include "tst_consmadres.moc"
