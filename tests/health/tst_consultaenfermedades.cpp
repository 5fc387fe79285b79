// The disease query (command 1227), the disease record form it opens and the sheet of
// infectious and parasitic diseases, driven offscreen on both back-ends as a user does: the
// form's checks, save and refused store; the book's lines, its period and its pages against the
// references; the query's filters, the delete and the mass change all or nothing (a trigger, a
// killed process), the listing, and two processes printing at once.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "ProcesoHijo.h"
#include "RegistrosPrueba.h"
#include "RutasPrueba.h"
#include "UsuarioPrueba.h"
#include "VolcadoBD.h"
#include "clsAnfitrionPrueba.h"
#include "clsDatosTratamientos.h"
#include "clsDisparadorPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "common/clsRegistroVentanas.h"
#include "health/diseases/ConsultaEnfermedades.h"
#include "health/diseases/LibroEnfermedades.h"
#include "health/diseases/ui/VentanasEnfermedades.h"
#include "health/diseases/ui/frmConstEnfermedades.h"
#include "health/diseases/ui/frmManEnfermedades.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {

using D = clsDatosTratamientos;
namespace C = CeldaEnfermedad;

// The task panel's items.
enum { kNuevo = 1, kModificar = 2, kBorrar = 3, kImprimir = 4, kMostrar = 9, kLibro = 10, kFicha = 11 };

// A history line of an animal of farm `farm`: an entry line, or an exit line with `baja`.
void pHistoria(const QString& codigo, const QDate& alta, const QDate& nacido = QDate(2023, 1, 1),
               const QDate& baja = QDate(), const QString& causaBaja = QString(), const QString& farm = S("01")) {
    // The record number is the row count of HistGana plus one, so the first line gets 1 and the
    // next 2. It is counted on the working farm's table even when the line goes to farm 02.
    const int n = fCuentaFilas(gConFiches(), S("HistGana"));
    // The exit date alone decides the kind of line: "B" when it is valid, "A" otherwise. NumAbre
    // is the last four characters of the code, so ES01 gives ES01 and ES012 gives S012. Sex is
    // fixed to "M" here; a test that needs a female updates the row afterwards.
    QVariantMap fila{{S("NumHoja"), 1}, {S("NumRegis"), n + 1}, {S("Codigo"), codigo},
                     {S("Alta_Baja"), baja.isValid() ? S("B") : S("A")}, {S("FechaAlta"), alta}, {S("FecNac"), nacido},
                     {S("Sexo"), S("M")}, {S("Raza"), S("R1")}, {S("CausaAlta"), S("C1")}, {S("NumAbre"), codigo.right(4)},
                     {S("IdExp"), farm}};
    // An entry line leaves the exit columns out of the insert altogether, so no date or cause is
    // written for an animal still on the farm.
    if (baja.isValid()) {
        fila[S("FechaBaja")] = baja;
        fila[S("CausaBaja")] = causaBaja;
    }
    // A failed check inside this helper returns from the helper only. The test that called it is
    // marked as failed but runs on, so later failures in the same test may just follow from this
    // one.
    QVERIFY2(fInsertaFila(gConFiches(), farm == S("01") ? S("HistGana") : D::fTabla02(S("HistGana")), fila),
             qPrintable(gConFiches().fUltimaDescripcion()));
}

// A disease record of the working farm (or of farm 02).
void pEnfermedad(const QString& codigo, const QDate& fecha, const QString& tipo, const QString& clase = S("I"),
                 const QString& veterinario = S("V001"), const QString& medidas = S("Aislar"),
                 const QString& sintomas = S("Tos"), const QString& farm = S("01")) {
    // A null QString for the veterinarian or the kind is stored as SQL NULL, while an empty but
    // non-null string would be stored as text. Tests pass QString() to get a record with no
    // veterinarian or no kind.
    QVERIFY2(gConFiches().fEjecuta(S("INSERT INTO ") + (farm == S("01") ? S("MantEnferme") : D::fTabla02(S("MantEnferme"))) +
                                       S(" (Codigo, Fecha, Sintomas, TipEnfermedad, Medidas, Veterinario, Infeciosa, IdExp) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                                   {codigo, fecha, sintomas, tipo, medidas,
                                    veterinario.isNull() ? QVariant() : QVariant(veterinario),
                                    clase.isNull() ? QVariant() : QVariant(clase), farm}),
             qPrintable(gConFiches().fUltimaDescripcion()));
}

// One line per record, such as ES01|01/03/2024|E001|Tos|Aislar|V001|I. NULL and empty read alike
// here through COALESCE, and the order by code and date makes the result independent of the order
// of insertion. A condition has to bring its own WHERE.
QStringList fRegistros(const QString& condicion = QString()) {
    QStringList r;
    for (const QStringList& f : fFilasTexto(gConFiches(), S("SELECT Codigo, Fecha, TipEnfermedad, Sintomas, Medidas, "
                                                            "COALESCE(Veterinario, ''), COALESCE(Infeciosa, '') FROM MantEnferme ") +
                                                              condicion + S(" ORDER BY Codigo, Fecha")))
        r << f.join(QLatin1Char('|'));
    return r;
}

// The period prompt answered once it shows (looked for every 10 ms while the object lives, as
// the user's clicks run the window's events before it opens): the dates typed and accepted, or
// the prompt closed.
class clsPeriodo {
public:
    // The object has to exist before the click that opens the prompt: that click does not return
    // until the prompt is answered, and only the timer started here can answer it meanwhile.
    clsPeriodo(const QString& desde, const QString& hasta, bool acepta = true) {
        m_temporizador.setInterval(10);
        // The dates are copied into the slot, so the caller's strings may go. The timer is a
        // member, so destroying the object ends the polling, and a later prompt is left to
        // whichever object is alive then.
        QObject::connect(&m_temporizador, &QTimer::timeout, [=, this] {
            // The prompt is created inside the code under test and no pointer to it comes out, so
            // it is found by type among the top-level windows. One that exists but is hidden does
            // not count.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<FFechas*>(w); d && d->isVisible()) {
                    // Counted before the answer is given. A prompt still visible at the next tick
                    // would be counted again, so a final value of 1 also tells that the first
                    // answer closed it.
                    ++abiertos;
                    if (!acepta) {
                        d->reject();
                        return;
                    }
                    // After the click the slot returns without looking at the rest of the list,
                    // which was taken before the prompt closed and may hold pointers to windows
                    // that have gone.
                    d->Campo[0]->setText(desde);
                    d->Campo[1]->setText(hasta);
                    d->Command1->click();
                    return;
                }
        });
        m_temporizador.start();
    }
    // Zero at the end means that the prompt did not show while the object lived, which is what the
    // case of an empty book checks.
    int abiertos = 0;

private:
    QTimer m_temporizador;
};

// The whole table as one string, taken before an operation and compared after it. A change in a
// row, a lost row or an extra one makes the two differ, so it serves the tests where nothing may
// remain changed.
QString fVolcadoEnfermedades() { return fRegistros().join(QLatin1Char('\n')); }

// The rows are read in the grid's own order, unsorted, so a comparison checks the order too. The
// disease cell holds code and name, as in "E001 | Neumonía"; only the part before the bar is kept,
// trimmed to E001.
QStringList fFilasGrid(const frmConstEnfermedades* w) {
    QStringList r;
    const clsModeloReport* m = w->elgrid->fModelo();
    for (int i = 0; i < m->fNumFilas(); ++i)
        r << m->fTexto(i, C::Codigo) + QLatin1Char('|') + m->fTexto(i, C::Fecha) + QLatin1Char('|') +
                 m->fTexto(i, C::Enfermedad).section(QLatin1Char('|'), 0, 0).trimmed();
    return r;
}

// The book's work table is read through gConFiches2, not the connection of the records. There is
// no farm condition, but the farm is the last field, so a line of another farm would show up in
// the comparison. The sort keeps the expected lists stable.
QStringList fLibro() {
    QStringList r;
    for (const QStringList& f : fFilasTexto(gConFiches2(), S("SELECT Fecha, NumAnimales, Diagnostico, Medidas, Veterinario, "
                                                             "NumColeg, IdExp FROM LibroEnfermedad ORDER BY Fecha, Diagnostico, "
                                                             "Veterinario")))
        r << f.join(QLatin1Char('|'));
    return r;
}

