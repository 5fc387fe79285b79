#pragma once
// Declarations of the explotacion table group (see Esquema.h).

#include <QVector>

#include "schema/DeclaracionTabla.h"

void pDeclaraTablasExplotacion(QVector<clsTablaDecl>& tablas);
