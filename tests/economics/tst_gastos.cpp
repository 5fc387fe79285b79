// The cost calculator and the imputers on both back-ends: the per-day figure and its items, the
// sale value, the history line of a stay, a lot selection; the entry costs shared out and
// written into each record's own farm; the per-day rates frozen at an exit and the mass
// imputations over a period; the initial costs; and a unit that fails at its last statement,
// or whose process is killed before the commit, leaving every table as it was.

#include <QProcess>
#include <QScopeGuard>
#include <QtTest>
#include <cstdio>
#include <csignal>
#include <unistd.h>

#include "ProcesoHijo.h"
#include "clsFilasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "economics/RegistrosGastos.h"
#include "economics/clsConsulGastos.h"
#include "platform/UnidadTrabajo.h"
#include "platform/TextoFuente.h"

namespace {
// Takes day, month and year in the order the tests write dates, while QDate wants year first:
// D(11, 1) is 11 January 2024. A day or month out of range gives an invalid QDate, not an error.
QDate D(int d, int m, int y = 2024) { return QDate(y, m, d); }

// Builds the batch that clsGastosComunes::fImputaGastos takes. The amount in a row is the whole
// cost, before it is shared out. The key joins animal and code, as in "ES1" + "A" = "ES1A", so one
// animal can carry several concepts. The result of fAnade is not looked at, so a pair given twice
// would leave the batch one row short.
clsColeccion<clsGastosComunes> fEntrada(const QList<std::tuple<QString, QString, double, QString>>& filas) {
    clsColeccion<clsGastosComunes> c;
    for (const auto& [animal, codigo, importe, farm] : filas) {
        clsGastosComunes g;
        g.mNumIden = animal;
        g.mCodigo = codigo;
        g.dImpor = importe;
        g.mIdExp = farm;
        // The note is derived from the code so that a stored row can be matched to its source:
        // code "B" must come back as "obs B".
        g.mObser = S("obs ") + codigo;
        c.fAnade(g, animal + codigo);
    }
    return c;
}

// The work of an exit that freezes the per-day rates of three animals, changes their census
// rows and imputes their entry costs, all in one unit. False when a part failed.
bool fTrabajoTresAnimales() {
    // The unit is opened before the first write and spans both imputers. The function returns
    // without confirming when a step failed, and unidadQueFalla then checks that no transaction is
    // left open and no row changed.
    UnidadTrabajo u(gConFiches());
    bool ok = u.fValida();
    for (const char* a : {"ES1", "ES2", "ES3"}) {
        // The && skips the update once something has failed. The value 999 is unlike the 100 that
        // pTresAnimales gives, so one update left behind would move the price total from 300 to
        // 1199.
        ok = ok && gConFiches().fEjecuta(S("UPDATE Ganado SET PrecioCompra = 999 WHERE Codigo = ?"), {S(a)});
        clsGastoVariable v;
        v.mNumIden = S(a);
        v.mFecIni = S("01/01/2024");
        v.mFecFin = S("11/01/2024");
        v.fImputa();
        // bError is read instead of the result of fImputa, because fImputa also returns false when
        // there was merely nothing to impute, as with a stay of zero days. That case must not fail
        // the unit.
        ok = ok && !v.bError;
    }
    clsGastosComunes imp;
    // The divisor of each cost: 30 shared among 3 animals stores 10 for each. It has to be set
    // before the call, since a batch with rows and a divisor of 0 is refused.
    imp.iTotAni = 3;
    ok = ok && imp.fImputaGastos(fEntrada({{S("ES1"), S("0001"), 30, S("01")},
                                           {S("ES2"), S("0001"), 30, S("01")},
                                           {S("ES3"), S("0001"), 30, S("01")}}));
    return ok && u.fConfirma();
}

}  // namespace

// QtTest runs the slots on one object per back-end: initTestCase once, then init before each test
// and again before each data row. The tests share the farm and its open session, so one that
// changes the schema, adds a trigger or closes the session has to put that back itself.
class tst_gastos : public QObject {
    Q_OBJECT
public:
    explicit tst_gastos(MotorBD motor) : m_motor(motor) {}

private:
    // Kept from the constructor because the farm is created later, in initTestCase, where a
    // missing server can still be reported as a skip.
    MotorBD m_motor;
    std::unique_ptr<clsGranjaGastos> g;

