#pragma once
// Declarations of the maestros table group (see Esquema.h).

#include <QVector>

#include "schema/DeclaracionTabla.h"

void pDeclaraTablasMaestros(QVector<clsTablaDecl>& tablas);
