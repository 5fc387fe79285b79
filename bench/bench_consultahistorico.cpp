// Speed of the history query and of the ear-tag search (SQLite), each beside a raw baseline in
// the same run:
// - the grid's load (fLeeGridHistorico into the grid's model) over 100,000 exit lines with no
//   filter, beside the same query read by raw sqlite3 steps reading every column;
// - the ear-tag search of a tag no farm has (every farm read whole) over 10 farms of 20,000
//   census animals and 20,000 exit lines each, beside the same two statements run by raw
//   sqlite3 on each farm file opened read-only.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

#include "EsquemaBench.h"
#include "InformeRazon.h"
#include "clsEscriturasPrueba.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "framework/CondicionesConsulta.h"
#include "herd/BuscaCrotal.h"
#include "herd/ConsultaHistorico.h"
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsModeloReport.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"
#include "platform/TextoFuente.h"

namespace {

// kLineas is both the size of farm 99 and the row count BM_Rejilla insists on. The texts printed
// by main repeat these sizes as literals, so change them together.
constexpr int kLineas = 100000, kGranjas = 10, kPorGranja = 20000;
// Pads to twelve digits: 7 gives ES000000000007. With a fixed width, text order and numeric order
// agree.
QString fCodigo(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }
// Two digits, so 1 gives "01". The result is stored as IdExp and also forms the farm's file name,
// so both uses must keep the same padding. kGranjas has to stay under 99, the code of the farm
// holding the grid's lines.
QString fGranja(int g) { return QStringLiteral("%1").arg(g, 2, 10, QLatin1Char('0')); }

// Answers each dialog at once with Aceptar, so that a message raised by the measured code cannot
// stop an unattended run.
class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

// Filled by fPrepara and kept until main resets it, so the four benchmarks share one set of data.
std::unique_ptr<clsDatosPrueba> gDatos;

// `salidas` exit lines and `censo` census animals in the working farm's file.
bool fLlena(const QString& granja, int desde, int salidas, int censo) {
    // Writes through whatever connection gConFiches() gives at this moment, while `granja` just
    // labels the rows. The caller must therefore have that farm's session open before calling.
    clsConexionBD& f = gConFiches();
    // One unit of work spans all the inserts, confirmed at the end. Outside a transaction SQLite
    // commits row by row, which would make filling 100,000 lines very slow. A failing row returns
    // before fConfirma.
    UnidadTrabajo unidad(f);
    QSqlQuery h(f.fBaseQt()), g(f.fBaseQt());
    // Twelve placeholders, matched by position with the list `v` built for each line. The fixed
    // 'B' in Alta_Baja is what the raw search statement filters on.
    h.prepare(f.fCalifica(S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, NumAbre, IdExp, Alta_Baja, "
                            "FechaAlta, Fecha, FechaBaja, FecNac, Sexo, Raza, Procedencia, CausaAlta, GuiaAlta, "
                            "Destino, CausaBaja, GuiaBaja, NumLote, NumUltHoj) "
                            "VALUES (1, ?, ?, ?, ?, ?, 'B', ?, ?, ?, ?, ?, '01', '02', '03', ?, '04', '05', ?, '06', 1)")));
    g.prepare(f.fCalifica(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, GuiaAlta, "
                            "Provisional) VALUES (?, ?, ?, 'M', '01', ?, ?, ?, 'A')")));
    for (int i = 0; i < salidas; ++i) {
        const QString c = fCodigo(desde + i);
        const QDate alta = QDate(2020, 1, 1).addDays(i % 1500);
        const QVariantList v = {i, i + 1, c, c.right(4), granja, alta, alta.addDays(200), alta.addDays(200),
                                alta.addDays(-400), i % 3 ? S("M") : S("H"), QStringLiteral("GA%1").arg(i / 100),
                                QStringLiteral("GB%1").arg(i / 100)};
        // Qt positions start at 0. The statements are prepared once and just rebound here, so
        // SQLite does not parse the SQL again for each row.
        for (int k = 0; k < v.size(); ++k) h.bindValue(k, fValorParaBD(MotorBD::SQLite, v[k]));
        if (!h.exec()) {
            std::fprintf(stderr, "exit line: %s\n", qPrintable(h.lastError().text()));
            return false;
        }
    }
    for (int i = 0; i < censo; ++i) {
        const QDate alta = QDate(2021, 1, 1).addDays(i % 1000);
        // Census codes start where the exit codes end. Farm 1 (desde 100000) gets exits 100000 to
        // 119999 and census 120000 to 139999, so no animal is in both tables.
        const QString c = fCodigo(desde + salidas + i);
        const QVariantList v = {c, c.right(4), granja, alta.addDays(-300), alta,
                                QStringLiteral("GA%1").arg(i / 100)};
        for (int k = 0; k < v.size(); ++k) g.bindValue(k, fValorParaBD(MotorBD::SQLite, v[k]));
        if (!g.exec()) {
            std::fprintf(stderr, "census row: %s\n", qPrintable(g.lastError().text()));
            return false;
        }
    }
    return unidad.fConfirma();
}

