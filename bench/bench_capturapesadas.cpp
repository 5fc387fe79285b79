// Speed of the weighing capture of many animals (SQLite), each beside a raw baseline in the
// same run:
// - "Toda la Granja" over five farms of 20,000 animals each (100,000 in all): the capture
//   grid filled through fLlenaCaptura (each farm read through its own handle, the model loaded,
//   the animals of earlier farms passed over), beside the same query run on each farm's file by
//   raw sqlite3 steps reading every column (target at most 2x);
// - the mass weighing dialog's save of 10,000 ticked animals: the animals present on the date,
//   the share and the bulk insert under one code, beside a first raw baseline of the same rows by
//   a raw prepared insert in one transaction (which leaves out the read of the present animals,
//   the existing-weighing check, the code and the share) and a second doing the save's whole
//   work by the sqlite3 library alone, its rows checked to be the save's (target at most 3x).
//   With PRADOMAR_BENCH_PG, the same save on the server's farm 99 of 20,000 animals (written by
//   the server from a series) beside the same rows by one plain libpq insert in one transaction
//   (target at most 4x);
// - how the mass weighing's save grows with the farm (CrecimientoBench.h), on farm 1, beside both
//   raw baselines.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlDriver>
#include <QSqlQuery>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CrecimientoBench.h"
#include "GranjasBench.h"
#include "CrudoPg.h"
#include "CrudoSqlite.h"
#include "InformeRazon.h"
#include "LecturaCruda.h"
#include "clsDatosPrueba.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "feeding/CapturaPesadas.h"
#include "feeding/clsPesadas.h"
#include "framework/ui/DialogosNucleo.h"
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

QVector<clsPesadas> fMarcados(const QString& farm = S("01")) {
    QVector<clsPesadas> r;
    for (int i = 0; i < kMarcados; ++i) {
        clsPesadas p;
        p.mIdExp = farm;
        p.mCodAnimal = fCodigoBench(1, i);
        p.mLote = fCorralBench(i);
        r << p;
    }
    return r;
}

// The mass weighing dialog's save on `fecha`: the animals present on the date (mode "A", narrowed
// to the ticked ones' pen range by no criterion), the share, the bulk insert.
bool fPesadaDialogo(const QVector<clsPesadas>& marcados, const QDate& fecha, QString& error) {
    clsCriterioCaptura criterio;
    criterio.sql = S(" and H.Alta_Baja = ?");
    criterio.valores = {S("A")};
    QStringList presentes;
    if (!fAnimalesPresentes(S("A"), fecha, criterio, presentes, error)) return false;
    QVector<clsPesadas> elementos = marcados;
    if (fRepartePesada(elementos, presentes, fecha.toString(S("dd/MM/yyyy")), 8000000) != kMarcados) {
        error = S("share");
        return false;
    }
    clsPesadas p;
    clsAvisos avisos;
    if (!p.fPesadas(elementos) || !p.pInsertaPesadaMasiva(elementos, fPreguntasDialogo(), avisos)) {
        error = S("bulk insert failed");
        return false;
    }
    return true;
}

void pPesadaDialogo(benchmark::State& estado, const QVector<clsPesadas>& marcados) {
    int dia = 0;
    for (auto _ : estado) {
        QString error;
        if (!fPesadaDialogo(marcados, QDate(2025, 1, 1).addDays(dia++), error))
            return estado.SkipWithError(qPrintable(error));
    }
}

void BM_PesadaDialogo(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    pPesadaDialogo(estado, fMarcados());
}

// The same rows by a raw prepared insert on `fecha`, in one transaction.
bool fInsercionCruda(const QVector<clsPesadas>& marcados, const QDate& dia) {
    clsConexionBD& con = gConFiches();
    const QVariant fecha = fValorParaBD(MotorBD::SQLite, dia);
    con.fIniciaTransaccion();
    QSqlQuery q(con.fBaseQt());
    q.prepare(con.fCalifica(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                              "VALUES (?, ?, ?, ?, '', '0001', ?)")));
    bool bien = true;
    for (const clsPesadas& e : marcados) {
        q.bindValue(0, e.mIdExp);
        q.bindValue(1, e.mCodAnimal);
        q.bindValue(2, fecha);
        q.bindValue(3, 400.0);
        q.bindValue(4, e.mLote);
        if (!q.exec()) bien = false;
    }
    con.fConfirmaTransaccion();
    return bien;
}

