// The sale completion on both back-ends: the weights and panels (2 % off a slaughter-sale
// weight and 2.04 % back, the live sale's cap per head), the save's amounts, total-weight mode,
// an empty grid, the operator detail, the observations, the farm totals under the farm's
// number, a removed animal, a guide typed with blanks, a guide taken meanwhile, a row without
// slaughter number, each line's own values, and its all-or-nothing (a refused census delete at
// the third animal, a refused line at the second, a killed process); the sale amounts of exited animals; and the exit document as printed.
//
// The program re-invokes itself as a writer process: tst_ventadefinitiva --escritor <folder> <number>.

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include "common/Avisos.h"
#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "common/clsColeccion.h"
#include "framework/ui/DialogosNucleo.h"
#include "movements/salidas/SalidasProvisionales.h"
#include "movements/salidas/VentaDefinitiva.h"
#include "movements/salidas/clsImpVenta.h"
#include "platform/UnidadTrabajo.h"
#include "platform/TextoFuente.h"

namespace {

// Drives the completion of a provisional exit against a test installation and checks the rows,
// notices and PDF it leaves. A typical test puts animals in the census, saves a provisional
// document for them, builds the window's data with the same codes, calls fGrabaVenta and reads the
// tables back as text. The order matters, because the completion is given the number that the
// provisional save returned. The tests share the global connections and the configuration, so init
// empties the exit tables beforehand and cleanup drops the refusal triggers afterwards. Tests of a
// refused or killed save compare a sorted dump taken before it with one taken after.
QString fValor(clsConexionBD& con, const QString& sql, const QVariantList& v = {}) {
    const auto f = fFilasTexto(con, sql, v);
    return f.isEmpty() || f[0].isEmpty() ? QString() : f[0][0];
}

// The fixed values are asserted later: remark 'censo' and sheet 1 come back in the exit history,
// and ClavControl is left out so that it reads as empty. The tag is the last four characters of
// the code, so ES01 is its own tag and ES011234567890 gets 7890. A refused insert returns false,
// which the callers wrap in QVERIFY.
bool fAnimal(const QString& codigo, const QString& sexo = S("M"), const QString& farm = S("99")) {
    return gConFiches().fEjecuta(
        S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, Procedencia, CausaAlt, "
          "GuiaAlta, Provisional, Observa, NumHojCens, PesoCompra) "
          "VALUES (?, ?, ?, ?, '01', ?, ?, '01', '01', 'GA1', 'A', 'censo', 1, 200)"),
        {codigo, codigo.right(4), farm, sexo, QDate(2022, 1, 15), QDate(2023, 6, 1)});
}

// A provisional document of these animals, its observation "x".
QString fProvisional(const QStringList& codigos) {
    // These notices stay local: a caller learns of a failure only through the empty string that
    // comes back.
    clsAvisos avisos;
    QString numero;
    bool propuesto = false;
    // The number starts empty and the check has to answer Nueva before anything is built. init
    // sets the 2024 counter of farm 99 to zero beforehand, so each test starts from the same
    // counter.
    if (fCompruebaNumeroProvisional(numero, propuesto, fPreguntasDialogo(), avisos) != ResultadoNumero::Nueva) return QString();
    clsSalidaProvisional d;
    d.numero = numero;
    // The provisional is dated the 10th and fVenta the 12th, and the two also differ in document
    // (DUA1, DUA9) and hour. An assertion on the later values therefore proves that the completion
    // rewrote them.
    d.fecha = S("10/05/2024");
    d.causa = S("01");
    d.destino = S("01");
    d.observa = S("x");
    d.propuesto = propuesto;
    d.operador = S("OP1 | TRANSPORTES");
    d.dua = S("DUA1");
    d.fechaExpedicion = S("10/05/2024");
    d.hora = S("08:00");
    for (const QString& c : codigos) {
        clsLineaSalida l;
        l.codigo = c;
        // Every line says MACHO, even for an animal that the census holds as H. Expected totals by
        // sex have to be worked out from the fAnimal calls, not from these lines.
        l.sexo = S("MACHO");
        l.raza = S("01");
        l.edad = S("20");
        l.certi = S("N");
        d.lineas << l;
    }
    int edad = 0;
    // The number is read from the document after the save has returned. The age goes to a local
    // that is dropped.
    return fGrabaSalidaProvisional(d, edad, avisos) ? d.numero : QString();
}

// The window's data for the document: one row per code with weight, price and live weight.
clsVentaDefinitiva fVenta(const QString& numero, const QStringList& codigos, const QString& peso = S("250"),
                          const QString& precio = S("2")) {
    // The defaults, 250 kg at 2 with 300 kg live, give 500 per head, which is the figure behind
    // the amounts in importes. The guide is G-1 in every document unless a test replaces it.
    clsVentaDefinitiva v;
    v.numero = numero;
    v.fechaBaja = QDate(2024, 5, 12);
    v.causa = S("01");
    v.destino = S("01");
    v.guia = S("G-1");
    // The same text as the provisional's observation, so the document counts as unchanged.
    // Expected remarks such as "x\r\n#-x" rest on both being "x".
    v.observaciones = S("x");
    v.operador = S("OP1 | TRANSPORTES");
    v.fechaOperador = QDate(2024, 5, 12);
    v.dua = S("DUA9");
    v.hora = S("09:30");
    // The head count follows the codes passed in: three codes make a total weight split by three,
    // and an empty list makes it 0.
    v.cabezas = codigos.size();
    for (const QString& c : codigos) {
        clsFilaVenta f;
        f.codigo = c;
        f.sexo = S("MACHO");
        f.peso = peso;
        f.precio = precio;
        f.pesoVivo = S("300");
        f.certi = S("N");
        v.filas << f;
    }
    return v;
}

// Every table the save writes, in all three files, as sorted text rows.
QStringList fVolcado() {
    // One entry per table, and an empty table still gives its name and a colon, so two dumps have
    // the same length and can be compared position by position.
    QStringList r;
    struct T {
        clsConexionBD* con;
        const char* tabla;
    };
    // Explotaciones must stay last: gridVacio cuts off the final entry to leave the farm totals
    // out of its comparison. A table added to the save belongs above it, or the tests of a refused
    // save will not notice what is left in it.
    const T tablas[] = {{&gConFiches(), "CCabeGan"},         {&gConFiches(), "CLineGan"},
                        {&gConFiches(), "Ganado"},           {&gConFiches(), "HistGana"},
                        {&gConFiches(), "PesosSalida"},      {&gConFiches(), "Pesadas"},
                        {&gConFiches(), "Corrales"},         {&gConFiches(), "ImpGastVari"},
                        {&gConFiches(), "DetOperador"},      {&gConFiches(), "CabMadres"},
                        {&gConFiches(), "HistAnexoXI"},      {&gConFiches(), "HistTrataAnexoXI"},
                        {&gConFiches(), "HistSustAnexoXI"},  {&gConTablas(), "ContadorHojas"},
                        {&gConEmpresas(), "Explotaciones"}};
    for (const T& t : tablas) {
        QStringList filas;
        for (const QStringList& f : fFilasTexto(*t.con, S("SELECT * FROM ") + S(t.tabla))) filas << f.join(S("|"));
        // The SELECT has no ORDER BY, so the engine may return the rows in another order after a
        // rollback. Sorting makes the dump depend on content alone.
        filas.sort();
        r << S(t.tabla) + S(": ") + filas.join(S("\n"));
    }
    return r;
}