    // Three census animals with a per-day rate each and an entry cost row, before the work.
    void pTresAnimales() {
        // The starting point that pSinCambios compares against: three purchase prices of 100, one
        // entry cost of 9 for ES1 and one stored rate of 4 for ES2. A change to a figure here
        // needs the same change there.
        for (const char* a : {"ES1", "ES2", "ES3"}) QVERIFY(g->fAnimal(S(a), D(1, 1), QDate(), 100, 10));
        QVERIFY(g->fGastoVariable(S("0001"), 1.5, S("S")));
        QVERIFY(gConFiches().fEjecuta(
            S("INSERT INTO ImpGastComun (NumIden, codigo, Importe, IdExp) VALUES ('ES1', '0001', 9, '01')")));
        // Code 0009 belongs to no rate defined here, so this old row can be told apart from
        // whatever the work writes for ES2.
        QVERIFY(gConFiches().fEjecuta(
            S("INSERT INTO ImpGastVari (NumIden, codigo, Importe, IdExp) VALUES ('ES2', '0009', 4, '01')")));
    }
    // Counts and amounts are checked together because a replaced row keeps the count: ES1's 9
    // turned into 10 would still be one row. The 300 is three prices of 100.
    void pSinCambios() {
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastComun")), 1);
        QCOMPARE(g->fSuma(S("SELECT Importe FROM ImpGastComun WHERE NumIden = 'ES1'")), 9.0);
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastVari")), 1);
        QCOMPARE(g->fSuma(S("SELECT Importe FROM ImpGastVari WHERE NumIden = 'ES2'")), 4.0);
        QCOMPARE(g->fSuma(S("SELECT SUM(PrecioCompra) FROM Ganado")), 300.0);
    }

private slots:
    void initTestCase() {
        // A skip raised in initTestCase leaves out all the tests of this back-end, so none of them
        // runs without a farm. The SQLite run does not depend on the server.
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
            QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
        g = std::make_unique<clsGranjaGastos>(m_motor);
        QVERIFY2(g->fValida(), qPrintable(g->fError()));
    }
    // Emptying the tables before each data row too is what lets gastoVariable insert codes 0001 to
    // 0003 again on each pass.
    void init() { QVERIFY(g->fVacia()); }
    void cleanupTestCase() {
        g.reset();
        pCierraSesionPrueba();
    }

    void registroNuevo() {
        clsGastosComunes c;
        clsGastoVariable v;
        clsGastosExtras e;
        clsGastosIni i;
        // QCOMPARE compares doubles with a relative tolerance, which shrinks to nothing against
        // 0.0, so a member left without an initial value would be caught here unless it happened
        // to be exactly zero.
        QCOMPARE(c.dImpor, 0.0);
        QVERIFY(c.mNumIden.isEmpty() && c.mIdExp.isEmpty() && v.mFecIni.isEmpty() && e.mFecha.isEmpty());
        QCOMPARE(i.dImporC + i.dImporT + v.dImpor, 0.0);
        clsColeccion<clsGastoVariable> col;
        QVERIFY(col.fAnade(v, S("a1")));
        QVERIFY(!col.fAnade(v, S("A1")));  // keys without regard to case
        QCOMPARE(col.size(), 1);
    }

    void gastoVariable_data() {
        // The mark of the second concept comes before that of the first, so a row starting "N",
        // "S" means 0001 is marked S and 0002 is marked N.
        QTest::addColumn<QString>("marcaSegundo");
        QTest::addColumn<QString>("marcaPrimero");
        QTest::addColumn<QString>("fin");
        QTest::addColumn<double>("valor");
        QTest::addColumn<int>("dias");
        QTest::addColumn<int>("items");
        // The total takes the marked rate alone, 1.5 × 10 days = 15, while the item list holds
        // both concepts. With no concept marked S there is no total and no list either, as the
        // next two rows show.
        QTest::newRow("1.50 S and 0.75 N, ten days") << "N" << "S" << "11/01/2024" << 15.0 << 10 << 2;
        QTest::newRow("none marked S") << "N" << "N" << "11/01/2024" << 0.0 << -1 << -1;
        QTest::newRow("empty mark counts as not marked") << "" << "" << "11/01/2024" << 0.0 << -1 << -1;
        // Zero days is still a computed result: the day count becomes 0 and both items are listed.
        // The -1 in other rows means that the day count was left untouched and no list was made.
        QTest::newRow("same day") << "N" << "S" << "01/01/2024" << 0.0 << 0 << 2;
        // From 22 December to 1 January is 10 days whichever date comes first, so the figure is
        // the same 15 as in the first row.
        QTest::newRow("end before start") << "N" << "S" << "22/12/2023" << 15.0 << 10 << 2;
        QTest::newRow("unreadable date") << "N" << "S" << "32/13/2024" << 0.0 << -1 << -1;
    }
    void gastoVariable() {
        QFETCH(QString, marcaSegundo);
        QFETCH(QString, marcaPrimero);
        QFETCH(QString, fin);
        QFETCH(double, valor);
        QFETCH(int, dias);
        QFETCH(int, items);
        QVERIFY(g->fGastoVariable(S("0001"), 1.5, marcaPrimero));
        QVERIFY(g->fGastoVariable(S("0002"), 0.75, marcaSegundo));
        // A concept with rate 0 is left out of the items even when marked S, which is why the
        // expected list has 2 entries and not 3.
        QVERIFY(g->fGastoVariable(S("0003"), 0, marcaPrimero));
        clsConsulGastos c;
        c.mCodigo = S("ES1");
        c.mFecIni = S("01/01/2024");
        c.mFecFin = fin;
        // A preset that no stay can produce. It shows whether fValorGastVari wrote the day count
        // or gave up before reaching it.
        c.lTotDias = -1;
        QCOMPARE(c.fValorGastVari(), valor);
        QCOMPARE(c.lTotDias, dias);
        if (items < 0) {
            QVERIFY(!c.mExtCol);
        } else {
            // The list is absent, not empty, when nothing was calculated, so its presence has to
            // be checked before it is dereferenced.
            QVERIFY(c.mExtCol);
            QCOMPARE(c.mExtCol->size(), items);
            QCOMPARE(c.mExtCol->fBusca(S("0001"))->dImpor, 1.5);
            QCOMPARE(c.mExtCol->fBusca(S("0002"))->dImpor, 0.75);
        }
    }

