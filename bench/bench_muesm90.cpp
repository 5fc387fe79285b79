// Received reader files over a farm of 100,000 census animals: the census check of a file of
// 5,000 codes (the file read, converted and looked up) beside one raw join of the sqlite3
// library over the same codes; and a provisional exit document of 2,000 animals made from a
// file (each animal's checks, then the unit: lines, census marks, dam remarks, header, counter)
// beside raw prepared inserts of the same lines and census updates.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDate>
#include <QDir>
#include <QFile>

#include "BenchLector.h"
#include "exchange/FicherosLector.h"
#include "exchange/FicherosRecibidos.h"
#include "movements/salidas/BajaLector.h"
#include "platform/TextoFuente.h"

namespace {
constexpr int kCenso = 100000;
constexpr int kLeidos = 5000;
constexpr int kSalida = 2000;

QString fCarpeta() {
    QString base;
    return fCreaCarpetasLector(S("01"), base);
}
bool fFichero(const QString& nombre, int desde, int n, int paso) {
    QFile f(QDir(fCarpeta()).filePath(nombre));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    for (int i = 0; i < n; ++i) f.write(fCodigoLector(desde + i * paso).toLatin1().leftJustified(16, ' ') + "\r\n");
    return true;
}

bool fPrepara() {
    if (!fLlenaTablaLector(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, GuiaAlta, "
                             "Provisional, Observa) VALUES (?, ?, '01', 'M', '01', ?, ?, 'GA', 'A', 'obs')"),
                           kCenso, [](int i) {
                               return QVariantList{fCodigoLector(i), QString::number(i), QDate(2022, 1, 1),
                                                   QDate(2023, 1, 1)};
                           }))
        return false;
    // 5,000 codes, one in five not in the census
    return gConTablas().fEjecuta(S("DELETE FROM ContadorBaja")) &&
           gConTablas().fEjecuta(S("INSERT INTO ContadorBaja (Explotacion, Anio, UltGuiaBaj) VALUES ('01', '2024', "
                                   "'000000000000000000')")) &&
           fFichero(S("B5000.M90"), kCenso - 4000, kLeidos, 1);
}

void BM_Comprobacion(benchmark::State& estado) {
    for (auto _ : estado) {
        QVector<tCodigoLeido> filas;
        QVector<int> faltan;
        QString error;
        if (!fLeeFicheroRecibido(QDir(fCarpeta()).filePath(S("B5000.M90")), filas) ||
            !fCodigosSinCenso(filas, faltan, error) || faltan.size() != 1000)
            estado.SkipWithError("check failed");
    }
}

// The raw baseline: the codes into a temporary table and one join with the census.
void BM_JoinDirecto(benchmark::State& estado) {
    for (auto _ : estado) {
        sqlite3* db = nullptr;
        sqlite3_open(fGranjaLector()->fDatos().fRuta(S("Fiches01.db")).toUtf8().constData(), &db);
        sqlite3_exec(db, "CREATE TEMP TABLE l (Codigo TEXT)", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* ins = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO l VALUES (?)", -1, &ins, nullptr);
        for (int i = 0; i < kLeidos; ++i) {
            const QByteArray c = fCodigoLector(kCenso - 4000 + i).toLatin1();
            sqlite3_bind_text(ins, 1, c.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(ins);
            sqlite3_reset(ins);
        }
        sqlite3_finalize(ins);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM l LEFT JOIN Ganado g ON g.Codigo = l.Codigo AND g.IdExp = '01' "
                           "WHERE g.Codigo IS NULL", -1, &q, nullptr);
        if (sqlite3_step(q) != SQLITE_ROW || sqlite3_column_int(q, 0) != 1000) estado.SkipWithError("join failed");
        sqlite3_finalize(q);
        sqlite3_close(db);
    }
}

void pDeshaceSalida() {
    gConFiches().fEjecuta(S("DELETE FROM CLineGan"));
    gConFiches().fEjecuta(S("DELETE FROM CCabeGan"));
    gConFiches().fEjecuta(S("UPDATE Ganado SET FechaBaj = NULL, GuiaBaja = '', Observa = 'obs' WHERE GuiaBaja <> ''"));
    gConTablas().fEjecuta(S("UPDATE ContadorBaja SET UltGuiaBaj = '000000000000000000'"));
}

void BM_Generacion(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        pDeshaceSalida();
        fFichero(S("B2000.M90"), 0, kSalida, 7);
        QVector<tCodigoLeido> filas;
        fLeeFicheroRecibido(QDir(fCarpeta()).filePath(S("B2000.M90")), filas);
        estado.ResumeTiming();
        tDatosBajaLector d;
        d.numero = S("000000000000000001");
        d.fecha = S("10/05/2024");
        d.causa = S("01");
        d.destino = S("01");
        d.observa = S("carga");
        QStringList aceptados;
        bool fuera = false;
        for (const tCodigoLeido& f : filas) {
            bool ok = true;
            fCompruebaCrotalBaja(f.conversion, d, ok, fuera);
            if (ok) aceptados << f.conversion;
        }
        tResultadoBajaLector r;
        if (aceptados.size() != kSalida || !pGeneraBajaProvisionalLector(d, aceptados, S("B2000.M90"), r))
            estado.SkipWithError("generation failed");
    }
}

// The raw baseline: the same lines inserted and census rows updated by prepared statements.
void BM_InsercionDirecta(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        pDeshaceSalida();
        estado.ResumeTiming();
        sqlite3* db = nullptr;
        sqlite3_open(fGranjaLector()->fDatos().fRuta(S("Fiches01.db")).toUtf8().constData(), &db);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt *ins = nullptr, *upd = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, GuiaBaja, Situacion, Observa, "
                           "FechaNac, FechaAlt, GuiaAlta, Raza) SELECT '1', '2024', Codigo, IdExp, '1', 'P', 'carga', "
                           "FechaNac, FechaAlt, GuiaAlta, Raza FROM Ganado WHERE Codigo = ? AND IdExp = '01'", -1, &ins,
                           nullptr);
        sqlite3_prepare_v2(db, "UPDATE Ganado SET GuiaBaja = '1', Observa = 'obs@-carga' WHERE Codigo = ? AND IdExp = "
                           "'01'", -1, &upd, nullptr);
        for (int i = 0; i < kSalida; ++i) {
            const QByteArray c = fCodigoLector(i * 7).toLatin1();
            for (sqlite3_stmt* s : {ins, upd}) {
                sqlite3_bind_text(s, 1, c.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_step(s);
                sqlite3_reset(s);
            }
        }
        sqlite3_finalize(ins);
        sqlite3_finalize(upd);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
}
}  // namespace

BENCHMARK(BM_Comprobacion)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_JoinDirecto)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Generacion)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsercionDirecta)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return fEjecutaBenchLector(argc, argv, fPrepara, [](clsInformeRazon& informe) {
        std::printf("census check, 5,000 codes over 100,000 animals: %.0f ms, %.2fx one raw join\n",
                    informe.t["BM_Comprobacion"], informe.fRazon("BM_Comprobacion", "BM_JoinDirecto"));
        std::printf("exit document of 2,000 animals from a file: %.0f ms, %.2fx raw prepared inserts\n",
                    informe.t["BM_Generacion"], informe.fRazon("BM_Generacion", "BM_InsercionDirecta"));
    });
}
