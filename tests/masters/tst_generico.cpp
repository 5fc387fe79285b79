// The generic master-table window's filter: the SQL condition with bound values and the report
// formula with quoted literals select the same rows; the messages of the conditions that cannot
// be used; the criterion with a WHERE or a GROUP BY; the record selection from the catalogue key.

#include <QtTest>

#include "clsMaestrosPrueba.h"
#include "masters/Generico.h"
#include "platform/TiposBD.h"
#include "platform/report/clsFormulaInforme.h"
#include "common/DBAccess.h"
#include "common/Globales.h"

// Compiles lists of conditions into a filter and checks it in two forms: SQL with bound values and
// a report formula. Both are run against the same few rows and must return the same codes. The
// set-up slot builds the data and the field list of Razas that later slots share, so it has to
// succeed first. Other slots cover rejected conditions, joining a filter to a criterion and the
// Where clause that names one record by its key. The program's entry point runs the class once per
// database engine, so expectations must hold on both or branch on the engine.
class tst_generico : public QObject {
    Q_OBJECT
public:
    explicit tst_generico(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void filtro_data();
    void filtro();
    void mensajes_data();
    void mensajes();
    void criterioConWhereYGroupBy();
    void seleccionDelRegistro();
    void seleccionSinValorDeClave_data();
    void seleccionSinValorDeClave();
    void anchosDeColumna();
    void milCondiciones();

private:
    // Fields of Razas, filled once by initTestCase and read by filtro and milCondiciones; tests on
    // other tables ask for their own list.
    QVector<clsCampoGenerico> m_campos;
    // Owns the test data for the whole run; cleanupTestCase releases it before closing the
    // session.
    std::unique_ptr<clsDatosPrueba> m_datos;
    MotorBD m_motor;
};

// Lets a list of conditions travel through the QVariant-based test tables, which addColumn and
// QFETCH need.
Q_DECLARE_METATYPE(QVector<clsCondicionGenerica>)

void tst_generico::initTestCase() {
    // A skip raised in the set-up slot skips every test slot of this run, and it comes before any
    // data is created. cleanupTestCase still runs then, with m_datos null.
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
        QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
    QString error;
    m_datos = fCreaDatosMaestros(error, m_motor);
    QVERIFY2(m_datos, qPrintable(error));
    clsConexionBD& t = gConTablas();
    // Emptied first, so the codes and counts expected later depend on the rows inserted by this
    // class alone.
    for (const char* tabla : {"Razas", "TipoImp", "GrupoMed"})
        QVERIFY(t.fEjecuta(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabla)));
    // The rows are chosen to tell right from wrong matches: "ABC" and "abc" differ in case, 04
    // holds a quote and both LIKE wildcards, and 05 resembles 04 closely enough to be caught if
    // "50%_" were read as a pattern.
    const QVariantList filas[] = {
        {QStringLiteral("01"), QStringLiteral("ABC Retinta"), QStringLiteral("RET"), 1.2, 550.0},
        {QStringLiteral("02"), QStringLiteral("Avileña"), QStringLiteral("AVI"), 0.9, 480.0},
        {QStringLiteral("03"), QStringLiteral("Limusín abc"), QStringLiteral("LIM"), 1.5, 600.0},
        {QStringLiteral("04"), QStringLiteral("O'Neil 50%_x"), QStringLiteral("ONE"), 1.0, 500.0},
        {QStringLiteral("05"), QStringLiteral("Cruce 50 x"), QStringLiteral("CRU"), 1.1, 520.0},
    };
    for (const QVariantList& f : filas)
        QVERIFY(t.fEjecuta(QStringLiteral("INSERT INTO Razas (Codigo, Nombre, Abreviatura, GananciaM, PesoSalidaM) "
                                          "VALUES (?, ?, ?, ?, ?)"),
                           f));
    // Two rows share code 01 and the text IVA and differ only in date, so the code alone does not
    // identify a record. The date and record selection tests rely on this pair.
    QVERIFY(t.fEjecuta(QStringLiteral("INSERT INTO TipoImp (Codigo, FecIniVig, Descripcion) VALUES ('01', ?, 'IVA')"),
                       {QDateTime(QDate(2024, 1, 1), QTime(0, 0))}));
    QVERIFY(t.fEjecuta(QStringLiteral("INSERT INTO TipoImp (Codigo, FecIniVig, Descripcion) VALUES ('01', ?, 'IVA')"),
                       {QDateTime(QDate(2025, 3, 1), QTime(0, 0))}));
    m_campos = fCamposGenerico(t, gConEmpresas(), QStringLiteral("Select * from Razas"), QStringLiteral("Razas"));
    QCOMPARE(m_campos.size(), 7);
}

