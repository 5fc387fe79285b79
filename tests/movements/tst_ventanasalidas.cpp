// The exit window driven offscreen from command 1079 on both back-ends: a document made through
// the keyboard and the mouse (the number proposed on leaving its field, the header, two animals
// typed, a new cause made through F5 from its field, Aceptar), the animal checks in
// their order and with their texts, the certification mark and its switch, the workbook import
// (and a file that is no workbook), a reopened document emptied and saved; and the counters
// window opened from the exit window's task panel.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <minizip/zip.h>

#include "ImportesPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "UsuarioPrueba.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "framework/RutinasForm.h"
#include "masters/ui/VentanasMaestros.h"
#include "platform/LibroCalculo.h"
#include "movements/salidas/clsBajas.h"
#include "movements/salidas/ui/ABajas.h"
#include "movements/salidas/ui/frmContadorBaja.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {

// Inserts one animal of farm 99 and returns whether the insert worked. The fixed dates matter to
// the limit checks: born 15/01/2022 and entered 01/06/2023, so on the exit date 10/05/2024 used by
// the tests it is 27 full months old and 11 full months on the farm. Changing either date changes
// which questions are asked. Provisional 'A' lets the animal leave; 'P' makes the window refuse
// it.
bool fAnimal(const QString& codigo, const QString& provisional = S("A"), const QString& guiaAlta = S("GA1")) {
    return gConFiches().fEjecuta(
        S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, Procedencia, CausaAlt, "
          "GuiaAlta, Provisional, NumHojCens) VALUES (?, ?, '99', 'M', '01', ?, ?, '01', '01', ?, ?, 1)"),
        {codigo, codigo.right(4), QDate(2022, 1, 15), QDate(2023, 6, 1), guiaAlta, provisional});
}

// A workbook of one sheet with the given cells (inline texts, numbers).
bool fLibro(const QString& ruta, const QList<QPair<QString, QVariant>>& celdas) {
    // Cells are grouped by row first, because in the sheet XML each row element encloses its
    // cells. The QMap then yields the rows in ascending order whatever the order of the list;
    // within a row the cells keep list order, so callers give the columns from left to right.
    QByteArray filas;
    QMap<int, QByteArray> porFila;
    for (const auto& c : celdas) {
        // The row number is what follows the first character, so references need a one-letter
        // column: "C13" gives 13, but "AA13" would give 0.
        const int fila = c.first.mid(1).toInt();
        const QByteArray ref = c.first.toUtf8();
        if (c.second.typeId() == QMetaType::QString)
            porFila[fila] += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + c.second.toString().toUtf8() + "</t></is></c>";
        else
            porFila[fila] += "<c r=\"" + ref + "\"><v>" + QByteArray::number(c.second.toDouble()) + "</v></c>";
    }
    for (auto it = porFila.cbegin(); it != porFila.cend(); ++it)
        filas += "<row r=\"" + QByteArray::number(it.key()) + "\">" + it.value() + "</row>";
    // The parts a reader follows to reach the cells: the package relationships lead to
    // xl/workbook.xml, whose sheet points by rId1 to worksheets/sheet1.xml. The ids and targets
    // must agree from part to part, or the sheet is not found.
    const QList<QPair<QString, QByteArray>> partes = {
        {S("[Content_Types].xml"), "<Types/>"},
        {S("_rels/.rels"),
         R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
        {S("xl/workbook.xml"),
         R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
         R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Salida" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {S("xl/_rels/workbook.xml.rels"),
         R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)"},
        {S("xl/worksheets/sheet1.xml"),
         R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
             filas + "</sheetData></worksheet>"}};
    zipFile z = zipOpen64(QFile::encodeName(ruta).constData(), APPEND_STATUS_CREATE);
    if (!z) return false;
    for (const auto& p : partes) {
        zip_fileinfo info{};
        if (zipOpenNewFileInZip64(z, p.first.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION, 0) != ZIP_OK)
            return false;
        zipWriteInFileInZip(z, p.second.constData(), unsigned(p.second.size()));
        // An entry has to be closed before the next one is opened in the same archive.
        zipCloseFileInZip(z);
    }
    // Closing writes the central directory of the zip, without which the file is no readable
    // archive, so its result decides the return value.
    return zipClose(z, nullptr) == ZIP_OK;
}

}  // namespace

