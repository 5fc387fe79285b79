// Speed of the hopper feed (SQLite), each beside a raw baseline in the same run:
// - the hopper feed of every farm over five farms of 20,000 animals each, all in pens of one
//   hopper: the animals counted in each farm's file, the shares, and the rows written into each
//   farm's file in one unit (earlier rows of that date cleared first), beside the same rows by raw
//   prepared inserts into each file in one transaction (target at most 3x);
// - the hopper consumption over 1,000,000 feed rows (50 pens, one hopper each for ten pens),
//   beside the raw grouped sums per hopper and date read by sqlite3 steps (target at most 2x).
// With PRADOMAR_BENCH_PG, the hopper feed of every farm again over the same five farms on the
// server, beside the same rows by raw libpq statements in one transaction (one prepared insert a
// row into each farm's table) and by the fewest (one insert a farm, its animals from a series).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlDriver>
#include <QSqlQuery>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

#include "CrudoPg.h"
#include "GranjasBench.h"
#include "common/Avisos.h"
#include "InformeRazon.h"
#include "clsDatosPrueba.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "feeding/ConsumoTolvas.h"
#include "feeding/PiensosCaptura.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "platform/TextoFuente.h"

namespace {

constexpr int kPorGranja = 20000, kGranjas = 5, kFilasConsumo = 1000000;

class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

bool fPrepara(MotorBD motor = MotorBD::SQLite) {
    return fPreparaGranjasBench(kGranjas, kPorGranja, [] {
        clsConexionBD& t = gConTablas();
        // pens 00..49 of hopper TA (the consumption gives them five hoppers below)
        for (int i = 0; i < 50; ++i) {
            const QString c = fCorralBench(i);
            t.fEjecuta(S("DELETE FROM Lotes WHERE Codigo = ?"), {c});
            t.fEjecuta(S("INSERT INTO Lotes (Codigo, Nombre, Tolva) VALUES (?, ?, ?)"), {c, S("CORRAL ") + c, S("TA")});
        }
        t.fEjecuta(S("DELETE FROM Tolvas"));
        return t.fEjecuta(S("INSERT INTO Tolvas (Codigo, Descripcion) VALUES ('TA', 'TOLVA A')"));
    }, motor);
}

QVector<clsPiensos> fElementos() {
    QVector<clsPiensos> r;
    for (int g = 1; g <= kGranjas; ++g)
        for (int i = 0; i < kPorGranja; ++i) {
            clsPiensos p;
            p.mIdExp = fGranjaBench(g);
            p.mCodAnimal = fCodigoBench(g, i);
            p.mCod = fCorralBench(i);
            p.mFecAlta = QDate(2020, 1, 1).addDays(i % 1400).toString(S("dd/MM/yyyy"));
            r << p;
        }
    return r;
}

// The hopper feed of a new day each pass (`dia` the next one).
void pTolvaTodas(benchmark::State& estado, int& dia) {
    const QVector<clsPiensos> seleccion = fElementos();
    clsEntregaTolva entrega;
    entrega.tolva = S("TA");
    entrega.modo = S("A");
    entrega.criterio.sql = S(" and H.Alta_Baja = ?");
    entrega.criterio.valores = {S("A")};
    entrega.pienso = 100000;
    for (auto _ : estado) {
        entrega.fecha = QDate(2025, 1, 1).addDays(dia++).toString(S("dd/MM/yyyy"));
        QVector<clsPiensos> elementos = seleccion;
        QStringList sin;
        clsErrorBD error;
        const int total = fCuentaTolvaTodas(elementos, entrega, sin, error);
        if (total != kPorGranja * kGranjas) return estado.SkipWithError("count");
        fRepartePiensoTolva(elementos, entrega.fecha, entrega.acumulado, entrega.pienso, total);
        clsAvisos avisos;
        if (!fEscribePiensosTolva(elementos, true, true, false, false, error, avisos))
            return estado.SkipWithError(qPrintable(error.descripcion));
    }
}

void BM_TolvaTodas(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    int dia = 0;
    pTolvaTodas(estado, dia);
}

// The same rows by a raw prepared insert into each farm's file, in one transaction.
void BM_InsercionCruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    const QVector<clsPiensos> seleccion = fElementos();
    sqlite3* db = *static_cast<sqlite3**>(gConFiches().fBaseQt().driver()->handle().data());
    int dia = 1000;
    for (auto _ : estado) {
        QVector<clsVisitaExplotacion*> visitas;
        QStringList esquemas{S("main")};
        for (int g = 2; g <= kGranjas; ++g) {
            auto* v = new clsVisitaExplotacion;
            if (!v->fAbre(fGranjaBench(g))) return estado.SkipWithError("farm");
            visitas << v;
            esquemas << v->fConexion().fCalifica(S("SELECT 1 FROM Piensos")).section(S("FROM "), 1).section(QLatin1Char('.'), 0, 0);
        }
        const QByteArray fecha = QDate(2025, 1, 1).addDays(dia++).toString(Qt::ISODate).toUtf8() + " 00:00:00";
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        QVector<sqlite3_stmt*> s(kGranjas, nullptr);
        for (int g = 0; g < kGranjas; ++g) {
            const QByteArray sql = "INSERT INTO " + esquemas.value(g, S("main")).toUtf8() +
                                   ".Piensos (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) VALUES (?, ?, ?, ?, ?, ?)";
            if (sqlite3_prepare_v2(db, sql.constData(), -1, &s[g], nullptr) != SQLITE_OK)
                return estado.SkipWithError(sqlite3_errmsg(db));
        }
        for (const clsPiensos& e : seleccion) {
            sqlite3_stmt* st = s[e.mIdExp.toInt() - 1];
            const QByteArray farm = e.mIdExp.toUtf8(), codigo = e.mCodAnimal.toUtf8(), cod = e.mCod.toUtf8();
            sqlite3_bind_text(st, 1, farm.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, codigo.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, fecha.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(st, 4, 0);
            sqlite3_bind_double(st, 5, 1);
            sqlite3_bind_text(st, 6, cod.constData(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) != SQLITE_DONE) estado.SkipWithError(sqlite3_errmsg(db));
            sqlite3_reset(st);
        }
        for (sqlite3_stmt* st : s) sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        qDeleteAll(visitas);
    }
}

bool fPreparaConsumo() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    hecha = true;
    if (!fPrepara()) return false;
    clsConexionBD& t = gConTablas();
    for (int i = 0; i < 50; ++i)
        t.fEjecuta(S("UPDATE Lotes SET Tolva = ? WHERE Codigo = ?"), {S("T%1").arg(i / 10), fCorralBench(i)});
    for (int k = 0; k < 5; ++k)
        t.fEjecuta(S("INSERT INTO Tolvas (Codigo, Descripcion) VALUES (?, ?)"), {S("T%1").arg(k), S("TOLVA %1").arg(k)});
    clsConexionBD& f = gConFiches();
    f.fEjecuta(S("DELETE FROM Piensos"));
    UnidadTrabajo unidad(f);
    QSqlQuery q(f.fBaseQt());
    q.prepare(f.fCalifica(S("INSERT INTO Piensos (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) VALUES ('01', ?, ?, ?, ?, ?)")));
    // 20,000 animals fed on 50 dates
    for (int n = 0; n < kFilasConsumo; ++n) {
        const int animal = n % kPorGranja, vez = n / kPorGranja;
        q.bindValue(0, fCodigoBench(1, animal));
        q.bindValue(1, fValorParaBD(MotorBD::SQLite, QDate(2024, 1, 1).addDays(vez * 3)));
        q.bindValue(2, 1.5);
        q.bindValue(3, 4.25);
        q.bindValue(4, fCorralBench(animal));
        if (!q.exec()) return false;
    }
    bien = unidad.fConfirma();
    return bien;
}

