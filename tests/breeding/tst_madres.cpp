// The dam record class and the dam exit dates on a data folder made by the program's first
// start, on both back-ends: a calf attached to its dam (card, calving, calf line, twins, the
// dam of another farm), the checks of a dam with their questions, the sanitation and premium
// dates, and the exit dates recomputed from the history and the census.

#include <QtTest>

#include "breeding/BajasMadres.h"
#include "breeding/clsMadres.h"
#include "clsFilasPrueba.h"
#include "clsMaestrosPrueba.h"
#include "clsMensajesGuion.h"
#include "clsPreguntasPrueba.h"
#include "common/Globales.h"
#include "common/Preguntas.h"
#include "schema/Esquema.h"
#include "schema/OperacionesEsquema.h"
#include "platform/TextoFuente.h"

namespace {

// Parses day/month/year text, the same form in which the expected rows of the tests spell their
// dates. Text that does not fit gives an invalid QDate. The insert helpers turn an invalid
// optional date into SQL NULL, but birth dates are bound as they come, so those must be real
// dates.
QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

// The list serves twice: initTestCase creates these tables in farm 02's file, and init empties
// them in both farms' files. A test that writes to a further table needs it added here, or its
// rows stay behind for the tests that follow.
const char* const kTablas[] = {"CabMadres", "LinMadres", "HistPartos", "LinPrima", "LinSanea", "ParamMadres",
                               "Ganado", "HistGana"};

}  // namespace

// One object runs the whole suite against one back-end. The data folder is built once, but init
// empties the tables before each test function and before each data row, so a test finds only the
// rows it inserts itself through the private helpers. Qt Test finds the slots by name, and pairs a
// function with its "_data" slot the same way, so both names must change together.
class tst_madres : public QObject {
    Q_OBJECT
public:
    explicit tst_madres(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void anadeMadres();
    void fueraDelCenso();
    void otraExplotacion();
    void compruebaMadre_data();
    void compruebaMadre();
    void edadDeLaUltimaLinea();
    void edadSinLeer();
    void yaTieneMadre();
    void insertMadresTramos();
    void ultimoPartoYDatos();
    void bajasMadres_data();
    void bajasMadres();

private:
    // The four insert helpers check with QVERIFY, which on failure returns from the helper only.
    // The test is then marked as failed, yet its body goes on with the row absent, so the first
    // reported failure is the one to look at.
    void pGanado(clsConexionBD& con, const QString& farm, const QString& codigo, const QDate& nacimiento,
                 const QString& sexo, const QDate& alta = {}, const QDate& baja = {});
    void pHistoria(const QString& codigo, const QString& ab, const QDate& alta, const QString& guia,
                   const QDate& baja = {}, const QString& sexo = QStringLiteral("H"), const QDate& nac = {});
    void pCard(clsConexionBD& con, const QString& farm, const QString& codigo, const QDate& nacimiento,
               const QDate& alta = {}, const QDate& ultimo = {});
    void pParametros(int edad, int intervalo, const QDate& sanea = {}, const QDate& prima = {});
    // Declared before m_otra, so it is destroyed after it: the file m_otra stands for lies in the
    // folder this object provides.
    std::unique_ptr<clsDatosPrueba> m_datos;
    std::unique_ptr<clsConexionBD> m_otra;  // the file of farm 02
    MotorBD m_motor;
    // Source of the NumRegis values in pHistoria. It grows through the whole run and is not reset
    // by init, so two history lines of one run do not share a number.
    int m_linea = 0;
};

void tst_madres::initTestCase() {
    // A skip in initTestCase makes Qt Test leave out all test functions of this object without
    // counting a failure, so a machine with no server still passes.
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
        QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
    QString error;
    m_datos = fCreaDatosMaestros(error, m_motor);
    QVERIFY2(m_datos, qPrintable(error));
    // a second farm's file with the tables of the breeding herd
    m_otra = std::make_unique<clsConexionBD>();
    // The file name carries the farm code: otraExplotacion sets only mIdExp to 02 and then expects
    // the class's rows in this very file.
    QVERIFY2(m_otra->fCreaBD(m_datos->fRuta(QStringLiteral("Fiches02.db"))), qPrintable(m_otra->fUltimaDescripcion()));
    for (const char* t : kTablas) QVERIFY2(fCreaTabla(*m_otra, *fTablaDeclarada(S(t))), t);
    m_otra->pCierraBD();
}

void tst_madres::cleanupTestCase() {
    // The connection goes first because its file lies in the folder of m_datos. After a skipped or
    // failed initTestCase the pointers may be null, and resetting a null pointer does nothing.
    m_otra.reset();
    m_datos.reset();
    pCierraSesionPrueba();
}

void tst_madres::init() {
    // The helpers and most tests take the farm from this setting, and a clsMadres whose mIdExp is
    // left unset writes its rows under it, so it has to be in place before any row is inserted.
    gConfiguracion().Explotacion = QString::fromLatin1(kExplotacionPrueba);
    for (const char* t : kTablas) QVERIFY(gConFiches().fEjecuta(QStringLiteral("DELETE FROM ") + S(t)));
    clsConexionBD otra;
    QVERIFY(otra.fAbreBD(m_datos->fRuta(QStringLiteral("Fiches02.db"))));
    for (const char* t : kTablas) QVERIFY(otra.fEjecuta(QStringLiteral("DELETE FROM ") + S(t)));
}

void tst_madres::pGanado(clsConexionBD& con, const QString& farm, const QString& codigo, const QDate& nacimiento,
                         const QString& sexo, const QDate& alta, const QDate& baja) {
    // The fixed values are part of the tests' expectations: anadeMadres looks for the sire T1, the
    // weight 40, the guide G9 and the rest in the rows copied from here. NumAbre is the last four
    // characters of the code, so ES0001 gives 0001, while the four-character ES10 gives ES10
    // unchanged.
    QVERIFY2(con.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, FechaNac, Macho, Raza, CodPadre, TotalPeso, "
                            "GuiaAlta, FechaAlt, FechaBaj, Procedencia, NumLote, Observa, SerieLote, RazaTrabajo, TipoAnimal) "
                            "VALUES (?, ?, ?, ?, ?, '01', 'T1', 40, 'G9', ?, ?, 'P1', 'L1', 'obs', 'S1', 'RT', 'TA')"),
                          {codigo, codigo.right(4), farm, nacimiento, sexo, alta.isValid() ? QVariant(alta) : QVariant(),
                           baja.isValid() ? QVariant(baja) : QVariant()}),
             qPrintable(con.fUltimaDescripcion()));
}

