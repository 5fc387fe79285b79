// Cost of a transfer between farms: fTraspasaExplotacion of a document of 1,000 animals, each
// with two weighings, two feed rows and a pen period (target under 1 s), beside the same rows
// copied by raw prepared statements of the sqlite3 library in one transaction over both files; and
// the transfer again between two farms that already hold 10,000 and 100,000 other animals each
// (census rows and register-book lines), whose time should not grow with the farms (target:
// within 1.3x of the empty farms): the sizes over several rounds, each also without the disk's
// wait (CrecimientoBench.h).
// With PRADOMAR_BENCH_PG the same transfer between two farms of a server, beside raw libpq
// statements over both farm schemas, one per animal and table, and the fewest (one a table); then
// the rounds over the server farms' sizes, the first raw libpq statements beside the transfer.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QSqlDriver>
#include <QSqlQuery>
#include <cstdio>
#include <sqlite3.h>

#include "CrecimientoBench.h"
#include "CrudoPg.h"
#include "DocumentosPrueba.h"
#include "GranjaCrecida.h"
#include "InformeRazon.h"
#include "TrazaSentencias.h"
#include "clsGranjaGastos.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "movements/traslados/TraspasoExplotaciones.h"
#include "platform/UnidadTrabajo.h"
#include "platform/TextoFuente.h"

