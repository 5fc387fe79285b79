#pragma once
// A data folder of several farms for the benchmarks, made as the tests make theirs: the first
// start's files, farms 01 to `granjas` each with its file brought to the current layout, the
// session open on farm 01; on the embedded files, or on the server PRADOMAR_TEST_PG names.

#include <QStringList>
#include <memory>

#include "EsquemaBench.h"
#include "clsDatosPrueba.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"
#include "schema/Esquema.h"

inline bool fDatosGranjas(std::unique_ptr<clsDatosPrueba>& datos, int granjas, MotorBD motor = MotorBD::SQLite) {
    datos = std::make_unique<clsDatosPrueba>(motor);
    QStringList codigos;
    for (int g = 1; g <= granjas; ++g) codigos << QStringLiteral("%1").arg(g, 2, 10, QLatin1Char('0'));
    if (!datos->fValida() || !datos->fCreaFicheros(codigos) || !fCreaInstalacionBench(datos->fCarpeta())) return false;
    for (const QString& farm : codigos) {
        clsFicherosExplotacion f;
        if (!f.fAbre(datos->fCarpeta(), farm)) return false;
        pFijaConexionesEsquema(f.fConexiones());
        pCreaTablasBase();
        pActualizaEstructuraBench();
        pFijaConexionesEsquema(clsConexionesEsquema());
        f.pCierra();
    }
    return datos->fAbreSesion(QStringLiteral("01"));
}
