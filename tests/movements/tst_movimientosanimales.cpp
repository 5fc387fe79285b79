// Movement documents on both back-ends: the numbering (highest numeric code + 1, a number
// taken meanwhile drawn again, a typed one refused), the tag a reading names, the margins and
// the minimum price, the census data of a line, the save (one unit: a failed line stores
// nothing), the reload, the delete, and the census left as it was.

#include <QCoreApplication>
#include <QDate>
#include <QtTest>
#include <tuple>

#include "clsEscriturasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "movements/traslados/MovimientosAnimales.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// Stores one animal as two rows, its census row in Ganado and the matching entry in HistGana, and
// gives true only when both went in. NumAbre is the last four characters of the code, so
// ES0100000021 gets 0021. The birth date is a QVariant so that a test can pass a null one.
bool fAnimal(const QString& codigo, const QVariant& nac, const QString& sexo = S("M"), double precio = 0,
             double transporte = 0) {
    // Kept for the whole run, so each call gets a new number, 101 first. It fills both NumHoja and
    // NumRegis; rows written by hand need a number outside this range, such as the 90 in
    // costesDeLasLineas.
    static int hoja = 100;
    ++hoja;
    return gConFiches().fEjecuta(
               S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, GuiaAlta, NumHojCens) "
                 "VALUES (?, ?, '99', ?, '01', ?, ?, 'ES-GA-2024-7', 1)"),
               {codigo, codigo.right(4), sexo, nac, QDate(2024, 1, 10)}) &&
           gConFiches().fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, "
                                   "PrecioCompra, Transporte) VALUES (?, ?, ?, '99', 'A', ?, ?, ?)"),
                                 {hoja, hoja, codigo, QDate(2024, 1, 10), precio, transporte});
}

// Snapshot of the census as text, one line per animal with its fields joined by bars. The fixed
// order by Codigo lets two snapshots be compared as plain strings; a change in a column not
// selected here does not show.
QString fCenso() {
    QVector<QVector<QVariant>> m;
    long n = 0;
    gConFiches().fDameMatriz(S("SELECT Codigo, FechaNac, Macho, Raza, GuiaAlta, FechaAlt FROM Ganado ORDER BY Codigo"), m, n);
    QStringList filas;
    for (const auto& f : m) {
        QStringList c;
        for (const QVariant& v : f) c << v.toString();
        filas << c.join(S("|"));
    }
    return filas.join(S("\n"));
}

// Runs a query that gives a single number. A value that is empty or no number reads as 0.
int fCuenta(const QString& sql) {
    QString v;
    gConDatos().fDameValor(sql, v);
    return v.toInt();
}

}  // namespace

// The test functions share one database, opened once for the back-end in m_motor, and run in the
// order they are declared. What init does not empty, such as Razas and ImpGastComun, passes from
// one function to the next.
class tst_movimientosanimales : public QObject {
    Q_OBJECT
public:
    explicit tst_movimientosanimales(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // Owned here from initTestCase to cleanupTestCase; null when the installation could not be
    // opened, with the reason in the error text.
    std::unique_ptr<clsDatosPrueba> m_datos;

private slots:
    // A failure in here makes Qt Test skip all the test functions, so none of them checks m_datos
    // again.
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        // Deleted first so that the insert works whether or not the breed is already there. The
        // name goes in with mixed case because datosAnimal expects it back in capitals.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Razas WHERE Codigo = '01'")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('01', 'Asturiana')")));
    }
    // Qt Test calls this before each test function and each data row. The exact counts and the
    // first number 000001 rely on these four tables being empty.
    void init() {
        for (const char* t : {"DELETE FROM LinSali", "DELETE FROM CabeSali", "DELETE FROM Ganado", "DELETE FROM HistGana"})
            QVERIFY(gConFiches().fEjecuta(S(t)));
    }
    void cleanupTestCase() {
        // The session is closed while the data it was opened on still exists; only then is that
        // data released.
        pCierraSesionPrueba();
        m_datos.reset();
    }