void tst_madres::pHistoria(const QString& codigo, const QString& ab, const QDate& alta, const QString& guia,
                           const QDate& baja, const QString& sexo, const QDate& nac) {
    // Raised before the insert, so the first line of a run gets 1. NumHoja stays at 1, which
    // leaves NumRegis alone to tell the lines apart.
    ++m_linea;
    // The line goes to the main file under the configured farm. An exit is written as a second
    // line with "B" that repeats the entry date and guide of its "A" line and adds the exit date,
    // as bajasMadres does for its stays.
    QVERIFY2(gConFiches().fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, IdExp, Codigo, Alta_Baja, FechaAlta, GuiaAlta, "
                                     "FechaBaja, Sexo, FecNac) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                   {m_linea, gConfiguracion().Explotacion, codigo, ab, alta, guia,
                                    baja.isValid() ? QVariant(baja) : QVariant(), sexo,
                                    nac.isValid() ? QVariant(nac) : QVariant()}),
             qPrintable(gConFiches().fUltimaDescripcion()));
}

void tst_madres::pCard(clsConexionBD& con, const QString& farm, const QString& codigo, const QDate& nacimiento,
                       const QDate& alta, const QDate& ultimo) {
    // With no last calving date given the column stays NULL, so a date found there afterwards was
    // put there by the code under test.
    QVERIFY2(con.fEjecuta(S("INSERT INTO CabMadres (Codigo, IdExp, FechaNac, FecAlta, FecUltParto, MadeSN) "
                            "VALUES (?, ?, ?, ?, ?, 'S')"),
                          {codigo, farm, nacimiento, alta.isValid() ? QVariant(alta) : QVariant(),
                           ultimo.isValid() ? QVariant(ultimo) : QVariant()}),
             qPrintable(con.fUltimaDescripcion()));
}

void tst_madres::pParametros(int edad, int intervalo, const QDate& sanea, const QDate& prima) {
    const QString farm = gConfiguracion().Explotacion;
    // The farm code fills both codigo and IdExp. A test that does not call this helper runs with
    // no parameters row at all, which is a case of its own in compruebaMadre.
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ParamMadres (codigo, EdadMadre, EdadParto, FecSanea, FecPrima, IdExp) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                                  {farm, edad, intervalo, sanea.isValid() ? QVariant(sanea) : QVariant(),
                                   prima.isValid() ? QVariant(prima) : QVariant(), farm}));
}

