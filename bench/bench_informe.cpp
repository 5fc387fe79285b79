// A listing of 100 and of 1,000 pages (50 rows a page) written to PDF by the report engine,
// beside a plain QPdfWriter drawing the same rows read by the same query (the fastest a
// listing can be written). Prints pages per second, the ratio of the two, and the peak memory
// of each at each size, measured in a child process of its own.
//
//   bench_informe                       both sizes, ratios, then memory
//   bench_informe --ruta=motor|pdf --paginas=N   one run: seconds and peak memory


#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "PdfPlano.h"
#include "PicoMemoria.h"
#include "platform/clsConexionBD.h"
#include "platform/report/clsMotorInforme.h"

namespace {

// fPdfPlano works out its page count from this, while the engine breaks pages by the band heights
// in kPlantilla, so the two must agree. Fifty detail bands of 5 mm take 250 mm, and the 15 mm
// header and 8 mm footer bring the page to 273 mm.
constexpr int kFilasPagina = 50;

// fPdfPlano repeats this layout by hand with 10 mm added to each position: x 0, 40, 60, 95 and 125
// here are 10, 50, 70, 105 and 135 there. A change to a column, band height or text size must be
// made in both, or the two routes no longer do the same work.
const char* kPlantilla = R"(<informe nombre="LBench">
  <tabla nombre="Animales"/>
  <orden campo="{Animales.Codigo}"/>
  <banda tipo="cabeceraPagina" alto="15">
    <texto x="0" y="0" ancho="120" alto="6" negrita="si" tamano="12">LISTADO DE ANIMALES</texto>
    <linea x="0" y="12" ancho="190" alto="0"/>
  </banda>
  <banda tipo="detalle" alto="5">
    <campo x="0" y="0" ancho="35" alto="5" ref="{Animales.Codigo}"/>
    <campo x="40" y="0" ancho="15" alto="5" ref="{Animales.Raza}"/>
    <campo x="60" y="0" ancho="25" alto="5" ref="{Animales.Peso}" formato="#,##0.00" alineacion="derecha"/>
    <campo x="95" y="0" ancho="25" alto="5" ref="{Animales.FechaAlt}"/>
    <campo x="125" y="0" ancho="60" alto="5" ref="{Animales.Nombre}"/>
  </banda>
  <banda tipo="piePagina" alto="8">
    <pagina x="110" y="2" ancho="80" alto="5" alineacion="derecha">Página {pagina} de {paginas}</pagina>
  </banda>
</informe>)";

// Holds the folder before the connection, so that on destruction the connection goes first and the
// folder is removed after it. The rows depend only on their index, which gives both routes and
// every run the same data.
struct Datos {
    QTemporaryDir dir;
    clsConexionBD con;
    explicit Datos(int paginas) {
        con.fCreaBD(dir.filePath(QStringLiteral("Fiches01.db")));
        con.fEjecuta(QStringLiteral("CREATE TABLE Animales (Codigo TEXT, Raza TEXT, Peso REAL, FechaAlt TEXT, Nombre TEXT)"));
        // One transaction covers all the inserts; without it the 50,000 rows of the larger size
        // would each be a commit of their own.
        con.fIniciaTransaccion();
        // Codes are padded to ten digits so that sorting them as text gives the order of i.
        // Weights run from 300 to 510, and the days stay within 1 to 28, which is valid in
        // January.
        for (int i = 0; i < paginas * kFilasPagina; ++i)
            con.fEjecuta(QStringLiteral("INSERT INTO Animales VALUES (?, ?, ?, ?, ?)"),
                         {QStringLiteral("ES%1").arg(i, 10, 10, QLatin1Char('0')), QStringLiteral("%1").arg(i % 7, 2, 10, QLatin1Char('0')),
                          300.0 + i % 211, QStringLiteral("2024-01-%1 00:00:00").arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
                          QStringLiteral("Animal de prueba número %1").arg(i)});
        con.fConfirmaTransaccion();
    }
};

// The engine as the program uses it: rows read and pages counted, then written page by page.
int fMotor(Datos& d, const QString& pdf, QString& error) {
    auto p = std::make_shared<clsPlantillaInforme>();
    if (!p->fCarga(QString::fromUtf8(kPlantilla), error)) return -1;
    clsMotorInforme m;
    m.plantilla = p;
    // The lambda captures d by reference and hands out its open connection, so d must outlive m.
    m.fConexion = [&](const clsTablaInforme&, QString&) { return &d.con; };
    clsDocumentoInforme doc;
    // Preparing must succeed before anything is written, and either failure ends in -1, the value
    // that callers test for.
    if (!m.fPrepara(doc, error) || !doc.fGuardaPdf(pdf, error)) return -1;
    return doc.fNumPaginas();
}

