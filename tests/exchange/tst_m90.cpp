// The terminal reception driven offscreen from command 1177 on both back-ends: a real Kermit
// transfer over a pseudo-terminal pair (socat) split into the pending file of the farm chosen
// and the received-files window opened; a transfer without codes (the message only, the file
// kept, the old-file question at the next opening); a terminal that sends nothing (its kermit
// ended after the wait); an Opticom download; the refused script and port, a missing kermit;
// the two ways that exclude each other; Escape.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsMensajesGuion.h"
#include "clsTablasSistema.h"
#include "common/AjustesInstalacion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "exchange/FicherosLector.h"
#include "exchange/RecepcionTerminal.h"
#include "exchange/ui/VentanasIntercambio.h"
#include "exchange/ui/frmM90.h"
#include "movements/salidas/ui/ABajas.h"
#include "movements/salidas/ui/frmMuesM90.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

using namespace usuario;

namespace {

// Pads with blanks or cuts to exactly 21 bytes, since the records of a transfer follow one another
// without a separator: "0CABECERA" is 9 characters and gets 12 blanks. The first character is the
// kind of the record.
QByteArray R(const QByteArray& c) { return c.leftJustified(21, ' ', true); }

// A file that does not open gives the marker "<no existe>", so a comparison can tell a missing
// file from an empty one; sinCodigos depends on that difference.
QByteArray fLee(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
}

// Truncates first, because envio.dat is written again by several tests and the tail of a longer
// earlier content must not remain. The file is closed on return, before another process is started
// to read it.
bool fEscribe(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(datos) == datos.size();
}

}  // namespace

