// The food-chain document's data on both back-ends: what a new document takes from the farm,
// its latest document and the exit (the stays and the treatments), the save of a document and
// its analysis lines (positions, year, the lines saved again), the delete, the "C" numbering,
// and all-or-nothing: a refused line, a process killed before its commit, two processes
// numbering at once.

#include <QCoreApplication>
#include <QDate>
#include <QProcess>
#include <QSet>
#include <QTextStream>
#include <QThread>
#include <QtTest>
#include <cstdio>

#include "ProcesoHijo.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "platform/UnidadTrabajo.h"
#include "registers/cadena/DocCadAlimentaria.h"
#include "platform/TextoFuente.h"

namespace {

// The exit most tests work on. The same number goes into its animal lines and into NumRegistro of
// its document, while sibling exits end in 8 so that rows of another exit can be told apart.
const QString kSalida = QStringLiteral("000000000000000007");

// Puts one animal of farm 99 on an exit. The number fills both NumProvi and GuiaBaja, and the year
// comes from the exit date. The entry date is a QVariant so that a test can pass a null one.
bool fLinea(const QString& codigo, const QVariant& alta, const QDate& baja = QDate(2024, 5, 10),
            const QString& numero = kSalida) {
    return gConFiches().fEjecuta(S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, FechaAlt, FechaBaj, GuiaBaja) "
                                   "VALUES (?, ?, ?, '99', ?, ?, ?)"),
                                 {numero, QString::number(baja.year()), codigo, alta, baja, numero});
}

// The row carries the animal's code but no exit number, so a treatment belongs to an exit only
// through a line that fLinea stores with the same code.
bool fTratamiento(const QString& codigo, const QString& medicamento, const QDate& fecha) {
    return gConFiches().fEjecuta(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, IdExp) "
                                   "VALUES (?, ?, ?, '99')"),
                                 {codigo, medicamento, fecha});
}

// A document as the window hands it over.
clsDocCadAlimentaria fDocumento(const QString& numero, const QString& fecha, const QVector<QStringList>& lineas = {}) {
    clsDocCadAlimentaria d;
    d.numRegistro = numero;
    d.fecha = fecha;
    // The number, the date and the lines have their own members; the other columns travel here by
    // name. Control holds the nine marks that programas() composes, and no farm is given, although
    // the stored row must carry 99.
    d.valores = {{S("Titular"), S("ANA PÉREZ")},  {S("Documento"), S("REMO-1")},   {S("Tratamientos"), S("N")},
                 {S("Supresion"), QString()},     {S("ObsTratam"), QString()},     {S("Control"), S("NNNSSNNNN")},
                 {S("FechaSali"), S("10/05/2024")}, {S("FechaRecep"), S("11/05/2024")}, {S("Especie"), S("BOVINO")}};
    // Each inner list is a substance and its result, in that order. The order of the outer list
    // decides the stored positions.
    d.sustancias = lineas;
    return d;
}

// Reads whole rows in a fixed order, so two dumps are equal only if no column of the three tables
// changed. The Annex XI lines are included to show a save that touches the wrong table.
QStringList fVolcado() {
    QStringList t;
    for (const char* sql : {"SELECT * FROM CadAlimentaria ORDER BY NumRegistro, Fecha",
                            "SELECT * FROM HistSustAnexo ORDER BY NumProvi, FechBaj, ContHist",
                            "SELECT * FROM HistSustAnexoXI ORDER BY NumProvi, ContHist"})
        for (const QStringList& f : fFilasTexto(gConFiches(), S(sql))) t << f.join(S("|"));
    return t;
}

