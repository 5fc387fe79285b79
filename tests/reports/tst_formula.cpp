// Selection formulas: parsing, compilation to a WHERE clause with bound values, and the rows
// each construct selects on SQLite and (when PRADOMAR_TEST_PG is set) on PostgreSQL.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include "clsDatosPrueba.h"
#include "platform/TiposBD.h"
#include "platform/report/clsFormulaInforme.h"

namespace {

// Builds the context the tests compile and evaluate with. It leaves the campo callback unset, so a
// test that evaluates a formula with fields must add its own to its copy before calling fEvalua.
clsContextoFormula fContexto() {
    clsContextoFormula c;
    // Only these two tables may be named in a formula: {Usuarios.Clave} is refused in errores. The
    // spelling here is also the one expected in the SQL, so {RAZAS.Codigo} comes out as
    // Razas.Codigo.
    c.tablas = {QStringLiteral("Razas"), QStringLiteral("Ganado")};
    // The ok flag, not the returned value, tells whether the parameter exists. {?Desde} gives the
    // text 02 in any case; {?Nada} leaves ok false, and the compilation has to fail.
    c.parametro = [](const QString& n, bool& ok) -> QVariant {
        ok = n.compare(QLatin1String("Desde"), Qt::CaseInsensitive) == 0;
        return ok ? QVariant(QStringLiteral("02")) : QVariant();
    };
    // Each call parses the named formula afresh and returns its tree. Bucle names itself inside
    // its own text, which parses without trouble: the cycle only shows when the compiler or the
    // evaluator follows the name. Names are matched here with their exact case.
    c.formula = [](const QString& n) -> PNodoFormula {
        QString e;
        if (n == QLatin1String("Largo")) return clsFormulaInforme::fAnaliza(QStringLiteral("Length({Razas.Nombre})"), e);
        if (n == QLatin1String("Bucle")) return clsFormulaInforme::fAnaliza(QStringLiteral("{@Bucle} = 1"), e);
        return nullptr;
    };
    return c;
}

// The rows every construct is run against.
const char* const kFilas[][4] = {
    {"01", "Retinta", "1.2", "2024-01-15 00:00:00"},
    {"02", "Avileña Negra", "0.9", "2024-02-01 00:00:00"},
    {"03", "Limusin", "1.5", "2024-03-10 00:00:00"},
    {"04", "O'Neill", "1.1", "2023-12-31 00:00:00"},
    {"05", "Mezcla 100%", "0.7", "2024-02-29 00:00:00"},
};

}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot of the same name
// ending in _data. The tests go from text to tree with fAnaliza, then to SQL with fCompilaSQL or
// to a value with fEvalua. Those that need rows get a fresh database from fAbre, and most of them
// read the selected codes through fCodigos. These two helpers stay outside the slots so that they
// are not run as tests.
class tst_formula : public QObject {
    Q_OBJECT
private slots:
    void compila_data();
    void compila();
    void errores_data();
    void errores();
    void evalua_data();
    void evalua();
    void filas_data();
    void filas();
    void inyeccionQuedaEnValor();
    void cadenaLargaDeO_data();
    void cadenaLargaDeO();
    void cadenasSobreUnCampo_data();
    void cadenasSobreUnCampo();
    void textoDeUnMega_data();
    void textoDeUnMega();
    void entradasGrandes_data();
    void entradasGrandes();
    void formulaRepetidaNoEsCiclo();
    void cadenaComoAnidada_data();
    void cadenaComoAnidada();

private:
    bool fAbre(QSqlDatabase& db, MotorBD motor, QString& razon);
    QStringList fCodigos(QSqlDatabase& db, MotorBD motor, const QString& formula,
                         const QString& tabla = QStringLiteral("Razas"));
};

