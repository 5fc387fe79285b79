// The history regeneration on both back-ends: the lines and cards each pass adds (and what it
// leaves), the certification copied onto the added lines, another farm's rows untouched, a
// refused addition reported after the others are stored (in whichever pass it falls, every
// other row as a run without that animal writes it), a run killed in the middle that leaves
// the history and the census as they were, another user's entry saved while a run is held
// half-way (neither lost nor doubled); the window of command 1202 driven as a user does,
// and the restructuring window of the shut-down with its ticks.

#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <cstdio>

#include "ProcesoHijo.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "maintenance/RegeneraHistorico.h"
#include "maintenance/ui/AregHist.h"
#include "maintenance/ui/VentanasMantenimiento.h"
#include "maintenance/ui/frmRegenFinal.h"
#include "platform/UnidadTrabajo.h"
#include "platform/TextoFuente.h"

namespace {

QString D(int d, int m, int a = 2024) { return QDate(a, m, d).toString(QStringLiteral("yyyy-MM-dd 00:00:00")); }

// The rows of the two tables a run writes, as text, for comparing before and after.
QStringList fVolcado() {
    QStringList r;
    for (const QStringList& f : fFilasTexto(gConFiches(), S("SELECT NumHoja, NumRegis, Codigo, Alta_Baja, IdExp, "
                                                              "FechaAlta, FechaBaja FROM HistGana ORDER BY IdExp, "
                                                              "Codigo, Alta_Baja, NumRegis")))
        r << S("H ") + f.join(QLatin1Char('|'));
    for (const QStringList& f :
         fFilasTexto(gConFiches(), S("SELECT Codigo, IdExp, Provisional, NumHojCens FROM Ganado ORDER BY IdExp, Codigo")))
        r << S("G ") + f.join(QLatin1Char('|'));
    return r;
}

// Every column of every row of both tables, as stored (a time of day kept), for comparing a
// run with the reference.
QString fVolcadoCompleto() {
    QString r;
    for (const char* sql : {"SELECT * FROM HistGana ORDER BY IdExp, Codigo, NumRegis, Alta_Baja",
                            "SELECT * FROM Ganado ORDER BY IdExp, Codigo"}) {
        QVector<QVector<QVariant>> m;
        long n = 0;
        if (!gConFiches().fDameMatriz(S(sql), {}, m, n)) return S("ERROR ") + gConFiches().fUltimaDescripcion();
        for (const auto& f : m) {
            QStringList c;
            for (const QVariant& v : f) {
                const int tipo = v.typeId();
                if (v.isNull()) c << S("~");
                else if (tipo == QMetaType::Double || tipo == QMetaType::Int || tipo == QMetaType::LongLong)
                    c << QString::number(v.toDouble(), 'g', 17);
                else if (tipo == QMetaType::QDateTime) c << v.toDateTime().toString(S("yyyy-MM-dd hh:mm:ss"));
                else c << v.toString();
            }
            r += c.join(QLatin1Char('|')) + QLatin1Char('\n');
        }
    }
    return r;
}

// The regenerating process: the census pass held (and killed there) once it has added lines.
int fRegenerador(const QString& carpeta) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(carpeta, S("99"))) return 2;
    bool retenido = false;
    clsPasesHistorico pases;
    const clsResultadoHistorico r = fRegeneraHistorico(pases, [&](const clsAvanceHistorico& a) {
        if (!retenido && a.pase == 2 && a.fila >= 50) {
            retenido = true;
            std::printf("retenido\n");
            std::fflush(stdout);
            QThread::msleep(60000);
        }
        return true;
    });
    return r.error ? 1 : 0;
}

// The regeneration held once it has read the farm's codes, until told to go on.
int fRegeneradorRetenido(const QString& carpeta) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(carpeta, S("99"))) return 2;
    bool retenido = false;
    const clsResultadoHistorico r = fRegeneraHistorico(clsPasesHistorico(), [&](const clsAvanceHistorico&) {
        if (!retenido) retenido = fRetieneHastaSenal();
        return true;
    });
    pCierraSesionPrueba();
    return r.error || !retenido ? 1 : 0;
}

