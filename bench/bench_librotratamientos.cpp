// Speed of the treatment book's generation over 100,000 treatment rows (SQLite): 10,000 batch
// lines of ten animals each, numbered per batch (10,000 lines) and per animal (100,000 lines),
// beside the raw copy-and-update of the same rows by sqlite3 calls (the rows copied into a work
// table, every row given an order and a sheet in one update, the rows put back), in one
// transaction each.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlDriver>
#include <QSqlQuery>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

#include "InformeRazon.h"
#include "clsEscriturasPrueba.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "health/treatments/clsTratamientos.h"
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "platform/TextoFuente.h"

namespace {

constexpr int kLineas = 10000, kPorLinea = 10;

class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

std::unique_ptr<clsDatosPrueba> gDatos;

bool fPrepara() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    hecha = true;
    QString error;
    gDatos = fInstalacionAbierta(MotorBD::SQLite, error);
    if (!gDatos) return false;
    clsConexionBD& f = gConFiches();
    const QString farm = gConfiguracion().Explotacion.trimmed();
    UnidadTrabajo unidad(f);
    QSqlQuery h(f.fBaseQt()), t(f.fBaseQt());
    h.prepare(f.fCalifica(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, Alta_Baja, FechaAlta, GuiaAlta, IdExp) "
                            "VALUES (1, ?, ?, 'A', ?, ?, ?)")));
    t.prepare(f.fCalifica(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, Naturaleza, "
                            "Proveedor, Cantidad, NumReceta, FecSupresion, NumOrden, NumHoja, FechaFintrata, IdExp) "
                            "VALUES (?, 'M001', ?, 10, 'N001', 'P001', 2, ?, ?, 9999999, 9999999, ?, ?)")));
    int n = 0;
    for (int l = 0; l < kLineas; ++l) {
        const QDate alta = QDate(2020, 1, 1).addDays(l / 20);
        const QDate dia = alta.addDays(3);
        const QString guia = S("G%1").arg(l, 6, 10, QLatin1Char('0'));
        for (int a = 0; a < kPorLinea; ++a) {
            const QString codigo = S("ES%1").arg(++n, 10, 10, QLatin1Char('0'));
            const QVariantList vh = {n, codigo, alta, guia, farm};
            for (int k = 0; k < vh.size(); ++k) h.bindValue(k, fValorParaBD(MotorBD::SQLite, vh[k]));
            const QVariantList vt = {codigo, dia, S("R") + guia, dia.addDays(10), dia, farm};
            for (int k = 0; k < vt.size(); ++k) t.bindValue(k, fValorParaBD(MotorBD::SQLite, vt[k]));
            if (!h.exec() || !t.exec()) return false;
        }
    }
    bien = unidad.fConfirma();
    return bien;
}

void pGenera(benchmark::State& estado, bool porAnimal) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    for (auto _ : estado) {
        clsTratamientos t;
        t.bRegAni = porAnimal;
        if (!t.fGenera()) return estado.SkipWithError("generation failed");
        benchmark::DoNotOptimize(t.dNumRegis());
    }
}
void BM_LibroLotes(benchmark::State& estado) { pGenera(estado, false); }
void BM_LibroAnimales(benchmark::State& estado) { pGenera(estado, true); }

// The same rows copied out, numbered in one update and put back, by sqlite3 calls.
void BM_CopiaCruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsConexionBD& f = gConFiches();
    sqlite3* db = *static_cast<sqlite3**>(f.fBaseQt().driver()->handle().data());
    const QByteArray farm = gConfiguracion().Explotacion.trimmed().toUtf8();
    const QString columnas = S("NumIden, Medicamento, FechaTratamiento, DiasSupresion, Naturaleza, Proveedor, Cantidad, "
                               "NumReceta, FecSupresion, NumOrden, NumHoja, FechaFintrata, IdExp");
    const QByteArray pasos =
        (S("BEGIN IMMEDIATE; DROP TABLE IF EXISTS temp.CrudaTrat; CREATE TEMP TABLE CrudaTrat AS SELECT %1 FROM %2 WHERE 0; "
           "INSERT INTO CrudaTrat SELECT %1 FROM %2 WHERE IdExp = '%3' AND NumHoja > -1; "
           "UPDATE CrudaTrat SET NumOrden = rowid, NumHoja = 1 + (rowid - 1) / 17; "
           "DELETE FROM %2 WHERE IdExp = '%3' AND NumHoja > -1; "
           "INSERT INTO %2 (%1) SELECT %1 FROM CrudaTrat; COMMIT;")
             .arg(columnas, S("Tratamientos"),
                  QString::fromUtf8(farm)))
            .toUtf8();
    for (auto _ : estado) {
        char* error = nullptr;
        if (sqlite3_exec(db, pasos.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            estado.SkipWithError(error ? error : "raw copy failed");
            sqlite3_free(error);
            return;
        }
    }
}

}  // namespace

BENCHMARK(BM_CopiaCruda)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LibroLotes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LibroAnimales)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("treatment book, 100,000 rows in 10,000 batch lines / raw copy-and-update: %.2fx\n",
                informe.fRazon("BM_LibroLotes", "BM_CopiaCruda"));
    std::printf("treatment book, 100,000 rows per animal / raw copy-and-update: %.2fx\n",
                informe.fRazon("BM_LibroAnimales", "BM_CopiaCruda"));
    pCierraSesionPrueba();
    gDatos.reset();
    return 0;
}