// The child processes: a delete held before its commit; the listing or the book printed again
// and again beside the parent.
int fHijo(const QStringList& a) {
    // Nobody can answer a message box in a child process, so messages are silenced before anything
    // else runs. The arguments are the mode, the data folder and, for printing, the output path
    // without extension. The exit code tells what happened: 2 no session, 3 the writer was not
    // killed, 4 a print failed, 0 done.
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (a.value(1) == S("--escritor")) {
        if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
        QVector<tClaveEnfermedad> filas;
        // These keys must match the records that borradoMatado inserts: ES01 to ES06, on 1 to 6
        // March 2024, with disease E001. The number is padded to two digits, so 1 becomes ES01.
        for (int i = 1; i <= 6; ++i) filas << tClaveEnfermedad{S("ES%1").arg(i, 2, 10, QLatin1Char('0')), QDate(2024, 3, i), S("E001")};
        int error = 0;
        QString descripcion;
        // The callback receives how many rows have been deleted so far. Holding at 6, the size of
        // the list, stops the process when every delete has been made and none is committed; an
        // earlier stop would leave part of the work untested.
        fBorraEnfermedades(filas, error, descripcion, [](int hechas) {
            if (hechas == 6) fRetieneHijo();
        });
        // Reached only when the process was not killed while held, so the code differs from that
        // of a normal end.
        return 3;
    }
    // The book takes no filter, so it is the farm that gives the child rows of its own: 02 for the
    // book, 01 for the listing, where the filter does the separating.
    const bool libro = a.value(1) == S("--libro");
    if (!fAbreSesionHijo(a.value(2), libro ? S("02") : S("01"))) return 2;
    // The same eight rounds as the parent, with no signal between the two processes. Repeating
    // gives the fill of one many chances to fall between the fill and the print of the other.
    for (int vez = 0; vez < 8; ++vez) {
        if (libro) {
            // Each round fills the work table again before it prints. Filling once outside the
            // loop would leave a single moment in which the two processes could mix their lines.
            int lineas = 0, error = 0;
            QString descripcion, errorListado;
            if (!fLlenaLibroEnfermedades(lineas, error, descripcion) ||
                !fImprimeLibroEnfermedades(QDate(2024, 1, 1), QDate(2024, 12, 31), errorListado, a.value(3)))
                return 4;
        } else {
            // The code filter looks for the text anywhere in the code: ES0 finds ES01 to ES03 and
            // leaves out the parent's XS01 to XS03.
            tFiltroEnfermedades f;
            f.codigo = S("ES0");
            QString error;
            if (!fImprimeListadoEnfermedades(f, S("HIJO"), error, a.value(3))) return 4;
        }
    }
    pCierraSesionPrueba();
    return 0;
}

}  // namespace

// One object serves one back-end, and main makes them in turn. Qt Test calls initTestCase once,
// then init, the test and cleanup for each test and each of its data rows. A test therefore starts
// from the tables that init leaves and a newly opened query, and must not count on rows or windows
// of an earlier one.
class tst_consultaenfermedades : public QObject {
    Q_OBJECT
public:
    explicit tst_consultaenfermedades(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // Filled in initTestCase and not in the constructor, so a back-end that is skipped creates no
    // data. It is reset in cleanupTestCase, after the windows are closed and before the session
    // is.
    std::unique_ptr<D> m_datos;
    clsAnfitrionPrueba m_anfitrion;

    // Windows left open are closed first, the record form before the query it was opened from. The
    // query returned therefore carries no filter, tick or chosen column of an earlier step.
    // Callers check the pointer before using it, or fail on the first access.
    frmConstEnfermedades* fAbre() {
        pCierraVentanas<frmManEnfermedades>(m_anfitrion);
        pCierraVentanas<frmConstEnfermedades>(m_anfitrion);
        return fAbreComando<frmConstEnfermedades>(m_anfitrion, 1227);
    }
    // The position is one of the k constants above, an index into the first group of the task
    // panel.
    static void pPulsa(frmConstEnfermedades* w, int posicion) { usuario::pClic(w->TaskPanel->fWidgetItem(0, posicion)); }
    // A field's text replaced as the user does: a click in it, the text selected, the new typed.
    static void pEscribe(QLineEdit* c, const QString& texto) {
        // The click gives the field the focus and the selection makes the typed text replace the
        // old one. For an empty text there is nothing to type, and the old value would stay, so
        // Backspace removes the selection instead.
        usuario::pClic(c);
        c->selectAll();
        if (texto.isEmpty()) usuario::pTecla(Qt::Key_Backspace);
        else usuario::pTeclea(texto);
    }
    // The filter fields typed ("index=text"), then "Mostrar Datos".
    static void pMuestra(frmConstEnfermedades* w, const QStringList& campos = {}) {
        // Each entry is split at the equals sign: "1=05/03/2024" writes 05/03/2024 in Campo[1].
        // Only the part up to a second equals sign is taken, so a filter text cannot contain one.
        for (const QString& c : campos) pEscribe(w->Campo[c.section(QLatin1Char('='), 0, 0).toInt()], c.section(QLatin1Char('='), 1));
        pPulsa(w, kMostrar);
    }
    static void pMarca(frmConstEnfermedades* w, int fila) {
        // The click toggles the box. Rows arrive ticked after each load, so one call on a freshly
        // loaded row takes it out of the delete or the mass change, and a second call would put it
        // back.
        QVERIFY(usuario::fClicCasilla(w->elgrid, w->elgrid->fModelo()->fIndiceDe(fila, C::Marca)));
    }
    // The mass change of the column at `posicion` of the list to `valor`, as the user sets it.
    static void pCambio(frmConstEnfermedades* w, int posicion, const QString& valor) {
        // A negative position leaves the list untouched, which is how a test presses the button
        // with no column chosen. The value goes in Campo[8] whatever the column is.
        if (posicion >= 0) QVERIFY(usuario::fEligeConRaton(w->cmdCambio, posicion));
        pEscribe(w->Campo[8], valor);
        usuario::pClic(w->Command1);
    }
    // The record form "Nuevo" opens, active.
    frmManEnfermedades* fNuevo(frmConstEnfermedades* w) {
        // Returns null when no form appears, which callers check. The form is activated and waited
        // for because the keys that follow go to the focused field, and that needs the window to
        // be the active one.
        pPulsa(w, kNuevo);
        frmManEnfermedades* f = registros::fFicha<frmManEnfermedades>();
        if (f) {
            f->activateWindow();
            (void)QTest::qWaitForWindowActive(f);
        }
        return f;
    }
    // The record form on grid row `fila`, by a double click.
    frmManEnfermedades* fModifica(frmConstEnfermedades* w, int fila) {
        // Null covers both a cell that could not be clicked and a form that did not open. The row
        // is the grid's, counted from 0 in its present order, so it depends on the filter last
        // shown.
        if (!usuario::fDobleClicEn(w->elgrid, w->elgrid->fModelo()->fIndiceDe(fila, C::Codigo))) return nullptr;
        frmManEnfermedades* f = registros::fFicha<frmManEnfermedades>();
        if (f) {
            f->activateWindow();
            (void)QTest::qWaitForWindowActive(f);
        }
        return f;
    }

private slots:
    void initTestCase() {
        // Skipping here, before the data object is made, drops all the tests of this back-end and
        // not just one. The SQLite run never takes this branch and needs no server.
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
            QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
        // The session comes first, then the host that the windows are opened in, then the
        // registration that lets command 1227 find its window. fAbre relies on all three.
        m_datos = std::make_unique<D>(m_motor);
        QVERIFY2(m_datos->fValida(), qPrintable(m_datos->fError()));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasEnfermedades();
    }
    void init() {
        // Runs before every test and every data row. What follows clears the tables these tests
        // write to and fills the catalogues they read, so that a test that stopped halfway leaves
        // nothing for the next.
        QVERIFY2(m_datos->fLimpia(), qPrintable(m_datos->fError()));
        clsConexionBD& f = gConFiches();
        clsConexionBD& t = gConTablas();
        // Records of both farms are removed: several tests store some in farm 02 to see that they
        // stay out of the working farm's results. The census goes as well, because "Ir ficha
        // Animal" chooses its card by it.
        QVERIFY(f.fEjecuta(S("DELETE FROM MantEnferme")));
        QVERIFY(f.fEjecuta(S("DELETE FROM ") + D::fTabla02(S("MantEnferme"))));
        QVERIFY(f.fEjecuta(S("DELETE FROM Ganado")));
        // The disease catalogue is emptied and refilled, so exactly three codes exist. Tests rely
        // on E999 being unknown, both for the refusals and for a book line without a diagnosis.
        QVERIFY(t.fEjecuta(S("DELETE FROM TipEnfermedades")));
        QVERIFY(t.fEjecuta(S("INSERT INTO TipEnfermedades (Codigo, Nombre) VALUES ('E001', 'Neumonía'), ('E002', 'Diarrea'), "
                             "('E003', 'Sarna')")));
        // Only the codes used here are replaced and the other causes stay. Deleting them first
        // lets the insert succeed on every run. M1 is the one marked as a death, which separates
        // the "deaths" and "no deaths" filters.
        QVERIFY(t.fEjecuta(S("DELETE FROM Causas WHERE Codigo IN ('C1', 'M1', 'V1')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Causas (Codigo, Nombre, EsMuerte) VALUES ('C1', 'Compra', 'N'), "
                             "('M1', 'Muerte', 'S'), ('V1', 'Venta', 'N')")));
        QVERIFY(t.fEjecuta(S("DELETE FROM Razas WHERE Codigo = 'R1'")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('R1', 'Raza uno')")));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Comunidad = 7 WHERE Id = '1'")));
    }
    // Qt Test calls this after a failed test too, so an early return from a check does not leave
    // windows open over the tables that init is about to clear.
    void cleanup() {
        pCierraVentanas<frmManEnfermedades>(m_anfitrion);
        pCierraVentanas<frmConstEnfermedades>(m_anfitrion);
    }
    void cleanupTestCase() {
        pCierraVentanas<frmManEnfermedades>(m_anfitrion);
        pCierraVentanas<frmConstEnfermedades>(m_anfitrion);
        // The host is detached once no window is left in it and before the data and the session
        // go. The object for the next back-end installs its own.
        pInstalaAnfitrion(nullptr);
        m_datos.reset();
        pCierraSesionPrueba();
    }

