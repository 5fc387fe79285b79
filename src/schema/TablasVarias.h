#pragma once
// Declarations of the varias table group (see Esquema.h).

#include <QVector>

#include "schema/DeclaracionTabla.h"

void pDeclaraTablasVarias(QVector<clsTablaDecl>& tablas);