    void diasDeEstancia() {
        QCOMPARE(fDiasEstancia(S("01/01/2024"), S("11/01/2024")), 10);
        // The dates may come in either order: the distance is the same and never negative. An
        // empty date gives 0 instead of an error.
        QCOMPARE(fDiasEstancia(S("11/01/2024"), S("01/01/2024")), 10);
        QCOMPARE(fDiasEstancia(S("01/01/2024"), S("01/01/2024")), 0);
        QCOMPARE(fDiasEstancia(S(""), S("01/01/2024")), 0);
        // 2024 is a leap year, so 29 February lies between the two dates. The same pair in 2023
        // would be 1 day apart.
        QCOMPARE(fDiasEstancia(S("28/02/2024"), S("01/03/2024")), 2);
    }

    void valoresDeUnaEstancia() {
        QVERIFY(g->fAnimal(S("ES1"), D(1, 1), D(11, 1), 100.25, 7.5));
        // the exit line carries other figures: the entry line is the one taken, every time
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET PrecioCompra = 555, Transporte = 55 WHERE Alta_Baja = 'B'")));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO PesosSalida (Codigo, GuiaBaja, IdExp, PesoVivo, PrecioKilo, "
                                        "PesoCanal, PrecioKiloC) VALUES ('ES1', 'GBES1', '01', 500, 2.1, 0, 0)")));
        // Two feed rows within the stay: kilos 40.5 + 9.5 = 50 and carriage 3 + 1 = 4, read below
        // as two separate figures.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO DatosTipoPienso (idExp, CodAnimal, Fecha, TipoPienso, CosteKilos, "
                                        "CostePortes) VALUES ('01', 'ES1', ?, '01', 40.5, 3), ('01', 'ES1', ?, '01', 9.5, 1)"),
                                      {D(2, 1), D(3, 1)}));
        // Besides the 20 that counts, this adds a zero amount, which must not be listed as an
        // item, and 99 for another animal, which must not reach ES1's sum.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ImpGastComun (NumIden, codigo, Importe, IdExp) VALUES "
                                        "('ES1', '0001', 20, '01'), ('ES1', '0002', 0, '01'), ('ES2', '0001', 99, '01')")));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ImpGastExtra (NumIden, codigo, Importe, Fecha, IdExp) VALUES "
                                        "('ES1', '0001', 12.5, ?, '01')"),
                                      {D(5, 1)}));
        // A stored amount is a rate per day, so 0.5 over the 10 days of the stay gives the 5
        // expected from fValorGastVariHistor.
        QVERIFY(gConFiches().fEjecuta(
            S("INSERT INTO ImpGastVari (NumIden, codigo, Importe, IdExp) VALUES ('ES1', '0001', 0.5, '01')")));
        clsConsulGastos c;
        c.mCodigo = S("ES1");
        c.mFecIni = S("01/01/2024");
        c.mFecFin = S("11/01/2024");
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(c.fValorCompra(), 100.25);
            QCOMPARE(c.fValorTransp(), 7.5);
        }
        QCOMPARE(c.fValorPienso(), 50.0);
        QCOMPARE(c.fValorTranspPienso(), 4.0);
        QCOMPARE(c.fValorVenta(), 1050.0);  // carcass value 0: the live value
        // Once there is a carcass value it replaces the live one and is not added to it: 300 × 4 =
        // 1200, although 500 × 2.1 = 1050 is still stored.
        QVERIFY(gConFiches().fEjecuta(S("UPDATE PesosSalida SET PesoCanal = 300, PrecioKiloC = 4")));
        QCOMPARE(c.fValorVenta(), 1200.0);
        QCOMPARE(c.fValorGastComun(), 20.0);
        QCOMPARE(c.fGastosEntrada().size(), 1);  // the item of 0 is not one
        QCOMPARE(c.fValorGastExtra(), 12.5);
        QCOMPARE(c.fGastosFecha().at(0).mFecha, S("05/01/2024"));
        QCOMPARE(c.fValorGastVariHistor(), 5.0);
        // With this flag the total takes the per-day part from the stored rates; this test defines
        // no current rate that could give the 5. The sum is 145.25, and neither the feed figures
        // nor the sale value enter it.
        c.bEsHistor = true;
        clsMensajesGuion guion;
        QCOMPARE(c.fDameGastosTotales(), 100.25 + 7.5 + 20 + 5 + 12.5);
        QVERIFY(guion.dialogos().isEmpty());
        QVERIFY(c.fUltimoError().isEmpty());
        // a figure that cannot be read: no total, its error given back for the window to show
        const auto fRenombra = [](const char* de, const char* a) {
            return gConFiches().fEjecuta(S("ALTER TABLE ImpGastExtra RENAME COLUMN ") + S(de) + S(" TO ") + S(a));
        };
        // Renaming the column makes the query for this one figure fail while the others can still
        // be read, so the 0 expected below shows that one failure drops the whole total.
        QVERIFY(fRenombra("Importe", "ImporteX"));
        {
            // The guard puts the name back when the block ends, even if the comparison fails and
            // returns early. Without it the later tests would find ImpGastExtra without its
            // Importe column.
            auto vuelve = qScopeGuard([&] { QVERIFY(fRenombra("ImporteX", "Importe")); });
            QCOMPARE(c.fDameGastosTotales(), 0.0);
        }
        QVERIFY(!c.fUltimoError().isEmpty());
        QVERIFY(guion.dialogos().isEmpty());
        // a stay that starts another day has no line
        c.mFecIni = S("02/01/2024");
        QCOMPARE(c.fValorCompra(), 0.0);
        QCOMPARE(c.fValorVenta(), 0.0);
    }

    void seleccionDeUnLote() {
        // The apostrophe in the lot name would break any query that pasted it in unescaped. ES3 is
        // in another lot and ES4 has not left, so a selection of exits from this lot must find ES1
        // and ES2 alone.
        QVERIFY(g->fAnimal(S("ES1"), D(1, 1), D(11, 1), 100, 10, S("L'1")));
        QVERIFY(g->fAnimal(S("ES2"), D(1, 1), D(12, 1), 200, 20, S("L'1")));
        QVERIFY(g->fAnimal(S("ES3"), D(1, 1), D(13, 1), 400, 40, S("L2")));
        QVERIFY(g->fAnimal(S("ES4"), D(1, 1), QDate(), 800, 80, S("L'1")));
        for (const char* a : {"ES1", "ES2", "ES3"})
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO PesosSalida (Codigo, GuiaBaja, IdExp, PesoVivo, PrecioKilo, "
                                            "PesoCanal, PrecioKiloC) VALUES (?, ?, '01', 100, ?, 0, 0)"),
                                          {S(a), S("GB") + S(a), S(a) == S("ES1") ? 2.0 : 3.0}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO DatosTipoPienso (idExp, CodAnimal, Fecha, TipoPienso, CosteKilos) "
                                        "VALUES ('01', 'ES1', ?, '01', 5), ('01', 'ES3', ?, '01', 7)"),
                                      {D(2, 1), D(2, 1)}));
        clsConsulGastos c;
        c.bEsLiquidacion = true;
        // The live kilos that a settlement uses for the whole lot. The average price is (2 + 3) /
        // 2 = 2.5, so the sale value is 200 × 2.5 = 500.
        c.dPesoVida = 200;
        const clsSeleccionGastos lote = clsSeleccionGastos::fDeLote(S("L'1"), S("B"));
        QCOMPARE(c.fValorCompra(true, lote), 300.0);
        QCOMPARE(c.fValorTransp(true, lote), 30.0);
        QCOMPARE(c.fValorPienso(true, lote), 5.0);
        QCOMPARE(c.fValorVenta(true, lote), 200 * 2.5);  // live kilos × the average price
        c.bEsLiquidacion = false;
        c.mFecIni = S("01/01/2024");
        // Without the "B" the selection takes in entry lines as well as exit lines. ES1 and ES2
        // count twice, 300 + 300, and ES4, which has only entered, adds 800.
        QCOMPARE(c.fValorCompra(true, clsSeleccionGastos::fDeLote(S("L'1"))), 300.0 + 300.0 + 800.0);
        // Outside a settlement each animal is valued at its own weight and price, 100 × 2 + 100 ×
        // 3. This equals the settlement's 500 because dPesoVida is the sum of the two weights.
        QCOMPARE(c.fValorVenta(true, lote), 200.0 + 300.0);
    }

    void gastosDeEntrada() {
        clsMensajesGuion guion;
        clsGastosComunes imp;
        imp.iTotAni = 4;
        // Shared among 4 animals, 300 becomes 75 and 120 becomes 30. Both rows belong to ES1, so
        // replacing one concept must not remove the other.
        const auto col = fEntrada({{S("ES1"), S("A"), 300, S("01")}, {S("ES1"), S("B"), 120, S("01")}});
        QVERIFY(imp.fImputaGastos(col));
        QVERIFY(imp.fImputaGastos(col));  // twice: replaced, not added
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastComun")), 2);
        QCOMPARE(g->fSuma(S("SELECT Importe FROM ImpGastComun WHERE codigo = 'A'")), 75.0);
        QCOMPARE(g->fSuma(S("SELECT Importe FROM ImpGastComun WHERE codigo = 'B'")), 30.0);
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastComun WHERE Observaciones = 'obs B'")), 1);
        // an amount that does not divide evenly is kept whole
        imp.iTotAni = 3;
        QVERIFY(imp.fImputaGastos(fEntrada({{S("ES2"), S("A"), 100, S("01")}})));
        // The stored share is not rounded to cents: 100 / 3 is compared as a double, within
        // QCOMPARE's relative tolerance.
        QCOMPARE(g->fSuma(S("SELECT Importe FROM ImpGastComun WHERE NumIden = 'ES2'")), 100.0 / 3);
        // An empty batch counts as done. A batch with rows and no animals to share among is
        // refused, and nothing of it is stored.
        QVERIFY(imp.fImputaGastos({}));
        imp.iTotAni = 0;
        QVERIFY(!imp.fImputaGastos(fEntrada({{S("ES9"), S("A"), 100, S("01")}})));
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastComun WHERE NumIden = 'ES9'")), 0);
        QVERIFY(guion.dialogos().isEmpty());
    }

    void gastosDeEntradaDeVariasGranjas() {
        clsMensajesGuion guion;
        clsGastosComunes imp;
        // The divisor covers the whole batch, not each farm: 30, 60 and 90 become 10, 20 and 30,
        // although farm 02 has just one of the three animals.
        imp.iTotAni = 3;
        QVERIFY(imp.fImputaGastos(fEntrada({{S("ES1"), S("A"), 30, S("01")},
                                            {S("ES2"), S("A"), 60, S("02")},
                                            {S("ES3"), S("A"), 90, S("01")}})));
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastComun")), 2);
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastComun WHERE NumIden = 'ES3' AND Importe = 30")), 1);
        QCOMPARE(g->fCuentaEn(S("02"), S("SELECT count(*) FROM ImpGastComun WHERE NumIden = 'ES2' AND IdExp = '02' "
                                         "AND Importe = 20")),
                 1);
        // Writing into farm 02 must leave the connection on farm 01, or the queries that follow
        // would read the wrong farm. Either form of the database name is accepted, whatever its
        // case.
        QVERIFY(gConFiches().mBaseDatos().contains(S("Fiches01"), Qt::CaseInsensitive) ||
                gConFiches().mBaseDatos().contains(S("f01"), Qt::CaseInsensitive));
        QVERIFY(guion.dialogos().isEmpty());
        // a farm without a file: told (the notice handed back, the imputer shows nothing), and
        // nothing of the batch written
        QVERIFY(!imp.fImputaGastos(fEntrada({{S("ES7"), S("A"), 30, S("01")}, {S("ES8"), S("A"), 30, S("05")}})));
        QVERIFY(guion.dialogos().isEmpty());
        // Taking the notices out here matters for the next failing run, which expects exactly one
        // notice of its own.
        const QList<clsDialogo> avisos = imp.fAvisos().fSuelta();
        QCOMPARE(avisos.size(), 1);
        QCOMPARE(avisos[0].mensaje, S("No Existe la Explotacion: 05"));
        QCOMPARE(avisos[0].titulo, S("No se encontro explotación"));
        QCOMPARE(avisos[0].texto, S("La operacion será cancelada"));
        QCOMPARE(avisos[0].icono, Icono::Aviso);
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastComun WHERE NumIden = 'ES7'")), 0);
        // the farm without a file between two that have one: named, nothing written in any
        // farm, and the imputer's values as before the run
        guion.pLimpia();
        // Values that appear in no row of the batch, so a field overwritten while the rows are
        // worked through cannot pass for the old one.
        imp.dImpor = 7;
        imp.mNumIden = S("ANTES");
        imp.mCodigo = S("Z");
        imp.mObser = S("obs antes");
        imp.mIdExp = S("09");
        QVERIFY(!imp.fImputaGastos(fEntrada({{S("ES4"), S("A"), 30, S("01")},
                                             {S("ES5"), S("A"), 30, S("05")},
                                             {S("ES6"), S("A"), 30, S("02")}})));
        QCOMPARE(imp.fAvisos().fAvisos().size(), 1);
        QCOMPARE(imp.fAvisos().fAvisos()[0].mensaje, S("No Existe la Explotacion: 05"));
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastComun WHERE NumIden IN ('ES4', 'ES5', 'ES6')")), 0);
        // ES6's row would go to farm 02, so counting in farm 01 alone could not show that it was
        // left unwritten.
        QCOMPARE(g->fCuentaEn(S("02"), S("SELECT count(*) FROM ImpGastComun WHERE NumIden IN ('ES4', 'ES5', 'ES6')")), 0);
        QCOMPARE(imp.dImpor, 7.0);
        QCOMPARE(imp.mNumIden, S("ANTES"));
        QCOMPARE(imp.mCodigo, S("Z"));
        QCOMPARE(imp.mObser, S("obs antes"));
        QCOMPARE(imp.mIdExp, S("09"));
    }

    void gastosPorDia() {
        clsMensajesGuion guion;
        QVERIFY(g->fGastoVariable(S("0001"), 1.5, S("S")));
        QVERIFY(g->fGastoVariable(S("0002"), 0.8, S("N")));
        clsGastoVariable v;
        // The trailing space is deliberate: the rows must be stored under 'ES1', which is how the
        // queries below look for them.
        v.mNumIden = S("ES1 ");
        v.mFecIni = S("01/01/2024");
        v.mFecFin = S("11/01/2024");
        QVERIFY(v.fImputa());
        QVERIFY(v.fImputa());
        // The second call replaces the rows of the first. Code 0002 is stored although it is
        // marked N, because another concept is marked S, and the amounts are the daily rates, not
        // multiplied by the 10 days.
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastVari WHERE NumIden = 'ES1'")), 2);
        QCOMPARE(g->fSuma(S("SELECT Importe FROM ImpGastVari WHERE codigo = '0001'")), 1.5);
        QCOMPARE(g->fSuma(S("SELECT Importe FROM ImpGastVari WHERE codigo = '0002'")), 0.8);
        // same day: nothing to impute, the rows stay
        v.mFecFin = S("01/01/2024");
        // False with bError unset means there was nothing to do. A caller that treated this false
        // as a failure would cancel a valid exit.
        QVERIFY(!v.fImputa());
        QVERIFY(!v.bError);
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastVari WHERE NumIden = 'ES1'")), 2);
        // only items not marked: nothing written
        QVERIFY(gConFiches().fEjecuta(S("UPDATE GastoVariable SET Liquidacion = 'N'")));
        v.mNumIden = S("ES2");
        v.mFecFin = S("11/01/2024");
        QVERIFY(!v.fImputa());
        QVERIFY(!v.bError);
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastVari WHERE NumIden = 'ES2'")), 0);
        // the collection form: an empty one clears the animal's rows
        v.mNumIden = S("ES1");
        QVERIFY(v.fImputaMasiva(clsColeccion<clsGastoVariable>()));
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastVari WHERE NumIden = 'ES1'")), 0);
        QVERIFY(guion.dialogos().isEmpty());
        // the income twin
        QVERIFY(g->fGastoVariable(S("0001"), 2.5, S("S"), S("IngresoConstante")));
        clsIngresoConst i;
        i.mNumIden = S("ES1");
        i.mFecIni = S("01/01/2024");
        i.mFecFin = S("03/01/2024");
        QVERIFY(i.fImputa());
        QCOMPARE(g->fSuma(S("SELECT Importe FROM ImpIngresoConstante WHERE NumIden = 'ES1'")), 2.5);
    }

    void gastosPorDiaMasivos() {
        clsMensajesGuion guion;
        QVERIFY(g->fGastoVariable(S("0001"), 1.5, S("S")));
        QVERIFY(g->fGastoVariable(S("0002"), 0.8, S("S")));
        QVERIFY(g->fAnimal(S("ES1"), D(1, 1), D(10, 2)));
        QVERIFY(g->fAnimal(S("ES2"), D(1, 1), D(20, 2)));
        QVERIFY(g->fAnimal(S("ES3"), D(1, 1), D(20, 3)));
        // ES1 left twice in the period (a second stay): still one row
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, "
                                        "FechaBaja) VALUES (900, 2, 'ES1', '01', 'B', ?, ?)"),
                                      {D(12, 2), D(29, 2)}));
        clsGastoVariable v;
        // February takes in ES1 and ES2, while ES3 leaves in March and gets its row from the third
        // call. The run also writes the amount into GastoVariable, changing the current rate from
        // 1.5 to 2.25.
        QVERIFY(v.fInserMasivo(S("01/02/2024"), S("29/02/2024"), 2.25, S("0001")));
        QVERIFY(v.fInserMasivo(S("01/02/2024"), S("29/02/2024"), 0.5, S("0002")));
        QVERIFY(v.fInserMasivo(S("01/03/2024"), S("31/03/2024"), 0.5, S("0002")));
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastVari WHERE codigo = '0001'")), 2);
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastVari WHERE NumIden = 'ES1' AND codigo = '0001' AND "
                              "Importe = 2.25")),
                 1);
        QCOMPARE(g->fSuma(S("SELECT Importe FROM GastoVariable WHERE Codigo = '0001'")), 2.25);
        // a period without exits still sets the rate
        QVERIFY(v.fInserMasivo(S("01/06/2024"), S("30/06/2024"), 3, S("0001")));
        QCOMPARE(g->fSuma(S("SELECT Importe FROM GastoVariable WHERE Codigo = '0001'")), 3.0);
        // the delete: that code and that period only
        QVERIFY(v.fDeleteMasivo(S("01/02/2024"), S("29/02/2024"), S("0002")));
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastVari WHERE codigo = '0002'")), 1);
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastVari WHERE codigo = '0002' AND NumIden = 'ES3'")), 1);
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImpGastVari WHERE codigo = '0001'")), 2);
        // each run's notice kept in order for the window; the imputer shows none
        QVERIFY(guion.dialogos().isEmpty());
        const QList<clsDialogo> avisos = v.fAvisos().fSuelta();
        // Four mass insertions, including the one for a period without exits, and one deletion.
        QCOMPARE(avisos.size(), 5);
        for (const clsDialogo& d : avisos) {
            QCOMPARE(d.mensaje, S("El proceso se realizó con exito"));
            QCOMPARE(d.titulo, S("Atención"));
            QCOMPARE(d.icono, Icono::Informacion);
        }
        // the by-date incomes: dated with each exit
        clsIngresosFecha f;
        QVERIFY(f.fInserIngresoMasivo(S("01/02/2024"), S("29/02/2024"), 7, S("0003")));
        // Incomes by date get a row per exit, not per animal: ES1 left on 10 and 29 February and
        // ES2 on the 20th, which makes 3. The per-day rates above gave ES1 a single row.
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImporteIngresosFecha WHERE codigo = '0003'")), 3);
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImporteIngresosFecha WHERE NumIden = 'ES2' AND Fecha = ?"),
                            {D(20, 2)}),
                 1);
        QVERIFY(f.fDeleteIngresoMasivo(S("01/02/2024"), S("29/02/2024"), S("0003")));
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM ImporteIngresosFecha")), 0);
    }

    void gastosIniciales() {
        for (const char* a : {"ES1", "ES2", "ES3"}) QVERIFY(g->fAnimal(S(a), D(1, 1)));
        QVERIFY(g->fAnimal(S("ES4"), D(1, 1), D(5, 2)));  // of the history: no census row
        clsColeccion<clsGastosIni> col;
        for (const char* a : {"ES1", "ES2", "ES3", "ES4"}) {
            clsGastosIni r;
            r.mNumIden = S(a);
            // Each record carries the full totals, and they are divided by the number of records:
            // 1000 / 4 = 250 and 60 / 4 = 15. ES4 counts in the divisor although it has left the
            // census.
            r.dImporC = 1000;
            r.dImporT = 60;
            col.fAnade(r, S(a));
        }
        clsGastosIni imp;
        QVERIFY(imp.fImpGasIni(col));
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM Ganado WHERE PrecioCompra = 250 AND transporte = 15")), 3);
        // Entry and exit lines are both updated: one line for each of ES1, ES2 and ES3, and two
        // for ES4.
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM HistGana WHERE PrecioCompra = 250 AND Transporte = 15")), 5);
        QCOMPARE(g->fCuenta(S("SELECT count(*) FROM CLineGan WHERE Codigo = 'ES4' AND PrecioCompra = 250 AND "
                              "Transporte = 15")),
                 1);
        QVERIFY(imp.fImpGasIni({}));
    }

    // A test trigger makes the last statement of the unit fail: nothing of the unit stays.
    void unidadQueFalla() {
        pTresAnimales();
        clsConexionBD& c = gConFiches();
        // ES3 comes last in the work's lists, so ES1 and ES2 have already been written when the
        // trigger fires and there is something to undo.
        QVERIFY(g->fDisparadorFallo(S("NEW.numiden = 'ES3'")));
        // The result is kept and checked after the trigger has been removed. A check placed here
        // could return early and leave the trigger in place for the following tests.
        const bool ok = fTrabajoTresAnimales();
        QVERIFY(g->fQuitaDisparador());
        QVERIFY(!ok);
        QVERIFY(!c.fEnTransaccion());
        pSinCambios();
    }

    // An imputation rewrite held once it has deleted the old rows while another user writes
    // imputations of the same animals: the other one waits, then goes on from what the
    // rewrite left; nothing of either is lost or doubled.
    void imputacionesALaVez_data() {
        QTest::addColumn<QString>("retenida");
        QTest::addColumn<QString>("otra");
        QTest::addColumn<QStringList>("filas");  // animal|concept|amount, after both
        // In both mass cases ES1 and ES3 end at 2.25, since the other writer touches ES2 alone.
        // ES2 shows who wrote last: its own rows after the mass run give 0001 at 1, while the mass
        // run after them sets 0001 to 2.25 and keeps 0002 at 0.8.
        const QStringList resto{S("ES1|0001|2.25"), S("ES3|0001|2.25")};
        QTest::newRow("mass held, an animal's rows") << S("masiva") << S("animal")
                                                   << resto + QStringList{S("ES2|0001|1"), S("ES2|0002|0.8")};
        QTest::newRow("an animal's rows held, mass") << S("animal") << S("masiva")
                                                   << resto + QStringList{S("ES2|0001|2.25"), S("ES2|0002|0.8")};
        QTest::newRow("withdrawal held, an animal's rows") << S("borra") << S("animal")
                                                         << QStringList{S("ES2|0001|1"), S("ES2|0002|0.8")};
    }
    void imputacionesALaVez() {
        QFETCH(QString, retenida);
        QFETCH(QString, otra);
        QFETCH(QStringList, filas);
        QVERIFY(g->fGastoVariable(S("0001"), 1.5, S("S")));
        QVERIFY(g->fGastoVariable(S("0002"), 0.8, S("S")));
        // All three leave in February, so the mass run and the withdrawal reach them all. The old
        // amount 9 is in no expected list, so a row that escaped deletion shows up in the
        // comparison.
        for (const auto& [animal, dia] : {std::pair{"ES1", 10}, std::pair{"ES2", 20}, std::pair{"ES3", 25}}) {
            QVERIFY(g->fAnimal(S(animal), D(1, 1), D(dia, 2)));
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ImpGastVari (NumIden, codigo, Importe, IdExp) VALUES (?, '0001', 9, '01')"),
                                          {S(animal)}));
        }
        QProcess p;
        // The child's errors go straight to the test's own output, while its standard output stays
        // readable through the QProcess.
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {S("--imputa"), g->fDatos().fCarpeta(), retenida, S("retiene")});
        QString error;
        QVERIFY2(fAltaDuranteReescritura(p, {S("--imputa"), g->fDatos().fCarpeta(), otra}, gConFiches(), error),
                 qPrintable(error));
        QStringList hay;
        for (const QStringList& f : fFilasTexto(gConFiches(), S("SELECT NumIden, codigo, Importe FROM ImpGastVari "
                                                                "ORDER BY NumIden, codigo")))
            hay << f.join(QLatin1Char('|'));
        // The query returns its rows by animal and code, but the expected list is joined from two
        // pieces, so it has to be sorted before comparing.
        filas.sort();
        QCOMPARE(hay, filas);
    }

    // The same work in another process, killed before its commit.
    void procesoMuerto() {
        pTresAnimales();
        QProcess hijo;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The variable makes main run fHijo instead of the tests. Without it the child would start
        // the whole test program again.
        env.insert(S("PRADOMAR_GASTOS_HIJO"), g->fDatos().fCarpeta());
        hijo.setProcessEnvironment(env);
        // the session closes its connection to the file while the other process works
        pCierraSesionPrueba();
        hijo.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(hijo.waitForFinished(60000));
        // Qt reports death by a signal as CrashExit. If the child could not open the session it
        // would return 3 and finish normally, so a child that never did the work cannot pass as a
        // killed one.
        QCOMPARE(hijo.exitStatus(), QProcess::CrashExit);
        QVERIFY(g->fDatos().fAbreSesion(S("01")));
        pSinCambios();
    }
};

