// The received-files window driven offscreen from command 1178 on both back-ends: no pending
// file, only treatment files, a file shown and checked (its report, the check listing, the
// document and census listings), the exit panel's number field against the counter, a
// provisional exit document made from a file through the keyboard and the mouse (the animals'
// checks and questions, the lines, header, census marks, dam remarks, counter, the filed file,
// the print), the remembered text shared with the exit window, and the all-or-nothing of the
// generation (a refused line, a killed process) and two processes generating at once.
//
// The program re-invokes itself as a writer: tst_muesm90 --escritor <mode> <folder> <file>.

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QThread>
#include <QTreeWidget>
#include <QtTest>
#include <cstdio>

#include "common/Avisos.h"
#include "ProcesoHijo.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "exchange/FicherosLector.h"
#include "framework/ui/DialogosNucleo.h"
#include "movements/salidas/BajaLector.h"
#include "movements/salidas/SalidasProvisionales.h"
#include "movements/salidas/ui/ABajas.h"
#include "movements/salidas/ui/frmMuesM90.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

using namespace usuario;

namespace {

// Both folder names come back from fCreaCarpetasLector for farm 99, and only its return value is
// used here. The path is asked for anew at each use rather than kept, so a test that removed the
// folder gets it back through the same call the others use.
QString fCarpetaLector() {
    QString base;
    return fCreaCarpetasLector(S("99"), base);
}

// Writes one record per code: the Latin-1 text padded with spaces or cut to 16 bytes, then CR LF,
// so 18 bytes each. "ES0001" becomes six characters and ten spaces. An empty list leaves a file of
// zero bytes, which is a case the window has to show as well. The result tells only whether the
// file could be opened.
bool fFichero(const QString& nombre, const QStringList& codigos) {
    QFile f(QDir(fCarpetaLector()).filePath(nombre));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    for (const QString& c : codigos) f.write(c.toLatin1().leftJustified(16, ' ', true) + "\r\n");
    return true;
}

// Puts one animal of farm 99 in the census. The code decides two values: its last four characters
// are NumAbre, and a final 2 makes the animal H, any other ending M, so ES0002 is H and ES0001 is
// M. Entry date 1 June 2023 and entry document GA1 are fixed, and the tests on stays,
// certification and line contents count on them.
bool fAnimal(const QString& codigo, const QString& provisional = S("A"), const QString& observa = QString(),
             const QDate& nac = QDate(2022, 1, 15)) {
    return gConFiches().fEjecuta(
        S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, Procedencia, CausaAlt, "
          "GuiaAlta, Provisional, NumHojCens, Observa) VALUES (?, ?, '99', ?, '01', ?, ?, '01', '01', 'GA1', ?, 1, ?)"),
        {codigo, codigo.right(4), codigo.endsWith(QLatin1Char('2')) ? S("H") : S("M"), nac, QDate(2023, 6, 1),
         provisional, observa});
}

// The tables the generation writes, as text.
QStringList fVolcado() {
    // Takes a picture of the database to compare before and after a generation that must leave no
    // trace. The queries run in a fixed order and each has its ORDER BY, because without one the
    // two back-ends could return equal rows in a different order and the comparison would fail for
    // nothing.
    QStringList r;
    const QPair<clsConexionBD*, const char*> tablas[] = {
        {&gConFiches(), "SELECT * FROM CLineGan ORDER BY NumProvi, Codigo"},
        {&gConFiches(), "SELECT * FROM CCabeGan ORDER BY NumProvi"},
        {&gConFiches(), "SELECT * FROM Ganado ORDER BY Codigo"},
        {&gConFiches(), "SELECT * FROM CabMadres ORDER BY Codigo"},
        {&gConTablas(), "SELECT * FROM ContadorBaja ORDER BY Anio"}};
    for (const auto& t : tablas)
        for (const QStringList& f : fFilasTexto(*t.first, S(t.second))) r << f.join(QLatin1Char('|'));
    return r;
}

// Gives the first column of the first row, or an empty string when the query finds no row. A
// comparison with an empty string therefore does not tell a missing row from an empty value.
QString fValor(clsConexionBD& con, const QString& sql) {
    const auto f = fFilasTexto(con, sql);
    return f.isEmpty() ? QString() : f[0].value(0);
}

// The writer processes: "genera" draws a proposal, says "listo", waits for a byte and makes the
// document of its file; "mata" holds the generation open before its commit until it is killed.
int fEscritor(const QStringList& a) {
    // The exit code says how far the writer got: 2 no session, 3 no new number proposed, 4 the
    // file could not be read, 5 no byte came from the parent, 1 the generation failed, 0 the
    // document was made. Messages are silenced because nobody is there to answer a dialog in the
    // child.
    clsAvisos avisos;
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    const QString modo = a.value(2), carpeta = a.value(3), fichero = a.value(4);
    if (!fAbreSesionHijo(carpeta, S("99"))) return 2;
    QTextStream salida(stdout);
    tDatosBajaLector d;
    d.fecha = S("10/05/2024");
    d.causa = S("01");
    d.destino = S("01");
    d.observa = S("hijo");
    bool propuesto = false;
    // The number goes in empty, so the check fills in the proposal, and propuesto records that
    // nobody typed it. With the counter at 17 and no documents the proposal is 18, which has to
    // come back as a new number for the writer to go on.
    if (fCompruebaNumeroProvisional(d.numero, propuesto, fPreguntasDialogo(), avisos) != ResultadoNumero::Nueva) return 3;
    d.propuesto = propuesto;
    QVector<tCodigoLeido> filas;
    if (!fLeeFicheroRecibido(QDir(fCarpetaLector()).filePath(fichero), filas)) return 4;
    QStringList codigos;
    for (const auto& f : filas) codigos << f.conversion;
    if (modo == S("genera")) {
        salida << "listo\n";
        // The parent is reading this pipe and waits for the whole line, so the text has to leave
        // the stream's buffer before the process blocks on its input.
        salida.flush();
        char c;
        // Blocks until the parent writes its byte. This holds the writer between drawing its
        // number and using it, so that another writer can draw from the same counter value. An
        // input closed without a byte ends the process with 5.
        if (std::fread(&c, 1, 1, stdin) != 1) return 5;
    } else {
        // The hook runs inside the generation, with its writes made and the commit still to come.
        // It announces that point and sleeps a minute, time enough for the parent to kill the
        // process there. It holds salida by reference, which is sound because the generation is
        // called from this same function.
        sAntesDeConfirmarBajaLector() = [&salida] {
            salida << "retenido\n";
            salida.flush();
            QThread::msleep(60000);
        };
    }
    tResultadoBajaLector r;
    const bool ok = pGeneraBajaProvisionalLector(d, codigos, fichero, r, avisos);
    // The parent prints what is left of this output when a writer ends badly, so the number shows
    // in the failure message.
    salida << "numero " << r.numero << "\n";
    salida.flush();
    pCierraSesionPrueba();
    // The installed object is a local of this function, so the pointer is withdrawn before the
    // object goes.
    pInstalaMensajes(nullptr);
    return ok ? 0 : 1;
}

}  // namespace

