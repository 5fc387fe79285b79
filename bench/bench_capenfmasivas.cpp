// Speed of the mass disease capture on the embedded back-end beside a raw baseline in the same
// run: 5,000 marked animals and 2 diseases on one date (the batch dialogs answered by a double),
// one unit of work per disease and a savepoint per row; as the table's key holds one disease per
// animal and day, the second disease's rows are all refused, each told. The baseline stores the
// same 10,000 rows by raw prepared sqlite3 inserts, one transaction per disease, the second's
// refused by the same key. Target: at most 3x. With PRADOMAR_BENCH_PG, the same capture on the
// server's farm 99 beside the fewest plain libpq statements that store the same rows: one insert
// of the marked animals a disease, the rows the key refuses left out, in one transaction each.
// And how the capture grows with the farm (CrecimientoBench.h).

#include <benchmark/benchmark.h>

#include <cstdio>

#include "CrecimientoBench.h"
#include "RazonServidor.h"
#include "common/Enganches.h"
#include "health/diseases/CapturaEnfermedades.h"
#include "platform/EnlaceSqlite.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

constexpr int kMarcados = 5000;
const char* const kEnfermedades[] = {"E001", "E002"};
QString fAnimal(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }

bool fLlena() {
    return gConTablas().fEjecuta(S("INSERT INTO TipEnfermedades (Codigo, Nombre) VALUES ('E001', 'Uno'), ('E002', 'Dos')")) &&
           gConTablas().fEjecuta(S("INSERT INTO Veterinarios (Codigo, Nombre) VALUES ('V001', 'Vet')"));
}

bool fPrepara() { return fSesionBench() && fLlena(); }

// The capture of kMarcados animals and both diseases on 05/03/2024, its dialogs answered.
const clsCapturaEnfermedades& fCaptura() {
    static const clsCapturaEnfermedades c = [] {
        clsCapturaEnfermedades c;
        c.fecha = S("05/03/2024");
        for (int i = 0; i < kMarcados; ++i) c.animales << fAnimal(i);
        c.filas = kMarcados;
        for (const char* e : kEnfermedades) c.enfermedades << S(e);
        return c;
    }();
    gEnganches().pCapEnfer = [](QString& s, QString& m, const QString&, QString& v, QString& i) {
        s = S("Tos");
        m = S("Aislar");
        v = S("V001");
        i = S("N");
    };
    return c;
}

// The disease rows of the capture taken away (the farm's grown animals keep theirs).
bool fVacia() { return gConFiches().fEjecuta(S("DELETE FROM MantEnferme") + fSinCrecidas()); }

void BM_Captura(benchmark::State& estado) {
    const clsCapturaEnfermedades& c = fCaptura();
    for (auto _ : estado) {
        estado.PauseTiming();
        fVacia();
        estado.ResumeTiming();
        pIniciaCapturaEnfermedades(c);
    }
    if (gConFiches().fExiste(S("SELECT 1 FROM MantEnferme HAVING COUNT(*) <> ?"), {kMarcados}))
        estado.SkipWithError("rows missing");
    gEnganches().pCapEnfer = nullptr;
}

// The same rows by raw prepared inserts on `db`, one transaction a disease; the rows written.
int fCapturaDirecta(sqlite3* db) {
    const QByteArray insercion = S("INSERT INTO MantEnferme (Codigo, TipEnfermedad, Fecha, Sintomas, Medidas, Veterinario, "
                                   "Infeciosa, IdExp) VALUES (?, ?, ?, 'Tos', 'Aislar', 'V001', 'N', '99')")
                                     .toUtf8();
    int escritas = 0;
    for (const char* e : kEnfermedades) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, insercion.constData(), -1, &s, nullptr);
        for (int i = 0; i < kMarcados; ++i) {
            fEnlazaSqlite(s, 1, fAnimal(i));
            fEnlazaSqlite(s, 2, S(e));
            fEnlazaSqlite(s, 3, S("2024-03-05 00:00:00"));
            if (sqlite3_step(s) == SQLITE_DONE) ++escritas;
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    return escritas;
}

void BM_CapturaDirecta(benchmark::State& estado) {
    sqlite3* db = fAbreDirecto();
    for (auto _ : estado) {
        estado.PauseTiming();
        fVacia();
        estado.ResumeTiming();
        if (fCapturaDirecta(db) != kMarcados) estado.SkipWithError("raw inserts failed");
    }
    sqlite3_close(db);
}

// The capture's rows of the marked animals, as many as the key lets in.
bool fCapturados() {
    return !gConFiches().fExiste(S("SELECT 1 FROM MantEnferme WHERE Codigo LIKE 'ES%' HAVING COUNT(*) <> ?"), {kMarcados});
}

// ---- the server ----

void BM_CapturaPg(benchmark::State& estado) {
    if (!fServidorLleno(fLlena)) return estado.SkipWithError("no server session");
    BM_Captura(estado);
}

void BM_CrudoPg(benchmark::State& estado) {
    if (!fServidorLleno(fLlena)) return estado.SkipWithError("no server session");
    std::string escritas;
    pCrudoPg(estado, [] { gConFiches().fEjecuta(S("DELETE FROM MantEnferme")); }, [&](clsCrudoPg& pg) {
        // a transaction a disease, as the capture's units
        pg.fEjecuta("COMMIT");
        for (const char* e : kEnfermedades) {
            pg.fEjecuta("BEGIN");
            pg.fEjecuta((fSqlPg("INSERT INTO MantEnferme (Codigo, TipEnfermedad, Fecha, Sintomas, Medidas, Veterinario, "
                                "Infeciosa, IdExp) ") +
                         "SELECT 'ES' || lpad(i::text, 12, '0'), '" + e + "', '2024-03-05', 'Tos', 'Aislar', 'V001', 'N', "
                         "'99' FROM generate_series(0, " + std::to_string(kMarcados - 1) + ") AS i ON CONFLICT DO NOTHING")
                            .c_str());
            pg.fEjecuta("COMMIT");
        }
        pg.fEjecuta("BEGIN");
    });
    if (gConFiches().fExiste(S("SELECT 1 FROM MantEnferme HAVING COUNT(*) <> ?"), {kMarcados}))
        estado.SkipWithError("raw rows missing");
}

}  // namespace

BENCHMARK(BM_Captura)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CapturaDirecta)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    pRegistraCrecimiento(fSesionBench, S("99"),
                         {"mass disease capture, 5000 animals x 2 diseases", fVacia,
                          [] {
                              pIniciaCapturaEnfermedades(fCaptura());
                              return true;
                          },
                          [] {
                              sqlite3* db = fAbreDirecto();
                              const bool bien = fCapturaDirecta(db) == kMarcados;
                              sqlite3_close(db);
                              return bien;
                          },
                          fCapturados});
    const int salida = fEjecutaRazonServidor(argc, argv, fPrepara, "BM_Captura", "BM_CapturaDirecta",
                                 "mass disease capture, 5000 animals x 2 diseases / raw prepared inserts", 3.0,
                                 "BM_CapturaPg", BM_CapturaPg, BM_CrudoPg,
                                 "mass disease capture on the server, 5000 animals x 2 diseases / raw libpq statements "
                                 "of the same rows");
    pImprimeCrecimiento();
    return salida;
}