// Each row gives a formula, the exact SQL expected on SQLite and the values bound to its question
// marks, left to right. The SQL is compared letter for letter, so a change in brackets, blanks or
// keyword case breaks these rows even when the meaning is kept.
void tst_formula::compila_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("valores");
    QTest::newRow("igual") << "{Razas.Codigo} = '01'" << "(Razas.Codigo = ?)" << QVariantList{"01"};
    // Inside a text a doubled quote stands for one quote, so the bound value is O'Neill with a
    // single one.
    QTest::newRow("comilla doblada") << "{Razas.Nombre} = 'O''Neill'" << "(Razas.Nombre = ?)" << QVariantList{"O'Neill"};
    QTest::newRow("comillas dobles") << "{Razas.Nombre} = \"Dice \"\"hola\"\"\"" << "(Razas.Nombre = ?)"
                                     << QVariantList{"Dice \"hola\""};
    // Each comparison and each logical operation gets its own brackets, so the grouping does not
    // rest on the precedence of the database. The keywords come out in capitals however they were
    // typed.
    QTest::newRow("y o parentesis")
        << "{Razas.Codigo} >= '02' AND ({Razas.GananciaM} < 1 or {Razas.GananciaM} > 1.4)"
        << "((Razas.Codigo >= ?) AND ((Razas.GananciaM < ?) OR (Razas.GananciaM > ?)))" << QVariantList{"02", 1.0, 1.4};
    QTest::newRow("like") << "{Razas.Nombre} LIKE '*in*'" << "(Razas.Nombre LIKE ? ESCAPE '\\')" << QVariantList{"%in%"};
    // The stars turn into % and a % typed by the user is escaped: *100%* becomes %100\%%, where
    // only the first and the last % are wildcards.
    QTest::newRow("like con % literal") << "{Razas.Nombre} like '*100%*'" << "(Razas.Nombre LIKE ? ESCAPE '\\')"
                                        << QVariantList{"%100\\%%"};
    QTest::newRow("not") << "Not ({Razas.Codigo} <> '01')" << "(NOT (Razas.Codigo <> ?))" << QVariantList{"01"};
    // Date functions over constants are worked out while compiling: the two nested calls leave one
    // bound text in the form yyyy-MM-dd HH:mm:ss, and no function call reaches the SQL.
    QTest::newRow("fecha") << "{Ganado.FechaAlt} >= Datetime(Date(2024,02,01))" << "(Ganado.FechaAlt >= ?)"
                           << QVariantList{"2024-02-01 00:00:00"};
    QTest::newRow("in lista") << "{Razas.Codigo} In ['01', '03']" << "(Razas.Codigo IN (?, ?))" << QVariantList{"01", "03"};
    // BETWEEN takes in both ends. The upper one is the midnight that starts January 31, so a later
    // hour of that day falls outside the range.
    QTest::newRow("in rango") << "{Ganado.FechaAlt} IN (Date(2024,1,1) TO Date(2024,1,31))"
                              << "(Ganado.FechaAlt BETWEEN ? AND ?)"
                              << QVariantList{"2024-01-01 00:00:00", "2024-01-31 00:00:00"};
    QTest::newRow("parametro") << "{Razas.Codigo} > {?Desde}" << "(Razas.Codigo > ?)" << QVariantList{"02"};
    // An operation between constants is joined before the SQL is written, so '0' & '1' leaves a
    // single question mark with the value 01.
    QTest::newRow("constante plegada") << "{Razas.Codigo} = '0' & '1'" << "(Razas.Codigo = ?)" << QVariantList{"01"};
    // A negative start makes substr count from the end of the text. The length is bound as the
    // number 4.0, like the other numbers in a formula, and the SQL casts it to an integer.
    QTest::newRow("right") << "Right({Ganado.Codigo},4) = '1234'" << "(substr(Ganado.Codigo, -CAST(? AS INTEGER)) = ?)"
                           << QVariantList{4.0, "1234"};
    // A formula field is replaced by the SQL of its own expression: {@Largo} becomes
    // length(Razas.Nombre) in place.
    QTest::newRow("formula") << "{@Largo} > 7" << "(length(Razas.Nombre) > ?)" << QVariantList{7.0};
    QTest::newRow("mayusculas de tabla") << "{RAZAS.Codigo} = '01'" << "(Razas.Codigo = ?)" << QVariantList{"01"};
    // the reader's edges: an empty text, a text of one quote, the two-character operators, a comment
    QTest::newRow("texto vacio") << "{Razas.Nombre} <> ''" << "(Razas.Nombre <> ?)" << QVariantList{""};
    // Of the four quotes the outer two delimit the text and the inner two stand for one quote, so
    // the value is a single character.
    QTest::newRow("solo una comilla") << "{Razas.Nombre} = ''''" << "(Razas.Nombre = ?)" << QVariantList{"'"};
    // The operators are read with and without blanks around them, and the text from // onward adds
    // nothing to the condition.
    QTest::newRow("operadores de dos") << "{Razas.GananciaM} <= 1 Or {Razas.GananciaM}>=2 // hasta aqui"
                                       << "((Razas.GananciaM <= ?) OR (Razas.GananciaM >= ?))" << QVariantList{1.0, 2.0};
    // A chain of & is written as one flat run of || instead of nested pairs. The empty text still
    // keeps its question mark, so four values are bound, and & is applied before =.
    QTest::newRow("cadena de textos") << "{Razas.Codigo} & 'a' & '' & 'b''c' = 'x'"
                                      << "((Razas.Codigo || ? || ? || ?) = ?)" << QVariantList{"a", "", "b'c", "x"};
}

// Parses and compiles one row for SQLite, then checks the SQL and its values. The sizes are
// compared before the loop, which indexes both lists.
void tst_formula::compila() {
    QFETCH(QString, formula);
    QFETCH(QString, sql);
    QFETCH(QVariantList, valores);
    QString error;
    PNodoFormula n = clsFormulaInforme::fAnaliza(formula, error);
    QVERIFY2(n, qPrintable(error));
    QString w;
    QVariantList v;
    QVERIFY2(clsFormulaInforme::fCompilaSQL(n, MotorBD::SQLite, fContexto(), w, v, error), qPrintable(error));
    QCOMPARE(w, sql);
    QCOMPARE(v.size(), valores.size());
    // Values are compared as text, so the number 7.0 and the text 7 would pass as equal here. The
    // type of a bound value is checked in cadenaComoAnidada.
    for (int i = 0; i < v.size(); ++i) QCOMPARE(v[i].toString(), valores[i].toString());
    // A text from the formula must travel as a bound value. The one quote the expected SQL may
    // hold is that of the ESCAPE clause.
    QVERIFY(!w.contains(QLatin1Char('\'')) || w.contains(QStringLiteral("ESCAPE '\\'")));
}

// The rows separate what the reader of the text refuses from what needs the context or a computed
// value. A formula that moves from one stage to the other must have its flag changed too.
void tst_formula::errores_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("alAnalizar");  // false: the parse passes and the compilation fails
    QTest::newRow("texto sin cerrar") << "{Razas.Codigo} = '01" << true;
    QTest::newRow("parentesis") << "({Razas.Codigo} = '01'" << true;
    QTest::newRow("operador suelto") << "{Razas.Codigo} = " << true;
    QTest::newRow("and suelto") << "{Razas.Codigo} = '01' And" << true;
    // Two operands with no operator between them: a complete condition followed by more text is
    // refused, not cut at the point where it stops making sense.
    QTest::newRow("sobra texto") << "{Razas.Codigo} = '01' '02'" << true;
    // The condition is complete before the semicolon, but the parser must use up the whole text,
    // so the remainder makes the parse fail and no SQL is produced.
    QTest::newRow("sql pegado") << "{Razas.Codigo} = '01'; DROP TABLE Razas" << true;
    QTest::newRow("funcion desconocida") << "Borra({Razas.Codigo})" << true;
    QTest::newRow("campo roto") << "{Razas} = 1" << true;
    QTest::newRow("campo con blanco") << "{Razas.Co digo} = 1" << true;
    // Date(2024,2,30) is well formed, so it parses. The day is only checked when the constant is
    // worked out during compilation.
    QTest::newRow("fecha imposible") << "{Ganado.FechaAlt} = Date(2024,2,30)" << false;
    QTest::newRow("tabla ajena") << "{Usuarios.Clave} = 'x'" << false;
    QTest::newRow("parametro ajeno") << "{Razas.Codigo} = {?Nada}" << false;
    QTest::newRow("formula circular") << "{@Bucle}" << false;
    // The parser knows ToText, so a tree is built, but the function is refused when a WHERE clause
    // is asked for.
    QTest::newRow("funcion del motor") << "ToText({Razas.GananciaM}, 2) = '1,00'" << false;
}

