// Weighings and feed rows on a data folder made by the program's first start, on both
// back-ends: the weighing code, the first-weighing rule, single and bulk writes all or nothing,
// the duplicate question, the copy of an animal's weighings and feed into another farm's file
// (one animal, and a document's animals at once), and the presence and existence tests of the
// feed rows.

#include <QtTest>

#include "clsFilasPrueba.h"
#include "clsMaestrosPrueba.h"
#include "clsMensajesGuion.h"
#include "clsPreguntasPrueba.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "feeding/clsPesadas.h"
#include "feeding/clsPesos.h"
#include "feeding/clsPiensos.h"
#include "feeding/clsTipoPienso.h"
#include "schema/Esquema.h"
#include "schema/OperacionesEsquema.h"
#include "platform/UnidadTrabajo.h"
#include "platform/TextoFuente.h"

namespace {

// A text that does not fit dd/MM/yyyy gives an invalid QDate and no error, so a mistyped date in a
// case shows up only later, as a failed insert or comparison.
QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

// init() empties these tables in the farm's own file before each data row. A case that writes to
// another table there has to add it here, or its rows stay for the cases that follow.
const char* const kTablas[] = {"Pesadas", "Piensos", "Ganado", "HistGana", "DatosTipoPienso", "Compras"};



// The entry date and entry guide are left unset, which the weighing code takes as an unknown
// entry; cases that need them set mFecAlta and mGuiaAlta afterwards. An empty fecha is allowed and
// gives an element without date, as masiva() uses it.
clsPesadas P(const QString& animal, const char* fecha, double kilos, const QString& lote = QStringLiteral("L1"),
             const QString& descripcion = {}) {
    clsPesadas p;
    p.mIdExp = QString::fromLatin1(kExplotacionPrueba);
    p.mCodAnimal = animal;
    p.mFecha = QString::fromLatin1(fecha);
    p.dKilos = kilos;
    p.mLote = lote;
    p.mDescripcion = descripcion;
    return p;
}

// The two texts are the feeding day and then the entry day, and the two numbers the accumulated
// amount and then the day's feed; both pairs share a type, so the compiler does not notice a swap.
// The pen code is fixed to C1, which the expected rows repeat.
clsPiensos F(const QString& animal, const char* fecha, const char* alta, double acumulado, double pienso,
             const QString& farm = QString::fromLatin1(kExplotacionPrueba)) {
    clsPiensos p;
    p.mIdExp = farm;
    p.mCodAnimal = animal;
    p.mFecha = QString::fromLatin1(fecha);
    p.mFecAlta = QString::fromLatin1(alta);
    p.dAcumulado = acumulado;
    p.dPienso = pienso;
    p.mCod = QStringLiteral("C1");
    return p;
}

}  // namespace

// One object runs the whole set of cases on one back-end. The data folder and the two connections
// are made once and shared by the cases, while init() empties the tables between data rows, so no
// case may count on rows left by another.
class tst_pesadas : public QObject {
    Q_OBJECT
public:
    explicit tst_pesadas(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void codigo_data();
    void codigo();
    void codigoIlegible();
    void sinCodigos_data();
    void sinCodigos();
    void insercionesSimples();
    void modificacion();
    void masiva();
    void masivaConDuplicado_data();
    void masivaConDuplicado();
    void masivaTodoONada();
    void masivaPorBloques_data();
    void masivaPorBloques();
    void modificacionMasiva();
    void traspasoPesadas();
    void piensosInsercion_data();
    void piensosInsercion();
    void piensosReemplazoYExistencia();
    void piensosModificacion();
    void traspasoPiensos_data();
    void traspasoPiensos();
    void traspasoDocumento_data();
    void traspasoDocumento();

private:
    QString farm() const { return QString::fromLatin1(kExplotacionPrueba); }
    void pAnimal(const QString& codigo);
    void pLinea(const QString& codigo, int n, const QString& ab, const QDate& alta, const QString& guia,
                const QDate& baja = {});
    // Declared before m_destino, and so destroyed after it, because the destination is opened over
    // the connection that this data set up.
    std::unique_ptr<clsDatosPrueba> m_datos;
    std::shared_ptr<clsConexionBD> m_destino;  // farm 02's file on the same connection
    MotorBD m_motor;
};

// Makes the data folder, then farm 02's file with the two tables that the copies write, and last
// opens that file over the program's own connection. Without a configured server the PostgreSQL
// run is skipped here, before anything is created.
void tst_pesadas::initTestCase() {
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
        QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
    QString error;
    m_datos = fCreaDatosMaestros(error, m_motor);
    QVERIFY2(m_datos, qPrintable(error));
    {
        // A separate connection creates the file and is closed before m_destino opens it. The
        // block keeps it from living on beside the shared one.
        clsConexionBD nueva;
        QVERIFY(nueva.fCreaBD(m_datos->fRuta(QStringLiteral("Fiches02.db"))));
        // fTablaDeclarada gives a pointer that is used unchecked, so the names listed here must be
        // tables that the schema declares.
        for (const char* t : {"Pesadas", "Piensos"}) QVERIFY2(fCreaTabla(nueva, *fTablaDeclarada(S(t))), t);
        nueva.pCierraBD();
    }
    m_destino = std::make_shared<clsConexionBD>();
    // Opening over gConDatos() puts both farms' files in one transaction: a rollback asked of
    // gConFiches() also takes back what was written through m_destino. The transfer cases depend
    // on this.
    QVERIFY(m_destino->fAbreBDSobre(gConDatos(), m_datos->fRuta(QStringLiteral("Fiches02.db"))));
}

void tst_pesadas::cleanupTestCase() {
    // The destination goes first, since it works over a connection belonging to the data released
    // on the next line. Both resets do nothing when the pointers were never filled.
    m_destino.reset();
    m_datos.reset();
    pCierraSesionPrueba();
}

// Runs before each data row, not just once per case. The configured farm is global state, so it is
// put back here along with the empty tables.
void tst_pesadas::init() {
    gConfiguracion().Explotacion = farm();
    for (const char* t : kTablas) QVERIFY(gConFiches().fEjecuta(QStringLiteral("DELETE FROM ") + S(t)));
    if (m_destino)
        for (const char* t : {"Pesadas", "Piensos"}) QVERIFY(m_destino->fEjecuta(QStringLiteral("DELETE FROM ") + S(t)));
}

// The purchase weight starts at 0, so any other value found later was written by the code under
// test. NumAbre takes the last four characters, which for ES01 is the whole code. A QVERIFY that
// fails in this helper returns from the helper alone; the calling case goes on, already marked as
// failed.
void tst_pesadas::pAnimal(const QString& codigo) {
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, PesoCompra) VALUES (?, ?, ?, 0)"),
                                  {codigo, codigo.right(4), farm()}));
}

