// Exit weights of the census on both back-ends: the estimated dates and weights, the band, the
// rows below the band and the weighed gain, the batch counts, the walk over the farms without
// repointing the session, and the work table of the print.

#include <QGuiApplication>
#include <QtTest>
#include <memory>

#include "FixtureSalidas.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsMensajesGuion.h"
#include "common/Mensajes.h"
#include "movements/salidas/clsPesosSalida.h"

using namespace salidas;

// Drives clsPesosSalida through its two steps in order, pMuestraEstimaciones and then
// pMuestraPesadas, and checks the rows left in mFilas and what the work table and the print make
// of them. The farms of m_granja are built once by initTestCase and emptied by init, so a test
// meets only the animals it adds or asks a fixture for. fCalculo fixes today at 01/06/2024, 92
// days after the usual entry date of 01/03/2024, and the expected current weights rest on that.
// fFila looks a row up by its animal code; the numbers passed to texto.at and valor.at are column
// positions of the listing, so moving a column breaks the checks.
class tst_pesossalida : public QObject {
    Q_OBJECT
public:
    explicit tst_pesossalida(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void init();
    void fechaSalida_data();
    void fechaSalida();
    void pesoActual();
    void bandaYPesadas();
    void bajoBandaSinFecha();
    void fechaLimite();
    void partidas();
    void todasLasExplotaciones();
    void explotacionQueFalla();
    void tablaImpresion();
    void cifras();
    void lecturaDelPasoAnterior();

private:
    // Column 2 holds the animal code. The result points into p.mFilas, so it must not be used
    // after p is calculated again or its rows are cleared; it is null when the animal is not
    // listed. Pass veces to learn whether the animal was listed more than once, since only the
    // first match is returned.
    const clsFilaPesoSalida* fFila(const clsPesosSalida& p, const QString& codigo, int* veces = nullptr) const {
        const clsFilaPesoSalida* r = nullptr;
        int n = 0;
        for (const auto& f : p.mFilas)
            if (f.texto.at(2) == codigo) {
                if (!r) r = &f;
                ++n;
            }
        if (veces) *veces = n;
        return r;
    }
    // Today is pinned so the figures do not change with the day of the run. Filter fields not set
    // here keep their defaults, which leave the listing on the working farm; tests needing more
    // change mFiltro before the first step.
    clsPesosSalida fCalculo(const QString& desde, const QString& fecha = {}) {
        clsPesosSalida p;
        p.mHoy = D("01/06/2024");
        p.mFiltro.kilosDesde = desde;
        p.mFiltro.fechaSalida = fecha;
        return p;
    }
    std::unique_ptr<clsGranjaGastos> m_granja;
    MotorBD m_motor;
};

void tst_pesossalida::initTestCase() {
    // A skip in initTestCase makes Qt Test skip the whole class, so without a server no test
    // reaches the null m_granja.
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
    // The texts of the rows are compared literally: the "Ganancia: 2,00" of bandaYPesadas needs
    // the decimal comma and the two decimals of the session's quantity format set below.
    QLocale::setDefault(QLocale(S("es_ES")));
    m_granja = std::make_unique<clsGranjaGastos>(m_motor);
    QVERIFY2(m_granja->fValida(), qPrintable(m_granja->fError()));
    gSesion().formatoCantidad = S("###,###,##0.00");
    QVERIFY(fPreparaMaestros());
}

// Qt Test calls this before each test function and before each data row, so tests do not see one
// another's animals. The master records of initTestCase are prepared once and not again here.
void tst_pesossalida::init() { QVERIFY(fVaciaGranjas(*m_granja)); }

void tst_pesossalida::fechaSalida_data() {
    QTest::addColumn<double>("compra");
    QTest::addColumn<double>("salida");
    QTest::addColumn<double>("ganancia");
    QTest::addColumn<QString>("fecha");
    // 100.5 -> 100; 101.5 -> 102; 101.0 -> 101 (halves to even)
    QTest::newRow("500") << 300.0 << 500.0 << 2.0 << S("10/06/2024");
    // (502 - 300) / 2 is 101 days; with the half added 101.5 rounds to 102, and 02/03/2024 plus
    // 102 days is 12/06/2024. Rounding halves downwards would fail here, and rounding them upwards
    // would fail the row "500".
    QTest::newRow("502") << 300.0 << 502.0 << 2.0 << S("12/06/2024");
    QTest::newRow("501") << 300.0 << 501.0 << 2.0 << S("11/06/2024");
    // Without a gain there is nothing to divide by, and the entry date itself is the expected
    // answer.
    QTest::newRow("sin ganancia") << 300.0 << 500.0 << 0.0 << S("02/03/2024");
    // The purchase weight is already over the exit weight: (450 - 480) / 1.2 is -25 days, so the
    // estimate falls before the entry, 24 days back from 02/03/2024.
    QTest::newRow("ya pasado") << 480.0 << 450.0 << 1.2 << S("07/02/2024");  // -24.5 -> -24
}

void tst_pesossalida::fechaSalida() {
    QFETCH(double, compra);
    QFETCH(double, salida);
    QFETCH(double, ganancia);
    QFETCH(QString, fecha);
    QCOMPARE(fEstimaFechaSalida(S("02/03/2024"), compra, salida, ganancia), fecha);
    // An unreadable entry date gives an empty text, whatever the weights of the data row.
    QCOMPARE(fEstimaFechaSalida(S("no es fecha"), compra, salida, ganancia), QString());
}

void tst_pesossalida::pesoActual() {
    const QDate hoy = D("11/03/2024");
    // Ten days at 1.5 a day: 300 + 15.
    QCOMPARE(fEstimaPesoActual(D("01/03/2024"), 300, 1.5, hoy), 315.0);
    QCOMPARE(fEstimaPesoActual(D("11/03/2024"), 300, 1.5, hoy), 300.0);
    // An entry later than today must not take weight off: the purchase weight stands.
    QCOMPARE(fEstimaPesoActual(D("20/03/2024"), 300, 1.5, hoy), 300.0);
    // An invalid date gives 0 and not the purchase weight.
    QCOMPARE(fEstimaPesoActual(QDate(), 300, 1.5, hoy), 0.0);
}

void tst_pesossalida::bandaYPesadas() {
    clsGranjaGastos& g = *m_granja;
    const QMap<QString, QVariant> canal{{S("RazaTrabajo"), S("RT1")}, {S("SerieLote"), S("L1")}, {S("Granja"), S("G1")}};
    QVERIFY(fAnimal(g, S("01"), S("ES0000000001"), 300, 2, 500, D("01/03/2024"), canal));   // band
    QVERIFY(fAnimal(g, S("01"), S("ES0000000002"), 320, 0, 500, D("01/03/2024"), canal));   // band, no gain
    // The band is judged on the purchase weight: by today this animal would weigh 150 + 92 * 1.5 =
    // 288, yet it still counts as below 200.
    QVERIFY(fAnimal(g, S("01"), S("ES0000000003"), 150, 1.5, 0, D("01/03/2024"), canal));   // below, no target
    QVERIFY(fAnimal(g, S("01"), S("ES0000000004"), 150, 1.5, 500, D("01/03/2024"), canal)); // below, one date
    // A single weighing gives no interval to work a gain from, so this animal has to stay an
    // estimated row.
    QVERIFY(fPesada(g, S("01"), S("ES0000000004"), D("05/03/2024"), 160));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000005"), 150, 1.5, 500, D("01/03/2024"), canal)); // weighed twice
    QVERIFY(fPesada(g, S("01"), S("ES0000000005"), D("01/03/2024"), 150));
    QVERIFY(fPesada(g, S("01"), S("ES0000000005"), D("11/03/2024"), 170));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000006"), 150, 1.5, 500, D("01/03/2024"),
                    {{S("RazaTrabajo"), S("RT2")}}));  // weighed twice, no carcass type
    QVERIFY(fPesada(g, S("01"), S("ES0000000006"), D("01/03/2024"), 150));
    QVERIFY(fPesada(g, S("01"), S("ES0000000006"), D("11/03/2024"), 170));

    clsMensajesGuion guion;
    clsPesosSalida p = fCalculo(S("200"));
    QVERIFY(p.pMuestraEstimaciones() && p.pMuestraPesadas());
    QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
    int veces = 0;
    const clsFilaPesoSalida* a = fFila(p, S("ES0000000001"));
    QVERIFY(a);
    QCOMPARE(a->tipo, clsFilaPesoSalida::Banda);
    // (500 - 300) / 2 is 100 days; 100.5 rounds to the even 100, which is 09/06/2024.
    QCOMPARE(a->texto.at(11), S("09/06/2024"));
    QCOMPARE(a->valor.at(10).toDouble(), 300.0 + 2 * 92);
    // The trailing blank belongs to the text: the code and a blank, with no name after it, where
    // the breed below reads "RT1 CRUCE".
    QCOMPARE(a->texto.at(0), S("G1 "));
    QCOMPARE(a->texto.at(1), S("01 EMPRESA UNO"));
    QCOMPARE(a->texto.at(7), S("RT1 CRUCE"));
    QCOMPARE(a->texto.at(17), S("TC1 CANAL EXTRA"));
    QCOMPARE(fFila(p, S("ES0000000002"))->texto.at(11), S("01/03/2024"));
    QVERIFY(!fFila(p, S("ES0000000003")));
    const clsFilaPesoSalida* c = fFila(p, S("ES0000000004"));
    QVERIFY(c);
    QCOMPARE(c->tipo, clsFilaPesoSalida::BajoBanda);
    // 33 additions give 199.5 and 34 give 201. The walk starts from the 150 kilos of the entry:
    // starting from the weighing of 160 on 05/03/2024 it would end on 01/04/2024.
    QCOMPARE(c->texto.at(11), S("04/04/2024"));  // 34 additions of 1.5 pass 200
    const clsFilaPesoSalida* w = fFila(p, S("ES0000000005"), &veces);
    // This animal is also below the band with a gain and a target, so it could be listed by both
    // steps; one row is the rule.
    QCOMPARE(veces, 1);
    QCOMPARE(w->tipo, clsFilaPesoSalida::Pesada);
    QCOMPARE(w->valor.at(9).toDouble(), 2.0);   // (170 - 150) / 10 days
    QCOMPARE(w->valor.at(13).toDouble(), 0.5);  // weighed gain - the animal's gain
    // A weighed row aims at the lower limit of the band, 200, not at the animal's own exit weight
    // of 500.
    QCOMPARE(w->texto.at(11), S("27/03/2024")); // 150 -> 200 at 2 a day: 25 + 0.5 -> 26 days
    QVERIFY(w->texto.at(18).contains(S("Ganancia: 2,00")));
    QVERIFY(!fFila(p, S("ES0000000006")));
}

