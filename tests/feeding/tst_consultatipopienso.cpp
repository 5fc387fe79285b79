// The feed-type cost consultation driven offscreen from command 1262, on both back-ends: the
// grid by date (newest first) and feed type with each type's totals line, the filters typed and
// left forward (the reload, the dates, the supplier and feed-type checks, a code that contains
// the text, '%' taken literally), the totals against the raw sums, and the grid's own print.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsCapturaPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsGranjaGastos.h"
#include "MenuGridPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "feeding/ConsultaTipoPienso.h"
#include "feeding/ui/frmConsTipoPienso.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {

// Checks the feed-type cost consultation by comparing what the window, its grid model and a
// printed PDF show with rows each test has inserted itself. The session, farm and catalogue rows
// are set up once per database engine, and the farm tables are emptied before each test, so exact
// counts can be expected. Most tests insert the fixed sample, open the window by its command and
// act on it with simulated clicks and keys, which makes the focus left by one step part of the
// next. A scripted message handler answers and records the dialogs. The exact totals test instead
// fills a model directly, with no window.
QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }
namespace C = CeldaTipoPienso;

// Emptied by init before each test; a row left over would change the expected counts, such as
// "Total 8".
const QStringList kTablas = {S("DatosTipoPienso"), S("Ganado"), S("HistGana")};

// Inserts one row and returns false if the statement fails. The date is bound twice, as Fecha and
// as FechaDocu, which is why the document date can be checked against it. Costs are amounts for
// the whole row, not prices per kilo: four rows of 12.5 are expected to total 50,00.
bool fFila(const QString& codigo, const QDate& fecha, const QString& corral, const QString& tipo, double kilos,
           double coste, double portes, const QString& proveedor = S("PR1"), const QString& farm = S("01")) {
    return gConFiches().fEjecuta(
        S("INSERT INTO DatosTipoPienso (idExp, CodAnimal, Fecha, Corral, TipoPienso, Proveedor, Kilos, CosteKilos, "
          "CostePortes, Documento, FechaDocu) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'DOC1', ?)"),
        {farm, codigo, fecha, corral, tipo, proveedor, kilos, coste, portes, fecha});
}

// Two dates (the feed types of a date in the order of their totals lines); on 10/03 feed type T1 over four animals of two pens (100 kg, 50, 8 in all) and type
// "T2" (two characters) over two; on 01/03 type T1 over two; another farm's row.
bool fGranja() {
    // The chain stops at the first insert that fails. Eight rows belong to farm 01, and the ninth,
    // with 99 in each figure, to farm 02, so it would show clearly in any count or sum it leaked
    // into.
    const QDate d1 = D("10/03/2024"), d0 = D("01/03/2024");
    return fFila(S("ES0112"), d1, S("0001"), S("T1"), 25, 12.5, 2) && fFila(S("ES0212"), d1, S("0001"), S("T1"), 25, 12.5, 2) &&
           fFila(S("ES0300"), d1, S("0002"), S("T1"), 25, 12.5, 2) && fFila(S("ES%400"), d1, S("0002"), S("T1"), 25, 12.5, 2) &&
           fFila(S("ES0112"), d1, S("0001"), S("T2"), 10, 3, 0.5) && fFila(S("ES0212"), d1, S("0001"), S("T2"), 10, 3, 0.5) &&
           fFila(S("ES0112"), d0, S("0001"), S("T1"), 20, 10, 1) && fFila(S("ES0212"), d0, S("0001"), S("T1"), 20, 10, 1) &&
           fFila(S("ES9999"), d1, S("0001"), S("T1"), 99, 99, 99, S("PR1"), S("02"));
}

// The captions of the grid's group rows, level by level, as the user sees them.
QStringList fGrupos(const clsReportControl* grid) {
    // Walks the two levels of the model, dates and then feed types, indenting the second by two
    // spaces. An expanded type gets "(abierto)" added, so an expected list without that mark also
    // proves that the types are folded.
    QStringList r;
    const QAbstractItemModel* m = grid->model();
    for (int g = 0; g < m->rowCount(); ++g) {
        const QModelIndex fecha = m->index(g, 0);
        r << m->data(fecha).toString();
        for (int t = 0; t < m->rowCount(fecha); ++t) {
            const QModelIndex tipo = m->index(t, 0, fecha);
            r << S("  ") + m->data(tipo).toString() + (grid->isExpanded(tipo) ? S(" (abierto)") : QString());
        }
    }
    return r;
}

}  // namespace

