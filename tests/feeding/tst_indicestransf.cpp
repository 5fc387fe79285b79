// The fattening indices on both back-ends: the consultation's query for each view (conditions,
// containment and exact codes, dates, year and month, literal texts, the medicine), the
// session's work table IndiceTransf (detail rows, feed-only rows, interval indices, pen and
// entry-lot summaries, one unit that a refused row leaves empty, two processes at once), and the
// index grid (cells of the lot and detailed views, date totals, sexes, a big fill, folding).

#include <QApplication>
#include <QProcess>
#include <QTextStream>
#include <QtTest>
#include <memory>

#include "ProcesoHijo.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "feeding/ConsultaPesadas.h"
#include "feeding/GridIndices.h"
#include "feeding/IndiceTransf.h"
#include "feeding/ui/PliegaIndices.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/TextoFuente.h"

namespace {

QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

const char* const kTablas[] = {"Ganado", "HistGana", "Pesadas", "Piensos", "Tratamientos"};

struct clsAnimal {
    QString codigo;
    QString lote = S("L1");  // entry lot
    QString corral = S("0001");
    QVariant sexo = S("M");
    QDate alta = QDate(2024, 1, 1);
    QDate baja;
};

bool fAnimal(const clsAnimal& a) {
    clsConexionBD& c = gConFiches();
    static int registro = 0;
    const auto linea = [&](const char* ab, const QDate& fecha) {
        ++registro;
        return c.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, Fecha, FechaAlta, "
                            "FechaBaja, GuiaAlta, NumLote, SerieLote, Sexo, Raza, Procedencia, CausaAlta, FecNac, "
                            "PesoCompra) VALUES (1, ?, ?, '01', ?, ?, ?, ?, 'G1', ?, ?, ?, 'R1', 'P1', 'C1', ?, 0)"),
                          {registro, a.codigo, S(ab), fecha, a.alta, a.baja.isValid() ? QVariant(a.baja) : QVariant(),
                           a.corral, a.lote, a.sexo, QDate(2023, 6, 1)});
    };
    if (!linea("A", a.alta)) return false;
    return !a.baja.isValid() || linea("B", a.baja);
}

bool fAnimal(const QString& codigo, const QString& lote = S("L1")) {
    clsAnimal a;
    a.codigo = codigo;
    a.lote = lote;
    return fAnimal(a);
}

bool fPesada(const QString& codigo, const QVariant& fecha, double kilos, const QString& descripcion = S("PESADA"),
             const QString& corral = S("0001")) {
    return gConFiches().fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                                   "VALUES ('01', ?, ?, ?, ?, '0001', ?)"),
                                 {codigo, fecha, kilos, descripcion, corral});
}

bool fPienso(const QString& codigo, const QDate& fecha, double pienso, double acumulado,
             const QString& corral = S("0001")) {
    return gConFiches().fEjecuta(S("INSERT INTO Piensos (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) "
                                   "VALUES ('01', ?, ?, ?, ?, ?)"),
                                 {codigo, fecha, acumulado, pienso, corral});
}

// Animal A of pen 0001: weighed 01/01 300 kg and 31/01 330 kg, fed 01/01 200 (50 left) and
// 31/01 100 (20 left).
bool fAnimalA() {
    return fAnimal(S("A")) && fPesada(S("A"), D("01/01/2024"), 300) && fPesada(S("A"), D("31/01/2024"), 330) &&
           fPienso(S("A"), D("01/01/2024"), 200, 50) && fPienso(S("A"), D("31/01/2024"), 100, 20);
}

// The rows of the table: pen, date, weight, animals, feed, left, index and daily gain (four
// decimals), summary mark; in pen, mark, date and description order.
QStringList fFilas() {
    QVector<QVector<QVariant>> m;
    long n = 0;
    QStringList r;
    if (!gConFiches().fDameMatriz(S("SELECT Lote, Fecha, Peso, NumAnimales, Pienso, Acumulado, Evolucion, PesoMedio, "
                                    "Resumen, CodAnimal FROM IndiceTransf ORDER BY Resumen, Lote, CodAnimal, Fecha, "
                                    "Descripcion"),
                                  {}, m, n))
        return r;
    const auto num = [](const QVariant& v) {
        QString t = QString::number(v.toDouble(), 'f', 4);
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
        return t == QLatin1String("-0") ? S("0") : t;
    };
    for (const auto& f : m)
        r << QStringList{f[0].toString(),
                         fFechaDeValor(f[1]).toString(S("dd/MM/yyyy")),
                         num(f[2]),
                         num(f[3]),
                         num(f[4]),
                         num(f[5]),
                         num(f[6]),
                         num(f[7]),
                         f[8].toString(),
                         f[9].toString()}
                 .join(S("|"));
    return r;
}

clsFiltroPesadas fFiltro(int vista) {
    clsFiltroPesadas f;
    f.vista = vista;
    return f;
}

// The generation for the filter and the grid's fill; a failure's error printed.
bool fGeneraIndice(const clsFiltroPesadas& f) {
    clsErrorBD error;
    if (pGeneraIndiceTransf(f, error)) return true;
    qWarning("%s", qPrintable(error.descripcion));
    return false;
}
bool fCargaIndices(clsGridIndices& grid, const clsFiltroPesadas& f, QString& total) {
    clsErrorBD error;
    if (grid.pCargaGridIndices(f, total, error)) return true;
    qWarning("%s", qPrintable(error.descripcion));
    return false;
}

// The codes (first column) the view's query returns.
QStringList fPrimeraColumna(const clsFiltroPesadas& f) {
    QString sql;
    QVariantList valores;
    fDameCriterioPesadas(f, gConFiches(), S("01"), sql, valores);
    QStringList r;
    for (const QStringList& fila : fFilasTexto(gConFiches(), sql, valores)) r << fila.value(0);
    return r;
}

// A grid over its own model, filled for a view after the work table is made for it.
struct clsGridPrueba {
    clsModeloReport modelo;
    clsGridIndices grid{modelo};
    QString total;
    bool fGeneraYCarga(const clsFiltroPesadas& f) { return fGeneraIndice(f) && fCargaIndices(grid, f, total); }
};

// The child: generates the index table of its own animal again and again and checks that it
// sees only that animal's rows.
int fHijo(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 3;
    QTextStream salida(stdout);
    clsFiltroPesadas f = fFiltro(VistaPesadas::Indices);
    f.codigo = a.value(3);
    for (int i = 0; i < 30; ++i) {
        if (!fGeneraIndice(f)) return 4;
        const QVector<QStringList> filas = fFilasTexto(gConFiches(), S("SELECT DISTINCT CodAnimal FROM IndiceTransf"));
        if (filas != QVector<QStringList>{{a.value(3)}}) {
            salida << "ajeno\n";
            return 5;
        }
    }
    salida << "hecho\n";
    salida.flush();
    pCierraSesionPrueba();
    return 0;
}

}  // namespace

