// The dam-calf update over a census of 5,000 females of the minimum age and 4,000 calves that
// name them: every female's card with her sanitation and premium dates, every calf's calving
// and calf line; beside raw prepared sqlite3 inserts of the same rows in one transaction.
// Prints the ratio (target <= 3x). With PRADOMAR_BENCH_PG the same on the server, beside raw
// prepared libpq statements of the same rows in one transaction.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QSqlQuery>
#include <cstdio>
#include <string>

#include "InformeRazon.h"
#include "RazonServidor.h"
#include "LecturaCruda.h"
#include "TrazaSentencias.h"
#include "breeding/ActualizaMadres.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

constexpr int kHembras = 5000;
constexpr int kCrias = 4000;
const QDate kNacida = QDate::currentDate().addMonths(-40);

QString fHembra(int i) { return S("ES%1").arg(i, 6, 10, QLatin1Char('0')); }
QString fCria(int i) { return S("CR%1").arg(i, 6, 10, QLatin1Char('0')); }
QDate fNacimientoCria(int i) { return QDate(2024, 1, 1).addDays(i % 300); }

// The census of the session's farm.
bool fLlena() {
    clsConexionBD& con = gConFiches();
    UnidadTrabajo u(con);
    if (!con.fEjecuta(S("INSERT INTO ParamMadres (codigo, EdadMadre, FecSanea, FecPrima, EdadParto, IdExp) VALUES "
                        "('99', 24, ?, ?, 10, '99')"),
                      {QDate(2024, 1, 1), QDate(2024, 2, 1)}))
        return false;
    for (int i = 0; i < kHembras; ++i) {
        if (!con.fEjecuta(S("INSERT INTO Ganado (Codigo, FechaNac, Macho, Raza, FechaAlt, GuiaAlta, NumAbre, IdExp) "
                            "VALUES (?, ?, 'H', '01', ?, 'G1', ?, '99')"),
                          {fHembra(i), kNacida, kNacida.addDays(10), fHembra(i).right(4)}) ||
            !con.fEjecuta(S("INSERT INTO HistGana (Codigo, Alta_Baja, FechaAlta, FecNac, Sexo, NumHoja, NumLinea, "
                            "NumRegis, IdExp, Fecha) VALUES (?, 'A', ?, ?, 'H', 1, 1, ?, '99', ?)"),
                          {fHembra(i), kNacida.addDays(10), kNacida, i + 1, kNacida.addDays(10)}))
            return false;
    }
    for (int i = 0; i < kCrias; ++i)
        if (!con.fEjecuta(S("INSERT INTO Ganado (Codigo, FechaNac, Macho, Raza, FechaAlt, GuiaAlta, CodMadre, TotalPeso, "
                            "NumAbre, IdExp) VALUES (?, ?, 'M', '01', ?, 'GC', ?, 40, '', '99')"),
                          {fCria(i), fNacimientoCria(i), fNacimientoCria(i), fHembra(i)}))
            return false;
    return u.fConfirma();
}

bool fPrepara() { return fSesionBench() && fLlena(); }

bool fVacia() {
    for (const char* t : {"CabMadres", "LinSanea", "LinPrima", "LinMadres", "HistPartos"})
        if (!gConFiches().fEjecuta(S("DELETE FROM ") + S(t))) return false;
    return true;
}

void BM_Actualiza(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        if (!fVacia()) estado.SkipWithError("the tables could not be emptied");
        estado.ResumeTiming();
        clsTrazaSentencias traza(gConFiches().fMotor() == MotorBD::SQLite ? fSqliteDe(gConFiches()) : nullptr);
        clsActualizaMadres trabajo;
        trabajo.mIncluirCrias = true;
        if (!trabajo.fEjecuta()) estado.SkipWithError("the update failed");
    }
    QString tarjetas, crias;
    gConFiches().fDameValor(S("SELECT COUNT(*) FROM CabMadres"), {}, tarjetas);
    gConFiches().fDameValor(S("SELECT COUNT(*) FROM LinMadres"), {}, crias);
    if (tarjetas.toInt() != kHembras || crias.toInt() != kCrias) estado.SkipWithError("not every row was written");
}