void tst_generico::cleanupTestCase() {
    m_datos.reset();
    pCierraSesionPrueba();
}

namespace {
// Builds one condition row. The connector is "." for the first row, "Y" or "O" for later ones, and
// empty where the list ends. The operator is an unchecked index into fOperadoresGenerico(); the
// expected formulas show 0 as =, 1 as contains, 2 as >, 3 as >=, 4 as < and 5 as <=.
clsCondicionGenerica C(const char* conector, const char* campo, int op, const QString& valor) {
    return {QString::fromLatin1(conector), QString::fromUtf8(campo), fOperadoresGenerico()[op], valor};
}

// Codes of the rows a query returns, sorted.
QStringList fCodigos(const QString& sql, const QVariantList& valores) {
    QVector<QVector<QVariant>> m;
    long n = 0;
    // A failed query comes back as a one-item list holding the database message. The comparison
    // then fails and shows the cause, where an empty list could pass for "no rows".
    if (!gConTablas().fDameMatriz(sql, valores, m, n)) return {QStringLiteral("ERROR: ") + gConTablas().fUltimaDescripcion()};
    QStringList r;
    // Takes the first column whatever its name, so a query on Descripcion works too. Duplicates
    // are kept, which lets a caller check the number of rows as well.
    for (const auto& f : m) r << f.value(0).toString();
    r.sort();
    return r;
}
}  // namespace

void tst_generico::filtro_data() {
    QTest::addColumn<QVector<clsCondicionGenerica>>("condiciones");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QStringList>("codigos");

    // Contains ignores case: "ABC" finds 01 and also 03 ("Limusín abc"), and the O adds 02.
    QTest::newRow("contiene O igual") << QVector{C(".", "Nombre", 1, QStringLiteral("ABC")),
                                                 C("O", "Codigo", 0, QStringLiteral("02"))}
                                      << "{Razas.Nombre} LIKE '*ABC*' OR {Razas.Codigo} = '02'"
                                      << QStringList{"01", "02", "03"};
    // The quote is doubled in the formula, where the value is a literal; the bound value on the
    // SQL side has to match the same row.
    QTest::newRow("comilla en el valor") << QVector{C(".", "Nombre", 1, QStringLiteral("O'Neil"))}
                                         << "{Razas.Nombre} LIKE '*O''Neil*'" << QStringList{"04"};
    // As wildcards, "50%_" would also match "Cruce 50 x" in row 05; taken as plain characters it
    // matches 04 alone.
    QTest::newRow("% y _ son letras") << QVector{C(".", "Nombre", 1, QStringLiteral("50%_"))}
                                      << "{Razas.Nombre} LIKE '*50%_*'" << QStringList{"04"};
    // A decimal comma is accepted and written as a point in the formula: "1,2" becomes 1.2, which
    // keeps 01 (1.2) and 03 (1.5).
    QTest::newRow("numero con coma") << QVector{C(".", "GananciaM", 3, QStringLiteral("1,2"))}
                                     << "{Razas.GananciaM} >= 1.2" << QStringList{"01", "03"};
    // Checks both bounds: 500 and 520 pass, since <= includes 520, while 480 and 550 fall outside.
    QTest::newRow("Y entre condiciones") << QVector{C(".", "PesoSalidaM", 2, QStringLiteral("490")),
                                                    C("Y", "PesoSalidaM", 5, QStringLiteral("520"))}
                                         << "{Razas.PesoSalidaM} > 490 AND {Razas.PesoSalidaM} <= 520"
                                         << QStringList{"04", "05"};
    // The empty connector ends the list, so neither that row nor the later one for 05 takes part,
    // although the later one has a valid connector.
    QTest::newRow("para en la fila sin conector")
        << QVector{C(".", "Codigo", 4, QStringLiteral("03")), C("", "Codigo", 0, QStringLiteral("01")),
                   C("O", "Codigo", 0, QStringLiteral("05"))}
        << "{Razas.Codigo} < '03'" << QStringList{"01", "02"};
}