class tst_indicestransf : public QObject {
    Q_OBJECT
public:
    explicit tst_indicestransf(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void init();
    void tablaDetalle();
    void tablaPiensoSolo();
    void tablaVacia();
    void tablaMuchas();
    void tablaSeries();
    void cambioDeCorral();
    void resumenesLote();
    void consultaCondiciones();
    void consultaCodigo_data();
    void consultaCodigo();
    void consultaFechas();
    void consultaMedicamento();
    void medicamentoDosVeces_data();
    void medicamentoDosVeces();
    void gridLote();
    void gridDetallado();
    void gridAgrupado();
    void gridPesadas();
    void gridGrande();
    void gridPliegue();
    void falloGeneracion();
    void dosProcesos();
    void vueltaAlaGranja_data();
    void vueltaAlaGranja();

private:
    std::unique_ptr<clsGranjaGastos> m_granja;
    MotorBD m_motor;
};

void tst_indicestransf::initTestCase() {
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
    QLocale::setDefault(QLocale(S("es_ES")));
    m_granja = std::make_unique<clsGranjaGastos>(m_motor);
    QVERIFY2(m_granja->fValida(), qPrintable(m_granja->fError()));
    gSesion().formatoImporte = S("###,###,##0.00");
    gSesion().formatoCantidad = S("###,###,##0.00");
    clsConexionBD& t = gConTablas();
    QVERIFY(t.fEjecuta(S("DELETE FROM Medicamentos WHERE Codigo = 'M1'")));
    QVERIFY(t.fEjecuta(S("INSERT INTO Medicamentos (Codigo, Descripcion) VALUES ('M1', 'VACUNA')")));
}

void tst_indicestransf::init() {
    gConfiguracion().Explotacion = S("01");
    for (const char* t : kTablas) QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
}

// Detail rows of A with their interval index, and the summaries of the detailed and grouped
// views.
void tst_indicestransf::tablaDetalle() {
    QVERIFY(fAnimalA());
    clsMensajesGuion guion;
    QVERIFY(fGeneraIndice(fFiltro(VistaPesadas::Indices)));
    QCOMPARE(fFilas(), (QStringList{"0001|01/01/2024|300|1|200|50|0|0|N|A", "0001|31/01/2024|330|1|100|20|7.6667|1|N|A",
                                    "0001|31/01/2024|30|0|230|30|7.6667|0|S|A"}));
    // the session's table, its columns in order
    QVERIFY(gConFiches().fEsTablaSesion(S("IndiceTransf")));
    QStringList columnas;
    for (const clsInfoCampo& c : gConFiches().fCampos(S("IndiceTransf"))) columnas << c.nombre;
    QCOMPARE(columnas.join(S(",")).toLower(), fColumnasIndiceTransf().join(S(",")).toLower());
    QCOMPARE(columnas.size(), 18);
    QVERIFY(fGeneraIndice(fFiltro(VistaPesadas::Agrupado)));
    QCOMPARE(fFilas().last(), S("0001|12/12/9999|30|1|230|30|7.6667|0|S|A"));
    // the grouped view's query sums them per pen, date and entry lot
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM IndiceTransf WHERE NumLote = '' AND IdExp = '01'")),
             (QVector<QStringList>{{"3"}}));
    QVERIFY(guion.dialogos().isEmpty());
}

// A feed-only entry between the weighings takes part in the intervals as the rule has it; a
// second weighing of the same day (another description) is one day in the summary.
void tst_indicestransf::tablaPiensoSolo() {
    QVERIFY(fAnimalA());
    QVERIFY(fPienso(S("A"), D("15/01/2024"), 100, 30));
    clsMensajesGuion guion;
    QVERIFY(fGeneraIndice(fFiltro(VistaPesadas::Indices)));
    QCOMPARE(fFilas(), (QStringList{"0001|01/01/2024|300|1|200|50|0|0|N|A",
                                    "0001|15/01/2024|0|1|100|30|-0.7333|-21.4286|N|A",
                                    "0001|31/01/2024|330|1|100|20|0.3333|20.625|N|A",
                                    "0001|31/01/2024|30|0|330|30|11|0|S|A"}));
    // what a row does not name: numbers 0, texts null (a feed-only row has no description)
    QCOMPARE(fCuentaFilas(gConFiches(), S("IndiceTransf WHERE DiasD = 0 AND PesoD = 0 AND ConsumoD = 0 AND "
                                          "ConsumoM = 0 AND GananciaM = 0")),
             4);
    QCOMPARE(fCuentaFilas(gConFiches(), S("IndiceTransf WHERE Descripcion IS NULL AND Peso = 0")), 1);
    // the key of a weighing takes its day and time: a second one that day, described apart
    QVERIFY(fPesada(S("A"), QDateTime(D("31/01/2024"), QTime(12, 0)), 330, S("SEGUNDA")));
    QVERIFY(fGeneraIndice(fFiltro(VistaPesadas::Indices)));
    const QStringList filas = fFilas();
    QCOMPARE(filas.size(), 5);
    QCOMPARE(filas.mid(2, 2), (QStringList{"0001|31/01/2024|330|1|100|20|0.3333|20.625|N|A",
                                           "0001|31/01/2024|330|1|100|20|0.3333|20.625|N|A"}));
    QCOMPARE(filas.last(), S("0001|31/01/2024|30|0|330|30|11|0|S|A"));
    QVERIFY(guion.dialogos().isEmpty());
}

void tst_indicestransf::tablaVacia() {
    QVERIFY(fAnimalA());
    clsMensajesGuion guion;
    // a table of an earlier generation is emptied too
    QVERIFY(fGeneraIndice(fFiltro(VistaPesadas::Indices)));
    clsFiltroPesadas f = fFiltro(VistaPesadas::Indices);
    f.codigo = S("NADIE");
    QVERIFY(fGeneraIndice(f));
    QCOMPARE(fFilas(), QStringList());
    f.codigo.clear();
    f.soloBajas = true;  // A has no exit line
    QVERIFY(fGeneraIndice(f));
    QCOMPARE(fFilas(), QStringList());
    QVERIFY(guion.dialogos().isEmpty());
}

