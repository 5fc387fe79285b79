// The farm-book services on both back-ends: the sex check of the book type, the book format in
// words, an animal's exit date, the farm whose census holds a tag; the bank-account check
// digits; the counts of an entry batch; the wording of a criterion group.

#include <QDate>
#include <QtTest>

#include "common/Avisos.h"
#include "clsEscriturasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "book/ServiciosLibro.h"
#include "masters/Explotaciones.h"
#include "schema/CreaInstalacion.h"
#include "platform/TextoFuente.h"

namespace {

// Sets one column of farm 99. The column name is put into the SQL text because a placeholder can
// stand only for a value. A failed QVERIFY here marks the test as failed but returns just from
// this helper, so the calling test goes on.
void pExplotacion(const char* columna, const QString& valor) {
    QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET %1 = ? WHERE Id = '99'").arg(S(columna)), {valor}));
}

}  // namespace

// Runs once for each database engine, over one installation that its tests share. They change rows
// of it, so a test that needs a known state sets it first, and farms added to the list are removed
// again at the end.
class tst_servicios : public QObject {
    Q_OBJECT
public:
    explicit tst_servicios(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;

private slots:
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        // a second farm with its own file
        const FilaExplotacion fila = {{S("Id"), S("7")}, {S("Codigo_oficial"), S("ES0700001")}, {S("Nombre"), S("SIETE")},
                                      {S("UltimoNumeroPagina"), 1.0}, {S("TotalMachos"), 0.0}, {S("TotalHembras"), 0.0},
                                      {S("Comunidad"), S("1")}, {S("FormatoLibro"), S("C")}, {S("TipoLibro"), S("A")}};
        // Answers any message with Aceptar, so creating the farm cannot stop at a dialog that
        // nobody would close.
        clsMensajesGuion mensajes;
        mensajes.pRespondeSiempre(Boton::Aceptar);
        clsAvisos avisos;
        // The farm is "7" in the list but "07" in its file code; explotacionDelCrotal relies on
        // both forms.
        QVERIFY(fCreaExplotacion(fila, S("07"), 1, 0, 0, avisos));
    }
    void cleanupTestCase() {
        // The session is closed while the installation it works on still exists; only then is
        // m_datos released.
        pCierraSesionPrueba();
        m_datos.reset();
    }

