// The data layer on both back-ends: statements, errors, locks, transactions over the three
// files, record sets and work tables.

#include <QFile>
#include <cmath>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <unistd.h>

#include "clsDatosPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Avisos.h"
#include "platform/FilasPorBloques.h"
#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "platform/clsFilaLeida.h"
#include "platform/clsLectorFilas.h"
#include "platform/clsTablaBD.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "common/modConexiones.h"

// Runs the connection layer against real databases made for the occasion, through the session's
// shared handles (gConFiches, gConTablas, gConEmpresas and others). A test fed by motores() goes
// through PREPARA_MOTOR, which picks the back-end, makes a folder and has fPreparaSesion open farm
// 99 in it; the handles may be used from that point on, and cleanup() closes the session
// afterwards. The executable has two roles: main() runs the tests, unless an environment variable
// names a folder, and then it acts as the child process that writes and dies for
// procesoMuertoAntesDeConfirmar.
Q_DECLARE_METATYPE(MotorBD)

namespace {

// Makes the test tables of a fresh folder with farm 99 open in the session.
bool fPreparaSesion(clsDatosPrueba& datos) {
    // Two farms are made but one is opened: 07 stays in the folder as the other farm that the
    // switching and joining tests open later by its own file, Fiches07.db.
    if (!datos.fCreaFicheros({QStringLiteral("99"), QStringLiteral("07")})) return false;
    if (!datos.fAbreSesion(QStringLiteral("99"))) return false;
    const MotorBD m = datos.fMotor();
    // Column definitions come from fDefinicionColumna so that the same table can be made on both
    // back-ends; the numbers in the calls below are its type codes, followed by a size where the
    // type takes one.
    auto col = [m](const char* n, int t, int s = 0) { return fDefinicionColumna(m, QString::fromLatin1(n), t, s); };
    // The key spans Codigo and IdExp, and both are NOT NULL: erroresJet relies on this for its
    // duplicate and null key errors, and on the size 20 of Codigo for its text of 21 characters.
    // Cuenta gets no value in these tests, so it can stand for a column left unset.
    bool ok = gConFiches().fEjecuta(QStringLiteral("CREATE TABLE Ganado (%1, %2, %3, %4, %5, %6, PRIMARY KEY (Codigo, IdExp))")
                                        .arg(col("Codigo", 10, 20) + " NOT NULL", col("IdExp", 10, 3) + " NOT NULL", col("FechaAlt", 8),
                                             col("Peso", 7), col("Cuenta", 4), col("Baja", 1)));
    // From here on `ok = ok && ...` stops at the first failure: later statements are not sent, and
    // the caller gets false.
    ok = ok && gConTablas().fEjecuta(QStringLiteral("CREATE TABLE ContadorHojas (%1, %2, PRIMARY KEY (IdExp))")
                                         .arg(col("IdExp", 10, 3), col("UltHoja", 4)));
    ok = ok && gConEmpresas().fEjecuta(QStringLiteral("CREATE TABLE Explotaciones (%1, %2, %3, PRIMARY KEY (Id))")
                                           .arg(col("Id", 10, 3), col("Nombre", 10, 40), col("Machos", 4)));
    // The starting values matter: UltHoja 1 and Machos 0 are what the transaction tests expect to
    // find again after an undo, and they differ from the values written there (5 and 1, or 9 and 9
    // in the child process).
    ok = ok && gConTablas().fEjecuta(QStringLiteral("INSERT INTO ContadorHojas (IdExp, UltHoja) VALUES ('99', 1)"));
    ok = ok && gConEmpresas().fEjecuta(QStringLiteral("INSERT INTO Explotaciones (Id, Nombre, Machos) VALUES ('99', 'Prueba', 0)"));
    return ok;
}

// Shortens the checks to one line by returning the single value of a query as text. The outcome of
// fDameValor is dropped and v starts empty, so a query that fails shows up through the comparison
// made by the caller; use fDameValor itself where the failure has to be told apart.
QString fValor(clsConexionBD& con, const QString& sql) {
    QString v;
    con.fDameValor(sql, v);
    return v;
}

}  // namespace

// Qt Test runs the private slots as tests in the order declared, with init() before and cleanup()
// after each data row. A slot ending in _data supplies the rows of the slot with the same name, so
// the two names must change together.
class tst_conexion : public QObject {
    Q_OBJECT

private:
    // Gives the rows shared by the tests that run on both back-ends. It is a plain private method
    // and not a slot, since Qt Test would otherwise take it for a test of its own; the _data slots
    // call it.
    void motores() {
        // A column of this type needs MotorBD known to Qt's metatype system, which the declaration
        // at the top of the code provides; QFETCH in PREPARA_MOTOR reads it back under the same
        // name, "motor".
        QTest::addColumn<MotorBD>("motor");
        QTest::newRow("sqlite") << MotorBD::SQLite;
        QTest::newRow("postgresql") << MotorBD::PostgreSQL;
    }

// A macro and not a function, because QFETCH, QSKIP and QVERIFY2 have to act in the test itself:
// the last two return from it. It also leaves `motor` and `datos` as locals of the test, so the
// data folder object lives until the test ends. The server is looked for before anything is made
// on it: without one, the "postgresql" row is skipped and the "sqlite" row still runs.
#define PREPARA_MOTOR()                                                                      \
    QFETCH(MotorBD, motor);                                                                  \
    if (motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())                     \
        QSKIP("no PostgreSQL test server (PRADOMAR_TEST_PG not set)");                       \
    clsDatosPrueba datos(motor);                                                             \
    QVERIFY2(datos.fValida(), qPrintable(datos.fError()));                                   \
    QVERIFY2(fPreparaSesion(datos), qPrintable(gConFiches().fUltimaDescripcion()));

private slots:
    // Set before each test opens its connections, so that a statement meeting another connection's
    // lock gives up soon. Without the short wait the lock test would still have to sit through
    // whatever wait the program normally uses, twice.
    void init() { clsConexionBD::sEsperaBloqueoMs = 300; }

    // Each quote inside the text is doubled without looking at its neighbours: a''b, which already
    // has two, comes out with four, so that it reads back as the same two. A null QString gives an
    // empty literal, not NULL, and a number is quoted as well.
    void textoSQL_data() {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("comilla") << QVariant(QStringLiteral("O'Brien")) << QStringLiteral("'O''Brien'");
        QTest::newRow("vacio") << QVariant(QString()) << QStringLiteral("''");
        QTest::newRow("numero") << QVariant(12) << QStringLiteral("'12'");
        QTest::newRow("dos") << QVariant(QStringLiteral("a''b")) << QStringLiteral("'a''''b'");
    }
    void textoSQL() {
        QFETCH(QVariant, valor);
        QFETCH(QString, esperado);
        QCOMPARE(fEntreComillas(valor), esperado);
    }

    // fNumeroConPunto keeps at most three decimals here (0.1234 gives 0.123) and adds no zeros to
    // fill them (12.5 stays 12.5), with a point as the separator. The report date pads month and
    // day to two digits: 5 March 2009 becomes 2009,03,05.
    void numerosYFechas() {
        QCOMPARE(fNumeroConPunto(12), QStringLiteral("12"));
        QCOMPARE(fNumeroConPunto(12.5), QStringLiteral("12.5"));
        QCOMPARE(fNumeroConPunto(0.1234), QStringLiteral("0.123"));
        QCOMPARE(fFechaCrystal(QDate(2008, 12, 31)), QStringLiteral("Datetime(Date(2008,12,31))"));
        QCOMPARE(fFechaCrystal(QDate(2009, 3, 5)), QStringLiteral("Datetime(Date(2009,03,05))"));
        QCOMPARE(clsConexionBD::fNumeroSQL(1234.5), QStringLiteral("1234.5"));
        QCOMPARE(clsConexionBD::fNumeroSQL(-3), QStringLiteral("-3"));
    }

    // A code with a text of its own gives just that text and drops the detail; one without falls
    // back to the general sentence with number and detail. The blanks before the number are
    // deliberate: a positive number has two (a place for the sign), a negative one has a single
    // blank, as the expected texts for 3260 and -5 show.
    void textosDeError() {
        QCOMPARE(fTextoErrorBD(3022), QStringLiteral("Clave ya existe"));
        QCOMPARE(fTextoErrorBD(3260, QStringLiteral("bloqueado")),
                 QStringLiteral("Se ha producido un error no interceptable:  3260 bloqueado"));
        QCOMPARE(fTextoErrorBD(-5, QStringLiteral("x")), QStringLiteral("Se ha producido un error no interceptable: -5 x"));
        clsMensajesGuion guion;
        // The answer is queued before the message is raised, since pMensajeErrorBD asks for it
        // during the call; the dialogue is then kept in the script object, where its title, text,
        // icon and buttons can be examined.
        guion.pEncola(Boton::No);
        pMensajeErrorBD(3058, QStringLiteral("Mantenimiento de usuarios (Form Load)"));
        QCOMPARE(guion.dialogos().size(), 1);
        const clsDialogo& d = guion.dialogos().first();
        QCOMPARE(d.titulo, QStringLiteral("ERROR"));
        QCOMPARE(d.mensaje, QStringLiteral("Un índice o clave principal no puede contener un valor nulo"));
        QCOMPARE(d.icono, Icono::Error);
        QCOMPARE(d.botones, Boton::No);
    }

    // The flag belongs to the whole process, not to a connection. The first check therefore also
    // proves that nothing before this test left it set, and the last call clears it again for the
    // tests that follow.
    void transaccionFlag() {
        QVERIFY(!fEnTransaccion());
        pMarcaTransaccion(true);
        QVERIFY(fEnTransaccion());
        pMarcaTransaccion(false);
        QVERIFY(!fEnTransaccion());
    }

    void erroresJet_data() { motores(); }
    // Both back-ends report their failures in their own way; the point here is that each of them
    // ends up as the same ErrorBD code, on which the messages to the user depend. The failures
    // come one after another on one connection, which has to go on working after each.
    void erroresJet() {
        PREPARA_MOTOR();
        clsConexionBD& f = gConFiches();
        QVERIFY(f.fEjecuta(QStringLiteral("INSERT INTO Ganado (Codigo, IdExp) VALUES (?, ?)"), {"ES01", "99"}));
        QVERIFY(!f.fEjecuta(QStringLiteral("INSERT INTO Ganado (Codigo, IdExp) VALUES (?, ?)"), {"es01", "99"}));
        QCOMPARE(f.fUltimoError(), ErrorBD::ClaveDuplicada);  // keys compare without regard to case
        clsMensajesGuion guion;
        guion.pEncola(Boton::No);
        pMensajeErrorBD(f.fUltimoError());
        QCOMPARE(guion.textos(), QStringList{QStringLiteral("Clave ya existe")});
        QCOMPARE(guion.dialogos().first().titulo, QStringLiteral("ERROR"));

        // 21 characters for a column of 20. SQLite by itself does not enforce a declared text
        // length, so the refusal depends on how the table was defined or on the connection, not on
        // the engine alone.
        QVERIFY(!f.fEjecuta(QStringLiteral("INSERT INTO Ganado (Codigo, IdExp) VALUES (?, ?)"),
                            {QString(21, QLatin1Char('X')), "99"}));
        QCOMPARE(f.fUltimoError(), ErrorBD::CampoPequeno);
        // The key is given as an explicit NULL, which must be told apart from a duplicate: the two
        // codes have different messages, as textosDeError shows for 3022 and 3058.
        QVERIFY(!f.fEjecuta(QStringLiteral("INSERT INTO Ganado (Codigo, IdExp) VALUES (NULL, '99')")));
        QCOMPARE(f.fUltimoError(), ErrorBD::ClaveNula);
        // A missing table and a missing column have separate codes too, although both come up
        // while the statement is being prepared.
        QVERIFY(!f.fEjecuta(QStringLiteral("SELECT * FROM NoExiste")));
        QCOMPARE(f.fUltimoError(), ErrorBD::TablaErronea);
        QVERIFY(!f.fEjecuta(QStringLiteral("SELECT Nada FROM Ganado")));
        QCOMPARE(f.fUltimoError(), ErrorBD::CampoNoDefinido);
        // Starts at -1, a value that is not expected from the call, so a status left unwritten
        // would fail the comparison.
        int estado = -1;
        // The cut-off statement gives status 1 and the good one 0; status 2 is kept for a row held
        // by somebody else, as the next test shows. A caller can thus offer a retry on 2 without
        // reading error codes.
        f.pEjecutaConEstado(QStringLiteral("UPDATE Ganado SET"), estado);
        QCOMPARE(estado, 1);
        f.pEjecutaConEstado(QStringLiteral("UPDATE Ganado SET Peso = 1"), estado);
        QCOMPARE(estado, 0);
    }

