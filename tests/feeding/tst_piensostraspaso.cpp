// The feed capture at a change of pen, opened through its hook as the pen transfer and the
// census card open it, on both back-ends: the counts and labels, the shares of both pens, the
// weighing of the joined pen, the questions, the refusals all or nothing, and a process killed
// before its commit.

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include <QDir>
#include <QTemporaryDir>

#include "ProcesoHijo.h"
#include "clsAnfitrionPrueba.h"
#include "herd/ui/VentanasRebano.h"
#include "herd/ui/fGanado.h"
#include "movements/traslados/ui/ATrasLot.h"
#include "movements/traslados/ui/VentanasGuias.h"
#include "UsuarioPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/clsRegistroVentanas.h"
#include "feeding/PiensosTraspaso.h"
#include "feeding/ui/frmPesoMax.h"
#include "feeding/ui/frmPiensosTraspaso.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// The pattern asks for two digits in day and month; a text that doesn't fit it gives an invalid
// QDate and no error.
QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

// Tables that fVolcado compares before and after. init() also empties HistGana and Corrales, so a
// change in those two doesn't show in a dump.
const char* const kTablas[] = {"Ganado", "Pesadas", "Piensos"};

// `n` census animals of the pen, codes prefix + number.
bool fCorral(const QString& corral, const QString& prefijo, int n) {
    // The number is padded to three digits in the code but not in NumAbre: prefix "OR" and n = 20
    // give OR001 to OR020, with 1 to 20. Tests name such codes literally ("DE003"), so the padding
    // can't change alone. With n = 0 nothing is inserted and the result is true.
    for (int i = 1; i <= n; ++i)
        if (!gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, NumLote, FechaAlt, PesoCompra) VALUES "
                                     "(?, ?, '01', ?, ?, 0)"),
                                   {prefijo + QString::number(i).rightJustified(3, QLatin1Char('0')),
                                    QString::number(i), corral, D("01/01/2024")})) {
            qWarning() << gConFiches().fUltimaDescripcion();
            // Rows inserted before the failing one stay; init() clears them ahead of the next
            // test.
            return false;
        }
    return true;
}

// One text per row, the table's name in front so that equal rows of two tables stay apart.
QStringList fVolcado() {
    QStringList r;
    for (const char* t : kTablas)
        for (const QStringList& f : fFilasTexto(gConFiches(), S("SELECT * FROM %1").arg(S(t))))
            r << S(t) + S(": ") + f.join(S("|"));
    // The SELECTs have no ORDER BY, so two dumps of the same data could differ in row order;
    // sorting makes them comparable.
    r.sort();
    return r;
}

// The child process: a change-of-pen save held open before its commit.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    // Each failing step leaves with its own exit code: 2 for the session, 4 for the unit of work,
    // 5 for the save.
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    // Opened before the save and given no commit in this function, so what fGrabaPiensosTraspaso
    // writes is still pending while the process sleeps.
    UnidadTrabajo unidad(gConFiches());
    if (!unidad.fValida()) return 4;
    clsGrabacionTraspaso g;
    // The 20 and 15 animals match the pens procesoMatado creates, and the kilos come to 10 each:
    // 200 / 20 and 150 / 15.
    g.origen = {S("C1"), D("01/03/2024"), 0, 200, 20, false};
    g.destino = {S("C2"), D("01/03/2024"), 0, 150, 15, false};
    g.fechaCambio = D("01/03/2024");
    g.pesoMovidos = 2000;
    g.pesoDestino = 5000;
    QString error;
    if (fGrabaPiensosTraspaso(g, error) != ResultadoTraspaso::Correcto) return 5;
    QTextStream salida(stdout);
    // Printed after the save has returned Correcto, so the word means the rows are written.
    // Without the flush it could stay in the stream's buffer during the sleep.
    salida << "retenido\n";
    salida.flush();
    // Time for the parent to kill the process here; the limit of a minute keeps a child nobody
    // kills from staying for ever.
    QThread::msleep(60000);
    return 0;
}

}  // namespace

