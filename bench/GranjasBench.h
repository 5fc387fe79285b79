#pragma once
// What the benchmarks over several farms share (SQLite, or the server for a benchmark's server
// part): a data folder with the files of farms
// 01.. made by the schema code, the farms in the companies' file, the session open on farm 01,
// the caller's masters, and each farm's file filled with its animals (census rows and entry
// lines, pens 00..49 in turn, entry dates over 1,400 days); once per process.

#include <QDate>
#include <QSqlQuery>
#include <functional>
#include <memory>

#include "DatosGranjas.h"
#include "clsDatosPrueba.h"
#include "common/Globales.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/UnidadTrabajo.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"
#include "schema/Esquema.h"

inline QString fGranjaBench(int g) { return QStringLiteral("%1").arg(g, 2, 10, QLatin1Char('0')); }
inline QString fCodigoBench(int granja, int i) {
    return QStringLiteral("ES%1%2").arg(granja).arg(i, 10, 10, QLatin1Char('0'));
}
inline QString fCorralBench(int i) { return QStringLiteral("%1").arg(i % 50, 2, 10, QLatin1Char('0')); }

// The data folder of each back-end (reset before the application goes).
inline std::unique_ptr<clsDatosPrueba>& fDatosGranjasBench(MotorBD motor = MotorBD::SQLite) {
    static std::unique_ptr<clsDatosPrueba> datos[2];
    return datos[motor == MotorBD::PostgreSQL ? 1 : 0];
}

inline bool fLlenaGranjaBench(clsConexionBD& f, int granja, int animales) {
    const QString farm = fGranjaBench(granja);
    UnidadTrabajo unidad(f);
    QSqlQuery g(f.fBaseQt()), h(f.fBaseQt());
    g.prepare(f.fCalifica(QStringLiteral("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, FechaAlt, NumLote, "
                                         "PesoCompra) VALUES (?, ?, ?, 'M', ?, ?, 0)")));
    h.prepare(f.fCalifica(QStringLiteral("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, Fecha, "
                                         "FechaAlta, GuiaAlta, NumLote, Sexo, Raza, Procedencia, NumAbre, FecNac, "
                                         "PesoCompra) VALUES (1, ?, ?, ?, 'A', ?, ?, ?, ?, 'M', ?, ?, ?, ?, 0)")));
    for (int i = 0; i < animales; ++i) {
        const QString c = fCodigoBench(granja, i);
        const QDate alta = QDate(2020, 1, 1).addDays(i % 1400);
        const QVariantList vg = {c, c.right(4), farm, alta, fCorralBench(i)};
        for (int k = 0; k < vg.size(); ++k) g.bindValue(k, fValorParaBD(f.fMotor(), vg[k]));
        const QVariantList vh = {i + 1, c, farm, alta, alta, QStringLiteral("G%1").arg(i / 100), fCorralBench(i),
                                 QStringLiteral("%1").arg(i % 20, 2, 10, QLatin1Char('0')),
                                 QStringLiteral("%1").arg(i % 10, 2, 10, QLatin1Char('0')), c.right(4), alta.addDays(-300)};
        for (int k = 0; k < vh.size(); ++k) h.bindValue(k, fValorParaBD(f.fMotor(), vh[k]));
        if (!g.exec() || !h.exec()) return false;
    }
    return unidad.fConfirma();
}

// Once per process and back-end; the server's (`motor` PostgreSQL) on the server that
// PRADOMAR_BENCH_PG names, leaving the session there.
inline bool fPreparaGranjasBench(int granjas, int animales, const std::function<bool()>& maestros,
                                 MotorBD motor = MotorBD::SQLite) {
    static bool hechas[2] = {false, false}, bienes[2] = {false, false};
    const int k = motor == MotorBD::PostgreSQL ? 1 : 0;
    bool &hecha = hechas[k], &bien = bienes[k];
    if (hecha) return bien;
    hecha = true;
    if (motor == MotorBD::PostgreSQL) {
        if (qEnvironmentVariableIsEmpty("PRADOMAR_BENCH_PG")) return false;
        qputenv("PRADOMAR_TEST_PG", qgetenv("PRADOMAR_BENCH_PG"));
    }
    std::unique_ptr<clsDatosPrueba>& datos = fDatosGranjasBench(motor);
    if (!fDatosGranjas(datos, granjas, motor) || !maestros()) return false;
    clsConexionBD& e = gConEmpresas();
    e.fEjecuta(QStringLiteral("DELETE FROM Explotaciones"));
    for (int g = 1; g <= granjas; ++g)
        e.fEjecuta(QStringLiteral("INSERT INTO Explotaciones (Id, Nombre) VALUES (?, ?)"),
                   {QString::number(g), QStringLiteral("GRANJA %1").arg(g)});
    for (int g = 1; g <= granjas; ++g) {
        clsVisitaExplotacion v;
        if (g == 1 ? !fLlenaGranjaBench(gConFiches(), 1, animales)
                   : (!v.fAbre(fGranjaBench(g)) || !fLlenaGranjaBench(v.fConexion(), g, animales)))
            return false;
    }
    bien = true;
    return bien;
}