void tst_generico::filtro() {
    QFETCH(QVector<clsCondicionGenerica>, condiciones);
    QFETCH(QString, formula);
    QFETCH(QStringList, codigos);
    clsFiltroGenerico f;
    QString mensaje;
    QVERIFY(fCompilaFiltro(QStringLiteral("Razas"), condiciones, m_campos, f, mensaje));
    QVERIFY(mensaje.isEmpty());
    // the server gives the column names in lower case
    if (m_motor == MotorBD::SQLite) QCOMPARE(f.formula, formula);
    else QCOMPARE(f.formula.toLower(), formula.toLower());
    // the typed values are bound, never part of the SQL text
    for (const clsCondicionGenerica& c : condiciones)
        if (!c.conector.isEmpty()) QVERIFY2(!f.sql.contains(c.valor), qPrintable(f.sql));
    const QString sql = fConsultaFiltrada(QStringLiteral("Select Codigo from Razas"), QStringLiteral("Razas"), f.sql);
    QCOMPARE(fCodigos(sql, f.valores), codigos);

    // the listing's formula, compiled by the report engine, selects the same rows
    QString error;
    PNodoFormula nodo = clsFormulaInforme::fAnaliza(f.formula, error);
    QVERIFY2(nodo, qPrintable(error));
    // The context knows the table but no parameters or named formulas: one lookup reports failure
    // and the other returns a null node. The filter's formula has to compile from fields and
    // literals alone.
    clsContextoFormula ctx;
    ctx.tablas = {QStringLiteral("Razas")};
    ctx.parametro = [](const QString&, bool& ok) {
        ok = false;
        return QVariant();
    };
    ctx.formula = [](const QString&) { return PNodoFormula(); };
    QString sqlFormula;
    QVariantList valoresFormula;
    QVERIFY2(clsFormulaInforme::fCompilaSQL(nodo, gConTablas().fMotor(), ctx, sqlFormula, valoresFormula, error),
             qPrintable(error));
    QCOMPARE(fCodigos(QStringLiteral("Select Codigo from Razas where ") + sqlFormula, valoresFormula), codigos);
}

// Texts are compared exactly, so the leading and trailing blanks in some of them are part of the
// expectation.
void tst_generico::mensajes_data() {
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QVector<clsCondicionGenerica>>("condiciones");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("contiene numero") << "Razas" << QVector{C(".", "GananciaM", 1, QStringLiteral("1"))}
                                     << "No puede usar el operador 'CONTIENE' con numeros ";
    QTest::newRow("fecha mala") << "TipoImp" << QVector{C(".", "FecIniVig", 0, QStringLiteral("31/02/2024"))}
                                << " Formato de Fecha Incorrecto ";
    QTest::newRow("contiene fecha") << "TipoImp" << QVector{C(".", "FecIniVig", 1, QStringLiteral("01/01/2024"))}
                                    << "No puede usar el operador 'CONTIENE' con fechas ";
    // The first condition is valid by itself; one unusable condition rejects the whole list.
    QTest::newRow("campo que no es columna")
        << "Razas" << QVector{C(".", "Codigo", 0, QStringLiteral("01")), C("O", "NoEsColumna", 0, QStringLiteral("1"))}
        << "El campo 'NoEsColumna' no es una columna de la tabla Razas: no se aplica ningún filtro.";
    // The entire text has to be a number; a valid start such as "1,2" is not enough.
    QTest::newRow("texto en campo numerico")
        << "Razas" << QVector{C(".", "GananciaM", 2, QStringLiteral("1,2x"))}
        << "El valor '1,2x' no es un número válido para el campo GananciaM: no se aplica ningún filtro.";
    // Blanks alone count as no number, and the message quotes the value trimmed, as ''.
    QTest::newRow("numero vacio") << "Razas" << QVector{C(".", "PesoSalidaM", 0, QStringLiteral("  "))}
                                  << "El valor '' no es un número válido para el campo PesoSalidaM: no se aplica ningún filtro.";
}

