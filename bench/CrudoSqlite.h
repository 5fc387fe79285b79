#pragma once
// The raw baselines of the saves' benchmarks on SQLite: statements of the sqlite3 library on
// the farm connection's own handle, each prepared once, its values bound as text or as
// numbers, stepped and reset; the first error kept.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// A JSON list of texts, for a statement's `json_each(?)` (or a server's `json_array_elements_text`):
// each text quoted, its quotes and backslashes escaped.
class clsListaJson {
public:
    void pAnade(const std::string& texto) {
        m_json += m_json.size() > 1 ? ",\"" : "\"";
        for (char c : texto) {
            if (c == '"' || c == '\\') m_json += '\\';
            m_json += c;
        }
        m_json += '"';
    }
    bool fVacia() const { return m_json.size() == 1; }
    std::string fTexto() const { return m_json + "]"; }

private:
    std::string m_json = "[";
};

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
    bool fPaso(int n, std::initializer_list<tValor> valores) { return fPaso(n, valores.begin(), valores.end()); }
    bool fPaso(int n, const std::vector<tValor>& valores) { return fPaso(n, valores.data(), valores.data() + valores.size()); }
    bool fPaso(int n, const tValor* desde, const tValor* hasta) {
        sqlite3_stmt* s = fEnlaza(n, desde, hasta);
        if (!s) return false;
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        return fAnota(rc == SQLITE_ROW ? SQLITE_DONE : rc);
    }
    // Steps statement `n` to its end, `fila` called on each row it returns.
    bool fFilas(int n, std::initializer_list<tValor> valores, const std::function<void(sqlite3_stmt*)>& fila) {
        sqlite3_stmt* s = fEnlaza(n, valores.begin(), valores.end());
        if (!s) return false;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) fila(s);
        sqlite3_reset(s);
        return fAnota(rc);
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

    // Every row of `sql` on `db`, each column as its kind and text ("3:ES01|1:4|5:" …): what the
    // bench compares between the rows a save writes and those of its raw statements.
    static std::vector<std::string> fFilasTexto(sqlite3* db, const std::string& sql, std::initializer_list<tValor> valores) {
        clsCrudoSqlite c(db);
        std::vector<std::string> r;
        c.fFilas(c.fPrepara(sql), valores, [&r](sqlite3_stmt* s) {
            std::string fila;
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                const unsigned char* t = sqlite3_column_text(s, i);
                fila += std::to_string(sqlite3_column_type(s, i)) + ":" + (t ? reinterpret_cast<const char*>(t) : "") + "|";
            }
            r.push_back(fila);
        });
        if (!c.fBien()) r.push_back("error: " + c.fError());
        return r;
    }

private:
    sqlite3_stmt* fEnlaza(int n, const tValor* desde, const tValor* hasta) {
        sqlite3_stmt* s = m_sentencias[size_t(n)];
        if (!s) return nullptr;
        int i = 0;
        for (const tValor* p = desde; p != hasta; ++p) {
            const tValor& v = *p;
            ++i;
            if (v.esNumero) sqlite3_bind_double(s, i, v.numero);
            else if (v.texto) sqlite3_bind_text(s, i, v.texto, -1, SQLITE_TRANSIENT);
            else sqlite3_bind_null(s, i);
        }
        return s;
    }
    bool fAnota(int rc) {
        const bool bien = rc == SQLITE_OK || rc == SQLITE_DONE;
        if (!bien && m_error.empty()) m_error = sqlite3_errmsg(m_db);
        return bien;
    }
    sqlite3* m_db;
    std::vector<sqlite3_stmt*> m_sentencias;
    std::string m_error;
};
