// The treatment rules on both back-ends: the treatment row and its purchase, the withdrawal
// date and check, the prescription writer and lookups, the delete, the server's farm of the
// stay, a whole run rolled back by its unit, and the prescription numbers.

#include <QtTest>
#include <algorithm>

#include "clsCapturaPrueba.h"
#include "clsDisparadorPrueba.h"
#include "clsDatosTratamientos.h"
#include "clsTratamientosPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "framework/ui/DialogosNucleo.h"
#include "health/prescriptions/Rutinas.h"
#include "health/treatments/ConsultasTratamientos.h"
#include "health/treatments/clsTratamientos.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

using D = clsDatosTratamientos;

// A history entry line of an animal in a farm table, with its exit line when given.
void pEstancia(const QString& tabla, const QString& animal, const QString& farm, const QDate& alta,
               const QDate& baja = QDate()) {
    clsConexionBD& f = gConFiches();
    QVERIFY2(f.fEjecuta(S("INSERT INTO %1 (NumHoja, NumRegis, Codigo, Alta_Baja, FechaAlta, GuiaAlta, IdExp) "
                          "VALUES (1, ?, ?, 'A', ?, 'G1', ?)")
                            .arg(tabla),
                        {D::fCuenta(S("SELECT COUNT(*) FROM ") + tabla) + 1, animal, alta, farm}),
             qPrintable(f.fUltimaDescripcion()));
    // The default date is invalid and means a stay still open. An exit is a second line that
    // repeats the entry date, not a change to the first one, so a closed stay leaves two rows.
    if (baja.isValid())
        QVERIFY(f.fEjecuta(S("INSERT INTO %1 (NumHoja, NumRegis, Codigo, Alta_Baja, FechaAlta, FechaBaja, GuiaAlta, IdExp) "
                             "VALUES (1, ?, ?, 'B', ?, ?, 'G1', ?)")
                               .arg(tabla),
                           {D::fCuenta(S("SELECT COUNT(*) FROM ") + tabla) + 1, animal, alta, baja, farm}));
}

// Each notice whole: title, text, icon and smaller text.
QStringList fAvisosEnteros(const clsAvisos& avisos) {
    // Joins the four parts with bars, the icon as its number. A notice without smaller text
    // therefore ends in a bar, which the expected texts of bloquesComoUnoAUno include.
    QStringList r;
    for (const clsDialogo& d : avisos.fAvisos())
        r << d.titulo + QLatin1Char('|') + d.mensaje + QLatin1Char('|') + QString::number(d.icono) + QLatin1Char('|') + d.texto;
    return r;
}

// What a run of treatments left inside its unit, before the unit was rolled back: the rows of
// both farms' treatment and purchase tables, the notices, how many animals it went through and
// whether it went through them all.
struct clsRastroTratamientos {
    QStringList filas, avisos;
    // Counts the animals gone through, not the rows written: an animal that was already treated
    // that day counts as well.
    int hechos = 0;
    bool todos = false;
};

}  // namespace

// One object serves one back-end. The helpers write through the global connections, so the tests
// share one database and rely on init for a known start.
class tst_tratamientos : public QObject {
    Q_OBJECT
public:
    explicit tst_tratamientos(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void mismoTratamientoUnaFila();
    void compraDeLaPrimeraFila_data();
    void compraDeLaPrimeraFila();
    void filaNueva_data();
    void filaNueva();
    void filaSinDatos();
    void medicamentoInexistente();
    void periodoSupresion_data();
    void periodoSupresion();
    void receta_data();
    void receta();
    void recetaMasReciente();
    void recetaAutomatica_data();
    void recetaAutomatica();
    void borraTratamiento_data();
    void borraTratamiento();
    void explotacionDeLaEstancia_data();
    void explotacionDeLaEstancia();
    void estanciaDelMismoDia_data();
    void estanciaDelMismoDia();
    void todoONada();
    void fechaSupresion_data();
    void fechaSupresion();
    void listaSupresion();
    void numeroReceta_data();
    void numeroReceta();
    void numeroRecetaSinVeterinario();
    void ultimaReceta();
    void fichaDelAnimal_data();
    void fichaDelAnimal();
    void bloquesComoUnoAUno_data();
    void bloquesComoUnoAUno();
    void compraRechazadaEnLaUnidad();

private:
    MotorBD m_motor;
    // Holds the test installation from initTestCase to cleanupTestCase; it stays null when the
    // server run is skipped.
    std::unique_ptr<D> m_datos;
};

void tst_tratamientos::initTestCase() {
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
        QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
    m_datos = std::make_unique<D>(m_motor);
    QVERIFY2(m_datos->fValida(), qPrintable(m_datos->fError()));
    // The hooks are global and would otherwise carry over from earlier code in the process. With
    // them empty no list or quantity window can come up; the withdrawal tests set pMuesTratam for
    // themselves and empty it again.
    gEnganches().pMuesTratam = nullptr;
    gEnganches().fCapCantiRecNew = nullptr;
}

// QtTest calls init before each data row as well as before each plain test, so every row of a
// table starts from the same data.
void tst_tratamientos::init() { QVERIFY2(m_datos->fLimpia(), qPrintable(m_datos->fError())); }

void tst_tratamientos::cleanupTestCase() {
    m_datos.reset();
    pCierraSesionPrueba();
}

void tst_tratamientos::mismoTratamientoUnaFila() {
    clsMensajesGuion guion;
    clsTratamientos t = fCapturaPrueba(S("ES01"));
    // The first call writes the treatment and its purchase. fMismoTratam then finds that row, and
    // the second call returns false without writing or showing a message, so both tables stay at
    // one row.
    QVERIFY(t.fAnadeTratam(true));
    QVERIFY(t.fMismoTratam());
    QVERIFY(!t.fAnadeTratam(true));
    QVERIFY(guion.dialogos().isEmpty());
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos")), 1);
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica")), 1);
}

// The purchase number is the farm's greatest plus one: 1 when it has none, 8 after a 7.
void tst_tratamientos::compraDeLaPrimeraFila_data() {
    QTest::addColumn<int>("mayor");  // the farm's greatest purchase before (0: none)
    QTest::addColumn<int>("id");
    QTest::newRow("sin compras") << 0 << 1;
    QTest::newRow("mayor 7") << 7 << 8;
}

void tst_tratamientos::compraDeLaPrimeraFila() {
    QFETCH(int, mayor);
    QFETCH(int, id);
    clsMensajesGuion guion;
    if (mayor > 0) {
        // The older purchases have another prescription and medicine, so the new treatment cannot
        // match them and has to make a purchase of its own; they only move the numbering.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ComprasMedica (Id, Fecha, Receta, Medicamento, IdExp) "
                                        "VALUES (?, ?, 'VIEJA', 'M002', '01')"),
                                      {mayor, QDate(2008, 1, 1)}));
        // another farm's greater number does not count
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ComprasMedica (Id, Fecha, Receta, Medicamento, IdExp) "
                                        "VALUES (50, ?, 'OTRA', 'M002', '02')"),
                                      {QDate(2008, 1, 1)}));
    }
    clsTratamientos t = fCapturaPrueba(S("ES01"));
    // The purchase date differs from the treatment date of 05/03, so the query below shows which
    // of the two the purchase row keeps.
    t.mFecAdq = S("01/03/2009");
    // Only the animal changes between calls. The first one creates the purchase, and the other two
    // find it by the same prescription and medicine and add none.
    for (const char* animal : {"ES01", "ES02", "ES03"}) {
        t.mNumIden = S(animal);
        QVERIFY(t.fAnadeTratam(true));
    }
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica WHERE Receta = 'R1'")), 1);
    // fCuenta runs a query that gives one number, so it can also read a single Id. The WHERE holds
    // every value expected of the purchase, so a wrong farm, medicine or date would not give the
    // Id.
    QCOMPARE(D::fCuenta(S("SELECT Id FROM ComprasMedica WHERE Receta = 'R1' AND IdExp = '01' AND Medicamento = 'M001' "
                          "AND Fecha = ?"),
                        {QDate(2009, 3, 1)}),
             id);
    QVERIFY(guion.dialogos().isEmpty());
}

