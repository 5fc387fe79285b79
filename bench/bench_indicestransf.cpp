// Speed of the fattening indices (SQLite): 100,000 animals of farm 01 among five farms, in 500
// pens and 100 entry lots, each weighed on four days and fed on four (one of them a day without
// a weighing). Each beside a raw baseline in the same run:
// - the work table's generation in the detailed and in the entry-lot view, beside the same two
//   reads (weighings and feed entries with the history line of their stay) stepped by raw sqlite3 calls and
//   the same number of rows inserted by a raw prepared statement in one transaction (and, for the
//   lot view, its query stepped raw) (target at most 3x);
// - the grid filled in the detailed view, beside its query stepped raw reading every column
//   (target at most 3x);
// - the grid filled in the weighing view (400,000 rows), beside its query stepped raw reading
//   every column (target at most 2x);
// - the peak memory of the generation in the detailed view at 10,000 and at 100,000 animals,
//   each measured in a child process of its own beside the raw reads and inserts of the same
//   rows in another (target at most 3x the raw peak, and at most 1 KB per animal over the
//   memory held before it);
// - the peak memory of the detailed view's grid filled from that table at 10,000 and at 100,000
//   animals, beside its query stepped raw, each in a child of its own (target at most 1 KB per
//   animal over the memory held before it).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QSqlDriver>
#include <QSqlQuery>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

#include "DatosGranjas.h"
#include "InformeRazon.h"
#include "LecturaCruda.h"
#include "PicoMemoria.h"
#include "clsDatosPrueba.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "feeding/ConsultaPesadas.h"
#include "feeding/GridIndices.h"
#include "feeding/IndiceTransf.h"
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsModeloReport.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"
#include "schema/Esquema.h"
#include "platform/TextoFuente.h"

namespace {

constexpr int kGranjas = 5;
int gAnimales = 100000;

class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

std::unique_ptr<clsDatosPrueba> gDatos;


bool fLlena(clsConexionBD& f) {
    UnidadTrabajo unidad(f);
    QSqlQuery h(f.fBaseQt()), p(f.fBaseQt()), q(f.fBaseQt());
    h.prepare(f.fCalifica(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, Fecha, FechaAlta, "
                            "GuiaAlta, NumLote, SerieLote, Sexo, Raza, Procedencia, FecNac, PesoCompra) VALUES "
                            "(1, ?, ?, '01', 'A', ?, ?, 'G1', ?, ?, 'M', '01', '01', ?, 0)")));
    p.prepare(f.fCalifica(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES "
                            "('01', ?, ?, ?, 'PESADA', '0001', ?)")));
    q.prepare(f.fCalifica(S("INSERT INTO Piensos (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) VALUES "
                            "('01', ?, ?, ?, ?, ?)")));
    const auto v = [](const QVariant& x) { return fValorParaBD(MotorBD::SQLite, x); };
    const QDate inicio(2024, 1, 1);
    for (int i = 0; i < gAnimales; ++i) {
        const QString c = QStringLiteral("ES%1").arg(i, 10, 10, QLatin1Char('0'));
        const QString corral = QStringLiteral("%1").arg(i % 500, 4, 10, QLatin1Char('0'));
        const QString lote = QStringLiteral("L%1").arg(i % 100, 3, 10, QLatin1Char('0'));
        const QVariantList vh = {i + 1, c, inicio, inicio, corral, lote, inicio.addDays(-300)};
        for (int k = 0; k < vh.size(); ++k) h.bindValue(k, v(vh[k]));
        if (!h.exec()) return false;
        for (int d : {0, 30, 60, 90}) {
            const QVariantList vp = {c, inicio.addDays(d), 250.0 + d * 1.1 + i % 7, corral};
            for (int k = 0; k < vp.size(); ++k) p.bindValue(k, v(vp[k]));
            if (!p.exec()) return false;
        }
        for (int d : {0, 15, 30, 60}) {
            const QVariantList vq = {c, inicio.addDays(d), 5.0 + i % 3, 120.0 + d, corral};
            for (int k = 0; k < vq.size(); ++k) q.bindValue(k, v(vq[k]));
            if (!q.exec()) return false;
        }
    }
    return unidad.fConfirma();
}