// Animals below the band whose weight rises, stays still or falls. The last two guard against a
// day-by-day walk that would never end.
void tst_pesossalida::bajoBandaSinFecha() {
    clsGranjaGastos& g = *m_granja;
    QVERIFY(fAnimal(g, S("01"), S("ES0000000011"), 250, 1.5, 600, D("01/03/2024")));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000012"), 250, 0, 600, D("01/03/2024")));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000013"), 250, -1, 600, D("01/03/2024")));
    clsPesosSalida p = fCalculo(S("400"));
    QVERIFY(p.pMuestraEstimaciones() && p.pMuestraPesadas());
    // 100 additions of 1.5 land exactly on 400, and the date is one day later: the weight has to
    // pass the limit, not just equal it. The animal's exit weight of 600 plays no part in this
    // date.
    QCOMPARE(fFila(p, S("ES0000000011"))->texto.at(11), S("10/06/2024"));  // entry + 101 days
    // a weight that never reaches the band ends the walk: the row stays without a date
    QCOMPARE(fFila(p, S("ES0000000012"))->texto.at(11), QString());
    QCOMPARE(fFila(p, S("ES0000000013"))->texto.at(11), QString());
}

// With a limit date, a band row is listed when its estimated exit is not later than that date, and
// a row below the band when its weight gets to the lower limit in time.
void tst_pesossalida::fechaLimite() {
    clsGranjaGastos& g = *m_granja;
    QVERIFY(fAnimal(g, S("01"), S("ES0000000021"), 300, 2, 500, D("01/03/2024")));  // 09/06/2024
    // (502 - 300) / 2 plus the half is 101.5, rounded to 102 days: 11/06/2024, one day past the
    // limit.
    QVERIFY(fAnimal(g, S("01"), S("ES0000000022"), 300, 2, 502, D("01/03/2024")));  // 11/06/2024
    QVERIFY(fAnimal(g, S("01"), S("ES0000000023"), 150, 2, 500, D("01/03/2024")));  // 200 on 26/03
    QVERIFY(fAnimal(g, S("01"), S("ES0000000024"), 150, 2, 500, D("01/06/2024")));  // 172 on 10/06
    clsPesosSalida p = fCalculo(S("200"), S("10/06/2024"));
    QVERIFY(p.pMuestraEstimaciones() && p.pMuestraPesadas());
    QVERIFY(fFila(p, S("ES0000000021")));
    QVERIFY(!fFila(p, S("ES0000000022")));
    // The limit decides whether the row is listed, not the date it shows. The date is that of the
    // exit weight: (500 - 150) / 2 is 175, and 175.5 rounds to 176 days from 01/03/2024, well
    // after the limit.
    QCOMPARE(fFila(p, S("ES0000000023"))->texto.at(11), S("24/08/2024"));
    QVERIFY(!fFila(p, S("ES0000000024")));
    clsPesosSalida q = fCalculo(S("200"), S("09/06/2024"));
    QVERIFY(q.pMuestraEstimaciones() && q.pMuestraPesadas());
    QVERIFY(fFila(q, S("ES0000000021")));  // the date equal to E is listed
}

