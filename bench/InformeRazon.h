#pragma once
// A console reporter that keeps the time of every benchmark it reports, by name, and prints the
// ratio of two of them at the end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

class clsInformeRazon : public benchmark::ConsoleReporter {
public:
    clsInformeRazon() = default;
    clsInformeRazon(std::string medido, std::string base) : m_medido(std::move(medido)), m_base(std::move(base)) {}
    // A benchmark run several times (Repetitions) counts by the median of its runs.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // a benchmark of arguments by its name and argument ("BM_Venta/100000")
            const std::string nombre =
                r.run_name.args.empty() ? r.run_name.function_name : r.run_name.function_name + "/" + r.run_name.args;
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name != "median") continue;
                mediana.insert(nombre);
            } else if (mediana.count(nombre)) {
                continue;
            }
            t[nombre] = r.GetAdjustedRealTime();
            cpu[nombre] = r.GetAdjustedCPUTime();
            if (nombre == m_medido) medido = r.GetAdjustedRealTime();
            if (nombre == m_base) base = r.GetAdjustedRealTime();
        }
    }
    // "<texto>: 1.23x (target <= <objetivo>x)" once both ran.
    void pImprime(const char* texto, double objetivo) const {
        if (base > 0) std::printf("%s: %.2fx (target <= %.1fx)\n", texto, medido / base, objetivo);
    }
    // The ratio of two benchmarks by name; 0 until the second ran.
    double fRazon(const std::string& a, const std::string& b) const {
        const auto x = t.find(a), y = t.find(b);
        return x != t.end() && y != t.end() && y->second > 0 ? x->second / y->second : 0.0;
    }
    double medido = 0, base = 0;
    std::map<std::string, double> t;
    std::map<std::string, double> cpu;  // the processor time of the benchmark's thread, by name
    std::set<std::string> mediana;  // the benchmarks whose median has been reported

private:
    std::string m_medido, m_base;
};