    void sexoDelLibro_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("sexo");
        QTest::addColumn<bool>("correcto");
        QTest::addColumn<QString>("mensaje");
        const QString cambie = S("\rCambie el Sexo del Animal o Introduzca otro Crotal.");
        QTest::newRow("M admite M") << S("M") << S("M") << true << QString();
        QTest::newRow("M rechaza H") << S("M") << S("H") << false
                                     << S("Esta explotación está diseñada solo para Machos") + cambie;
        QTest::newRow("H rechaza M") << S("H") << S("M") << false
                                     << S("Esta explotación está diseñada solo para Hembras") + cambie;
        QTest::newRow("A admite H") << S("A") << S("H") << true << QString();
        QTest::newRow("A admite M") << S("A") << S("M") << true << QString();
    }
    void sexoDelLibro() {
        QFETCH(QString, tipo);
        QFETCH(QString, sexo);
        QFETCH(bool, correcto);
        QFETCH(QString, mensaje);
        pExplotacion("TipoLibro", tipo);
        // Starts as the opposite of the expected answer, so a check that left the flag untouched
        // would fail.
        bool c = !correcto;
        QString m;
        pCompruebaSexoLibro(sexo, c, m);
        QCOMPARE(c, correcto);
        QCOMPARE(m, mensaje);
    }

    void libroIlegible() {
        const QString antes = gConfiguracion().Explotacion;
        gConfiguracion().Explotacion = S("55");  // no such farm row
        // Starts as true, so the test shows that an unknown farm is actively refused and not just
        // left alone.
        bool c = true;
        QString m;
        pCompruebaSexoLibro(S("M"), c, m);
        QVERIFY(!c);
        QCOMPARE(m, S("Error al Averiguar el Tipo de Libro de la Explotación en turno"));
        QCOMPARE(fDameFormatoLibro(), QString());
        gConfiguracion().Explotacion = antes;
    }

    void formatoDelLibro_data() {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("texto");
        QTest::newRow("R") << S("R") << S("REPRODCTOR");
        QTest::newRow("N") << S("N") << S("NO REPRODCTOR");
        QTest::newRow("C") << S("C") << S("CEBO");
        // "O" is a known format with an empty wording, while an unknown letter such as "X" comes
        // back as it is.
        QTest::newRow("O") << S("O") << QString();
        QTest::newRow("otro") << S("X") << S("X");
    }
    void formatoDelLibro() {
        QFETCH(QString, formato);
        QFETCH(QString, texto);
        pExplotacion("FormatoLibro", formato);
        QCOMPARE(fDameFormatoLibro(), texto);
    }

    void fechaDeBaja() {
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistGana")));
        // ES01 has an entry and a dated exit, ES02 an entry alone. The search has to take the date
        // from the "B" row and not stop at the "A" row, whose date is null.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, IdExp, Codigo, Alta_Baja, FechaBaja) "
                                        "VALUES (1, 1, '99', 'ES01', 'A', NULL), (1, 2, '99', 'ES01', 'B', ?), "
                                        "(1, 3, '99', 'ES02', 'A', NULL)"),
                                      {QDate(2024, 6, 30)}));
        QDate f(2000, 1, 1);
        QVERIFY(fDameFechaBajaHist(S("ES01"), f));
        QCOMPARE(f, QDate(2024, 6, 30));
        // A recognisable date put back before the failing call, to prove that the output is left
        // untouched when there is no exit.
        f = QDate(2000, 1, 1);
        QVERIFY(!fDameFechaBajaHist(S("ES02"), f));  // still in the census
        QCOMPARE(f, QDate(2000, 1, 1));
    }

    void explotacionDelCrotal() {
        clsMensajesGuion mensajes;
        // A connection of its own to the file of farm 7, since gConFiches serves the farm in turn,
        // 99. Each file gets one tag that the other lacks, so the result shows which file was
        // searched.
        clsConexionBD siete;
        QVERIFY(siete.fAbreBD(m_datos->fRuta(S("Fiches07.db"))));
        QVERIFY(siete.fEjecuta(S("DELETE FROM Ganado")));
        QVERIFY(siete.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp) VALUES ('ES07', '1', '07')")));
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Ganado")));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp) VALUES ('ES99', '1', '99')")));
        // an unusable farm code in the list is skipped, never made into a path
        QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES ('x/', 'MALA')")));
        // Filled beforehand to prove that a successful search clears the error.
        QString error = S("antes");
        // The answer is the Id as the list holds it, "7", not the "07" of the file name.
        QCOMPARE(fBuscaExplotacionCrotal(S("ES07"), true, error), S("7"));
        QCOMPARE(error, QString());
        QCOMPARE(fBuscaExplotacionCrotal(S("ES99"), true, error), S("99"));
        QCOMPARE(error, QString());
        QCOMPARE(fBuscaExplotacionCrotal(S("NADA"), true, error), QString());
        QCOMPARE(error, S("Nº crotal no existe"));
        // With false, a tag that is nowhere gives an empty farm and no error, so the caller cannot
        // tell it from a failure by the farm alone, only by the error text.
        QCOMPARE(fBuscaExplotacionCrotal(S("NADA"), false, error), QString());
        QCOMPARE(error, QString());
        QVERIFY(mensajes.dialogos().isEmpty());  // the caller shows the error
        QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = 'x/'")));
    }

    // A farm of the list whose file is there but cannot be read: the search ends with the
    // error (the tag may be in that farm), not with "Nº crotal no existe"; a farm of the list
    // without a file is passed over.
    void explotacionIlegible() {
        clsMensajesGuion mensajes;
        // Two farms without a usable census: 8 gets a file that cannot be read, 9 gets none.
        QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES ('8', 'OCHO'), ('9', 'NUEVE')")));
        QVERIFY(fFicheroGranjaIlegible(m_motor, *m_datos, S("08")));
        QString error;
        QCOMPARE(fBuscaExplotacionCrotal(S("NADA"), true, error), QString());
        QVERIFY(!error.trimmed().isEmpty());
        QVERIFY(error != S("Nº crotal no existe"));
        // the same without the "not found" message: the error still comes back
        const QString ilegible = error;
        QCOMPARE(fBuscaExplotacionCrotal(S("NADA"), false, error), QString());
        QCOMPARE(error, ilegible);
        // Without its file, farm 8 is in the same case as farm 9, so the search runs to the end
        // and can state that the tag does not exist.
        QVERIFY(fQuitaFicheroGranja(m_motor, *m_datos, S("08")));
        QCOMPARE(fBuscaExplotacionCrotal(S("NADA"), true, error), QString());
        QCOMPARE(error, S("Nº crotal no existe"));
        QVERIFY(mensajes.dialogos().isEmpty());  // the caller shows the error
        // Looking for the tag must not create the missing file of farm 9 as a side effect of
        // opening it.
        QVERIFY(!QFileInfo::exists(m_datos->fRuta(S("Fiches09.db"))));
        QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id IN ('8', '9')")));
    }

    void partidas() {
        for (const char* t : {"HistGana", "Ganado"}) QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        // Deleted first because the installation may already hold these codes, and the counts
        // depend on EsMuerte having the values given here.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Causas WHERE Codigo IN ('MU', 'VE')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre, EsMuerte) VALUES ('MU', 'Muerte', 'S'), "
                                        "('VE', 'Venta', 'N')")));
        const QDate alta(2024, 2, 1);
        // three entries of the batch (weights differing only after the second decimal), one of
        // another breed; two of them died, one was sold
        const QString hist = S("INSERT INTO HistGana (NumHoja, NumRegis, IdExp, Codigo, Alta_Baja, FechaAlta, SerieLote, "
                               "RazaTrabajo, Sexo, PesoCompra, Ganancia, Granja, CausaBaja) "
                               "VALUES (1, ?, '99', ?, ?, ?, 'S1', ?, 'M', ?, 1.2, 'G1', ?)");
        struct L { int n; const char* codigo; const char* ab; const char* raza; double peso; const char* causa; };
        // Rows 1 to 4 are entries and 5 to 7 the exits of the first three. The cause matters on
        // the exits: "MU" counts as a death and "VE" does not.
        const L lineas[] = {{1, "A1", "A", "RT", 300.004, ""}, {2, "A2", "A", "RT", 300.001, ""},
                            {3, "A3", "A", "RT", 300.0, ""},   {4, "A4", "A", "XX", 300.0, ""},
                            {5, "A1", "B", "RT", 300.004, "MU"}, {6, "A2", "B", "RT", 300.001, "MU"},
                            {7, "A3", "B", "RT", 300.0, "VE"}};
        // The values follow the order of the placeholders in hist; 'S1', 'M', 1.2 and 'G1' are
        // fixed in its text.
        for (const L& l : lineas)
            QVERIFY(gConFiches().fEjecuta(hist, {l.n, S(l.codigo), S(l.ab), alta, S(l.raza), l.peso, S(l.causa)}));
        // Two animals alike but for the farm in Granja, G1 and G2, and a small difference in
        // weight.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, FechaAlt, SerieLote, RazaTrabajo, "
                                        "Macho, PesoCompra, Ganancia, Granja) VALUES "
                                        "('C1', '1', '99', ?, 'S1', 'RT', 'M', 300.003, 1.2, 'G1'), "
                                        "('C2', '2', '99', ?, 'S1', 'RT', 'M', 300.0, 1.2, 'G2')"),
                                      {alta, alta}));
        // A1, A2 and A3 count, since 300.004 and 300.001 equal 300.00 to two decimals; A4 is out
        // by its breed and the "B" rows are not entries. The rows are all of G1, so getting 3 with
        // "OTRA" shows that the last argument does not narrow the entries.
        QCOMPARE(fCuentaAltasPartida(S("S1"), alta, S("99"), S("RT"), S("M"), 1.2, 300.0, S("OTRA")), 3);
        // Here the last argument does narrow: C1 is in G1 and counts, C2 is in G2 and does not.
        QCOMPARE(fCuentaCensoPartida(S("S1"), alta, S("99"), S("RT"), S("M"), 1.2, 300.0, S("G1")), 1);
        // A1 and A2 died and A3 was sold, which gives 2; the same batch asked for G2 gives 0.
        QCOMPARE(fCuentaMuertesPartida(S("S1"), alta, S("99"), S("RT"), S("M"), 1.2, 300.0, S("G1")), 2);
        QCOMPARE(fCuentaMuertesPartida(S("S1"), alta, S("99"), S("RT"), S("M"), 1.2, 300.0, S("G2")), 0);
        // One day later, or a weight of 300.01 that already differs in the second decimal, is
        // another batch.
        QCOMPARE(fCuentaAltasPartida(S("S1"), alta.addDays(1), S("99"), S("RT"), S("M"), 1.2, 300.0, QString()), 0);
        QCOMPARE(fCuentaAltasPartida(S("S1"), alta, S("99"), S("RT"), S("M"), 1.2, 300.01, QString()), 0);
    }
};