// The tests share one farm, built in initTestCase and emptied by init() before each of them. A
// test fills the pens, scripts the answers to the messages in a clsMensajesGuion, opens the dialog
// through the hook or a real window, acts on it inside fAlMostrarse and then reads the tables. Qt
// Test runs the slots in the order they are declared.
class tst_piensostraspaso : public QObject {
    Q_OBJECT
public:
    explicit tst_piensostraspaso(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void init();
    void ganchoInstalado();
    void ambosCorrales();
    void sinCorrales();
    void soloOrigen();
    void respuestaNo();
    void pesosCero();
    void yaPesadoEseDia();
    void errorEnPesadas();
    void lecturaFallida();
    void salida();
    void desdeTraspasoCorrales();
    void desdeFichaAnimal();
    void procesoMatado();

private:
    // Runs `accion` on the dialog once `abre` has shown it (closing it after when still open);
    // false when no dialog showed.
    static bool fAlMostrarse(const std::function<void()>& abre, const std::function<void(frmPiensosTraspaso*)>& accion) {
        // The timer's lambda holds references to this variable and to `accion`, so `abre` has to
        // let events run before it returns, through the dialog's own loop or by processEvents().
        bool visto = false;
        QTimer::singleShot(0, [&] {
            // Hidden dialogs left by earlier openings may still be among the top-level widgets,
            // hence the test for visibility.
            frmPiensosTraspaso* f = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* v = qobject_cast<frmPiensosTraspaso*>(w); v && v->isVisible()) f = v;
            // Set before the action, so a dialog that the action closes still counts as shown.
            visto = f != nullptr;
            // the user's keys reach the dialog once it is the active window with its first field
            // focused
            if (f) (void)QTest::qWaitFor([f] { return f->isActiveWindow() && !f->PrimeraVez; });
            // The result of the wait is discarded: after its time limit the action runs even if
            // the dialog never became active.
            if (f) accion(f);
            // A QVERIFY or QCOMPARE that fails inside `accion` returns from `accion` alone, so
            // this line is still reached and an `abre` that waits for the dialog can end.
            if (f && f->isVisible()) f->close();
        });
        // Called after the timer is set, because it may not return until the dialog is closed.
        abre();
        return visto;
    }
    // Calls the hook as the pen transfer does, and runs `accion` on the dialog once it shows.
    void pAbre(const QString& viejo, const QString& nuevo, int animales,
               const std::function<void(frmPiensosTraspaso*)>& accion) {
        // The change is dated 01/03/2024 in every call, the date the tests give to stored entries
        // that must collide with it. A failure here ends this helper and is recorded, but the
        // calling test goes on.
        QVERIFY(fAlMostrarse([&] { gEnganches().pPiensosTraspaso(viejo, nuevo, D("01/03/2024"), animales); }, accion));
    }
    // Answers the dialog of a change of pen: the counts it shows, the feed kilos of the origin
    // (100) and of the destination (30), saved.
    static void pContesta(frmPiensosTraspaso* f, int quedan, int traspaso) {
        // A comparison that fails leaves the dialog unsaved, and fAlMostrarse then closes it.
        QCOMPARE(f->lblOrigen[1]->text(), S("Corral: C1 | CORRAL UNO"));
        QCOMPARE(f->lblOrigen[0]->text(), S("Num. Animales que quedan en este Corral: %1").arg(quedan));
        QCOMPARE(f->lblTraspaso->text(), S("Número Total de Animales a Traspasar: %1").arg(traspaso));
        // The kilos are for the whole pen, so the row values the callers expect depend on their
        // counts: with 1 animal left and 2 moved in, 100 / 1 = 100 and 30 / 2 = 15.
        f->Campo[2]->setText(S("100"));
        f->Campo[5]->setText(S("30"));
        f->LPBoton(2);
    }
    // Types a value into a field and leaves it forward.
    static void pEscribe(frmPiensosTraspaso* f, int campo, const QString& texto) {
        // Real focus and a Tab, unlike a plain setText, make the field go through its checks on
        // leaving; pesosCero relies on that. Selecting the content first makes the typed text
        // replace it.
        f->Campo[campo]->setFocus();
        f->Campo[campo]->selectAll();
        usuario::pTeclea(texto);
        usuario::pTecla(Qt::Key_Tab);
    }
    // Null until initTestCase builds it, and still null when the back-end is skipped.
    std::unique_ptr<clsGranjaGastos> m_granja;
    // Installed by address in initTestCase, so it has to live as long as the tests do.
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;
};