    // ---- the record form ----

    // The wheel turned over lists without the focus, the task panel's mass change and the
    // entry year: the panel scrolls and no value changes; a list with the focus takes it.
    void ruedaSobreListas() {
        frmConstEnfermedades* w = fAbre();
        QVERIFY(w);
        auto* grupos = w->findChild<QScrollArea*>(S("GruposTaskPanel"));
        QVERIFY(grupos);
        // a panel lower than its links, as on a small screen
        grupos->setMaximumHeight(grupos->widget()->sizeHint().height() / 3);
        // The layout settles in the event loop, so the range is waited for. Without a range the
        // panel could not scroll, and the checks below on its position would have nothing to
        // measure.
        QTRY_VERIFY(grupos->verticalScrollBar()->maximum() > 0);
        QVERIFY(grupos->isAncestorOf(w->cmdCambio));
        // Both lists are tried without the focus, first a step down and then a step up. A list
        // already at one end could not move one way, so trying both ways shows that it really
        // ignores the wheel.
        for (QComboBox* lista : {w->cmdCambio, w->CmbAnio}) {
            QVERIFY(!lista->hasFocus());
            const int antes = lista->currentIndex();
            const int desplazado = grupos->verticalScrollBar()->value();
            usuario::pRueda(lista, -1);
            QCOMPARE(lista->currentIndex(), antes);
            // Only the mass change list has been checked to lie inside the scrolling panel, so
            // only there is the scroll position expected to grow. For the year list the test looks
            // at the value alone.
            if (lista == w->cmdCambio) QVERIFY(grupos->verticalScrollBar()->value() > desplazado);
            usuario::pRueda(lista, 1);
            QCOMPARE(lista->currentIndex(), antes);
        }
        w->CmbAnio->setFocus();
        QTRY_VERIFY(w->CmbAnio->hasFocus());
        const int antes = w->CmbAnio->currentIndex();
        // With the focus, one step up moves the list to the item before. The current year must
        // therefore not be the first item, or the index could not go down by one.
        usuario::pRueda(w->CmbAnio, 1);
        QCOMPARE(w->CmbAnio->currentIndex(), antes - 1);
    }

    // A new record typed field by field: the empty date becomes today, no veterinarian is
    // stored empty, the kind "Otras" as "N"; the accept key at the end asks and saves, the form
    // closes and the query that opened it shows the new line at once.
    void fichaNueva() {
        clsMensajesGuion guion;
        usuario::clsTeclaFinal final;
        pHistoria(S("ES01"), QDate(2024, 1, 10));
        frmConstEnfermedades* w = fAbre();
        QVERIFY(w);
        frmManEnfermedades* f = fNuevo(w);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Mantenimiento manual de Enfermedades"));
        QVERIFY(f->lblEnferme[2]->isChecked());
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        // The answer is queued before typing because the question appears while the last field's
        // key is still being handled, and the script has to have the reply ready by then.
        guion.pEncola(Boton::Si);
        // The texts follow the order of Campo: code, date, symptoms, disease, measures,
        // veterinarian. The blank second and sixth leave the date and the veterinarian empty. The
        // apostrophe, the percent sign and the underscore have to come back unchanged from the
        // table.
        usuario::pTecleaCampos({S("es01"), QString(), S("Tos d'ayer"), S("E001"), S("Aislar 50% _x"), QString()});
        QCOMPARE(guion.textos(), QStringList{S("¿Conforme con los datos (S/N)?")});
        QTRY_VERIFY(!fVentanaAbierta<frmManEnfermedades>());
        const QString hoy = QDate::currentDate().toString(S("dd/MM/yyyy"));
        // The code is stored as typed, es01, although the history holds ES01: the animal is found
        // whatever the case. The date is today's, the veterinarian reads as empty and the kind is
        // N, the option checked when the form opened.
        QCOMPARE(fRegistros(), QStringList{S("es01|") + hoy + S("|E001|Tos d'ayer|Aislar 50% _x||N")});
        QVERIFY(w->isEnabled());
        QTRY_COMPARE(w->lblTotal->text(), S("Total..: 1"));
        QCOMPARE(fFilasGrid(w), QStringList{S("es01|") + hoy + S("|E001")});
    }

    // The checks of the form's fields, each refusal with its message and the focus back.
    void fichaRechazos_data() {
        // Each row types its texts from the first field on, and the last one typed is the one
        // refused. "campo" is the index of that field, so the number of texts is always one more
        // than it.
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("campo");
        QTest::newRow("not in the history") << QStringList{S("XX99")} << S("Este codigo no existe") << 0;
        // ES02 does exist, but only in the history of farm 02. It gets the same message as a code
        // found nowhere.
        QTest::newRow("other farm's animal") << QStringList{S("ES02")} << S("Este codigo no existe") << 0;
        QTest::newRow("bad date") << QStringList{S("ES01"), S("31/02/2024")} << S("Formato de Fecha no válido") << 1;
        QTest::newRow("unknown type") << QStringList{S("ES01"), S("01/03/2024"), S("Tos"), S("E999")}
                                      << S("Este Tipo de Enfermedad no existe") << 3;
        QTest::newRow("unknown vet") << QStringList{S("ES01"), S("01/03/2024"), S("Tos"), S("E001"), S("x"), S("V999")}
                                     << S("Este codigo no existe") << 5;
    }
    void fichaRechazos() {
        QFETCH(QStringList, textos);
        QFETCH(QString, mensaje);
        QFETCH(int, campo);
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        pHistoria(S("ES01"), QDate(2024, 1, 10));
        pHistoria(S("ES02"), QDate(2024, 1, 10), QDate(2023, 1, 1), QDate(), QString(), S("02"));
        frmConstEnfermedades* w = fAbre();
        frmManEnfermedades* f = fNuevo(w);
        QVERIFY(f);
        usuario::pTecleaCampos(textos);
        QCOMPARE(guion.textos(), QStringList{mensaje});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        // The focus is waited for, as it may return to the field only after the message has closed
        // and pending events have run.
        QTRY_COMPARE(usuario::fFoco(), f->Campo[campo]);
        if (campo == 3) QVERIFY(f->lblTipenfer->text().isEmpty());
        QVERIFY(fRegistros().isEmpty());
    }

