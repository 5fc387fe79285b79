// Value helpers of Rutinas: short dates, years, months between dates, typed numbers, rounding,
// tax identifiers, EAN-13, last word, support files and the first free code of a master table.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "clsDatosPrueba.h"
#include "clsMensajesGuion.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"

// Runs value helpers and database helpers over rows of input and expected result.
// initTestCase_data repeats the class for each back-end, and init skips on the second one whatever
// reads no database. Database tests begin with fPreparaCarpeta, which builds one data folder per
// back-end, opens a session on farm 07 and keeps it in m_datos. Tables and global configuration
// are shared between tests, so a test clears the rows it is about to fill, and one that changes
// Explotacion puts it back to 07.
class tst_rutinas : public QObject {
    Q_OBJECT

private:
    // Century of the current year, such as 20, which the expected dates of validaFecha_data put
    // before a two-digit year.
    static QString siglo() { return QString::number(QDate::currentDate().year()).left(2); }

private slots:
    void initTestCase_data();
    void init();
    void cleanupTestCase();
    void validaFecha_data();
    void validaFecha();
    void anioCompleto_data();
    void anioCompleto();
    void mesesEntre_data();
    void mesesEntre();
    void valorNumero_data();
    void valorNumero();
    void quitaMiles();
    void redondea_data();
    void redondea();
    void validaNif_data();
    void validaNif();
    void validaNifVacioYControlDesconocido();
    void formateaNif_data();
    void formateaNif();
    void ean13_data();
    void ean13();
    void ultimaPalabra_data();
    void ultimaPalabra();
    void extraeRecurso();
    void espacioLibre();
    void esSqlServer_data();
    void esSqlServer();

    // on a data folder of farm 07
    void primerCodigoLibre_data();
    void primerCodigoLibre();
    void primerCodigoLibreTablaDesconocida();
    void primerCodigoLibreTodosUsados();
    void dameComunidad_data();
    void dameComunidad();
    void nifSoloAviso();
    void existeFormulario();
    void opcionesEmpresa();

private:
    // Makes the three database files with the tables these helpers read and opens farm 07.
    bool fPreparaCarpeta();
    // Folder and session shared by the database tests. It is empty until the first of them asks
    // for it, and again after a failed build.
    std::unique_ptr<clsDatosPrueba> m_datos;
};

// The helpers that read the databases run on both back-ends; the others once.
void tst_rutinas::initTestCase_data() {
    // A global column: Qt Test runs every test function once per row, and QFETCH_GLOBAL reads the
    // current one.
    QTest::addColumn<MotorBD>("motor");
    QTest::newRow("sqlite") << MotorBD::SQLite;
    QTest::newRow("postgresql") << MotorBD::PostgreSQL;
}

// Runs before each test function and each of its data rows, so a skip here spares the test body.
void tst_rutinas::init() {
    QFETCH_GLOBAL(MotorBD, motor);
    if (motor == MotorBD::SQLite) return;
    const QByteArray prueba = QTest::currentTestFunction();
    // A new test that reads a database must be added to this list, or it will be skipped on
    // PostgreSQL.
    static const QList<QByteArray> deDatos{"primerCodigoLibre", "primerCodigoLibreTablaDesconocida",
                                          "primerCodigoLibreTodosUsados", "dameComunidad",
                                          "nifSoloAviso", "existeFormulario", "opcionesEmpresa"};
    if (!deDatos.contains(prueba)) QSKIP("reads no database: run on the embedded back-end");
    // A machine without a test server skips these tests instead of failing them.
    if (!clsDatosPrueba::fHayServidor()) QSKIP("no PostgreSQL test server (PRADOMAR_TEST_PG not set)");
}

