// The criteria listings driven offscreen from their commands on both back-ends: the census
// listing's fields as they are typed and left (modes, values, "to" values, dates, ages, sex,
// quotes), the formula of the groups, the eight orders, the print question on the last field,
// the menu context of the listing windows and the listing as its reference page.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <functional>
#include <QtTest>

#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "framework/RutinasForm.h"
#include "framework/ui/frmTitulo.h"
#include "common/Globales.h"
#include "common/DBAccess.h"
#include "common/Mensajes.h"
#include "common/clsRegistroVentanas.h"
#include "herd/ListadosCriterios.h"
#include "herd/ui/AListGan.h"
#include "herd/ui/frmAnota.h"
#include "herd/ui/ALisHist.h"
#include "herd/ui/ListadosControl.h"
#include "herd/ui/VentanasConsultas.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "platform/report/clsFormulaInforme.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {
// Drives the criteria, control and bulk remark windows offscreen and checks the messages shown,
// the formula or work table built from the fields, and the text of the PDF made. A window test
// plants rows, opens the window by its command number, types with pTeclea and prints through
// Boton[2] into mRutaExporta. Replies go into clsMensajesGuion before the key or click that raises
// the dialog. The tests share one installation per back-end, which init empties of animals,
// register lines and dam cards. The same executable started with --anotador plays the child
// process that is killed in the middle of a bulk remark.
QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }
// The fixed "today" of the age tests: births are counted back from it, init hands it to the report
// formulas and fAbreAnota to the remarks window. Without it an animal planted as 12 months old
// would age with the clock and drop out of a 6 to 12 range.
const QDate kHoy = D("15/06/2024");

// A row of `tabla` on the farm connection: the given columns over the defaults.
bool fInserta(const char* tabla, QVariantMap c, const QVariantMap& columnas) {
    // An entry of `columnas` replaces the default of the same name, so a test states just what
    // differs from the usual row. `c` is taken by value and moved on, as the callers build it for
    // this one call.
    return fInsertaFila(gConFiches(), S(tabla), std::move(c), columnas);
}

// A census animal of the working farm (or of `granja`), born `meses` months before kHoy.
bool fAnimal(const QString& codigo, const QVariantMap& columnas = {}) {
    // The defaults give an animal ten months old at kHoy, born on 15/08/2023, with an empty exit
    // guide. Age and farm are changed through `columnas`: {IdExp, '98'} plants a row of another
    // farm in the same table. NumAbre is cut from the code, so ES0000000001 gets 0001.
    return fInserta("Ganado",
                    {{S("Codigo"), codigo},
                     {S("NumAbre"), codigo.right(4)},
                     {S("IdExp"), gConfiguracion().Explotacion.trimmed()},
                     {S("Macho"), S("M")},
                     {S("Raza"), S("AA")},
                     {S("FechaNac"), kHoy.addMonths(-10)},
                     {S("FechaAlt"), D("10/03/2024")},
                     {S("NumLote"), S("LA")},
                     {S("CausaAlt"), S("C1")},
                     {S("Procedencia"), S("P1")},
                     {S("Destino"), S("")},
                     {S("GuiaAlta"), S("GA1")},
                     {S("GuiaBaja"), S("")},
                     {S("NumHojCens"), 1}},
                    columnas);
}

// An exit line of the working farm's register book: born 20 months before its exit on
// 10/05/2024, entered on 10/03/2024 from P1 with cause C1, left for P2 with cause C2.
int gRegistro = 0;
bool fSalidaHist(const QString& codigo, const QVariantMap& columnas = {}) {
    // The counter is shared with fLinea and is not reset by init, so the two helpers never hand
    // out the same line and register number twice in a run.
    ++gRegistro;
    return fInserta("HistGana",
                    {{S("NumHoja"), 1},
                     {S("NumLinea"), gRegistro},
                     {S("NumRegis"), gRegistro},
                     {S("Codigo"), codigo},
                     {S("IdExp"), gConfiguracion().Explotacion.trimmed()},
                     {S("Alta_Baja"), S("B")},
                     {S("FecNac"), D("10/09/2022")},
                     {S("FechaAlta"), D("10/03/2024")},
                     {S("FechaBaja"), D("10/05/2024")},
                     {S("Fecha"), D("10/05/2024")},
                     {S("CausaAlta"), S("C1")},
                     {S("CausaBaja"), S("C2")},
                     {S("Procedencia"), S("P1")},
                     {S("Destino"), S("P2")},
                     {S("Sexo"), S("M")},
                     {S("Raza"), S("AA")},
                     {S("NumLote"), S("LA")},
                     {S("GuiaAlta"), S("GA1")},
                     {S("GuiaBaja"), S("GB1")},
                     {S("NumAbre"), codigo.right(4)}},
                    columnas);
}

// A register-book line of the working farm: "A" with its entry date and cause, or "B" with its
// exit date, cause and destination.
bool fLinea(const QString& codigo, const char* altaBaja, const QDate& fecha, const char* causa, const char* lugar) {
    // The branch decides which half of the row carries the arguments. An entry puts them in
    // CausaAlta and Procedencia and leaves the exit date null. An exit puts them in CausaBaja and
    // Destino, enters three months earlier, and takes C9 and P9 on the entry side, so that a
    // search for C1 can match it by its exit cause alone.
    const bool alta = QString::fromLatin1(altaBaja) == S("A");
    // A braced list is evaluated left to right, so ++gRegistro is done before the second gRegistro
    // is read, and the line and register numbers are equal.
    return gConFiches().fEjecuta(
        S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, Fecha, FechaBaja, "
          "CausaAlta, CausaBaja, Procedencia, Destino, Sexo, Raza) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'M', "
          "'AA')"),
        {++gRegistro, gRegistro, codigo, gConfiguracion().Explotacion.trimmed(), S(altaBaja),
         alta ? fecha : fecha.addMonths(-3), fecha, alta ? QVariant() : QVariant(fecha), alta ? S(causa) : S("C9"),
         alta ? S("") : S(causa), alta ? S(lugar) : S("P9"), alta ? S("") : S(lugar)});
}

// Runs `accion` on the modal dialog that opens next.
void pAlAbrirModal(std::function<void(QWidget*)> accion) {
    // A modal dialog holds the caller in its own event loop, so the action has to be queued before
    // the click that opens it. The timer fires inside that loop, and QTRY_VERIFY waits for the
    // dialog to become active. `accion` is captured by value because the lambda runs after this
    // function has returned.
    QTimer::singleShot(0, [accion] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        accion(QApplication::activeModalWidget());
    });
}

// Clicks an option where its mark is (the middle of a wide option is outside its caption).
void pClicaOpcion(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

// Types into Campo(i) as a user does: a click into it, its text replaced, Tab.
void pTeclea(clsVentanaDatos* w, int i, const QString& texto) {
    QLineEdit* c = w->Campo[i];
    // The click moves the focus as a user would, which also makes the field left behind run its
    // check. The field has to be enabled by now, so a mode must be typed before its values.
    QTest::mouseClick(c, Qt::LeftButton);
    c->selectAll();
    // Typing replaces a selection, but an empty `texto` types nothing, so the old content is
    // deleted first. That lets a test leave a field empty on purpose.
    if (c->hasSelectedText()) QTest::keyClick(c, Qt::Key_Delete);
    QTest::keyClicks(c, texto);
    // Tab is what triggers the check of the field. A dialog it raises opens inside this call, so
    // its reply must already be queued or set as the standing one.
    QTest::keyClick(c, Qt::Key_Tab);
}
// The text to add typed into its box (after what it held, cleared) and left forward with Tab.
void pTecleaTexto(frmAnota* w, const QString& texto) {
    // The click goes to the viewport, the child widget of a text edit that receives the mouse
    // events.
    QTest::mouseClick(w->txtObserva->viewport(), Qt::LeftButton);
    w->txtObserva->selectAll();
    QTest::keyClick(w->txtObserva, Qt::Key_Delete);
    QTest::keyClicks(w->txtObserva, texto);
    // Leaving the box forward raises the acceptance question, so callers queue No when they mean
    // to start the run with the button, and Yes to start it from here.
    QTest::keyClick(w->txtObserva, Qt::Key_Tab);
}
// The remarks of the census and of the dam cards, one line each.
QString fObservaciones() {
    // There is no filter by farm, so a row of farm 98 shows up too and a test can see that it was
    // left alone. The fixed order by code makes the whole text usable as a snapshot, taken before
    // a run and compared after it.
    QStringList l;
    for (const QStringList& f : fFilasTexto(gConFiches(), S("SELECT Codigo, Observa FROM Ganado ORDER BY Codigo")))
        l << f.join(S("="));
    // The prefix keeps a dam card apart from the census row with the same code, as in "ES01=..."
    // and "madre ES01=...".
    for (const QStringList& f :
         fFilasTexto(gConFiches(), S("SELECT Codigo, Observaciones FROM CabMadres ORDER BY Codigo")))
        l << S("madre ") + f.join(S("="));
    return l.join(S("\n"));
}

// The child of the killed bulk remark: every animal of the census, held open after the third
// until the process is killed.
int fAnotador(const QStringList& a) {
    // The child has no script to answer dialogs, so a silent message handler is installed before
    // the session is opened.
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    // Argument 2 is the folder of the parent's installation; value() gives an empty string when it
    // is missing. The exit code 2 tells a session that did not open from a run that reached its
    // end, which returns 3.
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    // Criteria with no mode typed narrow nothing, so the run covers the farm's whole census. The
    // parent plants five animals, and holding at the third leaves two still to be written.
    clsCriteriosListado c(fGruposAnotaciones(), kCamposAnotaciones);
    int anotados = 0;
    QString error;
    fInsertaAnotaciones(c, S("MATADO"), QDate::currentDate(), [](int hechos, int) {
        if (hechos != 3) return;
        QTextStream salida(stdout);
        salida << "retenido\n";
        // The parent waits for this line, and without the flush it could stay in the buffer while
        // the process sleeps.
        salida.flush();
        // Sleeping inside the progress callback keeps the run open with three animals done, so the
        // kill lands in the middle of the work and not after it.
        QThread::msleep(60000);
    }, anotados, error);
    // Reached just when the process was not killed during the sleep.
    return 3;
}
}  // namespace

