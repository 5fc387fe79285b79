// The entry by purchase window, opened by its command, driven offscreen with scripted
// messages on both back-ends: the line checks, adding lines, the confirmations and the save,
// the work table and the two prints (their text against the references beside this test),
// and the import of purchase workbooks made by a spreadsheet program.

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPdfWriter>
#include <QTimer>
#include <QScopeGuard>
#include <QtTest>

#include "RutasPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "clsPreguntasPrueba.h"
#include "UsuarioPrueba.h"
#include "ImportesPrueba.h"
#include "common/Avisos.h"
#include "herd/ui/VentanasRebano.h"
#include "herd/ui/fGanado.h"
#include "feeding/ui/frmPesosDialogos.h"
#include "clsTablasSistema.h"
#include "common/Enganches.h"
#include "economics/ui/VentanasEconomia.h"
#include "feeding/CapturaPesadas.h"
#include "feeding/IndiceTransf.h"
#include "feeding/clsPesadas.h"
#include "feeding/clsPiensos.h"
#include "economics/ui/clsRejillaGastos.h"
#include "economics/ui/frmConsGastComunes.h"
#include "exchange/FicherosLector.h"
#include "exchange/ui/VentanasIntercambio.h"
#include "exchange/ui/frmCompM90.h"
#include "platform/ui/xpMenuSupKlimo.h"
#include <QTreeWidget>
#include "movements/entradas/ComprobacionLector.h"
#include "movements/entradas/GastosEntrada.h"
#include "platform/ui/clsTaskPanel.h"
#include "common/Globales.h"
#include "common/clsRegistroVentanas.h"
#include "movements/entradas/EntradaCompra.h"
#include "movements/entradas/ImportaAltas.h"
#include "movements/entradas/ImprimeAltas.h"
#include "movements/entradas/ui/VentanasEntradas.h"
#include "movements/entradas/ui/frmAltaGranja.h"
#include "platform/ui/clsReportControl.h"
#include "reports/clsCrystal11.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {

// A reference that can't be opened comes back as an empty text, so the comparison in impresos
// fails there with the printed text shown beside it.
QString fReferencia(const QString& nombre) {
    QFile f(fRutaPrueba(S("movements/altas/") + nombre));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

}  // namespace

// The tests share one farm, host and message script, set up once for the database engine given to
// the constructor. Around each test, init empties the farms and opens a fresh window in w, and
// cleanup closes it. A test queues its answers in m_guion before the step that raises the message,
// acts on the window's fields, and then reads the texts shown, the lines held and the rows stored.
class tst_altacompra : public QObject {
    Q_OBJECT
public:
    // The engine is just kept here. The farm is built in initTestCase, where a failure can be
    // reported with its error text and stops the tests from running.
    explicit tst_altacompra(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsGranjaGastos> m_granja;
    // The host is installed by address, so it has to outlive the windows opened on it;
    // cleanupTestCase uninstalls it before closing what is left open.
    clsAnfitrionPrueba m_anfitrion;
    // Answers are taken from a queue filled beforehand. An answer left over is as much a failure
    // as a wrong text, because cleanup demands that none is pending.
    std::unique_ptr<clsMensajesGuion> m_guion;
    // A guarded pointer: it turns null by itself if the window is destroyed during a test, which
    // lets cleanup test it and delete it without knowing what the test did.
    QPointer<frmAltaGranja> w;

    // The caller owns the window it gets: cleanup deletes the one in w, and a test that opens
    // another has to close its frame and delete it itself.
    frmAltaGranja* fAbre() { return fAbreComando<frmAltaGranja>(m_anfitrion, 1250); }
    // Types the text into field i and moves forward to field `siguiente`, which runs its check.
    void pEscribe(int i, const QString& texto, int siguiente) {
        // The field takes the focus before its text is set, because the check runs when the focus
        // leaves it; a field that was not focused would have nothing to leave. Setting the text
        // sends no key events, so tests about real typing use the usuario helpers instead.
        w->Campo[i]->setFocus();
        w->Campo[i]->setText(texto);
        w->Campo[siguiente]->setFocus();
    }
    // Fills the least a line needs. Field 2 is skipped because leaving the date proposes the batch
    // series, and fields 6 to 9 (weight and amounts) stay as they are, to be typed by the tests
    // that need them. The last step leaves the focus on the ear tag, field 10, ready for pLinea.
    void pCabecera() {
        pEscribe(0, S("G001"), 1);
        pEscribe(1, S("05/03/2024"), 2);
        pEscribe(3, S("P1"), 4);
        pEscribe(4, S("C1"), 6);
        pEscribe(20, S("GUIA1"), 22);
        pEscribe(22, S("1"), 10);
    }
    // A scan with birth date, sex and breed in the ear-tag field, and the field left.
    void pLinea(const QString& codigo, const QString& nacimiento, const QString& sexo) {
        // The focus goes to the ear tag first and pending events run, so whatever leaving the
        // previous field sets off is over before the line's data is put in. Birth date, sex and
        // breed are then set without focusing them, which keeps their own leave checks out of the
        // way, and the tag goes last because leaving it is what validates and adds the line.
        w->Campo[10]->setFocus();
        QApplication::processEvents();
        w->Campo[11]->setText(nacimiento);
        w->Campo[12]->setText(sexo);
        w->Campo[13]->setText(S("01"));
        pEscribe(10, codigo, 11);
        // Work queued on leaving the tag has to run before the caller counts lines or looks at the
        // focus.
        QApplication::processEvents();
    }
    // An entry-cost concept in the farm's own file.
    bool fConcepto(const QString& farm, const QString& codigo, const QString& nombre) {
        // Farm 01 is the working farm and goes through the fixture. Any other code is written to
        // Fiches02.db, so "02" is the one other farm this can serve. The second connection is
        // local and ends with the method, before the window uses that file.
        if (farm == QLatin1String("01")) return m_granja->fGastoComun(codigo, nombre);
        clsConexionBD f02;
        return f02.fAbreBDSobre(gConFiches(), m_granja->fDatos().fRuta(S("Fiches02.db"))) &&
               f02.fEjecuta(S("INSERT INTO GastoComun (Codigo, Nombre, IdExp) VALUES (?, ?, ?)"), {codigo, nombre, farm});
    }
    // Makes the same choice as fConcepto: farm 01 is counted on the main connection, another farm
    // in its own file.
    int fCuentaGranja(const QString& farm, const QString& sql, const QVariantList& v = {}) {
        return farm == QLatin1String("01") ? fCuenta(sql, v) : m_granja->fCuentaEn(farm, sql, v);
    }
    // The query is expected to give a single value. When it gives none the variant stays empty and
    // reads as 0.
    int fCuenta(const QString& sql, const QVariantList& v = {}) {
        QVariant r;
        gConFiches().fDameValorV(sql, v, r);
        return r.toInt();
    }

private slots:
    // Runs once per engine, in this order: the farm's databases, the farm rows, the sheet
    // counters, the masters, the session's formats, and last the host and the window registrations
    // that build on them. Master data is put in here and not in init, so a test that changes it
    // has to put it back.
    void initTestCase() {
        m_granja = std::make_unique<clsGranjaGastos>(m_motor);
        QVERIFY2(m_granja->fValida(), qPrintable(m_granja->fError()));
        clsConexionBD& e = gConEmpresas();
        // The rows with these Ids go first so that the three inserted below are the ones the tests
        // meet, whatever the companies table held.
        e.fEjecuta(S("DELETE FROM Explotaciones WHERE Id IN ('1', '2', '3')"));
        QVERIFY(fAnadeExplotacion(e, 1, S("GRANJA UNO")));
        QVERIFY(fAnadeExplotacion(e, 2, S("GRANJA DOS")));
        QVERIFY(fAnadeExplotacion(e, 3, S("OTRA")));
        // Farms 1 and 2 belong to unit G001 and farm 3 to G002. With G001 in the header, farm 2
        // can therefore be typed on a line while farm 3 is refused as not belonging to it; farm 7
        // has no row at all and gives the other message.
        QVERIFY(e.fEjecuta(S("UPDATE Explotaciones SET Granja = 'G001' WHERE Id IN ('1', '2')")));
        QVERIFY(e.fEjecuta(S("UPDATE Explotaciones SET Granja = 'G002' WHERE Id = '3'")));
        clsConexionBD& t = gConTablas();
        for (const char* g : {"01", "02"}) {
            // One counter row per farm for 2024, the year of the entry dates typed in the tests.
            // init sets the counters back to these same values before each test.
            t.fEjecuta(S("DELETE FROM ContadorHojas WHERE Explotacion = ?"), {S(g)});
            QVERIFY(t.fEjecuta(S("INSERT INTO ContadorHojas (Explotacion, Anio, UltHoja, NumLinea, NumOrden, "
                                 "NumOrdenProvi, NumMachos, NumHembras) VALUES (?, '2024', 1, 0, 0, 0, 0, 0)"),
                               {S(g)}));
        }
        // The deletes come before the inserts in the same list. The breed figures are what later
        // tests expect on the lines: a male of 01 gains 1.2 and leaves at 550, a female of 02
        // gains 1.1 and leaves at 500.
        for (const char* sql : {"DELETE FROM Granjas", "DELETE FROM Razas", "DELETE FROM Procedencias",
                                "DELETE FROM Causas", "INSERT INTO Granjas (Codigo, Descripcion) VALUES ('G001', 'CEBO')",
                                "INSERT INTO Razas (Codigo, Nombre, GananciaM, GananciaH, PesoSalidaM, PesoSalidaH) "
                                "VALUES ('01', 'FRISONA', 1.2, 0.9, 550, 450), ('02', 'LIMUSINA', 1.5, 1.1, 600, 500)",
                                "INSERT INTO Procedencias (Codigo, Nombre) VALUES ('P1', 'Mercado')",
                                "INSERT INTO Causas (Codigo, Nombre) VALUES ('C1', 'Compra')"})
            QVERIFY2(t.fEjecuta(S(sql)), sql);
        {
            // Reads one master name the way the window's look-ups need it. If the masters can't be
            // read, the run stops here with the database's own message and not later with a string
            // of unexpected "incorrect" notices.
            bool hay = false;
            fNombreMaestro(S("Granjas"), S("G001"), hay);
            QVERIFY2(hay, qPrintable(gConTablas().fUltimaDescripcion()));
        }
        gConfiguracion().NombreExplotacion = S("GRANJA UNO");
        // Three decimals for quantities and two for prices; fields that show a stored weight or
        // price depend on these patterns, so they are fixed here and not taken from the machine.
        gSesion().formatoCantidad = S("###,###,##0.000");
        gSesion().formatoPrecio = S("###,###,##0.00");
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasEntradas();
        pRegistraVentanasEconomia();
        // Cleared after the registrations, so leaving the last field of a line opens no weights
        // prompt. The tests that want one install it and set the hook back to null.
        gEnganches().pCapMasivaPesos = nullptr;
        m_guion = std::make_unique<clsMensajesGuion>();
    }
    // Taken down in the reverse sense of the set-up: the host is uninstalled, the windows still
    // open are closed, the session ends, and then the farm they all read is destroyed.
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        for (QWidget* v : QApplication::topLevelWidgets()) v->close();
        pCierraSesionPrueba();
        m_granja.reset();
        m_guion.reset();
    }
    // The data is reset before the window is opened, so the window starts from empty farms and
    // from counters that don't depend on the tests run earlier.
    void init() {
        QVERIFY(m_granja->fVacia());
        {
            // Farm 02 has a file of its own, and gastosDeEntrada stores animals and concepts in
            // it. The connection lives in this block so that it is gone before the window opens.
            clsConexionBD f02;
            QVERIFY(f02.fAbreBDSobre(gConFiches(), m_granja->fDatos().fRuta(S("Fiches02.db"))));
            for (const char* t : {"Ganado", "HistGana", "Corrales", "GastoComun"}) QVERIFY2(f02.fEjecuta(S("DELETE FROM ") + S(t)), t);
        }
        // Saving an entry moves these counters on. Left as they were, the sheet numbers of a test
        // would depend on which tests ran before it.
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 1, NumLinea = 0, NumOrden = 0")));
        m_guion->pLimpia();
        w = fAbre();
        QVERIFY(w);
    }
    // Runs after a failed test too, when w may already be null; deleting a null pointer does
    // nothing. The final comparison catches a message that a test prepared for and that was not
    // shown.
    void cleanup() {
        if (w) w->fMarco()->close();
        delete w.data();
        QCOMPARE(m_guion->pendientes(), 0);
    }

