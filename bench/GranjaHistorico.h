#pragma once
// The farm of the history regeneration benchmarks: 50,000 census cards of farm 99 and 100,000
// history lines, of which 5,000 cards lack their entry line and 27,500 animals have left (entry
// and exit lines, no card). Written through the session's farm connection, so the same farm
// is made on either back-end; pQuitaAnadidas takes away what a run added.

#include <QString>
#include <functional>
#include <QVariant>

#include "SesionBench.h"
#include "common/Globales.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

namespace granjahistorico {

constexpr int kFichas = 50000, kFaltan = 5000, kSalidos = 27500;

inline QString fCodigo(const char* p, int i) { return QString::fromLatin1(p) + QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')); }

// `sesion` opens the session on farm 99 (once per process).
inline bool fPreparaGranja(const std::function<bool()>& sesion = fSesionBench) {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    hecha = true;
    if (!sesion()) return false;
    clsConexionBD& f = gConFiches();
    UnidadTrabajo unidad(f);
    const QString ficha = QStringLiteral("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, FechaAlt, CausaAlt, GuiaAlta, "
                                         "Provisional, NumHojCens) VALUES (?, ?, '99', 'M', '2024-01-01 00:00:00', 'C', 'G1', 'N', 1)");
    const QString linea = QStringLiteral("INSERT INTO HistGana (Codigo, Alta_Baja, NumHoja, NumLinea, NumRegis, Sexo, "
                                         "Fecha, FechaAlta, FechaBaja, GuiaAlta, IdExp, Explotacion, NumUltHoj) VALUES "
                                         "(?, ?, ?, 1, ?, 'M', '2024-01-01 00:00:00', '2024-01-01 00:00:00', ?, 'G1', '99', '99', 0)");
    int regis = 0;
    bien = unidad.fValida();
    for (int i = 0; bien && i < kFichas; ++i) {
        const QString c = fCodigo("ES", i);
        bien = f.fSentencia(ficha, {c, c.right(10)}) &&
               (i < kFaltan || f.fSentencia(linea, {c, QStringLiteral("A"), 1 + regis / 20, ++regis, QVariant()}));
    }
    for (int i = 0; bien && i < kSalidos; ++i) {
        const QString c = fCodigo("SA", i);
        bien = f.fSentencia(linea, {c, QStringLiteral("A"), 1 + regis / 20, ++regis, QVariant()}) &&
               f.fSentencia(linea, {c, QStringLiteral("B"), 1 + regis / 20, ++regis, QStringLiteral("2024-06-01 00:00:00")});
    }
    bien = bien && unidad.fConfirma();
    return bien;
}

inline void pQuitaAnadidas() { gConFiches().fEjecuta(QStringLiteral("DELETE FROM HistGana WHERE NumHoja >= 9000")); }

}  // namespace granjahistorico
