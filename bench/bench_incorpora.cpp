// Cost of incorporating a provisional guide of 1,000 animals (every animal definitive, its pen
// period, register-book line and census sheet, then the farm's totals, in one unit; target
// under 0.5 s), beside raw updates of the same census rows and inserts of their book lines
// through the sqlite3 C API in one transaction. With PRADOMAR_BENCH_PG the same on a server,
// beside raw libpq statements. And how the incorporation grows with the farm (CrecimientoBench.h).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <cstdio>

#include "CrecimientoBench.h"
#include "CrudoPg.h"
#include "InformeRazon.h"
#include "LecturaCruda.h"
#include "SesionBench.h"
#include "TrazaSentencias.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "movements/entradas/IncorporaAltas.h"
#include "platform/UnidadTrabajo.h"
#include "schema/CreaInstalacion.h"

namespace {

constexpr int kAnimales = 1000;

bool gServidor = false;  // the session on the server data folder
long long gSentencias = 0;  // statements of the last incorporation on the embedded back-end

bool fPreparaSesion() {
    return gServidor ? fSesionServidorBench() : fSesionBench();
}

QString fCodigo(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }

// A provisional guide of kAnimales animals in the census, nothing in the book (but the lines of
// the farm's grown animals).
void pGuia() {
    clsConexionBD& f = gConFiches();
    for (const char* t : {"Ganado", "HistGana", "Corrales"})
        f.fEjecuta(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t) + fSinCrecidas());
    gConTablas().fEjecuta(
        QStringLiteral("UPDATE ContadorHojas SET UltHoja = 1, NumLinea = 0, NumOrden = 0 WHERE Explotacion = '99'"));
    UnidadTrabajo u(f);
    for (int i = 0; i < kAnimales; ++i) {
        const QString c = fCodigo(i);
        f.fEjecuta(QStringLiteral("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, CausaAlt, "
                                  "Procedencia, GuiaAlta, Provisional, NumLote, PesoCompra, TotalPeso) "
                                  "VALUES (?, ?, '99', ?, '01', ?, ?, '01', '01', 'GB', 'P', 'L1', 250, 250000)"),
                   {c, c.right(4), i % 2 ? QStringLiteral("H") : QStringLiteral("M"), QDate(2023, 6, 1),
                    QDate(2024, 3, 5)});
    }
    u.fConfirma();
}

// The guide "GB" read and incorporated as the window does.
bool fIncorpora() {
    tGuiaProvisional c;
    QVector<tAnimalProvisional> animales;
    clsAvisos avisos;
    return fLeeGuiaProvisional(QStringLiteral("GB"), c, animales) && animales.size() == kAnimales &&
           pIncorporaProvisionales(c, animales, avisos);
}

void BM_Incorpora(benchmark::State& estado) {
    if (!fPreparaSesion()) {
        estado.SkipWithError("no data folder");
        return;
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        pGuia();
        estado.ResumeTiming();
        clsTrazaSentencias traza(gServidor ? nullptr : fSqliteDe(gConFiches()));
        if (!fIncorpora()) estado.SkipWithError("incorporation failed");
        if (!gServidor) gSentencias = traza.fSentencias();
    }
}