void tst_piensostraspaso::initTestCase() {
    // A skip in initTestCase skips every test of this back-end, so none of them meets the null
    // m_granja.
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
    // Affects QLocale objects default-constructed from now on, so it comes before any window is
    // created.
    QLocale::setDefault(QLocale(S("es_ES")));
    m_granja = std::make_unique<clsGranjaGastos>(m_motor);
    QVERIFY2(m_granja->fValida(), qPrintable(m_granja->fError()));
    // Deleted first so that the insert can't collide with pens already in the table; the names
    // given next are the ones the dialog's labels are compared with.
    QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Lotes WHERE Codigo IN ('C1', 'C2')")));
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Lotes (Codigo, Nombre) VALUES ('C1', 'CORRAL UNO'), ('C2', 'CORRAL DOS')")));
    pRegistraVentanasAlimentacion();
    pInstalaAnfitrion(&m_anfitrion);
    // The last tests open the pen transfer by its command and the animal card by its window name,
    // so the registrations are made before any test runs.
    pRegistraVentanasGuias();
    pRegistraVentanasRebano();
    // Answers yes at once, so a window that asks through this hook doesn't wait for a user.
    gEnganches().fPideClaveAcceso = [] { return true; };
}

void tst_piensostraspaso::init() {
    gConfiguracion().Explotacion = S("01");
    // Emptied before each test and not after, so the rows of a test that stopped halfway can't
    // reach the next one.
    for (const char* t : {"Ganado", "Pesadas", "Piensos", "HistGana", "Corrales"})
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
}

// Declared ahead of the tests that call the hook, so one not installed is reported here first.
void tst_piensostraspaso::ganchoInstalado() { QVERIFY(static_cast<bool>(gEnganches().pPiensosTraspaso)); }

// Origin with 20 animals left, 200 kilos; destination with 15 (5 moved in), 150 kilos; the
// weights 2,000 + 5,000 kilos: 15 weighings of 7,000 / 15 under one code, dated at the change.
void tst_piensostraspaso::ambosCorrales() {
    // The census is already as it stands after the move, and the 5 passed to the hook are part of
    // the destination's 15. The origin's label therefore shows its 20 as counted, while the
    // destination's shows 15 - 5 = 10.
    QVERIFY(fCorral(S("C1"), S("OR"), 20));
    QVERIFY(fCorral(S("C2"), S("DE"), 15));
    // A stored weighing with code 0041, of an animal in neither pen, makes 0042 the code expected
    // for the new ones; the queries below leave 'X' out.
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Cod, Lote) VALUES "
                                    "('01', 'X', ?, 1, '0041', 'NO')"),
                                  {D("01/01/2024")}));
    clsMensajesGuion guion;
    pAbre(S("C1"), S("C2"), 5, [&](frmPiensosTraspaso* f) {
        QCOMPARE(f->windowTitle(), S("Captura de Piensos por Traspaso"));
        QCOMPARE(f->lblOrigen[1]->text(), S("Corral: C1 | CORRAL UNO"));
        QCOMPARE(f->lblOrigen[0]->text(), S("Num. Animales que quedan en este Corral: 20"));
        QCOMPARE(f->lblDestino[0]->text(), S("Número Total de Animales en este Corral: 10"));
        QCOMPARE(f->lblTraspaso->text(), S("Número Total de Animales a Traspasar: 5"));
        QCOMPARE(f->Campo[0]->text(), S("01/03/2024"));
        QCOMPARE(f->Campo[3]->text(), S("01/03/2024"));
        // Accumulated kilos are shared like the feed: 40 / 20 = 2 for each animal of the origin.
        // The destination's are left empty and are stored as 0.
        pEscribe(f, 1, S("40"));
        pEscribe(f, 2, S("200"));
        pEscribe(f, 4, S(""));
        pEscribe(f, 5, S("150"));
        pEscribe(f, 6, S("2000"));
        pEscribe(f, 7, S("5000"));
        // Queued before the click, because the completion message comes up while the click is
        // being handled.
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QVERIFY(!f->isVisible());
    });
    // The whole list is compared, so a question about an existing entry would fail here too.
    QCOMPARE(guion.textos(), QStringList{S("El Proceso Termino Satisfactoriamente")});
    // Equal minimum and maximum show that every animal of a pen got the same share: 200 / 20 and
    // 150 / 15 are both 10. The 5 moved animals count in the destination's divisor.
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Cod, COUNT(*), MIN(Pienso), MAX(Pienso), MIN(Acumulado), MAX(Acumulado) "
                                         "FROM Piensos WHERE Fecha = ? GROUP BY Cod ORDER BY Cod"),
                         {D("01/03/2024")}),
             (QVector<QStringList>{{"C1", "20", "10", "10", "2", "2"}, {"C2", "15", "10", "10", "0", "0"}}));
    QVector<QVector<QVariant>> filas;
    // Read as variants and not as text, because 7000 / 15 = 466.66... has no exact decimal form
    // and is compared as a double.
    long n = 0;
    QVERIFY(gConFiches().fDameMatriz(S("SELECT Kilos, Descripcion, Cod, Lote FROM Pesadas WHERE CodAnimal <> 'X'"), {},
                                     filas, n));
    QCOMPARE(filas.size(), 15);
    for (const auto& r : filas) {
        QCOMPARE(r.value(0).toDouble(), 7000.0 / 15);
        QCOMPARE(r.value(1).toString(), S("Pesada Cambio Corral"));
        QCOMPARE(r.value(2).toString(), S("0042"));
        QCOMPARE(r.value(3).toString(), S("C2"));
    }
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT DISTINCT Fecha FROM Pesadas WHERE CodAnimal <> 'X'")),
             (QVector<QStringList>{{"01/03/2024"}}));
}