// Tests of the exit window for one database engine, given to the constructor. The installation is
// opened once in initTestCase and shared by the tests; init empties the movement tables and resets
// the counter, so a test relies on no rows from an earlier one. Most tests either call the
// window's check and button methods directly or send real keys and clicks, and then compare the
// grid, the messages and the tables.
class tst_ventanasalidas : public QObject {
    Q_OBJECT
public:
    explicit tst_ventanasalidas(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // Owns the open test installation. It is released last in cleanupTestCase, after the windows
    // and the session that use it.
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    // Receives the export files and the workbooks written by the tests; the directory is deleted
    // with this object.
    QTemporaryDir m_salida;

    // Opens the window the way the menu does, by running the command, and then looks it up among
    // the open windows. The result is null when none is found, so callers check it; cleanup closes
    // the window.
    ABajas* fAbre() {
        pEjecutaOpcion(1079);
        ABajas* v = fVentanaAbierta<ABajas>();
        return v;
    }
    // Puts the text in the field and runs the check for leaving it, with no real focus change. The
    // check refuses by clearing ack, which therefore starts as true. On field 4 an accepted animal
    // also enters the grid, so a call there changes the document and is not a mere test of the
    // text.
    bool fVerifica(clsVentanaDatos* v, int campo, const QString& texto) {
        v->Campo[campo]->setText(texto);
        bool ack = true;
        v->LPVerifCampo(S("LostFocus"), campo, ack);
        return ack;
    }
    // The header of a new document: proposed number, date, cause and destination.
    void pCabecera(ABajas* v, const QString& destino = S("01")) {
        // A failed QVERIFY leaves only this helper, not the test that called it; a caller that
        // must stop has to ask QTest::currentTestFailed(). The empty number asks for a proposal:
        // with the counter set to zero by init, the next number is 1, padded to 18 digits.
        QVERIFY(fVerifica(v, 0, QString()));
        QCOMPARE(v->Campo[0]->text(), S("000000000000000001"));
        QVERIFY(fVerifica(v, 1, S("10/05/2024")));
        QVERIFY(fVerifica(v, 2, S("01")));
        QVERIFY(fVerifica(v, 3, destino));
    }
    // The window after saving a provisional document of ES01 and ES02 (nullptr when it failed).
    ABajas* fPendienteDeDos() {
        // The animals must be in the census before the window checks their codes.
        if (!fAnimal(S("ES01")) || !fAnimal(S("ES02"))) return nullptr;
        ABajas* v = fAbre();
        if (!v) return nullptr;
        pCabecera(v);
        // The order of the conditions counts: a header that failed stops here before any animal is
        // entered, and ES01 goes in before ES02.
        if (QTest::currentTestFailed() || !fVerifica(v, 4, S("ES01")) || !fVerifica(v, 4, S("ES02"))) return nullptr;
        // Button 2 saves. The same window stays open, ready for another document, and the saved
        // one is now in its pending list.
        v->LPBoton(2);
        return v;
    }
    // Codes from top to bottom. A new animal is placed in the first row, so the expected lists in
    // the tests run from the last one entered to the first. Each row needs an item in column 0.
    QStringList fCodigosRejilla(ABajas* v) {
        QStringList r;
        for (int i = 0; i < v->Grid->rowCount(); ++i) r << v->Grid->item(i, 0)->text();
        return r;
    }

private slots:
    void initTestCase() {
        QString error;
        // This comes first because the statements below use the connections it opens; on failure
        // the reason is shown and no test runs.
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMaestros();
        pRegistraVentanasSalidas();
        // Both export paths are static and shared by all windows, so they are pointed at the
        // temporary directory before any document is saved.
        ABajas::sRutaExporta() = QDir(m_salida.path()).filePath(S("salida"));
        clsBajas::sRutaExporta() = QDir(m_salida.path()).filePath(S("definitiva"));
        // Deleting before inserting keeps the codes from clashing with rows the installation may
        // already have. Destination 01 does not certify and 02 does, which is what
        // marcaDeCertificacion depends on.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Causas WHERE Codigo = '01'")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre) VALUES ('01', 'Venta')")));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Procedencias WHERE Codigo IN ('01', '02')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Procedencias (Codigo, Nombre, seCertifica) VALUES ('01', "
                                        "'Matadero', 'N'), ('02', 'Certificado', 'S')")));
    }
    void cleanupTestCase() {
        // The order of the closing matters: first the windows, then the host they talk to, then
        // the session, and the data last. The host is uninstalled because it is a member here and
        // its pointer must not outlive it.
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }
    void init() {
        // Each test starts with no animals and no exits. The empty TramosAltBaja means there are
        // no age or retention limits, so no question about them appears unless a test inserts its
        // own row.
        for (const char* t : {"Ganado", "CCabeGan", "CLineGan", "DetOperador"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ContadorBaja")));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM TramosAltBaja")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ContadorBaja (Explotacion, Anio, UltGuiaBaj) VALUES ('99', '2024', '000000000')")));
        gEnganches().fTieneFechaSupresion = nullptr;
    }
    void cleanup() {
        // Only data windows are closed, other top-level widgets are left alone. This also runs
        // after a failed check, when the test has returned before closing its window.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<clsVentanaDatos*>(w)) w->close();
        // Repeated here because a test that fails halfway returns before it clears its own hook,
        // and the next one would then get the treatment question.
        gEnganches().fTieneFechaSupresion = nullptr;
    }

    void comprobacionesDelAnimal() {
        // Stands in for the user in message boxes: answers are queued before the action that asks,
        // and the texts shown are kept in order in textos().
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES77"), S("P")));
        QVERIFY(fAnimal(S("ES01")));
        QVERIFY(fAnimal(S("ES02")));
        QVERIFY(fAnimal(S("ES03")));
        // ES02 is on another provisional document
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, GuiaAlta, Situacion) "
                                        "VALUES ('77', '2024', 'ES02', '99', 'GA1', 'P')")));
        ABajas* v = fAbre();
        QVERIFY(v);
        pCabecera(v);
        mensajes.pEncola(Boton::Aceptar);
        // Typed in lower case and still found as ES77: the message is the one for a provisional
        // animal, not the one for an unknown code.
        QVERIFY(!fVerifica(v, 4, S("es77")));
        QCOMPARE(mensajes.textos().last(), S("Nº de Identificación en estado Provisional\r\nActualice la entrada y vuelva a intentarlo"));
        mensajes.pEncola(Boton::Aceptar);
        QVERIFY(!fVerifica(v, 4, S("ES88")));
        QCOMPARE(mensajes.textos().last(),
                 S("¡¡Error!!. Codigo no Existe.- ES88\r\n Si el código tiene espacios o símbolos distintos de "
                   "caracteres \r\n elija el Check de no suprimir símbolos."));
        QVERIFY(fVerifica(v, 4, S("ES01")));
        QCOMPARE(fCodigosRejilla(v), QStringList{S("ES01")});
        mensajes.pEncola(Boton::Aceptar);
        QVERIFY(!fVerifica(v, 4, S("ES01")));
        QCOMPARE(mensajes.textos().last(), S("¡¡Codigo ya Introducido en la salida!!.\r\nInserte otro denuevo."));
        // in the grid and on another document: the other document's message
        v->Grid->insertRow(0);
        // The row is written straight into the grid because typing ES02 would be refused. Only so
        // do both conditions hold at once, in this grid and on document 77, which shows which
        // check comes first. All nine columns get an item, as code that reads the grid may expect
        // one.
        for (int k = 0; k < 9; ++k) v->Grid->setItem(0, k, new QTableWidgetItem(k == 0 ? S("ES02") : QString()));
        mensajes.pEncola(Boton::Aceptar);
        QVERIFY(!fVerifica(v, 4, S("ES02")));
        QCOMPARE(mensajes.textos().last(), S("¡¡Codigo ya Introducido en la guia....77\r\nInserte otro denuevo."));
        // The planted row goes, so that the following comparisons see only the animals accepted by
        // the window.
        v->Grid->removeRow(0);
        // withdrawal: No refuses the animal
        gEnganches().fTieneFechaSupresion = [](const QString&, const QString&, bool) { return true; };
        mensajes.pEncola(Boton::No);
        QVERIFY(!fVerifica(v, 4, S("ES03")));
        QCOMPARE(mensajes.textos().last(), S("Crotal en Tratamiento. Desea continuar (S/N)?"));
        QCOMPARE(fCodigosRejilla(v), QStringList{S("ES01")});
        // Without this, the next attempt with ES03 would ask about the treatment as well and the
        // three queued answers would not match.
        gEnganches().fTieneFechaSupresion = nullptr;
        // the three limits, in order
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO TramosAltBaja (Explotacion, ContaAlta, ContaBaja, ContaReten, "
                                        "ContaCerti, MesesMinBaja, MesesMinAlta) VALUES ('99', '0', '24', '12', '0', '30', '0')")));
        // Remembers how many messages there were, so that the comparison below takes only the new
        // ones. ES03 meets all three limits on 10/05/2024: its 27 months are at least 24 and fewer
        // than 30, and its 11 months on the farm are fewer than 12. Each Si passes on to the next
        // question; the animal enters after the third.
        const int antes = mensajes.textos().size();
        mensajes.pEncola(Boton::Si);
        mensajes.pEncola(Boton::Si);
        mensajes.pEncola(Boton::Si);
        QVERIFY(fVerifica(v, 4, S("ES03")));
        QCOMPARE(mensajes.textos().mid(antes),
                 (QStringList{S("Atención Crotal con edad igual o superior a 24 meses. ¿Desea Continuar (S/N)?"),
                              S("Atención crotral con edad inferior a la establecida para Bajas 30 meses. ¿Desea Continuar (S/N)?"),
                              S("Atención Crotal tiempo de retención inferior a 12 meses. ¿Desea Continuar (S/N)?")}));
        QCOMPARE(fCodigosRejilla(v), (QStringList{S("ES03"), S("ES01")}));
        QCOMPARE(v->lblTotal->text(), S("2"));
    }

    // A census or an exit-line table that cannot be read refuses the animal with the reason:
    // neither "Codigo no Existe" nor an animal taken as on no other document.
    void lecturaFallida() {
        const QString noExiste = S("¡¡Error!!. Codigo no Existe.- ES01");
        // One pass for each table, each with its own messages and window. The animal is inserted
        // again every time because the pass ends by emptying Ganado.
        for (const char* tabla : {"Ganado", "CLineGan"}) {
            clsMensajesGuion mensajes;
            QVERIFY(fAnimal(S("ES01")));
            ABajas* v = fAbre();
            QVERIFY(v);
            // The header is typed while the tables are still readable, so the failure can come
            // only from the check of the animal.
            pCabecera(v);
            const QString nombre = S(tabla);
            QVERIFY(gConFiches().fEjecuta(S("ALTER TABLE ") + nombre + S(" RENAME TO ") + nombre + S("Fuera")));
            // If a check fails and returns early, the table gets its name back here. Otherwise the
            // DELETE statements in init would fail for all the tests that follow.
            auto vuelve = qScopeGuard(
                [&] { gConFiches().fEjecuta(S("ALTER TABLE ") + nombre + S("Fuera RENAME TO ") + nombre); });
            mensajes.pEncola(Boton::Aceptar);
            QVERIFY2(!fVerifica(v, 4, S("ES01")), tabla);
            QVERIFY2(fCodigosRejilla(v).isEmpty(), tabla);
            QVERIFY2(!mensajes.textos().isEmpty() && !mensajes.textos().last().trimmed().isEmpty(), tabla);
            QVERIFY2(!mensajes.textos().last().startsWith(noExiste), tabla);
            // From here the table is renamed back by hand, so that a failure is reported by
            // QVERIFY instead of being lost in the guard.
            vuelve.dismiss();
            QVERIFY(gConFiches().fEjecuta(S("ALTER TABLE ") + nombre + S("Fuera RENAME TO ") + nombre));
            // readable again, the same animal goes in
            QVERIFY2(fVerifica(v, 4, S("ES01")), tabla);
            QCOMPARE(fCodigosRejilla(v), QStringList{S("ES01")});
            v->close();
            // The next pass inserts ES01 again, and it must find no earlier row of that code.
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Ganado")));
        }
    }

    void marcaDeCertificacion() {
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES01")));
        ABajas* v = fAbre();
        QVERIFY(v);
        pCabecera(v, S("02"));
        QVERIFY(fVerifica(v, 4, S("ES01")));
        // Column 7 holds the certification mark. It is empty when the animal enters, and one click
        // on the switch, confirmed with Si, writes N.
        QCOMPARE(v->Grid->item(0, 7)->text(), QString());
        mensajes.pEncola(Boton::Si);
        v->ssCerti->click();
        QCOMPARE(v->Grid->item(0, 7)->text(), S("N"));
        QCOMPARE(mensajes.textos().last(), S("Desea realmente Modificar la Certifiación de Código ES01"));
    }

    void importacionDeLibro() {
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES01")));
        QVERIFY(fAnimal(S("ES02")));
        const QString ruta = QDir(m_salida.path()).filePath(S("salida.xlsx"));
        // The layout the import expects: the batch weight in B7 and the animals from row 13, with
        // the code in column C and the weight in F. Row 14 has no weight on purpose; it must end
        // up with 400 as well.
        QVERIFY(fLibro(ruta, {{S("B7"), 1234.0}, {S("A13"), S("1")}, {S("C13"), S("ES01")}, {S("F13"), 400.0},
                              {S("A14"), S("2")}, {S("C14"), S("ES02")}}));
        ABajas* v = fAbre();
        QVERIFY(v);
        pCabecera(v);
        {
            // The workbook is read back first, so a badly built file fails here and is not
            // mistaken for a fault of the import. Rows and columns count from 1: (13, 1) is A13
            // and (14, 3) is C14. The block releases the book before the window opens it.
            QString e;
            auto l = clsLibroCalculo::fAbre(ruta, &e);
            QVERIFY2(l, qPrintable(e));
            QCOMPARE(l->fTexto(13, 1), S("1"));
            QCOMPARE(l->fTexto(14, 3), S("ES02"));
        }
        // Takes the place of the file dialog. The path is copied into the function, as the static
        // hook could outlive the local variable.
        ABajas::sEligeLibro() = [ruta](QWidget*) { return ruta; };
        mensajes.pEncola(Boton::Aceptar);
        v->pPideExcel();
        QCOMPARE(mensajes.textos().last(), S("Proceso finalizado"));
        QCOMPARE(fCodigosRejilla(v), (QStringList{S("ES02"), S("ES01")}));
        QCOMPARE(v->Grid->item(0, 8)->text(), v->Grid->item(1, 8)->text());
        // Compared as a number, so the display format of the weight does not matter.
        QCOMPARE(fNumeroDeTexto(v->Grid->item(0, 8)->text()), 400.0);
        QVERIFY(v->chkPesada->isChecked());
        // the batch total of the workbook goes to the definitive exit
        gConfiguracion().BajasSinProvisionales = S("S");
        // With BajasSinProvisionales set to S, saving goes on to the definitive exit, so the
        // header below is stored with Situacion A and not P.
        v->chkBajaTotal->setChecked(true);
        // A start value no weight can have: if the exit never asks for its data, the comparison
        // with 1234 fails.
        double pesoDado = -1;
        clsBajas::sPideDatos() = [&pesoDado](double& p, double&, double&, double&, bool&) { pesoDado = p; };
        v->LPBoton(2);
        // The hook holds a reference to pesoDado, so it must be cleared before that variable goes
        // out of scope. The configuration is restored next, as later tests expect provisional
        // documents.
        clsBajas::sPideDatos() = nullptr;
        gConfiguracion().BajasSinProvisionales.clear();
        QCOMPARE(pesoDado, 1234.0);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Situacion FROM CCabeGan")), (QVector<QStringList>{{S("A")}}));
        // Each animal keeps its own 400; the batch weight of 1234 is not shared out among the
        // lines.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, Peso FROM CLineGan ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES01"), S("400")}, {S("ES02"), S("400")}}));
        ABajas::sEligeLibro() = nullptr;
    }

    void ficheroQueNoEsLibro() {
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES01")));
        const QString ruta = QDir(m_salida.path()).filePath(S("roto.xlsx"));
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Plain text under an .xlsx name, so it is the content and not the extension that the
        // import has to reject. The file is closed before the import so that the text is on disk.
        f.write("Crotal;Peso\r\nES01;400\r\n");
        f.close();
        ABajas* v = fAbre();
        QVERIFY(v);
        pCabecera(v);
        mensajes.pEncola(Boton::Aceptar);
        v->pImportaExcelSalida(ruta);
        QCOMPARE(mensajes.textos().last(), S("Ocurrió un error en la captura de ficheros"));
        QCOMPARE(v->Grid->rowCount(), 0);
    }

    void reabiertoVaciadoYGuardado() {
        clsMensajesGuion mensajes;
        ABajas* v = fPendienteDeDos();
        QVERIFY(v);
        QCOMPARE(fCuentaFilas(gConFiches(), S("CCabeGan")), 1);
        QCOMPARE(fCuentaFilas(gConFiches(), S("Ganado WHERE GuiaBaja = '000000000000000001'")), 2);
        // reopened from the pending list, for a change
        QCOMPARE(v->Pendientes->count(), 1);
        // No means change the document; Si would delete it. The answer is queued before the number
        // is checked, because the question appears during that check.
        mensajes.pEncola(Boton::No);
        QVERIFY(fVerifica(v, 0, v->Pendientes->itemText(0)));
        QCOMPARE(mensajes.textos().last(), S("¡¡Número Provisional Existe!!. Si desea Eliminar Nº Provisional pulse SI, "
                                             "si desea Modificar pulse No"));
        QCOMPARE(v->Grid->rowCount(), 2);
        // While a document is being changed its number is fixed, so the save goes to the same
        // document.
        QVERIFY(!v->Campo[0]->isEnabled());
        // Each click takes one animal out of the grid after a confirmation, so two animals need
        // two answers.
        for (int i = 0; i < 2; ++i) {
            mensajes.pEncola(Boton::Si);
            v->BotonDesel->click();
        }
        QCOMPARE(v->Grid->rowCount(), 0);
        // Saving a reopened document with no animals removes it: header and lines disappear, and
        // the animals lose their exit document and date, as though they had never been on it.
        v->LPBoton(2);
        QCOMPARE(fCuentaFilas(gConFiches(), S("CCabeGan")), 0);
        QCOMPARE(fCuentaFilas(gConFiches(), S("CLineGan")), 0);
        QCOMPARE(fCuentaFilas(gConFiches(), S("Ganado WHERE GuiaBaja <> '' OR FechaBaj IS NOT NULL")), 0);
    }

    // ---- through the keyboard and the mouse ----

    // Leaving the empty number field, by Tab or by a click on another field, proposes the next
    // number and goes on to the exit date.
    void dejaElNumero_data() {
        QTest::addColumn<bool>("clic");
        QTest::newRow("Tab") << false;
        QTest::newRow("clic en la causa") << true;
    }
    void dejaElNumero() {
        QFETCH(bool, clic);
        clsMensajesGuion mensajes;
        ABajas* v = fAbre();
        QVERIFY(v);
        v->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v));
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(v->Campo[0]));
        // The click goes to field 2 although the focus is expected in field 1: proposing the
        // number sends the user to the date, whichever field was clicked.
        if (clic) usuario::pClic(v->Campo[2]);
        else usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(v->Campo[0]->text(), S("000000000000000001"));
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(v->Campo[1]));
        // Lets pending events run, so that a late focus change towards the clicked field would be
        // caught by the second comparison.
        QTest::qWait(20);
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(v->Campo[1]));
        QCOMPARE(mensajes.dialogos().size(), 0);
    }

    // A document as a user makes it: the header typed field after field, a cause and a destination
    // that do not exist yet made through F5 from their fields (the focus comes back to the field,
    // the header keeps what was typed, also when the number is left again), two animals
    // typed with Tab and Return, saved with Aceptar.
    void documentoConTecladoYRaton() {
        clsMensajesGuion mensajes;
        usuario::clsTeclaFinal teclaFinal;
        QVERIFY(fAnimal(S("ES01")));
        QVERIFY(fAnimal(S("ES02")));
        // Codes 07 and 55 must not exist, since the test creates them in the record windows.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Causas WHERE Codigo = '07'")));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Procedencias WHERE Codigo = '55'")));
        ABajas* v = fAbre();
        QVERIFY(v);
        v->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v));
        auto foco = [&](int campo) { return usuario::fFoco() == v->Campo[campo]; };
        QTRY_VERIFY(foco(0));
        usuario::pTecla(Qt::Key_Return);
        QTRY_VERIFY(foco(1));
        usuario::pTeclea(S("10/05/2024"));
        usuario::pTecla(Qt::Key_Tab);
        QVERIFY(foco(2));
        // F5: the causes' record window on a new cause; the exit window waits for it
        usuario::pTecla(Qt::Key_F5);
        // A QPointer because the record window may be deleted when it closes; it then becomes null
        // instead of dangling, and the wait further down accepts either case.
        QPointer<clsVentanaDatos> causas;
        // The active window can still be the exit window for a moment, so the wait goes on until a
        // different data window is in front.
        QTRY_VERIFY((causas = qobject_cast<clsVentanaDatos*>(QApplication::activeWindow())) && causas != v);
        QCOMPARE(causas->objectName(), S("FCausas"));
        QVERIFY(!v->isEnabled());
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(causas->Campo[0]));
        usuario::pTeclea(S("07"));
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTeclea(S("Baja por venta"));
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTeclea(S("VENTA"));
        usuario::pClic(causas->Boton[2]);
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Nombre FROM Causas WHERE Codigo = '07'")),
                 (QVector<QStringList>{{S("Baja por venta")}}));
        // saved, the record window closes and gives the exit window back
        QTRY_VERIFY(!causas || !causas->isVisible());
        QTRY_VERIFY(v->isEnabled());
        QTRY_VERIFY(foco(2));
        usuario::pTeclea(S("07"));
        usuario::pTecla(Qt::Key_Tab);
        // The name is stored as typed, "Baja por venta", but the exit window shows it in capitals.
        QCOMPARE(v->lblNombre[0]->text(), S("BAJA POR VENTA"));
        QVERIFY(foco(3));
        // a destination made the same way: the fields before it keep their codes and names
        usuario::pTecla(Qt::Key_F5);
        QPointer<clsVentanaDatos> destinos;
        QTRY_VERIFY((destinos = qobject_cast<clsVentanaDatos*>(QApplication::activeWindow())) && destinos != v);
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(destinos->Campo[0]));
        for (const char* t : {"55", "Cebadero Sur", "CEBSUR"}) {
            usuario::pTeclea(S(t));
            usuario::pTecla(Qt::Key_Tab);
        }
        usuario::pClic(destinos->Boton[2]);
        QTRY_VERIFY(!destinos || !destinos->isVisible());
        QTRY_VERIFY(foco(3));
        // back to the number and on again: the document being typed keeps its header
        usuario::pClic(v->Campo[0]);
        // Leaving the number a second time must not start the document afresh: the date, the cause
        // and its name are compared with what was typed before.
        usuario::pTecla(Qt::Key_Tab);
        QTRY_VERIFY(foco(1));
        const QStringList cabecera{v->Campo[1]->text(), v->Campo[2]->text(), v->lblNombre[0]->text()};
        QCOMPARE(cabecera, (QStringList{S("10/05/2024"), S("07"), S("BAJA POR VENTA")}));
        QCOMPARE(v->Campo[3]->text(), S("55"));  // the code saved
        usuario::pClic(v->Campo[3]);
        // from the destination the keys go on down the header as it stands: customer, text,
        // observations, then the animal
        for (int campo : {10, 11, 12, 4}) {
            // The tab order is not the numeric order: from field 3 it goes through 10, 11 and 12
            // and only then to the animal in field 4. The field number is given as the message, to
            // tell which step failed.
            usuario::pTecla(Qt::Key_Tab);
            QVERIFY2(foco(campo), qPrintable(QString::number(campo)));
        }
        // Entered in lower case and listed as ES01. After each accepted animal the focus returns
        // to this field, so that codes can be typed one after another.
        usuario::pTeclea(S("es01"));
        usuario::pTecla(Qt::Key_Tab);
        QTRY_VERIFY(foco(4));
        usuario::pTeclea(S("ES02"));
        usuario::pTecla(Qt::Key_Return);
        QTRY_VERIFY(foco(4));
        QCOMPARE(fCodigosRejilla(v), (QStringList{S("ES02"), S("ES01")}));
        QCOMPARE(v->lblTotal->text(), S("2"));
        // the declaration typed in its enlarged editor goes back to its field, the focus to the
        // animal, and its head is kept for the farm
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM TextoBaja WHERE Explotacion = '99'")));
        const QString declaracion = v->Campo[11]->text();
        QVERIFY(!declaracion.isEmpty());
        QTest::mouseDClick(v->Campo[11], Qt::LeftButton);
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(v->ExteNom));
        QCOMPARE(v->ExteNom->text(), declaracion);
        // Selects the whole text so that the typing replaces it instead of adding to it.
        usuario::pTecla(Qt::Key_A, Qt::ControlModifier);
        usuario::pTeclea(S("Proceden de: la granja vecina"));
        usuario::pTecla(Qt::Key_Return);
        QTRY_VERIFY(foco(4));
        QVERIFY(!v->ExteNom->isVisible());
        QCOMPARE(v->Campo[11]->text(), S("Proceden de: la granja vecina"));
        // The head is the text up to and including the colon: from "Proceden de: la granja vecina"
        // only "Proceden de:" is kept, while the document's own field holds the full sentence.
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Descripcion FROM TextoBaja WHERE Explotacion = '99'")),
                 (QVector<QStringList>{{S("Proceden de:")}}));
        QCOMPARE(fLeeCabezaTexto(), S("Proceden de:"));
        // a save clicked straight from the declaration's field keeps its head too
        usuario::pClic(v->Campo[11]);
        // This time the field is not left before the save; the click on the button itself has to
        // bring about the storing of the new head.
        usuario::pTecla(Qt::Key_A, Qt::ControlModifier);
        usuario::pTeclea(S("Certificados de: otra"));
        QCOMPARE(mensajes.dialogos().size(), 0);
        usuario::pClic(v->Boton[2]);
        QCOMPARE(mensajes.dialogos().size(), 0);
        QCOMPARE(fLeeCabezaTexto(), S("Certificados de:"));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumProvi, Situacion, Causa, Destino FROM CCabeGan")),
                 (QVector<QStringList>{{S("000000000000000001"), S("P"), S("07"), S("55")}}));
        QCOMPARE(fCuentaFilas(gConFiches(), S("Ganado WHERE GuiaBaja = '000000000000000001'")), 2);
        // the window is ready for the next document
        QTRY_VERIFY(foco(0));
        // The typed header and animals are gone from the window, so nothing of this document can
        // slip into the next.
        QVERIFY(v->Campo[0]->text().isEmpty());
        QCOMPARE(v->Grid->rowCount(), 0);
    }

    // An exit weight typed for an animal goes to the file as typed and comes back in the grid of
    // the reopened document, in the quantity format of a start with two quantity decimals, never
    // with fewer decimals than it has (a reopened document saved again keeps its weights).
    void pesoTecleado_data() {
        importes::pTablaImportes(2);
        // The value has three decimals and the format two: 412,375 must be stored as 412.375 and
        // shown again as 412,375, not rounded to 412,38.
        importes::pFilaImporte("more decimals than the format", S("412,375"), 412.375, S("412,375"));
    }
    void pesoTecleado() {
        // The format belongs to the session and is shared, so the guard puts it back even when a
        // check returns early.
        const QString formato = gSesion().formatoCantidad;
        gSesion().formatoCantidad = S("###,##0.00");
        const auto restaura = qScopeGuard([formato] { gSesion().formatoCantidad = formato; });
        clsMensajesGuion mensajes;
        QPointer<ABajas> v;
        // The steps of the round trip are given as functions: open and fill in the document, save
        // it, read the stored weight, and read the weight shown after reopening. A QVERIFY inside
        // one of them leaves only that function.
        importes::tVueltaImporte vuelta;
        vuelta.pAbre = [&] {
            QVERIFY(fAnimal(S("ES01")));
            v = fAbre();
            QVERIFY(v);
            v->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(v));
            // With this box checked an accepted animal sends the focus to the weight in field 16;
            // without it, it would go back to the code. It is therefore set before the animal is
            // typed.
            v->chkPesada->setChecked(true);
            QTRY_COMPARE(usuario::fFoco(), v->Campo[0]);
            usuario::pTecla(Qt::Key_Return);
            // the accepted animal waits for its weight
            // (customer, text and observations left as they are)
            usuario::pTecleaCampos({S("10/05/2024"), S("01"), S("01"), QString(), QString(), QString(), S("ES01")});
            QTRY_COMPARE(usuario::fFoco(), v->Campo[16]);
        };
        vuelta.pGuarda = [&] {
            QCOMPARE(v->Grid->rowCount(), 1);
            usuario::pClic(v->Boton[2]);
            QVERIFY2(mensajes.dialogos().isEmpty(), qPrintable(mensajes.textos().join(S(" | "))));
        };
        vuelta.fGuardado = [] {
            return importes::fNumeroGuardado(gConFiches(), S("SELECT Peso FROM CLineGan WHERE Codigo = 'ES01'"));
        };
        vuelta.fMostrado = [&] {
            mensajes.pEncola(Boton::No);  // change it
            // A QVERIFY cannot be used in a function that returns a value, so a failed reopening
            // gives a text that matches no weight and shows up in the comparison.
            if (!fVerifica(v, 0, S("000000000000000001")) || v->Grid->rowCount() != 1) return S("<not reopened>");
            return v->Grid->item(0, 8)->text();
        };
        importes::pCompruebaVuelta(vuelta);
    }

    // A pending document chosen in its list by keys or by a click and reopened from its field;
    // a transport operator chosen in its list, its document typed, saved with the button.
    void reabreConTecladoYRaton_data() {
        QTest::addColumn<bool>("teclas");
        QTest::newRow("teclas") << true;
        QTest::newRow("raton") << false;
    }
    void reabreConTecladoYRaton() {
        QFETCH(bool, teclas);
        clsMensajesGuion mensajes;
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Operador")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Operador (Codigo, Nombre) VALUES ('T1', 'TRANSPORTES NORTE')")));
        ABajas* v = fPendienteDeDos();
        QVERIFY(v);
        QCOMPARE(v->Pendientes->count(), 1);
        v->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v));
        auto foco = [&](int campo) { return usuario::fFoco() == v->Campo[campo]; };
        QTRY_VERIFY(foco(0));
        if (teclas) {
            // The pending list sits just before the number in the tab order. Choosing an entry, by
            // keys or by mouse, copies its number to field 0 and returns the focus there; the
            // document itself is loaded only when that field is left.
            usuario::pTecla(Qt::Key_Backtab);
            QCOMPARE(usuario::fFoco(), v->Pendientes);
            QVERIFY(usuario::fEligeConTeclas(v->Pendientes, 0));
        } else {
            QVERIFY(usuario::fEligeConRaton(v->Pendientes, 0));
        }
        QVERIFY(foco(0));
        QCOMPARE(v->Campo[0]->text(), S("000000000000000001"));
        mensajes.pEncola(Boton::No);  // change it
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(mensajes.textos().value(0), S("¡¡Número Provisional Existe!!. Si desea Eliminar Nº Provisional pulse "
                                               "SI, si desea Modificar pulse No"));
        QCOMPARE(v->Grid->rowCount(), 2);
        QVERIFY(!v->Campo[0]->isEnabled());
        // the operator: its document number and date
        if (teclas) {
            // The limit of 25 steps ends the loop even if the focus never reaches the list; the
            // comparison after it then reports the failure.
            for (int i = 0; i < 25 && usuario::fFoco() != v->cmbOperador; ++i) usuario::pTecla(Qt::Key_Backtab);
            QCOMPARE(usuario::fFoco(), v->cmbOperador);
            QVERIFY(usuario::fEligeConTeclas(v->cmbOperador, 1));
        } else {
            QVERIFY(usuario::fEligeConRaton(v->cmbOperador, 1));
        }
        QVERIFY(foco(13));
        usuario::pTeclea(S("DUA7"));
        usuario::pTecla(Qt::Key_Tab);
        QVERIFY(foco(14));
        usuario::pTecla(Qt::Key_Tab);
        // The date was left empty, and leaving the field fills it with the exit date of the
        // document.
        QCOMPARE(v->Campo[14]->text(), S("10/05/2024"));
        QCOMPARE(mensajes.dialogos().size(), 1);
        usuario::pClic(v->Boton[2]);
        // Still one message, the question on reopening: choosing the operator and saving asked
        // nothing more.
        QCOMPARE(mensajes.dialogos().size(), 1);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, GuiaBaja, NumDocum FROM DetOperador")),
                 (QVector<QStringList>{{S("T1"), S("000000000000000001"), S("DUA7")}}));
        QCOMPARE(fCuentaFilas(gConFiches(), S("Ganado WHERE GuiaBaja = '000000000000000001'")), 2);
    }

    void contadores_data() {
        QTest::addColumn<QString>("anio");
        QTest::addColumn<QString>("ultimo");
        QTest::addColumn<bool>("acepta");
        QTest::addColumn<QString>("guardado");
        // Years from 2000 to 2100 are accepted, both included; 1999 and 2101 lie just outside. The
        // last number is stored with 18 digits: 12 gets zeros in front and an empty one becomes
        // all zeros.
        QTest::newRow("2024, 12") << S("2024") << S("12") << true << S("000000000000000012");
        QTest::newRow("1999") << S("1999") << S("1") << false << QString();
        QTest::newRow("2101") << S("2101") << S("1") << false << QString();
        QTest::newRow("2000") << S("2000") << S("1") << true << S("000000000000000001");
        QTest::newRow("2100") << S("2100") << S("") << true << S("000000000000000000");
        // A number that is too long keeps its last 18 digits: 12345678901234567890 loses the
        // leading 12 and is stored as 345678901234567890.
        QTest::newRow("20 cifras") << S("2024") << S("12345678901234567890") << true << S("345678901234567890");
    }
    void contadores() {
        QFETCH(QString, anio);
        QFETCH(QString, ultimo);
        QFETCH(bool, acepta);
        QFETCH(QString, guardado);
        clsMensajesGuion mensajes;
        // Removes the row inserted by init, so that the counters window finds none and opens on a
        // new record.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ContadorBaja")));
        ABajas* v = fAbre();
        QVERIFY(v);
        v->pAbreContadores();
        frmContadorBaja* c = fVentanaAbierta<frmContadorBaja>();
        QVERIFY(c);
        // no counter row: a new one
        QVERIFY(c->Campo[0]->isEnabled());
        QCOMPARE(c->Campo[0]->text(), QString());
        QVERIFY(fVerifica(c, 0, S("99")));
        QCOMPARE(c->Campo[0]->text(), S("99"));
        if (!acepta) mensajes.pEncola(Boton::Aceptar);
        QCOMPARE(fVerifica(c, 1, anio), acepta);
        if (!acepta) {
            QCOMPARE(mensajes.textos().last(), S("Debe escribir un año correcto"));
            // A refused year ends the case here; nothing is saved, so there is no stored row to
            // compare.
            return;
        }
        QVERIFY(fVerifica(c, 2, ultimo));
        c->LPBoton(2);
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Explotacion, Anio, UltGuiaBaj FROM ContadorBaja")),
                 (QVector<QStringList>{{S("99"), anio, guardado}}));
    }

    void contadorDeUnaCifra() {
        clsMensajesGuion mensajes;
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ContadorBaja")));
        QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = '5'")));
        QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES ('5', 'Cinco')")));
        // Created directly and not through the exit window, so that the selection in ElCodigo can
        // be set before pCarga reads it. It matches no row, and the window starts a new record.
        auto* c = new frmContadorBaja;
        c->ElCodigo = S(" Where Explotacion ='05'");
        c->pCarga();
        c->pMuestra();
        QVERIFY(fVerifica(c, 0, S("5")));
        // The farm is registered as 5 but the counter uses two digits: the code typed as 5 is
        // accepted and becomes 05, which is also what is stored.
        QCOMPARE(c->Campo[0]->text(), S("05"));
        QVERIFY(fVerifica(c, 1, S("2024")));
        QVERIFY(fVerifica(c, 2, S("12")));
        c->LPBoton(2);
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Explotacion, Anio, UltGuiaBaj FROM ContadorBaja")),
                 (QVector<QStringList>{{S("05"), S("2024"), S("000000000000000012")}}));
        QCOMPARE(fCuentaFilas(gConEmpresas(), S("Tablas WHERE Nombre = 'ContadorBaja'")), 1);
    }
};

int main(int argc, char** argv) {
    // Must exist before any widget is created. The tests then run on the back-ends, and their
    // result is the exit code of the program.
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_ventanasalidas>(argc, argv);
}

#include "tst_ventanasalidas.moc"