// A failure must leave a message at either stage.
void tst_formula::errores() {
    QFETCH(QString, formula);
    QFETCH(bool, alAnalizar);
    QString error;
    PNodoFormula n = clsFormulaInforme::fAnaliza(formula, error);
    // With no tree there is nothing to compile, so these rows end here.
    if (alAnalizar) {
        QVERIFY(!n);
        QVERIFY(!error.isEmpty());
        return;
    }
    QVERIFY2(n, qPrintable(error));
    QString w;
    QVariantList v;
    QVERIFY(!clsFormulaInforme::fCompilaSQL(n, MotorBD::SQLite, fContexto(), w, v, error));
    QVERIFY(!error.isEmpty());
    // A failed compilation must not leave half a condition in w, which a caller could otherwise
    // add to a query.
    QVERIFY(w.isEmpty());
}

// The expected results are the text form of the value, so a boolean is written true and a number
// without trailing zeros.
void tst_formula::evalua_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("si") << "If {Razas.Codigo} = '01' Then 'uno' Else 'otro'" << "uno";
    QTest::newRow("iif") << "IIf({Razas.GananciaM} > 2, 'alto', 'bajo')" << "bajo";
    // The product goes first: 1.2 * 2 + 1 is 3.4, while adding first would give 3.6.
    QTest::newRow("aritmetica") << "{Razas.GananciaM} * 2 + 1" << "3.4";
    // Left gives Ret, which becomes RET, and Right takes the 1 of 01, so the joined text is RET-1.
    QTest::newRow("texto") << "UpperCase(Left({Razas.Nombre}, 3)) & '-' & Right({Razas.Codigo}, 1)" << "RET-1";
    // The evaluator must ignore case in Like, as the database does in the "like sin caso" row of
    // filas_data.
    QTest::newRow("like sin caso") << "{Razas.Nombre} like 'ret*'" << "true";
    // Year and Month give numbers, so + adds them: 2024 + 5 is 2029. Joined as texts they would
    // give 20245.
    QTest::newRow("anio") << "Year(Date(2024,5,6)) + Month(Date(2024,5,6))" << "2029";
    QTest::newRow("nulo") << "IsNull({Razas.Nada})" << "true";
}