// Writes a declaration head and its two child rows under the provisional number, all dated
// 10/05/2024. The && chain stops at the first refused insert. The head binds a QDate while the
// children hold the date as text, which is why operadorYGuia can read FechBaj of the treatment row
// as 12/05/2024 after the move.
bool fDeclaracion(const QString& numero) {
    clsConexionBD& f = gConFiches();
    return f.fEjecuta(S("INSERT INTO HistAnexoXI (NumProvi, FechBaj, Anio, IdExp) VALUES (?, ?, '2024', '99')"),
                      {numero, QDate(2024, 5, 10)}) &&
           f.fEjecuta(S("INSERT INTO HistTrataAnexoXI (NumProvi, FechBaj, ContHist, Anio, IdExp) "
                        "VALUES (?, '10/05/2024', '1', '2024', '99')"),
                      {numero}) &&
           f.fEjecuta(S("INSERT INTO HistSustAnexoXI (NumProvi, FechBaj, ContHist, Anio, IdExp) "
                        "VALUES (?, '10/05/2024', '1', '2024', '99')"),
                      {numero});
}

// A test trigger: the census delete of the animal `codigo` fails; or, with `linea`, the completion of
// its document line (the statement that makes it 'A'; the move of the lines to the guide passes).
bool fRechazaBorrado(const QString& codigo, bool linea = false) {
    // The trigger is made on the connection the save uses and outside its unit, so it survives the
    // rollback and has to be dropped explicitly.
    clsConexionBD& con = gConFiches();
    QSqlQuery q(con.fBaseQt());
    const QString tabla = linea ? S("CLineGan") : S("Ganado");
    // In SQLite the condition sits in the trigger's WHEN clause, and RAISE(ABORT) undoes the
    // statement and hands 'rechazado' back as the error text. For a line, the extra test on
    // NEW.Situacion lets through the earlier update that only changes the line's number. All
    // values go into one arg call, so text already inserted is not scanned again for place
    // markers.
    if (con.fMotor() == MotorBD::SQLite)
        return q.exec(S("CREATE TRIGGER %1.tr_codigo BEFORE %2 ON %3 WHEN OLD.Codigo = '%4'%5 BEGIN SELECT "
                        "RAISE(ABORT, 'rechazado'); END")
                          .arg(con.mEsquema(), linea ? S("UPDATE") : S("DELETE"), tabla, codigo,
                               linea ? S(" AND NEW.Situacion = 'A'") : QString()));
    // PostgreSQL needs a function behind the trigger. A BEFORE row trigger that returns null
    // silently skips its row, so it returns COALESCE(NEW, OLD): NEW for an update, OLD for a
    // delete, where NEW is null. Without that, the deletes of the other animals would quietly do
    // nothing.
    return q.exec(S("CREATE OR REPLACE FUNCTION public.pradomar_codigo() RETURNS trigger LANGUAGE plpgsql AS "
                    "$$BEGIN IF OLD.Codigo = '%1'%2 THEN RAISE EXCEPTION 'rechazado'; END IF; "
                    "RETURN COALESCE(NEW, OLD); END$$")
                      .arg(codigo, linea ? S(" AND NEW.Situacion = 'A'") : QString())) &&
           q.exec(S("CREATE TRIGGER tr_codigo BEFORE %1 ON %2.%3 FOR EACH ROW EXECUTE FUNCTION "
                    "public.pradomar_codigo()")
                      .arg(linea ? S("UPDATE") : S("DELETE"), con.mEsquema(), tabla));
}
// Can be called when no trigger exists, because of IF EXISTS. That lets a test drop its trigger
// early and cleanup call this again after every test.
void pQuitaRechazoBorrado() {
    clsConexionBD& con = gConFiches();
    QSqlQuery q(con.fBaseQt());
    // SQLite finds a trigger by its schema and name, so one drop serves whichever table it was put
    // on. PostgreSQL names triggers per table, so both candidates are tried.
    if (con.fMotor() == MotorBD::SQLite) q.exec(S("DROP TRIGGER IF EXISTS %1.tr_codigo").arg(con.mEsquema()));
    else
        for (const char* t : {"Ganado", "CLineGan"}) q.exec(S("DROP TRIGGER IF EXISTS tr_codigo ON %1.%2").arg(con.mEsquema(), S(t)));
}

// The child: the save inside a unit that stays open until the process is killed.
int fEscritor(const QStringList& a) {
    // The handler is installed before the session opens, and it lives on this stack frame, so it
    // stays valid for as long as the child works.
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    // Argument 1 is the --escritor switch, 2 the data folder and 3 the provisional number. Each
    // early return has its own exit code (2, 4 or 5) and comes before "retenido" is printed, so
    // the parent cannot mistake a failed child for one that holds its writes.
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    gConfiguracion().Explotacion = S("99");
    UnidadTrabajo unidad(gConFiches());
    if (!unidad.fValida()) return 4;
    // The codes must be the three that procesoMatado put in the document, since only the number
    // travels on the command line.
    const clsVentaDefinitiva v = fVenta(a.value(3), {S("ES01"), S("ES02"), S("ES03")});
    // The process id keeps the path apart from other runs. The parent's temporary folder is not
    // passed to the child.
    const QString ruta = QDir::tempPath() + S("/pradomar-venta-") + QString::number(QCoreApplication::applicationPid());
    if (fGrabaVenta(v, {}, ruta).resultado != ResultadoVenta::Hecha) return 5;
    // Removed before the parent is told to go on: a killed process runs no cleanup of its own.
    QFile::remove(ruta + S(".pdf"));
    QTextStream salida(stdout);
    salida << "retenido\n";
    // Standard output is a pipe here, and without the flush the line could stay in the buffer
    // while the child sleeps and the parent waits.
    salida.flush();
    // Sleeping keeps the unit in scope, and so its writes uncommitted, while the parent kills the
    // process. If no kill comes, the child ends by itself after a minute.
    QThread::msleep(60000);
    return 0;
}

}  // namespace

// Qt Test calls the private slots by reflection: initTestCase once, then init and cleanup around
// every test and every data row, then cleanupTestCase. A slot ending in _data supplies the rows of
// the slot it is named after, and its column names and types must match the QFETCH lines there.
class tst_ventadefinitiva : public QObject {
    Q_OBJECT
public:
    explicit tst_ventadefinitiva(MotorBD motor) : m_motor(motor) {}

private:
    // Chooses the engine of the installation, and restricts the rewriting of the printed reference
    // to the SQLite run.
    MotorBD m_motor;
    // Owns the test installation while the session is open, and gives procesoMatado the folder
    // that the child has to open.
    std::unique_ptr<clsDatosPrueba> m_datos;
    // Receives the printed documents, and is deleted with its contents when the test object goes.
    QTemporaryDir m_salida;