void BM_InsercionCruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    const QVector<clsPesadas> marcados = fMarcados();
    int dia = 1000;
    for (auto _ : estado)
        if (!fInsercionCruda(marcados, QDate(2025, 1, 1).addDays(dia++))) estado.SkipWithError("insert failed");
}

// The ticked animals as plain texts, their code and pen, for the raw statements below.
const std::vector<std::pair<std::string, std::string>>& fMarcadosCrudos() {
    static const std::vector<std::pair<std::string, std::string>> r = [] {
        std::vector<std::pair<std::string, std::string>> v;
        for (int i = 0; i < kMarcados; ++i) v.emplace_back(fCodigoBench(1, i).toStdString(), fCorralBench(i).toStdString());
        return v;
    }();
    return r;
}

// The date as the farm file keeps it.
std::string fFechaCruda(const QDate& d) { return d.toString(S("yyyy-MM-dd")).toStdString() + " 00:00:00"; }

// The save's whole work by the sqlite3 library alone on the farm connection's handle, on `dia`:
// the animals present on the day under the window's criteria (the statement the save reads them
// with), the ticked ones' weighings of the day already stored, the next weighing code, the total's
// share among every present animal (ticked or not) and a row for each ticked one present, in one
// transaction. False when a step fails or a weighing of the day is already stored (the bench's days
// are new).
bool fPesadaCruda(const QDate& dia, std::string* error = nullptr) {
    constexpr double kTotal = 8000000;
    const std::vector<std::pair<std::string, std::string>>& marcados = fMarcadosCrudos();
    const std::string fecha = fFechaCruda(dia), manana = fFechaCruda(dia.addDays(1));
    clsCrudoSqlite c(fSqliteDe(gConFiches()));
    const int presentes = c.fPrepara(
        "SELECT DISTINCT H.Codigo FROM HistGana H LEFT JOIN Lotes L ON L.Codigo = H.NumLote WHERE H.IdExp = ? AND "
        "H.Alta_Baja = 'A' AND H.FechaAlta < ? AND EXISTS (SELECT 1 FROM Ganado G WHERE G.Codigo = H.Codigo AND G.IdExp = "
        "H.IdExp) and H.Alta_Baja = ? ORDER BY 1");
    const int guardadas = c.fPrepara(
        "SELECT CodAnimal, Cod FROM Pesadas WHERE CodAnimal IN (SELECT value FROM json_each(?)) AND IdExp = ? AND Fecha = ?");
    const int mayor = c.fPrepara("SELECT MAX(Cod) FROM Pesadas");
    const int inserta = c.fPrepara(
        "INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES ('01', ?, ?, ?, '', ?, ?)");
    std::unordered_map<std::string, size_t> porCodigo;
    porCodigo.reserve(marcados.size());
    clsListaJson json;
    for (size_t i = 0; i < marcados.size(); ++i) {
        porCodigo.emplace(marcados[i].first, i);
        json.pAnade(marcados[i].first);
    }
    const std::string lista = json.fTexto();
    // the present animals: how many share the total, and which ticked ones weigh
    std::vector<char> pesa(marcados.size(), 0);
    size_t cuantos = 0;
    c.fFilas(presentes, {"01", manana, "A"}, [&](sqlite3_stmt* s) {
        ++cuantos;
        const auto it = porCodigo.find(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        if (it != porCodigo.end()) pesa[it->second] = 1;
    });
    bool hayGuardadas = false;
    c.fFilas(guardadas, {lista, "01", fecha}, [&](sqlite3_stmt*) { hayGuardadas = true; });
    c.fEjecuta("BEGIN IMMEDIATE");
    int ultimo = 0;
    c.fFilas(mayor, {}, [&](sqlite3_stmt* s) { ultimo = sqlite3_column_int(s, 0); });
    char codigo[16];
    std::snprintf(codigo, sizeof codigo, "%04d", ultimo + 1);
    const double parte = cuantos ? kTotal / double(cuantos) : 0;
    for (size_t i = 0; i < marcados.size() && c.fBien(); ++i)
        if (pesa[i]) c.fPaso(inserta, {marcados[i].first, fecha, parte, codigo, marcados[i].second});
    const bool bien = c.fBien() && !hayGuardadas && cuantos > 0;
    if (error) *error = !c.fBien() ? c.fError() : hayGuardadas ? "a weighing of the day already stored" : "";
    c.fEjecuta(bien ? "COMMIT" : "ROLLBACK");
    return bien;
}

// Every column of the farm's weighings of `dia`, in order.
std::vector<std::string> fPesadasDelDia(const QDate& dia) {
    return clsCrudoSqlite::fFilasTexto(fSqliteDe(gConFiches()),
                                       "SELECT * FROM Pesadas WHERE IdExp = '01' AND Fecha = ? ORDER BY CodAnimal, Lote",
                                       {fFechaCruda(dia)});
}

// The whole work's raw statements, once their rows have been found to be the save's own: the save
// and they run on the same day, each on a day with no weighings, and every column of every row
// compared.
void BM_PesadaCruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    const QDate prueba(2030, 1, 1);
    const auto quita = [&] {
        gConFiches().fEjecuta(S("DELETE FROM Pesadas WHERE IdExp = '01' AND Fecha = ?"),
                              {fValorParaBD(MotorBD::SQLite, prueba)});
    };
    quita();
    QString errorPrograma;
    std::string error;
    if (!fPesadaDialogo(fMarcados(), prueba, errorPrograma)) return estado.SkipWithError(qPrintable(errorPrograma));
    const std::vector<std::string> delPrograma = fPesadasDelDia(prueba);
    quita();
    if (!fPesadaCruda(prueba, &error)) return estado.SkipWithError(error.c_str());
    const std::vector<std::string> crudas = fPesadasDelDia(prueba);
    quita();
    if (delPrograma.size() != size_t(kMarcados) || crudas != delPrograma)
        return estado.SkipWithError("the raw statements' weighings are not the save's");
    int dia = 2000;
    for (auto _ : estado)
        if (!fPesadaCruda(QDate(2025, 1, 1).addDays(dia++), &error)) return estado.SkipWithError(error.c_str());
}