// A calf of the census attached to a dam with a card; again nothing; a twin gets a calf line
// only; a dam in the census without a card gets one copied from her census row.
void tst_madres::anadeMadres() {
    // Records the dialogs raised while it is in scope. The test ends by requiring that there were
    // none, which shows that attaching a calf runs without asking or telling the user anything.
    clsMensajesGuion mensajes;
    clsConexionBD& f = gConFiches();
    const QString farm = gConfiguracion().Explotacion;
    pCard(f, farm, S("ES01"), D("01/01/2020"));
    pGanado(f, farm, S("ES02"), D("10/03/2024"), S("M"), D("10/03/2024"));
    pGanado(f, farm, S("ES03"), D("10/03/2024"), S("H"), D("10/03/2024"));
    clsMadres m;
    m.mCodMadre = S("ES01");
    m.mCodHijo = S("ES02");
    m.mFecNac = S("10/03/2024");
    QVERIFY(m.fAnadeMadres());
    QCOMPARE(fFilasTexto(f, S("SELECT FecUltParto FROM CabMadres WHERE Codigo = 'ES01'")), (QVector<QStringList>{{"10/03/2024"}}));
    const auto partos = S("SELECT NumMadre, FecCubricion, TipoCubricion, FecParto, Macho, FecControl, Estado, FecAborto, "
                          "Vivos, Muertos, Adoptados, Retirados, FecPrevParto, Raza, Pureza, IdExp FROM HistPartos");
    // The dates are derived from the calving on 10/03/2024: the covering lies 280 days before it,
    // on 04/06/2023, and the control 80 days after the covering, on 23/08/2023. The sire T1 and
    // the breed 01 come from the calf's census row.
    const QVector<QStringList> esperado{{"ES01", "04/06/2023", "01", "10/03/2024", "T1", "23/08/2023", "S", "", "1", "0", "0",
                                         "0", "10/03/2024", "01", "100", farm}};
    QCOMPARE(fFilasTexto(f, partos), esperado);
    const auto crias = S("SELECT Codigo, CodHijo, FecNac, Sexo, PrimaSN, DSOA, Raza, PesoNac, Pureza, FecDestete, "
                         "PesoDestete, IdExp FROM LinMadres ORDER BY CodHijo");
    // Weaning is set 150 days after birth: 10/03/2024 gives 07/08/2024. The census weight of 40
    // fills both the birth and the weaning weight, and the guide G9 lands in DSOA.
    QCOMPARE(fFilasTexto(f, crias), (QVector<QStringList>{{"ES01", "ES02", "10/03/2024", "M", "N", "G9", "01", "40", "100",
                                                      "07/08/2024", "40", farm}}));
    // again: nothing added
    QVERIFY(m.fAnadeMadres());
    QCOMPARE(fCuentaFilas(f, S("HistPartos")), 1);
    QCOMPARE(fCuentaFilas(f, S("LinMadres")), 1);
    // a twin: a calf line only; the calving keeps its counts
    m.mCodHijo = S("ES03");
    // The same dam and the same birth date with another calf code: the calving already exists, so
    // only LinMadres grows. Vivos therefore stays at 1 although two calves now hang on that
    // calving.
    QVERIFY(m.fAnadeMadres());
    QCOMPARE(fFilasTexto(f, partos), esperado);
    QCOMPARE(fCuentaFilas(f, S("LinMadres")), 2);

    // a dam of the census without a card: the card is copied from her census row
    pGanado(f, farm, S("ES10"), D("01/02/2021"), S("H"), D("05/05/2021"));
    pGanado(f, farm, S("ES11"), D("01/04/2024"), S("M"), D("01/04/2024"));
    clsMadres n;
    n.mCodMadre = S("ES10");
    n.mCodHijo = S("ES11");
    n.mFecNac = S("01/04/2024");
    QVERIFY(n.fAnadeMadres());
    // The card repeats the census row, exit date included, which is empty here because she has
    // none. What does not come from that row is the last calving, 01/04/2024, taken from the calf,
    // and the sanitation and premium flags, which start as N.
    QCOMPARE(fFilasTexto(f, S("SELECT Codigo, FechaNac, SaneamientoSN, FecSane, Raza, PrimaSN, FecAlta, DSOA, Procedencia, Lote, "
                         "NumAbre, Sexo, MadeSN, FecUltParto, Observaciones, IdExp, SerieLote, RazaTrabajo, TipoAnimal, "
                         "FechaBaja FROM CabMadres WHERE Codigo = 'ES10'")),
             (QVector<QStringList>{{"ES10", "01/02/2021", "N", "", "01", "N", "05/05/2021", "G9", "P1", "L1", "ES10", "H", "S",
                                    "01/04/2024", "obs", farm, "S1", "RT", "TA", ""}}));
    QCOMPARE(mensajes.dialogos().size(), 0);
}

