// The copy of another installation into the server database (command 1196 on the server
// back-end), on the test server: a source installation made here (farms 01, 03 and 95, farm 03's
// file holding rows of farm 04 too), the window driven as a user does with scripted answers:
// farm 03 chosen replaces the server's rows of farm 03 only, with the source rows of farm 03
// only; farm 95 is found; a refused insert shows its message, leaves that table as it was and
// the next table follows; No to the first warning copies nothing.

#include <QFileSystemModel>
#include <QListView>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "common/Avisos.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "framework/ui/DialogosNucleo.h"
#include "maintenance/importacion/ImportaInstalacion.h"
#include "maintenance/importacion/ImportaServidor.h"
#include "maintenance/ui/ImportarSQL.h"
#include "maintenance/ui/SelectorFicheros.h"
#include "maintenance/ui/VentanasMantenimiento.h"
#include "masters/Explotaciones.h"
#include "schema/CreaInstalacion.h"
#include "platform/TextoFuente.h"

namespace {
// Every expected question is compared whole, so the three spaces at the end of this prefix count.
const QString kT = QStringLiteral("¡¡¡¡ ATENCIÓN !!!!!   ");
}  // namespace

// The source is a SQLite installation built once and only read by the tests, while the server
// installation is built anew before each test and dropped after it, so no test sees rows another
// one copied. One test goes through the window; the others call fTraspasaExplot directly with the
// dialog questions, which gives them the result's notices and its lists of copied and failed
// tables.
class tst_importarsql : public QObject {
    Q_OBJECT

    std::unique_ptr<clsDatosPrueba> m_origen;
    // Null between tests: init fills it and cleanup resets it once the session is closed.
    std::unique_ptr<clsDatosPrueba> m_datos;
    // Holds the windows that commands open, so cleanup can delete one that a failed test left
    // behind.
    clsAnfitrionPrueba m_anfitrion;