// Many animals: every row written, in batches on the server, each with its own values.
void tst_indicestransf::tablaMuchas() {
    {
        UnidadTrabajo u(gConFiches());
        for (int i = 0; i < 70; ++i) {
            const QString c = S("M%1").arg(i, 3, 10, QLatin1Char('0'));
            QVERIFY(fAnimal(c));
            for (int d = 0; d < 4; ++d) QVERIFY(fPesada(c, QDate(2024, 1, 1).addDays(10 * d), 100 + i + d));
        }
        QVERIFY(u.fConfirma());
    }
    clsMensajesGuion guion;
    QVERIFY(fGeneraIndice(fFiltro(VistaPesadas::Indices)));
    QCOMPARE(fCuentaFilas(gConFiches(), S("IndiceTransf")), 70 * 5);
    // each animal gains 3 kilos over 30 days, its own weights kept apart
    QCOMPARE(fCuentaFilas(gConFiches(), S("IndiceTransf WHERE Resumen = 'S' AND Peso = 3 AND Acumulado = 30")), 70);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Peso FROM IndiceTransf WHERE CodAnimal = 'M069' AND Resumen = 'N' "
                                         "ORDER BY Fecha")),
             (QVector<QStringList>{{"169"}, {"170"}, {"171"}, {"172"}}));
    QVERIFY(guion.dialogos().isEmpty());
}

// Several animals and pens read together: B moves from pen 0001 to 0002 (two series, fed twice on
// one day in the second, a feed-only day between its weighings); C is weighed twice on one day
// (two descriptions) in pen "p3" and fed in "P3", once under the code "c": the same pen and
// animal to the indices. Each row and each
// summary as the rule gives them, worked out below.
void tst_indicestransf::tablaSeries() {
    QVERIFY(fAnimalA() && fAnimal(S("B")) && fAnimal(S("C")));
    const auto dh = [](const char* d, int hora) { return QDateTime(D(d), QTime(hora, 0)); };
    QVERIFY(fPesada(S("B"), D("01/01/2024"), 200) && fPesada(S("B"), D("11/01/2024"), 220));
    QVERIFY(fPesada(S("B"), D("21/01/2024"), 230, S("PESADA"), S("0002")) &&
            fPesada(S("B"), D("31/01/2024"), 250, S("PESADA"), S("0002")));
    QVERIFY(fPienso(S("B"), D("21/01/2024"), 30, 0, S("0002")));
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Piensos (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) "
                                    "VALUES ('01', 'B', ?, 5, 10, '0002')"),
                                  {dh("21/01/2024", 18)}));
    QVERIFY(fPienso(S("B"), D("26/01/2024"), 50, 10, S("0002")) && fPienso(S("B"), D("31/01/2024"), 20, 15, S("0002")));
    QVERIFY(fPesada(S("C"), dh("21/01/2024", 8), 400, S("PESADA"), S("p3")) &&
            fPesada(S("C"), dh("21/01/2024", 12), 410, S("REPESO"), S("p3")) &&
            fPesada(S("C"), D("31/01/2024"), 420, S("PESADA"), S("p3")));
    QVERIFY(fPienso(S("C"), D("21/01/2024"), 60, 10, S("P3")) && fPienso(S("c"), D("26/01/2024"), 20, 8, S("P3")) &&
            fPienso(S("C"), D("31/01/2024"), 30, 5, S("P3")));
    clsMensajesGuion guion;
    QVERIFY(fGeneraIndice(fFiltro(VistaPesadas::Indices)));
    QStringList filas = fFilas();
    filas.sort();
    QStringList esperadas = {
        "0001|01/01/2024|300|1|200|50|0|0|N|A", "0001|31/01/2024|330|1|100|20|7.6667|1|N|A",
        "0001|31/01/2024|30|0|230|30|7.6667|0|S|A",
        // B in 0001: 20 kg in 10 days, no feed
        "0001|01/01/2024|200|1|0|0|0|0|N|B", "0001|11/01/2024|220|1|0|0|0|2|N|B", "0001|11/01/2024|20|0|0|10|0|0|S|B",
        // B in 0002, which it came into weighing 220 on 11/01: 21/01 gains 10 kg in 10 days from
        // there, with no index (the feed it ate was 0001's); the two entries of 21/01 summed (40
        // in, 5 left); 26/01 fed only: 40 + 5 - 10 over -230 kg in 5 days; 31/01: 50 + 10 - 15
        // over 250 kg; the period: 250 - 220 kg in 20 days, 5 + 40 - 15 + 50 consumed
        "0002|21/01/2024|230|1|40|5|0|1|N|B", "0002|26/01/2024|0|1|50|10|-0.1522|-46|N|B",
        "0002|31/01/2024|250|1|20|15|0.18|50|N|B", "0002|31/01/2024|30|0|80|20|2.6667|0|S|B",
        // C: both rows of 21/01 take its feed and weigh 405 on average; 26/01: 60 + 10 - 8 over
        // -405; 31/01: 20 + 8 - 5 over 420; the period: 420 - 405 kg, 10 + 60 - 5 + 20 consumed
        "p3|21/01/2024|400|1|60|10|0|0|N|C", "p3|21/01/2024|410|1|60|10|0|0|N|C",
        "P3|26/01/2024|0|1|20|8|-0.1531|-81|N|c", "p3|31/01/2024|420|1|30|5|0.0548|84|N|C",
        "p3|31/01/2024|15|0|85|10|5.6667|0|S|C"};
    esperadas.sort();
    QCOMPARE(filas, esperadas);
    // the grouped view: the same rows, its summaries dated 12/12/9999 and counting one animal
    QVERIFY(fGeneraIndice(fFiltro(VistaPesadas::Agrupado)));
    for (QString& e : esperadas) {
        QStringList c = e.split(QLatin1Char('|'));
        if (c[8] != QLatin1String("S")) continue;
        c[1] = S("12/12/9999");
        c[3] = S("1");
        e = c.join(QLatin1Char('|'));
    }
    esperadas.sort();
    filas = fFilas();
    filas.sort();
    QCOMPARE(filas, esperadas);
    QVERIFY(guion.dialogos().isEmpty());
}