void tst_piensostraspaso::sinCorrales() {
    clsMensajesGuion guion;
    // The hook is called directly, since pAbre fails when no dialog shows.
    guion.pEncola(Boton::Aceptar);
    gEnganches().pPiensosTraspaso(QString(), QString(), D("01/03/2024"), 3);
    QCOMPARE(guion.dialogos().size(), 1);
    QCOMPARE(guion.dialogos().first().mensaje, S("No se produjeron cambios en los Corrales"));
    QCOMPARE(guion.dialogos().first().titulo, S("Sin Cambios"));
    for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<frmPiensosTraspaso*>(w) || !w->isVisible());
    QCOMPARE(fVolcado(), QStringList{});
}

// No destination: the destination part and the weights are disabled; only the origin entry.
void tst_piensostraspaso::soloOrigen() {
    // These 4 are the animals that stay, and they alone are the divisor: 100 / 4 = 25. The 2
    // passed as moved don't change the share.
    QVERIFY(fCorral(S("C1"), S("OR"), 4));
    clsMensajesGuion guion;
    pAbre(S("C1"), QString(), 2, [&](frmPiensosTraspaso* f) {
        QVERIFY(!f->frameDestino->isEnabled());
        QVERIFY(!f->Pesos->isEnabled());
        QVERIFY(!f->Campo[6]->isEnabled());
        f->Campo[2]->setText(S("100"));
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
    });
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*), MIN(Pienso) FROM Piensos")),
             (QVector<QStringList>{{"4", "25"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM Pesadas")), (QVector<QStringList>{{"0"}}));
}

// No to the question of the origin's existing entry: its rows stay, the other animals get theirs.
void tst_piensostraspaso::respuestaNo() {
    QVERIFY(fCorral(S("C1"), S("OR"), 20));
    // 99 kilos can't be mistaken for a new share, so the groups below tell kept rows from written
    // ones.
    for (int i = 1; i <= 5; ++i)
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Piensos (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) VALUES "
                                        "('01', ?, ?, 0, 99, 'C1')"),
                                      {S("OR") + QString::number(i).rightJustified(3, QLatin1Char('0')), D("01/03/2024")}));
    clsMensajesGuion guion;
    pAbre(S("C1"), QString(), 3, [&](frmPiensosTraspaso* f) {
        f->Campo[2]->setText(S("200"));
        // Answers are used in the order queued: No for the question about the stored entry, then
        // Aceptar for the completion message.
        guion.pEncola(Boton::No);
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
    });
    QCOMPARE(guion.dialogos().first().mensaje,
             S("Existe una Entrada de Piensos con este mismo Corral y Fecha en el CORRAL ORIGEN"));
    QCOMPARE(guion.dialogos().first().texto, S("¿Desea Eliminar los Piensos de este CORRAL ORIGEN?"));
    QCOMPARE(guion.dialogos().last().mensaje, S("El Proceso Termino Satisfactoriamente"));
    // The share is still 200 / 20 = 10 after a No: the 5 animals that keep their 99 stay in the
    // divisor, so the 15 new rows add up to 150 kilos and not 200.
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Pienso, COUNT(*) FROM Piensos GROUP BY Pienso ORDER BY Pienso")),
             (QVector<QStringList>{{"10", "15"}, {"99", "5"}}));
    // Yes replaces them
    pAbre(S("C1"), QString(), 3, [&](frmPiensosTraspaso* f) {
        f->Campo[2]->setText(S("400"));
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
    });
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Pienso, COUNT(*) FROM Piensos GROUP BY Pienso")),
             (QVector<QStringList>{{"20", "20"}}));
}