// A batch shares lot, entry date and purchase weight. The three animals bought at 300 count
// together and the one at 310 stands alone, although its lot and date are the same.
void tst_pesossalida::partidas() {
    clsGranjaGastos& g = *m_granja;
    const QMap<QString, QVariant> lote{{S("SerieLote"), S("PARTIDA7")}};
    for (const char* c : {"ES0000000031", "ES0000000032", "ES0000000033"})
        QVERIFY(fAnimal(g, S("01"), S(c), 300, 1.2, 550, D("01/03/2024"), lote));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000034"), 310, 1.2, 550, D("01/03/2024"), lote));
    clsPesosSalida p = fCalculo(S("0"));
    QVERIFY(p.pMuestraEstimaciones() && p.pMuestraPesadas());
    const clsFilaPesoSalida* f = fFila(p, S("ES0000000032"));
    QVERIFY(f->texto.at(18).startsWith(S("3   Lote PARTIDA7   Fecha Alta: 01/03/2024   Peso Compra: 300")));
    QCOMPARE(f->valor.at(19).toInt(), 3);
    QCOMPARE(fFila(p, S("ES0000000034"))->valor.at(19).toInt(), 1);
}

void tst_pesossalida::todasLasExplotaciones() {
    clsGranjaGastos& g = *m_granja;
    QVERIFY(fAnimal(g, S("01"), S("ES0000000041"), 300, 2, 500, D("01/03/2024")));
    QVERIFY(fAnimal(g, S("02"), S("ES0000000042"), 300, 2, 500, D("01/03/2024")));
    // The file the session's connection is on, compared at the end to show that walking the farms
    // has not moved it.
    const QString antes = gConFiches().mBaseDatos();
    clsPesosSalida p = fCalculo(S("0"));
    QVERIFY(p.pMuestraEstimaciones() && p.pMuestraPesadas());
    QVERIFY(fFila(p, S("ES0000000041")) && !fFila(p, S("ES0000000042")));
    // The same object is calculated again with a wider filter, so the second run must not be held
    // to the farm read by the first.
    p.mFiltro.todas = true;
    QVERIFY(p.pMuestraEstimaciones() && p.pMuestraPesadas());
    QVERIFY(fFila(p, S("ES0000000041")) && fFila(p, S("ES0000000042")));
    QCOMPARE(fFila(p, S("ES0000000042"))->idExp, S("02"));
    QCOMPARE(fFila(p, S("ES0000000042"))->texto.at(1), S("02 EMPRESA DOS"));
    QCOMPARE(gConFiches().mBaseDatos(), antes);
}