void BM_Consumo(benchmark::State& estado) {
    if (!fPreparaConsumo()) return estado.SkipWithError("no feed rows");
    for (auto _ : estado) {
        QVector<clsConsumoTolva> tolvas;
        clsErrorBD error;
        if (!fConsumoTolvas(QDate(2024, 1, 1), QDate(2024, 12, 31), QString(), tolvas, error) ||
            tolvas.size() != 5)
            return estado.SkipWithError("consumption");
        benchmark::DoNotOptimize(tolvas);
    }
}

// The grouped sums per hopper and date by raw sqlite3 steps.
void BM_SumasCrudas(benchmark::State& estado) {
    if (!fPreparaConsumo()) return estado.SkipWithError("no feed rows");
    clsConexionBD& con = gConFiches();
    sqlite3* db = *static_cast<sqlite3**>(con.fBaseQt().driver()->handle().data());
    const QByteArray sql = con.fCalifica(S("SELECT L.Tolva, P.Fecha, SUM(P.Pienso), SUM(P.Acumulado) FROM Piensos P "
                                           "INNER JOIN Lotes L ON L.Codigo = P.Cod WHERE L.Tolva <> '' AND P.Fecha >= "
                                           "'2024-01-01' AND P.Fecha < '2025-01-01' GROUP BY L.Tolva, P.Fecha"))
                               .toUtf8();
    for (auto _ : estado) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) != SQLITE_OK)
            return estado.SkipWithError(sqlite3_errmsg(db));
        double suma = 0;
        while (sqlite3_step(s) == SQLITE_ROW) suma += sqlite3_column_double(s, 2) - sqlite3_column_double(s, 3);
        sqlite3_finalize(s);
        benchmark::DoNotOptimize(suma);
    }
}

// ---- the server ----

int gDiaServidor = 0;  // each pass of each way on a day of its own