namespace {

constexpr int kAnimales = 1000;
const QString kNumero = QStringLiteral("000000000000000001");
QString fCodigo(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }

class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

clsGranjaGastos* gGranjas[2] = {nullptr, nullptr};  // the data folders, embedded and on the server
bool gServidor = false;                              // the session on the server's farms
long long gSentencias = 0;  // statements of the last transfer on the embedded back-end
int gPrevios = 0, gCrecida = 0;  // the other animals of each farm (codes "FA..."): wanted, and as grown now
clsGranjaGastos* fGranja() { return gGranjas[gServidor ? 1 : 0]; }

bool fPrepara() {
    static bool hechas[2] = {false, false}, bienes[2] = {false, false};
    bool &hecha = hechas[gServidor ? 1 : 0], &bien = bienes[gServidor ? 1 : 0];
    if (hecha) return bien;
    hecha = true;
    if (gServidor) {
        if (!fHayServidorBench()) return false;
        qputenv("PRADOMAR_TEST_PG", qgetenv("PRADOMAR_BENCH_PG"));
    }
    gGranjas[gServidor ? 1 : 0] = new clsGranjaGastos(gServidor ? MotorBD::PostgreSQL : MotorBD::SQLite);
    if (!fGranja()->fValida()) return false;
    clsConexionBD& e = gConEmpresas();
    e.fEjecuta(S("DELETE FROM Explotaciones WHERE Id IN ('1', '2')"));
    bien = e.fEjecuta(S("INSERT INTO Explotaciones (Id, Codigo_oficial, Nombre, TipoLibro, UltimoNumeroPagina, TotalMachos, "
                        "TotalHembras) VALUES ('1', 'ES01', 'UNO', 'A', 1, 0, 0), ('2', 'ES02', 'DOS', 'A', 1, 0, 0)"));
    return bien;
}

// The other farm's file on the working connection.
std::unique_ptr<clsConexionBD> fOtra() {
    auto c = std::make_unique<clsConexionBD>();
    c->fAbreBDSobre(gConFiches(), fGranja()->fDatos().fRuta(S("Fiches02.db")));
    return c;
}

// Both farms emptied; in farm 01 a provisional document of kAnimales census animals, each with
// its entry line, pen period, two weighings and two feed rows.
void pDocumento() {
    clsConexionBD& f = gConFiches();
    auto otra = fOtra();
    // the farms' other animals (and their exit documents' lines) stay while their size does not change
    const bool crece = gCrecida != gPrevios;
    const QString otros = crece ? QString() : S(" WHERE Codigo NOT LIKE 'FA%'");
    for (clsConexionBD* c : {&f, otra.get()}) {
        for (const char* t : {"Corrales", "Pesadas", "Piensos", "CCabeGan", "PesosSalida", "CabMadres", "LinMadres",
                              "HistPartos"})
            c->fEjecuta(S("DELETE FROM ") + S(t));
        for (const char* t : {"Ganado", "HistGana", "CLineGan"}) c->fEjecuta(S("DELETE FROM ") + S(t) + otros);
    }
    if (crece) {
        clsGranjaCrecida g;
        g.animales = gPrevios;
        g.primerRegistro = 100001;
        if (!fCreceGranjaPrueba(f, S("01"), g) || !fCreceGranjaPrueba(*otra, S("02"), g))
            std::fprintf(stderr, "farms not grown\n");
        gCrecida = gPrevios;
    }
    gConTablas().fEjecuta(S("DELETE FROM ContadorHojas WHERE Explotacion IN ('01', '02')"));
    gConTablas().fEjecuta(S("INSERT INTO ContadorHojas (Explotacion, Anio, UltHoja, NumLinea, NumOrden, NumOrdenProvi, "
                            "NumMachos, NumHembras) VALUES ('01', '2024', 50, 0, 1000, 0, 0, 0), "
                            "('02', '2024', 1, 0, 0, 0, 0, 0)"));
    UnidadTrabajo u(f);
    f.fEjecuta(S("INSERT INTO CCabeGan (NumProvi, Anio, Explotacion, IdExp, Fecha, Causa, Destino, Situacion) "
                 "VALUES (?, '2024', 'ES01', '01', ?, '01', '01', 'P')"),
               {kNumero, QDate(2024, 5, 10)});
    for (int i = 0; i < kAnimales; ++i) {
        const QString c = fCodigo(i);
        f.fSentencia(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, FechaBaj, CausaBaj, "
                       "Destino, GuiaBaja, GuiaAlta, Provisional, NumLote, FechaLote, NumHojCens) "
                       "VALUES (?, ?, '01', 'M', '01', ?, ?, ?, '01', '01', ?, 'GA', 'A', 'L1', ?, 1)"),
                     {c, c.right(6), QDate(2022, 1, 1), QDate(2023, 6, 1), QDate(2024, 5, 10), kNumero, QDate(2023, 6, 1)});
        f.fSentencia(S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, FechaAlta, Fecha, GuiaAlta, "
                       "IdExp, Sexo) VALUES (1, 1, ?, ?, 'A', ?, ?, 'GA', '01', 'M')"),
                     {i + 1, c, QDate(2023, 6, 1), QDate(2023, 6, 1)});
        f.fSentencia(S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, GuiaBaja, FechaBaj, FechaAlt, GuiaAlta, Peso, "
                       "NumLote, Situacion, Sexo) VALUES (?, '2024', ?, '01', ?, ?, ?, 'GA', 0, 'L1', 'P', 'M')"),
                     {kNumero, c, kNumero, QDate(2024, 5, 10), QDate(2023, 6, 1)});
        f.fSentencia(S("INSERT INTO Corrales (Codigo, Lote, FecAlta, IdExp) VALUES (?, 'L1', ?, '01')"), {c, QDate(2023, 6, 1)});
        for (int k = 0; k < 2; ++k) {
            f.fSentencia(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                           "VALUES ('01', ?, ?, 300, 'Control', ?, 'L1')"),
                         {c, QDate(2023, 7, 1 + k), QStringLiteral("%1").arg(i * 2 + k, 4, 10, QLatin1Char('0'))});
            f.fSentencia(S("INSERT INTO Piensos (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) "
                           "VALUES ('01', ?, ?, 10, 4, 'L1')"),
                         {c, QDate(2023, 8, 1 + k)});
        }
    }
    u.fConfirma();
    // the farms just changed: on the server what autovacuum would have done since (CrecimientoBench.h)
    if (crece && !fEstadisticasServidor(f)) std::fprintf(stderr, "no statistics: %s\n", qPrintable(f.fUltimaDescripcion()));
}

tTraspaso fDatos() { return fTraspasoPrueba(kNumero, kAnimales); }