// Builds the folder in a local object and hands it to m_datos only once the session is open, so a
// half-built folder is never reused. It reports failure by its result, which every caller checks
// with QVERIFY before going on.
bool tst_rutinas::fPreparaCarpeta() {
    QFETCH_GLOBAL(MotorBD, motor);
    // The folder is reused with whatever rows the tests before left in it.
    if (m_datos && m_datos->fMotor() == motor) return true;
    // The folder of the other back-end is released first, so that two are never alive together.
    m_datos.reset();
    auto datos = std::make_unique<clsDatosPrueba>(motor);
    if (!datos->fValida() || !datos->fCreaFicheros({QStringLiteral("07")})) return false;
    // the few tables these helpers read, as the farms, shared and farm files have them
    QStringList empresa{QStringLiteral("Codigo TEXT"), QStringLiteral("ProcesOpci15 TEXT")};
    // Adds 18 pairs of option columns to the two above, 38 in all. The names are numbered from 1,
    // with no leading zero.
    for (int n = 1; n <= 18; ++n)
        empresa << QStringLiteral("DeseaOpci%1 TEXT").arg(n) << QStringLiteral("NombreOpci%1 TEXT").arg(n);
    const QList<QPair<QString, QStringList>> ficheros{
        {QStringLiteral("Empresas.db"),
         {QStringLiteral("CREATE TABLE Explotaciones (Id INTEGER PRIMARY KEY, Nombre TEXT, Comunidad TEXT)"),
          QStringLiteral("CREATE TABLE Empresa (") + empresa.join(QStringLiteral(", ")) + QStringLiteral(")"),
          QStringLiteral("CREATE TABLE Formulario (Codigo TEXT PRIMARY KEY, Descripcion TEXT)"),
          QStringLiteral("INSERT INTO Formulario VALUES ('frmConsFicTratam', 'Tratamientos')")}},
        {QStringLiteral("Tablas.db"),
         {QStringLiteral("CREATE TABLE Razas (Codigo TEXT PRIMARY KEY, Nombre TEXT)"),
          QStringLiteral("CREATE TABLE subGrupoGastos (Codigo TEXT, Subcodigo TEXT)")}},
        {QStringLiteral("Fiches07.db"),
         {QStringLiteral("CREATE TABLE Lotes (Codigo TEXT, IdExp TEXT, PRIMARY KEY (Codigo, IdExp))")}},
    };
    for (const auto& [fichero, sentencias] : ficheros) {
        // The connection lasts for one file only and is gone before fAbreSesion opens the session
        // on the same files.
        clsConexionBD con;
        if (!con.fAbreBD(datos->fRuta(fichero))) return false;
        for (const QString& sql : sentencias)
            if (!con.fEjecuta(sql)) {
                // The caller sees only false, so the statement and the database error are written
                // out here.
                qWarning() << sql << con.fUltimaDescripcion();
                return false;
            }
    }
    // Comes after the tables have been made, so the session opens on complete files.
    if (!datos->fAbreSesion(QStringLiteral("07"))) return false;
    m_datos = std::move(datos);
    return true;
}

void tst_rutinas::cleanupTestCase() { m_datos.reset(); }

void tst_rutinas::esSqlServer_data() {
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<bool>("servidor");
    QTest::newRow("unidad") << "C:\\" << false;
    // Two leading backslashes name a network share, which is still a file and not a database
    // server.
    QTest::newRow("red") << "\\\\servidor\\recurso\\Tablas.mdb" << false;
    QTest::newRow("carpeta") << "/home/granja/datos/Tablas.db" << false;
    // Ends in Tablas.db like the folder row, so the pgsql: start has to make the difference.
    QTest::newRow("servidor") << "pgsql:host=servidor dbname=pradomar/Tablas.db" << true;
}

void tst_rutinas::esSqlServer() {
    QFETCH(QString, ruta);
    QFETCH(bool, servidor);
    // The path belongs to the session the other tests use, so it is kept here and put back after
    // the check.
    const QString antes = gSesion().con.rutaTablas;
    gSesion().con.rutaTablas = ruta;
    QCOMPARE(fEsSqlServer(), servidor);
    gSesion().con.rutaTablas = antes;
}

void tst_rutinas::primerCodigoLibre_data() {
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<int>("longitud");
    QTest::addColumn<bool>("porExplotacion");
    // For Lotes each entry also names its farm: 3@08 is code 3 of farm 08.
    QTest::addColumn<QStringList>("codigos");  // "code" or "code@farm" for the farm table
    QTest::addColumn<QString>("libre");
    // 3 is the first gap in 1, 2, 4, and the length 3 pads it to 003. The stored codes carry no
    // zeros, so they are compared by value and not as text.
    QTest::newRow("hueco") << "Razas" << 3 << false << QStringList{"1", "2", "4"} << "003";
    QTest::newRow("con ceros") << "Razas" << 3 << false << QStringList{"001", "002", "003"} << "004";
    QTest::newRow("tabla vacia") << "Razas" << 2 << false << QStringList{} << "01";
    // Length 0 means no padding. The capitals check that the table is found whatever the case of
    // its name.
    QTest::newRow("sin mascara") << "RAZAS" << 0 << false << QStringList{"1"} << "2";
    // Only 1 counts as used. Letters, zero, negatives, decimals and a number too long for two
    // digits neither take a place nor stop the search.
    QTest::newRow("codigos no numericos o fuera de rango")
        << "Razas" << 2 << false << QStringList{"AB", "1", "0", "99999", "-3", "2.5"} << "02";
    // Every row gets main code 3, and 03 must still be free, so the search looks at the sub-code
    // column.
    QTest::newRow("subgrupos por subcodigo") << "SubGrupoGastos" << 2 << false
                                             << QStringList{"1", "2"} << "03";
    // Code 3 is taken on farm 08 only, so it is still free on farm 07.
    QTest::newRow("por explotacion") << "Lotes" << 3 << true
                                     << QStringList{"1@07", "2@07", "3@08"} << "003";
    QTest::newRow("otra explotacion no cuenta") << "Lotes" << 3 << true
                                                << QStringList{"1@08", "2@08"} << "001";
}

