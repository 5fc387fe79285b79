#pragma once
// How a save's time grows with the farm, measured so that one process's luck does not decide it.
// Both ways below take their rounds alike: PRADOMAR_BENCH_VUELTAS rounds (7 unless told, at least
// 3), the sizes visited back and forth (0, 10,000, 100,000, then 100,000, 10,000, 0, ...) so that
// no size always comes first or last in the process, and on each visit the measures take turns
// which goes first. A farm just grown or emptied leaves the system's writes and the page cache
// unsettled: after it, one run that does not count, and the files flushed. Each size counts by the
// median of its rounds.
//
// clsCrecimiento: each run a benchmark of its own, on farms the bench grows itself; each measure
// runs again with the disk's wait off (synchronous=OFF on every file of the bench's connections,
// and on those the program attaches meanwhile): what is left then is the processor's and the page
// cache's part, and the difference is the commit's wait for the disk, which the raw statements
// share. Each line shows its median with its lowest and highest run, and the median of its
// processor time.
//
// On a server (clsCrecimiento's enServidor) the same rounds with no second pass: scripts/pg.sh
// starts it with fsync=off, so a commit there waits for no disk. A user's server runs autovacuum,
// which gathers the planner's statistics of a table once a tenth of its rows changed and clears
// its dead rows once a fifth did: a farm that grew over the years has its statistics, and one
// that lost many animals long ago has no dead rows left. The benches' farms grow or shrink in one
// statement, a moment before the save runs, before autovacuum's next look: fEstadisticasServidor
// does its work right after the farm changed (the exit and transfer benches again once their
// document is in place, which on a small farm is most of it), as autovacuum would have done long
// before a user's save (the embedded files keep no statistics, as the users' files).
//
// pRegistraCrecimiento: the save and its raw statements timed in one benchmark on the bench's own
// farm and again with 10,000 and 100,000 older animals grown beside it (tests/support/GranjaCrecida:
// census, book lines, exit documents, pen periods, weighings, costs, treatments, diseases), and
// with 10,000 in one guide, grown again on each visit. Printed: program(N)/program(0) and the same
// growth of the raw statements, with the spread of the rounds' own ratios, program/raw on each
// size, and the machine's load before and after; with a second raw baseline doing the save's whole
// work, its growth and program/raw beside the first's.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDriver>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "GranjaCrecida.h"
#include "InformeRazon.h"
#include "LecturaCruda.h"
#include "TrazaSentencias.h"
#include "common/Globales.h"
#include "platform/clsConexionBD.h"

// The rounds to take: PRADOMAR_BENCH_VUELTAS (PRADOMAR_BENCH_VECES is read as the same), 7 unless
// told, at least 3.
inline int fVueltasCrecimiento() {
    for (const char* nombre : {"PRADOMAR_BENCH_VUELTAS", "PRADOMAR_BENCH_VECES"})
        if (qEnvironmentVariableIsSet(nombre)) return std::max(3, qEnvironmentVariableIntValue(nombre));
    return 7;
}

// The place among `n` sizes of the `k`-th visited in round `vuelta`: forth, then back.
inline size_t fTallaEnVuelta(int vuelta, size_t k, size_t n) { return vuelta % 2 ? n - 1 - k : k; }

// Which of `cuantas` measures runs `j`-th on the `visita`-th visit to a size: each visit one later.
inline size_t fMedidaEnVisita(size_t visita, size_t j, size_t cuantas) { return (j + visita) % cuantas; }

// The run after the farm changed, which does not count: then the files flushed.
inline void pAsientaCrecida(const std::function<void()>& corrida) {
    corrida();
    ::sync();
}

// The median of some runs, with the lowest and highest; all 0 when none ran.
struct tMediana {
    double mediana = 0, minimo = 0, maximo = 0, procesador = 0;
    int veces = 0;
};
inline tMediana fMedianaDe(std::vector<double> v) {
    tMediana r;
    if (v.empty()) return r;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    r.mediana = v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
    r.minimo = v.front();
    r.maximo = v.back();
    r.veces = int(v.size());
    return r;
}

