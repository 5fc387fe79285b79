#include "schema/ActualizaFacturas.h"

#include "schema/OperacionesEsquema.h"
#include "common/Avisos.h"

void CreaFactuProf(clsAvisos& avisos) {
    // The articles and bar codes of the billing side (shared-tables file).
    fAseguraTabla(QStringLiteral("Articulos"));
    clsConexionBD* f = fConexionFichero(Fichero::Explotacion);
    if (!f) return;
    // Each table by itself, so that one that failed is made at a later start; none goes into
    // the catalogue.
    for (const char* nombre : {"CCabeProf", "CCabeFac", "ProfElimina", "CLineProf", "CLineFac", "FactElimina",
                               "ContaF", "CCabeAbo", "CLineAbo", "AboElimina"}) {
        const QString tabla = QString::fromLatin1(nombre);
        const clsTablaDecl* d = fTablaDeclarada(tabla);
        if (!d || fExisteTablaBD(*f, tabla)) continue;
        if (!fCreaTabla(*f, *d))
            avisos.pAnade(f->fUltimaDescripcion(), QStringLiteral("Atención"), Icono::Error,
                          QStringLiteral("CreaFactuProf"));
    }
}
