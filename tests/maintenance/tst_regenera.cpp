// The register-book rebuild on both back-ends: lines of the open sheets renumbered in date
// order onto sheets of 20 with consecutive order numbers, the running totals, exit lines and
// census animals pointed at their entry sheet, and the rebuild that stops or fails leaving
// the book as it was.

#include <QProcess>
#include <QThread>
#include <QtTest>
#include <cstdio>

#include "ProcesoHijo.h"
#include "clsEscriturasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/tConfiguracion.h"
#include "maintenance/Regenera.h"
#include "platform/UnidadTrabajo.h"
#include "platform/TextoFuente.h"
#include "schema/ColumnasAnimal.h"

namespace {

struct Linea {
    QString codigo;
    double hoja, linea, regis, machos, hembras, ultHoj;
};

QVector<Linea> fLibro() {
    QVector<QVector<QVariant>> m;
    long n = 0;
    gConFiches().fDameMatriz(S("SELECT Codigo, NumHoja, NumLinea, NumRegis, Machos, Hembras, NumUltHoj FROM HistGana "
                               "WHERE IdExp = '99' ORDER BY NumRegis"),
                             m, n);
    QVector<Linea> r;
    for (const auto& f : m)
        r.append({f[0].toString(), f[1].toDouble(), f[2].toDouble(), f[3].toDouble(), f[4].toDouble(), f[5].toDouble(),
                  f[6].toDouble()});
    return r;
}

// The rebuilding process: the rebuild inside a unit of its own, held (and killed there) once the
// open sheets have been taken out and part of them written back.
int fRegenerador(const QString& carpeta) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(carpeta, S("99"))) return 2;
    bool retenido = false;
    QList<clsMensajeRegenera> mensajes;
    UnidadTrabajo unidad(gConFiches());
    if (!unidad.fValida()) return 3;
    pRegeneraLibro(
        [&](int valor, int) {
            if (retenido || valor < 100) return;
            retenido = true;
            std::printf("retenido\n");
            std::fflush(stdout);
            QThread::msleep(60000);
        },
        mensajes);
    return unidad.fConfirma() ? 0 : 1;
}

}  // namespace

