// Generation of the standard register book on both back-ends: the order of the open sheets'
// lines, sheets of 20, register numbers, running totals, entry sheets of exit lines, census
// sheet numbers, the sheet recount and the final update; the refusals that change nothing, a
// generation undone whole (a refused re-insertion, a killed process), a second writer of the
// same farm meanwhile, and another user's entry while the final update is held.
//
// The program re-invokes itself as a generating process: tst_libro --genera <mode> <folder>, or
// as another user: tst_libro --otro definitiva|alta <folder>.

#include <QDate>
#include <QProcess>
#include <QThread>
#include <QtTest>
#include <cstdio>

#include "ProcesoHijo.h"
#include "clsEscriturasPrueba.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "herd/LibroExplotacion.h"
#include "book/LineaHistorico.h"
#include "book/ValoresHistorico.h"
#include "platform/UnidadTrabajo.h"
#include "platform/TextoFuente.h"

namespace {

QVariant fValor(clsConexionBD& con, const QString& sql, const QVariantList& v = {}) {
    QVariant r;
    con.fDameValorV(sql, v, r);
    return r;
}

using tLinea = tLineaPrueba;
bool fInserta(const tLinea& l, const QString& idExp = QStringLiteral("99")) { return fInsertaLinea(l, idExp); }
bool fCenso(const QString& c, const QString& g, double h = 0) { return fCensoPrueba(c, g, h); }
bool fAltas(int n, double hoja, double registro, const QDate& desde = QDate(2024, 1, 1)) {
    return fAltasPrueba(n, hoja, registro, desde);
}
void pExplotacion(double ultimoNumeroPagina, const QString& tipoLibro = QStringLiteral("A")) {
    QVERIFY(fLibroExplotacion(ultimoNumeroPagina, tipoLibro));
}
void pContadores(double ultHoja, double numLinea, double machos, double hembras) {
    QVERIFY(fContadoresLibro(ultHoja, numLinea, machos, hembras));
}
QVector<QVector<QVariant>> fFilas(clsConexionBD& con, const QString& sql) { return fFilasPrueba(con, sql); }
QString fVolcado() { return fVolcadoLibro(); }

struct tLibro {
    QString codigo, ab;
    double hoja, linea, registro, machos, hembras, ultHoja;
};
QVector<tLibro> fLibro() {
    QVector<tLibro> r;
    for (const auto& f : fFilas(gConFiches(), S("SELECT Codigo, Alta_Baja, NumHoja, NumLinea, NumRegis, Machos, Hembras, "
                                                "NumUltHoj FROM HistGana WHERE IdExp = '99' ORDER BY NumRegis")))
        r.append({f[0].toString(), f[1].toString(), f[2].toDouble(), f[3].toDouble(), f[4].toDouble(),
                  f[5].toDouble(), f[6].toDouble(), f[7].toDouble()});
    return r;
}

double fUltHoja() { return fValor(gConTablas(), S("SELECT UltHoja FROM ContadorHojas WHERE Explotacion = '99'")).toDouble(); }

int fGenerador(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    const QString modo = a.value(2), carpeta = a.value(3);
    if (!fAbreSesionHijo(carpeta, S("99"))) return 2;
    QTextStream salida(stdout);
    // Held once the open sheets were replaced: killed there ("mata"), or after a second ("espera").
    bool retenido = false;
    clsGeneraLibro g(1, [&](int, int, const QString& estado) {
        if (estado != QLatin1String("Cargando Datos") || retenido) return;
        retenido = true;
        salida << "retenido\n";
        salida.flush();
        QThread::msleep(modo == QLatin1String("mata") ? 60000 : 1000);
    });
    const bool ok = g.fGenera() == clsGeneraLibro::Resultado::Generado;
    pCierraSesionPrueba();
    pInstalaMensajes(nullptr);
    return ok ? 0 : 1;
}

// Another user's entry of animal `codigo` written into the book as a movement writes it, one save.
bool fEntradaLibro(const QString& codigo, const QString& sexo) {
    UnidadTrabajo unidad(gConFiches());
    tLineaHistorico l;
    l.Codigo = codigo;
    l.FechaAlta = QDate(2025, 1, 1);
    l.AltaBaja = S("A");
    l.Sexo = sexo;
    bool ok = false;
    QString errorLibro;
    if (unidad.fValida()) GPRellenaHist(l, ok, errorLibro);
    return ok && unidad.fConfirma();
}

// The final update of the book held before its commit until told to go on ("definitiva"), or
// another user's entry of animal NUEVO ("alta").
int fOtroUsuario(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(3), S("99"))) return 2;
    bool ok = false;
    if (a.value(2) == QLatin1String("definitiva")) {
        UnidadTrabajo unidad(gConFiches());
        QList<clsDialogo> avisos;
        ok = unidad.fValida() && fActualizacionDefinitiva(avisos) && fRetieneHastaSenal() && unidad.fConfirma();
    } else {
        clsConexionBD::sEsperaBloqueoMs = 120000;
        pDiceEspera();
        ok = fEntradaLibro(S("NUEVO"), S("M"));
    }
    pCierraSesionPrueba();
    pInstalaMensajes(nullptr);
    return ok ? 0 : 1;
}

}  // namespace

