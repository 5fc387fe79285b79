// The login window on a data folder with two farms: field checks, unknown user, wrong
// password, the session written and proposed again, the farm list, the first start of an
// installation without users and a farm that cannot be opened. Another installation typed at
// the login: its own users checked, a server role without rights refused with the server's
// words, and a new office made on an empty server database and joined from a second machine.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "clsDatosPrueba.h"
#include "clsMensajesGuion.h"
#include "clsTablasSistema.h"
#include "common/ClavesUsuario.h"
#include "common/Globales.h"
#include "shell/Login.h"
#include "shell/ui/PassUser.h"
#include "shell/ui/frmUsuarioInicial.h"
#include "UsuarioPrueba.h"
#include "maintenance/copias/HerramientasServidor.h"

// Drives the login window as a user would and checks what it leaves behind: the messages shown,
// the field with the focus, the configuration file on disk and the session globals. init builds a
// fresh installation with an open session on farm 01, and the tests add their users to it, since a
// window on an installation without users first asks for one. A clsMensajesGuion has to exist,
// with its answers given, before the action that opens a dialog; its recorded texts are then
// compared. The tests share process-wide state (gConfiguracion, gGrupoUsuario, gRutaFiches,
// PRADOMAR_HOME), so init resets the user group and those that move the session to another
// installation close it before that installation goes out of scope.
class tst_login : public QObject {
    Q_OBJECT

    std::unique_ptr<clsDatosPrueba> m_datos;

