// Speed of the fertilisation register's grid (SQLite): 20,000 lines of the farm read by the
// consultation's query into the grid's model (texts, the doses' numbers, the dates' days)
// beside the raw read of the same rows by sqlite3 steps reading every column.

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
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsModeloReport.h"
#include "registers/RegistroFertilizacion.h"

namespace {

constexpr int kLineas = 20000;
QString S(const char* t) { return QString::fromUtf8(t); }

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
    UnidadTrabajo unidad(f);
    QSqlQuery q(f.fBaseQt());
    q.prepare(f.fCalifica(S("INSERT INTO RegFerti (Prov, Mun, Agre, Zona, Pol, Par, Rec, Cultivo, Secano, Superficie, "
                            "FechaSie, Tiseao, Doseao, Feseao, Ticoao, Docoao, Fecoao, Tiseam, Doseam, Feseam, Ticoam, "
                            "Docoam, Fecoam, IdExp) VALUES (?, ?, '0', '0', ?, ?, ?, ?, ?, ?, ?, 'EB', ?, ?, 'PP', ?, ?, "
                            "'15-15-15', ?, ?, '8-24-8', ?, ?, '99')")));
    static const char* const cultivos[] = {"TRIGO", "CEBADA", "MAIZ", "AVENA", "ALFALFA", "GIRASOL"};
    for (int i = 1; i <= kLineas; ++i) {
        const QDate d = QDate(2010, 1, 1).addDays(i % 3000);
        const QVariantList v = {QString::number(24 + i % 3), QString::number(i % 300), QString::number(i % 50),
                                QString::number(i % 99999), QString::number(i % 40), S(cultivos[i % 6]),
                                i % 2 ? S("S") : S("R"), 1.5 + i % 20, d, 20000.0 + i % 7, d.addDays(-10),
                                15000.0 + i % 5, d.addDays(40), 300.0 + i % 9, d.addDays(-5), 150.0 + i % 3, d.addDays(60)};
        for (int k = 0; k < v.size(); ++k) q.bindValue(k, fValorParaBD(MotorBD::SQLite, v[k]));
        if (!q.exec()) return false;
    }
    bien = unidad.fConfirma();
    return bien;
}

void BM_Rejilla(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsModeloReport m;
    pPonCabecerasRegFerti(m);
    int n = 0;
    QString error;
    for (auto _ : estado) {
        if (!fCargaRegFerti(m, clsFiltroRegFerti(), n, error) || n != kLineas) estado.SkipWithError("load failed");
        benchmark::DoNotOptimize(m.fNumFilas());
    }
}

void BM_Cruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    QString sql;
    QVariantList valores;
    pCargaRegFerti(clsFiltroRegFerti(), sql, valores);
    clsConexionBD& f = gConFiches();
    const QByteArray texto = f.fCalifica(sql).toUtf8();
    sqlite3* db = *static_cast<sqlite3**>(f.fBaseQt().driver()->handle().data());
    for (auto _ : estado) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, texto.constData(), -1, &s, nullptr) != SQLITE_OK) return estado.SkipWithError("prepare");
        for (int i = 0; i < valores.size(); ++i) fEnlazaSqlite(s, i + 1, valores[i]);
        const int columnas = sqlite3_column_count(s);
        long long bytes = 0;
        while (sqlite3_step(s) == SQLITE_ROW)
            for (int c = 0; c < columnas; ++c) {
                sqlite3_column_text(s, c);
                bytes += sqlite3_column_bytes(s, c);
            }
        sqlite3_finalize(s);
        benchmark::DoNotOptimize(bytes);
    }
}

}  // namespace

BENCHMARK(BM_Cruda)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Rejilla)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("fertilisation register grid, 20,000 lines / raw read: %.2fx\n", informe.fRazon("BM_Rejilla", "BM_Cruda"));
    pCierraSesionPrueba();
    gDatos.reset();
    return 0;
}
