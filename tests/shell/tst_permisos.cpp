// Password digests, the row seal, the menu rights of a group and the access-code prompts.

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "clsDatosPrueba.h"
#include "clsMensajesGuion.h"
#include "clsTablasSistema.h"
#include "common/AjustesInstalacion.h"
#include "common/Avisos.h"
#include "common/ClavesUsuario.h"
#include "common/Globales.h"
#include "shell/PermisosMenu.h"

// Checks password digests and user seals directly, and menu rights and access prompts against a
// newly made installation. Tests that need data call pPreparaDatos first, and cleanup drops that
// data after each test. Two hooks installed once in initTestCase replace the menu and the prompt:
// one records what the code sets, the other feeds it the answers queued in m_respuestas. Notices
// are expected in a clsAvisos, while a clsMensajesGuion shows that no dialog was opened.
class tst_permisos : public QObject {
    Q_OBJECT

    std::unique_ptr<clsDatosPrueba> m_datos;
    // Menu name and whether it is allowed, in the order the hook received them.
    QList<QPair<QString, bool>> m_menus;
    QStringList m_respuestas;  // typed answers of the access prompt; "<cancel>" cancels
    int m_preguntas = 0;
    // The last prompt as message|title|initial text. It is not cleared between tests, so it means
    // something only after a question has been asked.
    QString m_prompt;

    void pPreparaDatos() {
        m_datos = std::make_unique<clsDatosPrueba>();
        QVERIFY(fPreparaInstalacion(*m_datos, {"01"}));
        {
            // This connection lives only in the inner block, so it is gone before the session
            // below opens its own.
            clsConexionBD e;
            QVERIFY(e.fAbreBD(m_datos->fRuta("Empresas.db")));
            QVERIFY(fCreaTablasSistema(e));
            QVERIFY(fAnadeExplotacion(e, 1, "UNO", "1", "A1"));
        }
        QVERIFY(m_datos->fAbreSesion("01"));
        // The hooks last for the whole run, so what they recorded for an earlier test has to be
        // emptied here.
        m_menus.clear();
        m_respuestas.clear();
        m_preguntas = 0;
    }
    // Adds an entry under its parent with the flag of group 03, the one group whose rights these
    // tests fill in.
    void pMenu(const QString& menu, const QString& padre, const QString& grupo03) {
        QVERIFY(gConEmpresas().fEjecuta("INSERT INTO Menu (Empresa, ElMenu, MenuAnte, Grupo03) VALUES ('01', ?, ?, ?)",
                                        {menu, padre, grupo03}));
    }
    // Returns the stored text as it is, so a test can tell a digest from a code kept as typed.
    QString fDescripcionAcceso() {
        QString v;
        gConEmpresas().fDameValor("SELECT Descripcion FROM Parametro WHERE Codigo = 'AllowedAccess'", v);
        return v;
    }

private slots:
    void initTestCase() {
        pInstalaMenuClasico([this](const QString& n, bool v) { m_menus.append({n, v}); });
        pInstalaPideClave([this](const QString& mensaje, const QString& titulo, const QString& inicial, QString& t) -> bool {
            ++m_preguntas;
            m_prompt = mensaje + "|" + titulo + "|" + inicial;
            // An empty queue counts as a cancel, so an unplanned question gets an answer, and
            // takeFirst is not called on an empty list.
            const QString r = m_respuestas.isEmpty() ? QString("<cancel>") : m_respuestas.takeFirst();
            // On a cancel t keeps what the caller put in it, and the false result is what tells
            // the caller.
            if (r == "<cancel>") return false;
            t = r;
            return true;
        });
    }
    // Also runs after a failed test and after those that made no data, where resetting the empty
    // pointer does nothing.
    void cleanup() { m_datos.reset(); }