    // Gives a path without extension, because the save is handed the bare path and the tests look
    // for the same path with ".pdf" added.
    QString fRuta(const char* nombre) const { return QDir(m_salida.path()).filePath(S(nombre)); }

private slots:
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        gConfiguracion().Explotacion = S("99");
        gConfiguracion().DecimalesCantidad = 2;
        // These lookup rows are emptied and filled once, and init leaves them alone. The tests
        // name their codes: tax 10 at 10 %, operator OP1, slaughterhouse M1 and customer C1.
        clsConexionBD& t = gConTablas();
        QVERIFY(t.fEjecuta(S("DELETE FROM TipoImp")));
        QVERIFY(t.fEjecuta(S("INSERT INTO TipoImp (Codigo, Descripcion, Tipo) VALUES ('10', 'IVA REDUCIDO', 10)")));
        QVERIFY(t.fEjecuta(S("DELETE FROM Operador")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Operador (Codigo, Nombre) VALUES ('OP1', 'TRANSPORTES')")));
        QVERIFY(t.fEjecuta(S("DELETE FROM Mataderos")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Mataderos (Codigo, Nombre) VALUES ('M1', 'MATADERO DEL NORTE')")));
        QVERIFY(t.fEjecuta(S("DELETE FROM Clientes")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Clientes (Codigo, Nombre) VALUES ('C1', 'CARNES DEL VALLE')")));
    }
    // The session is closed before the installation it runs on is released.
    void cleanupTestCase() {
        pCierraSesionPrueba();
        m_datos.reset();
    }
    // Runs before each data row too, so a row starts without the animals of the previous one.
    // ContadorHojas, ImpGastVari and Explotaciones are not emptied; a test that asserts farm
    // totals sets up its own farm row or counters.
    void init() {
        gConfiguracion().Explotacion = S("99");
        for (const char* t : {"Ganado", "CCabeGan", "CLineGan", "HistGana", "DetOperador", "PesosSalida", "Pesadas",
                              "Corrales", "CabMadres", "HistAnexoXI", "HistTrataAnexoXI", "HistSustAnexoXI"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ContadorBaja")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ContadorBaja (Explotacion, Anio, UltGuiaBaj) VALUES "
                                        "('99', '2024', '000000000')")));
        // With no maximum on file, a test that wants the cap per head has to insert its own row,
        // as topePorCabeza does.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM PesoMaximo")));
    }
    // A failed QVERIFY leaves the test function at once, so a trigger dropped only at the end of a
    // test could outlive it and break the next ones. Dropping them here covers that exit as well,
    // and the farm goes back to 99 after totalesGranja05.
    void cleanup() {
        pQuitaRechazoBorrado();
        pQuitaRechazo(gConFiches(), S("PesosSalida"));
        pQuitaRechazo(gConFiches(), S("HistAnexoXI"));
        gConfiguracion().Explotacion = S("99");
    }

    // ---- weights and panels ----

    void pesos() {
        // 500 less 2 % is 490, the weight that the next check brings back.
        QCOMPARE(fPesoMenosDos(500), 490.0);
        // 490 + 490 × 2.04 / 100 = 499.996, brought back to 500.00
        QCOMPARE(fPesoRestituido(490, true), 500.0);
        // With the flag off the weight comes back as given, so only the cases that ask for it gain
        // the 2.04 %.
        QCOMPARE(fPesoRestituido(500, false), 500.0);
    }

    // A live sale of three rows of 700 kg with a maximum of 600 a head: the running sums 700 and
    // 1,400 stay, the last 2,100 becomes 650 × 3.
    void topePorCabeza() {
        clsMensajesGuion mensajes;
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO PesoMaximo (Explotacion, PesoMax) VALUES ('99', 600)")));
        clsVentaDefinitiva v = fVenta(S("1"), {S("A"), S("B"), S("C")}, S("700"), S("2"));
        clsPanelesVenta p;
        clsAvisos avisos;
        // 700 and 1,400 lie under 600 × 3 = 1,800 and 2,100 lies above it, so only the last sum is
        // replaced. The rest follows from the 1,950 kg: 1,950 × 2 = 3,900, less the cost of 1,000,
        // leaves a margin of 2,900.
        pCalculaMargenes(v, QString(), 1000, p, avisos);
        QCOMPARE(p.peso, 1950.0);
        QCOMPARE(p.precio, 2.0);
        QCOMPARE(p.total, 3900.0);
        QCOMPARE(p.margen, 2900.0);
        QVERIFY(!p.rojo);
        // The minimum price is the cost spread over the capped weight: 1,950 / 1,950 = 1.
        pCalculaPrecioMinimo(v, QString(), 1950, p, avisos);
        QCOMPARE(p.precioMinimo, 1.0);
        // a slaughter sale is not capped
        v.matadero = S("M1");
        // Uncapped, the sale brings in 2,100 × 2 = 4,200 against a cost of 10,000, so the margin
        // is negative and the panel turns red.
        pCalculaMargenes(v, QString(), 10000, p, avisos);
        QCOMPARE(p.peso, 2100.0);
        QVERIFY(p.rojo);
        QVERIFY(avisos.fVacio());
    }

    void sinFilas() {
        // Without rows there is no weight to divide the cost by, so the minimum price must be 0
        // instead of the result of a division by zero. The margin must be 0 as well, not the -500
        // that the cost alone would give.
        clsVentaDefinitiva v = fVenta(S("1"), {});
        clsPanelesVenta p;
        clsAvisos avisos;
        pCalculaPrecioMinimo(v, QString(), 500, p, avisos);
        QCOMPARE(p.precioMinimo, 0.0);
        pCalculaMargenes(v, QString(), 500, p, avisos);
        QCOMPARE(p.margen, 0.0);
        QVERIFY(avisos.fVacio());
    }

    // ---- save ----

    void importes_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("cabecera");
        // Two rows of 250 kg at 2 make 1,000. The discount of 10 is an amount, not a percentage:
        // 1,000 - 10 = 990, where 10 % would leave 900. Tax at 10 % adds 99, for a total of 1,089.
        QTest::newRow("descuento e IVA") << S("10") << QStringList{S("990"), S("99"), S("1089")};
        // An empty tax code means a tax of 0, so the total equals the base.
        QTest::newRow("sin tipo") << QString() << QStringList{S("990"), S("0"), S("990")};
    }
    void importes() {
        QFETCH(QString, tipo);
        QFETCH(QStringList, cabecera);
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES01")));
        QVERIFY(fAnimal(S("ES02"), S("H")));
        const QString numero = fProvisional({S("ES01"), S("ES02")});
        QVERIFY(!numero.isEmpty());
        clsVentaDefinitiva v = fVenta(numero, {S("ES01"), S("ES02")});
        v.tipoImpuesto = tipo;
        // The discount travels twice, as a number and as the typed text, and a test has to set
        // both alike.
        v.descuento = 10;
        v.descuentoTecleado = S("10");
        // The header's TotPeso and PtaKilo are expected to equal these two panel texts, so they
        // are set to agree with the rows: 2 × 250 kg at 2.
        v.lblPeso = S("500");
        v.lblPrecio = S("2");
        int avances = 0;
        const clsResultadoVenta r = fGrabaVenta(v, [&](int, int) { ++avances; }, fRuta("importes"));
        QVERIFY(r.resultado == ResultadoVenta::Hecha);
        // The progress callback runs once per animal, which rechazoUnAnimal relies on to tell how
        // far a refused save got.
        QCOMPARE(avances, 2);
        QCOMPARE(mensajes.dialogos().size(), 0);
        QVERIFY(r.avisos.fVacio());
        // value(0) gives an empty list when there is no header row, so the comparison fails
        // cleanly instead of reading past the end.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT TotalBase, TotalIva, TotalFac FROM CCabeGan")).value(0), cabecera);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Situacion, NumProvi, TipoImp, TotPeso, PtaKilo, Fecha FROM CCabeGan")),
                 (QVector<QStringList>{{S("A"), S("G-1"), tipo, S("500"), S("2"), S("12/05/2024")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, Peso, PtsKilo, Situacion, GuiaBaja, NumProvi, FechaBaj "
                                             "FROM CLineGan ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES01"), S("250"), S("2"), S("A"), S("G-1"), S("G-1"), S("12/05/2024")},
                                       {S("ES02"), S("250"), S("2"), S("A"), S("G-1"), S("G-1"), S("12/05/2024")}}));
        QCOMPARE(fCuentaFilas(gConFiches(), S("Ganado")), 0);
        // The remark in the history is built up: 'censo' from the census row, then a part marked
        // "@-", then the window's observation behind "#-". The separators are CR LF pairs and are
        // compared exactly.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, GuiaBaja, Observa FROM HistGana WHERE Alta_Baja = 'B' "
                                             "ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES01"), S("G-1"), S("censo\r\n@-x\r\n#-x")},
                                       {S("ES02"), S("G-1"), S("censo\r\n@-x\r\n#-x")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, GuiaBaja, PesoCanal, PesoVivo, PrecioKilo FROM PesosSalida "
                                             "ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES01"), S("G-1"), S("250"), S("300"), S("2")},
                                       {S("ES02"), S("G-1"), S("250"), S("300"), S("2")}}));
        QVERIFY(QFile::exists(fRuta("importes") + S(".pdf")));
    }

    // Total-weight live sale: the base is the typed weight × price; each line gets the panel's
    // weight / heads and the panel's price; the header the typed weight and price.
    void pesoTotal() {
        clsMensajesGuion mensajes;
        for (const char* c : {"ES01", "ES02", "ES03"}) QVERIFY(fAnimal(S(c)));
        const QString numero = fProvisional({S("ES01"), S("ES02"), S("ES03")});
        // The rows carry an empty weight and price, so whatever lands in the lines can only have
        // come from the panel values set below.
        clsVentaDefinitiva v = fVenta(numero, {S("ES01"), S("ES02"), S("ES03")}, QString(), QString());
        v.pesoTotal = true;
        v.peso = 1000;
        v.precio = 2;
        v.pesoVivo = 900;
        v.lblPeso = S("1000");
        v.lblPrecio = S("2");
        const clsResultadoVenta hecha = fGrabaVenta(v, {}, fRuta("total"));
        QVERIFY(hecha.resultado == ResultadoVenta::Hecha);
        QVERIFY(hecha.avisos.fVacio());
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT TotalBase, TotPeso, PtaKilo FROM CCabeGan")),
                 (QVector<QStringList>{{S("2000"), S("1000"), S("2")}}));
        for (const auto& f : fFilasTexto(gConFiches(), S("SELECT Peso, PtsKilo FROM CLineGan"))) {
            // 1,000 / 3 is compared as text. QString::number keeps six significant digits, so the
            // column has to read 333.333.
            QCOMPARE(f[0], QString::number(1000.0 / 3));
            QCOMPARE(f[1], S("2"));
        }
        QCOMPARE(fValor(gConFiches(), S("SELECT MAX(PesoVivo) FROM PesosSalida")), S("300"));
    }

    // An empty grid changes nothing of the document, recounts the totals and prints.
    void gridVacio() {
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES01")));
        QVERIFY(fAnimal(S("ES02"), S("H")));
        QVERIFY(fAnimal(S("ES03"), S("H")));
        const QString numero = fProvisional({S("ES01")});
        // The totals are zeroed so that the recount shows. This comes before the dump, which is
        // therefore taken with the provisional already saved.
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TotalMachos = 0, TotalHembras = 0 WHERE Id = '99'")));
        const QStringList antes = fVolcado();
        clsVentaDefinitiva v = fVenta(numero, {});
        const clsResultadoVenta hecha = fGrabaVenta(v, {}, fRuta("vacio"));
        QVERIFY(hecha.resultado == ResultadoVenta::Hecha);
        QVERIFY(hecha.avisos.fVacio());
        const QStringList despues = fVolcado();
        // Drops the last entry of both dumps, Explotaciones, the one table that this save is
        // expected to change.
        QCOMPARE(despues.mid(0, despues.size() - 1), antes.mid(0, antes.size() - 1));
        // One male and two females are all three animals of the census, though the document lists
        // only ES01. The recount covers the farm, not the document.
        QCOMPARE(fFilasTexto(gConEmpresas(), S("SELECT TotalMachos, TotalHembras FROM Explotaciones WHERE Id = '99'")),
                 (QVector<QStringList>{{S("1"), S("2")}}));
        QVERIFY(QFile::exists(fRuta("vacio") + S(".pdf")));
    }

    // The farm's row of the farms file is keyed by the farm's number: farm 05 is row 5.
    void totalesGranja05() {
        clsMensajesGuion mensajes;
        // init does not empty Explotaciones, so the row is deleted first; otherwise a row already
        // there could clash with the insert.
        QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = '5'")));
        QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES ('5', 'GRANJA CINCO')")));
        QVERIFY(fAnimal(S("ES51"), S("M"), S("05")));
        QVERIFY(fAnimal(S("ES52"), S("H"), S("05")));
        QVERIFY(fAnimal(S("ES53"), S("H"), S("05")));
        // The census rows carry the farm as '05' and the farm's own row has Id '5'. The save has
        // to count by the first and update by the second.
        gConfiguracion().Explotacion = S("05");
        // No document has the number 7. With an empty grid the save still ends as Hecha, so the
        // test needs no provisional.
        clsVentaDefinitiva v = fVenta(S("7"), {});
        const clsResultadoVenta hecha = fGrabaVenta(v, {}, fRuta("granja05"));
        QVERIFY(hecha.resultado == ResultadoVenta::Hecha);
        QVERIFY(hecha.avisos.fVacio());
        QCOMPARE(fFilasTexto(gConEmpresas(), S("SELECT TotalMachos, TotalHembras FROM Explotaciones WHERE Id = '5'")),
                 (QVector<QStringList>{{S("1"), S("2")}}));
    }

    // The operator detail leaves the document number; an empty operator writes none. A guide
    // typed with blanks reaches every row trimmed (the declaration and the operator too).
    void operadorYGuia_data() {
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QVector<QStringList>>("detalle");
        // The operator arrives as code and name joined by " | ", and only the code OP1 is stored.
        // DUA9, the 12th and 09:30 are the window's values, not those of the provisional.
        QTest::newRow("con operador") << S("OP1 | TRANSPORTES")
                                      << QVector<QStringList>{{S("OP1"), S("G-1"), S("DUA9"), S("12/05/2024"), S("09:30")}};
        QTest::newRow("sin operador") << QString() << QVector<QStringList>{};
    }
    void operadorYGuia() {
        QFETCH(QString, operador);
        QFETCH(QVector<QStringList>, detalle);
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES01")));
        const QString numero = fProvisional({S("ES01")});
        QVERIFY(fDeclaracion(numero));
        // fCuentaFilas takes the table name with a condition attached. The count of 1 shows that
        // the provisional did write an operator row, so an empty table after the save without
        // operator means that the row was removed.
        QCOMPARE(fCuentaFilas(gConFiches(), S("DetOperador WHERE GuiaBaja = ?"), {numero}), 1);
        clsVentaDefinitiva v = fVenta(numero, {S("ES01")});
        v.operador = operador;
        v.guia = S("  G-1 ");
        const clsResultadoVenta hecha = fGrabaVenta(v, {}, fRuta("operador"));
        QVERIFY(hecha.resultado == ResultadoVenta::Hecha);
        QVERIFY(hecha.avisos.fVacio());
        // Reads the whole table without a filter, so a row left behind under the provisional
        // number would show up here.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, GuiaBaja, NumDocum, Fecha, Hora FROM DetOperador")), detalle);
        for (const char* t : {"HistAnexoXI", "HistTrataAnexoXI", "HistSustAnexoXI"})
            QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumProvi FROM ") + S(t)), (QVector<QStringList>{{S("G-1")}}));
        QCOMPARE(fValor(gConFiches(), S("SELECT FechBaj FROM HistTrataAnexoXI")), S("12/05/2024"));
        QCOMPARE(fValor(gConFiches(), S("SELECT NumProvi FROM CCabeGan")), S("G-1"));
        QCOMPARE(fValor(gConFiches(), S("SELECT GuiaBaja FROM HistGana WHERE Alta_Baja = 'B'")), S("G-1"));
    }

    // An unchanged observation is stored twice; a dam card gets it appended.
    void observaciones() {
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES01"), S("H")));
        const QString numero = fProvisional({S("ES01")});
        // The dam card shares its code and farm with the animal. Its remark 'm' is different from
        // the document's "x", so the appended part can be told apart.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CabMadres (Codigo, IdExp, Observaciones) VALUES ('ES01', '99', 'm')")));
        clsVentaDefinitiva v = fVenta(numero, {S("ES01")});
        const clsResultadoVenta hecha = fGrabaVenta(v, {}, fRuta("observa"));
        QVERIFY(hecha.resultado == ResultadoVenta::Hecha);
        QVERIFY(hecha.avisos.fVacio());
        // The old remark "x" is kept and the window's "x" is appended behind "#-", even though
        // both are the same text.
        QCOMPARE(fValor(gConFiches(), S("SELECT Observa FROM CCabeGan")), S("x\r\n#-x"));
        QCOMPARE(fValor(gConFiches(), S("SELECT Observa FROM CLineGan")), S("x\r\n#-x"));
        QCOMPARE(fValor(gConFiches(), S("SELECT Observaciones FROM CabMadres")).endsWith(S("\r\n#-x")), true);
    }

    // The document's lines and census values as each animal's turn finds them: a line already
    // under the guide is found by it, a code typed in lower case finds its line, card and census
    // row, the census gives the tag, key and sheet, an animal gone from the census takes its tag
    // from its code and its remark from its line.
    void lineasComoLasHallaCadaAnimal() {
        clsMensajesGuion mensajes;
        for (const char* c : {"ES01", "ES02", "ES03"}) QVERIFY(fAnimal(S(c)));
        const QString numero = fProvisional({S("ES01"), S("ES02"), S("ES03")});
        clsConexionBD& f = gConFiches();
        // Puts one line under the guide before the save, so the lines must be looked up under both
        // the provisional number and G-1.
        QVERIFY(f.fEjecuta(S("UPDATE CLineGan SET NumProvi = 'G-1' WHERE Codigo = 'ES02'")));
        // Values that the code cannot yield (AB2, K2, sheet 4) prove that the history takes them
        // from the census row.
        QVERIFY(f.fEjecuta(S("UPDATE Ganado SET NumAbre = 'AB2', ClavControl = 'K2', NumHojCens = 4 WHERE Codigo = 'ES02'")));
        // Leaves ES03 with a document line but no census row, which must not stop the save.
        QVERIFY(f.fEjecuta(S("DELETE FROM Ganado WHERE Codigo = 'ES03'")));
        for (const char* c : {"ES01", "ES02"})
            QVERIFY(f.fEjecuta(S("INSERT INTO CabMadres (Codigo, IdExp, Observaciones) VALUES (?, '99', 'm')"), {S(c)}));
        clsVentaDefinitiva v = fVenta(numero, {S("es01"), S("ES02"), S("ES03")});
        const clsResultadoVenta r = fGrabaVenta(v, {}, fRuta("halladas"));
        QVERIFY(r.resultado == ResultadoVenta::Hecha);
        QVERIFY(r.avisos.fVacio());
        QVERIFY(mensajes.textos().isEmpty());
        // NumRegis orders the history as the animals were processed. The code is kept as typed,
        // "es01", while its tag ES01 comes from the census. ES03 has no census row left, so it
        // falls back to the tag from its code, sheet 0, an empty key and its line's remark without
        // the 'censo' part.
        QCOMPARE(fFilasTexto(f, S("SELECT Codigo, NumAbre, NumUltHoj, ClavControl, Observa FROM HistGana "
                                  "WHERE Alta_Baja = 'B' ORDER BY NumRegis")),
                 (QVector<QStringList>{{S("es01"), S("ES01"), S("1"), S(""), S("censo\r\n@-x\r\n#-x")},
                                       {S("ES02"), S("AB2"), S("4"), S("K2"), S("censo\r\n@-x\r\n#-x")},
                                       {S("ES03"), S("ES03"), S("0"), S(""), S("x\r\n#-x")}}));
        // Finding a line by a lower-case code does not rename it: the document keeps ES01.
        QCOMPARE(fFilasTexto(f, S("SELECT Codigo, NumProvi, Situacion, Observa FROM CLineGan ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES01"), S("G-1"), S("A"), S("x\r\n#-x")},
                                       {S("ES02"), S("G-1"), S("A"), S("x\r\n#-x")},
                                       {S("ES03"), S("G-1"), S("A"), S("x\r\n#-x")}}));
        QCOMPARE(fValor(f, S("SELECT COUNT(*) FROM Ganado WHERE Codigo IN ('ES01', 'ES02', 'ES03')")), S("0"));
        QCOMPARE(fFilasTexto(f, S("SELECT Codigo, Observaciones FROM CabMadres ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES01"), S("m\r\n#-x")}, {S("ES02"), S("m\r\n#-x")}}));
    }

    // An animal removed from the grid keeps its census row; its line follows the guide as 'P'.
    void animalQuitado() {
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES01")));
        QVERIFY(fAnimal(S("ES02")));
        const QString numero = fProvisional({S("ES01"), S("ES02")});
        clsVentaDefinitiva v = fVenta(numero, {S("ES01")});
        const clsResultadoVenta hecha = fGrabaVenta(v, {}, fRuta("quitado"));
        QVERIFY(hecha.resultado == ResultadoVenta::Hecha);
        QVERIFY(hecha.avisos.fVacio());
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, Situacion, NumProvi FROM CLineGan ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES01"), S("A"), S("G-1")}, {S("ES02"), S("P"), S("G-1")}}));
        // The census row of ES02 keeps the provisional number as its exit guide, although its line
        // in the document already stands under G-1.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, GuiaBaja FROM Ganado")),
                 (QVector<QStringList>{{S("ES02"), numero}}));
    }

    // Refusals before anything stays written: the guide taken by another user meanwhile, and a
    // slaughter sale with a slaughter line whose second row lacks its slaughter number. Each
    // message comes after the rollback.
    void rechazos_data() {
        QTest::addColumn<bool>("guiaTomada");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<int>("fila");
        // The result also carries the failing row: -1 when no row is to blame, as with a used
        // guide, and otherwise an index from zero, so 1 is the second row.
        QTest::newRow("guía tomada") << true << QStringList{S("Guía de Baja ya ha sido utilizado anteriormente.")} << -1;
        QTest::newRow("sin número de sacrificio") << false << QStringList{S("Quedan datos por rellenar")} << 1;
    }
    void rechazos() {
        QFETCH(bool, guiaTomada);
        QFETCH(QStringList, textos);
        QFETCH(int, fila);
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES01")));
        QVERIFY(fAnimal(S("ES02")));
        const QString numero = fProvisional({S("ES01"), S("ES02")});
        QVERIFY(fDeclaracion(numero));
        clsVentaDefinitiva v = fVenta(numero, {S("ES01"), S("ES02")});
        if (guiaTomada) {
            // Another animal's exit under G-1 on the same farm is enough to make the guide used.
            // It is inserted after the document is prepared, as if another user had been quicker.
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (NumRegis, Codigo, IdExp, Alta_Baja, GuiaBaja) VALUES "
                                            "(90, 'OTRO', '99', 'B', 'G-1')")));
        } else {
            // Slaughterhouse and slaughter line together make the slaughter number compulsory.
            // Only row 0 gets one, so row 1 is the first to fail.
            v.matadero = S("M1");
            v.lineaSacrificio = S("L1");
            v.filas[0].sacrificio = S("S1");
        }
        // Taken after the competing exit row is in place, so that row belongs to the expected
        // state.
        const QStringList antes = fVolcado();
        const clsResultadoVenta r = fGrabaVenta(v, {}, fRuta("rechazo"));
        QVERIFY(r.resultado == (guiaTomada ? ResultadoVenta::GuiaUsada : ResultadoVenta::Lineas));
        QCOMPARE(r.filaFallida, fila);
        // The script handler received nothing: the save hands its notices back in the result, and
        // they are read from there.
        QVERIFY(mensajes.textos().isEmpty());
        QCOMPARE(clsMensajesGuion::textos(r.avisos.fAvisos()), textos);
        if (guiaTomada) QCOMPARE(r.avisos.fAvisos().first().texto, S("Utilice Otro....."));
        QCOMPARE(fVolcado(), antes);
        QVERIFY(!QFile::exists(fRuta("rechazo") + S(".pdf")));
    }

    // The exit's declaration refuses its move to the guide: nothing of the save remains, and its
    // message, titled "ERROR", shows once the unit has rolled back (a dialog inside it fails).
    void rechazoAnexo() {
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES01")));
        const QString numero = fProvisional({S("ES01")});
        // Gives the save a declaration to move. Without a row in HistAnexoXI there would be
        // nothing for the refused UPDATE to act on.
        QVERIFY(fDeclaracion(numero));
        const QStringList antes = fVolcado();
        QVERIFY(fRechazaEscrituras(gConFiches(), S("HistAnexoXI"), S("UPDATE")));
        const clsVentaDefinitiva v = fVenta(numero, {S("ES01")});
        const clsResultadoVenta r = fGrabaVenta(v, {}, fRuta("anexo"));
        QVERIFY(r.resultado == ResultadoVenta::Falla);
        // The trigger has done its work once the save has returned, and cleanup repeats the drop
        // in case the check above ends the test early.
        pQuitaRechazo(gConFiches(), S("HistAnexoXI"));
        QVERIFY(mensajes.textos().isEmpty());
        QCOMPARE(clsMensajesGuion::textos(r.avisos.fAvisos()),
                 QStringList{S("Ocurrió un error en la actualización de los anexos\r\nEste no se actualizará")});
        QCOMPARE(r.avisos.fAvisos().first().titulo, S("ERROR"));
        QCOMPARE(fVolcado(), antes);
        QCOMPARE(fValor(gConFiches(), S("SELECT Situacion FROM CCabeGan")), S("P"));
    }

    // A refusal at one animal: the third animal's census row refuses its delete (the census rows
    // leave once every animal has passed), or the second line its completion (the save stops at
    // that animal with the store's refusal). The one notice comes after the rollback, titled
    // "ERROR", and nothing of the save remains.
    void rechazoUnAnimal_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("linea");
        QTest::addColumn<int>("avances");
        QTest::addColumn<QString>("texto");
        // The progress reaches 3 because the census deletes run after the loop over the animals,
        // so all of them have already been reported.
        QTest::newRow("censo del tercero") << S("ES03") << false << 3 << S("Error al actualizar maestro de Ganado");
        // The second line is refused before its animal is reported, so only ES01 counts and the
        // progress stays at 1. The text is the one raised by the trigger in fRechazaBorrado.
        QTest::newRow("línea del segundo") << S("ES02") << true << 1 << S("rechazado");
    }
    void rechazoUnAnimal() {
        QFETCH(QString, codigo);
        QFETCH(bool, linea);
        QFETCH(int, avances);
        QFETCH(QString, texto);
        clsMensajesGuion mensajes;
        for (const char* c : {"ES01", "ES02", "ES03"}) QVERIFY(fAnimal(S(c)));
        const QString numero = fProvisional({S("ES01"), S("ES02"), S("ES03")});
        QVERIFY(fDeclaracion(numero));
        const QStringList antes = fVolcado();
        QVERIFY(fRechazaBorrado(codigo, linea));
        int pasados = 0;
        const clsResultadoVenta r =
            fGrabaVenta(fVenta(numero, {S("ES01"), S("ES02"), S("ES03")}), [&](int, int) { ++pasados; }, fRuta("rechazo"));
        QVERIFY(r.resultado == ResultadoVenta::Falla);
        pQuitaRechazoBorrado();
        QCOMPARE(pasados, avances);
        QVERIFY(mensajes.textos().isEmpty());
        const QStringList textos = clsMensajesGuion::textos(r.avisos.fAvisos());
        // Exactly one notice: a refusal must not add a second, more general message on top of the
        // first.
        QCOMPARE(textos.size(), 1);
        // the store's own refusal names its trigger's text
        QVERIFY2(linea ? textos.first().contains(texto) : textos.first() == texto, qPrintable(textos.first()));
        QCOMPARE(r.avisos.fAvisos().first().titulo, S("ERROR"));
        QCOMPARE(fVolcado(), antes);
        QCOMPARE(fValor(gConFiches(), S("SELECT Situacion FROM CCabeGan")), S("P"));
        QVERIFY(!QFile::exists(fRuta("rechazo") + S(".pdf")));
    }

    // Each completed line takes its own row's values (weight, price, slaughter number,
    // certification, its remark) and the document's (slaughterhouse, date, cause, destination,
    // guide), whether it was under the document's number or already under the guide; the lines
    // of the document left out of the grid keep theirs.
    void lineasPropias() {
        clsMensajesGuion mensajes;
        for (const char* c : {"ES01", "ES02", "ES03", "ES04"}) QVERIFY(fAnimal(S(c)));
        const QString numero = fProvisional({S("ES01"), S("ES02"), S("ES03"), S("ES04")});
        clsConexionBD& f = gConFiches();
        // ES02 stands under the guide beforehand and has its own remark, so the result must read
        // "ya\r\n#-x" and not the document's "x".
        QVERIFY(f.fEjecuta(S("UPDATE CLineGan SET NumProvi = 'G-1', Observa = 'ya' WHERE Codigo = 'ES02'")));
        // The grid order differs from the order of the codes, so a value written by position
        // instead of by code would land on the wrong line.
        clsVentaDefinitiva v = fVenta(numero, {S("ES03"), S("es01"), S("ES02")});
        v.matadero = S("M1");
        v.lineaSacrificio = S("L1");
        // Indexed by grid row, not by code: row 0 is ES03 with 270, row 1 is es01 with 250 and row
        // 2 is ES02 with 260.
        const char* const pesos[] = {"270", "250", "260"};
        // The comma is the typed decimal sign; "3,5" must be stored as 3.5.
        const char* const precios[] = {"4", "2", "3,5"};
        const char* const certificados[] = {"N", "S", "N"};
        for (int i = 0; i < 3; ++i) {
            v.filas[i].peso = S(pesos[i]);
            v.filas[i].precio = S(precios[i]);
            v.filas[i].certi = S(certificados[i]);
            // The blanks around the number are deliberate: " S1 " has to be stored as S1.
            v.filas[i].sacrificio = S(" S%1 ").arg(i + 1);
        }
        const QString columnas = S("SELECT Codigo, Matadero, FechaBaj, Peso, PtsKilo, CausaBaj, Destino, GuiaBaja, "
                                   "NumSacrif, Situacion, seCertifica, Observa, NumProvi FROM CLineGan");
        // ES04 is not in the grid. Its line is read before the save and only its last column,
        // NumProvi, is replaced by the guide, so every other column must come out unchanged.
        QVector<QStringList> fuera = fFilasTexto(f, columnas + S(" WHERE Codigo = 'ES04'"));
        QCOMPARE(fuera.size(), 1);
        fuera[0].last() = S("G-1");
        const clsResultadoVenta r = fGrabaVenta(v, {}, fRuta("propias"));
        QVERIFY(r.resultado == ResultadoVenta::Hecha);
        QVERIFY(r.avisos.fVacio());
        QCOMPARE(fFilasTexto(f, columnas + S(" ORDER BY Codigo")),
                 (QVector<QStringList>{
                     {S("ES01"), S("M1"), S("12/05/2024"), S("250"), S("2"), S("01"), S("01"), S("G-1"), S("S2"), S("A"),
                      S("S"), S("x\r\n#-x"), S("G-1")},
                     {S("ES02"), S("M1"), S("12/05/2024"), S("260"), S("3.5"), S("01"), S("01"), S("G-1"), S("S3"),
                      S("A"), S("N"), S("ya\r\n#-x"), S("G-1")},
                     {S("ES03"), S("M1"), S("12/05/2024"), S("270"), S("4"), S("01"), S("01"), S("G-1"), S("S1"), S("A"),
                      S("N"), S("x\r\n#-x"), S("G-1")},
                     fuera[0]}));
    }

    // Proves that an unfinished save leaves nothing behind when its process dies without running
    // any code of its own. The parent prepares the document, the child completes it inside an open
    // unit, and the parent kills the child and looks at the tables again.
    void procesoMatado() {
        clsMensajesGuion mensajes;
        for (const char* c : {"ES01", "ES02", "ES03"}) QVERIFY(fAnimal(S(c)));
        const QString numero = fProvisional({S("ES01"), S("ES02"), S("ES03")});
        QVERIFY(fDeclaracion(numero));
        const QStringList antes = fVolcado();
        // The process belongs to a local parent object, so it is destroyed, and killed if still
        // running, even when a check leaves the test early.
        QObject padre;
        auto* p = new QProcess(&padre);
        // The child's error output goes straight to the console, while its standard output stays
        // readable for the line awaited below.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), {S("--escritor"), m_datos->fCarpeta(), numero});
        // The line is printed after the save has returned inside the open unit, so the kill falls
        // after the writes and before any commit.
        QVERIFY(fEsperaLinea(p, "retenido"));
        p->kill();
        QVERIFY(p->waitForFinished(30000));
        // Opening a unit here also checks that the dead process no longer holds the database,
        // before the tables are compared.
        UnidadTrabajo unidad(gConFiches());
        QVERIFY(unidad.fValida());
        QCOMPARE(fVolcado(), antes);
    }

    // ---- sale amounts of exited animals ----

    void importeVenta_data() {
        QTest::addColumn<bool>("pesos");
        QTest::addColumn<double>("canal");
        QTest::addColumn<double>("vivo");
        QTest::addColumn<bool>("linea");
        QTest::addColumn<QVector<QStringList>>("lineas");
        QTest::addColumn<QVector<QStringList>>("pesosSalida");
        // With a carcass weight of 0 the live weight is used: 1,000 / 500 kg gives 2 a kilo on the
        // line. The exit-weights row receives the whole amounts, 1,000 and 30.
        QTest::newRow("canal 0, vivo 500") << true << 0.0 << 500.0 << true
                                           << QVector<QStringList>{{S("500"), S("2")}}
                                           << QVector<QStringList>{{S("1000"), S("30")}};
        // A carcass weight above 0 goes first: 1,000 / 250 = 4, and the live 500 is ignored.
        QTest::newRow("canal 250") << true << 250.0 << 500.0 << true << QVector<QStringList>{{S("250"), S("4")}}
                                   << QVector<QStringList>{{S("1000"), S("30")}};
        // Without a weights row the line takes weight 1 at a price of 1,000, so weight × price
        // still gives the sale amount.
        QTest::newRow("sin pesos") << false << 0.0 << 0.0 << true << QVector<QStringList>{{S("1"), S("1000")}}
                                   << QVector<QStringList>{};
        // Without a document line the exit weights are updated all the same, and no line is
        // created.
        QTest::newRow("sin línea") << true << 0.0 << 500.0 << false << QVector<QStringList>{}
                                   << QVector<QStringList>{{S("1000"), S("30")}};
    }
    void importeVenta() {
        QFETCH(bool, pesos);
        QFETCH(double, canal);
        QFETCH(double, vivo);
        QFETCH(bool, linea);
        QFETCH(QVector<QStringList>, lineas);
        QFETCH(QVector<QStringList>, pesosSalida);
        clsMensajesGuion mensajes;
        if (pesos)
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO PesosSalida (Codigo, GuiaBaja, PesoCanal, PesoVivo, IdExp) "
                                            "VALUES ('ES01', 'G-1', ?, ?, '99')"),
                                          {canal, vivo}));
        // The line starts with 7 and 7, values that no case expects, so an untouched line cannot
        // pass for an updated one.
        if (linea)
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CLineGan (Codigo, GuiaBaja, NumProvi, Anio, Peso, PtsKilo, IdExp) "
                                            "VALUES ('ES01', 'G-1', 'G-1', '2024', 7, 7, '99')")));
        clsColeccion<clsImpVenta> c;
        clsImpVenta i;
        i.mCodigo = S("ES01");
        i.mGuiaB = S("G-1");
        i.dImporVenta = 1000;
        i.dImporVentaC = 30;
        // The collection key is the code followed by the guide.
        QVERIFY(c.fAnade(i, S("ES01G-1")));
        clsAvisos avisos;
        QVERIFY(fAplicaImpVenta(c, avisos));
        QVERIFY(avisos.fVacio());
        QCOMPARE(mensajes.dialogos().size(), 0);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Peso, PtsKilo FROM CLineGan")), lineas);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT PrecioKilo, PrecioKiloC FROM PesosSalida")), pesosSalida);
    }

    // A refused exit-weights update is that animal's failure: its line keeps its values, the
    // earlier animal keeps its new ones, the later one is not written.
    void importeVentaRechazado() {
        clsMensajesGuion mensajes;
        for (const char* a : {"ES01", "ES02", "ES03"}) {
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO PesosSalida (Codigo, GuiaBaja, PesoCanal, PesoVivo, IdExp) "
                                            "VALUES (?, 'G-1', 0, 500, '99')"),
                                          {S(a)}));
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CLineGan (Codigo, GuiaBaja, NumProvi, Anio, Peso, PtsKilo, IdExp) "
                                            "VALUES (?, 'G-1', 'G-1', '2024', 7, 7, '99')"),
                                          {S(a)}));
        }
        // The condition limits the refusal to ES02, so that there is one animal before it and one
        // after it.
        QVERIFY(fRechazaEscrituras(gConFiches(), S("PesosSalida"), S("UPDATE"), S("NEW.Codigo = 'ES02'")));
        clsColeccion<clsImpVenta> c;
        for (const char* a : {"ES01", "ES02", "ES03"}) {
            clsImpVenta i;
            i.mCodigo = S(a);
            i.mGuiaB = S("G-1");
            i.dImporVenta = 1000;
            QVERIFY(c.fAnade(i, S(a) + S("G-1")));
        }
        clsAvisos avisos;
        QVERIFY(!fAplicaImpVenta(c, avisos));
        QVERIFY(mensajes.dialogos().isEmpty());  // the window shows them
        const QStringList errores = fTextosAvisos(avisos);
        // Two notices in a fixed order: the one for the refused update, then the general one for
        // the whole run. The first is checked only by its beginning.
        QCOMPARE(errores.size(), 2);
        QVERIFY(errores[0].startsWith(S("Ocurrió un error en la modificación de Importe en PesosSalida")));
        QCOMPARE(errores[1], S("Ocurrió un error cargando los gasots Venta"));
        for (const clsDialogo& d : avisos.fAvisos()) {
            QCOMPARE(d.titulo, S("ERROR"));
            QCOMPARE(d.icono, int(Icono::Error));
        }
        // ES01 holds 1,000 / 500 = 2, so what was done before the failure is kept; the run is not
        // all-or-nothing. ES02 still has 7 and 7, which shows that a refused weights update also
        // stops the change to its line, and ES03 was not reached.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, Peso, PtsKilo FROM CLineGan ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES01"), S("500"), S("2")}, {S("ES02"), S("7"), S("7")},
                                       {S("ES03"), S("7"), S("7")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, PrecioKilo FROM PesosSalida ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES01"), S("1000")}, {S("ES02"), S("0")}, {S("ES03"), S("0")}}));
    }

    // ---- the exit document after a completion ----

    void impreso() {
        clsMensajesGuion mensajes;
        // Farm data that could appear in print is fixed here, since the whole text is compared and
        // init does not reset this row.
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Codigo_oficial = 'ES150300000099', NombreTitular = "
                                          "'GANADERÍA DE PRUEBA, S.L.', CIF_Titular = 'B15000000' WHERE Id = '99'")));
        QVERIFY(fAnimal(S("ES011234567890")));
        QVERIFY(fAnimal(S("ES021234567891"), S("H")));
        const QString numero = fProvisional({S("ES011234567890"), S("ES021234567891")});
        clsVentaDefinitiva v = fVenta(numero, {S("ES011234567890"), S("ES021234567891")}, S("490"), S("3,5"));
        v.cliente = S("C1");
        v.matadero = S("M1");
        v.tipoImpuesto = S("10");
        v.guia = S("ES-GB-2024-0007");
        v.descuento = 15;
        v.descuentoTecleado = S("15");
        v.filas[0].sacrificio = S("101");
        v.filas[1].sacrificio = S("102");
        // The panel texts agree with the rows: 2 × 490 kg is 980, at 3,5.
        v.lblPeso = S("980");
        v.lblPrecio = S("3,5");
        const QString ruta = fRuta("LSaliActVenta");
        const clsResultadoVenta hecha = fGrabaVenta(v, {}, ruta);
        QVERIFY(hecha.resultado == ResultadoVenta::Hecha);
        QVERIFY(hecha.avisos.fVacio());
        const QString pdf = ruta + S(".pdf");
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
        // The text is taken from the finished PDF, so the checks cover what is really printed and
        // not an intermediate form.
        const QString texto = clsFicherosInforme::fTextoPdf(pdf);
        // each caption of the header stands apart from its value
        for (const char* rotulo : {"Fecha:", "Destino:", "Matadero:"})
            QVERIFY2(texto.contains(QRegularExpression(QRegularExpression::escape(S(rotulo)) + S(" +\\S"))),
                     rotulo);
        const QString referencia = fRutaPrueba(S("movements/impresos/LSaliActVenta.txt"));
        // Only the SQLite run may rewrite the reference, and only when the variable is set. A
        // PostgreSQL run is always compared with the stored text, so both engines have to print
        // the same document.
        if (qEnvironmentVariableIsSet("PRADOMAR_ESCRIBE_REFERENCIAS") && m_motor == MotorBD::SQLite) {
            // This file object lives only in the inner block, so it is flushed and closed before
            // the same path is opened for reading.
            QFile f(referencia);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(texto.toUtf8());
        }
        QFile f(referencia);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(referencia));
        QCOMPARE(texto, QString::fromUtf8(f.readAll()));
        QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), 1);
        // The guide is trimmed and its quote doubled, so " G'1 " becomes 'G''1' and cannot end the
        // literal early. The farm comes from the configuration.
        QCOMPARE(fFormulaVenta(S(" G'1 ")), S("({CCAbeGan.NumProvi} = 'G''1') And ({CCAbeGan.IdExp} = '99')"));
    }
};

// The application object is created first because both branches need it: the child's save also
// prints a document.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // This has to be decided before the test runner starts, or the child would run the tests
    // itself instead of acting as the writer. value(1) gives an empty string when there are no
    // arguments, so a plain call falls through to the tests.
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    return fEjecutaEnMotores<tst_ventadefinitiva>(argc, argv);
}

#include "tst_ventadefinitiva.moc"
