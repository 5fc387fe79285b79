// Exit estimates on both back-ends: the criteria fields and their messages, the estimate of
// each animal and the range of dates, the animals entered together, the batches for the
// integrations, and the text of both listings against their references.

#include <QGuiApplication>
#include <QtTest>
#include <memory>

#include "FixtureSalidas.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsMensajesGuion.h"
#include "movements/salidas/clsEstimaSalida.h"

using namespace salidas;

// Drives the exit estimate from the typed criteria fields down to the text of the printed
// listings, for the back-end given to the constructor. The data tests store their animals through
// the shared m_granja, run a create step and a prepare step on a clsEstimaSalida, and read the
// work table back to compare it. initTestCase must open the farms before the data tests use them,
// and init empties them before each test, so animal codes need to be unique just within one test.
// Dates come out the same on any day because fEstima fixes today at 01/06/2024.
class tst_estimasalida : public QObject {
    Q_OBJECT
public:
    explicit tst_estimasalida(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void init();
    void diasYEdad();
    void campos();
    void rangoYTitulo();
    void estima();
    void criterios();
    void altasJuntas();
    void explotacionDefecto();
    void integracion();
    void errorDeTabla();
    void listados();
    void cifras();

private:
    // Pins today to 01/06/2024 so that the expected figures do not move with the calendar: days to
    // the exit, present weight, age and the default end of the range all hang on it. A test that
    // builds clsEstimaSalida directly would have to set mHoy itself.
    clsEstimaSalida fEstima() {
        clsEstimaSalida e;
        e.mCriterios.mHoy = D("01/06/2024");
        return e;
    }
    // Codes and dates of the work table, in code order.
    QStringList fTabla(const QString& columnas = S("Codigo, Fecha")) {
        // Reads the rows as one text each, with the columns joined by a space, so that one
        // expected list serves both back-ends. The ORDER BY matters, as the comparisons are by
        // position.
        QVector<QVector<QVariant>> m;
        long n = 0;
        // A failed query gives the one-row list "error" and not an empty list. errorDeTabla
        // expects an empty list, and without this difference a missing table would pass there as
        // an emptied one.
        if (!gConFiches2().fDameMatriz(S("SELECT ") + columnas + S(" FROM tempEstimaSalida ORDER BY Codigo"), {}, m, n))
            return {S("error")};
        QStringList r;
        for (const auto& f : m) {
            QStringList c;
            for (const auto& v : f) {
                // The numeric types are told apart first, because the back-ends may return the
                // same column as integer or double. QString::number then writes 3.0 as "3" and
                // 419.6 as "419.6", with six significant digits at most.
                const int tipo = v.typeId();
                if (tipo == QMetaType::Double || tipo == QMetaType::Int || tipo == QMetaType::LongLong)
                    c << QString::number(v.toDouble());
                else if (!v.isNull() && fFechaDeValor(v).isValid())
                    c << fFechaDeValor(v).toString(S("dd/MM/yyyy"));
                else
                    c << v.toString();
            }
            r << c.join(S(" "));
        }
        return r;
    }
    // Built in initTestCase and not in the constructor, so that the skip for a missing server
    // comes before any attempt to open the farms.
    std::unique_ptr<clsGranjaGastos> m_granja;
    MotorBD m_motor;
};

void tst_estimasalida::initTestCase() {
    // A QSKIP inside initTestCase makes Qt Test skip all the test functions of this object, so a
    // machine without the PostgreSQL server still runs the SQLite pass.
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
    QLocale::setDefault(QLocale(S("es_ES")));
    m_granja = std::make_unique<clsGranjaGastos>(m_motor);
    QVERIFY2(m_granja->fValida(), qPrintable(m_granja->fError()));
    QVERIFY(fPreparaMaestros());
    // The name that estima expects in NomExplotacion for farm 01.
    gConfiguracion().NombreExplotacion = S("GRANJA UNO");
}

void tst_estimasalida::init() { QVERIFY(fVaciaGranjas(*m_granja)); }

void tst_estimasalida::diasYEdad() {
    // 200 to gain at 1.3 is 153.85 days, cut to 153. An animal already over its exit weight gives
    // negative days: (450 - 480) / 1.2 = -25. The third case, -2.5 giving -3, is the one that
    // tells rounding down from plain truncation, which would give -2.
    QCOMPARE(fDiasEstimaSalida(300, 500, 1.3), qint64(153));
    QCOMPARE(fDiasEstimaSalida(480, 450, 1.2), qint64(-25));
    QCOMPARE(fDiasEstimaSalida(300, 297.5, 1), qint64(-3));  // towards minus infinity
    // whole days / 30, halves to even: 45 days -> 1.5 -> 2, 75 -> 2.5 -> 2, 76 -> 3
    const QDate hoy = D("01/06/2024");
    QCOMPARE(fEdadMeses(hoy.addDays(-45), hoy), 2);
    QCOMPARE(fEdadMeses(hoy.addDays(-75), hoy), 2);
    QCOMPARE(fEdadMeses(hoy.addDays(-76), hoy), 3);
}

// Walks one clsCriteriosSalida through the checks in the order a user would fill the fields, so
// each step starts from what the earlier ones left in mCampo and mActivo. Moving a block changes
// the state the next ones see. Field 0 is the selector of the breed, and fields 1 to 4 are its
// values.
void tst_estimasalida::campos() {
    clsCriteriosSalida c;
    QString mensaje, nombre;
    int foco = -1;
    QCOMPARE(clsCriteriosSalida::pListaCodigosSelector(), S("T=TODOS  / A=ALGUNOS  / D=DESDE "));
    // breed "A" with 01, 02 and an empty third field
    c.mCampo[0] = S("a");
    // A selector typed in lower case is accepted and stored in upper case, and foco moves on to
    // field 1, the first value to type.
    QVERIFY(c.fVerificaCampo(0, mensaje, nombre, foco));
    QCOMPARE(c.mCampo[0], S("A"));
    QCOMPARE(foco, 1);
    c.mCampo[1] = S("01");
    QVERIFY(c.fVerificaCampo(1, mensaje, nombre, foco));
    QCOMPARE(nombre, S("RAZA : LIMUSIN"));
    // The second value repeats the first, so the check of field 2 has to look at its neighbours in
    // the group and not just at whether the breed exists.
    c.mCampo[2] = S("01");
    QVERIFY(!c.fVerificaCampo(2, mensaje, nombre, foco));
    QCOMPARE(mensaje, S("No puede digitar dos veces el mismo campo"));
    c.mCampo[2] = S("02");
    QVERIFY(c.fVerificaCampo(2, mensaje, nombre, foco));
    // Field 3 is empty and still passes, because two breeds are already given. The list ends
    // there, which is why field 4 is left inactive.
    QVERIFY(c.fVerificaCampo(3, mensaje, nombre, foco));
    QVERIFY(!c.mActivo[4]);
    c.mCampo[1] = S("77");
    QVERIFY(!c.fVerificaCampo(1, mensaje, nombre, foco));
    QCOMPARE(mensaje, S("Raza no existe"));
    // a selector with a wrong code; "D" with an empty upper bound takes the lower bound
    c.mCampo[5] = S("X");
    QVERIFY(!c.fVerificaCampo(5, mensaje, nombre, foco));
    QCOMPARE(mensaje, S("El campo debe ser T = Todos, D = Desde, A = Algunos"));
    // The date group has no "A" choice, so the letter that field 0 accepts is refused in field 25,
    // with a shorter message.
    c.mCampo[25] = S("A");
    QVERIFY(!c.fVerificaCampo(25, mensaje, nombre, foco));
    QCOMPARE(mensaje, S("El campo debe ser T = Todos, D = Desde"));
    c.mCampo[0] = S("D");
    QVERIFY(c.fVerificaCampo(0, mensaje, nombre, foco));
    // "D" needs a lower and an upper bound and no more: fields 1 and 2 are active, 3 and 4 are
    // off.
    QVERIFY(c.mActivo[1] && c.mActivo[2] && !c.mActivo[3] && !c.mActivo[4]);
    c.mCampo[1].clear();
    QVERIFY(!c.fVerificaCampo(1, mensaje, nombre, foco));
    QCOMPARE(mensaje, S("Debe digitar por lo menos un campo"));
    c.mCampo[1] = S("02");
    QVERIFY(c.fVerificaCampo(1, mensaje, nombre, foco));
    QVERIFY(c.fVerificaCampo(2, mensaje, nombre, foco));
    QCOMPARE(c.mCampo[2], S("02"));
    // The bounds are compared once both are there: from 02 to 01 is refused, while 02 to 02 passed
    // just above, so equal bounds are a valid range of one breed.
    c.mCampo[2] = S("01");
    QVERIFY(!c.fVerificaCampo(2, mensaje, nombre, foco));
    QCOMPARE(mensaje, S("El Campo Hasta debe ser mayor al desde"));
    // sex, dates, age
    c.mCampo[34] = S("A");
    QVERIFY(c.fVerificaCampo(34, mensaje, nombre, foco));
    c.mCampo[35] = S("x");
    QVERIFY(!c.fVerificaCampo(35, mensaje, nombre, foco));
    QCOMPARE(mensaje, S("Solo puede se M --> Macho o H --> Hembra"));
    c.mCampo[25] = S("D");
    QVERIFY(c.fVerificaCampo(25, mensaje, nombre, foco));
    // Six digits are read as day, month and two-digit year, so this is 31 February and is refused,
    // and foco is 25 after the failure. The eight digits of 01032024 form a real date and are
    // rewritten with slashes, the form that later steps see in mCampo.
    c.mCampo[26] = S("310224");
    QVERIFY(!c.fVerificaCampo(26, mensaje, nombre, foco));
    QCOMPARE(mensaje, S("Formato de Fecha Invalido"));
    QCOMPARE(foco, 25);
    c.mCampo[26] = S("01032024");
    QVERIFY(c.fVerificaCampo(26, mensaje, nombre, foco));
    QCOMPARE(c.mCampo[26], S("01/03/2024"));
    // 1 February lies before the lower bound of 1 March left in field 26, so the range is refused.
    c.mCampo[27] = S("01/02/2024");
    QVERIFY(!c.fVerificaCampo(27, mensaje, nombre, foco));
    QCOMPARE(mensaje, S("La Fecha Hasta debe ser mayor al desde"));
    c.mCampo[36] = S("A");
    QVERIFY(c.fVerificaCampo(36, mensaje, nombre, foco));
    c.mCampo[37] = S("X1");
    QVERIFY(!c.fVerificaCampo(37, mensaje, nombre, foco));
    QCOMPARE(mensaje, S("¡Este campo debe ser numérico!"));
}

void tst_estimasalida::rangoYTitulo() {
    clsCriteriosSalida c;
    c.mHoy = D("01/06/2024");
    QString mensaje, nombre;
    int foco = -1;
    // Checking the two range fields while they are empty fills them in: from 01/01/1990 to the
    // last day of the year of mHoy, here 31/12/2024.
    QVERIFY(c.fVerificaCampo(49, mensaje, nombre, foco));
    QVERIFY(c.fVerificaCampo(50, mensaje, nombre, foco));
    QCOMPARE(c.mCampo[49], S("01/01/1990"));
    QCOMPARE(c.mCampo[50], S("31/12/2024"));
    QString criterio, titulo;
    QVariantList valores;
    c.pDameCriteriosSalida(criterio, valores, titulo);
    QCOMPARE(titulo, S("Fecha de Salida desde 01/01/1990 hasta 31/12/2024\r"));
    // The exit range appears in the title but adds nothing to the SQL condition. The exit date is
    // a computed value, so the limits have to be applied elsewhere than in this criterion.
    QVERIFY(criterio.isEmpty());
    // A lower limit of 2025 passes on its own, and the clash with 31/12/2024 is reported when
    // field 50 is checked. Both fields must therefore be verified, in that order, to catch a
    // reversed range.
    c.mCampo[49] = S("01/01/2025");
    QVERIFY(c.fVerificaCampo(49, mensaje, nombre, foco));
    QVERIFY(!c.fVerificaCampo(50, mensaje, nombre, foco));
    QCOMPARE(mensaje, S("LA FECHA DESDE NO DESBE SER MAYOR QUE LA FECHA HASTA"));
}

// Seven animals, of which two are expected for farm 01. Those with no daily gain, no exit weight
// or no entry date cannot be estimated and are left out. Animal 106 needs 200 / 0.5 = 400 days,
// which leads to 05/04/2025, past the default end of the range. Animal 107 belongs to farm 02.
void tst_estimasalida::estima() {
    clsGranjaGastos& g = *m_granja;
    QVERIFY(fAnimal(g, S("01"), S("ES0000000101"), 300, 1.3, 500, D("01/03/2024")));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000102"), 480, 1.2, 450, D("01/03/2024")));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000103"), 300, 0, 500, D("01/03/2024")));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000104"), 300, 1.3, 0, D("01/03/2024")));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000105"), 300, 1.3, 500, QDate()));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000106"), 300, 0.5, 500, D("01/03/2024")));  // 2025
    QVERIFY(fAnimal(g, S("02"), S("ES0000000107"), 300, 1.3, 500, D("01/03/2024")));
    clsEstimaSalida e = fEstima();
    QString error;
    // The two steps go together and in this order, and && keeps the second from running when the
    // first fails, so error still holds the first message.
    QVERIFY2((e.pCreaTempEstimaSalida(error) && e.pPreparaListadoEstima(error)), qPrintable(error));
    // Animal 101: 01/03/2024 plus 153 days is 01/08/2024. Dias is today minus the exit, so -61
    // means 61 days to go and 117 means that the date has passed. PAtual is the weight today, 92
    // days after the entry: 300 + 92 * 1.3 = 419.6.
    QCOMPARE(fTabla(S("Codigo, Fecha, Dias, PAtual")),
             QStringList({S("ES0000000101 01/08/2024 -61 419.6"), S("ES0000000102 05/02/2024 117 590.4")}));
    // The same object runs again with all the farms. The table then holds three rows and not five,
    // so a new run replaces the rows of the earlier one.
    e.mTodas = true;
    QVERIFY2((e.pCreaTempEstimaSalida(error) && e.pPreparaListadoEstima(error)), qPrintable(error));
    QCOMPARE(fTabla(S("Codigo, Explotacion, NomExplotacion")),
             QStringList({S("ES0000000101 01 GRANJA UNO"), S("ES0000000102 01 GRANJA UNO"),
                          S("ES0000000107 02 GRANJA DOS")}));
    // a range that leaves out the estimate before the entry
    e.mCriterios.mCampo[49] = S("01/03/2024");
    QVERIFY2((e.pCreaTempEstimaSalida(error) && e.pPreparaListadoEstima(error)), qPrintable(error));
    // The limit of 01/03/2024 drops animal 102, estimated for 05/02/2024, and leaves 101 and 107.
    // mFilas is the count of the last run.
    QCOMPARE(e.mFilas, 2);
}