class tst_consultatipopienso : public QObject {
    Q_OBJECT
public:
    explicit tst_consultatipopienso(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sinFiltro();
    void filtros();
    void fechas();
    void maestros();
    void totalesExactos();
    void imprime();

private:
    // The tests keep the result in a QPointer, which turns null if the window is destroyed.
    frmConsTipoPienso* fAbre() { return fAbreComando<frmConsTipoPienso>(m_anfitrion, 1262); }
    // Text typed into a filter, then Tab (the field left forward).
    static void pEscribe(frmConsTipoPienso* f, int campo, const QString& texto) {
        usuario::pClic(f->Campo[campo]);
        f->Campo[campo]->selectAll();
        // An empty text has no characters to replace the selection with, so the old value is
        // deleted with a key of its own.
        if (texto.isEmpty()) usuario::pTecla(Qt::Key_Backspace);
        usuario::pTeclea(texto);
        usuario::pTecla(Qt::Key_Tab);
    }
    // Sorted, so that the comparison doesn't depend on the order of the grid; repeated codes stay,
    // one for each row.
    static QStringList fCodigos(const frmConsTipoPienso* f) {
        QStringList r;
        const clsModeloReport* m = f->elGrid->fModelo();
        for (int i = 0; i < m->fNumFilas(); ++i) r << m->fTexto(i, C::Animal);
        r.sort();
        return r;
    }
    std::unique_ptr<clsGranjaGastos> m_granja;
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;
    // Holds the printed PDF and is removed with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
};

void tst_consultatipopienso::initTestCase() {
    // A skip here makes Qt Test skip all the tests of this engine.
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
    const QString error = fSesionCaptura(m_granja, m_motor, m_anfitrion);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Amounts are compared as text with two decimals, so the format is fixed for the session.
    gSesion().formatoImporte = S("###,###,##0.00");
    clsConexionBD& t = gConTablas();
    // The catalogue tables aren't in kTablas, so init leaves these rows in place for all the
    // tests. Deleting the codes first lets the insert be repeated on a database that already has
    // them.
    QVERIFY(t.fEjecuta(S("DELETE FROM TipoPienso WHERE Codigo IN ('T1', 'T2')")));
    QVERIFY(t.fEjecuta(S("INSERT INTO TipoPienso (Codigo, Descripcion) VALUES ('T1', 'CEBO'), ('T2', 'PAJA')")));
    QVERIFY(t.fEjecuta(S("DELETE FROM Proveedor WHERE Codigo = 'PR1'")));
    QVERIFY(t.fEjecuta(S("INSERT INTO Proveedor (Codigo, Nombre) VALUES ('PR1', 'PIENSOS DEL SUR')")));
}

// A failure here keeps the test itself from running on tables that weren't emptied.
void tst_consultatipopienso::init() { QVERIFY(fVaciaGranjas(*m_granja, kTablas)); }

// Runs after a failed test too, so its window doesn't stay open for the next one.
void tst_consultatipopienso::cleanup() { pCierraVentanas<frmConsTipoPienso>(m_anfitrion); }

void tst_consultatipopienso::sinFiltro() {
    QVERIFY(fGranja());
    clsMensajesGuion guion;
    QPointer<frmConsTipoPienso> f = fAbre();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), S("Consulta de Imputación de Piensos"));
    // On 10/03 T1 adds up four rows of 25 kg, 12.5 and 2, giving 100, 50 and 8; T2 adds two of 10
    // kg, 3 and 0.5, giving 20, 6 and 1. T2 comes first because "Animales: 2" sorts before
    // "Animales: 4".
    QCOMPARE(f->lblTotal->text(), S("Total 8"));
    // newest date first, each feed type folded under its totals line
    QCOMPARE(fGrupos(f->elGrid),
             QStringList({S("Fecha: 10/03/2024"), S("  Animales: 2    Kilos: 20,00    Importe Kilos: 6,00    Importe Portes: 1,00"),
                          S("  Animales: 4    Kilos: 100,00    Importe Kilos: 50,00    Importe Portes: 8,00"),
                          S("Fecha: 01/03/2024"), S("  Animales: 2    Kilos: 40,00    Importe Kilos: 20,00    Importe Portes: 2,00")}));
    const clsModeloReport* m = f->elGrid->fModelo();
    // ES0112 has three rows, two types on 10/03 and one on 01/03, so code, date and type are all
    // needed to find one. The -1 stays if none matches, and is checked before the index is used.
    int fila = -1;
    for (int i = 0; i < m->fNumFilas(); ++i)
        if (m->fTexto(i, C::Animal) == S("ES0112") && m->fTexto(i, C::Fecha) == S("10/03/2024") &&
            m->fTexto(i, C::Pienso).startsWith(S("T1")))
            fila = i;
    QVERIFY(fila >= 0);
    // Code and description share the cell, joined by '|', hence the search by prefix above.
    QCOMPARE(m->fTexto(fila, C::Pienso), S("T1|CEBO"));
    QCOMPARE(m->fTexto(fila, C::Proveedor), S("PR1|PIENSOS DEL SUR"));
    QCOMPARE(m->fTexto(fila, C::Kilos), S("25,00"));
    QCOMPARE(m->fTexto(fila, C::ImporteKilos), S("12,50"));
    QCOMPARE(m->fTexto(fila, C::FechaDocumento), S("10/03/2024"));
    // only "Salir" acts; the four links are shown disabled
    for (int p = 1; p <= 4; ++p) QVERIFY(!f->TaskPanel->fEnlaceHabilitado(0, p));
    QVERIFY(guion.dialogos().isEmpty());
}