// A dam that left the census gets no card, a calf outside the census no rows; both succeed.
void tst_madres::fueraDelCenso() {
    clsMensajesGuion mensajes;
    clsConexionBD& f = gConFiches();
    pGanado(f, gConfiguracion().Explotacion, S("ES02"), D("10/03/2024"), S("M"));
    clsMadres m;
    m.mCodMadre = S("ES50");
    m.mCodHijo = S("ES02");
    m.mFecNac = S("10/03/2024");
    // ES50 has neither a card nor a census row, so there is nothing to copy a card from. The
    // calving and the calf line are still written, since they need only the calf's census row.
    QVERIFY(m.fAnadeMadres());
    QCOMPARE(fCuentaFilas(f, S("CabMadres")), 0);
    QCOMPARE(fCuentaFilas(f, S("HistPartos")), 1);
    QCOMPARE(fCuentaFilas(f, S("LinMadres")), 1);
    m.mCodHijo = S("ES99");
    // A new date on purpose: with 10/03/2024 the calving would already exist, and an unchanged
    // count in HistPartos would not show that a calf outside the census adds none.
    m.mFecNac = S("11/03/2024");
    QVERIFY(m.fAnadeMadres());
    QCOMPARE(fCuentaFilas(f, S("HistPartos")), 1);
    QCOMPARE(fCuentaFilas(f, S("LinMadres")), 1);
}

// A calf on a line of farm 02 is linked in farm 02's file, under its code.
void tst_madres::otraExplotacion() {
    clsMensajesGuion mensajes;
    clsConexionBD otra;
    QVERIFY(otra.fAbreBD(m_datos->fRuta(QStringLiteral("Fiches02.db"))));
    pCard(otra, S("02"), S("ES01"), D("01/01/2020"));
    pGanado(otra, S("02"), S("ES02"), D("10/03/2024"), S("M"));
    // Closed before the class works on the same file and opened again afterwards, so the checks
    // below read what was stored, not the state of a connection held open meanwhile.
    otra.pCierraBD();
    clsMadres m;
    m.mIdExp = S("02");
    m.mCodMadre = S("ES01");
    m.mCodHijo = S("ES02");
    m.mFecNac = S("10/03/2024");
    QVERIFY(m.fAnadeMadres());
    // The main file must stay untouched: the farm set in mIdExp decides where the rows go, not the
    // configured one.
    QCOMPARE(fCuentaFilas(gConFiches(), S("LinMadres")), 0);
    QVERIFY(otra.fAbreBD(m_datos->fRuta(QStringLiteral("Fiches02.db"))));
    QCOMPARE(fFilasTexto(otra, S("SELECT Codigo, CodHijo, IdExp FROM LinMadres")), (QVector<QStringList>{{"ES01", "ES02", "02"}}));
    QCOMPARE(fFilasTexto(otra, S("SELECT NumMadre, IdExp FROM HistPartos")), (QVector<QStringList>{{"ES01", "02"}}));
    QCOMPARE(fFilasTexto(otra, S("SELECT FecUltParto FROM CabMadres")), (QVector<QStringList>{{"10/03/2024"}}));
}