// Both weights left at 0: the advice, and no weighing.
void tst_piensostraspaso::pesosCero() {
    QVERIFY(fCorral(S("C2"), S("DE"), 3));
    clsMensajesGuion guion;
    // A standing answer instead of a queue, as this test doesn't fix how many messages come up.
    guion.pRespondeSiempre(Boton::Aceptar);
    pAbre(QString(), S("C2"), 3, [&](frmPiensosTraspaso* f) {
        QVERIFY(!f->frameOrigen->isEnabled());
        pEscribe(f, 5, S("30"));
        // Leaving this field with 0 brings up the advice, so it is checked while the dialog is
        // still open; the save afterwards isn't prevented by it.
        pEscribe(f, 6, S("0"));
        QCOMPARE(guion.dialogos().last().mensaje, S("Es conveniente rellenar los campos de Pesadas"));
        QCOMPARE(guion.dialogos().last().titulo, S("Campos Vacios"));
        f->LPBoton(2);
    });
    QVERIFY(guion.textos().contains(S("El Proceso Termino Satisfactoriamente")));
    // The feed doesn't depend on the weights: 30 / 3 = 10 for each animal.
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*), MIN(Pienso) FROM Piensos")),
             (QVector<QStringList>{{"3", "10"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM Pesadas")), (QVector<QStringList>{{"0"}}));
}

// A second change into the pen on the same day (one animal already weighed there at that date):
// the animal keeps its weighing, the others get theirs and the feed is written.
void tst_piensostraspaso::yaPesadoEseDia() {
    QVERIFY(fCorral(S("C2"), S("DE"), 3));
    // 300 kilos differs from the 200 the change would give, so an overwritten weighing would show.
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                                    "VALUES ('01', 'DE001', ?, 300, 'Pesada Cambio Corral', '0001', 'C2')"),
                                  {D("01/03/2024")}));
    clsMensajesGuion guion;
    guion.pRespondeSiempre(Boton::Aceptar);
    pAbre(QString(), S("C2"), 1, [&](frmPiensosTraspaso* f) {
        f->Campo[5]->setText(S("30"));
        // (200 + 400) / 3 = 200: the animal already weighed counts in the divisor though it gets
        // no new row. The other two share the next code, 0002.
        f->Campo[6]->setText(S("200"));
        f->Campo[7]->setText(S("400"));
        f->LPBoton(2);
    });
    QCOMPARE(guion.dialogos().last().mensaje, S("El Proceso Termino Satisfactoriamente"));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT CodAnimal, Kilos, Cod FROM Pesadas ORDER BY CodAnimal")),
             (QVector<QStringList>{{"DE001", "300", "0001"}, {"DE002", "200", "0002"}, {"DE003", "200", "0002"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*), MIN(Pienso) FROM Piensos")),
             (QVector<QStringList>{{"3", "10"}}));
}

