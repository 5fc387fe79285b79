// The register-book line writer on both back-ends: where a line is placed (sheets of 20,
// damaged counters, several farms in one file), what an entry and an exit line store, the
// refusals that write nothing, a unit of many lines undone whole (also when its process is
// killed), a batch of lines numbered as single lines and undone whole when refused midway,
// two processes writing one farm's book at once, a lock held past the wait; and the
// recovery of missing lines from the exit documents.
//
// The program re-invokes itself as a writer process: tst_historico --escritor <mode> <folder> <n>.

#include <QDate>
#include <QProcess>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>
#include <cstdio>

#include "DocumentosPrueba.h"
#include "ProcesoHijo.h"
#include "clsEscriturasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/DBAccess.h"
#include "common/Mensajes.h"
#include "common/Globales.h"
#include "book/LineaHistorico.h"
#include "herd/RecuperaHistorico.h"
#include "common/Avisos.h"
#include "platform/UnidadTrabajo.h"
#include "schema/CreaInstalacion.h"
#include "schema/Esquema.h"
#include "platform/TextoFuente.h"

namespace {

// r stays an invalid QVariant unless fDameValorV fills it, and the call's own result is not looked
// at here, so a query that yields nothing reads as 0 or as empty text in the callers.
QVariant fValor(clsConexionBD& con, const QString& sql, const QVariantList& v = {}) {
    QVariant r;
    con.fDameValorV(sql, v, r);
    return r;
}
int fCuenta(clsConexionBD& con, const QString& sql, const QVariantList& v = {}) { return fValor(con, sql, v).toInt(); }

// The two back-ends may hand a date back as a QDateTime or as text. Text is cut to its first ten
// characters, so "2024-02-01 00:00:00" gives 2024-02-01; a null value gives an invalid QDate,
// which equals no real date in a QCOMPARE.
QDate fFecha(const QVariant& v) {
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    return QDate::fromString(v.toString().left(10), S("yyyy-MM-dd"));
}

// Sets one farm's counters by UPDATE, so the farm's row must exist already: with no row nothing is
// changed. A QVERIFY that fails in here marks the test as failed but returns from this helper
// alone, and the calling test runs on.
void pContadores(const QString& explotacion, double hoja, double linea, double orden) {
    QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = ?, NumLinea = ?, NumOrden = ? WHERE Explotacion = ?"),
                                  {hoja, linea, orden, explotacion}));
}
// The counters of one farm as a value to compare: last sheet, last line on it and last register
// number. The -1 defaults stand for "no row", which keeps a missing farm apart from one whose
// counters are 0.
struct Contadores {
    double hoja = -1, linea = -1, orden = -1;
    bool operator==(const Contadores& o) const { return hoja == o.hoja && linea == o.linea && orden == o.orden; }
};
// Reads through gConTablas while the tests open their units on gConFiches. Within an open unit it
// sees that unit's own uncommitted counters, and several tests rely on this to check them before
// the commit.
Contadores fContadores(const QString& explotacion) {
    QVector<QVector<QVariant>> m;
    long n = 0;
    gConTablas().fDameMatriz(S("SELECT UltHoja, NumLinea, NumOrden FROM ContadorHojas WHERE Explotacion = ?"),
                             {explotacion}, m, n);
    if (m.isEmpty()) return {};
    return {m[0][0].toDouble(), m[0][1].toDouble(), m[0][2].toDouble()};
}

tLineaHistorico fAlta(const QString& codigo) { return fLineaAltaPrueba(codigo, QDate(2024, 2, 1), S("G1")); }

// Body of the writer process. The exit code tells the parent where it stopped: 2 the session did
// not open, 3 no start byte came, 4 the unit was not valid, 5 a line was refused, 6 the farm total
// was not updated, 1 some lines failed, 0 all went well.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    // Argument 0 is the program and 1 is --escritor, so the mode, folder and count start at 2.
    // QStringList::value gives an empty string for a missing argument, which makes n 0.
    const QString modo = a.value(2), carpeta = a.value(3);
    const int n = a.value(4).toInt();
    if (!fAbreSesionHijo(carpeta, S("99"))) return 2;
    QTextStream salida(stdout);
    if (modo == QLatin1String("escribe") || modo == QLatin1String("lote")) {
        salida << "listo\n";
        // Output to a pipe is buffered, so without the flush the parent would wait for "listo"
        // while this process waits for the parent's byte.
        salida.flush();
        char c;
        if (std::fread(&c, 1, 1, stdin) != 1) return 3;  // both writers start together
        int escritas = 0, fallos = 0;
        // "escribe": a unit per line; "lote": units of 10 lines through one batch
        const int porUnidad = modo == QLatin1String("lote") ? 10 : 1;
        // i moves on by whole units: with n = 500 a "lote" run makes 50 units of 10 lines. n has
        // to be a multiple of porUnidad, since the inner loop fills its unit without looking at n.
        for (int i = 0; i < n; i += porUnidad) {
            // The unit is declared before the batch, so the batch is destroyed first, while its
            // unit still exists. Leaving the loop body without fConfirma undoes the unit.
            UnidadTrabajo unidad(gConFiches());
            clsLoteHistorico lote;
            bool ok = unidad.fValida();
            QString errorLibro;
            for (int j = i; ok && j < i + porUnidad; ++j) {
                // The process id in the code keeps the animals of two writers apart, since both
                // count j from 0.
                tLineaHistorico l = fAlta(S("P%1-%2").arg(QCoreApplication::applicationPid()).arg(j));
                if (porUnidad == 1) GPRellenaHist(l, ok, errorLibro);
                else lote.pRellena(l, ok, errorLibro);
            }
            // The order matters: the batch must be closed before the commit, because closing
            // writes what it still holds, such as the counters. A false at any step skips
            // fConfirma, and the whole unit counts as failed. In "escribe" mode the batch is
            // unused and closing it has to succeed.
            if (ok && lote.fCierra(errorLibro) && unidad.fConfirma()) escritas += porUnidad;
            else fallos += porUnidad;
        }

        salida << "escritas " << escritas << " fallos " << fallos << "\n";
        salida.flush();
        pCierraSesionPrueba();
        pInstalaMensajes(nullptr);
        return fallos ? 1 : 0;
    }
    // A unit that writes n lines and stays open: until the process is killed ("mata") or for
    // three seconds, then left without a commit ("retiene").
    UnidadTrabajo unidad(gConFiches());
    if (!unidad.fValida()) return 4;
    for (int i = 0; i < n; ++i) {
        tLineaHistorico l = fAlta(S("R%1").arg(i));
        bool ok = false;
        QString errorLibro;
        GPRellenaHist(l, ok, errorLibro);
        if (!ok) return 5;
    }
    // This write goes through a third connection, gConEmpresas, so the parent can check that the
    // unit opened on gConFiches takes it back along with the lines and the counters.
    if (!gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TotalMachos = TotalMachos + ? WHERE Id = '99'"), {n}))
        return 6;
    // Told after all the writes, so a parent that has read "retenido" knows the unit is open and
    // holds its changes.
    salida << "retenido\n";
    salida.flush();
    // With "mata" the parent kills the process long before the minute is over. With "retiene" the
    // return after three seconds runs the destructor of the unconfirmed unit, which undoes it and
    // lets the book go.
    QThread::msleep(modo == QLatin1String("mata") ? 60000 : 3000);
    return 0;
}

}  // namespace

