// The cost capture windows driven offscreen on both back-ends: the entry-cost grid in batch and
// one-animal mode (shares, rows rewritten, amounts that are no number, leaving without saving,
// the decimal mark, the arrows), the per-day capture for a selection and the view of the rates.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "economics/ui/VentanasEconomia.h"
#include "economics/ui/clsRejillaGastos.h"
#include "economics/ui/frmConsGastComunes.h"
#include "economics/ui/frmGastosDia.h"
#include "platform/TextoFuente.h"

namespace {
// The day comes first and the year defaults to 2024, so D(10, 2) is 10 February 2024.
QDate D(int d, int m, int y = 2024) { return QDate(y, m, d); }

// Types into a cell: the first key opens the editor, the rest goes to it, Enter commits.
void pTeclea(clsRejillaGastos* r, int fila, int col, const QString& texto, bool confirmar = true) {
    // The text must hold at least one character that fits Latin-1, since the first one goes to the
    // grid as a key press. Selecting the cell beforehand decides which one the editor opens on.
    r->setCurrentCell(fila, col);
    QTest::keyClick(r, texto.at(0).toLatin1());
    if (texto.size() > 1) QTest::keyClicks(r->fEditor(), texto.mid(1));
    // With confirmar false the editor stays open with the text uncommitted, so a caller can send
    // it another key, such as Esc, an arrow or the decimal mark.
    if (confirmar) QTest::keyClick(r->fEditor(), Qt::Key_Return);
}

// Runs `accion` on the modal window once it is shown.
template <class T>
void pCuandoSeMuestre(std::function<void(T*)> accion) {
    // The opening call blocks in the window's own event loop, so this has to be queued before that
    // call. The zero timer fires once that loop runs, when the window is already the active modal
    // one.
    QTimer::singleShot(0, [accion] {
        T* w = qobject_cast<T*>(QApplication::activeModalWidget());
        QVERIFY(w);
        accion(w);
        // A failed check inside accion only returns from accion. Rejecting a window that is still
        // visible ends the modal loop, so the test function regains control instead of hanging.
        if (w->isVisible()) w->reject();
    });
}

// Builds the selection handed to the windows: one item per animal on farm 01, keyed by the bare
// animal code. A batch save replaces these keys with compound ones, which is how the tests tell a
// saved collection from an untouched one.
clsColeccion<clsGastosComunes> fAnimales(const QStringList& codigos) {
    clsColeccion<clsGastosComunes> c;
    for (const QString& a : codigos) {
        clsGastosComunes g;
        g.mNumIden = a;
        g.mIdExp = S("01");
        c.fAnade(g, a);
    }
    return c;
}
}  // namespace

// Each test follows the same path: init() empties and seeds the database, the test queues its
// action with pCuandoSeMuestre, then opens the window, which blocks until it closes. Only after
// that are the collection, the tables and the recorded dialogs checked.
class tst_ventanasgastos : public QObject {
    Q_OBJECT
public:
    explicit tst_ventanasgastos(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // Created in initTestCase and shared by all the tests of one run, so whatever a test writes
    // lasts until the next init().
    std::unique_ptr<clsGranjaGastos> g;

private slots:
    // A skip here skips every test of the run, so without a server the PostgreSQL pass reports
    // skipped and not failed.
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
            QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
        g = std::make_unique<clsGranjaGastos>(m_motor);
        QVERIFY2(g->fValida(), qPrintable(g->fError()));
    }
    void init() {
        // The default locale belongs to the whole process and marcaDecimal changes it, so it is
        // set again before each test. The expected texts, such as "12,50", depend on the Spanish
        // comma.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        QVERIFY(g->fVacia());
        QVERIFY(g->fGastoComun(S("0001"), S("TRANSPORTE")));
        QVERIFY(g->fGastoComun(S("0002"), S("VETERINARIO")));
        // Belongs to farm 02, so a grid opened for farm 01 must show two rows and not three.
        QVERIFY(g->fGastoComun(S("0009"), S("OTRA GRANJA"), S("02")));
    }
    void cleanupTestCase() {
        // The farm object goes before the session is closed. After a skipped run the pointer is
        // empty and the reset does nothing.
        g.reset();
        pCierraSesionPrueba();
    }

