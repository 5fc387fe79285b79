/*
 * Turns a table of criterion descriptors into bound query conditions. The builder walks the table
 * and, by the kind of each entry, reads the filter through the entry's member pointers or from its
 * fixed sex, year and month fields. The shared table gives both an H and a G column per entry, so
 * the same criteria serve either source.
 */
#include "economics/CriteriosGastos.h"

#include "framework/CondicionesConsulta.h"

namespace {
using A = clsFiltroAnimalGastos;
}

// The two sources spell the entry cause differently, CausaAlta on H and CausaAlt on G, so a rename
// must touch the right one.
const clsCriterioGastos kCriteriosLineaAlta[7] = {
    fCriterioIgual(&A::codigo, "H.Codigo", "G.Codigo"),
    fCriterioIgual(&A::numAbre, "H.NumAbre", "G.NumAbre"),
    fCriterioIgual(&A::causaAlta, "H.CausaAlta", "G.CausaAlt"),
    fCriterioIgual(&A::raza, "H.Raza", "G.Raza"),
    fCriterioIgual(&A::corral, "H.NumLote", "G.NumLote"),
    fCriterioIgual(&A::procedencia, "H.Procedencia", "G.Procedencia"),
    fCriterioIgual(&A::guiaAlta, "H.GuiaAlta", "G.GuiaAlta"),
};

void pCondicionesCriterios(const clsCriterioGastos* tabla, std::size_t n, const clsFiltroAnimalGastos& f,
                           clsCondicionesConsulta& c, bool otra) {
    for (std::size_t i = 0; i < n; ++i) {
        const clsCriterioGastos& k = tabla[i];
        const char* nombre = otra ? k.columnaOtra : k.columna;
        if (!nombre) continue;
        const QString columna = QString::fromUtf8(nombre);
        switch (k.tipo) {
        // Trimmed here, so a field holding just spaces reaches pIgual as an empty text.
        case TipoCriterio::Igual: c.pIgual(columna, (f.*k.texto).trimmed()); break;
        case TipoCriterio::Fechas: c.pEntreFechas(columna, f.*k.desde, f.*k.hasta); break;
        case TipoCriterio::Sexo:
            if (f.sexo == QLatin1String("M") || f.sexo == QLatin1String("H")) c.pIgual(columna, f.sexo);
            break;
        case TipoCriterio::AnioAlta: c.pAnio(columna, f.anio); break;
        case TipoCriterio::MesAlta: c.pMes(columna, f.mes); break;
        case TipoCriterio::AnioBaja: c.pAnio(columna, f.anioBaja); break;
        case TipoCriterio::MesBaja: c.pMes(columna, f.mesBaja); break;
        }
    }
}