void tst_tratamientos::filaNueva_data() {
    QTest::addColumn<QString>("medicamento");
    QTest::addColumn<double>("dias");
    QTest::addColumn<QDate>("supresion");
    QTest::addColumn<QString>("naturaleza");
    // The captured treatment is of 05/03/2009: ten days of waiting give 15/03, and none gives the
    // day of the treatment itself, not an empty date.
    QTest::newRow("10 dias") << S("M001") << 10.0 << QDate(2009, 3, 15) << S("N001");
    QTest::newRow("0 dias") << S("M002") << 0.0 << QDate(2009, 3, 5) << S("N002");
}

void tst_tratamientos::filaNueva() {
    QFETCH(QString, medicamento);
    QFETCH(double, dias);
    QFETCH(QDate, supresion);
    QFETCH(QString, naturaleza);
    clsMensajesGuion guion;
    clsTratamientos t = fCapturaPrueba(S("ES01"), medicamento);
    t.mcodNatu = S("XXXX");  // the medicine's own nature replaces it
    QVERIFY(t.fAnadeTratam(true));
    // The nature is replaced in the object too, not just in the stored row, so whoever reuses the
    // object for the next animal carries the medicine's value.
    QCOMPARE(t.mcodNatu, naturaleza);
    QVector<QVector<QVariant>> filas;
    long n = 0;
    // Needs no WHERE, since init left the table empty. The checks below go by column position, so
    // a column added in the middle of the SELECT moves them all.
    QVERIFY(gConFiches().fDameMatriz(S("SELECT NumOrden, NumHoja, DiasSupresion, FecSupresion, FechaTratamiento, "
                                       "Naturaleza, Proveedor, Cantidad, NumReceta, IdExp FROM Tratamientos"),
                                     filas, n));
    QCOMPARE(filas.size(), 1);
    const auto& f = filas[0];
    QCOMPARE(f[0].toDouble(), 9999999.0);
    QCOMPARE(f[1].toDouble(), 9999999.0);
    QCOMPARE(f[2].toDouble(), dias);
    // Reading through toDateTime and keeping the date gives the same result whether the back-end
    // returns a date or a date with time.
    QCOMPARE(f[3].toDateTime().date(), supresion);
    QCOMPARE(f[4].toDateTime().date(), QDate(2009, 3, 5));
    QCOMPARE(f[5].toString(), naturaleza);
    QCOMPARE(f[7].toDouble(), 2.0);
    QCOMPARE(f[8].toString(), S("R1"));
    QCOMPARE(f[9].toString(), S("01"));
}

// What the batch leaves out is stored as nothing: no prescription, no end date, a medicine
// without supplier; a row without prescription matches no purchase (a null is no value), so
// each such row makes its own, as the files compare them.
void tst_tratamientos::filaSinDatos() {
    clsMensajesGuion guion;
    QVERIFY(gConTablas().fEjecuta(S("UPDATE Medicamentos SET Proveedor = NULL WHERE Codigo = 'M001'")));
    for (const char* animal : {"ES01", "ES02"}) {
        clsTratamientos t = fCapturaPrueba(S(animal), S("M001"), S("05/03/2009"), QString());
        t.mFecFinTrat.clear();
        QVERIFY(t.fAnadeTratam(true));
        // The supplier comes from the medicine, so the null set above must reach the object as a
        // null and not as an empty text, which the IS NULL below would not find.
        QVERIFY(t.mcodProv.isNull());
    }
    QVERIFY(guion.dialogos().isEmpty());
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE NumReceta IS NULL AND FechaFintrata IS NULL AND "
                          "Proveedor IS NULL AND Naturaleza = 'N001' AND FechaTratamiento = ?"),
                        {QDate(2009, 3, 5)}),
             2);
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica WHERE Receta IS NULL AND Medicamento = 'M001'")), 2);
    // the same animal, medicine and day again: nothing more
    clsTratamientos t = fCapturaPrueba(S("ES01"), S("M001"), S("05/03/2009"), QString());
    // Repetition is judged by animal, medicine and day, so it is found even though neither row has
    // a prescription to compare.
    QVERIFY(!t.fAnadeTratam(true));
    // fAnadeTratam returns false both for a repeated treatment and for a failure; fRepetido tells
    // them apart, and a loop over animals needs it to know whether to go on.
    QVERIFY(t.fRepetido());
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos")), 2);
}

void tst_tratamientos::medicamentoInexistente() {
    clsMensajesGuion guion;
    clsTratamientos t = fCapturaPrueba(S("ES01"), S("ZZZZ"));
    QVERIFY(!t.fAnadeTratam(true));
    // The object shows nothing by itself. It keeps the notice until the caller takes it, which
    // lets a caller inside a unit end its transaction before any window waits for the user.
    QVERIFY(guion.dialogos().isEmpty());
    const clsAvisos avisos = t.pSueltaAvisos();
    QCOMPARE(avisos.fAvisos().size(), 1);
    QCOMPARE(avisos.fAvisos().first().mensaje, S("Código de Producto no exite fDamenatuPro"));
    QCOMPARE(avisos.fAvisos().first().titulo, S("ERROR"));
    QCOMPARE(avisos.fAvisos().first().icono, Icono::Error);
    // Taking the notices also empties the store, so a second call gives none and no error is shown
    // twice.
    QVERIFY(t.pSueltaAvisos().fVacio());
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos")), 0);
}

void tst_tratamientos::periodoSupresion_data() {
    QTest::addColumn<QString>("fin");
    QTest::addColumn<int>("enPeriodo");  // -1: no answer
    // Treated on 05/03 with 10 days, so 15/03 is the last day in withdrawal and still counts;
    // 16/03 is the first free one.
    QTest::newRow("el dia de la supresion") << S("15/03/2009") << 1;
    QTest::newRow("un dia despues") << S("16/03/2009") << 0;
    QTest::newRow("antes") << S("06/03/2009") << 1;
    // Without an end date the answer is a plain "no", not the missing answer kept for a failed
    // read.
    QTest::newRow("sin fecha") << QString() << 0;
    QTest::newRow("medicamentos ilegibles") << S("06/03/2009") << -1;
}

// In withdrawal or not on a day; when the medicine's waiting days cannot be read there is no
// answer (never "in withdrawal" by default), the error is shown and the values stay.
void tst_tratamientos::periodoSupresion() {
    QFETCH(QString, fin);
    QFETCH(int, enPeriodo);
    clsMensajesGuion guion;
    clsTratamientos t = fCapturaPrueba(S("ES01"));
    t.mFecFin = fin;
    // Both output values start with something the method would never work out, so the failure case
    // can show that they were not touched.
    QString fecha = S("sin tocar");
    double dias = -1;
    clsConexionBD& tablas = gConTablas();
    if (enPeriodo < 0) {
        // Renaming the table makes the read of the waiting days fail for real on either back-end,
        // with no substitute for the connection.
        QVERIFY(tablas.fEjecuta(S("ALTER TABLE Medicamentos RENAME TO MedicamentosAparte")));
    }
    const std::optional<bool> r = t.fEsta_en_Periodo_Supre(fecha, dias);
    // The name is put back before any check: a failed QCOMPARE leaves the function at once, and
    // every later test would then be without its medicines.
    if (enPeriodo < 0) QVERIFY(tablas.fEjecuta(S("ALTER TABLE MedicamentosAparte RENAME TO Medicamentos")));
    QCOMPARE(r.has_value(), enPeriodo >= 0);
    if (enPeriodo < 0) {
        QVERIFY(guion.dialogos().isEmpty());
        const clsAvisos avisos = t.pSueltaAvisos();
        QCOMPARE(avisos.fAvisos().size(), 1);
        QCOMPARE(avisos.fAvisos().first().mensaje,
                 S("Ocurrió un error en la búsqueda de los días de supresión del medicamento M001"));
        QCOMPARE(fecha, S("sin tocar"));
        QCOMPARE(dias, -1.0);
        return;
    }
    QCOMPARE(*r, enPeriodo == 1);
    // The date and the days are filled in whenever there is an answer, also when it is "no" and
    // when no end date was given: 05/03 plus 10 days.
    QCOMPARE(fecha, S("15/03/2009"));
    QCOMPARE(dias, 10.0);
}