// Sets mCampo directly, without fVerificaCampo, so the listing is tried with fields that no check
// has rewritten.
void tst_estimasalida::criterios() {
    clsGranjaGastos& g = *m_granja;
    QVERIFY(fAnimal(g, S("01"), S("ES0000000111"), 300, 1.3, 500, D("01/03/2024"),
                    {{S("Raza"), S("01")}, {S("Observa"), S("50% CRUCE")}}));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000112"), 300, 1.3, 500, D("01/03/2024"),
                    {{S("Raza"), S("02")}, {S("Observa"), S("500 CRUCE")}}));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000113"), 300, 1.3, 500, D("01/03/2024"),
                    {{S("Raza"), S("03")}, {S("Observa"), S("o'brien")}}));
    QString error;
    {
        clsEstimaSalida e = fEstima();
        e.mCriterios.mCampo[0] = S("A");
        e.mCriterios.mCampo[1] = S("01");
        e.mCriterios.mCampo[2] = S("02");
        QVERIFY2((e.pCreaTempEstimaSalida(error) && e.pPreparaListadoEstima(error)), qPrintable(error));
        QCOMPARE(fTabla(S("Codigo, Raza")), QStringList({S("ES0000000111 LIMUSIN"), S("ES0000000112 CHAROLES")}));
    }
    {
        clsEstimaSalida e = fEstima();
        e.mCriterios.mCampo[0] = S("D");
        e.mCriterios.mCampo[1] = S("02");
        // Both bounds are part of the range, so 02 to 02 still finds the animal of breed 02.
        e.mCriterios.mCampo[2] = S("02");
        QVERIFY2((e.pCreaTempEstimaSalida(error) && e.pPreparaListadoEstima(error)), qPrintable(error));
        QCOMPARE(fTabla(S("Codigo")), QStringList({S("ES0000000112")}));
        QString criterio, titulo;
        QVariantList valores;
        e.mCriterios.pDameCriteriosSalida(criterio, valores, titulo);
        QVERIFY(titulo.endsWith(S("Dese Raza  02 hasta 02\r")));
    }
    // typed wildcards and apostrophes are taken as they stand
    for (const auto& [valor, codigo] : {std::pair{S("0%"), S("ES0000000111")}, std::pair{S("O'B"), S("ES0000000113")}}) {
        clsEstimaSalida e = fEstima();
        e.mCriterios.mCampo[46] = S("A");
        e.mCriterios.mCampo[47] = valor;
        QVERIFY2((e.pCreaTempEstimaSalida(error) && e.pPreparaListadoEstima(error)), qPrintable(error));
        QCOMPARE(fTabla(S("Codigo")), QStringList({codigo}));
    }
}

