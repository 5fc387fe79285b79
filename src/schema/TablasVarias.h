#pragma once
// Declarations of the varias table group (see Esquema.h).

#include <QVector>

#include "schema/Esquema.h"

void pDeclaraTablasVarias(QVector<clsTablaDecl>& tablas);