// A weighing refused midway: the error of the weighings, nothing written at all, closed.
void tst_piensostraspaso::errorEnPesadas() {
    QVERIFY(fCorral(S("C1"), S("OR"), 4));
    QVERIFY(fCorral(S("C2"), S("DE"), 4));
    // Taken once the pens are filled, so it holds their census rows and no feed or weighing.
    const QStringList antes = fVolcado();
    // The condition refuses a single animal and lets the others through, so the comparison of
    // dumps also covers rows accepted before the refusal.
    QVERIFY(fRechazaEscrituras(gConFiches(), S("Pesadas"), S("INSERT"), S("NEW.CodAnimal = 'DE003'")));
    clsMensajesGuion guion;
    guion.pRespondeSiempre(Boton::Aceptar);
    pAbre(S("C1"), S("C2"), 2, [&](frmPiensosTraspaso* f) {
        f->Campo[2]->setText(S("40"));
        f->Campo[5]->setText(S("40"));
        f->Campo[6]->setText(S("400"));
        f->Campo[7]->setText(S("400"));
        f->LPBoton(2);
        // A failed write closes the dialog, whereas a failed read, in lecturaFallida, leaves it
        // open.
        QVERIFY(!f->isVisible());
    });
    // Lifted before the comparisons: one that failed would end the test with the refusal still in
    // place for the tests that follow.
    pQuitaRechazo(gConFiches(), S("Pesadas"));
    QCOMPARE(guion.dialogos().last().mensaje, S("Se produjo un Error en las Pesadas"));
    QCOMPARE(guion.dialogos().last().titulo, S("ERROR!!!"));
    QCOMPARE(fVolcado(), antes);
    // a refused feed row: the error of the feed
    QVERIFY(fRechazaEscrituras(gConFiches(), S("Piensos"), S("INSERT")));
    // The refusal now has no condition, so the first feed row is already rejected; the weights
    // stay unfilled to keep the weighings out of it.
    pAbre(S("C1"), S("C2"), 2, [&](frmPiensosTraspaso* f) {
        f->Campo[2]->setText(S("40"));
        f->LPBoton(2);
    });
    pQuitaRechazo(gConFiches(), S("Piensos"));
    QCOMPARE(guion.dialogos().last().mensaje, S("Se produjo un Error en el Traspaso de Piensos"));
    QCOMPARE(fVolcado(), antes);
}

// A read that fails stops with its reason: a pen's count (the shares' divisor) before the dialog
// shows, the look for a pen's stored entry before anything is written (the dialog stays open).
void tst_piensostraspaso::lecturaFallida() {
    QVERIFY(fCorral(S("C1"), S("OR"), 4));
    QVERIFY(fCorral(S("C2"), S("DE"), 4));
    const QStringList antes = fVolcado();
    // Renaming a table makes every query on it fail on both back-ends, and renaming it back brings
    // it back with its rows.
    const auto renombra = [](const char* de, const char* a) {
        return gConFiches().fEjecuta(S("ALTER TABLE %1 RENAME TO %2").arg(S(de), S(a)));
    };
    clsMensajesGuion guion;
    guion.pRespondeSiempre(Boton::Aceptar);
    QVERIFY(renombra("Ganado", "GanadoAparte"));
    // (the look for the dialog runs before this frame ends, shown or not)
    const bool mostrado = fAlMostrarse(
        [&] {
            gEnganches().pPiensosTraspaso(S("C1"), S("C2"), D("01/03/2024"), 2);
            // If the hook returns without running events, the timer set by fAlMostrarse hasn't
            // fired yet; this lets it run while the variables it refers to still exist.
            QCoreApplication::processEvents();
        },
        [](frmPiensosTraspaso*) {});
    // Put back before the result is checked, so a failed check doesn't leave later tests without
    // the census table.
    QVERIFY(renombra("GanadoAparte", "Ganado"));
    QVERIFY(!mostrado);
    QCOMPARE(guion.dialogos().size(), 1);
    QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
    // The message's text comes from the database, and PostgreSQL folds unquoted names to lower
    // case, hence the comparison without case.
    QVERIFY2(guion.textos().first().contains(S("Ganado"), Qt::CaseInsensitive), qPrintable(guion.textos().first()));

    bool abierto = false;
    pAbre(S("C1"), S("C2"), 2, [&](frmPiensosTraspaso* f) {
        QCOMPARE(f->lblOrigen[0]->text(), S("Num. Animales que quedan en este Corral: 4"));
        f->Campo[2]->setText(S("40"));
        f->Campo[5]->setText(S("40"));
        f->Campo[6]->setText(S("400"));
        f->Campo[7]->setText(S("400"));
        // Renamed once the dialog is up, so the count of the pens has succeeded and the failing
        // read is the one made on saving.
        QVERIFY(renombra("Piensos", "PiensosAparte"));
        f->LPBoton(2);
        QVERIFY(renombra("PiensosAparte", "Piensos"));
        // Read here because fAlMostrarse closes a dialog that is still open as soon as the action
        // ends.
        abierto = f->isVisible();
    });
    QVERIFY(abierto);
    // The list still holds the message of the first part, so 2 means that the save gave just one.
    QCOMPARE(guion.dialogos().size(), 2);
    QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
    QVERIFY2(guion.textos().last().contains(S("Piensos"), Qt::CaseInsensitive), qPrintable(guion.textos().last()));
    QCOMPARE(fVolcado(), antes);
}