    void numeracion() {
        clsMensajesGuion guion;
        clsAvisos avisos;
        // With no documents the numbering begins at 1, padded to six digits.
        QCOMPARE(fSiguienteMovimiento(), S("000001"));
        // Only a numeric code is padded; A12 comes back as it is.
        QCOMPARE(fFormatoMovimiento(S("42")), S("000042"));
        QCOMPARE(fFormatoMovimiento(S("A12")), S("A12"));
        // a code that is no number takes no part, nor does another farm's document
        QVERIFY(gConDatos().fEjecuta(S("INSERT INTO CabeSali (Codigo, IdExp) VALUES ('000041', '99'), ('ZZ9', '99'), "
                                       "('000900', '98')")));
        // 41 + 1 = 42. If farm 98 were counted, its 000900 would make this 000901.
        QCOMPARE(fSiguienteMovimiento(), S("000042"));
        // a typed number that exists is refused; nothing is written
        clsDocumentoMovimiento d;
        d.codigo = S("000041");
        d.fecha = S("01/06/2024");
        // The second argument says the document is new, the third that its number was proposed and
        // not typed. A typed number already taken ends in Existe.
        QCOMPARE(fGrabaMovimiento(d, true, false, avisos), GrabaMovimiento::Existe);
        QVERIFY(guion.dialogos().isEmpty());  // the window shows it
        QCOMPARE(fTextosAvisos(avisos), QStringList{S("Nº de Movimiento ya existe")});
        QVERIFY(!fExisteMovimiento(S("000042")));
        // a proposal that another user took meanwhile is drawn again under the save's lock
        const QString propuesto = fSiguienteMovimiento();
        // 000042 is still free when it is proposed; this insert takes it before the save, as
        // another user would.
        QVERIFY(gConDatos().fEjecuta(S("INSERT INTO CabeSali (Codigo, IdExp) VALUES (?, '99')"), {propuesto}));
        d.codigo = propuesto;
        QCOMPARE(fGrabaMovimiento(d, true, true, avisos), GrabaMovimiento::Grabado);
        // The save writes the number it drew back into the document, so the caller has to read
        // codigo again afterwards.
        QCOMPARE(d.codigo, S("000043"));
        // The four are 000041, ZZ9, 000042 and 000043.
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM CabeSali WHERE IdExp = '99'")), 4);
        QCOMPARE(avisos.fAvisos().size(), 1);
        QVERIFY(guion.dialogos().isEmpty());
    }

    void crotal_data() {
        QTest::addColumn<QString>("lectura");
        QTest::addColumn<QString>("crotal");
        QTest::addColumn<bool>("conversion");
        QTest::newRow("corto") << S("es123") << S("ES123") << false;
        // 12 characters of tag and 14 of animal data make the 26; only the tag is kept.
        QTest::newRow("ES de 26") << S("ES1234567890") + S("01022023M 0101") << S("ES1234567890") << false;
        // Twelve bare digits get IE in front, while thirteen in the next row stay untouched.
        QTest::newRow("12 cifras") << S("123456789012") << S("IE123456789012") << false;
        QTest::newRow("13 cifras") << S("1234567890123") << S("1234567890123") << false;
        QTest::newRow("12 con letra") << S("DE1234567890") << S("DE1234567890") << false;
        // 22 characters with no other data behind the tag are still cut to the first 12.
        QTest::newRow("FR largo") << S("FR12345678901234567890") << S("FR1234567890") << false;
        // Twenty bare digits become FR and six digits, the one row that reports a conversion.
        QTest::newRow("francés numérico") << S("12345678901234567890") << S("FR123456") << true;
        // Here the tag has 10 characters, so the cut cannot be a fixed one at 12.
        QTest::newRow("IE con datos") << S("IE12345678") + S("01022023M 0101") << S("IE12345678") << false;
        QTest::newRow("otra letra") << S("PT12345678") + S("01022023M 0101") << S("PT12345678") << false;
        // Outer blanks go; the bar and the inner blank stay.
        QTest::newRow("barra y blancos") << S(" ES12/34 56 ") << S("ES12/34 56") << false;
    }
    void crotal() {
        QFETCH(QString, lectura);
        QFETCH(QString, crotal);
        QFETCH(bool, conversion);
        // The flag starts as the opposite of the expected result, so a call that leaves it
        // unwritten fails in every row.
        bool busca = !conversion;
        QCOMPARE(pLeeCrotalMovimiento(lectura, busca), crotal);
        QCOMPARE(busca, conversion);
    }

    void margenes() {
        clsAvisos avisos;
        // without weight: nothing to sell, no minimum price
        clsMargenesMovimiento m = fMargenesMovimiento(0, 2.5, 3, 900, avisos);
        QCOMPARE(m.pesoCorregido, 0.0);
        // The corrected weight would be the divisor here; a zero weight gives a price of 0 instead
        // of a division by zero.
        QCOMPARE(fPrecioMinimoMovimiento(900, m.pesoCorregido, 3), 0.0);
        // below the costs: red, negative margin
        m = fMargenesMovimiento(600, 1.0, 3, 900, avisos);
        QVERIFY(m.bajoCostes);
        // 600 × 1.0 − 900 = −300, and over three lines −100 each.
        QCOMPARE(m.margenTotal, -300.0);
        QCOMPARE(m.margenUnitario, -100.0);
        // three lines, a margin of 300: 100 each
        m = fMargenesMovimiento(600, 2.0, 3, 900, avisos);
        QVERIFY(!m.bajoCostes);
        QCOMPARE(m.valor, 1200.0);
        QCOMPARE(m.margenUnitario, 100.0);
        // 900 / 700 = 1.2857…, rounded to three decimals.
        QCOMPARE(fPrecioMinimoMovimiento(900, 700, 3), 1.286);
        // an empty list works out nothing
        QCOMPARE(fMargenesMovimiento(600, 2.0, 0, 900, avisos).valor, 0.0);
        QVERIFY(avisos.fVacio());
    }

