#pragma once
// How a save's time grows with the farm, measured so that one process's luck does not decide it:
// the save and its raw baseline run once at a time on each farm size, over several rounds; the
// sizes are visited back and forth (0, 10,000, 100,000, then 100,000, 10,000, 0, ...) so that no
// size always comes first or last in the process, and within each visit the measures take turns
// which goes first. A visit to a size other than the last one's begins with a run that does not
// count, after which the files are flushed: the farm just grown or emptied leaves the system's
// writes and the page cache unsettled, and a save runs on a farm that did not change a moment ago.
// Each measure runs again with the disk's wait off (synchronous=OFF on every
// file of the bench's connections, and on those the program attaches meanwhile): what is left
// then is the processor's and the page cache's part, and the difference is the commit's wait for
// the disk, which the raw statements share. Each line counts by the median of its rounds, shown
// with its lowest and highest run, and the median of its processor time.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QSqlDriver>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "InformeRazon.h"
#include "common/Globales.h"
#include "platform/clsConexionBD.h"

// The disk's wait on every SQLite file of the session's connections: off, or back as it was.
class clsEsperaDisco {
public:
    void pQuita() {
        if (!m_antes.empty()) return;
        m_entorno = qgetenv("PRADOMAR_SQLITE_SYNC");
        m_habiaEntorno = qEnvironmentVariableIsSet("PRADOMAR_SQLITE_SYNC");
        // the files the program attaches during the save read it as they join
        qputenv("PRADOMAR_SQLITE_SYNC", "OFF");
        for (clsConexionBD* c : {&gConFiches(), &gConTablas(), &gConEmpresas()}) {
            if (!c->fEstaAbierta() || c->fMotor() != MotorBD::SQLite) continue;
            sqlite3* db = *static_cast<sqlite3**>(c->fBaseQt().driver()->handle().data());
            if (!db) continue;
            for (const std::string& esquema : fEsquemas(db)) {
                const std::string clave = std::to_string(reinterpret_cast<quintptr>(db)) + "." + esquema;
                if (m_antes.count(clave)) continue;
                m_antes[clave] = {db, esquema, fSincronia(db, esquema)};
                sqlite3_exec(db, ("PRAGMA \"" + esquema + "\".synchronous=OFF").c_str(), nullptr, nullptr, nullptr);
            }
        }
    }
    void pDevuelve() {
        std::map<sqlite3*, int> principal;  // each connection's main file as it was
        for (const auto& [clave, a] : m_antes) {
            sqlite3_exec(a.db, ("PRAGMA \"" + a.esquema + "\".synchronous=" + std::to_string(a.valor)).c_str(), nullptr,
                         nullptr, nullptr);
            if (a.esquema == "main") principal[a.db] = a.valor;
        }
        // the files attached meanwhile (and still there) as the main file: the connection gives
        // each file it attaches the same wait
        for (const auto& [db, valor] : principal)
            for (const std::string& esquema : fEsquemas(db))
                if (!m_antes.count(std::to_string(reinterpret_cast<quintptr>(db)) + "." + esquema))
                    sqlite3_exec(db, ("PRAGMA \"" + esquema + "\".synchronous=" + std::to_string(valor)).c_str(), nullptr,
                                 nullptr, nullptr);
        m_antes.clear();
        if (m_habiaEntorno) qputenv("PRADOMAR_SQLITE_SYNC", m_entorno);
        else qunsetenv("PRADOMAR_SQLITE_SYNC");
    }

private:
    static std::vector<std::string> fEsquemas(sqlite3* db) {
        std::vector<std::string> r;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA database_list", -1, &s, nullptr) != SQLITE_OK) return r;
        while (sqlite3_step(s) == SQLITE_ROW)
            if (const char* n = reinterpret_cast<const char*>(sqlite3_column_text(s, 1)); n && std::string(n) != "temp")
                r.emplace_back(n);
        sqlite3_finalize(s);
        return r;
    }
    static int fSincronia(sqlite3* db, const std::string& esquema) {
        int v = 2;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, ("PRAGMA \"" + esquema + "\".synchronous").c_str(), -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            v = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        return v;
    }
    struct tAntes {
        sqlite3* db;
        std::string esquema;
        int valor;
    };
    std::map<std::string, tAntes> m_antes;
    QByteArray m_entorno;
    bool m_habiaEntorno = false;
};

class clsCrecimiento {
public:
    // One measure: its name ("BM_Traspaso") and one run of it on a farm of `animales` (its setup
    // paused, as in the benchmark of the empty farm).
    struct tMedida {
        std::string nombre;
        std::function<void(benchmark::State&, int)> corre;
    };
    // PRADOMAR_BENCH_VUELTAS rounds (7 unless told; at least 3).
    clsCrecimiento(std::vector<int> tamanos, std::vector<tMedida> medidas)
        : m_tamanos(std::move(tamanos)), m_medidas(std::move(medidas)) {
        const char* v = std::getenv("PRADOMAR_BENCH_VUELTAS");
        m_vueltas = std::max(3, v ? std::atoi(v) : 7);
    }

