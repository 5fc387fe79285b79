#pragma once
// The incidents sheet (annex VI, "HOJA DE INCIDENCIAS"): a change of an animal's data ('a') or a
// re-identification ('b'), with the number of animals, the previous and the current code and
// the supporting document, kept in Incidencias of the farm file.

#include "registers/anexos/HojasAnexo.h"

namespace HojaIncidencias {
// The consultation's filter fields and the record window's fields (Campo indices).
enum { FDesde, FHasta, FIncidencia, FCodAnte, FCodActu, FDocumento, NumFiltros };
enum { CId, CFecha, CIncidencia, CNumAnimales, CCodAnte, CCodActu, CDocumento, NumCampos };
}  // namespace HojaIncidencias

const clsDefHojaAnexo& fHojaIncidencias();
