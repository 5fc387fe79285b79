#pragma once
// Declarations of the base table group (see Esquema.h).

#include <QVector>

#include "schema/Esquema.h"

void pDeclaraTablasBase(QVector<clsTablaDecl>& tablas);