class tst_listadoscriterios : public QObject {
    Q_OBJECT
public:
    // fEjecutaEnMotores builds the test object with the back-end to use, and initTestCase opens
    // the installation on it.
    explicit tst_listadoscriterios(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // Holds the test installation; it is released in cleanupTestCase after the session on it has
    // been closed.
    std::unique_ptr<clsDatosPrueba> m_datos;
    // Stands in for the main window: the windows opened by command are kept in its `ventanas`,
    // from which cleanup closes and deletes them.
    clsAnfitrionPrueba m_anfitrion;
    // The PDFs are made here, and the folder is removed with the test object.
    QTemporaryDir m_salida;

    AListGan* fAbre() { return fAbreComando<AListGan>(m_anfitrion, 1150); }
    QString fRuta(const char* nombre) const { return QDir(m_salida.path()).filePath(S(nombre)); }
    // Prints with a click on "Imprimir"; the text of the PDF made ("" none).
    QString fImprime(AListGan* w, const char* nombre) {
        w->mRutaExporta = fRuta(nombre);
        // A file left from an earlier print under the same name would be read as the new one. With
        // it removed, a refused print shows as an empty text.
        QFile::remove(w->mRutaExporta + S(".pdf"));
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        const QString pdf = w->mRutaExporta + S(".pdf");
        return QFile::exists(pdf) ? clsFicherosInforme::fTextoPdf(pdf) : QString();
    }

    frmAnota* fAbreAnota() {
        auto* w = fAbreComando<frmAnota>(m_anfitrion, 1176);
        // The remarks window reckons ages from mHoy, so it is set before a criterion is typed. The
        // cast window is null when the command opened nothing, and the caller checks that.
        if (w) w->mHoy = kHoy;
        return w;
    }
    static bool fMadre(const char* codigo, const QVariant& observaciones) {
        // The card goes to farm 99, the farm of the session, and its code is what links it to the
        // census animal.
        return gConFiches().fEjecuta(S("INSERT INTO CabMadres (Codigo, IdExp, Observaciones) VALUES (?, '99', ?)"),
                                     {S(codigo), observaciones});
    }

    ALisHist* fAbreHistorico() { return fAbreComando<ALisHist>(m_anfitrion, 1151); }
    // The codes of TempGana in order.
    static QString fTempGana() {
        // Read through gConFiches2, the connection that holds the session's work tables. TempGana
        // holds the lines the SQL picked, before the report's own formula narrows them, so it can
        // list more codes than the PDF. An empty table gives "".
        QStringList c;
        for (const QStringList& f : fFilasTexto(gConFiches2(), S("SELECT Codigo FROM TempGana ORDER BY Codigo")))
            c << f.value(0);
        return c.join(S(","));
    }
    // Prints the history listing with a click on "Aceptar", No to the title question; the text
    // of the PDF made ("" none).
    QString fImprimeHistorico(ALisHist* w, clsMensajesGuion& guion, const char* nombre, bool titulo = false) {
        w->mRutaExporta = fRuta(nombre);
        QFile::remove(w->mRutaExporta + S(".pdf"));
        // Queued before the click because the question is raised while the click is being handled.
        // With `titulo` the answer is Yes and the title window opens next, so the caller must
        // already have called pAlAbrirModal.
        guion.pEncola(titulo ? Boton::Si : Boton::No);
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        const QString pdf = w->mRutaExporta + S(".pdf");
        return QFile::exists(pdf) ? clsFicherosInforme::fTextoPdf(pdf) : QString();
    }

private slots:
    void initTestCase() {
        // A skip in initTestCase skips the whole class, so a machine without the server still runs
        // the other back-end.
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        // Codes that the fields look up while they are typed. A'B is there to carry a quote
        // through the lookup, the caption and the formula; codes such as ZZ or CX are left out, so
        // that they can stand for unknown ones.
        const QVector<QPair<const char*, QStringList>> maestros = {
            {"Causas", {S("C1"), S("C2")}},           {"Razas", {S("AA"), S("AB"), S("A'B")}},
            {"Lotes", {S("LA"), S("LB")}},            {"Procedencias", {S("P1"), S("P2")}},
            {"Claves", {S("K1"), S("K2")}}};
        for (const auto& [tabla, codigos] : maestros)
            for (const QString& c : codigos) {
                // The code may already be in the installation's tables, so it is deleted before it
                // is inserted. Binding the value lets A'B through without quoting.
                QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ") + S(tabla) + S(" WHERE Codigo = ?"), {c}));
                // The name is the table in capitals and the code, which is where captions such as
                // "RAZAS A'B" and "PROCEDENCIAS P1" come from.
                QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ") + S(tabla) + S(" (Codigo, Nombre) VALUES (?, ?)"),
                                              {c, S(tabla).toUpper() + S(" ") + c}));
            }
        // C1 counts as a death and C2 does not. The history listing's "Muertes" and "No Muertes"
        // options split the exit lines by this mark.
        QVERIFY(gConTablas().fEjecuta(S("UPDATE Causas SET EsMuerte = 'S' WHERE Codigo = 'C1'")));
        QVERIFY(gConTablas().fEjecuta(S("UPDATE Causas SET EsMuerte = 'N' WHERE Codigo = 'C2'")));
        QLocale::setDefault(QLocale(S("es_ES")));
        gConfiguracion().Teclas(1) = Tecla::F4;  // the accept key
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasConsultas();
    }
    void init() {
        // The deletes have no farm condition, so the rows of farm 98 planted by an earlier test go
        // too. The expected lists depend on starting from empty tables.
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Ganado")));
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistGana")));
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM CabMadres")));
        // Set again for each test because cleanup clears it.
        clsFormulaInforme::pFijaHoy(kHoy);
    }
    void cleanup() {
        // Runs after a failed test as well, since a failed check returns from the test before it
        // could close anything. An entry that is not a widget casts to null and is skipped.
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) {
                w->close();
                delete w;
            }
        m_anfitrion.ventanas.clear();
        // A null date ends the fixed "today", so it does not carry over into what runs next in
        // this process.
        clsFormulaInforme::pFijaHoy(QDate());
    }
    void cleanupTestCase() {
        // The locale and the host are global to the process, and main may go on to run the class
        // on another back-end, so both are put back here.
        QLocale::setDefault(QLocale::c());
        pInstalaAnfitrion(nullptr);
        // The session is closed while its installation still exists; m_datos goes last.
        pCierraSesionPrueba();
        m_datos.reset();
    }

    // Opening: every mode field empty and enabled, every value disabled, "Por Codigo" chosen,
    // the listing windows' menu context; printed as it stands every mode becomes "T", the
    // formula is empty and the whole census of the farm is listed (not another farm's).
    void todoVacio() {
        QVERIFY(fAnimal(S("ES0000000001")));
        QVERIFY(fAnimal(S("ES0000000002"), {{S("Raza"), S("AB")}}));
        // Same table, other farm: this row shows that an empty set of criteria still does not
        // reach beyond the session's farm.
        QVERIFY(fAnimal(S("ES0000000009"), {{S("IdExp"), S("98")}}));
        // A value the window does not use, so the comparison after opening shows that the window
        // itself set the menu context.
        gGrupoUsuario() = S("0300005");
        clsMensajesGuion guion;
        QPointer<AListGan> w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Listados Varios de Ganado."));
        QCOMPARE(gGrupoUsuario(), S("0300580"));
        QCOMPARE(w->Campo.size(), 59);
        QVERIFY(w->Option1[2]->isChecked());
        QVERIFY(!w->chkGraficos->isChecked());
        for (int i = 0; i < 59; ++i) QCOMPARE(w->Campo[i]->isEnabled(), w->mCriterios.fGrupoDe(i)->k == i);
        QCOMPARE(w->Campo[0]->toolTip(), S("T=TODOS  / A=ALGUNOS  / D=DESDE"));
        const QString texto = fImprime(w, "todo");
        for (const clsGrupoCriterio& g : w->mCriterios.fGrupos()) QCOMPARE(w->Campo[g.k]->text(), S("T"));
        // The formula carries the typed criteria alone. The restriction to the farm is not part of
        // it, yet the print below leaves out the animal of farm 98.
        QCOMPARE(w->fFormula(), QString());
        QVERIFY2(texto.contains(S("ES0000000001")) && texto.contains(S("ES0000000002")), qPrintable(texto));
        QVERIFY(!texto.contains(S("ES0000000009")));
        // Printing from the button asks nothing, unlike Enter on the last field, which ultimoCampo
        // covers.
        QVERIFY(guion.dialogos().isEmpty());
    }

    // The fields typed and left one after another: the formula they make, or the refusal of
    // the last one (title "ERROR"), and what the fields hold after.
    void campos_data() {
        // The rows fill in the fields in the order a user would. A row with a message is judged by
        // its last field, and its formula column is not compared.
        QTest::addColumn<QStringList>("tecleo");  // field=text, in tab order
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QStringList>("despues");  // field=text expected after
        // A "to" left empty takes the "from" value, so AB alone becomes the range AB to AB. The
        // lower case mode is raised to D on leaving.
        QTest::newRow("desde sin hasta") << QStringList{S("0=d"), S("1=AB"), S("2=")} << QString()
                                         << S("({Ganado.Raza}>='AB' AND {Ganado.Raza}<='AB')")
                                         << QStringList{S("0=D"), S("2=AB")};
        // AA sorts before AB, so the range is upside down and the second value is refused.
        QTest::newRow("hasta menor") << QStringList{S("0=D"), S("1=AB"), S("2=AA")}
                                     << S("El Campo Hasta debe ser mayor al desde") << QString() << QStringList{};
        // An empty value ends the list: field 3 is left blank and field 4 stays disabled, which
        // the check after typing reads from "4=".
        QTest::newRow("algunos") << QStringList{S("0=A"), S("1=AA"), S("2=AB"), S("3=")} << QString()
                                 << S("({Ganado.Raza} ='AA' OR {Ganado.Raza} ='AB')") << QStringList{S("4=")};
        // One criterion looks at two columns, so an animal is listed whether it came from P1 or
        // left for P1.
        QTest::newRow("procedencia o destino")
            << QStringList{S("5=A"), S("6=P1"), S("7=")} << QString()
            << S("({Ganado.Procedencia} ='P1' OR {Ganado.Destino} ='P1')") << QStringList{};
        // AND binds tighter than OR, so the two ranges need no parentheses of their own: an animal
        // matches when its entry cause or its exit cause lies between C1 and C2.
        QTest::newRow("causa de alta o baja")
            << QStringList{S("10=D"), S("11=C1"), S("12=C2")} << QString()
            << S("({Ganado.CausaAlt}>='C1' AND {Ganado.CausaAlt}<='C2' OR {Ganado.CausaBaj}>='C1' AND "
                 "{Ganado.CausaBaj}<='C2')")
            << QStringList{};
        QTest::newRow("dos veces") << QStringList{S("0=A"), S("1=AA"), S("2=AA")}
                                   << S("No puede digitar dos veces el mismo campo") << QString() << QStringList{};
        // "A" asks for at least one value, so leaving the first one empty is refused, while an
        // empty later one just ends the list.
        QTest::newRow("ninguno") << QStringList{S("0=A"), S("1=")} << S("Debe digitar por lo menos un campo")
                                 << QString() << QStringList{};
        // Groups differ in the modes they take, and the refusal names the ones accepted. This
        // group takes T, D and A; the two rows below try a group without A and one without D.
        QTest::newRow("modo TDA") << QStringList{S("0=X")} << S("El campo debe ser T = Todos, D = Desde, A = Algunos")
                                  << QString() << QStringList{};
        QTest::newRow("modo TD") << QStringList{S("25=A")} << S("El campo debe ser T = Todos, D = Desde") << QString()
                                 << QStringList{};
        QTest::newRow("modo TA") << QStringList{S("34=D")} << S("El campo debe ser T = Todos, A = Algunos")
                                 << QString() << QStringList{};
        // T is a full answer by itself: it adds nothing to the formula and asks for no values.
        QTest::newRow("t") << QStringList{S("0=t")} << QString() << QString() << QStringList{S("0=T")};
        // Six digits are read as day, month and year, and the field shows the long form
        // afterwards: 010324 becomes 01/03/2024. The formula takes the same date as year, month,
        // day.
        QTest::newRow("fechas") << QStringList{S("25=D"), S("26=010324"), S("27=310324")} << QString()
                                << S("({Ganado.FechaAlt}>=Datetime(Date(2024,03,01)) AND "
                                     "{Ganado.FechaAlt}<=Datetime(Date(2024,03,31)))")
                                << QStringList{S("26=01/03/2024"), S("27=31/03/2024")};
        QTest::newRow("fechas al reves") << QStringList{S("25=D"), S("26=010324"), S("27=010224")}
                                         << S("La Fecha Hasta debe ser mayor al desde") << QString() << QStringList{};
        // Day 33 makes 330124 no date, so it is refused on leaving the field and no range is
        // checked.
        QTest::newRow("fecha mala") << QStringList{S("28=D"), S("29=330124")} << S("Formato de Fecha Invalido")
                                    << QString() << QStringList{};
        // Ages are compared as numbers and written without quotes. As texts "12" would sort before
        // "6" and this valid range would be refused.
        QTest::newRow("edades") << QStringList{S("36=D"), S("37=6"), S("38=12")} << QString()
                                << S("({@Edad}>=6 AND {@Edad}<=12)") << QStringList{};
        // The counterpart of the row above: compared as texts, 12 to 6 would pass.
        QTest::newRow("edades al reves") << QStringList{S("36=D"), S("37=12"), S("38=6")}
                                         << S("El Campo Hasta debe ser mayor al desde") << QString() << QStringList{};
        QTest::newRow("edad no numerica") << QStringList{S("36=A"), S("37=DIEZ")}
                                          << S("¡Este campo debe ser numérico!") << QString() << QStringList{};
        // The letter is raised to a capital before it is checked, and NomGen shows the word for
        // it.
        QTest::newRow("sexo") << QStringList{S("34=A"), S("35=m")} << QString() << S("({Ganado.Macho} ='M')")
                              << QStringList{S("35=M"), S("NomGen=SEXO : MACHO")};
        QTest::newRow("sexo malo") << QStringList{S("34=A"), S("35=X")}
                                   << S("Solo puede se M --> Macho o H --> Hembra") << QString() << QStringList{};
        // The quote is doubled inside the formula's literal, or it would end the text after A. The
        // caption shows the code as it was typed.
        QTest::newRow("comilla") << QStringList{S("0=A"), S("1=A'B"), S("2=")} << QString()
                                 << S("({Ganado.Raza} ='A''B')") << QStringList{S("NomGen=RAZA : RAZAS A'B")};
        QTest::newRow("corral") << QStringList{S("15=A"), S("16=ZZ")} << S("Lote no existe") << QString()
                                << QStringList{};
        // The one animal planted by campos has guide GA1, so NOHAY is on no row of the census.
        QTest::newRow("guia") << QStringList{S("41=A"), S("42=NOHAY")} << S("Guia de Alta no Exite") << QString()
                              << QStringList{};
        // The text typed is raised to capitals and put between wildcards, so it is looked for
        // anywhere in the remark.
        QTest::newRow("observaciones")
            << QStringList{S("46=A"), S("47=vac")} << QString() << S("({Ganado.Observa} LIKE '*VAC*')")
            << QStringList{S("NomGen=CONTIENE : VAC")};
        // Each group keeps its own parentheses and the groups are joined with AND: the animals
        // listed are females of breed AA.
        QTest::newRow("varios grupos") << QStringList{S("0=A"), S("1=AA"), S("2="), S("34=A"), S("35=H")} << QString()
                                       << S("({Ganado.Raza} ='AA') AND ({Ganado.Macho} ='H')") << QStringList{};
    }
    void campos() {
        QFETCH(QStringList, tecleo);
        QFETCH(QString, mensaje);
        QFETCH(QString, formula);
        QFETCH(QStringList, despues);
        QVERIFY(fAnimal(S("ES0000000001")));
        clsMensajesGuion guion;
        // The refusals are message boxes with one button, and a standing answer closes them
        // however many come.
        guion.pRespondeSiempre(Boton::Aceptar);
        QPointer<AListGan> w = fAbre();
        QVERIFY(w);
        // Cut at the first "=": "2=" gives field 2 and an empty text, "1=A'B" gives field 1 and
        // A'B.
        for (const QString& t : tecleo) pTeclea(w, t.section(QLatin1Char('='), 0, 0).toInt(), t.section(QLatin1Char('='), 1));
        const int ultimo = tecleo.last().section(QLatin1Char('='), 0, 0).toInt();
        if (!mensaje.isEmpty()) {
            // The list must hold exactly one text, so the fields before the last one have to be
            // accepted silently.
            QCOMPARE(guion.textos(), QStringList{mensaje});
            QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
            // Tab has already been pressed by now, so the focus on this field shows that the
            // refusal brought it back.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[ultimo]));
            return;
        }
        QCOMPARE(guion.textos(), QStringList());
        QCOMPARE(w->fFormula(), formula);
        for (const QString& d : despues) {
            const QString campo = d.section(QLatin1Char('='), 0, 0), valor = d.section(QLatin1Char('='), 1);
            if (campo == S("NomGen")) {
                QCOMPARE(w->NomGen->text(), valor);
                continue;
            }
            QCOMPARE(w->Campo[campo.toInt()]->text(), valor);
            // An expected empty text also claims that the field was not opened for typing.
            if (valor.isEmpty()) QVERIFY(!w->Campo[campo.toInt()]->isEnabled());
        }
    }

    // Ages 6 to 12 list exactly the animals of those ages; a refused field stops the print
    // with the focus on it.
    void edadesImpresas() {
        // The limits 6 and 12 and their neighbours 5 and 13. The births are whole months before
        // kHoy (15/12/2023 for six), so an animal turns its age on the very day of the listing.
        const int edades[] = {5, 6, 12, 13};
        for (int e : edades)
            QVERIFY(fAnimal(S("ES00000000%1").arg(e, 2, 10, QLatin1Char('0')), {{S("FechaNac"), kHoy.addMonths(-e)}}));
        clsMensajesGuion guion;
        QPointer<AListGan> w = fAbre();
        QVERIFY(w);
        pTeclea(w, 36, S("D"));
        pTeclea(w, 37, S("6"));
        pTeclea(w, 38, S("12"));
        const QString texto = fImprime(w, "edades");
        QVERIFY2(texto.contains(S("ES0000000006")) && texto.contains(S("ES0000000012")), qPrintable(texto));
        QVERIFY(!texto.contains(S("ES0000000005")) && !texto.contains(S("ES0000000013")));
        // a field gone bad since it was left is refused at print time, nothing printed
        w->Campo[38]->setText(S("4"));
        guion.pEncola(Boton::Aceptar);
        // The text was changed from code and the field was not left, so its check has not run; the
        // print has to find out that 4 lies below the "from" of 6. No file is made, hence the
        // empty string.
        QCOMPARE(fImprime(w, "edades2"), QString());
        QCOMPARE(guion.textos(), QStringList{S("El Campo Hasta debe ser mayor al desde")});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[38]));
    }

    // Each order gives its own sort fields and prints (the template holds every one of them).
    void ordenes() {
        // Listed in the order of the option buttons, as the index is both the button and the
        // argument of fCamposOrdenListadoCenso.
        const QVector<QStringList> esperados = {
            {S("{Ganado.NumLote}"), S("{Ganado.FechaAlt}"), S("{Ganado.Codigo}")},
            {S("{Ganado.FechaAlt}"), S("{Ganado.Codigo}")},
            {S("{Ganado.Codigo}"), S("{Ganado.FechaAlt}")},
            {S("{Ganado.FechaNac}"), S("{Ganado.FechaAlt}"), S("{Ganado.Codigo}")},
            {S("{@Edad}"), S("{Ganado.Codigo}")},
            {S("{Ganado.NumAbre}"), S("{Ganado.Codigo}")},
            {S("{Ganado.NumHojCens}"), S("{Ganado.Codigo}"), S("{Ganado.FechaAlt}")},
            {S("{Ganado.SerieLote}"), S("{Ganado.Codigo}"), S("{Ganado.FechaAlt}")}};
        // The two animals are set against each other: the first has the later series S2, the
        // second the later code and the higher age, 30 months against 20. Orders by code or age
        // and by series therefore give opposite results.
        QVERIFY(fAnimal(S("ES0000000001"), {{S("SerieLote"), S("S2")}, {S("FechaNac"), kHoy.addMonths(-20)}}));
        QVERIFY(fAnimal(S("ES0000000002"), {{S("SerieLote"), S("S1")}, {S("FechaNac"), kHoy.addMonths(-30)}}));
        clsMensajesGuion guion;
        QPointer<AListGan> w = fAbre();
        QVERIFY(w);
        for (int i = 0; i < 8; ++i) {
            pClicaOpcion(w->Option1[i]);
            QCOMPARE(w->fOrden(), i);
            QCOMPARE(fCamposOrdenListadoCenso(i), esperados[i]);
            // The eight prints share one name; fImprime removes the file before each, so a failed
            // print cannot pass with the text of the one before.
            const QString texto = fImprime(w, "orden");
            QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("\n"))));
            // descending: the later code first by code, the older animal first by age, S2 before S1
            const qsizetype uno = texto.indexOf(S("ES0000000001")), dos = texto.indexOf(S("ES0000000002"));
            // indexOf gives -1 for a missing code, and -1 would count as "before" in the
            // comparisons below, so both codes must be found first.
            QVERIFY(uno >= 0 && dos >= 0);
            // The place on the page is checked for orders 2, 4 and 7. For the others the test
            // checks the sort fields and that both animals are printed.
            if (i == 2 || i == 4) QVERIFY2(dos < uno, qPrintable(QString::number(i)));
            if (i == 7) QVERIFY(uno < dos);
        }
    }

    // Enter on the last field checks it and asks "Desea Imprimir ? "; No prints nothing, Yes
    // prints the remarks' animals only.
    void ultimoCampo() {
        QVERIFY(fAnimal(S("ES0000000001"), {{S("Observa"), S("vacunado ayer")}}));
        QVERIFY(fAnimal(S("ES0000000002"), {{S("Observa"), S("nada")}}));
        clsMensajesGuion guion;
        QPointer<AListGan> w = fAbre();
        QVERIFY(w);
        // Set by hand, as the print here starts from a key and not from fImprime.
        w->mRutaExporta = fRuta("ultimo");
        pTeclea(w, 46, S("A"));
        // One value is typed in capitals and finds the remark "vacunado ayer", so the search does
        // not depend on case.
        pTeclea(w, 47, S("VACUNADO"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[48]));
        guion.pEncola(Boton::No);
        QTest::keyClick(w->Campo[48], Qt::Key_Return);
        QCOMPARE(guion.textos(), QStringList{S("Desea Imprimir ? ")});
        QCOMPARE(guion.dialogos().first().titulo, S("ATENCIÓN"));
        // The path was given before the question, so the missing file is the effect of answering
        // No.
        QVERIFY(!QFile::exists(w->mRutaExporta + S(".pdf")));
        guion.pEncola(Boton::Si);
        // The Down key leaves the last field forward just as Enter did, so it raises the same
        // question, this time answered Yes.
        QTest::keyClick(w->Campo[48], Qt::Key_Down);
        QTRY_VERIFY(QFile::exists(w->mRutaExporta + S(".pdf")));
        const QString texto = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
        QVERIFY(texto.contains(S("ES0000000001")));
        QVERIFY(!texto.contains(S("ES0000000002")));
    }

    // The entry/exit control left empty: "T", today twice, every code "****" ("TODAS"), the
    // formula of today's lines of the farm; after the print the fields are empty again.
    void altaBajaVacio() {
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistGana")));
        // These lines use the real date: an empty date field of this window is filled from the
        // clock and not from kHoy.
        QVERIFY(fLinea(S("ES0000000001"), "A", QDate::currentDate(), "C1", "P1"));
        // Yesterday's line must stay out, which shows that the range filled in is today and
        // nothing more.
        QVERIFY(fLinea(S("ES0000000002"), "A", QDate::currentDate().addDays(-1), "C1", "P1"));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET NombreTitular = 'TITULAR UNO' WHERE Id = ?"),
                                        {S("99")}));
        clsMensajesGuion guion;
        QPointer<ALisAlBa> w = fAbreComando<ALisAlBa>(m_anfitrion, 1139);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Control Ganado Alta y Baja."));
        for (int i = 0; i <= 5; ++i) {
            // The check is called directly, in field order, with `ack` set to true beforehand; a
            // refusal would turn it to false.
            bool ack = true;
            w->LPVerifCampo(S("Verifi"), i, ack);
            QVERIFY(ack);
        }
        const QString hoy = QDate::currentDate().toString(S("dd/MM/yyyy"));
        QCOMPARE(w->Campo[0]->text(), S("T"));
        QCOMPARE(w->Campo[1]->text(), hoy);
        QCOMPARE(w->Campo[2]->text(), hoy);
        for (int i = 3; i <= 5; ++i) QCOMPARE(w->Campo[i]->text(), S("****"));
        QCOMPARE(w->Label2[0]->text(), S("TODAS"));
        const QString d = fFechaCrystal(QDate::currentDate());
        // T and "****" add no condition of their own, so what is left is the date range, both ends
        // today, and the session's farm.
        QCOMPARE(fFormulaAltaBaja({S("T"), hoy, hoy, S("****"), S("****"), S("****"), QString()}),
                 S("({HistGana.Fecha} IN (") + d + S(" TO ") + d + S(")) AND ({HistGana.IdExp} = '99')"));
        w->mRutaExporta = fRuta("altabaja");
        QFile::remove(w->mRutaExporta + S(".pdf"));
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        const QString texto = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
        // The fields are still as the checks filled them, so the print works on the formula just
        // compared.
        QVERIFY2(texto.contains(S("ES0000000001")) && !texto.contains(S("ES0000000002")), qPrintable(texto));
        QVERIFY(texto.contains(S("TITULAR UNO")));
        QVERIFY(texto.contains(S("*****")));
        for (QLineEdit* c : w->Campo) QCOMPARE(c->text(), QString());
        QVERIFY(guion.dialogos().isEmpty());
    }

    // Exits with cause C1 in the range; all movements with entry or exit cause C1; the refusals.
    void altaBajaCausas() {
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistGana")));
        // One line for each reason to be listed or not: ES01 has the cause on its entry, ES02 on
        // its exit, ES03 has another cause and ES04 lies outside March.
        QVERIFY(fLinea(S("ES01"), "A", D("10/03/2024"), "C1", "P1"));
        QVERIFY(fLinea(S("ES02"), "B", D("12/03/2024"), "C1", "P2"));
        QVERIFY(fLinea(S("ES03"), "B", D("13/03/2024"), "C2", "P2"));
        QVERIFY(fLinea(S("ES04"), "B", D("13/05/2024"), "C1", "P2"));
        clsMensajesGuion guion;
        QPointer<ALisAlBa> w = fAbreComando<ALisAlBa>(m_anfitrion, 1139);
        QVERIFY(w);
        QString texto;
        // The window empties its fields after a print, so the mode, the range and the cause are
        // typed again in each call. `texto` is captured by reference and keeps the last print for
        // the reference page below.
        const auto imprime = [&](const char* modo) {
            pTeclea(w, 0, S(modo));
            pTeclea(w, 1, S("010324"));
            pTeclea(w, 2, S("310324"));
            pTeclea(w, 3, S("C1"));
            w->mRutaExporta = fRuta("causas");
            QFile::remove(w->mRutaExporta + S(".pdf"));
            QTest::mouseClick(w->Boton[2], Qt::LeftButton);
            QStringList codigos;
            texto = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
            for (const char* c : {"ES01", "ES02", "ES03", "ES04"})
                if (texto.contains(S(c))) codigos << S(c);
            return codigos;
        };
        // "b" keeps the exits alone, so ES01, an entry, goes out although its cause is C1.
        QCOMPARE(imprime("b"), QStringList{S("ES02")});
        // With both kinds of movement the cause is looked for in either column: ES01 matches by
        // its entry cause and ES02 by its exit cause, as its entry cause is C9.
        QCOMPARE(imprime("T"), (QStringList{S("ES01"), S("ES02")}));
        QString error;
        // When the references are being written, just the SQLite run goes through here, so a page
        // comes from one back-end. In a normal run both are compared with the same page.
        if (m_motor == MotorBD::SQLite || !qEnvironmentVariableIntValue("PRADOMAR_ESCRIBE_REFERENCIAS"))
            QVERIFY2(fComparaPaginas(fRutaPrueba(S("herd/referencias/LAltBaj.txt")), texto, 1, error), qPrintable(error));
        QVERIFY(guion.dialogos().isEmpty());
        // From here on refusals are expected, so a standing answer is set after the check that the
        // prints raised no dialog.
        guion.pRespondeSiempre(Boton::Aceptar);
        pTeclea(w, 0, S("X"));
        QCOMPARE(guion.textos(), QStringList{S("Debe ser A,B ó T")});
        pTeclea(w, 0, S("b"));
        QCOMPARE(w->Campo[0]->text(), S("B"));
        pTeclea(w, 1, S("010324"));
        pTeclea(w, 2, S("010224"));
        QCOMPARE(guion.textos().last(), S("La Fecha Hasta tiene que ser mayor o igual Fecha Desde"));
        // Equal dates make a range of one day, which the rule "mayor o igual" lets through.
        pTeclea(w, 2, S("010324"));
        pTeclea(w, 3, S("ZZ"));
        QCOMPARE(guion.textos().last(), S("Código de Causa Incorrecta"));
        QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
    }

    // The pen control left empty: "****" and "ZZZZ", both "TODOS", only the animals without exit
    // guide (empty or none); a last pen below the first refused; a quote doubled.
    void corrales() {
        QVERIFY(fAnimal(S("ES0000000001"), {{S("NumLote"), S("LA")}}));
        // A null guide and the empty one of the first animal both mean that the animal is still
        // here; the third animal, with GB1, has left.
        QVERIFY(fAnimal(S("ES0000000002"), {{S("NumLote"), S("LB")}, {S("GuiaBaja"), QVariant()}}));
        QVERIFY(fAnimal(S("ES0000000003"), {{S("NumLote"), S("LB")}, {S("GuiaBaja"), S("GB1")}}));
        clsMensajesGuion guion;
        QPointer<ALisLote> w = fAbreComando<ALisLote>(m_anfitrion, 1140);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Control Ganado por Corrales."));
        pTeclea(w, 0, QString());
        // leaving the last field forward asks to accept
        guion.pEncola(Boton::No);
        // This Tab leaves the last field, so the acceptance question opens inside the call. The
        // answer No queued above keeps the print for the button.
        pTeclea(w, 1, QString());
        QCOMPARE(guion.textos(), QStringList{S("¿Conforme con los datos (S/N)?")});
        guion.pLimpia();
        QCOMPARE(w->Campo[0]->text(), S("****"));
        QCOMPARE(w->Campo[1]->text(), S("ZZZZ"));
        QCOMPARE(w->Label2[0]->text(), S("TODOS"));
        QCOMPARE(w->Label2[1]->text(), S("TODOS"));
        w->mRutaExporta = fRuta("corrales");
        QFile::remove(w->mRutaExporta + S(".pdf"));
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        const QString texto = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
        QVERIFY2(texto.contains(S("ES0000000001")) && texto.contains(S("ES0000000002")), qPrintable(texto));
        QVERIFY(!texto.contains(S("ES0000000003")));
        QString error;
        if (m_motor == MotorBD::SQLite || !qEnvironmentVariableIntValue("PRADOMAR_ESCRIBE_REFERENCIAS"))
            QVERIFY2(fComparaPaginas(fRutaPrueba(S("herd/referencias/LLisLote.txt")), texto, 1, error), qPrintable(error));
        // The fields are emptied by the print, as in the entry/exit control, so the range below is
        // typed from scratch.
        QCOMPARE(w->Campo[0]->text(), QString());
        guion.pRespondeSiempre(Boton::Aceptar);
        pTeclea(w, 0, S("LB"));
        pTeclea(w, 1, S("LA"));
        QCOMPARE(guion.textos(), QStringList{S("Código Desde tiene que ser menor que Código Hasta")});
        // The last pen shown as ZZZZ goes into the formula as zzzz, and the quote in L'A is
        // doubled. Both tests on the guide are needed, since a null guide does not equal ''.
        QCOMPARE(fFormulaCorrales(S("L'A"), S("ZZZZ")),
                 S("({Ganado.NumLote} >= 'L''A' AND {Ganado.NumLote} <= 'zzzz' AND ({Ganado.GuiaBaja} = '' OR "
                   "IsNull({Ganado.GuiaBaja}))) AND {Ganado.IdExp} = '99'"));
    }

    // "Aceptar" of a control listing checks every field first: an unknown pen or cause is refused
    // again there, keeps the focus and what was typed, and nothing is printed; once it is put
    // right the print goes out and the fields are emptied.
    void controlRehusado() {
        QVERIFY(fAnimal(S("ES0000000001"), {{S("NumLote"), S("LA")}}));
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        // `texto` typed into Campo(campo), then "Aceptar": refused with `mensaje`, nothing printed
        const auto rehusa = [&](clsVentanaDatos* w, QString& ruta, int campo, const char* texto, const char* mensaje) {
            pTeclea(w, campo, S(texto));
            // Leaving the field has already raised the refusal once. Clearing the record makes the
            // text found below come from "Aceptar".
            guion.pLimpia();
            QFile::remove(ruta + S(".pdf"));
            QTest::mouseClick(w->Boton[2], Qt::LeftButton);
            QVERIFY2(guion.textos().contains(S(mensaje)), qPrintable(guion.textos().join(S(" | "))));
            QVERIFY(!QFile::exists(ruta + S(".pdf")));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[campo]));
            QCOMPARE(w->Campo[campo]->text(), S(texto));
        };
        QPointer<ALisLote> lote = fAbreComando<ALisLote>(m_anfitrion, 1140);
        QVERIFY(lote);
        lote->mRutaExporta = fRuta("rehusado");
        rehusa(lote, lote->mRutaExporta, 0, "NOHAY", "Código de Lote Incorrecto");
        pTeclea(lote, 0, S("LA"));
        // Field 1 was left empty. The button fills it as leaving it would, so one valid pen is
        // enough to print.
        QTest::mouseClick(lote->Boton[2], Qt::LeftButton);
        QVERIFY(QFile::exists(lote->mRutaExporta + S(".pdf")));
        QCOMPARE(lote->Campo[0]->text(), QString());
        QCOMPARE(lote->Label2[0]->text(), QString());

        QPointer<ALisAlBa> altas = fAbreComando<ALisAlBa>(m_anfitrion, 1139);
        QVERIFY(altas);
        altas->mRutaExporta = fRuta("rehusado-altas");
        // Fields 0 to 2 are empty here and are filled with their defaults during the same check,
        // so the cause is the field that stops it.
        rehusa(altas, altas->mRutaExporta, 3, "ZZ", "Código de Causa Incorrecta");
    }

    // A session's work table filled from a bound SELECT: the farm's rows only, in the columns
    // named; a failing SELECT leaves it empty with the error's text.
    void tablaDeConsulta() {
        QVERIFY(fAnimal(S("ES0000000001")));
        QVERIFY(fAnimal(S("ES0000000002"), {{S("Raza"), S("AB")}}));
        QVERIFY(fAnimal(S("ES0000000009"), {{S("IdExp"), S("98")}}));
        // Name, type and size of the work table's columns; the count passed with the array has to
        // match its length.
        static const clsCampoTrabajo campos[] = {{"Codigo", TipoJet::Texto, 20}, {"Raza", TipoJet::Texto, 4}};
        QString error;
        // The farm is bound as a value, and the animal of farm 98 shows that the condition is
        // applied.
        QVERIFY2(fLlenaTablaTrabajoConsulta(S("TempPrueba"), campos, 2,
                                            S("SELECT Codigo, Raza FROM Ganado WHERE IdExp = ?"), {S("99")}, error),
                 qPrintable(error));
        QStringList filas;
        for (const QStringList& f : fFilasTexto(gConFiches2(), S("SELECT Codigo, Raza FROM TempPrueba ORDER BY Codigo")))
            filas << f.join(S("|"));
        QCOMPARE(filas, (QStringList{S("ES0000000001|AA"), S("ES0000000002|AB")}));
        // NoHay is no column of Ganado, so the SELECT itself fails. The table still held two rows
        // from the call above, and the last check shows that they do not outlive the failure.
        QVERIFY(!fLlenaTablaTrabajoConsulta(S("TempPrueba"), campos, 2, S("SELECT Codigo, NoHay FROM Ganado"), {},
                                            error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(fFilasTexto(gConFiches2(), S("SELECT Codigo FROM TempPrueba")).size(), 0);
    }

    // ---- the history listing ----

    // All "T" and "Todos": every exit line of the farm in TempGana, no entry line, none of
    // another farm; "Muertes" the lines whose exit cause is a death, "No Muertes" the others, a
    // cause missing from Causas only under "Todos".
    void historicoMuertes() {
        QVERIFY(fSalidaHist(S("ES01"), {{S("CausaBaja"), S("C1")}}));
        QVERIFY(fSalidaHist(S("ES02"), {{S("CausaBaja"), S("C2")}}));
        // CX is not among the causes, so it has no death mark: neither "Muertes" nor "No Muertes"
        // can claim the line.
        QVERIFY(fSalidaHist(S("ES03"), {{S("CausaBaja"), S("CX")}}));
        // Same dates, causes and guides as an exit; just Alta_Baja differs, so that mark alone
        // must keep it out.
        QVERIFY(fSalidaHist(S("ES04"), {{S("Alta_Baja"), S("A")}}));
        QVERIFY(fSalidaHist(S("ES09"), {{S("IdExp"), S("98")}}));
        gGrupoUsuario() = S("0300005");
        clsMensajesGuion guion;
        QPointer<ALisHist> w = fAbreHistorico();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Listados Varios de Histórico de Ganado"));
        QCOMPARE(gGrupoUsuario(), S("0300580"));
        QCOMPARE(w->Campo.size(), 67);
        QVERIFY(w->rdoMuertes[2]->isChecked());
        QVERIFY(w->Option1[2]->isChecked());
        QCOMPARE(w->Campo[41]->toolTip(), S("T=TODOS  / A=ALGUNOS  / D=DESDE"));
        QString texto = fImprimeHistorico(w, guion, "muertes");
        QCOMPARE(guion.textos(), QStringList{S("Desea incluir un título en el listado (S/N)?")});
        QCOMPARE(guion.dialogos().first().titulo, S("ATENCIÓN"));
        // Checked on the work table and then on the page: ES04 is an entry and ES09 belongs to
        // farm 98.
        QCOMPARE(fTempGana(), S("ES01,ES02,ES03"));
        QVERIFY2(texto.contains(S("ES01")) && texto.contains(S("ES03")) && !texto.contains(S("ES04")),
                 qPrintable(texto));
        pClicaOpcion(w->rdoMuertes[0]);
        texto = fImprimeHistorico(w, guion, "muertes");
        // ES01 left with C1, marked as a death. ES02 goes out for C2 and ES03 for having no row in
        // Causas.
        QCOMPARE(fTempGana(), S("ES01"));
        QVERIFY(texto.contains(S("ES01")) && !texto.contains(S("ES02")));
        pClicaOpcion(w->rdoMuertes[1]);
        fImprimeHistorico(w, guion, "muertes");
        QCOMPARE(fTempGana(), S("ES02"));
        // Three prints and three dialogs: the title question each time and nothing else.
        QCOMPARE(guion.dialogos().size(), 3);
    }

    // The fields of the history listing typed and left: its own checks and the lines they keep.
    void historicoCampos_data() {
        QTest::addColumn<QStringList>("tecleo");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("lineas");
        // GSOLOA is on ES05 alone, an entry line, so the guide is looked up among the exits.
        QTest::newRow("guia solo de alta") << QStringList{S("41=A"), S("42=GSOLOA")} << S("Guia de Alta no Exite")
                                           << QString();
        // The "to" guide is looked up as well. Its message is spelled differently from the one for
        // the first value, and the texts are compared exactly.
        QTest::newRow("guia hasta") << QStringList{S("41=D"), S("42=GA1"), S("43=GNO")} << S("Guía de Alta no Exite")
                                    << QString();
        QTest::newRow("guia de baja") << QStringList{S("49=A"), S("50=GB2"), S("51=")} << QString() << S("ES03");
        QTest::newRow("guia de baja no") << QStringList{S("49=A"), S("50=GNO")} << S("Guia de Baja no Exite")
                                         << QString();
        // Origin and destination are separate groups here and must both hold. ES01 went from P1 to
        // P2; ES02 came from P2 and ES03 left for P1, so each fails one of them.
        QTest::newRow("procedencia y destino")
            << QStringList{S("5=A"), S("6=P1"), S("7="), S("57=A"), S("58=P2"), S("59=")} << QString() << S("ES01");
        QTest::newRow("raza al reves") << QStringList{S("0=D"), S("1=AB"), S("2=AA")}
                                       << S("El Campo Hasta debe ser mayor al desde") << QString();
        QTest::newRow("bajas al reves") << QStringList{S("54=D"), S("55=010624"), S("56=010524")}
                                        << S("La Fecha Hasta debe ser mayor al desde") << QString();
        // Both ends of the range count: ES01 and ES02 left on 10/05/2024, the last day, and ES03
        // ten days later.
        QTest::newRow("bajas") << QStringList{S("54=D"), S("55=010524"), S("56=100524")} << QString()
                               << S("ES01,ES02");
        // ES09 exists, but on farm 98, so the short number is looked up within the session's farm.
        QTest::newRow("abreviado de otra granja") << QStringList{S("31=D"), S("32=ES09")}
                                                  << S("Número Abreviado no existe") << QString();
        QTest::newRow("causa de baja") << QStringList{S("62=A"), S("63=C1"), S("64=")} << QString() << S("ES02");
        // "vac" finds the remark "Vacunada" of ES02, so case does not matter in the SQL either.
        QTest::newRow("observaciones") << QStringList{S("46=A"), S("47=vac")} << QString() << S("ES02");
    }
    void historicoCampos() {
        QFETCH(QStringList, tecleo);
        QFETCH(QString, mensaje);
        QFETCH(QString, lineas);
        // ES01 is the plain exit; the next two change what the criteria look for, ES05 is an entry
        // and ES09 is on another farm. The expected codes of the data rows are read off these five
        // lines.
        QVERIFY(fSalidaHist(S("ES01")));
        QVERIFY(fSalidaHist(S("ES02"), {{S("Procedencia"), S("P2")}, {S("CausaBaja"), S("C1")},
                                        {S("Observa"), S("Vacunada")}}));
        QVERIFY(fSalidaHist(S("ES03"), {{S("Destino"), S("P1")}, {S("GuiaBaja"), S("GB2")},
                                        {S("FechaBaja"), D("20/05/2024")}}));
        QVERIFY(fSalidaHist(S("ES05"), {{S("Alta_Baja"), S("A")}, {S("GuiaAlta"), S("GSOLOA")}}));
        QVERIFY(fSalidaHist(S("ES09"), {{S("IdExp"), S("98")}}));
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::No);
        QPointer<ALisHist> w = fAbreHistorico();
        QVERIFY(w);
        for (const QString& t : tecleo)
            pTeclea(w, t.section(QLatin1Char('='), 0, 0).toInt(), t.section(QLatin1Char('='), 1));
        if (!mensaje.isEmpty()) {
            QCOMPARE(guion.textos(), QStringList{mensaje});
            QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
            return;
        }
        // Checked before printing, as the print adds the title question to the record.
        QCOMPARE(guion.textos(), QStringList());
        fImprimeHistorico(w, guion, "campos");
        QCOMPARE(fTempGana(), lineas);
    }

    // Ages stay in the report's formula and never reach the SQL; the listing keeps those ages
    // (from birth to exit). A title typed is kept when No is answered on a later print.
    void historicoEdadTitulo() {
        // The age is counted up to the exit on 10/05/2024 and not to kHoy, so 12 and 6 are the two
        // limits and 13 lies just outside.
        QVERIFY(fSalidaHist(S("ES01"), {{S("FecNac"), D("10/05/2023")}}));  // 12 months at its exit
        QVERIFY(fSalidaHist(S("ES02"), {{S("FecNac"), D("10/04/2023")}}));  // 13
        QVERIFY(fSalidaHist(S("ES03"), {{S("FecNac"), D("10/11/2023")}}));  // 6
        clsMensajesGuion guion;
        QPointer<ALisHist> w = fAbreHistorico();
        QVERIFY(w);
        pTeclea(w, 36, S("D"));
        pTeclea(w, 37, S("6"));
        pTeclea(w, 38, S("12"));
        QVariantList valores;
        // The SELECT takes the criteria that columns can answer. The age is a formula field of the
        // report, so it must be missing from the SQL and the farm is the one bound value.
        const QString sql = fSeleccionListadoHistorico(w->mCriterios, MuertesHistorico::Todos, valores);
        QVERIFY2(!sql.contains(S("Edad"), Qt::CaseInsensitive) && !sql.contains(S("Meses")), qPrintable(sql));
        QCOMPARE(valores, QVariantList{S("99")});
        QCOMPARE(fFormulaListadoHistorico(w->mCriterios), S("({@Edad}>=6 AND {@Edad}<=12) And {TempGana.IdExp} = '99'"));
        // Queued before the print, since answering Yes opens the title window and the click does
        // not return until it is closed. Escape closes it with the title kept.
        pAlAbrirModal([](QWidget* d) {
            auto* t = qobject_cast<frmTitulo*>(d);
            QVERIFY(t);
            QTest::keyClicks(t->txtTitulo, S("BAJAS DE MAYO"));
            QTest::keyClick(t->txtTitulo, Qt::Key_Escape);
        });
        QString texto = fImprimeHistorico(w, guion, "edad", true);
        // The work table still holds ES02; it is the report's formula that drops it from the page.
        QCOMPARE(fTempGana(), S("ES01,ES02,ES03"));
        QVERIFY2(texto.contains(S("ES01")) && texto.contains(S("ES03")) && !texto.contains(S("ES02")),
                 qPrintable(texto));
        QVERIFY(texto.contains(S("BAJAS DE MAYO")));
        // Answering No opens no title window, and the title stays in the window's mTitulo from the
        // print before.
        texto = fImprimeHistorico(w, guion, "edad2");
        QVERIFY(texto.contains(S("BAJAS DE MAYO")));
        QCOMPARE(w->mTitulo, S("BAJAS DE MAYO"));
        // "Por Guía de Alta": guide, code, entry date
        QCOMPARE(fCamposOrdenListadoHistorico(6),
                 (QStringList{S("{TempGana.GuiaAlta}"), S("{TempGana.Codigo}"), S("{TempGana.FechaAlta}")}));
    }

    // Another session's TempGana is its own: each lists its lines.
    void historicoDosSesiones() {
        QVERIFY(fSalidaHist(S("ES01")));
        clsConexionBD otra;
        // A second connection to the same database plays the other session.
        QVERIFY(otra.fAbreBD(gSesion().con.rutaFiches));
        // A temporary table is private to its connection, so this one and the window's TempGana
        // can share the name without meeting.
        QVERIFY(otra.fEjecuta(S("CREATE TEMP TABLE TempGana (Codigo VARCHAR(20), IdExp VARCHAR(3))")));
        QVERIFY(otra.fEjecuta(S("INSERT INTO TempGana (Codigo, IdExp) VALUES ('ES77', '99')")));
        clsMensajesGuion guion;
        QPointer<ALisHist> w = fAbreHistorico();
        QVERIFY(w);
        const QString texto = fImprimeHistorico(w, guion, "sesiones");
        QVERIFY2(texto.contains(S("ES01")) && !texto.contains(S("ES77")), qPrintable(texto));
        // The window empties and fills its own table when printing, and the row of the other
        // connection must still be there.
        QCOMPARE(fFilasTexto(otra, S("SELECT Codigo FROM TempGana")), (QVector<QStringList>{{S("ES77")}}));
        otra.pCierraBD();
    }

    // A refused insert: "Ocurrio un error en la inserción del temporal" (title "ERROR"), no
    // question, nothing printed, the table empty.
    void historicoInsercionFallida() {
        QVERIFY(fSalidaHist(S("ES01")));
        // an exit guide longer than the work table's column, planted past the history's own check
        const QString larga = S("G1234567890123456789012");
        if (m_motor == MotorBD::SQLite) {
            QVERIFY(gConFiches().fEjecuta(S("PRAGMA ignore_check_constraints = ON")));
            const bool bien = fSalidaHist(S("ES02"), {{S("GuiaBaja"), larga}});
            QVERIFY(gConFiches().fEjecuta(S("PRAGMA ignore_check_constraints = OFF")));
            QVERIFY(bien);
        } else {
            QVariant nombre;
            // The constraint is found by its definition, as the test does not know its name. The
            // name is joined to the statement because an identifier cannot be bound as a value.
            QVERIFY(gConFiches().fDameValorV(
                S("SELECT conname FROM pg_constraint WHERE conrelid = 'histgana'::regclass AND contype = 'c' AND "
                  "pg_get_constraintdef(oid) ILIKE '%guiabaja%'"),
                {}, nombre));
            QVERIFY(gConFiches().fEjecuta(S("ALTER TABLE HistGana DROP CONSTRAINT ") + nombre.toString()));
            QVERIFY(fSalidaHist(S("ES02"), {{S("GuiaBaja"), larga}}));
        }
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        QPointer<ALisHist> w = fAbreHistorico();
        QVERIFY(w);
        w->mRutaExporta = fRuta("fallida");
        QFile::remove(w->mRutaExporta + S(".pdf"));
        // Clicked directly: fImprimeHistorico would queue an answer to the title question, and
        // here the question is not reached.
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        QCOMPARE(guion.textos(), QStringList{S("Ocurrio un error en la inserción del temporal")});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QVERIFY(!QFile::exists(w->mRutaExporta + S(".pdf")));
        // ES01 would fit, yet it is not there either: a failed fill leaves no partial list behind.
        QCOMPARE(fTempGana(), QString());
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistGana WHERE Codigo = 'ES02'")));
    }

    // The history listing as its reference page: three exit lines, "Por Fecha de Baja".
    void listadoHistorico() {
        // The exits fall on the 12th, 10th and 11th of May, so the order by exit date differs from
        // the order by code and leaves no ties.
        QVERIFY(fSalidaHist(S("ES0000000001"), {{S("FechaBaja"), D("12/05/2024")}}));
        QVERIFY(fSalidaHist(S("ES0000000002"), {{S("Sexo"), S("H")}, {S("CausaBaja"), S("C1")}}));
        QVERIFY(fSalidaHist(S("ES0000000003"), {{S("FecNac"), D("01/01/2023")}, {S("FechaBaja"), D("11/05/2024")}}));
        clsMensajesGuion guion;
        QPointer<ALisHist> w = fAbreHistorico();
        QVERIFY(w);
        pClicaOpcion(w->Option1[0]);
        const QString texto = fImprimeHistorico(w, guion, "listadohist");
        QVERIFY(!texto.isEmpty());
        QString error;
        if (m_motor == MotorBD::SQLite || !qEnvironmentVariableIntValue("PRADOMAR_ESCRIBE_REFERENCIAS"))
            QVERIFY2(fComparaPaginas(fRutaPrueba(S("herd/referencias/LLisHist.txt")), texto, 1, error),
                     qPrintable(error));
    }

    // ---- the bulk remarks ----

    // Origin "A" P1 and "VACUNADO": the animals from or to P1 get the text after their remark (a
    // null remark takes it), a dam's card too; the others are left; the listing of the same
    // criteria with the text; a second run (Enter through to the acceptance) appends it again.
    void anotaciones() {
        // ES01 came from P1 and ES02 left for it, so the one criterion takes both. ES03 has no
        // link with P1, and ES09 has one but belongs to farm 98.
        QVERIFY(fAnimal(S("ES01"), {{S("Observa"), S("ABC")}, {S("Procedencia"), S("P1")}}));
        QVERIFY(fAnimal(S("ES02"), {{S("Observa"), QVariant()}, {S("Procedencia"), S("P2")}, {S("Destino"), S("P1")}}));
        QVERIFY(fAnimal(S("ES03"), {{S("Observa"), S("XYZ")}, {S("Procedencia"), S("P2")}}));
        QVERIFY(fAnimal(S("ES09"), {{S("IdExp"), S("98")}, {S("Procedencia"), S("P1")}}));
        QVERIFY(fMadre("ES01", S("MADRE")));
        QVERIFY(fMadre("ES03", S("OTRA")));
        clsMensajesGuion guion;
        QPointer<frmAnota> w = fAbreAnota();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Inserción Masivas de Observaciones."));
        pTeclea(w, 5, S("A"));
        pTeclea(w, 6, S("P1"));
        pTeclea(w, 7, S(""));
        QCOMPARE(w->NomGen->text(), S("PROCEDENCIA/DESTINO : PROCEDENCIAS P1"));
        // Tab out of the text raises the acceptance question; answering No leaves the remarks
        // untouched, so the formula can be checked before the button starts the run.
        guion.pEncola(Boton::No);
        pTecleaTexto(w, S("VACUNADO"));
        QCOMPARE(guion.textos(), QStringList{S("¿Conforme con los datos (S/N)?")});
        QCOMPARE(fFormulaAnotaciones(w->mCriterios),
                 S("({Ganado.Procedencia} ='P1' OR {Ganado.Destino} ='P1') AND ({Ganado.IdExp} = '99')"));
        w->mRutaExporta = fRuta("anota");
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        // The text is joined with no separator. ES02's null remark has to be taken as empty, since
        // in SQL a null joined to a text gives null and the remark would be lost.
        QCOMPARE(fObservaciones(), S("ES01=ABCVACUNADO\nES02=VACUNADO\nES03=XYZ\nES09=\nmadre ES01=MADREVACUNADO\n"
                                     "madre ES03=OTRA"));
        const QString texto = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
        QVERIFY2(texto.contains(S("ES01")) && texto.contains(S("ES02")) && !texto.contains(S("ES03")) &&
                     texto.contains(S("VACUNADO")),
                 qPrintable(texto));
        // the remarks written, the bar shows its end
        QVERIFY(w->Progreso->value() > 0);
        QCOMPARE(w->Progreso->value(), w->Progreso->maximum());
        // again, from the last field forward to the acceptance
        guion.pEncola(Boton::Si);
        pTecleaTexto(w, S("VACUNADO"));
        // Waited for, as the run may start after the key has been handled. The first line of the
        // snapshot is ES01, whose remark now ends in the text twice.
        QTRY_COMPARE(fObservaciones().section(QLatin1Char('\n'), 0, 0), S("ES01=ABCVACUNADOVACUNADO"));
        // The acceptance question of each pass, and nothing from the button in between.
        QCOMPARE(guion.dialogos().size(), 2);
        // Enter breaks the line of the text, as a remark's lines are kept; nothing is asked
        guion.pLimpia();
        QTest::mouseClick(w->txtObserva->viewport(), Qt::LeftButton);
        w->txtObserva->selectAll();
        QTest::keyClick(w->txtObserva, Qt::Key_Delete);
        QTest::keyClicks(w->txtObserva, S("DOSIS 1"));
        QTest::keyClick(w->txtObserva, Qt::Key_Return);
        QTest::keyClicks(w->txtObserva, S("DOSIS 2"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txtObserva));
        QVERIFY(guion.dialogos().isEmpty());
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        // The line break is stored as CR LF, although the text box holds a single line feed. The
        // criterion P1 is still set, so ES02 takes its third text here.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Observa FROM Ganado WHERE Codigo = 'ES02'")),
                 (QVector<QStringList>{{S("VACUNADOVACUNADODOSIS 1\r\nDOSIS 2")}}));
    }

    // Ages 9 to 12: the animals of 9 to 12 whole months, never one without a birth date; no
    // animal left: "No se ha encontrado ninguna coincidencia" and no listing; no text refused.
    void anotacionesEdades() {
        // 9 and 12 are the limits of the range typed below, 8 and 13 their neighbours.
        for (int e : {8, 9, 12, 13})
            QVERIFY(fAnimal(S("ES%1").arg(e, 2, 10, QLatin1Char('0')), {{S("FechaNac"), kHoy.addMonths(-e)},
                                                                     {S("Observa"), S("")}}));
        // Without a birth date there is no age to compare, and the row must stay out and not count
        // as age zero.
        QVERIFY(fAnimal(S("ES99"), {{S("FechaNac"), QVariant()}, {S("Observa"), S("")}}));
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::No);
        QPointer<frmAnota> w = fAbreAnota();
        QVERIFY(w);
        pTeclea(w, 36, S("D"));
        pTeclea(w, 37, S("9"));
        pTeclea(w, 38, S("12"));
        w->mRutaExporta = fRuta("edades");
        // "Aceptar" checks that there is a text before it touches the animals, and puts the focus
        // where the text is missing.
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        QCOMPARE(guion.textos(), QStringList{S("Debe introducir algún texto en las observaciones")});
        QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txtObserva));
        // The question raised by leaving the box gets the standing No, so the remarks are written
        // by the click that follows.
        pTecleaTexto(w, S("X"));
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        QCOMPARE(fObservaciones(), S("ES08=\nES09=X\nES12=X\nES13=\nES99="));
        guion.pLimpia();
        guion.pRespondeSiempre(Boton::No);
        pTeclea(w, 0, S("A"));
        // The animals planted are of breed AA, so adding AB to the ages leaves none.
        pTeclea(w, 1, S("AB"));
        // The run before made this file; with it gone, its absence below shows that nothing was
        // printed.
        QFile::remove(w->mRutaExporta + S(".pdf"));
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        QCOMPARE(guion.textos(), QStringList{S("No se ha encontrado ninguna coincidencia")});
        QCOMPARE(guion.dialogos().last().titulo, S("ATENCIÓN"));
        QVERIFY(!QFile::exists(w->mRutaExporta + S(".pdf")));
    }

    // All or nothing: a process killed in the middle leaves the census and the dam cards as they
    // were; the run after appends once, also to a remark (and a dam card's) already past 255
    // characters: both are long texts.
    void anotacionesTodoONada() {
        const QString largo(300, QLatin1Char('o'));
        // Five animals, so the child held after the third still has two to write. The long remark
        // sits on the third, one of those already handled when the process is killed.
        for (int i = 1; i <= 5; ++i) QVERIFY(fAnimal(S("ES0%1").arg(i), {{S("Observa"), i == 3 ? largo : S("")}}));
        QVERIFY(fMadre("ES01", S("")));
        // ES01, ES03 and ES04 have a dam card and ES02 and ES05 do not, so the run has to cope
        // with both.
        QVERIFY(fMadre("ES03", largo));
        QVERIFY(fMadre("ES04", S("")));
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::No);
        QPointer<frmAnota> w = fAbreAnota();
        QVERIFY(w);
        pTecleaTexto(w, S("VACUNADO"));
        w->mRutaExporta = fRuta("todo");
        QFile::remove(w->mRutaExporta + S(".pdf"));

        // Owner of the process: a check that fails below returns from the test, and the child is
        // destroyed with this object.
        QObject padre;
        auto* p = new QProcess(&padre);
        // The child's errors go straight to the test's output, while its standard output stays
        // readable for the line waited for below.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString limpio = fObservaciones();
        // Runs this same executable. main looks for "--anotador" as the first argument, and
        // fAnotador takes the folder as the second.
        p->start(QCoreApplication::applicationFilePath(), {S("--anotador"), m_datos->fCarpeta()});
        // Once the line arrives, three animals have been handled and the child is asleep inside
        // the run.
        QVERIFY(fEsperaLinea(p, "retenido"));
        // A killed process gets no chance to commit or undo, so what it had written must vanish by
        // itself.
        p->kill();
        QVERIFY(p->waitForFinished(30000));
        QCOMPARE(fObservaciones(), limpio);

        guion.pLimpia();
        // The same criteria over the same rows, now to the end. This also shows that the killed
        // child left no lock behind. The result holds VACUNADO once and no trace of the child's
        // MATADO.
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("\n"))));
        QCOMPARE(fObservaciones(), S("ES01=VACUNADO\nES02=VACUNADO\nES03=") + largo +
                                       S("VACUNADO\nES04=VACUNADO\nES05=VACUNADO\nmadre ES01=VACUNADO\nmadre ES03=") +
                                       largo + S("VACUNADO\nmadre ES04=VACUNADO"));
    }

    // The remarks' listing as its reference page.
    void listadoAnotaciones() {
        QVERIFY(fAnimal(S("ES0000000001"), {{S("Observa"), S("ABC")}}));
        QVERIFY(fAnimal(S("ES0000000002"), {{S("Raza"), S("AB")}, {S("Macho"), S("H")}, {S("Observa"), S("")}}));
        clsMensajesGuion guion;
        // Leaving the text raises the acceptance question, which is answered No; the click below
        // then makes the one run whose page is compared.
        guion.pRespondeSiempre(Boton::No);
        QPointer<frmAnota> w = fAbreAnota();
        QVERIFY(w);
        pTecleaTexto(w, S("DESPARASITADO"));
        w->mRutaExporta = fRuta("listadoanota");
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        const QString texto = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
        QString error;
        if (m_motor == MotorBD::SQLite || !qEnvironmentVariableIntValue("PRADOMAR_ESCRIBE_REFERENCIAS"))
            QVERIFY2(fComparaPaginas(fRutaPrueba(S("herd/referencias/LCenActu1.txt")), texto, 1, error),
                     qPrintable(error));
    }

    // The listing as its reference page: three animals, the whole census, "Por Corral".
    void listado() {
        // The first animal is in pen LB and the others in LA. Those two share the entry date, so
        // their order falls to the code, the last sort field of "Por Corral".
        QVERIFY(fAnimal(S("ES0000000001"), {{S("NumLote"), S("LB")}}));
        QVERIFY(fAnimal(S("ES0000000002"), {{S("Raza"), S("AB")}, {S("Macho"), S("H")}}));
        QVERIFY(fAnimal(S("ES0000000003"), {{S("FechaNac"), kHoy.addMonths(-25)}}));
        clsMensajesGuion guion;
        QPointer<AListGan> w = fAbre();
        QVERIFY(w);
        pClicaOpcion(w->Option1[0]);
        const QString texto = fImprime(w, "listado");
        QVERIFY(!texto.isEmpty());
        QString error;
        if (m_motor == MotorBD::SQLite || !qEnvironmentVariableIntValue("PRADOMAR_ESCRIBE_REFERENCIAS"))
            QVERIFY2(fComparaPaginas(fRutaPrueba(S("herd/referencias/LCenActuLis.txt")), texto, 1, error),
                     qPrintable(error));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Checked before the tests start, so that the child does the bulk remark alone and does not
    // run the whole suite again.
    if (args.value(1) == QLatin1String("--anotador")) return fAnotador(args);
    // Runs the class on the back-ends, passing the arguments on to Qt Test.
    return fEjecutaEnMotores<tst_listadoscriterios>(argc, argv);
}

#include "tst_listadoscriterios.moc"
