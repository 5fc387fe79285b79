// Weighings and dam exit dates on a farm file made by the program's first start: a bulk
// weighing of 10,000 animals through clsPesadas::pInsertaPesadaMasiva beside the same rows
// through a raw prepared insert (ratio printed, target at most 3x); the dam exit dates of 5,000
// dams over 50,000 history lines, which run every time a dam window opens (target under 1 s).
// With PRADOMAR_BENCH_PG, the bulk weighing again on the server's farm 99, beside the same rows
// by raw libpq statements in one transaction (the largest code read, then one prepared insert a
// row) and by the fewest (the largest code read, then one insert of every row from a series).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CrudoPg.h"
#include "EsquemaBench.h"
#include "common/Avisos.h"
#include "breeding/BajasMadres.h"
#include "common/Avisos.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/tConfiguracion.h"
#include "feeding/clsPesadas.h"
#include "framework/ui/DialogosNucleo.h"
#include "platform/clsConexionBD.h"
#include "schema/CreaInstalacion.h"

namespace {

// The labels printed in main say 10,000 by hand and have to follow a change of this number.
constexpr int kAnimales = 10000;

// The session shared by the SQLite benchmarks. It owns the temporary folder that holds the farm's
// files, so it must live as long as anything uses them; ok stays false unless the databases were
// opened.
struct clsSesionBanco {
    QTemporaryDir dir;
    bool ok = false;
    clsSesionBanco() {
        if (!fCreaInstalacionBench(dir.path())) return;
        tConfiguracion& cfg = gConfiguracion();
        // The blank configuration replaces the whole global one, so the data path and the farm are
        // set after it; they have to be in place before the databases are opened.
        cfg = fConfiguracionEnBlanco();
        pPonCaminoDatos(cfg, dir.path());
        cfg.Explotacion = QStringLiteral("99");
        clsAvisos avisos;
        fAbreBasesDatos(QStringLiteral("99"), ok, avisos);
    }
};

clsSesionBanco& fSesion() {
    // Made on the first call, which comes from a running benchmark and so after main has created
    // the application. Later calls get the same session, with the rows earlier benchmarks left in
    // it.
    static clsSesionBanco s;
    return s;
}

QVector<clsPesadas> fColeccion(int dia) {
    QVector<clsPesadas> c;
    c.reserve(kAnimales);
    // Day 0 is 01/01/2024 and day 1000 is 27/09/2026, both as the dd/MM/yyyy text the weighing
    // carries.
    const QString fecha = QDate(2024, 1, 1).addDays(dia).toString(QStringLiteral("dd/MM/yyyy"));
    for (int i = 0; i < kAnimales; ++i) {
        clsPesadas p;
        p.mIdExp = QStringLiteral("99");
        // The number is padded to ten digits: 42 becomes ES0000000042. The series of
        // BM_CrudoPgConjunto builds the same codes with lpad.
        p.mCodAnimal = QStringLiteral("ES%1").arg(i, 10, 10, QLatin1Char('0'));
        p.mFecha = fecha;
        // The weight and the lot L1 are repeated as literals in the raw server statements, which
        // must write the same rows.
        p.dKilos = 412.5;
        p.mLote = QStringLiteral("L1");
        c << p;
    }
    return c;
}

// The bulk weighing of a new day each pass (`dia` the next one).
void pPesadaMasiva(benchmark::State& estado, int& dia) {
    for (auto _ : estado) {
        estado.PauseTiming();
        // Building the 10,000 weighings is kept out of the measured time. The day is taken by
        // reference, so it moves on for the caller too.
        const QVector<clsPesadas> c = fColeccion(dia++);
        estado.ResumeTiming();
        // This object only receives the call; the rows to write are those of the collection.
        clsPesadas p;
        clsAvisos avisos;
        if (!p.pInsertaPesadaMasiva(c, fPreguntasDialogo(), avisos)) estado.SkipWithError("bulk insert failed");
    }
}

void BM_PesadaMasiva(benchmark::State& estado) {
    if (!fSesion().ok) return estado.SkipWithError("no session");
    // Five passes use days 0 to 4. BM_InsercionDirecta writes to the same table from day 1000 on,
    // so the two never share a date.
    int dia = 0;
    pPesadaMasiva(estado, dia);
}

void BM_InsercionDirecta(benchmark::State& estado) {
    if (!fSesion().ok) return estado.SkipWithError("no session");
    int dia = 1000;
    clsConexionBD& con = gConFiches();
    for (auto _ : estado) {
        estado.PauseTiming();
        const QVector<clsPesadas> c = fColeccion(dia++);
        estado.ResumeTiming();
        // Starts with the clock running, so the transaction and its commit count in the baseline.
        // Without it SQLite would commit each of the 10,000 rows on its own.
        con.fIniciaTransaccion();
        // The query is made on the same connection as the transaction, and is prepared anew in
        // each pass as part of the measured work.
        QSqlQuery q(con.fBaseQt());
        q.prepare(QStringLiteral("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)"));
        for (const clsPesadas& e : c) {
            q.bindValue(0, e.mIdExp);
            q.bindValue(1, e.mCodAnimal);
            // The weighing holds its date as text, so it is read back into a QDate and turned into
            // the value stored for SQLite; this conversion is timed with the insert.
            q.bindValue(2, fValorParaBD(MotorBD::SQLite, QDate::fromString(e.mFecha, QStringLiteral("dd/MM/yyyy"))));
            q.bindValue(3, e.dKilos);
            q.bindValue(4, e.mDescripcion);
            q.bindValue(5, QStringLiteral("0001"));
            q.bindValue(6, e.mLote);
            if (!q.exec()) estado.SkipWithError("insert failed");
        }
        con.fConfirmaTransaccion();
    }
}

// 5,000 dams, each with ten history lines (five stays), half of them still in the census.
void BM_BajasMadres(benchmark::State& estado) {
    if (!fSesion().ok) return estado.SkipWithError("no session");
    clsConexionBD& f = gConFiches();
    // Codes keep the last six digits: 42 gives M000042. Even dams only go into Ganado, 2,500 of
    // them. In the history each block of ten values of i is one dam, and each pair in it one stay:
    // i = 13 is dam M000002, stay 1, an exit line (odd) entered on 2016-01-01 and left on
    // 2016-06-01. A failed insert stops the chain.
    const bool lleno =
        f.fEjecuta(QStringLiteral(
            "INSERT INTO CabMadres (Codigo, IdExp, FechaNac, FecAlta, FecUltParto) "
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
            "SELECT 'M' || substr('000000' || i, -6), '99', '2015-01-01 00:00:00', '2019-01-01 00:00:00', "
            "'2023-01-01 00:00:00' FROM n")) &&
        f.fEjecuta(QStringLiteral(
            "INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, FechaAlt) "
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
            "SELECT 'M' || substr('000000' || i, -6), CAST(i AS TEXT), '99', 'H', '2019-01-01 00:00:00' FROM n "
            "WHERE i % 2 = 0")) &&
        f.fEjecuta(QStringLiteral(
            "INSERT INTO HistGana (NumHoja, NumRegis, IdExp, Codigo, Alta_Baja, FechaAlta, GuiaAlta, FechaBaja) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 49999) "
            "SELECT 1, i, '99', 'M' || substr('000000' || (1 + i / 10), -6), CASE i % 2 WHEN 0 THEN 'A' ELSE 'B' END, "
            "date('2015-01-01', '+' || (i % 10 / 2) || ' years') || ' 00:00:00', 'G' || (i % 10 / 2), "
            "CASE i % 2 WHEN 1 THEN date('2015-06-01', '+' || (i % 10 / 2) || ' years') || ' 00:00:00' END FROM n"));
    if (!lleno) return estado.SkipWithError(qPrintable(f.fUltimaDescripcion()));
    // The fill above is outside the timed loop, and nothing is restored between passes: each one
    // works on the rows as the last one left them.
    for (auto _ : estado)
        if (!pActualizaBajasMadres()) estado.SkipWithError("exit dates failed");
}

// ---- the server ----

int gDiaServidor = 0;  // each pass of each way on a day of its own

void BM_PesadaMasivaPg(benchmark::State& estado) {
    if (!fSesionServidorBench()) return estado.SkipWithError("no server session");
    // The day counter is handed over by reference, so the raw ways that follow go on from the
    // first day not yet used.
    pPesadaMasiva(estado, gDiaServidor);
}

// The day of the next raw pass, as the value bound, and the next weighing code after the
// largest one stored (read by the statement, as the save reads it).
std::string fDiaCrudo() { return QDate(2024, 1, 1).addDays(gDiaServidor++).toString(Qt::ISODate).toStdString(); }
std::string fCodigoCrudo(PGconn* c) {
    PGresult* r = PQexec(c, fSqlPg("SELECT MAX(Cod) FROM Pesadas").c_str());
    // MAX over an empty table still gives one row, holding null, and a failed query gives no rows;
    // both count as 0, so the first code is 0001.
    const int ultimo = PQntuples(r) && !PQgetisnull(r, 0, 0) ? std::atoi(PQgetvalue(r, 0, 0)) : 0;
    PQclear(r);
    // A largest code of 7 gives 0008. Four digits is the least width and not a limit: 9999 would
    // give 10000.
    return QStringLiteral("%1").arg(ultimo + 1, 4, 10, QLatin1Char('0')).toStdString();
}

void BM_CrudoPg(benchmark::State& estado) {
    if (!fSesionServidorBench()) return estado.SkipWithError("no server session");
    std::vector<std::string> animales;
    // Only the codes are kept from this collection, and they are gathered once before the passes,
    // so building them is not repeated in each.
    for (const clsPesadas& p : fColeccion(0)) animales.push_back(p.mCodAnimal.toStdString());
    // There is nothing to empty before a pass, as each one writes a day of its own.
    pCrudoPg(estado, [] {}, [&](clsCrudoPg& pg) {
        // Both are read once a pass, before the rows: all the rows of one weighing share the day
        // and the code. The read goes over the connection that the session itself uses.
        const std::string dia = fDiaCrudo(), codigo = fCodigoCrudo(fPgDe(gConFiches()));
        const int inserta = pg.fPrepara(fSqlPg("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                                               "VALUES ('99', $1, $2, 412.5, '', $3, 'L1')"));
        // The values follow the order of $1, $2 and $3: animal, day, weighing code. The rest of
        // the row is fixed in the statement.
        for (const std::string& a : animales) pg.fPaso(inserta, {a.c_str(), dia.c_str(), codigo.c_str()});
    });
}

void BM_CrudoPgConjunto(benchmark::State& estado) {
    if (!fSesionServidorBench()) return estado.SkipWithError("no server session");
    pCrudoPg(estado, [] {}, [&](clsCrudoPg& pg) {
        const std::string dia = fDiaCrudo(), codigo = fCodigoCrudo(fPgDe(gConFiches()));
        // The series runs from 0 to 9,999, and i is cast because lpad works on text. The day and
        // the code can be joined into the statement between quotes, since the two functions above
        // make them of digits and dashes only.
        pg.fEjecuta((fSqlPg("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) ") +
                     "SELECT '99', 'ES' || lpad(i::text, 10, '0'), '" + dia + "', 412.5, '', '" + codigo +
                     "', 'L1' FROM generate_series(0, " + std::to_string(kAnimales - 1) + ") AS i")
                        .c_str());
    });
}

}  // namespace

// A fixed number of passes, because the table is not emptied between them: each weighing pass
// leaves 10,000 more rows, and both ways add the same amount.
BENCHMARK(BM_PesadaMasiva)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InsercionDirecta)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BajasMadres)->Unit(benchmark::kMillisecond)->Iterations(5);