    void bloqueoOtraConexion_data() { motores(); }
    void bloqueoOtraConexion() {
        PREPARA_MOTOR();
        QVERIFY(gConFiches().fEjecuta(QStringLiteral("INSERT INTO Ganado (Codigo, IdExp) VALUES ('A1', '99')")));
        // A connection of its own on the same file, which plays the other user. It has to be
        // separate from the session's handles, because a connection is not stopped by its own
        // locks.
        clsConexionBD otra;
        QVERIFY(otra.fAbreBD(gRutaFiches()));
        QVERIFY(otra.fIniciaTransaccion());
        // Not confirmed on purpose: the pending update is what holds the lock while the session
        // tries its own.
        QVERIFY(otra.fEjecuta(QStringLiteral("UPDATE Ganado SET Peso = 2 WHERE Codigo = 'A1'")));
        // fEjecutaSQL hands back the same status values as pEjecutaConEstado, checked through
        // gConDatos just below: 2 when the write found the lock and gave up, 0 once it was carried
        // out.
        QCOMPARE(fEjecutaSQL(QStringLiteral("UPDATE Ganado SET Peso = 3 WHERE Codigo = 'A1'")), 2);
        int estado = -1;
        gConDatos().pEjecutaConEstado(QStringLiteral("UPDATE Ganado SET Peso = 3 WHERE Codigo = 'A1'"), estado);
        QCOMPARE(estado, 2);
        // The undo frees the lock, so the very statement refused twice now goes through. It also
        // shows that the refused attempts left the session's connection fit for use.
        QVERIFY(otra.fAnulaTransaccion());
        QCOMPARE(fEjecutaSQL(QStringLiteral("UPDATE Ganado SET Peso = 3 WHERE Codigo = 'A1'")), 0);
    }

    void transaccionTresFicheros_data() { motores(); }
    void transaccionTresFicheros() {
        PREPARA_MOTOR();
        // Writes once through each of the three handles; it is run in an undone and in a confirmed
        // transaction, so both start from the same statements. A QVERIFY in here returns from the
        // lambda and not from the test: the failure is recorded, but the lines after the call
        // still run.
        auto escribe = [] {
            QVERIFY(gConFiches().fEjecuta(QStringLiteral("INSERT INTO Ganado (Codigo, IdExp) VALUES ('T1', '99')")));
            QVERIFY(gConTablas().fEjecuta(QStringLiteral("UPDATE ContadorHojas SET UltHoja = 5 WHERE IdExp = '99'")));
            QVERIFY(gConEmpresas().fEjecuta(QStringLiteral("UPDATE Explotaciones SET Machos = 1 WHERE Id = '99'")));
        };
        // Begun on gConFiches alone. The writes through gConTablas and gConEmpresas have to fall
        // under it without a start of their own, or the undo below would leave 5 and 1 in those
        // files.
        QVERIFY(gConFiches().fIniciaTransaccion());
        escribe();
        QVERIFY(gConFiches().fAnulaTransaccion());
        QCOMPARE(fValor(gConFiches(), QStringLiteral("SELECT count(*) FROM Ganado")), QStringLiteral("0"));
        QCOMPARE(fValor(gConTablas(), QStringLiteral("SELECT UltHoja FROM ContadorHojas")), QStringLiteral("1"));
        QCOMPARE(fValor(gConEmpresas(), QStringLiteral("SELECT Machos FROM Explotaciones")), QStringLiteral("0"));

        // Works as a second round because the first left nothing behind: had the row T1 survived
        // the undo, the insert in escribe() would now fail on its key.
        QVERIFY(gConFiches().fIniciaTransaccion());
        escribe();
        QVERIFY(gConFiches().fConfirmaTransaccion());
        // read back through connections of their own on each file
        for (const auto& [ruta, sql, esperado] :
             {std::tuple{gRutaFiches(), "SELECT count(*) FROM Ganado", "1"},
              std::tuple{gRutaTablas(), "SELECT UltHoja FROM ContadorHojas", "5"},
              std::tuple{gRutaEmpresas(), "SELECT Machos FROM Explotaciones", "1"}}) {
            // Opened anew for each file. A handle of the session could show its own pending
            // writes; a separate connection shows what was really confirmed, 1, 5 and 1.
            clsConexionBD propia;
            QVERIFY(propia.fAbreBD(ruta));
            QCOMPARE(fValor(propia, QString::fromLatin1(sql)), QString::fromLatin1(esperado));
        }
    }

    // A process that dies inside the transaction leaves the three files as they were.
    void procesoMuertoAntesDeConfirmar() {
        // Goes without PREPARA_MOTOR and its data rows, as it runs on the embedded back-end alone.
        // Here the session is opened just to make the files and tables the child will write to.
        clsDatosPrueba datos(MotorBD::SQLite);
        QVERIFY(fPreparaSesion(datos));
        // The parent lets go of the files before the child starts, so that no lock of this process
        // can get in the way of the child's writes. The folder itself remains, since `datos` is
        // still alive.
        pCierraSesionPrueba();
        QProcess hijo;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // This variable is what turns the same executable into the child: main() looks at it
        // before any test is run. It is added to a copy of the environment, so the parent's own is
        // left as it was.
        env.insert(QStringLiteral("PRADOMAR_HIJO_CARPETA"), datos.fCarpeta());
        hijo.setProcessEnvironment(env);
        hijo.start(QCoreApplication::applicationFilePath(), {});
        // At most 20 seconds; a child that hangs makes this check fail instead of blocking the
        // run.
        QVERIFY(hijo.waitForFinished(20000));
        QCOMPARE(hijo.exitCode(), 3);  // the child wrote and died before committing
        // Opened again by the normal way after the death of the child. What it left half done must
        // not show: no row K1, UltHoja 1 and not 9, Machos 0 and not 9, in the three files alike.
        QVERIFY(datos.fAbreSesion(QStringLiteral("99")));
        QCOMPARE(fValor(gConFiches(), QStringLiteral("SELECT count(*) FROM Ganado")), QStringLiteral("0"));
        QCOMPARE(fValor(gConTablas(), QStringLiteral("SELECT UltHoja FROM ContadorHojas")), QStringLiteral("1"));
        QCOMPARE(fValor(gConEmpresas(), QStringLiteral("SELECT Machos FROM Explotaciones")), QStringLiteral("0"));
    }

    void valoresComoSeEscriben_data() { motores(); }
    // Two ways of getting awkward text into a table: bound to a placeholder, where it is not part
    // of the statement's text, and written into the statement after fEntreComillas has doubled its
    // quotes. Both have to store the text as given.
    void valoresComoSeEscriben() {
        PREPARA_MOTOR();
        // Shaped to close the literal and start a statement of its own if it were ever pasted into
        // the SQL unquoted. Bound, it is plain data, and it comes back character for character.
        const QString raro = QStringLiteral("X');DROP TABLE G;--");
        QVERIFY(gConFiches().fEjecuta(QStringLiteral("INSERT INTO Ganado (Codigo, IdExp) VALUES (?, '99')"), {raro}));
        QVERIFY(gConFiches().fEjecuta(QStringLiteral("INSERT INTO Ganado (Codigo, IdExp) VALUES (") +
                                      fEntreComillas(QStringLiteral("O'Brien")) + QStringLiteral(", '99')")));
        QString v;
        QVERIFY(gConFiches().fDameValor(QStringLiteral("SELECT Codigo FROM Ganado WHERE Codigo = ?"), {raro}, v));
        QCOMPARE(v, raro);
        QVERIFY(gConFiches().fExiste(QStringLiteral("SELECT 1 FROM Ganado WHERE Codigo = 'O''Brien'")));
        // The table was created as Ganado; asking for it in capitals must find it, as the lookup
        // pays no attention to case.
        QVERIFY(gConFiches().fExisteTabla(QStringLiteral("GANADO")));
    }