// One history line on sheet 1: n numbers it, and the cases order their results by that number.
// Alta date and guide together tell which stay the line belongs to. An absent or invalid baja is
// stored as NULL, meaning the animal has not left.
void tst_pesadas::pLinea(const QString& codigo, int n, const QString& ab, const QDate& alta, const QString& guia,
                         const QDate& baja) {
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, IdExp, Codigo, Alta_Baja, FechaAlta, GuiaAlta, "
                                    "FechaBaja, PesoCompra) VALUES (1, ?, ?, ?, ?, ?, ?, ?, 0)"),
                                  {n, farm(), codigo, ab, alta, guia, baja.isValid() ? QVariant(baja) : QVariant()}));
}

void tst_pesadas::codigo_data() {
    QTest::addColumn<QStringList>("guardados");
    QTest::addColumn<QString>("siguiente");
    QTest::newRow("tabla vacía") << QStringList{} << "0001";
    // The next code follows the highest stored one and not the last inserted: 0041 goes in before
    // 0007, and the answer is still 41 + 1 = 0042.
    QTest::newRow("tras el 41") << QStringList{"0041", "0007"} << "0042";
    // Once 9999 is taken there is no highest plus one, so the numbering falls back to the lowest
    // gap; with 0001, 0002 and 0004 in use that is 0003.
    QTest::newRow("tras el 9999, el primero libre") << QStringList{"0001", "0002", "0004", "9999"} << "0003";
}

// The stored rows belong to farm 05 while the new weighing is saved for the test farm, so the
// expected codes also show that the numbering runs over the whole table and not farm by farm.
void tst_pesadas::codigo() {
    QFETCH(QStringList, guardados);
    QFETCH(QString, siguiente);
    // Gives the stored rows the animals X0, X1 and so on. They share farm, date and pen, so one
    // animal for all would repeat the key.
    int i = 0;
    for (const QString& c : guardados)
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Cod, Lote) "
                                        "VALUES ('05', ?, ?, 1, ?, 'NO')"),
                                      {QStringLiteral("X%1").arg(i++), D("01/01/2024"), c}));
    clsMensajesGuion mensajes;
    clsPesadas p;
    QString lote;
    clsAvisos avisos;
    // ES01 has no row in Ganado here: a plain weighing is stored without asking for the animal's
    // record.
    QVERIFY(p.pInsertaPesada(farm(), S("ES01"), S("01/03/2024"), 400, QString(), lote, avisos));
    QVERIFY(avisos.fVacio());
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Cod FROM Pesadas WHERE CodAnimal = 'ES01'")), (QVector<QStringList>{{siguiente}}));
    // outside a unit no code is drawn
    QString codigo;
    // The call answers false and leaves the code empty because no transaction is open on the
    // connection. Code that draws a number itself has to open one first, and keep it until the row
    // is written.
    QVERIFY(!clsPesadas::fDameCodPesada(gConFiches(), codigo));
    QVERIFY(codigo.isEmpty());
}

// The highest code cannot be read: the database's own error is given back, once (shown here as
// the window shows it), and no row is inserted.
void tst_pesadas::codigoIlegible() {
    // (farm 02's file shares the connection: its table would answer the unqualified name)
    for (clsConexionBD* c : {&gConFiches(), m_destino.get()})
        QVERIFY(c->fEjecuta(S("ALTER TABLE Pesadas RENAME TO PesadasAparte")));
    clsMensajesGuion mensajes;
    // One answer for the one dialog expected, the one that pMuestraAvisos opens further down.
    mensajes.pEncola(Boton::Aceptar);
    clsPesadas p;
    QString lote;
    clsAvisos avisos;
    // The answer is kept and not checked at once. A failed QVERIFY would leave the case before the
    // tables get their names back, and then the DELETE in init() would fail for the cases that
    // follow.
    const bool ok = p.pInsertaPesada(farm(), S("ES01"), S("01/03/2024"), 400, QString(), lote, avisos);
    for (clsConexionBD* c : {&gConFiches(), m_destino.get()})
        QVERIFY(c->fEjecuta(S("ALTER TABLE PesadasAparte RENAME TO Pesadas")));
    QVERIFY(!ok);
    // The save itself opens no dialog; it only adds to avisos, and the caller decides when to show
    // them.
    QVERIFY(mensajes.dialogos().isEmpty());
    pMuestraAvisos(avisos.fSuelta());
    QCOMPARE(mensajes.dialogos().size(), 1);
    // The wording comes from the database and differs between back-ends, so only the table's name
    // is looked for. Case is ignored because PostgreSQL folds unquoted names to lower case.
    QVERIFY2(mensajes.textos().first().contains(S("Pesadas"), Qt::CaseInsensitive), qPrintable(mensajes.textos().first()));
    QCOMPARE(mensajes.dialogos().first().titulo, S("Error"));
    QCOMPARE(mensajes.dialogos().first().icono, int(Icono::Error));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Cod FROM Pesadas")), QVector<QStringList>{});
}

// Every weighing code in use: each save of a weighing refuses with the limit, once, and writes
// nothing (no "Error" without a text).
void tst_pesadas::sinCodigos_data() {
    QTest::addColumn<int>("guardado");  // 0 one weighing, 1 a mass weighing, 2 an exit weight
    QTest::newRow("one weighing") << 0;
    QTest::newRow("mass weighing") << 1;
    QTest::newRow("exit weight") << 2;
}

