// The communications for the certifying firm on both back-ends: the generation driven through
// its window (command 1215) — numbers across kinds, deaths, entries of the census, exits to
// destinations not certified, the criteria, a rerun with nothing left —, all or nothing when a
// line is refused or the process is killed before its commit, two processes generating at once;
// the export to the firm's workbook (its cells against a reference, the sent flag, twice, no
// lines, an unwritable workbook); the query (command 1216): the sent states, the delete of an
// exits communication, an animal taken out, the print against its reference.
//
// The program re-invokes itself: tst_comunicaciones --genera <folder> <row> (stops at that row
// until killed), --carrera <folder>.
// PRADOMAR_ESCRIBE_REFERENCIAS=1 writes the references from the current output.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QScopeGuard>
#include <QProgressBar>
#include <QtTest>

#include "LibrosPrueba.h"
#include "ProcesoHijo.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaCertificacion.h"
#include "clsLibroPrueba.h"
#include "RutasPrueba.h"
#include "certification/ComunicacionesMontaraz.h"
#include "certification/ui/VentanasCertificacion.h"
#include "certification/ui/frmConsComunica.h"
#include "certification/ui/frmExportMontarez.h"
#include "certification/ui/frmGenComuMontaraz.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {

QDate D(int d, int m) { return QDate(2010, m, d); }
QString fHoy() { return QDate::currentDate().toString(S("dd/MM/yyyy")); }

enum { kImprimir = 1, kBorrar, kAnadir, kQuitar, kEnviar, kSalir };

int fGenerador(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    const int parada = a.value(3, S("-1")).toInt();
    tGeneracionComunicacion g;
    g.tipo = QLatin1Char('A');
    const auto paso = fPasoHijo(parada, "fila");
    g.progreso = [&](int hechas, int) { paso(hechas); };
    const ResultadoComunicacion r = fGeneraComunicacion(g);
    pCierraSesionPrueba();
    return r == ResultadoComunicacion::Fallo ? 3 : 0;
}

}  // namespace

