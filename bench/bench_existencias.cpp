// Speed of the stock and exits summaries (SQLite), each beside a raw baseline in the same run:
// - the stock window's load (fLeeExistencias with the totals) over 100,000 census animals in
//   2,000 purchase batches with 300,000 register-book lines, beside the same grouped query and
//   the same three counts per batch as raw prepared sqlite3 statements;
// - the exits listing over 10 farms of 20,000 exit lines each (fLeeMuertes and the session's
//   TempMuertes filled), beside the same per-farm SELECT read by raw sqlite3 steps.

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
#include "herd/Existencias.h"
#include "herd/ListadoMuertes.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"
#include "platform/TextoFuente.h"

namespace {

// Builds one SQLite installation on first use and times two summaries over it, each next to a raw
// sqlite3 loop over the same rows. The four benchmarks call fPrepara before their timed loops, so
// the first to run builds the data untimed and the rest reuse it through gDatos. Farm 99 holds the
// census with its lines, farms 01 to 10 hold the exits, and 99 is left as the open session. main
// installs the silent message handler, runs the benchmarks through clsInformeRazon, prints the
// ratios, and closes the session before it releases gDatos.
constexpr int kAnimales = 100000, kPartidas = 2000, kGranjas = 10, kBajas = 20000;
// Pads the number to twelve digits: fCodigo(7) gives ES000000000007.
QString fCodigo(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }
QString fGranja(int g) { return QStringLiteral("%1").arg(g, 2, 10, QLatin1Char('0')); }

// Answers each dialog at once with Aceptar, so a message raised during a run cannot leave it
// waiting for a person.
class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

std::unique_ptr<clsDatosPrueba> gDatos;

// Binds by position and runs a query the caller has prepared. The list must hold one value per
// placeholder in the order of the SQL, because a position left out would keep the value bound for
// the row before.
bool fEjecutaFilas(QSqlQuery& q, const QVariantList& v) {
    for (int k = 0; k < v.size(); ++k) q.bindValue(k, fValorParaBD(MotorBD::SQLite, v[k]));
    if (q.exec()) return true;
    std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
    return false;
}

// The working farm "99": the census in batches with their lines. Farms 01 to 10: exits.
bool fPrepara() {
    // hecha is set before the work starts, so a failed build is not tried again: later calls
    // return bien, still false, and each benchmark is skipped.
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    hecha = true;
    QString error;
    gDatos = fInstalacionAbierta(MotorBD::SQLite, error);
    if (!gDatos) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    // Leaves two causes only, one with EsMuerte 'S' and one with 'N', so the lines below fall on
    // either side of the death test.
    gConTablas().fEjecuta(S("DELETE FROM Causas"));
    gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre, EsMuerte) VALUES ('C1', 'MUERTE', 'S')"));
    gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre, EsMuerte) VALUES ('C2', 'VENTA', 'N')"));
    gConTablas().fEjecuta(S("DELETE FROM RazaTra"));
    gConTablas().fEjecuta(S("INSERT INTO RazaTra (Codigo, Nombre) VALUES ('01', 'CRUCE')"));
    for (int g = 1; g <= kGranjas; ++g) {
        bool ok = false;
        pCreaBaseExplotacionBench(fGranja(g), ok);
        if (!ok || !gDatos->fAbreSesion(S("99"))) return false;
        // Deleting first leaves a single row with this Id, whether or not the installation already
        // had one.
        gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = ?"), {fGranja(g)});
        if (!gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES (?, ?)"),
                                     {fGranja(g), S("GRANJA ") + fGranja(g)}) ||
            !gDatos->fAbreSesion(fGranja(g)))
            return false;
        pActualizaEstructuraBench();
        // Taken after fAbreSesion, so the rows go to the farm just opened; the same call further
        // down serves farm 99.
        clsConexionBD& f = gConFiches();
        // One unit of work covers the 40,000 lines of a farm. A failed insert returns before
        // fConfirma, and the whole preparation then counts as failed.
        UnidadTrabajo unidad(f);
        QSqlQuery h(f.fBaseQt());
        h.prepare(f.fCalifica(S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, "
                                "FechaBaja, Fecha, FecNac, Raza, Sexo, GuiaAlta, ExplotaOrigen, CausaBaja, GuiaBaja) "
                                "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, '2023-01-01 00:00:00', 'AA', 'M', ?, ?, ?, 'GB')")));
        for (int i = 0; i < kBajas; ++i) {
            const QString c = fCodigo(g * 1000000 + i), guia = QStringLiteral("G%1").arg(i / 20);
            const QDate alta = QDate(2023, 1, 1).addDays(i % 300);
            if (!fEjecutaFilas(h, {2 * i, 2 * i, c, fGranja(g), S("A"), alta, QVariant(), alta, guia, S("ES01"), S("")}) ||
                !fEjecutaFilas(h, {2 * i + 1, 2 * i + 1, c, fGranja(g), S("B"), alta, alta.addDays(200), alta.addDays(200),
                                   guia, S("ES01"), i % 4 ? S("C2") : S("C1")}))
                return false;
        }
        if (!unidad.fConfirma()) return false;
    }
    // The census belongs to farm 99, and the benchmarks also start with it as the open session.
    if (!gDatos->fAbreSesion(S("99"))) return false;
    clsConexionBD& f = gConFiches();
    UnidadTrabajo unidad(f);
    QSqlQuery a(f.fBaseQt()), h(f.fBaseQt());
    a.prepare(f.fCalifica(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, RazaTrabajo, FechaAlt, SerieLote, "
                            "Granja, PesoCompra, Ganancia, PesoSalida) VALUES (?, ?, '99', 'M', '01', ?, ?, 'G1', 250, "
                            "1.5, 550)")));
    h.prepare(f.fCalifica(S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, "
                            "FechaBaja, Fecha, SerieLote, RazaTrabajo, Sexo, PesoCompra, Ganancia, Granja, CausaBaja) "
                            "VALUES (1, ?, ?, ?, '99', ?, ?, ?, ?, ?, '01', 'M', 250, 1.5, 'G1', ?)")));
    int registro = 0;
    for (int i = 0; i < kAnimales; ++i) {
        // Batches are dealt out in turn, so each gets 50 animals: L7 holds animals 7, 2007, 4007
        // and so on, all entered on 2020-01-08.
        const int partida = i % kPartidas;
        const QString c = fCodigo(i), serie = QStringLiteral("L%1").arg(partida);
        const QDate alta = QDate(2020, 1, 1).addDays(partida);
        if (!fEjecutaFilas(a, {c, c.right(4), alta, serie})) return false;
        // its entry line, and two lines of an earlier stay: an entry and its exit (a death in four)
        const QDate antes = alta.addDays(-400);
        // Items in braces are evaluated left to right, so ++registro and the registro after it
        // give the same number; animal 0 takes 1, 2 and 3. As 2,000 is a multiple of 4, i % 4 is
        // equal for all the animals of a batch: the deaths fill whole batches (L0, L4, L8) and the
        // others have none.
        const QVariantList lineas[] = {{++registro, registro, c, S("A"), alta, QVariant(), alta, serie, S("")},
                                       {++registro, registro, c, S("A"), antes, QVariant(), antes, serie, S("")},
                                       {++registro, registro, c, S("B"), antes, alta.addDays(-5), alta.addDays(-5), serie,
                                        i % 4 ? S("C2") : S("C1")}};
        for (const QVariantList& l : lineas)
            if (!fEjecutaFilas(h, l)) return false;
    }
    bien = unidad.fConfirma();
    return bien;
}