// Fills the whole range of codes, so that neither a next number nor a gap is left, and then tries
// one of the three ways of saving a weighing. All three must refuse with the same text.
void tst_pesadas::sinCodigos() {
    QFETCH(int, guardado);
    {
        // One transaction for the thousands of inserts, confirmed and closed within this block so
        // that the save tried afterwards starts with no unit open.
        UnidadTrabajo unidad(gConFiches());
        QVERIFY(unidad.fValida());
        // The date moves with i, since the rows share farm, animal and pen and would otherwise
        // repeat the key. The code is i padded to four digits: i = 7 gives 0007, dated 08/01/2024.
        for (int i = 1; i <= clsPesadas::kCodigosPesada; ++i)
            QVERIFY(gConFiches().fSentencia(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Cod, Lote) "
                                              "VALUES ('05', 'X', ?, 1, ?, 'NO')"),
                                            {D("01/01/2024").addDays(i), QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'))}));
        QVERIFY(unidad.fConfirma());
    }
    pAnimal(S("ES01"));
    clsMensajesGuion mensajes;
    mensajes.pEncola(Boton::Aceptar);
    // Starts as true so that the check for a refusal can pass only if the chosen branch really
    // received false.
    bool ok = true;
    clsAvisos avisos;
    if (guardado == 0) {
        clsPesadas p;
        QString lote;
        ok = p.pInsertaPesada(farm(), S("ES01"), S("01/03/2024"), 400, QString(), lote, avisos);
    } else if (guardado == 1) {
        clsPesadas p;
        clsPreguntasPrueba preguntas;
        // Two animals need just one code between them, and even that one is not to be had. No
        // question is put, as neither animal has a stored weighing on that date.
        ok = p.pInsertaPesadaMasiva({P(S("ES01"), "01/03/2024", 400), P(S("ES02"), "01/03/2024", 410)}, preguntas,
                                    avisos);
        QVERIFY(preguntas.puestas.isEmpty());
    } else {
        // An exit weight is saved through another class but ends as a weighing on the day of
        // leaving, so it draws its code from the same range and meets the same limit.
        clsPesos p;
        p.mCodigo = S("ES01");
        p.mFechaBaja = S("01/03/2024");
        p.dPesoVivo = 500;
        ok = p.fAnadePesos(avisos);
    }
    QVERIFY(mensajes.dialogos().isEmpty());  // given back, shown here as the window shows it
    pMuestraAvisos(avisos.fSuelta());
    QVERIFY(!ok);
    QCOMPARE(mensajes.dialogos().size(), 1);
    // Message and detail text are searched as one string, so the check does not depend on which of
    // them carries which sentence.
    const QString texto = mensajes.textos().join(QLatin1Char(' ')) + QLatin1Char(' ') + mensajes.dialogos().first().texto;
    QVERIFY2(texto.contains(S("La explotación ha llegado al límite de 9.999 pesadas")), qPrintable(texto));
    QVERIFY2(texto.contains(S("No se ha grabado nada.")), qPrintable(texto));
    // fCuentaFilas takes whatever follows FROM, which is why a condition can ride on the table
    // name. The rows of X are the filler, so any other row would come from the refused save.
    QCOMPARE(fCuentaFilas(gConFiches(), S("Pesadas WHERE CodAnimal <> 'X'")), 0);
}

// One by one: consecutive codes; an empty pen becomes "NO"; a first weighing (in any case)
// sets the purchase weight on the stay's lines when the entry is known, else on all; a
// duplicate answers false, showing nothing and writing nothing.
void tst_pesadas::insercionesSimples() {
    clsMensajesGuion mensajes;
    pAnimal(S("ES01"));
    pLinea(S("ES01"), 1, S("A"), D("01/01/2023"), S("G1"));
    pLinea(S("ES01"), 2, S("B"), D("01/01/2023"), S("G1"), D("01/06/2023"));
    pLinea(S("ES01"), 3, S("A"), D("01/02/2024"), S("G2"));
    clsPesadas p;
    QString lote;
    clsAvisos avisos;
    // p carries no entry date or guide, so the stay is unknown and 250 goes to all three lines.
    // The description is in lower case to show that the comparison ignores case.
    QVERIFY(p.pInsertaPesada(farm(), S("ES01"), S("01/02/2024"), 250, S("primera pesada"), lote, avisos));
    // The pen is passed by reference and comes back as it was stored, so the caller's empty text
    // is now NO.
    QCOMPARE(lote, S("NO"));
    // The parentheses round the expected value keep the commas inside its braces from being read
    // as further macro arguments. The same form is used throughout.
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT PesoCompra FROM HistGana ORDER BY NumRegis")),
             (QVector<QStringList>{{"250"}, {"250"}, {"250"}}));
    p.mFecAlta = S("01/02/2024");
    p.mGuiaAlta = S("G2");
    // Set again because the previous call wrote NO into the variable; otherwise this weighing
    // would go to that pen as well.
    lote = S("L1");
    QVERIFY(p.pInsertaPesada(farm(), S("ES01"), S("02/02/2024"), 260, S("Primera Pesada"), lote, avisos));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT PesoCompra FROM HistGana ORDER BY NumRegis")),
             (QVector<QStringList>{{"250"}, {"250"}, {"260"}}));
    // The animal's own record holds a single purchase weight, so the latest first weighing wins:
    // 260 replaces 250.
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT PesoCompra FROM Ganado")), (QVector<QStringList>{{"260"}}));
    lote = S("L1");
    QVERIFY(p.pInsertaPesada(farm(), S("ES02"), S("02/02/2024"), 300, QString(), lote, avisos));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT CodAnimal, Fecha, Kilos, Cod, Lote FROM Pesadas ORDER BY Cod")),
             (QVector<QStringList>{{"ES01", "01/02/2024", "250", "0001", "NO"},
                                   {"ES01", "02/02/2024", "260", "0002", "L1"},
                                   {"ES02", "02/02/2024", "300", "0003", "L1"}}));
    // the same farm, animal, date and pen again
    QVERIFY(!p.pInsertaPesada(farm(), S("ES02"), S("02/02/2024"), 310, S("Primera Pesada"), lote, avisos));
    // The refused row differed in weight and description, which shows that neither is part of the
    // key.
    QCOMPARE(fCuentaFilas(gConFiches(), S("Pesadas")), 3);
    QCOMPARE(mensajes.dialogos().size(), 0);
    // A duplicate is told by the return value alone. A caller that ignores the false gets no
    // notice to show either.
    QVERIFY(avisos.fVacio());
}

// A stored first weighing keeps its description and moves the purchase weight; a weighing
// that is not there changes nothing.
void tst_pesadas::modificacion() {
    clsMensajesGuion mensajes;
    pAnimal(S("ES01"));
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES "
                                    "(?, 'ES01', ?, 250, 'Primera Pesada', '0001', 'NO'), (?, 'ES01', ?, 300, '', '0002', 'NO')"),
                                  {farm(), D("01/02/2024"), farm(), D("01/03/2024")}));
    clsPesadas p;
    // The new description is dropped because the stored row is a first weighing, yet the weight is
    // taken, and 255 also becomes the purchase weight.
    QVERIFY(p.pModificaPesada(farm(), S("ES01"), S("01/02/2024"), 255, S("Ultima Pesada"), S("NO")));
    // An ordinary weighing takes both the weight and the text. Its 320 must not reach the purchase
    // weight, which the check on Ganado still finds at 255.
    QVERIFY(p.pModificaPesada(farm(), S("ES01"), S("01/03/2024"), 320, S("Ultima Pesada"), S("NO")));
    // No weighing exists on 05/03/2024, and the call still answers true: true means that nothing
    // failed, not that a row was changed.
    QVERIFY(p.pModificaPesada(farm(), S("ES01"), S("05/03/2024"), 999, S("Ultima Pesada"), S("NO")));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Fecha, Kilos, Descripcion FROM Pesadas ORDER BY Fecha")),
             (QVector<QStringList>{{"01/02/2024", "255", "Primera Pesada"}, {"01/03/2024", "320", "Ultima Pesada"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT PesoCompra FROM Ganado")), (QVector<QStringList>{{"255"}}));
    QCOMPARE(mensajes.dialogos().size(), 0);
}

// 30 animals under one code after the largest 41; an element without date is skipped; a bulk
// insert keeps the pen as given, empty included.
void tst_pesadas::masiva() {
    clsMensajesGuion mensajes;
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Cod, Lote) VALUES (?, 'X', ?, 1, "
                                    "'0041', 'NO')"),
                                  {farm(), D("01/01/2023")}));
    QVector<clsPesadas> c;
    // Each animal gets an equal share of 1000 kilos, 33.333..., a value that would show any
    // rounding on its way to the table.
    for (int i = 1; i <= 30; ++i) c << P(QStringLiteral("ES%1").arg(i, 2, 10, QLatin1Char('0')), "01/03/2024", 1000.0 / 30);
    // The element without date must not spoil the bulk insert: the call still answers true and
    // ES99 gets no row.
    c << P(S("ES99"), "", 5);
    // A single insert turns an empty pen into NO, but the bulk insert stores it empty. The two
    // ways differ here, and this case holds the difference in place.
    c[0].mLote.clear();
    clsPesadas p;
    clsPreguntasPrueba preguntas;
    clsAvisos avisos;
    QVERIFY(p.pInsertaPesadaMasiva(c, preguntas, avisos));
    QVERIFY(preguntas.puestas.isEmpty());
    QVERIFY(avisos.fVacio());
    // One code is drawn for the whole bulk insert, 41 + 1 = 0042, and shared by its 30 rows.
    QCOMPARE(fCuentaFilas(gConFiches(), S("Pesadas WHERE Cod = '0042'")), 30);
    QCOMPARE(fCuentaFilas(gConFiches(), S("Pesadas WHERE CodAnimal = 'ES99'")), 0);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Lote FROM Pesadas WHERE CodAnimal = 'ES01'")), (QVector<QStringList>{{""}}));
    QVariant kilos;
    // Read as a number and not through fFilasTexto, whose text could hide lost decimals. QCOMPARE
    // allows doubles a tiny relative difference, far less than rounding to 33.33 would cause.
    QVERIFY(gConFiches().fDameValorV(S("SELECT Kilos FROM Pesadas WHERE CodAnimal = 'ES02'"), {}, kilos));
    QCOMPARE(kilos.toDouble(), 1000.0 / 30);  // the share with all its decimals
    QCOMPARE(mensajes.dialogos().size(), 0);
}

