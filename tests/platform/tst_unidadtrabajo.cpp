// The unit of work under load and faults: the transaction flag, savepoints, the counter
// primitives, no catalogue read inside a unit, two processes drawing numbers from one counter on
// both back-ends, a holder that keeps the lock for less than the wait, and processes killed in
// the middle of commits over the three files.

#include <sqlite3.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QThread>

#include "clsDatosPrueba.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"

namespace {

QString fValor(clsConexionBD& c, const QString& sql) {
    QString v;
    c.fDameValor(sql, v);
    return v;
}

// A farm file with the rows and an attached shared file with the counter and the total, as the
// program lays them out.
bool fPreparaContador(const QString& ruta, const QString& rutaTablas) {
    clsConexionBD f, t;
    if (!f.fCreaBD(ruta) || !t.fCreaBD(rutaTablas)) return false;
    return f.fEjecuta(QStringLiteral("CREATE TABLE Numeros (Numero INTEGER PRIMARY KEY, Proceso INTEGER)")) &&
           t.fEjecuta(QStringLiteral("CREATE TABLE Contador (Id INTEGER PRIMARY KEY, Ultimo INTEGER)")) &&
           t.fEjecuta(QStringLiteral("CREATE TABLE Totales (Id INTEGER PRIMARY KEY, Total INTEGER)")) &&
           t.fEjecuta(QStringLiteral("INSERT INTO Contador VALUES (1, 0)")) &&
           t.fEjecuta(QStringLiteral("INSERT INTO Totales VALUES (1, 0)"));
}

// One unit of the counter loop: draw, insert the row, add to the total, commit.
int fUnidadContador(clsConexionBD& f, clsConexionBD& t, int proceso, qint64& numero) {
    UnidadTrabajo u(f);
    if (!u.fValida()) return f.fUltimoError() ? f.fUltimoError() : -1;
    if (!fSiguienteNumero(t, QStringLiteral("Contador"), QStringLiteral("Ultimo"), QStringLiteral("Id = ?"), {1},
                          numero))
        return t.fUltimoError() ? t.fUltimoError() : -2;
    if (!f.fEjecuta(QStringLiteral("INSERT INTO Numeros (Numero, Proceso) VALUES (?, ?)"), {numero, proceso}))
        return f.fUltimoError() ? f.fUltimoError() : -3;
    if (!t.fEjecuta(QStringLiteral("UPDATE Totales SET Total = Total + 1 WHERE Id = 1")))
        return t.fUltimoError() ? t.fUltimoError() : -4;
    if (!u.fConfirma()) return f.fUltimoError() ? f.fUltimoError() : -5;
    return 0;
}

// The child of dosProcesos: the counter loop for a given time; prints every number it committed
// and, last, its commits and failures.
int fHijoContador() {
    const QString ruta = qEnvironmentVariable("PRADOMAR_HIJO_RUTA");
    const QString tablas = qEnvironmentVariable("PRADOMAR_HIJO_TABLAS");
    const int ms = qEnvironmentVariableIntValue("PRADOMAR_HIJO_MS");
    const int proceso = qEnvironmentVariableIntValue("PRADOMAR_HIJO_ID");
    clsConexionBD f, t;
    if (!f.fAbreBD(ruta) || !t.fAbreBDSobre(f, tablas)) return 2;
    QTextStream out(stdout);
    out << "LISTO" << Qt::endl;
    QVector<qint64> hechos;
    int bloqueos = 0, otros = 0;
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < ms) {
        qint64 n = 0;
        const int r = fUnidadContador(f, t, proceso, n);
        if (r == 0) hechos << n;
        else if (r == ErrorBD::Bloqueado) ++bloqueos;
        else ++otros;
    }
    for (qint64 n : hechos) out << "N " << n << '\n';
    out << "R " << hechos.size() << ' ' << bloqueos << ' ' << otros << Qt::endl;
    return 0;
}