// Another user's entry of animal `codigo`: its census card and its entry line, one save.
int fEntradaHijo(const QString& carpeta, const QString& codigo) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(carpeta, S("99"))) return 2;
    clsConexionBD::sEsperaBloqueoMs = 120000;
    pDiceEspera();
    UnidadTrabajo unidad(gConFiches());
    const bool ok = unidad.fValida() &&
                    gConFiches().fSentencia(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, FechaAlt, CausaAlt, "
                                              "GuiaAlta, Provisional, NumHojCens) VALUES (?, ?, '99', 'H', ?, 'C', 'GC1', "
                                              "'N', 4)"),
                                            {codigo, codigo, D(2, 2)}) &&
                    gConFiches().fSentencia(S("INSERT INTO HistGana (Codigo, Alta_Baja, NumHoja, NumLinea, NumRegis, Sexo, "
                                              "Fecha, FechaAlta, GuiaAlta, NumAbre, IdExp, Explotacion, NumUltHoj) VALUES "
                                              "(?, 'A', 3, 1, 77, 'H', ?, ?, 'GC1', ?, '99', '99', 0)"),
                                            {codigo, D(2, 2), D(2, 2), codigo}) &&
                    unidad.fConfirma();
    pCierraSesionPrueba();
    return ok ? 0 : 3;
}

}  // namespace

