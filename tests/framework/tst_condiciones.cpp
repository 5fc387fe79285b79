// The pieces every query and listing window builds its selection from, on both back-ends: the
// whole months Meses (the database function, the report formula and fMesesEntre agree on a
// table of dates), the condition builder of the query windows (each kind, with quotes and
// LIKE wildcards typed), and the criterion groups of the listing windows (their checks,
// messages and formula texts, and the same criteria as bound SQL selecting the same rows as
// the formula compiled by the report engine).

#include <QDate>
#include <QtTest>

#include "clsEscriturasPrueba.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/CondicionesConsulta.h"
#include "framework/CriteriosListado.h"
#include "framework/RutinasForm.h"
#include "platform/DialectoSQL.h"
#include "platform/clsConexionBD.h"
#include "platform/report/clsFormulaInforme.h"
#include "platform/TextoFuente.h"

namespace {
// Reads day-first text such as 01/03/2024. Text that does not fit gives an invalid QDate, not an
// error.
QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

// One census row as plain literals, so a test can write its census as a brace list. An empty
// nacido is stored as a NULL birth date, while alta must hold a date.
struct Animal {
    const char* codigo;
    const char* raza;
    const char* nacido;
    const char* alta;
    const char* sexo;
    const char* procedencia;
    const char* observa;
};

// Census rows of farm 99; NumAbre numbered.
bool fCenso(const QVector<Animal>& animales) {
    // The whole table is emptied first, so the rows a test expects depend only on the list it
    // passes, not on the tests run before it.
    if (!gConFiches().fEjecuta(S("DELETE FROM Ganado"))) return false;
    int n = 0;
    for (const Animal& a : animales)
        if (!gConFiches().fEjecuta(
                S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Raza, FechaNac, FechaAlt, Macho, Procedencia, Destino, "
                  "Observa) VALUES (?, ?, '99', ?, ?, ?, ?, ?, '', ?)"),
                {S(a.codigo), QString::number(++n), S(a.raza), *a.nacido ? QVariant(D(a.nacido)) : QVariant(),
                 D(a.alta), S(a.sexo), S(a.procedencia), S(a.observa)}))
            return false;
    return true;
}

// donde is glued on right after the farm condition, so it must be empty or begin with its own AND;
// valores must follow the order of its ? marks. A failed query comes back as a one-item list with
// the error text, which can match no expected list.
QStringList fCodigos(const QString& donde, const QVariantList& valores) {
    QVector<QVector<QVariant>> m;
    long n = 0;
    QStringList r;
    if (!gConFiches().fDameMatriz(S("SELECT Codigo FROM Ganado WHERE IdExp = '99'") + donde, valores, m, n))
        return {S("error: ") + gConFiches().fUltimaDescripcion()};
    for (const auto& f : m) r << f.value(0).toString();
    // The query has no ORDER BY, so the codes are sorted here. Callers must sort what they expect
    // with the same comparison, in which ES%02 < ES'01 < ESX04 < ES_03.
    std::sort(r.begin(), r.end());
    return r;
}

// The groups of a census listing: breed, origin and destination, entry date, sex, age, remarks.
QVector<clsGrupoCriterio> fGrupos() {
    using G = clsGrupoCriterio;
    const QString opciones = S("T/A/D|DESCRIPCION|T|TODOS |A|ALGUNOS |D|DESDE|");
    // In each group k is the index of the mode field and the n value fields follow it: k = 0, n =
    // 4 means mode in field 0 and values in 1 to 4. The ranges must not overlap, as all groups
    // share one array of fields. Tests address fields by these numbers, so moving a group means
    // changing them too.
    return {
        {.k = 0, .n = 4, .clase = G::TDA, .comprobacion = G::Maestro, .campo = S("{Ganado.Raza}"),
         .consulta = S("SELECT Nombre FROM Razas WHERE Codigo = ?"), .rotulo = S("RAZA : "),
         .noExiste = S("Raza no existe"), .longitud = 4, .ayuda = S("Select * From Razas"), .tablaAyuda = S("Razas"),
         .opciones = opciones},
        {.k = 5, .n = 4, .clase = G::TDA, .comprobacion = G::Ninguna, .campo = S("{Ganado.Procedencia}"), .longitud = 4},
        {.k = 25, .n = 2, .clase = G::TD, .comprobacion = G::Fecha, .campo = S("{Ganado.FechaAlt}"), .longitud = 10},
        {.k = 34, .n = 1, .clase = G::TA, .comprobacion = G::Sexo, .campo = S("{Ganado.Macho}"), .longitud = 1},
        {.k = 36, .n = 4, .clase = G::TDA, .comprobacion = G::Numero, .campo = S("{@Edad}"), .longitud = 4},
        {.k = 41, .n = 4, .clase = G::TDA, .comprobacion = G::Censo, .campo = S("{Ganado.GuiaAlta}"),
         .consulta = S("SELECT GuiaAlta FROM Ganado WHERE GuiaAlta = ?"), .enTablas = false,
         .rotulo = S("GUIA DE ALTA : "), .noExiste = S("Guia de Alta no Exite"),
         .noExisteHasta = S("Guía de Alta no Exite"), .longitud = 20},
        {.k = 46, .n = 2, .clase = G::TA, .comprobacion = G::Contiene, .campo = S("{Ganado.Observa}"), .longitud = 100},
    };
}

