// The users window: new users with their password kept as a digest, the level and country
// rules, an existing user changed without touching the password, the login refused when it
// exists, and the server role of a saved user.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>

#include "clsDatosPrueba.h"
#include "clsMensajesGuion.h"
#include "clsTablasSistema.h"
#include "common/ClavesUsuario.h"
#include "common/Globales.h"
#include "shell/Login.h"
#include "shell/UsuariosServidor.h"
#include "shell/ui/fUsuario.h"

// Each test builds a fresh installation with fPrepara, opens the window with fAbre, fills its
// fields and saves with LPBoton(2). The outcome is read back from the Usuarios table and from the
// messages caught by clsMensajesGuion, which has to exist before the window can show one.
class tst_usuarios : public QObject {
    Q_OBJECT

    std::unique_ptr<clsDatosPrueba> m_datos;

    // Returns false at the first step that fails, so the callers wrap it in QVERIFY. The session
    // is opened last, when the tables and the farm it needs are in place.
    bool fPrepara(MotorBD motor) {
        m_datos = std::make_unique<clsDatosPrueba>(motor);
        if (!fPreparaInstalacion(*m_datos, {"01"})) return false;
        {
            // The inner block ends the life of both connections before fAbreSesion opens its own
            // on the same databases.
            clsConexionBD e;
            if (!e.fAbreBD(m_datos->fRuta("Empresas.db")) || !fCreaTablasSistema(e) ||
                !fAnadeExplotacion(e, 1, "UNO"))
                return false;
            clsConexionBD t;
            if (!t.fAbreBD(m_datos->fRuta("Tablas.db"))) return false;
            // The rows are deleted first so that the inserts cannot collide with ones already
            // supplied by the installation. Postal code 99999 is deleted and not put back:
            // codigoPostal needs a code that is certain not to exist.
            t.fEjecuta("DELETE FROM AbrePost WHERE Codigo = 'CL'");
            t.fEjecuta("DELETE FROM CodPos WHERE Pais = 'ES' AND Codigo IN ('10001', '99999')");
            if (!t.fEjecuta("INSERT INTO AbrePost (Codigo, Descripcion) VALUES ('CL', 'CALLE')") ||
                !t.fEjecuta("INSERT INTO CodPos (Pais, Codigo, SubCodPos, Poblacion, Provincia) "
                            "VALUES ('ES', '10001', '', 'CACERES', 'CACERES')"))
            {
                qWarning("%s", qPrintable(t.fUltimaDescripcion()));
                return false;
            }
        }
        return m_datos->fAbreSesion("01");
    }
    // The digest is computed once and used twice, as Reserva2 and as input of the seal in Reserva.
    // Login and level also enter the seal, so changing 'ANA' or '03' in the row means changing
    // them in the fSelloUsuario call too.
    void pAnadeAna() {
        const QString r = fResumenClave("Ana#1");
        QVERIFY(gConEmpresas().fEjecuta("INSERT INTO Usuarios (Login, Nombre, NIF, Nivel, Reserva2, Reserva, Pais, "
                                        "Numero, RiesgoPermi, DeudaPermi) VALUES ('ANA', 'ANA G', '12345678Z', '03', "
                                        "?, ?, 'ES', '0', 0, 0)",
                                        {r, fSelloUsuario("ANA", r, "03")}));
    }
    // elCodigo is a WHERE clause, not a login: " WHERE Login IS NULL " opens the window for a new
    // user, " Where Login = 'ANA'" for an existing one. It must be set before pCarga. The window
    // is not deleted here; cleanup does that.
    fUsuario* fAbre(const QString& elCodigo) {
        auto* w = new fUsuario();
        w->ElCodigo = elCodigo;
        w->pCarga();
        w->show();
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
        return w;
    }
    // setText moves no focus, so the values are left for the save to check. The NIF and the street
    // abbreviation are given in lower case on purpose: they are expected in the table as 12345678Z
    // and CL.
    void pRellena(fUsuario* w, const QString& login, const QString& nivel, const QString& pais,
                  const QString& clave, const QString& confirma) {
        w->Campo[0]->setText(login);
        w->Campo[1]->setText("NOMBRE " + login);
        w->Campo[2]->setText("12345678z");
        w->Campo[3]->setText("cl");
        w->Campo[6]->setText("10001");
        w->Campo[8]->setText(nivel);
        w->Campo[14]->setText(pais);
        w->Campo[15]->setText(clave);
        w->Campo[16]->setText(confirma);
    }
    // The positions used by the tests follow this column list: 0 level, 1 country, 2 digest, 3
    // seal, 4 NIF, 5 street abbreviation. For an unknown login value(0) gives an empty row, which
    // the tests read as "not saved".
    QVector<QVariant> fFila(const QString& login) {
        QVector<QVector<QVariant>> filas;
        long n = 0;
        gConEmpresas().fDameMatriz("SELECT Nivel, Pais, Reserva2, Reserva, NIF, AbrePostal FROM Usuarios WHERE Login = ?",
                                   {login}, filas, n);
        return filas.value(0);
    }

private slots:
    // Runs after each test, failed ones included. The windows go first, while the data they work
    // on still exists.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) delete w;
        m_datos.reset();
    }

    // Level "5" must be stored as "05" and the empty country as "ES". No answer is queued because
    // a correct user has to be saved without any message.
    void nuevoUsuario() {
        QVERIFY(fPrepara(MotorBD::SQLite));
        clsMensajesGuion guion;
        fUsuario* w = fAbre(" WHERE Login IS NULL ");
        QVERIFY(w->Campo[0]->isEnabled());
        pRellena(w, "LUIS", "5", "", "Luis#9", "Luis#9");
        w->LPBoton(2);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(" | ")));
        const auto fila = fFila("LUIS");
        QVERIFY(!fila.isEmpty());
        QCOMPARE(fila[0].toString(), QString("05"));
        QCOMPARE(fila[1].toString(), QString("ES"));
        QVERIFY(fVerificaClave("Luis#9", fila[2].toString()));
        QVERIFY(!fila[2].toString().contains("Luis#9"));
        // The seal is recomputed from the stored digest and the padded level; with the typed "5"
        // it would not match.
        QCOMPARE(fila[3].toString(), fSelloUsuario("LUIS", fila[2].toString(), "05"));
        QCOMPARE(fila[4].toString(), QString("12345678Z"));
        QCOMPARE(fila[5].toString(), QString("CL"));
        QVERIFY(gConEmpresas().fExiste("SELECT Nombre FROM Tablas WHERE Nombre = 'Usuarios' AND PK = 'Login'"));
        // the login window lets the user in with that password
        QString nivel;
        QVERIFY(fCompruebaUsuario(gConEmpresas(), "LUIS", "Luis#9", nivel) == ResultadoUsuario::Correcto);
        QCOMPARE(nivel, QString("05"));
    }

    // Each row spoils one thing and leaves the rest valid. In the first, password and confirmation
    // are both empty and therefore equal, so the refusal can only come from the emptiness.
    void nuevoRechazado_data() {
        QTest::addColumn<QString>("nivel");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("confirma");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("no password") << "01" << "" << "" << "Este campo no puede ser vacío";
        QTest::newRow("confirmation differs") << "01" << "Luis#9" << "Luis#8"
                                              << "La confirmación del password no es incorrecta, vuelva a intentarlo.";
        QTest::newRow("level 21") << "21" << "Luis#9" << "Luis#9" << "El nivel ha de estar entre 1 y 20";
        QTest::newRow("level 0") << "0" << "Luis#9" << "Luis#9" << "El nivel ha de estar entre 1 y 20";
        QTest::newRow("level not a number") << "x1" << "Luis#9" << "Luis#9" << "El campo no es numérico";
    }
    void nuevoRechazado() {
        QFETCH(QString, nivel);
        QFETCH(QString, clave);
        QFETCH(QString, confirma);
        QFETCH(QString, mensaje);
        QVERIFY(fPrepara(MotorBD::SQLite));
        clsMensajesGuion guion;
        fUsuario* w = fAbre(" WHERE Login IS NULL ");
        pRellena(w, "LUIS", nivel, "ES", clave, confirma);
        guion.pRespondeSiempre(Boton::Aceptar);
        w->LPBoton(2);
        // Comparing the whole list also proves that the save stops at the first error, without a
        // second message.
        QCOMPARE(guion.textos(), QStringList{mensaje});
        QCOMPARE(guion.dialogos().first().titulo, QString("ERROR"));
        QVERIFY(fFila("LUIS").isEmpty());
    }

    // A "*" in place of the control letter: the window tells the letter, then refuses the number.
    void nifLetraPedida() {
        QVERIFY(fPrepara(MotorBD::SQLite));
        clsMensajesGuion guion;
        fUsuario* w = fAbre(" WHERE Login IS NULL ");
        pRellena(w, "LUIS", "5", "ES", "Luis#9", "Luis#9");
        // Has to come after pRellena, which writes a valid NIF. The letter follows from the number
        // modulo 23: 12345678 leaves 14, which corresponds to Z.
        w->Campo[2]->setText("12345678*");
        guion.pRespondeSiempre(Boton::Aceptar);
        w->LPBoton(2);
        QCOMPARE(guion.textos(), (QStringList{"Letra de control Z", "Nif Incorrecto"}));
        QCOMPARE(guion.dialogos().first().titulo, QString("Atención : "));
        QCOMPARE(guion.dialogos().first().icono, Icono::Informacion);
        QVERIFY(guion.dialogos().first().cajaSimple);
        QVERIFY(fFila("LUIS").isEmpty());
    }

    void existenteSinTocarClave() {
        QVERIFY(fPrepara(MotorBD::SQLite));
        pAnadeAna();
        const QString antes = fFila("ANA").value(2).toString();
        clsMensajesGuion guion;
        fUsuario* w = fAbre(" Where Login = 'ANA'");
        QVERIFY(!w->Campo[0]->isEnabled());
        QCOMPARE(w->Campo[1]->text(), QString("ANA G"));
        // The fields show a fixed mask instead of the password. If the save took the mask for a
        // new password, the digest compared below would change.
        QCOMPARE(w->Campo[15]->text(), QString("*********"));
        QCOMPARE(w->Campo[16]->text(), QString("*********"));
        w->Campo[14]->setText("pt");
        w->LPBoton(2);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(" | ")));
        QCOMPARE(fFila("ANA").value(1).toString(), QString("PT"));
        QCOMPARE(fFila("ANA").value(2).toString(), antes);
        QVERIFY(!w->fClaveTecleada());

        // typing a new password in both fields changes the digest
        w->Campo[15]->setFocus();
        // Selecting the mask makes the typed text replace it; otherwise the new password would be
        // mixed with the asterisks.
        w->Campo[15]->selectAll();
        QTest::keyClicks(w->Campo[15], "Nueva#2");
        QVERIFY(w->fClaveTecleada());
        w->Campo[16]->setText("Nueva#2");
        w->LPBoton(2);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(" | ")));
        QVERIFY(fVerificaClave("Nueva#2", fFila("ANA").value(2).toString()));
        QVERIFY(!fVerificaClave("Ana#1", fFila("ANA").value(2).toString()));
    }

    // The login is checked when the field loses the focus, which needs an active window, hence the
    // wait. "ana" must be found as the stored ANA.
    void loginExistenteAlSalir() {
        QVERIFY(fPrepara(MotorBD::SQLite));
        pAnadeAna();
        clsMensajesGuion guion;
        fUsuario* w = fAbre(" WHERE Login IS NULL ");
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->Campo[0]->setFocus();
        QTest::keyClicks(w->Campo[0], "ana");
        // The message appears while the Tab key is being handled, so its answer has to be queued
        // beforehand.
        guion.pEncola(Boton::Aceptar);
        QTest::keyClick(w->Campo[0], Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{"Código usuario ya existe"});
        QCOMPARE(QApplication::focusWidget(), w->Campo[0]);
    }

    void codigoPostal() {
        QVERIFY(fPrepara(MotorBD::SQLite));
        clsMensajesGuion guion;
        fUsuario* w = fAbre(" WHERE Login IS NULL ");
        w->Campo[0]->setText("NUEVO");
        w->Campo[14]->setText("ES");
        w->Campo[6]->setText("10001");
        bool ok = false;
        // The check is called directly, without moving the focus. The country is set first because
        // postal codes are stored per country.
        w->LPVerifCampo("LostFocus", 6, ok);
        QVERIFY(ok);
        QCOMPARE(w->LabelPob->text(), QString("CACERES"));
        w->Campo[6]->setText("99999");
        guion.pEncola(Boton::Aceptar);
        // ok is still true from the first call, so the check itself has to turn it false. The town
        // must be cleared too, or CACERES would remain beside a wrong code.
        w->LPVerifCampo("LostFocus", 6, ok);
        QVERIFY(!ok);
        QCOMPARE(guion.textos(), QStringList{"Código postal incorrecto"});
        QVERIFY(w->LabelPob->text().isEmpty());
    }

    void rolEnServidor() {
        if (!clsDatosPrueba::fHayServidor()) QSKIP("PRADOMAR_TEST_PG is not set: no server to create roles on");
        QVERIFY(fPrepara(MotorBD::PostgreSQL));
        // Roles belong to the whole server and not to one database, so the process number keeps
        // simultaneous runs apart. The single quote and the semicolon are valid in a name; the
        // double quote and the dot are not.
        const QString nombre = QString("Pradomar Ana'; DROP %1").arg(QCoreApplication::applicationPid());
        QVERIFY(fNombreRolValido(nombre));
        QVERIFY(!fNombreRolValido("a\"b"));
        QVERIFY(!fNombreRolValido("a.b"));
        pCreaIniSesion(nombre);
        pCreaIniSesion(nombre);  // an existing role: ignored
        // The name contains a double quote, so no role may result. pCreaIniSesion returns nothing,
        // and the count in pg_roles below is what proves it.
        pCreaIniSesion("x\" SUPERUSER --");
        QSqlQuery q(gConEmpresas().fBaseQt());
        QVERIFY(q.prepare("SELECT rolname, rolcanlogin FROM pg_roles WHERE rolname = ?"));
        q.addBindValue(nombre);
        QVERIFY(q.exec());
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), nombre);
        QVERIFY(!q.value(1).toBool());  // no log-on of its own: the program keeps the installation's
        QSqlQuery limpia(gConEmpresas().fBaseQt());
        QVERIFY(limpia.exec("SELECT count(*) FROM pg_roles WHERE rolname LIKE 'x\" SUPERUSER%'"));
        QVERIFY(limpia.next());
        QCOMPARE(limpia.value(0).toInt(), 0);
        // The role would outlive the test's data, so it is dropped here. Inside a quoted
        // identifier only the double quote needs doubling.
        limpia.exec(QString("DROP ROLE \"%1\"").arg(QString(nombre).replace("\"", "\"\"")));
    }
};

// The window needs a full QApplication, with widgets and focus.
QTEST_MAIN(tst_usuarios)
#include "tst_usuarios.moc"