void tst_generico::mensajes() {
    QFETCH(QString, tabla);
    QFETCH(QVector<clsCondicionGenerica>, condiciones);
    QFETCH(QString, mensaje);
    const auto campos = fCamposGenerico(gConTablas(), gConEmpresas(), QStringLiteral("Select * from ") + tabla, tabla);
    clsFiltroGenerico f;
    QString texto;
    QVERIFY(!fCompilaFiltro(tabla, condiciones, campos, f, texto));
    QCOMPARE(texto, mensaje);
    // After a rejection the filter must be empty, so no part of the valid conditions can be
    // applied.
    QVERIFY(f.fVacio());
}

void tst_generico::criterioConWhereYGroupBy() {
    // a date condition, on a criterion that already filters: the conditions stay inside it
    const auto campos = fCamposGenerico(gConTablas(), gConEmpresas(), QStringLiteral("Select * from TipoImp"),
                                        QStringLiteral("TipoImp"));
    clsFiltroGenerico f;
    QString mensaje;
    // "1/06/24", with a one-digit day and a two-digit year, is read as 1 June 2024. Of the two IVA
    // rows, the one from January 2024 is out and the one from March 2025 is in.
    QVERIFY(fCompilaFiltro(QStringLiteral("TipoImp"),
                           {C(".", "FecIniVig", 2, QStringLiteral("1/06/24")), C("O", "Codigo", 0, QStringLiteral("99"))},
                           campos, f, mensaje));
    QCOMPARE(f.formula.toLower(),
             QStringLiteral("{TipoImp.FecIniVig} >  Datetime(Date(2024,06,01)) OR {TipoImp.Codigo} = '99'").toLower());
    const QString criterio = QStringLiteral("Select Descripcion from TipoImp where Codigo = '02'");
    const QString sql = fConsultaFiltrada(criterio, QStringLiteral("TipoImp"), f.sql);
    // And binds tighter than Or, so the conditions must be enclosed: without the parenthesis, the
    // "O" part would select rows regardless of the criterion's own Where.
    QVERIFY(sql.startsWith(criterio + QStringLiteral(" And (")));
    QCOMPARE(fCodigos(sql, f.valores), QStringList());  // the "O" does not reach past Codigo = '02'
    // Both stored rows say IVA, so a single IVA in the result proves that the date condition
    // dropped one.
    QCOMPARE(fCodigos(fConsultaFiltrada(QStringLiteral("Select Descripcion from TipoImp"), QStringLiteral("TipoImp"), f.sql),
                      f.valores),
             QStringList{"IVA"});

    // a grouped criterion becomes a sub-query
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("INSERT INTO GrupoMed (Codigo, Descripcion, CodMed) VALUES "
                                                 "('G1', 'Antibioticos', 'M1'), ('G1', 'Antibioticos', 'M2'), "
                                                 "('G2', 'Vacunas', 'M3')")));
    const QString agrupado = QStringLiteral("Select Codigo,Descripcion from GrupoMed group by Codigo,Descripcion");
    const auto camposGrupo = fCamposGenerico(gConTablas(), gConEmpresas(), agrupado, QStringLiteral("GrupoMed"));
    // The fields come from the query, not from the table: CodMed exists in GrupoMed but is not
    // selected, which leaves two.
    QCOMPARE(camposGrupo.size(), 2);
    QVERIFY(fCompilaFiltro(QStringLiteral("GrupoMed"), {C(".", "Descripcion", 1, QStringLiteral("bio"))}, camposGrupo, f,
                           mensaje));
    const QString sg = fConsultaFiltrada(agrupado, QStringLiteral("GrupoMed"), f.sql);
    // The conditions apply to the grouped result, so the two G1 rows are already one when "bio" is
    // matched and G1 is returned once.
    QVERIFY(sg.startsWith(QStringLiteral("SELECT * FROM (") + agrupado + QStringLiteral(") AS GrupoMed WHERE ")));
    QCOMPARE(fCodigos(sg, f.valores), QStringList{"G1"});
}

