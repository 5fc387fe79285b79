// The unit of work under load and faults: the transaction flag, savepoints, the counter
// primitives, no catalogue read inside a unit, two processes drawing numbers from one counter on
// both back-ends, a holder that keeps the lock for less than the wait, processes killed in the
// middle of commits over the three files, one writer per farm file on the server, and a unit
// that reads a farm's rows and writes them all again while other processes add rows.

#include <sqlite3.h>
#include <unistd.h>

#include <memory>
#include <tuple>
#include <vector>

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

// One unit of the counter loop: draw, insert the row, add to the total, commit. With `varios`
// the unit first draws a number in a savepoint it rolls back, then draws three, each in a
// savepoint of its own.
int fUnidadContador(clsConexionBD& f, clsConexionBD& t, int proceso, QVector<qint64>& numeros, bool varios = false) {
    numeros.clear();
    UnidadTrabajo u(f);
    if (!u.fValida()) return f.fUltimoError() ? f.fUltimoError() : -1;
    const auto dibuja = [&](qint64& n) {
        return fSiguienteNumero(t, QStringLiteral("Contador"), QStringLiteral("Ultimo"), QStringLiteral("Id = ?"), {1}, n);
    };
    if (varios) {
        UnidadTrabajo anulada(f);
        qint64 n = 0;
        if (!anulada.fValida() || !dibuja(n)) return t.fUltimoError() ? t.fUltimoError() : -6;
    }
    for (int i = 0; i < (varios ? 3 : 1); ++i) {
        UnidadTrabajo paso(f);
        qint64 numero = 0;
        if (!paso.fValida() || !dibuja(numero)) return t.fUltimoError() ? t.fUltimoError() : -2;
        if (!f.fEjecuta(QStringLiteral("INSERT INTO Numeros (Numero, Proceso) VALUES (?, ?)"), {numero, proceso}))
            return f.fUltimoError() ? f.fUltimoError() : -3;
        if (!t.fEjecuta(QStringLiteral("UPDATE Totales SET Total = Total + 1 WHERE Id = 1")))
            return t.fUltimoError() ? t.fUltimoError() : -4;
        if (!paso.fConfirma()) return f.fUltimoError() ? f.fUltimoError() : -7;
        numeros << numero;
    }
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
    const bool varios = qEnvironmentVariableIntValue("PRADOMAR_HIJO_VARIOS") > 0;
    clsConexionBD f, t;
    if (!f.fAbreBD(ruta) || !t.fAbreBDSobre(f, tablas)) return 2;
    QTextStream out(stdout);
    out << "LISTO" << Qt::endl;
    QVector<qint64> hechos;
    int commits = 0, bloqueos = 0, otros = 0;
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < ms) {
        QVector<qint64> n;
        const int r = fUnidadContador(f, t, proceso, n, varios);
        if (r == 0) {
            hechos += n;
            ++commits;
        } else if (r == ErrorBD::Bloqueado) {
            ++bloqueos;
        } else {
            ++otros;
        }
    }
    for (qint64 n : hechos) out << "N " << n << '\n';
    out << "R " << commits << ' ' << bloqueos << ' ' << otros << Qt::endl;
    return 0;
}