// The tests share the installation, the pseudo-terminal pair, the stored port and the static wait
// of frmM90. The init method clears the folders and the Opticom parameter, but not the port: a
// test that needs one stores it before opening the window.
class tst_m90 : public QObject {
    Q_OBJECT
public:
    explicit tst_m90(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // Kept for the whole run and released in cleanupTestCase, after the session is closed.
    std::unique_ptr<clsDatosPrueba> m_datos;
    // Installed by its address in initTestCase, so it has to live as long as any window opened
    // through it.
    clsAnfitrionPrueba m_anfitrion;
    QTemporaryDir m_trabajo;
    // The folder with one subfolder per farm code, such as 99 or 02, where the pending files end
    // up.
    QString m_lector;
    // A member and not a local of one test, so the pair started by the first test that needs it
    // serves the later ones too. Declared after m_trabajo, it is destroyed before the folder that
    // holds its links.
    QProcess m_socat;

    // Has to run before the window is opened: transferencia finds the stored port already in
    // cbPuerto. The sync writes the value to the settings file at once.
    void pPuerto(const QString& puerto) {
        QSettings a(fRutaAjustesInstalacion(), QSettings::IniFormat);
        a.setValue(S("Terminal/Puerto"), puerto);
        a.sync();
    }
    // The pseudo-terminal pair: the program's end "a", the terminal's end "b".
    bool fParTerminales() {
        // A pair that is still running is used again; its links in m_trabajo keep their names.
        if (m_socat.state() == QProcess::Running) return true;
        const QString a = QDir(m_trabajo.path()).filePath(S("a")), b = QDir(m_trabajo.path()).filePath(S("b"));
        // Raw mode without echo lets the Kermit packets through unchanged and keeps a sender from
        // reading its own bytes back. The links give both ends fixed names, as the system numbers
        // the real devices anew each time.
        m_socat.start(S("socat"), {S("pty,raw,echo=0,link=") + a, S("pty,raw,echo=0,link=") + b});
        if (!m_socat.waitForStarted()) return false;
        // A started process has not necessarily made its links yet, so both are polled every 50
        // ms, up to 100 times, about five seconds in total.
        for (int i = 0; i < 100 && !(QFile::exists(a) && QFile::exists(b)); ++i) QTest::qWait(50);
        return QFile::exists(a) && QFile::exists(b);
    }
    // The kermit processes still running on the program's end of the pair.
    QStringList fKermitEnPuerto() const {
        QStringList r;
        // The path is turned into file-name bytes because cmdline is compared as bytes.
        const QByteArray puerto = QFile::encodeName(QDir(m_trabajo.path()).filePath(S("a")));
        for (const QString& pid : QDir(S("/proc")).entryList(QDir::Dirs)) {
            // Entries of /proc that are not processes have no cmdline, and a process may end
            // between the listing and the opening; both are passed over.
            QFile f(S("/proc/") + pid + S("/cmdline"));
            if (!f.open(QIODevice::ReadOnly)) continue;
            // The arguments in cmdline are separated by NUL bytes. The port has to be a whole
            // argument, so the kermit playing the terminal is not counted: its end of the pair is
            // "b", and it stands inside the long text given to -C.
            const QList<QByteArray> a = f.readAll().split('\0');
            if (!a.isEmpty() && a.first().endsWith("kermit") && a.contains(puerto)) r << pid;
        }
        return r;
    }
    // Searches the PATH at the moment of the call, which is why sinKermit asks before it replaces
    // the PATH.
    static bool fHayHerramientas() {
        return !QStandardPaths::findExecutable(S("kermit")).isEmpty() && !QStandardPaths::findExecutable(S("socat")).isEmpty();
    }
    // The pair made and the program's end stored as the port.
    bool fPuertoTerminal() {
        if (!fParTerminales()) return false;
        pPuerto(QDir(m_trabajo.path()).filePath(S("a")));
        return true;
    }
    // The terminal sends the fixture as Pedidos.dat by the Kermit protocol.
    void pTerminalEnvia(QProcess& terminal, const QByteArray& datos) {
        // A QVERIFY that fails in here marks the test as failed but returns from this helper
        // alone; the calling test carries on with its next line.
        const QString fixture = QDir(m_trabajo.path()).filePath(S("envio.dat"));
        QVERIFY(fEscribe(fixture, datos));
        // Errors of the sending kermit appear in the test's own output, while its normal display
        // is thrown away.
        terminal.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        terminal.setStandardOutputFile(QProcess::nullDevice());
        // All the commands travel as one argument of -C, separated by commas. A pseudo-terminal
        // has no carrier signal, hence carrier-watch off; the binary type keeps the 21-byte
        // records from being converted; the final exit ends the process, which the callers wait
        // for.
        terminal.start(S("kermit"), {S("-Y"), S("-C"),
                                     S("set line ") + QDir(m_trabajo.path()).filePath(S("b")) +
                                         S(", set speed 9600, set carrier-watch off, set flow none, set file type "
                                           "binary, send ") +
                                         fixture + S(" Pedidos.dat, exit")});
        // Waits for the start and not for the end: the sender has to be alive while the window
        // receives, and the click that starts the reception comes after this call.
        QVERIFY(terminal.waitForStarted());
    }

private slots:
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        // The host, the hook and both window registrations are set before any test runs command
        // 1177 or looks for the received-files window.
        pInstalaAnfitrion(&m_anfitrion);
        gEnganches().pEjecutaOpcion = [](long c) { pEjecutaOpcion(c); };
        pRegistraVentanasIntercambio();
        pRegistraVentanasSalidas();
        QString base;
        QVERIFY(!fCreaCarpetasLector(S("99"), base).isEmpty());
        // The call above gives the farm's own folder as its result and the base folder through its
        // second argument; Lector hangs from that base.
        m_lector = QDir(base).filePath(S("Lector"));
        // The static wait holds for every window of the class. The transfers get this long one;
        // terminalCallado lowers it for a single click.
        frmM90::sEsperaMaxima() = 30000;
        // a second farm to receive into
        gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = '2'"));
        // Deleting before adding lets the run start from an installation that already has the
        // farm. Number 2 is stored with Id '2' and company code '02'.
        gConEmpresas().fEjecuta(S("DELETE FROM Empresa WHERE Codigo = '02'"));
        QVERIFY(fAnadeExplotacion(gConEmpresas(), 2, S("GRANJA DOS")));
        // a farm whose number makes no two-digit code names no reader folder: not offered
        gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = '100'"));
        gConEmpresas().fEjecuta(S("DELETE FROM Empresa WHERE Codigo = '100'"));
        // Number 100 gives a three-digit code, so an entry "100 CIEN" would fail the pattern in
        // transferencia, which wants a blank right after two digits.
        QVERIFY(fAnadeExplotacion(gConEmpresas(), 100, S("CIEN")));
    }
    void cleanupTestCase() {
        // The order matters: windows first, as they may still use the session, then the session,
        // and the installation data last.
        pCierraVentanas<frmM90>(m_anfitrion);
        pCierraVentanas<frmMuesM90>(m_anfitrion);
        if (m_socat.state() == QProcess::Running) {
            m_socat.terminate();
            // Waits for the end so that the QProcess is not destroyed with its process still
            // running.
            m_socat.waitForFinished();
        }
        pCierraSesionPrueba();
        m_datos.reset();
    }
    void init() {
        // Pending files and scripts of the previous test go. The list of scripts in transferencia
        // has to hold exactly one, and rechazados leaves a script with altered permissions behind.
        QDir(m_lector).removeRecursively();
        QDir(fCarpetaKermit()).removeRecursively();
        QString base;
        fCreaCarpetasLector(S("99"), base);
        // The opticom test inserts this parameter; without the deletion a second run would meet
        // the old row, and other tests would find a download folder configured.
        QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Parametro WHERE Codigo = 'UnidadOpticom'")));
    }
    void cleanup() {
        // Runs after a failed test too, so a window left open by an early return does not reach
        // the next one.
        pCierraVentanas<frmM90>(m_anfitrion);
        pCierraVentanas<frmMuesM90>(m_anfitrion);
    }