// The new elements always go to pen L1, so loteGuardado decides whether the stored weighing has
// the same key (L1) or merely the same animal and date (L2). The answer then decides between
// reusing the stored code and drawing a new one.
void tst_pesadas::masivaConDuplicado_data() {
    QTest::addColumn<QString>("loteGuardado");
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<bool>("resultado");
    QTest::addColumn<QStringList>("filas");  // Lote:Kilos:Cod of ES01, then ES02
    // With Yes the stored row goes and its code 0007 serves the whole new weighing, including
    // ES02, which had no earlier row.
    QTest::newRow("mismo corral, Sí: sustituye con su código") << "L1" << int(Boton::Si) << true
                                                                << QStringList{"L1:410:0007", "L1:420:0007"};
    // With No the stored row stays, the insert of ES01 meets its key and the whole call fails, so
    // ES02 is not written either.
    QTest::newRow("mismo corral, No: la clave, nada escrito") << "L1" << int(Boton::No) << false
                                                              << QStringList{"L1:400:0007"};
    // The row in L2 has another key and is not deleted in spite of the Yes, but its code is still
    // the one reused: the three rows end up under 0007.
    QTest::newRow("otro corral, Sí: junto a la anterior") << "L2" << int(Boton::Si) << true
                                                          << QStringList{"L1:410:0007", "L2:400:0007", "L1:420:0007"};
    // With No a new code is drawn, 7 + 1 = 0008, and since the pens differ nothing collides, so
    // here No is not a failure.
    QTest::newRow("otro corral, No: código nuevo") << "L2" << int(Boton::No) << true
                                                   << QStringList{"L1:410:0008", "L2:400:0007", "L1:420:0008"};
}

void tst_pesadas::masivaConDuplicado() {
    QFETCH(QString, loteGuardado);
    QFETCH(int, respuesta);
    QFETCH(bool, resultado);
    QFETCH(QStringList, filas);
    // Only ES01 has an earlier weighing. One match among the animals is enough for the question,
    // which is put once for the whole collection.
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Cod, Lote) VALUES (?, 'ES01', ?, 400, "
                                    "'0007', ?)"),
                                  {farm(), D("01/03/2024"), loteGuardado}));
    clsMensajesGuion mensajes;
    clsPreguntasPrueba preguntas;
    preguntas.respuestas << respuesta;
    clsAvisos avisos;
    clsPesadas p;
    QCOMPARE(p.pInsertaPesadaMasiva({P(S("ES01"), "01/03/2024", 410), P(S("ES02"), "01/03/2024", 420)}, preguntas, avisos),
             resultado);
    QVERIFY(mensajes.dialogos().isEmpty());  // asked and told through the caller
    QCOMPARE(preguntas.puestas.size(), 1);
    QCOMPARE(preguntas.puestas.first().mensaje, S("Existe una Pesada con esta misma Fecha y Animales"));
    QCOMPARE(preguntas.puestas.first().titulo, S("ERROR"));
    QCOMPARE(preguntas.puestas.first().icono, int(Icono::Error));
    QCOMPARE(preguntas.puestas.first().texto, S("¿Desea Eliminarlo?"));
    // The error notice belongs to the one row of the data that fails. After a success nothing is
    // told, not even that rows were replaced.
    QCOMPARE(fTextosAvisos(avisos),
             resultado ? QStringList() : QStringList{S("Se Produjo un error en la Insercion de Pesadas")});
    QStringList hay;
    for (const QStringList& f : fFilasTexto(gConFiches(), S("SELECT Lote, Kilos, Cod FROM Pesadas ORDER BY CodAnimal, Lote")))
        hay << f.join(QLatin1Char(':'));
    QCOMPARE(hay, filas);
}

// A bulk insert of 30 whose 20th row meets the key of an earlier one leaves none of them.
void tst_pesadas::masivaTodoONada() {
    clsMensajesGuion mensajes;
    QVector<clsPesadas> c;
    for (int i = 1; i <= 30; ++i) c << P(QStringLiteral("ES%1").arg(i, 2, 10, QLatin1Char('0')), "01/03/2024", 400);
    // Index 19 is the 20th element. It takes the animal of the first one, with the same date and
    // pen, so the collision lies inside the collection and shows only after 19 rows have gone in.
    c[19].mCodAnimal = S("ES01");
    clsPesadas p;
    clsPreguntasPrueba preguntas;
    clsAvisos avisos;
    QVERIFY(!p.pInsertaPesadaMasiva(c, preguntas, avisos));
    QCOMPARE(fTextosAvisos(avisos), QStringList{S("Se Produjo un error en la Insercion de Pesadas")});
    QCOMPARE(avisos.fAvisos().first().titulo, S("ERROR"));
    QCOMPARE(fCuentaFilas(gConFiches(), S("Pesadas")), 0);
    // inside a caller's unit a failure rolls back only its own rows
    QVERIFY(gConFiches().fIniciaTransaccion());
    QString lote;
    // Empties the notices of the first failure; otherwise the comparison below would find two
    // texts instead of one.
    avisos.fSuelta();
    QVERIFY(p.pInsertaPesada(farm(), S("ES77"), S("01/01/2024"), 1, QString(), lote, avisos));
    // The bulk insert has to undo its own rows without ending the caller's transaction. On
    // PostgreSQL a failed statement blocks the rest of a transaction until it is rolled back to a
    // savepoint, so without that step the confirmation below could not keep ES77.
    QVERIFY(!p.pInsertaPesadaMasiva(c, preguntas, avisos));
    QVERIFY(gConFiches().fConfirmaTransaccion());
    QCOMPARE(fTextosAvisos(avisos), QStringList{S("Se Produjo un error en la Insercion de Pesadas")});
    QVERIFY(mensajes.dialogos().isEmpty());
    // The caller's own row, written before the failed bulk insert in the same transaction, is the
    // one that survives.
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT CodAnimal FROM Pesadas")), (QVector<QStringList>{{"ES77"}}));
}

