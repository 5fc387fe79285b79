// Speed of two lists the user waits on, each beside a raw baseline in the same run:
// - the report grid (clsReportControl) loading 100,000 rows, sorting and grouping them, beside
//   the same rows in a plain vector sorted and grouped by hand;
// - the lookup list (frmHelp) opening on 60,000 rows and narrowing while "blacion 5999" is
//   typed, beside a raw QSqlQuery reading the rows and filtering them at each keystroke.

#include <benchmark/benchmark.h>

#include "InformeRazon.h"

#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QSqlQuery>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "clsDatosPrueba.h"
#include "common/Globales.h"
#include "framework/ui/frmHelp.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"

namespace {

// Registers four benchmarks in two pairs and, once they have run, prints how many times slower the
// widget of a pair is than its hand-written counterpart. Both sides of a pair work on the same
// data and check the same final count, 50 groups or 11 names, so a ratio does not compare
// different results. The grid rows are made inside the timed loop, while the breeds come from one
// installation shared by both lookup benchmarks and prepared before their loops start.
constexpr int kFilasRejilla = 100000, kFilasAyuda = 60000;
// The names run from Poblacion 1 to Poblacion 60000, so this text fits 5999 and 59990 to 59999,
// which is the 11 rows both lookup benchmarks expect.
const QString kBusqueda = QStringLiteral("blacion 5999");

// Building, filling, painting and destroying the grid all fall inside the timed iteration. The lot
// is i % 50, so the grouped model must report 50 rows, one for each lot.
void BM_Rejilla(benchmark::State& estado) {
    for (auto _ : estado) {
        clsReportControl g;
        g.fAnadeColumna(QStringLiteral("Lote"), 1000);
        g.fAnadeColumna(QStringLiteral("Codigo"), 2000);
        g.fAnadeColumna(QStringLiteral("Peso"), 1000);
        clsModeloReport* m = g.fModelo();
        m->pInicia();
        for (int i = 0; i < kFilasRejilla; ++i)
            m->fAnadeFila({QString::number(i % 50), QStringLiteral("ES%1").arg(i, 10, 10, QLatin1Char('0')), double(i % 977)});
        g.pRedibuja();
        // Column 2 is the weight and column 0 the lot, in the order they were added above. The
        // baseline also sorts before it groups.
        m->pOrdena(2);
        g.pAgrupa(0);
        g.resize(600, 400);
        g.show();
        QCoreApplication::processEvents();
        if (m->rowCount() != 50) estado.SkipWithError("grouping failed");
    }
}

void BM_RejillaBase(benchmark::State& estado) {
    struct Fila {
        QString lote, codigo;
        double peso;
    };
    for (auto _ : estado) {
        QVector<Fila> filas;
        for (int i = 0; i < kFilasRejilla; ++i)
            filas.append({QString::number(i % 50), QStringLiteral("ES%1").arg(i, 10, 10, QLatin1Char('0')), double(i % 977)});
        // Stable, so equal weights keep their loading order: rows 0 and 977 both weigh 0 and row 0
        // stays first.
        std::stable_sort(filas.begin(), filas.end(), [](const Fila& a, const Fila& b) { return a.peso < b.peso; });
        QMap<QString, QVector<int>> grupos;
        // Indices are appended in sorted order, so each lot lists its rows by rising weight
        // without a second sort.
        for (int i = 0; i < filas.size(); ++i) grupos[filas[i].lote].append(i);
        benchmark::DoNotOptimize(grupos);
        if (grupos.size() != 50) estado.SkipWithError("grouping failed");
    }
}

// A farm installation with 60,000 breeds, opened once.
clsDatosPrueba& fDatosAyuda() {
    // Built on the first call and kept until the process ends. The codes are four hexadecimal
    // digits, from 0001 to EA60 for 60000, so none repeats.
    static clsDatosPrueba* datos = [] {
        auto* d = new clsDatosPrueba();
        if (!d->fInstala() || !d->fAbreSesion(QStringLiteral("99")) ||
            !gConTablas().fEjecuta(QStringLiteral(
                "INSERT INTO Razas (Codigo, Nombre) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                "WHERE i < 60000) SELECT printf('%04X', i), 'Poblacion ' || i FROM n")))
            std::fprintf(stderr, "no data folder: %s\n", qPrintable(d->fError()));
        return d;
    }();
    return *datos;
}

void BM_Ayuda(benchmark::State& estado) {
    fDatosAyuda();
    for (auto _ : estado) {
        auto* h = new frmHelp();
        h->stQuery = QStringLiteral("SELECT * FROM Razas");
        h->inTipoAyu = 2;
        if (!h->hayReg()) {
            estado.SkipWithError("no rows");
            delete h;
            return;
        }
        h->pMuestra();
        // Sends the 12 characters one by one, so the list has to react to each prefix and not just
        // to the full text.
        QTest::keyClicks(h->Campo, kBusqueda);
        if (h->fFilas() != 11) estado.SkipWithError("the list did not narrow");
        h->close();
        delete h;
    }
}

void BM_AyudaBase(benchmark::State& estado) {
    fDatosAyuda();
    for (auto _ : estado) {
        QSqlQuery q(gConTablas().fBaseQt());
        // Must be set before exec; it spares the query from caching rows already passed.
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT Codigo, Nombre FROM Razas"));
        QStringList codigos, nombres;
        while (q.next()) {
            codigos << q.value(0).toString();
            nombres << q.value(1).toString();
        }
        int quedan = 0;
        for (int k = 1; k <= kBusqueda.size(); ++k) {
            const QString parte = kBusqueda.left(k);
            // Each prefix filters all the names afresh and only the last count survives: "blacion
            // 5" leaves 11111 names, the full text 11.
            quedan = 0;
            for (const QString& n : std::as_const(nombres)) quedan += n.contains(parte, Qt::CaseInsensitive) ? 1 : 0;
        }
        if (quedan != 11) estado.SkipWithError("the filter failed");
    }
}

BENCHMARK(BM_Rejilla)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RejillaBase)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Ayuda)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AyudaBase)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // The platform plugin is chosen when QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    auto razon = [&](const char* a, const char* b) {
        if (const double r = informe.fRazon(a, b); r > 0)
            std::printf("%s / %s: %.2fx (%.0f ms)\n", a, b, r, informe.t[a]);
    };
    razon("BM_Rejilla", "BM_RejillaBase");
    razon("BM_Ayuda", "BM_AyudaBase");
    return 0;
}