// An animal weighed on entry in pen 0001, moved to 0002 by a change of the census (no weighing
// there) and weighed and fed in 0002 21 days later: its stay in 0002 starts from the weight it
// came in with, so that the row and the summary show the 47,9 kg it gained in those days.
void tst_indicestransf::cambioDeCorral() {
    QVERIFY(fAnimal(S("D")));
    QVERIFY(fPesada(S("D"), D("01/01/2024"), 300, S("Primera Pesada"), S("0001")));
    QVERIFY(fPesada(S("D"), D("22/01/2024"), 347.9, S("PESADA"), S("0002")));
    QVERIFY(fPienso(S("D"), D("22/01/2024"), 212.625, 0, S("0002")));
    QVERIFY(fGeneraIndice(fFiltro(VistaPesadas::Indices)));
    const auto fila = [](const char* resumen) {
        QVector<QVector<QVariant>> m;
        long n = 0;
        QVector<double> r;
        if (gConFiches().fDameMatriz(S("SELECT Peso, Pienso, Acumulado, Evolucion, PesoMedio FROM IndiceTransf "
                                       "WHERE CodAnimal = 'D' AND Lote = '0002' AND Resumen = ?"),
                                     {S(resumen)}, m, n) &&
            m.size() == 1)
            for (const QVariant& v : m.first()) r << v.toDouble();
        return r;
    };
    const QVector<double> detalle = fila("N");
    QCOMPARE(detalle.size(), 5);
    QCOMPARE(detalle[3], 0.0);  // the feed it ate before was 0001's
    QVERIFY(qAbs(detalle[4] - 47.9 / 21) < 1e-9);
    const QVector<double> resumen = fila("S");
    QCOMPARE(resumen.size(), 5);
    QVERIFY(qAbs(resumen[0] - 47.9) < 1e-9);
    QCOMPARE(resumen[1], 212.625);
    QCOMPARE(resumen[2], 21.0);
    QVERIFY(qAbs(resumen[3] - 212.625 / 47.9) < 1e-9);
}

// The entry-lot view: one summary per lot whose rows span more than one date, numbered in the
// order written; a lot whose first row carries no weight takes its first weight later.
void tst_indicestransf::resumenesLote() {
    QVERIFY(fAnimal(S("A"), S("L1")) && fAnimal(S("B"), S("L1")) && fAnimal(S("C"), S("L2")) &&
            fAnimal(S("E"), S("L3")) && fAnimal(S("F"), S("L4")));
    QVERIFY(fPesada(S("A"), D("01/01/2024"), 300) && fPesada(S("A"), D("31/01/2024"), 330));
    QVERIFY(fPesada(S("B"), D("01/01/2024"), 200) && fPesada(S("B"), D("31/01/2024"), 240));
    QVERIFY(fPienso(S("A"), D("01/01/2024"), 200, 50) && fPienso(S("B"), D("01/01/2024"), 100, 50));
    QVERIFY(fPienso(S("A"), D("31/01/2024"), 10, 20) && fPienso(S("B"), D("31/01/2024"), 10, 10));
    // L2: one date only
    QVERIFY(fPesada(S("C"), D("05/01/2024"), 100));
    // L3: fed before its first weighing
    QVERIFY(fPienso(S("E"), D("01/02/2024"), 40, 0, S("0002")));
    QVERIFY(fPesada(S("E"), D("02/02/2024"), 150, S("PESADA"), S("0002")) &&
            fPesada(S("E"), D("12/02/2024"), 160.005, S("PESADA"), S("0002")));
    clsMensajesGuion guion;
    QVERIFY(fGeneraIndice(fFiltro(VistaPesadas::Lote)));
    QVector<QStringList> r = fFilasTexto(gConFiches(), S("SELECT Lote, Fecha, NumAnimales, Acumulado, CodAnimal "
                                                         "FROM IndiceTransf WHERE Resumen = 'S' ORDER BY Lote"));
    QCOMPARE(r, (QVector<QStringList>{{"0001", "12/12/9999", "1", "30", "A"}, {"0002", "12/12/9999", "1", "11", "E"}}));
    QCOMPARE(fCuentaFilas(gConFiches(), S("IndiceTransf WHERE Resumen = 'S' AND NumLote IS NULL")), 2);
    QVector<QVector<QVariant>> m;
    long n = 0;
    QVERIFY(gConFiches().fDameMatriz(S("SELECT Peso, Pienso, Evolucion FROM IndiceTransf WHERE Resumen = 'S' ORDER "
                                       "BY Lote"),
                                     {}, m, n));
    // L1: mean weights 250 -> 285; feed per animal 150 + 10, the largest left 50 at first, at
    // the last date 10 put in and 20 left
    QCOMPARE(m[0][0].toDouble(), 35.0);
    QCOMPARE(m[0][1].toDouble(), 150.0 + 10 + 50 - (10 + 20));
    QCOMPARE(m[0][2].toDouble(), 180.0 / 35.0);
    // L3, the last one written: its gain to two decimals (10.005 -> 10.0, half to even of 1000.5)
    QCOMPARE(m[1][0].toDouble(), 10.0);
    QCOMPARE(m[1][1].toDouble(), 40.0 - 0);
    QVERIFY(guion.dialogos().isEmpty());
}

void tst_indicestransf::consultaCondiciones() {
    QVERIFY(fAnimalA());
    QVariantList v;
    for (int vista = VistaPesadas::Pesadas; vista <= VistaPesadas::Lote; ++vista) {
        v.clear();
        QCOMPARE(fCondicionesPesadas(fFiltro(vista), gConFiches(), v), S(" "));
        QVERIFY(v.isEmpty());
    }
    QString texto;
    fUneCondiciones({S("a = 1"), S("  "), S("b = 2")}, texto);
    QCOMPARE(texto, S("  And a = 1"));
    // every row of the kind
    QCOMPARE(fPrimeraColumna(fFiltro(VistaPesadas::Pesadas)), (QStringList{"A", "A"}));
    QCOMPARE(fPrimeraColumna(fFiltro(VistaPesadas::Piensos)), (QStringList{"A", "A"}));
    clsFiltroPesadas bajas = fFiltro(VistaPesadas::Pesadas);
    bajas.soloBajas = true;
    QCOMPARE(fPrimeraColumna(bajas), QStringList());
    QVERIFY(fGeneraIndice(fFiltro(VistaPesadas::Indices)));
    QCOMPARE(fPrimeraColumna(fFiltro(VistaPesadas::Indices)), (QStringList{"01/01/2024", "31/01/2024", "31/01/2024"}));
    QCOMPARE(fPrimeraColumna(fFiltro(VistaPesadas::Fecha)), (QStringList{"A", "A", "A"}));
    // a summary without an animal never shows
    QVERIFY(gConFiches().fEjecuta(S("UPDATE IndiceTransf SET CodAnimal = '' WHERE Resumen = 'S'")));
    QCOMPARE(fPrimeraColumna(fFiltro(VistaPesadas::Indices)).size(), 2);
}