class tst_regenera : public QObject {
    Q_OBJECT
public:
    explicit tst_regenera(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;

    void pLinea(const QString& codigo, const QString& ab, double hoja, double regis, const QDate& fecha,
                const QString& sexo = S("M"), const QString& guia = S("G1")) {
        QVERIFY(gConFiches().fEjecuta(
            S("INSERT INTO HistGana (Codigo, Alta_Baja, NumHoja, NumLinea, NumRegis, Sexo, Fecha, FechaAlta, GuiaAlta, "
              "IdExp, Explotacion, NumUltHoj) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, '99', '99', 0)"),
            {codigo, ab, hoja, regis, sexo, fecha.toString(Qt::ISODate), fecha.toString(Qt::ISODate), guia}));
    }
    void pTotales(double machos, double hembras) {
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET NumMachos = ?, NumHembras = ? WHERE Explotacion = '99'"),
                                      {machos, hembras}));
    }
    ResultadoRegenera fRegenera(QList<clsMensajeRegenera>& mensajes, int* pasos = nullptr) {
        int n = 0;
        const ResultadoRegenera r = pRegeneraLibro([&](int, int) { ++n; }, mensajes);
        if (pasos) *pasos = n;
        return r;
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
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistGana")));
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Ganado")));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TipoLibro = 'A', UltimoNumeroPagina = 3 WHERE Id = "
                                          "'99'")));
        if (!gConTablas().fExiste(S("SELECT Explotacion FROM ContadorHojas WHERE Explotacion = '99'")))
            QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ContadorHojas (Explotacion) VALUES ('99')")));
        pTotales(0, 0);
    }
    void cleanup() { pQuitaRechazo(gConFiches(), S("HistGana")); }

    void hojasDeVeinte() {
        // 7 lines on the first open sheet and 30 on the next ones, written out of date order
        const QDate d0(2024, 1, 1);
        for (int i = 0; i < 7; ++i) pLinea(S("A%1").arg(i, 2, 10, QLatin1Char('0')), S("A"), 3, 41 + i, d0.addDays(i * 2));
        for (int i = 0; i < 30; ++i)
            pLinea(S("B%1").arg(i, 2, 10, QLatin1Char('0')), S("A"), 4 + i / 20, 48 + i, d0.addDays(i * 2 + 1));
        // a line on a printed sheet stays as it is
        pLinea(S("VIEJA"), S("A"), 2, 40, QDate(2023, 12, 1));
        QList<clsMensajeRegenera> mensajes;
        int pasos = 0;
        QCOMPARE(fRegenera(mensajes, &pasos), ResultadoRegenera::Hecho);
        QVERIFY(mensajes.isEmpty());
        QVERIFY(pasos > 0);
        const QVector<Linea> libro = fLibro();
        QCOMPARE(libro.size(), 38);
        QCOMPARE(libro[0].codigo, S("VIEJA"));
        QCOMPARE(libro[0].hoja, 2.0);
        for (int i = 1; i < libro.size(); ++i) {
            const int k = i - 1;
            QCOMPARE(libro[i].regis, 41.0 + k);
            QCOMPARE(libro[i].hoja, k < 20 ? 3.0 : 4.0);
            QCOMPARE(libro[i].linea, double(k % 20 + 1));
            QCOMPARE(libro[i].machos, double(k + 1));
        }
        // date order: A00, B00, A01, B01 ...
        QCOMPARE(libro[1].codigo, S("A00"));
        QCOMPARE(libro[2].codigo, S("B00"));
        QCOMPARE(libro[37].codigo, S("B29"));
    }

    void totales() {
        pTotales(10, 5);
        pLinea(S("M1"), S("A"), 3, 41, QDate(2024, 1, 1), S("M"));
        pLinea(S("H1"), S("B"), 3, 42, QDate(2024, 1, 2), S("H"));
        pLinea(S("X1"), S("A"), 3, 43, QDate(2024, 1, 3), QString());
        QList<clsMensajeRegenera> mensajes;
        QCOMPARE(fRegenera(mensajes), ResultadoRegenera::Hecho);
        const QVector<Linea> libro = fLibro();
        QCOMPARE(libro.size(), 3);
        QCOMPARE((QVector<double>{libro[0].machos, libro[0].hembras}), (QVector<double>{11, 5}));
        QCOMPARE((QVector<double>{libro[1].machos, libro[1].hembras}), (QVector<double>{11, 4}));
        QCOMPARE((QVector<double>{libro[2].machos, libro[2].hembras}), (QVector<double>{11, 4}));
        // no counter row: the totals start from 0 and 0
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ContadorHojas WHERE Explotacion = '99'")));
        QCOMPARE(fRegenera(mensajes), ResultadoRegenera::Hecho);
        QCOMPARE(fLibro()[0].machos, 1.0);
        QCOMPARE(fLibro()[1].hembras, -1.0);
    }

    void hojasDeEntrada() {
        // an exit pointed at the sheet of its entry on a printed sheet; a census animal with two
        // entry lines on the open sheets takes the first
        pLinea(S("E1"), S("A"), 2, 30, QDate(2023, 12, 1));
        pLinea(S("E1"), S("B"), 3, 41, QDate(2024, 1, 5));
        for (int i = 0; i < 20; ++i) pLinea(S("R%1").arg(i), S("A"), 3, 42 + i, QDate(2024, 1, 1));
        pLinea(S("DOS"), S("A"), 3, 62, QDate(2024, 2, 1));
        pLinea(S("DOS"), S("A"), 4, 63, QDate(2024, 2, 2));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, GuiaAlta, IdExp, NumHojCens) VALUES "
                                        "('DOS', 'DOS', 'G1', '99', 0), ('R3', 'R3', 'G1', '99', 0)")));
        QList<clsMensajeRegenera> mensajes;
        QCOMPARE(fRegenera(mensajes), ResultadoRegenera::Hecho);
        QVariant v;
        QVERIFY(gConFiches().fDameValorV(S("SELECT NumUltHoj FROM HistGana WHERE Codigo = 'E1' AND Alta_Baja = 'B'"), {}, v));
        QCOMPARE(v.toDouble(), 2.0);
        // the 20 entries of 01/01 fill sheet 3; the exit of 05/01 opens sheet 4
        QVERIFY(gConFiches().fDameValorV(S("SELECT NumHoja FROM HistGana WHERE Codigo = 'E1' AND Alta_Baja = 'B'"), {}, v));
        QCOMPARE(v.toDouble(), 4.0);
        QVERIFY(gConFiches().fDameValorV(S("SELECT NumHojCens FROM Ganado WHERE Codigo = 'DOS'"), {}, v));
        QCOMPARE(v.toDouble(), 4.0);
        QVERIFY(gConFiches().fDameValorV(S("SELECT NumHojCens FROM Ganado WHERE Codigo = 'R3'"), {}, v));
        QCOMPARE(v.toDouble(), 3.0);
    }

    // An exit on the open sheets whose entry on a printed sheet was stored with blanks around its
    // code (or in other capitals) still takes that entry's sheet; one without any entry keeps its own.
    void hojaDeEntradaConBlancos() {
        pLinea(S(" E7  "), S("A"), 1, 10, QDate(2023, 11, 1));
        pLinea(S("e8"), S("A"), 2, 30, QDate(2023, 12, 1));
        pLinea(S("E7"), S("B"), 3, 41, QDate(2024, 1, 5));
        pLinea(S("E8 "), S("B"), 3, 42, QDate(2024, 1, 6));
        pLinea(S("E9"), S("B"), 3, 43, QDate(2024, 1, 7));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET NumUltHoj = 7 WHERE Codigo = 'E9'")));
        QList<clsMensajeRegenera> mensajes;
        QCOMPARE(fRegenera(mensajes), ResultadoRegenera::Hecho);
        for (const auto& [codigo, hoja] : {std::pair{"E7", 1.0}, std::pair{"E8 ", 2.0}, std::pair{"E9", 7.0}}) {
            QVariant v;
            QVERIFY(gConFiches().fDameValorV(S("SELECT NumUltHoj FROM HistGana WHERE Codigo = ? AND Alta_Baja = 'B'"),
                                             {S(codigo)}, v));
            QCOMPARE(v.toDouble(), hoja);
        }
    }

    // Every column of every book line and census card after a rebuild: the renumbered lines keep
    // what they held but their numbers, totals and farm; each exit takes its entry's sheet (the
    // first entry of the animal under its guide, matched without regard to case and spaces, on
    // the open sheets or the printed ones, of this farm only) or keeps its own; another farm's
    // lines and the cards not entered on the open sheets stay as they are.
    void columnasEscritas() {
        struct tCaso {
            const char *codigo, *ab, *guia, *sexo, *idExp;
            double hoja, regis;
            QDate fecha;
            double ultHoj;
            // after the rebuild (a line of the open sheets): line, order number, totals, exit's entry sheet
            double linea, nuevoRegis, machos, hembras, nuevaUltHoj;
        };
        const QDate d(2024, 1, 1);
        const tCaso casos[] = {
            // the printed sheets
            {"P1", "A", "G1", "M", "99", 2, 30, QDate(2023, 12, 1), 0, 0, 0, 0, 0, 0},
            {"P1", "A", "G2", "M", "99", 1, 10, QDate(2023, 11, 1), 0, 0, 0, 0, 0, 0},
            {"P1", "A", "G2", "M", "99", 2, 31, QDate(2023, 12, 2), 0, 0, 0, 0, 0, 0},
            {"P2", "A", "g3 ", "H", "99", 2, 32, QDate(2023, 12, 3), 0, 0, 0, 0, 0, 0},
            {"P3", "A", "G9", "M", "99", 2, 33, QDate(2023, 12, 4), 0, 0, 0, 0, 0, 0},
            {"P4", "A", "G1", "M", "98", 1, 5, QDate(2023, 10, 1), 0, 0, 0, 0, 0, 0},
            {"R1", "A", "G1", "M", "98", 5, 6, QDate(2024, 1, 1), 0, 0, 0, 0, 0, 0},
            // the open sheet, written out of date order
            {"P1", "B", "G1", "M", "99", 3, 41, d.addDays(4), 0, 6, 46, 8, 5, 2},
            {"P1", "B", "G2", "M", "99", 3, 42, d.addDays(3), 0, 5, 45, 9, 5, 1},
            {"p2", "B", "G3", "H", "99", 3, 43, d.addDays(2), 0, 4, 44, 10, 5, 2},
            {"Q1", "B", "G5", "M", "99", 3, 44, d.addDays(5), 0, 7, 47, 7, 5, 3},
            {"Z9", "B", "G1", "M", "99", 3, 45, d.addDays(1), 7, 3, 43, 10, 6, 7},
            {"P3", "B", "G8", "M", "99", 3, 46, d.addDays(6), 4, 8, 48, 6, 5, 4},
            {"P4", "B", "G1", "", "99", 3, 47, d.addDays(7), 0, 9, 49, 6, 5, 0},
            {"Q2", "A", "G5", "H", "99", 3, 48, d.addDays(1), 0, 2, 42, 11, 6, 0},
            {"Q1", "A", "G5", "M", "99", 3, 49, d, 0, 1, 41, 11, 5, 0},
        };
        pTotales(10, 5);
        const QString insercion = S(
            "INSERT INTO HistGana (Codigo, Alta_Baja, GuiaAlta, Sexo, IdExp, NumHoja, NumRegis, Fecha, NumUltHoj, NumLinea, "
            "FechaAlta, FechaBaja, FecNac, Raza, Procedencia, CausaAlta, CausaBaja, Destino, GuiaBaja, NumLote, NumAbre, "
            "Explotacion, Observa, Machos, Hembras) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 20, ?, ?, ?, '03', '04', '05', '06', "
            "'07', ?, 'L9', ?, 'ES99', ?, 99, 98)");
        for (const tCaso& c : casos) {
            const bool baja = S(c.ab) == S("B");
            QVERIFY(gConFiches().fEjecuta(insercion, {S(c.codigo), S(c.ab), S(c.guia), S(c.sexo), S(c.idExp), c.hoja,
                                                      c.regis, c.fecha, c.ultHoj, c.fecha.addDays(-100),
                                                      baja ? QVariant(c.fecha) : QVariant(), QDate(2022, 2, 2),
                                                      baja ? S("GS") : QString(), S(c.codigo).right(2),
                                                      S("obs ") + S(c.codigo)}));
        }
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, GuiaAlta, IdExp, NumHojCens, Raza) VALUES "
                                        "('Q2', 'Q2', 'G5', '99', 0, '03'), ('P1', 'P1', 'G1', '99', 0, '03'), "
                                        "('Q1', 'Q1', 'G5', '98', 0, '03')")));
        const QStringList columnas = fColumnasDeclaradasAnimal(TablaAnimal::Historico);
        const auto lee = [](const QString& sql) {
            QVector<QVector<QVariant>> m;
            long n = 0;
            if (!gConFiches().fDameMatriz(sql, m, n)) qWarning("%s", qPrintable(gConFiches().fUltimaDescripcion()));
            return m;
        };
        const auto texto = [](const QVector<QVariant>& fila) {
            QStringList r;
            for (const QVariant& v : fila) r << (v.isNull() ? S("<null>") : v.toString());
            return r.join(S(" | "));
        };
        const QString orden = S(" ORDER BY IdExp, Codigo, Alta_Baja, GuiaAlta, Fecha");
        const QString lineas = S("SELECT ") + columnas.join(S(", ")) + S(" FROM HistGana") + orden;
        const QString fichas = S("SELECT Codigo, NumAbre, GuiaAlta, IdExp, NumHojCens, Raza FROM Ganado ORDER BY IdExp, Codigo");
        // what is expected: the lines as written, the open sheet's renumbered
        QVector<QVector<QVariant>> esperado = lee(lineas);
        QCOMPARE(esperado.size(), qsizetype(std::size(casos)));
        const auto pos = [&](const char* n) { return int(fPosicionColumna(columnas, S(n))); };
        for (QVector<QVariant>& fila : esperado) {
            if (fila[pos("IdExp")].toString() != S("99") || fila[pos("NumHoja")].toDouble() < 3) continue;
            const tCaso* c = nullptr;
            for (const tCaso& k : casos)
                if (S(k.idExp) == S("99") && k.hoja >= 3 && fila[pos("NumRegis")].toDouble() == k.regis) c = &k;
            QVERIFY(c);
            fila[pos("NumLinea")] = c->linea;
            fila[pos("NumRegis")] = c->nuevoRegis;
            fila[pos("Machos")] = c->machos;
            fila[pos("Hembras")] = c->hembras;
            fila[pos("NumUltHoj")] = c->nuevaUltHoj;
        }
        QVector<QVector<QVariant>> fichasEsperadas = lee(fichas);
        QCOMPARE(fichasEsperadas.size(), 3);
        for (QVector<QVariant>& f : fichasEsperadas)
            if (f[0].toString() == S("Q2") && f[3].toString() == S("99")) f[4] = 3;
        QList<clsMensajeRegenera> mensajes;
        QCOMPARE(fRegenera(mensajes), ResultadoRegenera::Hecho);
        QVERIFY(mensajes.isEmpty());
        const QVector<QVector<QVariant>> despues = lee(lineas), fichasDespues = lee(fichas);
        QCOMPARE(despues.size(), esperado.size());
        for (qsizetype i = 0; i < despues.size(); ++i) {
            QVector<QVariant> e = esperado[i];
            // numbers compared as numbers (a back-end may give 3 or 3.0)
            for (const char* n : {"NumHoja", "NumLinea", "NumRegis", "Machos", "Hembras", "NumUltHoj"}) {
                QCOMPARE(despues[i][pos(n)].toDouble(), e[pos(n)].toDouble());
                e[pos(n)] = despues[i][pos(n)];
            }
            QCOMPARE(texto(despues[i]), texto(e));
        }
        QCOMPARE(fichasDespues.size(), fichasEsperadas.size());
        for (qsizetype i = 0; i < fichasDespues.size(); ++i) {
            QCOMPARE(fichasDespues[i][4].toDouble(), fichasEsperadas[i][4].toDouble());
            QVector<QVariant> e = fichasEsperadas[i];
            e[4] = fichasDespues[i][4];
            QCOMPARE(texto(fichasDespues[i]), texto(e));
        }
    }

    // A process killed in the middle of the rebuild of a 10,000-line book leaves the book as it
    // was.
    void procesoMatado() {
        {
            UnidadTrabajo unidad(gConFiches());
            QVERIFY(unidad.fValida());
            for (int i = 0; i < 10000; ++i) {
                const QDate fecha = QDate(2024, 1, 1).addDays(i / 50);
                QVERIFY(gConFiches().fSentencia(
                    S("INSERT INTO HistGana (Codigo, Alta_Baja, NumHoja, NumLinea, NumRegis, Sexo, Fecha, FechaAlta, GuiaAlta, "
                      "IdExp, Explotacion, NumUltHoj) VALUES (?, 'A', ?, 1, ?, ?, ?, ?, 'G1', '99', '99', 0)"),
                    {S("ES%1").arg(i, 10, 10, QLatin1Char('0')), 3 + i / 7, 1000 + i, i % 3 ? S("M") : S("H"),
                     fecha.toString(Qt::ISODate), fecha.toString(Qt::ISODate)}));
            }
            QVERIFY(unidad.fConfirma());
        }
        const auto volcado = [] {
            QStringList r;
            for (const Linea& l : fLibro())
                r << S("%1 %2 %3 %4 %5 %6 %7").arg(l.codigo).arg(l.hoja).arg(l.linea).arg(l.regis).arg(l.machos).arg(l.hembras).arg(l.ultHoj);
            return r;
        };
        const QStringList antes = volcado();
        QCOMPARE(antes.size(), 10000);
        pCierraSesionPrueba();
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {S("--regenera"), m_datos->fCarpeta()});
        QVERIFY(fEsperaLinea(&p, "retenido"));
        p.kill();
        QVERIFY(p.waitForFinished(30000));
        QVERIFY(m_datos->fAbreSesion(S("99")));
        // the next unit finds the files as they were (on SQLite, the hot journal rolled back)
        { UnidadTrabajo unidad(gConFiches()); QVERIFY(unidad.fValida()); }
        QCOMPARE(volcado(), antes);
    }

    void paradasYFallos() {
        QList<clsMensajeRegenera> mensajes;
        // no line on the open sheets
        pLinea(S("VIEJA"), S("A"), 2, 40, QDate(2023, 12, 1));
        QCOMPARE(fRegenera(mensajes), ResultadoRegenera::SinCambios);
        QCOMPARE(mensajes.last().mensaje, S("Error en Fichero de Histórico de Ganado\rHoja 3 sin Datos."));
        // a one-sex book with a line of the other sex warns and goes on
        pLinea(S("H9"), S("A"), 3, 41, QDate(2024, 1, 1), S("H"));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TipoLibro = 'M' WHERE Id = '99'")));
        mensajes.clear();
        QCOMPARE(fRegenera(mensajes), ResultadoRegenera::Hecho);
        QCOMPARE(mensajes.size(), 1);
        QCOMPARE(mensajes[0].mensaje, S("El libro contiene algún Código distinto a Machos\rTenga en cuenta que este libro "
                                        "es erróneo."));
        QCOMPARE(mensajes[0].texto, S("LIBRO ERRÓNEO"));
        // a refused write back leaves the book whole, inside the caller's unit too
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET NumLinea = 7 WHERE Codigo = 'H9'")));
        QVERIFY(fRechazaEscrituras(gConFiches(), S("HistGana"), S("INSERT")));
        {
            UnidadTrabajo unidad(gConFiches());
            QVERIFY(unidad.fValida());
            mensajes.clear();
            QCOMPARE(fRegenera(mensajes), ResultadoRegenera::Fallo);
            QVERIFY(mensajes.last().mensaje.startsWith(S("Error al Regenerar el Histórico.\r")));
            QVERIFY(unidad.fConfirma());
        }
        pQuitaRechazo(gConFiches(), S("HistGana"));
        const QVector<Linea> libro = fLibro();
        QCOMPARE(libro.size(), 2);
        QCOMPARE(libro[1].codigo, S("H9"));
        QCOMPARE(libro[1].linea, 7.0);
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (app.arguments().value(1) == QLatin1String("--regenera")) return fRegenerador(app.arguments().value(2));
    return fEjecutaEnMotores<tst_regenera>(argc, argv);
}

#include "tst_regenera.moc"
