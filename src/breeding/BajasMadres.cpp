#include "breeding/BajasMadres.h"

#include "common/Enganches.h"
#include "common/Globales.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

namespace {

// The latest stay of the dam: the entry line with the latest date (of equal dates, the lowest
// guide), and the exit line of that same stay.
const char* const kSalidaUltimaEstancia =
    "UPDATE CabMadres SET FechaBaja = ("
    "SELECT MAX(b.FechaBaja) FROM HistGana b WHERE b.Codigo = CabMadres.Codigo AND b.IdExp = CabMadres.IdExp "
    "AND b.Alta_Baja = 'B' "
    "AND b.FechaAlta = (SELECT MAX(a.FechaAlta) FROM HistGana a WHERE a.Codigo = CabMadres.Codigo "
    "AND a.IdExp = CabMadres.IdExp AND a.Alta_Baja = 'A') "
    "AND b.GuiaAlta = (SELECT MIN(a.GuiaAlta) FROM HistGana a WHERE a.Codigo = CabMadres.Codigo "
    "AND a.IdExp = CabMadres.IdExp AND a.Alta_Baja = 'A' AND a.FechaAlta = (SELECT MAX(c.FechaAlta) "
    "FROM HistGana c WHERE c.Codigo = CabMadres.Codigo AND c.IdExp = CabMadres.IdExp AND c.Alta_Baja = 'A'))) "
    "WHERE IdExp = ?";

// The census exit date of the dams still in the census with the card's entry date.
const char* const kSalidaCenso =
    "UPDATE CabMadres SET FechaBaja = (SELECT MAX(g.FechaBaj) FROM Ganado g WHERE g.Codigo = CabMadres.Codigo "
    "AND g.IdExp = CabMadres.IdExp AND g.FechaAlt = CabMadres.FecAlta) "
    "WHERE IdExp = ? AND EXISTS (SELECT g.Codigo FROM Ganado g WHERE g.Codigo = CabMadres.Codigo "
    "AND g.IdExp = CabMadres.IdExp AND g.FechaAlt = CabMadres.FecAlta)";

// A dam no longer in the census, still without an exit date, left at her last calving.
const char* const kFueraDelCenso =
    "UPDATE CabMadres SET FechaBaja = FecUltParto WHERE IdExp = ? AND FechaBaja IS NULL "
    "AND NOT EXISTS (SELECT g.Codigo FROM Ganado g WHERE g.Codigo = CabMadres.Codigo AND g.IdExp = CabMadres.IdExp)";

}  // namespace

bool pActualizaBajasMadres(clsConexionBD& con, const QString& idExpDado) {
    const QString idExp = idExpDado.trimmed();
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) return false;
    // each statement in a savepoint of its own: one that fails leaves the others done
    const auto paso = [&](const char* sql) {
        UnidadTrabajo sentencia(con);
        if (sentencia.fValida() && con.fEjecuta(QString::fromLatin1(sql), {idExp})) sentencia.fConfirma();
    };
    paso("UPDATE CabMadres SET FechaBaja = NULL WHERE IdExp = ?");
    paso(kSalidaUltimaEstancia);
    paso(kSalidaCenso);
    paso(kFueraDelCenso);
    return unidad.fConfirma();
}

bool pActualizaBajasMadres() { return pActualizaBajasMadres(gConFiches(), gConfiguracion().Explotacion); }

void pInstalaEnganchesCria() {
    gEnganches().pActualizaBajasMadres = [](clsConexionBD& fiches, const QString& idExp) {
        pActualizaBajasMadres(fiches, idExp);
    };
}