class tst_comunicaciones : public QObject {
    Q_OBJECT
public:
    explicit tst_comunicaciones(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    clsEntornoCerti m_e;

    clsGranjaCertificacion& g() { return *m_e.granja; }
    QString fValor(const QString& sql, const QVariantList& v = {}) { return g().fValor(sql, v); }
    QVector<QStringList> fFilas(const QString& sql, const QVariantList& v = {}) {
        return fFilasTexto(gConFiches(), sql, v);
    }
    frmGenComuMontaraz* fAbreGenera() { return fAbreComando<frmGenComuMontaraz>(m_e.anfitrion, 1215); }
    frmConsComunica* fAbreConsulta() { return fAbreComando<frmConsComunica>(m_e.anfitrion, 1216); }
    static void pClic(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
    // Breed, birth, purchase weight and sex of an animal's history lines.
    bool fDatos(const QString& codigo, const QString& raza, double peso = 0) {
        return gConFiches().fEjecuta(S("UPDATE HistGana SET Raza = ?, FecNac = ?, PesoCompra = ? WHERE Codigo = ?"),
                                     {raza, D(1, 1).addYears(-1), peso, codigo});
    }
    // Generates through the window with the kind and sex options; the dialogs' texts.
    QStringList fGenera(frmGenComuMontaraz* w, int tipo, int sexo) {
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        pClic(w->optAltasBajas[tipo]);
        pClic(w->optSexo[sexo]);
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        return m_e.guion->textos();
    }
    QString fLibro(const char* nombre) {
        const QString ruta = QDir(m_e.salida.path()).filePath(S(nombre));
        return fCreaLibroPrueba(ruta, S("HOJA 1"), 2) ? ruta : QString();
    }
    // Exports the communication through the query's "Enviar a Fichero", the dialog filled as a
    // user does; the dialogs' texts.
    QStringList fExporta(frmConsComunica* w, const QString& ruta, bool borra = false) {
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        bool visto = false;
        QTimer::singleShot(0, [&] {
            QTest::qWait(30);
            for (QWidget* v : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<frmExportMontarez*>(v); d && d->isVisible()) {
                    visto = true;
                    QTest::mouseClick(d->txtDatos, Qt::LeftButton);
                    QTest::keyClicks(d->txtDatos, ruta);
                    if (borra) QTest::mouseClick(d->chkBorra, Qt::LeftButton, {}, QPoint(8, d->chkBorra->height() / 2));
                    QTest::mouseClick(d->Boton[2], Qt::LeftButton);
                    QTest::mouseClick(d->Boton[0], Qt::LeftButton);
                }
        });
        w->TaskPanel->pPulsa(0, kEnviar);
        if (!visto) return {S("no dialog")};
        return m_e.guion->textos();
    }
    static bool fElige(frmConsComunica* w, const QString& clave) {
        QTreeWidgetItem* n = w->fNodo(clave);
        if (!n) return false;
        w->treLista->scrollToItem(n);
        QTest::mouseClick(w->treLista->viewport(), Qt::LeftButton, {}, w->treLista->visualItemRect(n).center());
        return w->treLista->currentItem() == n;
    }
    static QStringList fNodos(frmConsComunica* w) {
        QStringList r;
        for (QTreeWidgetItemIterator it(w->treLista); *it; ++it) r << (*it)->data(0, Qt::UserRole).toString();
        return r;
    }
    // Two exits of farm 01 (ES01 male, ES02 female) as a deaths communication "00001".
    void pComunicacionBajas() {
        QVERIFY(g().fSalida(S("ES01"), D(1, 2), D(5, 3), S("GB-1"), QVariant(), S("P2"), S("V01"), S("01"), S("M")));
        QVERIFY(g().fSalida(S("ES02"), D(1, 2), D(6, 3), S("GB-2"), QVariant(), S("P2"), S("V01"), S("01"), S("H")));
        QVERIFY(g().fEntrada(S("ES01"), D(1, 2), S("GA-1"), S("P1"), false));
        QVERIFY(fDatos(S("ES01"), S("AA"), 1250.5) && fDatos(S("ES02"), S("ZZ")));
        tGeneracionComunicacion c;
        c.tipo = QLatin1Char('M');
        QCOMPARE(fGeneraComunicacion(c), ResultadoComunicacion::Generada);
        QCOMPARE(c.numero, S("00001"));
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QStandardPaths::setTestModeEnabled(true);
        const QString error = m_e.fInicia(m_motor);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        pRegistraVentanasCertificacion();
        clsConexionBD& t = gConTablas();
        QVERIFY(t.fEjecuta(S("DELETE FROM Razas WHERE Codigo IN ('AA', 'ZZ')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('AA', 'ASTURIANA  ')")));
        QVERIFY(t.fEjecuta(S("UPDATE Procedencias SET seCertifica = 'S' WHERE Codigo = 'P1'")));
        QVERIFY(t.fEjecuta(S("UPDATE Procedencias SET seCertifica = 'N' WHERE Codigo = 'P2'")));
        QVERIFY(t.fEjecuta(S("DELETE FROM Lotes WHERE Codigo IN ('0001', '0002', '0003')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Lotes (Codigo, Nombre) VALUES ('0001', 'UNO'), ('0002', 'DOS'), ('0003', 'TRES')")));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Codigo_oficial = 'ES123456789012' WHERE Id = '1'")));
    }
    void init() { QVERIFY(m_e.fPrepara()); }
    void cleanup() { QCOMPARE(m_e.fCierraVentanas(), 0); }
    void cleanupTestCase() { m_e.pTermina(); }

    // Entries "00003" exist: a deaths run is "00004", kind 'M', MUERTE, the exit date, no exit
    // weight, the sex as "1"/"2", the breed's name (its code when it has none), the official
    // farm code; the exit lines marked, the entry lines not.
    void generaMuertes() {
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CabeCertiMontaraz (Fecha, NumRegistro, AltaBaja, Enviado, IdExp) "
                                        "VALUES (?, '00003', 'A', 'S', '01')"),
                                      {D(1, 1)}));
        QVERIFY(g().fSalida(S("ES01"), D(1, 2), D(5, 3), S("GB-1"), QVariant(), S("P1"), S("V01"), S("01"), S("M")));
        QVERIFY(g().fSalida(S("ES02"), D(1, 2), D(6, 3), S("GB-2"), QVariant(), S("P2"), S("V01"), S("01"), S("H")));
        QVERIFY(g().fEntrada(S("ES01"), D(1, 2), S("GA-1"), S("P1"), false));
        QVERIFY(fDatos(S("ES01"), S("AA"), 1250.5) && fDatos(S("ES02"), S("ZZ")));
        frmGenComuMontaraz* w = fAbreGenera();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Exportación datos a Excel"));
        QVERIFY(w->optAltasBajas[0]->isChecked() && w->optSexo[1]->isChecked());
        QVERIFY(!w->Campo[25]->isEnabled() && !w->Campo[36]->isEnabled() && w->Campo[39]->isEnabled());
        QCOMPARE(fGenera(w, 2, 2), QStringList{S("Proceso finalizado correctamente")});
        // the communication written, its bar shows its end beside the notice
        QVERIFY(w->Proceso->value() > 0);
        QCOMPARE(w->Proceso->value(), w->Proceso->maximum());
        QCOMPARE(fFilas(S("SELECT Fecha, NumRegistro, AltaBaja, Enviado, IdExp FROM CabeCertiMontaraz WHERE "
                          "NumRegistro = '00004'")),
                 (QVector<QStringList>{{fHoy(), S("00004"), S("M"), S("N"), S("01")}}));
        QCOMPARE(fFilas(S("SELECT Fecha, NumRegistro, Codigo, Guia, FecAlta, CodExplota, Sexo, FechaNac, PesoEnt, "
                          "FechaSalida, PesoSali, Motivo, Raza, AltaBaja, GuiaBaja, IdExp FROM LineCertiMontaraz "
                          "ORDER BY Codigo")),
                 (QVector<QStringList>{{fHoy(), S("00004"), S("ES01"), S("GA"), S("01/02/2010"), S("ES123456789012"),
                                        S("1"), S("01/01/2009"), S("1250.5"), S("05/03/2010"), S("0"), S("MUERTE"),
                                        S("ASTURIANA"), S("M"), S("GB-1"), S("01")},
                                       {fHoy(), S("00004"), S("ES02"), S("GA"), S("01/02/2010"), S("ES123456789012"),
                                        S("2"), S("01/01/2009"), S("0"), S("06/03/2010"), S("0"), S("MUERTE"), S("ZZ"),
                                        S("M"), S("GB-2"), S("01")}}));
        QCOMPARE(fFilas(S("SELECT Codigo, Alta_Baja, FecCerti, NumReg FROM HistGana ORDER BY Codigo, Alta_Baja")),
                 (QVector<QStringList>{{S("ES01"), S("A"), S("01/01/1900"), QString()},
                                       {S("ES01"), S("B"), fHoy(), S("00004")},
                                       {S("ES02"), S("B"), fHoy(), S("00004")}}));
        // an exits communication still takes ES02 (its destination is not certified), not ES01
        QCOMPARE(fGenera(w, 1, 2), QStringList{S("Proceso finalizado correctamente")});
        QCOMPARE(fFilas(S("SELECT Codigo, Motivo, AltaBaja FROM LineCertiMontaraz WHERE NumRegistro = '00005'")),
                 (QVector<QStringList>{{S("ES02"), S("DESCLAS"), S("B")}}));
    }

    // "Todos" and every criterion "T": every entry line of a census animal without a
    // communication line; the rerun writes nothing and still ends well; the weight as a number.
    void generaAltas() {
        QVERIFY(g().fEntrada(S("ES01"), D(1, 2), S("GA-1"), S("P1"), true, S("01"), S("M")));
        QVERIFY(g().fEntrada(S("ES02"), D(2, 2), S("GA-1"), S("P1"), true, S("01"), S("H")));
        QVERIFY(g().fEntrada(S("ES03"), D(3, 2), S("GA-2"), S("P1"), false));  // no longer in the census
        QVERIFY(g().fEntrada(S("ES04"), D(4, 2), S("GA-2"), S("P1"), true, S("01"), S("H")));
        QVERIFY(fDatos(S("ES01"), S("AA"), 1250.5));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LineCertiMontaraz (Fecha, NumRegistro, Codigo, AltaBaja, IdExp) "
                                        "VALUES (?, '00009', 'ES04', 'M', '01')"),
                                      {D(1, 1)}));
        frmGenComuMontaraz* w = fAbreGenera();
        QVERIFY(w);
        QCOMPARE(fGenera(w, 0, 2), QStringList{S("Proceso finalizado correctamente")});
        QCOMPARE(fFilas(S("SELECT NumRegistro, Codigo, Guia, FecAlta, PesoEnt, FechaSalida, Motivo, GuiaBaja FROM "
                          "LineCertiMontaraz WHERE AltaBaja = 'A' ORDER BY Codigo")),
                 (QVector<QStringList>{{S("00001"), S("ES01"), S("GA-1"), S("01/02/2010"), S("1250.5"), QString(),
                                        QString(), QString()},
                                       {S("00001"), S("ES02"), S("GA-1"), S("02/02/2010"), S("0"), QString(), QString(),
                                        QString()}}));
        const QStringList antes = g().fVolcado();
        QCOMPARE(fGenera(w, 0, 2), QStringList{S("Proceso finalizado correctamente")});
        QCOMPARE(g().fVolcado(), antes);
    }

    // The window's choices narrow the selection: "Hembras" at opening, a pen in mode "A" with
    // "0001", an empty value and "0003" takes "0001" alone; a range of entry dates.
    void criterios() {
        for (int i = 1; i <= 4; ++i)
            QVERIFY(g().fEntrada(S("ES0%1").arg(i), D(i, 2), S("GA-1"), S("P1"), true, S("01"), i == 1 ? S("M") : S("H")));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET NumLote = '0001' WHERE Codigo IN ('ES01', 'ES02')")));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET NumLote = '0003' WHERE Codigo = 'ES03'")));
        frmGenComuMontaraz* w = fAbreGenera();
        QVERIFY(w);
        // mode "A" with 0001, 0002 and 0003, then the second emptied: the third goes with it
        const auto teclea = [&](int i, const QString& t) {
            QTest::mouseClick(w->Campo[i], Qt::LeftButton);
            w->Campo[i]->selectAll();
            if (t.isEmpty()) QTest::keyClick(w->Campo[i], Qt::Key_Delete);
            QTest::keyClicks(w->Campo[i], t);
            QTest::keyClick(w->Campo[i], Qt::Key_Tab);
        };
        teclea(15, S("A"));
        teclea(16, S("0001"));
        QCOMPARE(w->NomGen->text(), S("LOTE : UNO"));
        teclea(17, S("0002"));
        teclea(18, S("0003"));
        teclea(17, QString());
        m_e.guion->pEncola(Boton::Aceptar);
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        QCOMPARE(m_e.guion->textos(), QStringList{S("Proceso finalizado correctamente")});
        QCOMPARE(fFilas(S("SELECT Codigo FROM LineCertiMontaraz")), QVector<QStringList>{{S("ES02")}});
        // a pen that is not in Lotes is refused
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        teclea(16, S("0009"));
        QCOMPARE(m_e.guion->textos(), QStringList{S("Lote no existe")});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[16]));
        // entry dates from 03/02 to 01/02 are refused; to 04/02 the females left: ES03, ES04
        m_e.guion->pLimpia();
        teclea(16, S("0001"));
        teclea(15, S("T"));
        teclea(30, S("D"));
        teclea(31, S("03/02/2010"));
        m_e.guion->pEncola(Boton::Aceptar);
        teclea(32, S("01/02/2010"));
        QCOMPARE(m_e.guion->textos(), QStringList{S("La Fecha Hasta debe ser mayor al desde")});
        teclea(32, S("04/02/2010"));
        m_e.guion->pEncola(Boton::Aceptar);
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        QCOMPARE(fFilas(S("SELECT Codigo FROM LineCertiMontaraz WHERE NumRegistro = '00002' ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES03")}, {S("ES04")}}));
        // "Bajas" opens the exit guide and date and closes the provisional guide
        pClic(w->optAltasBajas[1]);
        QVERIFY(w->Campo[25]->isEnabled() && w->Campo[36]->isEnabled() && !w->Campo[39]->isEnabled());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[25]));
    }

    // The third line refused: nothing of the communication stays.
    void lineaRechazada() {
        for (int i = 1; i <= 4; ++i) QVERIFY(g().fEntrada(S("ES0%1").arg(i), D(i, 2), S("GA-1"), S("P1"), true, S("01"), S("H")));
        const QStringList antes = g().fVolcado();
        QVERIFY(fRechazaEscrituras(gConFiches(), S("LineCertiMontaraz"), S("INSERT"), S("NEW.Codigo = 'ES03'")));
        frmGenComuMontaraz* w = fAbreGenera();
        QVERIFY(w);
        m_e.guion->pEncola(Boton::Aceptar);
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        pQuitaRechazo(gConFiches(), S("LineCertiMontaraz"));
        QCOMPARE(m_e.guion->textos(), QStringList{S("Proceso finalizado con errores")});
        QCOMPARE(m_e.guion->dialogos().first().titulo, S("ERROR"));
        QCOMPARE(g().fVolcado(), antes);
    }

    void generacionMuertaNoDejaNada() {
        for (int i = 1; i <= 4; ++i) QVERIFY(g().fEntrada(S("ES0%1").arg(i), D(i, 2), S("GA-1")));
        m_e.pMataAntesDelCommit({S("--genera"), g().fDatos().fCarpeta(), S("2")}, "fila 2");
    }

    // Two processes generating for one farm: each animal in one communication, no number twice.
    void dosProcesosGenerando() {
        for (int i = 1; i <= 12; ++i)
            QVERIFY(g().fEntrada(S("ES%1").arg(i, 2, 10, QLatin1Char('0')), D(i, 2), S("GA-1")));
        QObject padre;
        QProcess* a = clsEntornoCerti::fHijo(&padre, {S("--carrera"), g().fDatos().fCarpeta()});
        QProcess* b = clsEntornoCerti::fHijo(&padre, {S("--carrera"), g().fDatos().fCarpeta()});
        QVERIFY(a->waitForFinished(60000) && b->waitForFinished(60000));
        QCOMPARE(a->exitCode(), 0);
        QCOMPARE(b->exitCode(), 0);
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM LineCertiMontaraz")), S("12"));
        QCOMPARE(fValor(S("SELECT COUNT(DISTINCT Codigo) FROM LineCertiMontaraz")), S("12"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM CabeCertiMontaraz")), S("1"));
        QCOMPARE(fValor(S("SELECT COUNT(DISTINCT NumRegistro) FROM LineCertiMontaraz")), S("1"));
    }

    // The export: a row of fourteen texts per animal (the country's name, or the tag's letters),
    // the cells against the reference; the communication sent; "Pendientes" no longer lists it,
    // "Enviados" does; exported again its rows go again; "Borrar Todos los Registros " empties
    // the sheet first.
    void exporta() {
        pComunicacionBajas();
        QVERIFY(gConFiches().fEjecuta(S("UPDATE LineCertiMontaraz SET Codigo = 'XX02' WHERE Codigo = 'ES02'")));
        const QString ruta = fLibro("firma.xlsx");
        QVERIFY(!ruta.isEmpty());
        frmConsComunica* w = fAbreConsulta();
        QVERIFY(w);
        pClic(w->optAltasBajas[2]);
        QVERIFY(fElige(w, S("P00001")));
        QCOMPARE(w->lblTotal->text(), S("Total Animales 2"));
        QCOMPARE(fExporta(w, ruta), QStringList{S("Proceso finalizado correctamente")});
        const QStringList volcado = fVolcadoCeldas(ruta);
        QCOMPARE(volcado, fReferenciaCerti(S("exportacion"), volcado.join(S("\n")) + S("\n"), m_motor == MotorBD::SQLite)
                              .split(QLatin1Char('\n'), Qt::SkipEmptyParts));
        QCOMPARE(fValor(S("SELECT Enviado FROM CabeCertiMontaraz WHERE NumRegistro = '00001'")), S("S"));
        pClic(w->optSituacion[1]);
        QVERIFY(fNodos(w).isEmpty());
        pClic(w->optSituacion[0]);
        QCOMPARE(fNodos(w), (QStringList{S("ri"), S("P00001")}));
        QVERIFY(fElige(w, S("P00001")));
        QCOMPARE(fExporta(w, ruta), QStringList{S("Proceso finalizado correctamente")});
        QCOMPARE(fVolcadoCeldas(ruta).filter(S("!A")).size(), 8);
        QVERIFY(fElige(w, S("P00001")));
        QCOMPARE(fExporta(w, ruta, true), QStringList{S("Proceso finalizado correctamente")});
        QCOMPARE(fVolcadoCeldas(ruta).filter(S("!A")),
                 (QStringList{S("HOJA 1!A1|t|CODIGO"), S("HOJA 1!A2|t|ES01"), S("HOJA 1!A3|t|XX02"),
                              S("Otra!A1|t|NO TOCAR")}));
    }

    // A communication without lines leaves the workbook and its flag; a workbook that cannot be
    // written ends "con errores" with the flag kept 'N', and so do countries that cannot be read;
    // an .xls is refused with its notice.
    void exportaSinEscribir() {
        pComunicacionBajas();
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CabeCertiMontaraz (Fecha, NumRegistro, AltaBaja, Enviado, IdExp) "
                                        "VALUES (?, '00002', 'M', 'N', '01')"),
                                      {D(1, 1)}));
        const QString ruta = fLibro("vacia.xlsx");
        const QStringList antes = fVolcadoCeldas(ruta);
        QString error;
        QCOMPARE(fExportaComunicacion(S("00002"), ruta, true, error), ResultadoExportacion::SinLineas);
        QCOMPARE(fVolcadoCeldas(ruta), antes);
        QCOMPARE(fValor(S("SELECT Enviado FROM CabeCertiMontaraz WHERE NumRegistro = '00002'")), S("N"));
        QFile::setPermissions(ruta, QFileDevice::ReadOwner);
        frmConsComunica* w = fAbreConsulta();
        QVERIFY(w);
        pClic(w->optAltasBajas[2]);
        QVERIFY(fElige(w, S("P00001")));
        QCOMPARE(fExporta(w, ruta), QStringList{S("Proceso finalizado con errores")});
        QCOMPARE(m_e.guion->dialogos().first().titulo, S("ERROR"));
        QCOMPARE(fValor(S("SELECT Enviado FROM CabeCertiMontaraz WHERE NumRegistro = '00001'")), S("N"));
        QCOMPARE(fVolcadoCeldas(ruta), antes);
        // the countries that cannot be read stop the export before the workbook and the flag
        QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(gConTablas().fEjecuta(S("ALTER TABLE Paises RENAME TO PaisesAparte")));
        const ResultadoExportacion sinPaises = fExportaComunicacion(S("00001"), ruta, false, error);
        QVERIFY(gConTablas().fEjecuta(S("ALTER TABLE PaisesAparte RENAME TO Paises")));
        QCOMPARE(sinPaises, ResultadoExportacion::Fallo);
        QVERIFY(!error.trimmed().isEmpty());
        QCOMPARE(fVolcadoCeldas(ruta), antes);
        QCOMPARE(fValor(S("SELECT Enviado FROM CabeCertiMontaraz WHERE NumRegistro = '00001'")), S("N"));
        const QString xls = QDir(m_e.salida.path()).filePath(S("vieja.xls"));
        {
            QFile f(xls);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'));
        }
        QCOMPARE(fExportaComunicacion(S("00001"), xls, false, error), ResultadoExportacion::Fallo);
        QCOMPARE(error, S("El fichero vieja.xls es un libro .xls: guárdelo como .xlsx para poder añadirle filas"));
    }

    // "..." asks for the workbook (.xlsx and .xls offered) and puts its path in the field; a
    // cancelled dialog: "Debe elegir un fichero Excel", the field as it was.
    void exportaDirectorio() {
        const QString ruta = fLibro("elegida.xlsx");
        QVERIFY(!ruta.isEmpty());
        frmExportMontarez d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QStringList filtros;
        const auto responde = [&](bool acepta) {
            QTimer::singleShot(0, [&, acepta] {
                QTest::qWait(30);
                for (QWidget* v : QApplication::topLevelWidgets())
                    if (auto* f = qobject_cast<QFileDialog*>(v); f && f->isVisible()) {
                        filtros = f->nameFilters();
                        if (!acepta) {
                            f->reject();
                            return;
                        }
                        auto* nombre = f->findChild<QLineEdit*>(S("fileNameEdit"));
                        if (!nombre) return f->reject();
                        nombre->setFocus(Qt::OtherFocusReason);
                        QTest::keyClicks(nombre, ruta);
                        QTest::keyClick(nombre, Qt::Key_Return);
                    }
            });
        };
        m_e.guion->pLimpia();
        responde(true);
        QTest::mouseClick(d.Directorio, Qt::LeftButton);
        QCOMPARE(filtros, QStringList{S("Libros de cálculo (*.xlsx *.xls)")});
        QCOMPARE(d.txtDatos->text(), ruta);
        QVERIFY(m_e.guion->textos().isEmpty());
        m_e.guion->pEncola(Boton::Aceptar);
        responde(false);
        QTest::mouseClick(d.Directorio, Qt::LeftButton);
        QCOMPARE(m_e.guion->textos(), QStringList{S("Debe elegir un fichero Excel")});
        QCOMPARE(d.txtDatos->text(), ruta);
    }

    // Deleting an exits communication clears its animals' exit-line marks only; taking an
    // animal out removes its line and its marks, the header stays; the print's text.
    void consulta() {
        pComunicacionBajas();
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET FecCerti = ?, NumReg = '00001' WHERE Alta_Baja = 'A'"),
                                      {D(9, 9)}));
        frmConsComunica* w = fAbreConsulta();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Consulta de Comunicaciones"));
        QVERIFY(fNodos(w).isEmpty());  // no entries communication
        pClic(w->optAltasBajas[2]);
        QVERIFY(fElige(w, S("P00001")));
        QCOMPARE(w->elGrid->model()->index(0, 6).data().toString(), S("MACHO"));
        QCOMPARE(w->elGrid->model()->index(1, 6).data().toString(), S("HEMBRA"));
        QVERIFY(w->elGrid->isColumnHidden(14));
        // the print, of a fixed day
        QVERIFY(gConFiches().fEjecuta(S("UPDATE LineCertiMontaraz SET Fecha = ?"), {D(10, 3)}));
        const QString nombre = gConfiguracion().NombreExplotacion;
        gConfiguracion().NombreExplotacion = S("GRANJA UNO  ");
        w->TaskPanel->pPulsa(0, kImprimir);
        gConfiguracion().NombreExplotacion = nombre;
        QCOMPARE(m_e.presentacion->informes.size(), 1);
        int paginas = 0;
        const QString texto = m_e.presentacion->fTexto(0, m_e.salida.path(), &paginas);
        QString error;
        QVERIFY2(fComparaPaginas(fRutaPrueba(S("certification/referencias/LComunicados.txt")), texto, 1, error),
                 qPrintable(error));
        // ES02 out
        w->elGrid->pSeleccionaFila(1);
        m_e.guion->pEncola(Boton::Si);
        w->TaskPanel->pPulsa(0, kQuitar);
        QCOMPARE(m_e.guion->textos(), QStringList{S("ESTÁ SEGURO DE QUITAR EL CRITAL ES02 DEL CERTIFICADO 00001")});
        QCOMPARE(fFilas(S("SELECT Codigo FROM LineCertiMontaraz")), QVector<QStringList>{{S("ES01")}});
        QCOMPARE(fValor(S("SELECT NumReg FROM HistGana WHERE Codigo = 'ES02'")), QString());
        QCOMPARE(fNodos(w), (QStringList{S("ri"), S("P00001")}));
        // the whole communication: its exit lines opened, ES01's entry line keeps its marks
        QVERIFY(fElige(w, S("P00001")));
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Si);
        w->TaskPanel->pPulsa(0, kBorrar);
        QCOMPARE(m_e.guion->textos(), QStringList{S("ESTÁ SEGURO DE BORRAR EL CERTIFICADO -00001-")});
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM CabeCertiMontaraz")), S("0"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM LineCertiMontaraz")), S("0"));
        QCOMPARE(fFilas(S("SELECT Codigo, Alta_Baja, CausaCerti, FecCerti, NumReg FROM HistGana ORDER BY Codigo, "
                          "Alta_Baja")),
                 (QVector<QStringList>{{S("ES01"), S("A"), QString(), S("09/09/2010"), S("00001")},
                                       {S("ES01"), S("B"), QString(), QString(), QString()},
                                       {S("ES02"), S("B"), QString(), QString(), QString()}}));
        QVERIFY(fNodos(w).isEmpty());
    }

    // A communication whose kind cannot be read is not deleted: the error is said and its lines
    // and their history marks stay as they were.
    void borradoSinTipo() {
        pComunicacionBajas();
        frmConsComunica* w = fAbreConsulta();
        QVERIFY(w);
        pClic(w->optAltasBajas[2]);
        QVERIFY(fElige(w, S("P00001")));
        const QString marcas = S("SELECT Codigo, NumReg FROM HistGana WHERE Alta_Baja = 'B' ORDER BY Codigo");
        const QVector<QStringList> antes = fFilas(marcas);
        QVERIFY(gConFiches().fEjecuta(S("ALTER TABLE CabeCertiMontaraz RENAME COLUMN AltaBaja TO AltaBajaFuera")));
        const auto vuelve = qScopeGuard(
            [] { gConFiches().fEjecuta(S("ALTER TABLE CabeCertiMontaraz RENAME COLUMN AltaBajaFuera TO AltaBaja")); });
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Si);
        m_e.guion->pEncola(Boton::Aceptar);
        w->TaskPanel->pPulsa(0, kBorrar);
        QCOMPARE(m_e.guion->textos().value(1), S("Error en el borrado de certificados"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM CabeCertiMontaraz")), S("1"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM LineCertiMontaraz")), S("2"));
        QCOMPARE(fFilas(marcas), antes);
    }

    // The add panel's checks whose table cannot be read refuse the field with the database's
    // reason, never as a code without history or as a number without lines.
    void anadeConTablaQueNoSeLee_data() {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("columna");  // renamed, so that the check's read fails
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("codigo, historico") << S("HistGana") << S("Codigo") << 0 << S("ES01");
        QTest::newRow("codigo, lineas") << S("LineAltCerti") << S("Codigo") << 0 << S("ES01");
        QTest::newRow("numero, lineas") << S("LineAltCerti") << S("NumReg") << 1 << S("00100");
    }
    void anadeConTablaQueNoSeLee() {
        QFETCH(QString, tabla);
        QFETCH(QString, columna);
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QVERIFY(g().fEntrada(S("ES01"), D(2, 3), S("GA-1")));
        frmConsComunica* w = fAbreConsulta();
        QVERIFY(w);
        w->TaskPanel->pPulsa(0, kAnadir);
        if (campo > 0) {
            QTest::keyClicks(w->Campo[0], S("ES01"));
            QTest::keyClick(w->Campo[0], Qt::Key_Tab);
            QVERIFY2(m_e.guion->textos().isEmpty(), qPrintable(m_e.guion->textos().join(S(" | "))));
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[campo]));
        const QString cambia = S("ALTER TABLE %1 RENAME COLUMN %2 TO %3");
        QVERIFY(gConFiches().fEjecuta(cambia.arg(tabla, columna, columna + S("Fuera"))));
        const auto vuelve = qScopeGuard([&] { gConFiches().fEjecuta(cambia.arg(tabla, columna + S("Fuera"), columna)); });
        m_e.guion->pEncola(Boton::Aceptar);
        QTest::keyClicks(w->Campo[campo], texto);
        QTest::keyClick(w->Campo[campo], Qt::Key_Tab);
        QCOMPARE(m_e.guion->textos().size(), 1);
        const QString mensaje = m_e.guion->textos().first();
        QVERIFY2(!mensaje.trimmed().isEmpty() && mensaje != S("Codigo Incorrecto"), qPrintable(mensaje));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[campo]));
    }

    // Communications or their animals that cannot be read are said with the database's reason:
    // the tree or the grid is not shown empty as for none.
    void consultaQueNoSeLee_data() {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("columna");  // renamed, so that the read fails
        QTest::newRow("comunicaciones") << S("CabeCertiMontaraz") << S("NumRegistro");
        QTest::newRow("animales") << S("LineCertiMontaraz") << S("Codigo");
    }
    void consultaQueNoSeLee() {
        QFETCH(QString, tabla);
        QFETCH(QString, columna);
        pComunicacionBajas();
        frmConsComunica* w = fAbreConsulta();
        QVERIFY(w);
        const bool arbol = tabla == QLatin1String("CabeCertiMontaraz");
        if (!arbol) pClic(w->optAltasBajas[2]);
        const QString cambia = S("ALTER TABLE %1 RENAME COLUMN %2 TO %3");
        QVERIFY(gConFiches().fEjecuta(cambia.arg(tabla, columna, columna + S("Fuera"))));
        const auto vuelve = qScopeGuard([&] { gConFiches().fEjecuta(cambia.arg(tabla, columna + S("Fuera"), columna)); });
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        if (arbol) {
            pClic(w->optAltasBajas[2]);
            QVERIFY(fNodos(w).isEmpty());
        } else {
            QVERIFY(fElige(w, S("P00001")));
            QCOMPARE(w->elGrid->model()->rowCount(), 0);
        }
        QCOMPARE(m_e.guion->dialogos().size(), 1);
        QCOMPARE(m_e.guion->dialogos().first().titulo, S("ERROR"));
        QVERIFY(!m_e.guion->textos().first().trimmed().isEmpty());
    }

    // The add panel writes an ear tag into an entry registration through the line writer.
    void anadeCrotal() {
        QVERIFY(g().fEntrada(S("ES01"), D(2, 3), S("GA-1")));
        frmConsComunica* w = fAbreConsulta();
        QVERIFY(w);
        w->TaskPanel->pPulsa(0, kAnadir);
        QVERIFY(w->ssAddCerti->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[0]));
        m_e.guion->pEncola(Boton::Si);
        m_e.guion->pEncola(Boton::Aceptar);
        for (const auto& [i, t] : {std::pair{0, "ES01"}, std::pair{1, "00100"}, std::pair{2, "10/03/2010"}}) {
            QTest::keyClicks(w->Campo[i], S(t));
            QTest::keyClick(w->Campo[i], i == 2 ? Qt::Key_Return : Qt::Key_Tab);
        }
        QCOMPARE(m_e.guion->textos(), (QStringList{S("¿Conforme con los datos (S/N)?"), S("Proceso Finalizado Sin Errores")}));
        QCOMPARE(fFilas(S("SELECT Fecha, NumReg, Codigo FROM LineAltCerti")),
                 (QVector<QStringList>{{S("10/03/2010"), S("00100"), S("ES01")}}));
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        QTest::keyClicks(w->Campo[0], S("ES01"));
        QTest::keyClick(w->Campo[0], Qt::Key_Tab);
        QCOMPARE(m_e.guion->textos(), QStringList{S("Este código ya ha sido Introducido en el Registro 00100")});
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.value(1) == QLatin1String("--genera") || a.value(1) == QLatin1String("--carrera")) return fGenerador(a);
    return fEjecutaEnMotores<tst_comunicaciones>(argc, argv);
}

#include "tst_comunicaciones.moc"
