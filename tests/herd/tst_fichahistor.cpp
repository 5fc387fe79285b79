// The history animal card through its window on both back-ends: opening and loading a line, the
// field checks, the save and delete of a stay as one unit of work, weighings and gains, the
// carcass grading class, the print; the reader's folders and files and the cross-check window.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>
#include <tuple>

#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsMaestrosPrueba.h"
#include "clsMensajesGuion.h"
#include "UsuarioPrueba.h"
#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "exchange/FicherosLector.h"
#include "feeding/clsRomaneo.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "herd/FichaHistorico.h"
#include "herd/ui/VentanasRebano.h"
#include "herd/ui/frmFechas.h"
#include "herd/ui/frmHistor.h"
#include "platform/clsConexionBD.h"
#include "platform/ui/clsReportControl.h"
#include "shell/Comandos.h"
#include "shell/IAnfitrionComandos.h"
#include "platform/TextoFuente.h"

namespace {

// Test dates are written day first. Text that does not fit dd/MM/yyyy, or names a day that does
// not exist, gives an invalid QDate rather than an error, so a mistyped literal surfaces later as
// a failed comparison. The same helper builds the values bound into the SQL and the values
// expected back, so both sides pass through one format.
QDate D(const char* t) { return QDate::fromString(S(t), S("dd/MM/yyyy")); }
// A null that still carries the QDate type. It is bound like any other date, so a line without an
// entry or exit date goes through the same INSERT as one with it.
const QVariant kFechaNula = QVariant(QMetaType::fromType<QDate>());

QString fTexto(const QString& sql, const QVariantList& v = {}) {
    QString r;
    gConFiches().fDameValor(sql, v, r);
    return r;
}
// The condition is appended to the table name as it stands, so donde must begin with a space, as
// in " WHERE Codigo = 'ES01'". Left empty, it counts the whole table.
int fCuenta(const QString& tabla, const QString& donde = QString(), const QVariantList& v = {}) {
    QString r;
    gConFiches().fDameValor(S("SELECT COUNT(*) FROM ") + tabla + donde, v, r);
    return r.toInt();
}
// Fetches the raw value instead of its text and lets fFechaDeValor turn it into a QDate, so one
// comparison serves both engines. Callers check for a stored Null with isValid().
QDate fDia(const QString& sql, const QVariantList& v = {}) {
    QVariant r;
    gConFiches().fDameValorV(sql, v, r);
    return fFechaDeValor(r);
}

// A history line of the farm 99.
void pLinea(const QString& codigo, const char* altaBaja, const QVariant& fechaAlta, int hoja, int regis,
            const QVariant& fechaBaja = kFechaNula, const QString& guiaBaja = QString(),
            const QString& certifica = S("S")) {
    // The line's kind decides four columns. An exit line takes Fecha from the exit date, with its
    // guide, cause M and destination P1; an entry line takes Fecha from the entry date and empty
    // text in the other three. For "B", 01/03/2020 and 01/06/2020, Fecha becomes 01/06/2020.
    // Wrapping the argument in QByteArray compares the letters; comparing two char pointers would
    // compare addresses.
    const bool baja = QByteArray(altaBaja) == "B";
    // The fixed values are relied on elsewhere: cause C1, origin P1 and breed 01 match the master
    // rows that initTestCase inserts, the gain of 1.5 is what ganancias measures its deviation
    // against, and line number 3 is what grabaCambios expects to survive a save. A QVERIFY that
    // fails inside this helper marks the test as failed but returns from the helper alone, so the
    // calling test goes on.
    QVERIFY(gConFiches().fEjecuta(
        S("INSERT INTO HistGana (Codigo, Alta_Baja, FechaAlta, FecNac, Sexo, Raza, CausaAlta, Procedencia, GuiaAlta, "
          "NumHoja, NumLinea, NumRegis, NumUltHoj, IdExp, Explotacion, seCertifica, Fecha, FechaBaja, GuiaBaja, "
          "CausaBaja, Destino, PesoCompra, Ganancia, PesoSalida) "
          "VALUES (?, ?, ?, ?, 'M', '01', 'C1', 'P1', 'GA1', ?, 3, ?, 1, '99', '99', ?, ?, ?, ?, ?, ?, 0, 1.5, 0)"),
        {codigo, S(altaBaja), fechaAlta, D("01/01/2019"), hoja, regis, certifica, baja ? fechaBaja : fechaAlta,
         fechaBaja, baja ? guiaBaja : S(""), baja ? S("M") : S(""), baja ? S("P1") : S("")}));
}
// The guide given here must equal the GuiaBaja of the animal's exit line in HistGana, since that
// is how the card's save finds this row. The dates are fixed to the stay that pAnimalConBaja
// writes. A second row for the same animal gets another provisional number, as otraEstanciaIntacta
// does with P2.
void pLineaSalida(const QString& codigo, const QString& guia, const QString& provisional = S("P1")) {
    QVERIFY(gConFiches().fEjecuta(
        S("INSERT INTO CLineGan (Matadero, Anio, Codigo, NumProvi, IdExp, GuiaBaja, FechaAlt, FechaBaj) "
          "VALUES ('001', '2020', ?, ?, '99', ?, ?, ?)"),
        {codigo, provisional, guia, D("01/03/2020"), D("01/06/2020")}));
}

}  // namespace

