// Speed of the hopper feed (SQLite), each beside a raw baseline in the same run:
// - the hopper feed of every farm over five farms of 20,000 animals each, all in pens of one
//   hopper: the animals counted in each farm's file, the shares, and the rows written into each
//   farm's file in one unit (earlier rows of that date cleared first), beside the same rows by raw
//   prepared inserts into each file in one transaction (target at most 3x);
// - the hopper consumption over 1,000,000 feed rows (50 pens, one hopper each for ten pens),
//   beside the raw grouped sums per hopper and date read by sqlite3 steps (target at most 2x).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlDriver>
#include <QSqlQuery>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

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

bool fPrepara() {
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
    });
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

void BM_TolvaTodas(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    const QVector<clsPiensos> seleccion = fElementos();
    clsEntregaTolva entrega;
    entrega.tolva = S("TA");
    entrega.modo = S("A");
    entrega.criterio.sql = S(" and H.Alta_Baja = ?");
    entrega.criterio.valores = {S("A")};
    entrega.pienso = 100000;
    int dia = 0;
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
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("hopper feed of every farm, 5 farms of 20,000 animals / raw prepared inserts: %.2fx (target <= 3x)\n",
                informe.fRazon("BM_TolvaTodas", "BM_InsercionCruda"));
    std::printf("hopper consumption over 1,000,000 feed rows / raw grouped sums: %.2fx (target <= 2x)\n",
                informe.fRazon("BM_Consumo", "BM_SumasCrudas"));
    fDatosGranjasBench().reset();  // the session and the data folder go before the application
    return 0;
}
