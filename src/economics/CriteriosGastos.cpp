#include "economics/CriteriosGastos.h"

#include "framework/CondicionesConsulta.h"

const clsCriterioGastos kCriteriosLineaAlta[7] = {
    {TipoCriterio::Igual, 0, "H.Codigo", "G.Codigo"},
    {TipoCriterio::Igual, 1, "H.NumAbre", "G.NumAbre"},
    {TipoCriterio::Igual, 2, "H.CausaAlta", "G.CausaAlt"},
    {TipoCriterio::Igual, 3, "H.Raza", "G.Raza"},
    {TipoCriterio::Igual, 4, "H.NumLote", "G.NumLote"},
    {TipoCriterio::Igual, 5, "H.Procedencia", "G.Procedencia"},
    {TipoCriterio::Igual, 6, "H.GuiaAlta", "G.GuiaAlta"},
};

void pCondicionesCriterios(const clsCriterioGastos* tabla, std::size_t n, const clsValoresCriterios& v,
                           clsCondicionesConsulta& c, bool otra) {
    const auto t = [&](int i) { return v.campo.value(i).trimmed(); };
    for (std::size_t i = 0; i < n; ++i) {
        const clsCriterioGastos& k = tabla[i];
        const char* nombre = otra ? k.columnaOtra : k.columna;
        if (!nombre) continue;
        const QString columna = QString::fromUtf8(nombre);
        switch (k.tipo) {
        case TipoCriterio::Igual: c.pIgual(columna, t(k.campo)); break;
        case TipoCriterio::Fechas: c.pEntreFechas(columna, t(k.campo), t(k.campo + 1)); break;
        case TipoCriterio::Sexo:
            if (v.sexo == QLatin1String("M") || v.sexo == QLatin1String("H")) c.pIgual(columna, v.sexo);
            break;
        case TipoCriterio::AnioAlta: c.pAnio(columna, v.anio); break;
        case TipoCriterio::MesAlta: c.pMes(columna, v.mes); break;
        case TipoCriterio::AnioBaja: c.pAnio(columna, v.anioBaja); break;
        case TipoCriterio::MesBaja: c.pMes(columna, v.mesBaja); break;
        }
    }
}
