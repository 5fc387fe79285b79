// The transfer of an exit document to another farm and the undoing of guides, on both
// back-ends: what a transfer writes in each farm (document, weights, census, book lines on each
// farm's sheets, pens, dams, weighings, feed, totals), the refusals before it writes, all or
// nothing when an animal fails and when the process is killed; the undo of entry and exit
// guides with their counter rules, refusals and all or nothing; an entry and an exit undone
// and the book regenerated leave the farm as it was; the printed exit document of a transfer.
//
// The program re-invokes itself as a transferring process: tst_traspasos --traspasa <folder> <doc>.
// PRADOMAR_ESCRIBE_REFERENCIAS=1 writes the printed reference from the current output.

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include "FixtureTraspasos.h"
#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "clsTablasSistema.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "herd/LibroExplotacion.h"
#include "movements/entradas/GrabaAltas.h"
#include "movements/salidas/SalidasProvisionales.h"
#include "movements/salidas/VentaDefinitiva.h"
#include "movements/salidas/clsBajas.h"
#include "movements/traslados/BorraGuia.h"
#include "movements/traslados/TraspasoExplotaciones.h"
#include "platform/UnidadTrabajo.h"

using namespace traspasos;

namespace {

// These tables are emptied by init() in both farms and compared by fVolcado(). A table that a
// transfer or an undo writes but that is missing here would carry rows from one test to the next
// and drop out of the before-and-after comparisons.
const QStringList kTablasGranja{S("Ganado"),      S("HistGana"),     S("Corrales"),    S("Pesadas"),
                                S("Piensos"),     S("CabMadres"),    S("LinMadres"),   S("HistPartos"),
                                S("CCabeGan"),    S("CLineGan"),     S("PesosSalida"), S("ImpGastComun"),
                                S("ImpGastExtra"), S("ImpGastVari"), S("ImpIngresoConstante"), S("HistAnexoXI")};

// The transferring process: the session of farm 01, the transfer of the document, stopped
// after its third animal until it is killed.
int fTraspasador(const QStringList& a) {
    // The arguments are those main() received: 1 is --traspasa, 2 the data folder, 3 the document
    // number.
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    QTextStream salida(stdout);
    clsAvisos avisos;
    // The callback runs inside the transfer and gets the number of animals done so far, so
    // sleeping in it holds the process halfway through its writes. The parent test has those 60
    // seconds to kill it.
    fTraspasaExplotacion(fDatos(a.value(3)), avisos, [&](int hechos, int) {
        if (hechos == 3) {
            salida << "animal 3\n";
            // Without the flush the text would stay in the stream's buffer during the sleep and
            // the parent would wait in vain for its line.
            salida.flush();
            QThread::msleep(60000);
        }
    });
    // Reached when the transfer returns without the process having been killed. The parent expects
    // a crash exit, so ending here, or with the 2 of a session that did not open, fails its test.
    return 4;
}

}  // namespace