void tst_rutinas::primerCodigoLibre() {
    QVERIFY(fPreparaCarpeta());
    QFETCH(QString, tabla);
    QFETCH(int, longitud);
    QFETCH(bool, porExplotacion);
    QFETCH(QStringList, codigos);
    QFETCH(QString, libre);
    clsConexionBD& con = porExplotacion ? gConFiches() : gConTablas();
    // Gives the name as the database has it. The check that it is not empty must come before the
    // DELETE, because a table name cannot be a bound parameter and is joined into the statement.
    const QString nombre = con.fNombreTabla(tabla);
    QVERIFY(!nombre.isEmpty());
    // The data rows share one folder, so the codes of the previous row have to go first.
    QVERIFY(con.fEjecuta(QStringLiteral("DELETE FROM ") + nombre));
    // The case is ignored because the data row writes SubGrupoGastos and the table is called
    // subGrupoGastos.
    const bool subgrupos = nombre.compare(QLatin1String("subGrupoGastos"), Qt::CaseInsensitive) == 0;
    for (const QString& c : codigos) {
        if (porExplotacion) {
            const QStringList partes = c.split(QLatin1Char('@'));
            QVERIFY(con.fEjecuta(QStringLiteral("INSERT INTO Lotes (Codigo, IdExp) VALUES (?, ?)"),
                                 {partes[0], partes[1]}));
        } else if (subgrupos) {
            // the main code is kept apart from the free sub-code
            QVERIFY(con.fEjecuta(QStringLiteral("INSERT INTO subGrupoGastos (Codigo, Subcodigo) VALUES (?, ?)"),
                                 {QStringLiteral("3"), c}));
        } else {
            QVERIFY(con.fEjecuta(QStringLiteral("INSERT INTO Razas (Codigo) VALUES (?)"), {c}));
        }
    }
    // Receives the name as the data row spells it, not the resolved one, so the helper has to find
    // the table by itself.
    QCOMPARE(fPrimerCodigoLibre(tabla, longitud, porExplotacion), libre);
}

void tst_rutinas::primerCodigoLibreTablaDesconocida() {
    QVERIFY(fPreparaCarpeta());
    QCOMPARE(fPrimerCodigoLibre(QStringLiteral("NoExiste"), 3, false), QString());
    // A text that is no table name gives an empty result and must not be run as SQL; the next line
    // proves that Razas still exists.
    QCOMPARE(fPrimerCodigoLibre(QStringLiteral("Razas; DROP TABLE Razas"), 3, false), QString());
    QVERIFY(gConTablas().fExisteTabla(QStringLiteral("Razas")));
    // a shared table has no rows of the farm
    QCOMPARE(fPrimerCodigoLibre(QStringLiteral("Razas"), 3, true), QString());
}

void tst_rutinas::primerCodigoLibreTodosUsados() {
    QVERIFY(fPreparaCarpeta());
    clsConexionBD& con = gConTablas();
    QVERIFY(con.fEjecuta(QStringLiteral("DELETE FROM Razas")));
    // A recursive query fills 1 to 9999 in a single statement, which both back-ends accept,
    // instead of 9999 separate inserts.
    QVERIFY2(con.fEjecuta(QStringLiteral("INSERT INTO Razas (Codigo) WITH RECURSIVE n(i) AS "
                                         "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9999) "
                                         "SELECT CAST(i AS TEXT) FROM n")),
             qPrintable(con.fUltimaDescripcion()));
    // Four digits end at 9999, so with all of them used there is no free code and the result is
    // empty.
    QCOMPARE(fPrimerCodigoLibre(QStringLiteral("Razas"), 4, false), QString());
    QVERIFY(con.fEjecuta(QStringLiteral("DELETE FROM Razas WHERE Codigo = ?"), {QStringLiteral("9999")}));
    // Freeing the very last code shows that the search includes the upper limit.
    QCOMPARE(fPrimerCodigoLibre(QStringLiteral("Razas"), 4, false), QStringLiteral("9999"));
    // Leaves the table empty, since the folder passes on to the next test.
    QVERIFY(con.fEjecuta(QStringLiteral("DELETE FROM Razas")));
}

void tst_rutinas::dameComunidad_data() {
    QTest::addColumn<QString>("explotacion");
    QTest::addColumn<QString>("comunidad");
    // The farm is text with a leading zero and the Id is a number, so 07 must find row 7 and not
    // row 70.
    QTest::newRow("07 es el id 7") << "07" << "1";
    QTest::newRow("70") << "70" << "2";
    // Zeros are dropped on both sides: farm 08 finds Id 8, and its community 02 comes back as 2.
    QTest::newRow("ceros a la izquierda") << "08" << "2";
    // An empty community, one that is no number and a farm without a row all give 0.
    QTest::newRow("vacia") << "09" << "0";
    QTest::newRow("no numerica") << "10" << "0";
    QTest::newRow("sin fila") << "55" << "0";
}