// Evaluates each formula without a database, over a single record answered by the campo callback.
void tst_formula::evalua() {
    QFETCH(QString, formula);
    QFETCH(QString, esperado);
    QString error;
    PNodoFormula n = clsFormulaInforme::fAnaliza(formula, error);
    QVERIFY2(n, qPrintable(error));
    clsContextoFormula c = fContexto();
    // The record is the first row of kFilas. GananciaM is returned as a number, and a field not
    // listed gives an invalid QVariant, which IsNull must take as null.
    c.campo = [](const QString& t, const QString& f) -> QVariant {
        if (t != QLatin1String("Razas")) return {};
        if (f == QLatin1String("Codigo")) return QStringLiteral("01");
        if (f == QLatin1String("Nombre")) return QStringLiteral("Retinta");
        if (f == QLatin1String("GananciaM")) return 1.2;
        return {};
    };
    const QVariant v = clsFormulaInforme::fEvalua(n, c, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(v.toString(), esperado);
}

// Opens a new connection and leaves in it the table Razas with the five rows of kFilas. On failure
// it returns false with the cause in razon, and the caller decides between skipping and failing.
bool tst_formula::fAbre(QSqlDatabase& db, MotorBD motor, QString& razon) {
    // Qt replaces a connection when another is added under the same name, so each one gets a
    // unique name.
    const QString nombre = QUuid::createUuid().toString();
    if (motor == MotorBD::SQLite) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        // A memory database belongs to its connection, so each call starts empty and rows added by
        // one test are not seen by the next.
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (!db.open()) { razon = db.lastError().text(); return false; }
    } else {
        const QString cadena = qEnvironmentVariable("PRADOMAR_TEST_PG");
        // This is checked before the driver is added, so without a server no PostgreSQL connection
        // is created. filas and the tests like it turn this case into a skip.
        if (!clsDatosPrueba::fHayServidor()) { razon = QStringLiteral("PRADOMAR_TEST_PG not set: PostgreSQL cases skipped"); return false; }
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nombre);
        QString opciones;
        // The variable holds key=value parts separated by blanks. Taking the value from the first
        // = onward keeps later ones: user=a=b gives the key user and the value a=b. A value cannot
        // hold a blank, and unknown keys are ignored.
        for (const QString& parte : cadena.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString k = parte.section(QLatin1Char('='), 0, 0), v = parte.section(QLatin1Char('='), 1);
            if (k == QLatin1String("host")) db.setHostName(v);
            else if (k == QLatin1String("port")) db.setPort(v.toInt());
            else if (k == QLatin1String("user")) db.setUserName(v);
            else if (k == QLatin1String("password")) db.setPassword(v);
            else if (k == QLatin1String("dbname")) db.setDatabaseName(v);
        }
        if (!db.open()) { razon = db.lastError().text(); return false; }
        QSqlQuery q(db);
        // The server keeps its data between cases, so the schema is dropped with the tables that
        // earlier cases left in it. The name is fixed: two runs against the same database at the
        // same time would drop each other's tables.
        q.exec(QStringLiteral("DROP SCHEMA IF EXISTS tst_formula CASCADE"));
        // With search_path set, the unqualified table names in the tests are created and found in
        // this schema. The setting lasts for the session, so it is made on each new connection.
        if (!q.exec(QStringLiteral("CREATE SCHEMA tst_formula")) || !q.exec(QStringLiteral("SET search_path = tst_formula"))) {
            razon = q.lastError().text();
            return false;
        }
    }
    QSqlQuery q(db);
    // SQLite keeps the dates as text. Written from year to second with leading zeros, they sort as
    // text in the same order as in time, so >= and BETWEEN work on them.
    const QString fecha = motor == MotorBD::SQLite ? QStringLiteral("TEXT") : QStringLiteral("timestamp");
    if (!q.exec(QStringLiteral("CREATE TABLE Razas (Codigo TEXT, Nombre TEXT, GananciaM REAL, FechaAlta %1)").arg(fecha))) {
        razon = q.lastError().text();
        return false;
    }
    for (const auto& f : kFilas) {
        q.prepare(QStringLiteral("INSERT INTO Razas VALUES (?, ?, ?, ?)"));
        // The names hold letters outside ASCII, such as the ñ of Avileña, so the texts are read as
        // UTF-8.
        q.addBindValue(QString::fromUtf8(f[0]));
        q.addBindValue(QString::fromUtf8(f[1]));
        q.addBindValue(QString::fromLatin1(f[2]).toDouble());
        // Each back-end gets the date in the type of its column: the same text for SQLite, a real
        // date and time for PostgreSQL.
        if (motor == MotorBD::SQLite) q.addBindValue(QString::fromLatin1(f[3]));
        else q.addBindValue(QDateTime::fromString(QString::fromLatin1(f[3]), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        if (!q.exec()) { razon = q.lastError().text(); return false; }
    }
    return true;
}

// Runs a formula as the WHERE clause over a table and returns the codes it selects, in order. A
// failure comes back as a one-item list that starts with the stage reached, so a failed comparison
// in a test shows the message itself.
QStringList tst_formula::fCodigos(QSqlDatabase& db, MotorBD motor, const QString& formula, const QString& tabla) {
    QString error;
    PNodoFormula n = clsFormulaInforme::fAnaliza(formula, error);
    if (!n) return {QStringLiteral("ANALISIS: ") + error};
    QString w;
    QVariantList v;
    clsContextoFormula c = fContexto();
    if (!clsFormulaInforme::fCompilaSQL(n, motor, c, w, v, error)) return {QStringLiteral("COMPILA: ") + error};
    QSqlQuery q(db);
    // The table name goes into the SQL as it is, so it must be a fixed name given by a test. The
    // ordering lets the result be compared directly with a sorted list.
    q.prepare(QStringLiteral("SELECT Codigo FROM ") + tabla + QStringLiteral(" WHERE ") + w + QStringLiteral(" ORDER BY Codigo"));
    for (const QVariant& x : v) {
        // The server holds real timestamps: give it a date where the text is one.
        QDateTime d = QDateTime::fromString(x.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // Values are bound in the order the compiler gave them, which is that of the question
        // marks. For PostgreSQL any value whose text has exactly this date form is bound as a
        // date, even if the formula compares it with a text field.
        q.addBindValue(motor == MotorBD::PostgreSQL && d.isValid() ? QVariant(d) : x);
    }
    if (!q.exec()) return {QStringLiteral("SQL: ") + q.lastError().text()};
    QStringList r;
    while (q.next()) r << q.value(0).toString();
    return r;
}

// Each case becomes two rows, one per back-end, with the same expected codes: both must select
// alike.
void tst_formula::filas_data() {
    QTest::addColumn<int>("motor");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QStringList>("codigos");
    // Some cases show a mistake by their result. An unescaped _ would match all five names instead
    // of none. If Or went before And, the condition without brackets would select nothing instead
    // of 01. The date range keeps 05 because its upper end is the same midnight as that row. The
    // names of 02 and 05 have 13 and 11 characters and the others 7, so {@Largo} > 8 selects those
    // two.
    const struct { const char* nombre; const char* formula; QStringList codigos; } casos[] = {
        {"igual", "{Razas.Codigo} = '03'", {"03"}},
        {"distinto", "{Razas.Codigo} <> '03'", {"01", "02", "04", "05"}},
        {"menor", "{Razas.GananciaM} < 1", {"02", "05"}},
        {"menor igual", "{Razas.GananciaM} <= 1.1", {"02", "04", "05"}},
        {"mayor", "{Razas.GananciaM} > 1.2", {"03"}},
        {"mayor igual", "{Razas.GananciaM} >= 1.2", {"01", "03"}},
        {"like contiene", "{Razas.Nombre} LIKE '*in*'", {"01", "03"}},
        {"like sin caso", "{Razas.Nombre} like 'LIM*'", {"03"}},
        {"like % literal", "{Razas.Nombre} LIKE '*100%*'", {"05"}},
        {"like _ literal", "{Razas.Nombre} LIKE '*_*'", {}},
        {"comilla en texto", "{Razas.Nombre} = 'O''Neill'", {"04"}},
        {"and or parentesis", "{Razas.Codigo} >= '02' AND ({Razas.GananciaM} < 1 OR {Razas.GananciaM} > 1.4)",
         {"02", "03", "05"}},
        {"sin parentesis and antes que or", "{Razas.Codigo} = '01' or {Razas.Codigo} = '02' and {Razas.GananciaM} > 5",
         {"01"}},
        {"not", "NOT ({Razas.GananciaM} > 1)", {"02", "05"}},
        {"fecha desde", "{Razas.FechaAlta} >= Datetime(Date(2024,02,01))", {"02", "03", "05"}},
        {"fecha igual", "{Razas.FechaAlta} = DateTime(Date(2023,12,31))", {"04"}},
        {"fecha rango", "{Razas.FechaAlta} In (Date(2024,1,1) To Date(2024,2,29))", {"01", "02", "05"}},
        {"in lista", "{Razas.Codigo} In ['01', '04', '09']", {"01", "04"}},
        {"numero entero", "{Razas.GananciaM} > 1", {"01", "03", "04"}},
        {"right", "Right({Razas.Codigo},1) = '5'", {"05"}},
        {"parametro", "{Razas.Codigo} <= {?Desde}", {"01", "02"}},
        {"formula campo", "{@Largo} > 8", {"02", "05"}},
        {"constante verdadera", "True", {"01", "02", "03", "04", "05"}},
    };
    // The engine travels as an int column, and the tests turn it back into MotorBD.
    for (int motor : {int(MotorBD::SQLite), int(MotorBD::PostgreSQL)})
        for (const auto& c : casos)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(motor == int(MotorBD::SQLite) ? "sqlite" : "pg", c.nombre)))
                << motor << QString::fromUtf8(c.formula) << c.codigos;
}

// Also serves as the body of cadenasSobreUnCampo, so the data of both must have the columns motor,
// formula and codigos.
void tst_formula::filas() {
    QFETCH(int, motor);
    QFETCH(QString, formula);
    QFETCH(QStringList, codigos);
    QSqlDatabase db;
    QString razon;
    if (!fAbre(db, MotorBD(motor), razon)) {
        // Only a missing variable is a reason to skip. When it is set and the server cannot be
        // opened, the case fails instead of passing unnoticed.
        if (motor == int(MotorBD::PostgreSQL) && qEnvironmentVariable("PRADOMAR_TEST_PG").isEmpty()) QSKIP(qPrintable(razon));
        QFAIL(qPrintable(razon));
    }
    QCOMPARE(fCodigos(db, MotorBD(motor), formula), codigos);
}

