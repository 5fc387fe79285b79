#pragma once
// Declarations of the base table group (see Esquema.h).

#include <QVector>

#include "schema/DeclaracionTabla.h"

void pDeclaraTablasBase(QVector<clsTablaDecl>& tablas);