// The same rows written by prepared sqlite3 inserts inside one transaction.
void BM_Directo(benchmark::State& estado) {
    sqlite3* db = fAbreDirecto();
    // the same journal and disk waits as the application's connection
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    if (qEnvironmentVariable("PRADOMAR_SQLITE_SYNC").toUpper() == QLatin1String("OFF"))
        sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    const char* const sql[] = {
        "INSERT INTO CabMadres (Codigo, FechaNac, SaneamientoSN, FecSane, Raza, PrimaSN, FecPrima, FecAlta, DSOA, "
        "NumAbre, Sexo, MadeSN, FecUltParto, IdExp) VALUES (?1, ?2, 'S', '2024-01-01 00:00:00', '01', 'S', "
        "'2024-02-01 00:00:00', ?2, 'G1', ?3, 'H', 'S', ?2, '99')",
        "INSERT INTO LinSanea (Codigo, NumAbre, FecSanea, IdExp) VALUES (?1, ?2, '2024-01-01 00:00:00', '99')",
        "INSERT INTO LinPrima (Codigo, NumAbre, FecPrima, IdExp) VALUES (?1, ?2, '2024-02-01 00:00:00', '99')",
        "INSERT INTO HistPartos (NumMadre, FecCubricion, TipoCubricion, FecParto, FecControl, Estado, Vivos, Muertos, "
        "Adoptados, Retirados, FecPrevParto, Raza, Pureza, IdExp) VALUES (?1, ?2, '01', ?3, ?2, 'S', 1, 0, 0, 0, ?3, "
        "'01', 100, '99')",
        "INSERT INTO LinMadres (Codigo, CodHijo, FecNac, Sexo, PrimaSN, DSOA, Raza, PesoNac, Pureza, FecDestete, "
        "PesoDestete, IdExp) VALUES (?1, ?2, ?3, 'M', 'N', 'GC', '01', 40, 100, ?3, 40, '99')",
        "UPDATE CabMadres SET FecUltParto = ?2 WHERE Codigo = ?1 AND IdExp = '99'"};
    sqlite3_stmt* q[6] = {};
    for (int k = 0; k < 6; ++k) sqlite3_prepare_v2(db, sql[k], -1, &q[k], nullptr);
    const std::string nacida = kNacida.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toStdString();
    auto texto = [](sqlite3_stmt* s, int i, const std::string& v) {
        sqlite3_bind_text(s, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    };
    auto paso = [](sqlite3_stmt* s) {
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        return rc == SQLITE_DONE;
    };
    for (auto _ : estado) {
        estado.PauseTiming();
        if (!fVacia()) estado.SkipWithError("the tables could not be emptied");
        estado.ResumeTiming();
        bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (int i = 0; i < kHembras && ok; ++i) {
            const std::string codigo = fHembra(i).toStdString(), abre = fHembra(i).right(4).toStdString();
            texto(q[0], 1, codigo);
            texto(q[0], 2, nacida);
            texto(q[0], 3, abre);
            texto(q[1], 1, codigo);
            texto(q[1], 2, abre);
            texto(q[2], 1, codigo);
            texto(q[2], 2, abre);
            ok = paso(q[0]) && paso(q[1]) && paso(q[2]);
        }
        for (int i = 0; i < kCrias && ok; ++i) {
            const std::string madre = fHembra(i).toStdString(), hijo = fCria(i).toStdString();
            const QDate n = fNacimientoCria(i);
            const std::string nac = n.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toStdString();
            const std::string cub = n.addDays(-280).toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toStdString();
            texto(q[3], 1, madre);
            texto(q[3], 2, cub);
            texto(q[3], 3, nac);
            texto(q[4], 1, madre);
            texto(q[4], 2, hijo);
            texto(q[4], 3, nac);
            texto(q[5], 1, madre);
            texto(q[5], 2, nac);
            ok = paso(q[3]) && paso(q[4]) && paso(q[5]);
        }
        ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!ok) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            estado.SkipWithError(sqlite3_errmsg(db));
        }
    }
    for (sqlite3_stmt* s : q) sqlite3_finalize(s);
    sqlite3_close(db);
}

