#pragma once
// Declarations of the sistema table group (see Esquema.h).

#include <QVector>

#include "schema/DeclaracionTabla.h"

void pDeclaraTablasSistema(QVector<clsTablaDecl>& tablas);