void tst_rutinas::dameComunidad() {
    QVERIFY(fPreparaCarpeta());
    QFETCH(QString, explotacion);
    QFETCH(QString, comunidad);
    clsConexionBD& con = gConEmpresas();
    QVERIFY(con.fEjecuta(QStringLiteral("DELETE FROM Explotaciones")));
    const QList<QPair<int, QString>> filas{{7, "1"}, {70, "2"}, {8, "02"}, {9, ""}, {10, "X"}};
    for (const auto& f : filas)
        QVERIFY(con.fEjecuta(QStringLiteral("INSERT INTO Explotaciones (Id, Nombre, Comunidad) VALUES (?, ?, ?)"),
                             {f.first, QStringLiteral("Granja"), f.second}));
    gConfiguracion().Explotacion = explotacion;
    // The result is kept and the farm put back before comparing, because a failed QCOMPARE leaves
    // the method at once and would hand the wrong farm to the next test.
    const QString r = fDameComunidad();
    gConfiguracion().Explotacion = QStringLiteral("07");
    QCOMPARE(r, comunidad);
}

void tst_rutinas::nifSoloAviso() {
    QVERIFY(fPreparaCarpeta());
    clsConexionBD& con = gConEmpresas();
    QVERIFY(con.fEjecuta(QStringLiteral("DELETE FROM Empresa")));
    // With this row a wrong identifier is reported but accepted. It applies because its Codigo is
    // the open farm.
    QVERIFY(con.fEjecuta(QStringLiteral("INSERT INTO Empresa (Codigo, ProcesOpci15) VALUES (?, ?)"),
                         {QStringLiteral("07"), QStringLiteral("A6")}));
    clsMensajesGuion mensajes;
    QString nif = QStringLiteral("12345678A");
    // Starts false, so the acceptance checked below has to come from the call.
    bool ok = false;
    QList<clsDialogo> avisos;
    // The right letter for 12345678 is Z, so this one is wrong.
    pValidaNif(QStringLiteral("ES"), nif, ok, avisos);
    QVERIFY(ok);  // warned and accepted
    QCOMPARE(avisos.size(), 1);
    QCOMPARE(avisos.first().mensaje, QStringLiteral("Nif incorrecto"));
    // a correct one says nothing
    nif = QStringLiteral("12345678Z");
    pValidaNif(QStringLiteral("ES"), nif, ok, avisos);
    QVERIFY(ok);
    // The list is added to and never cleared by the call, so the count is still that of the first
    // warning.
    QCOMPARE(avisos.size(), 1);

    // the option of another farm's company does not count
    QVERIFY(con.fEjecuta(QStringLiteral("UPDATE Empresa SET Codigo = ?"), {QStringLiteral("08")}));
    nif = QStringLiteral("12345678A");
    pValidaNif(QStringLiteral("ES"), nif, ok, avisos);
    // Without an option row for farm 07 the same identifier is refused, and no notice is added.
    QVERIFY(!ok);
    QCOMPARE(avisos.size(), 1);
    QVERIFY(mensajes.dialogos().isEmpty());
    QVERIFY(con.fEjecuta(QStringLiteral("DELETE FROM Empresa")));
}

void tst_rutinas::existeFormulario() {
    QVERIFY(fPreparaCarpeta());
    // The row comes from fPreparaCarpeta, not from this test.
    QVERIFY(fExisteFormulario(QStringLiteral("frmConsFicTratam")));
    QVERIFY(!fExisteFormulario(QStringLiteral("frmConsRecetas")));
    // Joined into the SQL, these quotes would make the condition true for every row. The text has
    // to be compared as a plain code that matches none.
    QVERIFY(!fExisteFormulario(QStringLiteral("x' OR '1'='1")));
}