// ---- the server ----

void BM_ActualizaPg(benchmark::State& estado) {
    if (!fServidorLleno(fLlena)) return estado.SkipWithError("no server session");
    BM_Actualiza(estado);
}

// The same rows by prepared libpq statements, one row each, in one transaction.
void BM_CrudoPg(benchmark::State& estado) {
    if (!fServidorLleno(fLlena)) return estado.SkipWithError("no server session");
    const std::string nacida = kNacida.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toStdString();
    pCrudoPg(estado, [] { fVacia(); }, [&](clsCrudoPg& pg) {
        const int s[] = {
            pg.fPrepara(fSqlPg("INSERT INTO CabMadres (Codigo, FechaNac, SaneamientoSN, FecSane, Raza, PrimaSN, FecPrima, "
                               "FecAlta, DSOA, NumAbre, Sexo, MadeSN, FecUltParto, IdExp) VALUES ($1, $2, 'S', "
                               "'2024-01-01 00:00:00', '01', 'S', '2024-02-01 00:00:00', $2, 'G1', $3, 'H', 'S', $2, '99')")),
            pg.fPrepara(fSqlPg("INSERT INTO LinSanea (Codigo, NumAbre, FecSanea, IdExp) VALUES ($1, $2, "
                               "'2024-01-01 00:00:00', '99')")),
            pg.fPrepara(fSqlPg("INSERT INTO LinPrima (Codigo, NumAbre, FecPrima, IdExp) VALUES ($1, $2, "
                               "'2024-02-01 00:00:00', '99')")),
            pg.fPrepara(fSqlPg("INSERT INTO HistPartos (NumMadre, FecCubricion, TipoCubricion, FecParto, FecControl, Estado, "
                               "Vivos, Muertos, Adoptados, Retirados, FecPrevParto, Raza, Pureza, IdExp) VALUES ($1, $2, "
                               "'01', $3, $2, 'S', 1, 0, 0, 0, $3, '01', 100, '99')")),
            pg.fPrepara(fSqlPg("INSERT INTO LinMadres (Codigo, CodHijo, FecNac, Sexo, PrimaSN, DSOA, Raza, PesoNac, Pureza, "
                               "FecDestete, PesoDestete, IdExp) VALUES ($1, $2, $3, 'M', 'N', 'GC', '01', 40, 100, $3, 40, "
                               "'99')")),
            pg.fPrepara(fSqlPg("UPDATE CabMadres SET FecUltParto = $2 WHERE Codigo = $1 AND IdExp = '99'"))};
        for (int i = 0; i < kHembras && pg.fBien(); ++i) {
            const std::string codigo = fHembra(i).toStdString(), abre = fHembra(i).right(4).toStdString();
            pg.fPaso(s[0], {codigo.c_str(), nacida.c_str(), abre.c_str()});
            pg.fPaso(s[1], {codigo.c_str(), abre.c_str()});
            pg.fPaso(s[2], {codigo.c_str(), abre.c_str()});
        }
        for (int i = 0; i < kCrias && pg.fBien(); ++i) {
            const std::string madre = fHembra(i).toStdString(), hijo = fCria(i).toStdString();
            const QDate n = fNacimientoCria(i);
            const std::string nac = n.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toStdString();
            const std::string cub = n.addDays(-280).toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toStdString();
            pg.fPaso(s[3], {madre.c_str(), cub.c_str(), nac.c_str()});
            pg.fPaso(s[4], {madre.c_str(), hijo.c_str(), nac.c_str()});
            pg.fPaso(s[5], {madre.c_str(), nac.c_str()});
        }
    });
}

}  // namespace

BENCHMARK(BM_Actualiza)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return fEjecutaRazonServidor(argc, argv, fPrepara, "BM_Actualiza", "BM_Directo",
                                 "dam-calf update of 5,000 females and 4,000 calves / raw prepared inserts", 3,
                                 "BM_ActualizaPg", BM_ActualizaPg, BM_CrudoPg,
                                 "dam-calf update on the server / raw prepared libpq statements of the same rows");
}