    // Worked out again at each call and not kept, because nuevaOficina moves PRADOMAR_HOME halfway
    // and then needs the path of the second machine.
    QString fRutaCab() const { return fRutaConfiguracion(fCarpetaPrograma()); }
    // Raw bytes and not parsed values, so that comparing before and after a refused login shows up
    // a rewrite that changes one byte. A file that cannot be opened gives an empty array.
    QByteArray fBytesCab() const {
        QFile f(fRutaCab());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The seal in Reserva is computed from the login, the digest and the level, so the three must
    // be the very values stored in the same row; that is why the digest is taken once into r and
    // used for both. The bound values follow the column order, with the login doubling as Nombre.
    static void pAnadeUsuario(const QString& login, const QString& clave, const QString& nivel,
                              clsConexionBD& empresas = gConEmpresas()) {
        const QString r = fResumenClave(clave);
        QVERIFY(empresas.fEjecuta("INSERT INTO Usuarios (Login, Nombre, Nivel, Reserva2, Reserva, Pais) "
                                  "VALUES (?, ?, ?, ?, ?, 'ES')",
                                  {login, login, nivel, r, fSelloUsuario(login, r, nivel)}));
    }
    // The same in the farms file of another installation.
    static void pAnadeUsuarioEn(const clsDatosPrueba& d, const QString& login, const QString& clave,
                                const QString& nivel) {
        // A connection of its own, because gConEmpresas stays on the installation whose session is
        // open.
        clsConexionBD e;
        QVERIFY2(e.fAbreBD(d.fRuta("Empresas.db")), qPrintable(e.fUltimaDescripcion()));
        pAnadeUsuario(login, clave, nivel, e);
    }
    // What the user types into a field: a click in it (its text selected) and the keys.
    static void pEscribeEn(QLineEdit* campo, const QString& texto) {
        usuario::pClic(campo);
        // Keys go to whatever widget has the focus, so the click has to have worked before
        // anything is typed.
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(campo));
        campo->selectAll();
        usuario::pTeclea(texto);
        // Catches a field that altered or dropped characters here, at the typing, and not later as
        // a puzzling login refusal.
        QCOMPARE(campo->text(), texto);
    }
    // The data folder typed and left for the user field; then the user, the password and Return.
    static void pEntraCon(PassUser& w, const QString& ubicacion, const QString& login, const QString& clave) {
        // An empty location leaves the field as it is, for a second try on the folder already
        // typed. With a location, the click in the user field that follows is what makes the
        // window leave the folder field and load that installation's farms.
        if (!ubicacion.isEmpty()) pEscribeEn(w.txtDatos[0], ubicacion);
        pEscribeEn(w.txtDatos[3], login);
        pEscribeEn(w.txtDatos[4], clave);
        // Sent to the focused widget, the password field just filled; Return there accepts the
        // login.
        usuario::pTecla(Qt::Key_Return);
    }
    // A window shown and past its first activation.
    std::unique_ptr<PassUser> fVentana() {
        auto w = std::make_unique<PassUser>();
        w->show();
        QApplication::setActiveWindow(w.get());
        // Only a warning: QVERIFY returns without a value, which does not compile in a function
        // that returns the window.
        if (!QTest::qWaitForWindowActive(w.get())) qWarning("login window not active");
        // Lets pending events run, so that the caller gets the window with its proposal and focus
        // already settled.
        QCoreApplication::processEvents();
        return w;
    }
    // Sets the texts directly, with no clicks or keys, so the focus does not move and the checks
    // made on leaving a field do not run. That lets a test put a blank year in place and see what
    // accepting says about it. The folder and the farm stay as they were.
    void pEscribe(PassUser& w, const QString& ejercicio, const QString& usuario, const QString& clave) {
        w.txtDatos[2]->setText(ejercicio);
        w.txtDatos[3]->setText(usuario);
        w.txtDatos[4]->setText(clave);
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so the six rows
    // of rechazos each start from a new folder.
    void init() {
        m_datos = std::make_unique<clsDatosPrueba>();
        QVERIFY(fPreparaInstalacion(*m_datos, {"01", "07"}));
        {
            // The braces end this connection before fAbreSesion opens the session on the same
            // installation.
            clsConexionBD e;
            QVERIFY(e.fAbreBD(m_datos->fRuta("Empresas.db")));
            QVERIFY(fCreaTablasSistema(e));
            QVERIFY(fAnadeExplotacion(e, 1, "UNO", "1"));
            QVERIFY(fAnadeExplotacion(e, 7, "SIETE", "2", "A1"));
            // Listed in the table but with no data file, as the installation was prepared with 01
            // and 07 only; explotacionSinFicheros depends on it.
            QVERIFY(fAnadeExplotacion(e, 9, "SIN FICHERO", "0"));
        }
        QVERIFY(m_datos->fAbreSesion("01"));
        tConfiguracion& cfg = gConfiguracion();
        cfg.NombreExplotacion = "UNO";
        cfg.Ejercicio = "2026";
        cfg.Usuario = "ANA";
        // Puts the proposal on disk: propuestaInicial expects exactly these values back, and the
        // refusal tests compare the file with this state.
        QVERIFY(fGrabaConfiguracion(fRutaCab(), cfg));
        // The group outlives a test, so the "03" left by an accepted login would break the later
        // checks that a refused one leaves it empty.
        gGrupoUsuario().clear();
    }
    void cleanup() { m_datos.reset(); }

    void propuestaInicial() {
        // With no user in the table the window would open the first-user dialog, and the check for
        // no dialogs would fail.
        pAnadeUsuario("ANA", "Clave#1", "03");
        clsMensajesGuion guion;
        auto w = fVentana();
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(w->txtDatos[0]->text(), m_datos->fCarpeta());
        QCOMPARE(w->cmbEmpresa->count(), 4);  // with the new installation's farm 99
        QVERIFY(w->cmbEmpresa->findText("07 SIETE") >= 0);
        QVERIFY(w->cmbEmpresa->findText("99 EXPLOTACIÓN 99") >= 0);
        QCOMPARE(w->cmbEmpresa->currentText(), QString("01 UNO"));
        QCOMPARE(w->txtDatos[2]->text(), QString("2026"));
        QCOMPARE(w->txtDatos[3]->text(), QString("ANA"));
        // Folder, farm, year and user are all proposed, so the password is the one thing left to
        // type.
        QCOMPARE(QApplication::focusWidget(), w->txtDatos[4]);
    }

    void rechazos_data() {
        QTest::addColumn<QString>("ejercicio");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("usuarioDespues");
        QTest::addColumn<QString>("claveDespues");
        // Index in txtDatos of the field that must have the focus after the refusal: 2 the year, 3
        // the user, 4 the password.
        QTest::addColumn<int>("foco");
        QTest::newRow("blank year") << "" << "ANA" << "Clave#1" << "Este campo es obligatorio." << "ANA"
                                    << "Clave#1" << 2;
        // A single space counts as blank, yet it stays in the field: an obligatory-field refusal
        // clears nothing.
        QTest::newRow("blank user") << "2026" << " " << "Clave#1" << "Este campo es obligatorio." << " "
                                    << "Clave#1" << 3;
        // An unknown user empties both the user and the password.
        QTest::newRow("unknown user") << "2026" << "PEPE" << "Clave#1" << "No existe Login de usuario" << ""
                                      << "" << 3;
        QTest::newRow("built-in login grants nothing") << "2026" << "UsrQb4vn" << "x" << "No existe Login de usuario"
                                                       << "" << "" << 3;
        // Differs from the stored password only in the case of its first letter, so the comparison
        // must be case sensitive. Here the user is emptied while the password stays, and the focus
        // goes to the user.
        QTest::newRow("wrong password") << "2026" << "ANA" << "clave#1" << "Password incorrecto" << ""
                                        << "clave#1" << 3;
        QTest::newRow("empty password") << "2026" << "ANA" << "" << "Password incorrecto" << "" << "" << 3;
    }
    void rechazos() {
        QFETCH(QString, ejercicio);
        QFETCH(QString, usuario);
        QFETCH(QString, clave);
        QFETCH(QString, mensaje);
        QFETCH(QString, usuarioDespues);
        QFETCH(QString, claveDespues);
        QFETCH(int, foco);
        pAnadeUsuario("ANA", "Clave#1", "03");
        // Taken before the window exists, so that anything written while it opens, or during the
        // refused login, shows up in the comparisons at the end.
        const QByteArray cab = fBytesCab();
        const QString rutaFiches = gRutaFiches();
        clsMensajesGuion guion;
        auto w = fVentana();
        // A farm other than the open one, so a refusal that had already switched farms would show
        // as a changed gRutaFiches.
        w->cmbEmpresa->setCurrentText("07 SIETE");
        pEscribe(*w, ejercicio, usuario, clave);
        // A standing answer instead of a queued one: an unexpected second dialog is answered too
        // and then fails the comparison of texts, which expects exactly one.
        guion.pRespondeSiempre(Boton::Aceptar);
        QTest::mouseClick(w->SSCommand1, Qt::LeftButton);
        QCOMPARE(guion.textos(), QStringList{mensaje});
        QCOMPARE(guion.dialogos().first().titulo, QString("ATENCIÓN"));
        QCOMPARE(guion.dialogos().first().icono, Icono::Error);
        QVERIFY(w->isVisible());
        // Zero is also QDialog::Rejected, so this says "not accepted"; that the window is still
        // open is told by isVisible.
        QCOMPARE(w->result(), 0);
        QCOMPARE(w->txtDatos[3]->text(), usuarioDespues);
        QCOMPARE(w->txtDatos[4]->text(), claveDespues);
        QCOMPARE(QApplication::focusWidget(), w->txtDatos[foco]);
        QCOMPARE(fBytesCab(), cab);
        QCOMPARE(gRutaFiches(), rutaFiches);
        QVERIFY(gGrupoUsuario().isEmpty());
    }

    void campoObligatorioAlSalir() {
        pAnadeUsuario("ANA", "Clave#1", "03");
        clsMensajesGuion guion;
        auto w = fVentana();
        w->txtDatos[2]->setFocus();
        w->txtDatos[2]->clear();
        // Queued before the key, because the dialog opens and is answered while the key is being
        // handled.
        guion.pEncola(Boton::Aceptar);
        QTest::keyClick(w->txtDatos[2], Qt::Key_Return);
        QCOMPARE(guion.textos(), QStringList{"Este campo es obligatorio."});
        QCOMPARE(QApplication::focusWidget(), w->txtDatos[2]);
        // moving backwards checks nothing
        QTest::keyClick(w->txtDatos[2], Qt::Key_Up);
        QCOMPARE(guion.textos().size(), 1);
    }

    void sesionGrabadaYPropuesta() {
        pAnadeUsuario("ANA", "Clave#1", "03");
        {
            clsMensajesGuion guion;
            auto w = fVentana();
            w->cmbEmpresa->setCurrentText("07 SIETE");
            // The password is left empty on purpose, to be typed with real keys below. Setting the
            // texts has not moved the focus from the password field, where the window put it.
            pEscribe(*w, "2027", "ANA", QString());
            // the password typed and Return in it: the login is accepted at once
            QCOMPARE(QApplication::focusWidget(), w->txtDatos[4]);
            QTest::keyClicks(w->txtDatos[4], "Clave#1");
            QTest::keyClick(w->txtDatos[4], Qt::Key_Return);
            QVERIFY(guion.dialogos().isEmpty());
            QCOMPARE(w->result(), int(QDialog::Accepted));
        }
        QCOMPARE(gGrupoUsuario(), QString("03"));
        QVERIFY(gRutaFiches().endsWith("Fiches07.db"));
        // Read back from disk into a new structure, so the checks do not depend on gConfiguracion
        // in memory.
        tConfiguracion leida;
        QVERIFY(fLeeConfiguracion(fRutaCab(), leida));
        QCOMPARE(leida.Explotacion, QString("07"));
        QCOMPARE(leida.NombreExplotacion, QString("SIETE"));
        QCOMPARE(leida.Ejercicio, QString("2027"));
        QCOMPARE(leida.Usuario, QString("ANA"));
        QCOMPARE(fCaminoDatosCompleto(leida), m_datos->fCarpeta());
        int icono = 0;
        QCOMPARE(fTextoRegion("2", icono), QString("Castilla y León"));
        QCOMPARE(icono, 101);

        // the next start proposes the same folder, farm, year and user
        gConfiguracion() = fConfiguracionEnBlanco();
        // Memory now holds the folder and nothing else, so the farm 07, the year 2027 and the user
        // ANA found below must come from what the login saved.
        pPonCaminoDatos(gConfiguracion(), m_datos->fCarpeta());
        clsMensajesGuion guion;
        auto w = fVentana();
        QCOMPARE(w->txtDatos[0]->text(), m_datos->fCarpeta());
        QCOMPARE(w->cmbEmpresa->currentText(), QString("07 SIETE"));
        QCOMPARE(w->txtDatos[2]->text(), QString("2027"));
        QCOMPARE(w->txtDatos[3]->text(), QString("ANA"));
    }

    void explotacionDesaparecida() {
        pAnadeUsuario("ANA", "Clave#1", "03");
        clsMensajesGuion guion;
        auto w = fVentana();
        // Removed after the window has filled its list, which therefore still offers 07; choosing
        // it looks the farm up again and finds no row. The Id is stored as '7' although the list
        // shows "07".
        QVERIFY(gConEmpresas().fEjecuta("DELETE FROM Explotaciones WHERE Id = '7'"));
        guion.pEncola(Boton::Aceptar);
        w->cmbEmpresa->setCurrentIndex(w->cmbEmpresa->findText("07 SIETE"));
        QCOMPARE(guion.textos(), QStringList{"No se encuentra la empresa Seleccionada"});
    }

    void explotacionSinFicheros() {
        pAnadeUsuario("ANA", "Clave#1", "03");
        const QByteArray cab = fBytesCab();
        clsMensajesGuion guion;
        auto w = fVentana();
        w->cmbEmpresa->setCurrentText("09 SIN FICHERO");
        pEscribe(*w, "2026", "ANA", "Clave#1");
        guion.pRespondeSiempre(Boton::Aceptar);
        QTest::mouseClick(w->SSCommand1, Qt::LeftButton);
        // Two dialogs in this order from one click: the missing files first, then the farm that
        // could not be assigned.
        QCOMPARE(guion.textos(), (QStringList{"No se encuentran los ficheros de la empresa seleccionada.",
                                              "No se pudo asignar la empresa seleccionada"}));
        QVERIFY(w->isVisible());
        QCOMPARE(fBytesCab(), cab);
        // The failed farm must not stay in memory either: the session is still on 01 in the
        // configuration, in the file on disk and in the open data file.
        QCOMPARE(gConfiguracion().Explotacion, QString("01"));
        QVERIFY(gRutaFiches().endsWith("Fiches01.db"));
    }

    void carpeta() {
        pAnadeUsuario("ANA", "Clave#1", "03");
        clsMensajesGuion guion;
        auto w = fVentana();
        guion.pRespondeSiempre(Boton::Aceptar);
        w->pEligeCarpeta("");
        // A folder that exists but is not the data folder, so it gets past the check for an empty
        // path and fails on the connection.
        w->pEligeCarpeta(m_datos->fCarpetaPrograma());
        QCOMPARE(guion.textos(), (QStringList{"Debe elegir el camino de la Base de Datos",
                                              "No se pudo realizar la conexión a la base de datos"}));
        QCOMPARE(w->cmbEmpresa->count(), 4);  // the list of the folder in force stays
    }

    void primerArranque() {
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        QStringList preguntas;
        // Built by hand and not with fVentana, because fPideUsuarioInicial must be replaced before
        // the window is shown: its first activation already calls it.
        auto w = std::make_unique<PassUser>();
        // Stands in for the dialog a person would fill in. The form is never shown; its fields are
        // set and fAcepta is called directly, three times on the same form. The results are
        // collected and checked outside, since QCOMPARE cannot return from a lambda that gives a
        // bool.
        w->fPideUsuarioInicial = [&](clsConexionBD& con) {
            frmUsuarioInicial alta(con, w.get());
            alta.Campo[frmUsuarioInicial::kLogin]->setText("JEFE");
            alta.Campo[frmUsuarioInicial::kClave]->setText("Uno#2");
            alta.Campo[frmUsuarioInicial::kConfirma]->setText("Uno#3");
            preguntas << QString::number(alta.fAcepta());  // refused: the two differ
            alta.Campo[frmUsuarioInicial::kClave]->setText("");
            alta.Campo[frmUsuarioInicial::kConfirma]->setText("");
            preguntas << QString::number(alta.fAcepta());  // refused: empty
            alta.Campo[frmUsuarioInicial::kClave]->setText("Uno#2");
            alta.Campo[frmUsuarioInicial::kConfirma]->setText("Uno#2");
            preguntas << QString::number(alta.fAcepta());
            // True tells the window that a first user now exists, which it then proposes in the
            // user field.
            return alta.result() == QDialog::Accepted;
        };
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCoreApplication::processEvents();
        QCOMPARE(preguntas, (QStringList{"0", "0", "1"}));
        QCOMPARE(guion.textos(), (QStringList{"Debe definir los usuarios de la aplicación",
                                              "La confirmación del password no es incorrecta, vuelva a intentarlo.",
                                              "Este campo no puede ser vacío"}));
        QVector<QVector<QVariant>> filas;
        long n = 0;
        QVERIFY(gConEmpresas().fDameMatriz("SELECT Login, Nivel, Reserva2 FROM Usuarios", filas, n));
        QCOMPARE(n, 1L);
        QCOMPARE(filas[0][0].toString(), QString("JEFE"));
        // Level "00" is given by the form; the test never sets it.
        QCOMPARE(filas[0][1].toString(), QString("00"));
        // The password must not appear as typed in the stored digest.
        QVERIFY(!filas[0][2].toString().contains("Uno#2"));
        QCOMPARE(w->txtDatos[3]->text(), QString("JEFE"));

        // nobody gets in without the password
        guion.pLimpia();
        guion.pRespondeSiempre(Boton::Aceptar);
        QTest::mouseClick(w->SSCommand1, Qt::LeftButton);
        QCOMPARE(guion.textos(), QStringList{"Password incorrecto"});
        // Typed again because the refusal for a wrong password has just emptied the user field.
        w->txtDatos[3]->setText("JEFE");
        w->txtDatos[4]->setText("Uno#2");
        QTest::mouseClick(w->SSCommand1, Qt::LeftButton);
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(gGrupoUsuario(), QString("00"));
    }

    // Another installation typed in the data folder field: the farm list is its own, a user who
    // exists only in the installation open before is refused and nothing of the session
    // changes; the typed installation's own user comes in, and the session is on it.
    void otraInstalacion_data() {
        QTest::addColumn<bool>("servidor");
        QTest::newRow("two embedded installations") << false;
        QTest::newRow("embedded to a server installation") << true;
    }
    void otraInstalacion() {
        QFETCH(bool, servidor);
        // Skips just the server row when no server is set up; the embedded row still runs.
        if (servidor && !clsDatosPrueba::fHayServidor()) QSKIP("PRADOMAR_TEST_PG is not set: no server back-end to test");
        // Exists only in the installation that is open, and with level "00", so getting in would
        // mean the users were checked against the wrong installation.
        pAnadeUsuario("INTRUSO", "Intruso#1", "00");
        clsDatosPrueba b(servidor ? MotorBD::PostgreSQL : MotorBD::SQLite);
        // Keeps the program folder on that of the first installation, so that one machine has two
        // data locations.
        qputenv("PRADOMAR_HOME", m_datos->fCarpetaPrograma().toUtf8());
        QVERIFY2(b.fInstala(), qPrintable(b.fError()));
        pAnadeUsuarioEn(b, "LUIS", "Luis#2", "04");
        const QByteArray cab = fBytesCab();
        const QString rutaFiches = gRutaFiches();
        clsMensajesGuion guion;
        auto w = fVentana();
        guion.pRespondeSiempre(Boton::Aceptar);
        pEntraCon(*w, b.fCarpeta(), "INTRUSO", "Intruso#1");
        // One farm, the 99 of the typed installation, against the four of the installation open
        // before: leaving the folder field has replaced the list.
        QCOMPARE(w->cmbEmpresa->count(), 1);
        QCOMPARE(w->cmbEmpresa->currentText(), QString("99 EXPLOTACIÓN 99"));
        QCOMPARE(guion.textos(), QStringList{"No existe Login de usuario"});
        QVERIFY(w->isVisible());
        QCOMPARE(fBytesCab(), cab);
        QCOMPARE(gRutaFiches(), rutaFiches);
        QVERIFY(gGrupoUsuario().isEmpty());

        guion.pLimpia();
        guion.pRespondeSiempre(Boton::Aceptar);
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(w->txtDatos[3]));
        // No location this time: the one typed before the refusal is still in the field and must
        // still be in force.
        pEntraCon(*w, QString(), "LUIS", "Luis#2");
        QCOMPARE(guion.textos(), QStringList());
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(gRutaFiches(), b.fRuta("Fiches99.db"));
        tConfiguracion leida;
        QVERIFY(fLeeConfiguracion(fRutaCab(), leida));
        QCOMPARE(fCaminoDatosCompleto(leida), b.fCarpeta());
        QCOMPARE(leida.Explotacion, QString("99"));
        QCOMPARE(leida.Usuario, QString("LUIS"));
        // The session is now on b, which is destroyed when this function ends, so it has to be
        // closed first.
        pCierraSesionPrueba();
    }

