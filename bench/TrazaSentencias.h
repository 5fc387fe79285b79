#pragma once
// Counts the statements a sqlite3 connection runs while it lives (each step of a statement from
// its reset counts once), and with PRADOMAR_BENCH_TRAZA set writes each one's text to standard
// error: what a save costs in statements per animal, beside the raw baseline's.

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

class clsTrazaSentencias {
public:
    explicit clsTrazaSentencias(sqlite3* db) : m_db(db), m_escribe(std::getenv("PRADOMAR_BENCH_TRAZA") != nullptr) {
        if (m_db) sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &clsTrazaSentencias::fAnota, this);
    }
    ~clsTrazaSentencias() {
        if (m_db) sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
    }
    clsTrazaSentencias(const clsTrazaSentencias&) = delete;
    clsTrazaSentencias& operator=(const clsTrazaSentencias&) = delete;
    long long fSentencias() const { return m_sentencias; }

private:
    static int fAnota(unsigned, void* yo, void*, void* texto) {
        auto* t = static_cast<clsTrazaSentencias*>(yo);
        const char* sql = static_cast<const char*>(texto);
        // a trigger's statements come as comments ("-- ..."): only the statements the program ran
        if (sql && sql[0] == '-' && sql[1] == '-') return 0;
        ++t->m_sentencias;
        if (t->m_escribe) std::fprintf(stderr, "SQL %s\n", sql ? sql : "");
        return 0;
    }
    sqlite3* m_db;
    bool m_escribe;
    long long m_sentencias = 0;
};