bool fPrepara() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    hecha = true;
    if (!fDatosGranjas(gDatos, kGranjas)) return false;
    gSesion().formatoImporte = S("###,###,##0.00");
    bien = fLlena(gConFiches());
    return bien;
}

clsFiltroPesadas fFiltro(int vista) {
    clsFiltroPesadas f;
    f.vista = vista;
    return f;
}

// The generation and the grid's fill, their error left aside (a failure skips the run).
bool fGeneraIndice(const clsFiltroPesadas& f) {
    clsErrorBD error;
    return pGeneraIndiceTransf(f, error);
}
bool fCargaIndices(clsGridIndices& grid, const clsFiltroPesadas& f, QString& total) {
    clsErrorBD error;
    return grid.pCargaGridIndices(f, total, error);
}

// Steps a query raw, reading every column as text; the rows it gave.
long long fPasaCruda(clsConexionBD& con, const QString& sql, const QVariantList& valores, bool& bien) {
    long long filas = 0;
    const long long bytes = fLecturaCruda(con, sql, valores, &filas);
    bien = bytes >= 0;
    benchmark::DoNotOptimize(bytes);
    return bien ? filas : 0;
}

int fFilasTabla() {
    QString n;
    gConFiches().fDameValor(S("SELECT COUNT(*) FROM IndiceTransf"), n);
    return n.toInt();
}

void BM_GeneraDetallado(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    for (auto _ : estado)
        if (!fGeneraIndice(fFiltro(VistaPesadas::Indices))) estado.SkipWithError("generation failed");
    estado.counters["filas"] = fFilasTabla();
}

void BM_GeneraLote(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    for (auto _ : estado)
        if (!fGeneraIndice(fFiltro(VistaPesadas::Lote))) estado.SkipWithError("generation failed");
    estado.counters["filas"] = fFilasTabla();
}

// The raw reads, the raw inserts of `filas` rows and for the lot view its query.
bool fPasadaCruda(int vista, int filas) {
    clsConexionBD& con = gConFiches();
    sqlite3* db = fSqliteDe(con);
    bool bien = true;
    for (const char* t : {"Pesadas", "Piensos"}) {
        const QString tabla = S(t);
        const bool pienso = tabla == QLatin1String("Piensos");
        const QString corral = pienso ? S("Piensos.Cod") : S("Pesadas.Lote");
        fPasaCruda(con,
                   S("SELECT ") + corral + S(", ") + tabla + S(".Fecha, ") + tabla + S(".CodAnimal, ") +
                       (pienso ? S("Piensos.Pienso, Piensos.Acumulado") : S("Pesadas.Kilos, Pesadas.Descripcion")) +
                       S(" FROM ") + tabla + S(" INNER JOIN HistGana ON HistGana.Codigo = ") + tabla +
                       S(".CodAnimal AND HistGana.IdExp = ") + tabla + S(".IdExp WHERE ") + tabla +
                       S(".IdExp = ? AND HistGana.Alta_Baja = ? AND ") +
                       fCondicionEstancia(S("HistGana"), tabla + S(".Fecha")) + S(" ORDER BY ") + corral + S(", ") + tabla +
                       S(".CodAnimal, ") + tabla + S(".Fecha"),
                   {S("01"), S("A")}, bien);
        if (!bien) return false;
    }
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "DELETE FROM temp.Crudo", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO temp.Crudo VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &s, nullptr);
    const QVariantList fila = {S("0001"), QDate(2024, 1, 31), 330.0, 1.0, 100.0, 20.0, 7.6667, S("01"), 1.0,
                               S("ES0000000001"), S("N"), S(""), S("PESADA")};
    for (int i = 0; i < filas; ++i) {
        for (int k = 0; k < fila.size(); ++k) fEnlazaSqlite(s, k + 1, fila[k]);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (vista == VistaPesadas::Lote) {
        QString sql;
        QVariantList valores;
        fDameCriterioPesadas(fFiltro(vista), con, S("01"), sql, valores);
        fPasaCruda(con, sql, valores, bien);
    }
    return bien;
}