// A typed code: contained in the weighing and feed views, exact in the index views; a quote,
// a % and a _ are themselves.
void tst_indicestransf::consultaCodigo_data() {
    QTest::addColumn<int>("vista");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QStringList>("codigos");
    const QStringList todos = {"ES%01", "ES'01", "ES01", "ES_01", "XES01Y"};
    QTest::newRow("pesadas ES01") << VistaPesadas::Pesadas << S("es01") << QStringList{"ES01", "XES01Y"};
    QTest::newRow("piensos ES01") << VistaPesadas::Piensos << S("ES01") << QStringList{"ES01", "XES01Y"};
    QTest::newRow("pesadas '") << VistaPesadas::Pesadas << S("'") << QStringList{"ES'01"};
    QTest::newRow("pesadas %") << VistaPesadas::Pesadas << S("%") << QStringList{"ES%01"};
    QTest::newRow("pesadas _") << VistaPesadas::Pesadas << S("_") << QStringList{"ES_01"};
    QTest::newRow("pesadas ES") << VistaPesadas::Pesadas << S("ES") << todos;
    QTest::newRow("indices ES01") << VistaPesadas::Indices << S("ES01") << QStringList{"ES01"};
    QTest::newRow("fecha ES01") << VistaPesadas::Fecha << S("ES01") << QStringList{"ES01"};
    QTest::newRow("indices ES") << VistaPesadas::Indices << S("ES") << QStringList();
}

void tst_indicestransf::consultaCodigo() {
    QFETCH(int, vista);
    QFETCH(QString, codigo);
    QFETCH(QStringList, codigos);
    for (const char* c : {"ES01", "XES01Y", "ES'01", "ES%01", "ES_01"}) {
        QVERIFY(fAnimal(S(c)));
        QVERIFY(fPesada(S(c), D("01/01/2024"), 300));
        QVERIFY(fPienso(S(c), D("01/01/2024"), 10, 1));
    }
    QVERIFY(fGeneraIndice(fFiltro(VistaPesadas::Indices)));
    clsFiltroPesadas f = fFiltro(vista);
    f.codigo = codigo;
    QStringList hallados;
    if (vista == VistaPesadas::Indices) {
        QString sql;
        QVariantList v;
        fDameCriterioPesadas(f, gConFiches(), S("01"), sql, v);
        for (const QStringList& fila : fFilasTexto(gConFiches(), sql, v)) hallados << fila.value(9);
    } else {
        hallados = fPrimeraColumna(f);
    }
    hallados.removeDuplicates();
    hallados.sort();
    QCOMPARE(hallados, codigos);
}

// Dates, year and month: the weighing and feed views on the entry date, the index views on the
// row's date; a date range still lets the 12/12/9999 summaries through.
void tst_indicestransf::consultaFechas() {
    clsAnimal b;
    b.codigo = S("B");
    b.alta = QDate(2023, 3, 5);
    QVERIFY(fAnimalA() && fAnimal(b));
    QVERIFY(fPesada(S("B"), D("01/01/2024"), 100) && fPesada(S("B"), D("31/01/2024"), 120));
    QVERIFY(fGeneraIndice(fFiltro(VistaPesadas::Agrupado)));
    clsFiltroPesadas f = fFiltro(VistaPesadas::Agrupado);
    f.desde = QDate(2024, 1, 1);
    f.hasta = QDate(2024, 1, 1);
    QCOMPARE(fPrimeraColumna(f), (QStringList{"01/01/2024", "12/12/9999"}));
    f = fFiltro(VistaPesadas::Agrupado);
    f.mes = 1;
    QCOMPARE(fPrimeraColumna(f), (QStringList{"01/01/2024", "31/01/2024"}));
    f.mes = 0;
    f.anio = 2024;
    QCOMPARE(fPrimeraColumna(f).size(), 2);
    // the weighing view: entry year and month
    f = fFiltro(VistaPesadas::Pesadas);
    f.anio = 2023;
    QCOMPARE(fPrimeraColumna(f), (QStringList{"B", "B"}));
    f.anio = 0;
    f.mes = 3;
    QCOMPARE(fPrimeraColumna(f), (QStringList{"B", "B"}));
    f.mes = 1;
    QCOMPARE(fPrimeraColumna(f), (QStringList{"A", "A"}));
    // weighing dates and kilos
    f = fFiltro(VistaPesadas::Pesadas);
    f.desde = QDate(2024, 1, 31);
    f.hasta = QDate(2024, 1, 31);
    f.kilosDesde = 125;
    f.kilosHasta = 400;
    QCOMPARE(fPrimeraColumna(f), QStringList{"A"});
}

// With a medicine, the index views keep the animals given it within the dates; the detailed
// view keeps its order and carries the medicine before the entry lot.
void tst_indicestransf::consultaMedicamento() {
    QVERIFY(fAnimalA() && fAnimal(S("B")));
    QVERIFY(fPesada(S("B"), D("01/01/2024"), 100) && fPesada(S("B"), D("31/01/2024"), 120));
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, FechaFintrata, "
                                    "IdExp, NumReceta) VALUES ('A', 'M1', ?, ?, '01', 'R1')"),
                                  {D("05/01/2024"), D("08/01/2024")}));
    QVERIFY(fGeneraIndice(fFiltro(VistaPesadas::Indices)));
    clsFiltroPesadas f = fFiltro(VistaPesadas::Indices);
    f.medicamento = S("M1");
    QString sql;
    QVariantList v;
    fDameCriterioPesadas(f, gConFiches(), S("01"), sql, v);
    const QVector<QStringList> filas = fFilasTexto(gConFiches(), sql, v);
    QCOMPARE(filas.size(), 3);
    QStringList orden;
    for (const QStringList& fila : filas) orden << fila[0] + S(" ") + fila[10] + S(" ") + fila[11] + S(" ") + fila[12];
    QCOMPARE(orden, (QStringList{"01/01/2024 N M1 L1", "31/01/2024 N M1 L1", "31/01/2024 S M1 L1"}));
    // outside the treatment's dates
    f.desde = QDate(2024, 2, 1);
    f.hasta = QDate(2024, 2, 28);
    fDameCriterioPesadas(f, gConFiches(), S("01"), sql, v);
    QCOMPARE(fFilasTexto(gConFiches(), sql, v).size(), 0);
    f.desde = QDate(2024, 1, 1);
    f.hasta = QDate(2024, 1, 31);
    f.vista = VistaPesadas::Lote;
    fDameCriterioPesadas(f, gConFiches(), S("01"), sql, v);
    const QVector<QStringList> lote = fFilasTexto(gConFiches(), sql, v);
    QVERIFY(!lote.isEmpty());
    QCOMPARE(lote[0][7], S("L1"));
}

