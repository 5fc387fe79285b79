// The treatment book on both back-ends: the numbering in sheets of 17 and 20 lines, per batch
// and per animal, the lock of the completed sheets and the next generation after it, the lines
// the book leaves out, the print's lines and its pages against the references beside this test
// (referencias/LLibroTratam_<lines>_<kind>.txt; PRADOMAR_ESCRIBE_REFERENCIAS=1 writes them),
// and all or nothing: a refused re-insert, a generation killed before its commit, two
// programs generating the same farm's book at once, and one generating again and again while
// others add treatments.
//
// The program re-invokes itself: tst_librotratamientos --escritor <folder> (a generation held
// open before its commit; with a mode, a writer of the race: "regenera:<rows>:<writers>:<dir>",
// "anade:<writer>:<rows>:<dir>" (each says in <dir> when it is done) or "retiene", a generation
// held half-way until told) and --genera <folder> (one whole generation, for the race).

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "clsDatosTratamientos.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "clsTratamientosPrueba.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "health/treatments/clsTratamientos.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "reports/IPresentacionInformes.h"
#include "reports/clsInformePreparado.h"
#include "platform/TextoFuente.h"

namespace {

using D = clsDatosTratamientos;

class clsPresentacionPrueba : public IPresentacionInformes {
public:
    std::shared_ptr<clsInformePreparado> ultimo;
    QStringList fImpresoras() override { return {}; }
    QString fImpresoraActual() override { return QString(); }
    void pPonImpresoraActual(const QString&) override {}
    QString fPapelActual() override { return S("A4"); }
    bool fImprime(const clsDocumentoInforme&, const QString&, int, QString&) override { return true; }
    bool fMuestra(std::shared_ptr<clsInformePreparado> informe, const QString&, bool) override {
        ultimo = informe;
        return true;
    }
    QString fPideFicheroListado() override { return QString(); }
};

void pEntrada(const QString& codigo, const QString& guia, const QDate& alta) {
    QVERIFY2(fEntradaPrueba(codigo, guia, alta), qPrintable(gConFiches().fUltimaDescripcion()));
}
void pTratamiento(const QString& codigo, const QDate& fecha, const QString& medicamento = S("M001"),
                  const QString& receta = S("R1")) {
    QVERIFY2(fTratamientoPrueba(codigo, fecha, medicamento, receta), qPrintable(gConFiches().fUltimaDescripcion()));
}
void pLineasSueltas(int n) { QVERIFY2(fLineasSueltasPrueba(n), qPrintable(gConFiches().fUltimaDescripcion())); }
void pContadores(double orden, double hoja) { QVERIFY(fContadoresTratamientosPrueba(orden, hoja)); }
QString fContadores() { return fContadoresTratamientos(); }
QDate fDia(int n) { return fDiaPrueba(n); }

// The book of the golden pages: 40 batch lines; line 7 is five animals of one guide.
void pLibroDeReferencia() {
    for (int i = 0; i < 40; ++i) {
        if (i == 7) {
            for (int a = 0; a < 5; ++a) {
                const QString codigo = S("ES1000%1").arg(5 - a);
                pEntrada(codigo, S("GUIA-CINCO"), fDia(-5));
                pTratamiento(codigo, fDia(i), S("M005"), S("R-5"));
            }
            continue;
        }
        const QString codigo = S("ES%1").arg(i, 6, 10, QLatin1Char('0'));
        pEntrada(codigo, S("G-") + codigo, fDia(-10));
        pTratamiento(codigo, fDia(i), i % 3 ? S("M001") : S("M002"), S("R-%1").arg(i / 4));
    }
}


// Sheet, order and animal of every treatment, in that order.
QStringList fNumeros() {
    QStringList r;
    for (const QStringList& f : fFilasTexto(gConFiches(), S("SELECT NumHoja, NumOrden, NumIden, Medicamento FROM Tratamientos "
                                                           "WHERE IdExp = '01' ORDER BY NumHoja, NumOrden, NumIden")))
        r << f.join(QLatin1Char('|'));
    return r;
}

QString fVolcado() { return fNumeros().join(QLatin1Char('\n')) + S("\n#") + fContadores(); }

// Lines on each sheet: the distinct order numbers of the sheet.
QList<int> fLineasPorHoja() {
    QList<int> r;
    for (const QStringList& f : fFilasTexto(gConFiches(), S("SELECT NumHoja, COUNT(DISTINCT NumOrden) FROM Tratamientos "
                                                           "WHERE IdExp = '01' AND NumHoja < 9999999 GROUP BY NumHoja "
                                                           "ORDER BY NumHoja")))
        r << f.value(1).toInt();
    return r;
}


// A generation; `textos`, when given, gets the texts of the notices it gave back.
bool fGenera(clsTratamientos& t, bool b20, bool porAnimal, QStringList* textos = nullptr) {
    t.b20 = b20;
    t.bRegAni = porAnimal;
    clsAvisos avisos;
    const bool hecho = t.fGenera(avisos);
    if (textos) *textos = fTextosAvisos(avisos);
    return hecho;
}

// The animals of writer `k` in the race: their codes.
QString fAnimalCarrera(int k, int i) { return S("A%1-%2").arg(k).arg(i, 4, 10, QLatin1Char('0')); }

// The writers of the race. "regenera:<writers>:<folder>": generations one after another until
// every adding writer is done, then one more that numbers them all. "anade:<k>:<rows>:<folder>":
// the treatments of writer k's animals, one save each, as the treatment windows save them; in a
// run of some seconds the same animals again on later days, round after round. Each adding
// writer leaves in the folder a file "fin<k>" with the number of treatments it saved.
int fEscritorCarrera(const QStringList& modo) {
    if (modo.value(0) == QLatin1String("retiene")) {
        // a generation held once it has copied the lines, until told to go on
        clsTratamientos t;
        t.fForm = [](long valor, long) {
            if (valor == 2) fRetieneHastaSenal();
        };
        clsAvisos avisos;
        return t.fGenera(avisos) ? 0 : 5;
    }
    if (!fEsperaSalidaHijo()) return 3;
    if (modo.value(0) == QLatin1String("regenera")) {
        const int altas = modo.value(1).toInt();
        const QDir fin(modo.value(2));
        for (;;) {
            const bool acabadas = int(fin.entryList({S("fin*")}, QDir::Files).size()) == altas;
            clsTratamientos t;
            clsAvisos avisos;
            if (!t.fGenera(avisos)) return 5;
            if (acabadas) return 0;
            QThread::msleep(5);  // as a user starts the next one: the others get their turn
        }
    }
    const int k = modo.value(1).toInt(), filas = modo.value(2).toInt();
    int r = 0, hechas = 0;
    clsConexionBD::sEsperaBloqueoMs = 120000;
    pDiceEspera();
    for (int ronda = 0; r == 0 && fOtraRondaCarrera(ronda); ++ronda)
        for (int i = 0; i < filas && r == 0; ++i) {
            clsTratamientos t;
            t.mNumIden = fAnimalCarrera(k, i);
            t.mcodProd = S("M001");
            t.mFecha = fDia(ronda * 200 + i % 200).toString(S("dd/MM/yyyy"));
            t.mReceta = S("R%1").arg(k);
            t.dCanti = 2;
            t.mFecAdq = t.mFecFinTrat = t.mFecha;
            if (!t.fAnadeTratam(true)) r = 7;
            else ++hechas;
        }
    // done, or failed: told to the generating writer either way
    QFile fin(QDir(modo.value(3)).filePath(S("fin%1").arg(k)));
    return fin.open(QIODevice::WriteOnly) && fin.write(QByteArray::number(hechas)) > 0 ? r : 8;
}

// The book generated and printed as a PDF file.
void pLibroEnPdf(bool b20, bool porAnimal, const QString& pdf, const clsMensajesGuion& guion) {
    clsTratamientos t;
    QVERIFY(fGenera(t, b20, porAnimal));
    clsPresentacionPrueba presentacion;
    pInstalaPresentacionInformes(&presentacion);
    clsAvisos avisos;
    t.pImprimeLibro(S("1"), S("999999999"), avisos);
    pInstalaPresentacionInformes(nullptr);
    QVERIFY2(presentacion.ultimo, qPrintable((guion.textos() + fTextosAvisos(avisos)).join(S("|"))));
    QString error;
    QVERIFY2(presentacion.ultimo->documento.fGuardaPdf(pdf, error), qPrintable(error));
}

// The child that holds a generation open before its commit, or a writer of the race.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    if (!a.value(3).isEmpty()) {
        const int r = fEscritorCarrera(a.value(3).split(QLatin1Char(':')));
        pCierraSesionPrueba();
        return r;
    }
    UnidadTrabajo unidad(gConFiches());
    if (!unidad.fValida()) return 4;
    clsTratamientos t;
    clsAvisos avisos;
    if (!t.fGenera(avisos)) return 5;
    return fRetieneHijo();
}