    // A server role without rights on the installation's schemas (a login role and nothing
    // granted) is refused with the server's own words, when the location is left and when the
    // login is accepted, though the user and password are right; nothing of the session changes.
    void rolSinDerechos() {
        if (!clsDatosPrueba::fHayServidor()) QSKIP("PRADOMAR_TEST_PG is not set: no server back-end to test");
        pAnadeUsuario("ANA", "Clave#1", "03");
        clsDatosPrueba b(MotorBD::PostgreSQL);
        qputenv("PRADOMAR_HOME", m_datos->fCarpetaPrograma().toUtf8());
        QVERIFY2(b.fInstala(), qPrintable(b.fError()));
        // The same user and password in both installations, so the rights of the role are the only
        // thing that can stop the login.
        pAnadeUsuarioEn(b, "ANA", "Clave#1", "03");
        // PostgreSQL roles belong to the whole server and not to one database, so the process
        // number keeps two simultaneous runs from sharing a role.
        const QString rol = QString("pradomar_sin_%1").arg(QCoreApplication::applicationPid());
        {
            clsConexionBD admin;
            QVERIFY(admin.fAbreBD(b.fRuta("Empresas.db")));
            admin.fEjecuta("DROP ROLE IF EXISTS " + rol);
            QVERIFY2(admin.fEjecuta("CREATE ROLE " + rol + " LOGIN"), qPrintable(admin.fUltimaDescripcion()));
        }
        // Works on a copy and changes only the user, up to the next blank: in process 1234,
        // "user=x" becomes "user=pradomar_sin_1234" and the rest of the location stays.
        const QString ubicacion = QString(b.fCarpeta()).replace(QRegularExpression("user=\\S+"), "user=" + rol);
        // A location without "user=" would come through the replacement unchanged, and the test
        // would then connect with full rights.
        QVERIFY(ubicacion.contains("user=" + rol));
        const QByteArray cab = fBytesCab();
        const QString rutaFiches = gRutaFiches();
        {
            clsMensajesGuion guion;
            auto w = fVentana();
            guion.pRespondeSiempre(Boton::Aceptar);
            pEntraCon(*w, ubicacion, "ANA", "Clave#1");
            // The same text twice: once when the location field is left and once when Return
            // accepts the login.
            QCOMPARE(guion.textos(), (QStringList{"No se pudo realizar la conexión a la base de datos",
                                                  "No se pudo realizar la conexión a la base de datos"}));
            for (const clsDialogo& d : guion.dialogos())
                QVERIFY2(d.texto.contains("permission denied for schema empresas"), qPrintable(d.texto));
            QVERIFY(w->isVisible());
            QCOMPARE(w->result(), 0);
        }
        QCOMPARE(fBytesCab(), cab);
        QCOMPARE(gRutaFiches(), rutaFiches);
        QVERIFY(gGrupoUsuario().isEmpty());
        // the rights granted as the administrator is told to, either form: the role comes in
        clsConexionBD admin;
        QVERIFY(admin.fAbreBD(b.fRuta("Empresas.db")));
        QString duenyo;
        // The owner of the schema, needed for the second form of the grant. The cast through
        // regrole gives the name already quoted where SQL needs it, so it can be joined into the
        // orders below.
        QVERIFY(admin.fDameValor("SELECT nspowner::regrole::text FROM pg_namespace WHERE nspname = 'empresas'", duenyo));
        // Two alternatives, each tried alone: rights on the three schemas and their tables,
        // written as two orders parted by "; ", or membership of the role that owns them.
        const QStringList formas{"GRANT USAGE, CREATE ON SCHEMA empresas, tablas, f99 TO " + rol + "; "
                                 "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA empresas, tablas, f99 TO " + rol,
                                 "GRANT " + duenyo + " TO " + rol};
        for (const QString& forma : formas) {
            for (const QString& orden : forma.split("; ")) QVERIFY2(admin.fEjecuta(orden), qPrintable(orden));
            {
                clsMensajesGuion guion;
                auto w = fVentana();
                guion.pRespondeSiempre(Boton::Aceptar);
                pEntraCon(*w, ubicacion, "ANA", "Clave#1");
                QVERIFY2(guion.textos().isEmpty(), qPrintable(forma + ": " + guion.textos().join('|')));
                QCOMPARE(w->result(), int(QDialog::Accepted));
                // Built from the typed location and not from b.fRuta, since the path carries the
                // restricted role's name.
                QCOMPARE(gRutaFiches(), fRutaEnCarpeta(ubicacion, "Fiches99.db"));
            }
            pCierraSesionPrueba();
            // After the first form the role was never a member; PostgreSQL answers that with a
            // warning and not an error, so the same line serves both rounds.
            QVERIFY(admin.fEjecuta("REVOKE " + duenyo + " FROM " + rol));
            // Takes away what was granted to the role in this database. Without it the second form
            // would be tested with the rights of the first still in place, and DROP ROLE would
            // fail while privileges depend on the role.
            QVERIFY(admin.fEjecuta("DROP OWNED BY " + rol));
        }
        QVERIFY(admin.fEjecuta("DROP ROLE " + rol));
    }

