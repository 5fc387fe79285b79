#pragma once
// How a save grows with the farm: the save and its raw statements timed on the bench's own farm
// and again with 10,000 and 100,000 older animals grown beside it (tests/support/GranjaCrecida:
// census, book lines, exit documents, pen periods, weighings, costs, treatments, diseases), and
// with 10,000 in one guide. The sizes are taken in turn, each round starting one size later and
// the program and the raw statements swapping places every round, so that neither the order nor
// a passing load favours one; each size counts by the median of its runs (PRADOMAR_BENCH_VECES,
// 7 unless told). Printed: program(N)/program(0) and the same growth of the raw statements, with
// the spread of the rounds' own ratios, and program/raw on each size.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "GranjaCrecida.h"
#include "LecturaCruda.h"
#include "TrazaSentencias.h"
#include "common/Globales.h"
#include "platform/clsConexionBD.h"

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

struct clsCrecimiento {
    std::string texto;                 // "incorporation of a 1,000-animal guide"
    std::function<bool()> prepara;     // before each timed run (not timed): the save's own rows
    std::function<bool()> programa;    // the save, timed
    std::function<bool()> crudo;       // its raw statements, timed
    std::function<bool()> comprueba;   // when given, after each run of the save (not timed): its rows are right
    double primerRegistro = 200001;    // the grown book lines' first register number
};

// The farm `idExp` of `f` with the grown animals of `talla` (and none else grown); false with the
// connection's error on standard error.
inline bool fPonTallaCrecida(clsConexionBD& f, const QString& idExp, const clsTallaCrecida& talla, double primerRegistro) {
    clsGranjaCrecida g;
    g.animales = talla.animales;
    g.porGuia = talla.porGuia;
    g.primerRegistro = primerRegistro;
    g.anexos = true;
    const bool bien = fQuitaCrecidaPrueba(f, idExp) && fCreceGranjaPrueba(f, idExp, g);
    if (!bien) std::fprintf(stderr, "farm not grown: %s\n", qPrintable(f.fUltimaDescripcion()));
    return bien;
}

// The load of the machine now ("0.52 0.61 0.70"), as uptime prints it.
inline std::string fCargaMaquina() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return "?";
    const QList<QByteArray> p = f.readAll().split(' ');
    return p.size() >= 3 ? (p[0] + " " + p[1] + " " + p[2]).toStdString() : "?";
}

inline double fMedianaBench(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Measures `m` on the farm `idExp` of `f` grown to each size, and returns the lines to print; the
// farm is left with nothing grown.
inline std::string fMideCrecimiento(clsConexionBD& f, const QString& idExp, const clsCrecimiento& m) {
    const std::vector<clsTallaCrecida>& tallas = fTallasCrecida();
    const int veces = std::max(3, qEnvironmentVariableIntValue("PRADOMAR_BENCH_VECES") > 0
                                      ? qEnvironmentVariableIntValue("PRADOMAR_BENCH_VECES")
                                      : 7);
    const size_t n = tallas.size();
    std::vector<std::vector<double>> programa(n), crudo(n);
    const std::string cargaAntes = fCargaMaquina();
    // with PRADOMAR_BENCH_PERFIL the program's statements of the first round profiled, by size
    const bool perfil = qEnvironmentVariableIsSet("PRADOMAR_BENCH_PERFIL");
    const auto mide = [&](const std::function<bool()>& paso, std::vector<double>& tiempos, const clsTallaCrecida& talla,
                          bool primera) {
        if (!m.prepara()) return false;
        const bool programa = &paso == &m.programa;
        if (programa && perfil && primera) std::fprintf(stderr, "PERFIL %s, %s:\n", m.texto.c_str(), talla.nombre);
        bool bien = false;
        {
            clsTrazaSentencias traza(programa && perfil && primera ? fSqliteDe(f) : nullptr);
            QElapsedTimer reloj;
            reloj.start();
            bien = paso();
            tiempos.push_back(reloj.nsecsElapsed() / 1e6);
        }
        return bien && (!programa || !m.comprueba || m.comprueba());
    };
    for (int r = 0; r < veces; ++r)
        for (size_t k = 0; k < n; ++k) {
            const size_t s = (size_t(r) + k) % n;
            if (!fPonTallaCrecida(f, idExp, tallas[s], m.primerRegistro))
                return m.texto + ": the farm could not be grown\n";
            const bool antes = r % 2 == 0;
            if (!mide(antes ? m.programa : m.crudo, antes ? programa[s] : crudo[s], tallas[s], r == 0) ||
                !mide(antes ? m.crudo : m.programa, antes ? crudo[s] : programa[s], tallas[s], r == 0))
                return m.texto + ": a run failed on a farm of " + tallas[s].nombre + "\n";
        }
    fQuitaCrecidaPrueba(f, idExp);
    // the spread of the rounds' own ratios to the bench's farm (each round measured every size)
    const auto horquilla = [&](const std::vector<std::vector<double>>& t, size_t s) {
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
    char linea[600];
    std::snprintf(linea, sizeof linea,
                  "%s, on the bench's farm: program %.1f ms, raw %.1f ms (medians of %d; load %s, after %s)\n",
                  m.texto.c_str(), fMedianaBench(programa[0]), fMedianaBench(crudo[0]), veces, cargaAntes.c_str(),
                  fCargaMaquina().c_str());
    salida += linea;
    for (size_t s = 1; s < n; ++s) {
        const double p = fMedianaBench(programa[s]), c = fMedianaBench(crudo[s]);
        std::snprintf(linea, sizeof linea,
                      "%s on a farm of %s / on the bench's farm: %.2fx (rounds %s; target <= 1.3x); the raw statements "
                      "there: %.2fx (rounds %s); program / raw there: %.2fx (target <= 3.0x; program %.1f ms, raw "
                      "%.1f ms)\n",
                      m.texto.c_str(), tallas[s].nombre, p / fMedianaBench(programa[0]), horquilla(programa, s).c_str(),
                      c / fMedianaBench(crudo[0]), horquilla(crudo, s).c_str(), c > 0 ? p / c : 0.0, p, c);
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
inline void pRegistraCrecimiento(const std::function<bool()>& sesion, const QString& idExp, const clsCrecimiento& m) {
    benchmark::RegisterBenchmark("BM_Crecimiento",
                                 [=](benchmark::State& estado) {
                                     if (!sesion()) return estado.SkipWithError("no data folder");
                                     for (auto _ : estado) fLineasCrecimiento() += fMideCrecimiento(gConFiches(), idExp, m);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

inline void pImprimeCrecimiento() { std::fputs(fLineasCrecimiento().c_str(), stdout); }