// An animal given the medicine twice within the dates counts once: each index view gives the
// rows and figures it gives for that animal alone (less the medicine's own column).
void tst_indicestransf::medicamentoDosVeces_data() {
    QTest::addColumn<int>("vista");
    QTest::addColumn<int>("columnaMedicamento");  // -1: none
    QTest::newRow("detailed") << int(VistaPesadas::Indices) << 11;
    QTest::newRow("by date") << int(VistaPesadas::Fecha) << -1;
    QTest::newRow("grouped") << int(VistaPesadas::Agrupado) << -1;
    QTest::newRow("entry lot") << int(VistaPesadas::Lote) << 7;
}

void tst_indicestransf::medicamentoDosVeces() {
    QFETCH(int, vista);
    QFETCH(int, columnaMedicamento);
    QVERIFY(fAnimalA() && fAnimal(S("B")));
    QVERIFY(fPesada(S("B"), D("01/01/2024"), 100) && fPesada(S("B"), D("31/01/2024"), 120));
    for (const char* dia : {"05/01/2024", "12/01/2024"})
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, FechaFintrata, "
                                        "IdExp, NumReceta) VALUES ('A', 'M1', ?, ?, '01', 'R1')"),
                                      {D(dia), D(dia).addDays(3)}));
    QVERIFY(fGeneraIndice(fFiltro(VistaPesadas::Indices)));
    const auto filas = [](const clsFiltroPesadas& f, int quita) {
        QString sql;
        QVariantList v;
        fDameCriterioPesadas(f, gConFiches(), S("01"), sql, v);
        QStringList r;
        for (QStringList fila : fFilasTexto(gConFiches(), sql, v)) {
            if (quita >= 0) fila.removeAt(quita);
            r << fila.join(QLatin1Char('|'));
        }
        r.sort();
        return r;
    };
    clsFiltroPesadas soloA = fFiltro(vista);
    soloA.codigo = S("A");
    clsFiltroPesadas conMedicamento = fFiltro(vista);
    conMedicamento.medicamento = S("M1");
    conMedicamento.desde = QDate(2024, 1, 1);
    conMedicamento.hasta = QDate(2024, 1, 31);
    const QStringList esperadas = filas(soloA, vista == VistaPesadas::Lote ? 7 : -1);
    QVERIFY(!esperadas.isEmpty());
    QCOMPARE(filas(conMedicamento, columnaMedicamento), esperadas);
}

// An animal that came back to the farm has a history line per stay: a stay ended before its
// weighings and feed adds nothing to the work table, to any view's rows or to the date totals.
void tst_indicestransf::vueltaAlaGranja_data() {
    QTest::addColumn<int>("vista");
    QTest::newRow("weighings") << int(VistaPesadas::Pesadas);
    QTest::newRow("feed") << int(VistaPesadas::Piensos);
    QTest::newRow("detailed") << int(VistaPesadas::Indices);
    QTest::newRow("by date") << int(VistaPesadas::Fecha);
    QTest::newRow("grouped") << int(VistaPesadas::Agrupado);
    QTest::newRow("entry lot") << int(VistaPesadas::Lote);
}

void tst_indicestransf::vueltaAlaGranja() {
    QFETCH(int, vista);
    QVERIFY(fAnimalA());
    clsMensajesGuion guion;
    const clsFiltroPesadas f = fFiltro(vista);
    // the table, the view's rows and the grid's texts as they read
    const auto lee = [&] {
        QStringList r;
        if (fEsVistaIndice(vista)) {
            if (!fGeneraIndice(f)) return QStringList{S("generation failed")};
            r << fFilas();
        }
        QString sql;
        QVariantList v;
        fDameCriterioPesadas(f, gConFiches(), S("01"), sql, v);
        for (const QStringList& fila : fFilasTexto(gConFiches(), sql, v)) r << fila.join(QLatin1Char('|'));
        clsGridPrueba g;
        if (!fCargaIndices(g.grid, f, g.total)) return QStringList{S("fill failed")};
        for (int i = 0; i < g.modelo.fNumFilas(); ++i)
            for (int c = 0; c < g.modelo.fColumnas().size(); ++c) r << g.modelo.fTexto(i, c);
        return r;
    };
    const QStringList unaEstancia = lee();
    QVERIFY(unaEstancia.size() > 1);
    clsAnimal antes;
    antes.codigo = S("A");
    antes.lote = S("L0");
    antes.alta = QDate(2023, 1, 1);
    antes.baja = QDate(2023, 6, 1);
    QVERIFY(fAnimal(antes));
    QCOMPARE(lee(), unaEstancia);
    QVERIFY(guion.dialogos().isEmpty());
}

// The lot view of A: days, weight and feed of the lot, I.T., G.M.D., mean consumption, and the
// label record before the summary.
void tst_indicestransf::gridLote() {
    QVERIFY(fAnimalA());
    clsMensajesGuion guion;
    clsFiltroPesadas f = fFiltro(VistaPesadas::Lote);
    clsGridPrueba g;
    QVERIFY(g.fGeneraYCarga(f));
    clsModeloReport& modelo = g.modelo;
    QString& total = g.total;
    // A's lot has one animal: no date holds two rows, and its summary ("0001") falls in its group
    QCOMPARE(modelo.fNumFilas(), 4);
    using namespace CeldaLote;
    const auto celdas = [&](int fila, const QVector<int>& cs) {
        QStringList r;
        for (int c : cs) r << modelo.fTexto(fila, c);
        return r;
    };
    QCOMPARE(celdas(0, {Fecha, Dias, Peso, Consumo, IT, GMD}), (QStringList{"01/01/2024", "0", "0", "200", "0,00", "0,00"}));
    QCOMPARE(celdas(1, {Fecha, Dias, Peso, Consumo, IT, GMD, ConsumoAnimal}),
             (QStringList{"31/01/2024", "30", "30", "300", "10,00", "1,00", "10,00"}));
    QCOMPARE(modelo.fTexto(2, Fecha), S("Difer. Fechas"));
    QCOMPARE(modelo.fValor(2, Fecha).toString(), S("Diferencia Fechas"));
    QVERIFY(modelo.fEstiloCelda(2, Fecha).negrita);
    QCOMPARE(modelo.fValor(2, FechaOculta).toDate(), QDate(9999, 12, 12));
    // the summary: days, gain, feed per animal, its index, and the G.M.D. of its detail rows
    QCOMPARE(celdas(3, {Fecha, Dias, PesoAnimales, KilosPienso, IT, GMD, ConsumoAnimal, ConsumoCorral, CodAnimal}),
             (QStringList{"30", "-", "30,00", "230,00", "7,67", "1,00", "7,67", "-", "L1"}));
    QCOMPARE(modelo.fEstiloCelda(1, Dias).fondo, fColorCalculado());
    QCOMPARE(modelo.fEstiloCelda(3, GMD).fondo, fColorCalculado());
    QVERIFY(!modelo.fEstiloCelda(1, IT).fondo.isValid());
    QCOMPARE(modelo.fColumnasGrupo(), QVector<int>{NumLote});
    QCOMPARE(total, S("Total 5 "));
    QVERIFY(guion.dialogos().isEmpty());
}