// Prints the usual report and also keeps the time of each benchmark by name, so that main can work
// out the ratios once all have run.
class clsInformeRazon : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // The function name is compared whole and without the iterations suffix, so the
            // server's BM_PesadaMasivaPg does not match here. The time comes in the unit of the
            // run, milliseconds for these.
            if (r.run_name.function_name == "BM_PesadaMasiva") masiva = r.GetAdjustedRealTime();
            if (r.run_name.function_name == "BM_InsercionDirecta") directa = r.GetAdjustedRealTime();
            if (r.run_name.function_name == "BM_BajasMadres") bajas = r.GetAdjustedRealTime();
            if (r.run_name.function_name == "BM_PesadaMasivaPg") servidor = r.GetAdjustedRealTime();
            if (r.run_name.function_name == "BM_CrudoPg") crudoPg = r.GetAdjustedRealTime();
            if (r.run_name.function_name == "BM_CrudoPgConjunto") conjuntoPg = r.GetAdjustedRealTime();
        }
    }
    // A zero means that no time was reported, as when a filter leaves a benchmark out; main tests
    // the divisors for it.
    double masiva = 0, directa = 0, bajas = 0, servidor = 0, crudoPg = 0, conjuntoPg = 0;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Takes the library's own flags, such as the filter, out of the arguments before the
    // benchmarks are run.
    benchmark::Initialize(&argc, argv);
    pRegistraServidor("BM_PesadaMasivaPg", BM_PesadaMasivaPg, BM_CrudoPg);
    // Registered at run time and not by the macro, so that it is listed only when there is a
    // server to run it on.
    if (fHayServidorBench())
        benchmark::RegisterBenchmark("BM_CrudoPgConjunto", BM_CrudoPgConjunto)->Unit(benchmark::kMillisecond)->Iterations(3);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    if (informe.directa > 0)
        std::printf("bulk weighing / raw prepared insert: %.2fx (target <= 3x)\n", informe.masiva / informe.directa);
    std::printf("dam exit dates, 5,000 dams and 50,000 history lines: %.0f ms (target < 1000 ms)\n", informe.bajas);
    if (informe.crudoPg > 0)
        std::printf("bulk weighing of 10,000 animals on the server / raw libpq statements of the same rows: %.2fx "
                    "(target <= 4.0x)\n",
                    informe.servidor / informe.crudoPg);
    // This ratio is printed for information, with no target beside it.
    if (informe.conjuntoPg > 0)
        std::printf("bulk weighing of 10,000 animals on the server / the same rows by the fewest raw libpq statements: "
                    "%.2fx\n",
                    informe.servidor / informe.conjuntoPg);
    // The server session is closed while the application object still exists, as that one goes
    // when main returns.
    pCierraServidorBench();
    return 0;
}