// One object runs the whole set on one back-end. The installation, the host and the output folder
// last for the run, while init brings tables, reader folders and output back to the same start
// before each test, so no test depends on what another left. Tests either drive the window as a
// user would or call the generation directly when the window's own checks would get in the way.
class tst_muesm90 : public QObject {
    Q_OBJECT
public:
    explicit tst_muesm90(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // The installation the session is opened on. The child processes are given its folder to open
    // the same data, and it is let go only after the session is closed.
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    // Receives the PDFs. init empties it before each test, so a file found here was made by the
    // test that looks for it.
    QTemporaryDir m_salida;
    QString m_pdfComprobacion;

    frmMuesM90* fAbre() { return fAbreComando<frmMuesM90>(m_anfitrion, 1178); }
    // Runs a field's check directly, without moving the focus. ack starts true and the window's
    // handler turns it false to refuse the value, so the result reads as "accepted". The field's
    // text may have been rewritten by the check, and the caller can read it afterwards.
    bool fVerifica(clsVentanaDatos* v, int campo, const QString& texto, const QString& tipo = S("LostFocus")) {
        v->Campo[campo]->setText(texto);
        bool ack = true;
        v->LPVerifCampo(tipo, campo, ack);
        return ack;
    }
    // The window with the file shown, by a click on its row of the list.
    frmMuesM90* fAbreConFichero(const QString& nombre) {
        frmMuesM90* v = fAbre();
        if (!v) return nullptr;
        // The row is looked up by the plain name kept in its user data, since the visible text
        // carries the row number in front and the order of the list follows the folder. A null
        // result means that the window did not open, that the name is not listed or that the click
        // failed.
        for (int i = 0; i < v->LISTA->topLevelItemCount(); ++i)
            if (v->LISTA->topLevelItem(i)->data(0, Qt::UserRole).toString() == nombre) {
                if (!fClicEn(v->LISTA, v->LISTA->model()->index(i, 0))) return nullptr;
                return v;
            }
        return nullptr;
    }
    QWidget* fPanel(frmMuesM90* v) { return v->findChild<QStackedWidget*>(S("paginas"))->currentWidget(); }
    QString fLector(const QString& nombre) { return QDir(fCarpetaLector()).filePath(nombre); }
    // Starts this same executable as a writer. Its errors go straight to the test's own error
    // output, while its standard output stays in the pipe for the lines the tests wait on. The
    // parent object is a local of the test, so a check that fails and returns early still destroys
    // the QProcess, and with it ends the child.
    QProcess* fLanza(const QStringList& args, QObject* padre) {
        auto* p = new QProcess(padre);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), QStringList{S("--escritor")} + args);
        return p;
    }
    // The exit panel filled through the keyboard from the number field: number, date, cause,
    // destination, client, and the observations, focus left on them.
    void pRellenaBaja(frmMuesM90* v, const QString& numero, const QString& observa) {
        // The exit panel must already be open with the focus on the number. Leaving that field
        // runs its check, so answers to any message about the number have to be queued before this
        // call. A failed comparison here returns from the helper only; the test goes on with the
        // failure recorded.
        QCOMPARE(fFoco(), v->Campo[0]);
        pTeclea(numero);
        pTecla(Qt::Key_Tab);
        pTeclea(S("10/05/2024"));
        // Return has to move on to the next field as Tab does, otherwise the cause typed next
        // would land in the date.
        pTecla(Qt::Key_Return);
        pTeclea(S("01"));
        pTecla(Qt::Key_Tab);
        pTeclea(S("01"));
        pTecla(Qt::Key_Tab);
        pTecla(Qt::Key_Tab);  // no client
        pTecla(Qt::Key_Tab);  // the text as it stands
        // Confirms that the count of tabs was right. A field that refused its value or an altered
        // tab order would otherwise send the observations to another field.
        QCOMPARE(fFoco(), v->Campo[6]);
        pTeclea(observa);
    }