// The detailed view: the summary's cells, the pen consumption with one animal when the summary
// counts none, and what a day of 0 leaves empty.
void tst_indicestransf::gridDetallado() {
    QVERIFY(fAnimalA());
    clsMensajesGuion guion;
    clsFiltroPesadas f = fFiltro(VistaPesadas::Indices);
    clsGridPrueba g;
    QVERIFY(g.fGeneraYCarga(f));
    clsModeloReport& modelo = g.modelo;
    clsGridIndices& grid = g.grid;
    QString& total = g.total;
    using namespace CeldaIndice;
    QCOMPARE(modelo.fNumFilas(), 4);
    QCOMPARE(modelo.fTexto(1, GMD), S("1,00"));
    QCOMPARE(modelo.fTexto(1, IT), S("7,67"));
    QCOMPARE(modelo.fTexto(1, ConsumoAnimal), S("7,67"));  // the interval's feed per day
    QCOMPARE(modelo.fTexto(2, Fecha), S("Difer. Fechas"));
    QCOMPARE(modelo.fTexto(2, Grupo), S("A"));
    QCOMPARE(modelo.fTexto(3, Fecha), S("30"));
    QCOMPARE(modelo.fTexto(3, NumAnimales), S("-"));
    QCOMPARE(modelo.fTexto(3, GMD), S("1,00"));
    QCOMPARE(modelo.fTexto(3, ConsumoAnimal), S("7,67"));
    QCOMPARE(modelo.fTexto(3, ConsumoCorral), S("7,67"));
    QCOMPARE(modelo.fTexto(3, NumLote), S("L1"));
    QCOMPARE(modelo.fColumnasGrupo(), (QVector<int>{NumLote, Corral, Grupo}));
    // three groups (lot, pen, animal) and four records
    QCOMPARE(total, S("Total 7 "));
    // a summary of 0 days leaves both mean consumptions empty
    QVERIFY(gConFiches().fEjecuta(S("UPDATE IndiceTransf SET Acumulado = 0 WHERE Resumen = 'S'")));
    QVERIFY(fCargaIndices(grid, f, total));
    QCOMPARE(modelo.fTexto(3, ConsumoCorral), S(""));
    QCOMPARE(modelo.fTexto(3, ConsumoAnimal), S(""));
    QCOMPARE(modelo.fTexto(3, GMD), S("0,00"));
    QVERIFY(guion.dialogos().isEmpty());
}

// The grouped view: a row's G.M.D. from the nearest earlier weighed row, none past a summary;
// the by-date view groups by date.
void tst_indicestransf::gridAgrupado() {
    QVERIFY(fAnimalA() && fAnimal(S("B")) && fAnimal(S("C"), S("L2")));
    QVERIFY(fPesada(S("B"), D("01/01/2024"), 100) && fPesada(S("B"), D("31/01/2024"), 120));
    QVERIFY(fPesada(S("C"), D("01/01/2024"), 50, S("PESADA"), S("0002")) &&
            fPesada(S("C"), D("11/01/2024"), 60, S("PESADA"), S("0002")));
    clsMensajesGuion guion;
    clsFiltroPesadas f = fFiltro(VistaPesadas::Agrupado);
    clsGridPrueba g;
    QVERIFY(g.fGeneraYCarga(f));
    clsModeloReport& modelo = g.modelo;
    clsGridIndices& grid = g.grid;
    QString& total = g.total;
    using namespace CeldaIndice;
    QStringList r;
    for (int i = 0; i < modelo.fNumFilas(); ++i)
        r << QStringList{modelo.fTexto(i, Fecha), modelo.fTexto(i, PesoAnimales), modelo.fTexto(i, GMD),
                         modelo.fTexto(i, ConsumoAnimal), modelo.fTexto(i, Grupo), modelo.fTexto(i, NumLote)}
                 .join(S("|"));
    QCOMPARE(r, (QStringList{"01/01/2024|200,00|0,00|0,00||L1", "31/01/2024|225,00|0,83|3,18||L1",
                             "Difer. Fechas|Peso ganado por Animal|G.M.D.|Cons. Med. Animal||L1",
                             "30|25,00|0,83|3,83||L1",
                             // the walk up stops at the summary above: 0
                             "01/01/2024|50,00|0,00|0,00||L2", "11/01/2024|60,00|1,00|0,00||L2",
                             "Difer. Fechas|Peso ganado por Animal|G.M.D.|Cons. Med. Animal||L2",
                             "10|10,00|1,00|0,00||L2"}));
    // the summary's pen consumption: two animals of 115 kilos of feed each over 30 days
    QCOMPARE(modelo.fTexto(3, ConsumoCorral), S("7,67"));
    f.vista = VistaPesadas::Fecha;
    QVERIFY(fGeneraIndice(f));
    QVERIFY(fCargaIndices(grid, f, total));
    QCOMPARE(modelo.fColumnasGrupo(), (QVector<int>{NumLote, Corral, Grupo}));
    QCOMPARE(modelo.fTexto(0, Fecha), S("A"));
    QCOMPARE(modelo.fValor(0, Grupo).toDate(), D("01/01/2024"));
    QCOMPARE(modelo.fTexto(0, Grupo), S("01/01/2024"));
    QVERIFY(guion.dialogos().isEmpty());
}

// The weighing and feed views: the date group's totals (a feed pen stored with blanks finds
// them), the sexes.
void tst_indicestransf::gridPesadas() {
    const QVector<QVariant> sexos = {S("M"), S("H"), S("X"), QVariant()};
    for (int i = 0; i < 4; ++i) {
        clsAnimal a;
        a.codigo = S("ES0%1").arg(i);
        a.sexo = sexos[i];
        QVERIFY(fAnimal(a));
        QVERIFY(fPesada(a.codigo, D("01/01/2024"), 250, S("PESADA"), S("01")));
        QVERIFY(fPienso(a.codigo, D("01/01/2024"), 10, 2.5, S(" 01 ")));
    }
    clsMensajesGuion guion;
    clsModeloReport modelo;
    clsGridIndices grid(modelo);
    QString total;
    QVERIFY(fCargaIndices(grid, fFiltro(VistaPesadas::Pesadas), total));
    using namespace CeldaPesada;
    QCOMPARE(modelo.fNumFilas(), 4);
    QCOMPARE(modelo.fTexto(0, FechaGrupo), S("01/01/2024             Num. Animales: 4       Kilos Totales: 1000"));
    QCOMPARE(modelo.fValor(0, FechaGrupo).toDate(), D("01/01/2024"));
    QStringList textos;
    for (int i = 0; i < 4; ++i) textos << modelo.fTexto(i, Sexo);
    QCOMPARE(textos, (QStringList{"MACHO", "HEMBRA", "MACHO", ""}));
    QCOMPARE(modelo.fTexto(0, Kilos), S("250"));
    QCOMPARE(modelo.fTexto(0, NumLote), S("L1"));
    QCOMPARE(total, S("Total 7 "));
    QVERIFY(fCargaIndices(grid, fFiltro(VistaPesadas::Piensos), total));
    QCOMPARE(modelo.fTexto(0, FechaGrupo),
             S("01/01/2024             Num. Animales: 4           Pienso: 40          Acumulado: 10"));
    QCOMPARE(modelo.fTexto(0, Descripcion), S("10,00"));
    QCOMPARE(modelo.fColumnas()[Corral].caption, S("Num. Corral"));
    QVERIFY(guion.dialogos().isEmpty());
}