void tst_consultatipopienso::filtros() {
    QVERIFY(fGranja());
    clsMensajesGuion guion;
    QPointer<frmConsTipoPienso> f = fAbre();
    QVERIFY(f);
    // a pen: its rows, the totals of every pen of that date and type
    pEscribe(f, 2, S("0002"));
    // ES0300 and ES%400 are the two rows in this pen; the other 50 kg of the 100 in the totals
    // line come from pen 0001.
    QCOMPARE(f->lblTotal->text(), S("Total 2"));
    QCOMPARE(fGrupos(f->elGrid),
             QStringList({S("Fecha: 10/03/2024"),
                          S("  Animales: 4    Kilos: 100,00    Importe Kilos: 50,00    Importe Portes: 8,00")}));
    // A filter stays in its field until it is emptied, so the pen is cleared before searching the
    // codes of both pens.
    pEscribe(f, 2, QString());
    // a code that contains the text
    pEscribe(f, 0, S("12"));
    // Both codes end in 12, and each has three rows: T1 and T2 on 10/03, and T1 on 01/03.
    QCOMPARE(fCodigos(f), QStringList({S("ES0112"), S("ES0112"), S("ES0112"), S("ES0212"), S("ES0212"), S("ES0212")}));
    // '%' is a character like any other
    pEscribe(f, 0, S("%4"));
    QCOMPARE(fCodigos(f), QStringList({S("ES%400")}));
    pEscribe(f, 0, QString());
    // a feed type of two characters gets its totals
    pEscribe(f, 9, S("t2"));
    // The code typed in lower case is turned into capitals and its description is looked up in the
    // catalogue.
    QCOMPARE(f->Campo[9]->text(), S("T2"));
    QCOMPARE(f->CampoLabel9->text(), S("PAJA"));
    QCOMPARE(f->lblTotal->text(), S("Total 2"));
    QCOMPARE(fGrupos(f->elGrid),
             QStringList({S("Fecha: 10/03/2024"), S("  Animales: 2    Kilos: 20,00    Importe Kilos: 6,00    Importe Portes: 1,00")}));
    QVERIFY(guion.dialogos().isEmpty());
}

// Campo[3] is the from-date and Campo[4] the to-date. Keys go to whichever field has the focus, so
// the order of the steps can't be changed freely: the second Tab below leaves the to-date empty
// because the first one moved there.
void tst_consultatipopienso::fechas() {
    QVERIFY(fGranja());
    clsMensajesGuion guion;
    QPointer<frmConsTipoPienso> f = fAbre();
    QVERIFY(f);
    // leaving the from-date does not reload; an empty to-date takes it: one day
    pEscribe(f, 3, S("010324"));
    // Six digits are enough: 010324 is completed to 01/03/2024.
    QCOMPARE(f->Campo[3]->text(), S("01/03/2024"));
    QCOMPARE(f->lblTotal->text(), S("Total 8"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->Campo[4]->text(), S("01/03/2024"));
    QCOMPARE(f->lblTotal->text(), S("Total 2"));
    // a to-date before the from-date: the message, the grid kept
    usuario::pClic(f->Campo[4]);
    f->Campo[4]->selectAll();
    usuario::pTeclea(S("28/02/2024"));
    // The answer is queued before the Tab, because the message comes up while that key is being
    // handled.
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.dialogos().size(), 1);
    QCOMPARE(guion.dialogos().last().mensaje, S("Fecha desde debe ser menor o igual que fecha hasta"));
    QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
    QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(f->Campo[4]));
    QCOMPARE(f->lblTotal->text(), S("Total 2"));
    // a from-date that is no date
    f->Campo[4]->selectAll();
    // The refused date kept the focus, so the new one is typed without a click. From 01/03 to
    // 10/03 all eight rows are back.
    usuario::pTeclea(S("10/03/2024"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->lblTotal->text(), S("Total 8"));
    // The Tab has moved on to Campo[5], which receives this text; February has no day 31.
    usuario::pTeclea(S("31/02/2024"));
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.dialogos().last().mensaje, S("Formato de Fecha no Válido"));
    QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(f->Campo[5]));
}