class tst_reghist : public QObject {
    Q_OBJECT
public:
    explicit tst_reghist(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;

    void pLinea(const QString& codigo, const QString& ab, double hoja, double regis, const QString& fecha,
                const QString& idExp = S("99")) {
        QVERIFY(gConFiches().fEjecuta(
            S("INSERT INTO HistGana (Codigo, Alta_Baja, NumHoja, NumLinea, NumRegis, Sexo, Fecha, FechaAlta, FechaBaja, "
              "GuiaAlta, NumAbre, IdExp, Explotacion, NumUltHoj) VALUES (?, ?, ?, 1, ?, 'M', ?, ?, ?, 'GA1', ?, ?, '99', 0)"),
            {codigo, ab, hoja, regis, fecha, fecha, ab == S("B") ? QVariant(fecha) : QVariant(), codigo, idExp}));
    }
    void pFicha(const QString& codigo, const QString& provisional = S("N"), const QString& idExp = S("99")) {
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, FechaAlt, CausaAlt, GuiaAlta, "
                                        "Provisional, NumHojCens) VALUES (?, ?, ?, 'H', ?, 'C', 'GC1', ?, 4)"),
                                      {codigo, codigo, idExp, D(2, 2), provisional}));
    }
    // An exit document of `anio` with one line; its header confirmed ("A") or provisional ("P").
    void pDocumento(const QString& numProvi, const QString& anio, const QString& situacion, const QString& codigo,
                    const QString& idExp = S("99"), const QString& anioLinea = QString()) {
        QVERIFY(gConFiches().fEjecuta(
            S("INSERT INTO CCabeGan (NumProvi, Anio, Explotacion, IdExp, Situacion) VALUES (?, ?, '99', ?, ?)"),
            {numProvi, anio, idExp, situacion}));
        QVERIFY(gConFiches().fEjecuta(
            S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, Sexo, FechaAlt, CausaAlt, FechaBaj, CausaBaj, "
              "Destino, GuiaAlta, GuiaBaja, NumAbre, Situacion, FechaNac) VALUES (?, ?, ?, ?, 'M', ?, 'C', ?, 'V', 'MT', "
              "'GA9', 'GB9', ?, 'A', ?)"),
            {numProvi, anioLinea.isEmpty() ? anio : anioLinea, codigo, idExp, D(3, 1), D(20, 5), codigo, D(1, 6, 2023)}));
    }
    QVector<QStringList> fHistoria(const QString& codigo) {
        return fFilasTexto(gConFiches(),
                           S("SELECT NumHoja, NumLinea, NumRegis, Alta_Baja, NumUltHoj, Machos, Hembras, Explotacion, "
                             "FechaAlta, CausaAlta, Fecha, FechaBaja, CausaBaja, Destino, GuiaBaja, FecCerti, NumReg, "
                             "CausaCerti, seCertifica, Sexo FROM HistGana WHERE Codigo = ? AND IdExp = '99' "
                             "ORDER BY NumRegis"),
                           {codigo});
    }
    static clsResultadoHistorico fCorre(const clsPasesHistorico& pases = clsPasesHistorico()) {
        return fRegeneraHistorico(pases, {});
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMantenimiento();
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        gEnganches().pRestructuraHistoricos = nullptr;
        pCierraSesionPrueba();
        m_datos.reset();
    }
    void init() {
        for (const char* t : {"HistGana", "Ganado", "CLineGan", "CCabeGan", "LineAltCerti", "LineBajCerti"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
    }
    void cleanup() {
        pQuitaRechazo(gConFiches(), S("HistGana"));
        pQuitaRechazo(gConFiches(), S("Ganado"));
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) delete w;
        m_anfitrion.ventanas.clear();
    }

    // What each pass adds, and what it leaves alone.
    void pases() {
        // pass 1: a confirmed document whose animal has neither line, with its certifications
        pDocumento(S("P1"), S("2024"), S("A"), S("DOC1"));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LineAltCerti (Fecha, NumReg, Codigo, IdExp, seCertifica) VALUES "
                                        "(?, '00007', 'DOC1', '99', 'S'), (?, '00009', 'DOC1', '99', 'N')"),
                                      {D(5, 1), D(9, 1)}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LineBajCerti (Fecha, NumReg, Codigo, IdExp, seCertifica) VALUES "
                                        "(?, '00012', 'DOC1', '99', 'S')"),
                                      {D(22, 5)}));
        // a confirmed document whose animal has both lines
        pDocumento(S("P2"), S("2024"), S("A"), S("DOC2"));
        pLinea(S("DOC2"), S("A"), 1, 1, D(3, 1));
        pLinea(S("DOC2"), S("B"), 2, 30, D(20, 5));
        // a provisional document, and a line under another year than its confirmed header's
        pDocumento(S("P3"), S("2024"), S("P"), S("DOC3"));
        pDocumento(S("P4"), S("2023"), S("A"), S("DOC4"), S("99"), S("2024"));
        // pass 2: a card whose history has its exit only; a provisional card; a card in order
        pFicha(S("CEN1"));
        pLinea(S("CEN1"), S("B"), 2, 31, D(9, 3));
        pFicha(S("CEN2"), S("P"));
        pFicha(S("CEN3"));
        pLinea(S("CEN3"), S("A"), 1, 2, D(2, 2));
        // pass 3: an entry line with neither exit nor card
        pLinea(S("HIS1"), S("A"), 3, 45, D(4, 4));
        // pass 4: an exit line without entry
        pLinea(S("HIS2"), S("B"), 3, 46, D(6, 4));
        // another farm's rows in the same file stay as they are
        pDocumento(S("P9"), S("2024"), S("A"), S("OTRA"), S("98"));
        pLinea(S("OTRA2"), S("A"), 3, 47, D(6, 4), S("98"));
        pFicha(S("OTRA3"), S("N"), S("98"));

        const clsResultadoHistorico r = fCorre();
        QVERIFY2(!r.error, qPrintable(r.descripcion));
        QVERIFY(r.rechazados.isEmpty());
        QCOMPARE(r.anadidos, 5);  // two for DOC1, one for CEN1, HIS1's card, HIS2's entry

        const QVector<QStringList> doc1 = fHistoria(S("DOC1"));
        QCOMPARE(doc1.size(), 2);
        QCOMPARE(doc1[0], (QStringList{S("9000"), S("15"), S("10000"), S("A"), S("1"), S("1"), S("1"), S("99"),
                                       S("03/01/2024"), S("C"), S("03/01/2024"), QString(), QString(), QString(),
                                       QString(), S("05/01/2024"), S("00007"), S("A"), QString(), S("M")}));
        QCOMPARE(doc1[1], (QStringList{S("9000"), S("15"), S("10001"), S("B"), S("1"), S("1"), S("1"), S("99"),
                                       S("03/01/2024"), S("C"), S("20/05/2024"), S("20/05/2024"), S("V"), S("MT"),
                                       S("GB9"), S("22/05/2024"), S("00012"), S("B"), S("S"), S("M")}));
        QCOMPARE(fHistoria(S("DOC2")).size(), 2);
        QVERIFY(fHistoria(S("DOC3")).isEmpty());
        QVERIFY(fHistoria(S("DOC4")).isEmpty());
        const QVector<QStringList> cen1 = fHistoria(S("CEN1"));
        QCOMPARE(cen1.size(), 2);
        QCOMPARE(cen1[1].mid(0, 4), (QStringList{S("9001"), S("15"), S("10002"), S("A")}));
        QCOMPARE(cen1[1][8], S("02/02/2024"));
        QCOMPARE(cen1[1][10], S("02/02/2024"));
        QCOMPARE(cen1[1][19], S("H"));  // the card's sex
        QVERIFY(fHistoria(S("CEN2")).isEmpty());
        QCOMPARE(fHistoria(S("CEN3")).size(), 1);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Provisional, NumHojCens, FechaAlt, GuiaAlta, FechaBaj FROM Ganado "
                                             "WHERE Codigo = 'HIS1'")),
                 (QVector<QStringList>{{S("A"), S("3"), S("04/04/2024"), S("GA1"), QString()}}));
        const QVector<QStringList> his2 = fHistoria(S("HIS2"));
        QCOMPARE(his2.size(), 2);
        // the card of pass 3 counts: the entry of pass 4 takes the next order number after it
        QCOMPARE(his2[1].mid(0, 4), (QStringList{S("9000"), S("15"), S("10004"), S("A")}));
        QCOMPARE(his2[1][10], S("06/04/2024"));
        QCOMPARE(fCuentaFilas(gConFiches(), S("HistGana WHERE IdExp = '98'")), 1);
        QCOMPARE(fCuentaFilas(gConFiches(), S("Ganado WHERE IdExp = '98'")), 1);

        // a second run finds nothing to add
        QCOMPARE(fCorre().anadidos, 0);
        // no pass chosen: nothing
        clsPasesHistorico ninguno;
        ninguno.documentos = ninguno.censo = ninguno.fichas = ninguno.entradas = false;
        QCOMPARE(fCorre(ninguno).anadidos, 0);
        QCOMPARE(fCuentaConBlanco(0), S(" 0"));
    }

    // Every column of what the passes add, against the reference: lower-case codes against
    // upper-case lines, an entry at a time of day, empty columns, an animal with two stays, exit
    // lines repeated, certifications of another farm and another farm's rows in the same file.
    void cifras() {
        pDocumento(S("P5"), S("2024"), S("A"), S("doc5"));
        pLinea(S("DOC5"), S("A"), 1, 3, D(3, 1));
        pDocumento(S("P6"), S("2024"), S("A"), S("DOC6"));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LineAltCerti (Fecha, NumReg, Codigo, IdExp, seCertifica) VALUES "
                                        "(?, '00031', 'DOC6', '98', 'S'), (?, '00032', 'CEN5', '99', 'N')"),
                                      {D(4, 1), D(6, 2)}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LineBajCerti (Fecha, NumReg, Codigo, IdExp, seCertifica) VALUES "
                                        "(?, '00033', 'DOC6', '99', NULL)"),
                                      {D(21, 5)}));
        pFicha(S("CEN5"));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE Ganado SET FechaAlt = ?, PesoCompra = 212.5, Ganancia = 1.25, "
                                        "SerieLote = 'l7', TipoAnimal = NULL WHERE Codigo = 'CEN5'"),
                                      {QDateTime(QDate(2024, 2, 2), QTime(10, 30))}));
        pFicha(S("cen6"));
        pLinea(S("CEN6"), S("A"), 1, 4, D(2, 2));
        pFicha(S("CEN7"));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE Ganado SET GuiaAlta = NULL, FechaAlt = NULL, Macho = NULL "
                                        "WHERE Codigo = 'CEN7'")));
        pLinea(S("HIS3"), S("A"), 1, 5, D(1, 1));
        pLinea(S("HIS3"), S("B"), 1, 6, D(1, 2));
        pLinea(S("HIS3"), S("A"), 2, 21, D(1, 3));
        pLinea(S("HIS4"), S("B"), 3, 48, D(6, 4));
        pLinea(S("HIS4"), S("B"), 3, 49, D(6, 4));
        pLinea(S("HIS4"), S("B"), 3, 50, D(7, 4));
        pFicha(S("OTRA4"), S("N"), S("98"));
        pDocumento(S("P8"), S("2024"), S("A"), S("OTRA5"), S("98"));
        const clsResultadoHistorico r = fCorre();
        QVERIFY2(!r.error, qPrintable(r.descripcion));
        QVERIFY(r.rechazados.isEmpty());
        const QString texto = S("added ") + QString::number(r.anadidos) + QLatin1Char('\n') + fVolcadoCompleto();
        QFile f(S(":/maintenance/RegHistCifras.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        if (texto != QString::fromUtf8(f.readAll())) {
            QTemporaryDir salida;
            salida.setAutoRemove(false);
            QFile fuera(QDir(salida.path()).filePath(S("RegHistCifras.txt")));
            QVERIFY(fuera.open(QIODevice::WriteOnly));
            fuera.write(texto.toUtf8());
            QFAIL(qPrintable(S("differs: ") + fuera.fileName()));
        }
    }

    // A refused addition leaves that animal out; the others are stored.
    void rechazo() {
        pFicha(S("R1"));
        pFicha(S("R2"));
        QVERIFY(fRechazaEscrituras(gConFiches(), S("HistGana"), S("INSERT"), S("NEW.Codigo = 'R1'")));
        const clsResultadoHistorico r = fCorre();
        QVERIFY2(!r.error, qPrintable(r.descripcion));
        QCOMPARE(r.rechazados, QStringList{S("R1")});
        QCOMPARE(r.anadidos, 1);
        QVERIFY(fHistoria(S("R1")).isEmpty());
        QCOMPARE(fHistoria(S("R2")).size(), 1);
    }

    // An addition refused in any pass, after others were made in the passes before it and with
    // more to make after it: every row of the history and the census, every column, as a run over
    // the same farm without that animal leaves them, and the refused animal's rows as they were.
    void rechazoEntrePases_data() {
        QTest::addColumn<int>("pase");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<int>("veces");  // the refusals told: a document's entry and exit lines are each refused
        QTest::newRow("documents") << 1 << S("HistGana") << 2;
        QTest::newRow("census") << 2 << S("HistGana") << 1;
        QTest::newRow("cards") << 3 << S("Ganado") << 1;
        QTest::newRow("entries") << 4 << S("HistGana") << 1;
    }
    void rechazoEntrePases() {
        QFETCH(int, pase);
        QFETCH(QString, tabla);
        QFETCH(int, veces);
        const QString rechazado = S("RZ%1").arg(pase);
        // some work in every pass; the refused animal's rows with them when `conRechazado`
        const auto llena = [&](bool conRechazado) {
            pDocumento(S("P1"), S("2024"), S("A"), S("DOC1"));
            pDocumento(S("P2"), S("2024"), S("A"), S("DOC2"));
            pFicha(S("CEN1"));
            pLinea(S("CEN1"), S("B"), 2, 31, D(9, 3));
            pFicha(S("CEN9"));
            pLinea(S("HIS1"), S("A"), 3, 45, D(4, 4));
            pLinea(S("HIS8"), S("A"), 3, 46, D(5, 4));
            pLinea(S("HIS2"), S("B"), 3, 47, D(6, 4));
            pLinea(S("HIS9"), S("B"), 3, 48, D(7, 4));
            if (!conRechazado) return;
            if (pase == 1) pDocumento(S("P5"), S("2024"), S("A"), rechazado);
            if (pase == 2) pFicha(rechazado);
            if (pase == 3) pLinea(rechazado, S("A"), 3, 49, D(8, 4));
            if (pase == 4) pLinea(rechazado, S("B"), 3, 50, D(9, 4));
        };
        // the dump without the rows of the refused animal; how many there were
        const auto sinRechazado = [&](const QString& volcado, int& suyas) {
            QStringList r;
            suyas = 0;
            for (const QString& l : volcado.split(QLatin1Char('\n')))
                if (l.split(QLatin1Char('|')).contains(rechazado)) ++suyas;
                else r << l;
            return r.join(QLatin1Char('\n'));
        };
        llena(false);
        const clsResultadoHistorico sin = fCorre();
        QVERIFY2(!sin.error, qPrintable(sin.descripcion));
        QVERIFY(sin.anadidos >= 6);
        const QString esperado = fVolcadoCompleto();
        init();
        llena(true);
        const QString antes = fVolcadoCompleto();
        QVERIFY(fRechazaEscrituras(gConFiches(), tabla, S("INSERT"), S("NEW.Codigo = '") + rechazado + S("'")));
        const clsResultadoHistorico r = fCorre();
        QVERIFY2(!r.error, qPrintable(r.descripcion));
        QCOMPARE(r.rechazados, QStringList(veces, rechazado));
        QCOMPARE(r.anadidos, sin.anadidos);
        int suyas = 0, suyasAntes = 0;
        QCOMPARE(sinRechazado(fVolcadoCompleto(), suyas), esperado);
        sinRechazado(antes, suyasAntes);
        QCOMPARE(suyas, suyasAntes);
    }

    // A process killed in the middle of the census pass leaves the history and the census as
    // they were.
    void procesoMatado() {
        {
            UnidadTrabajo unidad(gConFiches());
            QVERIFY(unidad.fValida());
            for (int i = 0; i < 200; ++i)
                QVERIFY(gConFiches().fSentencia(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, FechaAlt, "
                                                  "Provisional) VALUES (?, ?, '99', 'M', ?, 'N')"),
                                                {S("K%1").arg(i, 4, 10, QLatin1Char('0')),
                                                 S("K%1").arg(i, 4, 10, QLatin1Char('0')), D(1, 1)}));
            QVERIFY(unidad.fConfirma());
        }
        pLinea(S("K0000"), S("A"), 1, 1, D(1, 1));
        const QStringList antes = fVolcado();
        pCierraSesionPrueba();
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {S("--regenera"), m_datos->fCarpeta()});
        QVERIFY(fEsperaLinea(&p, "retenido"));
        p.kill();
        QVERIFY(p.waitForFinished(30000));
        QVERIFY(m_datos->fAbreSesion(S("99")));
        { UnidadTrabajo unidad(gConFiches()); QVERIFY(unidad.fValida()); }
        QCOMPARE(fVolcado(), antes);
    }

    // An entry saved by another user while a run has read the farm's codes: the entry waits for
    // the run, which adds nothing for it; its card and its line are there once each, beside what
    // the run added.
    void entradaDuranteRegeneracion() {
        pFicha(S("F1"));
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {S("--retiene"), m_datos->fCarpeta()});
        QString error;
        QVERIFY2(fAltaDuranteReescritura(p, {S("--entrada"), m_datos->fCarpeta(), S("N1")}, gConFiches(), error),
                 qPrintable(error));
        QCOMPARE(fHistoria(S("N1")).size(), 1);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo FROM Ganado WHERE Codigo = 'N1'")).size(), 1);
        QCOMPARE(fHistoria(S("F1")).size(), 1);
    }

    // The window of command 1202: confirmed, run with every box, the additions counted.
    void ventana() {
        clsMensajesGuion guion;
        pDocumento(S("P1"), S("2024"), S("A"), S("VEN1"));
        guion.pEncola(Boton::Si);
        AregHist* w = fAbreComando<AregHist>(m_anfitrion, 1202);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Regeneración de Histórico......."));
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos()[0].mensaje, S("Está apunto de iniciar una proceso que puediese variar los datos del "
                                                "histórico\rAseguresé de que realmente ha elegido esta opción"));
        QCOMPARE(guion.dialogos()[0].texto, S("Si no fuese así pulse (NO)."));
        QCOMPARE(guion.dialogos()[0].botones, Boton::SiNo);
        for (QCheckBox* c : w->CheckBox1) QVERIFY(c->isChecked());
        // the census pass left out by a click on its box
        pFicha(S("VEN2"));
        QTest::mouseClick(w->CheckBox1[1], Qt::LeftButton, {}, QPoint(4, w->CheckBox1[1]->height() / 2));
        QVERIFY(!w->CheckBox1[1]->isChecked());
        guion.pEncola(Boton::Aceptar);
        QPointer<AregHist> vigia(w);
        QTest::mouseClick(w->SSCommand1, Qt::LeftButton);
        QCOMPARE(guion.dialogos().size(), 2);
        const clsDialogo& fin = guion.dialogos()[1];
        QCOMPARE(fin.mensaje, S("Se han incuido un total de  2 crotales en el historico."));
        QCOMPARE(fin.titulo, S("ERROR"));
        QCOMPARE(fin.icono, Icono::Error);
        QCOMPARE(fHistoria(S("VEN1")).size(), 2);
        QVERIFY(fHistoria(S("VEN2")).isEmpty());
        QTRY_VERIFY(!vigia || !vigia->isVisible());
    }

    // Answered No, the window closes without touching anything; a refused code is told after
    // the run, before the count.
    void ventanaNoYRechazo() {
        clsMensajesGuion guion;
        pFicha(S("R1"));
        pFicha(S("R2"));
        guion.pEncola(Boton::No);
        AregHist* w = fAbreComando<AregHist>(m_anfitrion, 1202, false);
        QVERIFY(w);
        QPointer<AregHist> vigia(w);
        QTRY_VERIFY(!vigia || !vigia->isVisible());
        QVERIFY(fHistoria(S("R1")).isEmpty());

        QVERIFY(fRechazaEscrituras(gConFiches(), S("HistGana"), S("INSERT"), S("NEW.Codigo = 'R1'")));
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        w = fAbreComando<AregHist>(m_anfitrion, 1202);
        QVERIFY(w);
        guion.pEncola(Boton::Aceptar);
        guion.pEncola(Boton::Aceptar);
        w->SSCommand1->setFocus();
        QTest::keyClick(w->SSCommand1, Qt::Key_Space);
        QCOMPARE(guion.textos(), (QStringList{guion.textos().value(0), S("No se ha podido actualizar el crotal...: R1"),
                                              S("Se han incuido un total de  1 crotales en el historico.")}));
        QCOMPARE(fHistoria(S("R2")).size(), 1);
    }

    // Esc during the documents pass, answered Yes: the run stops, keeps what it added and says
    // nothing more.
    // Esc during the run: it stops at its next step, keeping what it did, and asks once its unit
    // has ended; "Si" leaves it there, "No" goes on to the end (every line once, all counted).
    void ventanaCancelada_data() {
        QTest::addColumn<int>("respuesta");
        QTest::newRow("si") << int(Boton::Si);
        QTest::newRow("no") << int(Boton::No);
    }
    void ventanaCancelada() {
        QFETCH(int, respuesta);
        clsMensajesGuion guion;
        for (int i = 0; i < 5; ++i) pDocumento(S("C%1").arg(i), S("2024"), S("A"), S("CAN%1").arg(i));
        guion.pEncola(Boton::Si);
        AregHist* w = fAbreComando<AregHist>(m_anfitrion, 1202);
        QVERIFY(w);
        guion.pEncola(respuesta);  // ¿Desea cancelar el proceso?
        guion.pEncola(Boton::Aceptar);
        // Esc reaches the button once the run has begun
        QObject::connect(w->SSCommand1, &QPushButton::pressed, w, [w] {
            QTimer::singleShot(0, w, [w] { QTest::keyClick(w->SSCommand1, Qt::Key_Escape); });
        });
        w->SSCommand1->setFocus();
        QTest::mouseClick(w->SSCommand1, Qt::LeftButton);
        QCOMPARE(guion.textos().value(1), S("¿Desea cancelar el proceso?"));
        const int guardadas = fCuentaFilas(gConFiches(), S("HistGana WHERE IdExp = '99'"));
        if (respuesta == Boton::Si) {
            QCOMPARE(guion.dialogos().size(), 2);
            QVERIFY(guardadas >= 0 && guardadas < 10);
            QCOMPARE(guardadas % 2, 0);
        } else {
            QCOMPARE(guardadas, 10);
            QCOMPARE(fCuentaFilas(gConFiches(), S("(SELECT DISTINCT Codigo, Alta_Baja FROM HistGana WHERE IdExp = '99') x")), 10);
            QCOMPARE(guion.textos().mid(2), QStringList{S("Se han incuido un total de  10 crotales en el historico.")});
        }
    }

    // The restructuring of the shut-down: the three ticks one after the other, the additions
    // stored, the window closed; with nothing in the census and the history, nothing written.
    void restructuracion() {
        clsMensajesGuion guion;
        QVERIFY(gEnganches().pRestructuraHistoricos);
        for (int caso = 0; caso < 2; ++caso) {
            if (caso == 0) {
                pDocumento(S("P1"), S("2024"), S("A"), S("FIN1"));
                pFicha(S("FIN2"));
                pLinea(S("FIN3"), S("A"), 3, 40, D(1, 3));
            } else {
                init();
            }
            frmRegenFinal r;
            QStringList marcas;
            QTimer mira;
            QObject::connect(&mira, &QTimer::timeout, &r, [&] {
                QString m;
                for (QLabel* l : r.Image2) m += l->pixmap().isNull() ? QLatin1Char('0') : QLatin1Char('1');
                if (marcas.isEmpty() || marcas.last() != m) marcas << m;
            });
            mira.start(0);
            QCOMPARE(r.exec(), int(QDialog::Accepted));
            mira.stop();
            QCOMPARE(marcas, (QStringList{S("000"), S("100"), S("110"), S("111")}));
            QVERIFY(guion.dialogos().isEmpty());
            if (caso == 0) {
                QCOMPARE(fHistoria(S("FIN1")).size(), 2);
                QCOMPARE(fHistoria(S("FIN2")).value(0).value(0), S("9001"));
                QCOMPARE(fCuentaFilas(gConFiches(), S("Ganado WHERE Codigo = 'FIN3'")), 1);
            } else {
                QCOMPARE(fCuentaFilas(gConFiches(), S("HistGana")), 0);
                QCOMPARE(fCuentaFilas(gConFiches(), S("Ganado")), 0);
            }
        }
        QVERIFY(QFile::exists(QDir(fCarpetaPrograma()).filePath(S("Iconos/ACEPT.bmp"))));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.value(1) == QLatin1String("--regenera")) return fRegenerador(a.value(2));
    if (a.value(1) == QLatin1String("--retiene")) return fRegeneradorRetenido(a.value(2));
    if (a.value(1) == QLatin1String("--entrada")) return fEntradaHijo(a.value(2), a.value(3));
    return fEjecutaEnMotores<tst_reghist>(argc, argv);
}

#include "tst_reghist.moc"
