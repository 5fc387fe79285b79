#pragma once
// Declarations of one group of tables (see Esquema.h).

#include <QVector>

#include "schema/DeclaracionTabla.h"

void pDeclaraTablasCostes(QVector<clsTablaDecl>& tablas);