// Builds the data on the first call and returns the remembered result afterwards. The benchmarks
// call it before their timed loop, so the building is not measured.
bool fPrepara() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    // Set before the work starts: an early return leaves `bien` false, and later benchmarks are
    // skipped instead of building again over half-made data.
    hecha = true;
    QString error;
    gDatos = fInstalacionAbierta(MotorBD::SQLite, error);
    if (!gDatos) return false;
    // No session is opened here first, so this relies on fInstalacionAbierta leaving farm 99 as
    // the working one.
    if (!fLlena(S("99"), 0, kLineas, 0)) return false;
    for (int g = 1; g <= kGranjas; ++g) {
        bool ok = false;
        // The farm's base must exist before its session is opened, and the session must be open
        // before fLlena, which writes to the working farm.
        pCreaBaseExplotacionBench(fGranja(g), ok);
        if (!ok || !gDatos->fAbreSesion(fGranja(g))) {
            std::fprintf(stderr, "farm %s not made\n", qPrintable(fGranja(g)));
            return false;
        }
        pActualizaEstructuraBench();
        // Steps of 100,000 leave room for the 40,000 codes of each farm, so codes do not repeat
        // between farms: farm 2 starts at 200000.
        if (!fLlena(fGranja(g), g * 100000, kPorGranja, kPorGranja)) return false;
        // Deleting first lets the insert work even if that Id is already there. Id is written
        // without padding, "1" and not "01".
        gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = ?"), {QString::number(g)});
        gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES (?, 'GRANJA')"), {QString::number(g)});
    }
    // Returns to farm 99. The grid benchmarks read through gConFiches() and would otherwise find
    // the last farm's 20,000 lines.
    bien = gDatos->fAbreSesion(S("99"));
    return bien;
}

// One column for each index below CeldaHist::Total, so that the cells the load fills by position
// exist. The tick column is marked once the columns are there.
std::unique_ptr<clsModeloReport> fModelo() {
    auto modelo = std::make_unique<clsModeloReport>();
    for (int c = 0; c < CeldaHist::Total; ++c) modelo->fAnadeColumna(QString::number(c), 1000);
    modelo->pColumnaCasilla(CeldaHist::Marca);
    return modelo;
}

void BM_Rejilla(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    QString sql;
    QVariantList valores;
    // The SQL is built once, outside the loop, as in BM_Cruda; the timing covers emptying the
    // model and loading it.
    pDameSQLHistorico(clsFiltroHistorico(), sql, valores);
    std::unique_ptr<clsModeloReport> modelo = fModelo();
    int leidas = 0;
    QString error;
    for (auto _ : estado) {
        modelo->pBorraFilas();
        if (!fLeeGridHistorico(sql, valores, *modelo, leidas, error)) estado.SkipWithError("load failed");
        benchmark::DoNotOptimize(modelo->fNumFilas());
    }
    // A load that lost rows would look fast, so the count of the last pass must be the full
    // 100,000.
    if (leidas != kLineas) estado.SkipWithError("wrong row count");
}

// Runs a statement by raw steps reading every column as text; `primera`: only the first row.
long long fPasos(sqlite3* db, const QByteArray& texto, const QVariantList& valores, bool primera) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, texto.constData(), -1, &s, nullptr) != SQLITE_OK) return -1;
    // sqlite3 numbers parameters from 1, the list from 0.
    for (int i = 0; i < valores.size(); ++i) fEnlazaSqlite(s, i + 1, valores[i]);
    const int columnas = sqlite3_column_count(s);
    long long bytes = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < columnas; ++c) {
            // The text call comes first: it converts the value to UTF-8, and sqlite3_column_bytes
            // then gives the length of that text.
            sqlite3_column_text(s, c);
            bytes += sqlite3_column_bytes(s, c);
        }
        if (primera) break;
    }
    // Needed before the caller closes its handle, since sqlite3_close refuses while a statement is
    // still open.
    sqlite3_finalize(s);
    return bytes;
}

