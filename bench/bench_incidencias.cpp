// Speed of the incidents sheet's grid (SQLite): 20,000 incidents of the farm read by the
// consultation's query into the grid's model (the days, the kinds' texts, the formatted numbers
// of animals) beside the raw read of the same rows by sqlite3 steps reading every column.

#include <QDate>
#include <QSqlQuery>

#include "LecturaCruda.h"
#include "SesionBench.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsModeloReport.h"
#include "registers/anexos/Incidencias.h"
#include "platform/TextoFuente.h"

namespace {

constexpr int kFilas = 20000;

bool fPrepara() {
    if (!fSesionBench()) return false;
    clsConexionBD& f = gConFiches();
    UnidadTrabajo unidad(f);
    QSqlQuery q(f.fBaseQt());
    q.prepare(f.fCalifica(S("INSERT INTO Incidencias (Id, Fecha, Incidencia, NumAnimales, CodAnte, CodActu, Documento, "
                            "IdExp) VALUES (?, ?, ?, ?, ?, ?, ?, '99')")));
    for (int i = 1; i <= kFilas; ++i) {
        const QVariantList v = {double(i), QDate(2010, 1, 1).addDays(i % 3000), i % 3 ? S("a") : S("b"),
                                double(1 + i % 1500), S("ES0100%1").arg(i, 8, 10, QLatin1Char('0')),
                                S("ES0200%1").arg(i, 8, 10, QLatin1Char('0')), S("DOC-%1").arg(i % 700)};
        for (int k = 0; k < v.size(); ++k) q.bindValue(k, fValorParaBD(MotorBD::SQLite, v[k]));
        if (!q.exec()) return false;
    }
    return unidad.fConfirma();
}

void BM_Rejilla(benchmark::State& estado) {
    clsModeloReport m;
    pPonColumnasHoja(fHojaIncidencias(), m);
    int n = 0, error = 0;
    QString descripcion;
    for (auto _ : estado) {
        if (!fCargaHoja(fHojaIncidencias(), m, clsFiltroHoja(), n, error, descripcion) || n != kFilas)
            return estado.SkipWithError("load failed");
        benchmark::DoNotOptimize(m.fNumFilas());
    }
}

void BM_Cruda(benchmark::State& estado) {
    QString sql;
    QVariantList valores;
    pMontaSQL(fHojaIncidencias(), clsFiltroHoja(), sql, valores);
    pLecturaCruda(estado, gConFiches(), sql, valores);
}

}  // namespace

BENCHMARK(BM_Cruda)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Rejilla)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return fEjecutaRazon(argc, argv, fPrepara, "BM_Rejilla", "BM_Cruda", "incidents sheet grid, 20,000 rows / raw read",
                         2.0);
}