// One object serves one back-end. The farms are built once in initTestCase(), and init() brings
// tables, counters and totals back to the same start before each test, so a test can rely on fixed
// sheet, line and register numbers and does not depend on the tests before it. Most tests make an
// entry and a provisional document with the fixture's helpers, run a transfer or an undo, and read
// the rows back as text.
class tst_traspasos : public QObject {
    Q_OBJECT
public:
    explicit tst_traspasos(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsGranjaGastos> m_granja;
    // Records the dialogs shown and answers them with Aceptar. Transfers and undos are expected to
    // report through clsAvisos instead, so several tests clear this record and then require it to
    // be still empty.
    std::unique_ptr<clsMensajesGuion> m_guion;
    clsAvisos m_avisos;  // what the last undo gave back
    // Replaced on each call of f02(), which destroys the previous connection. A reference got from
    // an earlier call must not be used after a later one, and fVolcado() makes such a call too.
    std::unique_ptr<clsConexionBD> m_f02;
    QTemporaryDir m_salida;

    // The session's main connection, on the file of farm 01. The transfer works on this same
    // connection, which is why tests check fEsPrincipal() afterwards.
    clsConexionBD& f01() { return gConFiches(); }
    clsConexionBD& f02() {
        // joined again each time: a transfer leaves the connection without the other farm's file
        m_f02 = std::make_unique<clsConexionBD>();
        // Opened over the main connection, so it depends on the session being open and has to be
        // released before the session is closed.
        m_f02->fAbreBDSobre(gConFiches(), m_granja->fDatos().fRuta(S("Fiches02.db")));
        return *m_f02;
    }
    // First column of the first row. No row at all also gives an empty string, so an empty result
    // does not tell a missing row from an empty value.
    QString fValor(clsConexionBD& con, const QString& sql, const QVariantList& v = {}) {
        return fFilasTexto(con, sql, v).value(0).value(0);
    }
    // Text that is not a number, and a query without rows, both count as 0.
    int fCuenta(clsConexionBD& con, const QString& sql, const QVariantList& v = {}) { return fValor(con, sql, v).toInt(); }
    // The positions matter to the callers: 0 sheet, 1 line, 2 register number, 3 males, 4 females.
    // mid(0, 3) therefore takes the numbering and mid(3) the animal counts. A farm without a
    // counter row gives an empty list.
    QStringList fContador(const QString& farm) {
        return fFilasTexto(gConTablas(), S("SELECT UltHoja, NumLinea, NumOrden, NumMachos, NumHembras FROM ContadorHojas "
                                           "WHERE Explotacion = ?"),
                           {farm})
            .value(0);
    }
    // Every row of the farm tables of both farms, the counters and the farm totals.
    QStringList fVolcado(const QStringList& sin = {}) {
        // The result holds one string per table, headed by farm and table name, so a failed
        // comparison points at the table that differs. Names in `sin` are left out for both farms.
        QStringList r;
        auto vuelca = [&](clsConexionBD& con, const QString& nombre, const QString& tabla) {
            if (sin.contains(tabla)) return;
            QStringList filas;
            for (const QStringList& f : fFilasTexto(con, S("SELECT * FROM ") + tabla)) filas << f.join(S("|"));
            // The SELECT has no ORDER BY and the engine may return rows in any order. Sorting lets
            // a row that was deleted and inserted again compare equal to the one it replaces.
            filas.sort();
            r << nombre + S(".") + tabla + S(": ") + filas.join(S("\n"));
        };
        for (const QString& t : kTablasGranja) vuelca(f01(), S("01"), t);
        // Taken once for the whole loop, since f02() opens a new connection each time it is
        // called.
        clsConexionBD& otra = f02();
        for (const QString& t : kTablasGranja) vuelca(otra, S("02"), t);
        // The counters and the farm rows live outside the two farm files. Including them makes a
        // refused or undone operation answer for its numbering and its animal totals as well.
        vuelca(gConTablas(), S("tablas"), S("ContadorHojas"));
        vuelca(gConEmpresas(), S("empresas"), S("Explotaciones"));
        return r;
    }
    QStringList fCodigos(int desde, int n) {
        QStringList r;
        // Consecutive codes, so fCodigos(1, 3) and fCodigo(2) speak of the same second animal
        // throughout the tests.
        for (int i = 0; i < n; ++i) r << fCodigo(desde + i);
        return r;
    }
    // Entry of n animals and their provisional document; the document number.
    QString fDocumento(int n, int desde = 1) {
        const QStringList c = fCodigos(desde, n);
        // An empty number tells the caller that the entry failed, in which case no document is
        // made.
        if (!fEntra(c, S("GA-1"))) return QString();
        return fProvisional(c);
    }
    // Two feed rows of each animal of `conPiensos`, dam and calf records of the first animal, a
    // calving of the second, all in farm 01.
    bool fPiensosYMadres(const QStringList& conPiensos) {
        clsConexionBD& f = f01();
        // Two dates per animal: three animals give the six feed rows that traspaso() later counts
        // in the destination.
        for (const char* dia : {"2024-04-01", "2024-04-02"})
            for (const QString& c : conPiensos)
                if (!f.fEjecuta(S("INSERT INTO Piensos (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) VALUES "
                                  "('01', ?, ?, 10, 4, 'L1')"),
                                {c, QDate::fromString(S(dia), Qt::ISODate)}))
                    return false;
        // Animal 1 appears in two roles, as a dam with her own header and as the calf of ESMADRE,
        // so a transfer has to find its rows by either column. The chain stops at the first insert
        // that fails.
        return f.fEjecuta(S("INSERT INTO CabMadres (Codigo, Raza, IdExp, FecAlta) VALUES (?, '01', '01', ?)"),
                          {fCodigo(1), QDate(2024, 3, 5)}) &&
               f.fEjecuta(S("INSERT INTO LinMadres (Codigo, CodHijo, Sexo, IdExp) VALUES ('ESMADRE', ?, 'M', '01')"),
                          {fCodigo(1)}) &&
               f.fEjecuta(S("INSERT INTO HistPartos (NumMadre, FecCubricion, Estado, IdExp) VALUES (?, ?, 'C', '01')"),
                          {fCodigo(2), QDate(2024, 4, 1)});
    }
    // The header is read first because the generator needs its sheet number. Any result other than
    // Generado counts as a failure.
    bool fRegenera() {
        tCabeceraLibro cab;
        QString error;
        if (!fLeeCabeceraLibro(cab, error)) return false;
        return clsGeneraLibro(cab.hoja).fGenera() == clsGeneraLibro::Resultado::Generado;
    }

private slots:
    void initTestCase() {
        m_granja = std::make_unique<clsGranjaGastos>(m_motor);
        QVERIFY2(m_granja->fValida(), qPrintable(m_granja->fError()));
        clsConexionBD& e = gConEmpresas();
        // Clears the identifiers used below so that the inserts cannot meet rows already there.
        // The Explotaciones table keys farms without the leading zero ('1'), while other tables
        // use '01'.
        e.fEjecuta(S("DELETE FROM Explotaciones WHERE Id IN ('1', '2', '5')"));
        e.fEjecuta(S("DELETE FROM Empresa WHERE Codigo IN ('01', '02', '05')"));
        QVERIFY(fAnadeExplotacion(e, 1, S("UNO")));
        QVERIFY(fAnadeExplotacion(e, 2, S("DOS")));
        // Farm 5 is registered but a transfer to it finds no data file. campoDestino() uses it as
        // a valid code and refusadoAntesDeEscribir() as a destination that cannot be opened.
        QVERIFY(fAnadeExplotacion(e, 5, S("CINCO")));
        QVERIFY(e.fEjecuta(S("UPDATE Explotaciones SET TipoLibro = 'A'")));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM TipoImp WHERE Codigo = '16'")));
        // Tax type 16 at 16 per cent, in force from 2000 and so on the dates the tests use.
        // totalesCabecera() depends on it: a base of 200 gives 32 of tax.
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO TipoImp (Codigo, FecIniVig, Descripcion, Tipo) VALUES "
                                        "('16', ?, 'IVA GENERAL', 16)"),
                                      {QDate(2000, 1, 1)}));
        m_guion = std::make_unique<clsMensajesGuion>();
        m_guion->pRespondeSiempre(Boton::Aceptar);
    }
    void cleanupTestCase() {
        m_guion.reset();
        // The second connection is opened over the session's, so it goes before the session
        // closes, and the farm's data go last.
        m_f02.reset();
        pCierraSesionPrueba();
        m_granja.reset();
    }
    void init() {
        // f02() is called once here and the pointer stays good for the whole loop.
        for (clsConexionBD* c : {&f01(), &f02()})
            for (const QString& t : kTablasGranja) QVERIFY2(c->fEjecuta(S("DELETE FROM ") + t), qPrintable(t));
        // Cost and income concepts are not in kTablasGranja, so they are cleared apart. Left
        // behind, they would add amounts to the transfers of later tests.
        for (const char* conceptos : {"GastoVariable", "IngresoConstante"})
            QVERIFY(f01().fEjecuta(S("DELETE FROM ") + S(conceptos)));
        clsConexionBD& t = gConTablas();
        QVERIFY(t.fEjecuta(S("DELETE FROM ContadorHojas WHERE Explotacion IN ('01', '02')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO ContadorHojas (Explotacion, Anio, UltHoja, NumLinea, NumOrden, NumOrdenProvi, "
                             "NumMachos, NumHembras) VALUES ('01', '2024', 1, 0, 0, 0, 0, 0), "
                             "('02', '2024', 1, 0, 0, 0, 0, 0)")));
        QVERIFY(t.fEjecuta(S("DELETE FROM ContadorBaja")));
        QVERIFY(t.fEjecuta(S("INSERT INTO ContadorBaja (Explotacion, Anio, UltGuiaBaj) VALUES ('01', '2024', '0')")));
        // Also puts back the region and the book type that regionDos() and campoDestino() change.
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TotalMachos = 0, TotalHembras = 0, "
                                          "UltimoNumeroPagina = 1, Comunidad = '1', TipoLibro = 'A'")));
        m_guion->pLimpia();
        // Undo calls add to this one list, so notices left by an earlier test would spoil the
        // checks on its size.
        m_avisos.fSuelta();
    }
    void cleanup() {
        // QtTest calls this after a failed test as well, when the test has returned before
        // removing its own rejection. One left in place would make the writes of later tests fail.
        pQuitaRechazo(f02(), S("HistGana"));
        pQuitaRechazo(f01(), S("Ganado"));
        pQuitaRechazo(f02(), S("Corrales"));
        pQuitaRechazo(f01(), S("Corrales"));
        QVERIFY(gConFiches().fEsPrincipal());
    }

    // ---- the transfer ----

    void traspaso() {
        // Three animals share 600 kilos at 2 per kilo: 200 kilos each and a base of 1200. With no
        // tax type the tax is 0 and the total is again 1200.
        const QString numero = fDocumento(3);
        QVERIFY(!numero.isEmpty());
        clsConexionBD& f = f01();
        QVERIFY(fPiensosYMadres(fCodigos(1, 3)));
        // A row filed under the provisional number. The transfer has to move it to the final
        // guide, GT-1, and leave its date alone.
        QVERIFY(f.fEjecuta(S("INSERT INTO HistAnexoXI (NumProvi, FechBaj, Anio, IdExp) VALUES (?, ?, '2024', '01')"),
                           {numero, QDate(2024, 5, 10)}));
        tTraspaso t = fDatos(numero);
        t.PesoTotal = 600;
        t.PrecioKilo = 2;
        clsAvisos avisos;
        QVERIFY(fTraspasaExplotacion(t, avisos));
        QVERIFY(avisos.fVacio());
        QCOMPARE(fFilasTexto(f, S("SELECT NumProvi, FechBaj FROM HistAnexoXI")),
                 (QVector<QStringList>{{S("GT-1"), S("10/05/2024")}}));
        // The transfer opens the other farm's file on the working connection. Afterwards that
        // connection must be back to the working farm's file alone, or later queries could meet
        // the wrong tables.
        QVERIFY(gConFiches().fEsPrincipal());
        // the working farm: document definitive under the guide, weights, exit lines, pens closed
        QCOMPARE(fFilasTexto(f, S("SELECT NumProvi, Situacion, TotalBase, TotalIva, TotalFac, TotPeso, PtaKilo, Causa, "
                                  "Destino FROM CCabeGan")),
                 (QVector<QStringList>{{S("GT-1"), S("A"), S("1200"), S("0"), S("1200"), S("600"), S("2"), S("05"), S("06")}}));
        // each line shows its share of the weight and the price
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM CLineGan WHERE NumProvi = 'GT-1' AND GuiaBaja = 'GT-1' AND Peso = 200 "
                              "AND PtsKilo = 2 "
                              "AND Situacion = 'A' AND CausaBaj = '05' AND Destino = '06'")),
                 3);
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM PesosSalida WHERE GuiaBaja = 'GT-1' AND PesoVivo = 200 AND PrecioKilo = 2")), 3);
        // The share of 200 kilos is also recorded as a weighing on the exit date, apart from the
        // entry weighing each animal already had.
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM Pesadas WHERE Descripcion = 'Cambio de Explotacion' AND Kilos = 200 "
                              "AND Fecha = ?"),
                         {QDate(2024, 5, 10)}),
                 3);
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM Ganado")), 0);
        // The exit line keeps the guide of entry beside that of exit, so the stay can be followed
        // from either one.
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM HistGana WHERE Alta_Baja = 'B' AND GuiaBaja = 'GT-1' AND GuiaAlta = 'GA-1' "
                              "AND FechaBaja = ? AND CausaBaja = '05'"),
                         {QDate(2024, 5, 10)}),
                 3);
        // The pen periods of the working farm close with today's date, while those of the
        // destination open on the transfer date.
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM Corrales WHERE FecBaja = ?"), {QDate::currentDate()}), 3);
        QCOMPARE(fContador(S("01")).mid(0, 3), (QStringList{S("1"), S("6"), S("6")}));
        // the destination: census, entry lines on its own sheets, pen from the transfer date
        clsConexionBD& d = f02();
        // The census row arrives with the destination's lot and causes and without exit guide or
        // date, so the animal counts as present there.
        QCOMPARE(fCuenta(d, S("SELECT COUNT(*) FROM Ganado WHERE IdExp = '02' AND GuiaAlta = 'GT-1' AND NumLote = 'L2' "
                              "AND FechaAlt = ? AND FechaLote = ? AND CausaAlt = '02' AND Procedencia = '03' "
                              "AND Provisional = 'A' AND GuiaBaja = '' AND FechaBaj IS NULL"),
                         {QDate(2024, 5, 10), QDate(2024, 5, 10)}),
                 3);
        // The sheet kept in the census row has to be the sheet of the animal's entry line in the
        // same farm, not the one it had in the working farm.
        QCOMPARE(fCuenta(d, S("SELECT COUNT(*) FROM Ganado g WHERE NumHojCens = (SELECT NumHoja FROM HistGana h "
                              "WHERE h.Codigo = g.Codigo AND h.Alta_Baja = 'A' AND h.GuiaAlta = 'GT-1')")),
                 3);
        // The destination numbers from its own counters, so its lines start at 1 although the
        // working farm has reached 6. The Explotacion column holds '2', without the zero that
        // IdExp carries.
        QCOMPARE(fFilasTexto(d, S("SELECT NumHoja, NumLinea, NumRegis, Explotacion, Fecha FROM HistGana ORDER BY NumRegis")),
                 (QVector<QStringList>{{S("1"), S("1"), S("1"), S("2"), S("10/05/2024")},
                                       {S("1"), S("2"), S("2"), S("2"), S("10/05/2024")},
                                       {S("1"), S("3"), S("3"), S("2"), S("10/05/2024")}}));
        QCOMPARE(fCuenta(d, S("SELECT COUNT(*) FROM Corrales WHERE Lote = 'L2' AND FecAlta = ? AND FecBaja IS NULL"),
                         {QDate(2024, 5, 10)}),
                 3);
        // weighings (the first and the transfer one) and feed copied, dam records once
        QCOMPARE(fCuenta(d, S("SELECT COUNT(*) FROM Pesadas WHERE IdExp = '02'")), 6);
        // Three animals with two days of feed each.
        QCOMPARE(fCuenta(d, S("SELECT COUNT(*) FROM Piensos WHERE IdExp = '02'")), 6);
        QCOMPARE(fCuenta(d, S("SELECT COUNT(*) FROM CabMadres WHERE IdExp = '02' AND FechaBaja IS NULL")), 1);
        QCOMPARE(fCuenta(d, S("SELECT COUNT(*) FROM LinMadres WHERE IdExp = '02'")), 1);
        QCOMPARE(fCuenta(d, S("SELECT COUNT(*) FROM HistPartos WHERE IdExp = '02'")), 1);
        // Dam records are copied, not moved: the working farm keeps its own.
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM CabMadres WHERE IdExp = '01'")), 1);
        // the totals of both farms; the guide cannot be used again
        QCOMPARE(fFilasTexto(gConEmpresas(), S("SELECT Id, TotalMachos, TotalHembras FROM Explotaciones WHERE Id IN ('1', '2') "
                                               "ORDER BY Id")),
                 (QVector<QStringList>{{S("1"), S("0"), S("0")}, {S("2"), S("2"), S("1")}}));
        // A used exit guide must be recognised as such, and the document must no longer be offered
        // among those waiting to be transferred.
        QVERIFY(fGuiaBajaUsada(S("GT-1")));
        QVERIFY(fDocumentosTraspaso().isEmpty());
    }

    // Every row a transfer writes, over the cases where each animal's steps differ: feed, dam and
    // calf rows of one animal, a calving of another and a feed row the destination already holds,
    // a pen period and a weighing of a third already in the destination, a fourth with nothing
    // but its entry; per-day costs and incomes of every stay. The rows are those of the stored dump of the same transfer (today's date
    // written as HOY); PRADOMAR_ESCRIBE_FILAS=1 writes that dump again.
    void filasDeUnTraspasoComoLasGuardadas() {
        // Animals 1 and 2 get feed, 1 is dam and calf, 2 has a calving, 3 has rows in the
        // destination beforehand and 4 has just its entry.
        const QString numero = fDocumento(4);
        QVERIFY(!numero.isEmpty());
        QVERIFY(fPiensosYMadres(fCodigos(1, 2)));
        // One concept marked 'S' and one marked 'N' in Liquidacion, with different amounts, so the
        // dump shows how each is treated.
        QVERIFY(f01().fEjecuta(S("INSERT INTO GastoVariable (Codigo, Nombre, Importe, IdExp, Liquidacion) VALUES "
                                 "('0005', 'DIA', 0.35, '01', 'S'), ('0006', 'OTRO', 9, '01', 'N')")));
        QVERIFY(f01().fEjecuta(S("INSERT INTO IngresoConstante (Codigo, Nombre, Importe, IdExp, Liquidacion) VALUES "
                                 "('0003', 'SUBV', 0.5, '01', 'S')")));
        clsConexionBD& d = f02();
        // Same animal and day as a feed row of the working farm but with other amounts (99 and 9
        // against 10 and 4), so the dump shows which of the two stands.
        QVERIFY(d.fEjecuta(S("INSERT INTO Piensos (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) VALUES "
                             "('02', ?, ?, 99, 9, 'L9')"),
                           {fCodigo(2), QDate(2024, 4, 2)}));
        // A period still open in the destination, from before the animal arrives by this transfer.
        QVERIFY(d.fEjecuta(S("INSERT INTO Corrales (Lote, Codigo, FecAlta, FecBaja, IdExp) VALUES ('L5', ?, ?, NULL, '02')"),
                           {fCodigo(3), QDate(2023, 1, 1)}));
        // the key of its entry weighing
        QVERIFY(d.fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                             "VALUES ('02', ?, ?, 111, 'Otra', '9000', 'L1')"),
                           {fCodigo(3), QDate(2024, 3, 5)}));
        // 800 kilos among four animals, 200 each.
        tTraspaso t = fDatos(numero);
        t.PesoTotal = 800;
        t.PrecioKilo = 2;
        clsAvisos avisos;
        QVERIFY(fTraspasaExplotacion(t, avisos));
        QVERIFY(avisos.fVacio());
        const QDate hoy = QDate::currentDate();
        // Today's date gets into the rows, for instance where pens are closed. Both spellings of
        // it are replaced, ISO and day first, because otherwise the stored dump would match on a
        // single day.
        const QString filas = fVolcado()
                                  .join(QLatin1Char('\n'))
                                  .replace(hoy.toString(Qt::ISODate), S("HOY"))
                                  .replace(hoy.toString(S("dd/MM/yyyy")), S("HOY")) +
                              QLatin1Char('\n');
        // SQLite and the server back-end each have their own stored dump. An empty difference
        // means that the rows match.
        const QString diferencia = fDiferenciaFilasGuardadas(
            filas, S("movements/traslados/filas-traspaso-%1.txt").arg(m_motor == MotorBD::SQLite ? S("sqlite") : S("servidor")));
        QVERIFY2(diferencia.isEmpty(), qPrintable(diferencia));
    }

    // Weighings of the working farm on the exit day: one in the line's pen takes the share (a last
    // weighing keeps its description, another becomes the transfer's), one in another pen is left
    // beside the new one, and a last weighing takes the share; each reaches the destination once.
    void pesadasDelDiaDeSalida() {
        const QString numero = fDocumento(3);
        QVERIFY(!numero.isEmpty());
        // Animal 1 has an ordinary weighing in pen L1, animal 2 one in another pen, L9, and animal
        // 3 a last weighing in L1. The kilos 111, 222 and 333 tell afterwards which rows were
        // overwritten.
        QVERIFY(f01().fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES "
                                 "('01', ?, ?, 111, 'Control', '0900', 'L1'), ('01', ?, ?, 222, 'Control', '0901', 'L9'), "
                                 "('01', ?, ?, 333, 'Ultima Pesada', '0902', 'L1')"),
                               {fCodigo(1), QDate(2024, 5, 10), fCodigo(2), QDate(2024, 5, 10), fCodigo(3), QDate(2024, 5, 10)}));
        tTraspaso t = fDatos(numero);
        t.PesoTotal = 600;
        clsAvisos avisos;
        QVERIFY(fTraspasaExplotacion(t, avisos));
        QVERIFY(avisos.fVacio());
        // The share is 600 / 3 = 200. 111 becomes 200 and changes its description, 222 stays
        // beside a new row of 200 in L1, and 333 becomes 200 but keeps 'Ultima Pesada'.
        const QVector<QStringList> esperadas{{fCodigo(1), S("200"), S("Cambio de Explotacion"), S("L1")},
                                             {fCodigo(2), S("200"), S("Cambio de Explotacion"), S("L1")},
                                             {fCodigo(2), S("222"), S("Control"), S("L9")},
                                             {fCodigo(3), S("200"), S("Ultima Pesada"), S("L1")}};
        const QString dia = S("SELECT CodAnimal, Kilos, Descripcion, Lote FROM Pesadas WHERE Fecha = ? ORDER BY CodAnimal, Lote");
        QCOMPARE(fFilasTexto(f01(), dia, {QDate(2024, 5, 10)}), esperadas);
        // The same list is expected in the destination, so what is copied is the weighings as the
        // transfer left them, not as they were before it.
        QCOMPARE(fFilasTexto(f02(), dia, {QDate(2024, 5, 10)}), esperadas);
        // the stored codes kept, one new code for the new row
        QCOMPARE(fFilasTexto(f01(), S("SELECT Cod FROM Pesadas WHERE Fecha = ? AND Cod IN ('0900', '0901', '0902') ORDER BY Cod"),
                             {QDate(2024, 5, 10)}),
                 (QVector<QStringList>{{S("0900")}, {S("0901")}, {S("0902")}}));
        // Equal counts mean that no two weighings in the destination share a code, including the
        // copied ones and the new one.
        QCOMPARE(fCuenta(f02(), S("SELECT COUNT(DISTINCT Cod) FROM Pesadas")), fCuenta(f02(), S("SELECT COUNT(*) FROM Pesadas")));
    }

    // Animals that have pen periods in the destination's file (one still open, one closed, one
    // under a code in other case) beside a new one: the periods end as for one animal at a time.
    void periodosEnDestino() {
        const QString numero = fDocumento(4);
        QVERIFY(!numero.isEmpty());
        // Animal 1 has an open period, animal 2 a closed one, and animal 3 an open one stored
        // under its code in lower case. Animal 4 has none.
        QVERIFY(f02().fEjecuta(S("INSERT INTO Corrales (Lote, Codigo, FecAlta, FecBaja, IdExp) VALUES (?, ?, ?, NULL, '02'), "
                                 "(?, ?, ?, ?, '02'), (?, ?, ?, NULL, '02')"),
                               {S("L5"), fCodigo(1), QDate(2023, 1, 1), S("L6"), fCodigo(2), QDate(2023, 2, 1),
                                QDate(2023, 3, 1), S("L7"), fCodigo(3).toLower(), QDate(2023, 4, 1)}));
        clsAvisos avisos;
        QVERIFY(fTraspasaExplotacion(fDatos(numero), avisos));
        QVERIFY(avisos.fVacio());
        QVector<QStringList> esperadas;
        const QString alta = S("10/05/2024");
        // Open periods end on the day the new one starts, 10/05/2024, even where the code differs
        // in case, and that row keeps its lower-case code. The closed period of animal 2 keeps its
        // own end, 01/03/2023.
        esperadas << QStringList{fCodigo(1), S("L5"), S("01/01/2023"), alta} << QStringList{fCodigo(1), S("L2"), alta, QString()}
                  << QStringList{fCodigo(2), S("L6"), S("01/02/2023"), S("01/03/2023")}
                  << QStringList{fCodigo(2), S("L2"), alta, QString()}
                  << QStringList{fCodigo(3).toLower(), S("L7"), S("01/04/2023"), alta}
                  << QStringList{fCodigo(3), S("L2"), alta, QString()} << QStringList{fCodigo(4), S("L2"), alta, QString()};
        // Ordering by the upper-case code puts both spellings of animal 3 together, with the older
        // period first.
        QCOMPARE(fFilasTexto(f02(), S("SELECT Codigo, Lote, FecAlta, FecBaja FROM Corrales WHERE IdExp = '02' "
                                      "ORDER BY UPPER(Codigo), FecAlta")),
                 esperadas);
    }

    void contadorDestino_data() {
        QTest::addColumn<int>("linea");
        QTest::addColumn<QString>("hoja");
        QTest::addColumn<QString>("nueva");
        QTest::newRow("hoja llena") << 20 << S("8") << S("1");
        QTest::newRow("penultima") << 19 << S("7") << S("20");
    }
    void contadorDestino() {
        QFETCH(int, linea);
        QFETCH(QString, hoja);
        QFETCH(QString, nueva);
        const QString numero = fDocumento(1);
        // NumOrden is set to 999 while the highest register in the book is 41. The expected 42
        // shows that the next register follows the book's own lines and not the counter.
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 7, NumLinea = ?, NumOrden = 999 "
                                        "WHERE Explotacion = '02'"),
                                      {linea}));
        QVERIFY(f02().fEjecuta(S("INSERT INTO HistGana (Codigo, IdExp, Alta_Baja, NumHoja, NumLinea, NumRegis) "
                                 "VALUES ('ESOTRO', '02', 'A', 7, 1, 41)")));
        clsAvisos avisos;
        QVERIFY(fTraspasaExplotacion(fDatos(numero), avisos));
        QVERIFY(avisos.fVacio());
        QCOMPARE(fFilasTexto(f02(), S("SELECT NumHoja, NumLinea, NumRegis FROM HistGana WHERE Codigo = ?"), {fCodigo(1)}),
                 (QVector<QStringList>{{hoja, nueva, S("42")}}));
        // The counter is written back with the values given to the line, so the 999 is replaced as
        // well.
        QCOMPARE(fContador(S("02")).mid(0, 3), (QStringList{hoja, nueva, S("42")}));
        QCOMPARE(fValor(f02(), S("SELECT NumHojCens FROM Ganado WHERE Codigo = ?"), {fCodigo(1)}), hoja);
    }

    void totalesCabecera_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("totales");
        // 100 kilos at 2 make a base of 200. Without a tax type the total is 200; with type 16 the
        // tax is 32 and the total 232.
        QTest::newRow("sin impuesto") << QString() << QStringList{S("200"), S("0"), S("200")};
        QTest::newRow("16") << S("16") << QStringList{S("200"), S("32"), S("232")};
    }
    void totalesCabecera() {
        QFETCH(QString, tipo);
        QFETCH(QStringList, totales);
        tTraspaso t = fDatos(fDocumento(2));
        t.PesoTotal = 100;
        t.PrecioKilo = 2;
        t.TipoImp = tipo;
        clsAvisos avisos;
        QVERIFY(fTraspasaExplotacion(t, avisos));
        QVERIFY(avisos.fVacio());
        QCOMPARE(fFilasTexto(f01(), S("SELECT TotalBase, TotalIva, TotalFac FROM CCabeGan")).value(0), totales);
        QCOMPARE(fValor(f01(), S("SELECT TipoImp FROM CCabeGan")), tipo);
    }

    void madresYaPresentes() {
        const QString numero = fDocumento(1);
        // The breed differs between the farms, '01' here and '02' in the destination, so the check
        // below can tell whether the existing header was overwritten.
        QVERIFY(f01().fEjecuta(S("INSERT INTO CabMadres (Codigo, Raza, IdExp) VALUES (?, '01', '01')"), {fCodigo(1)}));
        QVERIFY(f01().fEjecuta(S("INSERT INTO LinMadres (Codigo, CodHijo, Sexo, IdExp) VALUES (?, 'ESH1', 'M', '01'), "
                                 "(?, 'ESH2', 'H', '01')"),
                               {fCodigo(1), fCodigo(1)}));
        QVERIFY(f02().fEjecuta(S("INSERT INTO CabMadres (Codigo, Raza, IdExp) VALUES (?, '02', '02')"), {fCodigo(1)}));
        // The destination already has calf ESH1, with sex X so that its row can be recognised.
        QVERIFY(f02().fEjecuta(S("INSERT INTO LinMadres (Codigo, CodHijo, Sexo, IdExp) VALUES (?, 'ESH1', 'X', '02')"),
                               {fCodigo(1)}));
        clsAvisos avisos;
        QVERIFY(fTraspasaExplotacion(fDatos(numero), avisos));
        QVERIFY(avisos.fVacio());
        QCOMPARE(fFilasTexto(f02(), S("SELECT Codigo, Raza FROM CabMadres")), (QVector<QStringList>{{fCodigo(1), S("02")}}));
        // Lines are matched calf by calf: ESH1 stays as the destination had it and the missing
        // ESH2 is added, although the dam's header was already there.
        QCOMPARE(fFilasTexto(f02(), S("SELECT CodHijo, Sexo FROM LinMadres ORDER BY CodHijo")),
                 (QVector<QStringList>{{S("ESH1"), S("X")}, {S("ESH2"), S("H")}}));
    }

    void campoDestino_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("libro");
        QTest::addColumn<int>("hembras");
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("mensaje");
        // The columns are the code typed, the destination's book type, the number of females, the
        // code as rewritten and the message expected, empty when the destination is accepted.
        QTest::newRow("5 es 05") << "5" << "A" << 0 << "05" << "";
        QTest::newRow("propia") << "1" << "A" << 0 << "01" << "Código de Explotación Inicial igual a Final";
        QTest::newRow("vacia") << "" << "A" << 0 << "" << "Código de Explotación Incorrecto";
        QTest::newRow("sin granja") << "7" << "A" << 0 << "07" << "Código de Explotación Incorrecto";
        // Book type M takes no females, H takes no males and A takes both. The test always passes
        // two males, so the H case is refused with no females at all.
        QTest::newRow("hembra a libro M") << "2" << "M" << 1 << "02"
                                          << "Esta Guía contine Crotales con el Sexo Distinto al del Libro de la "
                                             "Explotación Destino.";
        QTest::newRow("hembra a libro A") << "2" << "A" << 1 << "02" << "";
        QTest::newRow("machos a libro H") << "2" << "H" << 0 << "02"
                                          << "Esta Guía contine Crotales con el Sexo Distinto al del Libro de la "
                                             "Explotación Destino.";
    }
    void campoDestino() {
        QFETCH(QString, codigo);
        QFETCH(QString, libro);
        QFETCH(int, hembras);
        QFETCH(QString, escrito);
        QFETCH(QString, mensaje);
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TipoLibro = ?"), {libro}));
        QString nombre, segundo;
        // The code is passed by reference and comes back padded to two digits even when it is
        // refused, as '7' does with '07'. An empty code stays empty.
        QCOMPARE(fCompruebaDestinoTraspaso(codigo, S("01"), 2, hembras, nombre, segundo), mensaje);
        QCOMPARE(codigo, escrito);
        // The second text belongs to the refusal over sex alone, the one the user can solve in the
        // farm's own record.
        if (mensaje.startsWith(S("Esta Guía")))
            QCOMPARE(segundo, S("Compruebe en el maestro el Sexo del mismo y cámbielo o bórrelo."));
        if (mensaje.isEmpty()) QVERIFY(nombre.endsWith(escrito == S("05") ? S("CINCO") : S("DOS")));
    }

    void refusadoAntesDeEscribir_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("texto");
        QTest::newRow("animal en destino") << "censo" << "Crotal ya existente en el censo de la explotación 02" << fCodigo(2);
        QTest::newRow("sin contadores") << "contador" << "No existen Datos de contadores de esta Empresa" << "Explotación 02";
        QTest::newRow("sin fichero") << "fichero" << "No Existe la Explotacion: 05" << "La operacion será cancelada";
    }
    void refusadoAntesDeEscribir() {
        QFETCH(QString, caso);
        QFETCH(QString, mensaje);
        QFETCH(QString, texto);
        tTraspaso t = fDatos(fDocumento(3));
        // Animal 2 is already in the destination's census, so the document cannot be taken in part
        // either: the whole transfer is refused.
        if (caso == QLatin1String("censo"))
            QVERIFY(f02().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho) VALUES (?, 'X1', '02', 'M')"),
                                   {fCodigo(2)}));
        if (caso == QLatin1String("contador"))
            QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ContadorHojas WHERE Explotacion = '02'")));
        if (caso == QLatin1String("fichero")) t.Explotacion = S("05");
        // Taken after the case has been prepared, so the rows added or removed for it are not
        // mistaken for writes of the transfer.
        const QStringList antes = fVolcado();
        m_guion->pLimpia();
        clsAvisos avisos;
        QVERIFY(!fTraspasaExplotacion(t, avisos));
        // The refusal comes back as a notice in the caller's list and no dialog is opened.
        QVERIFY(m_guion->dialogos().isEmpty());
        QCOMPARE(avisos.fAvisos().size(), 1);
        QCOMPARE(avisos.fAvisos().at(0).mensaje, mensaje);
        QCOMPARE(avisos.fAvisos().at(0).texto, texto);
        QCOMPARE(fVolcado(), antes);
    }

    // The third animal refused: its entry line in the destination, its pen period's opening there
    // or its closing in the working farm (the document's periods open and close together), or its
    // census row's removal from the working farm (the document's rows leave together); the
    // message names it and nothing of the run remains.
    void tercerAnimalFallido_data() {
        // `origen` chooses the farm whose table refuses the write, and `evento` and `fila` say
        // which write and which image of the row is examined: a deletion has just the OLD one, an
        // insertion just the NEW one.
        QTest::addColumn<bool>("origen");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("fila");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("línea de entrada") << false << "HistGana" << "INSERT" << "NEW" << "No se ha podido traspasar el animal";
        QTest::newRow("baja del censo") << true << "Ganado" << "DELETE" << "OLD" << "Error al actualizar maestro de Ganado";
        QTest::newRow("corral de destino") << false << "Corrales" << "INSERT" << "NEW" << "No se ha podido traspasar el animal";
        QTest::newRow("corral de origen") << true << "Corrales" << "UPDATE" << "OLD" << "No se ha podido traspasar el animal";
    }
    void tercerAnimalFallido() {
        QFETCH(bool, origen);
        QFETCH(QString, tabla);
        QFETCH(QString, evento);
        QFETCH(QString, fila);
        QFETCH(QString, mensaje);
        tTraspaso t = fDatos(fDocumento(5));
        t.PesoTotal = 1000;
        // Taken before `con` is set, because fVolcado() replaces the connection that f02()
        // returned.
        const QStringList antes = fVolcado();
        clsConexionBD& con = origen ? f01() : f02();
        // The condition names the third of five animals, so there are animals before it and after
        // it in the document.
        QVERIFY(fRechazaEscrituras(con, tabla, evento, fila + S(".Codigo = '") + fCodigo(3) + S("'")));
        m_guion->pLimpia();
        clsAvisos avisos;
        QVERIFY(!fTraspasaExplotacion(t, avisos));
        QVERIFY(m_guion->dialogos().isEmpty());
        // The last notice has to carry the message and the code of the animal that failed.
        QCOMPARE(avisos.fAvisos().last().mensaje, mensaje);
        QCOMPARE(avisos.fAvisos().last().texto, fCodigo(3));
        // the refusal told once (a pass undone leaves none of its notices)
        QStringList textos;
        // The null character keeps message and text apart, so two different pairs cannot join into
        // the same string. If the set is smaller than the list, a notice was repeated.
        for (const clsDialogo& d : avisos.fAvisos()) textos << d.mensaje + QChar(0) + d.texto;
        QCOMPARE(QSet<QString>(textos.begin(), textos.end()).size(), textos.size());
        // Done before fVolcado(), which would destroy the connection `con` may refer to.
        pQuitaRechazo(con, tabla);
        QCOMPARE(fVolcado(), antes);
        QVERIFY(gConFiches().fEsPrincipal());
    }

    void procesoMuertoNoDejaNada() {
        const QString numero = fDocumento(5);
        const QStringList antes = fVolcado();
        // Lets go of this process's connection to farm 02 before the child starts writing there.
        m_f02.reset();
        // Owner of the process on the stack: if a check fails and the test returns early, the
        // child is destroyed and killed with it.
        QObject padre;
        auto* p = new QProcess(&padre);
        // The child's errors go to the test's own error output, while its standard output stays
        // readable for the wait below.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), {S("--traspasa"), m_granja->fDatos().fCarpeta(), numero});
        QVERIFY2(fEsperaLinea(p, "animal 3"), "the transferring process did not reach its third animal");
        // A kill leaves the child no chance to roll back or close anything, so whatever protects
        // the files has to be already in them.
        p->kill();
        p->waitForFinished(10000);
        // A crash exit confirms that the child was stopped in the middle of the transfer and had
        // not ended by itself with code 2 or 4.
        QCOMPARE(p->exitStatus(), QProcess::CrashExit);
        // The session is closed and opened again so that the comparison reads what a new session
        // finds after the interruption.
        pCierraSesionPrueba();
        QVERIFY(m_granja->fDatos().fAbreSesion(S("01")));
        QCOMPARE(fVolcado(), antes);
    }

    void impresoDelTraspaso() {
        const QString numero = fDocumento(3);
        tTraspaso t = fDatos(numero, S("ES-GT-2024-0001"));
        // Three animals share 900 kilos, 300 each. At 2.5 per kilo the base is 2250, the tax at 16
        // per cent 360 and the total 2610.
        t.PesoTotal = 900;
        t.PrecioKilo = 2.5;
        t.TipoImp = S("16");
        clsAvisos avisos;
        QVERIFY(fTraspasaExplotacion(t, avisos));
        QVERIFY(avisos.fVacio());
        // The path goes without extension; the printing adds .pdf to it.
        const QString ruta = QDir(m_salida.path()).filePath(S("LSaliAct"));
        QString errorListado;
        QVERIFY2(fImprimeTraspaso(t.GuiaBaja, errorListado, ruta), qPrintable(errorListado));
        const QString pdf = ruta + S(".pdf");
        const QString texto = clsFicherosInforme::fTextoPdf(pdf);
        QVERIFY(!texto.isEmpty());
        const QString referencia = fRutaPrueba(S("movements/traslados/LSaliAct.txt"));
        // The reference is written from the SQLite run alone and both back-ends are compared with
        // it, so the server has to print the same text.
        if (qEnvironmentVariableIsSet("PRADOMAR_ESCRIBE_REFERENCIAS") && m_motor == MotorBD::SQLite) {
            QDir().mkpath(QFileInfo(referencia).path());
            // This file object ends with the block, which closes it and puts the text on disk
            // before the same path is read below.
            QFile f(referencia);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(texto.toUtf8());
        }
        QFile f(referencia);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(referencia));
        QCOMPARE(texto, QString::fromUtf8(f.readAll()));
        QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), 1);
    }

    // ---- undoing a guide ----

    void lineaAtrasPorAnimal() {
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET NumLinea = 18 WHERE Explotacion = '01'")));
        QVERIFY(fEntra(fCodigos(1, 5), S("GA-5")));
        QCOMPARE(fContador(S("01")).value(1), S("3"));
        QStringList vistas;
        for (int i = 5; i >= 1; --i) {
            // A code as second argument limits the undo to that animal; an empty one undoes the
            // whole guide. Going from the last entry to the first takes the line counter back over
            // the change of sheet: 2, 1, 20, 19, 18.
            QVERIFY(pBorraGuiaAlta(S("GA-5"), fCodigo(i), m_avisos));
            vistas << fContador(S("01")).value(1);
        }
        QCOMPARE(vistas, (QStringList{S("2"), S("1"), S("20"), S("19"), S("18")}));
        QCOMPARE(fCuenta(f01(), S("SELECT COUNT(*) FROM HistGana")), 0);
        QCOMPARE(fCuenta(f01(), S("SELECT COUNT(*) FROM Ganado")), 0);
        QVERIFY(m_guion->dialogos().isEmpty());  // the window shows them
        QCOMPARE(fTextosAvisos(m_avisos).count(S("Proceso finalizado sin errores")), 5);
    }

    void ejemploDeContadores() {
        // sheets 3 to 6; the guide's three lines close sheet 5; sheet 4's last line carries 11 and 9
        clsConexionBD& f = f01();
        // Grows by one with each line written, so the 68 lines below carry registers 1 to 68, in
        // agreement with the NumOrden set afterwards.
        int registro = 0;
        auto linea = [&](int hoja, int n, const QString& guia, double machos, double hembras, const QDate& fecha) {
            return f.fEjecuta(S("INSERT INTO HistGana (Codigo, IdExp, Alta_Baja, GuiaAlta, Sexo, NumHoja, NumLinea, NumRegis, "
                                "Fecha, FechaAlta, Machos, Hembras) VALUES (?, '01', 'A', ?, 'M', ?, ?, ?, ?, ?, ?, ?)"),
                              {S("ESL%1").arg(++registro), guia, hoja, n, registro, fecha, fecha, machos, hembras});
        };
        for (int i = 1; i <= 20; ++i) QVERIFY(linea(3, i, S("G3"), i, 0, QDate(2023, 1, 1)));
        for (int i = 1; i <= 20; ++i) QVERIFY(linea(4, i, S("G4"), i == 20 ? 11 : 1, i == 20 ? 9 : 1, QDate(2023, 2, i)));
        for (int i = 1; i <= 17; ++i) QVERIFY(linea(5, i, S("G5"), 0, 0, QDate(2023, 3, 1)));
        for (int i = 18; i <= 20; ++i) QVERIFY(linea(5, i, S("GX"), 0, 0, QDate(2023, 3, 2)));
        for (int i = 1; i <= 8; ++i) QVERIFY(linea(6, i, S("G6"), 0, 0, QDate(2023, 4, 1)));
        // The line counter is set to 2 although sheet 6 has eight lines, so the result shows that
        // the undo works from the counter and does not count the sheet's lines.
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 6, NumLinea = 2, NumOrden = 68 WHERE "
                                        "Explotacion = '01'")));
        QVERIFY(pBorraGuiaAlta(S("GX"), QString(), m_avisos));
        // Three lines back from 2 gives 1, 20, 19, and 68 - 3 gives register 65. The counter's
        // sheet stays at 6. The males and females are those at the end of sheet 4, the one before
        // the guide's sheet.
        QCOMPARE(fContador(S("01")), (QStringList{S("6"), S("19"), S("65"), S("11"), S("9")}));
        // The page kept for the farm is 5, the sheet that held the undone lines.
        QCOMPARE(fValor(gConEmpresas(), S("SELECT UltimoNumeroPagina FROM Explotaciones WHERE Id = '1'")), S("5"));
        QString error;
        QCOMPARE(fVentanaLibroTrasBorrado(error), S("ActCenso"));
        QCOMPARE(error, QString());
    }

    void altaConAnimalesDadosDeBaja() {
        QVERIFY(fEntra(fCodigos(1, 3), S("GA-1")));
        clsConexionBD& f = f01();
        int i = 0;
        // Three animals left under two exit guides. GB-1 has two of them and yet must be named
        // once in the message.
        for (const char* guia : {"GB-1", "GB-1", "GB-2"}) {
            ++i;
            QVERIFY(f.fEjecuta(S("INSERT INTO HistGana (Codigo, IdExp, Alta_Baja, GuiaAlta, GuiaBaja, NumHoja, NumRegis) "
                                 "VALUES (?, '01', 'B', 'GA-1', ?, 1, ?)"),
                               {fCodigo(i), S(guia), 100 + i}));
        }
        const QStringList antes = fVolcado();
        m_guion->pLimpia();
        // The exits have to be undone first, so the undo of the entry is refused as a whole and
        // names the guides that stand in its way.
        QVERIFY(!pBorraGuiaAlta(S("GA-1"), QString(), m_avisos));
        QVERIFY(m_guion->dialogos().isEmpty());
        QCOMPARE(m_avisos.fAvisos().size(), 1);
        const clsDialogo& d = m_avisos.fAvisos().at(0);
        QCOMPARE(d.mensaje, S("Ciertos Crotales de ésta Guía de Alta están dados de baja en las siguientes Guías.:\rGB-1\rGB-2\r"));
        QCOMPARE(d.texto, S("Debe anular dichas Bajas para poder Anular el Alta."));
        QCOMPARE(d.titulo, S("ATENCIÓN"));
        QCOMPARE(fVolcado(), antes);
    }

    void bajaDeUnAnimalGuardaCabecera() {
        const QString numero = fDocumento(2);
        // An ordinary exit, not a transfer: the document keeps its provisional number as its
        // guide, which is why the undo below is called with `numero`.
        clsBajas b;
        b.mNumBajas = numero;
        b.mFecBaja = S("10/05/2024");
        b.iNumAni = 2;
        b.dPeso = 900;
        // A static setting shared by all clsBajas objects, pointed at the temporary folder so that
        // the export goes away with it.
        clsBajas::sRutaExporta() = QDir(m_salida.path()).filePath(S("baja"));
        clsAvisos avisos;
        QVERIFY(b.fBajaDefi(avisos));
        QVERIFY(avisos.fVacio());
        QVERIFY(pBorraGuiaBaja(numero, fCodigo(1), m_avisos));
        clsConexionBD& f = f01();
        // The header stays while the document still has a line, here that of animal 2.
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM CCabeGan")), 1);
        QCOMPARE(fFilasTexto(f, S("SELECT Codigo FROM CLineGan")), (QVector<QStringList>{{fCodigo(2)}}));
        // The undone animal is back in the census with no exit guide, date or certification mark
        // left.
        QCOMPARE(fFilasTexto(f, S("SELECT Codigo, Provisional, GuiaBaja, seCertifica, FechaBaj FROM Ganado")),
                 (QVector<QStringList>{{fCodigo(1), S("A"), S(""), S("N"), S("")}}));
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM Ganado g WHERE NumHojCens = (SELECT NumHoja FROM HistGana h "
                              "WHERE h.Codigo = g.Codigo AND h.Alta_Baja = 'A')")),
                 1);
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM PesosSalida")), 1);
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM Corrales WHERE FecBaja IS NULL")), 1);
        // Undoing the last animal of the guide takes the header with it.
        QVERIFY(pBorraGuiaBaja(numero, fCodigo(2), m_avisos));
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM CCabeGan")), 0);
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM Ganado")), 2);
    }

    void regionDos() {
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Comunidad = '2' WHERE Id = '1'")));
        QVERIFY(fEntra(fCodigos(1, 3), S("GA-1")));
        // The counter is moved on to sheet 4 while the lines remain on sheet 1. After the undo it
        // has to be back at 1.
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 4 WHERE Explotacion = '01'")));
        m_guion->pLimpia();
        QVERIFY(pBorraGuiaAlta(S("GA-1"), fCodigo(2), m_avisos));
        QVERIFY(m_guion->dialogos().isEmpty());
        QVERIFY(m_avisos.fVacio());  // no closing notice in that region
        QCOMPARE(fContador(S("01")).value(0), S("1"));
        QCOMPARE(fContador(S("01")).mid(3), (QStringList{S("0"), S("0")}));
        // Three animals came in and removing the second leaves two males and no female, so the
        // farm totals follow the sex of the animal undone.
        QCOMPARE(fFilasTexto(gConEmpresas(), S("SELECT UltimoNumeroPagina, TotalMachos, TotalHembras FROM Explotaciones "
                                               "WHERE Id = '1'")),
                 (QVector<QStringList>{{S("1"), S("2"), S("0")}}));
        // The window to open after an undo depends on the farm's region: ActCenso in the other
        // tests, this one when Comunidad is '2'.
        QString error;
        QCOMPARE(fVentanaLibroTrasBorrado(error), S("frmLibroCyL"));
        QCOMPARE(error, QString());
    }

    void camposDeGuia() {
        QVERIFY(fEntra(fCodigos(1, 1), S("GA-1")));
        // Starts as Alta so that the check further down proves it was reset and had not merely
        // been left alone.
        TipoGuiaBorrado tipo = TipoGuiaBorrado::Alta;
        QString guia = S("NO-HAY");
        QCOMPARE(fCompruebaGuiaBorrado(guia, QString(), tipo), S("Nº de Guia No existe"));
        QCOMPARE(tipo, TipoGuiaBorrado::Ninguna);
        // The guide is found although it was entered at GA-1 in capitals, so case does not matter
        // here.
        guia = S("ga-1");
        QCOMPARE(fCompruebaGuiaBorrado(guia, QString(), tipo), QString());
        QCOMPARE(tipo, TipoGuiaBorrado::Alta);
        guia.clear();
        QCOMPARE(fCompruebaGuiaBorrado(guia, QString(), tipo), S("Debe Indicar el Nº de Guía de Alta/Baja"));
        // `guia` is empty at this point; the check looks up the animal's code and fills in the
        // guide it belongs to.
        QCOMPARE(fCompruebaCodigoBorrado(guia, fCodigo(1), tipo), QString());
        QCOMPARE(guia, S("GA-1"));
        QCOMPARE(fCompruebaCodigoBorrado(guia, S("ESNADA"), tipo), S("Código No existe"));
        QCOMPARE(tipo, TipoGuiaBorrado::Ninguna);
    }

    void bajaDeTraspasoConAnimalesEnOtroCenso() {
        clsAvisos avisos;
        QVERIFY(fTraspasaExplotacion(fDatos(fDocumento(2)), avisos));
        QVERIFY(avisos.fVacio());
        const QStringList antes = fVolcado();
        m_guion->pLimpia();
        TipoGuiaBorrado tipo;
        QString guia = S("GT-1");
        // The check on the field accepts the guide as an exit. It is the undo itself that refuses,
        // once it finds the animals in another farm's census.
        QCOMPARE(fCompruebaGuiaBorrado(guia, QString(), tipo), QString());
        QCOMPARE(tipo, TipoGuiaBorrado::Baja);
        QVERIFY(!pBorraGuiaBaja(S("GT-1"), QString(), m_avisos));
        QVERIFY(m_guion->dialogos().isEmpty());
        QCOMPARE(fTextosAvisos(m_avisos),
                 QStringList{S("Ciertos Crotales de ésta Guía de Baja están en el censo de la explotación 02.")});
        QCOMPARE(m_avisos.fAvisos().at(0).texto, S("Debe anular dicha Alta para poder Anular la Baja."));
        QCOMPARE(fVolcado(), antes);
    }

    void bajaFallidaAMitad() {
        const QString numero = fDocumento(3);
        clsBajas b;
        b.mNumBajas = numero;
        b.mFecBaja = S("10/05/2024");
        b.iNumAni = 3;
        clsBajas::sRutaExporta() = QDir(m_salida.path()).filePath(S("baja"));
        clsAvisos avisos;
        QVERIFY(b.fBajaDefi(avisos));
        QVERIFY(avisos.fVacio());
        const QStringList antes = fVolcado();
        // Undoing an exit puts the animals back into Ganado, so refusing the insertion of the
        // second one stops the undo partway.
        QVERIFY(fRechazaEscrituras(f01(), S("Ganado"), S("INSERT"), S("NEW.Codigo = '") + fCodigo(2) + S("'")));
        m_guion->pLimpia();
        QVERIFY(!pBorraGuiaBaja(numero, QString(), m_avisos));
        QVERIFY(m_guion->dialogos().isEmpty());
        // A single notice, with the error icon: nothing from the steps that were undone may be
        // left in the list.
        QCOMPARE(m_avisos.fAvisos().size(), 1);
        QCOMPARE(m_avisos.fAvisos().first().icono, Icono::Error);
        pQuitaRechazo(f01(), S("Ganado"));
        QCOMPARE(fVolcado(), antes);
    }

    // ---- an undo gives back the farm as it was ----

    void exactitudAlta() {
        // an animal that stayed before (its weighings stay), two animals of an earlier guide
        QVERIFY(fEntra({fCodigo(9)}, S("GA-0"), S("01/01/2024"), QString()));
        // A weighing from the first stay, together with those of its entry and exit. Undoing the
        // later entry must not touch them although the animal is the same.
        QVERIFY(f01().fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES "
                                 "('01', ?, ?, 250, 'Control', '0900', 'L1')"),
                               {fCodigo(9), QDate(2024, 1, 20)}));
        const QString numero = fProvisional({fCodigo(9)});
        clsBajas b;
        b.mNumBajas = numero;
        b.mFecBaja = S("10/05/2024");
        b.iNumAni = 1;
        clsBajas::sRutaExporta() = QDir(m_salida.path()).filePath(S("baja"));
        clsAvisos avisos;
        QVERIFY(b.fBajaDefi(avisos));
        QVERIFY(avisos.fVacio());
        QVERIFY(fEntra(fCodigos(20, 2), S("GA-00"), S("01/02/2024")));
        // The book is generated before the first dump and again before the second, so both hold
        // lines numbered by the same process.
        QVERIFY(fRegenera());
        const QStringList antes = fVolcado();
        // The guide mixes the animal that had already left with three new ones, so the undo has to
        // remove what this stay added and keep the earlier one.
        QVERIFY(fEntra(QStringList{fCodigo(9)} + fCodigos(30, 3), S("GA-2"), S("01/06/2024")));
        QVERIFY(pBorraGuiaAlta(S("GA-2"), QString(), m_avisos));
        QString error;
        QCOMPARE(fVentanaLibroTrasBorrado(error), S("ActCenso"));
        QCOMPARE(error, QString());
        QVERIFY(fRegenera());
        QCOMPARE(fVolcado(), antes);
        // The dumps are equal, so these three weighings were there before GA-2 came in.
        QCOMPARE(fCuenta(f01(), S("SELECT COUNT(*) FROM Pesadas WHERE CodAnimal = ?"), {fCodigo(9)}), 3);
    }

    void exactitudBaja() {
        QVERIFY(fEntra(fCodigos(1, 3), S("GA-1")));
        QVERIFY(fEntra(fCodigos(10, 2), S("GA-2"), S("01/04/2024")));
        QVERIFY(fRegenera());
        // Left out of both dumps, so this comparison says nothing about the rows of these two
        // tables.
        const QStringList sin{S("ImpGastVari"), S("ImpIngresoConstante")};
        // Taken before the provisional document exists, so undoing the exit has to remove the
        // document too and not just return it to provisional.
        const QStringList antes = fVolcado(sin);
        const QString numero = fProvisional(fCodigos(1, 3));
        clsBajas b;
        b.mNumBajas = numero;
        b.mFecBaja = S("10/05/2024");
        b.iNumAni = 3;
        b.dPeso = 1500;
        clsBajas::sRutaExporta() = QDir(m_salida.path()).filePath(S("baja"));
        clsAvisos avisos;
        QVERIFY(b.fBajaDefi(avisos));
        QVERIFY(avisos.fVacio());
        // The undo then starts from a generated book that already contains the exit lines, as it
        // would in normal use.
        QVERIFY(fRegenera());
        QVERIFY(pBorraGuiaBaja(numero, QString(), m_avisos));
        QVERIFY(fRegenera());
        QCOMPARE(fVolcado(sin), antes);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    // Has to come before the tests are run: a child that reached them would start the whole suite
    // again instead of the transfer.
    if (a.value(1) == QLatin1String("--traspasa")) return fTraspasador(a);
    return fEjecutaEnMotores<tst_traspasos>(argc, argv);
}

#include "tst_traspasos.moc"