// NumAlta counts the animals that share the value named in mGrupo. Farm, weights and entry date
// are the same for the three, so just lot and birth date can split them. With Lote the lots P1,
// P1, P2 give 2 2 1. The group "*" puts all three together, and an empty group turns the count off
// and writes 0.
void tst_estimasalida::altasJuntas() {
    clsGranjaGastos& g = *m_granja;
    const QMap<QString, QVariant> a{{S("SerieLote"), S("P1")}, {S("FechaNac"), D("01/01/2024")}};
    const QMap<QString, QVariant> b{{S("SerieLote"), S("P2")}, {S("FechaNac"), D("17/04/2024")}};
    QVERIFY(fAnimal(g, S("01"), S("ES0000000121"), 300, 1.3, 500, D("01/03/2024"), a));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000122"), 300, 1.3, 500, D("01/03/2024"), a));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000123"), 300, 1.3, 500, D("01/03/2024"), b));
    for (const auto& [grupo, esperado] :
         {std::pair{S("Lote"), S("2 2 1")}, std::pair{S("*"), S("3 3 3")}, std::pair{S(""), S("0 0 0")},
          std::pair{S("Edad"), S("2 2 1")}}) {
        clsEstimaSalida e = fEstima();
        e.mGrupo = grupo;
        QString error;
        QVERIFY2((e.pCreaTempEstimaSalida(error) && e.pPreparaListadoEstima(error)), qPrintable(error));
        QCOMPARE(fTabla(S("NumAlta")).join(S(" ")), esperado);
    }
    // Reads the table left by the last pass of the loop, so it relies on the grouping by Edad
    // being run and on the table outliving its clsEstimaSalida.
    QCOMPARE(fTabla(S("Edad")).join(S(" ")), S("5 5 2"));  // 152 days -> 5.07; 45 -> 1.5 -> 2
}