private slots:
    // The order matters: the session has to be open before the tables are prepared, and the host
    // and the window registration have to be in place before a test asks for command 1178.
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasSalidas();
        // This is a prefix and not a folder: the listing's name is added straight to it, so the
        // exit document's print ends up as muesm90_LSaliPro.pdf inside the output folder.
        frmMuesM90::sRutaExporta() = QDir(m_salida.path()).filePath(S("muesm90_"));
        m_pdfComprobacion = QDir(m_salida.path()).filePath(S("comprobacion.pdf"));
        // The check listing goes to a printer, not to an export file, so the printer is replaced
        // with a PDF writer whose text can be read back. The path is read through this when the
        // window asks for the device, after m_pdfComprobacion has been set.
        frmMuesM90::sImpresora() = [this] {
            auto w = std::make_unique<QPdfWriter>(m_pdfComprobacion);
            w->setResolution(1440);
            w->setPageMargins(QMarginsF(0, 0, 0, 0));
            return std::unique_ptr<QPagedPaintDevice>(std::move(w));
        };
        // The codes are deleted before they are inserted because the installation may bring rows
        // of its own with them. The name Venta is what the panel later shows in capitals beside
        // the cause.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Causas WHERE Codigo = '01'")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre) VALUES ('01', 'Venta')")));
        // Two destinations that differ in seCertifica: 01 does not certify and 02 does. The
        // certification test is built on that difference.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Procedencias WHERE Codigo IN ('01', '02')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Procedencias (Codigo, Nombre, seCertifica) VALUES ('01', "
                                        "'Matadero', 'N'), ('02', 'Certificado', 'S')")));
        // These are the owner's details that generacion expects to find copied into the document
        // header.
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET NombreResp = 'ANA PRADO', Codigo_oficial = "
                                          "'ES150300000099', CIF_Titular = 'B15000000' WHERE Id = '99'")));
    }
    void cleanupTestCase() {
        // Windows are closed while the host and the session still exist, since they work through
        // both; the data go last.
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }
    // Leaves the counter at 17, so the next number is 18 throughout the tests. TramosAltBaja stays
    // empty, which means no age band and no certification period unless a test adds its row.
    void init() {
        for (const char* t : {"Ganado", "CCabeGan", "CLineGan", "CabMadres"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ContadorBaja")));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM TramosAltBaja")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ContadorBaja (Explotacion, Anio, UltGuiaBaj) VALUES ('99', '2024', "
                                        "'000000000000000017')")));
        gEnganches().fTieneFechaSupresion = nullptr;
        // Only the files are removed, from the pending folder and from FicBajas, where generated
        // files are filed. The folders stay in place.
        for (const QString& sub : {QString(), S("FicBajas")}) {
            QDir d(QDir(fCarpetaLector()).filePath(sub));
            for (const QString& f : d.entryList(QDir::Files)) QVERIFY(d.remove(f));
        }
        // Removing the tree takes the folder itself away too, so it is made again; the export
        // prefix points inside it.
        QDir(m_salida.path()).removeRecursively();
        QDir().mkpath(m_salida.path());
    }
    // Qt Test runs this after a failed test as well, so a window left open by an early return does
    // not reach the next one. The treatment hook is cleared for the same reason.
    void cleanup() {
        pCierraVentanas<frmMuesM90>(m_anfitrion);
        pCierraVentanas<ABajas>(m_anfitrion);
        gEnganches().fTieneFechaSupresion = nullptr;
    }

    // The answer is queued before the window is asked for because the message appears while it is
    // opening.
    void sinFicheros() {
        clsMensajesGuion mensajes;
        mensajes.pEncola(Boton::Aceptar);
        frmMuesM90* v = fAbreComando<frmMuesM90>(m_anfitrion, 1178, false);
        QVERIFY(v);
        QCOMPARE(mensajes.textos(), QStringList{S("No Existen ficheros para Procesar")});
        // Closing may also delete the window, and it may happen in a later turn of the event loop.
        // The guarded pointer turns null in that case, so either outcome passes without touching a
        // dead object.
        QPointer<frmMuesM90> p(v);
        QTRY_VERIFY(!p || !p->isVisible());
    }

    // The farm's reader folder cannot be made (a file stands in its place): the window goes.
    void carpetaIlegible() {
        const QString carpeta = fCarpetaLector();
        // With the folder gone, a plain file of the same name takes its place, and a directory
        // cannot be created over a file.
        QVERIFY(QDir(carpeta).removeRecursively());
        {
            QFile f(carpeta);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        clsMensajesGuion mensajes;
        mensajes.pEncola(Boton::Aceptar);
        QPointer<frmMuesM90> v(fAbreComando<frmMuesM90>(m_anfitrion, 1178, false));
        QVERIFY(v);
        QCOMPARE(mensajes.textos(), QStringList{S("Error.-  75 Ha ocurrido un error el proceso de comunicación de "
                                                  "Datos.\r\nEste Proceso se Abortará.")});
        QTRY_VERIFY(!v || !v->isVisible());
        // The file gives the name back and the next call makes the folder again, which the
        // following tests need.
        QVERIFY(QFile::remove(carpeta));
        QVERIFY(!fCarpetaLector().isEmpty());
    }

    // A treatment file, with its name starting with M, is not listed, yet its presence is enough
    // for the window to stay open without the "no files" message. That is the difference from an
    // empty folder.
    void soloTratamientos() {
        clsMensajesGuion mensajes;
        QVERIFY(fFichero(S("M2405100001.M90"), {S("ES0001")}));
        frmMuesM90* v = fAbre();
        QVERIFY(v);
        QVERIFY(mensajes.textos().isEmpty());
        QCOMPARE(v->LISTA->topLevelItemCount(), 0);
        // The closing seen in sinFicheros may come from the event loop, so the loop runs for a
        // moment before the window is taken to be staying.
        QTest::qWait(20);
        QVERIFY(v->isVisible());
        // no file shown: nothing to check, list or take in
        QVERIFY(!v->Boton[1]->isEnabled());
        QVERIFY(!v->Boton[4]->isEnabled());
        QVERIFY(!v->Boton[6]->isEnabled());
        QVERIFY(v->Boton[0]->isEnabled());
    }

    // The four codes cover the cases: ES0001 twice and in the census, ES0009 well formed but
    // unknown, and a row of digits that gets no conversion. The second file is empty and must
    // still show, with a total of 0.
    void muestraYComprueba() {
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES0001")));
        QVERIFY(fFichero(S("B0001.M90"), {S("ES0001"), S("ES0001"), S("ES0009"), S("1234567890123")}));
        QVERIFY(fFichero(S("B0000.M90"), {}));
        frmMuesM90* v = fAbreConFichero(S("B0000.M90"));
        QVERIFY(v);
        QCOMPARE(v->TotalFic->text(), S("Total Animales 0"));
        QCOMPARE(v->elGrid->rowCount(), 0);
        // " n name", numbered in the order the folder gives them
        QStringList items;
        // The first three characters hold the number, so they are moved behind the name: " 1
        // B0000.M90" becomes "B0000.M90 1 ". Sorting then goes by name whatever number each file
        // received.
        for (int i = 0; i < v->LISTA->topLevelItemCount(); ++i)
            items << v->LISTA->topLevelItem(i)->text(0).mid(3) + v->LISTA->topLevelItem(i)->text(0).left(3);
        items.sort();
        // The folder may give its files in either order, so both numberings are accepted. What has
        // to hold is that the numbers are 1 and 2 without repeats.
        QVERIFY2(items == (QStringList{S("B0000.M90 1 "), S("B0001.M90 2 ")}) ||
                     items == (QStringList{S("B0000.M90 2 "), S("B0001.M90 1 ")}),
                 qPrintable(items.join(S(","))));
        // the other file, by a click on its row
        int fila = v->LISTA->topLevelItem(0)->data(0, Qt::UserRole).toString() == S("B0001.M90") ? 0 : 1;
        QVERIFY(fClicEn(v->LISTA, v->LISTA->model()->index(fila, 0)));
        // The grid keeps the file as it was read: the repeated ES0001 has its two rows, and the
        // code without conversion has a row whose second column is empty.
        QCOMPARE(v->elGrid->rowCount(), 4);
        QCOMPARE(v->TotalFic->text(), S("Total Animales 4"));
        QCOMPARE(v->elGrid->horizontalHeaderItem(0)->text(), S("COD. LEIDO"));
        QCOMPARE(v->elGrid->item(0, 1)->text(), S("ES0001"));
        QCOMPARE(v->elGrid->item(3, 1)->text(), QString());
        QCOMPARE(v->elGrid->item(0, 0)->foreground().color(), QColor(192, 0, 0));
        pClic(v->Boton[1]);
        QCOMPARE(fPanel(v), v->ssInforma);
        const QString informe = v->Texto->toPlainText();
        QVERIFY2(informe.contains(S("COMPROBACIÓN CON ERRORES")), qPrintable(informe));
        QVERIFY(informe.contains(S("FICHERO B0001.M90")));
        QVERIFY(informe.contains(S("CÓDIGOS NO ENCONTRADOS...... ")));
        // The code without conversion appears in the report as an entry with nothing after the
        // dash. ES0001 is in the census, so it is not in the list.
        QVERIFY(informe.contains(S("     - ES0009\n     - \n")));
        // The listing button is available because the check found errors; after a clean check it
        // stays disabled. The other buttons wait until the report is closed.
        QVERIFY(v->Boton[3]->isEnabled());
        for (int b : {0, 1, 4}) QVERIFY(!v->Boton[b]->isEnabled());
        pClic(v->Boton[3]);
        QVERIFY(QFile::exists(m_pdfComprobacion));
        const QString listado = clsFicherosInforme::fTextoPdf(m_pdfComprobacion);
        QVERIFY(listado.contains(S("LISTADO DE COMPROBACIÓN CON ERRORES EN BAJAS")));
        QVERIFY(listado.contains(S("ES0009")));
        QVERIFY(listado.contains(S("Pág.- 1")));
        // Closing the report empties its text and gives back the buttons that it had blocked.
        pClic(v->Boton[2]);
        QVERIFY(v->Texto->toPlainText().isEmpty());
        for (int b : {0, 1, 4}) QVERIFY(v->Boton[b]->isEnabled());
        // the file as a document: one row of LinDoc per code read
        pClic(v->Boton[5]);
        QVERIFY(QFile::exists(frmMuesM90::sRutaExporta() + S("LDocumento.pdf")));
        QCOMPARE(fCuentaFilas(gConFiches2(), S("LinDoc")), 3);
        // the census listing, by age
        pClic(v->Boton[6]);
        QCOMPARE(fPanel(v), static_cast<QWidget*>(v->OrdenLis));
        pClic(v->Option1[4]);
        // Printing the census order chosen here reuses LinDoc, so its rows are replaced and not
        // added to: of the codes in the file only ES0001 is in the census, and one row is left.
        pClic(v->xpImprime);
        QVERIFY(QFile::exists(frmMuesM90::sRutaExporta() + S("LCenActuM90.pdf")));
        QVERIFY(clsFicherosInforme::fTextoPdf(frmMuesM90::sRutaExporta() + S("LCenActuM90.pdf")).contains(S("ES0001")));
        QCOMPARE(fCuentaFilas(gConFiches2(), S("LinDoc")), 1);
        QVERIFY(fPanel(v) != v->OrdenLis);
        QVERIFY(mensajes.textos().isEmpty());
    }

    // The file chosen with the arrow keys is shown as the one clicked is, and the check runs on it.
    void ficheroPorTeclado() {
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES0001")));
        QVERIFY(fFichero(S("B0001.M90"), {S("ES0001"), S("ES0009")}));
        QVERIFY(fFichero(S("B0002.M90"), {S("ES0001")}));
        frmMuesM90* v = fAbre();
        QVERIFY(v);
        QCOMPARE(v->LISTA->topLevelItemCount(), 2);
        QVERIFY(fClicEn(v->LISTA, v->LISTA->model()->index(0, 0)));
        QCOMPARE(fFoco(), static_cast<QWidget*>(v->LISTA));
        // The names are read from the list because the order is the folder's. What each row should
        // show is then worked out from its name.
        const QString primero = v->LISTA->topLevelItem(0)->data(0, Qt::UserRole).toString();
        const QString segundo = v->LISTA->topLevelItem(1)->data(0, Qt::UserRole).toString();
        const auto codigos = [](const QString& f) { return f == S("B0001.M90") ? 2 : 1; };
        QCOMPARE(v->elGrid->rowCount(), codigos(primero));
        pTecla(Qt::Key_Down);
        QCOMPARE(v->elGrid->rowCount(), codigos(segundo));
        QCOMPARE(v->TotalFic->text(), S("Total Animales %1").arg(codigos(segundo)));
        pTecla(Qt::Key_Up);
        QCOMPARE(v->elGrid->rowCount(), codigos(primero));
        // a click on the row already chosen leaves it shown
        QVERIFY(fClicEn(v->LISTA, v->LISTA->model()->index(0, 0)));
        QCOMPARE(v->elGrid->rowCount(), codigos(primero));
        // The check has to run on B0001, the file with the unknown code. The selection is on the
        // first row here, so one step down is needed only when the folder put B0001 second.
        if (primero != S("B0001.M90")) pTecla(Qt::Key_Down);
        pClic(v->Boton[1]);
        QVERIFY2(v->Texto->toPlainText().contains(S("FICHERO B0001.M90")), qPrintable(v->Texto->toPlainText()));
        QVERIFY(v->Texto->toPlainText().contains(S("     - ES0009")));
        QVERIFY(mensajes.textos().isEmpty());
    }

    // Escape asks, and Yes closes the window.
    void escape() {
        QVERIFY(fFichero(S("B0001.M90"), {S("ES0001")}));
        clsMensajesGuion mensajes;
        QPointer<frmMuesM90> v(fAbreConFichero(S("B0001.M90")));
        QVERIFY(v);
        // The key is sent to the widget with the focus, so it is placed on the list to have Escape
        // reach the window from there.
        v->LISTA->setFocus();
        // No must leave the window as it was, and the second Escape must ask again instead of
        // closing at once. That is why the same text is expected twice.
        mensajes.pEncola(Boton::No);
        pTecla(Qt::Key_Escape);
        QVERIFY(v && v->isVisible());
        mensajes.pEncola(Boton::Si);
        pTecla(Qt::Key_Escape);
        QCOMPARE(mensajes.textos(), (QStringList{S("¿Desea Salir (S/N)?"), S("¿Desea Salir (S/N)?")}));
        QTRY_VERIFY(!v || !v->isVisible());
    }

    // The one code is in the census, so the report names the file as correct and the listing of
    // errors has nothing to print.
    void comprobacionSatisfactoria() {
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES0001")));
        QVERIFY(fFichero(S("B0001.M90"), {S("ES0001")}));
        frmMuesM90* v = fAbreConFichero(S("B0001.M90"));
        QVERIFY(v);
        pClic(v->Boton[1]);
        QVERIFY(v->Texto->toPlainText().contains(S("¡ ¡ ¡ ¡ COMPROBACIÓN SATISFACTORIA ! ! ! !")));
        QVERIFY(v->Texto->toPlainText().contains(S("FICHERO B0001.M90 ¡ ¡ OK ! ! ")));
        QVERIFY(!v->Boton[3]->isEnabled());
    }

    // The rows are read against a counter of 17 and two documents, 5 closed and 6 provisional.
    // Empty and 18 both mean the next number and come out in 18 digits without a question. 25
    // leaves a gap, so it is asked about, and it stays as typed even when accepted.
    void numero_data() {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QList<int>>("respuestas");
        QTest::addColumn<bool>("acepta");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QString>("titulo");   // of the first message
        QTest::addColumn<QString>("segunda");  // its second text
        const QString pregunta = S("El número provisional anterior es 000000000000000017 Desea dejar el digitado.?");
        QTest::newRow("vacío") << QString() << QList<int>{} << true << S("000000000000000018") << QStringList()
                               << QString() << QString();
        QTest::newRow("18") << S("18") << QList<int>{} << true << S("000000000000000018") << QStringList() << QString()
                            << QString();
        QTest::newRow("25 sí") << S("25") << QList<int>{Boton::Si} << true << S("25") << QStringList{pregunta}
                               << S("ATENCIÓN") << S("Información");
        // Refusing the typed number brings a second message that only needs accepting, so this row
        // queues two answers and expects two texts.
        QTest::newRow("25 no") << S("25") << QList<int>{Boton::No, Boton::Aceptar} << false << S("25")
                               << QStringList{pregunta, S("El número provisional anterior es 000000000000000017")}
                               << S("ATENCIÓN") << S("Información");
        // Document 5 is closed, so its number is refused. Document 6 is still provisional, so its
        // number is accepted after a notice and the new lines will join it.
        QTest::newRow("definitivo") << S("000000000000000005") << QList<int>{Boton::Aceptar} << false
                                    << S("000000000000000005")
                                    << QStringList{S("Numero ya ha sido utilizado anteriormente.\rUtilice Otro.....")}
                                    << S("ATENCIÓN") << QString();
        QTest::newRow("provisional") << S("000000000000000006") << QList<int>{Boton::Aceptar} << true
                                     << S("000000000000000006") << QStringList{S("¡¡Número Provisional Existe!!. ")}
                                     << S("ATENCIÓN") << QString();
        QTest::newRow("letras") << S("AB12") << QList<int>{Boton::Aceptar} << false << S("AB12")
                                << QStringList{S("El número provisional sólo admite cifras")} << S("ERROR") << QString();
        // The number is held in 18 digits, so one of 19 is turned down with the same message as
        // letters.
        QTest::newRow("19 cifras") << S("1234567890123456789") << QList<int>{Boton::Aceptar} << false
                                   << S("1234567890123456789")
                                   << QStringList{S("El número provisional sólo admite cifras")} << S("ERROR")
                                   << QString();
    }
    void numero() {
        QFETCH(QString, tecleado);
        QFETCH(QList<int>, respuestas);
        QFETCH(bool, acepta);
        QFETCH(QString, campo);
        QFETCH(QStringList, textos);
        QFETCH(QString, titulo);
        QFETCH(QString, segunda);
        // Both documents exist for every data row, though only two of the rows type their numbers.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CCabeGan (NumProvi, Anio, Explotacion, IdExp, Situacion) VALUES "
                                        "('000000000000000005', '2024', 'X', '99', 'A'), ('000000000000000006', '2024', "
                                        "'X', '99', 'P')")));
        QVERIFY(fAnimal(S("ES0001")));
        QVERIFY(fFichero(S("B0001.M90"), {S("ES0001")}));
        clsMensajesGuion mensajes;
        frmMuesM90* v = fAbreConFichero(S("B0001.M90"));
        QVERIFY(v);
        pClic(v->Boton[4]);
        QCOMPARE(fPanel(v), v->ssBaja);
        // The answers are queued once the panel is open, so they belong to the number's check and
        // not to the steps before it.
        for (int r : respuestas) mensajes.pEncola(r);
        QCOMPARE(fVerifica(v, 0, tecleado), acepta);
        QCOMPARE(v->Campo[0]->text(), campo);
        QCOMPARE(mensajes.textos(), textos);
        if (!textos.isEmpty()) {
            QCOMPARE(mensajes.dialogos().first().titulo, titulo);
            QCOMPARE(mensajes.dialogos().first().texto, segunda);
        }
    }

    // The typed number is the counter's only when it is higher; the file is filed under its
    // 18-digit form.
    void numeroTecleadoYContador_data() {
        // Neither number is the next one, 18, so both are asked about. 25 is above 17 and becomes
        // the counter; 12 is below and leaves it at 17, since lowering it would offer used numbers
        // again.
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("contador");
        QTest::newRow("25") << S("25") << S("000000000000000025");
        QTest::newRow("12") << S("12") << S("000000000000000017");
    }
    void numeroTecleadoYContador() {
        QFETCH(QString, tecleado);
        QFETCH(QString, contador);
        QVERIFY(fAnimal(S("ES0001")));
        QVERIFY(fFichero(S("B0001.M90"), {S("ES0001")}));
        clsMensajesGuion mensajes;
        frmMuesM90* v = fAbreConFichero(S("B0001.M90"));
        QVERIFY(v);
        pClic(v->Boton[4]);
        // Queued before the panel is filled, because the question comes when the number field is
        // left inside pRellenaBaja.
        mensajes.pEncola(Boton::Si);
        pRellenaBaja(v, tecleado, S("x"));
        pClic(v->BotonBaja[1]);
        QCOMPARE(mensajes.textos().size(), 1);
        QCOMPARE(fValor(gConTablas(), S("SELECT UltGuiaBaj FROM ContadorBaja")), contador);
        // The line holds the number as it was typed, "25", while the name of the filed file is
        // padded: 000000000000000025.M90.
        QCOMPARE(fValor(gConFiches(), S("SELECT NumProvi FROM CLineGan")), tecleado);
        QVERIFY(QFile::exists(fLector(S("FicBajas/") + fNumero18(tecleado.toLongLong()) + S(".M90"))));
    }

    // The main path: three animals, one with its entry still provisional.
    void generacion() {
        // The census remark has a part after the mark "@-" that belongs to the exit. "abc@-viejo"
        // has the mark, so what follows it is replaced and gives "abc@-Carga". "xyz" has none, so
        // a new line with the mark is added behind it.
        QVERIFY(fAnimal(S("ES0001"), S("A"), S("abc@-viejo")));
        QVERIFY(fAnimal(S("ES0002"), S("A"), S("xyz")));
        QVERIFY(fAnimal(S("ES0003"), S("P")));
        // The dam's record starts with a remark of its own, and the exit's observations replace it
        // whole: "antes" becomes "Carga".
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CabMadres (Codigo, IdExp, Observaciones) VALUES ('ES0002', '99', "
                                        "'antes')")));
        // ES0001 and ES0003 read twice: one line, one question
        QVERIFY(fFichero(S("B0002.M90"), {S("ES0001"), S("ES0003"), S("ES0002"), S("ES0003"), S("ES0001")}));
        // The answers script must exist before the window opens, so that an unexpected message is
        // caught by it and shows up in the comparison of texts.
        clsMensajesGuion mensajes;
        frmMuesM90* v = fAbreConFichero(S("B0002.M90"));
        QVERIFY(v);
        QPointer<frmMuesM90> ventana(v);
        pClic(v->Boton[4]);
        QCOMPARE(fPanel(v), v->ssBaja);
        for (int b : {0, 1, 4}) QVERIFY(!v->Boton[b]->isEnabled());
        pRellenaBaja(v, QString(), S("Carga"));
        QCOMPARE(v->Campo[0]->text(), S("000000000000000018"));
        QCOMPARE(v->lblNombre[0]->text(), S("VENTA"));
        // One answer is enough although ES0003 is in the file twice: the codes are reduced to one
        // of each before the animals are checked.
        mensajes.pEncola(Boton::Aceptar);
        pClic(v->BotonBaja[1]);
        QCOMPARE(mensajes.textos(), QStringList{S("Nº de ES0003 en estado ProvisionalActualice la entrada y vuelva a "
                                                  "intentarlo")});
        // Two lines come from five codes. ES0003 is left out because its entry is provisional, and
        // the repeated ES0001 gives one line. Sex and entry document are taken from the census;
        // date, cause, destination and observations from the panel.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumProvi, Codigo, Situacion, Anio, Sexo, FechaBaj, CausaBaj, "
                                             "Destino, Observa, GuiaAlta, seCertifica FROM CLineGan ORDER BY Codigo")),
                 (QVector<QStringList>{{S("000000000000000018"), S("ES0001"), S("P"), S("2024"), S("M"),
                                        S("10/05/2024"), S("01"), S("01"), S("Carga"), S("GA1"), S("N")},
                                       {S("000000000000000018"), S("ES0002"), S("P"), S("2024"), S("H"),
                                        S("10/05/2024"), S("01"), S("01"), S("Carga"), S("GA1"), S("N")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumProvi, Anio, Explotacion, NomTitular, CIF_Titular, Situacion, "
                                             "Causa, Destino, Observa FROM CCabeGan")),
                 (QVector<QStringList>{{S("000000000000000018"), S("2024"), S("ES150300000099"), S("ANA PRADO"),
                                        S("B15000000"), S("P"), S("01"), S("01"), S("Carga")}}));
        // The document's number is written on the two animals that leave. ES0003 has to stay
        // untouched, without number or remark, so that it can go out once its entry is closed.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, GuiaBaja, Observa, seCertifica FROM Ganado ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES0001"), S("000000000000000018"), S("abc@-Carga"), QString()},
                                       {S("ES0002"), S("000000000000000018"), S("xyz\r\n@-Carga"), QString()},
                                       {S("ES0003"), QString(), QString(), QString()}}));
        QCOMPARE(fValor(gConFiches(), S("SELECT Observaciones FROM CabMadres")), S("Carga"));
        QCOMPARE(fValor(gConTablas(), S("SELECT UltGuiaBaj FROM ContadorBaja")), S("000000000000000018"));
        // The file is moved, not copied: it appears in FicBajas under the document's number and is
        // no longer pending, so it cannot be taken in twice.
        QVERIFY(QFile::exists(fLector(S("FicBajas/000000000000000018.M90"))));
        QVERIFY(!QFile::exists(fLector(S("B0002.M90"))));
        const QString pdf = frmMuesM90::sRutaExporta() + S("LSaliPro.pdf");
        QVERIFY(QFile::exists(pdf));
        QVERIFY(clsFicherosInforme::fTextoPdf(pdf).contains(QRegularExpression(S("Total\\.+: 2 "))));
        QCOMPARE(fCuentaFilas(gConFiches2(), S("LinGanTemp")), 2);
        // no pending file left: the window has gone
        QTRY_VERIFY(!ventana || !ventana->isVisible());
    }

    // A file that is not an exit file, an empty cause, and the panel's Cancelar.
    void preguntasYCampos() {
        // The animal is valid and the file is readable; what raises the question is the name,
        // which starts with A where the exit files of the other tests start with B.
        QVERIFY(fAnimal(S("ES0001")));
        QVERIFY(fFichero(S("A0001.M90"), {S("ES0001")}));
        clsMensajesGuion mensajes;
        frmMuesM90* v = fAbreConFichero(S("A0001.M90"));
        QVERIFY(v);
        pClic(v->Boton[4]);
        // The client may be left empty and the cause may not. Both are checked without moving the
        // focus, so the number field is still where pRellenaBaja expects to start.
        QVERIFY(fVerifica(v, 4, QString()));
        mensajes.pEncola(Boton::Aceptar);
        QVERIFY(!fVerifica(v, 2, QString()));
        QCOMPARE(mensajes.textos().last(), S("Código de Causa Incorrecta"));
        // Forgets the texts seen so far, so the comparison below holds just the question about the
        // file.
        mensajes.pLimpia();
        pRellenaBaja(v, QString(), S("x"));
        // No stops the generation before anything is written, and the panel stays with its data
        // for the user to decide again.
        mensajes.pEncola(Boton::No);
        pClic(v->BotonBaja[1]);
        QCOMPARE(mensajes.textos(), QStringList{S("El fichero que quiere incluir, no está definido como fichero de baja, "
                                                  "(DESEA CONTINUAR DE TODAS LAS FORMAS(S/N)) ")});
        QCOMPARE(fPanel(v), v->ssBaja);
        QCOMPARE(fCuentaFilas(gConFiches(), S("CLineGan")), 0);
        pClic(v->BotonBaja[0]);
        QVERIFY(fPanel(v) != v->ssBaja);
        for (int b : {0, 1, 4}) QVERIFY(v->Boton[b]->isEnabled());
    }

    // Incorporar: an animal already on an exit line of its stay leaves the grid; none left.
    void precomprobacion() {
        // ES0002 already has a line with entry document GA1, the one it has in the census, so it
        // belongs to the present stay. ES0404 is in no table at all.
        QVERIFY(fAnimal(S("ES0001")));
        QVERIFY(fAnimal(S("ES0002")));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, GuiaAlta, Situacion) "
                                        "VALUES ('77', '2024', 'ES0002', '99', 'GA1', 'P')")));
        QVERIFY(fFichero(S("B0001.M90"), {S("ES0001"), S("ES0002"), S("ES0404")}));
        clsMensajesGuion mensajes;
        frmMuesM90* v = fAbreConFichero(S("B0001.M90"));
        QVERIFY(v);
        mensajes.pEncola(Boton::Aceptar);
        pClic(v->Boton[4]);
        QCOMPARE(mensajes.textos(),
                 QStringList{S("¡¡Codigo ES0002 ya Introducido en la guia....77\r\nEste Registro se eliminará.")});
        // Three rows become two: ES0002 is removed, but the unknown ES0404 stays in the grid. A
        // code missing from the census does not stop the panel from opening while another one is
        // found.
        QCOMPARE(v->elGrid->rowCount(), 2);
        QCOMPARE(fPanel(v), v->ssBaja);
        pClic(v->BotonBaja[0]);
        // With ES0001 deleted, the two codes left in the grid, ES0001 and ES0404, are both
        // unknown, so there is nothing to take out and the panel must not open.
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Ganado WHERE Codigo = 'ES0001'")));
        mensajes.pLimpia();
        mensajes.pEncola(Boton::Aceptar);
        pClic(v->Boton[4]);
        QCOMPARE(mensajes.textos(), QStringList{S("No existe ningún crotal en la Base de Datos")});
        QVERIFY(fPanel(v) != v->ssBaja);
    }

    // A treatment in withdrawal asked about (No: no line), an animal past the age band warned of
    // after the generation; a provisional document's number joins it.
    void tratamientoTramosYDocumentoExistente() {
        QVERIFY(fAnimal(S("ES0001")));
        QVERIFY(fAnimal(S("ES0004"), S("A"), QString(), QDate(2020, 1, 1)));
        QVERIFY(fAnimal(S("ES0050")));
        // The band ends at 36 months. At the exit date ES0004, born on 1 January 2020, is 52
        // months old and past it; ES0001, born on 15 January 2022, is 27.
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO TramosAltBaja (Explotacion, ContaBaja) VALUES ('99', '36')")));
        // The hook answers yes only when it gets the date as typed in the panel and a false third
        // argument, so the test also fixes what the generation passes to it.
        gEnganches().fTieneFechaSupresion = [](const QString& codigo, const QString& fecha, bool mostrar) {
            return codigo == S("ES0001") && fecha == S("10/05/2024") && !mostrar;
        };
        // document 6, provisional, with one line and its header
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CCabeGan (NumProvi, Anio, Explotacion, IdExp, Situacion, Observa) "
                                        "VALUES ('000000000000000006', '2024', 'X', '99', 'P', 'primera')")));
        // The line already in document 6 belongs to ES0050, an animal that is not in the file. It
        // has to survive and be counted in the print.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, GuiaAlta, Situacion, Sexo) "
                                        "VALUES ('000000000000000006', '2024', 'ES0050', '99', 'GA0', 'P', 'M')")));
        QVERIFY(fFichero(S("B0001.M90"), {S("ES0001"), S("ES0004")}));
        clsMensajesGuion mensajes;
        frmMuesM90* v = fAbreConFichero(S("B0001.M90"));
        QVERIFY(v);
        pClic(v->Boton[4]);
        mensajes.pEncola(Boton::Aceptar);  // the number exists
        pRellenaBaja(v, S("000000000000000006"), S("x"));
        mensajes.pEncola(Boton::No);       // the treatment
        mensajes.pEncola(Boton::Aceptar);  // the bands
        pClic(v->BotonBaja[1]);
        QCOMPARE(mensajes.textos(),
                 (QStringList{S("¡¡Número Provisional Existe!!. "),
                              S("NºCrotal ES0001 en Tratamiento. Desea continuar (S/N)?"),
                              S("Existen Animales con edades superiores o Inferiores a los tramos especificados\r\n"
                                "Revise esta guía antes de actualizarla")}));
        // ES0001 has no line because its treatment was answered with No. ES0004 has one in spite
        // of its age, since the bands only warn.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo FROM CLineGan ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES0004")}, {S("ES0050")}}));
        // Joining a document does not rewrite its header: there is still one, and its observations
        // are "primera" and not the "x" typed now.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumProvi, Observa FROM CCabeGan")),
                 (QVector<QStringList>{{S("000000000000000006"), S("primera")}}));
        // the counter does not go down; the print counts every line of the document
        QCOMPARE(fValor(gConTablas(), S("SELECT UltGuiaBaj FROM ContadorBaja")), S("000000000000000017"));
        // The total of 2 is ES0050, from before, plus ES0004, added now. A print of the new lines
        // alone would say 1.
        QVERIFY(clsFicherosInforme::fTextoPdf(frmMuesM90::sRutaExporta() + S("LSaliPro.pdf"))
                    .contains(QRegularExpression(S("Total\\.+: 2 "))));
    }

    // The checks' notices and questions reach the user in the order of the file's codes: the
    // notice of a provisional entry before the question about a later animal in treatment.
    void avisoAntesDePregunta() {
        QVERIFY(fAnimal(S("ES0001")));
        QVERIFY(fAnimal(S("ES0002")));
        QVERIFY(fAnimal(S("ES0003"), S("P")));
        // The date does not matter in this test, so the hook answers by code alone.
        gEnganches().fTieneFechaSupresion = [](const QString& codigo, const QString&, bool) {
            return codigo == S("ES0001");
        };
        // The code with the provisional entry goes first and the treated one second. Checks
        // grouped by kind could ask about the treatment first, and the texts would then come in
        // another order.
        QVERIFY(fFichero(S("B0003.M90"), {S("ES0003"), S("ES0001"), S("ES0002")}));
        clsMensajesGuion mensajes;
        frmMuesM90* v = fAbreConFichero(S("B0003.M90"));
        QVERIFY(v);
        pClic(v->Boton[4]);
        pRellenaBaja(v, QString(), S("x"));
        mensajes.pEncola(Boton::Aceptar);  // the provisional entry
        mensajes.pEncola(Boton::No);       // the treatment
        pClic(v->BotonBaja[1]);
        QCOMPARE(mensajes.textos(),
                 (QStringList{S("Nº de ES0003 en estado ProvisionalActualice la entrada y vuelva a intentarlo"),
                              S("NºCrotal ES0001 en Tratamiento. Desea continuar (S/N)?")}));
        // Both stopped animals are left out and the third goes on: a refusal affects its own
        // animal and not the document.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo FROM CLineGan ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES0002")}}));
    }

    // Texto.txt: made when missing (the default text shown), the head of a text kept, and the
    // exit window's head shown here.
    void textoRecordado() {
        // A text kept by an earlier run would hide the case of the missing file, so it is removed
        // before the window opens.
        QFile::remove(fCarpetaPrograma() + S("/Texto.txt"));
        QVERIFY(fAnimal(S("ES0001")));
        QVERIFY(fFichero(S("B0001.M90"), {S("ES0001")}));
        clsMensajesGuion mensajes;
        frmMuesM90* v = fAbreConFichero(S("B0001.M90"));
        QVERIFY(v);
        QVERIFY(QFile::exists(fCarpetaPrograma() + S("/Texto.txt")));
        QCOMPARE(v->Campo[5]->text(), fTextoBajaDefecto());
        // the head of a text is kept when its field is left
        pClic(v->Boton[4]);
        QCOMPARE(fPanel(v), v->ssBaja);
        v->Campo[5]->setFocus();
        v->Campo[5]->selectAll();
        pTeclea(S("Hola: mundo"));
        pTecla(Qt::Key_Tab);
        {
            QFile t(fCarpetaPrograma() + S("/Texto.txt"));
            QVERIFY(t.open(QIODevice::ReadOnly));
            // The head goes up to and including the first colon, so "Hola: mundo" keeps "Hola:".
            // The file is a single field of 255 bytes filled with spaces, and the spaces are part
            // of the comparison.
            QCOMPARE(t.readAll(), QByteArray("Hola:").leftJustified(255, ' '));
        }
        // The window reads the text when it opens, so it is closed here and opened again after the
        // exit window has written.
        pCierraVentanas<frmMuesM90>(m_anfitrion);
        // the exit window writes the head of its text when its field is left
        pEjecutaOpcion(1079);
        ABajas* b = fVentanaAbierta<ABajas>();
        QVERIFY(b);
        b->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b));
        // (the number proposed on leaving it sends the first click on to the date)
        for (int vez = 0; vez < 2 && fFoco() != b->Campo[11]; ++vez) pClic(b->Campo[11]);
        QCOMPARE(fFoco(), static_cast<QWidget*>(b->Campo[11]));
        // Setting the text writes nothing by itself. The click on the next field takes the focus
        // away, and leaving the field is what saves the head.
        b->Campo[11]->setText(S("Certificados de: la granja vecina"));
        pClic(b->Campo[12]);
        pCierraVentanas<ABajas>(m_anfitrion);
        QFile f(fCarpetaPrograma() + S("/Texto.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("Certificados de:").leftJustified(255, ' '));
        f.close();
        v = fAbreConFichero(S("B0001.M90"));
        QVERIFY(v);
        // The head comes back without the 255-byte filling, so the spaces are trimmed when it is
        // read.
        QCOMPARE(v->Campo[5]->text(), S("Certificados de:"));
        // a double click on the text shows it in the wider box, with the focus
        pClic(v->Boton[4]);
        QTest::mouseDClick(v->Campo[5], Qt::LeftButton);
        QVERIFY(v->ExteNom->isVisible());
        QCOMPARE(v->ExteNom->text(), S("Certificados de:"));
        QCOMPARE(fFoco(), static_cast<QWidget*>(v->ExteNom));
    }

    // The certification mark of a line and of its census row: by the destination and the
    // months on the farm against the farm's ContaCerti.
    void certificacion_data() {
        // The animal enters on 1 June 2023 and leaves on 10 May 2024, eleven full months. Against
        // 3 that is enough and gives S; against 9999 it is short and gives N. Without a row for
        // the farm the line stays blank and the census gets N, and with a destination that does
        // not certify the census is not marked at all.
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("contaCerti");  // "-" no row of TramosAltBaja
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QString>("censo");
        QTest::newRow("no certifica") << S("01") << S("3") << S("N") << QString();
        QTest::newRow("certifica, estancia suficiente") << S("02") << S("3") << S("S") << S("S");
        QTest::newRow("certifica, estancia corta") << S("02") << S("9999") << S("N") << S("N");
        QTest::newRow("certifica, sin tramos") << S("02") << S("-") << QString() << S("N");
    }
    void certificacion() {
        clsAvisos avisos;
        QFETCH(QString, destino);
        QFETCH(QString, contaCerti);
        QFETCH(QString, linea);
        QFETCH(QString, censo);
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES0001")));
        QVERIFY(fFichero(S("B0001.M90"), {S("ES0001")}));
        if (contaCerti != S("-"))
            QVERIFY(gConTablas().fEjecuta(S("INSERT INTO TramosAltBaja (Explotacion, ContaCerti) VALUES ('99', ?)"),
                                          {contaCerti}));
        tDatosBajaLector d;
        d.numero = S("000000000000000018");
        d.fecha = S("10/05/2024");
        d.causa = S("01");
        d.destino = destino;
        d.propuesto = true;
        tResultadoBajaLector r;
        // The generation is called without the window, so the destination and the period are the
        // only things that change from row to row.
        QVERIFY(pGeneraBajaProvisionalLector(d, {S("ES0001")}, S("B0001.M90"), r, avisos));
        // The file takes part too: it has to exist beforehand, because the result also reports
        // that it was filed.
        QVERIFY(r.archivado);
        QCOMPARE(fValor(gConFiches(), S("SELECT seCertifica FROM CLineGan")), linea);
        QCOMPARE(fValor(gConFiches(), S("SELECT seCertifica FROM Ganado")), censo);
        QVERIFY(mensajes.textos().isEmpty());
    }

    // An animal another document took after it was checked (another user's exit meanwhile):
    // passed over with the exit window's notice, the others written.
    void tomadoMientras() {
        // The generation is called directly because the window would have dropped ES0002 from its
        // grid on opening the panel. This stands for the moment after that check, when the other
        // document already has the animal.
        clsAvisos avisos;
        QVERIFY(fAnimal(S("ES0001")));
        QVERIFY(fAnimal(S("ES0002")));
        QVERIFY(fFichero(S("B0001.M90"), {S("ES0001"), S("ES0002")}));
        // Both traces of the other exit are put in place: its line in document 77 here, and the
        // number on the animal's census row just below.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, GuiaAlta, Situacion) "
                                        "VALUES ('77', '2024', 'ES0002', '99', 'GA1', 'P')")));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE Ganado SET GuiaBaja = '77' WHERE Codigo = 'ES0002'")));
        clsMensajesGuion mensajes;
        tDatosBajaLector d;
        d.numero = S("000000000000000018");
        d.fecha = S("10/05/2024");
        d.causa = S("01");
        d.destino = S("01");
        d.propuesto = true;
        tResultadoBajaLector r;
        // Passing over an animal is not a failure: the call returns true, and the notice travels
        // in avisos for the caller to show.
        QVERIFY(pGeneraBajaProvisionalLector(d, {S("ES0001"), S("ES0002")}, S("B0001.M90"), r, avisos));
        QVERIFY(mensajes.dialogos().isEmpty());  // the window shows it
        QCOMPARE(fTextosAvisos(avisos),
                 QStringList{S("¡¡¡ ATENCIÓN EL Nº ES0002 YA HA SIDO INTRODUCIDO EN OTRA GUÍA PROVISONAL")});
        QCOMPARE(avisos.fAvisos().first().texto, S("Este animal se omitirá"));
        // The numbers are text, so the one that starts with zeros sorts before "77". ES0002 keeps
        // its single line in the other document.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumProvi, Codigo FROM CLineGan ORDER BY NumProvi")),
                 (QVector<QStringList>{{S("000000000000000018"), S("ES0001")}, {S("77"), S("ES0002")}}));
        QCOMPARE(fValor(gConFiches(), S("SELECT GuiaBaja FROM Ganado WHERE Codigo = 'ES0002'")), S("77"));
    }

    // A refused second line: nothing written, the file pending, no print.
    void lineaRechazada() {
        QVERIFY(fAnimal(S("ES0001")));
        QVERIFY(fAnimal(S("ES0002")));
        QVERIFY(fFichero(S("B0001.M90"), {S("ES0001"), S("ES0002")}));
        const QStringList antes = fVolcado();
        // Only the second animal's insert is refused, so the first line has already been accepted
        // by the database when the failure comes. That makes the test show that the first line is
        // undone as well.
        QVERIFY(fRechazaEscrituras(gConFiches(), S("CLineGan"), S("INSERT"), S("NEW.Codigo = 'ES0002'")));
        clsMensajesGuion mensajes;
        frmMuesM90* v = fAbreConFichero(S("B0001.M90"));
        QVERIFY(v);
        pClic(v->Boton[4]);
        pRellenaBaja(v, QString(), S("x"));
        mensajes.pEncola(Boton::Aceptar);
        pClic(v->BotonBaja[1]);
        // The refusal is lifted before the results are looked at, because a failed check returns
        // at once and would leave it in force for the next tests.
        pQuitaRechazo(gConFiches(), S("CLineGan"));
        QCOMPARE(mensajes.textos().size(), 1);
        // The counter is part of this comparison, so number 18 is not used up by an attempt that
        // failed.
        QCOMPARE(fVolcado(), antes);
        QVERIFY(QFile::exists(fLector(S("B0001.M90"))));
        QVERIFY(!QFile::exists(frmMuesM90::sRutaExporta() + S("LSaliPro.pdf")));
        // The panel stays open so the user can try again, and the first button is enabled, unlike
        // just after opening the panel.
        QCOMPARE(fPanel(v), v->ssBaja);
        QVERIFY(v->Boton[0]->isEnabled());
    }

    void procesoMatado() {
        QVERIFY(fAnimal(S("ES0001")));
        QVERIFY(fAnimal(S("ES0002")));
        QVERIFY(fFichero(S("B0001.M90"), {S("ES0001"), S("ES0002")}));
        // Taken before the child starts, since from then on another process is writing to the same
        // tables.
        const QStringList antes = fVolcado();
        QObject padre;
        QProcess* p = fLanza({S("mata"), m_datos->fCarpeta(), S("B0001.M90")}, &padre);
        // Once this line arrives the child is stopped just before its commit, so the kill falls
        // with the writes made and not confirmed.
        QVERIFY(fEsperaLinea(p, "retenido"));
        p->kill();
        QVERIFY(p->waitForFinished(30000));
        // A unit of work has to open normally after the death of the other process, which shows
        // that it left nothing holding the database.
        UnidadTrabajo unidad(gConFiches());
        QVERIFY(unidad.fValida());
        QCOMPARE(fVolcado(), antes);
        QVERIFY(QFile::exists(fLector(S("B0001.M90"))));
        // The file is filed after the commit, so a process killed before it must leave the file
        // pending and FicBajas empty. Otherwise a file could be put away without its document.
        QVERIFY(QDir(fLector(S("FicBajas"))).entryList(QDir::Files).isEmpty());
    }

    // Two users generating from two files with the number field empty: two documents.
    void dosProcesos() {
        // The two files share no animal, so the number is the only thing the two processes compete
        // for.
        for (const char* c : {"ES0011", "ES0012", "ES0021", "ES0022"}) QVERIFY(fAnimal(S(c)));
        QVERIFY(fFichero(S("B0001.M90"), {S("ES0011"), S("ES0012")}));
        QVERIFY(fFichero(S("B0002.M90"), {S("ES0021"), S("ES0022")}));
        QObject padre;
        QList<QProcess*> procesos{fLanza({S("genera"), m_datos->fCarpeta(), S("B0001.M90")}, &padre),
                                  fLanza({S("genera"), m_datos->fCarpeta(), S("B0002.M90")}, &padre)};
        // Both lines are awaited before any byte is sent. By then both writers have drawn their
        // proposal from a counter still at 17, so both hold 18; letting one go earlier could give
        // the other 19 and the clash would not be tested.
        for (QProcess* p : procesos) QVERIFY(fEsperaLinea(p, "listo"));
        for (QProcess* p : procesos) p->write("x");
        for (QProcess* p : procesos) {
            p->closeWriteChannel();
            // The time is generous because one generation may have to wait for the other to
            // finish.
            QVERIFY(p->waitForFinished(120000));
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0, qPrintable(p->readAll()));
        }
        // The second to generate cannot keep 18, and since the number was proposed and not typed
        // it moves on to 19 instead of joining the first document. Which file gets which number is
        // left open.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumProvi FROM CCabeGan ORDER BY NumProvi")),
                 (QVector<QStringList>{{S("000000000000000018")}, {S("000000000000000019")}}));
        // Two lines in each document show that the animals of the two files were not mixed under
        // one number.
        QCOMPARE(fCuentaFilas(gConFiches(), S("CLineGan WHERE NumProvi = '000000000000000018'")), 2);
        QCOMPARE(fCuentaFilas(gConFiches(), S("CLineGan WHERE NumProvi = '000000000000000019'")), 2);
        QCOMPARE(fValor(gConTablas(), S("SELECT UltGuiaBaj FROM ContadorBaja")), S("000000000000000019"));
        QCOMPARE(QDir(fLector(S("FicBajas"))).entryList(QDir::Files).size(), 2);
    }
};

// The writer branch comes before the test runner, which would otherwise take the child's arguments
// for its own. The application object is created first in both roles, as the argument list is read
// from it.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    // Runs the class on the back-ends, giving each run its engine through the constructor, and
    // returns the outcome as the exit code.
    return fEjecutaEnMotores<tst_muesm90>(argc, argv);
}

#include "tst_muesm90.moc"
