#pragma once
// The medicine-waste sheet (annex IX, "HOJA DE GESTIÓN DE RESIDUOS DE MEDICAMENTOS"): each
// hand-over of medicine waste to an authorised waste manager or collection point (GestorResi),
// with its remarks, kept in ResiMedico of the farm file; and the by-products sheet (annex
// XIII): the exits of by-products not meant for human consumption, carcasses excepted, with
// their nature (NaturalezaSalidas), quantity and commercial document, kept in SaliSubProd.

#include "registers/anexos/HojasAnexo.h"

namespace HojaResiduos {
// The consultation's filter fields and the record window's fields (Campo indices).
enum { FDesde, FHasta, FGestor, FObservaciones, NumFiltros };
enum { CId, CFecha, CGestor, CObservaciones, NumCampos };
}  // namespace HojaResiduos

namespace HojaSubproductos {
enum { FDesde, FHasta, FNaturaleza, FDocumento, NumFiltros };
enum { CId, CFecha, CNaturaleza, CCantidad, CDocumento, NumCampos };
}  // namespace HojaSubproductos

const clsDefHojaAnexo& fHojaResiduos();
const clsDefHojaAnexo& fHojaSubproductos();