// The weighings of the growth's runs, all on one day of their own, taken away before each.
const QDate kDiaCrecida(2031, 1, 1);

bool fQuitaPesadasCrecida() {
    return gConFiches().fEjecuta(S("DELETE FROM Pesadas WHERE Fecha >= ? AND IdExp = '01'"),
                                 {fValorParaBD(MotorBD::SQLite, kDiaCrecida)});
}

// ---- the server ----

// Farm 99 on the server: the census and entry lines of fLlenaGranjaBench's farm 1, written by
// the server from a series.
bool fLlenaServidor() {
    clsCrudoPg pg(fPgDe(gConFiches()));
    const std::string animales = " FROM (SELECT i, 'ES1' || lpad(i::text, 10, '0') AS c, DATE '2020-01-01' + i % 1400 AS a, "
                                 "lpad((i % 50)::text, 2, '0') AS l FROM generate_series(0, " +
                                 std::to_string(kPorGranja - 1) + ") AS i) AS x";
    pg.fEjecuta("BEGIN");
    pg.fEjecuta((fSqlPg("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, FechaAlt, NumLote, PesoCompra) ") +
                 "SELECT c, right(c, 4), '99', 'M', a, l, 0" + animales)
                    .c_str());
    pg.fEjecuta((fSqlPg("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, Fecha, FechaAlta, GuiaAlta, "
                        "NumLote, Sexo, Raza, Procedencia, NumAbre, FecNac, PesoCompra) ") +
                 "SELECT 1, i + 1, c, '99', 'A', a, a, 'G' || (i / 100), l, 'M', lpad((i % 20)::text, 2, '0'), "
                 "lpad((i % 10)::text, 2, '0'), right(c, 4), a - 300, 0" + animales)
                    .c_str());
    pg.fEjecuta("COMMIT");
    for (const char* t : {"Ganado", "HistGana"}) pg.fEjecuta(fSqlPg((std::string("ANALYZE ") + t).c_str()).c_str());
    if (!pg.fBien()) std::fprintf(stderr, "server farm: %s\n", pg.fError().c_str());
    return pg.fBien();
}