    void resumenClave() {
        const QString a = fResumenClave("Secreta1");
        const QString b = fResumenClave("Secreta1");
        QVERIFY(a != b);  // a salt of its own each time
        QVERIFY(!a.contains("Secreta1"));
        QVERIFY(fEsResumenClave(a));
        QVERIFY(a.size() <= 255);  // fits Usuarios.Reserva2
        QVERIFY(fVerificaClave("Secreta1", a));
        QVERIFY(fVerificaClave("Secreta1", b));
        QVERIFY(!fVerificaClave("secreta1", a));
        QVERIFY(!fVerificaClave("", a));
        QString alterado = a;
        // An A becomes B and anything else becomes A, so the digest is certain to differ by one
        // character.
        alterado[alterado.size() - 3] = alterado.at(alterado.size() - 3) == 'A' ? 'B' : 'A';
        QVERIFY(!fVerificaClave("Secreta1", alterado));
        // what is not a digest never matches, not even itself
        for (const QString& g : {QString(), QString("AbCdEfGh"), QString("Secreta1")}) QVERIFY(!fVerificaClave(g, g));
        QVERIFY(fIgualesTiempoConstante("abc", "abc"));
        QVERIFY(!fIgualesTiempoConstante("abc", "abd"));
        // A text that merely begins with the other is not equal to it.
        QVERIFY(!fIgualesTiempoConstante("abc", "abcd"));
    }

    void codificaClave() {
        QString c1, c2, c3, c4;
        // Unlike fResumenClave, this coding has no salt: the same input must give the same eight
        // letters, c1 and c2.
        fCodificaClave("PEPE", "K1", "K2", "K3", c1);
        fCodificaClave("PEPE", "K1", "K2", "K3", c2);
        fCodificaClave("PEPA", "K1", "K2", "K3", c3);
        // EPPE has the same letters as PEPE in another order, so the position of a letter must
        // count as well.
        fCodificaClave("EPPE", "K1", "K2", "K3", c4);
        QCOMPARE(c1, c2);
        // Eight letters of either case, from A to Y; Z does not occur.
        QVERIFY(QRegularExpression("^[A-Ya-y]{8}$").match(c1).hasMatch());
        QVERIFY(c1 != c3);
        QVERIFY(c1 != c4);
        // The last argument is part of the seal, so a seal made with 01 does not match one made
        // with 02.
        QVERIFY(fSelloUsuario("ANA", "x", "01") != fSelloUsuario("ANA", "x", "02"));
    }

    void permisos_data() {
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<QString>("procesOpci17");
        QTest::addColumn<QStringList>("esperados");
        QTest::addColumn<QString>("grupoFinal");
        // A plus marks an allowed entry and a minus a refused one. Names arrive without their
        // leading m, so "mArchivo " with its final space is expected as "Archivo +".
        const QStringList arbol{"Archivo+", "Clientes-", "Informes+", "Listados-", "Archivo +"};
        QTest::newRow("group 03 walks the allowed tree") << "03" << "A1" << arbol << "03";
        // The first two digits choose the group, so 0300005 reads the rights of 03, and the whole
        // value is kept afterwards.
        QTest::newRow("context code after the group") << "0300005" << "A1" << arbol << "0300005";
        QTest::newRow("00 loads nothing") << "00" << "A1" << QStringList() << "00";
        QTest::newRow("26 loads nothing") << "26" << "A1" << QStringList() << "26";
        QTest::newRow("not two digits reaches no statement") << "0A" << "A1" << QStringList() << "0A";
        // With ProcesOpci17 empty the user also loses the group, which becomes 00.
        QTest::newRow("company without rights turns into 00") << "03" << "" << QStringList() << "00";
    }
    void permisos() {
        QFETCH(QString, grupo);
        QFETCH(QString, procesOpci17);
        QFETCH(QStringList, esperados);
        QFETCH(QString, grupoFinal);
        pPreparaDatos();
        QVERIFY(gConEmpresas().fEjecuta("UPDATE Empresa SET ProcesOpci17 = ? WHERE Codigo = '01'", {procesOpci17}));
        // Seed is the parent of the top entries, where the walk starts.
        pMenu("mArchivo", "Seed", "S");
        // A refused entry is still reported, as Clientes-, but nothing below it is.
        pMenu("mClientes", "mArchivo", "N");
        pMenu("mFacturas", "mClientes", "S");  // under a refused entry: not visited
        // The flag is read in either case: this s allows as S does, and the n of mListados refuses
        // as N does.
        pMenu("mInformes", "mArchivo", "s");
        pMenu("mListados", "Seed", "n");
        pMenu("mArchivo ", "mInformes", "S");  // leads back to mArchivo: walked once
        clsMensajesGuion guion;
        gGrupoUsuario() = grupo;
        clsAvisos avisos;
        pCargaPermisosMenu(true, avisos);
        QVERIFY(avisos.fVacio());
        QStringList vistos;
        for (const auto& m : m_menus) vistos << m.first + (m.second ? "+" : "-");
        // Both lists are sorted because the order of the walk is not part of the check. A repeated
        // entry would still show as an extra item.
        vistos.sort();
        esperados.sort();
        QCOMPARE(vistos, esperados);
        QCOMPARE(gGrupoUsuario(), grupoFinal);
        QVERIFY(guion.dialogos().isEmpty());
    }

