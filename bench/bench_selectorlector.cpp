// The reader-file picker's matching over a history of 100,000 entry lines: a file of 2,000
// reads (half full tags, half short numbers matched by their ending) matched to the farm's
// animals (the entry tags loaded once, each read searched by its ending) beside one raw
// indexed query of the sqlite3 library per read (lighter: it finds only the whole tags), and
// beside the raw way to the same matches.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <QDate>

#include "BenchLector.h"
#include "exchange/SelectorLector.h"
#include "platform/TextoFuente.h"

namespace {
constexpr int kHistorico = 100000;
constexpr int kLeidos = 2000;

QStringList& fLecturas() {
    static QStringList l;
    return l;
}

bool fPrepara() {
    if (!fLlenaTablaLector(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta) "
                             "VALUES (1, ?, ?, '01', 'A', ?)"),
                           kHistorico, [](int i) { return QVariantList{i + 1, fCodigoLector(i), QDate(2023, 1, 1)}; }))
        return false;
    for (int i = 0; i < kLeidos; ++i) {
        const QString c = fCodigoLector(i * 37 % kHistorico);
        // a short read beginning "372" is an Irish number, not an ending: read whole
        fLecturas() << (i % 2 || c.right(5).startsWith(S("372")) ? c : c.right(5));
    }
    return true;
}

void BM_Emparejado(benchmark::State& estado) {
    for (auto _ : estado) {
        clsTerminacionesHistorico h;
        if (!h.fCarga(gConFiches(), S("01"))) estado.SkipWithError("load failed");
        const QVector<tLecturaTerminal> l = fLineasTerminal(fLecturas(), h, {}, {});
        int emparejados = 0;
        for (const tLecturaTerminal& t : l) emparejados += t.existe;
        if (emparejados != kLeidos) estado.SkipWithError("match failed");
    }
}

// The raw baseline: one indexed look-up of the tag per read.
void BM_ConsultaDirecta(benchmark::State& estado) {
    QVector<QByteArray> codigos;
    for (int i = 0; i < kLeidos; ++i) codigos << fCodigoLector(i * 37 % kHistorico).toLatin1();
    for (auto _ : estado) {
        sqlite3* db = nullptr;
        sqlite3_open(fGranjaLector()->fDatos().fRuta(S("Fiches01.db")).toUtf8().constData(), &db);
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db, "SELECT DISTINCT Codigo FROM HistGana WHERE Codigo = ? AND Alta_Baja = 'A' AND IdExp = '01'",
                           -1, &q, nullptr);
        int hallados = 0;
        for (const QByteArray& c : codigos) {
            sqlite3_bind_text(q, 1, c.constData(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(q) == SQLITE_ROW) ++hallados;
            sqlite3_reset(q);
        }
        sqlite3_finalize(q);
        sqlite3_close(db);
        if (hallados != kLeidos) estado.SkipWithError("query failed");
    }
}
// The raw way to the same result: the farm's tags read once by the sqlite3 library, each
// turned and upper-cased into a sorted list, every read found by its ending in that list (one
// pass with the endings kept by the engine, upper(substr(Codigo, -n)) IN (...), is twice as slow).
void BM_TerminacionesCrudas(benchmark::State& estado) {
    std::vector<std::string> leidos;
    for (const QString& l : fLecturas()) {
        std::string r = l.trimmed().toStdString();
        std::reverse(r.begin(), r.end());
        for (char& c : r) c = char(std::toupper(static_cast<unsigned char>(c)));
        leidos.push_back(std::move(r));
    }
    for (auto _ : estado) {
        sqlite3* db = nullptr;
        sqlite3_open(fGranjaLector()->fDatos().fRuta(S("Fiches01.db")).toUtf8().constData(), &db);
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db, "SELECT Codigo FROM HistGana WHERE Alta_Baja = 'A' AND IdExp = '01'", -1, &q, nullptr);
        std::vector<std::string> claves;
        while (sqlite3_step(q) == SQLITE_ROW) {
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
            std::string c(t ? t : "");
            std::reverse(c.begin(), c.end());
            for (char& ch : c) ch = char(std::toupper(static_cast<unsigned char>(ch)));
            claves.push_back(std::move(c));
        }
        sqlite3_finalize(q);
        sqlite3_close(db);
        std::sort(claves.begin(), claves.end());
        claves.erase(std::unique(claves.begin(), claves.end()), claves.end());
        int emparejados = 0;
        for (const std::string& r : leidos) {
            auto it = std::lower_bound(claves.begin(), claves.end(), r);
            int n = 0;
            for (; it != claves.end() && it->compare(0, r.size(), r) == 0 && n < 2; ++it) ++n;
            emparejados += n == 1;
        }
        if (emparejados != kLeidos) estado.SkipWithError("match failed");
    }
}
}  // namespace

BENCHMARK(BM_Emparejado)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ConsultaDirecta)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TerminacionesCrudas)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return fEjecutaBenchLector(argc, argv, fPrepara, [](clsInformeRazon& informe) {
        std::printf("reader file of 2,000 reads over 100,000 entry lines: %.0f ms, %.2fx one raw indexed query per "
                    "read\n",
                    informe.t["BM_Emparejado"], informe.fRazon("BM_Emparejado", "BM_ConsultaDirecta"));
        std::printf("reader file of 2,000 reads / the same matches by the raw library (the tags read once, sorted by "
                    "their endings): %.2fx (target <= 3x)\n",
                    informe.fRazon("BM_Emparejado", "BM_TerminacionesCrudas"));
    });
}