    // A new office: a server location typed at the login on an empty database offers to make
    // the installation there (No makes nothing); Yes makes it and asks for its first user, who
    // then comes in. A second machine (a program folder of its own) typing the same location
    // finds the installation and comes in with that user.
    void nuevaOficina() {
        if (!clsDatosPrueba::fHayServidor()) QSKIP("PRADOMAR_TEST_PG is not set: no server back-end to test");
        pAnadeUsuario("ANA", "Clave#1", "03");
        clsDatosPrueba vacia(MotorBD::PostgreSQL);
        qputenv("PRADOMAR_HOME", m_datos->fCarpetaPrograma().toUtf8());
        // Only checked to be usable; fInstala is not called, because the database has to stay
        // empty for the login to offer the installation.
        QVERIFY2(vacia.fValida(), qPrintable(vacia.fError()));
        // Opens a connection of its own at each call, so it lists the schemas that exist at that
        // moment, before and after the installation is made.
        const auto fEsquemas = [&] {
            clsConexionBD base;
            QStringList esquemas;
            if (base.fAbreBD(vacia.fRuta("public.db"))) fEsquemasServidor(base, esquemas);
            return esquemas;
        };
        // The location is expected with its runs of blanks reduced to one and its ends trimmed:
        // "a=1   b=2 " reads "a=1 b=2".
        const QString pregunta = "No existe ninguna instalación en " +
                                 QString(vacia.fCarpeta()).replace(QRegularExpression("\\s+"), " ").trimmed();
        {
            clsMensajesGuion guion;
            auto w = fVentana();
            guion.pEncola(Boton::No);
            pEscribeEn(w->txtDatos[0], vacia.fCarpeta());
            // Leaving the folder field is what brings up the question, so the answer is queued
            // before this click.
            usuario::pClic(w->txtDatos[3]);
            QCOMPARE(guion.textos(), QStringList{pregunta});
            QCOMPARE(guion.dialogos().first().botones, Boton::SiNo);
            QCOMPARE(fEsquemas(), QStringList());
        }
        const QString rutaFiches = gRutaFiches();
        {
            clsMensajesGuion guion;
            auto w = fVentana();
            // Can be set after the window is shown, unlike in primerArranque: the first
            // installation already has ANA, so the dialog is not needed until the new one is made.
            w->fPideUsuarioInicial = [&](clsConexionBD& con) {
                frmUsuarioInicial alta(con, w.get());
                alta.show();
                // The clicks and keys that follow need the form to be the active window; if it
                // does not become active, false reports that no user was made.
                QApplication::setActiveWindow(&alta);
                if (!QTest::qWaitForWindowActive(&alta)) return false;
                pEscribeEn(alta.Campo[frmUsuarioInicial::kLogin], "JEFE");
                pEscribeEn(alta.Campo[frmUsuarioInicial::kClave], "Jefe#77");
                pEscribeEn(alta.Campo[frmUsuarioInicial::kConfirma], "Jefe#77");
                usuario::pClic(alta.cmdAceptar);
                // the window manager gives the login window back its activation
                QApplication::setActiveWindow(w.get());
                return alta.result() == QDialog::Accepted;
            };
            // Answers are used in order: Yes to making the installation, then Accept to the notice
            // that users must be defined.
            guion.pEncola(Boton::Si);
            guion.pEncola(Boton::Aceptar);
            pEscribeEn(w->txtDatos[0], vacia.fCarpeta());
            usuario::pClic(w->txtDatos[3]);
            QCOMPARE(guion.textos(), (QStringList{pregunta, "Debe definir los usuarios de la aplicación"}));
            QCOMPARE(fEsquemas(), (QStringList{"empresas", "f99", "tablas"}));
            QCOMPARE(gRutaFiches(), rutaFiches);  // made, not yet entered
            QCOMPARE(w->cmbEmpresa->currentText(), QString("99 EXPLOTACIÓN 99"));
            QCOMPARE(w->txtDatos[3]->text(), QString("JEFE"));
            // The new user is already proposed, so the password can be typed without a click.
            QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(w->txtDatos[4]));
            usuario::pTeclea("Jefe#77");
            usuario::pTecla(Qt::Key_Return);
            // Still the two messages from before: accepting the login added none.
            QCOMPARE(guion.textos().size(), 2);
            QCOMPARE(w->result(), int(QDialog::Accepted));
            QCOMPARE(gGrupoUsuario(), QString("00"));
            QCOMPARE(gRutaFiches(), vacia.fRuta("Fiches99.db"));
        }
        tConfiguracion leida;
        QVERIFY(fLeeConfiguracion(fRutaCab(), leida));
        QCOMPARE(fCaminoDatosCompleto(leida), vacia.fCarpeta());