void tst_madres::compruebaMadre_data() {
    // Only a row with -1 runs without a parameters row. A minimum of 0 is a real value that is met
    // at once, which lets each row bring up one question alone.
    QTest::addColumn<int>("edad");          // -1: no parameters
    QTest::addColumn<int>("intervalo");
    QTest::addColumn<QString>("sexo");
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QString>("ultimaCria");
    QTest::addColumn<QList<int>>("respuestas");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<bool>("resultado");
    // The expected texts hold worked figures. She is born on 15/03/2022, so on 14/03/2024 she has
    // 23 full months, one short of 24; a day later she reaches 24 and no question is put. A change
    // to the dates or the minimum of a row has to be carried into these texts.
    const QString edad = S("¡ATENCIÓN! CROTAL SIN EDAD SUFICIENTE PARA ASIGNARLE UNA CRÍA.\nEDAD MÍNIMA 24, EDAD DE CROTAL Nº "
                           "ES01 23 MESES \n¿DESEA CONTINUAR (S/N)?");
    const QString tiempo = S("¡ATENCIÓN! EL CROTAL NO HA SOBREPASADO EL TIEMPO MÍNIMO DE PARTO.\nTIEMPO MÍNIMO 10, TIEMPO "
                             "ACTUAL DE CROTAL Nº ES01 5 MESES \n¿DESEA CONTINUAR (S/N)?");
    QTest::newRow("un día antes de la edad, No") << 24 << 0 << "H" << "14/03/2024" << "" << QList<int>{Boton::No}
                                                 << QStringList{edad} << false;
    QTest::newRow("un día antes de la edad, Sí") << 24 << 0 << "H" << "14/03/2024" << "" << QList<int>{Boton::Si}
                                                 << QStringList{edad} << true;
    QTest::newRow("justo la edad") << 24 << 0 << "H" << "15/03/2024" << "" << QList<int>{} << QStringList{} << true;
    // From 10/03/2024 to 10/08/2024 are five full months. Against a minimum of 10 that raises the
    // question; against 5, in the next row, it is enough, since reaching the minimum counts as
    // meeting it.
    QTest::newRow("cinco meses tras la cría") << 0 << 10 << "H" << "10/08/2024" << "10/03/2024" << QList<int>{Boton::Si}
                                              << QStringList{tiempo} << true;
    QTest::newRow("intervalo cumplido") << 0 << 5 << "H" << "10/08/2024" << "10/03/2024" << QList<int>{} << QStringList{}
                                        << true;
    QTest::newRow("macho, No") << 0 << 0 << "M" << "10/08/2024" << "" << QList<int>{Boton::No}
                               << QStringList{S("Este crotal no es HEMBRA \n¿Desea Continuar (S/N)?")} << false;
    // This text is an error left in the object and not a question, so there is no answer to script
    // and the check simply fails.
    QTest::newRow("sin parámetros") << -1 << 0 << "H" << "10/08/2024" << "" << QList<int>{}
                                    << QStringList{S("Debe definir los Parámetros de las madres")} << false;
}

void tst_madres::compruebaMadre() {
    QFETCH(int, edad);
    QFETCH(int, intervalo);
    QFETCH(QString, sexo);
    QFETCH(QString, referencia);
    QFETCH(QString, ultimaCria);
    QFETCH(QList<int>, respuestas);
    QFETCH(QStringList, textos);
    QFETCH(bool, resultado);
    if (edad >= 0) pParametros(edad, intervalo);
    // One open stay, with the birth date on the history line, because the check takes the age from
    // there. No census row is needed.
    pHistoria(S("ES01"), S("A"), D("15/03/2022"), S("G1"), {}, sexo, D("15/03/2022"));
    if (!ultimaCria.isEmpty())
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LinMadres (Codigo, CodHijo, FecNac, IdExp) VALUES ('ES01', 'ES09', ?, ?)"),
                                      {QDate::fromString(ultimaCria, QStringLiteral("dd/MM/yyyy")),
                                       gConfiguracion().Explotacion}));
    clsMensajesGuion mensajes;  // the check shows nothing itself
    clsPreguntasPrueba preguntas;
    preguntas.respuestas = respuestas;
    clsMadres m;
    m.mCodMadre = S("ES01");
    m.mFecAlta = referencia;
    QCOMPARE(m.fCompruebaMadre(preguntas), resultado);
    // Each scripted answer must have been used up, so a question that was expected but never put
    // fails here even if the result happens to be right.
    QVERIFY(preguntas.respuestas.isEmpty());
    for (const clsPregunta& p : preguntas.puestas) {
        QCOMPARE(p.titulo, S("ATENCIÓN"));
        QCOMPARE(p.icono, Icono::Aviso);
    }
    // Questions and stored errors are joined into one list, so a row needs a single column of
    // texts, and an unexpected error fails the row just as an unexpected question does.
    QCOMPARE(preguntas.textos() + m.pSueltaErrores(), textos);
    QVERIFY(mensajes.dialogos().isEmpty());
}