void tst_tratamientos::receta_data() {
    QTest::addColumn<QString>("colegiado");
    QTest::addColumn<bool>("existente");
    // Three paths: without a veterinarian nothing is written, a new number makes a row, and a
    // number already there has only part of its row changed.
    QTest::newRow("sin veterinario") << QString() << false;
    QTest::newRow("nueva") << S("V001") << false;
    QTest::newRow("existente") << S("V001") << true;
}

void tst_tratamientos::receta() {
    QFETCH(QString, colegiado);
    QFETCH(bool, existente);
    clsMensajesGuion guion;
    if (existente)
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Recetas (NumReceta, Dps, Observaciones, Colegiado, Excepcional, "
                                        "NumAnimales, IdExp, FecCompra, Medicamento, Fecha, Proveedor, Envases, Documento) "
                                        "VALUES ('R1', 'vieja', 'obs vieja', 'V002', 'N', 7, '01', ?, 'M001', ?, 'P002', 3, "
                                        "'DOC0')"),
                                      {QDate(2009, 1, 1), QDate(2009, 1, 1)}));
    clsTratamientos t = fCapturaPrueba(S("ES01"));
    // Two treatments under R1, so that a new prescription has to count 2 animals, a value that
    // nothing in the capture states.
    for (const char* a : {"ES01", "ES02"}) {
        t.mNumIden = S(a);
        QVERIFY(t.fAnadeTratam(true));
    }
    t.mColegiado = colegiado;
    t.mDps = S("1 ml/10 kg");
    t.mObserv = S("en ayunas");
    t.mExcep = S("S");
    t.mFecAdq = S("04/03/2009");
    t.mFecRece = S("03/03/2009");
    t.mcodProv = S("P001");
    t.mDocum = S("ALB-9");
    t.dEnvase = 2;
    // Returns true also when there is no veterinarian and no row is written: the absence of a
    // prescription is not a failure, and a caller must not undo its unit for it.
    QVERIFY(t.pAnadeReceta(S("01")));
    QVERIFY(guion.dialogos().isEmpty());
    if (colegiado.isEmpty()) {
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas")), 0);
        return;
    }
    QVector<QVector<QVariant>> filas;
    long n = 0;
    QVERIFY(gConFiches().fDameMatriz(S("SELECT Dps, Observaciones, Colegiado, NumAnimales, FecCompra, Documento, "
                                       "Fecha, Envases, Excepcional, Medicamento FROM Recetas WHERE NumReceta = 'R1'"),
                                     filas, n));
    QCOMPARE(filas.size(), 1);
    const auto& f = filas[0];
    // The purchase date and the document are written in both cases. On the existing row they
    // replace 01/01/2009 and DOC0, while the rest of what is checked there stays.
    QCOMPARE(f[4].toDateTime().date(), QDate(2009, 3, 4));
    QCOMPARE(f[5].toString(), S("ALB-9"));
    if (existente) {
        QCOMPARE(f[0].toString(), S("vieja"));
        QCOMPARE(f[2].toString(), S("V002"));
        // The stored 7 is kept although the table holds two treatments of R1: an existing
        // prescription is not counted again here.
        QCOMPARE(f[3].toInt(), 7);
        QCOMPARE(f[7].toDouble(), 3.0);
    } else {
        QCOMPARE(f[0].toString(), S("1 ml/10 kg"));
        QCOMPARE(f[1].toString(), S("en ayunas"));
        QCOMPARE(f[2].toString(), S("V001"));
        // Counted from the treatment rows, so pAnadeReceta has to come after the animals have been
        // written.
        QCOMPARE(f[3].toInt(), 2);
        QCOMPARE(f[6].toDateTime().date(), QDate(2009, 3, 3));
        QCOMPARE(f[7].toDouble(), 2.0);
        QCOMPARE(f[8].toString(), S("S"));
        QCOMPARE(f[9].toString(), S("M001"));
    }
}

// The latest on or before the day; of several of one day, the greatest number (the last one the
// sequence gave), whatever order the rows were stored in.
void tst_tratamientos::recetaMasReciente() {
    clsMensajesGuion guion;
    // R-1003 is stored between the other two of its day, so taking either the first or the last
    // row stored would give a wrong number.
    for (const auto& [num, dia] : {std::pair{"R-0102", 1}, std::pair{"R-1002", 10}, std::pair{"R-1003", 10},
                                   std::pair{"R-1001", 10}})
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Recetas (NumReceta, IdExp, Medicamento, Fecha, FecCompra) "
                                        "VALUES (?, '01', 'M001', ?, ?)"),
                                      {S(num), QDate(2009, 2, dia), QDate(2009, 2, dia)}));
    clsTratamientos t;
    // On 05/02 only the prescription of 01/02 exists; the three of 10/02 are later than the
    // treatment and must not be offered.
    QCOMPARE(t.fDameReceta(S("M001"), S("05/02/2009"), S("01"), fPreguntasDialogo()), S("R-0102"));
    // The limit includes the day itself: asked for 10/02, those dated 10/02 qualify and the
    // greatest of them wins.
    QCOMPARE(t.fDameReceta(S("M001"), S("10/02/2009"), S("01"), fPreguntasDialogo()), S("R-1003"));
    clsAvisos avisos;
    // The free function must follow the same rule as the method. It takes no farm, and it puts its
    // notices in the caller's list instead of an object.
    QCOMPARE(fUltimaReceta(S("M001"), S("12/02/2009"), avisos), S("R-1003"));
    QVERIFY(avisos.fVacio());
    QVERIFY(t.pSueltaAvisos().fVacio());
    QVERIFY(guion.dialogos().isEmpty());
}

void tst_tratamientos::recetaAutomatica_data() {
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<QString>("receta");
    // With no prescription stored the method asks: "yes" gives the text AUT in place of a number,
    // and "no" gives an empty text, so a caller has to handle both before storing the result.
    QTest::newRow("si") << int(Boton::Si) << S("AUT");
    QTest::newRow("no") << int(Boton::No) << QString();
}

void tst_tratamientos::recetaAutomatica() {
    QFETCH(int, respuesta);
    QFETCH(QString, receta);
    clsMensajesGuion guion;
    // Queued before the call, because the question is answered from the script while fDameReceta
    // is still running.
    guion.pEncola(respuesta);
    clsTratamientos t;
    QCOMPARE(t.fDameReceta(S("M001"), S("05/02/2009"), S("01"), fPreguntasDialogo()), receta);
    QCOMPARE(guion.textos(), QStringList{S("Debe introducir el Nº de receta, ya que no tiene ninguan dada de alta, o desea "
                                           "que el sistema la genere automáticamente (S/N)?")});
    QCOMPARE(guion.dialogos().first().titulo, S("Atención"));
}

void tst_tratamientos::borraTratamiento_data() {
    QTest::addColumn<int>("animales");
    QTest::addColumn<int>("quedan");  // NumAnimales after the delete, -1 the prescription deleted
    // Deleting one of three treatments lowers the prescription's count from 3 to 2; deleting the
    // only one removes the prescription, so none remains without animals.
    QTest::newRow("uno de tres") << 3 << 2;
    QTest::newRow("el ultimo") << 1 << -1;
}