// Leaving asks; No keeps the dialog, Yes closes it writing nothing.
void tst_piensostraspaso::salida() {
    QVERIFY(fCorral(S("C1"), S("OR"), 2));
    clsMensajesGuion guion;
    pAbre(S("C1"), QString(), 1, [&](frmPiensosTraspaso* f) {
        // The answer to the question has to be queued before button 0 is pressed, since the
        // question is asked during that call.
        guion.pEncola(Boton::No);
        f->LPBoton(0);
        QVERIFY(f->isVisible());
        QCOMPARE(guion.dialogos().last().mensaje,
                 S("Esta acción producira la entrada de animales en el Corral pero no producira cambios en reparto del "
                   "Pienso"));
        guion.pEncola(Boton::Si);
        f->LPBoton(0);
        QVERIFY(!f->isVisible());
    });
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM Piensos")), (QVector<QStringList>{{"0"}}));
}

// The pen transfer with its feed box ticked: two of the three animals of C1 moved to C2, the
// dialog opened by the transfer for both pens, the shares written for the pens as they are now.
void tst_piensostraspaso::desdeTraspasoCorrales() {
    // Each animal is entered alike in the census, in the pen's stays (FecBaja NULL, still there)
    // and in the history, so the three tables agree before the move. NumAbre is the end of the
    // code: "0001" for ES0001.
    for (int i = 1; i <= 3; ++i) {
        const QString c = S("ES000%1").arg(i);
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, FechaAlt, GuiaAlta, NumLote, "
                                        "FechaLote, Provisional) VALUES (?, ?, '01', 'M', ?, 'G1', 'C1', ?, 'A')"),
                                      {c, c.right(4), D("01/01/2024"), D("01/01/2024")}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Corrales (Lote, Codigo, FecAlta, FecBaja, IdExp) VALUES "
                                        "('C1', ?, ?, NULL, '01')"),
                                      {c, D("01/01/2024")}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, "
                                        "GuiaAlta, NumLote, FechaLote) VALUES (1, ?, ?, '01', 'A', ?, 'G1', 'C1', ?)"),
                                      {i, c, D("01/01/2024"), D("01/01/2024")}));
    }
    clsMensajesGuion guion;
    guion.pRespondeSiempre(Boton::Aceptar);
    QPointer<ATrasLot> w = fAbreComando<ATrasLot>(m_anfitrion, 1136, false);
    QVERIFY(w);
    QVERIFY(w->chkPiensos->isEnabled());
    w->chkPiensos->setChecked(true);
    QTemporaryDir salida;
    // The export goes to a temporary folder, which is removed when `salida` goes out of scope.
    w->mRutaExporta = QDir(salida.path()).filePath(S("LTrasLot"));
    // Setting the text doesn't run the field's check, so the helper calls it as a loss of focus
    // would and returns the `ack` it leaves. Field 2 is entered twice, once for each animal to
    // move.
    const auto campo = [&](int i, const QString& texto) {
        w->Campo[i]->setText(texto);
        bool ack = true;
        w->LPVerifCampo(S("LostFocus"), i, ack);
        return ack;
    };
    QVERIFY(campo(0, S("C2")));
    QVERIFY(campo(1, S("01/03/2024")));
    QVERIFY(campo(2, S("ES0001")));
    QVERIFY(campo(2, S("ES0002")));
    // Of the three animals 1 stays and 2 move, the counts pContesta compares with the labels.
    QVERIFY(fAlMostrarse([&] { w->LPBoton(2); }, [](frmPiensosTraspaso* f) { pContesta(f, 1, 2); }));
    QVERIFY(guion.textos().contains(S("Traspaso realizado.")));
    // The shares follow the pens after the transfer: 100 / 1 for C1 and 30 / 2 = 15 for C2.
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Cod, COUNT(*), MIN(Pienso) FROM Piensos GROUP BY Cod ORDER BY Cod")),
             (QVector<QStringList>{{"C1", "1", "100"}, {"C2", "2", "15"}}));
    w->close();
    // `w` is a QPointer, so if closing had already destroyed the window this would delete null,
    // which does nothing.
    delete w;
    m_anfitrion.ventanas.clear();
}

