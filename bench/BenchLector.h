#pragma once
// What the reader-file benchmarks share (SQLite): one farm 01 made by the schema code, the
// tags ES + twelve digits, a table of one unit of work filled row by row, and the run itself:
// messages silenced, the farm prepared, the benchmarks run and their ratios printed.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <functional>
#include <memory>

#include "InformeRazon.h"
#include "ProcesoHijo.h"
#include "clsGranjaGastos.h"
#include "common/Globales.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

inline std::unique_ptr<clsGranjaGastos>& fGranjaLector() {
    static std::unique_ptr<clsGranjaGastos> g;
    return g;
}

inline QString fCodigoLector(int i) {
    return QStringLiteral("ES") + QString::number(i).rightJustified(12, QLatin1Char('0'));
}

// `filas` rows of farm 01's file written by `sql` with the values of `valores(i)`, in one unit.
inline bool fLlenaTablaLector(const QString& sql, int filas, const std::function<QVariantList(int)>& valores) {
    clsConexionBD& f = gConFiches();
    UnidadTrabajo u(f);
    for (int i = 0; i < filas; ++i)
        if (!f.fEjecutaEnCache(sql, valores(i))) return false;
    return u.fConfirma();
}

// The farm made, `prepara` run, the benchmarks run and `informa` given their times.
inline int fEjecutaBenchLector(int argc, char** argv, const std::function<bool()>& prepara,
                               const std::function<void(clsInformeRazon&)>& informa) {
    QCoreApplication app(argc, argv);
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    fGranjaLector() = std::make_unique<clsGranjaGastos>(MotorBD::SQLite);
    if (!fGranjaLector()->fValida() || !prepara()) {
        std::fprintf(stderr, "the farm could not be prepared\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    informa(informe);
    pInstalaMensajes(nullptr);
    return 0;
}
