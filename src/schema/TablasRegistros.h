#pragma once
// Declarations of one group of tables (see Esquema.h).

#include <QVector>

#include "schema/Esquema.h"

void pDeclaraTablasRegistros(QVector<clsTablaDecl>& tablas);