// Types the fields as a user would, checking each as the focus leaves it forward; the first
// refusal's message, or "" when every field was accepted.
QString fTeclea(clsCriteriosListado& c, const QVector<QPair<int, QString>>& campos) {
    // Fields are typed in the order given, since a value is checked against the mode and values
    // already in place. Typing stops at the first refusal, and fields from earlier calls on the
    // same object keep their text.
    for (const auto& [i, texto] : campos) {
        c.mCampo[i] = texto;
        QString mensaje;
        // A refusal that brings no message gets a text of its own; an empty string would read as
        // acceptance.
        if (!c.fVerificaCampo(i, mensaje)) return mensaje.isEmpty() ? S("(sin mensaje)") : mensaje;
    }
    return QString();
}
}  // namespace

// The engine comes in through the constructor, so the same tests can be run once for each database
// back-end.
class tst_condiciones : public QObject {
    Q_OBJECT
public:
    explicit tst_condiciones(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // Owns the test installation from initTestCase to cleanupTestCase; the global connections are
    // used only in between.
    std::unique_ptr<clsDatosPrueba> m_datos;

    // The formula compiled as the report engine compiles a selection ({@Edad} the census
    // listing's age), run over the census.
    QStringList fPorFormula(const QString& formula) {
        QString error;
        // {@Edad} is measured up to CurrentDate, so a caller whose formula uses it must pin
        // today's date with pFijaHoy first.
        const PNodoFormula edad = clsFormulaInforme::fAnaliza(S("Meses({Ganado.FechaNac}, CurrentDate)"), error);
        clsContextoFormula ctx;
        // Only the name Edad, in upper or lower case, resolves to a formula; another name gets a
        // null node.
        ctx.formula = [edad](const QString& n) { return n.compare(S("Edad"), Qt::CaseInsensitive) == 0 ? edad : nullptr; };
        ctx.tablas = {S("Ganado")};
        PNodoFormula f = clsFormulaInforme::fAnaliza(formula, error);
        // Parse and compile errors are returned as a list too, so the failed comparison prints the
        // reason.
        if (!f) return {S("error: ") + error};
        QString sql;
        QVariantList valores;
        if (!clsFormulaInforme::fCompilaSQL(f, m_motor, ctx, sql, valores, error)) return {S("error: ") + error};
        // The formula must arrive without a leading AND, as fFormulaFinal leaves it, because one
        // is added here. An empty formula would leave that AND dangling.
        return fCodigos(S(" AND ") + sql, valores);
    }

private slots:
    void initTestCase() {
        // A skip in initTestCase skips every test of the class, so a machine with no PostgreSQL
        // server still completes the run on the other engine.
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        // Codes that may already be there are removed first, so the insert below cannot clash with
        // them. Breeds live on the gConTablas connection, while the census rows are on gConFiches.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Razas WHERE Codigo IN ('AA', 'AB', 'AC', 'O''X')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('AA', 'ASTURIANA'), "
                                        "('AB', 'AVILEÑA'), ('AC', 'ALPINA'), ('O''X', 'OXFORD')")));
    }
    void cleanupTestCase() {
        // A failed check leaves its test at once and skips that test's own reset, so the pinned
        // date is cleared again here.
        clsFormulaInforme::pFijaHoy(QDate());
        // The session is closed before the installation it works on is destroyed.
        pCierraSesionPrueba();
        m_datos.reset();
    }

    // Meses of the database on bound dates and on stored ones, the report formula and
    // fMesesEntre give the same whole months; a date that is not there gives Null.
    void meses_data() {
        QTest::addColumn<QDate>("desde");
        QTest::addColumn<QDate>("hasta");
        QTest::addColumn<int>("meses");
        // The rule behind the table: take the difference in calendar months, less one if the end
        // day is below the start day, and never below 0.
        QTest::newRow("mismo día") << D("15/03/2024") << D("15/03/2024") << 0;
        QTest::newRow("fin antes del inicio") << D("15/03/2024") << D("14/03/2024") << 0;
        QTest::newRow("un año antes") << D("15/03/2024") << D("15/03/2023") << 0;
        // 29 is below 31, so 1 - 1 = 0. The last day of a shorter month does not count as a full
        // month.
        QTest::newRow("fin de enero a 29/02") << D("31/01/2024") << D("29/02/2024") << 0;
        QTest::newRow("fin de enero a fin de marzo") << D("31/01/2024") << D("31/03/2024") << 2;
        QTest::newRow("31/03 a 30/04") << D("31/03/2024") << D("30/04/2024") << 0;
        // Twelve calendar months apart, but 28 is below 29, which leaves 11; the next row passes
        // that day and gives 12.
        QTest::newRow("29/02 a 28/02") << D("29/02/2024") << D("28/02/2025") << 11;
        QTest::newRow("29/02 a 01/03") << D("29/02/2024") << D("01/03/2025") << 12;
        QTest::newRow("cambio de año") << D("31/12/2023") << D("01/01/2024") << 0;
        QTest::newRow("cuatro años") << D("01/01/2020") << D("01/01/2024") << 48;
        // May 2022 to August 2023 is 15 months, and day 9 falls short of day 10, so 14.
        QTest::newRow("día anterior del mes") << D("10/05/2022") << D("09/08/2023") << 14;
    }
    void meses() {
        QFETCH(QDate, desde);
        QFETCH(QDate, hasta);
        QFETCH(int, meses);
        // fMesesEntre takes the end date first, the opposite of the database function and the
        // report formula.
        QCOMPARE(int(fMesesEntre(hasta, desde)), meses);
        QVariant v;
        QVERIFY2(gConFiches().fDameValorV(S("SELECT Meses(?, ?)"), {desde, hasta}, v), qPrintable(gConFiches().fUltimaDescripcion()));
        QCOMPARE(v.toInt(), meses);
        // The query on stored dates has no WHERE, so the table must hold just the one row inserted
        // next.
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Ganado")));
        QVERIFY(gConFiches().fEjecuta(
            S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, FechaNac, FechaAlt) VALUES ('ES1', '1', '99', ?, ?)"), {desde, hasta}));
        QVERIFY(gConFiches().fDameValorV(S("SELECT Meses(FechaNac, FechaAlt) FROM Ganado"), {}, v));
        QCOMPARE(v.toInt(), meses);
        QString error;
        // The formula has no end date of its own: CurrentDate stands in for it, so today is pinned
        // to hasta.
        clsFormulaInforme::pFijaHoy(hasta);
        const PNodoFormula f = clsFormulaInforme::fAnaliza(S("Meses({Ganado.FechaNac}, CurrentDate)"), error);
        QVERIFY2(f, qPrintable(error));
        clsContextoFormula ctx;
        // Every field answers with the start date, as a date-time at midnight, so the formula must
        // count months from a value that carries a time.
        ctx.campo = [desde](const QString&, const QString&) { return QVariant(QDateTime(desde, QTime(0, 0))); };
        QCOMPARE(clsFormulaInforme::fEvalua(f, ctx, error).toInt(), meses);
        QVERIFY(error.isEmpty());
        clsFormulaInforme::pFijaHoy(QDate());
    }
    void mesesNulos() {
        // Starts as a non-null value, so the null found later can only have come from the query.
        QVariant v = 5;
        QVERIFY(gConFiches().fDameValorV(S("SELECT Meses(NULL, ?)"), {D("01/01/2024")}, v));
        QVERIFY(v.isNull());
        QString error;
        clsContextoFormula ctx;
        ctx.campo = [](const QString&, const QString&) { return QVariant(); };
        const PNodoFormula f = clsFormulaInforme::fAnaliza(S("Meses({Ganado.FechaNac}, CurrentDate)"), error);
        QVERIFY(clsFormulaInforme::fEvalua(f, ctx, error).isNull());
        // A missing argument is refused when the formula is parsed, before any evaluation, and the
        // error speaks of the arguments.
        QVERIFY(!clsFormulaInforme::fAnaliza(S("Meses({Ganado.FechaNac})"), error));
        QVERIFY(error.contains(S("argumentos")));
    }

    // Each kind of condition selects its rows; a quote, '%' and '_' typed are taken literally.
    void condiciones() {
        // Each row is also a decoy. If "_" worked as a wildcard, "S_0" would match all four codes,
        // and if "%" did, "50%" would also find the last row's "VACUNA 50". The row with no birth
        // date must stay out of every age range.
        QVERIFY(fCenso({{"ES'01", "AA", "10/01/2023", "01/03/2024", "M", "P1", "VACUNA 50%"},
                        {"ES%02", "AB", "10/06/2023", "02/03/2024", "H", "P'2", "LOTE_A"},
                        {"ES_03", "O'X", "", "15/04/2024", "M", "P1", "LOTEXA"},
                        {"ESX04", "AA", "10/02/2024", "31/03/2024", "H", "P1", "VACUNA 50"}}));
        // pon adds the conditions to a new builder and esperados lists the codes they must leave,
        // in any order.
        struct Caso {
            const char* nombre;
            std::function<void(clsCondicionesConsulta&)> pon;
            QStringList esperados;
        };
        // Blank text adds no condition, so "contiene en blanco" returns the full census. Both date
        // limits belong to the range, and the extra true turns it inside out: only 01/03 and 15/04
        // lie outside 02/03 to 31/03.
        const QVector<Caso> casos = {
            {"contiene comilla", [](auto& c) { c.pContiene(S("Ganado.Codigo"), S("'")); }, {S("ES'01")}},
            {"contiene %", [](auto& c) { c.pContiene(S("Ganado.Codigo"), S("%")); }, {S("ES%02")}},
            {"contiene _", [](auto& c) { c.pContiene(S("Ganado.Codigo"), S("S_0")); }, {S("ES_03")}},
            {"contiene sin mayúsculas", [](auto& c) { c.pContiene(S("Ganado.Observa"), S("lote")); },
             {S("ES%02"), S("ES_03")}},
            {"contiene 50%", [](auto& c) { c.pContiene(S("Ganado.Observa"), S("50%")); }, {S("ES'01")}},
            {"contiene en blanco", [](auto& c) { c.pContiene(S("Ganado.Codigo"), S("  ")); },
             {S("ES%02"), S("ES'01"), S("ESX04"), S("ES_03")}},
            {"igual con comilla", [](auto& c) { c.pIgual(S("Ganado.Raza"), S("O'X")); }, {S("ES_03")}},
            {"igual recortado", [](auto& c) { c.pIgual(S("Ganado.Procedencia"), S("P'2 ")); }, {S("ES%02")}},
            {"fechas incluidas", [](auto& c) { c.pEntreFechas(S("Ganado.FechaAlt"), S("02/03/2024"), S("31/03/2024")); },
             {S("ES%02"), S("ESX04")}},
            {"un día", [](auto& c) { c.pEntreFechas(S("Ganado.FechaAlt"), S("01/03/2024"), S("01/03/2024")); },
             {S("ES'01")}},
            {"fuera de las fechas",
             [](auto& c) { c.pEntreFechas(S("Ganado.FechaAlt"), S("02/03/2024"), S("31/03/2024"), true); },
             {S("ES'01"), S("ES_03")}},
            {"edad de 8 a 14 meses",
             [](auto& c) {
                 // Ages are counted up to mHoy when no end column is given. On 10/03/2024 the
                 // three known ages are 14, 9 and 1 months, so 8 to 14 keeps two rows and shows
                 // that the upper limit is included.
                 c.mHoy = D("10/03/2024");
                 c.pEntreMeses(S("Ganado.FechaNac"), 8, 14);
             },
             {S("ES%02"), S("ES'01")}},
            {"meses en la explotación hasta la fecha de nacimiento",
             [](auto& c) { c.pEntreMeses(S("Ganado.FechaNac"), 13, 13, S("Ganado.FechaAlt")); }, {S("ES'01")}},
            {"año y mes", [](auto& c) {
                 // Two separate conditions joined by And; the row entered in April is the one left
                 // out.
                 c.pAnio(S("Ganado.FechaAlt"), 2024);
                 c.pMes(S("Ganado.FechaAlt"), 3);
             }, {S("ES%02"), S("ES'01"), S("ESX04")}},
            {"condición propia y sexo", [](auto& c) {
                 // The condition's own value is bound before the breed, in the order of the calls.
                 // ES%02 is also "H" but of breed AB, so one row remains.
                 c.pCondicion(S(" Ganado.Macho = ? "), {S("H")});
                 c.pIgual(S("Ganado.Raza"), S("AA"));
             }, {S("ESX04")}},
        };
        for (const Caso& caso : casos) {
            clsCondicionesConsulta c(gConFiches());
            caso.pon(c);
            QStringList esperados = caso.esperados;
            std::sort(esperados.begin(), esperados.end());
            QString condiciones;
            // The joined text begins with And, which lets fCodigos append it to its WHERE as it
            // stands.
            c.pUneCondiciones(condiciones);
            QVERIFY2(fCodigos(condiciones, c.fValores()) == esperados, caso.nombre);
        }
    }

    // The joined text keeps the window's order behind a leading blank, one " And " each.
    void union_() {
        clsCondicionesConsulta c(gConFiches());
        // Filled beforehand to show that pUneCondiciones replaces the text it is given, even when
        // there is nothing to join.
        QString unidas = S("x");
        c.pUneCondiciones(unidas);
        QCOMPARE(unidas, QString());
        c.pIgual(S("Ganado.Raza"), S("AA"));
        // A blank value leaves no trace: no text, no bound value, and fNumero stays at 2.
        c.pIgual(S("Ganado.NumLote"), S(" "));
        c.pCondicion(S(" Ganado.Macho = ? "), {S("M")});
        c.pUneCondiciones(unidas);
        // The double blanks come from joining " And " to conditions that carry a blank at each
        // end, after the one leading blank.
        QCOMPARE(unidas, S("  And  Ganado.Raza = ?  And  Ganado.Macho = ? "));
        QCOMPARE(c.fValores(), (QVariantList{S("AA"), S("M")}));
        QCOMPARE(c.fNumero(), 2);
    }

    // The mode checks: empty and "t" become "T", a code outside the kind is refused with the
    // kind's message; "D" and "A" enable their values and send the focus to the first.
    void modos() {
        clsCriteriosListado c(fGrupos(), 59);
        // An accepted mode is written back into the field in its final form, so later code finds
        // "T" and not an empty text.
        QCOMPARE(fTeclea(c, {{0, S("")}}), QString());
        QCOMPARE(c.mCampo[0], S("T"));
        QCOMPARE(fTeclea(c, {{0, S("t")}}), QString());
        QCOMPARE(c.mCampo[0], S("T"));
        QVERIFY(!c.mActivo[1]);
        QCOMPARE(fTeclea(c, {{0, S("X")}}), S("El campo debe ser T = Todos, D = Desde, A = Algunos"));
        // The message names only the modes of the group's class: TD offers no "A", and TA in the
        // next check offers no "D".
        QCOMPARE(fTeclea(c, {{25, S("A")}}), S("El campo debe ser T = Todos, D = Desde"));
        QCOMPARE(fTeclea(c, {{34, S("D")}}), S("El campo debe ser T = Todos, A = Algunos"));
        // Leftover text in a field that mode "D" does not use; the mode check must disable fields
        // 3 and 4 and empty them, or the old value would stay behind unseen.
        c.mCampo[3] = S("ZZ");
        QCOMPARE(fTeclea(c, {{0, S("d")}}), QString());
        QCOMPARE(c.mFoco, 1);
        QVERIFY(c.mActivo[1] && c.mActivo[2] && !c.mActivo[3] && !c.mActivo[4]);
        QCOMPARE(c.mCampo[3], QString());
        // "A" takes up to four separate values, so the two fields closed by "D" open again.
        QCOMPARE(fTeclea(c, {{0, S("A")}}), QString());
        QVERIFY(c.mActivo[3] && c.mActivo[4]);
        QString mensaje;
        bool ok = false;
        c.pAyudaOpciones(S("Load"), 0, mensaje, ok);
        QCOMPARE(c.mToolTip[0], S("T=TODOS  / A=ALGUNOS  / D=DESDE"));
        // On focus, the help type and the option list go to the global gParametrosAyuda, the type
        // placed ahead of the list.
        c.pAyudaOpciones(S("GotFocus"), 0, mensaje, ok);
        QCOMPARE(c.mTipoAyuda, S("ALPHA"));
        QCOMPARE(gParametrosAyuda, S("ALPHA") + fGrupos().first().opciones);
        // Written straight into the field, so the mode check does not refuse it before "Verif"
        // sees it.
        c.mCampo[0] = S("X");
        c.pAyudaOpciones(S("Verif"), 0, mensaje, ok);
        QVERIFY(!ok);
        QCOMPARE(mensaje, S("Debe ser : T=TODOS  ó A=ALGUNOS  ó D=DESDE "));  // the joined text less its last two characters
    }

    // The value and "to" checks with their messages and NomGen texts.
    void valores() {
        {
            clsCriteriosListado c(fGrupos(), 59);
            // An empty "to" takes the "from" value, making a range of a single breed. Typed text
            // is turned to capitals before it is looked up, so "ab" finds AB.
            QCOMPARE(fTeclea(c, {{0, S("D")}, {1, S("ab")}, {2, S("")}}), QString());
            QCOMPARE(c.mCampo[2], S("AB"));
            QCOMPARE(c.mNomGen, S("RAZA : AVILEÑA"));
            QString f;
            c.pFormulaCriterio(0, 4, S("{Ganado.Raza}"), f);
            QCOMPARE(f, S(" AND ({Ganado.Raza}>='AB' AND {Ganado.Raza}<='AB')"));
            // AA exists but sorts before the AB still held in field 1, so the order check refuses
            // it. QQ sorts after AB and fails on existence.
            QCOMPARE(fTeclea(c, {{2, S("AA")}}), S("El Campo Hasta debe ser mayor al desde"));
            QCOMPARE(fTeclea(c, {{2, S("QQ")}}), S("Raza no existe"));
            QCOMPARE(fTeclea(c, {{1, S("")}}), S("Debe digitar por lo menos un campo"));
        }
        {
            clsCriteriosListado c(fGrupos(), 59);
            // The first empty value ends the list: field 4 is closed and emptied, and the formula
            // holds only the two codes given.
            QCOMPARE(fTeclea(c, {{0, S("A")}, {1, S("AA")}, {2, S("AC")}, {3, S("")}}), QString());
            QVERIFY(!c.mActivo[4]);
            QCOMPARE(c.mCampo[4], QString());
            QString f;
            c.pFormulaCriterio(0, 4, S("{Ganado.Raza}"), f);
            QCOMPARE(f, S(" AND ({Ganado.Raza} ='AA' OR {Ganado.Raza} ='AC')"));
            // The new value is compared with the others of the group, and field 1 already holds
            // AA.
            QCOMPARE(fTeclea(c, {{3, S("AA")}}), S("No puede digitar dos veces el mismo campo"));
            // Closed by hand to show that entering a filled value field opens the one after it.
            c.mActivo[3] = false;
            c.pEntraCampo(2);
            QVERIFY(c.mActivo[3]);
        }
        {
            clsCriteriosListado c(fGrupos(), 59);
            // Six digits are read as day, month and two-digit year and rewritten with slashes.
            // 150224 becomes 15/02/2024, which is before 01/03/2024.
            QCOMPARE(fTeclea(c, {{25, S("D")}, {26, S("010324")}, {27, S("150224")}}),
                     S("La Fecha Hasta debe ser mayor al desde"));
            QCOMPARE(c.mCampo[26], S("01/03/2024"));
            QCOMPARE(fTeclea(c, {{27, S("310324")}}), QString());
            QCOMPARE(fTeclea(c, {{26, S("320324")}}), S("Formato de Fecha Invalido"));
            QString f;
            // The invalid date was typed over field 26, so a good one is put back before the
            // formula is built.
            c.mCampo[26] = S("01/03/2024");
            c.pFormulaCriterio(25, 2, S("{Ganado.FechaAlt}"), f);
            QCOMPARE(f, S(" AND ({Ganado.FechaAlt}>=Datetime(Date(2024,03,01)) AND {Ganado.FechaAlt}<=Datetime(Date(2024,03,31)))"));
        }
        {
            clsCriteriosListado c(fGrupos(), 59);
            // Compared as numbers: as text "12" would sort before "6", and this range would be
            // refused.
            QCOMPARE(fTeclea(c, {{36, S("D")}, {37, S("6")}, {38, S("12")}}), QString());
            QString f;
            c.pFormulaCriterio(36, 4, S("{@Edad}"), f);
            QCOMPARE(f, S(" AND ({@Edad}>=6 AND {@Edad}<=12)"));
            QCOMPARE(fTeclea(c, {{37, S("12")}, {38, S("6")}}), S("El Campo Hasta debe ser mayor al desde"));
            QCOMPARE(fTeclea(c, {{37, S("X")}}), S("¡Este campo debe ser numérico!"));
            // The "to" field has its own wording, without the closing exclamation mark, so the two
            // texts are checked apart.
            QCOMPARE(fTeclea(c, {{37, S("6")}, {38, S("Y")}}), S("¡Este campo debe ser numérico"));
            QCOMPARE(fTeclea(c, {{36, S("A")}, {37, S("6")}, {38, S("7")}, {39, S("")}}), QString());
            // f still holds the range formula; the result shows that pFormulaCriterio overwrites
            // it. Numbers carry no quotes, and the first has no blank before its "=".
            c.pFormulaCriterio(36, 4, S("{@Edad}"), f);
            QCOMPARE(f, S(" AND ({@Edad}=6 OR {@Edad} =7)"));
        }
        {
            clsCriteriosListado c(fGrupos(), 59);
            QCOMPARE(fTeclea(c, {{34, S("A")}, {35, S("m")}}), QString());
            QCOMPARE(c.mCampo[35], S("M"));
            QCOMPARE(c.mNomGen, S("SEXO : MACHO"));
            QCOMPARE(fTeclea(c, {{35, S("X")}}), S("Solo puede se M --> Macho o H --> Hembra"));
            // Free text is not looked up in a table; it is only capitalised and labelled.
            QCOMPARE(fTeclea(c, {{46, S("A")}, {47, S("o'neill")}}), QString());
            QCOMPARE(c.mNomGen, S("CONTIENE : O'NEILL"));
            QString f;
            c.pFormulaCriterio(46, 2, S("{Ganado.Observa}"), f);
            // The report formula uses * as its wildcard, one on each side, and the typed quote is
            // doubled inside the literal.
            QCOMPARE(f, S(" AND ({Ganado.Observa} LIKE '*O''NEILL*')"));
            // The value is looked up in the census, where the rows of these tests never set
            // GuiaAlta. The "from" field uses noExiste, not the accented noExisteHasta.
            QCOMPARE(fTeclea(c, {{41, S("A")}, {42, S("G9")}}), S("Guia de Alta no Exite"));
            QCOMPARE(fTeclea(c, {{41, S("D")}, {42, S("")}}), S("Debe digitar por lo menos un campo"));
        }
    }

    // A quote reaches the formula doubled; origin and destination share one pair of brackets;
    // the window's joined conditions become its selection formula.
    void formulas() {
        clsCriteriosListado c(fGrupos(), 59);
        // The quoted breed passes its check because O'X was inserted in initTestCase and the
        // lookup binds the value.
        QCOMPARE(fTeclea(c, {{0, S("A")}, {1, S("o'x")}, {2, S("")}, {5, S("A")}, {6, S("X")}, {7, S("")}}), QString());
        QString raza, procedencia, destino;
        c.pFormulaCriterio(0, 4, S("{Ganado.Raza}"), raza);
        QCOMPARE(raza, S(" AND ({Ganado.Raza} ='O''X')"));
        // The same typed values are applied to two columns, giving two formulas that differ only
        // in the field.
        c.pFormulaCriterio(5, 4, S("{Ganado.Procedencia}"), procedencia);
        c.pFormulaCriterio(5, 4, S("{Ganado.Destino}"), destino);
        // An animal counts if either its origin or its destination matches, so the two parts are
        // joined with OR inside one pair of brackets. Left as two AND groups, both would have to
        // match.
        const QString par = clsCriteriosListado::fUneFormulaPar(procedencia, destino);
        QCOMPARE(par, S(" AND ({Ganado.Procedencia} ='X' OR {Ganado.Destino} ='X')"));
        // fFormulaFinal drops the leading AND that each group puts before itself, since a
        // selection formula cannot begin with one.
        QCOMPARE(clsCriteriosListado::fFormulaFinal(raza + par),
                 S("({Ganado.Raza} ='O''X') AND ({Ganado.Procedencia} ='X' OR {Ganado.Destino} ='X')"));
        QCOMPARE(clsCriteriosListado::fFormulaFinal(QString()), QString());
        QCOMPARE(clsCriteriosListado::fUneFormulaPar(procedencia, QString()), procedencia);
    }

    // The formula the report engine compiles and the bound SQL of the same criteria select the
    // same census rows.
    void formulaYSQL_data() {
        // campos and textos run in parallel: textos[i] is typed into field campos[i], the mode
        // field first.
        QTest::addColumn<QVector<int>>("campos");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("razas A") << QVector<int>{0, 1, 2, 3} << QStringList{S("A"), S("AA"), S("O'X"), S("")}
                                 << QStringList{S("ES'01"), S("ESX04"), S("ES_03")};
        // The range runs in text order from AB to O'X, so it drops the two AA animals.
        QTest::newRow("razas D") << QVector<int>{0, 1, 2} << QStringList{S("D"), S("AB"), S("O'X")}
                                 << QStringList{S("ES%02"), S("ES_03")};
        QTest::newRow("fecha de alta") << QVector<int>{25, 26, 27} << QStringList{S("D"), S("020324"), S("310324")}
                                       << QStringList{S("ES%02"), S("ESX04")};
        QTest::newRow("edad") << QVector<int>{36, 37, 38} << QStringList{S("D"), S("8"), S("14")}
                              << QStringList{S("ES%02"), S("ES'01")};
        // With today pinned to 10/03/2024, only the animal born on 10/01/2023 is exactly 14 months
        // old.
        QTest::newRow("edad A") << QVector<int>{36, 37, 38} << QStringList{S("A"), S("14"), S("")}
                                << QStringList{S("ES'01")};
        // Either text may match. "_A" finds LOTE_A but not LOTEXA, so the underscore is literal on
        // both routes.
        QTest::newRow("observaciones") << QVector<int>{46, 47, 48} << QStringList{S("A"), S("vacuna 50"), S("_A")}
                                       << QStringList{S("ES%02"), S("ES'01"), S("ESX04")};
        QTest::newRow("sexo") << QVector<int>{34, 35} << QStringList{S("A"), S("H")} << QStringList{S("ES%02"), S("ESX04")};
    }
    void formulaYSQL() {
        QFETCH(QVector<int>, campos);
        QFETCH(QStringList, textos);
        QFETCH(QStringList, esperados);
        QVERIFY(fCenso({{"ES'01", "AA", "10/01/2023", "01/03/2024", "M", "P1", "VACUNA 50%"},
                        {"ES%02", "AB", "10/06/2023", "02/03/2024", "H", "P'2", "LOTE_A"},
                        {"ES_03", "O'X", "", "15/04/2024", "M", "P1", "LOTEXA"},
                        {"ESX04", "AA", "10/02/2024", "31/03/2024", "H", "P1", "VACUNA 50"}}));
        // The same day as the date bound for the SQL age further down; with different days the two
        // routes could pick different rows.
        clsFormulaInforme::pFijaHoy(D("10/03/2024"));
        clsCriteriosListado c(fGrupos(), 59);
        QVector<QPair<int, QString>> tecleo;
        for (int i = 0; i < campos.size(); ++i) tecleo << qMakePair(campos[i], textos[i]);
        QCOMPARE(fTeclea(c, tecleo), QString());
        // The reference points into c, which must outlive it.
        const clsGrupoCriterio& g = *c.fGrupoDe(campos.first());
        QString formula;
        c.pFormulaCriterio(g.k, g.n, g.campo, formula);
        QVERIFY(!formula.isEmpty());
        QString condicion;
        QVariantList valores;
        // Strips the braces: {Ganado.Raza} becomes Ganado.Raza, usable as a column in SQL.
        QString columna = g.campo.mid(1, g.campo.size() - 2);
        QVariantList valoresColumna;
        // The age is a report formula and no column, so SQL needs the expression behind it. That
        // expression has a ? of its own, whose date is handed over apart from the criterion's
        // values.
        if (g.campo == S("{@Edad}")) {
            columna = S("Meses(Ganado.FechaNac, ?)");
            valoresColumna << D("10/03/2024");
        }
        c.pCondicionCriterio(g.k, g.n, columna, condicion, valores, valoresColumna);
        std::sort(esperados.begin(), esperados.end());
        QCOMPARE(fCodigos(condicion, valores), esperados);
        // The same typed fields by the other route, which must give the same codes as the bound
        // SQL above.
        QCOMPARE(fPorFormula(clsCriteriosListado::fFormulaFinal(formula)), esperados);
        clsFormulaInforme::pFijaHoy(QDate());
    }
};

// The test class needs an engine to be built, which QTEST_MAIN cannot supply, so the runs are
// started by hand and their result becomes the exit code.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return fEjecutaEnMotores<tst_condiciones>(argc, argv);
}

#include "tst_condiciones.moc"