void tst_rutinas::opcionesEmpresa() {
    QVERIFY(fPreparaCarpeta());
    clsConexionBD& con = gConEmpresas();
    QVERIFY(con.fEjecuta(QStringLiteral("DELETE FROM Empresa")));
    QVERIFY(con.fEjecuta(
        QStringLiteral("INSERT INTO Empresa (Codigo, DeseaOpci1, NombreOpci1, DeseaOpci7, NombreOpci7, "
                       "DeseaOpci9, NombreOpci9, DeseaOpci12, NombreOpci12) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {QStringLiteral("07"), QStringLiteral("S"), QStringLiteral("Ruta"), QStringLiteral("S"),
         QStringLiteral("Cuenta"), QStringLiteral("N"), QStringLiteral("Banco"), QStringLiteral("S"),
         QStringLiteral("Zona")}));

    QList<clsOpcionEmpresa> opciones;
    // Prov covers options 7 to 12, so index 0 is option 7 and index 5 is option 12. Option 1 is
    // filled in above to show that it does not slip in.
    QVERIFY(fDameOpcionesEmpresa(QStringLiteral("Prov"), opciones));
    QCOMPARE(opciones.size(), 6);
    QVERIFY(opciones[0].visible);
    QCOMPARE(opciones[0].nombre, QStringLiteral("Cuenta"));
    // Index 2 is option 9: it has a name, but its N keeps it hidden.
    QVERIFY(!opciones[2].visible);
    QVERIFY(opciones[5].visible);
    QCOMPARE(opciones[5].nombre, QStringLiteral("Zona"));
    // A group with no options of its own gives false.
    QVERIFY(!fDameOpcionesEmpresa(QStringLiteral("Otro"), opciones));

    // on a form: labels from index 2, fields from index 0
    QObject forma;
    // Plain QObject items stand in for labels and fields, since only their visible and text
    // properties are used. forma is their parent and deletes them when the test ends.
    QList<QObject*> etiquetas, campos;
    for (int i = 0; i < 8; ++i) {
        auto* e = new QObject(&forma);
        // Everything starts hidden, so a control found visible was shown by the call.
        e->setProperty("visible", false);
        etiquetas << e;
        auto* c = new QObject(&forma);
        c->setProperty("visible", false);
        campos << c;
    }
    // Option n of the group goes to label 2 + n and field 0 + n. Option 7 lands on label 2 and
    // field 0, and option 12 on label 7 and field 5.
    pMuestraOpcionesEmpresa(QStringLiteral("Prov"), etiquetas, campos, 2, 0);
    // Labels 0 and 1 lie before the starting index and stay hidden; 3 to 6 belong to options 8 to
    // 11, which are not switched on.
    const QList<bool> vistas{false, false, true, false, false, false, false, true};
    for (int i = 0; i < 8; ++i) QCOMPARE(etiquetas[i]->property("visible").toBool(), vistas[i]);
    QCOMPARE(etiquetas[2]->property("text").toString(), QStringLiteral("Cuenta"));
    QCOMPARE(etiquetas[7]->property("text").toString(), QStringLiteral("Zona"));
    QVERIFY(campos[0]->property("visible").toBool());
    QVERIFY(!campos[1]->property("visible").toBool());
    QVERIFY(campos[5]->property("visible").toBool());

    // another farm has no company row: nothing is shown
    gConfiguracion().Explotacion = QStringLiteral("08");
    // Clie is asked here, but farm 08 has no row at all, which is enough for false.
    QVERIFY(!fDameOpcionesEmpresa(QStringLiteral("Clie"), opciones));
    gConfiguracion().Explotacion = QStringLiteral("07");
    QVERIFY(con.fEjecuta(QStringLiteral("DELETE FROM Empresa")));
}

void tst_rutinas::validaFecha_data() {
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<bool>("correcto");
    QTest::addColumn<QString>("resultado");
    const QString s = siglo();
    QTest::newRow("vacio") << "" << true << "";
    // The layout is chosen by length: six characters are read as ddmmyy and get the century and
    // the slashes.
    QTest::newRow("ddmmyy") << "010208" << true << "01/02/" + s + "08";
    QTest::newRow("d/mm/yy") << "1/02/08" << true << "01/02/" + s + "08";
    // Eight characters, the same as 01022008 below: only the slashes tell a short year from a full
    // one.
    QTest::newRow("dd/mm/yy") << "01/02/08" << true << "01/02/" + s + "08";
    QTest::newRow("ddmmyyyy") << "01022008" << true << "01/02/2008";
    QTest::newRow("d/mm/yyyy") << "1/02/2008" << true << "01/02/2008";
    QTest::newRow("completa") << "29/02/2008" << true << "29/02/2008";
    // Dots and blanks at the end are removed before the length is looked at.
    QTest::newRow("puntos y blancos finales") << "01/02/2008. ." << true << "01/02/2008";
    // A refused date keeps the text as typed, so the user can correct it.
    QTest::newRow("mes 13") << "01/13/2008" << false << "01/13/2008";
    // Its six characters lead to the ddmmyy layout, where the slashes fall on digit places.
    QTest::newRow("1/2/08 leido como ddmmyy") << "1/2/08" << false << "1/2/08";
    QTest::newRow("29 febrero no bisiesto") << "29/02/2009" << false << "29/02/2009";
    QTest::newRow("longitud 5") << "1/2/8" << false << "1/2/8";
    QTest::newRow("mes 00") << "010008" << false << "010008";
    QTest::newRow("otro separador") << "01-02-2008" << false << "01-02-2008";
}

void tst_rutinas::validaFecha() {
    QFETCH(QString, tecleado);
    QFETCH(bool, correcto);
    QFETCH(QString, resultado);
    QString texto = tecleado;
    // Starts as the opposite of the expected value, so the test fails if the call does not set it.
    bool ok = !correcto;
    pValidaFecha(texto, ok);
    QCOMPARE(ok, correcto);
    QCOMPARE(texto, resultado);
}

void tst_rutinas::anioCompleto_data() {
    QTest::addColumn<QString>("anio");
    QTest::addColumn<QString>("resultado");
    // Blanks count as empty and give the working year, which the test sets to 2011.
    QTest::newRow("vacio es el ejercicio") << "  " << "2011";
    QTest::newRow("5") << "5" << "2005";
    // Up to 98, two digits are placed in the 2000s; 99 is only padded with zeros to four digits,
    // as 150 is.
    QTest::newRow("98") << "98" << "2098";
    QTest::newRow("99") << "99" << "0099";
    QTest::newRow("2010") << "2010" << "2010";
    QTest::newRow("150") << "150" << "0150";
}