// The killed process: opens the session, does the work of three animals and is killed before
// the commit.
static int fHijo(const QString& carpeta) {
    if (!fAbreSesionHijo(carpeta, S("01"))) return 3;
    // This unit is never confirmed, and SIGKILL runs no destructors, so nothing in the process can
    // undo the work: it is left to the database to discard it.
    UnidadTrabajo u(gConFiches());
    for (const char* a : {"ES1", "ES2", "ES3"}) {
        gConFiches().fEjecuta(S("UPDATE Ganado SET PrecioCompra = 999 WHERE Codigo = ?"), {S(a)});
        clsGastoVariable v;
        v.mNumIden = S(a);
        v.mFecIni = S("01/01/2024");
        v.mFecFin = S("11/01/2024");
        v.fImputa();
    }
    clsGastosComunes imp;
    imp.iTotAni = 3;
    imp.fImputaGastos(fEntrada({{S("ES1"), S("0001"), 30, S("01")}, {S("ES2"), S("0001"), 30, S("01")}}));
    ::kill(::getpid(), SIGKILL);
    // Reached only if the signal could not be sent. The parent then sees a normal exit and its
    // test fails.
    return 4;
}

// A user's imputation of the race: "masiva" the rate 2.25 of concept 0001 given to every animal
// that left in February, "borra" that concept withdrawn from them, "animal" ES2's per-day rows
// written again (0001 at 1, 0002 at 0.8). With `retiene` it holds once the old rows are deleted,
// until told to go on; else it says "espera" as it begins.
static int fImputacionHijo(const QString& carpeta, const QString& modo, bool retiene) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(carpeta, S("01"))) return 2;
    // Two minutes in milliseconds, so that the writer that has to wait does not give up while the
    // other one is being held.
    clsConexionBD::sEsperaBloqueoMs = 120000;
    bool retenido = false;
    if (retiene)
        gTrasBorrarImputaciones() = [&retenido] {
            // The flag limits the hold to the first successful one if the hook runs again. It is
            // captured by reference, which is valid because the work below finishes before this
            // function returns.
            if (!retenido) retenido = fRetieneHastaSenal();
        };
    else
        pDiceEspera();
    clsGastoVariable v;
    bool ok = false;
    if (modo == QLatin1String("animal")) {
        clsColeccion<clsGastoVariable> items;
        for (const auto& [codigo, importe] : {std::pair{S("0001"), 1.0}, std::pair{S("0002"), 0.8}}) {
            clsGastoVariable r;
            r.mCodigo = codigo;
            r.dImpor = importe;
            items.fAnade(r, codigo);
        }
        // The animal is set on the imputer; the items carry just a code and an amount. The call
        // replaces ES2's rows as a set.
        v.mNumIden = S("ES2");
        ok = v.fImputaMasiva(items);
    } else if (modo == QLatin1String("masiva")) {
        ok = v.fInserMasivo(S("01/02/2024"), S("29/02/2024"), 2.25, S("0001"));
    } else {
        ok = v.fDeleteMasivo(S("01/02/2024"), S("29/02/2024"), S("0001"));
    }
    pCierraSesionPrueba();
    // Success also requires that the hold took place exactly when it was asked for. A rewrite that
    // never reached the hook would otherwise pass without the two writers having met.
    return ok && retenido == retiene ? 0 : 1;
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The child roles are settled before QtTest sees the arguments. This one is chosen by argument
    // and the killed process by an environment variable, and both return without running a test.
    if (app.arguments().value(1) == QLatin1String("--imputa"))
        return fImputacionHijo(app.arguments().value(2), app.arguments().value(3),
                               app.arguments().value(4) == QLatin1String("retiene"));
    const QString hijo = qEnvironmentVariable("PRADOMAR_GASTOS_HIJO");
    if (!hijo.isEmpty()) return fHijo(hijo);
    int r = 0;
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_gastos t(motor);
        // Results are joined with OR so that a failure on SQLite is not lost when the PostgreSQL
        // run passes. Each back-end gets a fresh object, so no farm is carried over from one to
        // the other.
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_gastos.moc"
