// The dam card loading a dam with 200 services: her fields with the names of their codes, the
// calvings grid with its means, her premium and sanitation date lists; beside a raw pass of the
// sqlite3 library that reads the same rows (the names, the services with their type, the dates).
// Prints the ratio (target <= 2x).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QSqlQuery>
#include <cstdio>

#include "InformeRazon.h"
#include "SesionBench.h"
#include "breeding/ui/frmMadres.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/TextoFuente.h"

namespace {

// Serves both to create the HistPartos rows and to check the result: the grid must hold exactly
// this many rows, and the raw pass must read at least this many cells.
constexpr int kServicios = 200;
constexpr int kFechas = 20;

// Stops at the first statement that fails and returns false, before fConfirma is reached. The
// lookup tables are written through gConTablas, outside the unit; the dam and her rows go through
// gConFiches, inside it.
bool fPrepara() {
    if (!fSesionBench()) return false;
    clsConexionBD& t = gConTablas();
    // Emptied first, so that the row inserted below is the only one each table holds and the codes
    // '01', 'P1', 'L1', 'RT' and 'TA' lead to one name each.
    for (const char* tabla : {"Razas", "Procedencias", "Lotes", "RazaTra", "TipoAnimal"})
        if (!t.fEjecuta(S("DELETE FROM ") + S(tabla))) return false;
    for (const char* sql : {"INSERT INTO Razas (Codigo, Nombre) VALUES ('01', 'RETINTA')",
                            "INSERT INTO Procedencias (Codigo, Nombre) VALUES ('P1', 'FERIA')",
                            "INSERT INTO Lotes (Codigo, Nombre) VALUES ('L1', 'NAVE')",
                            "INSERT INTO RazaTra (Codigo, Nombre) VALUES ('RT', 'CRUCE')",
                            "INSERT INTO TipoAnimal (Codigo, Nombre) VALUES ('TA', 'NODRIZA')"})
        if (!t.fEjecuta(S(sql))) return false;
    clsConexionBD& con = gConFiches();
    UnidadTrabajo u(con);
    if (!con.fEjecuta(S("INSERT INTO CabMadres (Codigo, FechaNac, Raza, FecAlta, DSOA, Procedencia, Lote, NumAbre, "
                        "Sexo, MadeSN, FecUltParto, IdExp, RazaTrabajo, TipoAnimal, SaneamientoSN, PrimaSN) VALUES "
                        "('ES01', ?, '01', ?, 'G1', 'P1', 'L1', '0001', 'H', 'S', ?, '99', 'RT', 'TA', 'S', 'S')"),
                      {QDate(2000, 1, 1), QDate(2001, 1, 1), QDate(2000, 1, 1)}))
        return false;
    for (int i = 0; i < kServicios; ++i) {
        // Services lie 40 days apart, so no two share a FecCubricion and the raw query's
        // descending order is unambiguous: i = 0 gives 2001-01-01 and i = 3 gives 2001-05-01. That
        // fourth service gets type '01' (3 is odd), Estado 'N' (3 is a multiple of 3) and Vivos 2.
        const QDate cubricion = QDate(2001, 1, 1).addDays(40 * i);
        if (!con.fEjecuta(S("INSERT INTO HistPartos (NumMadre, FecCubricion, TipoCubricion, FecParto, FecControl, "
                            "Estado, Vivos, Muertos, Adoptados, Retirados, IdExp) VALUES ('ES01', ?, ?, ?, ?, ?, ?, 0, "
                            "0, 0, '99')"),
                          {cubricion, i % 2 ? S("01") : S("02"), cubricion.addDays(283), cubricion.addDays(80),
                           i % 3 ? S("S") : S("N"), 1 + i % 2}))
            return false;
    }
    for (int i = 0; i < kFechas; ++i)
        if (!con.fEjecuta(S("INSERT INTO LinPrima (Codigo, NumAbre, FecPrima, IdExp) VALUES ('ES01', '0001', ?, '99')"),
                          {QDate(2001, 2, 1).addYears(i)}) ||
            !con.fEjecuta(S("INSERT INTO LinSanea (Codigo, NumAbre, FecSanea, IdExp) VALUES ('ES01', '0001', ?, '99')"),
                          {QDate(2001, 3, 1).addYears(i)}))
            return false;
    return u.fConfirma();
}

// Returns a reference to the pointer so that main can set it. It owns nothing: the form is a local
// of main, and the pointer stays null until main assigns it, so the benchmark may only run after
// that.
frmMadres*& fFicha() {
    static frmMadres* f = nullptr;
    return f;
}

void BM_CargaFicha(benchmark::State& estado) {
    frmMadres* f = fFicha();
    for (auto _ : estado) {
        f->LPCargaDatos();
        // The exact comparison also catches a reload that adds to the rows of the load before,
        // which would leave 400 rows after two loads.
        if (f->elGrid->fModelo()->fNumFilas() != kServicios) estado.SkipWithError("the grid did not fill");
    }
}

// The raw baseline: the four names the load shows (the origin's waits until its field is
// left), the services with their type's description, and both date lists, through prepared
// sqlite3 statements on the same files.
void BM_Directo(benchmark::State& estado) {
    // Opened once outside the loop, so the cost of opening is not in the measured time, while each
    // iteration does prepare its statements again.
    sqlite3* db = fAbreDirecto();
    const char* const consultas[] = {
        "SELECT Nombre FROM Razas WHERE Codigo = '01'",
        "SELECT Nombre FROM Lotes WHERE Codigo = 'L1'",
        "SELECT Nombre FROM RazaTra WHERE Codigo = 'RT'",
        "SELECT Nombre FROM TipoAnimal WHERE Codigo = 'TA'",
        "SELECT H.FecCubricion, H.TipoCubricion, T.Descripcion, H.FecControl, H.Estado, H.FecParto, H.Vivos, "
        "H.Muertos, H.Adoptados, H.Retirados, H.FecAborto FROM HistPartos H LEFT JOIN TipoCubricion T ON "
        "T.Codigo = H.TipoCubricion WHERE H.NumMadre = 'ES01' AND H.IdExp = '99' ORDER BY H.FecCubricion DESC",
        "SELECT FecPrima FROM LinPrima WHERE Codigo = 'ES01' AND IdExp = '99' ORDER BY FecPrima",
        "SELECT FecSanea FROM LinSanea WHERE Codigo = 'ES01' AND IdExp = '99' ORDER BY FecSanea",
    };
    for (auto _ : estado) {
        long celdas = 0;
        for (const char* sql : consultas) {
            sqlite3_stmt* q = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &q, nullptr) != SQLITE_OK) {
                estado.SkipWithError(sqlite3_errmsg(db));
                break;
            }
            // A NULL cell yields a null pointer and is not counted. Without services the count
            // could reach only 4 names + 20 + 20 dates = 44, well under the 200 tested below.
            while (sqlite3_step(q) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(q); ++c)
                    if (sqlite3_column_text(q, c)) ++celdas;
            sqlite3_finalize(q);
        }
        if (celdas < kServicios) estado.SkipWithError("the raw reads found no services");
        benchmark::DoNotOptimize(celdas);
    }
    sqlite3_close(db);
}

}  // namespace

BENCHMARK(BM_CargaFicha)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_Directo)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform plugin on construction; a value already
    // set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    if (!fPrepara()) {
        std::fprintf(stderr, "the farm could not be prepared\n");
        return 1;
    }
    frmMadres ficha;
    // The code is set before pCarga, and this call comes before the runs, so the benchmark times
    // LPCargaDatos on a form already built.
    ficha.mCodMad = S("ES01");
    ficha.pCarga();
    fFicha() = &ficha;
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe("BM_CargaFicha", "BM_Directo");
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.pImprime("dam card with 200 services / raw sqlite3 reads", 2);
    return 0;
}