    void datosAnimal() {
        QVERIFY(fAnimal(S("ES0100000001"), QDate(2023, 3, 15), S("H")));
        // A null of type date: this animal has its census and history rows but no birth date.
        QVERIFY(fAnimal(S("ES0100000002"), QVariant(QMetaType(QMetaType::QDate))));
        clsLineaMovimiento l;
        QCOMPARE(pCargaDatosAnimal(S("ES0100000001"), S("14/06/2024"), l), DatosAnimalMovimiento::Bien);
        QCOMPARE(l.sexo, S("HEMBRA"));
        QCOMPARE(l.fechaNac, S("15/03/2023"));
        // Whole months only: the fourteenth ends on 15/05/2024 and the fifteenth would end on
        // 15/06, one day after the document's date.
        QCOMPARE(l.edad, 14);
        QCOMPARE(l.nombreRaza, S("ASTURIANA"));
        QCOMPARE(l.dsoa, S("ES-GA-2024-7"));
        // An empty document date gives the same answer as a missing birth date, though the animal
        // exists.
        QCOMPARE(pCargaDatosAnimal(S("ES0100000001"), QString(), l), DatosAnimalMovimiento::SinHistorico);
        QCOMPARE(pCargaDatosAnimal(S("ES0100000002"), S("14/06/2024"), l), DatosAnimalMovimiento::SinHistorico);
        QCOMPARE(pCargaDatosAnimal(S("ES0199999999"), S("14/06/2024"), l), DatosAnimalMovimiento::NoExiste);
    }

    void costes() {
        QVERIFY(fAnimal(S("ES0100000011"), QDate(2023, 3, 15), S("M"), 400, 25));
        const clsCostesMovimiento c = fCostesAnimalMovimiento(S("ES0100000011"), S("14/06/2024"));
        // Purchase and transport go together, 400 + 25; the equal total below shows that the other
        // costs are 0.
        QCOMPARE(c.compra, 425.0);
        QCOMPARE(c.fTotal(), 425.0);
        clsCostesMovimiento suma;
        suma.pSuma(c);
        suma.pSuma(c);
        // The factor −1 takes a line's costs out again: 425 + 425 − 425.
        suma.pSuma(c, -1);
        QCOMPARE(suma.compra, 425.0);
    }

