#pragma once
// Declarations of one group of tables (see Esquema.h).

#include <QVector>

#include "schema/DeclaracionTabla.h"

void pDeclaraTablasPrimas(QVector<clsTablaDecl>& tablas);
// Codigo, MesDesde, MesHasta, Descripcion, Abreviatura of the slaughter-premium bands of a farm.
const QVector<QVariantList>& fBandasPrimaSacri();