void tst_estimasalida::explotacionDefecto() {
    clsGranjaGastos& g = *m_granja;
    QVERIFY(fAnimal(g, S("01"), S("ES0000000131"), 300, 1.3, 500, D("01/03/2024")));
    const QString antes = gConfiguracion().Explotacion;
    gConfiguracion().Explotacion = S("99");
    clsEstimaSalida e = fEstima();
    QString error;
    const bool ok = (e.pCreaTempEstimaSalida(error) && e.pPreparaListadoEstima(error));
    // Restored before the first check, because QVERIFY2 leaves the function on failure and the
    // following tests would then run with farm 99.
    gConfiguracion().Explotacion = antes;
    QVERIFY2(ok, qPrintable(error));
    // Farm 99 has no animals here. The run still succeeds with zero rows, so an empty listing is a
    // normal result and not an error.
    QCOMPARE(e.mFilas, 0);
}

// Here the result is one row per batch and not per animal. INT1, INT2 and INT3 are stored, and two
// rows are expected, as the working breed of INT2 has no carcass to go with it.
void tst_estimasalida::integracion() {
    clsGranjaGastos& g = *m_granja;
    const QMap<QString, QVariant> l{{S("SerieLote"), S("INT1")}, {S("RazaTrabajo"), S("RT1")}, {S("Macho"), S("M")}};
    QVERIFY(fAnimal(g, S("01"), S("ES0000000141"), 300, 1.3, 500, D("01/03/2024"), l));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000142"), 300, 1.3, 500, D("01/03/2024"), l));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000143"), 300, 1.3, 520, D("05/03/2024"), l));  // same batch
    QVERIFY(fAnimal(g, S("01"), S("ES0000000144"), 300, 0, 500, D("01/03/2024"), l));     // no gain
    QVERIFY(fAnimal(g, S("01"), S("ES0000000145"), 300, 1.3, 500, D("01/03/2024"),
                    {{S("SerieLote"), S("INT2")}, {S("RazaTrabajo"), S("RT2")}, {S("Macho"), S("M")}}));  // no carcass
    // 300 -> 401 at 1.5: 67.33 days: 06/05/2024 plus a third of a day
    QVERIFY(fAnimal(g, S("02"), S("ES0000000146"), 300, 1.5, 401, D("29/02/2024"),
                    {{S("SerieLote"), S("INT3")}, {S("RazaTrabajo"), S("RT1")}, {S("Macho"), S("H")}}));
    clsEstimaSalida e = fEstima();
    e.mTodas = true;
    QString error;
    QVERIFY2((e.pCreaTempSalidaIntegra(error) && e.pPreparaListadoIntegra(error)), qPrintable(error));
    QVector<QVector<QVariant>> m;
    long n = 0;
    QVERIFY(gConFiches2().fDameMatriz(S("SELECT Lote, TotalVivos, TotalLote, PesoSalida, FechaLote, RazaTrabajo, "
                                        "Provincia, IdExp FROM TempSalidaIntegra ORDER BY Lote"),
                                      {}, m, n));
    // Checked before the cells are read: on failure the macro returns, so m[1] is never indexed in
    // a shorter matrix.
    QCOMPARE(m.size(), 2);
    QCOMPARE(m[0][0].toString(), S("INT1"));
    // INT1 has four animals stored and gives TotalVivos 3 and TotalLote 2. Its weight and date are
    // the 500 and 01/03/2024 of the first animals, not the 520 and 05/03/2024 of animal 143.
    QCOMPARE(m[0][1].toDouble(), 3.0);
    QCOMPARE(m[0][2].toDouble(), 2.0);
    QCOMPARE(m[0][3].toDouble(), 500.0);
    QCOMPARE(fFechaDeValor(m[0][4]), D("01/03/2024"));
    // The column RazaTrabajo of the work table carries a descriptive text, not the code RT1 stored
    // with the animals.
    QCOMPARE(m[0][5].toString(), S("CANAL EXTRA"));
    QCOMPARE(m[0][6].toString(), S("LEON"));
    QCOMPARE(m[1][0].toString(), S("INT3"));
    QCOMPARE(m[1][7].toString(), S("02"));
    // the last day of the range plus a fraction of a day is outside it
    e.mCriterios.mCampo[50] = S("06/05/2024");
    QVERIFY2((e.pCreaTempSalidaIntegra(error) && e.pPreparaListadoIntegra(error)), qPrintable(error));
    QVERIFY(gConFiches2().fDameMatriz(S("SELECT Lote FROM TempSalidaIntegra ORDER BY Lote"), {}, m, n));
    QCOMPARE(m.size(), 0);
    e.mCriterios.mCampo[50] = S("07/05/2024");
    QVERIFY2((e.pCreaTempSalidaIntegra(error) && e.pPreparaListadoIntegra(error)), qPrintable(error));
    QVERIFY(gConFiches2().fDameMatriz(S("SELECT Lote FROM TempSalidaIntegra ORDER BY Lote"), {}, m, n));
    QCOMPARE(m.size(), 1);
}