// A bulk insert of many animals (rows replaced or not, a first weighing among them, rows of other
// pens and days beside) stores what the same elements written one at a time store.
void tst_pesadas::masivaPorBloques_data() {
    QTest::addColumn<bool>("borrar");
    QTest::newRow("sustituye") << true;
    QTest::newRow("junto a las guardadas") << false;
}

// Writes the same elements twice from the same starting rows, first one call per element and then
// all in one call, rolling back in between, and compares full dumps of the three tables involved.
// A change to the bulk path must keep both results equal.
void tst_pesadas::masivaPorBloques() {
    QFETCH(bool, borrar);
    clsMensajesGuion mensajes;
    clsConexionBD& f = gConFiches();
    QVector<clsPesadas> c;
    for (int i = 1; i <= 12; ++i) {
        const QString animal = QStringLiteral("ES%1").arg(i, 2, 10, QLatin1Char('0'));
        pAnimal(animal);
        pLinea(animal, i, S("A"), D("01/01/2024"), S("GA"));
        // The remainders mix the keys: elements 3, 6 and 9 fall on 02/03/2024, elements 4 and 8 go
        // to pen L2, element 5 is a first weighing and element 12 has no date. A bulk write that
        // assumed one date or one pen for all would differ from the single writes.
        c << P(animal, i == 12 ? "" : i % 3 ? "01/03/2024" : "02/03/2024", 400 + i, i % 4 ? S("L1") : S("L2"),
               i == 5 ? S("Primera Pesada") : QString());
        // Entry date and guide match the line that pLinea has just stored, so the first weighing
        // of element 5 finds its stay.
        c.last().mFecAlta = S("01/01/2024");
        c.last().mGuiaAlta = S("GA");
    }
    // stored rows under the keys of three elements (another pen where nothing is replaced) and of another day
    const QString pen = borrar ? QString() : S("9");
    // One arg() call fills all the %1 marks. With an empty pen text the row of ES01 is stored
    // under L1, the key of its element; with 9 it becomes L19, another pen, and does not collide
    // when nothing is replaced.
    QVERIFY(f.fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES "
                         "(?, 'ES01', ?, 1, 'Otra', '0007', 'L1%1'), (?, 'ES03', ?, 2, 'Otra', '0007', 'L1%1'), "
                         "(?, 'ES04', ?, 3, 'Otra', '0007', 'L2%1'), (?, 'ES02', ?, 4, 'Otra', '0007', 'L1')")
                           .arg(pen),
                       {farm(), D("01/03/2024"), farm(), D("02/03/2024"), farm(), D("02/03/2024"), farm(), D("05/03/2024")}));
    // The dump puts weighings of seven columns first and two-column rows of purchase weights after
    // them. The fixed order lets two dumps be compared position by position.
    const auto vuelca = [&] {
        return fFilasTexto(f, S("SELECT IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote FROM Pesadas "
                                "ORDER BY CodAnimal, Fecha, Lote, Cod")) +
               fFilasTexto(f, S("SELECT Codigo, PesoCompra FROM Ganado ORDER BY Codigo")) +
               fFilasTexto(f, S("SELECT Codigo, PesoCompra FROM HistGana ORDER BY Codigo"));
    };
    const QVector<QStringList> antes = vuelca();
    QString error;
    QVERIFY(f.fIniciaTransaccion());
    // Each element travels as a collection of one. The one without date writes nothing and still
    // has to answer true.
    for (const clsPesadas& e : c) QVERIFY(clsPesadas::fGrabaPesadaMasiva({e}, S("0042"), borrar, error));
    const QVector<QStringList> unaAUna = vuelca();
    // Back to the starting rows, so that the second write meets exactly what the first one met.
    // The dump had to be taken before this.
    QVERIFY(f.fAnulaTransaccion());
    // Guards the comparison itself: if neither way wrote anything, the two dumps would be equal
    // and prove nothing.
    QVERIFY(unaAUna != antes);
    QVERIFY(f.fIniciaTransaccion());
    QVERIFY(clsPesadas::fGrabaPesadaMasiva(c, S("0042"), borrar, error));
    const QVector<QStringList> juntas = vuelca();
    QVERIFY(f.fAnulaTransaccion());
    if (borrar) {
        // When rows are replaced the code handed in is kept by both ways, so the dumps must agree
        // in the code column too.
        QCOMPARE(juntas, unaAUna);
    } else {
        // without replacing, each write draws a code of its own: the rows of one write share it
        const auto sinCodigo = [](QVector<QStringList> filas, QSet<QString>& codigos) {
            for (QStringList& fila : filas)
                if (fila.size() == 7 && fila[4] != S("Otra")) codigos.insert(fila[5]), fila[5].clear();
            return filas;
        };
        QSet<QString> deJuntas, deUnaAUna;
        QCOMPARE(sinCodigo(juntas, deJuntas), sinCodigo(unaAUna, deUnaAUna));
        QCOMPARE(deJuntas.size(), 1);
        // Twelve single writes but eleven codes, because the element without date stores no row.
        QCOMPARE(deUnaAUna.size(), 11);
    }
    QVERIFY(error.isEmpty());
    QCOMPARE(mensajes.dialogos().size(), 0);
}