// The session moves to the server's farms; the first time, as made (nothing grown there, their
// document's tables cleared and, on the server, vacuumed at the first document as after any change).
void pPasaAlServidor() {
    if (gServidor) return;
    gServidor = true;
    gCrecida = -1;
}

void pMideTraspaso(benchmark::State& estado, int previos) {
    gPrevios = previos;
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    for (auto _ : estado) {
        estado.PauseTiming();
        pDocumento();
        estado.ResumeTiming();
        sqlite3* db = gServidor ? nullptr : *static_cast<sqlite3**>(gConFiches().fBaseQt().driver()->handle().data());
        clsTrazaSentencias traza(db);
        clsAvisos avisos;
        if (!fTraspasaExplotacion(fDatos(), avisos)) estado.SkipWithError("transfer failed");
        if (!gServidor) gSentencias = traza.fSentencias();
    }
}

void BM_Traspaso(benchmark::State& estado) { pMideTraspaso(estado, int(estado.range(0))); }

// The same rows by raw statements: census row, entry line, pen period, weighings and feed into
// the other file; exit line, census delete and document lines in the working file.
void pDirecto(benchmark::State& estado, int previos) {
    gPrevios = previos;
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    for (auto _ : estado) {
        estado.PauseTiming();
        pDocumento();
        auto otra = fOtra();
        const QByteArray d = otra->mEsquema().toUtf8();
        sqlite3* db = *static_cast<sqlite3**>(gConFiches().fBaseQt().driver()->handle().data());
        estado.ResumeTiming();
        auto prepara = [&](const QByteArray& sql) {
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr);
            return s;
        };
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* ganado = prepara("INSERT INTO " + d + ".Ganado (Codigo, NumAbre, FechaNac, Macho, Raza, FechaAlt, "
                                       "GuiaAlta, NumLote, FechaLote, Provisional, IdExp) SELECT Codigo, NumAbre, FechaNac, "
                                       "Macho, Raza, '2024-05-10 00:00:00', 'GT-1', 'L2', '2024-05-10 00:00:00', 'A', '02' "
                                       "FROM main.Ganado WHERE Codigo = ? AND IdExp = '01'");
        sqlite3_stmt* alta = prepara("INSERT INTO " + d + ".HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, "
                                     "FechaAlta, Fecha, GuiaAlta, IdExp) VALUES (?, ?, ?, ?, 'A', '2024-05-10 00:00:00', "
                                     "'2024-05-10 00:00:00', 'GT-1', '02')");
        sqlite3_stmt* baja = prepara("INSERT INTO main.HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, FechaBaja, "
                                     "Fecha, GuiaBaja, IdExp) VALUES (?, ?, ?, ?, 'B', '2024-05-10 00:00:00', "
                                     "'2024-05-10 00:00:00', 'GT-1', '01')");
        sqlite3_stmt* corral = prepara("INSERT INTO " + d + ".Corrales (Codigo, Lote, FecAlta, IdExp) "
                                       "VALUES (?, 'L2', '2024-05-10 00:00:00', '02')");
        sqlite3_stmt* pesadas = prepara("INSERT INTO " + d + ".Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, "
                                        "Lote) SELECT '02', CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote FROM "
                                        "main.Pesadas WHERE IdExp = '01' AND CodAnimal = ?");
        sqlite3_stmt* piensos = prepara("INSERT INTO " + d + ".Piensos (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) "
                                        "SELECT '02', CodAnimal, Fecha, Acumulado, Pienso, Cod FROM main.Piensos "
                                        "WHERE IdExp = '01' AND CodAnimal = ?");
        sqlite3_stmt* borra = prepara("DELETE FROM main.Ganado WHERE Codigo = ? AND IdExp = '01'");
        sqlite3_stmt* linea = prepara("UPDATE main.CLineGan SET NumProvi = 'GT-1', GuiaBaja = 'GT-1', Situacion = 'A' "
                                      "WHERE Codigo = ?");
        for (int i = 0; i < kAnimales; ++i) {
            const QByteArray c = fCodigo(i).toUtf8();
            for (sqlite3_stmt* s : {ganado, corral, pesadas, piensos, borra, linea}) {
                sqlite3_bind_text(s, 1, c.constData(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(s) != SQLITE_DONE) estado.SkipWithError("statement failed");
                sqlite3_reset(s);
            }
            for (sqlite3_stmt* s : {alta, baja}) {
                sqlite3_bind_int(s, 1, 1 + i / 20);
                sqlite3_bind_int(s, 2, 1 + i % 20);
                sqlite3_bind_int(s, 3, 1001 + i);
                sqlite3_bind_text(s, 4, c.constData(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(s) != SQLITE_DONE) estado.SkipWithError("statement failed");
                sqlite3_reset(s);
            }
        }
        for (sqlite3_stmt* s : {ganado, alta, baja, corral, pesadas, piensos, borra, linea}) sqlite3_finalize(s);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
}

void BM_Directo(benchmark::State& estado) { pDirecto(estado, int(estado.range(0))); }

// A raw libpq baseline on the server's farms of `previos` other animals each: `escribe` given the
// table names qualified for the working farm (a) and for the other farm (d).
using tCalifica = std::function<std::string(const char*)>;
void pCrudoPgGranjas(benchmark::State& estado,
                     const std::function<void(clsCrudoPg&, const tCalifica&, const tCalifica&)>& escribe,
                     int previos = 0) {
    pPasaAlServidor();
    gPrevios = previos;
    if (!fPrepara()) return estado.SkipWithError("no server data folder");
    std::unique_ptr<clsConexionBD> otra;
    pCrudoPg(
        estado,
        [&] {
            pDocumento();
            otra = fOtra();
        },
        [&](clsCrudoPg& pg) {
            escribe(pg, [](const char* t) { return gConFiches().fCalifica(S(t)).toStdString(); },
                    [&](const char* t) { return otra->fCalifica(S(t)).toStdString(); });
        });
}

// The same rows as BM_Directo by raw libpq statements on the server, over both farm schemas of
// `previos` other animals each.
void pCrudoPgCrecida(benchmark::State& estado, int previos) {
    pCrudoPgGranjas(estado, [](clsCrudoPg& pg, const tCalifica& a, const tCalifica& d) {
        const int ganado = pg.fPrepara("INSERT INTO " + d("Ganado") + " (Codigo, NumAbre, FechaNac, Macho, Raza, FechaAlt, "
                                       "GuiaAlta, NumLote, FechaLote, Provisional, IdExp) SELECT Codigo, NumAbre, FechaNac, "
                                       "Macho, Raza, '2024-05-10 00:00:00', 'GT-1', 'L2', '2024-05-10 00:00:00', 'A', '02' "
                                       "FROM " + a("Ganado") + " WHERE Codigo = $1 AND IdExp = '01'");
        const int alta = pg.fPrepara("INSERT INTO " + d("HistGana") + " (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, "
                                     "FechaAlta, Fecha, GuiaAlta, IdExp) VALUES ($1, $2, $3, $4, 'A', "
                                     "'2024-05-10 00:00:00', '2024-05-10 00:00:00', 'GT-1', '02')");
        const int baja = pg.fPrepara("INSERT INTO " + a("HistGana") + " (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, "
                                     "FechaBaja, Fecha, GuiaBaja, IdExp) VALUES ($1, $2, $3, $4, 'B', "
                                     "'2024-05-10 00:00:00', '2024-05-10 00:00:00', 'GT-1', '01')");
        const int corral = pg.fPrepara("INSERT INTO " + d("Corrales") + " (Codigo, Lote, FecAlta, IdExp) "
                                       "VALUES ($1, 'L2', '2024-05-10 00:00:00', '02')");
        const int pesadas = pg.fPrepara("INSERT INTO " + d("Pesadas") + " (IdExp, CodAnimal, Fecha, Kilos, Descripcion, "
                                        "Cod, Lote) SELECT '02', CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote FROM " +
                                        a("Pesadas") + " WHERE IdExp = '01' AND CodAnimal = $1");
        const int piensos = pg.fPrepara("INSERT INTO " + d("Piensos") + " (IdExp, CodAnimal, Fecha, Acumulado, Pienso, "
                                        "Cod) SELECT '02', CodAnimal, Fecha, Acumulado, Pienso, Cod FROM " + a("Piensos") +
                                        " WHERE IdExp = '01' AND CodAnimal = $1");
        const int borra = pg.fPrepara("DELETE FROM " + a("Ganado") + " WHERE Codigo = $1 AND IdExp = '01'");
        const int linea = pg.fPrepara("UPDATE " + a("CLineGan") + " SET NumProvi = 'GT-1', GuiaBaja = 'GT-1', "
                                      "Situacion = 'A' WHERE Codigo = $1");
        for (int i = 0; pg.fBien() && i < kAnimales; ++i) {
            const std::string c = fCodigo(i).toStdString(), h = std::to_string(1 + i / 20),
                              l = std::to_string(1 + i % 20), r = std::to_string(1001 + i);
            for (int s : {ganado, corral, pesadas, piensos, borra, linea}) pg.fPaso(s, {c.c_str()});
            for (int s : {alta, baja}) pg.fPaso(s, {h.c_str(), l.c_str(), r.c_str(), c.c_str()});
        }
    }, previos);
}

void BM_CrudoPg(benchmark::State& estado) { pCrudoPgCrecida(estado, 0); }

// The same rows by the fewest raw libpq statements: each table written once for the whole
// document (the book's lines numbered by the statement), the document's lines marked last.
void BM_CrudoPgConjunto(benchmark::State& estado) {
    pCrudoPgGranjas(estado, [](clsCrudoPg& pg, const tCalifica& a, const tCalifica& d) {
        const std::string lineas = "SELECT Codigo FROM " + a("CLineGan") + " WHERE NumProvi = $1 AND IdExp = '01'",
                          numeradas = "SELECT Codigo, row_number() OVER (ORDER BY Codigo) AS n FROM (" + lineas +
                                      ") l";
        const int sentencias[] = {
            pg.fPrepara("INSERT INTO " + d("Ganado") + " (Codigo, NumAbre, FechaNac, Macho, Raza, FechaAlt, GuiaAlta, "
                        "NumLote, FechaLote, Provisional, IdExp) SELECT Codigo, NumAbre, FechaNac, Macho, Raza, "
                        "'2024-05-10 00:00:00', 'GT-1', 'L2', '2024-05-10 00:00:00', 'A', '02' FROM " + a("Ganado") +
                        " WHERE IdExp = '01' AND Codigo IN (" + lineas + ")"),
            pg.fPrepara("INSERT INTO " + d("HistGana") + " (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, FechaAlta, "
                        "Fecha, GuiaAlta, IdExp) SELECT 1 + (n - 1) / 20, 1 + (n - 1) % 20, 1000 + n, Codigo, 'A', "
                        "'2024-05-10 00:00:00', '2024-05-10 00:00:00', 'GT-1', '02' FROM (" + numeradas + ") m"),
            pg.fPrepara("INSERT INTO " + a("HistGana") + " (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, FechaBaja, "
                        "Fecha, GuiaBaja, IdExp) SELECT 1 + (n - 1) / 20, 1 + (n - 1) % 20, 1000 + n, Codigo, 'B', "
                        "'2024-05-10 00:00:00', '2024-05-10 00:00:00', 'GT-1', '01' FROM (" + numeradas + ") m"),
            pg.fPrepara("INSERT INTO " + d("Corrales") + " (Codigo, Lote, FecAlta, IdExp) SELECT Codigo, 'L2', "
                        "'2024-05-10 00:00:00', '02' FROM (" + lineas + ") l"),
            pg.fPrepara("INSERT INTO " + d("Pesadas") + " (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                        "SELECT '02', CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote FROM " + a("Pesadas") +
                        " WHERE IdExp = '01' AND CodAnimal IN (" + lineas + ")"),
            pg.fPrepara("INSERT INTO " + d("Piensos") + " (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) SELECT "
                        "'02', CodAnimal, Fecha, Acumulado, Pienso, Cod FROM " + a("Piensos") +
                        " WHERE IdExp = '01' AND CodAnimal IN (" + lineas + ")"),
            pg.fPrepara("DELETE FROM " + a("Ganado") + " WHERE IdExp = '01' AND Codigo IN (" + lineas + ")"),
            pg.fPrepara("UPDATE " + a("CLineGan") + " SET NumProvi = 'GT-1', GuiaBaja = 'GT-1', Situacion = 'A' "
                        "WHERE NumProvi = $1 AND IdExp = '01'")};
        const std::string numero = kNumero.toStdString();
        for (int s : sentencias) pg.fPaso(s, {numero.c_str()});
    });
}

}  // namespace

// the empty farms first; then the rounds over the farms' sizes (main), the raw baseline beside the
// program on each size: the raw statements' own growth is what the larger files cost under the
// same plans
BENCHMARK(BM_Traspaso)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(0);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(0);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    // the data folder before the rounds: the session outlives what it opens
    fPrepara();
    clsCrecimiento crecimiento({0, 10000, 100000}, {{"BM_Traspaso", pMideTraspaso}, {"BM_Directo", pDirecto}});
    crecimiento.pRegistra();
    // after the embedded back-end: the session moves to the server's farms
    pRegistraServidor("BM_TraspasoServidor",
                      [](benchmark::State& e) {
                          pPasaAlServidor();
                          pMideTraspaso(e, 0);
                      },
                      BM_CrudoPg);
    // and the same rows by the fewest raw statements
    if (fHayServidorBench())
        benchmark::RegisterBenchmark("BM_CrudoPgConjunto", BM_CrudoPgConjunto)->Unit(benchmark::kMillisecond)->Iterations(3);
    // then the rounds over the server farms' sizes, the raw libpq statements beside the transfer
    clsCrecimiento crecimientoServidor({0, 10000, 100000},
                                    {{"BM_TraspasoServidor",
                                      [](benchmark::State& e, int n) {
                                          pPasaAlServidor();
                                          pMideTraspaso(e, n);
                                      }},
                                     {"BM_CrudoPg", pCrudoPgCrecida}},
                                    true);
    if (fHayServidorBench()) crecimientoServidor.pRegistra();
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe("BM_Traspaso/0", "BM_Directo/0");
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.pImprime("transfer of 1,000 animals between two farms / raw prepared statements", 3);
    if (informe.medido > 0) std::printf("transfer of 1,000 animals: %.0f ms (target < 1000 ms)\n", informe.medido);
    if (gSentencias > 0)
        std::printf("transfer of 1,000 animals: %.1f statements per animal (raw: 8)\n", gSentencias / double(kAnimales));
    crecimiento.pImprimeTabla(informe, "transfer of 1,000 animals between two farms");
    crecimiento.pImprimeCrece(informe, "transfer", "BM_Traspaso", "BM_Directo", 1.3, true);
    if (fHayServidorBench()) {
        crecimientoServidor.pImprimeTabla(informe, "transfer of 1,000 animals between two farms on the server");
        crecimientoServidor.pImprimeCrece(informe, "transfer", "BM_TraspasoServidor", "BM_CrudoPg", 1.3, true);
    }
    const double servidor = informe.fRazon("BM_TraspasoServidor", "BM_CrudoPg");
    if (servidor > 0)
        std::printf("transfer of 1,000 animals on the server / raw libpq statements: %.2fx (target <= 4.0x)\n", servidor);
    const double conjunto = informe.fRazon("BM_TraspasoServidor", "BM_CrudoPgConjunto");
    if (conjunto > 0)
        std::printf("transfer of 1,000 animals on the server / the same rows by the fewest raw libpq statements (one a "
                    "table): %.2fx\n",
                    conjunto);
    if (gGranjas[1]) {
        // the server database dropped while the data layer still works
        pCierraSesionPrueba();
        delete gGranjas[1];
        gGranjas[1] = nullptr;
    }
    // the embedded data folder goes with its farm
    delete gGranjas[0];
    gGranjas[0] = nullptr;
    return 0;
}
