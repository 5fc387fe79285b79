// Cost of incorporating a provisional guide of 1,000 animals (every animal definitive, its pen
// period, register-book line and census sheet, then the farm's totals, in one unit; target
// under 0.5 s), beside two raw baselines through the sqlite3 C API, each in one transaction: a
// first of the same census rows' updates and inserts of their book lines alone, and a second
// doing the incorporation's whole work (the guide's read, pen periods, book lines and counters,
// census rows, the farm's totals counted again), its rows checked to be the incorporation's
// (target at most 3x). With PRADOMAR_BENCH_PG the same on a server, beside raw libpq statements.
// And how the incorporation grows with the farm (CrecimientoBench.h), beside both baselines.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

#include "CrecimientoBench.h"
#include "CrudoPg.h"
#include "CrudoSqlite.h"
#include "InformeRazon.h"
#include "LecturaCruda.h"
#include "SesionBench.h"
#include "TrazaSentencias.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "movements/entradas/IncorporaAltas.h"
#include "platform/UnidadTrabajo.h"
#include "schema/CreaInstalacion.h"

namespace {

constexpr int kAnimales = 1000;

bool gServidor = false;  // the session on the server data folder
long long gSentencias = 0;  // statements of the last incorporation on the embedded back-end

bool fPreparaSesion() {
    return gServidor ? fSesionServidorBench() : fSesionBench();
}

QString fCodigo(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }

// A provisional guide of kAnimales animals in the census, nothing in the book (but the lines of
// the farm's grown animals).
void pGuia() {
    clsConexionBD& f = gConFiches();
    for (const char* t : {"Ganado", "HistGana", "Corrales"})
        f.fEjecuta(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t) + fSinCrecidas());
    gConTablas().fEjecuta(
        QStringLiteral("UPDATE ContadorHojas SET UltHoja = 1, NumLinea = 0, NumOrden = 0 WHERE Explotacion = '99'"));
    UnidadTrabajo u(f);
    for (int i = 0; i < kAnimales; ++i) {
        const QString c = fCodigo(i);
        f.fEjecuta(QStringLiteral("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, CausaAlt, "
                                  "Procedencia, GuiaAlta, Provisional, NumLote, PesoCompra, TotalPeso) "
                                  "VALUES (?, ?, '99', ?, '01', ?, ?, '01', '01', 'GB', 'P', 'L1', 250, 250000)"),
                   {c, c.right(4), i % 2 ? QStringLiteral("H") : QStringLiteral("M"), QDate(2023, 6, 1),
                    QDate(2024, 3, 5)});
    }
    u.fConfirma();
}

// The guide "GB" read and incorporated as the window does.
bool fIncorpora() {
    tGuiaProvisional c;
    QVector<tAnimalProvisional> animales;
    clsAvisos avisos;
    return fLeeGuiaProvisional(QStringLiteral("GB"), c, animales) && animales.size() == kAnimales &&
           pIncorporaProvisionales(c, animales, avisos);
}

void BM_Incorpora(benchmark::State& estado) {
    if (!fPreparaSesion()) {
        estado.SkipWithError("no data folder");
        return;
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        pGuia();
        estado.ResumeTiming();
        clsTrazaSentencias traza(gServidor ? nullptr : fSqliteDe(gConFiches()));
        if (!fIncorpora()) estado.SkipWithError("incorporation failed");
        if (!gServidor) gSentencias = traza.fSentencias();
    }
}