void tst_pesadas::modificacionMasiva() {
    clsMensajesGuion mensajes;
    pAnimal(S("ES01"));
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES "
                                    "(?, 'ES01', ?, 250, 'Primera Pesada', '0001', 'L1'), (?, 'ES02', ?, 300, '', '0001', 'L1')"),
                                  {farm(), D("01/02/2024"), farm(), D("01/02/2024")}));
    QVector<clsPesadas> c{P(S("ES01"), "01/02/2024", 260), P(S("ES02"), "01/02/2024", 310)};
    // Its entry on 05/02/2024 is later than the weighing of 01/02/2024, so the stored 300 must
    // stay and not become 310.
    c[1].mFecAlta = S("05/02/2024");  // dated before its entry: left alone
    clsPesadas p;
    clsAvisos avisos;
    // Skipping an element is not a failure: the call answers true and the notice of success is
    // given although one of the two rows was left as it was.
    QVERIFY(p.pModificaPesadasMasiva(c, avisos));
    QVERIFY(mensajes.dialogos().isEmpty());
    QCOMPARE(fTextosAvisos(avisos), QStringList{S("El Proceso de PESADAS Termino Satisfactoriamente")});
    QCOMPARE(avisos.fAvisos().first().titulo, S("CORRECTO"));
    QCOMPARE(avisos.fAvisos().first().icono, int(Icono::Informacion));
    // The elements carry an empty description, yet the first weighing keeps its own, while its new
    // weight of 260 passes on to the purchase weight.
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Kilos, Descripcion FROM Pesadas ORDER BY CodAnimal")),
             (QVector<QStringList>{{"260", "Primera Pesada"}, {"300", ""}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT PesoCompra FROM Ganado")), (QVector<QStringList>{{"260"}}));
}

// The animal's weighings reach farm 02's file under its code, but the date the destination
// holds for that pen and the row without pen; a failure answers false and the transfer's unit
// rolls back.
void tst_pesadas::traspasoPesadas() {
    clsMensajesGuion mensajes;
    // One row for each outcome: 01/02 is copied, 01/03 meets a row that the destination already
    // has, 01/04 has no pen, and the last belongs to an animal that is not being moved.
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES "
                                    "(?, 'ES01', ?, 250, 'Primera Pesada', '0001', 'L1'), (?, 'ES01', ?, 300, NULL, '0002', 'L1'), "
                                    "(?, 'ES01', ?, 320, '', '0003', ''), (?, 'ES02', ?, 1, '', '0004', 'L1')"),
                                  {farm(), D("01/02/2024"), farm(), D("01/03/2024"), farm(), D("01/04/2024"), farm(),
                                   D("01/02/2024")}));
    QVERIFY(m_destino->fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES "
                                  "('02', 'ES01', ?, 999, 'x', '0100', 'L1')"),
                                {D("01/03/2024")}));
    clsPesadas p;
    p.mIdExp = farm();
    p.mCodAnimal = S("ES01");
    // The caller owns the transaction. Opened on the farm's connection it also covers the
    // destination file, so one confirmation or rollback settles both.
    QVERIFY(gConFiches().fIniciaTransaccion());
    clsAvisos avisos;
    QVERIFY(p.pTraspasaPesadasExp(gConFiches(), *m_destino, S("02"), avisos));
    QVERIFY(avisos.fVacio());
    QVERIFY(gConFiches().fConfirmaTransaccion());
    // The farm is rewritten to 02, while code 0001 travels unchanged, with no new number drawn at
    // the destination. On 01/03 the destination's 999 stays and the source's 300 is dropped.
    QCOMPARE(fFilasTexto(*m_destino, S("SELECT IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote FROM Pesadas ORDER BY Fecha")),
             (QVector<QStringList>{{"02", "ES01", "01/02/2024", "250", "Primera Pesada", "0001", "L1"},
                                   {"02", "ES01", "01/03/2024", "999", "x", "0100", "L1"}}));
    // The transfer copies and does not move: the four source rows are still there.
    QCOMPARE(fCuentaFilas(gConFiches(), S("Pesadas")), 4);
    // a destination code that does not fit its column: the message, false, nothing kept
    QVERIFY(gConFiches().fIniciaTransaccion());
    // Deleted inside the transaction that is about to be undone, so the last count of 2 proves
    // that the rollback restored the destination as well as dropping the refused copy.
    QVERIFY(m_destino->fEjecuta(S("DELETE FROM Pesadas")));
    QVERIFY(!p.pTraspasaPesadasExp(gConFiches(), *m_destino, S("0222"), avisos));
    QVERIFY(gConFiches().fAnulaTransaccion());
    QVERIFY(mensajes.dialogos().isEmpty());
    QCOMPARE(fTextosAvisos(avisos), QStringList{S("Ocurrió un error en el traspaso de Pesadas de una explotación a Otra")});
    QCOMPARE(avisos.fAvisos().first().titulo, S("Error"));
    QCOMPARE(avisos.fAvisos().first().texto, S("Consulte con su Proveedor"));
    QCOMPARE(fCuentaFilas(*m_destino, S("Pesadas")), 2);
}

// Each row breaks one condition for feeding the animal on 10/03/2024. The retro flag lifts two of
// them in these rows, the farm and the later entry, and filas says whether a feed row is stored.
void tst_pesadas::piensosInsercion_data() {
    QTest::addColumn<QString>("caso");
    QTest::addColumn<bool>("retro");
    QTest::addColumn<int>("filas");
    QTest::newRow("sin fecha") << "sinFecha" << false << 0;
    QTest::newRow("otra explotación") << "otra" << false << 0;
    QTest::newRow("otra explotación, retro") << "otra" << true << 1;
    QTest::newRow("entra después") << "despues" << false << 0;
    QTest::newRow("entra después, retro") << "despues" << true << 1;
    QTest::newRow("salió antes") << "salio" << false << 0;
    // The day of leaving still counts as a day on the farm, so an exit on 10/03 gets its feed,
    // while one on 09/03 does not.
    QTest::newRow("sale ese día") << "saleEseDia" << false << 1;
    QTest::newRow("presente") << "presente" << false << 1;
}

void tst_pesadas::piensosInsercion() {
    QFETCH(QString, caso);
    QFETCH(bool, retro);
    QFETCH(int, filas);
    clsMensajesGuion mensajes;
    // The trailing space in the code is deliberate: the row must be stored under ES01, and the
    // exit line, which is under the trimmed code, must still be found.
    clsPiensos e = F(S("ES01 "), "10/03/2024", "01/01/2024", 5, 7);
    if (caso == QLatin1String("sinFecha")) e.mFecha.clear();
    if (caso == QLatin1String("otra")) e.mIdExp = S("05");
    if (caso == QLatin1String("despues")) e.mFecAlta = S("11/03/2024");
    if (caso == QLatin1String("salio")) pLinea(S("ES01"), 1, S("B"), D("01/01/2024"), S("G1"), D("09/03/2024"));
    if (caso == QLatin1String("saleEseDia")) pLinea(S("ES01"), 1, S("B"), D("01/01/2024"), S("G1"), D("10/03/2024"));
    QString idExp = farm();
    clsPiensos p;
    QString error;
    // An element left out is no error, so the call answers true in all these rows, and the row
    // count is what tells them apart.
    QVERIFY(p.pInsertaPiensosMasiva({e}, false, false, idExp, retro, error));
    QCOMPARE(fCuentaFilas(gConFiches(), S("Piensos")), filas);
    if (filas)
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT CodAnimal, Fecha, Acumulado, Pienso, Cod FROM Piensos")),
                 (QVector<QStringList>{{"ES01", "10/03/2024", "5", "7", "C1"}}));
}