// A row that does not fit the work table stops the listing with the statement's error, and the
// table is left empty: nothing half filled is printed.
void tst_estimasalida::errorDeTabla() {
    clsGranjaGastos& g = *m_granja;
    // Clears a row that an earlier failed run may have left, since a failing check returns before
    // the delete at the end.
    QVERIFY(gConTablas().fEjecuta(S("DELETE FROM RazaTra WHERE Codigo = 'RT9'")));
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO RazaTra (Codigo, Nombre) VALUES ('RT9', ?)"), {QString(35, QLatin1Char('N'))}));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000161"), 300, 1.3, 500, D("01/03/2024")));
    // Animal 162 points to the name of 35 letters, while 161 would fit on its own. The table must
    // end empty all the same, so the good row goes with the bad one.
    QVERIFY(fAnimal(g, S("01"), S("ES0000000162"), 300, 1.3, 500, D("01/03/2024"), {{S("RazaTrabajo"), S("RT9")}}));
    clsEstimaSalida e = fEstima();
    QString error;
    QVERIFY(!(e.pCreaTempEstimaSalida(error) && e.pPreparaListadoEstima(error)));
    QVERIFY2(error.startsWith(S("Ocurrió un error en la inserción del temporal.\r")), qPrintable(error));
    QCOMPARE(fTabla(S("Codigo")), QStringList());
    QVERIFY(gConTablas().fEjecuta(S("DELETE FROM RazaTra WHERE Codigo = 'RT9'")));
}