// Quotes and SQL typed inside a text must stay part of that text. This is checked by the rows
// selected, by the table still being whole, and by the compiled condition.
void tst_formula::inyeccionQuedaEnValor() {
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        QSqlDatabase db;
        QString razon;
        if (!fAbre(db, motor, razon)) {
            // Both back-ends share one test function and QSKIP would end it, so a PostgreSQL that
            // does not open is passed over here.
            if (motor == MotorBD::PostgreSQL) continue;
            QFAIL(qPrintable(razon));
        }
        // The doubled quote after the opening one is part of the text, which ends at the quote
        // after the dashes. No row has that name, so only the second half of the Or selects, and
        // getting 02 also shows that the formula was read to its end.
        const QString ataque = QStringLiteral("{Razas.Nombre} = '''; DROP TABLE Razas; --' Or {Razas.Codigo} = '02'");
        QCOMPARE(fCodigos(db, motor, ataque), QStringList{QStringLiteral("02")});
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM Razas")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 5);
        // The text is one bound value.
        QString error, w;
        QVariantList v;
        PNodoFormula n = clsFormulaInforme::fAnaliza(ataque, error);
        QVERIFY(clsFormulaInforme::fCompilaSQL(n, motor, fContexto(), w, v, error));
        QVERIFY(!w.contains(QStringLiteral("DROP")));
        // The Or has two values, and the first is the whole text with its doubled quote reduced to
        // one.
        QCOMPARE(v.first().toString(), QStringLiteral("'; DROP TABLE Razas; --"));
    }
}

// The largest size matters most on SQLite: 1000 comparisons nested one inside another by Or would
// reach its default depth limit of 1000 for an expression.
void tst_formula::cadenaLargaDeO_data() {
    QTest::addColumn<int>("motor");
    QTest::addColumn<int>("terminos");
    for (int motor : {int(MotorBD::SQLite), int(MotorBD::PostgreSQL)})
        for (int n : {60, 500, 1000})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(motor == int(MotorBD::SQLite) ? "sqlite" : "pg").arg(n)))
                << motor << n;
}