void tst_tratamientos::borraTratamiento() {
    QFETCH(int, animales);
    QFETCH(int, quedan);
    clsMensajesGuion guion;
    clsTratamientos t = fCapturaPrueba(S("ES01"));
    for (int i = 1; i <= animales; ++i) {
        t.mNumIden = S("ES0") + QString::number(i);
        QVERIFY(t.fAnadeTratam(true));
    }
    t.mColegiado = S("V001");
    QVERIFY(t.pAnadeReceta(S("01")));
    // Checks the starting count first, so that a wrong value after the delete can only come from
    // the delete.
    QCOMPARE(D::fCuenta(S("SELECT NumAnimales FROM Recetas WHERE NumReceta = 'R1'")), animales);
    // The loop left the object on the last animal. The delete goes by what the object holds, so it
    // is set back to ES01.
    t.mNumIden = S("ES01");
    bool hecho = false;
    // The result comes through the argument, which starts as false so that a call that leaves it
    // alone fails the next check.
    t.pBorraTratam(hecho);
    QVERIFY(hecho);
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos")), animales - 1);
    if (quedan < 0) QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas")), 0);
    else QCOMPARE(D::fCuenta(S("SELECT NumAnimales FROM Recetas WHERE NumReceta = 'R1'")), quedan);
}

void tst_tratamientos::explotacionDeLaEstancia_data() {
    QTest::addColumn<bool>("misma");
    QTest::addColumn<QString>("explotacion");
    // With "misma" false the farm is looked up from the animal's stay on the treatment day, here
    // 02; with true the working farm 01 is used, wherever the animal stood.
    QTest::newRow("buscada") << false << S("02");
    QTest::newRow("la de trabajo") << true << S("01");
}

void tst_tratamientos::explotacionDeLaEstancia() {
    if (m_motor != MotorBD::PostgreSQL) QSKIP("the farm of the stay is looked up on the server back-end only");
    QFETCH(bool, misma);
    QFETCH(QString, explotacion);
    clsMensajesGuion guion;
    // An open stay in farm 02 since 01/03, four days before the treatment of 05/03, so 02 is the
    // only farm that holds the animal that day.
    pEstancia(D::fTabla02(S("HistGana")), S("ES77"), S("02"), QDate(2009, 3, 1));
    // an earlier stay in farm 01 that ended before the treatment
    pEstancia(S("HistGana"), S("ES77"), S("01"), QDate(2009, 1, 1), QDate(2009, 2, 1));
    clsTratamientos t = fCapturaPrueba(S("ES77"));
    QVERIFY(t.fAnadeTratam(misma));
    QVERIFY(guion.dialogos().isEmpty());
    // Each farm has tables of its own on the server, so the expected farm decides both the table
    // to read and the IdExp to look for.
    const QString tratamientos = explotacion == QLatin1String("02") ? D::fTabla02(S("Tratamientos")) : S("Tratamientos");
    const QString compras = explotacion == QLatin1String("02") ? D::fTabla02(S("ComprasMedica")) : S("ComprasMedica");
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM %1 WHERE NumIden = 'ES77' AND IdExp = ?").arg(tratamientos), {explotacion}),
             1);
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM %1 WHERE Receta = 'R1' AND IdExp = ?").arg(compras), {explotacion}), 1);
    // Adds up both farms' tables, so a row written to the right farm and also to the other one
    // would be caught.
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos")) + D::fCuenta(S("SELECT COUNT(*) FROM ") +
                                                                            D::fTabla02(S("Tratamientos"))),
             1);
    // the prescription of that farm counts the farm's rows
    t.mColegiado = S("V001");
    // Takes the farm from the caller and does not look it up again, so it must get the farm where
    // the treatment went for the count to find the row.
    QVERIFY(t.pAnadeReceta(explotacion));
    const QString recetas = explotacion == QLatin1String("02") ? D::fTabla02(S("Recetas")) : S("Recetas");
    QCOMPARE(D::fCuenta(S("SELECT NumAnimales FROM %1 WHERE NumReceta = 'R1'").arg(recetas)), 1);
}

// A run of 50 animals (one prescription each) in one unit: the 30th purchase insert fails; the
// error is shown and the run's rollback leaves every table as it was.
// Treated on the day it left one farm for the other: the farm of the stay that goes on.
void tst_tratamientos::estanciaDelMismoDia_data() {
    QTest::addColumn<QString>("sale");  // the farm it left that day; it stays in the other
    // Both directions are tried, so a lookup that simply prefers one farm, or the first one it
    // reads, fails one of the two rows.
    QTest::newRow("left 01 for 02") << S("01");
    QTest::newRow("left 02 for 01") << S("02");
}

void tst_tratamientos::estanciaDelMismoDia() {
    if (m_motor != MotorBD::PostgreSQL) QSKIP("the farm of the stay is looked up on the server back-end only");
    QFETCH(QString, sale);
    clsMensajesGuion guion;
    const QDate dia(2009, 3, 5);
    const auto tabla = [](const QString& farm) { return farm == QLatin1String("02") ? D::fTabla02(S("HistGana")) : S("HistGana"); };
    const QString queda = sale == QLatin1String("01") ? S("02") : S("01");
    // This stay begins and ends on the treatment day, so by dates alone both farms hold the animal
    // on 05/03. What separates them is that the other stay has no exit.
    pEstancia(tabla(sale), S("ES78"), sale, dia, dia);
    pEstancia(tabla(queda), S("ES78"), queda, dia);
    clsTratamientos t = fCapturaPrueba(S("ES78"));
    QVERIFY(t.fAnadeTratam(false));
    QVERIFY(guion.dialogos().isEmpty());
    const QString tratamientos = queda == QLatin1String("02") ? D::fTabla02(S("Tratamientos")) : S("Tratamientos");
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM %1 WHERE NumIden = 'ES78' AND IdExp = ?").arg(tratamientos), {queda}), 1);
}

void tst_tratamientos::todoONada() {
    clsConexionBD& f = gConFiches();
    // This row fixes the numbering. With Id 1 taken, the purchase of animal i gets i + 1, so the
    // 30th asks for 31, the first number the trigger refuses.
    QVERIFY(f.fEjecuta(S("INSERT INTO ComprasMedica (Id, Fecha, Receta, Medicamento, IdExp) VALUES (1, ?, 'R0', 'M001', '01')"),
                       {QDate(2009, 1, 1)}));
    QVERIFY(f.fEjecuta(S("INSERT INTO Recetas (NumReceta, IdExp, Medicamento, Colegiado, NumAnimales) "
                         "VALUES ('R0', '01', 'M001', 'V001', 1)")));
    const bool servidor = f.fMotor() == MotorBD::PostgreSQL;
    if (servidor) {
        // PostgreSQL needs a function behind the trigger, while SQLite takes the RAISE inside the
        // trigger itself. Both refuse from 31 on, so the expected counts hold for either back-end.
        QVERIFY2(f.fEjecuta(S("CREATE OR REPLACE FUNCTION f01.fallo_prueba() RETURNS trigger AS $$ BEGIN "
                              "IF NEW.Id >= 31 THEN RAISE EXCEPTION 'compra rechazada'; END IF; RETURN NEW; END $$ "
                              "LANGUAGE plpgsql")),
                 qPrintable(f.fUltimaDescripcion()));
        QVERIFY2(f.fEjecuta(S("CREATE TRIGGER fallo_prueba BEFORE INSERT ON f01.ComprasMedica FOR EACH ROW "
                              "EXECUTE FUNCTION f01.fallo_prueba()")),
                 qPrintable(f.fUltimaDescripcion()));
    } else {
        QVERIFY2(f.fEjecuta(S("CREATE TRIGGER fallo_prueba BEFORE INSERT ON ComprasMedica WHEN NEW.Id >= 31 "
                              "BEGIN SELECT RAISE(ABORT, 'compra rechazada'); END")),
                 qPrintable(f.fUltimaDescripcion()));
    }
    const int tratamientos = D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos"));
    clsMensajesGuion guion;
    int escritos = 0;
    bool fallo = false;
    // Declared outside the block so that the notices outlive both the unit and the treatment
    // object.
    clsAvisos avisos;
    {
        // the error told inside the run's unit is kept, for after the rollback
        UnidadTrabajo run(f);
        QVERIFY(run.fValida());
        clsTratamientos t = fCapturaPrueba(S("ES01"));
        t.mColegiado = S("V001");
        // Stops at the first failure, as nothing may be written after the animal that was refused.
        for (int i = 1; i <= 50 && !fallo; ++i) {
            t.mNumIden = S("ES%1").arg(i, 3, 10, QLatin1Char('0'));
            // A prescription for each animal makes a purchase for each animal, which is what lets
            // the Ids advance up to the refused one.
            t.mReceta = S("R%1").arg(i);
            if (!t.fAnadeTratam(true) || !t.pAnadeReceta(S("01"))) fallo = true;
            else ++escritos;
        }
        // Taken before the block ends, while the object that holds the notices still exists.
        avisos = t.pSueltaAvisos();
    }  // not confirmed: rolled back
    if (servidor) {
        // The trigger goes before its function, because PostgreSQL refuses to drop a function that
        // a trigger still uses. Both go before the checks, so a failed check does not leave them
        // behind for later tests.
        QVERIFY(f.fEjecuta(S("DROP TRIGGER fallo_prueba ON f01.ComprasMedica")));
        QVERIFY(f.fEjecuta(S("DROP FUNCTION f01.fallo_prueba()")));
    } else {
        QVERIFY(f.fEjecuta(S("DROP TRIGGER fallo_prueba")));
    }
    QVERIFY(fallo);
    // Twenty-nine were complete inside the unit. The counts below still return to the starting
    // ones, so the rollback takes back the finished animals as well as the refused one.
    QCOMPARE(escritos, 29);
    QVERIFY(guion.dialogos().isEmpty());
    QCOMPARE(avisos.fAvisos().size(), 1);
    QCOMPARE(avisos.fAvisos().first().titulo, S("ERROR"));
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos")), tratamientos);
    // The one left is R0, stored before the unit began; the same holds for the prescriptions.
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica")), 1);
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas")), 1);
    // The unit has to close its transaction on this path too, or the next test would write inside
    // a transaction that nobody confirms.
    QVERIFY(!f.fEnTransaccion());
}