    // A handle over an attached file names that file's tables, in table position only.
    void calificacion_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("esperado");
        // The same words inside a literal stay untouched: the rewriting has to follow quotes, not
        // just search for the table name after FROM.
        QTest::newRow("select") << "SELECT * FROM ContadorHojas WHERE IdExp = 'FROM ContadorHojas'"
                                << "SELECT * FROM tablas.ContadorHojas WHERE IdExp = 'FROM ContadorHojas'";
        QTest::newRow("update") << "UPDATE ContadorHojas SET UltHoja = 1" << "UPDATE tablas.ContadorHojas SET UltHoja = 1";
        // Explotaciones belongs to another file, so the handle over the tablas file leaves it bare
        // for the engine to find.
        QTest::newRow("insert otro fichero") << "INSERT INTO ContadorHojas (IdExp) SELECT Id FROM Explotaciones"
                                             << "INSERT INTO tablas.ContadorHojas (IdExp) SELECT Id FROM Explotaciones";
        QTest::newRow("crear") << "CREATE TABLE Nueva (a INTEGER)" << "CREATE TABLE tablas.Nueva (a INTEGER)";
        // A name that carries its file already must not get a second prefix, quoted or not in the
        // way shown.
        QTest::newRow("ya calificada") << "ALTER TABLE \"tablas\".\"Nueva\" RENAME TO Otra"
                                       << "ALTER TABLE \"tablas\".\"Nueva\" RENAME TO Otra";
        // For an index, SQLite takes the file name in front of the index name, and the table after
        // ON must stay bare; prefixing the table, as in the other statements, would be a syntax
        // error.
        QTest::newRow("indice") << "CREATE INDEX ContadorHojas_I ON ContadorHojas (UltHoja)"
                                << "CREATE INDEX tablas.ContadorHojas_I ON ContadorHojas (UltHoja)";
        // In a list of tables each item is judged by itself: ContadorHojas gets the prefix, while
        // Ganado, the aliases and the columns written as c.UltHoja do not.
        QTest::newRow("lista") << "SELECT c.UltHoja FROM ContadorHojas c, Ganado g WHERE c.IdExp = g.IdExp"
                               << "SELECT c.UltHoja FROM tablas.ContadorHojas c, Ganado g WHERE c.IdExp = g.IdExp";
        // Checks that table position is recognised inside parentheses and after JOIN as well; the
        // subquery itself, being no name, takes no prefix.
        QTest::newRow("subconsulta") << "SELECT * FROM (SELECT * FROM ContadorHojas) t JOIN ContadorHojas u ON 1=1"
                                     << "SELECT * FROM (SELECT * FROM tablas.ContadorHojas) t JOIN tablas.ContadorHojas u ON 1=1";
    }
    void calificacion() {
        QFETCH(QString, sql);
        QFETCH(QString, esperado);
        // SQLite is fixed here because the expected texts carry its attached name, `tablas`, which
        // exists once the session is open.
        clsDatosPrueba datos(MotorBD::SQLite);
        QVERIFY(fPreparaSesion(datos));
        QCOMPARE(gConTablas().fCalifica(sql), esperado);
        QCOMPARE(gConFiches().fCalifica(sql), sql);  // the main file's handle leaves the text alone
    }

    void conjuntoDeRegistros_data() { motores(); }
    // Follows one record set through its whole life: opened empty, appended to, refused a
    // duplicate, reopened, edited, deleted from, filtered and asked for a field that is not there.
    // Each stage works on the rows the one before it left.
    void conjuntoDeRegistros() {
        PREPARA_MOTOR();
        std::unique_ptr<clsTablaBD> rs;
        QVERIFY(fAbreTablaBDModo2(rs, gConFiches(), gConEmpresas(), QStringLiteral("SELECT * FROM Ganado ORDER BY Codigo"),
                                  QStringLiteral("Ganado")));
        // Opening over an empty table is a success with no records, not a failure; appending must
        // be possible from this state.
        QVERIFY(!rs->fHayRegistros());
        const QDateTime fecha(QDate(2009, 3, 5), QTime(0, 0));
        // B2 goes in before A1 on purpose, so that finding A1 first later on proves the ORDER BY
        // and not the order of arrival. The values are set between pNuevo() and fAnade(), which
        // writes them; Cuenta is left out to stay null.
        for (const char* codigo : {"B2", "A1"}) {
            rs->pNuevo();
            rs->pPonValor(QStringLiteral("Codigo"), QString::fromLatin1(codigo));
            rs->pPonValor(QStringLiteral("IdExp"), QStringLiteral("99"));
            rs->pPonValor(QStringLiteral("FechaAlt"), fecha);
            rs->pPonValor(QStringLiteral("Peso"), 412.5);
            rs->pPonValor(QStringLiteral("Baja"), true);
            QVERIFY2(rs->fAnade(), qPrintable(rs->fUltimaDescripcion()));
        }
        // Differs from A1 in case alone, and so counts as the same key. The record set has to
        // report the code itself, since its caller asks it and not the connection.
        rs->pNuevo();
        rs->pPonValor(QStringLiteral("Codigo"), QStringLiteral("a1"));
        rs->pPonValor(QStringLiteral("IdExp"), QStringLiteral("99"));
        QVERIFY(!rs->fAnade());
        QCOMPARE(rs->fUltimoError(), ErrorBD::ClaveDuplicada);

        bool ok = false;
        // Runs the query again so that the set holds what the table holds: two rows, as the
        // refused a1 was not added. After it pPrimero() puts the set on a known row.
        rs->pReabre(QStringLiteral("SELECT * FROM Ganado ORDER BY Codigo"), ok);
        QVERIFY(ok);
        QCOMPARE(rs->mNumRegistros(), 2L);
        rs->pPrimero();
        // Asked for in lower case although the column is Codigo: field names are found without
        // regard to case.
        QCOMPARE(rs->fValor(QStringLiteral("codigo")).toString(), QStringLiteral("A1"));
        QCOMPARE(rs->fValor(QStringLiteral("FechaAlt")).toDateTime(), fecha);
        QCOMPARE(rs->fValor(QStringLiteral("Peso")).toDouble(), 412.5);
        // A true value reads back as -1, not 1, so code that compares a truth value with 1 would
        // miss it; test for non-zero.
        QCOMPARE(rs->fValor(QStringLiteral("Baja")).toInt(), -1);
        // Null but valid: a column without a value must be told apart from a field that does not
        // exist, the case at the end of this test.
        QVERIFY(rs->fValor(QStringLiteral("Cuenta")).isValid());
        // No pNuevo() this time, so the value applies to the current row, A1, and fModifica()
        // writes it there. Its effect is read later through the connection: 500 in the one row
        // left.
        rs->pPonValor(QStringLiteral("Peso"), 500.0);
        QVERIFY(rs->fModifica());
        rs->pSiguiente();
        QCOMPARE(rs->fValor(QStringLiteral("Codigo")).toString(), QStringLiteral("B2"));
        // Deleting B2 does not move the set by itself. Rows remain (A1), and the step that follows
        // goes past the deleted last row to the end, which is how a loop that deletes as it walks
        // can finish.
        QVERIFY(rs->fBorra());
        QVERIFY(rs->fQuedanRegistros());
        rs->pSiguiente();
        QVERIFY(rs->fEsFin());
        QCOMPARE(fValor(gConFiches(), QStringLiteral("SELECT Peso FROM Ganado")).toDouble(), 500.0);
        QCOMPARE(fValor(gConFiches(), QStringLiteral("SELECT count(*) FROM Ganado")), QStringLiteral("1"));

        // The filter takes its value bound, like a statement does. One that matches nothing leaves
        // the set open and empty, and taking it off brings back the single remaining row.
        QVERIFY(rs->fAplicaFiltro(QStringLiteral("Codigo = ?"), {QStringLiteral("zz")}));
        QVERIFY(!rs->fHayRegistros());
        QVERIFY(rs->fQuitaFiltro());
        QCOMPARE(rs->mNumRegistros(), 1L);
        // The result is ignored because the error is what matters: a wrong field name leaves
        // CampoNoDefinido on the record set.
        rs->fDameCampo(QStringLiteral("NoHay"));
        QCOMPARE(rs->fUltimoError(), ErrorBD::CampoNoDefinido);
    }

    // The statements kept prepared on a connection: one per text and handle, run again with new
    // values; a failure, a change of layout (here or by another connection), a detached file and
    // a connection opened again never leave a stale statement in use.
    void sentenciasGuardadas_data() { motores(); }
    void sentenciasGuardadas() {
        PREPARA_MOTOR();
        clsConexionBD& f = gConFiches();
        clsConexionBD& t = gConTablas();
        auto col = [motor](const char* n, int tipo, int s = 0) { return fDefinicionColumna(motor, QString::fromLatin1(n), tipo, s); };
        // One text for both handles. It makes a table Marcas in each file, so the same statement
        // text has a different target according to the handle, and a store keyed by text alone
        // would mix them up.
        const QString crea = QStringLiteral("CREATE TABLE Marcas (%1 NOT NULL, %2, PRIMARY KEY (Id))").arg(col("Id", 4), col("Texto", 10, 10));
        QVERIFY(f.fEjecuta(crea));
        QVERIFY(t.fEjecuta(crea));
        const QString inserta = QStringLiteral("INSERT INTO Marcas (Id, Texto) VALUES (?, ?)");
        // fSentencia prepares if needed, runs with the values and returns the query, or nullptr on
        // failure. The pointer is kept here to be compared with the one of the next call: the same
        // address means that the statement was not prepared a second time.
        QSqlQuery* primera = f.fSentencia(inserta, {1, QStringLiteral("fiches")});
        QVERIFY2(primera, qPrintable(f.fUltimaDescripcion()));
        QCOMPARE(f.fFilasAfectadas(), 1);
        QCOMPARE(f.fSentencia(inserta, {2, QStringLiteral("fiches")}), primera);  // prepared once
        QVERIFY(t.fSentencia(inserta, {1, QStringLiteral("tablas")}));
        // Repeats Id 1 through a statement that has just worked, so the failure happens in a kept
        // one and not in a new one. The read through the same handle further down shows that it
        // did no harm.
        QVERIFY(t.fSentencia(inserta, {1, QStringLiteral("tablas")}) == nullptr);
        QCOMPARE(t.fUltimoError(), ErrorBD::ClaveDuplicada);
        // the same text on each handle reads that handle's file
        const QString lee = QStringLiteral("SELECT count(*), max(Texto) FROM Marcas");
        // Two answers come back from fPrimeraFila: its result says whether the query ran, `hay`
        // whether there was a row. Both are needed, as a query without rows is no failure.
        QVector<QVariant> fila;
        bool hay = false;
        QVERIFY(f.fPrimeraFila(lee, {}, fila, hay) && hay);
        QCOMPARE(fila.value(0).toInt(), 2);
        QCOMPARE(fila.value(1).toString(), QStringLiteral("fiches"));
        QVERIFY(t.fPrimeraFila(lee, {}, fila, hay) && hay);
        QCOMPARE(fila.value(0).toInt(), 1);
        QCOMPARE(fila.value(1).toString(), QStringLiteral("tablas"));

        // a change of layout through this connection, then by another connection
        const QString todo = QStringLiteral("SELECT * FROM Marcas WHERE Id = ?");
        // SELECT * depends on the layout at the time it was prepared. The size of the row is the
        // check: 2 columns now, 3 after the change through this connection and 4 after the one
        // made by another, with the same text each time.
        QVERIFY(f.fPrimeraFila(todo, {1}, fila, hay) && hay);
        QCOMPARE(fila.size(), 2);
        QVERIFY(f.fEjecuta(QStringLiteral("ALTER TABLE Marcas ADD COLUMN ") + col("Otra", 4)));
        QVERIFY2(f.fPrimeraFila(todo, {1}, fila, hay) && hay, qPrintable(f.fUltimaDescripcion()));
        QCOMPARE(fila.size(), 3);
        {
            // The change comes from a connection f knows nothing about, so f cannot drop its kept
            // statement in advance; it has to notice when running it.
            clsConexionBD otra;
            QVERIFY(otra.fAbreBD(gRutaFiches()));
            QVERIFY(otra.fEjecuta(QStringLiteral("ALTER TABLE Marcas ADD COLUMN ") + col("Cuarta", 4)));
        }
        QVERIFY2(f.fPrimeraFila(todo, {1}, fila, hay) && hay, qPrintable(f.fUltimaDescripcion()));
        QCOMPARE(fila.size(), 4);
        {
            clsConexionBD otra;
            QVERIFY(otra.fAbreBD(gRutaFiches()));
            QVERIFY(otra.fEjecuta(QStringLiteral("ALTER TABLE Marcas ADD COLUMN ") + col("Quinta", 4)));
        }
        QVector<QVector<QVariant>> filas;
        long n = 0;
        // After a third outside change, the rows are read through fDameMatriz instead of
        // fPrimeraFila, so that this way of reading is covered too: two rows of five columns.
        QVERIFY(f.fDameMatriz(QStringLiteral("SELECT * FROM Marcas ORDER BY Id"), filas, n));
        QCOMPARE(n, 2L);
        QCOMPARE(filas.first().size(), 5);

        // another farm's file joined to the connection, read through a kept statement, then let go
        clsConexionBD granja;
        // Opened over f and not on its own: the other farm's file joins f's connection, and granja
        // is a further handle on it. Statements already kept for f with the same text must not be
        // used for it.
        QVERIFY2(granja.fAbreBDSobre(f, datos.fRuta(QStringLiteral("Fiches07.db"))), qPrintable(granja.fUltimaDescripcion()));
        QVERIFY(granja.fEjecuta(crea));
        QVERIFY(granja.fSentencia(inserta, {7, QStringLiteral("granja")}));
        QVERIFY(granja.fPrimeraFila(lee, {}, fila, hay) && hay);
        QCOMPARE(fila.value(1).toString(), QStringLiteral("granja"));
        // By now there are kept statements that point at the joined file. They have to be let go
        // before the file is separated, because an engine can refuse to release a file still in
        // use by a statement.
        QVERIFY2(f.fSepara(granja.mBaseDatos()), qPrintable(f.fUltimaDescripcion()));

        // a record set whose connection is closed and opened again prepares its insert anew
        clsConexionBD propia;
        QVERIFY(propia.fAbreBD(gRutaFiches()));
        clsTablaBD rs;
        // A record set put together by hand needs its connection, table and query before fAbre().
        // It holds the address of `propia`, which is declared first and so outlives it.
        rs.mBaseDatos = &propia;
        rs.mTabla = QStringLiteral("Marcas");
        // Matches no row: the set is opened just to append, and the table's contents need not be
        // read.
        rs.mSQL = QStringLiteral("SELECT * FROM Marcas WHERE Id < 0");
        QVERIFY2(rs.fAbre(), qPrintable(rs.fUltimaDescripcion()));
        for (int id : {10, 11}) {
            // Closed and opened between the two appends, while the record set keeps the same
            // pointer. The insert prepared for row 10 belongs to the closed connection, and row 11
            // goes in only if a new one is made.
            if (id == 11) {
                propia.pCierraBD();
                QVERIFY(propia.fAbreBD(gRutaFiches()));
            }
            rs.pNuevo();
            rs.pPonValor(QStringLiteral("Id"), id);
            rs.pPonValor(QStringLiteral("Texto"), QStringLiteral("rs"));
            QVERIFY2(rs.fAnade(), qPrintable(rs.fUltimaDescripcion()));
        }
        QCOMPARE(fValor(f, QStringLiteral("SELECT count(*) FROM Marcas WHERE Texto = 'rs'")), QStringLiteral("2"));
    }

    // A write a batch runs once per row, its statement kept by the caller: every kind of value
    // stored as the general path stores it (to the type on the embedded back-end), a kept
    // statement run again after other values, and through another handle of the connection
    // (another farm's file) into that handle's file.
    void escrituraEnCache_data() { motores(); }
    // The general path and the kept statement write each value side by side, and the stored
    // results are compared with one another. Expected texts would have to differ by back-end; this
    // way neither needs to be known.
    void escrituraEnCache() {
        PREPARA_MOTOR();
        clsConexionBD& f = gConFiches();
        auto col = [motor](const char* n, int tipo, int s = 0) { return fDefinicionColumna(motor, QString::fromLatin1(n), tipo, s); };
        const QString crea = QStringLiteral("CREATE TABLE Valores (%1, %2, %3, %4, %5)")
                                 .arg(col("Id", 4), col("Texto", 10, 40), col("Fecha", 8), col("Numero", 7), col("Marca", 1));
        QVERIFY(f.fEjecuta(crea));
        const QString inserta = QStringLiteral("INSERT INTO Valores (Id, Texto, Fecha, Numero, Marca) VALUES (?, ?, ?, ?, ?)");
        // One value for one column. The other columns stay null in that row, so a difference
        // points at a single kind of value.
        struct tCaso {
            const char* nombre;
            int columna;  // 1 Texto, 2 Fecha, 3 Numero, 4 Marca
            QVariant valor;
        };
        const QVector<tCaso> casos{
            {"plain text", 1, QStringLiteral("Ternero 7")},
            {"text beyond ASCII", 1, QStringLiteral("Añojo señalado €")},
            {"empty text", 1, QStringLiteral("")},
            {"null text", 1, QString()},
            {"no value", 1, QVariant()},
            {"day", 2, QDate(2024, 2, 29)},
            {"no day", 2, QDate()},
            {"moment", 2, QDateTime(QDate(2024, 3, 1), QTime(13, 45, 10))},
            {"no moment", 2, QDateTime()},
            {"decimal", 3, 2.5},
            {"whole", 3, 7},
            {"long whole", 3, qlonglong(1234567890123)},
            {"true", 4, true},
            {"false", 4, false},
        };
        // One object for the whole test, on purpose: it passes from kind to kind and later between
        // handles, so anything left over from an earlier run would show in the next row.
        tSentenciaGuardada guardada;
        for (int k = 0; k < casos.size(); ++k) {
            // Even ids go through fEjecuta and odd ids through fEjecutaEnCache, with the same
            // values: case 9, the 2.5, is written as rows 18 and 19. The pairs are found again by
            // this arithmetic below.
            QVariantList v{k * 2, QVariant(), QVariant(), QVariant(), QVariant()};
            v[casos[k].columna] = casos[k].valor;
            QVERIFY2(f.fEjecuta(inserta, v), casos[k].nombre);
            v[0] = k * 2 + 1;
            QVERIFY2(f.fEjecutaEnCache(inserta, v, guardada), qPrintable(f.fUltimaDescripcion()));
            QCOMPARE(f.fFilasAfectadas(), 1);
        }
        // SQLite stores a type with each value, so a 7 kept as text would look the same as the
        // number once cast; putting typeof in front brings that out. The server's columns have
        // fixed types and need no such prefix.
        const QString tipo = motor == MotorBD::SQLite ? QStringLiteral("typeof(%1) || ':' || ") : QString();
        for (int k = 0; k < casos.size(); ++k) {
            const QString c = QStringList{QStringLiteral("Texto"), QStringLiteral("Fecha"), QStringLiteral("Numero"),
                                          QStringLiteral("Marca")}[casos[k].columna - 1];
            // The '=' in front makes even an empty text give a non-empty result, so an empty
            // answer means that the query failed; <null> tells a null from an empty text. On
            // SQLite the first case reads text:=Ternero 7.
            const QString lee = QStringLiteral("SELECT ") + tipo.arg(c) + QStringLiteral("'=' || COALESCE(CAST(%1 AS VARCHAR(40)), '<null>') FROM Valores WHERE Id = %2");
            const QString general = fValor(f, lee.arg(c).arg(k * 2)), guardado = fValor(f, lee.arg(c).arg(k * 2 + 1));
            QVERIFY2(!general.isEmpty(), casos[k].nombre);
            QVERIFY2(general == guardado, qPrintable(QStringLiteral("%1: %2 <> %3").arg(casos[k].nombre, general, guardado)));
        }
        QCOMPARE(fValor(f, QStringLiteral("SELECT COUNT(*) FROM Valores WHERE Texto IS NULL AND Fecha IS NULL AND Numero IS NULL "
                                          "AND Marca IS NULL")),
                 QStringLiteral("8"));  // null text, no value, no day, no moment: each twice
        // the numbers read back as numbers, a null as 0
        QVector<double> numeros;
        // Row 0 is the plain text case, where Numero is null, and rows 19 and 21 are the
        // kept-statement copies of the 2.5 and the 7. The function returns true to be given the
        // next row.
        QVERIFY(f.fLeeFilas(QStringLiteral("SELECT Numero FROM Valores WHERE Id IN (?, ?, ?) ORDER BY Id"), {0, 19, 21},
                            [&](const clsFilaLeida& fila) {
                                numeros << fila.fNumero(0);
                                return true;
                            }));
        QCOMPARE(numeros, (QVector<double>{0, 2.5, 7}));
        // the kept statement through another farm's file joined to the connection
        clsConexionBD granja;
        QVERIFY2(granja.fAbreBDSobre(f, datos.fRuta(QStringLiteral("Fiches07.db"))), qPrintable(granja.fUltimaDescripcion()));
        QVERIFY(granja.fEjecuta(crea));
        // Same text and same kept object, but another handle: the statement has to be made out
        // again for that handle's file, or row 100 would land in the working farm.
        QVERIFY2(granja.fEjecutaEnCache(inserta, {100, QStringLiteral("granja"), QVariant(), QVariant(), QVariant()}, guardada),
                 qPrintable(granja.fUltimaDescripcion()));
        // And back again with the same object. The two reads below tell the files apart: granja
        // holds one row in all, and the highest id in f is 101.
        QVERIFY(f.fEjecutaEnCache(inserta, {101, QStringLiteral("fiches"), QVariant(), QVariant(), QVariant()}, guardada));
        QCOMPARE(fValor(granja, QStringLiteral("SELECT COUNT(*) || max(Texto) FROM Valores")), QStringLiteral("1granja"));
        QCOMPARE(fValor(f, QStringLiteral("SELECT max(Id) FROM Valores")), QStringLiteral("101"));
        QVERIFY2(f.fSepara(granja.mBaseDatos()), qPrintable(f.fUltimaDescripcion()));
    }

    // Awkward rows written by each block writer and the same rows written one at a time by plain
    // statements: every column reads back the same (texts with accents, quotes, backslashes,
    // blanks, empty and null; days and moments, none; whole and fractional numbers at full
    // precision, out of the float's range, not a number; truth values; a fraction into a small
    // integer), and a refused block tells the error the single row tells.
    void filasPorBloques_data() { motores(); }
    void filasPorBloques() {
        PREPARA_MOTOR();
        clsConexionBD& f = gConFiches();
        auto col = [motor](const char* n, int tipo, int s = 0) { return fDefinicionColumna(motor, QString::fromLatin1(n), tipo, s); };
        // Marca has no part in the shared list of columns: each writer gives it in its own way
        // (left null, a fixed 1, a bound 2 or a bound 3), so that values outside the rows are
        // covered too.
        QVERIFY(f.fEjecuta(QStringLiteral("CREATE TABLE Valores (%1, %2, %3, %4, %5, %6, %7)")
                               .arg(col("Id", TipoJet::Largo), col("Texto", TipoJet::Texto, 40), col("Fecha", TipoJet::Fecha),
                                    col("Numero", TipoJet::Doble), col("Entero", TipoJet::Entero), col("Simple", TipoJet::Simple),
                                    col("Marca", TipoJet::Entero))));
        // Has no exact decimal form, so a writer that sent numbers as shortened text would store
        // another value than the one bound singly.
        const double tercio = 1.0 / 3;
        // Texto, Fecha, Numero, Entero, Simple
        const QVector<QVariantList> filas{
            {QStringLiteral("Añojo señalado €"), QDate(2024, 2, 29), 0.1 + 0.2, 7, 0.1},
            {QStringLiteral("O'Brien \"dos\" \\ barra ?"), QDateTime(QDate(2024, 3, 31), QTime(2, 30, 15, 123)), 1e-300, -32768, 1e-5},
            {QStringLiteral("  blancos  "), QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)), 1e21, qlonglong(12), 16777217.0},
            {QStringLiteral(""), QDate(), std::nan(""), QVariant(), QVariant()},
            {QString(), QDateTime(), -0.0, true, 123456789.123456789},
            {QStringLiteral("¿Qué?"), QDate(1900, 1, 1), 7, 2.5, tercio},
            {QStringLiteral("x"), QDateTime(QDate(2024, 10, 27), QTime(2, 30)), qlonglong(9007199254740993), false, 3.4e38},
            {QStringLiteral("$1 ''"), QDate(2024, 1, 1).addDays(-1), 1e-7, -3, qlonglong(2147483648)},
        };
        const int n = int(filas.size());
        const QString columnas = QStringLiteral("Id, Texto, Fecha, Numero, Entero, Simple");
        // Puts the id in front of a row's values. Ids are not part of the rows, because each row
        // is written twice under different ones.
        const auto conId = [](int id, const QVariantList& fila) { return QVariantList{id} + fila; };
        // each block writer beside the same rows one at a time (ids 100 on: one at a time; 200
        // on: the block), once with every row in one block and once a row a block
        const QString insercion = QStringLiteral("INSERT INTO Valores (") + columnas + QStringLiteral(", Marca) VALUES (?, ?, ?, ?, ?, ?, 1)");
        // Stops after VALUES: the block writer adds the groups of placeholders itself, and is told
        // apart how many columns a row has, 6 here.
        const QString cabecera = QStringLiteral("INSERT INTO Valores (") + columnas + QStringLiteral(") VALUES ");
        // One type for each column of the list, the id included, in the order V.column1 to
        // V.column6. Bare placeholders in a list of values carry no column type, so the statement
        // has to be told them.
        const QVector<TipoMarca> tipos{TipoMarca::Numero, TipoMarca::Texto, TipoMarca::Fecha, TipoMarca::Numero, TipoMarca::Numero,
                                       TipoMarca::Numero};
        // Both back-ends name the columns of a VALUES list column1, column2 and so on, which is
        // what these pieces rely on. There is a placeholder on each side of the list: Marca's
        // value is bound before the rows and the id offset after them, so a list row with id 3 and
        // offset 200 updates row 203.
        const clsActualizacionLista lista{QStringLiteral("Valores"),
                                          QStringLiteral("Texto = V.column2, Fecha = V.column3, Numero = V.column4, Entero = "
                                                         "V.column5, Simple = V.column6, Marca = ?"),
                                          QStringLiteral("%1.Id = V.column1 + ?"), tipos};
        // a list's rows inserted with a value bound in the select list (the by-date costs' way)
        const auto desdeLista = [&](qsizetype filasLista) {
            // The placeholder in the select list comes before those of the rows in the text, so
            // its value must be bound first; both callers below put the 3 in front.
            return QStringLiteral("INSERT INTO Valores (") + columnas +
                   QStringLiteral(", Marca) SELECT V.column1, V.column2, V.column3, V.column4, V.column5, V.column6, ? FROM ") +
                   fListaValoresSQL(f, tipos, filasLista);
        };
        enum Escritor { Cabecera, Insercion, Actualizacion, Lista };
        // Four writers, each with two block sizes, make eight rounds over the same rows. A block
        // of one row is worth its own round, as the text of the statement changes with the number
        // of rows.
        for (const Escritor escritor : {Cabecera, Insercion, Actualizacion, Lista}) {
            for (const bool unoAUno : {false, true}) {
                const QString caso = QStringLiteral("writer %1, %2").arg(int(escritor)).arg(unoAUno ? "a row a block" : "one block");
                // The ids are the same in each round, so the table has to be empty at the start,
                // both for the comparison and for the final count.
                QVERIFY(f.fEjecuta(QStringLiteral("DELETE FROM Valores")));
                QVector<QVariantList> bloque;
                for (int k = 0; k < n; ++k) {
                    const QVariantList solo = conId(100 + k, filas[k]);
                    if (escritor == Cabecera) {
                        QVERIFY2(f.fEjecuta(QStringLiteral("INSERT INTO Valores (") + columnas + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?)"), solo),
                                 qPrintable(f.fUltimaDescripcion()));
                    } else if (escritor == Insercion) {
                        QVERIFY2(f.fEjecuta(insercion, solo), qPrintable(f.fUltimaDescripcion()));
                    } else if (escritor == Lista) {
                        QVERIFY2(f.fEjecuta(desdeLista(1), QVariantList{3} + solo), qPrintable(f.fUltimaDescripcion()));
                    } else {
                        // An update needs its rows in place: the one for the single write (100 on)
                        // and the one for the block (200 on) are both made here with nothing but
                        // their id.
                        QVERIFY(f.fEjecuta(QStringLiteral("INSERT INTO Valores (Id) VALUES (?), (?)"), {100 + k, 200 + k}));
                        // The single write goes through the same statement built for one row, in
                        // its binding order: the 2 for Marca, the row with its bare number k, and
                        // the offset 100.
                        QVERIFY2(f.fEjecuta(fActualizaListaSQL(f, lista, 1), QVariantList{2} + conId(k, filas[k]) + QVariantList{100}),
                                 qPrintable(f.fUltimaDescripcion()));
                        QCOMPARE(f.fFilasAfectadas(), 1);
                    }
                    // The rows of an update keep the bare k, because the statement adds the offset
                    // 200 itself; the inserting writers get the final id. Either way row k of the
                    // block ends up as 200 + k.
                    bloque << conId(escritor == Actualizacion ? k : 200 + k, filas[k]);
                }
                // Brings the four writers under one answer. Where a count of rows is available,
                // true also demands that it equals the size of the block: an update that matched
                // too few rows would otherwise pass as done.
                const auto escribe = [&](const QVector<QVariantList>& b) {
                    if (escritor == Cabecera) return fInsertaFilasBloques(f, cabecera, 6, b);
                    if (escritor == Insercion) return fInsertaFilasBloques(f, insercion, b);
                    if (escritor == Lista) {
                        QVariantList valores{3};
                        for (const QVariantList& fila : b) valores << fila;
                        return f.fEjecutaBloque(desdeLista(b.size()), valores) && f.fFilasAfectadas() == b.size();
                    }
                    qsizetype afectadas = -1;
                    const bool bien = fActualizaFilasBloques(f, lista, {2}, b, {200}, afectadas);
                    return bien && afectadas == b.size();
                };
                // The same rows in both branches, as eight calls of one row or as one call of
                // eight. The connection's own error text is added to the name of the round.
                if (unoAUno) {
                    for (const QVariantList& fila : bloque) QVERIFY2(escribe({fila}), qPrintable(caso + f.fUltimaDescripcion()));
                } else {
                    QVERIFY2(escribe(bloque), qPrintable(caso + f.fUltimaDescripcion()));
                }
                // Compared column by column so that a failure names the column and the row. The
                // value is read as in escrituraEnCache, with SQLite's stored type in front.
                for (const char* c : {"Texto", "Fecha", "Numero", "Entero", "Simple", "Marca"}) {
                    const QString tipo = motor == MotorBD::SQLite ? QStringLiteral("typeof(%1) || ':' || ").arg(QString::fromLatin1(c)) : QString();
                    const QString lee = QStringLiteral("SELECT ") + tipo +
                                        QStringLiteral("'=' || COALESCE(CAST(%1 AS VARCHAR(60)), '<null>') FROM Valores WHERE Id = %2");
                    for (int k = 0; k < n; ++k) {
                        const QString solo = fValor(f, lee.arg(QString::fromLatin1(c)).arg(100 + k)),
                                      enBloque = fValor(f, lee.arg(QString::fromLatin1(c)).arg(200 + k));
                        QVERIFY2(!solo.isEmpty(), qPrintable(caso));
                        QVERIFY2(solo == enBloque, qPrintable(QStringLiteral("%1, row %2, %3: %4 <> %5").arg(caso).arg(k).arg(QString::fromLatin1(c), solo, enBloque)));
                    }
                }
                // Eight rows written singly and eight by the block make 16: this catches a row
                // written twice or under a stray id, which the comparison by id would not see.
                QCOMPARE(fValor(f, QStringLiteral("SELECT COUNT(*) FROM Valores")), QString::number(2 * n));
            }
        }
        // a refused block (a text longer than its column) gives the single row's error, and the
        // connection goes on
        QVERIFY(f.fEjecuta(QStringLiteral("DELETE FROM Valores")));
        // The text has 41 characters for a column of 40; the rest of the row is in order, so there
        // is one reason for the refusal.
        const QVariantList larga{300, QString(41, QLatin1Char('a')), QDate(2024, 1, 1), 1.5, 1, 1.5};
        QVERIFY(!f.fEjecuta(QStringLiteral("INSERT INTO Valores (") + columnas + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?)"), larga));
        // The single row's code is taken as the reference and not written out. The check that it
        // is not 0 keeps the later comparisons from passing on two calls that reported nothing.
        const int error = f.fUltimoError();
        QVERIFY(error != 0);
        // The bad row comes second, after a good one, so the refusal happens with part of the
        // block already accepted.
        QVERIFY(!fInsertaFilasBloques(f, cabecera, 6, {conId(301, filas[0]), larga}));
        QCOMPARE(f.fUltimoError(), error);
        QVERIFY(!f.fUltimaDescripcion().isEmpty());
        qsizetype afectadas = -1;
        QVERIFY(f.fEjecuta(QStringLiteral("INSERT INTO Valores (Id) VALUES (300)")));
        // Row 300 has just been made so that the update has something to match; the offset is 0,
        // as the rows carry their full id. The count goes from -1 to 0, so it is set on failure
        // too and a caller can add it up without checking first.
        QVERIFY(!fActualizaFilasBloques(f, lista, {2}, {conId(300, filas[0]), larga}, {0}, afectadas));
        QCOMPARE(f.fUltimoError(), error);
        QCOMPARE(afectadas, 0);
        // A good block straight after two refused ones: no transaction or statement left half-way
        // may stop it.
        QVERIFY2(fInsertaFilasBloques(f, cabecera, 6, {conId(302, filas[1])}), qPrintable(f.fUltimaDescripcion()));
        QCOMPARE(fValor(f, QStringLiteral("SELECT COUNT(*) FROM Valores WHERE Id = 302")), QStringLiteral("1"));
    }

    // Rows copied from a query into an insert: values as read (texts, dates, nulls), the numbers
    // the caller sets, a stop asked by the caller, and an insert that does not take the columns.
    void copiaFilas_data() { motores(); }
    void copiaFilas() {
        PREPARA_MOTOR();
        clsConexionBD& f = gConFiches();
        auto col = [motor](const char* n, int tipo, int s = 0) { return fDefinicionColumna(motor, QString::fromLatin1(n), tipo, s); };
        // Source and target have the same columns, so a difference in what is read back comes from
        // the copy.
        for (const char* t : {"Origen", "Destino"})
            QVERIFY(f.fEjecuta(QStringLiteral("CREATE TABLE %1 (%2, %3, %4, %5)")
                                   .arg(QLatin1String(t), col("Id", 4), col("Texto", 10, 20), col("Fecha", 8), col("Total", 7))));
        const QDate dia(2024, 2, 29);
        QVERIFY(f.fEjecuta(QStringLiteral("INSERT INTO Origen VALUES (?, ?, ?, ?)"), {1, QStringLiteral("Añojo"), dia, 5.5}));
        QVERIFY(f.fEjecuta(QStringLiteral("INSERT INTO Origen VALUES (?, ?, ?, ?)"), {2, QVariant(), QVariant(), QVariant()}));
        QVERIFY(f.fEjecuta(QStringLiteral("INSERT INTO Origen VALUES (?, ?, ?, ?)"), {3, QStringLiteral("x"), dia, 1.0}));
        QStringList leidos;
        double suma = 0;
        const QString consulta = QStringLiteral("SELECT Id, Texto, Fecha, Total FROM Origen WHERE Id <= ? ORDER BY Id");
        const QString inserta = QStringLiteral("INSERT INTO Destino (Id, Texto, Fecha, Total) VALUES (?, ?, ?, ?)");
        // The function is called for each row between its reading and its writing, which is why it
        // can still change what is stored. Here it replaces Total, column 3 counting from 0, with
        // a running sum: 5.5 becomes 10 and the null becomes 20. The bound 2 keeps the third row
        // out.
        QVERIFY2(f.fCopiaFilas(consulta, {2}, inserta,
                               [&](clsFilaCopia& fila) {
                                   leidos << fila.fTexto(1);
                                   suma += 10;
                                   fila.pFijaNumero(3, suma);
                                   return true;
                               }),
                 qPrintable(f.fUltimaDescripcion()));
        QCOMPARE(leidos, (QStringList{QStringLiteral("Añojo"), QString()}));
        QVector<QVector<QVariant>> m;
        long n = 0;
        QVERIFY(f.fDameMatriz(QStringLiteral("SELECT Id, Texto, Fecha, Total FROM Destino ORDER BY Id"), m, n));
        QCOMPARE(n, 2L);
        QCOMPARE(m[0][1].toString(), QStringLiteral("Añojo"));
        // The date is read through fFechaDeValor because the back-ends may hand it over in
        // different forms.
        QCOMPARE(fFechaDeValor(m[0][2]), dia);
        QCOMPARE(m[0][3].toDouble(), 10.0);
        // Nulls have to arrive as nulls and not as empty texts, although the function saw the
        // missing text as an empty string.
        QVERIFY(m[1][1].isNull());
        QVERIFY(m[1][2].isNull());
        QCOMPARE(m[1][3].toDouble(), 20.0);
        // the caller stops at the second row: the first is written, the call answers false
        int vistas = 0;
        QVERIFY(!f.fCopiaFilas(consulta, {3}, inserta, [&](clsFilaCopia&) { return ++vistas < 2; }));
        QCOMPARE(vistas, 2);
        // Two rows from the first copy and one from the stopped one. The row at which the caller
        // answered false is not written, and the one before it is not taken back.
        QCOMPARE(fValor(f, QStringLiteral("SELECT count(*) FROM Destino")), QStringLiteral("3"));
        // an insert of fewer columns than the query gives is refused before any row is written
        QVERIFY(!f.fCopiaFilas(consulta, {3}, QStringLiteral("INSERT INTO Destino (Id) VALUES (?)"), {}));
        QVERIFY(f.fUltimoError() != 0);
        QCOMPARE(fValor(f, QStringLiteral("SELECT count(*) FROM Destino")), QStringLiteral("3"));
    }

    // Rows walked one by one: texts, whole numbers, dates (stored or as text) and nulls as
    // read; a walk stopped by the caller leaves no read open (another connection writes at once);
    // a query that cannot run answers false with its error.
    void leeFilas_data() { motores(); }
    // Reads each kind of column both with a value and null, and then looks at how a walk ends:
    // after its last row, stopped by the caller, or refused at the start.
    void leeFilas() {
        PREPARA_MOTOR();
        clsConexionBD& f = gConFiches();
        auto col = [motor](const char* n, int tipo, int s = 0) { return fDefinicionColumna(motor, QString::fromLatin1(n), tipo, s); };
        QVERIFY(f.fEjecuta(QStringLiteral("CREATE TABLE Leidas (%1, %2, %3, %4)")
                               .arg(col("Id", 4), col("Texto", 10, 20), col("Fecha", 8), col("Cuenta", 4))));
        const QDate dia(2024, 2, 29);
        QVERIFY(f.fEjecuta(QStringLiteral("INSERT INTO Leidas VALUES (?, ?, ?, ?)"), {1, QStringLiteral("Añojo"), dia, 7}));
        QVERIFY(f.fEjecuta(QStringLiteral("INSERT INTO Leidas VALUES (?, ?, ?, ?)"), {2, QVariant(), QVariant(), QVariant()}));
        QVERIFY(f.fEjecuta(QStringLiteral("INSERT INTO Leidas VALUES (?, ?, ?, ?)"), {3, QStringLiteral("x"), dia.addDays(1), 0}));
        QStringList vistos;
        const QString consulta = QStringLiteral("SELECT Id, Texto, Fecha, Cuenta FROM Leidas WHERE Id <= ? ORDER BY Id");
        QVERIFY2(f.fLeeFilas(consulta, {3},
                             [&](const clsFilaLeida& fila) {
                                 // The null of Cuenta is asked for separately: as a number it
                                 // could not be told from the 0 that row 3 really holds. So row 2
                                 // gives "nula" and row 3 gives "0".
                                 vistos << QStringLiteral("%1|%2|%3|%4|%5")
                                               .arg(fila.fEntero(0))
                                               .arg(fila.fTexto(1), fila.fFecha(2).toString(Qt::ISODate))
                                               .arg(fila.fNula(3) ? QStringLiteral("nula") : QString::number(fila.fEntero(3)))
                                               .arg(fila.fNula(1) ? QStringLiteral("sin texto") : QStringLiteral("con texto"));
                                 return true;
                             }),
                 qPrintable(f.fUltimaDescripcion()));
        QCOMPARE(vistos, (QStringList{QStringLiteral("1|Añojo|2024-02-29|7|con texto"), QStringLiteral("2|||nula|sin texto"),
                                      QStringLiteral("3|x|2024-03-01|0|con texto")}));
        // a walk stopped at its first row
        int filas = 0;
        // Stopping is a normal end here and the call still answers true, unlike fCopiaFilas, where
        // a stop gives false.
        QVERIFY(f.fLeeFilas(consulta, {3}, [&](const clsFilaLeida&) { return ++filas < 1; }));
        QCOMPARE(filas, 1);
        {
            // Writes at once from outside. If the stopped walk still held its query open, this
            // update could run into its lock and fail after the short wait set in init().
            clsConexionBD otra;
            QVERIFY(otra.fAbreBD(gRutaFiches()));
            QVERIFY2(otra.fEjecuta(QStringLiteral("UPDATE Leidas SET Cuenta = 8 WHERE Id = 1")),
                     qPrintable(otra.fUltimaDescripcion()));
        }
        QCOMPARE(fValor(f, QStringLiteral("SELECT Cuenta FROM Leidas WHERE Id = 1")), QStringLiteral("8"));
        // No function is given, as the unknown column is refused before there is a row to pass on.
        QVERIFY(!f.fLeeFilas(QStringLiteral("SELECT Nada FROM Leidas"), {}, {}));
        QVERIFY(f.fUltimoError() != 0);
    }

    // A long list's reader on the embedded back-end: a column of repeating texts gives each
    // row its own text through the shared ones, whatever came in the row before (a run of the
    // same text, another text, an empty one, a null, a number); dates and numbers as stored.
    void lectorTextosComunes() {
        clsDatosPrueba datos(MotorBD::SQLite);
        QVERIFY2(datos.fValida(), qPrintable(datos.fError()));
        QVERIFY(fPreparaSesion(datos));
        clsConexionBD& f = gConFiches();
        // Valor is declared without a type, so SQLite keeps what it is given: the number 7 and the
        // text "7" stay different in the file, yet have to give the same text when read.
        QVERIFY(f.fEjecuta(QStringLiteral("CREATE TABLE Repetidas (Id INTEGER, Valor, Fecha TEXT)")));
        // The order is the test: a repeat, a text of the same length that differs by one letter,
        // empty next to null in both directions, and a number beside an empty text. A reader that
        // compares with the row before could go wrong at each of these steps.
        const QVariantList valores{QStringLiteral("RUBIA"), QStringLiteral("RUBIA"), QStringLiteral("RUBIO"),
                                   QStringLiteral(""),      QStringLiteral(""),      QVariant(),
                                   QStringLiteral(""),      7,                       QStringLiteral(""),
                                   QStringLiteral("7"),     2.5,                     QStringLiteral("Añojo"),
                                   QStringLiteral("RUBIA"), QStringLiteral("")};
        for (int i = 0; i < valores.size(); ++i)
            QVERIFY(f.fEjecuta(QStringLiteral("INSERT INTO Repetidas VALUES (?, ?, ?)"),
                               {i, valores[i], i % 2 ? QVariant() : QVariant(QStringLiteral("2024-02-29 00:00:00"))}));
        // The reader is checked by fValida() before the first fSiguiente(): a query that cannot be
        // prepared shows there, and not as a list without rows.
        clsLectorFilas q(f, QStringLiteral("SELECT Id, Valor, Fecha FROM Repetidas ORDER BY Id"), {});
        QVERIFY2(q.fValida(), qPrintable(q.fError()));
        QStringList leidos, esperados;
        while (q.fSiguiente()) {
            // The ids were written as positions in `valores`, so the number read says which value
            // to expect.
            const int i = int(q.fNumero(0));
            // The shared text is read first and then the plain one for the same column: the second
            // read must still find the row's value in place.
            leidos << q.fTextoComun(1) + QLatin1Char('|') + (q.fNulo(1) ? QStringLiteral("nula") : q.fTexto(1)) +
                          QLatin1Char('|') + q.fFecha(2).toString(Qt::ISODate);
            // The expected line is worked out from the value that was written, with null and empty
            // text kept apart by the word "nula". Odd rows had no date and so give an empty one.
            const QVariant& v = valores[i];
            const QString texto = v.isNull() ? QString() : v.toString();
            esperados << texto + QLatin1Char('|') + (v.isNull() ? QStringLiteral("nula") : texto) + QLatin1Char('|') +
                             (i % 2 ? QString() : QStringLiteral("2024-02-29"));
        }
        // fSiguiente() answers false both at the end and on a failure; the empty error text is
        // what shows that the rows really ran out.
        QVERIFY2(q.fError().isEmpty(), qPrintable(q.fError()));
        QCOMPARE(leidos, esperados);
    }

    // The long lists' reader gives every column of every row as the driver's own value reads it
    // (texts with accents, blanks and empty ones, nulls, dates and date-times, numbers, a
    // repeating text), on both back-ends, whatever order the columns are read in.
    void lectorComoLaConsulta_data() { motores(); }
    // Two readers run over the same query on the same connection, step by step: Qt's own QSqlQuery
    // as the measure and clsLectorFilas as the one under test. The texts expected are thus the
    // driver's, whatever form each back-end gives them.
    void lectorComoLaConsulta() {
        PREPARA_MOTOR();
        clsConexionBD& f = gConFiches();
        const auto col = [&](const char* n, int t, int s = 0) {
            return fDefinicionColumna(motor, QString::fromLatin1(n), t, s, false, false);
        };
        QVERIFY(f.fEjecuta(QStringLiteral("CREATE TABLE Leidas2 (%1, %2, %3, %4, %5, %6)")
                               .arg(col("Id", TipoJet::Largo), col("Texto", TipoJet::Texto, 20),
                                    col("Fecha", TipoJet::Fecha), col("Peso", TipoJet::Doble),
                                    col("Nota", TipoJet::Memo), col("Cuenta", TipoJet::Largo))));
        const QVariant nulo;
        const QList<QVariantList> filas{
            {1, QStringLiteral("Añojo"), QDateTime(QDate(2024, 2, 29), QTime(0, 0)), 280.5, QStringLiteral("ü ñ"), 7},
            {2, QStringLiteral("Añojo"), QDateTime(QDate(2024, 3, 31), QTime(2, 30, 15)), 0.1, nulo, nulo},
            {3, QStringLiteral(" RUBIA "), nulo, nulo, QString(QStringLiteral("x")).repeated(300), -3},
            {4, QStringLiteral(""), QDateTime(QDate(1900, 1, 1), QTime(0, 0)), 1e20, QStringLiteral(""), 0},
            {5, nulo, QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)), -0.25, QStringLiteral("l\nínea"), 2147483647},
            {6, QStringLiteral("Añojo"), QDateTime(QDate(1, 1, 1), QTime(0, 0)), 3.0, QStringLiteral("'"), 1}};
        for (const QVariantList& v : filas)
            QVERIFY2(f.fEjecuta(QStringLiteral("INSERT INTO Leidas2 VALUES (?, ?, ?, ?, ?, ?)"), v),
                     qPrintable(f.fUltimaDescripcion()));
        const QString sql = QStringLiteral("SELECT Id, Texto, Fecha, Peso, Nota, Cuenta FROM Leidas2 WHERE Id >= ? ORDER BY Id");
        // Made directly on the Qt database, so it does not pass through the handle; the text
        // therefore has to go through fCalifica by hand before it is prepared.
        QSqlQuery q(f.fBaseQt());
        QVERIFY(q.prepare(f.fCalifica(sql)));
        q.addBindValue(1);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        clsLectorFilas l(f, sql, {1});
        QVERIFY2(l.fValida(), qPrintable(l.fError()));
        int leidas = 0;
        while (l.fSiguiente()) {
            QVERIFY(q.next());
            ++leidas;
            const QString fila = QStringLiteral("row %1").arg(leidas);
            // From the last column to the first, against the order of storage: a reader that could
            // just move forward through a row would fail here.
            for (int c : {5, 4, 3, 2, 1, 0}) {
                const QVariant v = q.value(c);
                // The driver's null is turned into an empty text before comparing, and fNulo is
                // checked apart, so the two cases do not cover for each other.
                const QString texto = v.isNull() ? QString() : v.toString();
                QCOMPARE(l.fNulo(c), v.isNull());
                QVERIFY2(l.fTexto(c) == texto, qPrintable(fila + QStringLiteral(": ") + l.fTexto(c) + QStringLiteral(" / ") + texto));
                QCOMPARE(l.fTextoComun(c), texto);
                // Copied into a byte array for the comparison: what fUtf8 returns is worth using
                // before the reader moves on to another row.
                QCOMPARE(l.fUtf8(c).toByteArray(), texto.toUtf8());
                QCOMPARE(l.fFecha(c), fFechaDeValor(v));
            }
            // Compared with the date that was written and not with the driver's, so an error
            // common to both readers does not go unseen. leidas has been raised already, hence the
            // -1; a null date is an invalid one on both sides.
            QCOMPARE(l.fFecha(2), filas[leidas - 1][2].toDateTime().date());
        }
        QVERIFY2(l.fError().isEmpty(), qPrintable(l.fError()));
        QCOMPARE(leidas, filas.size());
        // The measuring query has to end at the same row, which shows that the reader did not stop
        // early.
        QVERIFY(!q.next());
    }

    void tablasDeTrabajo_data() { motores(); }
    void tablasDeTrabajo() {
        PREPARA_MOTOR();
        clsConexionBD& c = gConFiches2();
        QStringList nombres;
        QVector<int> tipos, tamanos;
        // 51 fields are asked for: the last is beyond the limit of 50 and C3 has a type nobody
        // knows, which leaves 49. The three lists go by position, so they must have the same
        // length.
        for (int i = 1; i <= 51; ++i) {
            nombres << QStringLiteral("C%1").arg(i);
            tipos << (i == 3 ? 99 : 10);  // an unknown type code leaves that field out
            tamanos << 10;
        }
        pCreaTablaTrabajo(QStringLiteral("TempListado"), c, nombres, tipos, tamanos);
        const auto campos = c.fCampos(QStringLiteral("TempListado"));
        QCOMPARE(campos.size(), 49);  // 50 fields at most, one of them refused
        QVERIFY(c.fEjecuta(QStringLiteral("INSERT INTO TempListado (C1) VALUES ('x')")));
        // an existing table (found without regard to case) is only emptied
        pCreaTablaTrabajo(QStringLiteral("templistado"), c, {QStringLiteral("Otro")}, {7}, {0});
        // The second call named other columns, and yet the table keeps its 49: asking again for a
        // table that exists empties it and ignores the new layout.
        QCOMPARE(fValor(c, QStringLiteral("SELECT count(*) FROM TempListado")), QStringLiteral("0"));
        QCOMPARE(c.fCampos(QStringLiteral("TempListado")).size(), 49);

        QVERIFY(pCreaClavePrimaria(QStringLiteral("TempListado"), {QStringLiteral("C1"), QStringLiteral("C2")}));
        // The index is not stored under the plain name PrimaryKey: fNombreIndiceBD makes the real
        // name from table and index, and a search must go through it.
        QVERIFY(c.fExisteIndice(QStringLiteral("TempListado"), fNombreIndiceBD(QStringLiteral("TempListado"), QStringLiteral("PrimaryKey"))));
        // The first insert is accepted and its repeat refused: that proves the key is really in
        // force, and not just listed among the indexes.
        QVERIFY(c.fEjecuta(QStringLiteral("INSERT INTO TempListado (C1, C2) VALUES ('a', 'b')")));
        QVERIFY(!c.fEjecuta(QStringLiteral("INSERT INTO TempListado (C1, C2) VALUES ('a', 'b')")));
        QCOMPARE(c.fUltimoError(), ErrorBD::ClaveDuplicada);
        // a table that already has an index gets no key
        QVERIFY(pCreaIndice(QStringLiteral("Ganado"), {QStringLiteral("FechaAlt")}, QStringLiteral("Libro")));
        // Counted after Libro was made and compared after the call for a key. The call answers
        // true although it adds nothing, so its result does not say whether a key was made.
        const int antes = c.fIndices(QStringLiteral("Ganado")).size();
        QVERIFY(pCreaClavePrimaria(QStringLiteral("Ganado"), {QStringLiteral("Peso")}));
        QCOMPARE(c.fIndices(QStringLiteral("Ganado")).size(), antes);

        // counters and defaults
        pCreaTablaTrabajo(QStringLiteral("TempNum"), c, {QStringLiteral("Num"), QStringLiteral("Fecha"), QStringLiteral("Importe")},
                          {4, 8, 5}, {0, 0, 0});
        // Num is left out of both inserts and numbers itself: the second row gets 2. Fecha, also
        // left out, takes its default of 1 January 1900 and not null; the comparison goes by the
        // start of the text, as what follows the day is of no interest.
        QVERIFY(c.fEjecuta(QStringLiteral("INSERT INTO TempNum (Importe) VALUES (1)")));
        QVERIFY(c.fEjecuta(QStringLiteral("INSERT INTO TempNum (Importe) VALUES (2)")));
        QCOMPARE(fValor(c, QStringLiteral("SELECT max(Num) FROM TempNum")), QStringLiteral("2"));
        QVERIFY(fValor(c, QStringLiteral("SELECT Fecha FROM TempNum")).startsWith(QStringLiteral("1900-01-01")));

        pBorraTabla(c, QStringLiteral("TEMPLISTADO"), gRutaFiches2());
        QVERIFY(!c.fExisteTabla(QStringLiteral("TempListado")));
        // Dropping a table that is not there must pass quietly: the connection stays open and
        // TempNum keeps its rows.
        pBorraTabla(c, QStringLiteral("NoExiste"), gRutaFiches2());
        QVERIFY(c.fEstaAbierta());
        QVERIFY(c.fExiste(QStringLiteral("SELECT 1 FROM TempNum")));
    }

    // Work tables are the session's own: another user's connection on the same files sees none of
    // them, a table of that name left in a file stays as it was, and every handle of the session
    // (one over a file that holds that name too) reaches the session's table.
    void tablasDeSesion_data() { motores(); }
    void tablasDeSesion() {
        PREPARA_MOTOR();
        const QString codigo = fDefinicionColumna(motor, QStringLiteral("Codigo"), TipoJet::Texto, 20);
        // A real table with the name of the coming session table is put in two files, each with
        // the row VIEJA. Reading that word later means that a handle reached a file; reading a
        // count of 2 means that it reached the session.
        for (clsConexionBD* c : {&gConFiches(), &gConTablas()}) {
            QVERIFY(c->fEjecuta(QStringLiteral("CREATE TABLE LinTrabajo (%1)").arg(codigo)));
            QVERIFY(c->fEjecuta(QStringLiteral("INSERT INTO LinTrabajo (Codigo) VALUES ('VIEJA')")));
        }
        const QStringList columnas{QStringLiteral("Codigo"), QStringLiteral("Num")};
        const QVector<int> tipos{TipoJet::Texto, TipoJet::Doble}, tamanos{20, 0};
        clsConexionBD& t = gConFiches2();
        pCreaTablaTrabajo(QStringLiteral("LinTrabajo"), t, columnas, tipos, tamanos);
        QVERIFY(t.fEsTablaSesion(QStringLiteral("lintrabajo")));
        // The key is added to the session's table, not to the files' ones of the same name. The
        // fill with a repeated code relies on it further down.
        QVERIFY(pCreaClavePrimaria(QStringLiteral("LinTrabajo"), {QStringLiteral("Codigo")}));
        int numero = -1;
        QString error;
        // Fills the table from rows in memory. The two last arguments are written by the call: the
        // error's number and its text, as the fill may undo its work before the caller can ask the
        // connection.
        QVERIFY2(fLlenaTablaSesion(t, QStringLiteral("LinTrabajo"), columnas,
                                   {{QStringLiteral("A"), 1.0}, {QStringLiteral("B"), 2.0}}, numero, error),
                 qPrintable(error));
        for (clsConexionBD* c : {&gConFiches(), &gConDatos(), &gConTablas(), &gConEmpresas()})
            QCOMPARE(fValor(*c, QStringLiteral("SELECT count(*) FROM LinTrabajo")), QStringLiteral("2"));
        // A second sign that the session's table is the one described: it has two columns, and the
        // table in the file has one.
        QCOMPARE(gConTablas().fCampos(QStringLiteral("LinTrabajo")).size(), 2);
        QCOMPARE(t.fIndices(QStringLiteral("LinTrabajo")).size(), 1);

        // another user: the files' tables, and a session table of that name of its own
        clsConexionBD otra;
        // Another user on the same file: opened on its own, it shares nothing of the session, so
        // the name LinTrabajo means the file's table until it makes one for itself.
        QVERIFY(otra.fAbreBD(gRutaFiches()));
        QVERIFY(!otra.fEsTablaSesion(QStringLiteral("LinTrabajo")));
        QCOMPARE(fValor(otra, QStringLiteral("SELECT Codigo FROM LinTrabajo")), QStringLiteral("VIEJA"));
        pCreaTablaTrabajo(QStringLiteral("LinTrabajo"), otra, columnas, tipos, tamanos);
        QVERIFY(fLlenaTablaSesion(otra, QStringLiteral("LinTrabajo"), columnas, {{QStringLiteral("C"), 3.0}}, numero, error));
        QCOMPARE(fValor(otra, QStringLiteral("SELECT count(*) FROM LinTrabajo")), QStringLiteral("1"));
        // Both session tables now exist under one name at the same time, with 1 and 2 rows, and
        // neither fill touched the other.
        QCOMPARE(fValor(t, QStringLiteral("SELECT count(*) FROM LinTrabajo")), QStringLiteral("2"));

        // A refused row undoes the whole fill, with its error; the session goes on.
        pCreaTablaTrabajo(QStringLiteral("LinTrabajo"), t, columnas, tipos, tamanos);
        // Making it again has emptied it of A and B, so the 0 after the refused fill can come from
        // nothing but the undo.
        QCOMPARE(fValor(t, QStringLiteral("SELECT count(*) FROM LinTrabajo")), QStringLiteral("0"));
        // The third row repeats X. The first two were good, and they have to go as well: a list is
        // shown whole or not at all.
        QVERIFY(!fLlenaTablaSesion(t, QStringLiteral("LinTrabajo"), columnas,
                                   {{QStringLiteral("X"), 1.0}, {QStringLiteral("Y"), 2.0}, {QStringLiteral("X"), 3.0}},
                                   numero, error));
        QCOMPARE(numero, ErrorBD::ClaveDuplicada);
        QVERIFY(!error.isEmpty());
        // The fill opens and closes a transaction for itself; one left open after the refusal
        // would keep later writes of the session waiting for a commit.
        QVERIFY(!t.fEnTransaccion());
        QCOMPARE(fValor(t, QStringLiteral("SELECT count(*) FROM LinTrabajo")), QStringLiteral("0"));

        // A fill takes no lock on the files: it runs while another user holds the farm file's.
        QVERIFY(gConFiches().fEjecuta(QStringLiteral("INSERT INTO Ganado (Codigo, IdExp) VALUES ('G1', '99')")));
        QVERIFY(otra.fIniciaTransaccion());
        QVERIFY(otra.fEjecuta(QStringLiteral("UPDATE Ganado SET Peso = 1")));
        // Runs between the other user's start and undo, and must stay there: with the lock gone it
        // would prove nothing. Reading Ganado is allowed, and the rows go to the session's table,
        // outside the locked file.
        QVERIFY2(fLlenaTablaSesionConsulta(t, QStringLiteral("LinTrabajo"), columnas,
                                           QStringLiteral("SELECT Codigo, 7 FROM Ganado WHERE IdExp = ?"),
                                           {QStringLiteral("99")}, numero, error),
                 qPrintable(error));
        QVERIFY(otra.fAnulaTransaccion());
        QCOMPARE(fValor(t, QStringLiteral("SELECT Codigo FROM LinTrabajo")), QStringLiteral("G1"));

        // a table made inside a unit that is undone is gone with it
        QVERIFY(t.fIniciaTransaccion());
        // Made inside the open transaction, so that its undo has to take away the table and also
        // the session's record of it; if the name were still noted, later statements would be sent
        // to a table that is gone.
        pCreaTablaTrabajo(QStringLiteral("LinNueva"), t, columnas, tipos, tamanos);
        QVERIFY(t.fEsTablaSesion(QStringLiteral("LinNueva")));
        QVERIFY(t.fAnulaTransaccion());
        QVERIFY(!t.fEsTablaSesion(QStringLiteral("LinNueva")));
        QVERIFY(!t.fExisteTabla(QStringLiteral("LinNueva")));

        // a handle pointed at another farm's file that holds the name reaches the session's too
        {
            // A table of the same name, empty, in farm 07's file. It is the wrong one to reach: a
            // handle that preferred it would find no G1.
            clsConexionBD granja;
            QVERIFY(granja.fAbreBD(datos.fRuta(QStringLiteral("Fiches07.db"))));
            QVERIFY(granja.fEjecuta(QStringLiteral("CREATE TABLE LinTrabajo (%1)").arg(codigo)));
        }
        std::unique_ptr<clsTablaBD> rs;
        bool correcto = false;
        clsAvisos avisos;
        QVERIFY(fConectaExplotacion(QStringLiteral("07"), QStringLiteral("Ganado"), correcto, rs, avisos));
        // Shows that the switch took place: gConFiches now looks at farm 07, while the session's
        // table keeps answering under its name.
        QVERIFY(!gConFiches().fEsPrincipal());
        QCOMPARE(fValor(gConFiches(), QStringLiteral("SELECT Codigo FROM LinTrabajo")), QStringLiteral("G1"));
        // Also a probe: the row goes from the session's table. The rows VIEJA read at the end show
        // that the delete did not fall through to the files.
        QVERIFY(gConFiches().fEjecuta(QStringLiteral("DELETE FROM LinTrabajo")));
        pReconectaExplotacion(QStringLiteral("Ganado"), correcto, rs, avisos);
        QVERIFY(avisos.fVacio());

        // dropped: the files' tables show again, untouched
        pBorraTabla(t, QStringLiteral("LinTrabajo"), gRutaFiches2());
        QVERIFY(!t.fEsTablaSesion(QStringLiteral("LinTrabajo")));
        QCOMPARE(fValor(gConFiches(), QStringLiteral("SELECT Codigo FROM LinTrabajo")), QStringLiteral("VIEJA"));
        QCOMPARE(fValor(gConTablas(), QStringLiteral("SELECT Codigo FROM LinTrabajo")), QStringLiteral("VIEJA"));
        QCOMPARE(gConTablas().fCampos(QStringLiteral("LinTrabajo")).size(), 1);
    }

    // Opening a farm, successfully or not, in one chain: refused codes, a file that is no
    // database, a folder without write permission, and at last farm 07. After each refusal of a
    // real file or folder farm 99 must still be the one in force.
    void abrirExplotacion() {
        clsDatosPrueba datos(MotorBD::SQLite);
        QVERIFY(fPreparaSesion(datos));
        QVERIFY(gConFiches().fEjecuta(QStringLiteral("INSERT INTO Ganado (Codigo, IdExp) VALUES ('V1', '99')")));
        // a file that is not a database
        const QString falso = datos.fRuta(QStringLiteral("Fiches12.db"));
        {
            QFile f(falso);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("esto no es una base de datos, sino texto suficiente para una cabecera");
        }
        // The bytes are kept before the attempt, to compare with those after it: an open that
        // wrote a header or "repaired" the file would change them.
        const QByteArray antes = [&] { QFile f(falso); f.open(QIODevice::ReadOnly); return f.readAll(); }();

        // what each refusal has to tell is handed back (title, icon and text as the dialog shows
        // them), nothing shown
        clsMensajesGuion guion;
        // A code and the text its refusal must give.
        struct Caso { const char* codigo; const char* mensaje; };
        // The expected texts show where each code is stopped. 00, ab and ../9 fail as codes, the
        // last before it could lead out of the data folder; 7 and 55 are accepted as codes, but
        // have no files.
        for (const Caso& caso : {Caso{"00", "Código de Empresa no valido"}, Caso{"ab", "Código de Empresa no valido"},
                                 Caso{"7", "No se encuentran los ficheros de la empresa seleccionada."},
                                 Caso{"../9", "Código de Empresa no valido"},
                                 Caso{"55", "No se encuentran los ficheros de la empresa seleccionada."}}) {
            bool correcto = false;
            clsAvisos avisos;
            fAbreBasesDatos(QString::fromLatin1(caso.codigo), correcto, avisos);
            QVERIFY(!correcto);
            QCOMPARE(fTextosAvisos(avisos), QStringList{QString::fromUtf8(caso.mensaje)});
            QVERIFY(avisos.fAvisos().first().cajaSimple);
            QCOMPARE(avisos.fAvisos().first().icono, 0);
        }
        bool correcto = false;
        // the file that did not open is named, and nothing is made of it
        clsAvisos avisos;
        fAbreBasesDatos(QStringLiteral("12"), correcto, avisos);
        QVERIFY(!correcto);
        QCOMPARE(avisos.fAvisos().size(), 1);
        // fSuelta() hands the notices over and leaves the list empty. That matters because
        // `avisos` is used again below, where each check expects nothing but the newest notice.
        const clsDialogo noAbre = avisos.fSuelta().first();
        QVERIFY2(noAbre.mensaje.contains(QStringLiteral("Fiches12.db")) &&
                     noAbre.mensaje.contains(QStringLiteral("no es una base de datos válida")),
                 qPrintable(noAbre.mensaje));
        QCOMPARE(noAbre.titulo, QStringLiteral("ERROR"));
        QCOMPARE(noAbre.icono, int(Icono::Error));
        QCOMPARE(noAbre.texto,
                 QStringLiteral("No se ha abierto la explotación 12. No se ha creado ni modificado ningún fichero."));
        // the old farm still answers, and the bad file is untouched
        QCOMPARE(fValor(gConFiches(), QStringLiteral("SELECT Codigo FROM Ganado")), QStringLiteral("V1"));
        // Reading V1 could still work on a connection half closed; a write proves that the old
        // farm is fully in use after the failed change.
        QVERIFY(gConFiches().fEjecuta(QStringLiteral("INSERT INTO Ganado (Codigo, IdExp) VALUES ('V2', '99')")));
        QVERIFY(gRutaFiches().endsWith(QStringLiteral("Fiches99.db")));
        QFile f(falso);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), antes);
        // a data folder that cannot be written (by its mode, for root too) is named, and the
        // farm in force stays
        const QString carpeta = QFileInfo(gRutaFiches()).absolutePath();
        // Kept to be put back: the folder has to be writable again for the rest of the test and
        // for its removal.
        const QFileDevice::Permissions permisos = QFile::permissions(carpeta);
        QVERIFY(QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        fAbreBasesDatos(QStringLiteral("07"), correcto, avisos);
        // Put back straight after the call and before its result is checked. A check that fails
        // returns from the test, and the folder would then stay read-only.
        QVERIFY(QFile::setPermissions(carpeta, permisos));
        QVERIFY(!correcto);
        QCOMPARE(fTextosAvisos(avisos), QStringList{QStringLiteral("La carpeta ") + carpeta + QStringLiteral(" es de solo lectura")});
        // Empties the list of the notice just checked, so that fVacio() after the good opening
        // speaks for that opening alone.
        avisos.fSuelta();
        QVERIFY(gRutaFiches().endsWith(QStringLiteral("Fiches99.db")));

        fAbreBasesDatos(QStringLiteral("07"), correcto, avisos);
        QVERIFY(correcto);
        QVERIFY(avisos.fVacio());
        QVERIFY(guion.dialogos().isEmpty());
        QVERIFY(gRutaFiches().endsWith(QStringLiteral("Fiches07.db")));
        // No Ganado here, as the table was made in farm 99's file alone: the handle really changed
        // file. ContadorHojas keeps its value across the change, so gConTablas reaches the same
        // data for both farms.
        QVERIFY(!gConFiches().fExisteTabla(QStringLiteral("Ganado")));
        QCOMPARE(fValor(gConTablas(), QStringLiteral("SELECT UltHoja FROM ContadorHojas")), QStringLiteral("1"));
    }

    // The rows of a fill reach the session's table as they were given, texts of any script and
    // length one after another in the same column, dates with and without a time of day.
    void valoresDeTablaSesion_data() { motores(); }
    void valoresDeTablaSesion() {
        PREPARA_MOTOR();
        const QStringList columnas{QStringLiteral("Texto"), QStringLiteral("Fecha"), QStringLiteral("Num")};
        clsConexionBD& t = gConFiches2();
        pCreaTablaTrabajo(QStringLiteral("LinValores"), t, columnas, {TipoJet::Texto, TipoJet::Fecha, TipoJet::Doble},
                          {40, 0, 0});
        // The longest text comes first and shorter ones of other scripts after it, with a null in
        // between: a buffer reused from row to row would leave remains of the text before. One of
        // them holds a character outside the 16-bit range, which takes two units in a QString.
        const QVariantList textos{QString(40, QLatin1Char('L')), QStringLiteral("ñandú é"), QStringLiteral("a"),
                                  QStringLiteral("\U0001D11E clave"), QVariant(), QStringLiteral("Ω"),
                                  QStringLiteral("   con blancos  "), QStringLiteral("O'Brien; --")};
        const QVariantList fechas{QDate(2024, 2, 29), QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58)), QVariant(),
                                  QDate(1900, 1, 1)};
        QVector<QVector<QVariant>> filas;
        // 61 rows go round 8 texts and 4 dates, seven full turns and five rows more, so the fill
        // does not end on a full turn. Num holds the row's number, and reading by it gives back
        // the order of `filas`.
        for (int k = 0; k < 61; ++k) filas.append({textos.at(k % textos.size()), fechas.at(k % fechas.size()), double(k)});
        int numero = -1;
        QString error;
        QVERIFY2(fLlenaTablaSesion(t, QStringLiteral("LinValores"), columnas, filas, numero, error), qPrintable(error));
        QVector<QVector<QVariant>> m;
        long n = 0;
        QVERIFY(t.fDameMatriz(QStringLiteral("SELECT Texto, Fecha, Num FROM LinValores ORDER BY Num"), {}, m, n));
        QCOMPARE(m.size(), filas.size());
        for (int k = 0; k < m.size(); ++k) {
            const QVariant& texto = filas[k][0];
            // Null is compared apart from the text, since a null and an empty text give the same
            // string on the next line.
            QCOMPARE(m[k][0].isNull(), texto.isNull());
            QCOMPARE(m[k][0].toString(), texto.toString());
            const QVariant& fecha = filas[k][1];
            QCOMPARE(m[k][1].isNull(), fecha.isNull());
            // the embedded back-end gives its stored text, the server a date-time
            const QDateTime leida = m[k][1].typeId() == QMetaType::QString
                                        ? QDateTime::fromString(m[k][1].toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                        : m[k][1].toDateTime();
            // A plain day is compared as a moment too: 29 February 2024 has to come back as
            // midnight of that day. Rows without a date were settled by the null check.
            if (!fecha.isNull()) QCOMPARE(leida, fecha.toDateTime());
            QCOMPARE(m[k][2].toDouble(), double(k));
        }
    }

    void otraExplotacion_data() { motores(); }
    void otraExplotacion() {
        PREPARA_MOTOR();
        QVERIFY(gConFiches().fEjecuta(QStringLiteral("INSERT INTO Ganado (Codigo, IdExp) VALUES ('P1', '99')")));
        clsConexionBD otra;
        QVERIFY(otra.fAbreBD(datos.fRuta(QStringLiteral("Fiches07.db"))));
        // The types are written out here because the table is made through a connection of its
        // own: on the server both columns become text, on SQLite the replacements change nothing.
        QVERIFY(otra.fEjecuta(QStringLiteral("CREATE TABLE Ganado (Codigo VARCHAR(20), IdExp VARCHAR(3))")
                                  .replace(QStringLiteral("VARCHAR(20)"), motor == MotorBD::SQLite ? QStringLiteral("VARCHAR(20)") : QStringLiteral("text"))
                                  .replace(QStringLiteral("VARCHAR(3)"), motor == MotorBD::SQLite ? QStringLiteral("VARCHAR(3)") : QStringLiteral("text"))));
        QVERIFY(otra.fEjecuta(QStringLiteral("INSERT INTO Ganado VALUES ('S1', '07'), ('S2', '07')")));
        // Closed before the session goes to that file, so that what follows is read through the
        // session's handles with no other user on it.
        otra.pCierraBD();

        std::unique_ptr<clsTablaBD> rs;
        bool correcto = false;
        clsAvisos avisos;
        // Points gConFiches at farm 07 and leaves `rs` open on its Ganado. gConDatos stays with
        // the working farm, so both farms can be reached at the same time; the 2 records are S1
        // and S2, not P1.
        QVERIFY(fConectaExplotacion(QStringLiteral("07"), QStringLiteral("Ganado"), correcto, rs, avisos));
        QVERIFY(correcto);
        QCOMPARE(rs->mNumRegistros(), 2L);
        // one transaction covers the working farm and the other one
        QVERIFY(gConFiches().fIniciaTransaccion());
        QVERIFY(gConFiches().fEjecuta(QStringLiteral("DELETE FROM Ganado WHERE Codigo = 'S1'")));
        // The transaction was begun on gConFiches, but this delete goes to farm 99 through
        // gConDatos. The undo has to restore both: S1 is back in the count of 2, and P1 is found
        // after the return.
        QVERIFY(gConDatos().fEjecuta(QStringLiteral("DELETE FROM Ganado WHERE Codigo = 'P1'")));
        QVERIFY(gConFiches().fAnulaTransaccion());
        QCOMPARE(fValor(gConFiches(), QStringLiteral("SELECT count(*) FROM Ganado")), QStringLiteral("2"));
        // Brings gConFiches and the record set back to the working farm; `rs` is made anew, and
        // now shows the single row P1.
        pReconectaExplotacion(QStringLiteral("Ganado"), correcto, rs, avisos);
        QVERIFY(correcto);
        QVERIFY(avisos.fVacio());
        QCOMPARE(rs->mNumRegistros(), 1L);
        QCOMPARE(rs->fValor(QStringLiteral("Codigo")).toString(), QStringLiteral("P1"));

        // a farm without its file: the notice handed back, nothing shown
        clsMensajesGuion guion;
        // Farm 33 has no file. The refusal must come before the handles are moved: gConFiches is
        // still the main one afterwards, and P1 can be read through it.
        QVERIFY(!fConectaExplotacion(QStringLiteral("33"), QStringLiteral("Ganado"), correcto, rs, avisos));
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fTextosAvisos(avisos), QStringList{QStringLiteral("No Existe la Explotacion: 33")});
        QCOMPARE(avisos.fAvisos().first().titulo, QStringLiteral("No se encontro explotación"));
        QCOMPARE(avisos.fAvisos().first().texto, QStringLiteral("La operacion será cancelada"));
        QCOMPARE(avisos.fAvisos().first().icono, int(Icono::Aviso));
        QVERIFY(gConFiches().fEsPrincipal());
        QCOMPARE(fValor(gConFiches(), QStringLiteral("SELECT Codigo FROM Ganado")), QStringLiteral("P1"));
    }

    // Runs after a test that failed or was skipped as well, so a session does not reach into the
    // next test. The locals of the test, `datos` among them, are gone by then, and some tests
    // opened no session at all.
    void cleanup() { pCierraSesionPrueba(); }
};