    // A stored "N" chooses "Otras"; only the symptoms changed rewrite the same row, "N" kept.
    void fichaModifica() {
        clsMensajesGuion guion;
        pHistoria(S("ES01"), QDate(2024, 1, 10));
        pEnfermedad(S("ES01"), QDate(2024, 3, 1), S("E002"), S("N"), S("V001"));
        frmConstEnfermedades* w = fAbre();
        pMuestra(w);
        QCOMPARE(fFilasGrid(w), QStringList{S("ES01|01/03/2024|E002")});
        frmManEnfermedades* f = fModifica(w, 0);
        QVERIFY(f);
        QVERIFY(f->lblEnferme[2]->isChecked());
        QCOMPARE(f->lblTipenfer->text(), S("Diarrea"));
        QCOMPARE(f->lblVeter->text(), S("Ana Vet"));
        // Code, date and disease, the three values that tClaveEnfermedad also carries, are locked
        // on a stored record. That leaves the symptoms as the first field that can take the focus.
        for (int i : {0, 1, 3}) QVERIFY(!f->Campo[i]->isEnabled());
        QCOMPARE(f->Campo[1]->text(), S("01/03/2024"));
        QTRY_COMPARE(usuario::fFoco(), f->Campo[2]);
        // Enter stays in the symptoms
        usuario::pTecla(Qt::Key_Return);
        QCOMPARE(usuario::fFoco(), f->Campo[2]);
        f->Campo[2]->selectAll();
        usuario::pTeclea(S("Fiebre"));
        // The save button stores directly: no dialog is recorded at the end of this test. The
        // question "¿Conforme con los datos (S/N)?" comes from the accept key at the last field.
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!fVentanaAbierta<frmManEnfermedades>());
        QCOMPARE(fRegistros(), QStringList{S("ES01|01/03/2024|E002|Fiebre|Aislar|V001|N")});
        QVERIFY(guion.dialogos().isEmpty());
    }

    // A second record of the animal on that day: "Clave ya existe", nothing stored, the form
    // open with what was typed; F3 on a stored record empties the form, Esc on a new one closes.
    void fichaClaveExiste() {
        clsMensajesGuion guion;
        pHistoria(S("ES01"), QDate(2024, 1, 10));
        pEnfermedad(S("ES01"), QDate(2024, 3, 1), S("E001"));
        const QString antes = fVolcadoEnfermedades();
        frmConstEnfermedades* w = fAbre();
        frmManEnfermedades* f = fNuevo(w);
        QVERIFY(f);
        // The date is typed without separators, and 010324 must become 01/03/2024. The disease
        // differs from the stored E001, so the refusal shows that animal and day are enough to
        // clash. Only five texts are typed, so the end of the form, where the accept key asks, is
        // not reached.
        usuario::pTecleaCampos({S("ES01"), S("010324"), S("Otra"), S("E002"), S("Nada")});
        usuario::pClic(f->lblEnferme[1]);
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(guion.textos(), QStringList{S("Clave ya existe")});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QVERIFY(fVentanaAbierta<frmManEnfermedades>());
        QCOMPARE(f->Campo[0]->text(), S("ES01"));
        QCOMPARE(f->Campo[1]->text(), S("01/03/2024"));
        QCOMPARE(f->Campo[3]->text(), S("E002"));
        QVERIFY(f->lblEnferme[1]->isChecked());
        QCOMPARE(fVolcadoEnfermedades(), antes);
        // After the refused store the connection must be out of its transaction; one left open
        // would take in whatever is written next.
        QVERIFY(!gConFiches().fEnTransaccion());
        // Esc on the new record: the question, then the form goes
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        usuario::pTecla(Qt::Key_Escape);
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Interrumpir el Alta (S/N)?")});
        QTRY_VERIFY(!fVentanaAbierta<frmManEnfermedades>());
        // F3 on the stored record: an empty form for a new one
        pMuestra(w);
        // The first form has closed, so its pointer is replaced here and must not be used again.
        f = fModifica(w, 0);
        QVERIFY(f);
        usuario::pTecla(Qt::Key_F3);
        // The code field was locked while the stored record was shown. F3 has to enable it again
        // as well as empty it, or no new record could be typed.
        QVERIFY(f->Campo[0]->isEnabled());
        QVERIFY(f->Campo[0]->text().isEmpty());
        QVERIFY(f->lblEnferme[2]->isChecked());
    }

    // Delete from the form opened by "Modificar": the question, the row gone, the form closed.
    void fichaBorra() {
        clsMensajesGuion guion;
        pHistoria(S("ES01"), QDate(2024, 1, 10));
        // Two records that differ only in the day: deleting by animal alone would take both, and
        // the final check would find none.
        pEnfermedad(S("ES01"), QDate(2024, 3, 1), S("E001"));
        pEnfermedad(S("ES01"), QDate(2024, 3, 2), S("E001"));
        frmConstEnfermedades* w = fAbre();
        pMuestra(w);
        // "Modificar" on the focused row
        QVERIFY(usuario::fClicEn(w->elgrid, w->elgrid->fModelo()->fIndiceDe(1, C::Codigo)));
        pPulsa(w, kModificar);
        frmManEnfermedades* f = registros::fFicha<frmManEnfermedades>();
        QVERIFY(f);
        // Row 1 is the second row, the one of 2 March. Checking its date before the delete shows
        // that "Modificar" took the clicked row and not the first.
        QCOMPARE(f->Campo[1]->text(), S("02/03/2024"));
        guion.pEncola(Boton::Si);
        usuario::pClic(f->Boton[3]);
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Borrar esta Ficha (S/N)?")});
        QTRY_VERIFY(!fVentanaAbierta<frmManEnfermedades>());
        QCOMPARE(fRegistros(), QStringList{S("ES01|01/03/2024|E001|Tos|Aislar|V001|I")});
    }

    // ---- the book ----

    // Records of kind 'N' only (and of other farms): nothing at all, no prompt, no file.
    void libroSoloOtras() {
        clsMensajesGuion guion;
        pHistoria(S("ES01"), QDate(2024, 1, 10));
        pEnfermedad(S("ES01"), QDate(2024, 3, 1), S("E001"), S("N"));
        // An infectious record would make a book line in its own farm. Here it shows that the
        // records of farm 02 do not count when the book of farm 01 is asked for.
        pEnfermedad(S("ES02"), QDate(2024, 3, 1), S("E001"), S("I"), S("V001"), S("x"), S("y"), S("02"));
        frmConstEnfermedades* w = fAbre();
        QTemporaryDir dir;
        w->mRutaLibro = dir.filePath(S("libro"));
        // Ready to answer a prompt if one came, so a failure would show as a count or a file
        // instead of a window that waits for ever.
        clsPeriodo periodo(S("01/01/2024"), S("31/12/2024"));
        pPulsa(w, kLibro);
        // At one look every 10 ms this leaves room for about five, enough for a prompt opened a
        // little after the click to be counted.
        QTest::qWait(50);
        QVERIFY(!QFile::exists(w->mRutaLibro + S(".pdf")));
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(periodo.abiertos, 0);
    }

    // The lines of the book: groups by day, disease, measures and veterinarian; an unknown
    // disease, no veterinarian; records outside the period in the table, not on the page.
    void libroLineas() {
        clsMensajesGuion guion;
        for (const char* a : {"ES01", "ES02", "ES03", "ES04", "ES05", "ES06"}) pHistoria(S(a), QDate(2024, 1, 10));
        // These three agree in day, disease, measures and veterinarian and become one line of 3
        // animals. ES04 differs only in the veterinarian and gets a line of its own with 1, where
        // V003 has a name but no number.
        for (const char* a : {"ES01", "ES02", "ES03"}) pEnfermedad(S(a), QDate(2024, 3, 1), S("E001"), S("I"));
        pEnfermedad(S("ES04"), QDate(2024, 3, 1), S("E001"), S("I"), S("V003"));
        // The unknown code and the missing veterinarian must not drop the record: the line is kept
        // with the diagnosis, the name and the number empty.
        pEnfermedad(S("ES05"), QDate(2024, 3, 2), S("E999"), S("P"), QString());
        // A record with no kind stays out of the book, as one of kind N does: no line of
        // 03/03/2024 is expected below.
        pEnfermedad(S("ES06"), QDate(2024, 3, 3), S("E001"), QString());
        pEnfermedad(S("ES06"), QDate(2024, 5, 9), S("E003"), S("P"));
        frmConstEnfermedades* w = fAbre();
        QTemporaryDir dir;
        w->mRutaLibro = dir.filePath(S("libro"));
        {
            // The block ends the life of this object before the book is asked for again. Were it
            // still polling, it could accept the second prompt, which has to be closed without
            // dates.
            clsPeriodo periodo(S("01/03/2024"), S("31/03/2024"));
            pPulsa(w, kLibro);
            QCOMPARE(periodo.abiertos, 1);
        }
        QTRY_VERIFY(QFile::exists(w->mRutaLibro + S(".pdf")));
        // The table has every line of the farm, with that of 9 May too: the period limits what is
        // printed, not what is filled. That is why the next checks look for that date in the table
        // and for its absence on the page.
        QCOMPARE(fLibro(), (QStringList{S("01/03/2024|3|Neumonía|Aislar|Ana Vet|1234|01"),
                                        S("01/03/2024|1|Neumonía|Aislar|Sin nada||01"),
                                        S("02/03/2024|1||Aislar|||01"), S("09/05/2024|1|Sarna|Aislar|Ana Vet|1234|01")}));
        const QString texto = clsFicherosInforme::fTextoPdf(w->mRutaLibro + S(".pdf"));
        QVERIFY2(texto.contains(S("ANEXO XV HOJA DE ENFERMEDADES INFECCIOSAS Y PARASITARIAS")), qPrintable(texto));
        QVERIFY(texto.contains(S("01/03/2024")));
        QVERIFY(texto.contains(S("02/03/2024")));
        QVERIFY(!texto.contains(S("09/05/2024")));
        QVERIFY(!texto.contains(S("Sarna")));
        QVERIFY(texto.contains(S("ES00000")));
        QVERIFY(guion.dialogos().isEmpty());
        // the prompt left without dates: the table filled, nothing printed
        QFile::remove(w->mRutaLibro + S(".pdf"));
        clsPeriodo sinFechas(QString(), QString(), false);
        pPulsa(w, kLibro);
        QCOMPARE(sinFechas.abiertos, 1);
        QVERIFY(!QFile::exists(w->mRutaLibro + S(".pdf")));
        // Closing the prompt comes after the fill, so the four lines are there although no file
        // was made.
        QCOMPARE(fLibro().size(), 4);
    }

    // Forty lines over two months: every page against its reference, and their number.
    void libroPaginas() {
        clsMensajesGuion guion;
        // every fourth line of three animals, the same disease, measures and veterinarian
        int n = 0;
        // Of the 40 lines, the 10 whose number divides by 4 take three animals and the other 30
        // take one, 60 animals in all, from ES000 to ES059.
        for (int i = 0; i < 40; ++i)
            for (int k = 0; k < (i % 4 == 0 ? 3 : 1); ++k) {
                const QString a = S("ES%1").arg(n++, 3, 10, QLatin1Char('0'));
                pHistoria(a, QDate(2024, 1, 10));
                // The measures carry the line number, so no two values of i fall in the same
                // group. The days advance by i * 3 / 2 in whole numbers: 0, 1, 3, 4 and so on up
                // to 58, which is 28 April and still inside the period asked for.
                pEnfermedad(a, QDate(2024, 3, 1).addDays(i * 3 / 2), i % 3 == 0 ? S("E003") : S("E001"),
                            i % 2 ? S("I") : S("P"), i % 5 == 0 ? S("V002") : S("V001"), S("Medida %1").arg(i));
            }
        frmConstEnfermedades* w = fAbre();
        QTemporaryDir dir;
        w->mRutaLibro = dir.filePath(S("libro"));
        clsPeriodo periodo(S("01/03/2024"), S("30/04/2024"));
        pPulsa(w, kLibro);
        QTRY_VERIFY(QFile::exists(w->mRutaLibro + S(".pdf")));
        const QString pdf = w->mRutaLibro + S(".pdf");
        QString error;
        // The number of pages is checked before their text, so a change in the page break is told
        // apart from a change in the contents.
        QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), 2);
        QVERIFY2(fComparaPaginas(fRutaPrueba(S("health/referencias/LLibroEnfermedades.txt")), clsFicherosInforme::fTextoPdf(pdf),
                                 2, error),
                 qPrintable(error));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // ---- the query ----

    // No filter: every record of the farm whose animal has a history line, by date and code,
    // once however many lines the animal has; incomplete ranges add nothing.
    void consultaSinFiltro_data() {
        QTest::addColumn<QStringList>("campos");
        QTest::newRow("none") << QStringList{};
        // A start without an end does not limit: the records of 1 February and 1 March are still
        // expected although both come before 5 March. The ages and months work the same way when
        // one end is missing.
        QTest::newRow("date from only") << QStringList{S("1=05/03/2024")};
        QTest::newRow("age from only") << QStringList{S("16=30")};
        QTest::newRow("months from only") << QStringList{S("28=30")};
        QTest::newRow("age to only") << QStringList{S("17=1")};
    }
    void consultaSinFiltro() {
        QFETCH(QStringList, campos);
        clsMensajesGuion guion;
        pHistoria(S("ES01"), QDate(2024, 1, 10));
        // A second history line for the same animal, this time an exit. A plain join would list
        // each of its records twice; the grid must show them once, with the exit date of this
        // line.
        pHistoria(S("ES01"), QDate(2024, 1, 10), QDate(2023, 1, 1), QDate(2024, 6, 1), S("V1"));
        pHistoria(S("ES02"), QDate(2024, 1, 10));
        pEnfermedad(S("ES02"), QDate(2024, 3, 1), S("E001"));
        pEnfermedad(S("ES01"), QDate(2024, 3, 1), S("E002"), QString());
        pEnfermedad(S("ES01"), QDate(2024, 2, 1), S("E003"), S("N"));
        pEnfermedad(S("ES09"), QDate(2024, 2, 1), S("E001"));  // no history line
        pEnfermedad(S("ES02"), QDate(2024, 2, 1), S("E001"), S("I"), S("V001"), S("x"), S("y"), S("02"));
        frmConstEnfermedades* w = fAbre();
        pMuestra(w, campos);
        // The order is by date first, so the record of February leads, and by code among those of
        // the same day: ES01 before ES02 on 1 March. The record without a kind and the one of kind
        // N both appear.
        QCOMPARE(fFilasGrid(w), (QStringList{S("ES01|01/02/2024|E003"), S("ES01|01/03/2024|E002"), S("ES02|01/03/2024|E001")}));
        QCOMPARE(w->lblTotal->text(), S("Total..: 3"));
        // the bar, still on screen, shows the search done
        QVERIFY(w->Progreso->value() > 0);
        QCOMPARE(w->Progreso->value(), w->Progreso->maximum());
        const clsModeloReport* m = w->elgrid->fModelo();
        QCOMPARE(m->fTexto(0, C::FechaAlta), S("10/01/2024"));
        QCOMPARE(m->fTexto(0, C::FechaBaja), S("01/06/2024"));
        QCOMPARE(m->fTexto(2, C::FechaBaja), QString());
        QCOMPARE(m->fTexto(2, C::Raza), S("R1 Raza uno"));
        QCOMPARE(m->fTexto(2, C::Enfermedad), S("E001 | Neumonía"));
        QCOMPARE(m->fTexto(2, C::Veterinario), S("Ana Vet"));
        QVERIFY(m->fValor(0, C::Marca).toBool());
        QVERIFY(guion.dialogos().isEmpty());
    }

    // One filter at a time (and the options), as typed or clicked.
    void consultaFiltros_data() {
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QString>("opcion");
        QTest::addColumn<QStringList>("codigos");
        using L = QStringList;
        QTest::newRow("code contains") << L{S("0=es0")} << QString() << QStringList{S("ES01"), S("ES02"), S("ES03")};
        QTest::newRow("date range") << L{S("1=01/03/2024"), S("2=02/03/2024")} << QString()
                                    << QStringList{S("ES01"), S("ES02")};
        QTest::newRow("symptoms quote") << L{S("3=d'a")} << QString() << QStringList{S("ES02")};
        QTest::newRow("symptoms percent") << L{S("3=50%")} << QString() << QStringList{S("ES03")};
        // An underscore taken as a wildcard would also match "axb" in ES02 and "aab" in ES03. Only
        // ES01 has the literal text, so one result shows that the sign is searched for as it is.
        QTest::newRow("symptoms underscore") << L{S("3=a_b")} << QString() << QStringList{S("ES01")};
        QTest::newRow("disease") << L{S("4=E002")} << QString() << QStringList{S("ES02")};
        // With only a start, the dates of the animal mean that single day, unlike the record's own
        // date range, which then does not limit at all.
        QTest::newRow("birth from only: that day") << L{S("12=01/01/2023")} << QString() << QStringList{S("ES01"), S("ES02")};
        QTest::newRow("entry from only: that day") << L{S("14=15/01/2024")} << QString() << QStringList{S("ES03"), S("XS04")};
        QTest::newRow("exit from only: that day") << L{S("19=01/06/2024")} << QString() << QStringList{S("ES02")};
        // ES02 was born on 1 January 2023 and left on 1 June 2024, at 17 months; ES03 left at 10
        // full months. A range of 16 to 17 therefore keeps ES02 alone.
        QTest::newRow("age at exit") << L{S("16=16"), S("17=17")} << QString() << QStringList{S("ES02")};
        // ES03 entered on 15 January and left on 20 April, 3 full months; ES02 stayed 4, from 10
        // January to 1 June. The animals without an exit line are not expected.
        QTest::newRow("months on the farm") << L{S("28=0"), S("29=3")} << QString() << QStringList{S("ES03")};
        QTest::newRow("infectious") << L{} << S("lblEnferme0") << QStringList{S("ES01")};
        QTest::newRow("parasitic") << L{} << S("lblEnferme1") << QStringList{S("ES02")};
        // XS04 has no kind stored and appears under none of the three options, not even this one,
        // which finds only the stored N.
        QTest::newRow("other") << L{} << S("lblEnferme3") << QStringList{S("ES03")};
        QTest::newRow("deaths") << L{} << S("rdoMuertes0") << QStringList{S("ES03")};
        // Only ES02, which left by a sale, is expected. ES01 and XS04 are alive on the farm and
        // are left out: the option looks for exits that were not deaths.
        QTest::newRow("no deaths") << L{} << S("rdoMuertes1") << QStringList{S("ES02")};
        QTest::newRow("females") << L{} << S("chkHembras") << QStringList{S("ES02")};
    }
    void consultaFiltros() {
        QFETCH(QStringList, campos);
        QFETCH(QString, opcion);
        QFETCH(QStringList, codigos);
        clsMensajesGuion guion;
        pHistoria(S("ES01"), QDate(2024, 1, 10), QDate(2023, 1, 1));
        pHistoria(S("ES02"), QDate(2024, 1, 10), QDate(2023, 1, 1));
        pHistoria(S("ES02"), QDate(2024, 1, 10), QDate(2023, 1, 1), QDate(2024, 6, 1), S("V1"));
        // The helper writes every line as male. This update reaches both lines of ES02, so its sex
        // is the same whichever line the query reads.
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET Sexo = 'H' WHERE Codigo = 'ES02'")));
        pHistoria(S("ES03"), QDate(2024, 1, 15), QDate(2023, 6, 1), QDate(2024, 4, 20), S("M1"));
        pHistoria(S("XS04"), QDate(2024, 1, 15), QDate(2023, 6, 1));
        pEnfermedad(S("ES01"), QDate(2024, 3, 1), S("E001"), S("I"), S("V001"), S("m"), S("tos a_b"));
        pEnfermedad(S("ES02"), QDate(2024, 3, 2), S("E002"), S("P"), S("V001"), S("m"), S("tos d'ayer axb"));
        pEnfermedad(S("ES03"), QDate(2024, 3, 3), S("E003"), S("N"), S("V001"), S("m"), S("50% aab"));
        pEnfermedad(S("XS04"), QDate(2024, 3, 4), S("E003"), QString(), S("V001"), S("m"), S("nada"));
        frmConstEnfermedades* w = fAbre();
        if (!opcion.isEmpty()) {
            // All the options are looked up as radio buttons by object name, chkHembras included.
            // The click comes before "Mostrar Datos", which is when the filters are read.
            auto* b = w->findChild<QRadioButton*>(opcion);
            QVERIFY2(b, qPrintable(opcion));
            usuario::pClic(b);
            QVERIFY(b->isChecked());
        }
        pMuestra(w, campos);
        QStringList vistos;
        for (const QString& f : fFilasGrid(w)) vistos << f.section(QLatin1Char('|'), 0, 0);
        QCOMPARE(vistos, codigos);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        // an empty "to" of the animal's dates took the "from"
        for (int hasta : {13, 15, 20})
            if (!w->Campo[hasta - 1]->text().isEmpty()) QCOMPARE(w->Campo[hasta]->text(), w->Campo[hasta - 1]->text());
    }

    // The filter checks refuse "Mostrar Datos": a code that is none, a range backwards, the mass
    // change's disease code that is no code; "Fecha" with no value takes today.
    void consultaRechazos_data() {
        QTest::addColumn<int>("cambio");
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        // "cambio" is the position chosen in the mass change list, or -1 for none; "campo" is the
        // field that gets the wrong text.
        QTest::newRow("breed") << -1 << 10 << S("zz") << S("Código de Raza no Existe");
        QTest::newRow("vet") << -1 << 7 << S("V999") << S("Código de Veterinario no existe");
        // The test itself sets the start date to 01/03/2024, so an end of 01/01/2024 turns the
        // range around.
        QTest::newRow("dates backwards") << -1 << 2 << S("01/01/2024") << S("Fecha desde debe ser menor o igual que fecha hasta");
        QTest::newRow("mass disease no code") << 0 << 8 << S("E999") << S("Codigo Incorrecto");
        QTest::newRow("mass disease empty") << 0 << 8 << QString() << S("Codigo Incorrecto");
    }
    void consultaRechazos() {
        QFETCH(int, cambio);
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        clsMensajesGuion guion;
        pHistoria(S("ES01"), QDate(2024, 1, 10));
        pEnfermedad(S("ES01"), QDate(2024, 3, 1), S("E001"));
        frmConstEnfermedades* w = fAbre();
        w->Campo[1]->setText(S("01/03/2024"));
        if (cambio >= 0) QVERIFY(usuario::fEligeConRaton(w->cmdCambio, cambio));
        // The text is set directly and not typed, so the focus does not pass through the field.
        // The refusal then comes from pressing "Mostrar Datos".
        w->Campo[campo]->setText(texto);
        guion.pEncola(Boton::Aceptar);
        pPulsa(w, kMostrar);
        QCOMPARE(guion.textos(), QStringList{mensaje});
        QCOMPARE(w->elgrid->fModelo()->fNumFilas(), 0);
        // "Fecha" with no value: today, and the rows shown
        guion.pLimpia();
        // Clearing the wrong field removes the cause of the refusal. Where it was the end date,
        // the range keeps only its start and does not limit, so the one record shows in every
        // case.
        w->Campo[campo]->clear();
        w->Campo[8]->clear();
        QVERIFY(usuario::fEligeConRaton(w->cmdCambio, 1));
        pPulsa(w, kMostrar);
        QCOMPARE(w->Campo[8]->text(), QDate::currentDate().toString(S("dd/MM/yyyy")));
        QCOMPARE(w->elgrid->fModelo()->fNumFilas(), 1);
        QVERIFY(guion.dialogos().isEmpty());
    }

    // The mass change of each column to a typed value, on the ticked rows only; "Fecha" adds
    // its reminder and is stored as a date.
    void cambioMasivo_data() {
        // The columns of the list are 0 disease, 1 date, 2 veterinarian, 3 measures and 4
        // symptoms. "cambiada" is the whole record expected for ES01, so a change that also
        // touched another column would fail.
        QTest::addColumn<int>("columna");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("cambiada");
        QTest::newRow("disease") << 0 << S("E003") << S("ES01|01/03/2024|E003|Tos|Aislar|V001|I");
        QTest::newRow("date") << 1 << S("150424") << S("ES01|15/04/2024|E001|Tos|Aislar|V001|I");
        QTest::newRow("vet") << 2 << S("V002") << S("ES01|01/03/2024|E001|Tos|Aislar|V002|I");
        QTest::newRow("measures") << 3 << S("Don't 50%") << S("ES01|01/03/2024|E001|Tos|Don't 50%|V001|I");
        QTest::newRow("symptoms") << 4 << S("Fiebre_1") << S("ES01|01/03/2024|E001|Fiebre_1|Aislar|V001|I");
    }
    void cambioMasivo() {
        QFETCH(int, columna);
        QFETCH(QString, valor);
        QFETCH(QString, cambiada);
        clsMensajesGuion guion;
        pHistoria(S("ES01"), QDate(2024, 1, 10));
        pHistoria(S("ES02"), QDate(2024, 1, 10));
        pEnfermedad(S("ES01"), QDate(2024, 3, 1), S("E001"));
        pEnfermedad(S("ES02"), QDate(2024, 3, 2), S("E001"));
        frmConstEnfermedades* w = fAbre();
        pMuestra(w);
        pMarca(w, 1);  // ES02 unticked
        // A change of date brings two messages, the end of the process and the reminder, and each
        // needs its own answer in the script.
        guion.pEncolaVarias(columna == 1 ? 2 : 1, Boton::Aceptar);
        pCambio(w, columna, valor);
        QStringList esperados{S("Proceso Finalizado Correctamente")};
        if (columna == 1)
            esperados << S("Recuerde que para que estos cambios surjan efectos,\rdeberá abrir y volver a regenerar el libro.");
        QCOMPARE(guion.textos(), esperados);
        QCOMPARE(fRegistros(), (QStringList{cambiada, S("ES02|02/03/2024|E001|Tos|Aislar|V001|I")}));
        // The count compares the column with a bound date. A value stored in another form, such as
        // the text typed, could look right in the listing of records and still not be found here.
        if (columna == 1)
            QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM MantEnferme WHERE Fecha = ?"), {QDate(2024, 4, 15)}), 1);
        // reloaded, every row ticked again
        QCOMPARE(w->elgrid->fModelo()->fNumFilas(), 2);
        QVERIFY(w->elgrid->fModelo()->fValor(1, C::Marca).toBool());
    }

    // No column chosen (or the empty item): refused, nothing changed; nothing ticked: nothing
    // changed, the message and the reload.
    void cambioSinColumna_data() {
        QTest::addColumn<int>("columna");
        // Two ways of having no column: -1 leaves the list as it opened, while 5 picks the empty
        // item that follows the five columns.
        QTest::newRow("none") << -1;
        QTest::newRow("empty item") << 5;
    }
    void cambioSinColumna() {
        QFETCH(int, columna);
        clsMensajesGuion guion;
        pHistoria(S("ES01"), QDate(2024, 1, 10));
        pEnfermedad(S("ES01"), QDate(2024, 3, 1), S("E001"));
        const QString antes = fVolcadoEnfermedades();
        frmConstEnfermedades* w = fAbre();
        pMuestra(w);
        guion.pEncola(Boton::Aceptar);
        pCambio(w, columna, S("algo"));
        QCOMPARE(guion.textos(), QStringList{S("La Actualización no ha sido posible")});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(fVolcadoEnfermedades(), antes);
        // nothing ticked
        guion.pLimpia();
        pMarca(w, 0);
        guion.pEncola(Boton::Aceptar);
        // The column is valid this time, so the only reason for no change is that no row is
        // ticked. That is not treated as an error: the message is that of a normal end.
        pCambio(w, 4, S("otra"));
        QCOMPARE(guion.textos(), QStringList{S("Proceso Finalizado Correctamente")});
        QCOMPARE(fVolcadoEnfermedades(), antes);
        QVERIFY(w->elgrid->fModelo()->fValor(0, C::Marca).toBool());
    }

    // A mass change of "Fecha" whose third row meets a stored key: every row as before.
    void cambioFechaChoca() {
        clsMensajesGuion guion;
        for (const char* a : {"ES01", "ES02", "ES03"}) pHistoria(S(a), QDate(2024, 1, 10));
        pEnfermedad(S("ES01"), QDate(2024, 3, 1), S("E001"));
        pEnfermedad(S("ES02"), QDate(2024, 3, 2), S("E001"));
        pEnfermedad(S("ES03"), QDate(2024, 3, 3), S("E001"));
        // The stored record that gets in the way lies outside the filter of 1 to 3 March, so the
        // grid shows three rows. The first two can move to 1 April; ES03 already has a record that
        // day, and its failure must take back the other two.
        pEnfermedad(S("ES03"), QDate(2024, 4, 1), S("E002"));
        frmConstEnfermedades* w = fAbre();
        pMuestra(w, {S("1=01/03/2024"), S("2=03/03/2024")});
        QCOMPARE(w->elgrid->fModelo()->fNumFilas(), 3);
        const QString antes = fVolcadoEnfermedades();
        guion.pEncola(Boton::Aceptar);
        pCambio(w, 1, S("01/04/2024"));
        QCOMPARE(guion.textos(), QStringList{S("La Actualización no ha sido posible")});
        QCOMPARE(fVolcadoEnfermedades(), antes);
        QVERIFY(!gConFiches().fEnTransaccion());
    }

    // Delete of the ticked rows; nothing ticked deletes nothing; a refusal midway undoes all.
    void borrado() {
        clsMensajesGuion guion;
        for (const char* a : {"ES01", "ES02", "ES03"}) pHistoria(S(a), QDate(2024, 1, 10));
        pEnfermedad(S("ES01"), QDate(2024, 3, 1), S("E001"));
        pEnfermedad(S("ES02"), QDate(2024, 3, 2), S("E001"));
        pEnfermedad(S("ES03"), QDate(2024, 3, 3), S("E001"));
        frmConstEnfermedades* w = fAbre();
        pMuestra(w);
        // ES02 is taken out of the selection, so the delete must remove ES01 and ES03 and leave
        // the row between them.
        pMarca(w, 1);
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        pPulsa(w, kBorrar);
        QCOMPARE(guion.textos(), (QStringList{S("¿  DESEA ELIMINAR LOS REGISTROS SELECCIONADOS (S/N)? "), S("Proceso Finalizado")}));
        QCOMPARE(fRegistros(), QStringList{S("ES02|02/03/2024|E001|Tos|Aislar|V001|I")});
        QCOMPARE(fFilasGrid(w), QStringList{S("ES02|02/03/2024|E001")});
        // nothing ticked
        guion.pLimpia();
        pMarca(w, 0);
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        pPulsa(w, kBorrar);
        QCOMPARE(guion.textos().value(1), S("Proceso Finalizado"));
        QCOMPARE(fRegistros().size(), 1);
        // refused midway
        pEnfermedad(S("ES01"), QDate(2024, 3, 1), S("E001"));
        pEnfermedad(S("ES03"), QDate(2024, 3, 3), S("E001"));
        const QString antes = fVolcadoEnfermedades();
        // The trigger refuses only the delete of ES02, the middle row. ES01 is already deleted by
        // then, so finding it again afterwards shows that the earlier delete was undone. The
        // trigger stays in force as long as this object lives.
        clsDisparadorRechazo disparador(S("no_borra"), S("MantEnferme"), S("OLD.Codigo = 'ES02'"), true);
        QVERIFY2(disparador.fValido(), qPrintable(disparador.fError()));
        // The rows are loaded again to see the two new records and to have the three ticked, since
        // the last step left the only row unticked.
        pMuestra(w);
        QCOMPARE(w->elgrid->fModelo()->fNumFilas(), 3);
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        pPulsa(w, kBorrar);
        QCOMPARE(guion.textos().value(1), S("Proceso finalizado con errores"));
        QCOMPARE(guion.dialogos().value(1).titulo, S("ERROR"));
        QCOMPARE(fVolcadoEnfermedades(), antes);
    }

    // A process killed after its last delete, before the commit: every record as before.
    void borradoMatado() {
        for (int i = 1; i <= 6; ++i) {
            const QString a = S("ES%1").arg(i, 2, 10, QLatin1Char('0'));
            pHistoria(a, QDate(2024, 1, 10));
            pEnfermedad(a, QDate(2024, 3, i), S("E001"));
        }
        const QString antes = fVolcadoEnfermedades();
        // The child opens the same data folder and deletes the six records just inserted. The
        // parent then reads the table through its own connection, so it sees only what was
        // committed.
        QVERIFY(fMataEscritorRetenido(m_datos->fDatos().fCarpeta()));
        QCOMPARE(fVolcadoEnfermedades(), antes);
        QCOMPARE(fRegistros().size(), 6);
    }

    // "Modificar", "Ir ficha Animal" with no row open nothing; the listing holds the grid's rows.
    void listado() {
        clsMensajesGuion guion;
        for (const char* a : {"ES01", "ES02", "XS03"}) pHistoria(S(a), QDate(2024, 1, 10));
        pEnfermedad(S("ES01"), QDate(2024, 3, 1), S("E001"), S("I"), S("V001"), S("Aislar"), S("Tos d'ayer"));
        pEnfermedad(S("ES02"), QDate(2024, 3, 2), S("E002"), S("P"));
        pEnfermedad(S("XS03"), QDate(2024, 3, 3), S("E003"));
        frmConstEnfermedades* w = fAbre();
        // Nothing has been shown yet, so the grid has no row for the two buttons to act on.
        pPulsa(w, kModificar);
        pPulsa(w, kFicha);
        QVERIFY(!fVentanaAbierta<frmManEnfermedades>());
        QTemporaryDir dir;
        w->mRutaExporta = dir.filePath(S("listado"));
        pEscribe(w->txtTitulo, S("Mi titulo"));
        pMuestra(w, {S("0=ES")});
        QCOMPARE(fFilasGrid(w), (QStringList{S("ES01|01/03/2024|E001"), S("ES02|02/03/2024|E002")}));
        pPulsa(w, kImprimir);
        const QString texto = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
        QVERIFY2(texto.contains(S("Mi titulo")), qPrintable(texto));
        QVERIFY(texto.contains(S("ES01")));
        QVERIFY(texto.contains(S("ES02")));
        QVERIFY(texto.contains(S("Tos d'ayer")));
        // XS03 is left out by the filter, so its absence shows that the listing follows the query
        // and does not print every record of the farm.
        QVERIFY(!texto.contains(S("XS03")));
        QVERIFY(!texto.contains(S("01/01/1900")));
        QVERIFY(texto.contains(S("GRANJA 1")) || texto.contains(S("ES000001")));
        // the work table holds the grid's rows, in its order
        QStringList tabla;
        // The query sorts by date and then code, the order of the grid, so the two lists can be
        // compared line by line. The disease column holds code and name as the cell does and is
        // cut in the same way.
        for (const QStringList& f : fFilasTexto(gConFiches2(), S("SELECT codigo, Fecha, Enfermedad FROM tmpEnfermedades "
                                                                 "ORDER BY Fecha, codigo")))
            tabla << f.value(0) + QLatin1Char('|') + f.value(1) + QLatin1Char('|') + f.value(2).section(QLatin1Char('|'), 0, 0).trimmed();
        QCOMPARE(tabla, fFilasGrid(w));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // "Ir ficha Animal": the census card of an animal in the census, else its history card.
    void fichaAnimal() {
        // Static so that the functions registered below can reach it without capturing anything.
        // It outlives the test and would keep the requests of the run on the first back-end, hence
        // the clear.
        static QVector<clsPeticionVentana> pedidas;
        pedidas.clear();
        // Both cards are replaced by a function that notes the request and returns no window, so
        // the test sees which card was asked for, and with what condition, without opening it.
        for (const char* v : {"fGanado", "frmHistor"})
            clsRegistroVentanas::pRegistra(S(v), [](const clsPeticionVentana& p) -> QObject* {
                pedidas << p;
                return nullptr;
            });
        clsMensajesGuion guion;
        pHistoria(S("ES'01"), QDate(2024, 1, 10));
        pHistoria(S("ES02"), QDate(2024, 1, 10));
        // Only the first animal is put in the census; ES02 has its history line alone. The
        // apostrophe in the code is doubled in the SQL text.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, FechaAlt, FechaNac, Macho) "
                                        "VALUES ('ES''01', '0001', '01', ?, ?, 'M')"),
                                      {QDate(2024, 1, 10), QDate(2023, 1, 1)}));
        pEnfermedad(S("ES'01"), QDate(2024, 3, 1), S("E001"));
        pEnfermedad(S("ES02"), QDate(2024, 3, 2), S("E001"));
        frmConstEnfermedades* w = fAbre();
        pMuestra(w);
        for (int fila : {0, 1}) {
            QVERIFY(usuario::fClicEn(w->elgrid, w->elgrid->fModelo()->fIndiceDe(fila, C::Codigo)));
            pPulsa(w, kFicha);
        }
        // The registrations are removed before the checks, so a failed comparison cannot leave
        // them in place for the tests that follow.
        for (const char* v : {"fGanado", "frmHistor"}) clsRegistroVentanas::pQuita(S(v));
        QCOMPARE(pedidas.size(), 2);
        QCOMPARE(pedidas[0].ventana, S("fGanado"));
        // The two conditions have different forms: the census card gets a full Where with the
        // farm, the history card an And to be joined to another. In the first, the apostrophe of
        // the code has to arrive doubled.
        QCOMPARE(pedidas[0].ElCodigo, S(" Where codigo = 'ES''01' and IdExp = '01'"));
        QCOMPARE(pedidas[1].ventana, S("frmHistor"));
        QCOMPARE(pedidas[1].ElCodigo, S(" And codigo = 'ES02'"));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // Two processes printing at once, each its own rows: the listing of another filter, the
    // book of another farm.
    void dosProcesos_data() {
        QTest::addColumn<bool>("libro");
        QTest::newRow("listing") << false;
        QTest::newRow("book") << true;
    }
    void dosProcesos() {
        QFETCH(bool, libro);
        // The codes and measures tell the owners apart: ES with disease E001 for the child's
        // listing, XS with E002 for the parent's.
        for (int i = 1; i <= 3; ++i) {
            pHistoria(S("ES0%1").arg(i), QDate(2024, 1, 10));
            pHistoria(S("XS0%1").arg(i), QDate(2024, 1, 10));
            pEnfermedad(S("ES0%1").arg(i), QDate(2024, 3, i), S("E001"), S("I"), S("V001"), S("Medida hijo"));
            pEnfermedad(S("XS0%1").arg(i), QDate(2024, 3, i), S("E002"), S("I"), S("V001"), S("Medida padre"));
        }
        // The only record of farm 02, and so the only line of the child's book. Its disease,
        // Sarna, is in no record of farm 01, so finding it in the parent's book would mean mixed
        // lines.
        pEnfermedad(S("ES01"), QDate(2024, 3, 1), S("E003"), S("P"), S("V001"), S("Medida hijo"), S("x"), S("02"));
        QTemporaryDir dir;
        // Each process writes a file of its own; what they share is the data folder, and that is
        // where their rows could mix.
        const QString suya = dir.filePath(S("hijo")), mia = dir.filePath(S("padre"));
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(),
                {libro ? S("--libro") : S("--listado"), m_datos->fDatos().fCarpeta(), suya});
        QVERIFY(p.waitForStarted());
        for (int vez = 0; vez < 8; ++vez) {
            if (libro) {
                // The parent fills and prints in every round too. Its book covers farm 01, with
                // both Neumonía and Diarrea, so only Sarna is foreign to it.
                int lineas = 0, error = 0;
                QString descripcion, errorListado;
                QVERIFY2(fLlenaLibroEnfermedades(lineas, error, descripcion), qPrintable(descripcion));
                QVERIFY2(fImprimeLibroEnfermedades(QDate(2024, 1, 1), QDate(2024, 12, 31), errorListado, mia),
                         qPrintable(errorListado));
            } else {
                tFiltroEnfermedades f;
                f.codigo = S("XS");
                QString error;
                QVERIFY2(fImprimeListadoEnfermedades(f, S("PADRE"), error, mia), qPrintable(error));
            }
        }
        // Up to two minutes are given to the child. An exit code other than 0 tells whether it
        // could not open its session (2) or failed to print (4).
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);
        const QString hijo = clsFicherosInforme::fTextoPdf(suya + S(".pdf"));
        const QString padre = clsFicherosInforme::fTextoPdf(mia + S(".pdf"));
        // The files hold the last round of each process. Each is checked for a row of its own and
        // for the absence of the other's, as an empty page would pass the second check alone.
        QVERIFY2(hijo.contains(libro ? S("Sarna") : S("ES03")), qPrintable(hijo));
        QVERIFY2(!hijo.contains(S("XS0")) && !hijo.contains(S("Diarrea")), qPrintable(hijo));
        QVERIFY2(padre.contains(libro ? S("Diarrea") : S("XS03")), qPrintable(padre));
        QVERIFY2(!padre.contains(S("Sarna")), qPrintable(padre));
        // "Neumon" stops before the accented letter, so the search does not depend on how the PDF
        // text gives it. In the listing it would be a row of the child; for the book, the child's
        // file is the one that must not have it.
        if (!libro) QVERIFY2(!padre.contains(S("ES01 ")) && !padre.contains(S("Neumon")), qPrintable(padre));
        else QVERIFY2(!hijo.contains(S("Neumon")), qPrintable(hijo));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program starts itself again as the child, told apart by a first argument with two
    // dashes. Qt Test's own options use a single one, so they pass through to the tests.
    if (args.value(1).startsWith(QLatin1String("--"))) return fHijo(args);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    int r = 0;
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_consultaenfermedades t(motor);
        // The results are joined with OR, so a failure on SQLite is not lost when the second run
        // ends well. The object is destroyed at the end of each turn, before the one for the next
        // back-end is made.
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_consultaenfermedades.moc"