// One farm that cannot be read must not lose the others: both steps still return true, the error
// goes to mErrores and farm 02 gives no rows, not even for an animal that has no weighings.
void tst_pesossalida::explotacionQueFalla() {
    clsGranjaGastos& g = *m_granja;
    QVERIFY(fAnimal(g, S("01"), S("ES0000000051"), 300, 2, 500, D("01/03/2024")));
    QVERIFY(fAnimal(g, S("02"), S("ES0000000052"), 300, 2, 500, D("01/03/2024")));
    {
        // Renaming the column makes the read of farm 02's weighings fail. The helper lives only in
        // this block, so it is gone before the calculation starts.
        clsFicheroGranja f(g, S("02"));
        QVERIFY(f.con->fEjecuta(S("ALTER TABLE Pesadas RENAME COLUMN Kilos TO KilosFuera")));
    }
    clsMensajesGuion guion;
    // Any dialog gets an answer so the run cannot hang on it; the check further down then requires
    // that none appeared.
    guion.pRespondeSiempre(Boton::Aceptar);
    clsPesosSalida p = fCalculo(S("0"));
    p.mFiltro.todas = true;
    QVERIFY(p.pMuestraEstimaciones() && p.pMuestraPesadas());
    {
        // m_granja is shared with the later tests, so the column gets its name back before the
        // rows are checked, as a failing QVERIFY leaves the method at once.
        clsFicheroGranja f(g, S("02"));
        QVERIFY(f.con->fEjecuta(S("ALTER TABLE Pesadas RENAME COLUMN KilosFuera TO Kilos")));
    }
    QVERIFY(guion.dialogos().isEmpty());  // the window shows the farm's error
    QVERIFY(!p.mErrores.isEmpty());
    QVERIFY(fFila(p, S("ES0000000051")));
    QVERIFY(!fFila(p, S("ES0000000052")));
    // what another window saves afterwards lands in the working farm's file
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp) VALUES ('ES0000000059', '59', '01')")));
    // Both counts are needed: the row is in farm 01's file and not in farm 02's, where it would
    // land had the failed read left the session's connection there.
    QCOMPARE(g.fCuenta(S("SELECT COUNT(*) FROM Ganado WHERE Codigo = 'ES0000000059'")), 1);
    QCOMPARE(g.fCuentaEn(S("02"), S("SELECT COUNT(*) FROM Ganado WHERE Codigo = 'ES0000000059'")), 0);
}