// The animal card moves one animal to another pen with "Piensos" ticked: the dialog opens on
// both pens once the card is saved.
void tst_piensostraspaso::desdeFichaAnimal() {
    QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Causas WHERE Codigo = 'CZ'")));
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre) VALUES ('CZ', 'Compra')")));
    // The farm is added only when absent, and the update that follows sets its TipoLibro in either
    // case. Its Id is '1' here, while the animals' rows carry '01'.
    if (!gConEmpresas().fExiste(S("SELECT Id FROM Explotaciones WHERE Id = '1'")))
        QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES ('1', 'GRANJA UNO')")));
    QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TipoLibro = 'A' WHERE Id = '1'")));
    for (int i = 1; i <= 3; ++i) {
        const QString c = S("ES000%1").arg(i);
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, FechaNac, FechaAlt, CausaAlt, "
                                        "GuiaAlta, NumLote, FechaLote, Provisional) VALUES "
                                        "(?, ?, '01', 'M', ?, ?, 'CZ', 'G1', 'C1', ?, 'A')"),
                                      {c, c.right(4), D("01/06/2023"), D("01/01/2024"), D("01/01/2024")}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Corrales (Lote, Codigo, FecAlta, FecBaja, IdExp) VALUES "
                                        "('C1', ?, ?, NULL, '01')"),
                                      {c, D("01/01/2024")}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, "
                                        "FecNac, Sexo, CausaAlta, GuiaAlta, NumLote, FechaLote) VALUES "
                                        "(1, ?, ?, '01', 'A', ?, ?, 'M', 'CZ', 'G1', 'C1', ?)"),
                                      {i, c, D("01/01/2024"), D("01/06/2023"), D("01/01/2024")}));
    }
    clsMensajesGuion guion;
    guion.pRespondeSiempre(Boton::Aceptar);
    clsPeticionVentana p;
    p.ventana = S("fGanado");
    // The request carries a whole WHERE clause, not a bare code, and picks one animal of the farm.
    p.ElCodigo = S(" WHERE Codigo = 'ES0001' And IdExp = '01'");
    // The registry returns a general window; the cast gives null for any other type, and the check
    // below then stops the test.
    QPointer<fGanado> w = qobject_cast<fGanado*>(clsRegistroVentanas::fCrea(p));
    QVERIFY(w);
    w->show();
    QVERIFY(w->chkPiensos->isEnabled());
    w->chkPiensos->setChecked(true);
    w->Campo[13]->setText(S("C2"));
    w->Campo[14]->setText(S("01/03/2024"));
    // On failure the messages collected so far are printed, which tells why the card wasn't saved
    // or the dialog didn't open.
    QVERIFY2(fAlMostrarse([&] { w->LPBoton(2); }, [](frmPiensosTraspaso* f) { pContesta(f, 2, 1); }),
             qPrintable(guion.textos().join(S(" / "))));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumLote FROM Ganado WHERE Codigo = 'ES0001'")),
             (QVector<QStringList>{{"C2"}}));
    // 2 animals stay and 1 moves, so the same kilos as in the pen transfer give 100 / 2 = 50 and
    // 30 / 1 = 30.
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Cod, COUNT(*), MIN(Pienso) FROM Piensos GROUP BY Cod ORDER BY Cod")),
             (QVector<QStringList>{{"C1", "2", "50"}, {"C2", "1", "30"}}));
    w->close();
    delete w;
    QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Causas WHERE Codigo = 'CZ'")));
}

void tst_piensostraspaso::procesoMatado() {
    QVERIFY(fCorral(S("C1"), S("OR"), 20));
    QVERIFY(fCorral(S("C2"), S("DE"), 15));
    // The pens are written before the child starts, so this dump is the state both the child and
    // the final comparison begin from.
    const QStringList antes = fVolcado();
    QVERIFY(fMataEscritorRetenido(m_granja->fDatos().fCarpeta()));
    // A new unit of work has to open after the kill: the dead process must not leave the data
    // locked, besides leaving no rows.
    UnidadTrabajo unidad(gConFiches());
    QVERIFY(unidad.fValida());
    QCOMPARE(fVolcado(), antes);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The child is this same program: with this argument it runs fEscritor, which takes the data
    // folder from the next one, and no tests.
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    return fEjecutaEnMotores<tst_piensostraspaso>(argc, argv);
}

#include "tst_piensostraspaso.moc"