    void permisosSinExplotacion() {
        pPreparaDatos();
        clsMensajesGuion guion;
        // Spaces alone count as no farm. The user drops from group 05 to 00 and gets one error
        // notice.
        gConfiguracion().Explotacion = "  ";
        gGrupoUsuario() = "05";
        clsAvisos avisos;
        pCargaPermisosMenu(true, avisos);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fTextosAvisos(avisos), QStringList{"Los datos del inicio de sesión son incorrectos. Elija empresa, cierre "
                                              "la aplicación y vuelva a intentarlo"});
        QCOMPARE(avisos.fAvisos().first().titulo, QString("ERROR"));
        QCOMPARE(avisos.fAvisos().first().icono, Icono::Error);
        QCOMPARE(gGrupoUsuario(), QString("00"));
    }

    void accesoSinParametro() {
        pPreparaDatos();
        clsMensajesGuion guion;
        clsAvisos avisos;
        // With no AllowedAccess row both checks let the user through without asking.
        QVERIFY(fPideClaveAccesoFija(avisos));
        QVERIFY(fPideClaveAcceso(avisos));
        QCOMPARE(m_preguntas, 0);
        QVERIFY(avisos.fVacio());
        QVERIFY(guion.dialogos().isEmpty());
    }

    void accesoFija_data() {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<bool>("pasa");
        QTest::newRow("the installation's code") << "PUERTA72#" << true;
        QTest::newRow("capitals matter") << "puerta72#" << false;
        // Accepting the prompt with its initial text untouched must not open.
        QTest::newRow("the pre-filled asterisks") << "*************" << false;
        // A cancel is refused with the same notice as a wrong code.
        QTest::newRow("cancelled") << "<cancel>" << false;
    }
    void accesoFija() {
        QFETCH(QString, tecleado);
        QFETCH(bool, pasa);
        pPreparaDatos();
        // For the fixed code the row just switches the question on; its text, x, is not what the
        // typed answer is compared with.
        QVERIFY(gConEmpresas().fEjecuta("INSERT INTO Parametro (Codigo, Descripcion) VALUES ('AllowedAccess', 'x')"));
        clsMensajesGuion guion;
        m_respuestas << tecleado;
        clsAvisos avisos;
        QCOMPARE(fPideClaveAccesoFija(avisos), pasa);
        QCOMPARE(m_preguntas, 1);
        QCOMPARE(m_prompt, QString("Introduzca clave de Acceso|Atención acceso restringido|*************"));
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fTextosAvisos(avisos), pasa ? QStringList() : QStringList{"¡¡Clave de Acceso incorreccta!!"});
        if (!pasa) {
            QCOMPARE(avisos.fAvisos().first().titulo, QString("Atención"));
            QCOMPARE(avisos.fAvisos().first().icono, Icono::Aviso);
        }
    }

    void accesoFijaCambiada() {
        pPreparaDatos();
        QVERIFY(gConEmpresas().fEjecuta("INSERT INTO Parametro (Codigo, Descripcion) VALUES ('AllowedAccess', 'x')"));
        QVERIFY(pPonClaveAccesoFija("Nueva#99"));
        // Reads the settings file raw to show that the new code is not written there as typed.
        QFile ini(fRutaAjustesInstalacion());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(!ini.readAll().contains("Nueva#99"));
        // The earlier code comes first and must now fail, then the new one opens. The notice count
        // stays at 1 after the second, so success adds none.
        m_respuestas << "PUERTA72#" << "Nueva#99";
        clsAvisos avisos;
        QVERIFY(!fPideClaveAccesoFija(avisos));
        QCOMPARE(avisos.fAvisos().size(), 1);
        QVERIFY(fPideClaveAccesoFija(avisos));
        QCOMPARE(avisos.fAvisos().size(), 1);
    }

    void accesoParametro() {
        pPreparaDatos();
        QVERIFY(pGrabaClaveAcceso("Abc#1"));
        const QString guardada = fDescripcionAcceso();
        QVERIFY(fEsResumenClave(guardada));
        QVERIFY(!guardada.contains("Abc#1"));
        clsMensajesGuion guion;
        // Wrong capitals, the right code, then a cancel: two refusals, hence the two notices
        // expected below.
        m_respuestas << "abc#1" << "Abc#1" << "<cancel>";
        clsAvisos avisos;
        QVERIFY(!fPideClaveAcceso(avisos));
        QVERIFY(fPideClaveAcceso(avisos));
        QVERIFY(!fPideClaveAcceso(avisos));
        QCOMPARE(fTextosAvisos(avisos), QStringList(2, "¡¡Clave de Acceso incorreccta!!"));
        QVERIFY(guion.dialogos().isEmpty());
    }

    void accesoParametroAntiguo() {
        // a code kept as typed by an older installation still opens, and is then kept as a digest
        pPreparaDatos();
        QVERIFY(gConEmpresas().fEjecuta(
            "INSERT INTO Parametro (Codigo, Descripcion) VALUES ('AllowedAccess', 'Viejo7')"));
        clsMensajesGuion guion;
        m_respuestas << "Viejo7";
        clsAvisos avisos;
        QVERIFY(fPideClaveAcceso(avisos));
        QVERIFY(fEsResumenClave(fDescripcionAcceso()));
        // The same code again, this time checked against the digest that replaced the typed text.
        m_respuestas << "Viejo7";
        QVERIFY(fPideClaveAcceso(avisos));
        QVERIFY(avisos.fVacio());
    }

    void accesoParametroVacio() {
        // an empty code never lets a cancelled prompt through
        pPreparaDatos();
        QVERIFY(gConEmpresas().fEjecuta("INSERT INTO Parametro (Codigo, Descripcion) VALUES ('AllowedAccess', '')"));
        clsMensajesGuion guion;
        clsAvisos avisos;
        // No answer is queued, so the prompt is cancelled and its text stays empty, equal to the
        // stored code. The cancel has to be refused before any comparison could match the two.
        QVERIFY(!fPideClaveAcceso(avisos));
        QCOMPARE(fTextosAvisos(avisos), QStringList{"¡¡Clave de Acceso incorreccta!!"});
        QVERIFY(guion.dialogos().isEmpty());
    }
};

// Starts without a graphical application, so no widget can be created and prompts have to go
// through the hooks.
QTEST_GUILESS_MAIN(tst_permisos)
#include "tst_permisos.moc"