void tst_pesossalida::tablaImpresion() {
    clsGranjaGastos& g = *m_granja;
    const QMap<QString, QVariant> canal{{S("RazaTrabajo"), S("RT1")}, {S("SerieLote"), S("L9")}};
    QVERIFY(fAnimal(g, S("01"), S("ES0000000061"), 300, 2, 500, D("01/03/2024"), canal));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000062"), 320, 1, 500, D("01/03/2024"), canal));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000063"), 150, 1.5, 500, D("01/03/2024"), canal));
    clsPesosSalida p = fCalculo(S("200"));
    QVERIFY(p.pMuestraEstimaciones() && p.pMuestraPesadas());
    QString error;
    QVERIFY2(p.pCreaTempPesoSalida(error), qPrintable(error));
    QVector<QVector<QVariant>> m;
    long n = 0;
    QVERIFY(gConFiches2().fDameMatriz(S("SELECT Codigo, Teorico, Agrupado, NumAnimales, PesoCompra, FechaSalida "
                                        "FROM TempPesoSalida ORDER BY Codigo"),
                                      {}, m, n));
    QCOMPARE(m.size(), 3);
    // Ordered by code, the first row is a band row ("N") and the third, bought at 150 and so below
    // 200, is a row below the band ("S").
    QCOMPARE(m[0][1].toString(), S("N"));
    QCOMPARE(m[2][1].toString(), S("S"));
    QVERIFY(m[0][2].toString().startsWith(S("Lote L9   Fecha Alta: 01/03/2024")));
    // The lot and the entry date are shared by the three animals, but their purchase weights
    // differ, so each batch counts one animal.
    QCOMPARE(m[0][3].toDouble(), 1.0);
    QCOMPARE(m[1][4].toDouble(), 320.0);
    // Converted before comparing because the back-ends do not hold dates in the same form.
    QCOMPARE(fFechaDeValor(m[0][5]), D("09/06/2024"));
    // the session's own table: another connection on the farm file sees none
    QVERIFY(gConFiches2().fEsTablaSesion(S("TempPesoSalida")));
    clsConexionBD otra;
    QVERIFY(otra.fAbreBD(gRutaFiches()));
    QVERIFY(!otra.fExisteTabla(S("TempPesoSalida")));

    QCOMPARE(clsPesosSalida::fTituloListado(QString(), S("0"), S("9999"), QString()),
             S("Kilos entre 0 y 9999, Sin Fecha Determinada"));
    QCOMPARE(clsPesosSalida::fTituloListado(QString(), S("0"), S("9999"), S("10/06/2024")),
             S("Kilos entre 0 y 9999, Con Fecha: 10/06/2024"));
    // A title given by the user replaces the one built from the filter.
    QCOMPARE(clsPesosSalida::fTituloListado(S("MIO"), S("0"), S("9999"), QString()), S("MIO"));

    // the print, largest current weight first
    QTemporaryDir salida;
    // The path goes without extension; the file is read back below with ".pdf" added.
    const QString ruta = QDir(salida.path()).filePath(S("pesos"));
    clsMensajesGuion guion;
    guion.pRespondeSiempre(Boton::Aceptar);
    QVERIFY2(clsPesosSalida::pImprimePesosSalida(true, S("Kilos entre 200 y 9999, Sin Fecha Determinada"), true, 12,
                                                 error, ruta),
             qPrintable(error));
    const QString texto = clsFicherosInforme::fTextoPdf(ruta + S(".pdf"));
    QVERIFY2(texto.contains(S("PESOS DE SALIDA")), qPrintable(texto));
    QVERIFY(texto.contains(S("Kilos entre 200 y 9999, Sin Fecha Determinada")));
    // Needed before the order check: indexOf gives -1 for a missing code, which would pass as
    // being before the other one.
    QVERIFY(texto.indexOf(S("ES0000000061")) >= 0);
    // Current weights are 300 + 2 * 92 = 484 and 320 + 92 = 412, so 61 goes first; ordered by
    // purchase weight, 62 would.
    QVERIFY(texto.indexOf(S("ES0000000061")) < texto.indexOf(S("ES0000000062")));
}

