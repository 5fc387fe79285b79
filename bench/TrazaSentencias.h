#pragma once
// Counts the statements a sqlite3 connection runs while it lives (each step of a statement from
// its reset counts once), and with PRADOMAR_BENCH_TRAZA set writes each one's text to standard
// error: what a save costs in statements per animal, beside the raw baseline's. With
// PRADOMAR_BENCH_PERFIL set it also sums the time of each statement text and writes the ten
// costliest to standard error when it ends, and the plan steps of any statement that reads a
// whole table or index (SCAN): what grows when the same save runs on a larger file. Each run
// is timed here from its first step to its end (the library's own figure counts whole
// milliseconds, which a statement run a thousand times in well under one each sums to nothing).

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

class clsTrazaSentencias {
public:
    explicit clsTrazaSentencias(sqlite3* db)
        : m_db(db), m_escribe(std::getenv("PRADOMAR_BENCH_TRAZA") != nullptr),
          m_perfil(std::getenv("PRADOMAR_BENCH_PERFIL") != nullptr) {
        if (m_db && m_perfil)
            for (int i = 0; i < 4; ++i) m_cache[i] = fCache(i);
        if (m_db)
            sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT | (m_perfil ? SQLITE_TRACE_PROFILE : 0u), &clsTrazaSentencias::fAnota,
                             this);
    }
    ~clsTrazaSentencias() {
        if (m_db) sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
        if (!m_perfil || m_tiempos.empty()) return;
        for (const auto& [sql, v] : m_tiempos) {
            sqlite3_stmt* plan = nullptr;
            if (sqlite3_prepare_v2(m_db, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &plan, nullptr) != SQLITE_OK) continue;
            while (sqlite3_step(plan) == SQLITE_ROW) {
                const char* paso = reinterpret_cast<const char*>(sqlite3_column_text(plan, 3));
                if (paso && std::string(paso).rfind("SCAN", 0) == 0)
                    std::fprintf(stderr, "PERFIL plan %s: %.120s\n", paso, sql.c_str());
            }
            sqlite3_finalize(plan);
        }
        std::vector<std::pair<std::string, Tiempo>> t(m_tiempos.begin(), m_tiempos.end());
        std::sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.second.ns > b.second.ns; });
        long long total = 0;
        for (const auto& [sql, v] : t) total += v.ns;
        std::fprintf(stderr, "PERFIL total %.1f ms; page cache hits %d, misses %d, writes %d, spills %d\n", total / 1e6,
                     fCache(0) - m_cache[0], fCache(1) - m_cache[1], fCache(2) - m_cache[2], fCache(3) - m_cache[3]);
        for (size_t i = 0; i < t.size() && i < 10; ++i)
            std::fprintf(stderr, "PERFIL %8.2f ms %6lld x %.160s\n", t[i].second.ns / 1e6, t[i].second.veces,
                         t[i].first.c_str());
    }
    clsTrazaSentencias(const clsTrazaSentencias&) = delete;
    clsTrazaSentencias& operator=(const clsTrazaSentencias&) = delete;
    long long fSentencias() const { return m_sentencias; }

private:
    // the connection's page cache hits, misses, writes and spills so far
    int fCache(int i) const {
        static const int op[] = {SQLITE_DBSTATUS_CACHE_HIT, SQLITE_DBSTATUS_CACHE_MISS, SQLITE_DBSTATUS_CACHE_WRITE,
                                 SQLITE_DBSTATUS_CACHE_SPILL};
        int actual = 0, pico = 0;
        sqlite3_db_status(m_db, op[i], &actual, &pico, 0);
        return actual;
    }
    int m_cache[4] = {};
    struct Tiempo {
        long long ns = 0, veces = 0;
    };
    static int fAnota(unsigned tipo, void* yo, void* p, void* x) {
        auto* t = static_cast<clsTrazaSentencias*>(yo);
        if (tipo == SQLITE_TRACE_PROFILE) {
            const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(p));
            Tiempo& v = t->m_tiempos[sql ? sql : ""];
            const auto inicio = t->m_inicios.find(p);
            if (inicio != t->m_inicios.end()) {
                v.ns += std::chrono::duration_cast<std::chrono::nanoseconds>(Reloj::now() - inicio->second).count();
                t->m_inicios.erase(inicio);
            } else {
                v.ns += static_cast<long long>(*static_cast<sqlite3_int64*>(x));
            }
            ++v.veces;
            return 0;
        }
        const char* sql = static_cast<const char*>(x);
        // a trigger's statements come as comments ("-- ..."): only the statements the program ran
        if (sql && sql[0] == '-' && sql[1] == '-') return 0;
        if (t->m_perfil) t->m_inicios[p] = Reloj::now();
        ++t->m_sentencias;
        if (t->m_escribe) std::fprintf(stderr, "SQL %s\n", sql ? sql : "");
        return 0;
    }
    sqlite3* m_db;
    bool m_escribe;
    bool m_perfil;
    long long m_sentencias = 0;
    std::map<std::string, Tiempo> m_tiempos;
    using Reloj = std::chrono::steady_clock;
    std::map<void*, Reloj::time_point> m_inicios;  // the runs begun and not yet ended, by statement
};