void tst_rutinas::anioCompleto() {
    QFETCH(QString, anio);
    QFETCH(QString, resultado);
    gConfiguracion().Ejercicio = QStringLiteral("2011");
    QString a = anio;
    QCOMPARE(fAnioCompleto(a), resultado);
    // The year is both returned and written back into the argument, and the two must agree.
    QCOMPARE(a, resultado);
}

void tst_rutinas::mesesEntre_data() {
    QTest::addColumn<QDate>("inicio");
    QTest::addColumn<QDate>("fin");
    QTest::addColumn<double>("meses");
    // From January to March is two months, less one because day 15 comes before day 20.
    QTest::newRow("dia anterior") << QDate(2009, 1, 20) << QDate(2009, 3, 15) << 1.0;
    QTest::newRow("mismo dia") << QDate(2009, 1, 20) << QDate(2009, 3, 20) << 2.0;
    // November 2008 to February 2010 is 15 months, less one because day 1 comes before day 30.
    QTest::newRow("cambio de anio") << QDate(2008, 11, 30) << QDate(2010, 2, 1) << 14.0;
    QTest::newRow("misma fecha") << QDate(2009, 5, 5) << QDate(2009, 5, 5) << 0.0;
    // An end before the start gives 0, not a negative count.
    QTest::newRow("fin anterior") << QDate(2009, 5, 5) << QDate(2009, 1, 1) << 0.0;
    // The last day of February does not complete the month, because 28 is still less than 31.
    QTest::newRow("menos de un mes") << QDate(2009, 1, 31) << QDate(2009, 2, 28) << 0.0;
}

void tst_rutinas::mesesEntre() {
    QFETCH(QDate, inicio);
    QFETCH(QDate, fin);
    QFETCH(double, meses);
    // The end date is the first argument, the reverse of the column order.
    QCOMPARE(fMesesEntre(fin, inicio), meses);
}

void tst_rutinas::valorNumero_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<double>("valor");
    // The dot separates thousands and the comma decimals, whatever the system locale.
    QTest::newRow("miles y decimales") << "1.234,5" << 1234.5;
    QTest::newRow("decimales") << "12,5" << 12.5;
    QTest::newRow("millones") << "1.234.567" << 1234567.0;
    // Blanks are allowed around the sign as well as at both ends.
    QTest::newRow("negativo con blancos") << " - 1.000,25 " << -1000.25;
    // Reading stops at the first text after the number; with no number in front the result is 0,
    // as in the next row.
    QTest::newRow("texto tras el numero") << "12,5 kg" << 12.5;
    QTest::newRow("sin numero") << "kg" << 0.0;
    QTest::newRow("vacio") << "" << 0.0;
}

void tst_rutinas::valorNumero() {
    QFETCH(QString, texto);
    QFETCH(double, valor);
    QCOMPARE(fValorNumero(texto), valor);
}

void tst_rutinas::quitaMiles() {
    // A comma with nothing after it is dropped, while real decimals keep theirs. The result is
    // still text in the Spanish form, not a number.
    QCOMPARE(fQuitaMiles(QStringLiteral("1.234.567,")), QStringLiteral("1234567"));
    QCOMPARE(fQuitaMiles(QStringLiteral("1.234,50")), QStringLiteral("1234,50"));
}

void tst_rutinas::redondea_data() {
    QTest::addColumn<double>("valor");
    QTest::addColumn<int>("decimales");
    QTest::addColumn<double>("resultado");
    // Halves go away from zero on both sides: -2.5 gives -3 and 2.5 gives 3.
    QTest::newRow("-2.5 a 0") << -2.5 << 0 << -3.0;
    QTest::newRow("2.5 a 0") << 2.5 << 0 << 3.0;
    // 1.25 has an exact binary form, so this is a true half and not one blurred by the storage of
    // the number.
    QTest::newRow("1.25 a 1") << 1.25 << 1 << 1.3;
    QTest::newRow("-1.25 a 1") << -1.25 << 1 << -1.3;
    QTest::newRow("1.234 a 2") << 1.234 << 2 << 1.23;
    // A negative count works as 0: 7.6 becomes 8, whereas rounding to hundreds would give 0.
    QTest::newRow("decimales negativos") << 7.6 << -2 << 8.0;
    QTest::newRow("cero") << 0.0 << 3 << 0.0;
}

void tst_rutinas::redondea() {
    QFETCH(double, valor);
    QFETCH(int, decimales);
    QFETCH(double, resultado);
    double v = valor;
    pRedondea(v, decimales);
    // QCOMPARE allows a tiny difference between doubles, so 1.3 need not match to the last bit.
    QCOMPARE(v, resultado);
}