// Every value and text of every row, for filters that reach each pass, over the farms of the
// edge cases, as the window has always shown them.
void tst_pesossalida::cifras() {
    QVERIFY(fGranjasBordes(*m_granja));
    struct Caso {
        const char *nombre, *desde, *hasta, *fecha, *agrupa;
        int mes;
        bool todas;
    };
    const Caso casos[] = {{"banda", "200", "9999", "", "Lote", 0, false},
                          {"con fecha", "200", "9999", "30/06/2024", "Fecha Alta", 0, true},
                          {"fecha corta", "400", "9999", "15/03/2024", "Guia Alta", 0, true},
                          {"mes", "290", "310", "", "Raza Trabajo", 3, true},
                          {"canal", "0", "9999", "", "Tipo Canal", 0, true}};
    QString texto, tabla;
    for (const Caso& k : casos) {
        clsPesosSalida p = fCalculo(S(k.desde), S(k.fecha));
        p.mFiltro.kilosHasta = S(k.hasta);
        p.mFiltro.agrupa = S(k.agrupa);
        p.mFiltro.mes = k.mes;
        p.mFiltro.todas = k.todas;
        QVERIFY(p.pMuestraEstimaciones() && p.pMuestraPesadas());
        QStringList filas;
        for (const auto& f : p.mFilas) {
            QStringList c{QString::number(f.tipo), f.idExp};
            // The 20 columns go in as value and text together, so a change in either one shows in
            // the comparison.
            for (int i = 0; i < 20; ++i) c << fTextoCifra(f.valor.at(i)) + S("=") + f.texto.at(i);
            filas << c.join(S("|"));
        }
        // Sorted so that the comparison does not depend on the order in which the rows were
        // produced.
        filas.sort();
        texto += S("[") + S(k.nombre) + S("] ") + QString::number(p.mFilas.size()) + S("\n") + filas.join(S("\n")) +
                 S("\n");
        // the same rows as the print's work table holds them, every column
        QString error;
        QVERIFY2(p.pCreaTempPesoSalida(error), qPrintable(error));
        const QStringList guardadas = fFilasTablaCifras(S("TempPesoSalida"));
        tabla += S("[") + S(k.nombre) + S("] ") + QString::number(guardadas.size()) + S("\n") +
                 guardadas.join(S("\n")) + S("\n");
    }
    // One reference serves both back-ends, so the rows in memory must be the same on either.
    pComparaReferencia(S("PesosSalidaCifras.txt"), texto);
    // the work table holds each back-end's own forms (dates as text, empty texts or Null)
    pComparaReferencia(m_motor == MotorBD::SQLite ? S("PesosSalidaTabla-SQLite.txt") : S("PesosSalidaTabla-PostgreSQL.txt"),
                       tabla);
}

