// Speed of the fattening-index print (SQLite): the grouped view of 100,000 animals of farm 01 in
// 1,667 pens, each pen one entry lot, weighed on four days (about 10,000 grid records with the
// label and summary records), copied back into the session's work table and rendered to PDF
// with LIndice, beside the same rows inserted by a raw prepared statement in one transaction
// and the same engine on them (target at most 2x).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

#include "DatosGranjas.h"
#include "InformeRazon.h"
#include "clsDatosPrueba.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "feeding/ConsultaPesadas.h"
#include "feeding/GridIndices.h"
#include "feeding/ImprimeIndices.h"
#include "feeding/IndiceTransf.h"
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsModeloReport.h"
#include "platform/TextoFuente.h"

namespace {

// Pens take animals in turn by i % kCorrales, so 100,000 over 1,667 gives 60 animals to each of
// the first 1,647 pens and 59 to each of the last 20.
constexpr int kAnimales = 100000, kCorrales = 1667, kGranjas = 2;

// Answers each dialog with Aceptar at once, so a message raised during a run can't wait for a
// user.
class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

// Filled once by fPrepara and shared by both benchmarks, which read the same loaded grid.
std::unique_ptr<clsDatosPrueba> gDatos;
std::unique_ptr<clsModeloReport> gModelo;
// Points at a local of main, so fRuta is valid only after main has set it and while main runs.
QTemporaryDir* gSalida = nullptr;

// Qt's driver handle is a QVariant that holds a sqlite3*; data() gives the address of that
// pointer, hence the double pointer and the dereference. The connection still owns the handle, so
// callers must not close it.
sqlite3* fBase(clsConexionBD& con) { return *static_cast<sqlite3**>(con.fBaseQt().driver()->handle().data()); }

// Writes one register line and four weighings per animal in a single unit; the first insert that
// fails returns false before the unit is confirmed.
bool fLlena(clsConexionBD& f) {
    UnidadTrabajo unidad(f);
    QSqlQuery h(f.fBaseQt()), p(f.fBaseQt());
    h.prepare(f.fCalifica(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, Fecha, FechaAlta, "
                            "GuiaAlta, NumLote, SerieLote, Sexo, Raza, Procedencia, FecNac, PesoCompra) VALUES "
                            "(1, ?, ?, '01', 'A', ?, ?, 'G1', ?, ?, 'M', '01', '01', ?, 0)")));
    p.prepare(f.fCalifica(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES "
                            "('01', ?, ?, ?, 'PESADA', '0001', ?)")));
    const auto v = [](const QVariant& x) { return fValorParaBD(MotorBD::SQLite, x); };
    const QDate inicio(2024, 1, 1);
    for (int i = 0; i < kAnimales; ++i) {
        const QString c = QStringLiteral("ES%1").arg(i, 10, 10, QLatin1Char('0'));
        const int n = i % kCorrales;
        const QString corral = QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
        // Seventeen consecutive pens share a lot series: animal 1700 falls in pen 33, so corral is
        // "0033" and lote is "L001". The pen goes to NumLote, and again to Lote of its weighings;
        // lote goes to SerieLote.
        const QString lote = QStringLiteral("L%1").arg(n / 17, 3, 10, QLatin1Char('0'));
        const QVariantList vh = {i + 1, c, inicio, inicio, corral, lote, inicio.addDays(-300)};
        for (int k = 0; k < vh.size(); ++k) h.bindValue(k, v(vh[k]));
        if (!h.exec()) return false;
        // Days counted from 1 January 2024. Animal 10 on day 30 weighs 250 + 33 + 3 = 286 kilos;
        // the i % 7 term makes animals of one pen differ.
        for (int d : {0, 30, 60, 90}) {
            const QVariantList vp = {c, inicio.addDays(d), 250.0 + d * 1.1 + i % 7, corral};
            for (int k = 0; k < vp.size(); ++k) p.bindValue(k, v(vp[k]));
            if (!p.exec()) return false;
        }
    }
    return unidad.fConfirma();
}

bool fPrepara() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    // Set before the work starts, so a failed preparation is remembered too: the second benchmark
    // is skipped instead of inserting the animals again.
    hecha = true;
    if (!fDatosGranjas(gDatos, kGranjas)) return false;
    gSesion().formatoImporte = S("###,###,##0.00");
    if (!fLlena(gConFiches())) return false;
    clsFiltroPesadas f;
    f.vista = VistaPesadas::Agrupado;
    clsErrorBD error;
    if (!pGeneraIndiceTransf(f, error)) return false;
    gModelo = std::make_unique<clsModeloReport>();
    clsGridIndices grid(*gModelo);
    QString total;
    // The only place where bien can become true; each earlier return leaves it false for later
    // calls.
    bien = grid.pCargaGridIndices(f, total, error);
    return bien;
}

QString fRuta(const char* nombre) { return gSalida->filePath(S(nombre)); }

void BM_CopiaEImprime(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    for (auto _ : estado) {
        int numero = 0;
        QString error;
        if (!pVuelcaGridIndice(*gModelo, VistaPesadas::Agrupado, numero, error)) return estado.SkipWithError("copy");
        clsErrorBD errorImpresion;
        if (!pImprimeIndice(QString(), errorImpresion, error, fRuta("copia"))) return estado.SkipWithError("print");
    }
    estado.counters["registros"] = gModelo->fNumFilas();
}

// The same rows inserted raw in one transaction, then the same print.
void BM_CopiaEImprimeCruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    // Built once outside the timed loop, so the raw side's time holds only the inserts and the
    // print.
    const QVector<QVector<QVariant>> filas = fFilasVolcadoIndice(*gModelo, VistaPesadas::Agrupado, S("01"));
    // The session's own connection is required: a SQLite temp table exists only for the connection
    // that created it.
    sqlite3* db = fBase(gConFiches());
    const QByteArray insercion = S("INSERT INTO temp.IndiceTransf (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                   "?, ?, ?, ?)")
                                     .arg(fColumnasIndiceTransf().join(S(", ")))
                                     .toUtf8();
    for (auto _ : estado) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        // Empties the table on each pass; otherwise the third iteration would print the rows three
        // times over.
        sqlite3_exec(db, "DELETE FROM temp.IndiceTransf", nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, insercion.constData(), -1, &s, nullptr) != SQLITE_OK)
            return estado.SkipWithError("prepare");
        for (const auto& f : filas) {
            // SQLite numbers its parameters from 1, while the row's values start at 0.
            for (int k = 0; k < f.size(); ++k) fEnlazaSqlite(s, k + 1, f[k]);
            sqlite3_step(s);
            // A stepped statement must be reset before new values can be bound to it for the next
            // row.
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        clsErrorBD errorImpresion;
        QString errorListado;
        if (!pImprimeIndice(QString(), errorImpresion, errorListado, fRuta("cruda"))) return estado.SkipWithError("print");
    }
    estado.counters["filas"] = filas.size();
}

}  // namespace

// A fixed count of three keeps the library from choosing its own number of repetitions for so slow
// a body.
BENCHMARK(BM_CopiaEImprime)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CopiaEImprimeCruda)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    clsSinDialogos sin;
    pInstalaMensajes(&sin);
    QTemporaryDir salida;
    gSalida = &salida;
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("grouped index print (copy and PDF) / raw inserts and PDF: %.2fx (target <= 2x)\n",
                informe.fRazon("BM_CopiaEImprime", "BM_CopiaEImprimeCruda"));
    // Released here, while the application object still exists; left to themselves, these globals
    // would be destroyed after main had ended.
    gModelo.reset();
    gDatos.reset();
    return 0;
}