// The load of the machine now ("0.52 0.61 0.70"), as uptime prints it.
inline std::string fCargaMaquina() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return "?";
    const QList<QByteArray> p = f.readAll().split(' ');
    return p.size() >= 3 ? (p[0] + " " + p[1] + " " + p[2]).toStdString() : "?";
}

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

// On a server connection, autovacuum's work on every table done now: dead rows cleared, the
// planner's statistics gathered (see the top); nothing on the embedded back-end. False with the
// connection's error.
inline bool fEstadisticasServidor(clsConexionBD& f) {
    return f.fMotor() != MotorBD::PostgreSQL || f.fEjecuta(QStringLiteral("VACUUM ANALYZE"));
}

class clsCrecimiento {
public:
    // One measure: its name ("BM_Traspaso") and one run of it on a farm of `animales` (its setup
    // paused, as in the benchmark of the empty farm).
    struct tMedida {
        std::string nombre;
        std::function<void(benchmark::State&, int)> corre;
    };
    // `enServidor`: the measures run on the server (no runs without the disk's wait, the runs that
    // do not count named apart from the embedded ones).
    clsCrecimiento(std::vector<int> tamanos, std::vector<tMedida> medidas, bool enServidor = false)
        : m_tamanos(std::move(tamanos)), m_medidas(std::move(medidas)), m_vueltas(fVueltasCrecimiento()),
          m_servidor(enServidor) {}

