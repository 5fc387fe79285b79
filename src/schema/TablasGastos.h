#pragma once
// Declarations of the gastos table group (see Esquema.h).

#include <QVector>

#include "schema/Esquema.h"

void pDeclaraTablasGastos(QVector<clsTablaDecl>& tablas);