void tst_tratamientos::fechaSupresion_data() {
    QTest::addColumn<QString>("medicamento");
    QTest::addColumn<QString>("salida");
    QTest::addColumn<bool>("enSupresion");
    // 01/03 plus 5 days is 06/03, the last day held, and 07/03 is free. With 0 days the animal is
    // still held on the day of the treatment.
    QTest::newRow("5 dias, el ultimo") << S("M005") << S("06/03/2009") << true;
    QTest::newRow("5 dias, libre") << S("M005") << S("07/03/2009") << false;
    QTest::newRow("0 dias, el mismo dia") << S("M002") << S("01/03/2009") << true;
    QTest::newRow("0 dias, al dia siguiente") << S("M002") << S("02/03/2009") << false;
    // Only the end of the withdrawal is compared: an exit dated before the treatment is held too,
    // since 20/02 is not later than 06/03.
    QTest::newRow("salida antes") << S("M005") << S("20/02/2009") << true;
}

void tst_tratamientos::fechaSupresion() {
    QFETCH(QString, medicamento);
    QFETCH(QString, salida);
    QFETCH(bool, enSupresion);
    clsMensajesGuion guion;
    clsTratamientos t = fCapturaPrueba(S("ES01"), medicamento, S("01/03/2009"));
    QVERIFY(t.fAnadeTratam(true));
    // the days stored in the row count, not the medicine's present ones
    QVERIFY(gConTablas().fEjecuta(S("UPDATE Medicamentos SET DiasEspera = 90")));
    // The 90 days just set would hold the animal until 30/05, so the free days in the table pass
    // only if the stored date decides. The next test expects 10 and 5 days again, so the reset in
    // init has to cover the medicines as well.
    int mostradas = 0;
    gEnganches().pMuesTratam = [&](const QVector<QStringList>&) { ++mostradas; };
    clsTratamientos salidaAnimal;
    salidaAnimal.mNumIden = S("ES01");
    // The second argument asks for the list to be shown; with false the method gives the answer
    // alone and must not call the hook, even when the animal is held.
    QCOMPARE(salidaAnimal.fTieneFechaSupresion(salida, false), enSupresion);
    QCOMPARE(mostradas, 0);
    salidaAnimal.mNumIden = S("ES02");
    // Asked for the list, but ES02 has no treatments: the hook must not be called with nothing to
    // show.
    QVERIFY(!salidaAnimal.fTieneFechaSupresion(salida, true));
    QCOMPARE(mostradas, 0);
    // The hook refers to a local variable of this function, so it is emptied before that variable
    // goes.
    gEnganches().pMuesTratam = nullptr;
    QVERIFY(guion.dialogos().isEmpty());
}

void tst_tratamientos::listaSupresion() {
    clsMensajesGuion guion;
    for (const char* m : {"M001", "M005"}) {
        // A prescription of its own for each medicine lets the rows received be told apart by
        // their last column.
        clsTratamientos t = fCapturaPrueba(S("ES01"), S(m), S("01/03/2009"), S("REC-") + S(m));
        QVERIFY(t.fAnadeTratam(true));
    }
    // With 0 days this withdrawal ends on 01/03, before the exit of 04/03, so the list has to
    // leave it out although the same animal has others in force.
    clsTratamientos t = fCapturaPrueba(S("ES01"), S("M002"), S("01/03/2009"), S("REC-M002"));
    QVERIFY(t.fAnadeTratam(true));  // 0 days: over by the exit
    QVector<QStringList> recibidas;
    gEnganches().pMuesTratam = [&](const QVector<QStringList>& filas) { recibidas = filas; };
    clsTratamientos salida;
    salida.mNumIden = S("ES01");
    QVERIFY(salida.fTieneFechaSupresion(S("04/03/2009"), true));
    gEnganches().pMuesTratam = nullptr;
    QCOMPARE(recibidas.size(), 2);
    // The hook receives codes, not names: treatment date, withdrawal date, medicine, nature and
    // prescription. M001 ends on 11/03 and M005 on 06/03.
    QCOMPARE(recibidas[0], (QStringList{S("01/03/2009"), S("11/03/2009"), S("M001"), S("N001"), S("REC-M001")}));
    QCOMPARE(recibidas[1], (QStringList{S("01/03/2009"), S("06/03/2009"), S("M005"), S("N001"), S("REC-M005")}));
    // Turns the medicine and nature codes into capital-letter names for the screen, accented
    // letters included, and leaves the dates and the number as they were.
    const QVector<QStringList> textos = fFilasSupresion(recibidas);
    QCOMPARE(textos[0], (QStringList{S("01/03/2009"), S("11/03/2009"), S("ANTIBIOTICO LARGO"), S("ANTIBIÓTICO"),
                                     S("REC-M001")}));
    QVERIFY(guion.dialogos().isEmpty());
}

