#pragma once
// Declarations of the anexos table group (see Esquema.h).

#include <QVector>

#include "schema/DeclaracionTabla.h"

void pDeclaraTablasAnexos(QVector<clsTablaDecl>& tablas);