void pCreaCrudo() {
    sqlite3* db = fSqliteDe(gConFiches());
    sqlite3_exec(db, "DROP TABLE IF EXISTS temp.Crudo", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "CREATE TEMP TABLE Crudo (Lote VARCHAR(4), Fecha DATETIME, Peso REAL, NumAnimales REAL, Pienso REAL, "
                 "Acumulado REAL, Evolucion REAL, IdExp VARCHAR(3), PesoMedio REAL, CodAnimal VARCHAR(20), "
                 "Resumen VARCHAR(1), NumLote VARCHAR(20), Descripcion VARCHAR(50))",
                 nullptr, nullptr, nullptr);
}

// The generation's two reads stepped raw, then as many rows inserted by a raw prepared insert
// in one transaction (into a table of the same columns); for the lot view its query after.
void pGeneraCruda(benchmark::State& estado, int vista) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    if (!fGeneraIndice(fFiltro(vista))) return estado.SkipWithError("generation failed");
    const int filas = fFilasTabla();
    pCreaCrudo();
    for (auto _ : estado)
        if (!fPasadaCruda(vista, filas)) return estado.SkipWithError("raw pass");
}

// The peak of the process reset to what it holds now.
void pReiniciaPico() {
    QFile reinicio(S("/proc/self/clear_refs"));
    if (reinicio.open(QIODevice::WriteOnly)) {
        reinicio.write("5");
        reinicio.close();
    }
}

// The memory child: `animales` animals, then (the peak reset to what the process holds) the
// generation of the detailed view, or the raw pass over `filas` rows. Prints the peak, the
// memory held before and the table's rows. With `rejilla`, the table is made first and what is
// measured is the detailed grid's fill from it (or, raw, its query stepped).
int fHijoMemoria(int animales, bool crudo, int filas, bool rejilla) {
    gAnimales = animales;
    if (!fPrepara()) return 2;
    if (rejilla) {
        if (!fGeneraIndice(fFiltro(VistaPesadas::Indices))) return 3;
        clsModeloReport modelo;
        clsGridIndices grid(modelo);
        QString sql, total;
        QVariantList valores;
        fDameCriterioPesadas(fFiltro(VistaPesadas::Indices), gConFiches(), S("01"), sql, valores);
        pReiniciaPico();
        const double base = fPicoMB();
        bool bien = true;
        const long long leidas = crudo ? fPasaCruda(gConFiches(), sql, valores, bien) : 0;
        if (!crudo) bien = fCargaIndices(grid, fFiltro(VistaPesadas::Indices), total);
        if (!bien) return 3;
        std::printf("pico_mb=%.1f base_mb=%.1f filas=%d\n", fPicoMB(), base, crudo ? int(leidas) : modelo.fNumFilas());
        std::fflush(stdout);
        gDatos.reset();
        return 0;
    }
    if (crudo) pCreaCrudo();
    pReiniciaPico();
    const double base = fPicoMB();
    const bool bien = crudo ? fPasadaCruda(VistaPesadas::Indices, filas) : fGeneraIndice(fFiltro(VistaPesadas::Indices));
    if (!bien) return 3;
    std::printf("pico_mb=%.1f base_mb=%.1f filas=%d\n", fPicoMB(), base, crudo ? filas : fFilasTabla());
    std::fflush(stdout);
    gDatos.reset();
    return 0;
}

struct clsMedida {
    double pico = -1, base = -1;
    int filas = 0;
};

clsMedida fMideHijo(int animales, bool crudo, int filas, bool rejilla = false) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(),
            {S("--memoria"), QString::number(animales), crudo ? S("cruda") : S("generacion"), QString::number(filas),
             rejilla ? S("rejilla") : S("tabla")});
    clsMedida m;
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return m;
    for (const QByteArray& l : p.readAllStandardOutput().split(' ')) {
        const QList<QByteArray> par = l.trimmed().split('=');
        if (par.size() != 2) continue;
        if (par[0] == "pico_mb") m.pico = par[1].toDouble();
        if (par[0] == "base_mb") m.base = par[1].toDouble();
        if (par[0] == "filas") m.filas = par[1].toInt();
    }
    return m;
}