void BM_TolvaTodasPg(benchmark::State& estado) {
    if (!fPrepara(MotorBD::PostgreSQL)) return estado.SkipWithError("no server data folder");
    pTolvaTodas(estado, gDiaServidor);
}

// A raw pass on the server: `escribe` given each farm's Piensos table, qualified, and the day.
void pCrudoPgGranjas(benchmark::State& estado,
                     const std::function<void(clsCrudoPg&, const std::vector<std::string>&, const std::string&)>& escribe) {
    if (!fPrepara(MotorBD::PostgreSQL)) return estado.SkipWithError("no server data folder");
    std::vector<std::string> tablas{fSqlPg("Piensos")};
    for (int g = 2; g <= kGranjas; ++g) {
        clsVisitaExplotacion v;
        if (!v.fAbre(fGranjaBench(g))) return estado.SkipWithError("farm");
        tablas.push_back(v.fConexion().fCalifica(S("Piensos")).toStdString());
    }
    pCrudoPg(estado, [] {}, [&](clsCrudoPg& pg) {
        escribe(pg, tablas, QDate(2025, 1, 1).addDays(gDiaServidor++).toString(Qt::ISODate).toStdString());
    });
}

// As BM_InsercionCruda: one prepared insert a row into its farm's table.
void BM_CrudoPg(benchmark::State& estado) {
    const QVector<clsPiensos> seleccion = fElementos();
    pCrudoPgGranjas(estado, [&](clsCrudoPg& pg, const std::vector<std::string>& tablas, const std::string& dia) {
        std::vector<int> s;
        for (const std::string& t : tablas)
            s.push_back(pg.fPrepara("INSERT INTO " + t + " (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) "
                                                         "VALUES ($1, $2, $3, 0, 1, $4)"));
        for (const clsPiensos& e : seleccion) {
            const QByteArray farm = e.mIdExp.toUtf8(), codigo = e.mCodAnimal.toUtf8(), cod = e.mCod.toUtf8();
            pg.fPaso(s[size_t(e.mIdExp.toInt() - 1)], {farm.constData(), codigo.constData(), dia.c_str(), cod.constData()});
        }
    });
}

// The same rows by one insert a farm, its animals (and their pens) from a series.
void BM_CrudoPgConjunto(benchmark::State& estado) {
    pCrudoPgGranjas(estado, [](clsCrudoPg& pg, const std::vector<std::string>& tablas, const std::string& dia) {
        for (int g = 1; g <= kGranjas; ++g)
            pg.fEjecuta(("INSERT INTO " + tablas[size_t(g - 1)] + " (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) "
                         "SELECT '" + fGranjaBench(g).toStdString() + "', 'ES" + std::to_string(g) +
                         "' || lpad(i::text, 10, '0'), '" + dia + "', 0, 1, lpad((i % 50)::text, 2, '0') "
                         "FROM generate_series(0, " + std::to_string(kPorGranja - 1) + ") AS i")
                            .c_str());
    });
}

}  // namespace

BENCHMARK(BM_TolvaTodas)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsercionCruda)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Consumo)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SumasCrudas)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos sin;
    pInstalaMensajes(&sin);
    benchmark::Initialize(&argc, argv);
    pRegistraServidor("BM_TolvaTodasPg", BM_TolvaTodasPg, BM_CrudoPg);
    if (fHayServidorBench())
        benchmark::RegisterBenchmark("BM_CrudoPgConjunto", BM_CrudoPgConjunto)->Unit(benchmark::kMillisecond)->Iterations(3);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("hopper feed of every farm, 5 farms of 20,000 animals / raw prepared inserts: %.2fx (target <= 3x)\n",
                informe.fRazon("BM_TolvaTodas", "BM_InsercionCruda"));
    std::printf("hopper consumption over 1,000,000 feed rows / raw grouped sums: %.2fx (target <= 2x)\n",
                informe.fRazon("BM_Consumo", "BM_SumasCrudas"));
    const double servidor = informe.fRazon("BM_TolvaTodasPg", "BM_CrudoPg");
    if (servidor > 0)
        std::printf("hopper feed of every farm on the server, 5 farms of 20,000 animals / raw libpq statements of the "
                    "same rows: %.2fx (target <= 4.0x)\n",
                    servidor);
    const double conjunto = informe.fRazon("BM_TolvaTodasPg", "BM_CrudoPgConjunto");
    if (conjunto > 0)
        std::printf("hopper feed of every farm on the server / the same rows by the fewest raw libpq statements: "
                    "%.2fx\n",
                    conjunto);
    // the sessions and the data folders go before the application
    if (fDatosGranjasBench(MotorBD::PostgreSQL)) {
        pCierraSesionPrueba();
        fDatosGranjasBench(MotorBD::PostgreSQL).reset();
    }
    fDatosGranjasBench().reset();
    return 0;
}
