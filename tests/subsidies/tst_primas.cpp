// The selection of the animals of a slaughter-premium and of a quality-beef application, driven
// offscreen from commands 1130 and 1142 on both back-ends: the criteria as a user leaves them
// blank, whole months of stay against the retention band, animals already applied for, the
// checks of the criterion rows, a missing retention band, animals added by ear tag and removed,
// carcass weights, the file number drawn from the counter (also by two processes at once), the
// quality window's certified filter, limit and attached documents; and the annex work tables of
// both kinds of application in every region, with the sheets of an application.
//
// The program re-invokes itself: tst_primas --expediente <folder> (draws a file number when told
// on its input and prints it), --temporal <folder> <file number> (fills TempSacri, prints its
// rows, waits, prints them again).

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

#include "ProcesoHijo.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "framework/ui/Formularios.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "shell/Comandos.h"
#include "shell/ui/clsMensajesQt.h"
#include "subsidies/SeleccionPrimas.h"
#include "subsidies/TemporalesPrimas.h"
#include "subsidies/ui/APrimSac.h"
#include "subsidies/ui/VentanasPrimas.h"
#include "subsidies/ui/frmLisPrimSacCalidad.h"
#include "platform/TextoFuente.h"

namespace {
// A text that does not match dd/MM/yyyy gives an invalid date and no error, so the literals passed
// here have to be well formed.
QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }
QString fHoy() { return QDate::currentDate().toString(S("dd/MM/yyyy")); }
QString fAnio() { return QString::number(QDate::currentDate().year()); }

// Line number of the last exit written to HistGana. It is not set back between tests, since init
// empties the table, and it keeps growing so that a later call always means a later line of the
// book.
int gLinea = 0;
// An exit line of farm 99 (it carries the entry date).
bool fSalida(const QString& codigo, const QDate& nacimiento, const QDate& alta, const QDate& baja,
             const QString& sexo = S("M"), const QString& raza = S("01"), const QVariant& seCertifica = QVariant(),
             const QString& destino = S("D1"), const QString& causa = S("C1")) {
    // Raised before the insert because the same number serves as NumLinea and NumRegis.
    ++gLinea;
    // All lines go on sheet 1 with baja as both Fecha and FechaBaja, and NumAbre takes the last
    // four characters of the ear tag: "ES0001" gives "0001". With the default seCertifica the
    // column stays NULL, a case the quality window treats apart from "S" and "N".
    return gConFiches().fEjecuta(
        S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, NumAbre, IdExp, Alta_Baja, Fecha, FechaAlta, "
          "CausaAlta, Procedencia, GuiaAlta, FechaBaja, CausaBaja, Destino, GuiaBaja, Sexo, Raza, FecNac, seCertifica) "
          "VALUES (1, ?, ?, ?, ?, '99', 'B', ?, ?, 'C1', 'D1', 'GA-1', ?, ?, ?, 'GB-1', ?, ?, ?, ?)"),
        {gLinea, gLinea, codigo, codigo.right(4), baja, alta, baja, causa, destino, sexo, raza, nacimiento, seCertifica});
}

// An animal of a saved application.
bool fSolicitado(const QString& tabla, const QString& expediente, const QString& codigo, int edad = 10,
                 double peso = 0, const QDate& baja = D("01/06/2020"), int hoja = 1, int hojaBaja = 2) {
    // The table name is joined to the text because a placeholder can stand only for a value.
    // FecNac is the same for every animal whatever edad says, so the band an animal falls in
    // during the work table tests follows from the stored Edad.
    return gConFiches().fEjecuta(S("INSERT INTO ") + tabla +
                                     S(" (Expediente, Codigo, IdExp, Edad, FecNac, FechaBaja, Peso, NumHoja, NumHojaBaja) "
                                       "VALUES (?, ?, '99', ?, ?, ?, ?, ?, ?)"),
                                 {expediente, codigo, edad, D("01/01/2019"), baja, peso, hoja, hojaBaja});
}

// File numbers are texts of 18 digits: 7 becomes seventeen zeros and a 7. At equal width their
// text order is also their numeric order, which the sorted comparison of two drawn numbers relies
// on.
QString fExp(int n) { return QString::number(n).rightJustified(18, QLatin1Char('0')); }

// The child that draws a file number when it reads "ya".
int fDibujaExpediente(const QStringList& a) {
    // The child has no user, so its messages go to a silent receiver; a real box would leave the
    // parent waiting until its time ran out.
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    // The exit code tells the parent where the child stopped: 2 the session did not open, 5
    // something other than "ya" was read, 3 the number was refused, 0 all went well.
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    QTextStream salida(stdout);
    salida << "listo\n";
    // The stream is buffered. Without the flush the parent would not see "listo", and each process
    // would be waiting for the other.
    salida.flush();
    QTextStream entrada(stdin);
    // Blocks until the parent writes. This lets it bring several children to the same point before
    // releasing them together.
    if (entrada.readLine() != QLatin1String("ya")) return 5;
    QString e;
    int error = 0;
    QString descripcion;
    // The number goes in empty, which asks for a new one from the counter, and comes back in the
    // same variable. It is printed even on a refusal; the exit code tells the cases apart.
    const ExpedientePrima r = fVerificaExpedientePrima(fPrimaSacrificio(), e, error, descripcion);
    salida << "numero " << e << "\n";
    salida.flush();
    pCierraSesionPrueba();
    return r == ExpedientePrima::Correcto ? 0 : 3;
}

// The child that holds the counter row locked until it reads a line.
int fBloqueaContador(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    QTextStream salida(stdout);
    {
        // The unit of work lives just for this block. The row stays locked while the child waits
        // for its input inside it, and the lock ends with the block, before the session is closed.
        UnidadTrabajo unidad(gConTablas());
        QVector<QVector<QVariant>> filas;
        if (!unidad.fValida() ||
            !fLeeBloqueando(gConTablas(), S("SELECT UltExpediente FROM ConExptesSacri WHERE Explotacion = '99'"), {},
                            filas))
            return 3;
        salida << "retenido\n";
        salida.flush();
        QTextStream entrada(stdin);
        // What the line says does not matter, and the end of the input also ends the wait, so the
        // row is not held on after the parent has closed the pipe.
        entrada.readLine();
    }
    pCierraSesionPrueba();
    return 0;
}

// Puts the rows on one line, such as "1:A1,2:A2", because the child sends them to its parent by
// lines. An empty table gives an empty text.
QString fFilasTempSacri() {
    QStringList r;
    for (const QStringList& f : fFilasTexto(gConFiches2(), S("SELECT NumReg, Codigo01 FROM TempSacri ORDER BY NumReg")))
        r << f.join(S(":"));
    return r.join(S(","));
}

// The child that fills the annex work table of an application and holds its session open.
int fLlenaTemporal(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    QTextStream salida(stdout);
    // Starts as false so that the exit code 0 at the end can come only from a fill that set it.
    bool ok = false;
    clsAvisos avisos;
    pGeneraTempSacri(a.value(3), S(""), ok, avisos);
    salida << "lleno " << fFilasTempSacri() << "\n";
    salida.flush();
    QTextStream entrada(stdin);
    if (entrada.readLine() != QLatin1String("ya")) return 5;
    // Read again after the parent has filled its own table. The same rows as under "lleno" mean
    // that the other session's fill did not reach this one.
    salida << "sigue " << fFilasTempSacri() << "\n";
    salida.flush();
    pCierraSesionPrueba();
    return ok ? 0 : 3;
}

// Runs this same program in one of its child modes. Its error output goes straight to the console,
// while the standard output stays in the pipe for the parent to read. The process belongs to
// padre, so a test that returns early destroys it, and QProcess kills a child that is still
// running.
QProcess* fHijo(QObject* padre, const QStringList& argumentos) {
    auto* p = new QProcess(padre);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationFilePath(), argumentos);
    return p;
}

// Collects output until the prefix and a line end after it have both arrived, then returns the
// line from the prefix on, without its end. Text read beyond that line is lost with the local
// buffer, so ask the child for one reply at a time.
QString fLeeLinea(QProcess* p, const char* prefijo) {
    QByteArray leido;
    for (;;) {
        leido += p->readAll();
        const int i = leido.indexOf(prefijo);
        if (i >= 0 && leido.indexOf('\n', i) > i) return QString::fromUtf8(leido.mid(i, leido.indexOf('\n', i) - i));
        // Gives up after a minute without new output, or when the process has ended, with an empty
        // text that the caller's comparison then rejects.
        if (!p->waitForReadyRead(60000)) return QString();
    }
}
}  // namespace

