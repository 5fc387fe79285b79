// Provisional exit documents and the definitive exit on both back-ends: the numbering (the
// proposal, typed numbers, a number taken meanwhile, two processes at once), the lines with
// their census marks and observations, the annulment, a reopened document replaced or deleted,
// the mean age and the print's work table; the definitive exit's weights, prices, totals,
// weighings, pens and history, and its all-or-nothing (a refused delete, a killed process).
//
// The program re-invokes itself as a writer process: tst_salidas --escritor <mode> <folder> <n>.

#include <QApplication>
#include <QDate>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <cstdio>

#include "common/Avisos.h"
#include "ProcesoHijo.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "UsuarioPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Avisos.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "framework/ui/DialogosNucleo.h"
#include "movements/salidas/SalidasProvisionales.h"
#include "movements/salidas/clsBajas.h"
#include "movements/salidas/ui/frmCapPesoPrecDSOA.h"
#include "platform/UnidadTrabajo.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"
#include "schema/Esquema.h"
#include "schema/OperacionesEsquema.h"
#include "platform/TiposBD.h"
#include "platform/TextoFuente.h"

namespace {

// First column of the first row as text. A query with no rows, a NULL and an empty text can't be
// told apart by a QCOMPARE on this result, because Qt treats a null QString as equal to an empty
// one; use fCuentaFilas where the difference matters.
QString fValor(clsConexionBD& con, const QString& sql, const QVariantList& v = {}) {
    const auto f = fFilasTexto(con, sql, v);
    return f.isEmpty() || f[0].isEmpty() ? QString() : f[0][0];
}

// An animal of farm 99 in the census.
bool fAnimal(const QString& codigo, const QString& sexo = S("M"), const QString& observa = QString(),
             const QDate& nac = QDate(2022, 1, 15), const QString& lote = QString(), const QDate& fechaLote = QDate()) {
    // GuiaAlta 'GA1' and PesoCompra 200 are looked for again in the document lines by
    // lineasYObservaciones, and Provisional 'A' is what totalesDelCenso changes to 'P' to leave an
    // animal out of the totals. An invalid fechaLote is bound as a NULL of date type, so the
    // animal has a pen but no pen date; bajaDefinitiva depends on that.
    return gConFiches().fEjecuta(
        S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, Procedencia, CausaAlt, "
          "GuiaAlta, Provisional, Observa, NumLote, FechaLote, NumHojCens, PesoCompra) "
          "VALUES (?, ?, '99', ?, '01', ?, ?, '01', '01', 'GA1', 'A', ?, ?, ?, 1, 200)"),
        {codigo, codigo.right(4), sexo, nac, QDate(2023, 6, 1), observa, lote,
         fechaLote.isValid() ? QVariant(fechaLote) : QVariant(QMetaType(QMetaType::QDate))});
}

// A line as the save receives it: everything is text and the sex is a whole word. The save turns
// "MACHO" into "M" and an empty weight into 0, as lineasYObservaciones checks.
clsLineaSalida fLinea(const QString& codigo, const QString& sexo = S("MACHO"), const QString& edad = S("20"),
                      const QString& peso = QString()) {
    clsLineaSalida l;
    l.codigo = codigo;
    l.sexo = sexo;
    l.raza = S("01");
    l.edad = edad;
    l.certi = S("N");
    l.peso = peso;
    return l;
}

// Makes all its lines male; a test with females changes the line's sex afterwards. The date puts
// the document in year 2024, and "new" is the text later looked for behind the "@-" mark in the
// census. `propuesto` decides what a save does when the number is already taken: a proposed one
// moves to the next free number, a typed one is refused.
clsSalidaProvisional fDocumento(const QString& numero, const QStringList& codigos, bool propuesto = true) {
    clsSalidaProvisional d;
    d.numero = numero;
    d.fecha = S("10/05/2024");
    d.causa = S("01");
    d.destino = S("01");
    d.observa = S("new");
    d.propuesto = propuesto;
    for (const QString& c : codigos) d.lineas << fLinea(c);
    return d;
}

// Every table an exit writes, in all three files, as sorted text rows.
QStringList fVolcado() {
    // Taken before and after an operation that must leave no trace, then compared whole. The
    // result has one string per table, headed by the table's name, so a failed comparison points
    // at the table that changed.
    QStringList r;
    struct T {
        clsConexionBD* con;
        const char* tabla;
    };
    // The tables are spread over three connections, so a rollback that reached one of them and not
    // the others would show up here.
    const T tablas[] = {{&gConFiches(), "CCabeGan"},   {&gConFiches(), "CLineGan"},   {&gConFiches(), "Ganado"},
                        {&gConFiches(), "HistGana"},   {&gConFiches(), "PesosSalida"}, {&gConFiches(), "Pesadas"},
                        {&gConFiches(), "Corrales"},   {&gConFiches(), "ImpGastVari"}, {&gConFiches(), "ImpIngresoConstante"},
                        {&gConFiches(), "DetOperador"}, {&gConFiches(), "CabMadres"},  {&gConTablas(), "ContadorBaja"},
                        {&gConTablas(), "ContadorHojas"}, {&gConEmpresas(), "Explotaciones"}};
    for (const T& t : tablas) {
        QStringList filas;
        for (const QStringList& f : fFilasTexto(*t.con, S("SELECT * FROM ") + S(t.tabla))) filas << f.join(S("|"));
        // The SELECT has no ORDER BY, so the rows are sorted here; otherwise rows deleted and
        // written back in another physical order would look like a change.
        filas.sort();
        r << S(t.tabla) + S(": ") + filas.join(S("\n"));
    }
    return r;
}