void BM_Existencias(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsFiltroExistencias filtro;
    // A fixed day, so that what depends on it does not change with the date of the run.
    filtro.hoy = QDate(2024, 6, 15);
    for (auto _ : estado) {
        QVector<clsFilaExistencias> filas;
        QString error;
        if (!fLeeExistencias(filtro, filas, error)) return estado.SkipWithError("load failed");
        // The totals are timed too; the raw baseline has no such step.
        pPonTotales(filas);
        benchmark::DoNotOptimize(filas.size());
    }
}

// The grouped query and the three counts of each batch, raw.
void BM_ExistenciasCrudas(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsFiltroExistencias filtro;
    QString sql;
    QVariantList valores;
    clsConexionBD& f = gConFiches();
    // The grouped SQL comes from the same builder the module offers, so a change to that query
    // reaches the baseline as well.
    pDameSQLExistencias(filtro, f, S("99"), sql, valores);
    // Qt's SQLite driver hands out its own sqlite3 pointer inside a QVariant. The connection still
    // belongs to Qt and must not be closed here.
    sqlite3* db = *static_cast<sqlite3**>(f.fBaseQt().driver()->handle().data());
    const QByteArray grupo = f.fCalifica(sql).toUtf8();
    // Entries, animals present and deaths of a batch. Weights are rounded on both sides, so
    // 250.004 matches 250. For L7 the first two find 50 each; the lines of the earlier stay share
    // its SerieLote but carry a FechaAlta 400 days older, so they are not matched.
    const char* cuentas[3] = {
        "SELECT count(*) FROM HistGana WHERE FechaAlta = ?1 AND SerieLote = ?2 AND IdExp = ?3 AND RazaTrabajo = ?4 "
        "AND Sexo = ?5 AND round(PesoCompra, 2) = round(?6, 2) AND Ganancia = ?7 AND Alta_Baja = 'A'",
        "SELECT count(*) FROM Ganado WHERE FechaAlt = ?1 AND SerieLote = ?2 AND IdExp = ?3 AND RazaTrabajo = ?4 AND "
        "Macho = ?5 AND round(PesoCompra, 2) = round(?6, 2) AND Ganancia = ?7 AND Granja = ?8",
        "SELECT count(*) FROM HistGana LEFT OUTER JOIN Causas ON Causas.Codigo = HistGana.CausaBaja WHERE "
        "HistGana.FechaAlta = ?1 AND HistGana.SerieLote = ?2 AND HistGana.IdExp = ?3 AND HistGana.RazaTrabajo = ?4 AND "
        "HistGana.Sexo = ?5 AND round(HistGana.PesoCompra, 2) = round(?6, 2) AND HistGana.Ganancia = ?7 AND "
        "HistGana.Alta_Baja = 'B' AND Causas.EsMuerte = 'S' AND HistGana.Granja = ?8"};
    QVector<QByteArray> textos;
    for (const char* c : cuentas) textos << f.fCalifica(S(c)).toUtf8();
    for (auto _ : estado) {
        sqlite3_stmt* g = nullptr;
        sqlite3_stmt* s[3] = {};
        // Preparing is inside the timed loop, once per iteration; the three counts are then reused
        // for all the batches.
        if (sqlite3_prepare_v2(db, grupo.constData(), -1, &g, nullptr) != SQLITE_OK) return estado.SkipWithError("prepare");
        for (int i = 0; i < valores.size(); ++i) fEnlazaSqlite(g, i + 1, valores[i]);
        for (int k = 0; k < 3; ++k) sqlite3_prepare_v2(db, textos[k].constData(), -1, &s[k], nullptr);
        long long total = 0;
        while (sqlite3_step(g) == SQLITE_ROW) {
            // FechaAlt 5, SerieLote 4, IdExp 12, RazaTrabajo 13, Macho 7, PesoCompra 6, Ganancia 9, Granja 14
            const int col[8] = {5, 4, 12, 13, 7, 6, 9, 14};
            for (int k = 0; k < 3; ++k) {
                // The first count has seven parameters and the others eight, so the statement's
                // own number ends the loop.
                for (int p = 0; p < 8 && p < sqlite3_bind_parameter_count(s[k]); ++p)
                    sqlite3_bind_value(s[k], p + 1, sqlite3_column_value(g, col[p]));
                if (sqlite3_step(s[k]) == SQLITE_ROW) total += sqlite3_column_int(s[k], 0);
                // A statement that has been stepped must be reset before SQLite accepts new
                // bindings for the next batch.
                sqlite3_reset(s[k]);
            }
        }
        for (sqlite3_stmt* x : s) sqlite3_finalize(x);
        sqlite3_finalize(g);
        benchmark::DoNotOptimize(total);
    }
}

