#pragma once
// Declarations of the gastos table group (see Esquema.h).

#include <QVector>

#include "schema/DeclaracionTabla.h"

void pDeclaraTablasGastos(QVector<clsTablaDecl>& tablas);
