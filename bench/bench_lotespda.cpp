// Cost of posting a hand-held's pen changes: pActualizaLotesPDA of a file of 10,000 records (each
// animal moved from its pen to another: its census row, its history line, the open period
// closed and a new one opened, all in one unit, every record checked first), beside the same
// rows written by raw prepared statements of the sqlite3 library in one transaction. With
// PRADOMAR_BENCH_PG, the same posting on the server's farm 99 beside the same four statements a
// record by raw libpq statements, each prepared once, in one transaction.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

#include "CrudoPg.h"
#include "InformeRazon.h"
#include "clsGranjaGastos.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "herd/LotesPDA.h"
#include "platform/UnidadTrabajo.h"
#include "platform/TextoFuente.h"

namespace {

constexpr int kCambios = 10000;
QString fCodigo(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }

class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

clsGranjaGastos* gGranja = nullptr;
QTemporaryDir* gCarpeta = nullptr;
QByteArray gFichero;

// The session's farm (01 on the embedded files, 99 on the server).
QString fGranja() { return gConfiguracion().Explotacion.trimmed(); }

bool fLotes() {
    return gConTablas().fEjecuta(S("DELETE FROM Lotes")) &&
           gConTablas().fEjecuta(S("INSERT INTO Lotes (Codigo, Nombre) VALUES ('0003', 'TRES'), ('0007', 'SIETE')"));
}

bool fPrepara() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    hecha = true;
    gGranja = new clsGranjaGastos(MotorBD::SQLite, {S("01")});
    gCarpeta = new QTemporaryDir;
    if (!gGranja->fValida() || !gCarpeta->isValid()) return false;
    bien = fLotes();
    for (int i = 0; i < kCambios; ++i)
        gFichero += fCodigo(i).leftJustified(20, QLatin1Char(' ')).toLatin1() + "000715/03/20100000\r\n";
    return bien;
}

// Every animal in pen 0003 since 01/01/2010: census row, entry line and open period.
void pAnimales() {
    clsConexionBD& f = gConFiches();
    for (const char* t : {"Ganado", "HistGana", "Corrales"}) f.fEjecuta(S("DELETE FROM ") + S(t));
    const QString farm = fGranja();
    UnidadTrabajo u(f);
    for (int i = 0; i < kCambios; ++i) {
        const QString c = fCodigo(i);
        f.fEjecutaEnCache(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, NumLote, FechaLote, Provisional) "
                            "VALUES (?, ?, ?, '0003', ?, 'A')"),
                          {c, c.right(6), farm, QDate(2010, 1, 1)});
        f.fEjecutaEnCache(S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, IdExp, NumLote, "
                            "FechaLote) VALUES (?, ?, ?, ?, 'A', ?, '0003', ?)"),
                          {1 + i / 20, 1 + i % 20, i + 1, c, farm, QDate(2010, 1, 1)});
        f.fEjecutaEnCache(S("INSERT INTO Corrales (Lote, Codigo, FecAlta, IdExp) VALUES ('0003', ?, ?, ?)"),
                          {c, QDate(2010, 1, 1), farm});
    }
    u.fConfirma();
}

QString fRutaFichero() { return gCarpeta->filePath(S("CAMBIOCORRAL01.PDA")); }

void pLotesPDA(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        pAnimales();
        QFile f(fRutaFichero());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(gFichero) != gFichero.size())
            return estado.SkipWithError("file not written");
        f.close();
        estado.ResumeTiming();
        QList<clsDialogo> avisos;
        if (!pActualizaLotesPDA(gConFiches(), fGranja(), fRutaFichero(), avisos, nullptr)) estado.SkipWithError("posting failed");
    }
}

void BM_LotesPDA(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    pLotesPDA(estado);
}

// A record of the file: its code, pen and day (as the date column holds it).
struct clsRegistroCrudo {
    QByteArray codigo, lote, fecha;
};
clsRegistroCrudo fRegistroCrudo(int i, const char* hora) {
    const QByteArray r = gFichero.mid(i * 40, 40);
    const QByteArray d = r.mid(24, 10);
    return {r.left(20).trimmed(), r.mid(20, 4).trimmed(), d.mid(6, 4) + '-' + d.mid(3, 2) + '-' + d.left(2) + hora};
}