// 30,001 weighings fill the grid whole.
void tst_indicestransf::gridGrande() {
    QVERIFY(fAnimal(S("A")));
    {
        UnidadTrabajo u(gConFiches());
        QVERIFY(u.fValida());
        for (int i = 0; i < 30001; ++i)
            QVERIFY(gConFiches().fEjecutaEnCache(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, "
                                                   "Cod, Lote) VALUES ('01', 'A', ?, 1, 'P', '0001', '0001')"),
                                                 {QDate(2000, 1, 1).addDays(i)}));
        QVERIFY(u.fConfirma());
    }
    clsMensajesGuion guion;
    clsModeloReport modelo;
    clsGridIndices grid(modelo);
    QString total;
    QVERIFY(fCargaIndices(grid, fFiltro(VistaPesadas::Pesadas), total));
    QCOMPARE(modelo.fNumFilas(), 30001);
    // one lot, one pen, a date group per weighing
    QCOMPARE(total, S("Total %1 ").arg(30001 + 2 + 30001));
}

// After a fill the detailed view shows its groups folded, the grouped view its outer groups
// open and the inner ones folded.
void tst_indicestransf::gridPliegue() {
    QVERIFY(fAnimalA() && fAnimal(S("B"), S("L2")));
    QVERIFY(fPesada(S("B"), D("01/01/2024"), 100) && fPesada(S("B"), D("31/01/2024"), 120));
    clsMensajesGuion guion;
    clsReportControl control;
    clsGridIndices grid(*control.fModelo());
    QString total;
    for (int vista : {VistaPesadas::Indices, VistaPesadas::Agrupado}) {
        const clsFiltroPesadas f = fFiltro(vista);
        QVERIFY(fGeneraIndice(f));
        QVERIFY(fCargaIndices(grid, f, total));
        pPliegaGrupos(vista, control);
        clsModeloReport* m = control.fModelo();
        QCOMPARE(m->rowCount(), 2);  // the entry lots
        for (int g = 0; g < 2; ++g) {
            const QModelIndex exterior = m->index(g, 0);
            QCOMPARE(control.isExpanded(exterior), vista == VistaPesadas::Agrupado);
            for (int h = 0; h < m->rowCount(exterior); ++h) QVERIFY(!control.isExpanded(m->index(h, 0, exterior)));
        }
        QCOMPARE(m->data(m->index(0, 0)).toString(), S("Num Lote: L1"));
    }
}

// A refused row stops the generation: its error given back (the core shows nothing), the table empty.
void tst_indicestransf::falloGeneracion() {
    QVERIFY(fAnimalA());
    bool ok = true;
    pCreaTablaIndice(S("IndiceTransf"), ok);
    QVERIFY(ok);
    clsConexionBD& c = gConFiches();
    if (m_motor == MotorBD::SQLite) {
        QVERIFY(c.fEjecuta(S("CREATE TEMP TRIGGER falla BEFORE INSERT ON IndiceTransf WHEN NEW.Resumen = 'S' "
                             "BEGIN SELECT RAISE(ABORT, 'prueba'); END")));
    } else {
        QVERIFY(c.fEjecuta(S("CREATE FUNCTION pg_temp.falla() RETURNS trigger AS $$ BEGIN IF NEW.Resumen = 'S' THEN "
                             "RAISE EXCEPTION 'prueba'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")));
        QVERIFY(c.fEjecuta(S("CREATE TRIGGER falla BEFORE INSERT ON pg_temp.IndiceTransf FOR EACH ROW EXECUTE "
                             "FUNCTION pg_temp.falla()")));
    }
    clsMensajesGuion guion;
    clsErrorBD error;
    QVERIFY(!pGeneraIndiceTransf(fFiltro(VistaPesadas::Indices), error));
    QVERIFY(guion.dialogos().isEmpty());  // the window shows it
    QVERIFY(error.fHay());
    QVERIFY2(error.descripcion.contains(S("prueba")), qPrintable(error.descripcion));
    QCOMPARE(fFilas(), QStringList());
    QVERIFY(c.fBorraTablaSesion(S("IndiceTransf")));
    // made again without the rule
    QVERIFY(fGeneraIndice(fFiltro(VistaPesadas::Indices)));
    QCOMPARE(fFilas().size(), 3);
}

// Two processes generating at once: each sees only its own animal's rows, and this session's
// table stays as it was.
void tst_indicestransf::dosProcesos() {
    QVERIFY(fAnimalA() && fAnimal(S("B")));
    QVERIFY(fPesada(S("B"), D("01/01/2024"), 100) && fPesada(S("B"), D("31/01/2024"), 120));
    clsMensajesGuion guion;
    QVERIFY(fGeneraIndice(fFiltro(VistaPesadas::Indices)));
    const QStringList antes = fFilas();
    QCOMPARE(antes.size(), 6);
    QProcess a, b;
    for (QProcess* p : {&a, &b}) p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    a.start(QCoreApplication::applicationFilePath(), {S("--genera"), m_granja->fDatos().fCarpeta(), S("A")});
    b.start(QCoreApplication::applicationFilePath(), {S("--genera"), m_granja->fDatos().fCarpeta(), S("B")});
    QVERIFY(fEsperaLinea(&a, "hecho"));
    QVERIFY(fEsperaLinea(&b, "hecho"));
    QVERIFY(a.waitForFinished(60000) && b.waitForFinished(60000));
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);
    QCOMPARE(fFilas(), antes);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--genera")) return fHijo(args);
    return fEjecutaEnMotores<tst_indicestransf>(argc, argv);
}

#include "tst_indicestransf.moc"