void tst_generico::seleccionDelRegistro() {
    const QStringList clave = fClaveTabla(gConEmpresas(), QStringLiteral("TipoImp"));
    QCOMPARE(clave, (QStringList{"Codigo", "FecIniVig"}));
    const auto campos = fCamposGenerico(gConTablas(), gConEmpresas(), QStringLiteral("Select * from TipoImp"),
                                        QStringLiteral("TipoImp"));
    // Rows are keyed by column name in upper case, while the key and the resulting clause use the
    // catalogue's spelling.
    QHash<QString, QVariant> fila;
    fila.insert(QStringLiteral("CODIGO"), QStringLiteral("0'1"));
    fila.insert(QStringLiteral("FECINIVIG"), QDateTime(QDate(2025, 3, 1), QTime(0, 0)));
    const QString sel = pDameElCodigo(clave, campos, fila, false, gConTablas());
    // The code's quote is doubled because these values are written into the text, not bound. The
    // date literal comes from the connection, as its form depends on the engine.
    QCOMPARE(sel, QStringLiteral(" Where Codigo = '0''1' And FecIniVig = ") +
                      gConTablas().fFechaSQL(QDateTime(QDate(2025, 3, 1), QTime(0, 0))));
    // With the flag set for a new record, the row's values are ignored and each key column is
    // tested for null.
    QCOMPARE(pDameElCodigo(clave, campos, fila, true, gConTablas()),
             QStringLiteral(" Where Codigo Is NULL  And FecIniVig Is NULL "));
    // the selection names exactly the row
    fila.insert(QStringLiteral("CODIGO"), QStringLiteral("01"));
    QCOMPARE(fCodigos(QStringLiteral("Select Descripcion from TipoImp") + pDameElCodigo(clave, campos, fila, false, gConTablas()), {}),
             QStringList{"IVA"});
    // a key column the list does not hold is passed over (a group's list names the group alone)
    QCOMPARE(pDameElCodigo({QStringLiteral("Codigo"), QStringLiteral("NoEsta")}, campos, fila, false, gConTablas()),
             QStringLiteral(" Where Codigo = '01'"));

    // a table without a key in the catalogue gives no selection at all
    QVERIFY(fClaveTabla(gConEmpresas(), QStringLiteral("PesoMaximo")).isEmpty());
    QVERIFY(fClaveTabla(gConEmpresas(), QStringLiteral("NoEsta")).isEmpty());
    // An empty key must give an empty text, not a bare Where, whichever way the flag is set.
    QVERIFY(pDameElCodigo({}, campos, fila, false, gConTablas()).isEmpty());
    QVERIFY(pDameElCodigo({}, campos, fila, true, gConTablas()).isEmpty());
}

// A row holding one key column blank names no row: the other columns alone would pick
// the first of several rows (two rates of one code) or another row's key (a blank number as 0).
void tst_generico::seleccionSinValorDeClave_data() {
    QTest::addColumn<QStringList>("clave");
    QTest::addColumn<QVariantList>("valores");  // name, value, name, value...
    const QVariant nulo;
    // Codigo = '01' alone would match both the 2024 and the 2025 rate.
    QTest::newRow("fecha en blanco") << QStringList{"Codigo", "FecIniVig"}
                                     << QVariantList{"CODIGO", "01", "FECINIVIG", nulo};
    QTest::newRow("codigo en blanco") << QStringList{"Codigo", "FecIniVig"}
                                      << QVariantList{"CODIGO", nulo, "FECINIVIG",
                                                      QDateTime(QDate(2025, 3, 1), QTime(0, 0))};
    QTest::newRow("numero en blanco") << QStringList{"Id"} << QVariantList{"ID", nulo};
}