// The same census rows and book lines by raw prepared statements of the sqlite3 library on a
// connection of its own, in one transaction.
bool fDirecto() {
    const QByteArray ruta = gConFiches().fBaseQt().databaseName().toUtf8();
    sqlite3* db = nullptr;
    sqlite3_open(ruta.constData(), &db);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt *actualiza = nullptr, *linea = nullptr;
    sqlite3_prepare_v2(db,
                       "UPDATE Ganado SET Provisional = 'A', FechaLote = '2024-03-05 00:00:00', seCertifica = 'N', "
                       "NumHojCens = ? WHERE Codigo = ? AND IdExp = '99' AND Provisional = 'P'",
                       -1, &actualiza, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, FechaAlta, Fecha, "
                       "GuiaAlta, Sexo, Raza, NumLote, IdExp) VALUES (?, ?, ?, ?, 'A', '2024-03-05 00:00:00', "
                       "'2024-03-05 00:00:00', 'GB', 'M', '01', 'L1', '99')",
                       -1, &linea, nullptr);
    bool bien = actualiza && linea;
    for (int i = 0; bien && i < kAnimales; ++i) {
        const QByteArray c = fCodigo(i).toUtf8();
        sqlite3_bind_double(actualiza, 1, 1.0 + i / 20);
        sqlite3_bind_text(actualiza, 2, c.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(linea, 1, 1.0 + i / 20);
        sqlite3_bind_double(linea, 2, 1.0 + i % 20);
        sqlite3_bind_double(linea, 3, 1.0 + i);
        sqlite3_bind_text(linea, 4, c.constData(), -1, SQLITE_TRANSIENT);
        bien = sqlite3_step(actualiza) == SQLITE_DONE && sqlite3_step(linea) == SQLITE_DONE;
        sqlite3_reset(actualiza);
        sqlite3_reset(linea);
    }
    sqlite3_finalize(actualiza);
    sqlite3_finalize(linea);
    sqlite3_exec(db, bien ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return bien;
}

void BM_Directo(benchmark::State& estado) {
    if (!fPreparaSesion()) {
        estado.SkipWithError("no data folder");
        return;
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        pGuia();
        estado.ResumeTiming();
        if (!fDirecto()) estado.SkipWithError("statement failed");
    }
}

// The incorporation's whole work by the sqlite3 library alone on the farm connection's handle (the
// tables and companies files attached to it), in one transaction: the guide's provisional rows read
// once with every column their book lines copy, the pen periods already in the file for its
// animals, the last register number and the farm's book counters; for each animal its first pen
// period, its book line and its census row made definitive with its sheet; the counters written
// back, and the farm's totals counted again from its census. False when a step fails or an animal
// of the guide has a pen period already (the bench's guide has none: a later period would close
// the open one first).
bool fIncorporaCruda(std::string* error = nullptr) {
    constexpr int kLineasHoja = 20;
    clsCrudoSqlite c(fSqliteDe(gConFiches()));
    using tValor = clsCrudoSqlite::tValor;
    const int guia = c.fPrepara(
        "SELECT Codigo, FechaNac, Macho, Raza, NumLote, FechaAlt, CausaAlt, Procedencia, Observa, COALESCE(Destino, ''), "
        "COALESCE(CausaBaj, ''), COALESCE(GuiaBaja, ''), COALESCE(ClavControl, ''), COALESCE(NumAbre, ''), "
        "COALESCE(PesoCompra, 0), COALESCE(PrecioCompra, 0), COALESCE(TotalPeso, 0), COALESCE(TotalImpor, 0), "
        "COALESCE(CodMadre, ''), COALESCE(Transporte, 0), COALESCE(NumLidia, ''), COALESCE(CodPadre, ''), "
        "COALESCE(CodAsoc1, ''), COALESCE(CodAsoc2, ''), COALESCE(Ganancia, 0), COALESCE(PesoSalida, 0), "
        "COALESCE(ExplotaOrigen, ''), COALESCE(ExplotaNacimiento, ''), COALESCE(IdExp, ''), COALESCE(SerieLote, ''), "
        "COALESCE(Granja, ''), COALESCE(RazaTrabajo, ''), COALESCE(TipoAnimal, '') "
        "FROM Ganado WHERE GuiaAlta = 'GB' AND Provisional = 'P' AND IdExp = '99' ORDER BY Codigo");
    const int periodos = c.fPrepara("SELECT DISTINCT Codigo FROM Corrales WHERE Codigo IN (SELECT value FROM json_each(?))");
    const int registro = c.fPrepara("SELECT MAX(NumRegis) FROM HistGana");
    const int contador = c.fPrepara("SELECT UltHoja, NumOrden, NumLinea FROM tablas.ContadorHojas WHERE Explotacion = '99'");
    const int periodo = c.fPrepara("INSERT INTO Corrales (Lote, Codigo, FecAlta, FecBaja, IdExp) VALUES (?, ?, ?, NULL, '99')");
    const int linea = c.fPrepara(
        "INSERT INTO HistGana (NumHoja, FechaAlta, CausaAlta, Destino, Codigo, FecNac, Sexo, Raza, Alta_Baja, FechaBaja, "
        "CausaBaja, Procedencia, NumLinea, NumRegis, Explotacion, NumLote, FechaLote, Observa, NumUltHoj, Fecha, Machos, "
        "Hembras, ClavControl, GuiaAlta, GuiaBaja, NumAbre, CausaCerti, FecCerti, NumReg, seCertifica, PesoCompra, "
        "PrecioCompra, TotalPeso, TotalImpor, CodMadre, Transporte, NumLidia, CodPadre, CodAsoc1, CodAsoc2, Ganancia, "
        "PesoSalida, ExplotaOrigen, ExplotaNacimiento, IdExp, SerieLote, Granja, RazaTrabajo, TipoAnimal) VALUES (?1, ?2, "
        "?3, ?4, ?5, ?6, ?7, ?8, 'A', NULL, ?9, ?10, ?11, ?12, '99', ?13, ?14, ?15, 0, ?2, 0, 0, ?16, 'GB', ?17, ?18, '', "
        "NULL, '', 'N', ?19, ?20, ?21, ?22, ?23, ?24, ?25, ?26, ?27, ?28, ?29, ?30, ?31, ?32, ?33, ?34, ?35, ?36, ?37)");
    const int conLote = c.fPrepara(
        "UPDATE Ganado SET FechaNac = ?, Macho = ?, Raza = ?, NumLote = ?, FechaLote = ?, GuiaAlta = 'GB', FechaAlt = ?, "
        "CausaAlt = ?, Procedencia = ?, Observa = ?, Provisional = 'A', seCertifica = 'N', CausaCerti = '', NumReg = '', "
        "FecCerti = NULL, NumHojCens = ? WHERE Codigo = ? AND IdExp = '99' AND Provisional = 'P'");
    const int sinLote = c.fPrepara(
        "UPDATE Ganado SET FechaNac = ?, Macho = ?, Raza = ?, NumLote = ?, GuiaAlta = 'GB', FechaAlt = ?, CausaAlt = ?, "
        "Procedencia = ?, Observa = ?, Provisional = 'A', seCertifica = 'N', CausaCerti = '', NumReg = '', FecCerti = NULL, "
        "NumHojCens = ? WHERE Codigo = ? AND IdExp = '99' AND Provisional = 'P'");
    const int escribeContador =
        c.fPrepara("UPDATE tablas.ContadorHojas SET UltHoja = ?, NumOrden = ?, NumLinea = ? WHERE Explotacion = '99'");
    const int cuenta = c.fPrepara(
        "SELECT (SELECT COUNT(*) FROM Ganado WHERE IdExp = '99' AND Macho = 'M' AND Provisional <> 'P'), (SELECT COUNT(*) "
        "FROM Ganado WHERE IdExp = '99' AND Macho = 'H' AND Provisional <> 'P')");
    const int totales = c.fPrepara("UPDATE empresas.Explotaciones SET TotalMachos = ?, TotalHembras = ? WHERE Id = '99'");
    const std::string hoy = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString() + " 00:00:00";

    // a column as read: its text, or a null; the numbers as numbers
    struct tCelda {
        std::string texto;
        double numero = 0;
        int tipo = SQLITE_NULL;
        tValor fValor() const {
            if (tipo == SQLITE_NULL) return tValor(static_cast<const char*>(nullptr));
            if (tipo == SQLITE_INTEGER || tipo == SQLITE_FLOAT) return tValor(numero);
            return tValor(texto);
        }
    };
    c.fEjecuta("BEGIN IMMEDIATE");
    std::vector<std::vector<tCelda>> filas;
    filas.reserve(kAnimales);
    c.fFilas(guia, {}, [&](sqlite3_stmt* s) {
        std::vector<tCelda> f(size_t(sqlite3_column_count(s)));
        for (size_t i = 0; i < f.size(); ++i) {
            f[i].tipo = sqlite3_column_type(s, int(i));
            if (f[i].tipo == SQLITE_INTEGER || f[i].tipo == SQLITE_FLOAT) f[i].numero = sqlite3_column_double(s, int(i));
            else if (const unsigned char* t = sqlite3_column_text(s, int(i))) f[i].texto = reinterpret_cast<const char*>(t);
        }
        filas.push_back(std::move(f));
    });
    clsListaJson json;
    for (const std::vector<tCelda>& f : filas) json.pAnade(f[0].texto);
    const std::string lista = json.fTexto();
    bool conPeriodo = false;
    c.fFilas(periodos, {lista}, [&](sqlite3_stmt*) { conPeriodo = true; });
    double ultimo = 0, hoja = 0, orden = 0, numLinea = 0;
    c.fFilas(registro, {}, [&](sqlite3_stmt* s) { ultimo = sqlite3_column_double(s, 0); });
    c.fFilas(contador, {}, [&](sqlite3_stmt* s) {
        hoja = sqlite3_column_double(s, 0);
        orden = sqlite3_column_double(s, 1);
        numLinea = sqlite3_column_double(s, 2);
    });
    // the guide's header: its first animal's entry
    const tCelda vacia;
    const tCelda& alta = filas.empty() ? vacia : filas[0][5];
    const tCelda& causa = filas.empty() ? vacia : filas[0][6];
    const tCelda& procedencia = filas.empty() ? vacia : filas[0][7];
    const tCelda& observa = filas.empty() ? vacia : filas[0][8];
    const tValor observaLinea = observa.tipo == SQLITE_NULL ? tValor("") : observa.fValor();
    std::vector<tValor> v;
    for (const std::vector<tCelda>& f : filas) {
        if (!c.fBien() || conPeriodo) break;
        const std::string& codigo = f[0].texto;
        const bool conPen = !f[4].texto.empty();
        const char* sexo = f[2].texto == "M" ? "M" : "H";
        if (numLinea == kLineasHoja) {
            hoja += 1;
            numLinea = 1;
        } else {
            numLinea += 1;
        }
        ultimo += 1;
        if (conPen) c.fPaso(periodo, {f[4].fValor(), codigo, alta.fValor()});
        v.assign({hoja, alta.fValor(), causa.fValor(), f[9].fValor(), codigo, f[1].fValor(), sexo, f[3].fValor(),
                  f[10].fValor(), procedencia.fValor(), numLinea, ultimo, f[4].fValor(),
                  conPen ? tValor(hoy) : tValor(static_cast<const char*>(nullptr)), observaLinea, f[12].fValor(),
                  f[11].fValor(), f[13].fValor()});
        for (size_t i = 14; i < f.size(); ++i) v.push_back(f[i].fValor());
        c.fPaso(linea, v);
        if (conPen)
            c.fPaso(conLote, {f[1].fValor(), sexo, f[3].fValor(), f[4].fValor(), hoy, alta.fValor(), causa.fValor(),
                              procedencia.fValor(), observa.fValor(), hoja, codigo});
        else
            c.fPaso(sinLote, {f[1].fValor(), sexo, f[3].fValor(), f[4].fValor(), alta.fValor(), causa.fValor(),
                              procedencia.fValor(), observa.fValor(), hoja, codigo});
        orden = ultimo;
    }
    if (!filas.empty()) c.fPaso(escribeContador, {hoja, orden, numLinea});
    double machos = 0, hembras = 0;
    c.fFilas(cuenta, {}, [&](sqlite3_stmt* s) {
        machos = sqlite3_column_double(s, 0);
        hembras = sqlite3_column_double(s, 1);
    });
    c.fPaso(totales, {machos, hembras});
    const bool bien = c.fBien() && !conPeriodo && !filas.empty();
    if (error) *error = !c.fBien() ? c.fError() : conPeriodo ? "an animal of the guide has a pen period" : "";
    c.fEjecuta(bien ? "COMMIT" : "ROLLBACK");
    return bien;
}

// Every column of the rows an incorporation of the guide writes: the census rows, their book lines
// and pen periods, the book counters and the farm's totals.
std::vector<std::string> fFilasIncorporadas() {
    sqlite3* db = fSqliteDe(gConFiches());
    std::vector<std::string> r;
    for (const char* sql : {"SELECT * FROM Ganado WHERE GuiaAlta = 'GB' AND IdExp = '99' ORDER BY Codigo",
                            "SELECT * FROM HistGana WHERE GuiaAlta = 'GB' AND IdExp = '99' ORDER BY NumRegis",
                            "SELECT * FROM Corrales WHERE IdExp = '99' AND Codigo LIKE 'ES%' ORDER BY Codigo, FecAlta",
                            "SELECT * FROM tablas.ContadorHojas WHERE Explotacion = '99'",
                            "SELECT TotalMachos, TotalHembras FROM empresas.Explotaciones WHERE Id = '99'"}) {
        const std::vector<std::string> t = clsCrudoSqlite::fFilasTexto(db, sql, {});
        r.push_back(std::string(sql) + ": " + std::to_string(t.size()) + " rows");
        r.insert(r.end(), t.begin(), t.end());
    }
    return r;
}

// The whole work's raw statements, once their rows have been found to be the incorporation's own:
// the same guide incorporated by each, and every column of every row it writes compared.
void BM_DirectoCompleto(benchmark::State& estado) {
    if (!fPreparaSesion()) return estado.SkipWithError("no data folder");
    pGuia();
    if (!fIncorpora()) return estado.SkipWithError("incorporation failed");
    const std::vector<std::string> delPrograma = fFilasIncorporadas();
    pGuia();
    std::string error;
    if (!fIncorporaCruda(&error)) return estado.SkipWithError(error.c_str());
    if (fFilasIncorporadas() != delPrograma) {
        const std::vector<std::string> crudas = fFilasIncorporadas();
        for (size_t i = 0; i < std::min(crudas.size(), delPrograma.size()); ++i)
            if (crudas[i] != delPrograma[i]) {
                std::fprintf(stderr, "the save:\n%s\nthe raw statements:\n%s\n", delPrograma[i].c_str(), crudas[i].c_str());
                break;
            }
        return estado.SkipWithError("the raw statements' rows are not the incorporation's");
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        pGuia();
        estado.ResumeTiming();
        if (!fIncorporaCruda(&error)) return estado.SkipWithError(error.c_str());
    }
}

// The same rows as BM_Directo by raw libpq statements on the server.
void BM_CrudoPg(benchmark::State& estado) {
    gServidor = true;
    if (!fPreparaSesion()) return estado.SkipWithError("no server data folder");
    pCrudoPg(estado, pGuia, [](clsCrudoPg& pg) {
        const int actualiza = pg.fPrepara(fSqlPg(
            "UPDATE Ganado SET Provisional = 'A', FechaLote = '2024-03-05 00:00:00', seCertifica = 'N', NumHojCens = $1 "
            "WHERE Codigo = $2 AND IdExp = '99' AND Provisional = 'P'"));
        const int linea = pg.fPrepara(fSqlPg(
            "INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, FechaAlta, Fecha, GuiaAlta, Sexo, Raza, "
            "NumLote, IdExp) VALUES ($1, $2, $3, $4, 'A', '2024-03-05 00:00:00', '2024-03-05 00:00:00', 'GB', 'M', '01', "
            "'L1', '99')"));
        for (int i = 0; pg.fBien() && i < kAnimales; ++i) {
            const std::string c = fCodigo(i).toStdString(), h = std::to_string(1 + i / 20),
                              l = std::to_string(1 + i % 20), r = std::to_string(1 + i);
            pg.fPaso(actualiza, {h.c_str(), c.c_str()});
            pg.fPaso(linea, {h.c_str(), l.c_str(), r.c_str(), c.c_str()});
        }
    });
}

}  // namespace

BENCHMARK(BM_Incorpora)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DirectoCompleto)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    clsMedidaCrecida crecida{"incorporation of a 1,000-animal guide",
                             [] {
                                 pGuia();
                                 return true;
                             },
                             fIncorpora, fDirecto};
    crecida.crudoEntero = [] {
        std::string error;
        const bool bien = fIncorporaCruda(&error);
        if (!bien) std::fprintf(stderr, "%s\n", error.c_str());
        return bien;
    };
    pRegistraCrecimiento(fPreparaSesion, QStringLiteral("99"), crecida);
    // after the embedded back-end: the session moves to the server's farm
    pRegistraServidor("BM_IncorporaServidor",
                      [](benchmark::State& e) {
                          gServidor = true;
                          BM_Incorpora(e);
                      },
                      BM_CrudoPg);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe("BM_Incorpora", "BM_DirectoCompleto");
    benchmark::RunSpecifiedBenchmarks(&informe);
    const double primera = informe.fRazon("BM_Incorpora", "BM_Directo");
    if (primera > 0)
        std::printf("incorporation of a 1,000-animal provisional guide / first raw baseline, the census updates and book "
                    "lines alone (without the guide's read, the pen periods, the book counters or the farm's totals "
                    "counted again): %.2fx\n",
                    primera);
    informe.pImprime("incorporation of a 1,000-animal provisional guide / raw sqlite3 statements doing its whole work", 3);
    if (informe.medido > 0)
        std::printf("incorporation of a 1,000-animal guide: %.0f ms (target < 500 ms)\n", informe.medido);
    if (gSentencias > 0)
        std::printf("incorporation of a 1,000-animal guide: %.1f statements per animal (raw: 2)\n",
                    gSentencias / double(kAnimales));
    const double servidor = informe.fRazon("BM_IncorporaServidor", "BM_CrudoPg");
    if (servidor > 0)
        std::printf("incorporation of a 1,000-animal guide on the server / raw libpq statements: %.2fx (target <= 4.0x)\n",
                    servidor);
    pImprimeCrecimiento();
    pCierraServidorBench();
    return 0;
}