// The child of bloqueoCorto: holds a unit (and the write lock) for a while, then commits.
int fHijoRetiene() {
    clsConexionBD f, t;
    if (!f.fAbreBD(qEnvironmentVariable("PRADOMAR_HIJO_RUTA")) ||
        !t.fAbreBDSobre(f, qEnvironmentVariable("PRADOMAR_HIJO_TABLAS")))
        return 2;
    UnidadTrabajo u(f);
    if (!u.fValida() || !t.fEjecuta(QStringLiteral("UPDATE Totales SET Total = Total + 100"))) return 3;
    QTextStream(stdout) << "LISTO" << Qt::endl;
    QThread::msleep(qEnvironmentVariableIntValue("PRADOMAR_HIJO_MS"));
    return u.fConfirma() ? 0 : 4;
}

// The three files of an installation, small: a row per unit in the farm file, the unit's number
// in the shared tables and in the farms file.
bool fPreparaTresFicheros(const QString& carpeta) {
    clsConexionBD f, t, e;
    return f.fCreaBD(carpeta + QStringLiteral("/Fiches99.db")) && t.fCreaBD(carpeta + QStringLiteral("/Tablas.db")) &&
           e.fCreaBD(carpeta + QStringLiteral("/Empresas.db")) &&
           f.fEjecuta(QStringLiteral("CREATE TABLE Filas (V INTEGER PRIMARY KEY, Relleno TEXT)")) &&
           t.fEjecuta(QStringLiteral("CREATE TABLE Cuenta (V INTEGER)")) &&
           t.fEjecuta(QStringLiteral("INSERT INTO Cuenta VALUES (0)")) &&
           e.fEjecuta(QStringLiteral("CREATE TABLE CuentaE (V INTEGER)")) &&
           e.fEjecuta(QStringLiteral("INSERT INTO CuentaE VALUES (0)"));
}

// The child of procesosMuertos: units over the three files until it is killed.
int fHijoMuerte() {
    clsConexionesExplotacion con;
    if (!fAbreConexionesExplotacion(qEnvironmentVariable("PRADOMAR_HIJO_RUTA"), QStringLiteral("99"), con)) return 2;
    QTextStream(stdout) << "LISTO" << Qt::endl;
    const QString relleno(600, QLatin1Char('x'));  // rows that spread over pages
    for (;;) {
        UnidadTrabajo u(*con.fiches);
        qint64 v = 0;
        if (!u.fValida() ||
            !fSiguienteNumero(*con.tablas, QStringLiteral("Cuenta"), QStringLiteral("V"), QString(), {}, v) ||
            !con.fiches->fEjecuta(QStringLiteral("INSERT INTO Filas (V, Relleno) VALUES (?, ?)"), {v, relleno}) ||
            !con.empresas->fEjecuta(QStringLiteral("UPDATE CuentaE SET V = ?"), {v}) || !u.fConfirma())
            return 3;
    }
}

struct Resultado {
    QVector<qint64> numeros;
    int commits = 0, bloqueos = 0, otros = 0;
};

Resultado fLeeHijo(QProcess& p) {
    Resultado r;
    const QList<QByteArray> lineas = p.readAllStandardOutput().split('\n');
    for (const QByteArray& l : lineas) {
        const QList<QByteArray> partes = l.trimmed().split(' ');
        if (partes.value(0) == "N") r.numeros << partes.value(1).toLongLong();
        if (partes.value(0) == "R" && partes.size() == 4) {
            r.commits = partes[1].toInt();
            r.bloqueos = partes[2].toInt();
            r.otros = partes[3].toInt();
        }
    }
    return r;
}

// Reads the child's lines up to "LISTO" (true), or until it ends without it (false).
bool fEsperaListo(QProcess& p) {
    for (;;) {
        while (p.canReadLine())
            if (p.readLine().startsWith("LISTO")) return true;
        if (!p.waitForReadyRead(-1)) return false;
    }
}

void pArranca(QProcess& p, const QString& modo, const QMap<QString, QString>& variables) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // the children write as the program does, waiting for the disk: a commit over several files
    // is atomic only then (with synchronous=OFF SQLite commits each file on its own)
    env.remove(QStringLiteral("PRADOMAR_SQLITE_SYNC"));
    env.insert(QStringLiteral("PRADOMAR_HIJO_MODO"), modo);
    for (auto it = variables.begin(); it != variables.end(); ++it) env.insert(it.key(), it.value());
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), {});
}

// Statements SQLite runs on a connection, as it runs them.
int fTraza(unsigned, void* dato, void* p, void*) {
    auto* lista = static_cast<QStringList*>(dato);
    if (char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(p))) {
        lista->append(QString::fromUtf8(sql));
        sqlite3_free(sql);
    }
    return 0;
}

}  // namespace

