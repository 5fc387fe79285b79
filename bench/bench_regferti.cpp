// Speed of the fertilisation register's grid (SQLite): 20,000 lines of the farm read by the
// consultation's query into the grid's model (texts, the doses' numbers, the dates' days)
// beside the raw read of the same rows by sqlite3 steps reading every column.

#include <QDate>
#include <QSqlQuery>

#include "LecturaCruda.h"
#include "SesionBench.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsModeloReport.h"
#include "registers/RegistroFertilizacion.h"
#include "platform/TextoFuente.h"

namespace {

// Fills the register with lines whose values follow from their number, then times two ways of
// reading them back. fPrepara writes the rows inside one unit of work. BM_Rejilla loads them
// through fCargaRegFerti into a model, while BM_Cruda takes the statement and values that
// pCargaRegFerti gives for the same empty filter and hands them to the raw reader. kLineas ties
// filling and measuring together, since a grid load that reports another count ends that benchmark
// with an error.
constexpr int kLineas = 20000;

bool fPrepara() {
    if (!fSesionBench()) return false;
    clsConexionBD& f = gConFiches();
    UnidadTrabajo unidad(f);
    QSqlQuery q(f.fBaseQt());
    q.prepare(f.fCalifica(S("INSERT INTO RegFerti (Prov, Mun, Agre, Zona, Pol, Par, Rec, Cultivo, Secano, Superficie, "
                            "FechaSie, Tiseao, Doseao, Feseao, Ticoao, Docoao, Fecoao, Tiseam, Doseam, Feseam, Ticoam, "
                            "Docoam, Fecoam, IdExp) VALUES (?, ?, '0', '0', ?, ?, ?, ?, ?, ?, ?, 'EB', ?, ?, 'PP', ?, ?, "
                            "'15-15-15', ?, ?, '8-24-8', ?, ?, '99')")));
    static const char* const cultivos[] = {"TRIGO", "CEBADA", "MAIZ", "AVENA", "ALFALFA", "GIRASOL"};
    for (int i = 1; i <= kLineas; ++i) {
        // Sowing days repeat every 3000 lines: i = 1 and i = 3001 both give 2010-01-02.
        const QDate d = QDate(2010, 1, 1).addDays(i % 3000);
        const QVariantList v = {QString::number(24 + i % 3), QString::number(i % 300), QString::number(i % 50),
                                QString::number(i % 99999), QString::number(i % 40), S(cultivos[i % 6]),
                                i % 2 ? S("S") : S("R"), 1.5 + i % 20, d, 20000.0 + i % 7, d.addDays(-10),
                                15000.0 + i % 5, d.addDays(40), 300.0 + i % 9, d.addDays(-5), 150.0 + i % 3, d.addDays(60)};
        // Values go in by position, 17 for the 17 question marks, so a column added above needs
        // its value at the same place in the list.
        for (int k = 0; k < v.size(); ++k) q.bindValue(k, fValorParaBD(MotorBD::SQLite, v[k]));
        if (!q.exec()) return false;
    }
    return unidad.fConfirma();
}

void BM_Rejilla(benchmark::State& estado) {
    clsModeloReport m;
    pPonCabecerasRegFerti(m);
    int n = 0;
    QString error;
    for (auto _ : estado) {
        // The exact count keeps a partial load from passing as a fast one.
        if (!fCargaRegFerti(m, clsFiltroRegFerti(), n, error) || n != kLineas) return estado.SkipWithError("load failed");
        benchmark::DoNotOptimize(m.fNumFilas());
    }
}

void BM_Cruda(benchmark::State& estado) {
    QString sql;
    QVariantList valores;
    pCargaRegFerti(clsFiltroRegFerti(), sql, valores);
    pLecturaCruda(estado, gConFiches(), sql, valores);
}

}  // namespace

BENCHMARK(BM_Cruda)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Rejilla)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return fEjecutaRazon(argc, argv, fPrepara, "BM_Rejilla", "BM_Cruda",
                         "fertilisation register grid, 20,000 lines / raw read", 2.0);
}