// A user selecting animals one by one: n codes joined by Or select exactly those n rows.
void tst_formula::cadenaLargaDeO() {
    QFETCH(int, motor);
    QFETCH(int, terminos);
    QSqlDatabase db;
    QString razon;
    if (!fAbre(db, MotorBD(motor), razon)) {
        if (motor == int(MotorBD::PostgreSQL) && qEnvironmentVariable("PRADOMAR_TEST_PG").isEmpty()) QSKIP(qPrintable(razon));
        QFAIL(qPrintable(razon));
    }
    QSqlQuery q(db);
    // The 1200 inserts go in one transaction, which spares a commit for each row.
    QVERIFY(db.transaction());
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO Razas (Codigo, Nombre, GananciaM) VALUES (?, 'x', 1)")));
    for (int i = 0; i < 1200; ++i) {
        // Codes run from C0000 to C1199. The fixed width makes text order equal number order, and
        // the C keeps them apart from the five rows already there.
        q.addBindValue(QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    QVERIFY(db.commit());
    // every third code, so the rows chosen are not a run the database could find by range
    QStringList partes, esperados;
    for (int i = 0; i < terminos; ++i) {
        // Steps of three that shift by one on each pass over the 1200 codes: i = 399 gives C1197,
        // i = 400 gives C0001 and i = 999 gives C0599. No code repeats up to 1200 terms; at i =
        // 1200 C0003 would come back.
        const QString codigo = QStringLiteral("C%1").arg(i * 3 % 1200 + i * 3 / 1200, 4, 10, QLatin1Char('0'));
        partes << QStringLiteral("{Razas.Codigo} = '%1'").arg(codigo);
        esperados << codigo;
    }
    // The query returns its codes sorted, so the expected list is sorted as well. Dropping repeats
    // keeps it right if the sizes grow past 1200 terms.
    esperados.sort();
    esperados.removeDuplicates();
    QCOMPARE(fCodigos(db, MotorBD(motor), partes.join(QStringLiteral(" Or "))), esperados);
    // And chains too: the same codes, each excluded, leave the rest
    QStringList distintos;
    for (const QString& c : esperados) distintos << QStringLiteral("{Razas.Codigo} <> '%1'").arg(c);
    // The total is the 1200 added rows plus the 5 of kFilas: with 60 codes excluded, 1145 remain.
    QCOMPARE(fCodigos(db, MotorBD(motor), distintos.join(QStringLiteral(" And "))).size(), 1205 - esperados.size());
}

// Builds chains of n operands, up to 10000, far past the depth of 1000 that SQLite takes, so they
// only run if the compiler does not nest one level for each operand.
void tst_formula::cadenasSobreUnCampo_data() {
    QTest::addColumn<int>("motor");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QStringList>("codigos");
    for (int motor : {int(MotorBD::SQLite), int(MotorBD::PostgreSQL)})
        for (int n : {100, 1000, 10000}) {
            // With n = 100, "+ -" adds 2 and takes 1 away 49 times, so the field + 49 > 50 selects
            // the values above 1. In "suma y union" the two lengths of row 02 are added first, 13
            // + 2 = 15, and the z's are joined after; joining from the start would give 132.
            const QString nombre = QStringLiteral("%1 %2 ").arg(motor == int(MotorBD::SQLite) ? "sqlite" : "pg").arg(n);
            // One letter for each joined operand after the field, so the text on the right matches
            // row 02 alone.
            const QString aes(n - 1, QLatin1Char('a'));
            QTest::newRow(qPrintable(nombre + QStringLiteral("&")))
                << motor << QStringLiteral("{Razas.Codigo}") + QStringLiteral(" & 'a'").repeated(n - 1) +
                                QStringLiteral(" = '02") + aes + QStringLiteral("'")
                << QStringList{QStringLiteral("02")};
            // Here + has texts on both sides and must join them. The x and the field are two of
            // the n operands, which leaves n - 2 letters: for row 04 the result is x04 and the
            // letters.
            QTest::newRow(qPrintable(nombre + QStringLiteral("+ texto")))
                << motor << QStringLiteral("'x' + {Razas.Codigo}") + QStringLiteral(" + 'a'").repeated(n - 2) +
                                QStringLiteral(" = 'x04") + QString(n - 2, QLatin1Char('a')) + QStringLiteral("'")
                << QStringList{QStringLiteral("04")};
            // numbers added only: past the first group of the chain two bound values meet
            QTest::newRow(qPrintable(nombre + QStringLiteral("+ numeros")))
                << motor << QStringLiteral("{Razas.GananciaM}") + QStringLiteral(" + 1").repeated(n - 1) +
                                QStringLiteral(" > %1").arg(n - 1) + QStringLiteral(".9")
                << QStringList{QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("04")};
            // The field comes last, after n - 1 ones. With n = 100 the condition is 99 + the field
            // < 99.95, which holds for 0.9 and 0.7 and not for 1.1.
            QTest::newRow(qPrintable(nombre + QStringLiteral("+ numeros antes del campo")))
                << motor << QStringLiteral("1 + ").repeated(n - 1) + QStringLiteral("{Razas.GananciaM} < %1").arg(n - 1) +
                                QStringLiteral(".95")
                << QStringList{QStringLiteral("02"), QStringLiteral("05")};
            // numbers added and taken away left to right: the field + 2 - 1 + 2 - 1 ...
            QTest::newRow(qPrintable(nombre + QStringLiteral("+ -")))
                << motor << QStringLiteral("{Razas.GananciaM}") + QStringLiteral(" + 2 - 1").repeated((n - 1) / 2) +
                                QStringLiteral(" > %1").arg(1 + (n - 1) / 2)
                << QStringList{QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("04")};
            // a sum that turns into a join at its first text: (length + length) joined to 'z's
            QTest::newRow(qPrintable(nombre + QStringLiteral("suma y union")))
                << motor << QStringLiteral("Length({Razas.Nombre}) + Length({Razas.Codigo})") + QStringLiteral(" + 'z'").repeated(n - 2) +
                                QStringLiteral(" = '15") + QString(n - 2, QLatin1Char('z')) + QStringLiteral("'")
                << QStringList{QStringLiteral("02")};
        }
}

// Chains of + and & that hold a field, of any length, select the right rows on both back-ends.
void tst_formula::cadenasSobreUnCampo() { filas(); }

void tst_formula::textoDeUnMega_data() {
    QTest::addColumn<int>("motor");
    QTest::newRow("sqlite") << int(MotorBD::SQLite);
    QTest::newRow("pg") << int(MotorBD::PostgreSQL);
}

// A text of 1 MB against a memo field of 400 rows, as the farm's files type it: = and <> select
// by its own row whatever the case, the text on either side; so does Like with a pattern of
// 40,000 characters (the embedded back-end refuses patterns past 50,000).
void tst_formula::textoDeUnMega() {
    QFETCH(int, motor);
    QSqlDatabase db;
    QString razon;
    if (!fAbre(db, MotorBD(motor), razon)) {
        if (motor == int(MotorBD::PostgreSQL) && qEnvironmentVariable("PRADOMAR_TEST_PG").isEmpty()) QSKIP(qPrintable(razon));
        QFAIL(qPrintable(razon));
    }
    QSqlQuery q(db);
    // This has to come before the table is created, since the memo column may need the
    // case-insensitive type citext. Putting the extension in public keeps it out of the schema
    // that fAbre drops, and tst_formula stays first in the path so that new tables still go there.
    if (motor == int(MotorBD::PostgreSQL)) {
        QVERIFY2(q.exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext WITH SCHEMA public")), qPrintable(q.lastError().text()));
        QVERIFY(q.exec(QStringLiteral("SET search_path = tst_formula, public")));
    }
    // The column type comes from the program's own definition for a memo field, so the comparisons
    // below meet the case rules that a real table would have.
    QVERIFY2(q.exec(QStringLiteral("CREATE TABLE Ganado (Codigo TEXT, %1)")
                        .arg(fDefinicionColumna(MotorBD(motor), QStringLiteral("Observa"), TipoJet::Memo, 0))),
             qPrintable(q.lastError().text()));
    // Four letters repeated 262,144 times make 1,048,576 characters, in mixed case so that the
    // comparisons have to ignore it.
    const QString mega = QStringLiteral("AbCd").repeated(1 << 18);
    QVERIFY(db.transaction());
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO Ganado (Codigo, Observa) VALUES (?, ?)")));
    // 401 rows: 400 short notes and, last, the one with the long text.
    for (int i = 0; i <= 400; ++i) {
        q.addBindValue(i == 400 ? QStringLiteral("LARGO") : QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')));
        q.addBindValue(i == 400 ? mega : QStringLiteral("nota %1").arg(i));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    QVERIFY(db.commit());
    // The literal is in small letters and the stored text is not, so = finds the row only if case
    // is ignored. The next comparison uses capitals, with the literal on the left.
    const QString literal = QLatin1Char('\'') + mega.toLower() + QLatin1Char('\'');
    const QStringList largo{QStringLiteral("LARGO")};
    QCOMPARE(fCodigos(db, MotorBD(motor), QStringLiteral("{Ganado.Observa} = ") + literal, QStringLiteral("Ganado")), largo);
    QCOMPARE(fCodigos(db, MotorBD(motor), literal.toUpper() + QStringLiteral(" = {Ganado.Observa}"), QStringLiteral("Ganado")),
             largo);
    QCOMPARE(fCodigos(db, MotorBD(motor), QStringLiteral("{Ganado.Observa} <> ") + literal, QStringLiteral("Ganado")).size(), 400);
    // The first 40001 characters are the opening quote and 40,000 letters. The star and the
    // closing quote are added after, so the pattern matches texts that begin with those letters.
    QCOMPARE(fCodigos(db, MotorBD(motor), QStringLiteral("{Ganado.Observa} Like ") + literal.left(40001) + QStringLiteral("*'"),
                      QStringLiteral("Ganado")),
             largo);
}

void tst_formula::entradasGrandes_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("error");     // empty: it compiles
    QTest::addColumn<QString>("valor");     // its value, evaluated over the record
    QTest::addColumn<bool>("ejecuta");      // SQLite runs the SQL (it refuses expressions over 1000 deep)
    // The rows at the limit are built from the parser's own constant, so they follow it if it
    // changes.
    const int n = clsFormulaInforme::kAnidamientoMaximo;
    // Signs, brackets and Not each open a level in the parser, so each has its own row far past
    // the limit. They must be refused while parsing, before any tree exists.
    QTest::newRow("100000 signos menos") << QStringLiteral("{Razas.GananciaM} > ") + QString(100000, QLatin1Char('-')) + QStringLiteral("1")
                                        << "fórmula demasiado anidada" << QString() << false;
    QTest::newRow("10000 parentesis") << QString(10000, QLatin1Char('(')) + QStringLiteral("{Razas.Codigo} = '01'") +
                                             QString(10000, QLatin1Char(')'))
                                      << "fórmula demasiado anidada" << QString() << false;
    QTest::newRow("10000 not") << QStringLiteral("Not ").repeated(10000) + QStringLiteral("{Razas.Codigo} = '01'")
                               << "fórmula demasiado anidada" << QString() << false;
    // The deepest nesting that must still be accepted: n - 1 brackets. It has to parse, evaluate,
    // compile and run, so the limit must also stay within what SQLite takes.
    QTest::newRow("parentesis en el limite") << QString(n - 1, QLatin1Char('(')) + QStringLiteral("{Razas.Codigo} = '01'") +
                                                    QString(n - 1, QLatin1Char(')'))
                                             << QString() << "true" << true;
    // The signs leave 1 or -1 depending on whether their number is even, and 1.2 is greater than
    // both, so the result does not change with the limit.
    QTest::newRow("signos en el limite") << QStringLiteral("{Razas.GananciaM} > ") + QStringLiteral("-").repeated(n - 2) + QStringLiteral("1")
                                         << QString() << "true" << true;
    QStringList unos(50000, QStringLiteral("1"));
    // For the record the left side is 49999.9 and the right side 50000, so the condition is true
    // by a tenth; one term lost from the chain would make it false.
    QTest::newRow("50000 sumandos") << QStringLiteral("{Razas.GananciaM} + 49998.7 < ") + unos.join(QStringLiteral(" + "))
                                    << QString() << "true" << true;
    // Each pair adds and takes away 1, so the sum stays at 1.2 when worked from left to right.
    // Grouped from the right, the signs would change the result.
    QTest::newRow("20000 sumandos sobre un campo")
        << QStringLiteral("{Razas.GananciaM}") + QStringLiteral(" + 1 - 1").repeated(10000) + QStringLiteral(" > 1")
        << QString() << "true" << true;
    QTest::newRow("20000 textos") << QStringLiteral("{Razas.Codigo} & 'a'").repeated(1) + QStringLiteral(" & 'a'").repeated(19999) +
                                         QStringLiteral(" = '01") + QString(20000, QLatin1Char('a')) + QStringLiteral("'")
                                  << QString() << "true" << true;
}

// Inputs of any size: long chains compile and evaluate; deep nesting is refused with its
// message; nothing overflows the stack.
void tst_formula::entradasGrandes() {
    QFETCH(QString, formula);
    QFETCH(QString, error);
    QFETCH(QString, valor);
    QFETCH(bool, ejecuta);
    QString e;
    PNodoFormula n = clsFormulaInforme::fAnaliza(formula, e);
    // A refused formula must give no tree and the expected message. The message is searched for
    // within the error, so the text around it may vary.
    if (!error.isEmpty()) {
        QVERIFY(!n);
        QVERIFY2(e.contains(error), qPrintable(e));
        return;
    }
    QVERIFY2(n, qPrintable(e));
    clsContextoFormula c = fContexto();
    // Gives the code and the profit of the first row of kFilas, so the value computed here and the
    // rows the database selects rest on the same data.
    c.campo = [](const QString&, const QString& f) -> QVariant {
        if (f == QLatin1String("Codigo")) return QStringLiteral("01");
        return 1.2;
    };
    const QVariant v = clsFormulaInforme::fEvalua(n, c, e);
    QVERIFY2(e.isEmpty(), qPrintable(e));
    QCOMPARE(v.toString(), valor);
    // it compiles; a chain the database cannot parse as deep is told by the database, not a crash
    QString w;
    QVariantList vs;
    QVERIFY2(clsFormulaInforme::fCompilaSQL(n, MotorBD::SQLite, c, w, vs, e), qPrintable(e));
    QSqlDatabase db;
    QString razon;
    QVERIFY2(fAbre(db, MotorBD::SQLite, razon), qPrintable(razon));
    QSqlQuery q(db);
    // The query is built here and not through fCodigos, so that the outcomes of preparing and of
    // running can be told apart.
    const bool preparada = q.prepare(QStringLiteral("SELECT Codigo FROM Razas WHERE ") + w);
    if (!ejecuta) {
        QVERIFY(!preparada || !q.exec());
        QVERIFY(!q.lastError().text().isEmpty());
        return;
    }
    QVERIFY2(preparada, qPrintable(q.lastError().text()));
    for (const QVariant& x : vs) q.addBindValue(x);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    // One selected row is enough: the same condition was true for the record above, which is also
    // in the table.
    QVERIFY(q.next());
}

// A formula field used many times in one condition is not a cycle; one that names itself is.
// A chain of three or more operands (its literals kept without a node each) gives the value and
// binds the values that the same operations nested two by two give.
void tst_formula::cadenaComoAnidada_data() {
    // The operands sit at even positions and the operators at odd ones. The test writes each list
    // twice, as a plain chain and with brackets around each pair.
    QTest::addColumn<QStringList>("operandos");  // operand, operator, operand, ...
    const auto fila = [](const char* nombre, const QStringList& o) { QTest::newRow(nombre) << o; };
    fila("textos y campo", {"{Razas.Codigo}", "&", "'a'", "&", "''", "&", "'b''c'", "&", "{Razas.Nombre}"});
    fila("numeros y signos", {"{Razas.GananciaM}", "+", "2", "-", "0.5", "+", "3", "-", "{Razas.GananciaM}"});
    // The sum turns into a join halfway: 1 + 2 is 3, then 'x' makes it 3x, and from there the
    // numbers are joined as text. Joining from the start would give 12x.
    fila("suma que pasa a texto", {"1", "+", "2", "+", "'x'", "+", "3", "&", "True", "+", "4"});
    // An operand may be an operation of higher precedence. It has to be worked out by itself: 1.2
    // + 6 - 2.5 + 1.
    fila("literal con producto", {"{Razas.GananciaM}", "+", "2 * 3", "-", "10 / 4", "+", "1"});
    fila("literal entre parentesis", {"'a'", "&", "('b')", "&", "(1)", "&", "{Razas.Codigo}", "&", "False"});
    fila("campo y parentesis", {"{Razas.Codigo}", "&", "('b')", "&", "(1)", "&", "True", "&", "(2 - 1)", "&", "'c'"});
    fila("campo y formula", {"{Razas.Nombre}", "&", "'-'", "&", "{@Largo}", "&", "{?Desde}", "&", "1.5"});
    // A parameter has a fixed value while compiling, so this chain starts with a constant and only
    // its value is compared, not its bound values.
    fila("parametro y formula", {"{?Desde}", "&", "'-'", "&", "{@Largo}", "&", "'-'", "&", "{Razas.Codigo}"});
    fila("signo y funcion", {"-1", "+", "+2", "+", "Length({Razas.Nombre})", "-", "1", "+", "Abs(-3)"});
    fila("todo constante", {"'a'", "&", "1", "&", "'b'", "&", "True", "&", "'c'"});
}

void tst_formula::cadenaComoAnidada() {
    QFETCH(QStringList, operandos);
    QString cadena = operandos[0], anidada = operandos[0];
    // Each turn adds one operator and its operand. From a, &, b, &, c come a & b & c and ((a & b)
    // & c), the order in which a chain worked from left to right must be read.
    for (int i = 1; i + 1 < operandos.size(); i += 2) {
        cadena += QLatin1Char(' ') + operandos[i] + QLatin1Char(' ') + operandos[i + 1];
        anidada = QLatin1Char('(') + anidada + QLatin1Char(' ') + operandos[i] + QLatin1Char(' ') + operandos[i + 1] +
                  QLatin1Char(')');
    }
    clsContextoFormula c = fContexto();
    c.campo = [](const QString&, const QString& f) -> QVariant {
        if (f == QLatin1String("Codigo")) return QStringLiteral("01");
        if (f == QLatin1String("Nombre")) return QStringLiteral("Retinta");
        if (f == QLatin1String("GananciaM")) return 1.2;
        return {};
    };
    QString error;
    // The comparison turns the chain into a condition that can be compiled, and adds the same last
    // bound value, z, to both forms.
    const PNodoFormula a = clsFormulaInforme::fAnaliza(cadena + QStringLiteral(" = 'z'"), error);
    QVERIFY2(a, qPrintable(error));
    const PNodoFormula b = clsFormulaInforme::fAnaliza(anidada + QStringLiteral(" = 'z'"), error);
    QVERIFY2(b, qPrintable(error));
    // the value of the left side, and the condition
    const PNodoFormula va = clsFormulaInforme::fAnaliza(cadena, error), vb = clsFormulaInforme::fAnaliza(anidada, error);
    QVERIFY(va && vb);
    QString ea, eb;
    const QVariant xa = clsFormulaInforme::fEvalua(va, c, ea), xb = clsFormulaInforme::fEvalua(vb, c, eb);
    QVERIFY2(ea.isEmpty() && eb.isEmpty(), qPrintable(ea + eb));
    // The type is checked as well as the text, since the number 3 and the text 3 print the same
    // but behave differently under +.
    QCOMPARE(xa.typeId(), xb.typeId());
    QCOMPARE(xa.toString(), xb.toString());
    QCOMPARE(clsFormulaInforme::fEvalua(a, c, ea).toBool(), clsFormulaInforme::fEvalua(b, c, eb).toBool());
    // nested two by two, a constant start is folded into one value: the bound values compared
    // when the chain starts with a field
    if (!operandos[0].startsWith(QLatin1Char('{')) || operandos[0].startsWith(QLatin1String("{?"))) return;
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        QString wa, wb;
        QVariantList la, lb;
        QVERIFY2(clsFormulaInforme::fCompilaSQL(a, motor, c, wa, la, error), qPrintable(error));
        QVERIFY2(clsFormulaInforme::fCompilaSQL(b, motor, c, wb, lb, error), qPrintable(error));
        // A question mark without a value, or a value without one, would shift or break the
        // binding. The two SQL texts are not compared, because the chain and the nested form may
        // be written with different brackets.
        QCOMPARE(wa.count(QLatin1Char('?')), la.size());
        QCOMPARE(la.size(), lb.size());
        for (int i = 0; i < la.size(); ++i) {
            // Two QVariant numbers of different types can compare equal, so the type is checked
            // before the value.
            QCOMPARE(la[i].typeId(), lb[i].typeId());
            QCOMPARE(la[i], lb[i]);
        }
    }
}

// Cycle detection must only count the formulas being expanded at that moment: a name met again
// after its first use has ended is allowed.
void tst_formula::formulaRepetidaNoEsCiclo() {
    QStringList partes;
    for (int i = 0; i < 300; ++i) partes << QStringLiteral("{@Largo} > %1").arg(i);
    QString e, w;
    QVariantList v;
    PNodoFormula n = clsFormulaInforme::fAnaliza(partes.join(QStringLiteral(" And ")), e);
    QVERIFY2(n, qPrintable(e));
    QVERIFY2(clsFormulaInforme::fCompilaSQL(n, MotorBD::SQLite, fContexto(), w, v, e), qPrintable(e));
    // One value for each comparison: {@Largo} is only a length over a field and binds nothing
    // itself.
    QCOMPARE(v.size(), 300);
    // The loop sits in the second half of the Or, after a valid comparison. It parses, and has to
    // be found while compiling.
    n = clsFormulaInforme::fAnaliza(QStringLiteral("{Razas.Codigo} = '01' Or {@Bucle}"), e);
    QVERIFY(n);
    QVERIFY(!clsFormulaInforme::fCompilaSQL(n, MotorBD::SQLite, fContexto(), w, v, e));
    QCOMPARE(e, QStringLiteral("La fórmula {@Bucle} se usa a sí misma"));
    clsContextoFormula c = fContexto();
    // The code returned differs from 01, so the first half is false and the evaluator has to go
    // into {@Bucle} to settle the Or.
    c.campo = [](const QString&, const QString&) -> QVariant { return QStringLiteral("02"); };
    // e still holds the same message from the compilation; without clearing it, the check below
    // could pass even if the evaluator reported nothing.
    e.clear();
    clsFormulaInforme::fEvalua(n, c, e);
    QCOMPARE(e, QStringLiteral("La fórmula {@Bucle} se usa a sí misma"));
}

// Makes a main with a QCoreApplication and no window system, enough for the SQL drivers, which Qt
// loads as plugins. The moc file is included because the Q_OBJECT class is declared in this source
// and not in a header.
QTEST_GUILESS_MAIN(tst_formula)
#include "tst_formula.moc"