void tst_generico::seleccionSinValorDeClave() {
    QFETCH(QStringList, clave);
    QFETCH(QVariantList, valores);
    auto campos = fCamposGenerico(gConTablas(), gConEmpresas(), QStringLiteral("Select * from TipoImp"),
                                  QStringLiteral("TipoImp"));
    // Adds a numeric field by hand for the "Id" case. Were it absent from the list, the column
    // would be passed over as unknown and the blank number would not be tested.
    campos << clsCampoGenerico{QStringLiteral("Id"), TipoJet::Largo, 4};
    QHash<QString, QVariant> fila;
    for (int i = 0; i + 1 < valores.size(); i += 2) fila.insert(valores[i].toString(), valores[i + 1]);
    QCOMPARE(pDameElCodigo(clave, campos, fila, false, gConTablas()), QString());
    // a new record is still named by its whole key
    QVERIFY(pDameElCodigo(clave, campos, fila, true, gConTablas()).contains(QStringLiteral(" Is NULL ")));
}

// A thousand conditions joined by O (a user picking rows one by one), with a Y inside: the list
// and the listing's formula select exactly the rows named.
void tst_generico::milCondiciones() {
    QVector<clsCondicionGenerica> condiciones;
    for (int i = 0; i < 1000; ++i) {
        // Conditions 300 and 700 name real rows, 02 and 04; the others, such as X5, match nothing.
        const QString codigo = i == 300 ? QStringLiteral("02") : i == 700 ? QStringLiteral("04") : QStringLiteral("X%1").arg(i);
        condiciones << C(i == 0 ? "." : "O", "Codigo", 0, codigo);
    }
    // Lands right after the condition for 04 and must bind to that one alone. Row 04 weighs 500
    // and passes >= 500; row 02 weighs 480 and would be lost if the Y applied to everything before
    // it.
    condiciones.insert(701, C("Y", "PesoSalidaM", 3, QStringLiteral("500")));
    clsFiltroGenerico f;
    QString mensaje;
    QVERIFY(fCompilaFiltro(QStringLiteral("Razas"), condiciones, m_campos, f, mensaje));
    // One bound value per condition: the thousand codes plus the weight.
    QCOMPARE(f.valores.size(), 1001);
    const QString sql = fConsultaFiltrada(QStringLiteral("Select Codigo from Razas"), QStringLiteral("Razas"), f.sql);
    QCOMPARE(fCodigos(sql, f.valores), (QStringList{"02", "04"}));

    QString error;
    // The long formula has to get through the report engine's parser and SQL compiler too, and the
    // context this time sets no parameter or formula lookups.
    PNodoFormula nodo = clsFormulaInforme::fAnaliza(f.formula, error);
    QVERIFY2(nodo, qPrintable(error));
    clsContextoFormula ctx;
    ctx.tablas = {QStringLiteral("Razas")};
    QString sqlFormula;
    QVariantList valoresFormula;
    QVERIFY2(clsFormulaInforme::fCompilaSQL(nodo, gConTablas().fMotor(), ctx, sqlFormula, valoresFormula, error),
             qPrintable(error));
    QCOMPARE(fCodigos(QStringLiteral("Select Codigo from Razas where ") + sqlFormula, valoresFormula),
             (QStringList{"02", "04"}));
}

void tst_generico::anchosDeColumna() {
    // The width does not follow the length alone: 4, 20 and 35 characters give 120, 300 and 350,
    // that is 30, 15 and 10 per character, while a 13-character descripcion gets 780.
    QCOMPARE(fAnchoColumnaGenerico(QStringLiteral("Codigo"), 4), 120);
    QCOMPARE(fAnchoColumnaGenerico(QStringLiteral("Nombre"), 20), 300);
    QCOMPARE(fAnchoColumnaGenerico(QStringLiteral("descripcion"), 13), 780);
    QCOMPARE(fAnchoColumnaGenerico(QStringLiteral("Nombre"), 35), 350);
    QCOMPARE(pTraduceCampo(QStringLiteral("Año")), QStringLiteral("Anio"));
}

// The same tests on the embedded back-end and, when a test server is named, on the server.
int main(int argc, char** argv) {
    // A single application object serves both runs, since Qt allows one at a time; the test object
    // is new for each engine, so no fields or data carry over.
    QApplication app(argc, argv);
    int r = 0;
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_generico t(motor);
        // Results are combined with or, so a failure on the first engine still gives a nonzero
        // exit code when the second passes or is skipped.
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_generico.moc"