void tst_tratamientos::numeroReceta_data() {
    QTest::addColumn<QStringList>("guardadas");  // the farm's numbers (another farm's: "02:" before; '' empty)
    QTest::addColumn<QString>("colegiado");
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<QString>("numero");  // empty: the error
    // The number is made of the veterinarian's province and collegiate number, the two-digit year
    // and a counter of at least four digits. The counter goes on from the stored 0041, not from
    // the 0012 of the year before.
    QTest::newRow("acaba en 41") << QStringList{S("Va.1234.09.0041"), S("Va.1234.08.0012")} << S("V001") << S("15/03/2009")
                                 << S("Va.1234.09.0042");
    // The 0500 belongs to farm 02, so farm 01 starts its own count at 0001.
    QTest::newRow("sin recetas") << QStringList{S("02:Va.1234.09.0500")} << S("V001") << S("15/03/2009")
                                 << S("Va.1234.09.0001");
    // The counter that goes on is that of the number sorting last as text, and Za comes after Va:
    // 0005 gives 0006, although 0041 is the greater tail.
    QTest::newRow("Va. y Za.") << QStringList{S("Za.9999.07.0005"), S("Va.1234.09.0041")} << S("V001") << S("15/03/2009")
                               << S("Va.1234.09.0006");
    // Four digits are a minimum, not a limit: after 9999 the counter grows to five.
    QTest::newRow("9999") << QStringList{S("Va.1234.09.9999")} << S("V001") << S("15/03/2009") << S("Va.1234.09.10000");
    // As text, 9999 sorts after 10000, so the last number still points to 10000. That one is
    // stored already, and the result has to move on to 10001.
    QTest::newRow("10000 guardada") << QStringList{S("Va.1234.09.9999"), S("Va.1234.09.10000")} << S("V001")
                                    << S("15/03/2009") << S("Va.1234.09.10001");
    // Za.1.09.0041 sorts last and would give 0042, which this veterinarian already has, so the
    // next free one is 0043.
    QTest::newRow("otro prefijo da una guardada")
        << QStringList{S("Za.1.09.0041"), S("Va.1234.09.0042")} << S("V001") << S("15/03/2009") << S("Va.1234.09.0043");
    // A last number without a numeric tail gives no number at all, rather than starting again at
    // 0001.
    QTest::newRow("ZZ-A") << QStringList{S("ZZ-A")} << S("V001") << S("15/03/2009") << QString();
    // a tail that is not a whole number is not rounded, signed or read with an exponent
    for (const char* cola : {"12.7", "-012", "01e3", "AB12", "+012", " 012"})
        QTest::newRow(cola) << QStringList{S("Va.1234.09.") + S(cola)} << S("V001") << S("15/03/2009") << QString();
    // a farm whose only numbers are empty starts at 0001
    QTest::newRow("vacia") << QStringList{S("''")} << S("V001") << S("15/03/2009") << S("Va.1234.09.0001");
    // no year digits in the date, or a number longer than its column: none is made
    QTest::newRow("sin fecha") << QStringList{} << S("V001") << QString() << QString();
    QTest::newRow("fecha sin anio") << QStringList{} << S("V001") << S("15/03/") << QString();
    // Two letters and a dot, 50 digits and the eight characters of ".09.0001" make 61, one more
    // than the column holds.
    QTest::newRow("no cabe") << QStringList{} << S("V050") << S("15/03/2009") << QString();
    // The same sum with 49 digits gives exactly 60, which is still accepted.
    QTest::newRow("cabe justo") << QStringList{} << S("V049") << S("15/03/2009")
                                << S("Va.") + QString(49, QLatin1Char('7')) + S(".09.0001");
    // A stored number without dots counts whole as its tail, so 7 gives 0008.
    QTest::newRow("7") << QStringList{S("7")} << S("V001") << S("15/03/2009") << S("Va.1234.09.0008");
    // A veterinarian without province leaves that part empty, and with neither province nor
    // collegiate number both are. The dots stay, so the parts keep their places.
    QTest::newRow("sin provincia") << QStringList{} << S("V002") << S("02/01/2010") << S(".1234.10.0001");
    QTest::newRow("sin nada") << QStringList{} << S("V003") << S("02/01/2010") << S("..10.0001");
    // An unknown veterinarian gives no number, unlike a known one with empty data.
    QTest::newRow("veterinario desconocido") << QStringList{} << S("V999") << S("02/01/2010") << QString();
}

void tst_tratamientos::numeroReceta() {
    QFETCH(QStringList, guardadas);
    QFETCH(QString, colegiado);
    QFETCH(QString, fecha);
    QFETCH(QString, numero);
    // Each text is taken as a copy, because the farm mark is cut off it before it is stored.
    for (QString n : guardadas) {
        QString farm = S("01");
        if (n.startsWith(S("02:"))) {
            farm = S("02");
            n = n.mid(3);
        }
        // The two quotes are a mark of this table for a prescription stored with an empty number,
        // which is not the same as a farm without prescriptions.
        if (n == S("''"))
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Recetas (NumReceta, IdExp) VALUES ('', ?)"), {farm}));
        else
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Recetas (NumReceta, IdExp) VALUES (?, ?)"), {n, farm}));
    }
    // veterinarians whose collegiate numbers fill the 60 characters of a number to the last one,
    // and one past it
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Veterinarios (Codigo, Nombre, NumColeg, Provincia) VALUES "
                                    "('V049', 'Largo', ?, 'Valladolid'), ('V050', 'Muy largo', ?, 'Valladolid')"),
                                  {QString(49, QLatin1Char('7')), QString(50, QLatin1Char('7'))}));
    clsMensajesGuion guion;
    // The function gives an empty text when it cannot make a number and shows nothing; telling the
    // user is left to the caller, through the notice checked below.
    QCOMPARE(fNuevoNumReceta(colegiado, fecha), numero);
    QVERIFY(guion.dialogos().isEmpty());
    if (numero.isEmpty()) {
        // the notice the windows show for it
        clsAvisos avisos;
        pAvisoSinNumReceta(avisos);
        QCOMPARE(avisos.fAvisos().size(), 1);
        const clsDialogo& d = avisos.fAvisos().first();
        QCOMPARE(d.mensaje, S("No se pudo generar el Nº de recta"));
        QCOMPARE(d.titulo, S("Error"));
        QCOMPARE(d.texto, S("Deberá incuirla manualmente"));
        QCOMPARE(d.icono, int(Icono::Error));
    }
}

void tst_tratamientos::numeroRecetaSinVeterinario() {
    // another year and veterinarian share the farm's sequence
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Recetas (NumReceta, IdExp) VALUES ('.1234.10.0041', '01')")));
    clsMensajesGuion guion;
    // V003 has neither province nor collegiate number, and the year is now 11, yet the counter
    // goes on from 0041. It belongs to the farm, not to a veterinarian or a year.
    QCOMPARE(fNuevoNumReceta(S("V003"), S("15/03/2011")), S("..11.0042"));
}

void tst_tratamientos::ultimaReceta() {
    clsMensajesGuion guion;
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Recetas (NumReceta, IdExp, Medicamento, Fecha) VALUES "
                                    "('R-A', '01', 'M001', ?), ('R-B', '02', 'M001', ?)"),
                                  {QDate(2009, 2, 1), QDate(2009, 2, 10)}));
    clsAvisos avisos;
    // R-A of 01/02 is the latest by that day. R-B is ruled out twice, by its farm and by its date
    // of 10/02.
    QCOMPARE(fUltimaReceta(S("M001"), S("05/02/2009"), avisos), S("R-A"));
    QVERIFY(avisos.fVacio());
    // Before the first prescription there is nothing to offer: an empty text comes back and a
    // notice is added to the list. Here it is only told, with no offer to generate a number as
    // fDameReceta makes.
    QCOMPARE(fUltimaReceta(S("M001"), S("20/01/2009"), avisos), QString());
    QVERIFY(guion.dialogos().isEmpty());
    QCOMPARE(avisos.fAvisos().size(), 1);
    QCOMPARE(avisos.fAvisos().first().mensaje, S("Debe introducir el Nº de receta, ya que no tiene ninguan dada de alta"));
    QCOMPARE(avisos.fAvisos().first().titulo, S("Atención"));
}

void tst_tratamientos::fichaDelAnimal_data() {
    QTest::addColumn<double>("dias");
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<int>("imagen");
    // the mark follows the stored withdrawal date (11/03/2009), as the exit check does: a later
    // change of the medicine's waiting days does not move it
    QTest::newRow("10 dias") << 10.0 << S("11/03/2009") << 2;
    // Nine days would end on 10/03 and leave the animal free on 11/03, so a mark of 2 shows that
    // the stored date is the one used.
    QTest::newRow("9 dias") << 9.0 << S("11/03/2009") << 2;
    // Eleven days would still hold it on 12/03, but the stored 11/03 is past, so the mark is 1.
    QTest::newRow("11 dias, un dia despues") << 11.0 << S("12/03/2009") << 1;
}

