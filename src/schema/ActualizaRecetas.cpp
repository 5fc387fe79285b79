#include "schema/ActualizaRecetas.h"

#include "schema/OperacionesEsquema.h"
#include "common/Avisos.h"
#include "platform/TextoFuente.h"

namespace {


// Width of the dosage text and of the purchase document of a prescription.
constexpr int kAnchoDps = 75;
constexpr int kAnchoDocumento = 30;

// The prescription columns of the farm file open on the farm connection. True when nothing failed.
bool fActualizaRecetasExplotacion() {
    clsConexionBD* f = fConexionFichero(Fichero::Explotacion);
    if (!f || !fExisteTablaBD(*f, S("Recetas"))) return true;
    bool ok = true;
    int tipo = 0, tamano = 0;
    if (fTipoColumnaBD(*f, S("Recetas"), S("Dps"), tipo, tamano) && tipo == TipoCampo::Texto && tamano < kAnchoDps)
        ok = fCambiaTipoColumna(*f, S("Recetas"), S("Dps"), TipoCampo::Texto, kAnchoDps);
    if (fFaltaColumna(Fichero::Explotacion, S("Recetas"), S("Medicamento"))) {
        // Each prescription with treatments under its number takes the medicine and date of its
        // first treatment and one pack; all in the transaction that adds the columns.
        QStringList relleno;
        if (fExisteTablaBD(*f, S("Tratamientos"))) {
            const QString r = fTablaCalificada(*f, S("Recetas"));
            const QString t = fTablaCalificada(*f, S("Tratamientos"));
            const QString primero = S("(SELECT T.%2 FROM %1 T WHERE T.NumReceta = R.NumReceta "
                                      "ORDER BY T.FechaTratamiento, T.Medicamento LIMIT 1)")
                                        .arg(t);
            relleno << S("UPDATE %1 AS R SET Medicamento = %2, Fecha = %3, Envases = 1 "
                         "WHERE EXISTS (SELECT 1 FROM %4 T WHERE T.NumReceta = R.NumReceta)")
                           .arg(r, primero.arg(S("Medicamento")), primero.arg(S("FechaTratamiento")), t);
        }
        ok = fAnadeColumnasEn(Fichero::Explotacion, S("Recetas"),
                              {cT("Medicamento", 4), cF("Fecha"), cT("Proveedor", 4), cD("Envases")}, relleno) &&
             ok;
    }
    if (fFaltaColumna(Fichero::Explotacion, S("Recetas"), S("Documento")))
        ok = fAnadeColumnasEn(Fichero::Explotacion, S("Recetas"), {cT("Documento", kAnchoDocumento)}) && ok;
    return ok;
}

}  // namespace

void pCreaTablasRecetas(clsAvisos& avisos) {
    if (!fConexionesEsquema().fCompletas()) return;
    bool ok = fAseguraTabla(S("Laboratorios"));
    ok = fAseguraTabla(S("ViasAdmin")) && ok;
    ok = fAseguraTabla(S("CategoriaMed")) && ok;
    if (fFaltaColumna(Fichero::Tablas, S("Medicamentos"), S("Laboratorio")) ||
        fFaltaColumna(Fichero::Tablas, S("Medicamentos"), S("Via")))
        ok = fAnadeColumnasEn(Fichero::Tablas, S("Medicamentos"), {cT("Laboratorio", 3), cT("Via", 3)}) && ok;
    ok = fActualizaRecetasExplotacion() && ok;
    if (!ok)
        avisos.pAnade(S("Ocurrío un error en la creación de las nuevas tablas de recetas"), S("Atención"),
                      Icono::Error);
}
