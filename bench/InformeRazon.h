#pragma once
// A console reporter that keeps the time of two benchmarks and prints their ratio at the end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

class clsInformeRazon : public benchmark::ConsoleReporter {
public:
    clsInformeRazon(std::string medido, std::string base) : m_medido(std::move(medido)), m_base(std::move(base)) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_name.function_name == m_medido) medido = r.GetAdjustedRealTime();
            if (r.run_name.function_name == m_base) base = r.GetAdjustedRealTime();
        }
    }
    // "<texto>: 1.23x (target <= <objetivo>x)" once both ran.
    void pImprime(const char* texto, double objetivo) const {
        if (base > 0) std::printf("%s: %.2fx (target <= %.1fx)\n", texto, medido / base, objetivo);
    }
    double medido = 0, base = 0;

private:
    std::string m_medido, m_base;
};