// Pure rules: no data needed.
class tst_reglas : public QObject {
    Q_OBJECT
private slots:
    void digitosDeControl_data() {
        QTest::addColumn<QString>("cuenta");
        QTest::addColumn<QString>("dados");
        QTest::addColumn<QString>("calculado");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("aviso");
        const QString distinto = S("El Dígito de control calculado es ");
        // The first digit covers bank and branch: 12345678 weighted by 4, 8, 5, 10, 9, 7, 3, 6
        // adds up to 231, remainder 0 by 11, so the digit is 0. The second covers the account,
        // weighted by 1, 2, 4, 8, 5, 10, 9, 7, 3, 6: 280, remainder 5, and 11 - 5 = 6.
        QTest::newRow("correctos") << S("1234567890") << S("06") << S("06") << S("06") << QString();
        QTest::newRow("otros") << S("1234567890") << S("07") << S("06") << S("**") << distinto + S("06");
        // A blank is not taken as a digit nor filled in: the pair is refused like any wrong one.
        QTest::newRow("con blanco") << S("1234567890") << S("0 ") << S("06") << S("**") << distinto + S("06");
        // The account adds up to 2 x 6 = 12, remainder 1. The subtraction would give 10, which is
        // not one digit, and the rule writes 1 instead.
        QTest::newRow("resto 1") << S("0000000002") << S("01") << S("01") << S("01") << QString();
    }
    void digitosDeControl() {
        QFETCH(QString, cuenta);
        QFETCH(QString, dados);
        QFETCH(QString, calculado);
        QFETCH(QString, resultado);
        QFETCH(QString, aviso);
        clsMensajesGuion mensajes;
        // The warning starts with text, so the correct rows prove that it is emptied.
        QString r, c, a = S("antes");
        pDigitoControlCCC(S("1234"), S("5678"), cuenta, dados, r, c, a);
        QCOMPARE(c, calculado);
        QCOMPARE(r, resultado);
        QCOMPARE(a, aviso);
        QVERIFY(mensajes.dialogos().isEmpty());
    }