// An entry replaced: the rows of that date deleted (the code trimmed alike), the cost rows only
// with the replacement; the farm taken from the first element; the existence test.
void tst_pesadas::piensosReemplazoYExistencia() {
    clsMensajesGuion mensajes;
    QVector<clsPiensos> c{F(S("ES01 "), "10/03/2024", "01/01/2024", 5, 7), F(S("ES02"), "10/03/2024", "01/01/2024", 5, 7)};
    QString idExp, error;
    clsPiensos p;
    QVERIFY(!p.pExistePiensos(c, error));
    // idExp goes in empty and comes back with the farm of the first element.
    QVERIFY(p.pInsertaPiensosMasiva(c, false, false, idExp, false, error));
    QCOMPARE(idExp, farm());
    QVERIFY(p.pExistePiensos(c, error));
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO DatosTipoPienso (idExp, CodAnimal, Fecha, TipoPienso, Corral) VALUES "
                                    "(?, 'ES01', ?, 'T1', 'C1')"),
                                  {farm(), D("10/03/2024")}));
    // the cost rows stay without the replacement
    c[0].dPienso = 9;
    QVERIFY(!p.pInsertaPiensosMasiva(c, false, true, idExp, false, error));  // the key of the stored rows
    // Asking for the cost rows to go does not count by itself: without the replacement the insert
    // meets the stored key, gives back this text and leaves the cost row in place.
    QCOMPARE(error, S("Ocurrió un error en el Proceso de Piensos"));
    QVERIFY(mensajes.textos().isEmpty());  // the window shows it
    QCOMPARE(fCuentaFilas(gConFiches(), S("DatosTipoPienso")), 1);
    QVERIFY(p.pInsertaPiensosMasiva(c, true, true, idExp, false, error));
    // The stored ES01 row was found although the element's code ends in a space. ES02 is deleted
    // and written again with the same 7.
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT CodAnimal, Pienso FROM Piensos ORDER BY CodAnimal")),
             (QVector<QStringList>{{"ES01", "9"}, {"ES02", "7"}}));
    QCOMPARE(fCuentaFilas(gConFiches(), S("DatosTipoPienso")), 0);
    // a stored row without pen code does not count
    QVERIFY(gConFiches().fEjecuta(S("UPDATE Piensos SET Cod = ''")));
    QVERIFY(!p.pExistePiensos(c, error));
    // False with an empty error means that no feed was found, not that the query failed. The text
    // left by the refused insert above has also been cleared by a later call.
    QVERIFY(error.isEmpty());
    // fPiensos on an empty collection leaves the properties
    p.mCodAnimal = S("Z");
    QVERIFY(p.fPiensos({}));
    QCOMPARE(p.mCodAnimal, S("Z"));
    // Taking over a collection leaves the object with the values of its last element, here ES02.
    QVERIFY(p.fPiensos(c));
    QCOMPARE(p.mCodAnimal, S("ES02"));
}

void tst_pesadas::piensosModificacion() {
    clsMensajesGuion mensajes;
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Piensos (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) VALUES "
                                    "(?, 'ES01', ?, 1, 2, 'C1')"),
                                  {farm(), D("10/03/2024")}));
    // The cost row names its purchase by document and document date, DOC1 on 09/03/2024. Following
    // that reference is how the modification finds the purchase to remove.
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO DatosTipoPienso (idExp, CodAnimal, Fecha, TipoPienso, Corral, Documento, "
                                    "FechaDocu) VALUES (?, 'ES01', ?, 'T1', 'C1', 'DOC1', ?)"),
                                  {farm(), D("10/03/2024"), D("09/03/2024")}));
    // Both purchases share date and farm and differ only in the document, so a deletion that
    // looked at the date alone would take DOC2 too.
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Compras (Id, Fecha, Documento, IdExp) VALUES (1, ?, 'DOC1', ?), (2, ?, 'DOC2', ?)"),
                                  {D("09/03/2024"), farm(), D("09/03/2024"), farm()}));
    clsPiensos p;
    QString error;
    // Changing the amounts makes the earlier costs invalid: the cost row of that animal and day
    // goes, and with it the purchase it came from.
    QVERIFY(p.pModificaPiensosMasiva({F(S("ES01"), "10/03/2024", "01/01/2024", 3, 4)}, error));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Acumulado, Pienso FROM Piensos")), (QVector<QStringList>{{"3", "4"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Documento FROM Compras")), (QVector<QStringList>{{"DOC2"}}));
    QCOMPARE(fCuentaFilas(gConFiches(), S("DatosTipoPienso")), 0);
}

// The copy of an animal's feed rows, through the feed rows and through the feed-type rows.
void tst_pesadas::traspasoPiensos_data() {
    QTest::addColumn<bool>("porTipo");
    QTest::newRow("clsPiensos") << false;
    QTest::newRow("clsTipoPienso") << true;
}

void tst_pesadas::traspasoPiensos() {
    QFETCH(bool, porTipo);
    clsMensajesGuion mensajes;
    // The first row has NULL in both amounts and in the pen code, the second is plain, and the
    // third falls on a day that the destination already has.
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Piensos (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) VALUES "
                                    "(?, 'ES01', ?, NULL, NULL, NULL), (?, 'ES01', ?, 1, 2, 'C1'), (?, 'ES01', ?, 3, 4, 'C1')"),
                                  {farm(), D("01/03/2024"), farm(), D("02/03/2024"), farm(), D("03/03/2024")}));
    QVERIFY(m_destino->fEjecuta(S("INSERT INTO Piensos (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) VALUES "
                                  "('02', 'ES01', ?, 9, 9, 'Z')"),
                                {D("03/03/2024")}));
    // A generic lambda, since the two classes have no common type here but share these member
    // names and the call. A change to either signature shows up as a compile error.
    const auto copia = [&](auto p) {
        p.mIdExp = farm();
        p.mCodAnimal = S("ES01");
        QString error;
        return p.pTraspasaPiensosExp(gConFiches(), *m_destino, S("02"), error);
    };
    QVERIFY(porTipo ? copia(clsTipoPienso()) : copia(clsPiensos()));
    // NULL amounts arrive as 0. For 03/03 the destination keeps its own 9 even though its pen code
    // is Z and not C1: with feed the day alone decides, whereas weighings also look at the pen.
    QCOMPARE(fFilasTexto(*m_destino, S("SELECT IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod FROM Piensos ORDER BY Fecha")),
             (QVector<QStringList>{{"02", "ES01", "01/03/2024", "0", "0", ""},
                                   {"02", "ES01", "02/03/2024", "1", "2", "C1"},
                                   {"02", "ES01", "03/03/2024", "9", "9", "Z"}}));
    QCOMPARE(fCuentaFilas(gConFiches(), S("Piensos")), 3);
}