void BM_Muertes(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsCriteriosListado c(fGruposMuertes(), kCamposMuertes);
    for (auto _ : estado) {
        QVector<clsFilaMuertes> filas;
        QString error;
        const ResultadoMuertes r = fLeeMuertes(c, MuertesListado::Todos, filas, error);
        // The fill runs only when the read gave Hecho, so a printed code equal to Hecho means that
        // TempMuertes could not be filled.
        if (r != ResultadoMuertes::Hecho || !fLlenaTempMuertes(filas, error)) {
            std::fprintf(stderr, "%d %s\n", int(r), qPrintable(error));
            return estado.SkipWithError("listing failed");
        }
        benchmark::DoNotOptimize(filas.size());
    }
}

// Each farm's exits read by raw sqlite3 steps over its file, every column read.
void BM_MuertesCrudas(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    for (auto _ : estado) {
        long long bytes = 0;
        for (int g = 1; g <= kGranjas; ++g) {
            // Lives for one turn of the loop, so opening each farm is part of the measured time.
            // The sqlite3 pointer below is good only while this visit is open.
            clsVisitaExplotacion visita;
            if (!visita.fAbre(fGranja(g))) return estado.SkipWithError("farm");
            clsConexionBD& con = visita.fConexion();
            sqlite3* db = *static_cast<sqlite3**>(con.fBaseQt().driver()->handle().data());
            const QByteArray texto =
                con.fCalifica(S("SELECT HistGana.ExplotaOrigen, HistGana.GuiaAlta, HistGana.FechaAlta, HistGana.Codigo, "
                                "HistGana.FecNac, HistGana.Sexo, HistGana.Raza, Razas.Nombre, HistGana.FechaBaja, "
                                "HistGana.CausaBaja, Causas.Nombre, HistGana.GuiaBaja FROM HistGana "
                                "LEFT JOIN Razas ON Razas.Codigo = HistGana.Raza "
                                "LEFT JOIN Causas ON Causas.Codigo = HistGana.CausaBaja WHERE HistGana.Alta_Baja = 'B' "
                                "AND HistGana.IdExp = ?1 ORDER BY HistGana.ExplotaOrigen, HistGana.GuiaAlta"))
                    .toUtf8();
            sqlite3_stmt* s = nullptr;
            if (sqlite3_prepare_v2(db, texto.constData(), -1, &s, nullptr) != SQLITE_OK)
                return estado.SkipWithError("prepare");
            const QByteArray granja = fGranja(g).toUtf8();
            sqlite3_bind_text(s, 1, granja.constData(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(s) == SQLITE_ROW)
                for (int c = 0; c < 12; ++c) {
                    // The text is asked for first, so that the byte count refers to its UTF-8
                    // form; a NULL column adds 0.
                    sqlite3_column_text(s, c);
                    bytes += sqlite3_column_bytes(s, c);
                }
            // Finalized before visita goes out of scope, since a statement must not outlast its
            // connection.
            sqlite3_finalize(s);
        }
        benchmark::DoNotOptimize(bytes);
    }
}

}  // namespace

// The function names are also the keys given to fRazon in main; renaming one means changing both.
BENCHMARK(BM_ExistenciasCrudas)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Existencias)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MuertesCrudas)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Muertes)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Declared in main so that it outlives all the benchmarks that may raise a message.
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("stock window, 100,000 animals in 2,000 batches / raw query and counts: %.2fx\n",
                informe.fRazon("BM_Existencias", "BM_ExistenciasCrudas"));
    std::printf("exits listing, 10 farms of 20,000 exits / raw reads: %.2fx\n",
                informe.fRazon("BM_Muertes", "BM_MuertesCrudas"));
    // The session goes first, as its connections are open on the data that gDatos holds.
    pCierraSesionPrueba();
    gDatos.reset();
    return 0;
}