void pInformeMemoria() {
    for (int animales : {10000, 100000}) {
        const clsMedida g = fMideHijo(animales, false, 0);
        const clsMedida c = g.filas > 0 ? fMideHijo(animales, true, g.filas) : clsMedida();
        if (g.pico < 0 || c.pico < 0) {
            std::printf("peak memory, %d animals: not measured\n", animales);
            continue;
        }
        std::printf("peak memory, %d animals: generation %.1f MB (%.2f KB per animal over %.1f MB held before), "
                    "raw %.1f MB: %.2fx (target <= 3x, <= 1 KB per animal)\n",
                    animales, g.pico, (g.pico - g.base) * 1024.0 / animales, g.base, c.pico, g.pico / c.pico);
    }
    for (int animales : {10000, 100000}) {
        const clsMedida g = fMideHijo(animales, false, 0, true);
        const clsMedida c = fMideHijo(animales, true, 0, true);
        if (g.pico < 0 || c.pico < 0) {
            std::printf("peak memory, %d animals, detailed grid: not measured\n", animales);
            continue;
        }
        std::printf("peak memory, %d animals: detailed grid of %d records %.1f MB (%.2f KB per animal over %.1f MB held "
                    "before), raw query %.1f MB (%.2f KB per animal) (target <= 1 KB per animal)\n",
                    animales, g.filas, g.pico, (g.pico - g.base) * 1024.0 / animales, g.base, c.pico,
                    (c.pico - c.base) * 1024.0 / animales);
    }
}

void BM_GeneraDetalladoCruda(benchmark::State& estado) { pGeneraCruda(estado, VistaPesadas::Indices); }
void BM_GeneraLoteCruda(benchmark::State& estado) { pGeneraCruda(estado, VistaPesadas::Lote); }

void pGrid(benchmark::State& estado, int vista, bool crudo) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    if (fEsVistaIndice(vista) && !fGeneraIndice(fFiltro(vista))) return estado.SkipWithError("generation");
    clsModeloReport modelo;
    clsGridIndices grid(modelo);
    for (auto _ : estado) {
        if (crudo) {
            QString sql;
            QVariantList valores;
            fDameCriterioPesadas(fFiltro(vista), gConFiches(), S("01"), sql, valores);
            bool bien = true;
            estado.counters["filas"] = double(fPasaCruda(gConFiches(), sql, valores, bien));
            if (!bien) return estado.SkipWithError("query");
            continue;
        }
        QString total;
        if (!fCargaIndices(grid, fFiltro(vista), total)) return estado.SkipWithError("fill");
        estado.counters["filas"] = modelo.fNumFilas();
    }
}

void BM_GridDetallado(benchmark::State& e) { pGrid(e, VistaPesadas::Indices, false); }
void BM_GridDetalladoCruda(benchmark::State& e) { pGrid(e, VistaPesadas::Indices, true); }
void BM_GridPesadas(benchmark::State& e) { pGrid(e, VistaPesadas::Pesadas, false); }
void BM_GridPesadasCruda(benchmark::State& e) { pGrid(e, VistaPesadas::Pesadas, true); }

}  // namespace

BENCHMARK(BM_GeneraDetallado)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GeneraDetalladoCruda)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GeneraLote)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GeneraLoteCruda)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GridDetallado)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GridDetalladoCruda)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GridPesadas)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GridPesadasCruda)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos sin;
    pInstalaMensajes(&sin);
    if (argc == 6 && QByteArray(argv[1]) == "--memoria")
        return fHijoMemoria(QByteArray(argv[2]).toInt(), QByteArray(argv[3]) == "cruda", QByteArray(argv[4]).toInt(),
                            QByteArray(argv[5]) == "rejilla");
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("generation, detailed view / raw reads and inserts: %.2fx (target <= 3x)\n",
                informe.fRazon("BM_GeneraDetallado", "BM_GeneraDetalladoCruda"));
    std::printf("generation, entry-lot view / raw reads, inserts and lot query: %.2fx (target <= 3x)\n",
                informe.fRazon("BM_GeneraLote", "BM_GeneraLoteCruda"));
    std::printf("grid fill, detailed view / raw query: %.2fx (target <= 3x)\n",
                informe.fRazon("BM_GridDetallado", "BM_GridDetalladoCruda"));
    std::printf("grid fill, weighing view (400,000 rows) / raw query: %.2fx (target <= 2x)\n",
                informe.fRazon("BM_GridPesadas", "BM_GridPesadasCruda"));
    gDatos.reset();
    pInformeMemoria();
    return 0;
}