    void criterio_data() {
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("texto");
        // "T" adds no condition to the wording: the result is empty and the heading stays as it
        // was, the same as for the unknown letter of the last row.
        QTest::newRow("T") << QStringList{"T", "01", "05"} << QString() << S("Raza ");
        // The empty value between 01 and 05 is left out of the list, without a stray comma.
        QTest::newRow("A") << QStringList{"A", "01", "", "05"} << S("Algún/a Raza   01,  05, \r") << S("Algún/a Raza   01,  05, \r");
        QTest::newRow("D") << QStringList{"D", "01", "05", ""} << S("Dese Raza  01 hasta 05\r") << S("Dese Raza  01 hasta 05\r");
        QTest::newRow("otro") << QStringList{"X", "01"} << QString() << S("Raza ");
    }
    void criterio() {
        QFETCH(QStringList, campos);
        QFETCH(QString, resultado);
        QFETCH(QString, texto);
        // the group starts at field 2 of the window
        const QStringList ventana = QStringList{"x", "y"} + campos;
        // Goes in as the heading and comes out as the whole wording, so it is compared as well as
        // the returned text.
        QString t = S("Raza ");
        // Both limits are indexes into the window and the last one is included: with three fields
        // in the group the list has five, and the range is 2 to 4.
        QCOMPARE(fDescribeCriterio(ventana, 2, ventana.size() - 1, t), resultado);
        QCOMPARE(t, texto);
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    tst_reglas reglas;
    // The single | runs both suites whatever the first returns; with || a failure in one would
    // skip the other. The exit code is 0 only if both return 0.
    return QTest::qExec(&reglas, argc, argv) | fEjecutaEnMotores<tst_servicios>(argc, argv);
}

#include "tst_servicios.moc"