// The child of bloqueoCorto: holds a unit (and the write lock) for a while, then commits; with
// a negative time it holds it until a line comes on its input, however slow the machine is.
int fHijoRetiene() {
    clsConexionBD f, t;
    if (!f.fAbreBD(qEnvironmentVariable("PRADOMAR_HIJO_RUTA")) ||
        !t.fAbreBDSobre(f, qEnvironmentVariable("PRADOMAR_HIJO_TABLAS")))
        return 2;
    UnidadTrabajo u(f);
    if (!u.fValida() || !t.fEjecuta(QStringLiteral("UPDATE Totales SET Total = Total + 100"))) return 3;
    QTextStream(stdout) << "LISTO" << Qt::endl;
    const int ms = qEnvironmentVariableIntValue("PRADOMAR_HIJO_MS");
    if (ms >= 0) {
        QThread::msleep(ms);
    } else {
        QFile entrada;
        if (!entrada.open(stdin, QIODevice::ReadOnly)) return 5;
        entrada.readLine();
    }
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

// A farm file of the rewrite race, with the shared file attached as the program opens a farm.
bool fAbreExplotacionCarrera(const QString& ruta, const QString& tablas, clsConexionBD& f, clsConexionBD& t) {
    return f.fAbreBD(ruta) && t.fAbreBDSobre(f, tablas);
}

// The child that rewrites: every unit reads all the farm's rows, deletes them and writes them
// back numbered 1, 2, … (as a book's generation does), until the rows of every writer are in
// and it has rewritten them once more (0), or every writer is done and rows are missing (6).
int fHijoReescribe() {
    // what is checked is that nothing is lost, not the lock's wait: a loaded machine may keep
    // the others' units open longer than the program's few seconds
    clsConexionBD::sEsperaBloqueoMs = 60000;
    clsConexionBD f, t;
    if (!fAbreExplotacionCarrera(qEnvironmentVariable("PRADOMAR_HIJO_RUTA"), qEnvironmentVariable("PRADOMAR_HIJO_TABLAS"),
                                 f, t))
        return 2;
    const long total = qEnvironmentVariableIntValue("PRADOMAR_HIJO_TOTAL");
    const int altas = qEnvironmentVariableIntValue("PRADOMAR_HIJO_ALTAS");
    const QDir fin(qEnvironmentVariable("PRADOMAR_HIJO_FIN"));
    QTextStream(stdout) << "LISTO" << Qt::endl;
    for (;;) {
        const bool acabadas = int(fin.entryList({QStringLiteral("fin*")}, QDir::Files).size()) == altas;
        UnidadTrabajo u(f);
        QVector<QVector<QVariant>> filas;
        long n = 0;
        if (!u.fValida() || !f.fDameMatriz(QStringLiteral("SELECT V, Proceso FROM Filas ORDER BY V"), filas, n))
            return 3;
        QThread::msleep(2);  // the work between the read and the rewrite, where another save could slip in
        if (!f.fEjecuta(QStringLiteral("DELETE FROM Filas"))) return 3;
        for (int i = 0; i < filas.size(); ++i)
            if (!f.fSentencia(QStringLiteral("INSERT INTO Filas (V, Proceso, Orden) VALUES (?, ?, ?)"),
                              {filas[i][0], filas[i][1], i + 1}))
                return 4;
        if (!u.fConfirma()) return 5;
        if (n >= total) return 0;
        if (acabadas) return 6;  // every writer done, and rows missing
        QThread::msleep(1);  // as a user starts the next one: the others get their turn
    }
}

// The child that adds: its own rows, one unit each.
int fHijoAnade() {
    clsConexionBD::sEsperaBloqueoMs = 60000;  // as in fHijoReescribe
    clsConexionBD f, t;
    if (!fAbreExplotacionCarrera(qEnvironmentVariable("PRADOMAR_HIJO_RUTA"), qEnvironmentVariable("PRADOMAR_HIJO_TABLAS"),
                                 f, t))
        return 2;
    const int proceso = qEnvironmentVariableIntValue("PRADOMAR_HIJO_ID");
    const int filas = qEnvironmentVariableIntValue("PRADOMAR_HIJO_FILAS");
    QTextStream(stdout) << "LISTO" << Qt::endl;
    int r = 0;
    for (int i = 0; i < filas && r == 0; ++i) {
        UnidadTrabajo u(f);
        if (!u.fValida() || !f.fEjecuta(QStringLiteral("INSERT INTO Filas (V, Proceso, Orden) VALUES (?, ?, 0)"),
                                        {proceso * 100000 + i, proceso}) ||
            !u.fConfirma())
            r = 3;
    }
    // done, or failed: told to the rewriting child either way
    QFile hecho(QDir(qEnvironmentVariable("PRADOMAR_HIJO_FIN")).filePath(QStringLiteral("fin%1").arg(proceso)));
    return hecho.open(QIODevice::WriteOnly) ? r : 4;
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

    // Numbers drawn in one unit as the program draws them, a step per character of `pasos`:
    // d and e draw from two counter rows, ( opens a savepoint, ) releases it, x rolls it back,
    // u adds 10 to the first row by a statement of its own, l reads that row by a plain query
    // (what it reads is noted as "=n"), ! leaves the unit without a commit. What is drawn and
    // what the rows hold after the unit are those of a row written at every draw.
    void contadorEnLaUnidad_data() {
        QTest::addColumn<bool>("servidor");
        QTest::addColumn<QString>("pasos");
        QTest::addColumn<QString>("numeros");
        QTest::addColumn<QString>("filas");
        const QList<std::tuple<const char*, const char*, const char*, const char*>> casos{
            {"draws", "dddd", "1 2 3 4", "4 0"},
            {"savepoint rolled back", "d(ddxd", "1 2 3 2", "2 0"},
            {"nested savepoint released, outer rolled back", "d((d)dxd", "1 2 3 2", "2 0"},
            {"first draw inside a savepoint rolled back", "(ddxdd", "1 2 1 2", "2 0"},
            {"savepoints released", "(d)(d)d", "1 2 3", "3 0"},
            {"another statement between draws", "dudl", "1 12 =12", "12 0"},
            {"another statement in a savepoint rolled back", "d(udlxdl", "1 12 =12 2 =2", "2 0"},
            {"read before any draw", "ldd", "=0 1 2", "2 0"},
            {"two rows", "dedee", "1 1 2 2 3", "2 3"},
            {"two rows, one in a savepoint rolled back", "d(eexd", "1 1 2 2", "2 0"},
            {"unit rolled back", "ddd!", "1 2 3", "0 0"},
            {"unit rolled back after another statement", "dud!", "1 12", "0 0"},
        };
        for (const bool servidor : {false, true}) {
            if (servidor && !clsDatosPrueba::fHayServidor()) continue;
            for (const auto& [nombre, pasos, numeros, filas] : casos)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(servidor ? QStringLiteral("postgresql") : QStringLiteral("sqlite"),
                                                                     QLatin1String(nombre))))
                    << servidor << QString::fromLatin1(pasos) << QString::fromLatin1(numeros) << QString::fromLatin1(filas);
        }
    }
    void contadorEnLaUnidad() {
        QFETCH(bool, servidor);
        QFETCH(QString, pasos);
        QFETCH(QString, numeros);
        QFETCH(QString, filas);
        QString ruta, tablas;
        clsConexionBD f, t;
        QVERIFY(fAbreJuego(servidor, ruta, tablas, f, t));
        QVERIFY(t.fEjecuta(QStringLiteral("INSERT INTO Contador VALUES (2, 0)")));
        QStringList vistos;
        {
            UnidadTrabajo u(f);
            QVERIFY(u.fValida());
            std::vector<std::unique_ptr<UnidadTrabajo>> puntos;
            bool anula = false;
            for (const QChar paso : pasos) {
                switch (paso.toLatin1()) {
                case 'd':
                case 'e': {
                    qint64 n = 0;
                    QVERIFY(fSiguienteNumero(t, QStringLiteral("Contador"), QStringLiteral("Ultimo"), QStringLiteral("Id = ?"),
                                             {paso == QLatin1Char('d') ? 1 : 2}, n));
                    vistos << QString::number(n);
                    break;
                }
                case '(':
                    puntos.push_back(std::make_unique<UnidadTrabajo>(f));
                    QVERIFY(puntos.back()->fValida() && !puntos.back()->fEsExterior());
                    break;
                case ')':
                    QVERIFY(puntos.back()->fConfirma());
                    puntos.pop_back();
                    break;
                case 'x':
                    puntos.back()->pAnula();
                    puntos.pop_back();
                    break;
                case 'u':
                    QVERIFY(t.fEjecuta(QStringLiteral("UPDATE Contador SET Ultimo = Ultimo + 10 WHERE Id = 1")));
                    QCOMPARE(t.fFilasAfectadas(), 1);
                    break;
                case 'l':
                    vistos << QLatin1Char('=') + fValor(t, QStringLiteral("SELECT Ultimo FROM Contador WHERE Id = 1"));
                    break;
                case '!':
                    anula = true;
                    break;
                }
            }
            QVERIFY(puntos.empty());
            if (!anula) QVERIFY(u.fConfirma());
        }
        QCOMPARE(vistos.join(QLatin1Char(' ')), numeros);
        QCOMPARE(fValor(t, QStringLiteral("SELECT Ultimo FROM Contador WHERE Id = 1")) + QLatin1Char(' ') +
                     fValor(t, QStringLiteral("SELECT Ultimo FROM Contador WHERE Id = 2")),
                 filas);
        // the next unit draws on from what was committed, and another connection sees it
        {
            UnidadTrabajo u(f);
            qint64 n = 0;
            QVERIFY(fSiguienteNumero(t, QStringLiteral("Contador"), QStringLiteral("Ultimo"), QStringLiteral("Id = ?"), {1}, n));
            QCOMPARE(n, filas.section(QLatin1Char(' '), 0, 0).toLongLong() + 1);
            QVERIFY(u.fConfirma());
        }
        clsConexionBD otra, otraT;
        QVERIFY(otra.fAbreBD(ruta) && otraT.fAbreBDSobre(otra, tablas));
        QCOMPARE(fValor(otraT, QStringLiteral("SELECT Ultimo FROM Contador WHERE Id = 1")).toLongLong(),
                 filas.section(QLatin1Char(' '), 0, 0).toLongLong() + 1);
        otra.pCierraBD();
        f.pCierraBD();
        pQuitaEsquemas(ruta, tablas);
    }

    // What a unit on the server asks once however many numbers it draws. A counter drawn a
    // thousand times leaves a handful of versions of its row, not one per draw: the row's place
    // in the table's pages shows how many were made.
    void unaVezPorUnidadEnElServidor() {
        if (!clsDatosPrueba::fHayServidor()) QSKIP("PRADOMAR_TEST_PG is not set");
        QString ruta, tablas;
        clsConexionBD f, t;
        QVERIFY(fAbreJuego(true, ruta, tablas, f, t));
        const QString lugar = QStringLiteral("SELECT ctid::text FROM Contador WHERE Id = 1");
        QCOMPARE(fValor(t, lugar), QStringLiteral("(0,1)"));
        {
            UnidadTrabajo u(f);
            for (int i = 1; i <= 1000; ++i) {
                UnidadTrabajo paso(f);
                qint64 n = 0;
                QVERIFY(fSiguienteNumero(t, QStringLiteral("Contador"), QStringLiteral("Ultimo"), QStringLiteral("Id = ?"), {1}, n));
                QCOMPARE(n, qint64(i));
                QVERIFY(paso.fConfirma());
            }
            QVERIFY(u.fConfirma());
        }
        QCOMPARE(fValor(t, QStringLiteral("SELECT Ultimo FROM Contador WHERE Id = 1")), QStringLiteral("1000"));
        // the row as read, written at the first draw and before the commit
        QCOMPARE(fValor(t, lugar), QStringLiteral("(0,3)"));

        // The lock of a table whose highest value is drawn is held until the unit ends, asked of
        // the server once however many numbers are drawn; a savepoint rolled back gives it up,
        // and the next draw takes it again.
        const QString tomado = QStringLiteral("SELECT count(*) FROM pg_locks WHERE relation = 'Numeros'::regclass AND "
                                              "mode = 'ExclusiveLock' AND pid = pg_backend_pid()");
        const auto dibuja = [&] {
            qint64 n = 0;
            return fSiguienteMayor(f, QStringLiteral("Numeros"), QStringLiteral("Numero"), QString(), {}, n) ? n : -1;
        };
        {
            UnidadTrabajo u(f);
            {
                UnidadTrabajo anulado(f);
                QCOMPARE(dibuja(), qint64(1));
                QCOMPARE(fValor(f, tomado), QStringLiteral("1"));
                anulado.pAnula();
            }
            QCOMPARE(fValor(f, tomado), QStringLiteral("0"));
            {
                UnidadTrabajo guardado(f);
                QCOMPARE(dibuja(), qint64(1));
                QVERIFY(f.fEjecuta(QStringLiteral("INSERT INTO Numeros VALUES (1, 0)")));
                QVERIFY(guardado.fConfirma());
            }
            QCOMPARE(fValor(f, tomado), QStringLiteral("1"));
            QCOMPARE(dibuja(), qint64(2));
            // another connection waits for it: refused past a short wait
            const int antes = clsConexionBD::sEsperaBloqueoMs;
            clsConexionBD::sEsperaBloqueoMs = 200;
            clsConexionBD otra, otraT;
            const bool abierta = otra.fAbreBD(ruta) && otraT.fAbreBDSobre(otra, tablas);
            clsConexionBD::sEsperaBloqueoMs = antes;
            QVERIFY(abierta);
            {
                UnidadTrabajo fuera(otraT, UnidadTrabajo::SoloSesion{});
                qint64 n = 0;
                QVERIFY(!fSiguienteMayor(otra, QStringLiteral("Numeros"), QStringLiteral("Numero"), QString(), {}, n));
                QCOMPARE(otra.fUltimoError(), int(ErrorBD::Bloqueado));
            }
            otra.pCierraBD();
            QVERIFY(u.fConfirma());
        }
        QCOMPARE(fValor(f, tomado), QStringLiteral("0"));
        {
            UnidadTrabajo u(f);
            QCOMPARE(dibuja(), qint64(2));
            QCOMPARE(fValor(f, tomado), QStringLiteral("1"));
        }
        f.pCierraBD();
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
    // with a shorter wait (the holder keeping the lock until the unit has answered) it answers
    // 3260 with nothing written.
    void bloqueoCorto() {
        QString ruta, tablas;
        QVERIFY(fRutas(false, ruta, tablas));
        for (const int espera : {5000, 150}) {
            QProcess p;
            pArranca(p, QStringLiteral("retiene"),
                     {{QStringLiteral("PRADOMAR_HIJO_RUTA"), ruta}, {QStringLiteral("PRADOMAR_HIJO_TABLAS"), tablas},
                      {QStringLiteral("PRADOMAR_HIJO_MS"), espera == 5000 ? QStringLiteral("700") : QStringLiteral("-1")}});
            QVERIFY(fEsperaListo(p));
            const int antes = clsConexionBD::sEsperaBloqueoMs;
            clsConexionBD::sEsperaBloqueoMs = espera;
            clsConexionBD f, t;
            QVERIFY(f.fAbreBD(ruta));
            QVERIFY(t.fAbreBDSobre(f, tablas));
            clsConexionBD::sEsperaBloqueoMs = antes;
            QVector<qint64> n;
            const int r = fUnidadContador(f, t, 9, n);
            if (espera != 5000) p.write("SUELTA\n");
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
    // With three numbers a unit (and one drawn in a savepoint rolled back) the same holds.
    void dosProcesos_data() {
        QTest::addColumn<bool>("servidor");
        QTest::addColumn<bool>("varios");
        for (const bool varios : {false, true}) {
            const char* cuantos = varios ? " three a unit" : "";
            QTest::newRow(qPrintable(QStringLiteral("sqlite%1").arg(QLatin1String(cuantos)))) << false << varios;
            if (clsDatosPrueba::fHayServidor())
                QTest::newRow(qPrintable(QStringLiteral("postgresql%1").arg(QLatin1String(cuantos)))) << true << varios;
        }
    }
    void dosProcesos() {
        QFETCH(bool, servidor);
        QFETCH(bool, varios);
        QString ruta, tablas;
        QVERIFY(fRutas(servidor, ruta, tablas));
        const QString ms = qEnvironmentVariable("PRADOMAR_CONTADOR_MS", QStringLiteral("3000"));
        QProcess a, b;
        for (auto [p, id] : {std::pair{&a, 1}, std::pair{&b, 2}})
            pArranca(*p, QStringLiteral("contador"),
                     {{QStringLiteral("PRADOMAR_HIJO_RUTA"), ruta}, {QStringLiteral("PRADOMAR_HIJO_TABLAS"), tablas},
                      {QStringLiteral("PRADOMAR_HIJO_MS"), ms}, {QStringLiteral("PRADOMAR_HIJO_ID"), QString::number(id)},
                      {QStringLiteral("PRADOMAR_HIJO_VARIOS"), varios ? QStringLiteral("1") : QStringLiteral("0")}});
        QVERIFY(a.waitForFinished(ms.toInt() + 60000));
        QVERIFY(b.waitForFinished(ms.toInt() + 60000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);
        const Resultado ra = fLeeHijo(a), rb = fLeeHijo(b);
        const int porUnidad = varios ? 3 : 1;
        QCOMPARE(ra.numeros.size(), ra.commits * porUnidad);
        QCOMPARE(rb.numeros.size(), rb.commits * porUnidad);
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

    // On the server as on SQLite one writer per farm file: while a unit is open on a farm, a
    // write unit of that farm on another connection is refused past a short wait (3260), also
    // when the farm is attached to the holder or named in its unit; another farm and a unit of
    // the session's own tables go on; a savepoint rolled back gives up the farm it named.
    void unEscritorPorExplotacion_data() {
        QTest::addColumn<QString>("retencion");  // what the holding unit does on farm 98's connection
        QTest::addColumn<bool>("esperaLa97");    // whether a unit of farm 97 then has to wait
        QTest::newRow("its own farm") << QStringLiteral("propia") << false;
        QTest::newRow("farm attached to it") << QStringLiteral("adjunta") << true;
        QTest::newRow("farm named in the unit") << QStringLiteral("nombrada") << true;
        QTest::newRow("named in a savepoint kept") << QStringLiteral("guardado") << true;
        QTest::newRow("named in a savepoint rolled back") << QStringLiteral("anulado") << false;
        QTest::newRow("session tables only") << QStringLiteral("sesion") << false;
    }
    void unEscritorPorExplotacion() {
        if (!clsDatosPrueba::fHayServidor()) QSKIP("PRADOMAR_TEST_PG is not set");
        QFETCH(QString, retencion);
        QFETCH(bool, esperaLa97);
        const QString base = QStringLiteral("pgsql:") + qEnvironmentVariable("PRADOMAR_TEST_PG") + QLatin1Char('/');
        const QString r97 = base + QStringLiteral("Fiches97.db"), r98 = base + QStringLiteral("Fiches98.db");
        for (const QString& r : {r97, r98}) {
            pQuitaEsquemas(r, r);
            clsConexionBD c;
            QVERIFY(c.fCreaBD(r));
            QVERIFY(c.fEjecuta(QStringLiteral("CREATE TABLE Filas (V INTEGER)")));
        }
        const int antes = clsConexionBD::sEsperaBloqueoMs;
        clsConexionBD::sEsperaBloqueoMs = 300;
        clsConexionBD retiene, de97, de98;
        const bool abiertas = retiene.fAbreBD(r98) && de97.fAbreBD(r97) && de98.fAbreBD(r98);
        clsConexionBD::sEsperaBloqueoMs = antes;
        QVERIFY(abiertas);
        clsConexionBD adjunta;
        if (retencion == QLatin1String("adjunta")) QVERIFY(adjunta.fAbreBDSobre(retiene, r97));
        // a write unit on `c` that adds a row: 0, or the error that refused it
        const auto escribe = [](clsConexionBD& c) {
            UnidadTrabajo u(c);
            if (!u.fValida()) return c.fUltimoError();
            return c.fEjecuta(QStringLiteral("INSERT INTO Filas VALUES (1)")) && u.fConfirma() ? 0 : -1;
        };
        {
            std::unique_ptr<UnidadTrabajo> u = retencion == QLatin1String("sesion")
                                                   ? std::make_unique<UnidadTrabajo>(retiene, UnidadTrabajo::SoloSesion{})
                                                   : std::make_unique<UnidadTrabajo>(retiene);
            QVERIFY(u->fValida());
            if (retencion == QLatin1String("nombrada")) QVERIFY(fBloqueaFichero(retiene, QStringLiteral("f97.Filas")));
            if (retencion == QLatin1String("guardado") || retencion == QLatin1String("anulado")) {
                UnidadTrabajo dentro(retiene);
                QVERIFY(fBloqueaFichero(retiene, QStringLiteral("f97")));
                QVERIFY(retiene.fEjecuta(QStringLiteral("INSERT INTO f97.Filas VALUES (2)")));
                if (retencion == QLatin1String("guardado")) QVERIFY(dentro.fConfirma());
            }
            QCOMPARE(escribe(de98), retencion == QLatin1String("sesion") ? 0 : int(ErrorBD::Bloqueado));
            QCOMPARE(escribe(de97), esperaLa97 ? int(ErrorBD::Bloqueado) : 0);
            QVERIFY(u->fConfirma());
        }
        // the holder gone, both go on
        QCOMPARE(escribe(de98), 0);
        QCOMPARE(escribe(de97), 0);
        adjunta.pCierraBD();
        for (clsConexionBD* c : {&retiene, &de97, &de98}) c->pCierraBD();
        pQuitaEsquemas(r97, r97);
        pQuitaEsquemas(r98, r98);
    }

    // One process reads all of a farm's rows and writes them again, unit after unit, while
    // others add rows of their own: every row added is there once, none lost by the rewrite,
    // with two and four processes on both back-ends.
    void reescrituraYAltas_data() {
        QTest::addColumn<bool>("servidor");
        QTest::addColumn<int>("procesos");
        for (int procesos : {2, 4}) {
            QTest::newRow(qPrintable(QStringLiteral("sqlite %1").arg(procesos))) << false << procesos;
            if (clsDatosPrueba::fHayServidor())
                QTest::newRow(qPrintable(QStringLiteral("postgresql %1").arg(procesos))) << true << procesos;
        }
    }
    void reescrituraYAltas() {
        QFETCH(bool, servidor);
        QFETCH(int, procesos);
        const QString nombre = QStringLiteral("Fiches96.db"), nombreT = QStringLiteral("Tablas96.db");
        const QString base = servidor ? QStringLiteral("pgsql:") + qEnvironmentVariable("PRADOMAR_TEST_PG") + QLatin1Char('/')
                                      : m_dir.path() + QLatin1Char('/');
        const QString ruta = base + nombre, tablas = base + nombreT;
        pQuitaEsquemas(ruta, tablas);
        QFile::remove(ruta);
        QFile::remove(tablas);
        {
            clsConexionBD f, t;
            QVERIFY(f.fCreaBD(ruta) && t.fCreaBD(tablas));
            QVERIFY(f.fEjecuta(QStringLiteral("CREATE TABLE Filas (V INTEGER PRIMARY KEY, Proceso INTEGER, Orden INTEGER)")));
            for (int i = 0; i < 20; ++i) QVERIFY(f.fEjecuta(QStringLiteral("INSERT INTO Filas VALUES (?, 0, 0)"), {i}));
        }
        const int porProceso = 120, altas = procesos - 1;
        const long total = 20 + altas * porProceso;
        QTemporaryDir fin;  // where each adding child says it is done
        QVERIFY(fin.isValid());
        const QMap<QString, QString> comun{{QStringLiteral("PRADOMAR_HIJO_RUTA"), ruta},
                                           {QStringLiteral("PRADOMAR_HIJO_FIN"), fin.path()},
                                           {QStringLiteral("PRADOMAR_HIJO_ALTAS"), QString::number(altas)},
                                           {QStringLiteral("PRADOMAR_HIJO_TABLAS"), tablas},
                                           {QStringLiteral("PRADOMAR_HIJO_TOTAL"), QString::number(total)},
                                           {QStringLiteral("PRADOMAR_HIJO_FILAS"), QString::number(porProceso)}};
        std::vector<std::unique_ptr<QProcess>> hijos;
        for (int i = 0; i < procesos; ++i) {
            auto variables = comun;
            variables.insert(QStringLiteral("PRADOMAR_HIJO_ID"), QString::number(i));
            hijos.push_back(std::make_unique<QProcess>());
            pArranca(*hijos.back(), i == 0 ? QStringLiteral("reescribe") : QStringLiteral("anade"), variables);
        }
        for (auto& p : hijos) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        clsConexionBD f;
        QVERIFY(f.fAbreBD(ruta));
        QCOMPARE(fValor(f, QStringLiteral("SELECT count(*) FROM Filas")).toLongLong(), qint64(total));
        for (int i = 1; i <= altas; ++i)
            QCOMPARE(fValor(f, QStringLiteral("SELECT count(*) FROM Filas WHERE Proceso = %1 AND V >= %2 AND V < %3")
                                   .arg(i)
                                   .arg(i * 100000)
                                   .arg(i * 100000 + porProceso)),
                     QString::number(porProceso));
        // the last rewrite saw every row: each numbered once, 1 to the total
        QCOMPARE(fValor(f, QStringLiteral("SELECT count(DISTINCT Orden) FROM Filas WHERE Orden BETWEEN 1 AND %1").arg(total)),
                 QString::number(total));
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
    if (modo == QLatin1String("reescribe")) return fHijoReescribe();
    if (modo == QLatin1String("anade")) return fHijoAnade();
    tst_UnidadTrabajo t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_unidadtrabajo.moc"