// The dam's age counts from the birth date of her latest history line, whatever order the
// lines were stored in: an earlier stay's line with another date does not count.
void tst_madres::edadDeLaUltimaLinea() {
    pParametros(24, 0);
    // The trap: counted from this older line she would have 64 months on 10/08/2024, well above
    // 24, and no question would appear. Counted from the line of 2023 she has 16, because the 17th
    // month is complete only on 15/08/2024.
    pHistoria(S("ES01"), S("A"), D("15/03/2019"), S("G0"), D("01/06/2019"), S("H"), D("15/03/2019"));
    pHistoria(S("ES01"), S("A"), D("15/03/2023"), S("G1"), {}, S("H"), D("15/03/2023"));
    clsMensajesGuion mensajes;
    clsPreguntasPrueba preguntas;
    preguntas.respuestas = {Boton::No};
    clsMadres m;
    m.mCodMadre = S("ES01");
    m.mFecAlta = S("10/08/2024");
    QVERIFY(!m.fCompruebaMadre(preguntas));
    QVERIFY(mensajes.dialogos().isEmpty());
    QCOMPARE(preguntas.textos(),
             QStringList{S("¡ATENCIÓN! CROTAL SIN EDAD SUFICIENTE PARA ASIGNARLE UNA CRÍA.\nEDAD MÍNIMA 24, EDAD DE "
                           "CROTAL Nº ES01 16 MESES \n¿DESEA CONTINUAR (S/N)?")});
}

// The dam's birth date cannot be read (a session table of that name without the column stands
// before the file's): the check ends with the read's error and puts no question on an age it
// does not know.
void tst_madres::edadSinLeer() {
    pParametros(24, 0);
    clsConexionBD& con = gConFiches();
    // The session table has no FecNac column, so reading the birth date fails in the query itself,
    // which is a different case from finding no row.
    QVERIFY2(con.fCreaTablaSesion(S("HistGana"), {S("Codigo VARCHAR(20)"), S("Sexo VARCHAR(1)"), S("IdExp VARCHAR(3)")}),
             qPrintable(con.fUltimaDescripcion()));
    clsMensajesGuion mensajes;
    clsPreguntasPrueba preguntas;
    clsMadres m;
    m.mCodMadre = S("ES01");
    m.mFecAlta = S("10/08/2024");
    // The result and the errors are kept in locals so that the session table can be dropped before
    // the first check on them. A failing QVERIFY leaves the function at once, and the table would
    // go on hiding the real HistGana from the tests that follow, init's DELETE included.
    const bool admite = m.fCompruebaMadre(preguntas);
    const QStringList errores = m.pSueltaErrores();
    QVERIFY(con.fBorraTablaSesion(S("HistGana")));
    QVERIFY(!admite);
    QVERIFY(preguntas.puestas.isEmpty());
    QCOMPARE(errores.size(), 1);
    QVERIFY2(errores.first().contains(S("Error en la búsqueda de Fecha nacimiento del Código ES01")),
             qPrintable(errores.first()));
    QVERIFY(mensajes.dialogos().isEmpty());
}

void tst_madres::yaTieneMadre() {
    clsMensajesGuion mensajes;
    clsMadres m;
    m.mCodHijo = S("ES02");
    QVERIFY(!m.fYaTieneMadre());
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LinMadres (Codigo, CodHijo, IdExp) VALUES ('ES01', 'ES02', ?)"),
                                  {gConfiguracion().Explotacion}));
    QVERIFY(m.fYaTieneMadre());
    QVERIFY(mensajes.dialogos().isEmpty());
    // Two calls were made and one message is there, so the first call, which found no dam, left no
    // error behind.
    QCOMPARE(m.pSueltaErrores(), QStringList{S("Este crotal ya tiene asignada una madre ")});
}