// A document's animals copied at once give the rows the copy of one animal at a time gives:
// the animals whose rows that copy changes on the way are left out and go one by one, and a
// copy the destination refuses leaves it as it was.
void tst_pesadas::traspasoDocumento_data() {
    // copiados lists the animals that the joint copy reports as done. An animal without any row,
    // such as ES05 in most of these sets, counts as done, since nothing remains to be copied for
    // it.
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("filas");  // the source rows, farm and animal codes as written
    QTest::addColumn<QString>("destino");
    QTest::addColumn<QStringList>("copiados");
    QTest::addColumn<bool>("soloEmbebido");
    const QString pesadas = S("Pesadas"), piensos = S("Piensos");
    const QStringList todos{S("ES01"), S("ES02"), S("ES03"), S("ES05")};
    // ES04 has a row in the source but is not among the animals asked for, so its presence at the
    // destination would make the dumps differ. The NULL values must come through just as the
    // single copy leaves them.
    QTest::newRow("pesadas tal cual")
        << pesadas
        << S("('ES01', '2024-02-01 00:00:00', 250, 'Primera Pesada', '0001', 'L1'), "
             "('ES01', '2024-03-01 00:00:00', 300, NULL, NULL, 'L1'), ('ES02', '2024-02-01 00:00:00', NULL, '', '0003', 'L2'), "
             "('ES03', '2024-02-01 00:00:00', 1, 'x', '0004', 'L1'), ('ES04', '2024-02-01 00:00:00', 1, 'y', '0005', 'L1')")
        << S("02") << todos << false;
    // Rows without pen are dropped by both ways of copying. That does not exclude the animal, so
    // all four still count as done.
    QTest::newRow("pesadas sin corral")
        << pesadas
        << S("('ES01', '2024-02-01 00:00:00', 250, 'a', '0001', ''), ('ES01', '2024-03-01 00:00:00', 300, 'b', '0002', 'L1'), "
             "('ES02', '2024-02-01 00:00:00', 1, 'c', '0003', ''), ('ES03', '2024-02-01 00:00:00', 1, 'd', '0004', 'L1')")
        << S("02") << todos << false;
    // The single copy would change these rows on the way: es01 is stored in lower case, and the
    // row of ES02 has a time of day. Both are left for the single copy, and ES03 and ES05 go
    // together.
    QTest::newRow("pesadas que cambian")
        << pesadas
        << S("('es01', '2024-02-01 00:00:00', 250, 'a', '0001', 'L1'), ('ES02', '2024-02-01 10:30:00', 1, 'b', '0002', 'L1'), "
             "('ES03', '2024-02-01 00:00:00', 1, 'c', '0003', 'L1')")
        << S("02") << QStringList{S("ES03"), S("ES05")} << false;
    // SQLite accepts text in a numeric column and dates in odd forms, so a file can hold such
    // values. The animals that have them are left out of the joint copy.
    QTest::newRow("pesadas del fichero que cambian")
        << pesadas
        << S("('ES01', '2024-02-01 00:00:00', 'abc', 'a', '0001', 'L1'), ('ES02', '2024-02-01', 1, 'b', '0002', 'L1'), "
             "('ES03', '2024-02-01 00:00:00', 1, 'c', '0003', 'L1'), ('ES05', '0000-01-01 00:00:00', 1, 'd', '0005', 'L1')")
        << S("02") << QStringList{S("ES03")} << true;
    // The destination code 0222 is refused. The joint copy still answers true, reports no animal
    // as done and leaves the decision to the single copy, which then fails.
    QTest::newRow("pesadas rechazadas")
        << pesadas << S("('ES01', '2024-02-01 00:00:00', 250, 'a', '0001', 'L1')") << S("0222") << QStringList() << false;
    QTest::newRow("piensos")
        << piensos
        << S("('ES01', '2024-03-01 00:00:00', NULL, NULL, NULL), ('ES01', '2024-03-02 00:00:00', 1, 2, 'C1'), "
             "('ES02', '2024-03-01 00:00:00', 1, 2, ''), ('es03', '2024-03-01 00:00:00', 3, 4, 'C1')")
        << S("02") << QStringList{S("ES01"), S("ES02"), S("ES05")} << false;
}

void tst_pesadas::traspasoDocumento() {
    QFETCH(QString, tabla);
    QFETCH(QString, filas);
    QFETCH(QString, destino);
    QFETCH(QStringList, copiados);
    QFETCH(bool, soloEmbebido);
    // Skips just this data row; the others run on both back-ends.
    if (soloEmbebido && m_motor != MotorBD::SQLite) QSKIP("the server's columns hold no such values");
    clsMensajesGuion mensajes;
    // The number of dialogs is not fixed here, so a standing answer is used in place of a queued
    // one.
    mensajes.pRespondeSiempre(Boton::Aceptar);
    const bool esPesadas = tabla == QLatin1String("Pesadas");
    // The data rows list their values in this order but without the farm, which is put in after
    // each opening bracket. Those texts can therefore hold no other opening bracket.
    const QString columnas = esPesadas ? S("IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote")
                                       : S("IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod");
    // every source row under the farm
    const QString valores = QString(filas).replace(S("("), S("('%1', ").arg(farm()));
    // The three texts are put in by one arg() call, so a percent sign inside the values would not
    // be taken for a further mark.
    QVERIFY2(gConFiches().fEjecuta(S("INSERT INTO %1 (%2) VALUES %3").arg(tabla, columnas, valores)),
             qPrintable(gConFiches().fUltimaDescripcion()));
    const QStringList animales{S("ES01"), S("ES02"), S("ES03"), S("ES05")};
    // The reference way of copying, one animal per call, used both for the expected result and for
    // the animals that the joint copy leaves out.
    auto unoAUno = [&](const QString& animal) {
        if (esPesadas) {
            clsPesadas p;
            p.mIdExp = farm();
            p.mCodAnimal = animal;
            clsAvisos avisos;
            return p.pTraspasaPesadasExp(gConFiches(), *m_destino, destino, avisos, true);
        }
        clsPiensos p;
        p.mIdExp = farm();
        p.mCodAnimal = animal;
        QString error;
        return p.pTraspasaPiensosExp(gConFiches(), *m_destino, destino, error, true);
    };
    // the dates as stored, with their time
    const QString vuelca = S("SELECT %1, CAST(Fecha AS TEXT) FROM %2 ORDER BY CodAnimal, Fecha").arg(columnas, tabla);
    // one animal at a time
    QVERIFY(gConFiches().fIniciaTransaccion());
    bool uno = true;
    // After the first refusal the remaining animals are not tried. The second pass below stops in
    // the same manner, so the two results stay comparable.
    for (const QString& a : animales) uno = uno && unoAUno(a);
    const QVector<QStringList> esperadas = fFilasTexto(*m_destino, vuelca);
    // Undone so that the joint copy starts from the same empty destination; the dump taken just
    // before holds the expected rows.
    QVERIFY(gConFiches().fAnulaTransaccion());
    QCOMPARE(fCuentaFilas(*m_destino, tabla), 0);
    // the document at once, then those left out
    QVERIFY(gConFiches().fIniciaTransaccion());
    QSet<QString> hechos;
    QVERIFY(esPesadas ? clsPesadas::fTraspasaPesadasDocumento(gConFiches(), *m_destino, farm(), animales, destino, hechos)
                      : clsPiensos::fTraspasaPiensosDocumento(gConFiches(), *m_destino, farm(), animales, destino, hechos));
    // A QSet has no fixed order, so the codes are sorted before being compared with the list,
    // which is written in ascending order.
    QStringList vistos = hechos.values();
    vistos.sort();
    QCOMPARE(vistos, copiados);
    // A refused joint copy must leave no partial rows, since the single copies that follow would
    // otherwise meet them.
    if (copiados.isEmpty()) QCOMPARE(fCuentaFilas(*m_destino, tabla), 0);
    bool documento = true;
    for (const QString& a : animales)
        if (!hechos.contains(a)) documento = documento && unoAUno(a);
    // Not simply expected to be true: for the refused destination both ways must fail alike.
    QCOMPARE(documento, uno);
    // The dates are compared as stored text, time included, so a copy that lost or added a time of
    // day would show.
    QCOMPARE(fFilasTexto(*m_destino, vuelca), esperadas);
    QVERIFY(gConFiches().fAnulaTransaccion());
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int r = 0;
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_pesadas t(motor);
        // A new object for each back-end, so no connection or data passes from one run to the
        // next. Joining the results with OR lets the second run go ahead after failures in the
        // first and still ends the program with a non-zero code.
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_pesadas.moc"