// The child that generates the book once, when told to start.
int fGeneraHijo(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    QTextStream salida(stdout);
    salida << "listo\n";
    salida.flush();
    QTextStream entrada(stdin);
    entrada.readLine();
    int r = 0;
    {
        clsTratamientos t;
        // as the window does: the completed sheets locked, when there are
        clsAvisos avisos;
        if (!t.fGenera(avisos)) r = 5;
        else if (t.dHojaActu() != 0 && !t.fActuConta(avisos)) r = 6;
    }
    pCierraSesionPrueba();
    return r;
}

}  // namespace

class tst_librotratamientos : public QObject {
    Q_OBJECT
public:
    explicit tst_librotratamientos(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
            QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
        m_datos = std::make_unique<D>(m_motor);
        QVERIFY2(m_datos->fValida(), qPrintable(m_datos->fError()));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Comunidad = '7', Codigo_oficial = 'ES470010000001', "
                                          "Nombre = 'GRANJA DEL SOTO' WHERE Id = '1'")));
    }
    void init() {
        QVERIFY2(m_datos->fLimpia(), qPrintable(m_datos->fError()));
        pContadores(0, 0);
    }
    void cleanupTestCase() {
        m_datos.reset();
        pCierraSesionPrueba();
    }

    // The figures of a book of 40 batch lines with nothing locked.
    void cuarentaLineas_data() {
        QTest::addColumn<bool>("b20");
        QTest::addColumn<QList<int>>("hojas");
        QTest::addColumn<double>("hojaActu");
        QTest::addColumn<double>("regisActu");
        QTest::newRow("17 a sheet") << false << QList<int>{17, 17, 6} << 2.0 << 34.0;
        QTest::newRow("20 a sheet") << true << QList<int>{20, 20} << 1.0 << 20.0;
    }
    void cuarentaLineas() {
        QFETCH(bool, b20);
        clsMensajesGuion guion;
        pLineasSueltas(40);
        clsTratamientos t;
        QVERIFY(fGenera(t, b20, false));
        QTEST(fLineasPorHoja(), "hojas");
        QTEST(t.dHojaActu(), "hojaActu");
        QTEST(t.dRegisActu(), "regisActu");
        QCOMPARE(t.dNumRegis(), 40.0);
        // orders 1 to 40 by date
        const auto filas = fFilasTexto(gConFiches(), S("SELECT NumOrden FROM Tratamientos ORDER BY FechaTratamiento"));
        for (int i = 0; i < 40; ++i) QCOMPARE(filas[i].value(0).toInt(), i + 1);
        QVERIFY(guion.dialogos().isEmpty());
    }

    // Locking, then the next generation renumbers the unlocked sheet only, with a late
    // treatment older than the locked lines after them.
    void bloqueoYSiguiente() {
        clsMensajesGuion guion;
        pLineasSueltas(40);
        clsTratamientos t;
        QVERIFY(fGenera(t, false, false));
        clsAvisos avisos;
        QVERIFY(t.fActuConta(avisos));
        QVERIFY(avisos.fVacio());
        QCOMPARE(fContadores(), S("34|2"));
        const QStringList bloqueadas = fNumeros().mid(0, 34);
        pEntrada(S("ESTARDE"), S("G-TARDE"), fDia(-20));
        pTratamiento(S("ESTARDE"), fDia(-15));
        clsTratamientos otra;
        QVERIFY(fGenera(otra, false, false));
        QCOMPARE(fNumeros().mid(0, 34), bloqueadas);
        QCOMPARE(fLineasPorHoja(), (QList<int>{17, 17, 7}));
        QCOMPARE(D::fValor(S("SELECT NumOrden FROM Tratamientos WHERE NumIden = 'ESTARDE'")).toDouble(), 35.0);
        QCOMPARE(D::fValor(S("SELECT NumHoja FROM Tratamientos WHERE NumIden = 'ESTARDE'")).toDouble(), 3.0);
        QCOMPARE(D::fValor(S("SELECT MAX(NumOrden) FROM Tratamientos")).toDouble(), 41.0);
        // nothing completed: nothing to lock
        QCOMPARE(otra.dHojaActu(), 0.0);
        QVERIFY(guion.dialogos().isEmpty());
    }

    void menosDeUnaHoja() {
        pLineasSueltas(17);
        clsTratamientos t;
        QVERIFY(fGenera(t, false, false));
        QCOMPARE(t.dHojaActu(), 0.0);
        QCOMPARE(fLineasPorHoja(), QList<int>{17});
    }

    // A second generation in the same instance that completes no sheet leaves nothing to lock,
    // whatever the first completed: fewer lines after a delete, or one batch line where the
    // first run numbered the same twenty animals one by one.
    void segundaGeneracionSinHoja_data() {
        QTest::addColumn<bool>("primeraPorAnimal");
        QTest::addColumn<bool>("unLote");
        QTest::addColumn<QString>("primera");
        QTest::addColumn<int>("lineas");
        QTest::newRow("treatments deleted between") << false << false << S("34|2") << 10;
        QTest::newRow("per animal, then per batch") << true << true << S("17|1") << 1;
    }
    void segundaGeneracionSinHoja() {
        QFETCH(bool, primeraPorAnimal);
        QFETCH(bool, unLote);
        clsMensajesGuion guion;
        if (unLote) {
            for (int a = 0; a < 20; ++a) {
                const QString codigo = S("ES2%1").arg(a, 5, 10, QLatin1Char('0'));
                pEntrada(codigo, S("GUIA-VEINTE"), fDia(-5));
                pTratamiento(codigo, fDia(1));
            }
        } else {
            pLineasSueltas(40);
        }
        clsTratamientos t;
        QVERIFY(fGenera(t, false, primeraPorAnimal));
        QTEST(S("%1|%2").arg(t.dRegisActu()).arg(t.dHojaActu()), "primera");
        if (!unLote) QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Tratamientos WHERE NumIden >= 'ES000010'")));
        QVERIFY(fGenera(t, false, false));
        QTEST(D::fCuenta(S("SELECT COUNT(DISTINCT NumOrden) FROM Tratamientos WHERE IdExp = '01'")), "lineas");
        QCOMPARE(t.dHojaActu(), 0.0);
        QCOMPARE(t.dRegisActu(), 0.0);
        QVERIFY(guion.dialogos().isEmpty());
    }

    // A lock another user took past these sheets is never moved back.
    void bloqueoNoRetrocede() {
        pLineasSueltas(40);
        clsTratamientos t;
        QVERIFY(fGenera(t, false, false));
        pContadores(85, 5);
        clsMensajesGuion guion;
        clsAvisos avisos;
        QVERIFY(!t.fActuConta(avisos));
        // the core shows nothing: the notice is given back, as the window is to show it
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fTextosAvisos(avisos), QStringList{S("Error al modificar los contadores")});
        QCOMPARE(avisos.fAvisos().first().titulo, S("ERROR"));
        QCOMPARE(avisos.fAvisos().first().icono, int(Icono::Error));
        QCOMPARE(fContadores(), S("85|5"));
    }

    // Five animals of one guide, one day, medicine, quantity and prescription: one batch line,
    // five lines per animal by code; a one-animal line shows the animal; a treatment without
    // entry line is neither numbered nor printed.
    void lineasDelLibro_data() {
        QTest::addColumn<bool>("porAnimal");
        QTest::newRow("per batch") << false;
        QTest::newRow("per animal") << true;
    }
    void lineasDelLibro() {
        QFETCH(bool, porAnimal);
        clsMensajesGuion guion;
        for (int a = 5; a >= 1; --a) {
            pEntrada(S("ES0%1").arg(a), S("GUIA-CINCO"), fDia(0));
            pTratamiento(S("ES0%1").arg(a), fDia(3), S("M005"), S("R-5"));
        }
        pEntrada(S("ESSOLO"), S("GUIA-SOLO"), fDia(0));
        pTratamiento(S("ESSOLO"), fDia(4));
        pTratamiento(S("ESFUERA"), fDia(2));
        clsTratamientos t;
        QVERIFY(fGenera(t, false, porAnimal));
        QCOMPARE(D::fValor(S("SELECT NumHoja FROM Tratamientos WHERE NumIden = 'ESFUERA'")).toDouble(), 9999999.0);
        const auto ordenes = fFilasTexto(gConFiches(), S("SELECT NumIden, NumOrden FROM Tratamientos WHERE NumIden LIKE 'ES0%' "
                                                          "ORDER BY NumIden"));
        for (int i = 0; i < 5; ++i) QCOMPARE(ordenes[i].value(1).toInt(), porAnimal ? i + 1 : 1);
        clsPresentacionPrueba presentacion;
        pInstalaPresentacionInformes(&presentacion);
        clsAvisos avisos;
        t.pImprimeLibro(S("1"), S("1"), avisos);
        pInstalaPresentacionInformes(nullptr);
        QVERIFY2(presentacion.ultimo, qPrintable(fTextosAvisos(avisos).join(S("|"))));
        QVERIFY(avisos.fVacio());
        const auto lineas = fFilasTexto(gConFiches2(), S("SELECT NroOrden, NumIden, Total FROM TempLibroTratam "
                                                         "ORDER BY NroOrden, NumIden"));
        QStringList texto;
        for (const QStringList& l : lineas) texto << l.join(QLatin1Char('|'));
        if (porAnimal)
            QCOMPARE(texto, (QStringList{S("1|ES01|1"), S("2|ES02|1"), S("3|ES03|1"), S("4|ES04|1"), S("5|ES05|1"),
                                         S("6|ESSOLO|1")}));
        else
            QCOMPARE(texto, (QStringList{S("1|GUIA-CINCO|5"), S("2|ESSOLO|1")}));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // An animal that came back to the farm has an entry line per stay: a stay ended before its
    // treatment changes neither the numbering nor the printed lines (no line per stay, no gap).
    void vueltaAlaGranja_data() {
        QTest::addColumn<bool>("porAnimal");
        QTest::newRow("per batch") << false;
        QTest::newRow("per animal") << true;
    }
    void vueltaAlaGranja() {
        QFETCH(bool, porAnimal);
        clsMensajesGuion guion;
        for (const char* a : {"ES01", "ES02"}) {
            pEntrada(S(a), S("GUIA-AHORA"), fDia(0));
            pTratamiento(S(a), fDia(3), S("M005"), S("R-5"));
        }
        pEntrada(S("ES03"), S("GUIA-OTRA"), fDia(0));
        pTratamiento(S("ES03"), fDia(5));
        const auto libro = [&] {
            QStringList r;
            clsTratamientos t;
            if (!fGenera(t, false, porAnimal)) return QStringList{S("generation failed")};
            for (const QStringList& l : fFilasTexto(gConFiches(), S("SELECT NumIden, NumOrden, NumHoja FROM Tratamientos "
                                                                    "ORDER BY NumIden")))
                r << l.join(QLatin1Char('|'));
            clsPresentacionPrueba presentacion;
            pInstalaPresentacionInformes(&presentacion);
            clsAvisos avisos;
            t.pImprimeLibro(S("1"), S("1"), avisos);
            pInstalaPresentacionInformes(nullptr);
            if (!avisos.fVacio()) return fTextosAvisos(avisos);
            for (const QStringList& l : fFilasTexto(gConFiches2(), S("SELECT NroOrden, NumIden, Total FROM TempLibroTratam "
                                                                     "ORDER BY NroOrden, NumIden")))
                r << l.join(QLatin1Char('|'));
            return r;
        };
        const QStringList unaEstancia = libro();
        QVERIFY(unaEstancia.size() > 3);
        pEntrada(S("ES01"), S("GUIA-ANTES"), fDia(-100));
        QCOMPARE(libro(), unaEstancia);
        QVERIFY(guion.dialogos().isEmpty());
    }

    // Printing sheets 3 to 3 loads the lines of sheet 3 alone; a list of sheets takes its place.
    void hojasImpresas() {
        pLineasSueltas(40);
        clsTratamientos t;
        QVERIFY(fGenera(t, false, false));
        clsPresentacionPrueba presentacion;
        pInstalaPresentacionInformes(&presentacion);
        clsAvisos avisos;
        t.pImprimeLibro(S("3"), S("3"), avisos);
        QCOMPARE(fFilasTexto(gConFiches2(), S("SELECT DISTINCT NumHoja FROM TempLibroTratam")),
                 (QVector<QStringList>{{S("3")}}));
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM TempLibroTratam")), 6);
        t.mFormula = {1, 3};
        t.pImprimeLibro(QString(), QString(), avisos);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM TempLibroTratam")), 23);
        QVERIFY(avisos.fVacio());
        pInstalaPresentacionInformes(nullptr);
    }

    // Every page of the printed book against its reference.
    void paginas_data() {
        QTest::addColumn<bool>("b20");
        QTest::addColumn<bool>("porAnimal");
        QTest::addColumn<int>("paginas");
        QTest::newRow("17 per batch") << false << false << 3;
        QTest::newRow("20 per batch") << true << false << 2;
        QTest::newRow("17 per animal") << false << true << 3;
        QTest::newRow("20 per animal") << true << true << 3;
    }
    void paginas() {
        QFETCH(bool, b20);
        QFETCH(bool, porAnimal);
        QFETCH(int, paginas);
        clsMensajesGuion guion;
        pLibroDeReferencia();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(S("libro.pdf"));
        pLibroEnPdf(b20, porAnimal, pdf, guion);
        if (QTest::currentTestFailed()) return;
        QString error;
        QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), paginas);
        const QString nombre = S("LLibroTratam_%1_%2.txt").arg(b20 ? 20 : 17).arg(porAnimal ? S("animal") : S("lote"));
        QVERIFY2(fComparaPaginas(fRutaPrueba(S("health/referencias/")) + nombre, clsFicherosInforme::fTextoPdf(pdf),
                                 paginas, error),
                 qPrintable(error));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // The book's heading names the farm's region; a code the program does not know is shown as it is.
    void region_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("region");
        QTest::newRow("0") << S("0") << S("Castilla la Mancha");
        QTest::newRow("1") << S("1") << S("Extremadura");
        QTest::newRow("2") << S("2") << S("Castilla y León");
        QTest::newRow("unknown") << S("7") << S("7");
    }
    void region() {
        QFETCH(QString, codigo);
        QFETCH(QString, region);
        pLibroDeReferencia();
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Comunidad = ? WHERE Id = '1'"), {codigo}));
        const auto restaura = qScopeGuard(
            [] { gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Comunidad = '7' WHERE Id = '1'")); });
        clsMensajesGuion guion;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(S("libro.pdf"));
        pLibroEnPdf(false, false, pdf, guion);
        if (QTest::currentTestFailed()) return;
        const QString primera = clsFicherosInforme::fTextoPdf(pdf).split(QLatin1Char('\n')).mid(0, 6).join(QLatin1Char(' '));
        QVERIFY2(primera.simplified().contains(S("Comunidad: ") + region), qPrintable(primera));
    }

    // The write of the new numbers refused at row 500 of 1,000: the treatments and the counters
    // as before.
    void escrituraRechazada() {
        clsConexionBD& f = gConFiches();
        pLineasSueltas(1000);
        const QString antes = fVolcado();
        QVERIFY2(fCreaRechazoPrueba(f, S("rechaza500"), S("Tratamientos"), S("NEW.NumIden = 'ES000499'"), S("UPDATE")),
                 qPrintable(f.fUltimaDescripcion()));
        clsMensajesGuion guion;
        clsTratamientos t;
        QStringList avisos;
        const bool hecho = fGenera(t, false, false, &avisos);
        QVERIFY(fQuitaRechazoPrueba(f, S("rechaza500"), S("Tratamientos")));
        QVERIFY(!hecho);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(avisos, QStringList{S("Ocurrió un error al Insertat Datos en Tratamientos")});
        QCOMPARE(fVolcado(), antes);
    }

    // A generation changes the order and sheet of the rows it numbers and nothing else: every
    // other column of every row and the row without an entry line as they were, the same rows
    // and no more; a second generation over the same rows writes none.
    void soloLosNumeros() {
        pLineasSueltas(60);
        pTratamiento(S("ESFUERA"), fDia(2));
        pContadores(17, 1);
        const auto filas = [](bool numeros) {
            return fFilasTexto(gConFiches(), S("SELECT NumIden, Medicamento, FechaTratamiento, DiasSupresion, Naturaleza, "
                                               "Proveedor, Cantidad, NumReceta, FecSupresion, FechaFintrata, IdExp%1 "
                                               "FROM Tratamientos ORDER BY NumIden, Medicamento, FechaTratamiento")
                                                .arg(numeros ? S(", NumOrden, NumHoja") : QString()));
        };
        const auto antes = filas(false);
        clsTratamientos t;
        QVERIFY(fGenera(t, false, false));
        QCOMPARE(filas(false), antes);
        const auto numeradas = filas(true);
        QCOMPARE(D::fValor(S("SELECT NumHoja FROM Tratamientos WHERE NumIden = 'ESFUERA'")).toDouble(), 9999999.0);
        // numbered on from the locked sheet 1 and order 17
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE NumHoja = 2 AND NumOrden = 18")), 1);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE NumHoja < 9999999")), 60);
        clsConexionBD& f = gConFiches();
        QVERIFY2(fCreaRechazoPrueba(f, S("sinescritura"), S("Tratamientos"), QString(), S("UPDATE")),
                 qPrintable(f.fUltimaDescripcion()));
        clsTratamientos otra;
        const bool hecho = fGenera(otra, false, false);
        QVERIFY(fQuitaRechazoPrueba(f, S("sinescritura"), S("Tratamientos")));
        QVERIFY(hecho);
        QCOMPARE(filas(true), numeradas);
    }

    // A generation killed before its commit leaves the book as it was.
    void generacionInterrumpida() {
        pLineasSueltas(60);
        const QString antes = fVolcado();
        QVERIFY(fMataEscritorRetenido(m_datos->fDatos().fCarpeta()));
        QCOMPARE(fVolcado(), antes);
    }

    // Two programs generating and locking the farm's book at once: one after the other, the
    // result one generation's and its lock, and no counter back.
    void dosALaVez() {
        pLineasSueltas(300);
        QProcess a, b;
        for (QProcess* p : {&a, &b}) {
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationFilePath(), {S("--genera"), m_datos->fDatos().fCarpeta()});
            QVERIFY(fEsperaLinea(p, "listo"));
        }
        a.write("\n");
        b.write("\n");
        QVERIFY(a.waitForFinished(120000));
        QVERIFY(b.waitForFinished(120000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);
        const QStringList despues = fNumeros();
        QCOMPARE(fContadores(), S("289|17"));
        // the same as one generation and its lock
        pContadores(0, 0);
        clsTratamientos t;
        QVERIFY(fGenera(t, false, false));
        clsAvisos avisos;
        QVERIFY(t.fActuConta(avisos));
        QVERIFY(avisos.fVacio());
        QCOMPARE(fNumeros(), despues);
        QCOMPARE(fContadores(), S("289|17"));
        QCOMPARE(D::fCuenta(S("SELECT COUNT(DISTINCT NumOrden) FROM Tratamientos")), 300);
    }

    // One program generating the book again and again while the others add treatments, one
    // save each: every treatment saved is in the book afterwards, each on its own line, numbered
    // once, none lost by a generation's rewrite; with two and four programs (for some seconds
    // when PRADOMAR_CARRERA_SEGUNDOS asks).
    void generacionYAltas_data() {
        QTest::addColumn<int>("procesos");
        QTest::newRow("two") << 2;
        QTest::newRow("four") << 4;
    }
    void generacionYAltas() {
        QFETCH(int, procesos);
        pLineasSueltas(20);
        const int porProceso = 60, altas = procesos - 1;
        QTemporaryDir fin;  // where each adding writer says it is done
        QVERIFY(fin.isValid());
        QStringList modos{S("regenera:%1:%2").arg(altas).arg(fin.path())};
        for (int k = 1; k <= altas; ++k) {
            for (int i = 0; i < porProceso; ++i) pEntrada(fAnimalCarrera(k, i), S("GA-") + fAnimalCarrera(k, i), fDia(-10));
            modos << S("anade:%1:%2:%3").arg(k).arg(porProceso).arg(fin.path());
        }
        QString error;
        QVERIFY2(fEscritoresALaVez(m_datos->fDatos().fCarpeta(), modos, error), qPrintable(error));
        // what each writer saved, as it counted: every round whole (one in the suite's run)
        int total = 20;
        for (int k = 1; k <= altas; ++k) {
            QFile f(QDir(fin.path()).filePath(S("fin%1").arg(k)));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const int hechas = f.readAll().toInt();
            QVERIFY2(hechas > 0 && hechas % porProceso == 0, qPrintable(QString::number(hechas)));
            QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE NumIden LIKE ?"), {S("A%1-%").arg(k)}), hechas);
            total += hechas;
        }
        qInfo() << "treatments in the book" << total;
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos")), total);
        // the last generation saw them all: in the book, one line each, 1 to the total
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE NumHoja >= 9999999 OR NumOrden >= 9999999")), 0);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(DISTINCT NumOrden) FROM Tratamientos")), total);
        QCOMPARE(D::fCuenta(S("SELECT MAX(NumOrden) FROM Tratamientos")), total);
    }

    // A treatment saved while a generation has copied the lines and not yet put them back: the
    // save waits for the generation, and both the book and the new treatment are there
    // afterwards.
    void altaDuranteGeneracion() {
        pLineasSueltas(20);
        pEntrada(fAnimalCarrera(1, 0), S("GA-1"), fDia(-10));
        const QString carpeta = m_datos->fDatos().fCarpeta();
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {S("--escritor"), carpeta, S("retiene")});
        QString error;
        QTemporaryDir fin;
        QVERIFY(fin.isValid());
        QVERIFY2(fAltaDuranteReescritura(p, {S("--escritor"), carpeta, S("anade:1:1:") + fin.path()}, gConFiches(), error),
                 qPrintable(error));
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos")), 21);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE NumIden = ?"), {fAnimalCarrera(1, 0)}), 1);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE NumOrden BETWEEN 1 AND 20")), 20);
    }

private:
    MotorBD m_motor;
    std::unique_ptr<D> m_datos;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    if (args.value(1) == QLatin1String("--genera")) return fGeneraHijo(args);
    int r = 0;
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_librotratamientos t(motor);
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_librotratamientos.moc"
