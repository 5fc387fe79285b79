#include "breeding/BajasMadres.h"

#include <QDate>
#include <QHash>

#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

namespace {

// A dam no longer in the census, still without an exit date, left at her last calving.
const char* const kFueraDelCenso =
    "UPDATE CabMadres SET FechaBaja = FecUltParto WHERE IdExp = ? AND FechaBaja IS NULL "
    "AND NOT EXISTS (SELECT g.Codigo FROM Ganado g WHERE g.Codigo = CabMadres.Codigo AND g.IdExp = CabMadres.IdExp)";

// The exit date of the latest stay of every dam of the farm that has one: the entry line with
// the latest date (of equal dates, the lowest guide) and the exit line of that same stay. Read
// in one pass over the dams' history lines, written card by card.
bool fSalidasUltimaEstancia(clsConexionBD& con, const QString& idExp) {
    QVector<QVector<QVariant>> filas;
    long n = 0;
    if (!con.fDameMatriz(QStringLiteral("SELECT Codigo, Alta_Baja, FechaAlta, GuiaAlta, FechaBaja FROM HistGana "
                                        "WHERE IdExp = ? AND Codigo IN (SELECT Codigo FROM CabMadres WHERE IdExp = ?)"),
                         {idExp, idExp}, filas, n))
        return false;
    struct Estancia {
        QDate alta;
        QString guia;
    };
    QHash<QString, Estancia> ultima;  // dam -> her latest stay
    for (const auto& f : filas) {
        if (f.value(1).toString().compare(QLatin1String("A"), Qt::CaseInsensitive) != 0) continue;
        const QDate alta = fFechaDeValor(f.value(2));
        if (!alta.isValid()) continue;
        const QString guia = f.value(3).toString().toUpper();
        Estancia& e = ultima[f.value(0).toString().toUpper()];
        if (!e.alta.isValid() || alta > e.alta || (alta == e.alta && guia < e.guia)) e = {alta, guia};
    }
    QHash<QString, QDate> salida;
    for (const auto& f : filas) {
        if (f.value(1).toString().compare(QLatin1String("B"), Qt::CaseInsensitive) != 0) continue;
        const QString madre = f.value(0).toString().toUpper();
        const auto it = ultima.constFind(madre);
        if (it == ultima.constEnd() || fFechaDeValor(f.value(2)) != it->alta || f.value(3).toString().toUpper() != it->guia)
            continue;
        const QDate baja = fFechaDeValor(f.value(4));
        if (baja.isValid() && (!salida.contains(madre) || baja > salida.value(madre))) salida[madre] = baja;
    }
    for (auto it = salida.cbegin(); it != salida.cend(); ++it)
        if (!con.fEjecuta(QStringLiteral("UPDATE CabMadres SET FechaBaja = ? WHERE Codigo = ? AND IdExp = ?"),
                          {it.value(), it.key(), idExp}))
            return false;
    return true;
}

// The census exit date copied to the dams still in the census with the card's entry date (an
// empty census exit date empties hers). Matched in one pass over the dams' census rows.
bool fSalidasCenso(clsConexionBD& con, const QString& idExp) {
    QVector<QVector<QVariant>> filas;
    long n = 0;
    if (!con.fDameMatriz(QStringLiteral("SELECT c.Codigo, c.FecAlta, g.FechaAlt, g.FechaBaj FROM CabMadres c, Ganado g "
                                        "WHERE c.IdExp = ? AND g.IdExp = c.IdExp AND g.Codigo = c.Codigo"),
                         {idExp}, filas, n))
        return false;
    QHash<QString, QDate> salida;  // dam -> census exit date (null: none)
    for (const auto& f : filas) {
        const QDate alta = fFechaDeValor(f.value(1));
        if (!alta.isValid() || fFechaDeValor(f.value(2)) != alta) continue;
        const QString madre = f.value(0).toString();
        const QDate baja = fFechaDeValor(f.value(3));
        if (!salida.contains(madre) || baja > salida.value(madre)) salida[madre] = baja;
    }
    for (auto it = salida.cbegin(); it != salida.cend(); ++it)
        if (!con.fEjecuta(QStringLiteral("UPDATE CabMadres SET FechaBaja = ? WHERE Codigo = ? AND IdExp = ?"),
                          {it.value().isValid() ? QVariant(it.value()) : QVariant(), it.key(), idExp}))
            return false;
    return true;
}

}  // namespace

bool pActualizaBajasMadres(clsConexionBD& con, const QString& idExpDado) {
    const QString idExp = idExpDado.trimmed();
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) return false;
    // each step in a savepoint of its own: one that fails leaves the others done
    const auto paso = [&](const char* sql) {
        UnidadTrabajo sentencia(con);
        if (sentencia.fValida() && con.fEjecuta(QString::fromLatin1(sql), {idExp})) sentencia.fConfirma();
    };
    paso("UPDATE CabMadres SET FechaBaja = NULL WHERE IdExp = ?");
    for (bool (*f)(clsConexionBD&, const QString&) : {&fSalidasUltimaEstancia, &fSalidasCenso}) {
        UnidadTrabajo sentencia(con);
        if (sentencia.fValida() && f(con, idExp)) sentencia.fConfirma();
    }
    paso(kFueraDelCenso);
    return unidad.fConfirma();
}

bool pActualizaBajasMadres() { return pActualizaBajasMadres(gConFiches(), gConfiguracion().Explotacion); }

bool pActualizaBajasMadres(clsErrorBD& error) {
    if (pActualizaBajasMadres()) return true;
    error = fErrorConexion(gConFiches());
    return false;
}

void pInstalaEnganchesCria() {
    gEnganches().pActualizaBajasMadres = [](clsConexionBD& fiches, const QString& idExp) {
        pActualizaBajasMadres(fiches, idExp);
    };
}