// The same rows by raw statements: census row, history line, the open period closed and the new
// one opened, for each record read from the same bytes.
void BM_Directo(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    for (auto _ : estado) {
        estado.PauseTiming();
        pAnimales();
        sqlite3* db = *static_cast<sqlite3**>(gConFiches().fBaseQt().driver()->handle().data());
        estado.ResumeTiming();
        auto prepara = [&](const char* sql) {
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
            return s;
        };
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* ganado = prepara("UPDATE main.Ganado SET NumLote = ?1, FechaLote = ?2 WHERE Codigo = ?3 AND IdExp = '01'");
        sqlite3_stmt* hist = prepara("UPDATE main.HistGana SET NumLote = ?1, FechaLote = ?2 WHERE Codigo = ?3 AND IdExp = '01'");
        sqlite3_stmt* cierra = prepara("UPDATE main.Corrales SET FecBaja = ?2 WHERE Codigo = ?3 AND IdExp = '01' "
                                       "AND FecBaja IS NULL AND ?1 = ?1");
        sqlite3_stmt* abre = prepara("INSERT INTO main.Corrales (Lote, Codigo, FecAlta, IdExp) VALUES (?1, ?3, ?2, '01')");
        for (int i = 0; i < kCambios; ++i) {
            const auto [codigo, lote, fecha] = fRegistroCrudo(i, " 00:00:00");
            for (sqlite3_stmt* s : {ganado, hist, cierra, abre}) {
                sqlite3_bind_text(s, 1, lote.constData(), int(lote.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(s, 2, fecha.constData(), int(fecha.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(s, 3, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
                if (sqlite3_step(s) != SQLITE_DONE) estado.SkipWithError("statement failed");
                sqlite3_reset(s);
            }
        }
        for (sqlite3_stmt* s : {ganado, hist, cierra, abre}) sqlite3_finalize(s);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
}

// ---- the server ----

void BM_LotesPDAPg(benchmark::State& estado) {
    if (!fPrepara() || !fServidorLleno(fLotes)) return estado.SkipWithError("no server session");
    pLotesPDA(estado);
}

// As BM_Directo, by libpq statements on the session's server connection.
void BM_CrudoPg(benchmark::State& estado) {
    if (!fPrepara() || !fServidorLleno(fLotes)) return estado.SkipWithError("no server session");
    const std::string farm = fGranja().toStdString();
    pCrudoPg(estado, &pAnimales, [&](clsCrudoPg& pg) {
        const int s[] = {
            pg.fPrepara(fSqlPg("UPDATE Ganado SET NumLote = $1, FechaLote = $2 WHERE Codigo = $3 AND IdExp = $4")),
            pg.fPrepara(fSqlPg("UPDATE HistGana SET NumLote = $1, FechaLote = $2 WHERE Codigo = $3 AND IdExp = $4")),
            pg.fPrepara(fSqlPg("UPDATE Corrales SET FecBaja = $2 WHERE Codigo = $3 AND IdExp = $4 AND FecBaja IS NULL "
                               "AND $1::text = $1::text")),
            pg.fPrepara(fSqlPg("INSERT INTO Corrales (Lote, Codigo, FecAlta, IdExp) VALUES ($1, $3, $2, $4)")),
        };
        for (int i = 0; i < kCambios; ++i) {
            const auto [codigo, lote, fecha] = fRegistroCrudo(i, "");
            for (const int k : s) pg.fPaso(k, {lote.constData(), fecha.constData(), codigo.constData(), farm.c_str()});
        }
    });
}

}  // namespace

BENCHMARK(BM_LotesPDA)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    benchmark::Initialize(&argc, argv);
    pRegistraServidor("BM_LotesPDAPg", BM_LotesPDAPg, BM_CrudoPg);
    clsInformeRazon informe("BM_LotesPDA", "BM_Directo");
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.pImprime("10,000 pen changes of a hand-held / raw prepared updates", 10);
    const double servidor = informe.fRazon("BM_LotesPDAPg", "BM_CrudoPg");
    if (servidor > 0)
        std::printf("10,000 pen changes of a hand-held on the server / raw libpq statements of the same rows: %.2fx "
                    "(target <= 4.0x)\n",
                    servidor);
    pCierraServidorBench();
    // the embedded data folder goes with its farm, and the hand-held's file with its folder
    delete gGranja;
    gGranja = nullptr;
    delete gCarpeta;
    gCarpeta = nullptr;
    return 0;
}