// Twice with the same parameters: one sanitation line, one premium line; the card marked.
void tst_madres::insertMadresTramos() {
    clsMensajesGuion mensajes;
    clsConexionBD& f = gConFiches();
    const QString farm = gConfiguracion().Explotacion;
    // The date of each event comes from the parameters, not from the animal. On the reference date
    // 20/06/2024 ES0001 has 27 full months, above the minimum of 24, so she gets a card although
    // none was inserted.
    pParametros(24, 10, D("01/06/2024"), D("15/06/2024"));
    pGanado(f, farm, S("ES0001"), D("15/03/2022"), S("H"), D("15/03/2022"));
    pHistoria(S("ES0001"), S("A"), D("15/03/2022"), S("G1"), {}, S("H"), D("15/03/2022"));
    clsMadres m;
    m.mCodMadre = S("ES0001");
    m.mFecAlta = S("20/06/2024");
    m.mFecNac = S("15/03/2022");
    QVERIFY(m.fInsertMadresTramos());
    QVERIFY(m.fInsertMadresTramos());
    QCOMPARE(fFilasTexto(f, S("SELECT Codigo, NumAbre, FecSanea FROM LinSanea")),
             (QVector<QStringList>{{"ES0001", "0001", "01/06/2024"}}));
    QCOMPARE(fFilasTexto(f, S("SELECT Codigo, NumAbre, FecPrima FROM LinPrima")),
             (QVector<QStringList>{{"ES0001", "0001", "15/06/2024"}}));
    // She has no calves, so her own birth date, 15/03/2022, stands as the last calving. The
    // sanitation and premium dates are on the card together with their flags set to S.
    QCOMPARE(fFilasTexto(f, S("SELECT FecUltParto, FecSane, SaneamientoSN, FecPrima, PrimaSN FROM CabMadres")),
             (QVector<QStringList>{{"15/03/2022", "01/06/2024", "S", "15/06/2024", "S"}}));
    // a female below the minimum age gets no card
    pGanado(f, farm, S("ES0002"), D("15/03/2024"), S("H"));
    pHistoria(S("ES0002"), S("A"), D("15/03/2024"), S("G1"), {}, S("H"), D("15/03/2024"));
    // The same object goes on with mFecAlta still at 20/06/2024, when this female has three full
    // months. Being too young is no failure: the call returns true and the single card is still
    // that of ES0001.
    m.mCodMadre = S("ES0002");
    m.mFecNac = S("15/03/2024");
    QVERIFY(m.fInsertMadresTramos());
    QCOMPARE(fCuentaFilas(f, S("CabMadres")), 1);
    QCOMPARE(mensajes.dialogos().size(), 0);
}

void tst_madres::ultimoPartoYDatos() {
    clsMensajesGuion mensajes;
    clsConexionBD& f = gConFiches();
    const QString farm = gConfiguracion().Explotacion;
    pCard(f, farm, S("ES01"), D("01/01/2020"), {}, D("10/03/2024"));
    clsMadres m;
    m.mCodMadre = S("ES01");
    // The date is worked out anew from the calf lines and is not kept as a maximum: the stored
    // 10/03/2024 goes back to 01/01/2020, and then forward to 02/02/2023 once a calf line exists.
    m.pUtilFecUltParto();  // no calves left: her own birth date
    QCOMPARE(fFilasTexto(f, S("SELECT FecUltParto FROM CabMadres")), (QVector<QStringList>{{"01/01/2020"}}));
    QVERIFY(f.fEjecuta(S("INSERT INTO LinMadres (Codigo, CodHijo, FecNac, IdExp) VALUES ('ES01', 'ES05', ?, ?)"),
                       {D("02/02/2023"), farm}));
    m.pUtilFecUltParto();
    QCOMPARE(fFilasTexto(f, S("SELECT FecUltParto FROM CabMadres")), (QVector<QStringList>{{"02/02/2023"}}));
    // Starts at -1, which no count of months gives here, so the value checked below must have been
    // set by the call. From 02/02/2023 to 01/03/2024 are 12 full months; the 13th is complete a
    // day later.
    int meses = -1;
    m.mFecAlta = S("01/03/2024");
    QCOMPARE(m.fFecultParto(meses), S("02/02/2023"));
    QCOMPARE(meses, 12);
    // the animal's own card takes its breeding data
    m.mCodHijo = S("ES01");
    m.mCodAsoc1 = S("A1");
    // The apostrophe must come back unchanged. It would end a quoted text early if the value were
    // pasted into the SQL statement.
    m.mCodAsoc2 = S("A'2");
    m.mSerieLote = S("S9");
    m.mRazaTrabajo = S("R1");
    m.mTipoAnimal = S("T1");
    QVERIFY(m.fActualizaMadre());
    QCOMPARE(fFilasTexto(f, S("SELECT CodAsoc1, CodAsoc2, SerieLote, RazaTrabajo, TipoAnimal FROM CabMadres")),
             (QVector<QStringList>{{"A1", "A'2", "S9", "R1", "T1"}}));
    // the calf's dam link removed from the census and the history; the calf line stays
    pGanado(f, farm, S("ES05"), D("02/02/2023"), S("M"));
    // The census holds only the calf's row at this point, so the update needs no condition.
    QVERIFY(f.fEjecuta(S("UPDATE Ganado SET CodMadre = 'ES01'")));
    m.mCodHijo = S("ES05");
    QVERIFY(m.fDesAsignaMadre());
    QCOMPARE(fFilasTexto(f, S("SELECT CodMadre FROM Ganado")), (QVector<QStringList>{{""}}));
    QCOMPARE(fCuentaFilas(f, S("LinMadres")), 1);
    QCOMPARE(mensajes.dialogos().size(), 0);
}

