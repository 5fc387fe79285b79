// The origin-of-means consultation's grid of 20,000 lines, each with its four names (the
// product's and the manufacturer's descriptions, the supplier's name and CIF; each master code
// looked up once per load), beside one raw read of the same rows joined with the three masters
// through the sqlite3 library (target at most 3x).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDate>

#include "SesionBench.h"
#include "common/Globales.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsModeloReport.h"
#include "registers/RegistrosCampo.h"
#include "platform/TextoFuente.h"

namespace {

constexpr int kLineas = 20000, kCodigos = 40;
QString fCodigo(const char* letra, int i) { return S(letra) + QString::number(i % kCodigos); }

bool fPrepara() {
    if (!fSesionBench()) return false;
    clsConexionBD& t = gConTablas();
    for (int i = 0; i < kCodigos; ++i)
        if (!t.fEjecuta(S("INSERT INTO Producto (Codigo, Descripcion) VALUES (?, ?)"), {fCodigo("", i), S("PRODUCTO ") + QString::number(i)}) ||
            !t.fEjecuta(S("INSERT INTO Fabricante (Codigo, Descripcion) VALUES (?, ?)"), {fCodigo("F", i), S("FABRICANTE ") + QString::number(i)}) ||
            !t.fEjecuta(S("INSERT INTO Proveedor (Codigo, Nombre, CIF) VALUES (?, ?, ?)"),
                        {fCodigo("P", i), S("PROVEEDOR ") + QString::number(i), S("B%1").arg(i, 8, 10, QLatin1Char('0'))}))
            return false;
    clsConexionBD& f = gConFiches();
    UnidadTrabajo u(f);
    for (int i = 0; i < kLineas; ++i)
        if (!f.fEjecutaEnCache(S("INSERT INTO OriMed (Fecha, Orden, Producto, Cantidad, Fabricante, Proveedor, IdExp) "
                                 "VALUES (?, ?, ?, ?, ?, ?, '99')"),
                               {QDate(2010, 1, 1).addDays(i % 700), S("O%1").arg(i, 6, 10, QLatin1Char('0')),
                                fCodigo("", i), 1.5 * (i % 100), fCodigo("F", i / 3), fCodigo("P", i / 7)}))
            return false;
    return u.fConfirma();
}

void BM_Rejilla(benchmark::State& estado) {
    clsModeloReport m;
    pPonCabecerasMovimiento(RegistroMovimiento::OriMed, m);
    clsFiltroRegistroCampo filtro;
    filtro.campos = QStringList(OriMed::NumFiltros, QString());
    for (auto _ : estado) {
        int n = 0;
        QString error;
        if (!pRefrescaMovimiento(RegistroMovimiento::OriMed, m, filtro, n, error) || m.fNumFilas() != kLineas ||
            m.fTexto(0, OriMed::CCIF).isEmpty())
            estado.SkipWithError("the grid did not load");
    }
}

// The raw baseline: the same rows with the three masters joined, read in one query, the texts of
// the cells made as the grid shows them.
void BM_Directo(benchmark::State& estado) {
    sqlite3* db = fAbreDirecto();
    const char* kConsulta =
        "SELECT L.Fecha, L.Orden, L.Producto, L.Cantidad, L.Fabricante, L.Proveedor, P.Descripcion, F.Descripcion, "
        "V.Nombre, V.CIF FROM OriMed L LEFT JOIN Producto P ON P.Codigo = L.Producto LEFT JOIN Fabricante F ON "
        "F.Codigo = L.Fabricante LEFT JOIN Proveedor V ON V.Codigo = L.Proveedor WHERE L.Orden <> '' AND L.IdExp = '99' "
        "ORDER BY L.Fecha, L.Orden, L.Producto";
    const auto texto = [](sqlite3_stmt* q, int c) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(q, c));
        return t ? QString::fromUtf8(t) : QString();
    };
    for (auto _ : estado) {
        QVector<QStringList> filas;
        filas.reserve(kLineas);
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db, kConsulta, -1, &q, nullptr);
        while (sqlite3_step(q) == SQLITE_ROW)
            filas.append({texto(q, 0).left(10), texto(q, 1), texto(q, 2).leftJustified(4) + S(" ") + texto(q, 6),
                          QString::number(sqlite3_column_double(q, 3)), texto(q, 4) + S(" ") + texto(q, 7),
                          texto(q, 5) + S(" ") + texto(q, 8), texto(q, 9)});
        sqlite3_finalize(q);
        if (filas.size() != kLineas) estado.SkipWithError("the raw read differs");
    }
    sqlite3_close(db);
}

}  // namespace

BENCHMARK(BM_Rejilla)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return fEjecutaRazon(argc, argv, fPrepara, "BM_Rejilla", "BM_Directo",
                         "origin-of-means grid of 20,000 lines, four names a row / one joined raw read", 3.0);
}