// A test trigger: the statement (INSERT, UPDATE or DELETE) on a farm table fails for the rows
// whose code (NEW or OLD) is `codigo`.
bool fRechazaCodigo(const QString& tabla, const QString& evento, const QString& codigo) {
    // Makes one row of a multi-row operation fail in the middle, which is how the all-or-nothing
    // tests provoke a rollback. Returns false if the trigger could not be created. On the server
    // the function is shared and gets replaced, so one code at a time can be refused there, even
    // with triggers on two tables.
    clsConexionBD& con = gConFiches();
    QSqlQuery q(con.fBaseQt());
    // A DELETE has no NEW row and an INSERT has no OLD one, so the row variable has to follow the
    // event.
    const QString fila = evento == S("DELETE") ? S("OLD") : S("NEW");
    if (con.fMotor() == MotorBD::SQLite)
        return q.exec(S("CREATE TRIGGER %1.tr_codigo BEFORE %2 ON %3 WHEN %4.Codigo = '%5' BEGIN SELECT RAISE(ABORT, "
                        "'rechazado'); END")
                          .arg(con.mEsquema(), evento, tabla, fila, codigo));
    // The server needs a function first and then the trigger that calls it. The function returns
    // the row itself because a BEFORE trigger that returns NULL skips the operation silently, and
    // the other animals' rows must go through.
    return q.exec(S("CREATE OR REPLACE FUNCTION public.pradomar_codigo() RETURNS trigger LANGUAGE plpgsql AS "
                    "$$BEGIN IF %1.Codigo = '%2' THEN RAISE EXCEPTION 'rechazado'; END IF; RETURN %1; END$$")
                      .arg(fila, codigo)) &&
           q.exec(S("CREATE TRIGGER tr_codigo BEFORE %1 ON %2.%3 FOR EACH ROW EXECUTE FUNCTION public.pradomar_codigo()")
                      .arg(evento, con.mEsquema(), tabla));
}
void pQuitaRechazoCodigo(const QString& tabla) {
    // IF EXISTS lets cleanup() call this after tests that made no trigger. In SQLite a trigger's
    // name belongs to the schema, so the table isn't needed; on the server it belongs to the
    // table. The server's function is left behind, harmless without a trigger and replaced by the
    // next use.
    clsConexionBD& con = gConFiches();
    QSqlQuery q(con.fBaseQt());
    if (con.fMotor() == MotorBD::SQLite) q.exec(S("DROP TRIGGER IF EXISTS %1.tr_codigo").arg(con.mEsquema()));
    else q.exec(S("DROP TRIGGER IF EXISTS tr_codigo ON %1.%2").arg(con.mEsquema(), tabla));
}

bool fAbreEscritor(const QString& carpeta) { return fAbreSesionHijo(carpeta, S("99")); }

// Body of the child process. Arguments: 2 the mode, 3 the installation's folder, 4 a count and,
// for "mata", 5 the document number. The exit code tells the parent where it stopped: 2 no
// session, 3 no start signal, 4 no unit of work, 5 exit refused, 1 fewer documents saved than
// asked, 0 done.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    const QString modo = a.value(2), carpeta = a.value(3);
    const int n = a.value(4).toInt();
    if (!fAbreEscritor(carpeta)) return 2;
    QTextStream salida(stdout);
    if (modo.startsWith(S("numera"))) {
        clsAvisos avisos;
        // Half of a handshake: the parent waits for this word from all its children before it
        // releases them. QTextStream buffers, so without the flush the word would stay here and
        // both sides would wait.
        salida << "listo\n";
        salida.flush();
        char c;
        // Blocks until the parent writes a byte. Start-up times differ, and this wait makes the
        // children compete for the same numbers instead of running one after another. An end of
        // input without a byte ends the child.
        if (std::fread(&c, 1, 1, stdin) != 1) return 3;
        int hechas = 0;
        for (int i = 0; i < n; ++i) {
            QString numero;
            bool propuesto = false;
            // an empty field proposes a new document, never another user's
            const ResultadoNumero r = fCompruebaNumeroProvisional(numero, propuesto, fPreguntasDialogo(), avisos);
            // Reopening someone else's document or failing to get a number is printed and not
            // counted, so the exit code becomes 1 and the parent shows this text in its failure
            // message.
            if (r != ResultadoNumero::Nueva) {
                salida << "propuesta " << int(r) << " " << numero << "\n";
                continue;
            }
            // The user's letter follows the six characters of "numera": mode "numeraB" with i = 7
            // gives animal "B7", one of those the parent put in the census beforehand.
            clsSalidaProvisional d = fDocumento(numero, {modo.mid(6) + QString::number(i)});
            d.propuesto = propuesto;
            int edad = 0;
            if (fGrabaSalidaProvisional(d, edad, avisos)) ++hechas;
        }
        salida << "hechas " << hechas << "\n";
        salida.flush();
        pCierraSesionPrueba();
        pInstalaMensajes(nullptr);
        return hechas == n ? 0 : 1;
    }
    // "mata": a definitive exit inside a unit that stays open until the process is killed
    UnidadTrabajo unidad(gConFiches());
    // Opened before the exit so that whatever the exit writes stays uncommitted while this unit
    // lives. The unit is a local, so it remains open during the sleep below.
    if (!unidad.fValida()) return 4;
    // The process id in the name keeps this export apart from that of another child or an earlier
    // run.
    clsBajas::sRutaExporta() = QDir::tempPath() + S("/pradomar-matado-") + QString::number(QCoreApplication::applicationPid());
    clsBajas b;
    b.mNumBajas = a.value(5);
    b.mFecBaja = S("10/05/2024");
    b.iNumAni = static_cast<qint16>(n);
    b.dPeso = 900;
    clsAvisos avisos;
    if (!b.fBajaDefi(avisos)) return 5;
    // Printed after fBajaDefi has returned true, so the parent's kill falls at the worst moment:
    // all the exit's writes done and none of them confirmed.
    salida << "retenido\n";
    salida.flush();
    // Long enough for the parent to kill the process, and limited so that a parent that died first
    // doesn't leave it waiting for good.
    QThread::msleep(60000);
    return 0;
}

}  // namespace

// The same tests run against the engine given to the constructor. The installation is opened once
// and shared through the global connections; init() empties the tables before each test and each
// data row, so tests don't depend on one another's order. Those that need a second user or a crash
// start this executable again on the same folder.
class tst_salidas : public QObject {
    Q_OBJECT
public:
    explicit tst_salidas(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // Owns the test installation. Its folder is handed to the child processes, so it has to
    // outlive them, and it is released after the session is closed.
    std::unique_ptr<clsDatosPrueba> m_datos;
    // Receives the exported prints and is deleted with its contents when the test object is
    // destroyed.
    QTemporaryDir m_salida;

    // Returns without waiting for the start; the caller waits for the child's first word. Standard
    // output stays readable for that handshake while errors go straight to the console. `padre`
    // owns the process, and a QProcess destroyed while running kills its program, so a test that
    // fails halfway leaves no child behind.
    QProcess* fLanza(const QStringList& args, QObject* padre) {
        auto* p = new QProcess(padre);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), QStringList{S("--escritor")} + args);
        return p;
    }
    // A provisional document of the proposed number with these animals.
    QString fProvisional(const QStringList& codigos, const QStringList& pesos = {}) {
        // Goes through the proposal and the save as the window would, and gives an empty text if
        // either fails. `pesos` may be shorter than `codigos`, leaving the other lines without
        // weight, but never longer, since it indexes the lines.
        clsAvisos avisos;
        QString numero;
        bool propuesto = false;
        if (fCompruebaNumeroProvisional(numero, propuesto, fPreguntasDialogo(), avisos) != ResultadoNumero::Nueva) return QString();
        clsSalidaProvisional d = fDocumento(numero, codigos, propuesto);
        for (int i = 0; i < pesos.size(); ++i) d.lineas[i].peso = pesos[i];
        int edad = 0;
        // Returns the document's number, not the proposal, because the save may replace a proposed
        // number that was taken meanwhile.
        return fGrabaSalidaProvisional(d, edad, avisos) ? d.numero : QString();
    }