        // the second machine: its own program folder and files, the office's location typed
        pCierraSesionPrueba();
        QTemporaryDir segunda;
        qputenv("PRADOMAR_HOME", segunda.path().toUtf8());
        // Opened after PRADOMAR_HOME has changed, so that the second machine starts from a local
        // session before the office's location is typed.
        QVERIFY(m_datos->fAbreSesion("01"));
        // pEntraCon types no year, and a blank one would be refused, so the saved configuration
        // has to propose it.
        gConfiguracion().Ejercicio = "2026";
        QVERIFY(fGrabaConfiguracion(fRutaCab(), gConfiguracion()));
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        auto w = fVentana();
        pEntraCon(*w, vacia.fCarpeta(), "JEFE", "Jefe#77");
        QCOMPARE(guion.textos(), QStringList());
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(gRutaFiches(), vacia.fRuta("Fiches99.db"));
        QVERIFY(fLeeConfiguracion(fRutaCab(), leida));
        QCOMPARE(fCaminoDatosCompleto(leida), vacia.fCarpeta());
        pCierraSesionPrueba();
        // The variable belongs to the process and would otherwise go on naming the temporary
        // folder, which is deleted as this function ends.
        qputenv("PRADOMAR_HOME", m_datos->fCarpetaPrograma().toUtf8());
    }

    void primerArranqueCancelado() {
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        auto w = std::make_unique<PassUser>();
        int veces = 0;
        // Refuses each time, as when the dialog is cancelled, and counts the calls.
        w->fPideUsuarioInicial = [&](clsConexionBD&) {
            ++veces;
            return false;
        };
        w->show();
        QCoreApplication::processEvents();
        pEscribe(*w, "2026", "UsrQb4vn", "");
        QTest::mouseClick(w->SSCommand1, Qt::LeftButton);
        // Once at the first activation and once at the click: with the users table still empty,
        // accepting asks for a first user again and does not let the typed login through.
        QCOMPARE(veces, 2);  // asked again on accept
        QVERIFY(w->isVisible());
        QVERIFY(gGrupoUsuario().isEmpty());
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included below it
// because a class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(tst_login)
#include "tst_login.moc"