// The child of procesoMuertoAntesDeConfirmar: writes the three files in one transaction and
// dies before committing.
static int fHijoSinConfirmar(const QString& carpeta) {
    // The child begins with no configuration, as no test has set it up: it starts from a blank one
    // and gives it the folder before opening the farm, since the files are looked for there.
    tConfiguracion& cfg = gConfiguracion();
    cfg = fConfiguracionEnBlanco();
    pPonCaminoDatos(cfg, carpeta);
    bool correcto = false;
    clsAvisos avisos;
    fAbreBasesDatos(QStringLiteral("99"), correcto, avisos);
    // Exit code 1 tells the parent that the farm did not open; 2, below, that a write failed. With
    // 3 the writes were done, and that is the one code the parent accepts, as otherwise finding
    // nothing in the files would prove nothing.
    if (!correcto) return 1;
    gConFiches().fIniciaTransaccion();
    const bool ok = gConFiches().fEjecuta(QStringLiteral("INSERT INTO Ganado (Codigo, IdExp) VALUES ('K1', '99')")) &&
                    gConTablas().fEjecuta(QStringLiteral("UPDATE ContadorHojas SET UltHoja = 9")) &&
                    gConEmpresas().fEjecuta(QStringLiteral("UPDATE Explotaciones SET Machos = 9"));
    // Ends the process on the spot: no destructors and no exit handlers run, so no connection gets
    // the chance to undo or confirm in good order. A plain return would close things properly and
    // test something else.
    _exit(ok ? 3 : 2);
}

// Written by hand and not with Qt's macro because of the second role of the executable. The
// application object comes first, as both roles use Qt's database drivers and the tests ask it for
// the path of the executable.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString carpeta = qEnvironmentVariable("PRADOMAR_HIJO_CARPETA");
    // Decided before the test object exists: the child runs no tests, and so cannot start children
    // of its own.
    if (!carpeta.isEmpty()) return fHijoSinConfirmar(carpeta);
    tst_conexion t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_conexion.moc"