// The child processes: "numera" saves a new "C" document once the parent says so; "mata"
// saves a document inside a unit that stays open until the process is killed.
int fEscritor(const QStringList& a) {
    // Installed by address, so it has to live until the function ends.
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    // Arguments 0 and 1 are the program and "--escritor"; the mode and the data folder follow in
    // the order fLanza receives them. Any mode other than "numera" takes the path that holds the
    // unit open.
    const QString modo = a.value(2), carpeta = a.value(3);
    // Each failing step returns its own code, from 2 to 6, and a refused save in "numera" returns
    // 1, so the exit code tells the parent where the child stopped.
    if (!fAbreSesionHijo(carpeta, S("99"))) return 2;
    QTextStream salida(stdout);
    clsErrorCadena error;
    if (modo == QLatin1String("numera")) {
        QString numero;
        if (!fPropuestaNumeroC(numero, error)) return 3;
        salida << "listo " << numero << "\n";
        // Standard output is a pipe here and the stream buffers it. Without the flush the parent
        // would wait for a line that stays in this process while this process waits for the
        // parent.
        salida.flush();
        char c;
        // Blocks until the parent writes one byte, which keeps the number proposed above unsaved
        // for as long as the parent wants. A closed pipe reads as 0 bytes and ends the child with
        // 4 instead of leaving it waiting.
        if (std::fread(&c, 1, 1, stdin) != 1) return 4;
        clsDocCadAlimentaria d = fDocumento(numero, S("20/05/2024"), {{S("PLOMO"), S("NEGATIVO")}});
        // The save may replace d.numRegistro when the proposal has been taken, so the line printed
        // next shows the number really used.
        const bool ok = fGrabaDocCadAlimentaria(d, true, error);
        salida << "grabado " << d.numRegistro << "\n";
        salida.flush();
        pCierraSesionPrueba();
        return ok ? 0 : 1;
    }
    // Opened before the save so that the save runs inside it. Nothing here commits the unit, so
    // the changes are still pending when "retenido" is printed.
    UnidadTrabajo unidad(gConFiches());
    if (!unidad.fValida()) return 5;
    clsDocCadAlimentaria d = fDocumento(kSalida, S("10/05/2024"), {{S("ZINC"), S("POSITIVO")}});
    if (!fGrabaDocCadAlimentaria(d, false, error)) return 6;
    salida << "retenido\n";
    salida.flush();
    // Leaves the parent a minute to kill the process while the unit is open. Returning earlier
    // would end the unit in the normal way and the test would no longer cover a killed process.
    QThread::msleep(60000);
    return 0;
}

}  // namespace

// Runs the whole set of tests on the back-end given to the constructor. One installation serves
// all the tests: init() empties the tables they write to, the helpers above fill them, and each
// test compares stored rows with the expected ones. The two process tests start this same program
// again on the same data folder. Changes outside the tables emptied by init(), such as the
// medicines or the farm's person in charge, last until the end of the run.
class tst_cadena : public QObject {
    Q_OBJECT
public:
    explicit tst_cadena(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // Owns the installation and knows its folder, which the child processes need in order to open
    // the same data.
    std::unique_ptr<clsDatosPrueba> m_datos;

    // Starts this executable again as a writer; main() sends it to fEscritor. Errors go straight
    // to the test's own output, while standard output stays piped for fEsperaLinea. The parent
    // object owns the process, so a check that fails early still ends the child when the test
    // returns.
    QProcess* fLanza(const QStringList& args, QObject* padre) {
        auto* p = new QProcess(padre);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), QStringList{S("--escritor")} + args);
        return p;
    }