    // A new window per command; the batch series is proposed from the farm unit and the date.
    void serieYGranja() {
        // The first window is kept in its own pointer while the second is opened, compared and
        // deleted, so the rest of the test goes on in the window that init opened.
        QPointer<frmAltaGranja> primera = w;
        frmAltaGranja* segunda = fAbre();
        QVERIFY(segunda && segunda != primera);
        segunda->fMarco()->close();
        delete segunda;
        w = primera;
        w->activateWindow();
        // Qt gives the keyboard focus inside the active window, and the second window had taken
        // it. Without the wait the fields below might not get the focus, and their checks would
        // not run.
        QVERIFY(QTest::qWaitForWindowActive(w));
        pEscribe(0, S("G001"), 1);
        pEscribe(1, S("05/03/2024"), 2);
        // From unit G001 and date 05/03/2024: the unit, the date as 05-03-24 and a four-figure
        // number, 0001 because nothing has been saved for that day yet.
        QCOMPARE(w->fTexto(2), S("G001/05-03-24/0001"));
        m_guion->pEncola(Boton::Aceptar);
        // The code is padded to two figures before it is looked up, so "7" is shown as "07" even
        // though it is then refused.
        pEscribe(22, S("7"), 23);  // a farm not in the farms file
        QCOMPARE(w->fTexto(22), S("07"));
        QCOMPARE(m_guion->textos(), QStringList{S("Explotacion Incorrecta")});
        m_guion->pLimpia();
        m_guion->pEncola(Boton::Aceptar);
        // Farm 3 does exist but its row says G002, while the header says G001, which gives a
        // different message from that of an unknown farm.
        pEscribe(22, S("3"), 23);
        QCOMPARE(w->fTexto(22), S("03"));
        QCOMPARE(m_guion->textos(), QStringList{S("Explotación no pertenece a esta granja")});
    }

    // Five tags are offered one after the other: one already in the census, a good one, the same
    // one again, one with a wrong format, and a second good one. Each refusal takes one queued
    // answer and must leave the list as it was, so the test ends with two lines.
    void lineasYComprobaciones() {
        pCabecera();
        QCOMPARE(m_guion->dialogos().size(), 0);
        // a tag in the census of the line's farm
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp) VALUES ('ES000000000099', '0099', '01')")));
        m_guion->pEncola(Boton::Aceptar);
        pLinea(S("ES000000000099"), S("01/01/2024"), S("MACHO"));
        QCOMPARE(m_guion->textos(), QStringList{S("¡¡Error!!. Codigo ya Existe")});
        QCOMPARE(w->fLineas().size(), 0);
        pLinea(S("ES000000000001"), S("01/01/2024"), S("MACHO"));
        QCOMPARE(w->fLineas().size(), 1);  // added at once
        QCOMPARE(w->fMachos(), 1);
        // Nothing was typed for the gain or the final weight: 1.2 and 550 come from breed 01's
        // figures for males. The line holds a number, and the grid shows it as text with a decimal
        // comma.
        QCOMPARE(w->fLineas().first().Ganancia, 1.2);
        // the gain and the final weight in the installation's decimal mark, as the older window shows them
        QCOMPARE((QStringList{w->Grid->fModelo()->fTexto(0, 10), w->Grid->fModelo()->fTexto(0, 11)}),
                 (QStringList{S("1,2"), S("550")}));
        QCOMPARE(w->Campo[10]->text(), QString());
        // the same tag again
        m_guion->pEncola(Boton::Aceptar);
        pLinea(S("ES000000000001"), S("01/01/2024"), S("MACHO"));
        QCOMPARE(m_guion->textos().last(),
                 S("¡¡Codigo ya Introducido en la compra!!.") + QLatin1Char('\r') + S("Inserte otro Nuevo."));
        QCOMPARE(w->fLineas().size(), 1);
        // FR and 7 digits
        m_guion->pEncola(Boton::Aceptar);
        pLinea(S("FR1234567"), S("01/01/2024"), S("MACHO"));
        QCOMPARE(m_guion->textos().last(), S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar"));
        // a second line takes the farm and guide of the first; a female counts as one
        pLinea(S("ES000000000002"), S("01/02/2024"), S("HEMBRA"));
        QCOMPARE(w->fLineas().size(), 2);
        QCOMPARE(w->fLineas().first().Codigo, S("ES000000000002"));  // newest first
        QCOMPARE(w->fLineas().first().IdExp, S("01"));
        QCOMPARE(w->fLineas().first().GuiaAlta, S("GUIA1"));
        QCOMPARE(w->fHembras(), 1);
        QCOMPARE(w->LabelTotal->text(), S("2"));
        // The button that removes lines is enabled while there are lines; borradoDeLinea follows
        // it down to an empty list.
        QVERIFY(w->BotonDesel->isEnabled());
    }