    // A farm's schema on the server, over the session's connection.
    QStringList fFilas(const QString& farm, const QString& sql) {
        // Rows come back as one text each, columns joined by a bar; a NULL column reads as empty
        // text, as in NUEVO2|03|H|. A schema that cannot be opened gives the single row ERROR, so
        // the comparison fails visibly instead of passing for an empty table.
        clsConexionBD c;
        if (!c.fAbreBDSobre(gConFiches(), fRutaDatos(fCarpetaDatos(), S("Fiches") + farm + S(".db")))) return {S("ERROR")};
        QStringList r;
        for (const QStringList& f : fFilasTexto(c, sql)) r << f.join(QLatin1Char('|'));
        return r;
    }
    // QVERIFY returns from this helper only: after a failure here the test is marked as failed,
    // but the caller goes on with its next line.
    void pEn(const QString& farm, const QString& sql) {
        clsConexionBD c;
        QVERIFY(c.fAbreBDSobre(gConFiches(), fRutaDatos(fCarpetaDatos(), S("Fiches") + farm + S(".db"))));
        QVERIFY2(c.fEjecuta(sql), qPrintable(c.fUltimaDescripcion()));
    }
    ImportarSQL* fVentana() {
        ImportarSQL* w = fAbreComando<ImportarSQL>(m_anfitrion, 1196);
        if (!w) return nullptr;
        // The folder is set on the selector directly, so the copy starts from the source without
        // walking its tree of directories. Callers must check for nullptr, returned when the
        // command opens no window.
        w->Selector->pPonCarpeta(m_origen->fCarpeta());
        return w;
    }

private slots:
    void initTestCase() {
        // A skip here skips every test of the class, since all of them need the server as
        // destination.
        if (!clsDatosPrueba::fHayServidor()) QSKIP("no test server (PRADOMAR_TEST_PG)");
        QString error;
        m_origen = fInstalacionAbierta(MotorBD::SQLite, error);
        QVERIFY2(m_origen, qPrintable(error));
        clsMensajesGuion mensajes;
        mensajes.pRespondeSiempre(Boton::Aceptar);
        clsAvisos avisos;
        // The Id is stored without its leading zero (03 gives 3), while the farm code keeps both
        // digits. The ORIGEN names tell source companies from the SERVIDOR ones created in init.
        for (const char* farm : {"01", "03", "95"})
            QVERIFY(fCreaExplotacion({{S("Id"), QString::number(QString::fromLatin1(farm).toInt())},
                                      {S("Nombre"), S("ORIGEN ") + S(farm)}},
                                     S(farm), 1, 0, 0, avisos));
        {
            clsConexionBD c;
            QVERIFY(c.fAbreBDSobre(gConFiches(), m_origen->fRuta(S("Fiches03.db"))));
            // Each row has its part: NUEVO1 carries a quote inside its text and a date, NUEVO2 a
            // NULL text, and AJENO belongs to farm 04 although it sits in farm 03's file, so it
            // must not reach the server.
            QVERIFY2(c.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, FechaAlt, Observa) VALUES "
                                 "('NUEVO1', 'EVO1', '03', 'M', '2024-03-01 00:00:00', 'd''origen'), "
                                 "('NUEVO2', 'EVO2', '03', 'H', '2024-03-02 00:00:00', NULL), "
                                 "('AJENO', 'JENO', '04', 'M', NULL, '')")), qPrintable(c.fUltimaDescripcion()));
            QVERIFY2(c.fEjecuta(S("INSERT INTO HistPrimaGana (Expediente, Codigo, IdExp) VALUES ('E1', 'NUEVO1', '03')")), qPrintable(c.fUltimaDescripcion()));
            // This table is the one that rechazo expects to be copied after HistPrimaGana has
            // failed.
            QVERIFY2(c.fEjecuta(S("INSERT INTO HistSacriGana (Expediente, Codigo, IdExp) VALUES ('S1', 'NUEVO1', '03')")), qPrintable(c.fUltimaDescripcion()));
        }
        {
            clsConexionBD c;
            QVERIFY(c.fAbreBDSobre(gConFiches(), m_origen->fRuta(S("Fiches95.db"))));
            QVERIFY2(c.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho) VALUES ('CINCO', 'INCO', '95', 'H')")), qPrintable(c.fUltimaDescripcion()));
        }
        // The source session ends here because init opens the server's one through the same global
        // connections. m_origen itself stays alive, as its folder is what the tests copy from.
        pCierraSesionPrueba();
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMantenimiento();
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
        m_origen.reset();
    }
    // A server installation with farms 03 and 95 and rows of their own.
    void init() {
        QString error;
        m_datos = fInstalacionAbierta(MotorBD::PostgreSQL, error);
        QVERIFY2(m_datos, qPrintable(error));
        QVERIFY(!gEsAccess());
        clsMensajesGuion mensajes;
        mensajes.pRespondeSiempre(Boton::Aceptar);
        clsAvisos avisos;
        for (const char* farm : {"03", "95"})
            QVERIFY(fCreaExplotacion({{S("Id"), QString::number(QString::fromLatin1(farm).toInt())},
                                      {S("Nombre"), S("SERVIDOR ") + S(farm)}},
                                     S(farm), 1, 0, 0, avisos));
        // VIEJO is a row of farm 03 that the copy must replace; OTRO lies in the same schema under
        // farm 07 and must survive it.
        pEn(S("03"), S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho) VALUES ('VIEJO', 'IEJO', '03', 'M'), "
                           "('OTRO', 'OTRO', '07', 'H')"));
        // E0 disappears when the table is copied and stays when its copy fails, which is how the
        // tests tell the two apart.
        pEn(S("03"), S("INSERT INTO HistPrimaGana (Expediente, Codigo, IdExp) VALUES ('E0', 'VIEJO', '03')"));
    }
    void cleanup() {
        // Windows go first, while the session and the installation they may use still exist.
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) delete w;
        m_anfitrion.ventanas.clear();
        pCierraSesionPrueba();
        m_datos.reset();
    }

    // Farms only: 01 and 99 declined, 03 and 95 copied; the server's other rows untouched.
    void explotacion() {
        clsMensajesGuion guion;
        ImportarSQL* w = fVentana();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Importación de Datos Access a SQL"));
        // In the order of the questions: companies No, shared tables No, cards Si, farm 01 No, 03
        // Si, 95 Si. The seventh question, on farm 99, finds the queue empty and gets the standing
        // Aceptar, which is not Si.
        for (int r : {Boton::No, Boton::No, Boton::Si, Boton::No, Boton::Si, Boton::Si}) guion.pEncola(r);
        guion.pRespondeSiempre(Boton::Aceptar);
        // The window may be deleted when it closes, so from the click on only this guarded pointer
        // is used; deleted and hidden both count as closed.
        QPointer<ImportarSQL> vigia(w);
        usuario::pClic(w->CmdImportar);
        // The warning about erasing data is absent because the working farm has no census rows
        // here; avisoYEmpresas adds one to bring it up.
        QCOMPARE(guion.textos(),
                 (QStringList{kT + S("DESEA INCLUIR LAS EMPRESAS (S/N)?"), kT + S("DESEA INCLUIR LAS TABLAS (S/N)?"),
                              kT + S("DESEA INCLUIR LAS TABLAS DE FICHAS (S/N)?"),
                              kT + S("DESEA INCLUIR LA EXPLOTACIÓN 01 (S/N)?"), kT + S("DESEA INCLUIR LA EXPLOTACIÓN 03 (S/N)?"),
                              kT + S("DESEA INCLUIR LA EXPLOTACIÓN 95 (S/N)?"),
                              kT + S("DESEA INCLUIR LA EXPLOTACIÓN 99 (S/N)?")}));
        QTRY_VERIFY(!vigia || !vigia->isVisible());
        // VIEJO is gone, NUEVO1 and NUEVO2 have arrived, OTRO is still there and AJENO was left
        // behind.
        QCOMPARE(fFilas(S("03"), S("SELECT Codigo, IdExp, Macho, Observa FROM Ganado ORDER BY Codigo")),
                 (QStringList{S("NUEVO1|03|M|d'origen"), S("NUEVO2|03|H|"), S("OTRO|07|H|")}));
        // The source text 2024-03-02 is read back as day, month, year, so a swap of day and month
        // would show as 03/02/2024.
        QCOMPARE(fFilas(S("03"), S("SELECT FechaAlt FROM Ganado WHERE Codigo = 'NUEVO2'")), QStringList{S("02/03/2024")});
        QCOMPARE(fFilas(S("03"), S("SELECT Expediente, Codigo FROM HistPrimaGana")), QStringList{S("E1|NUEVO1")});
        QCOMPARE(fFilas(S("95"), S("SELECT Codigo, IdExp FROM Ganado")), QStringList{S("CINCO|95")});
        // the companies not asked for: the server's farms as they were
        QCOMPARE(fCuentaFilas(gConEmpresas(), S("Explotaciones WHERE Nombre LIKE 'ORIGEN%'")), 0);
    }

    // A refused insert: its message, that table as it was, the next table copied.
    void rechazo() {
        {
            clsConexionBD c;
            QVERIFY(c.fAbreBDSobre(gConFiches(), fRutaDatos(fCarpetaDatos(), S("Fiches03.db"))));
            // Makes the server refuse inserts into this one table of farm 03; the other tables
            // still accept them.
            QVERIFY(fRechazaEscrituras(c, S("HistPrimaGana"), S("INSERT")));
        }
        clsMensajesGuion guion;
        for (int r : {Boton::No, Boton::No, Boton::Si, Boton::No, Boton::Si, Boton::No}) guion.pEncola(r);
        guion.pRespondeSiempre(Boton::Aceptar);
        const tResultadoServidor traspaso = fTraspasaExplot(m_origen->fCarpeta(), fPreguntasDialogo());
        // told back, shown by nobody but the window
        QVERIFY(fTextosAvisos(traspaso.avisos).contains(S("Ocurrio un Error en el traspaso de la Explotacion 03\rEn la Tabla HistPrimaGana")));
        QVERIFY(!guion.textos().contains(S("Ocurrio un Error en el traspaso de la Explotacion 03\rEn la Tabla HistPrimaGana")));
        // The old row is still there, so removing the server's rows and inserting the new ones
        // must stand or fall together for each table.
        QCOMPARE(fFilas(S("03"), S("SELECT Expediente, Codigo FROM HistPrimaGana")), QStringList{S("E0|VIEJO")});
        QCOMPARE(fFilas(S("03"), S("SELECT Expediente, Codigo FROM HistSacriGana")), QStringList{S("S1|NUEVO1")});
        QCOMPARE(fFilas(S("03"), S("SELECT count(*) FROM Ganado WHERE IdExp = '03'")), QStringList{S("2")});
        clsConexionBD c;
        QVERIFY(c.fAbreBDSobre(gConFiches(), fRutaDatos(fCarpetaDatos(), S("Fiches03.db"))));
        pQuitaRechazo(c, S("HistPrimaGana"));
    }

    // A source table that cannot be read to its end (its later pages damaged): its message, the
    // server's rows of that table as they were, the other tables copied.
    void lecturaCortada() {
        // The damage is done to a copy, because the other tests share the source installation.
        QTemporaryDir copia;
        QVERIFY(copia.isValid());
        const QDir origen(m_origen->fCarpeta());
        for (const QString& f : origen.entryList(QDir::Files)) QVERIFY(QFile::copy(origen.filePath(f), copia.filePath(f)));
        const QString fichero = copia.filePath(S("Fiches03.db"));
        qint64 tamano = 0, antes = 0;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(S("QSQLITE"), S("cortada"));
            db.setDatabaseName(fichero);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(S("PRAGMA page_size")) && q.next());
            tamano = q.value(0).toLongLong();
            // Size before the inserts: whatever is added beyond this point belongs to the new
            // rows, so damage placed after it spares the older part of the file.
            antes = QFileInfo(fichero).size();
            QVERIFY(q.exec(S("BEGIN")));
            QVERIFY(q.prepare(S("INSERT INTO HistPrimaGana (Expediente, Codigo, IdExp) VALUES (?, ?, '03')")));
            for (int i = 0; i < 3000; ++i) {
                q.addBindValue(S("X%1").arg(i, 6, 10, QLatin1Char('0')));
                q.addBindValue(S("ANIMAL%1").arg(i, 6, 10, QLatin1Char('0')));
                QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            }
            QVERIFY(q.exec(S("COMMIT")));
            q.finish();
            db.close();
        }
        // The connection can be removed only after the block has destroyed the query and the
        // database object; Qt warns of a connection still in use otherwise.
        QSqlDatabase::removeDatabase(S("cortada"));
        // the second half of the pages the rows took, zeroed
        const qint64 despues = QFileInfo(fichero).size();
        // With more than eight new pages, the zeroed half covers at least four, and there are good
        // pages ahead of it for the reading to start on.
        QVERIFY(despues - antes > 8 * tamano);
        {
            QFile f(fichero);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Middle of the growth, rounded down to a page boundary. With pages of 4096, a size of
            // 40960 before and 126976 after, the middle is 83968 and the zeroes start at 81920,
            // the start of the 21st page.
            const qint64 desde = (antes + (despues - antes) / 2) / tamano * tamano;
            QVERIFY(f.seek(desde));
            QCOMPARE(f.write(QByteArray(despues - desde, '\0')), despues - desde);
        }
        clsMensajesGuion guion;
        for (int r : {Boton::No, Boton::No, Boton::Si, Boton::No, Boton::Si, Boton::No}) guion.pEncola(r);
        guion.pRespondeSiempre(Boton::Aceptar);
        const tResultadoServidor r = fTraspasaExplot(copia.path(), fPreguntasDialogo());
        QVERIFY(fTextosAvisos(r.avisos).contains(S("Ocurrio un Error en el traspaso de la Explotacion 03\rEn la Tabla HistPrimaGana")));
        QVERIFY(!guion.textos().contains(S("Ocurrio un Error en el traspaso de la Explotacion 03\rEn la Tabla HistPrimaGana")));
        // Failed tables are listed as farm code, dot, table name.
        QVERIFY(r.fallidas.contains(S("03.HistPrimaGana")));
        QCOMPARE(fFilas(S("03"), S("SELECT Expediente, Codigo FROM HistPrimaGana")), QStringList{S("E0|VIEJO")});
        QCOMPARE(fFilas(S("03"), S("SELECT Codigo FROM Ganado WHERE IdExp = '03' ORDER BY Codigo")),
                 (QStringList{S("NUEVO1"), S("NUEVO2")}));
    }

    // With census rows of the working farm, No to the first warning copies nothing; the
    // companies and the shared tables when asked for.
    void avisoYEmpresas() {
        // gConFiches is the working farm's connection; this row is what makes the warning come
        // before the other questions.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho) VALUES ('PROPIO', 'OPIO', '99', 'M')")));
        clsMensajesGuion guion;
        guion.pEncola(Boton::No);
        fTraspasaExplot(m_origen->fCarpeta(), fPreguntasDialogo());
        QCOMPARE(guion.textos(), QStringList{kT + S("ESTA UTILIDAD BORRARÁ TODOS LOS DATOS QUE TENGA INTRODUCIDOS ")});
        QCOMPARE(fFilas(S("03"), S("SELECT Codigo FROM Ganado ORDER BY Codigo")), (QStringList{S("OTRO"), S("VIEJO")}));
        // Drops what the first run recorded, so that the second starts with a clean script.
        guion.pLimpia();
        // One answer more than in the other tests, as the warning now comes first: warning,
        // companies, shared tables and cards Si, farm 01 No. The remaining farms get Aceptar.
        for (int r : {Boton::Si, Boton::Si, Boton::Si, Boton::Si, Boton::No}) guion.pEncola(r);
        guion.pRespondeSiempre(Boton::Aceptar);
        const tResultadoServidor r = fTraspasaExplot(m_origen->fCarpeta(), fPreguntasDialogo());
        QVERIFY2(r.fallidas.isEmpty(), qPrintable(r.fallidas.join(S(", "))));
        QVERIFY(r.avisos.fVacio());
        // The Id is searched without its leading zero. If no row is found, value(0) gives an empty
        // text and the comparison fails without an out-of-range access.
        QCOMPARE(fFilasTexto(gConEmpresas(), S("SELECT Nombre FROM Explotaciones WHERE Id = '3'")).value(0).value(0),
                 S("ORIGEN 03"));
        // Shared tables are reported under the code 00, in the place where a farm's tables carry
        // the farm code.
        QVERIFY(r.copiadas.contains(S("00.Causas")));
    }
};

// The tests open real widgets, so the application object must exist before the test object; the
// exit code is the number of failed tests.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tst_importarsql t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_importarsql.moc"