void BM_Cruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    QString sql;
    QVariantList valores;
    pDameSQLHistorico(clsFiltroHistorico(), sql, valores);
    clsConexionBD& f = gConFiches();
    const QByteArray texto = f.fCalifica(sql).toUtf8();
    // Qt's handle() is a QVariant holding a sqlite3*, so data() points to that pointer. The
    // connection still belongs to Qt and must not be closed here.
    sqlite3* db = *static_cast<sqlite3**>(f.fBaseQt().driver()->handle().data());
    for (auto _ : estado) benchmark::DoNotOptimize(fPasos(db, texto, valores, false));
}

// Generated codes are "ES" and digits, so "ZZ" matches none of them and both searches have to read
// to the end.
const QString kBuscado = S("ZZ0123");

void BM_Busqueda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    for (auto _ : estado) {
        clsBusquedaCrotal r;
        QString error;
        // Besides success, the pass needs no match and no unreadable farm: a skipped farm would
        // shorten the work and flatter the ratio.
        if (!fBuscaCrotalExplotaciones(kBuscado, BuscaCrotal::Ambas, r, error) || r.hallado || !r.ilegibles.isEmpty()) {
            std::fprintf(stderr, "search: %s [%s] %s\n", qPrintable(error), qPrintable(r.ilegibles.join(S(","))),
                         qPrintable(r.texto.left(200)));
            estado.SkipWithError("search failed");
        }
    }
}

// Each farm file opened read-only by raw sqlite3, the same two statements, the first row.
void BM_BusquedaCruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsCondicionesConsulta c(gConFiches());
    c.pContiene(S("Codigo"), kBuscado);
    QString condicion;
    c.pUneCondiciones(condicion);
    // The condition goes after "IdExp = ?", so the farm must be bound first and the condition's
    // values next, as `v` does below.
    const QByteArray salida = (S("SELECT FechaAlta, GuiaAlta, FechaBaja, GuiaBaja, Codigo FROM HistGana "
                                 "WHERE Alta_Baja = 'B' AND IdExp = ?") + condicion).toUtf8();
    const QByteArray censo = (S("SELECT FechaAlt, GuiaAlta, Codigo FROM Ganado WHERE IdExp = ?") + condicion).toUtf8();
    QVector<QByteArray> rutas;
    QStringList granjas;
    for (int g = 1; g <= kGranjas; ++g) {
        granjas << fGranja(g);
        rutas << fRutaEnCarpeta(fCarpetaDatos(), S("Fiches") + fGranja(g) + fExtensionBD()).toUtf8();
    }
    for (auto _ : estado) {
        long long bytes = 0;
        for (int g = 0; g < kGranjas; ++g) {
            sqlite3* db = nullptr;
            // Opening and closing are inside the timed loop, so the baseline also pays for ten
            // file opens in each pass.
            if (sqlite3_open_v2(rutas[g].constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
                estado.SkipWithError("open");
            const QVariantList v = QVariantList{granjas[g]} + c.fValores();
            bytes += fPasos(db, salida, v, true) + fPasos(db, censo, v, true);
            sqlite3_close(db);
        }
        benchmark::DoNotOptimize(bytes);
    }
}

}  // namespace

// Benchmarks run in the order registered. BM_Cruda comes first and triggers the building, and each
// raw read precedes the code it is compared with.
BENCHMARK(BM_Cruda)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Rejilla)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BusquedaCruda)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Busqueda)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    // Passed by address, so the object has to outlive the benchmarks; it stays on main's stack
    // until the end.
    pInstalaMensajes(&sinDialogos);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    // The ratios can be asked for only after the run, when the report has received the times. The
    // names must be those of the benchmark functions.
    std::printf("history grid, 100,000 exit lines, no filter / raw read: %.2fx (target <= 2.0x)\n",
                informe.fRazon("BM_Rejilla", "BM_Cruda"));
    std::printf("ear-tag search, 10 farms of 20,000 animals and 20,000 exit lines / raw reads: %.2fx (target <= 2.0x)\n",
                informe.fRazon("BM_Busqueda", "BM_BusquedaCruda"));
    // The session is closed before the data it works on is released.
    pCierraSesionPrueba();
    gDatos.reset();
    return 0;
}