// The weighing step takes the farm as the estimate step read it only under the same filter, and
// only once: a filter changed between the steps, or a later weighing step alone, reads anew.
void tst_pesossalida::lecturaDelPasoAnterior() {
    clsGranjaGastos& g = *m_granja;
    for (const char* lote : {"L1", "L2"})
        QVERIFY(fAnimal(g, S("01"), S("ES000000007") + S(lote).right(1), 150, 1.5, 500, D("01/03/2024"),
                        {{S("RazaTrabajo"), S("RT1")}, {S("SerieLote"), S(lote)}}));
    for (const char* c : {"ES0000000071", "ES0000000072"}) {
        QVERIFY(fPesada(g, S("01"), S(c), D("01/03/2024"), 150));
        QVERIFY(fPesada(g, S("01"), S(c), D("11/03/2024"), 170));
    }
    clsPesosSalida p = fCalculo(S("200"));
    p.mFiltro.lote = S("L1");
    QVERIFY(p.pMuestraEstimaciones());
    // Changed between the two steps on purpose: a weighing step that kept the animals read for L1
    // would list 71 and miss 72.
    p.mFiltro.lote = S("L2");
    QVERIFY(p.pMuestraPesadas());
    QVERIFY(!fFila(p, S("ES0000000071")));
    QVERIFY(fFila(p, S("ES0000000072")));
    QCOMPARE(fFila(p, S("ES0000000072"))->tipo, clsFilaPesoSalida::Pesada);
    // both steps, a weighing added, the weighing step again: the new weighing counts
    p.mFiltro.lote.clear();
    QVERIFY(p.pMuestraEstimaciones() && p.pMuestraPesadas());
    QCOMPARE(fFila(p, S("ES0000000072"))->valor.at(9).toDouble(), 2.0);
    QVERIFY(fPesada(g, S("01"), S("ES0000000072"), D("21/03/2024"), 200));
    // fFila returns the first match, so an old row left here would still answer 2.0 and hide what
    // the weighing step now reads.
    p.mFilas.clear();
    QVERIFY(p.pMuestraPesadas());
    // The gain runs from the first weighing to the last; a reading kept from before the new
    // weighing would still give (170 - 150) / 10 = 2.0.
    QCOMPARE(fFila(p, S("ES0000000072"))->valor.at(9).toDouble(), 2.5);  // (200 - 150) / 20 days
}

int main(int argc, char** argv) {
    // Created before the tests because Qt's fonts and painting need the application object, and
    // tablaImpresion prints a PDF.
    QGuiApplication app(argc, argv);
    return fEjecutaEnMotores<tst_pesossalida>(argc, argv);
}
#include "tst_pesossalida.moc"
