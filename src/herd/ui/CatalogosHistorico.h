#pragma once
// The filter fields of the history filter panel that are checked against a shared table: the
// history query and the treatments query (which filters the same history lines) share them.

#include <span>

#include "framework/ui/CuerpoConsulta.h"

inline std::span<const clsCatalogoFiltro> fCatalogosFiltroHistorico() {
    static const clsCatalogoFiltro catalogos[] = {
        {2, "Causas", "Causa...: ", "Código de Causa no Existe"},
        {12, "Causas", "Causa...: ", "Código de Causa no Existe"},
        {3, "Razas", "Raza..: ", "Código de Raza no Existe"},
        {4, "Lotes", "Lote....: ", "Código de Lote no Existe"},
        {5, "Procedencias", "Procedencia...: ", "Código de Procedencia no Existe"},
        {13, "Procedencias", "Procedencia...: ", "Código de Procedencia no Existe"},
        {8, "Claves", "Clave Control....: ", "Clave no Existe"},
        {26, "RazaTra", "Raza de Trabajo...: ", "Raza de Trabajo no Existe"},
        {27, "TipoAnimal", "Tipo de Animal...: ", "Tipo de Animal no Existe"},
    };
    return catalogos;
}