void tst_rutinas::validaNif_data() {
    QTest::addColumn<QString>("pais");
    QTest::addColumn<QString>("nif");
    QTest::addColumn<bool>("correcto");
    QTest::addColumn<QString>("normalizado");
    // 12345678 divided by 23 leaves 14, which stands for Z. The hyphen is removed before the
    // check.
    QTest::newRow("con guion") << "ES" << "12345678-Z" << true << "12345678Z";
    QTest::newRow("minuscula") << "ES" << "12345678z" << true << "12345678Z";
    QTest::newRow("letra equivocada") << "ES" << "12345678A" << false << "12345678A";
    // The leading zero is removed and the identifier still refused, although the shortened text is
    // the one accepted in the first row.
    QTest::newRow("cero inicial acorta") << "ES" << "012345678Z" << false << "12345678Z";
    // Without its letter it is refused and filled with blanks to ten characters.
    QTest::newRow("sin letra") << "ES" << "12345678" << false << "12345678  ";
    QTest::newRow("caracter invalido") << "ES" << "1234.5678Z" << false << "1234.5678Z";
    // X counts as 0, so 1234567 divided by 23 leaves 19, which stands for L.
    QTest::newRow("extranjero residente") << "ES" << "X1234567L" << true << "X1234567L";
    QTest::newRow("extranjero letra mala") << "ES" << "X1234567A" << false << "X1234567A";
    // The digits 2826000 give the control 8, written here as its letter H; A58818501 below carries
    // its control as a digit.
    QTest::newRow("sociedad letra") << "ES" << "Q2826000H" << true << "Q2826000H";
    QTest::newRow("sociedad cifra") << "ES" << "A58818501" << true << "A58818501";
    // A sum that ends in 0 gives control 10, which may be written as 0 or as J; both rows must
    // pass.
    QTest::newRow("sociedad control 10 es 0") << "ES" << "B00000000" << true << "B00000000";
    QTest::newRow("sociedad control 10 es J") << "ES" << "B0000000J" << true << "B0000000J";
    QTest::newRow("sociedad mala") << "ES" << "A58818502" << false << "A58818502";
    // The tenth character is cut off before the check, so the nine left are the correct company
    // identifier above.
    QTest::newRow("sociedad se corta a 9") << "ES" << "A588185011" << true << "A58818501";
    QTest::newRow("sociedad sin cifras") << "ES" << "AB1234567" << false << "AB1234567 ";
    // Only the hyphen is removed; the plus sign stays, makes the identifier wrong, and blanks fill
    // it to ten.
    QTest::newRow("blanco inicial interno") << "ES" << "-+1234" << false << "+1234     ";
    // Outside ES nothing is checked or changed, not even the small letters.
    QTest::newRow("otro pais sin comprobar") << "FR" << "cualquiera" << true << "cualquiera";
}

void tst_rutinas::validaNif() {
    QFETCH(QString, pais);
    QFETCH(QString, nif);
    QFETCH(bool, correcto);
    QFETCH(QString, normalizado);
    clsMensajesGuion mensajes;  // a wrong identifier shows no message without the company option
    QString n = nif;
    bool ok = !correcto;
    QList<clsDialogo> avisos;
    pValidaNif(pais, n, ok, avisos);
    QCOMPARE(ok, correcto);
    QCOMPARE(n, normalizado);
    // A refusal is told only by ok. Adding a notice is left to the cases in the next test and in
    // nifSoloAviso.
    QCOMPARE(avisos.size(), 0);
    QCOMPARE(mensajes.dialogos().size(), 0);
}

void tst_rutinas::validaNifVacioYControlDesconocido() {
    clsMensajesGuion mensajes;
    QString n;
    bool ok = false;
    QList<clsDialogo> avisos;
    pValidaNif(QStringLiteral("ES"), n, ok, avisos);
    // An empty identifier is accepted, yet it leaves a notice.
    QVERIFY(ok);
    QCOMPARE(avisos.size(), 1);
    QCOMPARE(avisos.at(0).mensaje, QStringLiteral("Nif incorrecto"));
    QCOMPARE(avisos.at(0).titulo, QStringLiteral("Atención"));
    QCOMPARE(avisos.at(0).icono, Icono::Informacion);
    QVERIFY(avisos.at(0).cajaSimple);

    // "*" in place of the letter asks for it: the letter is told and the identifier refused
    n = QStringLiteral("12345678*");
    pValidaNif(QStringLiteral("ES"), n, ok, avisos);
    QVERIFY(!ok);
    // The notice of the empty identifier is still in the list, so this is the second.
    QCOMPARE(avisos.size(), 2);
    QCOMPARE(avisos.last().mensaje, QStringLiteral("Letra de control Z"));
    QCOMPARE(avisos.last().titulo, QStringLiteral("Atención : "));
    QVERIFY(mensajes.dialogos().isEmpty());
}

void tst_rutinas::formateaNif_data() {
    QTest::addColumn<QString>("nif");
    QTest::addColumn<QString>("resultado");
    // The symbols go and a zero is added in front to reach ten characters.
    QTest::newRow("personal") << "12.345.678-Z" << "012345678Z";
    // The small letter stays small: this helper only lays the text out and does not normalise it
    // as pValidaNif does.
    QTest::newRow("corto") << "1234-a" << "000001234a";
    // An identifier that starts with a letter is filled with blanks on the left, not with zeros.
    QTest::newRow("sociedad") << "B-1234567" << "  B1234567";
    // Ñ is dropped like a symbol, so what remains starts with a digit and is filled with a zero.
    QTest::newRow("acentos fuera") << "Ñ12345678Z" << "012345678Z";
    // Too long a text keeps its last ten characters.
    QTest::newRow("largo") << "123456789012" << "3456789012";
    QTest::newRow("nada que mostrar") << "--" << "          ";
}

