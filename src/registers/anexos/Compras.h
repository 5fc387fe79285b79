#pragma once
// The feed purchases sheet (annex VII, "HOJA DE ALIMENTOS SUMINISTRADOS (EXCEPTO PIENSOS
// MEDICAMENTOS)"): the feed bought for the farm, medicated feed excepted, with its quantity,
// commercial document and supplier, kept in Compras of the farm file. The feed capture adds
// rows of its own (numbered by the same rule). The product codes are feed types (TipoPienso):
// the record window offers those that are not medicated ('S'), and the consultation's filter
// and the listing's sorts name the feed types too.

#include "registers/anexos/HojasAnexo.h"

namespace HojaCompras {
// The consultation's filter fields and the record window's fields (Campo indices).
enum { FDesde, FHasta, FProducto, FDocumento, FProveedor, NumFiltros };
enum { CId, CFecha, CProducto, CCantidad, CDocumento, CProveedor, NumCampos };
}  // namespace HojaCompras

const clsDefHojaAnexo& fHojaCompras();