void tst_consultatipopienso::maestros() {
    QVERIFY(fGranja());
    clsMensajesGuion guion;
    QPointer<frmConsTipoPienso> f = fAbre();
    QVERIFY(f);
    pEscribe(f, 8, S("pr1"));
    QCOMPARE(f->CampoLabel8->text(), S("PIENSOS DEL SUR"));
    // Every row of the sample on this farm has supplier PR1, so the filter removes none.
    QCOMPARE(f->lblTotal->text(), S("Total 8"));
    f->Campo[8]->setFocus();
    f->Campo[8]->selectAll();
    usuario::pTeclea(S("XX"));
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.dialogos().last().mensaje, S("Proveedor no Existe"));
    // The name found before must go, or it would stand next to a code it doesn't belong to.
    QVERIFY(f->CampoLabel8->text().isEmpty());
    QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(f->Campo[8]));
    // An emptied supplier is accepted without a message, and the Tab moves on to the feed type,
    // where ZZ is typed. The count of two dialogs at the end confirms that the empty field raised
    // none.
    f->Campo[8]->clear();
    usuario::pTecla(Qt::Key_Tab);
    usuario::pTeclea(S("ZZ"));
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.dialogos().last().mensaje, S("Tipode Pienso NO Existe"));
    QCOMPARE(guion.dialogos().size(), 2);
}

void tst_consultatipopienso::totalesExactos() {
    // many rows of cents: each totals line equals the raw sums of its date and type
    const QDate d = D("05/05/2024");
    // The remainders by 3 and by 2 spread the rows over six groups of 50. Row 7, for instance, is
    // T1 on 06/05 with 0.08 kg, 0.49 and 0. Such fractions have no exact binary form, so careless
    // adding or rounding could show in the cents.
    for (int i = 0; i < 300; ++i)
        QVERIFY(fFila(QStringLiteral("A%1").arg(i), d.addDays(i % 3), S("0001"), i % 2 ? S("T1") : S("T2"),
                      0.01 * (i + 1), 0.07 * (i % 13), 0.03 * (i % 7)));
    clsModeloReport m;
    int filas = 0;
    clsErrorBD error;
    // The empty braces pass no filter, so all 300 rows must be loaded and counted.
    QVERIFY2(pPonTotalesTipoPienso(m, {}, filas, error), qPrintable(error.descripcion));
    QCOMPARE(filas, 300);
    for (const QStringList& r :
         fFilasTexto(gConFiches(), S("SELECT Fecha, TipoPienso, COUNT(*), SUM(Kilos), SUM(CosteKilos), SUM(CostePortes) "
                                     "FROM DatosTipoPienso WHERE idExp = '01' GROUP BY Fecha, TipoPienso"))) {
        // Adds no thousands separator, and none is needed: the largest kilos sum is 76.50, from
        // rows 5, 11 and so on up to 299.
        const auto importe = [](const QString& t) { return QString::number(t.toDouble(), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); };
        // The cell starts with the bare count; the word "Animales:" seen in the grid's caption
        // isn't part of it.
        const QString esperado = r[2] + S("    Kilos: ") + importe(r[3]) + S("    Importe Kilos: ") + importe(r[4]) +
                                 S("    Importe Portes: ") + importe(r[5]);
        bool visto = false;
        // One matching row is enough for the group. The '|' after the code keeps T1 from matching
        // a longer code that starts the same way.
        for (int i = 0; i < m.fNumFilas() && !visto; ++i)
            visto = m.fTexto(i, C::Fecha) == r[0] && m.fTexto(i, C::Pienso).startsWith(r[1] + S("|")) &&
                    m.fTexto(i, C::Totales) == esperado;
        QVERIFY2(visto, qPrintable(r.join(S(" ")) + S(" -> ") + esperado));
    }
}

void tst_consultatipopienso::imprime() {
    QVERIFY(fGranja());
    clsMensajesGuion guion;
    QPointer<frmConsTipoPienso> f = fAbre();
    QVERIFY(f);
    usuario::pClic(f->txtTitulo);
    usuario::pTeclea(S("PIENSO DE MARZO"));
    // The path has to be set before the menu is used, since the print is looked for there
    // afterwards.
    f->mRutaGrid = m_dir.filePath(S("grid.pdf"));
    QString menu, entradas, vista;
    pMenuGridConsulta(f->elGrid, menu, entradas, vista);
    QCOMPARE(menu, S("Impresión"));
    QVERIFY(QFile::exists(f->mRutaGrid));
    // The text is read back from the PDF, so the typed title and the date group are checked as
    // printed, not just that a file exists.
    const QString texto = clsFicherosInforme::fTextoPdf(f->mRutaGrid);
    QVERIFY2(texto.contains(S("PIENSO DE MARZO")), qPrintable(texto));
    QVERIFY2(texto.contains(S("Fecha: 10/03/2024")), qPrintable(texto));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Runs the class on the database engines, handing each one to the constructor.
    return fEjecutaEnMotores<tst_consultatipopienso>(argc, argv);
}

#include "tst_consultatipopienso.moc"
