// The dam and calf listing LMadres of 5,000 dams with three calves each (15,000 calves, SQLite)
// written to PDF as the window prints it (template, formula, engine, PDF), beside a plain
// QPdfWriter drawing the same lines — each dam once, her calves under her — read by one query of
// the same tables (the fastest the listing can be written, as the plain writer of
// bench_informe). Prints the ratio of the two.

#include <QDate>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "PdfPlano.h"
#include "SesionBench.h"
#include "breeding/ListadosMadres.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// Each dam takes four printed lines, one of her own and three of calves, which gives 20,000 lines
// in the listing.
constexpr int kMadres = 5000, kCrias = 3;
QString fCodigo(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }

// Created at the first call and kept until the program ends, when the folder is removed with the
// PDFs in it. Both benchmarks write there.
QTemporaryDir& fSalida() {
    static QTemporaryDir d;
    return d;
}

bool fPrepara() {
    if (!fSesionBench()) return false;
    clsConexionBD& t = gConTablas();
    // Breeds "00" to "19", the codes the dams take by i % 20. Each is deleted first so that an
    // existing row cannot clash with the insert. They go through the tables' connection, apart
    // from the unit opened below.
    for (int i = 0; i < 20; ++i) {
        const QString c = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        t.fEjecuta(S("DELETE FROM Razas WHERE Codigo = ?"), {c});
        t.fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES (?, ?)"), {c, S("RAZA ") + c});
    }
    clsConexionBD& f = gConFiches();
    // Dams, births, calves and association codes are confirmed together at the end; any failed
    // insert returns false before that.
    UnidadTrabajo unidad(f);
    QSqlQuery m(f.fBaseQt()), p(f.fBaseQt()), l(f.fBaseQt()), a(f.fBaseQt());
    m.prepare(f.fCalifica(S("INSERT INTO CabMadres (Codigo, IdExp, FechaNac, Sexo, Raza, FecAlta, Procedencia, DSOA, "
                            "NumAbre, FecUltParto, CodAsoc2, SaneamientoSN, PrimaSN, MadeSN) VALUES "
                            "(?, '99', ?, 'H', ?, ?, 'P1', ?, ?, ?, '', 'N', 'N', 'S')")));
    p.prepare(f.fCalifica(S("INSERT INTO HistPartos (NumMadre, FecCubricion, TipoCubricion, FecParto, Macho, Estado, "
                            "Vivos, Muertos, Adoptados, Retirados, IdExp) VALUES (?, ?, '01', ?, 'TORO', 'S', 1, 0, 0, 0, "
                            "'99')")));
    l.prepare(f.fCalifica(S("INSERT INTO LinMadres (Codigo, CodHijo, FecNac, Sexo, Raza, DSOA, PesoNac, FecDestete, "
                            "PesoDestete, IdExp) VALUES (?, ?, ?, 'M', '01', 'GC', 40.5, ?, 210, '99')")));
    a.prepare(f.fCalifica(S("INSERT INTO CodAsoc (Codigo, Codigo01, IdExp) VALUES (?, ?, '99')")));
    // Binds by position, converting each value for SQLite, so every list below must follow the
    // order of the question marks in its insert.
    const auto ejecuta = [](QSqlQuery& q, const QVariantList& v) {
        for (int k = 0; k < v.size(); ++k) q.bindValue(k, fValorParaBD(MotorBD::SQLite, v[k]));
        return q.exec();
    };
    for (int i = 0; i < kMadres; ++i) {
        const QString c = fCodigo(i);
        // Birth dates cycle through 1,000 days and last calvings through 700, going back from
        // 2024-01-01 to 2022-02-01.
        const QDate nacida = QDate(2012, 1, 1).addDays(i % 1000), ultimo = QDate(2024, 1, 1).addDays(-(i % 700));
        if (!ejecuta(m, {c, nacida, QStringLiteral("%1").arg(i % 20, 2, 10, QLatin1Char('0')), nacida.addDays(400),
                         S("G%1").arg(i / 100), c.right(4), ultimo}))
            return false;
        // Only odd dams get an association code, so the listing meets 2,500 dams with one and
        // 2,500 without.
        if (i % 2 && !ejecuta(a, {c, S("AS") + c.right(8)})) return false;
        for (int k = 0; k < kCrias; ++k) {
            // Calvings lie 14 months apart: dam 0 gives birth on 2024-01-01, 2022-11-01 and
            // 2021-09-01. The same date goes into the birth and into the calf's line, since the
            // listing's query joins the two by it.
            const QDate parto = ultimo.addMonths(-14 * k);
            // A calf's code is its dam's plus one digit from 0 to 2, so no two calves share one.
            if (!ejecuta(p, {c, parto.addDays(-280), parto}) ||
                !ejecuta(l, {c, c + QString::number(k), parto, parto.addDays(150)}))
                return false;
        }
    }
    return unidad.fConfirma();
}