    // Registers every run, after what is registered already, in the order told at the top.
    void pRegistra() {
        size_t visita = 0;
        int anterior = -1;
        for (int vuelta = 0; vuelta < m_vueltas; ++vuelta)
            for (size_t k = 0; k < m_tamanos.size(); ++k, ++visita) {
                const int n = m_tamanos[fTallaEnVuelta(vuelta, k, m_tamanos.size())];
                if (n != anterior) {
                    auto corre = m_medidas.front().corre;
                    const std::string calienta = std::string(m_servidor ? "calienta_servidor/" : "calienta/") +
                                                 std::to_string(n) + "/vuelta" + std::to_string(vuelta + 1);
                    benchmark::RegisterBenchmark(calienta.c_str(),
                                                 [corre, n](benchmark::State& e) { pAsientaCrecida([&] { corre(e, n); }); })
                        ->Unit(benchmark::kMillisecond)
                        ->Iterations(1);
                }
                anterior = n;
                // the measures and their runs without the disk's wait, first in turn
                const size_t cuantas = (m_servidor ? 1 : 2) * m_medidas.size();
                for (size_t j = 0; j < cuantas; ++j) {
                    const size_t cual = fMedidaEnVisita(visita, j, cuantas);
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
        tMediana r = fMedianaDe(v);
        r.procesador = fMedianaDe(p).mediana;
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
                std::printf("  %-25s on %6d animals: %7.1f [%.1f-%.1f] (%.1f)", m.nombre.c_str(), n, a.mediana, a.minimo,
                            a.maximo, a.procesador);
                if (b.veces > 0)
                    std::printf("; disk's wait off: %7.1f [%.1f-%.1f] (%.1f)", b.mediana, b.minimo, b.maximo, b.procesador);
                std::printf("\n");
            }
    }
    // median(measure) / median(raw) on a size; 0 until both ran.
    double fRazon(const clsInformeRazon& informe, const std::string& medida, const std::string& crudo, int n) const {
        const double a = fMediana(informe, medida, n, false).mediana, b = fMediana(informe, crudo, n, false).mediana;
        return a > 0 && b > 0 ? a / b : 0;
    }
    // "with the disk's wait off: <measure> 1.02x, the raw statements 0.98x" for a growth line; on a
    // server, where no commit waits for the disk, "no disk's wait on the server (fsync=off)".
    std::string fSinEspera(const clsInformeRazon& informe, const std::string& medida, const std::string& crudo, int n) const {
        if (m_servidor) return "no disk's wait on the server (fsync=off)";
        char texto[160];
        std::snprintf(texto, sizeof texto, "with the disk's wait off: %.2fx, the raw statements %.2fx",
                      fCrece(informe, medida, n, true), fCrece(informe, crudo, n, true));
        return texto;
    }

    int fVueltas() const { return m_vueltas; }

    // For each size after the first, "<texto> on a farm of 10000 animals[ on the server] / on an
    // empty farm: 1.02x (target <= 1.3x); the raw statements on the same farm: 0.98x; program /
    // raw there: 1.50x[ (target <= 4.0x)]; <fSinEspera>" ("farms" with `plural`), and on the
    // server first the empty farm's program / raw. Nothing for a size not measured.
    void pImprimeCrece(const clsInformeRazon& informe, const char* texto, const std::string& medida,
                       const std::string& crudo, double objetivo, bool plural = false) const {
        const char* granja = plural ? "farms" : "a farm";
        const char* vacia = plural ? "empty farms" : "an empty farm";
        const char* misma = plural ? "the same farms" : "the same farm";
        const char* donde = m_servidor ? " on the server" : "";
        const char* razon = m_servidor ? " (target <= 4.0x)" : "";
        const int cero = m_tamanos.front();
        if (m_servidor && fRazon(informe, medida, crudo, cero) > 0)
            std::printf("%s on %s%s: program %.1f ms, raw %.1f ms; program / raw there: %.2fx%s\n", texto, vacia, donde,
                        fMediana(informe, medida, cero, false).mediana, fMediana(informe, crudo, cero, false).mediana,
                        fRazon(informe, medida, crudo, cero), razon);
        for (size_t k = 1; k < m_tamanos.size(); ++k) {
            const int n = m_tamanos[k];
            const double r = fCrece(informe, medida, n, false), p = fRazon(informe, medida, crudo, n);
            if (r <= 0 || p <= 0) continue;
            std::printf("%s on %s of %d animals%s / on %s: %.2fx (target <= %.1fx); the raw statements on %s: %.2fx; "
                        "program / raw there: %.2fx%s; %s\n",
                        texto, granja, n, donde, vacia, r, objetivo, misma, fCrece(informe, crudo, n, false), p, razon,
                        fSinEspera(informe, medida, crudo, n).c_str());
        }
    }

private:
    static std::string fNombre(const std::string& medida, int n, bool sinEspera, int vuelta) {
        return medida + "/" + std::to_string(n) + (sinEspera ? "/sin_espera" : "") + "/vuelta" + std::to_string(vuelta + 1);
    }
    std::vector<int> m_tamanos;
    std::vector<tMedida> m_medidas;
    int m_vueltas;
    bool m_servidor;
};

struct clsTallaCrecida {
    const char* nombre;  // as printed: "a farm of <nombre>"
    int animales;
    int porGuia;
};

inline const std::vector<clsTallaCrecida>& fTallasCrecida() {
    static const std::vector<clsTallaCrecida> tallas = {{"0 more animals", 0, 100},
                                                        {"10,000 more animals", 10000, 100},
                                                        {"100,000 more animals", 100000, 100},
                                                        {"10,000 more animals in one guide", 10000, 10000}};
    return tallas;
}

struct clsMedidaCrecida {
    std::string texto;                 // "incorporation of a 1,000-animal guide"
    std::function<bool()> prepara;     // before each timed run (not timed): the save's own rows
    std::function<bool()> programa;    // the save, timed
    std::function<bool()> crudo;       // its raw statements, timed
    std::function<bool()> comprueba;   // when given, after each run of the save (not timed): its rows are right
    double primerRegistro = 200001;    // the grown book lines' first register number
    // when given, what grows with the farm by the save's own nature (a save that walks the whole
    // farm): printed in place of the growth's target
    std::string creceSiempre;
    // when given, a second raw baseline, timed: the raw statements of the save's whole work (the
    // first then printed as what it leaves out, the target going with this one)
    std::function<bool()> crudoEntero;
};

// The farm `idExp` of `f` with the grown animals of `talla` (and none else grown); false with the
// connection's error on standard error.
inline bool fPonTallaCrecida(clsConexionBD& f, const QString& idExp, const clsTallaCrecida& talla, double primerRegistro) {
    clsGranjaCrecida g;
    g.animales = talla.animales;
    g.porGuia = talla.porGuia;
    g.primerRegistro = primerRegistro;
    g.anexos = true;
    const bool bien = fQuitaCrecidaPrueba(f, idExp) && fCreceGranjaPrueba(f, idExp, g) && fEstadisticasServidor(f);
    if (!bien) std::fprintf(stderr, "farm not grown: %s\n", qPrintable(f.fUltimaDescripcion()));
    return bien;
}

// Measures `m` on the farm `idExp` of `f` grown to each size, and returns the lines to print; the
// farm is left with nothing grown.
inline std::string fMideCrecimiento(clsConexionBD& f, const QString& idExp, const clsMedidaCrecida& m) {
    const std::vector<clsTallaCrecida>& tallas = fTallasCrecida();
    const int veces = fVueltasCrecimiento();
    const size_t n = tallas.size();
    // the save, its raw statements and, when given, the raw statements of its whole work: each
    // visit one later goes first
    std::vector<const std::function<bool()>*> pasos{&m.programa, &m.crudo};
    if (m.crudoEntero) pasos.push_back(&m.crudoEntero);
    std::vector<std::vector<std::vector<double>>> tiempos(pasos.size(), std::vector<std::vector<double>>(n));
    const std::string cargaAntes = fCargaMaquina();
    // with PRADOMAR_BENCH_PERFIL the program's statements of the first round profiled, by size
    const bool perfil = qEnvironmentVariableIsSet("PRADOMAR_BENCH_PERFIL");
    const auto mide = [&](size_t cual, const clsTallaCrecida& talla, std::vector<double>& t, bool primera) {
        if (!m.prepara()) return false;
        const bool programa = cual == 0;
        if (programa && perfil && primera) std::fprintf(stderr, "PERFIL %s, %s:\n", m.texto.c_str(), talla.nombre);
        bool bien = false;
        {
            clsTrazaSentencias traza(programa && perfil && primera ? fSqliteDe(f) : nullptr);
            QElapsedTimer reloj;
            reloj.start();
            bien = (*pasos[cual])();
            t.push_back(reloj.nsecsElapsed() / 1e6);
        }
        return bien && (!programa || !m.comprueba || m.comprueba());
    };
    size_t visita = 0;
    for (int r = 0; r < veces; ++r)
        for (size_t k = 0; k < n; ++k, ++visita) {
            const size_t s = fTallaEnVuelta(r, k, n);
            if (!fPonTallaCrecida(f, idExp, tallas[s], m.primerRegistro))
                return m.texto + ": the farm could not be grown\n";
            bool asentada = false;
            pAsientaCrecida([&] { asentada = m.prepara() && m.programa(); });
            if (!asentada) return m.texto + ": a run failed on a farm of " + tallas[s].nombre + "\n";
            for (size_t j = 0; j < pasos.size(); ++j) {
                const size_t cual = fMedidaEnVisita(visita, j, pasos.size());
                if (!mide(cual, tallas[s], tiempos[cual][s], r == 0))
                    return m.texto + ": a run failed on a farm of " + tallas[s].nombre + "\n";
            }
        }
    fQuitaCrecidaPrueba(f, idExp);
    const auto mediana = [&](size_t cual, size_t s) { return fMedianaDe(tiempos[cual][s]).mediana; };
    // the spread of the rounds' own ratios to the bench's farm (each round measured every size)
    const auto horquilla = [&](size_t cual, size_t s) {
        const std::vector<std::vector<double>>& t = tiempos[cual];
        double lo = 1e300, hi = 0;
        for (int r = 0; r < veces; ++r) {
            const double x = t[s][size_t(r)] / t[0][size_t(r)];
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        char b[64];
        std::snprintf(b, sizeof b, "%.2f-%.2f", lo, hi);
        return std::string(b);
    };
    std::string salida;
    char linea[900];
    const bool entero = pasos.size() > 2;
    std::string enteroBanco;
    if (entero) {
        std::snprintf(linea, sizeof linea, ", raw doing the save's whole work %.1f ms", mediana(2, 0));
        enteroBanco = linea;
    }
    std::snprintf(linea, sizeof linea,
                  "%s, on the bench's farm: program %.1f ms, raw %.1f ms%s (medians of %d; load %s, after %s)\n",
                  m.texto.c_str(), mediana(0, 0), mediana(1, 0), enteroBanco.c_str(), veces, cargaAntes.c_str(),
                  fCargaMaquina().c_str());
    salida += linea;
    for (size_t s = 1; s < n; ++s) {
        const double p = mediana(0, s), c = mediana(1, s);
        // with the whole work's raw statements the first ones are printed as what they leave
        // out, and the target goes with the whole work's
        std::string conEntero;
        if (entero) {
            const double e = mediana(2, s);
            std::snprintf(linea, sizeof linea,
                          "; the raw statements of the save's whole work there: %.2fx (rounds %s); program / whole-work "
                          "raw there: %.2fx (target <= 3.0x; raw %.1f ms)",
                          e / mediana(2, 0), horquilla(2, s).c_str(), e > 0 ? p / e : 0.0, e);
            conEntero = linea;
        }
        const std::string objetivo =
            m.creceSiempre.empty() ? std::string("target <= 1.3x") : "grows by its nature: " + m.creceSiempre;
        std::snprintf(linea, sizeof linea,
                      "%s on a farm of %s / on the bench's farm: %.2fx (rounds %s; %s); the %sraw statements "
                      "there: %.2fx (rounds %s); program / %sraw there: %.2fx (%sprogram %.1f ms, raw %.1f ms)%s\n",
                      m.texto.c_str(), tallas[s].nombre, p / mediana(0, 0), horquilla(0, s).c_str(), objetivo.c_str(),
                      entero ? "first " : "", c / mediana(1, 0), horquilla(1, s).c_str(), entero ? "first " : "",
                      c > 0 ? p / c : 0.0, entero ? "" : "target <= 3.0x; ", p, c, conEntero.c_str());
        salida += linea;
    }
    return salida;
}

// The condition that leaves the grown animals out of a bench's own deletions (" WHERE …").
inline QString fSinCrecidas(const char* columna = "Codigo") {
    const QString c = QString::fromLatin1(columna);
    return QStringLiteral(" WHERE NOT (") + c + QStringLiteral(" >= 'FA' AND ") + c + QStringLiteral(" < 'FB')");
}

inline std::string& fLineasCrecimiento() {
    static std::string lineas;
    return lineas;
}

// Registers "BM_Crecimiento" (after the benchmarks registered so far): once `sesion` holds, the
// growth of `m` measured on the farm `idExp` of the farm connection, its lines kept for
// pImprimeCrecimiento.
inline void pRegistraCrecimiento(const std::function<bool()>& sesion, const QString& idExp, const clsMedidaCrecida& m) {
    benchmark::RegisterBenchmark("BM_Crecimiento",
                                 [=](benchmark::State& estado) {
                                     if (!sesion()) return estado.SkipWithError("no data folder");
                                     for (auto _ : estado) fLineasCrecimiento() += fMideCrecimiento(gConFiches(), idExp, m);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

inline void pImprimeCrecimiento() { std::fputs(fLineasCrecimiento().c_str(), stdout); }
