#pragma once
// What the reader-file benchmarks share (SQLite): one farm 01 made by the schema code, the
// tags ES + twelve digits, a table of one unit of work filled row by row, and the run itself:
// messages silenced, the farm prepared, the benchmarks run and their ratios printed. A
// benchmark's server part makes the same farm 01 on the server PRADOMAR_BENCH_PG names.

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

inline std::unique_ptr<clsGranjaGastos>& fGranjaLector(MotorBD motor = MotorBD::SQLite) {
    static std::unique_ptr<clsGranjaGastos> g[2];
    return g[motor == MotorBD::PostgreSQL ? 1 : 0];
}

// Farm 01 on the server with `prepara` run on it and the session left there, once per
// process; false without a server or when either failed.
inline bool fGranjaLectorServidor(const std::function<bool()>& prepara) {
    static int hecha = 0;
    if (hecha) return hecha > 0;
    hecha = -1;
    if (qEnvironmentVariableIsEmpty("PRADOMAR_BENCH_PG")) return false;
    qputenv("PRADOMAR_TEST_PG", qgetenv("PRADOMAR_BENCH_PG"));
    auto& g = fGranjaLector(MotorBD::PostgreSQL);
    g = std::make_unique<clsGranjaGastos>(MotorBD::PostgreSQL);
    if (!g->fValida() || !prepara()) {
        std::fprintf(stderr, "the server farm could not be prepared: %s\n", qPrintable(g->fError()));
        return false;
    }
    hecha = 1;
    return true;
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

// The farm made, `prepara` run, the benchmarks run (`registra`, when given, registering more
// after the static ones) and `informa` given their times; the server's farm, if one was made,
// dropped at the end.
inline int fEjecutaBenchLector(int argc, char** argv, const std::function<bool()>& prepara,
                               const std::function<void(clsInformeRazon&)>& informa,
                               const std::function<void()>& registra = {}) {
    QCoreApplication app(argc, argv);
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    fGranjaLector() = std::make_unique<clsGranjaGastos>(MotorBD::SQLite);
    if (!fGranjaLector()->fValida() || !prepara()) {
        std::fprintf(stderr, "the farm could not be prepared\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (registra) registra();
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    informa(informe);
    if (fGranjaLector(MotorBD::PostgreSQL)) {
        pCierraSesionPrueba();
        fGranjaLector(MotorBD::PostgreSQL).reset();
    }
    pInstalaMensajes(nullptr);
    return 0;
}
