#include "schema/ActualizaMadres.h"

#include "common/Enganches.h"
#include "schema/OperacionesEsquema.h"
#include "platform/TextoFuente.h"

// Each change has its own guard, so that one that failed is made at a later start (a single
// guard on the calf columns would leave the rest undone for good).
void pActualizaTablasMadres() {
    clsConexionBD* f = fConexionFichero(Fichero::Explotacion);
    clsConexionBD* t = fConexionFichero(Fichero::Tablas);
    if (!f || !t) return;
    // 1. Services and calvings.
    fAseguraTabla(S("HistPartos"));
    // 2. Calf columns; weaning 150 days after birth.
    if (fFaltaColumna(Fichero::Explotacion, S("LinMadres"), S("PesoNac"))) {
        const QString q = fTablaCalificada(*f, S("LinMadres"));
        const QString destete = S("UPDATE %1 SET FecDestete = %2").arg(q, f->fSumaDias(S("FecNac"), 150));
        fAnadeColumnasEn(Fichero::Explotacion, S("LinMadres"),
                         {cD("PesoNac"), cD("Pureza").ini(100.0), cF("FecDestete"), cD("PesoDestete")}, {destete});
    }
    // 3. Service types, with the two first rows when they are missing (rows of the users stay).
    if (fAseguraTabla(S("TipoCubricion"))) {
        const QString q = fTablaCalificada(*t, S("TipoCubricion"));
        for (const QVariantList& fila : fTablaDeclarada(S("TipoCubricion"))->semillas)
            if (!t->fExiste(S("SELECT Codigo FROM %1 WHERE Codigo = ?").arg(q), {fila.value(0)}))
                fEjecutaEsquema(*t, S("INSERT INTO %1 (Codigo, Descripcion) VALUES (?, ?)").arg(q), fila);
    }
    // 4. Exit date of a dam; the breeding-herd windows compute it from the history when they open.
    if (fFaltaColumna(Fichero::Explotacion, S("CabMadres"), S("FechaBaja")) &&
        fAnadeColumnasEn(Fichero::Explotacion, S("CabMadres"), {cF("FechaBaja")}) && gEnganches().pActualizaBajasMadres)
        gEnganches().pActualizaBajasMadres(*f, fConexionesEsquema().codigoExplotacion);
}
