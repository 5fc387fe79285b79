// The farms: farm codes and the farm-file checks, a new farm with its file, counters and folders
// (and every failing step leaving nothing behind), the deletion with its questions, the farm
// window and the farm list driven offscreen, and the prints read back from PDF.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "UsuarioPrueba.h"
#include "clsDatosPrueba.h"
#include "clsMensajesGuion.h"
#include "clsPreguntasPrueba.h"
#include "common/Avisos.h"
#include "common/Enganches.h"
#include "framework/RutinasForm.h"
#include "framework/ui/xpKlimoToolTip.h"
#include "masters/Explotaciones.h"
#include "masters/ui/VentanasExplotaciones.h"
#include "masters/ui/frmConsExplota.h"
#include "masters/ui/frmExplotacion.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/clsConexionBD.h"
#include "schema/CreaInstalacion.h"
#include "schema/OperacionesEsquema.h"
#include "platform/TiposBD.h"
#include "shell/CambioExplotacion.h"
#include "shell/Comandos.h"
#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "shell/IAnfitrionComandos.h"
#include "common/clsRegistroVentanas.h"
#include "platform/TextoFuente.h"

namespace {

// The main window as the dispatcher sees it: a count of open windows and the windows shown.
class clsAnfitrionPrueba : public IAnfitrionComandos {
public:
    // The dispatcher reads this through fVentanasActivas. With 1 command 1053 goes ahead, with 2
    // it is refused, so comando() changes it between calls.
    int abiertas = 1;
    // Windows are only noted here, not shown and not owned. The QPointer turns null if a window is
    // destroyed elsewhere, and a test that wants one gone must delete it itself.
    QList<QPointer<QObject>> ventanas;
    // Counts the requests to bring an existing window forward, which is how a second run of a
    // command shows that it made no second window.
    int activadas = 0;
    int fVentanasActivas() const override { return abiertas; }
    void pMuestraVentana(QObject* v, bool) override { ventanas << v; }
    void pMuestraModal(QObject* v) override { ventanas << v; }
    void pActivaVentana(QObject*) override { ++activadas; }
    // Answers success without opening anything, so a command run through this host starts no
    // outside program. The next method does the same.
    bool fAbreEnShell(const QUrl&) override { return true; }
    bool fEjecutaPrograma(const QString&) override { return true; }
    void pDescargaPrincipal() override {}
    // Passes the notices on to the application's own display function instead of keeping them
    // here, so they take the same way as in the real window.
    void pAvisosDelComando(clsAvisos& avisos) override { ::pMuestraAvisos(avisos); }
    IPreguntas& fPreguntas() override { return fPreguntasDialogo(); }
};

// Paths relative to the data folder, with the two-digit code as the last part. pNadaDe07 and
// pHay07 both walk this list, so a folder added here is checked for absence and for presence.
const char* const kCarpetas[] = {"PrimasMa/07", "PrimasSa/07", "CopiaPri/PrimasMa/07", "CopiaPri/PrimasSa/07"};
// Tables of the shared connection that hold one row per farm under the two-digit code '07', while
// the farms table knows the same farm as Id '7'.
const char* const kContadores[] = {"ContadorBaja", "ContadorHojas", "ContaCerti", "ConExptesSacri", "ConExptesMa",
                                   "TramosAltBaja"};

// Runs the external program pdftotext and returns what it prints. The "-" argument sends the text
// to standard output, and "-layout" keeps the words placed as on the page.
QString fTextoPdf(const QString& ruta) {
    QProcess p;
    p.start(S("pdftotext"), {S("-layout"), ruta, S("-")});
    // False as well when the program could not be started, so without pdftotext the text comes
    // back empty and the callers' contains() checks fail.
    if (!p.waitForFinished(60000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the first value of a query as an integer. A value left null converts to 0, so "no row" and
// "0" read the same. It also serves for plain columns, as with UltHoja in nuevaExplotacion().
int fCuenta(clsConexionBD& con, const QString& sql, const QVariantList& valores = {}) {
    QVariant v;
    con.fDameValorV(sql, valores, v);
    return v.toInt();
}

// Builds the row for the farms table as name and value pairs. `id` is the number without leading
// zero, as "7"; the code "07" is handed to fCreaExplotacion apart.
FilaExplotacion fFila(const QString& id, const QString& nombre) {
    return {{S("Id"), id}, {S("Codigo_oficial"), S("ES0700001")}, {S("Nombre"), nombre},
            {S("UltimoNumeroPagina"), 1.0}, {S("TotalMachos"), 0.0}, {S("TotalHembras"), 0.0},
            {S("Comunidad"), S("1")}, {S("FormatoLibro"), S("C")}, {S("TipoLibro"), S("A")}};
}

}  // namespace

// QtTest runs each private slot, and each row of its _data function, between init() and cleanup(),
// so every case starts on a new installation with farm 99 as the working farm. The helpers above
// the slots are not run as tests. A check that fails inside a helper marks the test as failed but
// returns only from the helper.
class tst_explotaciones : public QObject {
    Q_OBJECT
    std::unique_ptr<clsDatosPrueba> m_datos;
    // The relative names used by the tests, such as "PrimasSa/07", are resolved against the
    // installation's own folder through this.
    QDir fDatos() const { return QDir(m_datos->fCarpeta()); }
    // Nothing of farm 07 anywhere, but what a test put there itself.
    void pNadaDe07(bool ficheroPrevio = false, const QString& contadorPrevio = QString()) {
        // The farms table keeps the number without its zero, so it is asked for '7', while the
        // counters below are asked for '07'.
        QCOMPARE(fCuenta(gConEmpresas(), S("SELECT count(*) FROM Explotaciones WHERE Id = '7'")), 0);
        for (const char* t : kContadores) {
            // A counter row the test put in beforehand must survive the undoing. With
            // contadorPrevio "ContaCerti" that table must still hold exactly 1 row and the other
            // five 0.
            const int esperado = QString::fromLatin1(t) == contadorPrevio ? 1 : 0;
            // The table name is put in with arg() because a name cannot be a bound value. The name
            // is also the failure message, so the log tells which table it was.
            QVERIFY2(fCuenta(gConTablas(), S("SELECT count(*) FROM %1 WHERE Explotacion = '07'").arg(S(t))) == esperado,
                     t);
        }
        // Compares with the flag instead of asking for absence: a file that was there before the
        // attempt must still be there after it.
        QCOMPARE(QFileInfo::exists(m_datos->fRuta(S("Fiches07.db"))), ficheroPrevio);
        // QDir::exists is true for a plain file too, so a test that puts a file in the place of a
        // folder has to remove it before calling this.
        for (const char* c : kCarpetas) QVERIFY2(!fDatos().exists(S(c)), c);
        // the working farm stays the working farm
        QVERIFY(gConFiches().mBaseDatos().endsWith(S("Fiches99.db"), Qt::CaseInsensitive));
        // The session's connection must still answer with the working farm's tables, not merely
        // keep its name.
        QVERIFY(gConFiches().fExisteTabla(S("Ganado")));
    }
    // The counterpart of pNadaDe07: farm 07 complete in each place. The counts must be exactly 1,
    // so a doubled row fails just as a missing one does.
    void pHay07() {
        QCOMPARE(fCuenta(gConEmpresas(), S("SELECT count(*) FROM Explotaciones WHERE Id = '7'")), 1);
        for (const char* t : kContadores)
            QVERIFY2(fCuenta(gConTablas(), S("SELECT count(*) FROM %1 WHERE Explotacion = '07'").arg(S(t))) == 1, t);
        QVERIFY(QFileInfo::exists(m_datos->fRuta(S("Fiches07.db"))));
        for (const char* c : kCarpetas) QVERIFY2(fDatos().exists(S(c)), c);
    }

    // The farm units of the shared tables: `codigos` added, after the others are gone when asked.
    void pGranjas(const QStringList& codigos, bool solas) {
        // The table is made only when the installation came without it, so the helper can be
        // called in either state.
        if (!gConTablas().fExisteTabla(S("Granjas")))
            QVERIFY(gConTablas().fEjecuta(S("CREATE TABLE Granjas (Codigo VARCHAR(4), Descripcion VARCHAR(40))")));
        // With `solas` the given codes are the only units there are, which matters where the save
        // offers a unit by itself. An empty list then leaves the table empty.
        if (solas) QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Granjas")));
        // The code is bound as a value, one insert for each; all units share the same description,
        // as the tests look only at the code.
        for (const QString& g : codigos)
            QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Granjas (Codigo, Descripcion) VALUES (?, 'NAVE 1')"), {g}));
    }

    // The farm window of "Nuevo" in the list, loaded, the focus on its code.
    frmExplotacion* fFichaNueva(frmConsExplota* lista) {
        // A real click on the second item of the first group of the side panel. The list then
        // hands out the window it opened, or null when it opened none.
        usuario::pClic(lista->TaskPanel->fWidgetItem(0, 1));  // "Nuevo"
        frmExplotacion* ficha = lista->fFicha();
        if (!ficha) return nullptr;
        // Both conditions are needed before typing, as simulated keys go to whatever has the
        // focus: the window must have finished loading and the focus must be on its code. A
        // timeout returns null, which the caller checks.
        if (!QTest::qWaitFor([&] { return !ficha->PrimeraVez && usuario::fFoco() == ficha->Campo[0]; })) return nullptr;
        return ficha;
    }

    // The farm list as its command opens it, shown; `objeto` keeps it.
    frmConsExplota* fMuestraLista(std::unique_ptr<QObject>& objeto) {
        // The registry makes windows by name, so the names of this module have to be registered
        // before fCrea is asked for one.
        pRegistraVentanasExplotaciones();
        clsPeticionVentana p;
        p.ventana = S("frmConsExplota");
        // The caller's pointer owns the window from here. After closing it the tests call
        // release(), so that the pointer's destructor leaves the closed window alone.
        objeto.reset(clsRegistroVentanas::fCrea(p));
        // Gives null both when the registry made nothing and when it made a window of another
        // type; `objeto` still holds whatever was made.
        auto* lista = qobject_cast<frmConsExplota*>(objeto.get());
        if (!lista) return nullptr;
        lista->show();
        // Mouse and key events are sent only to a window that is really up, so a list that is not
        // exposed in time counts as not opened.
        return QTest::qWaitForWindowExposed(lista) ? lista : nullptr;
    }

private slots:
    // The order is fixed: the folder must be usable before the installation goes into it, and the
    // installation must exist before a session can open farm 99. If a check fails here, QtTest
    // does not run the test itself.
    void init() {
        m_datos = std::make_unique<clsDatosPrueba>();
        QVERIFY(m_datos->fValida());
        QVERIFY(m_datos->fInstala());
        QVERIFY(m_datos->fAbreSesion(S("99")));
    }
    // The session is closed first, while the data object that holds its files still exists. Only
    // then is that object destroyed.
    void cleanup() {
        pCierraSesionPrueba();
        m_datos.reset();
    }

    // A valid identifier is a number from one to two digits and not zero, and its code is padded
    // to two digits. An empty `codigo` stands for a refusal.
    void codigos_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("5") << S("5") << S("05");
        QTest::newRow("7") << S("7") << S("07");
        QTest::newRow("07") << S("07") << S("07");
        QTest::newRow("12") << S("12") << S("12");
        // Three digits are refused, not cut: the code has exactly two characters.
        QTest::newRow("123") << S("123") << QString();
        QTest::newRow("0") << S("0") << QString();
        QTest::newRow("letras") << S("a1") << QString();
        // The code becomes part of file and folder names, so text that means something in a path
        // must give no code at all.
        QTest::newRow("camino") << S("../") << QString();
    }
    void codigos() {
        QFETCH(QString, id);
        QFETCH(QString, codigo);
        QCOMPARE(fCodigoFicheroExplotacion(id), codigo);
        // The way back drops the zero: "07" becomes 7 and then "7", so "7" and "07" are the same
        // farm. A refused identifier gives an empty result in both functions.
        QCOMPARE(fIdExplotacion(id), codigo.isEmpty() ? QString() : QString::number(codigo.toInt()));
    }

    void existenBases() {
        clsMensajesGuion guion;
        QVERIFY(fExisteBaseExplotacion(S("99")));
        QVERIFY(!fExisteBaseExplotacion(S("9")));  // only the two-character code names the file
        clsAvisos avisos;
        // An empty list has nothing missing, so the answer is yes and no notice is left, which is
        // checked a few lines below.
        QVERIFY(fExistenBasesExplotacion(QStringList{}, avisos));
        clsConexionBD f03;
        // A database without tables is enough here, since the check asks whether the base exists
        // and not what it holds. It is closed again at once.
        QVERIFY(f03.fCreaBD(m_datos->fRuta(S("Fiches03.db"))));
        f03.pCierraBD();
        // The codes sit in column 1 and column 0 stays empty, so the test also shows that the
        // column argument is respected.
        QStandardItemModel grid(3, 2);
        // 03 exists and appears twice, 07 is missing, so the notice must name 07 alone.
        const char* filas[] = {"03", "03", "07"};
        for (int i = 0; i < 3; ++i) grid.setItem(i, 1, new QStandardItem(S(filas[i])));
        // The starting point for the count below: the notices must be empty before the failing
        // call, or the size of 1 would prove nothing.
        QVERIFY(avisos.fVacio());
        QVERIFY(!fExistenBasesExplotacion(grid, 1, avisos));
        // the core shows nothing: the notice is handed back
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(avisos.fAvisos().size(), 1);
        // Taking the notices also empties the list, which the last check of this test relies on.
        // The first one is copied out, as the returned list lives only until the end of the
        // statement.
        const clsDialogo d = avisos.fSuelta().first();
        QCOMPARE(d.mensaje, S("Las siguientes explotaciones no se encuentran: 07"));
        QCOMPARE(d.titulo, S("No se encontro explotación"));
        QCOMPARE(d.texto, S("La operacion será cancelada"));
        QCOMPARE(d.icono, Icono::Aviso);
        // Now the three rows say 03, so the same model passes and adds no notice.
        grid.item(2, 1)->setText(S("03"));
        QVERIFY(fExistenBasesExplotacion(grid, 1, avisos));
        QVERIFY(avisos.fVacio());
    }

    void opciones() {
        QString mensaje;
        // The allowed values and their descriptions come from one option text, and the message of
        // a refusal is built from it, as the next lines show with X.
        QVERIFY(fCompruebaOpcion(S(kOpcionesSexoExplotacion), S("H"), mensaje));
        QVERIFY(!fCompruebaOpcion(S(kOpcionesSexoExplotacion), S("X"), mensaje));
        QCOMPARE(mensaje, S("Debe ser : M=MACHOS  ó H=HEMBRAS  ó A=AMBOS "));
        // The help text lists the same kind of options with other separators than the refusal
        // message, and its closing space belongs to it.
        QCOMPARE(fAyudaOpciones(S(kOpcionesCertificacion)), S("S=SI  / N=NO "));
    }

    void nuevaExplotacion() {
        clsMensajesGuion guion;
        clsAvisos avisos;
        // Number "7" in the row and code "07" beside it must end up as one farm. The result must
        // be silent: no message box and no notice handed back.
        QVERIFY(fCreaExplotacion(fFila(S("7"), S("SIETE")), S("07"), 1, 0, 0, avisos));
        QVERIFY(guion.dialogos().isEmpty());
        QVERIFY(avisos.fVacio());
        pHay07();
        // The row in this table does not start blank. The count is 1 only if a single row holds
        // the four starting values together, and they are compared as text.
        QCOMPARE(fCuenta(gConTablas(), S("SELECT count(*) FROM TramosAltBaja WHERE Explotacion = '07' AND ContaAlta = '12' "
                                         "AND ContaBaja = '22' AND ContaReten = '2' AND ContaCerti = '3'")),
                 1);
        // Here fCuenta reads the column itself and not a count: the last sheet of a new farm is 1.
        QCOMPARE(fCuenta(gConTablas(), S("SELECT UltHoja FROM ContadorHojas WHERE Explotacion = '07'")), 1);
        clsConexionBD nueva;
        // A connection of its own, so the session's connection stays on farm 99 while the new file
        // is looked at.
        QVERIFY(nueva.fAbreBD(m_datos->fRuta(S("Fiches07.db"))));
        // at the current layout from the start: every table, column and index of the working farm
        // (upgraded when it was opened) is in the new file before it is ever opened
        const auto fDisposicion = [](const clsConexionBD& con) {
            QStringList r;
            for (const QString& t : fTablasBD(con)) {
                QStringList columnas, indices;
                for (const clsColumnaBD& c : fColumnasBD(con, t)) columnas << c.nombre.toLower();
                // The fields inside an index keep their order, as (a,b) and (b,a) are different
                // indexes; only the list of indexes is sorted.
                for (const clsIndiceBD& i : fIndicesBD(con, t)) indices << i.nombre.toLower() + S("(") + i.campos.join(S(",")).toLower() + S(")");
                columnas.sort();
                indices.sort();
                r << t.toLower() + S(": ") + columnas.join(S(" ")) + S(" | ") + indices.join(S(" "));
            }
            r.sort();
            return r;
        };
        clsConexionBD trabajo;
        QVERIFY(trabajo.fAbreBD(m_datos->fRuta(S("Fiches99.db"))));
        const QStringList esperada = fDisposicion(trabajo);
        trabajo.pCierraBD();
        const QStringList hecha = fDisposicion(nueva);
        // Guards the comparison: if the reading gave nothing for both files, two empty lists would
        // match.
        QVERIFY(esperada.size() > 80);
        // Each expected line must be found, and the failure prints the table concerned. The equal
        // size checked next then rules out extra tables in the new file.
        for (const QString& t : esperada) QVERIFY2(hecha.contains(t), qPrintable(t));
        QCOMPARE(hecha.size(), esperada.size());
        nueva.pCierraBD();
        QVERIFY(gConFiches().mBaseDatos().endsWith(S("Fiches99.db"), Qt::CaseInsensitive));
    }

    // Each step of a new farm failing in turn: a clear message and nothing of the farm left.
    void nuevaExplotacionQueFalla_data() {
        // `paso` picks the obstacle set up in the test, and `mensaje` is a fragment that the one
        // notice must contain.
        QTest::addColumn<QString>("paso");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("fila") << S("fila") << S("Clave ya existe");
        QTest::newRow("fichero") << S("fichero") << S("ya existe");
        QTest::newRow("contador") << S("contador") << S("Error en tabla de contadores de Certificación");
        QTest::newRow("carpeta") << S("carpeta") << S("No se ha podido crear la carpeta");
        // The same text as for the farm's row: in both cases a row with that key is already there,
        // only in another table.
        QTest::newRow("tramos") << S("tramos") << S("Clave ya existe");
    }
    void nuevaExplotacionQueFalla() {
        QFETCH(QString, paso);
        QFETCH(QString, mensaje);
        QString contadorPrevio;
        bool ficheroPrevio = false;
        if (paso == QLatin1String("fila")) {
            // a row of Id 7 is there: the farm is refused before its file is made
            QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES ('7', 'OTRA')")));
        } else if (paso == QLatin1String("fichero")) {
            // The file gets a table of its own, Prueba, by which it can be recognised afterwards.
            clsConexionBD f;
            QVERIFY(f.fCreaBD(m_datos->fRuta(S("Fiches07.db"))));
            QVERIFY(f.fEjecuta(S("CREATE TABLE Prueba (a INTEGER)")));
            f.pCierraBD();
            ficheroPrevio = true;
        } else if (paso == QLatin1String("contador")) {
            // The new farm's own insert then meets this row. The name is remembered so that
            // pNadaDe07 expects this one row to remain.
            QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ContaCerti (Explotacion, UltCerti) VALUES ('07', '00042')")));
            contadorPrevio = S("ContaCerti");
        } else if (paso == QLatin1String("carpeta")) {
            QFile estorbo(fDatos().filePath(S("PrimasSa/07")));  // a file where a folder must go
            // Opening for writing creates the empty file, but QFile makes no folders, so PrimasSa
            // has to exist from the installation.
            QVERIFY(estorbo.open(QIODevice::WriteOnly));
            estorbo.close();
        } else {
            QVERIFY(gConTablas().fEjecuta(S("INSERT INTO TramosAltBaja (Explotacion, ContaAlta, ContaBaja) VALUES ('07', '1', '1')")));
            contadorPrevio = S("TramosAltBaja");
        }
        clsMensajesGuion guion;
        // Whatever box the failing step shows is answered, as the error can come in a box or in
        // `avisos`, depending on the step.
        guion.pRespondeSiempre(Boton::Aceptar);
        clsAvisos avisos;
        QVERIFY(!fCreaExplotacion(fFila(S("7"), S("SIETE")), S("07"), 1, 0, 0, avisos));
        // told once: by the save's notice, or by the making of the file (which still tells its own)
        QStringList dichos;
        // Both ways of telling are joined into one list, so an error told twice, once in each way,
        // gives 2 and fails.
        for (const clsDialogo& d : guion.dialogos() + avisos.fAvisos()) dichos << d.mensaje + S(" / ") + d.texto;
        QCOMPARE(dichos.size(), 1);
        QVERIFY2(dichos.first().contains(mensaje), qPrintable(dichos.first()));
        // The row with Id 7 belongs to the test, so it is deleted before pNadaDe07, which expects
        // none. The file is checked first, as this refusal has to come before any file is made.
        if (paso == QLatin1String("fila")) {
            QVERIFY(!QFileInfo::exists(m_datos->fRuta(S("Fiches07.db"))));
            QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = '7'")));
        }
        // Takes the obstacle away before pNadaDe07, for which it would count as an existing
        // folder. QFile::remove works on files only, so success also shows that it was not
        // replaced by a folder.
        if (paso == QLatin1String("carpeta")) QVERIFY(QFile::remove(fDatos().filePath(S("PrimasSa/07"))));
        pNadaDe07(ficheroPrevio, contadorPrevio);
        if (ficheroPrevio) {
            // the file that was there is kept as it was
            clsConexionBD f;
            // Prueba still there and Ganado absent together show that the old file was neither
            // replaced nor filled with the farm's tables.
            QVERIFY(f.fAbreBD(m_datos->fRuta(S("Fiches07.db"))));
            QVERIFY(f.fExisteTabla(S("Prueba")));
            QVERIFY(!f.fExisteTabla(S("Ganado")));
        }
    }

    // A data folder where no file can be made: a clear message and nothing half-made.
    void carpetaSoloLectura() {
        // Kept to be put back later, since the folder has to be writable again for the rest of the
        // run.
        QFile::Permissions antes = QFile::permissions(m_datos->fCarpeta());
        // Read and execute without write: the folder can still be entered and its files found, but
        // no new file can be made in it.
        QVERIFY(QFile::setPermissions(m_datos->fCarpeta(), QFile::ReadOwner | QFile::ExeOwner));
        QFile prueba(fDatos().filePath(S("prueba.txt")));
        // Tries the restriction out instead of trusting it, because a user such as root is not
        // held by permission bits.
        const bool escribible = prueba.open(QIODevice::WriteOnly);
        if (escribible) {
            prueba.close();
            prueba.remove();
            // Restored before the skip, because QSKIP leaves the function at once.
            QFile::setPermissions(m_datos->fCarpeta(), antes);
            QSKIP("the data folder stays writable for this user (root)");
        }
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        clsAvisos avisos;
        const bool creada = fCreaExplotacion(fFila(S("7"), S("SIETE")), S("07"), 1, 0, 0, avisos);
        // The permissions go back before any check, as a failing check returns from the test and
        // would leave the folder read-only.
        QFile::setPermissions(m_datos->fCarpeta(), antes);
        QVERIFY(!creada);
        const QList<clsDialogo> dichos = guion.dialogos() + avisos.fAvisos();
        // As with the other failing steps, the two ways of telling together must hold exactly one
        // message.
        QCOMPARE(dichos.size(), 1);
        QCOMPARE(dichos.first().titulo, S("ERROR"));
        pNadaDe07();
    }

    // The new farm becomes the working farm and back.
    void cambioALaNueva() {
        clsAvisos avisos;
        {
            // Lives only in this block, so the creation has its own script and the one made below
            // starts without any dialogs.
            clsMensajesGuion guion;
            QVERIFY(fCreaExplotacion(fFila(S("12"), S("DOCE")), S("12"), 1, 0, 0, avisos));
        }
        clsMensajesGuion guion;
        // gConfiguracion() is changed in place: the checks below read the new code from it, and
        // the session's connection must have moved to the file of farm 12.
        QVERIFY(fCambiaExplotacion(m_datos->fCarpeta(), S("12"), gConfiguracion(), S("DOCE"), avisos));
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        QCOMPARE(gConfiguracion().Explotacion, S("12"));
        QVERIFY(gRutaFiches().endsWith(S("Fiches12.db")));
        QVERIFY(gConFiches().fExisteTabla(S("Ganado")));
        QVERIFY(gConFiches().fExisteTabla(S("CCabeGan")));
        // The way back is not only checked for itself: the working farm cannot be deleted, so farm
        // 12 has to stop being it first.
        QVERIFY(fCambiaExplotacion(m_datos->fCarpeta(), S("99"), gConfiguracion(), S("EXPLOTACIÓN 99"), avisos));
        QVERIFY(avisos.fVacio());
        QCOMPARE(gConfiguracion().Explotacion, S("99"));
        // farm 12 is not the working farm any more and can go
        clsPreguntasPrueba preguntas;
        // One answer for each of the two questions the deletion puts.
        preguntas.respuestas = {Boton::Si, Boton::Si};
        QVERIFY(pBorraExplotacion(S("12"), S("ES0700001"), preguntas, avisos));
        QVERIFY(avisos.fVacio());
        QVERIFY(!fExisteBaseExplotacion(S("12")));
    }

    // On the server back-end the farm's "file" is a schema of the database: a new farm makes
    // it, a failed one leaves none, and the deletion keeps it (as on the original server).
    void servidor() {
        if (!clsDatosPrueba::fHayServidor()) QSKIP("PRADOMAR_TEST_PG is not set: no server back-end test");
        // init() has already opened an installation of the default kind. It is closed by hand
        // before the server one replaces it, and QtTest calls cleanup() again at the end for the
        // second.
        cleanup();
        m_datos = std::make_unique<clsDatosPrueba>(MotorBD::PostgreSQL);
        QVERIFY2(m_datos->fValida(), qPrintable(m_datos->fError()));
        QVERIFY(m_datos->fInstala());
        QVERIFY(m_datos->fAbreSesion(S("99")));
        clsMensajesGuion guion;
        clsAvisos avisos;
        QVERIFY(!fExisteBaseExplotacion(S("07")));
        QVERIFY2(fCreaExplotacion(fFila(S("7"), S("SIETE")), S("07"), 1, 0, 0, avisos), qPrintable(guion.textos().join(S("|"))));
        QVERIFY(fExisteBaseExplotacion(S("07")));
        QCOMPARE(fCuenta(gConTablas(), S("SELECT count(*) FROM TramosAltBaja WHERE Explotacion = '07'")), 1);
        // farm 08 whose certificate counter is there already: nothing of it stays
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ContaCerti (Explotacion, UltCerti) VALUES ('08', '00042')")));
        guion.pRespondeSiempre(Boton::Aceptar);
        // Creation fails at the certificate counter. The checks that follow want the schema, the
        // farm's row and the sheet counter gone, and the test's own ContaCerti row still counted
        // as 1.
        QVERIFY(!fCreaExplotacion(fFila(S("8"), S("OCHO")), S("08"), 1, 0, 0, avisos));
        QVERIFY(!fExisteBaseExplotacion(S("08")));
        QCOMPARE(fCuenta(gConEmpresas(), S("SELECT count(*) FROM Explotaciones WHERE Id = '8'")), 0);
        QCOMPARE(fCuenta(gConTablas(), S("SELECT count(*) FROM ContadorHojas WHERE Explotacion = '08'")), 0);
        QCOMPARE(fCuenta(gConTablas(), S("SELECT count(*) FROM ContaCerti WHERE Explotacion = '08'")), 1);
        // The failed attempt has left its message in one of the two places. Both are emptied here
        // because the deletion below must end with both empty.
        guion.pLimpia();
        avisos.fSuelta();
        clsPreguntasPrueba preguntas;
        preguntas.respuestas = {Boton::Si, Boton::Si};
        QVERIFY(pBorraExplotacion(S("7"), S("ES0700001"), preguntas, avisos));
        QCOMPARE(preguntas.puestas.size(), 2);
        QVERIFY2(guion.dialogos().isEmpty() && avisos.fVacio(), qPrintable(guion.textos().join(S("|"))));
        // The row and the counter go as they do with files. The schema is left out of the checks
        // because it stays.
        QCOMPARE(fCuenta(gConEmpresas(), S("SELECT count(*) FROM Explotaciones WHERE Id = '7'")), 0);
        QCOMPARE(fCuenta(gConTablas(), S("SELECT count(*) FROM ContadorHojas WHERE Explotacion = '07'")), 0);
    }

    // The deletion asks first and only then removes: No at any question changes nothing.
    void borrar_data() {
        // The length of the answer list is also the number of questions expected, so "no" allows
        // one question and the other two rows need both.
        QTest::addColumn<QList<int>>("respuestas");
        QTest::addColumn<bool>("borrada");
        QTest::newRow("no") << QList<int>{Boton::No} << false;
        QTest::newRow("si-no") << QList<int>{Boton::Si, Boton::No} << false;
        QTest::newRow("si-si") << QList<int>{Boton::Si, Boton::Si} << true;
    }
    void borrar() {
        QFETCH(QList<int>, respuestas);
        QFETCH(bool, borrada);
        clsAvisos avisos;
        {
            // Keeps the script for the creation apart from the one that watches the deletion.
            clsMensajesGuion guion;
            QVERIFY(fCreaExplotacion(fFila(S("7"), S("SIETE")), S("07"), 1, 0, 0, avisos));
        }
        // A file inside the folder makes the deletion deal with a folder that is not empty.
        QFile prima(fDatos().filePath(S("PrimasSa/07/EXP001.TXT")));
        QVERIFY(prima.open(QIODevice::WriteOnly));
        prima.close();
        clsMensajesGuion guion;
        clsPreguntasPrueba preguntas;
        preguntas.respuestas = respuestas;
        // The result says whether the farm was deleted, so it is false after a No. That is no
        // error: the next two checks want neither a box nor a notice.
        QCOMPARE(pBorraExplotacion(S("7"), S("ES0700001"), preguntas, avisos), borrada);
        QVERIFY(guion.dialogos().isEmpty());
        QVERIFY(avisos.fVacio());
        // After a first No the second question must not be put.
        QCOMPARE(preguntas.puestas.size(), respuestas.size());
        // The first question shows the number as given, 7, with the official code after a carriage
        // return; the second one shows the two-digit code 07.
        QCOMPARE(preguntas.puestas.first().mensaje, S("¿  DESEA ELIMINAR LA EXPLOTACION: \r7, ES0700001  ?"));
        QCOMPARE(preguntas.puestas.first().texto, S("¿Eliminar Explotacion?"));
        QCOMPARE(preguntas.puestas.first().titulo, S("ATENCIÓN"));
        QCOMPARE(preguntas.puestas.first().icono, Icono::Aviso);
        // The second question exists only in the rows with two answers, so its text cannot be read
        // in the row "no".
        if (respuestas.size() > 1)
            QCOMPARE(preguntas.puestas[1].mensaje,
                     S("Desea realmente Borrar la Explotación 07. Recuerde que al Borrar la Explotación Borra también  el "
                       "Censo de la Explotación."));
        if (borrada)
            pNadaDe07();
        else
            pHay07();
    }

    void borrarExplotacionActiva() {
        clsMensajesGuion guion;
        clsPreguntasPrueba preguntas;
        // A single answer is enough: the refusal comes after the first question and in place of
        // the second.
        preguntas.respuestas = {Boton::Si};
        clsAvisos avisos;
        QVERIFY(!pBorraExplotacion(S("99"), QString(), preguntas, avisos));
        QCOMPARE(preguntas.puestas.size(), 1);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(avisos.fAvisos().size(), 1);
        QCOMPARE(avisos.fAvisos().first().mensaje, S("No se puede borrar la Base de Datos Fiches99 por ser la Empresa Activa."));
        QCOMPARE(avisos.fAvisos().first().titulo, S("ERROR"));
        // The refusal must come before anything is removed, so the row, the file and a counter of
        // farm 99 are looked at one by one.
        QCOMPARE(fCuenta(gConEmpresas(), S("SELECT count(*) FROM Explotaciones WHERE Id = '99'")), 1);
        QVERIFY(QFileInfo::exists(m_datos->fRuta(S("Fiches99.db"))));
        QCOMPARE(fCuenta(gConTablas(), S("SELECT count(*) FROM ContadorHojas WHERE Explotacion = '99'")), 1);
    }

    // pBorraCarpeta must refuse a path that leads out of the data folder, by going up or by being
    // absolute. The file inside shows that the folder was not emptied either.
    void carpetaFueraDeDatos() {
        QTemporaryDir fuera;
        QFile f(QDir(fuera.path()).filePath(S("x.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(!pBorraCarpeta(S("../") + QFileInfo(fuera.path()).fileName()));
        QVERIFY(!pBorraCarpeta(fuera.path()));
        QVERIFY(QFileInfo::exists(f.fileName()));
    }

    // A user's path on the real windows: a new farm from the list, its window's lists and
    // checks, then the farm edited and deleted.
    void ventanas() {
        // the farm units of the shared-tables file
        const MotorBD motor = gConTablas().fMotor();
        // The columns are defined through fDefinicionColumna with the connection's own engine, so
        // the statement suits whichever one it is.
        if (!gConTablas().fExisteTabla(S("Granjas")))
            QVERIFY(gConTablas().fEjecuta(S("CREATE TABLE Granjas (") + fDefinicionColumna(motor, S("Codigo"), TipoJet::Texto, 4) +
                                          S(", ") + fDefinicionColumna(motor, S("Descripcion"), TipoJet::Texto, 40) + S(")")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Granjas (Codigo, Descripcion) VALUES ('G1', 'NAVE 1')")));
        pRegistraVentanasExplotaciones();
        QVERIFY(clsRegistroVentanas::fRegistrada(S("frmConsExplota")));
        clsPeticionVentana p;
        p.ventana = S("frmConsExplota");
        std::unique_ptr<QObject> objeto(clsRegistroVentanas::fCrea(p));
        auto* lista = qobject_cast<frmConsExplota*>(objeto.get());
        QVERIFY(lista);
        lista->show();
        QCOMPARE(lista->elGrid->fModelo()->fColumnas().size(), 7);
        QCOMPARE(lista->elGrid->fModelo()->fNumFilas(), 1);
        QCOMPARE(lista->elGrid->fModelo()->fTexto(0, 0), S("99"));

        clsMensajesGuion guion;
        // Runs the panel's item directly, without the mouse. The later tests click it.
        lista->TaskPanel->pPulsa(0, 1);  // "Nuevo"
        // The farm window deletes itself after a save, and the QPointer then turns null; that is
        // what the waits for `!ficha` look at.
        QPointer<frmExplotacion> ficha = lista->fFicha();
        QVERIFY(ficha);
        QVERIFY(QTest::qWaitForWindowExposed(ficha));
        // Loading ends only after the window is shown, so its fields and lists are not looked at
        // before this.
        QTRY_VERIFY(!ficha->PrimeraVez);
        // The list is locked while the farm window is open and must be usable again once it is
        // gone.
        QVERIFY(!lista->isEnabled());
        // The values a new farm starts with, before the user has touched anything.
        QCOMPARE(ficha->CmbFormato->currentText(), S("01 | Junta de Extremadura"));
        QCOMPARE(ficha->cmbLibro->currentText(), S("Cebo"));
        QVERIFY(!ficha->Campo[17]->isEnabled());

        // bad values first
        guion.pEncolaVarias(3, Boton::Aceptar);
        ficha->Campo[0]->setText(S("123"));
        bool ack = true;
        // The check is called as the window does on leaving a field, by event name and field
        // index. It reports through `ack`, where false means that the value was refused.
        ficha->LPVerifCampo(S("LostFocus"), 0, ack);
        QVERIFY(!ack);
        ficha->Campo[0]->setText(S("99"));
        ficha->LPVerifCampo(S("LostFocus"), 0, ack);
        QVERIFY(!ack);
        ficha->Campo[34]->setText(S("x"));
        ficha->LPVerifCampo(S("Actua"), 34, ack);
        QVERIFY(!ack);
        // A code that is not valid (123) and one that is taken (99) get the same text; the third
        // message comes from the option list of the field.
        QCOMPARE(guion.textos(), (QStringList{S("Este código ya existe"), S("Este código ya existe"),
                                              S("Debe ser : M=MACHOS  ó H=HEMBRAS  ó A=AMBOS ")}));
        guion.pLimpia();
        // Emptied, because the refused X would still be there when the farm is saved.
        ficha->Campo[34]->clear();

        // farm 12, typed as "12", on the real fields
        ficha->Campo[0]->clear();
        ficha->Campo[0]->setFocus();
        QTest::keyClicks(ficha->Campo[0], S("12"));
        QTest::keyClick(ficha->Campo[0], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ficha->Campo[1]);
        // Typed in small letters on purpose; the row read back below must hold ES120000001.
        QTest::keyClicks(ficha->Campo[1], S("es120000001"));
        QTest::keyClick(ficha->Campo[1], Qt::Key_Return);
        QTest::keyClicks(ficha->Campo[2], S("Doce"));
        ficha->Campo[43]->setText(S("g1"));
        // Enter on the last field of a page opens the next page; Up on the first one goes back
        ficha->Campo[14]->setFocus();
        QTest::keyClick(ficha->Campo[14], Qt::Key_Return);
        // The page and the focus are checked together each time, as turning the page without
        // moving the focus would leave the keys on a hidden field.
        QCOMPARE(ficha->XpTab1->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), ficha->Campo[25]);
        QTest::keyClick(ficha->Campo[25], Qt::Key_Up);
        QCOMPARE(ficha->XpTab1->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), ficha->Campo[14]);
        ficha->Campo[31]->setFocus();
        ficha->pMuestraPagina(1);
        QTest::keyClick(ficha->Campo[31], Qt::Key_Down);
        QCOMPARE(ficha->XpTab1->currentIndex(), 2);
        QCOMPARE(QApplication::focusWidget(), ficha->Campo[32]);
        QTest::keyClick(ficha->Campo[32], Qt::Key_Return);
        QTest::keyClick(ficha->Campo[33], Qt::Key_Return);
        QCOMPARE(ficha->XpTab1->currentIndex(), 3);
        // The last page begins with a drop-down list and not with a text field, so the focus must
        // land there.
        QCOMPARE(QApplication::focusWidget(), ficha->cmbEspecie);
        QVERIFY(guion.dialogos().isEmpty());
        ficha->pMuestraPagina(3);
        ficha->Campo[37]->setText(S("1500"));
        ficha->CmbFormato->setCurrentIndex(2);
        ficha->cmbLibro->setCurrentIndex(1);
        ficha->cmbEspecie->setCurrentIndex(1);
        // Switched on, off and on again: the last state is the one that counts, and the stored
        // value must be S.
        ficha->chkCertifica->setChecked(true);
        ficha->chkCertifica->setChecked(false);
        ficha->chkCertifica->setChecked(true);
        ficha->LPBoton(2);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        // The window goes away through the event loop after the save, so it is waited for and not
        // checked at once.
        QTRY_VERIFY(!ficha);
        QVERIFY(lista->isEnabled());
        QCOMPARE(lista->elGrid->fModelo()->fNumFilas(), 2);
        QVector<QVector<QVariant>> m;
        long n = 0;
        // The columns are read back by position, in the order of this SELECT: m[0][7] is TipoLibro
        // and m[0][10] is Granja.
        QVERIFY(gConEmpresas().fDameMatriz(
            S("SELECT Id, Codigo_oficial, Nombre, Comunidad, FormatoLibro, AltaBajaSN, CertificaSN, TipoLibro, Plazas, "
              "Especie, Granja, UltimoNumeroPagina FROM Explotaciones WHERE Id = '12'"),
            m, n));
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0][0].toString(), S("12"));
        QCOMPARE(m[0][1].toString(), S("ES120000001"));
        QCOMPARE(m[0][2].toString(), S("DOCE"));
        QCOMPARE(m[0][3].toString(), S("2"));
        QCOMPARE(m[0][4].toString(), S("N"));
        QCOMPARE(m[0][5].toString(), S("S"));
        QCOMPARE(m[0][6].toString(), S("S"));
        // A is what the second entry of cmbLibro is stored as; when the farm is edited below, the
        // same value shows as "No Reproductor".
        QCOMPARE(m[0][7].toString(), S("A"));
        QCOMPARE(m[0][8].toDouble(), 1500.0);
        QCOMPARE(m[0][9].toString(), S("01 BOVINO"));  // every field is kept in capitals
        QCOMPARE(m[0][10].toString(), S("G1"));
        // The test typed no page number: 1 is what a new farm gets by itself.
        QCOMPARE(m[0][11].toDouble(), 1.0);
        QVERIFY(fExisteBaseExplotacion(S("12")));

        // edit it: the code cannot change, the lists show the stored values
        int fila12 = lista->elGrid->fModelo()->fTexto(0, 0) == QLatin1String("12") ? 0 : 1;
        // The row of farm 12 is looked up, not assumed. With two rows in the list it is the first
        // or else the second.
        lista->elGrid->pSeleccionaFila(fila12);
        lista->pAccion(2);
        ficha = lista->fFicha();
        QVERIFY(ficha);
        QTRY_VERIFY(!ficha->PrimeraVez);
        QVERIFY(!ficha->Campo[0]->isEnabled());
        // With the code disabled, the first field that can take the focus is the official code.
        QCOMPARE(QApplication::focusWidget(), ficha->Campo[1]);
        QCOMPARE(ficha->Campo[2]->text(), S("DOCE"));
        QCOMPARE(ficha->CmbFormato->currentIndex(), 2);
        QCOMPARE(ficha->cmbLibro->currentText(), S("No Reproductor"));
        QCOMPARE(ficha->cmbEspecie->currentIndex(), 1);
        QVERIFY(ficha->chkCertifica->isChecked());
        // The stored number 1500 is shown with a thousands separator, so the text differs from
        // what was typed.
        QCOMPARE(ficha->Campo[37]->text(), S("1,500"));
        ficha->Campo[2]->setText(S("Doce bis"));
        // the save tells the main window, whose caption shows the farm's name
        QStringList nombresAlGrabar;
        // The hook reads the name from the table at the moment it is called, so it shows that the
        // row was already written when the main window is told.
        gEnganches().pExplotacionGrabada = [&nombresAlGrabar] {
            QString nombre;
            gConEmpresas().fDameValor(S("SELECT Nombre FROM Explotaciones WHERE Id = '12'"), nombre);
            nombresAlGrabar << nombre;
        };
        ficha->LPBoton(2);
        // Taken off straight after the save, because the function holds a reference to a local
        // list that ends with this test.
        gEnganches().pExplotacionGrabada = nullptr;
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        QTRY_VERIFY(!ficha);
        QCOMPARE(fCuenta(gConEmpresas(), S("SELECT count(*) FROM Explotaciones WHERE Nombre = 'DOCE BIS'")), 1);
        // A list of exactly one name also shows that the hook ran once and not twice.
        QCOMPARE(nombresAlGrabar, QStringList{S("DOCE BIS")});

        // delete it from the list: No once, then Yes twice
        fila12 = lista->elGrid->fModelo()->fTexto(0, 0) == QLatin1String("12") ? 0 : 1;
        lista->elGrid->pSeleccionaFila(fila12);
        // One No ends the deletion at its first question, so no second answer is queued.
        guion.pEncola(Boton::No);
        lista->pAccion(3);
        QCOMPARE(lista->elGrid->fModelo()->fNumFilas(), 2);
        QVERIFY(fExisteBaseExplotacion(S("12")));
        // Selected again, since the action works on the current row and the list may have been
        // reloaded.
        lista->elGrid->pSeleccionaFila(fila12);
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Si);
        lista->pAccion(3);
        QCOMPARE(lista->elGrid->fModelo()->fNumFilas(), 1);
        QVERIFY(!fExisteBaseExplotacion(S("12")));
        QVERIFY(!fDatos().exists(S("PrimasMa/12")));
        QCOMPARE(fCuenta(gConTablas(), S("SELECT count(*) FROM ContadorHojas WHERE Explotacion = '12'")), 0);
        lista->close();
        // Gives up ownership after the close, so the pointer does not touch the window when the
        // test ends.
        objeto.release();
    }

    // The working farm renamed in its window by keys and clicks: the session's name and the
    // caption hook take the new name at once, and so does the list.
    void renombrarLaDeTrabajo() {
        int avisos = 0;
        QString nombreAlAvisar;
        // Notes the session's name from inside the hook, so the test can tell that the name was
        // changed before the caption was told.
        gEnganches().pSesionCambiada = [&] {
            ++avisos;
            nombreAlAvisar = gConfiguracion().NombreExplotacion;
        };
        std::unique_ptr<QObject> objeto;
        frmConsExplota* lista = fMuestraLista(objeto);
        QVERIFY(lista);
        // The name cell of the first row, farm 99, which is the only one. The clicks go to the
        // grid's viewport, because that is the widget whose coordinates the rectangle uses and
        // which receives the mouse.
        const QRect celda = lista->elGrid->visualRect(lista->elGrid->model()->index(0, 2));
        QVERIFY(celda.isValid());
        QTest::mouseClick(lista->elGrid->viewport(), Qt::LeftButton, {}, celda.center());
        // A double click on the row opens the farm for editing, without the side panel.
        QTest::mouseDClick(lista->elGrid->viewport(), Qt::LeftButton, {}, celda.center());
        QPointer<frmExplotacion> ficha = lista->fFicha();
        QVERIFY(ficha);
        QTRY_VERIFY(!ficha->PrimeraVez);
        // The cast is needed because the comparison macro wants both sides to be of the same type.
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(ficha->Campo[1]));
        usuario::pTeclea(S("ES990000000001"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(ficha->Campo[2]));
        usuario::pTeclea(S("Finca La Dehesa"));
        // Made just before the save, so what it holds comes from the save alone.
        clsMensajesGuion guion;
        usuario::pClic(ficha->Boton[2]);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        QTRY_VERIFY(!ficha);
        // Typed as "Finca La Dehesa": the capitals show that the session takes the name as it is
        // stored.
        QCOMPARE(gConfiguracion().NombreExplotacion, S("FINCA LA DEHESA"));
        QCOMPARE(avisos, 1);
        QCOMPARE(nombreAlAvisar, S("FINCA LA DEHESA"));
        QCOMPARE(lista->elGrid->fModelo()->fTexto(0, 2), S("FINCA LA DEHESA"));
        // The hook captures locals of this test by reference, so it must be gone before they are.
        gEnganches().pSesionCambiada = nullptr;
        lista->close();
        objeto.release();
    }

    // A new farm typed as "07" by keys and clicks: its number without the leading zero in the
    // farms table, its code "07" for its file, folders and counters.
    void nuevaDeUnaCifra() {
        // The unit typed below has to exist for the save to go through without a question; other
        // units may stay.
        pGranjas({"G1"}, false);
        std::unique_ptr<QObject> objeto;
        frmConsExplota* lista = fMuestraLista(objeto);
        QVERIFY(lista);
        QPointer<frmExplotacion> ficha = fFichaNueva(lista);
        QVERIFY(ficha);
        usuario::pTeclea(S("07"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(ficha->Campo[1]));
        usuario::pTeclea(S("ES070000000007"));
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTeclea(S("Siete"));
        usuario::pClic(ficha->Campo[43]);
        usuario::pTeclea(S("G1"));
        usuario::pTecla(Qt::Key_Tab);
        clsMensajesGuion guion;
        usuario::pClic(ficha->Boton[2]);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        QTRY_VERIFY(!ficha);
        // Checks the number '7' in the farms table together with the code '07' in the counters,
        // the file and the folders.
        pHay07();
        // A row under '07' would be the same farm with its zero kept, which no other part of the
        // program would find as '7'.
        QCOMPARE(fCuenta(gConEmpresas(), S("SELECT count(*) FROM Explotaciones WHERE Id = '07'")), 0);
        lista->close();
        objeto.release();
    }

    // The holder's page reached by a click on its tab from the code field: no question, the
    // code checked; a wrong tax number warned beside its field without a message box, which
    // would take the keys typed into the name meanwhile; the name stored whole.
    void paginaTitular() {
        pGranjas({"G1"}, true);
        std::unique_ptr<QObject> objeto;
        frmConsExplota* lista = fMuestraLista(objeto);
        QVERIFY(lista);
        QPointer<frmExplotacion> ficha = fFichaNueva(lista);
        QVERIFY(ficha);
        clsMensajesGuion guion;
        usuario::clsTeclaFinal teclaFinal;
        QTabBar* pestanas = ficha->XpTab1->tabBar();
        // the code of a farm that exists: refused on the way, back on the farm's page in the code
        usuario::pTeclea(S("99"));
        // Queued before the click, as the box can come up while the click is still being handled.
        guion.pEncola(Boton::Aceptar);
        // The middle of the second tab, clicked as a user does: the code field loses the focus and
        // its check has to run on the way.
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
        QTRY_COMPARE(guion.textos(), QStringList{S("Este código ya existe")});
        // Polled, since the return to the code field may come only after the box is closed.
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(ficha->Campo[0]));
        QCOMPARE(ficha->XpTab1->currentIndex(), 0);
        guion.pLimpia();
        ficha->Campo[0]->clear();
        usuario::pTeclea(S("07"));
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(ficha->Campo[25]));
        QCOMPARE(ficha->XpTab1->currentIndex(), 1);
        QCOMPARE(ficha->fCodigoInterno(), S("07"));  // the code was checked on the way
        usuario::pTeclea(S("B12345678"));  // its check letter is wrong
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(ficha->Campo[26]));
        usuario::pTeclea(S("Juan Gomez"));
        usuario::pTecla(Qt::Key_Tab);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        // The warning belongs to the tax number although the focus is already on the name, which
        // is what lets the typing go on.
        QCOMPARE(gToolTip().fControl(), static_cast<QWidget*>(ficha->Campo[25]));
        QCOMPARE(gToolTip().fTextoMostrado(), S("Cif Empresa Incorrecto"));
        // Complete and in capitals: no key was lost while the warning was shown.
        QCOMPARE(ficha->Campo[26]->text(), S("JUAN GOMEZ"));
        // back to the farm's page for the official code, and the save
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(0).center());
        QCOMPARE(ficha->XpTab1->currentIndex(), 0);
        usuario::pClic(ficha->Campo[1]);
        usuario::pTeclea(S("ES070000000007"));
        ficha->Campo[43]->setText(S("G1"));  // its farm unit: no question of one
        usuario::pClic(ficha->Boton[2]);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        QTRY_VERIFY(!ficha);
        QString titular, cif;
        // Looked up under '7', though 07 was typed.
        QVERIFY(gConEmpresas().fDameValor(S("SELECT NombreTitular FROM Explotaciones WHERE Id = '7'"), titular));
        QCOMPARE(titular, S("JUAN GOMEZ"));
        QVERIFY(gConEmpresas().fDameValor(S("SELECT CIF_Explotacion FROM Explotaciones WHERE Id = '7'"), cif));
        QCOMPARE(cif, S("B12345678"));  // warned, and kept
        lista->close();
        objeto.release();
    }

    // A new farm saved without its farm unit: the one unit there is offered (Yes takes it); with
    // none taken the user is asked whether to save it without one, and No goes back to the field
    // with nothing saved.
    void nuevaSinGranja_data() {
        QTest::addColumn<QStringList>("granjas");
        QTest::addColumn<QList<int>>("respuestas");
        QTest::addColumn<int>("preguntas");
        QTest::addColumn<QString>("guardada");  // the farm unit stored; "-" when nothing is saved
        // Yes to the offered unit settles it, so the second question is not reached.
        QTest::newRow("la unica, aceptada") << QStringList{"G1"} << QList<int>{Boton::Si} << 1 << S("G1");
        // No refuses the offer of G1, and Yes then saves the farm without a unit: two questions
        // and an empty value.
        QTest::newRow("la unica no, sin granja") << QStringList{"G1"} << QList<int>{Boton::No, Boton::Si} << 2 << S("");
        // With two units there is none to offer, so the only question is whether to save without
        // one, and No cancels the save.
        QTest::newRow("dos, vuelve al campo") << QStringList{"G1", "G2"} << QList<int>{Boton::No} << 1 << S("-");
        // Without any unit there is nothing to offer either; the single Yes saves the farm without
        // one.
        QTest::newRow("ninguna, sin granja") << QStringList{} << QList<int>{Boton::Si} << 1 << S("");
    }
    void nuevaSinGranja() {
        QFETCH(QStringList, granjas);
        QFETCH(QList<int>, respuestas);
        QFETCH(int, preguntas);
        QFETCH(QString, guardada);
        pGranjas(granjas, true);
        // Static, so it goes on from row to row: the codes are 30, 31, 32 and 33.
        static int siguiente = 30;  // one farm a row
        const QString codigo = QString::number(siguiente++);
        std::unique_ptr<QObject> objeto;
        frmConsExplota* lista = fMuestraLista(objeto);
        QVERIFY(lista);
        QPointer<frmExplotacion> ficha = fFichaNueva(lista);
        QVERIFY(ficha);
        usuario::pTeclea(codigo);
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTeclea(S("ES0700000000") + codigo);
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTeclea(S("Sin granja"));
        usuario::pTecla(Qt::Key_Tab);
        clsMensajesGuion guion;
        // Queued in the order in which the questions come.
        for (int r : respuestas) guion.pEncola(r);
        usuario::pClic(ficha->Boton[2]);
        QCOMPARE(guion.dialogos().size(), preguntas);
        // Whichever question comes first, it has to say that the farm has no unit.
        QVERIFY(guion.textos().first().contains(S("no tiene Granja")));
        if (guardada == QLatin1String("-")) {
            // After No the window must stay open with the focus on the unit's field, so the user
            // can fill it in. The test then closes it by hand.
            QVERIFY(ficha);
            QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(ficha->Campo[43]));
            QCOMPARE(fCuenta(gConEmpresas(), S("SELECT count(*) FROM Explotaciones WHERE Id = '%1'").arg(codigo)), 0);
            ficha->close();
        } else {
            QTRY_VERIFY(!ficha);
            QString granja;
            QVERIFY(gConEmpresas().fDameValor(S("SELECT Granja FROM Explotaciones WHERE Id = '%1'").arg(codigo), granja));
            // Trimmed, so blanks in the column count as no unit.
            QCOMPARE(granja.trimmed(), guardada);
        }
        lista->close();
        objeto.release();
    }

    // Command 1053: refused while other windows are open, then one list only.
    void comando() {
        pRegistraVentanasExplotaciones();
        clsAnfitrionPrueba anfitrion;
        // The dispatcher keeps a pointer to this local object until another host is installed.
        pInstalaAnfitrion(&anfitrion);
        clsMensajesGuion guion;
        anfitrion.abiertas = 2;
        guion.pEncola(Boton::Aceptar);
        pEjecutaOpcion(1053);
        QCOMPARE(guion.textos(), QStringList{S("Existen pantallas abiertas, no se puede ejecutar la opción")});
        QVERIFY(anfitrion.ventanas.isEmpty());
        anfitrion.abiertas = 1;
        // The first run makes the list and the second must find it and bring it forward: one
        // window in the host's list and one activation.
        pEjecutaOpcion(1053);
        pEjecutaOpcion(1053);
        QCOMPARE(anfitrion.ventanas.size(), 1);
        QCOMPARE(anfitrion.activadas, 1);
        auto* lista = qobject_cast<frmConsExplota*>(anfitrion.ventanas.first().data());
        QVERIFY(lista);
        QCOMPARE(lista->windowTitle(), S("Maestro de Explotaciones"));
        QCOMPARE(lista->elGrid->fModelo()->fNumFilas(), 1);
        // The host only noted the window and nobody else here owns it, so the test deletes it.
        delete lista;
        // Has to come before the end of the test, because the host is a local variable and the
        // dispatcher would be left with a pointer to nothing.
        pInstalaAnfitrion(nullptr);
    }

    // The prints: Annex I-A and the farm sheet by the working farm's region.
    void impresos_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<int>("boton");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("anexo") << S("1") << 1 << S("ANEXO I-A");
        QTest::newRow("ficha") << S("1") << 6 << S("FICHA DE LA EXPLOTACIÓN");
        // The same button as the row before with another region: the sheet's layout depends on the
        // region of the farm.
        QTest::newRow("ficha-cyl") << S("2") << 6 << S("Junta de Castilla y León");
    }
    void impresos() {
        QFETCH(QString, region);
        QFETCH(int, boton);
        QFETCH(QString, titulo);
        // Sets the region under test and a known official code, which is then looked for in the
        // printed text.
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Comunidad = ?, Codigo_oficial = 'ES990000099' WHERE Id = '99'"),
                                        {region}));
        clsMensajesGuion guion;
        auto* ficha = new frmExplotacion;
        // Names the farm before pCarga(), which loads it.
        ficha->laExplo = S("99");
        ficha->pCarga();
        ficha->show();
        QTRY_VERIFY(!ficha->PrimeraVez);
        QTemporaryDir salida;
        // A path without extension: the print goes to this file and adds ".pdf" itself. The
        // temporary folder disappears with the test.
        ficha->mRutaExporta = QDir(salida.path()).filePath(S("impreso"));
        ficha->LPBoton(boton);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        const QString texto = fTextoPdf(ficha->mRutaExporta + S(".pdf"));
        QVERIFY2(texto.contains(titulo), qPrintable(texto));
        // The title alone could come from an empty form; the official code shows that the farm's
        // data was printed.
        QVERIFY(texto.contains(S("ES990000099")));
        ficha->close();

        // the farm list with the working farm's name
        frmConsExplota lista;
        // Loaded without being shown, as printing needs only the rows.
        lista.pCarga();
        lista.mRutaExporta = QDir(salida.path()).filePath(S("lista"));
        lista.pAccion(4);
        const QString listado = fTextoPdf(lista.mRutaExporta + S(".pdf"));
        QVERIFY(listado.contains(S("Maestro de Explotaciones")));
        QVERIFY(listado.contains(S("ES990000099")));
        QVERIFY(guion.dialogos().isEmpty());

        // a list that cannot be written: the window shows the listing's error once, titled "ERROR"
        lista.mRutaExporta = QDir(salida.path()).filePath(S("no/existe/lista"));
        // The path above lies in folders that do not exist, so the print must fail, and its
        // message box needs an answer.
        guion.pEncola(Boton::Aceptar);
        lista.pAccion(4);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(guion.dialogos().first().icono, Icono::Error);
        // Only asked to have some text, as the wording is not fixed here.
        QVERIFY(!guion.dialogos().first().mensaje.isEmpty());
        QVERIFY(!QFileInfo::exists(lista.mRutaExporta + S(".pdf")));
    }
};

QTEST_MAIN(tst_explotaciones)
#include "tst_explotaciones.moc"