void tst_estimasalida::listados() {
    clsGranjaGastos& g = *m_granja;
    const QMap<QString, QVariant> l{{S("SerieLote"), S("INT1")}, {S("RazaTrabajo"), S("RT1")}, {S("Macho"), S("M")},
                                    {S("Raza"), S("01")}, {S("FechaNac"), D("01/01/2024")}};
    QVERIFY(fAnimal(g, S("01"), S("ES0000000151"), 300, 1.3, 500, D("01/03/2024"), l));
    QVERIFY(fAnimal(g, S("01"), S("ES0000000152"), 300, 1.3, 500, D("01/03/2024"), l));
    QVERIFY(fAnimal(g, S("02"), S("ES0000000153"), 280, 1.1, 520, D("05/03/2024"), l));
    QTemporaryDir salida;
    // The macros return from the lambda and not from the test, so a difference in the first
    // listing is recorded and the second listing is still made and compared.
    const auto fCompara = [&](const QString& nombre, const QString& texto) {
        QFile f(S(":/movements/") + nombre);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(nombre));
        const QString referencia = QString::fromUtf8(f.readAll());
        if (texto != referencia) {
            QFile fuera(QDir(salida.path()).filePath(nombre));
            fuera.open(QIODevice::WriteOnly);
            fuera.write(texto.toUtf8());
            fuera.close();
            // Keeps the temporary folder after a difference, so that the text written there can be
            // compared by hand with the reference. The failure message gives its path.
            salida.setAutoRemove(false);
        }
        QVERIFY2(texto == referencia, qPrintable(S("differs: ") + QDir(salida.path()).filePath(nombre)));
    };
    clsEstimaSalida e = fEstima();
    e.mTodas = true;
    e.mGrupo = S("Lote");
    QString error;
    QVERIFY2((e.pCreaTempEstimaSalida(error) && e.pPreparaListadoEstima(error)), qPrintable(error));
    const QString ruta = QDir(salida.path()).filePath(S("estima"));
    clsMensajesGuion guion;
    // Any dialog raised while printing is answered with Aceptar, so the test does not stop to wait
    // for a user. The object has to live until both listings are printed.
    guion.pRespondeSiempre(Boton::Aceptar);
    QVERIFY2(e.fImprimeEstima(6, false, error, ruta), qPrintable(error));
    fCompara(S("LEstimaSalida.txt"), clsFicherosInforme::fTextoPdf(ruta + S(".pdf")));
    QVERIFY2((e.pCreaTempSalidaIntegra(error) && e.pPreparaListadoIntegra(error)), qPrintable(error));
    // The extra "i" gives the second listing its own file next to the first.
    QVERIFY2(e.fImprimeIntegra(error, ruta + S("i")), qPrintable(error));
    fCompara(S("LEstimaSalidaIntegra.txt"), clsFicherosInforme::fTextoPdf(ruta + S("i.pdf")));
}