private slots:
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        // A failure in initTestCase makes QtTest skip all the tests of the class, so none of them
        // runs on closed connections.
        QVERIFY2(m_datos, qPrintable(error));
        // The test animals, counters and pens are rows of farm 99, so it has to be the current
        // farm before any call under test.
        gConfiguracion().Explotacion = S("99");
    }
    void cleanupTestCase() {
        // The session goes first: its connections use the installation that the next line
        // releases.
        pCierraSesionPrueba();
        m_datos.reset();
    }
    void init() {
        for (const char* t : {"Ganado", "CCabeGan", "CLineGan", "HistGana", "DetOperador", "PesosSalida", "Pesadas",
                              "Corrales", "CabMadres", "HistSustAnexo", "CadAlimentaria"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ContadorBaja")));
        // Two years on purpose: saving a document of 2024 moves the rows of both, which several
        // tests check. The counters start as nine zeros, and the first proposal made from them has
        // eighteen digits.
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ContadorBaja (Explotacion, Anio, UltGuiaBaj) VALUES "
                                        "('99', '2023', '000000000'), ('99', '2024', '000000000')")));
    }
    void cleanup() {
        // Runs after a failed test too. A trigger left on Ganado would also refuse the DELETE that
        // init() does before the next test, and one failure would drag the rest along.
        pQuitaRechazoCodigo(S("Ganado"));
        pQuitaRechazoCodigo(S("CLineGan"));
    }

    void numeracionPropuesta() {
        clsAvisos avisos;
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES01")));
        QString numero;
        bool propuesto = false;
        // Counter 0 plus 1, padded to eighteen digits.
        QCOMPARE(fCompruebaNumeroProvisional(numero, propuesto, fPreguntasDialogo(), avisos), ResultadoNumero::Nueva);
        QCOMPARE(numero, S("000000000000000001"));
        QVERIFY(propuesto);
        // leaving the field empty again proposes the same number: only a save moves the counter
        QString otra;
        QCOMPARE(fCompruebaNumeroProvisional(otra, propuesto, fPreguntasDialogo(), avisos), ResultadoNumero::Nueva);
        QCOMPARE(otra, numero);
        clsSalidaProvisional d = fDocumento(numero, {S("ES01")});
        int edad = 0;
        QVERIFY(fGrabaSalidaProvisional(d, edad, avisos));
        // The document is of 2024, yet the rows of 2023 and 2024 both advance to 1.
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT UltGuiaBaj FROM ContadorBaja WHERE Explotacion = '99' ORDER BY Anio")),
                 (QVector<QStringList>{{S("000000000000000001")}, {S("000000000000000001")}}));
        // The next proposal taken meanwhile by another user's provisional document: passed
        // over, never opened as this user's; a typed number of it opens it.
        QVERIFY(fAnimal(S("ES02")));
        // Saved as a typed number (`false`), which stands for the other user's document.
        clsSalidaProvisional ajeno = fDocumento(S("000000000000000002"), {S("ES02")}, false);
        QVERIFY(fGrabaSalidaProvisional(ajeno, edad, avisos));
        // (as read by this window before the other's save moved the counter)
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorBaja SET UltGuiaBaj = '000000000000000001'")));
        QString propuesta;
        // Candidate 1 + 1 = 2 is taken, so the search goes on to 3. The result is Nueva: an empty
        // field must not end up opening a document that this user didn't ask for.
        QCOMPARE(fCompruebaNumeroProvisional(propuesta, propuesto, fPreguntasDialogo(), avisos), ResultadoNumero::Nueva);
        QCOMPARE(propuesta, S("000000000000000003"));
        QVERIFY(propuesto);
        QString tecleado = S("000000000000000002");
        // The same number 2, now typed, means the user wants that document, so the answer is
        // Reabre instead of skipping it.
        QCOMPARE(fCompruebaNumeroProvisional(tecleado, propuesto, fPreguntasDialogo(), avisos), ResultadoNumero::Reabre);
        QCOMPARE(mensajes.dialogos().size(), 0);
    }

    // An older file holds the counter in 9 characters: the upgrade widens it, rows kept.
    void contadorAntiguoSeAmplia() {
        clsMensajesGuion mensajes;
        // Narrows the column back to 9 characters to imitate the older file.
        QVERIFY(fCambiaTipoColumna(gConTablas(), S("ContadorBaja"), S("UltGuiaBaj"), TipoCampo::Texto, 9));
        gConTablas().pOlvidaEstructura();
        // Checks the starting point: with 9 characters an 18-digit number is refused. Without this
        // the test could pass on a column that had never been narrowed.
        QVERIFY(!gConTablas().fEjecuta(S("UPDATE ContadorBaja SET UltGuiaBaj = '000000000000000001'")));
        QVERIFY(fActualizaSinAvisos());
        int tipo = 0, tamano = 0;
        QVERIFY(fTipoColumnaBD(gConTablas(), S("ContadorBaja"), S("UltGuiaBaj"), tipo, tamano));
        QCOMPARE(tamano, 18);
        // The two rows of init() still hold their nine zeros: the upgrade changes the width and
        // not the values.
        QCOMPARE(fCuentaFilas(gConTablas(), S("ContadorBaja WHERE UltGuiaBaj = '000000000'")), 2);
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorBaja SET UltGuiaBaj = '000000000000000001'")));
    }

    void sinContador() {
        clsAvisos avisos;
        clsMensajesGuion mensajes;
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ContadorBaja")));
        QString numero;
        bool propuesto = false;
        QCOMPARE(fCompruebaNumeroProvisional(numero, propuesto, fPreguntasDialogo(), avisos), ResultadoNumero::Falla);
        // The failure comes back in `avisos` and nothing is shown by the call itself, so the
        // caller decides when to show it.
        QVERIFY(mensajes.dialogos().isEmpty());  // the window shows it
        QCOMPARE(fTextosAvisos(avisos), QStringList{S("Debe Iniciar contadores de Baja")});
        QCOMPARE(avisos.fAvisos().first().titulo, S("ERROR"));
    }

    void numeroTecleado_data() {
        // `respuesta` is the button the script presses on the question; `acepta` is whether the
        // typed number then stands.
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<bool>("acepta");
        QTest::newRow("Sí") << Boton::Si << true;
        QTest::newRow("No") << Boton::No << false;
    }
    void numeroTecleado() {
        clsAvisos avisos;
        QFETCH(int, respuesta);
        QFETCH(bool, acepta);
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES01")));
        // With the counter at 12 the expected number is 13, so the 25 typed below needs the user's
        // consent. The counter is stored unpadded here, and the texts show it padded to eighteen
        // digits.
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorBaja SET UltGuiaBaj = '12'")));
        // Queued before the call because the question is asked, and answered, inside it.
        mensajes.pEncola(respuesta);
        QString numero = S("25");
        // Starts as true so that the check further down proves the call itself clears it for a
        // typed number.
        bool propuesto = true;
        QCOMPARE(fCompruebaNumeroProvisional(numero, propuesto, fPreguntasDialogo(), avisos),
                 acepta ? ResultadoNumero::Nueva : ResultadoNumero::Falla);
        // the question put through the asking interface, the refusal given back
        QCOMPARE(mensajes.textos(),
                 QStringList{S("El número provisional anterior es 000000000000000012 Desea dejar el digitado.?")});
        QCOMPARE(mensajes.dialogos().first().titulo, S("ATENCIÓN"));
        // After a "No" the same sentence comes back as a notice without its question; after a "Sí"
        // there is no notice.
        QCOMPARE(fTextosAvisos(avisos),
                 acepta ? QStringList() : QStringList{S("El número provisional anterior es 000000000000000012")});
        if (!acepta) return;
        QVERIFY(!propuesto);
        clsSalidaProvisional d = fDocumento(numero, {S("ES01")}, propuesto);
        int edad = 0;
        QVERIFY(fGrabaSalidaProvisional(d, edad, avisos));
        // A number accepted out of sequence is stored as typed, "25", without padding, in the
        // header and in the census mark alike.
        QCOMPARE(fValor(gConFiches(), S("SELECT NumProvi FROM CCabeGan")), S("25"));
        QCOMPARE(fValor(gConFiches(), S("SELECT GuiaBaja FROM Ganado")), S("25"));
        // another typed number leaves the counter where it was
        QCOMPARE(fValor(gConTablas(), S("SELECT UltGuiaBaj FROM ContadorBaja WHERE Anio = '2024'")), S("12"));
    }

    // The next number typed by hand moves the counter, so the next proposal is a new number.
    void siguienteTecleadoMueveContador() {
        clsAvisos avisos;
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES01")));
        QVERIFY(fAnimal(S("ES02")));
        // Counter 0 makes 1 the next number, so no answer needs to be queued. Unlike the 25 of
        // numeroTecleado, it comes back padded to eighteen digits, in the same form as a proposal.
        QString numero = S("1");
        bool propuesto = false;
        QCOMPARE(fCompruebaNumeroProvisional(numero, propuesto, fPreguntasDialogo(), avisos), ResultadoNumero::Nueva);
        QCOMPARE(numero, S("000000000000000001"));
        clsSalidaProvisional d = fDocumento(numero, {S("ES01")}, propuesto);
        int edad = 0;
        QVERIFY(fGrabaSalidaProvisional(d, edad, avisos));
        QString siguiente;
        // If the save had left the counter at 0, the candidate here would again be the 1 already
        // used.
        QCOMPARE(fCompruebaNumeroProvisional(siguiente, propuesto, fPreguntasDialogo(), avisos), ResultadoNumero::Nueva);
        QCOMPARE(siguiente, S("000000000000000002"));
    }

    // Two windows given the same proposal: the second save takes the next free number and says so;
    // a typed number taken meanwhile is refused with nothing written.
    void mismaPropuesta() {
        clsAvisos avisos;
        clsMensajesGuion mensajes;
        for (const char* c : {"ES01", "ES02", "ES03"}) QVERIFY(fAnimal(S(c)));
        QString a, b;
        bool pa = false, pb = false;
        QCOMPARE(fCompruebaNumeroProvisional(a, pa, fPreguntasDialogo(), avisos), ResultadoNumero::Nueva);
        QCOMPARE(fCompruebaNumeroProvisional(b, pb, fPreguntasDialogo(), avisos), ResultadoNumero::Nueva);
        // Asking for a number reserves nothing, so two windows can hold the same one until the
        // first of them saves.
        QCOMPARE(a, b);
        clsSalidaProvisional da = fDocumento(a, {S("ES01")}, pa), db = fDocumento(b, {S("ES02")}, pb);
        int edad = 0;
        QVERIFY(fGrabaSalidaProvisional(da, edad, avisos));
        // Number 1 was taken by the line above. As `pb` says it was proposed, the save moves to 2
        // and writes that into db.numero, which is the number the caller must use from here on.
        QVERIFY(fGrabaSalidaProvisional(db, edad, avisos));
        QCOMPARE(db.numero, S("000000000000000002"));
        QVERIFY(mensajes.dialogos().isEmpty());
        QCOMPARE(fTextosAvisos(avisos), QStringList{S("El número provisional 000000000000000001 ya ha sido utilizado. Se "
                                                "grabará con el número 000000000000000002")});
        // Empties the list, so the next comparison sees just the text of the typed case.
        avisos.fSuelta();
        QCOMPARE(fValor(gConFiches(), S("SELECT GuiaBaja FROM Ganado WHERE Codigo = 'ES02'")), db.numero);
        QCOMPARE(fValor(gConTablas(), S("SELECT UltGuiaBaj FROM ContadorBaja WHERE Anio = '2023'")), db.numero);
        // typed
        const QStringList antes = fVolcado();
        // ES03 has no exit yet, so the taken number is the one reason to refuse. With `false` the
        // number is the user's own choice and isn't changed for another.
        clsSalidaProvisional dc = fDocumento(S("000000000000000002"), {S("ES03")}, false);
        QVERIFY(!fGrabaSalidaProvisional(dc, edad, avisos));
        QVERIFY(mensajes.dialogos().isEmpty());
        QCOMPARE(fTextosAvisos(avisos), QStringList{S("Numero ya ha sido utilizado anteriormente.\r\nUtilice Otro.....")});
        QCOMPARE(fVolcado(), antes);
    }

    // Four users saving with the number field empty: each proposal is a new document of its
    // own, no number twice.
    void cuatroProcesosALaVez() {
        const QStringList usuarios{S("A"), S("B"), S("C"), S("D")};
        // 4 users with 25 animals, A0 to D24. They are created here so that the children compete
        // for numbers alone.
        for (const QString& u : usuarios)
            for (int i = 0; i < 25; ++i) QVERIFY(fAnimal(u + QString::number(i)));
        QObject padre;
        QList<QProcess*> procesos;
        for (const QString& u : usuarios) procesos << fLanza({S("numera") + u, m_datos->fCarpeta(), S("25")}, &padre);
        // All the children must be ready before the first is released; a single loop that waited
        // and wrote would give the first one a head start.
        for (QProcess* p : procesos) QVERIFY(fEsperaLinea(p, "listo"));
        for (QProcess* p : procesos) p->write("x");
        for (QProcess* p : procesos) {
            p->closeWriteChannel();
            QVERIFY(p->waitForFinished(300000));
            const QString salida = QString::fromUtf8(p->readAll());
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0, qPrintable(salida));
        }
        // 100 rows mean no document was lost or overwritten, and 100 distinct numbers mean none
        // was given twice. The counter at exactly 100 adds that the sequence has no gaps: 4 x 25.
        const auto filas = fFilasTexto(gConFiches(), S("SELECT NumProvi FROM CCabeGan WHERE IdExp = '99'"));
        QSet<QString> numeros;
        for (const auto& f : filas) numeros.insert(f[0]);
        QCOMPARE(filas.size(), 100);
        QCOMPARE(numeros.size(), 100);
        QCOMPARE(fValor(gConTablas(), S("SELECT UltGuiaBaj FROM ContadorBaja WHERE Anio = '2024'")),
                 S("000000000000000100"));
        // A document without its census marks would pass the checks above, so the animals are
        // checked as well.
        QCOMPARE(fCuentaFilas(gConFiches(), S("Ganado WHERE GuiaBaja IS NULL OR GuiaBaja = ''")), 0);
    }

    void lineasYObservaciones() {
        clsAvisos avisos;
        clsMensajesGuion mensajes;
        // ES01 already has a "@-" mark and ES02 has none. What follows the mark is replaced,
        // "abc@-old" giving "abc@-new"; without a mark one is added on a new line, giving
        // "abc\r\n@-new". The animal's own text before the mark is kept in both.
        QVERIFY(fAnimal(S("ES01"), S("M"), S("abc@-old")));
        QVERIFY(fAnimal(S("ES02"), S("H"), S("abc")));
        // ES02 also has a row among the mothers. Its 'x' is overwritten with the full new text of
        // the census, not extended.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CabMadres (Codigo, IdExp, Observaciones) VALUES ('ES02', '99', 'x')")));
        QString numero;
        bool propuesto = false;
        QCOMPARE(fCompruebaNumeroProvisional(numero, propuesto, fPreguntasDialogo(), avisos), ResultadoNumero::Nueva);
        clsSalidaProvisional d = fDocumento(numero, {S("ES01"), S("ES02")}, propuesto);
        d.lineas[1].sexo = S("HEMBRA");
        d.lineas[0].peso = S("410");
        // The trailing space is dropped on saving: the header holds "C1".
        d.cliente = S("C1 ");
        // Code and name joined by a bar; the part before it, trimmed to "OP1", is what reaches
        // DetOperador.
        d.operador = S("OP1 | Transportes");
        d.dua = S("DUA7");
        d.fechaExpedicion = S("11/05/2024");
        d.hora = S("08:30");
        int edad = 0;
        QVERIFY(fGrabaSalidaProvisional(d, edad, avisos));
        QCOMPARE(fValor(gConFiches(), S("SELECT Observa FROM Ganado WHERE Codigo = 'ES01'")), S("abc@-new"));
        QCOMPARE(fValor(gConFiches(), S("SELECT Observa FROM Ganado WHERE Codigo = 'ES02'")), S("abc\r\n@-new"));
        QCOMPARE(fValor(gConFiches(), S("SELECT Observaciones FROM CabMadres WHERE Codigo = 'ES02'")), S("abc\r\n@-new"));
        // The lines mix two sources: sex and weight come from the document, with the missing
        // weight of ES02 as 0, while GuiaAlta and PesoCompra come from the animal's census row.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, Sexo, Peso, Situacion, GuiaBaja, Anio, GuiaAlta, PesoCompra "
                                             "FROM CLineGan ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES01"), S("M"), S("410"), S("P"), numero, S("2024"), S("GA1"), S("200")},
                                       {S("ES02"), S("H"), S("0"), S("P"), numero, S("2024"), S("GA1"), S("200")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT FechaBaj, CausaBaj, Destino, GuiaBaja FROM Ganado WHERE Codigo = 'ES01'")),
                 (QVector<QStringList>{{S("10/05/2024"), S("01"), S("01"), numero}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Situacion, Cliente, Anio, Observa FROM CCabeGan")),
                 (QVector<QStringList>{{S("P"), S("C1"), S("2024"), S("new")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, GuiaBaja, NumDocum, Fecha, Hora FROM DetOperador")),
                 (QVector<QStringList>{{S("OP1"), numero, S("DUA7"), S("11/05/2024"), S("08:30")}}));

        // annulment: exit fields cleared, operator detail kept, food-chain rows of the exit gone
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistSustAnexo (NumProvi, FechBaj, ContHist, Anio, IdExp) "
                                        "VALUES (?, ?, '1', '2024', '99')"),
                                      {numero, QDate(2024, 5, 10)}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CadAlimentaria (NumRegistro, Fecha, IdExp) VALUES (?, ?, '99')"),
                                      {numero, QDate(2024, 5, 10)}));
        QVERIFY(fAnulaDocumentoSalida(numero, S("10/05/2024"), avisos));
        // The annulment clears the exit fields and sets seCertifica to "N", but the observation
        // keeps the "new" written by the save; it isn't put back to "old".
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT FechaBaj, CausaBaj, Destino, GuiaBaja, seCertifica, Observa FROM "
                                             "Ganado WHERE Codigo = 'ES01'")),
                 (QVector<QStringList>{{QString(), QString(), QString(), QString(), S("N"), S("abc@-new")}}));
        QCOMPARE(fCuentaFilas(gConFiches(), S("CCabeGan")), 0);
        QCOMPARE(fCuentaFilas(gConFiches(), S("CLineGan")), 0);
        QCOMPARE(fCuentaFilas(gConFiches(), S("DetOperador")), 1);
        QCOMPARE(fCuentaFilas(gConFiches(), S("HistSustAnexo")), 0);
        QCOMPARE(fCuentaFilas(gConFiches(), S("CadAlimentaria")), 0);
    }

    // A reopened document: changed, emptied (deleted with its marks), and a failed line that
    // leaves the stored document as it was.
    void documentoReabierto() {
        clsAvisos avisos;
        clsMensajesGuion mensajes;
        for (const char* c : {"ES01", "ES02", "ES03"}) QVERIFY(fAnimal(S(c)));
        const QString numero = fProvisional({S("ES01"), S("ES02")});
        QVERIFY(!numero.isEmpty());
        // A copy, because the check takes the number by reference and may rewrite it, as it does
        // with a typed "1".
        QString n = numero;
        bool propuesto = false;
        QCOMPARE(fCompruebaNumeroProvisional(n, propuesto, fPreguntasDialogo(), avisos), ResultadoNumero::Reabre);
        clsSalidaProvisional d;
        QVERIFY(pCargaSalidaProvisional(n, d, avisos));
        QCOMPARE(d.lineas.size(), 2);
        QCOMPARE(d.fecha, S("10/05/2024"));

        // a failed line: nothing of the change remains
        const QStringList antes = fVolcado();
        // ES01 and ES02 are acceptable lines and ES03 is refused, so the save fails partway
        // through replacing the stored document and has to bring the old one back.
        QVERIFY(fRechazaCodigo(S("CLineGan"), S("INSERT"), S("ES03")));
        d.lineas << fLinea(S("ES03"));
        int edad = 0;
        QVERIFY(!fGrabaSalidaProvisional(d, edad, avisos));
        QCOMPARE(fVolcado(), antes);
        QVERIFY(mensajes.dialogos().isEmpty());
        QCOMPARE(fTextosAvisos(avisos).size(), 1);
        // Has to go before the next save, which does insert ES03.
        pQuitaRechazoCodigo(S("CLineGan"));

        // ES02 out, ES03 in
        d.lineas.removeAt(1);
        QVERIFY(fGrabaSalidaProvisional(d, edad, avisos));
        // ES02 no longer carries the number: replacing a document also frees the animals that have
        // left it.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo FROM Ganado WHERE GuiaBaja = ? ORDER BY Codigo"), {numero}),
                 (QVector<QStringList>{{S("ES01")}, {S("ES03")}}));
        // Saving a reopened document uses no new number, so the counter still matches it.
        QCOMPARE(fValor(gConTablas(), S("SELECT UltGuiaBaj FROM ContadorBaja WHERE Anio = '2024'")), numero);

        // emptied and saved: deleted with its census marks
        QVERIFY(pCargaSalidaProvisional(numero, d, avisos));
        // A reopened document saved without lines is the way to delete it; the save succeeds and
        // leaves no empty header.
        d.lineas.clear();
        QVERIFY(fGrabaSalidaProvisional(d, edad, avisos));
        QCOMPARE(fCuentaFilas(gConFiches(), S("CCabeGan")), 0);
        QCOMPARE(fCuentaFilas(gConFiches(), S("CLineGan")), 0);
        QCOMPARE(fCuentaFilas(gConFiches(), S("Ganado WHERE GuiaBaja <> '' OR FechaBaj IS NOT NULL")), 0);
    }

    void edadMedia_data() {
        QTest::addColumn<QVector<int>>("edades");
        QTest::addColumn<int>("media");
        // A half goes to the even number: 20.5 gives 20 and 21.5 gives 22. Rounding halves up
        // would give 21 in the first case, and cutting the decimals would give 21 in the second.
        QTest::newRow("20 21 22") << QVector<int>{20, 21, 22} << 21;
        QTest::newRow("20 21") << QVector<int>{20, 21} << 20;
        QTest::newRow("21 22") << QVector<int>{21, 22} << 22;
        QTest::newRow("21") << QVector<int>{21} << 21;
    }
    void edadMedia() {
        clsAvisos avisos;
        QFETCH(QVector<int>, edades);
        QFETCH(int, media);
        clsMensajesGuion mensajes;
        QStringList codigos;
        for (int i = 0; i < edades.size(); ++i) {
            codigos << S("ES%1").arg(i);
            QVERIFY(fAnimal(codigos.last()));
        }
        QString numero;
        bool propuesto = false;
        QCOMPARE(fCompruebaNumeroProvisional(numero, propuesto, fPreguntasDialogo(), avisos), ResultadoNumero::Nueva);
        clsSalidaProvisional d = fDocumento(numero, codigos, propuesto);
        for (int i = 0; i < edades.size(); ++i) d.lineas[i].edad = QString::number(edades[i]);
        // No expected mean is -1, so a save that didn't write the result couldn't pass.
        int edad = -1;
        QVERIFY(fGrabaSalidaProvisional(d, edad, avisos));
        QCOMPARE(edad, media);
    }

    void tablaDeImpresion() {
        clsAvisos avisos;
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES01")));
        QVERIFY(fAnimal(S("ES02")));
        QVERIFY(fAnimal(S("ES03"), S("H")));
        QString numero;
        bool propuesto = false;
        QCOMPARE(fCompruebaNumeroProvisional(numero, propuesto, fPreguntasDialogo(), avisos), ResultadoNumero::Nueva);
        clsSalidaProvisional d = fDocumento(numero, {S("ES01"), S("ES02"), S("ES03")}, propuesto);
        d.lineas[2].sexo = S("HEMBRA");
        int edad = 0;
        QVERIFY(fGrabaSalidaProvisional(d, edad, avisos));
        // The work table has to exist before it is filled, and both calls take the document's
        // number. It lives on the second farm connection, gConFiches2, where the rows are counted
        // below.
        pCreaTablaLinGanTemp(numero);
        const clsTotalesSalida t = pRellenaLinGanTemp(numero);
        QCOMPARE(t.total, 3);
        QCOMPARE(t.machos, 2);
        QCOMPARE(t.hembras, 1);
        QCOMPARE(fCuentaFilas(gConFiches2(), S("LinGanTemp")), 3);
        // The print's filter depends on the engine: on SQLite the number alone, with a trailing
        // space, and on the server the farm as well.
        if (m_motor == MotorBD::SQLite)
            QCOMPARE(fFormulaSalidaProvisional(numero), S("({LinGanTemp.NumProvi} = '000000000000000001') "));
        else
            QCOMPARE(fFormulaSalidaProvisional(numero),
                     S("({LinGanTemp.NumProvi} = '000000000000000001') And ({LinGanTemp.IdExp} = '99')"));
    }

    // ---- definitive exit ----

    void bajaDefinitiva_data() {
        // `peso`, `precio` and `canal` are what the weights dialog answers, with -1 for leaving it
        // without data; `propio` goes to bPesoAnimal and `pesosLinea` to the document's lines. The
        // rest is expected: line weights, live and carcass weights in PesosSalida, the last
        // weighing's kilos, and the header as situation, base, tax, total, weight and price.
        QTest::addColumn<double>("peso");
        QTest::addColumn<double>("precio");
        QTest::addColumn<double>("canal");
        QTest::addColumn<bool>("propio");
        QTest::addColumn<QStringList>("pesosLinea");
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<QStringList>("vivos");
        QTest::addColumn<QStringList>("canales");
        QTest::addColumn<QStringList>("ultimas");
        QTest::addColumn<QStringList>("cabecera");
        // The lot's weight is shared out: 900 / 2 animals = 450 each. The base is 900 x 2 = 1800
        // with no tax.
        QTest::newRow("lote repartido") << 900.0 << 2.0 << 0.0 << false << QStringList{} << QStringList{"450", "450"}
                                        << QStringList{"450", "450"} << QStringList{"0", "0"}
                                        << QStringList{"450", "450"} << QStringList{"A", "1800", "0", "1800", "900", "2"};
        // With `propio` the lines and the last weighing keep their 420 and 480, while PesosSalida
        // still receives the average 900 / 2 = 450. The total is the same 1800.
        QTest::newRow("peso de cada línea")
            << 900.0 << 2.0 << 0.0 << true << QStringList{"420", "480"} << QStringList{"420", "480"}
            << QStringList{"450", "450"} << QStringList{"0", "0"} << QStringList{"420", "480"}
            << QStringList{"A", "1800", "0", "1800", "900", "2"};
        // Three animals and no live weight: the carcass weight is shared, 600 / 3 = 200, the live
        // weights come from the lines, and the header's amounts and weight stay at 0.
        QTest::newRow("canal en tres") << 0.0 << 0.0 << 600.0 << false << QStringList{"300", "300", "300"}
                                       << QStringList{"300", "300", "300"} << QStringList{"300", "300", "300"}
                                       << QStringList{"200", "200", "200"} << QStringList{"300", "300", "300"}
                                       << QStringList{"A", "0", "0", "0", "0", "0"};
        // Without an answer from the dialog the exit still goes ahead: the lines' own weights are
        // used and the header's totals are 0.
        QTest::newRow("salir del diálogo") << -1.0 << 0.0 << 0.0 << false << QStringList{"410", "420"}
                                           << QStringList{"410", "420"} << QStringList{"410", "420"}
                                           << QStringList{"0", "0"} << QStringList{"410", "420"}
                                           << QStringList{"A", "0", "0", "0", "0", "0"};
    }
    void bajaDefinitiva() {
        QFETCH(double, peso);
        QFETCH(double, precio);
        QFETCH(double, canal);
        QFETCH(bool, propio);
        QFETCH(QStringList, pesosLinea);
        QFETCH(QStringList, lineas);
        QFETCH(QStringList, vivos);
        QFETCH(QStringList, canales);
        QFETCH(QStringList, ultimas);
        QFETCH(QStringList, cabecera);
        clsMensajesGuion mensajes;
        // At least two animals, so the case without line weights still has something to share out.
        const int n = qMax<int>(2, pesosLinea.size());
        QStringList codigos;
        for (int i = 0; i < n; ++i) {
            codigos << S("ES%1").arg(i);
            // All of them are in pen L1, but just the first has a pen date, equal to the FecAlta
            // of the Corrales row below. The sexes alternate so that both farm totals have
            // something to lose.
            QVERIFY(fAnimal(codigos.last(), i % 2 ? S("H") : S("M"), QString(), QDate(2022, 1, 15), S("L1"),
                            i == 0 ? QDate(2023, 6, 1) : QDate()));
        }
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Corrales (Lote, Codigo, FecAlta, IdExp) VALUES ('L1', 'ES0', ?, '99')"),
                                      {QDate(2023, 6, 1)}));
        const QString numero = fProvisional(codigos, pesosLinea);
        QVERIFY(!numero.isEmpty());
        // Takes the place of the weights dialog and fills in the answers by reference. The hook is
        // static and this function refers to the test's locals, which is why it is set back to
        // nullptr once the exit is done.
        clsBajas::sPideDatos() = [&](double& p, double& pr, double& c, double& pc, bool& u) {
            p = peso < 0 ? 0 : peso;
            pr = precio;
            c = canal;
            pc = 0;
            u = false;
        };
        clsBajas::sRutaExporta() = QDir(m_salida.path()).filePath(S("defi"));
        clsBajas b;
        b.mNumBajas = numero;
        b.mFecBaja = S("10/05/2024");
        b.iNumAni = static_cast<qint16>(n);
        b.dPeso = 0;
        b.bPesoAnimal = propio;
        clsAvisos avisos;
        QVERIFY(b.fBajaDefi(avisos));
        // Returning true isn't enough: a finished exit has no notices either.
        QVERIFY(avisos.fVacio());
        clsBajas::sPideDatos() = nullptr;
        QStringList l, v, c, u;
        // Ordered by code, as are the other queries, so that row i belongs to animal i of the
        // expected lists.
        for (const auto& f : fFilasTexto(gConFiches(), S("SELECT Peso, PtsKilo, Situacion, seCertifica FROM CLineGan ORDER BY Codigo"))) {
            l << f[0];
            QCOMPARE(f[1], QString::number(precio));
            QCOMPARE(f[2], S("A"));
            QCOMPARE(f[3], S("N"));
        }
        for (const auto& f : fFilasTexto(gConFiches(), S("SELECT PesoVivo, PesoCanal, PrecioKilo FROM PesosSalida ORDER BY Codigo"))) {
            v << f[0];
            c << f[1];
        }
        for (const auto& f : fFilasTexto(gConFiches(), S("SELECT Kilos FROM Pesadas WHERE Descripcion = 'Ultima Pesada' ORDER BY CodAnimal")))
            u << f[0];
        QCOMPARE(l, lineas);
        QCOMPARE(v, vivos);
        QCOMPARE(c, canales);
        QCOMPARE(u, ultimas);
        // value(0) gives an empty list if the header is missing, and the comparison fails instead
        // of reading past the end.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Situacion, TotalBase, TotalIva, TotalFac, TotPeso, PtaKilo FROM CCabeGan"))
                     .value(0),
                 cabecera);
        // history exit lines, census emptied, pen period closed only for the animal with a pen date
        QCOMPARE(fCuentaFilas(gConFiches(), S("HistGana WHERE Alta_Baja = 'B' AND GuiaBaja = ?"), {numero}), n);
        QCOMPARE(fCuentaFilas(gConFiches(), S("Ganado")), 0);
        QCOMPARE(fCuentaFilas(gConFiches(), S("Corrales WHERE FecBaja IS NOT NULL")), 1);
        // All the farm's animals have left, so both totals come down to 0.
        QCOMPARE(fFilasTexto(gConEmpresas(), S("SELECT TotalMachos, TotalHembras FROM Explotaciones WHERE Id = '99'")),
                 (QVector<QStringList>{{S("0"), S("0")}}));
        QVERIFY(QFile::exists(clsBajas::sRutaExporta() + S(".pdf")));
    }

    // The weights dialog of a new installation (formats without decimals) driven by keys: a
    // weight and a price per kilo typed with decimals are stored as typed, and with no tax type
    // the exit charges no tax.
    void dialogoDePesosTecleado() {
        clsMensajesGuion mensajes;
        // The formats belong to the session that all the tests share, so they are kept here to be
        // put back.
        const QString cantidad = gSesion().formatoCantidad, precio = gSesion().formatoPrecio;
        gSesion().formatoCantidad = S("###,##0");
        gSesion().formatoPrecio = S("##,###,##0");
        // A default-constructed QLocale is the current default; it is kept because the test needs
        // the decimal comma of es_ES for "900,5".
        const QLocale local;
        QLocale::setDefault(QLocale(S("es_ES")));
        clsBajas::sRutaExporta() = QDir(m_salida.path()).filePath(S("tecleado"));
        QVERIFY(fAnimal(S("ES01")));
        QVERIFY(fAnimal(S("ES02"), S("H")));
        const QString numero = fProvisional({S("ES01"), S("ES02")});
        QStringList mostrados;
        usuario::clsTeclaFinal teclaFinal;
        // The real dialog this time, in the place where bajaDefinitiva puts a function with fixed
        // answers.
        clsBajas::sPideDatos() = frmCapPesoPrecDSOA::pPrepara;
        // fBajaDefi doesn't return until the modal dialog closes, so the typing is scheduled
        // beforehand and runs inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<frmCapPesoPrecDSOA*>(QApplication::activeModalWidget());
            if (!d) return;
            // The QtTest macros leave the enclosing function when they fail. This inner function
            // limits that to the typing, so the closing below still happens; otherwise the dialog
            // would stay open and the test would hang.
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(d));
                QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(d->Campo[0]));
                for (const char* texto : {"900,5", "3,10", "0"}) {
                    usuario::pTeclea(S(texto));
                    usuario::pTecla(Qt::Key_Tab);
                }
                // Read after the focus has left the fields: "3,10" is then shown as "3,1", and the
                // decimals survive although the format has none.
                for (int i = 0; i < 2; ++i) mostrados << d->Campo[i]->text();
                mensajes.pEncola(Boton::Si);  // moving past the last field asks to save
                usuario::pTeclea(S("0"));
                usuario::pTecla(Qt::Key_Tab);
            }();
            if (d->isVisible()) d->close();  // a failed step leaves no dialog behind
        });
        clsBajas b;
        b.mNumBajas = numero;
        b.mFecBaja = S("10/05/2024");
        b.iNumAni = 2;
        clsAvisos avisos;
        // The result is kept and not checked yet: a QVERIFY here would leave the test before the
        // hook, formats and locale are restored, and the following tests would inherit them.
        const bool hecha = b.fBajaDefi(avisos);
        clsBajas::sPideDatos() = nullptr;
        gSesion().formatoCantidad = cantidad;
        gSesion().formatoPrecio = precio;
        QLocale::setDefault(local);
        QVERIFY(hecha);
        QCOMPARE(mostrados, (QStringList{S("900,5"), S("3,1")}));
        // 900.5 / 2 animals = 450.25 each.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Peso, PtsKilo FROM CLineGan ORDER BY Codigo")),
                 (QVector<QStringList>{{S("450.25"), S("3.1")}, {S("450.25"), S("3.1")}}));
        // 900.5 x 3.1 = 2791.55, neither the weight nor the price rounded first.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT TotalBase, TotalIva, TotalFac, TotPeso, PtaKilo FROM CCabeGan")),
                 (QVector<QStringList>{{S("2791.55"), S("0"), S("2791.55"), S("900.5"), S("3.1")}}));
    }

    void totalesDelCenso() {
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES01")));
        QVERIFY(fAnimal(S("ES02"), S("H")));
        QVERIFY(fAnimal(S("QM1")));
        QVERIFY(fAnimal(S("QM2")));
        QVERIFY(fAnimal(S("QH1"), S("H")));
        QVERIFY(fAnimal(S("QP1")));
        // QP1 is a male that stays in the census, but as 'P' it isn't counted.
        QVERIFY(gConFiches().fEjecuta(S("UPDATE Ganado SET Provisional = 'P' WHERE Codigo = 'QP1'")));
        const QString numero = fProvisional({S("ES01"), S("ES02")});
        clsBajas b;
        b.mNumBajas = numero;
        b.mFecBaja = S("10/05/2024");
        b.iNumAni = 2;
        clsAvisos avisos;
        QVERIFY(b.fBajaDefi(avisos));
        QVERIFY(avisos.fVacio());
        // Of the seven animals two leave with the exit. QM1 and QM2 make the 2 males and QH1 the 1
        // female; counting QP1 would give 3.
        QCOMPARE(fFilasTexto(gConEmpresas(), S("SELECT TotalMachos, TotalHembras FROM Explotaciones WHERE Id = '99'")),
                 (QVector<QStringList>{{S("2"), S("1")}}));
    }

    // A refused delete of the second animal: nothing of the exit remains, the document is "P".
    void bajaRechazada() {
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES01")));
        QVERIFY(fAnimal(S("ES02"), S("H")));
        const QString numero = fProvisional({S("ES01"), S("ES02")});
        const QStringList antes = fVolcado();
        // The deletion from the census is the step refused, and for the second animal, so the exit
        // has work of its own to undo when it fails.
        QVERIFY(fRechazaCodigo(S("Ganado"), S("DELETE"), S("ES02")));
        clsBajas b;
        b.mNumBajas = numero;
        b.mFecBaja = S("10/05/2024");
        b.iNumAni = 2;
        b.dPeso = 900;
        clsAvisos avisos;
        QVERIFY(!b.fBajaDefi(avisos));
        QVERIFY(mensajes.textos().isEmpty());
        // The last notice is the one checked, since others may come before it.
        QCOMPARE(clsMensajesGuion::textos(avisos.fAvisos()).last(), S("Error al actualizar maestro de Ganado"));
        QCOMPARE(avisos.fAvisos().last().titulo, S("ERROR"));
        QCOMPARE(fVolcado(), antes);
        QCOMPARE(fValor(gConFiches(), S("SELECT Situacion FROM CCabeGan")), S("P"));
    }

    // Census rows that cannot be found: refused, nothing done.
    void sinCenso() {
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES01")));
        const QString numero = fProvisional({S("ES01")});
        // The document and its line remain but no animal carries its number, so the exit finds no
        // one to take out. The dump is taken after this change, which is part of the starting
        // point.
        QVERIFY(gConFiches().fEjecuta(S("UPDATE Ganado SET GuiaBaja = ''")));
        const QStringList antes = fVolcado();
        clsBajas b;
        b.mNumBajas = numero;
        b.mFecBaja = S("10/05/2024");
        clsAvisos avisos;
        QVERIFY(!b.fBajaDefi(avisos));
        QVERIFY(mensajes.textos().isEmpty());
        QCOMPARE(clsMensajesGuion::textos(avisos.fAvisos()), QStringList{S("Error al Abrir el fichero de Ganado")});
        QCOMPARE(fVolcado(), antes);
    }

    void procesoMatado() {
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES01")));
        QVERIFY(fAnimal(S("ES02"), S("H")));
        const QString numero = fProvisional({S("ES01"), S("ES02")});
        const QStringList antes = fVolcado();
        QObject padre;
        // The document is created and confirmed here, and the child works on it by its number,
        // passed as the fifth argument.
        QProcess* p = fLanza({S("mata"), m_datos->fCarpeta(), S("2"), numero}, &padre);
        QVERIFY(fEsperaLinea(p, "retenido"));
        // kill() ends the process at once, without destructors, so the child's unit of work can't
        // undo anything by itself; the database has to discard the unfinished work.
        p->kill();
        QVERIFY(p->waitForFinished(30000));
        // A new unit on the same connection shows that the dead process no longer blocks writing,
        // before the contents are compared.
        UnidadTrabajo unidad(gConFiches());
        QVERIFY(unidad.fValida());
        QCOMPARE(fVolcado(), antes);
        QCOMPARE(fValor(gConFiches(), S("SELECT Situacion FROM CCabeGan")), S("P"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Checked before the test runner, or a child would start the whole suite, which would start
    // more children. The application object already exists at this point because both paths use
    // it.
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    return fEjecutaEnMotores<tst_salidas>(argc, argv);
}

#include "tst_salidas.moc"
