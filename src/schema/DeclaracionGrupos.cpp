/*
 * Adds to a list of table declarations that the caller has already begun. Two tables are first
 * completed in place, looked up by name, and then each group appends its own. The lookup sees only
 * what is already in the list, so in Esquema.cpp this call comes after the other declaring
 * functions.
 */
#include "schema/DeclaracionGrupos.h"

#include "schema/TablasCadenaAlimentaria.h"
#include "schema/TablasCertificacion.h"
#include "schema/TablasCostes.h"
#include "schema/TablasDocumentos.h"
#include "schema/TablasMadres.h"
#include "schema/TablasOpciones.h"
#include "schema/TablasPesadas.h"
#include "schema/TablasPrimas.h"
#include "schema/TablasRegistros.h"
#include "schema/TablasTrabajo.h"
#include "schema/TablasTratamientos.h"

namespace {

// The pointer leads into the vector's own storage, so it must not be used after a table is
// appended to `tablas`.
clsTablaDecl* fBusca(QVector<clsTablaDecl>& tablas, const QString& nombre) {
    for (clsTablaDecl& t : tablas)
        if (t.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

// Columns of tables declared elsewhere that the steps of these groups add or change.
void pCompletaDeclaraciones(QVector<clsTablaDecl>& tablas) {
    // A missing table is passed over silently, and the fColumna test keeps the column from being
    // declared twice.
    if (clsTablaDecl* g = fBusca(tablas, QStringLiteral("Ganado")); g && !g->fColumna(QStringLiteral("UltPeso")))
        g->columnas.append(cD("UltPeso").despues());
    if (clsTablaDecl* r = fBusca(tablas, QStringLiteral("Recetas"))) {
        // The old size is kept as the initial one before 75 replaces it: a Text(50) column ends
        // with tamano 75 and tamanoInicial 50, and fComoCreada gives it back as 50.
        for (clsColumnaDecl& c : r->columnas)
            if (c.nombre.compare(QLatin1String("Dps"), Qt::CaseInsensitive) == 0 && c.tamano < 75)
                c.antes(TipoCampo::Texto, c.tamano).tamano = 75;
        // The purchase document is written by the prescription window of the treatments.
        for (const clsColumnaDecl& c : {cT("Medicamento", 4), cF("Fecha"), cT("Proveedor", 4), cD("Envases"),
                                        cT("Documento", 30)})
            if (!r->fColumna(c.nombre)) r->columnas.append(clsColumnaDecl(c).despues());
    }
}

}  // namespace

void pDeclaraTablasGrupos(QVector<clsTablaDecl>& tablas) {
    pCompletaDeclaraciones(tablas);
    pDeclaraTablasCertificacion(tablas);
    pDeclaraTablasTratamientos(tablas);
    pDeclaraTablasCostes(tablas);
    pDeclaraTablasMadres(tablas);
    pDeclaraTablasDocumentos(tablas);
    pDeclaraTablasRegistros(tablas);
    pDeclaraTablasPrimas(tablas);
    pDeclaraTablasOpciones(tablas);
    pDeclaraTablasCadenaAlimentaria(tablas);
    pDeclaraTablasPesadas(tablas);
    pDeclaraTablasTrabajo(tablas);
}