// The window's print: LMadres of the farm's every dam (all groups "T", "Todas").
void BM_LMadres(benchmark::State& estado) {
    const QString ruta = QDir(fSalida().path()).filePath(S("madres"));
    QString error;
    for (auto _ : estado)
        if (!fImprimeLisCod(S("{CAbMadres.IdExp} = '99'"), false, error, ruta))
            return estado.SkipWithError(qPrintable(S("print failed: ") + error));
}

// The same lines drawn straight onto a QPdfWriter as one query returns them (the lines
// counted first, for "de N"): heading, each dam's line once, a line per calf, page footer.
void BM_LMadresPlano(benchmark::State& estado) {
    const QString pdf = QDir(fSalida().path()).filePath(S("plano.pdf"));
    clsConexionBD& f = gConFiches();
    // The left joins keep a dam that has no births, breed name or association code. The order
    // matters: it brings a dam's rows together, which the drawing loop needs to print her once,
    // with the youngest calf first.
    const QString sql = f.fCalifica(
        S("SELECT c.Codigo, c.FechaNac, c.Raza, r.Nombre, c.FecAlta, c.FecUltParto, a.Codigo01, c.CodAsoc2, "
          "l.CodHijo, l.FecNac, l.Sexo, l.DSOA, l.PesoNac, l.FecDestete, l.PesoDestete FROM CabMadres c "
          "LEFT JOIN HistPartos h ON h.NumMadre = c.Codigo AND h.IdExp = c.IdExp "
          "LEFT JOIN LinMadres l ON l.FecNac = h.FecParto AND l.Codigo = h.NumMadre AND l.IdExp = h.IdExp "
          "LEFT JOIN CodAsoc a ON a.Codigo = c.Codigo AND a.IdExp = c.IdExp "
          "LEFT JOIN Razas r ON r.Codigo = c.Raza WHERE c.IdExp = '99' ORDER BY c.Codigo, l.FecNac DESC"));
    constexpr int kLineas = 52;
    // Turns "2024-01-15 00:00:00" into "15/01/2024" by position; a null or a text under 10
    // characters gives an empty cell.
    const auto fecha = [](const QVariant& v) {
        const QString t = v.toString();
        return t.size() >= 10 ? t.mid(8, 2) + QLatin1Char('/') + t.mid(5, 2) + QLatin1Char('/') + t.left(4) : QString();
    };
    for (auto _ : estado) {
        bool ok = false;
        // One line per dam and one per calf, counted beforehand because the first page already
        // shows the total number of pages.
        QSqlQuery c = f.fConsulta(f.fCalifica(S("SELECT (SELECT COUNT(*) FROM CabMadres WHERE IdExp = '99') + "
                                                "(SELECT COUNT(*) FROM LinMadres WHERE IdExp = '99')")),
                                  {}, ok);
        if (!ok || !c.next()) return estado.SkipWithError("count failed");
        // Rounds up: 20,000 lines at 52 a page give (20,000 + 51) / 52 = 385 pages, the last one
        // partly filled.
        const int paginas = int((c.value(0).toLongLong() + kLineas - 1) / kLineas);
        QSqlQuery q = f.fConsulta(sql, {}, ok);
        if (!ok) return estado.SkipWithError("query failed");
        QPdfWriter w(pdf);
        // The page is set up before the painter begins, so that the first page already has it.
        pPaginaPlana(w);
        QPainter p(&w);
        const double k = kPuntosMm;
        QFont titulo(S("DejaVu Sans")), normal(S("DejaVu Sans")), negrita(S("DejaVu Sans"));
        titulo.setPointSizeF(12);
        titulo.setBold(true);
        normal.setPointSizeF(8);
        negrita.setPointSizeF(8);
        negrita.setBold(true);
        // Measured for the PDF writer and not for the screen, so widths and ascent come in the
        // units the text is drawn in.
        const QFontMetricsF mn(normal, &w);
        // Starting with a full page makes the first line written draw the heading of page 1.
        int pagina = 0, linea = kLineas;
        QString madre;
        // Writes one line of cells, each given as a distance from the left margin and its text,
        // and starts a new page first when the current one is full.
        const auto escribe = [&](const QFont& fuente, const QVector<QPair<double, QString>>& celdas) {
            if (linea == kLineas) {
                // A QPdfWriter already has its first page when painting begins; asking for another
                // there would leave a blank one in front.
                if (pagina > 0) w.newPage();
                ++pagina;
                linea = 0;
                p.setFont(titulo);
                p.drawText(QPointF(10 * k, 17 * k), S("LISTADO DE MADRES"));
                p.setFont(normal);
                const QString pie = QStringLiteral("Página %1 de %2").arg(pagina).arg(paginas);
                // drawText starts at the left, so the text's own width is taken off to make it end
                // at 200 mm.
                p.drawText(QPointF(200 * k - mn.horizontalAdvance(pie), 12 * k), pie);
                p.drawLine(QPointF(10 * k, 39 * k), QPointF(200 * k, 39 * k));
            }
            // Set on every line, as the heading leaves its own font in the painter.
            p.setFont(fuente);
            const double y = (41 + linea * 5) * k + mn.ascent();
            for (const auto& [x, texto] : celdas) p.drawText(QPointF((10 + x) * k, y), texto);
            ++linea;
        };
        while (q.next()) {
            // A dam comes back in one row per calf; her bold line is written only when the code
            // changes. madre starts empty, so the first row always writes one.
            if (q.value(0).toString() != madre) {
                madre = q.value(0).toString();
                escribe(negrita, {{0, madre}, {36, fecha(q.value(1))}, {55, q.value(2).toString()},
                                  {62, q.value(3).toString()}, {101, fecha(q.value(4))}, {120, fecha(q.value(5))},
                                  {139, q.value(6).toString()}, {165, q.value(7).toString()}});
            }
            // A dam without calves still gives one row, with the calf's columns null; her line is
            // enough.
            if (q.value(8).isNull()) continue;
            // Calf cells start 10 mm further in than the dam's. Weights show two decimals: 40.5
            // becomes "40.50" and 210 becomes "210.00".
            escribe(normal, {{10, q.value(8).toString()}, {46, fecha(q.value(9))}, {65, q.value(10).toString()},
                             {74, q.value(11).toString()}, {105, QString::number(q.value(12).toDouble(), 'f', 2)},
                             {122, fecha(q.value(13))}, {141, QString::number(q.value(14).toDouble(), 'f', 2)}});
        }
        // Finishes the PDF within the iteration, so that closing the document is part of the
        // measured time.
        p.end();
    }
}

BENCHMARK(BM_LMadresPlano)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LMadres)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // The two benchmarks are named by text, so renaming one of the functions means changing its
    // name here as well.
    return fEjecutaRazon(argc, argv, fPrepara, "BM_LMadres", "BM_LMadresPlano",
                         "LMadres of 5,000 dams and 15,000 calves to PDF / plain QPdfWriter", 1.5);
}