    // Registers every run, after what is registered already, in the order told at the top.
    void pRegistra() {
        int turno = 0, anterior = -1;
        for (int vuelta = 0; vuelta < m_vueltas; ++vuelta)
            for (size_t k = 0; k < m_tamanos.size(); ++k) {
                const int n = m_tamanos[vuelta % 2 ? m_tamanos.size() - 1 - k : k];
                if (n != anterior) {
                    auto corre = m_medidas.front().corre;
                    benchmark::RegisterBenchmark(("calienta/" + std::to_string(n) + "/vuelta" + std::to_string(vuelta + 1)).c_str(),
                                                 [corre, n](benchmark::State& e) {
                                                     corre(e, n);
                                                     ::sync();
                                                 })
                        ->Unit(benchmark::kMillisecond)
                        ->Iterations(1);
                }
                anterior = n;
                // the measures and their runs without the disk's wait, first in turn
                const size_t cuantas = 2 * m_medidas.size();
                for (size_t j = 0; j < cuantas; ++j, ++turno) {
                    const size_t cual = (j + size_t(turno / int(cuantas))) % cuantas;
                    const tMedida& m = m_medidas[cual % m_medidas.size()];
                    const bool sinEspera = cual >= m_medidas.size();
                    auto corre = m.corre;
                    benchmark::RegisterBenchmark(fNombre(m.nombre, n, sinEspera, vuelta).c_str(),
                                                 [corre, n, sinEspera](benchmark::State& e) {
                                                     clsEsperaDisco espera;
                                                     if (sinEspera) espera.pQuita();
                                                     corre(e, n);
                                                     espera.pDevuelve();
                                                 })
                        ->Unit(benchmark::kMillisecond)
                        ->Iterations(1);
                }
            }
    }

    // The median of the rounds of a measure on a size, with the lowest and highest, and the median
    // of its processor time; 0 when none ran.
    struct tMediana {
        double mediana = 0, minimo = 0, maximo = 0, procesador = 0;
        int veces = 0;
    };
    tMediana fMediana(const clsInformeRazon& informe, const std::string& nombre, int n, bool sinEspera) const {
        std::vector<double> v, p;
        for (int vuelta = 0; vuelta < m_vueltas; ++vuelta) {
            const std::string clave = fNombre(nombre, n, sinEspera, vuelta);
            const auto t = informe.t.find(clave);
            if (t == informe.t.end() || t->second <= 0) continue;
            v.push_back(t->second);
            const auto c = informe.cpu.find(clave);
            p.push_back(c != informe.cpu.end() ? c->second : 0);
        }
        tMediana r;
        if (v.empty()) return r;
        r.mediana = fMedio(v);
        r.procesador = fMedio(p);
        r.minimo = v.front();
        r.maximo = v.back();
        r.veces = int(v.size());
        return r;
    }
    // median(n) / median(0) of a measure; 0 until both ran.
    double fCrece(const clsInformeRazon& informe, const std::string& nombre, int n, bool sinEspera) const {
        const double a = fMediana(informe, nombre, n, sinEspera).mediana, b = fMediana(informe, nombre, 0, sinEspera).mediana;
        return a > 0 && b > 0 ? a / b : 0;
    }

    // The medians of every measure on every size, with and without the disk's wait.
    void pImprimeTabla(const clsInformeRazon& informe, const char* titulo) const {
        std::printf("%s: medians of %d rounds, sizes visited back and forth [lowest-highest] (processor) in ms\n", titulo,
                    m_vueltas);
        for (int n : m_tamanos)
            for (const tMedida& m : m_medidas) {
                const tMediana a = fMediana(informe, m.nombre, n, false), b = fMediana(informe, m.nombre, n, true);
                if (a.veces == 0 && b.veces == 0) continue;
                std::printf("  %-20s on %6d animals: %7.1f [%.1f-%.1f] (%.1f); disk's wait off: %7.1f [%.1f-%.1f] (%.1f)\n",
                            m.nombre.c_str(), n, a.mediana, a.minimo, a.maximo, a.procesador, b.mediana, b.minimo,
                            b.maximo, b.procesador);
            }
    }
    // "; with the disk's wait off: <measure> 1.02x, the raw statements 0.98x" for a growth line.
    std::string fSinEspera(const clsInformeRazon& informe, const std::string& medida, const std::string& crudo, int n) const {
        char texto[160];
        std::snprintf(texto, sizeof texto, "with the disk's wait off: %.2fx, the raw statements %.2fx",
                      fCrece(informe, medida, n, true), fCrece(informe, crudo, n, true));
        return texto;
    }

    int fVueltas() const { return m_vueltas; }

private:
    // the median of `v`, left sorted
    static double fMedio(std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        const size_t m = v.size() / 2;
        return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
    }
    static std::string fNombre(const std::string& medida, int n, bool sinEspera, int vuelta) {
        return medida + "/" + std::to_string(n) + (sinEspera ? "/sin_espera" : "") + "/vuelta" + std::to_string(vuelta + 1);
    }
    std::vector<int> m_tamanos;
    std::vector<tMedida> m_medidas;
    int m_vueltas = 7;
};