class tst_libro : public QObject {
    Q_OBJECT
public:
    explicit tst_libro(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;

    // The generation from sheet s0; the messages it handed back in m_avisos.
    clsGeneraLibro::Resultado fGenera(double s0) {
        clsGeneraLibro g(s0);
        const auto r = g.fGenera();
        m_avisos = g.fAvisos();
        return r;
    }
    QList<clsDialogo> m_avisos;
    QStringList fAvisos() const {
        QStringList t;
        for (const clsDialogo& d : m_avisos) t << d.mensaje;
        return t;
    }
    QProcess* fLanza(const QString& modo, QObject* padre) {
        auto* p = new QProcess(padre);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), {S("--genera"), modo, m_datos->fCarpeta()});
        return p;
    }

private slots:
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
    }
    void cleanupTestCase() {
        pCierraSesionPrueba();
        m_datos.reset();
    }
    void init() {
        for (const char* t : {"HistGana", "TempOrden", "Ganado"}) QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        pExplotacion(1);
        pContadores(1, 0, 0, 0);
    }
    void cleanup() { pQuitaRechazo(gConFiches(), S("HistGana")); }

    void sinDatos() {
        clsMensajesGuion mensajes;
        pExplotacion(5);
        QVERIFY(fAltas(20, 3, 1));
        const QString antes = fVolcado();
        QCOMPARE(fGenera(5), clsGeneraLibro::Resultado::SinDatos);
        QVERIFY(mensajes.dialogos().isEmpty());  // the window shows them
        QCOMPARE(fAvisos().last(), S("Error en Fichero de Histórico de Ganado\rHoja 5 sin Datos."));
        QCOMPARE(m_avisos.last().titulo, S("LIBRO ERRÓNEO"));
        QCOMPARE(fVolcado(), antes);
    }

    // An empty book stops with the same message on both back-ends and leaves the farm's sheet
    // counter as it was (no recount of an empty book).
    void libroVacio() {
        clsMensajesGuion mensajes;
        pContadores(4, 12, 0, 0);
        QCOMPARE(fGenera(1), clsGeneraLibro::Resultado::SinDatos);
        QVERIFY(mensajes.dialogos().isEmpty());
        QCOMPARE(fAvisos().last(), S("Error en Fichero de Histórico de Ganado\rHoja 1 sin Datos."));
        QCOMPARE(fUltHoja(), 4.0);
    }

    // A census row whose entry guide has no line in the book takes the sheet of its code's last
    // line, as the walk leaves it, on both back-ends; a stale entry sheet on an exit line is
    // recomputed, not copied.
    void censoSinLineaDeSuGuia() {
        clsMensajesGuion mensajes;
        QVERIFY(fAltas(20, 1, 1, QDate(2024, 1, 1)));
        QVERIFY(fInserta({S("ES5"), QDate(2024, 3, 1), S("A"), S("M"), S("G5"), QString(), 1, 21, 21}));
        QVERIFY(fInserta({S("ES5"), QDate(2024, 3, 2), S("B"), S("M"), S("G5"), S("S5"), 1, 22, 22}));
        QVERIFY(fCenso(S("ES5"), S("GX"), 99999));
        QCOMPARE(fGenera(1), clsGeneraLibro::Resultado::Generado);
        QCOMPARE(fValor(gConFiches(), S("SELECT NumHojCens FROM Ganado WHERE Codigo = 'ES5'")).toDouble(), 2.0);
        const QVector<tLibro> libro = fLibro();
        QCOMPARE(libro.size(), 22);
        QCOMPARE(libro.last().ab, S("B"));
        QCOMPARE(libro.last().hoja, 2.0);
        QCOMPARE(libro.last().ultHoja, 2.0);  // written 7 before
        QVERIFY(mensajes.dialogos().isEmpty());
    }

    void sinTipoLibro() {
        clsMensajesGuion mensajes;
        QVERIFY(fAltas(3, 1, 1));
        const QString antes = fVolcado();
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Id = '98' WHERE Id = '99'")));
        const auto r = fGenera(1);
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Id = '99' WHERE Id = '98'")));
        QCOMPARE(r, clsGeneraLibro::Resultado::SinTipoLibro);
        QVERIFY(mensajes.dialogos().isEmpty());
        QCOMPARE(fAvisos().last(), S("Debe Definir el Sexo de la Explotación en su ficha correspondiente."));
        QCOMPARE(fVolcado(), antes);
    }

    // Closed sheets stay; 21 lines from the first open sheet on: 20 on it, the last on the next.
    void hojasYRegistros() {
        clsMensajesGuion mensajes;
        pExplotacion(3);
        QVERIFY(fAltas(40, 1, 1, QDate(2023, 1, 1)));  // sheets 1 and 2, closed
        // the open lines recorded out of order, with register numbers from 41 and a gap
        for (int i = 0; i < 21; ++i) {
            tLinea l;
            l.codigo = S("AB%1").arg(i, 4, 10, QLatin1Char('0'));
            l.fecha = QDate(2024, 3, 1).addDays(20 - i);
            l.hoja = 3 + (i >= 17);
            l.linea = i % 17 + 1;
            l.registro = 41 + i + (i > 5 ? 3 : 0);
            QVERIFY(fInserta(l));
        }
        QCOMPARE(fGenera(3), clsGeneraLibro::Resultado::Generado);
        QVERIFY(mensajes.dialogos().isEmpty());
        const QVector<tLibro> libro = fLibro();
        QCOMPARE(libro.size(), 61);
        for (int i = 0; i < 40; ++i) QCOMPARE(libro[i].hoja, 1.0 + i / 20);
        for (int i = 0; i < 21; ++i) {
            const tLibro& l = libro[40 + i];
            QCOMPARE(l.codigo, S("AB%1").arg(20 - i, 4, 10, QLatin1Char('0')));
            QCOMPARE(l.registro, 41.0 + i);
            QCOMPARE(l.hoja, i < 20 ? 3.0 : 4.0);
            QCOMPARE(l.linea, i < 20 ? i + 1.0 : 1.0);
            QCOMPARE(l.machos, i + 1.0);
        }
        QCOMPARE(fUltHoja(), 4.0);
        // the work table keeps the farm's renumbered copy
        QCOMPARE(fValor(gConFiches(), S("SELECT COUNT(*) FROM TempOrden WHERE IdExp = '99'")).toInt(), 21);
    }

    // One day: entries before exits; entries by entry guide joined with the code, then exit
    // guide, then code; the running totals from the carried ones; entry sheets of exit lines.
    void ordenTotalesYHojaDeEntrada() {
        clsMensajesGuion mensajes;
        pExplotacion(2);
        pContadores(2, 5, 10, 5);
        const QDate d(2024, 6, 1);
        tLinea cerrada{S("ES9"), QDate(2023, 1, 1), S("A"), S("M"), S("G0"), QString(), 1, 20, 20};
        QVERIFY(fInserta(cerrada));
        // recorded: the male exit first, then the entries, the female on another guide
        QVERIFY(fInserta({S("ES1"), d, S("B"), S("M"), S("G1"), S("S1"), 2, 1, 21}));
        QVERIFY(fInserta({S("ES2"), d, S("A"), S("H"), S("G2"), QString(), 2, 2, 22}));
        QVERIFY(fInserta({S("ES1"), d, S("A"), S("M"), S("G1"), QString(), 2, 3, 23}));
        QVERIFY(fInserta({S("ES3"), d.addDays(1), S("A"), S("X"), S("G1"), QString(), 2, 4, 24}));
        QVERIFY(fInserta({S("ES4"), d.addDays(2), S("B"), S("H"), S("G9"), S("S2"), 2, 5, 25}));
        QVERIFY(fInserta({S("ES9"), d.addDays(2), S("B"), S("M"), S("G0"), S("S2"), 2, 6, 26}));
        QVERIFY(fCenso(S("ES2"), S("G2"), 0));
        QVERIFY(fCenso(S("ES3"), S("G1"), 0));
        QVERIFY(fCenso(S("ES7"), S("G7"), 4));
        QCOMPARE(fGenera(2), clsGeneraLibro::Resultado::Generado);
        const QVector<tLibro> libro = fLibro();
        QCOMPARE(libro.size(), 7);
        struct {
            const char *codigo, *ab;
            double machos, hembras, ultHoja;
        } esperado[] = {{"ES9", "A", 0, 0, 7},  {"ES1", "A", 11, 5, 0}, {"ES2", "A", 11, 6, 0}, {"ES1", "B", 10, 6, 2},
                        {"ES3", "A", 10, 6, 0}, {"ES9", "B", 9, 6, 1},  {"ES4", "B", 9, 5, 0}};
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(libro[i].codigo, S(esperado[i].codigo));
            QCOMPARE(libro[i].ab, S(esperado[i].ab));
            if (i == 0) {  // the closed line is not touched
                QCOMPARE(libro[i].hoja, 1.0);
                QCOMPARE(libro[i].ultHoja, 7.0);
                continue;
            }
            QCOMPARE(libro[i].hoja, 2.0);
            QCOMPARE(libro[i].linea, double(i));
            QCOMPARE(libro[i].registro, 20.0 + i);
            QCOMPARE(libro[i].machos, esperado[i].machos);
            QCOMPARE(libro[i].hembras, esperado[i].hembras);
            QCOMPARE(libro[i].ultHoja, esperado[i].ultHoja);
        }
        QCOMPARE(fValor(gConFiches(), S("SELECT NumHojCens FROM Ganado WHERE Codigo = 'ES2'")).toDouble(), 2.0);
        QCOMPARE(fValor(gConFiches(), S("SELECT NumHojCens FROM Ganado WHERE Codigo = 'ES3'")).toDouble(), 2.0);
        QCOMPARE(fValor(gConFiches(), S("SELECT NumHojCens FROM Ganado WHERE Codigo = 'ES7'")).toDouble(), 4.0);
        QVERIFY(mensajes.dialogos().isEmpty());
    }

    void avisoDeSexo() {
        clsMensajesGuion mensajes;
        pExplotacion(1, S("M"));
        QVERIFY(fInserta({S("ES1"), QDate(2024, 1, 1), S("A"), S("H"), S("G1"), QString(), 1, 1, 1}));
        QCOMPARE(fGenera(1), clsGeneraLibro::Resultado::Generado);
        QVERIFY(mensajes.dialogos().isEmpty());
        QCOMPARE(fAvisos().value(0),
                 S("El libro contiene algún Código distinto a Machos\rTenga en cuenta que este libro es erróneo."));
        QCOMPARE(fLibro().value(0).hembras, 1.0);
    }

    void recuento_data() {
        QTest::addColumn<int>("lineas");
        QTest::addColumn<double>("desde");
        QTest::addColumn<double>("ultima");
        QTest::newRow("20 desde la 1") << 20 << 1.0 << 1.0;
        QTest::newRow("21 desde la 1") << 21 << 1.0 << 2.0;
        QTest::newRow("45 desde la 5") << 45 << 5.0 << 7.0;
        QTest::newRow("40 desde la 3") << 40 << 3.0 << 4.0;
        QTest::newRow("41 desde la 1") << 41 << 1.0 << 3.0;
    }
    void recuento() {
        QFETCH(int, lineas);
        QFETCH(double, desde);
        QFETCH(double, ultima);
        clsMensajesGuion mensajes;
        pExplotacion(desde);
        pContadores(99, 3, 0, 0);
        QVERIFY(fAltas(lineas, desde, 1));
        QCOMPARE(fGenera(desde), clsGeneraLibro::Resultado::Generado);
        QCOMPARE(fUltHoja(), ultima);
        const tLibro ultimaLinea = fLibro().last();
        QCOMPARE(ultimaLinea.hoja, desde + (lineas - 1) / 20);
        QCOMPARE(ultimaLinea.linea, (lineas - 1) % 20 + 1.0);
        QCOMPARE(ultimaLinea.registro, double(lineas));
    }

    void actualizacionDefinitiva_data() {
        QTest::addColumn<int>("lineas");
        QTest::addColumn<double>("primera");
        QTest::addColumn<double>("machos");
        QTest::newRow("línea 20 de la hoja 7") << 140 << 8.0 << 140.0;
        QTest::newRow("línea 13 de la hoja 7") << 133 << 7.0 << 120.0;
        QTest::newRow("hoja 1 sin llenar") << 13 << 1.0 << 0.0;
    }
    void actualizacionDefinitiva() {
        QFETCH(int, lineas);
        QFETCH(double, primera);
        QFETCH(double, machos);
        clsMensajesGuion mensajes;
        QVERIFY(fAltas(lineas, 1, 1));
        // another farm's line 20 of the sheet before never gives its totals
        tLinea otra{S("OT1"), QDate(2024, 1, 1), S("A"), S("M"), S("G1"), QString(), primera - 1, 20, 9999};
        QVERIFY(fInserta(otra, S("07")));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET Machos = 555, Hembras = 5 WHERE IdExp = '07'")));
        QCOMPARE(fGenera(1), clsGeneraLibro::Resultado::Generado);
        QList<clsDialogo> avisos;
        QVERIFY(fActualizacionDefinitiva(avisos));
        QVERIFY(avisos.isEmpty());
        const double hojaFinal = (lineas - 1) / 20 + 1, lineaFinal = (lineas - 1) % 20 + 1;
        QCOMPARE(fValor(gConEmpresas(), S("SELECT UltimoNumeroPagina FROM Explotaciones WHERE Id = '99'")).toDouble(),
                 primera);
        const auto c = fFilas(gConTablas(), S("SELECT UltHoja, NumLinea, NumMachos, NumHembras FROM ContadorHojas "
                                              "WHERE Explotacion = '99'"));
        QCOMPARE(c[0][0].toDouble(), hojaFinal);
        QCOMPARE(c[0][1].toDouble(), lineaFinal);
        QCOMPARE(c[0][2].toDouble(), machos);
        QCOMPARE(c[0][3].toDouble(), 0.0);
        // the next movement: the next free line of the first open sheet
        UnidadTrabajo unidad(gConFiches());
        tLineaHistorico l;
        l.Codigo = S("NUEVO");
        l.FechaAlta = QDate(2025, 1, 1);
        l.AltaBaja = S("A");
        l.Sexo = S("M");
        bool ok = false;
        QString errorLibro;
        GPRellenaHist(l, ok, errorLibro);
        QVERIFY(ok);
        QVERIFY(unidad.fConfirma());
        QCOMPARE(l.NumHoja, lineaFinal == 20 ? hojaFinal + 1 : hojaFinal);
        QVERIFY(mensajes.dialogos().isEmpty());
    }

    // An entry saved by another user while the final update is held before its commit: the
    // entry waits and takes the first free line of the sheet the update opened; no line of the
    // book is given twice.
    void altaDuranteActualizacion_data() {
        QTest::addColumn<int>("lineas");
        QTest::addColumn<double>("hoja");
        QTest::addColumn<double>("linea");
        QTest::newRow("hoja 7 llena") << 140 << 8.0 << 1.0;
        QTest::newRow("hoja 7 a medias") << 133 << 7.0 << 14.0;
    }
    void altaDuranteActualizacion() {
        QFETCH(int, lineas);
        QFETCH(double, hoja);
        QFETCH(double, linea);
        QVERIFY(fAltas(lineas, 1, 1));
        QCOMPARE(fGenera(1), clsGeneraLibro::Resultado::Generado);
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {S("--otro"), S("definitiva"), m_datos->fCarpeta()});
        QString error;
        QVERIFY2(fAltaDuranteReescritura(p, {S("--otro"), S("alta"), m_datos->fCarpeta()}, gConFiches(), error),
                 qPrintable(error));
        const auto nueva = fFilas(gConFiches(), S("SELECT NumHoja, NumLinea FROM HistGana WHERE Codigo = 'NUEVO'"));
        QCOMPARE(nueva.size(), 1);
        QCOMPARE(nueva[0][0].toDouble(), hoja);
        QCOMPARE(nueva[0][1].toDouble(), linea);
        QCOMPARE(fValor(gConFiches(), S("SELECT COUNT(*) FROM (SELECT NumHoja, NumLinea FROM HistGana WHERE IdExp = '99' "
                                        "GROUP BY NumHoja, NumLinea HAVING COUNT(*) > 1) D"))
                     .toInt(),
                 0);
    }

    // A re-insertion refused at the 30th line: every table as it was.
    void reinsercionRechazada() {
        clsMensajesGuion mensajes;
        pExplotacion(2);
        pContadores(2, 0, 3, 4);
        QVERIFY(fAltas(20, 1, 1, QDate(2023, 1, 1)));
        QVERIFY(fAltas(40, 2, 21));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET NumUltHoj = 9, NumHoja = 3 WHERE NumRegis = 22")));
        QVERIFY(fCenso(S("ES000003"), S("G1"), 77));
        const QString antes = fVolcado();
        QVERIFY(fRechazaEscrituras(gConFiches(), S("HistGana"), S("INSERT"), S("NEW.NumHoja = 3 AND NEW.NumLinea = 10")));
        QCOMPARE(fGenera(2), clsGeneraLibro::Resultado::Fallo);
        QVERIFY(mensajes.dialogos().isEmpty());
        QCOMPARE(fAvisos().last(), S("Error al procesar las hojas de Censo. "));
        QCOMPARE(fVolcado(), antes);
    }

    // A process killed with the open sheets deleted and written again, before its commit.
    void procesoMatado() {
        QVERIFY(fAltas(30, 1, 1));
        pContadores(2, 10, 0, 0);
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET NumHoja = 9 WHERE NumRegis > 25")));
        const QString antes = fVolcado();
        QObject padre;
        QProcess* p = fLanza(S("mata"), &padre);
        QVERIFY(fEsperaLinea(p, "retenido"));
        p->kill();
        QVERIFY(p->waitForFinished(30000));
        // the next unit finds the files as they were (on SQLite, the hot journal rolled back)
        { UnidadTrabajo unidad(gConFiches()); QVERIFY(unidad.fValida()); }
        QCOMPARE(fVolcado(), antes);
    }

    // A movement recorded while another process generates: it waits for the generation, and
    // both the book and the new line are there afterwards.
    void otroEscritor() {
        clsMensajesGuion mensajes;
        QVERIFY(fAltas(30, 1, 1));
        pContadores(2, 10, 0, 0);
        QObject padre;
        QProcess* p = fLanza(S("espera"), &padre);
        QVERIFY(fEsperaLinea(p, "retenido"));
        const bool ok = fEntradaLibro(S("OTRO"), S("H"));
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitCode(), 0);
        QVERIFY(ok);
        const QVector<tLibro> libro = fLibro();
        QCOMPARE(libro.size(), 31);
        QCOMPARE(libro.last().codigo, S("OTRO"));
        QCOMPARE(libro.last().registro, 31.0);
        for (int i = 0; i < 30; ++i) QCOMPARE(libro[i].machos, i + 1.0);
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--genera")) return fGenerador(args);
    if (args.value(1) == QLatin1String("--otro")) return fOtroUsuario(args);
    return fEjecutaEnMotores<tst_libro>(argc, argv);
}

#include "tst_libro.moc"