private slots:
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        // The medicines are replaced by three known ones: M1 has a nature that exists, M2 has
        // none, and M3 points to N9, which is not in Naturaleza. The cases of tratamientos_data()
        // depend on exactly these rows.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Medicamentos")));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Naturaleza")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Naturaleza (Codigo, Descripcion) VALUES ('N1', 'ANTIBIÓTICO')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Medicamentos (Codigo, Descripcion, Naturaleza) VALUES "
                                        "('M1', 'PENICILINA', 'N1'), ('M2', 'SIN NATURALEZA', ''), "
                                        "('M3', 'NATURALEZA PERDIDA', 'N9')")));
    }
    void cleanupTestCase() {
        // The session is closed first, while the installation it works on still exists.
        pCierraSesionPrueba();
        m_datos.reset();
    }
    // Runs before every data row, not just every test, so cases cannot see each other's rows. If a
    // delete fails, QtTest does not run the test that follows.
    void init() {
        for (const char* t : {"CadAlimentaria", "HistSustAnexo", "HistSustAnexoXI", "CLineGan", "Tratamientos"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
    }
    // Also runs after a failed test. A refusal left behind by lineaRechazada() would make later
    // saves fail for no reason of their own.
    void cleanup() { pQuitaRechazo(gConFiches(), S("HistSustAnexo")); }

    // Question 1: the stays of the exit's animals.
    void permanencia_data() {
        QTest::addColumn<QVariantList>("dias");
        QTest::addColumn<bool>("permanecieron");
        // The numbers are days of stay before 10/05/2024. An entry on 11/04/2024 gives 29 days,
        // and that one animal is enough for a false answer although the other stayed 45.
        QTest::newRow("29 days") << QVariantList{45, 29} << false;
        QTest::newRow("30 days and more") << QVariantList{30, 200} << true;
        // An exit without animals has nobody who breaks the rule, so the answer is true; a missing
        // entry date, in the next case, counts against it.
        QTest::newRow("no lines") << QVariantList{} << true;
        QTest::newRow("no entry date") << QVariantList{QVariant()} << false;
    }
    void permanencia() {
        QFETCH(QVariantList, dias);
        QFETCH(bool, permanecieron);
        const QDate baja(2024, 5, 10);
        for (int i = 0; i < dias.size(); ++i)
            QVERIFY(fLinea(S("ES0%1").arg(i), dias[i].isNull() ? QVariant(QMetaType(QMetaType::QDate))
                                                               : QVariant(baja.addDays(-dias[i].toInt()))));
        // a line of another exit does not count
        QVERIFY(fLinea(S("ES099"), baja.addDays(-1), baja, S("000000000000000008")));
        // Starts as the opposite of the expected answer, so a call that succeeds without setting
        // it fails the comparison.
        bool resultado = !permanecieron;
        clsErrorCadena error;
        QVERIFY(fPermanenciaSalida(kSalida, S("10/05/2024"), resultado, error));
        QCOMPARE(resultado, permanecieron);
    }

    // Question 3: a treatment under 30 days with a medicine of a nature.
    void tratamientos_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("medicamento");
        QTest::addColumn<int>("dias");
        QTest::addColumn<bool>("tratados");
        // Days count back from the day of the question, 01/06/2024, not from the exit. 29 days is
        // 03/05/2024 and counts; 30 days is 02/05/2024 and does not, although it is only 8 days
        // before the exit.
        QTest::newRow("29 days, known medicine") << S("ES01") << S("M1") << 29 << true;
        QTest::newRow("30 days") << S("ES01") << S("M1") << 30 << false;
        QTest::newRow("unknown medicine") << S("ES01") << S("MX") << 5 << false;
        QTest::newRow("medicine without nature") << S("ES01") << S("M2") << 5 << false;
        QTest::newRow("nature not in its table") << S("ES01") << S("M3") << 5 << false;
        QTest::newRow("an animal of another exit") << S("ES99") << S("M1") << 5 << false;
    }
    void tratamientos() {
        QFETCH(QString, codigo);
        QFETCH(QString, medicamento);
        QFETCH(int, dias);
        QFETCH(bool, tratados);
        const QDate hoy(2024, 6, 1);
        QVERIFY(fLinea(S("ES01"), QDate(2023, 1, 1)));
        // ES99 leaves on the same date but under another number, so only the exit number can keep
        // its treatment out.
        QVERIFY(fLinea(S("ES99"), QDate(2023, 1, 1), QDate(2024, 5, 10), S("000000000000000008")));
        QVERIFY(fTratamiento(codigo, medicamento, hoy.addDays(-dias)));
        // an old treatment with a known medicine never counts
        QVERIFY(fTratamiento(S("ES01"), S("M1"), hoy.addDays(-300)));
        bool resultado = !tratados;
        clsErrorCadena error;
        QVERIFY(fTratamientosSalida(kSalida, S("10/05/2024"), hoy, resultado, error));
        QCOMPARE(resultado, tratados);
    }

    // The farm's latest document and the person in charge.
    void datosPrevios() {
        QString nombre;
        bool hay = false;
        clsErrorCadena error;
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET NombreResp = 'LUIS GÓMEZ' WHERE Id = '99'")));
        QVERIFY(fNombreResponsable(nombre, hay, error));
        QVERIFY(hay);
        QCOMPARE(nombre, S("LUIS GÓMEZ"));
        QHash<QString, QString> ultimo;
        QVERIFY(fUltimoDocCadena(ultimo, hay, error));
        // The flag is still true from the previous call, so this also checks that an empty table
        // sets it back to false.
        QVERIFY(!hay);
        // B is the later document and has no Calificacion, while A has T3. The result must come
        // from B alone, without filling the gap from the older one.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CadAlimentaria (Fecha, NumRegistro, Titular, Calificacion, "
                                        "EspecMedidas, IdExp) VALUES (?, 'A', 'VIEJO', 'T3', 'MEDIDAS', '99'), "
                                        "(?, 'B', 'NUEVO', NULL, 'OTRAS', '99')"),
                                      {QDate(2024, 1, 1), QDate(2024, 3, 1)}));
        QVERIFY(fUltimoDocCadena(ultimo, hay, error));
        QVERIFY(hay);
        QCOMPARE(ultimo.value(S("Titular")), S("NUEVO"));
        QCOMPARE(ultimo.value(S("EspecMedidas")), S("OTRAS"));
        // a null column is not copied
        QVERIFY(!ultimo.contains(S("Calificacion")));
    }

    void programas() {
        QVector<bool> marcados(9, false);
        QCOMPARE(fComponeProgramas(marcados), S("NNNNNNNNN"));
        // The marks are placed by name because the position in the list is the position in the
        // text. These two programmes hold positions 3 and 4, counted from 0; a name missing from
        // the list would give -1 and an invalid index.
        marcados[fProgramasControl().indexOf(S("Lengua Azul"))] = true;
        marcados[fProgramasControl().indexOf(S("EETs"))] = true;
        QCOMPARE(fComponeProgramas(marcados), S("NNNSSNNNN"));
        QCOMPARE(fMarcaProgramas(S("NNNSSNNNN")), marcados);
        // A document without marks still gives nine unmarked programmes, not an empty vector.
        QCOMPARE(fMarcaProgramas(QString()), QVector<bool>(9, false));
    }

    // Lines written in order with their positions and year; saved again, renumbered.
    void grabaLineas() {
        clsMensajesGuion mensajes;
        clsErrorCadena error;
        clsDocCadAlimentaria d = fDocumento(kSalida, S("10/05/2024"),
                                            {{S("PLOMO"), S("NEGATIVO")}, {S("ZINC"), S("0,2 PPM")}, {S("COBRE"), S("NEGATIVO")}});
        QVERIFY(fGrabaDocCadAlimentaria(d, true, error));
        // ContHist is the position from 0 written with four digits, so sorting it as text keeps
        // the order of the lines. The year and the farm are not among the data fDocumento hands
        // over, so the save has to supply them.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumProvi, FechBaj, ContHist, Anio, Sustancia, Resultado, IdExp FROM "
                                             "HistSustAnexo ORDER BY ContHist")),
                 (QVector<QStringList>{{kSalida, S("10/05/2024"), S("0000"), S("2024"), S("PLOMO"), S("NEGATIVO"), S("99")},
                                       {kSalida, S("10/05/2024"), S("0001"), S("2024"), S("ZINC"), S("0,2 PPM"), S("99")},
                                       {kSalida, S("10/05/2024"), S("0002"), S("2024"), S("COBRE"), S("NEGATIVO"), S("99")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Titular, Supresion, ObsTratam, Control, FechaSali, IdExp FROM "
                                             "CadAlimentaria")),
                 (QVector<QStringList>{{S("ANA PÉREZ"), QString(), QString(), S("NNNSSNNNN"), S("10/05/2024"), S("99")}}));
        // read back as the window loads it
        clsDocCadAlimentaria leido;
        bool existe = false;
        QVERIFY(fLeeDocCadAlimentaria(kSalida, S("10/05/2024"), leido, existe, error));
        QVERIFY(existe);
        QCOMPARE(leido.valores.value(S("FechaRecep")), S("11/05/2024"));
        QCOMPARE(leido.sustancias, d.sustancias);
        // the first line removed and saved again: two lines from "0000"
        d.sustancias.removeFirst();
        d.valores[S("Titular")] = S("ANA PÉREZ GIL");
        // Saving a stored document replaces its whole set of lines. If the old ones were only
        // overwritten, a third row with position 0002 would remain.
        QVERIFY(fGrabaDocCadAlimentaria(d, false, error));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT ContHist, Sustancia FROM HistSustAnexo ORDER BY ContHist")),
                 (QVector<QStringList>{{S("0000"), S("ZINC")}, {S("0001"), S("COBRE")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Titular FROM CadAlimentaria")),
                 (QVector<QStringList>{{S("ANA PÉREZ GIL")}}));
        // a document deleted meanwhile by another window is stored again by its save
        QVERIFY(fBorraDocCadAlimentaria(kSalida, S("10/05/2024"), error));
        // The flag still says the document is not new, yet its row is gone: the save must insert
        // it with its two lines instead of updating nothing.
        QVERIFY(fGrabaDocCadAlimentaria(d, false, error));
        QCOMPARE(fCuentaFilas(gConFiches(), S("CadAlimentaria")), 1);
        QCOMPARE(fCuentaFilas(gConFiches(), S("HistSustAnexo")), 2);
        QCOMPARE(mensajes.dialogos().size(), 0);
    }

    // The document and its lines go; the Annex XI declaration of the same exit stays.
    void borra() {
        clsErrorCadena error;
        clsDocCadAlimentaria d = fDocumento(kSalida, S("10/05/2024"), {{S("PLOMO"), S("NEGATIVO")}});
        QVERIFY(fGrabaDocCadAlimentaria(d, true, error));
        // Same number, another date. Both documents can exist at once, so the delete has to match
        // the number and the date together, in the lines as well.
        clsDocCadAlimentaria otro = fDocumento(kSalida, S("11/05/2024"), {{S("ZINC"), S("NEGATIVO")}});
        QVERIFY(fGrabaDocCadAlimentaria(otro, true, error));
        // This row has the same number, date and substance as the line to be deleted; only the
        // table differs.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistSustAnexoXI (NumProvi, FechBaj, ContHist, Anio, Sustancia, IdExp) "
                                        "VALUES (?, '10/05/2024', '0000', '2024', 'PLOMO', '99')"),
                                      {kSalida}));
        QVERIFY(fBorraDocCadAlimentaria(kSalida, S("10/05/2024"), error));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumRegistro, Fecha FROM CadAlimentaria")),
                 (QVector<QStringList>{{kSalida, S("11/05/2024")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Sustancia FROM HistSustAnexo")), (QVector<QStringList>{{S("ZINC")}}));
        QCOMPARE(fCuentaFilas(gConFiches(), S("HistSustAnexoXI")), 1);
    }

    void numeracionC_data() {
        QTest::addColumn<QStringList>("numeros");
        QTest::addColumn<QString>("siguiente");
        QTest::newRow("none") << QStringList{} << S("C000001");
        QTest::newRow("highest C000009") << QStringList{S("C000003"), S("C000009")} << S("C000010");
        // Read as a plain number, 99 would win and give C000100. Only numbers with the C count, so
        // the next after C000002 is C000003.
        QTest::newRow("exit numbers never count") << QStringList{S("000000000000000099"), S("C000002")} << S("C000003");
    }
    void numeracionC() {
        QFETCH(QStringList, numeros);
        QFETCH(QString, siguiente);
        for (const QString& n : numeros)
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CadAlimentaria (Fecha, NumRegistro, IdExp) VALUES (?, ?, '99')"),
                                          {QDate(2024, 1, 1), n}));
        QString propuesta;
        clsErrorCadena error;
        QVERIFY(fPropuestaNumeroC(propuesta, error));
        QCOMPARE(propuesta, siguiente);
        // a number taken meanwhile: the save draws the next one
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CadAlimentaria (Fecha, NumRegistro, IdExp) VALUES (?, ?, '99')"),
                                      {QDate(2024, 2, 1), propuesta}));
        clsDocCadAlimentaria d = fDocumento(propuesta, S("20/05/2024"));
        QVERIFY(fGrabaDocCadAlimentaria(d, true, error));
        // The save writes the number it drew back into the document. In the second case the
        // proposal is C000010 and the document ends as C000011.
        QCOMPARE(d.numRegistro.right(6).toInt(), propuesta.right(6).toInt() + 1);
        QCOMPARE(fCuentaFilas(gConFiches(), S("CadAlimentaria WHERE NumRegistro = ?"), {d.numRegistro}), 1);
    }

    // A refused second line: neither the document nor a line changes, and the error comes back.
    void lineaRechazada_data() {
        QTest::addColumn<bool>("guardado");
        QTest::newRow("new document") << false;
        QTest::newRow("stored document") << true;
    }
    void lineaRechazada() {
        QFETCH(bool, guardado);
        clsErrorCadena error;
        if (guardado) {
            clsDocCadAlimentaria antes = fDocumento(kSalida, S("10/05/2024"), {{S("COBRE"), S("NEGATIVO")}});
            QVERIFY(fGrabaDocCadAlimentaria(antes, true, error));
        }
        // Taken after the first save and before the refusal, so it is the exact state the failed
        // save must leave.
        const QStringList volcado = fVolcado();
        // Only position 0001 is refused, so the first line is accepted before the second fails.
        // Refusing every insert would leave no line to undo.
        QVERIFY(fRechazaEscrituras(gConFiches(), S("HistSustAnexo"), S("INSERT"), S("NEW.ContHist = '0001'")));
        clsDocCadAlimentaria d = fDocumento(kSalida, S("10/05/2024"), {{S("PLOMO"), S("NEGATIVO")}, {S("ZINC"), S("1")}});
        // A changed holder makes a header update that survived the failure visible in the dump.
        d.valores[S("Titular")] = S("OTRO");
        QVERIFY(!fGrabaDocCadAlimentaria(d, !guardado, error));
        QVERIFY(error.numero != 0);
        QCOMPARE(fVolcado(), volcado);
    }

    void procesoMatado() {
        clsErrorCadena error;
        clsDocCadAlimentaria d = fDocumento(kSalida, S("10/05/2024"), {{S("COBRE"), S("NEGATIVO")}});
        QVERIFY(fGrabaDocCadAlimentaria(d, true, error));
        const QStringList volcado = fVolcado();
        QObject padre;
        QProcess* p = fLanza({S("mata"), m_datos->fCarpeta()}, &padre);
        // The line arrives only after the child's save has succeeded inside its open unit. Killing
        // it earlier could pass without anything having been written.
        QVERIFY(fEsperaLinea(p, "retenido"));
        p->kill();
        QVERIFY(p->waitForFinished(30000));
        // A new unit must be able to start here, so the dead process may not leave the database
        // blocked. The dump then has to show COBRE, the stored line, and not the child's ZINC.
        UnidadTrabajo unidad(gConFiches());
        QVERIFY(unidad.fValida());
        QCOMPARE(fVolcado(), volcado);
    }

    void dosProcesosALaVez() {
        QObject padre;
        QProcess* a = fLanza({S("numera"), m_datos->fCarpeta()}, &padre);
        QProcess* b = fLanza({S("numera"), m_datos->fCarpeta()}, &padre);
        // both propose the same number before either saves
        QVERIFY(fEsperaLinea(a, "listo C000001"));
        // Neither child goes on until it gets its byte, so waiting for both lines guarantees that
        // both hold C000001 when the first save starts.
        QVERIFY(fEsperaLinea(b, "listo C000001"));
        a->write("x");
        b->write("x");
        for (QProcess* p : {a, b}) {
            p->closeWriteChannel();
            QVERIFY(p->waitForFinished(300000));
            // The exit code means something only after a normal exit, so a crash is checked first.
            // The message shows the code, which names the step that failed in fEscritor.
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0, qPrintable(QString::number(p->exitCode())));
        }
        // Either process may keep C000001; the other must move to C000002. The analysis lines
        // checked next must follow the final number, not the proposed one.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumRegistro FROM CadAlimentaria ORDER BY NumRegistro")),
                 (QVector<QStringList>{{S("C000001")}, {S("C000002")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumProvi, ContHist FROM HistSustAnexo ORDER BY NumProvi")),
                 (QVector<QStringList>{{S("C000001"), S("0000")}, {S("C000002"), S("0000")}}));
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Decided before any test starts. Otherwise a child would run the tests itself, and those
    // would start more children.
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    return fEjecutaEnMotores<tst_cadena>(argc, argv);
}

#include "tst_cadena.moc"