// Every figure of every row of the work table, under each grouping, over the farms of the edge
// cases, as the listing has always written them.
void tst_estimasalida::cifras() {
    QVERIFY(fGranjasBordes(*m_granja));
    QString texto;
    // Seven groupings by two farm scopes make fourteen blocks in one text. Their order and their
    // heading, such as "[Lote] todas " followed by the row count, are part of the reference, so a
    // new or moved grouping changes the expected files of both back-ends.
    for (const char* grupo : {"*", "", "Guia", "Lote", "FAlta", "Edad", "FNac"}) {
        for (const bool todas : {false, true}) {
            clsEstimaSalida e = fEstima();
            e.mGrupo = S(grupo);
            e.mTodas = todas;
            QString error;
            QVERIFY2((e.pCreaTempEstimaSalida(error) && e.pPreparaListadoEstima(error)), qPrintable(error));
            // Read inside the loop, because the next pass fills the same work table again.
            const QStringList filas = fFilasTablaCifras(S("tempEstimaSalida"));
            texto += S("[") + S(grupo) + (todas ? S("] todas ") : S("] ")) + QString::number(e.mFilas) + S("\n") +
                     filas.join(S("\n")) + S("\n");
        }
    }
    // the work table holds each back-end's own forms (dates as text, empty texts or Null)
    pComparaReferencia(m_motor == MotorBD::SQLite ? S("EstimaSalidaCifras-SQLite.txt") : S("EstimaSalidaCifras-PostgreSQL.txt"),
                       texto);
}

int main(int argc, char** argv) {
    // The listings are written as PDF, and Qt's text drawing needs a QGuiApplication, which must
    // exist before the tests start.
    QGuiApplication app(argc, argv);
    return fEjecutaEnMotores<tst_estimasalida>(argc, argv);
}
#include "tst_estimasalida.moc"