    void lote_data() {
        QTest::addColumn<bool>("sinImputar");
        QTest::newRow("imputed at the save") << false;
        QTest::newRow("handed back to the entry") << true;
    }
    void lote() {
        QFETCH(bool, sinImputar);
        clsMensajesGuion guion;
        frmConsGastComunes w;
        w.mIdExp = S("01");
        // Selects who writes the shares: when false the window stores them at the save, when true
        // it only fills the collection and the table stays empty.
        w.bSinImputar = sinImputar;
        auto col = fAnimales({S("ES1"), S("ES2"), S("ES3")});
        pCuandoSeMuestre<frmConsGastComunes>([](frmConsGastComunes* v) {
            QCOMPARE(v->windowTitle(), S("Gastos de Entrada Guia...: G1"));
            QCOMPARE(v->fRejilla()->rowCount(), 2);  // the farm's concepts only
            pTeclea(v->fRejilla(), 0, 2, S("90,00"));
            QCOMPARE(v->fRejilla()->fTexto(0, 2), S("90,00"));
            pTeclea(v->fRejilla(), 0, 3, S("nota"));
            // Button 2 saves and closes; button 0, used in salirSinGuardar, leaves without saving.
            v->fBoton(2)->click();
        });
        w.fPrepara(col, S("G1"), 0);
        // The three animal items give way to one per animal and concept: 3 animals x 2 concepts =
        // 6.
        QCOMPARE(col.size(), 6);
        // keyed by the animal and the concept, kept apart
        const clsGastosComunes* es2 = col.fBusca(fClaveCompuesta({S("ES2"), S("0001")}));
        QVERIFY(es2);
        // The collection carries the whole amount typed, 90, while the table holds each animal's
        // share: 90 / 3 = 30.
        QCOMPARE(es2->dImpor, 90.0);
        QCOMPARE(es2->mObser, S("nota"));
        if (sinImputar) {
            QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastComun")), 0);
        } else {
            QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastComun WHERE codigo = '0001' AND Importe = 30")), 3);
            // A concept left untouched is still written, with amount 0, once per animal.
            QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastComun WHERE codigo = '0002' AND Importe = 0")), 3);
        }
        QVERIFY(guion.dialogos().isEmpty());
    }

    void salirSinGuardar_data() {
        QTest::addColumn<int>("forma");
        QTest::newRow("Cancelar") << 0;
        QTest::newRow("Esc on the grid") << 1;
        QTest::newRow("Esc in the editor") << 2;
    }
    void salirSinGuardar() {
        QFETCH(int, forma);
        frmConsGastComunes w;
        w.mIdExp = S("01");
        auto col = fAnimales({S("ES1"), S("ES2")});
        pCuandoSeMuestre<frmConsGastComunes>([forma](frmConsGastComunes* v) {
            // For the third way out the editor must stay open, so that Esc reaches it and not the
            // grid. A single Esc there has to close the whole window, not just the editor.
            pTeclea(v->fRejilla(), 0, 2, S("50"), forma != 2);
            if (forma == 0) v->fBoton(0)->click();
            else if (forma == 1) QTest::keyClick(v->fRejilla(), Qt::Key_Escape);
            else QTest::keyClick(v->fRejilla()->fEditor(), Qt::Key_Escape);
            QVERIFY(!v->isVisible());
        });
        w.fPrepara(col, QString(), 0);
        QCOMPARE(col.size(), 2);
        // The second key is still the bare animal code, so the collection was not rebuilt with
        // compound keys.
        QCOMPARE(col.fClave(1), S("ES2"));
        QVERIFY(!w.fGuardado());
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastComun")), 0);
    }

