#pragma once
// The run of a benchmark over a data folder beside its raw baseline, with the server part.

#include "CrudoPg.h"
#include "SesionBench.h"

// The run of fEjecutaRazon (SesionBench.h) with the server part: `medidoPg` (`medida`) and its
// raw baseline BM_CrudoPg (`crudo`) registered after the embedded back-end's benchmarks, the
// session closed at the end, their ratio printed as "<textoPg>: 1.23x (target <= 4.0x)". `mas`,
// when given, prints more lines from the report before that one.
inline int fEjecutaRazonServidor(int argc, char** argv, const std::function<bool()>& prepara, const char* medido,
                                 const char* base, const char* texto, double objetivo, const char* medidoPg,
                                 void (*medida)(benchmark::State&), void (*crudo)(benchmark::State&),
                                 const char* textoPg, double minimo = 0,
                                 const std::function<void(const clsInformeRazon&)>& mas = {}) {
    return fEjecutaRazon(
        argc, argv, prepara, medido, base, texto, objetivo,
        [=] {
            if (!fHayServidorBench()) return;
            for (auto [nombre, f] : {std::pair{medidoPg, medida}, std::pair{"BM_CrudoPg", crudo}}) {
                auto* b = benchmark::RegisterBenchmark(nombre, f)->Unit(benchmark::kMillisecond);
                if (minimo > 0) b->MinTime(minimo);
                else b->Iterations(3);
            }
        },
        [=](const clsInformeRazon& informe) {
            if (mas) mas(informe);
            const double r = informe.fRazon(medidoPg, "BM_CrudoPg");
            if (r > 0) std::printf("%s: %.2fx (target <= 4.0x)\n", textoPg, r);
            pCierraServidorBench();
        });
}