// The same rows drawn straight onto a QPdfWriter as the query returns them (the rows counted
// first, for "de N"): heading, line, five texts a row, page footer. Nothing is kept.
int fPdfPlano(Datos& d, const QString& pdf, QString& error) {
    bool ok = false;
    QSqlQuery c = d.con.fConsulta(QStringLiteral("SELECT COUNT(*) FROM Animales"), {}, ok);
    QSqlQuery q;
    // The listing is queried only after the count has succeeded. Both calls report through the
    // same ok, so the test below covers whichever ran last.
    if (ok && c.next()) q = d.con.fConsulta(QStringLiteral("SELECT Codigo, Raza, Peso, FechaAlt, Nombre FROM Animales ORDER BY Codigo"), {}, ok);
    if (!ok) {
        error = d.con.fUltimaDescripcion();
        return -1;
    }
    // Rounds up, so that a part-filled last page counts: 5,000 rows give 100 pages, 5,001 give 101
    // and none give 0.
    const int paginas = int((c.value(0).toLongLong() + kFilasPagina - 1) / kFilasPagina);
    QPdfWriter w(pdf);
    // The page is set up before the painter opens on the writer, and before the font metrics are
    // taken from it.
    pPaginaPlana(w);
    QPainter p(&w);
    const double k = kPuntosMm;
    QFont titulo(QStringLiteral("DejaVu Sans"));
    titulo.setPointSizeF(12);
    titulo.setBold(true);
    QFont normal(QStringLiteral("DejaVu Sans"));
    normal.setPointSizeF(9);
    // Measuring against the writer gives ascents and widths in its own units, the same ones that
    // the millimetre positions reach through k.
    const QFontMetricsF mt(titulo, &w), mn(normal, &w);
    const double xs[] = {10, 50, 70, 105, 135};
    // The first row is fetched ahead, so quedan says whether q stands on a row that is still to be
    // drawn.
    bool quedan = q.next();
    for (int pg = 0; pg < paginas; ++pg) {
        // The writer already starts on a first page, so a new one is asked for only from the
        // second onwards.
        if (pg > 0) w.newPage();
        p.setFont(titulo);
        // drawText takes the baseline, not the top of the text, hence the ascent added to each y.
        p.drawText(QPointF(10 * k, 10 * k + mt.ascent()), QStringLiteral("LISTADO DE ANIMALES"));
        p.drawLine(QPointF(10 * k, 22 * k), QPointF(200 * k, 22 * k));
        p.setFont(normal);
        // The next row is fetched after each one drawn, including the fiftieth, so the following
        // page starts on a row already read. When the rows run out quedan turns false and the
        // query is not advanced again.
        for (int r = 0; r < kFilasPagina && quedan; ++r, quedan = q.next()) {
            const QString f = q.value(3).toString();
            // The stored date is cut up as text: "2024-01-05 00:00:00" gives 05, 01 and 2024,
            // written as 05/01/2024.
            const QString celdas[] = {q.value(0).toString(), q.value(1).toString(),
                                      QString::number(q.value(2).toDouble(), 'f', 2).replace('.', ','),
                                      f.mid(8, 2) + '/' + f.mid(5, 2) + '/' + f.left(4), q.value(4).toString()};
            // Rows start at 25 mm, the 10 mm margin plus the 15 mm header, so the last row (r =
            // 49) has its top at 270 mm.
            const double y = (25 + r * 5) * k + mn.ascent();
            for (int col = 0; col < 5; ++col) {
                double x = xs[col] * k;
                // The weight is right-aligned to 95 mm, which is the margin plus the template's x
                // of 60 and width of 25.
                if (col == 2) x = 95 * k - mn.horizontalAdvance(celdas[col]);
                p.drawText(QPointF(x, y), celdas[col]);
            }
        }
        const QString pie = QStringLiteral("Página %1 de %2").arg(pg + 1).arg(paginas);
        p.drawText(QPointF(200 * k - mn.horizontalAdvance(pie), 281 * k + mn.ascent()), pie);
    }
    // Ending the painter completes the PDF, so that work falls inside the time measured for this
    // route.
    p.end();
    return paginas;
}