void BM_PesadaDialogoPg(benchmark::State& estado) {
    if (!fServidorLleno(fLlenaServidor)) return estado.SkipWithError("no server session");
    pPesadaDialogo(estado, fMarcados(S("99")));
}

// The same 10,000 rows by one insert of the ticked animals, from a series.
void BM_CrudoPg(benchmark::State& estado) {
    if (!fServidorLleno(fLlenaServidor)) return estado.SkipWithError("no server session");
    int dia = 1000;
    pCrudoPg(estado, [] {}, [&](clsCrudoPg& pg) {
        const std::string fecha = QDate(2025, 1, 1).addDays(dia++).toString(S("yyyy-MM-dd")).toStdString();
        pg.fEjecuta((fSqlPg("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) ") +
                     "SELECT '99', 'ES1' || lpad(i::text, 10, '0'), '" + fecha + "', 400, '', '0001', lpad((i % 50)::text, "
                     "2, '0') FROM generate_series(0, " + std::to_string(kMarcados - 1) + ") AS i")
                        .c_str());
    });
}

}  // namespace

BENCHMARK(BM_TodaLaGranja)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ConsultaCruda)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PesadaDialogo)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InsercionCruda)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PesadaCruda)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos sin;
    pInstalaMensajes(&sin);
    clsMedidaCrecida crecida{"mass weighing of 10,000 ticked animals", fQuitaPesadasCrecida,
                             [] {
                                 static const QVector<clsPesadas> marcados = fMarcados();
                                 QString error;
                                 const bool bien = fPesadaDialogo(marcados, kDiaCrecida, error);
                                 if (!bien) std::fprintf(stderr, "%s\n", qPrintable(error));
                                 return bien;
                             },
                             [] {
                                 static const QVector<clsPesadas> marcados = fMarcados();
                                 return fInsercionCruda(marcados, kDiaCrecida);
                             }};
    crecida.crudoEntero = [] {
        std::string error;
        const bool bien = fPesadaCruda(kDiaCrecida, &error);
        if (!bien) std::fprintf(stderr, "%s\n", error.c_str());
        return bien;
    };
    pRegistraCrecimiento(fPrepara, S("01"), crecida);
    // after the embedded back-end: the session moves to the server's farm
    if (fHayServidorBench()) {
        benchmark::RegisterBenchmark("BM_PesadaDialogoPg", BM_PesadaDialogoPg)->Unit(benchmark::kMillisecond)->Iterations(5);
        benchmark::RegisterBenchmark("BM_CrudoPg", BM_CrudoPg)->Unit(benchmark::kMillisecond)->Iterations(5);
    }
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("\"Toda la Granja\", 5 farms of 20,000 animals / raw query: %.2fx (target <= 2x)\n",
                informe.fRazon("BM_TodaLaGranja", "BM_ConsultaCruda"));
    std::printf("mass weighing of 10,000 ticked animals / first raw baseline, the same rows by prepared inserts "
                "(without the read of the animals present, the existing-weighing check, the code or the share): %.2fx\n",
                informe.fRazon("BM_PesadaDialogo", "BM_InsercionCruda"));
    std::printf("mass weighing of 10,000 ticked animals / raw sqlite3 statements doing the save's whole work: %.2fx "
                "(target <= 3.0x)\n",
                informe.fRazon("BM_PesadaDialogo", "BM_PesadaCruda"));
    const double servidor = informe.fRazon("BM_PesadaDialogoPg", "BM_CrudoPg");
    if (servidor > 0)
        std::printf("mass weighing of 10,000 ticked animals on the server / raw libpq insert of the same rows: %.2fx "
                    "(target <= 4x)\n", servidor);
    pImprimeCrecimiento();
    pCierraServidorBench();
    fDatosGranjasBench().reset();  // the session and the data folder go before the application
    return 0;
}