void tst_rutinas::formateaNif() {
    QFETCH(QString, nif);
    QFETCH(QString, resultado);
    pFormateaNif(nif);
    QCOMPARE(nif, resultado);
}

void tst_rutinas::ean13_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<bool>("correcto");
    // The first twelve digits, weighted 1 and 3 in turn, add up to 89, and 1 completes the next
    // ten.
    const QString bueno = QStringLiteral("4006381333931");
    QTest::newRow("correcto") << bueno << true;
    // Raises each digit by one in turn, with 9 going to 0. The sum moves by 1, 3, 9 or 27, never
    // by a multiple of ten, so every change must be noticed, including one in the control digit.
    for (int i = 0; i < 13; ++i) {
        QString malo = bueno;
        malo[i] = QLatin1Char(char('0' + (bueno[i].digitValue() + 1) % 10));
        QTest::newRow(qPrintable(QStringLiteral("cifra %1 cambiada").arg(i + 1))) << malo << false;
    }
    // A sum of 0 needs control 0, not 10.
    QTest::newRow("control 0") << "0000000000000" << true;
    // Five zeros go in front. The weighted sum is then 60, which fits the final 0.
    QTest::newRow("corto se rellena con ceros") << "12345670" << true;
    // Empty text is refused and not filled up, since thirteen zeros would pass as in the row
    // above.
    QTest::newRow("vacio") << "" << false;
}

void tst_rutinas::ean13() {
    QFETCH(QString, codigo);
    QFETCH(bool, correcto);
    bool ok = !correcto;
    pCompruebaEAN13(codigo, ok);
    QCOMPARE(ok, correcto);
}

void tst_rutinas::ultimaPalabra_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("resultado");
    QTest::newRow("varias") << "  Juan  Perez Gomez  " << "Gomez";
    // A single word gives an empty text: the result is the last word only when another comes
    // before it.
    QTest::newRow("una") << " Juan " << "";
    QTest::newRow("vacio") << "" << "";
}

void tst_rutinas::ultimaPalabra() {
    QFETCH(QString, texto);
    QFETCH(QString, resultado);
    pUltimaPalabra(texto);
    QCOMPARE(texto, resultado);
}

void tst_rutinas::extraeRecurso() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Read straight from the program's resources, as the reference for the copies made below.
    QFile recurso(fPrefijoRecursos() + QStringLiteral("prueba.txt"));
    QVERIFY(recurso.open(QIODevice::ReadOnly));
    const QByteArray contenido = recurso.readAll();
    const QString destino = dir.filePath(QStringLiteral("prueba.txt"));

    // an existing file is left as it was
    {
        QFile f(destino);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Three times as long as the resource, so that an overwrite which did not shorten the file
        // would leave a tail and fail the later comparison. The block closes the file before the
        // helper looks at it.
        f.write(QByteArray(contenido.size() * 3, 'x'));
    }
    // False here means that nothing was extracted, not that something went wrong.
    QVERIFY(!fExtraeRecursoSiFalta(dir.path(), QStringLiteral("prueba.txt")));
    QFile f(destino);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray(contenido.size() * 3, 'x'));
    // Closed so that the same object can open the replaced file again.
    f.close();

    // a longer file is replaced by exactly the resource
    QVERIFY(fExtraeRecurso(dir.path(), QStringLiteral("prueba.txt")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), contenido);
    f.close();

    // With the file gone, the same call that returned false above has to extract it.
    QVERIFY(QFile::remove(destino));
    QVERIFY(fExtraeRecursoSiFalta(dir.path(), QStringLiteral("prueba.txt")));
    QVERIFY(QFile::exists(destino));

    QVERIFY(!fExtraeRecurso(dir.path(), QStringLiteral("no_existe.txt")));
    // A missing resource must not leave an empty file behind, which fExtraeRecursoSiFalta would
    // later take for a good one.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("no_existe.txt"))));
    // The target folder has to exist; it is not created.
    QVERIFY(!fExtraeRecurso(dir.filePath(QStringLiteral("falta/carpeta")), QStringLiteral("prueba.txt")));
    // A name that climbs out of the target folder is refused.
    QVERIFY(!fExtraeRecurso(dir.path(), QStringLiteral("../prueba.txt")));
}

void tst_rutinas::espacioLibre() {
    QTemporaryDir dir;
    const qint64 libre = fEspacioLibre(dir.path());
    // Only the sign is checked, because the free space changes while the test runs.
    QVERIFY(libre > 0);
    // a folder still to be made counts on its parent's volume
    QVERIFY(fEspacioLibre(dir.filePath(QStringLiteral("a/b/c"))) > 0);
}

// A core application is enough, since no test opens a window; the form in opcionesEmpresa is made
// of plain objects.
QTEST_GUILESS_MAIN(tst_rutinas)
#include "tst_rutinas.moc"