void tst_madres::bajasMadres_data() {
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("dos estancias: la salida de la segunda") << 0 << "20/12/2023";
    QTest::newRow("en el censo con la fecha de alta de la ficha") << 1 << "";
    QTest::newRow("fuera del censo sin salida: el último parto") << 2 << "10/03/2024";
    QTest::newRow("en el censo con salida en el censo") << 3 << "05/05/2024";
}

void tst_madres::bajasMadres() {
    QFETCH(int, caso);
    QFETCH(QString, esperado);
    clsConexionBD& f = gConFiches();
    const QString farm = gConfiguracion().Explotacion;
    switch (caso) {
    case 0:
        // The card carries the entry date of the first stay, yet the expected exit is that of the
        // second, 20/12/2023: the latest stay decides, not the one that matches the card.
        pCard(f, farm, S("ES01"), D("01/01/2020"), D("01/01/2021"), D("10/03/2023"));
        pHistoria(S("ES01"), S("A"), D("01/01/2021"), S("G1"));
        pHistoria(S("ES01"), S("B"), D("01/01/2021"), S("G1"), D("01/06/2021"));
        pHistoria(S("ES01"), S("A"), D("01/02/2022"), S("G2"));
        pHistoria(S("ES01"), S("B"), D("01/02/2022"), S("G2"), D("20/12/2023"));
        break;
    case 1:
        pCard(f, farm, S("ES01"), D("01/01/2020"), D("01/02/2022"), D("10/03/2023"));
        // The census row has no exit date and so overrides the history, which does hold an exit
        // for the same entry date. An animal present in the census has no exit date on her card.
        pGanado(f, farm, S("ES01"), D("01/01/2020"), S("H"), D("01/02/2022"));
        pHistoria(S("ES01"), S("A"), D("01/02/2022"), S("G2"));
        pHistoria(S("ES01"), S("B"), D("01/02/2022"), S("G2"), D("20/12/2023"));
        break;
    case 2:
        // With neither a census row nor history lines, the last calving is the only date left to
        // stand for the exit.
        pCard(f, farm, S("ES01"), D("01/01/2020"), D("01/02/2022"), D("10/03/2024"));
        break;
    case 3:
        pCard(f, farm, S("ES01"), D("01/01/2020"), D("01/02/2022"), D("10/03/2024"));
        // The exit on the census row, 05/05/2024, is taken, not the later fallback to the last
        // calving on 10/03/2024.
        pGanado(f, farm, S("ES01"), D("01/01/2020"), S("H"), D("01/02/2022"), D("05/05/2024"));
        break;
    }
    // a card of another farm in the same file keeps its exit date
    pCard(f, S("02"), S("ES01"), D("01/01/2020"), D("01/02/2022"), D("10/03/2024"));
    // The same animal code under farm 02, marked with a date that no case expects. If the update
    // did not limit itself to the configured farm, this value would change.
    QVERIFY(f.fEjecuta(S("UPDATE CabMadres SET FechaBaja = ? WHERE IdExp = '02'"), {D("01/01/2025")}));
    QVERIFY(pActualizaBajasMadres());
    QCOMPARE(fFilasTexto(f, S("SELECT FechaBaja FROM CabMadres WHERE IdExp = ?"), {farm}), (QVector<QStringList>{{esperado}}));
    QCOMPARE(fFilasTexto(f, S("SELECT FechaBaja FROM CabMadres WHERE IdExp = '02'")), (QVector<QStringList>{{"01/01/2025"}}));
    // inside a caller's unit it is a savepoint: rolled back with it
    QVERIFY(f.fIniciaTransaccion());
    // With no condition this clears the cards of both farms inside the open transaction. The
    // rollback then undoes the clearing and the recomputation together.
    QVERIFY(f.fEjecuta(S("UPDATE CabMadres SET FechaBaja = NULL")));
    QVERIFY(pActualizaBajasMadres());
    QVERIFY(f.fAnulaTransaccion());
    QCOMPARE(fFilasTexto(f, S("SELECT FechaBaja FROM CabMadres WHERE IdExp = ?"), {farm}), (QVector<QStringList>{{esperado}}));
}

// The same tests on the embedded back-end and, when a test server is named, on the server.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int r = 0;
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        // A new object for each back-end gives each run its own data folder and line counter.
        // cleanupTestCase closes the session of one run before the next one starts.
        tst_madres t(motor);
        // qExec returns a nonzero value when tests fail. Joining the results with OR keeps a
        // failure of the first run from being hidden by a clean second one.
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_madres.moc"