void tst_tratamientos::fichaDelAnimal() {
    QFETCH(double, dias);
    QFETCH(QString, referencia);
    QFETCH(int, imagen);
    clsMensajesGuion guion;
    clsTratamientos t = fCapturaPrueba(S("ES01"), S("M001"), S("01/03/2009"));
    QVERIFY(t.fAnadeTratam(true));
    QVERIFY(gConTablas().fEjecuta(S("UPDATE Medicamentos SET DiasEspera = ? WHERE Codigo = 'M001'"), {dias}));
    // a treatment under farm 02 kept in this farm file, and one of a medicine no longer there
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, "
                                    "Cantidad, NumReceta, FecSupresion, IdExp) VALUES ('ES01', 'M001', ?, 10, NULL, 'R9', NULL, '02'), "
                                    "('ES01', 'BAJA', ?, 1, 1, 'R8', NULL, '01')"),
                                  {QDate(2009, 3, 1), QDate(2009, 2, 1)}));
    QVector<clsLineaTratamiento> lineas;
    QVERIFY(pCargaListaTratamientos(S("ES01"), referencia, lineas));
    // All three treatments are listed, by farm and then by date: the two of farm 01 come first, of
    // 01/02 and 01/03, and then the one of farm 02.
    QCOMPARE(lineas.size(), 3);
    // The farm is filled out with spaces to six characters, so a comparison with the bare "01"
    // would not match.
    QCOMPARE(lineas[0].explotacion, S("01    "));
    QCOMPARE(lineas[0].fecha, S("01/02/2009"));
    // The medicine BAJA is not in the table. Its treatment keeps its line with an empty name
    // instead of dropping out of the list.
    QCOMPARE(lineas[0].producto, QString());
    QCOMPARE(lineas[1].fecha, S("01/03/2009"));
    QCOMPARE(lineas[1].fecSupresion, S("11/03/2009"));
    QCOMPARE(lineas[1].producto, S("Antibiotico largo"));
    QCOMPARE(lineas[1].naturaleza, S("Antibiótico"));
    QCOMPARE(lineas[1].proveedor, S("Farmacia Norte. CL Mayor 3"));
    QCOMPARE(lineas[1].imagen, imagen);
    QCOMPARE(lineas[2].explotacion, S("02    "));
    // A null quantity is shown as zero with three decimals, and the comma comes with the Spanish
    // locale.
    QCOMPARE(lineas[2].cantidad, S("0,000"));
    // A row without a stored withdrawal date shows none; the list does not work one out from its
    // 10 days.
    QCOMPARE(lineas[2].fecSupresion, QString());
    QVERIFY(guion.dialogos().isEmpty());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Set before any test runs, since some expected texts depend on it, such as the decimal comma
    // of the quantities.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    int r = 0;
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_tratamientos t(motor);
        // A new object for each back-end, destroyed before the next one begins; the OR keeps a
        // failure of either in the exit code.
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
// A run of many animals written by blocks leaves the same rows and notices as the same run
// written one animal at a time through fAnadeTratam: an animal already treated that day, one
// twice in the list (in one block and across blocks, in other letters), a refused animal in the
// middle (the rows before it kept, nothing after), a withdrawal date in the next year, an
// unknown medicine, and on the server animals that stood in the other farm that day.
void tst_tratamientos::bloquesComoUnoAUno_data() {
    QTest::addColumn<int>("animales");
    QTest::addColumn<QString>("medicamento");
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<int>("rechazado");  // the animal a trigger refuses (-1: none)
    QTest::addColumn<bool>("misma");
    QTest::addColumn<QString>("supresion");  // the stored withdrawal date of the rows
    QTest::newRow("tres bloques") << 1100 << S("M001") << S("05/03/2009") << -1 << false << S("15/03/2009");
    // The refused animal is a position in the list. With 700 a first block has already been
    // written when the refusal comes; with 30 it comes inside the first one.
    QTest::newRow("rechazo en el segundo bloque") << 1100 << S("M001") << S("05/03/2009") << 700 << false << S("15/03/2009");
    QTest::newRow("rechazo en el primero") << 600 << S("M005") << S("05/03/2009") << 30 << false << S("10/03/2009");
    // 28/12/2009 plus 10 days crosses into 07/01/2010. This row also uses the working farm alone,
    // so no stay is looked up even on the server.
    QTest::newRow("supresion del año siguiente") << 600 << S("M001") << S("28/12/2009") << -1 << true << S("07/01/2010");
    QTest::newRow("medicamento inexistente") << 10 << S("ZZZZ") << S("05/03/2009") << -1 << false << QString();
}