// The tests of one back-end. The installation is made once in initTestCase and shared by all of
// them; init brings the book and the counters back to a known state before each test and each data
// row, so the expected numbers can be written out in full.
class tst_historico : public QObject {
    Q_OBJECT
public:
    explicit tst_historico(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // Owns the test installation. Its folder is handed to the writer processes, so it must outlive
    // them; cleanupTestCase closes the session before releasing it.
    std::unique_ptr<clsDatosPrueba> m_datos;

    // Starts this same program as a writer on the same folder. It does not wait for the start: the
    // caller does so with fEsperaLinea. The process belongs to padre, so a test that returns early
    // still ends its child, as the QProcess destructor kills a process that is running.
    QProcess* fLanzaEscritor(const QString& modo, int n, QObject* padre) {
        auto* p = new QProcess(padre);
        // The child's errors go straight to the test's own error output, so reading the process
        // gives nothing but its standard output, where the agreed words are looked for.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 {S("--escritor"), modo, m_datos->fCarpeta(), QString::number(n)});
        return p;
    }
    double fTotalMachos() {
        return fValor(gConEmpresas(), S("SELECT TotalMachos FROM Explotaciones WHERE Id = '99'")).toDouble();
    }

private slots:
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        // a second farm's counters: its lines may stand in the same file
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ContadorHojas (Explotacion, Anio, UltHoja, NumLinea, NumOrden, "
                                        "NumOrdenProvi, NumMachos, NumHembras) VALUES ('07', '2024', 3, 5, 0, 0, 0, 0)")));
    }
    void cleanupTestCase() {
        pCierraSesionPrueba();
        m_datos.reset();
    }
    void init() {
        for (const char* t : {"HistGana", "CLineGan"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        pContadores(S("99"), 1, 0, 0);
        pContadores(S("07"), 3, 5, 0);
    }
    // Runs after a failed test too. A refusal left in place by a test that returned early would
    // otherwise make the writes of the following tests fail; most tests set none, so the calls
    // must also do for a table without one.
    void cleanup() {
        pQuitaRechazo(gConTablas(), S("ContadorHojas"));
        pQuitaRechazo(gConFiches(), S("HistGana"));
    }

    // A new sheet is opened when the last line is exactly 20. A counter already past that, such as
    // 23, goes on to 24 on the same sheet, so the writer must not test for "20 or more".
    void colocacion_data() {
        QTest::addColumn<double>("hoja");
        QTest::addColumn<double>("linea");
        QTest::addColumn<double>("hojaNueva");
        QTest::addColumn<double>("lineaNueva");
        QTest::newRow("primera") << 1.0 << 0.0 << 1.0 << 1.0;
        QTest::newRow("línea 19") << 7.0 << 19.0 << 7.0 << 20.0;
        QTest::newRow("hoja llena") << 7.0 << 20.0 << 8.0 << 1.0;
        QTest::newRow("dañada") << 7.0 << 23.0 << 7.0 << 24.0;
    }
    void colocacion() {
        QFETCH(double, hoja);
        QFETCH(double, linea);
        QFETCH(double, hojaNueva);
        QFETCH(double, lineaNueva);
        clsMensajesGuion mensajes;
        // The 41 is there to be ignored: the book is empty, so the line must get register number 1
        // and the counter must be brought back from 41 to 1.
        pContadores(S("99"), hoja, linea, 41);
        tLineaHistorico l = fAlta(S("ES01"));
        bool ok = false;
        QString errorLibro;
        GPRellenaHist(l, ok, errorLibro);
        QVERIFY(ok);
        // The writer hands the sheet back in the line it was given, where the caller can read it
        // without a query.
        QCOMPARE(l.NumHoja, hojaNueva);
        QVector<QVector<QVariant>> m;
        long n = 0;
        QVERIFY(gConFiches().fDameMatriz(S("SELECT NumHoja, NumLinea, NumRegis, Machos, Hembras FROM HistGana"), m, n));
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0][0].toDouble(), hojaNueva);
        QCOMPARE(m[0][1].toDouble(), lineaNueva);
        // an empty book starts at 1, whatever the counter's last number
        QCOMPARE(m[0][2].toDouble(), 1.0);
        QCOMPARE(m[0][3].toDouble(), 0.0);
        QCOMPARE(m[0][4].toDouble(), 0.0);
        // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so
        // the commas of Contadores{...} would split the argument of QVERIFY.
        QVERIFY((fContadores(S("99")) == Contadores{hojaNueva, lineaNueva, 1}));
        QVERIFY(mensajes.dialogos().isEmpty());
    }

    // Lines of two farms in one file: one sequence of register numbers, each farm's own sheets.
    void dosExplotaciones() {
        clsMensajesGuion mensajes;
        pContadores(S("99"), 1, 19, 0);
        bool ok = false;
        QString errorLibro;
        for (int i = 0; i < 3; ++i) {
            tLineaHistorico a = fAlta(S("A%1").arg(i));
            GPRellenaHist(a, ok, errorLibro);
            QVERIFY(ok);
            tLineaHistorico b = fAlta(S("B%1").arg(i));
            // IdExp picks the counters row the line is numbered from. The rest of the line is the
            // same as for farm 99.
            b.IdExp = S("07");
            GPRellenaHist(b, ok, errorLibro);
            QVERIFY(ok);
        }
        QVector<QVector<QVariant>> m;
        long n = 0;
        QVERIFY(gConFiches().fDameMatriz(S("SELECT Codigo, NumRegis, NumHoja, NumLinea, Explotacion, IdExp FROM HistGana "
                                           "ORDER BY NumRegis"),
                                         m, n));
        QCOMPARE(m.size(), 6);
        // The lines were written in turns, so the register number runs 1 to 6 across both farms:
        // farm 99 gets 1, 3 and 5 and farm 07 gets 2, 4 and 6.
        const char* codigos[] = {"A0", "B0", "A1", "B1", "A2", "B2"};
        const double hojas[] = {1, 3, 2, 3, 2, 3}, lineas[] = {20, 6, 1, 7, 2, 8};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(m[i][0].toString(), S(codigos[i]));
            QCOMPARE(m[i][1].toDouble(), i + 1.0);
            QCOMPARE(m[i][2].toDouble(), hojas[i]);
            QCOMPARE(m[i][3].toDouble(), lineas[i]);
            // The two farm columns differ in form: Explotacion holds the id without its leading
            // zero, "7", and IdExp holds it as given, "07". A query has to use the form of its
            // column.
            QCOMPARE(m[i][4].toString(), i % 2 ? S("7") : S("99"));
            QCOMPARE(m[i][5].toString(), i % 2 ? S("07") : S("99"));
        }
        // The order counter of a farm is the register number of its own last line, not the number
        // of lines it has: 6 for farm 07 and 5 for farm 99, after three lines each.
        QVERIFY((fContadores(S("07")) == Contadores{3, 8, 6}));
        QVERIFY((fContadores(S("99")) == Contadores{2, 2, 5}));
    }

    void lineaDeSalidaYDeEntrada() {
        clsMensajesGuion mensajes;
        tLineaHistorico e = fAlta(S("ES0123"));
        e.CausaCerti = S("C");
        e.NumReg = S("12345");
        // The certificate date comes as text with the day first: it must be stored as 5 February,
        // not 2 May. Both numbers are below 13, so a swapped reading would give a valid but
        // different date.
        e.FecCerti = S("05/02/2024");
        e.FechaLote = QDate(2024, 2, 3);
        e.CodPadre = S("PADRE");
        e.NumLidia = S("LIDIA");
        e.CodAsoc1 = S("AS1");
        e.CodAsoc2 = S("AS2");
        e.Observa = QString(QChar(1));  // never set
        e.SerieLote = QString(QChar(0));
        // The blanks around the value must be gone in the stored row, which is checked below as
        // "G1".
        e.Granja = S("  G1  ");
        bool ok = false;
        QString errorLibro;
        GPRellenaHist(e, ok, errorLibro);
        QVERIFY(ok);
        // The exit line starts as a copy of the entry line, certificate fields included. This is
        // what shows that the writer itself leaves them out of an exit line, since the test does
        // not clear them.
        tLineaHistorico b = e;
        b.AltaBaja = S("B");
        b.FechaBaja = QDate(2024, 6, 30);
        // An invalid QDate has to be stored as null, not as some default date.
        b.FechaLote = QDate();
        b.NumUltHoj = 1;
        GPRellenaHist(b, ok, errorLibro);
        QVERIFY(ok);
        QVector<QVector<QVariant>> m;
        long n = 0;
        QVERIFY(gConFiches().fDameMatriz(
            S("SELECT Fecha, FechaBaja, CausaCerti, NumReg, FecCerti, FechaLote, CodPadre, NumLidia, CodAsoc1, CodAsoc2, "
              "Observa, SerieLote, Granja, RazaTrabajo, TipoAnimal, NumUltHoj FROM HistGana ORDER BY NumRegis"),
            m, n));
        QCOMPARE(m.size(), 2);
        // entry line
        QCOMPARE(fFecha(m[0][0]), QDate(2024, 2, 1));
        QVERIFY(m[0][1].isNull());
        QCOMPARE(m[0][2].toString(), S("C"));
        QCOMPARE(m[0][3].toString(), S("12345"));
        QCOMPARE(fFecha(m[0][4]), QDate(2024, 2, 5));
        QCOMPARE(fFecha(m[0][5]), QDate(2024, 2, 3));
        QCOMPARE(m[0][6].toString(), S("PADRE"));
        QCOMPARE(m[0][7].toString(), S("LIDIA"));
        QCOMPARE(m[0][8].toString(), S("AS1"));
        QCOMPARE(m[0][9].toString(), S("AS2"));
        // Observa, SerieLote, RazaTrabajo and TipoAnimal. QCOMPARE takes a null and an empty
        // QString as equal, so the separate null check is needed to show that the column holds
        // empty text.
        for (int c : {10, 11, 13, 14}) {
            QVERIFY(!m[0][c].isNull());
            QCOMPARE(m[0][c].toString(), QString());
        }
        QCOMPARE(m[0][12].toString(), S("G1"));
        // exit line
        QCOMPARE(fFecha(m[1][0]), QDate(2024, 6, 30));
        QCOMPARE(fFecha(m[1][1]), QDate(2024, 6, 30));
        QCOMPARE(m[1][2].toString(), QString());
        QCOMPARE(m[1][3].toString(), QString());
        QVERIFY(m[1][4].isNull());
        QVERIFY(m[1][5].isNull());
        QCOMPARE(m[1][15].toDouble(), 1.0);
    }

    void sinContadores() {
        clsMensajesGuion mensajes;
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ContadorHojas WHERE Explotacion = '99'")));
        tLineaHistorico l = fAlta(S("ES01"));
        // ok starts as true in the refusal tests, so a call that returned without setting it would
        // be noticed.
        bool ok = true;
        QString errorLibro;
        GPRellenaHist(l, ok, errorLibro);
        QVERIFY(!ok);
        QCOMPARE(errorLibro, S("No existen Datos de contadores de esta Empresa"));
        QVERIFY(mensajes.dialogos().isEmpty());  // the caller shows it
        QCOMPARE(fCuenta(gConFiches(), S("SELECT count(*) FROM HistGana")), 0);
        // The row has to be put back here, because init sets the counters by UPDATE and could not
        // bring back a deleted one.
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ContadorHojas (Explotacion, Anio, UltHoja, NumLinea, NumOrden, "
                                        "NumOrdenProvi, NumMachos, NumHembras) VALUES ('99', '2024', 1, 0, 0, 0, 0, 0)")));
    }

    void contadoresRechazados() {
        clsMensajesGuion mensajes;
        pContadores(S("99"), 4, 7, 0);
        QVERIFY(fRechazaEscrituras(gConTablas(), S("ContadorHojas"), S("UPDATE")));
        tLineaHistorico l = fAlta(S("ES01"));
        bool ok = true;
        QString errorLibro;
        GPRellenaHist(l, ok, errorLibro);
        QVERIFY(!ok);
        QCOMPARE(errorLibro, S("Error al modificar los contadores de hojas\rMódulo GPRellenaHist\r"
                               "UPDATE ContadorHojas SET NumOrden = 1, UltHoja = 4, NumLinea = 8 WHERE Explotacion = '99'"));
        QVERIFY(mensajes.dialogos().isEmpty());
        // Line and counters stand or fall together: when the counters cannot be stored, the book
        // must hold no line either.
        QCOMPARE(fCuenta(gConFiches(), S("SELECT count(*) FROM HistGana")), 0);
        // The sheet worked out for the line is handed back even though the line was refused, so a
        // caller must look at ok and not at NumHoja.
        QCOMPARE(l.NumHoja, 4.0);
    }

    // A refused line undoes only its own step: the caller's earlier lines stay in its unit.
    void lineaRechazadaDentroDeUnaUnidad() {
        clsMensajesGuion mensajes;
        UnidadTrabajo unidad(gConFiches());
        QVERIFY(unidad.fValida());
        bool ok = false;
        QString errorLibro;
        for (int i = 0; i < 2; ++i) {
            tLineaHistorico l = fAlta(S("OK%1").arg(i));
            GPRellenaHist(l, ok, errorLibro);
            QVERIFY(ok);
        }
        QVERIFY(fRechazaEscrituras(gConFiches(), S("HistGana"), S("INSERT")));
        tLineaHistorico l = fAlta(S("MAL"));
        GPRellenaHist(l, ok, errorLibro);
        QVERIFY(!ok);
        QVERIFY2(errorLibro.startsWith(S("Error al insertar el histórico\r")), qPrintable(errorLibro));
        // Still inside the unit, the counters stand at the second line: the refused one used up
        // neither a place on the sheet nor a register number.
        QVERIFY((fContadores(S("99")) == Contadores{1, 2, 2}));
        pQuitaRechazo(gConFiches(), S("HistGana"));
        tLineaHistorico otra = fAlta(S("OK2"));
        GPRellenaHist(otra, ok, errorLibro);
        QVERIFY(ok);
        // A line that succeeds clears the message of the earlier refusal, so a caller may reuse
        // the same string from call to call.
        QCOMPARE(errorLibro, QString());
        QVERIFY(unidad.fConfirma());
        QVERIFY(mensajes.dialogos().isEmpty());
        QCOMPARE(fCuenta(gConFiches(), S("SELECT count(*) FROM HistGana")), 3);
        QCOMPARE(fCuenta(gConFiches(), S("SELECT max(NumRegis) FROM HistGana")), 3);
        QVERIFY((fContadores(S("99")) == Contadores{1, 3, 3}));
    }

    // Many lines in one unit, some of them in savepoints rolled back, with the counters read by
    // other statements between them: every line kept is numbered on from the last one kept, the
    // sheets follow the register numbers, and the counters end as the last line left them.
    void lineasConPuntosAnulados() {
        clsMensajesGuion mensajes;
        pContadores(S("99"), 3, 12, 40);
        QVector<double> hojas;
        {
            UnidadTrabajo unidad(gConFiches());
            QVERIFY(unidad.fValida());
            int escrita = 0;
            for (int tramo = 0; tramo < 6; ++tramo) {
                // A unit opened inside another acts as a savepoint: pAnula takes back its nine
                // lines and the counters they moved, and the outer unit goes on.
                UnidadTrabajo paso(gConFiches());
                QVERIFY(paso.fValida());
                for (int i = 0; i < 9; ++i) {
                    tLineaHistorico l = fAlta(S("T%1-%2").arg(tramo).arg(i));
                    bool ok = false;
                    QString errorLibro;
                    GPRellenaHist(l, ok, errorLibro);
                    QVERIFY2(ok, qPrintable(errorLibro));
                    // The sheets handed back are noted for the kept stretches alone, so that hojas
                    // runs in step with the rows read at the end.
                    if (tramo % 2 == 0) hojas << l.NumHoja;
                }
                if (tramo % 2 == 0) {
                    QVERIFY(paso.fConfirma());
                    escrita += 9;
                } else {
                    paso.pAnula();
                }
                // read as a window of the same unit reads them
                const int n = 12 + escrita;
                // the order is the last register number written
                QVERIFY((fContadores(S("99")) ==
                         Contadores{3.0 + (n - 1) / 20, double((n - 1) % 20 + 1), escrita ? double(escrita) : 40.0}));
            }
            QVERIFY(unidad.fConfirma());
        }
        QVERIFY(mensajes.dialogos().isEmpty());
        QVector<QVector<QVariant>> m;
        long n = 0;
        QVERIFY(gConFiches().fDameMatriz(S("SELECT Codigo, NumRegis, NumHoja, NumLinea FROM HistGana ORDER BY NumRegis"), m, n));
        QCOMPARE(m.size(), 27);
        for (int i = 0; i < m.size(); ++i) {
            const int lugar = 12 + i;  // the place after the 12th line of sheet 3
            // The kept stretches are 0, 2 and 4, so row 9 is the first line of stretch 2: 9 / 9 *
            // 2 = 2, code "T2-0".
            QCOMPARE(m[i][0].toString(), S("T%1-%2").arg(i / 9 * 2).arg(i % 9));
            QCOMPARE(m[i][1].toInt(), i + 1);
            QCOMPARE(m[i][2].toInt(), 3 + lugar / 20);
            QCOMPARE(m[i][3].toInt(), lugar % 20 + 1);
            QCOMPARE(hojas.value(i), m[i][2].toDouble());
        }
        QVERIFY((fContadores(S("99")) == Contadores{4, 19, 27}));
    }

    // A batch numbers its lines as one call per line would: the same register numbers, sheets
    // and lines, the same sheet handed back, the same counters left; over one farm or two; and
    // its lines held on the server and written a block a statement are the same rows.
    void loteComoLineas_data() {
        QTest::addColumn<double>("hoja");
        QTest::addColumn<double>("linea");
        QTest::addColumn<int>("lineas");
        QTest::addColumn<bool>("dosGranjas");
        QTest::newRow("hoja a medias") << 1.0 << 5.0 << 7 << false;
        QTest::newRow("varias hojas") << 7.0 << 19.0 << 45 << false;
        QTest::newRow("dañada") << 7.0 << 23.0 << 4 << false;
        QTest::newRow("dos explotaciones") << 2.0 << 20.0 << 50 << true;
    }
    void loteComoLineas() {
        QFETCH(double, hoja);
        QFETCH(double, linea);
        QFETCH(int, lineas);
        QFETCH(bool, dosGranjas);
        clsMensajesGuion mensajes;
        pContadores(S("99"), hoja, linea, 0);
        tLineaHistorico previa = fAlta(S("PREVIA"));  // the book holds a line already
        bool ok = false;
        QString errorLibro;
        GPRellenaHist(previa, ok, errorLibro);
        QVERIFY(ok);
        struct Escritura {
            QVector<QVector<QVariant>> filas;
            QVector<double> hojas;
            Contadores c99, c07;
        };
        // Writes the same lines in one of three ways and notes what the unit sees at the end.
        // Either flag sends the lines through the batch, but enLote alone decides the commit, so
        // the first two ways leave the book as they found it and all three start from the same
        // state.
        auto escribe = [&](bool enLote, Escritura& e, bool agrupa = false) {
            UnidadTrabajo unidad(gConFiches());
            QVERIFY(unidad.fValida());
            clsLoteHistorico lote;
            if (agrupa) lote.pAgrupaEnServidor();
            for (int i = 0; i < lineas; ++i) {
                tLineaHistorico l = fAlta(S("L%1").arg(i));
                if (dosGranjas && i % 3 == 1) l.IdExp = S("07");
                bool hecho = false;
                if (enLote || agrupa) lote.pRellena(l, hecho, errorLibro);
                else GPRellenaHist(l, hecho, errorLibro);
                QVERIFY(hecho);
                // The sheet is taken right after the call, when a batch that holds its lines may
                // not have written this one yet. The number must be known by then all the same.
                e.hojas << l.NumHoja;
            }
            // Closing comes before the reads below: lines held back and the batch's counters reach
            // the tables no later than here. For the single lines the batch is empty and closing
            // it changes nothing.
            QVERIFY(lote.fCierra(errorLibro));
            long n = 0;
            // All columns are compared, not just the numbering, so a field that the block
            // statement filled in differently would show up. The earlier line is among the rows,
            // hence lineas + 1 below.
            QVERIFY(gConFiches().fDameMatriz(S("SELECT * FROM HistGana ORDER BY NumRegis"), e.filas, n));
            e.c99 = fContadores(S("99"));
            e.c07 = fContadores(S("07"));
            if (enLote) QVERIFY(unidad.fConfirma());
        };
        Escritura una, agrupadas, lote;
        escribe(false, una);  // left without a commit: the book and counters return
        QCOMPARE(fCuenta(gConFiches(), S("SELECT count(*) FROM HistGana")), 1);
        escribe(false, agrupadas, true);  // the lines held on the server, a block a statement
        QCOMPARE(fCuenta(gConFiches(), S("SELECT count(*) FROM HistGana")), 1);
        escribe(true, lote);
        QCOMPARE(una.filas.size(), lineas + 1);
        QCOMPARE(lote.filas, una.filas);
        QCOMPARE(lote.hojas, una.hojas);
        QVERIFY(lote.c99 == una.c99);
        QVERIFY(lote.c07 == una.c07);
        QCOMPARE(agrupadas.filas, una.filas);
        QCOMPARE(agrupadas.hojas, una.hojas);
        QVERIFY(agrupadas.c99 == una.c99);
        QVERIFY(agrupadas.c07 == una.c07);
        QVERIFY((fContadores(S("99")) == una.c99));  // as committed
        QVERIFY(mensajes.dialogos().isEmpty());
    }

    // A refusal in the middle of a batch ends it: its message once, no more lines through it,
    // and the caller's unit undone leaves neither lines nor counters.
    void loteRechazado_data() {
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("agrupa");
        QTest::newRow("línea") << S("INSERT") << S("HistGana") << S("Error al insertar el histórico\r") << false;
        QTest::newRow("línea retenida") << S("INSERT") << S("HistGana") << S("Error al insertar el histórico\r") << true;
        QTest::newRow("contadores") << S("UPDATE") << S("ContadorHojas")
                                    << S("Error al modificar los contadores de hojas\rMódulo GPRellenaHist\r"
                                         "UPDATE ContadorHojas SET NumOrden = 5, UltHoja = 4, NumLinea = 12 "
                                         "WHERE Explotacion = '99'")
                                    << false;
    }
    void loteRechazado() {
        QFETCH(QString, evento);
        QFETCH(QString, tabla);
        QFETCH(QString, texto);
        QFETCH(bool, agrupa);
        clsMensajesGuion mensajes;
        pContadores(S("99"), 4, 7, 3);
        // lines held on the server: the refusal is told when they are written
        const bool retenidas = agrupa && gConFiches().fMotor() == MotorBD::PostgreSQL;
        const bool enLinea = tabla == QLatin1String("HistGana");
        if (!enLinea)  // refused when the batch writes the counters back
            QVERIFY(fRechazaEscrituras(gConTablas(), tabla, evento));
        QStringList errores;  // the batch's messages, from every call
        {
            UnidadTrabajo unidad(gConFiches());
            QVERIFY(unidad.fValida());
            clsLoteHistorico lote;
            if (agrupa) lote.pAgrupaEnServidor();
            bool ok = false;
            QString errorLibro;
            for (int i = 0; i < 5; ++i) {
                // Three lines have gone through before the refusal is set, so it falls in the
                // middle of the batch.
                if (enLinea && i == 3) QVERIFY(fRechazaEscrituras(gConFiches(), tabla, evento));
                tLineaHistorico l = fAlta(S("M%1").arg(i));
                lote.pRellena(l, ok, errorLibro);
                QCOMPARE(ok, !enLinea || i < 3 || retenidas);
                // Empty messages are skipped, so the size of errores shows that the refusal was
                // told once, whether by pRellena or by fCierra. The calls after it return false
                // without a text.
                if (!errorLibro.isEmpty()) errores << errorLibro;
            }
            // Closing must fail even when the refusal was already told, so a caller that looks at
            // fCierra alone cannot commit half a batch.
            QVERIFY(!lote.fCierra(errorLibro));
            if (!errorLibro.isEmpty()) errores << errorLibro;
        }  // the caller's unit undone
        QVERIFY(mensajes.dialogos().isEmpty());  // the caller shows the message
        QCOMPARE(errores.size(), 1);
        // Compared by its start, because the text of the database follows the line's message.
        QVERIFY2(errores.first().startsWith(texto), qPrintable(errores.first()));
        pQuitaRechazo(gConFiches(), S("HistGana"));
        pQuitaRechazo(gConTablas(), S("ContadorHojas"));
        QCOMPARE(fCuenta(gConFiches(), S("SELECT count(*) FROM HistGana")), 0);
        QVERIFY((fContadores(S("99")) == Contadores{4, 7, 3}));
    }

    void unidadAnulada() {
        clsMensajesGuion mensajes;
        const double machos = fTotalMachos();
        {
            UnidadTrabajo unidad(gConFiches());
            QVERIFY(unidad.fValida());
            // Thirty lines fill sheet 1 and go ten lines into sheet 2, so the undoing has to take
            // back a sheet change as well.
            for (int i = 0; i < 30; ++i) {
                tLineaHistorico l = fAlta(S("U%1").arg(i));
                bool ok = false;
                QString errorLibro;
                GPRellenaHist(l, ok, errorLibro);
                QVERIFY(ok);
            }
            // The unit was opened on gConFiches, yet it has to cover this write through
            // gConEmpresas and the counters in gConTablas too: the three change together or not at
            // all.
            QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TotalMachos = TotalMachos + 30 WHERE Id = '99'")));
            QCOMPARE(fCuenta(gConFiches(), S("SELECT count(*) FROM HistGana")), 30);
        }  // not confirmed
        QCOMPARE(fCuenta(gConFiches(), S("SELECT count(*) FROM HistGana")), 0);
        QVERIFY((fContadores(S("99")) == Contadores{1, 0, 0}));
        QCOMPARE(fTotalMachos(), machos);
    }

    void procesoMatadoAntesDeConfirmar() {
        const double machos = fTotalMachos();
        QObject padre;
        QProcess* p = fLanzaEscritor(S("mata"), 30, &padre);
        QVERIFY(fEsperaLinea(p, "retenido"));
        // kill ends the process at once, so no destructor runs there and nothing is rolled back in
        // an orderly way. What is tested is the recovery by the database itself.
        p->kill();
        QVERIFY(p->waitForFinished(30000));
        // the next unit finds the file as it was (on SQLite, the hot journal rolled back)
        UnidadTrabajo unidad(gConFiches());
        QVERIFY(unidad.fValida());
        QCOMPARE(fCuenta(gConFiches(), S("SELECT count(*) FROM HistGana")), 0);
        QVERIFY((fContadores(S("99")) == Contadores{1, 0, 0}));
        QCOMPARE(fTotalMachos(), machos);
    }

    void dosProcesosALaVez_data() {
        QTest::addColumn<QString>("modo");
        QTest::newRow("una línea por unidad") << S("escribe");
        QTest::newRow("lotes de 10") << S("lote");
    }
    void dosProcesosALaVez() {
        QFETCH(QString, modo);
        QObject padre;
        // Both writers add to farm 99, so they compete for the same register numbers and the same
        // counters row. Neither starts to write until both have said "listo" and got their byte.
        QProcess* a = fLanzaEscritor(modo, 500, &padre);
        QProcess* b = fLanzaEscritor(modo, 500, &padre);
        QVERIFY(fEsperaLinea(a, "listo"));
        QVERIFY(fEsperaLinea(b, "listo"));
        a->write("x");
        b->write("x");
        for (QProcess* p : {a, b}) {
            p->closeWriteChannel();
            // The wait is long because the writers take turns: each unit holds the other process
            // back until it ends.
            QVERIFY(p->waitForFinished(300000));
            const QString salida = QString::fromUtf8(p->readAll());
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0,
                     qPrintable(salida + QString::number(p->exitCode())));
            QVERIFY2(salida.contains(S("escritas 500 fallos 0")), qPrintable(salida));
        }
        QVector<QVector<QVariant>> m;
        long n = 0;
        QVERIFY(gConFiches().fDameMatriz(S("SELECT NumRegis, NumHoja, NumLinea FROM HistGana ORDER BY NumRegis"), m, n));
        QCOMPARE(m.size(), 1000);
        QSet<QPair<int, int>> lugares;
        for (int i = 0; i < m.size(); ++i) {
            // register numbers 1..1000 without a gap or a repeat; the sheets follow them, 20 a sheet
            QCOMPARE(m[i][0].toInt(), i + 1);
            QCOMPARE(m[i][1].toInt(), i / 20 + 1);
            QCOMPARE(m[i][2].toInt(), i % 20 + 1);
            lugares.insert({m[i][1].toInt(), m[i][2].toInt()});
        }
        QCOMPARE(lugares.size(), 1000);
        QVERIFY((fContadores(S("99")) == Contadores{50, 20, 1000}));
    }

    // A unit that holds the book past the wait: the other writer fails with 3260 and writes nothing.
    void bloqueoRetenido() {
        clsMensajesGuion mensajes;
        // The wait is a static shared by all connections of this process. The value is kept so
        // that it can be put back for the tests that follow. The writer process has its own copy
        // and is not affected.
        const int espera = clsConexionBD::sEsperaBloqueoMs;
        clsConexionBD::sEsperaBloqueoMs = 300;
        QVERIFY(m_datos->fAbreSesion(S("99")));  // the short wait applies to new connections
        QObject padre;
        QProcess* p = fLanzaEscritor(S("retiene"), 1, &padre);
        // The refused line must be tried after the child holds the book and within the three
        // seconds it keeps it; the 300 ms wait leaves ample room.
        QVERIFY(fEsperaLinea(p, "retenido"));
        tLineaHistorico l = fAlta(S("ESPERA"));
        bool ok = true;
        QString errorLibro;
        GPRellenaHist(l, ok, errorLibro);
        // Read straight after the call, before another statement can replace it. The lock may be
        // met on either connection, so the error of the counters is taken when the book's
        // connection has none.
        const int error = gConFiches().fUltimoError() ? gConFiches().fUltimoError() : gConTablas().fUltimoError();
        QVERIFY(!ok);
        QCOMPARE(error, ErrorBD::Bloqueado);
        QVERIFY(mensajes.dialogos().isEmpty());
        QVERIFY2(errorLibro.startsWith(S("Error al insertar el histórico")), qPrintable(errorLibro));
        // The child undoes its unit as it ends. Counting sooner could meet its lock again.
        QVERIFY(p->waitForFinished(30000));
        clsConexionBD::sEsperaBloqueoMs = espera;
        QVERIFY(m_datos->fAbreSesion(S("99")));
        QCOMPARE(fCuenta(gConFiches(), S("SELECT count(*) FROM HistGana")), 0);
        QVERIFY((fContadores(S("99")) == Contadores{1, 0, 0}));
    }

    // Runs the recovery four times on the same data: it adds the entry line, then the exit line,
    // then finds nothing to add, and last meets a refusal. Each run builds on the rows left by the
    // one before.
    void recuperacion() {
        clsMensajesGuion mensajes;
        // an exit-document line whose animal has no line; another whose animal has both
        QVERIFY(gConFiches().fEjecuta(
            S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, FechaAlt, CausaAlt, FechaBaj, CausaBaj, Sexo, Raza, "
              "GuiaAlta, GuiaBaja) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?), (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {S("D1"), S("2024"), S("ES0001"), S("99"), QDate(2024, 1, 10), S("C1"), QDate(2024, 5, 20), S("V1"), S("M"),
             S("01"), S("GA"), S("GB"), S("D1"), S("2024"), S("ES0002"), S("99"), QDate(2024, 1, 11), S("C1"),
             QDate(2024, 5, 21), S("V1"), S("H"), S("01"), S("GA2"), S("GB2")}));
        // the attributes the recovered line takes, and some it leaves empty
        QVERIFY(gConFiches().fEjecuta(
            S("UPDATE CLineGan SET Destino = 'D9', Procedencia = 'P1', NumLote = 'L1', FechaLote = ?, FechaNac = ?, "
              "NumAbre = '77', ClavControl = 'K1', Observa = 'nota', PesoCompra = 250 WHERE Codigo = 'ES0001'"),
            {QDate(2024, 2, 3), QDate(2023, 12, 1)}));
        // ES0002 gets both its lines through the normal writer, so the recovery must pass it by.
        // They take register numbers 1 and 2.
        tLineaHistorico a = fAlta(S("ES0002"));
        bool ok = false;
        QString errorLibro;
        GPRellenaHist(a, ok, errorLibro);
        QVERIFY(ok);
        tLineaHistorico b = a;
        b.AltaBaja = S("B");
        b.FechaBaja = QDate(2024, 5, 21);
        GPRellenaHist(b, ok, errorLibro);
        QVERIFY(ok);

        const QString total1 = S("Se han incuido un total de 1 crotales en el historico.");
        // the routine shows nothing: it hands its notices back
        const auto recupera = [] {
            clsAvisos avisos;
            pRecuperaHistoricoGuias(avisos);
            QStringList textos;
            for (const clsDialogo& d : avisos.fAvisos()) textos << d.mensaje;
            return std::pair{textos, avisos.fAvisos().isEmpty() ? clsDialogo{} : avisos.fAvisos().last()};
        };
        auto [textos, ultimo] = recupera();
        QCOMPARE(textos, QStringList{total1});
        QCOMPARE(ultimo.titulo, S("ATENCIÓN"));
        QCOMPARE(ultimo.icono, Icono::Informacion);
        QVERIFY(mensajes.textos().isEmpty());
        QVector<QVector<QVariant>> m;
        long n = 0;
        const QString consulta = S("SELECT Alta_Baja, NumHoja, NumLinea, NumRegis, Fecha, IdExp, Explotacion, Machos "
                                   "FROM HistGana WHERE Codigo = 'ES0001' ORDER BY NumRegis");
        QVERIFY(gConFiches().fDameMatriz(consulta, m, n));
        // One line per run: both lines of ES0001 are missing, but the first run adds the entry
        // line and leaves the exit line to the next.
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0][0].toString(), S("A"));
        QCOMPARE(m[0][1].toDouble(), 900.0);
        QCOMPARE(m[0][2].toDouble(), 15.0);
        QCOMPARE(m[0][3].toDouble(), 10000.0);
        QCOMPARE(fFecha(m[0][4]), QDate(2024, 1, 10));
        QCOMPARE(m[0][5].toString(), S("99"));
        QCOMPARE(m[0][6].toString(), S("99"));
        QCOMPARE(m[0][7].toDouble(), 1.0);
        QVERIFY(gConFiches().fDameMatriz(
            S("SELECT FechaAlta, CausaAlta, FecNac, Sexo, Raza, FechaBaja, CausaBaja, Destino, Procedencia, NumLote, "
              "FechaLote, GuiaAlta, GuiaBaja, NumAbre, ClavControl, Observa, PesoCompra, NumUltHoj, Hembras "
              "FROM HistGana WHERE Codigo = 'ES0001'"),
            m, n));
        QCOMPARE(m.size(), 1);
        QCOMPARE(fFecha(m[0][0]), QDate(2024, 1, 10));
        QCOMPARE(m[0][1].toString(), S("C1"));
        QCOMPARE(fFecha(m[0][2]), QDate(2023, 12, 1));
        QCOMPARE(m[0][3].toString(), S("M"));
        QCOMPARE(m[0][4].toString(), S("01"));
        // The entry line already carries the exit date and cause, as the document line has both.
        QCOMPARE(fFecha(m[0][5]), QDate(2024, 5, 20));
        QCOMPARE(m[0][6].toString(), S("V1"));
        QCOMPARE(m[0][7].toString(), S("D9"));
        QCOMPARE(m[0][8].toString(), S("P1"));
        QCOMPARE(m[0][9].toString(), S("L1"));
        QCOMPARE(fFecha(m[0][10]), QDate(2024, 2, 3));
        QCOMPARE(m[0][11].toString(), S("GA"));
        QCOMPARE(m[0][12].toString(), S("GB"));
        // not taken from the document line
        QCOMPARE(m[0][13].toString(), QString());
        QCOMPARE(m[0][14].toString(), QString());
        QCOMPARE(m[0][15].toString(), QString());
        QCOMPARE(m[0][16].toDouble(), 0.0);
        QCOMPARE(m[0][17].toDouble(), 1.0);
        QCOMPARE(m[0][18].toDouble(), 1.0);

        // the second run adds the exit line, with a register number of its own
        std::tie(textos, ultimo) = recupera();
        QCOMPARE(textos, QStringList{total1});
        n = 0;
        QVERIFY(gConFiches().fDameMatriz(consulta, m, n));
        QCOMPARE(m.size(), 2);
        QCOMPARE(m[1][0].toString(), S("B"));
        QCOMPARE(m[1][3].toDouble(), 10001.0);
        QCOMPARE(fFecha(m[1][4]), QDate(2024, 5, 20));

        // nothing missing any more
        std::tie(textos, ultimo) = recupera();
        QCOMPARE(textos, QStringList{S("Se han incuido un total de 0 crotales en el historico.")});
        QCOMPARE(fCuenta(gConFiches(), S("SELECT count(*) FROM HistGana")), 4);

        // a line the file refuses: told once the work has ended, then the total
        QVERIFY(gConFiches().fEjecuta(
            S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, FechaAlt, CausaAlt, Sexo, Raza, GuiaAlta) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {S("D2"), S("2024"), S("ES0003"), S("99"), QDate(2024, 2, 1), S("C1"), S("M"), S("01"), S("GA3")}));
        QVERIFY(fRechazaEscrituras(gConFiches(), S("HistGana"), S("INSERT")));
        clsAvisos avisos;
        // A refused line does not make the routine fail: it returns true, tells the animal in a
        // notice of its own and leaves it out of the total.
        QVERIFY(pRecuperaHistoricoGuias(avisos));
        pQuitaRechazo(gConFiches(), S("HistGana"));
        QCOMPARE(avisos.fAvisos().size(), 2);
        QCOMPARE(avisos.fAvisos()[0].mensaje, S("No se ha podido actualizar el crotal...: ES0003"));
        QCOMPARE(avisos.fAvisos()[0].titulo, S("ERROR"));
        QCOMPARE(avisos.fAvisos()[0].icono, Icono::Error);
        QCOMPARE(avisos.fAvisos()[1].mensaje, S("Se han incuido un total de 0 crotales en el historico."));
        QVERIFY(mensajes.textos().isEmpty());
        QCOMPARE(fCuenta(gConFiches(), S("SELECT count(*) FROM HistGana")), 4);
    }

    // Puts a row in first, so that the count of 0 shows the table was made anew and not just left
    // as it was.
    void tablaTempOrden() {
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO TempOrden (NumHoja, NumRegis, IdExp, Codigo) VALUES (1, 1, '99', 'X')")));
        pCreaTablaTempOrden();
        // The connection keeps the table structure it has read. It must forget it here, or the
        // column count below could come from before the table was remade.
        gConFiches().pOlvidaEstructura();
        QCOMPARE(fCuenta(gConFiches(), S("SELECT count(*) FROM TempOrden")), 0);
        QCOMPARE(gConFiches().fCampos(S("TempOrden")).size(), fTablaDeclarada(S("TempOrden"))->columnas.size());
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Looked at before the test run, because Qt Test would take --escritor for an option of its
    // own and refuse it. The application object must exist by now, as it supplies the arguments.
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    return fEjecutaEnMotores<tst_historico>(argc, argv);
}

#include "tst_historico.moc"