// Each test starts from the data rebuilt by init, opens a window through fAbre, drives it as a
// user would and checks its grid, its totals and the databases. The later tests call the work
// table functions directly, without a window.
class tst_primas : public QObject {
    Q_OBJECT
public:
    explicit tst_primas(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;

    // Opens the window of a command and returns it as type T: 1130 is the slaughter window, and
    // 1142 has to be asked for as frmLisPrimSacCalidad if its own controls are needed. The test
    // does not delete it; cleanup closes what is open.
    template <class T = APrimSac>
    T* fAbre(long comando = 1130) {
        return fAbreComando<T>(m_anfitrion, comando);
    }
    // Texts of one grid column from top to bottom, as the model gives them. The tests read 0 for
    // the ear tag, 3 for the breed's name, 4 for the age in months, 7 for the weight and 8 for the
    // certified mark.
    static QStringList fColumna(APrimSac* w, int c) {
        QStringList r;
        for (int i = 0; i < w->Grid->fModelo()->fNumFilas(); ++i) r << w->Grid->fModelo()->fTexto(i, c);
        return r;
    }
    // Joins the totals as males/females/all: a single female gives "0/1/1" and two males give
    // "2/0/2".
    static QString fTotales(APrimSac* w) {
        return w->Total[0]->text() + S("/") + w->Total[1]->text() + S("/") + w->Total[2]->text();
    }
    static void pTeclea(APrimSac* w, int i, const QString& texto) {
        QLineEdit* c = w->Campo[i];
        c->setFocus(Qt::OtherFocusReason);
        c->selectAll();
        QTest::keyClicks(c, texto);
    }
    // Accepts with Yes to "¿Conforme con los datos?" and No to the listing of what it loads.
    static void pAcepta(APrimSac* w, clsMensajesGuion& guion) {
        // Both answers are queued before the click, in the order of the questions, because the
        // boxes are answered while the click is handled. Use this only where the load finds
        // animals: an empty or failed load shows a message in place of the listing question and
        // needs Boton::Aceptar.
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::No);
        usuario::pClic(w->Boton[2]);
    }
    // An exit period typed into the date row.
    static void pPeriodo(APrimSac* w, const char* desde, const char* hasta) {
        // The mode is set by code and not left with a key, so the two date fields are enabled here
        // by hand before they are filled.
        w->Campo[CampoPrima::Fecha]->setText(S("D"));
        w->Campo[CampoPrima::Fecha + 1]->setEnabled(true);
        w->Campo[CampoPrima::Fecha + 2]->setEnabled(true);
        w->Campo[CampoPrima::Fecha + 1]->setText(S(desde));
        w->Campo[CampoPrima::Fecha + 2]->setText(S(hasta));
    }
    // The farm's region decides the layout of the annex table and whether the third-country box
    // shows. Set it before opening the window. A failed QVERIFY in a helper returns from the
    // helper alone, though the test is still marked as failed.
    static void pRegion(const char* comunidad) {
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Comunidad = ? WHERE Id = '99'"), {S(comunidad)}));
    }
    // Replaces all the age bands. Each inner list holds code, first month and last month; an empty
    // outer list leaves the table without rows, and a null QVariant leaves that limit as NULL.
    static void pBandas(const QVector<QVariantList>& bandas) {
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM GrupoPrimaSacri")));
        for (const QVariantList& b : bandas)
            QVERIFY(gConTablas().fEjecuta(S("INSERT INTO GrupoPrimaSacri (Empresa, Codigo, MesDesde, MesHasta, "
                                            "Descripcion, Abreviatura) VALUES ('99', ?, ?, ?, 'B', 'B')"),
                                          b));
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        // The farm is deleted before it is inserted, so it has a known name and region 0 whether
        // or not the installation already brought one.
        QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = '99'")));
        QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre, Comunidad) VALUES ('99', 'NUEVE', '0')")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasPrimas();
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        m_datos.reset();
        pCierraSesionPrueba();
    }
    // Qt Test calls this before each data row too, so every row starts with empty histories, the
    // same master tables, counters at zero and region 0, whatever the previous one changed.
    void init() {
        for (const char* t : {"HistGana", "HistSacriGana", "HistSacriGanaCalidad"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        clsConexionBD& t = gConTablas();
        QVERIFY(t.fEjecuta(S("DELETE FROM Razas")) && t.fEjecuta(S("DELETE FROM Procedencias")) &&
                t.fEjecuta(S("DELETE FROM Causas")));
        // Codes 2, 9 and 10 are there to tell a comparison of numbers from one of texts, and
        // "Avileña" to show the name put in capitals with its ñ.
        QVERIFY(t.fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('01', 'Avileña'), ('2', 'Dos'), ('9', 'Nueve'), "
                             "('10', 'Diez')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Procedencias (Codigo, Nombre) VALUES ('D1', 'Matadero uno'), ('D2', 'Dos')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Causas (Codigo, Nombre) VALUES ('C1', 'Venta'), ('C2', 'Sacrificio')")));
        QVERIFY(t.fEjecuta(S("DELETE FROM GrupoRetencion")));
        // The band is chosen by the animal's age and gives the months of stay required: 1 month up
        // to age 2, and 2 months from age 3.
        QVERIFY(t.fEjecuta(S("INSERT INTO GrupoRetencion (Codigo, MesDesde, MesHasta, Retencion, Descripcion) VALUES "
                             "('01', 0, 2, 1, 'UNO'), ('02', 3, 999, 2, 'DOS')")));
        // These bands leave age 7 without a group. The animal ES0044 falls exactly there.
        pBandas({{S("01"), 1, 4}, {S("02"), 5, 6}, {S("03"), 8, 999}});
        for (const char* c : {"ConExptesSacri", "ConExptesCarCal"}) {
            QVERIFY(t.fEjecuta(S("DELETE FROM ") + S(c)));
            // Both counters start this year at zero, so the first number drawn from either is
            // fExp(1).
            QVERIFY(t.fEjecuta(S("INSERT INTO ") + S(c) + S(" (Explotacion, Anio, UltExpediente) VALUES ('99', ?, ?)"),
                               {fAnio(), fExp(0)}));
        }
        pRegion("0");
    }
    void cleanup() {
        pCierraVentanas<APrimSac>(m_anfitrion);
    }

    // ---- the criteria and the load ----

    // Nothing typed: every selector becomes "T", both exit dates today, a file number is drawn,
    // and only the animals that left today are listed.
    void nadaTecleado() {
        const QDate hoy = QDate::currentDate();
        // Born ten months ago and on the farm for four: age 10 falls in group 03 and the stay
        // passes the 2 months required. ES0002 differs in leaving yesterday, so the exit date
        // alone keeps it out.
        QVERIFY(fSalida(S("ES0001"), hoy.addMonths(-10), hoy.addMonths(-4), hoy, S("H")));
        QVERIFY(fSalida(S("ES0002"), hoy.addMonths(-10), hoy.addMonths(-4), hoy.addDays(-1)));
        clsMensajesGuion guion;
        APrimSac* w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Solicitud de Prima Especial por Sacrificio de Animales"));
        QCOMPARE(usuario::fFoco(), w->Campo[0]);
        QCOMPARE(w->Campo[CampoPrima::Fecha]->text(), S("D"));
        pAcepta(w, guion);
        QCOMPARE(guion.textos(), (QStringList{S("¿Conforme con los datos?"),
                                              S("¿Quiere listar los animales que tiene en pantalla?")}));
        // Fields 0, 5 and 16 hold the modes of the breed, destination and cause rows.
        for (int k : {0, 5, 16}) QCOMPARE(w->Campo[k]->text(), S("T"));
        QCOMPARE(w->Campo[11]->text(), fHoy());
        QCOMPARE(w->Campo[12]->text(), fHoy());
        QCOMPARE(w->Campo[CampoPrima::Expediente]->text(), fExp(1));
        QCOMPARE(fColumna(w, 0), QStringList{S("ES0001")});
        QCOMPARE(fColumna(w, 3), QStringList{S("AVILEÑA")});
        QCOMPARE(fColumna(w, 4), QStringList{S("10")});
        // The one animal is a female, so she counts in the second total and in the third.
        QCOMPARE(fTotales(w), S("0/1/1"));
        // a second accept checks the number instead of drawing another
        pAcepta(w, guion);
        QCOMPARE(w->Campo[CampoPrima::Expediente]->text(), fExp(1));
        // The counter still stands at 1: the second accept found a number in the field and drew no
        // other.
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT UltExpediente FROM ConExptesSacri")),
                 (QVector<QStringList>{{fExp(1)}}));
        QCOMPARE(fColumna(w, 0), QStringList{S("ES0001")});
    }

    // An animal that left twice on one day: its exit is the later line of the book.
    void dosSalidasElMismoDia() {
        const QDate baja(2020, 6, 1);
        QVERIFY(fSalida(S("ES0077"), baja.addMonths(-20), baja.addMonths(-6), baja, S("M"), S("01"), QVariant(), S("D1")));
        // Same animal, same dates, another destination. gLinea gives this exit the higher line, so
        // D2 is the answer that proves the later line is taken.
        QVERIFY(fSalida(S("ES0077"), baja.addMonths(-20), baja.addMonths(-6), baja, S("M"), S("01"), QVariant(), S("D2")));
        clsLineaBajaPrima linea;
        QVERIFY(fLineaBajaPrima(S("ES0077"), linea));
        QCOMPARE(linea.destino, S("D2"));
    }

    // The exit date's caption underlines its letter (no "&" shown): Alt+F takes the focus to
    // its mode field.
    void letraFechaBaja() {
        clsMensajesGuion guion;
        APrimSac* w = fAbre();
        QVERIFY(w);
        QLabel* fecha = nullptr;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text() == S("&Fecha Baja..:")) fecha = l;
        QVERIFY(fecha);
        // The label's buddy is what makes Qt move the focus on Alt and the underlined letter. It
        // is checked first, so that a failure tells a wrong buddy from a key that did not arrive.
        QCOMPARE(fecha->buddy(), static_cast<QWidget*>(w->Campo[CampoPrima::Fecha]));
        QTest::keyClick(usuario::fFoco(), Qt::Key_F, Qt::AltModifier);
        QCOMPARE(usuario::fFoco(), w->Campo[CampoPrima::Fecha]);
    }

    // Leaving the title forward is the accept key: its question, then the accept's own.
    void tituloAcepta() {
        const QDate hoy = QDate::currentDate();
        QVERIFY(fSalida(S("ES0003"), hoy.addMonths(-10), hoy.addMonths(-4), hoy));
        usuario::clsTeclaFinal teclaFinal;
        clsMensajesGuion guion;
        APrimSac* w = fAbre();
        usuario::pClic(w->Campo[CampoPrima::Titulo]);
        usuario::pTeclea(S("Primera solicitud"));
        // Three answers in the order of the boxes: Yes to the question of the title field, Yes to
        // that of the accept, and No to the listing.
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::No);
        usuario::pTecla(Qt::Key_Return);
        QCOMPARE(guion.textos(), (QStringList{S("¿Conforme con los datos (S/N)?"), S("¿Conforme con los datos?"),
                                              S("¿Quiere listar los animales que tiene en pantalla?")}));
        QCOMPARE(fColumna(w, 0), QStringList{S("ES0003")});
        QCOMPARE(w->Campo[CampoPrima::Titulo]->text(), S("Primera solicitud"));
    }

    void pintadoTrasLasCajas_data() {
        QTest::addColumn<bool>("pesoCanal");
        QTest::newRow("título y aceptar") << false;
        QTest::newRow("título y peso canal") << true;
    }
    // Through the program's own message boxes, which take the keys while they are up (the title
    // left forward with its questions and the load's; or, from the title, "Añadir Peso Canal"
    // with its question, which sends the keys to the weight once the window is active again):
    // only the field that has the keys is painted as the one in use.
    void pintadoTrasLasCajas() {
        QFETCH(bool, pesoCanal);
        // Aged 6 months at its exit, so it is in the one group that takes a carcass weight; the
        // second case could not go on without that.
        QVERIFY(fSalida(S("ES0051"), D("01/01/2020"), D("01/02/2020"), D("01/07/2020")));  // group 02
        tConfiguracion& c = gConfiguracion();
        // The configuration is shared by the whole program, so its colours are kept here and put
        // back at the end. The test gives the normal field and the field in use different ones, or
        // a wrongly painted field could not be told.
        const auto colores = std::pair{c.ColorFondoCampo, c.ColorFondoFoco};
        c.ColorFondoCampo = 0xFFFFFF;
        c.ColorFondoFoco = 0xFFFF00;
        usuario::clsTeclaFinal teclaFinal;
        // Real boxes are used here, not the scripted ones of the other tests, because the fault
        // looked for depends on a box taking the focus and giving it back.
        clsMensajesQt cajas;
        IMensajes* antes = fMensajesInstalados();
        pInstalaMensajes(&cajas);
        // Puts back the receiver of the messages and the colours on every way out, including the
        // early return of a failed check. Otherwise a pointer to the local cajas would stay
        // installed after its destruction.
        const auto repone = qScopeGuard([antes, colores] {
            pInstalaMensajes(antes);
            std::tie(gConfiguracion().ColorFondoCampo, gConfiguracion().ColorFondoFoco) = colores;
        });
        // each box answered as it shows, its text kept; the window under it is active again when
        // the test says so, as a window manager gives it back
        QStringList textos;
        QList<int> respuestas;
        // A message box runs its own event loop inside the call that opened it, so the test cannot
        // click from the lines that follow. The timer fires within that loop and answers from
        // there.
        QTimer responde;
        connect(&responde, &QTimer::timeout, &responde, [&] {
            for (QWidget* v : QApplication::topLevelWidgets()) {
                auto* caja = qobject_cast<QMessageBox*>(v);
                // A box is touched only while an answer is left. An unexpected extra box is
                // therefore not closed with an answer meant for another.
                if (!caja || !caja->isVisible() || respuestas.isEmpty()) continue;
                textos << caja->text();
                const int r = respuestas.takeFirst();
                // The button is found by the code stored in its property and not by its caption,
                // so the answers use the same Boton values as the rest of the tests.
                for (QAbstractButton* b : caja->buttons())
                    if (b->property(clsMensajesQt::sPropiedadCodigo).toInt() == r) {
                        b->click();
                        // One box per tick: the click closes this one, and its successor is met at
                        // a later timeout.
                        return;
                    }
            }
        });
        responde.start(0);
        APrimSac* w = fAbre();
        QVERIFY(QTest::qWaitForWindowActive(w->window()));
        // The animal left in July 2020, so the default period of today would not list it.
        pPeriodo(w, "01/01/2020", "31/12/2020");
        usuario::pClic(w->Campo[CampoPrima::Titulo]);
        usuario::pTeclea(S("Primera solicitud"));
        if (pesoCanal) {
            // Here the load is done first with its two answers, since the weight needs a row
            // chosen in the grid.
            respuestas = {Boton::Si, Boton::No};
            usuario::pClic(w->Boton[2]);
            QTRY_VERIFY(respuestas.isEmpty());
            w->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w->window()));
            QVERIFY(usuario::fClicEn(w->Grid, w->Grid->fModelo()->fIndiceDe(0, 0)));
            usuario::pClic(w->Campo[CampoPrima::Titulo]);
            // Forgets the texts of the load, so that the comparison below covers the weight's
            // question alone.
            textos.clear();
            respuestas = {Boton::Si};
            QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[CampoPrima::Titulo]));
            // Clicks the item itself and does not call pPulsa, so the mouse takes its normal way
            // from the title field to the panel. The item at index 3 of the first group is the
            // carcass weight.
            QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 3), Qt::LeftButton);
        } else {
            respuestas = {Boton::Si, Boton::Si, Boton::No};
            usuario::pTecla(Qt::Key_Return);
        }
        QTRY_VERIFY(respuestas.isEmpty());
        responde.stop();
        if (pesoCanal)
            QCOMPARE(textos, QStringList{S("¿Quiere Introducir el Peso Canal del Animal Seleccionado?\rEl Proceso es "
                                           "reversible.")});
        else
            QCOMPARE(textos, (QStringList{S("¿Conforme con los datos (S/N)?"), S("¿Conforme con los datos?"),
                                          S("¿Quiere listar los animales que tiene en pantalla?")}));
        QCOMPARE(fColumna(w, 0), QStringList{S("ES0051")});
        // the window manager gives the window back its activation
        w->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w->window()));
        if (pesoCanal) QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[CampoPrima::Peso]));
        QWidget* foco = usuario::fFoco();
        // The colour every visible field but the focused one must show. The loop collects the
        // indexes of those that differ, so a failure names the fields left painted.
        const QColor normal = QColor::fromRgb(fColorRGB(gConfiguracion().ColorFondoCampo));
        QStringList pintados;
        for (int i = 0; i < w->Campo.size(); ++i)
            if (w->Campo[i]->isVisible() && w->Campo[i] != foco && w->Campo[i]->palette().color(QPalette::Base) != normal)
                pintados << QString::number(i);
        QCOMPARE(pintados, QStringList());
    }

    void estanciaEnMesesEnteros_data() {
        QTest::addColumn<QString>("baja");
        QTest::addColumn<bool>("listado");
        QTest::newRow("un mes") << S("14/03/2010") << false;
        QTest::newRow("dos meses") << S("15/03/2010") << true;
    }
    // Entered 15/01/2010: left 14/03/2010 is a stay of 1 month, below the band's 2; 15/03/2010 passes.
    void estanciaEnMesesEnteros() {
        QFETCH(QString, baja);
        QFETCH(bool, listado);
        // Born on 01/01/2009, the animal is 14 months old at either exit, so the band that
        // requires 2 months applies in both rows and the stay is the one thing that changes.
        QVERIFY(fSalida(S("ES0010"), D("01/01/2009"), D("15/01/2010"), D(qPrintable(baja))));
        clsMensajesGuion guion;
        APrimSac* w = fAbre();
        pPeriodo(w, "01/01/2010", "31/12/2010");
        guion.pEncola(Boton::Si);
        // With an animal listed the second box is the question about the listing; with none it is
        // the notice that nothing was found, which takes Aceptar.
        guion.pEncola(listado ? Boton::No : Boton::Aceptar);
        usuario::pClic(w->Boton[2]);
        QCOMPARE(fColumna(w, 0), listado ? QStringList{S("ES0010")} : QStringList{});
        if (!listado) QCOMPARE(guion.textos().last(), S("No hay animales que cumplan la selección"));
    }

    // An animal in a saved application of either number is never listed, nor added; one saved in
    // a quality application is.
    void yaSolicitados() {
        // The three exits have the same dates, sex and breed, so only the saved applications can
        // explain why one is listed and another is not.
        for (const char* c : {"ES0021", "ES0022", "ES0023"})
            QVERIFY(fSalida(S(c), D("01/01/2019"), D("01/01/2020"), D("01/06/2020")));
        QVERIFY(fSolicitado(S("HistSacriGana"), fExp(3), S("ES0021")));
        QVERIFY(fSolicitado(S("HistSacriGana"), fExp(7), S("ES0022")));
        QVERIFY(fSolicitado(S("HistSacriGanaCalidad"), fExp(7), S("ES0023")));
        clsMensajesGuion guion;
        APrimSac* w = fAbre();
        pPeriodo(w, "01/01/2020", "31/12/2020");
        pAcepta(w, guion);
        QCOMPARE(fColumna(w, 0), QStringList{S("ES0023")});
        w->Campo[CampoPrima::Crotal]->setText(S("ES0022"));
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        // Adds the ear tag in the field, the same action as item 2 of the panel's first group. The
        // first answer confirms the question and the second closes the refusal, which also clears
        // the field.
        w->pAccionSeleccion(1);
        QCOMPARE(guion.textos().last(), S("Este animal se encuentra en el Histórico de Primas por Sacrificio.\r¡No puede "
                                          "Añadirlo!"));
        QCOMPARE(w->Campo[CampoPrima::Crotal]->text(), QString());
        QCOMPARE(fColumna(w, 0), QStringList{S("ES0023")});
        // the quality window lists the slaughter applications' animals and leaves out its own
        APrimSac* c = fAbre<frmLisPrimSacCalidad>(1142);
        QVERIFY(c);
        pPeriodo(c, "01/01/2020", "31/12/2020");
        pAcepta(c, guion);
        // The same three animals the other way round: ES0021 and ES0022 are in the slaughter
        // history, which this window does not look at, while ES0023 is in its own.
        QCOMPARE(fColumna(c, 0), (QStringList{S("ES0021"), S("ES0022")}));
    }

    void comprobacionesDeCriterios_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QStringList>("textos");  // the mode, then the values as typed
        QTest::addColumn<QString>("mensaje");     // refusal of the last field left; "" none
        QTest::newRow("A sin primer valor") << 0 << QStringList{"A", "", "01"} << S("Debe digitar por lo menos un campo");
        // 10 to 9 must be refused, though as texts "10" comes before "9". The next row is the
        // opposite: 2 to 10 is right as numbers and would be refused as texts.
        QTest::newRow("razas como números") << 0 << QStringList{"D", "10", "9"} << S("El Campo Hasta debe ser mayor al desde");
        QTest::newRow("2 antes de 10") << 0 << QStringList{"D", "2", "10"} << S("");
        QTest::newRow("raza incorrecta") << 0 << QStringList{"A", "77"} << S("Código de Raza Incorrecta");
        // Destinations are compared as texts, D2 after D1, and have their own wording of the
        // message.
        QTest::newRow("destinos en orden") << 5 << QStringList{"D", "D2", "D1"}
                                           << S("El campo 'Hasta' debe ser mayor que el campo 'Desde'");
        QTest::newRow("causa incorrecta") << 16 << QStringList{"A", "C9"} << S("Código de Causa Incorrecto");
        QTest::newRow("modo") << 16 << QStringList{"X"} << S("El campo debe ser T = Todos, D = Desde, A = Algunos");
        QTest::newRow("fecha") << 10 << QStringList{"A"} << S("El campo debe ser T = Todos, D = Desde");
        // One day apart is enough to be refused: 09/10/2010 lies before 10/10/2010.
        QTest::newRow("fechas al revés") << 10 << QStringList{"D", "10/10/2010", "09/10/2010"}
                                         << S("El Campo Hasta debe ser mayor al desde");
        QTest::newRow("fecha mala") << 10 << QStringList{"D", "45/13/2010"} << S("Formato de Fecha Invalido");
    }
    // Each criterion row's tests as the user leaves its fields forward.
    void comprobacionesDeCriterios() {
        QFETCH(int, campo);
        QFETCH(QStringList, textos);
        QFETCH(QString, mensaje);
        clsMensajesGuion guion;
        // Any box is closed with Aceptar, so an unexpected message shows up in the comparison of
        // texts and does not stop the test.
        guion.pRespondeSiempre(Boton::Aceptar);
        APrimSac* w = fAbre();
        w->Campo[campo]->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < textos.size(); ++i) {
            // Proves that leaving the field before moved the focus to the next one of the row,
            // which it does only if that field is enabled.
            QCOMPARE(usuario::fFoco(), w->Campo[campo + i]);
            // Values after the mode are typed just where the field does not hold them already. The
            // mode is always typed, replacing the one it opened with.
            if (i == 0 || w->Campo[campo + i]->text() != textos[i]) {
                w->Campo[campo + i]->selectAll();
                usuario::pTeclea(textos[i]);
            }
            if (textos[i].isEmpty() && i > 0) w->Campo[campo + i]->clear();
            usuario::pTecla(Qt::Key_Tab);
            // The first message ends the row: a refused field keeps the focus, and going on would
            // type the next value into the wrong one.
            if (!guion.dialogos().isEmpty()) break;
        }
        QCOMPARE(guion.textos(), mensaje.isEmpty() ? QStringList{} : QStringList{mensaje});
        if (!mensaje.isEmpty()) QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
    }

    // A missing retention band lists nothing, with totals 0; a second accept lists nothing
    // twice, and once the band is there each animal is listed once.
    void sinBandaDeRetencion() {
        QVERIFY(fSalida(S("ES0031"), D("01/01/2019"), D("01/01/2020"), D("01/06/2020")));
        QVERIFY(fSalida(S("ES0032"), D("01/01/2019"), D("01/01/2020"), D("01/07/2020")));
        // The retention bands now stop at 17 months. ES0031 left at 17 and has its band, but
        // ES0032 left at 18 and has none, and that one animal stops the whole load.
        QVERIFY(gConTablas().fEjecuta(S("UPDATE GrupoRetencion SET MesHasta = 17 WHERE Codigo = '02'")));
        clsMensajesGuion guion;
        APrimSac* w = fAbre();
        pPeriodo(w, "01/01/2020", "31/12/2020");
        for (int vez = 0; vez < 2; ++vez) {
            guion.pLimpia();
            guion.pEncola(Boton::Si);
            guion.pEncola(Boton::Aceptar);
            usuario::pClic(w->Boton[2]);
            QCOMPARE(guion.textos().value(1), S("Debe rellenar correctamente la Tabla de Grupos de Retención"));
            QCOMPARE(guion.dialogos().value(1).titulo, S("ATENCIÓN"));
            // The question and one notice: the load stops at the first animal without a band and
            // does not repeat the message for others.
            QCOMPARE(guion.dialogos().size(), 2);
            QCOMPARE(w->Grid->fModelo()->fNumFilas(), 0);
            QCOMPARE(fTotales(w), S("0/0/0"));
        }
        QVERIFY(gConTablas().fEjecuta(S("UPDATE GrupoRetencion SET MesHasta = 999 WHERE Codigo = '02'")));
        pAcepta(w, guion);
        QCOMPARE(fColumna(w, 0), (QStringList{S("ES0031"), S("ES0032")}));
        // Two animals and not more, after two failed loads in the same window, shows that a load
        // starts from an empty grid and from totals at zero.
        QCOMPARE(fTotales(w), S("2/0/2"));
    }

    // Breeds that cannot be read stop the load with the database's reason: no animal is listed
    // with its breed's name blank.
    void razasQueNoSeLeen() {
        QVERIFY(fSalida(S("ES0031"), D("01/01/2019"), D("01/01/2020"), D("01/06/2020")));
        clsMensajesGuion guion;
        APrimSac* w = fAbre();
        QVERIFY(w);
        pPeriodo(w, "01/01/2020", "31/12/2020");
        // Renamed after the window is open, so the failure falls in the load and not in the
        // opening. The guard gives the table its name back even if a check fails, which init needs
        // for the next test.
        QVERIFY(gConTablas().fEjecuta(S("ALTER TABLE Razas RENAME TO RazasFuera")));
        const auto vuelve = qScopeGuard([] { gConTablas().fEjecuta(S("ALTER TABLE RazasFuera RENAME TO Razas")); });
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(w->Boton[2]);
        QCOMPARE(guion.dialogos().size(), 2);
        QCOMPARE(guion.dialogos().value(1).titulo, S("ERROR"));
        // The reason comes from the database and differs between the back-ends, so the test asks
        // for some text and not for a fixed one.
        QVERIFY(!guion.textos().value(1).trimmed().isEmpty());
        QCOMPARE(w->Grid->fModelo()->fNumFilas(), 0);
    }

    // ---- the grid's actions ----

    void anadirPorCrotal_data() {
        QTest::addColumn<QString>("crotal");
        QTest::addColumn<QString>("mensaje");  // "" added
        QTest::newRow("elegido") << S("ES0041") << S("El Animal a Añadir se encuentra entre los elegidos.\r¡No puede Añadirlo!");
        QTest::newRow("no está") << S("ES9999") << S("Este animal no se encuentra en el Histórico de Ganado.\r¡No puede Añadirlo!");
        QTest::newRow("estancia corta") << S("ES0043") << S("Este Animal no ha permanecido en la explotación \r el periodo "
                                                            "mínimo requerido. ¡ No Puede Añadirlo!");
        QTest::newRow("sin grupo") << S("ES0044") << S("La Edad de Animal no está englobada en ninguno de los Grupos "
                                                       "creados para la Prima por Sacrificio.\r¡No puede Añadirlo!");
        QTest::newRow("añadido") << S("ES0045") << S("");
    }
    void anadirPorCrotal() {
        QFETCH(QString, crotal);
        QFETCH(QString, mensaje);
        QVERIFY(fSalida(S("ES0041"), D("01/01/2019"), D("01/01/2020"), D("01/06/2020")));
        // In the order of the data rows: ES0043 stayed one month where two are required, ES0044 is
        // in no age group, and ES0045 is valid but left in 2021. None of them is in the first
        // load, so each one reaches the check of its own through the ear tag.
        QVERIFY(fSalida(S("ES0043"), D("01/01/2019"), D("01/05/2020"), D("01/06/2020")));
        QVERIFY(fSalida(S("ES0044"), D("01/01/2020"), D("01/03/2020"), D("01/08/2020")));  // 7 months old
        QVERIFY(fSalida(S("ES0045"), D("01/01/2019"), D("01/01/2019"), D("01/06/2021"), S("H")));
        clsMensajesGuion guion;
        APrimSac* w = fAbre();
        pPeriodo(w, "01/01/2020", "31/12/2020");
        pAcepta(w, guion);
        QCOMPARE(fColumna(w, 0), QStringList{S("ES0041")});
        guion.pLimpia();
        usuario::pClic(w->Campo[CampoPrima::Crotal]);
        w->Campo[CampoPrima::Crotal]->selectAll();
        usuario::pTeclea(crotal);
        guion.pEncola(Boton::Si);
        // An animal that passes the checks brings a second question, about its exit date, and Yes
        // adds it; a refused one brings an error box.
        guion.pEncola(mensaje.isEmpty() ? Boton::Si : Boton::Aceptar);
        w->TaskPanel->pPulsa(0, 2);
        QCOMPARE(guion.textos().value(0), S("¿Quiere añadir a la Selección el Animal  ") + crotal + S("?"));
        if (mensaje.isEmpty()) {
            QCOMPARE(guion.textos().value(1), S("Es posible que la Fecha de Baja de este Animal no se encuentre en el "
                                                "intervalo seleccionado.\r¿Quiere Continuar Añadiéndolo?"));
            QCOMPARE(fColumna(w, 0), (QStringList{S("ES0041"), crotal}));
            QCOMPARE(fColumna(w, 7), (QStringList{S("0"), S("0")}));
            // The listed male and the female just added: the totals follow the new row without
            // another load.
            QCOMPARE(fTotales(w), S("1/1/2"));
            QCOMPARE(w->Label2[4]->text(), S("01/06/2021"));
            QCOMPARE(w->Campo[CampoPrima::Crotal]->text(), crotal);
        } else {
            QCOMPARE(guion.textos().value(1), mensaje);
            QCOMPARE(guion.dialogos().value(1).titulo, S("ERROR"));
            QCOMPARE(fColumna(w, 0), QStringList{S("ES0041")});
            QCOMPARE(w->Campo[CampoPrima::Crotal]->text(), QString());
        }
    }

    // A history that cannot be read refuses the animal added by ear tag with the database's
    // reason: never as an animal the farm lacks, nor as one never applied for (which added it).
    void anadirConHistoricoQueNoSeLee_data() {
        QTest::addColumn<QString>("tabla");
        QTest::newRow("solicitudes") << S("HistSacriGana");
        QTest::newRow("historico") << S("HistGana");
    }
    void anadirConHistoricoQueNoSeLee() {
        QFETCH(QString, tabla);
        QVERIFY(fSalida(S("ES0041"), D("01/01/2019"), D("01/01/2020"), D("01/06/2020")));
        QVERIFY(fSalida(S("ES0045"), D("01/01/2019"), D("01/01/2019"), D("01/06/2021"), S("H")));
        clsMensajesGuion guion;
        APrimSac* w = fAbre();
        QVERIFY(w);
        pPeriodo(w, "01/01/2020", "31/12/2020");
        pAcepta(w, guion);
        QCOMPARE(fColumna(w, 0), QStringList{S("ES0041")});
        guion.pLimpia();
        usuario::pClic(w->Campo[CampoPrima::Crotal]);
        w->Campo[CampoPrima::Crotal]->selectAll();
        usuario::pTeclea(S("ES0045"));
        // the code column renamed, so that the check's read fails
        const QString cambia = S("ALTER TABLE %1 RENAME COLUMN %2 TO %3");
        QVERIFY(gConFiches().fEjecuta(cambia.arg(tabla, S("Codigo"), S("CodigoFuera"))));
        // Runs the same statement with the two column names exchanged. It uses tabla and cambia by
        // reference, which is sound because both are declared earlier and so outlive the guard.
        const auto vuelve = qScopeGuard([&] { gConFiches().fEjecuta(cambia.arg(tabla, S("CodigoFuera"), S("Codigo"))); });
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        w->TaskPanel->pPulsa(0, 2);
        QCOMPARE(guion.dialogos().size(), 2);
        QCOMPARE(guion.dialogos().value(1).titulo, S("ERROR"));
        const QString mensaje = guion.textos().value(1);
        // Checks that the text is neither blank nor the one for an animal missing from the book: a
        // failed read must not pass for an empty result.
        QVERIFY2(!mensaje.trimmed().isEmpty() && !mensaje.startsWith(S("Este animal no se encuentra")), qPrintable(mensaje));
        QCOMPARE(fColumna(w, 0), QStringList{S("ES0041")});
    }

    // A typed file number whose applications cannot be read is refused with the reason and
    // stays typed; it is not taken as a number never used.
    void expedienteConHistoricoQueNoSeLee() {
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        APrimSac* w = fAbre();
        QVERIFY(w);
        // The window is already open, so the read that fails is the one made on leaving the file
        // number.
        QVERIFY(gConFiches().fEjecuta(S("ALTER TABLE HistSacriGana RENAME TO HistSacriGanaFuera")));
        const auto vuelve = qScopeGuard([] { gConFiches().fEjecuta(S("ALTER TABLE HistSacriGanaFuera RENAME TO HistSacriGana")); });
        w->Campo[CampoPrima::Expediente]->setFocus(Qt::OtherFocusReason);
        usuario::pTeclea(S("42"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        // A number that passes is padded to 18 digits, so an unpadded "42" shows that the field
        // was left exactly as typed.
        QCOMPARE(w->Campo[CampoPrima::Expediente]->text(), S("42"));
        QCOMPARE(usuario::fFoco(), w->Campo[CampoPrima::Expediente]);
    }

    // The carcass weight only for group "02"; every row removed brings the totals to 0.
    void pesoYBorrado() {
        QVERIFY(fSalida(S("ES0051"), D("01/01/2020"), D("01/02/2020"), D("01/07/2020")));  // 6 months: group 02
        QVERIFY(fSalida(S("ES0052"), D("01/01/2019"), D("01/01/2020"), D("01/06/2020"), S("H")));  // 17: group 03
        clsMensajesGuion guion;
        APrimSac* w = fAbre();
        pPeriodo(w, "01/01/2020", "31/12/2020");
        pAcepta(w, guion);
        QCOMPARE(fColumna(w, 0), (QStringList{S("ES0051"), S("ES0052")}));
        guion.pLimpia();
        // Choosing a row fills the ear tag and the destination's name, and makes it the row that
        // the weight and the removal act on.
        QVERIFY(usuario::fClicEn(w->Grid, w->Grid->fModelo()->fIndiceDe(1, 0)));
        QCOMPARE(w->Campo[CampoPrima::Crotal]->text(), S("ES0052"));
        QCOMPARE(w->lblDestino->text(), S("MATADERO UNO"));
        guion.pEncola(Boton::Aceptar);
        // ES0052 was 17 months old and is in group 03: the panel of the weight must stay hidden
        // after the message.
        w->TaskPanel->pPulsa(0, 3);
        QCOMPARE(guion.textos(), QStringList{S("Este Animal no necesita Peso")});
        QVERIFY(w->SSPanel->isHidden());
        QVERIFY(usuario::fClicEn(w->Grid, w->Grid->fModelo()->fIndiceDe(0, 0)));
        guion.pEncola(Boton::Si);
        w->TaskPanel->pPulsa(0, 3);
        QVERIFY(!w->SSPanel->isHidden());
        QCOMPARE(usuario::fFoco(), w->Campo[CampoPrima::Peso]);
        // Typed with the decimal comma of the Spanish locale set in main. The cell shows "12,50"
        // while its value is the number 12.5.
        usuario::pTeclea(S("12,5"));
        usuario::pClic(w->Boton[4]);
        QCOMPARE(fColumna(w, 7), (QStringList{S("12,50"), S("0")}));
        QCOMPARE(w->Grid->fModelo()->fValor(0, 7).toDouble(), 12.5);
        QVERIFY(w->SSPanel->isHidden());
        // Row 0 both times: once the first animal is removed the second moves up to its place.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(usuario::fClicEn(w->Grid, w->Grid->fModelo()->fIndiceDe(0, 0)));
            guion.pEncola(Boton::Si);
            w->TaskPanel->pPulsa(0, 1);
        }
        QCOMPARE(w->Grid->fModelo()->fNumFilas(), 0);
        QCOMPARE(fTotales(w), S("0/0/0"));
        // with no rows the options do nothing
        w->TaskPanel->pPulsa(0, 1);
        QCOMPARE(guion.pendientes(), 0);
    }

    void tercerosYTablas_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<bool>("terceros");
        QTest::newRow("región 0") << S("0") << true;
        QTest::newRow("región 1") << S("1") << false;
    }
    // The third-country box only for a farm of region 0; the associated tables through the menu.
    void tercerosYTablas() {
        QFETCH(QString, region);
        QFETCH(bool, terceros);
        // The region is written before the window opens, so that the box is already shown or
        // hidden for it.
        pRegion(qPrintable(region));
        QList<long> comandos;
        const auto antes = gEnganches().pEjecutaOpcion;
        // The hook is replaced by a recorder, so the options are followed up to the command they
        // send and no other window is opened.
        gEnganches().pEjecutaOpcion = [&comandos](long c) { comandos << c; };
        APrimSac* w = fAbre();
        QCOMPARE(!w->chkTerceros->isHidden(), terceros);
        QCOMPARE(w->TaskPanel->fCaptionGrupo(1), S("Tablas Asociadas"));
        for (int i = 1; i <= 3; ++i) w->TaskPanel->pPulsa(1, i);
        gEnganches().pEjecutaOpcion = antes;
        QCOMPARE(comandos, (QList<long>{1059, 1060, 1056}));
    }

    // ---- the file number ----

    void numeroDeExpediente_data() {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<bool>("contador");
        QTest::addColumn<QString>("resultado");  // the field afterwards
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("ultimo");     // the counter afterwards
        // The counter stands at 17, and 18 and 19 already have saved applications, so the draw
        // passes over both, gives 20 and leaves the counter at 20.
        QTest::newRow("salta usados") << S("") << true << fExp(20) << S("") << fExp(20);
        QTest::newRow("sin contador") << S("") << false << S("") << S("Debe Iniciar contadores de Expedientes") << S("");
        // A used number is refused but remains in the field, and the counter stays at 17: a typed
        // number, whether accepted or refused, does not move it.
        QTest::newRow("usado") << fExp(18) << true << fExp(18)
                               << S("Nº de Expediente ya ha sido utilizado anteriormente.\rUtilice Otro.....") << fExp(17);
        QTest::newRow("corto") << S("42") << true << fExp(42) << S("") << fExp(17);
        QTest::newRow("letras") << S("4A") << true << S("4A") << S("Este campo debe ser numérico") << fExp(17);
    }
    void numeroDeExpediente() {
        QFETCH(QString, tecleado);
        QFETCH(bool, contador);
        QFETCH(QString, resultado);
        QFETCH(QString, mensaje);
        QFETCH(QString, ultimo);
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ConExptesSacri SET UltExpediente = ?"), {fExp(17)}));
        if (!contador) QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ConExptesSacri")));
        QVERIFY(fSolicitado(S("HistSacriGana"), fExp(18), S("ES1")));
        QVERIFY(fSolicitado(S("HistSacriGana"), fExp(19), S("ES2")));
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        APrimSac* w = fAbre();
        w->Campo[CampoPrima::Expediente]->setFocus(Qt::OtherFocusReason);
        usuario::pTeclea(tecleado);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(w->Campo[CampoPrima::Expediente]->text(), resultado);
        QCOMPARE(guion.textos(), mensaje.isEmpty() ? QStringList{} : QStringList{mensaje});
        // Asking with value() gives an empty text where the table has no row, so the case without
        // a counter is compared like the others.
        const auto filas = fFilasTexto(gConTablas(), S("SELECT UltExpediente FROM ConExptesSacri"));
        QCOMPARE(filas.value(0).value(0), ultimo);
    }

    // Two processes drawing at once get different numbers.
    void dosProcesosDibujan() {
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ConExptesSacri SET UltExpediente = ?"), {fExp(5)}));
        QObject padre;
        // Two processes and not two windows, because each then has its own session and they
        // compete for the counter's row as two users would.
        QProcess* a = fHijo(&padre, {S("--expediente"), m_datos->fCarpeta()});
        QProcess* b = fHijo(&padre, {S("--expediente"), m_datos->fCarpeta()});
        // Waits for both to be ready before releasing either. Otherwise the first could finish
        // before the second had opened its session, and nothing would be drawn at once.
        QVERIFY(fEsperaLinea(a, "listo") && fEsperaLinea(b, "listo"));
        a->write("ya\n");
        b->write("ya\n");
        const QString na = fLeeLinea(a, "numero "), nb = fLeeLinea(b, "numero ");
        QVERIFY(a->waitForFinished(60000) && b->waitForFinished(60000));
        QCOMPARE(a->exitCode(), 0);
        QCOMPARE(b->exitCode(), 0);
        // Cuts the seven characters of "numero ". Which child gets 6 and which 7 is open, so the
        // two are sorted before they are compared.
        QStringList numeros{na.mid(7), nb.mid(7)};
        numeros.sort();
        QCOMPARE(numeros, (QStringList{fExp(6), fExp(7)}));
        // The counter ends at the higher number, so neither child's update was lost under the
        // other's.
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT UltExpediente FROM ConExptesSacri")).value(0).value(0), fExp(7));
    }

    // A counter row another user holds past the lock wait: the database error, an empty field,
    // the counter as it was.
    void contadorBloqueado() {
        QObject padre;
        QProcess* h = fHijo(&padre, {S("--bloquea"), m_datos->fCarpeta()});
        // The parent goes on only once the child has printed "retenido", that is, with the row
        // already locked.
        QVERIFY(fEsperaLinea(h, "retenido"));
        const int espera = clsConexionBD::sEsperaBloqueoMs;
        // The wait is static and shared by the connections, so its value was kept. It is shortened
        // before the session is opened again, and the test takes a fraction of a second instead of
        // the full wait.
        clsConexionBD::sEsperaBloqueoMs = 300;
        QVERIFY(m_datos->fAbreSesion(S("99")));
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        APrimSac* w = fAbre();
        bool ack = true;
        // Calls the field's check directly with the number still empty, so a draw is tried against
        // the locked row. ack comes back as false when the check refuses.
        w->LPVerifCampo(S("Actua"), CampoPrima::Expediente, ack);
        clsConexionBD::sEsperaBloqueoMs = espera;
        // The child accepts any line. It then lets the row go and ends, and its exit code 0
        // confirms that it did hold the lock.
        h->write("ya\n");
        QVERIFY(h->waitForFinished(60000));
        QCOMPARE(h->exitCode(), 0);
        QVERIFY(!ack);
        QCOMPARE(w->Campo[CampoPrima::Expediente]->text(), QString());
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
        // The window is closed before the session is replaced, and the session is opened again
        // with the normal wait already restored, for this reading and for the tests that follow.
        pCierraVentanas<APrimSac>(m_anfitrion);
        QVERIFY(m_datos->fAbreSesion(S("99")));
        // Still zero: a draw that failed on the lock did not use up a number.
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT UltExpediente FROM ConExptesSacri")).value(0).value(0), fExp(0));
    }

    // ---- the quality window ----

    // Campo 22 empty becomes 200 and the load stops at the 200th animal by tag.
    void calidadLimite() {
        // More animals than the limit, with tags padded to four digits so that their order as
        // texts is that of the numbers: the last one listed has to be ES0200.
        for (int i = 1; i <= 350; ++i)
            QVERIFY(fSalida(S("ES%1").arg(i, 4, 10, QLatin1Char('0')), D("01/01/2019"), D("01/01/2020"), D("01/06/2020")));
        clsMensajesGuion guion;
        auto* w = fAbre<frmLisPrimSacCalidad>(1142);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Solicitud de Prima Especial por Sacrificio de Animales Carne de Calidad"));
        QVERIFY(w->optCert[0]->isChecked());
        // Hidden although the farm is in region 0, where the slaughter window does show it.
        QVERIFY(w->chkTerceros->isHidden());
        pPeriodo(w, "01/01/2020", "31/12/2020");
        pAcepta(w, guion);
        QCOMPARE(w->Campo[CampoPrima::Animales]->text(), S("200"));
        const QStringList codigos = fColumna(w, 0);
        QCOMPARE(codigos.size(), 200);
        QCOMPARE(codigos.first(), S("ES0001"));
        QCOMPARE(codigos.last(), S("ES0200"));
        QCOMPARE(fTotales(w), S("200/0/200"));
        QCOMPARE(w->Campo[CampoPrima::Expediente]->text(), fExp(1));
        // The two kinds of application have a counter each: the quality one moves to 1 and the
        // slaughter one stays at zero.
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT UltExpediente FROM ConExptesCarCal")).value(0).value(0), fExp(1));
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT UltExpediente FROM ConExptesSacri")).value(0).value(0), fExp(0));
    }

    void calidadCertificados_data() {
        QTest::addColumn<int>("opcion");
        QTest::addColumn<QStringList>("codigos");
        QTest::newRow("todos") << 0 << QStringList{"ES0061", "ES0062", "ES0063"};
        QTest::newRow("certificados") << 1 << QStringList{"ES0061"};
        QTest::newRow("no certificados") << 2 << QStringList{"ES0062"};
    }
    // Lines without a value are listed only under "Todos"; the column shows the mark.
    void calidadCertificados() {
        QFETCH(int, opcion);
        QFETCH(QStringList, codigos);
        // The mark is in lower case here. It must count as certified all the same, and the grid
        // shows it as "S".
        QVERIFY(fSalida(S("ES0061"), D("01/01/2019"), D("01/01/2020"), D("01/06/2020"), S("M"), S("01"), S("s")));
        QVERIFY(fSalida(S("ES0062"), D("01/01/2019"), D("01/01/2020"), D("01/06/2020"), S("M"), S("01"), S("N")));
        QVERIFY(fSalida(S("ES0063"), D("01/01/2019"), D("01/01/2020"), D("01/06/2020")));
        clsMensajesGuion guion;
        auto* w = fAbre<frmLisPrimSacCalidad>(1142);
        usuario::pClic(w->optCert[opcion]);
        pPeriodo(w, "01/01/2020", "31/12/2020");
        pAcepta(w, guion);
        QCOMPARE(fColumna(w, 0), codigos);
        if (opcion == 0) QCOMPARE(fColumna(w, 8), (QStringList{S("S"), S("N"), S("")}));
    }

    // The two requests exclude each other, each with its documents.
    void calidadDocumentos() {
        auto* w = fAbre<frmLisPrimSacCalidad>(1142);
        // Joins the S or N of the six hidden fields in a fixed order: first request, its three
        // documents, second request, its document. "SNSNNN" is then the first request with its
        // second document.
        const auto espejos = [w] {
            QString r;
            for (QLineEdit* t : {w->txtBovSac, w->txtHojaAper, w->txtCertif, w->txtCopiaCert, w->txtCarCal, w->txtCertIndi})
                r += t->text();
            return r;
        };
        // The window opens with the second request and its document ticked, and the three
        // documents of the first shut.
        QCOMPARE(espejos(), S("NNNNSS"));
        QVERIFY(w->chkCarCal->isChecked() && w->chkCertIndi->isChecked() && w->chkCertIndi->isEnabled());
        QVERIFY(!w->chkHojaAper->isEnabled() && !w->chkCertif->isEnabled() && !w->chkCopiaCert->isEnabled());
        // Ticking the first request unticks the second together with its document, and opens its
        // own three documents without ticking any.
        usuario::pClic(w->chkBovSac);
        QCOMPARE(espejos(), S("SNNNNN"));
        QVERIFY(!w->chkCarCal->isChecked() && !w->chkCertIndi->isEnabled());
        QVERIFY(w->chkHojaAper->isEnabled() && w->chkCertif->isEnabled() && w->chkCopiaCert->isEnabled());
        usuario::pClic(w->chkCertif);
        QCOMPARE(espejos(), S("SNSNNN"));
        usuario::pClic(w->chkCarCal);
        QCOMPARE(espejos(), S("NNNNSN"));
        QVERIFY(!w->chkBovSac->isChecked());
        QVERIFY(!w->chkHojaAper->isEnabled() && !w->chkCertif->isEnabled() && !w->chkCopiaCert->isEnabled());
        QVERIFY(!w->chkCertif->isChecked());
        // Back at the second request its document can be ticked again but is not: the tick it had
        // at the opening does not return by itself.
        QVERIFY(w->chkCertIndi->isEnabled() && !w->chkCertIndi->isChecked());
        usuario::pClic(w->chkCertIndi);
        QCOMPARE(espejos(), S("NNNNSS"));
        // A request can also be taken off without choosing the other, which leaves all six at N
        // and its document shut.
        usuario::pClic(w->chkCarCal);
        QCOMPARE(espejos(), S("NNNNNN"));
        QVERIFY(!w->chkCertIndi->isEnabled() && !w->chkCertIndi->isChecked());
    }

    // ---- the annex work tables ----

    void temporalSacrificio_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QStringList>("filas");  // NumReg:Codigo01:Codigo02:Peso:Codigo03
        // In region 0 row n carries the nth animal of each band, so the longest band, with 5
        // animals, decides the number of rows. Peso belongs to the second band: row 1 has the 11
        // of B1, and the 13 of C1 appears nowhere.
        QTest::newRow("región 0") << S("0")
                                  << QStringList{"1:A1:B1:11:C1", "2:A2:B2:12:", "3:A3::0:", "4:A4::0:", "5:A5::0:"};
        // Elsewhere every animal has a row of its own: the first band goes to Codigo01, and the
        // second and third both to Codigo02. B1 and B2 keep their weights, while C1 in row 8 has 0
        // in spite of its 13. Codigo03 stays empty.
        const QStringList seguidas{"1:A1::0:", "2:A2::0:",  "3:A3::0:",  "4:A4::0:",
                                   "5:A5::0:", "6::B1:11:", "7::B2:12:", "8::C1:0:"};
        QTest::newRow("región 1") << S("1") << seguidas;
        QTest::newRow("región 2") << S("2") << seguidas;
    }
    // Bands holding 5, 2 and 1 animals: side by side in region 0, one after the other elsewhere.
    void temporalSacrificio() {
        QFETCH(QString, region);
        QFETCH(QStringList, filas);
        pRegion(qPrintable(region));
        for (int i = 1; i <= 5; ++i) QVERIFY(fSolicitado(S("HistSacriGana"), fExp(9), S("A%1").arg(i), 2));
        QVERIFY(fSolicitado(S("HistSacriGana"), fExp(9), S("B1"), 5, 11));
        QVERIFY(fSolicitado(S("HistSacriGana"), fExp(9), S("B2"), 6, 12));
        QVERIFY(fSolicitado(S("HistSacriGana"), fExp(9), S("C1"), 20, 13));
        // Belongs to another file number: it must not appear in the first fill and is the only row
        // of the last one.
        QVERIFY(fSolicitado(S("HistSacriGana"), fExp(8), S("Z1"), 2));
        bool ok = false;
        clsAvisos avisos;
        pGeneraTempSacri(fExp(9), S(""), ok, avisos);
        QVERIFY(ok);
        QStringList r;
        for (const QStringList& f : fFilasTexto(gConFiches2(), S("SELECT NumReg, Codigo01, Codigo02, Peso, Codigo03 "
                                                                 "FROM TempSacri ORDER BY NumReg")))
            r << f.join(S(":"));
        QCOMPARE(r, filas);
        QCOMPARE(fFilasTexto(gConFiches2(), S("SELECT FecNac01, IdExp FROM TempSacri WHERE NumReg = 1")),
                 (QVector<QStringList>{{"01/01/2019", "99"}}));
        // a cell no band fills: an empty code, no date, no weight
        QVariant n;
        QVERIFY(gConFiches2().fDameValorV(S("SELECT COUNT(*) FROM TempSacri WHERE (Codigo02 = '' AND FecNac02 IS NULL AND "
                                            "Peso = 0) OR (Codigo03 = '' AND FecNac03 IS NULL)"),
                                          {}, n));
        // In region 0 rows 2 to 5 lack an animal of the third band, which gives 4. In the others
        // Codigo03 is empty in all 8 rows.
        QCOMPARE(n.toInt(), region == QLatin1String("0") ? 4 : 8);
        QVERIFY(gConFiches2().fDameValorV(S("SELECT COUNT(*) FROM TempSacri WHERE Codigo01 IS NULL OR Codigo02 IS NULL OR "
                                            "Codigo03 IS NULL OR (Codigo01 = '' AND FecNac01 IS NOT NULL)"),
                                          {}, n));
        // Codes of unused cells are empty texts and not NULL, while an unused date is NULL and not
        // some default date.
        QCOMPARE(n.toInt(), 0);
        // a second application replaces the first
        pGeneraTempSacri(fExp(8), S(""), ok, avisos);
        QCOMPARE(fFilasTempSacri(), S("1:Z1"));
    }

    void temporalSinAnimales_data() {
        QTest::addColumn<QVector<QVariantList>>("bandas");
        // The animal is 20 months old and would fit the fourth band, 10 to 999. The table must
        // stay empty all the same, since only the first three bands are counted.
        QTest::newRow("fuera de las bandas") << QVector<QVariantList>{{S("01"), 1, 4}, {S("02"), 5, 6}, {S("03"), 8, 9},
                                                                      {S("04"), 10, 999}};
        QTest::newRow("sin bandas") << QVector<QVariantList>{};
        // A band without its first month is left out, though its upper limit of 999 is above 20.
        // The other band, 5 to 6, does not reach the animal either.
        QTest::newRow("un solo límite") << QVector<QVariantList>{{S("01"), QVariant(), 999}, {S("02"), 5, 6}};
    }
    // No animal in a counted band: the table is left empty and the flag as it was.
    void temporalSinAnimales() {
        QFETCH(QVector<QVariantList>, bandas);
        pBandas(bandas);
        QVERIFY(fSolicitado(S("HistSacriGana"), fExp(9), S("A1"), 20));
        // Run with both starting values, because a function that always set the flag to one of
        // them would pass the other case. Callers therefore have to give ok a value before the
        // call.
        for (bool antes : {false, true}) {
            bool ok = antes;
            clsAvisos avisos;
            pGeneraTempSacri(fExp(9), S("1"), ok, avisos);
            QCOMPARE(ok, antes);
            QCOMPARE(fCuentaFilas(gConFiches2(), S("TempSacri")), 0);
        }
    }

    // "1" lists each band by exit date, anything else by ear tag.
    void temporalOrden() {
        // Exit dates in an order that differs from that of the tags, so the two sortings cannot
        // give the same list: by date A2, A3, A1; by tag A1, A2, A3.
        QVERIFY(fSolicitado(S("HistSacriGana"), fExp(9), S("A1"), 2, 0, D("03/03/2020")));
        QVERIFY(fSolicitado(S("HistSacriGana"), fExp(9), S("A2"), 2, 0, D("01/03/2020")));
        QVERIFY(fSolicitado(S("HistSacriGana"), fExp(9), S("A3"), 2, 0, D("02/03/2020")));
        bool ok = false;
        clsAvisos avisos;
        pGeneraTempSacri(fExp(9), S("1"), ok, avisos);
        QCOMPARE(fFilasTempSacri(), S("1:A2,2:A3,3:A1"));
        pGeneraTempSacri(fExp(9), S("2"), ok, avisos);
        QCOMPARE(fFilasTempSacri(), S("1:A1,2:A2,3:A3"));
    }

    // A refused row fails the table: the rows' message, the flag false, no rows.
    void temporalFilaRechazada() {
        for (int i = 1; i <= 3; ++i) QVERIFY(fSolicitado(S("HistSacriGana"), fExp(9), S("A%1").arg(i), 2));
        bool ok = false;
        clsAvisos avisos;
        // A first good fill does two things: it leaves the table in this session for the trigger
        // to be put on, and it gives rows whose removal can be seen after the failure.
        pGeneraTempSacri(fExp(9), S(""), ok, avisos);
        QVERIFY(ok);
        // The query uses the connection that the fill uses. The work table is temporary, so from
        // another connection neither it nor its trigger would be seen.
        QSqlQuery q(gConFiches2().fBaseQt());
        if (m_motor == MotorBD::SQLite) {
            QVERIFY(q.exec(S("CREATE TEMP TRIGGER tr_rechazo_temp BEFORE INSERT ON TempSacri BEGIN SELECT "
                             "RAISE(ABORT, 'rechazado'); END")));
        } else {
            // PostgreSQL triggers call a function, so that comes first. OR REPLACE lets the test
            // run again on a server where the function remains, and the trigger names pg_temp to
            // reach this session's table.
            QVERIFY(q.exec(S("CREATE OR REPLACE FUNCTION public.pradomar_rechazo() RETURNS trigger LANGUAGE plpgsql AS "
                             "$$BEGIN RAISE EXCEPTION 'rechazado'; END$$")));
            QVERIFY2(q.exec(S("CREATE TRIGGER tr_rechazo_temp BEFORE INSERT ON pg_temp.TempSacri FOR EACH ROW EXECUTE "
                              "FUNCTION public.pradomar_rechazo()")),
                     qPrintable(q.lastError().text()));
        }
        clsMensajesGuion guion;
        pGeneraTempSacri(fExp(9), S(""), ok, avisos);
        QVERIFY(!ok);
        // the fill shows nothing itself: its notice is handed back
        QVERIFY(guion.dialogos().isEmpty());
        // The same avisos served the good fill before, so one notice in total also means that the
        // first call added none.
        QCOMPARE(avisos.fAvisos().size(), 1);
        QCOMPARE(avisos.fAvisos()[0].mensaje, S("No se ha podido generar el temporal de sacrificio. Este listado se omitirá"));
        QCOMPARE(avisos.fAvisos()[0].titulo, S("ERROR"));
        QCOMPARE(avisos.fAvisos()[0].icono, Icono::Error);
        // The rows of the earlier good fill are gone as well, so a listing cannot take them for
        // those of the failed one.
        QCOMPARE(fCuentaFilas(gConFiches2(), S("TempSacri")), 0);
        // The table stays with the session, so the trigger is removed or the fills of the
        // following tests would be refused too.
        QVERIFY(q.exec(m_motor == MotorBD::SQLite ? S("DROP TRIGGER tr_rechazo_temp")
                                                  : S("DROP TRIGGER tr_rechazo_temp ON pg_temp.TempSacri")));
    }

    // Two sessions filling the table at once each see their own rows.
    void temporalDosSesiones() {
        QVERIFY(fSolicitado(S("HistSacriGana"), fExp(9), S("A1"), 2));
        QVERIFY(fSolicitado(S("HistSacriGana"), fExp(8), S("Z1"), 2));
        QObject padre;
        QProcess* h = fHijo(&padre, {S("--temporal"), m_datos->fCarpeta(), fExp(8)});
        // Waits until the child has filled its table and is holding its session open, so that the
        // fill below overlaps with it.
        QCOMPARE(fLeeLinea(h, "lleno "), S("lleno 1:Z1"));
        bool ok = false;
        clsAvisos avisos;
        pGeneraTempSacri(fExp(9), S(""), ok, avisos);
        QCOMPARE(fFilasTempSacri(), S("1:A1"));
        h->write("ya\n");
        // The child reads its table again after the parent's fill and must still find Z1 alone.
        QCOMPARE(fLeeLinea(h, "sigue "), S("sigue 1:Z1"));
        QVERIFY(h->waitForFinished(60000));
        QCOMPARE(h->exitCode(), 0);
    }

    void temporalCalidad_data() {
        QTest::addColumn<QString>("region");
        QTest::newRow("región 0") << S("0");
        QTest::newRow("región 2") << S("2");
    }
    // Each animal of a quality application once, with its weight, whatever its age.
    void temporalCalidad() {
        QFETCH(QString, region);
        pRegion(qPrintable(region));
        // Ages 30 and 2 with one weight of 250 and one of 0: no band decides which animals enter
        // or which weight is kept. Q2 is saved first, so finding Q1 in row 1 shows the order by
        // tag. Both regions give the same rows.
        QVERIFY(fSolicitado(S("HistSacriGanaCalidad"), fExp(4), S("Q2"), 30, 250));
        QVERIFY(fSolicitado(S("HistSacriGanaCalidad"), fExp(4), S("Q1"), 2, 0));
        bool ok = false;
        clsAvisos avisos;
        pGeneraTempSacriCalidad(fExp(4), S(""), ok, avisos);
        QVERIFY(ok);
        QCOMPARE(fFilasTexto(gConFiches2(), S("SELECT NumReg, Codigo, FecNac, Peso FROM TempSacriCalidad ORDER BY NumReg")),
                 (QVector<QStringList>{{"1", "Q1", "01/01/2019", "0"}, {"2", "Q2", "01/01/2019", "250"}}));
    }

    // Sheets 1 and 12 of one application both enter the selection, each once.
    void hojasDelExpediente() {
        // The last two numbers are the sheets of entry and exit. Between the two animals they give
        // 1, 12, 12 and 3.
        QVERIFY(fSolicitado(S("HistSacriGana"), fExp(9), S("A1"), 2, 0, D("01/06/2020"), 1, 12));
        QVERIFY(fSolicitado(S("HistSacriGana"), fExp(9), S("A2"), 2, 0, D("01/06/2020"), 12, 3));
        QString formula = S("sin cambio");
        pFormulaHojasExpediente(fPrimaSacrificio(), formula, fExp(10));
        // An application without animals leaves the text it was given untouched, so the caller's
        // own selection survives.
        QCOMPARE(formula, S("sin cambio"));
        pFormulaHojasExpediente(fPrimaSacrificio(), formula, fExp(9));
        // Sheets come in the order they are first met, not sorted, and 12 appears once. Sheet 1 is
        // not taken as already present because of the 1 in 12, nor the other way round.
        QCOMPARE(formula, S("({HistGana.NumHoja}=1 OR {HistGana.NumHoja}=12 OR {HistGana.NumHoja}=3)"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The decimal comma typed for the weights depends on the locale, so it is fixed here and does
    // not follow the machine's.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const QStringList a = app.arguments();
    // The child modes are attended before the test runner, which would not know these options.
    // value(1) gives an empty text when there are no arguments, and the program then runs the
    // tests.
    if (a.value(1) == QLatin1String("--expediente")) return fDibujaExpediente(a);
    if (a.value(1) == QLatin1String("--temporal")) return fLlenaTemporal(a);
    // Called as --bloquea <folder>: holds the counter row of farm 99 until a line arrives.
    if (a.value(1) == QLatin1String("--bloquea")) return fBloqueaContador(a);
    return fEjecutaEnMotores<tst_primas>(argc, argv);
}

#include "tst_primas.moc"
