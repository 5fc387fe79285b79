#pragma once
// The medicine purchases sheet (annex VIII, "HOJA DE MEDICAMENTOS Y PIENSOS MEDICAMENTOS"): the
// medicines and medicated feed acquired for the farm, with the prescription or commercial
// document, kept in ComprasMedica of the farm file. The treatment capture and the prescription
// windows add rows of their own (numbered by the same rule, the prescription in Receta).

#include "registers/anexos/HojasAnexo.h"

namespace HojaComprasMedica {
// The consultation's filter fields and the record window's fields (Campo indices).
enum { FDesde, FHasta, FReceta, FMedicamento, NumFiltros };
enum { CId, CFecha, CReceta, CMedicamento, NumCampos };
}  // namespace HojaComprasMedica

const clsDefHojaAnexo& fHojaComprasMedica();