    void transferencia_data() {
        QTest::addColumn<QString>("destino");
        QTest::addColumn<bool>("nuevo");  // "Nuevo Proceso de Incorporación" ticked: its own script
        // Farm 99 is the one the session works in. The second row changes the folder that
        // receives, the third one just the script used; the contents expected in BAJAS01.M90 are
        // the same in all three.
        QTest::newRow("la granja en turno") << S("99") << false;
        QTest::newRow("otra granja elegida") << S("02") << false;
        QTest::newRow("nuevo proceso") << S("99") << true;
    }
    void transferencia() {
        QFETCH(QString, destino);
        QFETCH(bool, nuevo);
        if (!fHayHerramientas()) QSKIP("kermit or socat missing (scripts/setup.sh installs them)");
        QVERIFY(fPuertoTerminal());
        // Exists before the window opens, so that a message shown while opening is already
        // answered by the script.
        clsMensajesGuion mensajes;
        // A QPointer, because the window may be deleted when it closes; the check near the end
        // accepts either a deleted window or a hidden one.
        QPointer<frmM90> v(fAbreComando<frmM90>(m_anfitrion, 1177));
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), S("Comunicación con Terminal M90/PT 630"));
        QCOMPARE(v->cbExplotacion->itemText(0), S("02 GRANJA DOS"));
        // only farms of a two-digit code are offered
        for (int i = 0; i < v->cbExplotacion->count(); ++i)
            QVERIFY2(QRegularExpression(S("^[0-9]{2} ")).match(v->cbExplotacion->itemText(i)).hasMatch(),
                     qPrintable(v->cbExplotacion->itemText(i)));
        QCOMPARE(v->cbExplotacion->currentText().left(3), S("99 "));
        QCOMPARE(v->cbPuerto->currentText(), QDir(m_trabajo.path()).filePath(S("a")));
        if (destino != S("99")) {
            QVERIFY(fEligeConRaton(v->cbExplotacion, v->cbExplotacion->findText(destino, Qt::MatchStartsWith)));
            QCOMPARE(v->cbExplotacion->currentText().left(2), destino);
        }
        if (nuevo) pClic(v->chkNew);
        QProcess terminal;
        // Four records, 84 bytes: header, document BAJAS01 and the same code twice. The sender
        // starts first and keeps trying until the window's kermit answers.
        pTerminalEnvia(terminal, R("0CABECERA") + R("1BAJAS01") + R("20123456789") + R("20123456789"));
        // The answers are queued before the click, since the messages come up while the click is
        // being handled.
        mensajes.pEncola(Boton::Aceptar);  // "Pulse un tecla para continuar"
        mensajes.pEncola(Boton::Aceptar);  // "Proceso Concluido Correctamente"
        // the received-files window shows the working farm's files: none when another farm received
        QStringList textos{S("Pulse un tecla para continuar"), S("Proceso Concluido Correctamente")};
        if (destino != S("99")) {
            mensajes.pEncola(Boton::Aceptar);
            textos << S("No Existen ficheros para Procesar");
        }
        pClic(v->ssRecep);
        // The state is looked at first because waitForFinished returns false for a process that
        // has already ended.
        QVERIFY(terminal.state() == QProcess::NotRunning || terminal.waitForFinished(30000));
        QCOMPARE(mensajes.textos(), textos);
        // Ten characters of code, six blanks up to 16, then CR LF: 18 bytes per code. The repeated
        // code stays twice, so the split does not remove duplicates.
        QCOMPARE(fLee(m_lector + S("/") + destino + S("/BAJAS01.M90")),
                 QByteArray("0123456789      \r\n0123456789      \r\n"));
        if (destino != S("99")) QVERIFY(!QFile::exists(m_lector + S("/99/BAJAS01.M90")));
        // After a complete reception the transfer file is gone; otherwise the next opening would
        // ask about it, as sinCodigos shows.
        QVERIFY(!QFile::exists(fFicheroTransferencia()));
        QTRY_VERIFY(!v || !v->isVisible());
        if (destino == S("99")) QVERIFY(fVentanaAbierta<frmMuesM90>());
        // the script of the way chosen was written for the user alone; the port and the speed kept
        const QString guion = nuevo ? S("Pedidos.ksc") : S("Kermit.ksc");
        // Comparing the whole list also proves that the script of the other way was not written.
        QCOMPARE(QDir(fCarpetaKermit()).entryList({S("*.ksc")}, QDir::Files), QStringList{guion});
        // Qt reports the rights of the owner and those of the current user separately. For a file
        // owned by whoever runs the test, read and write for the owner alone gives these four
        // flags.
        QCOMPARE(QFile::permissions(fCarpetaKermit() + S("/") + guion),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        QSettings ajustes(fRutaAjustesInstalacion(), QSettings::IniFormat);
        QCOMPARE(ajustes.value(S("Terminal/Puerto")).toString(), QDir(m_trabajo.path()).filePath(S("a")));
        QCOMPARE(ajustes.value(S("Terminal/Velocidad")).toInt(), 9600);
    }

    void sinCodigos() {
        if (!fHayHerramientas()) QSKIP("kermit or socat missing (scripts/setup.sh installs them)");
        QVERIFY(fPuertoTerminal());
        clsMensajesGuion mensajes;
        QPointer<frmM90> v(fAbreComando<frmM90>(m_anfitrion, 1177));
        QVERIFY(v);
        QProcess terminal;
        // Header and document without any code, 42 bytes. The Kermit transfer itself succeeds, so
        // the first message is the usual one and the difference appears in the second.
        pTerminalEnvia(terminal, R("0CABECERA") + R("1BAJAS02"));
        mensajes.pEncola(Boton::Aceptar);
        mensajes.pEncola(Boton::Aceptar);
        pClic(v->ssRecep);
        QVERIFY(terminal.state() == QProcess::NotRunning || terminal.waitForFinished(30000));
        QCOMPARE(mensajes.textos(), (QStringList{S("Pulse un tecla para continuar"),
                                                 S("No hay registros para procesar el fichero recepcionado")}));
        // Empty, not "<no existe>": the document record alone has created its pending file.
        QCOMPARE(fLee(m_lector + S("/99/BAJAS02.M90")), QByteArray());
        QVERIFY(QFile::exists(fFicheroTransferencia()));
        QVERIFY(v && v->isVisible());
        QVERIFY(!fVentanaAbierta<frmMuesM90>());
        v->close();
        // the next opening asks about the file kept: No closes the window as soon as it shows
        mensajes.pLimpia();
        mensajes.pEncola(Boton::No);
        // Opened with false as last argument, unlike the other openings, because the answer No
        // closes this window without further action.
        QPointer<frmM90> otra(fAbreComando<frmM90>(m_anfitrion, 1177, false));
        QVERIFY(otra);
        QCOMPARE(mensajes.textos(),
                 QStringList{S("Existe un fichero anterior sin procesar. ¿DESEA BORRARLE AHORA Y CONTINUAR (S/N)?.")});
        QTRY_VERIFY(!otra || !otra->isVisible());
        // No leaves the file where it was, so the third opening asks the same question again.
        QVERIFY(QFile::exists(fFicheroTransferencia()));
        // Yes deletes it and the window stays
        mensajes.pLimpia();
        mensajes.pEncola(Boton::Si);
        QPointer<frmM90> tercera(fAbreComando<frmM90>(m_anfitrion, 1177));
        QVERIFY(tercera && tercera->isVisible());
        QVERIFY(!QFile::exists(fFicheroTransferencia()));
    }

    void rechazados() {
        // No skip for missing tools in this test: both refusals are expected before kermit is
        // needed.
        const QString regular = QDir(m_trabajo.path()).filePath(S("no_es_puerto"));
        QVERIFY(fEscribe(regular, "x"));
        clsMensajesGuion mensajes;
        // a port that is a regular file
        pPuerto(regular);
        QPointer<frmM90> v(fAbreComando<frmM90>(m_anfitrion, 1177));
        QVERIFY(v);
        mensajes.pEncola(Boton::Aceptar);
        pClic(v->ssRecep);
        QCOMPARE(mensajes.textos(), QStringList{S("El puerto serie ") + regular + S(" no es un dispositivo de comunicaciones")});
        // a script that others may write: refused, nothing started
        QVERIFY(QFile::setPermissions(fCarpetaKermit() + S("/Kermit.ksc"),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                          QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
        // A character device, so it gets past the check that stopped the regular file, and the
        // refusal comes from the script. That script is already there because the first attempt
        // wrote it before its port was refused.
        v->cbPuerto->setCurrentText(S("/dev/null"));
        mensajes.pLimpia();
        mensajes.pEncola(Boton::Aceptar);
        pClic(v->ssRecep);
        QCOMPARE(mensajes.textos().size(), 1);
        // Compares the beginning alone; the reason after the file name is left open.
        QVERIFY(mensajes.textos().first().startsWith(S("El guión de comunicación ") + fCarpetaKermit() + S("/Kermit.ksc")));
        QVERIFY(v->isVisible());
    }

    void opticom() {
        QTemporaryDir unidad;
        // The code ends at the first blank and the rest of the line is dropped: 12 characters are
        // kept and four blanks fill the record.
        QVERIFY(fEscribe(QDir(unidad.path()).filePath(S("DATA.TXT")), "ES0123456789 resto\r\n"));
        QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Parametro (Codigo, Valor) VALUES ('UnidadOpticom', ?)"),
                                        {unidad.path()}));
        clsMensajesGuion mensajes;
        QPointer<frmM90> v(fAbreComando<frmM90>(m_anfitrion, 1177));
        QVERIFY(v);
        // Each click on one box has to clear the other. After three clicks chkNew is ticked, so
        // the fourth one goes back to the Opticom way before the reception starts.
        pClic(v->chkNew);
        pClic(v->chLectorUniDisco);
        QVERIFY(v->chLectorUniDisco->isChecked() && !v->chkNew->isChecked());
        pClic(v->chkNew);
        QVERIFY(!v->chLectorUniDisco->isChecked() && v->chkNew->isChecked());
        pClic(v->chLectorUniDisco);
        pClic(v->ssRecep);
        // No answer was queued: a good download opens the received-files window without telling
        // anything.
        QVERIFY(mensajes.textos().isEmpty());
        // The name carries the moment of the download, so the file is looked for by pattern and
        // counted.
        const QStringList datos = QDir(m_lector + S("/99")).entryList({S("Data*.M90")}, QDir::Files);
        QCOMPARE(datos.size(), 1);
        QCOMPARE(fLee(m_lector + S("/99/") + datos.first()), QByteArray("ES0123456789    \r\n"));
        QVERIFY(!QFile::exists(QDir(unidad.path()).filePath(S("DATA.TXT"))));
        QTRY_VERIFY(!v || !v->isVisible());
        QVERIFY(fVentanaAbierta<frmMuesM90>());
    }
    // A terminal that sends nothing: after the user's answer the window waits for kermit, ends
    // it when the wait is over, and finds no transfer file.
    void terminalCallado() {
        if (!fHayHerramientas()) QSKIP("kermit or socat missing (scripts/setup.sh installs them)");
        QVERIFY(fPuertoTerminal());
        const int antes = frmM90::sEsperaMaxima();
        // A short wait, since the terminal's end stays silent and the window would otherwise wait
        // the full time set in initTestCase.
        frmM90::sEsperaMaxima() = 1500;
        clsMensajesGuion mensajes;
        QPointer<frmM90> v(fAbreComando<frmM90>(m_anfitrion, 1177));
        QVERIFY(v);
        mensajes.pEncolaVarias(2, Boton::Aceptar);
        pClic(v->ssRecep);
        // Put back before the first comparison: a failed check returns at once and would leave the
        // short wait to the following tests.
        frmM90::sEsperaMaxima() = antes;
        QCOMPARE(mensajes.textos(), (QStringList{S("Pulse un tecla para continuar"), S("Proceso Concluido con errores")}));
        // The kermit that ran out of time must be gone, or it would hold the port and take the
        // packets of a later transfer.
        QVERIFY(fKermitEnPuerto().isEmpty());
        // The window has to be enabled again as well as visible, so that the user can repeat the
        // reception.
        QVERIFY(v && v->isVisible() && v->isEnabled());
        QVERIFY(!fVentanaAbierta<frmMuesM90>());
    }

    // Without kermit on the PATH the window says so and starts nothing.
    void sinKermit() {
        if (!fHayHerramientas()) QSKIP("kermit or socat missing (scripts/setup.sh installs them)");
        QVERIFY(fPuertoTerminal());
        QTemporaryDir vacia;
        const QByteArray camino = qgetenv("PATH");
        // An empty folder as the whole PATH makes the search for kermit fail even though it is
        // installed.
        qputenv("PATH", QFile::encodeName(vacia.path()));
        clsMensajesGuion mensajes;
        QPointer<frmM90> v(fAbreComando<frmM90>(m_anfitrion, 1177));
        QVERIFY(v);
        mensajes.pEncola(Boton::Aceptar);
        pClic(v->ssRecep);
        // Restored before the results are compared, so a failed comparison does not take the tools
        // away from the tests that follow.
        qputenv("PATH", camino);
        QCOMPARE(mensajes.textos(), QStringList{S("No se encuentra el programa de comunicación kermit (paquete ckermit)")});
        QCOMPARE(mensajes.dialogos().first().titulo, S("ERROR"));
        QVERIFY(fKermitEnPuerto().isEmpty());
        QVERIFY(v->isVisible());
    }

    // Escape asks before the window closes.
    void escape() {
        clsMensajesGuion mensajes;
        QPointer<frmM90> v(fAbreComando<frmM90>(m_anfitrion, 1177));
        QVERIFY(v);
        mensajes.pEncola(Boton::No);
        pTecla(Qt::Key_Escape);
        QCOMPARE(mensajes.textos(), QStringList{S("¿Desea Salir (S/N)?")});
        QVERIFY(v && v->isVisible());
        // Forgets the first question; the list compared afterwards then holds just the one asked
        // by the second Escape.
        mensajes.pLimpia();
        mensajes.pEncola(Boton::Si);
        pTecla(Qt::Key_Escape);
        QCOMPARE(mensajes.textos(), QStringList{S("¿Desea Salir (S/N)?")});
        QTRY_VERIFY(!v || !v->isVisible());
    }
};

// The application object comes first because the tests create widgets. The runner is given the
// class as a template argument and its result becomes the exit code.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_m90>(argc, argv);
}

#include "tst_m90.moc"