// One object runs the whole suite against one engine. QtTest calls initTestCase once, then init
// and cleanup around each test function and each data row, and cleanupTestCase at the end. The
// databases, the locale and the command host live for the whole run, while the herd tables are
// emptied before each test, so the tests do not depend on one another's rows.
class tst_fichaHistor : public QObject {
    Q_OBJECT
public:
    explicit tst_fichaHistor(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // Owns the test databases behind gConFiches and gConTablas. It is released by hand in
    // cleanupTestCase, after the windows have been closed, rather than left to the destructor.
    std::unique_ptr<clsDatosPrueba> m_datos;
    // Stands in for the main window when a menu command runs and keeps the windows that the
    // command opened. It is shared by the tests, so a test that looks at its list clears the list
    // first.
    clsAnfitrionPrueba m_anfitrion;

    // The card on the animal, as the other windows open it.
    frmHistor* fAbre(const QString& codigo, const QString& guiaBaja = QString()) {
        // The request carries a piece of SQL condition that begins with " And", unlike the full
        // WHERE that borraConFiltro passes. The guide is added when the test needs one particular
        // stay; without it the card picks the line itself, which is what lineaDeLaUltimaEstancia
        // examines. The result is null if the registry gives no frmHistor, so callers keep it in a
        // QPointer and verify it before use.
        clsPeticionVentana p;
        p.ventana = S("frmHistor");
        p.ElCodigo = S(" And Codigo = ") + fEntreComillas(codigo);
        if (!guiaBaja.isEmpty()) p.ElCodigo += S(" and GuiaBaja = ") + fEntreComillas(guiaBaja);
        auto* f = qobject_cast<frmHistor*>(clsRegistroVentanas::fCrea(p));
        if (f) f->show();
        return f;
    }
    // An animal with its entry and exit lines and its exit document line.
    void pAnimalConBaja(const QString& codigo) {
        // The entry is on sheet 1 with register 1 and the exit on sheet 2 with register 2. Both
        // lines carry the same entry date, and the guide GB1 joins the exit line to its exit
        // document line.
        pLinea(codigo, "A", D("01/03/2020"), 1, 1);
        pLinea(codigo, "B", D("01/03/2020"), 2, 2, D("01/06/2020"), S("GB1"));
        pLineaSalida(codigo, S("GB1"));
    }
    void pVerifica(frmHistor* f, int campo, const QString& texto, const QString& mensaje,
                   const QString& tipo = S("LostFocus")) {
        // The check gets a script of its own, so the dialogs compared are those of this one call.
        // An answer is queued when a message is expected. The whole list of texts is compared, so
        // a second message, or one where none was expected, fails the test.
        clsMensajesGuion guion;
        if (!mensaje.isEmpty()) guion.pEncola(Boton::Aceptar);
        f->Campo[campo]->setText(texto);
        // ack starts as true, so a field that should be refused passes this helper when the check
        // itself has set ack to false. An empty mensaje means that the value must be accepted in
        // silence.
        bool ack = true;
        f->LPVerifCampo(tipo, campo, ack);
        QCOMPARE(ack, mensaje.isEmpty());
        QCOMPARE(guion.textos(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
    }

private slots:
    void initTestCase() {
        // QSKIP inside initTestCase skips the test functions of this object, so a run without the
        // server ends as skipped instead of failing at each connection.
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
            QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
        QString error;
        m_datos = fCreaDatosMaestros(error, m_motor);
        QVERIFY2(m_datos, qPrintable(error));
        // The expected texts use the Spanish decimal comma, such as "312,5" and " Euros/Kilo..:
        // 2,500". Without this default the results would depend on the machine's own locale.
        // cleanupTestCase sets the C locale again.
        QLocale::setDefault(QLocale(QStringLiteral("es_ES")));
        gSesion().formatoCantidad = S("###,###,##0.00");
        gSesion().formatoImporte = S("###,###,##0.00");
        pInstalaAnfitrion(&m_anfitrion);
        // The registry can create frmHistor and the menu commands can open their windows once the
        // herd windows are registered, so this comes before any test that uses fAbre or
        // pEjecutaOpcion.
        pRegistraVentanasRebano();
        // Fills the hook through which the card's save stores the carcass grading.
        // grabaCompruebaDeNuevo wraps that hook, so it has to be in place by then.
        clsRomaneo::pInstalaEnganches();
        // The master tables are emptied first so that the rows below are the whole content. That
        // is what makes cause "ZZ" and breed "99" unknown codes in comprobaciones.
        for (const char* t : {"Razas", "Causas", "Procedencias", "Lotes", "RazaTra"})
            QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ") + S(t)));
        // The gain and exit weight differ by sex so that a test can tell which pair was used:
        // breed 01 gives 1.2 and 600 for a male, 1.0 and 500 for a female. Breed 0002 is the one
        // that the scan in lecturaEscaner leads to.
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Razas (Codigo, Nombre, Abreviatura, GananciaM, GananciaH, PesoSalidaM, "
                                        "PesoSalidaH) VALUES ('01', 'Retinta', 'RT', 1.2, 1.0, 600, 500), "
                                        "('0002', 'Charolesa', 'CH', 1.4, 1.1, 640, 520)")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre, Abreviatura) VALUES ('C1', 'Compra', 'C'), "
                                        "('M', 'Muerte', 'M')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Procedencias (Codigo, Nombre, Abreviatura) VALUES ('P1', 'Feria', 'F')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Lotes (Codigo, Nombre, Abreviatura) VALUES ('L1', 'Nave', 'N')")));
    }
    void cleanupTestCase() {
        // The order matters: the host is detached while it still exists, the windows are closed
        // while their databases are still open, and the databases go after that. Resetting m_datos
        // first would leave open cards over closed connections.
        pInstalaAnfitrion(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QLocale::setDefault(QLocale::c());
        m_datos.reset();
        pCierraSesionPrueba();
    }
    void init() {
        // Runs before each data row too, so every row starts from empty herd tables. The table
        // name is the failure message, which tells which DELETE was refused.
        for (const char* t : {"HistGana", "CLineGan", "Romaneo", "Pesadas", "PesosSalida", "CabMadres", "LinMadres",
                              "HistPartos", "Ganado", "CabeCertiVald", "LineCertiVald"})
            QVERIFY2(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)), t);
    }
    void cleanup() {
        // A test that stops at a failed check leaves its write refusal in place. Unless it is
        // lifted here, the next init could not empty the table, for instance after the refused
        // DELETE on CLineGan in borra. The list has to include each table that a test passes to
        // fRechazaEscrituras.
        for (const char* t : {"HistGana", "CLineGan", "Romaneo", "CabMadres", "Pesadas"})
            pQuitaRechazo(gConFiches(), S(t));
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
    }

    // The menu command opens an empty card in new-record mode.
    void comandoNuevo() {
        clsMensajesGuion guion;
        // The host is shared by the whole run, so the list is cleared to make the count of one
        // below belong to this command.
        m_anfitrion.ventanas.clear();
        pEjecutaOpcion(1076);
        QCOMPARE(m_anfitrion.ventanas.size(), 1);
        QPointer<frmHistor> f = qobject_cast<frmHistor*>(m_anfitrion.ventanas.first().data());
        QVERIFY(f);
        // A card opened on a stored line has Tag 0 and its code field disabled, as soloAlta
        // checks; here the mark is 128 and the code can be typed. The 53 fields are numbered 0 to
        // 52, and the other tests address them by those numbers.
        QCOMPARE(f->Tag, 128);
        QCOMPARE(f->windowTitle(), S("Maestro de Control Histórico de Ganado."));
        QCOMPARE(f->Campo.size(), 53);
        QVERIFY(f->Campo[0]->isEnabled());
        QVERIFY(f->Campo[0]->text().isEmpty());
        QVERIFY(guion.dialogos().isEmpty());
        f->close();
    }

    // Only the entry line: it is shown, the exit fields stay empty, age and days run to today;
    // an empty entry date opens as today and an empty certified flag as "N".
    // The certification body's batch line, when the animal has one, gives the communications'
    // numbers and dates; else the entry line's own. A card showing the body's number is saved
    // with the line's own number kept.
    void certificacion() {
        clsMensajesGuion guion;
        pLinea(S("ES01"), "A", D("01/03/2020"), 1, 1);
        // With no batch line stored yet, the card has to show these two values: R9 in field 23 and
        // 05/03/2020 in field 22.
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET NumReg = 'R9', FecCerti = ? WHERE Codigo = 'ES01'"),
                                      {D("05/03/2020")}));
        QPointer<frmHistor> f = fAbre(S("ES01"));
        QVERIFY(f);
        QCOMPARE(f->Campo[22]->text(), S("05/03/2020"));
        QCOMPARE(f->Campo[23]->text(), S("R9"));
        f->close();
        // Both batches give the animal the same number, so the dates tell which batch was read.
        // The date of L1, 2024-02-03, must reach field 22 beside number field 23, and the date of
        // L2, the batch with exit cause M1, must reach field 21 beside number field 20.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CabeCertiVald (NumLote, Fecha, IdExp) VALUES "
                                        "('L1', '2024-02-03', '99'), ('L2', '2024-05-06', '99')")));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LineCertiVald (NumLote, NumIden, NumTramel, CausaBaja, IdExp) VALUES "
                                        "('L1', 'ES01', '000123', '', '99'), ('L2', 'ES01', '000123', 'M1', '99')")));
        QPointer<frmHistor> g = fAbre(S("ES01"));
        QVERIFY(g);
        QCOMPARE(g->Campo[23]->text(), S("000123"));
        QCOMPARE(g->Campo[22]->text(), S("03/02/2024"));
        QCOMPARE(g->Campo[20]->text(), S("000123"));
        QCOMPARE(g->Campo[21]->text(), S("06/05/2024"));
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        // saved as shown: the card's change is stored and the line keeps its own number (the
        // body's six figures do not fit it: the save failed)
        g->Campo[15]->setText(S("VISTO"));
        // The reminder at the end of a save is a dialog, so its answer is queued before the button
        // is pressed. Throughout these tests LPBoton(2) saves, LPBoton(3) deletes and LPBoton(6)
        // prints.
        guion.pEncola(Boton::Aceptar);
        g->LPBoton(2);
        QCOMPARE(guion.textos(), QStringList{S("Recuerde que debe regenerar el Libro nuevamente\rsiempre y cuando haya "
                                               "variado Fechas")});
        // The card is showing 000123 at this moment, so finding R9 proves that the save did not
        // copy the displayed number into the line. The remark checked next proves that the line
        // was written at all.
        QCOMPARE(fTexto(S("SELECT NumReg FROM HistGana")), S("R9"));
        QCOMPARE(fTexto(S("SELECT Observa FROM HistGana")), S("VISTO"));
    }

    // An animal that came back: the card of each stay shows the certification of that stay's
    // entry line.
    void certificacionDeSuEstancia_data() {
        QTest::addColumn<QString>("guia");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("fecha");
        QTest::newRow("primera estancia") << S("GB1") << S("R1") << S("05/03/2020");
        QTest::newRow("segunda estancia") << S("GB2") << S("R2") << S("05/09/2020");
    }
    void certificacionDeSuEstancia() {
        QFETCH(QString, guia);
        QFETCH(QString, numero);
        QFETCH(QString, fecha);
        // Each exit line repeats the entry date of its own stay: 01/03/2020 for registers 1 and 2,
        // 01/09/2020 for 3 and 4. That shared date is what pairs the lines of a stay here, since
        // an entry line carries no exit guide.
        pLinea(S("ES01"), "A", D("01/03/2020"), 1, 1);
        pLinea(S("ES01"), "B", D("01/03/2020"), 2, 2, D("01/06/2020"), S("GB1"));
        pLinea(S("ES01"), "A", D("01/09/2020"), 3, 3);
        pLinea(S("ES01"), "B", D("01/09/2020"), 4, 4, D("01/12/2020"), S("GB2"));
        for (const auto& [regis, reg, dia] : {std::tuple{1, "R1", "05/03/2020"}, {3, "R2", "05/09/2020"}})
            QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET NumReg = ?, FecCerti = ? WHERE NumRegis = ?"),
                                          {S(reg), D(dia), regis}));
        clsMensajesGuion guion;
        QPointer<frmHistor> f = fAbre(S("ES01"), guia);
        QVERIFY(f);
        QCOMPARE(f->Campo[23]->text(), numero);
        QCOMPARE(f->Campo[22]->text(), fecha);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
    }

    void soloAlta() {
        clsMensajesGuion guion;
        pLinea(S("ES01"), "A", D("01/03/2020"), 1, 1);
        // ES02 has neither an entry date nor a certified flag, which exercises the values that the
        // card puts in when the line has none.
        pLinea(S("ES02"), "A", kFechaNula, 1, 2, kFechaNula, QString(), QString());
        QPointer<frmHistor> f = fAbre(S("ES01"));
        QVERIFY(f);
        QCOMPARE(f->Tag, 0);
        QCOMPARE(f->Campo[0]->text(), S("ES01"));
        QVERIFY(!f->Campo[0]->isEnabled());
        QCOMPARE(f->Campo[5]->text(), S("01/03/2020"));
        // Fields 9, 10 and 11 are the exit date, guide and cause. Field 12 is emptied along with
        // them when grabaCambios clears an exit.
        for (int i : {9, 10, 11, 12}) QVERIFY(f->Campo[i]->text().isEmpty());
        QCOMPARE(f->Campo[19]->text(), S("S"));
        QCOMPARE(f->lblRaza->text(), S("RETINTA"));
        // Without an exit date the stay is still running, so the expected number of days is worked
        // out from the current date instead of being written as a constant.
        const int dias = static_cast<int>(D("01/03/2020").daysTo(QDate::currentDate()));
        QCOMPARE(f->lblDiasEstancia->text(), QString::number(dias) + S(" días de estancia en al explotación "));
        QVERIFY(f->lblEdad->text().startsWith(S("Edad..: ")));
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        f->close();
        QPointer<frmHistor> g = fAbre(S("ES02"));
        QVERIFY(g);
        QCOMPARE(g->Campo[5]->text(), QDate::currentDate().toString(S("dd/MM/yyyy")));
        QCOMPARE(g->Campo[19]->text(), S("N"));
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
    }

    // With an exit line the card shows it.
    void lineaDeBaja() {
        clsMensajesGuion guion;
        pAnimalConBaja(S("ES01"));
        QPointer<frmHistor> f = fAbre(S("ES01"));
        QVERIFY(f);
        QCOMPARE(f->Campo[9]->text(), S("01/06/2020"));
        QCOMPARE(f->Campo[10]->text(), S("GB1"));
        // Field 18 holds the sheet number. The exit line is on sheet 2 and the entry line on sheet
        // 1, so a 2 shows which of the two lines was loaded.
        QCOMPARE(f->Campo[18]->text(), S("2"));
        // From 01/03/2020 to 01/06/2020 there are 31 days of March, 30 of April and 31 of May, 92
        // in all; the day of exit is not counted. The misspelling is part of the label's text and
        // is compared as it stands.
        QCOMPARE(f->lblDiasEstancia->text(), S("92 días de estancia en al explotación "));
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
    }

    // An animal that came back has a line for each stay, written in the order of its stays: the
    // card shows the latest exit, or the latest entry while it has none; among lines of one day
    // the one written later.
    void lineaDeLaUltimaEstancia_data() {
        // Sheet 4 is expected in each row because the second line is the later one by date or, on
        // a tie, by the order of writing. A choice that used the date alone could pass the first
        // row and still return sheet 2 in the other two.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("segunda");
        QTest::addColumn<int>("hojaVista");
        QTest::newRow("salidas de días distintos") << S("B") << S("01/09/2020") << 4;
        QTest::newRow("salidas del mismo día") << S("B") << S("01/06/2020") << 4;
        QTest::newRow("entradas del mismo día") << S("A") << S("01/03/2020") << 4;
    }
    void lineaDeLaUltimaEstancia() {
        QFETCH(QString, tipo);
        QFETCH(QString, segunda);
        QFETCH(int, hojaVista);
        // The two lines differ in sheet and register, 2 against 4, and the exits also in guide, so
        // the field values identify the line chosen. The exit rows store no entry line and the
        // entry rows no exit, which keeps the two rules apart.
        if (tipo == S("B")) {
            pLinea(S("ES01"), "B", D("01/03/2020"), 2, 2, D("01/06/2020"), S("GB1"));
            pLinea(S("ES01"), "B", D("01/03/2020"), 4, 4, D(qPrintable(segunda)), S("GB2"));
        } else {
            pLinea(S("ES01"), "A", D("01/03/2020"), 2, 2);
            pLinea(S("ES01"), "A", D(qPrintable(segunda)), 4, 4);
        }
        clsMensajesGuion guion;
        QPointer<frmHistor> f = fAbre(S("ES01"));
        QVERIFY(f);
        QCOMPARE(f->Campo[18]->text(), QString::number(hojaVista));
        if (tipo == S("B")) {
            QCOMPARE(f->Campo[9]->text(), segunda);
            QCOMPARE(f->Campo[10]->text(), S("GB2"));
        }
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
    }

    // The card of an animal's second stay: saving it writes that stay's entry line only, and
    // deleting it takes that stay's lines only; the first stay keeps its entry line as it was.
    void otraEstanciaIntacta_data() {
        QTest::addColumn<bool>("borrar");
        QTest::newRow("grabar") << false;
        QTest::newRow("borrar") << true;
    }
    void otraEstanciaIntacta() {
        QFETCH(bool, borrar);
        // Registers 1 and 2 form the first stay and 3 and 4 the second, each with its own exit
        // document line. The checks below select by register, because the code alone would mix the
        // two stays.
        pLinea(S("ES01"), "A", D("01/03/2020"), 1, 1);
        pLinea(S("ES01"), "B", D("01/03/2020"), 2, 2, D("01/06/2020"), S("GB1"));
        pLineaSalida(S("ES01"), S("GB1"));
        pLinea(S("ES01"), "A", D("01/09/2020"), 3, 3);
        pLinea(S("ES01"), "B", D("01/09/2020"), 4, 4, D("01/12/2020"), S("GB2"));
        pLineaSalida(S("ES01"), S("GB2"), S("P2"));
        clsMensajesGuion guion;
        QPointer<frmHistor> f = fAbre(S("ES01"), S("GB2"));
        QVERIFY(f);
        QCOMPARE(f->Campo[10]->text(), S("GB2"));
        if (borrar) {
            // The delete shows two dialogs, the question and then the reminder, so two answers are
            // queued in that order. The save shows the reminder alone.
            guion.pEncola(Boton::Si);
            guion.pEncola(Boton::Aceptar);
            f->LPBoton(3);
        } else {
            f->Campo[29]->setText(S("L7"));
            guion.pEncola(Boton::Aceptar);
            f->LPBoton(2);
        }
        const QString primera = S(" WHERE Codigo = 'ES01' AND NumRegis IN (1, 2)");
        QCOMPARE(fCuenta(S("HistGana"), primera), 2);
        QCOMPARE(fDia(S("SELECT FechaAlta FROM HistGana WHERE NumRegis = 1")), D("01/03/2020"));
        // Field 29 is stored in NumLidia. Trimming makes a Null, an empty text and a column padded
        // with blanks compare alike, so what is tested is that L7 did not reach the first stay's
        // entry line.
        QCOMPARE(fTexto(S("SELECT NumLidia FROM HistGana WHERE NumRegis = 1")).trimmed(), QString());
        const QString segunda = S(" WHERE Codigo = 'ES01' AND NumRegis IN (3, 4)");
        QCOMPARE(fCuenta(S("HistGana"), segunda), borrar ? 0 : 2);
        if (!borrar) QCOMPARE(fTexto(S("SELECT NumLidia FROM HistGana WHERE NumRegis = 3")), S("L7"));
    }

    // A scan typed into the birth date fills date, sex and breed; a plain date stays a date.
    void lecturaEscaner() {
        // The table that translates the breed letters of a scan is a file in the program folder.
        // The test writes one with a single pair, AB to 0002, and removes it at the end so that it
        // does not affect other runs.
        QFile conv(QDir(fCarpetaPrograma()).filePath(S("RazaFra.Qen")));
        QVERIFY(conv.open(QIODevice::WriteOnly));
        conv.write("AB 0002\r\n");
        conv.close();
        clsMensajesGuion guion;
        pLinea(S("ES01"), "A", D("01/03/2020"), 1, 1);
        QPointer<frmHistor> f = fAbre(S("ES01"));
        QVERIFY(f);
        // The sex is set to H beforehand so that the M from the scan is a visible change.
        f->Campo[16]->setText(S("H"));
        // The scan "15032021Mab" splits into 15/03/2021, the sex M and the letters ab. The letters
        // are matched whatever their case to AB in the file, which gives breed 0002. The combo has
        // to follow the sex field, hence the check for MACHO.
        pVerifica(f, 2, S("15032021Mab"), QString());
        QCOMPARE(f->Campo[2]->text(), S("15/03/2021"));
        QCOMPARE(f->Campo[16]->text(), S("M"));
        QCOMPARE(f->CmbSexo->currentText(), S("MACHO"));
        QCOMPARE(f->Campo[3]->text(), S("0002"));
        // The breed goes back to 01 so that the next check can show that a plain date leaves it
        // alone; with 0002 still there, an unwanted change would go unseen.
        f->Campo[3]->setText(S("01"));
        pVerifica(f, 2, S("01/02/2019"), QString());
        QCOMPARE(f->Campo[2]->text(), S("01/02/2019"));
        QCOMPARE(f->Campo[3]->text(), S("01"));
        pVerifica(f, 2, S("31/02/2019"), S("Formato de Fecha Invalido"));
        pVerifica(f, 2, QString(), S("La Fecha de Nacimiento es un campo Obligatorio"));
        QFile::remove(conv.fileName());
    }

    // The exit fields and their rules, the grading date, the dam.
    void comprobaciones() {
        pLinea(S("ES01"), "A", D("01/03/2020"), 1, 1);
        QPointer<frmHistor> f = fAbre(S("ES01"));
        QVERIFY(f);
        // An exit cause or guide is refused while the exit date is blank. The cause is
        // nevertheless put in capitals, so the field holds M after the refusal. Each field is
        // cleared afterwards so that it does not interfere with the next rule.
        pVerifica(f, 11, S("m"), S("Campo fecha de Baja no introducido"));
        QCOMPARE(f->Campo[11]->text(), S("M"));
        f->Campo[11]->clear();
        pVerifica(f, 10, S("GB9"), S("Campo fecha de Baja no introducido"));
        f->Campo[10]->clear();
        // Once there is an exit date the rule turns round and the guide becomes compulsory. The
        // check's type matters: "LostFocus" and "Verif" complain about the missing guide, while
        // "Carga" lets it pass, so that a stored line without a guide can be loaded.
        f->Campo[9]->setText(S("01/06/2020"));
        pVerifica(f, 10, QString(), S("Número de Documento Sanitario de Baja debe rellenarse "));
        pVerifica(f, 10, QString(), QString(), S("Carga"));
        pVerifica(f, 10, QString(), S("Número de Documento Sanitario de Baja debe rellenarse "), S("Verif"));
        pVerifica(f, 11, S("ZZ"), S("Código de Causa no Existe"));
        pVerifica(f, 3, S("99"), S("Código de Raza no Existe"));
        pVerifica(f, 19, S("x"), S("Debe ser S-> Certificado ó N-> No Certificado"));
        pVerifica(f, 24, S("abc"), S("Este dato debe ser numérico"));
        // the grading date
        f->Campo[43]->setText(S("280"));
        pVerifica(f, 41, S("31/05/2020"), S("La fecha de romaneo no puede ser menor a la fecha de baja"));
        pVerifica(f, 41, S("02/06/2020"), QString());
        QVERIFY(f->GroupBox1->isEnabled());
        pVerifica(f, 41, QString(), QString());
        QVERIFY(f->Campo[43]->text().isEmpty());
        QVERIFY(!f->GroupBox1->isEnabled());
        // the price per kilo
        f->Campo[24]->setText(S("400"));
        pVerifica(f, 25, S("1000"), QString());
        // 1000 divided by the 400 kilos of field 24 gives 2.5, shown with three decimals and the
        // Spanish comma.
        QCOMPARE(f->Label3->text(), S(" Euros/Kilo..: 2,500"));
        // a new sex refills the expected gain and exit weight when the breed is left
        f->Campo[16]->setText(S("H"));
        pVerifica(f, 3, S("01"), QString());
        // Breed 01 gives females a gain of 1.0 and an exit weight of 500. Had the sex been
        // ignored, the fields would hold the male's 1.2 and 600.
        QCOMPARE(f->Campo[34]->text(), S("1"));
        QCOMPARE(f->Campo[35]->text(), S("500"));
        // a dam that is not in the census; the save does not repeat it
        pVerifica(f, 27, S("ES77"), S("CÓDIGO NO EXISTE"));
        pVerifica(f, 27, S("ES77"), QString(), S("Verif"));
    }

    // A new entry date and a new exit guide reach the entry line and the exit document line;
    // sheet and line numbers stay; the reminder follows.
    void grabaCambios() {
        pAnimalConBaja(S("ES01"));
        clsMensajesGuion guion;
        QPointer<frmHistor> f = fAbre(S("ES01"));
        QVERIFY(f);
        // The exit guide is changed on purpose along with the date. The exit document line is
        // still stored under GB1 when the save looks for it, so the search has to use the guide
        // that was loaded and not the one now in the field.
        f->Campo[5]->setText(S("05/03/2020"));
        f->Campo[10]->setText(S("GB2"));
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        QCOMPARE(guion.textos(), QStringList{S("Recuerde que debe regenerar el Libro nuevamente\rsiempre y cuando haya "
                                               "variado Fechas")});
        // The entry date is held in several places: FechaAlta and Fecha of the entry line,
        // FechaAlta of the exit line and FechaAlt of the exit document line. They have to move
        // together, or the stay would have two different beginnings.
        QCOMPARE(fDia(S("SELECT FechaAlta FROM HistGana WHERE Alta_Baja = 'A'")), D("05/03/2020"));
        QCOMPARE(fDia(S("SELECT Fecha FROM HistGana WHERE Alta_Baja = 'A'")), D("05/03/2020"));
        QCOMPARE(fDia(S("SELECT FechaAlta FROM HistGana WHERE Alta_Baja = 'B'")), D("05/03/2020"));
        QCOMPARE(fDia(S("SELECT FechaAlt FROM CLineGan")), D("05/03/2020"));
        QCOMPARE(fTexto(S("SELECT GuiaBaja FROM CLineGan")), S("GB2"));
        QCOMPARE(fTexto(S("SELECT GuiaBaja FROM HistGana WHERE Alta_Baja = 'B'")), S("GB2"));
        QCOMPARE(fTexto(S("SELECT NumHoja FROM HistGana WHERE Alta_Baja = 'A'")).toDouble(), 1.0);
        QCOMPARE(fTexto(S("SELECT NumHoja FROM HistGana WHERE Alta_Baja = 'B'")).toDouble(), 2.0);
        QCOMPARE(fTexto(S("SELECT NumLinea FROM HistGana WHERE Alta_Baja = 'B'")).toDouble(), 3.0);
        QCOMPARE(fCuenta(S("HistGana")), 2);
        QVERIFY(f && f->isVisible());
        // a second save finds the exit document line by the guide now stored
        f->Campo[10]->setText(S("GB3"));
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        QCOMPARE(fTexto(S("SELECT GuiaBaja FROM CLineGan")), S("GB3"));
        // the exit cleared: Null in the exit document line
        for (int i : {9, 10, 11, 12}) f->Campo[i]->clear();
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        // Three saves were made with one answer queued for each; none left over means that the
        // reminder appeared each time. The empty guide raised no message in the last save because
        // the exit date was blank as well.
        QCOMPARE(guion.pendientes(), 0);
        QVERIFY(!fDia(S("SELECT FechaBaj FROM CLineGan")).isValid());
        QCOMPARE(fCuenta(S("CLineGan"), S(" WHERE FechaBaj IS NULL")), 1);
    }

    // The entry date corrected and the sex chosen in the combo's list, by the keys (Tab to the
    // date, Alt+Down in the list, F4) or by the mouse (the page's tab, a click in the list, the
    // save button).
    void correccionComoUsuario_data() {
        QTest::addColumn<bool>("teclas");
        QTest::newRow("teclas") << true;
        QTest::newRow("raton") << false;
    }
    void correccionComoUsuario() {
        QFETCH(bool, teclas);
        pAnimalConBaja(S("ES01"));
        clsMensajesGuion guion;
        QPointer<frmHistor> f = fAbre(S("ES01"));
        QVERIFY(f);
        // Keys and focus go to the active window, so the test waits for the card to be active, for
        // its first-show work to end and for the focus to settle inside it. Typing sooner could
        // send the keys elsewhere.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTRY_VERIFY(!f->PrimeraVez);
        QTRY_VERIFY(usuario::fFoco() && f->isAncestorOf(usuario::fFoco()));
        if (teclas) {
            // Tab is pressed until the entry date has the focus, at most eight times, so the test
            // does not fix the number of stops but still ends if the field cannot be reached. With
            // the mouse, clicking the first page's tab is expected to put the focus there by
            // itself.
            for (int i = 0; i < 8 && usuario::fFoco() != f->Campo[5]; ++i) usuario::pTecla(Qt::Key_Tab);
        } else {
            QTabBar* pestanas = f->elTab->tabBar();
            QTest::mouseClick(pestanas, Qt::LeftButton, Qt::NoModifier, pestanas->tabRect(0).center());
        }
        QCOMPARE(usuario::fFoco(), f->Campo[5]);
        usuario::pTeclea(S("05/03/2020"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), f->Campo[6]);
        usuario::pClic(f->CmbSexo);
        QCOMPARE(usuario::fFoco(), f->CmbSexo);
        // Entry 1 of the list is the female, so field 16 must change to H. Both ways of choosing
        // have to update that field, because the save takes the sex from it.
        QVERIFY(teclas ? usuario::fEligeConTeclas(f->CmbSexo, 1) : usuario::fEligeConRaton(f->CmbSexo, 1));
        QCOMPARE(f->Campo[16]->text(), S("H"));
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        // F4 asks for confirmation before it saves and the button does not, so the keyboard path
        // needs one more answer and expects one more text, ahead of the reminder.
        if (teclas) {
            guion.pEncola(Boton::Si);  // "¿Conforme con los datos (S/N)?"
            guion.pEncola(Boton::Aceptar);
            usuario::pTecla(Qt::Key_F4);
        } else {
            guion.pEncola(Boton::Aceptar);
            usuario::pClic(f->Boton[2]);
        }
        QStringList preguntas{S("Recuerde que debe regenerar el Libro nuevamente\rsiempre y cuando haya variado Fechas")};
        if (teclas) preguntas.prepend(S("¿Conforme con los datos (S/N)?"));
        QCOMPARE(guion.textos(), preguntas);
        QCOMPARE(fDia(S("SELECT FechaAlta FROM HistGana WHERE Alta_Baja = 'A'")), D("05/03/2020"));
        QCOMPARE(fDia(S("SELECT FechaAlt FROM CLineGan")), D("05/03/2020"));
        QCOMPARE(fCuenta(S("HistGana"), S(" WHERE Sexo = 'H'")), 1);  // the line shown
    }

    // A save whose exit document update fails leaves every row as it was: the lines, the
    // grading and the dam link; a refused dam link writes nothing.
    void todoONada_data() {
        // Each row refuses one kind of write at a different step of the save: the exit document
        // line, the dam's header and the grading. Whichever step fails, the same set of checks
        // below must find the former values.
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("titulo");  // of the last dialog shown (empty: not looked at)
        QTest::addColumn<QString>("texto");   // its text (empty: not looked at)
        QTest::newRow("línea de salida") << S("CLineGan") << S("UPDATE") << S("ERROR") << QString();
        QTest::newRow("madre rechazada") << S("CabMadres") << S("INSERT") << QString() << QString();
        QTest::newRow("romaneo rechazado") << S("Romaneo") << S("INSERT") << S("ATENCIÓN")
                                           << S("Ocurrió un error al grabar el romaneo");
    }
    void todoONada() {
        QFETCH(QString, tabla);
        QFETCH(QString, evento);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        pAnimalConBaja(S("ES01"));
        // The dam is stored in the census as a female with her dates, so the field's own check
        // accepts her and the save gets as far as writing the link.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, Macho, IdExp, FechaAlt, FechaNac) VALUES "
                                        "('MADRE1', '1', 'H', '99', ?, ?)"),
                                      {D("01/01/2015"), D("01/01/2013")}));
        // A grading of 250 kilos already exists, so the save has to replace a row. This is what
        // shows whether the former grading comes back when a later step fails.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Romaneo (Codigo, Fecha, Numero, Peso, Oreo, Rendimiento, Categoria, "
                                        "PesoSali, IdExp) VALUES ('ES01', ?, 'N1', 250, 0, 50, 'U', 500, '99')"),
                                      {D("01/06/2020")}));
        clsMensajesGuion guion;
        // The dialogs differ from row to row, so one standing answer is used instead of a queue.
        guion.pRespondeSiempre(Boton::Si);
        QPointer<frmHistor> f = fAbre(S("ES01"));
        QVERIFY(f);
        QCOMPARE(f->Campo[43]->text(), S("250"));
        f->Campo[5]->setText(S("05/03/2020"));
        f->Campo[27]->setText(S("MADRE1"));
        f->Campo[41]->setText(S("02/06/2020"));
        f->Campo[43]->setText(S("280"));
        // The refusal is installed once the card is open and filled in, and the counts are taken
        // just before the save, so any difference afterwards comes from the save itself.
        QVERIFY(fRechazaEscrituras(gConFiches(), tabla, evento));
        const int cab = fCuenta(S("CabMadres")), lin = fCuenta(S("LinMadres")), partos = fCuenta(S("HistPartos"));
        // Forgets the dialogs shown so far; the comparison of texts below must contain those of
        // the save alone.
        guion.pLimpia();
        f->LPBoton(2);
        QCOMPARE(fDia(S("SELECT FechaAlta FROM HistGana WHERE Alta_Baja = 'A'")), D("01/03/2020"));
        QCOMPARE(fDia(S("SELECT FechaAlta FROM HistGana WHERE Alta_Baja = 'B'")), D("01/03/2020"));
        QCOMPARE(fTexto(S("SELECT CodMadre FROM HistGana WHERE Alta_Baja = 'B'")), QString());
        QCOMPARE(fTexto(S("SELECT Peso FROM Romaneo")).toDouble(), 250.0);
        QCOMPARE(fDia(S("SELECT Fecha FROM Romaneo")), D("01/06/2020"));
        QCOMPARE(fCuenta(S("CabMadres")), cab);
        QCOMPARE(fCuenta(S("LinMadres")), lin);
        QCOMPARE(fCuenta(S("HistPartos")), partos);
        QVERIFY(!guion.textos().contains(S("Recuerde que debe regenerar el Libro nuevamente\rsiempre y cuando haya "
                                           "variado Fechas")));
        if (!titulo.isEmpty()) {
            QVERIFY(!guion.dialogos().isEmpty());
            QCOMPARE(guion.dialogos().last().titulo, titulo);
        }
        if (!texto.isEmpty()) QCOMPARE(guion.textos(), QStringList{texto});
        // once the refusal goes, the same save stores all of it
        pQuitaRechazo(gConFiches(), tabla);
        // The same card is saved again without retyping. This also shows that the failed save left
        // the fields and the card's own state fit for another attempt: the date, the dam and the
        // 280 kilos are all stored now.
        f->LPBoton(2);
        QCOMPARE(fDia(S("SELECT FechaAlta FROM HistGana WHERE Alta_Baja = 'A'")), D("05/03/2020"));
        QCOMPARE(fTexto(S("SELECT CodMadre FROM HistGana WHERE Alta_Baja = 'B'")), S("MADRE1"));
        QCOMPARE(fTexto(S("SELECT Peso FROM Romaneo")).toDouble(), 280.0);
        QCOMPARE(fCuenta(S("CabMadres"), S(" WHERE Codigo = 'MADRE1'")), 1);
    }

    // The delete takes both lines and the exit document line and closes the card; a failed
    // delete of the exit document line leaves everything.
    void borra() {
        pAnimalConBaja(S("ES01"));
        // A second animal, with a line on the same sheet 1 and a row in the census. The delete of
        // ES01 must leave both alone.
        pLinea(S("ES02"), "A", D("01/03/2020"), 1, 3);
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, Macho, IdExp) VALUES ('ES02', '2', 'M', '99')")));
        // The sheet counter is noted so that the test can show that a delete does not touch it.
        const QString contador = fTexto(S("SELECT COUNT(*) FROM ContadorHojas"));
        clsMensajesGuion guion;
        QPointer<frmHistor> f = fAbre(S("ES01"));
        QVERIFY(f);
        QVERIFY(fRechazaEscrituras(gConFiches(), S("CLineGan"), S("DELETE")));
        // The second answer serves the error dialog in this attempt and the reminder in the next
        // one.
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(3);
        QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
        QCOMPARE(fCuenta(S("HistGana"), S(" WHERE Codigo = 'ES01'")), 2);
        QCOMPARE(fCuenta(S("CLineGan")), 1);
        QVERIFY(f && f->isVisible());
        pQuitaRechazo(gConFiches(), S("CLineGan"));
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(3);
        QCOMPARE(guion.textos(), (QStringList{S(" ¿Desea Borrar esta Ficha ? "),
                                              S("Recuerde que debe regenerar el Libro nuevamente")}));
        // The card is destroyed a little after it closes, when events are processed. QTRY_VERIFY
        // keeps processing them until the QPointer turns null; a plain QVERIFY could look too
        // soon.
        QTRY_VERIFY(!f);
        QCOMPARE(fCuenta(S("HistGana"), S(" WHERE Codigo = 'ES01'")), 0);
        QCOMPARE(fCuenta(S("CLineGan")), 0);
        QCOMPARE(fCuenta(S("HistGana")), 1);
        QCOMPARE(fCuenta(S("Ganado")), 1);
        QCOMPARE(fTexto(S("SELECT COUNT(*) FROM ContadorHojas")), contador);
        // the shown line is the entry line: gone once, and the action commits
        QPointer<frmHistor> g = fAbre(S("ES02"));
        QVERIFY(g);
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        g->LPBoton(3);
        QTRY_VERIFY(!g);
        QCOMPARE(fCuenta(S("HistGana")), 0);
    }

    // The fields are checked again just before the line is written: a code that goes away while
    // the save runs (here during the grading step) refuses the save with that field's message,
    // and nothing is written.
    void grabaCompruebaDeNuevo() {
        pAnimalConBaja(S("ES01"));
        clsMensajesGuion guion;
        QPointer<frmHistor> f = fAbre(S("ES01"));
        QVERIFY(f);
        // The new date makes a partial write visible: if either line were written before the
        // refusal, it would show 05/03/2020 at the end.
        f->Campo[5]->setText(S("05/03/2020"));
        const auto graba = gEnganches().pGrabaRomaneo;
        // The wrapper takes away the entry cause C1, which both lines use, and then runs the real
        // grading step. The code was valid when the save began, so the message can come from the
        // second check alone.
        gEnganches().pGrabaRomaneo = [graba](clsDatosRomaneo& r, clsAvisos& avisos) {
            gConTablas().fEjecuta(S("DELETE FROM Causas WHERE Codigo = 'C1'"));
            return graba(r, avisos);
        };
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        // The original hook goes back at once, before any check that could leave the test early;
        // otherwise the later tests would run with the wrapper and lose cause C1 at each save.
        gEnganches().pGrabaRomaneo = graba;
        // Deleting before inserting puts C1 back whether or not the removal made during the save
        // still holds, without the risk of a duplicate code.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Causas WHERE Codigo = 'C1'")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre, Abreviatura) VALUES ('C1', 'Compra', 'C')")));
        QCOMPARE(guion.textos(), QStringList{S("Código de Causa no Existe")});
        QCOMPARE(fDia(S("SELECT FechaAlta FROM HistGana WHERE Alta_Baja = 'B'")), D("01/03/2020"));
        QCOMPARE(fDia(S("SELECT FechaAlta FROM HistGana WHERE Alta_Baja = 'A'")), D("01/03/2020"));
    }

    // A delete that leaves the card's filtered set without rows drops the filter mark; rows
    // left keep it. (This card has no filter button of its own: the mark is set as a filter
    // window sets it.)
    void borraConFiltro_data() {
        QTest::addColumn<QString>("seleccion");
        QTest::addColumn<bool>("quedaFiltro");
        // The first selection matches one row, the exit line of ES01, so nothing is left after the
        // delete. The second covers the three lines of farm 99 and leaves the one of ES02. Its
        // descending Alta_Baja puts B before A, so the card opens on the exit line of ES01 in both
        // cases.
        QTest::newRow("sin filas") << S("WHERE Codigo = 'ES01' AND Alta_Baja = 'B'") << false;
        QTest::newRow("quedan filas") << S("WHERE IdExp = '99' ORDER BY Codigo, Alta_Baja DESC") << true;
    }
    void borraConFiltro() {
        QFETCH(QString, seleccion);
        QFETCH(bool, quedaFiltro);
        pAnimalConBaja(S("ES01"));
        pLinea(S("ES02"), "A", D("01/03/2020"), 1, 3);
        // the card's mark when the reminder shows, just before it closes
        struct clsGuionMarca : clsMensajesGuion {
            QPointer<frmHistor> ficha;
            int marca = -1;
            int fMuestra(const clsDialogo& d) override {
                if (d.mensaje.startsWith(S("Recuerde")) && ficha) marca = ficha->Tag;
                return clsMensajesGuion::fMuestra(d);
            }
        } guion;
        clsPeticionVentana p;
        p.ventana = S("frmHistor");
        p.ElCodigo = seleccion;
        guion.ficha = qobject_cast<frmHistor*>(clsRegistroVentanas::fCrea(p));
        QVERIFY(guion.ficha);
        guion.ficha->show();
        QCOMPARE(guion.ficha->Campo[0]->text().trimmed(), S("ES01"));
        guion.ficha->Tag = fConBit(guion.ficha->Tag, EstadoTag::Filtro);
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        guion.ficha->LPBoton(3);
        QCOMPARE(fCuenta(S("HistGana"), S(" WHERE Codigo = 'ES01'")), 0);
        QVERIFY(guion.marca >= 0);
        QCOMPARE(fTieneBit(guion.marca, EstadoTag::Filtro), quedaFiltro);
        QTRY_VERIFY(!guion.ficha);
    }

    // A new line is inserted with every field's column, a column two fields share taking the
    // later one (the purchase weight of the gains page) and the date from the exit date; the
    // save tells nothing.
    void grabaLineaNueva() {
        clsMensajesGuion guion;
        // This test calls the save without a window. The list must hold NumCampos entries because
        // the fields are found by position, so it is filled with blanks before the ones needed are
        // set.
        FichaHistor::clsGrabacion g;
        for (int i = 0; i < FichaHistor::NumCampos; ++i) g.campos << QString();
        g.campos[0] = S("ES09");
        g.campos[5] = S("01/03/2020");
        g.campos[6] = S("GA9");
        g.campos[9] = S("01/06/2020");
        g.campos[17] = g.campos[18] = S("1");
        // Fields 24 and 33 both supply PesoCompra. With 300 and 310 the column must end as 310,
        // from the later field, while TotalPeso keeps the 300 of field 24. Two different numbers
        // are needed to see which one won.
        g.campos[24] = S("300");
        g.campos[33] = S("310");
        g.campos[37] = S("99");
        g.campos[38] = S("S1");
        g.linea.nueva = true;
        QString error;
        clsAvisos avisos;
        const FichaHistor::Resultado r = FichaHistor::fGraba(g, error, avisos);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(r, FichaHistor::Resultado::Grabado);
        // Anything to tell the user would come back in avisos instead of as a dialog. Both are
        // checked, so neither route may say anything after a plain insert.
        QVERIFY(avisos.fVacio());
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fCuenta(S("HistGana"), S(" WHERE Codigo = 'ES09'")), 1);
        const QString linea = S("SELECT %1 FROM HistGana WHERE Codigo = 'ES09'");
        QCOMPARE(fTexto(linea.arg(S("PesoCompra"))).toDouble(), 310.0);
        QCOMPARE(fTexto(linea.arg(S("TotalPeso"))).toDouble(), 300.0);
        QCOMPARE(fDia(linea.arg(S("Fecha"))), D("01/06/2020"));
        QCOMPARE(fDia(linea.arg(S("FechaAlta"))), D("01/03/2020"));
        QCOMPARE(fTexto(linea.arg(S("GuiaAlta"))), S("GA9"));
        QCOMPARE(fTexto(linea.arg(S("SerieLote"))), S("S1"));
        QCOMPARE(fTexto(linea.arg(S("IdExp"))), S("99"));
    }

    // The card's rewrite of the animal's lines other than its entry lines.
    void actualizaHistoricoBaja() {
        pAnimalConBaja(S("ES01"));
        pLinea(S("ES02"), "B", D("01/03/2020"), 2, 3, D("01/06/2020"), S("GB7"));
        clsMensajesGuion guion;
        QPointer<frmHistor> f = fAbre(S("ES01"));
        QVERIFY(f);
        f->Campo[5]->setText(S("04/03/2020"));
        // The blanks around the lot show that the text is trimmed before it is stored: " L7 " ends
        // as "L7".
        f->Campo[13]->setText(S(" L7 "));
        f->Campo[9]->clear();
        QStringList campos;
        for (int i = 0; i < FichaHistor::NumCampos; ++i) campos << f->Campo[i]->text();
        bool hecho = false;
        // The sex is passed apart as the word shown in the combo and stored as its initial. The
        // fields still say male here, so an H in the exit line proves that the argument was the
        // one used.
        FichaHistor::pActualizaHistoricoBaja(campos, S("HEMBRA"), hecho);
        QVERIFY(hecho);
        // the exit line: entry date, and Fecha from the entry date when the exit date is blank
        QCOMPARE(fDia(S("SELECT FechaAlta FROM HistGana WHERE Codigo = 'ES01' AND Alta_Baja = 'B'")), D("04/03/2020"));
        QCOMPARE(fDia(S("SELECT Fecha FROM HistGana WHERE Codigo = 'ES01' AND Alta_Baja = 'B'")), D("04/03/2020"));
        QVERIFY(!fDia(S("SELECT FechaBaja FROM HistGana WHERE Codigo = 'ES01' AND Alta_Baja = 'B'")).isValid());
        QCOMPARE(fTexto(S("SELECT NumLote FROM HistGana WHERE Codigo = 'ES01' AND Alta_Baja = 'B'")), S("L7"));
        QCOMPARE(fTexto(S("SELECT Sexo FROM HistGana WHERE Codigo = 'ES01' AND Alta_Baja = 'B'")), S("H"));
        // the entry line and another animal's lines stay
        QCOMPARE(fDia(S("SELECT FechaAlta FROM HistGana WHERE Codigo = 'ES01' AND Alta_Baja = 'A'")), D("01/03/2020"));
        QCOMPARE(fTexto(S("SELECT Sexo FROM HistGana WHERE Codigo = 'ES01' AND Alta_Baja = 'A'")), S("M"));
        QCOMPARE(fTexto(S("SELECT Sexo FROM HistGana WHERE Codigo = 'ES02'")), S("M"));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // Weighings, the real gain and its deviation, the estimated exit date.
    void ganancias() {
        pLinea(S("ES01"), "A", D("01/03/2020"), 1, 1);
        // From 300 to 360 kilos in the 30 days between 01/01 and 31/01 is a gain of 2 a day. The
        // line's expected gain is 1.5, so the deviation shown is +0.5.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                                        "VALUES ('99', 'ES01', ?, 300, 'Primera Pesada', '0001', 'L1'), "
                                        "('99', 'ES01', ?, 360, '', '0002', 'L1')"),
                                      {D("01/01/2020"), D("31/01/2020")}));
        clsMensajesGuion guion;
        // A weighing in the middle of the span, stored after the other two. The gain must still
        // come out as 2, because the first and last dates decide it.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                                        "VALUES ('99', 'ES01', ?, 312.5, '', '0003', 'L1')"),
                                      {D("15/01/2020")}));
        QPointer<frmHistor> f = fAbre(S("ES01"));
        QVERIFY(f);
        QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 3);
        // the kilos written as a user reads and types them
        QStringList kilos;
        for (int i = 0; i < 3; ++i) kilos << f->elGrid->fModelo()->fTexto(i, 3);
        // The texts are sorted because this check is about how the kilos are written and not about
        // the order of the rows.
        kilos.sort();
        QCOMPARE(kilos, (QStringList{S("300"), S("312,5"), S("360")}));
        QCOMPARE(f->Campo[48]->text(), fFormatoNumero(2, gSesion().formatoCantidad));
        QCOMPARE(f->Campo[49]->text(), S("+") + QLocale().toString(0.5));
        // estimated exit date: rounded down
        f->Campo[5]->setText(S("01/03/2020"));
        f->Campo[33]->setText(S("350"));
        f->Campo[34]->setText(QLocale().toString(1.5));
        // From 350 to 650 kilos at 1.5 a day takes 200 days, and 200 days after 01/03/2020 is
        // 17/09/2020. With 651 the result is 200.67 days, which is cut to 200 and gives the same
        // date.
        pVerifica(f, 35, S("650"), QString());
        QCOMPARE(f->Campo[50]->text(), S("17/09/2020"));
        // Emptied so that the date found next must come from a new calculation and not from the
        // one before.
        f->Campo[50]->clear();
        pVerifica(f, 35, S("651"), QString());
        QCOMPARE(f->Campo[50]->text(), S("17/09/2020"));
        // With a gain of zero there is no day on which the weight is reached, so the result is an
        // invalid date instead of a division by zero.
        QCOMPARE(fFechaEstimadaBaja(D("01/03/2020"), 350, 0, 650), QDate());
        // two more weighings on the last day, in other pens, stored out of their order: the one
        // recorded last closes the span, whatever the order the rows come back in
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                                        "VALUES ('99', 'ES01', ?, 372, '', '0005', 'L2'), "
                                        "('99', 'ES01', ?, 366, '', '0004', 'L3')"),
                                      {D("31/01/2020"), D("31/01/2020")}));
        double g = 0;
        QVERIFY(fGananciaReal(S("ES01"), g));
        // Three weighings now share the last day: 360 with Cod 0002, 366 with 0004 and 372 with
        // 0005. The highest Cod closes the span, so the gain is 72 kilos in 30 days, 2.4 a day.
        QCOMPARE(g, (372.0 - 300.0) / 30.0);
        // one date only: no real gain
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Pesadas WHERE Kilos <> 300")));
        // A single weighing spans no days, so the function returns false instead of dividing by
        // zero.
        QVERIFY(!fGananciaReal(S("ES01"), g));
    }

    // Text typed past a column's width into a free field of the card stops at the width, and the
    // save goes through (it was refused by the file).
    void camposAlAnchoDeSuColumna_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<int>("ancho");
        QTest::newRow("documento de alta") << 6 << S("GuiaAlta") << 18;
        QTest::newRow("número de lidia") << 29 << S("NumLidia") << 20;
        QTest::newRow("serie") << 38 << S("SerieLote") << 18;
    }
    void camposAlAnchoDeSuColumna() {
        QFETCH(int, campo);
        QFETCH(QString, columna);
        QFETCH(int, ancho);
        pLinea(S("ES01"), "A", D("01/03/2020"), 1, 1);
        clsMensajesGuion guion;
        QPointer<frmHistor> f = fAbre(S("ES01"));
        QVERIFY(f);
        const QString tecleado = S("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        f->Campo[campo]->setFocus(Qt::OtherFocusReason);
        // Selecting everything makes the typed letters replace what was loaded, such as the guide
        // GA1, instead of being added to it. The 26 letters are longer than any of the three
        // columns, so the stored text must be the first 18 or 20 of them.
        f->Campo[campo]->selectAll();
        QTest::keyClicks(f->Campo[campo], tecleado);
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        QCOMPARE(guion.textos(), QStringList{S("Recuerde que debe regenerar el Libro nuevamente\rsiempre y cuando haya "
                                               "variado Fechas")});
        QCOMPARE(fTexto(S("SELECT %1 FROM HistGana").arg(columna)), tecleado.left(ancho));
    }

    // A dam code past the column's width (the field takes a reader's whole string and has no
    // length) is refused by the save's check of the field, before anything is written.
    void madreAlAnchoDeSuColumna_data() {
        QTest::addColumn<int>("largo");
        // 20 is the longest code that fits, 21 the first that does not, and 26 stands for a whole
        // reading.
        QTest::newRow("20 caracteres") << 20;
        QTest::newRow("21 caracteres") << 21;
        QTest::newRow("lectura entera") << 26;
    }
    void madreAlAnchoDeSuColumna() {
        QFETCH(int, largo);
        pLinea(S("ES01"), "A", D("01/03/2020"), 1, 1);
        clsMensajesGuion guion;
        QPointer<frmHistor> f = fAbre(S("ES01"));
        QVERIFY(f);
        const QString tecleado = S("ABCDEFGHIJKLMNOPQRSTUVWXYZ").left(largo);
        f->Campo[27]->setFocus(Qt::OtherFocusReason);
        f->Campo[27]->selectAll();
        QTest::keyClicks(f->Campo[27], tecleado);
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        // The code is not in the census, yet the 20-character row expects no message about it: the
        // save checks the dam with "Verif", which does not repeat that warning, as comprobaciones
        // shows. What separates the rows is the length alone.
        QCOMPARE(guion.textos(),
                 QStringList{largo <= 20 ? S("Recuerde que debe regenerar el Libro nuevamente\rsiempre y cuando haya "
                                             "variado Fechas")
                                         : S("Este dato no puede tener más de 20 caracteres")});
        QCOMPARE(fTexto(S("SELECT CodMadre FROM HistGana")).trimmed(), largo <= 20 ? tecleado : QString());
    }

    // The accepted proposal stores one first weighing with the save, with the weight as last
    // corrected; a stored first weighing of other kilos is set to the purchase weight and the
    // grid reloads, on the card left open after a save too.
    void primeraPesada() {
        pLinea(S("ES01"), "A", D("01/03/2020"), 1, 1);
        clsMensajesGuion guion;
        QPointer<frmHistor> f = fAbre(S("ES01"));
        QVERIFY(f);
        guion.pEncola(Boton::Si);
        f->Campo[24]->setText(S("400"));
        // The check is called directly because pVerifica ties a message to a refusal, and here a
        // question appears while the value is accepted. ack starts as false, so the check has to
        // set it to true.
        bool ack = false;
        f->LPVerifCampo(S("LostFocus"), 24, ack);
        QVERIFY(ack);
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Incluir este Peso como ''Primera Pesada''?")});
        QCOMPARE(guion.dialogos().first().titulo, S("¿Incluir?"));
        // The accepted proposal is held by the card: the flag is up and the grid shows one line,
        // but the row in Pesadas is written with the save.
        QVERIFY(f->fPrimeraPesada());
        QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 1);
        // the weight corrected before the save: the proposed line takes it, nothing asked again
        guion.pLimpia();
        pVerifica(f, 24, S("410"), QString());
        QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 1);
        QCOMPARE(f->elGrid->fModelo()->fTexto(0, 3), S("410"));
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        // One row, although the weight was typed twice. It carries the entry date, the corrected
        // 410 kilos and the lot "1Pes", and the line's purchase weight matches it.
        QCOMPARE(fCuenta(S("Pesadas")), 1);
        QCOMPARE(fDia(S("SELECT Fecha FROM Pesadas")), D("01/03/2020"));
        QCOMPARE(fTexto(S("SELECT Kilos FROM Pesadas")).toDouble(), 410.0);
        QCOMPARE(fTexto(S("SELECT Descripcion FROM Pesadas")), S("Primera Pesada"));
        QCOMPARE(fTexto(S("SELECT Lote FROM Pesadas")), S("1Pes"));
        QCOMPARE(fTexto(S("SELECT PesoCompra FROM HistGana")).toDouble(), 410.0);
        // corrected again on the card left open after its save: the stored weighing follows
        guion.pLimpia();
        // After its save the card has a stored weighing and no longer a proposal. Changing the
        // weight to 405 must update that row; treating it as a new proposal would leave two rows.
        pVerifica(f, 24, S("405"), QString());
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        QCOMPARE(fCuenta(S("Pesadas")), 1);
        QCOMPARE(fTexto(S("SELECT Kilos FROM Pesadas")).toDouble(), 405.0);
        QCOMPARE(fTexto(S("SELECT PesoCompra FROM HistGana")).toDouble(), 405.0);
        f->close();
        // a described first weighing: nothing asked; a save aligns its kilos
        QVERIFY(gConFiches().fEjecuta(S("UPDATE Pesadas SET Kilos = 380")));
        QPointer<frmHistor> g = fAbre(S("ES01"));
        QVERIFY(g);
        QCOMPARE(g->elGrid->fModelo()->fTexto(0, 3), S("380"));
        pVerifica(g, 24, S("400"), QString());
        // No new proposal is made, because a first weighing is already stored. The save then
        // brings its 380 kilos to the 400 typed in the card.
        QVERIFY(!g->fPrimeraPesada());
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        g->LPBoton(2);
        QCOMPARE(fCuenta(S("Pesadas")), 1);
        QCOMPARE(fTexto(S("SELECT Kilos FROM Pesadas")).toDouble(), 400.0);
        QCOMPARE(g->elGrid->fModelo()->fTexto(0, 3), S("400"));
    }

    // The grading: yield, the replaced row, a refused insert that keeps the former grading.
    void romaneo_data() {
        QTest::addColumn<double>("canal");
        QTest::addColumn<double>("oreo");
        QTest::addColumn<double>("salida");
        QTest::addColumn<double>("rendimiento");
        // Without airing loss, 280 kilos of carcass from 500 of live weight yield 56.00 per cent;
        // a loss of 2 lowers that to 54.90. When either weight is zero the yield is 0 and no
        // notice is raised, so a missing exit weight does not lead to a division by zero.
        QTest::newRow("con oreo") << 280.0 << 2.0 << 500.0 << 54.90;
        QTest::newRow("sin oreo") << 280.0 << 0.0 << 500.0 << 56.00;
        QTest::newRow("sin canal") << 0.0 << 2.0 << 500.0 << 0.0;
        QTest::newRow("sin salida") << 280.0 << 2.0 << 0.0 << 0.0;
    }
    void romaneo() {
        QFETCH(double, canal);
        QFETCH(double, oreo);
        QFETCH(double, salida);
        QFETCH(double, rendimiento);
        clsRomaneo r;
        r.dPesoCanal = canal;
        r.dOreo = oreo;
        r.dPesoSalida = salida;
        clsAvisos avisos;
        r.pDameRendimiento(avisos);
        QCOMPARE(r.dRendimiento, rendimiento);
        QVERIFY(avisos.fVacio());
    }
    void grabaRomaneo() {
        clsMensajesGuion guion;
        pLinea(S("ES01"), "B", D("01/03/2020"), 2, 2, D("01/06/2020"), S("GB1"));
        // The exit weights hold 500 kilos alive and no carcass yet. The grading below is given no
        // live weight of its own, so the 500 has to come from this row.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO PesosSalida (Codigo, GuiaBaja, PesoCanal, PesoVivo, IdExp) "
                                        "VALUES ('ES01', 'GB1', 0, 500, '99')")));
        clsRomaneo r;
        // The blank at the end is deliberate: the code must still find the exit line and the
        // weights of ES01.
        r.mCodigo = S("ES01 ");
        r.mFecha = S("01/06/2020");
        r.mNumero = S("N1");
        r.dPesoCanal = 280;
        r.dOreo = 2;
        clsAvisos avisos;
        QVERIFY(r.pGrabaRomaneo(avisos));
        // The save works in both directions. It fills the object's guide from the animal's data,
        // writes the 280 kilos of carcass into PesosSalida, and stores the live weight and the
        // yield in Romaneo.
        QCOMPARE(r.mGuiaBaja, S("GB1"));
        QCOMPARE(fTexto(S("SELECT PesoCanal FROM PesosSalida")).toDouble(), 280.0);
        QCOMPARE(fTexto(S("SELECT PesoSali FROM Romaneo")).toDouble(), 500.0);
        QCOMPARE(fTexto(S("SELECT Rendimiento FROM Romaneo")).toDouble(), 54.90);
        // A second object is loaded from the code alone, so its date and yield can only come from
        // the stored row.
        clsRomaneo c;
        c.mCodigo = S("ES01");
        QVERIFY(c.pCargaRomaneo(avisos));
        QVERIFY(avisos.fVacio());
        QCOMPARE(c.mFecha, S("01/06/2020"));
        QCOMPARE(c.dRendimiento, 54.90);
        // a refused insert: the former grading stays, with its message
        QVERIFY(fRechazaEscrituras(gConFiches(), S("Romaneo"), S("INSERT")));
        r.dPesoCanal = 300;
        QVERIFY(!r.pGrabaRomaneo(avisos));
        // The class collects its notices and leaves showing them to the caller, so no dialog may
        // appear even when the insert fails.
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fTextosAvisos(avisos), QStringList{S("Ocurrió un error al grabar el romaneo")});
        QCOMPARE(avisos.fAvisos().first().titulo, S("ATENCIÓN"));
        // The notice is dropped so that the check for an empty list at the end covers just the
        // saves that follow.
        avisos.fSuelta();
        QCOMPARE(fTexto(S("SELECT Peso FROM Romaneo")).toDouble(), 280.0);
        pQuitaRechazo(gConFiches(), S("Romaneo"));
        // an empty date or no carcass: the grading goes, none stored
        r.mFecha.clear();
        QVERIFY(r.pGrabaRomaneo(avisos));
        QCOMPARE(fCuenta(S("Romaneo")), 0);
        r.mFecha = S("01/06/2020");
        r.dPesoCanal = 0;
        QVERIFY(r.pGrabaRomaneo(avisos));
        QVERIFY(avisos.fVacio());
        QCOMPARE(fCuenta(S("Romaneo")), 0);
    }

    // The history sheet: the exit line on its sheet; without an exit line, an empty sheet.
    void impresion() {
        pAnimalConBaja(S("ES01"));
        pLinea(S("ES02"), "A", D("01/03/2020"), 1, 3);
        clsMensajesGuion guion;
        QTemporaryDir salida;
        QPointer<frmHistor> f = fAbre(S("ES01"));
        QVERIFY(f);
        // The path has no extension; the print adds .pdf, which is why the file is read back with
        // it. Setting this path makes the print go to a file that the test can open.
        f->mRutaExporta = QDir(salida.path()).filePath(S("ficha"));
        f->LPBoton(6);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        const QString texto = clsFicherosInforme::fTextoPdf(f->mRutaExporta + S(".pdf"));
        QVERIFY2(texto.contains(S("FICHA HISTÓRICA DEL ANIMAL")), qPrintable(texto));
        QVERIFY(texto.contains(S("ES01")));
        QVERIFY(texto.contains(S("GB1")));
        QVERIFY(texto.contains(S("01/06/2020")));
        f->close();
        QPointer<frmHistor> g = fAbre(S("ES02"));
        QVERIFY(g);
        g->mRutaExporta = QDir(salida.path()).filePath(S("vacia"));
        g->LPBoton(6);
        const QString vacia = clsFicherosInforme::fTextoPdf(g->mRutaExporta + S(".pdf"));
        QVERIFY(!vacia.contains(S("ES02")));
        QVERIFY(!vacia.contains(S("Crotal:")));
    }

    // Reader folders and files.
    void ficherosLector() {
        QString base;
        const QString carpeta = fCreaCarpetasLector(S("99"), base);
        QCOMPARE(base, fCarpetaPrograma());
        QCOMPARE(carpeta, QDir(fCarpetaPrograma()).filePath(S("Lector/99")));
        for (const char* sub : {"FicBajas", "FicAltas", "FicTratam", "FicLotes"})
            QVERIFY(QDir(carpeta).exists(S(sub)));
        QString otra;
        // a farm code that is no farm's makes no folder
        QVERIFY(fCreaCarpetasLector(S("../"), otra).isEmpty());
        QVERIFY(!QDir(fCarpetaPrograma()).exists(S("FicAltas")));
        QVERIFY(!QDir(fCarpetaPrograma()).exists(S("Lector/..")) || QDir(carpeta).exists());
        QTemporaryDir d;
        // Each file is closed when the lambda ends, so the data is on disk before the reader
        // functions open it.
        auto escribe = [&](const char* nombre, const QByteArray& datos) {
            QFile f(QDir(d.path()).filePath(S(nombre)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(datos);
        };
        escribe("vacio.m90", QByteArray());
        // A full record is 16 characters, filled with blanks on the right, plus a line end: 18
        // bytes.
        auto reg = [](const char* c) { return QByteArray(c).leftJustified(16, ' ') + "\r\n"; };
        // The three records cover a padded code, a code with leading blanks and a last one that is
        // short and has no line end. Byte D1 is Ñ in Latin-1. The literal is split after it
        // because a hexadecimal escape would otherwise take the following 99 as further digits,
        // and the explicit length of 5 counts that byte once.
        escribe("TRES.M90", reg("ES0123456789") + reg("  372123456789") + QByteArray("ES\xd1" "99", 5));
        escribe("otro.txt", "x");
        QStringList nombres = fFicherosLector(d.path());
        nombres.sort();
        QCOMPARE(nombres, (QStringList{S("TRES.M90"), S("vacio.m90")}));
        QStringList codigos;
        // An empty file is a success with no codes, whereas a file that does not exist returns
        // false, as the last check shows. Callers can tell the two apart.
        QVERIFY(fCodigosLector(QDir(d.path()).filePath(S("vacio.m90")), codigos));
        QVERIFY(codigos.isEmpty());
        QVERIFY(fCodigosLector(QDir(d.path()).filePath(S("TRES.M90")), codigos));
        QCOMPARE(codigos, (QStringList{S("ES0123456789"), S("372123456789"), S("ESÑ99")}));
        QVERIFY(!fCodigosLector(QDir(d.path()).filePath(S("no.m90")), codigos));
    }

    // The cross-check window: the files of the range, the rows of TempCruce, the listing.
    void cruce() {
        clsMensajesGuion guion;
        pAnimalConBaja(S("ES0123456789"));
        pLinea(S("IE123456789"), "A", D("01/03/2020"), 1, 3);
        QString base;
        const QString altas = QDir(fCreaCarpetasLector(S("99"), base)).filePath(S("FicAltas"));
        // The reader folder lies in the program folder and outlives a test, so files left by an
        // earlier run or by the other engine are removed. Without this, the first attempt could
        // not report that there are no files.
        for (const QString& n : QDir(altas).entryList(QDir::Files)) QFile::remove(QDir(altas).filePath(n));
        m_anfitrion.ventanas.clear();
        pEjecutaOpcion(1221);
        QPointer<frmFechas> f = qobject_cast<frmFechas*>(m_anfitrion.ventanas.value(0).data());
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Cruce de partidas"));
        f->Campo[0]->setText(S("01/05/2020"));
        // One date is typed with slashes and the other as eight digits. Both are accepted, and the
        // second is shown afterwards as 10-05-2020.
        f->Campo[1]->setText(S("10052020"));
        // no file
        guion.pEncola(Boton::Aceptar);
        f->pAceptar();
        QCOMPARE(guion.textos(), QStringList{S("No se encuentran ficheros de altas")});
        QCOMPARE(guion.dialogos().first().titulo, S("ATENCIÓN"));
        QCOMPARE(guion.dialogos().first().texto, S("El proceso se abortará"));
        QCOMPARE(f->Campo[1]->text(), S("10-05-2020"));
        auto escribe = [&](const char* nombre, const QByteArray& datos, const QDate& dia) {
            QFile a(QDir(altas).filePath(S(nombre)));
            QVERIFY(a.open(QIODevice::WriteOnly));
            a.write(datos);
            a.close();
            // The file is closed and opened again before its date is set, so that no pending write
            // can change the date afterwards. Noon in UTC keeps the calendar day the same in
            // nearly all time zones, which matters because the window selects files by day.
            QVERIFY(a.open(QIODevice::ReadWrite));
            QVERIFY(a.setFileTime(QDateTime(dia, QTime(12, 0), QTimeZone::utc()), QFileDevice::FileModificationTime));
        };
        auto reg = [](const char* c) { return QByteArray(c).leftJustified(16, ' ') + "\r\n"; };
        // The four records cover the possible outcomes: an animal with entry and exit, the number
        // 372123456789 that must be matched to IE123456789, a code with no history, and a 13-digit
        // number that ends as a row with a blank code.
        escribe("a1.m90", reg("ES0123456789") + reg("372123456789") + reg("ES0999") + reg("1234567890123"),
                D("10/05/2020"));
        // A2.M90 falls inside the range, and a3.m90 is dated one day after its end. The last day,
        // 10/05/2020, belongs to the range, since a1.m90 must be read.
        escribe("A2.M90", reg("ES0123456789"), D("02/05/2020"));
        escribe("a3.m90", reg("ES0123456789"), D("11/05/2020"));
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        guion.pEncola(Boton::No);
        QTemporaryDir salida;
        f->mRutaExporta = QDir(salida.path()).filePath(S("cruce"));
        f->pAceptar();
        QCOMPARE(guion.textos(), (QStringList{S("¡¡¡PROCESO FINALIZADO!!!"), S("Desea incluir un título en el listado (S/N)?")}));
        // The bar reaches 3, the number of files written above, although a3.m90 adds no rows to
        // the table.
        QCOMPARE(f->Progreso->maximum(), 3);
        QCOMPARE(f->Progreso->value(), 3);
        QVector<QVector<QVariant>> m;
        long n = 0;
        QVERIFY(gConFiches2().fDameMatriz(S("SELECT Codigo, Fecha, NomFichero, Alta, Baja FROM TempCruce ORDER BY NomFichero, Codigo"),
                                          m, n));
        QStringList filas;
        for (const auto& r : m) {
            QStringList c;
            for (const QVariant& v : r) c << v.toString();
            filas << c.join(S(";"));
        }
        // The names a1.m90 and A2.M90 may sort differently in each engine, since that depends on
        // how it treats capitals. Sorting the joined rows here gives one expected order for both.
        filas.sort();
        QCOMPARE(filas, (QStringList{S(";10/05/2020;a1.m90;N;N"), S("ES0123456789;02/05/2020;A2.M90;S;S"),
                                     S("ES0123456789;10/05/2020;a1.m90;S;S"), S("ES0999;10/05/2020;a1.m90;N;N"),
                                     S("IE123456789;10/05/2020;a1.m90;S;N")}));
        const QString texto = clsFicherosInforme::fTextoPdf(f->mRutaExporta + S(".pdf"));
        QVERIFY2(texto.contains(S("IE123456789")), qPrintable(texto));
        QVERIFY(texto.contains(S("Fecha de Ficheros Comprendidas entre 01-05-2020 y 10-05-2020")));
        QVERIFY(texto.contains(S("A2.M90")));
        // past the last date: the question, and No runs nothing
        guion.pLimpia();
        guion.pEncola(Boton::No);
        // Leaving the last date with Tab offers to run the process. The No queued above is the
        // single answer, so a process that ran anyway would add its own texts and fail the
        // comparison.
        QTest::keyClick(f->Campo[1], Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("¿CONFORME CON LOS DATOS (S/N)?")});
        QCOMPARE(guion.dialogos().first().titulo, S("¡¡¡ ATENCIÓN !!!"));
        // the date checks
        pVerificaFecha(f, QString(), S("El campo fecha no puede ser vacío"));
        pVerificaFecha(f, S("1234"), S("Fecha incorrecta"));
        pVerificaFecha(f, S("31/02/2020"), S("Fecha incorrecta"));
    }

private:
    void pVerificaFecha(frmFechas* f, const QString& texto, const QString& mensaje) {
        clsMensajesGuion guion;
        // Unlike pVerifica, this helper expects a refusal in each call, so an answer is queued
        // without a condition and ack must turn false.
        guion.pEncola(Boton::Aceptar);
        f->Campo[0]->setText(texto);
        bool ack = true;
        f->LPVerifCampo(S("LostFocus"), 0, ack);
        QVERIFY(!ack);
        QCOMPARE(guion.textos(), QStringList{mensaje});
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int r = 0;
    // Each engine gets a fresh object, so nothing held by the first run reaches the second. qExec
    // returns the number of failed tests; joining the results with OR keeps the exit code
    // different from zero if either run fails, where a plain assignment would keep the second
    // result alone.
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_fichaHistor t(motor);
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_fichahistor.moc"
