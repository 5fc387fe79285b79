// Speed of the medicine purchases sheet's grid (SQLite): 50,000 purchases of the farm, each
// joined to its medicine's name (300 medicines, one code in fifty without its row), read by
// the consultation's query into the grid's model beside the raw read of the same query by
// sqlite3 steps reading every column.

#include <QDate>
#include <QSqlQuery>

#include "LecturaCruda.h"
#include "SesionBench.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsModeloReport.h"
#include "registers/anexos/ComprasMedica.h"
#include "platform/TextoFuente.h"

namespace {

constexpr int kFilas = 50000;
constexpr int kMedicamentos = 300;

bool fInserta(clsConexionBD& con, const QString& sql, int n, const std::function<QVariantList(int)>& fila) {
    UnidadTrabajo unidad(con);
    QSqlQuery q(con.fBaseQt());
    if (!unidad.fValida() || !q.prepare(con.fCalifica(sql))) return false;
    for (int i = 1; i <= n; ++i) {
        const QVariantList v = fila(i);
        for (int k = 0; k < v.size(); ++k) q.bindValue(k, fValorParaBD(MotorBD::SQLite, v[k]));
        if (!q.exec()) return false;
    }
    return unidad.fConfirma();
}

bool fPrepara() {
    if (!fSesionBench()) return false;
    return fInserta(gConTablas(), S("INSERT INTO Medicamentos (Codigo, Descripcion) VALUES (?, ?)"), kMedicamentos,
                    [](int i) {
                        return QVariantList{S("Q%1").arg(i, 3, 10, QLatin1Char('0')),
                                            S("MEDICAMENTO DE PRUEBA NUMERO %1").arg(i)};
                    }) &&
           fInserta(gConFiches(),
                    S("INSERT INTO ComprasMedica (Id, Fecha, Receta, Medicamento, IdExp) VALUES (?, ?, ?, ?, '99')"),
                    kFilas, [](int i) {
                        // one in fifty names a code without its medicine
                        const QString medicamento =
                            i % 50 ? S("Q%1").arg(1 + i % kMedicamentos, 3, 10, QLatin1Char('0'))
                                   : S("X%1").arg(i % 1000, 3, 10, QLatin1Char('0'));
                        return QVariantList{double(i), QDate(2010, 1, 1).addDays(i % 3000),
                                            S("REC-%1").arg(i, 8, 10, QLatin1Char('0')), medicamento};
                    });
}

void BM_Rejilla(benchmark::State& estado) {
    clsModeloReport m;
    pPonColumnasHoja(fHojaComprasMedica(), m);
    int n = 0, error = 0;
    QString descripcion;
    for (auto _ : estado) {
        if (!fCargaHoja(fHojaComprasMedica(), m, clsFiltroHoja(), n, error, descripcion) || n != kFilas)
            return estado.SkipWithError("load failed");
        benchmark::DoNotOptimize(m.fNumFilas());
    }
}

void BM_Cruda(benchmark::State& estado) {
    QString sql;
    QVariantList valores;
    pMontaSQL(fHojaComprasMedica(), clsFiltroHoja(), sql, valores);
    pLecturaCruda(estado, gConFiches(), sql, valores);
}

}  // namespace

BENCHMARK(BM_Cruda)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Rejilla)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return fEjecutaRazon(argc, argv, fPrepara, "BM_Rejilla", "BM_Cruda",
                         "medicine purchases sheet grid with its medicine join, 50,000 rows / raw read", 2.0);
}
