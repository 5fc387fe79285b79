// Cost of the history regeneration: its passes over a farm of 50,000 census cards and 100,000
// history lines, of which 5,000 cards lack their entry line, beside the raw cost of storing those
// 5,000 lines with one prepared statement of the sqlite3 library in one transaction. With
// PRADOMAR_BENCH_PG the same farm on a server, beside the 5,000 lines stored by one prepared
// libpq statement in one transaction.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QSqlDriver>
#include <cstdio>

#include "CrudoPg.h"
#include "InformeRazon.h"
#include "SesionBench.h"
#include "maintenance/RegeneraHistorico.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

namespace {

constexpr int kFichas = 50000, kFaltan = 5000, kSalidos = 27500;

QString fCodigo(const char* p, int i) { return QString::fromLatin1(p) + QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')); }

bool gServidor = false;  // the session on the server data folder

// The same farm on the server, written by set statements (one a table and kind of line).
bool fPreparaServidor() {
    clsConexionBD& f = gConFiches();
    UnidadTrabajo unidad(f);
    const QString codigo = QStringLiteral("'%1' || lpad(i::text, 12, '0')");
    const QString linea = QStringLiteral(
        "INSERT INTO HistGana (Codigo, Alta_Baja, NumHoja, NumLinea, NumRegis, Sexo, Fecha, FechaAlta, FechaBaja, "
        "GuiaAlta, IdExp, Explotacion, NumUltHoj) SELECT %1, '%2', 1 + (%3 - 1) / 20, 1, %3, 'M', "
        "'2024-01-01 00:00:00', '2024-01-01 00:00:00', %4, 'G1', '99', '99', 0 FROM generate_series(%5, %6) AS i");
    const int fichas = kFichas - kFaltan;  // entry lines of the cards, register numbers 1..fichas
    return unidad.fValida() &&
           f.fEjecuta(QStringLiteral("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, FechaAlt, CausaAlt, GuiaAlta, "
                                     "Provisional, NumHojCens) SELECT %1, lpad(i::text, 10, '0'), '99', 'M', "
                                     "'2024-01-01 00:00:00', 'C', 'G1', 'N', 1 FROM generate_series(0, %2) AS i")
                          .arg(codigo.arg(QStringLiteral("ES")))
                          .arg(kFichas - 1)) &&
           f.fEjecuta(linea.arg(codigo.arg(QStringLiteral("ES")), QStringLiteral("A"),
                                QStringLiteral("(i - %1 + 1)").arg(kFaltan), QStringLiteral("NULL"))
                          .arg(kFaltan)
                          .arg(kFichas - 1)) &&
           f.fEjecuta(linea.arg(codigo.arg(QStringLiteral("SA")), QStringLiteral("A"),
                                QStringLiteral("(%1 + 2 * i + 1)").arg(fichas), QStringLiteral("NULL"))
                          .arg(0)
                          .arg(kSalidos - 1)) &&
           f.fEjecuta(linea.arg(codigo.arg(QStringLiteral("SA")), QStringLiteral("B"),
                                QStringLiteral("(%1 + 2 * i + 2)").arg(fichas), QStringLiteral("'2024-06-01 00:00:00'"))
                          .arg(0)
                          .arg(kSalidos - 1)) &&
           unidad.fConfirma();
}

bool fPreparaGranja() {
    static bool hechas[2] = {false, false}, bienes[2] = {false, false};
    bool &hecha = hechas[gServidor ? 1 : 0], &bien = bienes[gServidor ? 1 : 0];
    if (hecha) return bien;
    hecha = true;
    if (gServidor) {
        bien = fSesionServidorBench() && fPreparaServidor();
        return bien;
    }
    if (!fSesionBench()) return false;
    clsConexionBD& f = gConFiches();
    UnidadTrabajo unidad(f);
    const QString ficha = QStringLiteral("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, FechaAlt, CausaAlt, GuiaAlta, "
                                         "Provisional, NumHojCens) VALUES (?, ?, '99', 'M', '2024-01-01 00:00:00', 'C', 'G1', 'N', 1)");
    const QString linea = QStringLiteral("INSERT INTO HistGana (Codigo, Alta_Baja, NumHoja, NumLinea, NumRegis, Sexo, "
                                         "Fecha, FechaAlta, FechaBaja, GuiaAlta, IdExp, Explotacion, NumUltHoj) VALUES "
                                         "(?, ?, ?, 1, ?, 'M', '2024-01-01 00:00:00', '2024-01-01 00:00:00', ?, 'G1', '99', '99', 0)");
    int regis = 0;
    bien = unidad.fValida();
    for (int i = 0; bien && i < kFichas; ++i) {
        const QString c = fCodigo("ES", i);
        bien = f.fSentencia(ficha, {c, c.right(10)}) &&
               (i < kFaltan || f.fSentencia(linea, {c, QStringLiteral("A"), 1 + regis / 20, ++regis, QVariant()}));
    }
    for (int i = 0; bien && i < kSalidos; ++i) {
        const QString c = fCodigo("SA", i);
        bien = f.fSentencia(linea, {c, QStringLiteral("A"), 1 + regis / 20, ++regis, QVariant()}) &&
               f.fSentencia(linea, {c, QStringLiteral("B"), 1 + regis / 20, ++regis, QStringLiteral("2024-06-01 00:00:00")});
    }
    bien = bien && unidad.fConfirma();
    return bien;
}

void pQuitaAnadidas() { gConFiches().fEjecuta(QStringLiteral("DELETE FROM HistGana WHERE NumHoja >= 9000")); }

void BM_Regeneracion(benchmark::State& estado) {
    if (!fPreparaGranja()) {
        estado.SkipWithError("no data folder");
        return;
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        pQuitaAnadidas();
        estado.ResumeTiming();
        const clsResultadoHistorico r = fRegeneraHistorico(clsPasesHistorico(), {});
        if (r.error || r.anadidos != kFaltan) estado.SkipWithError("regeneration failed");
    }
}

void BM_Directo(benchmark::State& estado) {
    if (!fPreparaGranja()) {
        estado.SkipWithError("no data folder");
        return;
    }
    sqlite3* db = *static_cast<sqlite3**>(gConFiches().fBaseQt().driver()->handle().data());
    const char* sql =
        "INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, NumUltHoj, Machos, Hembras, Explotacion, Alta_Baja, Codigo, "
        "FechaAlta, CausaAlta, Sexo, GuiaAlta, NumAbre, Fecha, IdExp) VALUES (9001, 15, ?, 1, 1, 1, '99', 'A', ?, "
        "'2024-01-01 00:00:00', 'C', 'M', 'G1', ?, '2024-01-01 00:00:00', '99')";
    for (auto _ : estado) {
        estado.PauseTiming();
        pQuitaAnadidas();
        estado.ResumeTiming();
        sqlite3_stmt* st = nullptr;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        for (int i = 0; i < kFaltan; ++i) {
            const QByteArray c = fCodigo("ES", i).toUtf8();
            sqlite3_bind_int(st, 1, 10000 + i);
            sqlite3_bind_text(st, 2, c.constData(), c.size(), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, c.constData() + c.size() - 10, 10, SQLITE_TRANSIENT);
            if (sqlite3_step(st) != SQLITE_DONE) estado.SkipWithError("insert failed");
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
}

// The 5,000 lines by one prepared libpq statement on the server.
void BM_CrudoPg(benchmark::State& estado) {
    gServidor = true;
    if (!fPreparaGranja()) return estado.SkipWithError("no server data folder");
    pCrudoPg(estado, pQuitaAnadidas, [](clsCrudoPg& pg) {
        const int st = pg.fPrepara(fSqlPg(
            "INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, NumUltHoj, Machos, Hembras, Explotacion, Alta_Baja, "
            "Codigo, FechaAlta, CausaAlta, Sexo, GuiaAlta, NumAbre, Fecha, IdExp) VALUES (9001, 15, $1, 1, 1, 1, '99', "
            "'A', $2, '2024-01-01 00:00:00', 'C', 'M', 'G1', $3, '2024-01-01 00:00:00', '99')"));
        for (int i = 0; pg.fBien() && i < kFaltan; ++i) {
            const std::string c = fCodigo("ES", i).toStdString(), r = std::to_string(10000 + i);
            pg.fPaso(st, {r.c_str(), c.c_str(), c.c_str() + c.size() - 10});
        }
    });
}

}  // namespace

BENCHMARK(BM_Regeneracion)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    // after the embedded back-end: the session moves to the server's farm
    pRegistraServidor("BM_RegeneracionServidor",
                      [](benchmark::State& e) {
                          gServidor = true;
                          BM_Regeneracion(e);
                      },
                      BM_CrudoPg);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe("BM_Regeneracion", "BM_Directo");
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.pImprime("history regeneration (50,000 cards, 100,000 lines, 5,000 added) / raw prepared insert of the 5,000", 20);
    const double servidor = informe.fRazon("BM_RegeneracionServidor", "BM_CrudoPg");
    if (servidor > 0)
        std::printf("history regeneration on the server / raw libpq insert of the 5,000: %.2fx (target <= 4.0x)\n",
                    servidor);
    pCierraServidorBench();
    return 0;
}