    // The names the header's look-ups show beside the origin and the cause take the room left
    // to them: the typed fields keep their widths however long a name is.
    void nombresNoEstrechanCampos() {
        // The two long names are inserted for this test alone, under codes the other tests don't
        // use.
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Procedencias (Codigo, Nombre) VALUES ('P9', ?)"),
                                      {S("MERCADO GANADERO TORRELAVEGA")}));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre) VALUES ('C9', ?)"),
                                      {S("COMPRA EN SUBASTA PUBLICA")}));
        // The guard runs on every way out, also when a failed comparison returns early. init
        // doesn't touch these two masters, so the rows would otherwise stay for the following
        // tests.
        const auto borra = qScopeGuard([] {
            gConTablas().fEjecuta(S("DELETE FROM Procedencias WHERE Codigo = 'P9'"));
            gConTablas().fEjecuta(S("DELETE FROM Causas WHERE Codigo = 'C9'"));
        });
        QWidget* marco = w->fMarco();
        // A fixed frame size makes the two sets of widths comparable: the look-up names are then
        // the one thing that changes between them.
        marco->resize(1024, 700);
        pEscribe(0, S("G001"), 1);
        pEscribe(1, S("05/03/2024"), 2);
        QApplication::processEvents();
        const auto fAnchos = [this] {
            QVector<int> r;
            for (int i : {0, 1, 2, 3, 4, 6, 7, 8, 9}) r << w->Campo[i]->width();
            return r;
        };
        // Measured after the unit and date have been typed and the layout has settled, with both
        // name labels still waiting for their codes. Field 5 is not among the ones measured.
        const QVector<int> antes = fAnchos();
        pEscribe(3, S("P9"), 4);
        pEscribe(4, S("C9"), 6);
        QApplication::processEvents();
        QCOMPARE(w->CampoLabel3->text().left(7), S("MERCADO"));
        QCOMPARE(fAnchos(), antes);
        // Seven characters are enough to show the name isn't squeezed away: "MERCADO" for the
        // origin and "COMPRA " with its space for the cause.
        for (QLabel* nombre : {w->CampoLabel3, w->CampoLabel4})  // the name's beginning is seen
            QVERIFY(nombre->width() >= nombre->fontMetrics().horizontalAdvance(nombre->text().left(7)));
    }

    // The sex typed on a line is checked against the working farm's book, also while the line's
    // farm (field 22) is still empty; a working farm without its row refuses every sex.
    void sexoDelLibro_data() {
        // In "libro de hembras" the working farm keeps a book for females while the line's farm 2
        // has type A, so a male refused there proves which of the two farms is asked. A row with
        // an empty type stores NULL and has to accept the sex.
        QTest::addColumn<QString>("tipo");     // TipoLibro of the working farm; "-": no row
        QTest::addColumn<QString>("granja");   // farm of the line typed first ("" none)
        QTest::addColumn<QString>("sexo");
        QTest::addColumn<QString>("mensaje");  // "" accepted
        const QString cambie = QLatin1Char('\r') + S("Cambie el Sexo del Animal o Introduzca otro Crotal.");
        QTest::newRow("sin granja de línea") << S("A") << QString() << S("M") << QString();
        QTest::newRow("libro sin tipo") << QString() << QString() << S("H") << QString();
        QTest::newRow("libro de hembras") << S("H") << S("2") << S("M")
                                          << S("Esta explotación está diseñada solo para Hembras") + cambie;
        QTest::newRow("sin fila") << S("-") << QString() << S("M")
                                  << S("Error al Averiguar el Tipo de Libro de la Explotación en turno");
    }
    void sexoDelLibro() {
        QFETCH(QString, tipo);
        QFETCH(QString, granja);
        QFETCH(QString, sexo);
        QFETCH(QString, mensaje);
        clsConexionBD& e = gConEmpresas();
        // Puts the companies table back even when a check returns early. The Id has to be restored
        // first: the second update looks for Id '1', and in the "sin fila" case that row is still
        // called '91' until the first one has run.
        struct Repone {
            clsConexionBD& e;
            ~Repone() {
                e.fEjecuta(S("UPDATE Explotaciones SET Id = '1' WHERE Id = '91'"));
                e.fEjecuta(S("UPDATE Explotaciones SET TipoLibro = NULL WHERE Id IN ('1', '2')"));
            }
        } repone{e};
        // The row is renamed and not deleted, so the working farm has no row for the length of the
        // test and gets it back with all its other data.
        if (tipo == QLatin1String("-")) QVERIFY(e.fEjecuta(S("UPDATE Explotaciones SET Id = '91' WHERE Id = '1'")));
        else QVERIFY(e.fEjecuta(S("UPDATE Explotaciones SET TipoLibro = ? WHERE Id = '1'"), {tipo.isEmpty() ? QVariant() : QVariant(tipo)}));
        // Farm 2 gets type A in every case, so a refusal can't come from the line's farm.
        QVERIFY(e.fEjecuta(S("UPDATE Explotaciones SET TipoLibro = 'A' WHERE Id = '2'")));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        pEscribe(0, S("G001"), 1);
        if (!granja.isEmpty()) pEscribe(22, granja, 23);
        QVERIFY(w->fTexto(22) == (granja.isEmpty() ? QString() : S("02")));
        if (!mensaje.isEmpty()) m_guion->pEncola(Boton::Aceptar);
        // The sex is typed with real clicks and keys because what is tested is the check on
        // leaving the field, including where the focus ends up.
        usuario::pClic(w->Campo[12]);
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[12]));
        usuario::pTeclea(sexo);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(m_guion->textos(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        // Both sides must agree: with a message the focus is held on the sex, and without one Tab
        // has moved it on.
        QCOMPARE(usuario::fFoco() == w->Campo[12], !mensaje.isEmpty());
    }

    // An entry as a user types it: the header field after field with Tab, the first animal's
    // line to its last field, the weights prompt that the line opens (it takes the focus: the
    // keys typed go into it), a second animal that takes the first one's data, the history box
    // and "Aceptar" clicked.
    void entradaConTeclado() {
        // Installs the hook that cleanup doesn't clear, which is why the last statement of this
        // test sets it back to null.
        pRegistraVentanasPesos();  // the real weights prompt
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto foco = [&](int campo) { return usuario::fFoco() == w->Campo[campo]; };
        QTRY_VERIFY(foco(0));
        // The pairs follow the tab order, which goes from 4 to 6 and from 9 to 20 and 22. An empty
        // text means the field is passed with Tab and keeps whatever it holds.
        const QList<QPair<int, QString>> cabecera = {{0, S("G001")}, {1, S("05/03/2024")}, {2, QString()},
                                                     {3, S("P1")},   {4, S("C1")},         {6, S("900")},
                                                     {7, S("2")},    {8, QString()},       {9, S("30")},
                                                     {20, S("GUIA1")}, {22, S("1")}};
        for (const auto& [campo, texto] : cabecera) {
            // The focus is checked before each field is typed, so a wrong tab order fails at once
            // and names the field where the focus was expected.
            QVERIFY2(foco(campo), qPrintable(QString::number(campo)));
            // the batch series proposed on leaving the date is selected: typing replaces it
            if (campo == 2) QCOMPARE(w->Campo[2]->selectedText(), S("G001/05-03-24/0001"));
            usuario::pTeclea(texto);
            usuario::pTecla(Qt::Key_Tab);
        }
        // Nothing was typed over the selected proposal, so it has to survive the Tab.
        QCOMPARE(w->fTexto(2), S("G001/05-03-24/0001"));
        QCOMPARE(w->fTexto(22), S("01"));
        QVERIFY(foco(10));
        usuario::pTeclea(S("ES000000000001"));
        usuario::pTecla(Qt::Key_Tab);
        // no birth date yet: the line goes on at the birth date, then field after field
        const QList<QPair<int, QString>> linea = {{11, S("01/01/2024")}, {12, S("M")}, {13, S("01")}, {14, QString()},
                                                  {15, QString()}, {16, QString()}, {23, QString()},
                                                  {24, QString()}, {18, QString()}};
        for (const auto& [campo, texto] : linea) {
            // The same walk for the line: 11 to 16, then 23, 24 and 18, and last 19. Leaving 19 is
            // kept for later, since that is the step that opens the prompt.
            QVERIFY2(foco(campo), qPrintable(QString::number(campo)));
            usuario::pTeclea(texto);
            usuario::pTecla(Qt::Key_Tab);
        }
        QVERIFY(foco(19));
        bool pesosVistos = false;
        // the prompt is modal: answered from the event loop it runs, once it is shown
        QTimer espera;
        // The Tab further down doesn't return until the prompt is closed, so the answer has to
        // come from inside. A timer with no interval keeps ticking in the prompt's own event loop.
        espera.setInterval(0);
        connect(&espera, &QTimer::timeout, this, [&] {
            frmCapMasivaPesos* pesos = fVentanaAbierta<frmCapMasivaPesos>();
            // The timer may tick before the prompt is open; such a tick does nothing and the next
            // one tries again.
            if (!pesos) return;
            // Stopped before typing: the waits and keys below process events, and another tick
            // would start a second answer on the same prompt.
            espera.stop();
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(pesos));
            QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(pesos->Campo[0]));
            usuario::pTeclea(S("1,3"));
            usuario::pTecla(Qt::Key_Tab);
            QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(pesos->Campo[1]));
            usuario::pTeclea(S("520"));
            usuario::pClic(pesos->Boton[2]);
            pesosVistos = true;
        });
        espera.start();
        usuario::pTecla(Qt::Key_Tab);
        espera.stop();
        // Without this flag, a prompt that did not open would go unnoticed until the stored
        // weights are compared.
        QVERIFY(pesosVistos);
        QCOMPARE(w->fLineas().size(), 1);
        QTRY_VERIFY(foco(10));
        // the second animal is offered the birth date, sex and breed of the first, each selected
        // as the focus reaches it, so that what is typed replaces it; with the breed's weights
        usuario::pClic(w->optPesos1);
        usuario::pClic(w->Campo[10]);
        usuario::pTeclea(S("ES000000000002"));
        usuario::pTecla(Qt::Key_Return);
        // The proposals don't complete the line by themselves: the count stays at 1 here and
        // reaches 2 after field 19 has been left.
        QCOMPARE(w->fLineas().size(), 1);
        const QList<QPair<int, QString>> segunda = {{11, S("15/01/2024")}, {12, S("H")}, {13, S("02")}};
        const QStringList propuestas = {S("01/01/2024"), S("MACHO"), S("01")};
        for (int k = 0; k < segunda.size(); ++k) {
            QVERIFY2(foco(segunda[k].first), qPrintable(QString::number(segunda[k].first)));
            // The whole proposed text must be selected, since the keys typed next replace a
            // selection but would be added to unselected text.
            QCOMPARE(w->Campo[segunda[k].first]->selectedText(), propuestas[k]);
            usuario::pTeclea(segunda[k].second);
            usuario::pTecla(Qt::Key_Tab);
        }
        for (int campo : {14, 15, 16, 23, 24, 18, 19}) {
            QVERIFY2(foco(campo), qPrintable(QString::number(campo)));
            usuario::pTecla(Qt::Key_Tab);
        }
        QCOMPARE(w->fLineas().size(), 2);
        QCOMPARE(w->fLineas().first().FechaNac, S("15/01/2024"));
        QCOMPARE(w->fLineas().first().Sexo, S("HEMBRA"));
        QCOMPARE(w->fLineas().first().Raza, S("02"));
        QTRY_VERIFY(foco(10));
        QCOMPARE(w->LabelTotal->text(), S("2"));
        QVERIFY(m_guion->dialogos().isEmpty());
        usuario::pClic(w->chkHistor);
        QVERIFY(w->chkHistor->isChecked());
        // Saving asks two questions, answered Yes, and then offers a listing, answered No. The
        // order of the queue has to match the order of the questions.
        m_guion->pEncolaVarias(2, Boton::Si);
        m_guion->pEncola(Boton::No);  // no listing
        usuario::pClic(w->Boton[2]);
        QCOMPARE(m_guion->textos().value(0), S("Va a incorporar en el Censo 2 Animales"));
        // The header's 900 kilos are shared by two animals, 450 each, and at the price of 2 typed
        // in field 7 each one costs 900.
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM Ganado WHERE Provisional = 'A' AND GuiaAlta = 'GUIA1' AND "
                           "PesoCompra = 450 AND PrecioCompra = 900")),
                 2);
        // The first animal carries what was typed in the prompt, a final weight of 520 and a gain
        // of 1,3. The gain is compared within a narrow range because it is a decimal number read
        // back from the database.
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM Ganado WHERE Codigo = 'ES000000000001' AND PesoSalida = 520 AND "
                           "Ganancia > 1.29 AND Ganancia < 1.31")),
                 1);
        // The second animal was entered after choosing the breed's weights: 500 is the final
        // weight of a female of breed 02.
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM Ganado WHERE Codigo = 'ES000000000002' AND PesoSalida = 500 AND "
                           "Macho = 'H' AND Raza = '02'")),
                 1);
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM HistGana WHERE SerieLote = 'G001/05-03-24/0001'")), 2);
        QCOMPARE(w->fLineas().size(), 0);
        gEnganches().pCapMasivaPesos = nullptr;
    }

    // The total weight of a one-animal guide typed in the header goes to the animal's purchase
    // weight as typed, and its census card shows it again in the weight's format.
    void pesoTecleado_data() { importes::pTablaImportes(3); }
    // The round trip is given to the helper as four steps. Opening leaves the focus on field 6,
    // where the value is typed, and saving starts at field 7, so the typing falls between the two;
    // the other steps read the weight from the table and from the card.
    void pesoTecleado() {
        pRegistraVentanasRebano();
        static int fila = 0;  // an animal of its own for each row (its first weighing stays)
        // The row counter completes the code: the first row enters ES000000000071, the second
        // ES000000000072.
        const QString codigo = S("ES00000000007%1").arg(++fila);
        importes::tVueltaImporte vuelta;
        auto foco = [&](int campo) { return usuario::fFoco() == w->Campo[campo]; };
        vuelta.pAbre = [&] {
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTRY_VERIFY(foco(0));
            const QList<QPair<int, QString>> cabecera = {{0, S("G001")}, {1, S("05/03/2024")}, {2, QString()},
                                                         {3, S("P1")}, {4, S("C1")}};
            for (const auto& [campo, texto] : cabecera) {
                QVERIFY2(foco(campo), qPrintable(QString::number(campo)));
                usuario::pTeclea(texto);
                usuario::pTecla(Qt::Key_Tab);
            }
            QVERIFY(foco(6));
        };
        vuelta.pGuarda = [&] {
            // One animal in the guide, so the header's total is that animal's own weight and no
            // division can alter the typed decimals.
            const QList<QPair<int, QString>> resto = {{7, S("1")}, {8, QString()}, {9, QString()},
                                                      {20, S("GUIA1")}, {22, S("1")}};
            for (const auto& [campo, texto] : resto) {
                QVERIFY2(foco(campo), qPrintable(QString::number(campo)));
                usuario::pTeclea(texto);
                usuario::pTecla(Qt::Key_Tab);
            }
            pLinea(codigo, S("01/01/2024"), S("MACHO"));
            QTRY_COMPARE(w->fLineas().size(), 1);
            usuario::pClic(w->chkHistor);
            m_guion->pEncolaVarias(2, Boton::Si);
            m_guion->pEncola(Boton::No);  // no listing
            usuario::pClic(w->Boton[2]);
            // The list empties when the save succeeds. If it was refused, the messages shown are
            // joined into the failure text to say why.
            QVERIFY2(w->fLineas().isEmpty(), qPrintable(m_guion->textos().join(S(" | "))));
        };
        vuelta.fGuardado = [&] {
            return importes::fNumeroGuardado(gConFiches(), S("SELECT PesoCompra FROM Ganado WHERE Codigo = ?"), {codigo});
        };
        // The card is created through the window registry with its filter as text, just for this
        // animal. Its field is read before the card is closed and deleted, and a card that can't
        // be created gives a text no weight can match.
        vuelta.fMostrado = [&] {
            clsPeticionVentana p;
            p.ventana = S("fGanado");
            p.ElCodigo = S(" WHERE Codigo = '") + codigo + S("' And IdExp = '01'");
            QPointer<fGanado> f = qobject_cast<fGanado*>(clsRegistroVentanas::fCrea(p));
            if (!f) return S("<no card>");
            f->show();
            const QString t = f->Campo[22]->text();
            f->fMarco()->close();
            delete f.data();
            return t;
        };
        importes::pCompruebaVuelta(vuelta);
        m_guion->pLimpia();
    }

    // The weight typed for an entry is each animal's first weighing (in its pen, on the entry
    // date); a mass weighing of the pen and its feed then give the fattening indices, worked out
    // here by hand: 200 kg each on 05/03, 280 kg each on 15/04 (41 days), 300 kg of feed put in
    // on 05/03 and 20 kg left on 15/04 per animal: gain 80 kg, G.M.D. 80 / 41, I.T. 280 / 80.
    void primeraPesadaEIndices() {
        // Pen L1 belongs to the shared tables, which init doesn't reset, so it is removed first to
        // allow the insert on every run.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Lotes WHERE Codigo = 'L1'")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Lotes (Codigo, Nombre) VALUES ('L1', 'CEBO UNO')")));
        // The counts below look at whole tables, and rows from another test would add to them.
        for (const char* t : {"Pesadas", "Piensos"}) QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(w->chkPesada->isChecked());  // asked for unless the user says not
        pCabecera();
        // 400 kilos for the two animals that follow make the 200 each expected as first weighing.
        pEscribe(6, S("400"), 7);
        for (const char* c : {"ES000000000001", "ES000000000002"}) {
            // The pen is set on every pass because pLinea fills just the birth date, sex, breed
            // and tag.
            w->Campo[14]->setText(S("L1"));
            pLinea(S(c), S("01/01/2024"), S("MACHO"));
        }
        QCOMPARE(w->fLineas().size(), 2);
        w->chkHistor->setChecked(true);
        m_guion->pEncolaVarias(2, Boton::Si);
        m_guion->pEncola(Boton::No);  // no listing
        w->LPBoton(2);
        // The date is passed as a date value and not as text, so the comparison doesn't depend on
        // how either engine writes dates.
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM Pesadas WHERE Descripcion = 'Primera Pesada' AND Kilos = 200 AND "
                           "Lote = 'L1' AND Fecha = ?"),
                         {QDate(2024, 3, 5)}),
                 2);
        // the mass weighing of the pen on 15/04, as the capture window hands it over
        QVector<clsPesadas> elementos;
        for (const char* c : {"ES000000000001", "ES000000000002"}) {
            clsPesadas p;
            p.mIdExp = S("01");
            p.mCodAnimal = S(c);
            p.mLote = S("L1");
            p.mFecAlta = S("05/03/2024");
            p.mGuiaAlta = S("GUIA1");
            elementos << p;
        }
        QStringList presentes;
        QString error;
        QVERIFY2(fAnimalesPresentes(S("T"), QDate(2024, 4, 15), clsCriterioCaptura(), presentes, error),
                 qPrintable(error));
        // The pen's 560 kilos are divided among the animals present, 280 each; the result is the
        // number of animals that got a share.
        QCOMPARE(fRepartePesada(elementos, presentes, S("15/04/2024"), 560), 2);
        clsPesadas pesada;
        clsPreguntasPrueba preguntas;
        clsAvisos avisos;
        QVERIFY(pesada.pInsertaPesadaMasiva(elementos, preguntas, avisos));
        // The mass weighing must go in without a question or a warning: the first weighing of
        // 05/03 is no obstacle to a second one on 15/04.
        QVERIFY(preguntas.puestas.isEmpty());
        QVERIFY(avisos.fVacio());
        // Each animal gets two feed rows: 300 kilos put in with nothing left over, then none put
        // in with 20 left. What was eaten is the difference, 280.
        for (const auto& [fecha, pienso, acumulado] :
             {std::tuple{QDate(2024, 3, 5), 300.0, 0.0}, std::tuple{QDate(2024, 4, 15), 0.0, 20.0}})
            for (const char* c : {"ES000000000001", "ES000000000002"})
                QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Piensos (IdExp, CodAnimal, Fecha, Pienso, Acumulado, Cod) "
                                                "VALUES ('01', ?, ?, ?, ?, 'L1')"),
                                              {S(c), fecha, pienso, acumulado}));
        clsFiltroPesadas f;
        f.vista = VistaPesadas::Indices;
        clsErrorBD errorIndice;
        QVERIFY2(pGeneraIndiceTransf(f, errorIndice), qPrintable(errorIndice.descripcion));
        QVector<QVector<QVariant>> filas;
        long n = 0;
        QVERIFY(gConFiches().fDameMatriz(S("SELECT CodAnimal, Evolucion, PesoMedio FROM IndiceTransf WHERE Resumen = 'N' "
                                           "AND Fecha = ? ORDER BY CodAnimal"),
                                         {QDate(2024, 4, 15)}, filas, n));
        QCOMPARE(filas.size(), 2);
        for (const auto& fila : filas) {
            // 280 kilos of feed for 80 kilos gained is 3.5. The daily gain is 80 / 41, about
            // 1.951, the 41 days being 26 in March and 15 in April; it is compared with a
            // tolerance because the division has no exact decimal value.
            QCOMPARE(fila.value(1).toDouble(), 280.0 / 80.0);
            QVERIFY(qAbs(fila.value(2).toDouble() - 80.0 / 41.0) < 1e-9);
        }
    }

    // The column holds the answer to the first question. With Yes there, the test answers No to
    // the second one.
    void noALasPreguntasNoCambiaNada_data() {
        QTest::addColumn<int>("primera");
        QTest::newRow("no a la primera") << int(Boton::No);
        QTest::newRow("no a la segunda") << int(Boton::Si);
    }
    void noALasPreguntasNoCambiaNada() {
        QFETCH(int, primera);
        pCabecera();
        for (const char* c : {"ES000000000001", "ES000000000002", "ES0000000003"}) pLinea(S(c), S("01/01/2024"), S("MACHO"));
        QCOMPARE(w->fLineas().size(), 3);
        m_guion->pEncola(primera);
        // A second answer is queued just when the first is Yes. After a No the second question
        // must not come up, and a message with no answer prepared, or an answer left over, would
        // show that it had gone wrong.
        if (primera == Boton::Si) m_guion->pEncola(Boton::No);
        w->LPBoton(2);
        QCOMPARE(m_guion->textos().first(), S("Va a incorporar en el Censo 3 Animales"));
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM Ganado")), 0);
        // The lines stay in the window as well as out of the census, so the user can go on from
        // where the entry was.
        QCOMPARE(w->fLineas().size(), 3);
    }

    // The price is typed after the lines are in, which shows that the amounts are worked out from
    // the header at the time of saving and not when a line is added.
    void guardaYEmpieza() {
        pCabecera();
        pEscribe(6, S("900"), 7);
        for (const char* c : {"ES000000000001", "ES000000000002", "ES0000000003"}) pLinea(S(c), S("01/01/2024"), S("MACHO"));
        pEscribe(7, S("2"), 8);
        w->chkHistor->setChecked(true);
        m_guion->pEncolaVarias(2, Boton::Si);
        m_guion->pEncola(Boton::No);  // no listing
        w->LPBoton(2);
        // 900 kilos among three animals is 300 each; at a price of 2 that is 600 per animal and
        // 1800 for the whole entry.
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM Ganado WHERE Provisional = 'A' AND PesoCompra = 300 AND "
                           "PrecioCompra = 600 AND TotalImpor = 1800")),
                 3);
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM HistGana WHERE SerieLote = 'G001/05-03-24/0001'")), 3);
        QCOMPARE(w->fLineas().size(), 0);
        QCOMPARE(w->LabelTotal->text(), S("0"));
        QCOMPARE(w->fTexto(0), QString());
        QVERIFY(!w->fTexto(6).isEmpty());  // the total weight stays for the next entry
        // the next batch series of that day
        pEscribe(0, S("G001"), 1);
        pEscribe(1, S("05/03/2024"), 2);
        // The saved entry used number 0001 for that unit and day, so the proposal moves on to
        // 0002.
        QCOMPARE(w->fTexto(2), S("G001/05-03-24/0002"));
    }

    // The listing's rows pair the animals in ear-tag order whatever order they were typed in, so
    // no column of a row belongs to another row's animal.
    void parejasPorCrotal() {
        // The tags are typed as 4, 1, 3, 2, 5, and the even ones are females. Each animal's sex
        // can thus be told from its code, and a column taken from the wrong animal shows up in the
        // comparison.
        QVector<tLineaAlta> lineas;
        for (const char* codigo : {"ES0000000004", "ES0000000001", "ES0000000003", "ES0000000002", "ES0000000005"}) {
            tLineaAlta l;
            l.Codigo = S(codigo);
            l.FechaNac = S("01/01/2023");
            l.Sexo = l.Codigo.endsWith(QLatin1Char('2')) || l.Codigo.endsWith(QLatin1Char('4')) ? S("HEMBRA") : S("MACHO");
            l.Raza = S("01");
            l.GuiaAlta = S("GUIA1");
            l.IdExp = S("01");
            lineas << l;
        }
        clsErrorBD error;
        // The result counts the animals, 5, and not the rows written, which are two animals wide.
        QCOMPARE(fLlenaLinGanTemp1(lineas, S("GUIA1"), S("05/03/2024"), error), 5);
        QVERIFY(!error.fHay());
        QVector<QVector<QVariant>> m;
        long filas = 0;
        QVERIFY(gConFiches2().fDameMatriz(S("SELECT Codigo1, Sexo1, Codigo2, Sexo2 FROM LinGanTemp1 ORDER BY Codigo1"), {},
                                          m, filas));
        QStringList obtenidas;
        // Each row is put into one text, code and sex on both sides of the bar. In tag order the
        // pairs are 1 with 2 and 3 with 4; number 5 stands alone, and its empty code and sex leave
        // two blanks after the bar.
        for (const auto& f : m)
            obtenidas << f[0].toString() + S(" ") + f[1].toString() + S(" | ") + f[2].toString() + S(" ") + f[3].toString();
        QCOMPARE(obtenidas, (QStringList{S("ES0000000001 M | ES0000000002 H"), S("ES0000000003 M | ES0000000004 H"),
                                         S("ES0000000005 M |  ")}));
    }

    // Five animals: three rows, the last with no second animal; both prints against their references.
    void impresos() {
        // Odd numbers are males and even ones females, which gives the 3 and 2 written in the
        // print's data further down. Those totals are handed over as text, so they must be changed
        // by hand if this loop changes.
        QVector<tLineaAlta> lineas;
        for (int i = 1; i <= 5; ++i) {
            tLineaAlta l;
            l.Codigo = S("ES000000000%1").arg(i);
            l.FechaNac = S("01/0%1/2023").arg(i);
            l.Sexo = i % 2 ? S("MACHO") : S("HEMBRA");
            l.Raza = S("01");
            l.NumAbre = l.Codigo.right(4);
            l.GuiaAlta = S("GUIA1");
            l.IdExp = S("01");
            lineas << l;
        }
        clsErrorBD error;
        QCOMPARE(fLlenaLinGanTemp1(lineas, S("GUIA1"), S("05/03/2024"), error), 5);
        QVERIFY(!error.fHay());
        clsConexionBD& t = gConFiches2();
        QVariant n;
        QVERIFY(t.fDameValorV(S("SELECT COUNT(*) FROM LinGanTemp1"), {}, n));
        // Five animals at two per row need three rows.
        QCOMPARE(n.toInt(), 3);
        QVector<QVector<QVariant>> m;
        long filas = 0;
        QVERIFY(t.fDameMatriz(S("SELECT Codigo2, Edad2, Sexo2, Edad1 FROM LinGanTemp1 WHERE Codigo1 = 'ES0000000005'"), {},
                              m, filas));
        QCOMPARE(m.size(), 1);
        // The missing second animal has to be stored as empty texts and a zero age, so that
        // nothing is left in its columns from another animal.
        QCOMPARE(m[0][0].toString(), QString());
        QCOMPARE(m[0][1].toDouble(), 0.0);
        QCOMPARE(m[0][2].toString(), QString());
        // The fifth animal was born on 01/05/2023 and enters on 05/03/2024: ten full months.
        QCOMPARE(m[0][3].toDouble(), 10.0);

        tCabeceraAlta c;
        c.Granja = S("G001");
        c.FechaAlt = S("05/03/2024");
        c.SerieLote = S("G001/05-03-24/0001");
        c.PesoTotal = 1500;
        c.Importe = 3000;
        c.Definitiva = true;
        clsAvisos avisos;
        QVERIFY(pGrabaAltas(c, lineas, 5, {}, avisos));
        tImpresoAlta d;
        d.Total = 5;
        d.Machos = S("3");
        d.Hembras = S("2");
        d.Guia = S("GUIA1");
        d.FechaAlt = S("05/03/2024");
        d.NombreCausa = S("COMPRA");
        d.NombreProcedencia = S("MERCADO");
        d.Observa = S("Entrada de prueba");
        d.SerieLote = c.SerieLote;
        d.PesoReal = 1500;
        QTemporaryDir dir;
        for (const char* nombre : {"LAltaComp", "LDocuComp"}) {
            clsCrystal11 informe;
            // The report is exported to a file instead of being printed. mRuta carries no
            // extension, and the file is looked for afterwards with ".pdf" added.
            informe.bExporta = true;
            informe.iFormato = 0;
            informe.mRuta = dir.filePath(S(nombre));
            QString errorListado;
            const bool ok = QLatin1String(nombre) == QLatin1String("LAltaComp")
                                ? fImprimeListadoAltas(informe, d, errorListado)
                                : fImprimeDocumentoCompra(informe, d, errorListado);
            QVERIFY2(ok, qPrintable(S(nombre) + S(": ") + errorListado));
            const QString pdf = informe.mRuta + S(".pdf");
            QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), 1);
            const QString texto = clsFicherosInforme::fTextoPdf(pdf);
            const QString referencia = fReferencia(S(nombre) + S(".txt"));
            // With this variable set, the run writes the texts it got as the new references. The
            // old reference was read just above, so that same run still compares against it, and a
            // changed print passes from the next run on.
            if (qEnvironmentVariableIsSet("PRADOMAR_ESCRIBE_REFERENCIAS")) {
                QFile f(fRutaPrueba(S("movements/altas")) + S("/") + S(nombre) + S(".txt"));
                f.open(QIODevice::WriteOnly);
                f.write(texto.toUtf8());
            }
            QCOMPARE(texto, referencia);
        }
    }

    void importacion_data() {
        QTest::addColumn<QString>("fichero");
        QTest::newRow("xlsx") << S("compra.xlsx");
        QTest::newRow("xls") << S("compra.xls");
    }
    // compra.csv made into compra.xlsx and compra.xls by a spreadsheet program: rows 14-17, a
    // guide from row 15, a cow, one tag already in the census.
    void importacion() {
        // Both workbooks hold the same rows, so one set of expected values serves for the two
        // formats.
        QFETCH(QString, fichero);
        // This tag has to be in the census before the import, as it is what raises the question
        // answered by the first queued Yes.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp) VALUES ('ES0000000016', '0016', '01')")));
        pEscribe(0, S("G001"), 1);
        pEscribe(1, S("05/03/2024"), 2);
        pEscribe(3, S("P1"), 4);
        pEscribe(4, S("C1"), 6);
        pEscribe(20, S("GUIAW"), 22);
        m_guion->pEncola(Boton::Si);       // skip the tag in the census
        m_guion->pEncola(Boton::Aceptar);  // "Proceso finalizado"
        w->pImportaExcelAltas(fRutaPrueba(S("movements/altas/") + fichero));
        QCOMPARE(m_guion->textos().first(), S("Nº de crotal ES0000000016 ya existe en la explotación") +
                                                QLatin1Char('\r') + S("El Código no se incluirá"));
        QCOMPARE(m_guion->textos().last(), S("Proceso finalizado"));
        const QVector<tLineaAlta>& l = w->fLineas();
        // Four rows, 14 to 17, less the one skipped for its tag.
        QCOMPARE(l.size(), 3);
        // newest first: rows 17, 15, 14
        QCOMPARE(l[2].Codigo, S("ES0000000014"));
        // The guide GUIAW typed in the header is not used for any of these lines: row 14 brings
        // its own guide, and the one found at row 15 also serves for row 17.
        QCOMPARE(l[2].GuiaAlta, S("GUIAB7"));
        QCOMPARE(l[1].GuiaAlta, S("GUIAL15"));
        QCOMPARE(l[0].GuiaAlta, S("GUIAL15"));
        QCOMPARE(l[0].Sexo, S("HEMBRA"));  // VACA
        // The animal of row 17 is a female, so its gain is 1.1 and not the 1.5 that males of that
        // breed have.
        QCOMPARE(l[0].Ganancia, 1.1);      // the female gain of LIMUSINA
        QCOMPARE(l[2].FechaNac, S("15/06/2023"));
        QCOMPARE(l[2].IdExp, S("02"));
        QCOMPARE(l[2].Raza, S("01"));
        QCOMPARE(l[2].NumLote, S("L9"));
        QCOMPARE(w->fTexto(6).isEmpty(), false);
    }

    void importacionRechazada_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("nombre");
        // The damaged books are made from the good ones that importacion uses, so the damage is
        // the one reason for them to be refused.
        QFile x(fRutaPrueba(S("movements/altas/compra.xlsx")));
        QVERIFY(x.open(QIODevice::ReadOnly));
        const QByteArray xlsx = x.readAll();
        QFile s(fRutaPrueba(S("movements/altas/compra.xls")));
        QVERIFY(s.open(QIODevice::ReadOnly));
        QByteArray xls = s.readAll();
        // The first 600 bytes stay, so the file still begins like a real workbook, and the rest is
        // overwritten with a repeating pattern. Byte 600, for instance, becomes 4200 cut to eight
        // bits, 104.
        for (int i = 600; i < xls.size(); ++i) xls[i] = char(i * 7);
        QFile b(fRutaPrueba(S("movements/altas/fecha-mala.xlsx")));
        QVERIFY(b.open(QIODevice::ReadOnly));
        QTest::newRow("texto") << QByteArray("no soy un libro\r\n") << S("texto.xlsx");
        // An xlsx is a zip archive, whose directory is at the end; half of the file has lost it.
        QTest::newRow("cortado") << xlsx.left(xlsx.size() / 2) << S("cortado.xlsx");
        QTest::newRow("xls dañado") << xls << S("danado.xls");
        QTest::newRow("31/02/2020") << b.readAll() << S("fecha.xlsx");
    }
    void importacionRechazada() {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, nombre);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(nombre);
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        // Closed before the import so that all the bytes are on disk when the window opens the
        // file by its path.
        f.close();
        pEscribe(0, S("G001"), 1);
        pEscribe(1, S("05/03/2024"), 2);
        m_guion->pEncola(Boton::Aceptar);
        w->pImportaExcelAltas(ruta);
        QCOMPARE(m_guion->dialogos().size(), 1);
        QCOMPARE(m_guion->dialogos().first().mensaje, S("Ocurrió un error en la captura de ficheros"));
        QCOMPARE(m_guion->dialogos().first().titulo, S("Atención"));
        // The detail depends on the kind of damage, so it is just required to be there, while the
        // message and title are the same for all.
        QVERIFY(!m_guion->dialogos().first().texto.isEmpty());
        // A refused book must add nothing, not even rows read before the failure.
        QCOMPARE(w->fLineas().size(), 0);
    }

    // An empty guide left for the (empty) ear tag: one message, back on the guide, and the
    // ear tag is not checked on the way back.
    void guiaVaciaUnSoloAviso() {
        // pCabecera ends on an empty ear tag, so the test goes back to the guide, empties it and
        // moves to the tag again. A single answer is queued: a second message on the return trip
        // would change the list of texts.
        pCabecera();
        w->Campo[20]->setFocus();
        w->Campo[20]->clear();
        m_guion->pEncola(Boton::Aceptar);
        w->Campo[10]->setFocus();
        QApplication::processEvents();
        QCOMPARE(m_guion->textos(), QStringList{S("Este campo no puede ser vacio")});
        QVERIFY(w->Campo[20]->hasFocus());
    }

    // ---- line change and removal ----

    void cambioDeLinea_data() {
        // The two ways of finishing a line: with the check box on, leaving the ear tag is enough;
        // with it off, the line is taken when its last field is left.
        QTest::addColumn<bool>("validacion");
        QTest::newRow("al dejar el crotal") << true;
        QTest::newRow("al dejar la explotación de origen") << false;
    }
    // A double click takes a line into the fields; the change goes back into that line and
    // adds none, the counters stay.
    void cambioDeLinea() {
        QFETCH(bool, validacion);
        pCabecera();
        pLinea(S("ES000000000001"), S("01/01/2024"), S("MACHO"));
        pLinea(S("ES000000000002"), S("01/02/2024"), S("HEMBRA"));
        w->SSCheckValidLin->setChecked(validacion);
        // The grid shows the tags in order, while the list keeps the newest line first. Row 0 of
        // the grid is therefore item 1 of fLineas, the index used in the checks below.
        w->Grid->pSeleccionaFila(0);  // ES...01, second in the list
        const QRect celda = w->Grid->visualRect(w->Grid->currentIndex());
        // The clicks are sent to the middle of the cell; without a valid rectangle they would not
        // land on the row.
        QVERIFY(celda.isValid());
        QTest::mouseClick(w->Grid->viewport(), Qt::LeftButton, {}, celda.center());
        QTest::mouseDClick(w->Grid->viewport(), Qt::LeftButton, {}, celda.center());
        QCOMPARE(w->fTexto(10), S("ES000000000001"));
        QCOMPARE(w->fTexto(12), S("MACHO"));
        QVERIFY(w->Campo[10]->hasFocus());
        w->Campo[19]->setText(S("ORIGEN2"));
        if (validacion) {
            w->Campo[11]->setFocus();
        } else {
            // With the check box off, the tag is left first and then field 19 is left with Tab.
            pEscribe(10, w->fTexto(10), 11);
            w->Campo[19]->setFocus();
            QTest::keyClick(w->Campo[19], Qt::Key_Tab);  // past the last field
        }
        QApplication::processEvents();
        QCOMPARE(m_guion->dialogos().size(), 0);
        QCOMPARE(w->fLineas().size(), 2);
        // The changed line keeps its place in the list, and the other line must not receive the
        // new origin.
        QCOMPARE(w->fLineas()[1].Codigo, S("ES000000000001"));
        QCOMPARE(w->fLineas()[1].ExplotaOrigen, S("ORIGEN2"));
        QCOMPARE(w->fLineas()[0].ExplotaOrigen, QString());
        // One male and one female as before: taking the line out and putting it back must not
        // count the animal twice.
        QCOMPARE(w->fMachos(), 1);
        QCOMPARE(w->fHembras(), 1);
        QCOMPARE(w->fTexto(10), QString());
    }

    // The button asks before removing. No leaves both lines, and Yes takes the animal out of the
    // list and of the count for its sex.
    void borradoDeLinea() {
        pCabecera();
        pLinea(S("ES000000000001"), S("01/01/2024"), S("MACHO"));
        pLinea(S("ES000000000002"), S("01/02/2024"), S("HEMBRA"));
        w->Grid->pSeleccionaFila(1);  // ES...02
        m_guion->pEncola(Boton::No);
        QTest::mouseClick(w->BotonDesel, Qt::LeftButton);
        QCOMPARE(m_guion->textos(), QStringList{S("Desea realmente anular codigo ES000000000002")});
        QCOMPARE(m_guion->dialogos().first().titulo, S("ATENCIÓN"));
        QCOMPARE(w->fLineas().size(), 2);
        m_guion->pEncola(Boton::Si);
        QTest::mouseClick(w->BotonDesel, Qt::LeftButton);
        QCOMPARE(w->fLineas().size(), 1);
        QCOMPARE(w->fLineas().first().Codigo, S("ES000000000001"));
        QCOMPARE(w->fHembras(), 0);
        QCOMPARE(w->LabelTotal->text(), S("1"));
        QVERIFY(w->BotonDesel->isEnabled());
        // The row is selected again because the earlier selection went with the removed line; what
        // is left is now row 0.
        w->Grid->pSeleccionaFila(0);
        m_guion->pEncola(Boton::Si);
        QTest::mouseClick(w->BotonDesel, Qt::LeftButton);
        QCOMPARE(w->fLineas().size(), 0);
        QCOMPARE(w->LabelTotal->text(), S("0"));
        QCOMPARE(w->LabelMachos->text(), S("0"));
        // With no lines left there is nothing to remove, so the button is disabled together with
        // the zero counts.
        QVERIFY(!w->BotonDesel->isEnabled());
    }

    // ---- the farm's entry limits and the dam ----

    void limitesDeEdad_data() {
        // All cases enter on 05/03/2024 with limits of 12 and 2 months. Born on 05/03/2023 the
        // animal is exactly 12 months old and is asked about; born one day later it has 11 full
        // months and is not. Born on 01/02/2024 it has one month, under the minimum. An answer of
        // -1 means that no question is expected.
        QTest::addColumn<QString>("nacimiento");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QString>("pregunta");
        QTest::addColumn<int>("lineas");
        const QString mayor = S("Atención Crotal con edad igual o superior a 12 meses. ¿Desea Continuar (S/N)?");
        const QString menor = S("Atención crotral con edad inferior a la establecida para Altas 2 meses. ¿Desea Continuar (S/N)?");
        QTest::newRow("12 meses, no") << S("05/03/2023") << int(Boton::No) << mayor << 0;
        QTest::newRow("12 meses, sí") << S("05/03/2023") << int(Boton::Si) << mayor << 1;
        QTest::newRow("1 mes, no") << S("01/02/2024") << int(Boton::No) << menor << 0;
        QTest::newRow("1 mes, sí") << S("01/02/2024") << int(Boton::Si) << menor << 1;
        QTest::newRow("11 meses, nada") << S("06/03/2023") << -1 << QString() << 1;
    }
    void limitesDeEdad() {
        QFETCH(QString, nacimiento);
        QFETCH(int, respuesta);
        QFETCH(QString, pregunta);
        QFETCH(int, lineas);
        clsConexionBD& t = gConTablas();
        QVERIFY(t.fEjecuta(S("DELETE FROM TramosAltBaja")));
        QVERIFY(t.fEjecuta(S("INSERT INTO TramosAltBaja (Explotacion, ContaAlta, ContaBaja, MesesMinAlta) "
                             "VALUES ('01', '12', '30', '2')")));
        pCabecera();
        if (respuesta >= 0) m_guion->pEncola(respuesta);
        pLinea(S("ES000000000001"), nacimiento, S("MACHO"));
        // The limits are removed before the comparisons, since a failed one returns from the test
        // and would leave them in force for the following ones.
        QVERIFY(t.fEjecuta(S("DELETE FROM TramosAltBaja")));
        QCOMPARE(m_guion->textos(), pregunta.isEmpty() ? QStringList() : QStringList{pregunta});
        if (!pregunta.isEmpty()) QCOMPARE(m_guion->dialogos().first().titulo, S("ATENCIÓN"));
        QCOMPARE(w->fLineas().size(), lineas);
        // After a No the tag stays in its field with the focus on it, ready to be corrected.
        if (lineas == 0) {
            QVERIFY(w->Campo[10]->hasFocus());
            QCOMPARE(w->fTexto(10), S("ES000000000001"));
        }
    }

    // Animals over the farm's entry age typed one after the other: each is asked about once,
    // answered Yes; each line opens the weights prompt once, when its last field is left.
    void edadPreguntadaUnaVez() {
        // The minimum is 0 here, so just the upper limit can raise a question. Born on 01/01/2023
        // and entered on 05/03/2024, both animals are 14 months old.
        clsConexionBD& t = gConTablas();
        QVERIFY(t.fEjecuta(S("DELETE FROM TramosAltBaja")));
        QVERIFY(t.fEjecuta(S("INSERT INTO TramosAltBaja (Explotacion, ContaAlta, ContaBaja, MesesMinAlta) "
                             "VALUES ('01', '12', '30', '0')")));
        int prompts = 0;
        // Stands in for the weights prompt: it counts the calls and accepts without changing the
        // two values. It holds a reference to the local counter, so it has to be cleared before
        // the test ends.
        gEnganches().pCapMasivaPesos = [&](double&, double&, bool& aceptado) {
            ++prompts;
            aceptado = true;
        };
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        pCabecera();
        const QString pregunta = S("Atención Crotal con edad igual o superior a 12 meses. ¿Desea Continuar (S/N)?");
        auto foco = [&](int campo) { return usuario::fFoco() == w->Campo[campo]; };
        for (const char* codigo : {"ES000000000001", "ES000000000002"}) {
            m_guion->pEncola(Boton::Si);
            usuario::pClic(w->Campo[10]);
            usuario::pTeclea(S(codigo));
            usuario::pTecla(Qt::Key_Tab);
            QVERIFY(foco(11));
            // Just the first animal's data is typed. The second one gets the same data as
            // proposals, so its age is over the limit too.
            if (w->fLineas().isEmpty()) {
                usuario::pTeclea(S("01/01/2023"));
                usuario::pTecla(Qt::Key_Tab);
                usuario::pTeclea(S("M"));
                usuario::pTecla(Qt::Key_Tab);
                usuario::pTeclea(S("01"));
            }
            // on to the last field and out of it, a click back into the birth date on the way
            usuario::pClic(w->Campo[11]);
            // The whole line is walked again from the birth date. The age question was already
            // answered when the tag was left, and passing over these fields must not bring it
            // back.
            for (int campo : {11, 12, 13, 14, 15, 16, 23, 24, 18}) {
                QVERIFY2(foco(campo), qPrintable(QString::number(campo)));
                usuario::pTecla(Qt::Key_Tab);
            }
            QVERIFY(foco(19));
            usuario::pTecla(Qt::Key_Tab);
            QTRY_VERIFY(foco(10));
        }
        QVERIFY(t.fEjecuta(S("DELETE FROM TramosAltBaja")));
        gEnganches().pCapMasivaPesos = nullptr;
        QCOMPARE(w->fLineas().size(), 2);
        QCOMPARE(m_guion->textos(), (QStringList{pregunta, pregunta}));
        QCOMPARE(prompts, 2);
        // The newest line is the second animal, whose birth date was not typed: the date comes
        // from the first one.
        QCOMPARE(w->fLineas().first().FechaNac, S("01/01/2023"));
    }

    // First a dam that doesn't exist, then one that exists but is too young, asked about twice.
    // The check runs on leaving field 18, so each attempt types the code again.
    void madre() {
        pCabecera();
        pLinea(S("ES000000000001"), S("01/01/2024"), S("MACHO"));
        // not in the census of the line's farm
        w->SSCheckValidLin->setChecked(false);
        // Field 10 was emptied when the line was added; the focus is moved to the header before
        // going on to the dam.
        w->Campo[0]->setFocus();  // (back past the emptied ear tag)
        m_guion->pEncola(Boton::Aceptar);
        pEscribe(18, S("ESMADRE0001"), 19);
        QCOMPARE(m_guion->textos(), QStringList{S("CÓDIGO NO EXISTE")});
        QVERIFY(w->Campo[18]->hasFocus());
        // in the census, too young for the farm's dam parameters: the question decides
        clsConexionBD& f = gConFiches();
        // The dam is put both in the census and in the history with the same birth date,
        // 01/06/2023, which makes her nine months old at the entry date.
        QVERIFY(f.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Provisional, FechaNac) "
                             "VALUES ('ESMADRE0001', '0001', '01', 'H', 'A', ?)"),
                           {QDate(2023, 6, 1)}));
        QVERIFY(f.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FecNac, Sexo) "
                             "VALUES (1, 1, 'ESMADRE0001', '01', 'A', ?, 'H')"),
                           {QDate(2023, 6, 1)}));
        // The dam parameters are replaced for this test and removed at the end, so other tests
        // meet no dam question.
        QVERIFY(f.fEjecuta(S("DELETE FROM ParamMadres")));
        QVERIFY(f.fEjecuta(S("INSERT INTO ParamMadres (codigo, EdadMadre, EdadParto, IdExp) VALUES ('01', 20, 10, '01')")));
        // A No holds the focus on the dam to change her, while a Yes lets it go on. The message is
        // compared by its beginning alone, and the record is cleared on each pass to leave one
        // dialog to count.
        for (int respuesta : {int(Boton::No), int(Boton::Si)}) {
            m_guion->pLimpia();
            m_guion->pEncola(respuesta);
            pEscribe(18, S("ESMADRE0001"), 19);
            QCOMPARE(m_guion->dialogos().size(), 1);
            QVERIFY(m_guion->textos().first().startsWith(S("¡ATENCIÓN! CROTAL SIN EDAD SUFICIENTE PARA ASIGNARLE UNA CRÍA.")));
            QCOMPARE(w->Campo[18]->hasFocus(), respuesta == Boton::No);
        }
        QVERIFY(f.fEjecuta(S("DELETE FROM ParamMadres")));
    }

    // A scanner's birth data in the birth-date field: date, sex and breed, the line added at once.
    void lecturaDeNacimiento() {
        // The window turns the scanner's breed code into the program's through this file in the
        // program folder: 34 stands for breed 02 here. It is written before the scan is read and
        // removed at the end.
        QFile conversion(fRutaEnCarpeta(fCarpetaPrograma(), S("RazaFra.Qen")));
        QVERIFY(conversion.open(QIODevice::WriteOnly));
        conversion.write("34 02  \r\n56 01  \r\n");
        conversion.close();
        pCabecera();
        // With the check box off, leaving the tag doesn't try to add a line that has no birth data
        // yet. It is turned on again before the scan, so that leaving the birth date adds the
        // line.
        w->SSCheckValidLin->setChecked(false);
        w->Campo[10]->setFocus();
        pEscribe(10, S("ES000000000007"), 11);
        QCOMPARE(w->fLineas().size(), 0);
        w->SSCheckValidLin->setChecked(true);
        // The scan "15062023F34" is taken apart as the date 15/06/2023, F for female and 34, which
        // the file turns into breed 02. The gain of 1.1 is then the one for females of that breed.
        pEscribe(11, S("15062023F34"), 12);
        QCOMPARE(m_guion->dialogos().size(), 0);
        QCOMPARE(w->fLineas().size(), 1);
        const tLineaAlta& l = w->fLineas().first();
        QCOMPARE(l.Codigo, S("ES000000000007"));
        QCOMPARE(l.FechaNac, S("15/06/2023"));
        QCOMPARE(l.Sexo, S("HEMBRA"));
        QCOMPARE(l.Raza, S("02"));
        QCOMPARE(l.Ganancia, 1.1);
        QFile::remove(conversion.fileName());
    }

    // ---- entry costs ----

    void gastosDeEntrada_data() {
        // Farm 01 is given two concepts and farm 02 one, hence the last column. With the animals
        // in a farm other than the working one, a question comes before the grid and its title
        // shows "Varias Guias" in place of the guide.
        QTest::addColumn<QString>("granja");
        QTest::addColumn<bool>("pregunta");
        QTest::addColumn<QString>("guia");
        QTest::addColumn<int>("conceptos");
        QTest::newRow("granja de trabajo") << S("1") << false << S("GUIA1") << 2;
        QTest::newRow("otra granja") << S("2") << true << S("Varias Guias") << 1;
    }
    // The costs typed in the grid are imputed by the save, once, with the entry's N, into the
    // animals' own farm.
    void gastosDeEntrada() {
        QFETCH(QString, granja);
        QFETCH(bool, pregunta);
        QFETCH(QString, guia);
        QFETCH(int, conceptos);
        QVERIFY(fConcepto(S("01"), S("GC1"), S("TRANSPORTE")));
        QVERIFY(fConcepto(S("01"), S("GC2"), S("VETERINARIO")));
        QVERIFY(fConcepto(S("02"), S("GC1"), S("TRANSPORTE")));
        pCabecera();
        // The farm left by pCabecera is typed over before the first line, since the lines take it
        // from field 22.
        w->Campo[0]->setFocus();
        pEscribe(22, granja, 10);
        for (const char* c : {"ES000000000001", "ES000000000002", "ES000000000003"})
            pLinea(S(c), S("01/01/2024"), S("MACHO"));
        QCOMPARE(w->fLineas().size(), 3);
        if (pregunta) m_guion->pEncola(Boton::Si);
        QString titulo;
        int filas = -1;
        // The task link doesn't return until the grid is closed, so this is queued beforehand and
        // runs inside the grid's event loop. It types 90 as the first concept's amount and presses
        // the button that saves.
        QTimer::singleShot(0, [&] {
            auto* g = qobject_cast<frmConsGastComunes*>(QApplication::activeModalWidget());
            QVERIFY(g);
            titulo = g->windowTitle();
            filas = g->fRejilla()->rowCount();
            g->fRejilla()->pPonTexto(0, 2, S("90"));
            g->fBoton(2)->click();
        });
        w->TaskPanel->pPulsa(0, 2);
        if (pregunta) {
            QCOMPARE(m_guion->dialogos().size(), 1);
            QCOMPARE(m_guion->dialogos().first().titulo, S("Varias Explotaciones"));
            QCOMPARE(m_guion->dialogos().first().texto, S("¿Desea Continuar?"));
        } else {
            QCOMPARE(m_guion->dialogos().size(), 0);
        }
        QCOMPARE(titulo, S("Gastos de Entrada Guia...: ") + guia);
        QCOMPARE(filas, conceptos);
        // One item for each animal and concept: 6 in the working farm, 3 in the other.
        QCOMPARE(w->mGastos.size(), 3 * conceptos);
        // nothing stored until the entry is saved
        QCOMPARE(fCuentaGranja(S("0") + granja, S("SELECT COUNT(*) FROM ImpGastComun")), 0);
        m_guion->pLimpia();
        w->chkHistor->setChecked(true);
        m_guion->pEncolaVarias(2, Boton::Si);
        m_guion->pEncola(Boton::No);
        w->LPBoton(2);
        QCOMPARE(w->fLineas().size(), 0);
        // The 90 typed for the first concept is shared by the three animals, 30 each, and stored
        // in the animals' own farm.
        QCOMPARE(fCuentaGranja(S("0") + granja,
                                     S("SELECT COUNT(*) FROM ImpGastComun WHERE codigo = 'GC1' AND Importe = 30 AND IdExp = ?"),
                                     {S("0") + granja}),
                 3);
        QCOMPARE(fCuentaGranja(S("0") + granja, S("SELECT COUNT(*) FROM Ganado WHERE IdExp = ?"), {S("0") + granja}), 3);
        // The save for farm 02 works on another file, and the main connection must be back on its
        // own one afterwards.
        QVERIFY(gConFiches().fEsPrincipal());
    }

    // The grid left without saving: nothing to impute (not one empty item per animal).
    void gastosCancelados() {
        // A concept has to exist so that the grid has a row to leave unsaved.
        QVERIFY(fConcepto(S("01"), S("GC1"), S("TRANSPORTE")));
        pCabecera();
        pLinea(S("ES000000000001"), S("01/01/2024"), S("MACHO"));
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto* g = qobject_cast<frmConsGastComunes*>(QApplication::activeModalWidget());
            QVERIFY(g);
            visto = true;
            g->fBoton(0)->click();
        });
        w->TaskPanel->pPulsa(0, 2);
        // An empty list proves something just if the grid did open, which this flag confirms.
        QVERIFY(visto);
        QCOMPARE(w->mGastos.size(), 0);
    }

    // Two animals of different farms are put in one entry, and farm 02 has a concept that farm 01
    // lacks. The costs can't share one grid, so a message is given in its place and nothing is
    // prepared.
    void gastosComunesDiferentes() {
        QVERIFY(fConcepto(S("01"), S("GC1"), S("TRANSPORTE")));
        QVERIFY(fConcepto(S("02"), S("GC1"), S("TRANSPORTE")));
        QVERIFY(fConcepto(S("02"), S("GC2"), S("VETERINARIO")));
        pCabecera();
        pLinea(S("ES000000000001"), S("01/01/2024"), S("MACHO"));
        // A second line normally keeps the farm of the first. This box is checked before the farm
        // is changed to 2, and the new line then takes 02.
        w->chkCambio->setChecked(true);
        w->Campo[0]->setFocus();
        pEscribe(22, S("2"), 10);
        pLinea(S("ES000000000002"), S("01/01/2024"), S("MACHO"));
        QCOMPARE(w->fLineas().first().IdExp, S("02"));
        m_guion->pEncola(Boton::Aceptar);
        w->TaskPanel->pPulsa(0, 2);
        QCOMPARE(m_guion->textos(), QStringList{S("Los Gastos Comunes de las Explotacion son Diferentes")});
        QCOMPARE(m_guion->dialogos().first().titulo, S("Gastos Comunes Diferentes"));
        QCOMPARE(w->mGastos.size(), 0);
        QVERIFY(gConFiches().fEsPrincipal());
    }

    // ---- the reader-file check ----

    void verificacionM90_data() {
        // The records are 16 characters wide with the reading at the right: a full tag after two
        // blanks, or just the last four figures after twelve.
        QTest::addColumn<QByteArray>("lecturas");
        QTest::addColumn<QStringList>("marcadas");
        QTest::newRow("todas leídas") << QByteArray("  ES000000000001\r\n            0002\r\n") << QStringList();
        QTest::newRow("una sin leer") << QByteArray("  ES000000000001\r\n") << QStringList{S("ES000000000002")};
    }
    void verificacionM90() {
        QFETCH(QByteArray, lecturas);
        QFETCH(QStringList, marcadas);
        pCabecera();
        pLinea(S("ES000000000001"), S("01/01/2024"), S("MACHO"));
        pLinea(S("ES000000000002"), S("01/01/2024"), S("MACHO"));
        QString base;
        const QString carpeta = fCreaCarpetasLector(S("01"), base);
        QFile lector(QDir(carpeta).filePath(S("LLEGADA.M90")));
        QVERIFY(lector.open(QIODevice::WriteOnly));
        lector.write(lecturas);
        lector.close();
        // An archive left by an earlier case would make the checks on the filed copy meaningless.
        QFile::remove(QDir(carpeta).filePath(S("FicAltas/GUIA1.M90")));
        QStringList pedidos;
        // Stands in for the choosing window: it notes the animals it is handed and gives back the
        // file name. Like the printer function below it refers to locals of this test, so both are
        // cleared once the link has been pressed.
        gEnganches().frmCompM90 = [&](clsColeccion<clsM90>& c, QString& fichero) {
            for (const clsM90& m : c) pedidos << m.mNumIden;
            fichero = S("LLEGADA.M90");
        };
        QTemporaryDir dir;
        int impresos = 0;
        std::unique_ptr<QPdfWriter> pdf;
        w->fImpresoraLector = [&]() -> QPagedPaintDevice* {
            ++impresos;
            pdf = std::make_unique<QPdfWriter>(dir.filePath(S("m90.pdf")));
            return pdf.get();
        };
        // The link's state is worked out again now that the hook is set; without a picker it stays
        // disabled.
        w->pHabilitaPanel();
        QVERIFY(w->TaskPanel->fEnlaceHabilitado(0, 1));
        w->TaskPanel->pPulsa(0, 1);
        gEnganches().frmCompM90 = nullptr;
        w->fImpresoraLector = nullptr;
        // The animals are handed over in the order of the list, newest first.
        QCOMPARE(pedidos, (QStringList{S("ES000000000002"), S("ES000000000001")}));
        QStringList conMarca;
        for (const tLineaAlta& l : w->fLineas())
            if (l.Marca == QLatin1String("VERIFM90")) conMarca << l.Codigo;
        QCOMPARE(conMarca, marcadas);
        // the grid shows the mark as its picture, not as a word
        const clsModeloReport* m = w->Grid->fModelo();
        // The mark is kept as a word in the line, but column 16 must show an empty text with an
        // icon, and the icon just on the animals not read.
        for (int fila = 0; fila < m->fNumFilas(); ++fila) {
            const QModelIndex i = m->fIndiceDe(fila, 16);
            QCOMPARE(m->fTexto(fila, 16), QString());
            QCOMPARE(!m->data(i, Qt::DecorationRole).value<QIcon>().isNull(), marcadas.contains(m->fTexto(fila, 0)));
        }
        // The listing is printed when some animal was not read; with all of them read, no printer
        // is asked for.
        QCOMPARE(impresos, marcadas.isEmpty() ? 0 : 1);
        if (!marcadas.isEmpty()) {
            // The writer is destroyed first so that the file is finished before its text is read.
            pdf.reset();
            const QString texto = clsFicherosInforme::fTextoPdf(dir.filePath(S("m90.pdf")));
            QVERIFY2(texto.contains(S("LISTADO DE ANIMALES NO COINCIDENTES CON FICHERO DE COMPROBACIÓN")), qPrintable(texto));
            QVERIFY(texto.contains(S("Nº DE GUIA DE ALTA.... GUIA1")));
            QVERIFY(texto.contains(S("ES000000000002")));
            QVERIFY(!texto.contains(S("ES000000000001")));
            QVERIFY(texto.contains(S("Pág.- 1")));
        }
        // filed under the guide, gone from the reader folder
        QVERIFY(!QFile::exists(lector.fileName()));
        QFile archivado(QDir(carpeta).filePath(S("FicAltas/GUIA1.M90")));
        QVERIFY(archivado.open(QIODevice::ReadOnly));
        QCOMPARE(archivado.readAll(), lecturas);
        QCOMPARE(m_guion->dialogos().size(), 0);
    }

    // The data exchange's check window itself from the task link, worked as the user does: a
    // file clicked in its list and checked by its button, once or on a second file. Every grid
    // animal read (a lower-case full tag, a short read by its ending) gives "COMPROBACIÓN
    // OK!!!"; an animal not read is listed with its place and told; a second file's check
    // leaves its own marks only. The file last checked goes on to the entry's own check (its
    // listing of the animals not read) and is filed under the guide.
    void verificacionM90Ventana_data() {
        QTest::addColumn<QByteArray>("primero");  // LLEGADA2.M90
        QTest::addColumn<QByteArray>("segundo");  // LLEGADA3.M90, checked after the first when not empty
        QTest::addColumn<QStringList>("lineas");  // lComprueba after the last check
        QTest::addColumn<int>("avisos");          // "COMPROBACIÓN DE ALTAS CON ERRORES" told
        QTest::addColumn<QStringList>("leidas");  // the collection's items found
        QTest::addColumn<QStringList>("marcadas");  // the entry's lines marked not read
        // The number after the bar is the animal's place in the collection, which is newest first:
        // ES000000000002 has place 1 and ES000000000001 place 2. In the last case the first file
        // lacks 0002 and the second lacks 0001, so two warnings are told but just the second
        // file's result remains.
        QTest::newRow("todas leídas") << QByteArray("  es000000000001\r\n            0002\r\n") << QByteArray()
                                      << QStringList{S("COMPROBACIÓN OK!!!|")} << 0
                                      << QStringList{S("ES000000000001"), S("ES000000000002")} << QStringList();
        QTest::newRow("una sin leer") << QByteArray("  ES000000000001\r\n") << QByteArray()
                                      << QStringList{S("ES000000000002|1")} << 1 << QStringList{S("ES000000000001")}
                                      << QStringList{S("ES000000000002")};
        QTest::newRow("un segundo fichero")
            << QByteArray("  ES000000000001\r\n") << QByteArray("  ES000000000002\r\n")
            << QStringList{S("ES000000000001|2")} << 2 << QStringList{S("ES000000000002")}
            << QStringList{S("ES000000000001")};
    }
    void verificacionM90Ventana() {
        QFETCH(QByteArray, primero);
        QFETCH(QByteArray, segundo);
        QFETCH(QStringList, lineas);
        QFETCH(int, avisos);
        QFETCH(QStringList, leidas);
        QFETCH(QStringList, marcadas);
        pCabecera();
        pLinea(S("ES000000000001"), S("01/01/2024"), S("MACHO"));
        pLinea(S("ES000000000002"), S("01/01/2024"), S("MACHO"));
        QString base;
        const QString carpeta = fCreaCarpetasLector(S("01"), base);
        // Gives true when every byte was written, so a short write fails the test before the
        // window is opened.
        auto escribe = [&](const char* nombre, const QByteArray& datos) {
            QFile f(QDir(carpeta).filePath(S(nombre)));
            return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(datos) == datos.size();
        };
        QVERIFY(escribe("LLEGADA2.M90", primero));
        if (!segundo.isEmpty()) QVERIFY(escribe("LLEGADA3.M90", segundo));
        QFile::remove(QDir(carpeta).filePath(S("FicAltas/GUIA1.M90")));
        QTemporaryDir dir;
        std::unique_ptr<QPdfWriter> pdf;
        w->fImpresoraLector = [&]() -> QPagedPaintDevice* {
            pdf = std::make_unique<QPdfWriter>(dir.filePath(S("m90.pdf")));
            return pdf.get();
        };
        // Puts the real check window behind the link. The two hooks are set back to null after the
        // link returns, because the next tests expect to start without it.
        pRegistraVentanasIntercambio();
        m_guion->pEncolaVarias(avisos, Boton::Aceptar);
        QStringList vistas;
        QString total;
        // Queued before the link is pressed and run inside the window's event loop. It then waits
        // for the window to be the active modal one before it touches its controls.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<frmCompM90*>(QApplication::activeModalWidget()));
            auto* d = qobject_cast<frmCompM90*>(QApplication::activeModalWidget());
            auto comprueba = [&](const char* nombre) {
                // The file is found by the name stored in the item's data and not by its position,
                // as other files may be in the folder.
                QTreeWidgetItem* it = nullptr;
                for (int i = 0; i < d->Lista->topLevelItemCount(); ++i)
                    if (d->Lista->topLevelItem(i)->data(0, Qt::UserRole).toString() == S(nombre))
                        it = d->Lista->topLevelItem(i);
                QVERIFY2(it, nombre);
                QTest::mouseClick(d->Lista->viewport(), Qt::LeftButton, {}, d->Lista->visualItemRect(it).center());
                // Read after the file is selected and before the next one is, so in the end it
                // holds the total of the last file checked.
                total = d->TotalFic->text();
                QTest::mouseClick(d->xpMenuSupKlimo1->fBoton(1), Qt::LeftButton);
            };
            comprueba("LLEGADA2.M90");
            if (!segundo.isEmpty()) comprueba("LLEGADA3.M90");
            for (int i = 0; i < d->lComprueba->topLevelItemCount(); ++i)
                vistas << d->lComprueba->topLevelItem(i)->text(0) + S("|") + d->lComprueba->topLevelItem(i)->text(1);
            QTest::mouseClick(d->xpMenuSupKlimo1->fBoton(0), Qt::LeftButton);
        });
        w->pHabilitaPanel();
        QVERIFY(w->TaskPanel->fEnlaceHabilitado(0, 1));
        w->TaskPanel->pPulsa(0, 1);
        w->fImpresoraLector = nullptr;
        gEnganches().frmCompM90 = nullptr;
        gEnganches().frmDatTerminal = nullptr;
        QCOMPARE(vistas, lineas);
        // The files have one reading per line, so their line ends give the number of animals
        // expected.
        QCOMPARE(total, S("Total Animales ") + QString::number(QByteArray(segundo.isEmpty() ? primero : segundo).count('\n')));
        QCOMPARE(m_guion->textos(), QStringList(avisos, S("COMPROBACIÓN DE ALTAS CON ERRORES")));
        for (const auto& dlg : m_guion->dialogos()) QCOMPARE(dlg.titulo, S("ATENCION"));
        QStringList encontradas, conMarca;
        for (const clsM90& m : w->mLector)
            if (m.bExiste) encontradas << m.mNumIden;
        // The collection is newest first; sorting makes the comparison depend on which animals
        // were found and not on their order.
        encontradas.sort();
        QCOMPARE(encontradas, leidas);
        for (const tLineaAlta& l : w->fLineas())
            if (l.Marca == QLatin1String("VERIFM90")) conMarca << l.Codigo;
        QCOMPARE(conMarca, marcadas);
        // the file last checked is the one filed under the guide
        const QString ultimo = segundo.isEmpty() ? S("LLEGADA2.M90") : S("LLEGADA3.M90");
        QVERIFY(!QFile::exists(QDir(carpeta).filePath(ultimo)));
        QFile archivado(QDir(carpeta).filePath(S("FicAltas/GUIA1.M90")));
        QVERIFY(archivado.open(QIODevice::ReadOnly));
        QCOMPARE(archivado.readAll(), segundo.isEmpty() ? primero : segundo);
        // Just the last file checked is moved to the archive. The first one stays in the folder
        // when a second was checked, and it is removed here so that it doesn't appear in later
        // lists.
        QCOMPARE(QFile::exists(QDir(carpeta).filePath(S("LLEGADA2.M90"))), !segundo.isEmpty());
        QFile::remove(QDir(carpeta).filePath(S("LLEGADA2.M90")));
    }

    // From the task link: without any reader file the check window says so and nothing is
    // filed; closed without a check, the entry files nothing and marks nothing.
    void verificacionM90VentanaSinComprobar() {
        // Two visits through the same link, first with no reader file and then with one that is
        // left unchecked.
        pCabecera();
        pLinea(S("ES000000000001"), S("01/01/2024"), S("MACHO"));
        QString base;
        const QString carpeta = fCreaCarpetasLector(S("01"), base);
        QDir d(carpeta);
        // The folder is shared with the other reader tests, so their files are removed for the
        // window to find none. Both spellings of the extension are asked for.
        for (const QString& f : d.entryList({S("*.M90"), S("*.m90")}, QDir::Files)) QVERIFY(d.remove(f));
        QFile::remove(d.filePath(S("FicAltas/GUIA1.M90")));
        pRegistraVentanasIntercambio();
        w->pHabilitaPanel();
        m_guion->pEncola(Boton::Aceptar);
        w->TaskPanel->pPulsa(0, 1);
        QCOMPARE(m_guion->textos(), QStringList{S("No existen ficheros para contrastar")});
        QVERIFY(!QFile::exists(d.filePath(S("FicAltas/GUIA1.M90"))));

        // The file holds a tag that isn't in the entry: had it been checked, the entry's one
        // animal would be marked as not read.
        QFile f(d.filePath(S("LLEGADA4.M90")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("  ES000000000009\r\n");
        f.close();
        m_guion->pLimpia();
        bool vista = false;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<frmCompM90*>(QApplication::activeModalWidget()));
            auto* v = qobject_cast<frmCompM90*>(QApplication::activeModalWidget());
            vista = true;
            QTest::mouseClick(v->xpMenuSupKlimo1->fBoton(0), Qt::LeftButton);
        });
        w->TaskPanel->pPulsa(0, 1);
        gEnganches().frmCompM90 = nullptr;
        gEnganches().frmDatTerminal = nullptr;
        QVERIFY(vista);
        QVERIFY(m_guion->textos().isEmpty());
        // The file stays where it was, with no copy under the guide: closing the window is not the
        // same as choosing the file.
        QVERIFY(QFile::exists(f.fileName()));
        QVERIFY(!QFile::exists(d.filePath(S("FicAltas/GUIA1.M90"))));
        for (const tLineaAlta& l : w->fLineas()) QVERIFY(l.Marca != QLatin1String("VERIFM90"));
        QVERIFY(f.remove());
    }

    // Page numbers go on from one check to the next; a guide that is no plain file name files
    // nothing and the reader file stays.
    void verificacionM90Paginas() {
        // Calls the check directly, without the window, with one line whose tag isn't in the file.
        // Both passes therefore print a listing.
        QString base;
        const QString carpeta = fCreaCarpetasLector(S("01"), base);
        const QString ruta = QDir(carpeta).filePath(S("PAGINAS.M90"));
        const QVector<QStringList> lineas{{S("ES000000000009"), S("01/01/2024"), S("MACHO")}};
        // Declared outside the loop because it carries the page number from one check to the next;
        // a new one on each pass would print page 1 twice.
        tListadoLector listado;
        QTemporaryDir dir;
        for (int vez = 1; vez <= 2; ++vez) {
            // Written again on every pass, since the first one moves the file to the archive.
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("  ES000000000001\r\n");
            f.close();
            const QString pdf = dir.filePath(S("p%1.pdf").arg(vez));
            std::unique_ptr<QPdfWriter> escritor;
            QVector<int> noLeidas;
            clsAvisos avisos;
            QVERIFY(pCompruebaFicheroM90(S("PAGINAS.M90"), lineas, tColumnasLector{0, 2}, vez == 1 ? S("G9") : S("../G9"),
                                         listado, [&]() -> QPagedPaintDevice* {
                                             escritor = std::make_unique<QPdfWriter>(pdf);
                                             return escritor.get();
                                         },
                                         noLeidas, avisos));
            QVERIFY(avisos.fVacio());
            escritor.reset();
            QCOMPARE(noLeidas, QVector<int>{0});
            QVERIFY(clsFicherosInforme::fTextoPdf(pdf).contains(S("Pág.- %1").arg(vez)));
            // The first pass files it under G9 and the reader file is gone; the second has the
            // guide "../G9", which would lead out of the archive folder, and the file stays.
            QCOMPARE(QFile::exists(ruta), vez == 2);
        }
        QVERIFY(QFile::exists(QDir(carpeta).filePath(S("FicAltas/G9.M90"))));
        QFile::remove(ruta);
    }

    // Gathers the refusals of the reader check and of the cost step, ending with the rule that
    // decides whether a reading belongs to a tag.
    void verificacionM90SinFichero() {
        pCabecera();
        pLinea(S("ES000000000001"), S("01/01/2024"), S("MACHO"));
        // A name that leads out of the reader folder gets the same answer as a file that isn't
        // there.
        for (const char* nombre : {"NOESTA.M90", "../Fuera.M90"}) {
            m_guion->pLimpia();
            m_guion->pEncola(Boton::Aceptar);
            QVERIFY(!w->pCompruebaFicheroM90(S(nombre)));
            QCOMPARE(m_guion->textos(), QStringList{S("El fichero ") + S(nombre) + S(" no existe")});
        }
        // without the picker of the data exchange the check is not offered
        gEnganches().frmCompM90 = nullptr;
        w->pHabilitaPanel();
        QVERIFY(!w->TaskPanel->fEnlaceHabilitado(0, 1));
        // two lines with one ear tag: the collection refuses the second
        clsColeccion<clsM90> c;
        clsAvisos avisos;
        m_guion->pLimpia();
        // "es1" counts as a repeat of "ES1", so upper and lower case make no difference to the
        // key.
        QVERIFY(!fColeccionLector({S("ES1"), S("ES2"), S("es1")}, c, avisos));
        QVERIFY(m_guion->dialogos().isEmpty());  // the window shows it
        QCOMPARE(avisos.fAvisos().size(), 1);
        QVERIFY(avisos.fAvisos().first().mensaje.endsWith(QLatin1Char('\r') + S("Cargando Colección")));
        QCOMPARE(avisos.fAvisos().first().titulo, S("ERROR"));
        // The refusal leaves nothing behind: the two tags accepted before the repeated one are
        // dropped as well.
        QCOMPARE(c.size(), 0);
        // the cost step refuses a repeated ear tag before its grid opens: nothing to impute
        bool grid = false;
        const auto hook = gEnganches().fPreparaGastosEntrada;
        gEnganches().fPreparaGastosEntrada = [&grid](clsColeccion<clsGastosComunes>&, const QString&, const QString&,
                                                     int) { return grid = true; };
        clsColeccion<clsGastosComunes> gastos;
        clsGastosComunes previo;
        // An item from an earlier preparation is put in on purpose: the refused step must empty
        // the collection, or old costs would be imputed with the entry.
        previo.mNumIden = S("ES9");
        QVERIFY(gastos.fAnade(previo, S("ES9")));
        // The warnings of the previous check are dropped so that the comparison below sees just
        // the one from this step.
        avisos.fSuelta();
        const bool preparado =
            fPreparaGastosEntrada({{S("ES1"), S("01")}, {S("ES1"), S("01")}}, S("01"), S("G1"), 1, gastos, avisos);
        gEnganches().fPreparaGastosEntrada = hook;
        QVERIFY(!preparado);
        QVERIFY(!grid);
        QCOMPARE(gastos.size(), 0);
        QVERIFY(m_guion->dialogos().isEmpty());
        QCOMPARE(fTextosAvisos(avisos), QStringList{fTextoColeccionRepetida()});
        QVERIFY(fTextoColeccionRepetida().endsWith(QLatin1Char('\r') + S("Cargando Colección")));
        // a blank record reads no animal; a short numeric reading is the end of a tag
        QVERIFY(!fLecturaDeCrotal(S("   "), S("ES000000000001")));
        QVERIFY(fLecturaDeCrotal(S("0001"), S("ES000000000001")));
        QVERIFY(!fLecturaDeCrotal(S("0002"), S("ES000000000001")));
        QVERIFY(fLecturaDeCrotal(S("es000000000001"), S("ES000000000001")));
    }
};

// The application object has to exist before any window is created. The class is handed over as a
// type so that it can be built anew with the engine to be tested, and the result is the program's
// exit code.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_altacompra>(argc, argv);
}
#include "tst_altacompra.moc"