void tst_tratamientos::bloquesComoUnoAUno() {
    QFETCH(int, animales);
    QFETCH(QString, medicamento);
    QFETCH(QString, fecha);
    QFETCH(int, rechazado);
    QFETCH(bool, misma);
    QFETCH(QString, supresion);
    clsConexionBD& f = gConFiches();
    const bool servidor = f.fMotor() == MotorBD::PostgreSQL;
    const QDate dia = fFechaDeTexto(fecha);
    const auto codigo = [](int i) { return S("ES%1").arg(i, 6, 10, QLatin1Char('0')); };
    QStringList lista;
    for (int i = 0; i < animales; ++i) lista << codigo(i);
    // The guards keep the positions inside the list: the run of 10 animals has no repeats, those
    // of 600 have this one, and those of 1100 have both.
    if (animales > 21) lista[21] = lista[20];           // twice in one block
    if (animales > 900) lista[900] = lista[10].toLower();  // and in a later block
    // already treated that day with that medicine
    QVERIFY(fTratamientoPrueba(codigo(3), dia, medicamento, S("R0")));
    // stays: 5 and 600 in farm 02 that day, 8 in 02 before it and in 01 that day
    pEstancia(D::fTabla02(S("HistGana")), codigo(5), S("02"), dia.addDays(-30));
    // Position 600 exists only in the lists of 1100 animals, so this stay has no effect on the
    // shorter runs.
    pEstancia(D::fTabla02(S("HistGana")), codigo(600), S("02"), dia.addDays(-1));
    // Closed twenty days before the treatment, when the stay in farm 01 below begins, so this
    // animal has to be written in 01 although it has history in both farms.
    pEstancia(D::fTabla02(S("HistGana")), codigo(8), S("02"), dia.addDays(-60), dia.addDays(-20));
    pEstancia(S("HistGana"), codigo(8), S("01"), dia.addDays(-20));
    // Created before both runs and outside their units, so that rolling back the first does not
    // take the trigger away from the second.
    if (rechazado >= 0)
        QVERIFY2(fCreaRechazoPrueba(f, S("rechazo_bloques"), S("Tratamientos"), S("NEW.NumIden = '%1'").arg(codigo(rechazado))),
                 qPrintable(f.fUltimaDescripcion()));
    const QStringList tablas = {S("Tratamientos"), S("ComprasMedica"), D::fTabla02(S("Tratamientos")),
                                D::fTabla02(S("ComprasMedica"))};
    clsMensajesGuion guion;
    // each way inside a unit of its own, rolled back after its rows are read
    const auto corre = [&](bool porBloques) {
        clsRastroTratamientos r;
        UnidadTrabajo unidad(f);
        if (!unidad.fValida()) return r;
        clsTratamientos t = fCapturaPrueba(lista.first(), medicamento, fecha);
        if (porBloques) {
            // The block method takes the whole list and returns how far it got through its last
            // argument. The object's own animal, set by the capture, is not what decides here.
            r.todos = t.fAnadeTratamientos(lista, misma, r.hechos);
        } else {
            r.todos = true;
            for (const QString& a : lista) {
                t.mNumIden = a;
                // A repeated animal also gives false, but it only skips its row and counts as gone
                // through. Anything else that fails ends the run at that animal.
                if (!t.fAnadeTratam(misma) && !t.fRepetido()) {
                    r.todos = false;
                    break;
                }
                ++r.hechos;
            }
        }
        // Read while the unit is still open; on leaving this function it is rolled back without
        // being confirmed, and the rows are gone.
        r.filas = fVolcadoTablas(f, tablas);
        r.avisos = fAvisosEnteros(t.pSueltaAvisos());
        return r;
    };
    // Both runs find the same starting rows because the first one was undone, so any difference
    // between them comes from the way of writing.
    const clsRastroTratamientos bloques = corre(true), uno = corre(false);
    // Taken away before the comparisons, since a failed one would return and leave the refusal in
    // force for the tests that follow.
    if (rechazado >= 0) QVERIFY(fQuitaRechazoPrueba(f, S("rechazo_bloques"), S("Tratamientos")));
    if (rechazado >= 0 && servidor) QVERIFY(f.fEjecuta(S("DROP FUNCTION rechazo_bloques()")));
    QVERIFY(guion.dialogos().isEmpty());
    QCOMPARE(bloques.filas, uno.filas);
    QCOMPARE(bloques.avisos, uno.avisos);
    QCOMPARE(bloques.hechos, uno.hechos);
    QCOMPARE(bloques.todos, uno.todos);
    // what the run itself is to leave
    const int parada = medicamento == QLatin1String("ZZZZ") ? 0 : rechazado;
    // A stop position below zero means the run went through the whole list; the unknown medicine
    // stops at position 0, before the first animal.
    QCOMPARE(bloques.todos, parada < 0);
    // Positions start at 0, so the stop position is also the number done before it: refused at
    // 700, animals 0 to 699 make 700, repeated ones included.
    QCOMPARE(bloques.hechos, parada < 0 ? animales : parada);
    // Letter case is ignored, because a row written from the small-letter copy of an animal would
    // otherwise be missed and its repetition not noticed.
    const auto filasDe = [&](const QString& animal) {
        return int(std::count_if(bloques.filas.cbegin(), bloques.filas.cend(), [&](const QString& fila) {
            return fila.contains(S("Tratamientos: ") + animal + QLatin1Char('|'), Qt::CaseInsensitive);
        }));
    };
    QCOMPARE(filasDe(codigo(3)), 1);  // the row it had, none added
    // Position 21 repeats animal 20, which must still have a single row. It is checked only when
    // the run got past position 20.
    if (parada < 0 || parada > 20) QCOMPARE(filasDe(codigo(20)), 1);
    if (parada > 0) {
        // The animals before the refused one keep their rows even when they share its block, so a
        // refusal must not cost the whole block; the one after it must not be written.
        QCOMPARE(filasDe(codigo(parada - 1)), 1);
        QCOMPARE(filasDe(codigo(parada)), 0);
        QCOMPARE(filasDe(codigo(parada + 1)), 0);
        // The notice names the refused animal and the medicine, so the block method has to find
        // out which of its animals failed. The closing bar stands for the empty smaller text.
        QCOMPARE(bloques.avisos, (QStringList{S("ERROR|No se pudo incluir el registro \nCrotal...: %1\nMedicamento...: %2|%3|")
                                                  .arg(codigo(parada), medicamento)
                                                  .arg(Icono::Error)}));
    } else if (parada == 0) {
        QCOMPARE(bloques.avisos, (QStringList{S("ERROR|Código de Producto no exite fDamenatuPro|%1|").arg(Icono::Error)}));
        // The one row is the treatment stored before the runs; with an unknown medicine neither a
        // treatment nor a purchase is added.
        QCOMPARE(bloques.filas.size(), 1);
    } else {
        // Repeated animals leave no notice. In the count that follows, 1100 animals with two
        // repeats give 1098 rows and 600 with one give 599.
        QVERIFY(bloques.avisos.isEmpty());
        // every animal of the list once, the one treated before included
        QCOMPARE(int(std::count_if(bloques.filas.cbegin(), bloques.filas.cend(),
                                   [](const QString& fila) { return fila.contains(S("Tratamientos: ")); })),
                 animales - (animales > 900 ? 2 : 1));
    }
    if (parada != 0) {
        // the withdrawal date of a new row
        const QString fila = [&] {
            for (const QString& x : bloques.filas)
                if (x.startsWith(S("Tratamientos: ") + codigo(1) + QLatin1Char('|'))) return x;
            // If the animal has no row, the empty text fails the check below instead of passing
            // unnoticed.
            return QString();
        }();
        QVERIFY2(fila.contains(QLatin1Char('|') + supresion + QLatin1Char('|')), qPrintable(fila));
        // the farm of the stay on the server, the working farm on the embedded files or when asked
        const bool a02 = servidor && !misma;
        // Animal 5 stood in farm 02 that day, so its row goes to that farm's table only when the
        // stay is looked up.
        QCOMPARE(int(std::count_if(bloques.filas.cbegin(), bloques.filas.cend(), [&](const QString& x) {
                     return x.contains(D::fTabla02(S("Tratamientos")) + S(": ") + codigo(5) + QLatin1Char('|'));
                 })),
                 a02 ? 1 : 0);
        QCOMPARE(filasDe(codigo(8)), 1);
        // Its stay in farm 02 was over by then, so no row of animal 8 may appear in that farm's
        // table.
        QVERIFY(!bloques.filas.filter(D::fTabla02(S("Tratamientos")) + S(": ") + codigo(8)).size());
        // one purchase row a farm that has rows
        QCOMPARE(bloques.filas.filter(QRegularExpression(S("^ComprasMedica: "))).size(), 1);
        // The animals sent to farm 02 need a purchase there as well, and they share one; without
        // rows in that farm there must be none.
        QCOMPARE(bloques.filas.filter(D::fTabla02(S("ComprasMedica")) + S(": ")).size(), a02 ? 1 : 0);
    }
}

// Inside the caller's unit, which then commits: the animal whose prescription's purchase row is
// refused leaves neither row, with the back-end's notice; the animals before and after it keep
// theirs, and the next animal of that prescription tries its purchase again.
void tst_tratamientos::compraRechazadaEnLaUnidad() {
    clsConexionBD& f = gConFiches();
    clsMensajesGuion guion;
    // Refuses the purchases of R2 alone. The treatment row itself is accepted, so the test sees
    // whether it is taken back when its purchase fails.
    clsDisparadorRechazo rechazo(S("rechazo_compra"), S("ComprasMedica"), S("NEW.Receta = 'R2'"));
    QVERIFY2(rechazo.fValido(), qPrintable(rechazo.fError()));
    QStringList hechos;
    clsAvisos avisos;
    {
        UnidadTrabajo unidad(f);
        QVERIFY(unidad.fValida());
        clsTratamientos t = fCapturaPrueba(S("ES01"));
        // The two prescriptions alternate, so a good animal follows a refused one, and R2 comes up
        // a second time after it has failed once.
        for (const auto& [animal, receta] : {std::pair{"ES01", "R1"}, {"ES02", "R2"}, {"ES03", "R1"}, {"ES04", "R2"}}) {
            t.mNumIden = S(animal);
            t.mReceta = S(receta);
            // The loop goes on after a refusal. PostgreSQL takes no more statements in a
            // transaction after an error until it is rolled back, at least to a savepoint, so
            // writing ES03 requires each animal's failure to be undone on its own.
            hechos << S(animal) + (t.fAnadeTratam(true) ? S(" escrito") : S(" no"));
        }
        avisos = t.pSueltaAvisos();
        // The unit is confirmed in spite of the two refusals, so whatever they had left half
        // written would be stored for good and show in the counts below.
        QVERIFY(unidad.fConfirma());
    }
    QVERIFY(rechazo.fQuita());
    QCOMPARE(hechos, (QStringList{S("ES01 escrito"), S("ES02 no"), S("ES03 escrito"), S("ES04 no")}));
    // One notice for ES02 and one for ES04: the failed purchase of R2 is not remembered as made,
    // or ES04 would have been written without any purchase row.
    QCOMPARE(avisos.fAvisos().size(), 2);
    for (const clsDialogo& d : avisos.fAvisos()) QVERIFY2(d.mensaje.contains(S("rechazada")), qPrintable(d.mensaje));
    QVERIFY(guion.dialogos().isEmpty());
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos")), 2);
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE NumIden IN ('ES01', 'ES03') AND NumReceta = 'R1'")), 2);
    // ES03 finds the purchase that ES01 made for R1, so the two treatments stored share one row.
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica")), 1);
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica WHERE Receta = 'R1'")), 1);
}

#include "tst_tratamientos.moc"

