// Speed of the weighing capture of many animals (SQLite), each beside a raw baseline in the
// same run:
// - "Toda la Granja" over five farms of 20,000 animals each (100,000 in all): the capture
//   grid filled through fLlenaCaptura (each farm read through its own handle, the model loaded,
//   the animals of earlier farms passed over), beside the same query run on each farm's file by
//   raw sqlite3 steps reading every column (target at most 2x);
// - the mass weighing dialog's save of 10,000 ticked animals: the animals present on the date,
//   the share and the bulk insert under one code, beside the same rows by a raw prepared insert
//   in one transaction (target at most 3x).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlDriver>
#include <QSqlQuery>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

#include "GranjasBench.h"
#include "InformeRazon.h"
#include "LecturaCruda.h"
#include "clsDatosPrueba.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "feeding/CapturaPesadas.h"
#include "feeding/clsPesadas.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsModeloReport.h"
#include "platform/TextoFuente.h"

namespace {

constexpr int kPorGranja = 20000, kGranjas = 5, kMarcados = 10000;

class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

bool fPrepara() {
    return fPreparaGranjasBench(kGranjas, kPorGranja, [] {
        clsConexionBD& t = gConTablas();
        for (int i = 0; i < 50; ++i) {
            const QString c = fCorralBench(i);
            for (const char* tabla : {"Razas", "Procedencias", "Lotes"}) {
                t.fEjecuta(S("DELETE FROM ") + S(tabla) + S(" WHERE Codigo = ?"), {c});
                t.fEjecuta(S("INSERT INTO ") + S(tabla) + S(" (Codigo, Nombre) VALUES (?, ?)"), {c, S(tabla) + S(" ") + c});
            }
        }
        return true;
    });
}

clsFiltroCaptura fFiltro() {
    clsFiltroCaptura f;
    f.todaLaGranja = true;
    f.hoy = QDate(2024, 6, 15);
    return f;
}

std::unique_ptr<clsModeloReport> fModelo() {
    auto m = std::make_unique<clsModeloReport>();
    for (int c = 0; c < CeldaCaptura::Total; ++c) m->fAnadeColumna(QString::number(c), 1000);
    m->pColumnaCasilla(CeldaCaptura::Marca);
    m->pAgrupa(CeldaCaptura::Explotacion);
    return m;
}

void BM_TodaLaGranja(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    std::unique_ptr<clsModeloReport> modelo = fModelo();
    clsCriterioCaptura criterio;
    QString error;
    for (auto _ : estado) {
        if (!fLlenaCaptura(fFiltro(), *modelo, criterio, error)) estado.SkipWithError(qPrintable(error));
        if (modelo->fNumFilas() != kPorGranja * kGranjas) estado.SkipWithError("rows missing");
    }
}

// The same query on each farm's file, raw sqlite3 steps reading every column as text.
void BM_ConsultaCruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    for (auto _ : estado) {
        long long bytes = 0;
        for (int g = 1; g <= kGranjas; ++g) {
            clsVisitaExplotacion v;
            clsConexionBD* con = &gConFiches();
            if (g > 1) {
                if (!v.fAbre(fGranjaBench(g))) return estado.SkipWithError("farm");
                con = &v.fConexion();
            }
            QString sql;
            QVariantList valores;
            clsCriterioCaptura c;
            pCargaAnimalesCaptura(fFiltro(), *con, fGranjaBench(g), sql, valores, c);
            const long long leidos = fLecturaCruda(*con, sql, valores);
            if (leidos < 0) return estado.SkipWithError(sqlite3_errmsg(fSqliteDe(*con)));
            bytes += leidos;
        }
        benchmark::DoNotOptimize(bytes);
    }
}

QVector<clsPesadas> fMarcados() {
    QVector<clsPesadas> r;
    for (int i = 0; i < kMarcados; ++i) {
        clsPesadas p;
        p.mIdExp = S("01");
        p.mCodAnimal = fCodigoBench(1, i);
        p.mLote = fCorralBench(i);
        r << p;
    }
    return r;
}

// The mass weighing dialog's save: the animals present on the date (mode "A", narrowed to the
// ticked ones' pen range by no criterion), the share, the bulk insert.
void BM_PesadaDialogo(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    const QVector<clsPesadas> marcados = fMarcados();
    clsCriterioCaptura criterio;
    criterio.sql = S(" and H.Alta_Baja = ?");
    criterio.valores = {S("A")};
    int dia = 0;
    for (auto _ : estado) {
        const QDate fecha = QDate(2025, 1, 1).addDays(dia++);
        QStringList presentes;
        QString error;
        if (!fAnimalesPresentes(S("A"), fecha, criterio, presentes, error)) return estado.SkipWithError(qPrintable(error));
        QVector<clsPesadas> elementos = marcados;
        if (fRepartePesada(elementos, presentes, fecha.toString(S("dd/MM/yyyy")), 8000000) != kMarcados)
            return estado.SkipWithError("share");
        clsPesadas p;
        if (!p.fPesadas(elementos) || !p.pInsertaPesadaMasiva(elementos)) estado.SkipWithError("bulk insert failed");
    }
}

void BM_InsercionCruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    const QVector<clsPesadas> marcados = fMarcados();
    clsConexionBD& con = gConFiches();
    int dia = 1000;
    for (auto _ : estado) {
        const QVariant fecha = fValorParaBD(MotorBD::SQLite, QDate(2025, 1, 1).addDays(dia++));
        con.fIniciaTransaccion();
        QSqlQuery q(con.fBaseQt());
        q.prepare(con.fCalifica(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                                  "VALUES (?, ?, ?, ?, '', '0001', ?)")));
        for (const clsPesadas& e : marcados) {
            q.bindValue(0, e.mIdExp);
            q.bindValue(1, e.mCodAnimal);
            q.bindValue(2, fecha);
            q.bindValue(3, 400.0);
            q.bindValue(4, e.mLote);
            if (!q.exec()) estado.SkipWithError("insert failed");
        }
        con.fConfirmaTransaccion();
    }
}

}  // namespace

BENCHMARK(BM_TodaLaGranja)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ConsultaCruda)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PesadaDialogo)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InsercionCruda)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos sin;
    pInstalaMensajes(&sin);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("\"Toda la Granja\", 5 farms of 20,000 animals / raw query: %.2fx (target <= 2x)\n",
                informe.fRazon("BM_TodaLaGranja", "BM_ConsultaCruda"));
    std::printf("mass weighing of 10,000 ticked animals / raw prepared inserts: %.2fx (target <= 3x)\n",
                informe.fRazon("BM_PesadaDialogo", "BM_InsercionCruda"));
    fDatosGranjasBench().reset();  // the session and the data folder go before the application
    return 0;
}
