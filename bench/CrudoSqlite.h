#pragma once
// The raw baselines of the saves' benchmarks on SQLite: statements of the sqlite3 library on
// the farm connection's own handle, each prepared once, its values bound as text or as
// numbers, stepped and reset; the first error kept.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <initializer_list>
#include <string>
#include <vector>

class clsCrudoSqlite {
public:
    // A value to bind: a text (nullptr: a null) or a number.
    struct tValor {
        tValor(const char* t) : texto(t) {}
        tValor(const std::string& t) : texto(t.c_str()) {}
        tValor(double n) : numero(n), esNumero(true) {}
        const char* texto = nullptr;
        double numero = 0;
        bool esNumero = false;
    };
    explicit clsCrudoSqlite(sqlite3* db) : m_db(db) {}
    ~clsCrudoSqlite() {
        for (sqlite3_stmt* s : m_sentencias) sqlite3_finalize(s);
    }
    clsCrudoSqlite(const clsCrudoSqlite&) = delete;
    clsCrudoSqlite& operator=(const clsCrudoSqlite&) = delete;

    bool fEjecuta(const std::string& sql) { return fAnota(sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr)); }
    // The statement's number for fPaso.
    int fPrepara(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        fAnota(sqlite3_prepare_v2(m_db, sql.c_str(), -1, &s, nullptr));
        m_sentencias.push_back(s);
        return int(m_sentencias.size()) - 1;
    }
    bool fPaso(int n, std::initializer_list<tValor> valores) {
        sqlite3_stmt* s = m_sentencias[size_t(n)];
        if (!s) return false;
        int i = 0;
        for (const tValor& v : valores) {
            ++i;
            if (v.esNumero) sqlite3_bind_double(s, i, v.numero);
            else if (v.texto) sqlite3_bind_text(s, i, v.texto, -1, SQLITE_TRANSIENT);
            else sqlite3_bind_null(s, i);
        }
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        return fAnota(rc == SQLITE_ROW ? SQLITE_DONE : rc);
    }
    bool fBien() const { return m_error.empty(); }
    // COMMIT when every step went well; else ROLLBACK, and the benchmark stops with the first error.
    void pTermina(benchmark::State& estado) {
        if (fBien()) {
            fEjecuta("COMMIT");
            return;
        }
        const std::string error = m_error;
        fEjecuta("ROLLBACK");
        estado.SkipWithError(error.c_str());
    }
    const std::string& fError() const { return m_error; }

private:
    bool fAnota(int rc) {
        const bool bien = rc == SQLITE_OK || rc == SQLITE_DONE;
        if (!bien && m_error.empty()) m_error = sqlite3_errmsg(m_db);
        return bien;
    }
    sqlite3* m_db;
    std::vector<sqlite3_stmt*> m_sentencias;
    std::string m_error;
};