class tst_UnidadTrabajo : public QObject {
    Q_OBJECT

    // The two back-ends: a path for each file of a counter set.
    void motores() {
        QTest::addColumn<bool>("servidor");
        QTest::newRow("sqlite") << false;
        if (clsDatosPrueba::fHayServidor()) QTest::newRow("postgresql") << true;
    }
    QTemporaryDir m_dir;
    int m_juego = 0;
    bool fRutas(bool servidor, QString& ruta, QString& tablas) {
        const QString nombre = QStringLiteral("Cuenta%1x%2").arg(QCoreApplication::applicationPid()).arg(++m_juego);
        if (servidor) {
            const QString base = QStringLiteral("pgsql:") + qEnvironmentVariable("PRADOMAR_TEST_PG") + QLatin1Char('/');
            ruta = base + nombre + QStringLiteral(".db");
            tablas = base + nombre + QStringLiteral("T.db");
        } else {
            ruta = m_dir.filePath(nombre + QStringLiteral(".db"));
            tablas = m_dir.filePath(nombre + QStringLiteral("T.db"));
        }
        return fPreparaContador(ruta, tablas);
    }
    // A new counter set, opened as the program opens a farm: the farm file with the shared
    // file attached.
    bool fAbreJuego(bool servidor, QString& ruta, QString& tablas, clsConexionBD& f, clsConexionBD& t) {
        return fRutas(servidor, ruta, tablas) && f.fAbreBD(ruta) && t.fAbreBDSobre(f, tablas);
    }
    void pQuitaEsquemas(const QString& ruta, const QString& tablas) {
        if (!clsConexionBD::fEsRutaServidor(ruta)) return;
        clsConexionBD c;
        if (!c.fAbreBD(ruta)) return;
        c.fEjecuta(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(clsConexionBD::fEsquemaDeFichero(tablas)));
        c.fEjecuta(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(clsConexionBD::fEsquemaDeFichero(ruta)));
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The flag is on while the outermost unit is open; a unit inside it is a savepoint that
    // rolls back alone; the destructor rolls back.
    void banderaYPuntosDeGuardado_data() { motores(); }
    void banderaYPuntosDeGuardado() {
        QFETCH(bool, servidor);
        QString ruta, tablas;
        clsConexionBD f, t;
        QVERIFY(fAbreJuego(servidor, ruta, tablas, f, t));
        QVERIFY(!fEnTransaccion());
        {
            UnidadTrabajo exterior(f);
            QVERIFY(exterior.fValida() && exterior.fEsExterior());
            QVERIFY(fEnTransaccion());
            QVERIFY(f.fEjecuta(QStringLiteral("INSERT INTO Numeros VALUES (1, 0)")));
            {
                UnidadTrabajo dentro(t);
                QVERIFY(dentro.fValida() && !dentro.fEsExterior());
                QVERIFY(t.fEjecuta(QStringLiteral("UPDATE Totales SET Total = 50")));
            }  // rolled back alone
            QVERIFY(fEnTransaccion());
            QVERIFY(exterior.fConfirma());
            QVERIFY(!fEnTransaccion());
        }
        QCOMPARE(fValor(t, QStringLiteral("SELECT Total FROM Totales")), QStringLiteral("0"));
        QCOMPARE(fValor(f, QStringLiteral("SELECT count(*) FROM Numeros")), QStringLiteral("1"));
        {
            UnidadTrabajo sinConfirmar(f);
            QVERIFY(f.fEjecuta(QStringLiteral("DELETE FROM Numeros")));
        }
        QVERIFY(!fEnTransaccion());
        QCOMPARE(fValor(f, QStringLiteral("SELECT count(*) FROM Numeros")), QStringLiteral("1"));
        pQuitaEsquemas(ruta, tablas);
    }

    // The counter primitives: nothing outside a unit, nothing written when the row is missing,
    // a counter kept as text keeps its width, highest + 1.
    void primitivas_data() { motores(); }
    void primitivas() {
        QFETCH(bool, servidor);
        QString ruta, tablas;
        clsConexionBD f, t;
        QVERIFY(fAbreJuego(servidor, ruta, tablas, f, t));
        QVERIFY(t.fEjecuta(QStringLiteral("CREATE TABLE Texto (Id INTEGER, Ult VARCHAR(5))")));
        QVERIFY(t.fEjecuta(QStringLiteral("INSERT INTO Texto VALUES (1, '00041')")));
        QVERIFY(f.fEjecuta(QStringLiteral("CREATE TABLE Reales (Id INTEGER, Valor DOUBLE PRECISION)")));
        qint64 n = -1;
        QVERIFY(!fSiguienteNumero(t, QStringLiteral("Contador"), QStringLiteral("Ultimo"), QStringLiteral("Id = ?"), {1}, n));
        QCOMPARE(n, qint64(0));
        {
            UnidadTrabajo u(f);
            QVERIFY(!fSiguienteNumero(t, QStringLiteral("Contador"), QStringLiteral("Ultimo"), QStringLiteral("Id = ?"),
                                      {7}, n));
            QVERIFY(fSiguienteNumero(t, QStringLiteral("Texto"), QStringLiteral("Ult"), QStringLiteral("Id = ?"), {1}, n));
            QCOMPARE(n, qint64(42));
            QVERIFY(fSiguienteNumero(t, QStringLiteral("Contador"), QStringLiteral("Ultimo"), QStringLiteral("Id = ?"),
                                     {1}, n, 5));
            QCOMPARE(n, qint64(5));
            QVERIFY(f.fEjecuta(QStringLiteral("INSERT INTO Numeros VALUES (8, 1), (3, 1)")));
            QVERIFY(fSiguienteMayor(f, QStringLiteral("Numeros"), QStringLiteral("Numero"), QStringLiteral("Proceso = ?"),
                                    {1}, n, QStringLiteral("SELECT Id FROM Contador WHERE Id = ?"), {1}));
            QCOMPARE(n, qint64(9));
            QVERIFY(fSiguienteMayor(f, QStringLiteral("Numeros"), QStringLiteral("Numero"), QStringLiteral("Proceso = ?"),
                                    {2}, n));
            QCOMPARE(n, qint64(1));
            // a real column past 100,000 (whose text reads 1e+05) still counts on
            QVERIFY(f.fEjecuta(QStringLiteral("INSERT INTO Reales VALUES (1, 100000), (2, 250000), (2, 1000000)")));
            QVERIFY(fSiguienteNumero(f, QStringLiteral("Reales"), QStringLiteral("Valor"), QStringLiteral("Id = ?"), {1}, n));
            QCOMPARE(n, qint64(100001));
            QVERIFY(fSiguienteMayor(f, QStringLiteral("Reales"), QStringLiteral("Valor"), QStringLiteral("Id = ?"), {2}, n));
            QCOMPARE(n, qint64(1000001));
            QVERIFY(u.fConfirma());
        }
        QCOMPARE(fValor(t, QStringLiteral("SELECT Ult FROM Texto")), QStringLiteral("00042"));
        QCOMPARE(fValor(t, QStringLiteral("SELECT Ultimo FROM Contador")), QStringLiteral("5"));
        pQuitaEsquemas(ruta, tablas);
    }

    // No statement inside a unit reads the catalogue, also on a handle over an attached file
    // whose names are qualified; the cache follows a table made in the unit.
    void sinCatalogoDentroDeUnaUnidad() {
        QString ruta, tablas;
        clsConexionBD f, t;
        QVERIFY(fAbreJuego(false, ruta, tablas, f, t));
        QStringList trazas;
        const QVariant h = f.fBaseQt().driver()->handle();
        sqlite3* bd = *static_cast<sqlite3* const*>(h.constData());
        sqlite3_trace_v2(bd, SQLITE_TRACE_STMT, &fTraza, &trazas);
        {
            UnidadTrabajo u(f);
            qint64 n = 0;
            QVERIFY(fSiguienteNumero(t, QStringLiteral("Contador"), QStringLiteral("Ultimo"), QStringLiteral("Id = ?"), {1}, n));
            QVERIFY(f.fEjecuta(QStringLiteral("INSERT INTO Numeros VALUES (?, 1)"), {n}));
            QVERIFY(t.fEjecuta(QStringLiteral("UPDATE Totales SET Total = Total + 1 WHERE Id = 1")));
            QVERIFY(u.fConfirma());
        }
        for (const QString& s : std::as_const(trazas))
            QVERIFY2(!s.contains(QLatin1String("sqlite_master")) && !s.contains(QLatin1String("schema_version")),
                     qPrintable(s));
        QVERIFY(!trazas.filter(QStringLiteral("INSERT INTO Numeros")).isEmpty());  // the trace saw the unit
        // a table made through the connection is qualified at once
        QVERIFY(t.fEjecuta(QStringLiteral("CREATE TABLE Otra (a INTEGER)")));
        QVERIFY(t.fEjecuta(QStringLiteral("INSERT INTO Otra VALUES (4)")));
        QCOMPARE(fValor(t, QStringLiteral("SELECT a FROM Otra")), QStringLiteral("4"));
        QVERIFY(t.fCalifica(QStringLiteral("SELECT a FROM Otra")).contains(t.mEsquema() + QStringLiteral(".Otra")));
        sqlite3_trace_v2(bd, 0, nullptr, nullptr);
    }

    // A holder that keeps the write lock for less than the wait: the unit waits and gets in;
    // with a shorter wait it answers 3260 with nothing written.
    void bloqueoCorto() {
        QString ruta, tablas;
        QVERIFY(fRutas(false, ruta, tablas));
        for (const int espera : {5000, 150}) {
            QProcess p;
            pArranca(p, QStringLiteral("retiene"),
                     {{QStringLiteral("PRADOMAR_HIJO_RUTA"), ruta}, {QStringLiteral("PRADOMAR_HIJO_TABLAS"), tablas},
                      {QStringLiteral("PRADOMAR_HIJO_MS"), QStringLiteral("700")}});
            QVERIFY(fEsperaListo(p));
            const int antes = clsConexionBD::sEsperaBloqueoMs;
            clsConexionBD::sEsperaBloqueoMs = espera;
            clsConexionBD f, t;
            QVERIFY(f.fAbreBD(ruta));
            QVERIFY(t.fAbreBDSobre(f, tablas));
            clsConexionBD::sEsperaBloqueoMs = antes;
            qint64 n = 0;
            const int r = fUnidadContador(f, t, 9, n);
            QVERIFY(p.waitForFinished(10000));
            QCOMPARE(p.exitCode(), 0);
            if (espera == 5000) {
                QCOMPARE(r, 0);
            } else {
                QCOMPARE(r, ErrorBD::Bloqueado);
                QCOMPARE(fValor(f, QStringLiteral("SELECT count(*) FROM Numeros WHERE Proceso = 9")), QStringLiteral("1"));
            }
        }
    }

    // Two processes run the counter loop on one counter: no number repeated or lost, every
    // commit reported as done is there, no 3260 on SQLite while the other holds the lock for
    // less than the wait, and neither starves the other.
    void dosProcesos_data() { motores(); }
    void dosProcesos() {
        QFETCH(bool, servidor);
        QString ruta, tablas;
        QVERIFY(fRutas(servidor, ruta, tablas));
        const QString ms = qEnvironmentVariable("PRADOMAR_CONTADOR_MS", QStringLiteral("3000"));
        QProcess a, b;
        for (auto [p, id] : {std::pair{&a, 1}, std::pair{&b, 2}})
            pArranca(*p, QStringLiteral("contador"),
                     {{QStringLiteral("PRADOMAR_HIJO_RUTA"), ruta}, {QStringLiteral("PRADOMAR_HIJO_TABLAS"), tablas},
                      {QStringLiteral("PRADOMAR_HIJO_MS"), ms}, {QStringLiteral("PRADOMAR_HIJO_ID"), QString::number(id)}});
        QVERIFY(a.waitForFinished(ms.toInt() + 60000));
        QVERIFY(b.waitForFinished(ms.toInt() + 60000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);
        const Resultado ra = fLeeHijo(a), rb = fLeeHijo(b);
        QCOMPARE(ra.numeros.size(), ra.commits);
        QCOMPARE(rb.numeros.size(), rb.commits);
        qInfo() << "commits" << ra.commits << rb.commits << "3260" << ra.bloqueos << rb.bloqueos << "others"
                << ra.otros << rb.otros;
        QVERIFY(ra.commits > 0 && rb.commits > 0);
        QSet<qint64> todos;
        for (qint64 n : ra.numeros + rb.numeros) {
            QVERIFY2(!todos.contains(n), qPrintable(QStringLiteral("number %1 drawn twice").arg(n)));
            todos.insert(n);
        }
        clsConexionBD f, t;
        QVERIFY(f.fAbreBD(ruta));
        QVERIFY(t.fAbreBDSobre(f, tablas));
        QVector<QVector<QVariant>> filas;
        long n = 0;
        QVERIFY(f.fDameMatriz(QStringLiteral("SELECT Numero FROM Numeros ORDER BY Numero"), filas, n));
        QSet<qint64> guardados;
        for (const auto& fila : filas) guardados.insert(fila.value(0).toLongLong());
        QCOMPARE(guardados, todos);  // every commit reported is there, and only those
        const qint64 total = todos.size();
        QCOMPARE(fValor(t, QStringLiteral("SELECT Ultimo FROM Contador")).toLongLong(), total);  // none lost
        QCOMPARE(fValor(t, QStringLiteral("SELECT Total FROM Totales")).toLongLong(), total);
        QCOMPARE(fValor(f, QStringLiteral("SELECT max(Numero) FROM Numeros")).toLongLong(), total);
        if (!servidor) {
            QCOMPARE(ra.bloqueos, 0);
            QCOMPARE(rb.bloqueos, 0);
        }
        QCOMPARE(ra.otros + rb.otros, 0);
        QVERIFY2(ra.commits <= 3 * rb.commits && rb.commits <= 3 * ra.commits,
                 qPrintable(QStringLiteral("%1 against %2 commits").arg(ra.commits).arg(rb.commits)));
        f.pCierraBD();
        pQuitaEsquemas(ruta, tablas);
    }

    // A process killed at random points of units over the three files, again and again: the files
    // stay consistent and sound, and the next open leaves no orphaned super-journal.
    void procesosMuertos() {
        QTemporaryDir dir;
        QVERIFY(fPreparaTresFicheros(dir.path()));
        const int veces = qEnvironmentVariableIntValue("PRADOMAR_MUERTES") > 0
                              ? qEnvironmentVariableIntValue("PRADOMAR_MUERTES")
                              : 100;
        int huerfanosQuitados = 0;
        for (int i = 0; i < veces; ++i) {
            QProcess p;
            pArranca(p, QStringLiteral("muerte"), {{QStringLiteral("PRADOMAR_HIJO_RUTA"), dir.path()}});
            QVERIFY(fEsperaListo(p));
            QThread::usleep(QRandomGenerator::global()->bounded(1000, 120000));
            p.kill();  // SIGKILL
            QVERIFY(p.waitForFinished(10000));
            QCOMPARE(p.exitStatus(), QProcess::CrashExit);
            const int antes = QDir(dir.path()).entryList({QStringLiteral("*-mj*")}, QDir::Files).size();
            clsConexionesExplotacion con;
            QVERIFY(fAbreConexionesExplotacion(dir.path(), QStringLiteral("99"), con));
            QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*-mj*")}, QDir::Files), QStringList());
            huerfanosQuitados += antes;
            for (const char* esquema : {"main", "tablas", "empresas"})
                QCOMPARE(fValor(*con.fiches, QStringLiteral("PRAGMA %1.integrity_check").arg(QLatin1String(esquema))),
                         QStringLiteral("ok"));
            const QString v = fValor(*con.tablas, QStringLiteral("SELECT V FROM Cuenta"));
            QCOMPARE(fValor(*con.empresas, QStringLiteral("SELECT V FROM CuentaE")), v);
            QCOMPARE(fValor(*con.fiches, QStringLiteral("SELECT count(*) FROM Filas")), v);
            QCOMPARE(fValor(*con.fiches, QStringLiteral("SELECT coalesce(max(V), 0) FROM Filas")), v);
        }
        qInfo() << "super-journals left by the crashes and removed:" << huerfanosQuitados;
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString modo = qEnvironmentVariable("PRADOMAR_HIJO_MODO");
    if (modo == QLatin1String("contador")) return fHijoContador();
    if (modo == QLatin1String("retiene")) return fHijoRetiene();
    if (modo == QLatin1String("muerte")) return fHijoMuerte();
    tst_UnidadTrabajo t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_unidadtrabajo.moc"