using Ruta = int (*)(Datos&, const QString&, QString&);

void pMide(benchmark::State& state, Ruta ruta) {
    const int paginas = int(state.range(0));
    // The rows are stored before the loop starts, so filling the database is not timed.
    Datos d(paginas);
    QString error;
    long hechas = 0;
    for (auto _ : state) {
        // Each iteration writes to the same file name, so the folder does not grow with the number
        // of iterations.
        const int n = ruta(d, d.dir.filePath(QStringLiteral("b.pdf")), error);
        if (n < 0) {
            state.SkipWithError(error.toUtf8().constData());
            return;
        }
        hechas += n;
    }
    // kIsRate divides the pages by CPU time here, as the benchmarks do not ask for real time. The
    // pages per second printed by main come from real time and can differ.
    state.counters["paginas_por_segundo"] = benchmark::Counter(double(hechas), benchmark::Counter::kIsRate);
}

void BM_Motor(benchmark::State& s) { pMide(s, fMotor); }
void BM_PdfPlano(benchmark::State& s) { pMide(s, fPdfPlano); }
BENCHMARK(BM_Motor)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_PdfPlano)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2);

class clsInformeRazon : public benchmark::ConsoleReporter {
public:
    // Runs the normal console output first, then keeps the real time by page count. A later report
    // for the same size replaces the earlier one.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const int n = r.run_name.args.empty() ? 0 : std::atoi(r.run_name.args.c_str());
            // The adjusted time is in the benchmark's own unit, milliseconds for both, which is
            // why main multiplies by 1000 to get seconds.
            if (r.run_name.function_name == "BM_Motor") motor[n] = r.GetAdjustedRealTime();
            if (r.run_name.function_name == "BM_PdfPlano") plano[n] = r.GetAdjustedRealTime();
        }
    }
    std::map<int, double> motor, plano;
};


}  // namespace

int main(int argc, char** argv) {
    // Must be set before the application object is built, because that is when Qt picks its
    // platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString ruta;
    int paginas = 0;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith(QLatin1String("--ruta="))) ruta = a.mid(7);
        if (a.startsWith(QLatin1String("--paginas="))) paginas = a.mid(10).toInt();
    }
    // This is the child's path: one run, one line on standard output, and an exit before the
    // benchmark library sees the arguments. A page count that is missing or not a number becomes
    // 100.
    if (!ruta.isEmpty()) {
        Datos d(paginas > 0 ? paginas : 100);
        const double base = fPicoMB();
        QString error;
        QElapsedTimer t;
        t.start();
        // Any route other than "motor" runs the plain writer, which covers the "pdf" that the
        // parent passes.
        const int n = (ruta == QLatin1String("motor") ? fMotor : fPdfPlano)(d, d.dir.filePath(QStringLiteral("b.pdf")), error);
        std::printf("paginas=%d segundos=%.3f pico_mb=%.1f base_mb=%.1f\n", n, t.nsecsElapsed() / 1e9, fPicoMB(), base);
        return n < 0 ? 1 : 0;
    }
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    // Prints only sizes measured on both routes. For example, 100 pages in 250 ms are 400 pages/s,
    // and against 200 ms for the plain writer the ratio is 1.25.
    for (const auto& [n, t] : informe.motor)
        if (informe.plano.count(n) && t > 0)
            std::printf("%d pages: engine %.0f pages/s (target >= 300), plain QPdfWriter %.0f pages/s, engine / plain %.2fx "
                        "(target <= 1.3x)\n",
                        n, n * 1000.0 / t, n * 1000.0 / informe.plano[n], t / informe.plano[n]);
    std::printf("peak memory (process, MB; after the rows were stored, in brackets):\n");
    for (const char* r : {"motor", "pdf"})
        for (int n : {100, 1000}) {
            // Peak memory does not come down again within a process, so each route and size gets a
            // new one. They run one after another, with no time limit, and the line each printed
            // is passed on.
            QProcess p;
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--ruta=") + QLatin1String(r), QStringLiteral("--paginas=%1").arg(n)});
            p.waitForFinished(-1);
            std::printf("  %-6s %5d pages  %s", r, n, p.readAllStandardOutput().constData());
        }
    return 0;
}
