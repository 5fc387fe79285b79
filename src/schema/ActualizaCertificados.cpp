#include "schema/ActualizaCertificados.h"

#include "platform/UnidadTrabajo.h"
#include "schema/OperacionesEsquema.h"
#include "common/Avisos.h"
#include "platform/TextoFuente.h"

namespace {


// The declared table under another name (and its catalogue row under that name).
bool fCreaComo(const QString& declarada, const QString& nombre, char fichero) {
    const clsTablaDecl* d = fTablaDeclarada(declarada);
    clsConexionBD* con = fConexionFichero(fichero);
    if (!d || !con) return false;
    clsTablaDecl t = *d;
    t.nombre = nombre;
    return fCreaTabla(*con, t);
}

// A certificate table: made when missing; an existing table without any index gets its key.
// A failure is told in `avisos` and ends the creator.
bool fCertificado(const char* nombre, clsAvisos& avisos) {
    const QString tabla = S(nombre);
    clsConexionBD* f = fConexionFichero(Fichero::Explotacion);
    const clsTablaDecl* d = fTablaDeclarada(tabla);
    if (!f || !d) return false;
    bool ok = true;
    if (!fExisteTablaBD(*f, tabla)) {
        ok = fCreaTabla(*f, *d);
    } else if (fIndicesBD(*f, tabla).isEmpty()) {
        QStringList clave;
        for (const QString& c : d->clave)
            if (fExisteColumnaBD(*f, tabla, c)) clave << c;
        ok = fCambiaClave(*f, tabla, clave);
    }
    if (!ok)
        avisos.pAnadeCaja(f->fUltimaDescripcion().isEmpty() ? S("Error al crear la tabla ") + tabla
                                                            : f->fUltimaDescripcion(),
                          Icono::Error);
    return ok;
}

}  // namespace

void pCreaContaCerti(const QString& nombre) {
    clsConexionBD* t = fConexionFichero(Fichero::Tablas);
    if (!t) return;
    // The table and a zero row per farm, in one transaction. A table without any row (made
    // empty by the base tables of the shared file) gets its rows the same way.
    const bool existe = fExisteTablaBD(*t, nombre);
    const QString q = fTablaCalificada(*t, nombre);
    if (existe && t->fExiste(S("SELECT Explotacion FROM %1").arg(q))) return;
    UnidadTrabajo unidad(*t);
    if (!unidad.fValida()) return;
    bool ok = existe || fCreaComo(S("ContaCerti"), nombre, Fichero::Tablas);
    for (const QString& codigo : fCodigosExplotaciones()) {
        if (!ok) break;
        ok = fEjecutaEsquema(*t, S("INSERT INTO %1 (Explotacion, UltCerti, UltCerVeter) VALUES (?, ?, ?)").arg(q),
                             {codigo, S("00000"), S("00000")});
    }
    fTerminaUnidad(unidad, ok);
    t->pOlvidaEstructura();
}

void pRegistraTablasCertificados() {
    for (const char* nombre : {"ContaCerti", "CabeAltCerti", "CabeBajCerti", "LineAltCerti", "LineBajCerti",
                               "CabeAltCertiVeter", "LineAltCertiVeter"})
        if (const clsTablaDecl* d = fTablaDeclarada(S(nombre)); d && !d->catalogo.vacia())
            fInsertaFilaCatalogo(d->catalogo);
}

void pCreaParametros(const QString& nombre) {
    clsConexionBD* t = fConexionFichero(Fichero::Tablas);
    if (!t) return;
    if (fExisteTablaBD(*t, nombre) || fCreaComo(S("Parametros"), nombre, Fichero::Tablas))
        fInsertaFilaCatalogo(fTablaDeclarada(S("Parametros"))->catalogo);
}

void pCreaTablasCertiMontaraz() {
    // Header and lines each by itself: lines missing beside an existing header are made too.
    fAseguraTabla(S("CabeCertiMontaraz"));
    fAseguraTabla(S("LineCertiMontaraz"));
}

void pCreaTablasCabeCerti(clsAvisos& avisos) {
    if (fCertificado("CabeAltCerti", avisos)) fCertificado("CabeBajCerti", avisos);
}

void pCreaTablasLineCerti(clsAvisos& avisos) {
    if (fCertificado("LineAltCerti", avisos)) fCertificado("LineBajCerti", avisos);
}

void pCreaTablaCabeCertiVeter(clsAvisos& avisos) { fCertificado("CabeAltCertiVeter", avisos); }
void pCreaTablaLineCertiVeter(clsAvisos& avisos) { fCertificado("LineAltCertiVeter", avisos); }