    // The costs of a document's lines read in one pass are the sum of each animal's own: an
    // animal with purchase and transport, one with entry costs, one that entered twice (the
    // census entry's line counts), one with no census row, and a code given twice.
    void costesDeLasLineas() {
        QVERIFY(fAnimal(S("ES0100000021"), QDate(2023, 3, 15), S("M"), 400, 25));
        QVERIFY(fAnimal(S("ES0100000022"), QDate(2023, 3, 15), S("H"), 310.5, 0));
        QVERIFY(fAnimal(S("ES0100000023"), QDate(2023, 3, 15), S("M"), 280, 12.25));
        // An older entry for the same animal. Its date differs from the census date 10/01/2024, so
        // its 150 + 5 must stay out and 280 + 12.25 count.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, "
                                        "PrecioCompra, Transporte) VALUES (90, 90, 'ES0100000023', '99', 'A', ?, 150, 5)"),
                                      {QDate(2022, 5, 1)}));
        // init leaves this table alone, so earlier expenses are cleared here.
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ImpGastComun")));
        // The amounts must all be doubles: a plain 9 would make a tuple of another type and the
        // list would not compile.
        for (const auto& [codigo, gasto, importe] : {std::tuple{"ES0100000022", "G1", 17.5},
                                                     std::tuple{"ES0100000022", "G2", 2.25},
                                                     std::tuple{"ES0100000023", "G1", 9.0}})
            QVERIFY(gConFiches().fEjecuta(
                S("INSERT INTO ImpGastComun (NumIden, codigo, Importe, Observaciones, IdExp) VALUES (?, ?, ?, '', '99')"),
                {S(codigo), S(gasto), importe}));
        // The blanks around the second tag check that both ways of adding up treat them alike.
        const QStringList crotales{S("ES0100000021"), S(" ES0100000022 "), S("ES0100000023"), S("ES0199999999"),
                                   S("ES0100000021")};
        clsCostesMovimiento uno;
        for (const QString& c : crotales) uno.pSuma(fCostesAnimalMovimiento(c, S("14/06/2024")));
        const clsCostesMovimiento todos = fCostesLineasMovimiento(crotales, S("14/06/2024"));
        // Without this, two sums of zero would agree and prove nothing.
        QVERIFY(uno.fTotal() > 0);
        QCOMPARE(todos.compra, uno.compra);
        QCOMPARE(todos.comunes, uno.comunes);
        QCOMPARE(todos.variables, uno.variables);
        QCOMPARE(todos.extra, uno.extra);
    }

    void grabaYBorra() {
        clsMensajesGuion guion;
        clsAvisos avisos;
        QVERIFY(fAnimal(S("ES0100000021"), QDate(2023, 1, 1)));
        QVERIFY(fAnimal(S("ES0100000022"), QDate(2023, 2, 1), S("H")));
        const QString censo = fCenso();
        clsDocumentoMovimiento d;
        d.codigo = fSiguienteMovimiento();
        d.fecha = S("01/06/2024");
        // The quotes and the comma must come back unchanged, which the comparison after the reload
        // checks.
        d.motivo = S("Venta a cebadero, lote 'norte'");
        d.peso = 1250.5;
        d.precio = 1.255;  // more decimals than the amounts show
        // Entered in descending order, so that a reload sorted by tag would be noticed.
        for (const char* c : {"ES0100000022", "ES0100000021"}) {
            clsLineaMovimiento l;
            QCOMPARE(pCargaDatosAnimal(S(c), d.fecha, l), DatosAnimalMovimiento::Bien);
            d.lineas << l;
        }
        QCOMPARE(fGrabaMovimiento(d, true, true, avisos), GrabaMovimiento::Grabado);
        clsDocumentoMovimiento leido;
        QVERIFY(fLeeMovimiento(d.codigo, leido));
        QCOMPARE(leido.precio, 1.255);
        QCOMPARE(leido.peso, 1250.5);
        QCOMPARE(leido.motivo, d.motivo);
        QCOMPARE(leido.fecha, S("01/06/2024"));
        QCOMPARE(leido.lineas.size(), 2);
        QCOMPARE(leido.lineas[0].crotal, S("ES0100000022"));  // in the order entered
        QCOMPARE(leido.lineas[0].sexo, S("HEMBRA"));
        // From 01/01/2023 to 01/06/2024 is 17 months; the other animal, born a month later, would
        // give 16.
        QCOMPARE(leido.lineas[1].edad, 17);
        // Lote has to be stored as empty text, since a NULL never matches = ''.
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LinSali WHERE NumAbre = '0021' AND Lote = ''")), 1);
        // a stored document saved again without a line keeps one line
        leido.lineas.removeFirst();
        // With the new-document flag off, a number that exists is no obstacle and the stored lines
        // are replaced: only ES0100000021 remains.
        QCOMPARE(fGrabaMovimiento(leido, false, false, avisos), GrabaMovimiento::Grabado);
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LinSali")), 1);
        // a line the file refuses: nothing of the save is stored
        QVERIFY(fRechazaEscrituras(gConDatos(), S("LinSali"), S("INSERT"), S("NEW.NumCodigo = 'ES0100000022'")));
        clsDocumentoMovimiento otro = d;
        otro.codigo = fSiguienteMovimiento();
        QCOMPARE(fGrabaMovimiento(otro, true, false, avisos), GrabaMovimiento::Fallo);
        // Lifted as soon as the failure is seen, so that the table accepts this tag again.
        pQuitaRechazo(gConDatos(), S("LinSali"));
        QCOMPARE(fTextosAvisos(avisos),
                 QStringList{S("Error al introducir el Código ES0100000022. La Actualización no se llevará a cabo.")});
        QVERIFY(!fExisteMovimiento(otro.codigo));
        // The one line belongs to the document saved earlier, which the failed save left alone.
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LinSali")), 1);
        // the delete takes the lines and the header together
        QVERIFY(fBorraMovimiento(d.codigo, avisos));
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM LinSali")), 0);
        QVERIFY(!fExisteMovimiento(d.codigo));
        // the census was never touched
        QCOMPARE(fCenso(), censo);
        QCOMPARE(avisos.fAvisos().size(), 1);
        QVERIFY(guion.dialogos().isEmpty());
    }

    void catalogo() {
        clsMensajesGuion guion;
        clsAvisos avisos;
        // the schema's rows are there: nothing is inserted
        QVERIFY(fRegistraTablasMovimiento(avisos));
        QString fichero;
        QVERIFY(gConEmpresas().fDameValor(S("SELECT Fichero FROM Tablas WHERE Nombre = 'CabeSali'"), fichero));
        QCOMPARE(fichero, S("F"));
        QVERIFY(guion.dialogos().isEmpty());
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The class needs a back-end in its constructor, so QTEST_MAIN, which builds it without
    // arguments, does not fit. The result becomes the exit code.
    return fEjecutaEnMotores<tst_movimientosanimales>(argc, argv);
}

#include "tst_movimientosanimales.moc"