// The same census rows and book lines by raw prepared statements of the sqlite3 library on a
// connection of its own, in one transaction.
bool fDirecto() {
    const QByteArray ruta = gConFiches().fBaseQt().databaseName().toUtf8();
    sqlite3* db = nullptr;
    sqlite3_open(ruta.constData(), &db);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt *actualiza = nullptr, *linea = nullptr;
    sqlite3_prepare_v2(db,
                       "UPDATE Ganado SET Provisional = 'A', FechaLote = '2024-03-05 00:00:00', seCertifica = 'N', "
                       "NumHojCens = ? WHERE Codigo = ? AND IdExp = '99' AND Provisional = 'P'",
                       -1, &actualiza, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, FechaAlta, Fecha, "
                       "GuiaAlta, Sexo, Raza, NumLote, IdExp) VALUES (?, ?, ?, ?, 'A', '2024-03-05 00:00:00', "
                       "'2024-03-05 00:00:00', 'GB', 'M', '01', 'L1', '99')",
                       -1, &linea, nullptr);
    bool bien = actualiza && linea;
    for (int i = 0; bien && i < kAnimales; ++i) {
        const QByteArray c = fCodigo(i).toUtf8();
        sqlite3_bind_double(actualiza, 1, 1.0 + i / 20);
        sqlite3_bind_text(actualiza, 2, c.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(linea, 1, 1.0 + i / 20);
        sqlite3_bind_double(linea, 2, 1.0 + i % 20);
        sqlite3_bind_double(linea, 3, 1.0 + i);
        sqlite3_bind_text(linea, 4, c.constData(), -1, SQLITE_TRANSIENT);
        bien = sqlite3_step(actualiza) == SQLITE_DONE && sqlite3_step(linea) == SQLITE_DONE;
        sqlite3_reset(actualiza);
        sqlite3_reset(linea);
    }
    sqlite3_finalize(actualiza);
    sqlite3_finalize(linea);
    sqlite3_exec(db, bien ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return bien;
}

void BM_Directo(benchmark::State& estado) {
    if (!fPreparaSesion()) {
        estado.SkipWithError("no data folder");
        return;
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        pGuia();
        estado.ResumeTiming();
        if (!fDirecto()) estado.SkipWithError("statement failed");
    }
}

// The same rows as BM_Directo by raw libpq statements on the server.
void BM_CrudoPg(benchmark::State& estado) {
    gServidor = true;
    if (!fPreparaSesion()) return estado.SkipWithError("no server data folder");
    pCrudoPg(estado, pGuia, [](clsCrudoPg& pg) {
        const int actualiza = pg.fPrepara(fSqlPg(
            "UPDATE Ganado SET Provisional = 'A', FechaLote = '2024-03-05 00:00:00', seCertifica = 'N', NumHojCens = $1 "
            "WHERE Codigo = $2 AND IdExp = '99' AND Provisional = 'P'"));
        const int linea = pg.fPrepara(fSqlPg(
            "INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, FechaAlta, Fecha, GuiaAlta, Sexo, Raza, "
            "NumLote, IdExp) VALUES ($1, $2, $3, $4, 'A', '2024-03-05 00:00:00', '2024-03-05 00:00:00', 'GB', 'M', '01', "
            "'L1', '99')"));
        for (int i = 0; pg.fBien() && i < kAnimales; ++i) {
            const std::string c = fCodigo(i).toStdString(), h = std::to_string(1 + i / 20),
                              l = std::to_string(1 + i % 20), r = std::to_string(1 + i);
            pg.fPaso(actualiza, {h.c_str(), c.c_str()});
            pg.fPaso(linea, {h.c_str(), l.c_str(), r.c_str(), c.c_str()});
        }
    });
}

}  // namespace

BENCHMARK(BM_Incorpora)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    pRegistraCrecimiento(fPreparaSesion, QStringLiteral("99"),
                         {"incorporation of a 1,000-animal guide",
                          [] {
                              pGuia();
                              return true;
                          },
                          fIncorpora, fDirecto});
    // after the embedded back-end: the session moves to the server's farm
    pRegistraServidor("BM_IncorporaServidor",
                      [](benchmark::State& e) {
                          gServidor = true;
                          BM_Incorpora(e);
                      },
                      BM_CrudoPg);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe("BM_Incorpora", "BM_Directo");
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.pImprime("incorporation of a 1,000-animal provisional guide / raw sqlite3 statements", 3);
    if (informe.medido > 0)
        std::printf("incorporation of a 1,000-animal guide: %.0f ms (target < 500 ms)\n", informe.medido);
    if (gSentencias > 0)
        std::printf("incorporation of a 1,000-animal guide: %.1f statements per animal (raw: 2)\n",
                    gSentencias / double(kAnimales));
    const double servidor = informe.fRazon("BM_IncorporaServidor", "BM_CrudoPg");
    if (servidor > 0)
        std::printf("incorporation of a 1,000-animal guide on the server / raw libpq statements: %.2fx (target <= 4.0x)\n",
                    servidor);
    pImprimeCrecimiento();
    pCierraServidorBench();
    return 0;
}