    void unAnimal() {
        clsMensajesGuion guion;
        // Concept 0007 does not exist among the farm's concepts, so its row has no line in the
        // grid and must be gone after the save.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ImpGastComun (NumIden, codigo, Importe, Observaciones, IdExp) VALUES "
                                        "('ES1', '0001', 12.5, 'antes', '01'), ('ES1', '0007', 3, '', '01')")));
        pCuandoSeMuestre<frmConsGastComunes>([](frmConsGastComunes* v) {
            QCOMPARE(v->windowTitle(), S("Gastos de Entrada Num...: ES1"));
            QCOMPARE(v->fRejilla()->fTexto(0, 2), S("12,50"));
            QCOMPARE(v->fRejilla()->fTexto(0, 3), S("antes"));
            QCOMPARE(v->fRejilla()->fTexto(1, 2), S("0,00"));
            pTeclea(v->fRejilla(), 0, 2, S("abc"));  // letters: stored as 0
            QCOMPARE(v->fRejilla()->fTexto(0, 2), S("0,00"));
            pTeclea(v->fRejilla(), 1, 2, S("7,25"));
            v->fBoton(2)->click();
        });
        // the card opens it through its hook
        pRegistraVentanasEconomia();
        // The hooks are filled by the registration call above, so it has to come before any use of
        // them.
        QVERIFY(gEnganches().frmConsGastComunes);
        QVERIFY(gEnganches().pEstadoActualEstructuraGastos);
        QVERIFY(gEnganches().frmConsGastExtra);
        gEnganches().frmConsGastComunes(S("ES1"), S("01"));
        // one row per concept of the farm, the concept that is gone loses its row
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastComun WHERE NumIden = 'ES1'")), 2);
        QCOMPARE(g->fSuma(S("SELECT Importe FROM ImpGastComun WHERE codigo = '0001'")), 0.0);
        QCOMPARE(g->fSuma(S("SELECT Importe FROM ImpGastComun WHERE codigo = '0002'")), 7.25);
        QVERIFY(guion.dialogos().isEmpty());
    }

    // A save that fails keeps the former rows and says so.
    void unAnimalQueFalla() {
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ImpGastComun (NumIden, codigo, Importe, IdExp) VALUES "
                                        "('ES1', '0001', 12.5, '01')")));
        // a test trigger makes the insert of the second concept fail
        QVERIFY(g->fDisparadorFallo(S("NEW.codigo = '0002'")));
        frmConsGastComunes w;
        w.mCodigo = S("ES1");
        w.mIdExp = S("01");
        pCuandoSeMuestre<frmConsGastComunes>([](frmConsGastComunes* v) {
            pTeclea(v->fRejilla(), 0, 2, S("99"));
            v->fBoton(2)->click();
            // After the failed save the window stays open with the data typed; pCuandoSeMuestre
            // then closes it.
            QVERIFY(v->isVisible());
        });
        w.fMuestra();
        // Removed before the comparisons, because a failed one returns at once and would leave the
        // trigger in place.
        QVERIFY(g->fQuitaDisparador());
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().at(0).titulo, S("ERROR"));
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastComun WHERE NumIden = 'ES1'")), 1);
        // The amount is the former 12.5 and not the 99 typed, and the single row shows that
        // nothing was added for 0002.
        QCOMPARE(g->fSuma(S("SELECT Importe FROM ImpGastComun WHERE NumIden = 'ES1'")), 12.5);
    }

    void marcaDecimal_data() {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("queda");
        // The key pressed is a comma in every row; the locale decides the mark that appears. With
        // en_US, "12" plus the comma key gives "12.".
        QTest::newRow("',' system") << "es_ES" << "12" << "12,";
        QTest::newRow("'.' system") << "en_US" << "12" << "12.";
        QTest::newRow("empty cell") << "es_ES" << "" << ",";
    }
    void marcaDecimal() {
        QFETCH(QString, idioma);
        QFETCH(QString, antes);
        QFETCH(QString, queda);
        QLocale::setDefault(QLocale(idioma));
        frmConsGastComunes w;
        w.mIdExp = S("01");
        auto col = fAnimales({S("ES1")});
        QString visto;
        pCuandoSeMuestre<frmConsGastComunes>([&](frmConsGastComunes* v) {
            if (antes.isEmpty()) {
                // In an empty cell the comma is itself the key that opens the editor, so it takes
                // a different path from a comma typed after digits.
                pTeclea(v->fRejilla(), 0, 2, S(","), false);
            } else {
                pTeclea(v->fRejilla(), 0, 2, antes, false);
                QTest::keyClick(v->fRejilla()->fEditor(), ',');
            }
            // Read while the editor is still open, since the window is rejected as soon as this
            // action returns.
            visto = v->fRejilla()->fEditor()->text();
        });
        w.fPrepara(col, QString(), 0);
        QCOMPARE(visto, queda);
    }

    void flechas() {
        frmConsGastComunes w;
        w.mIdExp = S("01");
        auto col = fAnimales({S("ES1")});
        pCuandoSeMuestre<frmConsGastComunes>([](frmConsGastComunes* v) {
            clsRejillaGastos* r = v->fRejilla();
            pTeclea(r, 0, 2, S("5"), false);
            // An arrow commits the open editor and then moves. On the first row there is nowhere
            // to go up, so the amount is stored and the row stays; Down on the last row, 1,
            // behaves likewise.
            QTest::keyClick(r->fEditor(), Qt::Key_Up);
            QCOMPARE(r->currentRow(), 0);
            QCOMPARE(r->fTexto(0, 2), S("5,00"));
            pTeclea(r, 1, 2, S("6"), false);
            QTest::keyClick(r->fEditor(), Qt::Key_Down);
            QCOMPARE(r->currentRow(), 1);
            QCOMPARE(r->fTexto(1, 2), S("6,00"));
            pTeclea(r, 1, 2, S("8"), false);
            QTest::keyClick(r->fEditor(), Qt::Key_Up);
            QCOMPARE(r->currentRow(), 0);
            QCOMPARE(r->fTexto(1, 2), S("8,00"));
        });
        w.fPrepara(col, QString(), 0);
    }

    void capturaPorDia_data() {
        QTest::addColumn<QString>("importe");
        QTest::addColumn<int>("filas");
        QTest::newRow("1,20 on one item") << "1,20" << 2;
        QTest::newRow("all 0") << "0" << 0;
    }
    void capturaPorDia() {
        QFETCH(QString, importe);
        QFETCH(int, filas);
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        QVERIFY(g->fGastoVariable(S("0001"), 1.5, S("S")));
        QVERIFY(g->fGastoVariable(S("0002"), 0.8, S("N")));
        // ES1 and ES2 have an exit date and ES3 has none. Only the first two take the captured
        // amount, hence 2 rows for "1,20".
        QVERIFY(g->fAnimal(S("ES1"), D(1, 1), D(10, 2)));
        QVERIFY(g->fAnimal(S("ES2"), D(1, 1), D(20, 2)));
        QVERIFY(g->fAnimal(S("ES3"), D(1, 1)));  // still in the census
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ImpGastVari (NumIden, codigo, Importe, IdExp) VALUES "
                                        "('ES1', '0009', 4, '01'), ('ES3', '0009', 4, '01')")));
        clsColeccion<clsGastoVariable> col;
        for (const char* a : {"ES1", "ES2", "ES3"}) {
            clsGastoVariable v;
            v.mNumIden = S(a);
            col.fAnade(v, S(a));
        }
        frmCapGastVariables w;
        pCuandoSeMuestre<frmCapGastVariables>([importe](frmCapGastVariables* v) {
            QCOMPARE(v->windowTitle(), S("Captura Gastos Variablas"));
            // The capture starts at zero and does not propose the stored rates, 1.5 and 0.8.
            QCOMPARE(v->fRejilla()->fTexto(0, 2), S("0,00"));
            pTeclea(v->fRejilla(), 1, 2, importe);
            v->fBoton(2)->click();
        });
        w.fPrepara(col);
        QCOMPARE(col.size(), 3);
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastVari WHERE codigo = '0002' AND Importe = 1.2")), filas);
        // ES3 keeps its single earlier row in both cases, since the capture leaves animals still
        // in the census alone.
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastVari WHERE NumIden = 'ES3'")), 1);
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastVari WHERE NumIden = 'ES1'")), filas ? 1 : 1);
        // With 1,20 the new 0002 row replaces the old 0009 one. With all amounts at 0 nothing is
        // written and the old row survives.
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastVari WHERE NumIden = 'ES1' AND codigo = '0009'")),
                 filas ? 0 : 1);
        QCOMPARE(guion.textos(), QStringList{S("Proceso finalizado correctamente")});
    }

    void vistaDeTasas() {
        QVERIFY(g->fGastoVariable(S("0001"), 1.5, S("S")));
        QVERIFY(g->fGastoVariable(S("0002"), 0.8, S("N")));
        // These columns are not edited here; they are filled so that the last check can show that
        // saving an amount keeps them.
        QVERIFY(gConFiches().fEjecuta(S("UPDATE GastoVariable SET Grupo = 'G1', Excluye = 'S'")));
        pRegistraVentanasEconomia();
        pCuandoSeMuestre<frmConsGastVariables>([](frmConsGastVariables* v) {
            QCOMPARE(v->windowTitle(), S("Gastos Animal/Día"));
            QCOMPARE(v->fRejilla()->fTexto(0, 2), S("1,50"));
            pTeclea(v->fRejilla(), 1, 2, S("2,5"));
            v->fBoton(2)->click();
        });
        gEnganches().frmConsGastVariables();
        QCOMPARE(g->fSuma(S("SELECT Importe FROM GastoVariable WHERE Codigo = '0002'")), 2.5);
        // The row that was not edited keeps its rate.
        QCOMPARE(g->fSuma(S("SELECT Importe FROM GastoVariable WHERE Codigo = '0001'")), 1.5);
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM GastoVariable WHERE Grupo = 'G1' AND Excluye = 'S' AND "
                              "Liquidacion IN ('S', 'N')")),
                 2);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int r = 0;
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_ventanasgastos t(motor);
        // The results are combined with OR, so a failure on either back-end makes the exit code
        // nonzero even if the other run passes. Each run gets its own test object.
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_ventanasgastos.moc"
